#pragma once
// What the stage drivers hand a module with every call.
//
// Every call carries a StageBlock: the chain's memory lent for the block,
// the block's geometry, how many planar channels of how many frames are in
// use, and the chain's workers for modules that split their work per
// channel or band. Each module family declares its own call struct beside
// the module (buffers with their roles, the values and the settings record
// it reads, by their own types); the plain ones below serve the modules
// that take nothing else.
//
// Planar audio: channel k of a block starts kChannelStride floats after
// channel k - 1. The toggle byte, where a call has one, is the driver's
// channel-order state: a module that walks the channels in toggle order
// (clear: upward) inverts it.

#include <cstdint>

#include "engine/block_helpers.h"
#include "engine/chain_module.h"

namespace vantrel {

struct StreamFormat;

// The workers of one chain, as a module that splits its work per channel
// sees them: post a job code to the workers of channels 1 .. n - 1, run
// channel 0 itself, then wait for the others.
class WorkerJobs {
public:
    virtual ~WorkerJobs() = default;
    virtual void post(int32_t code, int32_t channels) = 0;
    virtual void wait(int32_t channels) = 0;
    // How many workers a job over `channels` channels wakes.
    virtual int32_t workers_for(int32_t channels) const = 0;
};

// The pipeline of one chain, as a module that enters a pipeline section
// itself sees it. False when the pipeline was released instead (teardown):
// the module then gives up the rest of its work on the block.
class PipelineSections {
public:
    virtual ~PipelineSections() = default;
    virtual bool enter(int32_t section) = 0;
    // Records that the block has moved on to `section` without waiting for
    // the block before (which may still be in an earlier section); a module
    // does this only for work that touches nothing later blocks share.
    virtual void pass(int32_t section) { (void)enter(section); }
};

// The chain's environment of one block.
struct StageBlock {
    const ModuleContextPair* context = nullptr;  // the chain's work memory
    const StreamFormat* format = nullptr;        // the block's geometry and rate
    float* work_area = nullptr;                  // the chain's work buffer (36,864 floats)
    float* aux_area = nullptr;                   // the chain's block buffer (65,536 floats)
    int32_t channels = 0;                        // planar channels in use
    int32_t frames = 0;                          // frames per channel
    WorkerJobs* jobs = nullptr;                  // the chain's workers (null: none)
};

// The FFT set-ups of the block's context, or `own` (the module's) when the
// block lends none.
inline const FftSpecs* block_transforms(const StageBlock& block, const FftSpecs* own) {
    return block.context != nullptr && block.context->transforms != nullptr
               ? block.context->transforms
               : own;
}

// In place on the planar channels of `signal`, in toggle order.
struct PlanarCall {
    StageBlock block;
    float* signal = nullptr;
    uint8_t* toggle = nullptr;
};

// In place on one buffer (planar or interleaved, as the module says).
struct BufferCall {
    StageBlock block;
    float* signal = nullptr;
};

}  // namespace vantrel
