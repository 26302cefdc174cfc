#include "modules/level/ag_module.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "settings/engine_settings.h"
#include "chain_block.h"
#include "level_fixture.h"

namespace vantrel::level_test {
namespace {

constexpr int kN = 4096;
constexpr int kHop = 2048;
constexpr double kRate = 44100.0;

// Drives the AGC like the chain: half-overlapping 4096-frame blocks of one
// continuous signal, each multiplied by `AgDrive` before the stage.
class AgcTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        settings_ = std::make_unique<ChainSettings>();
        PreCompressorSettings& s = settings_->pre_compressor;
        // Faster than the defaults so a test takes a few dozen blocks.
        s.AgUp_B.fill(2e-4f);
        s.AgDn_B.fill(2e-4f);
        agc_ = std::make_unique<AgModule>();
        in_ = buffer(2 * kN);
        out_ = buffer(2 * kN);
        band_ = buffer(2 * kN + 8);
        spec_ = buffer(2 * kN + 8);
    }
    PreCompressorSettings& s() { return settings_->pre_compressor; }

    // One block of the programme `gen` (frames from `start`), through the
    // stage; returns the output level of the block's middle in dB re the
    // target level AgTarget / 3.3 (as RMS).
    template <class Gen>
    double block(int64_t start, Gen&& gen, bool measure_first = false) {
        gen(in_.get(), start);
        window_block(format_, in_.get());  // the chain's blocks carry the analysis-windowed stream
        for (int i = 0; i < 2 * kN; ++i) in_[i] *= s().AgDrive;
        pool_->reset();
        const float* signal = in_.get();
        AlignedArray<float> combined;
        if (measure_first) {
            combined = buffer(2 * kN);
            agc_->prepare(format_, s());
            agc_->measure_input(&context_, format_, spec_.get(), in_.get(), in_.get(),
                                combined.get());
            signal = combined.get();
        }
        agc_->prepare(format_, s());
        agc_->process_bands(&context_, band_.get(), format_, spec_.get(), signal, signal,
                            out_.get());
        EXPECT_TRUE(all_finite(out_.get(), 2 * kN));
        return 20.0 * std::log10(unwindowed_rms(format_, out_.get(), 1024, 2048, 0) /
                                     (s().AgTarget / 3.2998314) +
                                 1e-30);
    }
    static auto tones(double amp) {
        return [amp](float* x, int64_t start) {
            sine(x, kN, 180.0, amp, amp, kRate, start * kHop);
            sine(x, kN, 1100.0, amp, amp, kRate, start * kHop, true);
            sine(x, kN, 6300.0, 0.5 * amp, 0.5 * amp, kRate, start * kHop, true);
        };
    }
    std::unique_ptr<ChainSettings> settings_;
    std::unique_ptr<AgModule> agc_;
    AlignedArray<float> in_, out_, band_, spec_;
};

TEST_F(AgcTest, BringsLoudAndQuietPassagesCloserTogether) {
    // Driven by 20 dB, a passage at the target and one 10 dB below it come
    // out 20 dB and 10 dB too loud; the AGC (which only reduces) brings both
    // near the target, so input levels 10 dB apart end within 4 dB of each
    // other, and no gain exceeds unity.
    struct Case {
        int bands;
    };
    const Case cases[] = {{1}, {2}, {3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bands);
        SetUp();
        s().AgBands = c.bands;
        s().AgDrive = 10.0f;
        const double target_amp = s().AgTarget / 3.2998314 / 1.6;  // per tone, 2.5 tones
        double loud = 0.0;
        double quiet = 0.0;
        for (int b = 0; b < 60; ++b) loud = block(b, tones(target_amp));  // +20 dB after drive
        for (int b = 60; b < 160; ++b)
            quiet = block(b, tones(target_amp / 3.16));  // +10 dB after drive
        // The band targets are 1.2 x AgTarget (+1.6 dB), the tonal reduction
        // lowers the measured level of these pure tones (up to +1.4 dB) and
        // the measurement lets the last frames of the block fade where the
        // window nears zero (a few tenths of a dB): about +3.5 dB re
        // AgTarget / 3.3.
        std::printf(
            "[ AG       ] tones, %d band(s): loud %.2f dB, quiet %.2f dB re AgTarget / 3.3\n",
            c.bands, loud, quiet);
        EXPECT_LT(std::fabs(loud - quiet), 2.0) << loud << " " << quiet;
        EXPECT_NEAR(loud, 3.5, 1.0);
        EXPECT_NEAR(quiet, 3.5, 1.0);
        // Gains only reduce: per sample with one band; with several bands the
        // recombined bands have different gains, so per block level.
        if (c.bands == 1) {
            for (int i = 0; i < 2 * kN; ++i)
                ASSERT_LE(std::fabs(out_[i]), std::fabs(in_[i]) * 1.0001f + 0.01f);
        }
        EXPECT_LE(rms(out_.get(), kN, 0), rms(in_.get(), kN, 0) * 1.01);
        EXPECT_LE(agc_->band_gain(0), 1.0f);
        EXPECT_GT(agc_->band_gain(0), 0.0f);
    }
}

// The statistics' request restarts the headroom holds with the next block
// the stage runs: after loud blocks, one quiet block asked for holds its
// own headroom, not the loud period's smallest.
TEST_F(AgcTest, ARequestedHeadroomHoldStartsWithTheNextBlock) {
    s().AgDrive = 10.0f;
    const double amp = s().AgTarget / 3.2998314 / 1.6;
    auto run = [&](int64_t start, double a) {
        tones(a)(in_.get(), start);
        window_block(format_, in_.get());
        for (int i = 0; i < 2 * kN; ++i) in_[i] *= s().AgDrive;
        pool_->reset();
        agc_->prepare(format_, s());
        AgBandsCall call;
        call.block.context = &context_;
        call.block.format = &format_;
        call.block.work_area = spec_.get();
        call.block.aux_area = band_.get();
        call.measurement = call.signal = in_.get();
        call.output = out_.get();
        agc_->process(call);
        return agc_->level_meter[0].min_headroom[0].get();
    };
    float loud = 0.0f;
    for (int b = 0; b < 30; ++b) loud = run(b, amp);
    agc_->restart_meters.ask();
    const float quiet = run(30, amp / 30.0);
    EXPECT_FALSE(agc_->restart_meters.pending());
    EXPECT_NE(quiet, loud);
    EXPECT_GT(quiet, loud);
}

TEST_F(AgcTest, QuietSignalPassesAndTheBandsRecombine) {
    // Far below the target every band gain is 1.0, so the crossovers must
    // give the signal back (their fast paths drop only the Nyquist bin).
    struct Case {
        int bands;
    };
    const Case cases[] = {{1}, {2}, {3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bands);
        SetUp();
        s().AgBands = c.bands;
        s().AgLoudVo = 0.0f;
        for (int b = 0; b < 4; ++b) block(b, tones(100.0));
        for (int i = 2 * 256; i < 2 * (kN - 256); ++i) ASSERT_NEAR(out_[i], in_[i], 0.05f) << i;
    }
}

TEST_F(AgcTest, SilenceStaysSilentAndFinite) {
    s().AgSepBOn = 1;
    s().AHSepHOn = 1;
    s().AgBands = 3;
    s().AgBasLcS = 1.0f;
    auto silence = [](float* x, int64_t) {
        for (int i = 0; i < 2 * kN; ++i) x[i] = 0.0f;
    };
    for (int b = 0; b < 8; ++b) block(b, silence, true);
    for (int i = 0; i < 2 * kN; ++i) ASSERT_EQ(out_[i], 0.0f);
    for (int i = 0; i < 7; ++i) {
        const PowerLevelGainState& state = agc_->level_processor(i)->gain_state();
        EXPECT_TRUE(std::isfinite(state.gain[0]) && std::isfinite(state.jump_gain[1]));
    }
}

TEST_F(AgcTest, ExtraBassAndHighsStayWithinTheirLimits) {
    struct Case {
        const char* name;
        uint8_t bass, highs, difference;
    };
    const Case cases[] = {{"both", 1, 1, 0},
                          {"bass", 1, 0, 0},
                          {"highs", 0, 1, 0},
                          {"off", 0, 0, 0},
                          {"off, difference", 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        s().AgSepBOn = c.bass;
        s().AHSepHOn = c.highs;
        s().AgSepBDf = c.difference;
        auto gen = [](float* x, int64_t start) {
            // Mid-heavy programme with weak bass and weak highs.
            sine(x, kN, 1000.0, 8000.0, 7000.0, kRate, start * kHop);
            sine(x, kN, 45.0, 300.0, 300.0, kRate, start * kHop, true);
            sine(x, kN, 9000.0, 200.0, 200.0, kRate, start * kHop, true);
        };
        auto combined = buffer(2 * kN);
        for (int b = 0; b < 12; ++b) {
            gen(in_.get(), b);
            pool_->reset();
            agc_->prepare(format_, s());
            agc_->measure_input(&context_, format_, spec_.get(), in_.get(), in_.get(),
                                combined.get());
            ASSERT_TRUE(all_finite(combined.get(), 2 * kN));
            for (int ch = 0; ch < 2; ++ch) {
                const float gb = agc_->extra_bass_max(ch);
                const float gh = agc_->extra_highs_max(ch);
                if (c.bass) {
                    ASSERT_GE(gb, 1.0f);
                    ASSERT_LE(gb, s().AgSepBXL);
                } else {
                    ASSERT_EQ(gb, 0.0f);
                }
                if (c.highs) {
                    ASSERT_GE(gh, 1.0f);
                    ASSERT_LE(gh, s().AHSepHXL);
                } else {
                    ASSERT_EQ(gh, 0.0f);
                }
                ASSERT_EQ(agc_->extra_bass_max(ch + 2), gb);
            }
        }
        if (!c.bass && !c.highs) {
            for (int i = 0; i < 2 * kN; ++i) ASSERT_EQ(combined[i], c.difference ? 0.0f : in_[i]);
        } else {
            // The added bands only ever add level where they are weak.
            EXPECT_GE(rms(combined.get(), kN, 0), rms(in_.get(), kN, 0) * 0.999);
        }
    }
}

TEST_F(AgcTest, HighsTablesAreRebuiltOnlyWhenTheirKeyChanges) {
    s().AHSepHOn = 1;
    auto gen = tones(3000.0);
    auto combined = buffer(2 * kN);
    gen(in_.get(), 0);
    agc_->prepare(format_, s());
    agc_->measure_input(&context_, format_, spec_.get(), in_.get(), in_.get(), combined.get());
    const int32_t h = agc_->highs_bin;
    EXPECT_EQ(h, static_cast<int32_t>(4000.0f * 4096.0f / 44100.0f + 0.5f));
    EXPECT_EQ(agc_->highs_full[h + 1], 1.0f);
    EXPECT_LT(agc_->highs_full[0], agc_->highs_half[0]);
    const float before = agc_->highs_full[3];
    agc_->highs_full[3] = -5.0f;  // an unchanged key keeps the table as it is
    pool_->reset();
    agc_->prepare(format_, s());
    agc_->measure_input(&context_, format_, spec_.get(), in_.get(), in_.get(), combined.get());
    EXPECT_EQ(agc_->highs_full[3], -5.0f);
    s().AHSepHFS = 9.0f;  // a changed slope rebuilds it
    pool_->reset();
    agc_->prepare(format_, s());
    agc_->measure_input(&context_, format_, spec_.get(), in_.get(), in_.get(), combined.get());
    EXPECT_LT(agc_->highs_full[3], before);
    EXPECT_GT(agc_->highs_full[3], 0.0f);
}

}  // namespace
}  // namespace vantrel::level_test
