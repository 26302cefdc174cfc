// Loudness runs (-1) of the program with the default preset on eight
// seconds of a real recording (tests/app/recording.h): every valid "Post amplifier", target and
// true-peak ceiling ends either within the precision of its target or, when
// the ceiling holds the programme below it, at the loudest level the
// ceiling allows, with the decision line saying which. The output never
// goes over the ceiling, never turns into silence or DC, and is the same
// byte for byte at 1, 2 and 7 "CPU threads" (the later passes go on from
// the engine's state after the first).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/app/r128_reference.h"
#include "tests/app/recording.h"
#include "tests/app/run_vantrel.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

constexpr int kRate = 44100;

// Eight seconds of the recording from its fifth second on, as samples; empty
// when it cannot be decoded.
std::vector<int16_t> excerpt(const ScratchDir& dir) {
    if (!decode_recording(dir, "battle.ogg", 5.0, 8.0, kRate, "excerpt.wav")) return {};
    const std::string bytes = slurp(dir.file("excerpt.wav"));
    std::vector<int16_t> s;
    if (bytes.size() < 44) return s;
    // ffmpeg writes a LIST chunk before the samples: they follow "data".
    const std::size_t data = bytes.find("data");
    if (data == std::string::npos) return s;
    s.resize((bytes.size() - data - 8) / 2);
    std::memcpy(s.data(), bytes.data() + data + 8, s.size() * 2);
    return s;
}

// The text with the line that starts with `key` set to `key` + `value`.
std::string with_line(std::string text, const std::string& key, const std::string& value) {
    const std::size_t at = text.find("\n" + key);
    if (at == std::string::npos) return {};
    const std::size_t end = text.find("\r\n", at + 1);
    return text.replace(at + 1, end - at - 1, key + value);
}

struct Case {
    const char* name;
    const char* post_amplifier;  // "Post amplifier" of the settings (null: the preset's)
    double level;                // the excerpt's scale
    std::vector<std::string> options;
    double target;   // LUFS
    double ceiling;  // dBTP
    bool reached;    // false: the ceiling holds the programme below the target
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class R128Recording : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        ASSERT_TRUE(std::filesystem::create_directory(dir.file("tmp")));
        streams.extra_env = {"TMPDIR=" + dir.file("tmp")};
    }

    ScratchDir dir;
    RunStreams streams;
};

const double kQuiet = std::pow(10.0, -30.0 / 20.0);

const Case kCases[] = {
    {"post_amplifier_0_01", "0.01", 1.0, {}, -23.0, -1.0, true},
    {"post_amplifier_0_1", "0.1", 1.0, {}, -23.0, -1.0, true},
    {"post_amplifier_1", "1", 1.0, {}, -23.0, -1.0, true},
    {"quiet_to_23", nullptr, kQuiet, {}, -23.0, -1.0, true},
    {"quiet_to_16", nullptr, kQuiet, {"--r128-target", "16"}, -16.0, -1.0, true},
    {"ceiling_1", nullptr, 1.0, {"--r128-true-peak", "1"}, -23.0, -1.0, true},
    {"ceiling_20", nullptr, 1.0, {"--r128-true-peak", "20"}, -23.0, -20.0, false},
    {"ceiling_40", nullptr, 1.0, {"--r128-true-peak", "40"}, -23.0, -40.0, false},
    {"ceiling_70", nullptr, 1.0, {"--r128-true-peak", "70"}, -23.0, -70.0, false},
};

TEST_P(R128Recording, EndsAtTheTargetOrAtTheCeilingOnEveryThreadCount) {
    const Case& c = GetParam();
    const std::vector<int16_t> input = excerpt(dir);
    ASSERT_FALSE(input.empty());
    ASSERT_TRUE(
        siggen::write_file(dir.file("in.wav"), siggen::wav_bytes(scaled(input, c.level), kRate)));
    // The default preset's settings (no settings file: the default preset).
    const RunResult exported = run_vantrel(dir, {"-X", "base.kvs"}, streams);
    ASSERT_EQ(exported.exit_code, 0) << exported.err;
    std::string base = slurp(dir.file("base.kvs"));
    if (c.post_amplifier != nullptr) base = with_line(base, "Post amplifier=", c.post_amplifier);
    ASSERT_FALSE(base.empty());

    std::string first_output;
    for (int threads : {1, 2, 7}) {
        SCOPED_TRACE("CPU threads " + std::to_string(threads));
        const std::string settings = with_line(base, "CPU threads=", std::to_string(threads));
        ASSERT_FALSE(settings.empty());
        spill(dir.file("s.kvs"), settings);
        std::vector<std::string> args = {"-q", "-1", "-s", "s.kvs"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.insert(args.end(), {"in.wav", "out.wav"});
        const RunResult r = run_vantrel(dir, args, streams);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const std::string output = slurp(dir.file("out.wav"));
        if (threads != 1) {
            EXPECT_TRUE(output == first_output) << "the output differs from one CPU thread's";
            continue;
        }
        first_output = output;

        const std::vector<int16_t> out = file_samples(dir.file("out.wav"));
        ASSERT_EQ(out.size(), input.size());
        const Measured m = reference_measure(out, kRate);
        int decisions = 0;
        for (std::size_t p = r.err.find("R128 "); p != std::string::npos;
             p = r.err.find("R128 ", p + 1))
            ++decisions;
        std::printf("[ %-20s ] %.2f LUFS, true peak %.2f dBTP, %d decisions\n", c.name, m.lufs,
                    m.true_peak_db, decisions);
        EXPECT_LE(m.true_peak_db, c.ceiling) << r.err;
        if (c.reached) {
            // The precision, plus what our meter and the reference may differ by.
            EXPECT_NEAR(m.lufs, c.target, 0.1 + 0.05) << r.err;
            EXPECT_EQ(r.err.find("not reached"), std::string::npos) << r.err;
            const bool reached = r.err.find("R128 target level reached") != std::string::npos ||
                                 r.err.find("R128 output is too loud") != std::string::npos;
            EXPECT_TRUE(reached) << r.err;
        } else {
            char line[96];
            std::snprintf(line, sizeof line, "true-peak ceiling of %.1f dB holds it", c.ceiling);
            EXPECT_NE(r.err.find(line), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("target level not reached, writing the loudest result...\n"),
                      std::string::npos)
                << r.err;
            EXPECT_LT(m.lufs, c.target) << r.err;
            // The loudest the ceiling allows: the peaks come near it (the
            // processing passes keep a dB of room under it, and the chain's
            // limits a little more).
            EXPECT_GE(m.true_peak_db, c.ceiling - 4.0) << r.err;
        }
        // Neither silence nor DC: the samples move about their mean by
        // more than the mean itself.
        for (int ch = 0; ch < 2; ++ch) {
            double sum = 0.0;
            double squares = 0.0;
            for (std::size_t i = static_cast<std::size_t>(ch); i < out.size(); i += 2) {
                sum += out[i];
                squares += static_cast<double>(out[i]) * out[i];
            }
            const double n = static_cast<double>(out.size() / 2);
            const double mean = sum / n;
            const double deviation = std::sqrt(std::max(0.0, squares / n - mean * mean));
            EXPECT_GT(deviation, 0.5) << "channel " << ch;
            EXPECT_GT(deviation, std::fabs(mean)) << "channel " << ch;
        }
        EXPECT_TRUE(temp_leftovers(dir.file("tmp")).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Recording, R128Recording, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vantrel::testing
