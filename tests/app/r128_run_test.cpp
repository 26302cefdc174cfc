// Loudness runs (-1) of the program as the user meets them, through the
// stand-in engine: the output meets the target loudness within the
// precision (measured by the independent reference meter), the console
// shows the passes and their decisions, and the temporary file is gone
// afterwards however the run ended, signals included.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/app/r128_reference.h"
#include "tests/app/run_vantrel.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

class R128Run : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        ASSERT_TRUE(std::filesystem::create_directory(tmp_path()));
        // The user's settings file exists (empty: every default kept).
        spill(dir.file("dsp_vantrel.ini"), "");
        streams.extra_env = {"TMPDIR=" + tmp_path()};
    }
    std::string tmp_path() const { return dir.file("tmp"); }

    ScratchDir dir;
    RunStreams streams;
};

int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// With every stage off the chain gives the programme as it came in, and the
// first pass stores it at that level (less the true-peak margin of 2 dB):
// a programme quieter than the target is too soft and gets another
// processing pass at the raised gain; one louder by less than the margin
// plus 1 dB gets one too; one louder still goes straight to the scaling
// pass.
TEST_F(R128Run, OutputMeetsTheTargetLoudness) {
    struct Case {
        const char* name;
        double level;                    // of the generated programme (-20.4 LUFS at 1.0)
        std::vector<std::string> extra;  // options
        double target;                   // LUFS
        const char* first_decision;
        bool second_processing_pass;
    };
    const char* const soft = "R128 output is too soft, needs to be increased to ";
    const char* const loud = "R128 output is too loud, needs to be reduced to ";
    const Case cases[] = {
        {"quiet, default target", 0.03, {}, -23.0, soft, true},
        {"loud, default target", 1.0, {}, -23.0, loud, true},
        {"quiet, --r128-target 16", 0.03, {"--r128-target", "16"}, -16.0, soft, true},
        {"loud, --r128-target 16", 1.0, {"--r128-target", "16"}, -16.0, soft, true},
        {"loud, --r128-target 30", 1.0, {"--r128-target", "30"}, -30.0, loud, false},
    };
    const auto programme = siggen::programme(44100, 2.5, 11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto input = scaled(programme, c.level);
        ASSERT_TRUE(siggen::write_file(dir.file("in.wav"), siggen::wav_bytes(input, 44100)));
        std::vector<std::string> args = {"-1", "in.wav", "out.wav"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const RunResult r = run_vantrel(dir, args, streams);
        ASSERT_EQ(r.exit_code, 0) << r.err;

        const auto out = file_samples(dir.file("out.wav"));
        ASSERT_EQ(out.size(), input.size());
        const Measured in = reference_measure(input, 44100);
        const Measured m = reference_measure(out, 44100);
        EXPECT_NEAR(m.lufs, c.target, 0.1 + 0.05) << r.err;
        const int passes = count_of(r.err, "R128 pass ") + count_of(r.err, "R128 final pass: ");
        std::printf(
            "[ run %-26s ] input %.1f LUFS: %d passes, loudness error %+.3f LU, true peak %.2f "
            "dBTP\n",
            c.name, in.lufs, passes, m.lufs - c.target, m.true_peak_db);

        EXPECT_NE(r.err.find("R128: Using temporary file " + tmp_path() + "/_vantrel_"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("\nR128 pass 1\n"), std::string::npos);
        EXPECT_NE(r.err.find("; level reduced to 79.4% for TruePeak\n"), std::string::npos);
        // The first decision is the one its programme's level calls for.
        const std::size_t first = r.err.find("R128 output is ");
        ASSERT_NE(first, std::string::npos) << r.err;
        EXPECT_EQ(r.err.compare(first, std::string(c.first_decision).size(), c.first_decision), 0)
            << r.err;
        EXPECT_EQ(r.err.find("\nR128 pass 2\n") != std::string::npos, c.second_processing_pass)
            << r.err;
        EXPECT_EQ(passes >= 3, c.second_processing_pass) << r.err;
        EXPECT_NE(r.err.find("\nR128 final pass: Writing output to out.wav\n"), std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("Done.\n"), std::string::npos);
        EXPECT_TRUE(temp_leftovers(tmp_path()).empty());
    }
}

// With the default preset (no settings file) a programme that must get
// louder than the chain makes it reaches the target over further processing
// passes, each starting again from the first pass's result; the chain's
// last level steps (the final stage's pre-amp of -8 dB, the post amplifier)
// act on it once, in the first pass.
TEST_F(R128Run, TheDefaultPresetReachesALouderTarget) {
    std::filesystem::remove(dir.file("dsp_vantrel.ini"));
    const auto input = scaled(siggen::programme(44100, 2.5, 11), 0.03);
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"), siggen::wav_bytes(input, 44100)));
    const RunResult r =
        run_vantrel(dir, {"-1", "--r128-target", "16", "in.wav", "out.wav"}, streams);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const Measured m = reference_measure(file_samples(dir.file("out.wav")), 44100);
    const int passes = count_of(r.err, "R128 pass ") + count_of(r.err, "R128 final pass: ");
    std::printf(
        "[ run default preset to -16 ] %d passes, loudness error %+.3f LU, true peak %.2f dBTP\n",
        passes, m.lufs + 16.0, m.true_peak_db);
    EXPECT_NEAR(m.lufs, -16.0, 0.1 + 0.05) << r.err;
    EXPECT_LE(m.true_peak_db, -1.0) << r.err;
    EXPECT_EQ(r.err.find("R128 output is too soft, needs to be increased to "),
              r.err.find("R128 output is "))
        << r.err;
    EXPECT_NE(r.err.find("R128 target level reached, writing output...\n\n"), std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("not reached"), std::string::npos) << r.err;
    EXPECT_TRUE(temp_leftovers(tmp_path()).empty());
}

// Raw PCM, pipes, a true-peak ceiling of its own and an empty precision.
TEST_F(R128Run, OtherStreamsAndCeilings) {
    const auto input = scaled(siggen::programme(44100, 2.0, 8), 0.2);
    std::string raw(input.size() * 2, '\0');
    std::memcpy(raw.data(), input.data(), raw.size());
    spill(dir.file("in.raw"), raw);
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"), siggen::wav_bytes(input, 44100)));
    struct Case {
        const char* name;
        std::vector<std::string> args;
        bool piped;
        std::size_t header_bytes;
        const char* percent;  // the true-peak reduction of the first pass
    };
    const Case cases[] = {
        {"raw PCM", {"-1", "in.raw", "out.raw"}, false, 0, "79.4"},
        {"pipes", {"-1", "-", "-"}, true, 44, "79.4"},
        {"--r128-true-peak 3",
         {"-1", "--r128-true-peak", "3", "in.wav", "out.wav"},
         false,
         44,
         "63.1"},
        // An empty precision window: the reduction still ends the run.
        {"--r128-precision 0",
         {"-1", "--r128-precision", "0", "in.wav", "out.wav"},
         false,
         44,
         "79.4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunStreams s = streams;
        if (c.piped) {
            s.stdin_path = dir.file("in.wav");
            s.stdout_path = dir.file("piped.wav");
        }
        const RunResult r = run_vantrel(dir, c.args, s);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const std::string out_name = c.piped ? "piped.wav" : c.args.back();
        const auto out = file_samples(dir.file(out_name), c.header_bytes);
        ASSERT_EQ(out.size(), input.size());
        EXPECT_NEAR(reference_measure(out, 44100).lufs, -23.0, 0.15) << r.err;
        EXPECT_NE(r.err.find(std::string("; level reduced to ") + c.percent + "% for TruePeak\n"),
                  std::string::npos)
            << r.err;
        if (c.header_bytes == 0) {
            // The input and the temporary file of every later pass.
            EXPECT_EQ(count_of(r.err, "No RIFF/WAVE header found, assuming raw PCM data.\n"),
                      count_of(r.err, "R128 pass ") + count_of(r.err, "R128 final pass: "))
                << r.err;
        }
        EXPECT_TRUE(temp_leftovers(tmp_path()).empty());
    }
}

// A quiet run prints nothing unless something goes wrong: not the passes
// and their decisions on the way to the target. Where the output misses
// the target (the run still ends with exit code 0), the lines that say so
// are printed, each followed by an empty line.
TEST_F(R128Run, QuietRunShowsOnlyWhereTheOutputMissesTheTarget) {
    struct Case {
        const char* name;
        double level;  // of the generated programme (-20.4 LUFS at 1.0)
        std::vector<std::string> extra;
        std::vector<std::string> told;  // the start of each line shown, in order
    };
    const Case cases[] = {
        {"too soft, then reached", 0.03, {}, {}},
        {"too loud, then reached", 1.0, {}, {}},
        {"too loud, scaled at once", 1.0, {"--r128-target", "30"}, {}},
        {"too soft for a louder target", 0.03, {"--r128-target", "16"}, {}},
        {"held down by the ceiling",
         0.5,
         {"--r128-true-peak", "40"},
         {"R128 output is too soft, but the true-peak ceiling of -40.0 dB holds it at ",
          "R128 true-peak ceiling of -40.0 dB kept: the level is reduced by "}},
        {"digital silence", 0.0, {}, {"R128 no audio above the -70 LUFS gate, writing the output"}},
    };
    const auto programme = siggen::programme(44100, 2.0, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(siggen::write_file(dir.file("in.wav"),
                                       siggen::wav_bytes(scaled(programme, c.level), 44100)));
        std::vector<std::string> args = {"-q", "-1", "in.wav", "out.wav"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const RunResult r = run_vantrel(dir, args, streams);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        const std::string shown = after_start(r.err);
        std::vector<std::string> lines = lines_of(shown);
        ASSERT_EQ(lines.size(), 2 * c.told.size()) << shown;
        for (std::size_t i = 0; i < c.told.size(); ++i) {
            EXPECT_EQ(lines[2 * i].rfind(c.told[i], 0), 0u) << shown;
            EXPECT_EQ(lines[2 * i + 1], "") << shown;
        }
        EXPECT_EQ(file_samples(dir.file("out.wav")).size(), programme.size());
        EXPECT_TRUE(temp_leftovers(tmp_path()).empty());
    }
}

TEST_F(R128Run, SilenceIsWrittenAfterOnePass) {
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"),
                                   siggen::wav_bytes(std::vector<int16_t>(44100, 0), 44100)));
    const RunResult r = run_vantrel(dir, {"-1", "in.wav", "out.wav"}, streams);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err.find("R128 pass 2"), std::string::npos) << r.err;
    EXPECT_NE(
        r.err.find("R128 no audio above the -70 LUFS gate, writing the output at its level...\n\n"
                   "R128 final pass: Writing output to out.wav\n"),
        std::string::npos)
        << r.err;
    EXPECT_EQ(file_samples(dir.file("out.wav")), std::vector<int16_t>(44100, 0));
    EXPECT_TRUE(temp_leftovers(tmp_path()).empty());
}

TEST_F(R128Run, ErrorExitsLeaveNoTemporaryFile) {
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"),
                                   siggen::wav_bytes(siggen::programme(44100, 1.0, 4), 44100)));
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exit_code;
        std::string message;
    };
    const Case cases[] = {
        {"unwritable output",
         {"-1", "in.wav", "no/such/folder/out.wav"},
         2,
         "Error writing file no/such/folder/out.wav\n"},
        {"missing input", {"-1", "missing.wav", "out.wav"}, 1, "Error reading file missing.wav\n"},
        {"truncated header", {"-1", "cut.wav", "out.wav"}, 1, "Error reading file cut.wav"},
        {"true peak not a number",
         {"-1", "--r128-true-peak", "nan", "in.wav", "out.wav"},
         1,
         "Error: --r128-true-peak: Invalid R128 True Peak level (nan).\n"},
        {"true peak infinite",
         {"-1", "--r128-true-peak", "inf", "in.wav", "out.wav"},
         1,
         "Error: --r128-true-peak: Invalid R128 True Peak level (inf).\n"},
    };
    const auto whole = siggen::read_file(dir.file("in.wav"));
    ASSERT_TRUE(siggen::write_file(dir.file("cut.wav"),
                                   std::vector<uint8_t>(whole.begin(), whole.begin() + 30)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult r = run_vantrel(dir, c.args, streams);
        EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_TRUE(temp_leftovers(tmp_path()).empty());
    }
    // Nowhere to put the temporary file: told as a full temporary folder
    // is (below), the file with the reason, with the same code and the
    // same line on the output, a new one or an existing one, in a quiet
    // run too. (It was "Cannot create temporary file - sorry!", code 1,
    // and no word on the output.)
    RunStreams nowhere = streams;
    nowhere.extra_env = {"TMPDIR=" + dir.file("no_such_folder")};
    const std::string temp = dir.file("no_such_folder") + "/_vantrel_ (unnamed)";
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "an existing output" : "a new output");
        std::filesystem::remove(dir.file("out.wav"));
        if (existing) spill(dir.file("out.wav"), "an earlier run's output");
        const RunResult r = run_vantrel(dir, {"-q", "-1", "in.wav", "out.wav"}, nowhere);
        EXPECT_EQ(r.exit_code, 2) << r.err;
        EXPECT_EQ(r.err, "Error writing file " + temp + "\n'" + temp +
                             "': No such file or directory.\nNothing is written to out.wav.\n");
        if (existing)
            EXPECT_EQ(slurp(dir.file("out.wav")), "an earlier run's output");
        else
            EXPECT_FALSE(std::filesystem::exists(dir.file("out.wav")));
    }
}

// The output is tried before the first pass the way the final pass opens
// it, so that what a permission check cannot see fails at once: a name in a
// folder that takes no files although it looks writable (the system's own
// folders, to root), and a file another run is writing. Nothing is left
// behind, an existing file stays as it was, and the console says which.
TEST_F(R128Run, AnOutputTheFinalPassCannotOpenFailsBeforeTheFirstPass) {
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"),
                                   siggen::wav_bytes(siggen::programme(44100, 1.0, 4), 44100)));
    const std::string kept = "another run's audio";
    spill(dir.file("busy.wav"), kept);
    const int held = ::open(dir.file("busy.wav").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    struct Case {
        const char* output;
        std::string message;
        std::string left;  // the line on what is on disk, which ends the text
    };
    const Case cases[] = {
        {"/proc/o.wav", "Error writing file /proc/o.wav\n'/proc/o.wav': ",
         "\nNothing is written to /proc/o.wav.\n"},
        {"/sys/kernel/o.wav", "Error writing file /sys/kernel/o.wav\n'/sys/kernel/o.wav': ",
         "\nNothing is written to /sys/kernel/o.wav.\n"},
        {"busy.wav", "Error writing file busy.wav\n'busy.wav': another run is writing it.\n",
         "\nbusy.wav is left as it was.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        const RunResult r = run_vantrel(dir, {"-1", "in.wav", c.output}, streams);
        EXPECT_EQ(r.exit_code, 2) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        ASSERT_GE(r.err.size(), c.left.size());
        EXPECT_EQ(r.err.substr(r.err.size() - c.left.size()), c.left) << r.err;
        EXPECT_EQ(r.err.find("R128: Using temporary file"), std::string::npos) << r.err;
        EXPECT_TRUE(temp_leftovers(tmp_path()).empty());
    }
    ::close(held);
    EXPECT_FALSE(std::filesystem::exists("/proc/o.wav"));
    EXPECT_FALSE(std::filesystem::exists("/sys/kernel/o.wav"));
    EXPECT_EQ(slurp(dir.file("busy.wav")), kept);
    // A new output that the run then never writes (no temporary folder) is
    // not left behind by the check.
    RunStreams nowhere = streams;
    nowhere.extra_env = {"TMPDIR=" + dir.file("no_such_folder")};
    EXPECT_EQ(run_vantrel(dir, {"-1", "in.wav", "new.wav"}, nowhere).exit_code, 2);
    EXPECT_FALSE(std::filesystem::exists(dir.file("new.wav")));
}

// The first pass writes the temporary file, not the output: when the
// temporary folder is full, or the file-size limit cuts the file, the
// message names the temporary file with the reason and says that nothing is
// written to the output, a new one or an existing one alike. (It named the
// output as the file that failed, and never said what the output held.)
TEST_F(R128Run, AFullTemporaryFolderIsNamedWithTheReason) {
    // Four seconds of floats (1.4 MB) under a limit of 100,000 bytes, or
    // under one a byte short of the whole temporary file: its last write
    // fails, once the pass has chosen what follows it (a target far below
    // the programme's loudness: the output is written scaled down next).
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"),
                                   siggen::wav_bytes(siggen::programme(44100, 4.0, 6), 44100)));
    const std::string temp = tmp_path() + "/_vantrel_ (unnamed)";
    const int64_t whole_temp = 44 + 4 * int64_t{2 * 4 * 44100};
    struct Case {
        const char* name;
        bool existing;  // the output exists before the run
        int64_t limit;
        bool first_lines;  // nothing comes before the error's lines
    };
    const Case cases[] = {{"a new output", false, 100000, true},
                          {"an existing output", true, 100000, true},
                          {"the last write, a new output", false, whole_temp - 1, false},
                          {"the last write, an existing output", true, whole_temp - 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunStreams limited = streams;
        limited.file_size_limit = c.limit;
        std::filesystem::remove(dir.file("out.wav"));
        if (c.existing) spill(dir.file("out.wav"), "an earlier run's output");
        // A quiet run shows the error's lines alone; the one that is not
        // quiet shows the decision its pass made before the last write.
        std::vector<std::string> args = {"-q", "-1", "in.wav", "out.wav"};
        if (!c.first_lines) args = {"-1", "--r128-target", "40", "in.wav", "out.wav"};
        const RunResult r = run_vantrel(dir, args, limited);
        EXPECT_EQ(r.exit_code, 2) << r.err;
        // The pass ends as it chose what follows it.
        EXPECT_EQ(r.err.find("needs to be reduced") != std::string::npos, !c.first_lines) << r.err;
        const std::string told = "Error writing file " + temp + "\n'" + temp +
                                 "': File too large.\nNothing is written to out.wav.\n";
        if (c.first_lines) {
            EXPECT_EQ(r.err, told);
        } else {
            ASSERT_GE(r.err.size(), told.size()) << r.err;
            EXPECT_EQ(r.err.substr(r.err.size() - told.size()), told) << r.err;
        }
        if (c.existing)
            EXPECT_EQ(slurp(dir.file("out.wav")), "an earlier run's output");
        else
            EXPECT_FALSE(std::filesystem::exists(dir.file("out.wav")));
        EXPECT_TRUE(temp_leftovers(tmp_path()).empty());
    }
}

// A run that waits for its input on a pipe is ended by a stop signal: the
// temporary file goes with it and the program ends by that signal. The
// handlers are in place before the temporary file exists.
TEST_F(R128Run, SignalsRemoveTheTemporaryFile) {
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(sig);
        int feed[2];
        ASSERT_EQ(::pipe2(feed, O_CLOEXEC), 0);
        RunStreams waiting = streams;
        waiting.stdin_fd = feed[0];  // nothing is ever written: the run waits for its header
        const Started run = start_vantrel(dir, {"-1", "-", "out.wav"}, waiting);
        ::close(feed[0]);
        // The temporary file has no name to wait for: it is made before
        // the run says so.
        EXPECT_TRUE(wait_while_running(run, [&] {
            return slurp(run.err_path).find("R128: Using temporary file") != std::string::npos;
        }));
        ::kill(run.pid, sig);
        const RunResult r = finish_vantrel(run);
        ::close(feed[1]);
        EXPECT_EQ(r.signal, sig) << r.err;
        EXPECT_TRUE(temp_leftovers(tmp_path()).empty());
        EXPECT_FALSE(std::filesystem::exists(dir.file("out.wav")));
    }
}

}  // namespace
}  // namespace vantrel::testing
