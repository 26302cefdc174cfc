/*
 * Checks bin magnitude, bin scaling and two symmetric clamps against tables of inputs and exact
 * expected floats, with infinities, NaN and signed zeros among them. Each test walks its table,
 * names the current row through a scoped trace and compares results with same_float, because an
 * ordinary equality check fails when both sides are NaN.
 */
#include "engine/dsp/small_maths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/same_float.h"

namespace vantrel {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

using test::same_float;

// |X_k| of the bin of a packed spectrum; the neighbouring bins are not read.
TEST(SmallMaths, BinMagnitudeEdgeCases) {
    struct Case {
        float re, im, expected;
    };
    // The magnitude comes from squares held in single precision: 1e30 squared overflows to
    // infinity and 1e-30 squared underflows to zero. A NaN part wins even over an infinite one,
    // which std::hypot would report as infinity.
    const Case cases[] = {
        {3.0f, 4.0f, 5.0f},  {-3.0f, -4.0f, 5.0f}, {0.0f, 0.0f, 0.0f}, {-0.0f, 0.0f, 0.0f},
        {1e30f, 0.0f, kInf}, {1e-30f, 0.0f, 0.0f}, {kInf, 0.0f, kInf}, {0.0f, -kInf, kInf},
        {kNaN, 1.0f, kNaN},  {1.0f, kNaN, kNaN},   {kInf, kNaN, kNaN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.re << " " << c.im);
        // Bin k sits at elements 2k and 2k + 1, so bin 1 is elements 2 and 3. With NaN around it,
        // a neighbour that entered the sum would spoil every finite expectation.
        const float spectrum[] = {kNaN, kNaN, c.re, c.im, kNaN, kNaN};
        EXPECT_TRUE(same_float(bin_magnitude(spectrum, 1), c.expected))
            << bin_magnitude(spectrum, 1);
    }
}

// Both parts of bin k, and only those, are multiplied.
TEST(SmallMaths, ScaleBinEdgeCases) {
    struct Case {
        float re, im, g, re_out, im_out;
    };
    // Plain IEEE products: zero times infinity is NaN, and -3 times 0 is -0.
    const Case cases[] = {
        {2.0f, -3.0f, 0.5f, 1.0f, -1.5f},  {2.0f, -3.0f, 0.0f, 0.0f, -0.0f},
        {2.0f, 3.0f, -1.0f, -2.0f, -3.0f}, {1.0f, 1.0f, kInf, kInf, kInf},
        {0.0f, 1.0f, kInf, kNaN, kInf},    {1.0f, 2.0f, kNaN, kNaN, kNaN},
        {kNaN, 2.0f, 0.0f, kNaN, 0.0f},    {-kInf, 2.0f, 2.0f, -kInf, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.re << " " << c.im << " x " << c.g);
        // The neighbours are finite and distinct here, since a scaled NaN would still be NaN and
        // hide a stray write.
        float spectrum[] = {7.0f, 8.0f, c.re, c.im, 9.0f, 10.0f};
        scale_bin(spectrum, 1, c.g);
        EXPECT_TRUE(same_float(spectrum[2], c.re_out)) << spectrum[2];
        EXPECT_TRUE(same_float(spectrum[3], c.im_out)) << spectrum[3];
        EXPECT_EQ(spectrum[0], 7.0f);
        EXPECT_EQ(spectrum[1], 8.0f);
        EXPECT_EQ(spectrum[4], 9.0f);
        EXPECT_EQ(spectrum[5], 10.0f);
    }
}

// The two symmetric clamps agree for a positive limit, a NaN x included;
// where the bounds cross, the bound each applies last wins.
TEST(SmallMaths, SymmetricClampEdgeCases) {
    struct Case {
        float x, lim, upper_first, lower_first;
    };
    // With x = 0.5 and a limit of -1, upper first goes to -1 and then up to 1; lower first goes to
    // 1 and then down to -1. At a limit of 0 the same order decides the sign of the zero.
    const Case cases[] = {
        {0.5f, 1.0f, 0.5f, 0.5f},
        {2.0f, 1.0f, 1.0f, 1.0f},
        {-2.0f, 1.0f, -1.0f, -1.0f},
        {1.0f, 1.0f, 1.0f, 1.0f},
        {-1.0f, 1.0f, -1.0f, -1.0f},
        {kInf, 1.0f, 1.0f, 1.0f},
        {-kInf, 1.0f, -1.0f, -1.0f},
        {kNaN, 1.0f, -1.0f, -1.0f},
        {3.0f, kInf, 3.0f, 3.0f},
        {kNaN, kInf, -kInf, -kInf},
        {kInf, kInf, kInf, kInf},
        {-kInf, kInf, -kInf, -kInf},
        // crossed bounds
        {0.5f, 0.0f, -0.0f, 0.0f},
        {-0.5f, 0.0f, -0.0f, 0.0f},
        {0.0f, 0.0f, -0.0f, 0.0f},
        {kNaN, 0.0f, -0.0f, 0.0f},
        {0.5f, -1.0f, 1.0f, -1.0f},
        {-5.0f, -1.0f, 1.0f, -1.0f},
        {0.5f, kNaN, kNaN, kNaN},
        {0.5f, -kInf, kInf, -kInf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " within " << c.lim);
        EXPECT_TRUE(same_float(clamp_upper_first(c.x, c.lim), c.upper_first))
            << clamp_upper_first(c.x, c.lim);
        EXPECT_TRUE(same_float(clamp_lower_first(c.x, c.lim), c.lower_first))
            << clamp_lower_first(c.x, c.lim);
    }
}

}  // namespace
}  // namespace vantrel
