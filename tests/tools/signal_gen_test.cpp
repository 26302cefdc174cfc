/*
 * Checks generated signals and WAV bytes by their properties, with no stored reference samples.
 * Signals are interleaved stereo: frame n has its left value at index 2n and its right at 2n + 1,
 * so the peak loops step by two. The tests share no state and can run in any order.
 */
#include "tools/signal_gen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace vantrel::siggen {
namespace {

TEST(Programme, IsReproducibleStereoWithHeadroomSilenceAndMovement) {
    const int rate = 8000;
    const auto a = programme(rate, 9.0, 3);
    EXPECT_EQ(a, programme(rate, 9.0, 3));
    ASSERT_EQ(a.size(), 9u * rate * 2);
    int peak = 0;
    long channel_differences = 0;
    for (std::size_t i = 0; i < a.size(); i += 2) {
        peak = std::max({peak, std::abs(int(a[i])), std::abs(int(a[i + 1]))});
        if (a[i] != a[i + 1]) ++channel_differences;
    }
    EXPECT_LT(peak, 32767 * 0.75) << "about 3 dB of headroom";
    EXPECT_GT(peak, 32767 * 0.25);
    // A quarter of the values is half of the frames: 144000 values make 72000 frames, of which
    // more than 36000 must differ.
    EXPECT_GT(channel_differences, long(a.size() / 4)) << "left and right differ";
    // The silent stretch from 7.5 s to 8 s.
    for (int n = int(7.5 * rate) + 1; n < 8 * rate; ++n) ASSERT_EQ(a[2 * n], 0) << n;
    // Level moves: RMS of the first and fifth second differ by over 1 dB.
    auto rms = [&](int second) {
        double s = 0;
        for (int n = second * rate; n < (second + 1) * rate; ++n) s += double(a[2 * n]) * a[2 * n];
        return std::sqrt(s / rate);
    };
    EXPECT_GT(std::fabs(20 * std::log10(rms(0) / rms(4))), 1.0);
}

TEST(Sine, HasTheAmplitudeAsked) {
    const auto s = sine(48000, 0.1, 1000.0, 0.5, true);
    int peak = 0;
    for (std::size_t i = 0; i < s.size(); i += 2) {
        peak = std::max(peak, std::abs(int(s[i])));
        ASSERT_EQ(s[i + 1], 0);
    }
    // Half of full scale is 32767 * 0.5 = 16383.5; the margin of 2 leaves room for rounding.
    EXPECT_NEAR(peak, 16384, 2);
}

TEST(WavBytes, WritesACanonicalHeader) {
    const std::vector<int16_t> samples = {1, -1, 256, -32768};
    const auto b = wav_bytes(samples, 44100);
    ASSERT_EQ(b.size(), 44u + 8u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(b[4], 44);  // 36 + 8 data bytes
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    EXPECT_EQ(b[40], 8);
    EXPECT_EQ(b[44], 1);
    EXPECT_EQ(b[45], 0);
    // The fourth sample starts at 44 + 3 * 2 = 50, and -32768 is 0x8000, stored low byte first.
    EXPECT_EQ(b[50], 0x00);
    EXPECT_EQ(b[51], 0x80);
}

}  // namespace
}  // namespace vantrel::siggen
