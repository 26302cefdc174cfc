/*
 * Cuts a processed block and its reference into overlapping 256-sample frames and lowers each
 * processed bin towards the reference's envelope. limit_to_reference windows the frames and adds
 * them up again, limit_frame takes each pair to the frequency domain and the processed half back,
 * and limit_bins applies the gains in between. The sum grows in a scratch buffer, because later
 * frames and the edge fades still read the processed block. A caller sets limit_on and loose_limit
 * before the call.
 */
#include "modules/stereo/sub_band_block.h"

#include <algorithm>
#include <cmath>

#include "engine/block_helpers.h"
#include "engine/scratch_pool.h"

namespace vantrel {

namespace {

constexpr float kPi = 3.14159265358979323846f;

float magnitude2(const float* x, int32_t k) {
    return x[2 * k] * x[2 * k] + x[2 * k + 1] * x[2 * k + 1];
}

}  // namespace

SubBandBlock::SubBandBlock() {
    set_order_half_hop(kOrder);
    reset();
}

// The window tables and the last envelope stay. Until limit_on is set again, frames go through the
// transforms without the per-bin limit.
void SubBandBlock::reset() {
    limit_on = 0;
    loose_limit = 0;
}

void SubBandBlock::limit_to_reference(const ModuleContextPair* context, ScratchPool& pool,
                                      float* processed, const float* reference, int32_t order,
                                      int32_t overlap_a, int32_t overlap_b) {
    attach_context(context);
    if (processed == nullptr || reference == nullptr || order < kOrder) return;
    order = std::min(order, 12);
    const int32_t length = int32_t{1} << order;
    float* T = claim_ss_labelled(pool, "in_between_result (6)");

    if (windows_pending_ != 0) {
        windows_pending_ = 0;
        for (int32_t n = 1; n < kWindowTables; ++n) {
            const int32_t size = int32_t{1} << n;
            auto& table = window_tables_[static_cast<std::size_t>(n)];
            for (int32_t i = 0; i < size; ++i)
                table[static_cast<std::size_t>(i)] =
                    std::sqrt(0.5f - 0.5f * std::cos(2.0f * kPi * static_cast<float>(i) /
                                                     static_cast<float>(size)));
        }
    }
    float* C = claim_ss_labelled(pool, "process_block_clipped_1ch");
    float* O = claim_ss_labelled(pool, "process_block_org_1ch");
    const float* W = window_tables_[static_cast<std::size_t>(kOrder)].data();
    // Order 12 gives (4096 - 256) / 128 = 30, so 31 frames; order 8 gives one frame that is both
    // first and last and gets no window.
    const int32_t last = (length - kSize) / kHop;
    for (int32_t f = 0; f <= last; ++f) {
        const int32_t at = f * kHop;
        for (int32_t ch = 0; ch < 2; ++ch) {
            const float* p = processed + ch * kChannelStride + at;
            const float* s = reference + ch * kChannelStride + at;
            float* c = C + ch * kChannelStride;
            float* o = O + ch * kChannelStride;
            for (int32_t i = 0; i < kHop; ++i) {
                // No earlier frame overlaps the block's first half-frame, so a window there would
                // leave a fade that nothing fills up. The last half-frame is treated likewise.
                const float w = f == 0 ? 1.0f : W[i];
                c[i] = p[i] * w;
                o[i] = s[i] * w;
            }
            for (int32_t i = kHop; i < kSize; ++i) {
                const float w = f == last ? 1.0f : W[i];
                c[i] = p[i] * w;
                o[i] = s[i] * w;
            }
        }
        limit_frame(C, O);
        for (int32_t ch = 0; ch < 2; ++ch) {
            const float* c = C + ch * kChannelStride;
            float* t = T + ch * kChannelStride + at;
            // This second use of W makes the overlapping weights squares that sum to 1. The first
            // half adds to what the previous frame stored and the second half overwrites, so T
            // needs no clearing but the frames must run in order.
            for (int32_t i = 0; i < kHop; ++i) t[i] = f == 0 ? c[i] : t[i] + c[i] * W[i];
            for (int32_t i = kHop; i < kSize; ++i) t[i] = f == last ? c[i] : c[i] * W[i];
        }
    }
    // The block starts and ends on the unlimited processed signal.
    const int32_t m1 = std::clamp(overlap_a / 10, 1, kHop);
    const int32_t m2 = std::clamp(overlap_b / 10, 1, kHop);
    for (int32_t ch = 0; ch < 2; ++ch) {
        float* t = T + ch * kChannelStride;
        const float* p = processed + ch * kChannelStride;
        // An overlap of 512 gives 51 samples. At i = 0 the edge sample is exactly the processed
        // one, and the minimum length of 1 keeps the division valid.
        for (int32_t i = 0; i < m1; ++i) {
            const float x = static_cast<float>(i) / static_cast<float>(m1);
            t[i] = p[i] * (1.0f - x) + t[i] * x;
        }
        for (int32_t j = 0; j < m2; ++j) {
            const int32_t k = length - 1 - j;
            const float x = static_cast<float>(j) / static_cast<float>(m2);
            t[k] = p[k] * (1.0f - x) + t[k] * x;
        }
    }
    release_ss(pool, O);
    release_ss(pool, C);
    for (int32_t ch = 0; ch < 2; ++ch)
        std::copy_n(T + ch * kChannelStride, length, processed + ch * kChannelStride);
    release_ss(pool, T);
}

void SubBandBlock::limit_frame(float* c, float* o) {
    float* spectra[4] = {c, c + kChannelStride, o, o + kChannelStride};
    for (float* x : spectra) {
        fft_forward_in_place(*this, x, kOrder);
        // limit_bins covers bins 0 to 127 only, so this bin would otherwise pass without a limit.
        x[2 * kBins] = 0.0f;  // the sub-frame's Nyquist bin
        x[2 * kBins + 1] = 0.0f;
    }
    if (limit_on != 0) limit_bins(o, c);
    fft_inverse_into(*this, c, c, kOrder);
    fft_inverse_into(*this, c + kChannelStride, c + kChannelStride, kOrder);
}

void SubBandBlock::limit_bins(const float* o, float* c) {
    const float F1 = loose_limit != 0 ? 1.2f : 1.0f;
    const float d = loose_limit != 0 ? 0.75f : 0.5f;
    const float c3 = loose_limit != 0 ? 1.0f : 0.0f;
    const float* o0 = o;
    const float* o1 = o + kChannelStride;
    float* c0 = c;
    float* c1 = c + kChannelStride;
    // The reference's magnitude over both channels, spread to the
    // neighbours (falling by d per bin) upwards, then downwards.
    std::array<float, kBins> m{};
    std::array<float, kBins> rising{};
    for (int32_t k = 0; k < kBins; ++k)
        m[static_cast<std::size_t>(k)] = std::sqrt(magnitude2(o0, k) + magnitude2(o1, k)) + 1e-9f;
    float before = 0.0f;
    float m_before = 0.0f;
    for (int32_t k = 0; k < kBins; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // After both sweeps a lone peak of 1 at bin 10 gives 0.5 at bins 9 and 11 and 0.25 at 8
        // and 12. In loose mode c3 hands the full peak to its direct neighbours: 1 at bins 9 to
        // 11, 0.75 at 8 and 12.
        rising[i] = std::max({d * before, m[i], c3 * m_before});
        before = rising[i];
        m_before = m[i];
    }
    envelope[kBins - 1] = rising[kBins - 1];
    for (int32_t k = kBins - 2; k >= 0; --k) {
        const auto i = static_cast<std::size_t>(k);
        envelope[i] = std::max({d * envelope[i + 1], rising[i], c3 * rising[i + 1]});
    }
    // Each processed bin held to F1 x the envelope, never below its floor
    // 1 - 0.05 k.
    for (int32_t k = 0; k < kBins; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const float p = std::sqrt(magnitude2(c0, k) + magnitude2(c1, k)) + 1e-9f;
        // Bin 0 is never lowered, at bin 4 a ratio of 0.5 still gives 0.8, and from bin 20 the
        // floor no longer acts. Both channels share g, which keeps their balance.
        const float g =
            std::min(1.0f, std::max(1.0f - 0.05f * static_cast<float>(k), F1 * envelope[i] / p));
        c0[2 * k] *= g;
        c0[2 * k + 1] *= g;
        c1[2 * k] *= g;
        c1[2 * k + 1] *= g;
    }
}

}  // namespace vantrel
