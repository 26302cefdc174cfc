// The C library's registration of thread_local destructors, counted for the
// app test program (see thread_exit_registrations.h): the C++ runtime hands
// each registration to __cxa_thread_atexit_impl, which the program replaces
// here and passes on to the C library's own. Kept in a file of its own, as
// the replacement allocation functions are.
#include "tests/app/thread_exit_registrations.h"

#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

namespace {

std::atomic<long> g_off_main{0};

}  // namespace

extern "C" int __cxa_thread_atexit_impl(void (*destructor)(void*), void* object, void* dso_symbol) {
    using Register = int (*)(void (*)(void*), void*, void*);
    static const auto library =
        reinterpret_cast<Register>(dlsym(RTLD_NEXT, "__cxa_thread_atexit_impl"));
    if (static_cast<pid_t>(::syscall(SYS_gettid)) != ::getpid())
        g_off_main.fetch_add(1, std::memory_order_relaxed);
    return library(destructor, object, dso_symbol);
}

namespace vantrel::testing {

long thread_exit_registrations_off_main() { return g_off_main.load(std::memory_order_relaxed); }

}  // namespace vantrel::testing
