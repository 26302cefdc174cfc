#include "modules/fft/noise_gate.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// The band edges in Hz: band b is flat from 0.9 to 1.1 x 22050 / 2^(6 - b)
// and crosses into band b + 1 over the bins between.
constexpr float kGateEdges[NoiseGate::kBands][4] = {
    {0.0f, 0.0f, 378.984375f, 620.15625f},        {378.984375f, 620.15625f, 757.96875f, 1240.3125f},
    {757.96875f, 1240.3125f, 1515.9375f, 2480.625f}, {1515.9375f, 2480.625f, 3031.875f, 4961.25f},
    {3031.875f, 4961.25f, 6063.75f, 9922.5f},     {6063.75f, 9922.5f, 12127.5f, 19845.0f},
    {12127.5f, 19845.0f, kTopBin, kTopBin},
};

}  // namespace

NoiseGate::NoiseGate(const NoiseGateSettings* gate_settings, const std::array<float, 8>* gate_levels)
    : settings(gate_settings),
      thresholds(gate_levels != nullptr ? gate_levels
                                        : (gate_settings != nullptr ? &gate_settings->NoisGateLvl : nullptr)) {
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

void NoiseGate::process(const NoiseGateCall& call) {
    if (settings == nullptr || thresholds == nullptr) return;
    const std::optional<BandBlock> blk = band_block(call.block, call.signal);
    if (!blk) return;
    const BandBlock& b = *blk;
    const NoiseGateSettings& s = *settings;
    if (split_.set_order(b.order)) layout_.forget();

    // Band weights in use, the layout, the gate levels in use.
    std::array<float, kBands> frequency;
    std::array<float, kBands> weight;
    std::array<float, kBands> level;
    for (int32_t k = 0; k < kBands; ++k) {
        const auto e = static_cast<std::size_t>(k) + 1;
        frequency[k] = s.NoisBandFrq[e];
        weight[k] = s.band_weight_on ? s.band_weight[e] : 1.0f;
        level[k] = (*thresholds)[e] * (s.band_weight_on && s.weights_on_thresholds ? weight[k] : 1.0f);
    }
    if (layout_.update(b.rate, frequency, weight, s.slope_shape)) rebuild_band_layout(b.rate);

    split_.analyse(b.left, b.right);
    const int32_t n = b.frames;
    const int32_t cut = s.band_limit_on ? split_.band_limit(b.rate, s.band_limit_hz) : n / 2;
    split_.clear_sums();
    split_.split(b.overlap, b.synthesis);
    clip_count_.fill(0);
    live_ = saved_;
    gate_samples(b, level);

    // The removed part of each band, added as it is or confined to the
    // band's bins through the spectrum.
    for (int32_t k = 0; k < kBands; ++k) {
        const auto e = static_cast<std::size_t>(k) + 1;
        if (s.force_recombination == 0 && clip_count_[k] == 0 && s.slope_shape == 0) {
            split_.add_direct(k);
        } else if (s.slope_shape != 0) {
            split_.add_spectral_curve(k);
        } else {
            const BandEdges& edge = split_.edges(k);
            int32_t hi = std::min(edge.x3, n / 2);
            if (s.band_limit_on) hi = std::min(hi, cut);
            split_.add_spectral_ramps(k, edge.x0, hi,
                                      recombination_ramp(k + 1, n, clip_count_[k], s.attack[e], s.recovery_rate[e]));
        }
    }
    split_.finish_sums();
    const float* sum[2] = {split_.sum_left(), split_.sum_right()};
    float* out[2] = {b.left, b.right};
    for (int ch = 0; ch < 2; ++ch)
        for (int32_t i = 0; i < n; ++i) out[ch][i] = call.subtract ? out[ch][i] - sum[ch][i] : sum[ch][i];
    has_processed = 1;
    publish_meters();
}

void NoiseGate::gate_samples(const BandBlock& b, const std::array<float, kBands>& level) {
    const NoiseGateSettings& s = *settings;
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
        float* rc = split_.ring_c(k);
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
            // Without overlap the next block starts after the last sample.
            if (snapshot_at >= n) {
                saved_.g[k][ch] = g;
                saved_.h[k][ch] = h;
            }
        }
    }
}

void NoiseGate::publish_meters() {
    for (int32_t b = 0; b < kBands; ++b)
        for (int c = 0; c < 2; ++c) meter_gain[static_cast<std::size_t>(2 * b + c)].set(saved_.g[b][c]);
}

}  // namespace vantrel
