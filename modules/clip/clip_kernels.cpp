/*
 * Works through sample blocks and spectra of interleaved Re, Im pairs for the clipper: clamps
 * samples to a level scaled by the envelope, scales bins by gains, and builds rows of ceilings
 * from bin levels. The vector loops take whole groups and leave their index where they stopped, so
 * the plain loop below them finishes the rest, or does everything where no vectors are compiled
 * in. Four kernels choose between an AVX2 and a portable form at run time, and the AVX2 form hands
 * its remainder to the portable one. Ceilings are written twice per bin, so they line up with Re
 * and Im and both parts take the same gain. There is no shared state: results go only into the
 * caller's buffers.
 */
#include "modules/clip/clip_kernels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#if defined(__x86_64__) || defined(__SSE2__)
#include <immintrin.h>
// The macro gates the SSE loops, which run unconditionally once compiled in, and the AVX
// functions, which carry their own target attribute and so may only be entered after a CPU check.
#define VANTREL_CLIP_VECTORS 1
#endif

#include "engine/dsp/small_maths.h"
#include "platform/fpu.h"

namespace vantrel {

namespace {

#if defined(VANTREL_CLIP_VECTORS)
// Four bins per step: the pair sums of the squares give each float of a bin
// its bin's squared magnitude (Re^2 + Im^2 in either lane: the sum is the
// same float). Returns the first bin left.
__attribute__((target("avx"))) int32_t limit_bins_avx(float* s, const float* ceilings,
                                                      int32_t bins, float factor) {
    // The 1e-30 floor keeps a silent bin from dividing by zero: its gain becomes huge, is cut to
    // 1, and the bin stays zero.
    const __m256 f8 = _mm256_set1_ps(factor), one = _mm256_set1_ps(1.0f),
                 tiny = _mm256_set1_ps(1e-30f);
    int32_t k = 0;
    for (; k + 4 <= bins; k += 4) {
        const __m256 x = _mm256_loadu_ps(s + 2 * k);
        const __m256 sq = _mm256_mul_ps(x, x);
        const __m256 m2 = _mm256_add_ps(sq, _mm256_permute_ps(sq, _MM_SHUFFLE(2, 3, 0, 1)));
        const __m256 inv = _mm256_div_ps(f8, _mm256_max_ps(_mm256_sqrt_ps(m2), tiny));
        // The minimum with 1 means a bin is lowered but never raised. With factor 1, a bin (3, 4)
        // has magnitude 5; a ceiling of 2.5 in both lanes gives the gain 0.5 and the bin (1.5, 2).
        // Unequal ceilings in the two lanes would turn the bin's phase.
        const __m256 g = _mm256_min_ps(_mm256_mul_ps(_mm256_loadu_ps(ceilings + 2 * k), inv), one);
        _mm256_storeu_ps(s + 2 * k, _mm256_mul_ps(x, g));
    }
    return k;
}

// Scales a bin down where its magnitude exceeds kf times that of the same bin in ref, and returns
// the first bin left for the caller's plain loop. Magnitude 10 against a reference of 4 with kf 2
// gives the gain 0.8, so the bin comes out at 8.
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
        // A NaN quotient fails the comparison and _mm256_min_ps then returns its second operand,
        // so the gain is 1, just as std::min(1, q) gives in the plain loop. Swapping the operands
        // would break that match.
        _mm256_storeu_ps(s + 2 * b, _mm256_mul_ps(x, _mm256_min_ps(q, one)));
    }
    return b;
}
#endif

}  // namespace

// top is the last bin, inclusive, so s and ceilings must hold 2 x (top + 1) floats. A top of 128
// means 129 bins: 128 go through the vector loops and bin 128 through the plain one.
void limit_bins_to_ceilings(float* s, const float* ceilings, int32_t top, float factor) {
    int32_t k = 0;
#if defined(VANTREL_CLIP_VECTORS)
    // Whole pairs of bins go through the vector form (a NaN magnitude takes
    // the 1e-30 floor there), the odd bin at the top through the plain one.
    const int32_t paired = (top + 1) & ~1;
    // The AVX loop takes groups of four bins and returns where it stopped; the SSE loop then takes
    // at most one more pair, or all the pairs on a CPU without AVX.
    if (cpu_has_avx()) k = limit_bins_avx(s, ceilings, paired, factor);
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

// Here bins is a count, not a last index as in limit_bins_to_ceilings. The output has one float
// per bin, half as many as the input.
void bin_magnitudes(const float* s, float* m, int32_t bins) {
    int32_t k = 0;
#if defined(VANTREL_CLIP_VECTORS)
    for (; k + 4 <= bins; k += 4) {
        const __m128 a = _mm_loadu_ps(s + 2 * k), b = _mm_loadu_ps(s + 2 * k + 4);
        const __m128 sa = _mm_mul_ps(a, a), sb = _mm_mul_ps(b, b);
        // Lanes 0 and 2 of both registers are the squared real parts and lanes 1 and 3 the squared
        // imaginary parts, so one addition yields four squared magnitudes in bin order.
        const __m128 re2 = _mm_shuffle_ps(sa, sb, _MM_SHUFFLE(2, 0, 2, 0));
        const __m128 im2 = _mm_shuffle_ps(sa, sb, _MM_SHUFFLE(3, 1, 3, 1));
        _mm_storeu_ps(m + k, _mm_sqrt_ps(_mm_add_ps(re2, im2)));
    }
#endif
    for (; k < bins; ++k) m[k] = bin_magnitude(s, k);
}

// n is the transform size, so an n of 256 covers 129 bins, from DC to the one at half the rate. A
// bin that is silent in ref gets the gain 0. Without AVX the plain loop does them all.
void hold_bins_to_reference(float* s, const float* ref, int32_t n, float kf) {
    const int32_t bins = n / 2 + 1;
    int32_t b = 0;
#if defined(VANTREL_CLIP_VECTORS)
    if (cpu_has_avx()) b = clamp_bins_avx(s, ref, bins, kf);
#endif
    for (; b < bins; ++b) {
        const float m = bin_magnitude(s, b);
        const float r = bin_magnitude(ref, b);
        scale_bin(s, b, std::min(1.0f, kf * r / std::max(m, 1e-30f)));
    }
}

namespace clip_paths {

// Clamps x in place between -(level x neg) and level x pos, both scaled by the sample's envelope.
// With level 2, pos 1, neg 0.5 and an envelope of 3 the limits are 6 and -3, so -5 becomes -3.
// Level, factors and envelope must not be negative, or the limits cross.
void hard_clip_to_envelope_portable(float* x, const float* e, float level, float pos, float neg,
                           int32_t n) {
    int32_t i = 0;
#if defined(VANTREL_CLIP_VECTORS)
    const __m128 top4 = _mm_set1_ps(level * pos), bottom4 = _mm_set1_ps(-(level * neg));
    for (; i + 4 <= n; i += 4) {
        const __m128 s = _mm_loadu_ps(e + i);
        const __m128 hi = _mm_mul_ps(top4, s);
        const __m128 lo = _mm_mul_ps(bottom4, s);
        // std::max(lo, std::min(hi, v)).
        const __m128 v = _mm_min_ps(_mm_loadu_ps(x + i), hi);
        _mm_storeu_ps(x + i, _mm_max_ps(v, lo));
    }
#endif
    // The level takes its side's factor before the envelope scales it.
    const float top = level * pos, bottom = -(level * neg);
    for (; i < n; ++i) {
        const float hi = top * e[i], lo = bottom * e[i];
        // A NaN sample fails the comparison with hi and comes out as hi; the operand order in the
        // vector loop gives the same result.
        x[i] = std::max(lo, std::min(hi, x[i]));
    }
}

// Samples outside the guard are replaced by zero, not clamped to it. The bounds are exclusive:
// with a guard of 1, 0.99 is kept while 1.0 and -1.0 become 0. NaN fails both comparisons and also
// becomes 0.
void copy_within_guard_portable(const float* x, float* y, int32_t n, float guard) {
    int32_t i = 0;
#if defined(VANTREL_CLIP_VECTORS)
    const __m128 hi = _mm_set1_ps(guard), lo = _mm_set1_ps(-guard);
    for (; i + 4 <= n; i += 4) {
        const __m128 v = _mm_loadu_ps(x + i);
        // The comparisons yield lanes of all ones or all zeros, so the AND with v below either
        // keeps the sample's bits or leaves +0.
        const __m128 inside = _mm_and_ps(_mm_cmpgt_ps(v, lo), _mm_cmplt_ps(v, hi));
        _mm_storeu_ps(y + i, _mm_and_ps(inside, v));
    }
#endif
    for (; i < n; ++i) y[i] = (x[i] > -guard && x[i] < guard) ? x[i] : 0.0f;
}

// Takes the bass out of the block, clips rest and bass to their own levels times the envelope, and
// writes the sum back over the block. With levels 30000 and 24000 and an envelope of 1, a sample
// of 60000 holding 28000 of bass splits into 32000 and 28000, clipped to 30000 and 24000, and
// returns as 54000.
void clip_rest_and_bass_portable(float* block, const float* bass, const float* e, float rest_level,
                        float bass_level, int32_t n) {
    int32_t s = 0;
#if defined(VANTREL_CLIP_VECTORS)
    // -0.0f has only the sign bit set, so the XOR with it negates a limit without another
    // multiplication.
    const __m128 r4 = _mm_set1_ps(rest_level), b4 = _mm_set1_ps(bass_level),
                 sign = _mm_set1_ps(-0.0f);
    for (; s + 4 <= n; s += 4) {
        const __m128 es = _mm_loadu_ps(e + s);
        const __m128 b = _mm_loadu_ps(bass + s);
        const __m128 r = _mm_sub_ps(_mm_loadu_ps(block + s), b);
        const __m128 rest = _mm_mul_ps(r4, es), low = _mm_mul_ps(b4, es);
        // std::max(-rest, std::min(rest, r)) + std::max(-low, std::min(low, b)).
        const __m128 cr = _mm_max_ps(_mm_min_ps(r, rest), _mm_xor_ps(rest, sign));
        const __m128 cb = _mm_max_ps(_mm_min_ps(b, low), _mm_xor_ps(low, sign));
        _mm_storeu_ps(block + s, _mm_add_ps(cr, cb));
    }
#endif
    for (; s < n; ++s) {
        const float r = block[s] - bass[s];
        const float rest = rest_level * e[s], low = bass_level * e[s];
        block[s] = std::max(-rest, std::min(rest, r)) + std::max(-low, std::min(low, bass[s]));
    }
}

// from and to count bins, two floats each, with to exclusive: bins 3 to 6 touch floats 6 to 11. An
// empty run writes nothing. A gain of 0 is still multiplied in, so an infinite or NaN input bin
// gives NaN rather than 0.
void scale_bin_run_portable(const float* in, float* out, int32_t from, int32_t to, float g) {
    int32_t k = from;
#if defined(VANTREL_CLIP_VECTORS)
    const __m128 g4 = _mm_set1_ps(g);
    for (; k + 2 <= to; k += 2)
        _mm_storeu_ps(out + 2 * k, _mm_mul_ps(_mm_loadu_ps(in + 2 * k), g4));
#endif
    for (; k < to; ++k) {
        out[2 * k] = in[2 * k] * g;
        out[2 * k + 1] = in[2 * k + 1] * g;
    }
}


#if defined(VANTREL_CLIP_VECTORS)
// The AVX2 forms: the portable forms' operations eight floats a step, then
// the portable form for what is left.
__attribute__((target("avx2"))) void hard_clip_to_envelope_avx2(float* x, const float* e,
                                                                float level, float pos,
                                                                float neg, int32_t n) {
    const __m256 top8 = _mm256_set1_ps(level * pos), bottom8 = _mm256_set1_ps(-(level * neg));
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256 s = _mm256_loadu_ps(e + i);
        const __m256 hi = _mm256_mul_ps(top8, s);
        const __m256 lo = _mm256_mul_ps(bottom8, s);
        const __m256 v = _mm256_min_ps(_mm256_loadu_ps(x + i), hi);
        _mm256_storeu_ps(x + i, _mm256_max_ps(v, lo));
    }
    // The portable form may run legacy SSE instructions; clearing the upper register halves first
    // avoids the penalty for mixing them with AVX.
    _mm256_zeroupper();
    // At most seven samples are left. All pointers move on by i together, so x and its envelope
    // stay in step.
    hard_clip_to_envelope_portable(x + i, e + i, level, pos, neg, n - i);
}

__attribute__((target("avx2"))) void copy_within_guard_avx2(const float* x, float* y, int32_t n,
                                                            float guard) {
    const __m256 hi = _mm256_set1_ps(guard), lo = _mm256_set1_ps(-guard);
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256 v = _mm256_loadu_ps(x + i);
        // The ordered comparisons are false for NaN, which therefore becomes 0 here too.
        const __m256 inside = _mm256_and_ps(_mm256_cmp_ps(v, lo, _CMP_GT_OQ),
                                            _mm256_cmp_ps(v, hi, _CMP_LT_OQ));
        _mm256_storeu_ps(y + i, _mm256_and_ps(inside, v));
    }
    _mm256_zeroupper();
    copy_within_guard_portable(x + i, y + i, n - i, guard);
}

__attribute__((target("avx2"))) void clip_rest_and_bass_avx2(float* block, const float* bass,
                                                             const float* e, float rest_level,
                                                             float bass_level, int32_t n) {
    const __m256 r8 = _mm256_set1_ps(rest_level), b8 = _mm256_set1_ps(bass_level),
                 sign = _mm256_set1_ps(-0.0f);
    int32_t s = 0;
    for (; s + 8 <= n; s += 8) {
        const __m256 es = _mm256_loadu_ps(e + s);
        const __m256 b = _mm256_loadu_ps(bass + s);
        const __m256 r = _mm256_sub_ps(_mm256_loadu_ps(block + s), b);
        const __m256 rest = _mm256_mul_ps(r8, es), low = _mm256_mul_ps(b8, es);
        const __m256 cr = _mm256_max_ps(_mm256_min_ps(r, rest), _mm256_xor_ps(rest, sign));
        const __m256 cb = _mm256_max_ps(_mm256_min_ps(b, low), _mm256_xor_ps(low, sign));
        _mm256_storeu_ps(block + s, _mm256_add_ps(cr, cb));
    }
    _mm256_zeroupper();
    clip_rest_and_bass_portable(block + s, bass + s, e + s, rest_level, bass_level, n - s);
}

__attribute__((target("avx2"))) void scale_bin_run_avx2(const float* in, float* out, int32_t from,
                                                        int32_t to, float g) {
    const __m256 g8 = _mm256_set1_ps(g);
    int32_t k = from;
    for (; k + 4 <= to; k += 4)
        _mm256_storeu_ps(out + 2 * k, _mm256_mul_ps(_mm256_loadu_ps(in + 2 * k), g8));
    _mm256_zeroupper();
    // The run keeps its absolute bin numbers, so in and out are passed on unshifted and only the
    // start moves to k.
    scale_bin_run_portable(in, out, k, to, g);
}
#else
// Without vector support these names still exist and forward to the portable forms, so callers
// need no conditional code.
void hard_clip_to_envelope_avx2(float* x, const float* e, float level, float pos, float neg,
                                int32_t n) {
    hard_clip_to_envelope_portable(x, e, level, pos, neg, n);
}
void copy_within_guard_avx2(const float* x, float* y, int32_t n, float guard) {
    copy_within_guard_portable(x, y, n, guard);
}
void clip_rest_and_bass_avx2(float* block, const float* bass, const float* e, float rest_level,
                             float bass_level, int32_t n) {
    clip_rest_and_bass_portable(block, bass, e, rest_level, bass_level, n);
}
void scale_bin_run_avx2(const float* in, float* out, int32_t from, int32_t to, float g) {
    scale_bin_run_portable(in, out, from, to, g);
}
#endif

}  // namespace clip_paths

void hard_clip_to_envelope(float* x, const float* e, float level, float pos, float neg,
                           int32_t n) {
    // The check has to come before the call: AVX2 instructions fault on a CPU that lacks them. The
    // same holds for the three dispatchers below.
    if (cpu_has_avx2())
        clip_paths::hard_clip_to_envelope_avx2(x, e, level, pos, neg, n);
    else
        clip_paths::hard_clip_to_envelope_portable(x, e, level, pos, neg, n);
}

void copy_within_guard(const float* x, float* y, int32_t n, float guard) {
    if (cpu_has_avx2())
        clip_paths::copy_within_guard_avx2(x, y, n, guard);
    else
        clip_paths::copy_within_guard_portable(x, y, n, guard);
}

void clip_rest_and_bass(float* block, const float* bass, const float* e, float rest_level,
                        float bass_level, int32_t n) {
    if (cpu_has_avx2())
        clip_paths::clip_rest_and_bass_avx2(block, bass, e, rest_level, bass_level, n);
    else
        clip_paths::clip_rest_and_bass_portable(block, bass, e, rest_level, bass_level, n);
}

void scale_bin_run(const float* in, float* out, int32_t from, int32_t to, float g) {
    if (cpu_has_avx2())
        clip_paths::scale_bin_run_avx2(in, out, from, to, g);
    else
        clip_paths::scale_bin_run_portable(in, out, from, to, g);
}

// Stops at the first infinity or NaN. An empty block counts as finite.
bool all_finite(const float* x, int32_t n) {
    int32_t i = 0;
#if defined(VANTREL_CLIP_VECTORS)
    // |x| < infinity fails for both infinities and NaN.
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff)),
                 inf = _mm_set1_ps(std::numeric_limits<float>::infinity());
    for (; i + 4 <= n; i += 4) {
        const __m128 a = _mm_and_ps(_mm_loadu_ps(x + i), magnitude);
        // The mask has one bit per lane, so 0xf means that all four passed.
        if (_mm_movemask_ps(_mm_cmplt_ps(a, inf)) != 0xf) return false;
    }
#endif
    for (; i < n; ++i)
        if (!std::isfinite(x[i])) return false;
    return true;
}

// q moves the weight from 1 (q = 0) to w (q = 1). With w 3 and q 0.5 the weight is 2; x 10 and g
// 0.5 then give a ceiling of 10. The added 1e-8 matters where the product is near zero: it keeps
// the ceiling above zero for non-negative input.
void weighted_ceilings(float* c, const float* w, const float* x, const float* g, float q,
                       int32_t from, int32_t to) {
    int32_t k = from;
#if defined(VANTREL_CLIP_VECTORS)
    const __m128 q4 = _mm_set1_ps(q), one = _mm_set1_ps(1.0f), tiny = _mm_set1_ps(1e-8f);
    for (; k + 4 <= to; k += 4) {
        const __m128 weight =
            _mm_add_ps(one, _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(w + k), one), q4));
        const __m128 v = _mm_add_ps(
            _mm_mul_ps(_mm_mul_ps(weight, _mm_loadu_ps(x + k)), _mm_loadu_ps(g + k)), tiny);
        // Doubles the lanes v0 v0 v1 v1, then v2 v2 v3 v3, so four bins fill eight floats of c.
        _mm_storeu_ps(c + 2 * k, _mm_unpacklo_ps(v, v));
        _mm_storeu_ps(c + 2 * k + 4, _mm_unpackhi_ps(v, v));
    }
#endif
    for (; k < to; ++k) {
        const float weight = 1.0f + (w[k] - 1.0f) * q;
        c[2 * k] = c[2 * k + 1] = weight * x[k] * g[k] + 1e-8f;
    }
}

void neighbour_ceilings(const float* m, float* row, int32_t bins) {
    constexpr int32_t kMaxBins = 132;
    // The scratch arrays are of fixed size and the four lowest bins are scaled unconditionally, so
    // a count outside 4 to 132 returns with row untouched.
    if (bins < 4 || bins > kMaxBins) return;
    float b[kMaxBins + 4];
    float c[kMaxBins + 4];
    // b: each bin against the one below it (std::max(m[k], m[k - 1])).
    b[0] = std::max(0.0f, m[0] + 1e-8f);
    int32_t k = 1;
#if defined(VANTREL_CLIP_VECTORS)
    const __m128 tiny = _mm_set1_ps(1e-8f);
    for (; k + 4 <= bins; k += 4)
        _mm_storeu_ps(b + k, _mm_add_ps(_mm_max_ps(_mm_loadu_ps(m + k - 1), _mm_loadu_ps(m + k)),
                                        tiny));
#endif
    // The two passes together give bin k the largest of m[k - 1], m[k] and m[k + 1], plus 1e-8.
    for (; k < bins; ++k) b[k] = std::max(m[k], m[k - 1]) + 1e-8f;
    // c: each against the one above it (std::max(b[k], b[k + 1])).
    k = 0;
#if defined(VANTREL_CLIP_VECTORS)
    for (; k + 4 <= bins - 1; k += 4)
        _mm_storeu_ps(c + k, _mm_max_ps(_mm_loadu_ps(b + k + 1), _mm_loadu_ps(b + k)));
#endif
    for (; k < bins - 1; ++k) c[k] = std::max(b[k], b[k + 1]);
    // The top bin has no neighbour above, so it keeps the larger of itself and the bin below.
    c[bins - 1] = b[bins - 1];
    // The lowest four ceilings are raised after the maxima are taken, so the raise does not spread
    // to neighbours. For m = 1, 4, 2, 1, 1 the maxima 4, 4, 4, 2 become 8, 7, 6 and 2.5.
    c[0] *= 2.0f;
    c[1] *= 1.75f;
    c[2] *= 1.5f;
    c[3] *= 1.25f;
    k = 0;
#if defined(VANTREL_CLIP_VECTORS)
    for (; k + 4 <= bins; k += 4) {
        const __m128 v = _mm_loadu_ps(c + k);
        _mm_storeu_ps(row + 2 * k, _mm_unpacklo_ps(v, v));
        _mm_storeu_ps(row + 2 * k + 4, _mm_unpackhi_ps(v, v));
    }
#endif
    for (; k < bins; ++k) row[2 * k] = row[2 * k + 1] = c[k];
}

// Rewrites t in place, so a second call would scale it again. In the plain form d is a direct gain
// and w and g are not read; otherwise d moves the weight from 1 to w, as q does in
// weighted_ceilings. With w 3, d 0.5, t 4 and g 0.5 the level becomes 4.
void frame_bin_levels(float* t, const float* w, const float* g, float d, bool plain,
                      int32_t bins) {
    int32_t l = 0;
#if defined(VANTREL_CLIP_VECTORS)
    const __m128 d4 = _mm_set1_ps(d), one = _mm_set1_ps(1.0f), tiny = _mm_set1_ps(1e-8f);
    if (plain)
        for (; l + 4 <= bins; l += 4)
            _mm_storeu_ps(t + l, _mm_add_ps(_mm_mul_ps(d4, _mm_loadu_ps(t + l)), tiny));
    else
        for (; l + 4 <= bins; l += 4) {
            const __m128 a =
                _mm_add_ps(_mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(w + l), one), d4), one);
            const __m128 v = _mm_mul_ps(_mm_mul_ps(a, _mm_loadu_ps(t + l)), _mm_loadu_ps(g + l));
            _mm_storeu_ps(t + l, _mm_add_ps(v, tiny));
        }
#endif
    for (; l < bins; ++l) {
        const float x = t[l];
        t[l] = plain ? d * x + 1e-8f : ((w[l] - 1.0f) * d + 1.0f) * x * g[l] + 1e-8f;
    }
}

// Spreads each frame's levels upwards and then downwards, and keeps the lower of the two results
// below bin s. A bin's ceiling therefore rises above its own level only where both directions
// reach over it. Bins from s up to half keep the upward result, and bin half ends at zero.
void spread_frame_ceilings(const float* const* t, float* const* rows, int32_t frames,
                           int32_t half, int32_t s, float h0, float inv_b) {
    int32_t first = 0;
#if defined(VANTREL_CLIP_VECTORS)
    // Each spread is a chain from bin to bin; four frames' chains run in the
    // four lanes (std::max(t, floor) and std::min(c, m) in std's operand
    // order).
    if (frames == 4) {
        auto lanes = [&](int32_t l) {
            return _mm_setr_ps(t[0][l], t[1][l], t[2][l], t[3][l]);
        };
        // The four rows are separate buffers, so the lanes go through an aligned array and are
        // written out one by one, twice per bin.
        auto store = [&](int32_t l, __m128 v) {
            alignas(16) float out[4];
            _mm_store_ps(out, v);
            for (int32_t q = 0; q < 4; ++q) rows[q][2 * l] = rows[q][2 * l + 1] = out[q];
        };
        __m128 floor = _mm_setzero_ps();
        for (int32_t l = 0; l <= half; ++l) {
            const __m128 cl = _mm_max_ps(floor, lanes(l));
            store(l, cl);
            // The share passed on grows with the bin number and is zero at bin 0, which therefore
            // lifts nothing above it.
            floor = _mm_mul_ps(_mm_set1_ps(h0 * (static_cast<float>(l) * inv_b)), cl);
        }
        for (int32_t q = 0; q < 4; ++q) rows[q][2 * half] = rows[q][2 * half + 1] = 0.0f;
        // The downward chain starts from the raw level at s, not from the upward result, with the
        // factor of bin half + 1. t must therefore be readable at s.
        floor = _mm_mul_ps(_mm_set1_ps(h0 * (static_cast<float>(half + 1) * inv_b)), lanes(s));
        for (int32_t l = s - 1; l >= 0; --l) {
            const __m128 m = _mm_max_ps(floor, lanes(l));
            const __m128 c = _mm_setr_ps(rows[0][2 * l], rows[1][2 * l], rows[2][2 * l],
                                         rows[3][2 * l]);
            store(l, _mm_min_ps(m, c));
            // The chain carries m, not the minimum just stored; otherwise the upward result would
            // leak into the downward one.
            floor = _mm_mul_ps(_mm_set1_ps(h0 * (static_cast<float>(l) * inv_b)), m);
        }
        // Keeps the plain loop from running the four frames again; any other frame count goes
        // through it entirely.
        first = 4;
    }
#endif
    for (int32_t q = first; q < frames; ++q) {
        const float* T = t[q];
        float* c = rows[q];
        float floor = 0.0f;
        for (int32_t l = 0; l <= half; ++l) {
            const float cl = std::max(T[l], floor);
            c[2 * l] = c[2 * l + 1] = cl;
            floor = h0 * (static_cast<float>(l) * inv_b) * cl;
        }
        c[2 * half] = c[2 * half + 1] = 0.0f;
        floor = h0 * (static_cast<float>(half + 1) * inv_b) * T[s];
        for (int32_t l = s - 1; l >= 0; --l) {
            // Say h0 x inv_b is 0.1 and bins 5, 6 and 7 hold 10, 1 and 4, with nothing larger
            // spreading in from outside. Upwards, bin 6 gets 0.5 x 10 = 5; downwards it gets 0.7 x
            // 4 = 2.8; the ceiling stored is 2.8.
            const float m = std::max(T[l], floor);
            c[2 * l] = c[2 * l + 1] = std::min(c[2 * l], m);
            floor = h0 * (static_cast<float>(l) * inv_b) * m;
        }
    }
}

}  // namespace vantrel
