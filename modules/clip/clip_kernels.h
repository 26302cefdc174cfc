#pragma once
// The clipper's loops over independent bins and samples, several at a time:
// each gives, value by value, the floats of the plain loop it replaces (the
// same IEEE operations in the same order per element; min and max keep the
// operand order of std::min and std::max, so NaN and signed zeros come out as
// they did). Spectra are packed (Re0, Im0, Re1, Im1, ...).

#include <cstdint>

namespace vantrel {

// Bins 0 .. top of spectrum `s` scaled by min(1, ceiling x factor / |bin|)
// (|bin| floored at 1e-30, so a zero bin stays zero); `ceilings` is laid out
// like the spectrum.
void limit_bins_to_ceilings(float* s, const float* ceilings, int32_t top, float factor);

// m[k] = |bin k| for k in [0, bins).
void bin_magnitudes(const float* s, float* m, int32_t bins);

// Bins 0 .. n/2 of `s` held at k times the magnitude of the same bin of
// `ref`; a zero bin stays zero.
void hold_bins_to_reference(float* s, const float* ref, int32_t n, float k);

// x[i] held inside [-u neg, u pos], u = level x e[i], for i in [0, n).
void hard_clip_to_envelope(float* x, const float* e, float level, float pos, float neg,
                           int32_t n);

// y[i] = x[i] where -guard < x[i] < guard, else 0 (NaN included); y may be x.
void copy_within_guard(const float* x, float* y, int32_t n, float guard);

}  // namespace vantrel
