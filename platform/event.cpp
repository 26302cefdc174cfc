#include "platform/event.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/run_budget.h"

namespace vantrel {

namespace {

// The longest look before sleeping, taken only while this event's waits
// have been that short (a run of quick hand-offs, where a sleep and its
// wake-up would cost more than the look); and the look of a wait while
// they have been longer than that (a hand-off seldom comes that soon then,
// and a longer look would only burn the processor).
constexpr int32_t kMaxSpinNs = 40000;
constexpr int32_t kMinSpinNs = 1000;

// A look pauses between its looks at the flag and reads the clock only
// after every kPausesPerClockRead of them (a pause takes some tens of
// nanoseconds, a clock read about as long). It offers the processor to
// other threads (the setter may be one waiting for it) once every
// kYieldGapNs of looking: a yield is a system call that costs as much as
// some twenty pauses and finds no other thread most of the time.
constexpr int kPausesPerClockRead = 64;
constexpr int64_t kYieldGapNs = 20000;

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
    // A look without the lock first; the event is cleared under it, so a
    // wait that takes the event follows everything before every set, as a
    // wait on a lock and a condition does.
    if (!signalled_.load(std::memory_order_relaxed)) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    return take_locked();
}

bool AutoResetEvent::take_locked() {
    if (!signalled_.load(std::memory_order_relaxed)) return false;
    signalled_.store(false, std::memory_order_relaxed);
    return true;
}

bool AutoResetEvent::spin_take(int32_t budget) {
    const Clock::time_point t0 = Clock::now();
    int64_t next_yield = kYieldGapNs;
    for (int i = 1;; ++i) {
        if (try_take()) return true;
        if (i % kPausesPerClockRead == 0) {
            const int64_t t = since(t0);
            if (t >= budget) return false;
            if (t >= next_yield) {
                std::this_thread::yield();
                next_yield = t + kYieldGapNs;
            }
        }
        cpu_relax();
    }
}

void AutoResetEvent::note_wait(int64_t nanoseconds) {
    spin_ns_.store(nanoseconds <= kMaxSpinNs ? kMaxSpinNs : kMinSpinNs, std::memory_order_relaxed);
}

// The flag is written under the lock; the sleeper count is read after it.
// A waiter counts itself before it takes the lock to look at the flag, so a
// setter that finds no sleeper set the flag before that look, and one that
// finds a sleeper wakes it after its look (it holds the lock until it
// sleeps): the wake-up never falls between the two.
void AutoResetEvent::set() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        signalled_.store(true, std::memory_order_relaxed);
    }
    if (sleepers_.load(std::memory_order_seq_cst) != 0) cv_.notify_one();
}

void AutoResetEvent::alert() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        alerted_.store(true, std::memory_order_relaxed);
    }
    if (sleepers_.load(std::memory_order_seq_cst) != 0) cv_.notify_all();
}

void AutoResetEvent::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    signalled_.store(false, std::memory_order_relaxed);
}

template <typename TimePoint>
bool AutoResetEvent::wait_until(bool timed, TimePoint deadline, int32_t look) {
    const Clock::time_point t0 = Clock::now();
    const bool own_budget = look <= 0;  // only such waits teach the event its budget
    for (;;) {
        const bool alerted = alerted_.exchange(false, std::memory_order_relaxed);
        int32_t budget = look > 0 ? look : spin_ns_.load(std::memory_order_relaxed);
        if (alerted) budget = kAlertSpinNs;
        // A thread whose processor place another thread waits for looks
        // only briefly: its look would keep that thread off the processor.
        if (run_budget_contended()) budget = std::min(budget, kMinSpinNs);
        if (spin_take(budget)) break;
        look = 0;  // after a sleep, any look again is the event's own
        sleepers_.fetch_add(1, std::memory_order_seq_cst);
        bool woken = true;
        bool taken = false;
        {
            // The sleep gives up the thread's processor place, if it has
            // one; it takes one again after the lock is let go.
            RunBudgetPause pause;
            std::unique_lock<std::mutex> lock(mutex_);
            auto ready = [this] {
                return signalled_.load(std::memory_order_relaxed) ||
                       alerted_.load(std::memory_order_relaxed);
            };
            if (timed)
                woken = cv_.wait_until(lock, deadline, ready);
            else
                cv_.wait(lock, ready);
            taken = take_locked();
        }
        sleepers_.fetch_sub(1, std::memory_order_relaxed);
        if (taken) break;
        if (!woken) return false;  // timed out
        // Alerted, or another waiter took the event: look again.
    }
    if (own_budget) note_wait(since(t0));
    return true;
}

void AutoResetEvent::wait() {
    if (try_take()) return;
    wait_until(false, Clock::time_point{});
}

void AutoResetEvent::wait_looking(int32_t look_ns) {
    if (try_take()) return;
    wait_until(false, Clock::time_point{}, std::min(look_ns, kAlertSpinNs));
}

bool AutoResetEvent::wait_for(int milliseconds) {
    if (try_take()) return true;
    if (milliseconds <= 0) return false;
    return wait_until(true, Clock::now() + std::chrono::milliseconds(milliseconds));
}

bool AutoResetEvent::is_set() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return signalled_.load(std::memory_order_relaxed);
}

}  // namespace vantrel
