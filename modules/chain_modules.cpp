#include "modules/chain_modules.h"

#include "framework/chain_module_builders.h"
#include "modules/level/final_stage.h"
#include "modules/level/oversampled_level_step.h"
#include "modules/stereo/phase_rotator_core.h"

namespace vantrel {

void install_chain_modules() {
    ChainModuleBuilders b;
    auto set = [&b](ChainModuleKind kind, ChainModuleBuilder builder) { b.build[static_cast<int>(kind)] = builder; };
    set(ChainModuleKind::FinalStage, &build_final_stage);
    set(ChainModuleKind::PhaseRotator, &build_phase_rotator);
    b.hard_limit = &build_hard_limiter;
    set_chain_module_builders(b);
}

}  // namespace vantrel
