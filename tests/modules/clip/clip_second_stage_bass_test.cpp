// The second stage's joint bass protection: the lowest frequency of the
// mids by block order, and the pair's voice analysis worked by hand.
#include <gtest/gtest.h>

#include "modules/clip/clip_second_stage.h"

namespace vantrel {
namespace {

TEST(ClipSecondStageBass, TheMidsReachLowerOnLongerBlocks) {
    struct Case {
        int32_t order;
        float offset;  // Hz
    };
    const Case cases[] = {{7, 150.0f}, {8, 150.0f}, {10, 90.0f}, {11, 60.0f},
                          {12, 30.0f}, {13, 0.0f},  {14, 0.0f}};
    for (const Case& c : cases) EXPECT_EQ(ClipChannel::bass_offset(c.order), c.offset) << c.order;
}

// The 1-3 kHz sums of both channels (each starting at 1) give
// R = (1 - A2 / A1) / (1 - A3 / A1) and Q = A5 / A4 x R; Q sets the mid gain
// (pulled towards 1 from Q = 1.5 on, fully at 4), the voice factor for the
// next block and, with the voice detection, the mids level.
TEST(ClipSecondStageBass, ThePairsVoiceAnalysisWorkedByHand) {
    using Sums = ClipChannel::VoiceBandSums;
    struct Case {
        const char* name;
        Sums left, right;  // mids, clipped, sum, clipped rise, sum rise
        float peak;        // the larger deep-bass peak
        bool voice;
        float gain_out, voice_factor_out, level;
    };
    // A1 = 101, A2 = 51, A3 = 21: R = (50 / 101) / (80 / 101) = 0.625.
    const Case cases[] = {
        // A4 = 5, A5 = 16: Q = 2; the gain keeps 0.8 of its lift, the voice
        // factor is 1 and so is gm: the level stays.
        {"Q = 2", {51, 26, 11, 3, 8.5f}, {51, 26, 11, 3, 8.5f}, 0.0f, true, 1.4f, 1.0f, 0.8f},
        // A4 = 1, A5 = 10.6: Q = 6.625; the gain falls to 1, the voice
        // factor to 0.5; gm = 1 - 0.625 / 6 = 0.89583, above the previous
        // value of 0.6, lowers the level to 0.71667, above the peak's 0.5.
        {"Q = 6.625",
         {51, 26, 11, 1, 5.8f},
         {51, 26, 11, 1, 5.8f},
         16384.0f,
         true,
         1.0f,
         0.5f,
         0.716667f},
        // The same without the voice detection: the level stays.
        {"no voice detection",
         {51, 26, 11, 1, 5.8f},
         {51, 26, 11, 1, 5.8f},
         16384.0f,
         false,
         1.0f,
         0.5f,
         0.8f},
        // No bins between 1 and 3 kHz: every sum is 1, R's divisor is 0 and
        // Q = 0: the gain keeps its value, the voice factor becomes 1.
        {"no voice bins", {}, {}, 0.0f, true, 1.5f, 1.0f, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float gain = 1.5f;
        float voice_factor = 0.6f;
        const float level = ClipSecondStage::joint_mids_level({c.peak, 0.0f}, {c.left, c.right},
                                                              gain, voice_factor, 0.8f, c.voice);
        EXPECT_NEAR(gain, c.gain_out, 1e-5f);
        EXPECT_NEAR(voice_factor, c.voice_factor_out, 1e-6f);
        EXPECT_NEAR(level, c.level, 1e-5f);
    }
}

// The bass mix's gains, the pair's as a channel's own: the share limits
// 0.05 x (1 + m) and 0.1 x (1 + m), not the sums 0.05 + 0.05 m and
// 0.1 + 0.1 m, which round apart at some m and would move the composite. A
// silent block (every sum 1: m = 1, ratio 1) gives 0.1 and 0.2.
TEST(ClipSecondStageBass, TheBassMixGainsScaleTheirShareLimitsByOnePlusTheRatio) {
    struct Case {
        const char* name;
        float m, rho;
        float above, below;
    };
    // At m = 0.6, 0.05 x (1 + m) and 0.05 + 0.05 m are neighbouring floats
    // (0.0800000057 and 0.0799999982), and so are 0.1 x (1 + m) and
    // 0.1 + 0.1 m.
    const float m = 0.6f;
    const Case cases[] = {
        {"silent block", 1.0f, 1.0f, 0.1f, 0.2f},
        {"the products over a larger ratio", m, 2.0f, 0.05f * (1.0f + m) / 2.0f,
         0.1f * (1.0f + m) / 2.0f},
        {"a ratio below both limits", m, 0.01f, 1.0f, 1.0f},
    };
    ASSERT_NE(0.05f + 0.05f * m, 0.05f * (1.0f + m)) << "the forms must round apart at this m";
    ASSERT_NE(0.1f + 0.1f * m, 0.1f * (1.0f + m));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClipChannel::MixGains g = ClipChannel::bass_mix_gains(c.m, c.rho);
        EXPECT_EQ(g.above, c.above);
        EXPECT_EQ(g.below, c.below);
    }
}

}  // namespace
}  // namespace vantrel
