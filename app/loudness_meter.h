#pragma once
// The loudness meter of the R128 passes. It listens to the samples a pass
// writes, in the manner of ITU-R BS.1770 (channel weighting, conversion to
// 48 kHz, K-weighting, 400 ms blocks every 100 ms, an absolute gate at
// -70 LUFS and a relative gate 10 LU below the mean of the blocks above it),
// and answers the normaliser's question: by which gain must the measured
// samples be multiplied so that their gated loudness reaches a target?
//
// Units: sample values are in 16-bit sample units (full scale 32,768);
// loudness is in LUFS; gains are linear factors. The constant 87.99615 is
// the loudness offset of those units: a block level L (root mean square over
// the two channels of the stereo pair) has the loudness 20 log10 L - 87.99615.
//
// Glossary: "block level" is the RMS of one 400 ms block over both channels;
// "bin k" of the histogram counts the blocks whose level rounded to k / 2.

#include <array>
#include <cstdint>
#include <memory>

#include "platform/random.h"

namespace vantrel {

// Turns a stream of one channel at any rate into the same sound at 48 kHz,
// with a windowed-sinc interpolator; when the input rate is above 48 kHz the
// kernel is widened so everything above 24 kHz is removed first. A constant
// input passes unchanged (the kernel is normalised by its own sum).
class LoudnessResampler {
public:
    static constexpr int kRingSize = 1024;
    static constexpr int kMaxHalfWidth = 511;

    LoudnessResampler();  // ring and window cleared
    virtual ~LoudnessResampler();

    // Sets the input rate in Hz (<= 0 means 1:1); restarts the read position
    // and the write index at 0 but keeps the ring's contents.
    void set_rates(int rate);
    void push(float x);  // one input sample
    bool ready() const;  // an output can be computed
    float next();        // the next 48 kHz sample

    // Lets this resampler take the kernels `other` computed (and the other
    // way round); both must be set to the same rate. The channels of a pair
    // read at the same positions, so one kernel serves both; the results
    // are the same as computing it twice.
    void share_kernels_with(LoudnessResampler& other) { kernels_ = other.kernels_; }

    float cutoff() const { return cutoff_; }  // N: min(1, 48000 / rate)
    float step() const { return step_; }      // input samples per output
    int half_width() const { return n_; }     // taps on each side

private:
    using Pair = double __attribute__((vector_size(16)));  // two taps at once

    // The kernels of the latest fractional positions, two taps per Pair
    // (the spare slot of an odd count weighs 0), with their sum.
    struct Kernel {
        double g = -1.0;  // the fractional position; -1: empty
        std::array<double, 2 * kMaxHalfWidth + 2> taps{};
        Pair sum = {0.0, 0.0};
    };
    struct KernelMemo {
        static constexpr int kEntries = 4;
        std::array<Kernel, kEntries> entries;
        int next = 0;  // the entry the next new kernel goes to
        void clear() {
            for (Kernel& k : entries) k.g = -1.0;
        }
    };
    const Kernel& kernel_at(double g);

    // Input samples, each written twice (at i and i + kRingSize), so that the
    // taps of any output lie in one run.
    std::array<float, 2 * kRingSize> ring_{};
    int write_index_ = 0;         // next ring slot, 0..1023
    double read_position_ = 0.0;  // fractional ring index, 0 <= p < 1024
    int n_ = 0;                   // half-width, at most 511
    std::shared_ptr<KernelMemo> kernels_ = std::make_shared<KernelMemo>();
    float cutoff_ = 1.0f;
    float step_ = 1.0f;
    std::array<float, 2 * kMaxHalfWidth + 1> window_{};  // taper, index i + n
    // sin and cos of pi N i for i = -n..n, so that each output needs one
    // sine pair instead of one per tap: sin(pi N (i - g)) by the angle
    // difference identity.
    // One spare slot each, so the kernel can be computed two taps at a time.
    std::array<double, 2 * kMaxHalfWidth + 2> sin_tap_{};
    std::array<double, 2 * kMaxHalfWidth + 2> cos_tap_{};
    std::array<double, 2 * kMaxHalfWidth + 2> window_taper_{};  // the window in double
    std::array<double, 2 * kMaxHalfWidth + 2> whole_kernel_{};  // the kernel at g = 0
};

// Loudness (LUFS) to a block level in 16-bit sample units, single precision.
float lufs_to_linear(float loudness);
// A block level in 16-bit sample units to loudness (LUFS); levels below
// 0.000001 count as 0.000001.
float linear_to_lufs(float x);

// Measures the integrated (gated) loudness of a pass and finds the gain
// that brings it to a target. Every 400 ms block level lands in a histogram,
// so the gated loudness of the audio at any gain is known without the audio.
class LoudnessMeter {
public:
    static constexpr int kChannels = 8;
    static constexpr int kRingLength = 19200;  // 400 ms at 48 kHz
    static constexpr int kHistogramBins = 1 << 21;

    // Sets the channel gains, creates the resamplers, then init and reset.
    // The histogram and the rings are allocated here, once. The dither of
    // the block levels draws from `random` (the run's generator, which the
    // output dither shares; null: a generator of the meter's own, seeded
    // as the run's is).
    explicit LoudnessMeter(Rand15* random = nullptr);
    virtual ~LoudnessMeter();
    LoudnessMeter(const LoudnessMeter&) = delete;
    LoudnessMeter& operator=(const LoudnessMeter&) = delete;

    // Channel weight = 10^(gain / 20) for every channel gain of at least
    // -90 dB, else 0 (channel 5, the LFE, by default).
    void init();
    // Forgets all measured audio before a pass: histogram, rings, filter
    // states; the next push sets the resampler rate. The resamplers keep
    // their ring contents.
    void reset();
    // One written sample: rate in Hz, value in 16-bit units, channel 0..7.
    // The front end passes channel count 2 (channels 0 and 1); blocks are
    // always taken over a stereo pair. Samples of other channels are ignored.
    void push_sample(int rate, float value, int channel, int channel_count);
    // The gain in (0, 8), resolution 2^-22, by which the measured samples
    // must be multiplied for their gated loudness to reach `target` LUFS.
    // Audio with no block above the absolute gate (silence, or less than
    // 400 ms) gives 8 - 2^-22. Returned in double so that resolution holds.
    double find_gain(float target) const;
    // Whether any measured block lies above the absolute gate: without one
    // the audio holds nothing whose loudness a gain could set.
    bool any_block_above_gate() const;

    // One K-weighted 48 kHz sample of channel c of a frame of C channels.
    void add_sample_48k(float value, int c, int C);

    float channel_gain(int c) const { return channel_gain_[c]; }      // dB
    float channel_weight(int c) const { return channel_weight_[c]; }  // linear

private:
    // Second-order filter state: last two inputs and last two outputs.
    struct SectionState {
        double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    };

    std::array<float, kChannels> channel_gain_{};
    std::array<std::unique_ptr<LoudnessResampler>, kChannels> resamplers_;
    std::array<SectionState, kChannels> stage1_{};  // K-weighting, pre-filter
    std::array<SectionState, kChannels> stage2_{};  // K-weighting, high-pass
    std::unique_ptr<float[]> rings_;                // kChannels x kRingLength
    std::array<int32_t, kChannels> ring_position_{};
    bool filled_ = false;                    // a ring has wrapped
    std::unique_ptr<uint64_t[]> histogram_;  // kHistogramBins counts
    int32_t current_rate_ = -1;
    std::array<float, kChannels> channel_weight_{};
    Rand15 own_random_{1};
    Rand15* random_ = &own_random_;
};

}  // namespace vantrel
