// The second stage's clamp of both channels' highs to their segment levels.
#include <algorithm>

#include "engine/fft_specs.h"
#include "modules/clip/clip_second_stage.h"
#include "platform/real_fft.h"

namespace vantrel {

// Splits each channel by FFT into highs and remainder, clamps the highs to the segment levels and
// adds them back, so content below the ramp never meets the clamp. Both channels are split first
// because clamp_to_segment_levels takes them as a pair; the spectra serve only as work space. A
// missing transform, level curve or segment level array ends the call before any sample changes.
void ClipSecondStage::clamp_highs_band(const std::array<float*, 2>& spectra,
                                       const std::array<float*, 2>& signals) {
    const int32_t n = size_;
    const RealFft* fft = transform(order_);
    if (fft == nullptr || level_curve_ == nullptr || segment_levels_[0] == nullptr ||
        segment_levels_[1] == nullptr)
        return;
    // The band above the ramp: weight 0 below 5 kHz, rising by 1 / (b2 - b1 + 1)
    // a bin, as every band split's ramp does, to 1 at 6 kHz; open to the top
    // apart from the Nyquist bin.
    const auto bin = [&](float f) {
        // The upper limit acts before the cast, as converting a float beyond int32_t's range is
        // undefined. With n = 4096 the edges are bins 426 and 512 at 48 kHz; at 8 kHz both reach
        // the top and every weight is 0.
        const float x = f * static_cast<float>(n) / std::max(1.0f, rate_);
        return std::clamp(static_cast<int32_t>(std::min(x, 1.0e9f)), 0, n / 2);
    };
    const int32_t b1 = bin(5000.0f), b2 = bin(6000.0f), top = n / 2;
    std::array<float*, 2> highs{highs_[0].data(), highs_[1].data()};
    for (std::size_t c = 0; c < 2; ++c) {
        float* spec = spectra[c];
        fft->forward(signals[c], spec);
        for (int32_t b = 0; b <= top; ++b) {
            float w = 1.0f;
            if (b < b1 || b >= top)
                w = 0.0f;
            else if (b < b2)
                w = static_cast<float>(b - b1) / static_cast<float>(b2 - b1 + 1);
            spec[2 * b] *= w;
            spec[2 * b + 1] *= w;
        }
        fft->inverse(spec, highs[c]);
        for (int32_t s = 0; s < n; ++s) signals[c][s] -= highs[c][s];
    }
    clamp_to_segment_levels(highs);
    for (std::size_t c = 0; c < 2; ++c)
        for (int32_t s = 0; s < n; ++s) signals[c][s] += highs[c][s];
}

void ClipSecondStage::clamp_to_segment_levels(const std::array<float*, 2>& blocks) const {
    const int32_t n = size_;
    const float* curve = level_curve_;
    if (curve == nullptr) return;
    for (std::size_t ch = 0; ch < 2; ++ch) {
        const float* L = segment_levels_[ch];
        float* x = blocks[ch];
        if (L == nullptr || x == nullptr) continue;
        for (int32_t s = 0; s < std::min(12, n); ++s) {
            const float lim = L[0] * curve[s];
            x[s] = std::max(-lim, std::min(x[s], lim));
        }
        const int32_t segments = n / 25 - 3;
        for (int32_t i = 0; i < segments; ++i)
            for (int32_t k = 0; k < 25; ++k) {
                const int32_t s = 25 * i + 37 + k;
                const float t = 0.04f * static_cast<float>(k);
                // Segments join without a jump: k = 0 takes L[i + 1] and k = 24 stands 96 % of the
                // way to L[i + 2], where the next one starts. Sample 47 (i = 0, k = 10) gets 0.6
                // L[1] + 0.4 L[2], times curve[47].
                const float lim = ((1.0f - t) * L[i + 1] + t * L[i + 2]) * curve[s];
                x[s] = std::max(-lim, std::min(x[s], lim));
            }
    }
}

}  // namespace vantrel
