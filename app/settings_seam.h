#pragma once
// The one place where the front end meets the settings: the parameter set,
// settings files (-s and the default file), built-in presets (-p and the
// default preset), the verbose summary and the settings export (-x/-X).
//
// Until the parameter set exists these steps change nothing: a settings file
// is not read (so the default preset is chosen, which sets nothing yet), a
// preset is only named on the console, and an export reports that it cannot
// be done rather than pretending to have written a file.

#include <cstdio>
#include <string>

namespace vantrel {

class PresetCatalogue;

enum class ExportResult {
    kWritten,       // the settings file was written
    kWriteFailed,   // the file could not be written
    kUnavailable,   // this build cannot export settings yet
};

class SettingsSeam {
public:
    // Builds the parameter set with every parameter at its default.
    void create_parameter_set();

    // Reads a settings file; true when it was read. `listing` prints every
    // imported value (full verbose).
    bool load_settings_file(const std::string& path, bool listing);

    // Applies the preset of a catalogue row, or the default preset.
    void apply_preset_by_index(PresetCatalogue& catalogue, int category, int row);
    void apply_default_preset(PresetCatalogue& catalogue);

    // Brings every parameter in line with the engine settings.
    void read_from_state();

    // The settings summary of -v/--verbose.
    void print_settings_summary(std::FILE* out);

    // Whether save_settings_file can write anything at all.
    bool export_available() const;
    ExportResult save_settings_file(const std::string& path, bool include_configuration);
};

}  // namespace vantrel
