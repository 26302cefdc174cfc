#include "platform/run_budget.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/event.h"

namespace vantrel {
namespace {

// Until `n` threads wait for a place of `b`.
void until_waiting(const RunBudget& b, int n) {
    while (b.waiters() != n) std::this_thread::yield();
}

// The order the threads of a test took their places in.
struct Order {
    std::mutex mutex;
    std::vector<int64_t> keys;
    void add(int64_t k) {
        std::lock_guard<std::mutex> lock(mutex);
        keys.push_back(k);
    }
};

TEST(RunBudget, NoMoreThreadsRunThanPlacesAndASleepingThreadLendsItsPlace) {
    auto budget = std::make_shared<RunBudget>(1);
    std::atomic<int64_t> key{0};
    AutoResetEvent a_may_go_on;
    std::atomic<bool> b_in{false};
    std::atomic<bool> a_back{false};
    RunBudgetSeat seat_a(budget, &key);  // the test's own thread holds the place
    EXPECT_EQ(budget->held(), 1);
    std::thread b([&] {
        RunBudgetSeat seat_b(budget, &key);
        b_in = true;
        a_may_go_on.set();
        // A cannot take its place back while B holds it.
        EXPECT_FALSE(a_back.load());
    });
    until_waiting(*budget, 1);
    EXPECT_FALSE(b_in.load()) << "a second thread ran beside the one place's holder";
    // A sleeps on an event: its place goes to B, which sets the event.
    a_may_go_on.wait();
    a_back = true;
    b.join();
    EXPECT_TRUE(b_in.load());
    EXPECT_EQ(budget->held(), 1);  // A's place again
    EXPECT_EQ(budget->waiters(), 0);
}

TEST(RunBudget, AFreedPlaceGoesToTheLowestKeyThenInArrivalOrder) {
    auto budget = std::make_shared<RunBudget>(1);
    std::atomic<int64_t> holder_key{0};
    Order order;
    std::vector<std::unique_ptr<std::atomic<int64_t>>> keys;
    std::vector<std::thread> threads;
    {
        RunBudgetSeat holder(budget, &holder_key);
        // Keys 5, 3, 9, 3 arrive in that order; the second 3 came later.
        const int64_t arriving[] = {5, 3, 9, 3};
        for (int i = 0; i < 4; ++i) {
            keys.push_back(std::make_unique<std::atomic<int64_t>>(arriving[i]));
            std::atomic<int64_t>* k = keys.back().get();
            const int64_t tag = arriving[i] * 10 + i;
            threads.emplace_back([budget, k, tag, &order] {
                RunBudgetSeat seat(budget, k);
                order.add(tag);
            });
            until_waiting(*budget, i + 1);
        }
    }  // the holder leaves
    for (auto& t : threads) t.join();
    EXPECT_EQ(order.keys, (std::vector<int64_t>{31, 33, 50, 92}));
    EXPECT_EQ(budget->held(), 0);
}

TEST(RunBudget, NoPlacesSetsNoLimitAndMorePlacesLetWaitersIn) {
    auto budget = std::make_shared<RunBudget>(0);
    std::atomic<int64_t> key{0};
    {
        RunBudgetSeat a(budget, &key);
        std::thread t([&] {
            RunBudgetSeat b(budget, &key);
            EXPECT_EQ(budget->held(), 2);
        });
        t.join();
    }
    budget->set_places(1);
    RunBudgetSeat a(budget, &key);
    std::atomic<bool> in{false};
    std::thread t([&] {
        RunBudgetSeat b(budget, &key);
        in = true;
    });
    until_waiting(*budget, 1);
    EXPECT_FALSE(in.load());
    budget->set_places(2);  // the waiter fits now
    t.join();
    EXPECT_TRUE(in.load());
}

TEST(RunBudget, AHeldPlaceSomeoneWaitsForIsContendedAndAPauseGivesItUp) {
    auto budget = std::make_shared<RunBudget>(1);
    std::atomic<int64_t> key{7};
    EXPECT_FALSE(run_budget_contended()) << "a thread without a seat holds no place";
    RunBudgetSeat seat(budget, &key);
    EXPECT_EQ(seat.key(), 7);
    EXPECT_FALSE(run_budget_contended());
    std::atomic<bool> in{false};
    std::thread t([&] {
        RunBudgetSeat other(budget, &key);
        in = true;
    });
    until_waiting(*budget, 1);
    EXPECT_TRUE(run_budget_contended());
    {
        RunBudgetPause pause;  // the waiter runs meanwhile
        t.join();
        EXPECT_TRUE(in.load());
        EXPECT_FALSE(run_budget_contended()) << "a paused thread holds no place";
    }
    EXPECT_EQ(budget->held(), 1);
}

TEST(RunBudget, SeatsOfAThreadWithoutABudgetDoNothing) {
    std::atomic<int64_t> key{0};
    RunBudgetSeat seat(nullptr, &key);
    RunBudgetPause pause;
    EXPECT_FALSE(run_budget_contended());
}

// Eight threads in a budget of two places each run and then sleep on an
// event of their own, over and over, while a thread outside the budget keeps
// setting the events: no more than two ever run between their waits, and
// every thread gets through (no place is lost or doubled).
TEST(RunBudget, ThreadsThatRunAndSleepNeverRunMoreThanThePlaces) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 300;
    auto budget = std::make_shared<RunBudget>(2);
    std::vector<std::unique_ptr<AutoResetEvent>> wake;
    std::vector<std::unique_ptr<std::atomic<int64_t>>> keys;
    for (int i = 0; i < kThreads; ++i) {
        wake.push_back(std::make_unique<AutoResetEvent>());
        keys.push_back(std::make_unique<std::atomic<int64_t>>(i));
    }
    std::atomic<int> running{0};
    std::atomic<int> most{0};
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            RunBudgetSeat seat(budget, keys[static_cast<std::size_t>(i)].get());
            for (int r = 0; r < kRounds; ++r) {
                const int now = running.fetch_add(1) + 1;
                int seen = most.load();
                while (now > seen && !most.compare_exchange_weak(seen, now)) {}
                for (int k = 0; k < 200; ++k) std::atomic_signal_fence(std::memory_order_seq_cst);
                running.fetch_sub(1);
                wake[static_cast<std::size_t>(i)]->wait();
            }
            finished.fetch_add(1);
        });
    }
    while (finished.load() != kThreads) {
        for (auto& e : wake) e->set();
        std::this_thread::yield();
    }
    for (auto& t : threads) t.join();
    EXPECT_LE(most.load(), 2);
    EXPECT_GE(most.load(), 1);
    EXPECT_EQ(budget->held(), 0);
    EXPECT_EQ(budget->waiters(), 0);
}

}  // namespace
}  // namespace vantrel
