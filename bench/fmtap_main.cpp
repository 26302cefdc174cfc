// The measuring tool vantrel_fmtap: the program itself, with the same
// arguments and options, but the output file receives the FM output (the
// multiplex composite at the transmitter rate, on both channels) as a
// 16-bit RIFF/WAVE file instead of the programme.
#include "app/front_end.h"

int main(int argc, char** argv) {
    return vantrel::run_program(argc, argv, vantrel::ProgramOutput::Transmitter);
}
