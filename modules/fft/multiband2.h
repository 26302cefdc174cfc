#pragma once
// The old multiband compressor (MB2): eleven bands split in the frequency
// domain, each with its own gain. Not built yet: the block passes unchanged.

#include <cstdint>

#include "engine/chain_module.h"
#include "engine/engine_settings.h"
#include "engine/stage_call.h"

namespace vantrel {

struct Multiband2Call {
    StageBlock block;
    float* signal = nullptr;
    float* band_area = nullptr;   // the band buffers
    float* second_area = nullptr;
    int32_t difference = 0;       // the stage's "Difference" output
};

class Multiband2 : public ChainModule {
public:
    explicit Multiband2(const MultibandCompressorSettings* mb_settings) : settings(mb_settings) {}

    void process(const Multiband2Call&) {}

    const MultibandCompressorSettings* settings = nullptr;
};

}  // namespace vantrel
