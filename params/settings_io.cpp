#include "params/settings_io.h"

#include "params/default_crossovers.h"
#include "params/settings_file.h"

namespace vantrel {

SettingsModel::SettingsModel(EngineSettings& engine, ChainSettings& chain, ParameterSetHooks hooks)
    : SettingsModel(SettingsPlaces{engine, chain}, std::move(hooks)) {}

SettingsModel::SettingsModel(const SettingsPlaces& places, ParameterSetHooks hooks)
    : places_(places) {
    if (!hooks.pnr_data_present) hooks.pnr_data_present = &places_.engine.pnr_data_present;
    if (!hooks.pnr_loaded_flags) hooks.pnr_loaded_flags = places_.engine.pnr_data_flags.data();
    if (!hooks.edition_bytes) hooks.edition_bytes = places_.engine.sound_card_flags.data();
    if (!hooks.noise_profiles) hooks.noise_profiles = places_.chain.pnr.profiles.data();
    if (!hooks.set_default_crossovers) hooks.set_default_crossovers = set_default_crossovers;
    if (!hooks.set_all_default_crossovers)
        hooks.set_all_default_crossovers = set_all_default_crossovers;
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

bool SettingsModel::export_to(const std::string& path, bool with_configuration,
                              SaveReport* report) {
    set_->read_from_state();
    return save_settings_file(*set_, path, with_configuration, report);
}

}  // namespace vantrel
