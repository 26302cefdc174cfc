#include "output/output_rms_meter.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

OutputRmsMeter::OutputRmsMeter() {
    rate = -1.0f;
    OutputRmsMeter::reset();
}

OutputRmsMeter::~OutputRmsMeter() = default;

void OutputRmsMeter::clear_window() {
    total.store(0, std::memory_order_release);
    filled.store(0, std::memory_order_release);
    length.store(0, std::memory_order_release);
    position = 0;
    counter = 0;
    accumulator = 0.0f;
}

void OutputRmsMeter::reset() {
    const uint32_t s = sequence_.load(std::memory_order_relaxed);
    sequence_.store(s + 1, std::memory_order_relaxed);
    clear_window();
    sequence_.store(s + 2, std::memory_order_release);
}

void OutputRmsMeter::push_sample(float x) {
    // A sample that is not a number (settings far outside their rows can
    // make one) counts as silence, so the block sums stay integers.
    const float v = std::isnan(x) ? 0.0f : std::clamp(x, -32768.0f, 32767.0f);
    counter = (counter + 1) % kBlockSamples;
    const float s = accumulator + v * v;
    if (counter != 0) {
        accumulator = s;
        return;
    }
    // A block is complete: the window in blocks of 60 seconds, rounded.
    const float blocks = (rate * 60.0f + 512.0f) / 1024.0f;
    const int32_t n =
        blocks > 0.0f ? static_cast<int32_t>(std::min(blocks, static_cast<float>(kCapacity))) : 0;
    const uint32_t seq = sequence_.load(std::memory_order_relaxed);
    sequence_.store(seq + 1, std::memory_order_relaxed);
    float sum = s;
    if (n != length.load(std::memory_order_relaxed)) {
        // A new window: the block completing now enters as 0.
        clear_window();
        length.store(n, std::memory_order_release);
        std::fill(block_sums, block_sums + n, int64_t{0});
        sum = 0.0f;
    }
    const int64_t value = static_cast<int64_t>(sum);
    accumulator = 0.0f;
    const int32_t len = length.load(std::memory_order_relaxed);
    const int32_t at = std::clamp(position, 0, kCapacity - 1);
    total.store(total.load(std::memory_order_relaxed) - block_sums[at] + value,
                std::memory_order_release);
    block_sums[at] = value;
    position = at + 1 >= len ? 0 : at + 1;
    filled.store(std::min(filled.load(std::memory_order_relaxed) + 1, n),
                 std::memory_order_release);
    sequence_.store(seq + 2, std::memory_order_release);
}

float OutputRmsMeter::read_rms(float& fill) const {
    int64_t t = 0;
    int32_t f = 0;
    int32_t len = 0;
    // Retries while a block is being entered (a few times at most; the
    // writer enters one block per 1024 samples).
    for (int attempt = 0; attempt < 64; ++attempt) {
        const uint32_t before = sequence_.load(std::memory_order_acquire);
        t = total.load(std::memory_order_acquire);
        f = filled.load(std::memory_order_acquire);
        len = length.load(std::memory_order_acquire);
        const uint32_t after = sequence_.load(std::memory_order_relaxed);
        if ((before & 1u) == 0 && before == after) break;
    }
    fill = static_cast<float>(f) / static_cast<float>(std::max(1, len));
    const long double mean =
        static_cast<long double>(t) / (static_cast<long double>(std::max(1, f)) * 1024.0L);
    const float root = static_cast<float>(std::sqrt(std::max(0.0L, mean)));
    return root * kScale;
}

}  // namespace vantrel
