#pragma once
// The band split of a multiband container, one channel at a time: the
// channel's block goes through one forward FFT, and each band gets its share
// of the spectrum back through one inverse FFT, weighted by the band's real
// curve (one weight per bin from 0 Hz to half the rate). Weights that add up
// to 1 at every bin give bands that add up to the input again. When the
// caller already has the bands split, each band's channel is copied instead.
//
// The block comes analysis-windowed (u) and leaves through the synthesis
// ratio s, so the window heard is A = u s. Weights that change fast from bin
// to bin (bands a bin or two apart, or neighbouring bands at unequal gains)
// spread each block's samples across it; under u that spread does not cancel
// when the blocks overlap-add, and a steady tone comes out modulated at the
// block rate. Split under the square root of A instead (the block times
// sqrt(s / u)) and take each band back to the block's own window (times
// sqrt(u / s)): the spread then adds up across the overlapping blocks as the
// squares of sqrt(A) do, to a constant, at first order.
//
// Several channels run at once (the chain thread and its workers); a run
// touches only its own channel of every buffer and reads the curves, the
// band count and the mode.

#include <array>
#include <cstdint>
#include <memory>

namespace vantrel {

class RealFft;
class WindowSet;

inline constexpr int32_t kBandSplitMaxBands = 9;
inline constexpr int32_t kBandChannelFloats = 4608;  // planar: floats per channel
inline constexpr int32_t kBandBlockChannels = 8;
inline constexpr int32_t kBandWeightFloats = 2336;  // per band curve
inline constexpr int32_t kPreSplitBandFloats = kBandBlockChannels * kBandChannelFloats;

// The two per-sample factors between the block's window and the split's:
// `into` = sqrt(s / u), `back` = sqrt(u / s) = 1 / `into` (0 at both where
// either window is 0 or not finite). Rebuilt only when the window set's
// geometry changes; without a window set built for the size both are null
// and the split works on the block as it comes.
class SplitWindows {
public:
    SplitWindows();
    // Brings the factors up to date for frames of n samples under `windows`.
    void update(const WindowSet* windows, int32_t n);
    const float* into() const { return valid_ ? into_.get() : nullptr; }
    const float* back() const { return valid_ ? back_.get() : nullptr; }
    // x[i] *= f[i] for i < n (nothing when f is null).
    static void apply(float* x, const float* f, int32_t n);

private:
    std::unique_ptr<float[]> into_;
    std::unique_ptr<float[]> back_;
    const WindowSet* windows_ = nullptr;
    int32_t size_ = -1;
    int32_t overlap_ = -1;
    int32_t order_ = -1;
    int32_t tail_ = -1;
    uint8_t ssb_ = 0;
    float floor_ = -1.0f;
    bool valid_ = false;
};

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
    const float* into = nullptr;       // null, or the block's factor into the split's window
    const float* back = nullptr;       // null, or each band's factor back to the block's window
    std::array<float*, kBandSplitMaxBands> band_inputs{};  // band b's planar input
    // The band's per-channel preparation after its input is written
    // (analysis of a spectral band, preparation of a gain-computer band).
    void (*prepare)(void* owner, int32_t band, int32_t channel) = nullptr;
    void* owner = nullptr;
};

// x[i] = (x[i] * scale) * back[i] for i < n (only the scale when back is
// null): an unscaled inverse brought to the scaled one's floats and back to
// the block's window in one pass.
void scale_back(float* x, float scale, const float* back, int32_t n);

// weighted[i] = spectrum[i] x w[i / 2] for i < floats: a band's weight on
// both parts of each bin of a packed spectrum.
void weight_bins(const float* spectrum, const float* w, float* weighted, int32_t floats);

// Both kernels above in their two forms: the portable one (four floats a
// step) and the AVX2 one (eight a step, the rest by the portable form), the
// same floats value by value. The kernels take the AVX2 form where the
// processor has it; the tests compare the two. An AVX2 form runs only on a
// processor with AVX2.
void scale_back_portable(float* x, float scale, const float* back, int32_t n);
void scale_back_avx2(float* x, float scale, const float* back, int32_t n);
void weight_bins_portable(const float* spectrum, const float* w, float* weighted, int32_t floats);
void weight_bins_avx2(const float* spectrum, const float* w, float* weighted, int32_t floats);

// Splits channel c: without pre-split input one forward FFT of the channel
// (times `into`) into its spectrum, then per band the weighted spectrum and
// its inverse FFT (scaled by 1 / N, times `back`) into the band's input; with
// pre-split input N floats of each band's channel copied (nothing where the
// pre-split input is the band's input itself). Each band is prepared after its input.
void split_channel(const BandSplitJob& job, int32_t c);

}  // namespace vantrel
