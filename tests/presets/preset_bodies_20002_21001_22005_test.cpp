// The bodies of 0x20002, 0x21001 and 0x22005 as data: in 0x21001 the fifth
// multiband stage holds the band values of the third (only drive, output level
// and flat band tops set apart), its three sidechain curves are one curve on
// the stated law with element 212 raised to 0, and the curves of 0x22005 cross
// zero and keep their extremes where the preset puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "presets/preset_bodies.h"

namespace vantrel::test {
namespace {

struct Setting {
    StepKind kind;
    float value;
    std::string text;
};

// Every single (non-curve) setting of a body by identifier.
std::map<int32_t, Setting> settings_of(BodyId id) {
    std::map<int32_t, Setting> out;
    for (const PresetSegment& segment : preset_body(id).segments) {
        for (const PresetStep& s : segment) {
            switch (s.kind) {
            case StepKind::Flag: out[s.id] = {s.kind, float(s.flag), {}}; break;
            case StepKind::Number: out[s.id] = {s.kind, s.value, {}}; break;
            case StepKind::Text: out[s.id] = {s.kind, 0.0f, s.text}; break;
            case StepKind::Curve: break;
            }
        }
    }
    return out;
}

std::vector<float> curve_of(BodyId body, int32_t id) {
    for (const PresetSegment& segment : preset_body(body).segments) {
        for (const PresetStep& s : segment) {
            if (s.kind == StepKind::Curve && s.id == id) return {s.points, s.points + s.count};
        }
    }
    return {};
}

// Identifier pairs (third stage, fifth stage) of the settings both stages have.
std::vector<std::pair<int32_t, int32_t>> counterparts() {
    std::vector<std::pair<int32_t, int32_t>> out = {
        {828, 3182},   {1890, 3183}, {1891, 3184}, {830, 3185},   {831, 3186},   {1804, 3187},
        {1805, 3188},  {1893, 3191}, {829, 3193},  {1866, 3194},  {2770, 3195},  {2480, 3196},
        {3811, 3812},  {3790, 3793}, {3791, 3794}, {3792, 3795},  {1879, 3198},  {3015, 3199},
        {1880, 3200},  {1881, 3201}, {3019, 3202}, {3011, 3203},  {3012, 3204},  {3013, 3205},
        {3014, 3206}};
    // Per band: first identifier of band 1 in each stage.
    const std::pair<int32_t, int32_t> bands[] = {
        {833, 3207},  {913, 3217},  {3041, 3227}, {3746, 3766}, {3051, 3237}, {3061, 3247},
        {3071, 3257}, {923, 3267},  {3081, 3277}, {3756, 3776}, {3091, 3287}, {3101, 3297},
        {3111, 3307}, {3121, 3317}, {3627, 3657}, {3637, 3667}, {953, 3677},  {3726, 3736},
        {893, 3327},  {943, 3337},  {863, 3387},  {963, 3617},  {3597, 3607}, {3647, 3687},
        {883, 3397},  {903, 3407},  {853, 3347},  {873, 3357},  {3151, 3367}, {3131, 3377},
        {3171, 3427}, {3161, 3417}, {983, 3437},  {993, 3447},  {2771, 3457}, {2981, 3567},
        {2991, 3577}};
    for (auto [a, b] : bands) {
        for (int32_t n = 0; n < 9; ++n) out.push_back({a + n, b + n});
    }
    for (int32_t n = 0; n < 9; ++n) {
        for (int32_t m = 0; m < 9; ++m) out.push_back({2881 + 10 * n + m, 3467 + 10 * n + m});
    }
    return out;
}

TEST(PresetBodies20002To22005, MultibandFiveOf21001HoldsTheBandValuesOfMultibandThree) {
    const auto s = settings_of(BodyId::preset_body_21001);
    // Drive, output level and flat band tops are the only settings set apart.
    const std::map<int32_t, bool> apart = {{830, true}, {831, true}, {2770, true}};
    int compared = 0;
    for (auto [three, five] : counterparts()) {
        auto a = s.find(three);
        auto b = s.find(five);
        if (a == s.end() || b == s.end()) continue;  // steepness not set at the outer bands
        ++compared;
        const bool same = a->second.kind == b->second.kind && a->second.value == b->second.value &&
                          a->second.text == b->second.text;
        EXPECT_EQ(same, !apart.count(three)) << three << " / " << five;
    }
    EXPECT_GT(compared, 400);
}

double sidechain_law(int x) {
    const double deg = std::acos(-1.0) / 180.0;
    if (x <= 46) return -12.0;
    if (x <= 106) return -12.0 + 6.0 * (1.0 - std::cos(deg * 90.0 * (x - 46) / 60.0));
    if (x <= 142) return -6.0 + 6.0 * std::sin(deg * 90.0 * (x - 106) / 36.0);
    if (x <= 153) return 0.0;
    if (x <= 175) return -std::sin(deg * 180.0 * (x - 153) / 22.0);
    if (x <= 199) return std::sin(deg * 180.0 * (x - 175) / 24.0);
    return -3.0 * std::sin(deg * 90.0 * (x - 199) / 56.0);
}

TEST(PresetBodies20002To22005, TheSidechainCurvesOf21001AreOneCurveOnTheirLaw) {
    const auto pre = curve_of(BodyId::preset_body_21001, 1548);
    ASSERT_EQ(pre.size(), 256u);
    for (int32_t id : {1275, 565}) {
        const auto other = curve_of(BodyId::preset_body_21001, id);
        ASSERT_EQ(other.size(), 256u) << id;
        for (int x = 0; x < 256; ++x) EXPECT_EQ(other[x], pre[x]) << id << " element " << x;
    }
    for (int x = 0; x < 256; ++x) {
        if (x == 212) {
            EXPECT_EQ(pre[x], 0.0f);
        } else {
            EXPECT_NEAR(pre[x], sidechain_law(x), 1e-6) << "element " << x;
        }
    }
    EXPECT_EQ(pre[187], 1.0f);
    EXPECT_EQ(pre[255], -3.0f);
}

// The element after which a curve changes sign, for every change.
std::vector<int> sign_changes(const std::vector<float>& c) {
    std::vector<int> out;
    int last = 0;
    for (int x = 0; x < int(c.size()); ++x) {
        const int sign = (c[x] > 0.0f) - (c[x] < 0.0f);
        if (sign != 0 && last != 0 && sign != last) out.push_back(x - 1);
        if (sign != 0) last = sign;
    }
    return out;
}

TEST(PresetBodies20002To22005, CurvesOf22005CrossZeroAndPeakWhereStated) {
    struct Case {
        int32_t id;
        std::vector<int> crossings;  // the last element before each change of sign that is not of the new sign
        float lowest, highest;
    };
    const Case cases[] = {
        // Pre Compressor: up through 0 after 91, down through 0 at 148 (the
        // element that is 0 itself), up after 207.
        {1548, {91, 148, 207}, -12.0f, 4.0f},
        // Singleband Compressor 2: after 95, after 128 and after 213.
        {565, {95, 128, 213}, -11.918367f, 1.387755f},
    };
    for (const Case& c : cases) {
        const auto curve = curve_of(BodyId::preset_body_22005, c.id);
        ASSERT_EQ(curve.size(), 256u) << c.id;
        EXPECT_EQ(sign_changes(curve), c.crossings) << c.id;
        float lo = curve[0], hi = curve[0];
        for (float v : curve) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        EXPECT_EQ(lo, c.lowest) << c.id;
        EXPECT_EQ(hi, c.highest) << c.id;
    }
    // The pre compressor curve passes exactly through 0 at element 148.
    EXPECT_EQ(curve_of(BodyId::preset_body_22005, 1548)[148], 0.0f);
}

}  // namespace
}  // namespace vantrel::test
