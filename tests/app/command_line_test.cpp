// The command line as the user meets it: option errors, help, the preset
// listings and the reports that end a run before any audio is touched.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/app/run_vantrel.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        ASSERT_TRUE(siggen::write_file(
            dir.file("in.wav"), siggen::wav_bytes(siggen::sine(44100, 0.05, 1000, 0.25), 44100)));
    }
    ScratchDir dir;
};

struct Case {
    std::vector<std::string> args;
    int exit_code;
    const char* first_line;  // the line after the banner and the empty line
    bool anywhere = false;   // the line may stand later in the report
};

const Case cases[] = {
    // Option errors: banner, empty line, message, usage, exit code 1.
    {{}, 1, "Error: Missing file name(s)"},
    {{"in.wav"}, 1, "Error: Missing file name(s)"},
    {{"-s", "-", "in.wav", "out.wav"}, 1, "Error: -s: Missing KVS file name"},
    {{"in.wav", "out.wav", "--kvs"}, 1, "Error: --kvs: Missing KVS file name"},
    {{"-x"}, 1, "Error: -x: Missing KVS output file name"},
    {{"--EXPORT", "-q"}, 1, "Error: --EXPORT: Missing KVS output file name"},
    {{"-r"}, 1, "Error: -r: Missing sample rate value"},
    // A rate is a whole number from 200 to 768000, shown as it was typed.
    {{"-r", "44.1", "in.wav", "out.wav"}, 1, "Error: -r: Invalid sample rate value (44.1)."},
    {{"--samplerate", "199", "in.wav", "out.wav"},
     1,
     "Error: --samplerate: Invalid sample rate value (199)."},
    {{"-r", "768001", "in.wav", "out.wav"}, 1, "Error: -r: Invalid sample rate value (768001)."},
    {{"-r", "abc", "in.wav", "out.wav"}, 1, "Error: -r: Invalid sample rate value (abc)."},
    {{"-r", "44100x", "in.wav", "out.wav"}, 1, "Error: -r: Invalid sample rate value (44100x)."},
    {{"-r", "1e9", "in.wav", "out.wav"}, 1, "Error: -r: Invalid sample rate value (1e9)."},
    {{"-r", "99999999999999999999", "in.wav", "out.wav"},
     1,
     "Error: -r: Invalid sample rate value (99999999999999999999)."},
    {{"-r", "", "in.wav", "out.wav"}, 1, "Error: -r: Invalid sample rate value ()."},
    // A negative number is no value, so the rate is missing; the line after
    // says why the number was not taken.
    {{"-r", "-5", "in.wav", "out.wav"}, 1, "Error: -r: Missing sample rate value"},
    {{"-r", "-5", "in.wav", "out.wav"},
     1,
     "       (-5 begins with a '-', so it is not taken as the value: a sample rate is a whole",
     true},
    {{"--samplerate", "-44100", "in.wav", "out.wav"},
     1,
     "       (-44100 begins with a '-', so it is not taken as the value: a sample rate is a whole",
     true},
    {{"-r", "-.5", "in.wav", "out.wav"},
     1,
     "       (-.5 begins with a '-', so it is not taken as the value: a sample rate is a whole",
     true},
    {{"-r", "-", "in.wav", "out.wav"}, 1, "Error: -r: Missing sample rate value"},
    {{"-r", "-q", "in.wav", "out.wav"}, 1, "Error: -r: Missing sample rate value"},
    {{"-r", "048000", "-q", "in.wav", "out.wav"}, 0, nullptr},
    {{"-r", "768000", "-q", "in.wav", "out.wav"}, 0, nullptr},
    {{"--r128-target", "-23", "in.wav", "out.wav"},
     1,
     "Error: --r128-target: Missing R128 target level (did you put a '-' before it? Remove it!)"},
    {{"--r128-target", "0.5", "in.wav", "out.wav"},
     1,
     "Error: --r128-target: Invalid R128 target value (-0.500000)."},
    {{"--r128-target", "nan", "in.wav", "out.wav"},
     1,
     "Error: --r128-target: Invalid R128 target value (-nan)."},
    // A level is a decimal number as a whole: anything after it, or a
    // hexadecimal number, is refused with the text as typed.
    {{"--r128-target", "16,5", "in.wav", "out.wav"},
     1,
     "Error: --r128-target: Invalid R128 target value (16,5)."},
    {{"--r128-target", "23abc", "in.wav", "out.wav"},
     1,
     "Error: --r128-target: Invalid R128 target value (23abc)."},
    {{"--r128-target", "0x17", "in.wav", "out.wav"},
     1,
     "Error: --r128-target: Invalid R128 target value (0x17)."},
    {{"--r128-target", "", "in.wav", "out.wav"},
     1,
     "Error: --r128-target: Invalid R128 target value ()."},
    {{"--r128-true-peak", "1,5", "in.wav", "out.wav"},
     1,
     "Error: --r128-true-peak: Invalid R128 True Peak level (1,5)."},
    {{"--r128-true-peak", "1 ", "in.wav", "out.wav"},
     1,
     "Error: --r128-true-peak: Invalid R128 True Peak level (1 )."},
    {{"--r128-precision", "0.1dB", "in.wav", "out.wav"},
     1,
     "Error: --r128-precision: Invalid R128 precision value (0.1dB)."},
    {{"--r128-true-peak", "-1"},
     1,
     "Error: --r128-true-peak: Missing R128 True Peak level (did you put a '-' before it? Remove "
     "it!)"},
    {{"--r128-precision"}, 1, "Error: --r128-precision: Missing R128 precision level"},
    // The help's spelling of the ceiling option and the other one.
    {{"--r128-truepeak", "-1"},
     1,
     "Error: --r128-truepeak: Missing R128 True Peak level (did you put a '-' before it? Remove "
     "it!)"},
    {{"--r128-truepeak", "x", "in.wav", "out.wav"},
     1,
     "Error: --r128-truepeak: Invalid R128 True Peak level (x)."},
    {{"-1", "--r128-truepeak", "2", "in.wav", "out.wav"}, 0, "R128 pass 1", true},
    {{"-1", "--r128-true-peak", "2", "in.wav", "out.wav"}, 0, "R128 pass 1", true},
    {{"-vq", "in.wav", "out.wav"}, 1, "Error: Unknown option -vq specified"},
    {{"--help=1"}, 1, "Error: Unknown option --help=1 specified"},
    {{"in.wav", "out.wav", "third.wav"},
     1,
     "Error: Korvane Vantrel takes only 2 file names as arguments."},
    {{"-", "-", "-"}, 1, "Error: Korvane Vantrel takes only 2 file names as arguments."},
    // Errors are found left to right: the first one ends the run.
    {{"-r", "10", "--bogus"}, 1, "Error: -r: Invalid sample rate value (10)."},
    {{"--bogus", "-r", "10"}, 1, "Error: Unknown option --bogus specified"},
    // Help ends the run at once with code 0, even after other options.
    {{"-h"}, 0, "Usage:"},
    {{"-q", "--help", "--bogus"}, 0, "Usage:"},
    // Flags never take a value: -1 then two file names reaches the run.
    {{"-1", "in.wav", "out.wav"}, 0, "R128 pass 1", true},
    // -p listings and ambiguities: exit code 1 without the usage.
    {{"-p"}, 1, "-p: No preset name specified, listing all preset categories."},
    {{"--preset", "-q"}, 1, "--preset: No preset name specified, listing all preset categories."},
    {{"-p", "/"}, 1, "-p: No preset name specified, listing all preset categories."},
    {{"-p", "gen"}, 1, "Preset name not specified; listing all presets in category."},
    {{"-p", "RADIO"}, 1, "Preset name not specified; listing all presets in category."},
    {{"-p", "RADIO/zzz", "in.wav", "out.wav"},
     1,
     "Category name is ambiguous. Use -p without arguments to get a list of"},
    {{"-p", "gen/0x200"}, 1, "Category GENERIC PRESETS:"},
    {{"-p", "AM/Europe"}, 1, "Category AM RADIO STATIONS:"},
    // An export without file names ends after the export.
    {{"-x", "out.kvs"}, 0, "Saving current settings to out.kvs", true},
};

TEST_F(CommandLine, ArgumentVectorsGiveTheirExitCodeAndMessage) {
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& a : c.args) shown += "[" + a + "] ";
        SCOPED_TRACE(shown);
        const RunResult r = run_vantrel(dir, c.args);
        EXPECT_EQ(r.exit_code, c.exit_code);
        if (c.first_line == nullptr) continue;
        if (c.anywhere) {
            EXPECT_NE(r.err.find(std::string("\n") + c.first_line + "\n"), std::string::npos)
                << r.err;
        } else {
            EXPECT_EQ(first_message_line(r.err), c.first_line) << r.err;
        }
    }
}

TEST_F(CommandLine, OptionErrorsEndWithTheUsage) {
    const RunResult r = run_vantrel(dir, {"-r", "44.1", "in.wav", "out.wav"});
    EXPECT_EQ(r.exit_code, 1);
    const std::string program = VANTREL_BINARY;
    const std::string tail =
        "Error: -r: Invalid sample rate value (44.1).\n"
        "       Try values like 44100, 48000, 192000, ...\n\n"
        "Usage:\n"
        "  " +
        program +
        " [-h|--help] [-q|--quiet] [-v|--verbose] [-V|--VERBOSE]\n"
        "      <infile> <outfile> [-s|--kvs <kvsfile>]\n"
        "  - infile must be a 16 bit uncompressed stereo .WAV or PCM file\n"
        "  - outfile will get the same format as infile\n"
        "Use " +
        program + " -h or " + program + " --help for detailed information.\n";
    ASSERT_GE(r.err.size(), tail.size());
    EXPECT_EQ(r.err.substr(r.err.size() - tail.size()), tail);
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.wav")));
}

TEST_F(CommandLine, ThirdFileNameReportNamesAllThree) {
    const RunResult r = run_vantrel(dir, {"a.wav", "b.wav", "c.wav"});
    const auto lines = lines_of(after_start(r.err));
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[3], "Input file name:  a.wav");
    EXPECT_EQ(lines[4], "Output file name: b.wav");
    EXPECT_EQ(lines[5], "Don't know what to do with 3rd file name: c.wav");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "Usage:");
}

// The program's usage, as an option error ends with it.
std::string usage_of(const std::string& program) {
    return "Usage:\n  " + program +
           " [-h|--help] [-q|--quiet] [-v|--verbose] [-V|--VERBOSE]\n"
           "      <infile> <outfile> [-s|--kvs <kvsfile>]\n"
           "  - infile must be a 16 bit uncompressed stereo .WAV or PCM file\n"
           "  - outfile will get the same format as infile\n"
           "Use " +
           program + " -h or " + program + " --help for detailed information.\n";
}

// A run of the program in a scratch folder of its own, which holds the
// fixture's in.wav.
struct Launch {
    std::vector<std::string> args;
    std::string program = VANTREL_BINARY;
};

// Runs the launches, eight at a time (each run takes a fraction of a
// second, mostly to build the processing objects), and hands each one's
// result and folder to `check`, in order.
template <typename Check>
void run_each(const std::vector<Launch>& launches, Check check) {
    constexpr std::size_t kAtOnce = 8;
    for (std::size_t first = 0; first < launches.size(); first += kAtOnce) {
        const std::size_t end = std::min(launches.size(), first + kAtOnce);
        std::vector<std::unique_ptr<ScratchDir>> dirs;
        std::vector<Started> runs;
        for (std::size_t i = first; i < end; ++i) {
            dirs.push_back(std::make_unique<ScratchDir>());
            ASSERT_FALSE(dirs.back()->path().empty());
            ASSERT_TRUE(siggen::write_file(
                dirs.back()->file("in.wav"),
                siggen::wav_bytes(siggen::sine(44100, 0.05, 1000, 0.25), 44100)));
            RunStreams streams;
            streams.program = launches[i].program;
            runs.push_back(start_vantrel(*dirs.back(), launches[i].args, streams));
        }
        for (std::size_t i = first; i < end; ++i)
            check(i, finish_vantrel(runs[i - first]), *dirs[i - first]);
    }
}

// The loudness options, each spelling, over the value spellings a user
// types, each run's whole console text and exit code: an argument that
// begins with "-" is never a value, so the option has none. Another option
// after it gets the option's message alone; any other such argument (a
// number with a minus, "-" itself, a text) gets a line after it that names
// the argument and says what the option takes (the precision said only
// "Missing R128 precision level" for "-0.5" two builds ago, and "-5x" or
// "-" got no line). Junk and hexadecimal numbers are refused as typed. A
// number outside the range: the ceiling and the precision name it as typed
// (70.1 was "70.099998", the float it is stored in, and 1e39 "inf"); the
// target shows its stored, negated value to six decimals, and where those
// are not the number typed, negated, a line after it names the target as
// the float holds it, or says that the number is too near 0 or too large
// for a float or a double (1e-7 and 1e-400 said "-0.000000" alone, as the
// two six-decimal texts compared were the same; 70.1 was named
// "-70.099998", which is not the float either). The rest reaches the run,
// which exports and says that it passes the option over (it said nothing).
TEST_F(CommandLine, EachLoudnessOptionTellsWhatItTakesForEveryValueSpelling) {
    enum class Kind { Accepted, Missing, NotTaken, Malformed, OutOfRange };
    struct Told {
        Kind kind;
        const char* shown = nullptr;  // what the refusal's brackets hold (null: the value typed)
        const char* line = nullptr;   // the line after an out-of-range refusal, or null
    };
    struct Spelling {
        const char* value;  // null: the option is the last argument
        Told target;
        Told true_peak;
        Told precision;
    };
    const Told missing{Kind::Missing};
    const Told accepted{Kind::Accepted};
    const Told malformed{Kind::Malformed};
    const Told not_taken{Kind::NotTaken};
    const Told typed{Kind::OutOfRange};
    const Told zero_target{Kind::OutOfRange, "-0.000000"};
    const Spelling spellings[] = {
        {nullptr, missing, missing, missing},
        {"-", not_taken, not_taken, not_taken},
        {"-q", missing, missing, missing},
        {"-0.5", not_taken, not_taken, not_taken},
        {"-16", not_taken, not_taken, not_taken},
        {"-.5", not_taken, not_taken, not_taken},
        {"-1e1", not_taken, not_taken, not_taken},
        {"-inf", not_taken, not_taken, not_taken},
        {"-0", not_taken, not_taken, not_taken},
        {"-0.0", not_taken, not_taken, not_taken},
        {"-5x", not_taken, not_taken, not_taken},
        {"abc", malformed, malformed, malformed},
        {"1,5", malformed, malformed, malformed},
        {"16dB", malformed, malformed, malformed},
        {"1e", malformed, malformed, malformed},
        {"", malformed, malformed, malformed},
        {"0x10", malformed, malformed, malformed},
        {"0x1p-3", malformed, malformed, malformed},
        {"0X1.8P4", malformed, malformed, malformed},
        // Shown as typed: no line.
        {"nan", {Kind::OutOfRange, "-nan"}, typed, typed},
        {"inf", {Kind::OutOfRange, "-inf"}, typed, typed},
        {"71", {Kind::OutOfRange, "-71.000000"}, typed, typed},
        {"0", zero_target, accepted, accepted},
        {"+0", zero_target, accepted, accepted},
        {"0.5", {Kind::OutOfRange, "-0.500000"}, accepted, accepted},
        // The float is 0.100000001, the six decimals the number typed.
        {"0.1", {Kind::OutOfRange, "-0.100000"}, accepted, accepted},
        // Six decimals that are neither the number typed nor the float.
        {"70.1",
         {Kind::OutOfRange, "-70.099998",
          "       (-70.0999985 is the target that 70.1 gives, as a float holds it)"},
         typed,
         typed},
        {"1e-7",
         {Kind::OutOfRange, "-0.000000",
          "       (-1.00000001e-07 is the target that 1e-7 gives, as a float holds it)"},
         accepted,
         accepted},
        // The smallest normal float.
        {"1.17549435e-38",
         {Kind::OutOfRange, "-0.000000",
          "       (-1.17549435e-38 is the target that 1.17549435e-38 gives, as a float holds it)"},
         accepted,
         accepted},
        // Too near 0 for a float (a denormal one is flushed to 0 too), or
        // even for a double.
        {"1e-45",
         {Kind::OutOfRange, "-0.000000",
          "       (-0 is the target that 1e-45 gives: 1e-45 is too near 0 for a float)"},
         accepted,
         accepted},
        {"1e-50",
         {Kind::OutOfRange, "-0.000000",
          "       (-0 is the target that 1e-50 gives: 1e-50 is too near 0 for a float)"},
         accepted,
         accepted},
        {"4.9e-324",
         {Kind::OutOfRange, "-0.000000",
          "       (-0 is the target that 4.9e-324 gives: 4.9e-324 is too near 0 for a float)"},
         accepted,
         accepted},
        {"1e-400",
         {Kind::OutOfRange, "-0.000000",
          "       (-0 is the target that 1e-400 gives: 1e-400 is too near 0 for a double,\n"
          "       which reads it as 0)"},
         accepted,
         accepted},
        // Too large for a float, or even for a double.
        {"1e39",
         {Kind::OutOfRange, "-inf",
          "       (-inf is the target that 1e39 gives: 1e39 is too large for a float)"},
         typed,
         typed},
        {"1e300",
         {Kind::OutOfRange, "-inf",
          "       (-inf is the target that 1e300 gives: 1e300 is too large for a float)"},
         typed,
         typed},
        {"1e999",
         {Kind::OutOfRange, "-inf",
          "       (-inf is the target that 1e999 gives: 1e999 is too large for a double,\n"
          "       which reads it as an infinity)"},
         typed,
         typed},
        {"1", accepted, accepted, accepted},
        {"23", accepted, accepted, accepted},
        {"+2", accepted, accepted, accepted},
        {"1e1", accepted, accepted, accepted},
        {"70", accepted, accepted, accepted},
    };
    struct Option {
        const char* spelling;
        Told Spelling::*told;
        const char* missing;  // the message without a value
        const char* invalid;  // the start of the refusal of a value
        const char* advice;   // the refusal's second line
        const char* dash;     // the line on "-" after the message without a value
        const char* takes;    // what the line on another "-..." says the option takes
    };
    const char* const target_dash =
        "       (- is not taken as the value: the target is typed without its minus, from 1\n"
        "       to 70: 23 for -23 LUFS)";
    const char* const target_takes =
        "the target is typed\n       without its minus, from 1 to 70: 23 for -23 LUFS";
    const char* const peak_dash =
        "       (- is not taken as the value: the ceiling is typed without its minus, from 0\n"
        "       to 70: 1 for -1 dB)";
    const char* const peak_takes =
        "the ceiling is typed\n       without its minus, from 0 to 70: 1 for -1 dB";
    const Option options[] = {
        {"--r128-target", &Spelling::target,
         "Missing R128 target level (did you put a '-' before it? Remove it!)",
         "Invalid R128 target value", "       Try values like 23 (leave out the -!)", target_dash,
         target_takes},
        {"--r128-true-peak", &Spelling::true_peak,
         "Missing R128 True Peak level (did you put a '-' before it? Remove it!)",
         "Invalid R128 True Peak level", "       Try values like 1 (leave out the -!)", peak_dash,
         peak_takes},
        {"--r128-truepeak", &Spelling::true_peak,
         "Missing R128 True Peak level (did you put a '-' before it? Remove it!)",
         "Invalid R128 True Peak level", "       Try values like 1 (leave out the -!)", peak_dash,
         peak_takes},
        {"--r128-precision", &Spelling::precision, "Missing R128 precision level",
         "Invalid R128 precision value", "       Try values like 0.1",
         "       (- is not taken as the value: a precision is a number of dB from 0 to 70,\n"
         "       e.g. 0.1)",
         "a precision is a number\n       of dB from 0 to 70, e.g. 0.1"},
    };
    struct Row {
        const Option* option;
        const Spelling* spelling;
    };
    std::vector<Row> rows;
    std::vector<Launch> launches;
    for (const Option& o : options) {
        for (const Spelling& s : spellings) {
            std::vector<std::string> args = {"-q", "-x", "out.kvs", o.spelling};
            if (s.value != nullptr) args.push_back(s.value);
            rows.push_back({&o, &s});
            launches.push_back({args});
        }
    }
    const std::string banner = "vantrel 0.1 - command-line broadcast audio processor\n";
    run_each(launches, [&](std::size_t i, const RunResult& r, const ScratchDir& place) {
        const Option& o = *rows[i].option;
        const Spelling& s = *rows[i].spelling;
        const Told& told = s.*o.told;
        SCOPED_TRACE(std::string(o.spelling) + " [" + (s.value ? s.value : "(none)") + "]");
        const std::string error = std::string("Error: ") + o.spelling + ": ";
        std::string message;
        switch (told.kind) {
            case Kind::Accepted: break;
            case Kind::Missing: message = error + o.missing + "\n\n"; break;
            case Kind::NotTaken:
                message =
                    error + o.missing + "\n" +
                    (std::string(s.value) == "-"
                         ? std::string(o.dash)
                         : "       (" + std::string(s.value) +
                               " begins with a '-', so it is not taken as the value: " + o.takes +
                               ")") +
                    "\n\n";
                break;
            case Kind::Malformed:
            case Kind::OutOfRange:
                message = error + o.invalid + " (" +
                          (told.shown != nullptr ? told.shown : s.value) + ").\n" + o.advice +
                          "\n" + (told.line != nullptr ? std::string(told.line) + "\n" : "") + "\n";
                break;
        }
        if (told.kind == Kind::Accepted) {
            // The export is the whole run, which says it passes the option over.
            EXPECT_EQ(r.exit_code, 0) << r.err;
            EXPECT_EQ(r.err, std::string(o.spelling) +
                                 " is used only with -1 (--r128) on an input and an output: the "
                                 "run only exports the settings.\n");
            EXPECT_TRUE(std::filesystem::exists(place.file("out.kvs")));
            return;
        }
        // The banner, an empty line, the whole message and the usage.
        EXPECT_EQ(r.exit_code, 1) << r.err;
        EXPECT_EQ(r.err, banner + "\n" + message + usage_of(VANTREL_BINARY));
        EXPECT_FALSE(std::filesystem::exists(place.file("out.kvs")));
    });
}

// A loudness option is used only by the loudness passes: given without -1
// (or to the FM tool, which never runs them), or to a run that only
// exports, it is passed over, and the run says so in one line, in a quiet
// run too, after the settings are loaded; the exit code stays 0 and the
// output is that of the run without it. (The run said nothing.) With -1
// there is no such line, and the FM tool refuses -1 as before.
TEST_F(CommandLine, LoudnessOptionsThatTheRunPassesOverAreTold) {
    struct Given {
        std::vector<std::string> args;
        const char* names;  // as the line names them, with "is" or "are"
        bool r128 = false;  // -1 among them: given to a run that only exports
    };
    const Given givens[] = {
        {{"--r128-target", "16"}, "--r128-target is"},
        {{"--r128-true-peak", "2"}, "--r128-true-peak is"},
        {{"--r128-truepeak", "2"}, "--r128-truepeak is"},
        {{"--r128-precision", "0.5"}, "--r128-precision is"},
        {{"--r128-precision", "0.5", "--r128-target", "16"},
         "--r128-target and --r128-precision are"},
        {{"--r128-target", "16", "--r128-true-peak", "2", "--r128-precision", "0.5",
          "--r128-target", "18"},
         "--r128-target, --r128-true-peak and --r128-precision are"},
    };
    // A run that only exports passes -1 over too.
    const Given exporting[] = {
        {{"-1"}, "-1 (--r128) is", true},
        {{"--r128", "--r128-target", "16"}, "-1 (--r128) and --r128-target are", true},
    };
    enum class Kind { TwoFiles, ExportOnly };
    struct Row {
        const Given* given;  // null: the run without a loudness option
        bool fm_tool;
        bool quiet;
        Kind kind;
    };
    std::vector<Row> rows;
    for (const bool fm_tool : {false, true}) {
        for (const Kind kind : {Kind::TwoFiles, Kind::ExportOnly}) {
            rows.push_back({nullptr, fm_tool, true, kind});
            for (const bool quiet : {true, false}) {
                for (const Given& g : givens) rows.push_back({&g, fm_tool, quiet, kind});
                if (kind == Kind::ExportOnly)
                    for (const Given& g : exporting) rows.push_back({&g, fm_tool, quiet, kind});
            }
        }
    }
    std::vector<Launch> launches;
    for (const Row& row : rows) {
        Launch l;
        if (row.quiet) l.args.push_back("-q");
        if (row.given != nullptr)
            l.args.insert(l.args.end(), row.given->args.begin(), row.given->args.end());
        if (row.kind == Kind::TwoFiles) {
            l.args.insert(l.args.end(), {"in.wav", "out.wav"});
        } else {
            l.args.insert(l.args.end(), {"-x", "e.kvs"});
        }
        if (row.fm_tool) l.program = VANTREL_FMTAP_BINARY;
        launches.push_back(l);
    }
    // What the run without the option wrote, by program and kind.
    std::map<std::pair<bool, Kind>, std::string> plain;
    run_each(launches, [&](std::size_t i, const RunResult& r, const ScratchDir& place) {
        const Row& row = rows[i];
        std::string shown = row.fm_tool ? "vantrel_fmtap" : "vantrel";
        for (const std::string& a : launches[i].args) shown += " " + a;
        SCOPED_TRACE(shown);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        const bool files = row.kind == Kind::TwoFiles;
        const std::string written = slurp(place.file(files ? "out.wav" : "e.kvs"));
        EXPECT_FALSE(written.empty());
        if (row.given == nullptr) {
            EXPECT_EQ(r.err.find(" used only "), std::string::npos) << r.err;
            plain[{row.fm_tool, row.kind}] = written;
            return;
        }
        const std::string& without = plain[{row.fm_tool, row.kind}];
        EXPECT_TRUE(written == without) << "the output differs from the run's without the option";
        const std::string line =
            std::string(row.given->names) +
            (row.fm_tool && !row.given->r128
                 ? " used only by the loudness passes, which the tap does not run: "
             : files            ? " used only with -1 (--r128): "
             : row.given->r128 ? " used only on an input and an output: "
                                : " used only with -1 (--r128) on an input and an output: ") +
            (!files        ? "the run only exports the settings.\n"
             : row.fm_tool ? "the run makes one pass, without them.\n"
                           : "the run makes one pass, without the loudness passes.\n");
        if (row.quiet) {
            const std::string composite =
                row.fm_tool && files
                    ? "No FM composite: the FM transmitter is off, so out.wav holds silence.\n"
                    : "";
            EXPECT_EQ(r.err, line + composite);
            return;
        }
        // After the settings' lines, with an empty line, before the export
        // or the pass.
        const std::string told =
            "is used instead.\n\n" + line + "\n" +
            (files ? "Encountered RIFF/WAVE header" : "Saving current settings");
        EXPECT_NE(r.err.find(told), std::string::npos) << "expected:\n"
                                                       << told << "\ngot:\n"
                                                       << r.err;
        EXPECT_EQ(r.err.find(line), r.err.rfind(line)) << r.err;
    });

    // With -1 the options are used: no line; the FM tool refuses -1 with
    // its line alone.
    const std::vector<Launch> loudness = {
        {{"-q", "-1", "--r128-target", "16", "--r128-precision", "0.5", "in.wav", "out.wav"}},
        {{"-q", "-1", "--r128-target", "16", "--r128-precision", "0.5", "in.wav", "out.wav"},
         VANTREL_FMTAP_BINARY},
    };
    run_each(loudness, [&](std::size_t i, const RunResult& r, const ScratchDir& place) {
        SCOPED_TRACE(loudness[i].program);
        if (i == 0) {
            EXPECT_EQ(r.exit_code, 0) << r.err;
            EXPECT_EQ(r.err.find(" used only "), std::string::npos) << r.err;
            EXPECT_TRUE(std::filesystem::exists(place.file("out.wav")));
        } else {
            EXPECT_EQ(r.exit_code, 1);
            EXPECT_EQ(r.err,
                      "The loudness passes write the programme only; run the tap without them.\n");
        }
    });
}

// An argument that begins with "-" is never an option's value, so the
// option counts as having none: every option that takes a value, in every
// spelling, in both programs (they read one command line), says then what
// it says without a value, and, unless that argument is another option (the
// value was left out), a line that names it, says why it was not taken and
// how to give what was meant; the way that line gives then works. (Before,
// "-x -my.kvs", "-x -" and "-s -" said only "Missing KVS ... file name",
// as if nothing had been given.) -p without a value lists the categories
// with the guide, as always; the line follows the listing's first line.
TEST_F(CommandLine, AnArgumentThatBeginsWithADashIsNamedAsNoValueWithTheWayToGiveIt) {
    struct Told {
        const char* arg;   // the argument after the option (null: none)
        const char* line;  // the line after the message (null: none)
    };
    struct ValueOption {
        std::vector<const char*> spellings;
        const char* message;     // after "Error: <spelling>: ", or the -p listing's first line
        std::vector<Told> told;  // nothing, another option, "-1", "-", a name, a number
    };
    // A file option's rows: "-1" is the loudness switch there, and a number
    // is a name like any other.
    auto file_rows = [](const char* dash) {
        return std::vector<Told>{
            {nullptr, nullptr},
            {"-q", nullptr},
            {"-1", nullptr},
            {"-", dash},
            {"-my.kvs",
             "       (-my.kvs begins with a '-', so it is not taken as the file name: write "
             "./-my.kvs)"},
            {"-5",
             "       (-5 begins with a '-', so it is not taken as the file name: write ./-5)"},
        };
    };
    const ValueOption options[] = {
        {{"-s", "--kvs"},
         "Missing KVS file name",
         file_rows("       (- is not taken as the file name: for the standard input write "
                   "/dev/stdin,\n       which is read when it is a file, as after <my.kvs; for "
                   "a file named - write ./-)")},
        {{"-x", "--export", "-X", "--EXPORT"},
         "Missing KVS output file name",
         file_rows("       (- is not taken as the file name: for the standard output write "
                   "/dev/stdout;\n       for a file named - write ./-)")},
        // After an option that takes a number, "-1" is that number with
        // its sign.
        {{"-r", "--samplerate"},
         "Missing sample rate value",
         {{nullptr, nullptr},
          {"-q", nullptr},
          {"-1",
           "       (-1 begins with a '-', so it is not taken as the value: a sample rate is a "
           "whole\n       number from 200 to 768000, e.g. 44100, 48000, 192000)"},
          {"-",
           "       (- is not taken as the value: a sample rate is a whole number from 200 to\n"
           "       768000, e.g. 44100, 48000, 192000)"},
          {"-44k",
           "       (-44k begins with a '-', so it is not taken as the value: a sample rate is a "
           "whole\n       number from 200 to 768000, e.g. 44100, 48000, 192000)"},
          {"-48000",
           "       (-48000 begins with a '-', so it is not taken as the value: a sample rate is a "
           "whole\n       number from 200 to 768000, e.g. 44100, 48000, 192000)"}}},
        {{"--r128-target"},
         "Missing R128 target level (did you put a '-' before it? Remove it!)",
         {{nullptr, nullptr},
          {"-q", nullptr},
          {"-1",
           "       (-1 begins with a '-', so it is not taken as the value: the target is typed\n"
           "       without its minus, from 1 to 70: 23 for -23 LUFS)"},
          {"-",
           "       (- is not taken as the value: the target is typed without its minus, from 1\n"
           "       to 70: 23 for -23 LUFS)"},
          {"-LUFS",
           "       (-LUFS begins with a '-', so it is not taken as the value: the target is typed\n"
           "       without its minus, from 1 to 70: 23 for -23 LUFS)"},
          {"-16",
           "       (-16 begins with a '-', so it is not taken as the value: the target is typed\n"
           "       without its minus, from 1 to 70: 23 for -23 LUFS)"}}},
        {{"--r128-true-peak", "--r128-truepeak"},
         "Missing R128 True Peak level (did you put a '-' before it? Remove it!)",
         {{nullptr, nullptr},
          {"-q", nullptr},
          {"-1",
           "       (-1 begins with a '-', so it is not taken as the value: the ceiling is typed\n"
           "       without its minus, from 0 to 70: 1 for -1 dB)"},
          {"-",
           "       (- is not taken as the value: the ceiling is typed without its minus, from 0\n"
           "       to 70: 1 for -1 dB)"},
          {"-dB",
           "       (-dB begins with a '-', so it is not taken as the value: the ceiling is typed\n"
           "       without its minus, from 0 to 70: 1 for -1 dB)"},
          {"-0.5",
           "       (-0.5 begins with a '-', so it is not taken as the value: the ceiling is typed\n"
           "       without its minus, from 0 to 70: 1 for -1 dB)"}}},
        {{"--r128-precision"},
         "Missing R128 precision level",
         {{nullptr, nullptr},
          {"-q", nullptr},
          {"-1",
           "       (-1 begins with a '-', so it is not taken as the value: a precision is a "
           "number\n       of dB from 0 to 70, e.g. 0.1)"},
          {"-",
           "       (- is not taken as the value: a precision is a number of dB from 0 to 70,\n"
           "       e.g. 0.1)"},
          {"-dB",
           "       (-dB begins with a '-', so it is not taken as the value: a precision is a "
           "number\n       of dB from 0 to 70, e.g. 0.1)"},
          {"-0.5",
           "       (-0.5 begins with a '-', so it is not taken as the value: a precision is a "
           "number\n       of dB from 0 to 70, e.g. 0.1)"}}},
        {{"-p", "--preset"},
         "No preset name specified, listing all preset categories.",
         {{nullptr, nullptr},
          {"-q", nullptr},
          {"-1", nullptr},
          {"-",
           "       (- is not taken as the preset name: a preset is chosen by its category\n"
           "       and name, as listed below)"},
          {"-EUROPE/0x2017",
           "       (-EUROPE/0x2017 begins with a '-', so it is not taken as the preset name: a "
           "part of a name is\n       enough to choose it, so leave out the -)"},
          {"-5",
           "       (-5 begins with a '-', so it is not taken as the preset name: a part of a name "
           "is\n       enough to choose it, so leave out the -)"}}},
    };

    const char* const programs[] = {VANTREL_BINARY, VANTREL_FMTAP_BINARY};
    for (const char* program : programs) {
        for (const ValueOption& o : options) {
            for (const char* spelling : o.spellings) {
                const bool preset =
                    std::string(spelling) == "-p" || std::string(spelling) == "--preset";
                for (const Told& t : o.told) {
                    std::vector<std::string> args = {"-q", "in.wav", "out.wav", spelling};
                    if (t.arg != nullptr) args.push_back(t.arg);
                    SCOPED_TRACE(std::string(program) + " " + spelling + " [" +
                                 (t.arg != nullptr ? t.arg : "(none)") + "]");
                    RunStreams streams;
                    streams.program = program;
                    const RunResult r = run_vantrel(dir, args, streams);
                    EXPECT_EQ(r.exit_code, 1) << r.err;
                    const std::string line = t.line != nullptr ? std::string(t.line) + "\n" : "";
                    const std::string told = preset ? "\n\n" + std::string(spelling) + ": " +
                                                          o.message + "\n" + line +
                                                          "\n  GENERIC PRESETS/\n"
                                                    : "\n\nError: " + std::string(spelling) + ": " +
                                                          o.message + "\n" + line + "\nUsage:\n";
                    EXPECT_NE(after_start(r.err).find(told), std::string::npos)
                        << "expected:" << told << "\ngot:" << r.err;
                    // The listing without a value ends with its guide.
                    if (preset) {
                        EXPECT_NE(r.err.find("To select a preset, specify the category name"),
                                  std::string::npos)
                            << r.err;
                    }
                    EXPECT_FALSE(std::filesystem::exists(dir.file("out.wav")));
                    if (t.arg != nullptr) {
                        EXPECT_FALSE(std::filesystem::exists(dir.file(t.arg)));
                    }
                }
            }
        }
    }

    // The ways the lines give work: a file named with "./", the standard
    // streams by their names, a level without its minus, a part of a
    // preset's name without the "-".
    spill(dir.file("-my.kvs"), kvs({"[Common]", "Post amplifier=0.5"}));
    spill(dir.file("std.kvs"), kvs({"[Common]", "Post amplifier=0.25"}));
    struct Way {
        std::vector<std::string> args;
        bool from_stdin;       // standard input is std.kvs
        const char* written;   // the file that holds the export ("" for standard output)
        const char* post_amp;  // the value it holds
        const char* console;   // a line the console holds, or null
    };
    const Way ways[] = {
        {{"-s", "./-my.kvs", "-x", "e.kvs"}, false, "e.kvs", "0.5", nullptr},
        {{"--kvs", "/dev/stdin", "-x", "e.kvs"}, true, "e.kvs", "0.25", nullptr},
        {{"-s", "./-my.kvs", "-x", "./-out.kvs"}, false, "-out.kvs", "0.5", nullptr},
        {{"-s", "./-my.kvs", "--export", "/dev/stdout"}, false, "", "0.5", nullptr},
        {{"-s", "./-my.kvs", "-X", "./-out.kvs"}, false, "-out.kvs", "0.5", nullptr},
        {{"-s", "./-my.kvs", "--EXPORT", "/dev/stdout"}, false, "", "0.5", nullptr},
        {{"-s", "./-my.kvs", "--r128-target", "16", "--r128-true-peak", "0.5", "--r128-precision",
          "0.5", "-x", "e.kvs"},
         false,
         "e.kvs",
         "0.5",
         nullptr},
        {{"-p", "EUROPE/0x2017", "-x", "e.kvs"},
         false,
         "e.kvs",
         nullptr,
         "using preset FM RADIO STATIONS - EUROPE (50 \xC2\xB5s)/FM Europe preset 0x2017 (50 "
         "\xC2\xB5s)"},
    };
    for (const char* program : programs) {
        for (const Way& w : ways) {
            std::string shown = program;
            for (const auto& a : w.args) shown += " [" + a + "]";
            SCOPED_TRACE(shown);
            std::filesystem::remove(dir.file("e.kvs"));
            std::filesystem::remove(dir.file("-out.kvs"));
            RunStreams streams;
            streams.program = program;
            if (w.from_stdin) streams.stdin_path = dir.file("std.kvs");
            const RunResult r = run_vantrel(dir, w.args, streams);
            EXPECT_EQ(r.exit_code, 0) << r.err;
            const std::string exported =
                std::string(w.written).empty() ? r.out : slurp(dir.file(w.written));
            EXPECT_NE(exported.find("[Common]\r\n"), std::string::npos);
            if (w.post_amp != nullptr) {
                EXPECT_EQ((settings_of(exported)[{"Common", "Post amplifier"}]), w.post_amp);
            }
            if (w.console != nullptr) {
                EXPECT_NE(r.err.find(w.console), std::string::npos) << r.err;
            }
        }
    }
}

TEST_F(CommandLine, AcceptedValuesReachTheRun) {
    struct Accepted {
        std::vector<std::string> args;
    };
    const Accepted accepted[] = {
        {{"-r", "200", "in.wav", "out.wav"}},
        {{"--samplerate", "768000", "in.wav", "out.wav"}},
        {{"--r128-target", "1", "--r128-true-peak", "2", "--r128-precision", "0.5", "in.wav",
          "out.wav"}},
        // Decimal forms a level may take.
        {{"--r128-target", "16.5", "--r128-true-peak", "+1.5", "--r128-precision", ".2", "in.wav",
          "out.wav"}},
        {{"--r128-target", "2.3e1", "in.wav", "out.wav"}},
        {{"-v", "-V", "--verbose", "--VERBOSE", "in.wav", "out.wav"}},
        {{"-q", "--quiet", "--silent", "in.wav", "out.wav"}},
        {{"-s", "missing.kvs", "-s", "other.kvs", "in.wav", "out.wav"}},
        // A category that matches and a name that matches no row: run on.
        {{"-p", "GEN/no such preset", "in.wav", "out.wav"}},
    };
    for (const auto& a : accepted) {
        std::string shown;
        for (const auto& s : a.args) shown += "[" + s + "] ";
        SCOPED_TRACE(shown);
        std::filesystem::remove(dir.file("out.wav"));
        const RunResult r = run_vantrel(dir, a.args);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_TRUE(std::filesystem::exists(dir.file("out.wav"))) << r.err;
    }
}

TEST_F(CommandLine, HelpIsWrittenWhole) {
    const RunResult r = run_vantrel(dir, {"--help"});
    EXPECT_EQ(r.exit_code, 0);
    const std::string text = after_start(r.err);
    for (const char* line : {
             "      <infile> <outfile> [-s|--kvs <kvsfile>] [-p|--preset <category>/<name>\n",
             "  <infile> and <outfile> must be smaller than 2GB.Use pipes for larger files:\n",
             "  --r128-target <-db>: Target R128 normalization level in LUFS (default: 23)\n",
             "  --r128-truepeak <-db>: Target R128 True Peak level (default: 1 dB)\n",
             "    categories, and -p <category> for a list of presets within that category.\n",
             "\nOptions can be used in random order.\n\nExamples:\n",
         }) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(text.find("http"), std::string::npos);
}

TEST_F(CommandLine, PresetCategoryListWithAndWithoutGuide) {
    // The console shows the catalogue's micro sign in UTF-8.
    const std::string categories =
        "\n  GENERIC PRESETS/\n  WEB/DAB/HD RADIO STATIONS/\n"
        "  FM RADIO STATIONS - EUROPE (50 \xC2\xB5s)/\n  FM RADIO STATIONS - US (75 \xC2\xB5s)/\n"
        "  AM RADIO STATIONS/\n\n";
    const std::string guide =
        "To select a preset, specify the category name and the preset name, separated\n"
        "by a / . Preset names may be abbreviated, but must be unambiguous.\n"
        "For example -p 75/0x2017 resolves to preset\n"
        "FM RADIO STATIONS - US (75 \xC2\xB5s)/FM US preset 0x2017 (75 \xC2\xB5s)\n";
    const RunResult bare = run_vantrel(dir, {"-p"});
    const std::string bare_text = after_start(bare.err);
    EXPECT_NE(bare_text.find("categories.\n" + categories + guide), std::string::npos) << bare_text;

    // The example holds: the query it shows selects the preset it names.
    const std::vector<std::string> lines = lines_of(bare_text);
    ASSERT_GE(lines.size(), 2u);
    const std::string example = lines[lines.size() - 2];
    const std::string prefix = "For example -p ";
    const std::string suffix = " resolves to preset";
    ASSERT_EQ(example.rfind(prefix, 0), 0u) << example;
    ASSERT_GT(example.size(), prefix.size() + suffix.size());
    ASSERT_EQ(example.compare(example.size() - suffix.size(), suffix.size(), suffix), 0) << example;
    const std::string query =
        example.substr(prefix.size(), example.size() - prefix.size() - suffix.size());
    const RunResult chosen = run_vantrel(dir, {"-p", query, "in.wav", "out.wav"});
    EXPECT_EQ(chosen.exit_code, 0) << chosen.err;
    EXPECT_NE(chosen.err.find("\nusing preset " + lines.back() + "\n\n"), std::string::npos)
        << query << "\n"
        << chosen.err;
    EXPECT_EQ(chosen.err.find("No preset matches"), std::string::npos) << chosen.err;

    const RunResult slash = run_vantrel(dir, {"-p", "/anything"});
    const std::string slash_text = after_start(slash.err);
    ASSERT_GE(slash_text.size(), categories.size());
    EXPECT_EQ(slash_text.substr(slash_text.size() - categories.size()), categories);
    EXPECT_EQ(slash.exit_code, 1);
}

TEST_F(CommandLine, PresetRowListingsSkipSeparatorsAndHeadings) {
    struct Listing {
        const char* query;
        std::size_t rows;
        const char* first;
        const char* last;
    };
    const Listing listings[] = {
        {"gen", 66, "  GENERIC PRESETS/Constant volume, increased stereo",
         "  GENERIC PRESETS/Generic preset 0x11001 (soft)"},
        {"web/", 66, "  WEB/DAB/HD RADIO STATIONS/Web/DAB/HD preset 0x2017",
         "  WEB/DAB/HD RADIO STATIONS/Web/DAB/HD preset 0x11001"},
        {"EUROPE", 58,
         "  FM RADIO STATIONS - EUROPE (50 \xC2\xB5s)/FM Europe preset 0x2017 (50 \xC2\xB5s)",
         "  FM RADIO STATIONS - EUROPE (50 \xC2\xB5s)/FM Europe preset 0x2011 (BS412)"},
        {"75", 48, "  FM RADIO STATIONS - US (75 \xC2\xB5s)/FM US preset 0x2017 (75 \xC2\xB5s)",
         "  FM RADIO STATIONS - US (75 \xC2\xB5s)/FM US preset 0xb0002 (75 \xC2\xB5s)"},
        {"am radio stations", 6, "  AM RADIO STATIONS/AM Transmitter - Europe",
         "  AM RADIO STATIONS/Soft AM Transmitter - North America"},
    };
    for (const Listing& l : listings) {
        SCOPED_TRACE(l.query);
        const RunResult r = run_vantrel(dir, {"-p", l.query});
        EXPECT_EQ(r.exit_code, 1);
        auto lines = lines_of(after_start(r.err));
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[2], "Preset name not specified; listing all presets in category.");
        lines.erase(lines.begin(), lines.begin() + 3);
        ASSERT_EQ(lines.size(), l.rows);
        EXPECT_EQ(lines.front(), l.first);
        EXPECT_EQ(lines.back(), l.last);
    }
}

TEST_F(CommandLine, AmbiguityReportsNameBothMatches) {
    const RunResult cat = run_vantrel(dir, {"-p", "RADIO/zzz"});
    auto lines = lines_of(after_start(cat.err));
    ASSERT_EQ(lines.size(), 6u) << cat.err;
    EXPECT_EQ(lines[3], "available presets.");
    EXPECT_EQ(lines[4], "Match: WEB/DAB/HD RADIO STATIONS");
    EXPECT_EQ(lines[5], "Match: FM RADIO STATIONS - EUROPE (50 \xC2\xB5s) - Aborting");

    const RunResult row = run_vantrel(dir, {"-p", "GEN/0x200"});
    lines = lines_of(after_start(row.err));
    ASSERT_EQ(lines.size(), 7u) << row.err;
    EXPECT_EQ(lines[3],
              "Preset name is ambiguous. Use -p without arguments to get a list of allowed");
    EXPECT_EQ(lines[4], "presets.");
    EXPECT_EQ(lines[5], "Match: Generic preset 0x2001 (soft)");
    EXPECT_EQ(lines[6], "Match: Generic preset 0x2003 (soft) - Aborting");
}

TEST_F(CommandLine, SelectedPresetIsNamedAndTheRunGoesOn) {
    struct Selection {
        const char* query;
        const char* shown;
    };
    const Selection selections[] = {
        {"GEN/0x1007", "using preset GENERIC PRESETS/Generic preset 0x1007 (soft)"},
        // A whole name chooses its row although a sibling's name contains it.
        {"AM/am transmitter - europe", "using preset AM RADIO STATIONS/AM Transmitter - Europe"},
        {"AM/AM Transmitter - North America - More bass",
         "using preset AM RADIO STATIONS/AM Transmitter - North America - More bass"},
        {"us/0xb0002",
         "using preset FM RADIO STATIONS - US (75 \xC2\xB5s)/FM US preset 0xb0002 (75 \xC2\xB5s)"},
    };
    for (const Selection& s : selections) {
        SCOPED_TRACE(s.query);
        const RunResult r = run_vantrel(dir, {"-p", s.query, "in.wav", "out.wav"});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_NE(r.err.find(std::string("Converting in.wav to out.wav\n") + s.shown + "\n\n"),
                  std::string::npos)
            << r.err;
    }
}

// A preset chosen with -p is the run's settings: a settings file given
// with -s beside it is not read (not even a folder is refused), and one
// line says so, in a quiet run too. A -p that matches nothing leaves the
// settings file to be read.
TEST_F(CommandLine, PresetBesideASettingsFileSaysTheFileIsNotRead) {
    const std::string unread =
        "Settings: the settings file 'folder' (-s) is not read: the preset given with -p is "
        "used.\n";
    ASSERT_EQ(::mkdir(dir.file("folder").c_str(), 0700), 0);
    const RunResult plain =
        run_vantrel(dir, {"-p", "GEN/0x1007", "-s", "folder", "in.wav", "out.wav"});
    EXPECT_EQ(plain.exit_code, 0) << plain.err;
    EXPECT_NE(plain.err.find("\nusing preset GENERIC PRESETS/Generic preset 0x1007 (soft)\n\n" +
                             unread + "\n"),
              std::string::npos)
        << plain.err;
    EXPECT_EQ(plain.err.find("Could not open KVS file"), std::string::npos) << plain.err;

    const RunResult quiet =
        run_vantrel(dir, {"-q", "-s", "folder", "-p", "GEN/0x1007", "in.wav", "out.wav"});
    EXPECT_EQ(quiet.exit_code, 0);
    EXPECT_EQ(after_start(quiet.err), unread);

    // Without -s, or with a -p that matches no preset, no such line.
    const RunResult alone = run_vantrel(dir, {"-q", "-p", "GEN/0x1007", "in.wav", "out.wav"});
    EXPECT_EQ(after_start(alone.err), "");
    spill(dir.file("s.kvs"), "[Common]\r\nPost amplifier=0.5\r\n");
    const RunResult unmatched =
        run_vantrel(dir, {"-q", "-p", "GEN/zzz", "-s", "s.kvs", "in.wav", "out.wav"});
    EXPECT_EQ(after_start(unmatched.err), "No preset matches GEN/zzz\n");
}

// The header names the settings file the run reads: the user's own one in
// $USERPROFILE, else $HOME, else the current folder. One that is not there
// (before a first run has made it) is not named as the settings used: the
// reader's error follows the header, then the preset used instead, and the
// run goes on with it.
TEST_F(CommandLine, RunHeaderNamesStreamsAndSettings) {
    ASSERT_EQ(::mkdir(dir.file("profile").c_str(), 0700), 0);
    struct Case {
        const char* name;
        std::vector<std::string> env;  // further "NAME=value" entries
        bool home_set;                 // HOME is the scratch folder
        std::string made;              // the settings file made before the run ("" for none)
        std::string told;              // what follows "Converting in.wav to out.wav"
        std::vector<std::string> args = {"in.wav", "out.wav"};
        std::string first = "Converting in.wav to out.wav";  // the header's first line
    };
    const std::string in_home = dir.file("dsp_vantrel.ini");
    const std::string in_profile = dir.file("profile") + "/dsp_vantrel.ini";
    const Case cases[] = {
        {"in $HOME", {}, true, in_home, "\nusing settings from " + in_home + "\n\nEncountered"},
        {"in $USERPROFILE",
         {"USERPROFILE=" + dir.file("profile")},
         true,
         in_profile,
         "\nusing settings from " + in_profile + "\n\nEncountered"},
        {"in the current folder",
         {},
         false,
         in_home,
         "\nusing settings from dsp_vantrel.ini\n\nEncountered"},
        {"not there yet",
         {},
         true,
         "",
         "\n\nError: Could not open KVS file '" + in_home +
             "'\n\nSettings: the default preset GENERIC PRESETS/Generic preset 0x1007 (soft) is "
             "used instead.\n\nEncountered"},
        {"not there yet, export only",
         {},
         true,
         "",
         "\n\nError: Could not open KVS file '" + in_home +
             "'\n\nSettings: the default preset GENERIC PRESETS/Generic preset 0x1007 (soft) is "
             "used instead.\n\nSaving current settings to e.kvs\n",
         {"-x", "e.kvs"},
         "Skipping processing;"},
        {"there, export only",
         {},
         true,
         in_home,
         "\n\nusing settings from " + in_home + "\n\nSaving current settings to e.kvs\n",
         {"-x", "e.kvs"},
         "Skipping processing;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(in_home);
        std::filesystem::remove(in_profile);
        if (!c.made.empty()) spill(c.made, "");
        RunStreams streams;
        streams.extra_env = c.env;
        streams.home_set = c.home_set;
        const RunResult r = run_vantrel(dir, c.args, streams);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_NE(r.err.find(c.first + c.told), std::string::npos) << r.err;
        if (c.args.size() == 2 && c.args[0] == "in.wav") {
            EXPECT_NE(r.err.find("Done.\n"), std::string::npos) << r.err;
        }
    }
    std::filesystem::remove(dir.file("dsp_vantrel.ini"));

    const RunResult empty = run_vantrel(dir, {"-s", "", "in.wav", "out.wav"});
    EXPECT_NE(empty.err.find("\nno preset or KVS file specified, using default settings\n\n"),
              std::string::npos)
        << empty.err;

    RunStreams s;
    s.stdin_path = dir.file("in.wav");
    const RunResult piped = run_vantrel(dir, {"-", "-"}, s);
    EXPECT_NE(piped.err.find("Converting <stdin> to <stdout>"), std::string::npos);

    // A missing default settings file is the normal case: a quiet run goes
    // on with the default preset and says nothing; a settings file named
    // with -s that cannot be read is told even in a quiet run.
    const RunResult quiet = run_vantrel(dir, {"-q", "in.wav", "out.wav"});
    EXPECT_EQ(quiet.exit_code, 0);
    EXPECT_EQ(after_start(quiet.err), "");
    const RunResult quiet_named =
        run_vantrel(dir, {"-q", "-s", "missing.kvs", "in.wav", "out.wav"});
    EXPECT_EQ(quiet_named.exit_code, 0);
    EXPECT_EQ(
        after_start(quiet_named.err),
        "Error: Could not open KVS file 'missing.kvs'\n\nSettings: the default preset GENERIC "
        "PRESETS/Generic preset 0x1007 (soft) is used instead.\n");
    spill(dir.file("dsp_vantrel.ini"), "");
    const RunResult quiet_read = run_vantrel(dir, {"-q", "in.wav", "out.wav"});
    EXPECT_EQ(quiet_read.exit_code, 0);
    EXPECT_EQ(after_start(quiet_read.err), "");
}

// The user's default settings file: "dsp_vantrel.ini" in $USERPROFILE when
// that is set, else in $HOME; when the variable used is empty, or neither
// is set, in the current folder. Its backup stands in for it as for any
// settings file. Each place holds a file of its own, and the header and the
// export say which one the run read.
TEST_F(CommandLine, TheDefaultSettingsFileFollowsTheEnvironment) {
    enum class Var { Set, Empty, Unset };
    enum class Where { Profile, Home, Here };
    struct Case {
        Var profile;
        Var home;
        Where where;
    };
    const Case cases[] = {
        {Var::Set, Var::Set, Where::Profile},   {Var::Set, Var::Empty, Where::Profile},
        {Var::Set, Var::Unset, Where::Profile}, {Var::Empty, Var::Set, Where::Here},
        {Var::Empty, Var::Empty, Where::Here},  {Var::Empty, Var::Unset, Where::Here},
        {Var::Unset, Var::Set, Where::Home},    {Var::Unset, Var::Empty, Where::Here},
        {Var::Unset, Var::Unset, Where::Here},
    };
    const char* const var_names[] = {"set", "empty", "unset"};
    struct Place {
        std::string folder;  // as the header names a file in it
        const char* gain;    // the post amplifier its file sets
    };
    const Place places[] = {
        {dir.file("profile") + "/", "0.25"}, {dir.file("home") + "/", "0.5"}, {"", "0.75"}};
    ASSERT_EQ(::mkdir(dir.file("profile").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(dir.file("home").c_str(), 0700), 0);
    for (const char* form : {"", ".bak"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string("USERPROFILE ") + var_names[static_cast<int>(c.profile)] +
                         ", HOME " + var_names[static_cast<int>(c.home)] + ", file" + form);
            for (const Place& p : places) {
                const std::string in_place = p.folder.empty() ? dir.file("") : p.folder;
                std::filesystem::remove(in_place + "dsp_vantrel.ini");
                std::filesystem::remove(in_place + "dsp_vantrel.ini.bak");
                spill(in_place + "dsp_vantrel.ini" + form,
                      kvs({"[Common]", std::string("Post amplifier=") + p.gain}));
            }
            RunStreams streams;
            streams.home_set = false;
            auto give = [&streams](const char* name, Var v, const std::string& folder) {
                if (v == Var::Set) streams.extra_env.push_back(std::string(name) + "=" + folder);
                if (v == Var::Empty) streams.extra_env.push_back(std::string(name) + "=");
            };
            give("USERPROFILE", c.profile, dir.file("profile"));
            give("HOME", c.home, dir.file("home"));
            const RunResult r = run_vantrel(dir, {"-x", "e.kvs"}, streams);
            EXPECT_EQ(r.exit_code, 0) << r.err;
            const Place& read = places[static_cast<int>(c.where)];
            EXPECT_NE(r.err.find("Skipping processing;\n\nusing settings from " + read.folder +
                                 "dsp_vantrel.ini" + form + "\n\n"),
                      std::string::npos)
                << r.err;
            EXPECT_EQ((settings_of(slurp(dir.file("e.kvs")))[{"Common", "Post amplifier"}]),
                      read.gain);
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
