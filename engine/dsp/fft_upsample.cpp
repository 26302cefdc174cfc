/*
 * Raises one channel's rate by transforming it at order p, clearing the bins above its content and
 * transforming back at order q, after checking all it needs before the first write.
 */
#include "engine/dsp/fft_upsample.h"

#include <algorithm>

#include "engine/block_helpers.h"
#include "engine/fft_specs.h"

namespace vantrel {

bool fft_upsample(SpectralFilterModule& module, const ModuleContextPair* context,
                  const float* source, int32_t p, float* destination, int32_t q, int32_t index) {
    if (context != nullptr) module.attach_context(context);
    if (source == nullptr || destination == nullptr) return false;
    if (p < kMinFftOrder || q > kMaxFftOrder || p > q) return false;
    if (index < 0 || index >= 3 || index >= module.spectrum_buffer_count) return false;
    float* spectrum = module.extra_spectra[index];
    if (spectrum == nullptr || module.buffer_order <= 0) return false;
    // The spectrum buffer takes orders up to buffer_order + 2: at buffer_order 11 it has 8200
    // floats, enough for q = 13 (8194) but not for 14.
    if ((int64_t{1} << q) + 2 > 4 * (int64_t{1} << module.buffer_order) + 8) return false;
    if (module.transform(p) == nullptr || module.transform(q) == nullptr) return false;
    fft_forward_into(module, source, spectrum, p);
    const int32_t a = (int32_t{1} << p) / 2;
    const int32_t d = (int32_t{1} << q) / 2;
    // With p = 11 and q = 12 this clears bins 1023 to 2048, so the source's top two bins are
    // dropped too, even when p equals q.
    std::fill(spectrum + 2 * (a - 1), spectrum + 2 * d + 2, 0.0f);
    fft_inverse_into(module, spectrum, destination, q);
    return true;
}

}  // namespace vantrel
