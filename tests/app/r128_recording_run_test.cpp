// Loudness runs (-1) of the program with the default preset on eight
// seconds of a real recording (tests/app/recording.h), on eight seconds of
// isolated full-scale clicks and on ten seconds of single clicks on one
// channel at a time, one table of "Post amplifier" settings, targets,
// precisions and true-peak ceilings. Wherever the default "Post amplifier"
// reaches a target under a ceiling, every other one reaches it too; every
// case ends within the pass bound (a few passes where the passes gain next
// to nothing). Every ending keeps the ceiling (measured by the independent
// reference meter): within the precision of the target; or scaled down to
// keep the ceiling, the console telling what that cost; or, when a pass no
// longer makes the programme louder by more than the precision or the pass
// bound is met, with the result that reaches the most, the console naming
// what holds it (the ceiling, the chain's own limits when the true peak
// stays more than a dB under the ceiling, or the bound), scaled up by the
// loudness still missing or as far as the ceiling allows. A case that
// stops short is never softer than a target another case reaches under
// the same ceiling. The output never turns into silence or DC and is the same byte
// for byte for every number of "CPU threads" (the later passes go on from
// the engine's state after the first).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/r128_reference.h"
#include "tests/app/recording.h"
#include "tests/app/run_vantrel.h"
#include "tests/app/speech_like.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

constexpr int kRate = 44100;

constexpr int kSeconds = 8;
// The most passes a run takes, as the README gives it.
constexpr int kPassBound = 20;

// Eight seconds of the recording from its fifth second on, as samples; empty
// when it cannot be decoded.
std::vector<int16_t> excerpt(const ScratchDir& dir) {
    if (!decode_recording(dir, "battle.ogg", 5.0, kSeconds, kRate, "excerpt.wav")) return {};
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

// Eight seconds of clicks: a full-scale sample on both channels every half
// second, silence between them (-37 LUFS).
std::vector<int16_t> clicks() {
    std::vector<int16_t> s(2 * kSeconds * kRate, 0);
    for (std::size_t frame = kRate / 4; frame < s.size() / 2; frame += kRate / 2)
        s[2 * frame] = s[2 * frame + 1] = 32767;
    return s;
}

// Ten seconds of single clicks: one full-scale sample every half second, on
// the left and the right channel in turn, digital silence between them.
std::vector<int16_t> alternating_clicks() {
    constexpr int kClickSeconds = 10;
    std::vector<int16_t> s(2 * kClickSeconds * kRate, 0);
    int channel = 0;
    for (std::size_t frame = 0; frame < s.size() / 2; frame += kRate / 2, channel ^= 1)
        s[2 * frame + static_cast<std::size_t>(channel)] = 32767;
    return s;
}

// The text with the line that starts with `key` set to `key` + `value`.
std::string with_line(std::string text, const std::string& key, const std::string& value) {
    const std::size_t at = text.find("\n" + key);
    if (at == std::string::npos) return {};
    const std::size_t end = text.find("\r\n", at + 1);
    return text.replace(at + 1, end - at - 1, key + value);
}

// How a case ends.
enum class Ending {
    Reached,           // within the precision of the target
    Kept,              // the target's decision, then scaled down to keep the ceiling
    Holds,             // the passes no longer make it louder: the loudest result, up to the ceiling
    HoldsThenReached,  // ... the loudest result, scaled up to the target
    UnderGate,         // the ceiling holds it under the -70 LUFS gate
};

const std::vector<int> kThreeCounts = {1, 2, 7};
const std::vector<int> kTwoCounts = {1, 7};
// For a case that takes every pass the bound allows on a long fixture: the
// other cases check the bytes for every number of "CPU threads".
const std::vector<int> kOneCount = {1};

// Eight seconds of the speech-like signal.
std::vector<int16_t> speech() { return speech_like(kRate, kSeconds); }

enum class Source { Recording, Clicks, AlternatingClicks, Speech };

struct Case {
    const char* name;
    Source source;
    const char* post_amplifier;  // "Post amplifier" of the settings (null: the preset's)
    double level;                // the excerpt's scale
    std::vector<std::string> options;
    double target;     // LUFS
    double ceiling;    // dBTP
    double precision;  // dB
    Ending ending;
    std::vector<int> threads;  // the "CPU threads" that must give the same bytes
    int max_passes;            // the most passes the case may take, the final one included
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
using E = Ending;
using S = Source;

const Case kCases[] = {
    {"post_amplifier_0_01",
     S::Recording,
     "0.01",
     1.0,
     {},
     -23.0,
     -1.0,
     0.1,
     E::Reached,
     kThreeCounts,
     kPassBound},
    {"post_amplifier_0_1",
     S::Recording,
     "0.1",
     1.0,
     {},
     -23.0,
     -1.0,
     0.1,
     E::Reached,
     kThreeCounts,
     kPassBound},
    {"post_amplifier_1",
     S::Recording,
     "1",
     1.0,
     {},
     -23.0,
     -1.0,
     0.1,
     E::Reached,
     kThreeCounts,
     kPassBound},
    {"quiet_to_23",
     S::Recording,
     nullptr,
     kQuiet,
     {},
     -23.0,
     -1.0,
     0.1,
     E::Reached,
     kThreeCounts,
     kPassBound},
    {"quiet_to_16",
     S::Recording,
     nullptr,
     kQuiet,
     {"--r128-target", "16"},
     -16.0,
     -1.0,
     0.1,
     E::Reached,
     kThreeCounts,
     kPassBound},
    {"ceiling_1",
     S::Recording,
     nullptr,
     1.0,
     {"--r128-true-peak", "1"},
     -23.0,
     -1.0,
     0.1,
     E::Reached,
     kThreeCounts,
     kPassBound},
    // The target fits under the ceiling with heavy limiting (a
    // peak-to-loudness ratio of 3 dB at most).
    {"ceiling_20",
     S::Recording,
     nullptr,
     1.0,
     {"--r128-true-peak", "20"},
     -23.0,
     -20.0,
     0.1,
     E::Reached,
     kThreeCounts,
     kPassBound},
    // Out of reach (a peak-to-loudness ratio of -17 dB): the passes drive
    // the limits until a pass no longer gains, a dozen passes, so two
    // thread counts.
    {"ceiling_40",
     S::Recording,
     nullptr,
     1.0,
     {"--r128-true-peak", "40"},
     -23.0,
     -40.0,
     0.1,
     E::Holds,
     kTwoCounts,
     kPassBound},
    {"ceiling_70",
     S::Recording,
     nullptr,
     1.0,
     {"--r128-true-peak", "70"},
     -23.0,
     -70.0,
     0.1,
     E::UnderGate,
     kThreeCounts,
     kPassBound},
    // A post amplifier far past the chain's limit: the first pass is too
    // loud, and its result scaled to the target would peak over the
    // ceiling; the later passes, at the lower drive, reach the target as
    // the default "Post amplifier" does.
    {"post_amplifier_10_to_10",
     S::Recording,
     "10",
     1.0,
     {"--r128-target", "10"},
     -10.0,
     -1.0,
     0.1,
     E::Reached,
     kTwoCounts,
     kPassBound},
    {"post_amplifier_10_to_10_ceiling_3",
     S::Recording,
     "10",
     1.0,
     {"--r128-target", "10", "--r128-true-peak", "3"},
     -10.0,
     -3.0,
     0.1,
     E::Reached,
     kTwoCounts,
     kPassBound},
    {"post_amplifier_10_to_10_ceiling_0_1",
     S::Recording,
     "10",
     1.0,
     {"--r128-target", "10", "--r128-true-peak", "0.1"},
     -10.0,
     -0.1,
     0.1,
     E::Reached,
     kTwoCounts,
     kPassBound},
    {"default_to_10_ceiling_3",
     S::Recording,
     nullptr,
     1.0,
     {"--r128-target", "10", "--r128-true-peak", "3"},
     -10.0,
     -3.0,
     0.1,
     E::Reached,
     kTwoCounts,
     kPassBound},
    {"default_to_10_ceiling_0_1",
     S::Recording,
     nullptr,
     1.0,
     {"--r128-target", "10", "--r128-true-peak", "0.1"},
     -10.0,
     -0.1,
     0.1,
     E::Reached,
     kTwoCounts,
     kPassBound},
    // Each pass past the first adds a few tenths of an LU while five are
    // missing: the passes go on while a pass adds more than the precision.
    {"ceiling_20_to_16",
     S::Recording,
     nullptr,
     1.0,
     {"--r128-target", "16", "--r128-true-peak", "20"},
     -16.0,
     -20.0,
     0.1,
     E::Holds,
     kTwoCounts,
     kPassBound},
    {"clicks",
     S::Clicks,
     nullptr,
     1.0,
     {"--r128-true-peak", "3"},
     -23.0,
     -3.0,
     0.1,
     E::Reached,
     kTwoCounts,
     kPassBound},
    {"clicks_post_amplifier_10",
     S::Clicks,
     "10",
     1.0,
     {"--r128-true-peak", "3"},
     -23.0,
     -3.0,
     0.1,
     E::Reached,
     kTwoCounts,
     kPassBound},
    // Clicks can be brought to -23 LUFS under a ceiling of -20 dB only by
    // limiting them into a square wave: every "Post amplifier" stops at
    // about the same level. With 0.1 the first pass ends under the -70
    // LUFS gate, where a higher drive still raises it.
    {"clicks_ceiling_20",
     S::Clicks,
     nullptr,
     1.0,
     {"--r128-true-peak", "20"},
     -23.0,
     -20.0,
     0.1,
     E::Holds,
     kTwoCounts,
     kPassBound},
    {"clicks_post_amplifier_0_1_ceiling_20",
     S::Clicks,
     "0.1",
     1.0,
     {"--r128-true-peak", "20"},
     -23.0,
     -20.0,
     0.1,
     E::Holds,
     kTwoCounts,
     kPassBound},
    // Single clicks on one channel at a time: with "Post amplifier" 0.1
    // the passes raise the drive pass after pass, each adding from a tenth
    // of an LU to several while 10 LU and more are missing, and they must
    // not stop while a pass still adds more than the precision: the run
    // ends about as loud as the default "Post amplifier" gets.
    {"alternating_clicks_post_amplifier_0_1_ceiling_20",
     S::AlternatingClicks,
     "0.1",
     1.0,
     {"--r128-true-peak", "20"},
     -23.0,
     -20.0,
     0.1,
     E::HoldsThenReached,
     kOneCount,
     kPassBound},
    {"precision_3_to_12",
     S::Recording,
     nullptr,
     1.0,
     {"--r128-target", "12", "--r128-precision", "3"},
     -12.0,
     -1.0,
     3.0,
     E::Reached,
     kTwoCounts,
     kPassBound},
    // Within the precision at once, but raised by scaling alone the
    // peaks would pass the ceiling.
    {"precision_20_to_5",
     S::Recording,
     nullptr,
     1.0,
     {"--r128-target", "5", "--r128-precision", "20"},
     -5.0,
     -1.0,
     20.0,
     E::Kept,
     kTwoCounts,
     kPassBound},
    {"ceiling_10_to_16",
     S::Recording,
     nullptr,
     1.0,
     {"--r128-target", "16", "--r128-true-peak", "10"},
     -16.0,
     -10.0,
     0.1,
     E::Reached,
     kTwoCounts,
     kPassBound},
    {"ceiling_10_to_5",
     S::Recording,
     nullptr,
     1.0,
     {"--r128-target", "5", "--r128-true-peak", "10"},
     -5.0,
     -10.0,
     0.1,
     E::Holds,
     kTwoCounts,
     kPassBound},
    {"ceiling_20_to_5",
     S::Recording,
     nullptr,
     1.0,
     {"--r128-target", "5", "--r128-true-peak", "20"},
     -5.0,
     -20.0,
     0.1,
     E::Holds,
     kTwoCounts,
     kPassBound},
    // The chain's own limits stop the passes with dB of room under the
    // ceiling: the loudest result is scaled up to the target.
    {"to_1_ceiling_1",
     S::Recording,
     nullptr,
     1.0,
     {"--r128-target", "1", "--r128-true-peak", "1"},
     -1.0,
     -1.0,
     0.1,
     E::HoldsThenReached,
     kTwoCounts,
     kPassBound},
    {"speech_ceiling_22",
     S::Speech,
     nullptr,
     1.0,
     {"--r128-true-peak", "22"},
     -23.0,
     -22.0,
     0.1,
     E::HoldsThenReached,
     kTwoCounts,
     kPassBound},
};

// What the console says when the pass bound ends the passes short of the
// target.
constexpr const char* kBoundLine =
    "R128 output is too soft, but the bound of 20 passes holds it at ";

// The number after `key` in `text`, or NaN.
double number_after(const std::string& text, const std::string& key) {
    const std::size_t at = text.find(key);
    if (at == std::string::npos) return std::nan("");
    return std::strtod(text.c_str() + at + key.size(), nullptr);
}

// The figures of the last "... at <LUFS> LUFS (true peak <dBTP> dBTP" of
// the console: what an ending that stops short gives.
std::pair<double, double> final_figures(const std::string& err) {
    const std::size_t peak = err.rfind(" LUFS (true peak ");
    if (peak == std::string::npos) return {std::nan(""), std::nan("")};
    const std::size_t at = err.rfind(" at ", peak);
    return {std::strtod(err.c_str() + at + 4, nullptr),
            std::strtod(err.c_str() + peak + 17, nullptr)};
}

// What the console says of an ending that stops short: the ceiling holds it
// when its true peak comes within a dB of the ceiling, the chain's own
// limits when it stays further under. The program decides by its own meter,
// so the rule is checked against the true peak it names (to a tenth of a
// dB: within 1.0 dB the ceiling, from 1.1 dB the chain). The passes keep
// their results a dB under the ceiling, so the loudest one is then scaled
// up by the loudness still missing, or as far as the ceiling allows: it
// reaches the target within the precision (plus the 0.05 LU two meters
// differ by), or its true peak comes within 0.8 dB of the ceiling (the
// 0.6 dB a raised result keeps for other meters, and what two meters of
// different design differ by on a hard-limited programme).
void expect_holds_message(const std::string& err, const Case& c, const Measured& m) {
    char ceiling_line[96];
    std::snprintf(ceiling_line, sizeof ceiling_line,
                  "R128 output is too soft, but the true-peak ceiling of %.1f dB holds it at ",
                  c.ceiling);
    const bool ceiling = err.find(ceiling_line) != std::string::npos;
    const bool chain =
        err.find("R128 output is too soft, but the chain's own limits hold it at ") !=
        std::string::npos;
    // Or the pass bound, when the last processing pass it allows still made
    // the result louder by more than the precision.
    const bool bound = err.find(kBoundLine) != std::string::npos;
    EXPECT_EQ(int{ceiling} + int{chain} + int{bound}, 1) << err;
    const double named = number_after(err, "LUFS (true peak ");
    const double under = c.ceiling - named;
    if (under > 1.05 && !bound) {
        EXPECT_TRUE(chain) << err;
    }
    if (under < 1.05 && !bound) {
        EXPECT_TRUE(ceiling) << err;
    }
    if (c.ending == E::HoldsThenReached) {
        EXPECT_NE(err.find("): scaled up by "), std::string::npos) << err;
        EXPECT_NE(err.find(", target level reached at "), std::string::npos) << err;
        EXPECT_EQ(err.find("not reached"), std::string::npos) << err;
        EXPECT_NEAR(m.lufs, c.target, c.precision + 0.05) << err;
    } else {
        EXPECT_NE(err.find("target level not reached, writing the loudest result...\n"),
                  std::string::npos)
            << err;
        EXPECT_GE(m.true_peak_db, c.ceiling - 0.8) << err;
        EXPECT_LT(m.lufs, c.target) << err;
    }
    // The figures it ends with are those of what was written (as far as two
    // meters of different design agree on a hard-limited programme): after
    // the scaling up, or where the result's peaks passed the ceiling, after
    // the scaling down.
    char kept_line[64];
    std::snprintf(kept_line, sizeof kept_line,
                  "R128 true-peak ceiling of %.1f dB kept: ", c.ceiling);
    const std::size_t kept = err.find(kept_line);
    if (kept != std::string::npos) {
        const std::string after = err.substr(err.find(" dBTP to ", kept));
        EXPECT_NEAR(number_after(after, " dBTP to "), m.lufs, 0.1) << err;
        EXPECT_NEAR(number_after(after, " LUFS at "), m.true_peak_db, 0.4) << err;
    } else {
        const auto [lufs, peak] = final_figures(err);
        EXPECT_NEAR(lufs, m.lufs, 0.1) << err;
        EXPECT_NEAR(peak, m.true_peak_db, 0.4) << err;
    }
    // No other case of the same programme under the same ceiling reaches
    // a louder result: the cases that reach their target end within its
    // precision.
    for (const Case& other : kCases) {
        if (other.source != c.source || other.ceiling != c.ceiling || other.ending != E::Reached)
            continue;
        EXPECT_GE(m.lufs, other.target - other.precision - 0.05) << other.name << "\n" << err;
    }
}

void expect_ending(const std::string& err, const Case& c, const Measured& m) {
    char kept_line[64];
    std::snprintf(kept_line, sizeof kept_line,
                  "R128 true-peak ceiling of %.1f dB kept: ", c.ceiling);
    const bool kept = err.find(kept_line) != std::string::npos;
    switch (c.ending) {
        case E::Reached: {
            // The precision, plus what our meter and the reference may differ by.
            EXPECT_NEAR(m.lufs, c.target, c.precision + 0.05) << err;
            EXPECT_EQ(err.find("not reached"), std::string::npos) << err;
            const bool reached = err.find("R128 target level reached") != std::string::npos ||
                                 err.find("R128 output is too loud") != std::string::npos;
            EXPECT_TRUE(reached) << err;
            EXPECT_FALSE(kept) << err;
            break;
        }
        case E::Kept: {
            // Scaled to the ceiling: the figures it gives are the result's.
            ASSERT_TRUE(kept) << err;
            const std::string after = err.substr(err.find(" dBTP to ", err.find(kept_line)));
            EXPECT_NEAR(number_after(after, " dBTP to "), m.lufs, 0.1) << err;
            EXPECT_NEAR(number_after(after, " LUFS at "), m.true_peak_db, 0.4) << err;
            EXPECT_GE(m.true_peak_db, c.ceiling - 0.5) << err;
            EXPECT_LT(m.lufs, c.target) << err;
            break;
        }
        case E::Holds:
        case E::HoldsThenReached: expect_holds_message(err, c, m); break;
        case E::UnderGate: {
            char line[96];
            std::snprintf(line, sizeof line,
                          "true-peak ceiling of %.1f dB holds it under the -70 LUFS gate",
                          c.ceiling);
            EXPECT_NE(err.find(line), std::string::npos) << err;
            break;
        }
    }
}

// The processing passes a run took: each ends with one decision line.
int processing_passes(const std::string& err) {
    int passes = 0;
    for (const char* line : {"R128 output is", "R128 target level reached", "R128 no audio"}) {
        for (std::size_t p = err.find(line); p != std::string::npos; p = err.find(line, p + 1))
            ++passes;
    }
    return passes;
}

TEST_P(R128Recording, EndsUnderTheCeilingAndAsLoudAsItAllowsOnEveryThreadCount) {
    const Case& c = GetParam();
    const std::vector<int16_t> input = c.source == S::Clicks              ? clicks()
                                       : c.source == S::AlternatingClicks ? alternating_clicks()
                                       : c.source == S::Speech            ? speech()
                                                                          : excerpt(dir);
    ASSERT_FALSE(input.empty());
    ASSERT_TRUE(
        siggen::write_file(dir.file("in.wav"), siggen::wav_bytes(scaled(input, c.level), kRate)));
    // The default preset's settings (no settings file: the default preset).
    const RunResult exported = run_vantrel(dir, {"-X", "base.kvs"}, streams);
    ASSERT_EQ(exported.exit_code, 0) << exported.err;
    const std::string defaults = slurp(dir.file("base.kvs"));
    std::string base = defaults;
    if (c.post_amplifier != nullptr) base = with_line(base, "Post amplifier=", c.post_amplifier);
    ASSERT_FALSE(base.empty());

    std::string first_output;
    for (int threads : c.threads) {
        SCOPED_TRACE("CPU threads " + std::to_string(threads));
        const std::string settings = with_line(base, "CPU threads=", std::to_string(threads));
        ASSERT_FALSE(settings.empty());
        spill(dir.file("s.kvs"), settings);
        // Not quiet: a quiet run shows the decisions only where the output
        // misses the target.
        std::vector<std::string> args = {"-1", "-s", "s.kvs"};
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
        for (const std::string& line : lines_of(r.err)) {
            if (line.rfind("R128 ", 0) == 0 && line.rfind("R128 pass ", 0) != 0 &&
                line.rfind("R128 final pass: ", 0) != 0)
                ++decisions;
        }
        const int passes = processing_passes(r.err) + 1;  // the final pass
        std::printf("[ %-23s ] %.2f LUFS, true peak %.2f dBTP, %d decisions, %d passes\n", c.name,
                    m.lufs, m.true_peak_db, decisions, passes);
        EXPECT_LE(m.true_peak_db, c.ceiling) << r.err;
        EXPECT_LE(passes, c.max_passes) << r.err;
        if (r.err.find(kBoundLine) != std::string::npos) {
            EXPECT_EQ(passes, kPassBound) << r.err;
        }
        expect_ending(r.err, c, m);
        if (c.post_amplifier != nullptr) {
            // The same run with the default "Post amplifier": where it
            // reaches the target, this one does too; where it stops short,
            // this one stops about as loud.
            spill(dir.file("d.kvs"), with_line(defaults, "CPU threads=", "1"));
            std::vector<std::string> d_args = args;
            d_args[2] = "d.kvs";
            d_args.back() = "default.wav";
            const RunResult d = run_vantrel(dir, d_args, streams);
            ASSERT_EQ(d.exit_code, 0) << d.err;
            const Measured dm = reference_measure(file_samples(dir.file("default.wav")), kRate);
            std::printf("[ %-23s ] the default \"Post amplifier\": %.2f LUFS\n", c.name, dm.lufs);
            if (std::fabs(dm.lufs - c.target) <= c.precision + 0.05) {
                EXPECT_NEAR(m.lufs, c.target, c.precision + 0.05) << r.err;
            } else {
                EXPECT_GE(m.lufs, dm.lufs - 0.3) << r.err;
            }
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
