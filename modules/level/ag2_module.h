#pragma once
// The slow AGC of the low band ("Pre Compressor Bass"): the band below a
// 150-250 Hz transition is split off the block, levelled by its own power
// level processor (towards `AgTarget` x `AbRelMax`) and added back, so that
// the bass keeps a steady weight against the rest of the programme.
// Also the level compensation factor of the bass protection stage.

#include <cstdint>
#include <memory>

#include "engine/chain_module.h"
#include "settings/engine_settings.h"
#include "engine/module_meter.h"
#include "engine/dsp/spectral_filter_module.h"
#include "engine/stream_format.h"
#include "engine/stage_call.h"
#include "modules/level/power_level_processor.h"

namespace vantrel {

// In place on interleaved stereo pairs (the aux area holds the band, the
// work area the spectrum). A non-null `agc` is the "Pre Compressor"
// section, whose `AgTarget`, `AgChSep`, `AgRat` and `AgRatDb` become the
// four driver values; without it `target` is the target scale.
struct Ag2Call {
    StageBlock block;
    float* pairs = nullptr;
    float target = 0.0f;
    const PreCompressorSettings* agc = nullptr;
};

class Ag2Module : public ChainModule {
public:
    // Until its set-up step has run, the block passes unchanged.
    Ag2Module();
    ~Ag2Module() override;
    void reset() override;
    // The set-up step: a copy of the section (its target share among it,
    // for every block until the next set-up), the splitter at the rate and
    // order of `format` with its 150-250 Hz transition, and the level
    // processor's speeds and peak ratio. A reset keeps them.
    void prepare(const StreamFormat& format, const PreCompressorBassSettings& settings);

    // In place on the interleaved stereo block of the format's frame count;
    // `band_buffer` and `spectrum` are the caller's work buffers.
    void process(const ModuleContextPair* context, float* band_buffer, const StreamFormat& format,
                 float* spectrum, float* block);

    // The chain's call.
    void process(const Ag2Call& call);

    // Written by the stage driver before every run from the "Pre Compressor"
    // section: `AgTarget`, `AgChSep`, `AgRat`, `AgRatDb`.
    float target_scale = 32768.0f;
    float channel_separation = 1.0f;
    float ratio = 1000.0f;
    uint8_t db_ratio = 0;
    // The level processor as the set-up and the blocks left it (null: not
    // built).
    const PowerLevelProcessor* processor() const { return processor_.get(); }
    std::unique_ptr<SpectralFilterModule> splitter;
    // Display meter of the level processor, published after every call, and
    // the request to restart its headroom hold.
    LevelMeter level_meter;
    MeterRequest restart_meters;
    void publish_meters();

private:
    void configure_members();

    std::unique_ptr<PowerLevelProcessor> processor_;

    PreCompressorBassSettings settings_{};  // as the latest set-up took them
    bool has_settings_ = false;
};

// The level gain (>= 1) of the bass protection's deep-bass boost, from its
// clip level `LdBsFilt` (percent of full scale) and `LdBsShap`.
float bass_protection_level_factor(const CommonSettings& settings);

}  // namespace vantrel
