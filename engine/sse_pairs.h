#pragma once
// Two floats in the low half of an SSE register, loaded or stored without
// an alignment requirement (the pair may start at any float): the kernels
// that walk interleaved pairs or pairs of bins use these, and the lane
// selection with which the vector forms of a scalar branch choose.

#if defined(__SSE2__)
#include <emmintrin.h>

namespace vantrel {

inline __m128 load_two(const float* p) {
    return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
}

inline void store_two(float* p, __m128 v) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_castps_si128(v));
}

// Each lane of `yes` where that lane of `mask` is all ones, else of `no`
// (a mask of a comparison: each lane all ones or all zeros).
inline __m128 select_lanes(__m128 mask, __m128 yes, __m128 no) {
    return _mm_or_ps(_mm_and_ps(mask, yes), _mm_andnot_ps(mask, no));
}

}  // namespace vantrel
#endif
