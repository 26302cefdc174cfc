/*
 * Checks in-place FFT resampling on synthetic blocks. One test interpolates a block and decimates
 * the same buffer back, so the second call depends on what the first left there; the other stops
 * decimation at the spectrum. Both use the shared set-ups made once before the suite's tests.
 */
#include "engine/fft_resample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/fft_tables.h"

namespace vantrel {
namespace {

class FftResample : public ::testing::Test {
protected:
    static void SetUpTestSuite() { init_fft_specs(); }
};

// Up by 2 or 4 and back: a band-limited block with a DC offset returns
// unchanged; in between the oversampled block carries 1/factor of it.
TEST_F(FftResample, RoundTripReturnsTheBlockWithTheOversampledSignalAtOneOverTheFactor) {
    struct Case {
        int order, factor;
    };
    const Case cases[] = {{8, 2}, {8, 4}, {12, 4}, {10, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << c.order << " x" << c.factor);
        const int n = 1 << c.order;
        // Floats past the first n start at -9, so any oversampled sample left unwritten would
        // upset the mean and the comparisons.
        std::vector<float> x(static_cast<std::size_t>(c.factor * n + 8), -9.0f);
        std::vector<float> original(n);
        for (int i = 0; i < n; ++i) {
            // Both tones make whole cycles and stay below bin n/2: order 8 uses bins 5 and 61 of
            // 128. They therefore add nothing to the mean, leaving 500 / factor, or 125 at x4.
            original[i] = 500.0f + 3000.0f * std::sin(2.0f * 3.14159265f * 5.0f * i / n) +
                          800.0f * std::cos(2.0f * 3.14159265f * (n / 4 - 3) * i / n);
            x[i] = original[i];
        }
        fft_interpolate(test_fft_specs(), x.data(), c.order, c.factor);
        double mean = 0.0;
        for (int i = 0; i < c.factor * n; ++i) mean += x[i];
        mean /= c.factor * n;
        EXPECT_NEAR(mean, 500.0 / c.factor, 1e-2);
        // Every factor-th value of the oversampled block is the original sample.
        for (int i = 0; i < n; ++i)
            ASSERT_NEAR(x[c.factor * i] * c.factor, original[i], 0.05f) << i;
        fft_decimate(test_fft_specs(), x.data(), c.order, c.factor, false);
        for (int i = 0; i < n; ++i) ASSERT_NEAR(x[i], original[i], 0.05f) << i;
    }
}

TEST_F(FftResample, SpectrumOnlyLeavesTheLongSpectrum) {
    const int order = 8, n = 1 << order;
    std::vector<float> x(4 * n + 8, 0.0f);
    for (int i = 0; i < 4 * n; ++i) x[i] = 2.0f;  // DC
    fft_decimate(test_fft_specs(), x.data(), order, 4, true);
    EXPECT_FLOAT_EQ(x[0], 2.0f * 4 * n);
    // Values are real and imaginary pairs, so this covers bins 1 to n.
    for (int k = 2; k < 2 * n + 2; ++k) EXPECT_NEAR(x[k], 0.0f, 1e-3f) << k;
}

}  // namespace
}  // namespace vantrel
