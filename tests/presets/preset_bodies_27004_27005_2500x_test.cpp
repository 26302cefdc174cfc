// The bodies of 0x27004 and 0x27005 and of 0x25001 to 0x25003 as data and on
// the system's parameter lists: each derived body sets the settings of its
// base in the same order and differs from it in as many settings of each
// kind (and of each curve) as its preset states; running the base and then
// the derived body leaves the state of the derived body alone; and the
// curves keep the points and extremes their presets give them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "presets/preset_bodies.h"
#include "tests/support/body_steps.h"
#include "presets/preset_catalogue.h"
#include "tests/params/lists_fixture.h"
#include "tests/presets/parameter_values.h"

namespace vantrel::test {
namespace {

// One setter call of a body: kind, identifier, element and value (a flag,
// number or point as a float, a text by its characters).
using Step = test_support::BodyStep;

// Flattening gives one step per curve point, so step counts and indices in these tests count
// points, not curves: a curve of 256 points takes 256 places in the vector.
std::vector<Step> steps_of(BodyId id) { return test_support::body_steps(preset_body(id)); }

// The points of one curve of a body.
std::vector<float> curve_of(BodyId body, int32_t id) {
    // The values come out in sending order, so an index here is a point number only because the
    // body sends the points of a curve from 0 upwards. A body without the curve gives an empty
    // vector, which the callers check for before they index it.
    std::vector<float> out;
    for (const Step& s : steps_of(body)) {
        if (s.kind == StepKind::Curve && s.id == id) out.push_back(s.value);
    }
    return out;
}

// Base and derived body are walked in step, index by index. That works only while both send the
// same settings in the same order, so a derived body that gains, loses or moves a setting stops
// the test before any difference is counted.
TEST(PresetBodies27004To25003, DerivedBodiesDifferFromTheirBaseAsStated) {
    struct Case {
        BodyId base, derived;
        int flags, numbers, texts, points;
    };
    // The counts are exact, so changing one value in one body of a pair needs its row changed too.
    // The last row has 0 points: 0x25003 holds the curves of 0x25002 unchanged, and what is
    // checked on the curves of 0x25002 holds for it as well.
    const Case cases[] = {
        {BodyId::preset_body_27004, BodyId::preset_body_27005, 26, 443, 13, 1036},
        {BodyId::preset_body_25001, BodyId::preset_body_25002, 0, 23, 0, 247},
        {BodyId::preset_body_25002, BodyId::preset_body_25003, 3, 96, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(preset_body(c.derived).name);
        const std::vector<Step> base = steps_of(c.base);
        const std::vector<Step> derived = steps_of(c.derived);
        ASSERT_EQ(base.size(), derived.size());
        // One counter for each StepKind, indexed by the numeric value of the kind. The array must
        // grow if a kind with a value above 3 is added.
        int by_kind[4] = {};
        for (std::size_t i = 0; i < base.size(); ++i) {
            const Step& a = base[i];
            const Step& b = derived[i];
            // A mismatch ends the test, since from there on the two indices would pair unrelated
            // settings and the counts would mean nothing.
            ASSERT_TRUE(a.kind == b.kind && a.id == b.id && a.element == b.element) << "step " << i;
            // Both fields are compared because a text carries its content in text and the other
            // kinds carry theirs in value. A setting counts once, however far apart its two values
            // are.
            if (a.value != b.value || a.text != b.text) ++by_kind[int(a.kind)];
        }
        EXPECT_EQ(by_kind[int(StepKind::Flag)], c.flags);
        EXPECT_EQ(by_kind[int(StepKind::Number)], c.numbers);
        EXPECT_EQ(by_kind[int(StepKind::Text)], c.texts);
        EXPECT_EQ(by_kind[int(StepKind::Curve)], c.points);
    }
    // 0x27005 against 0x27004, curve by curve.
    struct CurveCase {
        int32_t id;
        int points;
    };
    // These six counts add up to the 1036 points of the first case above: 20 + 250 + 255 + 224 +
    // 255 + 32. So no other curve differs between the two bodies, and a changed point has to be
    // corrected in both tables.
    const CurveCase curves[] = {{1895, 20}, {1548, 250}, {1275, 255}, {1004, 224}, {565, 255}, {2520, 32}};
    for (const CurveCase& c : curves) {
        const std::vector<float> a = curve_of(BodyId::preset_body_27004, c.id);
        const std::vector<float> b = curve_of(BodyId::preset_body_27005, c.id);
        ASSERT_EQ(a.size(), b.size());
        int differ = 0;
        for (std::size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
        EXPECT_EQ(differ, c.points) << "curve " << c.id;
    }
}

// Only kind, identifier and element are compared here, not values. Together with the test above,
// which finds each derived body in the order of its base, the layout also holds for 0x27005,
// 0x25002 and 0x25003.
TEST(PresetBodies27004To25003, TheWebBodiesSetTheCoreOfTheFmBodiesAndNothingElse) {
    // 0x27004 and 0x27005 set the transmitter, BS412, composite clipping,
    // multipath and DC rows (39) before the settings every body sets and the
    // three Ruriravuvo rows after them; 0x25001 sets only the settings between.
    const std::vector<Step> fm = steps_of(BodyId::preset_body_27004);
    const std::vector<Step> web = steps_of(BodyId::preset_body_25001);
    // The sizes must differ by exactly 42, which also keeps i + 39 inside the longer body. Web
    // step 0 is matched with FM step 39, and the last web step with the one just before the three
    // closing rows.
    ASSERT_EQ(fm.size(), web.size() + 39 + 3);
    for (std::size_t i = 0; i < web.size(); ++i) {
        const Step& a = fm[i + 39];
        const Step& b = web[i];
        ASSERT_TRUE(a.kind == b.kind && a.id == b.id && a.element == b.element) << "step " << i;
    }
    // These two checks pin the borders: index 38 is the last of the 39 leading rows, and size - 3
    // is the first of the three trailing ones. Without them, the offsets would be tested but not
    // which settings stand at the edges.
    EXPECT_EQ(fm[38].id, 262);           // LdBsDc closes the FM rows
    EXPECT_EQ(fm[fm.size() - 3].id, 434);  // LdDivezo opens the Ruriravuvo rows
}

// The values are compared exactly, not within a tolerance, so each literal must have enough digits
// to give the same float as the one in the preset body.
TEST(PresetBodies27004To25003, CurvesKeepTheirGivenPointsAndExtremes) {
    struct Case {
        BodyId body;
        int32_t id;
        float lowest, highest;
        std::vector<std::pair<int, float>> points;  // a few sampled or stated points
    };
    // Each point number must lie inside its curve, as the loop below checks only that the curve is
    // not empty. Curve 2520 is sampled no further than point 63, the others up to 255. Several
    // rows hold the single 0 at point 212, as in curve 1548 of 0x27004, where point 211 is still
    // at 0.979592.
    const Case cases[] = {
        {BodyId::preset_body_27004, 1895, 0.0f, 60.0f, {{48, 60.0f}, {64, 14.693878f}, {83, 8.571428f}, {101, 0.0765306f}}},
        {BodyId::preset_body_27004, 1548, -12.0f, 3.183673f, {{0, -8.408163f}, {212, 0.0f}, {211, 0.979592f}, {255, 1.877552f}}},
        {BodyId::preset_body_27004, 1275, -12.0f, 0.816327f, {{92, -1.142857f}, {212, 0.0f}, {213, 0.653061f}, {255, -6.285715f}}},
        {BodyId::preset_body_27004, 1004, 0.0f, 1.5f, {{27, 0.25f}, {96, 0.4f}, {160, 0.65f}, {240, 1.5f}}},
        {BodyId::preset_body_27004, 565, -11.102041f, 1.061225f, {{0, -9.55102f}, {107, 0.081633f}, {212, 0.0f}, {255, -7.346938f}}},
        {BodyId::preset_body_27004, 2520, 0.0f, 3.6992483f, {{0, 0.9473684f}, {31, 0.3157897f}, {32, 0.0f}, {63, 0.0f}}},
        {BodyId::preset_body_27005, 1895, 0.0f, 60.0f, {{85, 0.8163249f}, {88, 60.0f}, {104, 0.6122446f}, {105, 0.0f}}},
        {BodyId::preset_body_27005, 1548, -12.0f, 7.265306f, {{25, -12.0f}, {170, -6.204081f}, {212, 0.0f}, {255, 0.0816332f}}},
        {BodyId::preset_body_27005, 1275, -12.0f, 1.9591831f, {{253, -4.0000005f}, {254, -5.7142854f}, {212, 0.0f}}},
        {BodyId::preset_body_27005, 1004, 0.0f, 6.183674f, {{60, 6.183674f}, {154, 0.0612249f}, {212, 0.0f}}},
        {BodyId::preset_body_27005, 565, -11.836735f, 0.1632646f, {{249, -5.632653f}, {250, -11.755102f}, {212, 0.0f}}},
        {BodyId::preset_body_25001, 1895, 0.0f, 53.469387f, {{1, 53.469387f}, {95, 0.2040803f}, {96, 0.0f}}},
        {BodyId::preset_body_25001, 1548, -11.836735f, 4.4081635f, {{159, 4.4081635f}, {255, -11.836735f}}},
        {BodyId::preset_body_25001, 1004, -0.3061227f, 3.3061228f, {{9, -0.1224493f}, {186, 0.0f}, {231, 1.6530607f}}},
        {BodyId::preset_body_25001, 2520, 1.3073931f, 5.9548874f, {{21, 5.9548874f}, {47, 1.3073931f}, {62, 3.3151753f}}},
        {BodyId::preset_body_25002, 1004, -0.6734694f, 2.4489794f,
         {{1, -0.6734694f}, {8, 0.0f}, {87, 0.0f}, {200, 0.0f}, {207, 0.0f}, {208, 0.1224485f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(preset_body(c.body).name) + " curve " + std::to_string(c.id));
        const std::vector<float> curve = curve_of(c.body, c.id);
        ASSERT_FALSE(curve.empty());
        // min_element and max_element return the end iterator for an empty range, which must not
        // be dereferenced, hence the check for emptiness before them.
        EXPECT_EQ(*std::min_element(curve.begin(), curve.end()), c.lowest);
        EXPECT_EQ(*std::max_element(curve.begin(), curve.end()), c.highest);
        for (const auto& [point, value] : c.points) EXPECT_EQ(curve[std::size_t(point)], value) << "point " << point;
    }
    // 0x25001's phase delay falls from the lowest frequencies, never rising.
    const std::vector<float> delay = curve_of(BodyId::preset_body_25001, 1895);
    // Sorted when read from the last point to the first means never rising when read forwards, and
    // equal neighbours pass. With the extremes above this fixes both ends: point 0 must share the
    // maximum 53.469387 of point 1, and from point 96 on each value is 0.
    EXPECT_TRUE(std::is_sorted(delay.rbegin(), delay.rend()));
}

// Where a curve's shape is said to rise or fall over a stretch of points, no
// point of the stretch goes the other way (flat steps allowed); point 212 is
// left out where it is the stated 0 between its neighbours. Where the curve
// passes through 0 between two points, neither of them is 0.
TEST(PresetBodies27004To25003, CurvesRiseAndFallWhereTheirShapesSay) {
    // Both first and last belong to the stretch. Two stretches may share their turning point, as 1
    // to 60 and 60 to 110 of curve 1004 in 0x27005 do at its peak of 6.183674.
    struct Stretch {
        BodyId body;
        int32_t id;
        int first, last;
        bool rising;
        bool skip_212;
    };
    // The last flag is set only where the 0 at point 212 would break the run. The stretch 170 to
    // 255 of curve 1548 in 0x25001 also covers point 212 but leaves the flag off, so there the
    // point is compared like its neighbours.
    const Stretch stretches[] = {
        {BodyId::preset_body_27004, 1895, 83, 101, false, false},
        {BodyId::preset_body_27004, 1548, 46, 117, true, false},
        {BodyId::preset_body_27004, 1548, 124, 166, false, false},
        {BodyId::preset_body_27004, 1548, 183, 239, true, true},
        {BodyId::preset_body_27004, 1548, 242, 255, false, false},
        {BodyId::preset_body_27004, 1275, 92, 99, true, false},
        {BodyId::preset_body_27004, 1275, 110, 164, false, false},
        {BodyId::preset_body_27004, 1275, 165, 215, true, true},
        {BodyId::preset_body_27004, 1275, 224, 255, false, false},
        {BodyId::preset_body_27004, 1004, 27, 34, true, false},
        {BodyId::preset_body_27004, 1004, 86, 100, false, false},
        {BodyId::preset_body_27004, 1004, 213, 227, true, false},
        {BodyId::preset_body_27004, 1004, 240, 246, false, false},
        {BodyId::preset_body_27004, 565, 1, 13, false, false},
        {BodyId::preset_body_27004, 565, 42, 62, true, false},
        {BodyId::preset_body_27004, 565, 65, 107, true, false},
        {BodyId::preset_body_27004, 565, 120, 169, false, false},
        {BodyId::preset_body_27004, 565, 171, 217, true, true},
        {BodyId::preset_body_27004, 565, 223, 255, false, false},
        {BodyId::preset_body_27004, 2520, 0, 11, true, false},
        {BodyId::preset_body_27004, 2520, 15, 31, false, false},
        {BodyId::preset_body_27005, 1548, 25, 108, true, false},
        {BodyId::preset_body_27005, 1548, 116, 170, false, false},
        {BodyId::preset_body_27005, 1548, 170, 207, true, false},
        {BodyId::preset_body_27005, 1548, 223, 255, false, false},
        {BodyId::preset_body_27005, 1275, 1, 47, false, false},
        {BodyId::preset_body_27005, 1275, 62, 99, true, false},
        {BodyId::preset_body_27005, 1275, 121, 152, false, false},
        {BodyId::preset_body_27005, 1275, 159, 194, true, false},
        {BodyId::preset_body_27005, 1275, 213, 255, false, false},
        {BodyId::preset_body_27005, 1004, 1, 60, true, false},
        {BodyId::preset_body_27005, 1004, 60, 110, false, false},
        {BodyId::preset_body_27005, 1004, 173, 190, true, false},
        {BodyId::preset_body_27005, 1004, 195, 200, false, false},
        {BodyId::preset_body_27005, 1004, 209, 241, true, true},
        {BodyId::preset_body_27005, 1004, 244, 255, false, false},
        {BodyId::preset_body_27005, 565, 1, 79, true, false},
        {BodyId::preset_body_27005, 565, 190, 249, false, true},
        {BodyId::preset_body_25001, 1548, 21, 70, true, false},
        {BodyId::preset_body_25001, 1548, 76, 112, true, false},
        {BodyId::preset_body_25001, 1548, 170, 255, false, false},
        {BodyId::preset_body_25001, 1004, 73, 97, true, false},
        {BodyId::preset_body_25001, 1004, 154, 186, false, false},
        {BodyId::preset_body_25001, 1004, 207, 231, true, false},
        {BodyId::preset_body_25001, 1004, 234, 255, false, false},
        {BodyId::preset_body_25001, 2520, 21, 47, false, false},
        {BodyId::preset_body_25002, 1004, 1, 44, true, false},
        {BodyId::preset_body_25002, 1004, 63, 87, false, false},
        {BodyId::preset_body_25002, 1004, 208, 233, true, false},
        {BodyId::preset_body_25002, 1004, 247, 255, false, false},
    };
    for (const Stretch& c : stretches) {
        SCOPED_TRACE(std::string(preset_body(c.body).name) + " curve " + std::to_string(c.id) + " points " +
                     std::to_string(c.first) + " to " + std::to_string(c.last));
        const std::vector<float> curve = curve_of(c.body, c.id);
        ASSERT_GT(curve.size(), std::size_t(c.last));
        // A value of -1 means that no point has been taken yet, so the first point is only
        // remembered. A skipped point 212 does not become previous, and point 213 is then compared
        // with point 211, which keeps the run checked across the gap.
        int previous = -1;
        for (int p = c.first; p <= c.last; ++p) {
            if (c.skip_212 && p == 212) continue;
            if (previous >= 0) {
                const float a = curve[std::size_t(previous)], b = curve[std::size_t(p)];
                EXPECT_TRUE(c.rising ? b >= a : b <= a) << "point " << previous << " " << a << ", point " << p << " " << b;
            }
            previous = p;
        }
    }
    // A value stated at points 0 and 1 only: the curve has left it at point 2.
    EXPECT_LT(curve_of(BodyId::preset_body_27005, 1275)[2], -3.4285712f);
    // The stretches above accept flat steps, so they would also pass if the opening value were
    // held into point 2. The strict comparisons rule that out, each in the direction of the
    // stretch that starts at point 1: rising here, falling for curve 565 of 0x27004.
    EXPECT_GT(curve_of(BodyId::preset_body_27005, 565)[2], -8.163265f);
    EXPECT_LT(curve_of(BodyId::preset_body_27004, 565)[2], -9.55102f);

    // The field below is the lower point number, not the lower value: in a falling crossing the
    // curve is above 0 at that point.
    struct Crossing {
        BodyId body;
        int32_t id;
        int below;  // the point before the crossing
        bool rising;
    };
    // The crossing of curve 1548 in 0x27004 lies between points 203 and 204. The stated 0 at point
    // 212 comes later, inside the positive part, and is not the crossing.
    const Crossing crossings[] = {
        {BodyId::preset_body_27004, 1548, 203, true},
        {BodyId::preset_body_25001, 1548, 100, true},
        {BodyId::preset_body_25001, 1548, 189, false},
    };
    for (const Crossing& c : crossings) {
        SCOPED_TRACE(std::string(preset_body(c.body).name) + " curve " + std::to_string(c.id) + " crossing after point " +
                     std::to_string(c.below));
        const std::vector<float> curve = curve_of(c.body, c.id);
        ASSERT_GT(curve.size(), std::size_t(c.below + 1));
        const float a = curve[std::size_t(c.below)], b = curve[std::size_t(c.below + 1)];
        EXPECT_TRUE(c.rising ? (a < 0.0f && b > 0.0f) : (a > 0.0f && b < 0.0f)) << a << " then " << b;
    }
}

// Each TEST_F gets a fresh fixture and so starts from new lists, but within one test the bodies
// run one after another on the same lists, and what an earlier body set stays until a later one
// sets it again.
class BodiesOnTheLists : public ::testing::Test {
protected:
    BodiesOnTheLists() : set(make_standard_lists(places.places)) { catalogue.current_parameter_set = &set; }

    // Takes a snapshot of the whole set as texts, in list order and value by value, so two
    // snapshots can be compared as vectors. A difference that does not show in value_text is not
    // seen.
    std::vector<std::string> all_values() {
        std::vector<std::string> out;
        for (int32_t i = 0; i < set.count(); ++i) {
            Parameter* p = set.at(i);
            for (int k = 0; k < p->value_count(); ++k) {
                const char* t = p->value_text(k);
                // A null text is stored as an empty one, because a std::string must not be built
                // from a null pointer.
                out.push_back(t != nullptr ? t : "");
            }
        }
        return out;
    }

    // The order of these members matters: set is built from places in the constructor's
    // initialiser list, and members are initialised in the order of their declaration.
    ListsPlaces places;
    ParameterSet set;
    PresetCatalogue catalogue;
};

// A derived body can replace its base entirely only because it sets each setting the base sets. A
// setting sent by the base alone would keep the base's value and show up when the snapshots are
// compared.
TEST_F(BodiesOnTheLists, TheDerivedBodyAfterItsBaseLeavesItsOwnState) {
    struct Case {
        BodyId base, derived;
    };
    const Case cases[] = {
        {BodyId::preset_body_27004, BodyId::preset_body_27005},
        {BodyId::preset_body_25001, BodyId::preset_body_25002},
        {BodyId::preset_body_25002, BodyId::preset_body_25003},
    };
    // The later pairs run on lists that 0x27005 has already changed. The rows that only the FM
    // bodies set keep their values through those rounds, so they are equal in each snapshot and do
    // not disturb the comparison.
    for (const Case& c : cases) {
        SCOPED_TRACE(preset_body(c.derived).name);
        catalogue.run_body(preset_body(c.derived));
        const std::vector<std::string> alone = all_values();
        catalogue.run_body(preset_body(c.base));
        // The base must change something here, or finding the state of the derived body again
        // afterwards would prove nothing.
        EXPECT_FALSE(all_values() == alone);
        catalogue.run_body(preset_body(c.derived));
        EXPECT_TRUE(all_values() == alone);
        catalogue.run_body(preset_body(c.derived));
        EXPECT_TRUE(all_values() == alone) << "twice as once";
    }
}

TEST_F(BodiesOnTheLists, EveryOptionTextSelectsItsEntry) {
    for (BodyId body : {BodyId::preset_body_27004, BodyId::preset_body_27005, BodyId::preset_body_25001,
                        BodyId::preset_body_25002, BodyId::preset_body_25003}) {
        catalogue.run_body(preset_body(body));
        // The texts are checked after the whole body has run, so each is held against the final
        // state of its list. Text settings whose parameter is not a list are passed over.
        for (const Step& s : steps_of(body)) {
            auto* list = parameter_as<ListParameter>(set.find(s.id));
            if (s.kind != StepKind::Text || list == nullptr) continue;
            EXPECT_FALSE(list->custom_selected()) << preset_body(body).name << " " << s.id;
            EXPECT_STREQ(list->value_text(0), s.text.c_str())
                << preset_body(body).name << " " << s.id;
        }
    }
}

TEST_F(BodiesOnTheLists, ValuesStandAsTheBodiesGiveThem) {
    struct Case {
        BodyId body;
        int32_t id;
        int element;
        double value;
    };
    // A row runs its whole body before it reads one value, so what is read is the state after all
    // of that body's settings, not after the single setter call.
    const Case cases[] = {
        {BodyId::preset_body_27005, 2364, 0, 10.0},  // above the limit of 4, not clamped
        {BodyId::preset_body_27005, 2372, 0, 10.0},
        {BodyId::preset_body_27005, 2178, 0, 8.0},   // Zadozer Edovovuz 2 bands
        {BodyId::preset_body_27004, 424, 0, 1.0},    // BS412 input amplification before the dispatcher
        {BodyId::preset_body_27004, 2889, 0, 0.0},   // Multiband Compressor 3: no coupling to band 9
        {BodyId::preset_body_27004, 2941, 0, double(2e-08f)},
        {BodyId::preset_body_25001, 2881, 0, 1.0},   // the identity coupling matrix
        {BodyId::preset_body_25001, 2882, 0, 0.0},
        {BodyId::preset_body_25001, 1003, 0, 0.0},   // the equaliser off, its curve still set
        {BodyId::preset_body_25001, 1004, 100, 3.3061228f},
        {BodyId::preset_body_25003, 1003, 0, 1.0},
        {BodyId::preset_body_25003, 829, 0, 4.0},
        {BodyId::preset_body_25003, 2508, 0, double(0.020625f)},
        {BodyId::preset_body_25003, 2882, 0, double(0.006843255f)},
    };
    for (const Case& c : cases) {
        catalogue.run_body(preset_body(c.body));
        // The expected number is narrowed to float before the comparison, as the bodies give their
        // numbers in single precision. A row written as 0.1 would be compared as about
        // 0.10000000149, while 10.0 or 0.0 pass through unchanged.
        EXPECT_EQ(value_of(set, c.id, c.element), double(float(c.value)))
            << preset_body(c.body).name << " " << c.id << "[" << c.element << "]";
    }
}

}  // namespace
}  // namespace vantrel::test
