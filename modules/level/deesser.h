#pragma once
// The de-esser ("ES"): takes the sibilance down before the clipper. Without
// a pre-emphasis (EsHighModule) the block is split at 4-8 kHz and the high
// part alone is held under the de-esser limit `LdHiDees` by a fast level
// processor; behind the FM pre-emphasis (EsModule) each sample is faded from
// the pre-emphasised block towards its de-emphasised copy by how much more
// the pre-emphasised measurement asks to limit than the flat one, the slope
// `LdHiDeSl` setting where the fade begins. Levels on the 16-bit scale.

#include <cstdint>
#include <memory>

#include "engine/chain_module.h"
#include "settings/engine_settings.h"
#include "engine/module_meter.h"
#include "engine/dsp/spectral_filter_module.h"
#include "engine/stage_call.h"
#include "engine/stream_format.h"
#include "modules/shared/fft_filter_module.h"
#include "modules/level/power_level_processor.h"

namespace vantrel {

struct DeesserCall {
    StageBlock block;
    float* pairs = nullptr;                 // interleaved stereo, in place
    float loudness_offset = 0.0f;           // the limit is divided by 1 + this
    int32_t fm_form = 0;                    // 1: behind the FM pre-emphasis
    FftFilterModule* deemphasis = nullptr;  // the FM form's de-emphasis filter
    const EmphasisSetting* deemphasis_setting = nullptr;
};

// The FM form's mix factor for a limiting ratio r (pre-emphasised over flat
// measurement) at slope `LdHiDeSl`: r below the knee 1 - slope, rising back
// to 1 twice as fast above it.
float deess_mix(float r, float slope);

class EsModule : public ChainModule {
public:
    // Set up for the "Common" record's de-esser settings in
    // `common_settings` (null: the block passes unchanged).
    explicit EsModule(const CommonSettings* common_settings);
    ~EsModule() override;
    void reset() override {}
    // The set-up step: the de-esser's settings, copied for every block
    // until the next set-up, and its limit `LdHiDees` (at least 1).
    void prepare(const CommonSettings& common_settings);
    // The record as the latest set-up took it (the driver's de-esser limit).
    const CommonSettings& settings() const { return settings_; }

    void process(const DeesserCall& call);

    float deess_limit = 1.0f;
    float level_product = 0.0f;
    float min_mix = 1.0f;  // the lowest mix factor since the statistics last took it
    // The limiters of the flat and the pre-emphasised measurement as the
    // set-up and the blocks left them.
    const PowerLevelProcessor& limiter_normal() const { return *limiter_normal_; }
    const PowerLevelProcessor& limiter_preemp() const { return *limiter_preemp_; }
    // Display meters after every call: the larger highest inverse ratio of
    // the two limiters and the lowest mix factor; the request restarts the
    // mix hold at 1.0 and the limiters' ratio holds.
    MeterValue meter_inverse_ratio{0.0f};
    MeterValue meter_min_mix{1.0f};
    MeterRequest restart_meters;
    void publish_meters();

private:
    std::unique_ptr<PowerLevelProcessor> limiter_normal_;
    std::unique_ptr<PowerLevelProcessor> limiter_preemp_;
    CommonSettings settings_{};  // as the latest set-up took them
    bool has_settings_ = false;
};

class EsHighModule : public ChainModule {
public:
    // Until its set-up step has run, the block passes unchanged.
    EsHighModule();
    ~EsHighModule() override;
    void reset() override {}
    // The set-up step: a copy of the de-esser's settings, for every block
    // until the next set-up. Each block then sets the crossover to its own
    // rate and order with the 4-8 kHz transition, splits and limits.
    void prepare(const CommonSettings& common_settings);
    // The record as the latest set-up took it (the driver's de-esser limit).
    const CommonSettings& settings() const { return settings_; }

    void process(const DeesserCall& call);

    float level_product = 0.0f;
    // The high band's limiter as the set-up and the blocks left it.
    const PowerLevelProcessor& high_limiter() const { return *high_limiter_; }
    // Display meter of the high-band limiter after every call; the request
    // sets its three restart flags.
    LevelMeter level_meter;
    MeterRequest restart_meters;
    void publish_meters();
    std::unique_ptr<SpectralFilterModule> crossover;

private:
    std::unique_ptr<PowerLevelProcessor> high_limiter_;
    CommonSettings settings_{};  // as the latest set-up took them
    bool has_settings_ = false;
};

}  // namespace vantrel
