/*
 * Exercises the engine's long-lived objects one at a time: stream slots that are stopped and
 * waited for, a timer that splits busy from idle time, a tap set that builds recorders and
 * analysers on given contexts, and an FFT block with its window. Construction is often repeated,
 * since a fresh object may land in memory an earlier one used. The slot tests raise busy bytes
 * themselves to play a running stream, and these are lowered before the slots go away.
 */
#include "engine/engine_objects.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "module_context_fixture.h"
#include "platform/clock.h"

namespace vantrel {
namespace {

// --------------------------------------------------------------- StreamSlots

TEST(StreamSlots, FreshSlotsAreStoppedAtTheDefaultRate) {
    for (int round = 0; round < 10; ++round) {
        auto slots = std::make_unique<StreamSlots>();
        for (int s = 0; s < StreamSlots::kSlots; ++s) {
            EXPECT_EQ(slots->slot_state[s], -2);
            EXPECT_EQ(slots->rates[s], 44100);
            EXPECT_EQ(slots->slot_bytes[s], 1);
            EXPECT_EQ(slots->second_texts[s][0], '\0');
            const bool has_command = s == 0 || s == 4;
            EXPECT_EQ(std::strcmp(slots->command_texts[s].data(),
                                  has_command ? StreamSlots::kDefaultStreamCommand : ""),
                      0)
                << s;
        }
        EXPECT_EQ(slots->slot_words, (std::array<int32_t, 10>{-1, -1, -1, -1, 0, 1, -1, -1, 0, 1}));
        EXPECT_EQ(slots->count_word, 32);
        EXPECT_EQ(slots->level_limits[0], 1.0f);
        EXPECT_EQ(slots->level_limits[1], 0.08f);
        EXPECT_EQ(slots->levels[0], 0.7071f);
        EXPECT_EQ(slots->level_word, 1);
        EXPECT_FALSE(slots->take_pending_flag());
        slots->pending = 1;
        EXPECT_TRUE(slots->take_pending_flag());
        EXPECT_FALSE(slots->take_pending_flag());
    }
}

TEST(StreamSlots, WaitIdleReturnsAtOnceWhenNoSlotIsBusy) {
    StreamSlots slots;
    // The state of 1 is there to be overwritten: waiting also asks the slot to stop and marks it
    // -2.
    slots.slot_state[2] = 1;
    EXPECT_TRUE(slots.wait_idle(2));
    EXPECT_EQ(slots.slot_state[2], -2);
    EXPECT_EQ(slots.stop_request[2], 1);
}

TEST(StreamSlots, WaitIdleGivesUpWhileASlotStaysBusy) {
    struct Case {
        const char* name;
        int busy_slot;
        int pair;  // -1: the slot's own byte
    };
    const Case cases[] = {{"own busy byte of another slot", 3, -1}, {"paired busy byte", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StreamSlots slots;
        if (c.pair < 0)
            slots.busy[c.busy_slot] = 1;
        else
            slots.busy_pairs[c.busy_slot][c.pair] = 1;
        // Slot 1 itself is idle; a busy byte of either kind on another slot is enough to hold it
        // up, and the wait ends with false instead of blocking for ever.
        EXPECT_FALSE(slots.wait_idle(1));
        slots.busy[c.busy_slot] = 0;
        slots.busy_pairs[c.busy_slot][0] = slots.busy_pairs[c.busy_slot][1] = 0;
    }
}

TEST(StreamSlots, WaitIdleEndsWhenTheSlotGoesIdle) {
    StreamSlots slots;
    slots.busy[4] = 1;
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        slots.busy[4] = 0;
    });
    // The wait has to outlast the 100 ms sleep. The join then comes before the slots are
    // destroyed, because the thread holds a reference to them.
    EXPECT_TRUE(slots.wait_idle(4));
    releaser.join();
}

TEST(StreamSlots, ResetWithAStuckSlotStillStopsEverySlot) {
    StreamSlots slots;
    slots.busy[0] = 1;
    slots.slot_state = {3, 3, 3, 3, 3};
    // Nothing clears slot 0 during the reset, so it stays busy throughout; the states and stop
    // requests must be set all the same.
    slots.reset();
    for (int s = 0; s < StreamSlots::kSlots; ++s) {
        EXPECT_EQ(slots.slot_state[s], -2);
        EXPECT_EQ(slots.stop_request[s], 1);
    }
    slots.busy[0] = 0;
}

// ----------------------------------------------------------------- PerfTimer

TEST(PerfTimer, HistoryIndexWrapsFrom127ToZero) {
    PerfTimer t;
    EXPECT_EQ(t.history_index, 0);
    // Each start and stop pair fills one entry: 127 pairs fill entries 0 to 126, and the next pair
    // fills 127 and wraps the index to 0.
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

TEST(PerfTimer, BusyAndIdleTimesAreMeasuredInCounterTicks) {
    PerfTimer t;
    t.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    t.stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    t.start();
    t.stop();
    const double tick = 1.0 / static_cast<double>(perf_frequency());
    // A sleep never ends early, so the counter saw at least the time slept.
    EXPECT_GE(t.busy_history[0] * tick, 0.019);
    // The gap between the first stop and the second start is booked with the second pair, hence
    // entry 1. The bounds sit 1 ms under the sleeps of 20 and 10 ms.
    EXPECT_GE(t.idle_history[1] * tick, 0.009);
    EXPECT_GE(t.busy_history[1], 0.0f);
}

TEST(PerfTimer, NegativeTimesAreNotStored) {
    PerfTimer t;
    t.start();
    t.idle_time = -1.0f;
    // One negative time discards the whole pair: the busy time is dropped as well and the index
    // stays.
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
    // Factor 4 goes with 96000 values, which is 4 times 24000. Slots 21 to 24 sit on context 5,
    // the others on context 4.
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
    // Three quarters of the FFT size, so neighbouring frames share 256 samples; the history holds
    // four FFT sizes.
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
            // The root of a Hann window is a half sine, so values half a block apart are sine and
            // cosine of one angle and their squares add to 1.
            const float a = b->block_window[j], c = b->block_window[j + 4096];
            ASSERT_NEAR(a * a + c * c, 1.0f, 2e-6f) << j;  // halves overlap to 1
            ASSERT_NEAR(b->block_window[j], b->block_window[8191 - j], 1e-7f) << j;  // symmetric
        }
        EXPECT_GT(b->block_window[0], 0.0f);  // half-sample offset: no zero end
        // Deleting through the base needs a virtual destructor, which also picks the deallocation
        // that belongs to the derived class.
        ChainModule* base = b;
        delete base;
    }
}

}  // namespace
}  // namespace vantrel
