// Choosing a preset with -p: the category and name queries, the exact-name
// rule for names that are part of other names, and the ambiguity reports.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/options.h"
#include "presets/preset_catalogue.h"

namespace vantrel {
namespace {

struct Captured {
    ParseOutcome outcome;
    CommandLineOptions options;
    std::string text;
};

Captured select(const PresetCatalogue& catalogue, const char* value) {
    Captured c;
    char* data = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&data, &size);
    c.outcome = select_preset("-p", value, catalogue, c.options, out);
    std::fclose(out);
    c.text.assign(data, size);
    std::free(data);
    return c;
}

TEST(PresetSelection, QueriesChooseOneRowOrNone) {
    const PresetCatalogue catalogue;
    struct Case {
        const char* value;
        bool proceed;
        int category, row;  // -1, -1: nothing selected
        const char* says;   // a line the report must hold (or null)
    };
    const Case cases[] = {
        {"GEN/0x1007", true, 0, 14, nullptr},
        {"generic/CONSTANT", true, 0, 0, nullptr},
        {"gen/same but", true, 0, 1, nullptr},
        {"WEB/0x1a001", true, 1, 55, nullptr},
        {"us (75 \xB5s)/0xb0002", true, 3, 47, nullptr},  // the micro sign matches as a byte
        {"europe/0x2011", true, 2, 59, nullptr},
        // A whole name, case aside, chooses it though a sibling contains it.
        {"AM/AM Transmitter - Europe", true, 4, 0, nullptr},
        {"am/am transmitter - north america", true, 4, 2, nullptr},
        {"AM/AM TRANSMITTER - EUROPE - MORE BASS", true, 4, 1, nullptr},
        {"AM RADIO STATIONS/soft am transmitter - europe", true, 4, 6, nullptr},
        // Part of several names and equal to none: ambiguous.
        {"AM/Transmitter - Europe", false, -1, -1,
         "Match: AM Transmitter - Europe - More bass - Aborting"},
        {"AM/AM Transmitter - Europ", false, -1, -1,
         "Match: AM Transmitter - Europe - More bass - Aborting"},
        {"europe/bs412", false, -1, -1, "Match: FM Europe preset 0x2012 (BS412) - Aborting"},
        {"STATIONS/0x1007", false, -1, -1,
         "Category name is ambiguous. Use -p without arguments to get a list of"},
        // A whole category name counts as one category.
        {"FM RADIO STATIONS - US (75 \xB5s)/0x1007", true, 3, 14, nullptr},
        // Matches that find nothing leave the selection unset; the run goes on.
        {"GEN/no such row", true, -1, -1, nullptr},
        {"no such category/x", true, -1, -1, nullptr},
        {"no such category", true, -1, -1,
         "Preset name not specified; listing all presets in category."},
        // Separators and sub-headings are never matched.
        {"GEN/@GENERIC", true, -1, -1, nullptr},
        {"AM/REDUCED CPU", true, -1, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const Captured got = select(catalogue, c.value);
        EXPECT_EQ(got.outcome.proceed, c.proceed) << got.text;
        if (!c.proceed) {
            EXPECT_EQ(got.outcome.exit_code, 1);
        }
        EXPECT_EQ(got.options.preset_category, c.category) << got.text;
        EXPECT_EQ(got.options.preset_row, c.row) << got.text;
        if (c.says != nullptr) {
            EXPECT_NE(got.text.find(std::string(c.says) + "\n"), std::string::npos) << got.text;
        } else if (c.proceed) {
            EXPECT_EQ(got.text, "");
        }
    }
}

// Every row, typed as the listing prints it (in UTF-8, with its category's
// name, which may hold a "/"), selects that row.
TEST(PresetSelection, EveryListedNameSelectsItsRow) {
    const PresetCatalogue catalogue;
    for (int c = 0; c < catalogue.category_count(); ++c) {
        for (int r = 0; r < catalogue.row_count(c); ++r) {
            const PresetEntry& entry = catalogue.row(c, r);
            if (!entry.is_preset()) continue;
            const std::string listed =
                console_text(catalogue.category(c).name) + "/" + console_text(entry.name);
            SCOPED_TRACE(listed);
            const Captured got = select(catalogue, listed.c_str());
            EXPECT_TRUE(got.outcome.proceed) << got.text;
            EXPECT_EQ(got.options.preset_category, c);
            EXPECT_EQ(got.options.preset_row, r);
        }
    }
}

TEST(PresetSelection, NameMatchingFoldsOnlyAsciiLetters) {
    EXPECT_TRUE(name_matches("FM RADIO STATIONS - EUROPE (50 \xB5s)", "europe (50 \xB5S)"));
    EXPECT_FALSE(name_matches("FM RADIO STATIONS - EUROPE (50 \xB5s)", "(50 \x95s)"));
    EXPECT_TRUE(name_matches("anything", ""));
    EXPECT_TRUE(name_equals("Soft AM", "SOFT am"));
    EXPECT_FALSE(name_equals("Soft AM", "Soft AM "));
}

}  // namespace
}  // namespace vantrel
