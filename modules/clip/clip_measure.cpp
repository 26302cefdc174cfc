// The clipper's block measurement: per-bin ceilings at the block resolution
// and in 256-point and 1024-point frames, the windows and weight curves they
// are built with, the airy highs lift and the band gains on the ceilings.
#include <algorithm>
#include <cmath>

#include "engine/fft_resample.h"
#include "engine/dsp/small_maths.h"
#include "engine/unit_clamp.h"
#include "engine/window_math.h"
#include "modules/clip/clip_channel.h"
#include "modules/clip/clip_kernels.h"
#include "modules/clip/spectral_bins.h"

namespace vantrel {

namespace {

// Both floats of a pair take the same value because ceilings are laid out like a packed spectrum.
// lift_airy_highs counts on this: it treats the second float as the old value while it overwrites
// the first.
void set_pair(float* c, int32_t k, float v) {
    c[2 * k] = v;
    c[2 * k + 1] = v;
}

// Weights of |X| at offsets 0, 1, ..., h from the h-th harmonic (symmetric).
constexpr float kHarmonic3[] = {1.0f / 3, 1.0f / 3, 1.0f / 6, 1.0f / 12};
// Each kernel needs h + 1 entries, since spread_to_harmonics indexes it by |e|, which runs up to
// h.
constexpr float kHarmonic5[] = {1.0f / 6, 1.0f / 6, 0.15f, 0.11666667f, 0.05f, 1.0f / 60};
constexpr float kHarmonic7[] = {1.0f / 9,  1.0f / 9,  1.0f / 9,  0.1f,
                                1.0f / 15, 2.0f / 45, 1.0f / 45, 1.0f / 90};
constexpr float kHarmonic9[] = {1.0f / 12, 1.0f / 12,    1.0f / 12,    1.0f / 12, 0.075f,
                                0.0625f,   0.045833334f, 0.029166667f, 1.0f / 60, 1.0f / 120};

// Spreads `level` from bin x to its 3rd, 5th, 7th and 9th harmonics with
// their kernels (only bins up to `top` are kept: no one reads above it).
void spread_to_harmonics(float* hm, int32_t x, float level, int32_t top) {
    struct Kernel {
        int32_t h;
        const float* w;
    };
    const Kernel kernels[] = {{3, kHarmonic3}, {5, kHarmonic5}, {7, kHarmonic7}, {9, kHarmonic9}};
    // The largest contribution is kept, not the sum, so the result does not depend on the order of
    // calls, but `hm` must be cleared before the first one. Example: x = 10 with h = 3 reaches
    // bins 27 .. 33, with level / 3 at 29 .. 31, level / 6 at 28 and 32, and level / 12 at 27 and
    // 33.
    for (const Kernel& k : kernels) {
        for (int32_t e = -k.h; e <= k.h; ++e) {
            const int32_t at = k.h * x + e;
            if (at < 0 || at > top) continue;
            hm[at] = std::max(hm[at], k.w[e < 0 ? -e : e] * level);
        }
    }
}

// The airy highs' level histograms: 33 counters over 0 .. top.
using LevelHistogram = std::array<int32_t, 33>;
// Rounds x / top to the nearest of 32 steps: x = top / 2 gives 16.5, so counter 16, and x = top
// gives counter 32. `top` must be above 0; the callers pass a maximum that is at least 1 or was
// tested.
int32_t level_bin(float x, float top) {
    return std::min(32, trunc_limited(x * 32.0f / top + 0.5f, 32));
}
// The level of the first counter at which the running count reaches
// `count`, or 0 when it never does.
float percentile_level(const LevelHistogram& hist, int32_t count, float top) {
    // A count of 0 is already met at q = 0, so it gives level 0. Other results are quantised to
    // steps of top / 32.
    for (int32_t q = 0, running = 0; q <= 32; ++q) {
        running += hist[static_cast<std::size_t>(q)];
        if (running >= count) return static_cast<float>(q) * top / 32.0f;
    }
    return 0.0f;
}

// The position of `hz` on the bins of an n-point transform at `rate`, in
// the order hz x n / rate (a float; the callers truncate where they need a
// bin).
float bin_position(float hz, int32_t n, float rate) { return hz * static_cast<float>(n) / rate; }

}  // namespace

// Compares amplitudes above 2500 Hz and below 2000 Hz, leaving the bins between out of both sums.
// Highs no stronger than the lows give 0, 1.5 times as strong gives 0.5, and twice or more gives
// 1.
float ClipChannel::loud_highs_ratio(const float* s) const {
    const int32_t n = fft_size;
    const int32_t half = n / 2;
    const float r = std::max(1.0f, rate);
    const int32_t k_lo =
        std::min(trunc_limited(2000.0f * static_cast<float>(n) / r, half), half - 1);
    const int32_t k_hi =
        std::min(trunc_limited(2500.0f * static_cast<float>(n) / r, half), half - 1);
    // Starting both sums at 1 keeps the divisor `a` at 1 or more, so a silent block gives 0
    // instead of a division by zero.
    float low = 1.0f, high = 1.0f;
    for (int32_t k = 0; k < k_lo; ++k) low += s[2 * k] * s[2 * k] + s[2 * k + 1] * s[2 * k + 1];
    for (int32_t k = k_hi; k < half; ++k) high += s[2 * k] * s[2 * k] + s[2 * k + 1] * s[2 * k + 1];
    const float a = std::sqrt(low);
    return std::min(1.0f, std::max(0.0f, std::sqrt(high) - a) / a);
}

// l, m and h are shares that add up to 1, crossfaded over 150 .. 350 Hz and 3000 .. 5000 Hz, so
// the offsets blend without a step: at 250 Hz l = m = 0.5, at 4000 Hz m = h = 0.5. `dest` receives
// n / 2 + 1 values. The offset of the highs is a parameter because the three resolutions use
// different ones.
void ClipChannel::band_weight_curve(float* dest, int32_t n, float high_offset) const {
    const float width = rate / static_cast<float>(n);
    for (int32_t j = 0; j <= n / 2; ++j) {
        const float f = static_cast<float>(j) * width;
        float l = 0.0f, m = 0.0f, h = 0.0f;
        if (f < 150.0f) {
            l = 1.0f;
        } else if (f < 350.0f) {
            l = (350.0f - f) * 0.005f;
            m = 1.0f - l;
        } else if (f < 3000.0f) {
            m = 1.0f;
        } else if (f < 5000.0f) {
            m = (5000.0f - f) * 0.0005f;
            h = 1.0f - m;
        } else {
            h = 1.0f;
        }
        dest[j] = 1.0f + p.LdDisBs * l + p.LdDisMi * m + high_offset * h;
    }
}

// The order of the calls matters: the overlap decides the windows, a window rebuild forces the
// weight curves, and the distortion curves must be ready before the ceilings multiply by them. The
// block ceilings come from `input`, the frame ceilings from the copy of `clean`. `scratch` holds
// the block spectrum only until frame_ceilings reuses it for its frames.
ClipMeasure ClipChannel::clip_measure_block(float* scratch, const float* input,
                                            const float* clean) {
    const int32_t f = fft_size;
    const int32_t B = f / 2;
    ClipMeasure out;

    // Band gains, copies and the clean block's energy.
    band_gain_bass = band_gain_mid = band_gain_high = p.base_ceiling_gain;
    float* work = slot0_.data();
    std::copy_n(input, f, work);
    std::copy_n(clean, f, clean_.data());
    // The offset keeps the energy above 0 for a silent block.
    out.energy = 0.1f;
    for (int32_t i = 0; i < f; ++i) out.energy += clean[i] * clean[i];

    clip_series_steps(out);
    const int32_t O = out.overlap256;
    const bool rebuilt = update_frame_windows(O);
    // Frames of 256 are measured above this block order.
    const int32_t short_frames_above = p.LdSmallF ? 9 : 10;
    update_weight_curves(rebuilt, short_frames_above);
    update_distortion_curves();

    // The block spectrum of the input copy.
    forward_into(work, scratch, fft_order);
    float* X = magnitudes_.data();
    bin_magnitudes(scratch, X, B + 1);
    // Has to run between update_distortion_curves, whose key it reads, and block_ceilings, which
    // multiplies by the block_distortion_ values it rewrites.
    lower_distortion_allowance(X);

    // Factors.
    const float ae = high_band_density(X);
    // The spread factor moves from LdDisSmS at density 0 to 1 at density 1, then is scaled by
    // LdDisSpM: with LdDisSmS = 0.5 and density 0.5 it is 0.75 x LdDisSpM.
    const float h0 = (p.LdDisSmS + ae * (1.0f - p.LdDisSmS)) * p.LdDisSpM;
    const float h1 = p.LdDisSpr ? std::max(ae, p.LdDisPur / (1.0f + p.LdDisBig)) : 0.0f;
    const float h2 = p.loud_highs_only ? loud_highs_ratio(scratch) : 1.0f;
    const bool bass_shape = p.LdBsShSt > 0.0f;
    block_ceilings(X, h1, h2, bass_shape);
    if (p.bandwidth_limit_on) limit_bandwidth();

    // Airy highs at the block resolution, then the frame ceilings.
    float* C = bin_ceilings_.data();
    // Running the lift after limit_bandwidth does not undo the band limit: the lifted value is
    // capped at a multiple of the bin's own ceiling, so a ceiling of 0 stays 0.
    lift_airy_highs(f / 32, B, 0.05f, 8, C, h0);
    short_frame_count_ = 0;
    if (fft_order > short_frames_above) {
        // A final limiter call takes the plain form of frame_bin_levels, so the 2 passed here
        // simply doubles the magnitudes; the weight and distortion curves then play no part in the
        // frame levels. Otherwise h2 scales how far the weights reach.
        frame_ceilings(scratch, 8, 256, O, short_window_.data(), short_ceilings_.data(),
                       kShortRowFloats, short_weights_.data(), short_distortion_.data(),
                       p.final_limiter_call ? 2.0f : h2, bass_shape, h0);
        // Must agree with the frame count in frame_ceilings: 2048 samples at overlap 128 give 1792
        // / 128 + 1 = 15 rows.
        short_frame_count_ = f >= 256 ? (f - 256) / (256 - O) + 1 : 0;
    }
    if (fft_order > 11 && !p.final_limiter_call)
        frame_ceilings(scratch, 10, 1024, 512, medium_window_.data(), medium_ceilings_.data(),
                       kMediumRowFloats, medium_weights_.data(), medium_distortion_.data(), h2,
                       bass_shape, h0);

    measured = out;
    return out;
}

// The steps of the clip series and the frame overlaps, from the strictness.
void ClipChannel::clip_series_steps(ClipMeasure& out) {
    const int32_t P = p.strictness;
    out.overlap1024 = 512;
    out.overlap256 = 128;
    // The shorter overlaps save frames while the hop still divides the block evenly, so the last
    // frame ends at the block's end: order 10 gives 768 / 192 = 4 hops, order 11 gives 1792 / 224
    // = 8, and order 12 gives 3840 / 192 = 20. Overlap 64 at order 11 would leave a remainder.
    if (p.shortcuts) {
        if (fft_order == 10 || fft_order == 12) out.overlap256 = 64;
        if (fft_order == 11) out.overlap256 = 32;
    }
    // A negative strictness counts as 0 here and in the table lookup below, so there are at least
    // 2 steps.
    out.steps = std::max(P, 0) + 2;
    strict = P >= 6 ? 1 : 0;
    static constexpr int32_t kFirst4x[] = {1, 2, 3, 3, 4, 4};
    // The table has entries for strictness 0 .. 5 only; 6 and above must take the other branch.
    out.first4x = P >= 6 ? 0 : kFirst4x[std::max(P, 0)];
    if (p.oversampling_shortcuts && P < 6) out.first4x = std::max(out.first4x, P - 2);
}

// The frame windows, rebuilt when their length, overlap or the pre-limiter
// order change; true when one was.
bool ClipChannel::update_frame_windows(int32_t overlap256) {
    bool rebuilt = false;
    // Clamped before it serves as a shift count and as part of the key, so orders outside the
    // range do not cause repeated rebuilds.
    const int32_t prelimit_order = std::clamp(p.LdPreBnd, 0, kClipMaxOrder);
    // The 256-point window and the pre-limiter window share one key, so a change of either the
    // overlap or the order remakes both.
    if (short_window_key_[0] != 256 || short_window_key_[1] != overlap256 ||
        short_window_key_[2] != prelimit_order) {
        short_window_key_[0] = 256;
        short_window_key_[1] = overlap256;
        short_window_key_[2] = prelimit_order;
        make_window(short_window_.data(), 256, overlap256, 0);
        root_window(short_window_.data(), 256);
        const int32_t n = std::min(int32_t{1} << prelimit_order, kClipMaxSize);
        make_window(prelimit_window_.data(), n, n / 2, 0);
        root_window(prelimit_window_.data(), n);
        // Clears what a longer earlier window may have left behind the first n values.
        std::fill(prelimit_window_.begin() + n, prelimit_window_.end(), 0.0f);
        rebuilt = true;
    }
    // This key is compared with constants, so once it holds them the 1024-point window is kept.
    if (medium_window_key_[0] != 1024 || medium_window_key_[1] != 512) {
        medium_window_key_[0] = 1024;
        medium_window_key_[1] = 512;
        make_window(medium_window_.data(), 1024, 512, 0);
        root_window(medium_window_.data(), 1024);
        rebuilt = true;
    }
    return rebuilt;
}

// The band weight curves of the three resolutions, rebuilt with the windows
// or when their settings, the size or the rate change.
void ClipChannel::update_weight_curves(bool rebuilt, int32_t short_frames_above) {
    const int32_t f = fft_size;
    const float sr = rate;
    // Reduced to 0 or 1 so that the key notices only a switch on or off.
    const int32_t sparkling = p.LdDisSpr ? 1 : 0;
    if (!(rebuilt || curve_key_size_ != f || curve_key_low_ != p.LdDisBs ||
          curve_key_mid_ != p.LdDisMi || curve_key_high_ != p.LdDisHi || curve_key_rate_ != sr ||
          curve_key_brilliance_ != p.LdDisBig || curve_key_sparkling_ != sparkling))
        return;
    curve_key_size_ = f;
    curve_key_low_ = p.LdDisBs;
    curve_key_mid_ = p.LdDisMi;
    curve_key_high_ = p.LdDisHi;
    curve_key_rate_ = sr;
    curve_key_brilliance_ = p.LdDisBig;
    curve_key_sparkling_ = sparkling;
    // The LdDisBig offset is graded by resolution when LdDisSpr is on: the block curve gets all of
    // it, if the block order is high enough for 256-point frames, the 1024-point curve gets half,
    // and the 256-point curve gets none.
    band_weight_curve(
        block_weights_.data(), f,
        sparkling && fft_order > short_frames_above ? p.LdDisHi + p.LdDisBig : p.LdDisHi);
    band_weight_curve(short_weights_.data(), 256, p.LdDisHi);
    band_weight_curve(medium_weights_.data(), 1024,
                      sparkling ? p.LdDisHi + p.LdDisBig / 2.0f : p.LdDisHi);
}

// The controlled-distortion curves, base form 1 + PER allowance (all 1 with
// the controlled distortion off).
void ClipChannel::update_distortion_curves() {
    const int32_t f = fft_size;
    const int32_t B = f / 2;
    const float* A = per_gain;
    if (p.LdDisCo && A != nullptr) {
        // The curves are kept between blocks, and per_changed is the caller's signal that the
        // values behind per_gain differ although the pointer may not. It is consumed here, by
        // being set back to 0.
        if (!distortion_key_on_ || distortion_key_size_ != f ||
            distortion_key_sensitivity_ != p.LdDisCS || per_changed) {
            distortion_key_on_ = 1;
            distortion_key_size_ = f;
            // The base form does not use the sensitivity, yet it belongs in the key:
            // lower_distortion_allowance overwrites block_distortion_ while the sensitivity is
            // above 0, so a change to 0 has to bring the base form back.
            distortion_key_sensitivity_ = p.LdDisCS;
            per_changed = 0;
            for (int32_t k = 0; k <= B; ++k) block_distortion_[k] = 1.0f + A[k];
            // Bin k of a 256-point frame lies at the frequency of block bin k x f / 256: with f =
            // 2048, bin 10 reads A[80]. The minimum keeps the index inside the allowance's bins 0
            // .. B.
            for (int32_t k = 0; k <= 128; ++k)
                short_distortion_[k] = 1.0f + A[std::min(k * (f / 256), B)];
            for (int32_t k = 0; k <= 512; ++k)
                medium_distortion_[k] = 1.0f + A[std::min(k * (f / 1024), B)];
        }
    } else if (distortion_key_on_ || distortion_key_size_ != f) {
        // Entered only on the switch to off or at a new size, so the curves are not refilled with
        // ones on every block.
        distortion_key_on_ = 0;
        distortion_key_size_ = f;
        std::fill(block_distortion_.begin(), block_distortion_.end(), 1.0f);
        std::fill(short_distortion_.begin(), short_distortion_.end(), 1.0f);
        std::fill(medium_distortion_.begin(), medium_distortion_.end(), 1.0f);
    }
}

// The IMD measure: tones that stand out of their surroundings (magnitudes
// `X`) lower the allowance of the controlled distortion.
void ClipChannel::lower_distortion_allowance(const float* X) {
    const float m = distortion_key_sensitivity_;
    const float* A = per_gain;
    if (!(distortion_key_on_ && m > 0.0f && A != nullptr)) return;
    const int32_t B = fft_size / 2;
    const auto bin = [this](float hz) { return bin_position(hz, fft_size, rate); };
    // v is the half width of the wide window, 250 Hz in bins, and c that of the narrow one. With
    // 4096 points at 48 kHz, v = 21 and c = 2, so 5 bins are compared with the other 38 of 43.
    const int32_t v = std::max(trunc_limited(bin(250.0f), B), 2);
    const int32_t c = std::min(std::max(v / 5, 0), 2);
    // The recovery rate per bin: the allowance may climb back by 0.5 over 200 Hz.
    const float u = 0.5f / std::max(bin(200.0f), 1e-6f);
    float* ratio = imd_ratio_.data();
    float* fwd = imd_forward_.data();
    std::fill(ratio, ratio + B + 1, 0.0f);
    // Needs room for a whole wide window. Bins within v of either end keep ratio 0 and so count as
    // having no tone.
    if (B - v > v) {
        float narrow = 0.0f, wide = 0.0f;
        for (int32_t j = v - c; j <= v + c; ++j) narrow += X[j];
        for (int32_t j = 0; j <= 2 * v; ++j) wide += X[j];
        for (int32_t k = v; k < B - v; ++k) {
            // The centre's sum over that of its surroundings: 30 against 10 gives 3. The floor of
            // 1 keeps near silence from producing huge ratios.
            ratio[k] = narrow / std::max(1.0f, wide - narrow);
            if (k + 1 < B - v) {
                // Both sums slide by one bin, adding the bin that enters and dropping the one that
                // leaves, so the cost per bin does not grow with the window width.
                narrow += X[k + 1 + c] - X[k - c];
                wide += X[k + 1 + v] - X[k - v];
            }
        }
    }
    // The strongest ratio from 300 Hz to 5 kHz sets how hard the downward pass below reacts; with
    // no tone there, that pass subtracts nothing from LdDisCT.
    float rmax = 0.0f;
    const int32_t r_lo = trunc_limited(bin(300.0f), B);
    const float r_hi = bin(5000.0f);
    for (int32_t k = r_lo; k <= B && static_cast<float>(k) < r_hi; ++k)
        rmax = std::max(rmax, ratio[k]);
    float r = 1.0f;
    for (int32_t k = 0; k <= B; ++k) {
        const float g = p.LdDisCT - m * ratio[k];
        // `t` may fall to -1 although the allowance stops at 0. The negative part delays the
        // recovery: from -1 it takes 1 / u bins, about 400 Hz, before the allowance starts to rise
        // again.
        const float t = std::min(1.0f, std::max(-1.0f, std::min(r, g)));
        fwd[k] = std::max(0.0f, t);
        r = std::min(1.0f, t + u);
    }
    // The second pass goes downwards and starts from the `r` the first one left. The first pass
    // lowers bins at and above a tone, this one bins at and below it. Taking the larger of the two
    // keeps a bin low only where both agree, as at the tone itself or between tones close
    // together.
    for (int32_t k = B - 1; k >= 0; --k) {
        const float g = p.LdDisCT - m * std::min(rmax, 2.0f) * ratio[k];
        const float t = std::min(1.0f, std::max(-1.0f, std::min(r, g)));
        // Computed afresh from A for each block, so the lowering does not build up from block to
        // block.
        block_distortion_[k] = 1.0f + std::max(fwd[k], t) * A[k];
        r = std::min(1.0f, t + u);
    }
    // The downward pass starts at B - 1, so the top bin takes the upward pass alone.
    block_distortion_[B] = 1.0f + fwd[B] * A[B];
}

// The high-band density: a dense, loud high band gives near 1, a sparse
// tonal one near 0 (1 with the measure off).
float ClipChannel::high_band_density(const float* X) const {
    // 1 is also the answer when no bins lie above the start, or when no bin there is below a
    // sixteenth of the maximum, which includes a silent band.
    float ae = 1.0f;
    if (!p.LdDisPr) return ae;
    const int32_t f = fft_size;
    const int32_t B = f / 2;
    // The bin of 2500 Hz, rounded up to a multiple of 8.
    const int32_t start =
        (trunc_limited(static_cast<float>(f) * 2500.0f / std::max(rate, 5000.0f), B) + 7) & ~7;
    if (start < B) {
        const int32_t n = B - start;
        float xmax = 0.0f;
        for (int32_t k = start; k < B; ++k) xmax = std::max(xmax, X[k]);
        int32_t quiet = 0;
        float s = 0.0f;
        for (int32_t k = start; k < B; ++k)
            if (X[k] < xmax / 16.0f) {
                ++quiet;
                s += X[k];
            }
        if (quiet >= 1 && xmax > 0.0f) {
            // Density by the level of the quiet bins: a mean of 1/64 of the maximum or less gives
            // 0, 1/32 or more gives 1.
            const float a = clamp01(64.0f * s / (xmax * static_cast<float>(quiet)) - 1.0f);
            // Density by the share of loud bins: 1/16 of the band gives 0, 1/8 or more gives 1.
            // Either measure alone is enough to call the band dense.
            const float b =
                clamp01(16.0f * static_cast<float>(n - quiet) / static_cast<float>(n) - 1.0f);
            ae = std::max(a, b);
        }
    }
    return ae;
}

// The block ceilings per bin: the weighted magnitudes (raised towards the
// harmonics of the bass with the bass shape) times the distortion curve.
// `sparkle` and `highs_share` scale how far the band weights reach.
void ClipChannel::block_ceilings(const float* X, float sparkle, float highs_share,
                                 bool bass_shape) {
    const int32_t f = fft_size;
    const int32_t B = f / 2;
    const auto bin = [this](float hz) { return bin_position(hz, fft_size, rate); };
    float* C = bin_ceilings_.data();
    const float* W = block_weights_.data();
    const float* G = block_distortion_.data();
    const float step_1k = 1.0f / std::max(bin(1000.0f), 1e-6f);
    // d falls by 1 per 1000 Hz, so clamp01(d) is 1 up to about 1 kHz and 0 from about 2 kHz. The
    // reach of the weights thus fades from highs_share to highs_share x sparkle.
    float d = 2.0f;
    float* Hm = w.filtered_maxima;
    const float bF = bin(p.LdBsShFr);
    int32_t S = 0;
    if (bass_shape && Hm != nullptr) {
        std::fill(Hm, Hm + B + 1, 0.0f);
        // Bins from S up do not feed the harmonics, so only the bass, up to 600 Hz or twice
        // LdBsShFr, raises what lies above it.
        S = std::min(trunc_limited(std::min(bin(600.0f), 2.0f * bF), B), f / 4 - 10);
    }
    const float pw_base = f <= 2048 ? 0.0001f : 0.005f;
    float R = 0.0f, previous = 0.0f;
    for (int32_t k = 0; k <= B; ++k) {
        if (!bass_shape && d <= step_1k) {
            // From here on d stays at or below 0, so the weights' reach is
            // the same for every bin: the rest several bins at a time.
            weighted_ceilings(C, W, X, G, highs_share * (0.0f + (1.0f - 0.0f) * sparkle), k,
                              B + 1);
            break;
        }
        d -= step_1k;
        const float ck = clamp01(d);
        const float q = highs_share * (ck + (1.0f - ck) * sparkle);
        const float weight = 1.0f + (W[k] - 1.0f) * q;
        float M = X[k];
        if (bass_shape && Hm != nullptr) {
            // Bin 0 is spread as bin 1, since its own harmonics would all fall around bin 0. From
            // bin 1 up, whatever reaches Hm[k] comes from bins no higher than k, so one ascending
            // pass can write and read Hm.
            if (k < S) spread_to_harmonics(Hm, std::max(k, 1), X[k], B);
            const float pw = std::pow(pw_base, 0.5f / static_cast<float>(std::max(k, 1)));
            const float s =
                std::sqrt(clamp01(bF > 0.0f ? 2.0f - static_cast<float>(k) / bF : 0.0f));
            // The carried level R decays by `pw`, which nears 1 as k grows and is floored at
            // 0.7071; with the base 0.0001 the floor holds through bin 13. `s` is 1 up to LdBsShFr
            // and reaches 0 at twice that.
            const float D = s * std::max(0.70710677f, pw) * R;
            // The raise needs both a harmonic reaching this bin and a level carried from below,
            // and it does not take the ceiling under the bin's own magnitude. R is still 0 at bin
            // 0, so that bin is not raised.
            M = std::max(X[k], std::min(1.5f * Hm[k], D));
            R = std::max(0.5f * (X[k] + previous) * p.LdBsShSt * static_cast<float>(f) / 4096.0f,
                         D);
            previous = X[k];
        }
        set_pair(C, k, weight * M * G[k] + 1e-8f);
    }
}

// No ceiling above the band limit.
void ClipChannel::limit_bandwidth() {
    const int32_t f = fft_size;
    const int32_t B = f / 2;
    float* C = bin_ceilings_.data();
    // The cap at 1e9 keeps the conversion to an integer in range. The bin the limit falls in keeps
    // its ceiling; the bins above it get 0.
    const int64_t e = static_cast<int64_t>(
        std::min(bin_position(static_cast<float>(p.bandwidth_limit), f, rate), 1e9f));
    if (2 * (e + 1) <= f + 1)
        for (int64_t k = e + 1; k <= B; ++k) set_pair(C, static_cast<int32_t>(k), 0.0f);
}

// Writes one row of pairs per frame into `table`, `row_floats` apart. `order` must be the
// transform order of `b`. Each frame's transform overwrites `scratch`, so its earlier content must
// no longer be needed. A block shorter than one frame leaves the table untouched.
void ClipChannel::frame_ceilings(float* scratch, int32_t order, int32_t b, int32_t v,
                                 const float* window, float* table, int32_t row_floats,
                                 const float* W, const float* G, float d, bool bass_shape,
                                 float h0) {
    const int32_t f = fft_size;
    if (f < b) return;
    const int32_t half = b / 2;
    const int32_t hop = b - v;
    if (hop <= 0) return;
    const float inv_b = 1.0f / static_cast<float>(b);
    // With a band limit the downward spread starts at the limit's bin instead of the top one.
    int32_t s = half;
    if (p.bandwidth_limit_on)
        s = trunc_limited(
            std::min(static_cast<float>(half),
                     static_cast<float>(b) * static_cast<float>(p.bandwidth_limit) / rate),
            half);
    // Frames four at a time: their levels, then their spreads side by side,
    // then each frame's bass shape and airy highs.
    constexpr int32_t kGroup = 4;
    float frame_levels[kGroup][516];  // half + 1 <= 513 bins
    const int32_t frame_count = (f - b) / hop + 1;
    for (int32_t j0 = 0; j0 < frame_count; j0 += kGroup) {
        const int32_t group = std::min(kGroup, frame_count - j0);
        std::array<float*, kGroup> rows{};
        std::array<const float*, kGroup> levels{};
        for (int32_t q = 0; q < group; ++q) {
            const int32_t j = j0 + q, p0 = j * hop;
            float* T = frame_levels[q];
            // The two flags are false for the first frame and for a frame that ends at the block's
            // end, where no neighbour overlaps.
            window_frame(scratch, clean_.data() + p0, b, v, p0 > 0, p0 < f - b, window);
            forward_in_place(scratch, order);
            bin_magnitudes(scratch, T, half + 1);
            frame_bin_levels(T, W, G, d, p.final_limiter_call != 0, half + 1);
            rows[static_cast<std::size_t>(q)] = table + static_cast<std::ptrdiff_t>(j) * row_floats;
            levels[static_cast<std::size_t>(q)] = T;
        }
        // Upward spread, the top bin cleared, then the downward spread.
        spread_frame_ceilings(levels.data(), rows.data(), group, half, s, h0, inv_b);
        for (int32_t q = 0; q < group; ++q) {
            float* c = rows[static_cast<std::size_t>(q)];
            // Bass shape: strong bass lets its odd harmonics keep more.
            if (bass_shape && w.filtered_maxima != nullptr) {
                float* Hm = w.filtered_maxima;
                std::fill(Hm, Hm + half + 1, 0.0f);
                const float Q = p.LdBsShFr;
                const int32_t z = b < f ? 1 : 0;
                // Reaches somewhat above Q, by an extra that shrinks to 0 at 400 Hz: Q = 100 gives
                // 100 + min(100, 30) = 130 Hz, Q = 30 gives 60 Hz.
                const float top = static_cast<float>(b) *
                                  (Q + std::min(Q, 40.0f * std::max(0.0f, 1.0f - 0.0025f * Q))) /
                                  rate;
                const int32_t K = std::min(half, trunc_limited(top, half) + z);
                // Gives a fade of 1 up to the bin of Q and 0 at twice that bin. The floor of 1
                // prevents a division by zero when Q falls below the first bin.
                const float u =
                    1.0f / static_cast<float>(std::max(
                               1, trunc_limited(static_cast<float>(b) * Q / rate, half) + z));
                float R = 0.0f, previous = 0.0f;
                for (int32_t i = 0; i <= K; ++i) {
                    const float ci = c[2 * i];
                    spread_to_harmonics(Hm, std::max(i, 1), ci, half);
                    const float pw =
                        std::pow(0.00005f, 0.5f / static_cast<float>(std::max(4 * i, 1)));
                    const float D = pw * clamp01(2.0f - static_cast<float>(i) * u) * R;
                    const float A = (ci + previous) * p.LdBsShSt;
                    // In 1024-point frames the level carries over from bin to bin through D,
                    // capped at (1 + LdBsShBa) x A. Shorter frames keep no such memory and take A
                    // alone.
                    R = order >= 10 ? std::min((1.0f + p.LdBsShBa) * A, std::max(A, D)) : A;
                    // D was formed from the R of the bins below, so the raise depends on bass
                    // under this bin. At most half of the smaller bound is used, and the ceiling
                    // is not lowered.
                    set_pair(c, i, std::max(ci, 0.5f * std::min(1.5f * Hm[i], D)) + 1e-8f);
                    previous = h0 * ci;
                }
                // Tapers the shape over up to 7 bins above K so that it does not end in a step:
                // with h0 = 1 and a last level of 8, the floors are 4, 2, 1 and so on.
                float t = previous;
                for (int32_t i = K + 1; i <= std::min(K + 7, half); ++i) {
                    t = t * 0.5f * h0;
                    set_pair(c, i, std::max(c[2 * i], t) + 1e-8f);
                }
            }
            // The longer frames start the lift at bin 16 and fade it in over 20 bins with the wide
            // kernel; the 256-point frames start at bin 8 and take 10 bins with the narrow one.
            if (order >= 10)
                lift_airy_highs(b / 64, half, 0.05f, 8, c, h0);
            else
                lift_airy_highs(b / 32, half, 0.1f, 2, c, h0);
        }
    }
}

// Works in place on pairs whose two floats must be equal on entry. It finds a level per
// overlapping segment, smooths these levels, then raises bins towards them.
void ClipChannel::lift_airy_highs(int32_t start, int32_t half, float step, int32_t kernel,
                                  float* ceil, float h0) {
    // Only half sizes of 128, 512 and 2048 or more select a setting; the others leave c at 0 and
    // return without a lift.
    float c = 0.0f, k = 1.0f;
    if (half >= 2048) {
        c = p.LdAirLon;
        k = std::sqrt(0.5f * p.LdAirLon);
    } else if (half == 512) {
        c = 8.0f * p.LdAirSho;
        k = std::sqrt(0.5f * p.LdAirSho);
    } else if (half == 128) {
        c = 12.0f * p.LdAirSho;
        k = std::sqrt(p.LdAirSho);
    }
    c *= h0;
    if (!(c > 0.0f) || start < 1) return;
    // Loudness gate on the band above about 4 kHz.
    const int32_t s4 =
        (trunc_limited(static_cast<float>(half) * 8000.0f / std::max(8000.0f, rate), half) + 7) &
        ~7;
    if (s4 < half) {
        float mean = 0.0f;
        for (int32_t u = s4; u < half; ++u) mean += ceil[2 * u + 1];
        mean /= static_cast<float>(half - s4);
        // The lift opens with the mean ceiling of the highs: 5000 or less gives 0, 7500 gives
        // half, 10000 or more gives all of it.
        c *= clamp01(mean * 0.0002f - 1.0f);
    }
    if (c < 0.01f) return;

    // Segment levels: the 20th percentile of each segment's ceilings,
    // lowered when one peak stands far above it.
    float* level = airy_levels_.data();
    int32_t* centre = airy_centres_.data();
    int32_t segments = 0;
    LevelHistogram hist{};
    // The step between centres grows by one each time: start = 128 gives 128, 161, 195. Each
    // segment runs from 3/4 to 4/3 of its centre, so the first covers bins 96 .. 170 and
    // neighbours overlap.
    for (int32_t n = 1, C = start; C <= half && segments < kAirySegments; C += start / 4 + n, ++n) {
        const int32_t lo = 3 * C / 4;
        const int32_t hi = std::min(4 * C / 3, half);
        const int32_t width = hi - lo;
        float t = 1.0f;
        for (int32_t u = lo; u <= hi; ++u) t = std::max(t, ceil[2 * u + 1]);
        hist.fill(0);
        for (int32_t u = lo; u <= hi; ++u)
            ++hist[static_cast<std::size_t>(level_bin(ceil[2 * u + 1], t))];
        // A segment narrower than 5 bins asks for a count of 0 and gets o = 0. This happens to the
        // first one at start = 8, which spans bins 6 .. 10.
        const float o = percentile_level(hist, width / 5, t);
        centre[segments] = C;
        // The peak counts as far above from 8 times the percentile: o = 100, t = 1000 and LdAirSen
        // = 0.5 give 100 - 0.1 x 200 = 80.
        level[segments] = std::max(0.0f, o - 0.2f * p.LdAirSen * std::max(0.0f, t - 8.0f * o));
        ++segments;
    }
    if (segments < 1) return;

    // Level smoothing.
    float top = 0.0f;
    for (int32_t n = 0; n < segments; ++n) top = std::max(top, level[n]);
    if (top > 0.0f) {
        hist.fill(0);
        int32_t loud = 0;
        for (int32_t n = 0; n < segments; ++n)
            if (level[n] > 1.0f) {
                ++loud;
                ++hist[static_cast<std::size_t>(level_bin(level[n], top))];
            }
        const float median = percentile_level(hist, loud / 2, top);
        int32_t met = 0;
        float L = 0.0f;
        // Goes from the highest segment down. Once two segments above level 1 have been met, each
        // lower one is held to the larger of its upper neighbour and the median: a 90 below a 40
        // with median 50 becomes 50. The four lowest are also held to 1.25 times the next one up.
        for (int32_t n = segments - 1; n >= 0; --n) {
            if (level[n] > 1.0f && ++met == 2) L = std::max(level[n], median);
            if (n <= 3 && n + 1 < segments) level[n] = std::min(level[n], 1.25f * level[n + 1]);
            if (met >= 2) {
                level[n] = std::min(level[n], L);
                L = std::max(level[n], median);
            }
        }
        level[0] *= 0.25f;
        if (segments > 1) level[1] *= 0.5f;
        if (segments > 2) level[2] *= 0.75f;
        // Cuts single peaks to the larger neighbour, so 10, 30, 20 becomes 10, 20, 20. The two end
        // segments have only one neighbour and are left alone.
        for (int32_t n = 1; n < segments - 1; ++n)
            level[n] = std::min(level[n], std::max(level[n - 1], level[n + 1]));
    }

    // The lift, faded in over the first 1/step bins; neighbours are read
    // from the second float of each pair, which keeps the old values.
    float r = 0.0f;
    int32_t q = 0;
    // The margin of `kernel` bins at both ends keeps the neighbour reads, up to 3 bins away,
    // inside the table.
    for (int32_t u = std::max(start, kernel); u <= half - kernel; ++u) {
        r = std::min(1.0f, r + step);
        while (q + 1 < segments && centre[q + 1] <= u) ++q;
        float E = level[q];
        // Levels are interpolated between segment centres; above the last centre its level is
        // held.
        if (q + 1 < segments && u >= centre[q]) {
            const float t =
                static_cast<float>(u - centre[q]) / static_cast<float>(centre[q + 1] - centre[q]);
            E = level[q] + (level[q + 1] - level[q]) * t;
        }
        E *= c;
        auto old = [&](int32_t i) { return ceil[2 * i + 1]; };
        const float own = old(u);
        const float adj = std::max(old(u - 1), old(u + 1));
        float m;
        if (kernel >= 8) {
            const float mid = std::max(old(u - 2), old(u + 2));
            const float far = std::max(old(u - 3), old(u + 3));
            // A neighbour's ceiling supports the lift with a weight that falls with distance, and
            // never by more than the target E.
            m = std::max(std::max(std::min(E, own), 0.9238795f * std::min(E, adj)),
                         std::max(0.70710677f * std::min(E, mid), 0.38268343f * std::min(E, far))) *
                r;
        } else {
            m = std::max(std::min(E, own), 0.70710677f * std::min(E, adj)) * r;
        }
        // The result is not below the bin's own ceiling and not above (1 + r k) times it. With the
        // narrow kernel, own = 10, a neighbour at 40, E = 30 and r = k = 1, m is 21.2 and the cap
        // gives 20.
        ceil[2 * u] = std::min((1.0f + r * k) * own, std::max(own, m));
    }
    // A separate pass, because copying inside the loop above would let lifted values feed the bins
    // after them.
    for (int32_t u = std::max(start, kernel); u <= half - kernel; ++u)
        ceil[2 * u + 1] = ceil[2 * u];
}

// Multiplies the stored ceilings in place, so a second call on the same measurement would apply
// the gains twice. The overlaps must be those of the measurement, since the number of rows is
// worked out from them again.
void ClipChannel::apply_band_gains(int32_t overlap256, int32_t overlap1024) {
    const float r = rate;
    const int32_t L = fft_size;
    const float gb = band_gain_bass, gm = band_gain_mid, gh = band_gain_high;
    // Linear crossfades in Hz: 375 Hz gives half bass and half mid, 5000 Hz half mid and half
    // high.
    auto gain = [&](float t) {
        if (t < 250.0f) return gb;
        if (t < 500.0f) {
            const float b = (500.0f - t) * 0.004f;
            return b * gb + (1.0f - b) * gm;
        }
        if (t < 4000.0f) return gm;
        if (t < 6000.0f) {
            const float m = (6000.0f - t) * 0.0005f;
            return m * gm + (1.0f - m) * gh;
        }
        return gh;
    };
    float* table = w.darr != nullptr ? w.darr : frame_magnitudes_.data();
    auto frames = [&](int32_t size, float limit_hz, int32_t overlap, float* rows,
                      int32_t row_floats) {
        if (L < size || overlap >= size) return;
        const int32_t half = size / 2;
        // Limits the table to the bins where the gain still varies: at 48 kHz, 1536000 / 48000 =
        // 32, which is 6000 Hz in a 256-point frame. From c up the plain high gain is used.
        const int32_t M = trunc_limited(limit_hz / r + 0.5f, half);
        const int32_t c = (std::min(M, half) + 7) & ~7;
        for (int32_t k = 0; k < c && k <= half; ++k)
            table[k] = gain(static_cast<float>(k) * r / static_cast<float>(size));
        const int32_t count = (L - size) / (size - overlap) + 1;
        for (int32_t j = 0; j < count; ++j) {
            float* row = rows + static_cast<std::ptrdiff_t>(j) * row_floats;
            for (int32_t k = 0; k <= half; ++k) {
                const float g = k < c ? table[k] : gh;
                row[2 * k] *= g;
                row[2 * k + 1] *= g;
            }
        }
    };
    if (gb == 1.0f && gm == 1.0f && gh == 1.0f) return;  // every factor is 1
    frames(256, 1536000.0f, overlap256, short_ceilings_.data(), kShortRowFloats);
    frames(1024, 6144000.0f, overlap1024, medium_ceilings_.data(), kMediumRowFloats);
    // Whole block, by bin.
    const int32_t half = L / 2;
    // The bin of f Hz as f x L / r + 0.5 (the product first, then the rate).
    const float fl = static_cast<float>(L);
    auto bin = [&](float f) { return std::min(trunc_limited(f * fl / r + 0.5f, half), half); };
    const int32_t k250 = bin(250.0f);
    const int32_t k500 = bin(500.0f);
    // The upper edges are rounded up to multiples of 8 and may pass `half`; `scale` ignores such
    // bins.
    const int32_t k4000 = round_up8(bin(4000.0f));
    const int32_t k6000 = round_up8(bin(6000.0f));
    float* C = bin_ceilings_.data();
    auto scale = [&](int32_t k, float g) {
        if (k > half) return;
        C[2 * k] *= g;
        C[2 * k + 1] *= g;
    };
    // The weights sit evenly inside the range without touching 1 or 0: three bins get 0.875, 0.625
    // and 0.375 of `a`. An empty range does nothing.
    auto ramp = [&](int32_t from, int32_t to, float a, float b) {
        const int32_t n = to - from;
        const float d = 1.0f / static_cast<float>(n + 1);
        float weight = 1.0f - d / 2.0f;
        for (int32_t k = from; k < to; ++k, weight -= d) scale(k, weight * a + (1.0f - weight) * b);
    };
    // The five runs meet edge to edge, so each bin up to `half` is scaled exactly once.
    for (int32_t k = 0; k < k250; ++k) scale(k, gb);
    ramp(k250, k500, gb, gm);
    for (int32_t k = k500; k < k4000; ++k) scale(k, gm);
    ramp(k4000, k6000, gm, gh);
    for (int32_t k = k6000; k <= half; ++k) scale(k, gh);
}

}  // namespace vantrel
