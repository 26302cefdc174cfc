#pragma once
// The output filter: the Chebyshev highpass of the output stage, from its
// coefficient table, with its state carried across block overlaps. Not
// built yet: the block passes unchanged.

#include <cstdint>

#include "engine/chain_module.h"
#include "engine/engine_settings.h"
#include "engine/stage_call.h"

namespace vantrel {

struct BiquadCall {
    StageBlock block;
    float* signal = nullptr;
    uint8_t* toggle = nullptr;
    float cutoff = 0.0f;  // Hz
};

class TabulatedBiquad : public ChainModule {
public:
    explicit TabulatedBiquad(const OutputFilterSettings* filter_settings) : settings(filter_settings) {}

    void process(const BiquadCall&) {}

    const OutputFilterSettings* settings = nullptr;
};

}  // namespace vantrel
