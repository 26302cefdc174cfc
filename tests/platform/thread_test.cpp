/*
 * Starts threads through Thread and has each body ask, from inside, what holds there: name,
 * flush-to-zero, stack size, affinity or priority. Bodies write their findings into locals
 * captured by reference, so a test joins before it reads them and before they go out of scope. The
 * mapping from affinity codes to processor sets is checked on its own, without a thread.
 */
#include "platform/thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

#include "platform/fpu.h"

namespace vantrel {
namespace {

TEST(Thread, RunsItsBodyWithNameAndFlushToZero) {
    Thread t;
    std::atomic<bool> ftz{false};
    // A plain array is enough here, since the join orders the body's write before the read.
    char name[32] = {};
    ASSERT_TRUE(t.start("ProcessingChain Thread", 64 * 1024, [&] {
        ftz = flush_to_zero_enabled();
        pthread_getname_np(pthread_self(), name, sizeof name);
    }));
    t.join();
    EXPECT_TRUE(ftz.load());
    EXPECT_STREQ(name, "ProcessingChain");  // the system keeps 15 characters
    EXPECT_EQ(t.name(), "ProcessingChain Thread");
    EXPECT_FALSE(t.running());
}

TEST(Thread, SmallStackRequestsGetTheFloorThat64BitCodeNeeds) {
    // Processing threads ask for 64 KB, too little for 64-bit frames.
    Thread t;
    // Zero is below the floor, so a failed attribute query in the body fails the test.
    std::atomic<std::size_t> size{0};
    ASSERT_TRUE(t.start("stack", 64 * 1024, [&] {
        pthread_attr_t attr;
        if (pthread_getattr_np(pthread_self(), &attr) != 0) return;
        std::size_t s = 0;
        pthread_attr_getstacksize(&attr, &s);
        pthread_attr_destroy(&attr);
        size = s;
    }));
    t.join();
    EXPECT_GE(size.load(), 512u * 1024u);
}

TEST(Affinity, CodesSelectTheProcessorsTheyName) {
    cpu_set_t all;
    ASSERT_TRUE(affinity_cpu_set(kAffinityAllCores, 0, all));
    int first = -1;
    for (int i = 0; i < CPU_SETSIZE && first < 0; ++i)
        if (CPU_ISSET(i, &all)) first = i;
    ASSERT_GE(first, 0);

    cpu_set_t one;
    ASSERT_TRUE(affinity_cpu_set(first, 0, one));
    EXPECT_EQ(CPU_COUNT(&one), 1);
    EXPECT_TRUE(CPU_ISSET(first, &one));

    cpu_set_t mask;
    // 1u has 32 bits and a shift by 32 or more is undefined, so a higher first processor skips
    // this part. With first = 2 the mask is 4.
    if (first < 32) {
        ASSERT_TRUE(affinity_cpu_set(kAffinityExplicitMask, 1u << first, mask));
        EXPECT_EQ(CPU_COUNT(&mask), 1);
    }
    // Nothing that exists: no change, no undefined shift.
    cpu_set_t none;
    EXPECT_FALSE(affinity_cpu_set(kAffinityExplicitMask, 0, none));
    EXPECT_FALSE(affinity_cpu_set(5000, 0, none));
    EXPECT_FALSE(affinity_cpu_set(-3, 0, none));
}

TEST(Affinity, AppliesToTheCallingThread) {
    Thread t;
    std::atomic<bool> ok{false};
    ASSERT_TRUE(t.start("pinned", 0, [&] {
        cpu_set_t all;
        affinity_cpu_set(kAffinityAllCores, 0, all);
        int first = 0;
        while (!CPU_ISSET(first, &all)) ++first;
        // Pinning inside the started thread leaves the test runner's own affinity alone; on
        // failure ok stays false.
        if (!set_current_thread_affinity(first, 0)) return;
        cpu_set_t now;
        pthread_getaffinity_np(pthread_self(), sizeof now, &now);
        ok = CPU_COUNT(&now) == 1 && CPU_ISSET(first, &now);
    }));
    t.join();
    EXPECT_TRUE(ok.load());
}

TEST(Priority, IsRememberedPerThreadEvenWhenTheSystemRefuses) {
    Thread t;
    std::atomic<int> seen{-1};
    ASSERT_TRUE(t.start(
        "prio", 0, [&] { seen = static_cast<int>(current_thread_priority()); },
        ThreadPriority::AboveNormal));
    t.join();
    EXPECT_EQ(seen.load(), static_cast<int>(ThreadPriority::AboveNormal));
    // The priority belongs to the started thread alone: its starter still reads Normal.
    EXPECT_EQ(current_thread_priority(), ThreadPriority::Normal);
}

}  // namespace
}  // namespace vantrel
