// The processing stages in the running program: the engine with the real
// modules installed, fed the way the front end feeds it (priming with
// silence, the signal, then the flush of the chain's delay), one stage
// switched on at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <functional>
#include <vector>

#include "engine/fft_specs.h"
#include "modules/chain_modules.h"
#include "output/processing_engine.h"
#include "tools/signal_gen.h"

namespace vantrel {
namespace {

constexpr float kRate = 44100.0f;
constexpr int kPrimingSamples = 65536;
constexpr double kFullScale = 32768.0;

using EngineSetup = std::function<void(ProcessingEngine&)>;
using Samples = std::vector<float>;  // interleaved stereo, 16-bit scale

class ChainStages : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        init_fft_specs();
        install_chain_modules();
    }

    // The engine's output for `input`, aligned with it (the chain's delay
    // removed) and as long as it.
    static Samples process(const Samples& input, const EngineSetup& setup, int chains = 1) {
        auto engine = make_processing_engine();
        engine->settings.GlobTHRD = chains;
        setup(*engine);
        int64_t index = 0;
        auto feed = [&](float v) {
            engine->process_sample(v, kRate, index == 0 ? 1 : 0, static_cast<int32_t>(index & 1));
            ++index;
            return v;
        };
        for (int i = 0; i < kPrimingSamples; ++i) feed(0.0f);
        const int64_t delay = engine->chain_delay();
        Samples out;
        out.reserve(input.size());
        int64_t n = 0;
        for (float x : input) {
            const float y = feed(x);
            if (n++ >= delay) out.push_back(y);
        }
        while (out.size() < input.size()) out.push_back(feed(0.0f));
        return out;
    }

    // RMS in dBFS of channel c (0, 1; -1 both) over frames [from, to).
    static double rms_db(const Samples& s, std::size_t from, std::size_t to, int c = -1) {
        double sum = 0.0;
        std::size_t count = 0;
        for (std::size_t f = from; f < to && 2 * f + 1 < s.size(); ++f)
            for (int k = 0; k < 2; ++k)
                if (c < 0 || c == k) {
                    const double v = s[2 * f + static_cast<std::size_t>(k)] / kFullScale;
                    sum += v * v;
                    ++count;
                }
        return 10.0 * std::log10(std::max(sum / static_cast<double>(std::max<std::size_t>(count, 1)), 1e-30));
    }
    static double peak_db(const Samples& s, std::size_t from, std::size_t to) {
        double p = 0.0;
        for (std::size_t i = 2 * from; i < 2 * to && i < s.size(); ++i) p = std::max(p, std::fabs(double{s[i]}));
        return 20.0 * std::log10(std::max(p / kFullScale, 1e-30));
    }
    static std::size_t frames(const Samples& s) { return s.size() / 2; }
};

// Pink noise (a sum of first-order sections over white noise) at `db` dBFS
// RMS, the same on both channels when `mono`, else independent.
Samples pink_noise(double seconds, double db, uint32_t seed, bool mono = false) {
    const std::size_t n = static_cast<std::size_t>(seconds * kRate);
    Samples out(2 * n);
    uint32_t state = seed;
    auto white = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
    };
    for (int c = 0; c < 2; ++c) {
        double b[7] = {};
        for (std::size_t i = 0; i < n; ++i) {
            const double w = white();
            b[0] = 0.99886 * b[0] + w * 0.0555179;
            b[1] = 0.99332 * b[1] + w * 0.0750759;
            b[2] = 0.96900 * b[2] + w * 0.1538520;
            b[3] = 0.86650 * b[3] + w * 0.3104856;
            b[4] = 0.55000 * b[4] + w * 0.5329522;
            b[5] = -0.7616 * b[5] - w * 0.0168980;
            const double p = b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + w * 0.5362;
            b[6] = w * 0.115926;
            out[2 * i + static_cast<std::size_t>(c)] = static_cast<float>(p);
        }
        if (mono) {
            for (std::size_t i = 0; i < n; ++i) out[2 * i + 1] = out[2 * i];
            break;
        }
    }
    double sum = 0.0;
    for (float v : out) sum += double{v} * v;
    const double g = kFullScale * std::pow(10.0, db / 20.0) / std::sqrt(sum / static_cast<double>(out.size()));
    for (float& v : out) v = static_cast<float>(v * g);
    return out;
}

Samples tone(double seconds, double frequency, double db) {
    const std::size_t n = static_cast<std::size_t>(seconds * kRate);
    Samples out(2 * n);
    const double a = kFullScale * std::pow(10.0, db / 20.0);
    for (std::size_t i = 0; i < n; ++i) {
        const float v = static_cast<float>(a * std::sin(2.0 * M_PI * frequency * static_cast<double>(i) / kRate));
        out[2 * i] = out[2 * i + 1] = v;
    }
    return out;
}

Samples concat(Samples a, const Samples& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}


TEST_F(ChainStages, EveryStageOffGivesTheInputBack) {
    const Samples in = pink_noise(1.0, -20.0, 3);
    const Samples out = process(in, [](ProcessingEngine&) {});
    double worst = 0.0;
    for (std::size_t i = 0; i < in.size(); ++i) worst = std::max(worst, std::fabs(double{out[i]} - in[i]));
    EXPECT_LT(worst, 0.05) << "16-bit steps";
}

// The final stage with the pre-limiter on: relative ceiling FiLiPrAm (0.5 =
// -6.02 dB) of full scale, pre-amplification FiLiAmp 1.
void final_stage_example(ProcessingEngine& e) {
    FinalLimiterSettings& f = e.chain_settings.final_limiter;
    f.FiLiEnab = 1;
    f.FiLiPrOn = 1;
    f.FiLiAmp = 1.0f;
    f.FiLiPrAm = 0.5f;
}

TEST_F(ChainStages, FinalStageHoldsFullScaleAtItsRelativeCeilingAndPassesQuietAudio) {
    const Samples loud = tone(2.0, 1000.0, 0.0);
    const Samples out_loud = process(loud, final_stage_example);
    // After the limiter's look-ahead has settled.
    // The stage holds each block it sees at -6.02 dBFS; the chain's blocks
    // overlap by half and are cross-faded back together by its analysis and
    // synthesis windows, whose overlapped sum lets a steady tone's peak
    // come out about 1.6 dB above the block ceiling. The clipper and the
    // hard limiter after it guard the output's peak.
    const double peak = peak_db(out_loud, frames(loud) / 2, frames(loud));
    std::printf("[ final stage ] 0 dBFS 1 kHz sine peaks at %.3f dBFS\n", peak);
    EXPECT_LT(peak, -4.0);
    EXPECT_GT(peak, -6.2);

    const Samples quiet = tone(2.0, 1000.0, -20.0);
    const Samples out_quiet = process(quiet, final_stage_example);
    const std::size_t from = frames(quiet) / 4, to = frames(quiet) * 3 / 4;
    const double change = rms_db(out_quiet, from, to) - rms_db(quiet, from, to);
    std::printf("[ final stage ] -20 dBFS sine changes by %+.4f dB\n", change);
    EXPECT_NEAR(change, 0.0, 0.01);
    double worst = 0.0;
    for (std::size_t i = 2 * from; i < 2 * to; ++i) worst = std::max(worst, std::fabs(double{out_quiet[i]} - quiet[i]));
    EXPECT_LT(worst, 0.5) << "16-bit steps";
}

TEST_F(ChainStages, FinalStageOutputDoesNotDependOnTheChainCount) {
    const Samples in = concat(pink_noise(1.5, -3.0, 5), tone(1.0, 440.0, -1.0));
    const Samples one = process(in, final_stage_example, 1);
    for (int chains : {2, 4}) {
        SCOPED_TRACE(chains);
        EXPECT_EQ(process(in, final_stage_example, chains), one);
    }
}

}  // namespace
}  // namespace vantrel
