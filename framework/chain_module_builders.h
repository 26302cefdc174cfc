#pragma once
// Where the chain gets the modules that live in the module layer. The
// processing chain is built below that layer, so it cannot name those
// classes: the program installs a table of builders before it builds an
// engine, and the chain asks the table for each slot's module. A slot whose
// builder is not installed (or fails) gets its stand-in, which passes the
// audio unchanged; tests of the chain's own logic run with no builders.

#include <cstdint>

#include "engine/engine_settings.h"
#include "framework/stage_modules.h"

namespace vantrel {

class HardLimitModule;

// The slots a builder can fill.
enum class ChainModuleKind : int32_t {
    FftFilter,     // slots 9, 123..130, 132 + chain, 139 + chain
    PhaseRotator,  // slot 41
    Ag,            // slot 73
    Ag2,           // slot 77
    FinalStage,    // slot 154
    Count
};

// What the chain hands a builder: the settings of the chain (null when the
// chain was built without them), the slot's own settings record (null when
// it has none), its job code and its variant flag (FFT filters: 1 = the
// pre-emphasis form, 0 = the flat form).
struct ChainModuleRequest {
    const ChainSettings* settings = nullptr;
    const void* record = nullptr;
    int32_t code = 0;
    int32_t variant = 0;
};

using ChainModuleBuilder = ChainStage* (*)(const ChainModuleRequest&);
// A hard limiter's table module with its level step (slots 185..205).
using HardLimitBuilder = HardLimitModule* (*)(const CommonSettings* hard_limit_settings);

struct ChainModuleBuilders {
    ChainModuleBuilder build[static_cast<int>(ChainModuleKind::Count)] = {};
    HardLimitBuilder hard_limit = nullptr;
};

// Installs the table the chains built from now on use (copied). Install it
// before an engine is built, not while one runs.
void set_chain_module_builders(const ChainModuleBuilders& builders);
const ChainModuleBuilders& chain_module_builders();

}  // namespace vantrel
