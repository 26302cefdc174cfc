#include "output/block_statistics.h"

namespace vantrel {

void BlockStatistics::median_ratios(const PerfTimer& /*timer*/, float& ratio1, float& ratio2) const {
    ratio1 = 0.0f;
    ratio2 = 0.0f;
}

void BlockStatistics::update(int32_t pair_count, ProcessingChain* /*chain*/, Framework* /*live*/) {
    updated_pairs += pair_count;
}

}  // namespace vantrel
