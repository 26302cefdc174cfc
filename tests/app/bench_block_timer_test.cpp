// The benchmark's summary of a chain thread's block timer: the chain's first
// block (whose idle time is the engine's start-up) stays out while the
// history still holds it, and the median idle is the middle of the rest.
#include <gtest/gtest.h>

#include <vector>

#include "engine/config/engine_objects.h"
#include "processor/block_timer_summary.h"

namespace vantrel {
namespace {

struct Block {
    float busy;
    float idle;
};

struct Case {
    const char* name;
    std::vector<Block> history;  // from entry 0 on; the rest stays empty
    int blocks;
    double busy_mean;
    double idle_mean;
    double idle_median;
};

TEST(BenchBlockTimer, TheFirstBlockStaysOutUntilTheHistoryWraps) {
    const Case cases[] = {
        {"start-up block left out", {{9e5f, 5e6f}, {100, 30}, {120, 10}, {80, 20}}, 3, 100, 20, 20},
        {"even count: mean of the middle two",
         {{9e5f, 5e6f}, {100, 40}, {100, 10}, {100, 30}, {100, 20}},
         4,
         100,
         25,
         25},
        {"one late wait moves the mean, not the median",
         {{9e5f, 5e6f}, {100, 10}, {100, 10}, {100, 1000}},
         3,
         100,
         340,
         10},
        {"only the first block", {{9e5f, 5e6f}}, 0, 0, 0, 0},
        {"nothing run", {}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PerfTimer t;
        for (std::size_t i = 0; i < c.history.size(); ++i) {
            t.busy_history[i] = c.history[i].busy;
            t.idle_history[i] = c.history[i].idle;
        }
        const BlockTimerSummary s = summarise_block_timer(t);
        EXPECT_EQ(s.blocks, c.blocks);
        EXPECT_DOUBLE_EQ(s.busy_mean, c.busy_mean);
        EXPECT_DOUBLE_EQ(s.idle_mean, c.idle_mean);
        EXPECT_DOUBLE_EQ(s.idle_median, c.idle_median);
    }
}

TEST(BenchBlockTimer, AWrappedHistoryCountsEveryEntry) {
    // Once the history has wrapped, entry 0 holds a later block like any
    // other: all entries count.
    PerfTimer t;
    for (int i = 0; i < PerfTimer::kHistory; ++i) {
        t.busy_history[static_cast<std::size_t>(i)] = 200.0f;
        t.idle_history[static_cast<std::size_t>(i)] = i == 0 ? 1000.0f : 50.0f;
    }
    const BlockTimerSummary s = summarise_block_timer(t);
    EXPECT_EQ(s.blocks, PerfTimer::kHistory);
    EXPECT_DOUBLE_EQ(s.idle_mean,
                     (1000.0 + 50.0 * (PerfTimer::kHistory - 1)) / PerfTimer::kHistory);
    EXPECT_DOUBLE_EQ(s.idle_median, 50.0);
}

}  // namespace
}  // namespace vantrel
