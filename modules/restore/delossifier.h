#pragma once
// The delossifier: repairs what lossy coding did to the input (the
// pre-ringing ahead of attacks). Not built yet: the block passes unchanged.

#include <cstdint>

#include "engine/chain_module.h"
#include "engine/engine_settings.h"
#include "engine/stage_call.h"

namespace vantrel {

struct DelossifyCall {
    StageBlock block;
    float* signal = nullptr;
    uint8_t* toggle = nullptr;
    uint8_t pre_ringing = 0;  // the pre-ringing killer's switch
};

class Delossifier : public ChainModule {
public:
    explicit Delossifier(const DelossifierSettings* delossifier_settings) : settings(delossifier_settings) {}

    void process(const DelossifyCall&) {}

    const DelossifierSettings* settings = nullptr;
};

}  // namespace vantrel
