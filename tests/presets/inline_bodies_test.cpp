// The five BS412 bodies that stand inside the dispatcher (0x2011, 0x2010,
// 0x1005, 0x16001, 0x15001): each sets every setting of the one list they
// share, in its order and with its step kinds, and departs from it where the
// preset tables say; the values those tables give stand as given, and every
// other step carries the mark of a chosen value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "presets/preset_bodies.h"

namespace vantrel::test {
namespace {

// Joins the body's segments in order into one flat vector, so position comparisons need not care
// where a segment ends. The steps are copied, but the points of a curve are still reached through
// the pointer the step holds.
std::vector<PresetStep> steps_of(BodyId id) {
    std::vector<PresetStep> out;
    for (const PresetSegment& segment : preset_body(id).segments) out.insert(out.end(), segment.begin(), segment.end());
    return out;
}

// Gives one identifier per step, so a curve counts once here however many points it has, unlike
// the call totals, where its points are counted.
std::vector<int32_t> ids_of(const std::vector<PresetStep>& steps) {
    std::vector<int32_t> ids;
    for (const PresetStep& s : steps) ids.push_back(s.id);
    return ids;
}

// Returns the first step with this identifier, or nullptr when there is none. The pointer leads
// into the caller's vector, so that vector must outlive it and must not grow meanwhile.
const PresetStep* step_on(const std::vector<PresetStep>& steps, int32_t id) {
    for (const PresetStep& s : steps) {
        if (s.id == id) return &s;
    }
    return nullptr;
}

// Pins each body's size by kind, its closing setting and the absence of repeated identifiers. The
// lookups by identifier in the other tests take the first match, so they rely on that last rule.
TEST(InlineBodies, EachSetsItsNumberOfStepsOfEachKind) {
    struct Case {
        BodyId body;
        int steps, flags, numbers, points, texts;
        int32_t last;  // the identifier of the last setter step
    };
    // The four kind columns add up to the steps column: 74 + 213 + 0 + 5 = 292 for the first row,
    // and 101 + 433 + 1024 + 16 = 1574 for the last, where each curve point counts as a step.
    const Case cases[] = {
        {BodyId::inline_2011, 292, 74, 213, 0, 5, 411},
        {BodyId::inline_2010, 296, 75, 216, 0, 5, 548},
        {BodyId::inline_1005, 292, 74, 213, 0, 5, 411},
        {BodyId::inline_16001, 293, 75, 214, 0, 4, 435},
        {BodyId::inline_15001, 1574, 101, 433, 1024, 16, 548},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(preset_body(c.body).name);
        const std::vector<PresetStep> steps = steps_of(c.body);
        int calls = 0, flags = 0, numbers = 0, points = 0, texts = 0;
        for (const PresetStep& s : steps) {
            calls += s.calls();
            flags += s.kind == StepKind::Flag;
            numbers += s.kind == StepKind::Number;
            texts += s.kind == StepKind::Text;
            if (s.kind == StepKind::Curve) points += s.count;
        }
        EXPECT_EQ(calls, c.steps);
        EXPECT_EQ(flags, c.flags);
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(points, c.points);
        EXPECT_EQ(texts, c.texts);
        // back() on an empty vector is undefined, so an empty body must end the test here.
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.back().id, c.last);
        const std::vector<int32_t> ids = ids_of(steps);
        // A set drops repeats, so the sizes agree only when no identifier occurs twice.
        EXPECT_EQ(std::set<int32_t>(ids.begin(), ids.end()).size(), ids.size()) << "a setting set twice";
    }
}

// Takes the identifiers of 0x2011 as the reference, then builds the expected sequence of the other
// bodies from it by inserting, removing or replacing entries. A setting added to the shared list
// therefore has to appear in all five bodies at the same place.
TEST(InlineBodies, AllFiveFollowTheOneListOfSettings) {
    const std::vector<PresetStep> list = steps_of(BodyId::inline_2011);
    const std::vector<int32_t> shared = ids_of(list);
    // Must stop the test on a mismatch, because the index size() - 42 below would wrap round on a
    // shorter list.
    ASSERT_EQ(shared.size(), 292u);
    // Its sections: the FM transmitter first, the clipper settings from
    // LdEnab to LdDisHi last.
    EXPECT_EQ(shared.front(), 109);
    // Index 292 - 42 = 250, so the closing section is 42 settings long, from 539 to 411.
    EXPECT_EQ(shared[shared.size() - 42], 539);
    EXPECT_EQ(shared.back(), 411);
    const std::vector<PresetStep> same = steps_of(BodyId::inline_1005);
    // The loop indexes both vectors by i, so their lengths have to match first.
    ASSERT_EQ(same.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(same[i].id, list[i].id) << "step " << i;
        EXPECT_EQ(same[i].kind, list[i].kind) << "step " << i;
    }
    // The list with the bodies' own steps inserted after the ones named.
    auto with = [&shared](const std::vector<std::pair<int32_t, std::vector<int32_t>>>& inserts) {
        std::vector<int32_t> out;
        for (int32_t id : shared) {
            out.push_back(id);
            for (const auto& [after, added] : inserts) {
                if (after == id) out.insert(out.end(), added.begin(), added.end());
            }
        }
        return out;
    };
    // Three steps go in after 294 and 548 goes to the end: 292 + 3 + 1 = 296, the total the step
    // count test expects.
    std::vector<int32_t> b2010 = with({{294, {545, 546, 547}}});
    b2010.push_back(548);
    EXPECT_EQ(ids_of(steps_of(BodyId::inline_2010)), b2010);
    std::vector<int32_t> b16001 = shared;
    // Setting 161 is dropped and two are appended, 292 - 1 + 2 = 293. The erase needs 161 to be in
    // the shared list, since erasing end() is undefined.
    b16001.erase(std::find(b16001.begin(), b16001.end(), 161));
    b16001.insert(b16001.end(), {434, 435});
    EXPECT_EQ(ids_of(steps_of(BodyId::inline_16001)), b16001);
    // 0x15001: the RDS switch for the pilot volume, and five blocks.
    const std::vector<int32_t> ids = ids_of(steps_of(BodyId::inline_15001));
    std::vector<int32_t> bare;
    std::vector<int32_t> expect_shared = shared;
    *std::find(expect_shared.begin(), expect_shared.end(), 115) = 114;
    // Filtering keeps the body's order, so the comparison below shows that the shared settings
    // still run in sequence once the body's own blocks are taken out.
    for (int32_t id : ids) {
        if (std::find(expect_shared.begin(), expect_shared.end(), id) != expect_shared.end()) bare.push_back(id);
    }
    EXPECT_EQ(bare, expect_shared);
    struct Insert {
        int32_t after, first;  // the step of the list and the block's first step
    };
    // Only the join is checked here: the block's first step must directly follow the named shared
    // step.
    const Insert inserts[] = {{356, 1546}, {271, 1547}, {344, 1260}, {97, 1003}, {333, 549}, {294, 545}};
    for (const Insert& in : inserts) {
        const auto at = std::find(ids.begin(), ids.end(), in.after);
        ASSERT_NE(at, ids.end());
        // Keeps the read of the next step inside the vector when the named one is the last.
        ASSERT_NE(at + 1, ids.end());
        EXPECT_EQ(*(at + 1), in.first) << "after " << in.after;
    }
    EXPECT_EQ(ids.back(), 548);
}

// Checks both the given values and the origin mark of each step. A body's given identifiers are
// collected while its values are compared, and the final loop then expects kGiven on those and
// kChosen on the rest.
TEST(InlineBodies, TheValuesTheTablesGiveStandAsGivenAndEveryOtherIsMarkedChosen) {
    // Only the member that fits the step's actual kind is compared; the others are fillers.
    struct Given {
        int32_t id;
        float number;        // Number steps
        const char* text;    // Text steps
        int flag;            // Flag steps
    };
    struct Case {
        BodyId body;
        std::vector<Given> given;
        std::vector<int32_t> curves;  // given curves, every point 0
    };
    const std::vector<Given> detect_types = {{1532, 0, "RMS", 0},  {873, 0, "Peak", 0}, {874, 0, "Peak", 0},
                                             {875, 0, "Peak", 0}, {876, 0, "Peak", 0}, {877, 0, "Peak", 0},
                                             {878, 0, "Peak", 0}, {879, 0, "Peak", 0}, {880, 0, "Peak", 0},
                                             {881, 0, "Peak", 0}, {822, 0, "Peak", 0}};
    std::vector<Given> g15001 = {{545, 0.033f, nullptr, 0}, {546, 1.0f, nullptr, 0}, {826, 0.5f, nullptr, 0},
                                 {547, 20.0f, nullptr, 0},  {548, 0, nullptr, 1}};
    g15001.insert(g15001.end(), detect_types.begin(), detect_types.end());
    const Case cases[] = {
        {BodyId::inline_2011,
         {{109, 0, nullptr, 1},
          {110, 0, nullptr, 1},
          {111, 0, "50", 0},
          {115, 9.0f, nullptr, 0},
          {116, 4.549999f, nullptr, 0},
          {159, 1.06f, nullptr, 0},
          {161, 0, "Always", 0},
          {422, 0, nullptr, 0},
          {424, 1.0f, nullptr, 0},
          {311, 0.84f, nullptr, 0}},
         {}},
        {BodyId::inline_2010,
         {{545, 0.033f, nullptr, 0}, {546, 0.95f, nullptr, 0}, {547, 20.0f, nullptr, 0}, {548, 0, nullptr, 1}},
         {}},
        {BodyId::inline_1005, {{311, 0.79f, nullptr, 0}}, {}},
        {BodyId::inline_16001, {{311, 0.94f, nullptr, 0}, {434, 0, nullptr, 0}, {435, 0.91f, nullptr, 0}}, {}},
        {BodyId::inline_15001, g15001, {1548, 1275, 1004, 565}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(preset_body(c.body).name);
        const std::vector<PresetStep> steps = steps_of(c.body);
        // Starts with the curves, so that their steps are expected to be marked as given too.
        std::set<int32_t> given_ids(c.curves.begin(), c.curves.end());
        for (const Given& g : c.given) {
            SCOPED_TRACE(g.id);
            given_ids.insert(g.id);
            const PresetStep* s = step_on(steps, g.id);
            ASSERT_NE(s, nullptr);
            if (s->kind == StepKind::Number) {
                // The comparison is exact, so 4.549999f may not be rounded to 4.55f in the body.
                EXPECT_EQ(s->value, g.number);
            } else if (s->kind == StepKind::Flag) {
                EXPECT_EQ(s->flag, g.flag);
            } else {
                // A curve would also reach this branch, so the kind is confirmed before the text
                // is read.
                ASSERT_EQ(s->kind, StepKind::Text);
                // Wrapping in std::string compares the characters rather than two pointers.
                EXPECT_EQ(std::string(s->text), g.text);
            }
        }
        for (int32_t id : c.curves) {
            const PresetStep* s = step_on(steps, id);
            ASSERT_NE(s, nullptr);
            ASSERT_EQ(s->kind, StepKind::Curve);
            EXPECT_TRUE(std::all_of(s->points, s->points + s->count, [](float p) { return p == 0.0f; }));
        }
        for (const PresetStep& s : steps) {
            // For a step that is not a curve both sides are false; a curve passes only if its
            // identifier is listed.
            EXPECT_EQ(s.kind == StepKind::Curve, given_ids.count(s.id) == 1 && s.kind == StepKind::Curve)
                << "a curve the tables do not give: " << s.id;
            // The mark depends on the body: 109 is expected as given in 0x2011, but as chosen in
            // 0x1005, whose table lists only 311.
            const curve_rows::PointOrigin want = given_ids.count(s.id) ? curve_rows::kGiven : curve_rows::kChosen;
            EXPECT_EQ(s.origin, want) << "the mark of step " << s.id;
        }
    }
}

}  // namespace
}  // namespace vantrel::test
