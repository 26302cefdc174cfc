// Checks that hold for the four parameter lists together, whatever rows they
// register: the range markers and the end of the configuration range sit
// where the groups need them, the enabling pass settles within its three
// runs, applying and reading back changes no value, identifiers are
// registered once, and an export of the settings is the whole saved
// vocabulary, section by section in order, and reads back to itself.

#include "tests/params/list_world.h"

#include "params/layout_items.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vantrel::test {
namespace {

// Positions of the four lists (A, B, C, D) in the registry.
struct ListSpans {
    int32_t begin[4];
    int32_t end[4];
};

ListSpans list_spans(ListWorld& w) {
    SettingsPlaces places{w.engine, w.chain};
    auto lists = make_standard_lists(places);
    ListSpans spans{};
    int32_t counter = 0;
    for (size_t k = 0; k < lists.size() && k < 4; ++k) {
        spans.begin[k] = counter;
        lists[k]->run(w.set(), Pass::Check, counter);
        spans.end[k] = counter;
    }
    return spans;
}

// One more run of the enabling pass of every list.
void run_enabling_once(ListWorld& w) {
    SettingsPlaces places{w.engine, w.chain};
    int32_t counter = 0;
    for (auto& list : make_standard_lists(places)) list->run(w.set(), Pass::Enabled, counter);
}

void expect_markers_in_place(ListWorld& w) {
    ParameterSet& set = w.set();
    const ListSpans spans = list_spans(w);
    ASSERT_EQ(spans.end[3], set.count());
    EXPECT_EQ(set.check_alignment(), 0);
    // The opening markers in their order, inside lists A and B.
    const int32_t opening[] = {kMarkerAllSettingsStart, kMarkerAudioFmStart, kMarkerAudioStart,
                               kMarkerRepairStart, kMarkerRepairEnd, kMarkerProcessingStart};
    int32_t last = -1;
    for (int32_t id : opening) {
        const int32_t p = set.position_of(id);
        ASSERT_GE(p, 0) << id;
        EXPECT_GT(p, last) << id;
        EXPECT_LT(p, spans.end[1]) << id;
        last = p;
    }
    EXPECT_LT(set.position_of(kMarkerAudioFmStart), spans.end[0]);
    EXPECT_GE(set.position_of(kMarkerAudioStart), spans.begin[1]);
    // The configuration range ends right before the four closing markers,
    // which end list C.
    const int32_t end = set.config_end();
    EXPECT_GT(end, last);
    const int32_t closing[] = {kMarkerProcessingEnd, kMarkerAudioEnd, kMarkerAudioFmEnd, kMarkerAllSettingsEnd};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(set.position_of(closing[k]), end + k) << closing[k];
        EXPECT_EQ(set.at(end + k)->kind(), ParameterKind::Marker);
    }
    EXPECT_EQ(end + 4, spans.end[2]);
    EXPECT_EQ(set.group_range(kGroupConfiguration).to, end);
}

void expect_enabling_settled(ListWorld& w) {
    ParameterSet& set = w.set();
    std::vector<bool> before;
    for (int32_t p = 0; p < set.count(); ++p) before.push_back(set.at(p)->enabled());
    run_enabling_once(w);
    for (int32_t p = 0; p < set.count(); ++p) {
        EXPECT_EQ(set.at(p)->enabled(), before[size_t(p)]) << "position " << p << ", id " << set.at(p)->id();
    }
}

// The typed value of a value item as bytes, for an exact comparison.
std::string value_bytes(Parameter* p) {
    auto bytes = [](const void* v, size_t n) { return std::string(static_cast<const char*>(v), n); };
    if (auto* b = dynamic_cast<BoolParameter*>(p)) { uint8_t v = b->value(); return bytes(&v, 1); }
    if (auto* f = dynamic_cast<FloatParameter*>(p)) { float v = f->get_value(); return bytes(&v, sizeof v); }
    if (auto* l = dynamic_cast<ListParameter*>(p)) { int32_t v = l->selected_value(); return bytes(&v, sizeof v); }
    if (auto* n = dynamic_cast<IntParameter*>(p)) { int64_t v = n->value(); return bytes(&v, sizeof v); }
    if (auto* s = dynamic_cast<StringParameter*>(p)) return s->text();
    if (auto* e = dynamic_cast<EqualizerParameter*>(p)) {
        return bytes(e->points(), sizeof(float) * size_t(e->value_count())) + bytes(&e->curve().level, sizeof(float));
    }
    return "";
}

bool is_value_item(const Parameter* p) {
    switch (p->kind()) {
    case ParameterKind::Bool: case ParameterKind::Float: case ParameterKind::Gain:
    case ParameterKind::InverseFloat: case ParameterKind::Int: case ParameterKind::HexMask:
    case ParameterKind::Digits: case ParameterKind::List: case ParameterKind::String:
    case ParameterKind::Equalizer:
        return true;
    default:
        return false;
    }
}

void expect_apply_then_read_changes_nothing(ListWorld& w) {
    ParameterSet& set = w.set();
    std::vector<std::string> before;
    for (int32_t p = 0; p < set.count(); ++p) {
        before.push_back(value_bytes(set.at(p)));
        set.at(p)->take_changed(0, 0);
    }
    set.apply_to_state();
    SettingsPlaces places{w.engine, w.chain};
    int32_t counter = 0;
    for (auto& list : make_standard_lists(places)) list->run(set, Pass::Read, counter);
    for (int32_t p = 0; p < set.count(); ++p) {
        Parameter* item = set.at(p);
        if (!is_value_item(item)) continue;
        EXPECT_EQ(value_bytes(item), before[size_t(p)]) << "id " << item->id();
        const bool marked = item->take_changed(0, 0);
        auto* list = dynamic_cast<ListParameter*>(item);
        if (list) {
            // A list's select marks it whenever an entry matches.
            if (list->selected_index() >= 0) {
                EXPECT_TRUE(marked) << "id " << item->id();
            }
        } else {
            EXPECT_FALSE(marked) << "id " << item->id();
        }
    }
}

// Identifiers that the lists register more than once on purpose (none).
const std::set<int32_t> kRepeatedIds = {};

// Saved items that share a section and display name, as their entries say:
// the two bytes of the Zadozer Edovovuz reset question meet under one key.
const std::set<std::pair<std::string, std::string>> kSharedNames = {
    {"Vantrel Configuration", "Don't ask if Zadozer Edovovuz bands must be reset when changing number of bands"},
};

void expect_ids_registered_once(ListWorld& w) {
    ParameterSet& set = w.set();
    std::map<int32_t, int> seen;
    for (int32_t p = 0; p < set.count(); ++p) {
        Parameter* item = set.at(p);
        if (item->id() == -1 || item->kind() == ParameterKind::LayoutRef) continue;
        ++seen[item->id()];
        if (!kRepeatedIds.count(item->id())) {
            EXPECT_EQ(set.position_of(item->id()), p) << item->id();
        }
    }
    for (const auto& [id, n] : seen) {
        if (!kRepeatedIds.count(id)) {
            EXPECT_EQ(n, 1) << "id " << id;
        }
    }
}

// Splits settings text into (section, key, value) lines.
struct Line {
    std::string section, key, value;
};
std::vector<Line> lines_of(const std::string& text, std::vector<std::string>& sections) {
    std::vector<Line> out;
    std::string section;
    size_t at = 0;
    while (at < text.size()) {
        size_t eol = text.find("\r\n", at);
        if (eol == std::string::npos) eol = text.size();
        const std::string line = text.substr(at, eol - at);
        at = eol + 2;
        if (!line.empty() && line[0] == '[') {
            section = line.substr(1, line.size() - 2);
            sections.push_back(section);
            continue;
        }
        const size_t eq = line.find('=');
        out.push_back({section, line.substr(0, eq), eq == std::string::npos ? "" : line.substr(eq + 1)});
    }
    return out;
}

void expect_export_is_the_vocabulary(ListWorld& w) {
    const std::string text = w.export_text();
    ASSERT_FALSE(text.empty());
    std::vector<std::string> sections;
    const std::vector<Line> lines = lines_of(text, sections);
    // Sections once each, in byte order.
    for (size_t k = 1; k < sections.size(); ++k) EXPECT_LT(sections[k - 1], sections[k]);
    std::map<std::pair<std::string, std::string>, int> written;
    for (const Line& l : lines) ++written[{l.section, l.key}];

    ParameterSet& set = w.set();
    const GroupRange range = set.group_range(kGroupConfiguration);
    std::set<std::pair<std::string, std::string>> heads, saved_names;
    for (int32_t p = range.from; p < range.to; ++p) {
        Parameter* item = set.at(p);
        if (!is_value_item(item) || !item->is_saved()) continue;
        const std::pair<std::string, std::string> head{item->section_name(), item->value_name(0)};
        const bool shared = kSharedNames.count(head) != 0;
        EXPECT_TRUE(saved_names.insert(head).second || shared)
            << "two saved items write " << head.first << ": " << head.second;
        if (shared && !heads.insert(head).second) continue;  // one line for both
        heads.insert(head);
        std::string previous;
        for (int i = 0; i < item->value_count(); ++i) {
            const std::string name = item->value_name(i);
            if (i > 0 && name == previous) continue;
            previous = name;
            EXPECT_EQ((written[{item->section_name(), name}]), 1) << item->section_name() << ": " << name;
            if (i == 0) {
                auto it = std::find_if(lines.begin(), lines.end(), [&](const Line& l) {
                    return l.section == item->section_name() && l.key == name;
                });
                if (it != lines.end()) {
                    EXPECT_EQ(it->value, item->value_text(0)) << name;
                }
            }
        }
    }
    // Items not saved are not written (unless a saved item has their name).
    for (int32_t p = range.from; p < range.to; ++p) {
        Parameter* item = set.at(p);
        if (!is_value_item(item) || item->is_saved()) continue;
        const std::pair<std::string, std::string> head{item->section_name(), item->value_name(0)};
        if (!saved_names.count(head)) {
            EXPECT_EQ(written.count(head), 0u) << head.first << ": " << head.second;
        }
    }
    // Within a section the first lines of the items come in byte order; the
    // further points of a curve follow their first line.
    std::map<std::string, std::string> last_head;
    for (const Line& l : lines) {
        if (!heads.count({l.section, l.key})) continue;
        EXPECT_LT(last_head[l.section], l.key) << l.section;
        last_head[l.section] = l.key;
    }
    // Nothing is written that no item of the range holds.
    EXPECT_EQ(lines.size(), [&] {
        size_t n = 0;
        for (const auto& [key, count] : written) n += size_t(count);
        return n;
    }());
}

void expect_whole_lists_hold(ListWorld& w) {
    {
        SCOPED_TRACE("markers");
        expect_markers_in_place(w);
    }
    {
        SCOPED_TRACE("enabling settled");
        expect_enabling_settled(w);
    }
    {
        SCOPED_TRACE("identifiers");
        expect_ids_registered_once(w);
    }
    {
        SCOPED_TRACE("export");
        expect_export_is_the_vocabulary(w);
    }
    {
        SCOPED_TRACE("apply then read");
        expect_apply_then_read_changes_nothing(w);
    }
}

TEST(WholeLists, HoldInEveryState) {
    struct Case {
        const char* name;
        const char* file;   // loaded first when not null
        std::function<void(ListWorld&)> setup;
    };
    const Case cases[] = {
        {"as constructed", nullptr, [](ListWorld&) {}},
        {"after loading an empty file", "", [](ListWorld&) {}},
        {"every group switched on",
         "[Dovo Duze]\nEnabled=1\n[Multiband Compressor 3]\nEnabled=1\nNumber of bands=9\n"
         "[Multiband Compressor 5]\nEnabled=1\n[Multiband Compressor]\nEnabled=1\n[Deravovu Vorez]\nHighs On=1\n"
         "[Output Filter]\nEnabled=1\n[Bass Boost]\nEnabled=1\n[Singleband Compressor 2]\nEnabled=1\n"
         "[Final Limiter]\nEnabled=1\nPre-limiter enabled=1\n[Common]\nExtra loudness - Enabled=1\nHard limit output=1\n"
         "Extra loudness - Pre-limiter enabled=1\nExtra loudness - Advanced Bass Protection=1\n"
         "Extra loudness - Controlled Distortion Enabled=1\n[Lossy compression output optimization]\nEnabled=1\n",
         [](ListWorld&) {}},
        {"a block heard", nullptr, [](ListWorld& w) {
             w.chain.hear.flags[19] = 1; w.chain.hear.selected = 19;
             w.chain.multiband3.enabled = 1;
             w.engine.LdEnab = 1;
             w.set().read_from_state();
         }},
        {"hidden band counts set", nullptr, [](ListWorld& w) {
             w.chain.multiband3.enabled = 1;
             w.chain.multiband5.enabled = 1;
             w.integer(10483).set_value(9);
             w.integer(10805).set_value(9);
             w.set().read_from_state();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListWorld w;
        if (c.file) {
            ASSERT_TRUE(w.load(c.file));
        }
        c.setup(w);
        expect_whole_lists_hold(w);
    }
}

TEST(WholeLists, ExportReadsBackToItself) {
    ListWorld first;
    const std::string exported = first.export_text();
    ASSERT_FALSE(exported.empty());
    ListWorld second;
    ASSERT_TRUE(second.load(exported));
    const std::string again = second.export_text();
    // "Preset active" holds -1 after construction, below its range (0 to
    // 65536): read back it becomes 0. Every other line is the same.
    std::vector<std::string> s1, s2;
    const std::vector<Line> a = lines_of(exported, s1), b = lines_of(again, s2);
    EXPECT_EQ(s1, s2);
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(a[k].key, b[k].key);
        if (a[k].key != "Preset active") {
            EXPECT_EQ(a[k].value, b[k].value) << a[k].section << ": " << a[k].key;
        }
    }
    // From then on the export is a fixed point, byte for byte.
    ListWorld third;
    ASSERT_TRUE(third.load(again));
    EXPECT_TRUE(third.export_text() == again);
}

// A value the rows of the whole lists do not take as it is written is told
// in one line, with what the load ends with: the value the settings places
// hold once the load's rules have run, the one an export writes.
TEST(WholeLists, ValuesNotTakenAsWrittenAreToldAsTheLoadEndsWithThem) {
    struct Case {
        const char* name;
        std::string file;
        std::string told;
        const char* section;  // the value an export writes afterwards
        const char* key;
        std::string exported;
    };
    const std::string long_ps(8193, 'p');
    const std::string long_language(128, 'l');
    const Case cases[] = {
        {"an alternative frequency on the other medium-wave raster",
         "[FM Transmitter]\nPre-emphasis time=75\nRDS Alternative frequency 1=1251",
         "Settings: [FM Transmitter] RDS Alternative frequency 1=1251 matches no entry; used as "
         "0\n",
         "FM Transmitter", "RDS Alternative frequency 1", "0"},
        {"an alternative frequency written in another form",
         "[FM Transmitter]\nRDS Alternative frequency 1=97.00",
         "Settings: [FM Transmitter] RDS Alternative frequency 1=97.00 matches no entry; used as "
         "0\n",
         "FM Transmitter", "RDS Alternative frequency 1", "0"},
        {"a list text with a blank after it", "[Common]\nLatency (samples)=2048 ",
         "Settings: [Common] Latency (samples)=2048  matches no entry; used as 4096\n", "Common",
         "Latency (samples)", "4096"},
        {"a waveform interval held to its range",
         "[Vantrel Configuration]\nMain waveform displays interval time=20",
         "Settings: [Vantrel Configuration] Main waveform displays interval time=20 is outside its "
         "range 0.00125 to 10; used as 10.000000\n",
         "Vantrel Configuration", "Main waveform displays interval time", "10.000000"},
        {"a waveform interval that is no finite number",
         "[Vantrel Configuration]\nMain waveform displays interval time=nan",
         "Settings: [Vantrel Configuration] Main waveform displays interval time=nan is not a "
         "number; used as 0.012500\n",
         "Vantrel Configuration", "Main waveform displays interval time", "0.012500"},
        {"a PS text longer than its row", "[FM Transmitter]\nRDS PS text=" + long_ps,
         "Settings: [FM Transmitter] RDS PS text=" + long_ps +
             " is longer than the 8192 characters its row holds; used as its first 8192 "
             "characters\n",
         "FM Transmitter", "RDS PS text", long_ps.substr(0, 8192)},
        {"a language of its own longer than the list keeps",
         "[Vantrel Configuration]\nLanguage=" + long_language,
         "Settings: [Vantrel Configuration] Language=" + long_language +
             " is longer than the 127 characters its row holds; used as its first 127 "
             "characters\n",
         "Vantrel Configuration", "Language", long_language.substr(0, 127)},
        {"a gate level raised to its band's freeze level",
         "[Multiband Compressor 3]\nRelease Gate Stop band 1=658839.75\nGate level band 1=0",
         "Settings: [Multiband Compressor 3] Gate level band 1=0 is changed by the load's rules, "
         "to a value outside its range 0 to 524288; used as 658839.75\n",
         "Multiband Compressor 3", "Gate level band 1", "658839.75"},
        {"a gate slowdown raised to its band's freeze level",
         "[Multiband Compressor 5]\nRelease Gate Stop band 1=1000\nRelease Gate Slowdown band 1=10",
         "Settings: [Multiband Compressor 5] Release Gate Slowdown band 1=10 is changed by the "
         "load's rules; used as 1000\n",
         "Multiband Compressor 5", "Release Gate Slowdown band 1", "1000"},
        // The ordering of the centre frequencies raises band 4 to band 3 for
        // a moment; the load ends with band 4 as it is written.
        {"a centre frequency that the ordering passes over",
         "[Multiband Compressor 3]\nCenter frequency band 3=30000\nCenter frequency band 4=659.5",
         "Settings: [Multiband Compressor 3] Center frequency band 3=30000 is outside its range 0 "
         "to 24000; used as it is\n",
         "Multiband Compressor 3", "Center frequency band 4", "659.5"},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // A text that names no number leaves the row its value, which the line
    // names: a settings file is read over the reset values, so a switch
    // keeps its reset (off for the equaliser, on for the stereo stage) and
    // a number row its own (the low-pass's 20000).
    struct Kept {
        const char* section;
        const char* key;
        const char* told;
        const char* exported;
    };
    const Kept kept[] = {
        {"Equalizer", "Enabled", "0 (off)", "0"},
        {"Stereo", "Enabled", "1 (on)", "1"},
        {"Output Filter", "Lowpass filter", "20000", "20000"},
    };
    struct NoNumber {
        const char* text;
        const char* words;
    };
    const NoNumber no_numbers[] = {{"nan", "is not a number"}, {"inf", "is infinite"}};
    for (const Kept& k : kept) {
        for (const NoNumber& n : no_numbers) {
            const std::string entry = std::string(k.key) + "=" + n.text;
            all.push_back({"a text that names no number",
                           std::string("[") + k.section + "]\n" + entry,
                           std::string("Settings: [") + k.section + "] " + entry + " " + n.words +
                               "; used as " + k.told + "\n",
                           k.section, k.key, k.exported});
        }
    }
    // A number too large even for a double is a number: a switch reads the
    // whole number it begins with; a row that takes fractions holds no
    // number beyond a float's range and keeps its value.
    const std::string switch_one =
        " is read as the whole number 1 (a switch reads no fraction or exponent); used as 1 (on)\n";
    all.push_back({"a switch given a number beyond a double's range", "[Equalizer]\nEnabled=1e399",
                   "Settings: [Equalizer] Enabled=1e399" + switch_one, "Equalizer", "Enabled",
                   "1"});
    all.push_back({"a switch on given a number beyond a double's range", "[Stereo]\nEnabled=1e399",
                   "Settings: [Stereo] Enabled=1e399" + switch_one, "Stereo", "Enabled", "1"});
    all.push_back({"a setting that takes fractions given a number beyond a double's range",
                   "[Output Filter]\nLowpass filter=1e399",
                   "Settings: [Output Filter] Lowpass filter=1e399 is beyond a float's range (too "
                   "far from 0 for a setting that takes fractions); used as 20000\n",
                   "Output Filter", "Lowpass filter", "20000"});
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(c.file);
        ListWorld w;
        testing::internal::CaptureStderr();
        ASSERT_TRUE(w.load(c.file));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.told);
        EXPECT_EQ(exported_value(w.exported(), c.section, c.key), c.exported);
    }
}

// A row whose entry says it is not resettable keeps its value through a
// group reset, of every class, while its resettable neighbours go back to
// their defaults.
TEST(WholeLists, RowsThatAreNotResettableKeepTheirValuesThroughAReset) {
    struct Case {
        int32_t id;
        const char* text;  // set, then applied to the engine settings
        bool resettable;
    };
    const Case cases[] = {
        {265, "123", false},    // Main Window position X
        {269, "1", false},      // Main Window Maximized
        {527, "10340", false},  // Startup window top
        {532, "12", false},     // Preset active
        {9054, "my.kvs", false},  // Recent file 1
        {1545, "Expert", false},  // Operating mode
        {10855, "studio", false},  // Extra info in title bar
        {525, "8090", false},   // Port
        {234, "0.25", false},   // Display synchronization - External delay
        {237, "1", true},       // Bypass Vantrel
        {4057, "0.5", true},    // CPU usage - Quality (new style)
        {238, "1", true},       // Iconify at startup
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ListWorld w;
        Parameter& p = w.at(c.id);
        const std::string before = p.value_text(0);
        ASSERT_NE(before, c.text);
        p.set_value_text(0, c.text);
        w.set().apply_to_state();
        ASSERT_STREQ(p.value_text(0), c.text);
        w.set().reset_group(kGroupConfiguration, kResetDefault, false);
        EXPECT_EQ(std::string(p.value_text(0)), c.resettable ? before : std::string(c.text));
    }
}

}  // namespace
}  // namespace vantrel::test
