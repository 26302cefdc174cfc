#pragma once
// The catalogue of built-in presets: five categories of rows, each row a
// preset identifier with the name the user sees and types after -p. It is
// built once from compiled-in data and never changes; the only state that
// moves is the parameter set that the preset setters address while a preset
// body runs.
//
// Glossary: a "row" is a PresetEntry; a "separator" is a row with identifier
// 0 and an empty name; a "sub-heading" is a row with identifier 0 whose name
// begins with "@". Neither is a preset.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantrel {

class ParameterSet;

struct PresetEntry {
    PresetEntry(int32_t identifier, const char* text) : id(identifier), name(text) {}

    int32_t id;        // preset identifier (the row index in the AM category)
    std::string name;  // display name, single-byte text

    bool is_separator() const { return name.empty(); }
    bool is_sub_heading() const { return !name.empty() && name[0] == '@'; }
    bool is_preset() const { return !is_separator() && !is_sub_heading(); }
};

struct PresetCategory {
    char name[64] = {};                                 // at most 63 characters
    std::vector<std::unique_ptr<PresetEntry>> entries;  // display order
};

class PresetCatalogue {
public:
    PresetCatalogue();                  // builds the whole catalogue
    ~PresetCatalogue();                 // releases every row and category
    PresetCatalogue(const PresetCatalogue&) = delete;
    PresetCatalogue& operator=(const PresetCatalogue&) = delete;

    int category_count() const { return static_cast<int>(categories.size()); }
    const PresetCategory& category(int index) const { return *categories[index]; }
    int row_count(int category_index) const {
        return static_cast<int>(categories[category_index]->entries.size());
    }
    const PresetEntry& row(int category_index, int row_index) const {
        return *categories[category_index]->entries[row_index];
    }

    // The parameter set the preset setters address; null outside preset
    // application.
    ParameterSet* current_parameter_set = nullptr;
    std::vector<std::unique_ptr<PresetCategory>> categories;
    int32_t generic_category = -1;
    int32_t web_category = -1;
    int32_t fm_europe_category = -1;
    int32_t fm_us_category = -1;
    int32_t am_category = -1;

private:
    void build_catalogue();
    void free_categories();
};

}  // namespace vantrel
