#pragma once
// The crash guard of a processing thread: a fault inside a guarded body
// (invalid memory access, bus error, arithmetic trap, illegal instruction)
// returns control to the guard with the fault's kind and addresses, and the
// thread, and the process, go on.
//
// Faults outside a guarded body keep the system's default action.
//
// For debugger and sanitizer runs the guards can be switched off: with the
// environment variable VANTREL_NO_CRASH_GUARDS set to anything but "" or
// "0", guarded bodies run unguarded and a fault takes its default course.

#include <cstdint>
#include <functional>

namespace vantrel {

// Exception codes in the form crash reports print them.
inline constexpr uint32_t kExceptionAccessViolation = 0xC0000005u;
inline constexpr uint32_t kExceptionIllegalInstruction = 0xC000001Du;
inline constexpr uint32_t kExceptionIntDivideByZero = 0xC0000094u;
inline constexpr uint32_t kExceptionIntOverflow = 0xC0000095u;
inline constexpr uint32_t kExceptionFloat = 0xC0000090u;
inline constexpr uint32_t kExceptionInPageError = 0xC0000006u;

struct CrashInfo {
    int signal = 0;           // the POSIX signal that stood for the fault
    uint32_t code = 0;        // exception code (see above)
    uint64_t address = 0;     // instruction address of the fault
    bool has_access = false;  // access violations: the fields below are set
    int64_t access = 0;       // 0 read, 1 write, 8 execute
    uint64_t location = 0;    // the address that was read or written
};

// Runs `body` on the calling thread under the guard. True when it returned
// normally; false when a fault came back to the guard, with `info` filled.
// Guards nest: a fault returns to the innermost one.
// An exception thrown by `body` passes through to the caller.
bool run_guarded(const std::function<void()>& body, CrashInfo& info);

// Whether the guards are on (read from the environment once).
bool crash_guards_enabled();

// Address of a fixed function of the program, for the "offset" a crash report
// prints so that a fault address can be placed in the binary.
uint64_t crash_offset_base();

}  // namespace vantrel
