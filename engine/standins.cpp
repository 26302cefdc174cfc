// STAND-INS; see standins.h.
#include "engine/standins.h"

#include <new>

#include "platform/memory.h"

namespace vantrel {

PhaseRotator::PhaseRotator() { set_order(12); }

PhaseRotator::~PhaseRotator() = default;

}  // namespace vantrel
