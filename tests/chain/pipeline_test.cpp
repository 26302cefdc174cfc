// The pipeline keeps blocks of different chains in block order through
// every section.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "settings/engine_settings.h"
#include "tests/support/fft_tables.h"
#include "chain/processing_chain.h"
#include "chain/slot_rows.h"
#include "tests/support/waiter.h"
#include "tests/support/engine_probe.h"

namespace vantrel {
namespace {

struct PipelineFixture : ::testing::Test {
    ChainSettings settings;
    AffinityTable table = default_affinity_table();
    ProcessingChain chain{test_fft_specs(), &table, &settings};
    void place(int c, int32_t slot) { ChainProbe(chain).chain_slot()[c].store(slot); }
};

using test_support::Waiter;

// Returns once block `c` sleeps in its wait for the block before it (on
// that block's pipeline event): it cannot go on before that block moves.
void until_waiting(ProcessingChain& chain, int c) {
    const int32_t slots = ChainProbe(chain).layout().pipeline_slots;
    const int32_t before = (ChainProbe(chain).chain_slot()[c].load() + slots - 1) % slots;
    while (ChainProbe(chain).pipeline_event()[before].sleepers() == 0) std::this_thread::yield();
}

TEST_F(PipelineFixture, TheFirstBlockFindsItsPredecessorFinished) {
    place(0, 0);
    Waiter w([&] {
        chain.prechain(0, nullptr);
        uint8_t a = 1, b = 1;
        chain.main_chain(0, nullptr, nullptr, &a, nullptr, &b);
        EXPECT_EQ(a, 0);
        EXPECT_EQ(b, 0);
    });
    w.join();  // it goes on: the join returns
    EXPECT_EQ(ChainProbe(chain).progress()[0].load(), pipeline_section::kMainChainDone);
}

TEST_F(PipelineFixture, ASecondBlockWaitsUntilTheFirstHasMovedPastTheSection) {
    place(0, 0);
    place(1, 1);
    chain.enter_section(0, 1);
    Waiter second([&] { chain.enter_section(1, 1); });
    until_waiting(chain, 1);
    EXPECT_FALSE(second.finished()) << "slot 0 is still in section 1";
    chain.enter_section(0, 4);
    second.join();  // it goes on: the join returns
    EXPECT_EQ(ChainProbe(chain).progress()[1].load(), 1);
}

TEST_F(PipelineFixture, AFinishedBlockReleasesEveryLaterSectionAndFreesItsPredecessor) {
    place(0, 0);
    place(1, 1);
    // The first block stops in the stereo image's section (a crash).
    chain.enter_section(0, pipeline_section::kStereoImage);
    Waiter second([&] {
        chain.prechain(1, nullptr);
        chain.main_chain(1, nullptr, nullptr, nullptr, nullptr, nullptr);
    });
    // It walks up to the stereo image's section and waits there, behind the
    // crashed block, however long the machine takes to get it that far.
    until_waiting(chain, 1);
    EXPECT_EQ(ChainProbe(chain).progress()[1].load(), pipeline_section::kLowpassBefore)
        << "waits to enter the stereo image's section behind the crashed block";
    EXPECT_FALSE(second.finished());
    EXPECT_EQ(ChainProbe(chain).progress()[1].load(), pipeline_section::kLowpassBefore);
    chain.signal_stage(0, kPipelineFinished);
    EXPECT_EQ(ChainProbe(chain).progress()[7].load(), 0)
        << "the slot before a finished block is free";
    second.join();  // it goes on: the join returns
    EXPECT_EQ(ChainProbe(chain).progress()[1].load(), pipeline_section::kMainChainDone);
}

TEST_F(PipelineFixture, SectionTwentyFourIsEnteredWithoutWaiting) {
    place(0, 0);
    place(1, 1);
    chain.enter_section(0, 23);
    chain.enter_section_no_wait(1, 24);
    EXPECT_EQ(ChainProbe(chain).progress()[1].load(), 24);
}

TEST_F(PipelineFixture, ReleasingThePipelineFreesAWaiterForGood) {
    place(0, 0);
    place(1, 1);
    chain.enter_section(0, 1);
    Waiter second([&] { chain.main_chain(1, nullptr, nullptr, nullptr, nullptr, nullptr); });
    until_waiting(chain, 1);
    EXPECT_FALSE(second.finished());
    chain.release_pipeline();
    second.join();  // it goes on: the join returns
}

// A block freed by the release records the sections it walks without having
// passed them; the block after it must not take that record as leave to run
// while the block before is still inside.
TEST_F(PipelineFixture, AfterTheReleaseNoBlockEntersASectionOnAFreedBlocksRecord) {
    place(0, 0);
    place(1, 1);
    place(2, 2);
    EXPECT_TRUE(chain.enter_section(0, 5));
    chain.release_pipeline();
    EXPECT_FALSE(chain.enter_section(1, 5)) << "block 0 is still inside section 5";
    chain.enter_section(1, 13);
    EXPECT_FALSE(chain.enter_section(2, 5)) << "block 0 is still inside section 5";
    EXPECT_FALSE(chain.enter_section(0, 6)) << "no block runs on after the release";
}

// The chain of the two-chain framework: a ring of three slots, and a block
// that reports itself finished where the live chain's waits at the last
// section.
struct TwoChainPipeline : ::testing::Test {
    ChainSettings settings;
    AffinityTable table = default_affinity_table();
    ProcessingChain chain{test_fft_specs(), &table, &settings, kTwoChainLayout};
    void place(int c, int32_t slot) { ChainProbe(chain).chain_slot()[c].store(slot); }
    // A block with every stage off through both runs on chain c.
    void run_block(int c) {
        chain.prechain(c, nullptr);
        chain.main_chain(c, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
};

TEST_F(TwoChainPipeline, TheRingHasThreeSlotsTheLastOneFinishedAtTheStart) {
    EXPECT_EQ(chain.pipeline_slots(), 3);
    EXPECT_EQ(ChainProbe(chain).progress()[0].load(), -1);
    EXPECT_EQ(ChainProbe(chain).progress()[1].load(), -1);
    EXPECT_EQ(ChainProbe(chain).progress()[2].load(), kPipelineFinished);
    EXPECT_TRUE(ChainProbe(chain).pipeline_event()[2].is_set());
    EXPECT_FALSE(ChainProbe(chain).pipeline_event()[0].is_set());
    EXPECT_FALSE(ChainProbe(chain).pipeline_event()[1].is_set());
    // Only the two chains of the layout are built and have work memory.
    EXPECT_EQ(ChainProbe(chain).built()[0], 1);
    EXPECT_NE(ChainProbe(chain).records()[1].primary.fft_work, nullptr);
    EXPECT_EQ(ChainProbe(chain).records()[2].primary.fft_work, nullptr);
    chain.prepare_chain(2, 0, nullptr, 2, nullptr);
    EXPECT_EQ(ChainProbe(chain).built()[2], 0);
}

TEST_F(TwoChainPipeline, AFinishedMainChainFreesTheSlotBeforeAndSignalsItsOwn) {
    // Block 0 (slot 0) finds slot 2 finished and runs through; at the end of
    // its main chain it frees slot 2 and reports 99 itself, before any
    // release by its chain thread.
    place(0, 0);
    run_block(0);
    EXPECT_EQ(ChainProbe(chain).progress()[0].load(), kPipelineFinished);
    EXPECT_EQ(ChainProbe(chain).progress()[2].load(), 0);
    EXPECT_TRUE(ChainProbe(chain).pipeline_event()[0].is_set());
    // Blocks 1 and 2 follow; each frees the slot before its own.
    for (int32_t slot : {1, 2}) {
        SCOPED_TRACE(slot);
        place(slot % 2, slot);
        run_block(slot % 2);
        EXPECT_EQ(ChainProbe(chain).progress()[slot].load(), kPipelineFinished);
        EXPECT_EQ(ChainProbe(chain).progress()[slot - 1].load(), 0);
    }
}

TEST_F(TwoChainPipeline, AReleaseAfterTheNextBlockFinishedLeavesTheRingAlone) {
    // Block 0 (chain 0, slot 0) and block 1 (chain 1, slot 1) finish their
    // main chains, block 1 freeing slot 0; only then does chain 0's thread,
    // done with its output conversion, release block 0. Reporting slot 0
    // finished again would let the block after the one that takes slot 0
    // next pass its sections before it.
    chain.prepare_chain(0, 0, nullptr, 1, nullptr);
    run_block(0);
    chain.prepare_chain(1, 1, nullptr, 1, nullptr);
    run_block(1);
    ASSERT_EQ(ChainProbe(chain).progress()[0].load(), 0);
    ChainProbe(chain).pipeline_event()[0].reset();
    chain.release_block(0);
    EXPECT_EQ(ChainProbe(chain).progress()[0].load(), 0);
    EXPECT_FALSE(ChainProbe(chain).pipeline_event()[0].is_set());
    EXPECT_EQ(ChainProbe(chain).progress()[1].load(), kPipelineFinished);
    EXPECT_EQ(ChainProbe(chain).progress()[2].load(), 0);
    // So does block 0's crash guard when the block faults after its release
    // (in its output conversion); a fault of chain 0's next block (slot 2)
    // before it was prepared is released.
    chain.release_faulted_block(0, 0);
    EXPECT_EQ(ChainProbe(chain).progress()[0].load(), 0);
    EXPECT_EQ(ChainProbe(chain).progress()[1].load(), kPipelineFinished);
    chain.release_faulted_block(0, 2);
    EXPECT_EQ(ChainProbe(chain).progress()[2].load(), kPipelineFinished);
    EXPECT_EQ(ChainProbe(chain).progress()[1].load(), 0);
    // A block given up before the end of its main chain is released.
    chain.prepare_chain(1, 0, nullptr, 1, nullptr);
    chain.release_block(1);
    EXPECT_EQ(ChainProbe(chain).progress()[0].load(), kPipelineFinished);
    EXPECT_EQ(ChainProbe(chain).progress()[2].load(), 0);
}

TEST_F(TwoChainPipeline, TheBlockInSlotZeroWaitsForTheBlockInSlotTwo) {
    // The fourth block takes slot 0 again: the block before it is in slot 2.
    place(0, 2);
    place(1, 0);
    ChainProbe(chain).progress()[2].store(0);
    ChainProbe(chain).progress()[1].store(kPipelineFinished);
    chain.enter_section(0, 1);
    Waiter next([&] { chain.enter_section(1, 1); });
    until_waiting(chain, 1);
    EXPECT_FALSE(next.finished()) << "slot 2 is still in section 1";
    chain.enter_section(0, 4);
    next.join();  // it goes on: the join returns
    EXPECT_EQ(ChainProbe(chain).progress()[0].load(), 1);
}

// Block 1 runs its main chain while block 0 has finished its own but not
// yet been released by its chain thread (its output conversion): the live
// chain's block waits at the last section for that release, the two-chain
// variant's block goes through.
TEST(ChainLayouts, TheEndOfTheMainChainWaitsForTheReleaseOnlyInTheLiveLayout) {
    struct Case {
        const char* name;
        ChainLayout layout;
        int32_t block_0_after_main_chain;
    };
    const Case cases[] = {
        {"live", kLiveChainLayout, pipeline_section::kMainChainDone},
        {"two-chain", kTwoChainLayout, kPipelineFinished},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChainSettings settings;
        const AffinityTable table = default_affinity_table();
        ProcessingChain chain(test_fft_specs(), &table, &settings, c.layout);
        ChainProbe(chain).chain_slot()[0].store(0);
        ChainProbe(chain).chain_slot()[1].store(1);
        chain.prechain(0, nullptr);
        chain.main_chain(0, nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(ChainProbe(chain).progress()[0].load(), c.block_0_after_main_chain);
        Waiter second([&] {
            chain.prechain(1, nullptr);
            chain.main_chain(1, nullptr, nullptr, nullptr, nullptr, nullptr);
        });
        if (!c.layout.finished_at_main_chain_end) {
            until_waiting(chain, 1);
            EXPECT_FALSE(second.finished());
            EXPECT_EQ(ChainProbe(chain).progress()[1].load(), pipeline_section::kEnd);
            chain.release_block(0);
        }
        second.join();  // it goes on: the join returns
        EXPECT_EQ(ChainProbe(chain).progress()[1].load(), c.block_0_after_main_chain);
        EXPECT_EQ(ChainProbe(chain).progress()[0].load(),
                  c.layout.finished_at_main_chain_end ? 0 : kPipelineFinished);
    }
}

}  // namespace
}  // namespace vantrel
