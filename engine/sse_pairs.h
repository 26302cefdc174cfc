#pragma once
// Two floats in the low half of an SSE register, loaded or stored without
// an alignment requirement (the pair may start at any float): the kernels
// that walk interleaved pairs or pairs of bins use these.

#if defined(__SSE2__)
#include <emmintrin.h>

namespace vantrel {

inline __m128 load_two(const float* p) {
    return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
}

inline void store_two(float* p, __m128 v) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_castps_si128(v));
}

}  // namespace vantrel
#endif
