/*
 * Carries settings between files or presets and the engine's records, and prints a summary of the
 * result. The constructor prepares the engine view that presets are applied through; the parameter
 * model is built on first need, on the same engine's records. Loading, applying a preset and
 * saving each make sure the model exists before using it, so callers need not call
 * create_parameter_set first. The summary bypasses the model and reads the engine's records
 * directly, so it shows what the engine holds at that moment.
 */
#include "app/settings_seam.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/display_sources.h"
#include "params/settings_file.h"
#include "params/settings_io.h"
#include "presets/preset_catalogue.h"
#include "presets/preset_dispatcher.h"
#include "processor/engine_door.h"

namespace vantrel {

namespace {

// The default preset is found by this category index together with the preset's id, not by a row
// number, so its row may move within the category.
constexpr int32_t kGenericCategory = 0;
constexpr int32_t kDefaultPreset = 0x1007;

}  // namespace

bool settings_file_exists(const std::string& path) { return settings_file_or_backup_exists(path); }

std::string settings_file_read_for(const std::string& path) { return settings_file_to_read(path); }

// Fills the preset engine with the settings records and the callbacks through which a preset
// reaches the engine. No parameter model exists yet after this.
SettingsSeam::SettingsSeam(ProcessingEngine& engine) : engine_(engine) {
    const EngineDoor door(engine);
    preset_engine_ =
        std::make_unique<PresetEngine>(PresetEngine{door.settings(), door.chain_settings()});
    PresetEngine& pe = *preset_engine_;
    // The hooks capture the door by value because the local one ends with the constructor, while
    // the hooks live as long as the preset engine.
    pe.reset_to_defaults = [door] { door.reset_to_defaults(); };
    // The start-up phase lasts until the first audio goes to a framework.
    pe.startup_phase = [door] { return door.startup_phase(); };
    // The start level goes to the AGC of the chain, the band clear to the
    // MB3 band container (either may be missing when memory ran out).
    pe.set_agc_start_level = [door](float level) { door.set_agc_start_level(level); };
    pe.clear_band_states = [door] { door.clear_band_states(); };
}

// Defaulted here because the header only forward-declares the two classes held by unique_ptr, and
// destroying them needs their full definitions.
SettingsSeam::~SettingsSeam() = default;

// Does nothing when the model exists, so repeated calls keep the current parameters instead of
// starting again from the defaults.
void SettingsSeam::create_parameter_set() {
    if (model_) return;
    const EngineDoor e(engine_);
    const SettingsPlaces places{e.settings(),     e.chain_settings(),    &e.rds_station(),
                                &e.uecp(),        e.mpx_output_wanted(), e.tap_set(),
                                e.rds_templates()};
    ParameterSetHooks hooks;
    hooks.smooth_slope_flag = e.smooth_slope_flag();
    // A raw pointer is enough: preset_engine_ is declared before model_, so it is destroyed after
    // the model whose hook uses it. Keep that order of the members.
    PresetEngine* pe = preset_engine_.get();
    hooks.update_agc_start_level = [pe] { update_agc_start_level(*pe); };
    model_ = std::make_unique<SettingsModel>(places, std::move(hooks));
    bind_display_sources(model_->parameters(), engine_);
}

// Sorts the outcome by the import findings. A file with 12 text lines and no named value gives
// NamedNothing; an empty one has 0 text lines and gives Read.
SettingsLoad SettingsSeam::load_settings_file(const std::string& path, bool listing) {
    create_parameter_set();
    if (!model_->load(path, listing)) return SettingsLoad::Unreadable;
    const ParameterSet::ImportFindings& found = model_->parameters().last_import();
    return found.text_lines > 0 && found.named_values == 0 ? SettingsLoad::NamedNothing
                                                           : SettingsLoad::Read;
}

void SettingsSeam::apply_preset_by_index(PresetCatalogue& catalogue, int category, int row) {
    create_parameter_set();
    catalogue.apply_preset_by_index(model_->parameters(), *preset_engine_, category, row);
}

void SettingsSeam::apply_default_preset(PresetCatalogue& catalogue) {
    create_parameter_set();
    catalogue.apply_builtin_preset(model_->parameters(), *preset_engine_, kGenericCategory,
                                   kDefaultPreset);
}

// Searches the category for the default id and joins the category and row names with a slash. The
// result is empty when the catalogue lacks the category or the preset.
std::string SettingsSeam::default_preset_name(const PresetCatalogue& catalogue) {
    if (catalogue.category_count() <= kGenericCategory) return "";
    for (int r = 0; r < catalogue.row_count(kGenericCategory); ++r) {
        const PresetEntry& row = catalogue.row(kGenericCategory, r);
        if (row.id == kDefaultPreset)
            return std::string(catalogue.category(kGenericCategory).name) + "/" + row.name;
    }
    return "";
}

// Without a model there is nothing to bring in line, so the call is then a no-op.
void SettingsSeam::read_from_state() {
    if (model_) model_->parameters().read_from_state();
}

namespace {

// 6 dB per doubling relative to 43550: 6 x (log2(v / 43550) - 1), in single
// precision through the natural logarithm.
float db_of_target(float v) {
    // The factor is 1/ln 2, which turns the natural logarithm into log2. A value of 43550 gives -6
    // dB, 87100 gives 0 dB and 21775 gives -12 dB.
    const float l = std::log(v / 43550.0f) * 1.4426950408889634f;
    return (l - 1.0f) * 6.0f;
}

// Truncates toward zero without an undefined conversion: NaN becomes 0, and values beyond the
// range of int are clamped first. The upper bound is the largest float below 2^31, as 2147483647
// itself would round up to 2^31 and overflow.
int integer_part(float v) {
    if (!(v == v)) return 0;
    return static_cast<int>(std::clamp(v, -2147483648.0f, 2147483520.0f));
}

const char* on_off(bool on) { return on ? "ON" : "OFF"; }

}  // namespace

void SettingsSeam::print_settings_summary(std::FILE* out) {
    const EngineSettings& e = EngineDoor(engine_).settings();
    const ChainSettings& c = EngineDoor(engine_).chain_settings();
    const std::string rule(76, '-');
    std::fprintf(out, "%s\n", rule.c_str());
    std::fprintf(out, "DECLIPPER:      %s\n", on_off(c.declipper.DcEnable != 0));
    std::fprintf(out, "PRE AMP:       x%.2f\n", e.MainPreA);
    std::fputs("NOISE GATE:     ", out);
    if (c.noise_gate.NoisEnab != 0) {
        // Shown are the products of the common level and the factors at indices 1 to 7; index 0 is
        // not printed.
        const auto& g = c.noise_gate;
        const float l = g.NoisLevl;
        std::fprintf(out,
                     "ON  remove below: %4.1f%% %4.1f%% %4.1f%% %4.1f%% %4.1f%% %4.1f%% %4.1f%%\n",
                     l * g.NoisLvl[1], l * g.NoisLvl[2], l * g.NoisLvl[3], l * g.NoisLvl[4],
                     l * g.NoisLvl[5], l * g.NoisLvl[6], l * g.NoisLvl[7]);
    } else {
        std::fputs("OFF\n", out);
    }
    const StereoImageRecord& st = c.stereo_image[0];
    std::fputs("STEREO:         ", out);
    // Azimuth counts as on only when its switch is set and both its limit and its speed are above
    // zero.
    std::fputs(
        st.StAzimEn != 0 && st.StAzLim > 0.0f && st.StAzSpd > 0.0f ? "AZIMUTH, " : "No_AZIMUTH, ",
        out);
    if (st.StBoosEn != 0) {
        std::fprintf(out, "BOOST x%.2f <x%.2f %s, ", c.multiband.StBoStr, c.multiband.StBoMxIn,
                     c.StBoRevb != 0 ? "ReverbProtect" : "NoReverbProtect");
    } else {
        std::fputs("No_BOOST, ", out);
    }
    std::fputs(st.StImagEn != 0 ? "ST.IMAGE\n" : "No_STIMAGE\n", out);
    std::fputs("AGC:            ", out);
    if (c.pre_compressor.AgEnable != 0) {
        const auto& a = c.pre_compressor;
        // Adding 0.5 before truncation rounds the clip share to the nearest percent: 0.256 becomes
        // 26.1 and prints as 26%.
        std::fprintf(out, "ON  target: %d (%.2f dB RMS), clip: %d%% (%d bands)\n",
                     integer_part(a.AgTarget), db_of_target(a.AgTarget),
                     integer_part(a.AgRmPA1 * 100.0f + 0.5f), static_cast<int>(a.AgBands));
    } else {
        std::fputs("OFF\n", out);
    }
    std::fputs("PRE-EMPHASIS:   ", out);
    const float tm = c.pre_emphasis[0].FmPreTm;
    // A negative time turns FM pre-emphasis off even with its switch on. The line then falls back
    // to the lossy compression protection, if that is enabled. The flag is used again for the
    // de-emphasis line below.
    const bool preemphasis = c.fm_encoder.FmPreOn != 0 && tm >= 0.0f;
    if (preemphasis) {
        std::fprintf(out, "ON  %s\n", tm == 0.0f ? "50us (FM Europe)" : "75us (FM US)");
    } else if (e.LoEnab != 0) {
        std::fprintf(out, "ON  %dus (lossy compression protection)\n", integer_part(e.LoTime));
    } else {
        std::fputs("OFF\n", out);
    }
    std::fputs("MULTIBAND:      ", out);
    const auto& mb = c.multiband;
    if (mb.MbEnable != 0) {
        std::fputs("ON  limit:", out);
        // Bands are numbered from 1 here, so element 0 of the array is passed over; the equalizer
        // row does the same.
        for (int b = 1; b <= 10; ++b)
            std::fprintf(out, "%5d", integer_part(mb.MbMaxB[static_cast<std::size_t>(b)]));
        std::fputs("\n", out);
        // The equalizer row needs both switches on, and appears only under an enabled multiband
        // stage.
        if (mb.MbEnEq != 0 && mb.MbEnEqBf != 0) {
            std::fputs("                 equalize:", out);
            for (int b = 1; b <= 10; ++b)
                std::fprintf(out, "%5.2f", mb.MbEquB[static_cast<std::size_t>(b)]);
            std::fputs("\n", out);
        }
    } else {
        std::fputs("OFF\n", out);
    }
    std::fputs("BANDPASS:       ", out);
    if (e.BpEnable != 0) {
        // BpHigFrq is printed as the first figure of the range and BpLowFrq as the second.
        std::fprintf(out, "ON  %d-%d Hz\n", integer_part(c.output_filter.BpHigFrq),
                     integer_part(c.output_filter.BpLowFrq));
    } else {
        std::fputs("OFF\n", out);
    }
    std::fputs("BASS BOOST:     ", out);
    if (c.bass_boost.BbEnable != 0) {
        std::fprintf(out, "ON  x%.2f (%d-%d Hz)\n", c.bass_boost.BbStren,
                     integer_part(c.bass_boost.BbFrq1), integer_part(c.bass_boost.BbFrq2));
    } else {
        std::fputs("OFF\n", out);
    }
    std::fputs("SINGLE BAND:    ", out);
    if (c.singleband.SiEnab != 0) {
        std::fputs("ON  ", out);
        // With SiAgc set the stage is described by its target level, otherwise by its maximum gain
        // and limit.
        if (e.SiAgc != 0) {
            std::fprintf(out, "target: %d (%.2f dB RMS, AGC style)\n",
                         integer_part(c.singleband.SiAgMaxV), db_of_target(c.singleband.SiAgMaxV));
        } else {
            std::fprintf(out, "x%.2f limit: %d\n", c.singleband.SiMaxVol,
                         static_cast<int>(c.singleband.limit));
        }
    } else {
        std::fputs("OFF\n", out);
    }
    std::fprintf(out, "PHASE ROTATION: %s\n", on_off(c.phase_rotator.PrEnable != 0));
    std::fputs("FINAL LIMITER:  ", out);
    if (c.final_limiter.FiLiEnab != 0) {
        std::fprintf(out, "ON  x%.2f\n", c.final_limiter.FiLiAmp);
    } else {
        std::fputs("OFF\n", out);
    }
    std::fputs("LOUDNESS:       ", out);
    if (e.LdEnab != 0) {
        // LdVal is stored as the gain above unity, so 0.5 prints as x1.50.
        std::fprintf(out, "ON  x%4.2f\n", c.common.LdVal + 1.0f);
    } else {
        std::fputs("OFF\n", out);
    }
    std::fprintf(out, "HARD LIMIT:     %s\n", on_off(c.common.HaEnab != 0));
    // Reported as on only alongside FM pre-emphasis; the lossy compression protection does not
    // count.
    std::fprintf(out, "DE-EMPHASIS:    %s\n", on_off(preemphasis && c.fm_encoder.FmPreOut != 0));
    std::fprintf(out, "POST AMP:      x%.2f\n", e.MainPosA);
    std::fprintf(out, "%s\n\n", rule.c_str());
}

// Exports the model's parameters. If none was built yet, one is created first, and the file then
// holds the values the parameters start with.
bool SettingsSeam::save_settings_file(const std::string& path, bool include_configuration,
                                      SaveReport* report) {
    create_parameter_set();
    return model_->export_to(path, include_configuration, report);
}

}  // namespace vantrel
