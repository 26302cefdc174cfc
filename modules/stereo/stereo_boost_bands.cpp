#include "modules/stereo/stereo_boost_bands.h"

#include <algorithm>
#include <cmath>

#include "engine/sse_pairs.h"

namespace vantrel {

namespace {

// The band edges in Hz: crossings from 0.75 f to 1.25 x 2f for f =
// 22050 / 2^8, 2^6, 2^4 and 2^2.
constexpr float kBoostEdges[StereoBoostBandProcessor::kBands][4] = {
    {0.0f, 0.0f, 64.599609375f, 215.33203125f},
    {64.599609375f, 215.33203125f, 258.3984375f, 861.328125f},
    {258.3984375f, 861.328125f, 1033.59375f, 3445.3125f},
    {1033.59375f, 3445.3125f, 4134.375f, 13781.25f},
    {4134.375f, 13781.25f, kTopBin, kTopBin},
};

constexpr float kFloor = 1e-30f;  // keeps the gain ratio finite

}  // namespace

StereoBoostBandProcessor::StereoBoostBandProcessor() {
    split_.set_order(11);
    StereoBoostBandProcessor::reset();
}

void StereoBoostBandProcessor::reset() {
    split_.clear_rings();
    for (int32_t b = 0; b < kBands; ++b)
        for (int j = 0; j < 2; ++j) {
            live_.gain[b][j] = 1.0f;
            live_.ramp[b][j] = 1.0f;
        }
    layout_.forget();
    saved_ = live_;
    for (float& e : saved_.env) e = 0.0f;
    statistics_.fill(0);
    further = FurtherMembers{};
    further.positions.fill(-1);
    for (auto& row : further.band_switches) row.fill(1);
    further.switches.fill(1);
}

void StereoBoostBandProcessor::rebuild_band_layout(float rate) {
    split_.set_layout_hz(kBoostEdges, rate, layout_.weight.data(), band_slope(layout_.slope));
}

void StereoBoostBandProcessor::run_bands(const StereoBoostBandRun& run) {
    if (run.settings == nullptr) return;
    const StereoBoostBandSettings& s = *run.settings;
    StageBlock stage;
    stage.context = run.context;
    stage.format = run.format;
    const std::optional<BandBlock> blk = band_block(stage, run.block);
    split_.use_transforms(block_transforms(stage, transforms));
    if (!blk) return;
    const BandBlock& b = *blk;
    if (split_.set_order(b.order)) layout_.forget();
    std::array<float, kBands> frequency;
    std::array<float, kBands> weight;
    for (int32_t k = 0; k < kBands; ++k) {
        const auto entry = static_cast<std::size_t>(k + 1);
        frequency[k] = s.band_frequency[entry];
        weight[k] = s.band_factors_on ? s.band_factor[entry] : 1.0f;
    }
    if (layout_.update(b.rate, frequency, weight, s.slope_shape)) rebuild_band_layout(b.rate);

    split_.analyse(b.left, b.right);
    if (s.frequency_limit_on) split_.band_limit(b.rate, s.frequency_limit);
    split_.split(b.overlap, b.synthesis);
    live_ = saved_;
    boost_samples(b, s);

    split_.clear_sums();
    for (int32_t k = 0; k < kBands; ++k) split_.add_direct(k);
    std::copy_n(split_.sum_left(), b.frames, b.left);
    std::copy_n(split_.sum_right(), b.frames, b.right);
    has_processed = 1;
}

void StereoBoostBandProcessor::boost_samples(const BandBlock& b,
                                             const StereoBoostBandSettings& record) {
    const int32_t n = b.frames;
    const int32_t ov = b.overlap;
    const int32_t snapshot_at = n - ov;  // the sample the next block starts with
    const float s = std::max(0.001f, record.strength);
    const float cap = record.maximum_amplification;
    const float multiplier = record.multiplier;
#if defined(__SSE2__)
    static_assert(kBands == 5, "the four boosted bands fill one SSE register");
    if (record.band_boost_on) {
        std::copy_n(split_.ring_a(0), 2 * n, split_.ring_c(0));
        boost_bands_sse(b, record);
        return;
    }
#endif
    for (int32_t k = 0; k < kBands; ++k) {
        const float* ra = split_.ring_a(k);
        const float* rb = split_.ring_b(k);
        float* rc = split_.ring_c(k);
        const auto entry = static_cast<std::size_t>(k + 1);
        if (!record.band_boost_on || k == 0) {
            std::copy_n(ra, 2 * n, rc);
            continue;
        }
        const float T =
            record.band_maximum[entry] * (record.band_factors_on && record.band_factors_scale_maxima
                                              ? record.band_factor[entry]
                                              : 1.0f);
        const float r = record.band_attack[entry];
        const float a = record.band_decay[entry];
        float* gain = live_.gain[k];
        float* ramp = live_.ramp[k];
        float& env = live_.env[k];
        auto keep = [&] {
            std::copy_n(gain, 2, saved_.gain[k]);
            std::copy_n(ramp, 2, saved_.ramp[k]);
            saved_.env[k] = env;
        };
        for (int32_t i = 0; i < n; ++i) {
            const float xl = ra[2 * i], xr = ra[2 * i + 1];
            const bool head = i < ov;
            const float yl = (head ? rb[2 * i] : xl) * b.mid_side[i];
            const float yr = (head ? rb[2 * i + 1] : xr) * b.mid_side[i];
            const float lev = 0.5f * (std::fabs(yl) + std::fabs(yr));
            const float mid = 0.5f * (xl + xr);
            const float side = 0.5f * (xl - xr);
            env = std::max(env * (1.0f - r), std::max(lev, 0.0000001f));
            const float q = 32768.0f / env;
            // Both detectors lie between 0 and s x 32768: the mid one near
            // the top at the envelope's level, the side one low unless the
            // band carries a side signal of similar size.
            const float detector[2] = {std::fabs(lev * s * q), std::fabs(0.5f * (yl - yr) * s * q)};
            for (int j = 0; j < 2; ++j)
                gain_step(gain[j], ramp[j], (detector[j] + T) * gain[j], T, a, r);
            float ratio = gain[1] / std::max(gain[0], kFloor);
            if (cap >= 0.0f) ratio = std::min(ratio, cap);
            float boosted = side * multiplier * ratio;
            if (record.never_below_input_level && std::fabs(boosted) < std::fabs(side))
                boosted = side;
            rc[2 * i] = mid + boosted;
            rc[2 * i + 1] = mid - boosted;
            if (i == snapshot_at) keep();
        }
        // Without overlap no sample has the index n - ov: the snapshot is
        // taken after the last sample, where the next block starts. Otherwise
        // none would be taken and every block would start again from the same
        // old one: the bands' gains would never carry on. This loop boosts
        // only in a build without SSE2; with it (as every x86-64 build, the
        // tests' included) boost_bands_sse boosts bands 1 to 4 and this loop
        // only copies. The form is chosen when the program is compiled, so no
        // test runs this snapshot and taking it out fails none; the four-lane
        // form's snapshot below, which makes the same steps in the same
        // order, is the one the band snapshot test pins.
        if (snapshot_at >= n) keep();
    }
}

#if defined(__SSE2__)
// The four lanes' left (plus) and right (minus) samples as pair i of the
// four bands' rings.
static inline void store_lane_pairs(float* const* ring, int32_t i, __m128 plus, __m128 minus) {
    const __m128 lo = _mm_unpacklo_ps(plus, minus);
    const __m128 hi = _mm_unpackhi_ps(plus, minus);
    _mm_storel_pi(reinterpret_cast<__m64*>(ring[0] + 2 * i), lo);
    _mm_storeh_pi(reinterpret_cast<__m64*>(ring[1] + 2 * i), lo);
    _mm_storel_pi(reinterpret_cast<__m64*>(ring[2] + 2 * i), hi);
    _mm_storeh_pi(reinterpret_cast<__m64*>(ring[3] + 2 * i), hi);
}

// Bands 1 to 4 in the four lanes: each lane makes the scalar loop's
// operations in the same order (std::max(a, b) is _mm_max_ps(b, a), the
// gain step's branch a selection with its division made on every sample).
void StereoBoostBandProcessor::boost_bands_sse(const BandBlock& b,
                                               const StereoBoostBandSettings& record) {
    const int32_t n = b.frames;
    const int32_t ov = b.overlap;
    const int32_t snapshot_at = n - ov;  // the sample the next block starts with
    const __m128 s = _mm_set1_ps(std::max(0.001f, record.strength));
    const float cap = record.maximum_amplification;
    const bool capped = cap >= 0.0f;
    const __m128 cap4 = _mm_set1_ps(cap);
    const __m128 multiplier = _mm_set1_ps(record.multiplier);
    const bool never_below = record.never_below_input_level != 0;
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 half = _mm_set1_ps(0.5f);
    const __m128 sign = _mm_set1_ps(-0.0f);
    const __m128 tiny = _mm_set1_ps(0.0000001f);
    const __m128 full = _mm_set1_ps(32768.0f);
    const __m128 floor4 = _mm_set1_ps(kFloor);
    auto abs4 = [sign](__m128 v) { return _mm_andnot_ps(sign, v); };
    auto lanes = [](auto value) { return _mm_set_ps(value(4), value(3), value(2), value(1)); };
    auto band_max = [&](int32_t k) {
        const auto e = static_cast<std::size_t>(k + 1);
        return record.band_maximum[e] * (record.band_factors_on && record.band_factors_scale_maxima
                                             ? record.band_factor[e]
                                             : 1.0f);
    };
    const __m128 T = lanes(band_max);
    const __m128 r =
        lanes([&](int32_t k) { return record.band_attack[static_cast<std::size_t>(k + 1)]; });
    const __m128 a =
        lanes([&](int32_t k) { return record.band_decay[static_cast<std::size_t>(k + 1)]; });
    const __m128 one_minus_r = _mm_sub_ps(one, r);
    const __m128 one_minus_a = _mm_sub_ps(one, a);
    const __m128 r4 = _mm_mul_ps(_mm_set1_ps(4.0f), r);
    const __m128 aT = _mm_mul_ps(a, T);
    __m128 g0 = lanes([&](int32_t k) { return live_.gain[k][0]; });
    __m128 g1 = lanes([&](int32_t k) { return live_.gain[k][1]; });
    __m128 h0 = lanes([&](int32_t k) { return live_.ramp[k][0]; });
    __m128 h1 = lanes([&](int32_t k) { return live_.ramp[k][1]; });
    __m128 env = lanes([&](int32_t k) { return live_.env[k]; });
    const float* ra[4];
    const float* rb[4];
    float* rc[4];
    for (int32_t q = 0; q < 4; ++q) {
        ra[q] = split_.ring_a(q + 1);
        rb[q] = split_.ring_b(q + 1);
        rc[q] = split_.ring_c(q + 1);
    }
    auto store_state = [&](State& st) {
        alignas(16) float t[5][4];
        _mm_store_ps(t[0], g0);
        _mm_store_ps(t[1], g1);
        _mm_store_ps(t[2], h0);
        _mm_store_ps(t[3], h1);
        _mm_store_ps(t[4], env);
        for (int32_t q = 0; q < 4; ++q) {
            st.gain[q + 1][0] = t[0][q];
            st.gain[q + 1][1] = t[1][q];
            st.ramp[q + 1][0] = t[2][q];
            st.ramp[q + 1][1] = t[3][q];
            st.env[q + 1] = t[4][q];
        }
    };
    // The left and right samples i of the four bands' rings.
    auto load = [](const float* const* ring, int32_t i, __m128& left, __m128& right) {
        const __m128 p01 = _mm_movelh_ps(load_two(ring[0] + 2 * i), load_two(ring[1] + 2 * i));
        const __m128 p23 = _mm_movelh_ps(load_two(ring[2] + 2 * i), load_two(ring[3] + 2 * i));
        left = _mm_shuffle_ps(p01, p23, _MM_SHUFFLE(2, 0, 2, 0));
        right = _mm_shuffle_ps(p01, p23, _MM_SHUFFLE(3, 1, 3, 1));
    };
    auto gain_step4 = [&](__m128& g, __m128& h, __m128 passed) {
        const __m128 attacked = _mm_mul_ps(g, _mm_add_ps(one_minus_a, _mm_div_ps(aT, passed)));
        const __m128 over = _mm_cmpgt_ps(passed, T);
        g = select_lanes(over, attacked, g);
        h = _mm_andnot_ps(over, h);
        h = _mm_min_ps(one, _mm_add_ps(h, r4));
        g = _mm_add_ps(g, _mm_mul_ps(_mm_mul_ps(r, h), _mm_sub_ps(one, g)));
    };
    for (int32_t i = 0; i < n; ++i) {
        __m128 xl, xr;
        load(ra, i, xl, xr);
        __m128 yl = xl, yr = xr;
        if (i < ov) load(rb, i, yl, yr);
        const __m128 ms = _mm_set1_ps(b.mid_side[i]);
        yl = _mm_mul_ps(yl, ms);
        yr = _mm_mul_ps(yr, ms);
        const __m128 lev = _mm_mul_ps(half, _mm_add_ps(abs4(yl), abs4(yr)));
        const __m128 mid = _mm_mul_ps(half, _mm_add_ps(xl, xr));
        const __m128 side = _mm_mul_ps(half, _mm_sub_ps(xl, xr));
        env = _mm_max_ps(_mm_max_ps(tiny, lev), _mm_mul_ps(env, one_minus_r));
        const __m128 q = _mm_div_ps(full, env);
        const __m128 d0 = abs4(_mm_mul_ps(_mm_mul_ps(lev, s), q));
        const __m128 d1 = abs4(_mm_mul_ps(_mm_mul_ps(_mm_mul_ps(half, _mm_sub_ps(yl, yr)), s), q));
        gain_step4(g0, h0, _mm_mul_ps(_mm_add_ps(d0, T), g0));
        gain_step4(g1, h1, _mm_mul_ps(_mm_add_ps(d1, T), g1));
        __m128 ratio = _mm_div_ps(g1, _mm_max_ps(floor4, g0));
        if (capped) ratio = _mm_min_ps(cap4, ratio);
        __m128 boosted = _mm_mul_ps(_mm_mul_ps(side, multiplier), ratio);
        if (never_below)
            boosted = select_lanes(_mm_cmplt_ps(abs4(boosted), abs4(side)), side, boosted);
        store_lane_pairs(rc, i, _mm_add_ps(mid, boosted), _mm_sub_ps(mid, boosted));
        if (i == snapshot_at) store_state(saved_);
    }
    store_state(live_);
    // Without overlap no sample is n - ov: snapshot after the last, so the gains carry on.
    if (snapshot_at >= n) store_state(saved_);
}
#endif

}  // namespace vantrel
