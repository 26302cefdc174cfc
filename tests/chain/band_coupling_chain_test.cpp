// The band containers' coupling in the chain: the chain's configuration
// step derives it and writes the rows the settings show (the ones the
// settings passes copy back); the blocks couple with what that step derived
// and leave the shared record alone.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chain/processing_chain.h"
#include "modules/banddyn/band_container.h"
#include "tests/chain/chain_slots_fixture.h"
#include "tests/modules/level/chain_block.h"
#include "tests/support/engine_probe.h"

namespace vantrel::chain_test {
namespace {

TEST_F(ChainSlots, TheConfigurationStepAloneWritesTheCouplingRowsTheSettingsShow) {
    BandContainerSettings& mb3 = settings_.multiband3;
    mb3.enabled = 1;
    mb3.band_count = 5;
    mb3.centre_frequency = {100.0f, 400.0f, 1000.0f, 2500.0f, 8000.0f, 0, 0, 0, 0};
    mb3.coupling = 0.5f;
    mb3.coupling_automatic.fill(1);
    config_.mb3_on = 1;
    build_chain();
    ASSERT_NE(ChainProbe(*chain_).slots().mb3, nullptr);
    // Bands 3 and 2 (1000 and 400 Hz) lie log2(2.5) octaves apart.
    const float expected = std::pow(0.5f, std::log2(2.5f));
    mb3.matrix_changed = 0;
    set_up_chain();
    EXPECT_EQ(mb3.matrix_changed.exchange(0), 1);
    EXPECT_NEAR(mb3.coupling_matrix[2][1], expected, 1e-6f);

    // Blocks of a loud 2.5 kHz tone: the container couples, and neither the
    // rows nor the byte change (a block that wrote them would race with the
    // settings passes reading them).
    mb3.coupling_matrix[2][1] = -1.0f;
    std::vector<float> x(2 * kN);
    for (int b = 0; b < 3; ++b) {
        for (int i = 0; i < kN; ++i)
            x[2 * i] = x[2 * i + 1] = static_cast<float>(
                20000.0 * std::sin(6.283185307179586 * 2500.0 * (b * kHop + i) / 44100.0));
        level_test::window_block(format_, x.data());
        set_block(x.data());
        run_block(false);
        EXPECT_EQ(ChainProbe(*chain_).slots().mb3->coupling_active(), 1);
    }
    EXPECT_EQ(mb3.coupling_matrix[2][1], -1.0f);
    EXPECT_EQ(mb3.matrix_changed.load(), 0);

    // A new coupling shows only after the set-up that takes it, and then
    // with the rows the blocks couple with.
    mb3.coupling = 0.25f;
    run_block(false);
    EXPECT_EQ(mb3.matrix_changed.load(), 0);
    set_up_chain();
    EXPECT_EQ(mb3.matrix_changed.exchange(0), 1);
    EXPECT_NEAR(mb3.coupling_matrix[2][1], std::pow(0.25f, std::log2(2.5f)), 1e-6f);
    const auto& used = ChainProbe(*chain_).slots().mb3->coupling_matrix()[2];
    EXPECT_NEAR(used[1] / used[2], mb3.coupling_matrix[2][1], 1e-6f);
}

}  // namespace
}  // namespace vantrel::chain_test
