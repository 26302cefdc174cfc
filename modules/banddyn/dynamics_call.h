#pragma once
// The call both kinds of dynamics band take (dynamics_bands.h): the block,
// the signal with its toggle byte, the mode and the AGC's target.

#include <cstdint>

#include "engine/stage_call.h"

namespace vantrel {

struct DynamicsCall {
    StageBlock block;
    float* signal = nullptr;
    uint8_t* toggle = nullptr;
    int32_t mode = 0;
    float target = 0.0f;        // the AGC's target level
    float target_scale = 0.0f;  // the same on the unit scale
    // Set by the post-AGC gain stage (AG-C2): the gain computer takes
    // `target` and `target_scale` as they are, 0 included; other callers
    // leave the band's target alone.
    bool sets_agc_target = false;
    int32_t lane = -1;  // the chain's lane of the analysis ahead (-1: none)
};

}  // namespace vantrel
