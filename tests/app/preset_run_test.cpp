// Built-in presets through the program: without a readable settings file the
// default preset, Generic preset 0x1007 (soft), decides the settings; a -p
// preset and the -s import of its export process audio alike; and the
// default preset processes a programme, where an empty settings file keeps
// every stage off; the AM presets with a mono output give one signal on both
// channels.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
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

std::vector<int16_t> samples_of(const std::string& wav) {
    std::vector<int16_t> out;
    for (std::size_t i = kHeader; i + 1 < wav.size(); i += 2) {
        out.push_back(static_cast<int16_t>(uint8_t(wav[i]) | (uint8_t(wav[i + 1]) << 8)));
    }
    return out;
}

double rms_db(const std::vector<int16_t>& x) {
    double sum = 0.0;
    for (int16_t v : x) sum += double(v) * double(v);
    return 10.0 * std::log10(std::max(sum / double(std::max<std::size_t>(x.size(), 1)), 1e-30) /
                             (32768.0 * 32768.0));
}

class PresetRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        ASSERT_TRUE(siggen::write_file(
            dir.file("in.wav"), siggen::wav_bytes(siggen::programme(kRate, 3.0, 21), kRate)));
        spill(dir.file("empty.kvs"), "");
    }
    // Runs the program, expecting exit code 0.
    RunResult run(const std::vector<std::string>& args) {
        RunResult r = run_vantrel(dir, args, {});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        return r;
    }
    ScratchDir dir;
};

TEST_F(PresetRun, WithoutASettingsFileTheDefaultPresetIsExported) {
    const RunResult r = run({"-x", "default.kvs"});
    EXPECT_NE(r.err.find("Could not open KVS file"), std::string::npos) << r.err;
    const std::string exported = slurp(dir.file("default.kvs"));
    // The same as the export of its catalogue row.
    run({"-q", "-p", "GEN/0x1007", "-x", "row.kvs"});
    EXPECT_TRUE(slurp(dir.file("row.kvs")) == exported);

    struct Case {
        const char* section;
        const char* name;
        const char* value;
    };
    // The soft steps over the body: the body has the hard limit, the extra
    // loudness, the lossy-output optimisation and the phase rotator on and
    // the final limiter off.
    const Case cases[] = {
        {"Common", "Post amplifier", "0.920000017"},
        {"Common", "Hard limit output", "0"},
        {"Common", "Extra loudness - Enabled", "0"},
        {"Lossy compression output optimization", "Enabled", "0"},
        {"Phase Rotator", "Enabled", "0"},
        {"Final Limiter", "Enabled", "1"},
        {"Final Limiter", "Pre-amp", "0.400000006"},
        {"FM Transmitter", "Enabled", "0"},
        {"AM Transmitter", "AM Enabled", "0"},
        {"Common", "Latency (samples)", "4096"},
        {"Common", "Pre amplifier", "10"},
        {"Pre Compressor", "Enabled", "1"},
        {"Multiband Compressor 3", "Enabled", "1"},
        {"Stereo", "Enabled", "1"},
        {"Dovo Duze", "Enabled 2", "0"},
    };
    const auto settings = settings_of(exported);
    for (const Case& c : cases) {
        const auto it = settings.find({c.section, c.name});
        ASSERT_NE(it, settings.end()) << c.section << ":" << c.name;
        EXPECT_EQ(it->second, c.value) << c.section << ":" << c.name;
    }
    // The web row of the same body keeps the body's switches.
    run({"-q", "-p", "WEB/0x1007", "-x", "web.kvs"});
    const auto web = settings_of(slurp(dir.file("web.kvs")));
    EXPECT_EQ(web.at({"Common", "Post amplifier"}), "0.949999988");
    EXPECT_EQ(web.at({"Common", "Hard limit output"}), "1");
    EXPECT_EQ(web.at({"Final Limiter", "Enabled"}), "0");
}

// Each preset is a test of its own, so they run side by side.
class PresetRoundTrip : public PresetRun, public ::testing::WithParamInterface<const char*> {};

TEST_P(PresetRoundTrip, APresetAndTheImportOfItsExportSoundAlike) {
    const std::string input = slurp(dir.file("in.wav"));
    run({"-q", "-p", GetParam(), "-x", "preset.kvs", "in.wav", "preset.wav"});
    run({"-q", "-s", "preset.kvs", "in.wav", "imported.wav"});
    const std::string by_preset = slurp(dir.file("preset.wav"));
    EXPECT_EQ(by_preset.size(), input.size());
    EXPECT_FALSE(by_preset == input) << "the preset switches stages on";
    EXPECT_TRUE(slurp(dir.file("imported.wav")) == by_preset);
}

INSTANTIATE_TEST_SUITE_P(
    PresetRun, PresetRoundTrip,
    ::testing::Values("GEN/0x1007",     // the default: body and soft steps
                      "WEB/0x27002",    // a web row with the AGC side-chain curve on
                      "US/0x27001",     // FM US: the 75 us pre-emphasis written after the apply
                      "EUROPE/0x2011",  // a BS412 row with its inline body and computed step
                      "AM/Soft AM Transmitter - North",  // engine writes only
                      "GEN/Constant"),                   // engine writes only, generic
    [](const ::testing::TestParamInfo<const char*>& info) {
        std::string name = info.param;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST_F(PresetRun, TheDefaultPresetProcessesAProgrammeWithinTheOutputRange) {
    const std::vector<int16_t> input = samples_of(slurp(dir.file("in.wav")));
    run({"-q", "-s", "empty.kvs", "in.wav", "off.wav"});
    EXPECT_TRUE(samples_of(slurp(dir.file("off.wav"))) == input)
        << "an empty settings file: every stage off";

    run({"-q", "in.wav", "out.wav"});
    const std::vector<int16_t> output = samples_of(slurp(dir.file("out.wav")));
    ASSERT_EQ(output.size(), input.size());
    std::vector<int16_t> difference(input.size());
    int16_t peak = 0;
    for (std::size_t i = 0; i < input.size(); ++i) {
        difference[i] =
            static_cast<int16_t>(std::clamp(int(output[i]) - int(input[i]), -32768, 32767));
        peak = std::max<int16_t>(peak,
                                 static_cast<int16_t>(std::min(32767, std::abs(int(output[i])))));
    }
    const double in_db = rms_db(input), out_db = rms_db(output), diff_db = rms_db(difference);
    std::printf(
        "[ default preset ] programme %.2f dBFS RMS in, %.2f out, difference %.2f, peak %d\n",
        in_db, out_db, diff_db, int(peak));
    // The stages that run change the programme by far more than dither,
    EXPECT_GT(diff_db, in_db - 20.0);
    // the output is not silent,
    EXPECT_GT(out_db, in_db - 20.0);
    // and no sample reaches the largest 16-bit value (the final stage's
    // ceiling): nothing was cut at the output's limit.
    EXPECT_LT(peak, 32767);
}

// The AM presets with "AM mono output" send one signal on both channels:
// pink noise independent on the two channels comes out with left equal to
// right, at 32, 44.1 and 48 kHz (the later stages, the clipper's airy highs
// among them, must not pull a fold's last bits apart: they made hundreds of
// LSB of a hundredth of one). The output's dither draws its own value for
// each channel (less than half a step either way), so two equal channels
// come out at most 1 LSB apart as words.
TEST_F(PresetRun, TheAmMonoPresetsGiveLeftEqualToRight) {
    const char* presets[] = {"AM/AM Transmitter - Europe", "AM/AM Transmitter - Europe - More",
                             "AM/AM Transmitter - North America",
                             "AM/AM Transmitter - North America - More"};
    for (int rate : {32000, 44100, 48000}) {
        ASSERT_TRUE(
            siggen::write_file(dir.file("noise.wav"),
                               siggen::wav_bytes(siggen::pink_noise(rate, 6.0, -8.0, 5), rate)));
        const std::vector<int16_t> input = samples_of(slurp(dir.file("noise.wav")));
        for (const char* preset : presets) {
            SCOPED_TRACE(::testing::Message() << preset << " at " << rate << " Hz");
            run({"-q", "-p", preset, "noise.wav", "mono.wav"});
            const std::vector<int16_t> out = samples_of(slurp(dir.file("mono.wav")));
            ASSERT_EQ(out.size(), input.size());
            int largest = 0;
            for (std::size_t i = 0; i + 1 < out.size(); i += 2)
                largest = std::max(largest, std::abs(int(out[i]) - int(out[i + 1])));
            std::printf("[ AM mono ] %s at %d Hz: largest L - R %d LSB\n", preset, rate, largest);
            EXPECT_LE(largest, 1) << "largest L - R difference in LSB";
            EXPECT_GT(rms_db(out), -40.0) << "the programme passes";
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
