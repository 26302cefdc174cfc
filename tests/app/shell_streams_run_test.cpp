// The streams the shell gives the program, where they meet its audio. An
// input that the shell's '>' emptied through a stream that is no audio
// output (`vantrel x.wav o.wav >x.wav`, `3>x.wav`, `2>x.wav`, `&>x.wav`) is
// refused before anything is made, whatever name the input is given by;
// so is standard error sent into the input or the output (`2>>x.wav`,
// `2>y.wav`, `2>&1` with the audio on standard output, a pipe or a socket
// that both share), where the console's lines would be read back as audio
// or go into it. Where that file still holds the user's bytes (`2>>x.wav`,
// `2<>y.wav`), or the stream carries the audio to its reader, the console
// writes nothing at all into it, not even the refusal; into a file that
// held nothing (the shell emptied it, or it was empty) the refusal goes, as
// the only sign there is. An input that was empty before the run, and that
// no stream empties, is an empty recording as before, and streams that keep
// the input's bytes (`>>`, `<>`), a terminal or /dev/null shared with the
// console, and standard output as the audio with standard error elsewhere
// leave the run as it was.
//
// Every stage is off (an empty default settings file), so a run that goes
// on gives the same bytes as the same program given the same file by its
// plain name.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

#include "tests/app/run_vantrel.h"
#include "tests/app/wav_bytes.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

const std::string kStartMessage = "Creating processing objects..." + std::string(30, '\b') +
                                  std::string(31, ' ') + std::string(31, '\b');

constexpr uid_t kNobody = 65534;

// Where another user's run has its folder: in the system's temporary
// folder, which every user may search, so that the folder's full path (the
// default settings file's, which the run names by it) reaches that user.
// The test's own temporary folder, and the folders above it, may be
// private to the test's user (TMPDIR=$HOME/tmp under a home only its
// owner may search): opening them for searching would change modes that
// are not the test's, and a test that fails, or a test program that is
// stopped, would leave them open. So no mode of the caller's folders is
// changed; a stopped test program leaves at most this folder behind,
// which only that user may search.
constexpr const char* kOtherUsersPlace = "/tmp";

// A run's folder: a scratch folder in the test's temporary folder, or for
// another user's run one in kOtherUsersPlace. That place must be open for
// searching to every user all the way from the root; where it is not, the
// test fails: the run could not be another user's.
std::unique_ptr<ScratchDir> run_folder(bool as_nobody) {
    if (!as_nobody) return std::make_unique<ScratchDir>();
    for (std::filesystem::path up = kOtherUsersPlace;; up = up.parent_path()) {
        struct stat st {};
        EXPECT_TRUE(::stat(up.c_str(), &st) == 0 && (st.st_mode & S_IXOTH) != 0)
            << up << " is not open for searching to every user";
        if (!up.has_relative_path()) break;
    }
    auto dir = std::make_unique<ScratchDir>(kOtherUsersPlace);
    EXPECT_FALSE(dir->path().empty()) << "no folder made in " << kOtherUsersPlace;
    return dir;
}

// Makes the run another user's: its folder (see run_folder) is that
// user's, so that its names reach the files, which stay the test's.
void run_as_nobody(const ScratchDir& dir, RunStreams& streams) {
    EXPECT_EQ(::chown(dir.path().c_str(), kNobody, kNobody), 0);
    streams.as_user = streams.as_group = kNobody;
}

// The modes of a folder and of every folder above it, each as "path 0700".
std::vector<std::string> modes_up_from(const std::filesystem::path& folder) {
    std::vector<std::string> modes;
    for (std::filesystem::path up = folder;; up = up.parent_path()) {
        struct stat st {};
        char mode[16] = "none";
        if (::stat(up.c_str(), &st) == 0)
            std::snprintf(mode, sizeof mode, "%04o", st.st_mode & 07777);
        modes.push_back(up.string() + " " + mode);
        if (!up.has_relative_path()) break;
    }
    return modes;
}

// Starts the runs `at_once` at a time, and checks each batch's runs, in
// their order, once all of them are started.
template <typename Running, typename Check>
void run_in_batches(const std::vector<std::function<Running()>>& runs, std::size_t at_once,
                    Check check) {
    for (std::size_t first = 0; first < runs.size(); first += at_once) {
        std::vector<Running> running;
        for (std::size_t i = first; i < std::min(runs.size(), first + at_once); ++i)
            running.push_back(runs[i]());
        for (Running& run : running) check(run);
    }
}

// What a stream of the program was opened on.
enum class Onto { Input, Output, Fifo, Pipe, Socket, Terminal, Null };

// One open file given to the program under one or more descriptors, opened
// as the shell opens it: O_RDONLY for '<', O_WRONLY | O_TRUNC for '>',
// O_WRONLY | O_APPEND for '>>', O_RDWR for '<>'.
struct Stream {
    std::vector<int> fds;
    Onto onto;
    int flags;
};

// What a row must give: one of the three refusals, the refusal of another
// role (the output or an export onto the input or the settings file, its
// second line in `role_line`), the refusal that writes nothing anywhere
// (exit code 2, every file as it was), or the run as by the plain name.
enum class Expect { EmptiedInput, ConsoleInInput, ConsoleInOutput, OtherRole, Nothing, Runs };

struct Row {
    std::string input;   // the name the program is given; empty: no file names
    std::string output;  // o.wav, or a name of y.wav, of standard output, ...
    bool empty_input = false;
    std::vector<Stream> streams;  // opened in this order
    Expect expect = Expect::Runs;
    std::vector<std::string> options = {};  // before the file names
    std::string role_line = {};             // for Expect::OtherRole: "Error writing file ...\n..."
};

const char* file_of(Onto onto) {
    switch (onto) {
        case Onto::Input: return "x.wav";
        case Onto::Output: return "y.wav";
        case Onto::Fifo: return "f.fifo";
        case Onto::Null: return "/dev/null";
        default: return nullptr;
    }
}

// A row's streams as a shell command line writes them.
std::string shell_text(const Row& row) {
    std::string text;
    for (const Stream& s : row.streams) {
        const bool both = s.fds.size() == 2;
        std::string fd = both ? "&" : std::to_string(s.fds[0]);
        const int mode = s.flags & O_ACCMODE;
        const char* op = mode == O_RDONLY       ? "<"
                         : mode == O_RDWR       ? "<>"
                         : (s.flags & O_APPEND) ? ">>"
                                                : ">";
        if (file_of(s.onto) == nullptr) {
            std::string fds;
            for (const int n : s.fds) fds += (fds.empty() ? "" : " and ") + std::to_string(n);
            text += " (" + fds + " on one " +
                    (s.onto == Onto::Pipe     ? "pipe"
                     : s.onto == Onto::Socket ? "socket"
                                              : "terminal") +
                    ")";
        } else {
            if ((fd == "0" && mode == O_RDONLY) || (fd == "1" && mode != O_RDONLY)) fd.clear();
            text += " " + fd + op + file_of(s.onto);
        }
    }
    return text;
}

bool console_onto(const Row& row, Onto onto) {
    return std::any_of(row.streams.begin(), row.streams.end(), [onto](const Stream& s) {
        return s.onto == onto && std::count(s.fds.begin(), s.fds.end(), 2) > 0;
    });
}

// The lines of a refusal.
std::string refusal(const Row& row) {
    const std::string in = row.input == "-" ? "<stdin>" : row.input;
    const std::string out = row.output == "-" ? "<stdout>" : row.output;
    switch (row.expect) {
        case Expect::EmptiedInput:
            return "Error reading file " + in + "\nThe input file " +
                   (console_onto(row, Onto::Input) ? "holds only the console's lines"
                                                   : "is empty") +
                   ": the shell's '>' emptied it before the run.\n";
        case Expect::ConsoleInInput:
            return "Error reading file " + in +
                   "\nThe input file is the standard error output: the console's lines would be "
                   "read as audio.\n";
        case Expect::ConsoleInOutput:
            return "Error writing file " + out +
                   "\nThe output file is the standard error output: the console's lines would go "
                   "into the audio.\n";
        case Expect::OtherRole: return row.role_line;
        case Expect::Nothing:
        case Expect::Runs: break;
    }
    return {};
}

// What a file holds after the row's streams were opened on it, then
// `console` written through the one that is standard error (when that is
// on the file).
std::string after(const Row& row, Onto onto, std::string bytes, const std::string& console) {
    for (const Stream& s : row.streams) {
        if (s.onto == onto && (s.flags & O_TRUNC) != 0) bytes.clear();
    }
    for (const Stream& s : row.streams) {
        if (s.onto != onto || std::count(s.fds.begin(), s.fds.end(), 2) == 0) continue;
        if ((s.flags & O_APPEND) != 0) return bytes + console;
        if (bytes.size() <= console.size()) return console;
        return console + bytes.substr(console.size());
    }
    return bytes;
}

// What a descriptor's far side got, read on a thread of its own until the
// last writer has gone (or, for a terminal, the last one is closed); a
// socket's far side can first be fed bytes, on a thread of their own, and
// then shut for writing.
class Drain {
public:
    explicit Drain(int fd, std::string feed = {}) : fd_(fd), feed_(std::move(feed)) {
        if (!feed_.empty()) {
            feeder_ = std::thread([this] {
                std::size_t done = 0;
                while (done < feed_.size()) {
                    const ssize_t w = ::write(fd_, feed_.data() + done, feed_.size() - done);
                    if (w < 0 && errno == EINTR) continue;
                    if (w <= 0) break;
                    done += static_cast<std::size_t>(w);
                }
                ::shutdown(fd_, SHUT_WR);
            });
        }
        thread_ = std::thread([this] {
            char buf[65536];
            for (;;) {
                const ssize_t n = ::read(fd_, buf, sizeof buf);
                if (n > 0) {
                    got_.append(buf, static_cast<std::size_t>(n));
                } else if (n < 0 && errno == EINTR) {
                    continue;
                } else {
                    break;
                }
            }
        });
    }
    Drain(const Drain&) = delete;
    Drain& operator=(const Drain&) = delete;
    ~Drain() {
        finish();
        ::close(fd_);
    }
    const std::string& finish() {
        if (feeder_.joinable()) feeder_.join();
        if (thread_.joinable()) thread_.join();
        return got_;
    }

private:
    int fd_;
    std::string feed_;
    std::string got_;
    std::thread feeder_;
    std::thread thread_;
};

// A terminal in raw mode, so that what is written to it arrives as it is:
// its slave side, opened with `flags` (-1 when it cannot be had), and in
// `master` what its master side gets once every slave side is closed.
int open_terminal(int flags, std::unique_ptr<Drain>& master) {
    const int m = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    EXPECT_GE(m, 0);
    if (m < 0) return -1;
    EXPECT_EQ(::grantpt(m), 0);
    EXPECT_EQ(::unlockpt(m), 0);
    const char* name = ::ptsname(m);
    const int fd = name != nullptr ? ::open(name, flags | O_NOCTTY | O_CLOEXEC) : -1;
    EXPECT_GE(fd, 0);
    termios raw{};
    ::tcgetattr(fd, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(fd, TCSANOW, &raw);
    master = std::make_unique<Drain>(m);
    return fd;
}

// What the same program gives for the input by its plain name.
struct Reference {
    int exit_code = -1;
    std::string out;
};

struct RowRun {
    std::string trace;
    const Row* row = nullptr;
    bool quiet = false;
    std::unique_ptr<ScratchDir> dir;
    std::string input_before;
    std::string output_before;
    const Reference* reference = nullptr;
    std::unique_ptr<Drain> drain;  // a pipe, socket or terminal: what it got
    int fifo_keep = -1;            // an input FIFO held open, read after the run
    Started started;
};

TEST(ShellStreams, AnEmptiedInputOrTheConsoleInTheAudioIsRefusedUnderEveryName) {
    constexpr int kRead = O_RDONLY;
    constexpr int kEmpty = O_WRONLY | O_TRUNC;
    constexpr int kAppend = O_WRONLY | O_APPEND;
    constexpr int kBoth = O_RDWR;
    const std::string wav = wav_file(siggen::programme(44100, 0.3, 17));
    const std::string old_output = wav_file(siggen::programme(44100, 0.2, 5));

    // The names of the input, each with the stream it is read through (none:
    // by its name).
    struct InputName {
        const char* name;
        std::vector<Stream> reading;
    };
    const std::vector<InputName> input_names = {
        {"x.wav", {}},
        {"link.wav", {}},  // a symbolic link to x.wav
        {"hard.wav", {}},  // a hard link of x.wav
        {"-", {{{0}, Onto::Input, kRead}}},
        {"/dev/stdin", {{{0}, Onto::Input, kRead}}},
        {"/dev/fd/4", {{{4}, Onto::Input, kRead}}},
        {"/proc/self/fd/0", {{{0}, Onto::Input, kRead}}},
    };
    const char* const console_names[] = {"/dev/stderr", "/proc/self/fd/2"};
    auto with = [](std::vector<Stream> first, const std::vector<Stream>& then) {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    };

    std::vector<Row> table;
    // The input emptied by '>' on any descriptor: standard output, standard
    // error, 3, 7, and both standard ones.
    const std::vector<Stream> emptying = {
        {{1}, Onto::Input, kEmpty}, {{2}, Onto::Input, kEmpty},    {{3}, Onto::Input, kEmpty},
        {{7}, Onto::Input, kEmpty}, {{1, 2}, Onto::Input, kEmpty},
    };
    for (const Stream& e : emptying) {
        for (const InputName& n : input_names)
            table.push_back({n.name, "o.wav", false, with(n.reading, {e}), Expect::EmptiedInput});
        if (std::count(e.fds.begin(), e.fds.end(), 2) > 0) {
            for (const char* n : console_names)
                table.push_back({n, "o.wav", false, {e}, Expect::EmptiedInput});
        }
    }
    // Standard error in the input, which keeps its bytes: appending, read
    // and write, both standard streams appending; and a FIFO. Into the
    // recording nothing goes; into an input that was empty the refusal.
    const std::vector<Stream> console_in = {
        {{2}, Onto::Input, kAppend}, {{2}, Onto::Input, kBoth}, {{1, 2}, Onto::Input, kAppend}};
    for (const Stream& c : console_in) {
        for (const bool empty : {false, true}) {
            const Expect expect = empty ? Expect::ConsoleInInput : Expect::Nothing;
            for (const InputName& n : input_names)
                table.push_back({n.name, "o.wav", empty, with(n.reading, {c}), expect});
            for (const char* n : console_names) table.push_back({n, "o.wav", empty, {c}, expect});
        }
    }
    for (const char* n : {"f.fifo", "/dev/stderr"})
        table.push_back({n, "o.wav", false, {{{2}, Onto::Fifo, kBoth}}, Expect::ConsoleInInput});
    // Standard error in the output: by the output's names, or with the
    // audio on standard output, a pipe, a socket or a FIFO it shares. An
    // output that '>' emptied gets the refusal; one that keeps the bytes it
    // held, and a stream that carries the audio to its reader, nothing.
    for (const int flags : {kEmpty, kAppend, kBoth}) {
        const Expect expect = flags == kEmpty ? Expect::ConsoleInOutput : Expect::Nothing;
        for (const char* n :
             {"y.wav", "ylink.wav", "yhard.wav", "/dev/stderr", "/dev/fd/2", "/proc/self/fd/2"})
            table.push_back({"in.wav", n, false, {{{2}, Onto::Output, flags}}, expect});
        for (const char* n : {"-", "/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"})
            table.push_back({"in.wav", n, false, {{{1, 2}, Onto::Output, flags}}, expect});
    }
    for (const Onto shared : {Onto::Pipe, Onto::Socket}) {
        for (const char* n : {"-", "/dev/stdout", "/dev/stderr"})
            table.push_back({"in.wav", n, false, {{{1, 2}, shared, kEmpty}}, Expect::Nothing});
    }
    for (const char* n : {"f.fifo", "/dev/stderr"})
        table.push_back({"in.wav", n, false, {{{2}, Onto::Fifo, kBoth}}, Expect::Nothing});
    // The other roles' refusals of a file the shell emptied, when standard
    // error writes into it too: the output or an export onto the input,
    // the output or an export onto the settings file read.
    const Stream both_emptying = {{1, 2}, Onto::Input, kEmpty};
    const std::string holds =
        ", and it holds only the console's lines: the shell's '>' emptied it before the run.\n";
    for (const char* n : {"-", "/dev/stdout", "x.wav"}) {
        const std::string shown = std::string(n) == "-" ? "<stdout>" : n;
        table.push_back(
            {"x.wav",
             n,
             false,
             {both_emptying},
             Expect::OtherRole,
             {},
             "Error writing file " + shown + "\nThe output file is the input file" + holds});
    }
    table.push_back({"-",
                     "-",
                     false,
                     {{{0}, Onto::Input, kRead}, both_emptying},
                     Expect::OtherRole,
                     {},
                     "Error writing file <stdout>\nThe output file is the input file" + holds});
    table.push_back(
        {"x.wav",
         "o.wav",
         false,
         {both_emptying},
         Expect::OtherRole,
         {"-x", "/dev/stdout"},
         "Error writing file /dev/stdout\nThe settings file to export is the input file" + holds});
    table.push_back({"in.wav",
                     "-",
                     false,
                     {both_emptying},
                     Expect::OtherRole,
                     {"-s", "x.wav"},
                     "Error writing file <stdout>\nThe output file is the settings file" + holds});
    table.push_back(
        {"",
         "",
         false,
         {both_emptying},
         Expect::OtherRole,
         {"-s", "x.wav", "-x", "x.wav"},
         "Error writing file x.wav\nThe settings file to export is the settings file to "
         "read" +
             holds});
    // The same roles through a stream that keeps the file's bytes: the
    // console's lines would go into the recording or the settings, so
    // nothing does.
    for (const int flags : {kAppend, kBoth}) {
        const Stream both_keeping = {{1, 2}, Onto::Input, flags};
        table.push_back({"x.wav", "-", false, {both_keeping}, Expect::Nothing});
        table.push_back(
            {"x.wav", "o.wav", false, {both_keeping}, Expect::Nothing, {"-x", "/dev/stdout"}});
        table.push_back({"in.wav", "-", false, {both_keeping}, Expect::Nothing, {"-s", "x.wav"}});
    }
    // The runs that go on: an input that was empty, by every name, and with
    // streams that hold it without emptying it; streams that keep the
    // input's bytes; standard output as the audio with standard error
    // elsewhere; a terminal and /dev/null shared with the console; standard
    // output on the output file while the audio goes there by its name.
    for (const InputName& n : input_names)
        table.push_back({n.name, "o.wav", true, n.reading, Expect::Runs});
    for (const Stream& keeping :
         {Stream{{3}, Onto::Input, kBoth}, Stream{{1}, Onto::Input, kAppend},
          Stream{{3}, Onto::Input, kAppend}, Stream{{1}, Onto::Input, kBoth}}) {
        for (const bool empty : {true, false}) {
            for (const InputName& n : {input_names[0], input_names[3]})
                table.push_back({n.name, "o.wav", empty, with(n.reading, {keeping}), Expect::Runs});
        }
    }
    // A socket that is the input and standard error: the input is what its
    // peer sends, and the console's lines go to that peer.
    table.push_back({"-", "o.wav", false, {{{0, 2}, Onto::Socket, kBoth}}, Expect::Runs});
    for (const char* n : {"-", "/dev/stdout"}) {
        table.push_back({"in.wav", n, false, {{{1}, Onto::Output, kEmpty}}, Expect::Runs});
        table.push_back({"in.wav", n, false, {{{1}, Onto::Pipe, kEmpty}}, Expect::Runs});
        table.push_back({"in.wav", n, false, {{{1, 2}, Onto::Terminal, kBoth}}, Expect::Runs});
    }
    table.push_back({"in.wav", "/dev/null", false, {{{2}, Onto::Null, kEmpty}}, Expect::Runs});
    table.push_back({"in.wav", "/dev/stderr", false, {{{2}, Onto::Null, kEmpty}}, Expect::Runs});
    table.push_back({"in.wav", "y.wav", false, {{{1}, Onto::Output, kEmpty}}, Expect::Runs});
    table.push_back({"in.wav", "y.wav", false, {{{1}, Onto::Output, kAppend}}, Expect::Runs});

    // The plain-name runs that the rows that go on must match.
    std::map<std::tuple<bool, bool, bool>, Reference> references;
    for (const bool fmtap : {false, true}) {
        for (const bool loudness : {false, true}) {
            for (const bool empty : {false, true}) {
                ScratchDir dir;
                spill(dir.file("dsp_vantrel.ini"), "");
                spill(dir.file("ref.wav"), empty ? "" : wav);
                RunStreams streams;
                if (fmtap) streams.program = VANTREL_FMTAP_BINARY;
                std::vector<std::string> args = {"-q"};
                if (loudness) args.push_back("-1");
                args.insert(args.end(), {"ref.wav", "ref-out.wav"});
                const RunResult r = run_vantrel(dir, args, streams);
                references[{fmtap, loudness, empty}] = {r.exit_code,
                                                        slurp(dir.file("ref-out.wav"))};
            }
        }
    }
    ASSERT_EQ(references[std::make_tuple(false, false, false)].out, wav);

    auto start_row = [&](const Row& row, bool fmtap, bool loudness, bool quiet) {
        RowRun run;
        run.row = &row;
        run.quiet = quiet;
        run.dir = std::make_unique<ScratchDir>();
        const ScratchDir& dir = *run.dir;
        run.reference = &references[{fmtap, loudness, row.empty_input}];
        run.input_before = row.empty_input ? "" : wav;
        run.output_before = old_output;
        spill(dir.file("dsp_vantrel.ini"), "");
        spill(dir.file("in.wav"), wav);
        spill(dir.file("x.wav"), run.input_before);
        spill(dir.file("y.wav"), run.output_before);
        EXPECT_EQ(::symlink("x.wav", dir.file("link.wav").c_str()), 0);
        EXPECT_EQ(::link(dir.file("x.wav").c_str(), dir.file("hard.wav").c_str()), 0);
        EXPECT_EQ(::symlink("y.wav", dir.file("ylink.wav").c_str()), 0);
        EXPECT_EQ(::link(dir.file("y.wav").c_str(), dir.file("yhard.wav").c_str()), 0);
        EXPECT_EQ(::mkfifo(dir.file("f.fifo").c_str(), 0600), 0);

        RunStreams streams;
        if (fmtap) streams.program = VANTREL_FMTAP_BINARY;
        std::vector<int> given;  // closed here once the program has them
        for (const Stream& s : row.streams) {
            int fd = -1;
            if (const char* file = file_of(s.onto)) {
                const std::string path = file[0] == '/' ? file : dir.file(file);
                fd = ::open(path.c_str(), s.flags | O_CLOEXEC);
                if (s.onto == Onto::Fifo && row.expect == Expect::ConsoleInOutput) {
                    run.drain = std::make_unique<Drain>(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
                } else if (s.onto == Onto::Fifo) {
                    run.fifo_keep = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                }
            } else if (s.onto == Onto::Pipe) {
                int ends[2] = {-1, -1};
                EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
                run.drain = std::make_unique<Drain>(ends[0]);
                fd = ends[1];
            } else if (s.onto == Onto::Socket) {
                int ends[2] = {-1, -1};
                EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
                // A socket read as the input gives the recording.
                const bool read = std::count(s.fds.begin(), s.fds.end(), 0) > 0;
                run.drain = std::make_unique<Drain>(ends[0], read ? wav : std::string());
                fd = ends[1];
            } else {
                fd = open_terminal(O_RDWR, run.drain);
            }
            EXPECT_GE(fd, 0) << shell_text(row);
            given.push_back(fd);
            for (const int there : s.fds) {
                if (there == 0)
                    streams.stdin_fd = fd;
                else if (there == 1)
                    streams.stdout_fd = fd;
                else if (there == 2)
                    streams.stderr_fd = fd;
                else
                    streams.more_fds.emplace_back(there, fd);
            }
        }
        std::vector<std::string> args;
        if (quiet) args.push_back("-q");
        if (loudness) args.push_back("-1");
        args.insert(args.end(), row.options.begin(), row.options.end());
        if (!row.input.empty()) args.insert(args.end(), {row.input, row.output});
        run.trace = fmtap ? "vantrel_fmtap" : "vantrel";
        for (const std::string& a : args) run.trace += " " + a;
        run.trace += shell_text(row);
        run.started = start_vantrel(dir, args, streams);
        for (const int fd : given) ::close(fd);
        return run;
    };

    auto check_row = [&](RowRun& run) {
        SCOPED_TRACE(run.trace);
        const Row& row = *run.row;
        const ScratchDir& dir = *run.dir;
        // Waits for the run's end, however long a loaded machine makes it:
        // a run that never ends is ended by the test runner's own limit.
        const RunResult r = finish_vantrel(run.started);
        const std::string got = run.drain ? run.drain->finish() : std::string();
        std::string fifo_got;
        if (run.fifo_keep >= 0) {
            char buf[65536];
            ssize_t n;
            while ((n = ::read(run.fifo_keep, buf, sizeof buf)) > 0)
                fifo_got.append(buf, static_cast<std::size_t>(n));
            ::close(run.fifo_keep);
        }
        const std::string input_now = slurp(dir.file("x.wav"));
        const std::string output_now = slurp(dir.file("y.wav"));
        const bool console_in_file =
            console_onto(row, Onto::Input) || console_onto(row, Onto::Output);
        const bool console_shared = console_onto(row, Onto::Pipe) ||
                                    console_onto(row, Onto::Socket) ||
                                    console_onto(row, Onto::Fifo);
        if (row.expect != Expect::Runs) {
            const std::string console = row.expect == Expect::Nothing
                                            ? ""
                                            : (run.quiet ? "" : kStartMessage) + refusal(row);
            EXPECT_EQ(r.exit_code, 2) << r.err;
            EXPECT_EQ(r.out, "") << "standard output got lines";
            if (console_shared) {
                EXPECT_EQ(run.fifo_keep >= 0 ? fifo_got : got, console);
            } else if (!console_in_file) {
                EXPECT_EQ(r.err, console);
            }
            const std::string input_then = after(row, Onto::Input, run.input_before, console);
            const std::string output_then = after(row, Onto::Output, run.output_before, console);
            EXPECT_EQ(input_now.size(), input_then.size()) << "bytes in x.wav";
            EXPECT_TRUE(input_now == input_then) << "x.wav does not hold what it should";
            EXPECT_EQ(output_now.size(), output_then.size()) << "bytes in y.wav";
            EXPECT_TRUE(output_now == output_then) << "y.wav does not hold what it should";
            EXPECT_FALSE(std::filesystem::exists(dir.file("o.wav"))) << "a refused run made o.wav";
            return;
        }
        const Reference& ref = *run.reference;
        EXPECT_EQ(r.exit_code, ref.exit_code) << r.err;
        EXPECT_EQ(r.err.find("Error reading"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Error writing"), std::string::npos) << r.err;
        EXPECT_TRUE(input_now == after(row, Onto::Input, run.input_before, ""))
            << "x.wav changed: " << input_now.size() << " bytes";
        // Where the audio went: o.wav, y.wav (by its name or through
        // standard output), a pipe, or nowhere it can be read back
        // (/dev/null, a terminal). A run that ends before it opens its
        // output (the FM tool with the loudness passes) leaves it as the
        // shell left it.
        auto onto = [&row](Onto o) {
            return std::any_of(row.streams.begin(), row.streams.end(),
                               [o](const Stream& s) { return s.onto == o; });
        };
        std::string out;
        std::string untouched;
        if (row.output == "o.wav") {
            out = slurp(dir.file("o.wav"));
        } else if (row.output == "y.wav" || onto(Onto::Output)) {
            out = output_now;
            untouched = after(row, Onto::Output, run.output_before, "");
        } else if (onto(Onto::Pipe)) {
            out = got;
        } else {
            return;
        }
        const std::string& expected = ref.exit_code == 0 ? ref.out : untouched;
        EXPECT_EQ(out.size(), expected.size()) << "bytes of the output";
        EXPECT_TRUE(out == expected) << "the output is not the plain-name run's";
    };

    // Every row with both programs, with and without the loudness passes,
    // with and without -q: four runs of each row, in which each two of the
    // three meet in all four ways. Four runs at a time.
    struct Way {
        bool fmtap, loudness, quiet;
    };
    constexpr Way kWays[] = {
        {false, false, false}, {false, true, true}, {true, false, true}, {true, true, false}};
    std::vector<std::function<RowRun()>> runs;
    for (const Row& row : table) {
        for (const Way& w : kWays)
            runs.push_back([&, w] { return start_row(row, w.fmtap, w.loudness, w.quiet); });
    }
    run_in_batches(runs, 4, check_row);
}

// The regular files of a folder (not links, FIFOs, folders or the
// harness's own dot files), each with its bytes.
std::map<std::string, std::string> files_of(const ScratchDir& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (name.front() == '.' || !entry.is_regular_file() || entry.is_symlink()) continue;
        files[name] = slurp(entry.path().string());
    }
    return files;
}

// Standard error on a file of the user's that the command line names (the
// input, the settings file given with -s or the default one, also through a
// link, an existing output, an existing export, a third file name), in any
// spelling (each -s and export given, not only the last; a value after "="
// or joined to its letter, which the parser refuses, "~/" there meaning the
// home folder; a fourth or later file name; the value of an option that
// takes a number or a preset name; an option the parser does not know, as a
// whole and joined to it), through
// any opening that keeps its bytes (`2<>`, `2>>`, `&>>`, `>>f 2>&1`) and by
// any name of it (its own, a symbolic or a hard link, "-", /dev/stdin,
// /dev/stdout, /dev/stderr, /dev/fd/N and /proc/self/fd/N for the streams
// it is given on), in a run of the test's user or another's, or on the pipe,
// socket or FIFO that carries the audio output: the run writes nothing into
// it, not even the start-up message of a run that is not quiet, nor a
// usage error or the help, and ends with exit code 2. The refusal's lines
// go to a terminal that the caller has open for writing on another
// descriptor and nowhere else: with none, nothing is written anywhere.
// Every file holds what it held. Runs whose standard error is a terminal,
// /dev/null or a log beside the files go on as before, the start-up message
// first; a file that held nothing (empty, or emptied by the shell's '>')
// gets the refusal there, as before.
TEST(ShellStreams, TheConsoleWritesNothingIntoTheUsersFilesOrTheAudioStream) {
    const std::string wav = wav_file(siggen::programme(44100, 0.3, 17));
    const std::string old_output = wav_file(siggen::programme(44100, 0.2, 5));
    const std::string settings = kvs({"[Bass Boost]", "Enabled=0"});
    const std::string old_export = kvs({"; an earlier export", "[Bass Boost]", "Enabled=1"});
    const std::string old_log = "an earlier run's lines\n";

    // What standard error is opened on, and how: a file in the scratch
    // folder by `2<>`, `2>>`, `&>>`, `>>f 2>&1` (one open file on
    // descriptors 1 and 2, as `&>>` gives it) or `2>`; a pipe, a socket or
    // a FIFO that the audio output shares; a terminal; /dev/null.
    enum class Console {
        ReadWrite,
        Append,
        BothAppend,
        AppendThenDup,
        Emptying,
        Pipe,
        Socket,
        Fifo,
        Terminal,
        Null
    };
    // Where the terminal is that the caller has open beside standard error.
    enum class Beside { None, Stdin, Stdout, Other, ReadOnlyStdin };
    // What the run must do: write nothing but the lines on the terminal
    // beside; write its refusal into the file, as before; go on.
    enum class Outcome { Nothing, RefusedThere, Runs };
    struct Row {
        std::vector<std::string> args;  // after -q and -1
        Console console;
        const char* file;  // what a Console of a file opens, in the folder
        Outcome outcome;
        std::string lines = {};  // Nothing: what the terminal beside gets; RefusedThere: the file
        const char* stdin_file = nullptr;   // standard input (`<`); null: /dev/null
        const char* fd5_file = nullptr;     // descriptor 5 (`5<`); null: none
        bool empty_input = false;           // x.wav is empty
        const char* stdout_file = nullptr;  // standard output (`>>`), where the console's is not
        bool default_link = false;          // the default settings file is a link to mine.kvs
        bool as_nobody = false;             // the run is another user's, the folder its own
    };
    // A file's roles, with the lines that refuse it and every name it can
    // be given by: its own (through each opening that keeps its bytes), a
    // symbolic link, a hard link, and the names of the streams the caller
    // can give it on (standard input or output, descriptor 5, standard
    // error itself); each other name takes the openings in turn. Null: the
    // default settings file, which the command line names by leaving -s
    // out.
    struct Role {
        const char* file;
        std::vector<const char*> names;
        const char* what;
        const char* verb;
        const char* holds;
        const char* instead;
    };
    const Role roles[] = {
        {"x.wav",
         {"x.wav", "links/x.wav", "links/xhard.wav", "-", "/dev/stdin", "/dev/fd/0",
          "/proc/self/fd/0", "/dev/fd/5", "/proc/self/fd/5", "/dev/stderr", "/dev/fd/2",
          "/proc/self/fd/2"},
         "The input file",
         "reading",
         "the recording it holds",
         "give the program a copy of the file"},
        {"my.kvs",
         {"my.kvs", "links/my.kvs", "links/myhard.kvs", "/dev/stdin", "/dev/fd/0",
          "/proc/self/fd/0", "/dev/fd/5", "/proc/self/fd/5", "/dev/stderr", "/dev/fd/2",
          "/proc/self/fd/2"},
         "The settings file",
         "reading",
         "the settings it holds",
         "give the program a copy of the file"},
        {"dsp_vantrel.ini",
         {nullptr},
         "The settings file",
         "reading",
         "the settings it holds",
         "give the program a copy of the file"},
        {"o.wav",
         {"o.wav", "links/o.wav", "links/ohard.wav", "-", "/dev/stdout", "/dev/fd/1",
          "/proc/self/fd/1", "/dev/fd/5", "/dev/stderr", "/dev/fd/2", "/proc/self/fd/2"},
         "The output file",
         "writing",
         "what it holds",
         "write the output to another file"},
        {"e.kvs",
         {"e.kvs", "links/e.kvs", "links/ehard.kvs", "/dev/fd/5", "/proc/self/fd/5", "/dev/stdin"},
         "The settings file to export",
         "writing",
         "what it holds",
         "export to another file"},
    };
    const std::string send_elsewhere = "Send the console elsewhere (2>log, or -q 2>/dev/null)";
    auto held_lines = [&](const Role& r, const std::string& shown) {
        return std::string("Error ") + r.verb + " file " + shown + "\n" + r.what +
               " is the standard error output: the console's lines would go into " + r.holds +
               ", so nothing is written to it.\n" + send_elsewhere + ", or " + r.instead + ".\n";
    };
    auto stream_lines = [&](const std::string& shown, const char* stream) {
        return "Error writing file " + shown +
               "\nThe output and the standard error output are one " + stream +
               ": its reader would take the console's lines as audio, so nothing is written into "
               "it.\n" +
               send_elsewhere + ".\n";
    };
    // The default settings file as the lines name it: by its path, which
    // each run's own folder gives.
    const std::string kDefaultFile = "{HOME}/dsp_vantrel.ini";
    const Role& input = roles[0];
    const Role& given_settings = roles[1];
    const Role& exported = roles[4];

    std::vector<Row> table;
    // Every role through every opening that keeps the file's bytes.
    constexpr Console kKeeping[] = {Console::ReadWrite, Console::Append, Console::BothAppend,
                                    Console::AppendThenDup};
    // A row of role `r` given by `name` (null: the default settings file),
    // standard error opened by `opening`.
    auto role_row = [&](const Role& r, const char* name, Console opening) {
        Row row{{}, opening, r.file, Outcome::Nothing, {}};
        const std::string n = name != nullptr ? name : "";
        const bool is_output = r.file == std::string("o.wav");
        const bool shares_stdout =
            opening == Console::BothAppend || opening == Console::AppendThenDup;
        if (n == "-" || n == "/dev/stdin" || n == "/dev/fd/0" || n == "/proc/self/fd/0") {
            if (is_output) {
                if (!shares_stdout) row.stdout_file = r.file;
            } else {
                row.stdin_file = r.file;
            }
        }
        if (n == "/dev/stdout" || n == "/dev/fd/1" || n == "/proc/self/fd/1") {
            if (!shares_stdout) row.stdout_file = r.file;
        }
        if (n == "/dev/fd/5" || n == "/proc/self/fd/5") row.fd5_file = r.file;
        std::string shown = n;
        if (r.file == std::string("x.wav")) {
            row.args = {n, "o.wav"};
            if (n == "-") shown = "<stdin>";
        } else if (is_output) {
            row.args = {"x.wav", n};
            if (n == "-") shown = "<stdout>";
        } else if (r.file == std::string("e.kvs")) {
            row.args = {"-x", n, "x.wav", "o.wav"};
        } else if (name != nullptr) {
            row.args = {"-s", n, "x.wav", "o.wav"};
        } else {
            row.args = {"x.wav", "o.wav"};
        }
        row.lines = held_lines(r, name != nullptr ? shown : kDefaultFile);
        return row;
    };
    for (const Role& r : roles) {
        for (const Console opening : kKeeping) table.push_back(role_row(r, r.names[0], opening));
        for (std::size_t k = 1; k < r.names.size(); ++k)
            table.push_back(role_row(r, r.names[k], kKeeping[k % std::size(kKeeping)]));
    }
    // The default settings file as a link to the user's own file, which
    // standard error is opened on.
    for (const Console opening : kKeeping) {
        Row row = role_row(roles[2], nullptr, opening);
        row.file = "mine.kvs";
        row.default_link = true;
        table.push_back(row);
    }
    // Another user's run, in a folder of its own, each role once.
    for (std::size_t i = 0; i < std::size(roles); ++i) {
        Row row = role_row(roles[i], roles[i].names[0], kKeeping[i % std::size(kKeeping)]);
        row.as_nobody = true;
        table.push_back(row);
    }
    // The audio output's own stream.
    table.push_back({{"x.wav", "-"},
                     Console::Pipe,
                     nullptr,
                     Outcome::Nothing,
                     stream_lines("<stdout>", "pipe")});
    table.push_back({{"x.wav", "/dev/stdout"},
                     Console::Socket,
                     nullptr,
                     Outcome::Nothing,
                     stream_lines("/dev/stdout", "socket")});
    table.push_back({{"x.wav", "f.fifo"},
                     Console::Fifo,
                     "f.fifo",
                     Outcome::Nothing,
                     stream_lines("f.fifo", "pipe")});
    // Where the parser would stop (an unknown option, the help, one file
    // name only), where a preset leaves the settings file unread, and
    // where the run only exports.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--bogus", "x.wav", "o.wav"}, {"-h", "x.wav", "o.wav"}, {"x.wav"}})
        table.push_back(
            {args, Console::Append, "x.wav", Outcome::Nothing, held_lines(input, "x.wav")});
    table.push_back({{"-p", "GEN/0x1007", "-s", "my.kvs", "x.wav", "o.wav"},
                     Console::Append,
                     "my.kvs",
                     Outcome::Nothing,
                     held_lines(given_settings, "my.kvs")});
    table.push_back({{"-s", "my.kvs", "-x", "other.kvs"},
                     Console::ReadWrite,
                     "my.kvs",
                     Outcome::Nothing,
                     held_lines(given_settings, "my.kvs")});
    table.push_back({{"-x", "e.kvs"},
                     Console::Append,
                     "e.kvs",
                     Outcome::Nothing,
                     held_lines(exported, "e.kvs")});
    // A third file name, which the usage error would name into it.
    const Role third = {"e.kvs",
                        {},
                        "The third file named",
                        "writing",
                        "what it holds",
                        "give the program only the input and the output"};
    table.push_back({{"x.wav", "o.wav", "e.kvs"},
                     Console::Append,
                     "e.kvs",
                     Outcome::Nothing,
                     held_lines(third, "e.kvs")});
    // Every other spelling in which an argument names a file: each -s and
    // each export given, not only the last, which wins; a value joined to
    // its option after "=" or its letter, which the parser refuses (one
    // that begins with "~/", which no shell expands there, in the home
    // folder); a file name the parser takes as the value of an option whose
    // own value was left out; a fourth and a fifth file name; the value of
    // an option that takes a number or a preset name; an argument taken for
    // an option the program does not know, as a whole (a file named
    // "-e.kvs") and joined to it, after any of its letters. And where the
    // parser would write the -p listings.
    const Role later = {"e.kvs",
                        {},
                        "A file named past the third",
                        "writing",
                        "what it holds",
                        "give the program only the input and the output"};
    const Role value = {"x.wav",
                        {},
                        "A file given as an option's value",
                        "writing",
                        "what it holds",
                        "give the option the number or the preset name it takes"};
    const Role in_option = {"x.wav",
                            {},
                            "A file named in an option the program does not know",
                            "writing",
                            "what it holds",
                            "give the file name as an argument of its own"};
    struct Spelling {
        std::vector<std::string> args;
        const char* file;  // what standard error is opened on
        const Role* role;
        const char* shown;  // the name the lines give
    };
    const Spelling spellings[] = {
        {{"-s", "e.kvs", "-s", "my.kvs", "x.wav", "o.wav"}, "e.kvs", &given_settings, "e.kvs"},
        {{"--kvs", "e.kvs", "-s", "dsp_vantrel.ini", "x.wav", "o.wav"},
         "e.kvs",
         &given_settings,
         "e.kvs"},
        {{"-s", "e.kvs", "--kvs", "links/my.kvs", "-s", "dsp_vantrel.ini", "x.wav", "o.wav"},
         "my.kvs",
         &given_settings,
         "links/my.kvs"},
        {{"--kvs=my.kvs", "x.wav", "o.wav"}, "my.kvs", &given_settings, "my.kvs"},
        {{"-smy.kvs", "x.wav", "o.wav"}, "my.kvs", &given_settings, "my.kvs"},
        {{"-s=my.kvs", "x.wav", "o.wav"}, "my.kvs", &given_settings, "my.kvs"},
        {{"--kvs=links/myhard.kvs", "x.wav", "o.wav"},
         "my.kvs",
         &given_settings,
         "links/myhard.kvs"},
        {{"--kvs=~/my.kvs", "x.wav", "o.wav"}, "my.kvs", &given_settings, "~/my.kvs"},
        {{"-s~/my.kvs", "x.wav", "o.wav"}, "my.kvs", &given_settings, "~/my.kvs"},
        {{"-s", "x.wav", "o.wav"}, "x.wav", &given_settings, "x.wav"},
        {{"-x", "e.kvs", "-x", "other.kvs", "x.wav", "o.wav"}, "e.kvs", &exported, "e.kvs"},
        {{"-X", "e.kvs", "-x", "other.kvs", "x.wav", "o.wav"}, "e.kvs", &exported, "e.kvs"},
        {{"--export", "e.kvs", "--EXPORT", "other.kvs", "x.wav", "o.wav"},
         "e.kvs",
         &exported,
         "e.kvs"},
        {{"--EXPORT", "links/e.kvs", "-X", "other.kvs"}, "e.kvs", &exported, "links/e.kvs"},
        {{"--export=e.kvs", "x.wav", "o.wav"}, "e.kvs", &exported, "e.kvs"},
        {{"--EXPORT=e.kvs", "x.wav", "o.wav"}, "e.kvs", &exported, "e.kvs"},
        {{"-xe.kvs", "x.wav", "o.wav"}, "e.kvs", &exported, "e.kvs"},
        {{"-Xe.kvs", "x.wav", "o.wav"}, "e.kvs", &exported, "e.kvs"},
        {{"-x=e.kvs"}, "e.kvs", &exported, "e.kvs"},
        {{"--export=~/e.kvs", "x.wav", "o.wav"}, "e.kvs", &exported, "~/e.kvs"},
        {{"-X~/e.kvs", "x.wav", "o.wav"}, "e.kvs", &exported, "~/e.kvs"},
        {{"-x", "x.wav", "o.wav"}, "x.wav", &exported, "x.wav"},
        {{"x.wav", "o.wav", "t3.wav", "e.kvs"}, "e.kvs", &later, "e.kvs"},
        {{"x.wav", "o.wav", "t3.wav", "t4.wav", "links/ehard.kvs"},
         "e.kvs",
         &later,
         "links/ehard.kvs"},
        {{"-r", "x.wav", "o.wav"}, "x.wav", &value, "x.wav"},
        {{"--samplerate", "x.wav", "o.wav"}, "x.wav", &value, "x.wav"},
        {{"--r128-target", "x.wav", "o.wav"}, "x.wav", &value, "x.wav"},
        {{"--r128-true-peak", "x.wav", "o.wav"}, "x.wav", &value, "x.wav"},
        {{"--r128-truepeak", "x.wav", "o.wav"}, "x.wav", &value, "x.wav"},
        {{"--r128-precision", "x.wav", "o.wav"}, "x.wav", &value, "x.wav"},
        {{"-p", "x.wav", "o.wav"}, "x.wav", &value, "x.wav"},
        {{"--preset", "links/x.wav", "o.wav"}, "x.wav", &value, "links/x.wav"},
        {{"-rx.wav", "o.wav"}, "x.wav", &value, "x.wav"},
        {{"--samplerate=x.wav", "o.wav"}, "x.wav", &value, "x.wav"},
        {{"--r128-target=x.wav", "o.wav"}, "x.wav", &value, "x.wav"},
        {{"-px.wav", "o.wav"}, "x.wav", &value, "x.wav"},
        {{"--preset=x.wav", "o.wav"}, "x.wav", &value, "x.wav"},
        {{"--bogus=x.wav", "o.wav"}, "x.wav", &in_option, "x.wav"},
        {{"-qx.wav", "o.wav"}, "x.wav", &in_option, "x.wav"},
        // A name after a later letter of a cluster, whatever the letters
        // before it, and one joined to an option's long spelling without
        // "=".
        {{"-qsmy.kvs", "x.wav", "n.wav"}, "my.kvs", &in_option, "my.kvs"},
        {{"-vsmy.kvs", "x.wav", "n.wav"}, "my.kvs", &in_option, "my.kvs"},
        {{"-1smy.kvs", "x.wav", "n.wav"}, "my.kvs", &in_option, "my.kvs"},
        {{"-qxmy.kvs", "x.wav", "n.wav"}, "my.kvs", &in_option, "my.kvs"},
        {{"-qXmy.kvs", "x.wav", "n.wav"}, "my.kvs", &in_option, "my.kvs"},
        {{"-qpmy.kvs", "x.wav", "n.wav"}, "my.kvs", &in_option, "my.kvs"},
        {{"-qrmy.kvs", "x.wav", "n.wav"}, "my.kvs", &in_option, "my.kvs"},
        {{"-hsmy.kvs", "x.wav", "n.wav"}, "my.kvs", &in_option, "my.kvs"},
        {{"-Vqsmy.kvs", "x.wav", "n.wav"}, "my.kvs", &in_option, "my.kvs"},
        {{"-q-smy.kvs", "x.wav", "n.wav"}, "my.kvs", &in_option, "my.kvs"},
        {{"-qs=my.kvs", "x.wav", "n.wav"}, "my.kvs", &in_option, "my.kvs"},
        {{"-qs~/my.kvs", "x.wav", "n.wav"}, "my.kvs", &in_option, "~/my.kvs"},
        {{"-qslinks/my.kvs", "x.wav", "n.wav"}, "my.kvs", &in_option, "links/my.kvs"},
        {{"-vqx.wav", "o.wav"}, "x.wav", &in_option, "x.wav"},
        {{"-zze.kvs", "x.wav", "o.wav"}, "e.kvs", &in_option, "e.kvs"},
        {{"--kvsmy.kvs", "x.wav", "o.wav"}, "my.kvs", &given_settings, "my.kvs"},
        {{"--exporte.kvs", "x.wav", "o.wav"}, "e.kvs", &exported, "e.kvs"},
        {{"--EXPORTe.kvs", "x.wav", "o.wav"}, "e.kvs", &exported, "e.kvs"},
        {{"--presetx.wav", "o.wav"}, "x.wav", &value, "x.wav"},
        {{"--quietx.wav", "o.wav"}, "x.wav", &in_option, "x.wav"},
        // After letters that make the argument far longer than a path.
        {{"-q" + std::string(131000, 'a') + "smy.kvs", "x.wav", "n.wav"},
         "my.kvs",
         &in_option,
         "my.kvs"},
        {{"--kvs-file=x.wav", "o.wav"}, "x.wav", &in_option, "x.wav"},
        {{"-e.kvs", "x.wav", "o.wav"}, "e.kvs", &in_option, "-e.kvs"},
        {{"x.wav", "o.wav", "-p"}, "x.wav", &input, "x.wav"},
        {{"-p", "GEN", "x.wav", "o.wav"}, "x.wav", &input, "x.wav"},
    };
    for (std::size_t i = 0; i < std::size(spellings); ++i) {
        const Spelling& sp = spellings[i];
        table.push_back({sp.args, kKeeping[i % std::size(kKeeping)], sp.file, Outcome::Nothing,
                         held_lines(*sp.role, sp.shown)});
    }
    // A name after a later letter of a cluster: the file through every
    // opening that keeps its bytes, in a run of another user's, by every
    // other name of it (a hard link, the streams the caller gives it on,
    // standard error itself), and in each role a file can have (the
    // output, the default settings file beside a -s, an export, the input).
    struct InCluster {
        std::vector<std::string> args;
        const char* file;
        const char* shown;
        const char* stdin_file = nullptr;
        const char* fd5_file = nullptr;
    };
    const InCluster in_cluster[] = {
        {{"-qslinks/myhard.kvs", "x.wav", "n.wav"}, "my.kvs", "links/myhard.kvs"},
        {{"-qs/dev/stdin", "x.wav", "n.wav"}, "my.kvs", "/dev/stdin", "my.kvs"},
        {{"-qs/dev/fd/0", "x.wav", "n.wav"}, "my.kvs", "/dev/fd/0", "my.kvs"},
        {{"-qs/proc/self/fd/0", "x.wav", "n.wav"}, "my.kvs", "/proc/self/fd/0", "my.kvs"},
        {{"-qs/dev/fd/5", "x.wav", "n.wav"}, "my.kvs", "/dev/fd/5", nullptr, "my.kvs"},
        {{"-qs/proc/self/fd/5", "x.wav", "n.wav"}, "my.kvs", "/proc/self/fd/5", nullptr, "my.kvs"},
        {{"-qs/dev/stderr", "x.wav", "n.wav"}, "my.kvs", "/dev/stderr"},
        {{"-qs/dev/fd/2", "x.wav", "n.wav"}, "my.kvs", "/dev/fd/2"},
        {{"-qs/proc/self/fd/2", "x.wav", "n.wav"}, "my.kvs", "/proc/self/fd/2"},
        {{"-qso.wav", "x.wav", "n.wav"}, "o.wav", "o.wav"},
        {{"-s", "my.kvs", "-qsdsp_vantrel.ini", "x.wav", "o.wav"},
         "dsp_vantrel.ini",
         "dsp_vantrel.ini"},
        {{"-qxe.kvs", "x.wav", "o.wav"}, "e.kvs", "e.kvs"},
        {{"-qXe.kvs"}, "e.kvs", "e.kvs"},
        {{"-1vx.wav", "o.wav"}, "x.wav", "x.wav"},
    };
    for (std::size_t i = 0; i < std::size(in_cluster); ++i) {
        const InCluster& c = in_cluster[i];
        Row row{c.args, kKeeping[i % std::size(kKeeping)], c.file, Outcome::Nothing,
                held_lines(in_option, c.shown)};
        row.stdin_file = c.stdin_file;
        row.fd5_file = c.fd5_file;
        table.push_back(row);
    }
    const std::vector<std::string> qs_my = {"-qsmy.kvs", "x.wav", "n.wav"};
    for (const Console opening : kKeeping)
        table.push_back(
            {qs_my, opening, "my.kvs", Outcome::Nothing, held_lines(in_option, "my.kvs")});
    Row as_nobody{qs_my, Console::ReadWrite, "my.kvs", Outcome::Nothing,
                  held_lines(in_option, "my.kvs")};
    as_nobody.as_nobody = true;
    table.push_back(as_nobody);
    // A file that held nothing gets the refusal, as before: an input empty
    // on its own, an input and an output that the shell's '>' emptied.
    table.push_back({{"x.wav", "o.wav"},
                     Console::Append,
                     "x.wav",
                     Outcome::RefusedThere,
                     "Error reading file x.wav\nThe input file is the standard error output: the "
                     "console's lines would be read as audio.\n",
                     nullptr,
                     nullptr,
                     true});
    table.push_back({{"x.wav", "o.wav"},
                     Console::Emptying,
                     "x.wav",
                     Outcome::RefusedThere,
                     "Error reading file x.wav\nThe input file holds only the console's lines: the "
                     "shell's '>' emptied it before the run.\n"});
    table.push_back({{"x.wav", "o.wav"},
                     Console::Emptying,
                     "o.wav",
                     Outcome::RefusedThere,
                     "Error writing file o.wav\nThe output file is the standard error output: the "
                     "console's lines would go into the audio.\n"});
    // Standard error on no file of the user's: the run goes on.
    table.push_back({{"x.wav", "o.wav"}, Console::Terminal, nullptr, Outcome::Runs});
    table.push_back({{"x.wav", "o.wav"}, Console::Null, nullptr, Outcome::Runs});
    table.push_back({{"x.wav", "o.wav"}, Console::Emptying, "log", Outcome::Runs});
    table.push_back({{"x.wav", "o.wav"}, Console::Append, "log", Outcome::Runs});
    // Every -s given, values and presets named, and none of them the log.
    table.push_back({{"-s", "my.kvs", "--kvs", "dsp_vantrel.ini", "x.wav", "o.wav"},
                     Console::Append,
                     "log",
                     Outcome::Runs});
    table.push_back({{"-r", "44100", "x.wav", "o.wav"}, Console::Append, "log", Outcome::Runs});

    // The three programs, quiet and not.
    struct Way {
        bool fmtap, loudness, quiet;
    };
    constexpr Way kWays[] = {{false, false, false}, {false, false, true}, {false, true, false},
                             {false, true, true},   {true, false, false}, {true, false, true}};
    // What a run that goes on writes, the same program given the plain
    // streams.
    std::map<std::pair<bool, bool>, RunResult> references;
    std::map<std::pair<bool, bool>, std::string> reference_out;
    for (const Way& w : kWays) {
        if (references.count({w.fmtap, w.loudness}) != 0) continue;
        ScratchDir dir;
        spill(dir.file("x.wav"), wav);
        spill(dir.file("dsp_vantrel.ini"), settings);
        RunStreams streams;
        if (w.fmtap) streams.program = VANTREL_FMTAP_BINARY;
        std::vector<std::string> args = {"-q"};
        if (w.loudness) args.push_back("-1");
        args.insert(args.end(), {"x.wav", "o.wav"});
        references[{w.fmtap, w.loudness}] = run_vantrel(dir, args, streams);
        reference_out[{w.fmtap, w.loudness}] = slurp(dir.file("o.wav"));
    }

    struct Running {
        std::string trace;
        const Row* row = nullptr;
        Way way{};
        Beside beside = Beside::None;
        std::unique_ptr<ScratchDir> dir;
        std::map<std::string, std::string> before;
        std::unique_ptr<Drain> console_drain;  // a pipe, socket or terminal as standard error
        std::unique_ptr<Drain> beside_drain;   // the terminal beside
        int fifo_keep = -1;
        Started started;
    };
    constexpr Beside kBesides[] = {Beside::None, Beside::Stdin, Beside::Stdout, Beside::Other,
                                   Beside::ReadOnlyStdin};
    auto start_row = [&](const Row& row, const Way& way, std::size_t turn) {
        Running run;
        run.row = &row;
        run.way = way;
        run.dir = run_folder(row.as_nobody);
        const ScratchDir& dir = *run.dir;
        spill(dir.file("x.wav"), row.empty_input ? "" : wav);
        spill(dir.file("o.wav"), old_output);
        spill(dir.file("my.kvs"), settings);
        spill(dir.file("dsp_vantrel.ini"), settings);
        spill(dir.file("e.kvs"), old_export);
        if (row.default_link) {
            spill(dir.file("mine.kvs"), settings);
            EXPECT_EQ(::unlink(dir.file("dsp_vantrel.ini").c_str()), 0);
            EXPECT_EQ(::symlink("mine.kvs", dir.file("dsp_vantrel.ini").c_str()), 0);
        }
        const bool log = row.file != nullptr && row.file == std::string_view("log");
        if (log && row.console == Console::Append) spill(dir.file("log"), old_log);
        // A symbolic link and a hard link of each, in a folder of their
        // own, which the files' record leaves out.
        EXPECT_TRUE(std::filesystem::create_directory(dir.file("links")));
        for (const char* file : {"x.wav", "o.wav", "my.kvs", "e.kvs"}) {
            const std::string name = file;
            const std::string hard =
                name.substr(0, name.find('.')) + "hard" + name.substr(name.find('.'));
            EXPECT_EQ(::symlink(("../" + name).c_str(), dir.file("links/" + name).c_str()), 0);
            EXPECT_EQ(::link(dir.file(name).c_str(), dir.file("links/" + hard).c_str()), 0);
        }
        // A file whose name begins with "-", which the parser takes for an
        // option.
        EXPECT_EQ(::symlink("e.kvs", dir.file("-e.kvs").c_str()), 0);
        EXPECT_EQ(::mkfifo(dir.file("f.fifo").c_str(), 0600), 0);
        run.before = files_of(dir);

        RunStreams streams;
        if (way.fmtap) streams.program = VANTREL_FMTAP_BINARY;
        if (row.as_nobody) run_as_nobody(dir, streams);
        std::vector<int> given;  // closed here once the program has them
        auto give = [&given](int fd) {
            EXPECT_GE(fd, 0);
            given.push_back(fd);
            return fd;
        };
        const bool stdout_taken = row.console == Console::BothAppend ||
                                  row.console == Console::AppendThenDup ||
                                  row.console == Console::Pipe || row.console == Console::Socket ||
                                  row.stdout_file != nullptr;
        std::string shell;
        switch (row.console) {
            case Console::ReadWrite:
            case Console::Append:
            case Console::BothAppend:
            case Console::AppendThenDup:
            case Console::Emptying: {
                const int flags = row.console == Console::ReadWrite ? O_RDWR
                                  : row.console == Console::Emptying
                                      ? O_WRONLY | O_TRUNC | O_CREAT
                                      : O_WRONLY | O_APPEND | O_CREAT;
                const int fd = give(::open(dir.file(row.file).c_str(), flags | O_CLOEXEC, 0644));
                streams.stderr_fd = fd;
                if (stdout_taken) streams.stdout_fd = fd;
                const char* op = row.console == Console::ReadWrite       ? " 2<>"
                                 : row.console == Console::Append        ? " 2>>"
                                 : row.console == Console::BothAppend    ? " &>>"
                                 : row.console == Console::AppendThenDup ? " >>"
                                                                         : " 2>";
                shell = op + std::string(row.file) +
                        (row.console == Console::AppendThenDup ? " 2>&1" : "");
                break;
            }
            case Console::Pipe: {
                int ends[2] = {-1, -1};
                EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
                run.console_drain = std::make_unique<Drain>(ends[0]);
                streams.stdout_fd = streams.stderr_fd = give(ends[1]);
                shell = " 2>&1 | reader";
                break;
            }
            case Console::Socket: {
                int ends[2] = {-1, -1};
                EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
                run.console_drain = std::make_unique<Drain>(ends[0]);
                streams.stdout_fd = streams.stderr_fd = give(ends[1]);
                shell = " (1 and 2 on one socket)";
                break;
            }
            case Console::Fifo:
                run.fifo_keep =
                    ::open(dir.file("f.fifo").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                streams.stderr_fd = give(::open(dir.file("f.fifo").c_str(), O_RDWR | O_CLOEXEC));
                shell = " 2<>f.fifo";
                break;
            case Console::Terminal:
                streams.stderr_fd = give(open_terminal(O_RDWR, run.console_drain));
                shell = " (2 on a terminal)";
                break;
            case Console::Null:
                streams.stderr_fd = give(::open("/dev/null", O_WRONLY | O_CLOEXEC));
                shell = " 2>/dev/null";
                break;
        }
        if (row.stdin_file != nullptr) {
            streams.stdin_fd = give(::open(dir.file(row.stdin_file).c_str(), O_RDONLY | O_CLOEXEC));
            shell += std::string(" <") + row.stdin_file;
        }
        if (row.as_nobody) shell += " (as nobody)";
        if (row.default_link) shell += " (dsp_vantrel.ini -> mine.kvs)";
        if (row.stdout_file != nullptr) {
            streams.stdout_fd =
                give(::open(dir.file(row.stdout_file).c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
            shell += std::string(" >>") + row.stdout_file;
        }
        if (row.fd5_file != nullptr) {
            streams.more_fds.emplace_back(
                5, give(::open(dir.file(row.fd5_file).c_str(), O_RDONLY | O_CLOEXEC)));
            shell += std::string(" 5<") + row.fd5_file;
        }
        // The terminal beside takes its turn, where its place is free.
        for (std::size_t i = 0; i < std::size(kBesides); ++i) {
            const Beside b = kBesides[(turn + i) % std::size(kBesides)];
            const bool on_stdin = b == Beside::Stdin || b == Beside::ReadOnlyStdin;
            if ((on_stdin && row.stdin_file != nullptr) || (b == Beside::Stdout && stdout_taken))
                continue;
            run.beside = b;
            break;
        }
        if (run.beside != Beside::None) {
            const int flags = run.beside == Beside::ReadOnlyStdin ? O_RDONLY : O_RDWR;
            const int fd = give(open_terminal(flags, run.beside_drain));
            if (run.beside == Beside::Stdin || run.beside == Beside::ReadOnlyStdin)
                streams.stdin_fd = fd;
            if (run.beside == Beside::Stdout) streams.stdout_fd = fd;
            if (run.beside == Beside::Other) streams.more_fds.emplace_back(6, fd);
            shell += run.beside == Beside::Stdin           ? " (0 on a terminal)"
                     : run.beside == Beside::ReadOnlyStdin ? " (0 on a terminal, read only)"
                     : run.beside == Beside::Stdout        ? " (1 on a terminal)"
                                                           : " (6 on a terminal)";
        }
        std::vector<std::string> args;
        if (way.quiet) args.push_back("-q");
        if (way.loudness) args.push_back("-1");
        args.insert(args.end(), row.args.begin(), row.args.end());
        run.trace = way.fmtap ? "vantrel_fmtap" : "vantrel";
        for (const std::string& a : args) run.trace += " " + a;
        run.trace += shell;
        run.started = start_vantrel(dir, args, streams);
        for (const int fd : given) ::close(fd);
        return run;
    };

    auto check_row = [&](Running& run) {
        SCOPED_TRACE(run.trace);
        const Row& row = *run.row;
        const ScratchDir& dir = *run.dir;
        const RunResult r = finish_vantrel(run.started);
        const std::string console_got = run.console_drain ? run.console_drain->finish() : "";
        const std::string beside_got = run.beside_drain ? run.beside_drain->finish() : "";
        std::string fifo_got;
        if (run.fifo_keep >= 0) {
            char buf[65536];
            ssize_t n;
            while ((n = ::read(run.fifo_keep, buf, sizeof buf)) > 0)
                fifo_got.append(buf, static_cast<std::size_t>(n));
            ::close(run.fifo_keep);
        }
        std::map<std::string, std::string> expected = run.before;
        std::map<std::string, std::string> now = files_of(dir);
        EXPECT_EQ(r.out, "") << "standard output got bytes";
        if (row.outcome == Outcome::Runs) {
            const RunResult& ref = references[{run.way.fmtap, run.way.loudness}];
            EXPECT_EQ(r.exit_code, ref.exit_code) << r.err;
            expected["o.wav"] = reference_out[{run.way.fmtap, run.way.loudness}];
            std::string console = console_got;
            if (row.file != nullptr) {
                const std::string log = now["log"];
                const std::string kept = row.console == Console::Append ? old_log : "";
                EXPECT_EQ(log.substr(0, kept.size()), kept) << "the log lost what it held";
                console = log.substr(std::min(kept.size(), log.size()));
                expected["log"] = log;
            }
            if (row.console != Console::Null && !run.way.quiet) {
                EXPECT_EQ(console.substr(0, kStartMessage.size()), kStartMessage)
                    << "the start-up message does not come first";
            }
            EXPECT_EQ(console.find("Error"), std::string::npos) << console;
            EXPECT_EQ(beside_got, "") << "the terminal beside got lines";
        } else {
            EXPECT_EQ(r.exit_code, 2) << beside_got;
            EXPECT_EQ(console_got, "") << "the audio's stream got the console's lines";
            EXPECT_EQ(fifo_got, "") << "the FIFO got the console's lines";
            const bool told = run.beside == Beside::Stdin || run.beside == Beside::Stdout ||
                              run.beside == Beside::Other;
            if (row.outcome == Outcome::RefusedThere) {
                expected[row.file] = (run.way.quiet ? "" : kStartMessage) + row.lines;
                EXPECT_EQ(beside_got, "") << "the terminal beside got lines";
            } else {
                std::string lines = row.lines;
                if (const std::size_t at = lines.find("{HOME}"); at != std::string::npos)
                    lines.replace(at, 6, dir.path());
                EXPECT_EQ(beside_got, told ? lines : "");
            }
        }
        for (const auto& [name, bytes] : expected) {
            EXPECT_EQ(now.count(name), 1u) << name << " is gone";
            EXPECT_EQ(now[name].size(), bytes.size()) << "bytes in " << name;
            EXPECT_TRUE(now[name] == bytes) << name << " does not hold what it should";
        }
        for (const auto& [name, bytes] : now)
            EXPECT_EQ(expected.count(name), 1u) << "the run made " << name;
    };

    // Every row in every way, eight runs at a time; the terminal beside
    // takes a turn with each run.
    std::vector<std::function<Running()>> runs;
    for (const Row& row : table) {
        for (const Way& w : kWays) {
            const std::size_t turn = runs.size();
            runs.push_back([&, w, turn] { return start_row(row, w, turn); });
        }
    }
    const auto modes = modes_up_from(std::filesystem::temp_directory_path());
    run_in_batches(runs, 8, check_row);
    EXPECT_EQ(modes_up_from(std::filesystem::temp_directory_path()), modes)
        << "another user's runs changed the modes of the folders above theirs";
}

// A settings file that the shell's '>' emptied before the run, on any
// descriptor (`>my.kvs`, `3>`, `7>`, `&>`, `2>`), whatever name the run
// reads it by (its own, a symbolic or a hard link, /dev/stdin, /dev/fd/N,
// /proc/self/fd/N), or the default settings file (or the file it links to)
// emptied the same way, in the test's user's run or another's:
// every run that would read it is refused before anything is made, with
// exit code 2 and the line that says why (the file holds the console's
// lines where standard error went there too), one that only exports as
// well. Read, it would run every stage off and end with exit code 0. A
// preset chosen with -p leaves the file unread, and a settings file empty
// on its own, or one that a stream opens without emptying it, is read as
// the empty settings file it is.
TEST(ShellStreams, ASettingsFileTheShellEmptiedIsRefusedUnderEveryName) {
    const std::string wav = wav_file(siggen::programme(44100, 0.3, 17));
    const std::string settings = kvs({"[Bass Boost]", "Enabled=1"});
    // A stream of the caller's on the settings file: the descriptors it is
    // given as, and its open flags.
    struct Stream {
        std::vector<int> fds;
        int flags;
    };
    constexpr int kEmpty = O_WRONLY | O_TRUNC;
    struct Row {
        std::vector<std::string> args;  // after -q and -1
        const char* file;               // the settings file: my.kvs or dsp_vantrel.ini
        std::vector<Stream> streams;
        bool refused = true;
        const char* shown = nullptr;  // the name the refusal gives; null: the default file's path
        bool empty_before = false;    // a row that goes on: the file was empty before the run
        bool default_link = false;    // the default settings file is a link to my.kvs
        bool as_nobody = false;       // the run is another user's, the folder its own
    };
    auto text_of = [](const Row& row) {
        std::string text;
        for (const Stream& s : row.streams) {
            const bool both = s.fds.size() == 2;
            const int mode = s.flags & O_ACCMODE;
            const std::string fd = both ? "&" : std::to_string(s.fds[0]);
            const bool plain = (fd == "1" && mode != O_RDONLY) || (fd == "0" && mode == O_RDONLY);
            text += " " + (plain ? "" : fd) +
                    (mode == O_RDONLY            ? "<"
                     : mode == O_RDWR            ? "<>"
                     : (s.flags & O_APPEND) != 0 ? ">>"
                                                 : ">") +
                    row.file;
        }
        return text;
    };
    // The settings file emptied on any descriptor.
    const std::vector<Stream> emptying = {
        {{1}, kEmpty}, {{3}, kEmpty}, {{7}, kEmpty}, {{1, 2}, kEmpty}, {{2}, kEmpty}};
    // Its names, each with the stream it is read through (none: by its
    // name).
    struct Name {
        const char* name;
        std::vector<Stream> reading;
    };
    const Name names[] = {
        {"my.kvs", {}},
        {"links/my.kvs", {}},      // a symbolic link to it
        {"links/myhard.kvs", {}},  // a hard link of it
        {"/dev/stdin", {{{0}, O_RDONLY}}},
        {"/dev/fd/0", {{{0}, O_RDONLY}}},
        {"/proc/self/fd/0", {{{0}, O_RDONLY}}},
        {"/dev/fd/5", {{{5}, O_RDONLY}}},
        {"/proc/self/fd/5", {{{5}, O_RDONLY}}},
    };
    std::vector<Row> table;
    for (const Stream& e : emptying) {
        for (const Name& n : names) {
            Row row{{"-s", n.name, "in.wav", "o.wav"}, "my.kvs", n.reading};
            row.streams.push_back(e);
            row.shown = n.name;
            table.push_back(row);
        }
        table.push_back({{"in.wav", "o.wav"}, "dsp_vantrel.ini", {e}});
        // The default settings file as a link to the file emptied.
        Row linked{{"in.wav", "o.wav"}, "my.kvs", {e}};
        linked.default_link = true;
        table.push_back(linked);
    }
    // Another user's run, by the file's name and as the default file.
    for (Row row :
         {Row{{"-s", "my.kvs", "in.wav", "o.wav"}, "my.kvs", {{{1}, kEmpty}}, true, "my.kvs"},
          Row{{"in.wav", "o.wav"}, "dsp_vantrel.ini", {{{3}, kEmpty}}}}) {
        row.as_nobody = true;
        table.push_back(row);
    }
    // Read through the very descriptor that emptied it.
    table.push_back(
        {{"-s", "/dev/fd/3", "in.wav", "o.wav"}, "my.kvs", {{{3}, kEmpty}}, true, "/dev/fd/3"});
    // A run that only exports would write every stage off as the settings.
    table.push_back(
        {{"-s", "my.kvs", "-x", "other.kvs"}, "my.kvs", {{{1}, kEmpty}}, true, "my.kvs"});
    table.push_back({{"-x", "other.kvs"}, "dsp_vantrel.ini", {{{3}, kEmpty}}});
    // The runs that go on: a preset leaves the file unread; an empty file
    // that no stream empties, or that a stream holds without emptying it.
    table.push_back({{"-p", "GEN/0x1007", "-s", "my.kvs", "in.wav", "o.wav"},
                     "my.kvs",
                     {{{1}, kEmpty}},
                     false});
    table.push_back(
        {{"-p", "GEN/0x1007", "in.wav", "o.wav"}, "dsp_vantrel.ini", {{{3}, kEmpty}}, false});
    table.push_back({{"-s", "my.kvs", "in.wav", "o.wav"}, "my.kvs", {}, false, nullptr, true});
    table.push_back({{"-s", "my.kvs", "in.wav", "o.wav"},
                     "my.kvs",
                     {{{1}, O_WRONLY | O_APPEND}},
                     false,
                     nullptr,
                     true});
    table.push_back(
        {{"in.wav", "o.wav"}, "dsp_vantrel.ini", {{{3}, O_RDWR}}, false, nullptr, true});

    // The three programs, quiet and not, each two of the three choices
    // meeting in all four ways.
    struct Way {
        bool fmtap, loudness, quiet;
    };
    constexpr Way kWays[] = {
        {false, false, false}, {false, true, true}, {true, false, true}, {true, true, false}};
    struct Running {
        std::string trace;
        const Row* row = nullptr;
        Way way{};
        std::unique_ptr<ScratchDir> dir;
        std::map<std::string, std::string> before;
        Started started;
    };
    auto start_row = [&](const Row& row, const Way& way) {
        Running run;
        run.row = &row;
        run.way = way;
        run.dir = run_folder(row.as_nobody);
        const ScratchDir& dir = *run.dir;
        spill(dir.file("in.wav"), wav);
        for (const char* f : {"my.kvs", "dsp_vantrel.ini"})
            spill(dir.file(f), row.empty_before && row.file == std::string_view(f) ? "" : settings);
        if (row.default_link) {
            EXPECT_EQ(::unlink(dir.file("dsp_vantrel.ini").c_str()), 0);
            EXPECT_EQ(::symlink("my.kvs", dir.file("dsp_vantrel.ini").c_str()), 0);
        }
        EXPECT_TRUE(std::filesystem::create_directory(dir.file("links")));
        EXPECT_EQ(::symlink("../my.kvs", dir.file("links/my.kvs").c_str()), 0);
        EXPECT_EQ(::link(dir.file("my.kvs").c_str(), dir.file("links/myhard.kvs").c_str()), 0);
        RunStreams streams;
        if (way.fmtap) streams.program = VANTREL_FMTAP_BINARY;
        if (row.as_nobody) run_as_nobody(dir, streams);
        // Opened in the row's order, as the shell opens them: a stream that
        // reads the file opens it before the one that empties it, and so
        // reads nothing.
        std::vector<int> given;
        for (const Stream& s : row.streams) {
            const int fd = ::open(dir.file(row.file).c_str(), s.flags | O_CLOEXEC);
            EXPECT_GE(fd, 0);
            given.push_back(fd);
            for (const int there : s.fds) {
                if (there == 0) streams.stdin_fd = fd;
                if (there == 1) streams.stdout_fd = fd;
                if (there == 2) streams.stderr_fd = fd;
                if (there > 2) streams.more_fds.emplace_back(there, fd);
            }
        }
        run.before = files_of(dir);
        std::vector<std::string> args;
        if (way.quiet) args.push_back("-q");
        if (way.loudness) args.push_back("-1");
        args.insert(args.end(), row.args.begin(), row.args.end());
        run.trace = way.fmtap ? "vantrel_fmtap" : "vantrel";
        for (const std::string& a : args) run.trace += " " + a;
        run.trace += text_of(row);
        if (row.default_link) run.trace += " (dsp_vantrel.ini -> my.kvs)";
        if (row.as_nobody) run.trace += " (as nobody)";
        run.started = start_vantrel(dir, args, streams);
        for (const int fd : given) ::close(fd);
        return run;
    };
    auto check_row = [&](Running& run) {
        SCOPED_TRACE(run.trace);
        const Row& row = *run.row;
        const ScratchDir& dir = *run.dir;
        const RunResult r = finish_vantrel(run.started);
        const std::map<std::string, std::string> now = files_of(dir);
        std::map<std::string, std::string> expected = run.before;
        const bool console_there = std::any_of(
            row.streams.begin(), row.streams.end(),
            [](const Stream& s) { return std::count(s.fds.begin(), s.fds.end(), 2) > 0; });
        if (row.refused) {
            const std::string shown =
                row.shown != nullptr ? row.shown : dir.file("dsp_vantrel.ini");
            const std::string lines =
                (run.way.quiet ? "" : kStartMessage) + "Error reading file " + shown +
                "\nThe settings file " +
                (console_there ? "holds only the console's lines" : "is empty") +
                ": the shell's '>' emptied it before the run.\n";
            EXPECT_EQ(r.exit_code, 2) << r.err;
            if (console_there) {
                expected[row.file] = lines;
            } else {
                EXPECT_EQ(r.err, lines);
            }
        } else {
            // As the same run with the file by its name alone.
            EXPECT_EQ(r.exit_code, run.way.fmtap && run.way.loudness ? 1 : 0) << r.err;
            EXPECT_EQ(r.err.find("Error"), std::string::npos) << r.err;
            if (now.count("o.wav") != 0) expected["o.wav"] = now.at("o.wav");
            EXPECT_EQ(now.count("o.wav"), run.way.fmtap && run.way.loudness ? 0u : 1u);
            if (row.empty_before && !run.way.fmtap && !run.way.loudness && now.count("o.wav")) {
                EXPECT_TRUE(now.at("o.wav") == wav)
                    << "every stage is off: the output is the input";
            }
        }
        EXPECT_TRUE(now == expected) << "the files do not hold what they should";
    };

    std::vector<std::function<Running()>> runs;
    for (const Row& row : table) {
        for (const Way& w : kWays) runs.push_back([&, w] { return start_row(row, w); });
    }
    const auto modes = modes_up_from(std::filesystem::temp_directory_path());
    run_in_batches(runs, 8, check_row);
    EXPECT_EQ(modes_up_from(std::filesystem::temp_directory_path()), modes)
        << "another user's runs changed the modes of the folders above theirs";
}

// Another user's run, as the tables above make it, changes no mode of the
// folders above the test's temporary folder: with TMPDIR under two folders
// that only their owner may search, both keep their modes, and so does
// every folder above them. The run still reaches its default settings file
// by its full path: standard error opened on that file (`2>>`), it writes
// nothing into it and ends with exit code 2.
TEST(ShellStreams, AnotherUsersRunLeavesTheModesOfTheFoldersAboveItsOwn) {
    const test_support::ScratchTmpdir outer;  // 0700, as mkdtemp makes it
    const test_support::ScratchTmpdir inner;  // within it, TMPDIR while the test runs
    ASSERT_FALSE(outer.path().empty());
    ASSERT_FALSE(inner.path().empty());
    ASSERT_EQ(std::filesystem::temp_directory_path(), inner.path());
    const std::vector<std::string> before = modes_up_from(inner.path());
    ASSERT_EQ(before[0], inner.path() + " 0700");
    ASSERT_EQ(before[1], outer.path() + " 0700");
    const std::string settings = kvs({"[Bass Boost]", "Enabled=0"});
    {
        const std::unique_ptr<ScratchDir> dir = run_folder(true);
        ASSERT_FALSE(dir->path().empty());
        spill(dir->file("x.wav"), wav_file(siggen::programme(44100, 0.1, 3)));
        spill(dir->file("dsp_vantrel.ini"), settings);
        RunStreams streams;
        run_as_nobody(*dir, streams);
        streams.stderr_fd =
            ::open(dir->file("dsp_vantrel.ini").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        ASSERT_GE(streams.stderr_fd, 0);
        const RunResult r = run_vantrel(*dir, {"x.wav", "o.wav"}, streams);
        ::close(streams.stderr_fd);
        EXPECT_EQ(r.exit_code, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(slurp(dir->file("dsp_vantrel.ini")), settings);
        EXPECT_FALSE(std::filesystem::exists(dir->file("o.wav")));
    }
    EXPECT_EQ(modes_up_from(inner.path()), before);
}

// An export named by a descriptor open for writing that is standard error's
// file too (`-x /dev/stderr 2>>f.kvs`, `-x /dev/stdout >>f.kvs 2>&1`)
// replaces no file: the settings go into that stream where it stands, after
// what a stream that appends holds, and a file that one open without
// appending holds ends where they end. (One open for reading only, which
// the export would replace by its name, is refused with nothing written,
// as the table of the user's files above shows.)
TEST(ShellStreams, AnExportIntoTheConsolesOwnStreamGoesWhereItStands) {
    const std::string held = kvs({"; the user's notes", "[Bass Boost]", "Enabled=1"});
    struct Case {
        const char* option;
        const char* name;
        std::vector<int> fds;  // the descriptors the stream on f.kvs is given as
        int flags;
    };
    const Case cases[] = {
        {"-x", "/dev/stderr", {2}, O_WRONLY | O_APPEND},
        {"-x", "/dev/stdout", {1, 2}, O_WRONLY | O_APPEND},
        {"-X", "/proc/self/fd/1", {1, 2}, O_RDWR},
        {"-x", "/dev/fd/2", {2}, O_RDWR},
    };
    for (const bool fmtap : {false, true}) {
        // What each export writes, into a file of its own.
        std::map<std::string, std::string> exported;
        for (const char* option : {"-x", "-X"}) {
            ScratchDir dir;
            RunStreams streams;
            if (fmtap) streams.program = VANTREL_FMTAP_BINARY;
            const RunResult r = run_vantrel(dir, {"-q", "-s", "", option, "e.kvs"}, streams);
            EXPECT_EQ(r.exit_code, 0) << r.err;
            exported[option] = slurp(dir.file("e.kvs"));
            ASSERT_FALSE(exported[option].empty());
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(fmtap ? "vantrel_fmtap" : "vantrel") + " -q -s '' " +
                         c.option + " " + c.name + (c.fds.size() == 2 ? " with 2>&1" : ""));
            ScratchDir dir;
            spill(dir.file("f.kvs"), held);
            const int fd = ::open(dir.file("f.kvs").c_str(), c.flags | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            RunStreams streams;
            if (fmtap) streams.program = VANTREL_FMTAP_BINARY;
            for (const int there : c.fds) (there == 1 ? streams.stdout_fd : streams.stderr_fd) = fd;
            const RunResult r = run_vantrel(dir, {"-q", "-s", "", c.option, c.name}, streams);
            ::close(fd);
            EXPECT_EQ(r.exit_code, 0);
            const std::string expected =
                ((c.flags & O_APPEND) != 0 ? held : std::string()) + exported[c.option];
            const std::string got = slurp(dir.file("f.kvs"));
            EXPECT_EQ(got.size(), expected.size());
            EXPECT_TRUE(got == expected) << "f.kvs does not hold what it should";
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
