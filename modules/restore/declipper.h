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

#include <array>
#include <cstdint>
#include <memory>

#include "engine/chain_module.h"
#include "engine/engine_settings.h"
#include "engine/module_meter.h"
#include "engine/stage_call.h"
#include "modules/restore/declip_channel.h"
#include "platform/memory.h"

namespace vantrel {

inline constexpr int32_t kDeclipChannels = 8;
inline constexpr int32_t kDeclipMinOrder = 6;

class DeclipperEngine : public ChainModule {
public:
    enum Mode : int32_t { kDeclip = 1, kDequantize = 2 };

    // The declipper's engine (worker job `code`).
    DeclipperEngine(const DeclipperSettings* declipper_settings, int32_t code);
    // The dequantiser's engine.
    DeclipperEngine(const DequantizerSettings* dequantizer_settings, int32_t code);
    ~DeclipperEngine() override;

    void reset() override;
    // Order of every channel record and of the engine; clears every
    // channel's declip history.
    void set_fft_order(int32_t n);

    // One block: `block` (planar, weighted by the output window) into `out`
    // for channels 0..n-1; the three buffers are the wrapper's scratch
    // (planar, 8 x 4608 floats each), `restoration` the chain's.
    void dispatch(float* restoration, WorkerJobs* jobs, const float* block, float* out, const float* incoming_copy,
                  float* incoming_copy_2, float* temp, int32_t overlap_a, int32_t overlap_b, int32_t n);

    // The worker job: channel `channel` of the posted block.
    void run_channel_job(int32_t channel);

    // The iteration counts of the two passes.
    static int32_t declip_iterations(const DeclipperSettings& s);
    static int32_t dequantize_iterations(const DequantizerSettings& s, float* sum);

    // The settings record it serves (the other is null).
    const DeclipperSettings* declipper = nullptr;
    const DequantizerSettings* dequantizer = nullptr;
    int32_t job_code = 0;
    int32_t mode = kDeclip;
    uint8_t use_workers = 1;
    StageWeightSet weights;

    // Per channel: the reliable flags of the last block (declip mode), the
    // declipped flags and statistics.
    const uint8_t* reliable_flags(int32_t channel) const {
        return reliable_.get() + static_cast<std::ptrdiff_t>(channel) * kChannelStride;
    }
    std::array<uint8_t, kDeclipChannels> declipped{};
    std::array<float, kDeclipChannels> statistics{};
    std::array<float, kDeclipChannels> peaks{};
    int32_t iteration_count = 0;
    const DeclipperChannel& channel(int32_t k) const { return *channels_[static_cast<std::size_t>(k)]; }

private:
    void init(int32_t code);
    void run_channel(int32_t k, int32_t portion);
    float* part(float* base, int32_t k) const { return base + static_cast<std::ptrdiff_t>(k) * kChannelStride; }

    std::array<std::unique_ptr<DeclipperChannel>, kDeclipChannels> channels_;
    AlignedArray<uint8_t> reliable_;
    AlignedArray<float> weighted_;
    AlignedArray<float> output_;
    AlignedArray<float> input_copy_;
    // Per-block pointers.
    float* restoration_ = nullptr;
    const float* block_ = nullptr;
    const float* incoming_copy_ = nullptr;
    float* incoming_copy_2_ = nullptr;
    float* temp_ = nullptr;
    int32_t overlap_a_ = 0;
    int32_t overlap_b_ = 0;
    int32_t active_channels_ = 0;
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
};

class DeclipperWrapper : public ChainModule {
public:
    static constexpr int32_t kCaptureFloats = 2368;
    enum Capture : int32_t {
        kInput0, kInput1, kDetilted0, kDetilted1, kVeilPos0, kVeilPos1, kVeilNeg0, kVeilNeg1, kOutput0, kOutput1,
        kUnreliable0, kUnreliable1, kCaptureArrays
    };

    DeclipperWrapper();
    ~DeclipperWrapper() override;
    void reset() override;

    void process(const DeclipCall& call);

    uint8_t use_workers = 1;
    uint8_t low_floor_mode = 0;
    uint8_t follow_on_mode = 0;
    int32_t capture_count = 2;
    uint8_t capture_ready = 0;
    uint8_t capture_hold = 0;
    // Input level 0 and 1, restored level 0 and 1: maxima since last taken.
    std::array<float, 4> level_statistics{};
    uint8_t statistics_reset = 1;
    // The level statistics for the displays after every block; the request
    // starts a new hold period.
    std::array<MeterValue, 4> meter_levels{};
    MeterRequest restart_meters;
    void publish_meters();
    const float* capture(int32_t which) const { return capture_.get() + static_cast<std::ptrdiff_t>(which) * kCaptureFloats; }

private:
    AlignedArray<float> follow_on_;  // output, tail and reciprocal output window, 4608 each
    AlignedArray<float> capture_;    // kCaptureArrays x kCaptureFloats
};

}  // namespace vantrel
