#pragma once
// What the framework asks of the processing chain that works on its blocks.
// The chain layer implements it; the framework knows no module behind it.
// Before the first block, and again whenever the configuration the blocks
// carry changes (their switch record or their geometry), the feeding thread
// calls configure, once every block handed before has left the chain, so no
// chain thread runs a module while it is set up; prepare_transforms runs
// beside it on a helper thread.
// Per block, chain thread `chain` calls, in this order: prepare_block,
// run_prechain, run_main_chain, take_claim_failure and release_block (or,
// when the block faulted, release_faulted_block from its crash guard). The
// collect thread measures the output power; release_pipeline is the
// framework's teardown.

#include <array>
#include <cstdint>

#include "engine/chain_count.h"
#include "engine/composite_clip.h"

namespace vantrel {

class RunBudgetSeat;

struct ChainConfig;
struct StreamFormat;
class CompositeEncoder;
class WorkTimer;

// What the chain's modules are set up for: the processing format of each
// chain's blocks and the switch record of the blocks that follow.
struct ChainSetup {
    static constexpr int kChains = kChainCount;
    // Chain c's processing format (null: chain c has no context yet).
    std::array<const StreamFormat*, kChains> formats{};
    const ChainConfig* switches = nullptr;  // null: every stage off
};

// What a chain needs to set up for one block.
struct ChainBlockStart {
    int32_t pipeline_slot = 0;              // the block's slot of the pipeline between the chains
    StreamFormat* format = nullptr;         // the processing format of the block
    int32_t channels = 2;                   // channels of the block (threads per chain)
    const ChainConfig* switches = nullptr;  // the block's switch record (null: every stage off)
    int64_t sequence = 0;                   // the block's number in the stream
    // The chain thread's seat in the framework's processor places (null:
    // none): whether its place is wanted while it waits for its workers.
    const RunBudgetSeat* seat = nullptr;
};

// The FM transmitter's four multiplex switches as the engine publishes them
// for the coming blocks. `composite_clip_on` is published beside the other
// three from the same update as the block's switch record (ChainConfig);
// the chain reads composite clipping from the block's switch record only.
struct MultiplexFlags {
    CompositeClip composite_clip_on = CompositeClip::off;
    uint8_t stereo_encoder = 0;
    uint8_t rds_generation = 0;  // the RDS encoder on, at a rate that carries it
    uint8_t overdrive_on = 0;
};

// What the multiplex step of a block needs: the stream the shared
// multiplex encoder builds (the processing format oversampled to the
// transmitter rate), one value of additive input per new sample of it (the
// side channels, or zeros), and the block's multiplex switches (composite
// clipping comes with the block's switch record).
struct MultiplexStep {
    const StreamFormat* format = nullptr;
    const float* additive = nullptr;
    uint8_t fm_on = 0;  // the FM transmitter: without it nothing is built
    uint8_t stereo_encoder = 0;
    uint8_t rds_generation = 0;
    uint8_t overdrive_on = 0;
};

// The main chain's block and its two alternate outputs; the chain marks
// which alternate it filled.
struct MainChainBlock {
    float* block = nullptr;
    float* alternate_a = nullptr;
    float* alternate_b = nullptr;
    uint8_t used_a = 0;
    uint8_t used_b = 0;
};

// One hop of finished output in an output ring (frames of `frame_floats`
// floats, wrapping at `ring_frames`), measured under the block's number.
struct OutputPowerBlock {
    const float* ring = nullptr;
    int32_t ring_frames = 0;
    int32_t frame_floats = 0;
    int32_t first_frame = 0;
    int32_t frames = 0;
    int32_t second_channel = 1;  // the channel measured with channel 0
    uint8_t stereo = 1;          // 0: the power of channel 0 alone
    int64_t sequence = 0;
    float rate = 0.0f;  // of the ring (Hz)
};

class BlockChain {
public:
    // Sets the modules up for the blocks that follow (feeding thread, no
    // block in the chain).
    virtual void configure(const ChainSetup& setup) = 0;
    // Makes ahead the FFT plans that the blocks after the set-up `setup`
    // would otherwise make on the chain threads during their first pass
    // (the processing chain's FFT set-ups make every plan when they are
    // created, so it finds them made).
    // Runs on a helper thread of the feeding thread while configure runs,
    // and ends before the block is handed on; it touches nothing but the
    // chain's FFT set-ups (whose planning is serialised) and reads `setup`.
    virtual void prepare_transforms(const ChainSetup& setup) { (void)setup; }
    // Builds the chain on its first block, applies the thread set-up and
    // stores the block's format, pool, channels and switch record.
    virtual void prepare_block(int chain, const ChainBlockStart& start) = 0;
    // The restoration stages ahead of the main chain, in place.
    virtual void run_prechain(int chain, float* block) = 0;
    // The shared multiplex encoder builds the block's carriers and the
    // chain's own encoder takes a copy (in block order across the chains).
    virtual void run_multiplex_step(int chain, const MultiplexStep& step) = 0;
    // The processing stages, in place, with the alternate outputs.
    virtual void run_main_chain(int chain, MainChainBlock& block) = 0;
    // Whether a scratch claim of the block got no memory of its own (its
    // output is not to be trusted); clears the mark.
    virtual bool take_claim_failure(int chain) = 0;
    // The block has left the chain: the blocks behind it pass every
    // pipeline section.
    virtual void release_block(int chain) = 0;
    // The same for a block whose thread faulted, before or after its
    // preparation: it held pipeline slot `pipeline_slot`.
    virtual void release_faulted_block(int chain, int32_t pipeline_slot) = 0;
    // Frees every waiter of the pipeline for good (teardown).
    virtual void release_pipeline() = 0;
    // The chain's own multiplex encoder (null: none).
    virtual CompositeEncoder* multiplex_encoder(int chain) = 0;
    // What the chain's composite clip left for the FM output conversion of
    // the block: 1 when the encoder is to add its quadrature insert table.
    virtual uint8_t quadrature_insert(int chain) const = 0;
    // The declipper's per-sample flags of channel 0 as chain `chain`'s
    // latest declipped block left them (1: the sample was kept, 0: judged
    // clipped), and their count (0 and null: none yet). Chain thread
    // `chain`, after its main chain.
    virtual const uint8_t* declip_flags(int chain, int32_t& count) const {
        (void)chain;
        count = 0;
        return nullptr;
    }
    // Where the framework adds its work (null on the processing road).
    virtual WorkTimer* work_timer() const = 0;
    // Whether the chain measures the output's multiplex power, and the
    // measurement of one hop of output (collect thread).
    virtual bool measures_output_power() const = 0;
    virtual void measure_output_power(const OutputPowerBlock& output) = 0;
    // The slots of the chain's pipeline ring: the blocks take them in turn
    // (ChainBlockStart::pipeline_slot counts 0 .. slots - 1 and wraps).
    virtual int32_t pipeline_slots() const = 0;

protected:
    ~BlockChain() = default;
};

}  // namespace vantrel
