#include "platform/crash_guard.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

#include "platform/thread.h"

namespace vantrel {
namespace {

// These functions fault on purpose; the sanitizers must let the fault happen.
int* volatile g_null = nullptr;
volatile int g_zero = 0;
volatile int g_sink = 0;

__attribute__((noinline, no_sanitize("undefined"))) void read_null() { g_sink = g_null[0]; }
__attribute__((noinline, no_sanitize("undefined"))) void divide_by_zero() { g_zero = 10 / g_zero; }
__attribute__((noinline, no_sanitize("undefined"))) void jump_to(void* code) {
    reinterpret_cast<void (*)()>(code)();
}

TEST(CrashGuard, NullReadInAGuardedThreadComesBackToTheGuard) {
    Thread t;
    CrashInfo info;
    std::atomic<int> result{-1};
    std::atomic<bool> went_on{false};
    ASSERT_TRUE(t.start("guarded", 0, [&] {
        result = run_guarded([] { read_null(); }, info) ? 1 : 0;
        went_on = true;  // the thread goes on after its guard
    }));
    t.join();
    EXPECT_EQ(result.load(), 0);
    EXPECT_TRUE(went_on.load());
    EXPECT_EQ(info.signal, SIGSEGV);
    EXPECT_EQ(info.code, kExceptionAccessViolation);
    EXPECT_TRUE(info.has_access);
    EXPECT_EQ(info.access, 0) << "a read";
    EXPECT_EQ(info.location, 0u);
    EXPECT_NE(info.address, 0u);
}

// A jump into memory that may not run (a data page) is reported as an
// execute fault, not as a read of that address.
TEST(CrashGuard, AJumpIntoDataIsAnExecuteFault) {
    const long page = sysconf(_SC_PAGESIZE);
    void* data = mmap(nullptr, static_cast<std::size_t>(page), PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(data, MAP_FAILED);
    std::memset(data, 0xC3, static_cast<std::size_t>(page));  // "ret", were it to run
    CrashInfo info;
    EXPECT_FALSE(run_guarded([data] { jump_to(data); }, info));
    EXPECT_EQ(info.code, kExceptionAccessViolation);
    EXPECT_TRUE(info.has_access);
    EXPECT_EQ(info.access, 8);
    EXPECT_EQ(info.location, reinterpret_cast<uint64_t>(data));
    munmap(data, static_cast<std::size_t>(page));
}

TEST(CrashGuard, RecoversRepeatedlyAndFromArithmeticTraps) {
    for (int i = 0; i < 3; ++i) {
        CrashInfo info;
        EXPECT_FALSE(run_guarded([] { read_null(); }, info));
        EXPECT_EQ(info.code, kExceptionAccessViolation);
    }
    CrashInfo info;
    EXPECT_FALSE(run_guarded([] { divide_by_zero(); }, info));
    EXPECT_EQ(info.signal, SIGFPE);
    EXPECT_EQ(info.code, kExceptionIntDivideByZero);
    EXPECT_FALSE(info.has_access);
}

TEST(CrashGuard, NormalBodyReturnsTrueAndNestedGuardsCatchInnermost) {
    CrashInfo outer_info, inner_info;
    bool inner_result = true;
    bool outer_result = run_guarded(
        [&] { inner_result = run_guarded([] { read_null(); }, inner_info); }, outer_info);
    EXPECT_TRUE(outer_result);
    EXPECT_FALSE(inner_result);
    EXPECT_EQ(outer_info.signal, 0);
    EXPECT_EQ(inner_info.signal, SIGSEGV);
}

}  // namespace
// For debugger and sanitizer runs the guards switch off: the fault then
// takes its default course (checked in a fresh process, since the switch is
// read once).
TEST(CrashGuardDeathTest, TheEnvironmentSwitchLeavesFaultsToTheirDefaultAction) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("VANTREL_NO_CRASH_GUARDS", "1", 1);
            CrashInfo info;
            run_guarded([] { read_null(); }, info);
            std::_Exit(0);  // not reached: the read faults unguarded
        },
        // Killed by the signal (or, in sanitizer builds, ended by the
        // sanitizer's own report): never the clean exit of a guarded fault.
        [](int status) { return !(WIFEXITED(status) && WEXITSTATUS(status) == 0); }, "");
    for (const char* off : {"", "0"}) {
        SCOPED_TRACE(off);
        EXPECT_EXIT(
            {
                setenv("VANTREL_NO_CRASH_GUARDS", off, 1);
                CrashInfo info;
                const bool returned = run_guarded([] { read_null(); }, info);
                std::_Exit(!returned && info.code == kExceptionAccessViolation ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

}  // namespace vantrel
