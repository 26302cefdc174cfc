// The three bodies of 0x18001 as data: after the FM body's own opening
// settings all three set the same parameters in the same order and differ in
// the stated settings only; the equaliser curve keeps to its steps of 3/49 dB
// and to the stretches its shape is stated by; the side-chain, phase and
// distortion curves are flat; and numbers reach their parameters as the
// nine-decimal texts the preset states for them. A checksum of every
// setting in body order (setter kind, identifier, element, value) pins the
// three bodies as a whole, so a setting moved, dropped or changed anywhere
// shows even where all three bodies agree.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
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

constexpr BodyId kGeneric = BodyId::preset_body_18001_generic;
constexpr BodyId kWeb = BodyId::preset_body_18001_web;
constexpr BodyId kFm = BodyId::preset_body_18001_fm;
constexpr BodyId kAll[] = {kGeneric, kWeb, kFm};
constexpr int kFmOpening = 31;
constexpr int kCommon = 2303;

// Every setting in which the bodies do not all agree: its position in the
// generic and web bodies (the FM body's is 31 further on), its identifier and
// the value of each body (on/off as 1 and 0).
struct Diff {
    int position;
    int32_t id;
    float generic, web, fm;
};
const Diff kDiffs[] = {
    {2, 7, 0.841f, 0.772f, 1.0f},  // MainPosA
    {4, 351, 0.0f, 1.0f, 1.0f},  // DcEnable
    {61, 2176, 0.0f, 1.0f, 1.0f},  // Mb3Enab
    {900, 226, 1.0f, 0.0f, 0.0f},  // StImagEn
    {902, 16, 1.0f, 0.0f, 0.0f},  // StImCBas
    {1200, 831, 0.31f, 0.26f, 0.26f},  // Mb3Amp
    {1201, 1804, 0.100010104f, 0.100010104f, 0.1f},  // Mb3AttM
    {1202, 1805, 1.8221595f, 1.8220749f, 1.8220749f},  // Mb3RelM
    {1269, 895, 8231.951f, 3925.9048f, 3925.9048f},  // Mb3Thre band 3
    {1275, 896, 6657.5513f, 4457.116f, 4457.116f},  // Mb3Thre band 4
    {1281, 897, 5189.7495f, 9891.208f, 3238.033f},  // Mb3Thre band 5
    {1287, 898, 5194.0913f, 6235.4795f, 2605.7f},  // Mb3Thre band 6
    {1293, 899, 5190.7686f, 6153.487f, 2547.4216f},  // Mb3Thre band 7
    {1583, 99, 24000.0f, 24000.0f, 15580.0f},  // BpLowFrq
    {1596, 257, 0.0f, 0.0f, 1.0f},  // PrEnable
    {1861, 549, 1.0f, 0.0f, 1.0f},  // Si2Enab
    {1863, 1887, 1.0f, 0.5f, 0.5f},  // Si2Dens
    {1864, 1888, 1.0f, 0.1f, 0.1f},  // Si2Aggr
    {1865, 553, 6.0f, 1000.0f, 1.0f},  // Si2Rat
    {1866, 555, 4.0f, 0.0f, 0.0f},  // Si2Dwn
    {1867, 554, 250.0f, 5.5434117f, 0.001f},  // Si2Ups
    {1868, 824, 25.0f, 0.0f, 0.0f},  // Si2Brak
    {1873, 551, 1.0f, 0.8019417f, 0.99973315f},  // Si2Amp
    {1874, 823, 1.0f, 0.82f, 1.0f},  // Si2AmpO
    {1875, 552, 16384.0f, 32767.498f, 32767.498f},  // Si2Thre
    {1877, 556, 512.0f, 0.1f, 0.1f},  // Si2Gat
    {1878, 558, 32977.406f, 2097152.0f, 32745.334f},  // Si2Lim
    {1882, 821, 1.0f, 1.0f, 0.0f},  // Si2FB
    {1884, 2506, 0.03f, 0.01f, 0.01f},  // Si2LimD
    {2169, 105, 1.0f, 0.0f, 0.0f},  // FiLiEnab
    {2171, 107, 0.9f, 1.0f, 1.0f},  // FiLiAmp
    {2172, 206, 1.0f, 0.0f, 0.0f},  // FiLiLoCp
    {2173, 204, 1.0f, 0.0f, 0.0f},  // FiLiPrOn
    {2174, 205, 1.0f, 1.75f, 1.75f},  // FiLiPrAm
    {2175, 539, 0.0f, 1.0f, 1.0f},  // LdEnab
    {2176, 8, 1.0f, 1.0f, 0.85f},  // LdVal
    {2177, 349, 0.0f, 0.0f, 1.0f},  // OvEnab
    {2202, 397, 0.0f, 0.0f, 20.0f},  // LdQual
};

TEST(PresetBodies18001, AfterTheFmOpeningTheThreeSetTheSameParametersInOneOrder) {
    const auto generic = steps_of(kGeneric), web = steps_of(kWeb), fm = steps_of(kFm);
    ASSERT_EQ(generic.size(), std::size_t(kCommon));
    ASSERT_EQ(web.size(), std::size_t(kCommon));
    ASSERT_EQ(fm.size(), std::size_t(kCommon + kFmOpening));
    for (int row = 0; row < kCommon; ++row) {
        const Step& f = fm[row + kFmOpening];
        for (const Step* s : {&generic[row], &web[row]}) {
            EXPECT_EQ(s->kind, f.kind) << "position " << row + 1;
            EXPECT_EQ(s->id, f.id) << "position " << row + 1;
            EXPECT_EQ(s->element, f.element) << "position " << row + 1;
        }
    }
    // The FM body opens with the transmitter and ends its BS412 settings on the
    // multipath clipper level; none of those parameters comes again later.
    EXPECT_EQ(fm.front().id, 109);
    EXPECT_EQ(fm[kFmOpening - 1].id, 2155);
    for (int row = 0; row < kFmOpening; ++row) {
        for (const Step& s : generic) EXPECT_NE(s.id, fm[row].id) << "FM opening setting " << row + 1;
    }
}

TEST(PresetBodies18001, TheBodiesDifferInTheStatedSettingsAndAgreeOnAllOthers) {
    const auto generic = steps_of(kGeneric), web = steps_of(kWeb), fm = steps_of(kFm);
    ASSERT_EQ(fm.size(), std::size_t(kCommon + kFmOpening));
    std::map<int, const Diff*> diffs;
    for (const Diff& d : kDiffs) diffs[d.position] = &d;
    int generic_web = 0, fm_web = 0;
    for (int row = 0; row < kCommon; ++row) {
        const Step& g = generic[row];
        const Step& w = web[row];
        const Step& f = fm[row + kFmOpening];
        const auto it = diffs.find(row + 1);
        if (it == diffs.end()) {
            EXPECT_TRUE(g.value == w.value && g.text == w.text) << "position " << row + 1;
            EXPECT_TRUE(f.value == w.value && f.text == w.text) << "position " << row + 1;
            continue;
        }
        const Diff& d = *it->second;
        EXPECT_EQ(g.id, d.id) << "position " << d.position;
        EXPECT_EQ(g.value, d.generic) << "position " << d.position;
        EXPECT_EQ(w.value, d.web) << "position " << d.position;
        EXPECT_EQ(f.value, d.fm) << "position " << d.position;
        generic_web += d.generic != d.web;
        fm_web += d.fm != d.web;
    }
    EXPECT_EQ(generic_web, 31);
    EXPECT_EQ(fm_web, 17);
}

TEST(PresetBodies18001, TheEqualiserCurveKeepsToItsStepsAndStatedStretches) {
    const std::vector<float> eq = curve_of(kGeneric, 1004);
    ASSERT_EQ(eq.size(), 256u);
    for (BodyId body : {kWeb, kFm}) EXPECT_EQ(curve_of(body, 1004), eq);

    // Every point lies on a whole number of steps of 3/49 dB (the values are
    // rounded a little off the step, never by more than 0.00000053 dB), and a
    // number of steps always comes with one value.
    const double step = 3.0 / 49.0;
    std::map<long, float> value_of_steps;
    int zeros = 0;
    for (int k = 0; k < 256; ++k) {
        const long n = std::lround(eq[k] / step);
        EXPECT_LE(std::fabs(eq[k] - n * step), 5.3e-7) << "point " << k;
        const auto [it, fresh] = value_of_steps.emplace(n, eq[k]);
        if (!fresh) {
            EXPECT_EQ(it->second, eq[k]) << "point " << k << ", " << n << " steps";
        }
        zeros += eq[k] == 0.0f;
    }
    EXPECT_EQ(value_of_steps.size(), 43u);
    EXPECT_EQ(zeros, 148);

    // The stretches the shape is stated by hold their level from their first
    // to their last point, and the points just outside them leave it.
    struct Stretch {
        int first, last;
        float level;
    };
    const Stretch stretches[] = {
        {0, 139, 0.0f},         {140, 141, 0.1224485f},  {160, 171, -2.326531f},
        {182, 186, 0.0f},       {197, 198, -3.0000005f}, {199, 200, -3.0612245f},
        {221, 230, -2.0204082f}, {242, 244, 0.0f},       {255, 255, -3.0000005f},
    };
    for (const Stretch& s : stretches) {
        for (int k = s.first; k <= s.last; ++k) EXPECT_EQ(eq[k], s.level) << "point " << k;
        if (s.first > 0) {
            EXPECT_NE(eq[s.first - 1], s.level) << "point " << s.first - 1;
        }
        if (s.last < 255) {
            EXPECT_NE(eq[s.last + 1], s.level) << "point " << s.last + 1;
        }
    }
    // The deepest dip is the one at points 199 and 200.
    for (int k = 0; k < 256; ++k) EXPECT_GE(eq[k], eq[199]) << "point " << k;
}

TEST(PresetBodies18001, TheOtherCurvesAreFlatAtEveryPoint) {
    struct Curve {
        int32_t id;
        std::size_t points;
    };
    const Curve curves[] = {{1548, 256}, {1275, 256}, {1895, 256}, {565, 256}, {2520, 64}};
    for (BodyId body : kAll) {
        for (const Curve& c : curves) {
            const std::vector<float> points = curve_of(body, c.id);
            EXPECT_EQ(points.size(), c.points) << preset_body(body).name << " curve " << c.id;
            for (std::size_t k = 0; k < points.size(); ++k)
                EXPECT_EQ(points[k], 0.0f) << preset_body(body).name << " curve " << c.id << " point " << k;
        }
    }
}

TEST(PresetBodies18001, NumbersAreHandedOverAsTheirStatedTexts) {
    struct Case {
        BodyId body;
        int32_t id;
        int32_t element;
        const char* text;  // the "%.9f" text the number setter hands over
    };
    const Case cases[] = {
        {kFm, 450, 0, "0.000022565"},           // BS412 attack speed
        {kFm, 2161, 0, "12.000000000"},         // composite clipping strictness
        {kGeneric, 6, 0, "7.946000099"},        // pre amplifier
        {kWeb, 368, 0, "-0.250000000"},         // declipper tilt minimum
        {kWeb, 353, 0, "1.000000000"},          // declipper MP3 samples
        {kWeb, 2517, 0, "0.999528825"},         // Zadozer global multiplier
        {kWeb, 2434, 0, "0.000010000"},         // Zadozer follow speed, band 1
        {kWeb, 254, 0, "2.000000000"},          // AGC bands
        {kWeb, 2505, 0, "0.029999999"},         // post-AGC limiter attack distortion
        {kWeb, 2614, 0, "1.567800045"},         // post-AGC peak smoothing
        {kWeb, 552, 0, "32767.498046875"},      // Singleband Compressor 2 threshold
        {kFm, 552, 0, "32767.498046875"},
        {kGeneric, 558, 0, "32977.406250000"},  // Singleband Compressor 2 limit
        {kFm, 558, 0, "32745.333984375"},
        {kWeb, 556, 0, "0.100000001"},          // Singleband Compressor 2 gate
        {kWeb, 2618, 0, "1.567800045"},
        {kWeb, 1804, 0, "0.100010104"},         // Multiband Compressor 3 attack multiplier
        {kFm, 1804, 0, "0.100000001"},
        {kWeb, 955, 0, "0.100049883"},          // Multiband Compressor 3 gate, band 3
        {kWeb, 320, 0, "43.066406250"},         // old multiband centre frequencies
        {kWeb, 327, 0, "5512.500000000"},
        {kWeb, 45, 0, "0.000050000"},           // old multiband attack and decay speeds
        {kWeb, 55, 0, "0.000400000"},
        {kWeb, 94, 0, "0.000700000"},           // total level control decay speed
        {kFm, 8, 0, "0.850000024"},             // extra loudness drive
        {kWeb, 399, 0, "0.278639466"},          // bass protection peak detection steepness
        {kWeb, 419, 0, "131072.000000000"},     // de-esser limit
        {kFm, 397, 0, "20.000000000"},          // clipping strictness
        {kWeb, 1004, 140, "0.122448497"},       // equaliser points
        {kWeb, 1004, 199, "-3.061224461"},
        {kWeb, 1004, 255, "-3.000000477"},
    };
    for (const Case& c : cases) {
        int found = 0;
        for (const Step& s : steps_of(c.body)) {
            if (s.id != c.id || s.element != c.element) continue;
            ++found;
            ASSERT_TRUE(s.kind == StepKind::Number || s.kind == StepKind::Curve) << c.id;
            char text[64];
            std::snprintf(text, sizeof text, "%.9f", double(s.value));
            EXPECT_STREQ(text, c.text) << preset_body(c.body).name << " " << c.id << "[" << c.element << "]";
        }
        EXPECT_EQ(found, 1) << preset_body(c.body).name << " " << c.id << "[" << c.element << "]";
    }
    // The punch rise times go through the text setter as the texts stated.
    const char* rise[] = {"0.015699999", "0.0078", "0.0062", "0.0044", "0.004",
                          "0.0032", "0.0028", "0.0024", "0.0018"};
    for (BodyId body : kAll) {
        int band = 0;
        for (const Step& s : steps_of(body)) {
            if (s.id < 2344 || s.id > 2352) continue;
            ASSERT_EQ(s.kind, StepKind::Text) << s.id;
            EXPECT_EQ(s.text, rise[s.id - 2344]) << preset_body(body).name << " band " << s.id - 2343;
            ++band;
        }
        EXPECT_EQ(band, 9) << preset_body(body).name;
    }
}

// FNV-1a over one line per setting: "flag:<id>:0:<0|1>", "number:<id>:0:<bits>",
// "point:<id>:<element>:<bits>" or "text:<id>:0:<text>", the float's bits as
// eight lower-case hex digits.
uint64_t checksum_of(BodyId body) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (const Step& s : steps_of(body)) {
        char line[160];
        uint32_t bits = 0;
        std::memcpy(&bits, &s.value, sizeof bits);
        switch (s.kind) {
        case StepKind::Flag: std::snprintf(line, sizeof line, "flag:%d:0:%d\n", s.id, int(s.value)); break;
        case StepKind::Number: std::snprintf(line, sizeof line, "number:%d:0:%08x\n", s.id, bits); break;
        case StepKind::Curve:
            std::snprintf(line, sizeof line, "point:%d:%d:%08x\n", s.id, s.element, bits);
            break;
        case StepKind::Text: std::snprintf(line, sizeof line, "text:%d:0:%s\n", s.id, s.text.c_str()); break;
        }
        for (const char* c = line; *c; ++c) {
            h ^= uint8_t(*c);
            h *= 0x100000001b3ull;
        }
    }
    return h;
}

TEST(PresetBodies18001, EverySettingInBodyOrderMatchesItsChecksum) {
    EXPECT_EQ(checksum_of(kGeneric), 0xfe55c69d6cd7198bull);
    EXPECT_EQ(checksum_of(kWeb), 0xad5be01e0179825bull);
    EXPECT_EQ(checksum_of(kFm), 0x888c6f5cfed68199ull);
}

}  // namespace
}  // namespace vantrel::test
