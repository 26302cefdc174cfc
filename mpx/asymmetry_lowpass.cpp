/*
 * Low-passes a signal in the frequency domain: asymmetry_cut places the ramp and the cut, and
 * lowpass_asymmetry_signal weights the spectrum between the two transforms.
 */
#include "mpx/asymmetry_lowpass.h"

#include <algorithm>
#include <cmath>

#include "platform/real_fft.h"

namespace vantrel {

std::array<int32_t, 2> asymmetry_cut(int32_t length, float bandwidth_hz, float rate_hz) {
    const float x = static_cast<float>(length) * bandwidth_hz / std::max(1.0f, rate_hz);
    const int32_t bin = x < 1.0e9f ? static_cast<int32_t>(std::max(0.0f, x)) : 1000000000;
    // With 4096 samples, 5000 Hz and a rate of 192000 Hz, bin 106 gives cut 104 and a ramp from
    // 84.
    const int32_t cut = (bin + 4) & ~7;
    const int32_t ramp = std::min(20, length / 128);
    return {std::max(0, cut - ramp), cut};
}

void lowpass_asymmetry_signal(const RealFft& fft, float* x, float* spectrum, int32_t length,
                              float bandwidth_hz, float rate_hz) {
    fft.forward(x, spectrum);
    const auto [from, cut] = asymmetry_cut(length, bandwidth_hz, rate_hz);
    const int32_t ramp = cut - from;
    // The extra 1 keeps the last weight above zero and the division valid without a ramp; 20 bins
    // fall from about 0.99 to 0.47.
    const float fall = 1.0f / static_cast<float>(ramp + 1);
    for (int32_t j = 0; j < ramp && from + j <= length / 2; ++j) {
        const float w = std::sqrt(std::sqrt(1.0f - static_cast<float>(j + 1) * fall));
        spectrum[2 * (from + j)] *= w;
        spectrum[2 * (from + j) + 1] *= w;
    }
    if (cut <= length / 2) std::fill(spectrum + 2 * cut, spectrum + length + 2, 0.0f);
    fft.inverse(spectrum, x);
}

}  // namespace vantrel
