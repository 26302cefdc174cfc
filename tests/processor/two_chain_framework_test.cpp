// The two-chain framework with the chain laid out for it (three pipeline
// slots, blocks finished at the end of their main chain) runs blocks with
// the stages on exactly as the live framework and chain do: the same output
// sample for sample, the blocks kept in order, and the ring left as the
// last block finished it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "chain/processing_chain.h"
#include "tests/support/fft_tables.h"
#include "framework/framework.h"
#include "tests/support/framework_probe.h"
#include "tests/processor/chain_count_check.h"
#include "tests/support/engine_probe.h"

namespace vantrel {
namespace {

// What a run leaves: the output (interleaved stereo, as read from ring 3,
// silence until the first cycle is delivered), the number of blocks handed
// on, and the chain's pipeline ring and the framework's slot counter after
// the last block was delivered.
struct TwoChainRun {
    std::vector<float> out;
    int32_t blocks = 0;
    std::array<int32_t, kPipelineSlots> progress{};
    std::array<bool, kPipelineSlots> event_set{};
    int32_t next_slot = 0;
    std::array<int32_t, 2> fed_slot{};
};

// The engine's settings with the stages on whose modules carry state from
// block to block and are shared by the chains, among them "Dovo Duze" and
// "Deravovu Vorez"; blocks of 1,024 frames, which the two-chain
// framework's rings of 2,048 frames hold.
void stages_on(ProcessingEngine& e) {
    ChainSettings& cs = EngineProbe(e).chain_settings();
    EngineProbe(e).settings().GlobLate = 10;
    EngineProbe(e).settings().GlobMCor = 1;
    EngineProbe(e).settings().more_than_one_core = 1;
    EngineProbe(e).settings().BHEnable = 1;
    cs.pre_compressor.AgEnable = 1;
    cs.multiband3.enabled = 1;
    cs.dovo_duze.BiyfOn12 = 1;
    cs.deravovu_vorez.HiyfOn = 1;
    cs.singleband.SiEnab = 1;
}

// Runs `input` through a framework of `shape` driving a chain of `layout`
// with `chains` chains, its blocks carrying the switch record and geometry
// the engine derived from `settings`.
TwoChainRun run(const std::vector<float>& input, ProcessingEngine& engine,
                const FrameworkShape& shape, const ChainLayout& layout, int32_t chains) {
    ChainSettings settings = EngineProbe(engine).chain_settings();
    ChainConfig switches = EngineProbe(engine).chain_config();
    const BlockConfig geometry = FrameworkProbe(*EngineProbe(engine).framework1()).live;
    const AffinityTable table = default_affinity_table();
    ProcessingChain chain(test_fft_specs(), &table, &settings, layout);  // outlives the framework
    auto owned = std::make_unique<Framework>(shape, test_fft_specs());
    FrameworkProbe probe(*owned);
    FrameworkProbe* fw = &probe;
    fw->chain = &chain;
    fw->settings = &settings;
    fw->switches = &switches;
    fw->chain_count = chains;
    fw->pending = geometry;
    fw->live = geometry;
    const int32_t L = fw->ring_length;
    const int32_t H = geometry.block_length - geometry.overlap;
    TwoChainRun r;
    const auto frames = static_cast<int32_t>(input.size() / 2);
    r.out.resize(input.size());
    PerPort<int32_t> out_read{};
    int last_chain = 0;
    for (int32_t t = 0; t < frames; ++t) {
        float* in = fw->ring_frame(fw->input_ring.get(), fw->write_index);
        in[0] = input[2 * static_cast<std::size_t>(t)];
        in[1] = input[2 * static_cast<std::size_t>(t) + 1];
        fw->write_index = (fw->write_index + 1) % L;
        if (++fw->fill_count >= H) {
            fw->block_start = ((fw->write_index - geometry.block_length) % L + L) % L;
            last_chain = fw->current_chain;
            fw->feed_block();
            fw->events[fw->current_chain].delivered.wait();
            out_read = fw->delivery[fw->current_chain];
            ++r.blocks;
        }
        // Until the first block of the cycle is delivered the delivery
        // records name frames the collect thread is still writing.
        const bool delivered = r.blocks == 0 || r.blocks >= chains;
        const float* o = fw->ring_frame(fw->output_rings[OutputPort::Programme].get(),
                                        out_read[OutputPort::Programme]);
        r.out[2 * static_cast<std::size_t>(t)] = delivered ? o[0] : 0.0f;
        r.out[2 * static_cast<std::size_t>(t) + 1] = delivered ? o[1] : 0.0f;
        out_read[OutputPort::Programme] = (out_read[OutputPort::Programme] + 1) % L;
    }
    // The last block handed on has been released once it is delivered.
    if (chains > 1) fw->events[last_chain].delivered.wait();
    for (int s = 0; s < kPipelineSlots; ++s) {
        r.progress[s] = ChainProbe(chain).progress()[s].load();
        r.event_set[s] = ChainProbe(chain).pipeline_event()[s].is_set();
    }
    r.next_slot = fw->next_slot;
    r.fed_slot = {fw->chain_fed_slot[0], fw->chain_fed_slot[1]};
    owned.reset();
    return r;
}

TEST(TwoChainFramework, RunsTheStagesAsTheLiveFrameworkDoesWithItsThreeSlotRing) {
    init_fft_specs();
    const std::vector<float> input = chain_count_check::material(1.5);
    // The engine derives the switch record and the geometry of the settings.
    auto engine = make_processing_engine(test_fft_specs());
    stages_on(*engine);
    float sample = 0.0f;
    engine->process_sample(sample, chain_count_check::kRate, 1, 0);
    const BlockConfig g = FrameworkProbe(*EngineProbe(*engine).framework1()).live;
    ASSERT_EQ(g.block_length, 1024);
    const int32_t H = g.block_length - g.overlap;
    ASSERT_TRUE(EngineProbe(*engine).chain_config().agc_on &&
                EngineProbe(*engine).chain_config().mb3_on &&
                EngineProbe(*engine).chain_config().true_bass_on &&
                EngineProbe(*engine).chain_config().absolute_highs_on &&
                EngineProbe(*engine).chain_config().sb1_on);

    const TwoChainRun live_one = run(input, *engine, kLiveFramework, kLiveChainLayout, 1);
    const TwoChainRun live_two = run(input, *engine, kLiveFramework, kLiveChainLayout, 2);
    const TwoChainRun twin = run(input, *engine, kTwoChainFramework, kTwoChainLayout, 2);
    engine.reset();
    release_fft_specs();

    // The stages acted: the output is far from the input it would be with
    // every stage off (the block delay and the overlap aside).
    double changed = 0.0;
    const std::size_t delay = 2 * static_cast<std::size_t>(H + g.overlap - 1);
    for (std::size_t i = 0; i + delay < input.size(); ++i) {
        ASSERT_TRUE(std::isfinite(twin.out[i]));
        changed = std::max(changed, std::fabs(double{live_one.out[i + delay]} - input[i]));
    }
    EXPECT_GT(changed, 1000.0) << "16-bit steps";

    // Sample for sample the live framework's output on two chains, and on
    // one chain a hop earlier (the second chain's block of lead): every
    // shared module saw the blocks in order.
    ASSERT_EQ(twin.out.size(), live_two.out.size());
    for (std::size_t i = 0; i < twin.out.size(); ++i)
        ASSERT_EQ(twin.out[i], live_two.out[i]) << "sample " << i;
    const std::size_t lead = 2 * static_cast<std::size_t>(H);
    for (std::size_t i = 0; i + lead < twin.out.size(); ++i)
        ASSERT_EQ(twin.out[i + lead], live_one.out[i]) << "sample " << i;

    // The slots counted 0, 1, 2, 0, ...: the last block's slot reports 99
    // and has its event signalled (no block behind it waited), the two
    // before it were freed; nothing beyond the ring was touched.
    ASSERT_GT(twin.blocks, 8);
    const int32_t last = (twin.blocks - 1) % 3;
    EXPECT_EQ(twin.next_slot, twin.blocks % 3);
    EXPECT_EQ(twin.fed_slot[static_cast<std::size_t>((twin.blocks - 1) % 2)], last);
    EXPECT_EQ(twin.fed_slot[static_cast<std::size_t>(twin.blocks % 2)], (twin.blocks + 1) % 3);
    for (int32_t s = 0; s < 3; ++s)
        EXPECT_EQ(twin.progress[s], s == last ? kPipelineFinished : 0) << "slot " << s;
    EXPECT_TRUE(twin.event_set[last]);
    for (int32_t s = 3; s < kPipelineSlots; ++s) {
        EXPECT_EQ(twin.progress[s], -1) << "slot " << s;
        EXPECT_FALSE(twin.event_set[s]) << "slot " << s;
    }
}

}  // namespace
}  // namespace vantrel
