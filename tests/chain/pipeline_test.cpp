// The pipeline keeps blocks of different chains in block order through
// every section.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/engine_settings.h"
#include "chain/processing_chain.h"
#include "chain/slot_rows.h"
#include "tests/support/waiter.h"

namespace vantrel {
namespace {

struct PipelineFixture : ::testing::Test {
    ChainSettings settings;
    AffinityTable table = default_affinity_table();
    ProcessingChain chain{&table, &settings};
    void place(int c, int32_t slot) { chain.chain_slot[c].store(slot); }
};

using test_support::Waiter;

// Returns once block `c` sleeps in its wait for the block before it (on
// that block's pipeline event): it cannot go on before that block moves.
void until_waiting(ProcessingChain& chain, int c) {
    const int32_t before = (chain.chain_slot[c].load() + kPipelineSlots - 1) % kPipelineSlots;
    while (chain.pipeline_event[before].sleepers() == 0) std::this_thread::yield();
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
    EXPECT_EQ(chain.progress[0].load(), pipeline_section::kMainChainDone);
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
    EXPECT_EQ(chain.progress[1].load(), 1);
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
    EXPECT_EQ(chain.progress[1].load(), pipeline_section::kLowpassBefore)
        << "waits to enter the stereo image's section behind the crashed block";
    EXPECT_FALSE(second.finished());
    EXPECT_EQ(chain.progress[1].load(), pipeline_section::kLowpassBefore);
    chain.signal_stage(0, kPipelineFinished);
    EXPECT_EQ(chain.progress[7].load(), 0) << "the slot before a finished block is free";
    second.join();  // it goes on: the join returns
    EXPECT_EQ(chain.progress[1].load(), pipeline_section::kMainChainDone);
}

TEST_F(PipelineFixture, SectionTwentyFourIsEnteredWithoutWaiting) {
    place(0, 0);
    place(1, 1);
    chain.enter_section(0, 23);
    chain.enter_section_no_wait(1, 24);
    EXPECT_EQ(chain.progress[1].load(), 24);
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

}  // namespace
}  // namespace vantrel
