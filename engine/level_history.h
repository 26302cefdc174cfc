#pragma once
// One display trace of the block statistics: three rings of 2400 values
// (an entry per display tick), the index the next tick writes, one read
// position per display consumer, and the length of the latest tick in
// seconds (negative: only the newest entry is shown). The statistics write
// it on the feeding thread; the rings, the write index and the tick length
// are relaxed atomics, so a display on another thread reads whole values.

#include <array>
#include <atomic>
#include <cstdint>

namespace vantrel {

inline constexpr int kLevelHistoryConsumers = 19;

struct LevelHistory {
    static constexpr int kEntries = 2400;

    LevelHistory() { reset(); }
    LevelHistory(const LevelHistory&) = delete;
    LevelHistory& operator=(const LevelHistory&) = delete;

    // Zeroes the rings, the indexes and the tick length.
    void reset() {
        for (auto& r : rings)
            for (auto& v : r) v.store(0.0f, std::memory_order_relaxed);
        write_index.store(0, std::memory_order_relaxed);
        read_index.fill(0);
        seconds_per_entry.store(0.0f, std::memory_order_relaxed);
        current = -1.0f;
        clip_flag = 0;
    }
    // Stores one entry of three values with the tick length and advances
    // the write index (2400 wraps to 0).
    void write(float a, float b, float c, float duration) {
        int32_t i = write_index.load(std::memory_order_relaxed);
        if (i < 0 || i >= kEntries) i = 0;
        rings[0][static_cast<std::size_t>(i)].store(a, std::memory_order_relaxed);
        rings[1][static_cast<std::size_t>(i)].store(b, std::memory_order_relaxed);
        rings[2][static_cast<std::size_t>(i)].store(c, std::memory_order_relaxed);
        seconds_per_entry.store(duration, std::memory_order_relaxed);
        write_index.store(i + 1 >= kEntries ? 0 : i + 1, std::memory_order_relaxed);
    }

    std::array<std::array<std::atomic<float>, kEntries>, 3> rings{};
    std::atomic<int32_t> write_index{0};
    std::array<int32_t, kLevelHistoryConsumers> read_index{};
    std::atomic<float> seconds_per_entry{0.0f};
    float current = -1.0f;
    uint8_t clip_flag = 0;
};

}  // namespace vantrel
