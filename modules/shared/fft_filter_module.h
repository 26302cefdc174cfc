#pragma once
// A block filter in the frequency domain: the spectrum of a whole block is
// multiplied by a per-bin real response (and, for the phase-true
// de-emphasis, by a complex one), then transformed back. It serves as FM
// pre-emphasis or de-emphasis (50 us, 75 us, a 75 us shelf limited above
// about 8.7 kHz, or any time constant), as a loudness-measurement weighting
// (a roll-off below 300 Hz and a shelf rising to +3.9 dB above 4 kHz), with
// an optional equaliser curve in dB and an optional reduction of the whole
// block when a few strong tones between 300 Hz and 1500 Hz dominate it.
//
// Capacity: spectra of up to 2049 bins (FFT order 12 at most).

#include <array>
#include <cstdint>

#include "settings/band_settings.h"
#include "engine/chain_module.h"
#include "engine/stream_format.h"
#include "engine/stage_call.h"

namespace vantrel {

// The four fields a driver sets on a pre- or de-emphasis filter; the FM curve
// (0 = 50 us, else 75 us) is the first value of the filter's settings.
struct EmphasisSetting {
    uint8_t am_curve = 0;
    uint8_t custom_on = 0;
    float custom_time_us = 0.0f;
    uint8_t non_linear = 0;
    int32_t fm_curve = 0;
};

// The settings of the chain's emphasis filters for one block, the
// pre-emphasis forms (slots 123 to 125) first, then the de-emphasis forms
// (slots 126 to 130).
using EmphasisSettings = std::array<EmphasisSetting, 8>;
inline constexpr int32_t kFirstEmphasisSlot = 123;

// What a block's switches ask of the emphasis filters.
struct EmphasisSwitches {
    uint8_t fm_preemphasis = 0;
    uint8_t am_preemphasis = 0;
    uint8_t spike_on = 0;        // the switch record's spike filter
    float spike_time_us = 0.0f;  // its time constant
    uint8_t spike_any_on = 0;    // the lossy-output optimisation with a time constant
    int32_t fm_curve = 0;        // `FmPreTm`
    uint8_t deemphasis_nonlinear = 0;
};

// The emphasis filters' settings for a block with these switches. Without
// pre-emphasis the spike filters take the switch record's spike setting;
// with it every filter takes the AM or FM curve, and every de-emphasis form
// takes the pre-emphasis curve (one left at 50 us under a 75 us
// pre-emphasis would undo it wrongly).
EmphasisSettings emphasis_settings_for(const EmphasisSwitches& switches);

// The flat filter curve of the per-chain FFT filters.
struct FlatFilterCurve {
    int32_t word = 0;
    uint8_t flag = 0;
    EqualizerCurve curve;
};

// One filter call over the planar channels of a block, from `source` into
// `destination` (the same buffer for in place). A non-null `emphasis` is the
// driver's setting for this block.
struct FilterCall {
    StageBlock block;
    const float* source = nullptr;
    float* destination = nullptr;
    uint8_t* toggle = nullptr;
    const EmphasisSetting* emphasis = nullptr;
    int32_t band = 0;  // the analysis de-emphasis band; 0 for the emphasis filters
};

// The loudness-measurement weighting an owner sets up on a measuring filter
// (all off: flat): the roll-off below 300 Hz, the shelf rising from 400 Hz,
// the division by the de-emphasis curve, and the strength (0 .. 1) of the
// reduction of a block that a few strong tones between 300 Hz and 1500 Hz
// dominate.
struct LoudnessWeighting {
    uint8_t low_cut = 0;
    uint8_t high_shelf = 0;
    uint8_t deemphasised = 0;
    float tonal_strength = 0.0f;
};

// The settings record of a filter: the emphasis choice (0 = 50 us, 1 = 75 us,
// any other value = none), the curve switch and the equaliser curve.
struct FftFilterSettings {
    int32_t emphasis_time = 0;
    uint8_t curve_enabled = 0;
    EqualizerCurve curve;
};

class FftFilterModule : public ChainModule {
public:
    static constexpr int32_t kMaxOrder = 12;

    FftFilterModule(uint8_t pre_emphasis, const FftFilterSettings* settings);
    // The same filter reading a chain record of the same three fields.
    FftFilterModule(uint8_t pre_emphasis, const SidechainEqSettings* settings);
    // The FM pre-emphasis filter: it keeps a copy of the chain's
    // pre-emphasis record (none without one), renewed by `prepare`. A copy,
    // not the record itself: the settings may be rewritten while blocks run
    // on other chains, and a copy taken at the configuration step (no block
    // in flight) gives every block between two set-ups the same emphasis,
    // whichever chain runs it.
    FftFilterModule(uint8_t pre_emphasis, const PreEmphasisRecord* settings);
    FftFilterModule(uint8_t pre_emphasis, const FlatFilterCurve* settings);
    ~FftFilterModule() override;
    void reset() override;
    // The chain's configuration step: a filter built on a pre-emphasis
    // record takes a fresh copy of it (time constant, curve switch and
    // curve); its blocks read only that copy. Other filters ignore it.
    void prepare(const PreEmphasisRecord& record);
    // An owner's set-up of the geometry: the rate and order of `format`, and
    // the response designed for them with what the filter has been given, so
    // that blocks of that geometry only filter (a block redesigns only when
    // one of the response's inputs changed).
    void prepare(const StreamFormat& format);
    // The chain's configuration step for a filter of an emphasis slot: the
    // emphasis setting its blocks run with is taken (and kept for the calls
    // that bring none), and the response is designed for it and the rate and
    // order of `format`.
    void prepare(const StreamFormat& format, const EmphasisSetting& setting);

    // Interleaved stereo block of N = 2^order frames (order from the format)
    // filtered into `output` (may be `input`); `spectrum` holds N/2 + 2 bins.
    void filter_stereo(const ModuleContextPair* context, const StreamFormat& format,
                       float* spectrum, const float* input, float* output);
    // Weighting of an interleaved stereo spectrum in place.
    void apply_weighting(float* spectrum);
    // Rebuilds the response when one of its inputs changed.
    void design_response(const EqualizerCurve* curve);
    // Planar channels (stride 4608 floats); channel order alternates with the
    // toggle byte, which is inverted on every call.
    void process_channels(const ModuleContextPair* context, const StreamFormat& format,
                          const float* input, float* output, int32_t channels, uint8_t& toggle);

    // The chain's call: filters the block's planar channels from the source
    // into the destination in toggle order. The emphasis setting's AM
    // curve, custom time constant and non-linear (phase-true) switches are
    // taken first, and its FM curve choice when the filter was built without
    // a settings record of its own; a call without a setting takes the one
    // of the latest emphasis set-up, if there was one.
    void filter(const FilterCall& call);
    // The chain's emphasis fields onto the filter's flags.
    void take_emphasis(const EmphasisSetting& setting);
    // The owner's set-up of a measuring filter: from now on the response is
    // the loudness weighting `weighting` instead of the emphasis curve. A
    // reset switches the weighting's parts off again (the weighting stays).
    void prepare_weighting(const LoudnessWeighting& weighting);

    // True for the pre-emphasis form (the response multiplies), false for
    // the de-emphasis form (it divides).
    bool pre_emphasis() const { return pre_emphasis_ != 0; }
    // The equaliser curve of the settings record the filter reads (null
    // without one).
    const EqualizerCurve* curve() const { return curve_; }
    // What the set-up and the emphasis settings gave the filter.
    bool weighting_on() const { return weighting_mode_ != 0; }
    LoudnessWeighting weighting() const;
    bool allow_complex() const { return allow_complex_ != 0; }
    // Whether the latest design took the phase-true (complex) response.
    bool complex_active() const { return complex_active_ != 0; }
    // The real response of the latest design, one factor per bin (N/2).
    const float* magnitude_table() const { return magnitude_table_; }

private:
    uint8_t weighting_mode_ = 0;
    uint8_t weight_high_shelf_ = 0;
    uint8_t weight_low_cut_ = 0;
    uint8_t weight_deemphasised_ = 0;
    float tonal_strength_ = 0.0f;
    uint8_t shelved_emphasis_ = 0;
    uint8_t custom_time_constant_ = 0;
    float time_constant_us_ = 25.0f;
    uint8_t allow_complex_ = 0;
    uint8_t complex_active_ = 0;
    float bin_magnitudes_[2][2056];
    float curve_db_[2336];
    uint8_t pre_emphasis_ = 0;
    // Design cache.
    float cached_a_ = -1.0f;
    float cached_b_ = -1.0f;
    float cached_rate_ = -1.0f;
    uint8_t cached_curve_flag_ = 0;
    int32_t cached_change_count_ = 0;
    int32_t cached_size_ = -1;
    float magnitude_table_[2080];
    alignas(64) float complex_response_[32832];
    uint8_t cached_high_shelf_ = 0;
    uint8_t cached_low_cut_ = 0;
    uint8_t cached_deemphasised_ = 0;
    uint8_t cached_weighting_mode_ = 0;
    uint8_t cached_complex_ = 0;

    // The settings record (not owned), seen through its three fields.
    const int32_t* emphasis_time_ = nullptr;
    const uint8_t* curve_enabled_byte_ = nullptr;
    const int32_t* curve_enabled_word_ = nullptr;
    const EqualizerCurve* curve_ = nullptr;
    // The emphasis choice of a filter built without a settings record: what
    // the chain's EmphasisSetting hands it (none until then).
    int32_t chain_emphasis_time_ = -1;

    // The pre-emphasis record's copy the record pointers above read, for a
    // filter built on one.
    PreEmphasisRecord emphasis_record_;
    bool has_emphasis_record_ = false;
    // The emphasis setting of the latest emphasis set-up.
    EmphasisSetting setup_emphasis_{};
    bool has_setup_emphasis_ = false;

    void construct();
    bool curve_on() const;
    void take_format(const StreamFormat& format);
};

}  // namespace vantrel
