// The curves of the Web and Generic bodies 0x2003 and 0x2001 against each
// other: at how many points the two presets set each curve alike, and where
// the equaliser curve of 0x2003 crosses 0.
#include <gtest/gtest.h>

#include <vector>

#include "presets/preset_bodies.h"

namespace vantrel::test {
namespace {

std::vector<float> curve_of(BodyId body, int32_t id) {
    std::vector<float> out;
    for (const PresetSegment& segment : preset_body(body).segments) {
        for (const PresetStep& s : segment) {
            if (s.kind == StepKind::Curve && s.id == id) out.assign(s.points, s.points + s.count);
        }
    }
    return out;
}

TEST(PresetBodies2003And2001, CurvesDifferAtTheStatedNumberOfPoints) {
    struct Case {
        int32_t id;
        const char* name;
        int differing;
    };
    const Case cases[] = {
        {1548, "AgPEQ", 249}, {1275, "PACPEQ", 126}, {1004, "EqPeq", 249},
        {565, "Si2PEQ", 256}, {1895, "PhEqPeq", 135}, {2520, "ClPEQ", 22},
    };
    for (const Case& c : cases) {
        const std::vector<float> a = curve_of(BodyId::preset_body_2003_web, c.id);
        const std::vector<float> b = curve_of(BodyId::preset_body_2001_web, c.id);
        ASSERT_EQ(a.size(), b.size()) << c.name;
        ASSERT_FALSE(a.empty()) << c.name;
        int differing = 0;
        for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
        EXPECT_EQ(differing, c.differing) << c.name;
    }
}

TEST(PresetBodies2003And2001, EqualiserOf2003CrossesZeroBetweenPoints107And108) {
    const std::vector<float> eq = curve_of(BodyId::preset_body_2003_web, 1004);
    ASSERT_EQ(eq.size(), 256u);
    for (int i = 96; i <= 107; ++i) EXPECT_GT(eq[i], 0.0f) << "point " << i;
    for (int i = 108; i <= 149; ++i) EXPECT_LT(eq[i], 0.0f) << "point " << i;
    // Exactly 0 only where the preset says so.
    for (int i = 0; i < 256; ++i) {
        const bool stated = (i >= 150 && i <= 154) || i == 161;
        EXPECT_EQ(eq[i] == 0.0f, stated) << "point " << i;
    }
}

}  // namespace
}  // namespace vantrel::test
