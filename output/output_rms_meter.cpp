#include "output/output_rms_meter.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

OutputRmsMeter::OutputRmsMeter() { OutputRmsMeter::reset(); }

OutputRmsMeter::~OutputRmsMeter() = default;

void OutputRmsMeter::reset() {
    sum_squares = 0.0;
    block_sum = 0.0;
    block_fill = 0;
    blocks = 0;
    second_count = 0;
}

void OutputRmsMeter::push_sample(float value) {
    block_sum += static_cast<double>(value) * static_cast<double>(value);
    if (++block_fill >= kBlockSamples) {
        sum_squares += block_sum;
        block_sum = 0.0;
        block_fill = 0;
        ++blocks;
    }
}

float OutputRmsMeter::read_rms(float& out) const {
    const double n = static_cast<double>(std::max<int64_t>(1, blocks));
    out = static_cast<float>(static_cast<double>(blocks) / static_cast<double>(std::max<int64_t>(1, second_count)));
    return static_cast<float>(std::sqrt(sum_squares / (n * kBlockSamples))) * kScale;
}

}  // namespace vantrel
