#pragma once
// The noise gate: closes band by band on what falls under the band's gate
// level (pre-chain "NG ETC"; a second instance gates the absolute highs).
// Not built yet: the block passes unchanged.

#include "engine/chain_module.h"
#include "engine/engine_settings.h"
#include "engine/stage_call.h"

namespace vantrel {

class NoiseGate : public ChainModule {
public:
    explicit NoiseGate(const NoiseGateSettings* gate_settings) : settings(gate_settings) {}

    void gate(const PlanarCall&) {}

    const NoiseGateSettings* settings = nullptr;
};

}  // namespace vantrel
