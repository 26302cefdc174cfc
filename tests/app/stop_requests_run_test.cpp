// Stop signals as requests: two that are sent together (timeout sends its
// signal to the program and then to its process group; `kill $p; kill $p`)
// are one request, and the run ends as after one, with the line that says
// what the stream got; a second request (another signal, the same one from
// another process, a second Ctrl-C at the terminal) ends the run at once.
//
// Each run writes into a FIFO whose reader reads nothing, so that the run
// waits for room when the signals come. After them the reader leaves: a
// run that heard one request then ends at once with its line; one that
// heard a second request has already ended, without it. The tests wait on
// the FIFO's contents and on the program's pending signals, never on the
// clock.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/run_vantrel.h"
#include "tests/app/wav_bytes.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

// The FIFO holds less than one block of the audio output, so that a run
// that filled it is waiting for room inside a write, with more to write.
constexpr int kPipeBytes = 4096;

// The signals that a process has pending and not yet taken (its own and
// its main thread's), as the process status shows them; 0 once it ended.
uint64_t pending_signals(pid_t pid) {
    std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "re");
    if (f == nullptr) return 0;
    uint64_t pending = 0;
    char line[256];
    while (std::fgets(line, sizeof line, f) != nullptr) {
        unsigned long long mask = 0;
        if (std::sscanf(line, "SigPnd: %llx", &mask) == 1 ||
            std::sscanf(line, "ShdPnd: %llx", &mask) == 1)
            pending |= mask;
    }
    std::fclose(f);
    return pending;
}

// Waits until the program has taken the signal `sig` (its handler runs or
// has run): it is no longer pending.
bool wait_until_taken(const Started& run, int sig) {
    const uint64_t bit = uint64_t{1} << (sig - 1);
    return wait_while_running(run, [&] { return (pending_signals(run.pid) & bit) == 0; });
}

// How the stop is sent.
enum class Send : uint8_t {
    TwoKills,           // kill(), kill() to the program, in a row
    KillAndGroup,       // kill() to the program, then to its process group
    TwoKillsOnceTaken,  // the second once the program has taken the first
    KillAndGroupOnceTaken,
    Timeout,  // timeout is told to stop, and passes its signal on
};

// A FIFO in `place` whose reader reads nothing; the reader's descriptor.
int fifo_reader(const ScratchDir& place) {
    const std::string path = place.file("ff");
    if (::mkfifo(path.c_str(), 0600) != 0) return -1;
    const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (reader >= 0 && ::fcntl(reader, F_SETPIPE_SZ, kPipeBytes) != kPipeBytes) {
        ::close(reader);
        return -1;
    }
    return reader;
}

// Waits until the FIFO is full: the run waits for room.
bool wait_until_full(const Started& run, int reader) {
    return wait_while_running(run, [reader] {
        int held = 0;
        return ::ioctl(reader, FIONREAD, &held) == 0 && held >= kPipeBytes;
    });
}

struct Program {
    const char* name;
    const char* binary;
};
const Program kPrograms[] = {{"vantrel", VANTREL_BINARY}, {"vantrel_fmtap", VANTREL_FMTAP_BINARY}};

// What the run writes into the FIFO: its audio output or an export.
struct Stream {
    const char* name;
    std::vector<std::string> args;
    bool exported;
};
const Stream kStreams[] = {{"the audio output", {"-q", "in.wav", "ff"}, false},
                           {"an export", {"-q", "-x", "ff"}, true}};

// The line of a run that heard one request and whose FIFO took the first
// kPipeBytes: the export's, with the size of the same export into a file.
std::string stop_line(const ScratchDir& place, const Program& program, const Stream& stream) {
    if (!stream.exported)
        return "ff got the " + std::to_string((kPipeBytes - 44) / 4) +
               " frames written before the stop signal.\n";
    RunStreams streams;
    streams.program = program.binary;
    const RunResult sized = run_vantrel(place, {"-q", "-x", "size.kvs"}, streams);
    EXPECT_EQ(sized.exit_code, 0) << sized.err;
    const std::size_t size = slurp(place.file("size.kvs")).size();
    EXPECT_GT(size, std::size_t(kPipeBytes));
    return "ff got the first " + std::to_string(kPipeBytes) + " of the settings' " +
           std::to_string(size) + " bytes, written before the stop signal.\n";
}

// A run that writes into a FIFO whose reader reads nothing, started and
// waiting for room; `line` is what it says after one request.
struct Live {
    std::unique_ptr<ScratchDir> place = std::make_unique<ScratchDir>();
    int reader = -1;
    Started run;
    std::string line;
};

// Starts `program` writing `stream` into the FIFO (under timeout when
// `under_timeout`, else in a process group of its own) and waits until the
// FIFO is full.
void start_live(Live& l, const std::string& input, const Program& program, const Stream& stream,
                bool under_timeout) {
    ASSERT_FALSE(l.place->path().empty());
    spill(l.place->file("in.wav"), input);
    l.line = stop_line(*l.place, program, stream);
    l.reader = fifo_reader(*l.place);
    ASSERT_GE(l.reader, 0);
    RunStreams streams;
    std::vector<std::string> args = stream.args;
    if (under_timeout) {
        // A limit that never passes: timeout is told to stop first.
        streams.program = "/usr/bin/timeout";
        args.insert(args.begin(), {"1000000", program.binary});
    } else {
        streams.program = program.binary;
        streams.own_group = true;
    }
    l.run = start_vantrel(*l.place, args, streams);
    EXPECT_TRUE(wait_until_full(l.run, l.reader)) << slurp(l.run.err_path);
}

// The run ends by `sig`, with its line.
void expect_one_request(Live& l, int sig) {
    bool hung = false;
    const RunResult r = finish_vantrel_within(l.run, 120, hung);
    if (l.reader >= 0) ::close(l.reader);
    l.reader = -1;
    EXPECT_FALSE(hung) << "the run did not end";
    EXPECT_EQ(r.signal, sig) << r.err;
    EXPECT_EQ(r.err, l.line);
}

TEST(StopRequests, TwoSignalsSentTogetherAreOneRequest) {
    // Once the signals are sent, the reader leaves: a run that heard one
    // request ends at once, with its line. timeout passes its signal on
    // in a process of its own, after its kill() has returned: its runs keep
    // their reader (which leaving first would be a write error, not a stop)
    // and end once they have waited for room as long as a stop lets them.
    // They are started first, so that those waits overlap the other runs.
    const std::string input = wav_file(siggen::programme(44100, 2.0, 17));
    struct Case {
        const char* name;
        Send send;
        int signal;
    };
    const Case cases[] = {
        {"two kills in a row", Send::TwoKills, SIGTERM},
        {"a kill to the program and one to its group, as timeout sends them", Send::KillAndGroup,
         SIGTERM},
        {"a second kill once the first was taken", Send::TwoKillsOnceTaken, SIGTERM},
        {"SIGINT twice, the second once the first was taken", Send::TwoKillsOnceTaken, SIGINT},
        {"a kill to the group once the one to the program was taken", Send::KillAndGroupOnceTaken,
         SIGHUP},
        {"timeout told to stop", Send::Timeout, SIGTERM},
    };
    auto trace = [](const Program& program, const Stream& stream, const Case& c) {
        return std::string(program.name) + ", " + stream.name + ", " + c.name;
    };
    std::vector<std::pair<const Case*, std::unique_ptr<Live>>> under_timeout;
    for (const Program& program : kPrograms) {
        for (const Stream& stream : kStreams) {
            for (const Case& c : cases) {
                if (c.send != Send::Timeout) continue;
                SCOPED_TRACE(trace(program, stream, c));
                auto l = std::make_unique<Live>();
                start_live(*l, input, program, stream, true);
                ::kill(l->run.pid, c.signal);
                under_timeout.emplace_back(&c, std::move(l));
            }
        }
    }
    for (const Program& program : kPrograms) {
        for (const Stream& stream : kStreams) {
            for (const Case& c : cases) {
                if (c.send == Send::Timeout) continue;
                SCOPED_TRACE(trace(program, stream, c));
                Live l;
                start_live(l, input, program, stream, false);
                const pid_t pid = l.run.pid;
                switch (c.send) {
                    case Send::TwoKills:
                        ::kill(pid, c.signal);
                        ::kill(pid, c.signal);
                        break;
                    case Send::KillAndGroup:
                        ::kill(pid, c.signal);
                        ::kill(-pid, c.signal);
                        break;
                    case Send::TwoKillsOnceTaken:
                    case Send::KillAndGroupOnceTaken:
                        ::kill(pid, c.signal);
                        EXPECT_TRUE(wait_until_taken(l.run, c.signal));
                        ::kill(c.send == Send::TwoKillsOnceTaken ? pid : -pid, c.signal);
                        break;
                    case Send::Timeout: break;
                }
                // Both were sent to the program, and the first taken, before
                // any of its system calls returns.
                ::close(l.reader);
                l.reader = -1;
                expect_one_request(l, c.signal);
            }
        }
    }
    for (auto& [c, l] : under_timeout) {
        SCOPED_TRACE(c->name);
        expect_one_request(*l, c->signal);
    }
}

// Who sends the second request.
enum class Second : uint8_t {
    AnotherSignal,             // the same process sends another stop signal
    AnotherProcess,            // another process sends the same signal
    TheTerminal,               // a second Ctrl-C at the terminal
    AProcessAfterTheTerminal,  // a kill after a Ctrl-C
};

// Sends `sig` to `pid` from a process of its own.
void kill_from_another_process(pid_t pid, int sig) {
    const pid_t sender = ::fork();
    if (sender == 0) ::_exit(::kill(pid, sig) == 0 ? 0 : 1);
    int status = 0;
    while (::waitpid(sender, &status, 0) < 0 && errno == EINTR) {}
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A terminal's master side, with its slave side open; both -1 when none
// could be made.
struct Terminal {
    int master = -1;
    int slave = -1;
    Terminal() {
        master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        if (master < 0) return;
        if (::grantpt(master) == 0 && ::unlockpt(master) == 0) {
            if (const char* name = ::ptsname(master))
                slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
        }
    }
    ~Terminal() {
        if (slave >= 0) ::close(slave);
        if (master >= 0) ::close(master);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    // Ctrl-C typed at the terminal: the kernel sends SIGINT to its
    // foreground process group. The terminal takes its input on a thread
    // of the kernel's own; its echo ("^C") comes once the signal is sent,
    // which `sent` waits for.
    void interrupt(const Started& run, bool sent) const {
        EXPECT_EQ(::write(master, "\x03", 1), 1);
        if (!sent) return;
        std::string echoed;
        EXPECT_TRUE(wait_while_running(run, [&] {
            char bytes[64];
            const ssize_t n = ::read(master, bytes, sizeof bytes);
            if (n > 0) echoed.append(bytes, static_cast<std::size_t>(n));
            return echoed.find("^C") != std::string::npos;
        })) << echoed;
    }
};

TEST(StopRequests, ASecondRequestEndsTheRunAtOnce) {
    // The first request is taken, and the run waits for room in the FIFO,
    // whose reader stays and reads nothing; the second request ends it
    // then, at once: no line, and the FIFO holds what it held. A second
    // request taken for the first again would leave the run waiting for
    // room until its bound after the stop, and then end it with its line.
    const std::string input = wav_file(siggen::programme(44100, 2.0, 17));
    struct Case {
        const char* name;
        Second second;
        int first;   // the first request's signal
        int ending;  // the signal that ends the run
    };
    const Case cases[] = {
        {"SIGINT after SIGTERM", Second::AnotherSignal, SIGTERM, SIGINT},
        {"SIGTERM again, from another process", Second::AnotherProcess, SIGTERM, SIGTERM},
        {"SIGQUIT again, from another process", Second::AnotherProcess, SIGQUIT, SIGQUIT},
        {"a second Ctrl-C", Second::TheTerminal, SIGINT, SIGINT},
        {"a kill after a Ctrl-C", Second::AProcessAfterTheTerminal, SIGINT, SIGINT},
    };
    for (const Program& program : kPrograms) {
        for (const Stream& stream : kStreams) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(program.name) + ", " + stream.name + ", " + c.name);
                ScratchDir place;
                ASSERT_FALSE(place.path().empty());
                spill(place.file("in.wav"), input);
                const int reader = fifo_reader(place);
                ASSERT_GE(reader, 0);
                const bool at_terminal =
                    c.second == Second::TheTerminal || c.second == Second::AProcessAfterTheTerminal;
                Terminal terminal;
                RunStreams streams;
                streams.program = program.binary;
                if (at_terminal) {
                    ASSERT_GE(terminal.slave, 0) << "a terminal for the run";
                    streams.terminal = terminal.slave;
                }
                const Started run = start_vantrel(place, stream.args, streams);
                EXPECT_TRUE(wait_until_full(run, reader)) << slurp(run.err_path);
                if (at_terminal) {
                    terminal.interrupt(run, true);
                } else {
                    ::kill(run.pid, c.first);
                }
                EXPECT_TRUE(wait_until_taken(run, c.first));
                switch (c.second) {
                    case Second::AnotherSignal: ::kill(run.pid, c.ending); break;
                    case Second::AnotherProcess:
                    case Second::AProcessAfterTheTerminal:
                        kill_from_another_process(run.pid, c.ending);
                        break;
                    case Second::TheTerminal: terminal.interrupt(run, false); break;
                }
                bool hung = false;
                const RunResult r = finish_vantrel_within(run, 120, hung);
                int held = 0;
                EXPECT_EQ(::ioctl(reader, FIONREAD, &held), 0);
                ::close(reader);
                EXPECT_FALSE(hung) << "the run did not end";
                EXPECT_EQ(r.signal, c.ending) << r.err;
                EXPECT_EQ(r.err, "") << "ended at once, with no line";
                EXPECT_EQ(held, kPipeBytes) << "the FIFO got nothing after the stop";
            }
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
