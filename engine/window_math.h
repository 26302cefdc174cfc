#pragma once
// Raised-cosine window helpers shared by the clipper, the restoration
// stages and the stream-format window builder: the window family, the frame
// copy with window ramps and its mirror, the windowed overlap-add.
//
// Frames of length n with overlap ov advance by n - ov samples; the ov
// samples at each end of a frame are weighted by the window, except the head
// of the first frame and the tail of the last frame of a block. Modules that
// weight a frame twice (before the forward and after the inverse transform)
// keep the square root of a window (`root_window`), so that the two weightings
// together apply the window once.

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

// Replaces each of the n values by its square root; values below the smallest
// normal float become 0.
void root_window(float* buffer, int32_t n);

// Copies n floats of src into dst, the first ov multiplied by win[0 .. ov-1]
// when `not_first` and the last ov by win[n-ov .. n-1] when `not_last` (the
// tail written last when the two overlap). ov <= 0 is a plain copy.
void window_frame(float* dst, const float* src, int32_t n, int32_t ov, bool not_first,
                  bool not_last, const float* win);

// Puts a frame back into `out` (which starts at the frame's position): the
// head is added (times the window) when `not_first`, else copied; the middle
// is copied; the tail is stored times the window when `not_last`, else copied,
// so the next frame's head adds onto it. Every sample is written before it is
// accumulated, so `out` needs no clearing. ov <= 0 is a plain copy.
void overlap_add_windowed(const float* frame, float* out, int32_t n, int32_t ov, bool not_first,
                          bool not_last, const float* win);

}  // namespace vantrel
