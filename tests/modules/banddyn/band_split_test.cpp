// The per-channel band split: bands weighted by complementary curves add up
// to the input again, a pass-all curve gives the input itself, and split
// bands handed in are copied without any transform.
#include "modules/banddyn/band_split.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/fft_specs.h"
#include "platform/random.h"

namespace vantrel {
namespace {

constexpr int32_t kOrder = 12;
constexpr int32_t kN = 4096;
constexpr std::size_t kPlanar = static_cast<std::size_t>(kBandBlockChannels) * kBandChannelFloats;

struct Prepared {
    std::vector<std::pair<int32_t, int32_t>> calls;  // (band, channel)
};
void note_prepare(void* owner, int32_t band, int32_t channel) {
    static_cast<Prepared*>(owner)->calls.emplace_back(band, channel);
}

class BandSplit : public ::testing::Test {
protected:
    void SetUp() override {
        init_fft_specs();
        input.assign(kPlanar, 0.0f);
        spectrum.assign(kPlanar, -7.0f);
        weighted.assign(kPlanar, 0.0f);
        weights.assign(static_cast<std::size_t>(kBandSplitMaxBands) * kBandWeightFloats, 0.0f);
        for (auto& b : bands) b.assign(kPlanar, -3.0f);
        Rand15 r(11);
        for (int c = 0; c < kBandBlockChannels; ++c)
            for (int32_t j = 0; j < kN; ++j)
                input[static_cast<std::size_t>(c) * kBandChannelFloats + j] = static_cast<float>(
                    5000.0 * std::sin(0.013 * j * (c + 1)) + (r.next() - 16384) * 0.2);
        job.fft = fft_spec(kOrder);
        job.fft_size = kN;
        job.input = input.data();
        job.spectrum = spectrum.data();
        job.weighted = weighted.data();
        job.weights = weights.data();
        for (int b = 0; b < kBandSplitMaxBands; ++b)
            job.band_inputs[static_cast<std::size_t>(b)] =
                bands[static_cast<std::size_t>(b)].data();
    }
    void TearDown() override { release_fft_specs(); }
    float* weight(int band) {
        return weights.data() + static_cast<std::size_t>(band) * kBandWeightFloats;
    }
    float sample(const std::vector<float>& v, int c, int32_t j) const {
        return v[static_cast<std::size_t>(c) * kBandChannelFloats + j];
    }
    // Three bands with linear crossovers around bins 200 and 900 that add up
    // to 1 at every bin.
    void crossover_weights() {
        for (int32_t k = 0; k <= kN / 2; ++k) {
            const float low = std::clamp((240.0f - k) / 80.0f, 0.0f, 1.0f);
            const float high = std::clamp((k - 860.0f) / 80.0f, 0.0f, 1.0f);
            weight(0)[k] = low;
            weight(2)[k] = high;
            weight(1)[k] = 1.0f - low - high;
        }
    }

    std::vector<float> input, spectrum, weighted, weights;
    std::array<std::vector<float>, kBandSplitMaxBands> bands;
    BandSplitJob job;
};

TEST_F(BandSplit, ComplementaryBandsSumBackToTheInputAndEachHoldsItsShare) {
    crossover_weights();
    job.band_count = 3;
    Prepared prepared;
    job.prepare = &note_prepare;
    job.owner = &prepared;
    split_channel(job, 2);
    double worst = 0.0;
    double energy[3] = {};
    for (int32_t j = 0; j < kN; ++j) {
        const double sum = sample(bands[0], 2, j) + sample(bands[1], 2, j) + sample(bands[2], 2, j);
        worst = std::max(worst, std::fabs(sum - sample(input, 2, j)));
        for (int b = 0; b < 3; ++b)
            energy[b] += static_cast<double>(sample(bands[b], 2, j)) * sample(bands[b], 2, j);
    }
    EXPECT_LT(worst, 0.05) << "16-bit units, float FFT rounding";
    // The 5 kHz-scale tone of channel 2 (0.039 rad/sample, bin 25) is in the
    // low band; the noise spreads over all three.
    EXPECT_GT(energy[0], 10.0 * energy[1]);
    EXPECT_GT(energy[1], 0.0);
    EXPECT_GT(energy[2], 0.0);
    // Other channels untouched.
    for (int32_t j = 0; j < kN; ++j) ASSERT_EQ(sample(bands[0], 1, j), -3.0f);
    const std::vector<std::pair<int32_t, int32_t>> expected = {{0, 2}, {1, 2}, {2, 2}};
    EXPECT_EQ(prepared.calls, expected);
}

TEST_F(BandSplit, APassAllCurveGivesTheInputAndTheOthersSilence) {
    std::fill(weight(1), weight(1) + kN / 2 + 1, 1.0f);
    job.band_count = 3;
    split_channel(job, 0);
    double worst = 0.0;
    for (int32_t j = 0; j < kN; ++j) {
        worst = std::max(
            worst, static_cast<double>(std::fabs(sample(bands[1], 0, j) - sample(input, 0, j))));
        ASSERT_EQ(sample(bands[0], 0, j), 0.0f);
        ASSERT_EQ(sample(bands[2], 0, j), 0.0f);
    }
    EXPECT_LT(worst, 0.02);
}

TEST_F(BandSplit, NoBandsStillTransformsAndPreSplitBandsAreCopiedWithoutOne) {
    job.band_count = 0;
    split_channel(job, 1);
    EXPECT_NE(sample(spectrum, 1, 0), -7.0f) << "the forward transform ran";
    for (int32_t j = 0; j < kN; ++j) ASSERT_EQ(sample(bands[0], 1, j), -3.0f);

    std::vector<float> pre(static_cast<std::size_t>(kBandSplitMaxBands) * kPreSplitBandFloats);
    for (std::size_t i = 0; i < pre.size(); ++i) pre[i] = static_cast<float>(i % 9973);
    std::fill(spectrum.begin(), spectrum.end(), -7.0f);
    job.pre_split = pre.data();
    job.band_count = 2;
    split_channel(job, 4);
    for (int b = 0; b < 2; ++b)
        for (int32_t j = 0; j < kN; ++j)
            ASSERT_EQ(sample(bands[b], 4, j),
                      pre[b * static_cast<std::size_t>(kPreSplitBandFloats) +
                          4 * kBandChannelFloats + j]);
    EXPECT_EQ(sample(bands[0], 4, kN), -3.0f) << "N floats only";
    EXPECT_EQ(sample(bands[2], 4, 0), -3.0f) << "bands beyond the count untouched";
    for (int32_t j = 0; j < kN + 2; ++j) ASSERT_EQ(sample(spectrum, 4, j), -7.0f) << "no transform";
}

TEST_F(BandSplit, ChannelsRunAtTheSameTimeGiveTheSameBandsAsOneByOne) {
    crossover_weights();
    job.band_count = 3;
    for (int c = 0; c < kBandBlockChannels; ++c) split_channel(job, c);
    const auto serial = bands;
    for (auto& b : bands) std::fill(b.begin(), b.end(), -3.0f);
    std::vector<std::thread> threads;
    for (int c = 1; c < kBandBlockChannels; ++c)
        threads.emplace_back([this, c] { split_channel(job, c); });
    split_channel(job, 0);
    for (auto& t : threads) t.join();
    for (int b = 0; b < 3; ++b) EXPECT_EQ(bands[b], serial[b]) << "band " << b;
}

}  // namespace
}  // namespace vantrel
