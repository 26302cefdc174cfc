#pragma once
// The most chains an engine runs at once: the live framework's chain count,
// the per-chain slots of the chains' set-up and switch record, and the lanes
// of the modules that every chain shares.

namespace vantrel {

inline constexpr int kChainCount = 7;

}  // namespace vantrel
