#pragma once
// The one place where the front end meets the settings: the parameter set,
// settings files (-s and the default file), built-in presets (-p and the
// default preset), the verbose summary and the settings export (-x/-X).
//
// The parameters live on the engine settings handed in at construction.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace vantrel {

class PresetCatalogue;
class SettingsModel;
class ProcessingEngine;
struct PresetEngine;
struct SaveReport;

// True when the settings file `path`, or its ".bak", exists (whatever it is:
// a file that exists but cannot be read is still told by the reader).
bool settings_file_exists(const std::string& path);

// The file a load of the settings file `path` reads: `path` itself, or its
// ".bak" when `path` is missing or not a file the reader takes (see
// settings_file_to_read); empty when neither exists.
std::string settings_file_read_for(const std::string& path);

// What reading a settings file gave the run.
enum class SettingsLoad : uint8_t {
    Read,          // read, and it named settings
    NamedNothing,  // read, but it holds text and no line of it names a setting
    Unreadable,    // not read (the reader has said why); nothing changed
};

class SettingsSeam {
public:
    // The settings are the engine's: its settings records, the RDS and
    // remote-control records, the multiplex-output byte of its configuration
    // and its interface record. `engine` must outlive the seam.
    explicit SettingsSeam(ProcessingEngine& engine);
    ~SettingsSeam();

    // Builds the parameter set with every parameter at its default, which
    // is the value the engine settings hold now.
    void create_parameter_set();

    // Reads a settings file into the parameters and on to the engine
    // settings. When it cannot be opened the reader says so on standard
    // error and nothing changes. A file read whole counts as read even when
    // it named nothing (the settings are then those the load starts from,
    // every stage off); an empty file is read, as no text names nothing.
    // `listing` prints every imported value as "Section:Name = value" (full
    // verbose).
    SettingsLoad load_settings_file(const std::string& path, bool listing);

    // Applies the preset of a catalogue row (-p), or the default preset,
    // Generic preset 0x1007 (soft), when no settings file was read.
    void apply_preset_by_index(PresetCatalogue& catalogue, int category, int row);
    void apply_default_preset(PresetCatalogue& catalogue);
    // The default preset as -p names it: "category/row".
    static std::string default_preset_name(const PresetCatalogue& catalogue);

    // Brings every parameter in line with the engine settings.
    void read_from_state();

    // The settings summary of -v/--verbose.
    void print_settings_summary(std::FILE* out);

    // Writes the settings file of -x/-X; false when it could not be written
    // (`report`, when given, says more, as for safe_save).
    bool save_settings_file(const std::string& path, bool include_configuration,
                            SaveReport* report = nullptr);

private:
    ProcessingEngine& engine_;
    std::unique_ptr<PresetEngine> preset_engine_;  // the dispatcher's view of the engine
    std::unique_ptr<SettingsModel> model_;
};

}  // namespace vantrel
