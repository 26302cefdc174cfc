#pragma once
// The output filter: the recursive highpass of the output stage (a Chebyshev
// type I design with 0.1 dB of passband ripple, order 2, 4, 6 or 8), its
// coefficients looked up in a table of designs on a fixed grid of cutoffs,
// with its state carried across the chain's block overlaps.

#include <array>
#include <cstdint>

#include "engine/chain_module.h"
#include "settings/engine_settings.h"
#include "engine/stage_call.h"

namespace vantrel {

struct BiquadCall {
    StageBlock block;
    float* signal = nullptr;
    uint8_t* toggle = nullptr;
    float cutoff = 0.0f;  // Hz
};

// One row of the coefficient table: the gain K0, then (a2, a1) of each
// second-order section, the section nearest the passband edge first.
struct BiquadRow {
    double gain = 1.0;
    std::array<double, 8> sections{};  // a2_1, a1_1, a2_2, a1_2, ...
};

// The grid of cutoffs the table holds (Hz at 44,100 Hz): 5 .. 100 in steps
// of 5, 110 .. 200 in 10, 220 .. 400 in 20 and 440 .. 600 in 40.
inline constexpr int32_t kBiquadGridSize = 45;
inline constexpr double kBiquadReferenceRate = 44100.0;

// The grid frequency a cutoff of `c` Hz at the reference rate is quantised
// to (5 for 0, below or not a number; at most 600).
double biquad_grid_frequency(double c);
// The table row of order n (2, 4, 6 or 8) and grid frequency g: a highpass
// whose passband edge lies at 1.01 g + step / 5 Hz (step the grid step at g)
// and whose gain at half the sample rate is exactly 1. Null for another
// order or a g off the grid.
const BiquadRow* biquad_row(int32_t n, double g);

// Removes the programme below the cutoff (rumble, DC) with a steep
// recursive highpass. Runs in place on every channel of the block, in double
// precision; the cutoff is scaled to the 44.1 kHz table, so the realised
// edge stays near the requested one at any rate.
class TabulatedBiquad : public ChainModule {
public:
    static constexpr int32_t kChannels = 8;

    // Takes the order of `filter_settings` at once (the set-up step takes
    // it again); without settings the order stays 1.
    explicit TabulatedBiquad(const OutputFilterSettings* filter_settings);
    // Clears the state and the overlap store; the order becomes 1 until the
    // next block sets it.
    void reset() override;

    // The set-up step: the stream's rate and the order of the settings'
    // design; the table of designs is built here at the latest, not on a
    // processing thread. The chain calls it outside the processing threads
    // when the configuration changes.
    void prepare(const StreamFormat& format, const OutputFilterSettings& filter_settings);
    // The settings as the latest set-up step took them (defaults before it).
    const OutputFilterSettings& settings() const { return settings_; }
    // The block in place at the call's cutoff, with the rate and order of
    // the set-up step.
    void process(const BiquadCall& call);

    // Looks up the coefficients of cutoff f (Hz at the module's rate) and
    // order n; another order than 2, 4, 6 or 8 keeps the previous ones.
    void select_coefficients(float f, int32_t n);
    // One step of the cascade on q (in place) with a channel's state.
    void filter_sample(float& q, std::array<double, 8>& state) const;

private:
    float cutoff_hz_ = 0.0f;
    int32_t filter_order_ = 1;
    BiquadRow coefficients_;
    std::array<std::array<double, 8>, kChannels> channel_state_{};  // (h1, h2) per section
    std::array<std::array<double, 8>, kChannels> saved_state_{};
    std::array<std::array<float, 4608>, kChannels>
        overlap_store_{};  // the previous block's input tail
    // The order the set-up step took (`BpPlOrd`); without settings the
    // filter keeps its order.
    int32_t order_setting_ = 1;
    bool has_order_setting_ = false;
    OutputFilterSettings settings_{};  // the set-up step's copy
};

}  // namespace vantrel
