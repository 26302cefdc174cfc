#pragma once
// The stereo delay ("ACR Stereo") and the channel delay ("Fake Stereo"):
// time offsets between the channels, through a ring that holds the
// continuous signal rebuilt from the chain's overlapping blocks.

#include <array>
#include <cstdint>

#include "engine/chain_module.h"
#include "settings/engine_settings.h"
#include "engine/module_meter.h"
#include "engine/stage_call.h"
#include "modules/shared/stereo_helpers.h"

namespace vantrel {

// The delay ring the two modules share: a signal written in sample order,
// read back D samples later. The head of each block rebuilds the continuous
// signal from the previous block's tail (`history`) and this block's head;
// the tail writes provisional unwindowed values that the next head
// overwrites.
//
// Delays reach 16,383 samples. The ring holds twice that: the provisional
// tail values lie up to one overlap ahead of the write position, and in a
// ring of only 16,384 a delay within one overlap of the ring's length would
// read them (the programme's future) in place of the signal it delays.
struct DelayRing {
    static constexpr int32_t kSize = 32768;
    static constexpr int32_t kMaxDelay = 16383;

    std::array<float, 4608>
        history{};  // the last block's tail of the delayed signal, as it came in
    std::array<float, kSize> ring{};
    int32_t write_index = 0;

    // Writes the block's `source` (L frames, windowed by w) into the ring
    // and hands out(i, y) the signal d samples earlier, windowed by w, for
    // every frame i. `source` may be the channel `out` writes: each frame is
    // read before it is handed out.
    template <typename Out>
    void run(const OverlapWindows& win, const float* source, int32_t d, Out&& out);
};

// "Fake Stereo": delays one of the first two channels by a whole number of
// samples (channel 1 for a positive "Left Delay", channel 0 for a negative
// one), so the channels differ by a fixed time offset. At most 16,383
// samples (0.37 s at 44.1 kHz).
class ChannelDelay : public ChainModule {
public:
    void reset() override {}  // the ring, history and position run on

    // The set-up step: the delay in samples at the rate of `format` and the
    // channel it delays, from `delay_settings`. The chain calls it outside
    // the processing threads when the configuration changes.
    void prepare(const StreamFormat& format, const ChannelDelaySettings& delay_settings);
    // In place on the planar block, by the set-up step's delay; nothing
    // before it.
    void process(const BufferCall& call);

    // The ring and its write position.
    const DelayRing& line() const { return line_; }

private:
    DelayRing line_;
    int32_t delay_ = 0;    // samples (0: the block passes)
    int32_t channel_ = 0;  // the channel it delays
};

// The level detector of the stereo delay: followers of the mid (L + R) and
// side (L - R) powers, their peaks and volumes, and the gain states they
// drive. Powers are squared amplitudes.
struct StereoDelayDetector {
    float mid_follow = 1.0f;
    float side_follow = 1.0f;
    float mid_fast = 1.0f;
    float side_fast = 1.0f;
    float attenuation = 1.0f;
    float switch_off_gain = 1.0f;
    float width_state = 2.0f;
    float speedup_sum = 0.0f;
    float contrast_gain = 1.0f;
    float mid_peak = 1.0f;
    float side_volume = 1.0f;
    float mid_volume = 1.0f;
    float mid_volume_prev = 1.0f;
    float side_volume_prev = 1.0f;
    float mid_rise = 1.0f;
    float side_rise = 1.0f;
    float volume_factor = 1.0f;
};

// One sample of the detector: the constants the settings give and the step
// that moves a detector on by a mid and a side sample, returning the side's
// gain. `run` takes the four followers, their roots and the quotients that
// share an operation four at a time: per value the operations of
// `run_plain`, in its order, so the same floats.
struct StereoDelayStep {
    float rf = 0.0f, af = 0.0f;  // the followers' fall and rise
    float rn = 0.0f, an = 0.0f;  // the fast followers' (n steps of them)
    float ad = 0.0f, rd = 0.0f, rv = 0.0f;  // the peak's and volumes' rise and falls
    float kg = 0.0f;    // the contrast gain's fall
    float dr = 0.0f;    // the speed-up sum's fall
    float span = 0.0f;  // 1 / the switch-off range
    float w0 = 0.0f, w1 = 0.0f;
    float B = 0.0f;   // the side's boost (StDlLvl)
    float LB = 0.0f;  // "Limit below" (StDlMax)
    float contrast_mid = 0.0f, contrast_side = 0.0f, speedup = 0.0f, volume_share = 0.0f;
    const float* release_table = nullptr;  // 201 entries each
    const float* attack_table = nullptr;
    const float* switch_off_table = nullptr;

    float run(StereoDelayDetector& d, float m, float sd) const;
    float run_plain(StereoDelayDetector& d, float m, float sd) const;

private:
    float finish(StereoDelayDetector& d, float W, float V2) const;
};

// "ACR Stereo": widens the image by adding a delayed, band-limited copy of
// the side signal (L - R) to the left channel and taking it from the right.
// Its gain falls to nothing where the programme is already wider than "Do
// nothing if wider than" or narrower than "Do nothing if smaller than", is
// held down where the boosted width would pass "Limit below", follows the
// contrast of the level rises, and reacts faster after rises of the mid
// level. Delay up to 16,383 samples; the gain looks ahead by "Lookahead
// time".
class StereoDelay : public ChainModule {
public:
    StereoDelay();
    // The detector starts again; ring, carries and tables stay.
    void reset() override;

    // The set-up step: the block order and rate of `format`, a copy of
    // `delay_settings` and the gain smoothing tables they give. The chain
    // calls it outside the processing threads when the configuration
    // changes.
    void prepare(const StreamFormat& format, const StereoDelaySettings& delay_settings);
    // The settings as the latest set-up step took them.
    const StereoDelaySettings& settings() const { return settings_; }
    // Channels 0 and 1 of the planar block, in place, with what the set-up
    // step took; nothing before it.
    void process(const BufferCall& call);

    // The display values for other threads, published after every block.
    std::array<MeterValue, 3> meter{MeterValue{1.0f}, MeterValue{1.0f}, MeterValue{1.0f}};

private:
    DelayRing line_;
    std::array<float, 4096> carry_mid_{};  // the last block's tail of the band-limited mid x c
    std::array<float, 4096> carry_side_{};
    StereoDelayDetector detector_;
    std::array<float, 201> release_table_{};  // gain smoothing by speed-up (index 10 x speed-up)
    std::array<float, 201> attack_table_{};
    std::array<float, 201> switch_off_table_{};
    // The settings the tables were built from: 1 + "Attenuation release
    // speed", "Attenuation attack speed", "Switch off if too much stereo
    // speed" (-1 until the first build).
    std::array<float, 3> table_keys_{{-1.0f, -1.0f, -1.0f}};
    std::array<float, 3> monitor_{{1.0f, 1.0f, 1.0f}};  // display values
    void publish_meters();
    // The mid and side copies band-limited in place (N frames each).
    void band_limit(float* x);
    // The gains of the block into g, committing the detector after the hop.
    void detect(const float* mid, const float* side, float* g, const OverlapWindows& win);
    // The detector's constants for the set-up step's settings.
    StereoDelayStep detector_step() const;
    // The gain smoothing tables of the set-up step's settings, built again
    // only when one of the settings they come from changed.
    void build_tables();

    StereoDelaySettings settings_{};  // the set-up step's copy
    bool prepared_ = false;
};

template <typename Out>
void DelayRing::run(const OverlapWindows& win, const float* source, int32_t d, Out&& out) {
    const int32_t N = win.frames;
    const int32_t V = win.overlap;
    const float* w = win.edge;
    const float* c = win.crossfade;
    constexpr int32_t mask = kSize - 1;
    int32_t k = write_index;
    auto edge = [&](int32_t i) { return w != nullptr ? w[i] : 1.0f; };
    for (int32_t i = 0; i < V; ++i) {
        ring[static_cast<std::size_t>(k)] =
            history[static_cast<std::size_t>(N - V + i)] * c[N - V + i] + source[i] * c[i];
        history[static_cast<std::size_t>(N - V + i)] = source[N - V + i];
        out(i, w[i] * ring[static_cast<std::size_t>((k - d) & mask)]);
        k = (k + 1) & mask;
    }
    for (int32_t i = V; i < N - V; ++i) {
        ring[static_cast<std::size_t>(k)] = source[i];
        out(i, edge(i) * ring[static_cast<std::size_t>((k - d) & mask)]);
        k = (k + 1) & mask;
    }
    write_index = k;
    for (int32_t j = 0; j < V; ++j) {
        ring[static_cast<std::size_t>((k + j) & mask)] =
            source[N - V + j] * win.inverse_edge[N - V + j];
        out(N - V + j, w[N - V + j] * ring[static_cast<std::size_t>((k + j - d) & mask)]);
    }
}

}  // namespace vantrel
