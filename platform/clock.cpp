/*
 * Reads one steady clock in two units, milliseconds from a start point and nanoseconds from the
 * clock's own epoch, so the two counts don't share a zero.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace vantrel {

namespace {
using Clock = std::chrono::steady_clock;
// Set during static initialization, before clock_ms() subtracts it.
const Clock::time_point kStart = Clock::now();
}  // namespace

int64_t clock_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - kStart).count();
}

int64_t perf_counter() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

// Must match the nanosecond unit of perf_counter(): a difference of 5000000 ticks is 0.005 s.
int64_t perf_frequency() { return 1000000000; }

// A negative time counts as 0.
void sleep_ms(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds > 0 ? milliseconds : 0));
}

}  // namespace vantrel
