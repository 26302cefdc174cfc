#include "platform/signals.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>

namespace vantrel {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

volatile sig_atomic_t g_stop_signal = 0;
// A pipe the handler writes a byte into, so a wait on a stream also ends
// for a signal that came just before the wait began.
int g_wake[2] = {-1, -1};

extern "C" void on_stop_signal(int sig) {
    if (g_stop_signal == 0) {
        const int saved_errno = errno;
        g_stop_signal = sig;
        if (g_wake[1] >= 0) {
            const char byte = 1;
            const ssize_t ignored = ::write(g_wake[1], &byte, 1);
            (void)ignored;
        }
        errno = saved_errno;
        return;
    }
    // A second request: the run is not ending by itself; end it now.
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
    if (::pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) g_wake[0] = g_wake[1] = -1;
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

bool wait_ready_or_stop(int fd, bool for_writing) {
    for (;;) {
        if (g_stop_signal != 0) return false;
        pollfd fds[2] = {{fd, static_cast<short>(for_writing ? POLLOUT : POLLIN), 0},
                         {g_wake[0], POLLIN, 0}};
        const int n = ::poll(fds, g_wake[0] >= 0 ? 2 : 1, -1);
        if (g_stop_signal != 0) return false;
        if (n > 0) return true;  // ready, or an error or hang-up the read or write will tell
        if (n < 0 && errno != EINTR) return true;
    }
}

bool wait_ready(int fd, bool for_writing, int milliseconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              until - std::chrono::steady_clock::now())
                              .count();
        pollfd one{fd, static_cast<short>(for_writing ? POLLOUT : POLLIN), 0};
        const int n = ::poll(&one, 1, static_cast<int>(std::max<long long>(0, left)));
        if (n > 0 || (n < 0 && errno != EINTR)) return true;  // an error the write will tell
        if (n == 0) return false;
    }
}

StreamRoom wait_for_room(int fd) {
    if (wait_ready_or_stop(fd, true)) return StreamRoom::free;
    return wait_ready(fd, true, kStopDrainMilliseconds) ? StreamRoom::after_stop : StreamRoom::none;
}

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

void block_stop_signals() {
    const sigset_t set = stop_set();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

}  // namespace vantrel
