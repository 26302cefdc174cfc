#pragma once
// "Dovo Duze": adds generated harmonics of the programme's low end under the
// block, in up to two bands. Each band takes the block's low end (the
// spectrum rolled off above its peak frequency), bends it with a signed
// square, band-limits and re-compresses it, lets it leave the clean low end
// only as far as an envelope-steered limit allows, and keeps the difference:
// the generated harmonics, optionally held bin by bin under a falling
// envelope of the input spectrum. The stage optionally highpasses the bands'
// sum and adds it to the block scaled by the chain's level factor.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/band_settings.h"
#include "engine/chain_module.h"
#include "engine/stage_call.h"
#include "platform/memory.h"

namespace vantrel {

class TabulatedBiquad;
class SpectralFilterModule;
struct SpectralFilterSetting;
struct StreamFormat;

// The stage's call: the block, the level-matched reference (the monitor),
// the chain's level factor and the output highpass of this block.
struct TrueBassCall {
    StageBlock block;
    float* signal = nullptr;
    uint8_t* toggle = nullptr;
    bool reference_on = false;  // the level-matched reference exists
    float level_ratio = 1.0f;   // the level budget after the dynamics stages against before
    float* reference = nullptr;
    float highpass_cut = 0.0f;         // Hz, 0 without the output highpass this block
    std::array<uint8_t, 2> band_on{};  // the chain's band switches (section and band switch)
    uint8_t diagnostic = 0;            // the chain's diagnostic switch (lets "Difference" act)
    // The chain's highpass of the bands' sum (null: skipped) and the step
    // that runs the spectral filter the stage's set-up took (null: skipped).
    TabulatedBiquad* highpass = nullptr;
    void (*spectral_lowpass)(SpectralFilterModule&, const ModuleContextPair&, float*, int32_t,
                             uint8_t*, const SpectralFilterSetting&) = nullptr;
    float* highpass_record = nullptr;  // the chain's record of the highpass used (0: none)
};

// One harmonic band.
class TrueBassBand : public ChainModule {
public:
    static constexpr int32_t kChannels = 8;
    static constexpr int32_t kLength = 4608;
    static constexpr int32_t kMaxOrder = 12;

    // Set up for `band_settings` (null: the band adds nothing).
    explicit TrueBassBand(const DovoDuzeBand* band_settings);
    void reset() override;
    // The set-up step: the band's settings, copied for every block until
    // the next set-up.
    void prepare(const DovoDuzeBand& band_settings);
    void set_order(int32_t n);

    // The band's added signal of every channel of `block` into `output`
    // (planar, frames of the block); the block is not changed. Channels in
    // toggle order, the toggle inverted. Blocks whose geometry the band
    // cannot take (not a whole transform of order 2..12) add nothing.
    void process(const StageBlock& env, const float* block, float* output, uint8_t* toggle);

private:
    // Bins s .. half of a packed spectrum times g r^(k - s).
    void apply_slope(float* spectrum, int32_t s, float g, float r) const;
    // Both time signals to spectra, apply_slope on both, back.
    void apply_slope_pair(float* a, float* b, int32_t s, float g, float r) const;

    float sample_rate = 0.0f;
    std::array<float, kChannels> envelope{};        // E: the band signal's peak envelope
    std::array<float, kChannels> voice_envelope{};  // V: the pure bass's peak envelope
    std::array<float, kLength>
        work{};  // the deviation limit per sample, then the drop envelope per bin
    DovoDuzeBand settings_{};  // as the latest set-up took them
    bool has_settings_ = false;
    // Work frames of twice the largest block (input, low end, bent signal),
    // then each channel's input ahead of the block.
    static constexpr int32_t kFrameStride = 2 * (1 << kMaxOrder) + 64;
    AlignedArray<float> frame_;

    void process_channel(const float* x, float* out, float* y, float* nn, int32_t c,
                         int32_t overlap, const float* edge, const float* inverse_edge);
};

class TrueBass : public ChainModule {
public:
    // Set up for `dovo_duze_settings` (null: the stage adds nothing).
    explicit TrueBass(const DovoDuzeSettings* dovo_duze_settings);
    void reset() override;
    // The set-up step (no block in the stage): the stage's and both bands'
    // settings, copied for every block until the next set-up.
    void prepare(const DovoDuzeSettings& dovo_duze_settings);
    // The set-up of the spectral highpass of the bands' sum: `filter` (the
    // chain's, null for none) takes the rate and transform order of
    // `format`, and the stage runs it on its blocks until the next set-up.
    // Geometries below order 11 have no spectral highpass.
    void prepare_sum_filter(const StreamFormat& format, SpectralFilterModule* filter);
    // Whether band b's "Difference" is on in the settings of the latest
    // set-up (the driver brackets the stage with the difference monitor).
    bool band_difference(int32_t b) const {
        return has_settings_ && settings_.bands[static_cast<std::size_t>(b & 1)].difference != 0;
    }

    // The stage on the block: the bands, their selection and highpass, and
    // the mix into the block (and the reference). Nothing when both band
    // switches are clear; the highpass record then reads 0. The driver
    // brackets it with the chain's difference monitor.
    void process(const TrueBassCall& call);


private:
    std::array<std::unique_ptr<TrueBassBand>, 2> bands_;
    DovoDuzeSettings settings_{};  // as the latest set-up took them
    bool has_settings_ = false;
    // The chain's spectral filter as the latest set-up prepared it (not
    // owned; null: no spectral highpass).
    SpectralFilterModule* sum_filter_ = nullptr;
};

}  // namespace vantrel
