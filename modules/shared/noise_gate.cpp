#include "modules/shared/noise_gate.h"

#include "engine/sse_pairs.h"
#include "engine/stream_format.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// The band edges in Hz: band b is flat from 0.9 to 1.1 x 22050 / 2^(6 - b)
// and crosses into band b + 1 over the bins between.
constexpr float kGateEdges[NoiseGate::kBands][4] = {
    {0.0f, 0.0f, 378.984375f, 620.15625f},
    {378.984375f, 620.15625f, 757.96875f, 1240.3125f},
    {757.96875f, 1240.3125f, 1515.9375f, 2480.625f},
    {1515.9375f, 2480.625f, 3031.875f, 4961.25f},
    {3031.875f, 4961.25f, 6063.75f, 9922.5f},
    {6063.75f, 9922.5f, 12127.5f, 19845.0f},
    {12127.5f, 19845.0f, kTopBin, kTopBin},
};

}  // namespace

NoiseGate::NoiseGate(int32_t lanes) {
    for (int32_t c = 0; c < std::clamp(lanes, 0, kMaxLanes); ++c) {
        lanes_[static_cast<std::size_t>(c)] = std::make_unique<BandSplitLane>(kBands);
        removed_[static_cast<std::size_t>(c)] = std::make_unique<Removed>();
    }
    own_removed_ = std::make_unique<Removed>();
    split_.set_order(11);
    for (auto& band : live_.g)
        for (float& g : band) g = 10000.0f;
    NoiseGate::reset();
}

void NoiseGate::reset() {
    split_.clear_rings();
    for (int32_t b = 0; b < kBands; ++b)
        for (int ch = 0; ch < 2; ++ch) {
            live_.g[b][ch] = std::min(live_.g[b][ch], 1.0f);
            live_.h[b][ch] = 1.0f;
        }
    layout_.forget();
    saved_ = live_;
}

void NoiseGate::rebuild_band_layout(float rate) {
    split_.set_layout_hz(kGateEdges, rate, layout_.weight.data(), band_slope(layout_.slope));
}

void NoiseGate::prepare(const StreamFormat& format, const NoiseGateSettings& gate_settings,
                        const std::array<float, 8>& gate_levels) {
    settings_ = gate_settings;
    const NoiseGateSettings& s = settings_;
    // Band weights in use, the gate levels in use.
    for (int32_t k = 0; k < kBands; ++k) {
        const auto e = static_cast<std::size_t>(k) + 1;
        frequency_[k] = s.NoisBandFrq[e];
        weight_[k] = s.band_weight_on ? s.band_weight[e] : 1.0f;
        level_[k] =
            gate_levels[e] * (s.band_weight_on && s.weights_on_thresholds ? weight_[k] : 1.0f);
    }
    // (A geometry the band split cannot run keeps the one in use, as its
    // blocks pass unchanged.)
    ahead_order_ = 0;
    ahead_rate_ = 0.0f;
    if (band_geometry_runs(format)) {
        take_geometry(format.order, format.rate);
        ahead_order_ = format.order;
        ahead_rate_ = format.rate;
    }
    for (auto& l : lanes_)
        if (l) l->forget();
    for (auto& r : removed_)
        if (r) r->pending = false;
    own_removed_->pending = false;
    gates_highs_ = gates_highs(gate_levels);
    prepared_ = true;
}

bool NoiseGate::take_geometry(int32_t order, float rate) {
    const bool reordered = split_.set_order(order);
    if (reordered) layout_.forget();
    if (!layout_.update(rate, frequency_, weight_, settings_.slope_shape)) return reordered;
    rebuild_band_layout(rate);
    return true;
}

BandSplitLane* NoiseGate::lane(int32_t index) const {
    if (index < 0 || index >= kMaxLanes) return nullptr;
    return lanes_[static_cast<std::size_t>(index)].get();
}

void NoiseGate::split_ahead(const NoiseGateCall& call) {
    BandSplitLane* l = lane(call.lane);
    if (l == nullptr) return;
    l->forget();
    if (!prepared_) return;
    const std::optional<BandBlock> blk = band_block(call.block, call.signal);
    split_.use_transforms(block_transforms(call.block, transforms));
    if (!blk || blk->order != ahead_order_ || blk->rate != ahead_rate_) return;
    const NoiseGateSettings& s = settings_;
    split_.split_ahead(*l, blk->left, blk->right, s.band_limit_on != 0, blk->rate,
                       s.band_limit_hz);
}

void NoiseGate::process(const NoiseGateCall& call) {
    gate(call);
    recombine(call);
}

void NoiseGate::gate(const NoiseGateCall& call) {
    if (!prepared_) return;
    const std::optional<BandBlock> blk = band_block(call.block, call.signal);
    split_.use_transforms(block_transforms(call.block, transforms));
    if (!blk) return;
    const BandBlock& b = *blk;
    const NoiseGateSettings& s = settings_;
    const bool rebuilt = take_geometry(b.order, b.rate);
    const std::array<float, kBands>& level = level_;

    // The split made ahead holds when it was made for this block's
    // geometry with the layout in use.
    BandSplitLane* ahead = lane(call.lane);
    const bool take = ahead != nullptr && ahead->ready() && !rebuilt &&
                      ahead->generation() == split_.layout_generation() &&
                      ahead->order() == b.order && b.order == ahead_order_ &&
                      b.rate == ahead_rate_;
    // Only a block with the set-up's layout leaves its recombination to its
    // lane: the layout stays until the next set-up step.
    Removed& out = take ? *removed_[static_cast<std::size_t>(call.lane)] : *own_removed_;
    const int32_t n = b.frames;
    out.cut = n / 2;
    if (take) {
        out.cut = ahead->cut();
        split_.take_ahead(*ahead, b.overlap, b.synthesis);
    } else {
        split_.analyse(b.left, b.right);
        if (s.band_limit_on) out.cut = split_.band_limit(b.rate, s.band_limit_hz);
        split_.split(b.overlap, b.synthesis);
    }
    if (ahead != nullptr) ahead->forget();
    clip_count_.fill(0);
    live_ = saved_;
    if (straightforward_)
        gate_samples_scalar(b, level, out);
    else
        gate_samples(b, level, out);
    out.clip_count = clip_count_;
    out.pending = true;
    has_processed = 1;
    publish_meters();
    if (!take) recombine_block(b, out, call.subtract);
}

void NoiseGate::recombine(const NoiseGateCall& call) {
    if (call.lane < 0 || call.lane >= kMaxLanes) return;
    Removed* r = removed_[static_cast<std::size_t>(call.lane)].get();
    if (r == nullptr || !r->pending) return;
    const std::optional<BandBlock> blk = band_block(call.block, call.signal);
    split_.use_transforms(block_transforms(call.block, transforms));
    if (!blk) {
        r->pending = false;
        return;
    }
    recombine_block(*blk, *r, call.subtract);
}

void NoiseGate::recombine_block(const BandBlock& b, Removed& r, int32_t subtract) const {
    // The removed part of each band, added as it is or confined to the
    // band's bins through the spectrum.
    const NoiseGateSettings& s = settings_;
    const int32_t n = b.frames;
    BandRecombination& sums = r.sums;
    split_.clear_sums(sums);
    for (int32_t k = 0; k < kBands; ++k) {
        const auto e = static_cast<std::size_t>(k) + 1;
        const int32_t clips = r.clip_count[static_cast<std::size_t>(k)];
        if (s.force_recombination == 0 && clips == 0 && s.slope_shape == 0) {
            split_.add_direct(sums, k);
        } else if (s.slope_shape != 0) {
            split_.add_spectral_curve(sums, k);
        } else {
            const BandEdges& edge = split_.edges(k);
            int32_t hi = std::min(edge.x3, n / 2);
            if (s.band_limit_on) hi = std::min(hi, r.cut);
            split_.add_spectral_ramps(
                sums, k, edge.x0, hi,
                recombination_ramp(k + 1, n, clips, s.attack[e], s.recovery_rate[e]));
        }
    }
    split_.finish_sums(sums);
    const float* sum[2] = {sums.sum_left(), sums.sum_right()};
    float* out[2] = {b.left, b.right};
    for (int ch = 0; ch < 2; ++ch)
        for (int32_t i = 0; i < n; ++i)
            out[ch][i] = subtract ? out[ch][i] - sum[ch][i] : sum[ch][i];
    r.pending = false;
}

#if defined(__SSE2__)
namespace {

// Four gain chains at once: the two channels of band k0 in lanes 0 and 1,
// those of band k1 in lanes 2 and 3 (k1 = k0: the upper lanes are a copy
// that is never stored). Each lane makes the scalar gain step's and clip's
// operations in the same order; the branches become selections.
struct GateLanes {
    const float* ra[2];
    const float* rb[2];
    float* rc[2];
    __m128 T, a, one_minus_a, a4, r, r4, clip_level, clip_mask;
    __m128 g, h;
    int32_t k0, k1;
    int32_t clipped[2];
};

}  // namespace
#endif

void NoiseGate::gate_samples(const BandBlock& b, const std::array<float, kBands>& level,
                             Removed& out) {
#if defined(__SSE2__)
    const NoiseGateSettings& s = settings_;
    const int32_t n = b.frames;
    const int32_t ov = b.overlap;
    const int32_t snapshot_at = n - ov;  // the sample the next block starts with
    const __m128 k_offset = _mm_set1_ps(s.detector_offset);
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 sign = _mm_set1_ps(-0.0f);
    const __m128 c08 = _mm_set1_ps(0.8f);
    const __m128 c02 = _mm_set1_ps(0.2f);
    bool any_clip = false;
    for (int32_t k = 0; k < kBands; ++k)
        any_clip =
            any_clip || (s.clip_on != 0 && s.clip_ratio[static_cast<std::size_t>(k) + 1] < 20.0f);
    // The bands are independent of each other: each runs through the block
    // on its own, and its state after the snapshot sample is kept.
    auto load_pairs = [](const float* p0, const float* p1, int32_t i) {
        const __m128 lo = load_two(p0 + 2 * i);
        const __m128 hi = load_two(p1 + 2 * i);
        return _mm_movelh_ps(lo, hi);
    };
    auto e = [](int32_t k) { return static_cast<std::size_t>(k) + 1; };
    auto open = [&](GateLanes& L, int32_t k0) {
        const int32_t k1 = std::min(k0 + 1, kBands - 1);
        L.k0 = k0;
        L.k1 = k1;
        auto lanes = [&](auto value) {
            // band k0 in lanes 0, 1; band k1 in lanes 2, 3 (_mm_set_ps takes lane 3 first)
            return _mm_set_ps(value(k1, 1), value(k1, 0), value(k0, 1), value(k0, 0));
        };
        L.T = lanes([&](int32_t k, int) { return level[static_cast<std::size_t>(k)]; });
        L.a = lanes([&](int32_t k, int) { return s.attack[e(k)]; });
        L.r = lanes([&](int32_t k, int) { return s.recovery_rate[e(k)]; });
        L.one_minus_a = _mm_sub_ps(one, L.a);
        L.r4 = _mm_mul_ps(_mm_set1_ps(4.0f), L.r);
        // T x clip ratio, as the scalar clip level's first product
        L.clip_level = _mm_mul_ps(L.T, lanes([&](int32_t k, int) { return s.clip_ratio[e(k)]; }));
        auto clips = [&](int32_t k) { return s.clip_on != 0 && s.clip_ratio[e(k)] < 20.0f; };
        const __m128 all = _mm_castsi128_ps(_mm_set1_epi32(-1));
        const __m128 none = _mm_setzero_ps();
        L.clip_mask =
            _mm_shuffle_ps(clips(k0) ? all : none, clips(k1) ? all : none, _MM_SHUFFLE(0, 0, 0, 0));
        L.g = lanes([&](int32_t k, int ch) { return live_.g[k][ch]; });
        L.h = lanes([&](int32_t k, int ch) { return live_.h[k][ch]; });
        for (int q = 0; q < 2; ++q) {
            const int32_t k = q == 0 ? k0 : k1;
            L.ra[q] = split_.ring_a(k);
            L.rb[q] = split_.ring_b(k);
            L.rc[q] = out.sums.ring_c(k);
        }
        L.clipped[0] = 0;
        L.clipped[1] = 0;
    };
    auto keep = [&](const GateLanes& L, float(&dst)[kBands][2], __m128 v) {
        alignas(16) float t[4];
        _mm_store_ps(t, v);
        dst[L.k0][0] = t[0];
        dst[L.k0][1] = t[1];
        if (L.k1 != L.k0) {
            dst[L.k1][0] = t[2];
            dst[L.k1][1] = t[3];
        }
    };
    auto snapshot = [&](const GateLanes& L) {
        keep(L, saved_.g, L.g);
        keep(L, saved_.h, L.h);
    };
    auto step = [&](GateLanes & L, int32_t i, __m128 w, __m128 y) __attribute__((always_inline)) {
        const __m128 x = load_pairs(L.ra[0], L.ra[1], i);
        const __m128 wt = _mm_mul_ps(w, L.T);
        const __m128 passed =
            _mm_mul_ps(_mm_add_ps(_mm_andnot_ps(sign, y), _mm_mul_ps(k_offset, wt)), L.g);
        // g x ((1 - attack) + attack x level / passed) where the band is over its level
        const __m128 attacked =
            _mm_mul_ps(L.g, _mm_add_ps(L.one_minus_a, _mm_div_ps(_mm_mul_ps(L.a, wt), passed)));
        const __m128 over = _mm_cmpgt_ps(passed, wt);
        L.g = select_lanes(over, attacked, L.g);
        L.h = _mm_andnot_ps(over, L.h);
        L.h = _mm_min_ps(one, _mm_add_ps(L.h, L.r4));  // min(h + 4 r, 1)
        L.g = _mm_add_ps(L.g, _mm_mul_ps(_mm_mul_ps(L.r, L.h), _mm_sub_ps(one, L.g)));
        __m128 d = _mm_mul_ps(x, L.g);
        if (any_clip) {
            const __m128 lim = _mm_mul_ps(
                L.clip_level, _mm_add_ps(_mm_mul_ps(c08, _mm_set1_ps(b.analysis[i])), c02));
            const __m128 cut = _mm_and_ps(L.clip_mask, _mm_cmpgt_ps(_mm_andnot_ps(sign, d), lim));
            const __m128 signed_lim = _mm_or_ps(_mm_andnot_ps(sign, lim), _mm_and_ps(sign, d));
            d = select_lanes(cut, signed_lim, d);
            const int bits = _mm_movemask_ps(cut);
            L.clipped[0] += (bits & 1) + ((bits >> 1) & 1);
            L.clipped[1] += ((bits >> 2) & 1) + ((bits >> 3) & 1);
        }
        store_two(L.rc[0] + 2 * i, d);
        if (L.k1 != L.k0) store_two(L.rc[1] + 2 * i, _mm_movehl_ps(d, d));
    };
    // Two groups of two bands side by side: bands 0-3, then 4-6 (the last
    // group's second band alone).
    for (int32_t k0 = 0; k0 < kBands; k0 += 4) {
        GateLanes A;
        GateLanes B;
        open(A, k0);
        const bool two = k0 + 2 < kBands;
        open(B, two ? k0 + 2 : k0);
        // Over the overlap the band as the stream carries it, else the
        // block's own windowed band with the window's factor.
        const int32_t head = std::clamp(ov, 0, std::max(n, 0));
        for (int32_t i = 0; i < head; ++i) {
            step(A, i, one, load_pairs(A.rb[0], A.rb[1], i));
            if (two) step(B, i, one, load_pairs(B.rb[0], B.rb[1], i));
            if (i == snapshot_at) {
                snapshot(A);
                if (two) snapshot(B);
            }
        }
        for (int32_t i = head; i < n; ++i) {
            const __m128 w = _mm_set1_ps(b.synthesis[i]);
            step(A, i, w, load_pairs(A.ra[0], A.ra[1], i));
            if (two) step(B, i, w, load_pairs(B.ra[0], B.ra[1], i));
            if (i == snapshot_at) {
                snapshot(A);
                if (two) snapshot(B);
            }
        }
        for (const GateLanes* L : {&A, &B}) {
            if (L == &B && !two) break;
            clip_count_[static_cast<std::size_t>(L->k0)] += L->clipped[0];
            if (L->k1 != L->k0) clip_count_[static_cast<std::size_t>(L->k1)] += L->clipped[1];
            keep(*L, live_.g, L->g);
            keep(*L, live_.h, L->h);
            // Without overlap no sample is n - ov: snapshot after the last, so the gains carry on.
            if (snapshot_at >= n) snapshot(*L);
        }
    }
#else
    gate_samples_scalar(b, level, out);
#endif
}

void NoiseGate::gate_samples_scalar(const BandBlock& b, const std::array<float, kBands>& level,
                                    Removed& out) {
    const NoiseGateSettings& s = settings_;
    const int32_t n = b.frames;
    const int32_t ov = b.overlap;
    const int32_t snapshot_at = n - ov;  // the sample the next block starts with
    const float k_offset = s.detector_offset;
    // The bands are independent of each other: each runs through the block
    // on its own, and its state after the snapshot sample is kept.
    for (int32_t k = 0; k < kBands; ++k) {
        const auto e = static_cast<std::size_t>(k) + 1;
        const float T = level[k];
        const float r = s.recovery_rate[e];
        const float a = s.attack[e];
        const float c = s.clip_ratio[e];
        const bool clip = s.clip_on != 0 && c < 20.0f;
        const float* ra = split_.ring_a(k);
        const float* rb = split_.ring_b(k);
        float* rc = out.sums.ring_c(k);
        for (int ch = 0; ch < 2; ++ch) {
            float g = live_.g[k][ch];
            float h = live_.h[k][ch];
            for (int32_t i = 0; i < n; ++i) {
                const float x = ra[2 * i + ch];
                // Over the overlap the band as the stream carries it, else
                // the block's own windowed band with the window's factor.
                const bool head = i < ov;
                const float y = head ? rb[2 * i + ch] : x;
                const float w = head ? 1.0f : b.synthesis[i];
                const float wt = w * T;
                gain_step(g, h, (std::fabs(y) + k_offset * wt) * g, wt, a, r);
                float d = x * g;
                if (clip) {
                    const float lim = T * c * (0.8f * b.analysis[i] + 0.2f);
                    if (std::fabs(d) > lim) {
                        d = std::copysign(lim, d);
                        ++clip_count_[k];
                    }
                }
                rc[2 * i + ch] = d;
                if (i == snapshot_at) {
                    saved_.g[k][ch] = g;
                    saved_.h[k][ch] = h;
                }
            }
            live_.g[k][ch] = g;
            live_.h[k][ch] = h;
            // Without overlap no sample has the index n - ov: the snapshot is
            // taken after the last sample, where the next block starts. Otherwise
            // none would be taken and every block would start again from the same
            // old one: the bands' gains would never carry on.
            if (snapshot_at >= n) {
                saved_.g[k][ch] = g;
                saved_.h[k][ch] = h;
            }
        }
    }
}

void NoiseGate::publish_meters() {
    for (int32_t b = 0; b < kBands; ++b)
        for (int c = 0; c < 2; ++c)
            meter_gain[static_cast<std::size_t>(2 * b + c)].set(saved_.g[b][c]);
}

}  // namespace vantrel
