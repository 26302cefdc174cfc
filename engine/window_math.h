#pragma once
// Raised-cosine window helpers shared by the clipper and the stream-format
// window builder. The clipper owns them; this file holds the scalar forms the
// window builder needs, which agree with the vector forms to single-precision
// rounding.

#include <cstdint>

namespace vantrel {

// One sample of a raised-cosine (Hann) window of length n taken to the power
// p: x = 0.5 - 0.5*cos(pi*(2i + 1)/n) in single precision, result x^p, never
// below 1e-13 (a zero or negative base, or n = 0, gives 1e-13). The half-sample
// offset makes the window symmetric and never exactly 0 at its ends.
float hann_power_value(int32_t i, int32_t n, float p);

// Fills buffer[0..n-1] with a window whose copies overlap-add to 1.
// With `squared` set: the squared Hann window of length n (m is not used).
// Otherwise a flat-topped window: with h = m/2, it rises over its first 2h
// samples and falls over its last 2h, the ends shaped by Hann^1.71 and the
// inner halves as their complements, so that a copy shifted by n - 2h adds up
// with it to 1 over the overlap; with h = 0 every sample is 1.
// The caller owns the buffer (at least n floats).
void make_window(float* buffer, int32_t n, int32_t m, uint8_t squared);

}  // namespace vantrel
