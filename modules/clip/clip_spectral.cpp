// The clipper's spectral limits: every bin of a clipped block pulled back
// under its ceiling, over the whole block and in 256-point and 1024-point
// frames, with the ceilings widened at chosen steps and the tonal-peak pull
// of the bass protection's reference.
#include <algorithm>
#include <cmath>

#include "engine/dsp/small_maths.h"
#include "engine/fft_resample.h"
#include "engine/window_math.h"
#include "modules/clip/clip_channel.h"
#include "modules/clip/clip_kernels.h"
#include "modules/clip/spectral_bins.h"

namespace vantrel {

// Applies the ceilings to the interleaved spectrum in place, then, if a reference is given, pulls
// bins towards it. keep_dc restores only the real part of bin 0. The pull works in stretches of h
// bins: each stretch measures a window of 2K + 1 bins ahead and sets a ratio and a depth, which
// are approached linearly so that the gain doesn't jump between stretches.
void ClipChannel::limit_bin_magnitudes(float* s, const float* ceilings, const float* reference,
                                       int32_t size, float factor, bool keep_dc) {
    const float dc = s[0];
    const int32_t top = size / 2;
    limit_bins_to_ceilings(s, ceilings, top, factor);
    if (keep_dc) s[0] = dc;
    if (reference == nullptr) return;

    // Near the strongest tonal peak of each stretch of h bins the ratio of
    // the spectrum to the reference sets a target; bins standing more than
    // 1 % above it are pulled towards the reference, faded in between 150
    // and 350 Hz and out between 3500 and 4500 Hz.
    const float ns = static_cast<float>(size);
    const int32_t G = trunc_limited(200.0f * static_cast<float>(fft_size) / rate + 0.5f, 64);
    const int32_t K =
        trunc_limited(std::min(64.0f, std::min(p.LdSmooW, static_cast<float>(G))), 64);
    if (K <= 0) return;
    const int32_t h = std::max(1, K / 2);
    // The floor of K and the cap L keep the window b + h - 1 ± K inside 0 to top. With size and
    // fft_size 4096 at 48 kHz and K = 17, h is 8, A is raised from 12 to 17, B is 29, C is 298 and
    // D is 384.
    const int32_t A = std::max(trunc_limited(150.0f * ns / rate, top), K);
    const int32_t B = std::max(trunc_limited(350.0f * ns / rate, top), K);
    const int32_t L = top - K - h;
    const int32_t C = std::min(trunc_limited(3500.0f * ns / rate, top), L);
    const int32_t D = std::min(trunc_limited(4500.0f * ns / rate, top), L);
    if (K != peak_taper_k_) {
        peak_taper_k_ = K;
        for (int32_t j = 0; j <= 2 * K; ++j) {
            // Above 0.8 the value of a is flattened to full weight: for K = 17 the nine centre
            // bins get about 1, and the outermost about 0.115.
            const float a = static_cast<float>(K + 1 - std::abs(j - K)) / static_cast<float>(K);
            peak_taper_[static_cast<std::size_t>(j)] = std::sin(1.57f * std::min(1.0f, 1.25f * a));
        }
    }
    if (D <= A) return;
    float* M = w.tmp != nullptr ? w.tmp : frame_magnitudes_.data();
    const int32_t measured = std::min(K + D, top + 1);
    for (int32_t b = 0; b < measured; ++b) M[b] = bin_magnitude(s, b) + 1e-8f;
    for (int32_t b = measured; b <= top; ++b) M[b] = 0.0f;  // the window's reach beyond reads zero
    const uint8_t* mask = peak_mask_.data();
    float r1 = 1.0f, r2 = 0.0f, d1 = 0.0f, d2 = 0.0f;
    int32_t c = h;
    for (int32_t b = A; b < D; ++b) {
        if (c >= h) {
            // Neither division can meet zero: the first runs only for A <= b < B, the second only
            // for C < b < D.
            float wgt = b < B ? static_cast<float>(b - A + h) / static_cast<float>(B - A) : 1.0f;
            if (b > C) wgt = static_cast<float>(D - h + 1 - b) / static_cast<float>(D - C);
            float E = 0.0f, vmax = 0.0f, R = 1.0f;
            for (int32_t t = -K; t <= K; ++t) {
                const int32_t q = b + h - 1 + t;
                if (q < 0 || q > top || !mask[q]) continue;
                const float tw = wgt * peak_taper_[static_cast<std::size_t>(t + K)];
                const float m = tw * M[q];
                const float v = tw * reference[q];
                E = std::max(E, v - m);
                if (v > vmax) {
                    vmax = v;
                    // The weight cancels in R, which is the plain ratio at the strongest masked
                    // peak, so the fade acts through E. Without a masked peak R stays 1, which
                    // steers r1 back towards no pull.
                    R = m / v;
                }
            }
            d1 = (R - r1) / static_cast<float>(h);
            d2 = (E - r2) / static_cast<float>(h);
            c = 0;
        }
        ++c;
        r1 += d1;
        r2 += d2;
        if (M[b] / reference[b] > 1.01f * r1 && r1 < 1.0f) {
            // With r1 = 0.8, r2 = 0.2 and both reference and magnitude at 0.5, the ratio 1 exceeds
            // 0.808, e is 0.1 and g becomes 0.8.
            const float e = std::min(r2, std::max(0.0f, reference[b] * (1.0f - r1)));
            const float g = std::min(1.0f, (reference[b] - e) / M[b]);
            s[2 * b] *= g;
            s[2 * b + 1] *= g;
        }
    }
}

// Lets each ceiling leak into its neighbours, first upwards and then downwards, taking the larger
// value each time so that no ceiling is lowered. Steps 2 and 4 (with LdGapSE) and 11 to 13 act;
// others leave the ceilings alone. Each bin's ceiling is stored twice, for its real and imaginary
// floats, and both must stay equal.
void ClipChannel::spread_bin_ceilings(int32_t J) {
    const int32_t half = fft_size / 2;
    float x;
    int32_t a;
    float d;
    if (p.LdGapSE && (J == 2 || J == 4)) {
        x = 0.125f * static_cast<float>(J);
        a = nearest8(trunc_limited(3000.0f / rate * static_cast<float>(fft_size), half));
        d = 1.0f;
        if (a >= half) return;
    } else if (J >= 11 && J <= 13) {
        const float m = 0.1f * static_cast<float>(J - 3);
        x = 0.25f * m * m;
        a = 0;
        d = 0.0f;
    } else {
        return;
    }
    // The cap by block order: x, squared once per order below 12.
    float cap = x;
    // Bins double in width with each order lost, so squaring keeps the same fall-off per hertz: x
    // = 0.25 stays 0.25 at order 12, becomes 0.0625 at 11 and about 0.0039 at 10.
    for (int32_t o = std::max(fft_order, 8); o < 12; ++o) cap *= cap;
    const int32_t b = half;
    const float F = 2.0f * cap / static_cast<float>(half);
    float* v = bin_ceilings_.data();
    float f = 0.0f, carry = 0.0f;
    for (int32_t k = a; k < b; ++k) {
        const float c = std::max(v[2 * k], carry - d);
        v[2 * k] = v[2 * k + 1] = c;
        carry = std::min(cap, f) * c;
        f += F;
    }
    // f isn't reset, so the leak shrinks again towards a as it grew on the way up.
    for (int32_t k = b - 1; k >= a; --k) {
        const float c = std::max(v[2 * k], carry);
        v[2 * k] = v[2 * k + 1] = c;
        carry = std::min(cap, f) * c;
        f -= F;
    }
}

// Limits overlapping frames, each against its own row of ceilings, and adds them into the
// destination. The hop must divide n - size, or no frame ends at the block's end and none is
// flagged as last. For n = 4096, size 256 and overlap 64 the hop is 192 and 21 frames result.
void ClipChannel::limit_frames(float* scratch, int32_t order, int32_t size, int32_t overlap,
                               const float* source, float* destination, float factor,
                               const float* window, const float* ceilings, int32_t row_floats) {
    const int32_t n = fft_size;
    const int32_t hop = size - overlap;
    if (hop <= 0) return;
    for (int32_t p0 = 0, f = 0; p0 <= n - size; p0 += hop, ++f) {
        const bool not_first = p0 > 0, not_last = p0 < n - size;
        window_frame(scratch, source + p0, size, overlap, not_first, not_last, window);
        forward_in_place(scratch, order);
        limit_bin_magnitudes(scratch, ceilings + static_cast<std::ptrdiff_t>(f) * row_floats,
                             nullptr, size, factor, false);
        inverse_in_place(scratch, order);
        overlap_add_windowed(scratch, destination + p0, size, overlap, not_first, not_last, window);
    }
}

// Limits the whole block, then short and medium frames where their conditions hold, and returns
// the index of the slot with the result. Each frame pass reads one slot and fills the other, so
// callers must go on with the returned index. A negative J gets neither the reference pull nor the
// medium frames.
int32_t ClipChannel::spectral_limit_multires(float* scratch, int32_t J, int32_t slot_index,
                                             int32_t steps, int32_t overlap1024, int32_t overlap256,
                                             int32_t limit_steps, bool spectrum_ready, float weight,
                                             bool bass_ceilings_left_out) {
    float g = 1.0f;
    if (p.second_stage_trick && J >= 0) {
        if (J == steps - 2) g = 1.05f;
        if (J == steps - 1) g = 1.2f;
    }
    if (J < steps) {
        float* x = slot(slot_index);
        if (!spectrum_ready) forward_in_place(x, fft_order);
        const bool with_reference = J >= 0 && p.LdBsEnab && !bass_ceilings_left_out;
        // The ceilings loosen late in the series: J = 20 gives 1.03 here and 1.08 for the frames
        // below, before g.
        const float factor = g * (1.0f + std::max(0.0f, static_cast<float>(J - 14) * 0.005f));
        limit_bin_magnitudes(x, bin_ceilings_.data(),
                             with_reference ? bass_reference_.data() : nullptr, fft_size, factor,
                             !p.extra_switch);
        inverse_in_place(x, fft_order);
    } else if (spectrum_ready) {
        // Past the last limiting step a ready spectrum still has to go back to samples, as the
        // frames and the caller read the slot as a signal.
        inverse_in_place(slot(slot_index), fft_order);
    }
    const bool frames = fft_order > (p.LdSmallF ? 9 : 10) && J < limit_steps;
    if (!frames) return slot_index;
    const float raise = g * (1.0f + std::max(0.0f, static_cast<float>(J - 12) * 0.01f));
    // In a final limiter call only the last step, J = limit_steps - 1, runs the short frames.
    if (!(p.final_limiter_call && J < limit_steps - 1) && short_frame_count_ > 0) {
        limit_frames(scratch, 8, 256, overlap256, slot(slot_index), slot(1 - slot_index),
                     raise * (1.0f + p.LdTimeSh) * (1.0f + weight), short_window_.data(),
                     short_ceilings_.data(), kShortRowFloats);
        slot_index = 1 - slot_index;
    }
    if (fft_order > 11 && !p.final_limiter_call && J >= 0 && J < p.LdMQual) {
        limit_frames(scratch, 10, 1024, overlap1024, slot(slot_index), slot(1 - slot_index),
                     raise * (1.0f + p.LdTimeMi) * (1.0f + weight / 2.0f), medium_window_.data(),
                     medium_ceilings_.data(), kMediumRowFloats);
        slot_index = 1 - slot_index;
    }
    return slot_index;
}

}  // namespace vantrel
