// The README's first steps as a new user takes them: the demo builds what the
// README's first examples run, the build installs the program and the FM
// output tool by name, and the README's FM example lines run as written (the
// binaries found where the README says, a bare `vantrel` on the PATH as the
// install puts it there) on a generated signal.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "run_vantrel.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

std::string source_file(const std::string& name) {
    return slurp(std::string(VANTREL_SOURCE_DIR) + "/" + name);
}

std::string folder_of(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

// The targets the demo's build line names.
std::vector<std::string> demo_targets() {
    const std::string demo = source_file("tools/demo.sh");
    std::smatch line;
    std::vector<std::string> targets;
    if (!std::regex_search(demo, line, std::regex(R"(tools/build\.sh"? Release ([^>\n]*))")))
        return targets;
    const std::string names = line[1];
    const std::regex word(R"([A-Za-z_]+)");
    for (std::sregex_iterator w(names.begin(), names.end(), word), end; w != end; ++w)
        targets.push_back(w->str());
    return targets;
}

// The README's command lines that run the FM output tool from the build
// folder (in its shell blocks, the comment taken off), and the commands in
// its text (between backquotes) that name fm.kvs.
struct FmExample {
    std::vector<std::string> exports;  // make fm.kvs
    std::vector<std::string> runs;     // run the tool on it
};

FmExample readme_fm_example() {
    const std::string readme = source_file("README.md");
    FmExample example;
    bool in_block = false;
    for (const std::string& line : lines_of(readme)) {
        if (line.rfind("```", 0) == 0) {
            in_block = !in_block;
            continue;
        }
        if (in_block && line.find("build/release/vantrel_fmtap ") != std::string::npos)
            example.runs.push_back(line.substr(0, line.find(" #")));
    }
    const std::regex quoted(R"(`((vantrel|vantrel_fmtap) [^`]*fm\.kvs[^`]*)`)");
    for (std::sregex_iterator q(readme.begin(), readme.end(), quoted), end; q != end; ++q) {
        const std::string command = (*q)[1];
        (command.find("-x fm.kvs") != std::string::npos ? example.exports : example.runs)
            .push_back(command);
    }
    return example;
}

// `text` (a settings file, CR LF line ends) with `key` of `section` set to
// `value`; false when the file has no such entry.
bool set_entry(std::string& text, const std::string& section, const std::string& key,
               const std::string& value) {
    const std::size_t start = text.find("[" + section + "]\r\n");
    if (start == std::string::npos) return false;
    const std::size_t end = text.find("\r\n[", start);
    const std::size_t at = text.find("\r\n" + key + "=", start);
    if (at == std::string::npos || (end != std::string::npos && at > end)) return false;
    const std::size_t from = at + 2 + key.size() + 1;
    text.replace(from, text.find("\r\n", from) - from, value);
    return true;
}

uint32_t wav_rate(const std::string& bytes) {
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0) return 0;
    return uint32_t(uint8_t(bytes[24])) | uint32_t(uint8_t(bytes[25])) << 8 |
           uint32_t(uint8_t(bytes[26])) << 16 | uint32_t(uint8_t(bytes[27])) << 24;
}

TEST(FirstSteps, TheDemoBuildsWhatTheFirstExamplesRunAndTheBuildInstallsThem) {
    const std::vector<std::string> targets = demo_targets();
    for (const char* needed : {"vantrel", "vantrel_fmtap", "vantrel_siggen"})
        EXPECT_NE(std::find(targets.begin(), targets.end(), needed), targets.end())
            << "the demo does not build " << needed;
    // What `cmake --install` copies, and where.
    const std::string install = slurp(std::string(VANTREL_BUILD_DIR) + "/cmake_install.cmake");
    for (const char* program : {"vantrel", "vantrel_fmtap"}) {
        const std::string copied = std::string(
                                       "DESTINATION \"${CMAKE_INSTALL_PREFIX}/bin\" TYPE "
                                       "EXECUTABLE FILES \"") +
                                   VANTREL_BUILD_DIR + "/" + program + "\"";
        EXPECT_NE(install.find(copied), std::string::npos) << program << " is not installed";
    }
}

TEST(FirstSteps, TheReadmesFmExampleRunsAsWritten) {
    const FmExample example = readme_fm_example();
    ASSERT_FALSE(example.exports.empty()) << "no command of the README makes fm.kvs";
    ASSERT_GE(example.runs.size(), 2u) << "the README's FM example lines are gone";

    const ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    // The README's build/release is the build's own folder; a bare name runs
    // from the PATH, where the install puts the programs.
    std::filesystem::create_directories(dir.file("build"));
    ASSERT_EQ(::symlink(folder_of(VANTREL_FMTAP_BINARY).c_str(), dir.file("build/release").c_str()),
              0);
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"),
                                   siggen::wav_bytes(siggen::programme(44100, 1.0), 44100)));
    RunStreams shell;
    shell.program = "/bin/sh";
    const char* path = std::getenv("PATH");
    shell.extra_env = {"PATH=" + folder_of(VANTREL_BINARY) + ":" + folder_of(VANTREL_FMTAP_BINARY) +
                           ":" + (path ? path : "/usr/bin:/bin"),
                       "TMPDIR=" + dir.path()};

    for (const std::string& command : example.exports) {
        SCOPED_TRACE(command);
        const RunResult r = run_vantrel(dir, {"-c", command}, shell);
        ASSERT_EQ(r.exit_code, 0) << r.err;
    }
    // The switches the README says to set.
    std::string fm = slurp(dir.file("fm.kvs"));
    for (const char* key :
         {"Enabled", "RDS encoder enabled", "RDS RadioText Enabled",
          "Calculate FM signal even if no FM high samplerate output is generated"})
        ASSERT_TRUE(set_entry(fm, "FM Transmitter", key, "1")) << key;
    ASSERT_TRUE(set_entry(fm, "FM Transmitter", "Polar stereo", "0"));
    spill(dir.file("fm.kvs"), fm);

    for (const std::string& command : example.runs) {
        SCOPED_TRACE(command);
        std::filesystem::remove(dir.file("composite.wav"));
        const RunResult r = run_vantrel(dir, {"-c", command}, shell);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        const std::string composite = slurp(dir.file("composite.wav"));
        EXPECT_EQ(wav_rate(composite), 176400u) << "no composite at four times 44.1 kHz";
        EXPECT_GT(composite.size(), 44u + 4u * 176400u * 9u / 10u)
            << "less than 0.9 s of composite";
    }
}

}  // namespace
}  // namespace vantrel::testing
