// The FFT-domain band stages in the engine with several chain threads: the
// noise gate, the old multiband compressor (with its own stereo boost) and
// the stereo boost stage are single modules that every chain uses in turn
// for its block, as are the highs of "Deravovu Vorez" and the bass bands of
// "Dovo Duze"; the delossifier's hole fillers share their detector state. The output is the same as with one chain (the thread
// sanitizer build checks that no two chains are inside one of them at once).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "tests/support/fft_tables.h"
#include "processor/processing_engine.h"
#include "tools/signal_gen.h"
#include "tests/support/engine_probe.h"

namespace vantrel {
namespace {

constexpr float kRate = 44100.0f;

// The engine's output for `input` (interleaved stereo) with `chains` chain
// threads, aligned with the input (the chain's delay, which grows with the
// chain count, taken out).
std::vector<float> run(const std::vector<float>& input, int chains,
                       const std::function<void(ProcessingEngine&)>& setup) {
    init_fft_specs();
    auto engine = make_processing_engine(test_fft_specs());
    EngineProbe(*engine).settings().GlobTHRD = chains;
    setup(*engine);
    int64_t index = 0;
    auto feed = [&](float v) {  // the sample goes in, the output comes back in its place
        engine->process_sample(v, kRate, index % 2048 == 0 ? 1 : 0,
                               static_cast<int32_t>(index & 1));
        ++index;
        return v;
    };
    for (int i = 0; i < 65536; ++i) feed(0.0f);
    const int64_t delay = engine->chain_delay();
    std::vector<float> out;
    out.reserve(input.size());
    for (int64_t n = 0; out.size() < input.size(); ++n) {
        const float y = feed(
            n < static_cast<int64_t>(input.size()) ? input[static_cast<std::size_t>(n)] : 0.0f);
        if (n >= delay) out.push_back(y);
    }
    return out;
}

TEST(FftStagesEngine, SharedBandStagesGiveTheSameOutputOnSeveralChains) {
    const auto pcm = siggen::programme(static_cast<int>(kRate), 1.5, 3);
    const std::vector<float> input(pcm.begin(), pcm.end());
    const std::function<void(ProcessingEngine&)> setups[] = {
        [](ProcessingEngine& e) {
            EngineProbe(e).chain_settings().noise_gate.NoisEnab = 1;
            EngineProbe(e).chain_settings().multiband.MbEnable = 1;
            EngineProbe(e).chain_settings().multiband.MbMaxB.fill(3000.0f);
            EngineProbe(e).settings().StEnable = 1;
            EngineProbe(e).chain_settings().stereo_image[0].StBoosEn = 1;
        },
        [](ProcessingEngine& e) {
            EngineProbe(e).settings().StEnable = 1;
            EngineProbe(e).chain_settings().stereo_image[0].StBoosEn = 1;
        },
        // The restoration and enhancement stages: the delossifier's hole
        // filler (one per chain, handing its detector state on in block
        // order), the highs and the bass bands, channels on the workers.
        [](ProcessingEngine& e) {
            EngineProbe(e).settings().GlobMCor = 1;
            EngineProbe(e).settings().BHEnable = 1;
            EngineProbe(e).chain_settings().delossifier.DLPrEnab = 1;
            EngineProbe(e).chain_settings().deravovu_vorez.HiyfOn = 1;
            EngineProbe(e).chain_settings().dovo_duze.BiyfOn12 = 1;
        },
    };
    for (const auto& setup : setups) {
        const std::vector<float> one = run(input, 1, setup);
        const std::vector<float> three = run(input, 3, setup);
        ASSERT_EQ(one.size(), three.size());
        double changed = 0.0;  // the stages did act on the programme
        for (std::size_t i = 0; i < one.size(); ++i) {
            ASSERT_TRUE(std::isfinite(one[i]));
            ASSERT_EQ(one[i], three[i]) << "sample " << i;
            changed = std::max(changed, std::fabs(double{one[i]} - input[i]));
        }
        EXPECT_GT(changed, 10.0) << "16-bit steps";
    }
}

}  // namespace
}  // namespace vantrel
