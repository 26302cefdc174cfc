// The bodies of 0x22004 and 0x22002 as data: the punch rise times that
// Zadozer Edovovuz 2 receives as texts band by band, and the singleband
// sidechain curve of 0x22004 on its 1/49 step, rising from 10 Hz to
// 8.8 kHz except at its three stated dips.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "presets/preset_bodies.h"

namespace vantrel::test {
namespace {

const PresetStep* find_step(BodyId body, int32_t id) {
    for (const PresetSegment& segment : preset_body(body).segments) {
        for (const PresetStep& s : segment) {
            if (s.id == id) return &s;
        }
    }
    return nullptr;
}

std::vector<float> curve_of(BodyId body, int32_t id) {
    const PresetStep* s = find_step(body, id);
    if (s == nullptr || s->kind != StepKind::Curve) return {};
    return std::vector<float>(s->points, s->points + s->count);
}

TEST(PresetBodies22004And22002, PunchRiseTimesAreTheTextsOfTheirOwnBand) {
    const char* const k22004[] = {"0.015699999", "0.0078", "0.0077", "0.0044", "0.004",
                                  "0.0032", "0.0028", "0.0024", "0.0018"};
    const char* const k22002[] = {"0.015699999", "0.0078", "0.0062", "0.0044", "0.004",
                                  "0.0032", "0.0028", "0.0024", "0.0018"};
    struct Case {
        BodyId body;
        const char* const* texts;
    };
    for (const Case& c : {Case{BodyId::preset_body_22004, k22004}, Case{BodyId::preset_body_22002, k22002}}) {
        SCOPED_TRACE(preset_body(c.body).name);
        for (int band = 1; band <= 9; ++band) {
            const PresetStep* s = find_step(c.body, 2343 + band);
            ASSERT_NE(s, nullptr) << "band " << band;
            ASSERT_EQ(s->kind, StepKind::Text) << "band " << band;
            EXPECT_STREQ(s->text, c.texts[band - 1]) << "band " << band;
        }
    }
}

TEST(PresetBodies22004And22002, SinglebandSidechainCurveOf22004StaysOnItsStepAndRises) {
    const std::vector<float> points = curve_of(BodyId::preset_body_22004, 565);
    ASSERT_EQ(points.size(), 256u);
    for (int i = 0; i < 256; ++i) {
        const double v = points[i];
        EXPECT_NEAR(v, std::round(v * 49) / 49, 0.000004) << "point " << i;
    }
    // Up to 8.8 kHz the curve never falls but at 101 and 119 (one point each,
    // back to the earlier level at the next) and the 0 at 212.
    for (int i = 1; i <= 221; ++i) {
        if (i == 101 || i == 119 || i == 212 || i == 213) continue;
        EXPECT_GE(points[i], points[i - 1]) << "point " << i;
    }
    EXPECT_EQ(points[102], points[100]);
    EXPECT_EQ(points[120], points[118]);
    EXPECT_EQ(points[212], 0.0f);
    EXPECT_GE(points[213], points[211]);
}

}  // namespace
}  // namespace vantrel::test
