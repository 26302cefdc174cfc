// The registry, the pass drivers over a row table, groups and resets, and
// the alignment of passes 1 to 4 with registration.

#include "param_fixture.h"

#include "params/layout_items.h"
#include "params/parameter_set.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vantrel {
namespace {

using test::FixturePlaces;
using test::fixture_lists;

// Exercises a ParameterSet built over a small table of rows whose values live in a FixturePlaces
// struct. Values travel both ways: apply_to_state copies parameters into the places, and
// read_from_state copies places into the parameters. Tests change one side, run a pass, then check
// the other. The set is built from the places, so `places` must be declared before `set`. Both
// members are built before SetUp runs, so TearDown must also clear the global flip, or the next
// test could register its rows with the flag still on.
class ParameterSetTest : public ::testing::Test {
protected:
    void SetUp() override { test::g_fixture_flip = false; }
    void TearDown() override { test::g_fixture_flip = false; }
    FixturePlaces places;
    ParameterSet set{fixture_lists(places)};
};

TEST_F(ParameterSetTest, RegistrationTakesDefaultsFromThePlaces) {
    // parameter_as gives null when the item is of another class, so the first lookup is asserted
    // before use.
    auto* real = parameter_as<FloatParameter>(set.get(2));
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->value(), 0.5f);
    EXPECT_EQ(real->default_value(), 0.5f);
    EXPECT_EQ(real->reference(), 0.5f);
    auto* drive = parameter_as<FloatParameter>(set.get(11));
    EXPECT_EQ(drive->value(), 1.0f);  // field 0 holds drive - 1
    auto* mask = parameter_as<IntParameter>(set.get(6));
    EXPECT_EQ(mask->value(), 0xBEEF);
    auto* list = parameter_as<ListParameter>(set.get(8));
    EXPECT_EQ(list->selected_value(), 2);
    EXPECT_EQ(set.check_alignment(), 0);
}

TEST_F(ParameterSetTest, LoopsOccupyConsecutivePositions) {
    int32_t first = set.position_of(100);
    ASSERT_GE(first, 0);
    for (int i = 0; i < 3; ++i) {
        // The two rows of a loop interleave: ids 100, 110, 101, 111, 102, 112 sit at first + 0 to
        // first + 5. Ids count from 0, but the key and name suffixes count from 1.
        EXPECT_EQ(set.position_of(100 + i), first + 2 * i);
        EXPECT_EQ(set.position_of(110 + i), first + 2 * i + 1);
        EXPECT_STREQ(set.get(100 + i)->keys().key, ("FxOn" + std::to_string(i + 1)).c_str());
        EXPECT_STREQ(set.get(110 + i)->display_name(),
                     ("Band " + std::to_string(i + 1) + " level").c_str());
    }
    EXPECT_STREQ(set.get(101)->format_label(0, 0), "Band 2|YES");
    EXPECT_EQ(set.position_of(30), first + 6);  // the row after the loop
}

TEST_F(ParameterSetTest, ApplyAndReadMoveValuesBetweenParametersAndPlaces) {
    parameter_as<FloatParameter>(set.get(11))->set_value(2.5f);
    parameter_as<BoolParameter>(set.get(12))->set_value(1);
    parameter_as<IntParameter>(set.get(6))->set_value(0xFFFF);
    parameter_as<ListParameter>(set.get(8))->select_value(1);
    parameter_as<StringParameter>(set.get(9))->set_text("world");
    parameter_as<EqualizerParameter>(set.get(10))->set_value_text(7, "3.5");
    set.apply_to_state();
    // The row adds 1 on reading and takes it off on applying: 2.5 is stored as 1.5.
    EXPECT_EQ(places.drive_minus_one, 1.5f);
    EXPECT_EQ(places.float_switch, 1.0f);
    EXPECT_EQ(places.mask, 0xFFFF);
    EXPECT_EQ(places.choice, 1);
    EXPECT_STREQ(places.text, "world");
    EXPECT_EQ(places.curve.points[7], 3.5f);

    // These writes go straight to the places, so the parameters keep their old values until
    // read_from_state runs.
    places.band_level[2] = 9.0f;
    places.count = -5;
    set.read_from_state();
    EXPECT_EQ(parameter_as<FloatParameter>(set.get(112))->value(), 9.0f);
    EXPECT_EQ(parameter_as<IntParameter>(set.get(5))->value(), -5);
}

TEST_F(ParameterSetTest, ApplyThenReadMarksOnlyLists) {
    // take_changed reports a mark and clears it for that consumer. Draining every item first means
    // that marks seen later come from the apply and read below.
    for (int32_t p = 0; p < set.count(); ++p) set.at(p)->take_changed(kListConsumer, 0);
    set.apply_to_state();
    set.read_from_state();
    for (int32_t p = 0; p < set.count(); ++p) {
        Parameter* item = set.at(p);
        bool is_list = item->kind() == ParameterKind::List;
        // No value differs after the round trip, yet lists report a change and the other kinds do
        // not.
        EXPECT_EQ(item->take_changed(kListConsumer, 0), is_list) << item->id();
    }
}

TEST_F(ParameterSetTest, EnableRulesFollowTheirPlaces) {
    EXPECT_FALSE(set.get(110)->enabled());
    EXPECT_TRUE(set.get(111)->enabled());
    // Only the place is written, and parameter 100 is not set, so the rule for 110 has to look at
    // the place. The enabled state is refreshed by update_enabled.
    places.band_on[0] = 1;
    set.update_enabled();
    EXPECT_TRUE(set.get(110)->enabled());
}

TEST_F(ParameterSetTest, MisalignedListIsCaughtAndTouchesNothing) {
    EXPECT_EQ(set.check_alignment(), 0);
    test::g_fixture_flip = true;  // the conditional row now picks the other item
    EXPECT_EQ(set.check_alignment(), 1);
    int before = set.alignment_faults();
    set.update_enabled();
    // One misaligned row adds three faults in a single update_enabled, while check_alignment
    // counts it once. The counter accumulates, so the test compares against the value taken just
    // before.
    EXPECT_EQ(set.alignment_faults(), before + 3);
    // The other rows are still served.
    parameter_as<BoolParameter>(set.get(1))->set_value(1);
    set.apply_to_state();
    EXPECT_EQ(places.sw, 1);
}

TEST_F(ParameterSetTest, ItemsAddedOutsideTheListsAreCaught) {
    // The third argument is the position, so count() appends. The lists do not produce this extra
    // item, which makes the check report one mismatch.
    set.add(-1, new BlankParameter(set.text_area()), set.count());
    EXPECT_EQ(set.check_alignment(), 1);
}

TEST_F(ParameterSetTest, RegistryLookup) {
    EXPECT_EQ(set.position_of(424242), -1);
    EXPECT_EQ(set.get(424242), nullptr);
    int32_t n = set.count();
    set.add(500, new BlankParameter(set.text_area()), n);
    set.add(500, new BlankParameter(set.text_area()), n + 1);
    // With a duplicate id the later item wins the lookup, but both keep their positions, which is
    // why the count below grows by three.
    EXPECT_EQ(set.position_of(500), n + 1);
    set.add(501, new LayoutRefParameter(set.text_area(), 501, 0, 0, -1, -1, -1), n + 2);
    EXPECT_EQ(set.position_of(501), -1);  // layout references never enter the map
    EXPECT_EQ(set.count(), n + 3);
}

TEST_F(ParameterSetTest, GroupRanges) {
    // Ranges are half-open: `from` is the first item and `to` is one past the last, so an end
    // marker lies outside its group.
    GroupRange all = set.group_range(kGroupAllSettings);
    EXPECT_EQ(all.from, 0);
    EXPECT_EQ(all.to, set.position_of(kMarkerAllSettingsEnd));
    GroupRange cfg = set.group_range(kGroupConfiguration);
    EXPECT_EQ(cfg.to, set.config_end());
    EXPECT_EQ(set.config_end(), set.position_of(kMarkerAllSettingsEnd));
    set.set_config_end(1234);
    EXPECT_EQ(set.group_range(kGroupConfiguration).to, set.count());  // clamped to the registry

    // Level 0 "Main" holds the level-1 "Bands" and "Tail" headers and runs to the end.
    GroupRange main = set.group_range(20000);
    // A section's range starts after its own header.
    EXPECT_EQ(main.from, set.position_of(20000) + 1);
    EXPECT_EQ(main.to, set.count());
    GroupRange bands = set.group_range(20001);
    EXPECT_EQ(bands.to, set.position_of(20002));
    EXPECT_EQ(set.group_range(2).to, 0);  // not a section header: empty
}

TEST_F(ParameterSetTest, MissingMarkersGiveEmptyGroups) {
    // This registry has no AUDIO, AUDIO/FM, REPAIR or PROCESSING markers.
    const int32_t groups[] = {kGroupAudio, kGroupAudioFm, kGroupRepair, kGroupProcessing,
                              kGroupDeclipperToRepairEnd};
    for (int32_t g : groups) {
        GroupRange r = set.group_range(g);
        EXPECT_EQ(r.from, r.to) << g;
        // Nothing is asserted here; the reset only has to get through an empty range.
        set.reset_group(g, kResetDefault, true);  // must not reach outside the registry
    }
}

TEST_F(ParameterSetTest, ResetGroupRestoresDefaults) {
    auto* real = parameter_as<FloatParameter>(set.get(2));
    places.real = 7.0f;  // a changed engine value is read first, then reset
    // With true as the last argument the reset reads the places first and applies the result, so
    // places.real is 0.5 again without a separate apply_to_state.
    set.reset_group(20000, kResetDefault, true);
    EXPECT_EQ(real->value(), 0.5f);
    EXPECT_EQ(places.real, 0.5f);
    EXPECT_FALSE(set.agc_start_pending());
    int agc_updates = 0;
    FixturePlaces p2;
    ParameterSetHooks hooks;
    hooks.update_agc_start_level = [&agc_updates] { ++agc_updates; };
    ParameterSet s2(fixture_lists(p2), hooks);
    s2.reset_group(kGroupAllSettings, kResetDefault, false);
    // The reset only marks the AGC update as pending. The first apply_to_state runs the hook and
    // clears the mark, so the second adds no call.
    EXPECT_TRUE(s2.agc_start_pending());
    s2.apply_to_state();
    s2.apply_to_state();
    EXPECT_EQ(agc_updates, 1);
}

// A reset's follow-ups: the full groups recompute the AGC start level and
// every set's default crossovers from the table; the AGC, Old Multiband
// Compressor and Zadozer Edovovuz sections each run their own; any other
// group runs none.
TEST_F(ParameterSetTest, ResetsRunTheFollowUpsOfTheirGroup) {
    struct Case {
        int32_t group;
        bool agc;
        // Each call is written as four digits and a blank, so "1001 " means a and d were true. The
        // full groups make the Old Multiband calls, then the Zadozer call.
        const char* crossovers;  // the calls' flags, in order
    };
    const Case cases[] = {
        {kGroupAudio, true, "1000 1001 1100 "},
        {kGroupAudioFm, true, "1000 1001 1100 "},
        {kGroupAllSettings, true, "1000 1001 1100 "},
        {kGroupConfiguration, true, "1000 1001 1100 "},
        {kSectionProcessing, true, "1000 1001 1100 "},
        {kGroupProcessing, true, "1000 1001 1100 "},
        {kSectionAgc, true, ""},
        {kSectionOldMultiband, false, "1000 1001 "},
        {kSectionZadozer, false, "1100 "},
        {kGroupRepair, false, ""},
        {kGroupDeclipperToRepairEnd, false, ""},
        {20000, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        std::string calls;
        ParameterSetHooks hooks;
        hooks.set_default_crossovers = [&calls](ParameterSet&, bool a, bool b, bool k, bool d) {
            for (bool flag : {a, b, k, d}) calls += flag ? '1' : '0';
            calls += ' ';
        };
        // Fresh places and a fresh set for each case keep a pending mark from carrying over to the
        // next group.
        FixturePlaces p;
        ParameterSet s(fixture_lists(p), hooks);
        s.reset_group(c.group, kResetSecond, false);
        EXPECT_EQ(s.agc_start_pending(), c.agc);
        EXPECT_EQ(calls, c.crossovers);
    }
}

TEST_F(ParameterSetTest, RotatingTextBuffers) {
    char* first = set.next_text_buffer();
    std::set<char*> seen{first};
    for (int k = 1; k < 8; ++k) seen.insert(set.next_text_buffer());
    // Eight calls give eight different buffers and the ninth returns the first, so a returned text
    // lasts only until its buffer comes round again.
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(set.next_text_buffer(), first);
    std::string huge(1000, 'x');
    const char* t = set.format_to_text_buffer((huge + "%d").c_str(), 5);
    // The formatted text would be 1001 characters long, 1000 from the format and one digit, and is
    // cut to 128.
    EXPECT_EQ(std::string(t).size(), 128u);
}

}  // namespace
}  // namespace vantrel
