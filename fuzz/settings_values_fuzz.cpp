// libFuzzer harness of the settings values: every value a settings document
// names takes its text as an import gives it (the same refusal of numbers
// the value cannot hold), the settings are written into the processing
// records, and then
// - every value named keeps a finite number,
// - no setting asks the chain for more work per block than the settings
//   rows' own maxima allow (counted in iterations, so a loaded machine
//   changes nothing),
// - what the configuration derives from the settings alone (the phase
//   equaliser's latency) stays within its bounds, every float-to-int
//   conversion on the way checked by the build,
// before the named values go back to what they were. The values are found
// through an index of the keys a settings file may hold, built once, so an
// input costs what it names and one pass of the records, not a whole import;
// the harness of the reader (settings_file_fuzz.cpp) runs the whole import.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "settings/engine_settings.h"
#include "modules/restore/declipper.h"
#include "modules/stereo/equalizer.h"
#include "params/parameter_set.h"
#include "params/settings_file.h"
#include "params/settings_io.h"
#include "params/value_parameters.h"
#include "params/value_text.h"

namespace {

void require(bool condition) {
    if (!condition) __builtin_trap();
}

struct Place {
    vantrel::Parameter* parameter;
    int element;
};

// The parameters and the index of their keys, as one long run sees them.
struct Model {
    vantrel::EngineSettings engine;
    vantrel::ChainSettings chain;
    vantrel::SettingsModel settings{engine, chain};
    std::map<std::pair<std::string, std::string>, std::vector<Place>> keys;

    Model() {
        vantrel::ParameterSet& set = settings.parameters();
        const vantrel::GroupRange r = set.group_range(vantrel::kGroupConfiguration);
        for (int32_t pos = r.from; pos < r.to; ++pos) {
            vantrel::Parameter* p = set.at(pos);
            if (!p->is_saved()) continue;
            for (int i = 0; i < p->value_count(); ++i) {
                if (p->value_text(i) == nullptr) continue;
                keys[{p->section_name(), p->value_name(i)}].push_back(Place{p, i});
            }
        }
    }
};

int32_t most_declip_iterations() {
    // What "Quality" at its maximum, the largest expected distortion and the
    // finest reduction precision give.
    vantrel::DeclipperSettings s;
    s.DcQual = vantrel::DeclipperEngine::kMaxDeclipQuality;
    s.DcMaxDis = 0.25f;
    s.DcStepRd = 0.99f;
    return vantrel::DeclipperEngine::declip_iterations(s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Model* model = new Model;
    static const int32_t most_declip = most_declip_iterations();

    vantrel::SettingsDocument document;
    vantrel::parse_settings_text(std::string(reinterpret_cast<const char*>(data), size), document);

    struct Saved {
        Place place;
        std::string text;
    };
    std::vector<Saved> saved;
    bool phase_equalizer_named = false;
    for (const auto& [section, entries] : document) {
        for (const auto& [key, text] : entries) {
            auto found = model->keys.find({section, key});
            if (found == model->keys.end()) continue;
            phase_equalizer_named = phase_equalizer_named || section == "Phase Equalizer";
            for (const Place& place : found->second) {
                const char* before = place.parameter->value_text(place.element);
                saved.push_back(Saved{place, before != nullptr ? before : ""});
                vantrel::import_value_text(*place.parameter, place.element, text.c_str());
            }
        }
    }
    model->settings.parameters().apply_to_state();

    for (const Saved& s : saved) {
        if (auto* f = vantrel::parameter_as<vantrel::FloatParameter>(s.place.parameter))
            require(std::isfinite(f->get_value()));
    }
    require(model->engine.GlobTHRD >= 1 && model->engine.GlobTHRD <= 7);
    require(vantrel::DeclipperEngine::declip_iterations(model->chain.declipper) <= most_declip);
    require(vantrel::DeclipperEngine::dequantize_iterations(model->chain.dequantizer, nullptr) <=
            40);
    // Only an input that names the phase equaliser's values can change its
    // latency (the derivation walks the whole curve).
    if (phase_equalizer_named) {
        const int32_t latency =
            vantrel::phase_equalizer_latency(model->chain.phase_equalizer, 44100.0f);
        require(latency >= 0 && latency <= vantrel::PhaseEqualizerFir::kMaxTaps);
    }

    // Back to what the values were, latest first, so a key named twice ends
    // with its first text.
    for (auto it = saved.rbegin(); it != saved.rend(); ++it)
        it->place.parameter->set_value_text(it->place.element, it->text.c_str());
    return 0;
}
