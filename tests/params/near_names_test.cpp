// Names a settings file gives that are another name but for letter case and
// blanks: how they fold and how their differences are worded, and what the
// reader's rules rely on of every name the program knows (no key begins
// like a section header, none has blanks at its ends).

#include "params/near_names.h"
#include "params/noise_profiles.h"
#include "params/settings_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vantrel {
namespace {

constexpr NameEnds kKey{"before it", "before '='"};

TEST(NearNames, FoldedAlikeAndTheDifferencesWorded) {
    struct Case {
        const char* written;
        const char* meant;
        const char* differences;  // as name_differences words them
    };
    const Case cases[] = {
        {"Post amplifier", "Post amplifier", ""},
        {"post amplifier", "Post amplifier", ", in other letter case"},
        {"POST AMPLIFIER", "Post amplifier", ", in other letter case"},
        {"Post  amplifier", "Post amplifier",
         ", with one blank between \"Post\" and \"amplifier\" where the line has 2 blanks"},
        {"Post\tamplifier", "Post amplifier",
         ", with one blank between \"Post\" and \"amplifier\" where the line has a tab"},
        {"Post \tamplifier", "Post amplifier",
         ", with one blank between \"Post\" and \"amplifier\" where the line has a blank and a "
         "tab"},
        {"Post\t\tamplifier", "Post amplifier",
         ", with one blank between \"Post\" and \"amplifier\" where the line has 2 tabs"},
        {"Post amplifier ", "Post amplifier", ", without the blank before '='"},
        {"Post amplifier  ", "Post amplifier", ", without the blanks before '='"},
        {" Post amplifier", "Post amplifier", ", without the blank before it"},
        {"\tPost amplifier\t", "Post amplifier", ", without the blanks before it and before '='"},
        {"Bass protection  -  Clip level", "Bass protection - Clip level",
         ", with one blank between \"protection\" and \"-\" where the line has 2 blanks, with one "
         "blank between \"-\" and \"Clip\" where the line has 2 blanks"},
        {" post  amplifier ", "Post amplifier",
         ", in other letter case, with one blank between \"Post\" and \"amplifier\" where the "
         "line has 2 blanks, without the blanks before it and before '='"},
        // A name that holds a doubled blank of its own is told as such.
        {"Min 0", "Min    0",
         ", with 4 blanks between \"Min\" and \"0\" where the line has a blank"},
        // Only ASCII letters fold: a byte beyond ASCII stays as it is.
        {"\xC9t\xE9", "\xC9t\xE9", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(folded_name(c.written), folded_name(c.meant));
        EXPECT_EQ(name_differences(c.written, c.meant, kKey), c.differences);
    }
    // Names that differ in more than case and blanks do not fold alike.
    const char* apart[][2] = {
        {"Post amplfier", "Post amplifier"},
        {"Postamplifier", "Post amplifier"},
        {"\xE9t\xE9", "\xC9t\xE9"},
        {"Post_amplifier", "Post amplifier"},
    };
    for (const auto& pair : apart) EXPECT_NE(folded_name(pair[0]), folded_name(pair[1])) << pair[0];
}

// A section header is matched with every blank set aside, inside its words
// too: "[FinalLimiter]" is "[Final Limiter]" with a blank left out.
TEST(NearNames, SectionsWithTheirBlanksSetAsideAndTheDifferencesWorded) {
    constexpr NameEnds kSection{"after '['", "before ']'"};
    struct Case {
        const char* written;
        const char* meant;
        const char* differences;
    };
    const Case cases[] = {
        {"Final Limiter", "Final Limiter", ""},
        {"FinalLimiter", "Final Limiter",
         ", with one blank between \"Final\" and \"Limiter\" where the line has none"},
        {"finallimiter", "Final Limiter",
         ", in other letter case, with one blank between \"Final\" and \"Limiter\" where the "
         "line has none"},
        {"Final Lim iter", "Final Limiter",
         ", with no blank inside \"Limiter\" where the line has a blank"},
        {"Fin\tal  Limiter ", "Final Limiter",
         ", with no blank inside \"Final\" where the line has a tab, with one blank between "
         "\"Final\" and \"Limiter\" where the line has 2 blanks, without the blank before ']'"},
        {"MultibandCompressor3", "Multiband Compressor 3",
         ", with one blank between \"Multiband\" and \"Compressor\" where the line has none, "
         "with one blank between \"Compressor\" and \"3\" where the line has none"},
        {" stereo", "Stereo", ", in other letter case, without the blank after '['"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(blanks_set_aside(c.written), blanks_set_aside(c.meant));
        EXPECT_EQ(name_differences(c.written, c.meant, kSection), c.differences);
    }
    EXPECT_NE(blanks_set_aside("Final Limiters"), blanks_set_aside("Final Limiter"));
    EXPECT_NE(blanks_set_aside("[Final Limiter"), blanks_set_aside("Final Limiter"));
    EXPECT_EQ(name_differences("Final Limiters", "Final Limiter", kSection), "");
}

// Every name the import matches a file against: the keys of every value of
// every setting a settings file sets, by section, the older entries the conversions read
// and the noise profiles' sections with their keys.
struct KnownKey {
    std::string section;
    std::string key;
};

// The sections the noise profiles are written in, at their largest: every
// channel, every bin.
SettingsDocument largest_noise_profiles() {
    NoiseProfileSet profiles[kNoiseProfiles];
    for (NoiseProfileSet& p : profiles) {
        p.block_size = 2 * (NoiseProfileSet::kBins - 1);
        p.channel_count = NoiseProfileSet::kChannels;
    }
    SettingsDocument doc;
    write_noise_profiles(profiles, doc);
    return doc;
}

// `read_only`: the settings a settings file sets (the configuration
// group's saved values); else every value of every registered item.
std::vector<KnownKey> every_known_key(bool read_only) {
    EngineSettings engine;
    ChainSettings chain;
    SettingsModel model(engine, chain);
    ParameterSet& set = model.parameters();
    std::vector<KnownKey> keys;
    const GroupRange read = set.group_range(kGroupConfiguration);
    for (int32_t pos = read_only ? read.from : 0; pos < (read_only ? read.to : set.count()); ++pos) {
        Parameter* p = set.at(pos);
        if (read_only && !p->is_saved()) continue;
        for (int i = 0; i < p->value_count(); ++i) {
            if (read_only && p->value_text(i) == nullptr) continue;
            const char* name = p->value_name(i);
            keys.push_back({p->section_name() != nullptr ? p->section_name() : "",
                            name != nullptr ? name : ""});
        }
    }
    keys.push_back({"Multiband Compressor", "Equalize before multiband-compression"});
    keys.push_back({"Pre Compressor", "Dual band"});
    keys.push_back({"Pre Compressor", "Third band"});
    for (const auto& [section, entries] : largest_noise_profiles()) {
        for (const auto& entry : entries) keys.push_back({section, entry.first});
    }
    return keys;
}

// A line whose first character other than blanks is "[" is read as a
// section header: that holds only because no key of any item begins so
// (were one to, its line would be read as a header, and its entries' values
// would go nowhere).
TEST(NearNames, NoKeyBeginsLikeAHeader) {
    for (const KnownKey& k : every_known_key(false)) {
        const std::size_t first = k.key.find_first_not_of(" \t");
        EXPECT_FALSE(first != std::string::npos && k.key[first] == '[')
            << "[" << k.section << "] " << k.key;
    }
}

// A key with blanks at its ends, or a "=", could never be written as an
// entry line that the reader gives back whole; the lines that tell a near
// key or section name the blanks at the line's ends only, and a header
// without "]" opens the section with the empty name, which holds no
// setting.
TEST(NearNames, EverySettingAFileSetsHasAKeyAndSectionWithoutBlanksAtTheirEnds) {
    const std::vector<KnownKey> keys = every_known_key(true);
    // The walk reaches the settings (a curve's points among them).
    for (const char* key : {"Post amplifier", "PEQ 1016 Hz"}) {
        EXPECT_TRUE(std::any_of(keys.begin(), keys.end(),
                                [key](const KnownKey& k) { return k.key == key; }))
            << key;
    }
    for (const KnownKey& k : keys) {
        SCOPED_TRACE("[" + k.section + "] " + k.key);
        for (const std::string& name : {k.section, k.key}) {
            ASSERT_FALSE(name.empty());
            EXPECT_NE(name.front(), ' ');
            EXPECT_NE(name.front(), '\t');
            EXPECT_NE(name.back(), ' ');
            EXPECT_NE(name.back(), '\t');
            EXPECT_EQ(name.find_first_of("\r\n"), std::string::npos);
        }
        EXPECT_EQ(k.key.find('='), std::string::npos);
        EXPECT_EQ(k.section.find(']'), std::string::npos);
    }
}

// A header is told as nearly one known section: no two of them are alike
// once case and blanks are set aside, and none holds a bracket, which a
// header's own brackets would be taken for.
TEST(NearNames, NoTwoSectionsAreAlikeWithTheirBlanksSetAside) {
    std::map<std::string, std::string> sections;
    for (const KnownKey& k : every_known_key(false)) {
        if (k.section.empty()) continue;
        EXPECT_EQ(k.section.find_first_of("[]"), std::string::npos) << k.section;
        const auto [at, added] = sections.emplace(blanks_set_aside(k.section), k.section);
        EXPECT_TRUE(added || at->second == k.section) << at->second << " and " << k.section;
    }
    EXPECT_GT(sections.size(), 40u);
}

// The sections the import knows as the noise profiles' are every one the
// writer writes them in: no export of them is told as nearly another.
TEST(NearNames, TheNoiseProfilesSectionsAreThoseTheWriterWrites) {
    std::set<std::string> written;
    for (const auto& section : largest_noise_profiles()) written.insert(section.first);
    const std::vector<std::string> known = noise_profile_sections();
    EXPECT_EQ(written, std::set<std::string>(known.begin(), known.end()));
}

}  // namespace
}  // namespace vantrel
