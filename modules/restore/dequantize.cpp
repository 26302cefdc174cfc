// The dequantize pass of one channel, and the spectral limits against a
// reference that the declip pass shares.
#include <algorithm>
#include <cmath>
#include <cstring>

#include <emmintrin.h>
#include <immintrin.h>

#include "engine/fft_specs.h"
#include "engine/dsp/small_maths.h"
#include "engine/sse_pairs.h"
#include "engine/window_math.h"
#include "modules/restore/declip_channel.h"
#include "platform/fpu.h"

namespace vantrel {

namespace {

constexpr int32_t kFrameB = 2304;  // offset of the second frame in a frame scratch

// |v| of the two bins in v (re, im, re, im) in both lanes of each bin, the
// sum of the squares added in the order re^2 + im^2.
__m128 magnitudes2(__m128 v) {
    const __m128 sq = _mm_mul_ps(v, v);
    return _mm_sqrt_ps(_mm_add_ps(sq, _mm_shuffle_ps(sq, sq, _MM_SHUFFLE(2, 3, 0, 1))));
}

#if defined(__x86_64__) || defined(__i386__)
// The shrink step of the dequantize pass four bins at a time (the same IEEE
// operations as the two-bin and single-bin forms); returns the first bin
// left to do.
__attribute__((target("avx"))) int32_t shrink_bins_avx(float* Y, const float* mx, int32_t half,
                                                       float T, float R) {
    const __m256 tiny = _mm256_set1_ps(1e-10f), zero = _mm256_setzero_ps(), tv = _mm256_set1_ps(T),
                 rv = _mm256_set1_ps(R);
    int32_t j = 0;
    for (; j + 3 <= half; j += 4) {
        const __m256 y = _mm256_loadu_ps(Y + 2 * j);
        const __m256 sq = _mm256_mul_ps(y, y);
        const __m256 my = _mm256_add_ps(
            _mm256_sqrt_ps(_mm256_add_ps(sq, _mm256_permute_ps(sq, _MM_SHUFFLE(2, 3, 0, 1)))),
            tiny);
        const __m128 m4 = _mm_loadu_ps(mx + j);
        const __m256 x = _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_unpacklo_ps(m4, m4)),
                                              _mm_unpackhi_ps(m4, m4), 1);
        const __m256 target =
            _mm256_max_ps(_mm256_sub_ps(x, tv), _mm256_max_ps(_mm256_sub_ps(my, rv), zero));
        _mm256_storeu_ps(Y + 2 * j, _mm256_mul_ps(y, _mm256_div_ps(target, my)));
    }
    _mm256_zeroupper();
    return j;
}

// The projection into the quantisation intervals eight samples at a time,
// the inverse transform's scaling included; returns the first sample left.
__attribute__((target("avx"))) int32_t project_avx(const float* u, const float* a, const float* Y,
                                                   float* v, int32_t m, float q, float scale) {
    const __m256 qv = _mm256_set1_ps(q), sv = _mm256_set1_ps(scale);
    int32_t i = 0;
    for (; i + 8 <= m; i += 8) {
        const __m256 uv = _mm256_loadu_ps(u + i);
        const __m256 aq = _mm256_mul_ps(_mm256_loadu_ps(a + i), qv);
        const __m256 hi =
            _mm256_min_ps(_mm256_mul_ps(_mm256_loadu_ps(Y + i), sv), _mm256_add_ps(uv, aq));
        _mm256_storeu_ps(v + i, _mm256_max_ps(hi, _mm256_sub_ps(uv, aq)));
    }
    _mm256_zeroupper();
    return i;
}
#endif

// The least order o with 2^o >= n (n rounded up to a power of two).
int32_t order_rounded_up(int32_t n) {
    int32_t o = 0;
    while ((int32_t{1} << o) < n) ++o;
    return o;
}

}  // namespace

void clamp_bins_to_reference(float* s, const float* r, int32_t n, float k) {
    // Two bins at a time with the same operations as the single-bin form.
    // The quotient k |r| / |s| is taken through the processor's reciprocal
    // estimate of |s| (about 12 bits), as the band kernels divide: a gain
    // that only holds a bin under its reference needs no more.
    const __m128 kv = _mm_set1_ps(k), one = _mm_set1_ps(1.0f), zero = _mm_setzero_ps();
    int32_t j = 0;
    for (; j + 1 <= n / 2; j += 2) {
        const __m128 v = _mm_loadu_ps(s + 2 * j);
        const __m128 ms = magnitudes2(v);
        const __m128 g = _mm_min_ps(
            _mm_mul_ps(_mm_mul_ps(kv, magnitudes2(_mm_loadu_ps(r + 2 * j))), _mm_rcp_ps(ms)), one);
        const __m128 keep = _mm_cmpeq_ps(ms, zero);
        _mm_storeu_ps(s + 2 * j, _mm_mul_ps(v, select_lanes(keep, one, g)));
    }
    for (; j <= n / 2; ++j) {
        const float m = bin_magnitude(s, j);
        if (m == 0.0f) continue;
        const float g = std::min(1.0f, k * bin_magnitude(r, j) * fast_reciprocal(m));
        s[2 * j] *= g;
        s[2 * j + 1] *= g;
    }
}

void clamp_frames_to_reference(const RealFft* fft, float* scratch, int32_t n, const float* p,
                               const float* q, float* o, float k, const float* w256) {
    constexpr int32_t F = 256;
    if (fft == nullptr) return;
    float* a = scratch;
    float* b = scratch + kFrameB;
    for (int32_t off = 0; off <= n - F; off += F / 2) {
        const bool not_first = off > 0;
        const bool not_last = off < n - F;
        window_frame(a, p + off, F, F / 2, not_first, not_last, w256);
        window_frame(b, q + off, F, F / 2, not_first, not_last, w256);
        fft->forward(a, a);
        fft->forward(b, b);
        clamp_bins_to_reference(a, b, F, k);
        fft->inverse(a, a);
        overlap_add_windowed(a, o + off, F, F / 2, not_first, not_last, w256);
    }
}

void DeclipperChannel::dequantize(float* restoration, const float* x, float* y, int32_t count,
                                  float* temp) {
    const int32_t N = fft_size;
    if (N > kDeclipMaxSize || transform(fft_order) == nullptr ||
        !input_spectrum_) {  // or a declip record
        std::copy_n(x, std::min(N, kDeclipMaxSize), y);
        return;
    }
    const float p = std::exp2(dq_bits_);
    const float levels = p >= 1.0f ? p : 1.0f;
    dequantize_block(fft_order, N, x, y, count, weights.output_window, weights.output_window_sum,
                     levels);
    if (dq_sizes_ == 0 || !frame_tables_[0]) return;  // a declip record keeps no frame tables
    // Frame passes: their 256-point spectra bound how far the whole-block
    // result may rise above them.
    static constexpr int32_t kOne[] = {512};
    static constexpr int32_t kThree[] = {1024, 512, 256};
    const int32_t* sizes = dq_sizes_ == 1 ? kOne : kThree;
    const int32_t passes = dq_sizes_ == 1 ? 1 : 3;
    float k = dq_sizes_ == 1 ? 2.5f : 4.0f;
    float* fb = frame_buffer_.get();
    for (int32_t i = 0; i < passes; ++i) {
        const int32_t g = sizes[i];
        const int32_t f = g == 256 ? 0 : (g == 512 ? 1 : 2);
        dequantize_frames(restoration, order_rounded_up(g), g, g / 2, x, temp, count,
                          frame_windows_[f].get(), levels);
        if (g < N) {
            clamp_frames_to_reference(transform(8), restoration, N, y, temp, fb, k,
                                      frame_windows_[0].get());
            k *= 2.0f;
            std::copy_n(fb, N, y);
        }
    }
}

void DeclipperChannel::dequantize_block(int32_t order, int32_t m, const float* u, float* v,
                                        int32_t count, const float* a, float w, float levels) {
    const RealFft* fft = transform(order);
    if (fft == nullptr) {
        std::copy_n(u, m, v);
        return;
    }
    const float h = 1.0f / levels;
    const float q = 32768.0f * h;
    const float T = 16384.0f * dq_max_reduction_ * std::sqrt(w) * h;
    float R = dq_start_per_iteration_ * T;
    float* X = input_spectrum_.get();
    float* Y = spectrum_.get();
    float* mx = magnitudes_.get();
    fft->forward(u, X);
    std::copy_n(X, m + 2, Y);
    for (int32_t j = 0; j <= m / 2; ++j) mx[j] = bin_magnitude(X, j) + 1e-10f;
    const float scale = fft->scale();
    const __m128 tiny = _mm_set1_ps(1e-10f), zero = _mm_setzero_ps(), tv = _mm_set1_ps(T),
                 qv = _mm_set1_ps(q), sv = _mm_set1_ps(scale);
#if defined(__x86_64__) || defined(__i386__)
    const bool avx = cpu_has_avx();
#endif
    for (int32_t it = 0; it <= count; ++it) {
        // Shrink every magnitude by the threshold, never below |X| - T:
        // g = max(0, |Y| - R, |X| - T) / |Y|, two bins at a time with the
        // same IEEE operations as the single-bin form.
        const __m128 rv = _mm_set1_ps(R);
        int32_t j = 0;
#if defined(__x86_64__) || defined(__i386__)
        if (avx) j = shrink_bins_avx(Y, mx, m / 2, T, R);
#endif
        for (; j + 1 <= m / 2; j += 2) {
            const __m128 y = _mm_loadu_ps(Y + 2 * j);
            const __m128 my = _mm_add_ps(magnitudes2(y), tiny);
            const __m128 x = _mm_set_ps(mx[j + 1], mx[j + 1], mx[j], mx[j]);
            const __m128 target =
                _mm_max_ps(_mm_sub_ps(x, tv), _mm_max_ps(_mm_sub_ps(my, rv), zero));
            _mm_storeu_ps(Y + 2 * j, _mm_mul_ps(y, _mm_div_ps(target, my)));
        }
        for (; j <= m / 2; ++j) {
            const float my = bin_magnitude(Y, j) + 1e-10f;
            const float target = std::max({0.0f, my - R, mx[j] - T});
            const float g = target / my;
            Y[2 * j] *= g;
            Y[2 * j + 1] *= g;
        }
        R *= reduction_precision_;
        // The inverse is scaled as the projection reads it (the same
        // multiply per sample).
        fft->inverse_unscaled(Y, Y);
        // Back into the quantisation intervals of the input: the upper
        // bound first, then the lower.
        int32_t i = 0;
#if defined(__x86_64__) || defined(__i386__)
        if (avx) i = project_avx(u, a, Y, v, m, q, scale);
#endif
        for (; i + 4 <= m; i += 4) {
            const __m128 uv = _mm_loadu_ps(u + i);
            const __m128 aq = _mm_mul_ps(_mm_loadu_ps(a + i), qv);
            const __m128 hi = _mm_min_ps(_mm_mul_ps(_mm_loadu_ps(Y + i), sv), _mm_add_ps(uv, aq));
            _mm_storeu_ps(v + i, _mm_max_ps(hi, _mm_sub_ps(uv, aq)));
        }
        for (; i < m; ++i)
            v[i] = std::max(u[i] - a[i] * q, std::min(u[i] + a[i] * q, Y[i] * scale));
        if (it < count) fft->forward(v, Y);
    }
}

void DeclipperChannel::dequantize_frames(float* restoration, int32_t frame_order, int32_t g,
                                         int32_t half, const float* u, float* temp, int32_t count,
                                         const float* window, float levels) {
    const int32_t N = fft_size;
    const int32_t f = g == 256 ? 0 : (g == 512 ? 1 : 2);
    const float* A = weights.output_window;
    // The tables are rebuilt whenever the window differs in any sample from
    // the one they were built from (a record serves one chain's blocks,
    // whose weights can change from block to block).
    const bool rebuild =
        key_size_[f] != N ||
        std::memcmp(A, key_window_[f].get(), sizeof(float) * static_cast<std::size_t>(N)) != 0;
    if (rebuild) {
        key_size_[f] = N;
        std::copy_n(A, N, key_window_[f].get());
    }
    float* fb = frame_buffer_.get();
    int32_t frame = 0;
    for (int32_t off = 0; off <= N - g; off += half, ++frame) {
        const bool not_first = off > 0;
        const bool not_last = off < N - g;
        window_frame(restoration, u + off, g, half, not_first, not_last, window);
        float* table = frame_tables_[f].get() + static_cast<std::ptrdiff_t>(frame) * g;
        if (rebuild) {
            float sum = 0.0f;
            for (int32_t i = 0; i < g; ++i) {
                const bool windowed = i < half ? not_first : not_last;
                table[i] = A[off + i] * (windowed ? window[i] : 1.0f);
                sum += table[i];
            }
            frame_sums_[f][static_cast<std::size_t>(frame)] = sum;
        }
        dequantize_block(frame_order, g, restoration, fb, count, table,
                         frame_sums_[f][static_cast<std::size_t>(frame)], levels);
        overlap_add_windowed(fb, temp + off, g, half, not_first, not_last, window);
    }
}

}  // namespace vantrel
