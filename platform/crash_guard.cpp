#include "platform/crash_guard.h"

#include <pthread.h>
#include <setjmp.h>
#include <signal.h>
#include <ucontext.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace vantrel {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
constexpr std::size_t kAltStackBytes = 64 * 1024;

struct GuardFrame {
    sigjmp_buf jump;
    CrashInfo* info;
    GuardFrame* outer;
};

thread_local GuardFrame* t_frame = nullptr;

// Each guarded thread gets an alternate signal stack, so that a fault caused
// by an exhausted stack can still be handled. It is released when the
// thread ends, by the destructor of a key of the thread library: the stack
// is a plain pointer, since a thread_local with a destructor registers it at
// its first use in each thread, and the C library ends the program when it
// cannot get the memory for that (the stack itself is only gone without).
thread_local void* t_alt_stack = nullptr;

void release_alt_stack(void* memory) {
    stack_t ss{};
    ss.ss_flags = SS_DISABLE;
    sigaltstack(&ss, nullptr);
    if (t_alt_stack == memory) t_alt_stack = nullptr;
    std::free(memory);
}

// The key, or none (-1) when the thread library has none left: the threads
// then go without an alternate stack.
long alt_stack_key() {
    static const long key = [] {
        pthread_key_t k{};
        return pthread_key_create(&k, &release_alt_stack) == 0 ? static_cast<long>(k) : -1L;
    }();
    return key;
}

void ensure_alt_stack() {
    if (t_alt_stack != nullptr) return;
    const long key = alt_stack_key();
    if (key < 0) return;
    void* memory = std::malloc(kAltStackBytes);
    if (memory == nullptr) return;
    stack_t ss{};
    ss.ss_sp = memory;
    ss.ss_size = kAltStackBytes;
    ss.ss_flags = 0;
    if (pthread_setspecific(static_cast<pthread_key_t>(key), memory) != 0) {
        std::free(memory);
        return;
    }
    if (sigaltstack(&ss, nullptr) != 0) {
        pthread_setspecific(static_cast<pthread_key_t>(key), nullptr);
        std::free(memory);
        return;
    }
    t_alt_stack = memory;
}

uint32_t code_for(int sig, int si_code) {
    switch (sig) {
        case SIGSEGV: return kExceptionAccessViolation;
        case SIGBUS: return kExceptionInPageError;
        case SIGILL: return kExceptionIllegalInstruction;
        case SIGFPE:
            if (si_code == FPE_INTDIV) return kExceptionIntDivideByZero;
            if (si_code == FPE_INTOVF) return kExceptionIntOverflow;
            return kExceptionFloat;
    }
    return 0;
}

void crash_handler(int sig, siginfo_t* si, void* context) {
    GuardFrame* frame = t_frame;
    if (frame == nullptr) {
        // Not ours: restore the default action and let the fault happen again.
        struct sigaction dfl {};
        dfl.sa_handler = SIG_DFL;
        sigemptyset(&dfl.sa_mask);
        sigaction(sig, &dfl, nullptr);
        return;
    }
    CrashInfo& info = *frame->info;
    info = CrashInfo{};
    info.signal = sig;
    info.code = code_for(sig, si->si_code);
    const auto* uc = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
    info.address = static_cast<uint64_t>(uc->uc_mcontext.gregs[REG_RIP]);
    if (sig == SIGSEGV || sig == SIGBUS) {
        info.has_access = true;
        // The page fault's error code: bit 4 an instruction fetch, bit 1 a
        // write; the report's kinds are 8, 1 and 0 (a read).
        const auto error = uc->uc_mcontext.gregs[REG_ERR];
        info.access = (error & 0x10) != 0 ? 8 : (error & 2) != 0 ? 1 : 0;
        info.location = reinterpret_cast<uint64_t>(si->si_addr);
    }
#else
    (void)uc;
    info.address = reinterpret_cast<uint64_t>(si->si_addr);
#endif
    t_frame = frame->outer;
    siglongjmp(frame->jump, 1);
}

void install_handlers() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int sig : kSignals) {
            struct sigaction sa {};
            sa.sa_sigaction = &crash_handler;
            sa.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
            sigemptyset(&sa.sa_mask);
            sigaction(sig, &sa, nullptr);
        }
    });
}

}  // namespace

bool crash_guards_enabled() {
    static const bool enabled = [] {
        const char* v = std::getenv("VANTREL_NO_CRASH_GUARDS");
        return v == nullptr || v[0] == '\0' || std::strcmp(v, "0") == 0;
    }();
    return enabled;
}

bool run_guarded(const std::function<void()>& body, CrashInfo& info) {
    if (!crash_guards_enabled()) {
        body();
        return true;
    }
    install_handlers();
    ensure_alt_stack();
    GuardFrame frame;
    frame.info = &info;
    frame.outer = t_frame;
    if (sigsetjmp(frame.jump, 1) != 0) {
        // Came back from a fault; the handler already popped the frame.
        return false;
    }
    t_frame = &frame;
    try {
        body();
    } catch (...) {
        // An exception is not a fault: the frame goes and the exception on.
        t_frame = frame.outer;
        throw;
    }
    t_frame = frame.outer;
    return true;
}

uint64_t crash_offset_base() { return reinterpret_cast<uint64_t>(&run_guarded); }

}  // namespace vantrel
