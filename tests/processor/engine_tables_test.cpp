// Two engines of one process on FFT tables of their own: every context of an
// engine, its frameworks and its chain carries the table the engine was
// given, the plans one engine makes land in its own table only, and an
// engine runs on when the other one and its table are gone.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/fft_specs.h"
#include "chain/processing_chain.h"
#include "processor/processing_engine.h"
#include "tools/signal_gen.h"
#include "tests/support/engine_probe.h"

namespace vantrel {
namespace {

constexpr float kRate = 44100.0f;

// The plans made in every set-up of `table`.
int plans_in(const FftSpecs& table) {
    int n = 0;
    for (int order = kMinFftOrder; order <= kMaxFftOrder; ++order)
        if (const RealFft* fft = table.spec(order)) n += fft->plans_made();
    return n;
}

// The restoration stages, whose modules transform in their set-up and on
// the chain's workers.
void restoration_on(ProcessingEngine& e) {
    EngineProbe(e).settings().GlobMCor = 1;
    EngineProbe(e).settings().BHEnable = 1;
    EngineProbe(e).chain_settings().delossifier.DLPrEnab = 1;
    EngineProbe(e).chain_settings().deravovu_vorez.HiyfOn = 1;
    EngineProbe(e).chain_settings().dovo_duze.BiyfOn12 = 1;
}

AlignedObject<ProcessingEngine> engine_on(const FftSpecs& table) {
    auto engine = make_processing_engine(&table);
    EngineProbe(*engine).offset_random().seed(1);
    restoration_on(*engine);
    return engine;
}

// The output of `input` (interleaved stereo), the configuration updated
// every 2048 samples, after a second of silence.
std::vector<float> run(ProcessingEngine& engine, const std::vector<float>& input) {
    int64_t index = 0;
    auto feed = [&](float v) {
        engine.process_sample(v, kRate, index % 2048 == 0 ? 1 : 0, static_cast<int32_t>(index & 1));
        ++index;
        return v;
    };
    for (int i = 0; i < 65536; ++i) feed(0.0f);
    std::vector<float> out;
    out.reserve(input.size());
    for (float x : input) out.push_back(feed(x));
    return out;
}

// Every context the engine lends carries `table`: the engine's own, each
// framework chain's and the chain's (its chains' and workers').
void expect_contexts_on(ProcessingEngine& engine, const FftSpecs& table) {
    for (const ModuleContextPair& c : EngineProbe(engine).context().contexts)
        EXPECT_EQ(c.transforms, &table);
    EXPECT_EQ(ChainProbe(*EngineProbe(engine).owned_chain()).transforms(), &table);
    ProcessingChain& chain = *EngineProbe(engine).owned_chain();
    EXPECT_EQ(ChainProbe(chain).records()[0].primary.transforms, &table);
    EXPECT_EQ(ChainProbe(chain).records()[0].secondary.transforms, &table);
    for (const ModuleContextPair& w : ChainProbe(chain).worker_contexts()[0])
        EXPECT_EQ(w.transforms, &table);
}

TEST(EngineTables, EachEngineTransformsWithItsOwnTable) {
    const auto pcm = siggen::programme(static_cast<int>(kRate), 1.0, 5);
    const std::vector<float> input(pcm.begin(), pcm.end());

    // The output on a table of its own, with no other engine about.
    std::vector<float> alone;
    {
        const FftSpecs table;
        auto engine = engine_on(table);
        alone = run(*engine, input);
    }

    auto first_table = std::make_unique<FftSpecs>();
    const FftSpecs second_table;
    auto first = engine_on(*first_table);
    auto second = engine_on(second_table);
    expect_contexts_on(*first, *first_table);
    expect_contexts_on(*second, second_table);

    // Each table made every plan of its set-ups when it was built (each
    // direction and placement of every order); no block makes another.
    constexpr int kEveryPlan = 5 * (kMaxFftOrder - kMinFftOrder + 1);
    EXPECT_EQ(plans_in(*first_table), kEveryPlan);
    EXPECT_EQ(plans_in(second_table), kEveryPlan);
    const std::vector<float> first_out = run(*first, input);
    EXPECT_EQ(plans_in(*first_table), kEveryPlan);
    EXPECT_EQ(first_out, alone);

    // The first engine and its table gone, the second runs on its own.
    first.reset();
    first_table.reset();
    const std::vector<float> second_out = run(*second, input);
    EXPECT_EQ(plans_in(second_table), kEveryPlan);
    EXPECT_EQ(second_out, alone);
}

}  // namespace
}  // namespace vantrel
