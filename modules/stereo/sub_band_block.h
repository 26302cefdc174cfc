#pragma once
// The sub-band block: holds a processed stereo block, frequency by
// frequency, to the level envelope of a copy of the block taken before the
// processing. It works in sub-frames of 256 samples with half overlap, so it
// follows the reference closely in time, and only ever lowers the processed
// block's levels. The stereo phase processor and the stereo boost use it
// to keep their result from exceeding what went in.

#include <array>
#include <cstdint>

#include "engine/chain_module.h"

namespace vantrel {

class ScratchPool;

class SubBandBlock : public ChainModule {
public:
    static constexpr int32_t kOrder = 8;
    static constexpr int32_t kSize = 256;  // sub-frame N
    static constexpr int32_t kHop = 128;   // H
    static constexpr int32_t kBins = 128;

    SubBandBlock();
    // Clears both switches.
    void reset() override;

    // Overwrites the first 2^order samples of channels 0 and 1 of
    // `processed` (planar, 4608 floats apart) with the block limited to the
    // envelope of `reference`. `overlap_a` and `overlap_b` (the block
    // format's two overlaps) set the lengths over which the result fades
    // back into the unlimited block at its start and end. A block order
    // below 8 is left as it is.
    void limit_to_reference(const ModuleContextPair* context, ScratchPool& pool, float* processed,
                            const float* reference, int32_t order, int32_t overlap_a,
                            int32_t overlap_b);

    uint8_t limit_on = 0;               // the per-bin limit runs only when set
    uint8_t loose_limit = 0;            // 1.2 x the envelope with a slower spread instead of 1 x
    std::array<float, 128> envelope{};  // the reference's envelope of the last sub-frame

private:
    // One sub-frame: C (processed, two channels 4608 apart) limited to O.
    void limit_frame(float* c, float* o);
    // The per-bin limit on the two sub-frame spectra.
    void limit_bins(const float* o, float* c);

    uint8_t windows_pending_ = 1;
    // Table n (1 .. 11): the square root of the periodic Hann window of
    // length 2^n (table 0 stays empty); the comparison reads table 8, for
    // which W[i]^2 + W[i + 128]^2 = 1.
    static constexpr int32_t kWindowTables = 12;
    static constexpr int32_t kWindowTableSize = 2048;
    std::array<std::array<float, kWindowTableSize>, kWindowTables> window_tables_{};
};

}  // namespace vantrel
