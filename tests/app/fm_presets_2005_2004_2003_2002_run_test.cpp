// The FM presets 0x2005, 0x2004 (its US and its Europe body), 0x2003 and
// 0x2002 through the program: the settings that -p exports are the presets'
// own (a few per section, the first and last point of every curve, and what
// the dispatcher writes after the body), and each preset processes a loud and
// a quiet programme without cutting at full scale, the same as the import of
// its own export.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/run_vantrel.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

constexpr int kRate = 44100;
constexpr std::size_t kHeader = 44;  // the canonical header the generator writes

std::map<std::pair<std::string, std::string>, std::string> settings_of(const std::string& text) {
    std::map<std::pair<std::string, std::string>, std::string> out;
    std::string section;
    for (std::string line : lines_of(text)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
        } else if (const std::size_t eq = line.find('='); eq != std::string::npos) {
            out[{section, line.substr(0, eq)}] = line.substr(eq + 1);
        }
    }
    return out;
}

// A number when the whole text reads as one.
bool as_float(const std::string& text, float& value) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size()) return false;
    value = static_cast<float>(v);
    return true;
}

struct Setting {
    const char* row;  // category/row as -p takes it
    const char* section;
    const char* key;
    const char* value;  // numbers compare as single-precision values, texts as texts
};

const Setting kSettings[] = {
    // 0x2005: the body says 50 us, the US category keeps 75 us
    {"US/0x2005", "FM Transmitter", "Pre-emphasis time", "75"},
    {"EUROPE/0x2005", "FM Transmitter", "Pre-emphasis time", "50"},
    {"US/0x2005", "FM Transmitter", "Pilot signal volume", "9"},
    {"US/0x2005", "BS412", "Input amplification", "0.57"},
    {"US/0x2005", "BS412", "Allowed dynamics (dB)", "4.4"},
    {"US/0x2005", "Common", "Pre amplifier", "26.65"},
    {"US/0x2005", "Declipper", "Quality", "25"},
    {"US/0x2005", "Noise Gate", "Noise level", "0.08245867"},
    {"US/0x2005", "Noise Gate", "Relative noise gate level - Band 7", "4.9968596"},
    {"US/0x2005", "Zadozer Edovovuz 2", "Global multiplier", "0.61622494"},
    {"US/0x2005", "Zadozer Edovovuz 2", "Punch rise time - band 1", "0.015699999"},
    {"US/0x2005", "Multiband Compressor 3", "Number of bands", "7"},
    {"US/0x2005", "Multiband Compressor 3", "Center frequency band 1", "45.819046"},
    {"US/0x2005", "Multiband Compressor 3", "Detection type band 2", "RMS (improved)"},
    {"US/0x2005", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"US/0x2005", "Pre Compressor", "PEQ 23281 Hz", "0.8163267"},
    {"US/0x2005", "Post Agc Compressor", "PEQ 10 Hz", "5.2244897"},
    {"US/0x2005", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"US/0x2005", "Equalizer", "PEQ 10 Hz", "-0.0612241"},
    {"US/0x2005", "Equalizer", "PEQ 23281 Hz", "1.2244896"},
    {"US/0x2005", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"US/0x2005", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"US/0x2005", "Singleband Compressor 2", "PEQ 10 Hz", "1.8775517"},
    {"US/0x2005", "Singleband Compressor 2", "PEQ 23281 Hz", "-0.4081635"},
    {"US/0x2005", "Common", "PER 10 Hz", "0.9473684"},
    {"US/0x2005", "Common", "PER 21252 Hz", "0"},
    // 0x2004: one body per category, apart in three values
    {"US/0x2004", "FM Transmitter", "Pre-emphasis time", "75"},
    {"EUROPE/0x2004", "FM Transmitter", "Pre-emphasis time", "50"},
    {"US/0x2004", "Delossifier", "Enabled", "1"},
    {"EUROPE/0x2004", "Delossifier", "Enabled", "0"},
    {"US/0x2004", "Common", "Extra loudness - Non constant sound vibrations - Relative highs sensitivity (new)", "0.5"},
    {"EUROPE/0x2004", "Common", "Extra loudness - Non constant sound vibrations - Relative highs sensitivity (new)", "0.8"},
    {"US/0x2004", "BS412", "Input amplification", "0.49"},  // the dispatcher's, not the body's 1
    {"EUROPE/0x2004", "BS412", "Input amplification", "0.49"},
    {"EUROPE/0x2004", "Common", "Pre amplifier", "14.13"},
    {"EUROPE/0x2004", "BS412", "Composite clipping - Multipath clipper", "1"},
    {"EUROPE/0x2004", "Declipper", "Quality", "20"},
    {"EUROPE/0x2004", "Multiband Compressor 3", "Number of bands", "6"},
    {"EUROPE/0x2004", "Multiband Compressor 3", "Ratio band 2", "5.453239"},
    {"EUROPE/0x2004", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"EUROPE/0x2004", "Pre Compressor", "PEQ 23281 Hz", "0.8163267"},
    {"EUROPE/0x2004", "Post Agc Compressor", "PEQ 10 Hz", "2.7755103"},
    {"EUROPE/0x2004", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"EUROPE/0x2004", "Equalizer", "PEQ 10 Hz", "0.1836734"},
    {"EUROPE/0x2004", "Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x2004", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0x2004", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x2004", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"EUROPE/0x2004", "Singleband Compressor 2", "PEQ 23281 Hz", "-0.4081635"},
    {"EUROPE/0x2004", "Common", "PER 10 Hz", "11.097744"},
    {"EUROPE/0x2004", "Common", "PER 21252 Hz", "0"},
    // 0x2003
    {"US/0x2003", "FM Transmitter", "Pre-emphasis time", "75"},
    {"EUROPE/0x2003", "BS412", "Input amplification", "0.34"},  // the dispatcher's, not the body's 0.47
    {"EUROPE/0x2003", "BS412", "Composite clipping - Extra loudness - Clipping strictness", "11"},
    {"EUROPE/0x2003", "BS412", "Composite clipper - Single sideband type", "Standard"},
    {"EUROPE/0x2003", "Common", "Pre amplifier", "12.919"},
    {"EUROPE/0x2003", "Delossifier", "Maximum relative volume reduction", "2"},
    {"EUROPE/0x2003", "Pre Compressor", "Number of AGC bands", "2"},
    {"EUROPE/0x2003", "Stereo Delay", "Highpass stop frequency", "200"},
    {"EUROPE/0x2003", "Multiband Compressor 3", "Soft release start band 1", "28.163313"},
    {"EUROPE/0x2003", "Common", "Extra loudness - Ruriravuvo - CPU - audio quality", "2"},
    {"EUROPE/0x2003", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"EUROPE/0x2003", "Pre Compressor", "PEQ 23281 Hz", "1.3061228"},
    {"EUROPE/0x2003", "Post Agc Compressor", "PEQ 10 Hz", "2.7755103"},
    {"EUROPE/0x2003", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"EUROPE/0x2003", "Equalizer", "PEQ 10 Hz", "0.0612249"},
    {"EUROPE/0x2003", "Equalizer", "PEQ 23281 Hz", "0.1836734"},
    {"EUROPE/0x2003", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0x2003", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x2003", "Singleband Compressor 2", "PEQ 10 Hz", "-7.1020403"},
    {"EUROPE/0x2003", "Singleband Compressor 2", "PEQ 23281 Hz", "-2.6938777"},
    {"EUROPE/0x2003", "Common", "PER 10 Hz", "8.887218"},
    {"EUROPE/0x2003", "Common", "PER 21252 Hz", "0"},
    // 0x2002: no pre-emphasis time of its own, the category's holds
    {"US/0x2002", "FM Transmitter", "Pre-emphasis time", "75"},
    {"EUROPE/0x2002", "FM Transmitter", "Pre-emphasis time", "50"},
    {"US/0x2002", "FM Transmitter", "FM lowpass frequency", "15600"},
    {"US/0x2002", "BS412", "Input amplification", "0.39"},
    {"US/0x2002", "Common", "Pre amplifier", "10"},
    {"US/0x2002", "PNR", "Sigma", "3"},
    {"US/0x2002", "Declipper", "Not clipped if below (absolute)", "2040"},
    {"US/0x2002", "Noise Gate", "Relative noise gate level - Band 6", "8.635927"},
    {"US/0x2002", "Multiband Compressor 3", "Band 1 coupling to band 1", "1"},
    {"US/0x2002", "Multiband Compressor 3", "Band 1 coupling to band 2", "0"},
    {"US/0x2002", "Multiband Compressor 3", "Center frequency band 1", "64.69634"},
    {"US/0x2002", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"US/0x2002", "Pre Compressor", "PEQ 23281 Hz", "2.6938777"},
    {"US/0x2002", "Post Agc Compressor", "PEQ 10 Hz", "2.7755103"},
    {"US/0x2002", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"US/0x2002", "Equalizer", "PEQ 10 Hz", "-0.0612241"},
    {"US/0x2002", "Equalizer", "PEQ 23281 Hz", "0"},
    {"US/0x2002", "Phase Equalizer", "PEQ 10 Hz", "40.204082"},
    {"US/0x2002", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"US/0x2002", "Singleband Compressor 2", "PEQ 10 Hz", "-11.755102"},
    {"US/0x2002", "Singleband Compressor 2", "PEQ 23281 Hz", "-12"},
    {"US/0x2002", "Common", "PER 10 Hz", "11.729323"},
    {"US/0x2002", "Common", "PER 21252 Hz", "0"},
};

class FmPresets2002To2005Run : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.path().empty()); }
    RunResult run(const std::vector<std::string>& args) {
        RunResult r = run_vantrel(dir, args, {});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        return r;
    }
    ScratchDir dir;
};

TEST_F(FmPresets2002To2005Run, ExportsCarryThePresetsSettings) {
    std::map<std::string, std::map<std::pair<std::string, std::string>, std::string>> exports;
    for (const Setting& s : kSettings) {
        SCOPED_TRACE(std::string(s.row) + " " + s.section + ":" + s.key);
        if (!exports.count(s.row)) {
            run({"-q", "-p", s.row, "-x", "out.kvs"});
            exports[s.row] = settings_of(slurp(dir.file("out.kvs")));
        }
        const auto& settings = exports[s.row];
        const auto it = settings.find({s.section, s.key});
        ASSERT_NE(it, settings.end());
        float want = 0.0f, got = 0.0f;
        if (as_float(s.value, want)) {
            ASSERT_TRUE(as_float(it->second, got)) << it->second;
            EXPECT_EQ(got, want) << it->second;
        } else {
            EXPECT_EQ(it->second, s.value);
        }
    }
}

std::vector<int16_t> samples_of(const std::string& wav) {
    std::vector<int16_t> out;
    for (std::size_t i = kHeader; i + 1 < wav.size(); i += 2) {
        out.push_back(static_cast<int16_t>(uint8_t(wav[i]) | (uint8_t(wav[i + 1]) << 8)));
    }
    return out;
}

// The longest run of samples of one channel at the 16-bit limits.
int longest_full_scale_run(const std::vector<int16_t>& x) {
    int longest = 0;
    for (int ch = 0; ch < 2; ++ch) {
        int run = 0;
        for (std::size_t i = std::size_t(ch); i < x.size(); i += 2) {
            run = (x[i] == 32767 || x[i] == -32768) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

double rms_db(const std::vector<int16_t>& x) {
    double sum = 0.0;
    for (int16_t v : x) sum += double(v) * double(v);
    return 10.0 * std::log10(std::max(sum / double(std::max<std::size_t>(x.size(), 1)), 1e-30) /
                             (32768.0 * 32768.0));
}

// One row per preset; each is a test of its own, so they run side by side.
class FmPresets2002To2005Audio : public FmPresets2002To2005Run, public ::testing::WithParamInterface<const char*> {};

TEST_P(FmPresets2002To2005Audio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    const std::vector<int16_t> loud = siggen::programme(kRate, 1.0, 46);
    std::vector<int16_t> quiet(loud.size());
    for (std::size_t i = 0; i < loud.size(); ++i) quiet[i] = static_cast<int16_t>(loud[i] / 20);  // -26 dB
    struct Input {
        const char* name;
        const std::vector<int16_t>& samples;
    };
    for (const Input& in : {Input{"loud", loud}, Input{"quiet", quiet}}) {
        SCOPED_TRACE(in.name);
        ASSERT_TRUE(siggen::write_file(dir.file("in.wav"), siggen::wav_bytes(in.samples, kRate)));
        run({"-q", "-p", GetParam(), "-x", "preset.kvs", "in.wav", "preset.wav"});
        run({"-q", "-s", "preset.kvs", "in.wav", "imported.wav"});
        const std::string by_preset = slurp(dir.file("preset.wav"));
        EXPECT_TRUE(slurp(dir.file("imported.wav")) == by_preset) << "-p and -s of its export differ";
        const std::vector<int16_t> out = samples_of(by_preset);
        ASSERT_EQ(out.size(), in.samples.size());
        const double out_db = rms_db(out);
        int peak = 0;
        for (int16_t v : out) peak = std::max(peak, std::abs(int(v)));
        std::printf("[ %s %s ] %.2f dBFS RMS in, %.2f out, peak %d\n", GetParam(), in.name,
                    rms_db(in.samples), out_db, peak);
        EXPECT_GT(out_db, -60.0) << "not silent";
        EXPECT_LT(longest_full_scale_run(out), 4) << "cut at full scale";
    }
}

INSTANTIATE_TEST_SUITE_P(FmPresets2002To2005Run, FmPresets2002To2005Audio,
                         ::testing::Values("US/0x2005", "US/0x2004", "EUROPE/0x2004", "EUROPE/0x2003",
                                           "US/0x2002"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace vantrel::testing
