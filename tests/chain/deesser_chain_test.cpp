// The de-esser's slots in the chain: the chain's configuration step sets
// them up for the stream and the settings.
#include <gtest/gtest.h>

#include <vector>

#include "chain/processing_chain.h"
#include "modules/level/deesser.h"
#include "tests/chain/chain_slots_fixture.h"
#include "tests/support/engine_probe.h"

namespace vantrel::chain_test {
namespace {

TEST_F(ChainSlots, TheDeessersRunAsTheConfigurationStepSetThemUp) {
    // The configuration step gives both forms a copy of the de-esser limit
    // and slope: a limit rewritten in the shared record reaches them only
    // through the next configuration step. The high band form's crossover
    // takes its geometry from each block, not from the step.
    settings_.common.LdHiDees = 8000.0f;
    settings_.common.LdHiDeSl = 0.25f;
    build_chain();
    ASSERT_NE(ChainProbe(*chain_).slots().es_high, nullptr);
    ASSERT_NE(ChainProbe(*chain_).slots().es, nullptr);
    const EsHighModule& high = *ChainProbe(*chain_).slots().es_high;
    const EsModule& fm = *ChainProbe(*chain_).slots().es;
    const auto values = [&] {
        return std::vector<double>{high.settings().LdHiDees, fm.settings().LdHiDees,
                                   fm.settings().LdHiDeSl};
    };
    const auto geometry = [&] {
        return std::vector<double>{high.crossover->rate,
                                   static_cast<double>(high.crossover->fft_order)};
    };
    const std::vector<double> built = geometry();
    set_up_chain();
    EXPECT_EQ(values(), (std::vector<double>{8000.0, 8000.0, 0.25})) << "set up";
    EXPECT_EQ(geometry(), built) << "the step leaves the crossover to the blocks";
    settings_.common.LdHiDees = 190000.0f;
    settings_.common.LdHiDeSl = 0.5f;
    EXPECT_EQ(values(), (std::vector<double>{8000.0, 8000.0, 0.25}))
        << "the rewritten record alone";
    format_.set(11, kN / 2, kN / 4, 1.0f, 48000.0f, 0);
    set_up_chain();
    EXPECT_EQ(values(), (std::vector<double>{190000.0, 190000.0, 0.5}))
        << "the next configuration step";
    EXPECT_EQ(geometry(), built);
}

}  // namespace
}  // namespace vantrel::chain_test
