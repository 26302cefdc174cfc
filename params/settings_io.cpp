#include "params/settings_io.h"

#include "engine/engine_objects.h"
#include "params/settings_file.h"

namespace vantrel {

SettingsModel::SettingsModel(EngineSettings& engine, ChainSettings& chain, ParameterSetHooks hooks)
    : places_{engine, chain} {
    if (!hooks.pnr_data_present) hooks.pnr_data_present = &engine.pnr_data_present;
    if (!hooks.smooth_slope_flag && engine.tap_set) {
        hooks.smooth_slope_flag = &engine.tap_set->smooth_slope_flag;
    }
    set_ = std::make_unique<ParameterSet>(make_standard_lists(places_), std::move(hooks));
}

bool SettingsModel::load(const std::string& path, bool verbose) {
    set_->reset_group(kGroupAudioFm, kResetSecondIfDiffers, true);
    return set_->import_settings_file(false, path, kGroupConfiguration, verbose);
}

void SettingsModel::load_document(const SettingsDocument& document, bool verbose) {
    set_->reset_group(kGroupAudioFm, kResetSecondIfDiffers, true);
    set_->import_settings_document(document, kGroupConfiguration, verbose);
}

bool SettingsModel::export_to(const std::string& path, bool with_configuration) {
    set_->read_from_state();
    return save_settings_file(*set_, path, with_configuration);
}

}  // namespace vantrel
