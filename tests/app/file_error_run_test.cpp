// File errors, as the README tells them: the Parts' "Error reading file"
// or "Error writing file" line, the system's reason on the next line, and,
// for an error midway, a line that says what the output holds, which is
// what is on the disk: the whole frames written before the error with
// header sizes that match them (a run ended as a stop signal ends it), the
// existing output replaced only once audio is written. The loudness mode
// checks its input and output before its first pass and writes the output
// in its last pass only. A read error midway comes from a terminal whose
// other side closes: the kernel then fails the read.
//
// Every stage is off (an empty settings file), so the samples that come
// out are the input's own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/run_vantrel.h"
#include "tests/app/wav_bytes.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

constexpr const char* kPrecious = "the user's own file, not to be touched";
constexpr int kRate = 44100;

struct Scene {
    ScratchDir dir;
    std::vector<int16_t> samples = siggen::programme(kRate, 2.0, 23);
    std::string input = wav_file(samples);
    RunStreams streams;
    // The bytes a terminal hands the program on its standard input before
    // its other side closes (none: no terminal).
    std::string through_terminal;

    Scene() {
        spill(dir.file("dsp_vantrel.ini"), "");
        spill(dir.file("in.wav"), input);
        std::filesystem::create_directory(dir.file("tmp"));
        streams.extra_env = {"TMPDIR=" + dir.file("tmp")};
    }
    std::string file(const std::string& name) const { return dir.file(name); }
    bool exists(const std::string& name) const {
        struct stat st {};
        return ::lstat(file(name).c_str(), &st) == 0;
    }
    std::string read(const std::string& name) const { return slurp(file(name)); }
};

// Runs the program; with `through_terminal` its standard input is a
// terminal, fed those bytes and then closed on the far side.
RunResult run_scene(Scene& s, const std::vector<std::string>& args) {
    if (s.through_terminal.empty()) return run_vantrel(s.dir, args, s.streams);
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    EXPECT_GE(master, 0) << std::strerror(errno);
    if (master < 0) return {};
    EXPECT_EQ(::grantpt(master), 0);
    EXPECT_EQ(::unlockpt(master), 0);
    const char* name = ::ptsname(master);
    const int far = name != nullptr ? ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
    EXPECT_GE(far, 0) << std::strerror(errno);
    if (far < 0) {
        ::close(master);
        return {};
    }
    termios raw{};
    ::tcgetattr(far, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(far, TCSANOW, &raw);  // the bytes pass unchanged
    RunStreams streams = s.streams;
    streams.stdin_fd = master;
    const Started started = start_vantrel(s.dir, args, streams);
    ::close(master);
    // The terminal takes a few kilobytes at a time: the program reads them
    // while they are written.
    const std::string bytes = s.through_terminal;
    std::thread feeder([far, bytes] {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t w = ::write(far, bytes.data() + done, bytes.size() - done);
            if (w <= 0 && errno != EINTR) break;
            if (w > 0) done += static_cast<std::size_t>(w);
        }
        ::close(far);
    });
    RunResult r = finish_vantrel(started);
    feeder.join();
    return r;
}

// The output is a 16-bit WAV of the input's header and its first samples,
// whole frames, with RIFF and "data" sizes that match its length; the
// console names as many frames as it holds. Returns the frames.
std::size_t expect_kept_prefix(const Scene& s, const std::string& err) {
    const std::string out = s.read("out.wav");
    EXPECT_GE(out.size(), 44u + 4u);
    if (out.size() < 48) return 0;
    EXPECT_EQ(out.substr(8, 32), s.input.substr(8, 32)) << "the header but for its sizes";
    EXPECT_EQ(size_field(out, 4), out.size() - 8);
    EXPECT_EQ(size_field(out, 40), out.size() - 44);
    EXPECT_EQ((out.size() - 44) % 4, 0u) << "whole frames";
    const std::size_t frames = (out.size() - 44) / 4;
    EXPECT_LE(2 * frames, s.samples.size());
    EXPECT_TRUE(out.compare(44, std::string::npos, pcm_bytes(s.samples), 0, out.size() - 44) == 0)
        << "the samples are the input's";
    char line[96];
    std::snprintf(line, sizeof line,
                  "out.wav keeps the %zu frames (%.2f s) written before the error", frames,
                  static_cast<double>(frames) / kRate);
    EXPECT_NE(err.find(line), std::string::npos) << err;
    return frames;
}

struct Case {
    const char* name;
    std::function<void(Scene&)> prepare;
    std::vector<std::string> args;
    int exit_code;
    // On standard error, one after the other.
    std::vector<std::string> lines;
    std::function<void(const Scene&, const RunResult&)> check;
};

TEST(FileErrors, EachIsToldWithItsReasonAndLeavesWhatTheReadmeSays) {
    ::signal(SIGPIPE, SIG_IGN);
    // About 1.2 s of the 2 s programme: the header and 53,000 frames.
    auto terminal_fails_midway = [](Scene& s) {
        s.through_terminal = s.input.substr(0, 44 + 4 * 53000);
    };
    auto existing_output = [](Scene& s) { spill(s.file("out.wav"), kPrecious); };
    auto output_untouched = [](const Scene& s, const RunResult&) {
        EXPECT_EQ(s.read("out.wav"), kPrecious);
    };
    auto no_output = [](const char* name) {
        return [name](const Scene& s, const RunResult&) { EXPECT_FALSE(s.exists(name)) << name; };
    };
    // The loudness mode tells an output it cannot write before it
    // processes anything.
    auto before_any_pass = [](const char* name) {
        return [name](const Scene& s, const RunResult& r) {
            EXPECT_EQ(r.err.find("R128 pass 1"), std::string::npos) << r.err;
            EXPECT_EQ(r.err.find("R128 output"), std::string::npos) << r.err;
            EXPECT_FALSE(s.exists(name)) << name;
        };
    };
    auto dangling_link = [](Scene& s) {
        ASSERT_EQ(::symlink(s.file("nodir/elsewhere.wav").c_str(), s.file("link.wav").c_str()), 0);
    };
    auto under_a_file = [](Scene& s) { spill(s.file("plain"), "a file, not a folder"); };
    // After the reason, the line that says where the link leads.
    auto told_where_it_leads = [](std::function<void(const Scene&, const RunResult&)> then) {
        return [then](const Scene& s, const RunResult& r) {
            EXPECT_NE(r.err.find("No such file or directory.\n'link.wav' is a link to '" +
                                 s.file("nodir/elsewhere.wav") + "', which does not exist.\n"),
                      std::string::npos)
                << r.err;
            then(s, r);
        };
    };

    const Case cases[] = {
        // Errors midway: what was written stays, and the console says so.
        {"a read error midway, a new output",
         terminal_fails_midway,
         {"-", "out.wav"},
         1,
         {"Error reading file <stdin>\n'<stdin>': Input/output error.\nout.wav keeps the "},
         [](const Scene& s, const RunResult& r) { EXPECT_GT(expect_kept_prefix(s, r.err), 0u); }},
        {"a read error midway, an existing output",
         [&](Scene& s) {
             terminal_fails_midway(s);
             existing_output(s);
         },
         {"-", "out.wav"},
         1,
         {"Error reading file <stdin>\n'<stdin>': Input/output error.\n",
          " written before the error, in place of what it held before.\n"},
         [](const Scene& s, const RunResult& r) { EXPECT_GT(expect_kept_prefix(s, r.err), 0u); }},
        {"a read error in the loudness mode's first pass",
         [&](Scene& s) {
             terminal_fails_midway(s);
             existing_output(s);
         },
         {"-1", "-", "out.wav"},
         1,
         {"Error reading file <stdin>\n'<stdin>': Input/output error.\n",
          "Nothing is written to out.wav.\n"},
         output_untouched},
        {"a write error midway (a file-size limit)",
         [](Scene& s) { s.streams.file_size_limit = 200000; },
         {"in.wav", "out.wav"},
         2,
         {"Error writing file out.wav\n'out.wav': File too large.\nout.wav keeps the "},
         [](const Scene& s, const RunResult& r) {
             EXPECT_LE(s.read("out.wav").size(), 200000u);
             EXPECT_GE(expect_kept_prefix(s, r.err), (131072u - 44u) / 4u);
         }},
        {"a write error midway (a file-size limit), an existing output",
         [&](Scene& s) {
             existing_output(s);
             s.streams.file_size_limit = 200000;
         },
         {"in.wav", "out.wav"},
         2,
         {"Error writing file out.wav\n'out.wav': File too large.\n",
          " written before the error, in place of what it held before.\n"},
         [](const Scene& s, const RunResult& r) { EXPECT_GT(expect_kept_prefix(s, r.err), 0u); }},
        {"a write error before any audio (a full device)",
         [](Scene&) {},
         {"in.wav", "/dev/full"},
         2,
         {"Error writing file /dev/full\n'/dev/full': No space left on device.\n"},
         nullptr},

        // Files that cannot be opened: the reason on the next line.
        {"a missing input",
         existing_output,
         {"missing.wav", "out.wav"},
         1,
         {"Error reading file missing.wav\n'missing.wav': No such file or directory.\n"},
         output_untouched},
        {"an output in a missing folder",
         [](Scene&) {},
         {"in.wav", "nodir/out.wav"},
         2,
         {"Error writing file nodir/out.wav\n'nodir/out.wav': No such file or directory.\n"},
         no_output("nodir")},
        {"an output through a link that leads nowhere",
         dangling_link,
         {"in.wav", "link.wav"},
         2,
         {"Error writing file link.wav\n'link.wav': No such file or directory.\n"},
         told_where_it_leads(no_output("nodir"))},
        {"an output under a file",
         under_a_file,
         {"in.wav", "plain/out.wav"},
         2,
         {"Error writing file plain/out.wav\n'plain/out.wav': Not a directory.\n"},
         [](const Scene& s, const RunResult&) {
             EXPECT_EQ(s.read("plain"), "a file, not a folder");
         }},
        {"a settings export into a folder",
         [](Scene& s) { std::filesystem::create_directory(s.file("isdir")); },
         {"-x", "isdir"},
         2,
         {"Error writing file isdir\n'isdir': Is a directory.\nisdir is left as it was.\n"},
         [](const Scene& s, const RunResult&) {
             EXPECT_TRUE(std::filesystem::is_directory(s.file("isdir")));
         }},
        {"an input whose block align is not that of 16-bit stereo",
         [&](Scene& s) {
             existing_output(s);
             std::string bad = s.input;
             bad[32] = 2;  // the block align of the format chunk
             spill(s.file("bad.wav"), bad);
         },
         {"bad.wav", "out.wav"},
         1,
         {"Error reading file bad.wav: the \"fmt \" chunk gives a block align of 2 bytes, where "
          "16-bit PCM stereo has 4\n"},
         output_untouched},
        {"a settings export into a missing folder",
         [](Scene&) {},
         {"-x", "nodir/f.kvs"},
         2,
         {"Error writing file nodir/f.kvs\n'nodir/f.kvs': No such file or directory.\nNothing is "
          "written to nodir/f.kvs.\n"},
         no_output("nodir")},
        {"a settings export through a link that leads nowhere",
         dangling_link,
         {"-x", "link.wav"},
         2,
         {"Error writing file link.wav\n'link.wav': No such file or directory.\n",
          "which does not exist.\nNothing is written to link.wav.\n"},
         told_where_it_leads(no_output("nodir"))},

        // The loudness mode checks both files before its first pass.
        {"the loudness mode into a missing folder",
         [](Scene&) {},
         {"-1", "in.wav", "nodir/out.wav"},
         2,
         {"Error writing file nodir/out.wav\n'nodir/out.wav': No such file or directory.\n"},
         before_any_pass("nodir")},
        {"the loudness mode into a folder that is a file",
         under_a_file,
         {"-1", "in.wav", "plain/out.wav"},
         2,
         {"Error writing file plain/out.wav\n'plain/out.wav': Not a directory.\n"},
         before_any_pass("plain/out.wav")},
        {"the loudness mode through a link that leads nowhere",
         dangling_link,
         {"-1", "in.wav", "link.wav"},
         2,
         {"Error writing file link.wav\n'link.wav': No such file or directory.\n"},
         told_where_it_leads(before_any_pass("nodir"))},
        {"the loudness mode on a missing input",
         existing_output,
         {"-1", "missing.wav", "out.wav"},
         1,
         {"Error reading file missing.wav\n'missing.wav': No such file or directory.\n"},
         [&](const Scene& s, const RunResult& r) {
             output_untouched(s, r);
             EXPECT_EQ(r.err.find("R128 pass 1"), std::string::npos) << r.err;
         }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        c.prepare(s);
        const RunResult r = run_scene(s, c.args);
        EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
        std::size_t at = 0;
        for (const std::string& line : c.lines) {
            const std::size_t found = r.err.find(line, at);
            EXPECT_NE(found, std::string::npos) << "missing: " << line << "\n" << r.err;
            if (found != std::string::npos) at = found + line.size();
        }
        if (c.check) c.check(s, r);
        EXPECT_TRUE(std::filesystem::is_empty(s.file("tmp"))) << "a temporary file was left";
    }
}

}  // namespace
}  // namespace vantrel::testing
