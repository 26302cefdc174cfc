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

namespace vantrel {

// The settings record of the band processor, in field order. The five
// boost bands use entries 1 to 5 of the band arrays (entry 0 is not read).
//
// Kept in their place in the record with their reset values, though no
// reader uses them: the fields named by number (field_N is the record's
// Nth field) and `top_limit`, which the set-up refreshes from the
// multiband compressor's limit.
struct StereoBoostBandSettings {
    uint8_t field_1 = 0;
    uint8_t field_2 = 0;
    std::array<float, 6> band_maximum{};  // level a band's side is boosted against (16-bit scale)
    std::array<float, 6> band_attack{};   // per-sample speed
    std::array<float, 6> band_decay{};    // per-sample speed
    std::array<float, 6> field_6{};
    uint8_t band_factors_on = 0;
    uint8_t band_factors_scale_maxima = 0;
    float top_limit = 1.0f;
    float field_10 = 2.5f;
    float field_11 = 1.0f;
    float field_12 = 0.0f;
    uint8_t field_13 = 0;
    uint8_t field_14 = 0;
    uint8_t frequency_limit_on = 0;
    float frequency_limit = 24000.0f;  // Hz
    uint8_t band_boost_on = 1;
    float strength = 1.0f;
    float maximum_amplification = 3.0f;  // negative: no cap
    float multiplier = 1.0f;
    uint8_t never_below_input_level = 1;
    uint8_t slope_shape = 0;  // the band split's slopes (a change rebuilds the bands)
    uint8_t field_23 = 1;
    float field_24 = 0.3f;
    int32_t field_25 = 0;
    std::array<float, 6> band_frequency{};  // a change of entries 1 to 5 rebuilds the bands
    std::array<float, 6> band_factor{};
    float field_28 = 1.0f;
    int32_t field_29 = 4;
    int32_t field_30 = 7;
};

// What the boost hands its band processor for one block.
struct StereoBoostBandRun {
    const StreamFormat* format = nullptr;        // geometry, rate, windows, overlap
    const ModuleContextPair* context = nullptr;  // the chain's context
    float* work_a = nullptr;                     // the chain's band work areas (4096 floats each)
    float* work_b = nullptr;
    float* block = nullptr;  // channels 0 and 1, in place
    const StereoBoostBandSettings* settings = nullptr;
};

// The band processor as the boost sees it: splits channels 0 and 1 of the
// block into its bands, boosts each band's side against its mid and sums
// the bands back, in place.
class StereoBoostBandStep {
public:
    virtual ~StereoBoostBandStep() = default;
    virtual void run_bands(const StereoBoostBandRun& run) = 0;
};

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

    // Further members of the processor, kept with their sizes and the
    // values the reset gives them (construction ends with the reset);
    // nothing here reads or writes them otherwise, and their meaning is the
    // processor's own: per channel and six-band slot a pair of values, six
    // pairs, two runs of six values, two whole numbers and one pair, all
    // reset to 0; two position words, reset to -1; per six-band slot four
    // switches, and two more, all reset to on (1).
    struct FurtherMembers {
        std::array<std::array<std::array<float, 2>, 6>, 2> channel_band_pairs{};
        std::array<std::array<float, 2>, 6> band_pairs{};
        std::array<float, 6> band_values_a{};
        std::array<float, 6> band_values_b{};
        std::array<int32_t, 2> counts{};
        std::array<float, 2> pair{};
        std::array<int32_t, 2> positions{};
        std::array<std::array<uint8_t, 6>, 4> band_switches{};
        std::array<uint8_t, 2> switches{};
    };
    FurtherMembers further;
    // The level statistics member (see below), for a look at it.
    static constexpr std::size_t kStatisticsBuckets = 2 * 6 * 128;
    const std::array<uint64_t, kStatisticsBuckets>& statistics() const { return statistics_; }

private:
    // The bands' gains and envelopes are all the processor carries from
    // block to block into the sound. Its level statistics (a 128-bucket
    // count per channel and six-band slot) are kept as a member, cleared by
    // the reset; nothing here counts into them or reads them.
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
    std::array<uint64_t, kStatisticsBuckets> statistics_{};
};

}  // namespace vantrel
