// The clipper's time-domain clippers: hard, soft (iterative, with the clip
// excess it remembers per sample) and reflecting, at the block rate and on
// blocks oversampled by 2 or 4, where every value of a block-rate sample
// shares that sample's ceiling; the bass split clip of the final-limiter
// call and the clamp of the high band to per-segment levels.
#include <algorithm>
#include <cmath>

#include "engine/fft_resample.h"
#include "modules/clip/clip_channel.h"
#include "modules/clip/clip_kernels.h"
#include "modules/clip/spectral_bins.h"

namespace vantrel {

namespace {

// x held inside [-u neg, u pos] for every value of an m-times oversampled
// block, u = level x the envelope of the value's block-rate sample.
void hard_clip_oversampled(float* x, const float* e, float level, float pos, float neg, int32_t n,
                           int32_t m) {
    for (int32_t i = 0; i < n; ++i) {
        const float u = level * e[i];
        const float hi = u * pos, lo = -u * neg;
        float* v = x + static_cast<std::ptrdiff_t>(i) * m;
        for (int32_t j = 0; j < m; ++j) v[j] = std::max(lo, std::min(hi, v[j]));
    }
}

// Overshoots mirrored back below the ceiling, but not below the floor.
void reflect_clip_oversampled(float* x, const float* e, float level, float floor, int32_t n,
                              int32_t m) {
    for (int32_t i = 0; i < n; ++i) {
        const float u = level * e[i];
        const float f = floor * e[i];
        float* v = x + static_cast<std::ptrdiff_t>(i) * m;
        for (int32_t j = 0; j < m; ++j) {
            const float y1 = std::min(v[j], std::max(2.0f * u - v[j], f));
            v[j] = std::max(y1, std::min(-2.0f * u - y1, -f));
        }
    }
}

// One soft step over block-rate samples [from, to) of an m-times
// oversampled block: the first step clamps and remembers the overshoot; a
// later one places a sample that still overshoots below its ceiling by up
// to t/(1 - t) times the overshoot, less where much was removed before.
void soft_step(float* x, float* excess, const float* e, float level, float pos, float neg,
               int32_t step, float progress, int32_t from, int32_t to, int32_t m) {
    const float hi = level * pos, lo = -level * neg;
    const float c = std::min(0.875f, 0.5f + progress);
    for (int32_t i = from; i < to; ++i) {
        const float top = hi * e[i], bottom = lo * e[i];
        for (int32_t j = i * m; j < (i + 1) * m; ++j) {
            const float v = x[j];
            const float y = std::max(bottom, std::min(top, v));
            if (step == 1) {
                x[j] = y;
                excess[j] = std::fabs(v - y);
                continue;
            }
            const float d = v - y;
            const float t = std::min(c, std::fabs(d) / (1.0f + excess[j]));
            const float a = std::fabs(y);
            const float w = std::max(-a, std::min(a, d * (1.0f / (1.0f - t) - 1.0f)));
            x[j] = y - w;
            excess[j] = std::fabs(d + w);
        }
    }
}

}  // namespace

void ClipChannel::hard_clip(float* x, const float* e, float level, bool dc_only) const {
    const int32_t n = fft_size;
    if (!dc_only) {
        hard_clip_to_envelope(x, e, level, p.positive_factor, p.negative_factor, n);
        return;
    }
    // A block that holds nothing but DC: its sum is brought onto the
    // exceeded limit by one gain.
    float sx = 0.0f, se = 0.0f;
    for (int32_t i = 0; i < n; ++i) {
        sx += x[i];
        se += e[i];
    }
    float g = 1.0f;
    const float upper = level * se * p.positive_factor;
    const float lower = -(level * se * p.negative_factor);
    if (sx > upper) g = upper / sx;
    if (lower > sx) g = lower / sx;
    if (g != 1.0f && std::isfinite(g))
        for (int32_t i = 0; i < n; ++i) x[i] *= g;
}

void ClipChannel::soft_clip(float* x, const float* e, float level, float floor, int32_t step,
                            bool no_fast, float progress, bool dc_only) {
    if (dc_only) {
        hard_clip(x, e, level, true);
        return;
    }
    if (!strict && !no_fast && p.positive_factor == 1.0f && p.negative_factor == 1.0f) {
        reflect_clip(x, e, level, floor);
        return;
    }
    soft_step(x, clip_excess_.data(), e, level, p.positive_factor, p.negative_factor, step,
              progress, 0, fft_size, 1);
}

void ClipChannel::reflect_clip(float* x, const float* e, float level, float floor) const {
    reflect_clip_oversampled(x, e, level, floor, fft_size, 1);
}

void ClipChannel::hard_clip_2x(float* x, const float* e, float level) const {
    hard_clip_oversampled(x, e, level, p.positive_factor, p.negative_factor, fft_size, 2);
}

void ClipChannel::hard_clip_4x(float* x, const float* e, float level) const {
    hard_clip_oversampled(x, e, level, p.positive_factor, p.negative_factor, fft_size, 4);
}

void ClipChannel::reflect_clip_2x(float* x, const float* e, float level, float floor) const {
    reflect_clip_oversampled(x, e, level, floor, fft_size, 2);
}

void ClipChannel::reflect_clip_4x(float* x, const float* e, float level, float floor) const {
    reflect_clip_oversampled(x, e, level, floor, fft_size, 4);
}

void ClipChannel::soft_clip_4x(int32_t part, float* x, const float* e, float level, float floor,
                               int32_t step, bool no_fast, float progress) {
    if (!strict && !no_fast && p.positive_factor == 1.0f && p.negative_factor == 1.0f) {
        reflect_clip_4x(x, e, level, floor);
        return;
    }
    const int32_t n = fft_size;
    const int32_t from = part == 2 ? n / 2 : 0;
    const int32_t to = part == 1 ? n / 2 : n;
    soft_step(x, clip_excess_.data(), e, level, p.positive_factor, p.negative_factor, step,
              progress, from, to, 4);
}

void ClipChannel::hard_clip_into(const float* src, float* dst, const float* e, float level) const {
    std::copy_n(src, fft_size, dst);
    hard_clip(dst, e, level, false);
}

void ClipChannel::band_to_block(const float* spectrum, float* output, float f1, float f2, float f3,
                                float f4, BandRamp ramp) const {
    const int32_t n = fft_size;
    const int32_t half = n / 2;
    const int32_t k1 = bin_of_frequency(f1, n, rate), k2 = bin_of_frequency(f2, n, rate);
    const int32_t k3 = bin_of_frequency(f3, n, rate), k4 = bin_of_frequency(f4, n, rate);
    // Each bin takes the gain of the first of k < k1, k < k2, k < k3, k < k4
    // that holds (0, the rise, 1, the fall) or else 0: the runs of those
    // bins end at the running maxima of the four. The runs of equal gain go
    // several bins at a time, the rise and the fall bin by bin; every bin is
    // still multiplied by its gain.
    const int32_t top = half + 1;
    const int32_t t2 = std::max(k1, k2), t3 = std::max(t2, k3), t4 = std::max(t3, k4);
    const int32_t e1 = std::clamp(k1, 0, top), e2 = std::clamp(t2, 0, top);
    const int32_t e3 = std::clamp(t3, 0, top), e4 = std::clamp(t4, 0, top);
    // Bin j of a ramp of width w (its bins and one more) is j / w, or
    // j x (1 / w) with the step form; the two differ in the last place for
    // some j and w.
    const float rise_width = static_cast<float>(k2 - k1 + 1);
    const float fall_width = static_cast<float>(k4 - k3 + 1);
    const float rise_step = 1.0f / rise_width, fall_step = 1.0f / fall_width;
    const auto part = [ramp](int32_t j, float width, float step) {
        return ramp == BandRamp::step ? static_cast<float>(j) * step
                                      : static_cast<float>(j) / width;
    };
    scale_bin_run(spectrum, output, 0, e1, 0.0f);
    for (int32_t k = e1; k < e2; ++k) {
        const float g = part(k - k1, rise_width, rise_step);
        output[2 * k] = spectrum[2 * k] * g;
        output[2 * k + 1] = spectrum[2 * k + 1] * g;
    }
    scale_bin_run(spectrum, output, e2, e3, 1.0f);
    for (int32_t k = e3; k < e4; ++k) {
        const float g = 1.0f - part(k - k3, fall_width, fall_step);
        output[2 * k] = spectrum[2 * k] * g;
        output[2 * k + 1] = spectrum[2 * k + 1] * g;
    }
    scale_bin_run(spectrum, output, e4, top, 0.0f);
    inverse_in_place(output, fft_order);
}

void ClipChannel::split_clip_bass(float* scratch, float* block) {
    const int32_t n = fft_size;
    forward_into(block, scratch, fft_order);
    float* b = full_band_.data();
    band_to_block(scratch, b, 0.0f, 0.0f, 125.0f, 300.0f);
    clip_rest_and_bass(block, b, envelope, 30000.0f, 24000.0f, n);
}

void ClipChannel::clamp_to_segment_levels(float* block) const {
    const int32_t n = fft_size;
    const float* L = segment_levels_.data();
    const float* c = envelope;
    auto clamp = [&](int32_t s, float l) {
        block[s] = std::max(-l * c[s], std::min(l * c[s], block[s]));
    };
    for (int32_t s = 0; s < std::min(12, n); ++s) clamp(s, L[0]);
    const int32_t segments = n / 25 - 3;
    for (int32_t i = 0; i < segments; ++i)
        for (int32_t k = 0; k < 25; ++k) {
            const float t = 0.04f * static_cast<float>(k);
            clamp(25 * i + 37 + k, (1.0f - t) * L[i + 1] + t * L[i + 2]);
        }
}

void ClipChannel::clamp_highs_band(float* scratch, float* block) {
    const int32_t n = fft_size;
    forward_into(block, scratch, fft_order);
    float* h = highs_.data();
    band_to_block(scratch, h, 5000.0f, 6000.0f, -1.0f, -1.0f);
    for (int32_t s = 0; s < n; ++s) block[s] -= h[s];
    clamp_to_segment_levels(h);
    for (int32_t s = 0; s < n; ++s) block[s] += h[s];
}

}  // namespace vantrel
