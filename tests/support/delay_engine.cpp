/*
 * Delays the stream by swapping each sample with the oldest in a ring.
 */
#include "tests/support/delay_engine.h"

namespace vantrel {

// Negative becomes 0; 7 is rounded down to 6.
StandInEngine::StandInEngine(int32_t delay)
    : delay_(delay < 0 ? 0 : delay & ~1), ring_(static_cast<std::size_t>(delay_), 0.0f) {}

void StandInEngine::process_sample(float& sample, float, uint8_t, int32_t) {
    if (ring_.empty()) return;
    const float delayed = ring_[index_];
    ring_[index_] = sample;
    sample = delayed;
    if (++index_ == ring_.size()) index_ = 0;
}

}  // namespace vantrel
