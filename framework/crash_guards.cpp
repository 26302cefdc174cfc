// The processing threads' crash guards: report, crash rate, and the release
// of whoever waits for the crashed thread.
#include "framework/crash_guards.h"

#include <cinttypes>
#include <cstdio>
#include <exception>
#include <string>

#include "engine/error_slot.h"
#include "framework/framework.h"
#include "platform/clock.h"
#include "platform/memory.h"

namespace vantrel {

namespace {

// Set while a chain thread holds a block whose input it has not taken yet.
thread_local bool t_input_pending = false;

const char* name_or(const char* name, const char* fallback) {
    return name != nullptr ? name : fallback;
}

}  // namespace

void compose_crash_report(char* text, std::size_t size, const char* thread_name,
                          const CrashInfo& info, uint64_t offset_info) noexcept {
    const char* name = name_or(thread_name, "");
    const auto address = static_cast<unsigned long long>(info.address);
    const auto offset = static_cast<unsigned long long>(offset_info);
    if (info.code == kExceptionAccessViolation)
        std::snprintf(text, size,
                      "%s (Exception 0x%x at address 0x%llx, read/write=%lld, r/w "
                      "location=0x%llx). Offset-info: 0x%llx",
                      name, static_cast<unsigned>(info.code), address,
                      static_cast<long long>(info.access),
                      static_cast<unsigned long long>(info.location), offset);
    else
        std::snprintf(text, size, "%s (Exception 0x%x at address 0x%llx). Offset-info: 0x%llx",
                      name, static_cast<unsigned>(info.code), address, offset);
}

std::string format_crash_report(const char* thread_name, const CrashInfo& info,
                                uint64_t offset_info) {
    char text[kErrorMessageSize];
    compose_crash_report(text, sizeof text, thread_name, info, offset_info);
    return text;
}

void note_exception_failure(const char* thread_name) noexcept {
    const char* name = name_or(thread_name, "");
    try {
        throw;
    } catch (const std::exception& e) {
        note_processing_failure(name, failure_text(e));
    } catch (...) {
        note_processing_failure(name, "unknown exception");
    }
}

int report_crash(const char* thread_name, const CrashInfo& info) noexcept {
    char text[kErrorMessageSize];
    compose_crash_report(text, sizeof text, thread_name, info, crash_offset_base());
    error_slot_set_composed(text, false);
    return 1;
}

bool record_crash(int32_t* ring, int32_t& position, int32_t& count, int32_t now) {
    if (position < 0 || position >= kCrashRingSize) position = 0;
    ring[position] = now;
    position = position + 1 >= kCrashRingSize ? 0 : position + 1;
    if (count < INT32_MAX) ++count;
    // The entry at the new position is the oldest of the ten latest crashes
    // (this one included): ten crashes from the first to the tenth within
    // ten minutes are fatal. The stamp this crash replaced (ten crashes
    // back) is not the measure: it would take eleven crashes, and judge the
    // tenth against the guard's construction time.
    const uint32_t elapsed = static_cast<uint32_t>(now) - static_cast<uint32_t>(ring[position]);
    return count >= kCrashRingSize && elapsed < static_cast<uint32_t>(kCrashWindowMs);
}

void decide_crash(int32_t* ring, int32_t& position, int32_t& count) {
    if (record_crash(ring, position, count, static_cast<int32_t>(clock_ms())))
        note_fatal_error();
    else
        note_soft_error();
}

void run_collect_guarded(Framework& fw, const std::function<void()>& loop) {
    CrashInfo info;
    const char* name = name_or(fw.collect_thread_name.load(), kCollectThreadName);
    try {
        if (run_guarded(loop, info)) return;
        report_crash(name, info);
        note_fatal_error();
    } catch (...) {
        note_exception_failure(name);
    }
    // Nothing starts the collect thread again, so nothing would take the
    // chains' outputs any more.
    fw.stop_producing();
}

void run_chain_guarded(Framework& fw, int c, const std::function<void()>& loop) {
    for (;;) {
        CrashInfo info;
        t_input_pending = false;
        const char* name = name_or(fw.chain_thread_names[c].load(), kChainThreadName);
        try {
            if (run_guarded(loop, info)) return;
        } catch (...) {
            // An exception (an allocation failure above all) is no fault
            // the block can be given up for: the run cannot go on whole.
            note_exception_failure(name);
            fw.stop_producing();
            return;
        }
        report_crash(name, info);
        decide_crash(fw.crash_ring[c].data(), fw.crash_ring_index[c], fw.crash_count[c]);
        ChainEvents& ev = fw.events[c];
        if (t_input_pending) ev.input_taken.set();
        t_input_pending = false;
        // The blocks behind this one pass every section; the pipeline slot is
        // this block's even when the fault came before the chain was prepared.
        if (BlockChain* pc = fw.block_params[c].chain)
            pc->release_faulted_block(c, fw.chain_fed_slot[c]);
        fw.note_block_left(c);
        ev.output_ready.set();
        if (fw.stop.load()) return;
        // The thread itself goes on with the next block. A new thread made at
        // the chain's next hand-off would come too late when the feed has
        // already handed this chain another block while the crashed one was
        // still running: that block would wait for a thread that is gone,
        // and every later block of the chain would be collected out of turn.
    }
}

void chain_guard_block_begins() { t_input_pending = true; }
void chain_guard_input_taken() { t_input_pending = false; }

}  // namespace vantrel
