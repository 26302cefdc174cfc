#pragma once
// The declipper and the dequantiser of the pre-chain. The engine rebuilds
// clipped stretches (the declipper's settings) or coarsely quantised ones
// (the dequantiser's) channel by channel on the chain's workers; the wrapper
// is the stage around it: it follows the stream's FFT order, chooses the
// block weights the engine gets, lends it scratch buffers, writes the result
// back over the block and (declipper only) keeps a display capture and two
// level statistics per channel.
//
// Glossary: N = 2^order samples per channel and block (the stage runs on
// blocks of 2^6 to 2^12 samples whose size equals 2^order; others pass
// unchanged); planar channel k starts at 4608 k; "low floor" weights are the
// stream's flatter taper, used when no earlier restoration stage ran;
// "follow-on" weights are rebuilt from the block when one did.

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/chain_count.h"
#include "engine/chain_module.h"
#include "settings/engine_settings.h"
#include "engine/module_meter.h"
#include "engine/stage_call.h"
#include "modules/restore/declip_channel.h"
#include "platform/memory.h"

namespace vantrel {

class WindowSet;

inline constexpr int32_t kDeclipChannels = 8;
inline constexpr int32_t kDeclipMinOrder = 6;
// The chains that can have a block in one engine at once: each works in a
// lane of its own (records and buffers), the history is the engine's.
inline constexpr int32_t kDeclipLanes = kChainCount;  // one per chain

class DeclipperEngine : public ChainModule {
public:
    enum Mode : int32_t { kDeclip = 1, kDequantize = 2 };

    // The declipper's engine (worker job `code`), set up for the record
    // when there is one; the record is only read here (not kept).
    DeclipperEngine(const DeclipperSettings* declipper_settings, int32_t code);
    // The dequantiser's engine, the same.
    DeclipperEngine(const DequantizerSettings* dequantizer_settings, int32_t code);
    ~DeclipperEngine() override;

    void reset() override;
    // The set-up step (no block in the engine): every lane's channel records
    // take the settings and the iteration count is derived from them; the
    // blocks run with these until the next set-up. Each applies only to the
    // engine of its kind.
    void prepare(const DeclipperSettings& s);
    void prepare(const DequantizerSettings& s);
    // Order of the engine. The lanes take it with their next block; every
    // channel's declip history starts again with the first block of another
    // order (in the step that moves it, so in block order).
    void set_fft_order(int32_t n);

    // One block in lane `lane` in steps; those marked "in order" must see
    // the blocks in stream order, the others run in any order and in
    // several lanes at once:
    //  begin        (in order) copies `w` into the lane and weights `block`;
    //  measure      declipping: the tilt search of every channel;
    //  settle       (in order) declipping: moves the history (the tilt
    //               estimate, the long-term level ring) and takes the
    //               block's levels from it, the only step that touches it;
    //  reconstruct  marks the clipped samples and rebuilds channels 0..n-1
    //               into `out`;
    //  finish       (in order) makes the lane's results the engine's.
    // `block` is planar, weighted by the output window; the three buffers are
    // the wrapper's scratch (planar, 8 x 4608 floats each), `restoration` the
    // chain's. `jobs` are the lane's chain's workers.
    void begin(int32_t lane, const StageWeightSet& w, uint8_t workers, float* restoration,
               WorkerJobs* jobs, const float* block, float* out, const float* incoming_copy,
               float* incoming_copy_2, float* temp, int32_t overlap_a, int32_t overlap_b,
               int32_t n);
    void measure(int32_t lane);
    void settle(int32_t lane);
    void reconstruct(int32_t lane);
    void finish(int32_t lane);

    // The worker jobs: channel `channel` of the step lane `lane` posted
    // (without a lane: lane 0).
    void run_lane_job(int32_t lane, int32_t channel);
    void run_channel_job(int32_t channel) { run_lane_job(0, channel); }

    // The iteration counts of the two passes. The declip count follows
    // `DcQual`, taken at most at its settings row's maximum
    // (kMaxDeclipQuality), so no setting makes a block's work unbounded.
    static constexpr float kMaxDeclipQuality = 40.0f;
    static int32_t declip_iterations(const DeclipperSettings& s);
    static int32_t dequantize_iterations(const DequantizerSettings& s, float* sum);

    int32_t job_code = 0;
    int32_t mode = kDeclip;
    uint8_t use_workers = 1;
    StageWeightSet weights;  // the weights of the last block begun

    // Results of the last block finished. Per channel: the reliable flags
    // (declip mode), the declipped flags and statistics.
    const uint8_t* reliable_flags(int32_t channel) const {
        return reliable_.get() + static_cast<std::ptrdiff_t>(channel) * kChannelStride;
    }
    // The same flags of channel `k` as the latest block that lane `lane`
    // finished left them (what finish copied into the engine's flags), for
    // the lane's own chain thread while the other chains go on; `count` is
    // the number of flags (0 before the lane finished a declip block).
    const uint8_t* lane_flags(int32_t lane, int32_t k, int32_t& count) const;
    std::array<uint8_t, kDeclipChannels> declipped{};
    std::array<float, kDeclipChannels> statistics{};
    std::array<float, kDeclipChannels> peaks{};
    int32_t iteration_count = 0;
    // Channel record k of the lane of the last block finished, or of `lane`.
    const DeclipperChannel& channel(int32_t k) const { return channel(shown_lane_, k); }
    const DeclipperChannel& channel(int32_t lane, int32_t k) const {
        return *lanes_[static_cast<std::size_t>(lane)]->channels[static_cast<std::size_t>(k)];
    }

private:
    enum Step : int32_t { kMeasure, kReconstruct };
    // One chain's records, buffers and block.
    struct Lane {
        std::array<std::unique_ptr<DeclipperChannel>, kDeclipChannels> channels;
        AlignedArray<float> weighted;
        AlignedArray<float> output;
        AlignedArray<float> input_copy;
        std::array<uint8_t, kDeclipChannels> declipped{};
        std::array<float, kDeclipChannels> statistics{};
        std::array<float, kDeclipChannels> peaks{};
        int32_t iteration_count = 0;
        int32_t order = -1;      // the order of the records (-1: not set yet)
        int32_t flag_count = 0;  // flags of the latest declip block finished
        int32_t size = 0;        // samples per channel of the block (0: the block passes)
        int32_t step = kMeasure;
        uint8_t use_workers = 0;
        // The block.
        WorkerJobs* jobs = nullptr;
        float* restoration = nullptr;
        const float* block = nullptr;
        float* out = nullptr;
        const float* incoming_copy = nullptr;
        float* incoming_copy_2 = nullptr;
        float* temp = nullptr;
        int32_t overlap_a = 0;
        int32_t overlap_b = 0;
        int32_t channels_in_use = 0;  // what begin took
        int32_t active_channels = 0;  // while a step runs on the workers
    };

    void init(Mode kind, int32_t code);
    Lane& lane_at(int32_t lane) {
        return *lanes_[static_cast<std::size_t>(std::clamp(lane, 0, kDeclipLanes - 1))];
    }
    // Runs the lane's step over its channels: channel 0 here and channel k
    // on worker k, or every channel in turn.
    void run_step(Lane& lane);
    void run_channel(Lane& lane, int32_t k, int32_t portion);
    float* part(float* base, int32_t k) const {
        return base + static_cast<std::ptrdiff_t>(k) * kChannelStride;
    }

    int32_t iterations_ = 0;  // per block, from the latest set-up
    std::array<std::unique_ptr<DeclipperHistory>, kDeclipChannels> history_;
    std::array<std::unique_ptr<Lane>, kDeclipLanes> lanes_;
    AlignedArray<uint8_t> reliable_;
    int32_t shown_lane_ = 0;
};

// One call of the declip or dequantise stage.
struct DeclipCall {
    StageBlock block;
    float* signal = nullptr;
    uint8_t* toggle = nullptr;
    int32_t low_floor = 0;              // the low-floor mode byte of the switch record
    bool after_restoration = false;     // an earlier restoration stage processed this block
    uint8_t use_workers = 0;            // the chain's worker switch
    DeclipperEngine* engine = nullptr;  // the engine the stage runs
    // With a pipeline the stage keeps block order itself: the set-up runs in
    // the section the caller is in; the stage passes `measure_section`
    // without waiting for the tilt search, enters `history_section` to move
    // the history, passes `work_section` and rebuilds the block while later
    // blocks go on, then enters `hand_over_section` for what must follow the
    // block before. It walks every section it is given (0: none) whatever
    // it does. `lane` is the caller's chain.
    PipelineSections* pipeline = nullptr;
    int32_t measure_section = 0;
    int32_t history_section = 0;
    int32_t work_section = 0;
    int32_t hand_over_section = 0;
    int32_t lane = 0;
};

class DeclipperWrapper : public ChainModule {
public:
    static constexpr int32_t kCaptureFloats = 2368;
    enum Capture : int32_t {
        kInput0,
        kInput1,
        kDetilted0,
        kDetilted1,
        kVeilPos0,
        kVeilPos1,
        kVeilNeg0,
        kVeilNeg1,
        kOutput0,
        kOutput1,
        kUnreliable0,
        kUnreliable1,
        kCaptureArrays
    };

    DeclipperWrapper();
    ~DeclipperWrapper() override;
    void reset() override;

    void process(const DeclipCall& call);

    uint8_t use_workers = 1;
    uint8_t low_floor_mode = 0;
    uint8_t follow_on_mode = 0;
    int32_t capture_count = 2;
    // Raised after every block; the capture is taken anew by the block after
    // a display cleared it (the display polls from another thread).
    std::atomic<uint8_t> capture_ready{0};
    uint8_t capture_hold = 0;
    // Input level 0 and 1, restored level 0 and 1: maxima since last taken.
    std::array<float, 4> level_statistics{};
    uint8_t statistics_reset = 1;
    // The level statistics for the displays after every block; the request
    // starts a new hold period.
    std::array<MeterValue, 4> meter_levels{};
    MeterRequest restart_meters;
    void publish_meters();
    const float* capture(int32_t which) const {
        return capture_.get() + static_cast<std::ptrdiff_t>(which) * kCaptureFloats;
    }

private:
    // The weights of a block after an earlier restoration stage, rebuilt
    // from the block `x` (n channels) in the lane's buffers: `O`, `tail` and
    // `R` point at them afterwards.
    void follow_on_weights(const float* x, int32_t n, int32_t lane, const WindowSet& ws,
                           const float*& O, const float*& tail, const float*& R);
    // The display capture of the middle of the block `x` and its
    // reconstruction `declipped` (R: the reciprocal output window).
    void capture_display(DeclipperEngine& engine, int32_t lane, const float* x,
                         const float* declipped, const float* R);
    AlignedArray<float>
        follow_on_;                // per lane: output, tail and reciprocal output window, 4608 each
    AlignedArray<float> capture_;  // kCaptureArrays x kCaptureFloats
};

}  // namespace vantrel
