#pragma once
// The classic singleband compressor (SB1), in its power form and its
// spectral form. Not built yet: the block passes unchanged.

#include "engine/chain_module.h"
#include "engine/engine_settings.h"
#include "engine/stage_call.h"

namespace vantrel {

struct Sb1PowerCall {
    StageBlock block;
    float* measured = nullptr;  // interleaved stereo
    float* signal = nullptr;
    float* output = nullptr;
};

class Sb1PowerModule : public ChainModule {
public:
    explicit Sb1PowerModule(const SinglebandCompressorSettings* sb_settings) : settings(sb_settings) {}

    void process(const Sb1PowerCall&) {}

    const SinglebandCompressorSettings* settings = nullptr;
};

class Sb1SpectrumModule : public ChainModule {
public:
    explicit Sb1SpectrumModule(const SinglebandCompressorSettings* sb_settings) : settings(sb_settings) {}

    // In place on interleaved stereo.
    void process(const BufferCall&) {}

    const SinglebandCompressorSettings* settings = nullptr;
};

}  // namespace vantrel
