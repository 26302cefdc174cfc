// The declip pass of one channel: detection of the clipped samples and
// their reconstruction with the decision whether it is used.
#include "modules/restore/declip_channel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <emmintrin.h>
#include <immintrin.h>

#include "engine/fft_specs.h"
#include "engine/float_convert.h"
#include "engine/window_math.h"
#include "engine/window_set.h"
#include "platform/fpu.h"

namespace vantrel {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr int32_t kInterior = 32;       // the samples 32 .. N - 33 are the block's interior
constexpr int32_t kPinnedEdge = 16;     // samples always trusted at each end
constexpr int32_t kNeighbourSpan = 10;  // the neighbour-peak test looks this far
constexpr int32_t kSpikeBackground = 16;
constexpr int32_t kFrameSizes[3] = {256, 512, 1024};
constexpr int32_t kFrameCounts[3] = {31, 15, 7};

// A level walk over up to 640 bins of a histogram, from `first` in steps of
// `dir`: the index of the first step whose running count exceeds `threshold`,
// or -1.
int32_t walk(const int32_t* h, int32_t first, int32_t dir, int32_t threshold) {
    int64_t running = 0;
    for (int32_t j = 0; j < kDeclipHistogramBins; ++j) {
        running += h[first + dir * j];
        if (running > threshold) return j;
    }
    return -1;
}

// Peak levels (negative, positive) of a 1280-bin level histogram.
void peak_levels(const int32_t* h, int32_t threshold, int32_t& negative, int32_t& positive) {
    const int32_t i = walk(h, 0, 1, threshold);
    negative = i < 0 ? 0 : 40960 - 64 * i;
    const int32_t j = walk(h, kDeclipRingBins - 1, -1, threshold);
    positive = j < 0 ? 0 : 40896 - 64 * j;
}

bool same_sign(float a, float b) { return (a > 0.0f && b > 0.0f) || (a < 0.0f && b < 0.0f); }

// x[i] *= scale for n samples: the single multiply of the scaled inverse.
void scale_samples(float* x, int32_t n, float scale) {
    for (int32_t i = 0; i < n; ++i) x[i] *= scale;
}

// Soft thresholding of the bins 0 .. half of a packed spectrum: each
// magnitude m loses `floor_t`, is divided by `norm` and grows by at most g:
// factor = min(g, max(1e-10, m - floor_t) / m / norm), m = max(1e-10, |X|).
// Several bins at a time with the same IEEE operations as the single-bin
// form (each lane's sum of squares is re^2 + im^2 or im^2 + re^2, the same
// value); `k` is the first bin left to do.
int32_t shrink_bins_sse(float* X, int32_t half, float floor_t, float norm, float g, int32_t k) {
    const __m128 tiny = _mm_set1_ps(1e-10f), ft = _mm_set1_ps(floor_t), nv = _mm_set1_ps(norm),
                 gv = _mm_set1_ps(g);
    for (; k + 1 < half + 1; k += 2) {
        const __m128 v = _mm_loadu_ps(X + 2 * k);
        const __m128 sq = _mm_mul_ps(v, v);
        const __m128 p = _mm_add_ps(sq, _mm_shuffle_ps(sq, sq, _MM_SHUFFLE(2, 3, 0, 1)));
        const __m128 m = _mm_max_ps(_mm_sqrt_ps(p), tiny);
        const __m128 q = _mm_div_ps(_mm_div_ps(_mm_max_ps(_mm_sub_ps(m, ft), tiny), m), nv);
        _mm_storeu_ps(X + 2 * k, _mm_mul_ps(v, _mm_min_ps(q, gv)));
    }
    return k;
}

#if defined(__x86_64__) || defined(__i386__)
// Four bins at a time where the processor has AVX (the divisions and square
// roots dominate the declip passes).
// Eight bins a step take each magnitude and factor once (the four-bin
// step makes each twice, in the lanes of its real and imaginary part): the
// sums of squares are paired by a horizontal add (re^2 + im^2, the same
// value), the factors spread back to both parts of their bin.
__attribute__((target("avx"))) int32_t shrink_bins_avx(float* X, int32_t half, float floor_t,
                                                       float norm, float g) {
    const __m256 tiny = _mm256_set1_ps(1e-10f), ft = _mm256_set1_ps(floor_t),
                 nv = _mm256_set1_ps(norm), gv = _mm256_set1_ps(g);
    int32_t k = 0;
    for (; k + 7 < half + 1; k += 8) {
        const __m256 a = _mm256_loadu_ps(X + 2 * k);      // bins k .. k + 3
        const __m256 b = _mm256_loadu_ps(X + 2 * k + 8);  // bins k + 4 .. k + 7
        // Bins k, k+1, k+4, k+5 | k+2, k+3, k+6, k+7.
        const __m256 p = _mm256_hadd_ps(_mm256_mul_ps(a, a), _mm256_mul_ps(b, b));
        const __m256 m = _mm256_max_ps(_mm256_sqrt_ps(p), tiny);
        const __m256 q = _mm256_min_ps(
            _mm256_div_ps(_mm256_div_ps(_mm256_max_ps(_mm256_sub_ps(m, ft), tiny), m), nv), gv);
        _mm256_storeu_ps(X + 2 * k, _mm256_mul_ps(a, _mm256_unpacklo_ps(q, q)));
        _mm256_storeu_ps(X + 2 * k + 8, _mm256_mul_ps(b, _mm256_unpackhi_ps(q, q)));
    }
    for (; k + 3 < half + 1; k += 4) {
        const __m256 v = _mm256_loadu_ps(X + 2 * k);
        const __m256 sq = _mm256_mul_ps(v, v);
        const __m256 p = _mm256_add_ps(sq, _mm256_permute_ps(sq, _MM_SHUFFLE(2, 3, 0, 1)));
        const __m256 m = _mm256_max_ps(_mm256_sqrt_ps(p), tiny);
        const __m256 q =
            _mm256_div_ps(_mm256_div_ps(_mm256_max_ps(_mm256_sub_ps(m, ft), tiny), m), nv);
        _mm256_storeu_ps(X + 2 * k, _mm256_mul_ps(v, _mm256_min_ps(q, gv)));
    }
    _mm256_zeroupper();
    return k;
}

#endif

}  // namespace

void shrink_spectrum(float* X, int32_t half, float floor_t, float norm, float g) {
    int32_t k = 0;
#if defined(__x86_64__) || defined(__i386__)
    if (cpu_has_avx()) k = shrink_bins_avx(X, half, floor_t, norm, g);
#endif
    k = shrink_bins_sse(X, half, floor_t, norm, g, k);
    for (; k <= half; ++k) {
        const float re = X[2 * k], im = X[2 * k + 1];
        const float m = std::max(1e-10f, std::sqrt(re * re + im * im));
        const float factor = std::min(g, std::max(1e-10f, m - floor_t) / m / norm);
        X[2 * k] = re * factor;
        X[2 * k + 1] = im * factor;
    }
}

DeclipperHistory::DeclipperHistory(bool declip) {
    ring_sum = make_aligned_array<int32_t>(kDeclipRingBins);
    if (declip)
        ring = make_aligned_array<int32_t>(static_cast<std::size_t>(kDeclipRingSlots) *
                                           kDeclipRingBins);
    clear();
}

void DeclipperHistory::clear() {
    std::fill_n(ring_sum.get(), kDeclipRingBins, 0);
    // Only the slots written since the last clear hold counts; the others
    // are still zero (the ring starts zero-filled).
    if (ring) {
        const int32_t written = ring_full != 0 ? kDeclipRingSlots : ring_pos;
        std::fill_n(ring.get(), static_cast<std::size_t>(written) * kDeclipRingBins, 0);
    }
    ring_pos = 0;
    ring_full = 0;
    tilt.reset();
}

DeclipperChannel::DeclipperChannel(bool declip, DeclipperHistory* shared) {
    spectrum_ = make_aligned_array<float>(kDeclipSpectrumFloats);
    frame_buffer_ = make_aligned_array<float>(kDeclipMaxSize + 16);
    if (shared == nullptr) own_history_ = std::make_unique<DeclipperHistory>(declip);
    history_ = shared != nullptr ? shared : own_history_.get();
    // Each pass keeps only its own buffers.
    if (declip) {
        reliable = make_aligned_array<uint8_t>(kDeclipMaxSize);
        detilted = make_aligned_array<float>(kDeclipSpectrumFloats);
        veil_pos = make_aligned_array<float>(kDeclipMaxSize);
        veil_neg = make_aligned_array<float>(kDeclipMaxSize);
        clip_marks = make_aligned_array<int32_t>(kDeclipMaxSize);
        gap_length_ = make_aligned_array<uint16_t>(kDeclipMaxSize);
        gap_starts_ = make_aligned_array<uint16_t>(kDeclipMaxSize);
        estimate_ = make_aligned_array<float>(kDeclipSpectrumFloats);
        gap_blend_ = make_aligned_array<float>(kDeclipMaxSize);
        gap_end_weight_ = make_aligned_array<float>(kDeclipMaxSize);
        gap_blend_key_ = make_aligned_array<int32_t>(kDeclipMaxSize);
        std::fill_n(detilted.get(), kDeclipSpectrumFloats, -1.0f);
        std::fill_n(reliable.get(), kDeclipMaxSize, uint8_t{1});
    } else {
        input_spectrum_ = make_aligned_array<float>(kDeclipSpectrumFloats);
        magnitudes_ = make_aligned_array<float>(kDeclipMaxSize / 2 + 16);
        std::fill_n(input_spectrum_.get(), kDeclipSpectrumFloats, -1.0f);
    }
    for (int f = 0; f < 3; ++f) {
        const int32_t g = kFrameSizes[f];
        frame_windows_[f] = make_aligned_array<float>(1024);
        build_window(frame_windows_[f].get(), g, g / 2);
        root_window(frame_windows_[f].get(), g);
        if (!declip) {
            frame_tables_[f] =
                make_aligned_array<float>(static_cast<std::size_t>(kFrameCounts[f]) * g);
            key_window_[f] = make_aligned_array<float>(kDeclipMaxSize);
        }
    }
    std::fill_n(spectrum_.get(), kDeclipSpectrumFloats, -1.0f);
    set_fft_order(fft_order);
}

void DeclipperChannel::set_fft_order(int32_t n) {
    set_geometry(n);
    history_->clear();
    history_->order = geometry_.order;
}

void DeclipperChannel::set_geometry(int32_t n) {
    declipper_channel_set_fft_order(geometry_, n);
    set_order(geometry_.order);
}

void DeclipperChannel::declip(float* /*restoration*/, const float* weighted, int32_t peak) {
    detect_clipping(weighted, peak);
    flag_unreliable(weighted);
}

DeclipperChannel::Spike DeclipperChannel::find_histogram_spike(const int32_t* h, int32_t width) {
    constexpr int32_t B = kDeclipHistogramBins;
    int32_t* e = spike_.data();
    // Excess of each bin over the background: the running minimum of the
    // sliding maximum over the 17 bins up to it.
    // The sliding maximum from the maxima of blocks of 17 bins: up to a bin
    // from its block's start, and from a bin to its block's end; a window
    // of 17 bins spans the end of one block and the start of the next.
    constexpr int32_t W = kSpikeBackground + 1;
    std::array<int32_t, B> from_start;
    std::array<int32_t, B> to_end;
    for (int32_t i = 0; i < B; ++i)
        from_start[static_cast<std::size_t>(i)] =
            i % W == 0 ? h[i] : std::max(from_start[static_cast<std::size_t>(i - 1)], h[i]);
    for (int32_t i = B - 1; i >= 0; --i)
        to_end[static_cast<std::size_t>(i)] =
            (i % W == W - 1 || i == B - 1)
                ? h[i]
                : std::max(to_end[static_cast<std::size_t>(i + 1)], h[i]);
    int32_t floor_value = 0;
    for (int32_t i = 0; i < B; ++i) {
        // The maximum over the bins max(0, i - 16) .. i.
        const int32_t m = i < kSpikeBackground
                              ? from_start[static_cast<std::size_t>(i)]
                              : std::max(to_end[static_cast<std::size_t>(i - kSpikeBackground)],
                                         from_start[static_cast<std::size_t>(i)]);
        floor_value = i < kSpikeBackground ? m : std::min(floor_value, m);
        e[i] = std::max(0, h[i] - floor_value);
    }
    int32_t p = 0;
    for (int32_t i = 1; i < B; ++i)
        if (e[i] > e[p]) p = i;
    p = std::min(p, B - 3);
    // The cluster starts where the excess was last absent below the spike.
    int32_t start = B - 1;
    if (p != 0 && e[p] + e[p + 1] + e[p + 2] != 0) {
        for (int32_t i = p - 1; i >= 0; --i)
            if (e[i] + e[i + 1] + e[i + 2] == 0) {
                start = i + 3;
                break;
            }
    }
    int32_t last = 0;
    for (int32_t i = 0; i < B; ++i)
        if (e[i] > 0) last = i;
    // The symmetric start: the cluster's median mirrored about its top.
    int32_t a = start;
    for (int32_t round = 0; round < 4; ++round) {
        int64_t total = 0;
        for (int32_t i = a; i < B; ++i) total += e[i];
        const int64_t half = total / 2;
        int32_t m = 0;
        int64_t running = 0;
        for (int32_t i = a; i < B; ++i) {
            running += e[i];
            if (running < half)
                m = i;
            else
                break;
        }
        a = std::max(start, 2 * m - last);
    }
    return Spike{start * width, std::max(a, start) * width};
}

void DeclipperChannel::run_tests(const float* y, int32_t s, int32_t n, int32_t mark) {
    int32_t* marks = clip_marks.get();
    const int32_t N = geometry_.size;
    const int32_t h1 = n / 2;
    const bool positive = mark == 1;
    // The straight line through the peaks of the run's two halves.
    int32_t p1 = 0;
    int32_t p2 = 0;
    for (int32_t j = 1; j < h1; ++j)
        if (positive ? y[s + j] > y[s + p1] : y[s + j] < y[s + p1]) p1 = j;
    for (int32_t j = 1; j < n - h1; ++j)
        if (positive ? y[s + h1 + j] > y[s + h1 + p2] : y[s + h1 + j] < y[s + h1 + p2]) p2 = j;
    const float W = y[s + p1];
    const float X = y[s + h1 + p2];
    const int32_t d = p2 + h1 - p1;
    const float g = (X - W) / static_cast<float>(d);
    const float spread = std::min(1.0f, static_cast<float>(d) / (static_cast<float>(n) * 0.125f));
    if (positive) {
        const float slope = std::min(1.0f, static_cast<float>(n) * 0.083333336f) * g * spread;
        const float b =
            std::max(W + g * static_cast<float>(h1 - p1), X - g * static_cast<float>(p2)) -
            slope * static_cast<float>(h1);
        const float m = dc_.DcStrMar * std::fabs(std::max(W, X));
        for (int32_t j = 0; j < n; ++j) {
            const float v = y[s + j];
            if (v < b - m + slope * static_cast<float>(j) && v < levels_.probable_pos)
                marks[s + j] = 0;
        }
    } else {
        const float slope = g * spread;
        const float b =
            std::min(W + g * static_cast<float>(h1 - p1), X - g * static_cast<float>(p2)) -
            slope * static_cast<float>(h1);
        const float m = dc_.DcStrMar * std::fabs(std::min(W, X));
        for (int32_t j = 0; j < n; ++j) {
            const float v = y[s + j];
            if (v > b + m + slope * static_cast<float>(j) && v > -levels_.probable_neg)
                marks[s + j] = 0;
        }
    }
    if (!dc_.DcShoMOn) return;
    // Higher peaks close by on both sides: not a clipped top.
    for (int32_t i = s; i < s + n; ++i) {
        const float v = (1.0f + dc_.DcShoMar) * y[i];
        float before = 0.0f;
        float after = 0.0f;
        for (int32_t j = std::max(0, i - kNeighbourSpan); j < i; ++j)
            before = positive ? std::max(before, y[j]) : std::min(before, y[j]);
        for (int32_t j = i; j < std::min(N, i + kNeighbourSpan); ++j)
            after = positive ? std::max(after, y[j]) : std::min(after, y[j]);
        if (positive ? (v < after && v < before) : (v > after && v > before)) marks[i] = 0;
    }
}

void DeclipperChannel::build_veil(const float* y) {
    const int32_t N = geometry_.size;
    const float r = 1000.0f / rate;
    const float dn = std::pow(std::exp2(-dc_.DcVeiNDw / 6.0f), r);
    const float ds = std::pow(std::exp2(-dc_.DcVeiSDw / 6.0f), r);
    const float u = (dn - ds) * (1.0f / rate) / std::max(dc_.DcVeiS2N * 0.001f, 1e-10f);
    float* vp = veil_pos.get();
    float* vn = veil_neg.get();
    // The positive and the negative veil follow the block side by side (each
    // its own recursion, in the same order): forwards from silence, then
    // backwards from where the forward run ended. A decay that restarts
    // becomes min(dn, ds + u), else min(dn, d + u): both are made before the
    // comparison picks one, which keeps the addition off the recursion's
    // critical path (the same floats as restarting, then adding).
    const float restarted = std::min(dn, ds + u);
    float v = 0.0f, w = 0.0f;
    float d = dn, e = dn;
    for (int32_t i = 0; i < N; ++i) {
        const float c = v * d;
        const float b = w * e;
        const float dk = std::min(dn, d + u);
        const float ek = std::min(dn, e + u);
        d = y[i] > c ? restarted : dk;
        e = y[i] < b ? restarted : ek;
        v = std::max(y[i], c);
        w = std::min(y[i], b);
        vp[i] = v;
        vn[i] = w;
    }
    d = dn;
    e = dn;
    for (int32_t i = N - 1; i >= 0; --i) {
        const float c = v * d;
        const float b = w * e;
        const float dk = std::min(dn, d + u);
        const float ek = std::min(dn, e + u);
        d = vp[i] > c ? restarted : dk;
        e = vn[i] < b ? restarted : ek;
        v = std::max(vp[i], c);
        w = std::min(vn[i], b);
        vp[i] = v;
        vn[i] = w;
    }
}

void DeclipperChannel::detect_clipping(const float* weighted, int32_t peak) {
    measure_block(weighted, peak);
    settle_block();
    mark_block();
}

void DeclipperChannel::prepare(const DeclipperSettings& s) {
    dc_ = s;
    maximum_distortion_ = std::max(0.01f, s.DcMaxDis);
    reduction_precision_ = s.DcStepRd;
    InputTiltSettings& ts = tilt_settings_;
    ts.measure = s.DcTiltOn;
    ts.required = s.DcChkTil;
    ts.default_angle = s.DcTilDef;
    ts.minimum = s.DcTilMin;
    ts.maximum = s.DcTilMax;
    ts.max_move = s.DcTilMov;
    ts.not_below = s.DcNotBel;
}

void DeclipperChannel::prepare(const DequantizerSettings& s, float start_divisor) {
    reduction_precision_ = s.DqStepRd;
    dq_bits_ = s.DqBits;
    dq_max_reduction_ = s.DqMxRed;
    dq_start_per_iteration_ = s.DqRdStar / start_divisor;
    dq_sizes_ = s.DqSizes;
}

void DeclipperChannel::measure_block(const float* weighted, int32_t peak) {
    const int32_t N = geometry_.size;
    const int32_t order = geometry_.order;
    const RealFft* fft = transform(order);
    detecting_ = false;
    if (!clip_marks) return;  // a dequantiser record
    int32_t* marks = clip_marks.get();
    std::fill_n(marks, N, 0);
    if (fft == nullptr || N > kDeclipMaxSize || !history_->ring) return;
    detecting_ = true;
    float* y = detilted.get();
    float* X = spectrum_.get();
    hist_width_ = peak >= 16384 ? 64 : (peak >= 8192 ? 32 : 16);

    // The tilt search: the block's own spectrum.
    std::copy_n(weighted, N, X);
    fft->forward(X, X);
    tilt_measurement_ = search_.measure(transforms, X, order, y, tilt_settings_, estimate_.get());
}

void DeclipperChannel::settle_block() {
    if (!detecting_) return;
    DeclipperHistory& history = *history_;
    const int32_t N = geometry_.size;
    const int32_t order = geometry_.order;
    // The first block of another order starts the history again (here, in
    // block order).
    if (history.order != order) {
        history.clear();
        history.order = order;
    }
    const RealFft* fft = transform(order);
    float* y = detilted.get();
    const float* X = spectrum_.get();

    // The estimate moves; the block with the tilt removed. From 512 points
    // on the rotated spectrum goes to a buffer of its own and is transformed
    // into the block (the in-place floats without FFTW's copy).
    const InputTiltResult tilt =
        history.tilt.advance(tilt_measurement_, order, tilt_settings_, hop);
    marking_allowed_ = tilt.marking_allowed;
    {
        float* r = N >= kOutOfPlaceInverseSize ? estimate_.get() : y;
        const float a = tilt.angle * kPi;
        const float co = std::cos(a);
        const float si = std::sin(a);
        r[0] = X[0];
        r[1] = X[1];
        for (int32_t k = 1; k <= N / 2; ++k) {
            const float re = X[2 * k];
            const float im = X[2 * k + 1];
            r[2 * k] = re * co + im * si;
            r[2 * k + 1] = im * co - re * si;
        }
        r[N + 1] = 0.0f;
        if (r != y) {
            fft->inverse_unscaled_destroying(r, y);
            scale_samples(y, N, fft->scale());
        } else {
            fft->inverse(y, y);
        }
    }

    // This block's slot of the long-term ring.
    int32_t* slot =
        history.ring.get() + static_cast<std::ptrdiff_t>(history.ring_pos) * kDeclipRingBins;
    int32_t* sum = history.ring_sum.get();
    if (history.ring_full) {
        for (int32_t k = 0; k < kDeclipRingBins; ++k) sum[k] -= slot[k];
        std::fill_n(slot, kDeclipRingBins, 0);
    }
    for (int32_t i = kInterior; i <= N - kInterior - 1; ++i) {
        const int32_t t = truncate_to_range(y[i], -131072, 131072);
        const int32_t b = std::clamp(t / 64 + 640, 0, kDeclipRingBins - 1);
        ++slot[b];
        ++sum[b];
    }

    // Peak levels that ignore the loudest samples, long term and short term.
    const int32_t L = geometry_.step;
    const int32_t tl = truncate_to_range(
        static_cast<float>(N - 64) * static_cast<float>(L) * 0.01f * dc_.DcLMIgnL, 0, INT32_MAX);
    const int32_t ts_count = truncate_to_range(40.96f * dc_.DcLMIgnS, 0, INT32_MAX);
    int32_t long_neg = 0, long_pos = 0, short_neg = 0, short_pos = 0;
    peak_levels(sum, tl, long_neg, long_pos);
    peak_levels(slot, ts_count, short_neg, short_pos);
    if (++history.ring_pos >= L) {
        history.ring_pos = 0;
        history.ring_full = 1;
    }
    const float P = static_cast<float>(std::max(long_pos, short_pos) - 2);
    const float Q = static_cast<float>(std::max(long_neg, short_neg) - 2);
    levels_.peak_pos = P;
    levels_.peak_neg = Q;

    // The long-term histograms as they stand after this block, for the
    // spike search that follows.
    const bool dynamic = dc_.DcDynLik || dc_.DcDynMay;
    if (!(dc_.DcIfType == 1 && !dynamic)) {
        for (int32_t k = 0; k < kDeclipHistogramBins; ++k) {
            long_pos_[static_cast<std::size_t>(k)] = sum[640 + k];
            long_neg_[static_cast<std::size_t>(k)] = sum[640 - k];
        }
    }
}

void DeclipperChannel::mark_block() {
    if (!detecting_) return;
    const int32_t N = geometry_.size;
    const float* y = detilted.get();
    int32_t* marks = clip_marks.get();
    const int32_t w = hist_width_;
    const float P = levels_.peak_pos;
    const float Q = levels_.peak_neg;

    // The short-term histograms of the block.
    // A sample counts in bin 0 of the side it is not on: those counts are
    // kept apart and added once (not one increment of the same bin per
    // sample).
    hist_pos_.fill(0);
    hist_neg_.fill(0);
    int32_t above = 0, below = 0, interior = 0;
    for (int32_t i = kInterior; i <= N - kInterior - 1; ++i, ++interior) {
        const int32_t k = truncate_to_range(y[i] / static_cast<float>(w), -kDeclipHistogramBins,
                                            kDeclipHistogramBins);
        if (k > 0) {
            ++above;
            ++hist_pos_[static_cast<std::size_t>(std::min(k, kDeclipHistogramBins - 1))];
        } else if (k < 0) {
            ++below;
            ++hist_neg_[static_cast<std::size_t>(std::min(-k, kDeclipHistogramBins - 1))];
        }
    }
    hist_pos_[0] += interior - above;
    hist_neg_[0] += interior - below;

    // Relative levels, none below the absolute floor.
    const float f = dc_.DcNotBel - 1.0f;
    const float Dp = std::max(f, dc_.DcMarDef * P), Dn = std::max(f, dc_.DcMarDef * Q);
    float Lp = std::max(f, dc_.DcMarLik * P), Ln = std::max(f, dc_.DcMarLik * Q);
    const float Mp = std::max(f, dc_.DcMarMay * P), Mn = std::max(f, dc_.DcMarMay * Q);

    // Clip levels from the spikes clipping leaves in the histograms.
    const bool dynamic = dc_.DcDynLik || dc_.DcDynMay;
    Spike sp{}, sn{}, lp{}, ln{};
    if (!(dc_.DcIfType == 2 && !dynamic)) {
        sp = find_histogram_spike(hist_pos_.data(), w);
        sn = find_histogram_spike(hist_neg_.data(), w);
    }
    if (!(dc_.DcIfType == 1 && !dynamic)) {
        lp = find_histogram_spike(long_pos_.data(), 64);
        ln = find_histogram_spike(long_neg_.data(), 64);
    }
    auto level = [&](const Spike& s) { return dc_.DcChkSym ? s.symmetric : s.cluster; };
    if (dc_.DcDynLik) {
        Lp = std::max({Lp, static_cast<float>(sp.symmetric), static_cast<float>(lp.symmetric)});
        Ln = std::max({Ln, static_cast<float>(sn.symmetric), static_cast<float>(ln.symmetric)});
    }
    const float Mp2 = std::max(Mp, static_cast<float>(std::min(sp.cluster, lp.cluster)));
    const float Mn2 = std::max(Mn, static_cast<float>(std::min(sn.cluster, ln.cluster)));
    auto clip_level = [&](const Spike& s, const Spike& l) -> float {
        switch (dc_.DcIfType) {
            case 1: return static_cast<float>(level(s));
            case 2: return static_cast<float>(level(l));
            case 3: return static_cast<float>(std::min(level(s), level(l)));
            case 4:
                return static_cast<float>(
                    std::max(truncate_to_range(static_cast<float>(level(l)) * dc_.DcIfMar, INT32_MIN,
                                               INT32_MAX),
                             level(s)));
            default: return 0.0f;
        }
    };
    const float Cp = clip_level(sp, lp);
    const float Cn = clip_level(sn, ln);
    levels_ = Levels{Dp, Dn, Lp, Ln, Mp, Mn, Cp, Cn, P, Q};

    // Marking: samples at the clip level, and the samples between two of
    // them on the same side that never left the possible-clip level.
    if (marking_allowed_) {
        int32_t last_index = 0;
        float last = 0.0f;
        float smallest = 32767.0f;
        float largest = -32768.0f;
        for (int32_t i = 0; i < N; ++i) {
            const float v = y[i];
            if (v >= Mp) {
                if (v >= Cp) {
                    if (last >= Mp && smallest >= Mp)
                        for (int32_t j = last_index + 1; j < i; ++j) marks[j] = 1;
                    marks[i] = 1;
                    last_index = i;
                    last = smallest = largest = v;
                } else {
                    smallest = std::min(smallest, v);
                    largest = std::max(largest, v);
                }
            } else if (v <= -Mn) {
                if (v <= -Cn) {
                    if (last <= -Mn && largest <= -Mn)
                        for (int32_t j = last_index + 1; j < i; ++j) marks[j] = 2;
                    marks[i] = 2;
                    last_index = i;
                    last = smallest = largest = v;
                } else {
                    smallest = std::min(smallest, v);
                    largest = std::max(largest, v);
                }
            } else {
                last = 0.0f;
            }
        }
    }

    // Runs that do not look clipped lose their marks.
    int32_t start[3] = {-1, -1, -1};
    for (int32_t i = 0; i < N; ++i) {
        if (marks[i] == 0 && start[1] < 0 && start[2] < 0) continue;  // outside every run
        for (int32_t m = 1; m <= 2; ++m) {
            if (marks[i] == m) {
                if (start[m] < 0) start[m] = i;
            } else if (start[m] >= 0) {
                if (i - start[m] >= 2) run_tests(y, start[m], i - start[m], m);
                start[m] = -1;
            }
        }
    }

    build_veil(y);
    const float* vp = veil_pos.get();
    const float* vn = veil_neg.get();
    const float margin = dc_.DcVeiMar;
    // The rules in their order as selects on the sample's mark, which the
    // compiler can take several samples at a time.
    const bool allowed = marking_allowed_;
    const bool maybe = dc_.DcDynMay != 0;
    for (int32_t i = 0; i < N; ++i) {
        const float v = y[i];
        int32_t m = marks[i];
        m = (allowed && v >= Dp) ? 1 : m;
        m = (maybe && v > 0.0f && v < Mp2) ? 0 : m;
        m = (allowed && v <= -Dn) ? 2 : m;
        m = (maybe && v > -Mn2 && v < 0.0f) ? 0 : m;
        m = (vn[i] * margin < v && v < vp[i] * margin) ? 0 : m;
        marks[i] = m;
    }
}

void DeclipperChannel::flag_unreliable(const float* x) {
    const int32_t N = geometry_.size;
    if (!reliable) return;  // a dequantiser record
    uint8_t* rel = reliable.get();
    const int32_t* marks = clip_marks.get();
    std::fill_n(rel, N, uint8_t{1});
    const float k = (dc_.DcMp3 && dc_.DcMp3Mar >= 1e-7f) ? dc_.DcMp3Mar : 1e-7f;
    const int32_t span = dc_.DcMp3Smp;
    auto near_clip = [&](int32_t j, int32_t s, float v) {
        return x[s] > 0.0f ? x[j] >= v : x[j] <= v;
    };
    for (int32_t s = 1; s <= N - 2; ++s) {
        rel[s] = static_cast<uint8_t>(rel[s] && marks[s] == 0);
        if (marks[s] == 0) continue;
        const float v = k * x[s];
        if (marks[s - 1] == 0)
            for (int32_t j = std::max(4, s - span); j <= s - 1; ++j)
                if (near_clip(j, s, v)) rel[j] = 0;
        if (marks[s + 1] == 0)
            for (int32_t j = s + 1; j <= std::min(s + span, N - 4); ++j)
                if (near_clip(j, s, v)) rel[j] = 0;
    }
}

int32_t DeclipperChannel::collect_gaps() {
    const int32_t N = geometry_.size;
    uint8_t* rel = reliable.get();
    uint16_t* gaps = gap_length_.get();
    // Trusted samples before the widening; the widening; trusted ends.
    int32_t trusted = 1;
    for (int32_t i = kInterior; i <= N - kInterior - 1; ++i) trusted += rel[i];
    if (dc_.DcAnalog) {
        for (int32_t i = 0; i <= N - 2; ++i) rel[i] = static_cast<uint8_t>(rel[i] && rel[i + 1]);
        for (int32_t i = N - 1; i >= 1; --i) rel[i] = static_cast<uint8_t>(rel[i] && rel[i - 1]);
    }
    const int32_t edge = std::min(kPinnedEdge, N);
    std::fill_n(rel, edge, uint8_t{1});
    std::fill_n(rel + N - edge, edge, uint8_t{1});
    gap_count_ = 0;
    for (int32_t i = 0; i < N;) {
        if (rel[i]) {
            ++i;
            continue;
        }
        int32_t e = i;
        while (e < N && !rel[e]) ++e;
        gaps[i] = static_cast<uint16_t>(e - i);
        gap_starts_[static_cast<std::size_t>(gap_count_++)] = static_cast<uint16_t>(i);
        i = e;
    }
    return trusted;
}

DeclipperChannel::InputSpectrum DeclipperChannel::analyse_input(const RealFft& fft,
                                                                const float* input) {
    const int32_t N = geometry_.size;
    const float* Wr = weights.reciprocal_output_window;
    float* X = spectrum_.get();
    InputSpectrum summary;
    float P = 1.0f;
    for (int32_t i = 0; i < N; ++i) P = std::max(P, std::fabs(input[i]) * Wr[i]);
    summary.peak = P;
    // Without gaps no pass runs and no sample changes, which rejects the
    // block whatever the strength: only the peak is read then.
    if (gap_count_ == 0) return summary;
    std::copy_n(input, N, X);
    fft.forward(X, X);
    const int32_t half = N / 2;
    auto power = [&](int32_t k) { return X[2 * k] * X[2 * k] + X[2 * k + 1] * X[2 * k + 1]; };
    // Bin limits held within the spectrum (low sample rates).
    const int32_t e0 = truncate_to_range(
        std::min(static_cast<float>(N), 100.0f * static_cast<float>(N) / rate), 0, half);
    const int32_t e1 = truncate_to_range(
        std::min(static_cast<float>(N), 5000.0f * static_cast<float>(N) / rate), 0, half);
    float el = 1.0f, em = 1.0f, eh = 1.0f;
    for (int32_t k = 0; k <= e0; ++k) el += power(k);
    for (int32_t k = e0; k <= e1; ++k) em += power(k);
    for (int32_t k = e1; k <= half - 1; ++k) eh += power(k);
    const float h = std::max(0.0f, el / (el + em + eh) - 0.4f) * 3.3333333f;
    summary.strength = std::min((1.0f + h) * dc_.DcIncStr, h + dc_.DcIncStr);
    float mx = 1.0f;
    for (int32_t k = 1; k <= half - 1; ++k) mx = std::max(mx, std::sqrt(power(k)));
    summary.largest = mx;
    return summary;
}

float DeclipperChannel::reconstruct_gaps(const RealFft& fft, const float* input, float* output,
                                         int32_t count, float* statistic,
                                         const InputSpectrum& summary, int32_t trusted) {
    const int32_t N = geometry_.size;
    const int32_t half = N / 2;
    const uint16_t* gaps = gap_length_.get();
    const float* Wo = weights.output_window;
    const float* Wt = weights.edge_zeroed_tail_window;
    const float* x = input;
    float* o = output;
    float* X = spectrum_.get();
    const float P = summary.peak;
    float t = maximum_distortion_;
    float g = 1.0f;
    float error = 1.0f;
    // Trusted samples keep the input in every pass: written once.
    std::copy_n(x, N, o);
    if (gap_count_ == 0) {
        // Nothing to rebuild: every pass would give back the input and the
        // same gain limit (its error stays at 1), and the working spectrum
        // is not read again before the next block writes it.
        if (count >= 0) {
            g = std::max({1.0f, 1.0f + error / P,
                          static_cast<float>(N - 64) / static_cast<float>(trusted)});
            *statistic = g;
        }
        return g;
    }
    // Per gap: the weight of the far neighbour at the gap's ends, and no
    // blend weights yet.
    for (int32_t gi = 0; gi < gap_count_; ++gi) {
        const int32_t n = gaps[gap_starts_[static_cast<std::size_t>(gi)]];
        gap_end_weight_[static_cast<std::size_t>(gi)] =
            (1.0f - std::cos(kPi / static_cast<float>(n + 1))) / 2.0f;
        gap_blend_key_[static_cast<std::size_t>(gi)] = -1;
    }
    for (int32_t pass = 0; pass <= count; ++pass) {
        g = std::max(
            {1.0f, 1.0f + error / P, static_cast<float>(N - 64) / static_cast<float>(trusted)});
        *statistic = g;
        shrink_spectrum(X, half, summary.largest * t, 1.0f - t, g);
        t *= reduction_precision_;
        // Only the gaps and their neighbours are read: the inverse is scaled
        // where it is read. From 512 points on it goes to a buffer of its
        // own (the same floats as in place, without FFTW's copy of the
        // spectrum); the next forward transform writes the spectrum again.
        float* z = X;
        if (N >= kOutOfPlaceInverseSize) {
            z = estimate_.get();
            fft.inverse_unscaled_destroying(X, z);
        } else {
            fft.inverse_unscaled(X, X);
        }
        const float scale = fft.scale();
        error = 1.0f;
        int32_t scaled_to = -1;  // neighbouring gaps can share a trusted sample between them
        for (int32_t gi = 0; gi < gap_count_; ++gi) {
            const int32_t s = gap_starts_[static_cast<std::size_t>(gi)];
            const int32_t n = gaps[s];
            for (int32_t i = std::max(s - 1, scaled_to + 1); i <= s + n; ++i) z[i] *= scale;
            scaled_to = s + n;
            const float dl = x[s - 1] - z[s - 1];
            const float dr = x[s + n] - z[s + n];
            const float w1 = gap_end_weight_[static_cast<std::size_t>(gi)];
            const float first = z[s] + dl * (1.0f - w1) + dr * w1;
            const float lastv = z[s + n - 1] + dr * (1.0f - w1) + dl * w1;
            float ol = dl;
            int32_t T = n + 1;
            const bool pin_first = same_sign(x[s] - first, x[s]);
            if (pin_first) {
                ol = x[s] - z[s];
                T = n;
            }
            float orr = dr;
            if (same_sign(x[s + n - 1] - lastv, x[s + n - 1])) {
                orr = x[s + n - 1] - z[s + n - 1];
                T -= 1;
            }
            T = std::max(T, 1);
            // The blend weights depend only on the gap's length, T and the
            // pinned first sample: made again only when those change.
            float* blend = gap_blend_.get() + s;
            const int32_t key = 2 * T + (pin_first ? 1 : 0);
            if (gap_blend_key_[static_cast<std::size_t>(gi)] != key) {
                gap_blend_key_[static_cast<std::size_t>(gi)] = key;
                const float step = 1.0f / static_cast<float>(T);
                float p = pin_first ? 0.0f : step;
                for (int32_t j = 0; j < n; ++j) {
                    blend[j] = (1.0f - std::cos(kPi * p)) / 2.0f;
                    p += step;
                }
            }
            for (int32_t j = 0; j < n; ++j) {
                const float wj = blend[j];
                float v = z[s + j] + ol * (1.0f - wj) + orr * wj;
                const float lim = Wo[s + j] * dc_.DcMaxPk * P;
                v = std::max(-lim, std::min(lim, v));
                if (dc_.DcForHi) v = x[s + j] > 0.0f ? std::max(v, x[s + j]) : std::min(v, x[s + j]);
                o[s + j] = v;
                error = std::max(error, std::fabs(v - x[s + j]) * Wt[s + j]);
            }
        }
        if (pass < count) fft.forward(o, X);
    }
    return g;
}

uint8_t DeclipperChannel::restoration_accepted(const float* input, const float* output,
                                               float strength) const {
    if (!(dc_.DcIncStr > 0.0f)) return 1;
    const int32_t N = geometry_.size;
    const uint8_t* rel = reliable.get();
    const float* x = input;
    const float* o = output;
    const float G = strength;
    int32_t nc = 0;
    float growth = 0.0f, in_move = 0.0f, out_move = 0.0f;
    for (int32_t i = 1; i <= N - 2; ++i) {
        if (rel[i] || o[i] == x[i]) continue;
        ++nc;
        // A changed sample at 0 counts against one sample unit.
        growth += std::fabs((o[i] - x[i]) / (x[i] != 0.0f ? x[i] : 1.0f));
        if (!rel[i - 1]) {
            in_move += std::fabs(x[i] - x[i - 1]);
            out_move += std::fabs(o[i] - o[i - 1]);
        }
    }
    const float share = static_cast<float>(nc) / static_cast<float>(N);
    const float mg = growth / static_cast<float>(std::max(nc, 1));
    const float tg = (out_move + 0.0001f) / (in_move + 0.0001f);
    return static_cast<uint8_t>((mg > std::min(0.1f * G + 0.115f, 0.25f * G * share) ||
                                 tg > std::min(0.125f * G + 1.25f, 0.5f * G * share + 1.0f)) &&
                                tg > dc_.DcIncTxt);
}

void DeclipperChannel::limit_to_reference(const RealFft& fft, const float* block,
                                          const float* reference, float* output, float* copy,
                                          float* temp, float gain_limit, int32_t overlap_a,
                                          int32_t overlap_b, uint8_t accepted) {
    const int32_t N = geometry_.size;
    const uint8_t* rel = reliable.get();
    float* o = output;
    int32_t untrusted_max = 0;
    if (N > 256) {
        int32_t run = 0;
        for (int32_t i = 0; i < N; ++i) {
            run += rel[i] ? 0 : 1;
            if (i >= 256) run -= rel[i - 256] ? 0 : 1;
            if (i >= 255) untrusted_max = std::max(untrusted_max, run);
        }
    }
    std::copy_n(o, N, copy);
    fft.forward(o, o);
    fft.forward(reference, temp);
    clamp_bins_to_reference(o, temp, N, gain_limit);
    // From 512 points on the limited block goes to a buffer of its own (the
    // in-place floats without FFTW's copy); `output` is written again below.
    if (N >= kOutOfPlaceInverseSize) {
        float* z = estimate_.get();
        fft.inverse_unscaled_destroying(o, z);
        scale_samples(z, N, fft.scale());
        o = z;
    } else {
        fft.inverse(o, o);
    }
    float* fb = frame_buffer_.get();
    const float* w256 = frame_windows_[0].get();
    if (N > 256) clamp_frames_to_reference(transform(8), temp, N, o, copy, fb, 1.0f, w256);
    const int32_t from = std::max(0, overlap_a / 2);
    const int32_t to = std::min(N, N - overlap_b / 2);
    float level1 = 0.0f, level2 = 0.0f;
    const float* restored = N > 256 ? fb : o;
    for (int32_t i = from; i < to; ++i) {
        level1 = std::max(level1, reference[i]);
        level2 = std::max(level2, restored[i]);
    }
    display_levels = {level1, level2};
    // A block that is not used needs only its levels.
    if (N > 256 && accepted) {
        const float ratio =
            std::max(1.0f, 256.0f / static_cast<float>(std::max(1, 256 - untrusted_max)));
        if (ratio < 6.0f)
            clamp_frames_to_reference(transform(8), temp, N, fb, block, output,
                                      ratio * (1.0f + level2) / (1.0f + level1), w256);
        else
            std::copy_n(fb, N, output);
    }
}

uint8_t DeclipperChannel::declip_finish(const float* block, const float* input, float* output,
                                        int32_t count, float* statistic, const float* reference,
                                        float* copy, float* temp, int32_t overlap_a,
                                        int32_t overlap_b) {
    const RealFft* fft = transform(geometry_.order);
    if (fft == nullptr || geometry_.size > kDeclipMaxSize || !reliable) return 0;
    const int32_t trusted = collect_gaps();
    // The input spectrum, the plain peak, the share of energy below 100 Hz
    // and the largest component.
    const InputSpectrum summary = analyse_input(*fft, input);
    // Soft thresholding with a falling threshold; trusted samples stay, the
    // gaps take the estimate, blended into both neighbours.
    const float gain_limit =
        reconstruct_gaps(*fft, input, output, count, statistic, summary, trusted);
    // Whether the restored block differs enough from the input to be used.
    const uint8_t accepted = restoration_accepted(input, output, summary.strength);
    // Spectral limits against the input: the whole block, then its frames.
    limit_to_reference(*fft, block, reference, output, copy, temp, gain_limit, overlap_a,
                       overlap_b, accepted);
    return accepted;
}

}  // namespace vantrel
