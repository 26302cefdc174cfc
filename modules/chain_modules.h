#pragma once
// The modules of this layer that the processing chain holds in its slots.
// The program installs their builders once, before it builds an engine;
// until then (and in tests of the chain's own logic) the chain holds
// stand-ins that pass the audio unchanged.

namespace vantrel {

// Installs the builders of every module of this layer that a chain slot
// takes. Call it before the first engine is built.
void install_chain_modules();

}  // namespace vantrel
