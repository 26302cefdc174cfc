// The FFT plans the chain makes beside its configuration step: the plans of
// the stages a switch record turns on, and none for a stage that is off (a
// plan costs milliseconds, more than a short file's audio).
#include <gtest/gtest.h>

#include "chain/processing_chain.h"
#include "tests/support/fft_tables.h"
#include "engine/fft_specs.h"
#include "platform/real_fft.h"
#include "tests/chain/chain_slots_fixture.h"

namespace vantrel::chain_test {
namespace {

// The chain's test format transforms blocks at order 12; the wider stages
// at order 13.
int plans_at(int order) {
    const RealFft* fft = test_fft_specs()->spec(order);
    return fft != nullptr ? fft->plans_made() : -1;
}

TEST_F(ChainSlots, TransformPlansAreMadeOnlyForTheStagesSwitchedOn) {
    build_chain();
    ChainSetup setup;
    setup.formats[0] = &format_;
    setup.switches = &config_;
    // Every stage off: the chain's own set-up and the planning beside it
    // make no plan at twice the block's order, and at the block's order only
    // the convolver's response (built at every set-up) transforms.
    chain_->configure(setup);
    chain_->prepare_transforms(setup);
    const int at_block_order = plans_at(12);
    EXPECT_LE(at_block_order, 2) << "all off";
    EXPECT_EQ(plans_at(13), 0) << "all off";
    // BS.412's weightings transform at the block's order: every aligned
    // direction and placement.
    config_.bs412_on = 1;
    chain_->prepare_transforms(setup);
    EXPECT_GE(plans_at(12), 5) << "BS.412 on";
    EXPECT_EQ(plans_at(13), 0) << "BS.412 on";
    // The de-esser's high band form (no FM pre-emphasis) splits over twice
    // the block; its FM form makes no such plan.
    config_.extra_loudness_on = 1;
    config_.fm_preemph_on = 1;
    chain_->prepare_transforms(setup);
    EXPECT_EQ(plans_at(13), 0) << "the de-esser's FM form";
    config_.fm_preemph_on = 0;
    chain_->prepare_transforms(setup);
    EXPECT_GT(plans_at(13), 0) << "the de-esser's high band form";
}

}  // namespace
}  // namespace vantrel::chain_test
