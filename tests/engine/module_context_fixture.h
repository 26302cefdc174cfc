#pragma once
// Test helper: a ModuleContext like the engine's (block memory in context 0,
// seven FFT work buffers) and the shared FFT set-ups for the test's lifetime.

#include <gtest/gtest.h>

#include "engine/chain_module.h"
#include "tests/support/fft_tables.h"
#include "platform/memory.h"

namespace vantrel {

struct OwnedModuleContext {
    OwnedModuleContext() {
        block = make_aligned_array<float>(kBlockMemoryFloats);
        for (int i = 0; i < kModuleContextCount; ++i) {
            context.contexts[i].fft_work = allocate_fft_work_buffer();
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

class WithFftSpecs : public ::testing::Test {
protected:
    void SetUp() override { init_fft_specs(); }
    void TearDown() override { release_fft_specs(); }
};

}  // namespace vantrel
