#pragma once
// The tests' view of the processing engine and its chain: what a test sets
// or looks at beyond the door the program uses (the engine's members, which
// only the engine writes in a run, the configuration request, the chain's
// per-block state and its trace).

#include "chain/processing_chain.h"
#include "processor/processing_engine.h"

namespace vantrel {

struct EngineProbe {
    explicit EngineProbe(ProcessingEngine& e) : engine(e) {}
    ChainSettings& chain_settings() { return engine.chain_settings; }
    EngineSettings& settings() { return engine.settings; }
    void seed_offset(uint32_t seed) { engine.offset_random.seed(seed); }
    // The next sample runs the configuration update, as after a change.
    void request_configuration() { engine.config.config_pending = 1; }
    ProcessingChain& chain() { return *engine.chain; }
    // The engine's members, each by its own name (the chain's owner as
    // owned_chain).
    auto& owned_chain() { return engine.chain; }
    auto& transforms() { return engine.transforms; }
    auto& context() { return engine.context; }
    auto& statistics() { return engine.statistics; }
    auto& settings_path_1() { return engine.settings_path_1; }
    auto& settings_path_2() { return engine.settings_path_2; }
    auto& stream_slots() { return engine.stream_slots; }
    auto& first_timer() { return engine.first_timer; }
    auto& uecp() { return engine.uecp; }
    auto& rds_station() { return engine.rds_station; }
    auto& more_than_two_cores() { return engine.more_than_two_cores; }
    auto& rds_encoder() { return engine.rds_encoder; }
    auto& tap_set() { return engine.tap_set; }
    auto& curve_rotator() { return engine.curve_rotator; }
    auto& tilt_filters() { return engine.tilt_filters; }
    auto& side_fft_blocks() { return engine.side_fft_blocks; }
    auto& side_band_filters() { return engine.side_band_filters; }
    auto& mpx_encoder() { return engine.mpx_encoder; }
    auto& output_rms_meter() { return engine.output_rms_meter; }
    auto& stream_formats() { return engine.stream_formats; }
    auto& second_timer() { return engine.second_timer; }
    auto& composite() { return engine.composite; }
    auto& config() { return engine.config; }
    auto& chain_config() { return engine.chain_config; }
    auto& offset_random() { return engine.offset_random; }
    auto& input_offset() { return engine.input_offset; }
    auto& input_tilt_on() { return engine.input_tilt_on; }
    auto& out_frame() { return engine.out_frame; }
    auto& frames_since_stats() { return engine.frames_since_stats; }
    auto& blocks_fed() { return engine.blocks_fed; }
    auto& side_steps() { return engine.side_steps; }
    auto& output_meter_on() { return engine.output_meter_on; }
    auto& first_output_flag() { return engine.first_output_flag; }
    auto& framework1() { return engine.framework1; }
    auto& framework2() { return engine.framework2; }
    ProcessingEngine& engine;
};

struct ChainProbe {
    explicit ChainProbe(ProcessingChain& c) : chain(c) {}
    const Clip* clip(int c) const { return chain.slots.clip[static_cast<std::size_t>(c)].get(); }
    const ChainConfig* block_config(int c) const {
        return chain.block_config[static_cast<std::size_t>(c)];
    }
    const MpxEncoder* encoder(int c) const { return chain.mpx[static_cast<std::size_t>(c)].get(); }
    int64_t block_sequence(int c) const {
        return chain.block_sequence[static_cast<std::size_t>(c)];
    }
    void attach_trace(StageTrace* t) { chain.trace = t; }
    ScratchPool* pool(int c) const { return chain.pool[static_cast<std::size_t>(c)]; }
    ProcessingChain& chain;
};

}  // namespace vantrel
