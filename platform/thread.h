#pragma once
// Named threads with a chosen stack size, processor affinity codes and
// best-effort priorities.
//
// Affinity codes, as the settings store them:
//   1022  every processor the process may use (read once at start)
//   1023  the explicit 32-bit mask given with the code (bit n = processor n)
//   n     processor n alone
// A code that selects no processor that exists leaves the affinity unchanged.

#include <pthread.h>
#include <sched.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace vantrel {

inline constexpr int kAffinityAllCores = 1022;
inline constexpr int kAffinityExplicitMask = 1023;
inline constexpr int32_t kAffinityMaskAll = -1;

// The thread mask an affinity code stands for: 1022 all processors (-1),
// 1023 the pair's own mask, any other n the single processor n & 31.
int32_t affinity_mask_for(int32_t code, int32_t mask);

enum class ThreadPriority { Idle, Lowest, BelowNormal, Normal, AboveNormal, Highest, TimeCritical };

// The processor set an affinity code stands for; false when it names no
// processor that this machine has.
bool affinity_cpu_set(int code, uint32_t mask, cpu_set_t& out);

// Applies an affinity code to the calling thread; false when nothing changed.
bool set_current_thread_affinity(int code, uint32_t mask);

// Names the calling thread (the system keeps at most 15 characters).
void set_current_thread_name(const std::string& name);

// Best effort: raising a priority needs privileges and may silently fail.
void set_current_thread_priority(ThreadPriority priority);
ThreadPriority current_thread_priority();

// A failure a test plants in this thread's thread starts, as
// t_allocations_before_failure does in its allocations (platform/memory.h):
// while the count is 0 or more, each start takes one from it, and the one
// that finds it at 0 fails as when the system has no room for another
// thread (the count is then -1). At -1, its value unless a test sets it,
// nothing fails.
extern thread_local long t_thread_starts_before_failure;

// What a thread that the system cannot start (it has no room for another,
// or the user may run no more) is told as.
inline constexpr const char* kThreadStartFailureText = "a processing thread could not be started";

// Thrown where a thread that cannot be started fails what is being built.
// Its text is a literal: throwing it allocates nothing of its own.
class ThreadStartFailure : public std::exception {
public:
    const char* what() const noexcept override { return kThreadStartFailureText; }
};

class Thread {
public:
    Thread() = default;
    ~Thread();  // joins a thread still running
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Starts `body` on a new thread named `name`. The stack is at least
    // `stack_bytes` (never below a floor that 64-bit code needs). The new
    // thread starts with flush-to-zero on, the stop signals blocked and the
    // given priority; an exception that leaves `body` ends the thread with a
    // line on standard error.
    bool start(const std::string& name, std::size_t stack_bytes, std::function<void()> body,
               ThreadPriority priority = ThreadPriority::Normal);
    void join();
    bool running() const { return started_; }
    const std::string& name() const { return name_; }
    bool set_affinity(int code, uint32_t mask);

private:
    static void* trampoline(void* arg);
    pthread_t handle_{};
    bool started_ = false;
    std::string name_;
};

}  // namespace vantrel
