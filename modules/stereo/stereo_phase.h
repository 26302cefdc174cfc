#pragma once
// The stereo phase processor: azimuth correction and stereo image width, in
// its four uses (the stereo stage, its second run after the stereo boost,
// the multipath stage and the C/L stage's mono fold). Not built yet: the
// block passes unchanged.

#include <cstdint>

#include "engine/chain_module.h"
#include "engine/engine_settings.h"
#include "engine/stage_call.h"

namespace vantrel {

struct StereoCall {
    StageBlock block;
    float* signal = nullptr;
    uint8_t* toggle = nullptr;
    int32_t image_on = 0;  // the image part runs
    int32_t mode = 0;
    // The working set of this block: the stereo stage's two passes take
    // theirs from the switch record; the multipath and C/L uses their own.
    const StereoImageRecord* image = nullptr;
};

class StereoPhaseProcessor : public ChainModule {
public:
    explicit StereoPhaseProcessor(const StereoImageRecord* image_settings) : settings(image_settings) {}

    void process(const StereoCall&) {}

    const StereoImageRecord* settings = nullptr;
};

}  // namespace vantrel
