#pragma once
// The final stage FC of the main chain: the "Pre-amp" of the Final Limiter
// and its look-ahead peak limiter, the last level guard before the clipper.
//
// Glossary: O = input scale 1 / N, N = relative volume `FiLiPrAm` /
// max(0.01, `FiLiAmp`), e = output scale (`FiLiAmp`, or 1.0 while the BS.412
// stage is active), P = N x e. "reduce" = reduced-CPU operation, in which the
// stage hands the clipper the part the limiter would remove.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "engine/chain_module.h"
#include "settings/engine_settings.h"
#include "engine/stream_format.h"
#include "engine/stage_call.h"

namespace vantrel {

// What the main chain hands the final stage before it runs.
struct FinalStageSetting {
    uint8_t bs412_on = 0;
    uint8_t extra_loudness_on = 0;
    uint8_t output_filter_on = 0;
    uint8_t output_filter_on_2 = 0;
    uint8_t dc_removal_on = 0;
    float lowpass_cut = 100000.0f;
    uint8_t final_monitor_on = 0;
};

struct FinalStageCall {
    StageBlock block;
    float* signal = nullptr;
    uint8_t* toggle = nullptr;
};

inline constexpr float kLimiterCeiling = 32767.0f;
inline constexpr int32_t kLimiterDelayCapacity = 1024;
inline constexpr int32_t kLimiterPeakRing = 256;
inline constexpr int32_t kPlanarChannelStride = kChannelStride;

// Holds every sample of one channel at or below 32767 (the largest 16-bit
// value) by looking 1024 samples ahead: the signal comes out 1024 samples
// late, and the gain moves linearly over 512-sample segments to the level
// that the loudest segment about to leave the delay needs, so it is already
// down when a peak arrives and recovers over one or two segments after it.
// Gains are linear (at most 1.0); times are in samples.
class LookaheadLimiter {
public:
    LookaheadLimiter();

    // Span, segment geometry and reciprocals from `length`, `segment` and
    // `short_span`; clears the delay line and the peak ring when the delay
    // length changes.
    void configure();

    // Feeds x and returns the sample that leaves the delay, scaled by the
    // gain; the gain used goes to `gain`.
    float process_sample(float x, float& gain);

    // Fields, in their order. With `output_difference` set the limiter
    // returns the part it removes instead of the limited sample.
    uint8_t output_difference = 0;
    int32_t length = 2048;
    int32_t segment = 512;
    uint8_t short_span = 0;
    int32_t span = 2048;
    float weight_positive = 1.0f;
    float weight_negative = 1.0f;
    float excess = 0.0f;  // amount by which the gain divisor exceeds 32767
    float slope = 0.0f;   // per-sample change of `excess`
    int32_t delay_length = 0;
    int32_t delay_mask = -1;
    int32_t segment_count = -1;
    int32_t delay_index = 0;
    std::array<float, kLimiterDelayCapacity> delay{};
    std::array<float, kLimiterPeakRing> segment_peaks{};
    int32_t segment_index = 0;
    float inv_segment = 0.0f;
    float inv_spread = 0.0f;
    float inv_lookahead = 0.0f;
    int32_t spread = 0;
    int32_t lookahead = 0;
    // Kept as the limiter's own state though nothing reads it: the second
    // delay line, peak ring, gains and counters of the short-span path,
    // which the final stage never takes (it always clears `short_span`).
    std::array<float, kLimiterDelayCapacity> short_delay{};
    std::array<float, kLimiterPeakRing> short_peaks{};
    float short_gains[2] = {1.0f, 1.0f};
    int32_t short_counters[3] = {};

private:
    void end_segment();
};

// Stage FC: applies the Final Limiter's "Pre-amp" and, when the pre-limiter
// (or reduced-CPU operation) is on, limits every channel of the block to
// 32767 x `FiLiPrAm` (divided by the pre-amp while the BS.412 stage holds
// the output scale at 1) with the look-ahead limiter, each block treated as if
// it were circular so that sample i still comes out at position i. Meters
// the lowest gain and the output peaks of channels 0 and 1.
//
// It is set up with the rate, a copy of the limiter's settings and the
// chain's switches for the stage (`prepare`); until then a block passes
// unchanged. It gives the last block's "Pre-amp" as its output gain.
class FcModule : public ChainModule {
public:
    static constexpr int32_t kPeakRingLength = 64;
    static constexpr int32_t kMeterPeriod = 2048;

    FcModule();
    ~FcModule() override;
    void reset() override;  // forgets the last block's pre-amp

    // The set-up: the rate and order of `format`, copies of the settings and
    // of the chain's switches, and what they give: the input and output
    // scales and whether (and in which form) the limiter runs. They are
    // worked out here, at the configuration step, not taken afresh by every
    // block (the stream's rate and order, the settings through a pointer
    // kept from construction, the switches the chain would set before each
    // call): the chain changes the stream, the settings and the switches
    // only through a set-up, so every block between two set-ups runs with
    // the same ones, on whichever chain it runs, and the stage is built
    // without a settings record.
    void prepare(const StreamFormat& format, const FinalLimiterSettings& settings,
                 const FinalStageSetting& switches = FinalStageSetting{});

    // In place on `channels` planar channels (4608 floats apart) of `frames`
    // frames; the toggle byte picks the channel order and is inverted.
    void final_stage_process(float* block, int32_t frames, int32_t channels, uint8_t& toggle);

    // The chain's call.
    void process(const FinalStageCall& call);
    // The last block's "Pre-amp".
    float output_gain() const { return last_preamp_; }
    // The limiter's settings as the latest set-up took them.
    const FinalLimiterSettings& settings() const { return settings_; }

    // What the set-up took from the chain's switches.
    bool meters_enabled() const { return meters_enabled_; }
    bool bs412_active() const { return bs412_active_; }
    bool clipper_skipped() const { return clipper_skipped_; }
    // The meters: whether the last block had the stage on; the lowest gain
    // and the peak of channel 0 or 1 (each kept twice, for two readers); the
    // peak ring of 64 periods of 2048 metered samples and its position.
    bool preamp_active() const { return preamp_active_ != 0; }
    float min_gain(int32_t channel) const { return min_gain_[meter_channel_of(channel)]; }
    float min_gain_b(int32_t channel) const { return min_gain_b_[meter_channel_of(channel)]; }
    float peak(int32_t channel) const { return peak_[meter_channel_of(channel)]; }
    float peak_b(int32_t channel) const { return peak_b_[meter_channel_of(channel)]; }
    float peak_ring(int32_t channel, int32_t entry) const {
        return peak_ring_[meter_channel_of(channel)][std::clamp(entry, 0, kPeakRingLength - 1)];
    }
    int32_t meter_index() const { return meter_index_; }
    int32_t meter_count() const { return meter_count_; }
    const LookaheadLimiter& limiter() const { return *limiter_; }

private:
    static int32_t meter_channel_of(int32_t channel) { return std::clamp(channel, 0, 1); }
    void limit_channel(float* x, int32_t frames, int32_t channel, bool meter);
    void meter_channel(const float* x, int32_t frames, int32_t channel);

    // The set-up's copies and what they give. Of the chain's switches the
    // stage keeps the three it reads; it has no fields for the chain's
    // further values for the clipper that runs after it: it reads none of
    // them, and that clipper pass is handed its own record in its call.
    bool prepared_ = false;
    FinalLimiterSettings settings_{};
    bool meters_enabled_ = false;
    bool bs412_active_ = false;
    bool clipper_skipped_ = false;  // the clipper runs later, in the outputs step
    bool limit_ = false;            // the limiter runs
    float input_scale_ = 1.0f;      // into the limiter
    float limited_scale_ = 1.0f;    // out of the limiter
    float plain_scale_ = 1.0f;      // of the block when nothing limits
    std::unique_ptr<LookaheadLimiter> limiter_;
    // Meters.
    float min_gain_[2] = {1.0f, 1.0f};
    float min_gain_b_[2] = {1.0f, 1.0f};
    float peak_[2] = {0.0f, 0.0f};
    float peak_b_[2] = {0.0f, 0.0f};
    float peak_ring_[2][kPeakRingLength] = {};
    float last_preamp_ = 1.0f;
    uint8_t preamp_active_ = 0;
    int32_t meter_count_ = 0;
    int32_t meter_index_ = 0;
};

}  // namespace vantrel
