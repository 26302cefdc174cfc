#pragma once
// Conversions between the chain's planar block, the interleaved stereo block
// and the interleaved stereo spectrum, and the out-of-place forward FFT that
// the spectral level stages share.
//
// Glossary: planar block = one run of kChannelStride floats per channel;
// interleaved stereo block = frames of (left, right); interleaved stereo
// spectrum = per bin L re, L im, R re, R im (each channel's half in the packed
// N + 2 layout); work pair = the module's work arrays A (`scratch_left`, the
// left channel) and B (`scratch_right`, the right channel), which a context
// with block memory lends.
//
// The stereo spectrum conversions themselves are the ChainModule methods
// `fft_forward_stereo_interleaved` and `fft_inverse_stereo_interleaved`.

#include <cstdint>

#include "engine/chain_module.h"

namespace vantrel {

inline constexpr int32_t kChannelStride = 4608;

// a mod m in 0 .. m - 1 for any sign of a (m > 0): the position of an index
// in a ring of m entries.
inline int32_t floor_mod(int64_t a, int32_t m) {
    const int64_t r = a % m;
    return static_cast<int32_t>(r < 0 ? r + m : r);
}

// Planar channels 0 and 1 into interleaved frames. With one channel both
// floats of a frame take channel 0's sample (every frame); with two or more
// channels whole groups of four frames are converted (frames / 4 groups), so
// up to three trailing frames of the destination keep what they held.
void interleave_block(const float* planar, float* interleaved, int32_t channels, int32_t frames);
// Interleaved frames back into planar channels 0 and 1; one channel takes the
// first float of every frame. Groups of four frames as above.
void deinterleave_block(const float* interleaved, float* planar, int32_t channels, int32_t frames);

// The first 2^order frames of an interleaved block split into the work pair.
// Needs a context with block memory.
void deinterleave_to_work_pair(ChainModule& module, int32_t order, const float* interleaved);
// The first 2^order samples of the work pair interleaved into frames.
void interleave_work_pair(ChainModule& module, int32_t order, float* interleaved);

// Out-of-place forward real FFT of 2^order samples into N + 2 floats (packed
// layout, unscaled); the source is left as it is.
void fft_forward_into(ChainModule& module, const float* source, float* destination, int32_t order);
// In-place forward real FFT of a buffer of N + 2 floats (unscaled).
void fft_forward_in_place(ChainModule& module, float* buffer, int32_t order);
// Out-of-place inverse real FFT of a packed spectrum into 2^order samples
// (scaled by 1/2^order); the spectrum is left as it is.
void fft_inverse_into(ChainModule& module, const float* spectrum, float* destination,
                      int32_t order);

}  // namespace vantrel
