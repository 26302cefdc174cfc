// The dequantiser: the declipper engine in dequantize mode and its stage.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/dsp/small_maths.h"
#include "modules/restore/declip_channel.h"
#include "modules/restore/declipper.h"
#include "tests/modules/restore/declip_fixture.h"

namespace vantrel {
namespace {

using testing::DeclipStage;

// x rounded to `bits` bits over the 16-bit range.
std::vector<float> quantise(const std::vector<float>& x, int bits) {
    // A step is 65536 / 2^bits: 256 at 8 bits, 1024 at 6. Halves round away from zero and nothing
    // is clipped to the 16-bit range, so at 6 bits a sample of 20000 (19.53 steps) becomes 20480.
    const float step = 65536.0f / static_cast<float>(1 << bits);
    std::vector<float> q(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) q[i] = std::round(x[i] / step) * step;
    return q;
}

// Signal-to-error ratio in dB, summed in double over the length of x, so ref must be at least as
// long. Identical non-silent inputs divide by zero and give infinity; two silent ones give NaN.
double snr_db(const std::vector<float>& x, const std::vector<float>& ref) {
    double s = 0.0, e = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        s += static_cast<double>(ref[i]) * ref[i];
        e += (static_cast<double>(x[i]) - ref[i]) * (static_cast<double>(x[i]) - ref[i]);
    }
    return 10.0 * std::log10(s / e);
}

TEST(BinClamp, HoldsEachBinAtItsReferenceThroughTheReciprocalEstimate) {
    // A 16-point packed spectrum (bins 0 .. 8, the pairs and the last bin
    // alone): each bin is scaled by min(1, k |ref| rcp(|bin|)), rcp the
    // processor's estimate; a zero bin stays zero. The fixture's quotients
    // are ones where the estimate and a true division give other floats.
    struct Bin {
        float re, im, ref_re, ref_im;
    };
    const std::array<Bin, 9> bins{{
        {3.0f, 0.0f, 1.0f, 0.0f},     // 1/3 of it kept
        {3.0f, 4.0f, 0.0f, 1.0f},     // |5| held at 1
        {0.0f, 0.0f, 2.0f, 2.0f},     // zero stays zero
        {-7.0f, 1.0f, 0.5f, -0.25f},  // far under
        {1.0f, 1.0f, 1.0f, 1.0f},     // equal magnitudes
        {0.25f, 0.0f, 4.0f, 0.0f},    // under its reference: kept
        {6.0f, -2.0f, 0.0f, 0.0f},    // a zero reference takes it away
        {-11.0f, 5.0f, 3.0f, 3.0f},   // the last pair's second bin
        {9.0f, 0.0f, 2.0f, 0.0f},     // the last bin, taken alone
    }};
    // k widens the limit: the 3 + 4i bin, magnitude 5 against a reference of 1, is scaled by about
    // 0.2 at k = 1 and about 0.225 at 1.125.
    for (float k : {1.0f, 1.125f}) {
        SCOPED_TRACE(k);
        // Nine re/im pairs take 18 floats, though the call below is given the transform size, 16.
        std::array<float, 18> s{}, r{};
        for (std::size_t j = 0; j < bins.size(); ++j) {
            s[2 * j] = bins[j].re;
            s[2 * j + 1] = bins[j].im;
            r[2 * j] = bins[j].ref_re;
            r[2 * j + 1] = bins[j].ref_im;
        }
        clamp_bins_to_reference(s.data(), r.data(), 16, k);
        int estimated_otherwise = 0;
        for (std::size_t j = 0; j < bins.size(); ++j) {
            SCOPED_TRACE(j);
            const Bin& b = bins[j];
            const float m = std::sqrt(b.re * b.re + b.im * b.im);
            const float ref = std::sqrt(b.ref_re * b.ref_re + b.ref_im * b.ref_im);
            // The results are compared exactly, so the product has to be formed with the same
            // estimate; a true division would round differently. A zero bin takes a gain of 1 and
            // never reaches the reciprocal.
            const float g = m == 0.0f ? 1.0f : std::min(1.0f, k * ref * fast_reciprocal(m));
            if (m != 0.0f && g != std::min(1.0f, k * ref / m)) ++estimated_otherwise;
            EXPECT_EQ(s[2 * j], b.re * g);
            EXPECT_EQ(s[2 * j + 1], b.im * g);
        }
        // Keeps the fixture telling: bins whose gain is 1 or 0 either way can't show which method
        // was used, so at least three others must differ, or a clamp that truly divides could pass
        // too.
        EXPECT_GE(estimated_otherwise, 3);
    }
}

TEST(DequantizerStage, EightBitSineComesCloserToTheOriginal) {
    struct Case {
        int32_t sizes;
        double min_gain_db;
    };
    for (const Case c : {Case{2, 6.0}, Case{1, 6.0}, Case{0, 5.0}}) {
        SCOPED_TRACE(c.sizes);
        DeclipStage st(false);
        st.dq.DqBits = 8.0f;
        st.dq.DqSizes = c.sizes;
        // Six hops plus one block, so the length is a whole number of hops past the first block.
        const int32_t n = st.hop() * 6 + st.size();
        const auto clean = testing::sine(n, 16384.0, 1000.0, 44100.0, 0.2);
        const auto coarse = quantise(clean, 8);
        const auto out = st.stream({coarse}, false);
        const auto ref = st.middles(clean);
        // Both ratios are taken over the same middle stretch against the same clean signal, so
        // their difference is the stage's own gain.
        const double before = snr_db(st.middles(coarse), ref);
        const double after = snr_db(out[0], ref);
        std::printf("block sizes %d: SNR %.1f dB quantised, %.1f dB dequantised (gain %.1f dB)\n",
                    c.sizes, before, after, after - before);
        EXPECT_GT(after - before, c.min_gain_db);
    }
}

TEST(DequantizerStage, WholeBlockPassKeepsEverySampleWithinHalfAStep) {
    DeclipStage st(false);
    st.dq.DqBits = 6.0f;
    st.dq.DqSizes = 0;
    const int32_t N = st.size();
    const auto x = quantise(testing::sine(N, 20000.0, 441.0, 44100.0), 6);
    std::vector<float> block(8 * kChannelStride, 0.0f);
    for (int32_t i = 0; i < N; ++i)
        block[static_cast<std::size_t>(i)] = x[i] * st.output_window()[i];
    // The stage works in place, so the input is kept for the comparison.
    const std::vector<float> in = block;
    st.run(block, 1, false);
    // Half a step at 6 bits: 32768 / 64 = 512, against the 1024 that quantise() rounds to. The
    // block is windowed, so each sample's allowance below shrinks with the window; where the
    // window is 0 the sample may not move.
    const float q = 32768.0f * (1.0f / 64.0f);
    int32_t moved = 0;
    for (int32_t i = 0; i < N; ++i) {
        const float a = st.output_window()[i] * q;
        EXPECT_GE(block[i], in[i] - a) << i;
        EXPECT_LE(block[i], in[i] + a) << i;
        moved += block[i] != in[i];
    }
    // A stage that did nothing would meet the bounds above, so more than half the samples must
    // have changed.
    EXPECT_GT(moved, N / 2);
}

TEST(DequantizerStage, SilenceStaysSilent) {
    for (int32_t sizes : {0, 1, 2}) {
        DeclipStage st(false);
        st.dq.DqSizes = sizes;
        st.dq.DqBits = 8.0f;
        std::vector<float> block(8 * kChannelStride, 0.0f);
        st.run(block, 2, true);
        for (int32_t i = 0; i < st.size(); ++i) {
            // An exact comparison also catches a NaN from dividing by a silent block's zero level.
            ASSERT_EQ(block[static_cast<std::size_t>(i)], 0.0f);
            ASSERT_EQ(block[static_cast<std::size_t>(kChannelStride + i)], 0.0f);
        }
    }
}

TEST(DequantizerStage, ZeroQualityStillShrinksOnce) {
    DeclipStage st(false);
    st.dq.DqQual = 0.0f;
    st.dq.DqBits = 8.0f;
    st.dq.DqSizes = 0;
    const int32_t N = st.size();
    const auto x = quantise(testing::sine(N, 16384.0, 1000.0, 44100.0), 8);
    std::vector<float> block(8 * kChannelStride, 0.0f);
    for (int32_t i = 0; i < N; ++i)
        block[static_cast<std::size_t>(i)] = x[i] * st.output_window()[i];
    const std::vector<float> in = block;
    st.run(block, 1, false);
    // The engine counts no iterations at zero quality, yet the block must still differ from its
    // input: the shrink happens outside that count.
    EXPECT_EQ(st.engine->iteration_count, 0);
    EXPECT_NE(block, in);
}

}  // namespace
}  // namespace vantrel
