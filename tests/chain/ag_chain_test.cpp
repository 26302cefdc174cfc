// The AGC and the emphasis filters in the chain's own slots: a
// ProcessingChain runs its stage drivers over blocks in the chain's
// windowed form, and the AGC and the LP2 ETC pre-emphasis act on the block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "engine/block_helpers.h"
#include "engine/config/configuration.h"
#include "settings/engine_settings.h"
#include "engine/fft_specs.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "engine/window_set.h"
#include "chain/processing_chain.h"
#include "modules/level/ag2_module.h"
#include "modules/level/ag_module.h"
#include "modules/shared/fft_filter_module.h"
#include "platform/fpu.h"
#include "platform/random.h"
#include "tests/chain/chain_slots_fixture.h"
#include "tests/modules/level/chain_block.h"
#include "tests/support/engine_probe.h"

namespace vantrel::level_test {
namespace {

using chain_test::ChainSlots;
using chain_test::kHop;
using chain_test::kN;
constexpr double kTwoPiChain = 6.283185307179586476925286766559;

TEST_F(ChainSlots, TheAgSlotLevelsLoudNoise) {
    PreCompressorSettings& s = settings_.pre_compressor;
    s.AgUp_B.fill(2e-4f);
    s.AgDn_B.fill(2e-4f);
    s.AgDrive = 10.0f;
    config_.agc_on = 1;
    config_.agc_new_style_on = 1;
    config_.bass_agc_on = 1;
    settings_.pre_compressor_bass.AbUp = 2e-4f;
    settings_.pre_compressor_bass.AbDn = 2e-4f;
    build_chain();
    ASSERT_NE(ChainProbe(*chain_).slots().ag, nullptr);
    ASSERT_NE(ChainProbe(*chain_).slots().ag2, nullptr);
    ASSERT_NE(ChainProbe(*chain_).slots().fm_pre_filter[0], nullptr);
    // White noise at -10 dBFS, driven by 20 dB inside the stage.
    Rand15 rng(21);
    std::vector<float> stream(2 * static_cast<std::size_t>(kHop * 41 + kN));
    const float amp = static_cast<float>(32768.0 * std::pow(10.0, -10.0 / 20.0) / 9459.0);
    for (float& v : stream) v = amp * static_cast<float>(rng.next() - 16383.5);
    std::vector<float> x(2 * kN);
    double level = 0.0;
    for (int b = 0; b < 40; ++b) {
        std::copy_n(stream.begin() + 2 * static_cast<std::ptrdiff_t>(b) * kHop, 2 * kN, x.begin());
        window_block(format_, x.data());
        set_block(x.data());
        run_block();
        const std::vector<float> y = interleaved_block();
        for (float v : y) ASSERT_TRUE(std::isfinite(v));
        level = 20.0 * std::log10(unwindowed_rms(format_, y.data(), kN / 4, kN / 2, 0) / 32768.0);
    }
    std::printf("[ AG CHAIN ] -10 dBFS noise driven +20 dB leaves the chain at %.2f dBFS\n", level);
    // Levelled to the band target (about -8.2 dBFS) instead of +10 dBFS.
    EXPECT_NEAR(level, -8.2, 2.0);
    EXPECT_LT(ChainProbe(*chain_).slots().ag->main_gain(), 0.2f);
}

// An interleaved block of two equal tones on bins `k_low` and `k_high`, and
// the level of bin `k_high` against bin `k_low` in dB in a block out of the
// chain (left channel).
std::vector<float> two_tones(int k_low, int k_high) {
    std::vector<float> x(2 * kN);
    for (int i = 0; i < kN; ++i) {
        const double t = static_cast<double>(i) / kN;
        const float v = static_cast<float>(1000.0 * std::sin(kTwoPiChain * k_low * t) +
                                           1000.0 * std::sin(kTwoPiChain * k_high * t));
        x[2 * i] = x[2 * i + 1] = v;
    }
    return x;
}
double tilt_db(const std::vector<float>& y, int k_low, int k_high) {
    auto amplitude = [&](int k) {
        double c = 0.0;
        double sn = 0.0;
        for (int i = 0; i < kN; ++i) {
            const double ph = kTwoPiChain * k * i / kN;
            c += y[2 * i] * std::cos(ph);
            sn += y[2 * i] * std::sin(ph);
        }
        return 2.0 * std::sqrt(c * c + sn * sn) / kN;
    };
    return 20.0 * std::log10(amplitude(k_high) / amplitude(k_low));
}

TEST_F(ChainSlots, TheLp2EtcSlotPreEmphasisesTheBlock) {
    // FM pre-emphasis on with the "Pre-emphasis time" 75 us: the filter of
    // slot 123 lifts 15 kHz by 17 dB against 100 Hz.
    settings_.pre_emphasis[0].FmPreTm = 1;
    config_.preemph_filter_on = 1;
    config_.fm_preemph_on = 1;
    build_chain();
    const int k_low = 9;
    const int k_high = 1393;
    std::vector<float> x = two_tones(k_low, k_high);
    set_block(x.data());
    run_block();
    const double tilt = tilt_db(interleaved_block(), k_low, k_high);
    std::printf("[ AG CHAIN ] LP2 ETC pre-emphasis: %+.2f dB at 15 kHz re 100 Hz\n", tilt);
    EXPECT_NEAR(tilt, 17.06, 0.2);
}

// The tilt of a first-order emphasis of `tau_us` between two bins.
double emphasis_tilt_db(int k_low, int k_high, double tau_us) {
    auto gain = [tau_us](int k) {
        const double w = kTwoPiChain * k * 44100.0 / kN * tau_us * 1e-6;
        return 10.0 * std::log10(1.0 + w * w);
    };
    return gain(k_high) - gain(k_low);
}

TEST_F(ChainSlots, ThePreEmphasisFiltersRunOnTheRecordTheConfigurationStepCopied) {
    // A "Pre-emphasis time" written into the shared record while blocks run
    // changes nothing until the next configuration step, which takes it.
    config_.preemph_filter_on = 1;
    config_.fm_preemph_on = 1;
    const int k_low = 9;      // about 100 Hz
    const int k_high = 1393;  // about 15 kHz
    struct Case {
        int32_t first, second;  // the record's time (0: 50 us, else 75 us)
    };
    const Case cases[] = {{1, 0}, {0, 1}};
    const auto tau = [](int32_t choice) { return choice == 0 ? 50.0 : 75.0; };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first " << c.first);
        settings_.pre_emphasis[0].FmPreTm = c.first;
        chain_.reset();
        build_chain();
        slot_ = 0;
        const std::vector<float> x = two_tones(k_low, k_high);
        set_block(x.data());
        run_block();
        settings_.pre_emphasis[0].FmPreTm = c.second;
        set_block(x.data());
        run_block(false);
        // 50 and 75 us lie 3.4 dB apart at 15 kHz; 0.2 dB is the margin of
        // the chain's other stages (as for the single-record test above).
        EXPECT_NEAR(tilt_db(interleaved_block(), k_low, k_high),
                    emphasis_tilt_db(k_low, k_high, tau(c.first)), 0.2);
        set_block(x.data());
        run_block();
        EXPECT_NEAR(tilt_db(interleaved_block(), k_low, k_high),
                    emphasis_tilt_db(k_low, k_high, tau(c.second)), 0.2);
    }
}

TEST_F(ChainSlots, TheAgSlotRunsAsTheConfigurationStepSetItUp) {
    // The stage and its driver take nothing from the shared settings: a
    // drive, a matrix or a side-chain equaliser written into the record
    // while blocks run reaches the AGC only through the chain's next
    // configuration step.
    struct Case {
        const char* name;
        void (*later)(PreCompressorSettings&);
    };
    const Case cases[] = {
        {"drive 1", [](PreCompressorSettings& p) { p.AgDrive = 1.0f; }},
        {"mid/side matrix with half the side",
         [](PreCompressorSettings& p) {
             p.AgMatrix = 1;
             p.AgMatSte = 0.5f;
         }},
        // The loudness weighting's equaliser: 12 dB down over the whole
        // band, so the AGC measures less and reduces less.
        {"side-chain equaliser 12 dB down",
         [](PreCompressorSettings& p) {
             p.sidechain_eq.AgPeqOn = 1;
             p.sidechain_eq.AgPEQ.points.fill(-12.0f);
             ++p.sidechain_eq.AgPEQ.change_counter;
         }},
    };
    PreCompressorSettings& s = settings_.pre_compressor;
    const PreCompressorSettings first = s;
    config_.agc_on = 1;
    config_.agc_new_style_on = 1;
    Rand15 rng(5);
    std::vector<float> stream(2 * static_cast<std::size_t>(kHop * 13 + kN));
    const float amp = static_cast<float>(32768.0 * std::pow(10.0, -20.0 / 20.0) / 9459.0);
    for (float& v : stream) v = amp * static_cast<float>(rng.next() - 16383.5);
    // Blocks 0..11 of the noise, at drive 10; after block 5 `later` changes
    // the record (null: nothing), with or without a configuration step.
    const auto run = [&](void (*later)(PreCompressorSettings&), bool set_up_on_change) {
        s = first;
        s.AgDrive = 10.0f;
        std::function<void()> change;
        if (later != nullptr) change = [&] { later(s); };
        return run_stream(stream, 12, 6, change, set_up_on_change);
    };
    const auto steady = run(nullptr, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto unchanged = run(c.later, false);
        const auto changed = run(c.later, true);
        EXPECT_EQ(unchanged, steady) << "the record alone changes nothing";
        for (int b = 0; b < 6; ++b) EXPECT_EQ(changed[b], steady[b]) << "block " << b;
        EXPECT_NE(changed[6], steady[6]) << "the configuration step takes the change";
    }
}

}  // namespace
}  // namespace vantrel::level_test
