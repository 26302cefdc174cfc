#include "engine/window_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/window_set.h"

namespace vantrel {
namespace {

double hann_reference(int i, int n, double p) {
    const double x = 0.5 - 0.5 * std::cos(M_PI * (2.0 * i + 1.0) / n);
    const double r = std::pow(x, p);
    return r > 1e-13 ? r : 1e-13;
}

TEST(HannPowerValue, FollowsTheHalfSampleHannShapeWithItsFloor) {
    struct Case {
        int i, n;
        float p;
        double expected;
    };
    const Case cases[] = {
        {0, 4, 1.0f, 0.14644660940672624},  // sin^2(pi/8)
        {1, 4, 1.0f, 0.85355339059327376},
        {3, 4, 1.0f, 0.14644660940672624},  // symmetric
        {0, 2, 1.0f, 0.5},
        {5, 8, 2.0f, hann_reference(5, 8, 2.0)},
        {1, 4, 1.71f, hann_reference(1, 4, 1.71f)},
        {100, 1000, 1.71f, hann_reference(100, 1000, 1.71f)},
        {0, 0, 1.0f, 1e-13},        // n = 0
        {0, 4000000, 1.0f, 1e-13},  // base rounds to 0 in single precision
        {0, 64, 8.0f, 1e-13},       // tiny power
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.i << "/" << c.n << "^" << c.p);
        EXPECT_NEAR(hann_power_value(c.i, c.n, c.p), c.expected, 2e-7 + 1e-6 * c.expected);
        if (c.expected == 1e-13) {
            EXPECT_EQ(hann_power_value(c.i, c.n, c.p), 1e-13f);
        }
    }
}

// At lengths that are no power of two the ways of forming pi (2i + 1) / n in
// single precision part: the quotient (2i + 1) / n times pi, which the
// windows take, pi (2i + 1) divided by n, and 2i (pi / n) + pi / n. Each
// row writes the three angles out (an ulp or two apart); the value is the
// curve at the first, and the other two give other values, so each row
// tells the forms apart.
TEST(HannPowerValue, TakesTheQuotientFirstAtLengthsThatAreNoPowerOfTwo) {
    struct Case {
        int n, i;
        float quotient_first, product_first, sum_of_steps;
    };
    const Case cases[] = {
        {800, 117, 0x1.d87edap-1f, 0x1.d87edcp-1f, 0x1.d87edep-1f},
        {1184, 79, 0x1.b002fp-2f, 0x1.b002eep-2f, 0x1.b002eep-2f},
        {2400, 323, 0x1.b19fa4p-1f, 0x1.b19fa2p-1f, 0x1.b19fap-1f},
        {4064, 509, 0x1.934fbp-1f, 0x1.934faep-1f, 0x1.934facp-1f},
    };
    auto curve = [](float angle) { return 0.5f - 0.5f * std::cos(angle); };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.i << "/" << c.n);
        const float expected = curve(c.quotient_first);
        ASSERT_NE(curve(c.product_first), expected);
        ASSERT_NE(curve(c.sum_of_steps), expected);
        EXPECT_EQ(hann_power_value(c.i, c.n, 1.0f), expected);
        EXPECT_EQ(hann_power_value(c.i, c.n, 1.71f), std::pow(expected, 1.71f));
    }
}

TEST(MakeWindow, PlainWindowIsFlatToppedAndItsShiftedCopyAddsToOne) {
    struct Case {
        int n, m;
    };
    const Case cases[] = {{4096, 2048}, {4096, 1024}, {5600, 1400}, {4704, 1176},
                          {64, 16},     {10, 3},      {100, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << "," << c.m);
        std::vector<float> w(c.n);
        make_window(w.data(), c.n, c.m, 0);
        const int h = c.m / 2;
        for (int i = 2 * h; i < c.n - 2 * h; ++i) ASSERT_EQ(w[i], 1.0f) << i;
        // A copy n - 2h later completes it to 1 over the 2h overlap.
        for (int k = 0; k < 2 * h; ++k) ASSERT_NEAR(w[c.n - 2 * h + k] + w[k], 1.0f, 2.5e-7f) << k;
        // Rises over the first 2h samples, falls over the last 2h, within (0, 1].
        for (int i = 1; i < 2 * h; ++i) ASSERT_GE(w[i], w[i - 1]) << i;
        for (int i = c.n - 2 * h + 1; i < c.n; ++i) ASSERT_LE(w[i], w[i - 1]) << i;
        EXPECT_LT(w[0], 0.5f);
        EXPECT_LT(w[c.n - 1], 0.5f);
        for (float v : w) {
            ASSERT_GT(v, 0.0f);
            ASSERT_LE(v, 1.0f);
        }
    }
}

TEST(MakeWindow, ShortOverlapGivesAllOnes) {
    for (int m : {0, 1}) {
        std::vector<float> w(16, -5.0f);
        make_window(w.data(), 16, m, 0);
        for (float v : w) EXPECT_EQ(v, 1.0f);
    }
}

TEST(MakeWindow, SquaredWindowIsHannSquaredSummingToOneAndAHalfAtQuarterHop) {
    const int n = 4096;
    std::vector<float> w(n);
    make_window(w.data(), n, 12345, 1);  // m is not used
    for (int i = 0; i < n; ++i) {
        const double s = std::sin(M_PI * (i + 0.5) / n);
        ASSERT_NEAR(w[i], s * s * s * s, 1e-6) << i;
    }
    for (int i = 0; i < n / 4; ++i) {
        const double sum = double(w[i]) + w[i + n / 4] + w[i + n / 2] + w[i + 3 * n / 4];
        ASSERT_NEAR(sum, 1.5, 2e-6) << i;
    }
}

TEST(BuildWindow, HalfTaperIsAPlainHannWindow) {
    const int n = 1024;
    std::vector<float> w(n);
    build_window(w.data(), n, n / 2);
    for (int i = 0; i < n; ++i) {
        const double s = std::sin(M_PI * (i + 0.5) / n);
        ASSERT_NEAR(w[i], s * s, 5e-7) << i;
    }
}

TEST(BuildWindow, TapersAreRaisedCosinesAroundAFlatTop) {
    struct Case {
        int n, m;
    };
    // 8/6: the tapers overlap and the falling one, written last, wins.
    const Case cases[] = {{4096, 1024}, {100, 10}, {8, 6}, {16, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << "," << c.m);
        std::vector<float> w(c.n, -5.0f);
        build_window(w.data(), c.n, c.m);
        for (int i = 0; i < c.n; ++i) {
            double expected = 1.0;
            if (i >= c.n - c.m)
                expected = hann_reference(c.n - 1 - i, 2 * c.m, 1.0);
            else if (i < c.m)
                expected = hann_reference(i, 2 * c.m, 1.0);
            ASSERT_NEAR(w[i], expected, 5e-7) << i;
        }
    }
}

// The worked values of the flat-topped window and the squared one.
TEST(MakeWindow, WorkedValues) {
    struct Case {
        int n, m;
        uint8_t squared;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {16,
         8,
         0,
         {0.00057, 0.02326, 0.12212, 0.33718, 0.66282, 0.87788, 0.97674, 0.99943, 0.99943, 0.97674,
          0.87788, 0.66282, 0.33718, 0.12212, 0.02326, 0.00057}},
        {4, 0, 1, {0.0214466, 0.7285534, 0.7285534, 0.0214466}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << "," << c.m);
        std::vector<float> w(c.n);
        make_window(w.data(), c.n, c.m, c.squared);
        for (int i = 0; i < c.n; ++i) EXPECT_NEAR(w[i], c.expected[i], 6e-6) << i;
    }
    // n = 256, overlap 128: no flat top, the edges complementary.
    std::vector<float> w(256);
    make_window(w.data(), 256, 128, 0);
    EXPECT_NEAR(w[0] + w[128], 1.0f, 1e-7f);
    EXPECT_NEAR(w[63] + w[64], 1.0f, 1e-7f);
    EXPECT_FLOAT_EQ(w[127], 1.0f - w[0]);
    EXPECT_FLOAT_EQ(w[128], 1.0f - w[0]);
}

// Frames cut with the root of a window, weighted again on the way back and
// overlap-added at half overlap, rebuild the block exactly where frames
// overlap; the outer halves of the first and last frames pass unwindowed.
TEST(FrameWindowing, RootWindowedFramesOverlapAddBackToTheBlock) {
    struct Case {
        int n, ov, block;
    };
    const Case cases[] = {{256, 128, 1024}, {256, 64, 256 + 3 * 192}, {64, 32, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << "/" << c.ov << " in " << c.block);
        std::vector<float> root(c.n);
        make_window(root.data(), c.n, c.ov, 0);
        root_window(root.data(), c.n);
        std::vector<float> x(c.block), out(c.block, -7.0f), frame(c.n);
        for (int i = 0; i < c.block; ++i) x[i] = std::sin(0.37f * i) * 1000.0f + 3.0f;
        const int hop = c.n - c.ov;
        for (int p = 0; p + c.n <= c.block; p += hop) {
            const bool not_first = p > 0, not_last = p + c.n < c.block;
            window_frame(frame.data(), x.data() + p, c.n, c.ov, not_first, not_last, root.data());
            overlap_add_windowed(frame.data(), out.data() + p, c.n, c.ov, not_first, not_last,
                                 root.data());
        }
        for (int i = 0; i < c.block; ++i) ASSERT_NEAR(out[i], x[i], 2e-3f) << i;
    }
}

TEST(FrameWindowing, EdgeRules) {
    const float win[8] = {0.5f, 0.25f, 1, 1, 1, 1, 0.25f, 0.5f};
    const float src[8] = {2, 2, 2, 2, 2, 2, 2, 2};
    struct Case {
        int ov;
        bool not_first, not_last;
        float expected[8];
    };
    const Case cases[] = {
        {2, true, true, {1, 0.5f, 2, 2, 2, 2, 0.5f, 1}},
        {2, false, true, {2, 2, 2, 2, 2, 2, 0.5f, 1}},
        {2, false, false, {2, 2, 2, 2, 2, 2, 2, 2}},  // plain copy whatever ov is
        {0, true, true, {2, 2, 2, 2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ov << c.not_first << c.not_last);
        float dst[8];
        window_frame(dst, src, 8, c.ov, c.not_first, c.not_last, win);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(dst[i], c.expected[i]) << i;
        // The overlap-add of the only frame of a block copies it.
        float out[8] = {};
        overlap_add_windowed(src, out, 8, c.ov, false, false, win);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(out[i], 2.0f);
    }
    // The head adds onto what the previous frame's tail stored.
    float out[8] = {1, 1, 9, 9, 9, 9, 9, 9};
    overlap_add_windowed(src, out, 8, 2, true, true, win);
    const float expected[8] = {2, 1.5f, 2, 2, 2, 2, 0.5f, 1};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(out[i], expected[i]) << i;
}

// The overlap-add of frames apart from the output gives, sample for sample,
// the floats of the plain per-sample loop: odd lengths, overlaps from none to
// more than half the frame, every edge choice.
TEST(FrameWindowing, OverlapAddGivesThePlainLoopsFloats) {
    struct Case {
        int n, ov;
    };
    const Case cases[] = {{256, 128}, {256, 64}, {1024, 512}, {7, 3}, {9, 6}, {13, 4}, {5, 5}, {3, 1}};
    for (const Case& c : cases) {
        for (int edges = 0; edges < 4; ++edges) {
            const bool not_first = (edges & 1) != 0, not_last = (edges & 2) != 0;
            SCOPED_TRACE(testing::Message() << c.n << "/" << c.ov << " " << not_first << not_last);
            std::vector<float> frame(c.n), win(c.n), out(c.n), plain(c.n);
            for (int i = 0; i < c.n; ++i) {
                frame[i] = std::sin(0.61f * i) * 3000.0f + 0.1f * i;
                win[i] = 0.5f + 0.5f * std::cos(0.2f * i);
                out[i] = plain[i] = std::cos(1.3f * i) * 700.0f;
            }
            const int head = std::min(c.ov, c.n);
            for (int i = 0; i < head; ++i)
                plain[i] = not_first ? plain[i] + frame[i] * win[i] : frame[i];
            for (int i = c.ov; i < c.n - c.ov; ++i) plain[i] = frame[i];
            for (int i = std::max(c.n - c.ov, 0); i < c.n; ++i)
                plain[i] = not_last ? frame[i] * win[i] : frame[i];
            overlap_add_windowed(frame.data(), out.data(), c.n, c.ov, not_first, not_last,
                                 win.data());
            for (int i = 0; i < c.n; ++i)
                ASSERT_EQ(std::memcmp(&out[i], &plain[i], sizeof(float)), 0)
                    << i << ": " << out[i] << " vs " << plain[i];
        }
    }
}

}  // namespace
}  // namespace vantrel
