#pragma once
// The whole life of the command-line program: build the processing objects,
// read the command line, choose the settings, optionally export them, run
// the audio and tear everything down. Returns the exit code: 0 after a
// normal run, help, or an export without file names; 1 after a usage or
// input error; 2 when the output cannot be written.

namespace vantrel {

// What the output file receives: the programme (the program), or the FM
// output's composite at the transmitter rate (the measuring tool
// vantrel_fmtap; its channel 0 on both channels).
enum class ProgramOutput { Programme, Transmitter };

struct ThreadFaults;

// `faults` (a test's, null in the program) is handed to the engine's
// framework threads.
int run_program(int argc, char** argv, ProgramOutput output = ProgramOutput::Programme,
                const ThreadFaults* faults = nullptr);

}  // namespace vantrel
