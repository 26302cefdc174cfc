/*
 * Gathers the build functions of the level and stereo modules in one local table, then hands the
 * filled table to the framework in a single call.
 */
#include "modules/chain_modules.h"

#include "framework/chain_module_builders.h"
#include "modules/level/ag2_module.h"
#include "modules/level/ag_module.h"
#include "modules/level/fft_filter_module.h"
#include "modules/level/final_stage.h"
#include "modules/level/oversampled_level_step.h"
#include "modules/stereo/phase_rotator_core.h"

namespace vantrel {

void install_chain_modules() {
    ChainModuleBuilders b;
    auto set = [&b](ChainModuleKind kind, ChainModuleBuilder builder) { b.build[static_cast<int>(kind)] = builder; };
    set(ChainModuleKind::FftFilter, &build_fft_filter_module);
    set(ChainModuleKind::Ag, &build_ag_module);
    set(ChainModuleKind::Ag2, &build_ag2_module);
    set(ChainModuleKind::FinalStage, &build_final_stage);
    set(ChainModuleKind::PhaseRotator, &build_phase_rotator);
    // The hard limiter has a field of its own instead of an entry indexed by kind, so the helper
    // above cannot set it.
    b.hard_limit = &build_hard_limiter;
    set_chain_module_builders(b);
}

}  // namespace vantrel
