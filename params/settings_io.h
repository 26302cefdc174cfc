#pragma once
// What the front end needs of the settings model: build it on the engine
// settings, load a settings file into it and on to the engine (-s and the
// default settings file), export everything up to the end of the
// configuration range (-x / -X), and list the loaded values (-V).

#include "params/lists/standard_lists.h"
#include "params/parameter_set.h"

#include <memory>
#include <string>

namespace vantrel {

class SettingsModel {
public:
    // Registers every parameter with its default from the engine settings as
    // they are now. `engine` and `chain` must outlive the model.
    SettingsModel(EngineSettings& engine, ChainSettings& chain, ParameterSetHooks hooks = {});
    // The same with the places beyond the engine settings (the RDS and
    // remote-control records, the multiplex-output byte, the interface
    // record) that the engine hands in.
    SettingsModel(const SettingsPlaces& places, ParameterSetHooks hooks);

    ParameterSet& parameters() { return *set_; }

    // Main's load step: the AUDIO/FM group back to its defaults, then the
    // file (or "<path>.bak") imported and applied to the engine settings.
    // With `verbose` each imported value is listed on standard error as
    // "Section:Name = value". False (with "Error: Could not open KVS file
    // '%s'\n\n" on standard error) when neither file could be read; the
    // parameters are then unchanged.
    bool load(const std::string& path, bool verbose);
    // The same with a document already read.
    void load_document(const SettingsDocument& document, bool verbose);

    // Main's export step: the parameters take the engine's current values,
    // then group 10387 is written to `path`. False when the file could not be
    // written; the front end then reports "Error writing file %s\n" and
    // what `report` (when given) says, as for safe_save.
    bool export_to(const std::string& path, bool with_configuration, SaveReport* report = nullptr);

private:
    SettingsPlaces places_;
    std::unique_ptr<ParameterSet> set_;
};

}  // namespace vantrel
