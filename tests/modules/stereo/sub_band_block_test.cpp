// The sub-band block: a processed block held, bin by bin of its 256-point
// sub-frames, to the envelope of the block before processing.
#include "modules/stereo/sub_band_block.h"

#include <gtest/gtest.h>

#include "tests/modules/stereo/stereo_fixture.h"

namespace vantrel {
namespace {

using namespace stereo_test;

class SubBandBlockTest : public StereoTest {
protected:
    void SetUp() override {
        StereoTest::SetUp();
        guard_.limit_on = 1;
    }
    // A tone on exact bin `bin` of a 256-point frame, amplitude a, in
    // channel k of `x` (planar), `length` samples.
    static void tone(float* x, int k, int length, int bin, double a) {
        for (int i = 0; i < length; ++i)
            x[k * kStride + i] = static_cast<float>(a * std::cos(kTwoPi * bin * i / 256.0 + 0.3));
    }
    SubBandBlock guard_;
    std::vector<float> reference_ = std::vector<float>(8 * kStride, 0.0f);
};

TEST_F(SubBandBlockTest, ABinAboveTheReferenceIsHeldToItsLimit) {
    // One 256-sample block (order 8: a single sub-frame, no windows): a bin
    // twice as strong as in the reference is halved, held to 1.2 x the
    // reference with the looser limit, and never brought below its floor
    // 1 - 0.05 k (bin 5: 0.75). Only the first and last sample come from the
    // unlimited block (overlaps below 20).
    struct Case {
        int bin;
        uint8_t loose;
        double factor;  // of the processed level
    };
    const Case cases[] = {{20, 0, 0.5}, {20, 1, 0.6}, {5, 0, 0.75}, {5, 1, 0.75}, {60, 0, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bin " << c.bin << (c.loose ? " loose" : ""));
        for (int k = 0; k < 2; ++k) {
            tone(reference_.data(), k, 256, c.bin, 1000.0 * (k + 1));
            tone(block_.data(), k, 256, c.bin, 2000.0 * (k + 1));
        }
        guard_.loose_limit = c.loose;
        guard_.limit_to_reference(&(*context_)[0], *pool_, block_.data(), reference_.data(), 8, 0,
                                  0);
        for (int k = 0; k < 2; ++k)
            for (int i = 1; i < 255; ++i)
                ASSERT_NEAR(
                    channel(k)[i],
                    c.factor * 2000.0 * (k + 1) * std::cos(kTwoPi * c.bin * i / 256.0 + 0.3),
                    0.01 * (k + 1))
                    << k << " " << i;
        for (int s = 0; s < kScratchSlotCount; ++s) ASSERT_FALSE(pool_->in_use(s));
    }
}

TEST_F(SubBandBlockTest, ABlockWithinItsReferencePassesAndShortBlocksAreLeft) {
    // The processed block equal to the reference (order 12: 31 sub-frames
    // with their sine windows): every gain is 1, so the block comes back
    // but for the sub-frames' Nyquist bins. Inside, the windowed frames hold
    // only the tones' leakage there (some 1e-5 of them); the first and last
    // frames end unwindowed at the block's ends and lose up to 0.2 % of the
    // signal with their Nyquist bin (the Part's own trade).
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 4096; ++i)
            reference_[k * kStride + i] = channel(k)[i] =
                static_cast<float>(3000.0 * std::sin(kTwoPi * 440.0 * i / 44100.0 + k) +
                                   800.0 * std::sin(kTwoPi * 5100.0 * i / 44100.0));
    const std::vector<float> in = block_;
    auto expect_unchanged = [&](const char* what) {
        SCOPED_TRACE(what);
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < 4096; ++i)
                ASSERT_NEAR(channel(k)[i], in[k * kStride + i], i >= 256 && i < 3840 ? 0.2 : 8.0)
                    << k << " " << i;
    };
    guard_.limit_to_reference(&(*context_)[0], *pool_, block_.data(), reference_.data(), 12, 2048,
                              2048);
    expect_unchanged("equal to the reference");
    // A reference that is louder everywhere changes nothing either.
    block_ = in;
    for (float& v : reference_) v *= 3.0f;
    guard_.limit_to_reference(&(*context_)[0], *pool_, block_.data(), reference_.data(), 12, 2048,
                              2048);
    expect_unchanged("below the reference");
    // Below order 8 the block is left as it is.
    std::fill(reference_.begin(), reference_.end(), 0.0f);
    block_ = in;
    guard_.limit_to_reference(&(*context_)[0], *pool_, block_.data(), reference_.data(), 7, 0, 0);
    EXPECT_EQ(block_, in);
}

}  // namespace
}  // namespace vantrel
