#pragma once
// The declipper and the dequantiser of the pre-chain. The engine rebuilds
// clipped stretches (the declipper's settings) or coarsely quantised ones
// (the dequantiser's) channel by channel on the chain's workers; the wrapper
// is the stage around it: its buffers, weights and display capture. Not
// built yet: the block passes unchanged.

#include <cstdint>

#include "engine/chain_module.h"
#include "engine/engine_settings.h"
#include "engine/stage_call.h"

namespace vantrel {

class DeclipperEngine : public ChainModule {
public:
    // The declipper's engine (worker job `code`).
    DeclipperEngine(const DeclipperSettings* declipper_settings, int32_t code)
        : declipper(declipper_settings), job_code(code) {}
    // The dequantiser's engine.
    DeclipperEngine(const DequantizerSettings* dequantizer_settings, int32_t code)
        : dequantizer(dequantizer_settings), job_code(code) {}

    // The worker job: channel `channel` of the posted block.
    void run_channel_job(int32_t /*channel*/) {}

    // The settings record it serves (the other is null).
    const DeclipperSettings* declipper = nullptr;
    const DequantizerSettings* dequantizer = nullptr;
    int32_t job_code = 0;
};

// One call of the declip or dequantise stage.
struct DeclipCall {
    StageBlock block;
    float* signal = nullptr;
    uint8_t* toggle = nullptr;
    int32_t low_floor = 0;              // the low-floor mode byte of the switch record
    bool after_noise_reduction = false; // the noise reducer ran before it in this block
    DeclipperEngine* engine = nullptr;  // the engine the stage runs
};

class DeclipperWrapper : public ChainModule {
public:
    DeclipperWrapper() = default;

    void process(const DeclipCall&) {}
};

}  // namespace vantrel
