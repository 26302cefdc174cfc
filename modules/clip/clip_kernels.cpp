#include "modules/clip/clip_kernels.h"

#include <algorithm>
#include <cmath>
#if defined(__x86_64__) || defined(__SSE2__)
#include <immintrin.h>
#define VANTREL_CLIP_VECTORS 1
#endif

namespace vantrel {

namespace {

#if defined(VANTREL_CLIP_VECTORS)
bool has_avx() {
    static const bool avx = (__builtin_cpu_init(), __builtin_cpu_supports("avx") != 0);
    return avx;
}

// Four bins per step: the pair sums of the squares give each float of a bin
// its bin's squared magnitude (Re^2 + Im^2 in either lane: the sum is the
// same float). Returns the first bin left.
__attribute__((target("avx"))) int32_t limit_bins_avx(float* s, const float* ceilings,
                                                      int32_t bins, float factor) {
    const __m256 f8 = _mm256_set1_ps(factor), one = _mm256_set1_ps(1.0f),
                 tiny = _mm256_set1_ps(1e-30f);
    int32_t k = 0;
    for (; k + 4 <= bins; k += 4) {
        const __m256 x = _mm256_loadu_ps(s + 2 * k);
        const __m256 sq = _mm256_mul_ps(x, x);
        const __m256 m2 = _mm256_add_ps(sq, _mm256_permute_ps(sq, _MM_SHUFFLE(2, 3, 0, 1)));
        const __m256 inv = _mm256_div_ps(f8, _mm256_max_ps(_mm256_sqrt_ps(m2), tiny));
        const __m256 g = _mm256_min_ps(_mm256_mul_ps(_mm256_loadu_ps(ceilings + 2 * k), inv), one);
        _mm256_storeu_ps(s + 2 * k, _mm256_mul_ps(x, g));
    }
    return k;
}

__attribute__((target("avx"))) int32_t clamp_bins_avx(float* s, const float* ref, int32_t bins,
                                                      float kf) {
    const __m256 k8 = _mm256_set1_ps(kf), one = _mm256_set1_ps(1.0f),
                 tiny = _mm256_set1_ps(1e-30f);
    int32_t b = 0;
    for (; b + 4 <= bins; b += 4) {
        const __m256 x = _mm256_loadu_ps(s + 2 * b);
        const __m256 r = _mm256_loadu_ps(ref + 2 * b);
        const __m256 sx = _mm256_mul_ps(x, x), sr = _mm256_mul_ps(r, r);
        const __m256 m =
            _mm256_sqrt_ps(_mm256_add_ps(sx, _mm256_permute_ps(sx, _MM_SHUFFLE(2, 3, 0, 1))));
        const __m256 rm =
            _mm256_sqrt_ps(_mm256_add_ps(sr, _mm256_permute_ps(sr, _MM_SHUFFLE(2, 3, 0, 1))));
        // std::min(1, k r / std::max(m, 1e-30)) with std's operand order.
        const __m256 q = _mm256_div_ps(_mm256_mul_ps(k8, rm), _mm256_max_ps(tiny, m));
        _mm256_storeu_ps(s + 2 * b, _mm256_mul_ps(x, _mm256_min_ps(q, one)));
    }
    return b;
}
#endif

}  // namespace

void limit_bins_to_ceilings(float* s, const float* ceilings, int32_t top, float factor) {
    int32_t k = 0;
#if defined(VANTREL_CLIP_VECTORS)
    // Whole pairs of bins go through the vector form (a NaN magnitude takes
    // the 1e-30 floor there), the odd bin at the top through the plain one.
    const int32_t paired = (top + 1) & ~1;
    if (has_avx()) k = limit_bins_avx(s, ceilings, paired, factor);
    const __m128 f4 = _mm_set1_ps(factor), one = _mm_set1_ps(1.0f), tiny = _mm_set1_ps(1e-30f);
    for (; k + 2 <= paired; k += 2) {
        const __m128 x = _mm_loadu_ps(s + 2 * k);
        const __m128 sq = _mm_mul_ps(x, x);
        const __m128 m2 = _mm_add_ps(sq, _mm_shuffle_ps(sq, sq, _MM_SHUFFLE(2, 3, 0, 1)));
        const __m128 inv = _mm_div_ps(f4, _mm_max_ps(_mm_sqrt_ps(m2), tiny));
        const __m128 g = _mm_min_ps(_mm_mul_ps(_mm_loadu_ps(ceilings + 2 * k), inv), one);
        _mm_storeu_ps(s + 2 * k, _mm_mul_ps(x, g));
    }
#endif
    for (; k <= top; ++k) {
        const float re = s[2 * k], im = s[2 * k + 1];
        const float inv = factor / std::max(std::sqrt(re * re + im * im), 1e-30f);
        s[2 * k] = re * std::min(1.0f, ceilings[2 * k] * inv);
        s[2 * k + 1] = im * std::min(1.0f, ceilings[2 * k + 1] * inv);
    }
}

void bin_magnitudes(const float* s, float* m, int32_t bins) {
    int32_t k = 0;
#if defined(VANTREL_CLIP_VECTORS)
    for (; k + 4 <= bins; k += 4) {
        const __m128 a = _mm_loadu_ps(s + 2 * k), b = _mm_loadu_ps(s + 2 * k + 4);
        const __m128 sa = _mm_mul_ps(a, a), sb = _mm_mul_ps(b, b);
        const __m128 re2 = _mm_shuffle_ps(sa, sb, _MM_SHUFFLE(2, 0, 2, 0));
        const __m128 im2 = _mm_shuffle_ps(sa, sb, _MM_SHUFFLE(3, 1, 3, 1));
        _mm_storeu_ps(m + k, _mm_sqrt_ps(_mm_add_ps(re2, im2)));
    }
#endif
    for (; k < bins; ++k) m[k] = std::sqrt(s[2 * k] * s[2 * k] + s[2 * k + 1] * s[2 * k + 1]);
}

void hold_bins_to_reference(float* s, const float* ref, int32_t n, float kf) {
    const int32_t bins = n / 2 + 1;
    int32_t b = 0;
#if defined(VANTREL_CLIP_VECTORS)
    if (has_avx()) b = clamp_bins_avx(s, ref, bins, kf);
#endif
    for (; b < bins; ++b) {
        const float m = std::sqrt(s[2 * b] * s[2 * b] + s[2 * b + 1] * s[2 * b + 1]);
        const float r = std::sqrt(ref[2 * b] * ref[2 * b] + ref[2 * b + 1] * ref[2 * b + 1]);
        const float g = std::min(1.0f, kf * r / std::max(m, 1e-30f));
        s[2 * b] *= g;
        s[2 * b + 1] *= g;
    }
}

void hard_clip_to_envelope(float* x, const float* e, float level, float pos, float neg,
                           int32_t n) {
    int32_t i = 0;
#if defined(VANTREL_CLIP_VECTORS)
    const __m128 l4 = _mm_set1_ps(level), p4 = _mm_set1_ps(pos), n4 = _mm_set1_ps(neg),
                 sign = _mm_set1_ps(-0.0f);
    for (; i + 4 <= n; i += 4) {
        const __m128 u = _mm_mul_ps(l4, _mm_loadu_ps(e + i));
        const __m128 hi = _mm_mul_ps(u, p4);
        const __m128 lo = _mm_mul_ps(_mm_xor_ps(u, sign), n4);
        // std::max(lo, std::min(hi, v)).
        const __m128 v = _mm_min_ps(_mm_loadu_ps(x + i), hi);
        _mm_storeu_ps(x + i, _mm_max_ps(v, lo));
    }
#endif
    for (; i < n; ++i) {
        const float u = level * e[i];
        const float hi = u * pos, lo = -u * neg;
        x[i] = std::max(lo, std::min(hi, x[i]));
    }
}

void copy_within_guard(const float* x, float* y, int32_t n, float guard) {
    int32_t i = 0;
#if defined(VANTREL_CLIP_VECTORS)
    const __m128 hi = _mm_set1_ps(guard), lo = _mm_set1_ps(-guard);
    for (; i + 4 <= n; i += 4) {
        const __m128 v = _mm_loadu_ps(x + i);
        const __m128 inside = _mm_and_ps(_mm_cmpgt_ps(v, lo), _mm_cmplt_ps(v, hi));
        _mm_storeu_ps(y + i, _mm_and_ps(inside, v));
    }
#endif
    for (; i < n; ++i) y[i] = (x[i] > -guard && x[i] < guard) ? x[i] : 0.0f;
}

}  // namespace vantrel
