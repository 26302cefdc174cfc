#pragma once
// A chain thread's block timer summed up for the benchmark: mean busy and
// idle time per block and the median idle time, in timer ticks, over the
// blocks the timer's history holds.
//
// The first block a chain thread runs is left out while the history still
// holds it (fewer blocks than the history keeps): its idle time counts from
// the moment the framework was made, so it carries the engine's start-up
// rather than a wait between two blocks, and its busy time carries the
// first pass through every module. One such block among 64 doubled the mean
// idle figure of a 20 s run at 7 chains.
#include <algorithm>
#include <array>

#include "engine/config/engine_objects.h"

namespace vantrel {

struct BlockTimerSummary {
    int blocks = 0;          // blocks summed up (0: none)
    double busy_mean = 0.0;  // ticks per block
    double idle_mean = 0.0;
    double idle_median = 0.0;
};

inline BlockTimerSummary summarise_block_timer(const PerfTimer& t) {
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
        idle[static_cast<std::size_t>(s.blocks)] = wait;
        ++s.blocks;
    }
    if (s.blocks == 0) return s;
    s.busy_mean /= s.blocks;
    s.idle_mean /= s.blocks;
    const auto mid = idle.begin() + s.blocks / 2;
    std::nth_element(idle.begin(), mid, idle.begin() + s.blocks);
    s.idle_median = *mid;
    if (s.blocks % 2 == 0)
        s.idle_median = (s.idle_median + *std::max_element(idle.begin(), mid)) / 2.0;
    return s;
}

}  // namespace vantrel
