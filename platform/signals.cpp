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
// Who sent the first stop signal: the sending process's id, when a process
// sent it (kill, sigqueue, tgkill); 0 with `g_stop_by_process` 0 when the
// kernel did (the terminal's Ctrl-C or hang-up).
volatile sig_atomic_t g_stop_sender = 0;
volatile sig_atomic_t g_stop_by_process = 0;
// A pipe the handler writes a byte into, so a wait on a stream also ends
// for a signal that came just before the wait began.
int g_wake[2] = {-1, -1};

// The first stop signal sets the alarm clock: a run that then goes
// kStopGraceSeconds without ending, and without a stream taking any of what
// it writes (each such take sets the clock again), waits for something
// that never comes (a processing thread that never answers its teardown,
// say), and the clock ends it by the signal, as a second request would.
void start_stop_grace() { ::alarm(kStopGraceSeconds); }

// The stop signals are blocked on every thread but the main one, so the
// signal sent to the process is taken there, with its default action.
extern "C" void on_stop_grace_over(int /*sig*/) {
    const int sig = g_stop_signal;
    if (sig == 0) return;
    ::signal(sig, SIG_DFL);
    ::kill(::getpid(), sig);
}

// Whether a process sent the signal, as opposed to the kernel.
bool sent_by_process(const siginfo_t* info) {
    return info != nullptr &&
           (info->si_code == SI_USER || info->si_code == SI_QUEUE || info->si_code == SI_TKILL);
}

// The first stop signal is the request to stop. A later one is the same
// request when it is the same signal, sent by the same process: timeout
// sends its signal to the program and then to its own process group, and
// `kill $p; kill $p` sends it twice, within moments, so that the second
// often comes once the first has been taken. Any other stop signal ends the
// program at once: another signal, one from another process, or one from
// the terminal (a second Ctrl-C, which the kernel sends). The rule looks
// only at who sent what, never at when, so two signals are told apart the
// same way however the program and the sender are scheduled. The stop
// signals are blocked while the handler runs (see install_stop_handlers):
// one handler never interrupts another, and each sees the first request
// whole.
extern "C" void on_stop_signal(int sig, siginfo_t* info, void* /*context*/) {
    const bool by_process = sent_by_process(info);
    const int sender = by_process ? static_cast<int>(info->si_pid) : 0;
    if (g_stop_signal == 0) {
        const int saved_errno = errno;
        g_stop_sender = sender;
        g_stop_by_process = by_process ? 1 : 0;
        g_stop_signal = sig;
        start_stop_grace();
        if (g_wake[1] >= 0) {
            const char byte = 1;
            const ssize_t ignored = ::write(g_wake[1], &byte, 1);
            (void)ignored;
        }
        errno = saved_errno;
        return;
    }
    if (sig == g_stop_signal && by_process && g_stop_by_process != 0 && sender == g_stop_sender)
        return;  // the first request again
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
    action.sa_sigaction = on_stop_signal;
    action.sa_mask = stop_set();  // one handler at a time
    // SA_SIGINFO: the handler is told who sent the signal. No restart: a
    // blocking read or write returns.
    action.sa_flags = SA_SIGINFO;
    for (int sig : kStopSignals) {
        struct sigaction old {};
        if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        ::sigaction(sig, &action, nullptr);
    }
    // The alarm clock after a stop: its own handler, whatever the program
    // was started with, and not blocked on this thread or on those it
    // starts.
    struct sigaction grace {};
    grace.sa_handler = on_stop_grace_over;
    sigemptyset(&grace.sa_mask);
    ::sigaction(SIGALRM, &grace, nullptr);
    sigset_t alarm_set;
    sigemptyset(&alarm_set);
    sigaddset(&alarm_set, SIGALRM);
    ::pthread_sigmask(SIG_UNBLOCK, &alarm_set, nullptr);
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
        if (n > 0 || (n < 0 && errno != EINTR)) {
            // The stream takes (or gives) again: the run goes on after a stop.
            if (g_stop_signal != 0) start_stop_grace();
            return true;  // or an error the write will tell
        }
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
