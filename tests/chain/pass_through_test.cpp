// The whole block road with every stage off: frames go into the live
// framework's input ring the way the per-sample entry writes them, blocks
// travel through the chain threads in rotation, the collect thread
// overlap-adds them back, and the processed frames read from ring 3 equal
// the input, delayed by the chains' block latency.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/config/configuration.h"
#include "settings/engine_settings.h"
#include "tests/support/fft_tables.h"
#include "engine/stream_format.h"
#include "framework/framework.h"
#include "tests/support/framework_probe.h"
#include "chain/processing_chain.h"
#include "platform/clock.h"

namespace vantrel {
namespace {

// The block geometry the configuration update gives for `rate` with the
// default settings (plus an optional upper cut that lowers the processing
// rate), published the way the per-sample entry publishes it.
BlockConfig geometry_for(float rate, float high_cut_hz) {
    EngineSettings settings;
    ChainSettings chain_settings;
    EngineConfig config;
    StreamFormat processing_format;
    StreamFormat base_format;
    ConfigTargets targets;
    targets.processing_format = &processing_format;
    targets.base_format = &base_format;
    if (high_cut_hz > 0.0f) {
        settings.Glob38K = 1;
        settings.Glob38KA = 0;
        settings.Glob38KF = high_cut_hz;
    }
    update_configuration(config, settings, chain_settings, targets, rate);
    return block_config_from(config, rate);
}

// A stereo programme in 16-bit units: three tones per channel (peak about
// -6 dBFS in all), different on left and right.
float programme(int32_t t, int k, float rate) {
    const double x = static_cast<double>(t) / rate;
    const double two_pi = 6.283185307179586;
    if (k == 0)
        return static_cast<float>(7000.0 * std::sin(two_pi * 440.0 * x) +
                                  5000.0 * std::sin(two_pi * 2950.0 * x) +
                                  3000.0 * std::sin(two_pi * 9100.0 * x + 0.3));
    return static_cast<float>(6000.0 * std::sin(two_pi * 170.0 * x + 1.0) +
                              5000.0 * std::sin(two_pi * 5300.0 * x) +
                              4000.0 * std::sin(two_pi * 12800.0 * x));
}

struct RunResult {
    std::vector<float> out;  // interleaved stereo, one frame per input frame
    int32_t hop = 0;
    int32_t overlap = 0;
};

// Drives the live framework for `frames` input frames with `chains` chains.
RunResult run_framework(const BlockConfig& geometry, int32_t chains, int32_t frames,
                        const FrameworkShape& shape = kLiveFramework) {
    ChainSettings settings;
    const AffinityTable table = default_affinity_table();
    ProcessingChain chain(test_fft_specs(), &table, &settings);  // outlives the framework
    auto fw = std::make_unique<Framework>(shape, test_fft_specs());
    fw->attach({&chain, nullptr, &settings, nullptr});
    FrameworkSettings feed;
    feed.chain_count = chains;
    feed.geometry = geometry;
    fw->configure(feed);
    const int32_t H = geometry.block_length - geometry.overlap;
    RunResult r;
    r.hop = H;
    r.overlap = geometry.overlap;
    r.out.resize(static_cast<std::size_t>(frames) * 2);
    for (int32_t t = 0; t < frames; ++t) {
        std::array<float, kFrameworkChannels> frame{};
        std::array<float, 2> pair{};
        frame[0] = programme(t, 0, geometry.input_rate);
        frame[1] = programme(t, 1, geometry.input_rate);
        fw->exchange_frame(frame.data(), pair.data());
        r.out[2 * static_cast<std::size_t>(t)] = pair[0];
        r.out[2 * static_cast<std::size_t>(t) + 1] = pair[1];
    }
    fw.reset();
    return r;
}

// Largest |out(t) - in(t - delay)| over frames from `from` on.
double residual(const RunResult& r, int32_t delay, int32_t from, float rate) {
    double worst = 0.0;
    const auto frames = static_cast<int32_t>(r.out.size() / 2);
    for (int32_t t = std::max(from, delay); t < frames; ++t)
        for (int k = 0; k < 2; ++k)
            worst = std::max(
                worst, std::fabs(static_cast<double>(r.out[2 * static_cast<std::size_t>(t) + k]) -
                                 programme(t - delay, k, rate)));
    return worst;
}

class FrameworkPassThrough : public ::testing::Test {
protected:
    void SetUp() override { init_fft_specs(); }
    void TearDown() override { release_fft_specs(); }
};

#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

TEST_F(FrameworkPassThrough, OutputEqualsInputAfterTheBlockDelayForEveryChainCountAndRate) {
    struct Case {
        const char* name;
        float rate;
        float high_cut;    // 0: none
        double tolerance;  // 16-bit units
    };
    // With equal rates the road only windows and overlap-adds (float
    // rounding); the resampling roads add the band limit's and the block
    // edges' interpolation error, still well under one 16-bit step.
    const Case cases[] = {
        {"44100", 44100.0f, 0.0f, 0.02},
        {"48000", 48000.0f, 0.0f, 0.02},
        {"96000 (decimated by 2)", 96000.0f, 0.0f, 0.05},
        {"44100 with a 16 kHz cut (DFT rate change)", 44100.0f, 16000.0f, 0.05},
    };
    for (const Case& c : cases) {
        const BlockConfig g = geometry_for(c.rate, c.high_cut);
        std::vector<float> first;
        for (int32_t n = 1; n <= kMaxFrameworkChains; ++n) {
            if (kSanitized && n != 1 && n != 2 && n != 7) continue;
            SCOPED_TRACE(::testing::Message() << c.name << ", " << n << " chains");
            const int32_t H = g.block_length - g.overlap;
            const int32_t delay = n * H + g.overlap - 1;
            const int32_t frames = delay + 6 * H;
            const RunResult r = run_framework(g, n, frames);
            const double res = residual(r, delay, delay + H, c.rate);
            EXPECT_LT(res, c.tolerance) << "residual " << res;
            // One frame off is far worse: the delay is exact.
            EXPECT_GT(residual(r, delay - 1, delay + H, c.rate), 10.0);
            ::testing::Test::RecordProperty(std::string(c.name) + " n" + std::to_string(n),
                                            std::to_string(res));
            printf(
                "[ residual ] %s (input block %d, overlap %d, processing %d at %.0f Hz), %d "
                "chains: delay %d "
                "frames, residual %.3g (16-bit units)\n",
                c.name, g.block_length, g.overlap, g.block_proc, g.processing_rate, n, delay, res);
            // The same input gives the same output whatever the chain count.
            std::vector<float> aligned(r.out.begin() + 2 * static_cast<std::ptrdiff_t>(delay),
                                       r.out.end());
            aligned.resize(static_cast<std::size_t>(6 * H) * 2);
            if (first.empty())
                first = aligned;
            else
                EXPECT_EQ(aligned, first);
        }
    }
}

TEST_F(FrameworkPassThrough, BlocksThatStraddleTheRingEndWrapToFrameZero) {
    // A ring of 20,000 frames (no whole number of hops) run for three ring
    // lengths: every hop boundary lands elsewhere relative to the ring end,
    // in the input copy as in the overlap-add.
    struct Case {
        const char* name;
        float high_cut;
        int32_t chains;
    };
    const Case cases[] = {
        {"44100, 1 chain", 0.0f, 1},
        {"44100, 7 chains", 0.0f, 7},
        {"16 kHz cut, 3 chains", 16000.0f, 3},
    };
    const FrameworkShape short_ring{7, 20000, 1024, true};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BlockConfig g = geometry_for(44100.0f, c.high_cut);
        const int32_t H = g.block_length - g.overlap;
        const int32_t delay = c.chains * H + g.overlap - 1;
        const RunResult r = run_framework(g, c.chains, 3 * short_ring.ring_frames, short_ring);
        const double res = residual(r, delay, delay + H, 44100.0f);
        EXPECT_LT(res, 0.05) << "residual " << res;
    }
}

TEST_F(FrameworkPassThrough, StopWithBlocksInFlightEndsEveryThread) {
    // Blocks handed to all seven chains without waiting for their
    // deliveries: teardown must not hang in a wait of the hand-off or of
    // the pipeline.
    const BlockConfig g = geometry_for(44100.0f, 0.0f);
    for (int round = 0; round < (kSanitized ? 2 : 3); ++round) {
        ChainSettings settings;
        const AffinityTable table = default_affinity_table();
        ProcessingChain chain(test_fft_specs(), &table, &settings);
        auto framework = std::make_unique<Framework>(kLiveFramework, test_fft_specs());
        FrameworkProbe fw(*framework);
        fw.chain = &chain;
        fw.chain_count = kMaxFrameworkChains;
        fw.live = g;
        for (int k = 0; k < kMaxFrameworkChains; ++k) {
            fw.block_start = k * (g.block_length - g.overlap);
            fw.feed_block();
        }
        // Every chain has a block and a running thread when the teardown
        // comes; a hang in it fails the test by its time limit.
        for (int k = 0; k < kMaxFrameworkChains; ++k) {
            EXPECT_EQ(fw.context_made[k], 1) << k;
            EXPECT_TRUE(fw.chain_threads[k].running()) << k;
            EXPECT_EQ(fw.chain_block_start[k], k * (g.block_length - g.overlap)) << k;
        }
        if (round == 1) sleep_ms(5);
        framework.reset();
    }
}

}  // namespace
}  // namespace vantrel
