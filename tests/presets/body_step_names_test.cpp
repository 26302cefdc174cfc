// Every step line of the preset body sources names the parameter it sets:
// the first word of its comment is the settings key the parameter set holds
// for the step's identifier, the band number filled in (a key template such
// as "Mb5Frq%02d" is not a name), one step to a line. A step whose
// identifier no list registers says so in its comment. The comments are not
// data the program keeps, so the walk reads the sources (the folder given
// by VANTREL_SOURCE_DIR) and counts the lines it checked against the steps
// the bodies send, so that a line it failed to read cannot pass unseen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "presets/preset_bodies.h"
#include "tests/params/lists_fixture.h"

namespace vantrel::test {
namespace {

constexpr const char* kUnregistered = "no list registers this identifier";
constexpr const char* kStepCalls[] = {"flag(", "number(", "text(", "curve("};

// The length of the step call that starts at `at` (through its closing
// parenthesis), or 0 when no step call starts there.
std::size_t step_call_at(const std::string& line, std::size_t at) {
    bool named = false;
    for (const char* call : kStepCalls) {
        named = named || line.compare(at, std::strlen(call), call) == 0;
    }
    if (!named) return 0;
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = at; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '\\') ++i;
            else if (c == '"') quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return i + 1 - at;
        }
    }
    return 0;
}

struct LineVerdict {
    bool step = false;    // the line holds a step
    std::string problem;  // empty when the line names its step as it should
};

// Checks one source line against the keys of `set`.
LineVerdict check_line(const std::string& line, const ParameterSet& set) {
    LineVerdict v;
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) return v;
    const std::size_t length = step_call_at(line, start);
    if (length == 0) return v;
    v.step = true;
    const std::size_t end = start + length;
    if (end >= line.size() || line[end] != ',') {
        v.problem = "a step that does not end at its comma";
        return v;
    }
    const std::size_t comment = line.find("//", end);
    for (std::size_t i = end + 1; i < std::min(comment, line.size()); ++i) {
        if (line[i] == ' ') continue;
        v.problem = "more than one step on the line";
        return v;
    }
    const int32_t id = std::atoi(line.c_str() + line.find('(', start) + 1);
    if (comment == std::string::npos) {
        v.problem = "a bare step " + std::to_string(id);
        return v;
    }
    std::string text = line.substr(comment + 2);
    text.erase(0, text.find_first_not_of(' '));
    const Parameter* p = set.find(id);
    const char* key = p != nullptr ? p->keys().key : "";
    if (*key == '\0') {
        if (text != kUnregistered) {
            v.problem = "step " + std::to_string(id) + " has no key: \"" +
                        std::string(kUnregistered) + "\" expected";
        }
        return v;
    }
    const std::string named = text.substr(0, text.find(' '));
    if (named != key) {
        v.problem = "step " + std::to_string(id) + " names \"" + named + "\", its key is \"" + key +
                    "\"";
    }
    return v;
}

struct Case {
    const char* line;
    bool step;
    const char* problem;  // a part of the problem told, "" when the line passes
};

const Case kCases[] = {
    {"    number(833, 51.148f),               // Mb3Frq01", true, ""},
    {"    number(833, 51.148f),               // Mb3Frq01 Center frequency band 1", true, ""},
    {"    number(835, 51.148f),               // Mb3Frq03", true, ""},
    {"    number(833, 51.148f),               // Mb3Frq%02d", true, "its key is \"Mb3Frq01\""},
    {"    number(834, 51.148f),               // Mb3Frq01", true, "its key is \"Mb3Frq02\""},
    {"    number(218, 1.0f),                  // NoisLvl%d", true, "its key is \"NoisLvl1\""},
    {"    number(833, 51.148f),", true, "a bare step 833"},
    {"    flag(244, 1), flag(245, 0),", true, "more than one step"},
    {"    text(3181, \"Old\"),                  // Mb34", true, ""},
    {"    text(3181, \"a // b\"),               // Mb34", true, ""},
    {"    text(9042, \"x\", kGiven),  // FmRdsRT", true, ""},
    {"    flag(4147, 0),                      // no list registers this identifier", true, ""},
    {"    flag(4147, 0),                      // Mb3Enab", true, "has no key"},
    {"    at(26, {-11.4f, -11.2f}, kChosen),", false, ""},
    {"constexpr PresetStep kCommon[] = {", false, ""},
};

TEST(BodyStepNames, TheLineCheckTellsEachFault) {
    ListsPlaces places;
    const ParameterSet set(make_standard_lists(places.places));
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.line);
        const LineVerdict v = check_line(c.line, set);
        EXPECT_EQ(v.step, c.step);
        if (*c.problem == '\0') {
            EXPECT_EQ(v.problem, "");
        } else {
            EXPECT_NE(v.problem.find(c.problem), std::string::npos) << v.problem;
        }
    }
}

// The steps the bodies send, each array element once (a segment that
// several bodies share counts once).
std::size_t steps_sent() {
    std::set<const PresetStep*> steps;
    for (const PresetBody& body : preset_bodies()) {
        for (const PresetSegment& segment : body.segments) {
            for (const PresetStep& s : segment) steps.insert(&s);
        }
    }
    return steps.size();
}

TEST(BodyStepNames, EveryStepOfEveryBodyNamesTheKeyOfItsIdentifier) {
    const std::filesystem::path folder = std::filesystem::path(VANTREL_SOURCE_DIR) / "presets";
    ASSERT_TRUE(std::filesystem::is_directory(folder))
        << "the preset body sources are not at " << folder << " (VANTREL_SOURCE_DIR)";
    ListsPlaces places;
    const ParameterSet set(make_standard_lists(places.places));
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".cpp") files.push_back(entry.path());
    }
    std::size_t step_lines = 0;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file);
        ASSERT_TRUE(in) << file;
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const LineVerdict v = check_line(line, set);
            step_lines += v.step ? 1 : 0;
            EXPECT_EQ(v.problem, "") << file.filename().string() << ":" << number << ": " << line;
        }
    }
    EXPECT_EQ(step_lines, steps_sent())
        << "the step lines read and the steps the bodies send differ in number";
}

}  // namespace
}  // namespace vantrel::test
