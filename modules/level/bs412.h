#pragma once
// BS.412 multiplex power limiting: holds the power of the FM multiplex over
// every 60-second window under its limit (stage 1 before the final stage,
// stage 2 after it). Not built yet: the block passes unchanged.

#include <cstdint>

#include "engine/chain_module.h"
#include "engine/engine_settings.h"
#include "engine/stage_call.h"

namespace vantrel {

class FftFilterModule;

struct Bs412FirstCall {
    StageBlock block;
    float* pairs = nullptr;                    // interleaved stereo, in place
    int32_t preemphasis = 0;                   // measure behind the pre-emphasis
    FftFilterModule* emphasis = nullptr;   // the pre-emphasis filter it measures through
};

struct Bs412SecondCall {
    StageBlock block;
    float* pairs = nullptr;
    float target = 0.0f;                       // dB
};

class Bs412Module : public ChainModule {
public:
    explicit Bs412Module(const Bs412Settings* bs412_settings) : settings(bs412_settings) {}

    void first_stage(const Bs412FirstCall&) {}
    void second_stage(const Bs412SecondCall&) {}

    const Bs412Settings* settings = nullptr;
};

}  // namespace vantrel
