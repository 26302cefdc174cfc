#include "app/settings_seam.h"

#include "params/settings_file.h"
#include "params/settings_io.h"

namespace vantrel {

bool settings_file_exists(const std::string& path) { return settings_file_or_backup_exists(path); }

SettingsSeam::SettingsSeam(EngineSettings& engine, ChainSettings& chain) : engine_(engine), chain_(chain) {}

SettingsSeam::~SettingsSeam() = default;

void SettingsSeam::create_parameter_set() {
    if (!model_) model_ = std::make_unique<SettingsModel>(engine_, chain_);
}

bool SettingsSeam::load_settings_file(const std::string& path, bool listing) {
    create_parameter_set();
    return model_->load(path, listing);
}

// Built-in presets set nothing yet: their bodies come later.
void SettingsSeam::apply_preset_by_index(PresetCatalogue&, int, int) {}

void SettingsSeam::apply_default_preset(PresetCatalogue&) {}

void SettingsSeam::read_from_state() {
    if (model_) model_->parameters().read_from_state();
}

// The summary comes with the progress line's report.
void SettingsSeam::print_settings_summary(std::FILE*) {}

bool SettingsSeam::save_settings_file(const std::string& path, bool include_configuration) {
    create_parameter_set();
    return model_->export_to(path, include_configuration);
}

}  // namespace vantrel
