// libFuzzer harness of the settings-file reader and its import: any text
// must parse into a document that the writer's text reads back as the same
// document, and importing it must leave every parameter with a value that
// is a finite number within what the engine can use, and no setting may ask
// the chain for more work per block than the settings rows' own maxima
// allow (counted in iterations, so a loaded machine changes nothing).
// Anything else stops the run (a crash or a hang is found by the fuzzer and
// the sanitizers themselves).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "settings/engine_settings.h"
#include "modules/restore/declipper.h"
#include "params/settings_file.h"
#include "params/settings_io.h"
#include "params/value_parameters.h"

namespace {

void require(bool condition) {
    if (!condition) __builtin_trap();
}

struct Model {
    vantrel::EngineSettings engine;
    vantrel::ChainSettings chain;
    vantrel::SettingsModel settings{engine, chain};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    vantrel::SettingsDocument document;
    vantrel::parse_settings_text(text, document);
    vantrel::SettingsDocument again;
    vantrel::parse_settings_text(vantrel::settings_text(document), again);
    require(again == document);

    static Model* model =
        new Model;  // the same parameters for every input, as one long run sees them
    model->settings.load_document(document, false);
    vantrel::ParameterSet& set = model->settings.parameters();
    for (int32_t p = 0; p < set.count(); ++p) {
        if (auto* f = vantrel::parameter_as<vantrel::FloatParameter>(set.at(p)))
            require(std::isfinite(f->get_value()));
    }
    require(model->engine.GlobTHRD >= 1 && model->engine.GlobTHRD <= 7);

    // The restoration's iteration counts: at most what "Quality" at its
    // maximum, the largest expected distortion and the finest reduction
    // precision give for the declipper (880), and the dequantizer's cap.
    static const int32_t most_declip_iterations = [] {
        vantrel::DeclipperSettings s;
        s.DcQual = vantrel::DeclipperEngine::kMaxDeclipQuality;
        s.DcMaxDis = 0.25f;
        s.DcStepRd = 0.99f;
        return vantrel::DeclipperEngine::declip_iterations(s);
    }();
    require(vantrel::DeclipperEngine::declip_iterations(model->chain.declipper) <=
            most_declip_iterations);
    require(vantrel::DeclipperEngine::dequantize_iterations(model->chain.dequantizer, nullptr) <=
            40);
    return 0;
}
