#pragma once
// Test helper: runs a body on a thread of its own (joined at the latest
// when the Waiter goes) and tells whether it has finished. A body that
// never finishes hangs the test, which its time limit then fails.
#include <atomic>
#include <thread>

namespace vantrel::test_support {

class Waiter {
public:
    template <typename F>
    explicit Waiter(F body)
        : thread_([this, body] {
              body();
              finished_.store(true);
          }) {}
    ~Waiter() { join(); }
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;

    bool finished() const { return finished_.load(); }
    // Waits until the body has finished.
    void join() {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::atomic<bool> finished_{false};
    std::thread thread_;
};

}  // namespace vantrel::test_support
