#pragma once
// The phase equaliser and the equaliser: per-frequency phase and level
// curves applied to the block. Not built yet: the block passes unchanged.

#include <cstdint>

#include "engine/band_settings.h"
#include "engine/chain_module.h"
#include "engine/engine_settings.h"
#include "engine/stage_call.h"

namespace vantrel {

class PhaseEqualizer : public ChainModule {
public:
    explicit PhaseEqualizer(const PhaseEqualizerSettings* eq_settings) : settings(eq_settings) {}

    void process(const PlanarCall&) {}

    const PhaseEqualizerSettings* settings = nullptr;
};

struct EqualizerCall {
    StageBlock block;
    float* signal = nullptr;
    uint8_t* toggle = nullptr;
    int32_t mode = 0;
};

class Equalizer : public ChainModule {
public:
    explicit Equalizer(const EqualizerSettings* eq_settings) : settings(eq_settings) {}

    void process(const EqualizerCall&) {}
    // The equaliser's current level (linear), 1.0 for none.
    float level() const { return 1.0f; }

    const EqualizerSettings* settings = nullptr;
};

}  // namespace vantrel
