// The import of a settings file into the parameters of a group
// (ParameterSet::import_settings_file, through the document the reader
// makes of it): the conversions of keys from older files, the values set
// by their rows' rules and told where they differ from the file, the
// affinity lists, the noise-reduction profiles, and the derived defaults
// and engine settings after them.
#include "params/noise_profiles.h"
#include "params/parameter_set.h"
#include "params/settings_file.h"
#include "params/value_parameters.h"
#include "params/value_text.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <unistd.h>

namespace vantrel {

namespace {

constexpr int32_t kMbEnEqBf = 92, kAgBands = 254, kLdEnab = 539, kLdVal = 8;
constexpr int32_t kLdBsClSt = 311, kLdBsDeMx = 546, kMb3FlatOld = 1866, kMb3FlatNew = 2480;
constexpr int32_t kLdBsSlop = 2880, kFmEnab = 109, kLdBsEnab = 420;
constexpr int32_t kXpSmRFirst = 2414, kXpSmRLast = 2422;

bool present(const SettingsDocument& d, const char* section, const char* key) {
    auto s = d.find(section);
    return s != d.end() && s->second.count(key) != 0;
}

bool missing_or_empty(const SettingsDocument& d, const char* section, const char* key) {
    return settings_lookup(d, section, key, "").empty();
}

float float_value(ParameterSet& set, int32_t id, bool& ok) {
    auto* f = parameter_as<FloatParameter>(set.get(id));
    ok = f != nullptr;
    return f ? f->get_value() : 0.0f;
}

void set_float(ParameterSet& set, int32_t id, float v) {
    if (auto* f = parameter_as<FloatParameter>(set.get(id))) {
        if (std::isfinite(v)) f->set_value(v);
    }
}

bool bool_on(ParameterSet& set, int32_t id) {
    auto* b = parameter_as<BoolParameter>(set.get(id));
    return b && b->value() != 0;
}

// The composite clip's L-R asymmetry rides on the composite's quadrature
// insert, which only the double-sideband composite carries: with single
// sideband on (and a sideband type other than the first) the asymmetry
// does nothing. The reader says so, as it says values outside their
// range; true when it did.
constexpr int32_t kCompossb = 2153, kCompssbt = 2156, kCompq = 4014;

bool tell_if_asymmetry_under_single_sideband(ParameterSet& set) {
    auto* type = parameter_as<ListParameter>(set.get(kCompssbt));
    if (!bool_on(set, kCompq) || !bool_on(set, kCompossb) || type == nullptr ||
        type->selected_value() == 0)
        return false;
    std::fprintf(stderr,
                 "Settings: [BS412] Composite clipping - Allow L-R asymmetry=1 does nothing with "
                 "Composite clipping - Single Side Band mode=1: the asymmetry rides only on the "
                 "double-sideband composite\n");
    return true;
}

struct AffinityDefault {
    const char* list_name;
    int32_t mask_id;
    int32_t list_id;
};
constexpr AffinityDefault kAffinityDefaults[] = {
    {"Affinity Processing main - list", 4066, 4058},
    {"Affinity Processing secondary - list", 4082, 4074},
    {"Affinity GUI - list", 2854, 3009},
    {"Affinity Server - list", 2855, 3010},
};

// ---- the conversions of older files' entries

// What one conversion reads and writes: the parameters (already holding the
// document's values when it runs after them) and the document itself.
struct LegacyInput {
    ParameterSet& set;
    const SettingsDocument& doc;
};

// The groups whose import converts an entry: the whole settings or the
// processing (`Legacy`), or those and one section besides.
enum class LegacyScope : uint8_t {
    Legacy,
    LegacyOrAgc,
    LegacyOrClipping,
    LegacyOrZadozer,
    Configuration
};

bool imports_legacy(int32_t g) {
    return g == kGroupAudio || g == kGroupAudioFm || g == kGroupAllSettings ||
           g == kGroupConfiguration || g == kSectionProcessing || g == kGroupProcessing;
}

bool in_scope(LegacyScope scope, int32_t g) {
    switch (scope) {
        case LegacyScope::Legacy: return imports_legacy(g);
        case LegacyScope::LegacyOrAgc: return imports_legacy(g) || g == kSectionAgc;
        case LegacyScope::LegacyOrClipping:
            return imports_legacy(g) || g == kSectionLimitClip || g == kSectionClipper;
        case LegacyScope::LegacyOrZadozer: return imports_legacy(g) || g == kSectionZadozer;
        case LegacyScope::Configuration: return g == kGroupConfiguration;
    }
    return false;
}

// "Equalize before multiband-compression" became "Equalize after multiband
// compression": the old switch, inverted.
void equalize_before_to_after(const LegacyInput& in) {
    const std::string old = settings_lookup(in.doc, "Multiband Compressor",
                                            "Equalize before multiband-compression", "");
    auto* after = parameter_as<BoolParameter>(in.set.get(kMbEnEqBf));
    if (after == nullptr) return;
    if (old == "0")
        after->set_value_text(0, "1");
    else if (old == "1")
        after->set_value_text(0, "0");
}

// "Dual band" and "Third band" became "Number of AGC bands".
void band_switches_to_band_count(const LegacyInput& in) {
    const std::string dual = settings_lookup(in.doc, "Pre Compressor", "Dual band", "");
    const std::string third = settings_lookup(in.doc, "Pre Compressor", "Third band", "");
    Parameter* bands = in.set.get(kAgBands);
    if (bands == nullptr) return;
    if (dual == "0")
        bands->set_value_text(0, "1");
    else if (dual == "1")
        bands->set_value_text(0, third == "1" ? "3" : "2");
}

// An affinity mask given without its list selects the list's mask entry.
void affinity_lists_follow_masks(const LegacyInput& in) {
    for (const auto& a : kAffinityDefaults) {
        if (!missing_or_empty(in.doc, "Vantrel Configuration", a.list_name)) continue;
        auto* mask = parameter_as<IntParameter>(in.set.get(a.mask_id));
        auto* list = parameter_as<ListParameter>(in.set.get(a.list_id));
        if (mask && list && mask->value() != 4294967295LL) list->select_value(1023);
    }
}

// The files that name the extra loudness drive are those written before
// the entries below existed.
bool names_extra_loudness(const SettingsDocument& doc) {
    return !missing_or_empty(doc, "Common", "Extra loudness");
}

// Extra loudness had no switch of its own: a drive above 1 was on.
void extra_loudness_switch_from_drive(const LegacyInput& in) {
    if (!names_extra_loudness(in.doc) ||
        !missing_or_empty(in.doc, "Common", "Extra loudness - Enabled"))
        return;
    bool ok;
    const float v = float_value(in.set, kLdVal, ok);
    if (auto* b = parameter_as<BoolParameter>(in.set.get(kLdEnab)); b && ok) b->set_value(v > 1.0f);
}

// The fallback clipping level follows the strict clipping level.
void fallback_clipping_from_strict(const LegacyInput& in) {
    if (!names_extra_loudness(in.doc) ||
        !present(in.doc, "Common",
                 "Extra loudness - New Bass Protection - Strict clipping - Never dynamically "
                 "raise bass level above") ||
        !missing_or_empty(in.doc, "Common",
                          "Extra loudness - New Bass Protection - Delay clipping - Fallback "
                          "clipping level"))
        return;
    bool ok;
    const float h = float_value(in.set, kLdBsClSt, ok);
    if (ok) set_float(in.set, kLdBsDeMx, std::fmax(h, std::fmin(0.5f * h + 0.5f, h + 0.2f)));
}

// "Flat frequency response" on its newer scale: 0.76 times the square root
// of the old value, the inverse of the old value the multiband list derives
// from the new one, (new / 0.76)^2.
void flat_response_to_new_scale(const LegacyInput& in) {
    if (!names_extra_loudness(in.doc) ||
        !present(in.doc, "Multiband Compressor 3", "Flat frequency response") ||
        !missing_or_empty(in.doc, "Multiband Compressor 3", "Flat frequency response new"))
        return;
    bool ok;
    const float v = float_value(in.set, kMb3FlatOld, ok);
    if (ok) set_float(in.set, kMb3FlatNew, std::sqrt(v) * 0.76f);
}

// Without its smooth-slope entry the engine's byte takes the slope switch
// where the FM transmitter, extra loudness and bass protection are all on.
void smooth_slope_from_switches(const LegacyInput& in) {
    uint8_t* flag = in.set.hooks().smooth_slope_flag;
    if (!names_extra_loudness(in.doc) || flag == nullptr ||
        !missing_or_empty(in.doc, "Common", "Extra loudness - New Bass Protection - Smooth Slope"))
        return;
    const bool all_on =
        bool_on(in.set, kFmEnab) && bool_on(in.set, kLdEnab) && bool_on(in.set, kLdBsEnab);
    *flag = all_on ? uint8_t(bool_on(in.set, kLdBsSlop)) : 0;
}

// The subtraction's values were once written with the other sign.
void subtract_values_positive(const LegacyInput& in) {
    for (int32_t id = kXpSmRFirst; id <= kXpSmRLast; ++id) {
        auto* f = parameter_as<FloatParameter>(in.set.get(id));
        if (f && f->get_value() < -0.09f) f->set_value(-f->get_value());
    }
}

// The entries of older files that the conversions read although no item
// of today carries them.
struct OldEntry {
    const char* section;
    const char* key;
};
constexpr OldEntry kOldEntries[] = {
    {"Multiband Compressor", "Equalize before multiband-compression"},
    {"Pre Compressor", "Dual band"},
    {"Pre Compressor", "Third band"},
};

int32_t old_entries_named(const SettingsDocument& doc) {
    int32_t n = 0;
    for (const OldEntry& e : kOldEntries) n += present(doc, e.section, e.key) ? 1 : 0;
    return n;
}

struct LegacyConversion {
    // Before the document's values are read, so that a newer entry the
    // document also holds wins; else after, from the values read.
    bool before_values;
    LegacyScope scope;
    void (*convert)(const LegacyInput&);
};

// In the order they are applied (the smooth slope reads the extra loudness
// switch that the drive may have set).
constexpr LegacyConversion kLegacyConversions[] = {
    {true, LegacyScope::Legacy, equalize_before_to_after},
    {true, LegacyScope::LegacyOrAgc, band_switches_to_band_count},
    {false, LegacyScope::Configuration, affinity_lists_follow_masks},
    {false, LegacyScope::LegacyOrClipping, extra_loudness_switch_from_drive},
    {false, LegacyScope::LegacyOrClipping, fallback_clipping_from_strict},
    {false, LegacyScope::LegacyOrClipping, flat_response_to_new_scale},
    {false, LegacyScope::LegacyOrClipping, smooth_slope_from_switches},
    {false, LegacyScope::LegacyOrZadozer, subtract_values_positive},
};

void convert_legacy_entries(bool before_values, int32_t g, const LegacyInput& in) {
    for (const LegacyConversion& c : kLegacyConversions) {
        if (c.before_values == before_values && in_scope(c.scope, g)) c.convert(in);
    }
}

}  // namespace

bool ParameterSet::import_settings_file(bool embedded, const std::string& path, int32_t g,
                                        bool verbose) {
    busy_ = 1;
    for (int k = 0; k < 100 && visibility_running_; ++k) ::usleep(1000);
    SettingsDocument doc;
    int32_t text_lines = 0;
    if (!read_settings_file(embedded, path, doc, &text_lines)) {
        last_import_ = ImportFindings{};
        busy_ = 0;
        return false;
    }
    import_settings_document(doc, g, verbose);
    last_import_.text_lines = text_lines;
    return true;
}

namespace {

// Says the value just read, as the verbose load lists it.
void list_value(Parameter& p, int i, int n) {
    if (i == 0) std::fprintf(stderr, "%s:%s = ", p.section_name(), p.value_name(0));
    auto* s = parameter_as<StringParameter>(&p);
    if (!(s && s->masked())) {
        const char* now = p.value_text(i);
        std::fputs(now ? now : "", stderr);
    }
    std::fputs(i + 1 < n ? "  " : "\n", stderr);
}

// The values of a group that a document names, read into their rows.
struct DocumentValues {
    std::vector<NamedValue> named;  // as the document gives them, each name once
    int32_t named_count = 0;        // every value it names, a name shared by points each time
    std::vector<LineSettingNothing> setting_nothing;    // lines meant for a row that set nothing
    std::set<const std::string*> setting_nothing_keys;  // their keys in the document, each once
};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The keys of a document's section that are another key but for blanks at
// their ends, by that key. A key is all that comes before the "=", blanks
// included, so `Post amplifier = 0.46` (edited by hand from an export's
// `Post amplifier=0.46`) names no setting and sets nothing; its value's
// blanks are the value's own and change nothing here.
using KeysButForBlanks = std::map<std::string, std::vector<std::string>>;

std::map<std::string, KeysButForBlanks> keys_but_for_blanks(const SettingsDocument& doc) {
    std::map<std::string, KeysButForBlanks> out;
    for (const auto& [section, entries] : doc) {
        for (const auto& entry : entries) {
            const std::string& key = entry.first;
            std::size_t from = 0;
            std::size_t to = key.size();
            while (from < to && is_blank(key[from])) ++from;
            while (to > from && is_blank(key[to - 1])) --to;
            if (from == to || (from == 0 && to == key.size())) continue;
            out[section][key.substr(from, to - from)].push_back(key);
        }
    }
    return out;
}

// Why a line whose key is `meant` but for blanks at its ends sets nothing.
std::string blanks_why(const std::string& key, const std::string& meant) {
    const bool before = is_blank(key.front());
    const bool after = is_blank(key.back());
    const std::size_t blanks = key.size() - meant.size();
    std::string why = "the setting's key is \"" + meant + "\", without the blank";
    if (blanks > 1) why += "s";
    if (before) why += " before it";
    if (before && after) why += " and";
    if (after) why += " before '='";
    return why;
}

// A name with each "%%" read as "%", as the name prints; empty for a name
// without "%%".
std::string printed_name(const std::string& key) {
    std::string printed;
    if (key.find("%%") == std::string::npos) return printed;
    for (std::size_t i = 0; i < key.size(); ++i) {
        printed += key[i];
        if (key[i] == '%' && i + 1 < key.size() && key[i + 1] == '%') ++i;
    }
    return printed;
}

// The line of a section that names `key`. A single setting's name is kept as
// its row writes it, a doubled "%%" included (the two attack times "Attack
// (time to drop 86%% in ms)"); builds before this one wrote the one of the
// single-band compressor with one "%", as the name prints. A name that holds
// "%%" is therefore also found with each "%%" read as "%" (`printed`), so
// those files keep working; where a section holds both spellings the one as
// written wins, and the other sets nothing.
SettingsSection::const_iterator named_line(const SettingsSection& entries, const std::string& key,
                                           const std::string& printed) {
    auto named = entries.find(key);
    if (named != entries.end() || printed.empty()) return named;
    return entries.find(printed);
}

// The lines of a section meant for one value of a row that set nothing: a
// one-sign spelling that the spelling as written wins over, and the keys
// that are the row's but for blanks at their ends (in either spelling).
void note_lines_setting_nothing(Parameter& p, int i, const SettingsSection& entries,
                                const KeysButForBlanks* near, const std::string& key,
                                const std::string& printed, DocumentValues& out) {
    if (!printed.empty()) {
        auto written = entries.find(key);
        auto one_sign = entries.find(printed);
        if (written != entries.end() && one_sign != entries.end() &&
            out.setting_nothing_keys.insert(&one_sign->first).second) {
            out.setting_nothing.push_back(
                LineSettingNothing{&p, i, printed, one_sign->second,
                                   "the section also holds " + key + "=" + written->second +
                                       ", the spelling an export writes, which is read instead"});
        }
    }
    if (near == nullptr) return;
    for (const std::string* meant : {&key, &printed}) {
        if (meant->empty()) continue;
        auto found = near->find(*meant);
        if (found == near->end()) continue;
        for (const std::string& line_key : found->second) {
            const auto line = entries.find(line_key);
            if (!out.setting_nothing_keys.insert(&line->first).second) continue;
            out.setting_nothing.push_back(
                LineSettingNothing{&p, i, line_key, line->second, blanks_why(line_key, *meant)});
        }
    }
}

// Every saved value takes the document's text, or its own text where the
// document does not name it. The items of a section come one after the
// other, so the document's section is looked up once per run of them. A
// list whose table other settings choose takes the table of the values
// read so far first (they come before it).
DocumentValues read_document_values(ParameterSet& set, const SettingsDocument& doc, int32_t g,
                                    bool verbose) {
    DocumentValues out;
    GroupRange r = set.group_range(g);
    const std::map<std::string, KeysButForBlanks> near_keys = keys_but_for_blanks(doc);
    std::string section;
    const SettingsDocument::mapped_type* entries = nullptr;
    const KeysButForBlanks* near = nullptr;
    bool section_known = false;
    std::string key;
    std::string printed;
    std::string previous_key;
    std::string text;
    for (int32_t pos = r.from; pos < r.to; ++pos) {
        Parameter* p = set.at(pos);
        if (!p->is_saved()) continue;
        auto* list = parameter_as<ListParameter>(p);
        if (list != nullptr) list->take_table_by_rule(set);
        const int n = p->value_count();
        for (int i = 0; i < n; ++i) {
            const char* current = p->value_text(i);
            if (!current) continue;
            text.assign(current);
            if (!section_known || section != p->section_name()) {
                section.assign(p->section_name());
                auto found = doc.find(section);
                entries = found == doc.end() ? nullptr : &found->second;
                auto near_found = near_keys.find(section);
                near = near_found == near_keys.end() ? nullptr : &near_found->second;
                section_known = true;
            }
            bool named_here = false;
            bool same_name = false;
            if (entries != nullptr) {
                key.assign(p->value_name(i));
                same_name = i > 0 && key == previous_key;
                previous_key = key;
                printed = printed_name(key);
                auto named = named_line(*entries, key, printed);
                named_here = named != entries->end();
                if (named_here) {
                    text = named->second;
                    ++out.named_count;
                }
                if (!same_name)
                    note_lines_setting_nothing(*p, i, *entries, near, key, printed, out);
            }
            const bool tell = named_here && !same_name;
            // A refused text is told as the load ends, with the value the
            // row keeps then.
            const bool taken = take_value_text(*p, i, text.c_str(), false);
            if (tell) {
                const bool listed = taken && list != nullptr && list->has_entry_text(text.c_str());
                out.named.push_back(NamedValue{p, i, text, std::string(), listed, !taken});
            }
            if (!taken) continue;
            if (verbose) list_value(*p, i, n);
        }
    }
    return out;
}

}  // namespace

void ParameterSet::import_settings_document(const SettingsDocument& doc, int32_t g, bool verbose) {
    busy_ = 1;
    last_import_ = ImportFindings{};
    if (imports_legacy(g)) last_import_.named_values = old_entries_named(doc);
    const bool full = g == kGroupAudio || g == kGroupAudioFm || g == kGroupAllSettings ||
                      g == kGroupConfiguration;
    const bool pnr = g == kSectionDehummer || full || g == kSectionRepair || g == kGroupRepair;
    if (pnr) {
        if (auto* b = parameter_as<BoolParameter>(get(kPnExtern))) b->set_value(0);
    }
    const LegacyInput legacy_input{*this, doc};
    convert_legacy_entries(true, g, legacy_input);
    DocumentValues values = read_document_values(*this, doc, g, verbose);
    last_import_.named_values += values.named_count;
    convert_legacy_entries(false, g, legacy_input);
    // What the rows made of the document, older entries converted: a value
    // the load's rules change from here on is told with what it becomes.
    for (NamedValue& n : values.named) {
        const char* read = n.parameter->value_text(n.element);
        n.read = read != nullptr ? read : "";
    }
    if (in_scope(LegacyScope::LegacyOrAgc, g)) agc_start_pending_ = 1;

    // The noise-reduction profiles come with a file that says it has them.
    if (pnr && bool_on(*this, kPnExtern) && hooks_.noise_profiles) {
        read_noise_profiles(doc, hooks_.noise_profiles);
        if (hooks_.pnr_data_present) *hooks_.pnr_data_present = 1;
        if (hooks_.pnr_loaded_flags) hooks_.pnr_loaded_flags[0] = hooks_.pnr_loaded_flags[1] = 1;
    }

    if (hooks_.set_all_default_crossovers) hooks_.set_all_default_crossovers(*this, false);
    apply_to_state();
    update_visibility(true);
    update_enabled();
    // The values as the load ends with them: what the settings places hold,
    // which the program reads back into the rows right after every load.
    // Reading them here already (the same pass, so nothing else changes)
    // lets the lines tell them: the visibility pass's rules may move a row
    // for a moment (the ordering of the centre frequencies raises the bands
    // above one set too high) without the places taking it, and what the
    // run uses and an export writes is what they hold. Ranges that depend
    // on other values (the post amplifier's on its 0 dB limit) are settled
    // now too.
    read_from_state();
    for (const NamedValue& n : values.named) tell_if_not_as_written(n);
    for (const LineSettingNothing& l : values.setting_nothing) tell_line_setting_nothing(l);
    // Once a run: the parameter set is the run's, and a later import of the
    // same run (a settings file read again) does not repeat it.
    if (asymmetry_told_ == 0 && tell_if_asymmetry_under_single_sideband(*this)) asymmetry_told_ = 1;
    busy_ = 0;
}

}  // namespace vantrel
