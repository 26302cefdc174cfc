// The clipper's pre-limiter: three clamped bands of the block recombined bin
// by bin against the unclamped block, over the whole block or in frames, and
// the highs gap protection before the final clip series.
#include <algorithm>
#include <cmath>

#include "engine/fft_resample.h"
#include "engine/dsp/small_maths.h"
#include "engine/unit_clamp.h"
#include "engine/window_math.h"
#include "modules/clip/clip_channel.h"
#include "modules/clip/spectral_bins.h"

namespace vantrel {

namespace {

constexpr int32_t kReferenceOffset =
    2304;  // where the reference's frame spectrum sits in the frame scratch

}  // namespace

// The per-bin loops are scalar: the pull-back's excess sum adds the bins in
// order, and a form that took four or eight bins at a time would add them
// in another order and round differently. The loops are short (up to half
// the frame's bins) beside the frame's transforms.
void ClipChannel::prelimit_spectrum(float* high, float* low, float* mid, float* ref, int32_t n,
                                    float level) {
    const float r = rate;
    const int32_t half = n / 2;
    // The edges as N x f / r: the size times the frequency first.
    const float nf = static_cast<float>(n);
    const int32_t b4500 = trunc_limited(std::min(nf * 4500.0f / r, static_cast<float>(half)), half);
    int32_t b800 = trunc_limited(std::min(nf * 800.0f / r + 2.0f, static_cast<float>(half)), half);
    if (half < 64) b800 = b4500;
    b800 = std::min(b800, b4500);
    // The tone weight: with "tones only" 0 every band takes weight 1.
    const float a = 0.5f * p.LdPreTon;
    const float c = p.LdPreToT;
    const float lo = a * c;
    const float inv = 1.0f / std::max(1e-9f, a * std::max(0.01f, 1.0f - c));
    const float smother = p.LdPreSmo;
    // Bin magnitudes come from an exact square root, not from the
    // processor's reciprocal square root estimate refined by one Newton step:
    // the estimate only buys speed in vector loops, and the exact root gives
    // the same bits on every processor and vector width.
    auto pull_back = [&](float* U, int32_t from, int32_t to) {
        float Q = 1.0f, o = 1.0f, P = 1.0f;
        for (int32_t k = from; k < to; ++k) {
            const float scale = k == 0 ? 0.5f : 1.0f;
            const float d = (bin_magnitude(ref, k) + 1e-8f) * scale,
                        u = (bin_magnitude(U, k) + 1e-8f) * scale;
            Q += std::max(d - u, 0.0f);
            o = std::max(o, d - u);
            P = std::max(P, u);
        }
        const float w = clamp01((o / Q - lo) * inv);
        const float S = std::max(P, static_cast<float>(half) * level);
        for (int32_t k = from; k < to; ++k) {
            const float scale = k == 0 ? 0.5f : 1.0f;
            const float d = (bin_magnitude(ref, k) + 1e-8f) * scale,
                        u = (bin_magnitude(U, k) + 1e-8f) * scale;
            const float e = std::max(d - std::max(u, S), 0.0f) * (1.0f + smother) / o - smother;
            const float g = std::max(e, 0.0f) * w;
            U[2 * k] = g * U[2 * k] + (1.0f - g) * ref[2 * k];
            U[2 * k + 1] = g * U[2 * k + 1] + (1.0f - g) * ref[2 * k + 1];
        }
    };
    pull_back(low, 0, b4500);
    pull_back(mid, b800, b4500);
    pull_back(high, 0, half + 1);
    for (int32_t k = 0; k <= half; ++k) {
        const float before = bin_magnitude(ref, k);
        const float* from = high;
        if (k < b800) {
            from = low;
        } else if (k < b4500) {
            const float l2 = low[2 * k] * low[2 * k] + low[2 * k + 1] * low[2 * k + 1];
            const float m2 = mid[2 * k] * mid[2 * k] + mid[2 * k + 1] * mid[2 * k + 1];
            from = l2 < m2 ? low : mid;
        }
        ref[2 * k] = from[2 * k];
        ref[2 * k + 1] = from[2 * k + 1];
        // The display's peak statistics: the highest reference magnitude and
        // the highest reduction of each bin.
        if (k < static_cast<int32_t>(input_peaks_.size())) {
            const auto i = static_cast<std::size_t>(k);
            input_peaks_[i] = std::max(input_peaks_[i], before);
            reduction_peaks_[i] = std::max(reduction_peaks_[i], before - bin_magnitude(ref, k));
        }
    }
    prelimit_stats_updated.store(1, std::memory_order_relaxed);
}

void ClipChannel::prelimit_frames(float* frame_scratch, int32_t order, int32_t ov,
                                  const float* high, const float* low, const float* mid,
                                  const float* ref, float* out, float ref_level,
                                  const float* window) {
    const int32_t L = fft_size;
    const int32_t N = int32_t{1} << order;
    if (L - N < 0 || N + 2 + kReferenceOffset > kClipRunFloats || w.high1ch_bass == nullptr) return;
    const int32_t hop = N - ov;
    float* fh = frame_scratch;
    float* fr = frame_scratch + kReferenceOffset;
    float* fl = w.high1ch_bass;
    float* fm = mid_scratch_.data();
    for (int32_t h = 0; h <= L - N; h += hop) {
        const bool not_first = h > 0, not_last = h < L - N;
        // The frame's level from the windowed ceiling envelope.
        window_frame(fh, envelope + h, N, ov, not_first, not_last, window);
        float sum = 0.0f;
        for (int32_t i = 0; i < N; ++i) sum += fh[i];
        const float level =
            sum * p.prelimit_floor * 32768.0f * (1.0f / static_cast<float>(N)) * ref_level;
        window_frame(fh, high + h, N, ov, not_first, not_last, window);
        window_frame(fl, low + h, N, ov, not_first, not_last, window);
        window_frame(fm, mid + h, N, ov, not_first, not_last, window);
        window_frame(fr, ref + h, N, ov, not_first, not_last, window);
        forward_in_place(fh, order);
        forward_in_place(fl, order);
        forward_in_place(fm, order);
        forward_in_place(fr, order);
        prelimit_spectrum(fh, fl, fm, fr, N, level);
        inverse_in_place(fr, order);
        overlap_add_windowed(fr, out + h, N, ov, not_first, not_last, window);
    }
}

float ClipChannel::prelimit_block_level() const {
    const int32_t n = fft_size;
    float sum = 0.0f;
    for (int32_t i = 0; i < n; ++i) sum += envelope[i];
    // The mean envelope in sample units, times the reference level, then
    // times the floor factor, in that order.
    return sum / static_cast<float>(n) * 32768.0f * p.LdPreLvC * p.prelimit_floor;
}

void ClipChannel::pre_limit(float* scratch, float* block) {
    const int32_t n = fft_size;
    const int32_t half = n / 2;
    const float fs = rate;
    float* full = full_band_.data();
    float* midbass = midbass_.data();
    float* mid = mid_.data();
    float* spectrum = w.out_tmp;
    std::copy_n(block, n, full);
    forward_into(block, spectrum, fft_order);
    // The midbass band: a crossfade from 4500 to 5500 Hz, nothing above.
    const float nf = static_cast<float>(n) * (1.0f / fs);
    const int32_t kh = trunc_limited(std::min(static_cast<float>(half), nf * 5500.0f + 1.0f), half);
    const int32_t kl = trunc_limited(std::min(static_cast<float>(half), nf * 4500.0f + 1.0f), half);
    const float r = 1.0f / static_cast<float>(kh - kl + 1);
    for (int32_t j = 0; j < kh - kl; ++j) {
        const float g = 1.0f - static_cast<float>(j + 1) * r;
        spectrum[2 * (kl + j)] *= g;
        spectrum[2 * (kl + j) + 1] *= g;
    }
    for (int32_t k = kh; k <= half; ++k) spectrum[2 * k] = spectrum[2 * k + 1] = 0.0f;
    inverse_into(spectrum, midbass, fft_order);
    // The mid band: the midbass band with a ramp up to 800 Hz.
    const int32_t m =
        trunc_limited(std::max(0.0f, std::min(static_cast<float>(half), nf * 800.0f)), half);
    for (int32_t j = 0; j < m; ++j) {
        const float g = static_cast<float>(j + 1) / static_cast<float>(m + 1);
        spectrum[2 * j] *= g;
        spectrum[2 * j + 1] *= g;
    }
    inverse_into(spectrum, mid, fft_order);
    const float clip_level = p.LdPreLvC * 32768.0f;
    hard_clip(full, envelope, clip_level, false);
    hard_clip(midbass, envelope, clip_level, false);
    hard_clip(mid, envelope, clip_level, false);
    if (fft_order > p.LdPreBnd) {
        const int32_t order = std::min(p.LdPreBnd, kClipMaxOrder);
        const int32_t s = int32_t{1} << order;
        float* out = slot(1);
        prelimit_frames(scratch, order, s / 2, full, midbass, mid, block, out, p.LdPreLvC,
                        prelimit_window_.data());
        std::copy_n(out, n, block);
        return;
    }
    const float level = prelimit_block_level();
    float* ref = prelimit_spectrum_.data();
    forward_into(block, ref, fft_order);
    forward_into(full, w.out_tmp, fft_order);
    forward_into(midbass, w.out_tmp_midbass, fft_order);
    forward_into(mid, w.out_tmp_mid, fft_order);
    prelimit_spectrum(w.out_tmp, w.out_tmp_midbass, w.out_tmp_mid, ref, n, level);
    inverse_into(ref, block, fft_order);
}

float ClipChannel::protect_highs_gap(float* scratch, bool oversample, int32_t overlap256,
                                     int32_t overlap1024) {
    const int32_t n = fft_size;
    const int32_t half = n / 2;
    int32_t passes = p.gap_mode;
    if (passes <= 0) return 0.0f;
    if (passes == 2 && p.three_passes) passes = 3;
    const float fs = rate;
    const int32_t g8 = round_up8(n / 64);
    const float g = static_cast<float>(std::max(g8, 1));
    const int32_t k48 = round_up8(
        std::max(0, std::min(trunc_limited(static_cast<float>(n) * 4800.0f / fs, n), n - g8)));
    const int32_t k24 =
        round_up8(std::min(trunc_limited(static_cast<float>(n) * 2400.0f / fs, n), n - 1));
    auto lowpass = [&](float* s) {
        for (int32_t j = 0; j < g8 && k48 + j <= half; ++j) {
            const float t = 1.0f - (static_cast<float>(j) + 0.5f) / g;
            s[2 * (k48 + j)] *= t;
            s[2 * (k48 + j) + 1] *= t;
        }
        for (int32_t k = k48 + g8; k < half; ++k) s[2 * k] = s[2 * k + 1] = 0.0f;
    };
    float* block = slot(0);
    float* original = w.gap_original;
    float* low = w.gap_lowpass;
    float* low_clip = w.gap_low_clip;
    float v = 1.0f;
    for (int32_t pass = 0; pass < passes; ++pass) {
        std::copy_n(block, n, original);
        forward_in_place(block, fft_order);
        lowpass(block);
        inverse_in_place(block, fft_order);
        const int32_t a =
            run_clip_steps(scratch, false, overlap256, overlap1024, 3, 0, 0, 0.0f, true);
        if (a != 0) std::copy_n(slot(a), n, block);
        std::copy_n(block, n, low_clip);
        std::copy_n(original, n, block);
        const int32_t b =
            run_clip_steps(scratch, oversample, overlap256, overlap1024, 3, 1, 0, 0.0f, true);
        if (b != 0) std::copy_n(slot(b), n, block);
        if (pass == 0) {
            forward_into(block, low, fft_order);
            lowpass(low);
            inverse_in_place(low, fft_order);
            float ex = 1.0f, ey = 1.0f;
            for (int32_t i = 0; i < n; ++i) {
                ex += low[i] * low[i];
                ey += low_clip[i] * low_clip[i];
            }
            const float q = std::pow(std::sqrt(ex / ey), 1.25f);
            const float weight = clamp01((1.0f - q) * 15.0f - 0.25f);
            v = 1.0f - weight;
        }
        // The band below 2400-4800 Hz from the low-passed clip.
        forward_in_place(block, fft_order);
        forward_in_place(low_clip, fft_order);
        for (int32_t k = 0; k < k24 && k <= half; ++k) {
            block[2 * k] = low_clip[2 * k];
            block[2 * k + 1] = low_clip[2 * k + 1];
        }
        const float span = static_cast<float>(k48 - k24 + 1);
        for (int32_t j = 0; j < k48 - k24 && k24 + j <= half; ++j) {
            const float t = (static_cast<float>(j) + 0.5f) / span;
            const int32_t k = k24 + j;
            block[2 * k] = block[2 * k] * t + low_clip[2 * k] * (1.0f - t);
            block[2 * k + 1] = block[2 * k + 1] * t + low_clip[2 * k + 1] * (1.0f - t);
        }
        inverse_in_place(block, fft_order);
        if (pass > 0)
            for (int32_t i = 0; i < n; ++i) block[i] = original[i] * v + block[i] * (1.0f - v);
    }
    return 1.0f - v;
}

}  // namespace vantrel
