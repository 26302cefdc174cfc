// The second stage's mask slew limiter of the 16x composite.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "modules/clip/clip_second_stage.h"
#include "tests/support/fft_tables.h"

namespace vantrel::testing {
namespace {

constexpr int32_t kOrder = 8, kN = 1 << kOrder, kL16 = 16 * kN;

struct SlewBlock {
    std::vector<float> x, curve, excess;
    explicit SlewBlock(float excess_value)
        : x(kL16), curve(kN, 1.0f), excess(kL16 / 32, excess_value) {
        for (int32_t i = 0; i < kL16; ++i)
            x[i] = static_cast<float>(3000.0 * std::sin(2 * M_PI * 7.0 * i / kL16) +
                                      800.0 * std::sin(2 * M_PI * 2100.0 * i / kL16));
    }
};

ClipSecondStage stage() {
    ClipSecondStage st;
    st.transforms = test_fft_specs();
    st.set_block_order(kOrder);
    st.begin_block(44100.0f, nullptr, nullptr, nullptr, nullptr, -1, false);
    return st;
}

void zero_law(ClipSecondStage& st) {
    st.slew_offset = 0.0f;
    st.slew_exponent = 0.0f;
    st.slew_threshold = 0.0f;
}

// The stage's own law: near the clip level the composite may move far less
// than near zero (so the limiter rounds clipped peaks and leaves the zero
// crossings), and a larger overshoot allowance widens every step, so that
// "Allow some overshoots" and the multipath clipper level act; without the
// law's threshold the allowance would change nothing.
TEST(ClipSlewLimiter, TheStagesLawRoundsPeaksAndFollowsTheAllowance) {
    ClipSecondStage st = stage();
    SlewBlock b(0.04f);
    const int32_t zero = 512, peak = 512 + static_cast<int32_t>(0.95 * 512);
    std::array<float, 2> at_peak{};
    for (std::size_t k = 0; k < 2; ++k) {
        st.mask_overshoot = k == 0 ? 1.0f : 2.0f;
        st.mask_slew_limit(HalfMode::Whole, b.x.data(), b.curve.data(), 6, false, 3, 0,
                           b.excess.data(), false, 1.0f);
        at_peak[k] = st.slew_step(peak)[1];
        std::printf("[ slew ] allowance %.0f: up step %.4f near zero, %.4f at 0.95\n",
                    st.mask_overshoot, st.slew_step(zero)[1], at_peak[k]);
        EXPECT_GT(st.slew_step(zero)[1], 5.0f * at_peak[k]);
        EXPECT_GT(at_peak[k], 1e-3f);  // far wider than the zero law's 7.6e-6
        EXPECT_LT(st.slew_step(1023 - peak)[0], -1e-3f);
    }
    EXPECT_GT(at_peak[1], 1.5f * at_peak[0]);
}

// With offset, exponent and threshold all 0 every step of the table is the
// bisection's smallest, 0.5 x 2^-16 (about 7.6e-6), down and up.
TEST(ClipSlewLimiter, ZeroLawGivesTheSmallestSteps) {
    ClipSecondStage st = stage();
    zero_law(st);
    SlewBlock b(0.04f);
    st.mask_slew_limit(HalfMode::Whole, b.x.data(), b.curve.data(), 6, false, 3, 0, b.excess.data(),
                       false, 1.0f);
    for (int32_t i = 0; i < 1024; ++i) {
        ASSERT_FLOAT_EQ(st.slew_step(i)[0], -7.6293945e-6f) << i;
        ASSERT_FLOAT_EQ(st.slew_step(i)[1], 7.6293945e-6f) << i;
    }
}

// What passes unchanged: a pass that neither refreshes nor limits; a
// composite inside the mask (excess 0.04: the window is ten times the
// table's step); and always the first sample of a whole block.
TEST(ClipSlewLimiter, InsideTheMaskTheCompositePasses) {
    struct Case {
        const char* name;
        float excess;
        int32_t offset;
        bool run, unchanged;
    };
    const Case cases[] = {{"not run", 1.0f, 2, false, true},
                          {"inside the mask", 0.04f, 0, true, true},
                          {"far outside", 1.0f, 0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClipSecondStage st = stage();
        st.slew_offset = 0.5f;
        st.slew_exponent = 1.0f;
        st.slew_threshold = 1.0f;
        SlewBlock b(c.excess);
        const std::vector<float> before = b.x;
        if (c.offset != 0)  // the table of an earlier pass
            st.mask_slew_limit(HalfMode::Whole, b.x.data(), b.curve.data(), 6, false, 3, 0,
                               b.excess.data(), false, 1.0f);
        st.mask_slew_limit(HalfMode::Whole, b.x.data(), b.curve.data(), 6, false, 3, c.offset,
                           b.excess.data(), c.run, 1.0f);
        EXPECT_EQ(b.x[0], before[0]);
        if (c.unchanged)
            EXPECT_EQ(b.x, before);
        else
            EXPECT_NE(b.x, before);
    }
}

// Worked numbers of the zero law far outside the mask (excess 1, e = 2.5):
// y moves by (x - y) / 2.5 per sample; a lane starts from the unlimited
// sample before its quarter; the second half starts from its last sample.
TEST(ClipSlewLimiter, FarOutsideTheMaskTheStepIsAFractionOfTheWantedOne) {
    ClipSecondStage st = stage();
    zero_law(st);
    std::vector<float> x(kL16, 0.0f), curve(kN, 1.0f), excess(kL16 / 32, 1.0f);
    const int32_t q = kL16 / 4;
    x[1] = 1000.0f;          // whole block: y0 = x[0] = 0, y1 = 400
    x[q - 1] = 4000.0f;      // the sample before lane 1 (limited itself by lane 0)
    x[q] = 2000.0f;          // lane 1: y = 4000 + (2000 - 4000) / 2.5 = 3200
    x[2 * q - 1] = 5000.0f;  // lane 2 starts from it brought back to 4096 first:
    x[2 * q] = 2000.0f;      // 4096 + (2000 - 4096) / 2.5 = 3257.6
    std::vector<float> y = x;
    st.mask_slew_limit(HalfMode::Whole, y.data(), curve.data(), 6, false, 3, 0, excess.data(), true,
                       1.0f);
    EXPECT_NEAR(y[1], 400.0f, 0.01f);
    EXPECT_NEAR(y[2], 240.0f, 0.01f);       // then 400 + (0 - 400) / 2.5
    EXPECT_NEAR(y[q - 1], 1600.0f, 0.01f);  // lane 0 follows x[q - 1] only partly
    EXPECT_NEAR(y[q], 3200.0f, 0.01f);
    EXPECT_NEAR(y[2 * q], 3257.6f, 0.01f);

    std::vector<float> h(kL16, 0.0f);
    h[kL16 - 1] = 1000.0f;  // the second half's last sample is its start value
    h[kL16 / 2] = 0.0f;
    st.mask_slew_limit(HalfMode::Second, h.data(), curve.data(), 6, false, 3, 1, excess.data(),
                       true, 1.0f);
    EXPECT_NEAR(h[kL16 / 2], 600.0f, 0.01f);  // 1000 + (0 - 1000) / 2.5
}

// Only the use area is limited: with use_area 0.5 a quarter of the block
// at each end (in whole 512-sample steps) stays as it was.
TEST(ClipSlewLimiter, OnlyTheUseAreaIsLimited) {
    ClipSecondStage st = stage();
    zero_law(st);
    SlewBlock b(1.0f);
    const std::vector<float> before = b.x;
    st.mask_slew_limit(HalfMode::Whole, b.x.data(), b.curve.data(), 6, false, 3, 0, b.excess.data(),
                       true, 0.5f);
    const int32_t m = kL16 / 4 - (kL16 / 4) % 512;
    for (int32_t i = 0; i < m; ++i) {
        ASSERT_EQ(b.x[i], before[i]) << i;
        ASSERT_EQ(b.x[kL16 - 1 - i], before[kL16 - 1 - i]) << i;
    }
    EXPECT_NE(b.x[m + 1], before[m + 1]);
}

// A law of offset 0, exponent 1 and threshold 1: where the step's cost
// |d| (|x + d/2|) has one solution (x = 0.9) the up step is
// sqrt(x^2 + 2T) - x, with T = G x 5.2083333e-6 x rate x threshold x the
// overshoot allowance (a new allowance rebuilds the table); the up steps
// rise smoothly, so the jump guard leaves them as they are.
TEST(ClipSlewLimiter, TableFollowsTheLawAndItsJumpGuard) {
    ClipSecondStage st = stage();
    SlewBlock b(0.04f);
    st.slew_offset = 0.0f;
    st.slew_exponent = 1.0f;
    st.slew_threshold = 1.0f;
    const int32_t at = 512 + static_cast<int32_t>(0.9 * 512);  // x = 0.9 + 0.5/512
    const double x = (at - 512 + 0.5) / 512.0;
    const double g = 0.3066038 / (std::pow(0.707, 6.0) + 1.0);
    for (float overshoot : {1.0f, 4.0f}) {
        SCOPED_TRACE(overshoot);
        st.mask_overshoot = overshoot;
        st.mask_slew_limit(HalfMode::Whole, b.x.data(), b.curve.data(), 6, false, 3, 0,
                           b.excess.data(), false, 1.0f);
        const double t = g * 5.2083333e-6 * 44100.0 * overshoot;
        EXPECT_NEAR(st.slew_step(at)[1], std::sqrt(x * x + 2 * t) - x, 4e-5);
        EXPECT_NEAR(st.slew_step(1023 - at)[0], -(std::sqrt(x * x + 2 * t) - x), 4e-5);
        float worst_rise = 0.0f;
        for (int32_t i = 33; i < 1024; ++i)
            worst_rise = std::max(worst_rise, st.slew_step(i)[1] - st.slew_step(i - 1)[1]);
        std::printf("[ slew ] allowance %.0f: up step at x = 0.9 %.5f, largest rise %.4f\n",
                    overshoot, st.slew_step(at)[1], worst_rise);
        EXPECT_LE(worst_rise, 0.01f);
    }
}

}  // namespace
}  // namespace vantrel::testing
