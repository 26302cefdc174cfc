#pragma once
// The impulse-response convolver: the short-latency form of the phase
// rotator. It measures the rotator's response to an impulse once, keeps a
// short piece of it around the impulse (A samples before it, B after) as a
// time-domain filter, and corrects, bin by bin, the level change that the
// cut leaves. It adds A samples of latency instead of a whole block.
//
// Glossary: A = `MbIAhead` ("Low latency look ahead samples", 0 .. 100),
// B = `MbIBack` ("Low latency look back samples", 0 .. 400), D = A + B (the
// filter has D + 1 taps), IR = the rotator's 4096-point circular response to
// an impulse at sample 2048.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/chain_module.h"
#include "settings/engine_settings.h"
#include "engine/stage_call.h"
#include "modules/shared/stereo_helpers.h"
#include "platform/memory.h"

namespace vantrel {

class PhaseRotator;

struct ConvolverCall {
    StageBlock block;
    float* signal = nullptr;
    uint8_t* toggle = nullptr;
};

// The cut-out response as a filter over the chain's overlapping blocks, one
// delay line per channel.
class ImpulseResponseFir : public ChainModule {
public:
    static constexpr int32_t kChannels = 8;
    static constexpr int32_t kLength = 4096;  // taps, delay line, frames per block

    ImpulseResponseFir();
    // Clears the input stores; the cut returns to A = 20, B = 112 until the
    // owner sets its own.
    void reset() override;

    // The filter on channels 0 .. channels-1 of the block, in toggle order.
    void process(const OverlapWindows& win, float* block, int32_t channels, uint8_t& toggle);
    // One step of channel `ch`: q goes into the line and becomes the sum of
    // the D + 1 latest inputs times the taps (oldest first).
    void push_sample(float& q, int32_t ch);

    int32_t look_ahead = 20;
    int32_t look_back = 112;
    int32_t fir_length = 0;  // D
    std::array<float, kLength> taps{};
    std::array<std::array<float, kLength>, kChannels> input_store{};
    std::array<FirLine<kLength>, kChannels> delay_line{};  // with its next write position
    std::array<FirLine<kLength>, kChannels> saved_line{};
};

// Runs the phase rotator's turn at low latency (see above).
class ImpulseResponseConvolver : public ChainModule {
public:
    ImpulseResponseConvolver();
    // Forgets what the taps were built from, so the next set-up step
    // rebuilds; the filter's memory and its taps stay.
    void reset() override;

    // The set-up step: the cut (A and B) of `cut_settings` and the block's
    // FFT size of `format`; when they or the curve of `rotator` (set up
    // before) changed, the taps and the corrections are measured again from
    // the rotator's response, and the rotator is left at the format's order.
    // The chain calls it outside the processing threads when the
    // configuration changes.
    void prepare(const StreamFormat& format, const PhaseRotatorSettings& cut_settings,
                 PhaseRotator& rotator);
    // The block through the filter and the corrections of the set-up step;
    // nothing before it.
    void process(const ConvolverCall& call);

    std::unique_ptr<ImpulseResponseFir> fir;
    std::array<float, 4096> bin_corrections{};  // level correction per bin of the block's FFT

private:
    // Rebuilds the taps from the rotator's response and measures the
    // corrections of the block's FFT size n.
    void rebuild(PhaseRotator& rotator, int32_t n, int32_t order);

    // The inputs of the last rebuild.
    float cached_start_ = 0.0f;
    float cached_speed_ = 0.0f;
    float cached_smoothing_ = 0.0f;
    float cached_rotations_ = 0.0f;
    int32_t cached_bins_ = -1;
    int32_t cached_size_ = -1;
    int32_t cached_ahead_ = -1;
    int32_t cached_back_ = -1;
    // The measurement's buffers (N + 2 floats of 4096 points each): the
    // rotator's response, the cut taps' spectrum, the impulse's spectrum.
    AlignedArray<float> response_;
    AlignedArray<float> taps_spectrum_;
    AlignedArray<float> impulse_spectrum_;
    int32_t order_ = 0;  // the block's FFT order of the set-up step
    bool prepared_ = false;
};

}  // namespace vantrel
