#pragma once
// Small spectral helpers that several stages share: per-bin gains, the
// per-sample gain rider of the spectral single-band compressor, the FFT-order
// setters of the declipper and the level setter of the pre-compressor. The
// modules that hold this state live with their stages; these helpers work on
// the parts of them that they need.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/chain_module.h"

namespace vantrel {

// Multiplies bins [first_bin, end_bin) of two spectra (one complex value,
// two floats, per bin) by gains[k], real and imaginary part alike. The range
// is meant to be a multiple of 4 long; a remainder is handled too.
void apply_bin_gains(int32_t first_bin, int32_t end_bin, const float* gains, const float* a_in,
                     const float* b_in, float* a_out, float* b_out);

// The settings the SB1 gain rider reads (spectral form of the single-band
// compressor). Gains are linear factors; threshold in 16-bit sample units.
struct Sb1GainSettings {
    float floor = 0.0f;      // g_min: the gain never falls below it on attack
    float rest_gain = 1.0f;  // g_rest: the gain it recovers towards
    int32_t threshold = 0;   // T
    float release = 0.0f;    // r, per sample
    float attack = 0.0f;     // a, per sample
    float offset = 0.0f;     // o: level offset
};

// Rides the level of one or two channels down when it exceeds the threshold
// and lets it recover towards the rest gain at a rate that ramps up after
// each attack; the overlap stretch of a block is replayed from the state
// saved where it began. Windows and the history are stereo pairs.
class Sb1SpectrumCore {
public:
    static constexpr int32_t kHistoryPairs = 4097;

    explicit Sb1SpectrumCore(int32_t channels = 2);

    // One value of the alternating channel (c = (c + 1) AND (channels - 1)).
    void track_gain(float x);
    // In place on `count` stereo pairs with the stream's two windows
    // (w1, w2: one entry per pair) and overlap length `overlap_pairs`.
    void process(const float* w1, const float* w2, float* pairs, int32_t count);

    Sb1GainSettings settings;
    int32_t channels = 2;
    int32_t channel = 0;
    int32_t overlap_pairs = 0;  // V
    std::array<float, 2> gain{1.0f, 1.0f};
    std::array<float, 2> ramp{0.0f, 0.0f};
    std::array<float, 2> saved_gain{1.0f, 1.0f};
    std::array<float, 2> saved_ramp{0.0f, 0.0f};
    std::vector<float> history;  // kHistoryPairs pairs
};

// The geometry of one declipper channel that its set_fft_order writes, and
// the two buffers it clears (1,280 and 163,840 values; owned by the channel).
struct DeclipperChannelGeometry {
    static constexpr int32_t kSmallBufferFloats = 1280;
    static constexpr int32_t kLargeBufferFloats = 163840;

    int32_t order = 0;
    int32_t size = 0;
    int32_t mask = 0;
    int32_t half_size = 0;
    int32_t half_mask = 0;
    int32_t frame_count = 1;
    int32_t step = 128;
    std::array<int32_t, 3> counters{};
    uint8_t restart = 0;
    float* small_buffer = nullptr;
    float* large_buffer = nullptr;
};

// Order n (clamped to 1..16), size 2^n, masks, halves; frame count
// max(1, 2^n / 512), step 128 / frame count, counters 0, restart set, both
// buffers cleared.
void declipper_channel_set_fft_order(DeclipperChannelGeometry& channel, int32_t n);

// The declipper engine's order: each of its eight channels, then its own
// geometry as ChainModule::set_order.
void declipper_engine_set_fft_order(ChainModule& engine,
                                    std::span<DeclipperChannelGeometry, 8> channels, int32_t n);

// The pre-compressor's set_level: the four level fields of each of its seven
// power-level processors become v, and its four gains 1.0.
void ag_set_level(std::span<const std::span<float, 4>, 7> processor_levels,
                  std::span<float, 4> gains, float v);

}  // namespace vantrel
