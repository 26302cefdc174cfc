#pragma once
// The impulse-response convolver: runs the phase rotator's response as a
// short-latency filter instead of the block rotator. Not built yet: the
// block passes unchanged.

#include <cstdint>

#include "engine/chain_module.h"
#include "engine/engine_settings.h"
#include "engine/stage_call.h"

namespace vantrel {

class PhaseRotatorCore;

struct ConvolverCall {
    StageBlock block;
    float* signal = nullptr;
    uint8_t* toggle = nullptr;
    const PhaseRotatorCore* rotator = nullptr;  // whose response it runs
};

class ImpulseResponseConvolver : public ChainModule {
public:
    explicit ImpulseResponseConvolver(const PhaseRotatorSettings* rotator_settings) : settings(rotator_settings) {}

    void process(const ConvolverCall&) {}

    const PhaseRotatorSettings* settings = nullptr;
};

}  // namespace vantrel
