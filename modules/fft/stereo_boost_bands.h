#pragma once
// The band processor of "Stereo Boost": widens the stereo image band by
// band. The block is split into five bands (crossings from 0.75 f to 1.25 x
// 2f for f = 86.1, 344.5, 1378 and 5512.5 Hz). In bands 1..4 two gate-like
// gains follow a mid level and a side level, each normalised to the band's
// envelope; the band's side signal is multiplied by the ratio of the side
// gain to the mid gain, so a side signal that is weak against its mid is
// raised, up to the maximum amplification. Band 0 (below about 215 Hz) and
// a mono band pass unchanged; the output is the sum of the five bands, which
// gives the input back where nothing is boosted.
//
// Glossary of the band record the stage fills (StereoBoostBands, one entry
// per band 0..4): `max_volume` = T, the detector threshold (16-bit scale);
// `attack` = r, the per-sample speed of a gain's return to 1, also the
// envelope's decay; `decay` = a, the share of the way to the steady gain a
// gain takes per sample over the threshold; `strength` = s; `max_in` =
// {maximum amplification (negative: no cap), multiplier}; `above` = the
// boosted side is never smaller than the band's own. gM, gS = mid and side
// gains with their ramps hM, hS; env = the band's level envelope.

#include <array>
#include <cstdint>

#include "engine/chain_module.h"
#include "engine/stage_call.h"
#include "modules/fft/fft_band_split.h"

namespace vantrel {

struct StereoBoostBands;
struct StereoBoostCall;

// The processor's own settings, which no parameter changes.
struct StereoBoostBandSettings {
    uint8_t boost_on = 1;               // 0: every band passes unchanged
    uint8_t band_weight_on = 0;         // the band weights scale the band split
    uint8_t weights_on_thresholds = 0;  // ... and the thresholds
    uint8_t band_limit_on = 0;
    float band_limit_hz = 24000.0f;
    uint8_t slope_shape = 0;            // 0 raised-cosine band slopes, 1 their fourth root
    std::array<float, 5> band_frequency{};  // a change rebuilds the layout
    std::array<float, 5> band_weight{{1.0f, 1.0f, 1.0f, 1.0f, 1.0f}};
};

class StereoBoostBandProcessor : public ChainModule {
public:
    static constexpr int32_t kBands = 5;

    StereoBoostBandProcessor();
    void reset() override;
    // In place on the first N samples of channels 0 and 1 of the call's
    // block, with the call's band record.
    void run_bands(const StereoBoostCall& call);
    void rebuild_band_layout(float rate);

    const BandEdges& band_edges(int32_t band) const { return split_.edges(band); }
    // A band's mid and side gain as the next block starts with them.
    float mid_gain(int32_t band) const { return saved_.gain[band][0]; }
    float side_gain(int32_t band) const { return saved_.gain[band][1]; }

    StereoBoostBandSettings fixed;
    uint8_t has_processed = 0;

private:
    struct State {
        float gain[kBands][2];  // [0] mid, [1] side
        float ramp[kBands][2];
        float env[kBands];
    };
    void boost_samples(const BandBlock& b, const StereoBoostBands& record);

    FftBandSplit split_{kBands};
    State live_{};
    State saved_{};
    BandLayoutKey<kBands> layout_;
};

}  // namespace vantrel
