#pragma once
// The catalogue of built-in presets: five categories of rows, each row a
// preset identifier with the name the user sees and types after -p. It is
// built once from compiled-in data and never changes; the only state that
// moves is the parameter set that the preset setters address while a preset
// body runs. The catalogue also applies a preset: the dispatcher
// (preset_dispatcher.cpp) and the setters with the body interpreter
// (preset_setters.cpp).
//
// Glossary: a "row" is a PresetEntry; a "separator" is a row with identifier
// 0 and an empty name; a "sub-heading" is a row with identifier 0 whose name
// begins with "@". Neither is a preset.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "presets/preset_bodies.h"

namespace vantrel {

class ParameterSet;
struct PresetBody;
struct PresetEngine;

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

    // Applies the preset `id` as the category at position `category` serves
    // it: the audio settings reset, the category's settings, the preset's
    // body, the parameters applied to the engine, the preset's direct engine
    // writes, the default crossovers and the AGC start level. A category
    // position of no category runs only the last two.
    void apply_builtin_preset(ParameterSet& set, PresetEngine& engine, int32_t category, int32_t id);
    // The -p road: the preset of a catalogue row (a row whose identifier is
    // not above 0 stands for its row index), then the MB3 band states
    // cleared and the parameters read back from the engine. A position or row
    // outside the catalogue changes nothing.
    void apply_preset_by_index(ParameterSet& set, PresetEngine& engine, int32_t category, int32_t row);

    // What a catalogue row runs when applied, beyond its category's own
    // settings: the body (BodyId::none where it runs none) and whether the
    // row writes engine settings from its literal table instead (the AM rows
    // and the engine-literal generic rows). Separators, sub-headings and
    // positions outside the catalogue run nothing.
    struct RowService {
        BodyId body = BodyId::none;
        bool engine_literal = false;
    };
    RowService row_service(int32_t category, int32_t row_index) const;

    // The setters of preset bodies: each hands its value as settings-file
    // text to the parameter `id` of `current_parameter_set` (a flag as "1"
    // or "0", a float as "%.9f"); an identifier with no parameter is skipped,
    // and without a current parameter set nothing happens.
    void set_bool_param(int32_t id, uint8_t flag);
    void set_float_param(int32_t id, float value);
    void set_float_param_at(int32_t id, int32_t element, float value);
    void set_string_param(int32_t id, const char* text);
    // Every step of `body` through the setters, then its post-steps.
    void run_body(const PresetBody& body);
    // Compressors detecting "RMS" switch to "RMS (improved)" and raise their
    // thresholds by 1.175 (Multiband Compressor 3, Post Agc Compressor,
    // Singleband Compressor 2).
    void upgrade_detector_modes();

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
    enum class PresetCategoryKind : uint8_t { generic, web, fm_europe, fm_us, am, none };

    void build_catalogue();
    void free_categories();
    PresetCategoryKind kind_of(int32_t category) const;
    void set_text_at(int32_t id, int32_t element, const char* text);
    void set_halfway_fallback_clip();
    // Body, MainPosA, 75 us adaptation and the apply, with the current
    // parameter set set around them.
    void run_row_body(ParameterSet& set, const PresetBody& body, float main_pos_a, bool adapt_75us);
    void apply_fm(ParameterSet& set, PresetEngine& engine, int32_t id, bool us);
    void apply_web_generic(ParameterSet& set, PresetEngine& engine, int32_t id, bool generic);
    void apply_am(ParameterSet& set, PresetEngine& engine, int32_t id);
};

}  // namespace vantrel
