// tools/second_run.sh, CI's second run of the failed Release tests, run on a
// planted CTest folder: a test that fails once and then passes is forgiven
// only when the list of known flaky tests names it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/scratch_dir.h"

namespace {

using vantrel::test_support::ScratchDir;

struct SecondRun {
    int status = -1;
    std::string output;  // standard output and error
    std::string report;  // the report file ("" when none was written)
};

std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Plants three tests in `dir` (one that passes, one that fails on its first
// run and passes after, one that always fails; `tests` picks them by a
// ctest -R pattern), writes `list` as the list of flaky tests, and runs the
// second-run script on them.
SecondRun run_second_run(const ScratchDir& dir, const std::string& list, const std::string& tests) {
    std::ofstream(dir.file("CTestTestfile.cmake"))
        << "add_test(Steady.Passes \"sh\" \"-c\" \"exit 0\")\n"
        << "add_test(Flaky.FailsOnce \"sh\" \"-c\" \"if [ -e '" << dir.file("once")
        << "' ]; then exit 0; else touch '" << dir.file("once") << "'; exit 1; fi\")\n"
        << "add_test(Broken.AlwaysFails \"sh\" \"-c\" \"exit 1\")\n";
    std::ofstream(dir.file("flaky.txt")) << list;
    const std::string command = "TMPDIR='" + dir.path() +
                                "' bash '" VANTREL_SOURCE_DIR "/tools/second_run.sh' '" +
                                dir.path() + "' '" + dir.file("flaky.txt") + "' '" +
                                dir.file("report.txt") + "' -j 3 -R '" + tests + "' 2>&1";
    SecondRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.report = read_file(dir.file("report.txt"));
    return run;
}

TEST(SecondRun, ForgivesOnlyListedTestsThatPassOnTheirSecondRun) {
    struct Case {
        const char* what;
        const char* list;     // the list of flaky tests
        const char* tests;    // which of the planted tests run (ctest -R)
        int status;           // of the script
        const char* message;  // a part of the output (and of the report when reported)
        bool reported;        // whether the report holds the message (else none is written)
    };
    const Case cases[] = {
        {"every test passes on its first run", "", "Steady", 0, "100% tests passed", false},
        {"a test not on the list passes only on its second run", "", "Steady|Flaky", 1,
         "Flaky.FailsOnce failed on its first run and passed on its second, and ", true},
        {"another test is listed, not the one that passed on its second run",
         "Broken.AlwaysFails  mends itself\n", "Flaky", 1, "does not list it as flaky", true},
        {"a listed test passes on its second run",
         "# known flaky tests\nFlaky.FailsOnce  a race under load  # being mended\n",
         "Steady|Flaky", 0,
         "Flaky.FailsOnce failed on its first run and passed on its second: forgiven, as a "
         "known flaky test (a race under load)",
         true},
        {"a listed test fails on its second run too", "Broken.AlwaysFails  fails at times\n",
         "Broken", 1, "Broken.AlwaysFails failed on its first run and on its second", true},
        {"a listed test passes on its first run", "Steady.Passes  timed out once\n", "Steady", 0,
         "Steady.Passes passed on its first run, though listed as flaky", true},
        {"a list entry gives no reason", "Flaky.FailsOnce\n", "Steady", 1,
         "Flaky.FailsOnce has no reason", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        ASSERT_FALSE(dir.path().empty());
        const SecondRun run = run_second_run(dir, c.list, c.tests);
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        if (c.reported) {
            EXPECT_NE(run.report.find(c.message), std::string::npos) << run.report;
        } else {
            EXPECT_EQ(run.report, "") << run.output;
        }
    }
}

}  // namespace
