// Rows that act only under a condition, through the program: each case
// takes the default preset's settings with the condition set, runs the
// program with the row at two values and compares the outputs. Where the
// condition holds the row changes the sound; the cases without it show the
// condition is the row's and not an accident of the fixture.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/run_vantrel.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

constexpr int kRate = 44100;

struct Edit {
    const char* section;
    const char* key;
    const char* value;
};

// `text` (a settings file, CR LF lines) with each edit's key of its section
// set to its value; a key the file lacks fails the test.
std::string edited(const std::string& text, const std::vector<Edit>& edits) {
    std::string out;
    std::string section;
    std::vector<bool> done(edits.size(), false);
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.front() == '[' && line.back() == ']')
            section = line.substr(1, line.size() - 2);
        for (std::size_t i = 0; i < edits.size(); ++i) {
            const std::string key = std::string(edits[i].key) + "=";
            if (section == edits[i].section && line.rfind(key, 0) == 0) {
                line = key + edits[i].value;
                done[i] = true;
            }
        }
        out += line + "\r\n";
        at = end + 2;
    }
    for (std::size_t i = 0; i < edits.size(); ++i)
        EXPECT_TRUE(done[i]) << "[" << edits[i].section << "] " << edits[i].key;
    return out;
}

// The programme, or the programme driven 12 dB into hard clipping.
std::vector<int16_t> input(bool clipped) {
    std::vector<int16_t> x = siggen::programme(kRate, 3.0, 3);
    if (clipped)
        for (int16_t& v : x) {
            const int32_t y = 4 * static_cast<int32_t>(v);
            v = static_cast<int16_t>(y > 32767 ? 32767 : (y < -32768 ? -32768 : y));
        }
    return x;
}

struct Case {
    const char* what;
    std::vector<Edit> condition;
    Edit row;  // the row at its other value
    bool acts;
    bool clipped = false;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

const char* const kAm = "AM Transmitter";
const char* const kPre = "Pre Compressor";
const char* const kOld = "Multiband Compressor";
const char* const kMb3 = "Multiband Compressor 3";
const char* const kDc = "Declipper";

const Case kCases[] = {
    {"C-QUAM with the AM path on",
     {{kAm, "AM Enabled", "1"}},
     {kAm, "AM Stereo C-QUAM", "1"},
     true},
    {"C-QUAM without the AM path", {}, {kAm, "AM Stereo C-QUAM", "1"}, false},
    {"channel max in matrix mode with a channel mix",
     {{kPre, "Matrix mode", "1"}, {kPre, "Matrix mode L+R to L-R channel mix", "0.5"}},
     {kPre, "Matrix mode channel max instead of channel mix", "0"},
     true},
    // max(R, 0 x L) and R + 0 x L are the same power
    {"channel max in matrix mode without a channel mix",
     {{kPre, "Matrix mode", "1"}, {kPre, "Matrix mode L+R to L-R channel mix", "0"}},
     {kPre, "Matrix mode channel max instead of channel mix", "0"},
     false},
    {"old multiband post-processing without the flat response",
     {{kOld, "Enabled", "1"},
      {kMb3, "Enabled", "0"},
      {kOld, "Flat frequency response enabled", "0"}},
     {kOld, "Postprocessing enabled", "0"},
     true},
    // the flat response sends every band through the spectral path anyway
    {"old multiband post-processing with the flat response",
     {{kOld, "Enabled", "1"},
      {kMb3, "Enabled", "0"},
      {kOld, "Flat frequency response enabled", "1"}},
     {kOld, "Postprocessing enabled", "0"},
     false},
    {"old multiband steepness protection at a strength that binds",
     {{kOld, "Enabled", "1"},
      {kMb3, "Enabled", "0"},
      {kOld, "Channel separation steepness (maximum artifact strength)", "0.1"}},
     {kOld, "Channel separation steepness protection enabled", "0"},
     true},
    {"declipper neighbour-peak test at a margin a neighbour exceeds",
     {{kDc, "Enabled", "1"}, {kDc, "Clipped if below short term margin", "0"}},
     {kDc, "Clipped if below short term margin Enabled", "0"},
     true,
     true},
    {"declipper probable level raised where the straight-line test clears",
     {{kDc, "Enabled", "1"}, {kDc, "Clipping straight line margin", "0"}},
     {kDc, "Dynamically increase probably clipped level", "0"},
     true,
     true},
};

class SettingRowsRun : public ::testing::TestWithParam<Case> {};

TEST_P(SettingRowsRun, TheRowActsExactlyWhereItsConditionHolds) {
    const Case& c = GetParam();
    ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    const RunResult exported =
        run_vantrel(dir, {"-q", "-p", "GENERIC/Generic preset 0x1007", "-x", "preset.kvs"}, {});
    ASSERT_EQ(exported.exit_code, 0) << exported.err;
    const std::string preset = slurp(dir.file("preset.kvs"));
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"), siggen::wav_bytes(input(c.clipped), kRate)));
    auto run = [&](const std::vector<Edit>& edits) {
        spill(dir.file("s.kvs"), edited(preset, edits));
        const RunResult r = run_vantrel(dir, {"-q", "-s", "s.kvs", "in.wav", "out.wav"}, {});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        return slurp(dir.file("out.wav"));
    };
    std::vector<Edit> varied = c.condition;
    varied.push_back(c.row);
    const std::string a = run(c.condition);
    const std::string b = run(varied);
    ASSERT_GT(a.size(), 44u);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(a != b, c.acts) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Rows, SettingRowsRun, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace vantrel::testing
