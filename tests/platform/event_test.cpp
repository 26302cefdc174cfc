#include "platform/event.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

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

// Until `sleeping` waits sleep on `e`.
void until_asleep(const AutoResetEvent& e, int sleeping) {
    while (e.sleepers() != sleeping) std::this_thread::yield();
}

TEST(AutoResetEvent, WaiterBlockedBeforeTheSetIsWokenAndEventClears) {
    AutoResetEvent e;
    std::atomic<bool> woke{false};
    std::thread waiter([&] {
        e.wait();
        woke = true;
    });
    until_asleep(e, 1);
    EXPECT_FALSE(woke.load());
    e.set();
    waiter.join();
    EXPECT_TRUE(woke.load());
    EXPECT_FALSE(e.is_set());
}

// The first set lets exactly one of the two waiters through (whichever waits
// first, asleep or not yet waiting); the second set the other.
TEST(AutoResetEvent, OneSetWakesOneOfTwoWaiters) {
    AutoResetEvent e;
    std::atomic<int> woke{0};
    auto body = [&] {
        e.wait();
        woke.fetch_add(1);
    };
    std::thread a(body), b(body);
    e.set();
    while (woke.load() == 0) std::this_thread::yield();
    // The set is taken and the other waiter sleeps: only another set lets
    // it through.
    until_asleep(e, 1);
    EXPECT_FALSE(e.is_set());
    EXPECT_EQ(woke.load(), 1);
    e.set();
    a.join();
    b.join();
    EXPECT_EQ(woke.load(), 2);
}

TEST(AutoResetEvent, InitialStateIsKept) {
    AutoResetEvent set(true), clear(false);
    EXPECT_TRUE(set.wait_for(0));
    EXPECT_FALSE(clear.wait_for(0));
    set.set();
    set.reset();
    EXPECT_FALSE(set.wait_for(0));
}

TEST(AutoResetEvent, AnAlertWakesAWaiterButLetsNoWaitThrough) {
    AutoResetEvent e;
    std::atomic<bool> woke{false};
    std::thread waiter([&] {
        e.wait();
        woke = true;
    });
    until_asleep(e, 1);
    e.alert();
    // The waiter took the alert, looked and sleeps again, the event clear.
    while (e.alert_pending() || e.sleepers() != 1) std::this_thread::yield();
    EXPECT_FALSE(woke.load());
    EXPECT_FALSE(e.is_set());
    e.set();
    waiter.join();
    EXPECT_TRUE(woke.load());
    // An alert is no set: polls and timed waits after one find the event clear.
    e.alert();
    EXPECT_FALSE(e.wait_for(0));
    EXPECT_FALSE(e.wait_for(5));
}

// Two threads hand a turn back and forth many times, with and without an
// alert ahead of each set: a lost wake-up would leave both waiting for good.
TEST(AutoResetEvent, HandOffsBackAndForthLoseNoWakeUp) {
    constexpr int kRounds = 4000;
    for (const bool alerts : {false, true}) {
        SCOPED_TRACE(alerts ? "with alerts" : "without alerts");
        AutoResetEvent ping;
        AutoResetEvent pong;
        std::atomic<int> answered{0};
        std::thread other([&] {
            for (int i = 0; i < kRounds; ++i) {
                ping.wait();
                answered.fetch_add(1);
                if (alerts) pong.alert();
                pong.set();
            }
        });
        int out_of_turn = 0;
        for (int i = 0; i < kRounds; ++i) {
            if (alerts) ping.alert();
            ping.set();
            pong.wait();
            out_of_turn += answered.load() != i + 1;
        }
        other.join();
        EXPECT_EQ(out_of_turn, 0);
        EXPECT_FALSE(ping.is_set());
        EXPECT_FALSE(pong.is_set());
    }
}

// A waiter that looks for the event for a chosen while before it sleeps:
// whether the set comes during the look or after it, no wake-up is lost, and
// the waiter sees what the setter wrote before the set (a plain value, so a
// missing ordering also shows under the thread checker). The longest look
// asked for is beyond the longest one allowed.
TEST(AutoResetEvent, LookingWaitsLoseNoWakeUpAndSeeTheSettersWrites) {
    constexpr int kRounds = 3000;
    const int32_t looks[] = {1, 2000, AutoResetEvent::kAlertSpinNs,
                             AutoResetEvent::kAlertSpinNs * 1000};
    for (const int32_t look : looks) {
        SCOPED_TRACE(look);
        AutoResetEvent ping;
        AutoResetEvent pong;
        int value = 0;  // written before each ping, answered before each pong
        int answer = 0;
        std::thread other([&] {
            for (int i = 0; i < kRounds; ++i) {
                ping.wait_looking(look);
                answer = value;
                // Every few rounds the answer comes late enough for a short
                // look to end and the waiter to sleep.
                if (i % 7 == 0) std::this_thread::yield();
                pong.set();
            }
        });
        int wrong = 0;
        for (int i = 0; i < kRounds; ++i) {
            value = i + 1;
            ping.set();
            pong.wait_looking(look);
            wrong += answer != i + 1;
        }
        other.join();
        EXPECT_EQ(wrong, 0);
        EXPECT_FALSE(ping.is_set());
        EXPECT_FALSE(pong.is_set());
    }
}

// More threads than processors pass a token round a ring, each waiting for
// it with a look of the chosen length (0: the event's own), so that a set
// finds its waiter looking, giving its processor away or asleep, and a
// looking waiter may hold the processor its setter needs. No wake-up is
// lost, and each holder sees the count its predecessor wrote.
TEST(AutoResetEvent, ARingOfMoreThreadsThanProcessorsLosesNoWakeUp) {
    const int threads = static_cast<int>(std::max(2U, std::thread::hardware_concurrency())) + 2;
    constexpr int kLaps = 250;
    const int32_t looks[] = {0, 1, 30000, AutoResetEvent::kAlertSpinNs};
    for (const int32_t look : looks) {
        SCOPED_TRACE(look);
        std::vector<std::unique_ptr<AutoResetEvent>> turn;
        for (int t = 0; t < threads; ++t) turn.push_back(std::make_unique<AutoResetEvent>());
        int token = 0;  // written only by the thread whose turn it is
        std::vector<int> wrong(static_cast<std::size_t>(threads), 0);
        std::vector<std::thread> ring;
        for (int t = 0; t < threads; ++t)
            ring.emplace_back([&, t] {
                AutoResetEvent& mine = *turn[static_cast<std::size_t>(t)];
                AutoResetEvent& next = *turn[static_cast<std::size_t>((t + 1) % threads)];
                for (int lap = 0; lap < kLaps; ++lap) {
                    if (look > 0)
                        mine.wait_looking(look);
                    else
                        mine.wait();
                    wrong[static_cast<std::size_t>(t)] += token != lap * threads + t;
                    ++token;
                    next.set();
                }
            });
        turn[0]->set();
        for (auto& thread : ring) thread.join();
        EXPECT_EQ(token, kLaps * threads);
        EXPECT_EQ(wrong, std::vector<int>(static_cast<std::size_t>(threads), 0));
        // The last holder's set is left for a turn nobody takes.
        EXPECT_TRUE(turn[0]->is_set());
        for (int t = 1; t < threads; ++t) EXPECT_FALSE(turn[static_cast<std::size_t>(t)]->is_set());
    }
}

}  // namespace
}  // namespace vantrel
