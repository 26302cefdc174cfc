#pragma once
// Stop signals: SIGINT, SIGTERM, SIGHUP and SIGQUIT end a run cleanly.
//
// The first stop signal only records itself. Waits for a stream
// (wait_ready_or_stop) and blocking reads and writes of the main thread end
// early (the handlers do not restart them), the program sees the request at
// its next sample, finishes what it wrote (the output's header sizes made to
// match the samples written), removes its temporary files and then ends by
// that signal as it would have. A second stop signal before that ends the
// program by the signal straight away (the loudness mode's temporary file
// has no name to leave behind), unless it is the same signal from the same
// process as the first: that is the first request again (timeout sends its
// signal to the program and then to its process group). Another signal, one
// from another process or one from the terminal (a second Ctrl-C) is a
// second request.
//
// Processing threads block the stop signals (`block_stop_signals`), so the
// main thread is the one they interrupt. A stop signal the program was
// started with ignored (nohup) stays ignored.
//
// A run that goes kStopGraceSeconds after the first request without ending,
// and without a stream taking any of what it writes in that time, waits for
// something that never comes (a processing thread that never answers): it
// ends by the signal then, as after a second request. The alarm clock
// (SIGALRM) measures that time: the program uses it for nothing else.

namespace vantrel {

// Installs the handlers; the first call does the work.
void install_stop_handlers();

// The stop signal received so far, or 0.
int stop_signal();

// Waits until `fd` can be read (or written) without blocking, or a stop
// signal has come (even one that came before the wait); false for the
// signal. For streams: a file never blocks.
bool wait_ready_or_stop(int fd, bool for_writing);

// How long a stream may take nothing after a stop signal before the run
// leaves it with what it got (a reader that stopped reading): the audio
// output and the exports wait as long.
constexpr int kStopDrainMilliseconds = 5000;

// How long a run may go after a stop signal without ending, and without a
// stream taking anything, before it ends by the signal (see above): twice
// the longest wait of a stream after a stop.
constexpr unsigned kStopGraceSeconds = 10;

// What a wait for room in a stream that is written found.
enum class StreamRoom {
    free,        // room, and no stop signal came
    after_stop,  // room after a stop signal: a write of at most PIPE_BUF never blocks
    none,        // after a stop signal the stream took nothing for kStopDrainMilliseconds
};

// Waits until the stream `fd` has room for a write: as long as that takes
// while no stop signal comes, and after one at most kStopDrainMilliseconds,
// so that a stop ends the run whatever the stream waits for.
StreamRoom wait_for_room(int fd);

// Waits until `fd` can be read (or written) without blocking, stop signals
// or not (a second one ends the program, see above), but at most
// `milliseconds`; false when that time passed first.
bool wait_ready(int fd, bool for_writing, int milliseconds);

// Ends the program by the recorded stop signal, with its default action.
// Returns only when no stop signal was recorded.
void end_by_stop_signal();

// Blocks the stop signals on the calling thread.
void block_stop_signals();

}  // namespace vantrel
