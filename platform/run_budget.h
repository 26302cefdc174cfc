#pragma once
// A budget of processor places shared by a set of threads (the chain
// threads of a framework and their workers): a thread of the set runs only
// while it holds a place, and gives its place up while it sleeps. The waits
// of an AutoResetEvent do that by themselves, so a thread that joined a
// budget needs nothing more than its joining and leaving.
//
// When a place frees, the waiter with the lowest key takes it, ties in the
// order they came: a thread's key is the number of the block it works on,
// so the oldest block in flight, which every later one waits for in the
// ordered sections, runs first. A budget of 0 places sets no limit.
//
// So the threads of the set can be more than the places: blocks in flight
// on more chains than the processors a run may use keep those processors
// busy while a block waits for the block before it.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace vantrel {

class RunBudget {
public:
    explicit RunBudget(int32_t places = 0) : places_(places < 0 ? 0 : places) {}
    RunBudget(const RunBudget&) = delete;
    RunBudget& operator=(const RunBudget&) = delete;

    // The number of places (0: no limit). Waiters that fit are let in at once.
    void set_places(int32_t places);
    int32_t places() const;
    // Takes a place, waiting for one if every place is held.
    void acquire(int64_t key);
    // Gives a place back, to the waiter with the lowest key if one waits.
    void release();
    // Whether a thread waits for a place now, and how many do.
    bool has_waiters() const { return waiters() != 0; }
    int32_t waiters() const { return waiting_.load(std::memory_order_relaxed); }
    // For tests: the places held now, and the most held at once since the
    // budget was made.
    int32_t held() const;
    int32_t most_held() const { return most_held_.load(std::memory_order_relaxed); }

private:
    struct Waiter;
    // Takes a free place if there is one.
    bool try_take();
    // Hands free places to waiters, lowest key first (the lock held).
    void grant_locked();

    std::mutex mutex_;
    std::atomic<int32_t> places_{0};
    std::atomic<int32_t> held_{0};
    std::atomic<int32_t> most_held_{0};
    uint64_t arrivals_ = 0;
    Waiter* waiters_ = nullptr;  // the waiting threads' own records, linked
    std::atomic<int32_t> waiting_{0};
};

// The calling thread's seat: it joins `budget` (null: none, and nothing
// below does anything) holding a place, and leaves it when the seat ends,
// giving its place back if it holds one. The thread takes each place with
// the value `key` holds then; the thread that hands this one its work
// writes it. A thread holds at most one seat at a time.
class RunBudgetSeat {
public:
    RunBudgetSeat(std::shared_ptr<RunBudget> budget, const std::atomic<int64_t>* key);
    ~RunBudgetSeat();
    RunBudgetSeat(const RunBudgetSeat&) = delete;
    RunBudgetSeat& operator=(const RunBudgetSeat&) = delete;
    int64_t key() const { return key_ != nullptr ? key_->load(std::memory_order_relaxed) : 0; }
    // Whether the seat holds a place that another thread waits for.
    bool contended() const { return budget_ != nullptr && held_ && budget_->has_waiters(); }

private:
    friend class RunBudgetPause;
    friend bool run_budget_contended();
    std::shared_ptr<RunBudget> budget_;
    RunBudgetSeat* outer_;
    const std::atomic<int64_t>* key_;
    bool held_ = false;
};

// Gives the calling thread's place up for the pause's life and takes one
// again at its end (with the seat's key then); nothing without a seat.
class RunBudgetPause {
public:
    RunBudgetPause();
    ~RunBudgetPause();
    RunBudgetPause(const RunBudgetPause&) = delete;
    RunBudgetPause& operator=(const RunBudgetPause&) = delete;

private:
    RunBudgetSeat* seat_;
};

// Whether the calling thread holds a place that another thread waits for:
// a wait then sleeps at once rather than looking first.
bool run_budget_contended();

}  // namespace vantrel
