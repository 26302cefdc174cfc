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

#include <cstdint>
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
    enum class Program { Plain, Loudness, FmTap };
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
    auto program_streams = [](Program p) {
        RunStreams streams;
        if (p == Program::FmTap) streams.program = VANTREL_FMTAP_BINARY;
        return streams;
    };
    auto options = [](Program p) {
        return p == Program::Loudness ? std::vector<std::string>{"-q", "-1"}
                                      : std::vector<std::string>{"-q"};
    };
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

}  // namespace
}  // namespace vantrel::testing
