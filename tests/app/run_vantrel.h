#pragma once
// Runs the built program in a scratch folder and collects what it did:
// exit code, standard error, standard output, and the time it took.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace vantrel::testing {

struct RunResult {
    int exit_code = -1;      // -1: killed or not started
    std::string err;         // standard error
    std::string out;         // standard output
    double seconds = 0.0;
};

// What to connect to the program's standard streams.
struct RunStreams {
    std::string stdin_path = "/dev/null";
    std::string stdout_path;   // empty: a file in the scratch folder, read back into `out`;
                               // otherwise this path, not read back
    int stdout_fd = -1;        // when >= 0, used as standard output instead
    bool home_set = true;      // HOME is the scratch folder; false: HOME unset
    std::vector<std::string> extra_env;   // further "NAME=value" entries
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

// A scratch folder, removed afterwards.
class ScratchDir {
public:
    ScratchDir() {
        std::string templ = (std::filesystem::temp_directory_path() / "vantrel_app_XXXXXX").string();
        path_ = ::mkdtemp(templ.data()) ? templ : std::string();
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Runs the program with `args` (argv[1..]) in `dir`, with HOME set to `dir`
// (unless asked otherwise) and USERPROFILE unset. Kills it after `limit_seconds`.
inline RunResult run_vantrel(const ScratchDir& dir, const std::vector<std::string>& args,
                             const RunStreams& streams = {}, double limit_seconds = 20.0) {
    RunResult result;
    const std::string err_path = dir.file(".stderr");
    const std::string out_path = streams.stdout_path.empty() ? dir.file(".stdout") : streams.stdout_path;

    std::vector<std::string> env_text;
    for (char** e = environ; *e != nullptr; ++e) {
        std::string v = *e;
        if (v.rfind("USERPROFILE=", 0) == 0 || v.rfind("HOME=", 0) == 0) continue;
        env_text.push_back(v);
    }
    if (streams.home_set) env_text.push_back("HOME=" + dir.path());
    env_text.insert(env_text.end(), streams.extra_env.begin(), streams.extra_env.end());
    std::vector<char*> envp;
    for (auto& v : env_text) envp.push_back(v.data());
    envp.push_back(nullptr);

    std::vector<std::string> argv_text = {VANTREL_BINARY};
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argv_text) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, streams.stdin_path.c_str(), O_RDONLY, 0);
    if (streams.stdout_fd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, streams.stdout_fd, 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addchdir_np(&actions, dir.path().c_str());

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return result;

    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (elapsed > limit_seconds) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = slurp(err_path);
    if (streams.stdout_fd < 0 && streams.stdout_path.empty()) result.out = slurp(out_path);
    return result;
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

// The first line of a report that starts with the banner and an empty line:
// the message itself.
inline std::string first_message_line(const std::string& err) {
    const auto lines = lines_of(after_start(err));
    return lines.size() >= 3 ? lines[2] : std::string();
}

// Seconds a header error may take; sanitizer builds start more slowly.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr double kQuickSeconds = 5.0;
#else
inline constexpr double kQuickSeconds = 1.0;
#endif

}  // namespace vantrel::testing
