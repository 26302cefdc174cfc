#include "platform/run_budget.h"

#include <algorithm>
#include <condition_variable>
#include <utility>

namespace vantrel {

struct RunBudget::Waiter {
    int64_t key = 0;
    uint64_t arrival = 0;
    bool granted = false;
    std::condition_variable cv;
};

void RunBudget::grant_locked() {
    while (!waiters_.empty() && (places_ <= 0 || held_ < places_)) {
        auto first = std::min_element(
            waiters_.begin(), waiters_.end(), [](const Waiter* a, const Waiter* b) {
                return a->key != b->key ? a->key < b->key : a->arrival < b->arrival;
            });
        Waiter* w = *first;
        waiters_.erase(first);
        waiting_.store(static_cast<int32_t>(waiters_.size()), std::memory_order_relaxed);
        ++held_;
        w->granted = true;
        w->cv.notify_one();
    }
}

void RunBudget::set_places(int32_t places) {
    std::lock_guard<std::mutex> lock(mutex_);
    places_ = std::max(places, 0);
    grant_locked();
}

int32_t RunBudget::places() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return places_;
}

int32_t RunBudget::held() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return held_;
}

void RunBudget::acquire(int64_t key) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (waiters_.empty() && (places_ <= 0 || held_ < places_)) {
        ++held_;
        return;
    }
    Waiter self;
    self.key = key;
    self.arrival = arrivals_++;
    waiters_.push_back(&self);
    waiting_.store(static_cast<int32_t>(waiters_.size()), std::memory_order_relaxed);
    self.cv.wait(lock, [&self] { return self.granted; });
}

void RunBudget::release() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (held_ > 0) --held_;
    grant_locked();
}

namespace {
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

std::shared_ptr<RunBudget> current_run_budget() {
    return t_seat != nullptr ? t_seat->budget_ : nullptr;
}

int64_t current_run_budget_key() { return t_seat != nullptr ? t_seat->key() : 0; }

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
    return seat != nullptr && seat->budget_ != nullptr && seat->held_ &&
           seat->budget_->has_waiters();
}

}  // namespace vantrel
