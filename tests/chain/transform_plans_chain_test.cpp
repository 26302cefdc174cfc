// The FFT plans of the chain's stages: every set-up of the table has made
// all of its plans before the chain is set up, so neither the set-up nor
// the planning beside it, nor a block, has one left to make (FFTW ends the
// program when an allocation of its own fails while it plans).
#include <gtest/gtest.h>

#include <vector>

#include "chain/processing_chain.h"
#include "tests/support/fft_tables.h"
#include "engine/fft_specs.h"
#include "platform/real_fft.h"
#include "tests/chain/chain_slots_fixture.h"

namespace vantrel::chain_test {
namespace {

// The plans made so far at each order of the table, 1 to 16.
std::vector<int> plans_by_order() {
    std::vector<int> made;
    for (int order = 1; order <= 16; ++order) {
        const RealFft* fft = test_fft_specs()->spec(order);
        made.push_back(fft != nullptr ? fft->plans_made() : -1);
    }
    return made;
}

TEST_F(ChainSlots, EveryTransformPlanIsMadeBeforeTheChainIsSetUp) {
    const std::vector<int> every(16, 5);  // each direction and placement
    EXPECT_EQ(plans_by_order(), every) << "before the chain is built";
    build_chain();
    ChainSetup setup;
    setup.formats[0] = &format_;
    setup.switches = &config_;
    // Every stage off, then those that transform at the block's order and
    // twice it: no set-up makes a plan of its own.
    chain_->configure(setup);
    chain_->prepare_transforms(setup);
    config_.bs412_on = 1;
    config_.extra_loudness_on = 1;
    config_.true_bass_on = 1;
    chain_->configure(setup);
    chain_->prepare_transforms(setup);
    EXPECT_EQ(plans_by_order(), every) << "after the set-ups";
}

}  // namespace
}  // namespace vantrel::chain_test
