// The bounds a module puts on a setting whose size sets an amount of work
// follow the settings rows: a row whose range grows without its bound would
// either cut a value the user may set or leave a runaway value unbounded.
#include <gtest/gtest.h>

#include <string>

#include "settings/engine_settings.h"
#include "modules/restore/declipper.h"
#include "params/settings_io.h"
#include "params/value_parameters.h"

namespace vantrel {
namespace {

TEST(WorkBounds, TheDeclipperQualityBoundIsItsRowsMaximum) {
    EngineSettings engine;
    ChainSettings chain;
    SettingsModel model(engine, chain);
    ParameterSet& set = model.parameters();
    FloatParameter* quality = nullptr;
    for (int32_t p = 0; p < set.count(); ++p) {
        auto* f = parameter_as<FloatParameter>(set.at(p));
        if (f != nullptr && std::string(f->section_name()) == "Declipper" &&
            std::string(f->value_name(0)) == "Quality")
            quality = f;
    }
    ASSERT_NE(quality, nullptr);
    EXPECT_EQ(quality->max(), DeclipperEngine::kMaxDeclipQuality);
}

}  // namespace
}  // namespace vantrel
