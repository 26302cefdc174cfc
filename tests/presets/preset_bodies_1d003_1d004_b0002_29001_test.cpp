// The curves and the shared values of the Generic and Web bodies 0x1d003,
// 0x1d004, 0xb0002 and 0x29001 as data: how many settings the four (and each
// pair) set alike, every point of a stepped curve on its step, and the
// stretches whose level, range or zero the presets state kept to it, with
// no level running past the points where it is stated to end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "presets/preset_bodies.h"
#include "tests/support/body_steps.h"

namespace vantrel::test {
namespace {

using Step = test_support::BodyStep;

std::vector<Step> steps_of(BodyId id) { return test_support::body_steps(preset_body(id)); }

std::vector<float> curve_of(BodyId body, int32_t id) {
    std::vector<float> out;
    for (const Step& s : steps_of(body)) {
        if (s.kind == StepKind::Curve && s.id == id) out.push_back(s.value);
    }
    return out;
}

constexpr BodyId kFull[] = {BodyId::preset_body_1d003, BodyId::preset_body_1d004,
                            BodyId::preset_body_b0002_web, BodyId::preset_body_29001};
constexpr int kShared = 3206;

bool same(const Step& a, const Step& b) { return a.value == b.value && a.text == b.text; }

TEST(PresetBodies1d003To29001, TheFourSetAsManySettingsAlikeAsStated) {
    std::vector<std::vector<Step>> bodies;
    for (BodyId id : kFull) {
        bodies.push_back(steps_of(id));
        ASSERT_GE(bodies.back().size(), std::size_t(kShared)) << preset_body(id).name;
    }
    int alike[4] = {};
    int pairs[4][4] = {};
    for (int row = 0; row < kShared; ++row) {
        const Step& first = bodies[0][row];
        bool all = true;
        for (int b = 1; b < 4; ++b) all = all && same(bodies[b][row], first);
        if (all) ++alike[int(first.kind)];
        for (int a = 0; a < 4; ++a) {
            for (int b = a + 1; b < 4; ++b) pairs[a][b] += same(bodies[a][row], bodies[b][row]);
        }
    }
    EXPECT_EQ(alike[int(StepKind::Flag)], 176);
    EXPECT_EQ(alike[int(StepKind::Number)], 632);
    EXPECT_EQ(alike[int(StepKind::Curve)], 160);
    EXPECT_EQ(alike[int(StepKind::Text)], 30);
    // 0x1d004 and 0xb0002 are the closest pair, 0x1d003 and 0x29001 the farthest.
    EXPECT_EQ(pairs[1][2], 2071);
    for (int a = 0; a < 4; ++a) {
        for (int b = a + 1; b < 4; ++b) {
            SCOPED_TRACE(std::to_string(a) + " against " + std::to_string(b));
            EXPECT_LE(pairs[a][b], pairs[1][2]);
            EXPECT_GE(pairs[a][b], pairs[0][3]);
        }
    }
}

TEST(PresetBodies1d003To29001, SteppedCurvesKeepEveryPointOnTheirStep) {
    struct Case {
        BodyId body;
        int32_t id;
        double step;
        int skip_first, skip_last;  // points stated to lie off the step (-1: none)
    };
    const Case cases[] = {
        {BodyId::preset_body_1d003, 1895, 5.0 / 98, -1, -1},
        {BodyId::preset_body_1d004, 1895, 2.0 / 49, -1, -1},
        {BodyId::preset_body_b0002_web, 1895, 5.0 / 343, -1, -1},
        {BodyId::preset_body_1d003, 1548, 4.0 / 49, 152, 160},
        {BodyId::preset_body_1d004, 1548, 4.0 / 49, -1, -1},
        {BodyId::preset_body_29001, 1548, 2.0 / 49, -1, -1},
        {BodyId::preset_body_1d003, 1275, 2.0 / 49, -1, -1},
        {BodyId::preset_body_1d003, 1004, 3.0 / 98, -1, -1},
        {BodyId::preset_body_1d004, 1004, 3.0 / 49, -1, -1},
        {BodyId::preset_body_29001, 1004, 3.0 / 49, -1, -1},
        {BodyId::preset_body_1d003, 565, 4.0 / 49, -1, -1},
        {BodyId::preset_body_1d004, 565, 4.0 / 49, -1, -1},
        {BodyId::preset_body_1d003, 2520, 6.0 / 133, -1, -1},
        {BodyId::preset_body_1d004, 2520, 3.0 / 266, -1, -1},
        {BodyId::preset_body_b0002_web, 2520, 12.0 / 257, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(preset_body(c.body).name) + " curve " + std::to_string(c.id));
        const std::vector<float> points = curve_of(c.body, c.id);
        ASSERT_FALSE(points.empty());
        for (int i = 0; i < int(points.size()); ++i) {
            if (i >= c.skip_first && i <= c.skip_last) continue;
            const double v = points[i];
            if (c.id == 1004 && c.body == BodyId::preset_body_1d003 && v == double(1.2857141f)) continue;
            EXPECT_NEAR(v, std::round(v / c.step) * c.step, 0.000004) << "point " << i;
        }
    }
}

TEST(PresetBodies1d003To29001, StatedStretchesHoldTheirLevelsAndEndWhereStated) {
    struct Case {
        BodyId body;
        int32_t id;
        int first, last;  // points, both included
        float lowest, highest;
    };
    const float above_2_69 = std::nextafter(2.6938777f, 10.0f);
    const float below_2_69 = std::nextafter(2.6938777f, -10.0f);
    const float above_0_24 = std::nextafter(0.2448983f, 10.0f);
    const float below_1_59 = std::nextafter(1.5918372f, -10.0f);
    const Case cases[] = {
        // 0x29001, Singleband Compressor 2: rising to 0 at point 115, 0 up to point 171.
        {BodyId::preset_body_29001, 565, 112, 114, -0.0349852f, -0.000001f},
        {BodyId::preset_body_29001, 565, 115, 171, 0.0f, 0.0f},
        // 0x1d004, pre compressor: -0.08 dB over points 118-122, 0 up to point 126,
        // +0.08 dB at points 208, 210 and 211, 0 from point 212.
        {BodyId::preset_body_1d004, 1548, 118, 122, -0.0816321f, -0.0816321f},
        {BodyId::preset_body_1d004, 1548, 123, 126, 0.0f, 0.0f},
        {BodyId::preset_body_1d004, 1548, 210, 211, 0.0816329f, 0.0816329f},
        {BodyId::preset_body_1d004, 1548, 212, 255, 0.0f, 0.0f},
        // 0x1d003, pre compressor: -12 dB from point 122 to 177, points 152-160
        // up to 0.03 dB above it.
        {BodyId::preset_body_1d003, 1548, 122, 151, -12.0f, -12.0f},
        {BodyId::preset_body_1d003, 1548, 152, 160, std::nextafter(-12.0f, 0.0f), -11.97f},
        {BodyId::preset_body_1d003, 1548, 161, 177, -12.0f, -12.0f},
        // 0x1d003, equaliser: +3.92 to +3.98 dB over points 112-148.
        {BodyId::preset_body_1d003, 1004, 112, 148, 3.9183674f, 3.9795918f},
        // 0x1d004, equaliser: +2.69 dB holds over points 189-236 (0 at 212).
        {BodyId::preset_body_1d004, 1004, 188, 188, above_2_69, 3.0f},
        {BodyId::preset_body_1d004, 1004, 189, 211, 2.6938777f, 2.6938777f},
        {BodyId::preset_body_1d004, 1004, 213, 236, 2.6938777f, 2.6938777f},
        {BodyId::preset_body_1d004, 1004, 237, 237, 2.0f, below_2_69},
        // 0x29001, equaliser: +0.24 dB over points 127-133; +1.59 dB holds over
        // points 190-239 (0 at 212).
        {BodyId::preset_body_29001, 1004, 126, 126, above_0_24, 1.0f},
        {BodyId::preset_body_29001, 1004, 127, 133, 0.2448983f, 0.2448983f},
        {BodyId::preset_body_29001, 1004, 134, 134, above_0_24, 1.0f},
        {BodyId::preset_body_29001, 1004, 189, 189, 1.0f, below_1_59},
        {BodyId::preset_body_29001, 1004, 190, 211, 1.5918372f, 1.5918372f},
        {BodyId::preset_body_29001, 1004, 213, 239, 1.5918372f, 1.5918372f},
        {BodyId::preset_body_29001, 1004, 240, 240, 1.0f, below_1_59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(preset_body(c.body).name) + " curve " + std::to_string(c.id));
        const std::vector<float> points = curve_of(c.body, c.id);
        ASSERT_GT(int(points.size()), c.last);
        for (int i = c.first; i <= c.last; ++i) {
            EXPECT_GE(points[i], c.lowest) << "point " << i;
            EXPECT_LE(points[i], c.highest) << "point " << i;
        }
    }
}

}  // namespace
}  // namespace vantrel::test
