#pragma once
// Where the block statistics find the published meters of a chain's
// modules.

#include "output/block_statistics.h"

namespace vantrel {

class ProcessingChain;

// The meters of the chain-wide modules (built with the chain, so the
// pointers stay valid as long as it lives) and of the hole filler of the
// chain that ran the latest block. Taken again before every update: the
// band containers' bands follow their settings' mode.
MeterSources statistics_sources(ProcessingChain& chain);

}  // namespace vantrel
