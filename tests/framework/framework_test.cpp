#include "framework/framework.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "settings/engine_settings.h"
#include "tests/support/fft_tables.h"
#include "engine/window_set.h"
#include "framework/block_chain.h"
#include "tests/support/framework_probe.h"
#include "tests/engine/module_context_fixture.h"
#include "mpx/composite_encoder.h"
#include "engine/error_slot.h"
#include "platform/clock.h"
#include "platform/signals.h"

namespace vantrel {
namespace {

// The per-sample entry's side of a hand-off: feed, then wait until the
// chain that takes the next block has been collected, and read its delivery
// record (the block start the collect thread published for the programme).
int32_t hand_off(FrameworkProbe& fw) {
    fw.feed_block();
    fw.events[fw.current_chain].delivered.wait();
    return fw.delivery[fw.current_chain][OutputPort::Programme];
}

// Hands off two blocks of 2,048 frames, then ends the collect thread once
// it has collected them, so that what it wrote can be read.
void hand_off_two_blocks_and_stop(FrameworkProbe& fw) {
    for (int k = 0; k < 2; ++k) {
        fw.block_start = 2048 * k;
        hand_off(fw);
    }
    fw.stop.store(1);
    fw.events[0].output_ready.set();
    fw.collect_thread.join();
}

void small_blocks(FrameworkProbe& fw) {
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
        Framework framework(s.shape, test_fft_specs());
        FrameworkProbe fw(framework);
        for (int j = 0; j < s.shape.chains; ++j) {
            EXPECT_TRUE(fw.events[j].input_taken.is_set()) << s.name << " chain " << j;
            EXPECT_FALSE(fw.events[j].start.is_set()) << s.name << " chain " << j;
            EXPECT_FALSE(fw.events[j].output_ready.is_set()) << s.name << " chain " << j;
            EXPECT_TRUE(fw.events[j].collected.is_set()) << s.name << " chain " << j;
            EXPECT_EQ(fw.events[j].delivered.is_set(), j > 0) << s.name << " chain " << j;
        }
    }
}

// Each shape gets rings of its size (their last values there and zero), the
// crash rings stamped, the collect thread running under its name and the
// first chain's context and thread only where the shape has them ready.
TEST(FrameworkConstruction, ShapeSizesTheRingsAndStartsItsThreads) {
    for (const ShapeCase& s : kShapes) {
        SCOPED_TRACE(s.name);
        Framework framework(s.shape, test_fft_specs());
        FrameworkProbe fw(framework);
        EXPECT_EQ(fw.chain_capacity, s.shape.chains);
        EXPECT_EQ(fw.ring_length, s.shape.ring_frames);
        const int32_t stamp = fw.crash_ring[0][0];
        for (int c = 0; c < s.shape.chains; ++c)
            for (int32_t v : fw.crash_ring[c]) EXPECT_EQ(v, stamp);
        ASSERT_NE(fw.input_ring, nullptr);
        EXPECT_EQ(fw.input_ring[static_cast<std::size_t>(s.shape.ring_frames) * 8 - 1], 0.0f);
        EXPECT_EQ(fw.output_rings[OutputPort::Programme]
                                 [static_cast<std::size_t>(s.shape.ring_frames) * 8 - 1],
                  0.0f);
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
    Framework framework(kLiveFramework, test_fft_specs());
    FrameworkProbe fw(framework);
    const int32_t capacities[kStreamFormatsPerChain] = {4096, 6144, 24576, 16384, 24576};
    ASSERT_NE(fw.streams[0], nullptr);
    const ChainStreams& streams = *fw.streams[0];
    const StreamFormat* formats[kStreamFormatsPerChain] = {&streams.processing, &streams.base,
                                                           &streams.input, &streams.internal,
                                                           &streams.internal_base};
    ScratchPool* pool = streams.processing.pool;
    ASSERT_NE(pool, nullptr);
    for (int r = 0; r < kStreamFormatsPerChain; ++r) {
        const StreamFormat& f = *formats[r];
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
    // The input converter and one output converter per port, the
    // spectrum-shaped copy's among them, each attached to the chain's context.
    std::vector<const ChainConverter*> converters = {fw.input_converter[0].get()};
    for (OutputPort p : kOutputPorts) converters.push_back(fw.output_converter[0][p].get());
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
    Framework framework(kShortRingLive, test_fft_specs());
    FrameworkProbe fw(framework);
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
    Framework framework(kShortRingLive, test_fft_specs());
    FrameworkProbe fw(framework);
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
        Framework framework(kShortRingLive, test_fft_specs());
        FrameworkProbe fw(framework);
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
    Framework framework(kTwoChainFramework, test_fft_specs());
    FrameworkProbe fw(framework);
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

// A block longer than a chain buffer's channel, of more channels than it
// has: each channel's part holds that channel's first kChainBufferFloats
// frames, none spills into the next channel's part (the sanitizers also
// report any write past the buffer).
TEST(FrameworkHandOff, AFramesCountBeyondTheChainBufferIsHeldAtItsSize) {
    Framework framework(kTwoChainFramework, test_fft_specs());
    FrameworkProbe fw(framework);
    const auto value = [&](int32_t frame, int channel) {
        return static_cast<float>(channel * 4096 + frame % fw.ring_length);
    };
    for (int32_t f = 0; f < fw.ring_length; ++f)
        for (int k = 0; k < kRingFrameFloats; ++k)
            fw.ring_frame(fw.input_ring.get(), f)[k] = value(f, k);
    fw.live.block_length = 30000;  // more than a chain buffer's channel
    fw.live.overlap = 0;
    fw.channels = 12;
    const int chain = fw.current_chain;
    fw.feed_block();
    fw.events[chain].delivered.wait();
    const float* input = fw.chain_input[chain].get();
    for (int k = 0; k < kFrameworkChannels; ++k) {
        SCOPED_TRACE(k);
        const float* part = input + static_cast<std::size_t>(k) * kChainBufferFloats;
        EXPECT_EQ(part[0], value(0, k));
        EXPECT_EQ(part[1], value(1, k));
        EXPECT_EQ(part[kChainBufferFloats - 1], value(kChainBufferFloats - 1, k));
    }
}

// A set restart flag starts the hop's frame count afresh at the next frame
// (and is cleared): the hop then needs its full count of frames again.
TEST(FrameworkHandOff, RestartFillStartsTheHopCountAgain) {
    Framework framework(kTwoChainFramework, test_fft_specs());
    FrameworkProbe fw(framework);
    small_blocks(fw);  // hops of 512 frames
    EXPECT_EQ(fw.restart_fill, 0);
    std::array<float, kFrameworkChannels> frame{};
    std::array<float, 2> pair{};
    fw.fill_count = 500;
    fw.restart_fill = 1;
    FrameStep step = framework.exchange_frame(frame.data(), pair.data());
    EXPECT_EQ(fw.restart_fill, 0);
    EXPECT_EQ(fw.fill_count, 1);
    EXPECT_FALSE(step.handed_on);
    for (int32_t t = 0; t < 100; ++t) {
        step = framework.exchange_frame(frame.data(), pair.data());
        ASSERT_FALSE(step.handed_on) << t;
    }
    EXPECT_EQ(fw.fill_count, 101);  // without the flag the count runs on
}

TEST(FrameworkHandOff, StopMakesAPendingHandOffReturnUntouched) {
    Framework framework(kTwoChainFramework, test_fft_specs());
    FrameworkProbe fw(framework);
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

// A chain that writes down what the framework asks of it, per chain thread,
// and marks every block it runs (its first sample becomes the block's number
// plus one), with claim failures on the blocks it is told.
// One call of the chain's configuration step as the chain saw it.
struct SetupSeen {
    std::thread::id thread;
    int32_t blocks_in_chain = 0;  // blocks prepared and not yet released
    uint32_t serial = 0;
    int32_t processing_overlap = -1;  // of chain 0's processing format
};

// A multiplex encoder that records the quadrature-insert byte of every
// composite it is asked for.
class InsertRecordingEncoder final : public CompositeEncoder {
public:
    void encode_composite(int32_t, float*, float*, int32_t, int32_t, uint8_t insert) override {
        std::lock_guard<std::mutex> lock(mutex_);
        inserts_.push_back(insert);
    }
    uint8_t quadrature_switch() const override { return 0; }
    std::vector<uint8_t> inserts() {
        std::lock_guard<std::mutex> lock(mutex_);
        return inserts_;
    }

private:
    std::mutex mutex_;
    std::vector<uint8_t> inserts_;
};

class RecordingChain final : public BlockChain {
public:
    void configure(const ChainSetup& setup) override {
        std::lock_guard<std::mutex> lock(mutex_);
        SetupSeen seen;
        seen.thread = std::this_thread::get_id();
        seen.blocks_in_chain = in_chain_;
        seen.serial = setup.switches != nullptr ? setup.switches->configuration_serial : 0;
        seen.processing_overlap = setup.formats[0] != nullptr ? setup.formats[0]->overlap : -1;
        setups_.push_back(seen);
    }
    void prepare_block(int c, const ChainBlockStart& start) override {
        note(c, "prepare " + std::to_string(start.sequence));
        std::lock_guard<std::mutex> lock(mutex_);
        sequence_[static_cast<std::size_t>(c)] = start.sequence;
        ++in_chain_;
    }
    void run_prechain(int c, float*) override { note(c, "prechain"); }
    void run_main_chain(int c, MainChainBlock& block) override {
        note(c, "main");
        std::lock_guard<std::mutex> lock(mutex_);
        block.block[0] = static_cast<float>(sequence_[static_cast<std::size_t>(c)] + 1);
    }
    bool take_claim_failure(int c) override {
        note(c, "claims");
        std::lock_guard<std::mutex> lock(mutex_);
        return sequence_[static_cast<std::size_t>(c)] == failing_block;
    }
    void release_block(int c) override {
        note(c, "release");
        std::lock_guard<std::mutex> lock(mutex_);
        --in_chain_;
    }
    void release_faulted_block(int c, int32_t) override { note(c, "faulted"); }
    void release_pipeline() override {}
    void run_multiplex_step(int c, const MultiplexStep&) override { note(c, "multiplex"); }
    // With encoders, chain c's own is encoders[c], and chain 1's clip
    // leaves a quadrature insert on every block, chain 0's on none.
    CompositeEncoder* multiplex_encoder(int c) override {
        return with_encoders && c < 2 ? &encoders[static_cast<std::size_t>(c)] : nullptr;
    }
    uint8_t quadrature_insert(int c) const override { return with_encoders && c == 1 ? 1 : 0; }
    WorkTimer* work_timer() const override { return nullptr; }
    bool measures_output_power() const override { return false; }
    void measure_output_power(const OutputPowerBlock&) override {}
    int32_t pipeline_slots() const override { return kFrameworkPipelineSlots; }

    bool with_encoders = false;
    std::array<InsertRecordingEncoder, 2> encoders;

    std::vector<SetupSeen> setups() {
        std::lock_guard<std::mutex> lock(mutex_);
        return setups_;
    }
    std::vector<std::string> calls(int c) {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_[static_cast<std::size_t>(c)];
    }
    int64_t failing_block = -1;

private:
    void note(int c, std::string what) {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_[static_cast<std::size_t>(c)].push_back(std::move(what));
    }
    std::mutex mutex_;
    std::array<std::vector<std::string>, kMaxFrameworkChains> calls_;
    std::array<int64_t, kMaxFrameworkChains> sequence_{};
    int32_t in_chain_ = 0;
    std::vector<SetupSeen> setups_;
};

TEST(FrameworkChain, EachBlockIsPreparedRunAndReleasedInOrderOnItsChain) {
    RecordingChain chain;
    {
        Framework framework(kShortRingLive, test_fft_specs());
        FrameworkProbe fw(framework);
        small_blocks(fw);
        fw.chain = &chain;
        fw.chain_count = 2;
        for (int k = 0; k < 6; ++k) {
            fw.block_start = 512 * k;
            hand_off(fw);
        }
    }  // the threads have ended (the last block may have stopped half-way)
    for (int c = 0; c < 2; ++c) {
        const std::vector<std::string> calls = chain.calls(c);
        // Each chain's first two blocks were collected before the last hand-off.
        ASSERT_GE(calls.size(), 12u) << "chain " << c;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            // Chains take the blocks in turn: chain c gets blocks c, c + 2, ...
            const std::size_t block = 2 * (i / 6) + static_cast<std::size_t>(c);
            const std::string expected[] = {"prepare " + std::to_string(block),
                                            "prechain",
                                            "multiplex",
                                            "main",
                                            "claims",
                                            "release"};
            EXPECT_EQ(calls[i], expected[i % 6]) << "chain " << c << " block " << block;
        }
    }
}

TEST(FrameworkChain, TheChainIsSetUpOnTheFeedingThreadOnlyWhenItsConfigurationChanges) {
    RecordingChain chain;
    ChainConfig switches;
    switches.configuration_serial = 1;
    Framework framework(kShortRingLive, test_fft_specs());
    FrameworkProbe fw(framework);
    small_blocks(fw);
    fw.chain = &chain;
    fw.switches = &switches;
    fw.chain_count = 3;
    int32_t block = 0;
    const auto hand_off_blocks = [&](int count) {
        for (int k = 0; k < count; ++k, ++block) {
            fw.block_start = 512 * block;
            hand_off(fw);
        }
    };
    // Steady blocks set nothing up after the first; a new switch record
    // number and a new geometry each set the chain up once, before the
    // first block that carries them, with every block before out of the
    // chain (three chains: two blocks are in flight at each hand-off).
    hand_off_blocks(7);
    EXPECT_EQ(chain.setups().size(), 1u);
    switches.configuration_serial = 2;
    hand_off_blocks(7);
    fw.live.overlap_proc = 1024;
    hand_off_blocks(7);
    const std::vector<SetupSeen> setups = chain.setups();
    ASSERT_EQ(setups.size(), 3u);
    const uint32_t serials[] = {1, 2, 2};
    const int32_t overlaps[] = {2048, 2048, 1024};
    for (std::size_t i = 0; i < setups.size(); ++i) {
        EXPECT_EQ(setups[i].thread, std::this_thread::get_id()) << "set-up " << i;
        EXPECT_EQ(setups[i].blocks_in_chain, 0) << "set-up " << i;
        EXPECT_EQ(setups[i].serial, serials[i]) << "set-up " << i;
        EXPECT_EQ(setups[i].processing_overlap, overlaps[i]) << "set-up " << i;
    }
}

// A chain whose set-up and transform preparation each wait for the other to
// have begun: they finish only when they run at the same time. Each wait has
// a bound far beyond any hand-off, so that a framework which runs them one
// after the other fails the test instead of hanging it.
class OverlappingSetUpChain final : public BlockChain {
public:
    void configure(const ChainSetup&) override {
        configure_thread = std::this_thread::get_id();
        configure_began.set();
        configure_saw_transforms = transforms_began.wait_for(kBoundMs);
    }
    void prepare_transforms(const ChainSetup& setup) override {
        transforms_thread = std::this_thread::get_id();
        transforms_saw_overlap = setup.formats[0] != nullptr ? setup.formats[0]->overlap : -1;
        transforms_began.set();
        transforms_saw_configure = configure_began.wait_for(kBoundMs);
        transforms_done.store(true);
    }
    void prepare_block(int, const ChainBlockStart&) override {
        if (!first_block_seen.exchange(true)) block_saw_transforms_done = transforms_done.load();
    }
    void run_prechain(int, float*) override {}
    void run_main_chain(int, MainChainBlock&) override {}
    bool take_claim_failure(int) override { return false; }
    void release_block(int) override {}
    void release_faulted_block(int, int32_t) override {}
    void release_pipeline() override {}
    void run_multiplex_step(int, const MultiplexStep&) override {}
    CompositeEncoder* multiplex_encoder(int) override { return nullptr; }
    uint8_t quadrature_insert(int) const override { return 0; }
    WorkTimer* work_timer() const override { return nullptr; }
    bool measures_output_power() const override { return false; }
    void measure_output_power(const OutputPowerBlock&) override {}
    int32_t pipeline_slots() const override { return kFrameworkPipelineSlots; }

    static constexpr int kBoundMs = 20000;
    AutoResetEvent configure_began;
    AutoResetEvent transforms_began;
    std::thread::id configure_thread;
    std::thread::id transforms_thread;
    bool configure_saw_transforms = false;
    bool transforms_saw_configure = false;
    int32_t transforms_saw_overlap = -1;
    std::atomic<bool> transforms_done{false};
    std::atomic<bool> first_block_seen{false};
    bool block_saw_transforms_done = false;
};

TEST(FrameworkChain, TransformsArePreparedBesideTheSetUpAndBeforeTheBlockGoesOn) {
    OverlappingSetUpChain chain;
    ChainConfig switches;
    switches.configuration_serial = 1;
    Framework framework(kShortRingLive, test_fft_specs());
    FrameworkProbe fw(framework);
    small_blocks(fw);
    fw.chain = &chain;
    fw.switches = &switches;
    fw.block_start = 0;
    hand_off(fw);
    // configure on the feeding thread, the preparation on another thread,
    // each seeing the other under way, with the block's geometry.
    EXPECT_EQ(chain.configure_thread, std::this_thread::get_id());
    EXPECT_NE(chain.transforms_thread, std::thread::id{});
    EXPECT_NE(chain.transforms_thread, std::this_thread::get_id());
    EXPECT_TRUE(chain.configure_saw_transforms);
    EXPECT_TRUE(chain.transforms_saw_configure);
    EXPECT_EQ(chain.transforms_saw_overlap, 2048);
    // The preparation had ended when the chain thread took the block.
    EXPECT_TRUE(chain.first_block_seen.load());
    EXPECT_TRUE(chain.block_saw_transforms_done);
}

TEST(FrameworkChain, ABlockWithAFailedScratchClaimComesOutSilent) {
    RecordingChain chain;
    chain.failing_block = 2;
    Framework framework(kShortRingLive, test_fft_specs());
    FrameworkProbe fw(framework);
    small_blocks(fw);
    fw.chain = &chain;
    for (int k = 0; k < 4; ++k) {
        fw.block_start = 512 * k;
        hand_off(fw);
        // One chain: the block is collected before the next hand-off, and
        // its processed block still holds what the chain left in it.
        const float first = fw.out_block[0][0][0];
        EXPECT_EQ(first, k == 2 ? 0.0f : static_cast<float>(k + 1)) << "block " << k;
    }
}

// The FM output conversion of each block hands the chain's encoder the
// quadrature-insert byte that the block's composite clip left.
TEST(FrameworkChain, TheTransmitterConversionTakesTheChainsQuadratureInsert) {
    init_fft_specs();
    RecordingChain chain;
    chain.with_encoders = true;
    ChainSettings settings;
    settings.fm_encoder.FmEnab = 1;
    settings.fm_encoder.FmEncSte = 1;
    {
        Framework framework(kShortRingLive, test_fft_specs());
        FrameworkProbe fw(framework);
        small_blocks(fw);
        fw.chain = &chain;
        fw.settings = &settings;
        fw.fm_chain = 1;  // the FM chain switch the configuration update derives
        fw.chain_count = 2;
        for (int k = 0; k < 6; ++k) {
            fw.block_start = 512 * k;
            hand_off(fw);
        }
    }
    for (int c = 0; c < 2; ++c) {
        const std::vector<uint8_t> inserts = chain.encoders[static_cast<std::size_t>(c)].inserts();
        ASSERT_GE(inserts.size(), 2u) << "chain " << c;
        for (uint8_t q : inserts) EXPECT_EQ(q, c) << "chain " << c;
    }
}

// The single-sideband shape of the block geometry reaches every stream's
// windows: their edge blends are twice as long, and a block without it
// builds the double-sideband windows again.
// A chain that leaves the block as it came and fills each alternate output
// it says it filled with the block times a level of its own.
class LevelChain final : public BlockChain {
public:
    void configure(const ChainSetup&) override {}
    void prepare_block(int, const ChainBlockStart&) override {}
    void run_prechain(int, float*) override {}
    void run_main_chain(int, MainChainBlock& block) override {
        const auto fill = [&block](float* b, float level) {
            for (std::size_t i = 0; i < 2 * static_cast<std::size_t>(kProcessedBlockFloats); ++i)
                b[i] = level * block.block[i];
        };
        if (fill_a) fill(block.alternate_a, 2.0f);
        if (fill_b) fill(block.alternate_b, 3.0f);
        block.used_a = fill_a ? 1 : 0;
        block.used_b = fill_b ? 1 : 0;
    }
    bool take_claim_failure(int) override { return false; }
    void release_block(int) override {}
    void release_faulted_block(int, int32_t) override {}
    void release_pipeline() override {}
    void run_multiplex_step(int, const MultiplexStep&) override {}
    CompositeEncoder* multiplex_encoder(int) override { return nullptr; }
    uint8_t quadrature_insert(int) const override { return 0; }
    WorkTimer* work_timer() const override { return nullptr; }
    bool measures_output_power() const override { return false; }
    int32_t pipeline_slots() const override { return kFrameworkPipelineSlots; }
    void measure_output_power(const OutputPowerBlock&) override {}

    bool fill_a = false;
    bool fill_b = false;
};

// Blocks of 4,096 frames at 44.1 kHz, processed at the input rate.
BlockConfig plain_geometry() {
    BlockConfig g;
    g.latency_index = 12;
    g.block_length = g.block_base = g.block_proc = 4096;
    g.overlap = g.overlap_base = g.overlap_proc = 2048;
    g.input_rate = g.base_rate = g.processing_rate = 44100.0f;
    g.internal_rate = 176400.0f;
    g.decimation_factor = 1;
    g.internal_factor = 4;
    return g;
}

// Through the owner's frame call: the programme the framework returns is
// the second output (alternate A where the chain filled it, else the
// processed block) times the post amplifier, and the third output's ring
// holds alternate B (else the processed block) without it. A steady input
// of 1 comes out of the conversions at its level within their rounding
// (checked to 0.1 %; the levels to tell apart are 33 % and more apart).
TEST(FrameworkPorts, TheOutputsReachTheirOwnPortsAndOnlyTheProgrammeIsAmplified) {
    struct Case {
        const char* name;
        bool fill_a, fill_b;
        int32_t chains;
        float post_gain;
        float programme, third;  // expected levels
    };
    const Case cases[] = {
        {"both alternates", true, true, 1, 1.0f, 2.0f, 3.0f},
        {"the processed block for both", false, false, 2, 1.0f, 1.0f, 1.0f},
        {"alternate B only", false, true, 3, 1.0f, 1.0f, 3.0f},
        {"post amplifier", true, true, 2, 0.5f, 1.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelChain chain;
        chain.fill_a = c.fill_a;
        chain.fill_b = c.fill_b;
        Framework framework(kShortRingLive, test_fft_specs());
        FrameworkProbe probe(framework);
        framework.attach({&chain, nullptr, nullptr, nullptr});
        FrameworkSettings settings;
        settings.chain_count = c.chains;
        settings.geometry = plain_geometry();
        settings.post_gain = c.post_gain;
        framework.configure(settings);
        const int32_t hop = framework.hop_frames();
        ASSERT_EQ(hop, 2048);
        std::array<float, kFrameworkChannels> frame{};
        std::array<float, 2> pair{};
        // Past the priming hops (n chains: n - 1 hops more), one hop read.
        const int32_t settled = (c.chains + 3) * hop;
        for (int32_t t = 0; t < settled; ++t) {
            frame.fill(1.0f);
            framework.exchange_frame(frame.data(), pair.data());
        }
        const int next = probe.current_chain;
        const int32_t third_at = probe.delivery[next][OutputPort::Third];
        for (int32_t t = 0; t < hop; ++t) {
            // The third ring's frame is read before the call: the call of the
            // hop's last frame hands the next block on, and the collect
            // thread may then reuse the frames this hop was delivered in.
            const float* third = probe.ring_frame(probe.output_rings[OutputPort::Third].get(),
                                                  (third_at + t) % probe.ring_length);
            ASSERT_NEAR(third[0], c.third, 1e-3f * c.third) << "frame " << t;
            frame.fill(1.0f);
            framework.exchange_frame(frame.data(), pair.data());
            ASSERT_NEAR(pair[0], c.programme, 1e-3f * c.programme) << "frame " << t;
            ASSERT_NEAR(pair[1], c.programme, 1e-3f * c.programme) << "frame " << t;
        }
    }
}

TEST(FrameworkChain, TheSingleSidebandShapeReachesTheBlocksWindows) {
    RecordingChain chain;
    Framework framework(kShortRingLive, test_fft_specs());
    FrameworkProbe fw(framework);
    small_blocks(fw);
    fw.chain = &chain;
    std::array<int32_t, kStreamFormatsPerChain> plain{};
    int block = 0;
    for (const uint8_t ssb : {uint8_t{0}, uint8_t{1}, uint8_t{0}}) {
        SCOPED_TRACE(int{ssb});
        fw.live.ssb_mode = ssb;
        for (int k = 0; k < 2; ++k, ++block) {
            fw.block_start = 512 * block;
            hand_off(fw);
        }
        const ChainStreams& f = *fw.streams[0];
        const StreamFormat* formats[kStreamFormatsPerChain] = {&f.processing, &f.base, &f.input,
                                                               &f.internal, &f.internal_base};
        for (int r = 0; r < kStreamFormatsPerChain; ++r) {
            const WindowSet& w = *formats[r]->windows;
            EXPECT_EQ(w.built_ssb, ssb) << "stream " << r;
            if (ssb == 0 && plain[static_cast<std::size_t>(r)] == 0)
                plain[static_cast<std::size_t>(r)] = w.edge_length;
            EXPECT_EQ(w.edge_length, plain[static_cast<std::size_t>(r)] * (ssb != 0 ? 2 : 1))
                << "stream " << r;
            EXPECT_EQ(w.edge_start, w.edge_length / (ssb != 0 ? 2 : 4)) << "stream " << r;
        }
    }
}

// A chain whose every step leaves the block as it comes and that measures
// no output power: the tests below override only what they look at.
class IdleChain : public BlockChain {
public:
    void configure(const ChainSetup&) override {}
    void prepare_block(int, const ChainBlockStart&) override {}
    void run_prechain(int, float*) override {}
    void run_main_chain(int, MainChainBlock&) override {}
    bool take_claim_failure(int) override { return false; }
    void release_block(int) override {}
    void release_faulted_block(int, int32_t) override {}
    void release_pipeline() override {}
    void run_multiplex_step(int, const MultiplexStep&) override {}
    CompositeEncoder* multiplex_encoder(int) override { return nullptr; }
    uint8_t quadrature_insert(int) const override { return 0; }
    WorkTimer* work_timer() const override { return nullptr; }
    bool measures_output_power() const override { return false; }
    int32_t pipeline_slots() const override { return kFrameworkPipelineSlots; }
    void measure_output_power(const OutputPowerBlock&) override {}
};

// A chain whose first block never leaves its pre-chain until the test lets
// it go: a chain thread that will not deliver. `entered` is set once the
// block is inside.
class StuckChain final : public IdleChain {
public:
    void run_prechain(int, float*) override {
        entered.store(true);
        entered.notify_all();
        released.wait(false);
    }
    void let_go() {
        released.store(true);
        released.notify_all();
    }
    std::atomic<bool> entered{false};
    std::atomic<bool> released{false};
};

// The feed's wait for a chain that does not deliver ends once a processing
// thread has failed for good (the framework then stops producing, so the
// run can end with its error): it did not look at the failure before.
TEST(FrameworkStop, TheFeedsWaitEndsWhenAProcessingThreadFailsForGood) {
    error_slot_start();
    StuckChain chain;
    {
        Framework framework(kShortRingLive, test_fft_specs());
        FrameworkProbe fw(framework);
        small_blocks(fw);
        fw.chain = &chain;
        std::thread failing([&chain] {
            chain.entered.wait(false);
            note_processing_failure("ProcessingChain Thread", "std::bad_alloc");
        });
        EXPECT_FALSE(fw.hand_off_hop());
        failing.join();
        EXPECT_TRUE(framework.has_failed());
        EXPECT_EQ(fw.stop.load(), 1);
        chain.let_go();
    }
    EXPECT_STREQ(error_slot().message.load(), "ProcessingChain Thread: std::bad_alloc");
    error_slot_start();
}

// A stop signal ends the feed's wait for a chain that does not deliver (two
// seconds on, in which a working chain would have delivered), whether it
// came before the wait or during it; the run is then ending, and the
// framework stops, without a failure of its own, saying that it cut the
// wait short. Run in a child process of its own: a stop signal stays
// recorded for the process.
TEST(FrameworkStopDeathTest, AStopSignalEndsTheFeedsWaitForAChainThatDoesNotDeliver) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "signal before the wait" : "signal during the wait");
        EXPECT_EXIT(
            {
                install_stop_handlers();
                StuckChain chain;
                Framework framework(kShortRingLive, test_fft_specs());
                FrameworkProbe fw(framework);
                small_blocks(fw);
                fw.chain = &chain;
                if (before) ::kill(::getpid(), SIGINT);
                // The signal comes once the block is in the chain: the feed
                // waits for it then (or is about to).
                std::thread signaller([&chain, before] {
                    chain.entered.wait(false);
                    if (!before) ::kill(::getpid(), SIGINT);
                });
                const bool handed = fw.hand_off_hop();
                signaller.join();
                const bool stopped_cleanly = !handed && stop_signal() == SIGINT &&
                                             fw.stop.load() == 1 && framework.cut_short() &&
                                             !framework.has_failed();
                // The chain thread stays stuck: the child ends without the
                // teardown that would wait for it.
                std::fflush(stderr);
                std::_Exit(stopped_cleanly ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

// A chain that leaves its blocks as they come and whose declipper flags
// judge two samples of the block clipped: `clipped`.
class ClipFlagChain final : public IdleChain {
public:
    explicit ClipFlagChain(std::vector<int32_t> clipped) : flags_(4096, 1) {
        for (int32_t i : clipped) flags_[static_cast<std::size_t>(i)] = 0;
    }
    const uint8_t* declip_flags(int, int32_t& count) const override {
        count = static_cast<int32_t>(flags_.size());
        return flags_.data();
    }

private:
    std::vector<uint8_t> flags_;
};

class FrameworkTaps : public WithFftSpecs {
protected:
    OwnedModuleContext ctx;
};

// Every block writes the TapSet's composite flag: a block that runs the
// multiplex step clears it; one without it takes the composite-loudness
// flag at an internal factor of 4 and 0 at any other factor.
TEST_F(FrameworkTaps, EachBlockWritesTheCompositeFlag) {
    struct Case {
        uint8_t mpx_on;
        int32_t internal_factor;
        uint8_t composite_4x;
        uint8_t flag;
    };
    const Case cases[] = {
        {0, 4, 1, 1}, {1, 4, 1, 0}, {0, 2, 1, 0}, {0, 1, 1, 0}, {0, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "multiplex " << int{c.mpx_on} << ", factor " << c.internal_factor
                     << ", loudness " << int{c.composite_4x});
        auto taps = std::make_unique<TapSet>(ctx.context);
        taps->composite_flag.store(7);  // what no block writes
        ClipFlagChain chain({});
        Framework framework(kShortRingLive, test_fft_specs());
        FrameworkProbe fw(framework);
        framework.attach({&chain, nullptr, nullptr, nullptr});
        FrameworkSettings settings;
        settings.geometry = plain_geometry();
        settings.geometry.internal_factor = c.internal_factor;
        settings.mpx_on = c.mpx_on;
        settings.composite_4x_flag = c.composite_4x;
        settings.taps = taps.get();
        framework.configure(settings);
        for (int k = 0; k < 2; ++k) {
            fw.block_start = 2048 * k;
            hand_off(fw);
        }
        EXPECT_EQ(taps->composite_flag.load(), c.flag);
    }
}

// The chain-side clip tap gives the clip recorder one hop of the block's
// declipper flags from half the overlap on: of a block of 4,096 with an
// overlap of 2,048, flags 1,024 to 3,071. Flags clipped at 1,029 and 3,071
// come out as 2 at offsets 5 and 2,047 of the block's stretch; those at 5
// and 1,023 lie outside it.
TEST_F(FrameworkTaps, TheClipTapTakesTheFlagsOfOneHopFromHalfTheOverlap) {
    auto taps = std::make_unique<TapSet>(ctx.context);
    ClipFlagChain chain({5, 1023, 1029, 3071});
    ChainSettings chain_settings;
    chain_settings.declipper.clip_tap_on = 1;
    Framework framework(kShortRingLive, test_fft_specs());
    FrameworkProbe fw(framework);
    framework.attach({&chain, nullptr, &chain_settings, nullptr});
    FrameworkSettings settings;
    settings.geometry = plain_geometry();
    settings.taps = taps.get();
    framework.configure(settings);
    constexpr int kBlocks = 3;
    constexpr int32_t kHop = 2048;
    for (int k = 0; k < kBlocks; ++k) {
        fw.block_start = kHop * k;
        hand_off(fw);
    }
    const TapRecorder& r = *taps->clip_recorder;
    ASSERT_EQ(r.write_index.load(), kBlocks * kHop);
    for (int k = 0; k < kBlocks; ++k) {
        for (int32_t j = 0; j < kHop; ++j) {
            const int16_t expected = (j == 5 || j == kHop - 1) ? 2 : -2;
            ASSERT_EQ(r.value(k * kHop + j), expected) << "block " << k << ", offset " << j;
        }
    }
}

// The collect thread adds each block's internal base size (4,096 x the
// internal factor of 4) to the frames since the last statistics report,
// and the report, which the monitors make with the TapSet, clears them.
// Without a report the count stops at the largest int.
TEST_F(FrameworkTaps, TheStatisticsFramesCountUntilTheMonitorsReport) {
    struct Case {
        const char* name;
        bool monitors, with_taps;
        int32_t start;
        int32_t frames;
    };
    constexpr int kBlocks = 3;
    const Case cases[] = {
        {"reported", true, true, 0, 0},
        {"monitors off", false, true, 0, kBlocks * 16384},
        {"no tap set", true, false, 0, kBlocks * 16384},
        {"held at the largest int", false, true, INT32_MAX - 20000, INT32_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto taps = std::make_unique<TapSet>(ctx.context);
        ClipFlagChain chain({});
        Framework framework(kShortRingLive, test_fft_specs());
        FrameworkProbe fw(framework);
        framework.attach({&chain, nullptr, nullptr, nullptr});
        framework.set_monitors_on(c.monitors);
        FrameworkSettings settings;
        settings.geometry = plain_geometry();
        settings.taps = c.with_taps ? taps.get() : nullptr;
        framework.configure(settings);
        fw.stats_frames = c.start;  // before the collect thread sees a block
        for (int k = 0; k < kBlocks; ++k) {
            fw.block_start = 2048 * k;
            hand_off(fw);
        }
        // The collect thread ends after the last block it was given; then
        // its count can be read.
        fw.stop.store(1);
        fw.events[0].output_ready.set();
        fw.collect_thread.join();
        EXPECT_EQ(fw.stats_frames, c.frames);
    }
}

// The display delays the monitors give the input recorders: the base overlap
// (2,048 frames at 44.1 kHz), or half of it for the slow recorder, plus
// the delossifier's delay while the delossifier and its pre-ringing killer
// are both on in the chain's settings.
TEST_F(FrameworkTaps, TheDisplayDelaysCountTheDelossifiersDelay) {
    struct Case {
        const char* name;
        uint8_t delossifier, killer;
        bool with_switches;
        int32_t held;  // samples the delays count
    };
    constexpr int32_t kDelay = 3000;
    const Case cases[] = {
        {"both on", 1, 1, true, kDelay},
        {"killer off", 1, 0, true, 0},
        {"delossifier off", 0, 1, true, 0},
        {"no switch record", 1, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto taps = std::make_unique<TapSet>(ctx.context);
        ClipFlagChain chain({});
        ChainConfig switches;
        switches.dl_delay = kDelay;
        ChainSettings chain_settings;
        chain_settings.delossifier.DLPrEnab = c.delossifier;
        chain_settings.delossifier.DLPrEnabPreRing = c.killer;
        Framework framework(kShortRingLive, test_fft_specs());
        FrameworkProbe fw(framework);
        framework.attach({&chain, c.with_switches ? &switches : nullptr, &chain_settings, nullptr});
        FrameworkSettings settings;
        settings.geometry = plain_geometry();
        settings.taps = taps.get();
        framework.configure(settings);
        hand_off_two_blocks_and_stop(fw);
        const float rate = 44100.0f;
        EXPECT_FLOAT_EQ(taps->recorder(TapSet::kInputTapSlot)->delay.load(),
                        static_cast<float>(2048 + c.held) / rate);
        EXPECT_FLOAT_EQ(taps->recorder(TapSet::kSlowTapSlot)->delay.load(),
                        static_cast<float>(1024 + c.held) / rate);
    }
}

// The two transmitter recorders take the transmitter output's channels 0
// and 1, at most the block's channels: a one-channel block feeds the first
// alone. With the transmitter outputs off they take the monitored audio's
// pair, a one-channel block's channel 0 in both.
TEST_F(FrameworkTaps, TheTransmitterRecordersTakeAtMostTheBlocksChannels) {
    struct Case {
        const char* name;
        int32_t channels;
        uint8_t transmitter;
        bool second_fed;
    };
    const Case cases[] = {
        {"two channels, transmitter on", 2, 1, true},
        {"one channel, transmitter on", 1, 1, false},
        {"one channel, transmitter off", 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto taps = std::make_unique<TapSet>(ctx.context);
        ClipFlagChain chain({});
        ChainConfig switches;
        ChainSettings chain_settings;
        chain_settings.fm_encoder.FmEnab = c.transmitter;
        Framework framework(kShortRingLive, test_fft_specs());
        FrameworkProbe fw(framework);
        fw.channels = c.channels;
        framework.attach({&chain, &switches, &chain_settings, nullptr});
        FrameworkSettings settings;
        settings.geometry = plain_geometry();
        settings.taps = taps.get();
        framework.configure(settings);
        hand_off_two_blocks_and_stop(fw);
        const TapRecorder* first = taps->recorder(TapSet::kOutputTapSlot);
        const TapRecorder* second = taps->recorder(TapSet::kOutputTapSlot + 1);
        EXPECT_GT(first->write_index.load(), 0);
        EXPECT_EQ(second->write_index.load() > 0, c.second_fed) << second->write_index.load();
    }
}

// A chain that measures the output's multiplex power and writes down how
// each block's hop came to it.
class PowerChain final : public IdleChain {
public:
    struct Seen {
        uint8_t stereo;
        float rate;
    };
    bool measures_output_power() const override { return true; }
    void measure_output_power(const OutputPowerBlock& output) override {
        seen.push_back({output.stereo, output.rate});  // collect thread only
    }
    std::vector<Seen> seen;
};

// The stereo flag of the power measurement starts set and, while a block's
// output meter is off, follows whether that block's multiplex power is
// measured at all. Cleared so, it stays clear through blocks with the meter
// on: they are measured on channel 0 of the transmitter output alone, at
// that output's rate (176.4 kHz), even when the measured output is the
// third one (pre-emphasis without a pre-emphasised transmitter output).
TEST_F(FrameworkTaps, ThePowerMeasurementsStereoFlagFollowsTheMultiplexPowerSwitch) {
    struct Block {
        uint8_t meter_on;
        PowerFeed feed;
    };
    struct Case {
        const char* name;
        std::vector<Block> blocks;
        std::vector<uint8_t> stereo;  // of each measured block
    };
    constexpr PowerFeed kNone = PowerFeed::None;
    constexpr PowerFeed kFirst = PowerFeed::FirstOutput;
    constexpr PowerFeed kThird = PowerFeed::ThirdOutput;
    const Case cases[] = {
        {"meter on throughout", {{1, kFirst}, {1, kFirst}, {1, kFirst}}, {1, 1, 1}},
        {"meter off, measured", {{0, kFirst}, {0, kThird}, {0, kFirst}}, {1, 1, 1}},
        {"cleared, then the meter on", {{0, kNone}, {1, kFirst}, {1, kThird}}, {0, 0}},
        {"cleared, then set again", {{0, kNone}, {1, kFirst}, {0, kFirst}, {1, kFirst}}, {0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto taps = std::make_unique<TapSet>(ctx.context);
        PowerChain chain;
        ChainConfig switches;
        switches.bs412_levels.output_rate = 44100.0f;  // the third output's
        ChainSettings chain_settings;
        chain_settings.fm_encoder.FmEnab = 1;  // the transmitter rings are fed
        Framework framework(kShortRingLive, test_fft_specs());
        FrameworkProbe fw(framework);
        framework.attach({&chain, &switches, &chain_settings, nullptr});
        FrameworkSettings settings;
        settings.geometry = plain_geometry();
        settings.taps = taps.get();
        for (std::size_t k = 0; k < c.blocks.size(); ++k) {
            settings.monitor.meter_on = c.blocks[k].meter_on;
            framework.configure(settings);
            switches.power_feed = c.blocks[k].feed;
            switches.bs412_levels.output_rate = c.blocks[k].feed == kThird ? 44100.0f : 176400.0f;
            fw.block_start = 2048 * static_cast<int32_t>(k);
            hand_off(fw);
        }
        fw.stop.store(1);
        fw.events[0].output_ready.set();
        fw.collect_thread.join();
        ASSERT_EQ(chain.seen.size(), c.stereo.size());
        for (std::size_t k = 0; k < c.stereo.size(); ++k) {
            EXPECT_EQ(chain.seen[k].stereo, c.stereo[k]) << "measured block " << k;
            if (c.stereo[k] == 0) {
                EXPECT_EQ(chain.seen[k].rate, 176400.0f) << "measured block " << k;
            }
        }
    }
}

// The records that each chain thread (or the feed and the collect thread for
// one chain) writes at every block: no 64-byte line holds parts of two
// chains' records, so one chain's writes never take a line from another's
// core.
template <typename Array>
void expect_each_chain_on_its_own_lines(const Array& records, int chains, const char* name) {
    constexpr std::uintptr_t kLine = 64;
    for (int c = 0; c + 1 < chains; ++c) {
        const auto here = reinterpret_cast<std::uintptr_t>(&records[static_cast<std::size_t>(c)]);
        const auto next =
            reinterpret_cast<std::uintptr_t>(&records[static_cast<std::size_t>(c) + 1]);
        const std::uintptr_t last_line = (here + sizeof(records[0]) - 1) / kLine;
        EXPECT_LT(last_line, next / kLine) << name << ": chains " << c << " and " << c + 1;
    }
}

TEST(FrameworkLayout, EachChainsPerBlockRecordsSitOnLinesOfTheirOwn) {
    auto framework = std::make_unique<Framework>(kTwoChainFramework, test_fft_specs());
    FrameworkProbe probe(*framework);
    FrameworkProbe* fw = &probe;
    const int n = kMaxFrameworkChains;
    expect_each_chain_on_its_own_lines(fw->events, n, "events");
    expect_each_chain_on_its_own_lines(fw->delivered_block, n, "delivered_block");
    expect_each_chain_on_its_own_lines(fw->block_params, n, "block_params");
    expect_each_chain_on_its_own_lines(fw->done, n, "done");
    expect_each_chain_on_its_own_lines(fw->chain_block_slot, n, "chain_block_slot");
    expect_each_chain_on_its_own_lines(fw->chain_delivered_start, n, "chain_delivered_start");
    expect_each_chain_on_its_own_lines(fw->timers, n, "timers");
    // The marks a chain leaves when its block has left it (private: their
    // element type).
    const std::array<OwnLine<std::atomic<uint32_t>>, kMaxFrameworkChains> marks{};
    expect_each_chain_on_its_own_lines(marks, n, "left marks");
}

// The threads of the process now.
int thread_count() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/task"))
        ++n;
    return n;
}

// The thread count once the threads that were joined have also left the
// process's task list: the kernel clears a thread's id (which ends the join)
// a moment before it takes the thread off that list, so right after a join
// the list can still hold it. Yields until the count is down to `expected`,
// a bounded number of times, and returns the last count (the baseline itself
// may still hold a thread of the warm-up framework, so the count may end
// below it).
int thread_count_after_joins(int expected) {
    int n = thread_count();
    for (int tries = 0; n > expected && tries < 100000; ++tries) {
        std::this_thread::yield();
        n = thread_count();
    }
    return n;
}

// The threads of the process once a framework has come and gone: a
// sanitizer's runtime starts a thread of its own beside the first ones.
int thread_count_without_frameworks() {
    { const Framework warm_up(kShortRingLive, test_fft_specs()); }
    return thread_count();
}

TEST(FrameworkLifetime, ConstructAndDestroyManyTimes) {
    const int before = thread_count_without_frameworks();
    for (int i = 0; i < kRounds; ++i) {
        RecordingChain chain;
        auto second = std::make_unique<Framework>(kTwoChainFramework, test_fft_specs());
        auto first = std::make_unique<Framework>(kLiveFramework, test_fft_specs());
        first->attach({&chain, nullptr, nullptr, nullptr});
        ASSERT_GT(thread_count(), before) << "each framework starts its threads";
        second.reset();
        first.reset();  // the frameworks' threads end before the chain goes
        ASSERT_LE(thread_count_after_joins(before), before)
            << "round " << i << ": a framework's thread outlived it";
        EXPECT_TRUE(chain.setups().empty()) << "a framework fed nothing runs no set-up";
    }
}

TEST(FrameworkLifetime, DestroyWithBlocksInFlight) {
    const int before = thread_count_without_frameworks();
    for (int round = 0; round < 3; ++round) {
        RecordingChain chain;
        {
            Framework framework(kShortRingLive, test_fft_specs());
            FrameworkProbe fw(framework);
            fw.chain = &chain;
            small_blocks(fw);
            fw.chain_count = 3;
            for (int k = 0; k < 3; ++k) {
                fw.block_start = 512 * k;
                fw.feed_block();  // no waits on delivered: blocks stay in flight
            }
        }
        // The framework stopped each chain's block somewhere on its way, in
        // the protocol's order (chain c got block c), and no thread of it is
        // left.
        for (int c = 0; c < 3; ++c) {
            const std::vector<std::string> calls = chain.calls(c);
            const std::string expected[] = {"prepare " + std::to_string(c),
                                            "prechain",
                                            "multiplex",
                                            "main",
                                            "claims",
                                            "release"};
            ASSERT_LE(calls.size(), std::size(expected)) << "round " << round << ", chain " << c;
            for (std::size_t i = 0; i < calls.size(); ++i)
                EXPECT_EQ(calls[i], expected[i]) << "round " << round << ", chain " << c;
        }
        EXPECT_LE(thread_count_after_joins(before), before) << "round " << round;
    }
}

}  // namespace
}  // namespace vantrel
