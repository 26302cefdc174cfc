// The classic singleband compressor SB1 in both forms.
#include "modules/level/singleband.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "stage_fixture.h"

namespace vantrel::level_test {
namespace {

constexpr double kRate = kStageRate;
constexpr double kMid = 46 * kRate / 2048;

class Singleband : public StageTest {
protected:
    void make_block(int64_t b, double amp) { StageTest::make_block(b, {{kMid, amp}}, 0.5); }
    SinglebandCompressorSettings settings_;
};

TEST_F(Singleband, RmsStyleTargetIsTheTruncatedSetting) {
    struct Case {
        float setting;
        int32_t target;
    };
    const Case cases[] = {{3000.9f, 3000}, {25000.0f, 25000}, {0.4f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        settings_.SiAgMaxV = c.setting;
        settings_.SiRmPA1 = 1.75f;
        Sb1PowerModule m(&settings_);
        make_block(0, 1000.0);
        Sb1PowerCall a;
        a.block = env();
        a.measured = a.signal = a.output = x_.get();
        m.process(a);
        EXPECT_EQ(m.level_processor().settings().target_level[0], c.target);
        EXPECT_EQ(m.level_processor().settings().target_level[1], c.target);
        EXPECT_EQ(m.level_processor().settings().peak_ratio[1], 1.75f);
        EXPECT_EQ(m.level_processor().settings().mpx_limited, 0);
        EXPECT_EQ(m.level_processor().settings().mpx_power, 0);
    }
}

TEST_F(Singleband, RmsStyleTakesLoudProgrammeDownAndLeavesQuietAlone) {
    // A target of 8000 on the processor's level scale (3.3 x RMS): a sine
    // far below it passes, one far above comes down, never raised.
    settings_.SiAgMaxV = 8000.0f;
    struct Case {
        double amp;
        double max_gain, min_gain;
    };
    const Case cases[] = {{200.0, 1.0005, 0.999}, {20000.0, 0.5, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amp);
        Sb1PowerModule m(&settings_);
        for (int64_t b = 0; b < 80; ++b) {
            make_block(b, c.amp);
            Sb1PowerCall a;
            a.block = env();
            a.measured = a.signal = a.output = x_.get();
            m.process(a);
        }
        EXPECT_LT(gain_at(kMid), c.max_gain);
        EXPECT_GT(gain_at(kMid), c.min_gain);
    }
}

TEST_F(Singleband, RmsStyleSettlesWhereThreePointThreeTimesTheMeasuredRmsMeetsTheTarget) {
    // The target is on the processor's level scale: 3.2998314 x the RMS it
    // measures. That measurement joins the previous block's tail to this
    // block's head (synthesis ratio) and takes the body with the window
    // undone (floored reciprocal), which weights the stream's power by W
    // below; a steady tone above the target so settles at an RMS of
    // trunc(SiAgMaxV) / (3.2998314 sqrt(W)): for 3000.9 at 4096 / 2048
    // frames, 909.1 / 0.9437 = 963.4 (-30.63 dBFS), not 3000.9 itself.
    settings_.SiAgMaxV = 3000.9f;
    const int n = format_.size;
    const int o = format_.overlap;
    const float* u = format_.windows->analysis;
    const float* a = format_.windows->synthesis_ratio;
    const float* body = format_.windows->inv_window_order;
    double w = 0.0;
    for (int i = 0; i < n; ++i) {
        const double v = i < o ? u[i] * a[i] + u[n - o + i] * a[n - o + i] : u[i] * body[i];
        w += v * v / n;
    }
    EXPECT_NEAR(10.0 * std::log10(w), -0.50, 0.01);
    struct Case {
        double amp;
    };
    const Case cases[] = {{20000.0}, {6000.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amp);
        Sb1PowerModule m(&settings_);
        // 300 blocks (14 s): the gain falls about 5 % of the way to its
        // target per block near the end, far inside 0.01 dB by then.
        for (int64_t b = 0; b < 300; ++b) {
            make_block(b, c.amp);
            Sb1PowerCall call;
            call.block = env();
            call.measured = call.signal = call.output = x_.get();
            m.process(call);
        }
        const double expected_rms = 3000.0 / (3.2998314 * std::sqrt(w));
        const double out_rms = gain_at(kMid) * c.amp / std::sqrt(2.0);
        EXPECT_NEAR(20.0 * std::log10(out_rms / expected_rms), 0.0, 0.05);
    }
}

TEST_F(Singleband, PerSampleFormRestsAtTheMaximumVolumeAndHoldsLoudPeaksAtItsLimit) {
    // The gain recovers towards `SiMaxVol` and rides down where the output
    // would pass the limit; the overlap of consecutive blocks is replayed
    // from the saved state, so the stream carries one gain trajectory.
    settings_.SiMaxVol = 1.5f;
    settings_.limit = 12000;
    struct Case {
        double amp;
        double gain_min, gain_max;
    };
    // Quiet: 1.5. Loud (20000 in, 12000 the limit): about 0.6.
    const Case cases[] = {{1000.0, 1.49, 1.5001}, {20000.0, 0.5, 0.65}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amp);
        Sb1SpectrumModule m(&settings_);
        for (int64_t b = 0; b < 60; ++b) {
            make_block(b, c.amp);
            m.process(BufferCall{env(), x_.get()});
            ASSERT_TRUE(all_finite(x_.get(), 2 * format_.size));
        }
        EXPECT_GT(gain_at(kMid), c.gain_min);
        EXPECT_LT(gain_at(kMid), c.gain_max);
    }
}

TEST_F(Singleband, BothFormsRunWithTheSettingsTheirSetUpStepTook) {
    // A record rewritten after the set-up (the RMS form's target, the
    // per-sample form's rest gain) changes nothing until the next set-up
    // step; after it the blocks take the new value.
    settings_.SiAgMaxV = 3000.0f;
    settings_.SiMaxVol = 1.5f;
    Sb1PowerModule power(&settings_);
    Sb1SpectrumModule spectrum(&settings_);
    settings_.SiAgMaxV = 9000.0f;
    settings_.SiMaxVol = 0.5f;
    struct Case {
        bool set_up;
        int32_t target;
        double gain_min, gain_max;  // the per-sample form on a quiet tone
    };
    const Case cases[] = {{false, 3000, 1.49, 1.5001}, {true, 9000, 0.49, 0.5001}};
    int64_t b = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set_up);
        if (c.set_up) {
            power.prepare(settings_);
            spectrum.prepare(settings_);
        }
        make_block(b, 1000.0);
        Sb1PowerCall a;
        a.block = env();
        a.measured = a.signal = a.output = x_.get();
        power.process(a);
        EXPECT_EQ(power.level_processor().settings().target_level[0], c.target);
        // The rest gain is reached from either side within 60 blocks.
        for (int i = 0; i < 60; ++i, ++b) {
            make_block(b, 1000.0);
            spectrum.process(BufferCall{env(), x_.get()});
        }
        EXPECT_GT(gain_at(kMid), c.gain_min);
        EXPECT_LT(gain_at(kMid), c.gain_max);
        EXPECT_EQ(spectrum.settings().SiMaxVol, c.set_up ? 0.5f : 1.5f);
    }
}

TEST_F(Singleband, RmsStyleProcessorHasTheSectionsValuesFromTheSetUpAndKeepsThemOverAReset) {
    // The set-up, not the block, writes the section's speeds, target and
    // peak ratio into the level processor; a reset (which restores the
    // processor's own values) gives them back from the set-up's copy, so
    // the block after a reset runs as the one after a fresh set-up.
    settings_.SiAgUpSp = 0.002f;
    settings_.SiAgDnSp = 0.03f;
    settings_.SiAgMaxV = 4321.7f;
    settings_.SiRmPA1 = 1.25f;
    Sb1PowerModule m(nullptr);
    m.prepare(settings_);
    for (const bool after_reset : {false, true}) {
        SCOPED_TRACE(after_reset);
        if (after_reset) m.reset();
        const PowerLevelProcessor& p = m.level_processor();
        EXPECT_EQ(p.settings().attack_speed, 0.002f);
        EXPECT_EQ(p.settings().decay_speed, 0.03f);
        EXPECT_EQ(p.settings().target_level[0], 4321);
        EXPECT_EQ(p.settings().target_level[1], 4321);
        EXPECT_EQ(p.settings().peak_ratio[0], 1.25f);
        EXPECT_EQ(p.settings().peak_ratio[1], 1.25f);
    }
    // A loud block after the reset comes out as from a module set up anew.
    Sb1PowerModule fresh(&settings_);
    std::vector<float> outputs[2];
    for (Sb1PowerModule* module : {&m, &fresh}) {
        make_block(0, 20000.0);
        Sb1PowerCall a;
        a.block = env();
        a.measured = a.signal = a.output = x_.get();
        module->process(a);
        outputs[module == &fresh].assign(x_.get(), x_.get() + 2 * format_.size);
    }
    EXPECT_EQ(outputs[0], outputs[1]);
}

TEST(SinglebandGain, PerSampleLimitHoldsTheSlowLevelWhileAnOnsetPassesUntilTheAttackCatchesUp) {
    // At the defaults (rest gain 1.5, limit 32767, attack 0.004095 of the
    // way per sample, no look-ahead) the limit is where the gain settles,
    // not a ceiling: a loud tone that starts after a quiet one (gain at
    // rest) comes out nearly 1.5 x for its first peaks, and once the attack
    // (about 244 samples) has caught up its crests settle where the attack
    // over the few samples above the limit balances the ramped release
    // between crests: 0.9 % over the limit for 1 kHz (stable from 0.25 s
    // on). Windows of ones and no overlap, so the tracker sees the samples
    // themselves.
    Sb1SpectrumCore core;
    core.settings = sb1_gain_settings(SinglebandCompressorSettings{});
    core.overlap_pairs = 0;
    constexpr int kBlock = 4096;
    const std::vector<float> ones(kBlock, 1.0f);
    std::vector<float> pairs(2 * kBlock);
    const double limit = 32767.0;
    double onset_peak = 0.0;    // the loud tone's first millisecond
    double settled_peak = 0.0;  // its last half second
    for (int b = 0; b < 32; ++b) {
        for (int i = 0; i < kBlock; ++i) {
            const int64_t t = int64_t{b} * kBlock + i;
            const double amp = b < 8 ? 1000.0 : 30000.0;
            pairs[2 * i] = pairs[2 * i + 1] =
                static_cast<float>(amp * std::sin(kTwoPi * 1000.0 * t / kRate));
        }
        core.process(ones.data(), ones.data(), pairs.data(), kBlock);
        for (int i = 0; i < kBlock; ++i) {
            const double v = std::fabs(pairs[2 * i]);
            const double at_rest =
                1.5 * 1000.0 * std::fabs(std::sin(kTwoPi * 1000.0 * (7 * kBlock + i) / kRate));
            if (b == 7) {
                EXPECT_NEAR(v, at_rest, 1.0);
            }
            if (b == 8 && i < 44) onset_peak = std::max(onset_peak, v);
            if (b >= 27) settled_peak = std::max(settled_peak, v);
        }
    }
    std::printf("[ SB1 ] per-sample: onset peak %.3f x limit, settled %.5f x limit\n",
                onset_peak / limit, settled_peak / limit);
    EXPECT_GT(onset_peak, 1.3 * limit);
    EXPECT_LE(onset_peak, 1.5 * 30000.0);
    EXPECT_NEAR(settled_peak / limit, 1.0095, 0.001);
}

TEST(SinglebandSettings, PerSampleFormReadsTheSection) {
    SinglebandCompressorSettings s;
    s.SiMaxVol = 1.25f;
    s.SiUpSp = 0.01f;
    s.SiDownSp = 0.0002f;
    s.SiCoLi = 0.5f;
    s.limit = 20000;
    const Sb1GainSettings g = sb1_gain_settings(s);
    EXPECT_EQ(g.rest_gain, 1.25f);
    EXPECT_EQ(g.attack, 0.01f);
    EXPECT_EQ(g.release, 0.0002f);
    EXPECT_EQ(g.offset, 0.5f);
    EXPECT_EQ(g.threshold, 20000);
    EXPECT_EQ(g.floor, 0.0f);
}

}  // namespace
}  // namespace vantrel::level_test
