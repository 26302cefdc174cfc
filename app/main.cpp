// Program entry: until the front end lands, this prepares the shared FFT
// set-ups and reports what the build can do.
#include <cstdio>

#include "engine/error_slot.h"
#include "engine/fft_specs.h"
#include "platform/fpu.h"

int main(int argc, char** argv) {
    vantrel::enable_flush_to_zero();
    vantrel::error_slot_start();
    std::fprintf(stderr, "Creating processing objects...\n");
    vantrel::init_fft_specs();
    std::fprintf(stderr, "FFT set-ups ready (orders 1 to 16).\n");
    vantrel::release_fft_specs();
    return 0;
}
