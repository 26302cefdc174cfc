// How the output file is written when it is shared or reached in other ways
// than by its name: a run never writes into a file that another run is
// writing (it refuses, exit code 2, and the other run's file stays whole),
// and standard output that is a regular file (`vantrel in.wav - > out.wav`)
// gets header sizes that match its data, as a named output does, while a
// pipe (or a file opened for appending) is written in order, its header as
// the input's. Whatever a file held, it ends where the output ends.
//
// Every stage is off (an empty settings file), so the samples that come out
// are the input's own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/app/run_vantrel.h"
#include "tests/app/wav_bytes.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

constexpr const char* kPrecious = "the user's own file, not to be touched";

// A run whose standard input is a pipe the test writes into while it runs.
struct PipedRun {
    Started started;
    int feed = -1;

    PipedRun(const ScratchDir& dir, const std::vector<std::string>& args, RunStreams streams) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "no pipe";
            return;
        }
        streams.stdin_fd = fds[0];
        started = start_vantrel(dir, args, streams);
        ::close(fds[0]);
        feed = fds[1];
    }
    ~PipedRun() { close_feed(); }
    void write_feed(const std::string& bytes) const {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t w = ::write(feed, bytes.data() + done, bytes.size() - done);
            if (w <= 0) return;  // the program has gone
            done += static_cast<std::size_t>(w);
        }
    }
    void close_feed() {
        if (feed >= 0) ::close(feed);
        feed = -1;
    }
};

bool has_text(const std::string& path, const std::string& text) {
    return slurp(path).find(text) != std::string::npos;
}

// Run A writes `out` from a pipe that the test holds open; once A has opened
// its output (its console shows the chain's delay), run B is started on
// another input into the same name and runs to its end; then A gets the rest
// of its input and ends.
TEST(SharedOutput, ARunNeverWritesIntoAFileAnotherRunWrites) {
    ::signal(SIGPIPE, SIG_IGN);  // a program that has gone must not end the test
    const std::string a_input = wav_file(siggen::programme(44100, 2.0, 31));
    const std::string b_input = wav_file(siggen::programme(44100, 1.0, 32));
    struct Case {
        const char* name;
        const char* output;
        bool existing;  // the output exists before A starts
        std::vector<std::string> b_args;
        int b_exit;
    };
    const Case cases[] = {
        {"a new output", "same.wav", false, {"b.wav", "same.wav"}, 2},
        {"an existing output, rewritten in place", "same.wav", true, {"b.wav", "same.wav"}, 2},
        {"a quiet run", "same.wav", false, {"-q", "b.wav", "same.wav"}, 2},
        {"the loudness passes, whose last pass writes the output",
         "same.wav",
         false,
         {"-1", "b.wav", "same.wav"},
         2},
        // Two runs may share a device.
        {"a device", "/dev/null", false, {"-q", "b.wav", "/dev/null"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        ASSERT_FALSE(dir.path().empty());
        spill(dir.file("dsp_vantrel.ini"), "");
        spill(dir.file("b.wav"), b_input);
        if (c.existing) spill(dir.file(c.output), kPrecious);
        const std::string out = c.output[0] == '/' ? c.output : dir.file(c.output);

        RunStreams a_streams;
        a_streams.stdout_path = "/dev/null";
        PipedRun a(dir, {"-", c.output}, a_streams);
        // About half a second, more than the pipe holds: A reads it while
        // it is written.
        a.write_feed(a_input.substr(0, 44 + 4 * 20000));
        ASSERT_TRUE(wait_while_running(a.started, [&] {
            return has_text(a.started.err_path, "DELAY: ");
        })) << slurp(a.started.err_path);

        // B's console and streams apart from A's.
        ScratchDir b_dir;
        spill(b_dir.file("dsp_vantrel.ini"), "");
        const std::string b_path = dir.file("b.wav");
        std::vector<std::string> b_args = c.b_args;
        for (std::string& arg : b_args) {
            if (arg == "b.wav") arg = b_path;
            if (arg == "same.wav") arg = out;
        }
        const RunResult b = run_vantrel(b_dir, b_args);
        EXPECT_EQ(b.exit_code, c.b_exit) << b.err;
        if (c.b_exit == 2) {
            EXPECT_NE(b.err.find("Error writing file " + out + "\n'" + out +
                                 "': another run is writing it.\n" + out + " is left as it was.\n"),
                      std::string::npos)
                << b.err;
        }

        a.write_feed(a_input.substr(44 + 4 * 20000));
        a.close_feed();
        const RunResult a_result = finish_vantrel(a.started);
        EXPECT_EQ(a_result.exit_code, 0) << a_result.err;
        if (c.output[0] != '/') {
            EXPECT_TRUE(slurp(out) == a_input) << "the first run's file, whole";
        }
    }
}

// The header sizes and samples of a 16-bit WAV that holds the first
// `frames` frames of `input` (whole frames, sizes that match the length).
void expect_wave_of(const std::string& out, const std::string& input, std::size_t frames) {
    ASSERT_GE(out.size(), 44u);
    EXPECT_EQ(out.substr(8, 32), input.substr(8, 32)) << "the header but for its sizes";
    EXPECT_EQ(out.size(), 44 + 4 * frames);
    EXPECT_EQ(size_field(out, 4), out.size() - 8);
    EXPECT_EQ(size_field(out, 40), out.size() - 44);
    EXPECT_TRUE(out.compare(44, std::string::npos, input, 44, out.size() - 44) == 0)
        << "the samples are the input's";
}

TEST(StandardOutputFile, ItsHeaderSizesMatchItsDataAsANamedOutputs) {
    ::signal(SIGPIPE, SIG_IGN);
    const std::vector<int16_t> programme = siggen::programme(44100, 2.0, 33);
    const std::string whole = wav_file(programme);
    // A header that claims four times the data there is.
    const std::size_t short_frames = 22050;
    const std::string short_claimed = "RIFF" + le32(static_cast<uint32_t>(36 + 16 * short_frames)) +
                                      "WAVE" + fmt_chunk() + "data" +
                                      le32(static_cast<uint32_t>(16 * short_frames)) +
                                      whole.substr(44, 4 * short_frames);
    const std::string short_claimed_sent =
        "RIFF" + le32(static_cast<uint32_t>(short_claimed.size() - 8)) + short_claimed.substr(8);
    enum class Out { File, Appended, Pipe };
    struct Case {
        const char* name;
        const std::string& input;
        std::vector<std::string> args;
        Out out;
        bool stop;  // a stop signal once the output has a block
        std::function<void(const std::string& out)> check;
    };
    const Case cases[] = {
        {"a complete run",
         whole,
         {"-q", "in.wav", "-"},
         Out::File,
         false,
         [&](const std::string& out) { EXPECT_TRUE(out == whole); }},
        {"a short input",
         short_claimed,
         {"-q", "in.wav", "-"},
         Out::File,
         false,
         [&](const std::string& out) { expect_wave_of(out, whole, short_frames); }},
        {"a short input, the loudness passes",
         short_claimed,
         {"-q", "-1", "in.wav", "-"},
         Out::File,
         false,
         [&](const std::string& out) {
             ASSERT_EQ(out.size(), 44 + 4 * short_frames);
             EXPECT_EQ(size_field(out, 4), out.size() - 8);
             EXPECT_EQ(size_field(out, 40), out.size() - 44);
         }},
        {"a stop signal",
         whole,
         {"-", "-"},
         Out::File,
         true,
         [&](const std::string& out) {
             ASSERT_GE(out.size(), 65536u);
             expect_wave_of(out, whole, (out.size() - 44) / 4);
         }},
        // Written in order: the header as the input has it, but for the
        // RIFF size, which counts what the input file holds (it was the
        // input's, which claimed four times that).
        {"a pipe",
         short_claimed,
         {"-q", "in.wav", "-"},
         Out::Pipe,
         false,
         [&](const std::string& out) { EXPECT_TRUE(out == short_claimed_sent); }},
        {"a file opened for appending",
         short_claimed,
         {"-q", "in.wav", "-"},
         Out::Appended,
         false,
         [&](const std::string& out) { EXPECT_TRUE(out == short_claimed_sent); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        ASSERT_FALSE(dir.path().empty());
        spill(dir.file("dsp_vantrel.ini"), "");
        spill(dir.file("in.wav"), c.input);
        const std::string out_path = dir.file("out.wav");
        RunStreams streams;
        int out_fd = -1;
        int pipe_read = -1;
        if (c.out == Out::Pipe) {
            int fds[2];
            ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
            pipe_read = fds[0];
            out_fd = fds[1];
        } else {
            const int append = c.out == Out::Appended ? O_APPEND : 0;
            out_fd =
                ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | append, 0600);
            ASSERT_GE(out_fd, 0);
        }
        streams.stdout_fd = out_fd;
        std::string piped;
        std::thread drain;
        if (pipe_read >= 0) {
            drain = std::thread([pipe_read, &piped] {
                char buffer[65536];
                for (ssize_t r; (r = ::read(pipe_read, buffer, sizeof buffer)) > 0;)
                    piped.append(buffer, static_cast<std::size_t>(r));
                ::close(pipe_read);
            });
        }
        RunResult r;
        if (c.stop) {
            PipedRun run(dir, c.args, streams);
            // About 1.5 s of the 2 s, then the pipe stays open: the run
            // waits for the rest while its output grows.
            run.write_feed(c.input.substr(0, 44 + 4 * 66150));
            EXPECT_TRUE(wait_while_running(run.started, [&] {
                struct stat st {};
                return ::fstat(out_fd, &st) == 0 && st.st_size >= 65536;
            }));
            ::kill(run.started.pid, SIGTERM);
            r = finish_vantrel(run.started);
            EXPECT_EQ(r.signal, SIGTERM) << r.err;
        } else {
            r = run_vantrel(dir, c.args, streams);
            EXPECT_EQ(r.exit_code, 0) << r.err;
        }
        if (c.out != Out::Pipe) {
            // What writes to the same open file next follows the audio.
            struct stat st {};
            ASSERT_EQ(::fstat(out_fd, &st), 0);
            EXPECT_EQ(::lseek(out_fd, 0, SEEK_CUR), st.st_size);
        }
        ::close(out_fd);
        if (drain.joinable()) drain.join();
        c.check(c.out == Out::Pipe ? piped : slurp(out_path));
    }
}

// The three programs whose output ends where it was written: the program,
// its loudness passes and the FM tool, each run quietly.
enum class Program { Plain, Loudness, FmTap };
RunStreams program_streams(Program p) {
    RunStreams streams;
    if (p == Program::FmTap) streams.program = VANTREL_FMTAP_BINARY;
    return streams;
}
std::vector<std::string> options(Program p) {
    return p == Program::Loudness ? std::vector<std::string>{"-q", "-1"}
                                  : std::vector<std::string>{"-q"};
}

TEST(OutputFileEnd, AFileTheOutputIsWrittenIntoEndsWhereTheOutputEnds) {
    // Whatever the file held, and by whatever name or descriptor the output
    // reaches it, the file ends where what the run wrote ends, as a copy
    // into it leaves it: the programme, its loudness passes' final output
    // and the FM tool's composite alike. A standard output opened with
    // `1<>` is written from its start, or after what was written through it
    // before (then in order), and is cut there; one opened with `>>` keeps
    // what it held, the output after it. A name of a descriptor is opened
    // as a file (its file is replaced, as by a copy), and a run that writes
    // nothing (an empty input) leaves the file empty. A stop keeps the whole
    // frames written, and nothing of what the file held after them.
    ::signal(SIGPIPE, SIG_IGN);
    const std::string whole = wav_file(siggen::programme(44100, 2.0, 33));
    enum class Held { Shorter, Longer };
    struct Case {
        const char* name;
        Program program;
        const char* output;  // the output's name: "-", a descriptor's name or a file's
        int fd;              // the descriptor the shell opens the file on (1 or 3; 0: none)
        int open_flags;
        Held held;
        const char* written_before = "";  // through the descriptor, before the run
        bool empty_input = false;
        bool stop = false;  // a stop signal once the output has a block
        bool kill = false;  // SIGKILL once the output has two blocks
    };
    constexpr int kAppend = O_WRONLY | O_CREAT | O_APPEND;
    constexpr int kBoth = O_RDWR | O_CREAT;
    std::vector<Case> cases;
    for (const Program p : {Program::Plain, Program::Loudness, Program::FmTap}) {
        cases.push_back({"- on 1<>, a longer file", p, "-", 1, kBoth, Held::Longer});
        cases.push_back({"- on 1<>, a shorter file", p, "-", 1, kBoth, Held::Shorter});
        cases.push_back({"- on 1<> after text written through it, a longer file", p, "-", 1, kBoth,
                         Held::Longer, "text before\n"});
        cases.push_back({"- on >>, a longer file", p, "-", 1, kAppend, Held::Longer});
        cases.push_back({"/dev/stdout on 1<>, a longer file", p, "/dev/stdout", 1, kBoth,
                         Held::Longer, "text before\n"});
        cases.push_back(
            {"/dev/fd/3 on 3<>, a longer file", p, "/dev/fd/3", 3, kBoth, Held::Longer});
        cases.push_back({"/proc/self/fd/3 on 3<>, a shorter file", p, "/proc/self/fd/3", 3, kBoth,
                         Held::Shorter});
        cases.push_back({"an existing longer file by its name", p, "out.wav", 0, 0, Held::Longer});
    }
    cases.push_back({"/proc/self/fd/1 on >>, a longer file (replaced, as by a copy)",
                     Program::Plain, "/proc/self/fd/1", 1, kAppend, Held::Longer});
    cases.push_back({"an empty input, a longer file by its name", Program::Plain, "out.wav", 0, 0,
                     Held::Longer, "", true});
    cases.push_back({"an empty input, - on 1<>, a longer file", Program::Plain, "-", 1, kBoth,
                     Held::Longer, "", true});
    cases.push_back({"an empty input, - on 1<> after text written through it", Program::Plain, "-",
                     1, kBoth, Held::Longer, "text before\n", true});
    cases.push_back({"an empty input, the loudness passes, a longer file by its name",
                     Program::Loudness, "out.wav", 0, 0, Held::Longer, "", true});
    cases.push_back({"an empty input, the loudness passes, - on 1<>, a longer file",
                     Program::Loudness, "-", 1, kBoth, Held::Longer, "", true});
    cases.push_back({"a stop signal, - on 1<>, a longer file", Program::Plain, "-", 1, kBoth,
                     Held::Longer, "", false, true});
    cases.push_back({"a stop signal, - on 1<> after text written through it, a longer file",
                     Program::Plain, "-", 1, kBoth, Held::Longer, "text before\n", false, true});
    cases.push_back({"SIGKILL, - on 1<>, a longer file", Program::Plain, "-", 1, kBoth,
                     Held::Longer, "", false, false, true});
    // What each program gives a new file, from the input or an empty one.
    std::map<std::pair<Program, bool>, std::string> made;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program == Program::Plain      ? "vantrel"
                                 : c.program == Program::Loudness ? "vantrel -1"
                                                                  : "vantrel_fmtap") +
                     ": " + c.name);
        ScratchDir dir;
        ASSERT_FALSE(dir.path().empty());
        spill(dir.file("dsp_vantrel.ini"), "");
        spill(dir.file("in.wav"), c.empty_input ? std::string() : whole);
        // What the run gives a new file.
        std::vector<std::string> args;
        std::string& ref = made[{c.program, c.empty_input}];
        if (ref.empty()) {
            args = options(c.program);
            args.insert(args.end(), {"in.wav", "ref.wav"});
            const RunResult r = run_vantrel(dir, args, program_streams(c.program));
            ASSERT_EQ(r.exit_code, 0) << r.err;
            ref = slurp(dir.file("ref.wav"));
        }
        ASSERT_EQ(ref.empty(), c.empty_input && c.program != Program::FmTap);

        const std::string path = dir.file("out.wav");
        const std::size_t held_size =
            c.held == Held::Longer ? ref.size() + 3000000 : ref.size() / 2;
        std::string held(held_size, '\0');
        for (std::size_t i = 0; i < held.size(); ++i) held[i] = static_cast<char>('a' + i % 26);
        spill(path, held);
        int fd = -1;
        if (c.fd != 0) {
            fd = ::open(path.c_str(), c.open_flags | O_CLOEXEC, 0600);
            ASSERT_GE(fd, 0);
        }
        const std::string before = c.written_before;
        if (fd >= 0) {
            ASSERT_EQ(::write(fd, before.data(), before.size()),
                      static_cast<ssize_t>(before.size()));
        }
        RunStreams streams = program_streams(c.program);
        if (c.fd == 1) streams.stdout_fd = fd;
        if (c.fd == 3) streams.fd3 = fd;
        args = options(c.program);
        args.insert(args.end(), {c.stop || c.kill ? "-" : "in.wav", c.output});
        if (c.kill) {
            // Not even a kill leaves the old tail after the first block: the
            // file was cut at that block's end.
            PipedRun run(dir, args, streams);
            run.write_feed(whole.substr(0, 44 + 4 * 66150));
            constexpr std::size_t kBlock = 65536;
            EXPECT_TRUE(wait_while_running(run.started, [&] {
                char second[64] = {};
                return ::pread(fd, second, sizeof second, kBlock) == sizeof second &&
                       ref.compare(kBlock, sizeof second, second, sizeof second) == 0;
            }));
            ::kill(run.started.pid, SIGKILL);
            const RunResult r = finish_vantrel(run.started);
            EXPECT_EQ(r.signal, SIGKILL) << r.err;
            ::close(fd);
            const std::string got = slurp(path);
            ASSERT_GE(got.size(), 2 * kBlock);
            EXPECT_LT(got.size(), held.size()) << "what the file held after the output is gone";
            EXPECT_TRUE(got.compare(44, got.size() - 44, ref, 44, got.size() - 44) == 0);
            continue;
        }
        if (c.stop) {
            PipedRun run(dir, args, streams);
            run.write_feed(whole.substr(0, 44 + 4 * 66150));
            // A block is out: the file starts with the header (written from
            // its start), or the descriptor stands past the block (written
            // in order).
            EXPECT_TRUE(wait_while_running(run.started, [&] {
                char start[4] = {};
                return before.empty()
                           ? ::pread(fd, start, 4, 0) == 4 && std::string(start, 4) == "RIFF"
                           : ::lseek(fd, 0, SEEK_CUR) >= static_cast<off_t>(before.size() + 65536);
            }));
            ::kill(run.started.pid, SIGTERM);
            const RunResult r = finish_vantrel(run.started);
            EXPECT_EQ(r.signal, SIGTERM) << r.err;
            ::close(fd);
            const std::string got = slurp(path);
            ASSERT_GE(got.size(), before.size() + 65536);
            const std::size_t audio = got.size() - before.size();
            EXPECT_LT(got.size(), held.size());
            EXPECT_EQ((audio - 44) % 4, 0u) << "whole frames";
            EXPECT_TRUE(got.compare(0, before.size(), before) == 0);
            EXPECT_TRUE(got.compare(before.size() + 44, audio - 44, ref, 44, audio - 44) == 0)
                << "the frames written, and nothing after them";
            continue;
        }
        const RunResult r = run_vantrel(dir, args, streams);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        const bool standard_output = std::string(c.output) == "-";
        if (standard_output) {
            // What writes to the same open file next follows the output.
            struct stat st {};
            ASSERT_EQ(::fstat(fd, &st), 0);
            EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), st.st_size);
        }
        if (fd >= 0) ::close(fd);
        std::string expected = ref;
        if (standard_output) expected = ((c.open_flags & O_APPEND) != 0 ? held : "") + before + ref;
        const std::string got = slurp(path);
        EXPECT_TRUE(got == expected) << got.size() << " bytes, expected " << expected.size();
    }
}

// `stood` with `bytes` written over it from byte `at` on, grown to hold
// them (a gap holds zeros, as a file's hole reads).
std::string written_over(std::string stood, std::size_t at, const std::string& bytes) {
    if (stood.size() < at + bytes.size()) stood.resize(at + bytes.size(), '\0');
    stood.replace(at, bytes.size(), bytes);
    return stood;
}

std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// What a run's last size write did with the header of a file that another
// program wrote into: none to set (a stream, raw PCM), set to cover the
// whole file, left as it stood where the bytes there are no longer a header
// of the run's format, or left in a file longer than the sizes can state.
enum class Told { NoHeader, Covered, OtherFormat, TooLong };

// The console line of a run whose output `shown` another program wrote
// into. `audio`: the bytes of audio the header claims after the run (of a
// 16-bit stereo format at `rate`); `length`: the file's.
std::string other_writer_line(const std::string& shown, Told told, std::size_t audio = 0,
                              uint32_t rate = 44100, std::size_t length = 0) {
    const std::string start =
        "Another program wrote into " + shown + " while this run wrote its output: " + shown;
    const std::string mixed = "in which this run's audio may be mixed with that program's bytes.\n";
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", static_cast<double>(audio) / (4.0 * rate));
    switch (told) {
        case Told::NoHeader:
            return start +
                   " is left as it stands, and its audio may be mixed with that program's.\n";
        case Told::Covered:
            return start +
                   " is left as it stands but for its header's sizes, now set to cover the whole "
                   "file as it stands: a reader gets all " +
                   std::to_string(audio) + " bytes after the header as audio (" + seconds +
                   " s), " + mixed;
        case Told::OtherFormat:
            return start +
                   " is left as it stands, its header's sizes too: the bytes where this run wrote "
                   "its header are no longer a WAV header of its format, so a reader gets the "
                   "file as they describe it, " +
                   mixed;
        case Told::TooLong:
            return start + " is left as it stands, its header's sizes too: its " +
                   std::to_string(length) +
                   " bytes are more than a WAV header's sizes can state, so a reader gets the " +
                   std::to_string(audio) + " bytes of audio (" + seconds +
                   " s) that the header still claims, " + mixed;
    }
    return "";
}

TEST(OutputFileEnd, WhatAnotherProgramWroteIntoTheFileDuringTheRunIsNeverCut) {
    // A run cuts the file it writes (the first block's cut of an existing
    // file, the cut at its end, after a stop or after a write error), and
    // removes a file it made that got no audio, only while no other writer
    // has written into it: a file that grew past both what it held when
    // the run started and the run's own output is left as it stands, the
    // run sets no more header sizes in it until its last size write, which
    // makes its header cover the file as it stands, and the console says so
    // once, in a quiet run too, the exit code being the run's own. The other writer
    // is the test: it writes past the end of the file through the
    // descriptor the run shares or, for a named output, through one of its
    // own, once the run has opened its input (a FIFO, which the test then
    // feeds, so the run has written nothing yet); into a file the run makes,
    // once the file is there. Without it the old tail is cut, and a file
    // made for no audio removed, as before. A file opened for appending is
    // never cut, and nothing is said. The same holds whatever name the
    // output reaches the file by (a link, /dev/stdout, /dev/fd/1,
    // /proc/self/fd/1), and for a stop sent twice at once; two different
    // stop signals end the run where it stands, which cuts nothing either.
    //
    // The input's header fills the first block the run reads (a LIST chunk
    // before the audio): a run that has read it has opened its output,
    // written the header and no audio, and waits for the FIFO's next block.
    // The loudness passes write the output in their last pass, from their
    // temporary file, which no FIFO holds back: a stop, a write error or a
    // file they make can meet another writer there only by timing.
    ::signal(SIGPIPE, SIG_IGN);
    constexpr std::size_t kBlock = 65536;
    constexpr std::size_t kDataStart = kBlock;  // the samples' offset in every output
    const std::string input =
        riff(fmt_chunk() + chunk("LIST", std::string(kDataStart - 12 - 24 - 8 - 8, 'L')) +
             chunk("data", pcm_bytes(siggen::programme(44100, 2.0, 35))));
    ASSERT_EQ(input.compare(kDataStart - 8, 4, "data"), 0);
    // An output's header sizes set to `data` bytes of audio.
    const auto with_sizes = [](std::string wav, std::size_t data) {
        wav.replace(4, 4, le32(static_cast<uint32_t>(kDataStart - 8 + data)));
        wav.replace(kDataStart - 4, 4, le32(static_cast<uint32_t>(data)));
        return wav;
    };
    // The output by its name, or by another name of the file: a symbolic
    // link, or a name of standard output opened on it (`/dev/stdout` with
    // `1<>`, `/dev/fd/1` with `>`, `/proc/self/fd/1` with `1<>`), which the
    // run opens as a file; or "-" on standard output.
    enum class Kind {
        Named,
        New,
        Truncated,
        Appended,
        Both,
        AfterText,
        Link,
        DevStdout,
        DevFd1,
        ProcFd1
    };
    // A stop signal sent once, twice at once by the same sender (one
    // request), or as two signals at once (the second ends the run at once).
    enum class End { Normal, Stop, StopTwice, StopAtOnce, WriteError };
    struct Case {
        Program program;
        Kind kind;
        End end;
        bool other;  // another writer writes into the file during the run
        std::string name;
    };
    const std::pair<Program, const char*> programs[] = {{Program::Plain, "vantrel"},
                                                        {Program::Loudness, "vantrel -1"},
                                                        {Program::FmTap, "vantrel_fmtap"}};
    const std::pair<Kind, const char*> kinds[] = {
        {Kind::Named, "an existing longer file by its name"},
        {Kind::New, "a new file by its name"},
        {Kind::Truncated, "- on >"},
        {Kind::Appended, "- on >>, a longer file"},
        {Kind::Both, "- on 1<>, a longer file"},
        {Kind::AfterText, "- on 1<> after text written through it, a longer file"}};
    const std::pair<End, const char*> ends[] = {{End::Normal, "the normal end"},
                                                {End::Stop, "a stop signal"},
                                                {End::WriteError, "a write error"}};
    std::vector<Case> cases;
    const auto add = [&cases](const std::pair<Program, const char*>& program,
                              const std::pair<Kind, const char*>& kind,
                              const std::pair<End, const char*>& end) {
        for (const bool other : {false, true}) {
            cases.push_back({program.first, kind.first, end.first, other,
                             std::string(program.second) + ", " + kind.second + ", " + end.second +
                                 (other ? ", another writer" : ", alone")});
        }
    };
    for (const auto& program : programs)
        for (const auto& kind : kinds)
            for (const auto& end : ends) {
                if (program.first == Program::Loudness &&
                    (end.first != End::Normal || kind.first == Kind::New))
                    continue;
                add(program, kind, end);
            }
    // The other names of the file, and the stop sent twice, by the two
    // programs a stop reaches while they write.
    const std::pair<Kind, const char*> other_names[] = {
        {Kind::Link, "a symbolic link to an existing longer file"},
        {Kind::DevStdout, "/dev/stdout on 1<>, a longer file"},
        {Kind::DevFd1, "/dev/fd/1 on >"},
        {Kind::ProcFd1, "/proc/self/fd/1 on 1<>, a longer file"}};
    const std::pair<End, const char*> twice[] = {{End::StopTwice, "the stop signal twice at once"},
                                                 {End::StopAtOnce, "two stop signals at once"}};
    for (const auto& program : {programs[0], programs[2]}) {
        for (const auto& kind : other_names)
            for (const auto& end : {ends[0], ends[1]}) add(program, kind, end);
        for (const auto& kind : {kinds[0], kinds[2], kinds[4]})
            for (const auto& end : twice) add(program, kind, end);
    }

    // What each program gives from a piped input: a new file, and a stream
    // (a file opened for appending, written in order).
    struct Made {
        std::string file, stream;
    };
    std::map<Program, Made> made;
    for (const auto& [program, program_name] : programs) {
        SCOPED_TRACE(program_name);
        ScratchDir dir;
        ASSERT_FALSE(dir.path().empty());
        spill(dir.file("dsp_vantrel.ini"), "");
        spill(dir.file("in.wav"), input);
        RunStreams streams = program_streams(program);
        streams.stdin_path = dir.file("in.wav");
        std::vector<std::string> args = options(program);
        args.insert(args.end(), {"-", "ref.wav"});
        RunResult r = run_vantrel(dir, args, streams);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        args.back() = "-";
        streams.stdout_fd =
            ::open(dir.file("ref.stream").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        ASSERT_GE(streams.stdout_fd, 0);
        r = run_vantrel(dir, args, streams);
        ::close(streams.stdout_fd);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        made[program] = {slurp(dir.file("ref.wav")), slurp(dir.file("ref.stream"))};
        ASSERT_GT(made[program].file.size(), 5 * kBlock);
    }
    std::string other;
    while (other.size() < 3000) other += "another program's bytes\n";

    const auto run_case = [&](const Case& c) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        ASSERT_FALSE(dir.path().empty());
        spill(dir.file("dsp_vantrel.ini"), "");
        ASSERT_EQ(::mkfifo(dir.file("in.fifo").c_str(), 0600), 0);
        // The output as the command line names it, and whether that name
        // stands for standard output.
        const bool on_stdout =
            c.kind == Kind::DevStdout || c.kind == Kind::DevFd1 || c.kind == Kind::ProcFd1;
        const char* output_name = c.kind == Kind::Named || c.kind == Kind::New ? "out.wav"
                                  : c.kind == Kind::Link                       ? "link.wav"
                                  : c.kind == Kind::DevStdout                  ? "/dev/stdout"
                                  : c.kind == Kind::DevFd1                     ? "/dev/fd/1"
                                  : c.kind == Kind::ProcFd1                    ? "/proc/self/fd/1"
                                                                               : "-";
        const bool named = std::string_view(output_name) != "-";
        const bool at_offsets = named || c.kind == Kind::Truncated || c.kind == Kind::Both;
        const bool emptied = c.kind == Kind::Truncated || c.kind == Kind::DevFd1;
        const bool stop = c.end == End::Stop || c.end == End::StopTwice;
        const std::string& own = at_offsets ? made.at(c.program).file : made.at(c.program).stream;
        // What the file holds before the run.
        const std::string path = dir.file("out.wav");
        const bool held = c.kind != Kind::New && !emptied;
        std::string stood(held ? own.size() + 100000 : 0, '\0');
        for (std::size_t i = 0; i < stood.size(); ++i) stood[i] = static_cast<char>('a' + i % 26);
        int fd = -1;    // the run's standard output, or the other writer's own
        int look = -1;  // the test's view of the file
        if (c.kind != Kind::New) {
            spill(path, stood);
            const int flags = emptied                    ? O_WRONLY | O_TRUNC
                              : c.kind == Kind::Appended ? O_WRONLY | O_APPEND
                                                         : O_RDWR;
            fd = ::open(path.c_str(), flags | O_CLOEXEC);
            look = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ASSERT_GE(look, 0);
        }
        std::string before;
        if (c.kind == Kind::AfterText) {
            before = "text before\n";
            ASSERT_EQ(::write(fd, before.data(), before.size()),
                      static_cast<ssize_t>(before.size()));
            stood.replace(0, before.size(), before);
        }
        // Where the run's output starts in the file, and the limit of a
        // write error two blocks and a bit into the audio.
        std::size_t start = c.kind == Kind::AfterText  ? before.size()
                            : c.kind == Kind::Appended ? stood.size()
                                                       : 0;
        if (c.other && c.kind == Kind::Appended) start += other.size();
        const std::size_t limit = start + 3 * kBlock + 1000;
        if (c.kind == Kind::Link) {
            EXPECT_EQ(::symlink("out.wav", dir.file("link.wav").c_str()), 0);
        }
        RunStreams streams = program_streams(c.program);
        if (!named || on_stdout) streams.stdout_fd = fd;
        if (c.end == End::WriteError) streams.file_size_limit = static_cast<int64_t>(limit);
        std::vector<std::string> args = options(c.program);
        args.insert(args.end(), {"in.fifo", output_name});
        const Started started = start_vantrel(dir, args, streams);
        // The FIFO has a reader once the run has opened its input.
        int feed = -1;
        EXPECT_TRUE(wait_while_running(started, [&] {
            feed = ::open(dir.file("in.fifo").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            return feed >= 0;
        }));
        std::size_t fed = 0;
        const auto feed_up_to = [&](std::size_t end) {
            for (; feed >= 0 && fed < end;) {
                const ssize_t w = ::write(feed, input.data() + fed, end - fed);
                if (w <= 0) return;  // the run has gone
                fed += static_cast<std::size_t>(w);
            }
        };
        if (feed >= 0) ::fcntl(feed, F_SETFL, 0);
        if (c.kind == Kind::New) {
            // The header: the run makes the file holding it.
            feed_up_to(kBlock);
            struct stat st {};
            EXPECT_TRUE(wait_while_running(started, [&] {
                return ::stat(path.c_str(), &st) == 0 && st.st_size >= static_cast<off_t>(kBlock);
            }));
            fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
            look = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ASSERT_GE(look, 0);
            stood = with_sizes(own.substr(0, kDataStart), 0);
        }
        if (c.other) {
            if (c.kind == Kind::Appended) {
                EXPECT_EQ(::write(fd, other.data(), other.size()),
                          static_cast<ssize_t>(other.size()));
                stood += other;
            } else {
                const std::size_t at = std::max(stood.size(), start + own.size()) + 4096;
                EXPECT_EQ(::pwrite(fd, other.data(), other.size(), static_cast<off_t>(at)),
                          static_cast<ssize_t>(other.size()));
                stood = written_over(stood, at, other);
            }
        }
        if (c.end != End::Normal && c.end != End::WriteError) {
            if (c.kind != Kind::New) {
                // About 1.5 s of the 2 s: the run waits for the rest while
                // its output grows, until it has two blocks out.
                feed_up_to(kDataStart + 4 * 66150);
                EXPECT_TRUE(wait_while_running(started, [&] {
                    char second[64] = {};
                    return at_offsets
                               ? ::pread(look, second, sizeof second, kBlock) == sizeof second &&
                                     own.compare(kBlock, sizeof second, second, sizeof second) == 0
                               : ::lseek(fd, 0, SEEK_CUR) >= static_cast<off_t>(start + 2 * kBlock);
                }));
            }
            ::kill(started.pid, SIGTERM);
            if (c.end != End::Stop) ::kill(started.pid, c.end == End::StopTwice ? SIGTERM : SIGINT);
        } else {
            feed_up_to(input.size());
        }
        if (feed >= 0) ::close(feed);
        const RunResult r = finish_vantrel(started);
        if (fd >= 0) ::close(fd);
        if (look >= 0) ::close(look);
        struct stat st {};
        const bool exists = ::stat(path.c_str(), &st) == 0;
        const std::string got = slurp(path);

        const bool told = c.other && c.kind != Kind::Appended;
        // A header the run wrote at the file's start covers the file as it
        // stands (the other writer's bytes lie past it); a file written in
        // order has none there to set.
        const bool covered = told && at_offsets;
        const std::string shown = named ? output_name : "<stdout>";
        const std::string line =
            covered ? other_writer_line(shown, Told::Covered, got.size() - kDataStart,
                                        size_field(own, 24))
                    : other_writer_line(shown, Told::NoHeader);
        if (c.end == End::StopAtOnce) {
            // The second signal ends the run where it stands, by whichever
            // of the two came second: nothing of the other writer's is cut.
            EXPECT_TRUE(r.signal == SIGTERM || r.signal == SIGINT) << r.err;
            if (c.other) {
                const std::size_t at = got.rfind(other);
                EXPECT_NE(at, std::string::npos) << "the other writer's bytes are gone";
                EXPECT_EQ(got.size(), at + other.size()) << "cut after the other writer's bytes";
            }
            return;
        }
        EXPECT_EQ(count_of(r.err, line), told ? 1u : 0u) << r.err;
        if (stop) {
            EXPECT_EQ(r.signal, SIGTERM) << r.err;
        } else {
            EXPECT_EQ(r.exit_code, c.end == End::Normal ? 0 : 2) << r.err;
        }
        // The run's last size write makes its header cover the whole file.
        const auto cover = [&](const std::string& file) {
            return with_sizes(file, file.size() - kDataStart);
        };
        const std::string written = covered ? with_sizes(own, got.size() - kDataStart) : own;
        if (stop && c.kind == Kind::New) {
            // Stopped before any audio: a file made for it goes, unless
            // another writer wrote into it.
            EXPECT_EQ(exists, c.other);
            EXPECT_TRUE(got == (c.other ? cover(stood) : "")) << got.size() << " bytes";
            return;
        }
        if (stop) {
            ASSERT_GE(got.size(), start + 2 * kBlock);
            EXPECT_TRUE(got.compare(0, start, stood, 0, start) == 0)
                << "what came before the output";
            const std::string audio = got.substr(start);
            if (told) {
                // The run's bytes, then the file as it stood: nothing cut.
                EXPECT_EQ(got.size(), stood.size());
                std::size_t k = 0;
                while (k < audio.size() && k < written.size() && audio[k] == written[k]) ++k;
                EXPECT_GE(k, 2 * kBlock);
                EXPECT_TRUE(got.compare(start + k, std::string::npos, stood, start + k) == 0);
                return;
            }
            // The whole frames written, and nothing of what the file held
            // after them.
            EXPECT_EQ((audio.size() - kDataStart) % 4, 0u) << "whole frames";
            if (at_offsets) {
                EXPECT_EQ(size_field(audio, 4), audio.size() - 8);
                EXPECT_EQ(size_field(audio, kDataStart - 4), audio.size() - kDataStart);
            } else {
                EXPECT_TRUE(audio.compare(0, kDataStart, own, 0, kDataStart) == 0);
            }
            EXPECT_TRUE(audio.compare(kDataStart, std::string::npos, own, kDataStart,
                                      audio.size() - kDataStart) == 0);
            if (held && c.kind != Kind::Appended) {
                EXPECT_LT(got.size(), stood.size()) << "the old tail is gone";
            }
            return;
        }
        // The output, or what it got up to the limit.
        std::string out = c.end == End::WriteError ? written.substr(0, limit - start) : written;
        std::string expected;
        if (c.kind == Kind::Appended) {
            expected = stood + out;
        } else if (covered) {
            expected = cover(written_over(stood, start, out));
        } else if (told) {
            expected = written_over(stood, start, out);
        } else if (at_offsets) {
            // Cut after its whole frames, their sizes set.
            if (c.end == End::WriteError) {
                const std::size_t data = (out.size() - kDataStart) / 4 * 4;
                out = with_sizes(out.substr(0, kDataStart + data), data);
            }
            expected = out;
        } else {
            expected = before + out;
        }
        EXPECT_TRUE(got == expected) << got.size() << " bytes, expected " << expected.size();
    };

    // Each case in a thread and a folder of its own, a few at a time.
    constexpr std::size_t kAtOnce = 4;
    for (std::size_t first = 0; first < cases.size(); first += kAtOnce) {
        std::vector<std::thread> running;
        for (std::size_t i = first; i < std::min(cases.size(), first + kAtOnce); ++i)
            running.emplace_back(run_case, std::cref(cases[i]));
        for (std::thread& t : running) t.join();
    }
}

}  // namespace
}  // namespace vantrel::testing
