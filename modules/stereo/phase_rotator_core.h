#pragma once
// The block operation of the phase rotator: it turns the phase of every
// frequency of the programme by the rotator's per-bin curve and leaves every
// level as it was.
//
// The full PhaseRotator of the stereo and phase section (`update_curve`,
// which builds the curve from the "Phase Rotator" settings) derives from
// this class; until it exists the curve is whatever its owner writes into
// `curve_cos` and `curve_sin` (at construction: no rotation).

#include <array>
#include <cstdint>

#include "engine/chain_module.h"
#include "engine/engine_settings.h"
#include "engine/stage_call.h"

namespace vantrel {

inline constexpr int32_t kRotatorMaxOrder = 12;
inline constexpr int32_t kRotatorMaxHalf = 2048;

// Rotates the phase of each FFT bin of a whole block by minus the stored
// angle phi(k) (a circular all-pass filter of the block length): a sine of
// bin k comes out as the same sine delayed by phi(k) radians of its own
// period. Levels are unchanged; nothing is kept between blocks.
//
// In the chain it takes the block's rate and order, brings its curve up to
// date and rotates every channel of a block whose length is the FFT size
// (other blocks pass unchanged).
class PhaseRotatorCore : public ChainModule {
public:
    // `rotator_settings`: the "Phase Rotator" settings the curve is built
    // from (not owned; may be null).
    explicit PhaseRotatorCore(const PhaseRotatorSettings* rotator_settings = nullptr);
    ~PhaseRotatorCore() override;

    // The chain's call.
    void rotate(const PlanarCall& call);

    // Rebuilds the curve for the current rate, order and settings. The core
    // keeps the curve its owner wrote; the full rotator replaces this.
    virtual void update_curve() {}

    // The rotator's order (at most 12), size 2^order and half size.
    void set_order(int32_t order);

    // In place on `channels` planar channels (4608 floats apart) of the
    // rotator's size: forward FFT, `apply_curve`, inverse FFT. The toggle
    // byte picks the channel order (clear: upward) and is inverted.
    void process_channels(const ModuleContextPair& context, float* block, int32_t channels, uint8_t& toggle);

    // Multiplies bins 0 .. half - 1 of a packed spectrum by cos(phi) - j sin(phi);
    // the bin at half keeps its value.
    void apply_curve(float* spectrum) const;

    std::array<float, kRotatorMaxHalf> curve_cos;  // cos(phi(k))
    std::array<float, kRotatorMaxHalf> curve_sin;  // sin(phi(k))
    const PhaseRotatorSettings* settings = nullptr;
};


}  // namespace vantrel
