#pragma once
// The engine's monitoring record. After every block the feeding thread hands
// on, update() turns the tap recorders' window peaks, the output RMS and the
// load of every block timer into display histories (LevelHistory: three
// rings of 2400 entries, one entry per display tick of 1024 base-rate
// frames). On the command-line road the progress line reads the four
// progress peaks (input and output, left and right, in 16-bit units, raised
// at every tick) and zeroes them.
//
// Threads: update() runs on the feeding thread; the histories and peaks are
// relaxed atomics, so a display reading them from another thread sees every
// value whole.

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/level_history.h"

namespace vantrel {

class StreamSlots;
struct PerfTimer;
class TapRecorder;
class ProcessingChain;

// The gain law of the level processors on a displayed value: mode 1
// b + (1 - b) d, mode 2 1 / (b + (1 - b) / d), else d, with d = c held to
// 0 .. 1.
float display_gain_law(int mode, float b, float c);

// Peak (16-bit units) of 1024 entries of a recorder at its display window,
// stepping by its factor; with `clamp` (kept only while the recorder's
// latest clip lies inside the window) at most 32767.
float recorder_window_peak(const TapRecorder& r, int32_t count, float rate, bool clamp);

class BlockStatistics {
public:
    static constexpr int kRecorderRefs = 13;
    static constexpr int kTickFrames = 1024;
    static constexpr int kChainTimers = 7;
    static constexpr int kSecondTimers = 2;

    BlockStatistics() = default;
    ~BlockStatistics() = default;  // releases nothing
    BlockStatistics(const BlockStatistics&) = delete;
    BlockStatistics& operator=(const BlockStatistics&) = delete;

    // Mean and median load of a timer's last 128 blocks.
    void median_ratios(const PerfTimer& timer, float& mean_load, float& median_load) const;
    // The per-block update for `pair_count` frames at the input rate, with
    // the engine's block timer, the seven chain timers of the live framework
    // and the two of the second (each may be null).
    void update(int32_t pair_count, ProcessingChain* chain, const PerfTimer* engine_timer = nullptr,
                const PerfTimer* chain_timers = nullptr, const PerfTimer* second_timers = nullptr);

    // Progress peaks: input left, input right, output left, output right.
    float progress_peak(int i) const { return progress_peaks[static_cast<std::size_t>(i)].load(std::memory_order_relaxed); }
    // Reads the four peaks and zeroes them.
    std::array<float, 4> take_progress_peaks();

    // ---- inputs written before each update
    float internal_factor = 1.0f;
    float decimation_factor = 1.0f;  // the block-length divisor: ticks count base-rate frames
    float sample_rate = -1.0f;       // base rate, written by the configuration update
    uint8_t stereo_boost_image_path = 0;
    uint8_t fm_on = 0;
    uint8_t valid_preemphasis = 0;
    uint8_t am_path = 0;
    uint8_t am_preemphasis = 0;
    uint8_t rms_style_agc = 0;
    float output_rms = 0.0f;
    float output_rms_fill = -1.0f;
    StreamSlots* slots = nullptr;
    PerfTimer* timer = nullptr;      // the further block timer
    std::atomic<uint8_t> display_new{0};
    std::array<TapRecorder*, kRecorderRefs> recorders{};  // slots 1 .. 6 and 11 .. 17 of the tap set
    std::array<std::atomic<float>, 4> progress_peaks{};

    // ---- histories
    LevelHistory output_rms_history;
    std::array<LevelHistory, 2> input_histories;       // per channel: input / gained input
    std::array<LevelHistory, 6> output_histories;      // monitor and output taps
    std::array<LevelHistory, 3> tilt_histories;        // output and tilt taps
    LevelHistory engine_timer_history;
    std::array<LevelHistory, kChainTimers> chain_timer_histories;
    std::array<LevelHistory, kSecondTimers> second_timer_histories;
    LevelHistory further_timer_history;
    uint8_t histories_valid = 0;

    int32_t tick_count = 0;
    int64_t updated_pairs = 0;  // frames given to update, for the displays' pace
    int64_t ticks = 0;

private:
    void tick(float duration, ProcessingChain* chain, const PerfTimer* chain_timers, const PerfTimer* second_timers);
    float engine_mean_ = 0.0f;
    float engine_median_ = 0.0f;
};

}  // namespace vantrel
