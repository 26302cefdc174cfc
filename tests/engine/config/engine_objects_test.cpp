#include "engine/config/engine_objects.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/module_context_fixture.h"
#include "platform/clock.h"

namespace vantrel {
namespace {

// ----------------------------------------------------------------- PerfTimer

TEST(PerfTimer, HistoryIndexWrapsFrom127ToZero) {
    PerfTimer t;
    EXPECT_EQ(t.history_index, 0);
    for (int i = 0; i < 127; ++i) {
        t.start();
        t.stop();
    }
    EXPECT_EQ(t.history_index, 127);
    t.start();
    t.stop();
    EXPECT_EQ(t.history_index, 0);
    for (int i = 0; i < PerfTimer::kHistory; ++i) {
        EXPECT_GE(t.busy_history[i], 0.0f);
        EXPECT_GE(t.idle_history[i], 0.0f);
    }
}

// Returns once the performance counter has gone `ticks` past its value now.
void pass_ticks(int64_t ticks) {
    const int64_t from = perf_counter();
    while (perf_counter() - from < ticks) {}
}

TEST(PerfTimer, BusyAndIdleTimesAreMeasuredInCounterTicks) {
    PerfTimer t;
    t.start();
    pass_ticks(2000);
    t.stop();
    pass_ticks(1000);
    t.start();
    t.stop();
    // The timer read the counter before and after each wait.
    EXPECT_GE(t.busy_history[0], 2000.0f);
    EXPECT_GE(t.idle_history[1], 1000.0f);
    EXPECT_GE(t.busy_history[1], 0.0f);
}

TEST(PerfTimer, NegativeTimesAreNotStored) {
    PerfTimer t;
    t.start();
    t.idle_time = -1.0f;
    t.stop();
    EXPECT_EQ(t.history_index, 0);
    EXPECT_EQ(t.busy_history[0], 0.0f);
}

// -------------------------------------------------------------------- TapSet

class TapSetTest : public WithFftSpecs {
protected:
    OwnedModuleContext ctx;
};

TEST_F(TapSetTest, BuildsItsRecordersOnTheirContextsWithTheirRings) {
    struct Case {
        int slot, context, values, factor;
    };
    const Case cases[] = {
        {17, 4, 96000, 4}, {1, 4, 24000, 1},  {6, 4, 24000, 1},  {7, 4, 2400, 1},
        {10, 4, 2400, 1},  {11, 4, 96000, 4}, {12, 4, 24000, 1}, {16, 4, 24000, 1},
        {18, 4, 2400, 1},  {20, 4, 6000, 1},  {21, 5, 96000, 4}, {22, 5, 24000, 1},
        {23, 5, 96000, 4}, {24, 5, 24000, 1},
    };
    for (int round = 0; round < 5; ++round) {
        auto taps = std::make_unique<TapSet>(ctx.context);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.slot);
            TapRecorder* r = taps->recorder(c.slot);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->size, c.values);
            EXPECT_EQ(r->factor, c.factor);
            EXPECT_EQ(r->fft_work, ctx[c.context].fft_work);
            EXPECT_EQ(r->block_memory, nullptr);
        }
        for (int i = 0; i < TapSet::kAnalysers; ++i) {
            SpectrumAnalyser* a = taps->analysers[i].get();
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->fft_size, 4096);
            EXPECT_EQ(a->hop, 3072);
            EXPECT_EQ(a->history_size, 16384);
            EXPECT_EQ(a->fft_work, ctx[i == 0 ? 4 : 6].fft_work);
        }
    }
}

TEST(SpectrumAnalyserGeometry, SetFftOrderGivesHopAndHistory) {
    ModuleContextPair none;
    auto owned = std::make_unique<SpectrumAnalyser>(none, none);
    SpectrumAnalyser& a = *owned;
    a.set_fft_order(10);
    EXPECT_EQ(a.fft_size, 1024);
    EXPECT_EQ(a.half_size, 512);
    EXPECT_EQ(a.hop, 768);
    EXPECT_EQ(a.history_size, 4096);
}

// ---------------------------------------------------------- WindowedFftBlock

TEST_F(TapSetTest, WindowedFftBlockHasASquareRootHannWindowThatOverlapsToOne) {
    for (int round = 0; round < 10; ++round) {
        auto* b = new WindowedFftBlock(ctx[0]);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % 64, 0u);
        EXPECT_EQ(b->block_memory, ctx.block.get());
        EXPECT_EQ(b->order, 13);
        EXPECT_EQ(b->size, 8192);
        EXPECT_EQ(b->half_length, 4096);
        EXPECT_EQ(b->sample_rate, -1.0f);
        EXPECT_EQ(b->upper_edge, 0.0f);
        for (int j = 0; j < 4096; ++j) {
            const float a = b->block_window[j], c = b->block_window[j + 4096];
            ASSERT_NEAR(a * a + c * c, 1.0f, 2e-6f) << j;  // halves overlap to 1
            ASSERT_NEAR(b->block_window[j], b->block_window[8191 - j], 1e-7f) << j;  // symmetric
        }
        EXPECT_GT(b->block_window[0], 0.0f);  // half-sample offset: no zero end
        ChainModule* base = b;
        delete base;
    }
}

}  // namespace
}  // namespace vantrel
