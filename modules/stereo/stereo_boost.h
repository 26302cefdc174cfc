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
#include "modules/stereo/stereo_boost_bands.h"
#include "modules/stereo/sub_band_block.h"

namespace vantrel {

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
