#include "engine/config/engine_objects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <future>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "tests/engine/module_context_fixture.h"
#include "platform/clock.h"

namespace vantrel {
namespace {

// --------------------------------------------------------------- StreamSlots

TEST(StreamSlots, FreshSlotsAreStoppedAtTheDefaultRate) {
    auto slots = std::make_unique<StreamSlots>();
    for (int s = 0; s < StreamSlots::kSlots; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(slots->slot_state[s], -2);
        EXPECT_EQ(slots->rates[s], 44100);
        EXPECT_EQ(slots->slot_bytes[s], 1);
        EXPECT_EQ(slots->stop_request[s], 1);  // every slot was stopped
        EXPECT_EQ(slots->slot_pairs[s], (std::array<int32_t, 2>{1, 1}));
        EXPECT_EQ(slots->second_texts[s][0], '\0');
        const bool has_command = s == 0 || s == 4;
        EXPECT_STREQ(slots->command_texts[s].data(),
                     has_command ? StreamSlots::kDefaultStreamCommand : "");
    }
    for (const auto& record : slots->records) ASSERT_NE(record, nullptr);
    EXPECT_EQ(slots->slot_words, (std::array<int32_t, 10>{-1, -1, -1, -1, 0, 1, -1, -1, 0, 1}));
    EXPECT_EQ(slots->slot_markers, (std::array<int32_t, 5>{-2, -2, -1, -1, -1}));
    EXPECT_EQ(slots->count_word, 32);
    EXPECT_EQ(slots->marker_a, -3);
    EXPECT_FLOAT_EQ(slots->marker_float, -1.0f);
    EXPECT_EQ(slots->levels, (std::array<float, 6>{0.7071f, 0.5f, 1.0f, 0.7071f, 0.5f, 1.0f}));
    EXPECT_EQ(slots->level_limits, (std::array<float, 2>{1.0f, 0.08f}));
    EXPECT_FLOAT_EQ(slots->stream_scale, 1.0f);
    EXPECT_EQ(slots->level_word, 1);
    EXPECT_EQ(slots->transmitter(), 1);
    EXPECT_EQ(slots->no_oversampling(), 0);
    // the pending byte is taken once
    EXPECT_FALSE(slots->take_pending_flag());
    slots->pending = 1;
    EXPECT_TRUE(slots->take_pending_flag());
    EXPECT_FALSE(slots->take_pending_flag());
}

TEST(StreamSlots, ResetLevelsClearsOnlyTheEndOfTheStreamBuffer) {
    auto slots = std::make_unique<StreamSlots>();
    slots->stream_buffer.fill(9);
    slots->level_flags.fill(1);
    slots->levels.fill(0.0f);
    slots->reset_levels();
    const int kept = StreamSlots::kStreamBufferBytes - StreamSlots::kLevelClearBytes;
    EXPECT_EQ(slots->stream_buffer[kept - 1], 9);
    EXPECT_EQ(slots->stream_buffer[kept], 0);
    EXPECT_EQ(slots->stream_buffer.back(), 0);
    EXPECT_EQ(slots->level_flags, (std::array<uint8_t, 5>{}));
    EXPECT_FLOAT_EQ(slots->levels[3], 0.7071f);
}

// Idle slots: a wait makes one check, and reset one per slot.
TEST(StreamSlots, WaitIdleReturnsAtOnceWhenNoSlotIsBusy) {
    auto slots = std::make_unique<StreamSlots>();
    slots->slot_state[2] = 1;
    slots->stop_request[2] = 0;
    int64_t before = slots->idle_checks();
    EXPECT_TRUE(slots->wait_idle(2));
    EXPECT_EQ(slots->idle_checks() - before, 1);
    EXPECT_EQ(slots->slot_state[2], -2);
    EXPECT_EQ(slots->stop_request[2], 1);
    before = slots->idle_checks();
    slots->reset();
    EXPECT_EQ(slots->idle_checks() - before, StreamSlots::kSlots);
}

// A busy byte that stays set: the wait gives up after its 1,000 checks
// (1 ms apart) and a last one, and says the slots did not go idle,
// whichever of a slot's three busy bytes it is. Reset still stops every
// slot, but only its first slot's wait runs the whole bound: the others
// are checked once each, so a slot that never goes idle costs about one
// second in all.
TEST(StreamSlots, WaitIdleGivesUpWhileABusyByteIsHeld) {
    struct Case {
        const char* name;
        int busy_slot;
        int pair;  // -1: the slot's own busy byte
        bool then_reset;
    };
    const Case cases[] = {{"own busy byte of another slot", 3, -1, true},
                          {"first paired busy byte", 0, 0, false},
                          {"second paired busy byte", 4, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto slots = std::make_unique<StreamSlots>();
        if (c.pair < 0)
            slots->busy[c.busy_slot] = 1;
        else
            slots->busy_pairs[c.busy_slot][c.pair] = 1;
        int64_t before = slots->idle_checks();
        EXPECT_FALSE(slots->wait_idle(1));
        EXPECT_EQ(slots->idle_checks() - before, 1001);
        if (!c.then_reset) continue;
        slots->slot_state = {3, 3, 3, 3, 3};
        before = slots->idle_checks();
        slots->reset();
        EXPECT_EQ(slots->idle_checks() - before, 1001 + StreamSlots::kSlots - 1);
        for (int s = 0; s < StreamSlots::kSlots; ++s) EXPECT_EQ(slots->slot_state[s], -2) << s;
    }
}

// The level limits are held above their floors: a first limit below 0.05
// becomes 1.0 and a second one below 0.03 becomes 0.08; each floor watches
// its own limit and leaves a limit at or above it as it is.
TEST(StreamSlots, LevelLimitsAreHeldAboveTheirFloors) {
    struct Case {
        std::array<float, 2> limits, held;
    };
    const Case cases[] = {
        {{0.01f, 0.01f}, {1.0f, 0.08f}},    // both below
        {{0.04f, 0.04f}, {1.0f, 0.04f}},    // only the first below its floor
        {{0.05f, 0.029f}, {0.05f, 0.08f}},  // the first at its floor, the second below
        {{0.2f, 0.03f}, {0.2f, 0.03f}},     // both at or above
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.limits[0] << ", " << c.limits[1]);
        auto slots = std::make_unique<StreamSlots>();
        slots->level_limits = c.limits;
        slots->hold_level_limits();
        EXPECT_EQ(slots->level_limits, c.held);
    }
}

TEST(StreamSlots, WaitIdleEndsWhenTheBusyByteClears) {
    auto slots = std::make_unique<StreamSlots>();
    slots->busy[4] = 1;
    slots->stop_request[4] = 0;
    std::promise<bool> result;
    std::thread waiter([&] { result.set_value(slots->wait_idle(4)); });
    std::future<bool> idle = result.get_future();
    // The waiter polls the byte; once it has stopped the slot, the byte
    // goes clear and the wait says so.
    while (slots->stop_request[4].load() == 0) std::this_thread::yield();
    slots->busy[4] = 0;
    EXPECT_TRUE(idle.get());
    waiter.join();
}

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
            // Each monitoring object starts a cache line of its own (by its
            // type, not by the allocator's luck).
            EXPECT_GE(alignof(TapRecorder), 64u);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(r) % 64, 0u);
        }
        for (int i = 0; i < TapSet::kAnalysers; ++i) {
            SpectrumAnalyser* a = taps->analysers[i].get();
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % 64, 0u);
            EXPECT_EQ(a->fft_size, 4096);
            EXPECT_EQ(a->hop, 3072);
            EXPECT_EQ(a->history_size, 16384);
            EXPECT_EQ(a->fft_work, ctx[i == 0 ? 4 : 6].fft_work);
        }
    }
}

// The clip recorder takes one value per flag of the stretch it is given: 2
// where the declipper judged the sample clipped (flag clear), -2 where it
// kept it (flag set, and past the flags it has), zeros when the tap is off;
// then the mark of the block's slot. A frozen recorder stores nothing and
// keeps its index; the index wraps at the ring's end, counting the wraps.
TEST_F(TapSetTest, ClipRecorderHoldsTheDeclipperFlagsOfEachStretch) {
    auto taps = std::make_unique<TapSet>(ctx.context);
    TapRecorder& r = *taps->clip_recorder;
    ASSERT_EQ(r.size, 24000);
    ASSERT_EQ(r.factor, 1);
    std::vector<uint8_t> flags(600, 1);
    for (int i = 100; i < 110; ++i) flags[static_cast<std::size_t>(i)] = 0;  // a clipped run
    struct Case {
        const char* name;
        bool on;
        int32_t flag_count;
        int32_t from, count, slot;
        std::vector<std::pair<int32_t, int16_t>> values;  // {offset in the stretch, value}
    };
    const Case cases[] = {
        {"on: the clipped run and its neighbours",
         true,
         600,
         96,
         300,
         2,
         {{0, -2}, {3, -2}, {4, 2}, {13, 2}, {14, -2}, {299, -2}}},
        {"on: past the flags the block has",
         true,
         150,
         0,
         300,
         5,
         {{105, 2}, {149, -2}, {299, -2}}},
        {"off: zeros", false, 600, 96, 300, 3, {{0, 0}, {8, 0}, {299, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t start = r.write_index;
        taps->record_clip_flags(c.on, flags.data(), c.flag_count, c.from, c.count, c.slot);
        EXPECT_EQ(r.write_index, start + c.count);
        EXPECT_EQ(r.marks[static_cast<std::size_t>(c.slot)], start + c.count);
        for (const auto& [offset, value] : c.values)
            EXPECT_EQ(r.value(start + offset), value) << offset;
    }
    // Frozen: nothing stored, the index stays.
    const int32_t at = r.write_index;
    r.frozen = 1;
    taps->record_clip_flags(true, flags.data(), 600, 100, 5, 1);
    EXPECT_EQ(r.write_index, at);
    EXPECT_EQ(r.value(at), 0);
    r.frozen = 0;
    // Around the ring's end.
    const int32_t before = r.wrap_count;
    while (r.write_index + 400 < r.size) taps->record_clip_flags(false, nullptr, 0, 0, 400, 0);
    taps->record_clip_flags(true, flags.data(), 600, 0, 400, 0);
    EXPECT_EQ(r.wrap_count, before + 1);
    EXPECT_LT(r.write_index, 400);
    EXPECT_EQ(r.value(r.write_index - 1), -2);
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
