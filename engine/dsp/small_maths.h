#pragma once
// Small arithmetic helpers that several stages share: the processor's fast
// reciprocal estimate and its refined form, the magnitude and the
// scaling of one bin of a packed real spectrum (Re0, 0, Re1, Im1, ...), and
// the symmetric clamps of the clipper's stages, each with the rule it keeps
// where its bounds cross. The clamps to [0, 1] are in engine/unit_clamp.h.

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE__) || defined(__x86_64__)
#include <xmmintrin.h>
#endif

namespace vantrel {

// The fast reciprocal estimate of the per-sample loops (about 12 bits).
inline float fast_reciprocal(float x) {
#if defined(__SSE__) || defined(__x86_64__)
    return _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(x)));
#else
    return 1.0f / x;
#endif
}

// The reciprocal estimate refined by one Newton step (about 23 bits).
inline float refined_reciprocal(float x) {
    const float r = fast_reciprocal(x);
    return r * (2.0f - x * r);
}

// |X_k| of a packed spectrum: sqrt(re x re + im x im), summed in that order.
// A part that is not a number gives not a number, an infinite part infinity.
inline float bin_magnitude(const float* spectrum, int32_t k) {
    const float re = spectrum[2 * k];
    const float im = spectrum[2 * k + 1];
    return std::sqrt(re * re + im * im);
}

// Multiplies bin k of a packed spectrum (real and imaginary part) by g.
inline void scale_bin(float* spectrum, int32_t k, float g) {
    spectrum[2 * k] *= g;
    spectrum[2 * k + 1] *= g;
}

// The two symmetric clamps of x to [-lim, lim]. They agree wherever lim is a
// positive number (a not-a-number x gives -lim in both). Where the bounds
// cross (lim negative, zero or not a number) the bound applied last wins,
// and that is where they differ: the first gives -lim, the second lim (for
// lim = 0: -0.0 and +0.0).
//
// The upper bound first, then the lower: max(-lim, min(x, lim)).
inline float clamp_upper_first(float x, float lim) { return std::max(-lim, std::min(x, lim)); }
// The lower bound first, then the upper: min(lim, max(-lim, x)).
inline float clamp_lower_first(float x, float lim) { return std::min(lim, std::max(-lim, x)); }

}  // namespace vantrel
