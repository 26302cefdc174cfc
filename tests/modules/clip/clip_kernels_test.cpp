// The clipper's many-at-a-time loops against the plain per-element loops they
// replace, bit for bit, on generated spectra and blocks of odd and even
// lengths with the edge values a clip meets (zeros, signed zeros, values at
// and beyond the ceiling or the guard, infinities and NaN where the plain loop
// defines the result).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "modules/clip/clip_kernels.h"

namespace vantrel::testing {
namespace {

uint32_t bits(float x) {
    uint32_t u = 0;
    std::memcpy(&u, &x, sizeof u);
    return u;
}

// First index where the two runs differ in their bits, or -1.
int32_t first_difference(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (bits(a[i]) != bits(b[i])) return static_cast<int32_t>(i);
    return -1;
}

// Values spread over many octaves around `scale`, with both signs, some exact
// zeros (either sign) and some values far below and far above the scale.
std::vector<float> generated(std::size_t n, float scale, uint32_t seed) {
    std::mt19937 rng(seed);
    std::normal_distribution<float> normal(0.0f, 1.0f);
    std::uniform_int_distribution<int> pick(0, 15);
    std::vector<float> v(n);
    for (float& x : v) {
        const int k = pick(rng);
        if (k == 0)
            x = 0.0f;
        else if (k == 1)
            x = -0.0f;
        else if (k == 2)
            x = scale * 1e-6f * normal(rng);
        else if (k == 3)
            x = scale * 1e3f * normal(rng);
        else
            x = scale * normal(rng);
    }
    return v;
}

const float kNan = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

struct SpectrumCase {
    int32_t bins;  // bins 0 .. bins - 1 are read
    float scale;
    float factor;
};
// Odd and even bin counts around the vector widths, the 256-point frame (129
// bins) and the 4096-point block (2049 bins).
const SpectrumCase kSpectra[] = {
    {1, 1.0f, 1.0f},        {2, 100.0f, 1.0f},     {3, 100.0f, 0.5f},   {4, 1.0f, 2.0f},
    {5, 3000.0f, 1.0f},     {7, 3000.0f, 1.2f},    {8, 1e-3f, 1.0f},    {9, 1e4f, 0.98f},
    {129, 32768.0f, 1.25f}, {130, 32768.0f, 1.0f}, {513, 5.0f, 1.05f},  {2049, 32768.0f, 1.0f},
};

TEST(ClipKernels, LimitBinsToCeilingsGivesThePlainLoopsFloats) {
    uint32_t seed = 1;
    for (const SpectrumCase& c : kSpectra) {
        SCOPED_TRACE(::testing::Message() << "bins " << c.bins << " scale " << c.scale);
        const std::size_t floats = 2 * static_cast<std::size_t>(c.bins);
        std::vector<float> s = generated(floats, c.scale, seed++);
        // Ceilings from far below to far above the bins (some zero), in
        // equal pairs as the clipper lays them out.
        std::vector<float> ceilings = generated(floats, c.scale, seed++);
        for (std::size_t k = 0; k < floats; k += 2) ceilings[k + 1] = ceilings[k] = std::fabs(ceilings[k]);
        std::vector<float> plain = s;
        for (int32_t k = 0; k < c.bins; ++k) {
            const float re = plain[2 * k], im = plain[2 * k + 1];
            const float inv = c.factor / std::max(std::sqrt(re * re + im * im), 1e-30f);
            plain[2 * k] = re * std::min(1.0f, ceilings[2 * k] * inv);
            plain[2 * k + 1] = im * std::min(1.0f, ceilings[2 * k + 1] * inv);
        }
        limit_bins_to_ceilings(s.data(), ceilings.data(), c.bins - 1, c.factor);
        EXPECT_EQ(first_difference(s, plain), -1);
    }
}

// A bin that is not a number stays within its own bin: every other bin comes
// out as the plain loop has it.
TEST(ClipKernels, LimitBinsKeepsANanBinToItself) {
    for (int32_t bins : {4, 129, 2049}) {
        for (int32_t bad : {0, 1, bins / 2, bins - 1}) {
            SCOPED_TRACE(::testing::Message() << "bins " << bins << " NaN at " << bad);
            std::vector<float> s = generated(2 * static_cast<std::size_t>(bins), 100.0f, 7);
            std::vector<float> ceilings(s.size(), 50.0f);
            s[2 * static_cast<std::size_t>(bad) + 1] = kNan;
            std::vector<float> plain = s;
            for (int32_t k = 0; k < bins; ++k) {
                const float re = plain[2 * k], im = plain[2 * k + 1];
                const float inv = 1.0f / std::max(std::sqrt(re * re + im * im), 1e-30f);
                plain[2 * k] = re * std::min(1.0f, ceilings[2 * k] * inv);
                plain[2 * k + 1] = im * std::min(1.0f, ceilings[2 * k + 1] * inv);
            }
            limit_bins_to_ceilings(s.data(), ceilings.data(), bins - 1, 1.0f);
            for (int32_t k = 0; k < bins; ++k) {
                if (k == bad) continue;
                EXPECT_EQ(bits(s[2 * k]), bits(plain[2 * k])) << "bin " << k;
                EXPECT_EQ(bits(s[2 * k + 1]), bits(plain[2 * k + 1])) << "bin " << k;
            }
            EXPECT_TRUE(std::isnan(s[2 * static_cast<std::size_t>(bad) + 1]));
        }
    }
}

TEST(ClipKernels, BinMagnitudesGiveThePlainLoopsFloats) {
    uint32_t seed = 100;
    for (const SpectrumCase& c : kSpectra) {
        SCOPED_TRACE(::testing::Message() << "bins " << c.bins);
        std::vector<float> s = generated(2 * static_cast<std::size_t>(c.bins), c.scale, seed++);
        if (c.bins > 2) {
            s[2] = kInf;
            s[5] = kNan;
        }
        std::vector<float> plain(static_cast<std::size_t>(c.bins));
        for (int32_t k = 0; k < c.bins; ++k)
            plain[k] = std::sqrt(s[2 * k] * s[2 * k] + s[2 * k + 1] * s[2 * k + 1]);
        // One float past the last bin must stay as it was.
        std::vector<float> m(static_cast<std::size_t>(c.bins) + 1, -7.0f);
        bin_magnitudes(s.data(), m.data(), c.bins);
        EXPECT_EQ(bits(m.back()), bits(-7.0f));
        m.pop_back();
        EXPECT_EQ(first_difference(m, plain), -1);
    }
}

TEST(ClipKernels, HoldBinsToReferenceGivesThePlainLoopsFloats) {
    struct Case {
        int32_t n;  // transform size: bins 0 .. n/2
        float signal_scale, reference_scale, k;
    };
    const Case cases[] = {
        {2, 1.0f, 1.0f, 1.0f},           {4, 100.0f, 10.0f, 1.125f},  {6, 100.0f, 1e3f, 1.0f},
        {14, 3000.0f, 3000.0f, 0.5f},    {256, 32768.0f, 1e3f, 1.125f},
        {1024, 1.0f, 1e-3f, 2.0f},       {4096, 32768.0f, 5000.0f, 1.125f},
    };
    uint32_t seed = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "n " << c.n << " k " << c.k);
        const std::size_t floats = static_cast<std::size_t>(c.n) + 2;
        std::vector<float> s = generated(floats, c.signal_scale, seed++);
        const std::vector<float> ref = generated(floats, c.reference_scale, seed++);
        std::vector<float> plain = s;
        for (int32_t b = 0; b <= c.n / 2; ++b) {
            const float m = std::sqrt(plain[2 * b] * plain[2 * b] + plain[2 * b + 1] * plain[2 * b + 1]);
            const float r = std::sqrt(ref[2 * b] * ref[2 * b] + ref[2 * b + 1] * ref[2 * b + 1]);
            const float g = std::min(1.0f, c.k * r / std::max(m, 1e-30f));
            plain[2 * b] *= g;
            plain[2 * b + 1] *= g;
        }
        hold_bins_to_reference(s.data(), ref.data(), c.n, c.k);
        EXPECT_EQ(first_difference(s, plain), -1);
    }
}

TEST(ClipKernels, HardClipToEnvelopeGivesThePlainLoopsFloats) {
    struct Case {
        int32_t n;
        float level, pos, neg;
    };
    const Case cases[] = {
        {1, 32768.0f, 1.0f, 1.0f},   {3, 32768.0f, 0.98f, 0.98f}, {4, 16384.0f, 1.0f, 1.2f},
        {5, 1.1f * 32768.0f, 1.3f, 0.7f}, {255, 32768.0f, 1.0f, 1.0f}, {4096, 32768.0f, 0.98f, 0.98f},
    };
    uint32_t seed = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "n " << c.n << " pos " << c.pos << " neg " << c.neg);
        const std::size_t n = static_cast<std::size_t>(c.n);
        std::vector<float> x = generated(n, 40000.0f, seed++);
        // An envelope from 0 to 1 (the block's analysis window and its edges).
        std::vector<float> e(n);
        for (std::size_t i = 0; i < n; ++i)
            e[i] = n == 1 ? 1.0f : std::sin(3.14159265f * static_cast<float>(i) / static_cast<float>(n - 1));
        for (float& v : e) v = std::max(0.0f, v);
        e[0] = 0.0f;
        if (n > 2) {
            x[1] = kNan;
            x[2] = -kInf;
        }
        std::vector<float> plain = x;
        for (std::size_t i = 0; i < n; ++i) {
            const float u = c.level * e[i];
            const float hi = u * c.pos, lo = -u * c.neg;
            plain[i] = std::max(lo, std::min(hi, plain[i]));
        }
        hard_clip_to_envelope(x.data(), e.data(), c.level, c.pos, c.neg, c.n);
        EXPECT_EQ(first_difference(x, plain), -1);
        // The clip holds every value inside its ceiling.
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_LE(x[i], c.level * e[i] * c.pos) << i;
            EXPECT_GE(x[i], -(c.level * e[i] * c.neg)) << i;
        }
    }
}

TEST(ClipKernels, CopyWithinGuardZeroesWhatIsOutsideIt) {
    const float g = 400000.0f;
    const std::vector<float> edges = {0.0f,  -0.0f, g,    -g,    std::nextafter(g, 0.0f),
                                      -std::nextafter(g, 0.0f), kInf, -kInf, kNan, 1.0f, -3.5f};
    for (int32_t n : {1, 3, 4, 11, 13, 4096}) {
        SCOPED_TRACE(::testing::Message() << "n " << n);
        std::vector<float> x = generated(static_cast<std::size_t>(n), 300000.0f, 400 + n);
        for (std::size_t i = 0; i < x.size(); ++i)
            if (i % 3 == 0) x[i] = edges[(i / 3) % edges.size()];
        std::vector<float> plain(x.size());
        for (std::size_t i = 0; i < x.size(); ++i) plain[i] = (x[i] > -g && x[i] < g) ? x[i] : 0.0f;
        std::vector<float> y(x.size(), 9.0f);
        copy_within_guard(x.data(), y.data(), n, g);
        EXPECT_EQ(first_difference(y, plain), -1);
        copy_within_guard(x.data(), x.data(), n, g);  // in place
        EXPECT_EQ(first_difference(x, plain), -1);
    }
}

}  // namespace
}  // namespace vantrel::testing
