#include "framework/framework.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/engine_settings.h"
#include "framework/processing_chain.h"
#include "platform/clock.h"

namespace vantrel {
namespace {

// The per-sample entry's side of a hand-off: feed, then wait until the
// chain that takes the next block has been collected, and read its delivery
// record (the block start the collect thread published for ring 3).
int32_t hand_off(Framework& fw) {
    fw.feed_block();
    fw.events[fw.current_chain].delivered.wait();
    return fw.delivery[fw.current_chain][3];
}

void small_blocks(Framework& fw) {
    fw.live.block_length = 1024;
    fw.live.overlap = 512;
}

// The sanitizers shadow every allocated byte, which makes the large rings and
// pools slow to make there: fewer rounds under them. A leak or a stray access
// shows in any one round; the hundred rounds that look for a hang at start
// or stop run in the Release build.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr int kRounds = 10;
#else
constexpr int kRounds = 100;
#endif

// The live framework's chains with a short ring, for the hand-off tests
// (the ring length does not enter the protocol).
constexpr FrameworkShape kShortRingLive{7, 8192, 1024, true};

struct ShapeCase {
    const char* name;
    FrameworkShape shape;
};
const ShapeCase kShapes[] = {{"live", kLiveFramework}, {"two-chain", kTwoChainFramework}};

TEST(FrameworkConstruction, EventsStartAsTheHandOffProtocolNeeds) {
    for (const ShapeCase& s : kShapes) {
        Framework fw(s.shape);
        for (int j = 0; j < s.shape.chains; ++j) {
            EXPECT_TRUE(fw.events[j].input_taken.is_set()) << s.name << " chain " << j;
            EXPECT_FALSE(fw.events[j].start.is_set()) << s.name << " chain " << j;
            EXPECT_FALSE(fw.events[j].output_ready.is_set()) << s.name << " chain " << j;
            EXPECT_TRUE(fw.events[j].collected.is_set()) << s.name << " chain " << j;
            EXPECT_EQ(fw.events[j].delivered.is_set(), j > 0) << s.name << " chain " << j;
        }
    }
}

TEST(FrameworkConstruction, FieldsTakeTheirInitialValues) {
    for (const ShapeCase& s : kShapes) {
        SCOPED_TRACE(s.name);
        Framework fw(s.shape);
        EXPECT_EQ(fw.chain_capacity, s.shape.chains);
        EXPECT_EQ(fw.ring_length, s.shape.ring_frames);
        EXPECT_EQ(fw.chain_count, 1);
        EXPECT_EQ(fw.channels, 2);
        EXPECT_EQ(fw.current_chain, 0);
        EXPECT_EQ(fw.output_state, 2);
        EXPECT_EQ(fw.mpx_audio_share, 1.0f);
        EXPECT_EQ(fw.cycle_level, 1.0f);
        EXPECT_EQ(fw.param_module, nullptr);
        EXPECT_EQ(fw.collect_affinity.code, 1022);
        EXPECT_EQ(fw.collect_affinity.mask, -1);
        EXPECT_EQ(fw.feed_affinity.code, 1022);
        EXPECT_EQ(fw.stop.load(), 0);
        const BlockConfig& b = fw.live;
        EXPECT_EQ(b.latency_index, 12);
        EXPECT_EQ(b.block_length, 16384);
        EXPECT_EQ(b.overlap, 8192);
        EXPECT_EQ(b.block_base, 4096);
        EXPECT_EQ(b.overlap_base, 2048);
        EXPECT_EQ(b.block_proc, 4096);
        EXPECT_EQ(b.overlap_proc, 2048);
        EXPECT_EQ(b.input_rate, 176400.0f);
        EXPECT_EQ(b.internal_rate, 176400.0f);
        EXPECT_EQ(b.base_rate, 44100.0f);
        EXPECT_EQ(b.processing_rate, 44100.0f);
        EXPECT_EQ(b.decimation_factor, 4);
        EXPECT_EQ(b.internal_factor, 4);
        EXPECT_EQ(fw.pending.block_length, 16384);
        const int32_t stamp = fw.crash_ring[0][0];
        for (int c = 0; c < s.shape.chains; ++c)
            for (int32_t v : fw.crash_ring[c]) EXPECT_EQ(v, stamp);
        ASSERT_NE(fw.input_ring, nullptr);
        EXPECT_EQ(fw.input_ring[static_cast<std::size_t>(s.shape.ring_frames) * 8 - 1], 0.0f);
        EXPECT_EQ(fw.output_rings[3][static_cast<std::size_t>(s.shape.ring_frames) * 8 - 1], 0.0f);
        EXPECT_EQ(fw.side_b[static_cast<std::size_t>(s.shape.side_floats) - 1], 0.0f);
        EXPECT_EQ(fw.context_made[0], s.shape.first_chain_ready ? 1 : 0);
        EXPECT_EQ(fw.chain_threads[0].running(), s.shape.first_chain_ready);
        EXPECT_TRUE(fw.collect_thread.running());
        for (int c = 1; c < s.shape.chains; ++c) EXPECT_EQ(fw.context_made[c], 0);
        for (int i = 0; i < 1000 && fw.collect_thread_name.load() == nullptr; ++i) sleep_ms(1);
        EXPECT_STREQ(fw.collect_thread_name.load(), "Framework<LQLL>::Collect thread");
    }
}

TEST(FrameworkConstruction, ChainContextHoldsFiveEmptyFormatsOnOnePool) {
    Framework fw(kLiveFramework);
    const int32_t capacities[kStreamFormatsPerChain] = {4096, 6144, 24576, 16384, 24576};
    ScratchPool* pool = fw.stream_formats[0][0]->pool;
    ASSERT_NE(pool, nullptr);
    for (int r = 0; r < kStreamFormatsPerChain; ++r) {
        const StreamFormat& f = *fw.stream_formats[0][r];
        EXPECT_EQ(f.size, -1) << r;
        EXPECT_EQ(f.overlap, -1) << r;
        EXPECT_EQ(f.second_overlap, -1) << r;
        EXPECT_EQ(f.order, -1) << r;
        EXPECT_EQ(f.rate, -1.0f) << r;
        EXPECT_EQ(f.large_overlap, 0) << r;
        EXPECT_EQ(f.pool, pool) << r;
        ASSERT_NE(f.windows, nullptr) << r;
        EXPECT_EQ(f.windows->capacity, capacities[r]) << r;
    }
    const ChainConverter* converters[] = {
        fw.input_converter[0].get(), fw.output_converter[0][0].get(),
        fw.output_converter[0][1].get(), fw.output_converter[0][2].get(),
        fw.output_converter[0][3].get()};
    for (const ChainConverter* c : converters) {
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->channel_count, 2);
        EXPECT_EQ(c->context, &fw.contexts[0]);
        EXPECT_EQ(c->block_memory, fw.contexts[0].block_memory);
        EXPECT_NE(c->upsampler, nullptr);
        EXPECT_EQ(c->dft, nullptr);
    }
    ASSERT_NE(fw.contexts[0].block_memory, nullptr);
    EXPECT_EQ(fw.contexts[0].block_memory[kBlockMemoryFloats - 1], 0.0f);
    for (const auto& b : fw.out_block[0]) EXPECT_NE(b, nullptr);
    for (const auto& b : fw.chain_output[0]) EXPECT_NE(b, nullptr);
}

TEST(FrameworkHandOff, OneChainCollectsEveryBlockBeforeTheNextHandOff) {
    Framework fw(kShortRingLive);
    small_blocks(fw);
    for (int k = 0; k < 6; ++k) {
        fw.block_start = 512 * k;
        EXPECT_EQ(hand_off(fw), 512 * k) << "block " << k;
        EXPECT_EQ(fw.current_chain, 0);
    }
    EXPECT_EQ(fw.timers[0].history_index, 6);
    EXPECT_EQ(fw.next_slot, 6);
    EXPECT_EQ(fw.context_made[1], 0);
}

TEST(FrameworkHandOff, SeveralChainsDeliverInBlockOrderNMinusOneBehind) {
    Framework fw(kShortRingLive);
    small_blocks(fw);
    fw.chain_count = 3;
    std::vector<int32_t> seen;
    for (int k = 0; k < 12; ++k) {
        fw.block_start = 512 * k;
        seen.push_back(hand_off(fw));
    }
    // The first two waits pass at once; then each block arrives in order.
    ASSERT_EQ(seen.size(), 12u);
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[1], 0);
    for (int k = 2; k < 12; ++k) EXPECT_EQ(seen[k], 512 * (k - 2)) << "hand-off " << k;
    // Chain 0's fourth block has been collected (chains 1 and 2 may still
    // be busy with theirs).
    EXPECT_EQ(fw.timers[0].history_index, 4);
    EXPECT_EQ(fw.context_made[3], 0);
    // Pipeline slots count 0..7 and wrap: block 9 (slot 1) went to chain 0.
    EXPECT_EQ(fw.chain_fed_slot[0], 1);
    EXPECT_EQ(fw.next_slot, 12 % 8);
}

TEST(FrameworkHandOff, ChainCountChangesTakeEffectAtChainZero) {
    struct Case {
        const char* name;
        int32_t initial;
        int change_after;  // hand-offs before the change
        int32_t changed;
        std::vector<int32_t> chains;  // chain that received each block
    };
    const Case cases[] = {
        {"raise", 1, 2, 2, {0, 0, 0, 1, 0, 1}},
        {"lower", 3, 2, 1, {0, 1, 2, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Framework fw(kShortRingLive);
        small_blocks(fw);
        fw.chain_count = c.initial;
        for (std::size_t k = 0; k < c.chains.size(); ++k) {
            if (static_cast<int>(k) == c.change_after) fw.chain_count = c.changed;
            EXPECT_EQ(fw.current_chain, c.chains[k]) << c.name << " block " << k;
            fw.block_start = 512 * static_cast<int32_t>(k);
            hand_off(fw);
        }
    }
}

TEST(FrameworkHandOff, BlockCopyWrapsAtTheRingEnd) {
    Framework fw(kTwoChainFramework);
    small_blocks(fw);
    fw.chain_count = 2;
    const int32_t L = fw.ring_length;
    for (int32_t f = 0; f < L; ++f)
        for (int k = 0; k < 8; ++k)
            fw.ring_frame(fw.input_ring.get(), f)[k] = static_cast<float>(f * 8 + k);
    fw.block_start = L - 248;
    fw.feed_block();
    ASSERT_EQ(fw.context_made[0], 1);
    EXPECT_EQ(fw.context_made[1], 1);  // made one hand-off ahead of its first block
    float* in = fw.chain_input[0].get();
    for (int k = 0; k < 2; ++k)
        for (int32_t j = 0; j < 1024; ++j) {
            const int32_t frame = (L - 248 + j) % L;
            ASSERT_EQ(Framework::channel(in, k)[j], static_cast<float>(frame * 8 + k))
                << "channel " << k << " j " << j;
        }
    EXPECT_EQ(Framework::channel(in, 2)[0], 0.0f);  // channels beyond the count stay
    EXPECT_EQ(fw.chain_block_start[0], L - 248);
    EXPECT_EQ(fw.block_start, L - 248 + 512);
    fw.events[fw.current_chain].delivered.wait();
}

TEST(FrameworkHandOff, AFramesCountBeyondTheChainBufferIsHeldAtItsSize) {
    Framework fw(kTwoChainFramework);
    fw.live.block_length = 30000;  // more than a chain buffer's channel
    fw.live.overlap = 0;
    fw.channels = 12;
    fw.feed_block();
    fw.events[fw.current_chain].delivered.wait();
    SUCCEED();  // the sanitizers report any write past the buffers
}

TEST(FrameworkHandOff, StopMakesAPendingHandOffReturnUntouched) {
    Framework fw(kTwoChainFramework);
    small_blocks(fw);
    for (int32_t f = 0; f < fw.ring_length; ++f) fw.ring_frame(fw.input_ring.get(), f)[0] = 1.0f;
    fw.stop.store(1);
    fw.feed_block();
    EXPECT_EQ(fw.current_chain, 0);
    EXPECT_EQ(fw.next_slot, 0);
    EXPECT_EQ(fw.fill_count, 0);
    ASSERT_NE(fw.chain_input[0], nullptr);
    EXPECT_EQ(fw.chain_input[0][0], 0.0f);
}

TEST(FrameworkLifetime, ConstructAndDestroyManyTimes) {
    ChainSettings settings;
    const AffinityTable table = default_affinity_table();
    for (int i = 0; i < kRounds; ++i) {
        ProcessingChain chain(&table, &settings);
        auto second = std::make_unique<Framework>(kTwoChainFramework);
        auto first = std::make_unique<Framework>(kLiveFramework);
        first->chain = &chain;
        second.reset();
        first.reset();  // the frameworks' threads end before the chain goes
    }
}

TEST(FrameworkLifetime, DestroyWithBlocksInFlight) {
    for (int round = 0; round < 3; ++round) {
        Framework fw(kShortRingLive);
        small_blocks(fw);
        fw.chain_count = 3;
        for (int k = 0; k < 3; ++k) {
            fw.block_start = 512 * k;
            fw.feed_block();  // no waits on delivered: blocks stay in flight
        }
    }
}

}  // namespace
}  // namespace vantrel
