#include "engine/dsp/log_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace vantrel {
namespace {

EqualizerCurve flat(float value, int points = 64) {
    EqualizerCurve c;
    c.reset();
    c.point_count = points;
    for (int i = 0; i < points; ++i) c.points[static_cast<std::size_t>(i)] = value;
    return c;
}

// A flat curve gives its value in every bin with either finishing step; the
// floor only raises; the top bin repeats the one below it; size 1 still sets
// two values.
TEST(LogCurveToBins, FlatCurvesAndFloor) {
    struct Case {
        float value, floor;
        uint8_t floor_mode;
        int size;
        float expected;
    };
    const Case cases[] = {
        {3.0f, 0.0f, 0, 4096, 3.0f},    {3.0f, 0.0f, 1, 1024, 3.0f}, {-2.0f, 0.0f, 1, 2048, 0.0f},
        {-2.0f, -5.0f, 1, 2048, -2.0f}, {6.0f, 0.0f, 0, 1, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " floor " << c.floor << " size " << c.size);
        EqualizerCurve curve = flat(c.value);
        curve.level = c.floor;
        const int count = std::max(1, c.size / 2);
        std::vector<float> out(count + 1, -99.0f);
        log_curve_to_bins(curve, 44100.0f, c.size, out.data(), c.floor_mode);
        for (int k = 0; k <= count; ++k) ASSERT_NEAR(out[k], c.expected, 1e-5f) << k;
    }
}

// The slope limit holds neighbouring bins within d = 2 + (4096/N - 1)/4: a
// sharp step in the curve becomes a ramp of exactly that slope, from both
// sides; a gentle curve is left as it is.
TEST(LogCurveToBins, SlopeLimitPerSize) {
    struct Case {
        int size;
        float d;
    };
    const Case cases[] = {{4096, 2.0f}, {8192, 1.875f}, {2048, 2.25f}, {1024, 2.75f}, {512, 3.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // A step at point 56 (9.1 kHz), high enough that the curve alone is
        // steeper than d and low enough that the ramp stays above bin 0.
        const double step_bin = 10.0 * std::pow(2400.0, 56.0 / 64.0) * c.size / 44100.0;
        const float height = static_cast<float>(0.5 * c.d * step_bin);
        EqualizerCurve curve = flat(0.0f);
        for (int i = 56; i < 64; ++i) curve.points[static_cast<std::size_t>(i)] = height;
        const int count = c.size / 2;
        std::vector<float> out(count + 1);
        log_curve_to_bins(curve, 44100.0f, c.size, out.data(), 0);
        float steepest = 0.0f;
        for (int k = 1; k < count; ++k)
            steepest = std::max(steepest, std::fabs(out[k] - out[k - 1]));
        EXPECT_NEAR(steepest, c.d, 1e-3f * c.d);
        EXPECT_NEAR(out[0], 0.0f, 1e-3f);
        EXPECT_NEAR(out[count], height, 1e-3f * height);
    }
    EqualizerCurve gentle = flat(0.0f);
    for (int i = 0; i < 64; ++i) gentle.points[static_cast<std::size_t>(i)] = 0.1f * i;
    gentle.level = -1000.0f;
    std::vector<float> limited(2049), floored(2049);
    log_curve_to_bins(gentle, 44100.0f, 4096, limited.data(), 0);
    log_curve_to_bins(gentle, 44100.0f, 4096, floored.data(), 1);
    EXPECT_EQ(limited, floored);
}

// Each bin averages the curve over its neighbourhood: a curve that rises by
// a constant number of dB per octave gives at a bin about the value at its
// frequency; the combine modes pick the smaller or the larger of the average
// and the value at the centre.
TEST(LogCurveToBins, FollowsTheLogGridAndCombineModes) {
    EqualizerCurve curve = flat(0.0f, 256);
    // The grid: point q at 10 x 2400^(q/256) Hz; value = octaves above 10 Hz.
    for (int q = 0; q < 256; ++q)
        curve.points[static_cast<std::size_t>(q)] =
            static_cast<float>(q / 256.0 * std::log2(2400.0));
    std::vector<float> out(2049);
    log_curve_to_bins(curve, 44100.0f, 4096, out.data(), 1);
    curve.level = -100.0f;
    log_curve_to_bins(curve, 44100.0f, 4096, out.data(), 1);
    for (int k : {100, 500, 1500}) {
        const double f = k * 44100.0 / 4096.0;
        EXPECT_NEAR(out[k], std::log2(f / 10.0), 0.02) << k;
    }
    std::vector<float> lo(2049), hi(2049);
    curve.end_marker = -1;
    log_curve_to_bins(curve, 44100.0f, 4096, lo.data(), 1);
    curve.end_marker = 1;
    log_curve_to_bins(curve, 44100.0f, 4096, hi.data(), 1);
    for (int k = 10; k < 2000; k += 97) {
        EXPECT_LE(lo[k], out[k] + 1e-6f);
        EXPECT_GE(hi[k], out[k] - 1e-6f);
    }
}

// The memo of recent curves decides nothing: a curve worked out with it
// empty, found in it, and worked out again after its reset gives the same
// bits; the reset empties it.
TEST(LogCurveToBins, TheMemoGivesTheBinsOfACurveWorkedOutAfresh) {
    EqualizerCurve curve = flat(0.0f);
    for (int i = 0; i < 64; ++i)
        curve.points[static_cast<std::size_t>(i)] = 6.0f * std::sin(0.3f * static_cast<float>(i));
    auto bins = [&curve] {
        std::vector<float> out(2049, -99.0f);
        log_curve_to_bins(curve, 48000.0f, 4096, out.data(), 0);
        return out;
    };
    reset_log_curve_memo();
    EXPECT_EQ(log_curve_memo_entries(), 0);
    const std::vector<float> fresh = bins();
    EXPECT_EQ(log_curve_memo_entries(), 1);
    const std::vector<float> found = bins();
    EXPECT_EQ(log_curve_memo_entries(), 1) << "asked again: found, not kept twice";
    reset_log_curve_memo();
    EXPECT_EQ(log_curve_memo_entries(), 0);
    const std::vector<float> again = bins();
    ASSERT_EQ(found.size(), fresh.size());
    EXPECT_EQ(std::memcmp(found.data(), fresh.data(), fresh.size() * sizeof(float)), 0);
    EXPECT_EQ(std::memcmp(again.data(), fresh.data(), fresh.size() * sizeof(float)), 0);
}

// A curve asked for again gives the same bins, and any input that decides
// the bins, changed after a curve was asked for, gives the bins of the
// changed input (as worked out with nothing asked for in between), never
// the earlier curve's; inputs that decide nothing (points past the count,
// the floor level without the floor) give the earlier bins.
TEST(LogCurveToBins, ACurveAskedForAgainOrChangedGivesItsOwnBins) {
    struct Input {
        EqualizerCurve curve;
        float rate = 44100.0f;
        int size = 1024;
        uint8_t floor_mode = 0;
    };
    auto bins_of = [](const Input& in) {
        std::vector<float> out(static_cast<std::size_t>(std::max(1, in.size / 2)) + 1, -99.0f);
        log_curve_to_bins(in.curve, in.rate, in.size, out.data(), in.floor_mode);
        return out;
    };
    // Bins of other curves in between, so that what follows is worked out
    // afresh.
    auto others = [&bins_of] {
        for (int i = 0; i < 8; ++i) {
            Input other;
            other.curve = flat(static_cast<float>(i) - 20.0f, 8);
            other.size = 64 + 2 * i;
            bins_of(other);
        }
    };
    Input base;
    base.curve = flat(0.0f, 32);
    for (int i = 16; i < 32; ++i) base.curve.points[static_cast<std::size_t>(i)] = 4.0f;
    base.curve.level = 1.0f;

    struct Case {
        const char* change;
        void (*apply)(Input&);
        bool same_bins;
    };
    const Case cases[] = {
        {"nothing", [](Input&) {}, true},
        {"one point", [](Input& in) { in.curve.points[20] = -3.0f; }, false},
        {"the first point", [](Input& in) { in.curve.points[0] = 2.0f; }, false},
        {"a point past the count", [](Input& in) { in.curve.points[40] = 9.0f; }, true},
        {"the point count", [](Input& in) { in.curve.point_count = 24; }, false},
        {"the combine mode", [](Input& in) { in.curve.end_marker = 1; }, false},
        {"the rate", [](Input& in) { in.rate = 48000.0f; }, false},
        {"the size", [](Input& in) { in.size = 2048; }, false},
        {"the floor on", [](Input& in) { in.floor_mode = 1; }, false},
        {"the floor level, floor off", [](Input& in) { in.curve.level = 3.0f; }, true},
        {"the floor level, floor on",
         [](Input& in) {
             in.floor_mode = 1;
             in.curve.level = 3.0f;
         },
         false},
    };
    others();
    const std::vector<float> base_bins = bins_of(base);
    Input floor_on = base;
    floor_on.floor_mode = 1;
    others();
    const std::vector<float> floor_on_bins = bins_of(floor_on);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Input changed = base;
        c.apply(changed);
        others();
        const std::vector<float> fresh = bins_of(changed);
        // Each asked for right after the other.
        EXPECT_EQ(bins_of(base), base_bins);
        EXPECT_EQ(bins_of(floor_on), floor_on_bins);
        EXPECT_EQ(bins_of(changed), fresh);
        EXPECT_EQ(bins_of(base), base_bins);
        EXPECT_EQ(bins_of(changed), fresh) << "asked for twice";
        EXPECT_EQ(fresh == base_bins, c.same_bins);
    }
    EXPECT_NE(floor_on_bins, base_bins);
}

}  // namespace
}  // namespace vantrel
