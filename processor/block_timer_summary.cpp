/*
 * Condenses a timer's per-block history into mean busy, mean idle and median idle time, leaving
 * out slots without a positive busy time.
 */
#include "processor/block_timer_summary.h"

#include <algorithm>
#include <array>

#include "engine/config/engine_objects.h"

namespace vantrel {

BlockTimerSummary summarise_block_timer(const PerfTimer& t) {
    constexpr int kHistory = PerfTimer::kHistory;
    int filled = 0;
    for (int i = 0; i < kHistory; ++i)
        if (t.busy_history[static_cast<std::size_t>(i)].load(std::memory_order_relaxed) > 0.0f)
            ++filled;
    // Not wrapped yet: entry 0 is the chain's first block.
    const int first = filled < kHistory ? 1 : 0;
    std::array<float, kHistory> idle{};
    BlockTimerSummary s;
    for (int i = first; i < kHistory; ++i) {
        const float busy =
            t.busy_history[static_cast<std::size_t>(i)].load(std::memory_order_relaxed);
        if (busy <= 0.0f) continue;
        const float wait =
            t.idle_history[static_cast<std::size_t>(i)].load(std::memory_order_relaxed);
        s.busy_mean += busy;
        s.idle_mean += wait;
        // Packed by s.blocks rather than i, so skipped slots leave no gaps in the range the median
        // reads.
        idle[static_cast<std::size_t>(s.blocks)] = wait;
        ++s.blocks;
    }
    // Also reached when only entry 0 is filled; returning here avoids dividing by zero.
    if (s.blocks == 0) return s;
    s.busy_mean /= s.blocks;
    s.idle_mean /= s.blocks;
    const auto mid = idle.begin() + s.blocks / 2;
    std::nth_element(idle.begin(), mid, idle.begin() + s.blocks);
    s.idle_median = *mid;
    // nth_element leaves the smaller half before mid unsorted, so its maximum is the other middle
    // value: 4, 1, 3, 2 gives 3 and 2, hence 2.5.
    if (s.blocks % 2 == 0)
        s.idle_median = (s.idle_median + *std::max_element(idle.begin(), mid)) / 2.0;
    return s;
}

}  // namespace vantrel
