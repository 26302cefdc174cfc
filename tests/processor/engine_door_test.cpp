// The door's headers, with every header of the tree they include, reach no
// header of the framework, the chain or the modules: what the front end and
// the benchmark see of the engine is the door alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = VANTREL_SOURCE_DIR;

// The tree's headers `file` includes (quoted or in angle brackets, with or
// without a space), each resolved from the root, else from the file's own
// folder; system headers are left out.
std::vector<std::string> tree_includes(const std::string& file) {
    std::ifstream in(kRoot / file);
    std::stringstream text;
    text << in.rdbuf();
    static const std::regex include(R"(^[ \t]*#[ \t]*include[ \t]*["<]([^">]+)[">])",
                                    std::regex::multiline);
    std::vector<std::string> found;
    const std::string s = text.str();
    for (std::sregex_iterator it(s.begin(), s.end(), include), end; it != end; ++it) {
        const std::string name = (*it)[1];
        if (fs::is_regular_file(kRoot / name)) {
            found.push_back(name);
            continue;
        }
        const fs::path near = (fs::path(file).parent_path() / name).lexically_normal();
        if (fs::is_regular_file(kRoot / near)) found.push_back(near.generic_string());
    }
    return found;
}

// Every header of the tree `start` reaches, itself included.
std::set<std::string> reached(const std::string& start) {
    std::set<std::string> seen;
    std::vector<std::string> open{start};
    while (!open.empty()) {
        const std::string file = open.back();
        open.pop_back();
        if (!seen.insert(file).second) continue;
        for (const std::string& next : tree_includes(file)) open.push_back(next);
    }
    return seen;
}

TEST(EngineDoor, ItsHeadersReachNoFrameworkChainOrModuleHeader) {
    // The walk follows the includes: the door reaches the settings records.
    EXPECT_EQ(reached("processor/engine_door.h").count("settings/engine_settings.h"), 1u);
    for (const char* door : {"processor/engine_door.h", "processor/block_timer_summary.h"}) {
        ASSERT_TRUE(fs::is_regular_file(kRoot / door)) << door;
        const std::set<std::string> headers = reached(door);
        for (const std::string& h : headers)
            for (const char* inner : {"framework/", "chain/", "modules/"})
                EXPECT_NE(h.rfind(inner, 0), 0u) << door << " reaches " << h;
    }
}

}  // namespace
