#pragma once
// Band-limited rate raising of one channel through an FFT: the chain's
// output conversion and the oversampled level step both use it.

#include <cstdint>

#include "engine/chain_module.h"
#include "engine/dsp/spectral_filter_module.h"

namespace vantrel {

// Raises the rate of one channel by 2^(q - p) through the module's spectrum
// buffer [index]: the 2^p source samples go through a forward FFT, bins
// 2^p/2 - 1 to 2^q/2 are cleared, and the inverse FFT of order q writes 2^q
// samples to the destination: the band-limited interpolation of the source,
// scaled by 2^p / 2^q. Source and destination may be the same buffer. Attaches
// `context` first when given. False, with nothing written, when the module
// has no buffer [index], the buffer cannot hold 2^q + 2 floats, or the orders
// are not 1 <= p <= q <= 16.
bool fft_upsample(SpectralFilterModule& module, const ModuleContextPair* context,
                  const float* source, int32_t source_order, float* destination,
                  int32_t destination_order, int32_t index);

}  // namespace vantrel
