#pragma once
// Where the block statistics find the published meters of a chain's
// modules.

#include "output/block_statistics.h"

namespace vantrel {

class ProcessingChain;

// The meters of the chain-wide modules (built with the chain, so the
// pointers stay valid as long as it lives).
MeterSources statistics_sources(ProcessingChain& chain);

}  // namespace vantrel
