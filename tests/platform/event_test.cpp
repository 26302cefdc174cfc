#include "platform/event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>


namespace vantrel {
namespace {

TEST(AutoResetEvent, TwoSetsBeforeOneWaitLetOneWaitThroughOnce) {
    AutoResetEvent e;
    e.set();
    e.set();
    EXPECT_TRUE(e.wait_for(0));
    EXPECT_FALSE(e.wait_for(0)) << "a binary event must not count sets";
}

TEST(AutoResetEvent, TimedWaitWithoutASetTimesOutAndLeavesTheEventClear) {
    AutoResetEvent e;
    EXPECT_FALSE(e.wait_for(50));
    EXPECT_FALSE(e.is_set());
    e.set();
    EXPECT_TRUE(e.wait_for(50));
    EXPECT_FALSE(e.is_set());
}

TEST(AutoResetEvent, WaiterBlockedBeforeTheSetIsWokenAndEventClears) {
    AutoResetEvent e;
    std::atomic<bool> woke{false};
    std::thread waiter([&] {
        e.wait();
        woke = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(woke.load());
    e.set();
    waiter.join();
    EXPECT_TRUE(woke.load());
    EXPECT_FALSE(e.is_set());
}

TEST(AutoResetEvent, OneSetWakesOneOfTwoWaiters) {
    AutoResetEvent e;
    std::atomic<int> woke{0};
    auto body = [&] {
        if (e.wait_for(400)) woke.fetch_add(1);
    };
    std::thread a(body), b(body);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    e.set();
    a.join();
    b.join();
    EXPECT_EQ(woke.load(), 1);
}

TEST(AutoResetEvent, InitialStateIsKept) {
    AutoResetEvent set(true), clear(false);
    EXPECT_TRUE(set.wait_for(0));
    EXPECT_FALSE(clear.wait_for(0));
    set.set();
    set.reset();
    EXPECT_FALSE(set.wait_for(0));
}

}  // namespace
}  // namespace vantrel
