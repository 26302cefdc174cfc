#pragma once
// The low-pass of the composite clipper's asymmetry signal (the signal at
// four times the block rate that the clip leaves along the asymmetry
// carrier): over `length` samples, a forward FFT into `spectrum` (length + 2
// floats), a fourth-root ramp over up to 20 bins below the cut bin, nothing
// from the cut bin up, and back. The cut bin is the bandwidth's bin plus 4,
// rounded down to a multiple of 8.

#include <array>
#include <cstdint>

namespace vantrel {

class RealFft;

// The first bin of the ramp and the cut bin, over `length` samples at
// `rate_hz`.
std::array<int32_t, 2> asymmetry_cut(int32_t length, float bandwidth_hz, float rate_hz);

// Low-passes `x` (`length` = 2^order samples of `fft`) in place.
void lowpass_asymmetry_signal(const RealFft& fft, float* x, float* spectrum, int32_t length,
                              float bandwidth_hz, float rate_hz);

}  // namespace vantrel
