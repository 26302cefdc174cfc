#pragma once
// The classic singleband compressor (SB1), in its two forms: the RMS-style
// level controller (one power level processor towards `SiAgMaxV`) and the
// per-sample compressor, which rides the gain down when the level passes
// its limit and lets it recover towards `SiMaxVol`, with the overlap of
// consecutive blocks replayed from the state saved where it began. The
// chain runs one of them per block.

#include <cstdint>
#include <memory>

#include "engine/chain_module.h"
#include "settings/engine_settings.h"
#include "engine/module_meter.h"
#include "engine/dsp/spectral_helpers.h"
#include "engine/stage_call.h"
#include "modules/level/power_level_processor.h"

namespace vantrel {

struct Sb1PowerCall {
    StageBlock block;
    float* measured = nullptr;  // interleaved stereo
    float* signal = nullptr;
    float* output = nullptr;
};

class Sb1PowerModule : public ChainModule {
public:
    // Set up for `sb_settings` (null: the stage passes the block unchanged).
    explicit Sb1PowerModule(const SinglebandCompressorSettings* sb_settings);
    ~Sb1PowerModule() override;
    void reset() override;  // the processor's level state restarts
    // The set-up step: the section's speeds, target and peak ratio, copied
    // for every block until the next set-up.
    void prepare(const SinglebandCompressorSettings& sb_settings);
    // The section as the latest set-up took it (the driver's "Difference").
    const SinglebandCompressorSettings& settings() const { return settings_; }

    void process(const Sb1PowerCall& call);

    // The level processor as the set-up and the blocks left it.
    const PowerLevelProcessor& level_processor() const { return *level_processor_; }
    // Display meter of the level processor after every call; the request
    // restarts its headroom hold.
    LevelMeter level_meter;
    MeterRequest restart_meters;
    void publish_meters();

private:
    std::unique_ptr<PowerLevelProcessor> level_processor_;
    SinglebandCompressorSettings settings_{};  // as the latest set-up took them
    bool has_settings_ = false;
    // The section's speeds, target and peak ratio into the level processor.
    void configure_processor();
};

// The per-sample compressor's settings from the "Singleband Compressor"
// section: attack `SiUpSp`, release `SiDownSp`, rest gain `SiMaxVol`, level
// offset `SiCoLi` ("Above Top Limiter": 0 limits, towards 1 compresses), the
// limit `limit` and no floor.
Sb1GainSettings sb1_gain_settings(const SinglebandCompressorSettings& settings);

class Sb1SpectrumModule : public ChainModule {
public:
    // Set up for `sb_settings` (null: the stage passes the block unchanged).
    explicit Sb1SpectrumModule(const SinglebandCompressorSettings* sb_settings);
    void reset() override;  // gains back at 1, history cleared
    // The set-up step: the gain rider's settings from the section, kept
    // until the next set-up.
    void prepare(const SinglebandCompressorSettings& sb_settings);
    // The section as the latest set-up took it (the driver's "Difference"
    // and the rest gain the level budget counts).
    const SinglebandCompressorSettings& settings() const { return settings_; }

    // In place on the interleaved stereo block of the format's frame count.
    void process(const BufferCall& call);

    Sb1SpectrumCore core;
    // Display meter after every call: each channel's gain over the rest
    // gain it recovers towards.
    std::array<MeterValue, 2> meter_level{};
    void publish_meters();

private:
    SinglebandCompressorSettings settings_{};  // as the latest set-up took them
    bool has_settings_ = false;
};

}  // namespace vantrel
