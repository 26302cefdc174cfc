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

// Runs `run_case` on every case, each in a thread of its own, a few at a
// time.
template <typename Case, typename RunCase>
void run_in_batches(const std::vector<Case>& cases, const RunCase& run_case) {
    constexpr std::size_t kAtOnce = 4;
    for (std::size_t first = 0; first < cases.size(); first += kAtOnce) {
        std::vector<std::thread> running;
        for (std::size_t i = first; i < std::min(cases.size(), first + kAtOnce); ++i)
            running.emplace_back(run_case, std::cref(cases[i]));
        for (std::thread& t : running) t.join();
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
// of the run's format or could not be read back (the run may not read the
// file), or left in a file longer than the sizes can state.
enum class Told { NoHeader, Covered, OtherFormat, Unread, TooLong };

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
        case Told::Unread:
            return start +
                   " is left as it stands, its header's sizes too: the bytes where this run wrote "
                   "its header could not be read back (Permission denied), so a reader gets the "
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
    run_in_batches(cases, run_case);
}

TEST(OutputFileEnd, AfterAnotherWriterTheHeaderCoversTheFileAsItStands) {
    // Once another program has written into the output file during the run,
    // the run's last size write (at its end, after a stop or after a write
    // error) looks at the bytes where it wrote its header: where they are
    // still a RIFF/WAVE header of its format (its own, or another run's with
    // the same format chunk and the audio at the same offset) they are made
    // to cover the file as it stands, the RIFF size its length less 8 and the
    // "data" size its length less the audio's offset; bytes that are no
    // longer such a header, and the sizes of a file longer than they can
    // state, are left as they stand. Either way the console says what a
    // reader of the file gets, and nothing else is written there. A stream
    // (`>>`, a standard output written in order after what it held) and raw
    // audio have no header to set.
    //
    // The other writer is a second run on the same standard output, as in
    // `{ vantrel a.wav - & vantrel b.wav -; } >f`, or the test (`cat >>`,
    // bytes over the header or past the end, a byte past 4 GiB, bytes past
    // the end of a file that the run's user may write through `>f` but not
    // read). Every run reads a FIFO
    // whose first block is the input's header (a LIST chunk before the
    // audio): a run fed that block opens its output, writes its header and
    // waits for the next block, so the runs and the test take their turns.
    // The loudness passes write the output in their last pass, which no
    // FIFO holds back: a second run meets their output only before or after
    // it (and the test writes before they start).
    ::signal(SIGPIPE, SIG_IGN);
    constexpr std::size_t kBlock = 65536;
    constexpr std::size_t kDataStart = kBlock;  // the samples' offset in every output of a header
    const auto input_of = [](double seconds, uint32_t rate, uint32_t seed, char marker) {
        return riff(
            fmt_chunk(rate) + chunk("LIST", std::string(kDataStart - 12 - 24 - 8 - 8, marker)) +
            chunk("data", pcm_bytes(siggen::programme(static_cast<int>(rate), seconds, seed))));
    };
    // Whose header lies at the file's start: the LIST chunk's byte there.
    constexpr std::size_t kMarkerAt = 100;
    const std::string short_a = input_of(1.0, 44100, 41, 'a');
    const std::string long_a = input_of(2.0, 44100, 42, 'a');
    const std::string short_b = input_of(1.0, 44100, 43, 'b');
    const std::string long_b = input_of(2.0, 44100, 44, 'b');
    const std::string long_48 = input_of(2.0, 48000, 45, 'a');
    const std::string raw = pcm_bytes(siggen::programme(44100, 1.0, 46));
    // The FM tool's composite, as its rate gives a header of its own.
    const std::string fm = kvs({"[FM Transmitter]", "Enabled=1", "Stereo encoder enabled=1",
                                "Calculate FM signal even if no FM high samplerate output is "
                                "generated=1"});
    const auto settings_of = [&fm](Program p) { return p == Program::FmTap ? fm : std::string(); };

    // What each program makes of each input (read from a FIFO): a new file,
    // and a stream (a file opened for appending, written in order).
    struct Made {
        std::string file, stream;
    };
    std::map<std::pair<Program, const std::string*>, Made> made;
    const auto file = [&made](Program p, const std::string& in) -> const std::string& {
        return made.at({p, &in}).file;
    };
    const auto stream = [&made](Program p, const std::string& in) -> const std::string& {
        return made.at({p, &in}).stream;
    };
    const auto head = [](const std::string& s) { return s.substr(0, kBlock); };
    const auto tail = [](const std::string& s) { return s.substr(kBlock); };
    // A header's sizes set to cover all of `s`, its audio from `data_start` on.
    const auto cover_from = [](std::string s, std::size_t data_start) {
        s.replace(4, 4, le32(static_cast<uint32_t>(s.size() - 8)));
        s.replace(data_start - 4, 4, le32(static_cast<uint32_t>(s.size() - data_start)));
        return s;
    };
    const auto cover = [&cover_from](std::string s) {
        return cover_from(std::move(s), kDataStart);
    };
    // A header's sizes as it goes out, claiming no audio.
    const auto claiming_no_audio = [](std::string s) {
        s.replace(4, 4, le32(static_cast<uint32_t>(kDataStart - 8)));
        s.replace(kDataStart - 4, 4, le32(0));
        return s;
    };
    std::string other;
    while (other.size() < 3000) other += "another program's bytes\n";

    // How the output reaches the file: the shell's `>f`, `>>f` (the file
    // holding lines of its own) or `1<>f` (a file longer than any output),
    // or the output's name.
    enum class Stream { Truncated, Appended, Both, Named };
    // A run's turn (fed its header; fed the rest, then its end; fed three
    // quarters, then a stop signal once two blocks of audio are out), or
    // the test's: a WAV file appended (`cat b.wav >>f`), its bytes over the
    // header's place but for the RIFF size (which the run's header claims
    // no audio with, as it did when it went out) and past the end, bytes
    // past the end, or a byte past 4 GiB.
    enum class Turn { Header, Rest, Stop, Cat, OverHeader, PastEnd, Past4GiB };
    // What a run tells of the other writer at its end, and what its header
    // then is: none seen; no header to set; set to cover the file; left
    // as it stood (not a header of its format, not to be read back by the
    // run, or a file too long); or the run was refused the output (another
    // run writes it).
    enum class Seen { None, NoHeader, Covered, OtherFormat, Unread, TooLong, Refused };
    struct RunSpec {
        Program program;
        const std::string* input;
        Seen seen;
    };
    struct Case {
        std::string name;
        Stream stream;
        std::vector<RunSpec> runs;                // each on a FIFO of its own
        std::vector<std::pair<Turn, int>> turns;  // with the run they are for
        std::function<std::string()> expected;    // the file at the end
        std::string held{};                       // what the file held before
        int64_t size_limit = -1;                  // bytes a run may write (a write error)
        // The runs are another user's, who may write the file (through the
        // shell's `>f`) but not read it.
        bool other_user = false;
    };
    const std::string own_lines = "the file's own lines\n";
    const std::string longer(2000000, 'o');
    const std::pair<Program, const char*> programs[] = {{Program::Plain, "vantrel"},
                                                        {Program::Loudness, "vantrel -1"},
                                                        {Program::FmTap, "vantrel_fmtap"}};
    const std::pair<Stream, const char*> streams[] = {
        {Stream::Truncated, ">f"}, {Stream::Appended, ">>f"}, {Stream::Both, "1<>f, a longer f"}};
    std::vector<Case> cases;
    for (const auto& [p, program_name] : programs) {
        for (const auto& [s, stream_name] : streams) {
            const std::string at = std::string(program_name) + ", " + stream_name + ": ";
            const std::string held = s == Stream::Appended ? own_lines
                                     : s == Stream::Both   ? longer
                                                           : "";
            const bool appended = s == Stream::Appended;
            // The first run ends before the second opens its output: the
            // second, finding f past its start, writes after it in order.
            cases.push_back({at + "the first run ends before the second opens its output",
                             s,
                             {{p, &short_a, Seen::None}, {p, &long_b, Seen::None}},
                             {{Turn::Rest, 0}, {Turn::Rest, 1}},
                             [&, p, held, appended] {
                                 return (appended ? held + stream(p, short_a) : file(p, short_a)) +
                                        stream(p, long_b);
                             },
                             held});
            if (p == Program::Loudness) continue;
            // The shorter run ends first, unaware of the second, which then
            // overtakes it and covers the file with its header.
            cases.push_back(
                {at + "the shorter run first, ending first",
                 s,
                 {{p, &short_a, Seen::None}, {p, &long_b, appended ? Seen::None : Seen::Covered}},
                 {{Turn::Header, 0}, {Turn::Header, 1}, {Turn::Rest, 0}, {Turn::Rest, 1}},
                 [&, p, held, appended] {
                     const std::string& a = stream(p, short_a);
                     const std::string& b = stream(p, long_b);
                     return appended ? held + head(a) + head(b) + tail(a) + tail(b)
                                     : file(p, long_b);
                 },
                 held});
            // The longer run ends last, over the other's header of its format.
            cases.push_back(
                {at + "the longer run first, ending last",
                 s,
                 {{p, &long_a, appended ? Seen::None : Seen::Covered}, {p, &short_b, Seen::None}},
                 {{Turn::Header, 0}, {Turn::Header, 1}, {Turn::Rest, 1}, {Turn::Rest, 0}},
                 [&, p, held, appended] {
                     const std::string& a = stream(p, long_a);
                     const std::string& b = stream(p, short_b);
                     return appended ? held + head(a) + head(b) + tail(b) + tail(a)
                                     : cover(head(file(p, short_b)) + tail(file(p, long_a)));
                 },
                 held});
            // The other run's header, at 44.1 kHz, is not of the 48 kHz
            // run's format: it keeps the sizes that run gave it.
            cases.push_back(
                {at + "the longer run at 48 kHz first, ending last over a 44.1 kHz header",
                 s,
                 {{p, &long_48, appended ? Seen::None : Seen::OtherFormat},
                  {p, &short_b, Seen::None}},
                 {{Turn::Header, 0}, {Turn::Header, 1}, {Turn::Rest, 1}, {Turn::Rest, 0}},
                 [&, p, held, appended] {
                     const std::string& a = stream(p, long_48);
                     const std::string& b = stream(p, short_b);
                     return appended ? held + head(a) + head(b) + tail(b) + tail(a)
                                     : head(file(p, short_b)) + tail(file(p, long_48));
                 },
                 held});
        }
        const std::string name = std::string(program_name) + ", ";
        // The loudness passes take the output only in their last pass,
        // after their whole input: the other run holds it then.
        const Program first = p == Program::Loudness ? Program::Plain : p;
        cases.push_back({name + "a named output that another run writes",
                         Stream::Named,
                         {{first, &short_a, Seen::None}, {p, &long_b, Seen::Refused}},
                         {{Turn::Header, 0}, {Turn::Rest, 1}, {Turn::Rest, 0}},
                         [&, first] { return file(first, short_a); }});
        cases.push_back({name + "raw audio, bytes written past its end",
                         Stream::Truncated,
                         {{p, &raw, p == Program::FmTap ? Seen::Covered : Seen::NoHeader}},
                         {{Turn::PastEnd, 0}, {Turn::Rest, 0}},
                         [&, p] {
                             // The FM tool's output has a header of its own.
                             const std::string& own = file(p, raw);
                             std::string stood = written_over("", own.size() + 4096, other);
                             stood = written_over(stood, 0, own);
                             return p == Program::FmTap ? cover_from(stood, own.find("data") + 8)
                                                        : stood;
                         }});
        cases.push_back({name + "a byte past 4 GiB",
                         Stream::Truncated,
                         {{p, &short_a, Seen::TooLong}},
                         {{Turn::Past4GiB, 0}, {Turn::Rest, 0}},
                         nullptr});
        // Its header, claiming no audio as it went out, stays.
        cases.push_back({name + ">f that the run's user may write but not read",
                         Stream::Truncated,
                         {{p, &short_a, Seen::Unread}},
                         {{Turn::PastEnd, 0}, {Turn::Rest, 0}},
                         [&, p] {
                             const std::string& own = file(p, short_a);
                             return written_over(written_over("", own.size() + 4096, other), 0,
                                                 claiming_no_audio(own));
                         },
                         "",
                         -1,
                         true});
        if (p == Program::Loudness) {
            // An earlier o.wav: the run counts what it grows by as
            // another program's.
            cases.push_back(
                {name + "a named output, cat b.wav >>o.wav after the run started",
                 Stream::Named,
                 {{p, &short_a, Seen::Covered}},
                 {{Turn::Cat, 0}, {Turn::Rest, 0}},
                 [&, p] { return cover(written_over(own_lines + long_b, 0, file(p, short_a))); },
                 own_lines});
            continue;
        }
        cases.push_back({name + "a new named output, cat b.wav >>o.wav while the run writes",
                         Stream::Named,
                         {{p, &short_a, Seen::Covered}},
                         {{Turn::Header, 0}, {Turn::Cat, 0}, {Turn::Rest, 0}},
                         [&, p] {
                             const std::string& own = file(p, short_a);
                             return cover(written_over(head(own) + long_b, 0, own));
                         }});
        for (const int end : {0, 1, 2}) {
            const char* end_name = end == 0   ? "the normal end"
                                   : end == 1 ? "a stop signal"
                                              : "a write error";
            Case c{
                name + ">f, another program's bytes over the header, " + end_name,
                Stream::Truncated,
                {{p, &long_a, Seen::OtherFormat}},
                {{Turn::Header, 0}, {Turn::OverHeader, 0}, {end == 1 ? Turn::Stop : Turn::Rest, 0}},
                nullptr};
            if (end == 1) {
                cases.push_back(c);
                continue;
            }
            const int64_t limit =
                end == 2 ? static_cast<int64_t>(kDataStart + 3 * kBlock + 1000) : -1;
            c.size_limit = limit;
            c.expected = [&, p, limit] {
                const std::string& own = file(p, long_a);
                std::string stood = claiming_no_audio(own.substr(0, kDataStart));
                stood = written_over(stood, 0, other.substr(0, 4));
                stood = written_over(stood, 8, other.substr(8));
                stood = written_over(stood, own.size() + 4096, other);
                const std::size_t end_at =
                    limit >= 0 ? static_cast<std::size_t>(limit) : own.size();
                return written_over(stood, kDataStart, own.substr(kDataStart, end_at - kDataStart));
            };
            cases.push_back(c);
        }
    }

    for (const Case& c : cases)
        for (const RunSpec& r : c.runs) made[{r.program, r.input}];
    {
        std::vector<std::thread> making;
        for (auto& [key, m] : made) {
            making.emplace_back([&, key = key, m = &m] {
                ScratchDir dir;
                ASSERT_FALSE(dir.path().empty());
                spill(dir.file("dsp_vantrel.ini"), settings_of(key.first));
                spill(dir.file("in.wav"), *key.second);
                RunStreams streams = program_streams(key.first);
                streams.stdin_path = dir.file("in.wav");
                std::vector<std::string> args = options(key.first);
                args.insert(args.end(), {"-", "ref.wav"});
                RunResult r = run_vantrel(dir, args, streams);
                ASSERT_EQ(r.exit_code, 0) << r.err;
                args.back() = "-";
                streams.stdout_fd = ::open(dir.file("ref.stream").c_str(),
                                           O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
                ASSERT_GE(streams.stdout_fd, 0);
                r = run_vantrel(dir, args, streams);
                ::close(streams.stdout_fd);
                ASSERT_EQ(r.exit_code, 0) << r.err;
                *m = {slurp(dir.file("ref.wav")), slurp(dir.file("ref.stream"))};
            });
            if (making.size() == 6) {
                for (std::thread& t : making) t.join();
                making.clear();
            }
        }
        for (std::thread& t : making) t.join();
    }

    const auto run_case = [&](const Case& c) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        ASSERT_FALSE(dir.path().empty());
        const bool fm_tap = std::any_of(c.runs.begin(), c.runs.end(), [](const RunSpec& r) {
            return r.program == Program::FmTap;
        });
        spill(dir.file("dsp_vantrel.ini"), settings_of(fm_tap ? Program::FmTap : Program::Plain));
        const bool named = c.stream == Stream::Named;
        const std::string path = dir.file(named ? "o.wav" : "f");
        int fd = -1;  // the runs' shared standard output
        if (!named || !c.held.empty()) spill(path, c.held);
        if (!named) {
            const int flags = c.stream == Stream::Truncated  ? O_WRONLY | O_TRUNC
                              : c.stream == Stream::Appended ? O_WRONLY | O_APPEND
                                                             : O_RDWR;
            fd = ::open(path.c_str(), flags | O_CLOEXEC);
            ASSERT_GE(fd, 0);
        }
        const auto size_now = [&path] {
            struct stat st {};
            return ::stat(path.c_str(), &st) == 0 ? static_cast<std::size_t>(st.st_size) : 0;
        };
        const auto bytes_at = [&path](std::size_t at, std::size_t count) {
            std::string bytes(count, '\0');
            const int look = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            const ssize_t r =
                look >= 0 ? ::pread(look, bytes.data(), count, static_cast<off_t>(at)) : -1;
            if (look >= 0) ::close(look);
            bytes.resize(r > 0 ? static_cast<std::size_t>(r) : 0);
            return bytes;
        };
        const auto write_at = [&path](std::size_t at, const std::string& bytes, int flags = 0) {
            const int w = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | flags);
            ASSERT_GE(w, 0);
            EXPECT_EQ(flags != 0 ? ::write(w, bytes.data(), bytes.size())
                                 : ::pwrite(w, bytes.data(), bytes.size(), static_cast<off_t>(at)),
                      static_cast<ssize_t>(bytes.size()));
            ::close(w);
        };

        // Every run started at once, each on its FIFO.
        struct Running {
            Started started;
            int feed = -1;
            std::size_t fed = 0;
            std::string header;  // the file's first bytes before its last turn
        };
        std::vector<Running> running(c.runs.size());
        // Another user reaches the folder, which becomes theirs, by the
        // names in it only; the file f stays the test's, for its owner alone.
        constexpr uid_t kNobody = 65534;
        if (c.other_user) {
            EXPECT_EQ(::chown(dir.path().c_str(), kNobody, kNobody), 0);
            EXPECT_EQ(::chmod(path.c_str(), 0600), 0);
        }
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            const std::string fifo_name = "in" + std::to_string(i) + ".fifo";
            const std::string fifo = dir.file(fifo_name);
            ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
            RunStreams rs = program_streams(c.runs[i].program);
            rs.stdout_fd = fd;
            rs.file_size_limit = c.size_limit;
            std::vector<std::string> args = options(c.runs[i].program);
            if (c.other_user) {
                EXPECT_EQ(::chown(fifo.c_str(), kNobody, kNobody), 0);
                rs.as_user = rs.as_group = kNobody;
                rs.extra_env = {"TMPDIR=."};  // the loudness passes' temporary files
                args.insert(args.end(), {"-s", "dsp_vantrel.ini"});
            }
            args.insert(args.end(), {c.other_user ? fifo_name : fifo, named ? "o.wav" : "-"});
            running[i].started = start_vantrel(dir, args, rs);
            // The FIFO has a reader once the run has opened its input.
            EXPECT_TRUE(wait_while_running(running[i].started, [&] {
                running[i].feed = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                return running[i].feed >= 0;
            }));
            if (running[i].feed >= 0) ::fcntl(running[i].feed, F_SETFL, 0);
        }
        const auto feed_up_to = [&](std::size_t i, std::size_t end) {
            Running& r = running[i];
            const std::string& input = *c.runs[i].input;
            end = std::min(end, input.size());
            while (r.feed >= 0 && r.fed < end) {
                const ssize_t w = ::write(r.feed, input.data() + r.fed, end - r.fed);
                if (w <= 0) return;  // the run has gone
                r.fed += static_cast<std::size_t>(w);
            }
        };
        // Past every output of the case.
        std::size_t far = 0;
        for (const RunSpec& r : c.runs)
            far = std::max(far, file(r.program, *r.input).size() + 4096);

        // What a run did at its end: its exit, its line, and the header.
        const auto check_run = [&](std::size_t i, const RunResult& result, bool stopped) {
            const RunSpec& run = c.runs[i];
            const std::string& own = file(run.program, *run.input);
            SCOPED_TRACE("run " + std::to_string(i));
            if (stopped) {
                EXPECT_EQ(result.signal, SIGTERM) << result.err;
            } else {
                EXPECT_EQ(result.exit_code, run.seen == Seen::Refused || c.size_limit >= 0 ? 2 : 0)
                    << result.err;
            }
            const std::string shown = named ? "o.wav" : "<stdout>";
            const std::size_t length = size_now();
            const std::size_t data_start =
                own.compare(0, 4, "RIFF") == 0 ? own.find("data") + 8 : 0;
            const std::string now = bytes_at(0, data_start);
            std::string line;
            switch (run.seen) {
                case Seen::None: break;
                case Seen::Refused:
                    EXPECT_NE(result.err.find("Error writing file o.wav\n'o.wav': another run is "
                                              "writing it.\no.wav is left as it was.\n"),
                              std::string::npos)
                        << result.err;
                    break;
                case Seen::NoHeader: line = other_writer_line(shown, Told::NoHeader); break;
                case Seen::Covered:
                    line = other_writer_line(shown, Told::Covered, length - data_start,
                                             size_field(own, 24));
                    EXPECT_EQ(size_field(now, 4), length - 8);
                    EXPECT_EQ(size_field(now, data_start - 4), length - data_start);
                    break;
                case Seen::OtherFormat:
                    line = other_writer_line(shown, Told::OtherFormat);
                    EXPECT_TRUE(now == running[i].header)
                        << "the header's place is left as it stood";
                    break;
                case Seen::Unread:
                    // Its header as it went out, claiming no audio.
                    line = other_writer_line(shown, Told::Unread);
                    EXPECT_TRUE(now == claiming_no_audio(own).substr(0, data_start));
                    break;
                case Seen::TooLong:
                    // Its header as it went out, claiming no audio.
                    line = other_writer_line(shown, Told::TooLong, 0, size_field(own, 24), length);
                    EXPECT_TRUE(now == claiming_no_audio(own).substr(0, data_start));
                    break;
            }
            if (line.empty()) {
                EXPECT_EQ(result.err.find("Another program wrote into"), std::string::npos)
                    << result.err;
            } else {
                EXPECT_EQ(count_of(result.err, line), 1u) << result.err;
            }
        };

        for (const auto& [turn, i] : c.turns) {
            Running& r = running[static_cast<std::size_t>(i)];
            const RunSpec& run = c.runs[static_cast<std::size_t>(i)];
            const std::string& own = file(run.program, *run.input);
            switch (turn) {
                case Turn::Header: {
                    // Its header on the disk: in order after what the file
                    // holds, or at its start (the old tail of `1<>f` cut).
                    const std::size_t before = size_now();
                    const char marker = (*run.input)[kMarkerAt];
                    feed_up_to(static_cast<std::size_t>(i), kBlock);
                    EXPECT_TRUE(wait_while_running(r.started, [&] {
                        if (c.stream == Stream::Appended) return size_now() >= before + kBlock;
                        const std::string at = bytes_at(kMarkerAt, 1);
                        return at.size() == 1 && at[0] == marker &&
                               (c.stream != Stream::Both || size_now() < c.held.size());
                    }));
                    break;
                }
                case Turn::Cat: write_at(0, long_b, O_APPEND); break;
                case Turn::OverHeader:
                    write_at(0, other.substr(0, 4));
                    write_at(8, other.substr(8));
                    [[fallthrough]];
                case Turn::PastEnd: write_at(far, other); break;
                case Turn::Past4GiB: write_at((std::size_t{1} << 32) + kBlock, "x"); break;
                case Turn::Rest:
                case Turn::Stop: {
                    const std::size_t data_start =
                        own.compare(0, 4, "RIFF") == 0 ? own.find("data") + 8 : 0;
                    r.header = bytes_at(0, data_start);
                    if (turn == Turn::Rest) {
                        feed_up_to(static_cast<std::size_t>(i), run.input->size());
                    } else {
                        // Three quarters of the input; then, once two blocks
                        // of audio are out, the stop.
                        feed_up_to(static_cast<std::size_t>(i),
                                   kDataStart + run.input->size() * 3 / 4);
                        const std::size_t second = kDataStart + 2 * kBlock - 64;
                        EXPECT_TRUE(wait_while_running(r.started, [&] {
                            return bytes_at(second, 64) == own.substr(second, 64);
                        }));
                        ::kill(r.started.pid, SIGTERM);
                    }
                    if (r.feed >= 0) ::close(r.feed);
                    r.feed = -1;
                    check_run(static_cast<std::size_t>(i), finish_vantrel(r.started),
                              turn == Turn::Stop);
                    break;
                }
            }
        }
        if (fd >= 0) ::close(fd);

        // The file at the end.
        const RunSpec& last = c.runs.front();
        const std::string& own = file(last.program, *last.input);
        if (c.turns.front().first == Turn::Past4GiB) {
            // The run's output, its header claiming no audio as it went out,
            // then a hole up to the byte.
            EXPECT_EQ(size_now(), (std::size_t{1} << 32) + kBlock + 1);
            EXPECT_TRUE(bytes_at(0, own.size()) == claiming_no_audio(own));
            return;
        }
        const std::string got = slurp(path);
        if (!c.expected) {
            // Stopped: nothing cut; the header's place as it stood, then the
            // audio written before the stop, then what the file held.
            const std::string& header = running.front().header;
            ASSERT_EQ(got.size(), far + other.size());
            EXPECT_TRUE(got.compare(0, kDataStart, header) == 0);
            std::size_t k = kDataStart;
            while (k < own.size() && got[k] == own[k]) ++k;
            EXPECT_GE(k, kDataStart + 2 * kBlock);
            EXPECT_TRUE(got.compare(far, other.size(), other) == 0);
            EXPECT_EQ(got.find_first_not_of('\0', k), far) << "past the audio: the file's hole";
            return;
        }
        const std::string expected = c.expected();
        EXPECT_TRUE(got == expected) << got.size() << " bytes, expected " << expected.size();
    };

    // Each case in a thread and a folder of its own, a few at a time.
    run_in_batches(cases, run_case);
}

}  // namespace
}  // namespace vantrel::testing
