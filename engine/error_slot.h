#pragma once
// The process-wide record of the last failure. The processing road never
// returns errors along the chain: a part that meets a failure it cannot
// handle records it here and carries on (or stops producing, when fatal).
// Nothing on the command-line road reads it back; a host would show it.
//
// It is the process's, not a run's, because most of its writers have no
// run within reach: a fault caught by a thread's crash guard (on the
// faulting thread, with only that thread's own state), an allocation that
// fails inside any module's construction, the FFT set-ups shared by every
// engine, an assertion of a scratch pool. The program makes one engine per
// process and its front end starts the record afresh (error_slot_start)
// before it; the record's `stopped` flag, set when a processing thread
// failed for good, is what ends that run with an error (exit code 2), and
// the engine reads it beside its own frameworks' failure flags. A process
// that makes several engines one after another (the tests) starts the
// record again before each.

#include <atomic>
#include <cstdint>
#include <string>

namespace vantrel {

inline constexpr int kErrorMessageSize = 1024;

struct ErrorSlot {
    std::atomic<const char*> message{""};
    char message_buffer[kErrorMessageSize] = {};
    std::atomic<uint8_t> initialised{0};
    std::atomic<uint8_t> error{0};
    std::atomic<uint8_t> fatal{0};
    std::atomic<int32_t> count{0};
    // Set when a processing thread failed for good (an exception, above
    // all an allocation failure): the run cannot produce the processed
    // input any more and ends with an error.
    std::atomic<uint8_t> stopped{0};
};

ErrorSlot& error_slot();

// Front end at start: initialised, no error, not stopped, empty message.
void error_slot_start();

// Points the message at a static text and sets the error flag, and the fatal
// flag when asked (set-up failures of FFTs and DFTs).
void error_slot_set_static(const char* text, bool fatal);

// Copies a composed text into the buffer (at most 1023 characters, always
// terminated) and points the message at the buffer. `set_error` also sets the
// error flag (the tilt filter's message does, a crash report does not).
void error_slot_set_composed(const std::string& text, bool set_error);
// The same for a text that is not a std::string; it allocates nothing.
void error_slot_set_composed(const char* text, bool set_error) noexcept;

// After a crash report: a soft error counts; a fatal one stops that part.
void note_soft_error();
void note_fatal_error();

// A processing thread failed for good: the message becomes `text`, the
// error, fatal and stopped flags are set.
void note_processing_failure(const std::string& text);
void note_processing_failure(const char* text) noexcept;
// The same with the message "<thread_name>: <what>", composed without
// allocating (for a thread's guard when memory has run out).
void note_processing_failure(const char* thread_name, const char* what) noexcept;

// Memory for a part of the processing could not be had (the part then
// works without it): processing failed for good with "out of memory". The
// engine cannot be built then, and a run in progress ends with an error.
// While a BuildingProcessingObjects lives on the calling thread it throws
// std::bad_alloc instead.
void note_allocation_failure();

// The system could not start a thread that a part of the processing needs
// (and the part cannot go on without it): processing failed for good with
// "a processing thread could not be started". While a
// BuildingProcessingObjects lives on the calling thread it throws
// ThreadStartFailure (platform/thread.h) instead.
void note_thread_start_failure();

// While one lives on a thread, the processing objects are being built there
// (the engine, its chain and their modules): a part that cannot get its
// memory fails the construction at once (std::bad_alloc, which the builder
// unwinds), rather than being left out for the rest of the construction to
// meet as an empty pointer. Scopes nest; a chain built later on its own
// thread keeps the rule above.
class BuildingProcessingObjects {
public:
    BuildingProcessingObjects();
    ~BuildingProcessingObjects();
    BuildingProcessingObjects(const BuildingProcessingObjects&) = delete;
    BuildingProcessingObjects& operator=(const BuildingProcessingObjects&) = delete;

private:
    bool outer_;  // whether an enclosing scope was open already
};

// The file failed assertions are appended to: "vantrel.log" in the temporary
// folder.
std::string assert_log_path();

// Does nothing when `condition` holds. Otherwise appends
// "Korvane Vantrel: ASSERT failed: <text>\n" to the log and, when the log
// opened, points the message at `text`, sets the error flag and counts it.
// `text` must outlive the ErrorSlot (a literal).
void log_assert(bool condition, const char* text);

}  // namespace vantrel
