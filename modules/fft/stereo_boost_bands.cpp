/*
 * Widens the stereo image of a block band by band, scaling each band's side signal by the ratio of
 * two gate-like gains. run_bands rebuilds the band layout when needed, splits the block into
 * rings, lets boost_samples fill ring c of each band and writes the sum of the bands over the
 * input. The state exists twice so that overlapping blocks join up: a block starts from saved_,
 * works in live_ and refreshes saved_ at the point where the next block begins.
 */
#include "modules/fft/stereo_boost_bands.h"

#include <algorithm>
#include <cmath>

#include "modules/stereo/stereo_boost.h"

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
    // The gains must be 1 before the reset, which can only lower them: left at zero they would
    // stay there.
    for (int32_t b = 0; b < kBands; ++b) live_.gain[b][0] = live_.gain[b][1] = 1.0f;
    StereoBoostBandProcessor::reset();
}

void StereoBoostBandProcessor::reset() {
    split_.clear_rings();
    for (int32_t b = 0; b < kBands; ++b)
        for (int j = 0; j < 2; ++j) {
            live_.gain[b][j] = std::min(live_.gain[b][j], 1.0f);
            live_.ramp[b][j] = 1.0f;
        }
    layout_.forget();
    saved_ = live_;
    // Clearing the saved envelope is enough, because run_bands copies saved_ over live_ before a
    // sample is processed.
    for (float& e : saved_.env) e = 0.0f;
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
    if (!blk) return;
    const BandBlock& b = *blk;
    // The band edges are bins of one transform size, so a new order makes the layout stale even
    // with the same settings.
    if (split_.set_order(b.order)) layout_.forget();
    std::array<float, kBands> frequency;
    std::array<float, kBands> weight;
    for (int32_t k = 0; k < kBands; ++k) {
        // Band k reads entry k + 1 of the settings arrays, so band 4 needs entry 5.
        const auto entry = static_cast<std::size_t>(k + 1);
        frequency[k] = s.band_frequency[entry];
        weight[k] = s.band_factors_on ? s.band_factor[entry] : 1.0f;
    }
    if (layout_.update(b.rate, frequency, weight, s.slope_shape)) rebuild_band_layout(b.rate);

    split_.analyse(b.left, b.right);
    if (s.frequency_limit_on) split_.band_limit(b.rate, s.frequency_limit);
    split_.split(b.overlap, b.synthesis);
    // The previous block's last `overlap` samples come round again in this block. Going on from
    // live_ would run them through the gains twice, so the state goes back to the snapshot.
    live_ = saved_;
    boost_samples(b, s);

    split_.clear_sums();
    for (int32_t k = 0; k < kBands; ++k) split_.add_direct(k);
    std::copy_n(split_.sum_left(), b.frames, b.left);
    std::copy_n(split_.sum_right(), b.frames, b.right);
    has_processed = 1;
}

void StereoBoostBandProcessor::boost_samples(const BandBlock& b, const StereoBoostBandSettings& record) {
    const int32_t n = b.frames;
    const int32_t ov = b.overlap;
    const int32_t snapshot_at = n - ov;  // the sample the next block starts with
    // At a strength of 0 both detectors would vanish and the two gains could no longer tell mid
    // from side.
    const float s = std::max(0.001f, record.strength);
    const float cap = record.maximum_amplification;
    const float multiplier = record.multiplier;
    for (int32_t k = 0; k < kBands; ++k) {
        const float* ra = split_.ring_a(k);
        const float* rb = split_.ring_b(k);
        float* rc = split_.ring_c(k);
        const auto entry = static_cast<std::size_t>(k + 1);
        // A band passed through here skips the snapshot too, so its saved gains and envelope stay
        // frozen until it is boosted again.
        if (!record.band_boost_on || k == 0) {
            std::copy_n(ra, 2 * n, rc);
            continue;
        }
        const float T = record.band_maximum[entry] *
                        (record.band_factors_on && record.band_factors_scale_maxima ? record.band_factor[entry] : 1.0f);
        const float r = record.band_attack[entry];
        // This goes in where the noise gate passes its attack to gain_step, and r where it passes
        // its recovery rate.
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
            // The envelope jumps to a louder level at once and otherwise falls by the share r per
            // sample. Updating it before q keeps lev / env at 1 or less, and the small floor keeps
            // q finite in silence.
            env = std::max(env * (1.0f - r), std::max(lev, 0.0000001f));
            const float q = 32768.0f / env;
            // Both detectors lie between 0 and s x 32768: the mid one near
            // the top at the envelope's level, the side one low unless the
            // band carries a side signal of similar size.
            const float detector[2] = {std::fabs(lev * s * q), std::fabs(0.5f * (yl - yr) * s * q)};
            // The product equals T at a gain of T / (detector + T). With T = 8192, a mid detector
            // of 32768 gives 0.2 and a side detector of 8192 gives 0.5, so the ratio below becomes
            // 2.5.
            for (int j = 0; j < 2; ++j) gain_step(gain[j], ramp[j], (detector[j] + T) * gain[j], T, a, r);
            float ratio = gain[1] / std::max(gain[0], kFloor);
            // A negative cap means no limit, while a cap of 0 removes the side signal unless the
            // input level is kept as a minimum.
            if (cap >= 0.0f) ratio = std::min(ratio, cap);
            float boosted = side * multiplier * ratio;
            if (record.never_below_input_level && std::fabs(boosted) < std::fabs(side)) boosted = side;
            // Where multiplier x ratio is 1 this gives back xl and xr; a mono band has no side
            // signal and stays as it was whatever the gains.
            rc[2 * i] = mid + boosted;
            rc[2 * i + 1] = mid - boosted;
            if (i == snapshot_at) keep();
        }
        // Without overlap the next block starts after the last sample.
        if (snapshot_at >= n) keep();
    }
}

}  // namespace vantrel
