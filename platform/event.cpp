#include "platform/event.h"

#include <chrono>
#include <thread>

namespace vantrel {

namespace {

// The longest look before sleeping, and the look of a wait while this
// event's waits have been longer than that (a hand-off seldom comes that
// soon then, and a longer look would only burn the processor).
constexpr int32_t kMaxSpinNs = 40000;
constexpr int32_t kMinSpinNs = 1000;

using Clock = std::chrono::steady_clock;

inline void cpu_relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

int64_t since(Clock::time_point t0) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - t0).count();
}

}  // namespace

bool AutoResetEvent::try_take() {
    bool expected = true;
    return signalled_.load(std::memory_order_seq_cst) &&
           signalled_.compare_exchange_strong(expected, false, std::memory_order_seq_cst, std::memory_order_seq_cst);
}

bool AutoResetEvent::spin_take(int32_t budget) {
    const Clock::time_point t0 = Clock::now();
    for (int i = 1;; ++i) {
        if (try_take()) return true;
        if ((i & 31) == 0) {
            const int64_t t = since(t0);
            if (t >= budget) return false;
            // Past the first microseconds the look gives way to any other
            // thread that wants this processor (the setter may be one).
            if (t >= kMinSpinNs) std::this_thread::yield();
        }
        cpu_relax();
    }
}

void AutoResetEvent::note_wait(int64_t nanoseconds) {
    spin_ns_.store(nanoseconds <= kMaxSpinNs ? kMaxSpinNs : kMinSpinNs, std::memory_order_relaxed);
}

// The flag first, then the sleeper count (both in one total order with the
// waiter's count, then flag): a waiter that is not counted yet sees the
// flag; a counted one is woken under the mutex it checks the flag under, so
// the wake-up cannot fall between its check and its sleep.
void AutoResetEvent::set() {
    signalled_.store(true, std::memory_order_seq_cst);
    if (sleepers_.load(std::memory_order_seq_cst) == 0) return;
    { std::lock_guard<std::mutex> lock(mutex_); }
    cv_.notify_one();
}

void AutoResetEvent::alert() {
    alerted_.store(true, std::memory_order_seq_cst);
    if (sleepers_.load(std::memory_order_seq_cst) == 0) return;
    { std::lock_guard<std::mutex> lock(mutex_); }
    cv_.notify_all();
}

void AutoResetEvent::reset() { signalled_.store(false, std::memory_order_relaxed); }

template <typename TimePoint>
bool AutoResetEvent::wait_until(bool timed, TimePoint deadline) {
    const Clock::time_point t0 = Clock::now();
    for (;;) {
        const bool alerted = alerted_.exchange(false, std::memory_order_seq_cst);
        if (spin_take(alerted ? kAlertSpinNs : spin_ns_.load(std::memory_order_relaxed))) break;
        sleepers_.fetch_add(1, std::memory_order_seq_cst);
        bool woken = true;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            auto ready = [this] {
                return signalled_.load(std::memory_order_seq_cst) || alerted_.load(std::memory_order_seq_cst);
            };
            if (timed)
                woken = cv_.wait_until(lock, deadline, ready);
            else
                cv_.wait(lock, ready);
        }
        sleepers_.fetch_sub(1, std::memory_order_relaxed);
        if (try_take()) break;
        if (!woken) return false;  // timed out
        // Alerted, or another waiter took the event: look again.
    }
    note_wait(since(t0));
    return true;
}

void AutoResetEvent::wait() {
    if (try_take()) return;
    wait_until(false, Clock::time_point{});
}

bool AutoResetEvent::wait_for(int milliseconds) {
    if (try_take()) return true;
    if (milliseconds <= 0) return false;
    return wait_until(true, Clock::now() + std::chrono::milliseconds(milliseconds));
}

bool AutoResetEvent::is_set() const { return signalled_.load(std::memory_order_relaxed); }

}  // namespace vantrel
