#pragma once
// The FM hiss remover: takes the hiss of a weak FM reception off the input
// in the pre-chain. Not built yet: the block passes unchanged.

#include <cstdint>

#include "engine/chain_module.h"
#include "engine/engine_settings.h"
#include "engine/stage_call.h"

namespace vantrel {

struct HissCall {
    StageBlock block;
    float* pairs = nullptr;  // interleaved stereo
    int32_t mode = 0;
};

class FhModule : public ChainModule {
public:
    explicit FhModule(const FmHissSettings* hiss_settings) : settings(hiss_settings) {}

    void remove_hiss(const HissCall&) {}

    const FmHissSettings* settings = nullptr;
};

}  // namespace vantrel
