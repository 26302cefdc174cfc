#pragma once
// The stereo delay ("ACR Stereo") and the channel delay ("Fake Stereo"): a
// short delay between the channels. Not built yet: the block passes
// unchanged.

#include "engine/chain_module.h"
#include "engine/engine_settings.h"
#include "engine/stage_call.h"

namespace vantrel {

class StereoDelay : public ChainModule {
public:
    explicit StereoDelay(const StereoDelaySettings* delay_settings) : settings(delay_settings) {}

    // In place on the planar block.
    void process(const BufferCall&) {}

    const StereoDelaySettings* settings = nullptr;
};

class ChannelDelay : public ChainModule {
public:
    explicit ChannelDelay(const ChannelDelaySettings* delay_settings) : settings(delay_settings) {}

    // In place on the planar block.
    void process(const BufferCall&) {}

    const ChannelDelaySettings* settings = nullptr;
};

}  // namespace vantrel
