// What -p ROW -x exports for the rows whose exported values once read
// otherwise than their bodies give them: the bodies of FM 0x1008 (the old
// multiband compressor's bands), FM 0x1009 (the phase equaliser curve) and
// 0x22002 (Zadozer Edovovuz 2, the stereo delay's peak detection and the
// switched-off singleband compressor 2) export their own values; and the
// rules of the parameter lists that change a value after the body: a gate
// level never stays below its gate freeze level, the old flat frequency
// response of Multiband Compressor 3 is derived from the new one, and a
// detection type exports its settings text ("RMS (improved)", which the
// interface labels "RMS").
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/run_vantrel.h"
#include "tests/params/lists_fixture.h"

namespace vantrel::testing {
namespace {

using Settings = std::map<std::pair<std::string, std::string>, std::string>;

// The settings that `-p row -x` writes.
Settings export_of(const std::string& row) {
    ScratchDir dir;
    EXPECT_FALSE(dir.path().empty());
    const RunResult r = run_vantrel(dir, {"-q", "-p", row, "-x", "row.kvs"}, {});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return settings_of(slurp(dir.file("row.kvs")));
}

// The exported text of one entry; fails the test when it is missing.
std::string entry(const Settings& s, const std::string& section, const std::string& key) {
    const auto it = s.find({section, key});
    EXPECT_NE(it, s.end()) << section << ":" << key;
    return it == s.end() ? std::string() : it->second;
}

// A number text read as the 32-bit float the parameters hold; the export
// prints "%.9f" (curve points "%.7f"), the tables below the shortest decimal
// of the same float.
bool number_of(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && *end == '\0';
}

std::string test_name_of(std::string row) {
    for (char& c : row) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return row;
}

// ------------------------------------------------------------ the bodies' own values

struct Value {
    const char* section;
    const char* key;
    const char* value;  // a number, or a list text
};

struct RowValues {
    const char* row;
    std::vector<Value> values;
};

void PrintTo(const RowValues& c, std::ostream* os) { *os << c.row; }

// 0x1008: the ten bands of the old multiband compressor (its display names
// number the bands from -1), as that body's own table gives them, not those
// of FM 0x1007.
const std::vector<Value> k1008 = {
    {"Multiband Compressor", "Center frequency - Band -1", "54.7"},
    {"Multiband Compressor", "Center frequency - Band 0", "110.2"},
    {"Multiband Compressor", "Center frequency - Band 3", "800.1"},
    {"Multiband Compressor", "Center frequency - Band 4", "1398.768"},
    {"Multiband Compressor", "Equalizer position - Band -1", "1.356"},
    {"Multiband Compressor", "Equalizer position - Band 3", "1.5"},
    {"Multiband Compressor", "Equalizer position - Band 8", "1.567"},
    {"Multiband Compressor", "Attack speed - Band -1", "9.777e-06"},
    {"Multiband Compressor", "Attack speed - Band 0", "2.344e-05"},
    {"Multiband Compressor", "Attack speed - Band 8", "3.707e-05"},
    {"Multiband Compressor", "Decay speed - Band -1", "6.627e-05"},
    {"Multiband Compressor", "Decay speed - Band 2", "0.000853"},
    {"Multiband Compressor", "Decay speed - Band 8", "0.004811"},
    {"Multiband Compressor", "Relative clip position - Band -1", "2.067"},
    {"Multiband Compressor", "Relative clip position - Band 8", "1.717"},
    {"Multiband Compressor", "Maximum volume - Band 8", "4902"},
};

// 0x22002: what its Parts leave open and the table of 0x22003 gives for it.
const std::vector<Value> k22002 = {
    {"Zadozer Edovovuz 2", "Band coupling", "0.25"},
    {"Zadozer Edovovuz 2", "Band coupling - First band freedom", "0.65"},
    {"Zadozer Edovovuz 2", "Band coupling - Last band freedom", "0.65"},
    {"Zadozer Edovovuz 2", "Flat frequency response", "0.44"},
    {"Zadozer Edovovuz 2", "Multiplier - band 1", "0.800691009"},
    {"Zadozer Edovovuz 2", "Multiplier - band 2", "0.698618531"},
    {"Zadozer Edovovuz 2", "Multiplier - band 3", "0.698618650"},
    {"Zadozer Edovovuz 2", "Multiplier - band 4", "0.698618293"},
    {"Zadozer Edovovuz 2", "Multiplier - band 6", "0.86"},
    {"Zadozer Edovovuz 2", "Multiplier - band 9", "0.8"},
    {"Zadozer Edovovuz 2", "Dynamics Detection - band 1", "0.2"},
    {"Zadozer Edovovuz 2", "Follow speed - band 1", "0.00001"},
    {"Zadozer Edovovuz 2", "Follow speed - band 9", "0.00001"},
    {"Zadozer Edovovuz 2", "New method Multiply - band 4", "0.4"},
    {"Zadozer Edovovuz 2", "New method Subtract - band 1", "0.15"},
    {"Zadozer Edovovuz 2", "New method Subtract - band 9", "0.5"},
    {"Zadozer Edovovuz 2", "New method Max - band 1", "1"},
    {"Zadozer Edovovuz 2", "Punch Multiplier - band 1", "1"},
    {"Zadozer Edovovuz 2", "Punch Subtract - band 1", "0"},
    {"Zadozer Edovovuz 2", "Punch spread time multiplier - band 1", "2.5"},
    {"Zadozer Edovovuz 2", "Punch spread time multiplier - band 9", "1.7"},
    {"Zadozer Edovovuz 2", "Punch big spike removal - band 8", "3.3"},
    {"Zadozer Edovovuz 2", "Smooth time Left (dB/ms) - band 1", "0.15"},
    {"Zadozer Edovovuz 2", "Smooth time Left (dB/ms) - band 9", "0.9"},
    {"Zadozer Edovovuz 2", "Smooth time Right (dB/ms) - band 1", "0.01"},
    {"Zadozer Edovovuz 2", "Smooth time Right (dB/ms) - band 9", "0.09"},
    {"Zadozer Edovovuz 2", "Steepness right band 1", "64"},
    {"Zadozer Edovovuz 2", "Steepness left band 5", "64"},
    {"Zadozer Edovovuz 2", "Steepness left band 6", "32"},
    {"Zadozer Edovovuz 2", "Flat band tops value band 1", "0.75"},
    {"Zadozer Edovovuz 2", "Channel separation band 1", "0.8"},
    {"Zadozer Edovovuz 2", "Channel separation band 5", "0.8"},
    {"Zadozer Edovovuz 2", "Channel separation band 6", "0"},
    {"Zadozer Edovovuz 2", "Look-ahead time band 1", "3"},
    {"Zadozer Edovovuz 2", "Look-ahead time band 2", "3"},
    {"Zadozer Edovovuz 2", "Look-ahead time band 5", "1"},
    {"Zadozer Edovovuz 2", "Look-ahead time band 6", "1.2"},
    {"Zadozer Edovovuz 2", "RMS block size band 2", "21.818054199"},
    {"Zadozer Edovovuz 2", "RMS block size band 9", "2.187468052"},
    {"Zadozer Edovovuz 2", "Peak smoothing ms band 1", "1.5"},
    {"Zadozer Edovovuz 2", "Peak smoothing ms band 6", "1.5678"},
    {"Zadozer Edovovuz 2", "Peak bass detection band 1", "150"},
    {"Zadozer Edovovuz 2", "Peak bass detection band 6", "160"},
    {"Zadozer Edovovuz 2", "Smoothing bass power band 1", "3"},
    {"Zadozer Edovovuz 2", "Smoothing bass power band 9", "3"},
    {"Stereo Delay", "Peak detection volume effect strength", "0.3"},
    {"Stereo Delay", "Peak detection contrast L+R", "1.25"},
    {"Singleband Compressor 2", "Singleband Drive", "1.013246059"},
    {"Singleband Compressor 2", "Output Level", "1.03"},
    {"Singleband Compressor 2", "Threshold level", "14300.425781250"},
    {"Singleband Compressor 2", "Attack (time to drop 86%% in ms)", "472.897644043"},
    {"Singleband Compressor 2", "Limit level", "34021.867187500"},
    {"Singleband Compressor 2", "Release (time to rise 10 dB in ms)", "721.051635742"},
    {"Singleband Compressor 2", "Ratio", "1.504622459"},
    {"Singleband Compressor 2", "Look-ahead time", "2.5"},
};

const RowValues kBodies[] = {
    {"US/0x1008", k1008},
    {"EUROPE/0x1008", k1008},
    // 0x1009: the phase equaliser curve through its stated runs, 16.32653 at
    // points 13-28, 12.448979 at 46-48, 4.285716 at 88-94, 2.8571427 at
    // 106-115 and 0.2040803 at 151-153, then 0 from point 154.
    {"EUROPE/0x1009",
     {{"Phase Equalizer", "PEQ 10 Hz", "19.387754"},
      {"Phase Equalizer", "PEQ 15 Hz", "16.32653"},
      {"Phase Equalizer", "PEQ 16 Hz", "16.32653"},
      {"Phase Equalizer", "PEQ 23 Hz", "16.32653"},
      {"Phase Equalizer", "PEQ 40 Hz", "12.448979"},
      {"Phase Equalizer", "PEQ 43 Hz", "12.448979"},
      {"Phase Equalizer", "PEQ 145 Hz", "4.285716"},
      {"Phase Equalizer", "PEQ 174 Hz", "4.285716"},
      {"Phase Equalizer", "PEQ 251 Hz", "2.8571427"},
      {"Phase Equalizer", "PEQ 330 Hz", "2.8571427"},
      {"Phase Equalizer", "PEQ 986 Hz", "0.2040803"},
      {"Phase Equalizer", "PEQ 1048 Hz", "0.2040803"},
      {"Phase Equalizer", "PEQ 1080 Hz", "0"}}},
    {"GENERIC/0x22002", k22002},
    {"WEB/0x22002", k22002},
};

class PresetExportOfBody : public ::testing::TestWithParam<RowValues> {};

TEST_P(PresetExportOfBody, ShowsTheValuesTheBodyGives) {
    const RowValues& c = GetParam();
    const Settings s = export_of(c.row);
    for (const Value& v : c.values) {
        const std::string got = entry(s, v.section, v.key);
        float want = 0.0f, have = 0.0f;
        ASSERT_TRUE(number_of(v.value, want)) << v.value;
        EXPECT_TRUE(number_of(got, have) && have == want)
            << v.section << ":" << v.key << " exports " << got << ", the body gives " << v.value;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PresetExportOfBody, ::testing::ValuesIn(kBodies),
                         [](const ::testing::TestParamInfo<RowValues>& info) {
                             return test_name_of(info.param.row);
                         });

// ------------------------------------------------------------ gate floors

// A gate level and the gate freeze level ("Release Gate Stop") beside it,
// with the values the body gives both. Every pass of the parameter lists
// raises the gate level to the freeze level when it lies below; the export
// reads the parameters back after such a pass.
struct GatePair {
    const char* section;
    const char* gate;
    const char* freeze;
    float body_gate;
    float body_freeze;
};

struct GateRow {
    const char* row;
    std::vector<GatePair> pairs;
};

void PrintTo(const GateRow& c, std::ostream* os) { *os << c.row; }

constexpr const char* kMb3 = "Multiband Compressor 3";
constexpr const char* kMb5 = "Multiband Compressor 5";
constexpr const char* kSb2 = "Singleband Compressor 2";

const std::vector<GatePair> k2013 = {
    {kMb3, "Gate level", "Release Gate Stop", 512.0f, 2097152.0f},
    {kMb3, "Gate level band 1", "Release Gate Stop band 1", 14251.628f, 0.0f},
    {kMb5, "Gate level", "Release Gate Stop", 16.940926f, 13.787438f},
};

const std::vector<GatePair> k2017Web = {
    {kMb3, "Gate level", "Release Gate Stop", 0.0f, 787.87756f},
    {kMb5, "Release Gate Slowdown band 1", "Release Gate Stop band 1", 0.0f, 0.673871875f},
    {kMb5, "Release Gate Slowdown band 3", "Release Gate Stop band 3", 0.0f, 0.673871875f},
    {kMb5, "Release Gate Slowdown band 4", "Release Gate Stop band 4", 512.0f, 0.0f},
    {kSb2, "Gate level", "Release Gate Stop", 65.76784f, 444.83823f},
};

const GateRow kGates[] = {
    {"EUROPE/0x2013", k2013},
    {"EUROPE/0x2014", k2013},
    {"EUROPE/0x2015",
     {{kMb3, "Gate level", "Release Gate Stop", 0.0f, 330.4288f},
      {kMb3, "Gate level band 1", "Release Gate Stop band 1", 0.0f, 12.66815f},
      {kMb3, "Gate level band 6", "Release Gate Stop band 6", 0.0f, 12.66815f},
      {kMb3, "Gate level band 7", "Release Gate Stop band 7", 512.0f, 0.0f}}},
    {"US/0x2016",
     {{kMb3, "Gate level", "Release Gate Stop", 0.0f, 330.4288f},
      {kMb3, "Gate level band 6", "Release Gate Stop band 6", 0.0f, 140.379f}}},
    {"US/0x2017",
     {{kMb3, "Gate level", "Release Gate Stop", 0.0f, 787.87756f},
      {kMb5, "Release Gate Slowdown band 1", "Release Gate Stop band 1", 0.0f, 0.6738719f},
      {kMb5, "Release Gate Slowdown band 3", "Release Gate Stop band 3", 0.0f, 0.6738719f},
      {kMb5, "Release Gate Slowdown band 4", "Release Gate Stop band 4", 512.0f, 0.0f},
      {kSb2, "Gate level", "Release Gate Stop", 65.76784f, 121.40631f}}},
    {"WEB/0x2017", k2017Web},
    {"GENERIC/0x2017", k2017Web},
    {"EUROPE/0x19004", {{kMb3, "Gate level", "Release Gate Stop", 0.0f, 581.6288f}}},
    {"EUROPE/0x27004", {{kMb3, "Gate level", "Release Gate Stop", 0.0f, 330.4288f}}},
    {"WEB/0x27005", {{kMb3, "Gate level", "Release Gate Stop", 0.0f, 330.4288f}}},
    {"US/0x23001",
     {{kMb3, "Gate level", "Release Gate Stop", 7087.343f, 0.0f},
      {kMb5, "Gate level", "Release Gate Stop", 512.0f, 1027.888f}}},
};

class PresetExportGateFloor : public ::testing::TestWithParam<GateRow> {};

TEST_P(PresetExportGateFloor, GateLevelIsAtLeastItsFreezeLevel) {
    const GateRow& c = GetParam();
    const Settings s = export_of(c.row);
    for (const GatePair& g : c.pairs) {
        SCOPED_TRACE(std::string(g.section) + ":" + g.gate);
        float gate = -1.0f, freeze = -1.0f;
        ASSERT_TRUE(number_of(entry(s, g.section, g.gate), gate));
        ASSERT_TRUE(number_of(entry(s, g.section, g.freeze), freeze));
        EXPECT_EQ(freeze, g.body_freeze);
        EXPECT_EQ(gate, std::max(g.body_gate, g.body_freeze));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PresetExportGateFloor, ::testing::ValuesIn(kGates),
                         [](const ::testing::TestParamInfo<GateRow>& info) {
                             return test_name_of(info.param.row);
                         });

// ------------------------------------------------------------ flat frequency response

// Multiband Compressor 3's "Flat frequency response" stores nothing; reading
// the settings back sets it from "Flat frequency response new" x:
// min(1, max(0.01, x * x / 0.76 / 0.76)), 0 for x = 0. The body's own value
// of the old setting is the rounder number beside it.
struct FlatRow {
    const char* row;
    float body_new;
    float body_old;
};

void PrintTo(const FlatRow& c, std::ostream* os) { *os << c.row; }

const FlatRow kFlat[] = {
    {"EUROPE/0x200d", 0.44f, 0.33f}, {"US/0x3005", 0.42f, 0.3f},     {"EUROPE/0x7001", 0.4f, 0.28f},
    {"WEB/0x7001", 0.4f, 0.28f},     {"GENERIC/0x9001", 0.35f, 0.22f}, {"WEB/0x9001", 0.35f, 0.22f},
};

class PresetExportFlatResponse : public ::testing::TestWithParam<FlatRow> {};

TEST_P(PresetExportFlatResponse, OldSettingFollowsTheNewOne) {
    const FlatRow& c = GetParam();
    const Settings s = export_of(c.row);
    float now_new = -1.0f, now_old = -1.0f;
    ASSERT_TRUE(number_of(entry(s, kMb3, "Flat frequency response new"), now_new));
    ASSERT_TRUE(number_of(entry(s, kMb3, "Flat frequency response"), now_old));
    EXPECT_EQ(now_new, c.body_new);
    const float k = 1.31578946f;
    const float derived = std::min(1.0f, std::max(0.00999999978f, c.body_new * c.body_new * k * k));
    EXPECT_EQ(now_old, derived);
    EXPECT_NE(now_old, c.body_old) << "the derived value differs from the body's";
}

INSTANTIATE_TEST_SUITE_P(Rows, PresetExportFlatResponse, ::testing::ValuesIn(kFlat),
                         [](const ::testing::TestParamInfo<FlatRow>& info) {
                             return test_name_of(info.param.row);
                         });

// ------------------------------------------------------------ detection types

// A detection type is exported by its settings text: the bodies' "RMS
// (improved)" stays "RMS (improved)" (the interface shows it as "RMS"; the
// text "RMS" is the compatibility mode).
struct DetectionRow {
    const char* row;
    std::vector<Value> values;
};

void PrintTo(const DetectionRow& c, std::ostream* os) { *os << c.row; }

const DetectionRow kDetection[] = {
    {"EUROPE/0x13001",
     {{kMb3, "Detection type band 1", "RMS (improved)"},
      {kMb3, "Detection type band 5", "RMS (improved)"},
      {kMb3, "Detection type band 6", "Peak"}}},
    {"US/0x24001",
     {{kMb3, "Detection type band 1", "RMS (improved)"},
      {kMb3, "Detection type band 9", "RMS (improved)"},
      {kMb5, "Detection type band 1", "RMS (improved)"},
      {kMb5, "Detection type band 5", "RMS (improved)"},
      {kMb5, "Detection type band 6", "Peak"},
      {kSb2, "Detection type", "RMS (improved)"}}},
    {"EUROPE/0xb0002",
     {{kMb3, "Detection type band 1", "Peak"},
      {kMb3, "Detection type band 2", "RMS (improved)"},
      {kMb3, "Detection type band 4", "RMS (improved)"},
      {kMb3, "Detection type band 5", "Peak"}}},
};

class PresetExportDetection : public ::testing::TestWithParam<DetectionRow> {};

TEST_P(PresetExportDetection, ExportsTheSettingsText) {
    const DetectionRow& c = GetParam();
    const Settings s = export_of(c.row);
    for (const Value& v : c.values) {
        EXPECT_EQ(entry(s, v.section, v.key), v.value) << v.section << ":" << v.key;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PresetExportDetection, ::testing::ValuesIn(kDetection),
                         [](const ::testing::TestParamInfo<DetectionRow>& info) {
                             return test_name_of(info.param.row);
                         });

TEST(PresetExportDetectionLabel, RmsImprovedIsShownAsRms) {
    test::ListsPlaces places;
    ParameterSet set(make_standard_lists(places.places));
    for (const int32_t id : {873, 3357, 822}) {
        auto* list = parameter_as<ListParameter>(set.find(id));
        ASSERT_NE(list, nullptr) << id;
        list->set_value_text(0, "RMS (improved)");
        EXPECT_STREQ(list->value_text(0), "RMS (improved)") << id;
        EXPECT_STREQ(list->display_value(), "RMS") << id;
        list->set_value_text(0, "RMS");
        EXPECT_STREQ(list->display_value(), "RMS (compatibility mode)") << id;
    }
}

}  // namespace
}  // namespace vantrel::testing
