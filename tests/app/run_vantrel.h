#pragma once
// Runs the built program in a scratch folder and collects what it did:
// exit code (or the signal that ended it), standard error and standard
// output. Nothing here waits on the clock: a run that never ends is ended
// by the test runner's own time limit.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/scratch_dir.h"

extern char** environ;

namespace vantrel::testing {

using test_support::ScratchDir;

struct RunResult {
    int exit_code = -1;  // -1: ended by a signal or not started
    int signal = 0;      // the signal that ended it, or 0
    std::string err;     // standard error
    std::string out;     // standard output
};

// What to connect to the program's standard streams, and its limits.
struct RunStreams {
    std::string stdin_path = "/dev/null";
    int stdin_fd = -1;        // when >= 0, used as standard input instead
    std::string stdout_path;  // empty: a file in the scratch folder, read back into `out`;
                              // otherwise this path, not read back
    int stdout_fd = -1;       // when >= 0, used as standard output instead
    int stderr_fd = -1;       // when >= 0, used as standard error (then not read back)
    bool home_set = true;     // HOME is the scratch folder; false: HOME unset
    std::vector<std::string>
        extra_env;                 // further "NAME=value" entries (they replace inherited ones)
    int64_t file_size_limit = -1;  // >= 0: the bytes a file the program writes may reach
    bool close_stdin = false;      // the program starts with descriptor 0 closed
    bool close_stdout = false;     // ... descriptor 1
    bool close_stderr = false;     // ... descriptor 2 (standard error is then not read back)
    bool only_standard = false;    // the program starts with no descriptor open but 0 to 2
    int fd3 = -1;                  // when >= 0, given to the program as descriptor 3
    // Further descriptors given to the program (at most 16): {its number
    // there, the descriptor here}.
    std::vector<std::pair<int, int>> more_fds;
    std::string program;  // empty: the program itself; else this binary
    // >= 0: the program runs as this user, with `as_group` and no other
    // groups (only the superuser may ask it). It starts in the scratch
    // folder, whose path that user need not be able to search.
    int64_t as_user = -1;
    int64_t as_group = -1;
    // The program leads a process group of its own (its id is the
    // program's), so that a signal can be sent to its group alone.
    bool own_group = false;
    // When >= 0, a terminal's slave side: the program leads a session of its
    // own with that terminal as its controlling terminal, its process group
    // in the terminal's foreground (so that a Ctrl-C written to the master
    // side reaches it, sent by the kernel).
    int terminal = -1;
};

inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void spill(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A settings file's text from its lines (each ended by CR LF, as the
// program writes them).
inline std::string kvs(std::initializer_list<std::string> lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

// A started program.
struct Started {
    pid_t pid = -1;
    std::string err_path;  // empty: standard error is not read back
    std::string out_path;  // empty: standard output is not read back
};

// Starts the program with `args` (argv[1..]) in `dir`, with HOME set to
// `dir` (unless asked otherwise) and USERPROFILE unset. It starts with every
// signal at its default and none blocked, and writes no core file.
inline Started start_vantrel(const ScratchDir& dir, const std::vector<std::string>& args,
                             const RunStreams& streams = {}) {
    Started started;
    if (streams.stderr_fd < 0) started.err_path = dir.file(".stderr");
    const std::string out_path =
        streams.stdout_path.empty() ? dir.file(".stdout") : streams.stdout_path;
    if (streams.stdout_fd < 0 && streams.stdout_path.empty()) started.out_path = out_path;

    // The inherited environment without HOME and USERPROFILE, and without
    // what `extra_env` sets anew.
    auto replaced = [&streams](const std::string& v) {
        if (v.rfind("USERPROFILE=", 0) == 0 || v.rfind("HOME=", 0) == 0) return true;
        for (const std::string& extra : streams.extra_env) {
            const std::size_t eq = extra.find('=');
            if (eq != std::string::npos && v.compare(0, eq + 1, extra, 0, eq + 1) == 0) return true;
        }
        return false;
    };
    std::vector<std::string> env_text;
    for (char** e = environ; *e != nullptr; ++e) {
        if (!replaced(*e)) env_text.push_back(*e);
    }
    if (streams.home_set) env_text.push_back("HOME=" + dir.path());
    env_text.insert(env_text.end(), streams.extra_env.begin(), streams.extra_env.end());
    std::vector<char*> envp;
    for (auto& v : env_text) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::vector<std::string> argv_text = {streams.program.empty() ? std::string(VANTREL_BINARY)
                                                                  : streams.program};
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argv_text) argv.push_back(a.data());
    argv.push_back(nullptr);

    // Everything the child needs is made before the fork: the child only
    // makes calls that are safe between a fork and an exec.
    const int in = streams.stdin_fd >= 0 ? streams.stdin_fd
                                         : ::open(streams.stdin_path.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = streams.stdout_fd >= 0
                        ? streams.stdout_fd
                        : ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int err = streams.stderr_fd >= 0 ? streams.stderr_fd
                                           : ::open(started.err_path.c_str(),
                                                    O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // Executed through its descriptor, so that a user the program runs as
    // need not reach it by its path.
    const int binary = streams.as_user >= 0 ? ::open(argv[0], O_RDONLY | O_CLOEXEC) : -1;
    const rlimit no_core{0, 0};
    const rlimit size_limit{static_cast<rlim_t>(streams.file_size_limit),
                            static_cast<rlim_t>(streams.file_size_limit)};
    if (in >= 0 && out >= 0 && err >= 0) {
        started.pid = ::fork();
        if (started.pid == 0) {
            ::setrlimit(RLIMIT_CORE, &no_core);
            for (int sig = 1; sig < NSIG; ++sig) ::signal(sig, SIG_DFL);
            // A write past the limit raises SIGXFSZ: the program itself must
            // take it as the write error it is.
            if (streams.file_size_limit >= 0) ::setrlimit(RLIMIT_FSIZE, &size_limit);
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::dup2(in, 0);
            ::dup2(out, 1);
            ::dup2(err, 2);
            if (streams.close_stdin) ::close(0);
            if (streams.close_stdout) ::close(1);
            if (streams.close_stderr) ::close(2);
            if (streams.only_standard) {
                for (int fd = 3; fd < 1024; ++fd) {
                    if (fd != binary && fd != streams.fd3) ::close(fd);
                }
            }
            if (streams.fd3 == 3) ::fcntl(3, F_SETFD, 0);  // kept open across the exec
            if (streams.fd3 >= 0 && streams.fd3 != 3) ::dup2(streams.fd3, 3);
            // All copied above every number given first, so that one given
            // never replaces the source of another.
            int copies[16];
            const std::size_t given = std::min<std::size_t>(streams.more_fds.size(), 16);
            for (std::size_t i = 0; i < given; ++i) {
                copies[i] = ::fcntl(streams.more_fds[i].second, F_DUPFD_CLOEXEC, 512);
                if (copies[i] < 0) ::_exit(124);
            }
            for (std::size_t i = 0; i < given; ++i) {
                if (::dup2(copies[i], streams.more_fds[i].first) < 0) ::_exit(124);
            }
            if (streams.own_group) ::setpgid(0, 0);
            if (streams.terminal >= 0 &&
                (::setsid() < 0 || ::ioctl(streams.terminal, TIOCSCTTY, 0) != 0))
                ::_exit(125);
            if (::chdir(dir.path().c_str()) != 0) ::_exit(127);
            if (streams.as_user >= 0) {
                const auto uid = static_cast<uid_t>(streams.as_user);
                const auto gid = static_cast<gid_t>(streams.as_group);
                if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 ||
                    ::setresuid(uid, uid, uid) != 0)
                    ::_exit(126);
                ::fexecve(binary, argv.data(), envp.data());
                ::_exit(127);
            }
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
    }
    if (streams.stdin_fd < 0 && in >= 0) ::close(in);
    if (streams.stdout_fd < 0 && out >= 0) ::close(out);
    if (streams.stderr_fd < 0 && err >= 0) ::close(err);
    if (binary >= 0) ::close(binary);
    return started;
}

// Waits for a started program to end and collects what it did.
inline RunResult finish_vantrel(const Started& started) {
    RunResult result;
    if (started.pid <= 0) return result;
    int status = 0;
    while (::waitpid(started.pid, &status, 0) < 0 && errno == EINTR) {}
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    if (!started.err_path.empty()) result.err = slurp(started.err_path);
    if (!started.out_path.empty()) result.out = slurp(started.out_path);
    return result;
}

// Waits for a started program to end, but at most `seconds`: a program
// still running then is killed (and `hung` set). The limit only guards
// against a hang; the run's result is what the program did.
inline RunResult finish_vantrel_within(const Started& started, int seconds, bool& hung) {
    hung = false;
    const int pidfd =
        started.pid > 0 ? static_cast<int>(::syscall(SYS_pidfd_open, started.pid, 0)) : -1;
    if (pidfd >= 0) {
        pollfd ended{pidfd, POLLIN, 0};
        int n;
        while ((n = ::poll(&ended, 1, seconds * 1000)) < 0 && errno == EINTR) {}
        if (n == 0) {
            hung = true;
            ::kill(started.pid, SIGKILL);
        }
        ::close(pidfd);
    }
    return finish_vantrel(started);
}

// Waits until `ready` holds or the program has ended; true when `ready`
// held while it still ran.
inline bool wait_while_running(const Started& started, const std::function<bool()>& ready) {
    for (;;) {
        if (ready()) return true;
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(started.pid), &info, WEXITED | WNOHANG | WNOWAIT) ==
                0 &&
            info.si_pid == started.pid)
            return false;
        std::this_thread::yield();
    }
}

// Runs the program to its end (see start_vantrel).
inline RunResult run_vantrel(const ScratchDir& dir, const std::vector<std::string>& args,
                             const RunStreams& streams = {}) {
    return finish_vantrel(start_vantrel(dir, args, streams));
}

// The 16-bit samples of a WAV file with the canonical 44-byte header.
inline std::vector<int16_t> wav_samples_of(const std::string& path) {
    const std::string b = slurp(path);
    std::vector<int16_t> s;
    for (std::size_t i = 44; i + 1 < b.size(); i += 2)
        s.push_back(static_cast<int16_t>(uint8_t(b[i]) | (uint8_t(b[i + 1]) << 8)));
    return s;
}

// Runs the program quietly on dir/in.wav with the settings `text` (written
// to dir/s.kvs) on `chains` chain threads; the samples of dir/out.wav, or
// none when the run fails.
inline std::vector<int16_t> run_with_settings(const ScratchDir& dir, const std::string& text,
                                              const char* chains = "2") {
    spill(dir.file("s.kvs"), text);
    RunStreams streams;
    streams.extra_env = {std::string("NUMBER_OF_PROCESSORS=") + chains};
    const RunResult r = run_vantrel(dir, {"-q", "-s", "s.kvs", "in.wav", "out.wav"}, streams);
    if (r.exit_code != 0) {
        ADD_FAILURE() << "exit " << r.exit_code << ": " << r.err;
        return {};
    }
    return wav_samples_of(dir.file("out.wav"));
}

// The console text after the start-up message and its erasure.
inline std::string after_start(const std::string& err) {
    const std::string start = "Creating processing objects..." + std::string(30, '\b') +
                              std::string(31, ' ') + std::string(31, '\b');
    return err.rfind(start, 0) == 0 ? err.substr(start.size()) : err;
}

// The lines of a text (without their line feeds).
inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// (section, name) -> value of a settings file.
inline std::map<std::pair<std::string, std::string>, std::string> settings_of(
    const std::string& text) {
    std::map<std::pair<std::string, std::string>, std::string> out;
    std::string section;
    for (std::string line : lines_of(text)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
        } else if (const std::size_t eq = line.find('='); eq != std::string::npos) {
            out[{section, line.substr(0, eq)}] = line.substr(eq + 1);
        }
    }
    return out;
}

// The first line of a report that starts with the banner and an empty line:
// the message itself.
inline std::string first_message_line(const std::string& err) {
    const auto lines = lines_of(after_start(err));
    return lines.size() >= 3 ? lines[2] : std::string();
}

}  // namespace vantrel::testing
