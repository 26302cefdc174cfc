#pragma once
// Measures the output level as an RMS over whole blocks of 1024 samples, so
// the progress line and the statistics can show how loud the output runs.
// Samples are in 16-bit units; read_rms scales the RMS by 1.70362e-4.
//
// STAND-IN for the output stage's meter: only the running sum, the block
// count and the reading the statistics use.

#include <cstdint>

#include "engine/chain_module.h"

namespace vantrel {

class OutputRmsMeter : public ChainModule {
public:
    static constexpr int32_t kBlockSamples = 1024;
    static constexpr float kScale = 1.70362e-4f;

    OutputRmsMeter();
    ~OutputRmsMeter() override;
    void reset() override;

    // Adds one sample to the running sum of squares.
    void push_sample(float value);
    // sqrt(sum of squares of the complete blocks / (max(1, blocks) x 1024))
    // x 1.70362e-4; `out` receives blocks / max(1, second_count).
    float read_rms(float& out) const;

    // `rate` (the inherited field) is written by the configuration update.
    double sum_squares = 0.0;     // complete blocks
    double block_sum = 0.0;       // the block being filled
    int32_t block_fill = 0;
    int64_t blocks = 0;
    int64_t second_count = 0;
};

}  // namespace vantrel
