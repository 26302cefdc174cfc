#pragma once
// A capture ring of 16-bit values that keeps the latest stretch of one
// signal (an input or output channel, the signal before or after a tilt
// filter) for waveform displays and the block statistics. Writers append
// value x scale, clamped to the 16-bit range and truncated toward zero; a
// recorder of factor 4 first raises the rate of what it records fourfold by
// FFT interpolation (frames of 256 samples overlapping by 32, each giving
// 896 values), so that peaks between samples show. Per chain number (0..16)
// a recorder remembers the write index at which that chain's last block
// ended (its mark); TapSet::resize turns a mark and a display delay into a
// read position.
//
// Threads: each recorder has one writer (the feeding thread for the input
// recorders, the collect thread for the output ones); the block statistics
// read it from the feeding thread and TapSet::resize sets its read position
// from the collect thread. Everything shared is a relaxed atomic, so a
// reader sees each value whole, of the latest or the current block. The
// busy and frozen bytes only tell a ring swap (which waits for a writer to
// leave) and the writers apart; a larger ring is installed before the old
// one is retired, so a writer never writes past either.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/chain_module.h"
#include "platform/memory.h"

namespace vantrel {

// Holds a ring's value array.
struct RingHolder {
    std::unique_ptr<std::atomic<int16_t>[]> values;
};

// Converts `count` values x scale as a recorder stores them (clamped to the
// 16-bit range, truncated toward zero, 0 for NaN) into `words`.
void tap_words(const float* x, int32_t count, float scale, int16_t* words);

// Each recorder starts a cache line of its own: the collect thread and the
// per-sample entry write neighbouring recorders at once.
class alignas(64) TapRecorder : public ChainModule {
public:
    static constexpr int kMarks = 17;
    static constexpr int kFrame = 256;     // input samples per frame of the 4x path
    static constexpr int kCarry = 32;      // carried into the next frame
    static constexpr int kUpFrame = 1024;  // interpolated values per frame
    static constexpr int kCrossfade = 128;
    static constexpr int kUpEmit = kUpFrame - kCrossfade;  // 896 values per frame

    // A ring of length x factor / 8 values (factor 1 or 4).
    TapRecorder(const ModuleContextPair& context, int32_t length, int32_t factor);
    ~TapRecorder() override;
    TapRecorder(const TapRecorder&) = delete;
    TapRecorder& operator=(const TapRecorder&) = delete;

    // Appends x x scale; the index advances also while frozen.
    void push_value(float x, float scale);
    // Appends `count` values x scale, as that many push_value calls would
    // (the index advances also while frozen), under one writer section.
    void push_values(const float* x, int32_t count, float scale);
    // The same for values converted already (tap_words): a signal that goes
    // to several recorders is converted once.
    void push_words(const int16_t* words, int32_t count);
    // Appends `count` samples (x 0.5; through the 4x path for factor 4) and
    // records the mark of `chain` (none for a number outside 0 .. 16). Nothing
    // is written and the index stays while frozen.
    void push_block(const float* samples, int32_t count, int32_t chain);
    // Sets the mark of `chain` to the write index (none outside 0 .. 16).
    void set_mark(int32_t chain);
    // Completes a pending ring swap (waits at most 1000 ms for the mutex).
    void complete_swap();
    // The grow check and read position of TapSet::resize.
    void resize_to(float delay_value, int32_t chain, bool set_delay);

    // Reader side.
    int16_t value(int32_t index) const;
    int32_t current_size() const { return size.load(std::memory_order_relaxed); }

    // ---- fields
    float* input_frames[2] = {nullptr, nullptr};      // 288 floats each (factor 4)
    float* upsampled_frames[2] = {nullptr, nullptr};  // 1056 floats each (factor 4)
    std::atomic<int32_t> size{0};
    std::atomic<RingHolder*> ring_holder{nullptr};  // the ring in use (owned by ring_)
    std::atomic<int32_t> write_index{0};
    std::array<std::atomic<int32_t>, kMarks> marks{};
    std::atomic<int32_t> read_position{0};
    std::atomic<float> display_scale{0.0f};  // samples per delay unit; 0 and not set by the system
    std::atomic<float> delay{0.0f};
    int32_t factor = 1;
    std::atomic<int32_t> frame_fill{0};
    int32_t frame_index = 0;
    ModuleContextPair context;
    std::atomic<int32_t> unclipped_run{0};
    std::atomic<int32_t> wrap_count{0};
    int32_t pending_size = 0;
    std::atomic<int32_t> requested_size{0};
    uint8_t swap_pending = 0;
    float fade_in_32[32] = {};
    float fade_out_32[32] = {};
    float fade_in_128[128] = {};
    float fade_out_128[128] = {};
    std::atomic<uint8_t> busy{0};
    std::atomic<uint8_t> frozen{0};
    std::mutex mutex;
    // The rate and length in samples set by TapSet::set_rates (configured
    // count x rate); kept for the displays.
    float sample_rate = 0.0f;
    float length = 0.0f;
    int32_t configured_count = 0;

private:
    void store(int32_t index, float v);
    // Writes `count` values x scale from the write index on, wrapping at
    // the ring's end, and advances the index past them.
    void store_run(const float* x, int32_t count, float scale);
    void advance();
    void grow();
    void run_frame();
    AlignedArray<float> frame_block_;  // the four frame buffers
    std::unique_ptr<RingHolder> ring_;
    // The ring a grow replaced, kept until the swap completes (no writer is
    // in it any more).
    std::unique_ptr<RingHolder> retired_ring_;
};

}  // namespace vantrel
