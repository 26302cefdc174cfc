// The mask limiting of the second stage's 16x composite clip: which passes
// of a series take part, and what a pass does to a composite outside and
// inside the emission mask.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "tests/support/fft_tables.h"
#include "engine/dsp/spectrum_analyser.h"
#include "modules/clip/clip_second_stage.h"

namespace vantrel::testing {
namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;

// The schedule of a series: from its first mask pass u on, a window of
// passes measures and limits; the last of them uses the full frame grid and
// some of the others its odd half.
TEST(ClipMaskSchedule, WindowsFollowQualityAndTheCpuTrick) {
    struct Case {
        const char* name;
        bool trick;
        int32_t quality, first, count;
        int32_t window;            // passes first .. first + window - 1 run
        std::vector<int32_t> odd;  // offsets into the window on the odd grid
    };
    const Case cases[] = {
        {"quality 0: one pass", false, 0, 3, 12, 1, {}},
        {"five passes left: three", false, 3, 3, 8, 3, {1}},
        {"five passes left, quality 2", false, 2, 3, 8, 3, {1}},
        {"six left, quality 3: five", false, 3, 2, 8, 5, {1, 3}},
        {"eight left, quality 3: eight", false, 3, 4, 12, 8, {1, 3, 5}},
        {"eight left, quality 2: five", false, 2, 4, 12, 5, {1, 3}},
        {"six left, quality 2: five", false, 2, 2, 8, 5, {1, 3}},
        {"quality 1: always three", false, 1, 4, 12, 3, {1}},
        {"trick, 12 passes, quality 3", true, 3, 4, 12, 6, {1, 3, 5}},
        {"trick, 12 passes, quality 2", true, 2, 4, 12, 5, {1, 3}},
        {"trick, 12 passes, quality 1", true, 1, 4, 12, 3, {1}},
        {"trick, 12 passes, quality 0", true, 0, 4, 12, 1, {}},
        {"trick, 8 passes, quality 3", true, 3, 3, 8, 5, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int32_t pass = 0; pass <= c.count + 1; ++pass) {
            const int32_t d = pass - c.first;
            ClipSecondStage::MaskSchedule want;
            want.run = d >= 0 && d < c.window;
            want.last = d == c.window - 1;
            want.odd = want.run && std::find(c.odd.begin(), c.odd.end(), d) != c.odd.end();
            const ClipSecondStage::MaskSchedule got =
                ClipSecondStage::mask_schedule(c.trick, c.quality, c.first, pass, c.count);
            EXPECT_EQ(got, want) << "pass " << pass;
        }
    }
}

constexpr int32_t kOrder = 12, kN = 1 << kOrder, kL16 = 16 * kN;
constexpr float kRate = 44100.0f;

class ClipMaskPass : public ::testing::Test {
protected:
    static void SetUpTestSuite() { init_fft_specs(); }
    void SetUp() override {
        st.transforms = test_fft_specs();
        st.set_block_order(kOrder);
        st.begin_block(kRate, nullptr, curve.data(), curve.data(), nullptr, -1, false);
        st.bind_deviation_curves(deviation.data(), deviation.data());
        st.mask_first_pass = 3;
        st.mask_use_area = 1.0f;
    }
    // The largest mask excess of a composite, measured afresh.
    static float worst_excess(const std::vector<float>& x, const std::vector<float>& dev) {
        SpectrumAnalyser a(ModuleContextPair{nullptr, nullptr, test_fft_specs()},
                           ModuleContextPair{});
        a.enable_mask_measurement();
        a.rate = 4.0f * kRate;
        a.set_fft_order(kOrder);
        std::vector<float> cells(kL16 / 32, 0.0f);
        a.measure_mask_excess(3, x.data(), dev.data(), cells.data(), false, true, 1.0f);
        return *std::max_element(cells.begin(), cells.end());
    }
    // A tone of `hz` on the 16x composite, `peak` on its scale (4096: the
    // clip level and 75 kHz).
    static std::vector<float> tone(double hz, double peak) {
        std::vector<float> x(kL16);
        for (int32_t n = 0; n < kL16; ++n)
            x[n] = static_cast<float>(peak * std::sin(kTwoPi * hz * n / (16.0 * kRate)));
        return x;
    }
    ClipSecondStage st;
    std::vector<float> curve = std::vector<float>(kN, 1.0f);
    std::vector<float> deviation = std::vector<float>(kN, 1.0f);
};

// Which passes touch the composite: with neither switch, before the
// window, or after it nothing changes; on a window pass a composite far
// outside the mask (a 50 kHz tone at the clip level, deviation scale 4/3:
// 100 kHz) is limited. The block's quality and CPU load trick size the
// window (12 passes from pass 3, quality 3: eight passes, seven with the
// trick), and the multipath clipper takes the schedule of quality 2
// whatever the quality setting (its second pass runs too).
TEST_F(ClipMaskPass, OnlyWindowPassesOfASwitchedOnSeriesChangeTheComposite) {
    std::fill(deviation.begin(), deviation.end(), 4.0f / 3.0f);
    struct Case {
        const char* name;
        int32_t quality;
        bool trick;
        int32_t pass;
        MaskPasses m;
        bool changed;
    };
    const Case cases[] = {
        {"switches off", 0, false, 3, {8, false, false}, false},
        {"before the window", 0, false, 2, {8, true, false}, false},
        {"first pass of the window", 0, false, 3, {8, true, false}, true},
        {"quality 0: second pass is after the window", 0, false, 4, {8, true, false}, false},
        {"multipath: second pass", 0, false, 4, {8, false, true}, true},
        {"quality 3: eighth pass", 3, false, 10, {12, true, false}, true},
        {"quality 3, CPU trick: eighth pass is after the window",
         3,
         true,
         10,
         {12, true, false},
         false},
        {"quality 3, CPU trick: seventh pass", 3, true, 9, {12, true, false}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SecondStageBlock b;
        b.mask_quality = c.quality;
        b.tarvo_trick = c.trick ? 1 : 0;
        st.take_block(b);
        const std::vector<float> in = tone(50000.0, 4096.0);
        std::vector<float> x = in;
        if (c.pass > st.mask_first_pass)  // the window's first pass builds the slew table
            st.limit_to_mask(HalfMode::Whole, x.data(), curve.data(), st.mask_first_pass, c.m);
        x = in;
        st.limit_to_mask(HalfMode::Whole, x.data(), curve.data(), c.pass, c.m);
        EXPECT_EQ(x != in, c.changed);
    }
}

// A limited pass brings the composite's spectrum back towards the mask:
// measured again, its worst excess is lower. A composite inside the mask
// (a 3 kHz tone at half the clip level) comes back unchanged.
TEST_F(ClipMaskPass, LimitingLowersTheExcessAndSparesWhatIsInside) {
    st.take_block(SecondStageBlock{});
    std::fill(deviation.begin(), deviation.end(), 4.0f / 3.0f);
    std::vector<float> x = tone(50000.0, 4096.0);
    const float before = worst_excess(x, deviation);
    st.limit_to_mask(HalfMode::Whole, x.data(), curve.data(), 3, {8, true, false});
    const float after = worst_excess(x, deviation);
    std::printf("[ mask ] worst excess of a 50 kHz tone at 100 kHz deviation: %.2f, limited %.2f\n",
                before, after);
    EXPECT_GT(before, 5.0f);
    EXPECT_LT(after, 0.5f * before);
    for (float e : std::vector<float>(st.mask_excess(), st.mask_excess() + kN / 2))
        ASSERT_GE(e, SpectrumAnalyser::kMaskInside);

    std::fill(deviation.begin(), deviation.end(), 1.0f);
    const std::vector<float> quiet = tone(3000.0, 2048.0);
    std::vector<float> y = quiet;
    st.limit_to_mask(HalfMode::Whole, y.data(), curve.data(), 3, {8, true, false});
    EXPECT_EQ(worst_excess(quiet, deviation), SpectrumAnalyser::kMaskInside);
    EXPECT_TRUE(y == quiet);
}

}  // namespace
}  // namespace vantrel::testing
