#pragma once
// The de-esser ("ES"): takes the sibilance down before the clipper, behind
// the FM pre-emphasis or, without it, on the highs alone. Not built yet:
// the block passes unchanged.

#include <cstdint>

#include "engine/chain_module.h"
#include "engine/engine_settings.h"
#include "engine/stage_call.h"

namespace vantrel {

class FftFilterModule;

struct DeesserCall {
    StageBlock block;
    float* pairs = nullptr;                      // interleaved stereo, in place
    float loudness_offset = 0.0f;
    int32_t fm_form = 0;                         // 1: behind the FM pre-emphasis
    float limit = 0.0f;                          // the de-esser's setting, at least 1
    FftFilterModule* deemphasis = nullptr;   // the FM form's de-emphasis filter
};

class EsModule : public ChainModule {
public:
    explicit EsModule(const CommonSettings* common_settings) : settings(common_settings) {}

    void process(const DeesserCall&) {}

    const CommonSettings* settings = nullptr;
};

class EsHighModule : public ChainModule {
public:
    explicit EsHighModule(const CommonSettings* common_settings) : settings(common_settings) {}

    void process(const DeesserCall&) {}

    const CommonSettings* settings = nullptr;
};

}  // namespace vantrel
