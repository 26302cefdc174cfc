#pragma once
// "Dovo Duze": adds harmonic bass bands under the programme. Not built yet:
// the block passes unchanged.

#include <cstdint>

#include "engine/chain_module.h"
#include "engine/band_settings.h"
#include "engine/stage_call.h"

namespace vantrel {

struct TrueBassCall {
    StageBlock block;
    float* signal = nullptr;
    uint8_t* toggle = nullptr;
    bool reference_on = false;        // the level-matched reference exists
    float level_ratio = 1.0f;         // the level budget after the dynamics stages against before
    const float* reference = nullptr;
    float highpass_cut = 0.0f;        // Hz, 0 without the output highpass
};

class TrueBass : public ChainModule {
public:
    explicit TrueBass(const DovoDuzeSettings* dovo_duze_settings) : settings(dovo_duze_settings) {}

    void process(const TrueBassCall&) {}

    const DovoDuzeSettings* settings = nullptr;
};

}  // namespace vantrel
