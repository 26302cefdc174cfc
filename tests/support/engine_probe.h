#pragma once
// The tests' view of the processing engine and its chain: what a test sets
// or looks at beyond the door the program uses (the settings records, the
// configuration request, the chain's per-block state and its trace).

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
