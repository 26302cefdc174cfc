#include "engine/error_slot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>

#include "platform/env.h"
#include "platform/thread.h"

namespace vantrel {

namespace {
// Writers may come from any thread; composing into the one buffer is
// serialised so a message is never a mix of two.
std::mutex& buffer_mutex() {
    static std::mutex m;
    return m;
}
}  // namespace

ErrorSlot& error_slot() {
    static ErrorSlot slot;
    return slot;
}

void error_slot_start() {
    ErrorSlot& s = error_slot();
    s.message = "";
    s.error = 0;
    s.fatal = 0;
    s.stopped = 0;
    s.initialised = 1;
}

void error_slot_set_static(const char* text, bool fatal) {
    ErrorSlot& s = error_slot();
    s.message = text;
    s.error = 1;
    if (fatal) s.fatal = 1;
}

namespace {
// Writes `first`, then ": " and `second` when there is one, into the
// buffer (cut at its size, always terminated) and points the message at it.
// Nothing is allocated: the crash guards call it when memory has run out.
void compose_message(const char* first, const char* second, bool set_error) noexcept {
    ErrorSlot& s = error_slot();
    {
        std::lock_guard<std::mutex> lock(buffer_mutex());
        if (second != nullptr)
            std::snprintf(s.message_buffer, kErrorMessageSize, "%s: %s", first, second);
        else
            std::snprintf(s.message_buffer, kErrorMessageSize, "%s", first);
        s.message_buffer[kErrorMessageSize - 1] = '\0';
    }
    s.message = s.message_buffer;
    if (set_error) s.error = 1;
}
}  // namespace

void error_slot_set_composed(const std::string& text, bool set_error) {
    compose_message(text.c_str(), nullptr, set_error);
}

void error_slot_set_composed(const char* text, bool set_error) noexcept {
    compose_message(text != nullptr ? text : "", nullptr, set_error);
}

void note_soft_error() {
    ErrorSlot& s = error_slot();
    s.error = 1;
    s.count.fetch_add(1);
}

void note_fatal_error() {
    ErrorSlot& s = error_slot();
    s.error = 1;
    s.fatal = 1;
}

void note_processing_failure(const std::string& text) { note_processing_failure(text.c_str()); }

void note_processing_failure(const char* text) noexcept {
    error_slot_set_composed(text, true);
    note_fatal_error();
    error_slot().stopped = 1;
}

void note_processing_failure(const char* thread_name, const char* what) noexcept {
    compose_message(thread_name != nullptr ? thread_name : "", what != nullptr ? what : "", true);
    note_fatal_error();
    error_slot().stopped = 1;
}

namespace {
thread_local bool t_building = false;
}  // namespace

void note_allocation_failure() {
    if (t_building) throw std::bad_alloc();
    note_processing_failure("out of memory");
}

void note_thread_start_failure() {
    if (t_building) throw ThreadStartFailure();
    note_processing_failure(kThreadStartFailureText);
}

BuildingProcessingObjects::BuildingProcessingObjects() : outer_(t_building) { t_building = true; }
BuildingProcessingObjects::~BuildingProcessingObjects() { t_building = outer_; }

// The assertion log lives in the temporary folder under the program's
// name: a fixed C:\temp path means nothing here, and TMPDIR is where the
// user says such files go.
std::string assert_log_path() { return join_path(temp_folder(), "vantrel.log"); }

void log_assert(bool condition, const char* text) {
    if (condition) return;
    const std::string path = assert_log_path();
    // Appended only, never through a link, readable by its owner alone.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return;
    std::string line = "Korvane Vantrel: ASSERT failed: ";
    line += text;
    line += '\n';
    // One write per line, so lines from several threads never interleave.
    ssize_t ignored = ::write(fd, line.data(), line.size());
    (void)ignored;
    ::close(fd);
    ErrorSlot& s = error_slot();
    s.message = text;
    s.error = 1;
    s.count.fetch_add(1);
}

}  // namespace vantrel
