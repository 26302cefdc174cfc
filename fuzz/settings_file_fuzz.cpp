// libFuzzer harness of the settings-file reader and its import: any text
// must parse into a document that the writer's text reads back as the same
// document, and importing it must leave every parameter with a value that
// is a finite number within what the engine can use. Anything else stops
// the run (a crash or a hang is found by the fuzzer and the sanitizers
// themselves).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/engine_settings.h"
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
    return 0;
}
