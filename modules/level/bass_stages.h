#pragma once
// The bass boost ("LP ETC" stage) and the bass protection ("ILDP"), which
// holds the deep bass under the clipper's reach, with the spectral guard
// that corrects the protected block bin by bin.
//
// Glossary of the window tables (the stream format's WindowSet, two floats
// per frame): P = `inv_window_pairs` (undoes the analysis window the chain's
// blocks carry), Q = `floored_window_pairs` (puts it back; P x Q = 1), w =
// `analysis_pairs` (the window itself). Levels are on the 16-bit scale
// (32768 = full scale); frequencies in Hz.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/chain_module.h"
#include "settings/engine_settings.h"
#include "engine/module_meter.h"
#include "engine/dsp/spectral_filter_module.h"
#include "engine/stage_call.h"

namespace vantrel {

class ScratchPool;

struct BassBoostCall {
    StageBlock block;
    float* pairs =
        nullptr;  // interleaved stereo, in place (room for twice the frames below order 10)
    float clip_level = 0.0f;  // c, on the 16-bit scale
    // The chain's diagnostic switch: lets "Difference" output only what
    // the stage adds.
    uint8_t difference_allowed = 0;
};

// Lifts the bass below the input filter's corners by up to pi/2 (+3.9 dB
// at strength 1) and saturates it softly at the clip level: the low band
// is cut out, driven into a sine clipper whose ceiling is the clip level,
// low-passed again (which keeps the clipper's harmonics below the output
// filter's corners) and put back in place of the band, scaled by the
// strength. Long blocks (order 10 and above) are filtered as they are,
// short ones extended to twice their length by reflection first.
class BassBoostModule : public ChainModule {
public:
    // Set up for `boost_settings` (null: the block passes unchanged).
    explicit BassBoostModule(const BassBoostSettings* boost_settings);
    ~BassBoostModule() override;
    void reset() override;  // meters cleared, clip level full scale
    // The set-up step: the section's settings, copied for every block until
    // the next set-up.
    void prepare(const BassBoostSettings& boost_settings);
    // The section as the latest set-up took it (the driver's clip level and
    // the level budget's strength).
    const BassBoostSettings& settings() const { return settings_; }

    // The filters' order follows the block: n, or n + 1 for short blocks.
    void set_fft_order(int32_t n);
    void process(const BassBoostCall& call);

    float clip_level = 32768.0f;
    // Band levels relative to the clip level: the peak since reset and the
    // maximum since the block statistics last took them.
    float peak_in_left = 0.0f, peak_in_right = 0.0f, held_in_left = 0.0f, held_in_right = 0.0f;
    float peak_out_left = 0.0f, peak_out_right = 0.0f, held_out_left = 0.0f, held_out_right = 0.0f;
    uint8_t meters_new_in = 0;
    uint8_t meters_new_out = 0;
    std::unique_ptr<SpectralFilterModule> input_filter;
    std::unique_ptr<SpectralFilterModule> output_filter;
    uint8_t restart_held = 1;
    uint8_t difference_allowed = 0;
    // The held maxima for the displays after every block (in left, in
    // right, out left, out right); the request restarts the hold.
    std::array<MeterValue, 4> meter_held{};
    MeterRequest restart_meters;
    void publish_meters();
    // The block's band levels (in left, in right, out left, out right),
    // times `q` (1 / the clip level), into the peaks and held maxima.
    void update_meters(const std::array<float, 4>& levels, float q);

private:
    BassBoostSettings settings_{};  // as the latest set-up took them
    bool has_settings_ = false;
};

// Every value of the first 4 x floor(2 x frames / 4) floats of `buffer`
// held within +-level x envelope[i] (the envelope is not negative).
void clamp_to_envelope(float* buffer, const float* envelope, float level, int32_t frames);

// The bass boost's sine clipper on the window-weighted band of a long block:
// band[i] := level x reweight[i] x sin(x), x = gain x unweight[i] x band[i]
// held within +-pi/2, for the first `count` floats (each product rounded
// in that order). At most level x reweight[i] in magnitude.
void sine_clip_weighted(float* band, const float* unweight, const float* reweight, float gain,
                        float level, int32_t count);

// Corrects a limited block bin by bin against the spectrum of the block
// before the limiting: no bin may come out louder than its reference, and
// bins that lost more than half their reference level are partly restored
// (up to 3 x), the more the less the deepest bins dominate the block. The
// processed signal keeps its phase; DC is never changed and the top bin
// comes out empty.
class SpectralGuardModule : public ChainModule {
public:
    static constexpr float kRestoreWeight = 2.0f;
    static constexpr float kRestoreCeiling = 3.0f;

    explicit SpectralGuardModule(int32_t order);
    void reset() override;  // inactive

    // `processed`: N interleaved stereo frames; `reference`: the stereo
    // spectrum (four floats per bin, bins 0 .. N/2 - 1) of the block before
    // the limiting; `spectrum_buffer`: 2N + 4 floats of work. The result
    // goes to `destination` as N frames, or as the corrected stereo
    // spectrum (bins 0 .. N/2) with `as_spectrum`. One pool slot; without
    // one the processed block is copied unchanged.
    void process(const ModuleContextPair* context, ScratchPool& pool, float* spectrum_buffer,
                 const float* processed, float* destination, const float* reference,
                 bool as_spectrum);
    // One channel's working spectrum in place: N/2 + 1 bins of processed
    // re, im, reference re, im.
    void correct_channel(float* pair_spectrum) const;
    // The deep-bass dominance weight g (0..1) of a working spectrum.
    float dominance(const float* pair_spectrum) const;

    uint8_t active = 0;
};

struct BassProtectionCall {
    StageBlock block;
    float* pairs = nullptr;        // interleaved stereo input (used as work memory)
    float* output = nullptr;       // interleaved stereo output, always written
    float loudness_offset = 0.0f;  // E: the clip level is divided by 1 + E
};

// Keeps the low band of the block under the clip level `LdBsFilt` (percent
// of full scale): the band below 125-175 Hz is hard-limited against a
// ceiling shaped like the block's window, low-passed again at twice the
// split, recombined, and corrected by a spectral guard against the block
// before. "Two steps" runs a first pass split at 62.5-87.5 Hz and a second
// at the normal split; "Deep bass boost" lifts the band below 125 Hz along
// a sine curve between the two.
class IldpModule : public ChainModule {
public:
    // Set up for the "Common" record's protection settings in
    // `common_settings` (null: the block passes unchanged).
    explicit IldpModule(const CommonSettings* common_settings);
    ~IldpModule() override;
    void reset() override {}
    // The set-up step: the protection's settings and the level factor of
    // its boost, kept until the next set-up.
    void prepare(const CommonSettings& common_settings);

    void set_fft_order(int32_t n);
    void process(const BassProtectionCall& call);
    // The level factor the level budget takes for the protection's boost.
    float bass_protection() const;

    float extra_loudness = 0.0f;
    std::unique_ptr<SpectralFilterModule> split_filter;
    std::unique_ptr<SpectralFilterModule> reclip_filter;
    std::unique_ptr<SpectralFilterModule> step2_split_filter;
    std::unique_ptr<SpectralFilterModule> step2_reclip_filter;
    std::unique_ptr<SpectralFilterModule> deep_split_filter;
    std::unique_ptr<SpectralFilterModule> deep_reclip_filter;
    std::unique_ptr<SpectralGuardModule> guard_step1;
    std::unique_ptr<SpectralGuardModule> guard_step2;

private:
    CommonSettings settings_{};  // as the latest set-up took them
    bool has_settings_ = false;
    float level_factor_ = 1.0f;  // the boost's factor for the level budget
    // The split and re-clip bands from the copy's "Two steps".
    void configure_bands();

    std::array<SpectralFilterModule*, 6> filters() const {
        return {split_filter.get(),        reclip_filter.get(),     step2_split_filter.get(),
                step2_reclip_filter.get(), deep_split_filter.get(), deep_reclip_filter.get()};
    }
    // The passes; false when a scratch slot was missing (the block is then
    // passed on as it came).
    bool protect(const BassProtectionCall& call, float* x, float* y);
};

}  // namespace vantrel
