// The FM presets 0x23001, 0x2016, 0x2015 and 0x2013 (with 0x2014) through the program:
// the settings that -p exports are the presets' own (a few per section, the
// first and last point of every curve, and what the dispatcher writes after
// the body), and each preset processes a loud and a quiet programme without
// cutting at full scale, the same as the import of its own export.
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
    // the two 0x23001 bodies: the category picks the body, which differ in a few values
    {"US/0x23001", "FM Transmitter", "FM lowpass frequency", "16050"},
    {"US/0x23001", "BS412", "Input amplification", "0.46"},
    {"US/0x23001", "BS412", "Compposite clipping - Extra loudness", "1.12"},
    {"EUROPE/0x23001", "BS412", "Compposite clipping - Extra loudness", "1.13"},
    {"US/0x23001", "Zadozer Edovovuz 2", "Global multiplier", "0.28337514"},
    {"EUROPE/0x23001", "Zadozer Edovovuz 2", "Global multiplier", "0.27912688"},
    {"US/0x23001", "Multiband Compressor 3", "Release multiplier", "1.8520188"},
    {"EUROPE/0x23001", "Multiband Compressor 3", "Release multiplier", "1.9882846"},
    {"US/0x23001", "Multiband Compressor 3", "Output Level band 1", "0.86"},
    {"EUROPE/0x23001", "Multiband Compressor 3", "Output Level band 1", "0.85"},
    {"US/0x23001", "Multiband Compressor 3", "Center frequency band 1", "49.69325"},
    {"US/0x23001", "Singleband Compressor 2", "Density", "1.382448"},
    {"EUROPE/0x23001", "Singleband Compressor 2", "Density", "1.4189376"},
    {"US/0x23001", "Common", "Extra loudness", "1.16"},
    {"EUROPE/0x23001", "Common", "Extra loudness", "1.18"},
    {"US/0x23001", "Common", "Extra loudness - De-esser limit", "109972"},
    {"EUROPE/0x23001", "Common", "Extra loudness - De-esser limit", "120072"},
    {"US/0x23001", "Phase Equalizer", "PEQ 10 Hz", "16.32653"},
    {"US/0x23001", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"US/0x23001", "Pre Compressor", "PEQ 10 Hz", "-1.7142863"},
    {"US/0x23001", "Pre Compressor", "PEQ 23281 Hz", "-1.3061228"},
    {"US/0x23001", "Post Agc Compressor", "PEQ 10 Hz", "0"},
    {"US/0x23001", "Post Agc Compressor", "PEQ 23281 Hz", "0"},
    {"US/0x23001", "Equalizer", "PEQ 10 Hz", "-1.9591842"},
    {"US/0x23001", "Equalizer", "PEQ 23281 Hz", "-1.3469388"},
    {"EUROPE/0x23001", "Equalizer", "PEQ 10 Hz", "-3.795918"},
    {"EUROPE/0x23001", "Equalizer", "PEQ 23281 Hz", "-0.3673468"},
    {"US/0x23001", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"US/0x23001", "Singleband Compressor 2", "PEQ 23281 Hz", "0"},
    {"US/0x23001", "Common", "PER 10 Hz", "0"},
    {"US/0x23001", "Common", "PER 21252 Hz", "0"},
    // 0x2016; the dispatcher sets the BS412 input amplification and the post amplifier
    {"EUROPE/0x2016", "FM Transmitter", "FM lowpass frequency", "15650"},
    {"EUROPE/0x2016", "FM Transmitter", "FM overdrive volume", "1.02"},
    {"EUROPE/0x2016", "BS412", "Input amplification", "0.52"},
    {"EUROPE/0x2016", "Common", "Post amplifier", "1"},
    {"EUROPE/0x2016", "Multiband Compressor 3", "Center frequency band 1", "51.64741"},
    {"EUROPE/0x2016", "Phase Equalizer", "PEQ 10 Hz", "19.387754"},
    {"EUROPE/0x2016", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x2016", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"EUROPE/0x2016", "Pre Compressor", "PEQ 23281 Hz", "0.0816332"},
    {"EUROPE/0x2016", "Post Agc Compressor", "PEQ 10 Hz", "-3.4285712"},
    {"EUROPE/0x2016", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"EUROPE/0x2016", "Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0x2016", "Equalizer", "PEQ 23281 Hz", "0.1224485"},
    {"EUROPE/0x2016", "Singleband Compressor 2", "PEQ 10 Hz", "-8.163265"},
    {"EUROPE/0x2016", "Singleband Compressor 2", "PEQ 23281 Hz", "-11.836735"},
    {"EUROPE/0x2016", "Common", "PER 21252 Hz", "0"},
    // 0x2015
    {"US/0x2015", "FM Transmitter", "FM lowpass frequency", "15600"},
    {"US/0x2015", "FM Transmitter", "FM overdrive volume", "1"},
    {"US/0x2015", "BS412", "Input amplification", "0.54"},
    {"US/0x2015", "Multiband Compressor 3", "Center frequency band 1", "54.55079"},
    {"US/0x2015", "Phase Equalizer", "PEQ 10 Hz", "19.387754"},
    {"US/0x2015", "Post Agc Compressor", "PEQ 10 Hz", "-3.4285712"},
    {"US/0x2015", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"US/0x2015", "Equalizer", "PEQ 10 Hz", "0"},
    {"US/0x2015", "Equalizer", "PEQ 23281 Hz", "0"},
    {"US/0x2015", "Singleband Compressor 2", "PEQ 10 Hz", "-9.061224"},
    {"US/0x2015", "Singleband Compressor 2", "PEQ 23281 Hz", "-11.836735"},
    // 0x2013, and its BS412 row 0x2014, where the dispatcher switches the limiter on
    {"EUROPE/0x2013", "BS412", "Input amplification", "0.46"},
    {"EUROPE/0x2013", "BS412", "Enabled", "0"},
    {"EUROPE/0x2014", "BS412", "Enabled", "1"},
    {"EUROPE/0x2014", "BS412", "Input amplification", "0.46"},
    {"EUROPE/0x2013", "Multiband Compressor 3", "Center frequency band 1", "51.148"},
    {"EUROPE/0x2014", "Multiband Compressor 3", "Center frequency band 1", "51.148"},
    {"EUROPE/0x2013", "Phase Equalizer", "PEQ 10 Hz", "8.163263"},
    {"EUROPE/0x2013", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x2013", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"EUROPE/0x2013", "Pre Compressor", "PEQ 23281 Hz", "0.0816332"},
    {"EUROPE/0x2013", "Post Agc Compressor", "PEQ 10 Hz", "-1.1428571"},
    {"EUROPE/0x2013", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"EUROPE/0x2013", "Equalizer", "PEQ 10 Hz", "0.0612249"},
    {"EUROPE/0x2013", "Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x2013", "Singleband Compressor 2", "PEQ 10 Hz", "-3.4285712"},
    {"EUROPE/0x2013", "Common", "PER 10 Hz", "0"},
};

class FmPresetGroup6Run : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.path().empty()); }
    RunResult run(const std::vector<std::string>& args) {
        RunResult r = run_vantrel(dir, args, {});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        return r;
    }
    ScratchDir dir;
};

TEST_F(FmPresetGroup6Run, ExportsCarryThePresetsSettings) {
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
class FmPresetGroup6Audio : public FmPresetGroup6Run, public ::testing::WithParamInterface<const char*> {};

TEST_P(FmPresetGroup6Audio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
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

INSTANTIATE_TEST_SUITE_P(FmPresetGroup6Run, FmPresetGroup6Audio,
                         ::testing::Values("US/0x23001", "EUROPE/0x23001", "EUROPE/0x2016",
                                           "US/0x2015", "EUROPE/0x2013", "EUROPE/0x2014"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace vantrel::testing
