/*
 * Keeps one process-wide builder table, replaced whole by copy; reads and writes take no lock.
 */
#include "framework/chain_module_builders.h"

namespace vantrel {

namespace {
ChainModuleBuilders g_builders;
}  // namespace

void set_chain_module_builders(const ChainModuleBuilders& builders) { g_builders = builders; }

const ChainModuleBuilders& chain_module_builders() { return g_builders; }

}  // namespace vantrel
