#include "platform/signals.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace vantrel {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kPathSlots = 4;
constexpr std::size_t kPathBytes = 4096;

volatile sig_atomic_t g_stop_signal = 0;

// Registered paths: a slot's text is written only while its flag is clear.
struct PathSlot {
    char path[kPathBytes];
    std::atomic<int> used{0};
};
PathSlot g_paths[kPathSlots];

extern "C" void on_stop_signal(int sig) {
    if (g_stop_signal == 0) {
        g_stop_signal = sig;
        return;
    }
    // A second request: the run is not ending by itself; end it now.
    for (PathSlot& slot : g_paths) {
        if (slot.used.load() == 1) ::unlink(slot.path);
    }
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

sigset_t stop_set() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kStopSignals) sigaddset(&set, sig);
    return set;
}

}  // namespace

void install_stop_handlers() {
    static std::atomic<bool> installed{false};
    if (installed.exchange(true)) return;
    struct sigaction action {};
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a blocking read or write returns
    for (int sig : kStopSignals) {
        struct sigaction old {};
        if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        ::sigaction(sig, &action, nullptr);
    }
}

int stop_signal() { return g_stop_signal; }

void clear_stop_signal() { g_stop_signal = 0; }

void end_by_stop_signal() {
    const int sig = g_stop_signal;
    if (sig == 0) return;
    ::signal(sig, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(sig);
}

void register_stop_path(const std::string& path) {
    if (path.empty() || path.size() >= kPathBytes) return;
    for (PathSlot& slot : g_paths) {
        int expected = 0;
        // Claimed with 2 while the text is written, published with 1.
        if (!slot.used.compare_exchange_strong(expected, 2)) continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        slot.used.store(1);
        return;
    }
}

void unregister_stop_path(const std::string& path) {
    for (PathSlot& slot : g_paths) {
        if (slot.used.load() == 1 && path == slot.path) {
            slot.used.store(0);
            return;
        }
    }
}

void block_stop_signals() {
    const sigset_t set = stop_set();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

}  // namespace vantrel
