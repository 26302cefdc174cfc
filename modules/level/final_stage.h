#pragma once
// The final stage FC of the main chain: the "Pre-amp" of the Final Limiter
// and its look-ahead peak limiter, the last level guard before the clipper.
//
// Glossary: O = input scale 1 / N, N = relative volume `FiLiPrAm` /
// max(0.01, `FiLiAmp`), e = output scale (`FiLiAmp`, or 1.0 while the BS.412
// stage is active), P = N x e. "reduce" = reduced-CPU operation, in which the
// stage hands the clipper the part the limiter would remove.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/chain_module.h"
#include "engine/engine_settings.h"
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
    const FinalStageSetting* setting = nullptr;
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
    // gain (or the part the gain removes, with `output_difference`); the
    // gain used goes to `gain`.
    float process_sample(float x, float& gain);

    // Fields, in their order.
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
    // State of the short-span path (never used by the final stage).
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
// In the chain it takes the chain's switches in a FinalStageSetting record
// (without one the block passes unchanged) and gives the last block's
// "Pre-amp" as its output gain.
class FcModule : public ChainModule {
public:
    static constexpr int32_t kPeakRingLength = 64;
    static constexpr int32_t kMeterPeriod = 2048;

    explicit FcModule(const FinalLimiterSettings* settings);
    ~FcModule() override;
    void reset() override;  // forgets the last block's pre-amp

    // In place on `channels` planar channels (4608 floats apart) of the
    // format's size; the toggle byte picks the channel order and is inverted.
    void final_stage_process(const StreamFormat& format, float* block, int32_t channels,
                             uint8_t& toggle);

    // The chain's call.
    void process(const FinalStageCall& call);
    // The last block's "Pre-amp".
    float output_gain() const { return last_preamp; }

    // Fields, in their order.
    uint8_t meters_enabled = 0;
    uint8_t bs412_active = 0;
    uint8_t clipper_skipped = 0;
    uint8_t clipper_bytes[3] =
        {};                    // output filter (twice), DC removal: for the clipper, not read here
    int32_t clipper_word = 0;  // the chain's lowpass cutoff in Hz: likewise
    float min_gain[2] = {1.0f, 1.0f};
    float min_gain_b[2] = {1.0f, 1.0f};
    float peak[2] = {0.0f, 0.0f};
    float peak_b[2] = {0.0f, 0.0f};
    float peak_ring[2][kPeakRingLength] = {};
    float last_preamp = 1.0f;
    uint8_t preamp_active = 0;
    std::unique_ptr<LookaheadLimiter> limiter;
    int32_t meter_count = 0;
    int32_t meter_index = 0;
    const FinalLimiterSettings* settings = nullptr;

private:
    void limit_channel(float* x, int32_t frames, int32_t channel, float input_scale,
                       float output_scale, bool meter);
    void meter_channel(const float* x, int32_t frames, int32_t channel);
};

}  // namespace vantrel
