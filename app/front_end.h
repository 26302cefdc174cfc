#pragma once
// The whole life of the command-line program: build the processing objects,
// read the command line, choose the settings, optionally export them, run
// the audio and tear everything down. Returns the exit code: 0 after a
// normal run, help, or an export without file names; 1 after a usage or
// input error; 2 when the output cannot be written.

namespace vantrel {

int run_program(int argc, char** argv);

}  // namespace vantrel
