#pragma once
// The hard limiter of the chain output (the level step of the Multipath
// Stereo stage) and the FFT upsampler it shares with the output conversion.
//
// Glossary: n = frames of the block, o = its FFT order (n = 2^o), fs = rate;
// u = the format's synthesis window (`synthesis_ratio` of its WindowSet),
// v = its per-frame output weight (1 / its `analysis` window, floored by
// the set's `slow_floor` over the whole frame); T0 = 32768 (full
// scale); c_p, c_n = 1 / the positive and negative ceilings (at least 0.5).
// The "oversampling area" is the HardLimitModule's table: channel 0's 4x
// samples from its start, channel 1's from float 18,432, the multiplex
// path's 16x composite from its start.

#include <cstdint>

#include "engine/chain_module.h"
#include "engine/composite_clip.h"
#include "settings/engine_settings.h"
#include "engine/module_meter.h"
#include "engine/dsp/fft_upsample.h"
#include "engine/dsp/spectral_filter_module.h"
#include "engine/stage_call.h"
#include "engine/stream_format.h"
#include "platform/zeroed_buffer.h"

namespace vantrel {

class CompositeEncoder;

inline constexpr int32_t kOversampleRightOffset = 18432;
inline constexpr int32_t kHardLimitTableFloats = 65568;

// The settings a driver gives a level module of the output step.
struct LevelSetting {
    uint8_t oversampled = 0;
    float release = 1.0007019f;
    uint8_t limiter = 0;
    float reserve = 0.0f;
    uint8_t am_split = 0;
    float factor_a = 1.0f;
    float factor_b = 1.0f;
    uint8_t mask = 0;
};

// One level step over the planar channels of a block.
struct LevelStepCall {
    StageBlock block;
    float* signal = nullptr;
    uint8_t* toggle = nullptr;
    // Either asks for the multiplex limit: composite clipping of the main
    // output, or the FM overdrive on it.
    CompositeClip composite_clip = CompositeClip::off;
    uint8_t overdrive = 0;
    int32_t with_encoder = 0;  // the step of the main output, which the encoder follows
    const LevelSetting* setting = nullptr;
    // The chain's multiplex encoder, whose composite a multiplex request
    // limits (none: each channel is limited on its own oversampled peaks).
    CompositeEncoder* encoder = nullptr;
    // The chain's output level filter, whose two spectrum buffers (the 4x
    // copy of blocks up to 4096 frames and the composite's 16x copy) every
    // level step of the chain upsamples through: each call writes all it
    // reads of them, so the steps can share one. None: the step measures
    // the samples themselves.
    SpectralFilterModule* upsampler = nullptr;
};

// A hard limiter's table module: the 65,568-value oversampling area (-1.0
// at construction) and the limiter state its reset sets.
class HardLimitModule : public ChainModule {
public:
    HardLimitModule();
    ~HardLimitModule() override;
    void reset() override;

    ZeroedArray<float> table;  // kHardLimitTableFloats values
    int32_t counters[2] = {};
    uint8_t flag = 0;
    float gains[3] = {1.0f, 1.0f, 1.0f};
};

// The values the stage driver writes into a hard limiter before each call of
// `compute_oversampled_levels`; the HardLimiter carries them as its own
// fields, beside those of its table module. They sit in a record of their
// own so that the level computation takes them as one value, the way the
// driver writes them all before the call.
struct HardLimitFields {
    uint8_t oversample = 0;         // measure peaks on a 4x oversampled copy
    float composite_depth = 0.0f;   // strength of the multiplex limiting (0 .. below 1)
    float positive_ceiling = 1.0f;  // level factor of positive peaks (below 0.5 counts as 0.5)
    float negative_ceiling = 1.0f;  // level factor of negative peaks (likewise)
    uint8_t quadrature_insert = 0;  // handed to the multiplex encoder with its own switch
};

// Keeps every frame's peak (its sample, its 4x oversampled inter-sample
// peak, or the peak of the FM multiplex built from channels 0 and 1) under
// full scale: the gain falls at once to what each frame needs and moves by
// at most the factor (1 + r v / u) per frame on either side of it
// (r = 17.64 / fs), so after a peak it recovers at that rate and before a
// peak it already descends at it. Multiplies `channels` planar channels
// (4608 floats apart, n frames each) in place; nothing carries over between
// blocks but the order flag, which every channel loop inverts. Gains are
// taken from the format's pool under "levels_mus" and given back. The
// multiplex mode limits the composite `encoder` builds; with no encoder it
// limits each channel's own oversampled peaks.
// Returns what the limiter saw of the block: the largest frame level before
// the gain (16-bit units, as the limit measures it on the samples) and the
// lowest gain it applied (1 for a block it left alone).
struct LimiterReading {
    float peak = 0.0f;
    float lowest_gain = 1.0f;
};
LimiterReading compute_oversampled_levels(HardLimitModule& module, const HardLimitFields& fields,
                                          const ModuleContextPair& context,
                                          const StreamFormat& format, float* block,
                                          SpectralFilterModule* upsampler, int32_t channels,
                                          uint8_t multiplex_mode, CompositeEncoder* encoder,
                                          uint8_t& order_flag);

// A hard limiter of the chain output (the level module of an output, or the
// hard-limit level of the chain): holds every frame's peak under full scale
// times its positive and negative ceilings (the LevelSetting's asymmetry
// factors, at least 0.5), measured on the samples or, with the oversampled
// switch, on their 4x oversampled copy, with the instant fall and bounded
// rise of `compute_oversampled_levels`, upsampling through the filter the
// call brings (the chain's output level filter).
//
// In the chain it takes a LevelStepCall (without a LevelSetting the block
// passes unchanged). A step that asks for the multiplex limit and brings the
// chain's encoder limits the composite's 16x peaks; without the encoder it
// limits each channel on its 4x oversampled peaks instead.
class HardLimiter : public HardLimitModule, public HardLimitFields {
public:
    HardLimiter();
    ~HardLimiter() override;

    void level_step(const LevelStepCall& call);

    // Writes the fields the level step reads from the driver's setting.
    void apply_setting(const LevelSetting& setting);

    // For the displays, published after every level step: the largest frame
    // level before the gain (16-bit units) and the lowest gain since the
    // reader's latest request, which starts both from this block again.
    MeterValue meter_level{0.0f};
    MeterValue meter_hold{1.0f};
    MeterRequest restart_meters;

private:
    float level_since_read_ = 0.0f;
    float hold_since_read_ = 1.0f;
};

}  // namespace vantrel
