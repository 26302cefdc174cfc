// The command line as the user meets it: option errors, help, the preset
// listings and the reports that end a run before any audio is touched.
#include <gtest/gtest.h>
#include <sys/stat.h>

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

// The loudness options, each spelling, over the value spellings a user
// types: a number with a minus is never a value (the next argument that
// begins with "-" is another option), so the option has none; the target
// and the ceiling, typed without their minus, ask whether one was put
// before the number, and the precision, typed as it is, says why the
// number was not taken and what it takes (it said only "Missing R128
// precision level" for "-0.5", as if no value had been given). Junk is
// refused as typed, a number outside the option's range with the value it
// would have stored, and the rest reaches the run.
TEST_F(CommandLine, EachLoudnessOptionTellsWhatItTakesForEveryValueSpelling) {
    enum class Kind { Accepted, Missing, Negative, Malformed, OutOfRange };
    struct Told {
        Kind kind;
        const char* stored = nullptr;  // the value an out-of-range message shows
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
    const Told negative{Kind::Negative};
    const Spelling spellings[] = {
        {nullptr, missing, missing, missing},
        {"-", missing, missing, missing},
        {"-q", missing, missing, missing},
        {"-0.5", missing, missing, negative},
        {"-16", missing, missing, negative},
        {"-.5", missing, missing, negative},
        {"-1e1", missing, missing, negative},
        {"-inf", missing, missing, negative},
        {"-0", missing, missing, negative},
        {"-5x", missing, missing, missing},  // no number: another option's spelling
        {"abc", malformed, malformed, malformed},
        {"1,5", malformed, malformed, malformed},
        {"0x10", malformed, malformed, malformed},
        {"16dB", malformed, malformed, malformed},
        {"", malformed, malformed, malformed},
        {"nan", {Kind::OutOfRange, "-nan"}, {Kind::OutOfRange, "-nan"},
         {Kind::OutOfRange, "nan"}},
        {"71", {Kind::OutOfRange, "-71.000000"}, {Kind::OutOfRange, "-71.000000"},
         {Kind::OutOfRange, "71.000000"}},
        {"0", {Kind::OutOfRange, "-0.000000"}, accepted, accepted},
        {"0.5", {Kind::OutOfRange, "-0.500000"}, accepted, accepted},
        {"1", accepted, accepted, accepted},
        {"+2", accepted, accepted, accepted},
        {"1e1", accepted, accepted, accepted},
        {"70", accepted, accepted, accepted},
    };
    struct Option {
        const char* spelling;
        Told Spelling::*told;
        const char* missing;  // the message without a value
        const char* invalid;  // the start of the refusal of a value
    };
    const Option options[] = {
        {"--r128-target", &Spelling::target,
         "Missing R128 target level (did you put a '-' before it? Remove it!)",
         "Invalid R128 target value"},
        {"--r128-true-peak", &Spelling::true_peak,
         "Missing R128 True Peak level (did you put a '-' before it? Remove it!)",
         "Invalid R128 True Peak level"},
        {"--r128-truepeak", &Spelling::true_peak,
         "Missing R128 True Peak level (did you put a '-' before it? Remove it!)",
         "Invalid R128 True Peak level"},
        {"--r128-precision", &Spelling::precision, "Missing R128 precision level",
         "Invalid R128 precision value"},
    };
    for (const Option& o : options) {
        for (const Spelling& s : spellings) {
            const Told& told = s.*o.told;
            std::vector<std::string> args = {"-q", "-x", "out.kvs", o.spelling};
            if (s.value != nullptr) args.push_back(s.value);
            SCOPED_TRACE(std::string(o.spelling) + " [" + (s.value ? s.value : "(none)") + "]");
            std::filesystem::remove(dir.file("out.kvs"));
            const RunResult r = run_vantrel(dir, args);
            const std::string error = std::string("Error: ") + o.spelling + ": ";
            std::string told_text;
            switch (told.kind) {
                case Kind::Accepted: break;
                case Kind::Missing: told_text = error + o.missing + "\n\n"; break;
                case Kind::Negative:
                    told_text = error + o.missing + "\n       (" + s.value +
                                " begins with a '-', so it is not taken as the value: a precision "
                                "is a number\n       of dB from 0 to 70, e.g. 0.1)\n\n";
                    break;
                case Kind::Malformed:
                    told_text = error + o.invalid + " (" + s.value + ").\n";
                    break;
                case Kind::OutOfRange:
                    told_text = error + o.invalid + " (" + told.stored + ").\n";
                    break;
            }
            if (told.kind == Kind::Accepted) {
                EXPECT_EQ(r.exit_code, 0) << r.err;
                EXPECT_TRUE(std::filesystem::exists(dir.file("out.kvs")));
                continue;
            }
            EXPECT_EQ(r.exit_code, 1) << r.err;
            EXPECT_FALSE(std::filesystem::exists(dir.file("out.kvs")));
            // The message follows the banner and an empty line; the usage
            // follows a message without a line of advice.
            const std::size_t at = r.err.find("\n\n" + told_text);
            EXPECT_NE(at, std::string::npos) << r.err;
            if (at != std::string::npos && told_text.ends_with("\n\n")) {
                EXPECT_EQ(r.err.compare(at + 2 + told_text.size(), 7, "Usage:\n"), 0) << r.err;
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
        {"EUROPE", 58, "  FM RADIO STATIONS - EUROPE (50 \xC2\xB5s)/FM Europe preset 0x2017 (50 \xC2\xB5s)",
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
        {"in $USERPROFILE", {"USERPROFILE=" + dir.file("profile")}, true, in_profile,
         "\nusing settings from " + in_profile + "\n\nEncountered"},
        {"in the current folder", {}, false, in_home,
         "\nusing settings from dsp_vantrel.ini\n\nEncountered"},
        {"not there yet", {}, true, "",
         "\n\nError: Could not open KVS file '" + in_home +
             "'\n\nSettings: the default preset GENERIC PRESETS/Generic preset 0x1007 (soft) is "
             "used instead.\n\nEncountered"},
        {"not there yet, export only", {}, true, "",
         "\n\nError: Could not open KVS file '" + in_home +
             "'\n\nSettings: the default preset GENERIC PRESETS/Generic preset 0x1007 (soft) is "
             "used instead.\n\nSaving current settings to e.kvs\n",
         {"-x", "e.kvs"}, "Skipping processing;"},
        {"there, export only", {}, true, in_home,
         "\n\nusing settings from " + in_home + "\n\nSaving current settings to e.kvs\n",
         {"-x", "e.kvs"}, "Skipping processing;"},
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
    EXPECT_EQ(after_start(quiet_named.err),
              "Error: Could not open KVS file 'missing.kvs'\n\nSettings: the default preset GENERIC "
              "PRESETS/Generic preset 0x1007 (soft) is used instead.\n");
    spill(dir.file("dsp_vantrel.ini"), "");
    const RunResult quiet_read = run_vantrel(dir, {"-q", "in.wav", "out.wav"});
    EXPECT_EQ(quiet_read.exit_code, 0);
    EXPECT_EQ(after_start(quiet_read.err), "");
}

}  // namespace
}  // namespace vantrel::testing
