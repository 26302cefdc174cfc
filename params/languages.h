#pragma once
// Languages of the labels: the table of languages (the built-in English, the
// built-in translations and the ".kvl" files of the program folder), the
// ".kvl" reader and the translation of every item's labels.
//
// A ".kvl" line is key "=" translated label. The key is the English label
// up to its "|", with every brace group emptied to "{}", and ".<variant>"
// when the label has several variants; the translation puts the brace
// contents back where it has "{}". Translations are plain text: a "%" in
// them prints as a percent sign, so a translation never acts as a format.

#include "params/value_parameters.h"

#include <map>
#include <string>
#include <vector>

namespace vantrel {

class ParameterSet;

using TranslationMap = std::map<std::string, std::string>;

// Largest translation file that is read.
inline constexpr size_t kTranslationFileLimit = 64 * 1024;

// The rows of the language setting: entry 0 "Standard (English)", then the
// built-in languages, then the ".kvl" files found in `program_folder` by
// name (no folder, no files: an empty folder is never searched).
class LanguageTable {
public:
    explicit LanguageTable(const std::string& program_folder);
    LanguageTable(const LanguageTable&) = delete;
    LanguageTable& operator=(const LanguageTable&) = delete;
    const ListEntry* entries() const { return entries_.data(); }
    int32_t count() const { return int32_t(entries_.size()) - 1; }  // without the closing row
    // The language name of entry `value`, or null for entry 0 and values
    // that name no entry.
    const char* name_of(int32_t value) const;

private:
    std::vector<std::string> names_;
    std::vector<ListEntry> entries_;
};

// Reads lines "key=label" (CR LF, LF or CR ends, lines cut at 511
// characters, lines without "=" ignored, a later key replacing an earlier).
void parse_translation_text(const char* text, size_t length, TranslationMap& map);
// Reads a translation file: only a regular file of at most
// kTranslationFileLimit bytes; false (and an empty map) otherwise.
bool read_translation_file(const std::string& path, TranslationMap& map);

// Loads language `name` (a built-in language by exact name, else
// "<folder>/<name>.kvl"; none or empty for English) into `map` and gives
// every registered item its labels in that language.
void load_translation(ParameterSet& set, TranslationMap& map, const std::string& folder,
                      const char* name);
// Rebuilds the item's working labels from its labels and `map`.
void apply_translation(Parameter& p, const TranslationMap& map);
// The ".kvl" line of label variant `variant`: false for items a language
// file leaves out.
bool translation_entry(const Parameter& p, int variant, std::string& key, std::string& text);

}  // namespace vantrel
