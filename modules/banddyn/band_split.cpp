// The per-channel band split of a multiband container.
#include "modules/banddyn/band_split.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/window_set.h"
#include "platform/fpu.h"
#include "platform/real_fft.h"

namespace vantrel {

// Splits one channel of a block into bands and brings each band back to the time domain.
// SplitWindows caches two per-sample factors, and split_channel multiplies the input by one before
// the forward FFT and each inverse by the other. In between, weight_bins scales the shared
// spectrum by a band's curve into a second area that the inverse may destroy. The two kernels pick
// an AVX2 or a portable form at run time and keep the same order of multiplications in both. A job
// has to be complete before split_channel runs, and bands already split are copied without any
// FFT.
SplitWindows::SplitWindows()
    : into_(std::make_unique<float[]>(static_cast<std::size_t>(kBandChannelFloats))),
      back_(std::make_unique<float[]>(static_cast<std::size_t>(kBandChannelFloats))) {}

// An unusable window set drops the factors, so into() and back() turn null together and a job
// filled from them splits the block unwindowed. A usable one has to be built for exactly n samples
// and fit the factor arrays.
void SplitWindows::update(const WindowSet* w, int32_t n) {
    const bool built = w != nullptr && n > 0 && n <= kBandChannelFloats && w->built_size == n &&
                       w->analysis != nullptr && w->synthesis_ratio != nullptr;
    if (!built) {
        valid_ = false;
        windows_ = nullptr;
        return;
    }
    // The pointer alone is not enough as a key, because a window set can be rebuilt in place with
    // another overlap, order, tail or floor. Whatever shapes the two windows has to be compared
    // here and stored below.
    if (valid_ && w == windows_ && size_ == w->built_size && overlap_ == w->built_overlap &&
        order_ == w->built_order && tail_ == w->built_tail && ssb_ == w->built_ssb &&
        floor_ == w->window_floor)
        return;
    for (int32_t i = 0; i < n; ++i) {
        const double u = w->analysis[i];
        const double s = w->synthesis_ratio[i];
        const double r = s / u;
        // A zero u makes r infinite or NaN, and the test turns that sample into 0 in both arrays.
        // Otherwise the two are reciprocal: u = 0.25 and s = 1 give r = 4, into 2 and back 0.5.
        const bool ok = u > 0.0 && s > 0.0 && std::isfinite(r);
        into_[static_cast<std::size_t>(i)] = ok ? static_cast<float>(std::sqrt(r)) : 0.0f;
        back_[static_cast<std::size_t>(i)] = ok ? static_cast<float>(std::sqrt(1.0 / r)) : 0.0f;
    }
    windows_ = w;
    size_ = w->built_size;
    overlap_ = w->built_overlap;
    order_ = w->built_order;
    tail_ = w->built_tail;
    ssb_ = w->built_ssb;
    floor_ = w->window_floor;
    valid_ = true;
}

void SplitWindows::apply(float* x, const float* f, int32_t n) {
    if (x == nullptr || f == nullptr) return;
    for (int32_t i = 0; i < n; ++i) x[i] *= f[i];
}

// Multiplies by the scale first and by back second in the vector and the scalar loop alike.
// Folding the two factors into one would round differently and break the equality with the AVX2
// form.
void scale_back_portable(float* x, float scale, const float* back, int32_t n) {
    int32_t i = 0;
    if (back == nullptr) {
#if defined(__SSE2__)
        const __m128 s4 = _mm_set1_ps(scale);
        for (; i + 4 <= n; i += 4) _mm_storeu_ps(x + i, _mm_mul_ps(_mm_loadu_ps(x + i), s4));
#endif
        for (; i < n; ++i) x[i] *= scale;
        return;
    }
#if defined(__SSE2__)
    const __m128 s4 = _mm_set1_ps(scale);
    for (; i + 4 <= n; i += 4)
        _mm_storeu_ps(x + i,
                      _mm_mul_ps(_mm_mul_ps(_mm_loadu_ps(x + i), s4), _mm_loadu_ps(back + i)));
#endif
    for (; i < n; ++i) x[i] = (x[i] * scale) * back[i];
}

void weight_bins_portable(const float* spectrum, const float* w, float* weighted, int32_t floats) {
    int32_t i = 0;
#if defined(__SSE2__)
    // Four bins (eight floats) at a time: each weight on both parts of its bin.
    for (; i + 8 <= floats; i += 8) {
        // Bin k lies at floats 2k and 2k + 1, so i / 2 is the first bin of the step and the
        // unpacks double its weights to w0 w0 w1 w1 and w2 w2 w3 w3.
        const __m128 wv = _mm_loadu_ps(w + (i >> 1));
        _mm_storeu_ps(weighted + i,
                      _mm_mul_ps(_mm_loadu_ps(spectrum + i), _mm_unpacklo_ps(wv, wv)));
        _mm_storeu_ps(weighted + i + 4,
                      _mm_mul_ps(_mm_loadu_ps(spectrum + i + 4), _mm_unpackhi_ps(wv, wv)));
    }
#endif
    for (; i < floats; ++i) weighted[i] = spectrum[i] * w[i >> 1];
}

#if defined(__x86_64__)
// The portable forms' products eight floats a step, then the portable form
// for what is left.
__attribute__((target("avx2"))) void scale_back_avx2(float* x, float scale, const float* back,
                                                     int32_t n) {
    const __m256 s8 = _mm256_set1_ps(scale);
    int32_t i = 0;
    if (back == nullptr) {
        for (; i + 8 <= n; i += 8)
            _mm256_storeu_ps(x + i, _mm256_mul_ps(_mm256_loadu_ps(x + i), s8));
    } else {
        for (; i + 8 <= n; i += 8)
            _mm256_storeu_ps(x + i, _mm256_mul_ps(_mm256_mul_ps(_mm256_loadu_ps(x + i), s8),
                                                  _mm256_loadu_ps(back + i)));
    }
    // Clears the upper register halves before the portable form runs its SSE code, which avoids
    // the transition penalty on some processors.
    _mm256_zeroupper();
    scale_back_portable(x + i, scale, back != nullptr ? back + i : nullptr, n - i);
}

__attribute__((target("avx2"))) void weight_bins_avx2(const float* spectrum, const float* w,
                                                      float* weighted, int32_t floats) {
    int32_t i = 0;
    // Eight bins (sixteen floats) a step: the weights of bins k .. k + 3 as
    // w0 w0 w1 w1 | w2 w2 w3 w3, then those of k + 4 .. k + 7.
    for (; i + 16 <= floats; i += 16) {
        const __m128 a = _mm_loadu_ps(w + (i >> 1));
        const __m128 b = _mm_loadu_ps(w + (i >> 1) + 4);
        const __m256 wa = _mm256_set_m128(_mm_unpackhi_ps(a, a), _mm_unpacklo_ps(a, a));
        const __m256 wb = _mm256_set_m128(_mm_unpackhi_ps(b, b), _mm_unpacklo_ps(b, b));
        _mm256_storeu_ps(weighted + i, _mm256_mul_ps(_mm256_loadu_ps(spectrum + i), wa));
        _mm256_storeu_ps(weighted + i + 8, _mm256_mul_ps(_mm256_loadu_ps(spectrum + i + 8), wb));
    }
    _mm256_zeroupper();
    // With N = 4,096 there are 4,098 floats: 256 steps cover 4,096 of them, and the last bin's two
    // floats go to the portable form with weight w[2048].
    weight_bins_portable(spectrum + i, w + (i >> 1), weighted + i, floats - i);
}
#else
void scale_back_avx2(float* x, float scale, const float* back, int32_t n) {
    scale_back_portable(x, scale, back, n);
}
void weight_bins_avx2(const float* spectrum, const float* w, float* weighted, int32_t floats) {
    weight_bins_portable(spectrum, w, weighted, floats);
}
#endif

void scale_back(float* x, float scale, const float* back, int32_t n) {
    if (cpu_has_avx2())
        scale_back_avx2(x, scale, back, n);
    else
        scale_back_portable(x, scale, back, n);
}

void weight_bins(const float* spectrum, const float* w, float* weighted, int32_t floats) {
    if (cpu_has_avx2())
        weight_bins_avx2(spectrum, w, weighted, floats);
    else
        weight_bins_portable(spectrum, w, weighted, floats);
}

void split_channel(const BandSplitJob& job, int32_t c) {
    if (c < 0 || c >= kBandBlockChannels) return;
    const int32_t n = job.fft_size;
    // The packed spectrum takes n + 2 floats of the channel's run of 4,608; a longer one would
    // spill into the next channel, which another thread may be working on.
    if (n <= 0 || n + 2 > kBandChannelFloats) return;
    const int32_t bands = std::clamp(job.band_count, 0, kBandSplitMaxBands);
    const auto run = static_cast<std::size_t>(c) * kBandChannelFloats;
    const bool fresh = job.pre_split == nullptr;
    float* spectrum = job.spectrum != nullptr ? job.spectrum + run : nullptr;
    float* weighted = job.weighted != nullptr ? job.weighted + run : nullptr;
    if (fresh) {
        if (job.fft == nullptr || job.input == nullptr || spectrum == nullptr ||
            weighted == nullptr || job.weights == nullptr || job.fft->length() != n)
            return;
        // The windowed copy goes into the spectrum area and is transformed in place, so the input
        // stays as it was. Here into and back are tested separately; a job has to set both or
        // neither for the bands to return in the block's window.
        if (job.into != nullptr) {
            const float* x = job.input + run;
            for (int32_t i = 0; i < n; ++i) spectrum[i] = x[i] * job.into[i];
            job.fft->forward(spectrum, spectrum);
        } else {
            job.fft->forward(job.input + run, spectrum);
        }
    }
    const int32_t floats = n + 2;  // bins 0 .. N/2, real and imaginary part
    for (int32_t b = 0; b < bands; ++b) {
        float* out = job.band_inputs[static_cast<std::size_t>(b)];
        if (out == nullptr) continue;
        out += run;
        if (fresh) {
            const float* w = job.weights + static_cast<std::size_t>(b) * kBandWeightFloats;
            weight_bins(spectrum, w, weighted, floats);
            // The weighted spectrum is rewritten for every band, so the
            // inverse may use it up (FFTW then copies nothing).
            job.fft->inverse_unscaled_destroying(weighted, out);
            scale_back(out, job.fft->scale(), job.back, n);
        } else {
            // A split done ahead into the band's own area is already there.
            const float* from =
                job.pre_split + static_cast<std::size_t>(b) * kPreSplitBandFloats + run;
            // Besides saving work, the test keeps memcpy from being called with source and
            // destination the same.
            if (from != out) std::memcpy(out, from, sizeof(float) * static_cast<std::size_t>(n));
        }
        // Runs for split and copied bands alike, once the band's samples are in place; a band
        // without an input area is skipped before this point.
        if (job.prepare != nullptr) job.prepare(job.owner, b, c);
    }
}

}  // namespace vantrel
