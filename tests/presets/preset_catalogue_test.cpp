// The built-in preset catalogue against its table: category order and
// sizes, the display-only rows, the identifier scheme and the shared
// identifiers of the categories, and the single-byte names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "presets/preset_catalogue.h"

namespace vantrel {
namespace {

std::vector<int32_t> preset_ids(const PresetCatalogue& c, int category, int from = 0, int to = -1) {
    std::vector<int32_t> ids;
    const int end = to < 0 ? c.row_count(category) : to;
    for (int r = from; r < end; ++r) {
        if (c.row(category, r).is_preset()) ids.push_back(c.row(category, r).id);
    }
    return ids;
}

TEST(PresetCatalogue, CategoriesInOrderWithTheirRows) {
    const PresetCatalogue c;
    struct Category {
        const char* name;
        int rows;
        int presets;
        int32_t* position;
    };
    PresetCatalogue& m = const_cast<PresetCatalogue&>(c);
    const Category categories[] = {
        {"GENERIC PRESETS", 68, 66, &m.generic_category},
        {"WEB/DAB/HD RADIO STATIONS", 66, 66, &m.web_category},
        {"FM RADIO STATIONS - EUROPE (50 \xB5s)", 60, 58, &m.fm_europe_category},
        {"FM RADIO STATIONS - US (75 \xB5s)", 48, 48, &m.fm_us_category},
        {"AM RADIO STATIONS", 8, 6, &m.am_category},
    };
    ASSERT_EQ(c.category_count(), 5);
    int total = 0;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(c.category(i).name, categories[i].name);
        EXPECT_EQ(c.row_count(i), categories[i].rows);
        EXPECT_EQ(static_cast<int>(preset_ids(c, i).size()), categories[i].presets);
        EXPECT_EQ(*categories[i].position, i);
        total += c.row_count(i);
    }
    EXPECT_EQ(total, 250);
    EXPECT_EQ(c.current_parameter_set, nullptr);
    // The micro sign is one byte.
    EXPECT_EQ(std::strlen(c.category(2).name), 34u);
    EXPECT_EQ(static_cast<unsigned char>(c.category(2).name[31]), 0xB5);
}

TEST(PresetCatalogue, SeparatorsAndSubHeadingsStandWhereTheTableHasThem) {
    const PresetCatalogue c;
    struct Row {
        int category, row;
        bool separator;
        const char* heading;
    };
    const Row rows[] = {
        {0, 3, true, nullptr},
        {0, 4, false, "@GENERIC PRESETS - USER PRESETS"},
        {2, 48, true, nullptr},
        {2, 49, false, "@FM EUROPE (50 \xB5s) - BS412 PRESETS"},
        {4, 4, true, nullptr},
        {4, 5, false, "@AM RADIO SOUND - REDUCED CPU USAGE (SOFTER)"},
    };
    int display_rows = 0;
    for (int k = 0; k < c.category_count(); ++k) {
        for (int r = 0; r < c.row_count(k); ++r) display_rows += c.row(k, r).is_preset() ? 0 : 1;
    }
    EXPECT_EQ(display_rows, 6);
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.category << "/" << r.row);
        const PresetEntry& e = c.row(r.category, r.row);
        EXPECT_EQ(e.id, 0);
        EXPECT_FALSE(e.is_preset());
        EXPECT_EQ(e.is_separator(), r.separator);
        if (r.heading != nullptr) {
            EXPECT_EQ(e.name, r.heading);
        }
    }
}

TEST(PresetCatalogue, AmRowsCarryTheirRowIndex) {
    const PresetCatalogue c;
    const char* const names[] = {"AM Transmitter - Europe", "AM Transmitter - Europe - More bass",
                                 "AM Transmitter - North America",
                                 "AM Transmitter - North America - More bass", "", "",
                                 "Soft AM Transmitter - Europe", "Soft AM Transmitter - North America"};
    for (int r = 0; r < 8; ++r) {
        if (!c.row(4, r).is_preset()) continue;
        EXPECT_EQ(c.row(4, r).id, r);
        EXPECT_EQ(c.row(4, r).name, names[r]);
    }
    EXPECT_EQ(preset_ids(c, 4), (std::vector<int32_t>{0, 1, 2, 3, 6, 7}));
}

TEST(PresetCatalogue, NamesFollowTheirCategoryPattern) {
    const PresetCatalogue c;
    // Outside AM: a family above the low 12 bits, a number from 1 within it,
    // and the identifier in the name in lower-case hexadecimal.
    EXPECT_EQ(c.row(0, 0).name, "Constant volume, increased stereo");
    EXPECT_EQ(c.row(0, 1).name, "  Same but reduced noise");
    for (int k = 0; k < 4; ++k) {
        std::set<std::string> seen;
        for (int r = 0; r < c.row_count(k); ++r) {
            const PresetEntry& e = c.row(k, r);
            if (!e.is_preset()) continue;
            SCOPED_TRACE(e.name);
            EXPECT_GT(e.id >> 12, 0);
            EXPECT_GT(e.id & 0xFFF, 0);
            EXPECT_TRUE(seen.insert(e.name).second) << "duplicate name";
            if (k == 0 && r < 2) continue;
            char hex[16];
            std::snprintf(hex, sizeof(hex), "0x%x", static_cast<unsigned>(e.id));
            const char* suffix = k == 0 ? (r == 2 ? "" : " (soft)")
                                 : k == 1 ? ""
                                 : k == 2 ? (r < 48 ? " (50 \xB5s)" : " (BS412)")
                                          : " (75 \xB5s)";
            const char* word = k == 0 ? "Generic" : k == 1 ? "Web/DAB/HD" : k == 2 ? "FM Europe" : "FM US";
            EXPECT_EQ(e.name, std::string(word) + " preset " + hex + suffix);
        }
    }
    EXPECT_EQ(c.row(0, 14).id, 0x1007);  // the default preset
    EXPECT_EQ(c.row(0, 67).id, 0x11001);
    EXPECT_EQ(c.row(1, 55).id, 0x1a001);
    EXPECT_EQ(c.row(2, 59).id, 0x2011);
}

TEST(PresetCatalogue, IdentifiersSharedBetweenCategories) {
    const PresetCatalogue c;
    const auto generic = preset_ids(c, 0, 5);
    auto web = preset_ids(c, 1);
    const auto europe = preset_ids(c, 2, 0, 48);
    const auto bs412 = preset_ids(c, 2, 50);
    const auto us = preset_ids(c, 3);

    EXPECT_EQ(us, europe);
    EXPECT_EQ(bs412.size(), 10u);
    // Web is the generic list with three identifiers of its own added.
    for (int32_t own : {0x2009, 0x19002, 0x1a001}) {
        EXPECT_EQ(std::count(generic.begin(), generic.end(), own), 0);
        web.erase(std::find(web.begin(), web.end(), own));
    }
    EXPECT_EQ(web, generic);

    std::map<int32_t, int> categories_of;
    for (int k = 0; k < 4; ++k) {
        std::set<int32_t> ids;
        for (int32_t id : preset_ids(c, k)) ids.insert(id);
        for (int32_t id : ids) ++categories_of[id];
    }
    std::set<int32_t> everywhere;
    for (auto [id, n] : categories_of) {
        if (n == 4) everywhere.insert(id);
    }
    const std::set<int32_t> expected = {0x2017,  0x2013,  0x2001,  0x2003,  0x2004,  0x2005,  0x2007,
                                        0x200b,  0x1007,  0x27001, 0x27002, 0x27003, 0x27004, 0x27005,
                                        0x19004, 0x20001, 0x4001,  0x4003,  0x1e002, 0x1e003, 0x1e004,
                                        0x300a,  0x3001,  0x5001,  0x23001, 0x18001, 0x7001,  0xb0002};
    EXPECT_EQ(everywhere, expected);
    for (int32_t id : bs412) EXPECT_EQ(categories_of[id], 1) << std::hex << id;
}

}  // namespace
}  // namespace vantrel
