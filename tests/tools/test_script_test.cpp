// tools/job_slot.sh, which holds tools/test.sh's heavy processes to its job
// count, on a pool of two slots: a third command waits until one of two ends,
// and a command killed outright frees its slot.
// tools/test.sh stopped by a signal while its builds run, on a planted tree
// (a copy of the script and of its job slot runner, a setup that installs
// nothing) with stand-ins for cmake, whose builds each make a temporary
// folder and then wait to be killed, and for python3, so that the layer
// check passes at once: the stop ends every process of the run, leaves
// nothing in the temporary folder, and says which phases passed, which were
// not finished and which did not run. A Ctrl-C to the script's process
// group, which also ends its builds (as ninja ends on one), starts no
// further phase. The progress line says what a phase's log shows it doing,
// after its tests too. The Release tests' shuffled runs run whatever the
// tests before them did, and the log says which part failed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"

extern char** environ;

namespace {

using vantrel::test_support::ScratchDir;
namespace fs = std::filesystem;

void write_script(const fs::path& path, const std::string& text) {
    std::ofstream(path) << text;
    ::chmod(path.c_str(), 0755);
}

// Plants the tree and the stand-ins in `dir`: tree/tools/ holds the script,
// its slot runner and a setup that does nothing; bin/ the stand-ins. A
// stand-in build writes "building <folder> <its process number> <its
// lane's>" (the lane: the process that started its phase) to the named
// pipe `events` once it has made its temporary folder. On SIGINT it reads a
// line from the named pipe `go` and then exits 130, as ninja does on a
// Ctrl-C.
void plant(const ScratchDir& dir) {
    const fs::path root = dir.path();
    fs::create_directories(root / "tree/tools");
    fs::create_directories(root / "bin");
    fs::create_directories(root / "tmp");
    for (const char* name : {"test.sh", "job_slot.sh"}) {
        fs::copy_file(fs::path(VANTREL_SOURCE_DIR) / "tools" / name, root / "tree/tools" / name,
                      fs::copy_options::overwrite_existing);
    }
    write_script(root / "tree/tools/setup.sh", "#!/bin/sh\nexit 0\n");
    write_script(root / "bin/python3", "#!/bin/sh\nexit 0\n");
    write_script(root / "bin/cmake",
                 "#!/bin/sh\n"
                 "if [ \"$1\" = --build ]; then\n"
                 "  mktemp -d >/dev/null || exit 1\n"
                 "  trap 'read go <\"" +
                     (root / "go").string() +
                     "\"; kill $sleeper; exit 130' INT\n"
                     "  sleep 100000 &\n"
                     "  sleeper=$!\n"
                     "  lane=$(cut -d' ' -f4 /proc/$PPID/stat)\n"
                     "  echo \"building $2 $$ $lane\" >'" +
                     (root / "events").string() +
                     "'\n"
                     "  wait $sleeper\n"
                     "  exit 1\n"
                     "fi\n"
                     "exit 0\n");
    ::mkfifo((root / "events").c_str(), 0600);
    ::mkfifo((root / "go").c_str(), 0600);
}

// Adds to the planted tree a stand-in for env that holds the stop's look
// for the run's processes (env -u ...), the first time, until a line comes
// down the named pipe `hold`: the stop has then begun and ended nothing.
void hold_the_stop(const ScratchDir& dir) {
    const fs::path root = dir.path();
    write_script(root / "bin/env",
                 "#!/bin/sh\n"
                 "if [ \"$1\" = -u ] && ! [ -e '" +
                     (root / "held").string() +
                     "' ]; then\n"
                     "  : >'" +
                     (root / "held").string() +
                     "'\n"
                     "  read go <'" +
                     (root / "hold").string() +
                     "'\n"
                     "fi\n"
                     "exec /usr/bin/env \"$@\"\n");
    ::mkfifo((root / "hold").c_str(), 0600);
}

struct Stopped {
    int status = -1;               // the script's exit status (-1: it did not exit)
    std::string output;            // its standard output and error
    std::vector<pid_t> builds;     // the stand-in builds' process numbers
    std::vector<pid_t> lanes;      // the lanes that started them
    std::vector<std::string> tmp;  // what is left in its temporary folder
};

// Reads `fd` a line at a time into `text` until a line holds `wanted` (true)
// or the end comes (false).
bool read_until(int fd, std::string& text, const std::string& wanted) {
    char c;
    std::string line;
    while (::read(fd, &c, 1) == 1) {
        text += c;
        if (c != '\n') {
            line += c;
            continue;
        }
        if (line.find(wanted) != std::string::npos) return true;
        line.clear();
    }
    return false;
}

// Starts the planted script with two jobs, waits until the layer check has
// passed and both lanes' first builds are running, sends `signal` (to the
// script, or to the process group it leads, as Ctrl-C does), calls `after`
// with the script's output and the events, and reads its output to the end.
Stopped stop_the_script(const ScratchDir& dir, int signal, bool to_group = false,
                        const std::function<void(Stopped&, int, int)>& after = {}) {
    Stopped run;
    const fs::path root = dir.path();
    const int events = ::open((root / "events").c_str(), O_RDWR);
    int out[2];
    if (events < 0 || ::pipe(out) != 0) return run;

    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind("PATH=", 0) == 0 || entry.rfind("TMPDIR=", 0) == 0 ||
            entry.rfind("VANTREL_TEST_JOBS=", 0) == 0 || entry.rfind("VANTREL_SLOTS=", 0) == 0)
            continue;
        env.push_back(entry);
    }
    const char* path = std::getenv("PATH");
    env.push_back("PATH=" + (root / "bin").string() + ":" + (path ? path : "/usr/bin:/bin"));
    env.push_back("TMPDIR=" + (root / "tmp").string());
    env.push_back("VANTREL_TEST_JOBS=2");
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string script = (root / "tree/tools/test.sh").string();
    char bash[] = "bash";
    char* argv[] = {bash, script.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, events);
    // The script starts with the stop signals at their default, whatever
    // this test program was started with (ctest run in the background
    // ignores SIGINT), so that it can catch them; in a process group of its
    // own.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaults, s);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    pid_t pid = -1;
    const int spawned = ::posix_spawnp(&pid, "bash", &actions, &attributes, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        ::close(events);
        return run;
    }

    const bool layers = read_until(out[0], run.output, "== layers: passed");
    std::string building;
    for (int i = 0; i < 2 && layers; ++i) {
        std::string line;
        if (!read_until(events, line, "building")) break;
        building += line;
    }
    std::istringstream lines(building);
    std::string word, folder;
    pid_t build = 0, lane = 0;
    while (lines >> word >> folder >> build >> lane) {
        run.builds.push_back(build);
        run.lanes.push_back(lane);
    }
    ::kill(to_group ? -pid : pid, signal);
    if (after) after(run, out[0], events);
    // The script's end first, then what it wrote: a process that it left
    // behind would hold the pipe open, and a read to its end would wait for
    // that process.
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    ::fcntl(out[0], F_SETFL, O_NONBLOCK);
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, n);
    ::close(out[0]);
    ::close(events);
    for (const fs::directory_entry& entry : fs::directory_iterator(root / "tmp"))
        run.tmp.push_back(entry.path().filename().string());
    return run;
}

// Whether a process has ended (it is gone, or a zombie not yet reaped).
bool ended(pid_t pid) {
    if (::kill(pid, 0) != 0) return errno == ESRCH;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    return close != std::string::npos && text.compare(close, 4, ") Z ") == 0;
}

// The line of the closing summary that starts with the phase's name.
std::string summary_line(const std::string& output, const std::string& phase) {
    const std::size_t table = output.find("== phases:");
    if (table == std::string::npos) return "";
    std::istringstream lines(output.substr(table));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind(phase + " ", 0) == 0) return line;
    }
    return "";
}

// Reads one line from `fd` (without its newline; "" at the end).
std::string next_line(int fd) {
    std::string line;
    char c;
    while (::read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

// Starts `script` (sh -c, its $0 being `name`) through the slot runner with
// the slots in dir/slots.
pid_t start_job(const ScratchDir& dir, const std::string& script, const std::string& name) {
    std::string runner = VANTREL_SOURCE_DIR "/tools/job_slot.sh";
    std::string slots = "VANTREL_SLOTS=" + dir.file("slots");
    const char* path = std::getenv("PATH");
    std::string path_entry = std::string("PATH=") + (path ? path : "/usr/bin:/bin");
    char* envp[] = {slots.data(), path_entry.data(), nullptr};
    std::string sh = "sh", c = "-c", text = script, argument = name;
    char bash[] = "bash";
    char* argv[] = {bash,        runner.data(),   sh.data(), c.data(),
                    text.data(), argument.data(), nullptr};
    pid_t pid = -1;
    if (::posix_spawnp(&pid, "bash", nullptr, nullptr, argv, envp) != 0) return -1;
    return pid;
}

// Started jobs, killed and waited for however the test ends.
struct Jobs {
    std::vector<pid_t> pids;
    void wait_all() {
        for (pid_t& pid : pids) {
            if (pid > 0) ::waitpid(pid, nullptr, 0);
            pid = 0;
        }
    }
    ~Jobs() {
        for (pid_t pid : pids) {
            if (pid <= 0) continue;  // not started, or already waited for
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
};

TEST(JobSlot, RunsNoMoreCommandsAtOnceThanItHasSlotsAndFreesTheSlotOfAKilledOne) {
    ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    fs::create_directories(dir.file("slots"));
    ASSERT_EQ(::mkfifo(dir.file("slots/tokens").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(dir.file("events").c_str(), 0600), 0);
    const int tokens = ::open(dir.file("slots/tokens").c_str(), O_RDWR);
    const int events = ::open(dir.file("events").c_str(), O_RDWR);
    ASSERT_GE(tokens, 0);
    ASSERT_GE(events, 0);
    ASSERT_EQ(::write(tokens, "xx", 2), 2);  // two free slots

    // Twelve commands at once, each counting itself in while it runs (under
    // a lock) and keeping the highest count: never more than two.
    std::ofstream(dir.file("count")) << "0\n";
    std::ofstream(dir.file("most")) << "0\n";
    const std::string lock = "flock '" + dir.file("lock") + "' sh -c ";
    const std::string count = dir.file("count"), most = dir.file("most");
    const std::string counted = lock + "'n=$(($(cat " + count + ") + 1)); echo $n >" + count +
                                "; [ $n -le $(cat " + most + ") ] || echo $n >" + most +
                                "' && sleep 0.05 && " + lock + "'echo $(($(cat " + count +
                                ") - 1)) >" + count + "'";
    {
        Jobs jobs;
        for (int i = 0; i < 12; ++i) jobs.pids.push_back(start_job(dir, counted, "n"));
        jobs.wait_all();
    }
    std::ifstream most_in(most);
    int highest = 0;
    most_in >> highest;
    EXPECT_GE(highest, 1);
    EXPECT_LE(highest, 2);

    // Two commands that wait to be let go; the first killed outright (as a
    // hang limit does): a third starts in its slot.
    const std::string waiting = "echo \"start $0\" >'" + dir.file("events") + "' && read x <'" +
                                dir.file("release_") + "'\"$0\"";
    Jobs jobs;
    for (const char* name : {"a", "b", "c"})
        ::mkfifo(dir.file(std::string("release_") + name).c_str(), 0600);
    jobs.pids.push_back(start_job(dir, waiting, "a"));
    EXPECT_EQ(next_line(events), "start a");
    jobs.pids.push_back(start_job(dir, waiting, "b"));
    EXPECT_EQ(next_line(events), "start b");
    ::kill(jobs.pids[0], SIGKILL);
    jobs.pids.push_back(start_job(dir, waiting, "c"));
    EXPECT_EQ(next_line(events), "start c");
    for (const char* name : {"b", "c"})
        std::ofstream(dir.file(std::string("release_") + name)) << "go\n";
    jobs.wait_all();
    // Both slots come back once the commands have ended.
    char back[2];
    EXPECT_EQ(::read(tokens, back, 1) + ::read(tokens, back + 1, 1), 2);
    ::close(tokens);
    ::close(events);
}

TEST(TestScript, AStopEndsEveryProcessRemovesItsFoldersAndSaysWhichPhasesPassed) {
    struct Case {
        const char* what;
        int signal;
        const char* name;
    };
    const Case cases[] = {
        {"SIGTERM, as a timeout sends", SIGTERM, "TERM"},
        {"SIGINT, as Ctrl-C sends", SIGINT, "INT"},
        {"SIGHUP, as a closed terminal sends", SIGHUP, "HUP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        ASSERT_FALSE(dir.path().empty());
        plant(dir);
        const Stopped run = stop_the_script(dir, c.signal);
        ASSERT_EQ(run.builds.size(), 2u) << run.output;
        EXPECT_EQ(run.status, 128 + c.signal) << run.output;
        EXPECT_NE(run.output.find(std::string("stopped by SIG") + c.name), std::string::npos)
            << run.output;
        for (pid_t build : run.builds) {
            EXPECT_TRUE(ended(build)) << "build " << build;
            if (build > 0 && !ended(build))
                ::kill(build, SIGKILL);  // what the script should have ended
        }
        std::string left;
        for (const std::string& name : run.tmp) left += name + " ";
        EXPECT_EQ(left, "");
        const std::string layers = summary_line(run.output, "layers");
        EXPECT_TRUE(layers.size() > 2 && layers.compare(layers.size() - 2, 2, " 0") == 0)
            << run.output;
        for (const char* phase : {"asan-build", "tsan-build"}) {
            EXPECT_NE(summary_line(run.output, phase).find("not finished"), std::string::npos)
                << phase << "\n"
                << run.output;
        }
        for (const char* phase : {"asan-tests", "release-build", "fuzz-runs"}) {
            EXPECT_NE(summary_line(run.output, phase).find("did not run"), std::string::npos)
                << phase << "\n"
                << run.output;
        }
    }
}

// Waits until every process of `pids` has ended or a line comes down
// `events` (true, the line in `line`).
bool line_before_all_end(const std::vector<pid_t>& pids, int events, std::string& line) {
    std::vector<pollfd> fds;
    for (pid_t pid : pids) {
        const int fd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
        if (fd >= 0) fds.push_back({fd, POLLIN, 0});  // else it has ended already
    }
    fds.push_back({events, POLLIN, 0});
    bool came = false;
    std::size_t open = fds.size() - 1;
    while (open > 0 && !came) {
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
        for (std::size_t i = 0; i + 1 < fds.size(); ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & POLLIN)) continue;
            ::close(fds[i].fd);
            fds[i].fd = -1;  // poll leaves it out from now on
            --open;
        }
        if (fds.back().revents & POLLIN) came = read_until(events, line, "");
    }
    for (std::size_t i = 0; i + 1 < fds.size(); ++i)
        if (fds[i].fd >= 0) ::close(fds[i].fd);
    return came;
}

// A Ctrl-C reaches the whole process group: the builds end on it (exit 130)
// while the stop is still ending the run's processes (here it is held until
// the test has seen what the lanes do), and no lane goes on to its next
// phase (the Release build, the fuzz build).
TEST(TestScript, ACtrlCToItsProcessGroupStartsNoFurtherPhase) {
    ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    plant(dir);
    hold_the_stop(dir);
    const int go = ::open(dir.file("go").c_str(), O_RDWR);
    const int hold = ::open(dir.file("hold").c_str(), O_RDWR);
    ASSERT_GE(go, 0);
    ASSERT_GE(hold, 0);
    bool stopping = false;
    std::string started;  // a build that a lane started after the stop had begun
    const Stopped run =
        stop_the_script(dir, SIGINT, true, [&](Stopped& script, int out, int events) {
            stopping = read_until(out, script.output, "stopped by SIGINT");
            if (stopping && ::write(go, "go\ngo\n", 6) == 6)  // the two builds end
                line_before_all_end(script.lanes, events, started);
            if (::write(hold, "go\n", 3) != 3) ADD_FAILURE() << "the stop was not let go";
        });
    ::close(go);
    ::close(hold);
    ASSERT_EQ(run.builds.size(), 2u) << run.output;
    EXPECT_TRUE(stopping) << run.output;
    EXPECT_EQ(started, "");
    EXPECT_EQ(run.status, 128 + SIGINT) << run.output;
    for (const char* phase : {"asan-build", "tsan-build"}) {
        const std::string line = summary_line(run.output, phase);
        EXPECT_TRUE(line.size() > 4 && line.compare(line.size() - 4, 4, " 130") == 0)
            << phase << "\n"
            << run.output;
    }
    for (const char* phase : {"asan-tests", "tsan-tests", "release-build", "fuzz-build"}) {
        EXPECT_NE(summary_line(run.output, phase).find("did not run"), std::string::npos)
            << phase << "\n"
            << run.output;
        EXPECT_EQ(run.output.find(std::string("== ") + phase + ": started"), std::string::npos)
            << phase << "\n"
            << run.output;
    }
}

// What the progress line says of a phase from its log: the script's
// how_far, taken out of it and run on `log` alone.
std::string how_far(const ScratchDir& dir, const std::string& log) {
    std::ofstream(dir.file("phase.log")) << log;
    const std::string command =
        "bash -c 'eval \"$(sed -n \"/^how_far() {/,/^}/p\" \"$0\")\" && how_far \"$1\"' '" +
        std::string(VANTREL_SOURCE_DIR) + "/tools/test.sh' '" + dir.file("phase.log") + "'";
    std::string said;
    if (FILE* out = ::popen(command.c_str(), "r")) {
        char buffer[256];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, out)) > 0) said.append(buffer, n);
        ::pclose(out);
    }
    return said;
}

TEST(TestScript, TheProgressLineSaysWhatAPhaseDoesOnceItsTestsHaveRun) {
    const std::string tests =
        "  5/1743 Test    #3: Steady.Passes ...........   Passed    0.10 sec\n"
        "1743/1743 Test #1742: Steady.Last .............   Passed    0.20 sec\n"
        "\n100% tests passed, 0 tests failed out of 1743\n";
    const std::string second = "== second run: the tests that failed, once more, one at a time\n";
    const std::string shuffled = "shuffled runs: 84\n";
    struct Case {
        const char* what;
        std::string log;
        const char* said;
    };
    const Case cases[] = {
        {"a build", "[12/495] Building CXX object a.o\n[13/495] Linking CXX b\n",
         ", 13/495 build steps\n"},
        {"its tests", tests, ", 1743/1743 tests\n"},
        {"the second run, before its first test ends", tests + second,
         ", second run of the tests that failed\n"},
        {"the second run", tests + second + "1/2 Test #4: Flaky.Once ...   Passed    0.1 sec\n",
         ", second run of the tests that failed: 1/2 tests\n"},
        {"the shuffled runs, none ended yet", tests + shuffled, ", shuffled runs: 0/84 ended\n"},
        {"the shuffled runs, one passed and one failed",
         tests + shuffled + "shuffled: core_tests (shard 0 of 1, 0) passed\n" +
             "[  FAILED  ] A.b\n" +
             "shuffled: /b/app_tests (shard 3 of 16, -EveryRow/*, 3) failed or hung (log: "
             "/b/app_tests.shuffled.3.log)\n",
         ", shuffled runs: 2/84 ended\n"},
        {"nothing yet", "", ""},
    };
    ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    for (const Case& c : cases) EXPECT_EQ(how_far(dir, c.log), c.said) << c.what;
}

// What the Release tests' phase does when its parts fail: the script's
// release_tests, taken out of it and run with stand-ins for ctest (one
// program test listed), the pattern, the first run with its second run
// and the shuffled runs, each failing or passing as the case says. The
// shuffled runs, the only Release run of the program and preset tests,
// run whatever the run before them did, and the log says which part
// failed. (They were skipped without a word when a test failed once and
// passed on its second run.)
struct ReleaseTestsRun {
    int status = -1;
    std::string said;
};
ReleaseTestsRun release_tests(bool first_passes, bool shuffled_pass) {
    const std::string stand_ins =
        "ctest() { echo \"  Test #1: AppRun.Passes\"; }; "
        "shuffled_pattern() { cat >/dev/null; echo \"AppRun[.]\"; }; "
        "second_run() { echo first run; return " +
        std::string(first_passes ? "0" : "1") +
        "; }; "
        "release_shuffled() { echo shuffled runs; return " +
        std::string(shuffled_pass ? "0" : "1") + "; }; ";
    const std::string command =
        "bash -c 'eval \"$(sed -n \"/^release_tests() {/,/^}/p\" \"$0\")\" && " + stand_ins +
        "here=/nowhere width=2 release_tests' '" + std::string(VANTREL_SOURCE_DIR) +
        "/tools/test.sh'";
    ReleaseTestsRun run;
    if (FILE* out = ::popen(command.c_str(), "r")) {
        char buffer[256];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, out)) > 0) run.said.append(buffer, n);
        const int raw = ::pclose(out);
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    return run;
}

TEST(TestScript, TheShuffledRunsRunWhenTheTestsBeforeThemFailedAndTheLogSaysWhatFailed) {
    const std::string first_failed =
        "release tests: the tests outside the shuffled runs failed (see their second run above); "
        "the shuffled runs follow all the same\n";
    const std::string shuffled_failed = "release tests: the shuffled runs failed\n";
    struct Case {
        const char* what;
        bool first_passes;
        bool shuffled_pass;
        int status;
        std::string said;
    };
    const Case cases[] = {
        {"all pass", true, true, 0, "first run\nshuffled runs\n"},
        {"a test failed before the shuffled runs (or passed only on its second run, unlisted)",
         false, true, 1, "first run\n" + first_failed + "shuffled runs\n"},
        {"the shuffled runs failed", true, false, 1,
         "first run\nshuffled runs\n" + shuffled_failed},
        {"both failed", false, false, 1,
         "first run\n" + first_failed + "shuffled runs\n" + shuffled_failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReleaseTestsRun run = release_tests(c.first_passes, c.shuffled_pass);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.said, c.said);
    }
}

}  // namespace
