#pragma once
// Bin helpers on packed real spectra (N + 2 floats: Re0, 0, Re1, Im1, ...,
// Re(N/2), 0) that the clipper's band filters are built from, usable by any
// module that knows its transform size and sample rate.

#include <cstdint>

namespace vantrel {

// The bin of `freq` Hz in an n-point transform at `rate`: a negative
// frequency stands for the top bin n/2; otherwise trunc(freq x n / rate)
// limited to n/2 (a rate of 0 gives n/2, a NaN rate 0).
int32_t bin_of_frequency(float freq, int32_t n, float rate);

// Multiplies the spectrum by a trapezoid: zero below f1, rising linearly from
// f1 to f2, one from f2 to f3, falling from f3 to f4, zero from f4 up to the
// top bin (a negative frequency is the top bin). A one-bin rise starting at DC
// is dropped, so DC keeps its gain. Returns 1 when the mask keeps nothing but
// DC, else 0: a flag, not a count of the bins kept, since the one caller that
// reads the result takes it as its DC-only flag (the bass band of a transform
// so short that the pass band ends inside bin 1) and none counts bins.
// (0, 0, f3, f4) is a low-pass, (f1, f2, -1, -1) a high-pass that also clears
// the top bin.
int32_t spectral_band_mask(float* spectrum, int32_t n, float rate, float f1, float f2, float f3,
                           float f4);

// Truncation toward zero of a non-negative float position, limited to
// 0 .. limit; NaN gives 0.
int32_t trunc_limited(float x, int32_t limit);

// x rounded up to a multiple of 8 (non-negative x).
inline int32_t round_up8(int32_t x) { return (x + 7) & ~7; }
// x + 4 with its low three bits cleared: the nearest multiple of 8.
inline int32_t nearest8(int32_t x) { return (x + 4) & ~7; }

}  // namespace vantrel
