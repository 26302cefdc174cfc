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

// The collect thread's measurement of one hop of output through the chain:
// with the stereo flag, the multiplex power of channel 0 with the second
// channel it names; without it, the power of channel 0 alone. Frames of
// (1000, -1000, 500) give 1000^2 alone, (1000 x 0.70710677)^2 as a stereo
// pair and (1500 / 2)^2 + (500 / 2 x 0.70710677)^2 with channel 2.
TEST_F(ChainSlots, Bs412MeasuresChannelZeroAloneWithoutTheStereoFlag) {
    struct Case {
        const char* name;
        uint8_t stereo;
        int32_t second_channel;
        double per_frame;
    };
    const Case cases[] = {
        {"stereo", 1, 1, 500000.0},
        {"stereo with the last channel", 1, 2, 562500.0 + 31250.0},
        {"channel 0 alone", 0, 1, 1000000.0},
    };
    constexpr int32_t kFrames = 300;
    constexpr int32_t kFrameFloats = 8;
    std::vector<float> ring(static_cast<std::size_t>(kFrames) * kFrameFloats, 0.0f);
    for (int32_t j = 0; j < kFrames; ++j) {
        ring[static_cast<std::size_t>(j) * kFrameFloats] = 1000.0f;
        ring[static_cast<std::size_t>(j) * kFrameFloats + 1] = -1000.0f;
        ring[static_cast<std::size_t>(j) * kFrameFloats + 2] = 500.0f;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build_chain();
        ASSERT_NE(ChainProbe(*chain_).slots().bs412, nullptr);
        const Bs412Module& m = *ChainProbe(*chain_).slots().bs412;
        OutputPowerBlock output;
        output.ring = ring.data();
        output.ring_frames = kFrames;
        output.frame_floats = kFrameFloats;
        output.first_frame = 100;  // wraps at the ring end
        output.frames = 256;
        output.second_channel = c.second_channel;
        output.stereo = c.stereo;
        output.sequence = 0;
        output.rate = 192000.0f;
        chain_->measure_output_power(output);
        double energy = 0.0;
        int64_t total = 0;
        ASSERT_TRUE(m.read_feed(0, energy, total));
        EXPECT_NEAR(energy, 256 * c.per_frame, 1e-5 * 256 * c.per_frame);
        // The 256 frames fill one entry of the 60-second history.
        EXPECT_NEAR(static_cast<double>(total), 256 * c.per_frame, 1e-5 * 256 * c.per_frame);
    }
}

}  // namespace
}  // namespace vantrel::chain_test
