// The half-block seams of the clipper's second stage.
#include "modules/clip/clip_second_stage.h"

#include <algorithm>
#include <cmath>

#include "modules/clip/clip_channel.h"
#include "engine/dsp/small_maths.h"
#include "engine/unit_clamp.h"

namespace vantrel {
namespace {

constexpr float kPi = 3.14159265358979f;

}  // namespace

SeamLengths ClipSecondStage::seam_lengths(int32_t order, bool ssb_mode) {
    const int32_t base = order <= 9 ? 16 : (order == 10 ? 24 : 32);
    if (ssb_mode) return {2 * base, base};
    return {base, base / 4};
}

void ClipSecondStage::set_block_order(int32_t order) {
    order_ = std::clamp(order, 0, kClipMaxOrder);  // the buffers hold blocks up to that
    size_ = int32_t{1} << order_;
}

void ClipSecondStage::wrap_half_blocks(const std::array<float*, 2>& channels, bool with_asymmetry) {
    const SeamLengths sl = seam_lengths(order_, tables_.ssb_mode != 0);
    const int32_t c = sl.c, d = sl.d;
    const int32_t n = size_, h = n / 2;
    if (h < c + d) return;  // the halves' seam regions would overlap
    if (!(sl == wrap_key_)) {
        // 1 over the first d + 1 entries, then half a cosine down to 0 at c.
        const float step = 1.0f / static_cast<float>(c - d);
        for (int32_t i = 0; i < c; ++i) {
            const float t = clamp01_nan_kept(static_cast<float>(i - d) * step);
            wrap_table_[static_cast<std::size_t>(i)] = 0.5f + 0.5f * std::cos(kPi * t);
        }
        wrap_key_ = sl;
    }
    const float* W = wrap_table_.data();
    for (int32_t ch = 0; ch < 2; ++ch) {
        float* x = channels[static_cast<std::size_t>(ch)];
        float* start = saved_start_[static_cast<std::size_t>(ch)].data();
        for (int32_t i = 0; i < c; ++i) {
            start[i] = x[i];
            x[i] = (1.0f - W[i]) * x[i] + W[i] * x[h + i];
        }
    }
    float* X = tables_.asymmetry;
    const bool asym = with_asymmetry && X != nullptr;
    if (asym)
        for (int32_t i = 0; i < c; ++i) {
            saved_asymmetry_start_[static_cast<std::size_t>(i)] = X[i];
            X[i] = (1.0f - W[i]) * X[i] + W[i] * X[2 * n + i];
        }
    for (int32_t ch = 0; ch < 2; ++ch) {
        float* x = channels[static_cast<std::size_t>(ch)];
        float* end = saved_end_[static_cast<std::size_t>(ch)].data();
        for (int32_t j = 0; j < c; ++j) {
            end[j] = x[n - 1 - j];
            x[n - 1 - j] = (1.0f - W[j]) * x[n - 1 - j] + W[j] * x[h - 1 - j];
        }
    }
    if (asym)
        for (int32_t j = 0; j < c; ++j) {
            saved_asymmetry_end_[static_cast<std::size_t>(j)] = X[4 * n - 1 - j];
            X[4 * n - 1 - j] = (1.0f - W[j]) * X[4 * n - 1 - j] + W[j] * X[2 * n - 1 - j];
        }
}

// One saved edge sample pair back at `at`: the four multiplex samples it
// forms are clipped to ±lim, and the pair is scaled by how much of their sum
// survives that clip (1 when nothing is clipped, or when they sum to zero).
void ClipSecondStage::restore_edge(const std::array<float*, 2>& channels, int32_t at, float s0,
                                   float s1, float lim) const {
    float clipped = 0.0f, plain = 0.0f;
    for (int32_t k = 0; k < 4; ++k) {
        const int32_t i = 4 * at + k;
        const float sub = tables_.subcarrier != nullptr ? tables_.subcarrier[i] : 0.0f;
        const float extra = tables_.composite_extra != nullptr ? tables_.composite_extra[i] : 0.0f;
        const float x = (s0 + s1) + (s0 - s1) * sub + 4.0f * extra;
        clipped += clamp_upper_first(x, lim);
        plain += x;
    }
    const float num = std::max(std::fabs(clipped), 1e-8f);
    const float den = std::max(std::fabs(plain), num);
    const float g = num / den;
    channels[0][at] = clamp_upper_first(s0 * g, lim);
    channels[1][at] = clamp_upper_first(s1 * g, lim);
}

void ClipSecondStage::join_half_blocks(const std::array<float*, 2>& channels,
                                       const float* level_curve, float limit_scale,
                                       bool with_asymmetry) {
    const SeamLengths sl = seam_lengths(order_, tables_.ssb_mode != 0);
    const int32_t c = sl.c, d = sl.d;
    const int32_t n = size_, h = n / 2;
    if (h < c + d || level_curve == nullptr) return;
    if (!(sl == join_key_)) {
        // From 1 through 0.5 at d towards 0 at 2d.
        const float step = 1.0f / static_cast<float>(2 * d);
        for (int32_t k = 0; k < 2 * d; ++k)
            join_table_[static_cast<std::size_t>(k)] =
                0.5f + 0.5f * std::cos(kPi * static_cast<float>(k) * step);
        join_key_ = sl;
    }
    const float* V = join_table_.data();
    // The seam first: it reads the outer samples that the restore rewrites.
    // Before the middle the first half's own end fades into the copy of the
    // same stretch that the second half carried at its end; after it, the
    // copy the first half carried at its start fades into the second half.
    for (int32_t ch = 0; ch < 2; ++ch) {
        float* x = channels[static_cast<std::size_t>(ch)];
        for (int32_t k = 0; k < 2 * d; ++k) {
            const int32_t p = h - d + k;
            x[p] = k < d ? V[k] * x[p] + (1.0f - V[k]) * x[n - d + k]
                         : V[k] * x[k - d] + (1.0f - V[k]) * x[p];
        }
    }
    for (int32_t j = 0; j < c; ++j) {
        const float lim = std::fabs(level_curve[j] * limit_scale);
        restore_edge(channels, j, saved_start_[0][static_cast<std::size_t>(j)],
                     saved_start_[1][static_cast<std::size_t>(j)], lim);
        restore_edge(channels, n - 1 - j, saved_end_[0][static_cast<std::size_t>(j)],
                     saved_end_[1][static_cast<std::size_t>(j)], lim);
    }
    float* X = tables_.asymmetry;
    if (!with_asymmetry || X == nullptr) return;
    const int32_t m = 2 * n;
    for (int32_t k = 0; k < 2 * d; ++k) {
        const int32_t p = m - d + k;
        X[p] = k < d ? V[k] * X[p] + (1.0f - V[k]) * X[4 * n - d + k]
                     : V[k] * X[k - d] + (1.0f - V[k]) * X[p];
    }
    for (int32_t j = 0; j < c; ++j) {
        const float lim = std::fabs(level_curve[j] * limit_scale);
        X[j] = clamp_upper_first(saved_asymmetry_start_[static_cast<std::size_t>(j)], lim);
        X[4 * n - 1 - j] =
            clamp_upper_first(saved_asymmetry_end_[static_cast<std::size_t>(j)], lim);
    }
}

}  // namespace vantrel
