// The interface list: never part of a settings file, layout kept in every
// pass, the message boxes and their answers, and the Hear step that ends
// every pass.

#include "tests/params/lists_fixture.h"

#include "params/display_items.h"
#include "params/layout_items.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vantrel::test {
namespace {

class InterfaceList : public ListsTest {};

TEST_F(InterfaceList, LiesOutsideTheSavedRangeAndKeepsItsLayout) {
    ListsPlaces p;
    auto set = build(p);
    EXPECT_EQ(set->check_alignment(), 0);
    GroupRange saved = set->group_range(kGroupConfiguration);
    EXPECT_LT(saved.to, set->position_of(10361));
    const std::string text = save(*set);
    for (const char* name : {"Reset", "Preset", "About"}) EXPECT_EQ(text.find(std::string("\n") + name + "="), std::string::npos);

    set->update_visibility(true);
    set->apply_to_state();
    set->read_from_state();
    struct Width { int32_t id; int width; };
    const Width widths[] = {{10371, 85}, {10372, 85}, {10373, 85}, {10374, 245}, {10375, 100}, {10376, 100}};
    for (const Width& w : widths) EXPECT_EQ(set->get(w.id)->width(), w.width) << w.id;
    EXPECT_FALSE(set->get(10422)->visible());
    // With no band counts, the old multiband displays are the ones shown.
    const int32_t first_bar = set->position_of(10348);
    int old_bands = 0, new_bands = 0;
    for (int32_t pos = first_bar; pos < set->count(); ++pos) {
        Parameter* item = set->at(pos);
        if (item->kind() != ParameterKind::LayoutRef) continue;
        if (item->id() >= 10024 && item->id() <= 10033 && item->visible()) ++old_bands;
        if (item->id() >= 10464 && item->id() <= 10472 && item->visible()) ++new_bands;
    }
    EXPECT_EQ(old_bands, 10);
    EXPECT_EQ(new_bands, 0);
    EXPECT_TRUE(set->get(10359)->visible());
    EXPECT_FALSE(set->get(10478)->visible());
    EXPECT_FALSE(set->get(10683)->visible());  // no FM meters
    EXPECT_TRUE(set->get(10451)->visible());   // single-band mode 2: the second compressor's plots
    EXPECT_FALSE(set->get(10352)->visible());
}

// Every waveform display is built on the recorders the interface settings
// record holds (the main display also on its data recorder), nothing bound
// afterwards: the two followers in the bottom bars show what the main
// display and the tilt correction's display show.
TEST_F(InterfaceList, WaveformDisplaysShowTheInterfaceRecordsRecorders) {
    ListsPlaces p;
    auto set = build(p);
    struct Case {
        int32_t id;
        int waveform_slot, data_slot;  // 0: none
    };
    const Case cases[] = {{2612, TapSet::kInputViewTapSlot, TapSet::kSlowTapSlot},
                          {10327, TapSet::kInputViewTapSlot, 0},
                          {10252, TapSet::kTiltDisplayTapSlot, 0},
                          {10321, TapSet::kTiltDisplayTapSlot, 0},
                          {10251, TapSet::kTiltDisplayTapSlot, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto* w = parameter_as<WaveformParameter>(set->get(c.id));
        ASSERT_NE(w, nullptr);
        ASSERT_NE(p.ui.recorder(c.waveform_slot), nullptr);
        EXPECT_EQ(w->waveform_source(), p.ui.recorder(c.waveform_slot));
        EXPECT_EQ(w->data_source(), p.ui.recorder(c.data_slot));
    }
}

TEST_F(InterfaceList, WaveformDisplaysNeedAnIntervalOfTwoAndAHalfMilliseconds) {
    struct Case { const char* interval; const char* written; bool enabled; };
    const Case cases[] = {{"0.0024", "0.002400", false}, {"0.0025", "0.002500", true}, {"0.0005", "0.001250", false},
                          {"20", "10.000000", true}};
    for (const Case& c : cases) {
        ListsPlaces p;
        auto set = build(p);
        ASSERT_TRUE(load(*set, std::string("[Vantrel Configuration]\r\nMain waveform displays interval time=") +
                                   c.interval + "\r\n"));
        EXPECT_EQ(set->get(10327)->enabled(), c.enabled) << c.interval;
        EXPECT_EQ(set->get(2612)->enabled(), c.enabled) << c.interval;
        SettingsDocument d;
        parse_settings_text(save(*set), d);
        EXPECT_EQ(settings_lookup(d, "Vantrel Configuration", "Main waveform displays interval time", ""), c.written);
    }
}

// The numbers and bytes the rows give the display items stay as given, for
// a drawing front end to read: the meters' scale, bytes and style, the
// plots' floor, bytes and numbers, the FM reference line's second value,
// the declipper plots' three bytes, the references' two flags, and the
// status-bar fields' initial numbers.
TEST_F(InterfaceList, DisplayItemsKeepTheNumbersTheirRowsGive) {
    ListsPlaces p;
    auto set = build(p);
    auto item = [&](int32_t id, ParameterKind kind) -> Parameter* {
        for (int32_t pos = 0; pos < set->count(); ++pos)
            if (set->at(pos)->id() == id && set->at(pos)->kind() == kind) return set->at(pos);
        return nullptr;
    };
    struct MeterCase { int32_t id; float scale; uint8_t byte, take_max; int32_t style; };
    const MeterCase meters[] = {{10631, 18.0f, 1, 1, 21}, {10685, 16.0f, 1, 1, 21}, {10686, 16.0f, 1, 1, 24},
                                {10323, 12.0f, 0, 0, 6},  {10391, 0.0f, 0, 0, 13},  {10262, 0.0f, 1, 1, 5}};
    for (const MeterCase& c : meters) {
        SCOPED_TRACE(c.id);
        if (c.id == 10262) {  // a plot of the input list
            auto* plot = dynamic_cast<PlotParameter*>(item(c.id, ParameterKind::Plot));
            ASSERT_NE(plot, nullptr);
            EXPECT_EQ(plot->plot_byte(), c.byte);
            EXPECT_EQ(plot->take_max(), c.take_max);
            EXPECT_EQ(plot->number_a(), c.style);
            continue;
        }
        auto* m = dynamic_cast<MeterParameter*>(item(c.id, ParameterKind::Meter));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->scale(), c.scale);
        EXPECT_EQ(m->meter_byte(), c.byte);
        EXPECT_EQ(m->take_max(), c.take_max);
        EXPECT_EQ(m->style(), c.style);
        EXPECT_EQ(m->status_index(), -1);
    }
    for (int32_t id : {10301, 10320, 10300, 10319}) {
        auto* plot = dynamic_cast<PlotParameter*>(item(id, ParameterKind::Plot));
        ASSERT_NE(plot, nullptr) << id;
        EXPECT_EQ(plot->scale(), -30.0f) << id;
        EXPECT_EQ(plot->plot_byte(), 0) << id;
        EXPECT_EQ(plot->take_max(), 1) << id;
        EXPECT_EQ(plot->number_a(), 4) << id;
        EXPECT_EQ(plot->number_b(), 4) << id;
        EXPECT_EQ(plot->indicator_size(), 16) << id;
    }
    auto* fm_line = dynamic_cast<ReferenceLineParameter*>(item(10684, ParameterKind::ReferenceLine));
    ASSERT_NE(fm_line, nullptr);
    EXPECT_EQ(fm_line->line_level(), 16.0f);
    EXPECT_EQ(fm_line->second_level(), 4.0f);
    EXPECT_EQ(fm_line->line_flag(), 1);

    // All sixteen module plots of the declipper's displays.
    struct PlotBytes { int32_t id; uint8_t a, b, c; int width, height; };
    const PlotBytes module_plots[] = {
        {10985, 0, 0, 1, 50, 400},   {10987, 0, 0, 1, 50, 400},   {10405, 0, 0, 1, 100, 300},
        {10404, 1, 0, 0, 100, 450},  {10392, 0, 0, 1, 300, 1200}, {10393, 1, 0, 1, 300, 1200},
        {10394, 0, 0, 1, 300, 1200}, {10398, 0, 0, 1, 300, 1200}, {10399, 1, 0, 1, 300, 1200},
        {10400, 0, 0, 1, 300, 1200}, {10395, 0, 0, 0, 900, 648},  {10396, 1, 0, 0, 900, 648},
        {10397, 0, 0, 1, 900, 1200}, {10401, 0, 0, 0, 900, 648},  {10402, 1, 0, 0, 900, 648},
        {10403, 0, 0, 1, 900, 1200}};
    for (const PlotBytes& c : module_plots) {
        auto* plot = dynamic_cast<ModulePlotParameter*>(item(c.id, ParameterKind::ModulePlot));
        ASSERT_NE(plot, nullptr) << c.id;
        EXPECT_EQ(plot->first_byte(), c.a) << c.id;
        EXPECT_EQ(plot->second_byte(), c.b) << c.id;
        EXPECT_EQ(plot->third_byte(), c.c) << c.id;
        EXPECT_EQ(plot->width(), c.width) << c.id;
        EXPECT_EQ(plot->height(), c.height) << c.id;
    }

    // The readouts keep their rows' arguments: the band-curve readouts
    // their two numbers, the BS.412 statistics readouts their byte,
    // selector, count and number, the hole fillers' spectrum readouts
    // their index (0 the input, 1 the output spectrum).
    for (int32_t id : {10566, 10477, 10800}) {
        auto* r = dynamic_cast<ReadoutParameter26*>(item(id, ParameterKind::Readout26));
        ASSERT_NE(r, nullptr) << id;
        EXPECT_EQ(r->number_a(), 0) << id;
        EXPECT_EQ(r->number_b(), 0) << id;
    }
    struct Statistics { int32_t id; uint8_t byte, selector; };
    const Statistics statistics[] = {{10255, 0, 1}, {10256, 1, 0}, {10257, 1, 0}};
    for (const Statistics& c : statistics) {
        auto* r = dynamic_cast<ReadoutParameter27*>(item(c.id, ParameterKind::Readout27));
        ASSERT_NE(r, nullptr) << c.id;
        EXPECT_EQ(r->readout_byte(), c.byte) << c.id;
        EXPECT_EQ(r->selector(), c.selector) << c.id;
        EXPECT_EQ(r->count(), 300) << c.id;
        EXPECT_EQ(r->number(), 9.0f) << c.id;
    }
    struct Spectrum { int32_t id; int32_t index; };
    const Spectrum spectra[] = {{10983, 0}, {10984, 1}, {10909, 0}, {10910, 1}, {10900, 0}, {10901, 1}};
    for (const Spectrum& c : spectra) {
        auto* r = dynamic_cast<ReadoutParameter47*>(item(c.id, ParameterKind::Readout47));
        ASSERT_NE(r, nullptr) << c.id;
        EXPECT_EQ(r->index(), c.index) << c.id;
    }

    struct RefFlags { int32_t id; uint8_t ref_flag, layout_flag; };
    const RefFlags refs[] = {{10631, 1, 0}, {10685, 1, 1}, {2612, 0, 0}, {10262, 1, 1}, {10253, 1, 0}};
    for (const RefFlags& c : refs) {
        auto* ref = dynamic_cast<LayoutRefParameter*>(item(c.id, ParameterKind::LayoutRef));
        ASSERT_NE(ref, nullptr) << c.id;
        EXPECT_EQ(ref->layout_ref_flag(), c.ref_flag) << c.id;
        EXPECT_EQ(ref->layout_flag(), c.layout_flag) << c.id;
    }

    auto* panel = dynamic_cast<TextPanelParameter*>(item(10418, ParameterKind::TextPanel));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->panel_byte(), 0);
    auto* range = dynamic_cast<GuiItemParameter35*>(item(10419, ParameterKind::GuiItem35));
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->item_byte, 1);
    auto* text = dynamic_cast<GuiItemParameter36*>(item(10420, ParameterKind::GuiItem36));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->item_word, 50);
    EXPECT_EQ(text->item_value, -1.0f);
    EXPECT_EQ(text->item_index, -1);
    EXPECT_NE(dynamic_cast<GuiItemParameter37*>(item(10421, ParameterKind::GuiItem37)), nullptr);
    EXPECT_NE(dynamic_cast<GuiItemParameter38*>(item(10666, ParameterKind::GuiItem38)), nullptr);
    auto* section = dynamic_cast<SectionParameter*>(set->get(10408));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->first(), -1);
    EXPECT_EQ(section->last(), -1);
}

// A reference places another list's item with the sizes its row gives:
// the band references 1, 1, 100, 100, 0 keep height 100 unless the row sets
// another, the plain references keep -1 three times, and the level plots of
// the horizontal bar take an automatic height of 36 after their width.
TEST_F(InterfaceList, LayoutReferencesHoldTheSizesTheirRowsGive) {
    ListsPlaces p;
    auto set = build(p);
    const int32_t first = set->position_of(10361);  // the interface list's first item
    ASSERT_GE(first, 0);
    // The `occurrence`-th reference (from 0) to `id` in the interface list.
    auto reference = [&](int32_t id, int occurrence) -> Parameter* {
        for (int32_t pos = first; pos < set->count(); ++pos) {
            Parameter* item = set->at(pos);
            if (item->kind() == ParameterKind::LayoutRef && item->id() == id && occurrence-- == 0) return item;
        }
        return nullptr;
    };
    struct Case { int32_t id; int occurrence; int width, height, hint; };
    const Case cases[] = {
        {10262, 0, 100, 60, 0},   {10262, 1, 100, 100, 0},  {10865, 0, 100, 60, 0},   {10865, 1, 100, 100, 0},
        {10873, 1, 100, 100, 0},  {10024, 1, 100, 100, 0},  {10033, 1, 100, 100, 0},  {10035, 1, 100, 100, 0},
        {10037, 1, 100, 100, 0},  {10333, 0, 100, 85, 0},   {10034, 1, 120, 100, 0},  {10301, 0, 3600, 0, 36},
        {10320, 0, 3600, 0, 36},  {10301, 1, 200, 100, 0},  {10253, 0, 200, 50, 0},   {237, 0, -1, -1, -1},
        {2612, 0, -1, -1, -1},    {10256, 0, -1, -1, -1},   {10251, 0, -1, -1, -1},
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : cases) {
            Parameter* ref = reference(c.id, c.occurrence);
            ASSERT_NE(ref, nullptr) << c.id << " #" << c.occurrence;
            EXPECT_EQ(ref->width(), c.width) << c.id << " #" << c.occurrence << " pass " << pass;
            EXPECT_EQ(ref->height(), c.height) << c.id << " #" << c.occurrence << " pass " << pass;
            EXPECT_EQ(ref->auto_height_hint(), c.hint) << c.id << " #" << c.occurrence << " pass " << pass;
        }
        // The layout statements are the same in every pass.
        set->update_visibility(true);
        set->apply_to_state();
        set->read_from_state();
    }
}

TEST_F(InterfaceList, MessageBoxesAreRegisteredWithTheirTexts) {
    ListsPlaces p;
    auto set = build(p);
    struct Box { int32_t id; const char* title; size_t length; };
    const Box boxes[] = {
        {10648, "EXCEPTION!", 1050},
        {10668, "Sound card error", 1071},
        {10428, "FM Transmitter Synchronization warning", 0},
        {10432, "Important information about BS412 / Wichtige Informationen \xFC" "ber BS412", 0},
        {10501, "Multiband compressor bands", 0},
        {10830, "Multiband compressor bands", 0},
        {10669, "Translations", 0},
    };
    for (const Box& b : boxes) {
        auto* m = parameter_as<MessageParameter>(set->get(b.id));
        ASSERT_NE(m, nullptr) << b.id;
        EXPECT_EQ(m->title(), b.title);
        EXPECT_FALSE(m->visible());
        if (b.length) {
            EXPECT_EQ(m->text().size(), b.length);
        }
    }
    EXPECT_EQ(parameter_as<MessageParameter>(set->get(10669))->text(),
              "Translations are provided by Vantrel users.\nWe cannot guarrantee that they are accurate.\n\n"
              "Please contact us if you find any problems.\nYou can also look for updated translations in our "
              "forum, or upload your own improved translations there.");
    EXPECT_NE(parameter_as<MessageParameter>(set->get(10501))->text(),
              parameter_as<MessageParameter>(set->get(10830))->text());
    EXPECT_EQ(set->position_of(10888), set->count() - 1);

    ListsPlaces cards;
    cards.engine.sound_card_flags[0] = 1;
    auto card_set = build(cards);
    EXPECT_EQ(parameter_as<MessageParameter>(card_set->get(10428))->title(), "Sound card synchronization warning");
}

TEST_F(InterfaceList, AnswersReachTheirFlagsAndFlagsReachTheBoxes) {
    ListsPlaces p;
    auto set = build(p);
    auto* performance = parameter_as<MessageParameter>(set->get(10431));
    performance->answer(1);
    set->apply_to_state();
    EXPECT_EQ(static_cast<BoolParameter*>(set->get(417))->value(), 1);
    EXPECT_EQ(p.ui.GlobWMul, 0);  // the configuration list stores it at its next apply
    EXPECT_FALSE(performance->take_acknowledged());
    set->apply_to_state();
    EXPECT_EQ(p.ui.GlobWMul, 1);

    auto* exception_box = parameter_as<MessageParameter>(set->get(10648));
    exception_box->answer(1);
    set->apply_to_state();
    EXPECT_FALSE(exception_box->take_acknowledged());

    // Pass 4: flags refresh the information boxes, clear the boxes without
    // a flag and leave the questions alone.
    p.ui.GlobWClo = 1;
    set->read_from_state();
    EXPECT_EQ(performance->dont_show(), 1);
    EXPECT_EQ(exception_box->dont_show(), 0);
    EXPECT_EQ(parameter_as<MessageParameter>(set->get(10609))->dont_show(), 0);
}

TEST(HearSelect, TheSwitchSetLastWins) {
    struct Case { std::vector<int> flags; int32_t selected_before; int32_t selected_after; bool rewritten; };
    const Case cases[] = {
        {{}, 7, 99, false},
        {{7}, 3, 7, false},
        {{7, 16}, 7, 16, true},
        {{7, 16}, 16, 7, true},
        {{3, 7, 16}, 99, 16, true},
        {{24}, 99, 24, false},
    };
    for (const Case& c : cases) {
        HearSelection h;
        h.selected = c.selected_before;
        for (int f : c.flags) h.flags[size_t(f)] = f == 3 ? 2 : 1;  // any non-zero byte counts as set
        EXPECT_EQ(hear_select(h), c.rewritten);
        EXPECT_EQ(h.selected, c.selected_after);
        for (int b = 0; b < HearSelection::kBlocks; ++b) {
            bool expected = c.rewritten ? b == c.selected_after
                                        : std::find(c.flags.begin(), c.flags.end(), b) != c.flags.end();
            EXPECT_EQ(h.flags[size_t(b)] != 0, expected) << b;
            if (c.rewritten) {
                EXPECT_LE(h.flags[size_t(b)], 1);
            }
        }
    }
}

TEST_F(InterfaceList, ClearedHearSwitchesAreReadBack) {
    ListsPlaces p;
    auto set = build(p);
    p.chain.hear.flags[16] = 1;
    set->read_from_state();
    auto* equalizer_hear = static_cast<BoolParameter*>(set->get(4097));
    EXPECT_EQ(equalizer_hear->value(), 1);
    EXPECT_EQ(p.chain.hear.selected, 16);
    // Another block's switch comes on: the equaliser's goes off and shows it.
    p.chain.hear.flags[20] = 1;
    set->update_visibility(true);
    EXPECT_EQ(p.chain.hear.flags[16], 0);
    EXPECT_EQ(p.chain.hear.selected, 20);
    EXPECT_EQ(equalizer_hear->value(), 0);
}


// Layout references are not in the identifier map: the first one after
// `from` that shows `id`.
Parameter* layout_ref_after(ParameterSet& set, int32_t from, int32_t id) {
    for (int32_t pos = set.position_of(from); pos >= 0 && pos < set.count(); ++pos) {
        Parameter* item = set.at(pos);
        if (item->kind() == ParameterKind::LayoutRef && item->id() == id) return item;
    }
    return nullptr;
}

TEST_F(InterfaceList, LayoutSwitchesOfTheParameterSetDecideTheVerticalLevelBar) {
    ListsPlaces p;
    auto set = build(p);
    EXPECT_EQ(set->layout_level(), -1);
    EXPECT_EQ(set->layout_bytes(), (std::array<uint8_t, 5>{{1, 1, 0, 0, 0}}));
    EXPECT_EQ(set->group_indent_switch(), 1);
    EXPECT_NE(set->singleband_display_mode(), 0);  // the passes chose a display mode
    // 10346 "BOTTOM 1BVER": the plots shown unless hidden, the meter only
    // with the level meter switch; the caption shows while either does.
    struct Case { uint8_t meter; uint8_t hide; bool plot; bool meter_shown; bool caption; };
    const Case cases[] = {
        {0, 0, true, false, true},
        {1, 0, true, true, true},
        {0, 1, false, false, false},
        {1, 1, false, true, true},
    };
    for (const Case& k : cases) {
        set->set_layout_byte(2, k.meter);
        set->set_layout_byte(3, k.hide);
        ASSERT_EQ(set->level_meter_switch(), k.meter);
        ASSERT_EQ(set->hide_level_plots(), k.hide);
        set->update_visibility(true);
        Parameter* plot = layout_ref_after(*set, 10346, 10301);
        Parameter* meter = layout_ref_after(*set, 10346, 10631);
        ASSERT_NE(plot, nullptr);
        ASSERT_NE(meter, nullptr);
        const int k_index = int(&k - cases);
        EXPECT_EQ(plot->visible(), k.plot) << k_index;
        EXPECT_EQ(meter->visible(), k.meter_shown) << k_index;
        EXPECT_EQ(set->get(10331)->visible(), k.caption) << k_index;
    }
}

TEST_F(InterfaceList, MenusAreBuiltOnTheParameterSetsEmptyTables) {
    ListsPlaces p;
    auto set = build(p);
    const ParameterSet::MenuTable tables[] = {ParameterSet::kResetMenu, ParameterSet::kLoadMenu,
                                              ParameterSet::kSaveMenu, ParameterSet::kPresetMenu};
    for (ParameterSet::MenuTable t : tables) {
        EXPECT_TRUE(set->menu_entries(t).empty());
        EXPECT_STREQ(set->menu_text(t), "");
        auto* menu = dynamic_cast<MenuParameter*>(set->get(10371 + int32_t(t)));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->entry_count(false), 0);
        // The four menus keep their values in the set's menu texts.
        EXPECT_EQ(menu->value_store(), set->menu_text(t));
        EXPECT_EQ(menu->value_text(0), set->menu_text(t));
    }
    // The fixed one-entry menus keep their own tables, and their values in
    // the shared value slot.
    auto* about = dynamic_cast<MenuParameter*>(set->get(10375));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->entry_count(false), 1);
    EXPECT_EQ(about->value_store(), nullptr);
    EXPECT_STREQ(about->value_text(0), "0");
    // The interface list keeps its single-band display mode in state word
    // b; the other words keep their initial values.
    const ParameterSet::ListStateWords& words = set->list_state_words();
    EXPECT_NE(words.b, 0);
    EXPECT_EQ(&set->singleband_display_mode(), &words.b);
    EXPECT_EQ(std::vector<int32_t>({words.a, words.c, words.byte, words.d, words.e}),
              std::vector<int32_t>({0, 0, 1, 10, 1}));
}

TEST_F(InterfaceList, EditionFlagFollowsEitherEditionByteAndGatesReference3837) {
    struct Case { uint8_t first; uint8_t second; uint8_t flag; };
    const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    for (const Case& k : cases) {
        ListsPlaces p;
        p.engine.sound_card_flags = {k.first, k.second};
        ParameterSetHooks hooks;
        hooks.edition_bytes = p.engine.sound_card_flags.data();
        ParameterSet set(make_standard_lists(p.places), hooks);
        EXPECT_EQ(set.edition_flag(), k.flag) << int(k.first) << int(k.second);
        EXPECT_EQ(set.sound_card_mode(), k.flag);
        EXPECT_EQ(layout_ref_after(set, 114, 3837) != nullptr, k.flag != 0);
        EXPECT_EQ(set.check_alignment(), 0);
    }
}

}  // namespace
}  // namespace vantrel::test
