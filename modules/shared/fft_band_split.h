#pragma once
// The band split that the FFT-domain band processors share (the old
// multiband compressor, the noise gate and the stereo boost bands): one
// forward FFT per channel of the block, per band the spectrum times the
// band's curve and one inverse FFT, so that the bands of a block add back to
// the block where the curves add up to 1; and, after the processor's
// per-sample law, the recombination of the processed bands, either added in
// time or through an accumulated spectrum that keeps what each band's
// processing spilled inside the band's own bins.
//
// Glossary: N = 2^order frames per block, bins 0 .. N/2 of the packed N + 2
// float spectrum. A band's curve rises over bins [x0, x1), is flat at the
// band's weight W over [x1, x2) and falls over [x2, x3); the fall of a band
// and the rise of the next one cover the same bins. Rings hold N interleaved
// (left, right) pairs: ring A the band's signal of this block, ring B ring A
// times the synthesis window overlap-added with the tail the previous block
// left (the band as the output stream carries it over the overlap), ring C
// what the processor makes of the band. `overlap` is how many samples from
// the end of this block the next block starts with.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/stage_call.h"
#include "platform/memory.h"

namespace vantrel {

class RealFft;

inline constexpr int32_t kBandMinOrder = 4;
inline constexpr int32_t kBandMaxOrder = 12;
inline constexpr int32_t kBandMaxFrames = int32_t{1} << kBandMaxOrder;

// The block as a band processor reads it, from the call's stream format.
struct BandBlock {
    int32_t order = 0;
    int32_t frames = 0;                // N
    int32_t overlap = 0;               // 0 .. N - 1
    float rate = 0.0f;                 // Hz
    const float* analysis = nullptr;   // analysis shape: depth of the clip levels
    const float* synthesis = nullptr;  // synthesis window: overlap-add and window factor
    const float* mid_side = nullptr;   // mid/side weight of the stereo detectors
    float* left = nullptr;             // planar channel 0 of the block
    float* right = nullptr;            // planar channel 1
};

// The block of a call when a band processor can run on it: a whole transform
// of order kBandMinOrder .. kBandMaxOrder at a positive rate, with its
// windows built; nothing otherwise (the block then passes unchanged).
std::optional<BandBlock> band_block(const StageBlock& block, float* signal);
// Whether a block of `format` is one a band processor runs on (as above).
bool band_geometry_runs(const StreamFormat& format);

struct BandEdges {
    int32_t x0 = 0, x1 = 0, x2 = 0, x3 = 0;
    float rise = 1.0f;   // 1/(x1 - x0); 1 for an empty rise
    float fall = -1.0f;  // -1/(x3 - x2); -1 for an empty fall
};

// The bin of a frequency, trunc(hz x N / rate) in double precision, clamped
// to 0 .. N/2 + 1 (NaN gives 0).
int32_t band_bin(double hz, int32_t n, double rate);

// Shape of the curve slopes: the raised cosine (1 - cos(pi t))/2, whose
// falling and rising halves add up to 1, or its fourth root, which the
// recombination completes with its three-quarter power.
enum class BandSlope : uint8_t { RaisedCosine, FourthRoot };
// A slope-shape setting: 0 the raised cosine, anything else its fourth root.
inline BandSlope band_slope(int32_t shape) {
    return shape != 0 ? BandSlope::FourthRoot : BandSlope::RaisedCosine;
}

// One sample of the gain law every band processor runs: a gain g (0..1]
// with its recovery ramp h. When what the gain lets through, `passed`,
// exceeds `level`, g takes the share `attack` of the way to where it would
// let `level` through, and the ramp starts again; then the ramp rises by 4
// `recovery` and g returns toward 1 at `recovery` times the ramp.
inline void gain_step(float& g, float& h, float passed, float level, float attack, float recovery) {
    if (passed > level) {
        g = g * ((1.0f - attack) + attack * level / passed);
        h = 0.0f;
    }
    h = std::min(h + 4.0f * recovery, 1.0f);
    g = g + recovery * h * (1.0f - g);
}

// The recombination ramp width of the linear ramps of band `number` (1 for
// the lowest band): 3 for the two lowest bands, else the larger of N x
// number / 2048 and what remains of min(16, max(3, 16 N / 2048)) after the
// band's clip count and 20,000,000 x attack x recovery.
int32_t recombination_ramp(int32_t number, int32_t n, int32_t clip_count, float attack,
                           float recovery);

// What a band layout was last built for: the rate, each band's frequency
// setting and weight, the slope shape. Any difference asks for a rebuild.
template <int32_t Bands>
struct BandLayoutKey {
    float rate = -1.0f;
    std::array<float, Bands> frequency{};
    std::array<float, Bands> weight{};
    int32_t slope = -1;

    BandLayoutKey() { forget(); }
    void forget() {
        rate = -1.0f;
        frequency.fill(-1.0f);
        weight.fill(-1.0f);
        slope = -1;
    }
    // Takes the new values; true when any differs.
    bool update(float new_rate, const std::array<float, Bands>& new_frequency,
                const std::array<float, Bands>& new_weight, int32_t new_slope) {
        const bool changed = new_rate != rate || new_frequency != frequency ||
                             new_weight != weight || new_slope != slope;
        rate = new_rate;
        frequency = new_frequency;
        weight = new_weight;
        slope = new_slope;
        return changed;
    }
};

// A band layout given in Hz: per band {x0, x1, x2, x3}, kTopBin for the top
// of the spectrum.
inline constexpr float kTopBin = -1.0f;

// A chain's own buffers for a block split ahead: the block's spectra, the
// transforms' scratch and ring A of every band, so that the split of one
// block can run while the band processor still works on the block before.
// Sized for the largest block; made at set-up, never on a processing thread.
class BandSplitLane {
public:
    explicit BandSplitLane(int32_t band_count);
    // A split is waiting for its block's ordered part.
    bool ready() const { return order_ != 0; }
    int32_t order() const { return order_; }
    // The band limit's cutoff bin of the waiting split (N/2 without).
    int32_t cut() const { return cut_; }
    // The split's layout generation (FftBandSplit::layout_generation).
    uint64_t generation() const { return generation_; }
    void forget() { order_ = 0; }

private:
    friend class FftBandSplit;
    static constexpr int32_t kRingFloats = 2 * kBandMaxFrames;
    static constexpr int32_t kSpectrumFloats = kBandMaxFrames + 16;
    AlignedArray<float> ring_a_;
    AlignedArray<float> in_l_, in_r_, band_l_, band_r_, time_l_, time_r_;
    int32_t order_ = 0;
    int32_t cut_ = 0;
    uint64_t generation_ = 0;
};

// A chain's own buffers for the recombination of a block: ring C of every
// band, one band's spectra and time signals, the accumulated spectra and the
// sums, so that the recombination of one block can run while the band
// processor already works on the block after. Sized for the largest block;
// made at set-up, never on a processing thread.
class BandRecombination {
public:
    explicit BandRecombination(int32_t band_count);
    float* ring_c(int32_t b) {
        return ring_c_.get() + static_cast<std::ptrdiff_t>(b) * kRingFloats;
    }
    const float* sum_left() const { return sum_l_.get(); }
    const float* sum_right() const { return sum_r_.get(); }
    // The left channel's accumulated spectrum, valid from the first band
    // added through the spectrum until finish_sums.
    const float* accumulated_left() const { return acc_l_.get(); }

private:
    friend class FftBandSplit;
    static constexpr int32_t kRingFloats = 2 * kBandMaxFrames;
    static constexpr int32_t kSpectrumFloats = kBandMaxFrames + 16;
    AlignedArray<float> ring_c_;
    AlignedArray<float> band_l_, band_r_, acc_l_, acc_r_, time_l_, time_r_, sum_l_, sum_r_;
    bool spectral_ = false;
};

class FftBandSplit {
public:
    explicit FftBandSplit(int32_t band_count);
    FftBandSplit(const FftBandSplit&) = delete;
    FftBandSplit& operator=(const FftBandSplit&) = delete;

    int32_t band_count() const { return bands_; }
    int32_t order() const { return order_; }
    int32_t frames() const { return n_; }
    // Counts the changes of the order and the curves: a split made ahead
    // holds while it is the same.
    uint64_t layout_generation() const { return generation_; }

    // A block geometry of order kBandMinOrder .. kBandMaxOrder; another
    // order than the current one clears the rings and returns true (the
    // layout then needs a rebuild).
    bool set_order(int32_t order);
    // The FFT set-ups the split transforms with (none: the per-block steps do
    // nothing); written only when they change.
    void use_transforms(const FftSpecs* transforms);
    // Forgets the previous block's tail (rings A and B).
    void clear_rings();

    // ---- layout
    BandEdges& edges(int32_t b) { return edges_[b]; }
    const BandEdges& edges(int32_t b) const { return edges_[b]; }
    // Edges x0 <= x1 <= x2 <= x3 within 0 .. N/2 + 1 and their steps.
    void set_edges(int32_t b, int32_t x0, int32_t x1, int32_t x2, int32_t x3);
    // Every band's edges from a layout in Hz (`hz` holds band_count() rows)
    // at `rate`, and their curves; every edge 0 (the curves as they were)
    // when the rate is not positive.
    void set_layout_hz(const float (*hz)[4], float rate, const float* weight, BandSlope slope);
    // Every band's split curve (weight[b] on its flat part, `slope` on its
    // slopes, 0 elsewhere up to bin N/2 + 7) and its recombination curve
    // (1 on the flat part, the three-quarter power of the raised cosine on
    // the slopes).
    void build_curves(const float* weight, BandSlope slope);
    const float* curve(int32_t b) const {
        return curves_.get() + static_cast<std::ptrdiff_t>(b) * kCurveFloats;
    }

    // ---- per block
    // Forward FFT of N samples of each channel into the input spectra.
    void analyse(const float* left, const float* right);
    // Band limit of the input spectra at `hz`: a linear ramp down to the
    // cutoff bin, zeros from there up to bin N/2 - 1 (bin N/2 is kept: the
    // limit is the one the noise gate and the stereo boost share, and the
    // highest band of either split takes the Nyquist bin as it stands).
    // Returns the cutoff bin, clamped to 0 .. N/2.
    int32_t band_limit(float rate, float hz);
    // Rings A and B of every band from the input spectra.
    void split(int32_t overlap, const float* synthesis);
    // The part of analyse, band_limit and split that reads only this block
    // and the layout, into `lane`: the forward transforms of `left` and
    // `right`, the band limit at `limit_hz` where `limit` is set, and ring A
    // of every band. The layout must stay as it is until take_ahead.
    void split_ahead(BandSplitLane& lane, const float* left, const float* right, bool limit,
                     float rate, float limit_hz) const;
    // The rest of split with the lane's ring A: ring B of every band from
    // it and the tail the previous block left. Ring A then reads as the
    // lane's until the next split. The same floats as analyse, band_limit
    // and split on the same block.
    void take_ahead(const BandSplitLane& lane, int32_t overlap, const float* synthesis);

    const float* ring_a(int32_t b) const {
        return ring_a_in_ + static_cast<std::ptrdiff_t>(b) * kRingFloats;
    }
    const float* ring_b(int32_t b) const { return ring(ring_b_, b); }
    float* ring_c(int32_t b) { return ring(ring_c_, b); }

    // ---- recombination of the rings C into two time sums of N samples
    void clear_sums();
    // Ring C of band b added to the sums as it is.
    void add_direct(int32_t b);
    // Ring C of band b through its spectrum, added to the accumulated
    // spectra with the band's recombination curve.
    void add_spectral_curve(int32_t b);
    // The same with weight 1 over bins [lo, hi) and linear ramps of `width`
    // bins falling from 1 beyond both ends (bins above N/2 do not exist).
    void add_spectral_ramps(int32_t b, int32_t lo, int32_t hi, int32_t width);
    // When a band went through the spectrum this block: the accumulated
    // spectra back to time, added to the sums.
    void finish_sums();
    const float* sum_left() const { return sum_l_.get(); }
    const float* sum_right() const { return sum_r_.get(); }

    // The same recombination on a chain's own buffers: it reads only those
    // and the layout, which must stay as it is until finish_sums.
    void clear_sums(BandRecombination& r) const { clear_sums(view(r)); }
    void add_direct(BandRecombination& r, int32_t b) const { add_direct(view(r), b); }
    void add_spectral_curve(BandRecombination& r, int32_t b) const {
        add_spectral_curve(view(r), b);
    }
    void add_spectral_ramps(BandRecombination& r, int32_t b, int32_t lo, int32_t hi,
                            int32_t width) const {
        add_spectral_ramps(view(r), b, lo, hi, width);
    }
    void finish_sums(BandRecombination& r) const { finish_sums(view(r)); }

private:
    // The buffers one recombination works on: the split's own or a chain's.
    struct Sums {
        float* ring_c;
        float *band_l, *band_r, *acc_l, *acc_r, *time_l, *time_r, *sum_l, *sum_r;
        bool* spectral;
    };
    Sums view() {
        return {ring_c_.get(), band_l_.get(), band_r_.get(), acc_l_.get(), acc_r_.get(),
                time_l_.get(), time_r_.get(), sum_l_.get(), sum_r_.get(), &spectral_};
    }
    static Sums view(BandRecombination& r) {
        return {r.ring_c_.get(), r.band_l_.get(), r.band_r_.get(), r.acc_l_.get(),
                r.acc_r_.get(),  r.time_l_.get(), r.time_r_.get(), r.sum_l_.get(),
                r.sum_r_.get(),  &r.spectral_};
    }
    void clear_sums(const Sums& s) const;
    void add_direct(const Sums& s, int32_t b) const;
    void add_spectral_curve(const Sums& s, int32_t b) const;
    void add_spectral_ramps(const Sums& s, int32_t b, int32_t lo, int32_t hi,
                            int32_t width) const;
    void finish_sums(const Sums& s) const;
    static constexpr int32_t kRingFloats = 2 * kBandMaxFrames;
    static constexpr int32_t kSpectrumFloats = kBandMaxFrames + 16;  // bins 0 .. N/2 and padding
    static constexpr int32_t kCurveFloats = kBandMaxFrames / 2 + 8;

    float* ring(const AlignedArray<float>& rings, int32_t b) const {
        return rings.get() + static_cast<std::ptrdiff_t>(b) * kRingFloats;
    }
    // The band limit on the spectra `left` and `right` of N = `n` points.
    static int32_t limit_spectra(float* left, float* right, int32_t n, float rate, float hz);
    // Ring A of every band (in `rings`) from the input spectra, with the
    // band spectra and time signals as scratch.
    void band_signals(const float* in_l, const float* in_r, float* band_l, float* band_r,
                      float* time_l, float* time_r, float* rings) const;
    // Ring B of every band from ring A in `rings`.
    void overlap_rings(const float* rings, int32_t overlap, const float* synthesis);
    // Ring C of band b transformed into the band spectra.
    void band_spectrum(const Sums& s, int32_t b) const;
    void begin_spectral(const Sums& s) const;
    static void accumulate(const Sums& s, int32_t k, float w);

    const int32_t bands_;
    int32_t order_ = 0;
    int32_t n_ = 0;
    const RealFft* fft_ = nullptr;
    const FftSpecs* transforms_ = nullptr;
    bool spectral_ = false;  // a band went through the accumulated spectra this block
    uint64_t generation_ = 0;

    std::unique_ptr<BandEdges[]> edges_;
    AlignedArray<float> curves_;     // split curves, kCurveFloats per band
    AlignedArray<float> recombine_;  // recombination curves
    AlignedArray<float> ring_a_, ring_b_, ring_c_;
    const float* ring_a_in_ = nullptr;  // ring A of this block: ring_a_ or a lane's
    AlignedArray<float> in_l_, in_r_;      // input spectra
    AlignedArray<float> band_l_, band_r_;  // one band's spectra
    AlignedArray<float> acc_l_, acc_r_;    // accumulated spectra
    AlignedArray<float> time_l_, time_r_;  // one band's time signals
    AlignedArray<float> sum_l_, sum_r_;    // the recombined sums
};

}  // namespace vantrel
