#pragma once
// A binary auto-reset event: set() lets exactly one wait through and the
// event clears itself when that wait returns; setting an event that is
// already set changes nothing.

#include <condition_variable>
#include <mutex>

namespace vantrel {

class AutoResetEvent {
public:
    explicit AutoResetEvent(bool initially_set = false) : signalled_(initially_set) {}
    AutoResetEvent(const AutoResetEvent&) = delete;
    AutoResetEvent& operator=(const AutoResetEvent&) = delete;

    void set();
    void reset();
    // Waits without a time limit.
    void wait();
    // Waits at most `milliseconds`; true when the event was set (and is now
    // cleared), false on time-out. A time-out of 0 only polls.
    bool wait_for(int milliseconds);
    // True when set, without clearing it (for tests and diagnostics).
    bool is_set() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    bool signalled_;
};

}  // namespace vantrel
