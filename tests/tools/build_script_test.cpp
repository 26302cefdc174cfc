// tools/build.sh run with a stand-in for cmake that records its command
// lines: the build takes its number of jobs from CMAKE_BUILD_PARALLEL_LEVEL,
// else every core, and passes the targets named after the build type.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/scratch_dir.h"

namespace {

using vantrel::test_support::ScratchDir;

// Runs tools/build.sh with `arguments` and the environment entries `env`
// ("NAME=value ...", or empty), cmake being a script that appends its
// arguments to calls.txt; what the stand-in was called with, one call a line.
std::string build_calls(const ScratchDir& dir, const std::string& env,
                        const std::string& arguments) {
    const std::string fake = dir.file("cmake");
    std::ofstream(fake) << "#!/bin/sh\necho \"$*\" >> '" << dir.file("calls.txt") << "'\n";
    ::chmod(fake.c_str(), 0755);
    std::remove(dir.file("calls.txt").c_str());
    std::ostringstream command;
    command << "env -u CMAKE_BUILD_PARALLEL_LEVEL " << env << " PATH='" << dir.path()
            << ":'\"$PATH\" TMPDIR='" << dir.path() << "' bash '" << VANTREL_SOURCE_DIR
            << "/tools/build.sh' " << arguments << " >/dev/null 2>&1";
    if (std::system(command.str().c_str()) != 0) return "build.sh failed";
    std::ifstream in(dir.file("calls.txt"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string cores() {
    FILE* pipe = ::popen("nproc", "r");
    char buffer[32] = {};
    if (pipe == nullptr) return "?";
    const bool read = std::fgets(buffer, sizeof buffer, pipe) != nullptr;
    ::pclose(pipe);
    std::string n = read ? buffer : "?";
    while (!n.empty() && n.back() == '\n') n.pop_back();
    return n;
}

TEST(BuildScript, TakesItsJobCountFromTheEnvironmentElseEveryCore) {
    ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    struct Case {
        const char* what;
        const char* env;
        const char* arguments;
        const char* jobs;     // null: every core
        const char* targets;  // after the job count, as build.sh passes them
    };
    const Case cases[] = {
        {"a job count", "CMAKE_BUILD_PARALLEL_LEVEL=3", "Release vantrel", "3",
         " --target vantrel"},
        {"an empty job count", "CMAKE_BUILD_PARALLEL_LEVEL=", "Release", nullptr, ""},
        {"none", "", "Release vantrel vantrel_fmtap", nullptr, " --target vantrel vantrel_fmtap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream line;
        line << "\n--build " << VANTREL_SOURCE_DIR << "/build/release -j "
             << (c.jobs ? std::string(c.jobs) : cores()) << c.targets << "\n";
        const std::string calls = build_calls(dir, c.env, c.arguments);
        EXPECT_NE(calls.find("-DVANTREL_TESTS=ON"), std::string::npos) << calls;
        EXPECT_NE(calls.find(line.str()), std::string::npos) << calls;
    }
}

}  // namespace
