#pragma once
// Test helper: a ModuleContext like the engine's (block memory in context 0,
// seven FFT work buffers, the test's FFT set-ups in each; made after
// init_fft_specs).

#include <gtest/gtest.h>

#include "engine/chain_module.h"
#include "tests/support/fft_tables.h"
#include "platform/memory.h"

namespace vantrel {

struct OwnedModuleContext {
    OwnedModuleContext() {
        block = make_aligned_array<float>(kBlockMemoryFloats);
        for (int i = 0; i < kModuleContextCount; ++i) {
            context.contexts[i].fft_work = allocate_fft_work_buffer(test_fft_specs());
            context.contexts[i].transforms = test_fft_specs();
        }
        context.contexts[0].block_memory = block.get();
    }
    ~OwnedModuleContext() {
        for (auto& c : context.contexts) free_fft_work_buffer(c.fft_work);
    }
    OwnedModuleContext(const OwnedModuleContext&) = delete;
    OwnedModuleContext& operator=(const OwnedModuleContext&) = delete;

    const ModuleContextPair& operator[](int i) const { return context.contexts[i]; }

    AlignedArray<float> block;
    ModuleContext context;
};

// The test's FFT set-ups, made before the fixture's own members (so that
// their contexts carry them).
class WithFftSpecs : public ::testing::Test {
protected:
    WithFftSpecs() { init_fft_specs(); }
    void TearDown() override { release_fft_specs(); }
};

}  // namespace vantrel
