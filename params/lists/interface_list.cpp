// List D: the interface list. It registers what a graphical front end shows
// around the settings (the button row, the bottom bars with their plots,
// meters, reference lines and references to displays of the other lists,
// the status bar and the message boxes), keeps their layout attributes in
// every pass, and ends every pass with the Hear step. None of its items is
// ever written to or read from a settings file: they all lie after the end
// of the configuration range.
#include "params/display_items.h"
#include "params/lists/list_records.h"
#include "params/lists/list_rows.h"

#include <climits>
#include <string>

namespace vantrel {

namespace {

// The layout switches and the single-band display mode that the list keeps
// from pass to pass are fields of the ParameterSet.
struct InterfacePlaces {
    // The three members are references, so this struct owns nothing and the objects behind it must
    // outlive every use of the list. The list itself reads only the sound card flags of the engine
    // settings, in make_message by way of any_edition.
    EngineSettings& engine;
    // The rules in the row table don't touch the chain settings. InterfaceList::run uses them
    // after the rows have run, for the Hear selection.
    ChainSettings& chain;
    // This is the interface settings record. It supplies the recorders that make_waveform shows
    // and the don't-show bytes that flag_byte finds.
    TapSet& ui;
};

using S = InterfacePlaces;
using Rows = RowsFor<S>;
using Ctx = ListContext<S>;
using Make = Parameter* (*)(Ctx&, const Row<S>&, const RowItemTexts&);

// The level captions pass this id as both target and group. on_caption passes it as the group
// while each block names its own target.
constexpr int32_t kLevelsSection = 10707;   // "Processing", where the level captions lead

// ------------------------------------------------------------ layout numbers

// H: the level plots are shown; M: level meters instead; S: groups indented.
bool plots_shown(const Ctx& c) { return c.set.hide_level_plots() == 0; }
// Plots and meters are independent switches, so both, one or neither can be on. The indents and
// spans below handle all four combinations.
bool meters_shown(const Ctx& c) { return c.set.level_meter_switch() != 0; }
bool indented(const Ctx& c) { return c.set.group_indent_switch() != 0; }
// The base indent of the processing groups is 7 or 0, and the indent_g and indent_2g rules below
// derive their values from it. A change to the 7 therefore shifts every group that uses one of
// those rules.
int32_t group_indent(const Ctx& c) { return indented(c) ? 7 : 0; }          // G
// The reference line beside the level plots takes this indent directly. The captions and spacers
// go through shown_plot_indent, which drops it when the plots are hidden.
int32_t plot_indent(const Ctx& c) {                                         // P
    // With groups indented the result is 7 when meters are shown and 10 when they are not. Without
    // indenting it is 0 whatever the meters do.
    return indented(c) ? (meters_shown(c) ? 7 : 10) : 0;
}
// Hidden plots must not leave their indent behind in the caption and spacer, so it falls to 0
// here. With indenting on and only the plots shown it is 10, and with the meters shown as well it
// is 7.
int32_t shown_plot_indent(const Ctx& c) { return plots_shown(c) ? plot_indent(c) : 0; }  // Q
// With indenting on, the caption gets 10 for plots with meters (7 + 3), 10 for plots alone, 3 for
// meters alone and 0 for neither. With indenting off it is always 0.
int32_t caption_indent(const Ctx& c) {                                      // R2
    // This is taken once because both branches start from it. It is already 0 when the plots are
    // hidden, so meters alone leave just the added 3.
    const int32_t q = shown_plot_indent(c);
    // The extra 3 needs both the meters and the indent switch. Testing the meters alone would push
    // the caption in by 3 even with indenting turned off.
    return meters_shown(c) && indented(c) ? q + 3 : q;
}
// The spacer and caption of the level group agree while meters are shown. They differ in one case:
// with indenting on and only the plots shown, the spacer gets 13 and the caption 10.
int32_t spacer_indent(const Ctx& c) {                                       // R1
    // With meters shown the caption's result already contains the 3, so it is returned as it is.
    // Adding 3 again below would give 13 instead of 10.
    if (meters_shown(c)) return caption_indent(c);
    const int32_t q = shown_plot_indent(c);
    // The test for 0 covers both hidden plots and indenting turned off. In either case the spacer
    // stays at 0 instead of receiving a lone 3.
    return q != 0 ? q + 3 : 0;
}
// The plots count for 4 and the meters for 1, so the span is 5 with both, 4 or 1 with one of them
// and 0 with neither. The spacer and the caption of the level group must use the same span, which
// is why both rules call this.
int32_t level_span(const Ctx& c) { return (plots_shown(c) ? 4 : 0) + (meters_shown(c) ? 1 : 0); }  // T

// Band counts of the displays: hidden counts of the band lists.
int32_t count_of(const Ctx& c, int32_t id) {
    // The parameter is looked up by id in every call instead of being cached, so the layout
    // follows the count the parameter holds at that moment.
    auto* n = parameter_as<IntParameter>(c.get(id));
    // A parameter that is not an IntParameter counts as 0 bands. The rules below then hide the
    // bands of that block, or in the case of 10482 bring back the old multiband group.
    return n ? int32_t(n->value()) : 0;
}
int32_t zadozer_bands(const Ctx& c) { return count_of(c, 10569); }
// Parameter 10482 is registered by this list, in the BOTTOM 1A bar. A count of 0 has a special
// meaning here: it selects the old multiband display instead of the newer one.
int32_t multiband_bands(const Ctx& c) { return count_of(c, 10482); }
int32_t multiband2_bands(const Ctx& c) { return count_of(c, 10805); }
// Parameter 10689 is registered in this list as an unsaved flag with the never rule. It switches
// the whole FM group of BOTTOM 2B on or off.
bool fm_meters(const Ctx& c) { return c.value(10689); }
// This reads the mode that singleband_spacer stores in the ParameterSet. Its values are 1 for the
// classic display and 2 or 3 for the two newer ones, while 0 means that no mode has been chosen
// yet.
int32_t mode(const Ctx& c) { return c.set.singleband_display_mode(); }

// A spacer and a caption keep their span in different fields, so one rule can serve both kinds of
// row. On a parameter of any other kind this does nothing.
void set_span(Parameter& p, int32_t n) {
    if (auto* s = parameter_as<SpacerParameter>(&p)) s->set_size_b(n);
    // A caption takes the span in size_a where a spacer takes it in size_b. Swapping the two
    // setters would change the wrong dimension.
    if (auto* k = parameter_as<CaptionParameter>(&p)) k->set_size_a(n);
}

// ------------------------------------------------------------ layout statements

void level_spacer(Ctx& c, Parameter& p) { p.set_layout_indent(spacer_indent(c)); set_span(p, level_span(c)); }
// This is the caption counterpart of level_spacer. The two share the span but not always the
// indent, as the spacer can be 3 further in.
void level_caption(Ctx& c, Parameter& p) {
    p.set_layout_indent(caption_indent(c));
    set_span(p, level_span(c));
    // With neither plots nor meters the caption is hidden, because there is nothing below it to
    // name. The matching spacer has no visibility rule and shrinks to span 0 instead.
    p.set_visible(plots_shown(c) || meters_shown(c));
}
// The references to the plots take only their visibility from this rule. Their size of 200 by 100
// is fixed in the row table.
void with_plots(Ctx& c, Parameter& p) { p.set_visible(plots_shown(c)); }
// Using plot_indent rather than shown_plot_indent makes no visible difference, since both give the
// same value whenever the plots, and with them this line, are shown.
void plot_line(Ctx& c, Parameter& p) { p.set_layout_indent(plot_indent(c)); p.set_visible(plots_shown(c)); }
// The meter item itself is marked never visible in the table, and this rule is attached to the
// reference that follows it. Toggling the meters therefore changes the reference, not the item it
// points to.
void with_meters(Ctx& c, Parameter& p) { p.set_visible(meters_shown(c)); }
void meter_line(Ctx& c, Parameter& p) {
    // The indent is 10 next to the plots and 5 when the meters stand alone, both only while groups
    // are indented. Otherwise it is 0.
    p.set_layout_indent(indented(c) ? (plots_shown(c) ? 10 : 5) : 0);
    p.set_visible(meters_shown(c));
}
// This is used by the two wide references to the level plots in BOTTOM 1BHOR. The plots themselves
// get the same 36 from make_plot.
void auto_height_36(Ctx&, Parameter& p) { p.set_auto_height(36); }
// Other rules call this first and then add a visibility or span, so a change here also moves the
// multiband, FM and single-band groups.
void indent_g(Ctx& c, Parameter& p) { p.set_layout_indent(group_indent(c)); }
// Gives 8 with groups indented and 1 without, so a small offset remains even when indenting is
// off.
void indent_g_plus_1(Ctx& c, Parameter& p) { p.set_layout_indent(group_indent(c) + 1); }
// Gives 10 or 3. Bar 3 uses it for its spacer and its line, whereas the caption there has its own
// rule that drops to 0.
void indent_g_plus_3(Ctx& c, Parameter& p) { p.set_layout_indent(group_indent(c) + 3); }
// Gives 6 with groups indented and -1 without, so set_layout_indent does receive a negative value
// from the clipping group when indenting is off.
void indent_g_minus_1(Ctx& c, Parameter& p) { p.set_layout_indent(group_indent(c) - 1); }
// Gives 14 or 0, twice the base indent, for the second reference line of the AGC group.
void indent_2g(Ctx& c, Parameter& p) { p.set_layout_indent(2 * group_indent(c)); }
// Gives 16 or 2 for the spacer of the AGC group. That is 1 more than the group's caption gets from
// agc_caption.
void indent_2g_plus_2(Ctx& c, Parameter& p) { p.set_layout_indent(2 * group_indent(c) + 2); }
// The indent is 15 or 1. The span of 6 repeats the value that both the caption and its spacer
// already have in the row table, so a change of the group's width has to be made in all three
// places.
void agc_caption(Ctx& c, Parameter& p) { p.set_layout_indent(2 * group_indent(c) + 1); set_span(p, 6); }
// With indenting on this matches the 10 of indent_g_plus_3. With it off the caption goes to 0
// while the spacer and line of the same bar stay at 3.
void levels_caption_3(Ctx& c, Parameter& p) { p.set_layout_indent(indented(c) ? 10 : 0); }
// Besides the usual group indent this sets the layout flag, which no other rule in this list does.
void meter_fm_hiss(Ctx& c, Parameter& p) { p.set_layout_indent(group_indent(c)); p.set_layout_flag(true); }
// The spacer and the caption of the block share this rule, so their spans stay equal to the number
// of bands shown. The 10 in their table rows is replaced here.
void zadozer_span(Ctx& c, Parameter& p) { set_span(p, zadozer_bands(c)); }
// The table holds a fixed loop of band references and this hides the surplus ones. With a count of
// 4, the reference at index 3 is shown and the one at index 4 is hidden.
void zadozer_band(Ctx& c, Parameter& p) { p.set_visible(c.index < zadozer_bands(c)); }
// The old and the new multiband display exclude each other: this one is shown at a band count of 0
// and multiband_group at any other count. A change to one test needs the matching change to the
// other.
void old_multiband(Ctx& c, Parameter& p) { p.set_visible(multiband_bands(c) == 0); }
// The spacer, caption and line need the indent as well as the visibility, while the band
// references between them use old_multiband alone.
void old_multiband_group(Ctx& c, Parameter& p) { indent_g(c, p); old_multiband(c, p); }
// At a count of 0 no index from 0 upwards passes the test, so the references vanish together with
// their group.
void multiband_band(Ctx& c, Parameter& p) { p.set_visible(c.index < multiband_bands(c)); }
// The rows of this group start with span 0 in the table, so they depend on this rule for their
// real width.
void multiband_group(Ctx& c, Parameter& p) {
    indent_g(c, p);
    set_span(p, multiband_bands(c));
    // This is the exact opposite of the test in old_multiband, which keeps precisely one of the
    // two multiband groups on screen.
    p.set_visible(multiband_bands(c) != 0);
}
// The line belongs to no single band, so it carries no span. It appears as soon as the count
// differs from 0.
void multiband_line(Ctx& c, Parameter& p) { indent_g(c, p); p.set_visible(multiband_bands(c) != 0); }
// Unlike multiband_group this sets no visibility. With a count of 0 the spacer and caption get
// span 0 rather than being hidden by this rule.
void multiband2_group(Ctx& c, Parameter& p) { indent_g(c, p); set_span(p, multiband2_bands(c)); }
void multiband2_band(Ctx& c, Parameter& p) { p.set_visible(c.index < multiband2_bands(c)); }
// A layout reference carries the id of the display it stands for, so the reference's own id is
// enough to look the target up.
void referenced_visibility(Ctx& c, Parameter& p) {
    Parameter* target = c.get(p.id());
    // The reference copies the visibility its target has at this moment and is hidden when there
    // is no target. A change made to the target afterwards shows up here only when the rule runs
    // again.
    p.set_visible(target && target->is_visible());
}
// The spacer, caption and line of the FM group use this rule. The meter references between them
// use fm_meter_ref, which follows the same flag without an indent.
void fm_group(Ctx& c, Parameter& p) { indent_g(c, p); p.set_visible(fm_meters(c)); }
void fm_meter_ref(Ctx& c, Parameter& p) { p.set_visible(fm_meters(c)); }

// The single-band display follows whichever single-band compressor is on;
// with both off it keeps the mode it had, once it has one.
void singleband_spacer(Ctx& c, Parameter& p) {
    // The spacer is the first row of the single-band group in the table. It carries the mode
    // choice because the caption, display and line rows after it read the mode in their own rules.
    indent_g(c, p);
    // This must stay a reference: the assignments below write into the ParameterSet, which is what
    // lets the mode outlast the pass.
    int32_t& m = c.set.singleband_display_mode();
    // The mode is worked out again while either switch is on, or when none was ever chosen. With
    // both off and a stored mode of 2, a change of list 3699 has no effect until 549 or 281 is
    // switched on.
    if (c.on(281) || c.on(549) || m == 0) {
        // Switch 281 wins when both are on, giving mode 1. The other branch also serves the first
        // run with both switches off, so the starting mode is 2 or 3 and never 1.
        if (c.on(281)) {
            m = 1;
        } else {
            // List 3699 decides between the two newer displays: a selected value of 2 gives mode
            // 3, and any other value, or a parameter that is not a list, gives mode 2.
            auto* type = parameter_as<ListParameter>(c.get(3699));
            m = type && type->selected_value() == 2 ? 3 : 2;
        }
    }
}
// The caption and the line share this rule, and the display between them uses the version without
// indent. All three must test the same mode or the group would show up in parts.
void singleband_classic(Ctx& c, Parameter& p) { indent_g(c, p); p.set_visible(mode(c) == 1); }
void singleband_classic_plot(Ctx& c, Parameter& p) { p.set_visible(mode(c) == 1); }
// Modes 2 and 3 share one caption and one line, so both values are accepted here. Only the display
// between them differs, and singleband_mode2 and singleband_mode3 pick it.
void singleband_new(Ctx& c, Parameter& p) { indent_g(c, p); p.set_visible(mode(c) == 2 || mode(c) == 3); }
// This and the next rule are attached to references 10446 and 10763, of which at most one is
// visible at a time.
void singleband_mode2(Ctx& c, Parameter& p) { p.set_visible(mode(c) == 2); }
void singleband_mode3(Ctx& c, Parameter& p) { p.set_visible(mode(c) == 3); }

// Waveform displays are usable from 2.5 ms per step.
bool interval_usable(const Parameter* p) {
    // parameter_as is given a non-const pointer, hence the cast. The function only reads the
    // interval and changes nothing in the parameter.
    auto* w = parameter_as<WaveformParameter>(const_cast<Parameter*>(p));
    // A parameter that is not a waveform display counts as unusable. The limit itself is included,
    // so an interval of exactly 0.0025 is still usable.
    return w && w->master_interval() >= 0.0025f;
}
// A too short interval disables the display but does not hide it, so the layout of the bar stays
// the same.
void usable_by_interval(Ctx&, Parameter& p) { p.set_enabled(interval_usable(&p)); }
// The references to 10251 are judged by display 10252, which this list builds itself. That ties
// the FM waveform to the same interval limit as the tilt display.
bool fm_waveform_usable(const Ctx& c) { return interval_usable(c.get(10252)); }
bool never(const Ctx&) { return false; }

// ------------------------------------------------------------ makers

constexpr ListEntry kAboutEntries[] = {{0, "0", "About", 0}};
// These one-entry tables are the fixed counterpart of the tables make_menu fetches from the
// ParameterSet. Their rows give an entry count of 1, which has to be kept in step with the array.
constexpr ListEntry kHelpEntries[] = {{0, "0", "Help", 0}};
constexpr ListEntry kDownloadEntries[] = {{0, "0", "Download", 0}};

// RESET, LOAD, SAVE and PRESET are built on the ParameterSet's own tables
// and keep their values in its menu texts.
Parameter* make_menu(Ctx& c, const Row<S>& row, const RowItemTexts& t) {
    // The row's own table is the default and serves About, Help and Download. Those menus also
    // keep a null text store of size 0.
    const ListEntry* table = row.table;
    int32_t count = row.entry_count;
    char* store = nullptr;
    size_t store_size = 0;
    // The four ids map onto the menu tables by subtraction: 10371 becomes 0 and 10374 becomes 3.
    // The ids must therefore stay consecutive and in the order of the MenuTable enumeration.
    if (t.id >= 10371 && t.id <= 10374) {
        const auto menu = static_cast<ParameterSet::MenuTable>(t.id - 10371);
        const auto& entries = c.set.menu_entries(menu);
        // An empty vector may return any pointer from data(), so the empty case is turned into an
        // explicit null to go with the count of 0.
        table = entries.empty() ? nullptr : entries.data();
        count = static_cast<int32_t>(entries.size());
        // The menu gets a writable text buffer that belongs to the ParameterSet. Its size has to
        // be passed with it, since the pointer alone carries no length.
        store = c.set.menu_text(menu);
        store_size = ParameterSet::kMenuTextSize;
    }
    if (row.display_kind == ParameterKind::PresetMenu)
        return new PresetMenuParameter(t.area, t.id, table, count, t.name, t.labels, store, store_size);
    // Every menu except PRESET ends here. The row's display kind decides the class, not the id, so
    // the kind given in the table and the object built always agree.
    return new MenuParameter(t.area, t.id, table, count, t.name, t.labels, store, store_size);
}
// The plots show the engine's input and output levels: they are built
// without their histories, which the front end gives them.
Parameter* make_plot(Ctx&, const Row<S>& row, const RowItemTexts& t) {
    // The title comes straight from the row and the floor from row.min, which plot() sets to -30.
    // The two null pointers are the histories left open at this point.
    auto* p = new PlotParameter(t.area, t.id, row.min, nullptr, nullptr, 0, 1, 4, row.name, 4);
    p->set_height(20);
    p->set_auto_height(36);
    // The indicator mode from the row goes in here: 1 for the IN plots and 2 for the OUT plots.
    p->set_range(row.n, 16);
    return p;
}
Parameter* make_meter(Ctx&, const Row<S>& row, const RowItemTexts& t) {
    // The row's fields are general purpose, so their order matters: min is the scale, n the byte,
    // n2 the take-max switch and n3 the style. n and n2 are narrowed to 8 bits, which is harmless
    // for the 0 and 1 used in the table.
    return new MeterParameter(t.area, t.id, row.min, nullptr, uint8_t(row.n), uint8_t(row.n2), row.n3, nullptr, -1, 0,
                              t.labels);
}
Parameter* make_line(Ctx&, const Row<S>& row, const RowItemTexts& t) {
    // Here row.min and row.max are not limits. They carry the level and the second value that
    // line() stored in them.
    return new ReferenceLineParameter(t.area, t.id, row.min, row.max, row.flag);
}
// The two waveform displays follow the main waveform display's interval
// and show recorders the interface settings record holds: the first the
// input view the main display shows, the second the first output's
// oversampled channel 0 that the tilt correction's display shows.
Parameter* make_waveform(Ctx& c, const Row<S>& row, const RowItemTexts& t) {
    // The main display is looked up while this one is being built, so 2612 has to be registered
    // before the rows that use this maker.
    auto* master = parameter_as<WaveformParameter>(c.get(2612));
    // row.n is a slot number in the interface record, set by waveform(). The recorder stays with
    // that record, and the display is only pointed at it.
    return new WaveformParameter(t.area, t.id, c.state.ui.recorder(row.n), nullptr, master, 0, 0.025f, 1, 0,
                                 KeyBlock{}, "Common", "");
}
// Status-bar fields take their widths once, at registration.
Parameter* make_gui_item(Ctx&, const Row<S>& row, const RowItemTexts& t) {
    GuiItemParameter* p = new_gui_item(t.area, t.id, row.display_kind, t.labels);
    // Zero means that the row gives no size, so the setter is skipped and the item keeps its own
    // value. The status fields, for example, give a width of 15 to 55 but no height.
    if (row.n > 0) p->set_width(row.n);
    if (row.n2 > 0) p->set_height(row.n2);
    return p;
}
Parameter* make_text_panel(Ctx&, const Row<S>&, const RowItemTexts& t) {
    auto* p = new TextPanelParameter(t.area, t.id, t.labels, 0);
    // The panel starts hidden, and no rule in this list makes it visible again.
    p->set_visible(false);
    return p;
}

// ------------------------------------------------------------ row forms

constexpr Row<S> bar(int32_t id, const char* label) { return Rows::section_header(id, 0, {label}).hidden(); }
// This form passes -1 for the last three layout values, where band_ref and view_ref give real
// numbers. Rows that need another size or width override it with size(), wide() or tall().
constexpr Row<S> ref(int32_t id) { return Rows::layout_ref(id, 0, 0, -1, -1, -1); }
constexpr Row<S> band_ref(int32_t id) { return Rows::layout_ref(id, 1, 1, 100, 100, 0); }
// This differs from band_ref in the third argument alone, 0 instead of 1. The two are easy to
// confuse, so check which one a neighbouring row uses before copying it.
constexpr Row<S> view_ref(int32_t id) { return Rows::layout_ref(id, 1, 0, 100, 100, 0); }
constexpr Row<S> made(int32_t id, ParameterKind kind, Make make, Labels labels = Labels{}) {
    // This is the common base of the display rows below. Each form then fills the spare fields of
    // the row with what its own maker reads, so a form and its maker have to be changed together.
    return Rows::display(id, kind, labels).made_by(make);
}
// The four menus on the ParameterSet's tables pass a null table and a count of 0, because
// make_menu replaces both by id. The width becomes a layout attribute and does not reach the
// maker.
constexpr Row<S> menu(int32_t id, ParameterKind kind, const char* name, Labels labels,
                      const ListEntry* table, int32_t count, int32_t width) {
    Row<S> r = made(id, kind, make_menu, labels).wide(width);
    r.name = name;
    r.table = table;
    r.entry_count = count;
    return r;
}
// Level plot: floor -30, indicator mode 1 (input) or 2 (output).
constexpr Row<S> plot(int32_t id, const char* title, int32_t indicator, int32_t width) {
    // The width passed here becomes a layout attribute, whereas the floor, title and indicator are
    // stored in the row for make_plot to pick up.
    Row<S> r = made(id, ParameterKind::Plot, make_plot).wide(width);
    r.min = -30.0f;
    r.name = title;
    r.n = indicator;
    return r;
}
constexpr Row<S> meter(int32_t id, float scale, int32_t byte, int32_t take_max, int32_t style) {
    // No size is set here. A row adds one where the meter is shown directly, as 10323 does, and
    // meters that are only shown through a reference get it there.
    Row<S> r = made(id, ParameterKind::Meter, make_meter);
    r.min = scale;
    r.n = byte;
    r.n2 = take_max;
    r.n3 = style;
    return r;
}
constexpr Row<S> line(int32_t id, float level, float second, uint8_t flag) {
    // The flag and the two levels are read once by make_line. Height, indent and enabling are
    // added on the row, as they depend on the group the line belongs to.
    Row<S> r = made(id, ParameterKind::ReferenceLine, make_line);
    r.min = level;
    r.max = second;
    r.flag = flag;
    return r;
}
constexpr Row<S> gui_item(int32_t id, ParameterKind kind, Labels labels, int32_t width, int32_t height = 0) {
    // Here n and n2 hold width and height. The two GuiItem43 rows pass 0 and set 200 by 60 with
    // size() instead, so for them the maker skips both setters.
    Row<S> r = made(id, kind, make_gui_item, labels);
    r.n = width;
    r.n2 = height;
    return r;
}
// A waveform display of the recorder in slot `recorder` of the interface
// settings record.
constexpr Row<S> waveform(int32_t id, int32_t recorder) {
    // The usability rule is built in, so each display made through this form is disabled while its
    // interval is too short. A row that set another attributes_by would have to repeat that test.
    Row<S> r = made(id, ParameterKind::Waveform, make_waveform).attributes_by(usable_by_interval);
    r.n = recorder;
    return r;
}
// Display 10251 is not built in this list, so only a reference can be placed here, and its
// enabling has to come from the row.
constexpr Row<S> fm_waveform_ref() { return ref(10251).enabled_when(fm_waveform_usable); }
// The fixed 1 and the span are the caption's size. A rule such as multiband_group can replace the
// span through set_span later.
constexpr Row<S> caption(int32_t id, const char* text, int32_t span, int32_t target, int32_t group) {
    return Rows::caption(id, text, 1, span, target, group);
}
// The caption is enabled only while its block passes the rule, so a switched-off block keeps its
// place in the bar with a disabled caption.
constexpr Row<S> on_caption(int32_t id, const char* text, int32_t span, int32_t target, bool (*rule)(const Ctx&)) {
    return caption(id, text, span, target, kLevelsSection).enabled_when(rule);
}

// Switches the captions and lines of a block follow: on and enabled.
template <int32_t Id>
bool block_on(const Ctx& c) { return c.on(Id); }
// This asks whether 351 is enabled, not whether it is on, unlike block_on. The DC caption
// therefore stays enabled while 351 is available but switched off.
bool declipper_usable(const Ctx& c) { return c.enabled(351); }

// ------------------------------------------------------------ message boxes

// What pass 4 does with a box's don't-show answer.
enum class MessageRefresh : uint8_t { Clear, FromFlag, Keep };

// One box: id, title, text (a place holder is padded with blanks to
// `padded_length`), size, its three kind bytes, the configuration flag that
// keeps the answer (0: none) and its pass 4 rule.
struct MessageRow {
    // The id links the box to its message() row at the end of the list. message_row returns the
    // first match, so ids must be unique.
    int32_t id;
    // A null title marks a box whose title and text depend on the edition. Only 10428 uses this,
    // and make_message fills in both.
    const char* title;
    const char* text;
    int32_t width, height;
    // The three bytes follow the refresh rule in this table: boxes with has_option refresh from
    // their flag, and questions have information at 0 and keep their answer. Only the close
    // warning sets on_close.
    uint8_t has_option, on_close, information;
    // Each non-zero id used here needs a case in flag_byte. Without one the box would start at 0
    // and a FromFlag refresh would do nothing.
    int32_t flag_id;
    // Boxes without a flag use Clear, boxes with an option use FromFlag and the yes/no questions
    // use Keep.
    MessageRefresh refresh;
    // This is the least length of the text, and 0 means no padding. The two error boxes use it
    // because their text is overwritten in place and needs the room.
    int32_t padded_length;
};

// The synchronisation warning names the FM transmitter in this edition and
// the sound cards in the editions that have them.
constexpr const char* kFmSyncTitle = "FM Transmitter Synchronization warning";
// make_message swaps this text and its title in as a pair, so the two pairs have to be edited
// together with their titles.
constexpr const char* kFmSyncText =
"FM Transmitter synchronization should only be used if you are feeding FM transmitters with streaming audio. It slightly speeds up or slows down the playback speed to keep the average buffer filling (hence the delay) very constant. This ensures that the sound card buffer doesn't starve or overflow, and if you use the same settings for multiple transmitters, when synchronization is reached RDS AF switches will be unnoticeable.\n\nIf you use this when playing audio from a file, which always arrives at maximum speed, it will just continue to speed up in an attempt to get the buffer less full.";
constexpr const char* kCardSyncTitle = "Sound card synchronization warning";
constexpr const char* kCardSyncText =
"Sound card synchronization should only be used if you are using a different sound card for input than for output. It slightly speeds up or slows down the speed of the input signal to match the output sample rate. This ensures that the sound card output buffer doesn't starve or overflow after a while.\n\nWarning: This only synchronizes the input to ONE of the outputs, so you could still have issues if you use different sound cards for different outputs. If synchronizes to FM output if that's enabled, otherwise it synchronizes to Normal output. Does not work with ASIO outputs!";

// Every id passed to message() has a row here, and both make_message and message_transfer rely on
// that. The German text uses hex escapes and splits the literal where the next letter is a hex
// digit: written in one piece, \xFC followed by "ber" would be read as a longer escape that
// includes the b.
constexpr MessageRow kMessages[] = {
    {10648, "EXCEPTION!",
     "AN EXCEPTION OCCURRED IN VANTREL. EXCEPTION INFO WILL BE WRITTEN IN PLACE OF THIS TEXT, SO IT MUST BE LONG ENOUGH.",
     400, 300, 0, 0, 1, 0, MessageRefresh::Clear, 1050},
    {10706, "Dehummer",
     "Dehummer is disabled because the current processing settings differ from those used when the Dehummer data was collected and analysed. Restore the previous settings (Latency, Quality, number of channels) or re-run the analysis.",
     256, 140, 0, 0, 1, 0, MessageRefresh::Clear, 0},
    {10758, "Preset upgrade warning: Advanced Clipper",
     "The new 'Smooth Slope' setting in Advanced Clipper -> Distortion which was introduced in version 7.60 has been automatically enabled. This gives a much warmer sound with better bass.\n\nIn some very rare combinations of settings this can cause the sound to loose too much highs. If that occurs either disable Smooth Slope or change the bass clipping settings to make room for the highs again.\n\nTo access the Smooth Slope settings, the GUI Operating Mode (under Configuration) must be set to Extreme Tweaker.",
     320, 220, 0, 0, 1, 0, MessageRefresh::Clear, 0},
    {10698, "Sound card advise",
     "If possible, use ASIO for sound card input and output. This avoids many problems and reduces the latency a lot.\n\nWindows Vista, 7 and 8: If you don't use ASIO, make sure that the sample rate of the sound card configured in Windows matches that in Vantrel, or you'll get resampling artifacts from Windows' built-in (and not very good) resampler. This may also cause the stereo and RDS encoder to not work well. See:\nControl Panel\n  -> Hardware and Sound\n    -> Sound\n      -> Manage audio devices\n        -> (Device)\n          -> Advanced.",
     340, 280, 1, 0, 1, 2859, MessageRefresh::FromFlag, 0},
    {10668, "Sound card error",
     "A SOUND CARD ERROR OCCURRED. ERROR INFO WILL BE WRITTEN HERE, THIS TEXT MUST BE LONG ENOUGH FOR IT TO FIT IN (130 * 5 CARDS AT THIS MOMENT)",
     400, 150, 0, 0, 1, 0, MessageRefresh::Clear, 1071},
    {10431, "Performance warning",
     "Turning multicore processing off will reduce the performance, and may cause the sound to stutter.\n\nYou should only turn it off if you have a good reason for it!",
     350, 160, 1, 0, 1, 417, MessageRefresh::FromFlag, 0},
    {10429, "FM processing warning",
     "Pre-emphasis is needed for FM broadcasts, but it reduces the audio quality.\n\nIf you don't use an FM transmitter, turn FM processing off to get brighter highs.",
     286, 170, 1, 0, 1, 497, MessageRefresh::FromFlag, 0},
    {10430, "Low latency quality warning",
     "Lowering the latency reduces the audio quality.\nOnly lower the latency if you need a smaller audio delay.\n\n- Latency 4096 samples: Best quality, delay 0.093 seconds\n- Latency 2048 samples: Slightly reduced quality, delay 0.046 seconds\n- Latency 1024 samples: Clearly reduced quality, delay 0.023 seconds\n- Latency   512 samples: Bad quality, delay 0.012 seconds",
     350, 196, 1, 0, 1, 496, MessageRefresh::FromFlag, 0},
    {10428, nullptr,
     nullptr,
     350, 256, 1, 0, 1, 541, MessageRefresh::FromFlag, 0},
    {10434, "FM Calibration info",
     "FM Calibration has been superseded by FM Tilt calibration in the main FM sound card section. Using FM Calibration should not be necessary unless there are problems in the signal path (bad sound card, bad link to transmitter, bad transmitter).\n\nYou need reliable measurement equipment to measure FM signal deviation!\nThe Volume setting in the main FM sound card settings should be set such that the deviation of the signal is as close as possible to 75 kHz (it's best to test this with a tone around 400 Hz). You can use a lower level if you need to adjust a transmitter that may have listeners, the beep tones generated in the next steps will be loud!\n\n1. Tick the 'Vol test' checkbox for each frequency and adjust the volume so the measured deviation of the FM signal is the same (75 kHz) for each frequency.\n\n2. Tick the 'Phase test' checkbox of the 19 kHz pilot tone and adjust it so that you hear as little audio as possible on a good quality FM receiver.\n\n3. Now tick each 'Phase test' check box and adjust the phase until you hear silence on the left channel on a good quality FM receiver. You may need to *very* slightly adjust the volume levels as well, but they should still have the correct amount of deviation. Start at 640 Hz and go up from there to 10 kHz, then adjust the lower frequencies from 320 Hz downwards. Finally adjust the high frequencies.\n\nWARNING: The adjustments in steps 2 and 3 may cause spikes in the signal that is broadcast. There is currently no reliable way to determine whether the corrections match the exact behavior of the path between Vantrel and the transmitter output. Normally you should only need to make very small adjustments, and then the problem is also small, but if you need large phase adjustments it's probably a good idea to check the equipment first.\n\nAdjustments at low frequencies can cause artifacts, and should be avoided whenever possible (use FM Tilt Correction in the main FM sound card window for those). Also, this filter causes additional latency.\n\nWhen finished, use the 3 test modes to check that you receive silence on the right channel in each of these test modes. You can also try this before performing the calibrations, there should be a clear improvement in stereo separation.",
     600, 420, 0, 0, 1, 0, MessageRefresh::Clear, 0},
    {10432, "Important information about BS412 / Wichtige Informationen \xFC" "ber BS412",
     "ITU-R.BS412 is a mandatory standard for FM broadcasts in some European countries.\n\nThe Vantrel BS412 limiter works best if the audio that is fed to it is already very constant in level. So avoid filters like Bass Boost and extreme equalizer settings in Multiband.\n\nBS412 allows 3 dB louder stereo sounds than mono sounds, so you might want to enable or increase Stereo Boost. The AGC is aware of this and acts slightly differently when BS412 is enabled.\n\nAdjust the BS412 input level slider such that the black line (BS412 output level over 60 seconds) stays close to 0 dB, but the red and green/pink line should not drop too far either (the closer they stay to 0 dB, the more constant the sound is). As a rule of thumb, green/pink line drops below -2 dB should be rare.\n\n\n\n\n\nITU-R.BS412 ist in einigen europ\xE4ischen L\xE4ndern verpflichted f\xFCr FM Ausstrahlungen.\n\nDie Vantrel BS412 Begrenzer funktioniert am besten, wenn die zugef\xFChrte Audio schon sehr konstant in Pegel ist. Also vermeiden Sie bitte Filter wie Bass Boost und extreme Equalizer-Einstellungen in Multiband.\n\nBS412 erlaubt 3 dB lautere stereo Sounds als mono Sounds (die AGC beachtet dieses!), also viellecht m\xF6" "chten Sie Stereo Boost ativieren oder verst\xE4rken.\n\nPassen Sie den BS412 Eingangspegel ('input level') an, so dass die schwarze Linie (BS412 Ausgangspegel \xFC" "ber 60 Sekunden) nahe zu 0 dB bleibt, aber die rote und gr\xFCn/rosa Linie sollte nicht zu weit fallen (je n\xE4her zu 0 dB sie bleiben, desto mehr konstant der Sound ist). Als Faustregel gilt, die gr\xFCn/rosa Linie sollte selten unter -2 dB fallen.",
     640, 420, 1, 0, 1, 498, MessageRefresh::FromFlag, 0},
    {10433, "REMOTE INTERFACE WARNING",
     "Remote web access is currently experimental. Most importantly, no access protection has been implemented yet. So, unless the network is protected otherwise, *anyone* can access and modify Vantrel settings when remote access is enabled.",
     256, 168, 0, 0, 1, 0, MessageRefresh::Clear, 0},
    {10520, "Composite clipper",
     "For best audio quality on FM, enable the Composite Clipper!\n\nNotes:\n- It uses more processing power\n\nGo to Configuration -> FM Transmitter -> Composite to configure it.",
     350, 190, 1, 0, 1, 2162, MessageRefresh::FromFlag, 0},
    {10669, "Translations",
     "Translations are provided by Vantrel users.\nWe cannot guarrantee that they are accurate.\n\nPlease contact us if you find any problems.\nYou can also look for updated translations in our forum, or upload your own improved translations there.",
     240, 160, 0, 0, 1, 0, MessageRefresh::Clear, 0},
    {10894, "Butterworth FM de-emphasis",
     "If you de-emphasize the output from Vantrel and use another device for pre-emphasis, chances are that the pre-emphasis of that device is not phase linear. Usually a 1st order Butterworth filter is used. Enabling 'Non-phase linear de-emphasis' matches the behavior of this filter, which gives far better peak control.\n\nBe aware that this can cause peaks in the de-emphasized signal, so you need to give the signal some headroom.",
     555, 176, 1, 0, 1, 3945, MessageRefresh::FromFlag, 0},
    {11003, "Important information about Polar Stereo",
     "Polar Stereo is an old stereo standard that is still in use in some Eastern European countries, on FM stations on the OIRT band (64-73 MHz). YOU PROBABLY DON'T WANT THIS.",
     320, 192, 1, 0, 1, 3981, MessageRefresh::FromFlag, 0},
    {10501, "Multiband compressor bands",
     "You have changed the number of bands for the multiband compressor.\n\nDo you want to load the default band frequencies for the new number of bands? If you choose yes, you will lose the currently selected frequencies.",
     356, 136, 0, 0, 0, 1883, MessageRefresh::Keep, 0},
    {10830, "Multiband compressor bands",
     "You have changed the number of bands for the 2nd multiband compressor.\n\nDo you want to load the default band frequencies for the new number of bands? If you choose yes, you will lose the currently selected frequencies.",
     356, 136, 0, 0, 0, 3708, MessageRefresh::Keep, 0},
    {10597, "Zadozer Edovovuz bands",
     "You have changed the number of bands for Zadozer Edovovuz.\n\nDo you want to load the default band frequencies for the new number of bands? If you choose yes, you will lose the currently selected frequencies.",
     356, 136, 0, 0, 0, 2454, MessageRefresh::Keep, 0},
    {10680, "Extreme Tweaker mode",
     "You have just set the user interface mode to Extreme Tweaker. Extreme Tweaker contains extra settings that (almost) no-one should ever need; they are mainly there for testing purposes.\n\nDo you want to switch to Expert mode instead?",
     340, 136, 0, 0, 0, 2830, MessageRefresh::Keep, 0},
    {10609, "Close warning",
     "Do you really want to close Vantrel? If you choose YES, processing will stop!",
     400, 84, 0, 1, 0, 2591, MessageRefresh::Keep, 0},
    {10887, "Stereo/RDS encoder not working!",
     "The current FM sound card output sample rate is too low to output a stereo coded signal with RDS. Please set the sample rate to 176.4 or 192 kHz.",
     227, 160, 1, 0, 1, 3937, MessageRefresh::FromFlag, 0},
    {10888, "Declipping not shown in GUI",
     "When 'Ignore high frequencies' is enabled, the input waveform in the GUI doesn't show which samples are detected as being clipped.",
     207, 160, 1, 0, 1, 3938, MessageRefresh::FromFlag, 0},
};

const MessageRow* message_row(int32_t id) {
    // A linear search is enough for a table this small. It runs when a box is built and again
    // whenever its transfer rule runs.
    for (const MessageRow& m : kMessages) {
        if (m.id == id) return &m;
    }
    return nullptr;
}

// The interface record's byte of a box's configuration flag.
uint8_t* flag_byte(TapSet& ui, int32_t flag_id) {
    // The cases cover exactly the non-zero flag ids of kMessages. The result points into the
    // record itself, so a write through it would change the setting, though the callers here only
    // read.
    switch (flag_id) {
    case 2859: return &ui.GlobWASI;
    case 417: return &ui.GlobWMul;
    case 497: return &ui.GlobWFmQ;
    case 496: return &ui.GlobWLoL;
    case 541: return &ui.GlobWFmS;
    case 498: return &ui.GlobW412;
    case 2162: return &ui.GlobWCom;
    case 3945: return &ui.GlobDBD;
    case 3981: return &ui.GlobWPol;
    case 1883: return &ui.GlobMBRS;
    case 3708: return &ui.GlobMBR5;
    case 2454: return &ui.GlobNDRS;
    case 2830: return &ui.GlobNDRS_second;
    case 2591: return &ui.GlobWClo;
    case 3937: return &ui.GlobSRS;
    case 3938: return &ui.GlobDGR;
    // Flag id 0, meaning that no answer is kept, ends up here. The callers therefore test for null
    // before they read.
    default: return nullptr;
    }
}

// Either edition byte: the same as the set's edition flag or the second
// byte, since the set forms its flag from these two bytes.
bool any_edition(const EngineSettings& e) { return e.sound_card_flags[0] != 0 || e.sound_card_flags[1] != 0; }

Parameter* make_message(Ctx& c, const Row<S>&, const RowItemTexts& t) {
    const MessageRow& m = *message_row(t.id);
    const char* title = m.title;
    // The check is needed because a std::string must not be built from a null pointer. Box 10428
    // starts with an empty text that is replaced a few lines below.
    std::string text = m.text ? m.text : "";
    if (!title) {
        // Either sound card flag selects the sound card wording, and only with both at 0 is the FM
        // transmitter wording used. The choice is made once, when the box is built.
        const bool cards = any_edition(c.state.engine);
        title = cards ? kCardSyncTitle : kFmSyncTitle;
        text = cards ? kCardSyncText : kFmSyncText;
    }
    // The text is only ever lengthened: resize would cut it if it were already longer than the
    // padded length. The exception box, for example, is filled with blanks up to 1050 characters.
    if (int32_t(text.size()) < m.padded_length) text.resize(size_t(m.padded_length), ' ');
    // A box without a flag starts with its don't-show answer at 0. The others start from the byte
    // stored in the record.
    const uint8_t* flag = flag_byte(c.state.ui, m.flag_id);
    return new MessageParameter(t.area, t.id, flag ? *flag : 0, m.has_option, m.on_close, m.width, m.height,
                                title, text.c_str(), m.information);
}

// Pass 3 takes an answered box's choice into its configuration flag (the
// configuration list stores it at its next apply); pass 4 refreshes the
// boxes from the flags.
void message_transfer(Ctx& c, Parameter& p) {
    // The unchecked cast holds because message() is the only form that attaches this rule, and it
    // always builds a MessageParameter.
    auto& box = static_cast<MessageParameter&>(p);
    const MessageRow& m = *message_row(p.id());
    // The rule runs in passes 3 and 4 only, so whatever gets past this branch is pass 4.
    if (c.pass == Pass::Apply) {
        // take_acknowledged comes first in the condition, so it is called for boxes without a flag
        // as well. Reversing the order would leave their answers untaken.
        if (box.take_acknowledged() && m.flag_id != 0) {
            // The answer goes to the flag's parameter and not to the byte in the record. Writing
            // the byte directly would bypass the parameter, which would then still hold the old
            // value.
            if (auto* flag = parameter_as<BoolParameter>(c.get(m.flag_id))) flag->set_value(box.dont_show());
        }
        return;
    }
    switch (m.refresh) {
    // These boxes have nowhere to keep an answer, so the choice is reset in each pass 4 and they
    // can appear again.
    case MessageRefresh::Clear: box.set_dont_show(0); break;
    case MessageRefresh::FromFlag:
        // The record's byte is what counts here, so a flag changed elsewhere, for instance by
        // loading settings, also reaches the box.
        if (const uint8_t* flag = flag_byte(c.state.ui, m.flag_id)) box.set_dont_show(*flag);
        break;
    // For the questions the box keeps whatever answer it holds, so a refresh between the answer
    // and its use does not overwrite it.
    case MessageRefresh::Keep: break;
    }
}

constexpr Row<S> message(int32_t id) {
    // The mask has one bit per pass, here 3 and 4, the two passes that message_transfer tells
    // apart.
    return made(id, ParameterKind::Message, make_message).rule_in((1u << 3) | (1u << 4), message_transfer);
}

// ------------------------------------------------------------ the list

constexpr Row<S> kInterfaceRows[] = {
    // The button row.
    bar(10361, "BUTTONS"),
    Rows::spacer(0, 1, 5),
    caption(10362, "", 5, -1, -1),
    menu(10371, ParameterKind::Menu, "Reset", {"RESET|%s"}, nullptr, 0, 85),
    menu(10372, ParameterKind::Menu, "Load", {"LOAD|%s"}, nullptr, 0, 85),
    menu(10373, ParameterKind::Menu, "Save", {"SAVE|%s"}, nullptr, 0, 85),
    menu(10374, ParameterKind::PresetMenu, "Preset", {"PRESET|%s"}, nullptr, 0, 245),
    Rows::spacer(0, 1, 2),
    caption(10363, "", 2, -1, -1),
    menu(10375, ParameterKind::Menu, "About", {"ABOUT|%s"}, kAboutEntries, 1, 100),
    menu(10376, ParameterKind::Menu, "Help", {"HELP|%s", "?|%s"}, kHelpEntries, 1, 100),
    menu(10422, ParameterKind::Menu, "Download", {"Download|%s", "?|%s"}, kDownloadEntries, 1, kUnsetHint)
        .never_visible(),
    Rows::spacer(0, 1, 1),
    caption(10364, "", 1, -1, -1),
    ref(237),

    // Bottom bar 1: level plots and the band displays of every block.
    bar(10340, "BOTTOM 1"),
    bar(10343, "BOTTOM 1A"),
    Rows::integer(10482, nullptr, "Common", "", {}, 0, 0, 1, NoField{}, 0).not_saved().enabled_when(never),
    Rows::spacer(0, 1, 15),
    caption(10330, "Levels", 15, kLevelsSection, kLevelsSection),
    plot(10301, "IN ", 1, 1500),
    plot(10320, "OUT", 2, 1500),
    Rows::spacer(0, 0, 0),
    band_ref(10262).tall(60),
    Rows::loop(9, 1),
    band_ref(10865).tall(60).attributes_by(zadozer_band),
    band_ref(10635).tall(60),
    band_ref(10641).tall(60),
    band_ref(10035).tall(60),
    band_ref(10036).tall(60),
    band_ref(10037).tall(60),
    band_ref(10273).tall(60),
    band_ref(10674).tall(60),
    Rows::loop(10, 1),
    band_ref(10024).tall(60).attributes_by(old_multiband),
    Rows::loop(9, 1),
    band_ref(10464).tall(60).attributes_by(multiband_band),
    Rows::loop(9, 1),
    band_ref(10806).tall(60).attributes_by(multiband2_band),
    band_ref(10034).tall(60),
    gui_item(10350, ParameterKind::GuiItem43, Labels{}, 0).size(200, 60),

    bar(10344, "BOTTOM 1B"),
    Rows::spacer(0, 1, 36),
    caption(10324, "Input & Output", 36, -1, -1),
    ref(2612),
    waveform(10327, TapSet::kInputViewTapSlot),
    waveform(10252, TapSet::kTiltDisplayTapSlot),
    fm_waveform_ref(),
    ref(10256),

    bar(10345, "BOTTOM 1BHOR"),
    Rows::spacer(0, 1, 36),
    caption(10332, "Levels", 36, kLevelsSection, kLevelsSection),
    ref(10301).wide(3600).attributes_by(auto_height_36),
    ref(10320).wide(3600).attributes_by(auto_height_36),
    caption(10325, "Input & Output", 36, -1, -1),
    ref(2612),
    ref(10327),
    ref(10252),
    fm_waveform_ref(),
    ref(10256),

    bar(10346, "BOTTOM 1BVER"),
    Rows::spacer(0, 1, 4).attributes_by(level_spacer),
    caption(10331, "Levels", 4, kLevelsSection, kLevelsSection).attributes_by(level_caption),
    view_ref(10301).size(200, 100).attributes_by(with_plots),
    view_ref(10320).size(200, 100).attributes_by(with_plots),
    line(10622, 30.0f, 0.0f, 0).tall(100).attributes_by(plot_line),
    meter(10631, 18.0f, 1, 1, 21).never_visible(),
    view_ref(10631).tall(100).attributes_by(with_meters),
    line(10632, -18.0f, 0.0f, 0).tall(100).attributes_by(meter_line),
    Rows::spacer(0, 1, 36),
    caption(10326, "Input & Output", 36, -1, -1),
    ref(2612),
    Rows::spacer(0, 0, 0),
    ref(10327),
    ref(10252),
    Rows::spacer(0, 1, 0),
    caption(10838, "MPX", 12, -1, -1),
    fm_waveform_ref(),
    ref(10256),

    // Bottom bar 2: the same levels and one group per processing block.
    bar(10341, "BOTTOM 2"),
    bar(10347, "BOTTOM 2A"),
    Rows::spacer(0, 1, 14),
    caption(10329, "Input & Output", 14, kLevelsSection, kLevelsSection),
    plot(10300, "IN ", 1, 1400),
    plot(10319, "OUT", 2, 1400),
    Rows::spacer(0, 0, 0),
    ref(2612),
    ref(10327),
    ref(10252),
    fm_waveform_ref(),
    ref(10256),
    gui_item(10349, ParameterKind::GuiItem43, Labels{}, 0).size(200, 60),

    bar(10348, "BOTTOM 2B"),
    caption(10358, "DC", 1, 10194, 10177).enabled_when(declipper_usable),
    band_ref(10262),
    Rows::spacer(0, 1, 7).attributes_by(indent_g),
    caption(10328, "Noise gate", 7, 10206, 10177).attributes_by(indent_g).enabled_when(block_on<11>),
    Rows::loop(7, 1),
    band_ref(10333).tall(85),
    line(10614, 18.0f, 0.0f, 0).tall(85).attributes_by(indent_g).enabled_when(block_on<11>),
    Rows::spacer(0, 0, 0),
    meter(10323, 12.0f, 0, 0, 6).size(700, 15).attributes_by(meter_fm_hiss).enabled_when(block_on<313>),
    Rows::spacer(0, 1, 10).attributes_by(zadozer_span),
    on_caption(10596, "Zadozer Edovovuz", 10, 10555, block_on<2176>).attributes_by(zadozer_span),
    Rows::loop(9, 1),
    band_ref(10865).attributes_by(zadozer_band),
    Rows::spacer(0, 1, 2),
    on_caption(10351, "PhR", 2, 10231, block_on<257>),
    view_ref(10253).size(200, 50),
    view_ref(1895).size(200, 50).same_row(),
    Rows::spacer(0, 1, 6).attributes_by(indent_2g_plus_2),
    on_caption(10356, "AGC", 6, 10212, block_on<25>).attributes_by(agc_caption),
    band_ref(10635),
    band_ref(10641),
    line(10615, 36.0f, 0.0f, 1).tall(100).attributes_by(indent_g_plus_1).enabled_when(block_on<25>),
    band_ref(10035),
    band_ref(10036),
    band_ref(10037),
    band_ref(10456).attributes_by(referenced_visibility),
    band_ref(10849).attributes_by(referenced_visibility),
    line(10616, 24.0f, 0.0f, 0).tall(100).attributes_by(indent_2g).enabled_when(block_on<1260>),
    Rows::spacer(0, 1, 4),
    caption(10360, "Stereo", 4, 10218, kLevelsSection),
    view_ref(10254).size(400, 35),
    Rows::spacer(0, 0, 0),
    band_ref(10273).tall(65),
    band_ref(10274).tall(65),
    band_ref(10275).tall(65),
    band_ref(10674).tall(65),
    Rows::spacer(0, 1, 2),
    on_caption(10892, "TB", 2, 10880, block_on<3915>),
    band_ref(10890),
    band_ref(10891),
    Rows::spacer(0, 1, 10).attributes_by(old_multiband_group),
    on_caption(10359, "Multiband", 10, 10223, block_on<33>).attributes_by(old_multiband_group),
    Rows::loop(10, 1),
    band_ref(10024).attributes_by(old_multiband),
    line(10617, 18.0f, 0.0f, 0).tall(100).attributes_by(old_multiband_group).enabled_when(block_on<33>),
    Rows::spacer(0, 1, 0).attributes_by(multiband_group),
    on_caption(10478, "Multiband", 0, 10461, block_on<828>).attributes_by(multiband_group),
    Rows::loop(9, 1),
    band_ref(10464).attributes_by(multiband_band),
    line(10618, 24.0f, 0.0f, 0).tall(100).attributes_by(multiband_line).enabled_when(block_on<828>),
    Rows::spacer(0, 1, 0).attributes_by(multiband2_group),
    on_caption(10826, "MB2", 0, 10781, block_on<3182>).attributes_by(multiband2_group),
    Rows::loop(9, 1),
    band_ref(10806).attributes_by(multiband2_band),
    line(10827, 24.0f, 0.0f, 0).tall(100).attributes_by(multiband_line).enabled_when(block_on<828>),
    Rows::spacer(0, 1, 1),
    on_caption(10357, "BB", 1, 10229, block_on<244>),
    band_ref(10261),
    Rows::spacer(0, 1, 1).attributes_by(singleband_spacer),
    on_caption(10352, "SB", 1, 10233, block_on<281>).attributes_by(singleband_classic),
    band_ref(10279).attributes_by(singleband_classic_plot),
    line(10619, 12.0f, 0.0f, 0).tall(100).attributes_by(singleband_classic).enabled_when(block_on<281>),
    on_caption(10451, "SB", 1, 10442, block_on<549>).attributes_by(singleband_new),
    band_ref(10446).attributes_by(singleband_mode2),
    band_ref(10763).attributes_by(singleband_mode3),
    line(10620, 24.0f, 0.0f, 0).tall(100).attributes_by(singleband_new).enabled_when(block_on<549>),
    Rows::spacer(0, 1, 3).attributes_by(indent_g_minus_1),
    caption(10353, "Clip", 3, 10236, 10236).attributes_by(indent_g_minus_1),
    band_ref(10034).wide(120),
    line(10621, 12.0f, 0.0f, 1).tall(100).attributes_by(indent_g_minus_1).enabled_when(block_on<539>),
    band_ref(10277).wide(90),
    band_ref(10276).wide(90),
    line(10688, 0.0f, 0.0f, 1).tall(100).attributes_by(indent_g_minus_1).enabled_when(never),
    Rows::boolean(10689, nullptr, "Common", "", {}, 0, NoField{}, 0).not_saved().enabled_when(never),
    Rows::spacer(0, 1, 3).attributes_by(fm_group),
    caption(10683, "FM", 3, 10245, 10245).attributes_by(fm_group),
    meter(10685, 16.0f, 1, 1, 21).never_visible(),
    band_ref(10685).wide(120).attributes_by(fm_meter_ref),
    line(10684, 16.0f, 4.0f, 1).tall(100).attributes_by(fm_group),
    meter(10686, 16.0f, 1, 1, 24).never_visible(),
    band_ref(10686).wide(90).attributes_by(fm_meter_ref),
    meter(10687, 16.0f, 1, 1, 24).never_visible(),
    band_ref(10687).wide(90).attributes_by(fm_meter_ref),

    // Bar 3: the levels once more.
    bar(10837, "BOTTOM3"),
    Rows::spacer(0, 1, 4).attributes_by(indent_g_plus_3),
    caption(10835, "Levels", 4, kLevelsSection, kLevelsSection).attributes_by(levels_caption_3),
    view_ref(10301).size(200, 100),
    view_ref(10320).size(200, 100),
    line(10836, 30.0f, 0.0f, 0).tall(100).attributes_by(indent_g_plus_3),

    // The status bar.
    bar(10408, "STATUS BAR"),
    Rows::spacer(0, 1, 5),
    caption(10417, "", 2, -1, -1),
    gui_item(10421, ParameterKind::GuiItem37, {"%d"}, 25),
    gui_item(10666, ParameterKind::GuiItem38, {""}, 15),
    gui_item(10419, ParameterKind::GuiItem35, {"%d-%d Hz"}, 35),
    gui_item(10420, ParameterKind::GuiItem36, {"%s"}, 55),
    gui_item(10424, ParameterKind::GuiItem38, {"NO"}, 15),
    gui_item(10423, ParameterKind::GuiItem38, {"FM"}, 15),
    made(10418, ParameterKind::TextPanel, make_text_panel, {"%s|"}),

    // The message boxes.
    message(10648), message(10706), message(10758), message(10698), message(10668), message(10431),
    message(10429), message(10430), message(10428), message(10434), message(10432), message(10433),
    message(10520), message(10669), message(10894), message(11003), message(10501), message(10830),
    message(10597), message(10680), message(10609), message(10887), message(10888),
};

// List D with its state, ending every pass with the Hear step.
class InterfaceList : public ParameterList {
public:
    // The members are initialised in the order they are declared. records_ takes over the pointer
    // first, so places_ has to go through the member: the parameter is empty after the move.
    InterfaceList(SettingsPlaces& places, std::shared_ptr<ListRecords> records)
        : records_(std::move(records)),
          places_{places.engine, places.chain, records_->interface_record()},
          rows_("interface", places_, kInterfaceRows, std::size(kInterfaceRows), {}) {}

    const char* name() const override { return rows_.name(); }

    // The rows run first, so the Hear step works on the flags as this pass left them.
    void run(ParameterSet& set, Pass pass, int32_t& counter) override {
        rows_.run(set, pass, counter);
        // The Check pass ends here and leaves the Hear flags alone. In the other passes
        // hear_select runs even during an import, since it stands first in the condition, and only
        // the read-back is skipped then.
        if (pass == Pass::Check) return;
        // One Hear switch at most: when others had to be cleared, every
        // parameter reads the flags back (not while a file is imported).
        if (hear_select(places_.chain.hear) && !set.importing()) set.read_from_state();
    }

private:
    // The shared pointer keeps the interface record alive for as long as the list exists. places_
    // holds a plain reference into it and rows_ is built on places_, so these three must stay in
    // this order.
    std::shared_ptr<ListRecords> records_;
    InterfacePlaces places_;
    // This is built last because its constructor is handed places_, which must already be
    // complete.
    RowList<InterfacePlaces> rows_;
};

}  // namespace

// The list keeps references to the engine and chain settings behind `places`, so those have to
// outlive it. The records are shared and need no such care.
std::unique_ptr<ParameterList> make_interface_list(SettingsPlaces& places, std::shared_ptr<ListRecords> records) {
    return std::make_unique<InterfaceList>(places, std::move(records));
}

}  // namespace vantrel
