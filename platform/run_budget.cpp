#include "platform/run_budget.h"

#include <algorithm>
#include <condition_variable>
#include <utility>

namespace vantrel {

// A thread waiting for a place: on its own stack, linked into the budget's
// list of waiters, so that waiting allocates nothing (memory that has run
// out cannot end a wait with an exception, which would leave a worker that
// never signals its poster, or, from a pause's end, end the program).
struct RunBudget::Waiter {
    int64_t key = 0;
    uint64_t arrival = 0;
    bool granted = false;
    Waiter* next = nullptr;
    std::condition_variable cv;
};

// A place is taken by raising `held_` while it stays within `places_`; a
// thread that finds none queues under the lock. The lock is taken only
// while somebody waits: a release lowers `held_` first and then looks for
// waiters, a waiter counts itself first and then looks for a free place
// (both in the one total order of their sequentially consistent
// operations), so one of the two always sees the other and no freed place
// is left while a thread waits for it.
bool RunBudget::try_take() {
    int32_t h = held_.load(std::memory_order_seq_cst);
    for (;;) {
        const int32_t limit = places_.load(std::memory_order_seq_cst);
        if (limit > 0 && h >= limit) return false;
        if (held_.compare_exchange_weak(h, h + 1, std::memory_order_seq_cst)) {
            int32_t most = most_held_.load(std::memory_order_relaxed);
            while (most < h + 1 &&
                   !most_held_.compare_exchange_weak(most, h + 1, std::memory_order_relaxed)) {}
            return true;
        }
    }
}

void RunBudget::grant_locked() {
    while (waiters_ != nullptr) {
        if (!try_take()) return;
        // The lowest key, the earliest arrival among equal keys.
        Waiter** first = &waiters_;
        for (Waiter** at = &waiters_; *at != nullptr; at = &(*at)->next) {
            const Waiter* a = *at;
            const Waiter* b = *first;
            if (a->key != b->key ? a->key < b->key : a->arrival < b->arrival) first = at;
        }
        Waiter* w = *first;
        *first = w->next;
        waiting_.fetch_sub(1, std::memory_order_seq_cst);
        w->granted = true;
        w->cv.notify_one();
    }
}

void RunBudget::set_places(int32_t places) {
    std::lock_guard<std::mutex> lock(mutex_);
    places_.store(std::max(places, 0), std::memory_order_seq_cst);
    grant_locked();
}

int32_t RunBudget::places() const { return places_.load(std::memory_order_relaxed); }

int32_t RunBudget::held() const { return held_.load(std::memory_order_relaxed); }

void RunBudget::acquire(int64_t key) {
    // Without waiters a free place is taken at once; a thread that came
    // while others wait queues behind the lower keys.
    if (waiting_.load(std::memory_order_seq_cst) == 0 && try_take()) return;
    std::unique_lock<std::mutex> lock(mutex_);
    Waiter self;
    self.key = key;
    self.arrival = arrivals_++;
    self.next = waiters_;
    waiters_ = &self;
    waiting_.fetch_add(1, std::memory_order_seq_cst);
    grant_locked();  // a place freed meanwhile, or none waits before this one
    self.cv.wait(lock, [&self] { return self.granted; });
}

void RunBudget::release() {
    if (held_.fetch_sub(1, std::memory_order_seq_cst) <= 0) held_.fetch_add(1);  // none was held
    if (waiting_.load(std::memory_order_seq_cst) == 0) return;
    std::lock_guard<std::mutex> lock(mutex_);
    grant_locked();
}

namespace {
// The calling thread's seat: the thread's own, not a run's. The waits of an
// event and of the FFT back end's lock give the thread's place up and take
// it again (RunBudgetPause) without being handed the seat, and a poster asks
// whether its place is wanted (run_budget_contended); the key the places are
// taken with is the seat's own (the block the thread works on).
thread_local RunBudgetSeat* t_seat = nullptr;
}  // namespace

RunBudgetSeat::RunBudgetSeat(std::shared_ptr<RunBudget> budget, const std::atomic<int64_t>* key)
    : budget_(std::move(budget)), outer_(t_seat), key_(key) {
    t_seat = this;
    if (budget_ != nullptr) {
        budget_->acquire(this->key());
        held_ = true;
    }
}

RunBudgetSeat::~RunBudgetSeat() {
    if (budget_ != nullptr && held_) budget_->release();
    t_seat = outer_;
}

RunBudgetPause::RunBudgetPause() : seat_(t_seat) {
    if (seat_ == nullptr || seat_->budget_ == nullptr || !seat_->held_) {
        seat_ = nullptr;
        return;
    }
    seat_->held_ = false;
    seat_->budget_->release();
}

RunBudgetPause::~RunBudgetPause() {
    if (seat_ == nullptr) return;
    seat_->budget_->acquire(seat_->key());
    seat_->held_ = true;
}

bool run_budget_contended() {
    const RunBudgetSeat* seat = t_seat;
    return seat != nullptr && seat->contended();
}

}  // namespace vantrel
