/*
 * Checks the spectral helpers on small inputs whose results can be worked out by hand. The gain
 * rider tests share make_rider(), with a threshold of 1000 and a rest gain of 1; each then changes
 * the settings it needs and feeds the core single levels through track_gain() or blocks of pairs
 * through process(). The core keeps its state between such calls, so their order matters. The
 * declipper and level tests start from dirty values, so that a skipped reset shows.
 */
#include "engine/dsp/spectral_helpers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace vantrel {
namespace {

TEST(ApplyBinGains, ScalesOnlyTheBinsOfTheRangeInBothSpectra) {
    struct Case {
        int first, end;
    };
    // The end is exclusive: 4..12 writes floats 8 to 23 of the 32, and 8..8 writes nothing. The
    // ends of 3..10 are no multiples of 4, so code that works in groups must still stop at the
    // exact bin.
    const Case cases[] = {{4, 12}, {0, 16}, {8, 8}, {3, 10}};
    constexpr int kBins = 16;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ".." << c.end);
        // No product below comes out as -9, so that value left in an output proves the bin was not
        // written.
        std::vector<float> gains(kBins), a(2 * kBins), b(2 * kBins), ao(2 * kBins, -9.0f),
            bo(2 * kBins, -9.0f);
        for (int k = 0; k < kBins; ++k) {
            gains[k] = 0.5f + 0.1f * k;
            a[2 * k] = 1.0f + k;
            a[2 * k + 1] = -2.0f - k;
            b[2 * k] = 3.0f * k;
            b[2 * k + 1] = 0.25f;
        }
        apply_bin_gains(c.first, c.end, gains.data(), a.data(), b.data(), ao.data(), bo.data());
        for (int k = 0; k < kBins; ++k) {
            const bool in = k >= c.first && k < c.end;
            for (int j = 0; j < 2; ++j) {
                EXPECT_EQ(ao[2 * k + j], in ? a[2 * k + j] * gains[k] : -9.0f) << k;
                EXPECT_EQ(bo[2 * k + j], in ? b[2 * k + j] * gains[k] : -9.0f) << k;
            }
        }
        // In place gives the same.
        std::vector<float> a2 = a, b2 = b;
        // The outputs alias the inputs here, so each value has to be read before its place is
        // overwritten.
        apply_bin_gains(c.first, c.end, gains.data(), a2.data(), b2.data(), a2.data(), b2.data());
        for (int k = c.first; k < c.end; ++k) EXPECT_EQ(a2[2 * k], ao[2 * k]);
    }
}

Sb1SpectrumCore make_rider(int channels) {
    Sb1SpectrumCore core(channels);
    core.settings.floor = 0.1f;
    core.settings.rest_gain = 1.0f;
    core.settings.threshold = 1000;
    core.settings.release = 0.001f;
    core.settings.attack = 0.5f;
    core.settings.offset = 0.0f;
    return core;
}

TEST(Sb1GainRider, SilenceNeverAttacksAndRecoveryGathersSpeed) {
    Sb1SpectrumCore core = make_rider(1);
    core.gain = {0.5f, 0.5f};
    float previous = core.gain[0];
    float previous_step = 0.0f;
    for (int i = 0; i < 200; ++i) {
        core.track_gain(0.0f);
        const float step = core.gain[0] - previous;
        ASSERT_GT(step, 0.0f) << i;  // always towards the rest gain
        // Growth is required of the first 100 steps only; the later ones need only stay positive.
        if (i < 100) {
            ASSERT_GT(step, previous_step) << i;  // the ramp grows the rate
        }
        previous_step = step;
        previous = core.gain[0];
    }
    EXPECT_LT(core.gain[0], 1.0f);
}

TEST(Sb1GainRider, LoudValuesPullTheGainDownToTheThresholdButNotBelowTheFloor) {
    Sb1SpectrumCore core = make_rider(1);
    core.settings.release = 0.0f;
    core.track_gain(4000.0f);  // T / L = 0.25: half way from 1.0 with attack 0.5
    EXPECT_NEAR(core.gain[0], 0.625f, 1e-6f);
    EXPECT_EQ(core.ramp[0], 0.0f);
    core.settings.floor = 0.6f;
    // T / L is now 0.01, and half way there from 0.625 would be 0.3175, so the raised floor
    // decides.
    core.track_gain(100000.0f);
    EXPECT_EQ(core.gain[0], 0.6f);
}

TEST(Sb1GainRider, ChannelsAlternateAndOneChannelUsesTheFirstGain) {
    Sb1SpectrumCore two = make_rider(2);
    two.settings.release = 0.0f;
    // No channel is passed: the core itself alternates, so the values must arrive in channel
    // order.
    two.track_gain(4000.0f);  // channel 0
    two.track_gain(0.0f);     // channel 1
    EXPECT_LT(two.gain[0], 1.0f);
    EXPECT_EQ(two.gain[1], 1.0f);

    Sb1SpectrumCore one = make_rider(1);
    one.settings.release = 0.0f;
    std::vector<float> w(8, 1.0f);
    std::vector<float> x = {4000, 0, 4000, 0};  // loud left, silent right
    one.process(w.data(), w.data(), x.data(), 2);
    // Both values of a pair are scaled by the one gain.
    EXPECT_LT(x[0], 4000.0f);
    EXPECT_EQ(x[1], 0.0f);
    EXPECT_EQ(one.gain[1], 1.0f);  // the second gain is not used
}

TEST(Sb1GainRider, BlocksWithoutOverlapCarryTheStateOn) {
    // Two blocks of K pairs must ride like one block of 2K pairs.
    const int k = 64;
    std::vector<float> w(2 * k, 1.0f);
    std::vector<float> x(4 * k);
    for (int i = 0; i < 2 * k; ++i) {
        x[2 * i] = 3000.0f * std::sin(0.3f * i);
        x[2 * i + 1] = 1500.0f * std::cos(0.2f * i);
    }
    Sb1SpectrumCore whole = make_rider(2), split = make_rider(2);
    std::vector<float> a = x, b = x;
    whole.process(w.data(), w.data(), a.data(), 2 * k);
    split.process(w.data(), w.data(), b.data(), k);
    // A pair is two floats, so pair k starts at float 2 * k = 128. The windows can start over
    // because they are all ones.
    split.process(w.data(), w.data(), b.data() + 2 * k, k);
    for (int i = 0; i < 4 * k; ++i) ASSERT_FLOAT_EQ(a[i], b[i]) << i;
}

TEST(Sb1GainRider, OverlapStretchIsReplayedFromTheSavedState) {
    // With overlap V the next block starts from the state saved at pair K - V.
    const int k = 32, v = 8;
    std::vector<float> w(k, 1.0f);
    std::vector<float> x(2 * k, 5000.0f);
    Sb1SpectrumCore core = make_rider(2);
    core.overlap_pairs = v;
    std::vector<float> first = x;
    core.process(w.data(), w.data(), first.data(), k);
    const auto saved = core.saved_gain;
    Sb1SpectrumCore replay = make_rider(2);
    replay.overlap_pairs = 0;
    // 32 - 8 = 24 pairs, or 48 floats: the replay ends where the first core saved its state, so
    // its final gain must equal the saved one.
    std::vector<float> head(x.begin(), x.begin() + 2 * (k - v));
    replay.process(w.data(), w.data(), head.data(), k - v);
    EXPECT_EQ(saved, replay.gain);
}

TEST(DeclipperOrder, FrameCountAndStepFollowTheOrder) {
    struct Case {
        int order, frames, step;
    };
    // Frames times step is 128 in each case. From order 9 up the frame count doubles with each
    // order (order 11: 4 frames, step 32); order 8 shows that it does not drop under 1.
    const Case cases[] = {{8, 1, 128}, {9, 1, 128}, {11, 4, 32}, {13, 16, 8}, {16, 128, 1}};
    std::vector<float> small(DeclipperChannelGeometry::kSmallBufferFloats, 1.0f);
    std::vector<float> large(DeclipperChannelGeometry::kLargeBufferFloats, 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        DeclipperChannelGeometry ch;
        ch.small_buffer = small.data();
        ch.large_buffer = large.data();
        ch.counters = {5, 6, 7};
        declipper_channel_set_fft_order(ch, c.order);
        EXPECT_EQ(ch.size, 1 << c.order);
        EXPECT_EQ(ch.mask, (1 << c.order) - 1);
        EXPECT_EQ(ch.half_size, 1 << (c.order - 1));
        EXPECT_EQ(ch.frame_count, c.frames);
        EXPECT_EQ(ch.step, c.step);
        EXPECT_EQ(ch.counters, (std::array<int32_t, 3>{0, 0, 0}));
        EXPECT_EQ(ch.restart, 1);
        // The last element is checked because the clearing must reach the end of the buffer even
        // at small orders.
        EXPECT_EQ(small.back(), 0.0f);
        EXPECT_EQ(large.back(), 0.0f);
        // Refilled, or the zeros of this case would satisfy the checks of the next.
        small.assign(small.size(), 1.0f);
        large.assign(large.size(), 1.0f);
    }
}

TEST(DeclipperOrder, EngineSetsEveryChannelAndItsOwnGeometry) {
    std::array<DeclipperChannelGeometry, 8> channels{};
    ChainModule engine;
    declipper_engine_set_fft_order(engine, channels, 11);
    for (const auto& ch : channels) {
        EXPECT_EQ(ch.order, 11);
        EXPECT_EQ(ch.step, 32);
    }
    EXPECT_EQ(engine.fft_order, 11);
    EXPECT_EQ(engine.fft_size, 2048);
    EXPECT_EQ(engine.hop, 1024);  // as set_order: hop untouched
}

TEST(AgSetLevel, EveryProcessorTakesTheLevelAndTheGainsReturnToUnity) {
    std::array<std::array<float, 4>, 7> levels;
    for (int p = 0; p < 7; ++p) levels[p] = {float(p), float(p) * 2, -1.0f, 100.0f + p};
    // A gain of 0 cannot be brought back by scaling, so unity has to be assigned.
    std::array<float, 4> gains = {0.2f, 0.3f, 4.0f, 0.0f};
    const std::array<std::span<float, 4>, 7> views = {levels[0], levels[1], levels[2], levels[3],
                                                      levels[4], levels[5], levels[6]};
    ag_set_level(views, gains, 0.004f);
    for (const auto& l : levels)
        for (float v : l) EXPECT_EQ(v, 0.004f);
    for (float g : gains) EXPECT_EQ(g, 1.0f);
}

}  // namespace
}  // namespace vantrel
