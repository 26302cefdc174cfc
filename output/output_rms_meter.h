#pragma once
// The output level over a sliding window of 60 seconds: each sample is
// squared, blocks of 1024 samples are summed, and the block sums of the last
// 60 seconds are kept in a ring with a running 64-bit total. The reading is
// sqrt(total / (filled blocks x 1024)) x 1.70362e-4, so a sine whose peak is
// 19/75 of full scale (the BS.412 reference) reads 1.0.
//
// Threads: the collect thread pushes and resets; read_rms runs on another
// thread and takes a consistent snapshot of the total, the fill and the
// length through a sequence count (the writer touches them once per block).

#include <atomic>
#include <cstdint>

#include "engine/chain_module.h"

namespace vantrel {

class OutputRmsMeter : public ChainModule {
public:
    static constexpr int32_t kBlockSamples = 1024;
    static constexpr int32_t kCapacity = 11250;  // 60 s at 192 kHz
    static constexpr float kScale = 1.70362e-4f;

    OutputRmsMeter();
    ~OutputRmsMeter() override;
    // Empties the meter (the ring contents stay; the window restarts).
    void reset() override;

    // One output sample in 16-bit units (clamped to -32768 .. 32767).
    void push_sample(float x);
    // The reading; `fill` receives the filled share of the window.
    float read_rms(float& fill) const;

    // The sample rate of what is fed is the base's `rate`: -1.0 until the
    // engine sets it.
    std::atomic<int64_t> total{0};
    int64_t block_sums[kCapacity] = {};
    std::atomic<int32_t> length{0};
    int32_t position = 0;
    int32_t counter = 0;
    float accumulator = 0.0f;
    std::atomic<int32_t> filled{0};

private:
    void clear_window();
    std::atomic<uint32_t> sequence_{0};
};

}  // namespace vantrel
