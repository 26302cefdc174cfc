// tools/tidy.sh run on a small planted tree (a copy of the script and of
// .clang-tidy, one source with a function over the line limit, and its
// compile commands): the list of long functions lets a listed function pass
// at or under its size, and fails one that grew, one not listed and an entry
// whose function is no longer over the limit.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/scratch_dir.h"

namespace {

using vantrel::test_support::ScratchDir;

struct TidyRun {
    int status = -1;
    std::string output;  // standard output and error
};

std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A class member of some 125 lines and a short free function.
std::string planted_source() {
    std::string text = "struct Box {\n    int big(int x);\n};\n\nint Box::big(int x) {\n";
    for (int i = 0; i < 122; ++i) text += "    x += " + std::to_string(i) + ";\n";
    return text + "    return x;\n}\n\nint small() { return 1; }\n";
}

// Plants the tree in `dir` with `list` as tools/long_functions.txt (none
// when null) and runs the script with `arguments` before the build folder.
TidyRun run_tidy(const ScratchDir& dir, const char* list, const std::string& arguments) {
    namespace fs = std::filesystem;
    const fs::path root = dir.path();
    fs::create_directories(root / "tools");
    fs::create_directories(root / "b");
    fs::copy_file(fs::path(VANTREL_SOURCE_DIR) / "tools/tidy.sh", root / "tools/tidy.sh",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(VANTREL_SOURCE_DIR) / ".clang-tidy", root / ".clang-tidy",
                  fs::copy_options::overwrite_existing);
    std::ofstream(root / "box.cpp") << planted_source();
    std::ofstream(root / "b/compile_commands.json")
        << "[{\"directory\": \"" << root.string() << "\", \"command\": \"c++ -std=c++20 -c "
        << (root / "box.cpp").string() << "\", \"file\": \"" << (root / "box.cpp").string()
        << "\"}]\n";
    std::error_code ec;
    fs::remove(root / "tools/long_functions.txt", ec);
    if (list != nullptr) std::ofstream(root / "tools/long_functions.txt") << list;
    const std::string command = "TMPDIR='" + dir.path() + "' VANTREL_TEST_JOBS=1 bash '" +
                                (root / "tools/tidy.sh").string() + "' " + arguments + " '" +
                                (root / "b").string() + "' 2>&1";
    TidyRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

TEST(TidyScript, ListedLongFunctionsMayOnlyShrink) {
    struct Case {
        const char* what;
        const char* list;     // tools/long_functions.txt (null: none)
        int status;           // of the script
        const char* message;  // a part of its output
    };
    const Case cases[] = {
        {"a long function that is not listed", nullptr, 1,
         "box.cpp: Box::big is 12"},  // its size, some 125 lines
        {"a long function listed with room to spare", "# long\nbox.cpp Box::big 200\n", 0,
         "box.cpp: Box::big shrank to "},
        {"a long function that grew past its listed size", "box.cpp Box::big 101\n", 1,
         " lines, past its 101 in tools/long_functions.txt"},
        {"an entry whose function is short now", "box.cpp Box::big 200\nbox.cpp small 130\n", 1,
         "box.cpp: small is no longer over the limit (or is gone): take it out"},
        {"an entry whose function is gone", "box.cpp Box::big 200\ngone.cpp Gone::away 140\n", 1,
         "gone.cpp: Gone::away is no longer over the limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        ASSERT_FALSE(dir.path().empty());
        const TidyRun run = run_tidy(dir, c.list, "");
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

TEST(TidyScript, ListModeWritesTheLongFunctionsWithTheirSizes) {
    ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    const TidyRun listed = run_tidy(dir, "# the header stays\ngone.cpp Gone::away 140\n", "--list");
    ASSERT_EQ(listed.status, 0) << listed.output;
    const std::string list = read_file(dir.file("tools/long_functions.txt"));
    EXPECT_EQ(list.rfind("# the header stays\nbox.cpp Box::big 12", 0), 0u) << list;
    EXPECT_EQ(list.find("Gone::away"), std::string::npos) << list;
    EXPECT_EQ(list.find("small"), std::string::npos) << list;

    // The list it wrote lets the same tree pass.
    const TidyRun checked = run_tidy(dir, list.c_str(), "");
    EXPECT_EQ(checked.status, 0) << checked.output;
    EXPECT_EQ(checked.output.find("shrank"), std::string::npos) << checked.output;
}

}  // namespace
