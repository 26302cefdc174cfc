#pragma once
// The FM hiss remover: takes the hiss of a weak FM stereo reception off the
// input in the pre-chain. Hiss on an FM stereo signal is the part in which
// left and right disagree, so per frequency bin it measures how far the two
// spectra differ from their common part, estimates from that measure over
// the bins a hiss level per frame, steadies the level with a history of a few
// seconds and a hold logic, and takes from both channels of each bin a
// share that is balanced between them and stripped of its common (mid) part.
// Long blocks are streamed through overlapping frames of 1024 points (hop
// 512 stereo frames, a delay of 1024 stereo frames inside the block, which
// the block is treated as circular for); blocks of fewer than 1024 frames
// are one frame each.
//
// Glossary: N = FFT size in points, H = hop in stereo frames (N / 2); A, B,
// C = per bin the average magnitude, the disagreement measure and its
// steeper form; lambda = the frame's hiss level; d = history length in
// frames; "meter" = the nine display values, [6] removed and [7] input
// magnitude sums of the latest frame.

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/chain_module.h"
#include "engine/module_meter.h"
#include "settings/engine_settings.h"
#include "engine/stage_call.h"
#include "platform/memory.h"

namespace vantrel {

struct HissCall {
    StageBlock block;
    float* pairs = nullptr;  // interleaved stereo, `block.frames` frames
    uint8_t difference = 0;  // output what is removed instead of the result
};

class FhModule : public ChainModule {
public:
    static constexpr int32_t kLongOrder = 10;  // frames of long blocks: 1024 points
    static constexpr int32_t kMaxHistory = 1023;

    // Set up for `hiss_settings` (null: the blocks pass until the first
    // set-up step).
    explicit FhModule(const FmHissSettings* hiss_settings);
    // The set-up step: the section's settings, copied for every block until
    // the next set-up.
    void prepare(const FmHissSettings& hiss_settings);
    // The section as the latest set-up took it (the driver's "Difference").
    const FmHissSettings& settings() const { return settings_; }

    // In place on the interleaved block.
    void remove_hiss(const HissCall& call);

    // The nine meter values (see the glossary) and whether a frame has been
    // processed since the flag was last taken (set at the end of every bin
    // step on the processing thread, taken by the display on another).
    const std::array<float, 9>& meter() const { return meter_; }
    bool take_new_frame() { return new_frame_.exchange(0, std::memory_order_relaxed) != 0; }
    std::atomic<uint8_t>* new_frame_flag() { return &new_frame_; }
    // The latest frame's removed and input magnitude sums, for the block
    // statistics (written by the processing thread, read by the collector).
    const std::array<MeterValue, 2>& published_sums() const { return published_; }

private:
    void set_order(int32_t n);
    void ensure_order(int32_t n) {
        if (n != order_) set_order(n);
    }
    void push_value(float v);
    float pop_value();
    void frame_step();
    void analyse();
    void bin_step(float* spectrum);
    int32_t history_length() const;
    float hiss_level(float frame_level);
    float hold_level(float level, float common_level);
    void synthesise();
    void process_short_block(float* pairs, int32_t frames, bool difference);

    FmHissSettings settings_{};  // as the latest set-up took them
    bool has_settings_ = false;
    int32_t order_ = -1;
    int32_t size_ = 0;    // N, points per frame
    int32_t hop_ = 0;     // H, stereo frames per hop
    int32_t values_ = 0;  // values per hop (2 H = N)
    int32_t ring_length_ = 0;
    int32_t fill_ = 0;
    int32_t write_ = 0;
    int32_t read_ = 0;
    int32_t read_step_ = 0;
    uint8_t primed_ = 0;
    uint8_t cleared_once_ = 0;
    std::atomic<uint8_t> new_frame_{0};
    uint8_t learning_ = 1;
    int32_t learning_count_ = 0;
    int32_t hold1_ = 0, hold2_ = 0;
    float smoothed_ = 0.0f;  // Ls
    float mean_left_ = 0.0f, mean_right_ = 0.0f;
    float rate_ = 0.0f;
    std::array<float, 9> meter_{0, 0, 0, 0, 0, 1, 0, 0, 0};
    std::array<MeterValue, 2> published_{};
    AlignedArray<float> in_ring_, out_ring_, ramp_;
    AlignedArray<float> spectrum_, previous_hop_, tail_, frame_, history_, history_sorted_;
    AlignedArray<float> a_, b_, c_, sorted_b_, sorted_c_, scratch_, result_;
};

}  // namespace vantrel
