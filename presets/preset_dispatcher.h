#pragma once
// What the preset dispatcher reaches of the processing engine: its settings
// records, which the dispatcher writes directly after the parameters have
// been applied, and the few engine operations a preset needs. The engine
// fills in the operations; one left unset does nothing.

#include <functional>

#include "settings/engine_settings.h"

namespace vantrel {

class ParameterSet;

struct PresetEngine {
    EngineSettings& settings;
    ChainSettings& chain;
    // Every engine setting back to its built-in default, the latency at
    // 4096 samples, the multiplex encoder, the first spectrum analyser and
    // the output meter reset (the engine-literal presets start from it).
    std::function<void()> reset_to_defaults{};
    // True until the engine first hands audio to its chains.
    std::function<bool()> startup_phase{};
    // Starts the automatic gain control from a level.
    std::function<void(float)> set_agc_start_level{};
    // Clears the running state of the nine bands of the MB3 stage.
    std::function<void()> clear_band_states{};
};

// While the engine is in its start-up phase, starts the automatic gain
// control from AgTarget x 0.01 / max(1, 32768 x AgStart x MainPreA), held
// between 0 and 0.01; nothing once processing has started.
void update_agc_start_level(PresetEngine& engine);

// The 75 us adaptation of some FM US rows, on the parameters: "Extra
// loudness" lowered by 1/1.15, "Extra loudness - Highs priority" x raised to
// max(x, min(1.5 x, 1.15)).
void adapt_preset_to_75us(ParameterSet& set);

}  // namespace vantrel
