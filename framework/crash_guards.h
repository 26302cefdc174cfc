#pragma once
// The crash guards of the processing threads. A fault inside a module (an
// invalid memory access, an arithmetic trap, an illegal instruction) does
// not take the program down: the thread's guard writes a crash report into
// the ErrorSlot, releases whoever waits for the crashed thread, counts the
// crash and asks for the thread to be started again. The listener hears the
// crashed block as a gap or a repeat of the chain's previous block; the
// blocks after it come out as usual.
//
// Crash rate: each chain thread and each worker keeps the clock_ms() stamps
// of its last ten crashes. The ten crashes that include the current one
// spanning less than ten minutes make the error fatal; otherwise it is soft
// and counted. Both keep processing; a fatal one tells a host to stop.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/crash_guard.h"

namespace vantrel {

class Framework;

inline constexpr int kCrashRingSize = 10;
inline constexpr int32_t kCrashWindowMs = 600000;  // ten minutes

// The crash text for a fault on `thread_name`: the long form with the access
// kind and the inaccessible address for access violations, the short form
// otherwise.
std::string format_crash_report(const char* thread_name, const CrashInfo& info,
                                uint64_t offset_info);

// The same text written into `text` (at most `size` bytes, terminated),
// without allocating.
void compose_crash_report(char* text, std::size_t size, const char* thread_name,
                          const CrashInfo& info, uint64_t offset_info) noexcept;

// Called in a catch block: the processing failed for good with the
// exception being handled on `thread_name` (note_processing_failure with
// the thread's name and the exception's text). It allocates nothing and
// throws nothing, so a guard whose thread has run out of memory still goes
// on to release its waiters and stop the run.
void note_exception_failure(const char* thread_name) noexcept;

// Writes the crash report into the ErrorSlot's message (without touching
// its flags) and returns 1: run the handler. It allocates nothing.
int report_crash(const char* thread_name, const CrashInfo& info) noexcept;

// Records a crash at `now` (ms) in a ring of ten stamps and tells whether it
// is fatal: at least ten crashes, the oldest of the ten latest (this one
// included) less than ten minutes before `now`. Stamps may wrap around.
bool record_crash(int32_t* ring, int32_t& position, int32_t& count, int32_t now);

// record_crash at clock_ms(), then note_fatal_error or note_soft_error.
void decide_crash(int32_t* ring, int32_t& position, int32_t& count);

// Thread bodies under their guards. Each returns when the loop ends or after
// the handler has run for a fault. An exception that leaves a loop (an
// allocation failure above all) is recorded with note_processing_failure;
// a chain or collect thread's framework then stops producing and frees its
// waiters. (A chain worker's guard is the chain's, on the same pieces.)
void run_collect_guarded(Framework& fw, const std::function<void()>& loop);
void run_chain_guarded(Framework& fw, int c, const std::function<void()>& loop);

// Marks of the chain thread's progress through its block, read by its guard:
// a block whose input was not taken yet has its input-taken event signalled
// by the guard, so the feed side does not wait for ever.
void chain_guard_block_begins();
void chain_guard_input_taken();

}  // namespace vantrel
