#include "app/settings_seam.h"

#include "params/settings_io.h"
#include "processor/processing_engine.h"

namespace vantrel {

SettingsSeam::SettingsSeam(ProcessingEngine& engine) : engine_(engine) {}

SettingsSeam::~SettingsSeam() = default;

void SettingsSeam::create_parameter_set() {
    if (model_) return;
    ProcessingEngine& e = engine_;
    const SettingsPlaces places{e.settings, e.chain_settings, &e.rds_station, &e.uecp, &e.config.mpx_output_wanted,
                                e.tap_set.get()};
    ParameterSetHooks hooks;
    if (e.tap_set) hooks.smooth_slope_flag = &e.tap_set->smooth_slope_flag;
    model_ = std::make_unique<SettingsModel>(places, std::move(hooks));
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
