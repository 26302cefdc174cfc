// The order in which the FM bodies 0x2001 and 0x200b set their sections and
// the settings inside a section: 0x2001 sets Singleband Compressor 2 (curve
// included) before the Singleband Compressor, the hard limit, the lossy
// compression optimisation and the Final Limiter; 0x200b sets the Pre
// Compressor switches, Singleband Compressor 2 and the extra loudness block
// in the order of the preset's own tables and on/off lists. The runs of equal
// points that these presets' curves hold begin and end at their own points.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "presets/preset_bodies.h"
#include "tests/support/body_steps.h"

namespace vantrel::test {
namespace {

// The (identifier, element) of every setter call of a body, in body order.
std::vector<std::pair<int32_t, int32_t>> calls_of(const char* name) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const PresetBody& body : preset_bodies()) {
        if (std::strcmp(body.name, name) != 0) continue;
        for (const test_support::BodyStep& step : test_support::body_steps(body)) out.push_back({step.id, step.element});
    }
    return out;
}

// Position of a call, counting from 1; 0 when the body does not make it.
int position(const std::vector<std::pair<int32_t, int32_t>>& calls, int32_t id, int32_t element = 0) {
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i] == std::pair{id, element}) return int(i) + 1;
    return 0;
}

TEST(FmBodyOrder, Preset2001SetsSinglebandCompressor2BeforeTheOutputStages) {
    const auto calls = calls_of("preset_body_2001_fm");
    ASSERT_EQ(calls.size(), 2458u);
    struct Landmark {
        int32_t id, element;
        int at;
    };
    const Landmark kLandmarks[] = {
        {244, 0, 1996},   // BbEnable: Bass Boost
        {549, 0, 2007},   // Si2Enab: Singleband Compressor 2
        {564, 0, 2044},   // Si2PeqOn, its last setting before the curve
        {565, 0, 2045},   // Si2PEQ, point 0
        {565, 255, 2300}, // Si2PEQ, point 255
        {281, 0, 2301},   // SiEnab: Singleband Compressor
        {289, 0, 2311},   // SiRmPA1, its last setting
        {10, 0, 2312},    // HaEnab: hard limit
        {278, 0, 2313},   // LoEnab: lossy compression output optimization
        {105, 0, 2315},   // FiLiEnab: Final Limiter
        {205, 0, 2320},   // FiLiPrAm, its last setting
        {539, 0, 2321},   // LdEnab: the last Common block
    };
    for (const Landmark& l : kLandmarks)
        EXPECT_EQ(position(calls, l.id, l.element), l.at) << "identifier " << l.id << " element " << l.element;
}

TEST(FmBodyOrder, Preset200bFollowsTheOrderOfItsTablesAndLists) {
    const auto calls = calls_of("preset_body_200b_fm");
    ASSERT_EQ(calls.size(), 3208u);
    // Each pair: the first identifier is set before the second.
    const std::pair<int32_t, int32_t> kBefore[] = {
        // Pre Compressor, switched off: AgMatrix, AgMatSMx, AgGateBf, Ag1770Hd,
        // Ag1770Bs, AgBS412, AgImpRel; after the curve AgSepBOn, AgSepBDf, AHSepHOn
        {2608, 2611}, {2611, 330}, {330, 276}, {276, 337}, {337, 431}, {431, 2593},
        {2728, 2745}, {2745, 2748},
        // Singleband Compressor 2: Sb12, Si2Amp, Si2AmpO, Si2Thre, Si2Knee,
        // Si2Dwn, Si2Lim, Si2Ups, Si2Brak, Si2Gat, Si2Dete, Si2Rat, Si2Look,
        // Si2RmsBS; switched off: Si2Enab ... S3LBC, Si2B1770 x2, Si2FAOn, Si2PeqOn
        {3699, 551}, {551, 823}, {823, 552}, {552, 557}, {557, 555}, {555, 558},
        {558, 554}, {554, 824}, {824, 556}, {556, 822}, {822, 553}, {553, 1878},
        {1878, 2617}, {550, 3706}, {3706, 560}, {561, 1806}, {1806, 564},
        // the last Common block: LdVal, LdValNor, LdPreBnd; LdHiDeSl, LdGapNw,
        // LdQual; LdRefl, LdMQual, LdBsDely; LdBsClDy, LdMdClip, LdSensMi,
        // LdHiClip; and its further settings LdDisSpM, LdDisSmS, LdDisPur
        {8, 3936}, {3936, 2835}, {468, 3814}, {3814, 397}, {280, 3820}, {3820, 545},
        {294, 3828}, {3828, 394}, {394, 2844}, {3833, 3831}, {3831, 3829},
    };
    for (const auto& [first, second] : kBefore) {
        const int a = position(calls, first), b = position(calls, second);
        ASSERT_NE(a, 0) << first;
        ASSERT_NE(b, 0) << second;
        EXPECT_LT(a, b) << first << " before " << second;
    }
    // The curves keep their places: 32 Pre Compressor settings before AgPEQ,
    // 57 Singleband Compressor 2 settings before Si2PEQ, 82 extra loudness
    // settings before ClPEQ (positions counted from 1).
    EXPECT_EQ(position(calls, 1548), 631);
    EXPECT_EQ(position(calls, 565), 2782);
    EXPECT_EQ(position(calls, 2520), 3142);
    EXPECT_EQ(position(calls, 2164), 3208);  // StokLoos, the last setting
}

// The points of one curve of a body, element 0 upwards.
std::vector<float> curve_of(const char* name, int32_t id) {
    for (const PresetBody& body : preset_bodies()) {
        if (std::strcmp(body.name, name) != 0) continue;
        for (const PresetSegment& segment : body.segments)
            for (const PresetStep& step : segment)
                if (step.kind == StepKind::Curve && step.id == id)
                    return std::vector<float>(step.points, step.points + step.count);
    }
    return {};
}

TEST(FmBodyOrder, CurveRunsBeginAndEndAtTheirPoints) {
    struct Run {
        const char* body;
        int32_t curve;
        int first, last;
        float value;
    };
    const Run kRuns[] = {
        {"preset_body_2001_fm", 565, 22, 34, -11.918367f},  // Singleband Compressor 2 PEQ
        {"preset_body_2001_fm", 565, 55, 62, -11.918367f},
        {"preset_body_2001_fm", 565, 137, 147, -0.0816321f},
        {"preset_body_200d", 1548, 13, 21, -11.918367f},     // Pre Compressor PEQ
        {"preset_body_200d", 1548, 35, 45, -11.918367f},
        {"preset_body_200d", 1004, 52, 68, 8.693877f},       // Equalizer PEQ
        {"preset_body_200b_fm", 1548, 13, 21, -11.918367f},
        {"preset_body_200b_fm", 1548, 27, 29, -11.918367f},
        {"preset_body_200b_fm", 1548, 35, 47, -11.918367f},
    };
    for (const Run& r : kRuns) {
        SCOPED_TRACE(testing::Message() << r.body << " curve " << r.curve << " points " << r.first << "-" << r.last);
        const std::vector<float> points = curve_of(r.body, r.curve);
        ASSERT_EQ(points.size(), 256u);
        for (int i = r.first; i <= r.last; ++i) EXPECT_EQ(points[i], r.value) << "point " << i;
        EXPECT_NE(points[r.first - 1], r.value) << "point " << r.first - 1;
        EXPECT_NE(points[r.last + 1], r.value) << "point " << r.last + 1;
    }
    // Points given alone: 16 and 48 of the 0x2001 curve, 48 of the 0x200d
    // Equalizer curve, keep their values with other values beside them.
    const std::vector<float> si2 = curve_of("preset_body_2001_fm", 565);
    ASSERT_EQ(si2.size(), 256u);
    EXPECT_EQ(si2[48], -11.918367f);
    EXPECT_NE(si2[47], si2[48]);
    EXPECT_NE(si2[49], si2[48]);
    EXPECT_NE(si2[17], si2[16]);
    const std::vector<float> eq = curve_of("preset_body_200d", 1004);
    ASSERT_EQ(eq.size(), 256u);
    EXPECT_EQ(eq[48], 8.693877f);
    EXPECT_NE(eq[49], eq[48]);
    // The 0x200b Pre Compressor curve crosses 0 between points 203 and 204.
    const std::vector<float> agc = curve_of("preset_body_200b_fm", 1548);
    ASSERT_EQ(agc.size(), 256u);
    EXPECT_LT(agc[203], 0.0f);
    EXPECT_GT(agc[204], 0.0f);
}

}  // namespace
}  // namespace vantrel::test
