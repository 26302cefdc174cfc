#pragma once
// Runs loud, changing stereo material through the engine with some stages
// switched on, on 1, 2 and 4 chain threads, and checks that the output is
// the same sample for sample (the thread sanitizer build runs these tests
// too, so the stages' shared state is also checked for races).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tests/support/fft_tables.h"
#include "processor/processing_engine.h"
#include "tests/app/engine_feed.h"

namespace vantrel::chain_count_check {

constexpr float kRate = 44100.0f;

// Noise bursts over a bass line and a sibilant tone, clipped at full scale
// in places, with quiet stretches.
inline std::vector<float> material(double seconds) {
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

// The output of `input` (aligned by the chain delay) with the stages that
// `switch_on` sets, the configuration updated at every block.
inline std::vector<float> process(const std::vector<float>& input, int chains,
                                  void (*switch_on)(ProcessingEngine&)) {
    init_fft_specs();
    return testing::feed_engine(input, switch_on, chains, kRate, 2048);
}

// One chain's output is finite and audible, and 2 and 4 chains give it again.
inline void expect_same_output_on_chains(void (*switch_on)(ProcessingEngine&)) {
    const std::vector<float> in = material(4.0);
    const std::vector<float> one = process(in, 1, switch_on);
    double loudest = 0.0;
    for (float v : one) {
        ASSERT_TRUE(std::isfinite(v));
        loudest = std::max(loudest, std::fabs(double{v}));
    }
    EXPECT_GT(loudest, 1000.0);
    for (int chains : {2, 4}) {
        SCOPED_TRACE(chains);
        const std::vector<float> other = process(in, chains, switch_on);
        ASSERT_EQ(other.size(), one.size());
        for (std::size_t i = 0; i < one.size(); ++i) ASSERT_EQ(other[i], one[i]) << "sample " << i;
    }
    release_fft_specs();
}

}  // namespace vantrel::chain_count_check
