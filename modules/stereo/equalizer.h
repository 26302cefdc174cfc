#pragma once
// The phase equaliser and the equaliser: the user's curves of group delay
// and of level over frequency, applied to every channel of the block.
//
// Both curves are `EqualizerCurve` records of 256 points on a logarithmic
// frequency scale (10 Hz to 24 kHz), resampled onto the FFT bins by
// `log_curve_to_bins` whenever a point (its change counter), the sample
// rate or the FFT size changed.

#include <array>
#include <cstdint>
#include <memory>

#include "settings/band_settings.h"
#include "engine/chain_module.h"
#include "settings/engine_settings.h"
#include "engine/stage_call.h"
#include "modules/shared/stereo_helpers.h"

namespace vantrel {

// x times k bin by bin, in place: `bins` packed complex bins (real and
// imaginary part in turn), each as xr kr - xi ki, xr ki + xi kr.
void multiply_spectra(float* x, const float* k, int32_t bins);

// The phase equaliser's filter: the all-pass response cut to T taps (tap i
// acts on the input T - i samples old), run by FFT overlap-add or, for
// testing, sample by sample, over the chain's overlapping blocks.
//
// Glossary: L = frames of the block, V = its overlap, J = the FFT size of the
// fast form (a power of two of at least L + T), C = the carry length (the
// convolution output that reaches into the next block, rounded up to 8).
class PhaseEqualizerFir : public ChainModule {
public:
    static constexpr int32_t kChannels = 8;
    static constexpr int32_t kMaxTaps = 8192;
    static constexpr int32_t kMaxFrames = 4096;
    static constexpr int32_t kMaxKernel = 16384;
    static constexpr int32_t kTailFloats = 16416;

    PhaseEqualizerFir();
    // Clears the input stores, the fast form's kernel, work, tails and
    // carries; the tap count returns to 112 until the next rebuild.
    void reset() override;

    // Both forms on channels 0 .. channels-1 of the block, in toggle order.
    void process(const StageBlock& env, float* block, uint8_t& toggle, bool slow, float lookahead);
    // The kernel of the fast form: the reversed taps' spectrum at size J.
    void update_kernel();

    int32_t tap_count = 112;  // T
    std::array<float, kMaxTaps> taps{};
    uint8_t taps_changed = 0;
    std::array<std::array<float, kMaxFrames>, kChannels> input_store{};
    // Slow form: the latest inputs of each channel (T + 1 of them at most).
    std::array<FirLine<2 * kMaxTaps>, kChannels> delay_line{};
    std::array<FirLine<2 * kMaxTaps>, kChannels> saved_line{};
    // Fast form.
    alignas(64) std::array<float, kMaxKernel + 2> kernel_spectrum{};
    alignas(64) std::array<float, kMaxKernel + 2> work{};
    std::array<std::array<float, kTailFloats>, kChannels>
        provisional_tail{};  // the unwindowed tail convolved last block
    std::array<std::array<float, kTailFloats>, kChannels>
        carry{};  // last block's output that reaches into this one
    int32_t kernel_order = -1;
    int32_t kernel_size = -1;  // J

private:
    void run_slow(const OverlapWindows& win, float* r, int32_t ch);
    void run_fast(const OverlapWindows& win, float* r, int32_t ch, int32_t carry_length);

    int32_t cached_kernel_size_ = -1;
    float cached_lookahead_ = -1.0f;
    int32_t cached_carry_ = -1;
};

// "Phase Delay Equalizer": straightens (or shapes) the group delay of the
// programme by the drawn curve (milliseconds per frequency), with a level
// that stays flat. The curve becomes an all-pass whose phase is the running
// sum of the delays along the bins; its impulse response, cut with linear
// fades at both ends, is the filter. The step delays the programme by the
// filter's latency (T minus the tap of the response's centre).
class PhaseEqualizer : public ChainModule {
public:
    static constexpr int32_t kResponseOrder = 14;
    static constexpr int32_t kResponseSize = 16384;

    // Takes `eq_settings` (null: none) until the first set-up step.
    explicit PhaseEqualizer(const PhaseEqualizerSettings* eq_settings);
    void reset() override {}

    // The set-up step: the rate and order of `format`, the response and the
    // taps of the curve of `eq_settings` (copied), and the filter's
    // switches; `extra_delay` more samples of plain delay where the taps
    // have room for them (the chain asks for a few, so that the delay comes
    // to whole frames of another rate). The chain calls it outside the
    // processing threads when the configuration changes.
    void prepare(const StreamFormat& format, const PhaseEqualizerSettings& eq_settings,
                 int32_t extra_delay = 0);
    // The block in place through the filter of the set-up step; nothing
    // before it or without settings.
    void process(const PlanarCall& call);
    // Rebuilds the response and the taps when the rate, a point of the
    // curve, "Lookahead", "Lookahead Slope" or the extra delay changed.
    void update_response(const EqualizerCurve& curve);

    std::array<float, kResponseSize / 2 + 1> delay_bins{};  // ms per bin of the 16384-point FFT
    alignas(64) std::array<float, kResponseSize + 2> response{};
    std::unique_ptr<PhaseEqualizerFir> fir;

private:
    PhaseEqualizerSettings settings_{};  // as the latest set-up took them
    bool has_settings_ = false;
    float cached_rate_ = -1.0f;
    int32_t cached_count_ = 0;
    int32_t cached_size_ = -1;
    float cached_lookahead_ = -1.0f;
    float cached_slope_ = -1.0f;
    int32_t extra_delay_ = 0;
    int32_t cached_extra_delay_ = -1;
    // The filter's switches as the set-up step took them.
    bool slow_ = false;
    float lookahead_ = 0.0f;
    bool prepared_ = false;
};

// Where the phase equaliser cuts its response out, in the reversed response
// R[n] = response[16384 - n], in which a delay of d ms lies near
// n = 8192 - d r / 1000: from a fade-in of `fade_in` samples after `base`
// (a margin before the largest delay) to `end` (the look-ahead after the
// smallest delay), faded out over its last `fade_out` samples.
struct PhaseEqualizerCut {
    int32_t margin = 0;    // M: a quarter of the span of the delays, plus 16
    int32_t fade_out = 0;  // E
    int32_t end = 0;       // u
    int32_t fade_in = 0;   // k
    int32_t base = 0;
    int32_t first = 0;  // s: the taps are R[s + 1] .. R[s + T]
    int32_t taps = 0;   // T, below 1 when the cut lies outside the response

    // The samples by which the step delays the programme: T minus the tap
    // that holds the response's centre (one sample for the single tap that
    // stands in for a cut outside the response).
    int32_t latency() const;
};

// The cut for curve delays between `smallest` and `largest` (ms, each
// already held to at most 10 and at least -10) at `rate`, with "Lookahead"
// and "Lookahead Slope".
PhaseEqualizerCut phase_equalizer_cut(float smallest, float largest, float rate, float lookahead,
                                      float slope);

// The delay of the phase equaliser with these settings at `rate`, in
// samples of that rate: what the chain's delay has to count for it.
int32_t phase_equalizer_latency(const PhaseEqualizerSettings& settings, float rate);

struct EqualizerCall {
    StageBlock block;
    float* signal = nullptr;
    uint8_t* toggle = nullptr;
    int32_t mode = 0;  // not used
};

// The equaliser: the drawn level curve (dB per frequency) as a zero-phase
// gain per FFT bin of each block.
class Equalizer : public ChainModule {
public:
    static constexpr int32_t kBins = 2336;

    // Takes `eq_settings` (null: none) until the first set-up step.
    explicit Equalizer(const EqualizerSettings* eq_settings);
    void reset() override {}

    // The set-up step: the transform order and rate of `format`, the bin
    // gains of the curve of `eq_settings` (copied) and the level the budget
    // takes. The chain calls it outside the processing threads when the
    // configuration changes.
    void prepare(const StreamFormat& format, const EqualizerSettings& eq_settings);
    // The block in place with the gains of the set-up step; nothing before
    // it or without settings.
    void process(const EqualizerCall& call);
    // Rebuilds the bin levels and gains when the rate, a point of the curve
    // or the FFT size changed.
    void update_gains(const EqualizerCurve& curve);
    // The largest bin gain of the settings' curve at the set-up step's rate
    // and FFT size (linear; 1.0 without settings or before the set-up
    // step): the driver's level budget takes it into account.
    float level() const { return level_; }

    std::array<float, kBins> bin_levels{};  // dB per bin 0 .. N/2
    std::array<float, kBins> bin_gains{};
    float max_gain = 1.0f;  // largest of `bin_gains` after the last rebuild

private:
    EqualizerSettings settings_{};  // as the latest set-up took them
    bool has_settings_ = false;
    float cached_rate_ = -1.0f;
    int32_t cached_count_ = 0;
    int32_t cached_size_ = -1;
    // What the last level was worked out from, and the level.
    struct LevelKey {
        std::array<float, EqualizerCurve::kMaxPoints> points{};
        int32_t point_count = -1;
        int32_t end_marker = 0;
        float rate = -1.0f;
        int32_t size = -1;
    };
    // The level for `format`, kept for the curve, rate and size it was
    // worked out for.
    float level_for(const StreamFormat& format);
    LevelKey level_key_;
    float level_ = 1.0f;
    bool prepared_ = false;
};

}  // namespace vantrel
