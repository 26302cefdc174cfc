// The pipeline keeps blocks of different chains in block order through
// every section.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/engine_settings.h"
#include "chain/processing_chain.h"
#include "chain/slot_rows.h"
#include "platform/clock.h"

namespace vantrel {
namespace {

struct PipelineFixture : ::testing::Test {
    ChainSettings settings;
    AffinityTable table = default_affinity_table();
    ProcessingChain chain{&table, &settings};
    void place(int c, int32_t slot) { chain.chain_slot[c].store(slot); }
};

// Runs `body` on its own thread and reports whether it finished within
// `ms` milliseconds.
struct Waiter {
    std::atomic<bool> finished{false};
    std::thread thread;
    template <typename F>
    explicit Waiter(F body)
        : thread([this, body] {
              body();
              finished.store(true);
          }) {}
    bool finished_within(int ms) {
        for (int i = 0; i < ms && !finished.load(); ++i) sleep_ms(1);
        return finished.load();
    }
    ~Waiter() { thread.join(); }
};

TEST_F(PipelineFixture, TheFirstBlockFindsItsPredecessorFinished) {
    place(0, 0);
    Waiter w([&] {
        chain.prechain(0, nullptr);
        uint8_t a = 1, b = 1;
        chain.main_chain(0, nullptr, nullptr, &a, nullptr, &b);
        EXPECT_EQ(a, 0);
        EXPECT_EQ(b, 0);
    });
    EXPECT_TRUE(w.finished_within(2000));
    EXPECT_EQ(chain.progress[0].load(), pipeline_section::kMainChainDone);
}

TEST_F(PipelineFixture, ASecondBlockWaitsUntilTheFirstHasMovedPastTheSection) {
    place(0, 0);
    place(1, 1);
    chain.enter_section(0, 1);
    Waiter second([&] { chain.enter_section(1, 1); });
    EXPECT_FALSE(second.finished_within(30)) << "slot 0 is still in section 1";
    chain.enter_section(0, 4);
    EXPECT_TRUE(second.finished_within(2000));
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
    for (int i = 0; i < 20000 && chain.progress[1].load() != pipeline_section::kLowpassBefore; ++i)
        sleep_ms(1);
    EXPECT_EQ(chain.progress[1].load(), pipeline_section::kLowpassBefore)
        << "waits to enter the stereo image's section behind the crashed block";
    EXPECT_FALSE(second.finished_within(30));
    EXPECT_EQ(chain.progress[1].load(), pipeline_section::kLowpassBefore);
    chain.signal_stage(0, kPipelineFinished);
    EXPECT_EQ(chain.progress[7].load(), 0) << "the slot before a finished block is free";
    EXPECT_TRUE(second.finished_within(2000));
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
    EXPECT_FALSE(second.finished_within(20));
    chain.release_pipeline();
    EXPECT_TRUE(second.finished_within(2000));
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
