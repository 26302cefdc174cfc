#include "app/settings_seam.h"

namespace vantrel {

void SettingsSeam::create_parameter_set() {}

bool SettingsSeam::load_settings_file(const std::string&, bool) { return false; }

void SettingsSeam::apply_preset_by_index(PresetCatalogue&, int, int) {}

void SettingsSeam::apply_default_preset(PresetCatalogue&) {}

void SettingsSeam::read_from_state() {}

void SettingsSeam::print_settings_summary(std::FILE*) {}

bool SettingsSeam::export_available() const { return false; }

ExportResult SettingsSeam::save_settings_file(const std::string&, bool) {
    return ExportResult::kUnavailable;
}

}  // namespace vantrel
