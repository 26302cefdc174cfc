// The band containers and the gain computer through the engine: MB3 with
// its release gate and spectral balance compensation handing its bands to
// MB5, ND and ICN2, with the chain's workers, on 1, 2 and 4 chain threads:
// the output is the same (the thread sanitizer build runs this too, so the
// containers' split and band jobs on the workers are checked for races).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/fft_specs.h"
#include "processor/processing_engine.h"

namespace vantrel {
namespace {

constexpr float kRate = 44100.0f;
constexpr int kPrimingSamples = 65536;

// Loud, changing stereo material: noise bursts over a bass line and a
// sibilant tone, clipped at full scale in places, with quiet stretches.
std::vector<float> material(double seconds) {
    const std::size_t n = static_cast<std::size_t>(seconds * kRate);
    std::vector<float> out(2 * n);
    uint32_t state = 99;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        state = state * 1664525u + 1013904223u;
        const double w = static_cast<double>(state >> 8) / 8388608.0 - 1.0;
        const double burst = std::fmod(t, 1.5) < 0.9 ? 1.0 : 0.2;
        const double bass = 20000.0 * std::sin(2.0 * M_PI * 55.0 * t);
        const double hiss = 6000.0 * std::sin(2.0 * M_PI * 7000.0 * t);
        const double l = bass + hiss + 14000.0 * burst * w;
        const double r = 0.7 * bass - hiss + 9000.0 * burst * w;
        out[2 * i] = static_cast<float>(std::clamp(l, -32768.0, 32767.0));
        out[2 * i + 1] = static_cast<float>(std::clamp(r, -32768.0, 32767.0));
    }
    return out;
}

void band_stages(ProcessingEngine& e) {
    ChainSettings& cs = e.chain_settings;
    cs.multiband3.enabled = 1;
    cs.multiband3.release_gate_stop = 300.0f;
    cs.multiband3.balance_on = 1;
    cs.multiband3.pull_2_to_1 = 0.5f;
    cs.multiband5.enabled = 1;
    cs.multiband5.combine_with_previous = 1;
    cs.zadozer2.enabled = 1;
    cs.singleband2_params.enabled = 1;  // ICN2: the gain computer type
    e.settings.GlobMCor = 1;
    e.settings.more_than_one_core = 1;
}

std::vector<float> process(const std::vector<float>& input, int chains) {
    init_fft_specs();
    auto engine = make_processing_engine();
    engine->settings.GlobTHRD = chains;
    engine->offset_random.seed(1);  // the anti-denormal offset, as the benchmark seeds it
    band_stages(*engine);
    int64_t index = 0;
    auto feed = [&](float v) {
        engine->process_sample(v, kRate, index % 2048 == 0 ? 1 : 0, static_cast<int32_t>(index & 1));
        ++index;
        return v;
    };
    for (int i = 0; i < kPrimingSamples; ++i) feed(0.0f);
    const int64_t delay = engine->chain_delay();
    std::vector<float> out;
    int64_t n = 0;
    for (float x : input) {
        const float y = feed(x);
        if (n++ >= delay) out.push_back(y);
    }
    while (out.size() < input.size()) {
        const float y = feed(0.0f);
        if (n++ >= delay) out.push_back(y);
    }
    engine.reset();
    return out;
}

TEST(BandStagesOnChains, OutputDoesNotDependOnTheChainCount) {
    const std::vector<float> in = material(4.0);
    const std::vector<float> one = process(in, 1);
    double loudest = 0.0;
    for (float v : one) {
        ASSERT_TRUE(std::isfinite(v));
        loudest = std::max(loudest, std::fabs(double{v}));
    }
    EXPECT_GT(loudest, 1000.0);
    for (int chains : {2, 4}) {
        SCOPED_TRACE(chains);
        const std::vector<float> other = process(in, chains);
        ASSERT_EQ(other.size(), one.size());
        for (std::size_t i = 0; i < one.size(); ++i) ASSERT_EQ(other[i], one[i]) << "sample " << i;
    }
    release_fft_specs();
}

}  // namespace
}  // namespace vantrel
