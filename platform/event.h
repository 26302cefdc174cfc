#pragma once
// A binary auto-reset event: set() lets exactly one wait through and the
// event clears itself when that wait returns; setting an event that is
// already set changes nothing.
//
// A wait first looks at the event for a short while (a microsecond, or some
// tens of microseconds while this event's recent waits were that short)
// before it sleeps, so that a hand-off which comes at once costs no sleep
// and no wake-up, and one that comes later costs no processor time while
// the waiter sleeps; set() wakes a sleeper only when one sleeps. A setter
// that knows the event will be set soon calls alert() ahead of time: a
// sleeping waiter wakes then and looks at the event for a longer, still
// bounded while (at most kAlertSpinNs) before it sleeps again, so that a
// set that comes that soon finds it awake.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace vantrel {

class AutoResetEvent {
public:
    explicit AutoResetEvent(bool initially_set = false) : signalled_(initially_set) {}
    AutoResetEvent(const AutoResetEvent&) = delete;
    AutoResetEvent& operator=(const AutoResetEvent&) = delete;

    static constexpr int32_t kAlertSpinNs = 50000;

    void set();
    void reset();
    // The event will be set soon (see above); it stays clear.
    void alert();
    // Waits without a time limit.
    void wait();
    // Waits without a time limit, looking at the event for up to `look_ns`
    // (at most kAlertSpinNs) before it sleeps, however long this event's
    // recent waits took: for a waiter that knows its set usually comes that
    // soon.
    void wait_looking(int32_t look_ns);
    // Waits at most `milliseconds`; true when the event was set (and is now
    // cleared), false on time-out. A time-out of 0 only polls.
    bool wait_for(int milliseconds);
    // True when set, without clearing it (for tests and diagnostics).
    bool is_set() const;
    // For tests: how many waits sleep (or are about to) on the event, and
    // whether an alert is still waiting for a waiter to look.
    int32_t sleepers() const { return sleepers_.load(std::memory_order_seq_cst); }
    bool alert_pending() const { return alerted_.load(std::memory_order_relaxed); }

private:
    // Clears a set event; true when this call cleared it.
    bool try_take();
    bool take_locked();  // the same, with the lock held
    // Looks at the event for up to `budget` ns; true when it was taken
    // meanwhile.
    bool spin_take(int32_t budget);
    // The wait of wait(), wait_looking and wait_for (until `deadline` when
    // `timed`); a `look` of 0 or less takes the event's own spin budget.
    template <typename TimePoint>
    bool wait_until(bool timed, TimePoint deadline, int32_t look = 0);
    // The spin budget of the next wait, from how long this one took.
    void note_wait(int64_t nanoseconds);

    std::atomic<bool> signalled_;
    std::atomic<bool> alerted_{false};
    std::atomic<int32_t> sleepers_{0};
    std::atomic<int32_t> spin_ns_{0};  // the spin budget of the next wait
    mutable std::mutex mutex_;
    std::condition_variable cv_;
};

}  // namespace vantrel
