// The import of a settings file into the parameters of a group
// (ParameterSet::import_settings_file, through the document the reader
// makes of it): the conversions of keys from older files, the values set
// by their rows' rules and told where they differ from the file, the
// affinity lists, the noise-reduction profiles, and the derived defaults
// and engine settings after them.
#include "params/near_names.h"
#include "params/noise_profiles.h"
#include "params/parameter_set.h"
#include "params/settings_file.h"
#include "params/value_parameters.h"
#include "params/value_text.h"
#include "platform/shown_text.h"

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
// of today carries them, with the item each is read into and the groups
// whose import reads it.
struct OldEntry {
    const char* section;
    const char* key;
    int32_t read_into;
    LegacyScope scope;
};
constexpr OldEntry kOldEntries[] = {
    {"Multiband Compressor", "Equalize before multiband-compression", kMbEnEqBf,
     LegacyScope::Legacy},
    {"Pre Compressor", "Dual band", kAgBands, LegacyScope::LegacyOrAgc},
    {"Pre Compressor", "Third band", kAgBands, LegacyScope::LegacyOrAgc},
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
    SettingsTextNotes notes;
    if (!read_settings_file(embedded, path, doc, &notes)) {
        last_import_ = ImportFindings{};
        busy_ = 0;
        return false;
    }
    import_settings_document(doc, g, verbose, &notes);
    last_import_.text_lines = notes.text_lines;
    return true;
}

namespace {

// Says the value just read, as the verbose load lists it.
void list_value(Parameter& p, int i, int n) {
    if (i == 0) std::fprintf(stderr, "%s:%s = ", p.section_name(), p.value_name(0));
    auto* s = parameter_as<StringParameter>(&p);
    if (!(s && s->masked())) {
        const char* now = p.value_text(i);
        std::fputs(shown_text(now ? now : "").c_str(), stderr);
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

// The names a settings file is matched against: the sections that hold a
// setting, the noise profiles' sections and those of the older entries the
// conversions read, and per section the keys of its settings (a name that
// holds "%%" in both spellings) and of those older entries. A line that
// gives one of them exactly is never told as nearly another.
struct KnownNames {
    std::map<std::string, std::set<std::string>> keys;
    std::set<std::string> sections;
    // A section's name with its blanks set aside -> the section (the first
    // of those that fold alike).
    std::map<std::string, std::string> by_folded;
};

KnownNames known_names(ParameterSet& set) {
    KnownNames known;
    auto add_section = [&known](const std::string& section) {
        if (known.sections.insert(section).second)
            known.by_folded.emplace(blanks_set_aside(section), section);
    };
    for (int32_t pos = 0; pos < set.count(); ++pos) {
        Parameter* p = set.at(pos);
        const std::string section = p->section_name() != nullptr ? p->section_name() : "";
        add_section(section);
        std::set<std::string>& keys = known.keys[section];
        for (int i = 0; i < p->value_count(); ++i) {
            const char* name = p->value_name(i);
            if (name == nullptr) continue;
            const std::string key = name;
            keys.insert(key);
            const std::string printed = printed_name(key);
            if (!printed.empty()) keys.insert(printed);
        }
    }
    for (const std::string& section : noise_profile_sections()) add_section(section);
    for (const OldEntry& e : kOldEntries) {
        add_section(e.section);
        known.keys[e.section].insert(e.key);
    }
    return known;
}

// The lines of one section of a document that give no known key of it,
// each by its key folded: the entries, and the lines without "=" whose text
// before the first ":" would be the key.
struct NearLines {
    std::map<std::string, std::vector<const std::string*>> entries;
    std::map<std::string, std::vector<const std::string*>> colon_lines;
};

// `known`: the keys to leave out (null for none: a line without "=" names
// no key, whatever comes before its ":").
void index_keys(const SettingsSection& lines, const std::set<std::string>* known,
                std::map<std::string, std::vector<const std::string*>>& out) {
    for (const auto& line : lines) {
        if (known == nullptr || known->count(line.first) == 0)
            out[folded_name(line.first)].push_back(&line.first);
    }
}

// Per section that holds settings, its lines that give no known key. A key
// is matched exactly, as an export writes it: all that comes before the
// "=", blanks and letter case included, so `Post amplifier = 0.46`,
// `post amplifier=0.46` and `Post  amplifier=0.46` (edited by hand from an
// export's `Post amplifier=0.46`) name no setting and set nothing, nor does
// `Post amplifier:0.46`, a line without "="; these are found here by the
// key they fold to. A value's blanks are the value's own and change
// nothing here.
std::map<std::string, NearLines> near_lines(const SettingsDocument& doc,
                                            const SettingsTextNotes* notes,
                                            const KnownNames& known) {
    std::map<std::string, NearLines> out;
    for (const auto& [section, entries] : doc) {
        auto keys = known.keys.find(section);
        if (keys != known.keys.end()) index_keys(entries, &keys->second, out[section].entries);
    }
    if (notes == nullptr) return out;
    for (const auto& [section, lines] : notes->colon_lines) {
        if (known.keys.count(section) != 0) index_keys(lines, nullptr, out[section].colon_lines);
    }
    return out;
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

// Why the one-sign spelling of `key` sets nothing where the section holds
// the line as written.
std::string written_spelling_wins(const std::string& key, const std::string& value) {
    return "the section also holds " + key + "=" + shown_text(value) +
           ", the spelling an export writes, which is read instead";
}

constexpr NameEnds kKeyEnds{"before it", "before '='"};
constexpr NameEnds kColonKeyEnds{"before it", "before ':'"};

// Where a section holds lines meant for `meant` that give it but for case
// and blanks, or with ":" for "=": one line setting nothing for each, once,
// `what` naming the key ("the setting's key") and `written_wins` said after
// the differences (empty: nothing more).
struct MeantKey {
    Parameter* parameter;
    int element;
    const std::string* section;
    const std::string& key;
    const char* what;
    std::string written_wins;
};

void note_near_lines(const MeantKey& m, const SettingsSection* entries,
                     const SettingsSection* colon_lines, const NearLines& near,
                     DocumentValues& out) {
    const std::string folded = folded_name(m.key);
    const bool colon_kinds[] = {false, true};
    for (const bool colon : colon_kinds) {
        const auto& index = colon ? near.colon_lines : near.entries;
        const SettingsSection* lines = colon ? colon_lines : entries;
        auto found = index.find(folded);
        if (found == index.end() || lines == nullptr) continue;
        for (const std::string* line_key : found->second) {
            if (!out.setting_nothing_keys.insert(line_key).second) continue;
            std::string why = std::string(m.what) + " is \"" + m.key + "\"" +
                              name_differences(*line_key, m.key, colon ? kColonKeyEnds : kKeyEnds);
            if (colon) why += ", with '=' after it where the line has ':'";
            if (!m.written_wins.empty())
                why += ", and written so it would still set nothing: " + m.written_wins;
            out.setting_nothing.push_back(LineSettingNothing{m.parameter, m.element, *line_key,
                                                             lines->at(*line_key), why, *m.section,
                                                             colon ? ':' : '='});
        }
    }
}

// The lines of a section meant for one value of a row that set nothing: a
// one-sign spelling that the spelling as written wins over, and the lines
// that give the row's key (in either spelling) but for case and blanks, or
// with ":" for "=".
struct SectionLines {
    const std::string* name = nullptr;
    const SettingsSection* entries = nullptr;
    const SettingsSection* colon_lines = nullptr;
    const NearLines* near = nullptr;
};

void note_lines_setting_nothing(Parameter& p, int i, const SectionLines& s, const std::string& key,
                                const std::string& printed, DocumentValues& out) {
    const auto written =
        s.entries != nullptr ? s.entries->find(key) : SettingsSection::const_iterator{};
    const bool written_there = s.entries != nullptr && written != s.entries->end();
    if (!printed.empty() && written_there) {
        auto one_sign = s.entries->find(printed);
        if (one_sign != s.entries->end() &&
            out.setting_nothing_keys.insert(&one_sign->first).second) {
            out.setting_nothing.push_back(
                LineSettingNothing{&p, i, printed, one_sign->second,
                                   written_spelling_wins(key, written->second), *s.name, '='});
        }
    }
    if (s.near == nullptr) return;
    note_near_lines({&p, i, s.name, key, "the setting's key", ""}, s.entries, s.colon_lines,
                    *s.near, out);
    if (!printed.empty()) {
        note_near_lines({&p, i, s.name, printed, "the setting's key",
                         written_there ? written_spelling_wins(key, written->second) : ""},
                        s.entries, s.colon_lines, *s.near, out);
    }
}

// Every saved value takes the document's text, or its own text where the
// document does not name it. The items of a section come one after the
// other, so the document's section is looked up once per run of them. A
// list whose table other settings choose takes the table of the values
// read so far first (they come before it).
DocumentValues read_document_values(ParameterSet& set, const SettingsDocument& doc,
                                    const SettingsTextNotes* notes, const KnownNames& known,
                                    int32_t g, bool verbose) {
    DocumentValues out;
    GroupRange r = set.group_range(g);
    const std::map<std::string, NearLines> near = near_lines(doc, notes, known);
    // The lines of the document's section `name`.
    auto lines_of_section = [&doc, &near, notes](const std::string& name) {
        SectionLines s;
        s.name = &name;
        auto found = doc.find(name);
        s.entries = found == doc.end() ? nullptr : &found->second;
        if (notes != nullptr) {
            auto colons = notes->colon_lines.find(name);
            s.colon_lines = colons == notes->colon_lines.end() ? nullptr : &colons->second;
        }
        auto near_found = near.find(name);
        s.near = near_found == near.end() ? nullptr : &near_found->second;
        return s;
    };
    std::string section;
    SectionLines lines;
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
                lines = lines_of_section(section);
                section_known = true;
            }
            bool named_here = false;
            bool same_name = false;
            if (lines.entries != nullptr || lines.colon_lines != nullptr) {
                key.assign(p->value_name(i));
                same_name = i > 0 && key == previous_key;
                previous_key = key;
                printed = printed_name(key);
                if (lines.entries != nullptr) {
                    auto named = named_line(*lines.entries, key, printed);
                    named_here = named != lines.entries->end();
                    if (named_here) {
                        text = named->second;
                        ++out.named_count;
                    }
                }
                if (!same_name) note_lines_setting_nothing(*p, i, lines, key, printed, out);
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
    // The older entries the conversions read are told as the row they are
    // read into.
    for (const OldEntry& e : kOldEntries) {
        Parameter* into = set.get(e.read_into);
        if (into == nullptr || !in_scope(e.scope, g)) continue;
        section.assign(e.section);
        lines = lines_of_section(section);
        if (lines.near == nullptr) continue;
        key.assign(e.key);
        const std::string what =
            std::string("the key of older files read into \"") + into->value_name(0) + "\"";
        note_near_lines({into, 0, lines.name, key, what.c_str(), ""}, lines.entries,
                        lines.colon_lines, *lines.near, out);
    }
    return out;
}

// Each section header line with blanks before its "[" (read as the header
// it is), with the section it was read as.
void tell_indented_headers(const SettingsTextNotes& notes) {
    for (const SettingsTextNotes::IndentedHeader& h : notes.indented_headers) {
        const std::string blanks = blank_words(h.text.substr(0, h.text.find('[')));
        if (h.text.find(']') == std::string::npos) {
            std::fprintf(stderr,
                         "Settings: line %d \"%s\" has %s before its '[': read as the section with "
                         "the empty name, as the line has no ']'.\n",
                         h.line, shown_text(h.text).c_str(), blanks.c_str());
        } else {
            std::fprintf(stderr,
                         "Settings: line %d \"%s\" has %s before its '[': read as the section "
                         "[%s].\n",
                         h.line, shown_text(h.text).c_str(), blanks.c_str(),
                         shown_text(h.section).c_str());
        }
    }
}

constexpr NameEnds kSectionEnds{"after '['", "before ']'"};

// The known section that `name` is but for ASCII letter case and blanks
// (spaces, tabs, wherever they stand: "FinalLimiter" and "Final  Limiter"
// for "Final Limiter"), the section itself among them; null for none.
const std::string* section_near(const std::string& name, const KnownNames& known) {
    const std::string folded = blanks_set_aside(name);
    auto near = known.by_folded.find(folded);
    if (folded.empty() || near == known.by_folded.end()) return nullptr;
    return &near->second;
}

// "its name=value line sets" or "its N name=value lines set".
std::string lines_set(int64_t lines, const char* whose) {
    return lines == 1 ? std::string(whose) + " name=value line sets"
                      : std::string(whose) + " " + std::to_string(lines) + " name=value lines set";
}

// A section that is no known section but one of them but for ASCII letter
// case and blanks ("[stereo]", "[ Stereo]", "[Multiband  Compressor 3]",
// "[FinalLimiter]") is not read as that section: a settings file is
// matched exactly, as exports write it, and another edition reading the
// same file would not read it either, so the file would set other values
// there than here. Its lines set nothing, as for any unknown section, and
// this line names the section it nearly is and how many lines set nothing.
// A section near no known one (older files' "[AGC]" or "[Preset info]") is
// passed over without a word.
void tell_sections_near_known(const SettingsDocument& doc, const SettingsTextNotes* notes,
                              const KnownNames& known) {
    for (const auto& [section, entries] : doc) {
        if (known.sections.count(section) != 0) continue;
        const std::string* near = section_near(section, known);
        if (near == nullptr) continue;
        auto counted = notes != nullptr ? notes->entry_lines.find(section)
                                        : std::map<std::string, int32_t>::const_iterator{};
        const int64_t lines = notes != nullptr && counted != notes->entry_lines.end()
                                  ? counted->second
                                  : static_cast<int64_t>(entries.size());
        std::fprintf(stderr,
                     "Settings: [%s] is no section, and %s nothing: the section is [%s]%s\n",
                     shown_text(section).c_str(), lines_set(lines, "its").c_str(), near->c_str(),
                     name_differences(section, *near, kSectionEnds).c_str());
    }
}

// A line that a known section's header would be but for a bracket left
// out or doubled (and ASCII letter case and blanks): the reader's rule
// reads "[Final Limiter" (no "]") as the section with the empty name,
// "[[Final Limiter]]" as the section "[Final Limiter", which no setting
// belongs to, so the lines under them set nothing; and "Final Limiter]"
// as no header at all, so the lines after it are read in the section
// before it. The rule stays as it is (a settings file is matched exactly,
// as another edition reads it too); this line names the header meant, what
// the line was read as and what became of the lines after it.
void tell_bracket_line(const SettingsTextNotes::BracketLine& b, const KnownNames& known) {
    const std::size_t first = b.text.find_first_not_of(" \t");
    // The name written: after the "[" and any doubled ones, up to the
    // first "]" or the line's end; without "[", all before the last "]".
    std::size_t from = first;
    std::size_t opened = 0;
    while (b.header && from < b.text.size() && b.text[from] == '[') {
        ++from;
        ++opened;
    }
    const std::size_t close = b.text.find(']', from);
    const std::size_t to = !b.header                    ? b.text.find_last_of(']')
                           : close == std::string::npos ? b.text.size()
                                                        : close;
    const std::string written = b.text.substr(from, to - from);
    if (written.find_first_of("[]") != std::string::npos) return;
    const std::string* near = section_near(written, known);
    if (near == nullptr || b.entry_lines == 0) return;  // no line under it: nothing is lost
    const bool closed = b.header && close != std::string::npos;
    const NameEnds ends{"after '['", closed || !b.header ? "before ']'" : "at the line's end"};
    std::string differences = name_differences(written, *near, ends);
    if (opened > 1) differences += ", with one '[' where the line has " + std::to_string(opened);
    const std::string line = shown_text(b.text);
    if (!b.header) {
        // Before any header the lines are in the section with the empty
        // name, where no setting is.
        std::string in = "the section with the empty name, where no setting is";
        if (!b.section.empty()) in = "[" + shown_text(b.section) + "], the section before it";
        std::string after = "the name=value line after it is read";
        if (b.entry_lines != 1)
            after = "the " + std::to_string(b.entry_lines) + " name=value lines after it are read";
        std::fprintf(stderr,
                     "Settings: line %d \"%s\" is no header, as it does not begin with '[': the "
                     "section is [%s]%s, and %s in %s\n",
                     b.line, line.c_str(), near->c_str(), differences.c_str(), after.c_str(),
                     in.c_str());
        return;
    }
    const std::string read_as =
        closed ? "the section [" + shown_text(b.section) + "]"
               : std::string("the section with the empty name, as it has no ']'");
    std::fprintf(stderr,
                 "Settings: line %d \"%s\" is read as %s, and %s nothing: the section is [%s]%s\n",
                 b.line, line.c_str(), read_as.c_str(), lines_set(b.entry_lines, "its").c_str(),
                 near->c_str(), differences.c_str());
}

}  // namespace

void ParameterSet::import_settings_document(const SettingsDocument& doc, int32_t g, bool verbose,
                                            const SettingsTextNotes* notes) {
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
    const KnownNames known = known_names(*this);
    DocumentValues values = read_document_values(*this, doc, notes, known, g, verbose);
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
    if (notes != nullptr) tell_indented_headers(*notes);
    tell_sections_near_known(doc, notes, known);
    if (notes != nullptr) {
        for (const SettingsTextNotes::BracketLine& b : notes->bracket_lines)
            tell_bracket_line(b, known);
    }
    for (const NamedValue& n : values.named) tell_if_not_as_written(n);
    for (const LineSettingNothing& l : values.setting_nothing) tell_line_setting_nothing(l);
    // Once a run: the parameter set is the run's, and a later import of the
    // same run (a settings file read again) does not repeat it.
    if (asymmetry_told_ == 0 && tell_if_asymmetry_under_single_sideband(*this)) asymmetry_told_ = 1;
    busy_ = 0;
}

}  // namespace vantrel
