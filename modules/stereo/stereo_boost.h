#pragma once
// "Stereo Boost": widens the stereo image band by band where the programme
// is narrow. The module owns the settings record of its band processor
// (refreshed from the multiband compressor's bands before every block), the
// band processor itself, and a sub-band block for the "Excessive Reverb
// Protection", which keeps the boosted block within the levels, frequency
// by frequency, of the input raised by 1.175 (1.4 dB).
//
// The band processor is the FFT-domain processors' stereo boost bands
// (`StereoBoostBandProcessor`), which the constructor installs; the module
// reaches it through `StereoBoostBandStep`. With none installed the bands
// pass the block unchanged (the reverb protection still runs).

#include <array>
#include <cstdint>
#include <memory>

#include "engine/chain_module.h"
#include "settings/engine_settings.h"
#include "engine/module_meter.h"
#include "engine/stage_call.h"
#include "modules/stereo/sub_band_block.h"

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

struct StereoBoostCall {
    StageBlock block;
    float* signal = nullptr;
};

class StereoBoost : public ChainModule {
public:
    // `reverb_switch`: the "Stereo Boost Excessive Reverb Protection
    // Enabled" byte (`StBoRevb`; null: off until the set-up step).
    explicit StereoBoost(const uint8_t* reverb_switch);
    // Writes the record's reset values (the band processor and the reverb
    // guard run on); the next block takes the set-up's bands again.
    void reset() override;
    // The set-up step: the reverb switch, and the five boost bands and the
    // boost settings from the multiband compressor's record `mb`, kept
    // until the next set-up.
    void prepare(uint8_t reverb_switch, const MultibandCompressorSettings& mb);

    void process(const StereoBoostCall& call);

    // The five boost bands from the ten bands of the multiband compressor:
    // maxima summed in pairs, speeds averaged in pairs; the boost settings
    // copied.
    void refresh_band_settings(const MultibandCompressorSettings& mb);

    // The band processor to run (null: the bands pass the block).
    void install_bands(std::unique_ptr<StereoBoostBandStep> step) { bands = std::move(step); }

    std::unique_ptr<StereoBoostBandStep> bands;
    StereoBoostBandSettings band_settings;
    std::unique_ptr<SubBandBlock> reverb_guard;

private:
    uint8_t reverb_switch_ = 0;                // StBoRevb
    MultibandCompressorSettings multiband_{};  // as the latest set-up took it
    bool has_multiband_ = false;
    bool bands_refreshed_ = false;  // band_settings carry the set-up's bands

public:
    // For the displays: the side energy of channels 0 and 1 before and after
    // the boost, summed over the blocks since the reader's latest request.
    EnergyMeter meter_side;
};

}  // namespace vantrel
