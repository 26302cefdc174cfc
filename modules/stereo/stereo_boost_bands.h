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
// Glossary of the band record the boost fills (StereoBoostBandSettings,
// band k at entry k + 1): `band_maximum` = T, the detector threshold (16-bit
// scale); `band_attack` = r, the per-sample speed of a gain's return to 1,
// also the envelope's decay; `band_decay` = a, the share of the way to the
// steady gain a gain takes per sample over the threshold; `strength` = s;
// `maximum_amplification` (negative: no cap) and `multiplier` scale the
// boosted side; `never_below_input_level` = the boosted side is never
// smaller than the band's own. gM, gS = mid and side gains with their ramps
// hM, hS; env = the band's level envelope.

#include <array>
#include <cstdint>

#include "engine/chain_module.h"
#include "engine/stage_call.h"
#include "modules/shared/fft_band_split.h"
#include "modules/stereo/stereo_boost.h"

namespace vantrel {

class StereoBoostBandProcessor : public ChainModule, public StereoBoostBandStep {
public:
    static constexpr int32_t kBands = 5;

    StereoBoostBandProcessor();
    void reset() override;
    // In place on the first N samples of channels 0 and 1 of the run's
    // block, with the run's band record: its switches (band boost, band
    // factors, frequency limit, slope shape, band frequencies) and the
    // bands' thresholds and speeds.
    void run_bands(const StereoBoostBandRun& run) override;
    void rebuild_band_layout(float rate);

    const BandEdges& band_edges(int32_t band) const { return split_.edges(band); }
    // A band's mid and side gain as the next block starts with them.
    float mid_gain(int32_t band) const { return saved_.gain[band][0]; }
    float side_gain(int32_t band) const { return saved_.gain[band][1]; }

    uint8_t has_processed = 0;

private:
    struct State {
        float gain[kBands][2];  // [0] mid, [1] side
        float ramp[kBands][2];
        float env[kBands];
    };
    void boost_samples(const BandBlock& b, const StereoBoostBandSettings& record);
    void boost_bands_sse(const BandBlock& b, const StereoBoostBandSettings& record);

    FftBandSplit split_{kBands};
    State live_{};
    State saved_{};
    BandLayoutKey<kBands> layout_;
};

}  // namespace vantrel
