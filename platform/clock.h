#pragma once
// Monotonic time: a millisecond clock for time stamps and rings of events,
// and a high-resolution counter for timing blocks.

#include <cstdint>

namespace vantrel {

// Milliseconds since the first call in this process; never goes backwards.
int64_t clock_ms();

// High-resolution counter ticks and their rate (ticks per second).
int64_t perf_counter();
int64_t perf_frequency();

void sleep_ms(int milliseconds);

}  // namespace vantrel
