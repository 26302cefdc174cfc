// The processing threads of a run share its processor places: with "CPU
// threads" N at most 2N chain threads and workers run at once. Every
// worker joins the live framework's budget, chain 0's too, which the engine
// builds on the main thread (it holds no place) before any chain thread
// runs; its seven workers once ran outside the budget, so up to 2N + 1
// processing threads ran at once.
#include <gtest/gtest.h>

#include <string>

#include "app/audio_stream.h"
#include "app/engine_adapter.h"
#include "processor/processing_engine.h"
#include "chain/processing_chain.h"
#include "tests/app/run_vantrel.h"
#include "tests/support/fft_tables.h"
#include "tools/signal_gen.h"
#include "tests/support/engine_probe.h"

namespace vantrel::testing {
namespace {

TEST(ProcessingThreads, EveryChainsWorkersSitInTheRunBudgetAndNoMoreThanTwoPerCpuThreadRun) {
    init_fft_specs();
    ScratchDir dir;
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"),
                                   siggen::wav_bytes(siggen::programme(44100, 1.5, 5), 44100)));
    for (int cpu_threads : {1, 2}) {
        SCOPED_TRACE(cpu_threads);
        // Built as the program builds it, with band stages that post their
        // channels to the workers.
        EngineAdapter adapter(test_fft_specs());
        ProcessingEngine& e = adapter.engine();
        EngineProbe(e).settings().GlobTHRD = cpu_threads;
        EngineProbe(e).settings().GlobMCor = 1;
        EngineProbe(e).settings().more_than_one_core = 1;
        EngineProbe(e).chain_settings().multiband3.enabled = 1;
        EngineProbe(e).chain_settings().multiband5.enabled = 1;
        EngineProbe(e).chain_settings().pre_compressor.AgEnable = 1;
        AudioStreams streams;
        PassSettings pass;
        pass.input_name = dir.file("in.wav");
        pass.output_name = dir.file("out.wav");
        pass.quiet = true;
        PassHooks hooks;
        ProgressDisplay progress;
        ASSERT_EQ(run_pass(streams, adapter, pass, hooks, progress, stderr), kPassOk);

        const std::shared_ptr<RunBudget>& budget = e.live_framework().run_budget();
        ASSERT_NE(budget, nullptr);
        EXPECT_EQ(budget->places(), 2 * cpu_threads);
        ProcessingChain& chain = *EngineProbe(e).owned_chain();
        int built = 0;
        for (int c = 0; c < kChainCount; ++c) {
            if (ChainProbe(chain).built()[c] == 0) continue;
            ++built;
            for (int w = 1; w < kThreadPlaces; ++w)
                EXPECT_EQ(ChainProbe(chain).workers()[c][w].budget, budget)
                    << "chain " << c << " worker " << w;
        }
        EXPECT_EQ(built, 2 * cpu_threads) << "a chain per block in flight";
        EXPECT_LE(budget->most_held(), 2 * cpu_threads);
    }
}

}  // namespace
}  // namespace vantrel::testing
