#pragma once
// The delossifier's pre-ringing killer: lossy transform coding smears a
// pre-echo ahead of sharp attacks. The module measures ten band levels on
// 256-sample frames at a hop of 128, finds the frames where a band's level
// jumps, lowers the upper bands of the nine frames ahead of each jump within
// limits (onsets, steady rises and a floor keep it from lowering real
// programme), and resynthesises the channel. It delays every channel by
// 2880 samples, or by up to 448 more when the chain asks for them (at a
// reduced processing rate the chain lengthens it so that the delay comes to
// whole frames of the stream around it); the chain's delay counts it.
//
// Glossary: E = band levels per frame, G = band gains per frame, F = frames
// analysed per block, s = a channel's ring position at the block's start,
// O/W/T = the output, merge and tail windows of the block's format.

#include <array>
#include <cstdint>

#include "engine/chain_module.h"
#include "settings/engine_settings.h"
#include "engine/stage_call.h"

namespace vantrel {

struct DelossifyCall {
    StageBlock block;
    float* signal = nullptr;
    uint8_t* toggle = nullptr;
    int32_t delay = 0;  // samples from input to output; outside the killer's range: its own
};

class Delossifier : public ChainModule {
public:
    static constexpr int32_t kChannels = 8;
    static constexpr int32_t kRing = 13824;
    static constexpr int32_t kDelay = 2880;     // samples from input to output
    static constexpr int32_t kMaxDelay = 3328;  // the longest the analysed frames cover
    static constexpr int32_t kFrames = 64;      // table capacity
    static constexpr int32_t kBands = 10;
    static constexpr int32_t kFrameLength = 256;
    static constexpr int32_t kHop = 128;

    Delossifier();
    void reset() override {}
    // The set-up step: takes the settings the killer runs with until the
    // next call. The chain calls it outside the processing threads when the
    // configuration changes. The rate and transform order come with each
    // block it runs on (they change with the configuration too, and a block
    // the killer skips leaves them alone).
    void prepare(const DelossifierSettings& delossifier_settings);

    // The block in place, channels in toggle order (the toggle inverted).
    // Nothing when the pre-ringing killer is switched off or before the
    // set-up step.
    void process(const DelossifyCall& call);

    int32_t delay = kDelay;

private:
    void process_channel(float* x, int32_t c, int32_t n, int32_t v, const float* O, const float* W,
                         const float* T, bool repair, bool difference);
    float& E(int32_t k, int32_t b) {
        return levels_[static_cast<std::size_t>(std::min(k, kFrames - 1))][b];
    }
    float& G(int32_t k, int32_t b) {
        return gains_[static_cast<std::size_t>(std::min(k, kFrames - 1))][b];
    }

    std::array<float, kFrameLength> window_{};
    std::array<std::array<float, kRing>, kChannels> rings_{};
    std::array<float, kRing> out_{};
    std::array<std::array<float, kBands>, kFrames> levels_{};
    std::array<std::array<float, kBands>, kFrames> gains_{};
    alignas(64) std::array<float, kFrameLength + 2> frame_{};
    std::array<int32_t, kChannels> positions_{};

    // The geometry of a block of `format` (the rate, the order when it is
    // one the killer holds).
    void take_geometry(const StreamFormat& format);

    DelossifierSettings settings_{};  // what the set-up step handed
    bool prepared_ = false;
};

}  // namespace vantrel
