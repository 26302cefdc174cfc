// BS.412's slot in the chain: the chain's configuration step sets it up for
// the stream and the settings, and makes its logs while a record switches it
// on.
#include <gtest/gtest.h>

#include <vector>

#include "chain/processing_chain.h"
#include "modules/level/bs412.h"
#include "tests/chain/chain_slots_fixture.h"
#include "tests/support/engine_probe.h"

namespace vantrel::chain_test {
namespace {

TEST_F(ChainSlots, Bs412RunsAsTheConfigurationStepSetItUp) {
    // Before any block the configuration step gives stage 1 and its
    // weightings the stream's rate and order and a copy of the section; a
    // format or a section rewritten in the shared records reaches them only
    // through the next configuration step.
    settings_.bs412.B412Amp = 0.75f;
    build_chain();
    ASSERT_NE(ChainProbe(*chain_).slots().bs412, nullptr);
    const Bs412Module& m = *ChainProbe(*chain_).slots().bs412;
    const auto values = [&] {
        return std::vector<double>{m.rate,
                                   static_cast<double>(m.fft_order),
                                   m.bass_splitter().rate,
                                   static_cast<double>(m.bass_splitter().fft_order),
                                   m.weighting_filter().rate,
                                   static_cast<double>(m.weighting_filter().fft_order),
                                   m.settings().B412Amp};
    };
    config_.bs412_on = 1;
    set_up_chain();
    const std::vector<double> first{44100.0, 12.0, 44100.0, 12.0, 44100.0, 12.0, 0.75};
    EXPECT_EQ(values(), first) << "set up";
    format_.set(11, kN / 2, kN / 4, 1.0f, 48000.0f, 0);
    settings_.bs412.B412Amp = 0.5f;
    EXPECT_EQ(values(), first) << "the rewritten records alone";
    set_up_chain();
    EXPECT_EQ(values(), (std::vector<double>{48000.0, 11.0, 48000.0, 11.0, 48000.0, 11.0, 0.5}))
        << "the next configuration step";
}

TEST_F(ChainSlots, Bs412LogsAreMadeByTheConfigurationStepThatSwitchesItOn) {
    // Off, the configuration step makes no logs; the step that switches
    // BS.412 on makes them before its first block, and blocks and later
    // steps keep the same storage.
    build_chain();
    ASSERT_NE(ChainProbe(*chain_).slots().bs412, nullptr);
    const Bs412Module& m = *ChainProbe(*chain_).slots().bs412;
    set_up_chain();
    EXPECT_EQ(m.day_log_data(), nullptr) << "off";
    config_.bs412_on = 1;
    config_.configuration_serial += 1;
    set_up_chain();
    const float* day = m.day_log_data();
    const std::atomic<float>* peak = m.peak_log_data();
    ASSERT_NE(day, nullptr) << "switched on, before any block";
    ASSERT_NE(peak, nullptr);
    for (int b = 0; b < 3; ++b) run_block(b == 2);
    EXPECT_EQ(m.day_log_data(), day);
    EXPECT_EQ(m.peak_log_data(), peak);
}

}  // namespace
}  // namespace vantrel::chain_test
