#pragma once
// STAND-INS. Minimal forms of objects that other parts of the system own
// (stereo and phase: PhaseRotator). They hold only what the engine's sub-objects build, read
// and delete: their constructors, destructors and the fields named for them.
// Each is replaced by the full class of its own layer.

#include <cstdint>
#include <mutex>

#include "engine/chain_module.h"
#include "engine/spectrum_analyser.h"
#include "engine/tap_recorder.h"

namespace vantrel {

inline constexpr int kInterfaceConsumers = 19;

// STAND-IN: the phase rotator filter (order 12) of the curve display. It
// keeps no settings: the chain's rotator builds the curve from the copy its
// set-up step took.
class PhaseRotator : public ChainModule {
public:
    PhaseRotator();
    ~PhaseRotator() override;

    uint8_t curve_changed = 0;
};

}  // namespace vantrel
