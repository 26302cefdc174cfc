// The body of FM 0x15002 as data: the pre compressor's sidechain curve
// keeps the outline of the preset, its grid, its extremes, its zero
// crossings and its runs of equal values.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "presets/preset_bodies.h"

namespace vantrel::test {
namespace {

std::vector<float> curve_of(BodyId body, int32_t id) {
    for (const PresetSegment& segment : preset_body(body).segments) {
        for (const PresetStep& s : segment) {
            if (s.kind == StepKind::Curve && s.id == id) return {s.points, s.points + s.count};
        }
    }
    return {};
}

// A run of equal values: its first and last point and its value in 49ths.
struct EqualRun {
    int first;
    int last;
    long step;
    bool operator==(const EqualRun&) const = default;
};

void PrintTo(const EqualRun& r, std::ostream* os) { *os << r.first << "-" << r.last << " at " << r.step << "/49"; }

TEST(PresetBody15002, SidechainCurveKeepsItsOutline) {
    const std::vector<float> points = curve_of(BodyId::preset_body_15002, 1548);
    ASSERT_EQ(points.size(), 256u);
    std::vector<long> steps;
    for (int i = 0; i < 256; ++i) {
        // On the grid to the precision of a single-precision number.
        const double v = points[i];
        const long step = std::lround(v * 49);
        EXPECT_NEAR(v, step / 49.0, 0.000004) << "point " << i << " off the grid";
        steps.push_back(step);
    }
    // The stated points: the minimum, the zero crossings and the last.
    struct Point {
        int at;
        long step;
    };
    const Point stated[] = {{0, -576}, {1, -576}, {99, -8}, {100, 8}, {201, 4}, {202, 0}, {203, -12}, {255, -312}};
    for (const Point& p : stated) EXPECT_EQ(steps[p.at], p.step) << "point " << p.at;
    for (int i = 1; i <= 171; ++i) EXPECT_GE(steps[i], steps[i - 1]) << "falls back at point " << i;
    for (int i = 172; i <= 255; ++i) EXPECT_LE(steps[i], steps[i - 1]) << "rises again at point " << i;
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(steps[i] < 0, i <= 99 || i >= 203) << "point " << i;
        EXPECT_GE(steps[i], -576) << "below the minimum at point " << i;
        EXPECT_LE(steps[i], 132) << "above the maximum at point " << i;
        EXPECT_EQ(steps[i] == -576, i <= 1) << "the minimum at point " << i;
    }
    // Its runs: 154 in all, of which those of four points and more are the
    // maximum, the end and the flat stretches that the preset names.
    std::vector<EqualRun> runs;
    for (int i = 0; i < 256; ++i) {
        if (runs.empty() || runs.back().step != steps[i]) {
            runs.push_back({i, i, steps[i]});
        } else {
            runs.back().last = i;
        }
    }
    EXPECT_EQ(runs.size(), 154u);
    std::vector<EqualRun> long_runs;
    for (const EqualRun& r : runs) {
        if (r.last - r.first >= 3) long_runs.push_back(r);
    }
    const std::vector<EqualRun> named = {{2, 12, -568},   {26, 29, -504},   {30, 33, -496},
                                    {118, 121, 108}, {124, 127, 120},  {130, 171, 132},
                                    {244, 247, -308}, {248, 255, -312}};
    EXPECT_EQ(long_runs, named);
}

}  // namespace
}  // namespace vantrel::test
