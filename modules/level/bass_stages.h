#pragma once
// The bass boost ("LP ETC" stage) and the bass protection ("ILDP"), which
// holds the deep bass under the clipper's reach. Not built yet: the block
// passes unchanged and the protection's level factor is 1.0.

#include <cstdint>

#include "engine/chain_module.h"
#include "engine/engine_settings.h"
#include "engine/stage_call.h"

namespace vantrel {

struct BassBoostCall {
    StageBlock block;
    float* pairs = nullptr;   // interleaved stereo, in place
    float clip_level = 0.0f;  // on the 16-bit scale
};

class BassBoostModule : public ChainModule {
public:
    explicit BassBoostModule(const BassBoostSettings* boost_settings) : settings(boost_settings) {}

    void process(const BassBoostCall&) {}

    const BassBoostSettings* settings = nullptr;
};

struct BassProtectionCall {
    StageBlock block;
    float* pairs = nullptr;   // interleaved stereo input
    float* output = nullptr;  // interleaved stereo output
    float loudness_offset = 0.0f;
};

class IldpModule : public ChainModule {
public:
    explicit IldpModule(const CommonSettings* common_settings) : settings(common_settings) {}

    void process(const BassProtectionCall&) {}
    // The level factor the level budget takes for the protection's boost.
    float bass_protection() const { return 1.0f; }

    const CommonSettings* settings = nullptr;
};

}  // namespace vantrel
