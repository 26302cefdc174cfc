// List A: configuration, transmitter and RDS settings, in registration
// order: window and program options, language, password protection, CPU
// and thread placement, plug-in host, scheduler, don't-show flags, web
// interface, sound cards, FM transmitter with stereo, RDS and its remote
// control, side channels, BS.412, Ruriravuvo, composite clipping and the AM
// transmitter.
#include "engine/chain_count.h"
#include "engine/config/engine_objects.h"
#include "settings/rds_settings.h"
#include "params/display_items.h"
#include "params/languages.h"
#include "params/lists/list_records.h"
#include "params/lists/list_rows.h"
#include "params/settings_lock.h"
#include "params/text_format.h"

#include <climits>
#include <cstdio>
#include <cstring>

namespace vantrel {

namespace {

// What the list's rules keep from pass to pass.
struct ConfigurationState {
    // Set in the constructor of ConfigurationList, before a pass can run. make_language_list and
    // language_step both dereference it without a null test, so it must not be reset while the
    // list is in use.
    std::unique_ptr<LanguageTable> languages;
    // language_step hands this map to load_translation at each change of language. It is kept
    // here, not in the step, so that what one load leaves in it is still there in later passes.
    TranslationMap translations;
    // The list's own copy of the engine's folder text, taken once in the constructor. The language
    // table is built from it and language_step passes it on, so a later change of the folder in
    // the engine settings reaches neither.
    std::string program_folder;
    int32_t loaded_language = -1;   // language of the last load; -1 before the first
    // Snapshot that run takes at the start of each pass, so the initial 0 is replaced before
    // language_step looks at it. Example: the pass begins with 0, the language row writes 3 to the
    // record, and the step finds 3 against 0 and loads. In the next pass both are 3 and nothing is
    // loaded.
    int32_t language_before = 0;    // the record's language when the pass began
    // The same kind of snapshot for password_step. In a pass where the row leaves the record
    // alone, the two values are equal and the lock does not run.
    uint8_t protection_before = 0;  // the record's protection switch when the pass began
};

// The places of list A: the engine settings, the shared records and the
// list's own state.
struct ConfigPlaces {
    // The struct holds bare references and keeps nothing alive. The engine and chain settings
    // belong to whoever calls make_configuration_list and must outlive the list. The records
    // behind ui, rds, rds_templates and uecp are obtained from the ListRecords object, which the
    // list co-owns. The constructor fills the members by position, so their order here and there
    // must match.
    EngineSettings& engine;
    ChainSettings& chain;
    TapSet& ui;                     // interface settings record
    RdsStationSettings& rds;
    RdsTemplates& rds_templates;  // the encoder's PS and RadioText templates: the text rows' values
    UecpSettings& uecp;
    // Kept as a whole beside the records taken from it, for questions that are not a plain field,
    // such as multiplex_output() in the condition of the composite clipping row.
    ListRecords& records;
    // Refers to the state_ member of the ConfigurationList that holds this struct. The list must
    // therefore stay at the address where it was built: a moved one would still work on the state
    // of the old object.
    ConfigurationState& list;
};

using S = ConfigPlaces;
using Rows = RowsFor<S>;
using Ctx = ListContext<S>;

// Number of passes of the two loops over the processing threads. The four affinity rows take their
// identifiers from blocks that start eight apart (4058, 4066, 4074, 4082), with the loop index
// added. More than eight chains would make the blocks overlap: index 8 of the main list gives 4058
// + 8 = 4066, which is the mask row of the first thread.
constexpr int kChains = kChainCount;
// Bits 3 and 4, that is 8 + 16 = 24. The place rules registered with it tell two cases apart with
// a single test: the window rules ask for Pass::Apply and treat the rest as reading, while
// template_place asks for Pass::Read and treats the rest as writing. A third pass added to this
// mask would thus read in one rule and write in the other.
constexpr uint8_t kValuePasses = (1u << 3) | (1u << 4);

// ------------------------------------------------------------ tables

constexpr ListEntry kOperatingModes[] = {
    {0, "Simple", "Simple", 0}, {1, "Basic", "Basic", 0}, {2, "Advanced", "Advanced", 0},
    {3, "Expert", "Expert", 0}, {4, "Extreme Tweaker", "Extreme Tweaker", 0},
};
// The built-in skin first; the identifiers are author.name.
constexpr ListEntry kSkins[] = {
    {0, "", "Standard", 0},
    {6, "vantrel.dark", "Dark", 0},
    {1, "vantrel.studio", "Studio", 0},
    {2, "vantrel.contrast", "High contrast", 0},
    {3, "vantrel.classic", "Classic", 0},
};
// The value is log2 of the block length.
constexpr ListEntry kLatencies[] = {
    {9, "512", "512 samples", 0}, {10, "1024", "1024 samples", 0},
    {11, "2048", "2048 samples", 0}, {12, "4096", "4096 samples", 0},
};
// 1022 and 1023 are not core numbers but the choices "Any" and "Use mask". The mask rows are
// enabled when their list row has 1023 selected, so that value is tied to the conditions in
// thread_on_own_mask, second_thread_on_own_mask and the four input, recombine, GUI and server mask
// rows. The rows that use the table give its length by hand: 1 + 16 + 1 = 18. An entry added here
// needs that number changed in each of them.
constexpr ListEntry kAffinities[] = {
    {1022, "Any", "Any", 0},
    {0, "0", "Core 0", 0}, {1, "1", "Core 1", 0}, {2, "2", "Core 2", 0}, {3, "3", "Core 3", 0},
    {4, "4", "Core 4", 0}, {5, "5", "Core 5", 0}, {6, "6", "Core 6", 0}, {7, "7", "Core 7", 0},
    {8, "8", "Core 8", 0}, {9, "9", "Core 9", 0}, {10, "10", "Core 10", 0}, {11, "11", "Core 11", 0},
    {12, "12", "Core 12", 0}, {13, "13", "Core 13", 0}, {14, "14", "Core 14", 0},
    {15, "15", "Core 15", 0},
    {1023, "Use mask", "Use mask", 0},
};
constexpr ListEntry kDisplaySync[] = {
    {0, "Input", "Input", 0}, {1, "Normal output", "Normal output", 0},
    {2, "FM output", "FM output", 0}, {3, "Monitoring output", "Monitoring output", 0},
};
// The value is what us_tables tests: 1 means 75 microseconds and switches the programme types and
// the alternative frequencies to their other tables. The micro sign is the single byte B5, not
// UTF-8. A hexadecimal escape runs on as long as hexadecimal digits follow, and it ends here
// because "s" is not one.
constexpr ListEntry kPreEmphasisTimes[] = {{0, "50", "50 \xB5s", 0}, {1, "75", "75 \xB5s", 0}};
// Value 2 is the one always_oversample selects in the Read pass and the one row 161 starts with.
// That row has no field and is not saved, so a different choice made in it is not kept anywhere by
// this list. Renumbering the entries means changing both places.
constexpr ListEntry kOversamplingModes[] = {
    {0, "Never", "Never oversample (Non-compliant FM)", 0},
    {1, "Follow main Quality setting", "Depending on main Quality setting (Non-compliant FM)", 0},
    {2, "Always", "Always use oversampling", 0},
};
// Value 0 matters beyond this row: the switch for a specific encoder address (row 3840) is enabled
// only while 0, UECP, is selected here. Choosing ASCII disables it.
constexpr ListEntry kUecpModes[] = {{0, "UECP", "UECP", 0}, {1, "ASCII", "ASCII", 0}};
// The values start at 1, so a record field holding 0 matches none of these entries.
constexpr ListEntry kSidebandTypes[] = {
    {1, "Standard", "Standard", 0}, {2, "Optimal", "Probably Optimal", 0},
    {3, "Steep Optimal", "Steep Optimal", 0}, {4, "Hilbert", "Extreme (pure Hilbert) - Bad!", 0},
};
constexpr ListEntry kAsymmetryDirections[] = {{0, "Top", "Top", 0}, {1, "Bottom", "Bottom", 0}};

// Programme types: RDS names at 50 us, RBDS names at 75 us.
constexpr ListEntry kRdsProgrammeTypes[] = {
    {0, "0", "None", 0}, {1, "1", "News", 0}, {2, "2", "Current Affairs (Affairs)", 0},
    {3, "3", "Information (Info)", 0}, {4, "4", "Sport", 0}, {5, "5", "Education (Educate)", 0},
    {6, "6", "Drama", 0}, {7, "7", "Cultures (Culture)", 0}, {8, "8", "Science", 0},
    {9, "9", "Varied Speech (Varied)", 0}, {10, "10", "Pop Music (Pop M)", 0},
    {11, "11", "Rock Music (Rock M)", 0}, {12, "12", "Easy Listening (Easy M)", 0},
    {13, "13", "Light Classics M (Light M)", 0}, {14, "14", "Serious Classical (Classics)", 0},
    {15, "15", "Other Music (Other M)", 0}, {16, "16", "Weather & Metr (Weather)", 0},
    {17, "17", "Finance", 0}, {18, "18", "Children's Progs (Children)", 0},
    {19, "19", "Social Affairs (Social)", 0}, {20, "20", "Religion", 0}, {21, "21", "Phone In", 0},
    {22, "22", "Travel & Touring (Travel)", 0}, {23, "23", "Leasure & Hobby (Leasure)", 0},
    {24, "24", "Jazz Music (Jazz)", 0}, {25, "25", "Country Music (Country)", 0},
    {26, "26", "National Music (Nation M)", 0}, {27, "27", "Oldies Music (Oldies)", 0},
    {28, "28", "Folk Music (Folk M)", 0}, {29, "29", "Documentary (Document)", 0},
    {30, "30", "Alarm Test (TEST)", 0}, {31, "31", "Alarm - Alarm ! (Alarm !)", 0},
};
// Uses the same keys "0" to "31" and the same 32 codes as the RDS table, with other names: code 10
// is "Pop Music" there and "Country" here. The two tables must stay equally long, because row 117
// states the count 32 once and the table rule swaps only the pointer. As the keys agree, a
// programme type keeps its number when the table changes; only the name shown differs.
constexpr ListEntry kRbdsProgrammeTypes[] = {
    {0, "0", "None", 0}, {1, "1", "News", 0}, {2, "2", "Information", 0}, {3, "3", "Sports", 0},
    {4, "4", "Talk", 0}, {5, "5", "Rock", 0}, {6, "6", "Classic Rock", 0}, {7, "7", "Adult Hits", 0},
    {8, "8", "Soft rock", 0}, {9, "9", "Top 40", 0}, {10, "10", "Country", 0},
    {11, "11", "Oldies", 0}, {12, "12", "Soft", 0}, {13, "13", "Nostalgia", 0}, {14, "14", "Jazz", 0},
    {15, "15", "Classical", 0}, {16, "16", "Rhythm and blues", 0},
    {17, "17", "Soft rhythm and blues", 0}, {18, "18", "Language", 0},
    {19, "19", "Religious music", 0}, {20, "20", "Religious talk", 0}, {21, "21", "Personality", 0},
    {22, "22", "Public", 0}, {23, "23", "College", 0}, {24, "24", "Spanish Talk", 0},
    {25, "25", "Spanish Music", 0}, {26, "26", "Hip Hop", 0}, {27, "27", "Unassigned (27)", 0},
    {28, "28", "Unassigned (28)", 0}, {29, "29", "Weather", 0}, {30, "30", "Emergency test", 0},
    {31, "31", "Emergency", 0},
};

// Alternative frequencies: entry v is 0 (none), an FM frequency of
// 87.5 + 0.1 v MHz (1 to 204), a long-wave frequency of 153 + 9 (v - 205) kHz
// (205 to 219) or a medium-wave frequency (220 to 339) on the 9 kHz raster
// of 531 kHz and up, or the 10 kHz raster of 530 kHz and up used with 75 us.
constexpr int32_t kAltFrequencyEntries = 340;
// Builds the whole list of alternative frequencies once, when the globals of this file are
// initialised. The entries point into the object's own text array, so a copy of the table would
// still point into the texts of the original. The rows need only the address of the entries at
// compile time; the contents exist once the constructor has run.
struct AltFrequencyTable {
    // Room for any int the formats below are given (the compiler cannot
    // always see that v stays in its range).
    char text[kAltFrequencyEntries][16] = {};
    // Index and value are the same: entry v has the value v. Both global tables have
    // kAltFrequencyEntries entries, so one can take the place of the other without changing the
    // count stated in the row.
    ListEntry entries[kAltFrequencyEntries] = {};
    // The two arguments affect only the entries from 220 on. FM and long wave come out the same in
    // both tables, so a setting in those ranges means the same frequency whichever table is in
    // use.
    AltFrequencyTable(int32_t medium_wave_first, int32_t medium_wave_step) {
        for (int32_t v = 0; v < kAltFrequencyEntries; ++v) {
            char* t = text[v];
            if (v == 0) {
                // Entry 0 stands for no frequency. Its key is "0", which none of the other
                // branches can produce, so the key texts stay unique within a table: FM texts
                // contain a point, long wave runs from 153 to 279 and medium wave starts at 530 or
                // 531.
                std::snprintf(t, sizeof text[v], "0");
            } else if (v <= 204) {
                // Works in tenths of a megahertz with integers, so no rounding is involved. For v
                // = 1, 875 + 1 = 876 gives 87 and 6, "87.6". For v = 204, 1079 gives "107.9".
                std::snprintf(t, sizeof text[v], "%d.%d", (875 + v) / 10, (875 + v) % 10);
            } else if (v <= 219) {
                // The offset 205 makes the first entry of the range the base frequency. v = 205
                // gives 153 and v = 219 gives 153 + 9 * 14 = 279.
                std::snprintf(t, sizeof text[v], "%d", 153 + 9 * (v - 205));
            } else {
                // v = 220 gives the base itself. The last entry, v = 339, lies 119 steps above it:
                // 531 + 9 * 119 = 1602 in the one table and 530 + 10 * 119 = 1720 in the other.
                std::snprintf(t, sizeof text[v], "%d", medium_wave_first + medium_wave_step * (v - 220));
            }
            // Key and shown text are the same string except for entry 0, which is shown as "--.-"
            // while its key stays "0". The pointer t refers to the row of text filled just above,
            // so that array must live as long as the entries.
            entries[v] = {v, t, v == 0 ? "--.-" : t, 0};
        }
    }
};
// The table that row 127 names itself, before alt_frequency_table attaches its rule. It is also
// what alt_frequencies_of returns while row 111 is not registered or holds 50 microseconds.
const AltFrequencyTable kAltFrequencies9kHz(531, 9);
// The same key text can stand for different values in the two tables. "1530" is entry 331 with the
// 9 kHz raster, as 531 + 9 * 111 = 1530, and entry 320 here, as 530 + 10 * 100 = 1530. This is why
// the right table has to be in place before a settings text is looked up.
const AltFrequencyTable kAltFrequencies10kHz(530, 10);

// ------------------------------------------------------------ rule helpers

// The selected value of a list row, or INT_MIN when it is not registered.
int32_t selected(const Ctx& c, int32_t id) {
    auto* l = parameter_as<ListParameter>(c.get(id));
    // INT_MIN equals none of the values the conditions compare for equality, 0 and 1023, so a
    // condition on a row that is not there comes out false. It does differ from -1, so the two
    // conditions that ask for "not -1" on row 111 would accept it; both test c.enabled(111) first.
    return l ? l->selected_value() : INT_MIN;
}
// "CPU threads", as the 64-bit value of its row.
int64_t threads(const Ctx& c) {
    auto* t = parameter_as<IntParameter>(c.get(4042));
    // Without the row the answer is 1, so that thread 0 still counts as in use and the others do
    // not.
    return t ? t->value() : 1;
}
// Asks the shared records, not a row of this list. The composite clipping row needs either this or
// the switch that forces the composite signal (3821) among its conditions.
bool multiplex_output(const Ctx& c) { return c.state.records.multiplex_output(); }
// c.index is the loop index of the row, counted from 0. With three threads set, the rows of
// indexes 0, 1 and 2 are enabled and those from 3 on are disabled. The affinity rows and the
// per-thread time meters share this test.
bool thread_in_use(const Ctx& c) { return c.index < threads(c); }
bool thread_on_own_mask(const Ctx& c) {
    // Looks up the list row of the same thread: the rows of kMainList take the identifiers 4058,
    // 4059 and so on with the loop index. If that base changes in kMainList, it must change here
    // as well. 1023 is the "Use mask" entry of kAffinities.
    return thread_in_use(c) && selected(c, 4058 + c.index) == 1023;
}
// A second thread exists for a chain only while its main thread is in use and multicore
// processing, row 416, is switched on.
bool second_thread_in_use(const Ctx& c) { return thread_in_use(c) && c.on(416); }
bool second_thread_on_own_mask(const Ctx& c) {
    // 4074 is the first identifier of kSecondList and must follow it, as 4058 follows kMainList in
    // thread_on_own_mask.
    return second_thread_in_use(c) && selected(c, 4074 + c.index) == 1023;
}

// Registration conditions: the plug-in host pairs, the rows of the editions.
bool winamp_host(const Ctx& c) { return c.state.engine.plugin_host_bytes[0] != 0; }
bool vst_host(const Ctx& c) {
    // The first byte must be zero here, so this condition and winamp_host cannot both hold. That
    // matters because the two pairs of rows they guard use the same identifiers, 232 and 233, and
    // the same fields; only the label texts differ. With both bytes zero neither pair is
    // registered.
    return c.state.engine.plugin_host_bytes[0] == 0 && c.state.engine.plugin_host_bytes[1] != 0;
}
bool any_edition(const Ctx& c) {
    // Either flag is enough to register the sound card section, the six table entries that follow
    // the condition.
    return c.state.engine.sound_card_flags[0] != 0 || c.state.engine.sound_card_flags[1] != 0;
}
// Guards the five entries for the input gain, the balance and the plug-in output level. Only the
// second flag counts here; the first one may have either value.
bool no_second_edition(const Ctx& c) { return c.state.engine.sound_card_flags[1] == 0; }
// Differs from any_edition in its first half, which asks the parameter set for its edition flag
// and not the first sound card flag. It is used twice: as the registration condition of a layout
// reference in the RDS group and as part of rds_row_width.
bool edition_or_second(const Ctx& c) {
    return c.set.edition_flag() != 0 || c.state.engine.sound_card_flags[1] != 0;
}
// Takes the bare loop index, unlike the conditions above that take the context. Rows::choose uses
// it to pick between the two rows that follow: for index 0 the one whose name has no number, for
// the rest the numbered one.
bool first_thread(int32_t i) { return i == 0; }

// ------------------------------------------------------------ row statements

// Deprecated rows are shown only while they matter, unless every deprecated
// setting is to be shown.
void hidden_unless_relevant(Ctx& c, Parameter& p) {
    // Reads the record field of row 3952, not the row. With GlobDepr at 0 the row hides while it
    // is not relevant; a nonzero value clears that attribute, and the row is then treated like one
    // that is not deprecated.
    p.set_hide_unless_relevant(c.state.engine.GlobDepr == 0);
}

// The waveform displays are usable only with an interval of 2.5 ms or more.
void enabled_by_interval(Ctx&, Parameter& p) {
    // A parameter that is not a waveform display is left as it is, since the cast result is
    // tested. The comparison includes the limit itself, so an interval of exactly 0.0025f keeps
    // the display enabled.
    if (auto* w = parameter_as<WaveformParameter>(&p)) p.set_enabled(w->master_interval() >= 0.0025f);
}

// Row 527 has no field of its own (NoField), because its value lives in the parameter set behind a
// getter and a setter. This rule does the transfer that a bound field would otherwise get.
void window_top_place(Ctx& c, Parameter& p) {
    // The cast is unchecked and relies on the rule being attached only to rows made by
    // Rows::integer.
    auto& v = static_cast<IntParameter&>(p);
    // Only the Apply pass carries the value from the row to the set. The other pass the rule is
    // registered for carries it back, so the direction depends on this test alone.
    if (c.pass == Pass::Apply) c.set.set_window_top(int32_t(v.value()));
    else v.set_value(c.set.window_top());
}
// The same exchange for row 528 and the bottom edge. The two rules differ only in the accessor
// pair they use, and each must stay with its own row.
void window_bottom_place(Ctx& c, Parameter& p) {
    auto& v = static_cast<IntParameter&>(p);
    if (c.pass == Pass::Apply) c.set.set_window_bottom(int32_t(v.value()));
    else v.set_value(c.set.window_bottom());
}

// The PS and RadioText rows hold the encoder's own templates: a row reads
// the one the encoder keeps, and a text that differs from it goes to the
// encoder as is (an empty one goes on air as blanks), without cutting short
// the text's cycle on air.
using SpecBuffer = std::array<char, RdsTemplates::kSpecLimit + 1>;
using SpecCopy = void (RdsTemplates::*)(char*, std::size_t) const;
using SpecSet = void (RdsTemplates::*)(const char*, int32_t, int32_t);
// Shared by the PS and RadioText rows. The caller passes the matching pair of member functions:
// copy fetches the encoder's present template and set stores a new one. The fetch comes first in
// both passes, because reading needs the text itself and writing needs it for the comparison. The
// cast of p to StringParameter in the callers holds because both rows are built by makers that
// return one.
void template_place(Ctx& c, StringParameter& p, SpecCopy copy, SpecSet set) {
    // One place more than kSpecLimit, for the terminator of a template of full length.
    SpecBuffer spec;
    (c.state.rds_templates.*copy)(spec.data(), spec.size());
    // When reading, the encoder's template wins and the row just takes it over. The return is
    // needed, since the code below is the writing direction.
    if (c.pass == Pass::Read) {
        p.set_text(spec.data());
        return;
    }
    // An unchanged text must not be set again, or each Apply pass would start the text's cycle on
    // air anew even when a quite different setting was changed. The comparison stops at the
    // terminator or after kSpecLimit characters, which is also the length limit given to both
    // rows.
    if (std::strncmp(p.text(), spec.data(), RdsTemplates::kSpecLimit) == 0) return;
    (c.state.rds_templates.*set)(p.text(), 0, 0);
}
// Names the PS pair. Both function pointers must belong to the same template: a mixed pair would
// compare the row with one text and write it to the other.
void ps_text_place(Ctx& c, Parameter& p) {
    template_place(c, static_cast<StringParameter&>(p), &RdsTemplates::copy_ps_spec,
                   &RdsTemplates::set_ps_spec);
}
// The RadioText counterpart, used by row 9042.
void rt_text_place(Ctx& c, Parameter& p) {
    template_place(c, static_cast<StringParameter&>(p), &RdsTemplates::copy_rt_spec,
                   &RdsTemplates::set_rt_spec);
}

// The RDS volume and quadrature rows take half the width only in the
// editions' layouts from level 3 on.
void rds_row_width(Ctx& c, Parameter& p) {
    // Applied to rows 116 and 3912 alike, so that they change width together: two widths of 50
    // fill what one row of 100 takes. Example: layout level 2 gives 100 even when an edition flag
    // is set, and level 3 gives 50 then. Without a flag the width is 100 at any level.
    p.set_width(edition_or_second(c) && c.set.layout_level() >= 3 ? 50 : 100);
}

// The oversampling of the multiplex is not a setting of this edition: the
// row always reads "Always".
void always_oversample(Ctx&, Parameter& p) { static_cast<ListParameter&>(p).select_value(2); }

// Programme-type names and medium-wave raster follow the pre-emphasis time:
// 75 us means the RBDS names and the 10 kHz raster. The rows keep the rule,
// so that a settings import reads their texts against the tables of the
// pre-emphasis time it has read (the row of the time comes before them).
bool us_tables(const ParameterSet& set) {
    // Asks the row and not the record. During a settings import the row already has the time that
    // was just read, whereas the record may still hold the old one.
    auto* l = parameter_as<ListParameter>(set.get(111));
    // A missing row counts as 50 microseconds. Whether pre-emphasis is switched on (row 110) plays
    // no part: the selected time alone decides.
    return l != nullptr && l->selected_value() == 1;
}
// Takes the parameter set and not the list's context, because the row keeps this function as its
// table rule and it has to fit ListParameter::TableRule. Only the pointer is returned, so both
// tables must have the count the row was built with.
const ListEntry* programme_types_of(const ParameterSet& set) {
    return us_tables(set) ? kRbdsProgrammeTypes : kRdsProgrammeTypes;
}
// The pair for the alternative frequencies. It uses the same test as the programme types, so the
// two kinds of row cannot end up on different sides of the 50/75 microsecond choice.
const ListEntry* alt_frequencies_of(const ParameterSet& set) {
    return us_tables(set) ? kAltFrequencies10kHz.entries : kAltFrequencies9kHz.entries;
}
// Gives a list row its rule and applies it at once. The rule stays with the row for later use
// outside this list's passes; the immediate call makes the table right for the present value of
// row 111.
void table_by_rule(Parameter& p, const ParameterSet& set, ListParameter::TableRule rule) {
    // Unchecked cast: this may be attached only to rows that are built as a ListParameter, as rows
    // 117 and 127 are.
    auto& l = static_cast<ListParameter&>(p);
    // The rule has to be set before the next call, which is given no rule and works from the one
    // the row holds.
    l.set_table_rule(rule);
    l.take_table_by_rule(set);
}
// Runs as an attribute step of row 117. That row stands after row 111 in the table, so the time it
// depends on has already been handled in the same pass.
void programme_type_table(Ctx& c, Parameter& p) { table_by_rule(p, c.set, programme_types_of); }
// Attached to row 127 inside a loop, so each of the alternative frequency rows gets the rule
// separately.
void alt_frequency_table(Ctx& c, Parameter& p) { table_by_rule(p, c.set, alt_frequencies_of); }

// Makes row 10864 a pure status display. It has no field and is not saved, so the value flows one
// way, from the connection state to the row, and is refreshed whenever the row's attributes are
// set.
void uecp_connected(Ctx& c, Parameter& p) { static_cast<BoolParameter&>(p).set_value(c.state.uecp.connected); }

// A new language loads its translation; the "Translations" notice comes up
// when a translation follows the standard language.
void language_step(Ctx& c, Parameter& p) {
    // Runs after the row's own transfer in the same pass. It therefore sees in the record what the
    // row has just written, while language_before still holds what was there earlier.
    ConfigurationState& st = c.state.list;
    // Without this return the translation would be loaded again in each pass the rule is
    // registered for. A record that already differs from loaded_language when the pass begins does
    // not count either: only a change within the pass does.
    if (c.state.ui.LANGUAGE == st.language_before) return;
    // The value to load comes from the row, and the same number is used for the name, for the
    // notice and for loaded_language, so the three cannot disagree.
    const int32_t m = static_cast<ListParameter&>(p).selected_value();
    load_translation(c.set, st.translations, st.program_folder, st.languages->name_of(m));
    // loaded_language still holds the previous load here. A load of 0 followed by one of 3 brings
    // up the notice; going from 3 to 5 does not, and neither does a first load of 3, when the
    // value is still -1. Returning to 0 shows nothing, as m is 0 then.
    if (m != 0 && st.loaded_language == 0) {
        // No row of this list has the identifier 10669. The notice has to come from elsewhere in
        // the parameter set, so the result is tested and the step goes on without it when it is
        // not there.
        if (auto* notice = parameter_as<MessageParameter>(c.get(10669))) notice->set_visible_keep(true);
    }
    // Must come after the test for the notice, which needs the previous language.
    st.loaded_language = m;
}

// The protection row's own step: the switch is read before the row and
// compared after it, and only a switch the row changed within the pass (in
// practice the pass that writes the values to the records) runs the lock,
// which applies it when the lock state changes (it starts unlocked, so a
// settings file that locks hides the locked items, and a switch that leaves
// it unlocked changes nothing). A pass that leaves the switch as it found it
// runs no lock: the lists after this one read only the unlocked flag the
// lock sets, and a lock that did not run leaves that flag as it was.
void password_step(Ctx& c, Parameter&) {
    ConfigurationState& st = c.state.list;
    // Compares values and not events: a switch that is written again with the value it had at the
    // start of the pass counts as unchanged.
    if (c.state.ui.PASS_on == st.protection_before) return;
    apply_password_lock(c.set, c.state.ui, false);
}

// ------------------------------------------------------------ makers

Parameter* make_language_list(Ctx& c, const Row<S>& row, const RowItemTexts& t) {
    // The row in the table names no entries (nullptr and a count of 0), because the languages are
    // known only once the program folder has been looked at. Entries and count must both come from
    // this same table. A row built with the standard maker would have an empty list.
    const LanguageTable& table = *c.state.list.languages;
    // The current language of the record is passed where the other list settings come from the
    // row. The object is returned by bare pointer and this maker keeps no reference to it, which
    // is true of the makers below as well.
    return new ListParameter(t.area, t.id, table.entries(), row.custom, table.count(), row.divisor,
                             c.state.ui.LANGUAGE, t.keys, t.section, t.name, t.labels);
}

// row.n is the maximum length stated by Rows::text in the table. For row 3003 that is
// TapSet::kLockTextSize - 1, one less than the size constant, which leaves a place for the
// terminator.
Parameter* make_password(Ctx&, const Row<S>& row, const RowItemTexts& t) {
    return new PasswordParameter(t.area, t.id, row.n, "", t.keys, t.section, t.name, t.labels);
}
// Differs from make_password only in the class it builds. It serves the login entry, row 10717,
// whose limit is kPasswordLength and which is neither saved nor reset.
Parameter* make_masked(Ctx&, const Row<S>& row, const RowItemTexts& t) {
    return new MaskedTextParameter(t.area, t.id, row.n, "", t.keys, t.section, t.name, t.labels);
}

// The text rows start from (and default to) the templates the encoder holds.
Parameter* make_ps_text(Ctx& c, const Row<S>& row, const RowItemTexts& t) {
    SpecBuffer spec;
    // Fetches the template when the row is built, so the first Apply pass finds row and encoder in
    // agreement and template_place sends nothing, unless the text was changed in between.
    c.state.rds_templates.copy_ps_spec(spec.data(), spec.size());
    // spec is a local buffer and is gone when the function returns, so the parameter must hold a
    // copy of the text and not the pointer.
    return new StringParameter(t.area, t.id, row.n, spec.data(), t.keys, t.section, t.name, t.labels);
}
// The same procedure with the RadioText template. It must use the template that rt_text_place
// later compares with, or the row would start from one text and be written to the other.
Parameter* make_rt_text(Ctx& c, const Row<S>& row, const RowItemTexts& t) {
    SpecBuffer spec;
    c.state.rds_templates.copy_rt_spec(spec.data(), spec.size());
    return new StringParameter(t.area, t.id, row.n, spec.data(), t.keys, t.section, t.name, t.labels);
}

// The host latency's name carries the plug-in host's name (empty here).
Parameter* make_host_latency(Ctx& c, const Row<S>& row, const RowItemTexts& t) {
    // Room for a name of kNameSize characters and the terminator. Like the template buffers above
    // it is local, so the parameter must not keep a pointer to it.
    char name[kNameSize + 1];
    FormatArg host = FormatArg::of_text(c.state.engine.host_text.data());
    // Puts the host text in the place of the "%s" in the row's name. There is exactly one
    // argument, so the name in the table must contain exactly one conversion. With an empty host
    // text the name ends in "()".
    format_variant(name, sizeof name, row.name, &host, 1);
    // The starting value is read through the row's field, which is dereferenced without a test.
    // This maker therefore fits only a row that is bound to a float, as row 234 is with GlobDSyT.
    return new FloatParameter(t.area, t.id, row.min, row.max, row.scale, *row.field.f32(c.state, c.index),
                              row.decimals, row.curve, t.keys, t.section, name, t.labels, row.factor1);
}

// Display rows: the meters are built without their histories, which the
// front end gives them once the engine exists (the RDS readout likewise
// its encoder, the waveform displays their tap recorders); the BS.412
// statistics readouts have no source.
Parameter* make_time_meter(Ctx&, const Row<S>&, const RowItemTexts& t) {
    // Serves three table entries: the per-thread meters from 11046 on, the recombination of 10665
    // in the same group and 10667 for the display. They differ only in the identifier and labels
    // that arrive in t.
    return new MeterParameter(t.area, t.id, 0.0f, nullptr, 0, 0, 1, nullptr, -1, 1, t.labels);
}
// Used by row 10391 alone, which is enabled only while the overdrive of row 159 is above 1.01, so
// a setting of 100% does not bring it up.
Parameter* make_drive_meter(Ctx&, const Row<S>&, const RowItemTexts& t) {
    return new MeterParameter(t.area, t.id, 0.0f, nullptr, 0, 0, 13, nullptr, -1, 0, t.labels);
}
// The two numbers are template parameters because a maker is a plain function pointer with a fixed
// signature and could not be given them as arguments. Each combination is a function of its own:
// <0,1> builds the peak level readout 10255, and <1,0> builds both power readouts, 10256 and
// 10257.
template <int Byte, int Selector>
Parameter* make_bs412_readout(Ctx&, const Row<S>&, const RowItemTexts& t) {
    return new ReadoutParameter27(t.area, t.id, nullptr, Byte, Selector, 300, 9.0f);
}
Parameter* make_rds_readout(Ctx&, const Row<S>&, const RowItemTexts& t) {
    return new ReadoutParameter28(t.area, t.id, nullptr, 2);
}
Parameter* make_rf_readout(Ctx& c, const Row<S>&, const RowItemTexts& t) {
    // The readout gets a bare pointer from get(). The analyser remains the property of the
    // interface settings record, so the record must keep it for as long as the readout uses it.
    return new ReadoutParameter44(t.area, t.id, c.state.ui.analysers[0].get());
}
// The waveform displays show the recorders the interface settings record
// holds: the main display the input view with the slow recorder as its
// data, the tilt correction's display and its linked second view the first
// output's oversampled channel 0.
Parameter* make_main_waveform(Ctx& c, const Row<S>&, const RowItemTexts& t) {
    return new WaveformParameter(t.area, t.id, c.state.ui.recorder(TapSet::kInputViewTapSlot),
                                 c.state.ui.recorder(TapSet::kSlowTapSlot), nullptr, 1, 0.0125f, 1,
                                 0, t.keys, t.section, t.name);
}
// Built for row 10321, which carries a key and a section but is marked as not saved. Unlike the
// main display it is given no second recorder.
Parameter* make_tilt_waveform(Ctx& c, const Row<S>&, const RowItemTexts& t) {
    return new WaveformParameter(t.area, t.id, c.state.ui.recorder(TapSet::kTiltDisplayTapSlot),
                                 nullptr, nullptr, 0, 0.1f, 1, 0, t.keys, t.section, t.name);
}
// The link to the tilt display is made through the shared recorder slot and not through a pointer
// to the other parameter. That is why row 10251 can stand before row 10321 in the table. If the
// slot of one is changed, the other has to follow, or the two views show different signals.
Parameter* make_tilt_link(Ctx& c, const Row<S>&, const RowItemTexts& t) {
    return new LinkedWaveformParameter(t.area, t.id,
                                       c.state.ui.recorder(TapSet::kTiltDisplayTapSlot), 62000, 1);
}

// A display row with a key, section and name of its own.
constexpr Row<S> named_display(int32_t id, ParameterKind kind, const char* key, const char* section,
                               const char* name,
                               Parameter* (*make)(Ctx&, const Row<S>&, const RowItemTexts&)) {
    // Rows::display takes only an identifier and a kind, so the three texts are filled in
    // afterwards on a local copy. The makers of the waveform displays pass them on to the
    // parameter; other display makers ignore them and use plain Rows::display.
    Row<S> r = Rows::display(id, kind).made_by(make);
    r.key = key;
    r.section = section;
    r.name = name;
    return r;
}
// Takes the row by value, so the constant it is given keeps its own name. Everything else is
// carried over, including identifier, key, labels, field and conditions. For thread 0 this yields
// the name without "%d", while the labels keep their thread number.
constexpr Row<S> renamed(Row<S> r, const char* name) {
    r.name = name;
    return r;
}

// The four rows of each processing thread. From the second thread on the
// names carry the thread number.
constexpr Row<S> kMainList =
    Rows::list(4058, "GlobEN1", "Vantrel Configuration", "Affinity Processing main - list %d",
               {"Processing main core thread %d|%%s", "Main thread %d core|%%s", "Main %d|%%s"},
               kAffinities, 18, 0, 1024, VT_FIELD(S, engine.affinity_pair(i, 0).list_code))
        .numbered_from(1).wide(50).enabled_when(thread_in_use);
// Shares the affinity pair with kMainList, which binds its list_code while this row binds its
// mask. The condition lets the mask be edited only when the list says "Use mask".
constexpr Row<S> kMainMask =
    Rows::hex(4066, "GlobAN1", "Vantrel Configuration", "Affinity Processing main %d", {"Mask|%llX"}, 8,
              VT_FIELD(S, engine.affinity_pair(i, 0).mask))
        .numbered_from(1).wide(50).enabled_when(thread_on_own_mask);
// Index 1 of the affinity pair is the second thread of the chain, index 0 the main one. In the
// labels "%d" is filled with the thread number first; the doubled "%%s" comes out of that as "%s"
// and is left for the value.
constexpr Row<S> kSecondList =
    Rows::list(4074, "GlobEN2", "Vantrel Configuration", "Affinity Processing secondary - list %d",
               {"Processing 2nd thread %d|%%s", "2nd thread %d core|%%s", "2nd %d|%%s"}, kAffinities, 18,
               0, 1024, VT_FIELD(S, engine.affinity_pair(i, 1).list_code))
        .numbered_from(1).wide(50).enabled_when(second_thread_in_use);
// Completes the set of four rows per thread. The condition contains that of kSecondList, so the
// mask is never enabled for a second thread whose list row is disabled.
constexpr Row<S> kSecondMask =
    Rows::hex(4082, "GlobAN2", "Vantrel Configuration", "Affinity Processing secondary %d", {"Mask|%llX"},
              8, VT_FIELD(S, engine.affinity_pair(i, 1).mask))
        .numbered_from(1).wide(50).enabled_when(second_thread_on_own_mask);

// Table order is registration order. The counts in loop and when cover the entries that directly
// follow and are kept by hand: loop(kChains, 12) spans four groups of one choose and two rows, and
// when(any_edition, 6) runs to the spacer before the FM marker. An entry added inside such a span
// needs its count raised, or the last one falls out of it. Row 111 must stay before rows 117 and
// 127, whose tables depend on it. A layout reference may name an item that comes later, as 10256
// does.
constexpr Row<S> kConfigurationRows[] = {
    Rows::integer(265, "GlobWPX", "Vantrel Configuration", "Main Window position X", {"Main Window position X|%d"}, -32768, 32768, 65536, VT_FIELD(S, ui.GlobWPX)).hidden().config().not_resettable(),
    Rows::integer(266, "GlobWPY", "Vantrel Configuration", "Main Window position Y", {"Main Window position Y|%d"}, -32768, 32768, 65536, VT_FIELD(S, ui.GlobWPY)).hidden().config().not_resettable(),
    Rows::integer(267, "GlobWPWi", "Vantrel Configuration", "Main Window width", {"Main Window width|%d"}, -32768, 32768, 65536, VT_FIELD(S, ui.GlobWPWi)).hidden().config().not_resettable(),
    Rows::integer(268, "GlobWPHi", "Vantrel Configuration", "Main Window height", {"Main Window height|%d"}, -32768, 32768, 65536, VT_FIELD(S, ui.GlobWPHi)).hidden().config().not_resettable(),
    Rows::boolean(269, "GlobWPMx", "Vantrel Configuration", "Main Window Maximized", {"Main Window Maximized|%s"}, 0, VT_FIELD(S, ui.GlobWPMx)).hidden().config().not_resettable(),
    named_display(2612, ParameterKind::Waveform, "ScWvIn", "Vantrel Configuration",
                  "Main waveform displays interval time", make_main_waveform)
        .hidden().attributes_by(enabled_by_interval),
    Rows::integer(527, "WindTop", "Vantrel Configuration", "Startup window top", {"Startup window top|%d"}, 0, 32768, 32768, NoField{}, 10707)
        .rule_in(kValuePasses, window_top_place).hidden().config().not_resettable(),
    Rows::integer(528, "WindBot", "Vantrel Configuration", "Startup window bottom", {"Startup window bottom|%d"}, 0, 32768, 32768, NoField{}, 10340)
        .rule_in(kValuePasses, window_bottom_place).hidden().config().not_resettable(),
    Rows::loop(20, 1),
    Rows::text(9054, "PresF%03d", "Presets", "Recent file %d", {"Recent file %d|%%s"}, 255,
               VT_FIELD(S, engine.PresF[size_t(i)][0])).numbered_from(1).hidden().config().not_resettable(),
    Rows::integer(532, "PresAct", "Presets", "Preset active", {"Preset active|%d"}, -1, 65536, 65536, VT_FIELD(S, engine.PresAct)).hidden().config().not_resettable(),
    Rows::marker(10382, "---ALLSETTINGS START---"),
    Rows::boolean(530, "HACK_Dua", "Vantrel Configuration", "HACK: LowLatencyDualProcessingHack", {"LowLatencyDualProcessingHack|%s"}, 0, VT_FIELD(S, engine.HACK_Dua)).hidden().config(),
    Rows::section_header(10178, 0, {"Configuration", "Config"}),
    Rows::caption(10076, "Bypass", 1, 1, -1, -1),
    Rows::boolean(237, "GlobByps", "Vantrel Configuration", "Bypass Vantrel", {"Bypass processing|%s", "BYPASS|%s"}, 0, VT_FIELD(S, engine.GlobByps)),
    Rows::caption(10611, "Language", 1, 1, -1, -1),
    Rows::list(2607, "LANGUAGE", "Vantrel Configuration", "Language", {"Language|%s"}, nullptr, 0, 1, 256, VT_FIELD(S, ui.LANGUAGE))
        .made_by(make_language_list).rule_in(kPasses1to4, language_step).config().not_resettable().wide(100),
    Rows::action(10612, {"Export language file Export.kvl|"}).wide(50),
    Rows::caption(10649, "Crash (only for development)", 1, 1, -1, -1),
    Rows::action(10660, {"TEST ERROR (CRASH!)|"}).wide(50),
    Rows::spacer(0, 0, 0),
    Rows::spacer(0, 1, 1),
    Rows::caption(10078, "User interface", 1, 1, -1, -1),
    Rows::boolean(238, "GlobIcon", "Vantrel Configuration", "Iconify at startup", {"Startup minimized in system tray|%s", "Startup in tray|%s"}, 0, VT_FIELD(S, ui.GlobIcon)).config()
        .enabled_when([](const Ctx& c) { return !c.on(2592); }),
    Rows::list(1545, "MODE", "Vantrel Configuration", "Operating mode", {"Operating mode|%s"}, kOperatingModes, 5, 0, 16, VT_FIELD(S, engine.MODE)).config().not_resettable(),
    Rows::boolean(3963, "GuiToolT", "Vantrel Configuration", "Show tooltips", {"Show tooltips|%s"}, 0, VT_FIELD(S, ui.GuiToolT)).config()
        .enabled_when([](const Ctx& c) { return selected(c, 2607) == 0; }),
    Rows::boolean(3952, "GlobDepr", "Vantrel Configuration", "Force display deprecated settings", {"Show deprecated settings|%s", "Show deprecated|%s"}, 0, VT_FIELD(S, engine.GlobDepr)).config(),
    Rows::list(3810, "Skin", "Vantrel Configuration", "GUI Skin", {"Skin|%s"}, kSkins, 5, 0, 256, VT_FIELD(S, ui.Skin)),
    Rows::boolean(2592, "GlobFull", "Vantrel Configuration", "Full screen mode", {"Full screen mode|%s", "Full screen|%s"}, 0, VT_FIELD(S, ui.GlobFull)).config(),
    Rows::boolean(3707, "GlobFulH", "Vantrel Configuration", "Full height mode", {"Full height mode|%s", "Full height|%s"}, 0, VT_FIELD(S, ui.GlobFulH)).config()
        .enabled_when([](const Ctx& c) { return !c.on(2592); }),
    Rows::boolean(3817, "GlobGWHH", "Vantrel Configuration", "Draw scopes at half height", {"Draw scopes at half height|%s", "Half height scopes|%s", "Small scopes|%s"}, 0, VT_FIELD(S, ui.GlobGWHH)).config(),
    Rows::boolean(4171, "GlobGWHH", "Vantrel Configuration", "Enable Hear and Difference buttons", {"Enable Hear and Difference/Monitor buttons|%s", "Enable Hear and Difference|%s", "Enable Hear/Difference|%s"}, 0, VT_FIELD(S, engine.GlobGWHH)).config(),
    Rows::text(10855, "XtraInfo", "Vantrel Configuration", "Extra info in title bar", {"Title bar info|%s"}, 16, VT_FIELD(S, ui.XtraInfo[0])).not_resettable(),
    Rows::spacer(0, 1, 1),
    Rows::caption(10715, "Password protection", 1, 1, -1, -1),
    Rows::text(3003, "PASSWORD", "Vantrel Configuration", "Password", {"Password|%s"}, TapSet::kLockTextSize - 1,
               VT_FIELD(S, ui.PASSWORD[0]))
        .made_by(make_password).config().not_resettable().masked(),
    Rows::boolean(3004, "PASS_on", "Vantrel Configuration", "Password protection enabled", {"Turn password protection on|"}, 0, VT_FIELD(S, ui.PASS_on))
        .config().rule_in(kPasses1to4, password_step)
        .enabled_when([](const Ctx& c) { return c.state.ui.PASSWORD[0] != 0; }),
    Rows::caption(10716, "Log in", 1, 1, -1, -1),
    Rows::text(10717, "", "Vantrel Configuration", "", {"Password|%s"}, kPasswordLength,
               VT_FIELD(S, ui.login_entry[0]))
        .made_by(make_masked).not_saved().not_resettable().masked(),
    Rows::action(10718, {"Log in|"})
        .enabled_when([](const Ctx& c) { return c.state.ui.login_entry[0] != 0; }),
    Rows::action(10719, {"Log out|"})
        .enabled_when([](const Ctx& c) { return c.state.ui.login_entry[0] != 0; }),
    Rows::section_header(10181, 1, {"CPU & Latency", "CPU"}),
    Rows::caption(10077, "CPU and latency", 1, 1, -1, -1),
    Rows::boolean(416, "GlobMCor", "Vantrel Configuration", "Allow multicore processing (new)", {"Multicore processing|%s"}, 0, VT_FIELD(S, engine.GlobMCor)).config(),
    Rows::list(263, "GlobLate", "Common", "Latency (samples)", {"Latency|%s"}, kLatencies, 4, 0, 20, VT_FIELD(S, engine.GlobLate)),
    Rows::real(4057, "GlobQual", "Common", "CPU usage - Quality (new style)", {"Quality (CPU load)|%3.f%%", "Quality|%.f%%"}, 0.2f, 1.0f, 2.0f, 0, 1.0f, 100.0f, VT_FIELD(S, engine.GlobQual)),
    Rows::real(1, "GlobRefr", "Vantrel Configuration", "CPU usage - Screen refresh speed", {"Display refresh speed (CPU load)|%3.f%%", "Display refresh|%3.f%%"}, 0.0f, 1.0f, 1.0f, 0, 1.0f, 100.0f, VT_FIELD(S, engine.GlobRefr)).wide(100),
    Rows::boolean(3914, "GlobRefA", "Vantrel Configuration", "CPU usage - Screen refresh speed - Automatically adjust", {"Auto|%s"}, 0, VT_FIELD(S, engine.GlobRefA)).wide(30),
    Rows::boolean(3826, "Glob38K", "Vantrel Configuration", "Ignore high frequencies", {"Ignore high frequencies|%s", "Ignore high freqs|%s", "Ignore highs|%s"}, 0, VT_FIELD(S, engine.Glob38K)).wide(100),
    Rows::boolean(3949, "Glob38KA", "Vantrel Configuration", "Ignore high frequencies automatic frequency", {"Automatic frequency|%s", "Auto frequency|%s", "Auto freq|%s"}, 0, VT_FIELD(S, engine.Glob38KA)).wide(100)
        .enabled_when([](const Ctx& c) { return c.on(3826); }),
    Rows::integer(3827, "Glob38KF", "Vantrel Configuration", "Ignore high frequencies above", {"Frequency|%d Hz", "Freq|%d Hz"}, 16000, 24000, 192000, VT_FIELD(S, engine.Glob38KF)).wide(34)
        .enabled_when([](const Ctx& c) { return c.on(3826) && !c.on(3949); }),
    Rows::integer(4042, "GlobTHRD", "Vantrel Configuration", "CPU threads", {"Threads|%d"}, 1, 7, 1024, VT_FIELD(S, engine.GlobTHRD)).config(),
    Rows::spacer(0, 1, 1),
    Rows::caption(11037, "I/O - CPU core affinities", 1, 1, -1, -1),
    Rows::list(4092, "GlobAInp", "Vantrel Configuration", "Affinity Input - list", {"Input|%s"}, kAffinities, 18, 0, 1024, VT_FIELD(S, engine.GlobAInp().list_code)).wide(50),
    Rows::hex(4091, "GlobAInp", "Vantrel Configuration", "Affinity Input", {"Mask|%llX"}, 8, VT_FIELD(S, engine.GlobAInp().mask)).wide(50)
        .enabled_when([](const Ctx& c) { return selected(c, 4092) == 1023; }),
    Rows::list(4094, "GlobACol", "Vantrel Configuration", "Affinity Recombine - list", {"Recombine audio|%s", "Recombine|%s", "Recomb|%s"}, kAffinities, 18, 0, 1024, VT_FIELD(S, engine.GlobACol().list_code)).wide(50),
    Rows::hex(4093, "GlobACol", "Vantrel Configuration", "Affinity Recombine", {"Mask|%llX"}, 8, VT_FIELD(S, engine.GlobACol().mask)).wide(50)
        .enabled_when([](const Ctx& c) { return selected(c, 4094) == 1023; }),
    Rows::caption(11038, "GUI - CPU core affinities", 1, 1, -1, -1),
    Rows::list(3009, "GlobAGui", "Vantrel Configuration", "Affinity GUI - list", {"GUI|%s"}, kAffinities, 18, 0, 1024, VT_FIELD(S, engine.GlobAGui().list_code)).wide(50),
    Rows::hex(2854, "GlobAGui", "Vantrel Configuration", "Affinity GUI", {"Mask|%llX"}, 8, VT_FIELD(S, engine.GlobAGui().mask)).wide(50)
        .enabled_when([](const Ctx& c) { return selected(c, 3009) == 1023; }),
    Rows::list(3010, "GlobASer", "Vantrel Configuration", "Affinity Server - list", {"Server|%s"}, kAffinities, 18, 0, 1024, VT_FIELD(S, engine.GlobASer().list_code)).wide(50),
    Rows::hex(2855, "GlobASer", "Vantrel Configuration", "Affinity Server", {"Mask|%llX"}, 8, VT_FIELD(S, engine.GlobASer().mask)).wide(50)
        .enabled_when([](const Ctx& c) { return selected(c, 3010) == 1023; }),
    Rows::spacer(0, 1, 2),
    Rows::caption(10695, "Processing - CPU core affinities", 1, 2, -1, -1),
    Rows::loop(kChains, 12),
    Rows::choose(first_thread), renamed(kMainList, "Affinity Processing main - list"), kMainList,
    Rows::choose(first_thread), renamed(kMainMask, "Affinity Processing main"), kMainMask,
    Rows::choose(first_thread), renamed(kSecondList, "Affinity Processing secondary - list"), kSecondList,
    Rows::choose(first_thread), renamed(kSecondMask, "Affinity Processing secondary"), kSecondMask,
    Rows::spacer(0, 1, 1),
    Rows::caption(10663, "Percentage of time in processing (top is incl. overhead)", 1, 1, -1, -1),
    Rows::loop(kChains, 1),
    Rows::display(11046, ParameterKind::Meter).made_by(make_time_meter).enabled_when(thread_in_use),
    Rows::display(10665, ParameterKind::Meter).made_by(make_time_meter),
    Rows::caption(10664, "Percentage of time in GUI display", 1, 1, -1, -1),
    Rows::display(10667, ParameterKind::Meter).made_by(make_time_meter),
    Rows::section_header(10182, 1, {"Plug-in"}),
    Rows::caption(10049, "Host", 1, 1, -1, -1),
    Rows::when(winamp_host, 2),
    Rows::boolean(232, "GlobWinE", "Vantrel Configuration", "Winamp bugfix - Clean buffer at start of new track", {"Winamp bug fix: Clean buffer at start of new track|%s", "Winamp bug fix|%s"}, 0, VT_FIELD(S, engine.GlobWinE)).config(),
    Rows::real(233, "GlobWinT", "Vantrel Configuration", "Winamp bugfix - Time no data received before start of new track", {"Winamp bug fix: Assume new track starts if no new data arrives for|%.02f sec", "Winamp bug fix time|%.02f sec"}, 0.1f, 5.0f, 10.0f, 2, 1.0f, 1.0f, VT_FIELD(S, engine.GlobWinT)).config()
        .enabled_when([](const Ctx& c) { return c.on(232); }),
    Rows::when(vst_host, 2),
    Rows::boolean(232, "GlobWinE", "Vantrel Configuration", "Winamp bugfix - Clean buffer at start of new track", {"VST workaround: Clean buffer at start of new track|%s", "VST workaround|%s"}, 0, VT_FIELD(S, engine.GlobWinE)).config(),
    Rows::real(233, "GlobWinT", "Vantrel Configuration", "Winamp bugfix - Time no data received before start of new track", {"VST workaround: Assume new track starts if no new data arrives for|%.02f sec", "VST workaround time|%.02f sec"}, 0.1f, 5.0f, 10.0f, 2, 1.0f, 1.0f, VT_FIELD(S, engine.GlobWinT)).config()
        .enabled_when([](const Ctx& c) { return c.on(232); }),
    Rows::real(234, "GlobDSyT", "Vantrel Configuration", "Display synchronization - External delay before audio is played (%s)", {"Synchronize display with audio: Plug-in host latency|%.02f sec", "Host latency|%.02f sec"}, 0.0f, 10.0f, 10.0f, 2, 1.0f, 1.0f, VT_FIELD(S, engine.GlobDSyT))
        .made_by(make_host_latency).config().not_resettable(),
    Rows::boolean(235, "GlobDSyF", "Vantrel Configuration", "Display synchronization - Synchronize with FM output", {"Synchronize display with audio: FM Output|%s", "Sync display with FM output|%s"}, 0, VT_FIELD(S, engine.GlobDSyF)).config(),
    Rows::when(no_second_edition, 5),
    Rows::caption(10441, "Low input level correction", 1, 1, -1, -1),
    Rows::gain(542, "ScInGain", "Vantrel Configuration", "Gain", {"Input gain|%+.2f dB (%.1f%%)"}, 1.0f, 40.0f, 100.0f, 0, 1.0f, 1.0f, 100.0f, VT_FIELD(S, engine.ScInGain)).config(),
    Rows::gain(2829, "ScInGaiB", "Vantrel Configuration", "Balance", {"Balance|%+.2f dB (%.1f%%)"}, 0.71f, 1.41f, 100.0f, 1, 1.0f, 1.0f, 100.0f, VT_FIELD(S, engine.ScInGaiB)).config(),
    Rows::caption(10889, "Output", 1, 1, -1, -1),
    Rows::gain(3939, "MainPosP", "Vantrel Configuration", "Plug-in output level", {"Plug-in output level|%+.2f dB (%.1f%%)", "Output level|%+.2f dB (%.1f%%)"}, 0.0f, 1.0f, 100.0f, 1, 1.0f, 1.0f, 100.0f, VT_FIELD(S, engine.MainPosP)).config(),
    Rows::section_header(10183, 1, {"Scheduler"}),
    Rows::caption(10050, "Schedule", 1, 1, -1, -1),
    Rows::boolean(9046, "GlobPolE", "Vantrel Dynamic Settings", "Poll KVS Enabled", {"Poll KVS Enabled|%s"}, 1, VT_FIELD(S, engine.GlobPolE)),
    Rows::text(9047, "GlobPolF", "Vantrel Dynamic Settings", "Poll KVS File name", {"Poll KVS File name|%s"}, 256, VT_FIELD(S, engine.GlobPolF[0])).not_resettable()
        .enabled_when([](const Ctx& c) { return c.on(9046); }),
    Rows::boolean(236, "GlobDWav", "Vantrel Configuration", "Display - Do not display wave forms", {"Display - Do not display wave forms|%s"}, 0, VT_FIELD(S, ui.GlobDWav)).hidden().config().not_resettable(),
    Rows::boolean(495, "GlobDGho", "Vantrel Configuration", "Display - Ghosting", {"Display - Ghosting|%s"}, 0, VT_FIELD(S, ui.GlobDGho)).hidden().config().not_resettable(),
    Rows::boolean(417, "GlobWMul", "Vantrel Configuration", "Allow multicore processing - Don't show performance warning", {"Allow multicore processing - Don't show performance warning|%s"}, 0, VT_FIELD(S, ui.GlobWMul)).hidden().config().not_resettable(),
    Rows::boolean(496, "GlobWLoL", "Vantrel Configuration", "Don't show Low Latency quality warning", {"Don't show Low Latency quality warning|%s"}, 0, VT_FIELD(S, ui.GlobWLoL)).hidden().config().not_resettable(),
    Rows::boolean(498, "GlobW412", "Vantrel Configuration", "Don't show BS412 limiting information", {"Don't show BS412 limiting information|%s"}, 0, VT_FIELD(S, ui.GlobW412)).hidden().config().not_resettable(),
    Rows::boolean(497, "GlobWFmQ", "Vantrel Configuration", "Don't show FM processing quality warning", {"Don't show FM processing quality warning|%s"}, 0, VT_FIELD(S, ui.GlobWFmQ)).hidden().config().not_resettable(),
    Rows::boolean(541, "GlobWFmS", "Vantrel Configuration", "Don't show FM synchronization warning", {"Don't show FM synchronization warning|%s"}, 0, VT_FIELD(S, ui.GlobWFmS)).hidden().config().not_resettable(),
    Rows::boolean(1883, "GlobMBRS", "Vantrel Configuration", "Don't ask if multiband bands must be reset when changing number of bands", {"Don't ask if multiband bands must be reset when changing number of bands|%s"}, 0, VT_FIELD(S, ui.GlobMBRS)).hidden().config().not_resettable(),
    Rows::boolean(3708, "GlobMBR5", "Vantrel Configuration", "Don't ask if multiband 2 bands must be reset when changing number of bands", {"Don't ask if multiband 2 bands must be reset when changing number of bands|%s"}, 0, VT_FIELD(S, ui.GlobMBR5)).hidden().config().not_resettable(),
    Rows::boolean(2454, "GlobNDRS", "Vantrel Configuration", "Don't ask if Zadozer Edovovuz bands must be reset when changing number of bands", {"Don't ask if Zadozer Edovovuz bands must be reset when changing number of bands|%s"}, 0, VT_FIELD(S, ui.GlobNDRS)).hidden().config().not_resettable(),
    Rows::boolean(2162, "GlobWCom", "Vantrel Configuration", "Don't show advice to enable composite clipping for FM", {"Don't show advice to enable composite clipping for FM|%s"}, 0, VT_FIELD(S, ui.GlobWCom)).hidden().config().not_resettable(),
    Rows::boolean(2591, "GlobWClo", "Vantrel Configuration", "Don't show warning on close", {"Don't show warning on close|%s"}, 0, VT_FIELD(S, ui.GlobWClo)).hidden().config().not_resettable(),
    Rows::boolean(2830, "GlobNDRS", "Vantrel Configuration", "Don't ask if Zadozer Edovovuz bands must be reset when changing number of bands", {"Don't ask if Zadozer Edovovuz bands must be reset when changing number of bands|%s"}, 0, VT_FIELD(S, ui.GlobNDRS_second)).hidden().config().not_resettable(),
    Rows::boolean(2859, "GlobWASI", "Vantrel Configuration", "Use ASIO - Don't show warning", {"Use ASIO - Don't show warning|%s"}, 0, VT_FIELD(S, ui.GlobWASI)).hidden().config().not_resettable(),
    Rows::boolean(3937, "GlobSRS", "Vantrel Configuration", "Stereo/RDS too low sample rate - Don't show warning", {"Stereo/RDS too low sample rate - Don't show warning|%s"}, 0, VT_FIELD(S, ui.GlobSRS)).hidden().config().not_resettable(),
    Rows::boolean(3938, "GlobDGR", "Vantrel Configuration", "Declipper Ignore High Frequencies GUI - Don't show warning", {"Declipper Ignore High Frequencies GUI - Don't show warning|%s"}, 0, VT_FIELD(S, ui.GlobDGR)).hidden().config().not_resettable(),
    Rows::boolean(3945, "GlobDBD", "Vantrel Configuration", "Butterworth De-emphasis - Don't show warning", {"Butterworth De-emphasis GUI - Don't show warning|%s"}, 0, VT_FIELD(S, ui.GlobDBD)).hidden().config().not_resettable(),
    Rows::boolean(3981, "GlobWPol", "Vantrel Configuration", "Don't show Polar Stereo information", {"Don't show Polar Stereo information|%s"}, 0, VT_FIELD(S, ui.GlobWPol)).hidden().config().not_resettable(),
    Rows::section_header(10184, 1, {"Web interface"}),
    Rows::caption(10051, "Web", 1, 1, -1, -1),
    Rows::boolean(524, "WebEnab", "Vantrel Configuration", "Enable web interface", {"Enable web interface|%s"}, 1, VT_FIELD(S, engine.WebEnab)).config().not_remote(),
    Rows::digits(525, "WebPort", "Vantrel Configuration", "Port", {"Port|%d"}, 5, VT_FIELD(S, engine.WebPort)).config().not_resettable().not_remote()
        .enabled_when([](const Ctx& c) { return c.on(524); }),
    // The whitelist is a text, so its label prints it as one ("%s").
    Rows::text(4121, "WebWhite", "Vantrel Configuration", "Whitelist", {"Whitelist|%s"}, 1024, VT_FIELD(S, engine.WebWhite[0])).config().not_resettable().not_remote()
        .enabled_when([](const Ctx& c) { return c.on(524); }),
    Rows::boolean(10170, "WebSmall", "Vantrel Configuration", "Small buttons", {"Small buttons|%s"}, 0, VT_FIELD(S, engine.WebSmall)).config().not_resettable()
        .enabled_when([](const Ctx& c) { return c.on(524); }),
    Rows::when(any_edition, 6),
    Rows::section_header(10185, 1, {"Sound cards"}),
    Rows::caption(10299, "Display synchronization", 1, 1, -1, -1),
    Rows::list(526, "ScSync", "Soundcard - Input", "Synchronize display with", {"Synchronize with|%s"}, kDisplaySync, 4, 0, 10, VT_FIELD(S, engine.ScSync)).config().not_resettable(),
    Rows::caption(10440, "Restart sound cards", 1, 1, -1, -1),
    Rows::action(10439, {"Restart|"}),
    Rows::spacer(0, 1, 1),
    Rows::marker(10380, "---AUDIO/FM START---"),
    Rows::section_header(10245, 1, {"FM Transmitter"}),
    Rows::boolean(3941, "LoEnabFM", "Lossy compression output optimization", "Enabled FM", {"Extra FM pre/de-emphasis (bad!)|%s", "Extra FM pre/de-emph|%s"}, 0, VT_FIELD(S, engine.LoEnabFM))
        .enabled_when([](const Ctx& c) { return (c.on(109) || c.on(2787)) && !c.on(113) && !c.on(114) && (c.on(539) || c.on(10)); }),
    Rows::real(3942, "LoTimeFM", "Lossy compression output optimization", "Spike Protation pre-emphasis time FM", {"Pre-emphasis time|%.2f \xB5s", "Pre-emphasis|%.2f \xB5s"}, 0.0f, 30.0f, 100.0f, 2, 1.0f, 1.0f, VT_FIELD(S, engine.LoTimeFM))
        .enabled_when([](const Ctx& c) { return c.on(3941); }),
    Rows::caption(10056, "General", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.enabled(109); }),
    Rows::boolean(109, "FmEnab", "FM Transmitter", "Enabled", {"Enabled|%s"}, 1, VT_FIELD(S, chain.fm_encoder.FmEnab)),
    Rows::boolean(2860, "FmLowPEn", "FM Transmitter", "FM lowpass enabled", {"Lowpass|%s"}, 0, VT_FIELD(S, chain.output_filter.FmLowPEn)).wide(40)
        .enabled_when([](const Ctx& c) { return c.on(109); }),
    Rows::real(2861, "FmLowP", "FM Transmitter", "FM lowpass frequency", {"Lowpass frequency|%.0f Hz", "Lowpass|%.0f Hz"}, 0.0f, 16400.0f, 3840000.0f, 0, 1.0f, 1.0f, VT_FIELD(S, chain.output_filter.FmLowP)).wide(60)
        .enabled_when([](const Ctx& c) { return c.on(2860); }),
    Rows::caption(10070, "Pre-emp", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.on(109); }),
    Rows::boolean(110, "FmPreOn", "FM Transmitter", "Pre-emphasize", {"Pre-emphasis|%s"}, 0, VT_FIELD(S, chain.fm_encoder.FmPreOn))
        .enabled_when([](const Ctx& c) { return c.on(109); }),
    Rows::list(111, "FmPreTm", "FM Transmitter", "Pre-emphasis time", {"Pre-emphasis time|%s"}, kPreEmphasisTimes, 2, 0, 1, VT_FIELD(S, chain.pre_emphasis[0].FmPreTm))
        .enabled_when([](const Ctx& c) { return c.on(110); }),
    Rows::boolean(112, "FmPreOut", "FM Transmitter", "Output is pre-emphasized", {"Pre-emphasize output|%s", "Pre-emph output|%s"}, 0, VT_FIELD(S, chain.fm_encoder.FmPreOut))
        .enabled_when([](const Ctx& c) { return c.enabled(111) && selected(c, 111) != -1 && !c.on(113) && !c.on(114); }),
    Rows::boolean(3944, "FmDeNPL", "FM Transmitter", "Non-phase linear de-emphasis", {"Non-phase linear deemphasis|%s", "Non-phase linear|%s"}, 0, VT_FIELD(S, chain.fm_encoder.FmDeNPL))
        .enabled_when([](const Ctx& c) { return c.enabled(111) && selected(c, 111) != -1 && c.enabled(112) && !c.on(112); }),
    Rows::caption(10522, "RF spectrum analyzer", 1, 1, -1, -1),
    Rows::boolean(2168, "VwRf", "FM Transmitter", "View RF output", {"Calculate RF spectrum (CPU!)|%s"}, 1, VT_FIELD(S, engine.VwRf)).never_visible()
        .enabled_when([](const Ctx& c) { return c.on(109) && c.on(113) && (c.on(112) || !c.enabled(112) || !c.on(110)); }),
    Rows::display(10521, ParameterKind::Readout44).made_by(make_rf_readout).tall(100)
        .enabled_when([](const Ctx& c) { return c.on(2168); }),
    Rows::spacer(0, 1, 1),
    Rows::caption(10071, "Stereo", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.on(109); }),
    Rows::boolean(113, "FmEncSte", "FM Transmitter", "Stereo encoder enabled", {"Encode Stereo|%s"}, 0, VT_FIELD(S, chain.fm_encoder.FmEncSte))
        .enabled_when([](const Ctx& c) { return c.on(109); }),
    Rows::real(115, "FmPilVol", "FM Transmitter", "Pilot signal volume", {"Pilot volume|%.2f%%"}, 0.0f, 18.0f, 100.0f, 2, 1.0f, 1.0f, VT_FIELD(S, chain.fm_encoder.FmPilVol))
        .enabled_when([](const Ctx& c) { return c.on(113); }),
    Rows::boolean(3955, "FmEncStP", "FM Transmitter", "Polar stereo", {"Polar stereo (Eastern Europe, 64-73 MHz)|%s", "Polar stereo (Eastern Europe)|%s", "Polar stereo|%s"}, 0, VT_FIELD(S, chain.fm_encoder.FmEncStP))
        .enabled_when([](const Ctx& c) { return c.on(113); }),
    Rows::caption(10073, "RDS", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.on(109); }),
    Rows::boolean(114, "FmEncRds", "FM Transmitter", "RDS encoder enabled", {"Encode RDS|%s"}, 0, VT_FIELD(S, chain.fm_encoder.FmEncRds))
        .enabled_when([](const Ctx& c) { return c.on(109) && !c.on(3955); }),
    Rows::when(edition_or_second, 1),
    Rows::layout_ref(3837, 0, 0, -1, -1, -1),
    Rows::real(116, "FmRdsVol", "FM Transmitter", "RDS signal volume", {"RDS volume|%.2f%%"}, 0.0f, 9.0f, 100.0f, 2, 1.0f, 1.0f, VT_FIELD(S, chain.fm_encoder.FmRdsVol)).attributes_by(rds_row_width)
        .enabled_when([](const Ctx& c) { return c.on(114); }),
    Rows::boolean(3912, "FmEncRQm", "FM Transmitter", "RDS encoder quadrature mode", {"Quadrature|%s"}, 0, VT_FIELD(S, rds.FmEncRQm)).attributes_by(rds_row_width)
        .enabled_when([](const Ctx& c) { return c.on(114); }),
    Rows::caption(10075, "Drive", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.on(109); }),
    Rows::real(159, "FmOverdr", "FM Transmitter", "FM overdrive volume", {"FM composite limiter overdrive|%.0f%%"}, 1.0f, 1.2f, 10.0f, 0, 1.0f, 100.0f, VT_FIELD(S, engine.FmOverdr)).wide(100)
        .enabled_when([](const Ctx& c) { return (c.on(114) || c.on(113)) && c.on(10) && !c.on(2151); }),
    Rows::display(10391, ParameterKind::Meter).made_by(make_drive_meter).wide(100)
        .enabled_when([](const Ctx& c) { return c.enabled(159) && float_value(c, 159) > 1.01f; }),
    Rows::list(161, "FmMpxOv", "FM Transmitter", "MPX Oversampling mode", {"MPX Oversampling mode|%s", "MPX Oversampling|%s"}, kOversamplingModes, 3, 0, 10, NoField{}, 2)
        .not_saved().rule_in(pass_bit(Pass::Read), always_oversample)
        .enabled_when([](const Ctx& c) { return c.on(109); }),
    Rows::spacer(0, 1, 1),
    Rows::caption(10264, "Output signal", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.on(109); }),
    Rows::boolean(3821, "FmAlways", "FM Transmitter", "Calculate FM signal even if no FM high samplerate output is generated", {"Force generate Composite even if no output|%s", "Force generate Composite|%s", "Force Composite|%s"}, 0, VT_FIELD(S, engine.FmAlways))
        .enabled_when([](const Ctx& c) { return c.on(109); }),
    Rows::display(10251, ParameterKind::LinkedWaveform).made_by(make_tilt_link).tall(100)
        .enabled_when([](const Ctx& c) { return c.on(109) || c.on(2787); }),
    named_display(10321, ParameterKind::Waveform, "ScFmTilt", "FM Transmitter",
                  "Tilt correction - waveform display", make_tilt_waveform)
        .not_saved().tall(150)
        .enabled_when([](const Ctx& c) { return c.on(109); }),
    Rows::display(10260, ParameterKind::Readout28).made_by(make_rds_readout)
        .enabled_when([](const Ctx& c) { return c.on(114); }),
    Rows::layout_ref(10256, 0, 0, -1, -1, -1).tall(100),
    Rows::section_header(10246, 2, {"RDS"}),
    Rows::spacer(0, 1, 6),
    Rows::caption(10072, "RDS", 1, 6, -1, -1)
        .enabled_when([](const Ctx& c) { return c.on(109); }),
    Rows::hex(119, "FmRdsPi", "FM Transmitter", "RDS PI", {"RDS PI|%X", "PI|%X"}, 4, VT_FIELD(S, rds.FmRdsPi)).not_resettable()
        .enabled_when([](const Ctx& c) { return c.on(114); }),
    Rows::text(9041, "FmRdsPS", "FM Transmitter", "RDS PS text", {"RDS PS text|%s", "PS text|%s", "PS|%s"},
               RdsTemplates::kSpecLimit, NoField{})
        .made_by(make_ps_text).rule_in(kValuePasses, ps_text_place).not_resettable().wide(300)
        .enabled_when([](const Ctx& c) { return c.on(114); }),
    Rows::list(117, "FmRdsPty", "FM Transmitter", "RDS PTY", {"PTY|%s"}, kRdsProgrammeTypes, 32, 0, 64, VT_FIELD(S, rds.FmRdsPty))
        .not_resettable().attributes_by(programme_type_table)
        .enabled_when([](const Ctx& c) { return c.on(114); }),
    Rows::boolean(118, "FmRdsDPt", "FM Transmitter", "RDS Dynamic PTY", {"Dynamic PTY|%s"}, 0, VT_FIELD(S, rds.FmRdsDPt)).not_resettable()
        .enabled_when([](const Ctx& c) { return c.on(114); }),
    Rows::spacer(1, 0, 0),
    Rows::boolean(125, "FmRdsRad", "FM Transmitter", "RDS RadioText Enabled", {"RDS RadioText on|%s", "RadioText on|%s", "RT on|%s"}, 0, VT_FIELD(S, rds.FmRdsRad)).not_resettable()
        .enabled_when([](const Ctx& c) { return c.on(114); }),
    Rows::text(9042, "FmRdsRT", "FM Transmitter", "RDS RadioText text", {"RDS RadioText|%s", "RadioText|%s", "RT|%s"},
               RdsTemplates::kSpecLimit, NoField{})
        .made_by(make_rt_text).rule_in(kValuePasses, rt_text_place).not_resettable().wide(400)
        .enabled_when([](const Ctx& c) { return c.on(125); }),
    Rows::boolean(544, "FmRdsLat", "FM Transmitter", "RDS decode Windows-1252", {"Windows-1252 input|%s", "Windows-1252|%s", "Win-1252|%s"}, 0, VT_FIELD(S, rds.FmRdsLat)).not_resettable()
        .enabled_when([](const Ctx& c) { return c.on(114); }),
    Rows::spacer(1, 0, 0),
    Rows::boolean(120, "FmRdsTp", "FM Transmitter", "RDS TP", {"RDS TP|%s", "TP|%s"}, 0, VT_FIELD(S, rds.FmRdsTp)).not_resettable()
        .enabled_when([](const Ctx& c) { return c.on(114); }),
    Rows::boolean(121, "FmRdsTa", "FM Transmitter", "RDS TA", {"RDS TA|%s", "TA|%s"}, 0, VT_FIELD(S, rds.FmRdsTa)).not_resettable()
        .enabled_when([](const Ctx& c) { return c.on(120); }),
    Rows::boolean(122, "FmRdsMus", "FM Transmitter", "RDS Music", {"RDS Music|%s", "Music|%s"}, 0, VT_FIELD(S, rds.FmRdsMus)).not_resettable()
        .enabled_when([](const Ctx& c) { return c.on(114); }),
    Rows::boolean(123, "FmRdsArt", "FM Transmitter", "RDS Artificial Head", {"RDS Artificial Head|%s", "Artificial Head|%s", "Art Hd|%s"}, 0, VT_FIELD(S, rds.FmRdsArt)).not_resettable()
        .enabled_when([](const Ctx& c) { return c.on(114); }),
    Rows::boolean(124, "FmRdsCom", "FM Transmitter", "RDS Compressed", {"RDS Compressed|%s", "Compressed|%s", "Compr|%s"}, 0, VT_FIELD(S, rds.FmRdsCom)).not_resettable()
        .enabled_when([](const Ctx& c) { return c.on(114); }),
    Rows::boolean(126, "FmRdsClo", "FM Transmitter", "RDS ClockTime Enabled", {"RDS ClockTime|%s", "ClockTime|%s", "Time|%s"}, 0, VT_FIELD(S, rds.FmRdsClo)).not_resettable()
        .enabled_when([](const Ctx& c) { return c.on(114); }),
    Rows::spacer(0, 0, 0),
    Rows::loop(RdsStationSettings::kAltFrequencies, 1),
    Rows::list(127, "FmPreTm", "FM Transmitter", "RDS Alternative frequency %d", {"RDS Alt Freq {%d}|%%s", "Alt Freq {%d}|%%s", "AF{%2d}|%%s"}, kAltFrequencies9kHz.entries, kAltFrequencyEntries, 0, 512,
               VT_FIELD(S, rds.alt_frequency[size_t(i)]))
        .numbered_from(1).not_resettable().attributes_by(alt_frequency_table)
        .enabled_when([](const Ctx& c) { return c.on(114); }),
    Rows::layout_ref(10260, 0, 0, -1, -1, -1).wide(425),
    Rows::boolean(10864, "", "FM Transmitter", "", {"UECP is connected|%s", "UECP connected|%s", "UECP|%s"}, 0, NoField{}, 0)
        .attributes_by(uecp_connected).not_saved().same_row().wide(75)
        .enabled_when([](const Ctx& c) { return c.on(3838); }),
    Rows::section_header(10860, 2, {"RDS UECP"}),
    Rows::caption(10859, "RDS UECP / remote control over Tcp/IP", 1, 1, -1, -1),
    Rows::boolean(3838, "UECPEnab", "FM Transmitter", "Enable UECP", {"Enable UECP|%s"}, 1, VT_FIELD(S, uecp.UECPEnab)).config().not_remote()
        .enabled_when([](const Ctx& c) { return c.on(114); }),
    Rows::list(4007, "UECPMode", "FM Transmitter", "Mode", {"Mode|%s"}, kUecpModes, 2, 0, 16, VT_FIELD(S, uecp.UECPMode))
        .enabled_when([](const Ctx& c) { return c.on(3838); }),
    Rows::digits(3839, "UECPPort", "FM Transmitter", "UECP Port", {"Port|%d"}, 5, VT_FIELD(S, uecp.UECPPort)).config().not_resettable().not_remote()
        .enabled_when([](const Ctx& c) { return c.on(3838); }),
    Rows::caption(10863, "Connected?", 1, 1, -1, -1),
    Rows::layout_ref(10864, 0, 0, -1, -1, -1).wide(100),
    Rows::spacer(0, 1, 1),
    Rows::caption(10861, "Specific address", 1, 1, -1, -1),
    Rows::boolean(3840, "UESpecOn", "FM Transmitter", "UECP listen on specific encoder address", {"Specific address|%s"}, 0, VT_FIELD(S, uecp.UESpecOn)).config().not_remote()
        .enabled_when([](const Ctx& c) { return c.on(3838) && selected(c, 4007) == 0; }),
    Rows::digits(3841, "UESpSiAd", "FM Transmitter", "UECP Site Address", {"Site Address|%d"}, 4, VT_FIELD(S, uecp.UESpSiAd)).config().not_resettable().not_remote()
        .enabled_when([](const Ctx& c) { return c.on(3840); }),
    Rows::digits(3842, "UESpEnAd", "FM Transmitter", "UECP Encoder Address", {"Encoder Address|%d"}, 2, VT_FIELD(S, uecp.UESpEnAd)).config().not_resettable().not_remote()
        .enabled_when([](const Ctx& c) { return c.on(3840); }),
    Rows::digits(3843, "UESpDsn", "FM Transmitter", "UECP DSN", {"DSN|%d"}, 3, VT_FIELD(S, uecp.UESpDsn)).config().not_resettable().not_remote()
        .enabled_when([](const Ctx& c) { return c.on(3840); }),
    Rows::digits(3844, "UESpPsn", "FM Transmitter", "UECP PSN", {"PSN|%d"}, 3, VT_FIELD(S, uecp.UESpPsn)).config().not_resettable().not_remote()
        .enabled_when([](const Ctx& c) { return c.on(3840); }),
    Rows::caption(10862, "Error behavior", 1, 1, -1, -1),
    Rows::boolean(3845, "UESpecOn", "FM Transmitter", "UECP use standard RDS settings when connection closed", {"Use standard RDS settings when connection closed|%s", "Standard RDS when connection closed|%s", "Standard when connection closed|%s"}, 0, VT_FIELD(S, uecp.UESpecOnClose)).config().not_remote()
        .enabled_when([](const Ctx& c) { return c.on(3838); }),
    Rows::section_header(10247, 2, {"SCA (HAM)"}),
    Rows::spacer(0, 1, 2),
    Rows::caption(10074, "SCA (HAM Radio)", 1, 2, -1, -1)
        .enabled_when([](const Ctx& c) { return c.on(109); }),
    Rows::boolean(501, "FmSca1En", "Side Channels", "Channel 1 Enabled", {"SCA Channel 1 Enabled|%s"}, 1, VT_FIELD(S, engine.FmSca1En))
        .enabled_when([](const Ctx& c) { return c.on(109) && !c.on(3826); }),
    Rows::boolean(503, "FmSca2En", "Side Channels", "Channel 2 Enabled", {"SCA Channel 2 Enabled|%s"}, 1, VT_FIELD(S, engine.FmSca2En))
        .enabled_when([](const Ctx& c) { return c.on(109) && !c.on(3826); }),
    Rows::real(502, "FmSca1Vo", "Side Channels", "Channel 1 Volume", {"SCA Channel 1 Volume|%.2f%%"}, 0.0f, 20.0f, 100.0f, 2, 1.0f, 1.0f, VT_FIELD(S, engine.FmSca1Vo)).not_resettable()
        .enabled_when([](const Ctx& c) { return c.on(501); }),
    Rows::real(504, "FmSca2Vo", "Side Channels", "Channel 2 Volume", {"SCA Channel 2 Volume|%.2f%%"}, 0.0f, 20.0f, 100.0f, 2, 1.0f, 1.0f, VT_FIELD(S, engine.FmSca2Vo)).not_resettable()
        .enabled_when([](const Ctx& c) { return c.on(503); }),
    Rows::real(2797, "FmSca1Fr", "Side Channels", "Channel 1 Frequency", {"SCA Channel 1 Frequency|%.0f Hz"}, 0.0f, 96000.0f, 192000.0f, 0, 1.0f, 1.0f, VT_FIELD(S, engine.FmSca1Fr)).not_resettable()
        .enabled_when([](const Ctx& c) { return c.on(501); }),
    Rows::real(2798, "FmSca2Fr", "Side Channels", "Channel 2 Frequency", {"SCA Channel 2 Frequency|%.0f Hz"}, 0.0f, 96000.0f, 192000.0f, 0, 1.0f, 1.0f, VT_FIELD(S, engine.FmSca2Fr)).not_resettable()
        .enabled_when([](const Ctx& c) { return c.on(503); }),
    Rows::real(505, "FmScaLow", "Side Channels", "Lowpass frequency", {"SCA channels lowpass|%.0f Hz"}, 0.0f, 22050.0f, 22050.0f, 0, 1.0f, 1.0f, VT_FIELD(S, engine.FmScaLow)).not_resettable().wide(200)
        .enabled_when([](const Ctx& c) { return c.on(501) || c.on(503); }),
    Rows::section_header(10249, 2, {"BS412"}),
    Rows::caption(10115, "General", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.enabled(422); }),
    Rows::boolean(422, "B412On", "BS412", "Enabled", {"BS412|%s"}, 1, VT_FIELD(S, chain.bs412.B412On))
        .enabled_when([](const Ctx& c) { return c.on(109); }),
    Rows::caption(10116, "Input signal strength", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.on(422); }),
    Rows::layout_ref(424, 0, 0, -1, -1, -1),
    Rows::caption(10270, "MPX output peak levels", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.on(422); }),
    Rows::display(10255, ParameterKind::Readout27).made_by(make_bs412_readout<0,1>).tall(200)
        .enabled_when([](const Ctx& c) { return c.on(422); }),
    Rows::spacer(0, 1, 1),
    Rows::caption(10117, "Target level", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.on(422); }),
    Rows::real(425, "B412Tar", "BS412", "Target maximum level (dB)", {"Target maximum level (60 s)|%+.2f dB", "Target|%+.2f dB"}, -3.0f, 7.0f, 20.0f, 2, 1.0f, 1.0f, VT_FIELD(S, chain.bs412.B412Tar))
        .enabled_when([](const Ctx& c) { return c.on(422); }),
    Rows::real(454, "B412Dev", "BS412", "Max MPX deviation", {"Max MPX deviation|%.1f kHz", "MPX dev|%.1f kHz"}, 37.5f, 75.0f, 100.0f, 1, 1.0f, 1.0f, VT_FIELD(S, chain.bs412.B412Dev))
        .enabled_when([](const Ctx& c) { return c.on(422); }),
    Rows::caption(10271, "MPX output power", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.on(422); }),
    Rows::display(10256, ParameterKind::Readout27).made_by(make_bs412_readout<1,0>).tall(250)
        .enabled_when([](const Ctx& c) { return c.on(422); }),
    Rows::section_header(10250, 3, {"Details"}),
    Rows::spacer(0, 1, 1),
    Rows::caption(10118, "Compressor", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.on(422); }),
    Rows::layout_ref(426, 0, 0, -1, -1, -1),
    Rows::layout_ref(450, 0, 0, -1, -1, -1),
    Rows::layout_ref(451, 0, 0, -1, -1, -1),
    Rows::layout_ref(452, 0, 0, -1, -1, -1),
    Rows::caption(10272, "MPX output power", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.on(422); }),
    Rows::display(10257, ParameterKind::Readout27).made_by(make_bs412_readout<1,0>).tall(250)
        .enabled_when([](const Ctx& c) { return c.on(422); }),
    Rows::spacer(0, 1, 1),
    Rows::caption(10119, "Slow response limiter", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.on(422); }),
    Rows::layout_ref(430, 0, 0, -1, -1, -1),
    Rows::layout_ref(427, 0, 0, -1, -1, -1),
    Rows::layout_ref(428, 0, 0, -1, -1, -1),
    Rows::layout_ref(429, 0, 0, -1, -1, -1),
    Rows::layout_ref(3951, 0, 0, -1, -1, -1),
    Rows::caption(10120, "Headroom", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.on(422); }),
    Rows::real(453, "B412Head", "BS412", "Headroom", {"Headroom|-%.2f dB"}, 0.0f, 0.5f, 1.0f, 2, 1.0f, 1.0f, VT_FIELD(S, chain.bs412.B412Head))
        .enabled_when([](const Ctx& c) { return c.on(422); }),
    Rows::section_header(10425, 2, {"Ruriravuvo", "Divezo"}),
    Rows::boolean(434, "LdDivezo", "Common", "Extra loudness - Ruriravuvo enabled", {"ITU-R SM.1268 (Ruriravuvo, improves reception)|%s", "ITU-R SM.1268 (Ruriravuvo)|%s", "Ruriravuvo|%s"}, 1, VT_FIELD(S, chain.common.LdDivezo))
        .enabled_when([](const Ctx& c) { return c.on(539) && c.on(109) && (c.on(2151) || c.on(3847)); }),
    Rows::boolean(3847, "LdStokFo", "Common", "Extra loudness - Ruriravuvo enabled even if not using composite clipping", {"Force Ruriravuvo even if not using Composite Clipping (bad for audio)|%s", "Force Ruriravuvo even if not using Composite Clipping|%s", "Force Ruriravuvo non-Composite Clipping|%s"}, 0, VT_FIELD(S, chain.common.LdStokFo)).attributes_by(hidden_unless_relevant)
        .enabled_when([](const Ctx& c) { return c.on(539) && c.on(109) && c.value(434) && !c.on(2151); }),
    Rows::gain(2164, "StokLoos", "Common", "Extra loudness - Ruriravuvo - Allow some overshoots", {"Allow small overshoots (improves audio)|%.2f dB", "Allow small overshoots|%.2f dB"}, 1.0f, 2.0f, 10.0f, 2, 1.0f, 1.0f, 1.0f, VT_FIELD(S, chain.clipper.StokLoos))
        .enabled_when([](const Ctx& c) { return c.on(434) && c.on(2151); }),
    Rows::integer(2590, "LdStokAQ", "Common", "Extra loudness - Ruriravuvo - CPU - audio quality", {"Strictness (CPU)|%d"}, 0, 3, 10, VT_FIELD(S, chain.clipper.LdStokAQ))
        .enabled_when([](const Ctx& c) { return c.on(434) && c.on(2151); }),
    Rows::real(3813, "LdStokUA", "Common", "Extra loudness - Ruriravuvo - CPU - use area", {"Use area (CPU)|%.0f%%"}, 0.5f, 1.0f, 10.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.clipper.LdStokUA))
        .enabled_when([](const Ctx& c) { return c.on(434) && c.on(2151); }),
    Rows::caption(10426, "Ruriravuvo (requires Advanced Clipper)", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.on(539); }),
    Rows::layout_ref(434, 0, 0, -1, -1, -1),
    Rows::layout_ref(3847, 0, 0, -1, -1, -1),
    Rows::layout_ref(435, 0, 0, -1, -1, -1),
    Rows::layout_ref(2164, 0, 0, -1, -1, -1),
    Rows::caption(10608, "Ruriravuvo CPU usage", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.on(539); }),
    Rows::layout_ref(2590, 0, 0, -1, -1, -1),
    Rows::layout_ref(3813, 0, 0, -1, -1, -1),
    Rows::spacer(0, 1, 2),
    Rows::caption(10523, "RF spectrum analyzer", 1, 2, -1, -1),
    Rows::layout_ref(2168, 0, 0, -1, -1, -1),
    Rows::spacer(0, 0, 0),
    Rows::layout_ref(10521, 0, 0, -1, -1, -1).wide(200).tall(400),
    Rows::section_header(10519, 2, {"Composite Clipping", "Clipping"}),
    Rows::caption(10517, "Composite clipping (requires Advanced Clipper)", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.enabled(539); }),
    Rows::boolean(2151, "COMPOS", "BS412", "Use composite clipping", {"COMPOSITE CLIPPER|%s"}, 1, VT_FIELD(S, chain.bs412.COMPOS))
        .enabled_when([](const Ctx& c) { return c.enabled(539) && c.on(109) && c.on(113) && c.on(539) && (c.on(112) || !c.enabled(112) || !c.on(110)) && (c.on(3821) || multiplex_output(c)); }),
    Rows::gain(2160, "LdValCom", "BS412", "Compposite clipping - Extra loudness", {"Extra Composite clipper drive (Extra Composite Loudness)|%+.2f dB (%.2fx)"}, 1.0f, 1.2f, 2.0f, 2, 1.0f, 1.0f, 1.0f, VT_FIELD(S, chain.bs412.LdValCom))
        .enabled_when([](const Ctx& c) { return c.enabled(8) && c.on(2151); }),
    Rows::boolean(3822, "LdMQTarv", "BS412", "Extra loudness - Tarvo's CPU load trick", {"Tarvo's clipper efficiency modification|%s", "Tarvo's efficiency mod|%s"}, 0, VT_FIELD(S, chain.bs412.LdMQTarv)).attributes_by(hidden_unless_relevant)
        .enabled_when([](const Ctx& c) { return c.on(539) && c.on(2151); }),
    Rows::integer(3823, "LdQualCo", "BS412", "Composite clipping - Extra loudness - Tarvo's clipping strictness", {"Composite clipping Strictness (Tarvo) (CPU)|%d", "Composite Strictness (Tarvo)|%d"}, 0, 10, 50, VT_FIELD(S, chain.bs412.LdQualCoTarvo)).wide(50)
        .enabled_when([](const Ctx& c) { return c.on(3822); }),
    Rows::integer(3825, "LdQualUp", "BS412", "Composite clipping - Extra loudness - Tarvo's clipping Upsample quality", {"True Peak precision (Tarvo) (CPU)|%d", "True Peak (Tarvo)|%d"}, 1, 12, 50, VT_FIELD(S, chain.bs412.LdQualUp)).wide(50)
        .enabled_when([](const Ctx& c) { return c.on(3822) && !c.on(434); }),
    Rows::integer(2161, "LdQualCo", "BS412", "Composite clipping - Extra loudness - Clipping strictness", {"Composite clipping Strictness (CPU)|%d", "Composite Strictness|%d"}, 0, 20, 50, VT_FIELD(S, chain.clipper.LdQualCo)).attributes_by(hidden_unless_relevant)
        .enabled_when([](const Ctx& c) { return c.on(2151) && !c.on(3822); }),
    Rows::boolean(2169, "COMPLimP", "BS412", "Composite clipper - Clip demodulated peaks", {"Clip demodulated peaks|%s", "Clip demod peaks|%s"}, 0, VT_FIELD(S, chain.clipper.COMPLimP)).wide(50)
        .enabled_when([](const Ctx& c) { return c.on(2151); }),
    Rows::gain(2170, "COMPLimV", "BS412", "Compposite clipping - Clip demodulated peaks at", {"Clip demodulated at|%+.2f dB (%.0f%%)", "Clip demod at|%+.2f dB (%.0f%%)", "Clip at|%+.2f dB (%.0f%%)"}, 1.0f, 1.5f, 2.0f, 0, 1.0f, 1.0f, 100.0f, VT_FIELD(S, chain.clipper.COMPLimV)).wide(50)
        .enabled_when([](const Ctx& c) { return c.on(2169); }),
    Rows::boolean(2152, "COMPOST", "BS412", "Composite clipping - Not for low frequencies", {"Also composite clip low frequencies (CPU!)|%s", "Also low freqs (CPU!)|%s"}, 0, VT_FIELD(S, chain.clipper.COMPOST)).wide(50)
        .enabled_when([](const Ctx& c) { return c.on(2151); }),
    Rows::boolean(2158, "COMPMpPO", "BS412", "Composite clipping - Use oversampling during pre-clipping", {"Oversampled pre-clipping (CPU!)|%s", "Oversampled pre-clip (CPU!)|%s", "HQ Pre-clip (CPU!)|%s"}, 0, VT_FIELD(S, chain.clipper.COMPMpPO)).wide(50)
        .enabled_when([](const Ctx& c) { return c.on(2151); }),
    Rows::boolean(2153, "COMPOSSB", "BS412", "Composite clipping - Single Side Band mode", {"Single Side Band (SSB)|%s", "SSB|%s"}, 0, VT_FIELD(S, chain.bs412.COMPOSSB)).wide(50)
        .enabled_when([](const Ctx& c) { return c.on(2151); }),
    Rows::list(2156, "COMPSSBT", "BS412", "Composite clipper - Single sideband type", {"Type|%s"}, kSidebandTypes, 4, 0, 16, VT_FIELD(S, chain.bs412.COMPSSBT)).wide(50)
        .enabled_when([](const Ctx& c) { return c.on(2153); }),
    Rows::boolean(2154, "COMPMpOn", "BS412", "Composite clipping - Multipath clipper", {"Multipath clipper|%s"}, 0, VT_FIELD(S, chain.bs412.COMPMpOn)).wide(50)
        .enabled_when([](const Ctx& c) { return c.on(2151) && !c.on(434); }),
    Rows::real(2155, "COMPMp", "BS412", "Multipath clipper - level", {"Level|%.0f%%"}, 1.0f, 2.0f, 5.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.bs412.COMPMp)).wide(50)
        .enabled_when([](const Ctx& c) { return c.on(2154); }),
    Rows::spacer(0, 1, 1),
    Rows::caption(11033, "\"Rules are there to be broken\" - Louder!", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.on(2151) && !c.on(2153); }),
    Rows::boolean(4014, "COMPQ", "BS412", "Composite clipping - Allow L-R asymmetry", {"Allow L-R spectrum asymmetry if louder (may deteriorate reception)|%s", "Allow L-R asymmetry if louder|%s", "Allow L-R asymmetry|%s"}, 0, VT_FIELD(S, chain.clipper.COMPQ))
        .enabled_when([](const Ctx& c) { return c.on(2151) && !c.on(2153); }),
    Rows::integer(4015, "COMPQSt", "BS412", "Composite clipping - Allow L-R asymmetry - Extra steps", {"Extra steps (more CPU)|%d"}, 0, 6, 50, VT_FIELD(S, chain.clipper.COMPQSt))
        .enabled_when([](const Ctx& c) { return c.on(4014); }),
    Rows::real(4017, "COMPQLvl", "BS412", "Composite clipping - Allow L-R asymmetry - Maximum level", {"Maximum asymmetry|%.0f%%"}, 0.0f, 1.0f, 2.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.clipper.COMPQLvl))
        .enabled_when([](const Ctx& c) { return c.on(4014); }),
    Rows::caption(11028, "Multipath Stereo Phase Difference Remover", 1, 1, -1, -1),
    Rows::boolean(4001, "MPImagEn", "BS412", "Multipath Stereo Enabled", {"Multipath Stereo enabled|%s"}, 1, VT_FIELD(S, chain.stereo_image[2].StImagEn))
        .enabled_when([](const Ctx& c) { return c.on(109) && c.on(539); }),
    Rows::boolean(4002, "MPImDiff", "BS412", "Multipath Stereo Difference", {"Multipath Stereo Difference|%s", "Difference|%s"}, 0, VT_FIELD(S, chain.stereo_image[2].StImDiff))
        .enabled_when([](const Ctx& c) { return c.on(4001) && c.state.engine.GlobGWHH != 0; }),
    Rows::real(4003, "MpImagF1", "BS412", "Normal phase difference below", {"Normal phase difference below|%.0f Hz", "Normal phase diff below|%.0f Hz", "Normal below|%.0f Hz"}, 0.0f, 24000.0f, 3840000.0f, 0, 1.0f, 1.0f, VT_FIELD(S, chain.stereo_image[2].MpImagF1[0]))
        .enabled_when([](const Ctx& c) { return c.on(4001); }),
    Rows::real(4004, "MpImagF1", "BS412", "No phase difference above", {"No phase difference above|%.0f Hz", "No phase diff below|%.0f Hz", "None below|%.0f Hz"}, 0.0f, 24000.0f, 3840000.0f, 0, 1.0f, 1.0f, VT_FIELD(S, chain.stereo_image[2].MpImagF1[1]))
        .enabled_when([](const Ctx& c) { return c.on(4001); }),
    Rows::section_header(10525, 1, {"AM Transmitter"}),
    Rows::caption(10524, "AM Transmitter", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.enabled(2171); }),
    Rows::boolean(2787, "AmOn", "AM Transmitter", "AM Enabled", {"AM Transmitter|%s"}, 1, VT_FIELD(S, chain.am_transmitter.AmOn))
        .enabled_when([](const Ctx& c) { return !c.on(109); }),
    Rows::boolean(2862, "AmLowPEn", "AM Transmitter", "AM lowpass enabled", {"Lowpass|%s"}, 0, VT_FIELD(S, chain.output_filter.AmLowPEn)).wide(40)
        .enabled_when([](const Ctx& c) { return c.on(2787); }),
    Rows::real(2863, "AmLowP", "AM Transmitter", "AM lowpass frequency", {"Lowpass frequency|%.0f Hz", "Lowpass|%.0f Hz"}, 0.0f, 15000.0f, 3840000.0f, 0, 1.0f, 1.0f, VT_FIELD(S, chain.output_filter.AmLowP)).wide(60)
        .enabled_when([](const Ctx& c) { return c.on(2862); }),
    Rows::caption(10645, "AM Pre-emphasis", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.enabled(2787); }),
    Rows::boolean(2788, "AmPreemp", "AM Transmitter", "AM modified 75us Pre-emphasis", {"NRSC Modified 75 \xB5s AM Standard Preemphasis (US)|%s", "NRSC 75 \xB5s AM Standard Preemphasis (US)|%s", "NRSC AM Preemphasis (US)|%s"}, 0, VT_FIELD(S, chain.am_transmitter.AmPreemp))
        .enabled_when([](const Ctx& c) { return c.on(2787); }),
    Rows::boolean(2789, "AmPreOut", "AM Transmitter", "Pre-emphasized AM output", {"Pre-emphasize output|%s"}, 0, VT_FIELD(S, chain.am_transmitter.AmPreOut))
        .enabled_when([](const Ctx& c) { return c.on(2788); }),
    Rows::caption(10662, "AM Stereo", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.enabled(2787); }),
    Rows::boolean(2791, "AmStereo", "AM Transmitter", "AM mono output", {"AM Downmix to mono|%s", "AM Mono|%s"}, 0, VT_FIELD(S, chain.am_transmitter.AmStereo))
        .enabled_when([](const Ctx& c) { return c.on(2787); }),
    Rows::boolean(2792, "AmStereo", "AM Transmitter", "AM Stereo C-QUAM", {"AM Stereo (C-QUAM) clipping/limiting|%s", "AM Stereo (C-QUAM)|%s", "AM Stereo|%s"}, 0, VT_FIELD(S, chain.am_transmitter.AmStereoCquam))
        .enabled_when([](const Ctx& c) { return c.on(2787) && !c.on(2791); }),
    Rows::spacer(0, 1, 1),
    Rows::caption(10644, "AM asymmetry", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.enabled(2171); }),
    Rows::boolean(2171, "AmAsymOn", "AM Transmitter", "Asymmetry Enabled", {"AM asymmetric limiting and clipping|%s", "AM asymmetric lim/clip|%s", "AM asymmetric|%s"}, 0, VT_FIELD(S, chain.am_transmitter.AmAsymOn))
        .enabled_when([](const Ctx& c) { return (c.on(2787) || (c.on(109) && c.value(2790))) && !c.on(2151); }),
    Rows::list(2172, "AmAsymDr", "AM Transmitter", "Asymmetry Direction", {"Allow bigger peaks to|%s", "Bigger peaks to|%s", "To|%s"}, kAsymmetryDirections, 2, 0, 2, VT_FIELD(S, chain.am_transmitter.AmAsymDr))
        .enabled_when([](const Ctx& c) { return c.on(2171); }),
    Rows::real(2173, "AmAsymSt", "AM Transmitter", "Asymmetry Strength", {"Asymmetry Strength|%.0f %%"}, 1.0f, 2.0f, 3.0f, 0, 1.0f, 100.0f, VT_FIELD(S, chain.am_transmitter.AmAsymSt))
        .enabled_when([](const Ctx& c) { return c.on(2171); }),
    Rows::gain(2786, "AmAsymHd", "AM Transmitter", "Volume reduction for asymmetry headroom", {"Volume reduction for asymmetry headroom|%+.1f dB (%.0f%%)", "Asymmetry headroom|%+.1f dB (%.0f%%)"}, 0.5f, 1.0f, 1.0f, 0, 1.0f, 1.0f, 100.0f, VT_FIELD(S, chain.am_transmitter.AmAsymHd)).attributes_by(hidden_unless_relevant)
        .enabled_when([](const Ctx& c) { return c.on(2171); }),
    Rows::boolean(2790, "AmAsymFM", "AM Transmitter", "Asymmetry also for FM", {"Use asymmetry settings also for FM (Experimental)|%s", "Use asymmetry settings for FM (Experimental)|%s", "Also for FM (Experimental)|%s"}, 0, VT_FIELD(S, engine.AmAsymFM))
        .enabled_when([](const Ctx& c) { return c.on(109) && c.value(2171); }),
    Rows::caption(10129, "DC offset", 1, 1, -1, -1)
        .enabled_when([](const Ctx& c) { return c.on(539); }),
    Rows::layout_ref(262, 0, 0, -1, -1, -1),
};

// List A, with the state its rules keep and the language table its
// language row lists.
class ConfigurationList : public ParameterList {
public:
    // Members are initialised in the order of their declaration, so records_ has already taken
    // over the pointer when places_ is filled. The initialisers use records_ for that reason: the
    // parameter is empty after the move. The pointer must not be null, since it is dereferenced
    // right here.
    ConfigurationList(SettingsPlaces& places, std::shared_ptr<ListRecords> records)
        : records_(std::move(records)),
          places_{places.engine,  places.chain,          records_->interface_record(),
                  records_->rds(), records_->rds_templates(), records_->uecp(),
                  *records_,       state_},
          rows_("configuration", places_, kConfigurationRows, std::size(kConfigurationRows),
                {.resets_counter = true}) {
        // The assignment copies the text, so the list does not depend on the engine's buffer
        // afterwards. It has to come before the next line, which builds the language table from
        // the copy.
        state_.program_folder = places.engine.program_folder.data();
        // rows_ exists already at this point, while languages was still null. No row is made until
        // run supplies a ParameterSet, so the table is there in time for make_language_list.
        state_.languages = std::make_unique<LanguageTable>(state_.program_folder);
    }

    const char* name() const override { return rows_.name(); }

    // The snapshots are taken anew in each pass, directly before the rows. If they were kept from
    // an earlier pass, a change made to the record between two passes would look like one made by
    // the row, and would load a translation or run the lock at the wrong moment.
    void run(ParameterSet& set, Pass pass, int32_t& counter) override {
        // The language and protection steps compare the record before and
        // after their rows; no earlier row writes either field.
        state_.language_before = places_.ui.LANGUAGE;
        state_.protection_before = places_.ui.PASS_on;
        // From here on the table drives the work: conditions, makers, field transfers and the
        // rules above are all called from this one run, and they see this object through places_.
        rows_.run(set, pass, counter);
    }

private:
    // Shared ownership keeps the records alive for as long as places_ refers to them. It is
    // declared first so that it is initialised before places_ and destroyed after it.
    std::shared_ptr<ListRecords> records_;
    // Stands before places_ and rows_, so it is complete when they are built and still there when
    // they are destroyed.
    ConfigurationState state_;
    // Holds references to state_ and to the records, which is why it has to come after both.
    ConfigPlaces places_;
    // Built last, from places_ and the static row table. A member moved behind it would not yet be
    // initialised when this constructor runs.
    RowList<ConfigPlaces> rows_;
};

}  // namespace

// The only name in this part of the code that can be used from outside, as the rest lies in an
// unnamed namespace. The settings reached through places must outlive the returned list, which
// keeps references to them; the records are shared and need no such care.
std::unique_ptr<ParameterList> make_configuration_list(SettingsPlaces& places,
                                                       std::shared_ptr<ListRecords> records) {
    // Creating the list on the heap gives it a fixed address: passing the unique_ptr around moves
    // only the pointer, and the reference from places_ to state_ stays valid.
    return std::make_unique<ConfigurationList>(places, std::move(records));
}

}  // namespace vantrel
