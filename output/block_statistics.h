#pragma once
// The per-block statistics of the engine: the input and output peaks that
// the progress line shows as meters (16-bit units, 32,768 = full scale) and
// the inputs of the block-timing and level statistics.
//
// STAND-IN for the statistics of the output stage: the four peaks, the
// inputs the per-sample entry fills, the base rate the configuration update
// writes, and an update that only counts the pairs it was given.

#include <array>
#include <cstdint>

namespace vantrel {

class StreamSlots;
struct PerfTimer;
class TapRecorder;
class ProcessingChain;
class Framework;

class BlockStatistics {
public:
    static constexpr int kRecorderRefs = 13;

    BlockStatistics() = default;
    ~BlockStatistics() = default;  // releases nothing
    BlockStatistics(const BlockStatistics&) = delete;
    BlockStatistics& operator=(const BlockStatistics&) = delete;

    // The two histogram-median ratios of a timer's block timings
    // (STAND-IN: no histograms yet, both 0).
    void median_ratios(const PerfTimer& timer, float& ratio1, float& ratio2) const;
    // The per-block update for `pair_count` stereo pairs (STAND-IN: only
    // counts them).
    void update(int32_t pair_count, ProcessingChain* chain, Framework* live);

    // Read and cleared by the progress line.
    float input_peak_left = 0.0f;
    float input_peak_right = 0.0f;
    float output_peak_left = 0.0f;
    float output_peak_right = 0.0f;
    // Inputs written before each update.
    float decimation_factor = 1.0f;
    float internal_factor = 1.0f;
    uint8_t stereo_boost_image_path = 0;
    uint8_t fm_on = 0;
    uint8_t valid_preemphasis = 0;
    uint8_t am_path = 0;
    uint8_t am_preemphasis = 0;
    uint8_t rms_style_agc = 0;
    float output_rms = 0.0f;
    float output_rms_second = 0.0f;
    StreamSlots* slots = nullptr;
    PerfTimer* timer = nullptr;
    std::array<TapRecorder*, kRecorderRefs> recorders{};
    float base_rate = 0.0f;  // written by the configuration update
    int64_t updated_pairs = 0;  // STAND-IN bookkeeping: pairs given to update
};

}  // namespace vantrel
