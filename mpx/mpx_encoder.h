#pragma once
// STAND-IN for the FM multiplex builder: it turns the processed stereo audio
// into the composite baseband (mono, 19 kHz pilot, 38 kHz stereo subcarrier,
// RDS) at the tap rate. Here it only holds the fields the engine, the
// configuration update and the framework read and write; building a block
// and copying the running state do nothing yet.
//
// Defined in the header so that the libraries that own an encoder link
// without the multiplex library until the full encoder replaces this one.

#include <cstdint>

#include "engine/chain_module.h"

namespace vantrel {

struct StreamFormat;
class RdsEncoder;

// STAND-IN (see above).
class MpxEncoder : public ChainModule {
public:
    MpxEncoder(const ModuleContextPair& first, const ModuleContextPair& second) {
        attach_context(first);
        second_fft_work = second.fft_work;
    }
    ~MpxEncoder() override = default;

    // Builds the composite block of record 3 on the shared encoder
    // (STAND-IN: nothing is built).
    void build_block(const StreamFormat* /*record3*/, RdsEncoder* /*rds*/, int32_t /*unused*/,
                     const float* /*side_channel*/) {}
    // Copies the shared encoder's running state into this one (STAND-IN:
    // nothing to copy).
    void copy_state(const StreamFormat* /*record3*/, const MpxEncoder& /*shared*/) {}

    // `rate` (the inherited field) is written by the configuration update.
    void* second_fft_work = nullptr;
    uint8_t window_shape = 0;  // passed to StreamFormat::update_hop
    StreamFormat* format = nullptr;
    float level = 0.0f;
    int32_t count = 0;
    uint8_t stereo_encoder = 0;
    uint8_t rds_generation = 0;
    uint8_t composite_clip_on = 0;
    uint8_t composite_needed = 0;
    uint8_t ssb_mode = 0;           // single-sideband stereo subcarrier
    float settings_value_a = 0.0f;  // two values of the chain settings
    float settings_value_b = 0.0f;
};

}  // namespace vantrel
