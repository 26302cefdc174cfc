#pragma once
// EngineSettingsHolder — the engine will own these. Until the processing
// engine exists, the front end keeps the one pair of engine settings and
// chain settings that the parameters read and write, built once with the
// program and reset to their defaults the way the engine's construction
// does it (a full reset). When the engine lands, this holder goes and the
// settings model is handed the engine's own pair.

#include "engine/engine_settings.h"

namespace vantrel {

struct EngineSettingsHolder {
    EngineSettingsHolder() { settings.reset_to_defaults(chain, true); }
    EngineSettingsHolder(const EngineSettingsHolder&) = delete;
    EngineSettingsHolder& operator=(const EngineSettingsHolder&) = delete;

    ChainSettings chain;
    EngineSettings settings;
};

}  // namespace vantrel
