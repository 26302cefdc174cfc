/*
 * Checks the block conversion and FFT helpers by round trips. The first two tests turn planar
 * channels, the second one kChannelStride floats after the first, into left/right pairs and back.
 * The last two run a ChainModule, which needs attach_context() before its transforms, and compare
 * spectra and recovered samples. Conversions must match exactly, while transforms are allowed a
 * small absolute error.
 */
#include "engine/block_helpers.h"

#include <gtest/gtest.h>

#include <cstring>

#include "level_fixture.h"

namespace vantrel::level_test {
namespace {

class BlockHelpers : public LevelTest {};

// A single channel is copied into both halves of each pair. The odd count of 4607 shows that this
// path handles every frame, without the rounding to groups of four that two channels get.
TEST_F(BlockHelpers, OneChannelRoundTripIsBitExact) {
    auto planar = buffer(2 * kChannelStride);
    auto inter = buffer(2 * 4608);
    auto back = buffer(2 * kChannelStride);
    for (int i = 0; i < 4607; ++i)
        planar[i] = 0.37f * static_cast<float>(i % 97) - 11.3f + 1e-7f * i;
    interleave_block(planar.get(), inter.get(), 1, 4607);
    for (int i = 0; i < 4607; ++i) {
        ASSERT_EQ(inter[2 * i], planar[i]);
        ASSERT_EQ(inter[2 * i + 1], planar[i]);
    }
    deinterleave_block(inter.get(), back.get(), 1, 4607);
    EXPECT_EQ(std::memcmp(planar.get(), back.get(), 4607 * sizeof(float)), 0);
}

TEST_F(BlockHelpers, TwoChannelsConvertWholeGroupsOfFourFrames) {
    struct Case {
        int frames;
        int converted;
    };
    // The count is rounded down to a multiple of four: 4606 = 4 * 1151 + 2, so 4604 frames are
    // converted and the last two are left alone; 3 frames convert nothing.
    const Case cases[] = {{4606, 4604}, {4608, 4608}, {3, 0}, {4096, 4096}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        auto planar = buffer(2 * kChannelStride);
        auto inter = buffer(2 * 4608);
        for (int i = 0; i < kChannelStride; ++i) {
            planar[i] = static_cast<float>(i);
            // Negative half-integers can't equal any left sample, so swapped channels would show
            // up.
            planar[kChannelStride + i] = -static_cast<float>(i) - 0.5f;
        }
        for (int i = 0; i < 2 * 4608; ++i) inter[i] = 99.0f;
        interleave_block(planar.get(), inter.get(), 2, c.frames);
        for (int i = 0; i < c.frames; ++i) {
            const bool done = i < c.converted;
            ASSERT_EQ(inter[2 * i], done ? planar[i] : 99.0f) << i;
            ASSERT_EQ(inter[2 * i + 1], done ? planar[kChannelStride + i] : 99.0f) << i;
        }
        auto back = buffer(2 * kChannelStride);
        // A different filler from the 99 still in the unconverted pairs: a tail of 7 proves that
        // deinterleaving did not write there either.
        for (int i = 0; i < 2 * kChannelStride; ++i) back[i] = 7.0f;
        deinterleave_block(inter.get(), back.get(), 2, c.frames);
        for (int i = 0; i < c.frames; ++i) {
            const bool done = i < c.converted;
            ASSERT_EQ(back[i], done ? planar[i] : 7.0f) << i;
            ASSERT_EQ(back[kChannelStride + i], done ? planar[kChannelStride + i] : 7.0f) << i;
        }
    }
}

TEST_F(BlockHelpers, WorkPairRoundTripAndStereoSpectrum) {
    struct Case {
        int order;
    };
    const Case cases[] = {{6}, {11}, {12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        ChainModule m;
        m.attach_context(context_);
        const int n = 1 << c.order;
        auto x = buffer(2 * n);
        auto y = buffer(2 * n);
        auto spectrum = buffer(2 * n + 8);
        for (int i = 0; i < n; ++i) {
            x[2 * i] = static_cast<float>(1000.0 * std::sin(0.013 * i * i) + 3.0);
            x[2 * i + 1] = 0.0f;  // silent right channel
        }
        // The module holds the split channels between these two calls, so both must use the same
        // module and order.
        deinterleave_to_work_pair(m, c.order, x.get());
        interleave_work_pair(m, c.order, y.get());
        EXPECT_EQ(std::memcmp(x.get(), y.get(), sizeof(float) * 2 * n), 0);

        m.fft_forward_stereo_interleaved(spectrum.get(), c.order, x.get());
        // Each bin takes four floats, left real and imaginary, then right. Bins 0 to n / 2 fill 2n
        // + 4 floats, 132 at order 6.
        for (int k = 0; k <= n / 2; ++k) {
            ASSERT_EQ(spectrum[4 * k + 2], 0.0f) << k;
            ASSERT_EQ(spectrum[4 * k + 3], 0.0f) << k;
        }
        // For real input the first and last bins have no imaginary part.
        EXPECT_EQ(spectrum[1], 0.0f);
        EXPECT_EQ(spectrum[4 * (n / 2) + 1], 0.0f);
        m.fft_inverse_stereo_interleaved(spectrum.get(), c.order, y.get());
        // The inverse brings back the original level, so callers need no division by n.
        for (int i = 0; i < 2 * n; ++i) ASSERT_NEAR(y[i], x[i], 2e-3) << i;
    }
}

TEST_F(BlockHelpers, OutOfPlaceForwardMatchesInPlaceAndKeepsTheSource) {
    ChainModule m;
    m.attach_context(context_);
    const int order = 10;
    const int n = 1 << order;
    // The n / 2 + 1 complex bins need n + 2 floats, 1026 here, which the in-place transform also
    // needs in its own buffer.
    auto src = buffer(n + 2);
    auto copy = buffer(n + 2);
    auto out = buffer(n + 2);
    for (int i = 0; i < n; ++i) src[i] = copy[i] = static_cast<float>(std::cos(0.2 * i) * 100.0);
    fft_forward_into(m, src.get(), out.get(), order);
    // Must come before the in-place transform, which overwrites the reference copy.
    EXPECT_EQ(std::memcmp(src.get(), copy.get(), sizeof(float) * n), 0);
    fft_forward_in_place(m, copy.get(), order);
    for (int i = 0; i < n + 2; ++i) ASSERT_NEAR(out[i], copy[i], 2e-3f) << i;
    auto time = buffer(n);
    fft_inverse_into(m, out.get(), time.get(), order);
    for (int i = 0; i < n; ++i) ASSERT_NEAR(time[i], src[i], 1e-3) << i;
}

}  // namespace
}  // namespace vantrel::level_test
