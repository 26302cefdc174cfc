// The include-direction check (tools/layer_check.py) run on small planted
// trees, each with a Layout table of its own, and on the repository itself.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace {

using vantrel::test_support::ScratchDir;

// The source folder is compiled in, so the script is found from whatever folder the test program
// is started in.
const std::string kScript = std::string(VANTREL_SOURCE_DIR) + "/tools/layer_check.py";

constexpr const char* kLayout =
    "# tree\n\n## Layout\n\n| folder | what is there |\n|---|---|\n"
    "| `platform/` | threads |\n| `engine/` | the module base |\n"
    "| `engine/dsp/` | kernels |\n| `modules/shared/` | shared helpers |\n"
    "| `modules/` | families |\n| `chain/` | the chain |\n| `processor/` | the door |\n"
    "| `app/` | main |\n| `bench/` | the benchmark |\n\n## After\n\n| `late/` | not a row |\n";

// The tests expect a status of 0, 1 or 2, so the starting -1 fails them when the check could not
// be started or did not exit normally.
struct CheckRun {
    int status = -1;
    std::string output;
};

// Runs the check on `root`, its standard error with its output.
CheckRun run_check(const std::string& root) {
    CheckRun run;
    const std::string command = "python3 '" + kScript + "' '" + root + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    // A report line longer than 511 characters comes in pieces that the loop joins again: one of
    // 600, its newline included, arrives as 511 and 89.
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    // The output is read to its end first, so the script cannot block on a full pipe while pclose
    // waits for it. What comes back is a wait status, not the exit status, hence the macros below.
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// Replaces a file that is already there, which lets a case swap a clean file for a faulty one
// (bench/bench_main.cpp) and a test take the table out of README.md. The stream is a temporary
// that closes at the end of its statement, so the text is written out before the check reads it.
void write_file(const std::string& root, const std::string& path, const std::string& text) {
    const std::filesystem::path full = std::filesystem::path(root) / path;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full) << text;
}

using Files = std::vector<std::pair<std::string, std::string>>;

// A tree whose includes all follow the layout.
const Files kClean = {
    {"platform/thread.h", "#pragma once\n"},
    {"engine/chain_module.h", "#pragma once\n#include \"platform/thread.h\"\n#include <vector>\n"},
    {"engine/dsp/band.h", "#pragma once\n#include \"engine/chain_module.h\"\n"},
    {"engine/dsp/band.cpp", "#include \"band.h\"\n#include \"engine/dsp/band.h\"\n"},
    {"modules/shared/helpers.h", "#pragma once\n#include \"engine/dsp/band.h\"\n"},
    {"modules/restore/filler.cpp", "#include \"modules/shared/helpers.h\"\n"},
    {"modules/stereo/delay.h", "#pragma once\n#include \"modules/shared/helpers.h\"\n"},
    {"chain/processing_chain.h", "#pragma once\n#include \"modules/stereo/delay.h\"\n"},
    {"processor/engine_door.h",
     "#pragma once\n#include \"chain/processing_chain.h\"\n#include <engine/dsp/band.h>\n"},
    {"app/main.cpp",
     "#include \"modules/stereo/delay.h\"\n#include \"late/x.h\"\n"
     "#include <processor/engine_door.h>\n#include\"app/options.h\"\n"},
    {"app/options.h", "#pragma once\n#include<vector>\n"},
    {"bench/bench_main.cpp", "#include \"processor/engine_door.h\"\n#include \"app/options.h\"\n"},
    {"late/x.h", "#include \"app/unknown.h\"\n"},
};

// Guards against false alarms. The clean tree holds angle brackets, includes without a space, a
// header named relative to its own folder, and app/main.cpp including a family's header directly,
// which the door rule lets through.
TEST(LayerCheck, PassesATreeWhoseIncludesFollowTheLayout) {
    ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    write_file(dir.path(), "README.md", kLayout);
    for (const auto& [path, text] : kClean) write_file(dir.path(), path, text);
    const CheckRun run = run_check(dir.path());
    EXPECT_EQ(run.status, 0) << run.output;
}

// Plants one fault at a time in an otherwise clean tree, so a report can only come from that
// fault.
TEST(LayerCheck, FailsOnEachPlantedFaultNamingTheFileAndLine) {
    struct Case {
        const char* what;
        Files planted;        // added to the clean tree
        const char* ties;     // tools/layer_ties.txt (null: none)
        const char* message;  // a part of the report
    };
    const Case cases[] = {
        {"a lower layer includes a higher one",
         {{"platform/clock.h", "#pragma once\n\n#include \"app/main.h\"\n"}, {"app/main.h", ""}},
         nullptr,
         "platform/clock.h:3: includes app/main.h, of app/"},
        {"the module base includes a kernel of the room after it",
         {{"engine/stream.cpp", "#include \"engine/dsp/band.h\"\n"}},
         nullptr,
         "engine/stream.cpp:1: includes engine/dsp/band.h, of engine/dsp/"},
        {"an upward include written relative to the file",
         {{"engine/window.cpp", "// windows\n#include \"dsp/band.h\"\n"}},
         nullptr,
         "engine/window.cpp:2: includes engine/dsp/band.h"},
        {"a shared helper includes a family",
         {{"modules/shared/gate.h", "#include \"modules/stereo/delay.h\"\n"}},
         nullptr,
         "modules/shared/gate.h:1: includes modules/stereo/delay.h, of modules/"},
        {"one family borrows another's header",
         {{"modules/restore/dovo.cpp", "#include \"modules/stereo/delay.h\"\n"}},
         nullptr,
         "the restore family includes modules/stereo/delay.h of the stereo family"},
        {"two files of one row include each other",
         {{"engine/a.h", "#include \"engine/b.h\"\n"},
          {"engine/b.h", ""},
          {"engine/b.cpp", "#include \"engine/a.h\"\n"}},
         nullptr,
         "engine/a and engine/b include each other"},
        {"a lower layer includes a higher one in angle brackets",
         {{"platform/clock.h", "#pragma once\n\n#include <app/main.h>\n"}, {"app/main.h", ""}},
         nullptr,
         "platform/clock.h:3: includes app/main.h, of app/"},
        {"an upward include written without a space",
         {{"platform/clock.h", "#pragma once\n#include\"app/main.h\"\n"}, {"app/main.h", ""}},
         nullptr,
         "platform/clock.h:2: includes app/main.h, of app/"},
        {"an upward include in angle brackets written without a space",
         {{"engine/stream.cpp", "// streams\n\n  #  include<engine/dsp/band.h>\n"}},
         nullptr,
         "engine/stream.cpp:3: includes engine/dsp/band.h, of engine/dsp/"},
        {"the front end reaches past the door",
         {{"app/options.cpp",
           "#include \"app/options.h\"\n#include \"chain/processing_chain.h\"\n"}},
         nullptr,
         "app/options.cpp:2: includes chain/processing_chain.h, behind the door"},
        {"the benchmark reaches a header of the processor beside the door",
         {{"bench/bench_main.cpp", "#include<processor/block_timer_summary.h>\n"},
          {"processor/block_timer_summary.h", "#pragma once\n"}},
         nullptr,
         "bench/bench_main.cpp:1: includes processor/block_timer_summary.h, behind the door"},
        {"the front end reaches the module base, which is above it, past the door",
         {{"app/wav_reader.cpp", "#include \"../engine/dsp/band.h\"\n"}},
         nullptr,
         "app/wav_reader.cpp:1: includes engine/dsp/band.h, behind the door"},
        {"three files of one row include each other in a loop",
         {{"engine/a.h", "#pragma once\n#include \"engine/b.h\"\n"},
          {"engine/b.h", "#include <engine/c.h>\n"},
          {"engine/c.h", ""},
          {"engine/c.cpp", "#include \"engine/c.h\"\n\n#include \"engine/a.h\"\n"}},
         nullptr,
         "engine/a.h:2: engine/a -> engine/b -> engine/c -> engine/a include each other in a "
         "loop: engine/a includes engine/b (engine/a.h:2), engine/b includes engine/c "
         "(engine/b.h:1), engine/c includes engine/a (engine/c.cpp:3)"},
        {"three listed pairs that make a loop",
         {{"engine/a.h", "#include \"engine/b.h\"\n#include \"engine/c.h\"\n"},
          {"engine/b.h", "#include \"engine/a.h\"\n#include \"engine/c.h\"\n"},
          {"engine/c.h", "#include \"engine/a.h\"\n#include \"engine/b.h\"\n"}},
         "engine/a engine/b\nengine/a engine/c\nengine/b engine/c\n",
         "include each other in a loop"},
        {"a listed pair no longer includes each other",
         {},
         "# ties\nengine/chain_module engine/stream_format\n",
         "engine/chain_module and engine/stream_format no longer include each other"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        // Stops before any write, since an empty root would make the planted paths relative to the
        // current folder.
        ASSERT_FALSE(dir.path().empty());
        write_file(dir.path(), "README.md", kLayout);
        for (const auto& [path, text] : kClean) write_file(dir.path(), path, text);
        // Comes after the clean files, so that a planted file of the same path wins.
        for (const auto& [path, text] : c.planted) write_file(dir.path(), path, text);
        if (c.ties != nullptr) write_file(dir.path(), "tools/layer_ties.txt", c.ties);
        const CheckRun run = run_check(dir.path());
        // Exactly 1 means faults were found; a missing table gives 2. An uncaught Python exception
        // also exits with 1, so the message below has to be there as well.
        EXPECT_EQ(run.status, 1) << c.what << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.what << "\n" << run.output;
    }
}

// One tree serves both halves, so the second run differs from the first only in its README.md.
TEST(LayerCheck, ListedTiesPassAndATreeWithoutALayoutFails) {
    ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    write_file(dir.path(), "README.md", kLayout);
    for (const auto& [path, text] : kClean) write_file(dir.path(), path, text);
    write_file(dir.path(), "engine/a.h", "#include \"engine/b.h\"\n");
    write_file(dir.path(), "engine/b.cpp", "#include \"engine/a.h\"\n");
    write_file(dir.path(), "engine/b.h", "");
    // Names the pair in the reverse of the order in which the files were planted and adds a
    // trailing comment; neither may keep the tie from matching.
    write_file(dir.path(), "tools/layer_ties.txt", "engine/b engine/a  # the order is free\n");
    const CheckRun listed = run_check(dir.path());
    EXPECT_EQ(listed.status, 0) << listed.output;

    // The tie and the sources stay, but without a table there are no layers to judge by, and the
    // check must say so and not pass.
    write_file(dir.path(), "README.md", "# tree\n\nno table\n");
    const CheckRun none = run_check(dir.path());
    EXPECT_EQ(none.status, 2) << none.output;
    EXPECT_NE(none.output.find("no Layout table"), std::string::npos) << none.output;
}

// Runs on the real sources, so an include added anywhere against the README's table fails here,
// with the file and line in the output.
TEST(LayerCheck, TheRepositoryFollowsItsLayout) {
    const CheckRun run = run_check(VANTREL_SOURCE_DIR);
    EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
