#include "app/settings_seam.h"

#include "params/settings_file.h"
#include "params/settings_io.h"
#include "presets/preset_catalogue.h"
#include "presets/preset_dispatcher.h"
#include "processor/processing_engine.h"

namespace vantrel {

namespace {

constexpr int32_t kGenericCategory = 0;
constexpr int32_t kDefaultPreset = 0x1007;
constexpr int32_t kLatency4096 = 12;

}  // namespace

bool settings_file_exists(const std::string& path) { return settings_file_or_backup_exists(path); }

SettingsSeam::SettingsSeam(ProcessingEngine& engine) : engine_(engine) {
    preset_engine_ = std::make_unique<PresetEngine>(PresetEngine{engine.settings, engine.chain_settings});
    PresetEngine& pe = *preset_engine_;
    ProcessingEngine* e = &engine;
    pe.reset_to_defaults = [e] {
        e->settings.GlobLate = kLatency4096;
        if (e->mpx_encoder) e->mpx_encoder->reset();
        if (e->tap_set && e->tap_set->analysers[0] != nullptr) e->tap_set->analysers[0]->reset();
        if (e->output_rms_meter) e->output_rms_meter->reset();
        e->reset_to_defaults(false);
    };
    // The start-up phase lasts until the first block goes to the chains.
    pe.startup_phase = [e] { return e->blocks_fed == 0; };
    // The AGC module and the MB3 band container have no entry yet for a
    // start level or for clearing their band states: those hooks stay unset.
}

SettingsSeam::~SettingsSeam() = default;

void SettingsSeam::create_parameter_set() {
    if (model_) return;
    ProcessingEngine& e = engine_;
    const SettingsPlaces places{e.settings, e.chain_settings, &e.rds_station, &e.uecp, &e.config.mpx_output_wanted,
                                e.tap_set.get()};
    ParameterSetHooks hooks;
    if (e.tap_set) hooks.smooth_slope_flag = &e.tap_set->smooth_slope_flag;
    PresetEngine* pe = preset_engine_.get();
    hooks.update_agc_start_level = [pe] { update_agc_start_level(*pe); };
    model_ = std::make_unique<SettingsModel>(places, std::move(hooks));
}

bool SettingsSeam::load_settings_file(const std::string& path, bool listing) {
    create_parameter_set();
    return model_->load(path, listing);
}

void SettingsSeam::apply_preset_by_index(PresetCatalogue& catalogue, int category, int row) {
    create_parameter_set();
    catalogue.apply_preset_by_index(model_->parameters(), *preset_engine_, category, row);
}

void SettingsSeam::apply_default_preset(PresetCatalogue& catalogue) {
    create_parameter_set();
    catalogue.apply_builtin_preset(model_->parameters(), *preset_engine_, kGenericCategory, kDefaultPreset);
}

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
