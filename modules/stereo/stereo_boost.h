#pragma once
// "Stereo Boost": widens the stereo image band by band where the programme
// is narrow. Its band processor runs; the reverb protection around it is
// not built yet.

#include <cstdint>

#include "engine/chain_module.h"
#include "engine/stage_call.h"
#include "modules/fft/stereo_boost_bands.h"

namespace vantrel {

// The five boost bands the main chain derives from the ten bands of the old
// multiband compressor.
struct StereoBoostBands {
    float max_volume[5] = {};
    float attack[5] = {};
    float decay[5] = {};
    float common_limit = 0.0f;
    float strength = 1.0f;
    float max_in[2] = {};
    uint8_t above = 0;
};

struct StereoBoostCall {
    StageBlock block;
    float* signal = nullptr;
    const StereoBoostBands* bands = nullptr;
};

class StereoBoost : public ChainModule {
public:
    // `reverb`: the chain's stereo boost reverb switch.
    explicit StereoBoost(const uint8_t* reverb_switch) : reverb(reverb_switch) {}

    void process(const StereoBoostCall& call) { band_processor.run_bands(call); }

    const uint8_t* reverb = nullptr;
    StereoBoostBandProcessor band_processor;  // the five bands of the boost
};

}  // namespace vantrel
