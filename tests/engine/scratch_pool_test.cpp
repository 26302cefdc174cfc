#include "engine/scratch_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/engine/assert_log.h"

namespace vantrel {
namespace {

using Lines = std::vector<std::string>;

class ScratchPoolTest : public AssertLogTest {
protected:
    void SetUp() override {
        AssertLogTest::SetUp();
        pool_ = std::make_unique<ScratchPool>();
    }
    // Slot index of a pointer handed out by the pool, -1 for anything else.
    int index_of(const float* p) {
        for (int i = 0; i < kScratchSlotCount; ++i) {
            if (p == pool_->slot(i)) return i;
        }
        return -1;
    }
    ScratchPool& pool() { return *pool_; }
    std::unique_ptr<ScratchPool> pool_;
};

TEST_F(ScratchPoolTest, StartsFilledWithMinusOneAndAllFree) {
    for (int i = 0; i < kScratchSlotCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(pool().in_use(i));
        EXPECT_EQ(pool().slot(i)[0], -1.0f);
        EXPECT_EQ(pool().slot(i)[kScratchSlotFloats - 1], -1.0f);
    }
    EXPECT_EQ(pool().stack_top(), -1);
    EXPECT_EQ(pool().slot(1) - pool().slot(0), 37184);
}

// What a claim hands out reads -1.0 over its whole length the first time,
// however the pool was used before (the slots are filled as they are first
// handed out), and a slot keeps what a block wrote into it when it is
// handed out again.
TEST_F(ScratchPoolTest, WhatAClaimHandsOutFirstReadsMinusOneAndThenKeepsItsContents) {
    auto all_minus_one = [](const float* p, int floats) {
        for (int i = 0; i < floats; ++i)
            if (p[i] != -1.0f) return false;
        return true;
    };
    ScratchPool fresh;  // only claims touch this pool
    fresh.reset();
    float* a = claim_ss(fresh);
    EXPECT_TRUE(all_minus_one(a, kScratchSlotFloats)) << "a single slot";
    for (int i = 0; i < kScratchSlotFloats; ++i) a[i] = 3.0f;
    EXPECT_EQ(release_ss(fresh, a), 0);
    EXPECT_EQ(claim_ss(fresh), a);
    EXPECT_EQ(a[0], 3.0f) << "written, released and handed out again";
    EXPECT_EQ(a[kScratchSlotFloats - 1], 3.0f);
    // A six-slot run beside slots already filled: all -1 but its guard.
    float* b = claim_ss(fresh);
    float* run = claimbigf(fresh, 4, 6);
    ASSERT_NE(run, nullptr);
    EXPECT_FALSE(fresh.is_fallback(run));
    EXPECT_TRUE(all_minus_one(b, kScratchSlotFloats));
    EXPECT_TRUE(all_minus_one(run, kBigClaimFloats - 1)) << "a six-slot run";
    EXPECT_EQ(run[kBigClaimFloats - 1], kBigClaimGuard);
    releasebigf(fresh, 4, 6);
    // The fallback run of an exhausted pool.
    std::vector<float*> held;
    while (held.size() < static_cast<std::size_t>(kScratchSlotCount) - 2)
        held.push_back(claim_ss(fresh));
    float* extra = claim_ss(fresh);
    ASSERT_TRUE(fresh.is_fallback(extra));
    EXPECT_TRUE(all_minus_one(extra, kBigClaimFloats)) << "the fallback run";
    EXPECT_EQ(asserts(), Lines{"claim_ss: result != NULL"});
}

TEST_F(ScratchPoolTest, ClaimsScanUpwardAndReuseTheLastReleasedSlot) {
    pool().reset();
    float* a = claim_ss(pool());
    float* b = claim_ss(pool());
    float* c = claim_ss(pool());
    EXPECT_EQ(index_of(a), 0);
    EXPECT_EQ(index_of(b), 1);
    EXPECT_EQ(index_of(c), 2);
    EXPECT_EQ(release_ss(pool(), b), 0);  // new stack top
    EXPECT_FALSE(pool().in_use(1));
    EXPECT_EQ(claim_ss(pool()), b);
    // Last released, first reused.
    release_ss(pool(), a);
    release_ss(pool(), c);
    EXPECT_EQ(claim_ss_labelled(pool(), "incoming"), c);
    EXPECT_EQ(claim_ss_labelled(pool(), "DIFF_MUS"), a);
    EXPECT_EQ(index_of(claim_ss(pool())), 3);
    EXPECT_EQ(asserts(), Lines{});
    EXPECT_FALSE(pool().take_claim_failure());
}

TEST_F(ScratchPoolTest, ResetFreesEverySlotAndClaimsStartAtZeroAgain) {
    float* first = claim_ss(pool());
    for (int i = 1; i < 5; ++i) claim_ss(pool());
    release_ss(pool(), pool().slot(3));
    pool().reset();
    EXPECT_EQ(pool().stack_top(), -1);
    for (int i = 0; i < kScratchSlotCount; ++i) EXPECT_FALSE(pool().in_use(i));
    EXPECT_EQ(claim_ss(pool()), first);
    EXPECT_EQ(index_of(claim_ss(pool())), 1);
    // A pointer from before the reset is no longer out.
    release_ss(pool(), pool().slot(4));
    EXPECT_EQ(asserts(), Lines{"release_ss: ss_inuse[index]"});
}

TEST_F(ScratchPoolTest, BalancedClaimsAndReleasesOverManyBlocksStayQuiet) {
    // A chain-like pattern: nested claims within a stage, everything back by
    // the end of the block, the pool reset at every block start.
    for (int block = 0; block < 50; ++block) {
        pool().reset();
        std::vector<float*> held;
        for (int stage = 0; stage < 6; ++stage) {
            const int need = 1 + (block + stage) % 7;
            for (int i = 0; i < need; ++i) held.push_back(claim_ss(pool()));
            std::set<float*> distinct(held.begin(), held.end());
            ASSERT_EQ(distinct.size(), held.size());
            for (float* p : held) ASSERT_GE(index_of(p), 0);
            while (!held.empty()) {
                release_ss(pool(), held.back());
                held.pop_back();
            }
        }
        float* run = claimbigf(pool(), 0, 6);
        releasebigf(pool(), 0, 6);
        ASSERT_EQ(run, pool().slot(0));
        for (int i = 0; i < kScratchSlotCount; ++i) ASSERT_FALSE(pool().in_use(i));
    }
    EXPECT_EQ(asserts(), Lines{});
    EXPECT_FALSE(pool().take_claim_failure());
}

TEST_F(ScratchPoolTest, ExhaustedPoolReportsAndLendsAPrivateFallback) {
    std::vector<float*> held;
    for (int i = 0; i < kScratchSlotCount; ++i) held.push_back(claim_ss(pool()));
    EXPECT_EQ(asserts(), Lines{});
    float* extra = claim_ss(pool());
    EXPECT_EQ(asserts(), Lines{"claim_ss: result != NULL"});
    EXPECT_EQ(error_slot().count.load(), 1);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(index_of(extra), -1);
    EXPECT_TRUE(pool().is_fallback(extra));
    // The whole slot is writable and touches none of the 32 slots.
    for (int i = 0; i < kScratchSlotFloats; ++i) extra[i] = 7.0f;
    for (float* p : held) {
        EXPECT_EQ(p[0], -1.0f);
        EXPECT_EQ(p[kScratchSlotFloats - 1], -1.0f);
    }
    // The block driver learns of it once.
    EXPECT_TRUE(pool().take_claim_failure());
    EXPECT_FALSE(pool().take_claim_failure());
    // Giving the fallback back is quiet and frees nothing.
    EXPECT_EQ(release_ss(pool(), extra), -1);
    for (int i = 0; i < kScratchSlotCount; ++i) EXPECT_TRUE(pool().in_use(i));
    EXPECT_EQ(asserts(), Lines{"claim_ss: result != NULL"});
}

TEST_F(ScratchPoolTest, BadReleasesAreReportedAndChangeNothing) {
    float* a = claim_ss(pool());
    float* b = claim_ss(pool());
    float outside = 0.0f;
    struct Case {
        const char* what;
        float* pointer;
    };
    const Case cases[] = {
        {"inside a slot", a + 1},
        {"inside the last slot", pool().slot(31) + 100},
        {"past the last slot", pool().slot(31) + kScratchSlotFloats + 1},
        {"elsewhere", &outside},
        {"null", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear_log();
        EXPECT_EQ(release_ss(pool(), c.pointer), -1);
        EXPECT_EQ(asserts(), Lines{"release_ss: index >= 0 && ss[index] == s"});
        EXPECT_TRUE(pool().in_use(0));
        EXPECT_TRUE(pool().in_use(1));
    }
    // A double release is reported and the slot is not pushed twice, so it
    // cannot be handed out twice.
    clear_log();
    release_ss(pool(), b);
    release_ss_forward(pool(), b);
    EXPECT_EQ(asserts(), Lines{"release_ss: ss_inuse[index]"});
    EXPECT_EQ(pool().stack_top(), 0);
    EXPECT_EQ(claim_ss(pool()), b);
    EXPECT_EQ(index_of(claim_ss(pool())), 2);
}

TEST_F(ScratchPoolTest, FreeStackOverflowIsReportedWithoutWritingPastIt) {
    std::vector<float*> held;
    for (int i = 0; i < kScratchSlotCount; ++i) held.push_back(claim_ss(pool()));
    for (float* p : held) release_ss(pool(), p);
    EXPECT_EQ(pool().stack_top(), 31);
    // A six-slot run takes slots whose indices are still stacked; releasing
    // one of them singly would need a 33rd stack entry.
    claimbigf(pool(), 0, 6);
    EXPECT_EQ(release_ss(pool(), pool().slot(0)), 31);
    EXPECT_EQ(asserts(), Lines{"release_ss: ss_last_freed_index < max_ss"});
    EXPECT_FALSE(pool().in_use(0));
}

TEST_F(ScratchPoolTest, SixSlotRunCarriesTheGuardAndIsSkippedBySingleClaims) {
    float* run = claimbigf(pool(), 0, 6);
    EXPECT_EQ(run, pool().slot(0));
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(pool().in_use(i));
    EXPECT_EQ(run[6 * 37184 - 1], 17185.0f);
    EXPECT_EQ(index_of(claim_ss(pool())), 6);
    // The run's own writes up to the word before the guard are fine.
    for (int i = 0; i < kBigClaimFloats - 1; ++i) run[i] = 0.5f;
    releasebigf(pool(), 0, 6);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(pool().in_use(i));
    EXPECT_TRUE(pool().in_use(6));
    EXPECT_EQ(asserts(), Lines{});
}

TEST_F(ScratchPoolTest, OverwrittenGuardIsReportedOnRelease) {
    float* run = claimbigf(pool(), 6, 6);
    run[kBigClaimFloats - 1] = 0.0f;
    releasebigf(pool(), 6, 6);
    EXPECT_EQ(asserts(), Lines{"releasebigf: Data corrupted (0x4321)"});
    // The slots still come back.
    for (int i = 6; i < 12; ++i) EXPECT_FALSE(pool().in_use(i));
}

TEST_F(ScratchPoolTest, RunEndingOnTheLastSlotIsReportedButServed) {
    float* run = claimbigf(pool(), 26, 6);
    EXPECT_EQ(asserts(), Lines{"claimbigf: hard claiming out of pool size."});
    EXPECT_EQ(run, pool().slot(26));
    EXPECT_EQ(pool().slot(31)[kScratchSlotFloats - 1], 17185.0f);
    EXPECT_FALSE(pool().take_claim_failure());
    clear_log();
    releasebigf(pool(), 26, 6);
    EXPECT_EQ(asserts(), Lines{"releasebigf: hard releasing out of pool size."});
    for (int i = 26; i < 32; ++i) EXPECT_FALSE(pool().in_use(i));
}

TEST_F(ScratchPoolTest, RunsOutsideThePoolAreRefusedWithTheFallback) {
    for (int first : {27, 31, 40, -1}) {
        SCOPED_TRACE(first);
        clear_log();
        float* run = claimbigf(pool(), first, 6);
        EXPECT_EQ(asserts(), Lines{"claimbigf: hard claiming out of pool size."});
        EXPECT_TRUE(pool().is_fallback(run));
        EXPECT_TRUE(pool().take_claim_failure());
        for (int i = 0; i < kBigClaimFloats; ++i) run[i] = 1.0f;  // never past the pool
        clear_log();
        releasebigf(pool(), first, 6);
        EXPECT_EQ(asserts(), Lines{"releasebigf: hard releasing out of pool size."});
        for (int i = 0; i < kScratchSlotCount; ++i) EXPECT_FALSE(pool().in_use(i));
    }
    EXPECT_EQ(pool().slot(31)[kScratchSlotFloats - 1], -1.0f);
}

TEST_F(ScratchPoolTest, RunOverASlotInUseIsNeverSharedWithItsHolder) {
    float* s0 = claim_ss(pool());
    float* s1 = claim_ss(pool());
    float* run = claimbigf(pool(), 0, 6);
    EXPECT_EQ(asserts(), (Lines{"claimbigf: in use!", "claimbigf: in use!"}));
    EXPECT_TRUE(pool().is_fallback(run));
    EXPECT_TRUE(pool().take_claim_failure());
    // Nothing of the run was taken and the holders keep their slots.
    for (int i = 2; i < 6; ++i) EXPECT_FALSE(pool().in_use(i));
    s0[0] = 3.0f;
    run[0] = 4.0f;
    EXPECT_EQ(s0[0], 3.0f);
    // Its release is quiet and leaves the holders' slots out.
    clear_log();
    releasebigf(pool(), 0, 6);
    EXPECT_EQ(asserts(), Lines{});
    EXPECT_TRUE(pool().in_use(0));
    EXPECT_TRUE(pool().in_use(1));
    release_ss(pool(), s1);
    release_ss(pool(), s0);
    EXPECT_EQ(asserts(), Lines{});
}

TEST_F(ScratchPoolTest, StackedIndexTakenByARunIsNotHandedOutAgain) {
    float* s = claim_ss(pool());
    release_ss(pool(), s);  // slot 0 waits on the free stack
    float* run = claimbigf(pool(), 0, 6);
    EXPECT_EQ(run, s);
    float* next = claim_ss(pool());
    EXPECT_EQ(index_of(next), 6);
    EXPECT_EQ(asserts(), Lines{});
}

TEST_F(ScratchPoolTest, ReleasingARunThatIsNotOutReportsEachSlot) {
    releasebigf(pool(), 12, 6);
    EXPECT_EQ(asserts(), (Lines{"releasebigf: Data corrupted (0x4321)", "releasebigf: not in use!",
                                "releasebigf: not in use!", "releasebigf: not in use!",
                                "releasebigf: not in use!", "releasebigf: not in use!",
                                "releasebigf: not in use!"}));
    EXPECT_EQ(error_slot().count.load(), 7);
    EXPECT_STREQ(error_slot().message.load(), "releasebigf: not in use!");
}

}  // namespace
}  // namespace vantrel
