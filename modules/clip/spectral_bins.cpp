/*
 * Turns band edges in Hz into whole bins, then scales a packed spectrum in place between them.
 */
#include "modules/clip/spectral_bins.h"

#include <algorithm>

#include "engine/float_convert.h"
#include "engine/dsp/small_maths.h"

namespace vantrel {

int32_t trunc_limited(float x, int32_t limit) { return truncate_to_range(x, 0, limit); }

int32_t bin_of_frequency(float freq, int32_t n, float rate) {
    const int32_t half = n / 2;
    // Tested before the truncation, whose lower limit of 0 would otherwise turn the top-bin marker
    // into DC.
    if (freq < 0.0f) return half;
    return trunc_limited(freq * static_cast<float>(n) / rate, half);
}

int32_t spectral_band_mask(float* spectrum, int32_t n, float rate, float f1, float f2, float f3,
                           float f4) {
    const int32_t half = n / 2;
    const int32_t b1 = bin_of_frequency(f1, n, rate);
    int32_t b2 = bin_of_frequency(f2, n, rate);
    const int32_t b3 = bin_of_frequency(f3, n, rate);
    const int32_t b4 = bin_of_frequency(f4, n, rate);
    if (b1 == 0 && b2 == 1) b2 = 0;
    for (int32_t k = 0; k < b1; ++k) scale_bin(spectrum, k, 0.0f);
    if (b1 < b2) {
        const int32_t m = b2 - b1;
        // With m = 3 the weights are 0, 0.25 and 0.5, and bin b2 follows untouched at 1.
        const float s = 1.0f / static_cast<float>(m + 1);
        for (int32_t k = 0; k < m; ++k) scale_bin(spectrum, b1 + k, static_cast<float>(k) * s);
    }
    if (b3 < b4) {
        const int32_t m = b4 - b3;
        const float s = 1.0f / static_cast<float>(m + 1);
        for (int32_t k = 0; k < m; ++k)
            scale_bin(spectrum, b3 + k, 1.0f - static_cast<float>(k) * s);
    }
    if (b4 <= half)
        for (int32_t k = b4; k <= half; ++k) scale_bin(spectrum, k, 0.0f);
    // Relies on b2 as adjusted above. With b4 at 1, a fall starting at bin 0 scales DC by 1, so DC
    // survives while bins 1 to half are cleared.
    return (b2 == 0 && b4 == 1) ? 1 : 0;
}

}  // namespace vantrel
