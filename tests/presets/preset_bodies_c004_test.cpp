// The body of Web 0xC004 as data, over its settings from the PNR through
// the equaliser: the parameters of 0x1A001 in their order, with the
// switches and numbers the preset changes, and its curves at their stated
// points, on their grid and with their extremes where the preset has them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "presets/preset_bodies.h"

namespace vantrel::test {
namespace {

// The settings up to the last point of the equaliser curve.
constexpr std::size_t kShare = 1489;

// One setter call in a form that can be compared by index. Flags are held in value as 1 or 0,
// curve points have a null text, and text borrows the characters of the preset step without
// copying them.
struct Call {
    StepKind kind;
    int32_t id;
    int32_t element;
    float value;
    const char* text;
};

// A curve is unrolled into one call per point with element running from 0, while any other step
// becomes one call with element 0. Sizes and positions in the tests below therefore count each
// curve point as a setting of its own.
std::vector<Call> calls_of(BodyId body) {
    std::vector<Call> calls;
    for (const PresetSegment& segment : preset_body(body).segments) {
        for (const PresetStep& s : segment) {
            if (s.kind == StepKind::Curve) {
                for (int32_t i = 0; i < s.count; ++i) calls.push_back({s.kind, s.id, i, s.points[i], nullptr});
            } else {
                calls.push_back({s.kind, s.id, 0, s.kind == StepKind::Flag ? float(s.flag) : s.value, s.text});
            }
        }
    }
    return calls;
}

std::vector<float> curve_of(BodyId body, int32_t id) {
    std::vector<float> out;
    for (const Call& c : calls_of(body)) {
        if (c.kind == StepKind::Curve && c.id == id) out.push_back(c.value);
    }
    return out;
}

// The order of the settings is compared over all 3080 calls, but the values only over the first
// kShare, so the counts say nothing about later settings.
TEST(PresetBodyC004Web, SetsTheParametersOf1A001WithTheSwitchesAndNumbersItChanges) {
    const std::vector<Call> own = calls_of(BodyId::preset_body_c004_web);
    const std::vector<Call> other = calls_of(BodyId::preset_body_1a001);
    ASSERT_EQ(own.size(), 3080u);
    ASSERT_EQ(other.size(), own.size());
    for (std::size_t i = 0; i < own.size(); ++i) {
        // A mismatch does not stop the loop, so each misplaced setting is reported, with its place
        // counted from 1.
        EXPECT_TRUE(own[i].kind == other[i].kind && own[i].id == other[i].id &&
                    own[i].element == other[i].element)
            << "setting " << i + 1;
    }
    int switches = 0;
    int numbers = 0;
    int texts = 0;
    for (std::size_t i = 0; i < kShare; ++i) {
        switch (own[i].kind) {
            case StepKind::Flag: switches += own[i].value != other[i].value; break;
            case StepKind::Number: numbers += own[i].value != other[i].value; break;
            // Texts are compared by their characters, since equal texts in two bodies may lie at
            // different addresses.
            case StepKind::Text: texts += std::strcmp(own[i].text, other[i].text) != 0; break;
            // Curve points are deliberately left out of the three counts; the tests below check
            // the curves of 0xC004 against their own stated points instead.
            case StepKind::Curve: break;
        }
    }
    EXPECT_EQ(switches, 14);
    EXPECT_EQ(numbers, 71);
    EXPECT_EQ(texts, 0);
}

TEST(PresetBodyC004Web, CurvesHoldTheirStatedPointsGridAndExtremes) {
    const std::vector<float> ag = curve_of(BodyId::preset_body_c004_web, 1548);
    const std::vector<float> pac = curve_of(BodyId::preset_body_c004_web, 1275);
    const std::vector<float> eq = curve_of(BodyId::preset_body_c004_web, 1004);
    const std::vector<float> phase = curve_of(BodyId::preset_body_c004_web, 1895);
    ASSERT_EQ(ag.size(), 256u);
    ASSERT_EQ(pac.size(), 256u);
    ASSERT_EQ(eq.size(), 256u);
    ASSERT_EQ(phase.size(), 256u);
    struct Point {
        int at;
        float ag, pac, eq;
    };
    // Each row gives one point number and the value of all three curves there. EXPECT_FLOAT_EQ
    // allows a difference of a few units in the last place, unlike the exact comparisons with the
    // extremes further down.
    const Point stated[] = {
        {0, -8.244898f, -12.0f, -0.0612241f},      {23, -11.510204f, -12.0f, 0.7959185f},
        {38, -11.918367f, -12.0f, 1.7755105f},     {52, -2.530612f, -11.918367f, 1.7755105f},
        {53, -8.734694f, -11.918367f, 1.7755105f}, {61, -7.755102f, -9.469388f, 1.7755105f},
        {76, -4.244898f, -4.408163f, 1.7142856f},  {99, 1.897959f, 0.081633f, 1.7755105f},
        {120, 3.67347f, -0.979591f, 1.5918372f},   {151, -0.612245f, -5.387755f, 1.3469388f},
        {175, -3.979591f, -4.979592f, 1.2244896f}, {197, -2.387755f, -4.0f, 1.1632655f},
        {210, 0.653061f, -2.204082f, 1.2244896f},  {220, 2.77551f, -0.244898f, 1.2857139f},
        {232, 4.0f, 0.653061f, 1.3469388f},        {241, 4.0f, 1.22449f, 1.3469388f},
        {247, 3.918368f, 1.22449f, 0.7959185f},    {250, 3.591837f, 1.22449f, -0.0612241f},
        {254, 3.183673f, 1.306123f, -8.693877f},   {255, 3.020408f, 1.306123f, -9.0f},
    };
    for (const Point& p : stated) {
        EXPECT_FLOAT_EQ(ag[p.at], p.ag) << "AgPEQ point " << p.at;
        EXPECT_FLOAT_EQ(pac[p.at], p.pac) << "PACPEQ point " << p.at;
        EXPECT_FLOAT_EQ(eq[p.at], p.eq) << "EqPeq point " << p.at;
    }
    for (int i = 0; i < 256; ++i) EXPECT_EQ(phase[i], 0.0f) << "PhEqPeq point " << i;
    // Every point on the grid of 1/49 dB to the precision of a single-precision
    // number, but three points of the equaliser curve, halfway between two steps.
    struct Curve {
        const char* name;
        // This points at one of the local vectors above, and the address also serves to recognise
        // the equaliser curve in the loop.
        const std::vector<float>* points;
        float lowest, highest;                 // the extremes
        int lowest_from, lowest_to;            // the points that hold the lowest
        int highest_from, highest_to;          // and the highest
    };
    const Curve curves[] = {
        {"AgPEQ", &ag, -12.0f, 4.0f, 30, 34, 232, 244},
        {"PACPEQ", &pac, -12.0f, 1.306123f, 0, 51, 252, 255},
        {"EqPeq", &eq, -9.0f, 1.8367349f, 255, 255, 80, 90},
    };
    for (const Curve& c : curves) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 256; ++i) {
            const double v = (*c.points)[i];
            // On the grid, v * 49 is close to a whole number: -8.244898 gives -404. A value
            // halfway between two steps becomes whole only when multiplied by 98.
            const bool half = c.points == &eq && (i == 30 || i == 117 || i == 121);
            const double steps = v * (half ? 98 : 49);
            // The tolerance is in grid steps, not dB: 0.0002 of a step is about 0.000004 dB.
            EXPECT_NEAR(steps, std::round(steps), 0.0002) << "point " << i << " off the grid";
            if (half) {
                // The doubled number must be odd, since an even one would put the point back on
                // the ordinary grid. Comparing the remainder with 0 also works for negative
                // values, where it is -1.
                EXPECT_NE(std::lround(steps) % 2, 0) << "point " << i << " halfway";
            }
            const float x = (*c.points)[i];
            EXPECT_GE(x, c.lowest) << "point " << i;
            EXPECT_LE(x, c.highest) << "point " << i;
            // The comparison works both ways: each point of the range must hold the extreme, and
            // no point outside it may. PACPEQ holds -12 up to point 51 and has already left it at
            // point 52 with -11.918367.
            EXPECT_EQ(x == c.lowest, i >= c.lowest_from && i <= c.lowest_to) << "point " << i;
            EXPECT_EQ(x == c.highest, i >= c.highest_from && i <= c.highest_to) << "point " << i;
        }
    }
}

// The second singleband compressor's curve, stored with its switch off: its
// stated points, its grid of 4/49 dB and where it holds its extremes.
TEST(PresetBodyC004Web, SinglebandCurveHoldsItsStatedPointsGridAndExtremes) {
    const std::vector<float> si2 = curve_of(BodyId::preset_body_c004_web, 565);
    ASSERT_EQ(si2.size(), 256u);
    struct Point {
        int at;
        float value;
    };
    const Point stated[] = {
        {0, -11.755102f},  {2, -11.918367f},  {8, -7.346938f},   {23, -7.10204f},
        {38, -6.448979f},  {53, -5.795919f},  {61, -5.061224f},  {76, -3.183673f},
        {83, -2.44898f},   {99, 0.326531f},   {106, 0.897959f},  {110, 1.22449f},
        {118, 1.142857f},  {121, 0.897959f},  {129, -0.163266f}, {144, -2.122448f},
        {151, -2.77551f},  {158, -3.102041f}, {174, -3.020408f}, {188, -2.938776f},
        {197, -2.44898f},  {204, -1.469387f}, {210, -0.571429f}, {220, 0.734694f},
        {227, 1.306123f},  {231, 1.387755f},  {243, 1.306123f},  {255, 1.387755f},
    };
    for (const Point& p : stated) EXPECT_FLOAT_EQ(si2[p.at], p.value) << "point " << p.at;
    const float lowest = -11.918367f;
    const float highest = 1.387755f;
    for (int i = 0; i < 256; ++i) {
        // One step is 4/49 dB, so -11.918367 is step -146 and 1.387755 is step 17. The rounded
        // step is turned back into dB before the comparison, which makes the tolerance on the next
        // line one in dB.
        const double steps = si2[i] * 49.0 / 4.0;
        EXPECT_NEAR(si2[i], std::round(steps) * 4.0 / 49.0, 0.000002) << "point " << i;
        EXPECT_EQ(si2[i] == lowest, i >= 2 && i <= 4) << "point " << i;
        // The highest value is held in two separate runs, 231 to 233 and 253 to 255. Between them
        // the curve is lower, for example 1.306123 at point 243, which is one step down.
        EXPECT_EQ(si2[i] == highest, (i >= 231 && i <= 233) || i >= 253) << "point " << i;
        EXPECT_GE(si2[i], lowest) << "point " << i;
        EXPECT_LE(si2[i], highest) << "point " << i;
    }
}

}  // namespace
}  // namespace vantrel::test
