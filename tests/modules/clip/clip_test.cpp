// The clipper's entry on whole blocks: the final-stage call, its workers,
// its scratch claims, its output guard and the spectrum of what it removes.
#include "modules/clip/clip.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

#include "tests/modules/clip/clip_fixture.h"

namespace vantrel::testing {
namespace {

using ClipEntry = ClipFixture;

// Two tones whose sum peaks 30 % over full scale, in a block weighted by the
// chain's analysis window: no bin of the clipped block comes out above its
// ceiling (the input's own magnitude there) by more than the rounding of the
// transforms, while a plain clip at the same level puts its intermodulation
// products 26 to 28 dB under the tones.
TEST_F(ClipEntry, DistortionStaysUnderTheCeilings) {
    geometry(12, 44100.0f, true);
    auto block = planar(2);
    const float* u = windows.analysis;
    const double a = 0.65 * 32768.0;
    std::vector<float> plain(4096);
    for (int i = 0; i < 4096; ++i) {
        const double x =
            a * (std::sin(2 * M_PI * 1000.0 * i / 44100) + std::sin(2 * M_PI * 1300.0 * i / 44100));
        block[i] = block[kClipRunFloats + i] = static_cast<float>(x) * u[i];
        plain[i] = static_cast<float>(std::clamp(x, -0.98 * 32768, 0.98 * 32768)) * u[i];
    }
    const auto input = bin_magnitudes(block.data(), 4096);
    run(block, 2, true, false);
    const auto output = bin_magnitudes(block.data(), 4096);
    const auto clipped = bin_magnitudes(plain.data(), 4096);
    const float* C = clip->channels[0].bin_ceilings();
    const double top = *std::max_element(input.begin(), input.end());
    double worst_excess = 0.0;
    for (int k = 0; k <= 2048; ++k) worst_excess = std::max(worst_excess, output[k] - C[2 * k]);
    std::printf(
        "[ clip FC ] two tones 30 %% over: largest excess over a ceiling %.1f dB under the tones\n",
        20 * std::log10(worst_excess / top + 1e-30));
    EXPECT_LT(worst_excess, 1e-5 * top);
    for (double hz : {700.0, 1600.0, 400.0, 1900.0}) {
        const int k = static_cast<int>(std::lround(hz * 4096 / 44100));
        const double ours = 20 * std::log10(output[k] / top),
                     plain_db = 20 * std::log10(clipped[k] / top);
        std::printf(
            "[ clip FC ] %4.0f Hz: %6.1f dB under the tones (plain clip %5.1f dB): margin %.1f "
            "dB\n",
            hz, -ours, -plain_db, plain_db - ours);
        EXPECT_GT(plain_db - ours, 40.0);
    }
    // The peak of the programme (the block over its window) with the last
    // limit's overshoot.
    double peak = 0.0;
    for (int i = 256; i < 3840; ++i) peak = std::max(peak, std::fabs(double{block[i]}) / u[i]);
    std::printf("[ clip FC ] two tones 30 %% over: peak %.4f of full scale\n", peak / 32768.0);
    EXPECT_LT(peak, 0.98 * 32768.0 * 1.2);
}

// Channels 1 and up on workers or one after the other on the calling
// thread: the same bytes.
// Every step of the per-channel stage at once: the bass protection with its
// smooth slope, voice and asymmetry options, the pre-limiter in frames, the
// old highs gap protection in three passes, bass shape, controlled
// distortion, sparkling and airy highs.
void everything_on(ClipperSettings& s) {
    s.LdBsEnab = 1;
    s.LdBsSlopSmooth = 1;
    s.LdBsSlop = 1.2f;
    s.LdVoice = 1;
    s.LdAsymBs = 1;
    s.LdBsClSt = 3;
    s.LdPreOn = 1;
    s.LdPreBnd = 9;
    s.LdPreTon = 0.5f;
    s.LdGapNw = 0;
    s.LdGapAlw = 1;
    s.LdGapAHq = 1;
    s.LdGapSE = 1;
    s.LdBsShSt = 0.5f;
    s.LdDisCo = 1;
    s.LdDisSpr = 1;
    s.LdDisPr = 1;
    s.LdDisHiLoud = 1;
    s.LdAirLon = 2.0f;
    s.LdAirSho = 2.0f;
    s.LdBsHClp = 1;
    s.LdQual = 4;
}

TEST_F(ClipEntry, WorkersOnAndOffGiveTheSameOutput) {
    struct Case {
        const char* name;
        bool final_stage, oversample;
        int channels;
        bool everything;
    };
    const Case cases[] = {{"final stage, stereo", true, false, 2, false},
                          {"final stage, four channels", true, false, 4, false},
                          {"outputs step, oversampled, strictness 6", false, true, 2, false},
                          {"outputs step, every step on", false, true, 2, true},
                          {"outputs step, every step on, block rate", false, false, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings = ClipperSettings{};
        if (c.everything) everything_on(settings);
        geometry(12, 44100.0f, true);
        auto block = planar(c.channels);
        for (int k = 0; k < c.channels; ++k)
            fill_noise(block.data() + k * kClipRunFloats, 4096, 20000.0, 11 + k);
        for (int k = 0; k < c.channels; ++k)
            for (int i = 0; i < 4096; ++i)
                block[k * kClipRunFloats + i] +=
                    static_cast<float>(40000.0 * std::sin(2 * M_PI * 50.0 * i / 44100.0));
        // Two blocks each, so that the bass history has a block before.
        auto twice = [&](bool workers) {
            for (ClipChannel& ch : clip->channels) *ch.history = ClipBassHistory{};
            ClipSetting s;
            s.drive_a = s.drive_b = 1.0f;
            s.fm_preemph_output =
                c.everything ? 1 : 0;  // high quality: the highs gap protection's three passes
            s.multicore = workers ? 1 : 0;
            auto b = block;
            run(b, c.channels, c.final_stage, workers, &s, c.oversample);
            run(b, c.channels, c.final_stage, workers, &s, c.oversample);
            return b;
        };
        const auto alone = twice(false), shared = twice(true);
        for (float v : alone) ASSERT_TRUE(std::isfinite(v));
        EXPECT_EQ(alone, shared);
        EXPECT_NE(alone, block);  // it clipped
        EXPECT_FALSE(pool.take_claim_failure());
        for (int i = 0; i < kScratchSlotCount; ++i) EXPECT_FALSE(pool.in_use(i)) << i;
    }
}

// The call's oversampling reaches the channels: the highs and the residual
// are clipped at 4x, which gives other samples than the clip at the block
// rate (both stay finite and clip).
TEST_F(ClipEntry, TheOversampledCallClipsAtFourTimesTheRate) {
    for (const bool everything : {false, true}) {
        SCOPED_TRACE(everything);
        settings = ClipperSettings{};
        if (everything) everything_on(settings);
        geometry(12, 44100.0f, true);
        auto block = planar(2);
        for (int k = 0; k < 2; ++k)
            fill_noise(block.data() + k * kClipRunFloats, 4096, 30000.0, 21 + k);
        auto once = [&](bool oversample) {
            for (ClipChannel& ch : clip->channels) *ch.history = ClipBassHistory{};
            ClipSetting s;
            s.drive_a = s.drive_b = 1.0f;
            auto b = block;
            run(b, 2, false, false, &s, oversample);
            return b;
        };
        const auto plain = once(false), oversampled = once(true);
        for (float v : oversampled) ASSERT_TRUE(std::isfinite(v));
        EXPECT_NE(plain, block);
        EXPECT_NE(oversampled, block);
        EXPECT_NE(plain, oversampled);
    }
}

// The chain's settings record may change while a block runs: the block is
// clipped with the copy the set-up took.
TEST_F(ClipEntry, TheBlockRunsOnTheSettingsItsSetUpTook) {
    geometry(12, 44100.0f, true);
    auto block = planar(2);
    for (int k = 0; k < 2; ++k)
        fill_noise(block.data() + k * kClipRunFloats, 4096, 30000.0, 31 + k);
    auto once = [&](bool change_after_set_up) {
        for (ClipChannel& ch : clip->channels) *ch.history = ClipBassHistory{};
        settings = ClipperSettings{};
        auto b = block;
        ClipCall call = block_call(b.data(), 4096, nullptr);
        ClipSetting s;
        s.drive_a = s.drive_b = 1.0f;
        call.setting = &s;
        pool.reset();
        clip->prepare(format, settings);
        if (change_after_set_up) everything_on(settings);
        clip->process(call);
        return b;
    };
    const auto kept = once(false), changed = once(true);
    EXPECT_NE(kept, block);  // it clipped
    EXPECT_EQ(kept, changed);
}

// A block whose order or rate differs from what the clipper was set up with
// is clipped over its whole length, as by a clipper set up for it.
TEST_F(ClipEntry, ABlockOfAnotherGeometryIsClippedAsItsOwnSetUpWould) {
    struct Case {
        int32_t set_up_order;
        float set_up_rate;
    };
    const Case cases[] = {{11, 44100.0f}, {12, 48000.0f}};
    auto block = planar(2);
    for (int k = 0; k < 2; ++k)
        fill_noise(block.data() + k * kClipRunFloats, 4096, 30000.0, 41 + k);
    auto clip_with = [&](Clip& c, bool prepare_for_block) {
        auto b = block;
        ClipCall call = block_call(b.data(), 4096, nullptr, 1);
        ClipSetting s;
        s.drive_a = s.drive_b = 1.0f;
        call.setting = &s;
        pool.reset();
        if (prepare_for_block) c.prepare(format, settings);
        c.process(call);
        return b;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.set_up_order << " " << c.set_up_rate);
        Clip own(40);
        own.transforms = test_fft_specs();
        geometry(12, 44100.0f);
        const auto expected = clip_with(own, true);
        Clip other(40);
        other.transforms = test_fft_specs();
        geometry(c.set_up_order, c.set_up_rate);
        other.prepare(format, settings);
        geometry(12, 44100.0f);
        const auto got = clip_with(other, false);
        EXPECT_NE(expected, block);  // it clipped
        EXPECT_EQ(got, expected);
    }
}

// The three settings floats that no parameter sets reach every channel
// unchanged, in the final-limiter call as in the others; until its first
// block a channel holds the values its reset gives them.
TEST_F(ClipEntry, TheThreeSettingsFloatsWithoutAParameterReachEveryChannel) {
    geometry(11);
    for (const ClipChannel& ch : clip->channels) {
        EXPECT_EQ(ch.p.spare_after_bass_ceiling, 2.0f);
        EXPECT_EQ(ch.p.spare_after_sensitivity_1, 0.75f);
        EXPECT_EQ(ch.p.spare_after_sensitivity_2, 2.0f);
    }
    settings.spare_after_bass_ceiling = 1.5f;
    settings.spare_after_sensitivity_1 = 0.25f;
    settings.spare_after_sensitivity_2 = 3.5f;
    for (const bool final_stage : {true, false}) {
        SCOPED_TRACE(final_stage ? "final-limiter call" : "other call");
        auto block = planar(2);
        fill_noise(block.data(), 2048, 20000.0, 5);
        run(block, 2, final_stage, false);
        for (int c = 0; c < 2; ++c) {
            const ClipChannelParams& p = clip->channels[static_cast<std::size_t>(c)].p;
            EXPECT_EQ(p.spare_after_bass_ceiling, 1.5f);
            EXPECT_EQ(p.spare_after_sensitivity_1, 0.25f);
            EXPECT_EQ(p.spare_after_sensitivity_2, 3.5f);
        }
    }
}

// A reset starts the second stage again from its defaults before the first
// block, and forgets that it ran: no split, no composite call, the bass
// protection on with strictness 4 and 3, highs gap mode 2 with 3 pre-steps,
// the bass levels scaled by 1.0, the soft clip mode off, the pair's voice
// factor 1.0.
TEST_F(ClipEntry, ResetStartsTheSecondStageFromItsDefaults) {
    geometry(11);
    SecondStageBlock used;
    used.split = 1;
    used.composite_call = 1;
    used.presteps = 7;
    used.gap_mode = 1;
    used.bass_protection = 0;
    used.bass_strictness = 1;
    used.bass_scale = 0.5f;
    clip->second_stage.take_block(used);
    clip->second_stage.soft_clip_mode = 1;
    clip->second_stage_ran = 1;
    // The pair's voice factor, which channel 0's bass history carries.
    clip->channels[0].history->voice_factor = 0.25f;
    clip->channels[1].history->voice_factor = 0.25f;
    clip->reset();
    EXPECT_EQ(clip->channels[0].history->voice_factor, 1.0f);
    EXPECT_EQ(clip->channels[1].history->voice_factor, 0.25f);  // no record of the pair's
    EXPECT_EQ(clip->second_stage_ran, 0);
    EXPECT_EQ(clip->second_stage.soft_clip_mode, 0);
    const SecondStageBlock& k = clip->second_stage.block();
    EXPECT_EQ(k.split, 0);
    EXPECT_EQ(k.composite_call, 0);
    EXPECT_EQ(k.low_frequencies, 1);
    EXPECT_EQ(k.tarvo_trick, 1);
    EXPECT_EQ(k.presteps, 3);
    EXPECT_EQ(k.gap_mode, 2);
    EXPECT_EQ(k.bass_protection, 1);
    EXPECT_EQ(k.bass_strictness, 4);
    EXPECT_EQ(k.highs_bass_strictness, 3);
    EXPECT_EQ(k.composite_bass_scaled, 1);
    EXPECT_EQ(k.bass_scale, 1.0f);
    EXPECT_EQ(k.upsample_quality, 4);
}

// The statistics the displays read: after every block the energy ratio of
// channels 0 and 1, the minimum of their first values and the maximum of
// their second since the reader's latest request, which starts both from
// the next block's values.
TEST_F(ClipEntry, ItsMetersHoldTheStatisticsUntilTheReaderAsks) {
    geometry(12, 44100.0f, true);
    auto block = planar(2);
    auto clip_block = [&](uint32_t seed, double level) {
        for (int k = 0; k < 2; ++k)
            fill_noise(block.data() + k * kClipRunFloats, 4096, level, seed + k);
        ClipCall call = block_call(block.data(), 4096, nullptr);
        ClipSetting s;
        s.drive_a = s.drive_b = 1.0f;
        s.main_output = 1;  // the main output's clip keeps the statistics
        call.setting = &s;
        pool.reset();
        clip->process(call);
    };
    clip->prepare(format, settings);
    std::array<float, 2> low{}, high{};
    for (int b = 0; b < 3; ++b) {
        clip_block(40 + 2 * b, b == 1 ? 60000.0 : 20000.0);
        for (std::size_t c = 0; c < 2; ++c) {
            const ClipChannel& ch = clip->channels[c];
            low[c] = b == 0 ? ch.stats[0] : std::min(low[c], ch.stats[0]);
            high[c] = b == 0 ? ch.stats[1] : std::max(high[c], ch.stats[1]);
            EXPECT_EQ(clip->meter_stats[c].get(), ch.output_energy_ratio);
            EXPECT_EQ(clip->meter_stats[2 + c].get(), low[c]);
            EXPECT_EQ(clip->meter_stats[4 + c].get(), high[c]);
        }
    }
    clip->restart_meters.ask();
    clip_block(60, 20000.0);
    for (std::size_t c = 0; c < 2; ++c) {
        EXPECT_EQ(clip->meter_stats[2 + c].get(), clip->channels[c].stats[0]);
        EXPECT_EQ(clip->meter_stats[4 + c].get(), clip->channels[c].stats[1]);
    }
    EXPECT_FALSE(clip->restart_meters.pending());
}

// The statistics after a reset take the first block's values as they are,
// the third value too (its running minimum starts at 2.0, so a first value
// above 2 would otherwise never show); later blocks keep the minimum.
TEST_F(ClipEntry, TheFirstStatisticsUpdateTakesTheThirdValueAsItIs) {
    geometry(11, 44100.0f, true);
    auto block = planar(2);
    clip->prepare(format, settings);
    struct Case {
        float third;     // the value both channels report
        bool reset;      // reset the clipper before the block
        float expected;  // the running minimum after the block
    };
    const Case cases[] = {{3.0f, false, 3.0f},
                          {5.0f, false, 3.0f},
                          {1.5f, false, 1.5f},
                          {4.0f, true, 4.0f},
                          {2.5f, false, 2.5f}};
    uint32_t seed = 70;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.third);
        if (c.reset) clip->reset();
        for (int k = 0; k < 2; ++k)
            fill_noise(block.data() + k * kClipRunFloats, 2048, 20000.0, seed++);
        for (std::size_t k = 0; k < 2; ++k) clip->channels[k].stats[2] = c.third;
        ClipCall call = block_call(block.data(), 2048, nullptr);
        ClipSetting s;
        s.main_output = 1;
        call.setting = &s;
        pool.reset();
        clip->process(call);
        for (std::size_t k = 0; k < 2; ++k) EXPECT_EQ(clip->stat_min_3[k], c.expected) << k;
    }
}

// The call takes 22 of the pool's 32 slots; when the pool cannot lend them
// the block passes unclipped and every slot it took comes back.
TEST_F(ClipEntry, ScratchClaimsFitThePoolAndAFailedClaimDropsTheClip) {
    struct Case {
        int taken_before;  // slots the stages before hold
        bool clips;
    };
    const Case cases[] = {{0, true}, {10, true}, {11, false}, {31, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taken_before);
        geometry(11);
        auto block = planar(2);
        fill_noise(block.data(), 2048, 30000.0, 5);
        fill_noise(block.data() + kClipRunFloats, 2048, 30000.0, 6);
        const auto input = block;
        pool.reset();
        std::vector<float*> held;
        for (int i = 0; i < c.taken_before; ++i) held.push_back(claim_ss(pool));
        ClipCall call = block_call(block.data(), 2048, nullptr, 1);
        clip->prepare(format, settings);
        clip->process(call);
        EXPECT_EQ(block != input, c.clips);
        EXPECT_EQ(pool.take_claim_failure(), !c.clips);
        for (float* h : held) release_ss(pool, h);
        for (int i = 0; i < kScratchSlotCount; ++i) EXPECT_FALSE(pool.in_use(i)) << i;
    }
}

// The 22 slots of a call, claimed from an empty pool, are slots 0 .. 21 in
// claim order: input, clean input, output, highs gap copy, then the work
// buffers. The work buffers go back first, the highs gap copy next and the
// input, clean and output runs last, so the pool, which hands out the last
// slot returned first, serves the next claims with the output, clean, input
// and highs gap slots, then the last work buffer.
TEST_F(ClipEntry, TheChannelRunsGoBackAfterTheHighsGapCopy) {
    for (bool final_stage : {false, true}) {
        SCOPED_TRACE(final_stage);
        geometry(11);
        auto block = planar(2);
        fill_noise(block.data(), 2048, 30000.0, 7);
        fill_noise(block.data() + kClipRunFloats, 2048, 30000.0, 8);
        pool.reset();
        ClipCall call = block_call(block.data(), 2048, nullptr, final_stage ? 1 : 0);
        clip->prepare(format, settings);
        clip->process(call);
        ASSERT_FALSE(pool.take_claim_failure());
        for (int i = 0; i < kScratchSlotCount; ++i) ASSERT_FALSE(pool.in_use(i)) << i;
        for (int expected : {2, 1, 0, 3, 21, 20}) EXPECT_EQ(claim_ss(pool), pool.slot(expected));
    }
}

// Values of 400000 or more and NaN never leave the clipper, and a channel
// whose block carries a value that is not finite comes out silent rather
// than clipped to full scale; the other channels are clipped as usual.
TEST_F(ClipEntry, OutputGuard) {
    geometry(10);
    auto block = planar(3);
    fill_noise(block.data(), 1024, 2000.0, 1);
    fill_noise(block.data() + kClipRunFloats, 1024, 2000.0, 2);
    fill_noise(block.data() + 2 * kClipRunFloats, 1024, 1e9, 3);
    block[100] = std::numeric_limits<float>::quiet_NaN();
    block[kClipRunFloats + 7] = std::numeric_limits<float>::infinity();
    run(block, 3, true, false);
    double peak = 0.0;
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 1024; ++i) {
            const float v = block[static_cast<std::size_t>(k * kClipRunFloats + i)];
            ASSERT_TRUE(std::isfinite(v)) << k << "/" << i;
            if (k < 2) {
                ASSERT_EQ(v, 0.0f) << k << "/" << i;
            } else {
                peak = std::max(peak, std::fabs(double{v}));
            }
        }
    EXPECT_GT(peak, 0.9 * 32768.0);
    EXPECT_LT(peak, 1.3 * 32768.0);
}

// The bass protection moves the mid and high band gains down from the sloppy
// follow-up's base gain by how much of the block it finds there; the block
// ceilings of the clip steps carry those gains, not the base gain that the
// measurement starts every block with. A loud 60 Hz tone under faint mids
// and highs: the ceilings are the block's own measurement times the band
// gains the block ends with (bass 2 below 250 Hz, high above 6 kHz), to float
// rounding, and the highs' gain is below the base gain.
TEST_F(ClipEntry, TheCeilingsCarryTheBandGainsTheBassProtectionLeaves) {
    settings = ClipperSettings{};
    settings.LdBsEnab = 1;
    settings.LdBsSlop = 2.0f;
    geometry(12, 44100.0f, true);
    auto block = planar(2);
    const float* u = windows.analysis;
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 4096; ++i)
            block[k * kClipRunFloats + i] =
                static_cast<float>(20000.0 * std::sin(2 * M_PI * 60.0 * i / 44100) +
                                   300.0 * std::sin(2 * M_PI * 1500.0 * i / 44100) +
                                   100.0 * std::sin(2 * M_PI * 9000.0 * i / 44100)) *
                u[i];
    const std::vector<float> input(block.begin(), block.begin() + 4096);
    ClipSetting s;
    s.drive_a = s.drive_b = 1.0f;
    run(block, 2, false, false, &s);
    ClipChannel& ch = clip->channels[0];
    const float gb = ch.band_gain_bass, gh = ch.band_gain_high;
    std::printf("[ clip ] band gains after the block: bass %.4f mid %.4f high %.4f\n", gb,
                ch.band_gain_mid, gh);
    EXPECT_FLOAT_EQ(gb, 2.0f);
    EXPECT_LT(gh, 1.9f);
    const std::vector<float> scaled(ch.bin_ceilings(), ch.bin_ceilings() + 4098);
    std::vector<float> scratch(kClipRunFloats, 0.0f);
    ch.clip_measure_block(scratch.data(), input.data(), input.data());
    const float* C = ch.bin_ceilings();
    // Bins below 250 Hz (23) and from the bin of 6 kHz rounded up to 8 (560).
    for (int k : {1, 5, 10, 22}) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(scaled[2 * k], gb * C[2 * k], 1e-5f * gb * C[2 * k]);
    }
    for (int k : {560, 836, 1200, 2048}) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(scaled[2 * k], gh * C[2 * k], 1e-5f * gh * C[2 * k]);
    }
}

}  // namespace
}  // namespace vantrel::testing
