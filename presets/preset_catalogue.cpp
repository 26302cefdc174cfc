/*
 * Builds the category list from compiled-in rows when the catalogue is constructed and empties it
 * again in the destructor. Categories are collected in a local vector and moved into the member at
 * the end, while their positions are noted on the way.
 */
#include "presets/preset_catalogue.h"

#include <cstring>

#include "presets/catalogue_rows.h"

namespace vantrel {

PresetCatalogue::PresetCatalogue() { build_catalogue(); }

PresetCatalogue::~PresetCatalogue() { free_categories(); }

void PresetCatalogue::build_catalogue() {
    generic_category = web_category = fm_europe_category = fm_us_category = am_category = -1;
    generic_category = 0;
    int32_t* const next_position[] = {&web_category, &fm_europe_category, &fm_us_category,
                                      &am_category};
    std::vector<std::unique_ptr<PresetCategory>> built;
    for (const auto& source : catalogue_data::kCategories) {
        auto category = std::make_unique<PresetCategory>();
        // Copies at most 63 characters into the zeroed 64-byte buffer, so a longer name is cut and
        // still ends in a zero.
        std::strncpy(category->name, source.name, sizeof(category->name) - 1);
        for (std::size_t r = 0; r < source.row_count; ++r) {
            category->entries.push_back(
                std::make_unique<PresetEntry>(source.rows[r].id, source.rows[r].name));
        }
        built.push_back(std::move(category));
        const std::size_t done = built.size();
        // The source order decides which position means what: generic is 0, and after the first
        // category is stored, done = 1 becomes the web position, then 2, 3 and 4 for FM Europe, FM
        // US and AM. At done = 5 no position is left to fill.
        if (done <= std::size(next_position)) *next_position[done - 1] = static_cast<int32_t>(done);
    }
    categories = std::move(built);
}

void PresetCatalogue::free_categories() {
    for (auto& category : categories) category->entries.clear();
    categories.clear();
}

}  // namespace vantrel
