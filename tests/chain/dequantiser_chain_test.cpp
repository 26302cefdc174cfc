// The dequantiser in the chain's pre-chain: it rebuilds a coarsely
// quantised programme with the settings the chain's configuration step
// took, whatever the shared record says between two such steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "chain/processing_chain.h"
#include "tests/chain/chain_slots_fixture.h"
#include "tests/modules/level/chain_block.h"

namespace vantrel::chain_test {
namespace {

using level_test::window_block;

TEST_F(ChainSlots, TheDequantiserRunsAsTheConfigurationStepSetItUp) {
    // A 1 kHz tone quantised to 8 bits. The dequantiser takes "Input bits"
    // 8 at the first set-up; after block 5 the record says 12 bits, which
    // reaches the stage only through the chain's next configuration step.
    DequantizerSettings& s = settings_.dequantizer;
    s.DqEnable = 1;
    config_.dq_on = 1;
    const std::size_t length = 2 * static_cast<std::size_t>(kHop * 11 + kN);
    std::vector<float> stream(length);
    const float step = 65536.0f / 256.0f;
    for (std::size_t i = 0; i < length / 2; ++i) {
        const double t = static_cast<double>(i) / 44100.0;
        const float v = static_cast<float>(12000.0 * std::sin(6.283185307179586 * 1000.0 * t));
        stream[2 * i] = stream[2 * i + 1] = std::round(v / step) * step;
    }
    const auto run = [&](float later_bits, bool set_up_on_change) {
        s.DqBits = 8.0f;
        return run_stream(stream, 10, 6, [&] { s.DqBits = later_bits; }, set_up_on_change);
    };
    const auto steady = run(8.0f, false);
    const auto unchanged = run(12.0f, false);
    const auto changed = run(12.0f, true);
    EXPECT_EQ(unchanged, steady) << "the record alone changes nothing";
    for (int b = 0; b < 6; ++b) EXPECT_EQ(changed[b], steady[b]) << "block " << b;
    EXPECT_NE(changed[6], steady[6]) << "the configuration step takes the new bits";
    // The stage ran at all: the 8-bit steps of the input are smoothed.
    std::vector<float> x(2 * kN);
    std::copy_n(stream.begin() + 2 * static_cast<std::ptrdiff_t>(5) * kHop, 2 * kN, x.begin());
    window_block(format_, x.data());
    EXPECT_NE(steady[5], x);
}

}  // namespace
}  // namespace vantrel::chain_test
