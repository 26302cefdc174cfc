#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/config/engine_objects.h"
#include "tests/engine/module_context_fixture.h"

namespace vantrel {
namespace {

constexpr int kN = WindowedFftBlock::kSize;
constexpr double kTwoPi = 6.283185307179586;

class WindowedFftBlockTest : public WithFftSpecs {
protected:
    std::unique_ptr<WindowedFftBlock> make(float rate, float lower, float upper) {
        auto b = std::make_unique<WindowedFftBlock>(ctx[0]);
        b->sample_rate = rate;
        b->lower_edge = lower;
        b->upper_edge = upper;
        return b;
    }
    // Runs `count` samples of x through the block.
    static std::vector<float> run(WindowedFftBlock& b, const std::vector<float>& x) {
        std::vector<float> y(x.size());
        for (std::size_t i = 0; i < x.size(); ++i) y[i] = b.process_sample(x[i]);
        return y;
    }
    static std::vector<float> sine_on_bin(double bin, int count, float amplitude = 1000.0f) {
        std::vector<float> x(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            x[static_cast<std::size_t>(i)] =
                amplitude * static_cast<float>(std::sin(kTwoPi * bin * i / kN));
        return x;
    }
    // RMS of y over [from, to).
    static double rms(const std::vector<float>& y, int from, int to) {
        double s = 0.0;
        for (int i = from; i < to; ++i) s += double(y[std::size_t(i)]) * y[std::size_t(i)];
        return std::sqrt(s / (to - from));
    }
    OwnedModuleContext ctx;
};

TEST_F(WindowedFftBlockTest, SilentForTheFirstHopThenTheInputComesBackOneFrameLater) {
    auto b = make(192000.0f, 0.0f, 4750.0f);
    // A sine on bin 100 (2,343.75 Hz), well inside the band with its leakage.
    const auto x = sine_on_bin(100.0, 5 * kN);
    const auto y = run(*b, x);
    for (int i = 0; i < WindowedFftBlock::kHalf; ++i) ASSERT_EQ(y[std::size_t(i)], 0.0f) << i;
    // From output N on, every sample is the input of N samples before; the
    // FFT round trip in single precision keeps it within about 1e-3 of
    // full scale.
    double worst = 0.0;
    for (int i = 2 * kN; i < 5 * kN; ++i)
        worst = std::max(worst, double(std::fabs(y[std::size_t(i)] - x[std::size_t(i - kN)])));
    EXPECT_LT(worst, 0.5);  // of an amplitude of 1,000
}

TEST_F(WindowedFftBlockTest, DirectCurrentPassesWithALowerEdgeOfZero) {
    auto b = make(48000.0f, 0.0f, 2430.0f);
    const std::vector<float> x(4 * kN, 250.0f);
    const auto y = run(*b, x);
    for (int i = 2 * kN; i < 4 * kN; ++i) ASSERT_NEAR(y[std::size_t(i)], 250.0f, 0.05f) << i;
}

// The 54,500 to 59,500 Hz band at 192,000 Hz keeps bins 2,325 .. 2,539: a
// sine a few bins inside an edge passes whole, one a few bins outside is
// left with what the window leaks across the edge.
TEST_F(WindowedFftBlockTest, TheBandEdgesFallOnTheirNearestBins) {
    struct Case {
        double bin;
        double min_gain;
        double max_gain;
    };
    const Case cases[] = {
        {2332.0, 0.98, 1.02},  // inside the lower edge
        {2532.0, 0.98, 1.02},  // inside the upper edge
        {2430.0, 0.99, 1.01},  // mid band
        {2316.0, 0.0, 0.01},   // below the lower edge (-40 dB)
        {2548.0, 0.0, 0.01},   // above the upper edge
        {1000.0, 0.0, 1e-4},   // far outside
    };
    for (const Case& c : cases) {
        auto b = make(192000.0f, 54500.0f, 59500.0f);
        const auto x = sine_on_bin(c.bin, 5 * kN);
        const auto y = run(*b, x);
        const double gain = rms(y, 3 * kN, 5 * kN) / rms(x, 2 * kN, 4 * kN);
        EXPECT_GE(gain, c.min_gain) << "bin " << c.bin;
        EXPECT_LE(gain, c.max_gain) << "bin " << c.bin;
    }
}

// Edges outside the spectrum clear no more than the spectrum holds; a rate
// that was never set gives silence rather than a division by it.
TEST_F(WindowedFftBlockTest, EdgesOutsideTheSpectrumAndAMissingRateStayBounded) {
    struct Case {
        float rate, lower, upper;
        bool silent;
    };
    const Case cases[] = {
        {48000.0f, 30000.0f, 40000.0f, true},    // lower edge above half the rate
        {48000.0f, 0.0f, 1.0e9f, false},         // upper edge far above: nothing cleared at the top
        {-1.0f, 0.0f, 2430.0f, true},            // as constructed: no rate yet
        {48000.0f, 0.0f, std::nanf(""), false},  // an upper edge that is not a number
    };
    for (const Case& c : cases) {
        auto b = make(c.rate, c.lower, c.upper);
        const auto x = sine_on_bin(40.0, 4 * kN);
        const auto y = run(*b, x);
        const double level = rms(y, 2 * kN, 4 * kN);
        if (c.silent)
            EXPECT_EQ(level, 0.0) << c.rate << " " << c.lower << " " << c.upper;
        else
            EXPECT_NEAR(level / rms(x, kN, 3 * kN), 1.0, 0.01) << c.rate << " " << c.upper;
    }
}

}  // namespace
}  // namespace vantrel
