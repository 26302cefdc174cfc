#pragma once
// The band window of the SpectralFilterModule and the one-block band split of
// the level stages: a stereo block is cut into a low band (a low-pass with a
// linear transition and an optional steep high-pass skirt) and its complement
// by one FFT block filter. Frequencies in Hz.
//
// Glossary of the band settings (BandWindowSettings member -> name used by
// the level stages): upper_edge = cutoff_hz (window zero from here up),
// upper_ramp_start = ramp_start_hz (start of the linear fall, negative =
// automatic width), upper_hard_edge = hard_cutoff, lower_edge = skirt_hz,
// lower_edge_on = skirt_enabled, lower_fractional_edge = skirt_exact,
// lower_edge_adjust = skirt_lower_bin. The module's DC pair is its
// `frame_mean`.

#include <cstdint>

#include "engine/chain_module.h"
#include "engine/dsp/spectral_filter_module.h"

namespace vantrel {

// Multiplies an interleaved stereo spectrum (bins 0 .. N/2, four floats per
// bin) in place by the window of the module's band settings, at the module's
// rate, order and hop (the band window of every SpectralFilterModule's
// streaming block). Bins 0 .. N/2 - 1 are shaped; bin N/2 only by a skirt
// at or above half the rate.
void apply_band_window(SpectralFilterModule& module, float* spectrum);

// Block modes of split_bands.
enum SplitMode : int32_t {
    kSplitKeep = 0,            // block kept / output nothing
    kSplitKeepNoFast = 1,      // block kept, fast paths off / output nothing
    kSplitBand = 2,            // the band
    kSplitComplement = 3,      // block - band
    kSplitSpectrum = 4,        // block is a spectrum and stays one
    kSplitSpectrumToTime = 5,  // block is a spectrum, replaced by its time signal
    kSplitRawSpectrum = 7,     // the unfiltered spectrum, bins 0 .. N/2 - 1
};

// Splits an interleaved stereo block of N = 2^order frames into its band and
// complement and routes them (see the mode table). `band_buffer` (2N + 8
// floats) takes the band on the general path, `spectrum_buffer` (2N + 8
// floats) the windowed spectrum. With out2_mode 1 the fast paths run: one
// real FFT of order + 1 over the interleaved block (order <= 15), which also
// removes the Nyquist bin from band and complement.
void split_bands(SpectralFilterModule& module, const ModuleContextPair* context, float* band_buffer,
                 float* spectrum_buffer, float* block, float* out1, float* out2, int32_t frames,
                 int32_t block_mode, int32_t out1_mode, int32_t out2_mode);

}  // namespace vantrel
