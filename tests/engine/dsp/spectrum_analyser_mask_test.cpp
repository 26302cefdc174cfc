// The spectrum analyser's emission-mask measurement of a 16x composite:
// the mask's bin ranges, the carrier's phase, where the excess lands, and
// half blocks against the whole block.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/dsp/spectrum_analyser.h"
#include "tests/engine/module_context_fixture.h"

namespace vantrel {
namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr int32_t kOrder = 12, kN = 1 << kOrder, kL16 = 16 * kN, kCellCount = kL16 / 32;

class MaskMeasure : public WithFftSpecs {
protected:
    std::unique_ptr<SpectrumAnalyser> make(float rate4) {
        auto a = std::make_unique<SpectrumAnalyser>(ModuleContextPair{}, ModuleContextPair{});
        a->transforms = test_fft_specs();
        a->enable_mask_measurement();
        a->rate = rate4;
        a->set_fft_order(kOrder);
        return a;
    }
    std::vector<float> deviation = std::vector<float>(kN, 1.0f);
};

// A tone of `hz` at the 16x rate of a 4x rate r4, `peak` on the composite's
// scale (4096: 75 kHz), from sample `from` on.
std::vector<float> tone(float r4, double hz, double peak, int32_t from = 0) {
    std::vector<float> x(kL16, 0.0f);
    for (int32_t n = from; n < kL16; ++n)
        x[n] = static_cast<float>(peak * std::sin(kTwoPi * hz * n / (4.0 * r4)));
    return x;
}

// The mask's bins at 4x rates of 44.1, 48 and 32 kHz: 107.5 to 152.5 kHz
// either side of the carrier (bin 32), widened to multiples of 8; at 88.2
// kHz no bin lies that far out and the ranges stay empty. A bin in a range
// weighs its power against the carrier's S^2 / 4 by 1 dB under the mask
// (at 110.25 kHz out, A = 17.5 dB), so the weight is 10^1.85 / (S^2 / 4).
TEST_F(MaskMeasure, RangesCoverTheMaskBinsEitherSideOfTheCarrier) {
    struct Case {
        float r4;
        std::array<int32_t, 4> ranges;
    };
    const Case cases[] = {{176400.0f, {{0, 16, 48, 64}}},
                          {192000.0f, {{0, 16, 48, 64}}},
                          {128000.0f, {{0, 8, 56, 64}}},
                          {88200.0f, {{0, 0, 0, 0}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r4);
        auto a = make(c.r4);
        a->prepare_mask(1, c.r4 * 2.03125e-6f);
        EXPECT_EQ(a->mask_ranges, c.ranges);
    }
    auto a = make(176400.0f);
    a->prepare_mask(1, 176400.0f * 2.03125e-6f);
    const float s = a->window_sum;
    EXPECT_NEAR(a->bin_weights[52] * s * s / 4.0f, std::pow(10.0f, 1.85f), 0.01f * 70.8f);
    EXPECT_NEAR(a->bin_weights[12] * s * s / 4.0f, std::pow(10.0f, 1.85f), 0.01f * 70.8f);
    // Unchanged arguments rebuild nothing.
    a->mask_ranges = {{1, 2, 3, 4}};
    a->prepare_mask(1, 176400.0f * 2.03125e-6f);
    EXPECT_EQ(a->mask_ranges, (std::array<int32_t, 4>{{1, 2, 3, 4}}));
}

// A length scale outside 1 .. 2 is the nearest one: the same window and
// ranges, and unchanged arguments rebuild nothing.
TEST_F(MaskMeasure, ALengthScaleOutsideOneToTwoIsTheNearestOne) {
    struct Case {
        int32_t scale;
        int32_t nearest;
    };
    const Case cases[] = {{3, 2}, {40, 2}, {0, 1}, {-2, 1}};
    const float r4 = 176400.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        auto want = make(r4);
        want->prepare_mask(c.nearest, r4 * 2.03125e-6f);
        auto got = make(r4);
        got->prepare_mask(c.scale, r4 * 2.03125e-6f);
        EXPECT_EQ(got->window_length, want->window_length);
        EXPECT_EQ(got->mask_ranges, want->mask_ranges);
        got->mask_ranges = {{1, 2, 3, 4}};
        got->prepare_mask(c.scale, r4 * 2.03125e-6f);
        EXPECT_EQ(got->mask_ranges, (std::array<int32_t, 4>{{1, 2, 3, 4}}));
    }
}

// The carrier advances a quarter cycle per sample, moved by 75 kHz x
// composite x deviation / 4096; the phase wraps both ways.
TEST_F(MaskMeasure, CarrierPhaseStepsByTheComposite) {
    const float r4 = 176400.0f;
    const float k = 75000.0f / (4.0f * r4);
    struct Case {
        const char* name;
        float composite;  // constant
        int32_t step;     // phase step per sample, 1/4096 cycle
    };
    const Case cases[] = {{"unmodulated", 0.0f, 1024},
                          {"backwards", 1025.5f / k, -1},
                          {"beyond a cycle", -(5000.5f - 1024.0f) / k, 5000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = make(r4);
        std::vector<float> x(kL16, c.composite), out(kCellCount, -1.0f);
        a->measure_mask_excess(3, x.data(), deviation.data(), out.data(), false, true, 1.0f);
        const float* m = a->mask_modulated(3);
        for (int32_t n = 0; n < 64; ++n)
            ASSERT_EQ(m[n], a->carrier_table()[(c.step * n) & 4095]) << n;
    }
}

// A composite of zeros is the bare carrier, outside both mask ranges, so
// every cell of the measured part is 0.04; cells outside it are not
// written (use area 0.5: the centre half of the block, 16,384 to 49,152).
TEST_F(MaskMeasure, SilenceStaysInsideTheMaskOverTheMeasuredPart) {
    struct Case {
        int32_t mode;
        float use_area;
        bool odd, last;
        int32_t first_cell, end_cell;
    };
    const Case cases[] = {{3, 1.0f, false, false, 0, kCellCount},
                          {3, 0.5f, false, true, 512, 1536},
                          {3, 0.75f, true, false, 256, 1792},
                          {1, 1.0f, true, false, 0, kCellCount / 2},
                          {1, 0.5f, false, true, 512, kCellCount / 2},
                          {2, 1.0f, false, false, kCellCount / 2, kCellCount},
                          {2, 0.5f, true, false, kCellCount / 2, 1536}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << ", area " << c.use_area);
        auto a = make(176400.0f);
        std::vector<float> x(kL16, 0.0f), out(kCellCount, -1.0f);
        a->measure_mask_excess(c.mode, x.data(), deviation.data(), out.data(), c.odd, c.last,
                               c.use_area);
        for (int32_t i = 0; i < kCellCount; ++i) {
            const bool inside = i >= c.first_cell && i < c.end_cell;
            ASSERT_EQ(out[i], inside ? SpectrumAnalyser::kMaskInside : -1.0f) << i;
        }
    }
}

// A 50 kHz tone at 100 kHz deviation (modulation index 2) puts its third
// sidebands 150 kHz out about 22 dB above the mask, which allows 40 dB
// under the carrier there. Started half-way through the block, it raises
// the cells from the first frame that reaches it on, and none before; the
// deviation curve scales the composite as the tone's level would.
TEST_F(MaskMeasure, ExcessLandsWhereTheSpectrumLeavesTheMask) {
    const float r4 = 176400.0f;
    const int32_t from = kL16 / 2;
    for (const float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        auto a = make(r4);
        const std::vector<float> x = tone(r4, 50000.0, 4096.0 * 100.0 / 75.0 / scale, from);
        std::vector<float> dev(kN, scale), out(kCellCount, -1.0f);
        a->measure_mask_excess(3, x.data(), dev.data(), out.data(), false, true, 1.0f);
        // Frames end at p0 + 128: the cells of a frame that starts 128 or
        // more before the tone stay inside.
        for (int32_t i = 0; i < from / 32 - 4; ++i)
            ASSERT_EQ(out[i], SpectrumAnalyser::kMaskInside) << i;
        float low = 1e9f;
        for (int32_t i = from / 32 + 1; i < kCellCount; ++i) low = std::min(low, out[i]);
        EXPECT_GT(low, 5.0f);  // 22 dB is a ratio of 12.6; the window's leakage adds
        EXPECT_LT(low, 40.0f);
    }
}

// The halves measured apart give the whole block's cells away from the
// seam, where a half reads on into its own start (the seam frames mark the
// first and last four cells of a half read as a ring): the first half starts
// where the whole block does (phase 0 at the measured part's start), and a
// second half of a fully measured block is the whole-block measurement of
// the composite turned round by half a block. (Cells cannot be compared
// across different carrier phases: the sidebands beyond 352.8 kHz fold
// back onto the mask bins with a phase of their own.)
TEST_F(MaskMeasure, HalvesMeasureAsTheWholeBlock) {
    const float r4 = 176400.0f;
    const int32_t h = kCellCount / 2;
    const std::vector<float> x = tone(r4, 50000.0, 4096.0 * 100.0 / 75.0);
    std::vector<float> turned(kL16);
    for (int32_t n = 0; n < kL16; ++n) turned[n] = x[(n + kL16 / 2) % kL16];
    struct Case {
        const char* name;
        int32_t mode;
        float area;
        const std::vector<float>* whole_of;
        int32_t first, end;  // compared cells of the half
        int32_t shift;       // whole-block cell = half cell - shift
    };
    const Case cases[] = {{"first half", 1, 1.0f, &x, 4, h - 4, 0},
                          {"first half, margin", 1, 0.75f, &x, 256, h - 4, 0},
                          {"second half", 2, 1.0f, &turned, h + 4, kCellCount - 4, h}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool last : {false, true}) {
            auto a = make(r4);
            std::vector<float> whole(kCellCount, -1.0f), half(kCellCount, -1.0f);
            a->measure_mask_excess(3, c.whole_of->data(), deviation.data(), whole.data(), false,
                                   last, c.area);
            a->measure_mask_excess(c.mode, x.data(), deviation.data(), half.data(), false, last,
                                   c.area);
            for (int32_t i = c.first; i < c.end; ++i) ASSERT_EQ(half[i], whole[i - c.shift]) << i;
            EXPECT_GT(half[c.first + 10], 5.0f);
        }
    }
}

// A half is read as a ring: after its end come its own first samples. A
// burst in the first 96 samples of a half, silence elsewhere, raises the
// half's last three cells through the frames across the seam (and its
// first cells), while the whole block, which is no ring, leaves its end
// inside. A second half builds no mask of its own: it reads the one built
// before it (here, as before a split pass, explicitly).
TEST_F(MaskMeasure, AHalfReadsItsOwnStartAfterItsEnd) {
    const float r4 = 176400.0f;
    const std::vector<float> burst = tone(r4, 50000.0, 4096.0 * 100.0 / 75.0);
    struct Case {
        const char* name;
        int32_t mode;
        int32_t start;  // the half's first sample
    };
    for (const Case& c : {Case{"first half", 1, 0}, Case{"second half", 2, kL16 / 2}}) {
        SCOPED_TRACE(c.name);
        std::vector<float> x(kL16, 0.0f);
        std::copy_n(burst.begin(), 96, x.begin() + c.start);
        auto a = make(r4);
        a->prepare_mask(1, r4 * 2.03125e-6f);
        std::vector<float> half(kCellCount, -1.0f), whole(kCellCount, -1.0f);
        a->measure_mask_excess(c.mode, x.data(), deviation.data(), half.data(), false, true, 1.0f);
        a->measure_mask_excess(3, x.data(), deviation.data(), whole.data(), false, true, 1.0f);
        const int32_t end_cell = (c.start + kL16 / 2) / 32;
        for (int32_t i = end_cell - 3; i < end_cell; ++i) {
            EXPECT_GT(half[i], 1.0f) << i;
            EXPECT_EQ(whole[i], SpectrumAnalyser::kMaskInside) << i;
        }
        EXPECT_GT(half[c.start / 32], 1.0f);
        EXPECT_EQ(half[end_cell - 8], SpectrumAnalyser::kMaskInside);
    }
}

}  // namespace
}  // namespace vantrel
