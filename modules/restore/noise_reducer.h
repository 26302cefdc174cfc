#pragma once
// The noise reducer ("PNR"): removes steady hum and broadband noise from the
// input in the pre-chain, before the declipper (or after the dequantiser).
// Not built yet: the block passes unchanged.

#include "engine/chain_module.h"
#include "engine/engine_settings.h"
#include "engine/stage_call.h"

namespace vantrel {

class PnModule : public ChainModule {
public:
    explicit PnModule(const PnrSettings* pnr_settings) : settings(pnr_settings) {}

    // In place on the planar channels of the block.
    void reduce(const PlanarCall&) {}

    const PnrSettings* settings = nullptr;
};

}  // namespace vantrel
