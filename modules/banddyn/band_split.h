#pragma once
// The band split of a multiband container, one channel at a time: the
// channel's block goes through one forward FFT, and each band gets its share
// of the spectrum back through one inverse FFT, weighted by the band's real
// curve (one weight per bin from 0 Hz to half the rate). Weights that add up
// to 1 at every bin give bands that add up to the input again. When the
// caller already has the bands split, each band's channel is copied instead.
//
// Several channels run at once (the chain thread and its workers); a run
// touches only its own channel of every buffer and reads the curves, the
// band count and the mode.

#include <array>
#include <cstdint>

namespace vantrel {

class RealFft;

inline constexpr int32_t kBandSplitMaxBands = 9;
inline constexpr int32_t kBandChannelFloats = 4608;  // planar: floats per channel
inline constexpr int32_t kBandBlockChannels = 8;
inline constexpr int32_t kBandWeightFloats = 2336;  // per band curve
inline constexpr int32_t kPreSplitBandFloats = kBandBlockChannels * kBandChannelFloats;

// What one split reads and writes, all set up by the container before it
// runs the split on its channels.
struct BandSplitJob {
    const RealFft* fft = nullptr;      // the container's set-up, size N
    int32_t fft_size = 0;              // N (at most 4,608)
    int32_t band_count = 0;            // 0 .. 9
    const float* input = nullptr;      // planar block
    float* spectrum = nullptr;         // "fft": per channel N + 2 floats (packed)
    float* weighted = nullptr;         // "fft_mull": per channel N + 2 floats
    const float* weights = nullptr;    // band b's curve from b x 2,336: N / 2 + 1 weights
    const float* pre_split = nullptr;  // null, or band b's block from b x 8 x 4,608
    std::array<float*, kBandSplitMaxBands> band_inputs{};  // band b's planar input
    // The band's per-channel preparation after its input is written
    // (analysis of a spectral band, preparation of a gain-computer band).
    void (*prepare)(void* owner, int32_t band, int32_t channel) = nullptr;
    void* owner = nullptr;
};

// Splits channel c: without pre-split input one forward FFT of the channel
// into its spectrum, then per band the weighted spectrum and its inverse FFT
// (scaled by 1 / N) into the band's input; with pre-split input N floats of
// each band's channel copied. Each band is prepared after its input.
void split_channel(const BandSplitJob& job, int32_t c);

}  // namespace vantrel
