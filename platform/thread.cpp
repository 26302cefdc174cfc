#include "platform/thread.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <memory>

#include "platform/fpu.h"
#include "platform/memory.h"
#include "platform/signals.h"

namespace vantrel {

thread_local long t_thread_starts_before_failure = -1;

namespace {

constexpr std::size_t kMinimumStack = 512 * 1024;

// The affinity the process had when the program started: what "all cores"
// means.
const cpu_set_t& process_affinity() {
    static const cpu_set_t set = [] {
        cpu_set_t s;
        CPU_ZERO(&s);
        if (sched_getaffinity(0, sizeof(s), &s) != 0) {
            for (int i = 0; i < CPU_SETSIZE; ++i) CPU_SET(i, &s);
        }
        return s;
    }();
    return set;
}

thread_local ThreadPriority t_priority = ThreadPriority::Normal;

int nice_for(ThreadPriority p) {
    switch (p) {
        case ThreadPriority::Idle: return 19;
        case ThreadPriority::Lowest: return 10;
        case ThreadPriority::BelowNormal: return 5;
        case ThreadPriority::Normal: return 0;
        case ThreadPriority::AboveNormal: return -5;
        case ThreadPriority::Highest: return -10;
        case ThreadPriority::TimeCritical: return -15;
    }
    return 0;
}

struct StartRecord {
    std::function<void()> body;
    std::string name;
    ThreadPriority priority;
};

}  // namespace

int32_t affinity_mask_for(int32_t code, int32_t mask) {
    if (code == kAffinityAllCores) return kAffinityMaskAll;
    if (code == kAffinityExplicitMask) return mask;
    return static_cast<int32_t>(uint32_t{1} << (static_cast<uint32_t>(code) & 31u));
}

bool affinity_cpu_set(int code, uint32_t mask, cpu_set_t& out) {
    CPU_ZERO(&out);
    const cpu_set_t& all = process_affinity();
    if (code == kAffinityAllCores) {
        out = all;
    } else if (code == kAffinityExplicitMask) {
        for (int i = 0; i < 32; ++i)
            if ((mask >> i) & 1u) CPU_SET(i, &out);
    } else if (code >= 0 && code < CPU_SETSIZE) {
        // Processor n itself. Every code a settings file can hold (the
        // list offers processors 0 to 15) names the processor of the mask
        // record's n & 31; past 31 the machine's wider sets name processor
        // n, where the mask record, 32 bits wide, wraps.
        CPU_SET(code, &out);
    }
    CPU_AND(&out, &out, &all);
    return CPU_COUNT(&out) > 0;
}

bool set_current_thread_affinity(int code, uint32_t mask) {
    cpu_set_t set;
    if (!affinity_cpu_set(code, mask, set)) return false;
    return pthread_setaffinity_np(pthread_self(), sizeof(set), &set) == 0;
}

void set_current_thread_name(const std::string& name) {
    pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
}

void set_current_thread_priority(ThreadPriority priority) {
    t_priority = priority;
    pid_t tid = static_cast<pid_t>(syscall(SYS_gettid));
    setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice_for(priority));  // may fail: best effort
}

ThreadPriority current_thread_priority() { return t_priority; }

Thread::~Thread() { join(); }

void* Thread::trampoline(void* arg) {
    std::unique_ptr<StartRecord> rec(static_cast<StartRecord*>(arg));
    // Stop signals go to the main thread, whose reads and writes they cut
    // short; a processing thread never takes one.
    block_stop_signals();
    enable_flush_to_zero();
    set_current_thread_name(rec->name);
    if (rec->priority != ThreadPriority::Normal) set_current_thread_priority(rec->priority);
    // The bodies handle their own failures; should one still let an
    // exception out, the thread ends with a line on standard error instead
    // of taking the program down.
    try {
        rec->body();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Error: thread %s ended by an exception: %s\n", rec->name.c_str(),
                     failure_text(e));
    } catch (...) {
        std::fprintf(stderr, "Error: thread %s ended by an exception\n", rec->name.c_str());
    }
    return nullptr;
}

bool Thread::start(const std::string& name, std::size_t stack_bytes, std::function<void()> body,
                   ThreadPriority priority) {
    if (started_) return false;
    if (t_thread_starts_before_failure >= 0 && t_thread_starts_before_failure-- == 0) return false;
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return false;
    std::size_t stack = stack_bytes < kMinimumStack ? kMinimumStack : stack_bytes;
    pthread_attr_setstacksize(&attr, stack);
    // Everything that can fail comes before the thread exists: once it
    // runs, this object knows it (and its destructor joins it).
    std::unique_ptr<StartRecord> rec;
    try {
        name_ = name;
        rec = std::make_unique<StartRecord>(StartRecord{std::move(body), name, priority});
    } catch (...) {
        pthread_attr_destroy(&attr);
        throw;
    }
    int rc = pthread_create(&handle_, &attr, &Thread::trampoline, rec.get());
    pthread_attr_destroy(&attr);
    if (rc != 0) return false;
    rec.release();  // the thread owns it now
    started_ = true;
    return true;
}

void Thread::join() {
    if (!started_) return;
    pthread_join(handle_, nullptr);
    started_ = false;
}

bool Thread::set_affinity(int code, uint32_t mask) {
    if (!started_) return false;
    cpu_set_t set;
    if (!affinity_cpu_set(code, mask, set)) return false;
    return pthread_setaffinity_np(handle_, sizeof(set), &set) == 0;
}

}  // namespace vantrel
