// Runs as a careless user or an attacker would start them: settings that ask
// for endless work or hold no number, a file-size limit, a kill during a
// loudness run, closed standard streams, data chunks of odd size, a stop
// signal in a pipe run, an output that names the settings file, preset
// queries that match nothing or are typed in UTF-8, quiet runs, an RDS
// template that reads its files without end, values far outside their
// rows, preset names typed as listed, and what the console says.
// Each run is guarded by a generous time limit that only ends a hang; what
// is checked is what the program did.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/run_vantrel.h"
#include "tests/app/wav_bytes.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

constexpr int kHangGuardSeconds = 120;  // a normal run here takes a few seconds
constexpr int kClosedStreamGuardSeconds = 10;

// A scratch folder with its own temporary folder for the program.
struct Scene {
    ScratchDir dir;
    RunStreams streams;

    Scene() {
        std::filesystem::create_directory(tmp());
        streams.extra_env = {"TMPDIR=" + tmp()};
    }
    std::string tmp() const { return dir.file("tmp"); }
    std::string file(const std::string& name) const { return dir.file(name); }
    std::string read(const std::string& name) const { return slurp(file(name)); }
    void write(const std::string& name, const std::string& bytes) const {
        spill(file(name), bytes);
    }
    bool tmp_is_empty() const { return std::filesystem::is_empty(tmp()); }
    RunResult run(const std::vector<std::string>& args, bool& hung,
                  int guard = kHangGuardSeconds) const {
        return finish_vantrel_within(start_vantrel(dir, args, streams), guard, hung);
    }
};

std::string tone_wav(double seconds) {
    return wav_file(siggen::sine(44100, seconds, 997.0, 0.25));
}

// The header sizes say what the file holds: the RIFF size is the file less
// 8 bytes and the data chunk (after a 44-byte header) runs to the end, less
// `after_data` bytes that follow it.
void expect_sizes_match(const std::string& out, std::size_t after_data = 0) {
    ASSERT_GE(out.size(), 44u);
    EXPECT_EQ(size_field(out, 4) + 8, out.size());
    EXPECT_EQ(size_field(out, 40), out.size() - 44 - after_data);
}

// ------------------------------------------------------------ runaway work

TEST(HostileRun, SettingsThatAskForEndlessWorkStillEndTheRun) {
    struct Case {
        const char* what;
        std::string settings;
    };
    const Case cases[] = {
        {"declipper quality far above its range",
         kvs({"[Declipper]", "Enabled=1", "Quality=1e30"})},
        {"declipper quality above its range, reduction precision at its top",
         kvs({"[Declipper]", "Enabled=1", "Quality=1e9", "Reduction precision=0.99",
              "Maximum expected distortion level=0.01"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        s.write("in.wav", tone_wav(0.5));
        s.write("s.kvs", c.settings);
        bool hung = false;
        const RunResult r = s.run({"-q", "-s", "s.kvs", "in.wav", "out.wav"}, hung);
        EXPECT_FALSE(hung) << "the run did not end";
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(s.read("out.wav").size(), s.read("in.wav").size());
    }
}

// ------------------------------------------------------------ non-finite values

TEST(HostileRun, NonFiniteSettingsAreRefusedByName) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"Equalizer", "PEQ 644 Hz", "nan"},
        {"Equalizer", "PEQ 644 Hz", "-inf"},
        {"Declipper", "Quality", "inf"},
        {"Declipper", "Maximum expected distortion level", "1e39"},  // beyond a float
        {"Vantrel Configuration", "CPU threads", "nan"},            // a whole-number row
    };
    for (const Case& c : cases) {
        const std::string line = std::string(c.key) + "=" + c.value;
        SCOPED_TRACE(line);
        Scene s;
        s.write("in.wav", tone_wav(0.25));
        s.write("with.kvs", kvs({std::string("[") + c.section + "]", "Enabled=1", line}));
        s.write("without.kvs", kvs({std::string("[") + c.section + "]", "Enabled=1"}));
        bool hung = false;
        const RunResult with = s.run({"-q", "-s", "with.kvs", "in.wav", "with.wav"}, hung);
        const RunResult without = s.run({"-q", "-s", "without.kvs", "in.wav", "without.wav"}, hung);
        EXPECT_EQ(with.exit_code, 0) << with.err;
        EXPECT_NE(with.err.find(std::string("[") + c.section + "] " + line), std::string::npos)
            << "one line names the row: " << with.err;
        EXPECT_EQ(lines_of(with.err).size(), 1u) << with.err;
        EXPECT_TRUE(s.read("with.wav") == s.read("without.wav")) << "the row keeps its value";
    }
}

// A settings number is read as the C library reads one: a hexadecimal
// number is the number it writes ("0x1p4" is 16, not 0, which would mute
// the programme), and a text without a number reads as 0, which is told.
// Each run gives the same bytes as the decimal value it reads as; 16 and 1
// differ.
TEST(HostileRun, SettingsNumbersReadAsTheCLibraryReadsThem) {
    struct Case {
        const char* value;
        const char* same_as;
        const char* told;  // by the run of `value`
    };
    const Case cases[] = {
        {"0x1p4", "16", ""},
        {"loud", "0", "Settings: [Common] Pre amplifier=loud holds no number; used as 0\n"},
    };
    Scene s;
    s.write("in.wav", tone_wav(0.25));
    bool hung = false;
    const auto run_with = [&](const std::string& name, const std::string& value,
                              const std::string& told) {
        s.write(name + ".kvs", kvs({"[Common]", "Pre amplifier=" + value}));
        const RunResult r = s.run({"-q", "-s", name + ".kvs", "in.wav", name + ".wav"}, hung);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(r.err, told);
        return s.read(name + ".wav");
    };
    EXPECT_FALSE(run_with("sixteen", "16", "") == run_with("one", "1", ""))
        << "the row has an effect";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_TRUE(run_with("typed", c.value, c.told) == run_with("decimal", c.same_as, ""));
    }
}

// ------------------------------------------------------------ file-size limit

TEST(HostileRun, AFileSizeLimitIsAFullDisk) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {"a plain run", {"-q", "in.wav", "out.wav"}, "Error writing file out.wav"},
        // The loudness mode's first pass writes its temporary file, the one
        // that fails; the output is not written.
        {"a loudness run",
         {"-q", "-1", "in.wav", "out.wav"},
         "/_vantrel_ (unnamed)': File too large.\nNothing is written to out.wav.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        s.write("in.wav", tone_wav(2.0));
        s.write("dsp_vantrel.ini", "");
        s.streams.file_size_limit = 100000;
        bool hung = false;
        const RunResult r = s.run(c.args, hung);
        EXPECT_EQ(r.signal, 0) << "ended by signal " << r.signal;
        EXPECT_EQ(r.exit_code, 2) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        if (std::filesystem::exists(s.file("out.wav"))) {
            const std::string out = s.read("out.wav");
            expect_sizes_match(out);
            EXPECT_EQ((out.size() - 44) % 4, 0u) << "whole frames";
        }
        EXPECT_TRUE(s.tmp_is_empty()) << "no temporary file is left";
    }
}

// ------------------------------------------------------------ killed loudness run

TEST(HostileRun, AKilledLoudnessRunLeavesNoTemporaryFile) {
    Scene s;
    s.write("dsp_vantrel.ini", "");
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    s.streams.stdin_fd = fds[0];
    const Started run = start_vantrel(s.dir, {"-1", "-", "out.wav"}, s.streams);
    ::close(fds[0]);
    // Half of the input; the pipe stays open, so the first pass waits for
    // the rest with its temporary file made and written to.
    const std::string input = tone_wav(2.0);
    const std::string half = input.substr(0, input.size() / 2);
    for (std::size_t done = 0; done < half.size();) {
        const ssize_t w = ::write(fds[1], half.data() + done, half.size() - done);
        ASSERT_GT(w, 0);
        done += static_cast<std::size_t>(w);
    }
    EXPECT_TRUE(wait_while_running(run, [&] {
        return slurp(run.err_path).find("Determining delay") != std::string::npos;
    }));
    ::kill(run.pid, SIGKILL);
    const RunResult r = finish_vantrel(run);
    ::close(fds[1]);
    EXPECT_EQ(r.signal, SIGKILL);
    EXPECT_NE(r.err.find("R128: Using temporary file"), std::string::npos) << r.err;
    EXPECT_TRUE(s.tmp_is_empty()) << "the temporary file outlived the program";
}

// ------------------------------------------------------------ closed streams

TEST(HostileRun, ClosedStandardStreamsAreRefusedNotReadForever) {
    // A stream closed at the start is refused under every name that stands
    // for it ("-", /dev/stdout, /dev/fd/1, /proc/self/fd/1, and the same for
    // 0 and 2), as the audio input, the audio output and an export: nothing
    // vanishes into the /dev/null the program put in its place. With
    // standard error closed the refusal cannot be read: its exit code is
    // what the user gets. The same names with their stream open work.
    enum Closed { None = 0, In = 1, Out = 2, Err = 4 };
    struct Case {
        int closed;
        std::vector<std::string> args;
        int exit_code;
        std::string message;  // "" when standard error is closed, or for a run that works
    };
    const std::string in = "The standard input is closed.\n";
    const std::string out = "The standard output is closed.\n";
    std::vector<Case> cases = {
        {In, {"-q", "-", "out.wav"}, 1, "Error reading file <stdin>\n" + in},
        {Out, {"-q", "in.wav", "-"}, 2, "Error writing file <stdout>\n" + out},
        {In | Out, {"-q", "-", "-"}, 1, "Error reading file <stdin>\n" + in},
        // Standard output is the only open stream: the export goes there.
        {In | Err, {"-q", "-s", "", "-x", "/dev/stdout"}, 0, ""},
        {Err, {"-q", "-s", "", "-x", "/dev/fd/1"}, 0, ""},
    };
    for (const char* fd : {"/dev/fd/", "/proc/self/fd/"}) {
        for (int n = 0; n <= 2; ++n) {
            const std::string name = fd + std::to_string(n);
            const char* std_name = n == 0 ? "/dev/stdin" : n == 1 ? "/dev/stdout" : "/dev/stderr";
            for (const std::string& named : {name, std::string(std_name)}) {
                if (named == std_name && fd[1] == 'p') continue;  // once per stream
                const int closed = 1 << n;
                const std::string told = n == 0 ? in : n == 1 ? out : "";
                auto writing = [&](const std::string& what) {
                    return n == 2 ? std::string() : "Error writing file " + what + "\n" + told;
                };
                cases.push_back({closed, {"-q", named, "out.wav"}, 1,
                                 n == 2 ? "" : "Error reading file " + named + "\n" + told});
                cases.push_back({closed, {"-q", "in.wav", named}, 2, writing(named)});
                cases.push_back({closed, {"-q", "-s", "", "-x", named}, 2, writing(named)});
                cases.push_back(
                    {closed, {"-q", "-s", "", "-X", named, "in.wav", "out.wav"}, 2, writing(named)});
            }
        }
    }
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown + "with" + ((c.closed & In) != 0 ? " 0" : "") +
                     ((c.closed & Out) != 0 ? " 1" : "") + ((c.closed & Err) != 0 ? " 2" : "") +
                     " closed");
        Scene s;
        s.write("in.wav", tone_wav(0.25));
        s.write("dsp_vantrel.ini", "");
        s.streams.close_stdin = (c.closed & In) != 0;
        s.streams.close_stdout = (c.closed & Out) != 0;
        s.streams.close_stderr = (c.closed & Err) != 0;
        bool hung = false;
        const RunResult r = s.run(c.args, hung, kClosedStreamGuardSeconds);
        EXPECT_FALSE(hung) << "the run did not end";
        EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
        if ((c.closed & Err) == 0) {
            EXPECT_EQ(r.err, c.message);
        }
        if (c.exit_code != 0) {
            EXPECT_FALSE(std::filesystem::exists(s.file("out.wav"))) << "nothing is written";
        } else {
            EXPECT_EQ(r.out.rfind("[AM Transmitter]\r\n", 0), 0u) << r.out.substr(0, 40);
        }
    }
}

TEST(HostileRun, NamesOfTheProgramsOwnDescriptorsAreRefusedNotWrittenTo) {
    // The caller gives only 0 to 2. Descriptors 3 and up are the program's
    // own (the stop signals' wake-up pipe, the input it opened): a name
    // of one is no stream of the caller's and is refused as a closed
    // stream is, in both programs, for the input, the output, the exports
    // and the settings file, which is then not read. Writing into the
    // wake-up pipe used to fill it and hang the run past every stop
    // signal. Each run is bounded; a descriptor the caller did give works.
    // The process file system mounted a second time ("pp", in a mount
    // namespace of the run's own) reaches the same descriptors through a
    // folder of another device: 3 and 4, the wake-up pipe, are refused
    // there too.
    struct Case {
        std::vector<std::string> args;
        int exit_code;
        std::string message;
    };
    const std::string second_mount = "pp/self/fd/";
    for (const char* program : {VANTREL_BINARY, VANTREL_FMTAP_BINARY}) {
        for (const std::string folder : {"/dev/fd/", "/proc/self/fd/", "pp/self/fd/"}) {
            const bool mounted = folder == second_mount;
            for (int n = 3; n <= (mounted ? 4 : 6); ++n) {
                const std::string name = folder + std::to_string(n);
                const std::string why =
                    "Descriptor " + std::to_string(n) + " was not open when the program started.\n";
                const Case cases[] = {
                    {{"-q", name, "out.wav"}, 1, "Error reading file " + name + "\n" + why},
                    {{"-q", "in.wav", name}, 2, "Error writing file " + name + "\n" + why},
                    {{"-q", "-1", "in.wav", name}, 2, "Error writing file " + name + "\n" + why},
                    {{"-q", "-s", "", "-x", name}, 2, "Error writing file " + name + "\n" + why},
                    {{"-q", "-s", "", "-X", name, "in.wav", "out.wav"},
                     2,
                     "Error writing file " + name + "\n" + why},
                    {{"-q", "-s", name, "-x", "s.kvs"},
                     0,
                     "Error: Could not open KVS file '" + name + "'\n" + why +
                         "Settings: the default preset GENERIC PRESETS/Generic preset 0x1007 "
                         "(soft) is used instead.\n"},
                };
                for (const Case& c : cases) {
                    std::string shown = program;
                    for (const std::string& a : c.args) shown += " " + a;
                    SCOPED_TRACE(shown);
                    Scene s;
                    s.write("in.wav", tone_wav(0.25));
                    s.write("dsp_vantrel.ini", "");
                    s.streams.program = program;
                    s.streams.only_standard = true;
                    std::vector<std::string> args = c.args;
                    if (mounted) {
                        ASSERT_TRUE(std::filesystem::create_directory(s.file("pp")));
                        s.streams.program = "/usr/bin/unshare";
                        args = {"-m", "sh", "-c", "mount -t proc proc pp && exec \"$0\" \"$@\"",
                                program};
                        args.insert(args.end(), c.args.begin(), c.args.end());
                    }
                    bool hung = false;
                    const RunResult r = s.run(args, hung, kClosedStreamGuardSeconds * 6);
                    EXPECT_FALSE(hung) << "the run did not end";
                    EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
                    EXPECT_EQ(r.err, c.message);
                    EXPECT_FALSE(std::filesystem::exists(s.file("out.wav"))) << "nothing is written";
                    if (c.exit_code == 0) {
                        EXPECT_EQ(s.read("s.kvs").rfind("[AM Transmitter]\r\n", 0), 0u)
                            << "the default preset is exported";
                    }
                }
            }
        }
    }
    // Descriptor 3 given by the caller is the caller's stream.
    Scene s;
    s.write("in.wav", tone_wav(0.25));
    s.write("dsp_vantrel.ini", "");
    const int given = ::open(s.file("given.wav").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(given, 0);
    s.streams.only_standard = true;
    s.streams.fd3 = given;
    bool hung = false;
    const RunResult r = s.run({"-q", "in.wav", "/dev/fd/3"}, hung);
    ::close(given);
    EXPECT_FALSE(hung);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_TRUE(s.read("given.wav") == s.read("in.wav")) << "every stage off: the input itself";
}

// ------------------------------------------------------------ odd data sizes

TEST(HostileRun, TheHeaderSaysWhatTheOutputHolds) {
    // An odd data size ends in half a sample: it is not written, nor is its
    // pad byte, and the header says so, through a pipe (where it cannot be
    // mended afterwards) as into a file. Pipe and file give the same bytes.
    struct Case {
        uint32_t data_size;
        bool pad_byte;           // the odd chunk is followed by its pad byte
        std::size_t out_size;    // the output's length
        uint32_t out_data_size;  // what its data chunk says
    };
    const Case cases[] = {
        {1001, false, 1044, 1000},  // the last byte is half a sample
        {1003, false, 1046, 1002},  // likewise
        {1001, true, 1044, 1000},   // ... and its pad byte goes with it
        {1003, true, 1046, 1002},   // likewise
        {1002, false, 1046, 1002},  // even sizes are whole samples
        {1000, false, 1044, 1000},  // likewise
    };
    for (const Case& c : cases) {
        for (const bool piped : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.data_size << (c.pad_byte ? " with pad" : "")
                                              << (piped ? " through pipes" : " in files"));
            Scene s;
            std::string body(c.data_size, '\0');
            for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7);
            std::string chunks = fmt_chunk() + "data" + le32(c.data_size) + body;
            if (c.pad_byte) chunks += '\0';
            s.write("in.wav", riff(chunks));
            s.write("dsp_vantrel.ini", "");
            if (piped) {
                s.streams.stdin_path = s.file("in.wav");
                s.streams.stdout_path = s.file("out.wav");
            }
            bool hung = false;
            const RunResult r = s.run(piped ? std::vector<std::string>{"-q", "-", "-"}
                                            : std::vector<std::string>{"-q", "in.wav", "out.wav"},
                                      hung);
            EXPECT_EQ(r.exit_code, 0) << r.err;
            const std::string out = s.read("out.wav");
            EXPECT_EQ(out.size(), c.out_size);
            EXPECT_EQ(size_field(out, 4) + 8, out.size()) << "output = RIFF size + 8";
            EXPECT_EQ(size_field(out, 40), c.out_data_size);
        }
    }
}

// ------------------------------------------------------------ stop in a pipe run

// The main thread of a running program is waiting in poll().
bool waiting_in_poll(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/syscall");
    long number = -1;
    in >> number;
    return number == SYS_poll || number == SYS_ppoll;
}

TEST(HostileRun, AStopSignalInAPipeRunWritesEveryWholeProcessedFrame) {
    Scene s;
    s.write("dsp_vantrel.ini", "");
    // A header of 54 bytes (a 2-byte chunk before the data), so that the
    // first 64 KiB block ends in the middle of a frame.
    const std::vector<int16_t> samples = siggen::sine(44100, 4.0, 440.0, 0.2);
    std::string input = riff(fmt_chunk() + chunk("xtra", "ab") + "data" +
                             le32(static_cast<uint32_t>(2 * samples.size())) +
                             pcm_bytes(samples));
    constexpr std::size_t kHeader = 54;
    ASSERT_EQ(input.substr(kHeader - 8, 4), "data");
    // Two whole input blocks: every sample in them is processed, then the
    // program waits for the third block.
    input.resize(2 * 65536);
    const std::size_t samples_fed = (input.size() - kHeader) / 2;

    int in_pipe[2], out_pipe[2];
    ASSERT_EQ(::pipe2(in_pipe, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(out_pipe, O_CLOEXEC), 0);
    // Room for all the output, so the program never waits to write.
    ASSERT_GE(::fcntl(out_pipe[1], F_SETPIPE_SZ, 1 << 20), static_cast<int>(input.size()));
    s.streams.stdin_fd = in_pipe[0];
    s.streams.stdout_fd = out_pipe[1];
    const Started run = start_vantrel(s.dir, {"-", "-"}, s.streams);
    ::close(in_pipe[0]);
    ::close(out_pipe[1]);
    std::string out;
    std::thread drain([&] {
        char buf[65536];
        for (ssize_t n; (n = ::read(out_pipe[0], buf, sizeof buf)) != 0;) {
            if (n > 0) out.append(buf, static_cast<std::size_t>(n));
            else if (errno != EINTR) break;
        }
    });
    for (std::size_t done = 0; done < input.size();) {
        const ssize_t w = ::write(in_pipe[1], input.data() + done, input.size() - done);
        ASSERT_GT(w, 0);
        done += static_cast<std::size_t>(w);
    }
    // All of it read, and the program waiting for more.
    EXPECT_TRUE(wait_while_running(run, [&] {
        int unread = -1;
        return ::ioctl(in_pipe[1], FIONREAD, &unread) == 0 && unread == 0 &&
               waiting_in_poll(run.pid);
    }));
    ::kill(run.pid, SIGTERM);
    const RunResult r = finish_vantrel(run);
    drain.join();
    ::close(in_pipe[1]);
    ::close(out_pipe[0]);
    EXPECT_EQ(r.signal, SIGTERM);

    const std::size_t at = r.err.find("DELAY: ");
    ASSERT_NE(at, std::string::npos) << r.err;
    const std::size_t delay = std::stoul(r.err.substr(at + 7));
    ASSERT_LT(delay, samples_fed);
    std::size_t processed = samples_fed - delay;
    processed -= processed % 2;  // whole frames only
    EXPECT_EQ((out.size() - kHeader) % 4, 0u) << "the output ends on a frame boundary";
    EXPECT_EQ(out.size(), kHeader + 2 * processed) << "every whole processed frame is written";
}

// ------------------------------------------------------------ settings file as output

TEST(HostileRun, AnOutputNamingTheSettingsFileIsRefused) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* settings_file;
    };
    const Case cases[] = {
        {"the -s file", {"-s", "s.kvs", "in.wav", "s.kvs"}, "s.kvs"},
        {"the -s file by another name", {"-s", "./s.kvs", "in.wav", "sub/../s.kvs"}, "s.kvs"},
        {"the default settings file", {"in.wav", "dsp_vantrel.ini"}, "dsp_vantrel.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        std::filesystem::create_directory(s.file("sub"));
        s.write("in.wav", tone_wav(0.25));
        const std::string settings = kvs({"[Declipper]", "Enabled=0"});
        s.write(c.settings_file, settings);
        bool hung = false;
        const RunResult r = s.run(c.args, hung);
        EXPECT_EQ(r.exit_code, 2) << r.err;
        EXPECT_NE(r.err.find("The output file is the settings file"), std::string::npos) << r.err;
        EXPECT_TRUE(s.read(c.settings_file) == settings) << "the settings file is untouched";
    }
}

// ------------------------------------------------------------ preset queries

TEST(HostileRun, PresetQueriesSayWhatTheyMatchedInUtf8) {
    const std::string europe = "FM RADIO STATIONS - EUROPE (50 \xC2\xB5s)";
    const std::string row = "FM Europe preset 0x2017 (50 \xC2\xB5s)";
    struct Case {
        const char* query;
        std::string expected;  // a line of the console
        int exit_code;
    };
    const Case cases[] = {
        {"gen/no such preset", "No preset matches gen/no such preset", 0},
        {"no such category/x", "No preset matches no such category/x", 0},
        {"50 \xC2\xB5s/0x2017", "using preset " + europe + "/" + row, 0},  // typed in UTF-8
        {"50 us/0x2017", "using preset " + europe + "/" + row, 0},          // typed with u
        {"50 \xC2\xB5s", "  " + europe + "/" + row, 1},                     // the listing
        // Matched as it is, so the micro signs read as u do not make it ambiguous.
        {"us", "  FM RADIO STATIONS - US (75 \xC2\xB5s)/", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        Scene s;
        s.write("in.wav", tone_wav(0.1));
        s.write("dsp_vantrel.ini", "");
        bool hung = false;
        const RunResult r = s.run({"-p", c.query, "in.wav", "out.wav"}, hung);
        EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
        bool found = false;
        for (const std::string& line : lines_of(r.err))
            found = found || line.rfind(c.expected, 0) == 0;
        EXPECT_TRUE(found) << r.err;
        for (std::size_t at = r.err.find('\xB5'); at != std::string::npos;
             at = r.err.find('\xB5', at + 1)) {
            EXPECT_TRUE(at > 0 && r.err[at - 1] == '\xC2')
                << "a single-byte micro sign reached the console at " << at;
        }
    }
}

// ------------------------------------------------------------ quiet runs

TEST(HostileRun, AQuietRunSaysNothing) {
    struct Case {
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {{"-q", "in.wav", "out.wav"}},
        {{"in.wav", "out.wav", "--quiet"}},
        {{"in.wav", "--silent", "out.wav", "-s", "dsp_vantrel.ini"}},
        {{"-q", "-x", "export.kvs"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        Scene s;
        s.write("in.wav", tone_wav(0.1));
        s.write("dsp_vantrel.ini", "");
        bool hung = false;
        const RunResult r = s.run(c.args, hung);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(r.err, "");
    }
}

// ------------------------------------------------------------ runaway RDS templates

// A PS template that reads two local 64 KiB files again and again: "c" holds
// only line ends, "i" as many \r"c" escapes as fit and then includes itself.
// One expansion stops at its bound, the console says so once, and the run
// writes the whole programme.
TEST(HostileRun, AnRdsTemplateThatReadsWithoutEndIsBoundedAndTold) {
    Scene s;
    s.write("c", std::string(64 * 1024, '\n'));
    std::string i_text;
    while (i_text.size() + 10 <= 64 * 1024) i_text += "\\r\"c\"";
    s.write("i", i_text + "\\f\"i\"");
    s.write("in.wav", tone_wav(2.0));
    s.write("s.kvs",
            kvs({"[FM Transmitter]", "Enabled=1", "Stereo encoder enabled=1",
                 "RDS encoder enabled=1", "RDS PS text=0.1s:\\f\"i\"",
                 "Calculate FM signal even if no FM high samplerate output is generated=1"}));
    bool hung = false;
    const RunResult r = s.run({"-q", "-s", "s.kvs", "in.wav", "out.wav"}, hung);
    EXPECT_FALSE(hung);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const std::vector<std::string> lines = lines_of(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_EQ(lines[0].rfind("RDS PS text: the template asks one expansion for more than", 0), 0u)
        << lines[0];
    EXPECT_EQ(s.read("out.wav").size(), s.read("in.wav").size());
}

// ------------------------------------------------------------ values outside their rows

// Settings text is never clamped, but a value outside its row's range, or
// a text that holds no number or more than one, is told when the file is
// read: one line per value, naming section, key, value, what is amiss and
// what is used, also in a quiet run. Such values silence
// the output (a negative low-pass) or switch a stage on (a switch at -1)
// with exit code 0, so the line is the only sign. The built-in presets go
// past some rows' ranges: a value up to a preset's own is taken without a
// word. A float-to-int conversion of such a value stays defined (the
// sanitizer builds stop on any other).
TEST(HostileRun, ValuesOutsideTheirRowsAreToldAndKept) {
    struct Case {
        std::vector<std::string> lines;  // of the settings file
        std::vector<std::string> told;   // the console's lines, in order
    };
    const Case cases[] = {
        {{"[Common]", "Post amplifier=1e30"},
         {"Settings: [Common] Post amplifier=1e30 is outside its range 0 to 10; used as it is"}},
        // Above 1 the amplifier's 0 dB limit goes off, and its range is 0 to 10.
        {{"[Common]", "Post amplifier=-1e30"},
         {"Settings: [Common] Post amplifier=-1e30 is outside its range 0 to 1; used as it is"}},
        {{"[Common]", "Post amplifier=5"}, {}},
        {{"[Common]", "Post amplifier=0.5"}, {}},
        {{"[Common]", "Post amplifier=-999"},
         {"Settings: [Common] Post amplifier=-999 is outside its range 0 to 1; used as it is"}},
        // An all-zero output, with exit code 0.
        {{"[Output Filter]", "Lowpass filter=-24000"},
         {"Settings: [Output Filter] Lowpass filter=-24000 is outside its range 0 to 24000; used "
          "as it is"}},
        {{"[Common]", "Extra loudness - Pre-limiter smothering=-0.5"},
         {"Settings: [Common] Extra loudness - Pre-limiter smothering=-0.5 is outside its range 0 "
          "to 1; used as it is"}},
        // A switch is on for any whole number but 0; it reads no fraction
        // or exponent.
        {{"[FM Hiss]", "Enabled=-1"},
         {"Settings: [FM Hiss] Enabled=-1 is outside its range 0 to 1; used as 1 (on)"}},
        {{"[PNR]", "Enabled=1e308"},
         {"Settings: [PNR] Enabled=1e308 is read as the whole number 1 (a switch reads no fraction "
          "or exponent); used as 1 (on)"}},
        // A text that holds no number reads as 0: an all-zero output, or a
        // stage switched off; one with more than a number reads as the
        // number.
        {{"[Common]", "Post amplifier=abc"},
         {"Settings: [Common] Post amplifier=abc holds no number; used as 0"}},
        {{"[Output Filter]", "Lowpass filter=abc"},
         {"Settings: [Output Filter] Lowpass filter=abc holds no number; used as 0"}},
        {{"[Final Limiter]", "Enabled=yes"},
         {"Settings: [Final Limiter] Enabled=yes holds no number; used as 0 (off)"}},
        {{"[Common]", "Post amplifier=0.5x"},
         {"Settings: [Common] Post amplifier=0.5x holds more than a number; used as 0.5"}},
        {{"[Vantrel Configuration]", "CPU threads=abc"},
         {"Settings: [Vantrel Configuration] CPU threads=abc holds no number, and 0 is outside its "
          "range 1 to 7; used as 1"}},
        // An integer is clamped to its range.
        {{"[Vantrel Configuration]", "CPU threads=99"},
         {"Settings: [Vantrel Configuration] CPU threads=99 is outside its range 1 to 7; used as "
          "7"}},
        // As in the built-in presets: taken without a word; beyond a
        // preset's own value, told.
        {{"[Pre Compressor]", "Remove remaining peaks above (relative to maximum volume)=99",
          "New style highs AGC - highs frequency=300"},
         {}},
        {{"[Pre Compressor]", "New style highs AGC - highs frequency=299"},
         {"Settings: [Pre Compressor] New style highs AGC - highs frequency=299 is outside its "
          "range 1000 to 20000; used as it is"}},
        {{"[PNR]", "Enabled=1", "Minimum Multiplier=1e30", "AVG Multiplier=1e30",
          "Sigma Steepness=3.4e38"},
         {"Settings: [PNR] Minimum Multiplier=1e30 is outside its range 0 to 2; used as it is",
          "Settings: [PNR] AVG Multiplier=1e30 is outside its range 0 to 2; used as it is",
          "Settings: [PNR] Sigma Steepness=3.4e38 is outside its range 0 to 1; used as it is"}},
        {{"[FM Hiss]", "Enabled=1", "FM delay median=1e30"},
         {"Settings: [FM Hiss] FM delay median=1e30 is outside its range 0 to 100; used as it is"}},
        {{"[Phase Equalizer]", "Enabled=1", "Lookahead=1e30"},
         {"Settings: [Phase Equalizer] Lookahead=1e30 is outside its range 0 to 2; used as it is"}},
        {{"[Phase Equalizer]", "Enabled=1", "Lookahead Slope=1e30"},
         {"Settings: [Phase Equalizer] Lookahead Slope=1e30 is outside its range 0 to 1; used as "
          "it is"}},
        // Samples that are no numbers reach the output meter.
        {{"[Common]", "Pre amplifier=3.4e38", "[Stereo]", "Stereo AZIMUTH Enabled=1"},
         {"Settings: [Common] Pre amplifier=3.4e38 is outside its range 0 to 40; used as it is"}},
        {{"[FM Hiss]", "Enabled=1", "FM delay median=-1e30"},
         {"Settings: [FM Hiss] FM delay median=-1e30 is outside its range 0 to 100; used as it "
          "is"}},
        // The composite clip's asymmetry rides only on the double-sideband
        // composite: with single sideband it does nothing, which is told once.
        {{"[BS412]", "Composite clipping - Allow L-R asymmetry=1",
          "Composite clipping - Single Side Band mode=1"},
         {"Settings: [BS412] Composite clipping - Allow L-R asymmetry=1 does nothing with "
          "Composite clipping - Single Side Band mode=1: the asymmetry rides only on the "
          "double-sideband composite"}},
        {{"[BS412]", "Composite clipping - Allow L-R asymmetry=1",
          "Composite clipping - Single Side Band mode=0"},
         {}},
        {{"[BS412]", "Composite clipping - Allow L-R asymmetry=0",
          "Composite clipping - Single Side Band mode=1"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back());
        Scene s;
        s.write("in.wav", tone_wav(0.5));
        std::string text;
        for (const std::string& l : c.lines) text += l + "\r\n";
        s.write("s.kvs", text);
        bool hung = false;
        const RunResult r = s.run({"-q", "-s", "s.kvs", "in.wav", "out.wav"}, hung);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(lines_of(r.err), c.told);
        EXPECT_EQ(s.read("out.wav").size(), s.read("in.wav").size());
    }
}

// ------------------------------------------------------------ preset names as listed

// Rows of the web category, typed as the listing prints them (the
// category's name holds a "/"), select their row; abbreviations still work.
// Every eighth row and the last one go through the program here (every row
// of every category is checked as listed in preset_selection_test.cpp).
TEST(HostileRun, ListedWebPresetNamesSelectTheirRow) {
    Scene s;
    bool hung = false;
    const RunResult listing = s.run({"-p", "WEB"}, hung);
    ASSERT_EQ(listing.exit_code, 1);
    struct Query {
        std::string typed;
        std::string selected;  // category/row
    };
    std::vector<std::string> listed;
    for (const std::string& line : lines_of(listing.err))
        if (line.rfind("  WEB/DAB/HD RADIO STATIONS/", 0) == 0) listed.push_back(line.substr(2));
    ASSERT_EQ(listed.size(), 66u) << listing.err;
    std::vector<Query> queries;
    for (std::size_t i = 0; i < listed.size(); i += 8) queries.push_back({listed[i], listed[i]});
    queries.push_back({listed.back(), listed.back()});
    queries.push_back({"web/0x1a001", "WEB/DAB/HD RADIO STATIONS/Web/DAB/HD preset 0x1a001"});
    queries.push_back(
        {"WEB/DAB/HD RADIO STATIONS/0x2017", "WEB/DAB/HD RADIO STATIONS/Web/DAB/HD preset 0x2017"});
    queries.push_back({"web/dab/hd radio stations/web/dab/hd preset 0x2013",
                       "WEB/DAB/HD RADIO STATIONS/Web/DAB/HD preset 0x2013"});
    for (const Query& q : queries) {
        SCOPED_TRACE(q.typed);
        const RunResult r = s.run({"-p", q.typed, "-x", "e.kvs"}, hung);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_NE(r.err.find("\nusing preset " + q.selected + "\n"), std::string::npos) << r.err;
    }
    // The category as the category listing prints it lists its rows.
    const RunResult category = s.run({"-p", "WEB/DAB/HD RADIO STATIONS/"}, hung);
    EXPECT_EQ(category.exit_code, 1);
    EXPECT_EQ(category.err, listing.err);
}

// ------------------------------------------------------------ console

TEST(HostileRun, TheConsoleSaysWhatHappens) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string input;  // in.wav
        int exit_code;
        std::string line;  // a line the console holds
        bool only_line;    // and nothing else
    };
    const std::string tone = tone_wav(0.25);
    const std::string unknown_length =
        riff(fmt_chunk() + "data" + le32(0xFFFFFFFFu)) + tone.substr(44);
    const Case cases[] = {
        {"a quiet run whose preset matches nothing",
         {"-q", "-p", "gen/no such", "in.wav", "out.wav"},
         tone,
         0,
         "No preset matches gen/no such",
         true},
        {"a stream of unknown length",
         {"in.wav", "out.wav"},
         unknown_length,
         0,
         "Encountered RIFF/WAVE header \"data\", processing (its length is unknown)",
         false},
        {"a stream's data size",
         {"in.wav", "out.wav"},
         tone,
         0,
         "Encountered RIFF/WAVE header \"data\", processing 44100 bytes",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        s.write("in.wav", c.input);
        s.write("dsp_vantrel.ini", "");
        bool hung = false;
        const RunResult r = s.run(c.args, hung);
        EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
        const std::vector<std::string> lines = lines_of(r.err);
        if (c.only_line) {
            EXPECT_EQ(lines, std::vector<std::string>{c.line});
        } else {
            EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << r.err;
        }
        EXPECT_EQ(s.read("out.wav").size(), c.input.size());
    }
}

}  // namespace
}  // namespace vantrel::testing
