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

#include "engine/fft_resample.h"
#include "tests/support/fft_tables.h"
#include "modules/clip/clip_channel.h"
#include "modules/clip/clip_kernels.h"
#include "modules/clip/spectral_bins.h"
#include "platform/fpu.h"

namespace vantrel::testing {
namespace {

// Copies out the stored pattern of a float so that comparisons are stricter than ==: 0.0f and
// -0.0f count as different (0x00000000 against 0x80000000), and a NaN equals a NaN of the same
// pattern, which == would deny.
uint32_t bits(float x) {
    uint32_t u = 0;
    std::memcpy(&u, &x, sizeof u);
    return u;
}

// First index where the two runs differ in their bits, or -1.
int32_t first_difference(const std::vector<float>& a, const std::vector<float>& b) {
    // A size mismatch reports index 0 rather than -1, so callers that expect -1 fail on it even
    // when one run is empty.
    if (a.size() != b.size()) return 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (bits(a[i]) != bits(b[i])) return static_cast<int32_t>(i);
    return -1;
}

// Values spread over many octaves around `scale`, with both signs, some exact
// zeros (either sign) and some values far below and far above the scale.
std::vector<float> generated(std::size_t n, float scale, uint32_t seed) {
    // The seed fixes the draws for a given standard library. Another library may shape the normal
    // values differently, which does no harm because the tests work out their expected floats from
    // the same run.
    std::mt19937 rng(seed);
    std::normal_distribution<float> normal(0.0f, 1.0f);
    std::uniform_int_distribution<int> pick(0, 15);
    std::vector<float> v(n);
    for (float& x : v) {
        // Each of the four special kinds comes up about once in 16 values, and the remaining 12 in
        // 16 are ordinary values around the scale.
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

// One run of the spectrum tests. The factor is read only by the ceiling test, where it multiplies
// the ceiling before it is set against a bin's magnitude; the magnitude test uses just the bins
// and the scale.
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

// Works out each bin's gain as min(1, ceiling x factor / magnitude) in a scalar loop and demands
// the same bits from the kernel. The seed moves on with every run, so no two cases share values.
TEST(ClipKernels, LimitBinsToCeilingsGivesThePlainLoopsFloats) {
    uint32_t seed = 1;
    for (const SpectrumCase& c : kSpectra) {
        SCOPED_TRACE(::testing::Message() << "bins " << c.bins << " scale " << c.scale);
        const std::size_t floats = 2 * static_cast<std::size_t>(c.bins);
        std::vector<float> s = generated(floats, c.scale, seed++);
        // Ceilings from far below to far above the bins (some zero), in
        // equal pairs as the clipper lays them out.
        std::vector<float> ceilings = generated(floats, c.scale, seed++);
        // The right-hand assignment happens first: the even float is made non-negative and then
        // copied over its odd neighbour, whose own draw is dropped.
        for (std::size_t k = 0; k < floats; k += 2) ceilings[k + 1] = ceilings[k] = std::fabs(ceilings[k]);
        std::vector<float> plain = s;
        for (int32_t k = 0; k < c.bins; ++k) {
            const float re = plain[2 * k], im = plain[2 * k + 1];
            // The order of operations is part of the contract, since another grouping can round
            // differently. For re 3, im 4, ceiling 2.5 and factor 1, inv is 0.2 and the gain 0.5,
            // giving 1.5 and 2. The 1e-30 floor keeps a silent bin from dividing by zero.
            const float inv = c.factor / std::max(std::sqrt(re * re + im * im), 1e-30f);
            plain[2 * k] = re * std::min(1.0f, ceilings[2 * k] * inv);
            plain[2 * k + 1] = im * std::min(1.0f, ceilings[2 * k + 1] * inv);
        }
        // The kernel takes the index of the last bin, not the count, so the one-bin case passes 0
        // and still has bin 0 processed.
        limit_bins_to_ceilings(s.data(), ceilings.data(), c.bins - 1, c.factor);
        EXPECT_EQ(first_difference(s, plain), -1);
    }
}

// A bin that is not a number stays within its own bin: every other bin comes
// out as the plain loop has it.
TEST(ClipKernels, LimitBinsKeepsANanBinToItself) {
    for (int32_t bins : {4, 129, 2049}) {
        // With 4 bins these positions are 0, 1, 2 and 3, so the NaN visits every place of a group
        // of four; in the longer spectra it also lands in the middle and on the last bin.
        for (int32_t bad : {0, 1, bins / 2, bins - 1}) {
            SCOPED_TRACE(::testing::Message() << "bins " << bins << " NaN at " << bad);
            std::vector<float> s = generated(2 * static_cast<std::size_t>(bins), 100.0f, 7);
            std::vector<float> ceilings(s.size(), 50.0f);
            // Only the imaginary part is made NaN, but the magnitude computed from it is NaN too,
            // so the gain of the whole bin is affected.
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
                // The real part of the bad bin is left unchecked: the kernel may turn it into
                // something other than the plain loop does. Only the imaginary part is required to
                // stay NaN, below.
                if (k == bad) continue;
                EXPECT_EQ(bits(s[2 * k]), bits(plain[2 * k])) << "bin " << k;
                EXPECT_EQ(bits(s[2 * k + 1]), bits(plain[2 * k + 1])) << "bin " << k;
            }
            EXPECT_TRUE(std::isnan(s[2 * static_cast<std::size_t>(bad) + 1]));
        }
    }
}

// Checks sqrt(re x re + im x im) per bin, with one magnitude written for each pair of floats read.
TEST(ClipKernels, BinMagnitudesGiveThePlainLoopsFloats) {
    uint32_t seed = 100;
    for (const SpectrumCase& c : kSpectra) {
        SCOPED_TRACE(::testing::Message() << "bins " << c.bins);
        std::vector<float> s = generated(2 * static_cast<std::size_t>(c.bins), c.scale, seed++);
        if (c.bins > 2) {
            // Float 2 is the real part of bin 1 and float 5 the imaginary part of bin 2, so three
            // bins are needed to hold both. The comparison is by bits, so the NaN has to come
            // through with the same pattern as in the plain loop.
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
        // The extra float has to go before the comparison, because first_difference treats runs of
        // unequal length as different.
        m.pop_back();
        EXPECT_EQ(first_difference(m, plain), -1);
    }
}

// Each bin may be at most k times as large as the same bin of the reference. A bin of magnitude 10
// against a reference of 4 with k 1.125 gets the gain 4.5 / 10 = 0.45; a bin already below its
// limit gets 1 and keeps its bits.
TEST(ClipKernels, HoldBinsToReferenceGivesThePlainLoopsFloats) {
    struct Case {
        int32_t n;  // transform size: bins 0 .. n/2
        float signal_scale, reference_scale, k;
    };
    // The sizes 6 and 14 are no powers of two. The kernel runs no transform, so they serve to give
    // even bin counts, 4 and 8, beside the odd counts of the larger sizes.
    const Case cases[] = {
        {2, 1.0f, 1.0f, 1.0f},           {4, 100.0f, 10.0f, 1.125f},  {6, 100.0f, 1e3f, 1.0f},
        {14, 3000.0f, 3000.0f, 0.5f},    {256, 32768.0f, 1e3f, 1.125f},
        {1024, 1.0f, 1e-3f, 2.0f},       {4096, 32768.0f, 5000.0f, 1.125f},
    };
    uint32_t seed = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "n " << c.n << " k " << c.k);
        // An n-point real transform has n/2 + 1 bins of two floats each, hence n + 2.
        const std::size_t floats = static_cast<std::size_t>(c.n) + 2;
        std::vector<float> s = generated(floats, c.signal_scale, seed++);
        const std::vector<float> ref = generated(floats, c.reference_scale, seed++);
        std::vector<float> plain = s;
        for (int32_t b = 0; b <= c.n / 2; ++b) {
            const float m = std::sqrt(plain[2 * b] * plain[2 * b] + plain[2 * b + 1] * plain[2 * b + 1]);
            const float r = std::sqrt(ref[2 * b] * ref[2 * b] + ref[2 * b + 1] * ref[2 * b + 1]);
            // One gain scales both parts, which keeps the bin's phase. k x r is formed before the
            // division, and that order decides the last bit.
            const float g = std::min(1.0f, c.k * r / std::max(m, 1e-30f));
            plain[2 * b] *= g;
            plain[2 * b + 1] *= g;
        }
        hold_bins_to_reference(s.data(), ref.data(), c.n, c.k);
        EXPECT_EQ(first_difference(s, plain), -1);
    }
}

// Clips each sample between two ceilings that follow the envelope and may differ by side. With
// level 16384, pos 1.0, neg 1.2 and the envelope at 1, the range is -19660.8 to 16384.
TEST(ClipKernels, HardClipToEnvelopeGivesThePlainLoopsFloats) {
    struct Case {
        int32_t n;
        float level, pos, neg;
    };
    const Case cases[] = {
        {1, 32768.0f, 1.0f, 1.0f},   {3, 32768.0f, 0.98f, 0.98f}, {4, 16384.0f, 1.0f, 1.2f},
        {5, 1.1f * 32768.0f, 1.3f, 0.7f}, {255, 32768.0f, 1.0f, 1.0f}, {4096, 32768.0f, 0.98f, 0.98f},
        {4096, 1.1f * 32768.0f, 0.98f, 0.95f},
    };
    uint32_t seed = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "n " << c.n << " pos " << c.pos << " neg " << c.neg);
        const std::size_t n = static_cast<std::size_t>(c.n);
        std::vector<float> x = generated(n, 40000.0f, seed++);
        // An envelope from 0 to 1 (the block's analysis window and its edges).
        std::vector<float> e(n);
        // A single sample would divide by n - 1 = 0, so it takes 1 here, though the first envelope
        // value is set to 0 further down in any case.
        for (std::size_t i = 0; i < n; ++i)
            e[i] = n == 1 ? 1.0f : std::sin(3.14159265f * static_cast<float>(i) / static_cast<float>(n - 1));
        // The rounded pi can put the last sine slightly below zero. A negative envelope would swap
        // the upper and lower ceilings, so it is cut off at 0.
        for (float& v : e) v = std::max(0.0f, v);
        e[0] = 0.0f;
        if (n > 2) {
            // The plain loop defines both results: std::min(hi, NaN) returns its first argument,
            // so a NaN becomes the positive ceiling, while minus infinity becomes the negative
            // one. Swapping the arguments of min or max would let the NaN through.
            x[1] = kNan;
            x[2] = -kInf;
        }
        std::vector<float> plain = x;
        // Each side's ceiling: the level times its factor, times the
        // envelope.
        for (std::size_t i = 0; i < n; ++i) {
            const float hi = (c.level * c.pos) * e[i], lo = -(c.level * c.neg) * e[i];
            plain[i] = std::max(lo, std::min(hi, plain[i]));
        }
        hard_clip_to_envelope(x.data(), e.data(), c.level, c.pos, c.neg, c.n);
        EXPECT_EQ(first_difference(x, plain), -1);
        // The clip holds every value inside its ceiling.
        for (std::size_t i = 0; i < n; ++i) {
            // Comparisons with NaN are false, so these two checks also fail if a NaN survives the
            // clip.
            EXPECT_LE(x[i], (c.level * c.pos) * e[i]) << i;
            EXPECT_GE(x[i], -(c.level * c.neg) * e[i]) << i;
        }
    }
}

// The guard is an open interval: a value equal to g or -g becomes 0, its neighbour one step nearer
// zero is kept, and NaN becomes 0 because it fails both comparisons. A negative zero lies inside
// and keeps its sign.
TEST(ClipKernels, CopyWithinGuardZeroesWhatIsOutsideIt) {
    const float g = 400000.0f;
    const std::vector<float> edges = {0.0f,  -0.0f, g,    -g,    std::nextafter(g, 0.0f),
                                      -std::nextafter(g, 0.0f), kInf, -kInf, kNan, 1.0f, -3.5f};
    for (int32_t n : {1, 3, 4, 11, 13, 4096}) {
        SCOPED_TRACE(::testing::Message() << "n " << n);
        std::vector<float> x = generated(static_cast<std::size_t>(n), 300000.0f, 400 + n);
        // Every third sample takes the next edge value, and as 3 shares no factor with 4 or 8 the
        // edges wander through the places of a vector. The eleven edges need 31 samples to appear
        // in full, so only the longest run meets them all; 13 samples reach five.
        for (std::size_t i = 0; i < x.size(); ++i)
            if (i % 3 == 0) x[i] = edges[(i / 3) % edges.size()];
        std::vector<float> plain(x.size());
        for (std::size_t i = 0; i < x.size(); ++i) plain[i] = (x[i] > -g && x[i] < g) ? x[i] : 0.0f;
        // The fill of 9 makes an element the kernel skipped show up as a difference.
        std::vector<float> y(x.size(), 9.0f);
        copy_within_guard(x.data(), y.data(), n, g);
        EXPECT_EQ(first_difference(y, plain), -1);
        // This call overwrites the input, so it has to come after the check of the separate
        // destination.
        copy_within_guard(x.data(), x.data(), n, g);  // in place
        EXPECT_EQ(first_difference(x, plain), -1);
    }
}

// The block holds rest plus bass. The bass is subtracted, each part is clipped to its own ceiling
// and the two are added again. With the envelope at 1, a block sample of 50000 over a bass of
// 30000 leaves a rest of 20000, the bass comes down to 24000, and the result is 44000.
TEST(ClipKernels, ClipRestAndBassGivesThePlainLoopsFloats) {
    uint32_t seed = 500;
    for (int32_t n : {1, 3, 4, 6, 257, 4096}) {
        SCOPED_TRACE(::testing::Message() << "n " << n);
        const std::size_t m = static_cast<std::size_t>(n);
        std::vector<float> block = generated(m, 30000.0f, seed++);
        const std::vector<float> bass = generated(m, 25000.0f, seed++);
        std::vector<float> e = generated(m, 1.0f, seed++);
        for (float& v : e) v = std::min(1.0f, std::fabs(v));
        // The NaN makes the rest NaN, which the order of the min arguments turns into the positive
        // rest ceiling; the clipped bass is then added as usual, so the result is a number.
        if (n > 3) block[3] = kNan;
        std::vector<float> plain = block;
        for (std::size_t s = 0; s < m; ++s) {
            const float r = plain[s] - bass[s];
            const float rest = 30000.0f * e[s], low = 24000.0f * e[s];
            plain[s] = std::max(-rest, std::min(rest, r)) + std::max(-low, std::min(low, bass[s]));
        }
        clip_rest_and_bass(block.data(), bass.data(), e.data(), 30000.0f, 24000.0f, n);
        EXPECT_EQ(first_difference(block, plain), -1);
    }
}

// Here q blends the weight between 1 and w: with w 2 and q 0.5 it is 1.5, and with q 0 it is 1.
// Each result is written twice, as the equal pair that the ceiling row holds for a bin.
TEST(ClipKernels, WeightedCeilingsGiveThePlainLoopsFloats) {
    struct Case {
        int32_t from, to;
        float q;
    };
    // The run 5..5 is empty and must write nothing, and the q of negative zero must act as a plain
    // zero.
    const Case cases[] = {{0, 1, 0.5f}, {0, 4, 1.0f},   {3, 10, 0.25f},
                          {187, 2049, 0.7f}, {5, 5, 1.0f}, {0, 2049, -0.0f}};
    uint32_t seed = 800;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << ".." << c.to << " q " << c.q);
        const std::size_t bins = 2049;
        std::vector<float> w = generated(bins, 2.0f, seed++), x = generated(bins, 1e4f, seed++),
                           g = generated(bins, 1.0f, seed++);
        for (std::size_t k = 0; k < bins; ++k) x[k] = std::fabs(x[k]);
        // Both rows start at -5 and are compared whole, so a write outside from .. to - 1 is
        // caught as well.
        std::vector<float> out(2 * bins, -5.0f), plain(2 * bins, -5.0f);
        for (int32_t k = c.from; k < c.to; ++k) {
            const float weight = 1.0f + (w[k] - 1.0f) * c.q;
            plain[2 * k] = plain[2 * k + 1] = weight * x[k] * g[k] + 1e-8f;
        }
        weighted_ceilings(out.data(), w.data(), x.data(), g.data(), c.q, c.from, c.to);
        EXPECT_EQ(first_difference(out, plain), -1);
    }
}

// Each bin's ceiling is the largest of itself and its two neighbours, with the lowest four bins
// raised further. Leaving out the 1e-8, magnitudes 1, 5, 2, 0 become 1, 5, 5, 2 after the first
// pass and 5, 5, 5, 2 after the second, then 10, 8.75, 7.5, 2.5. The four fixed factors mean at
// least 4 bins are needed.
TEST(ClipKernels, NeighbourCeilingsGiveThePlainLoopsFloats) {
    uint32_t seed = 900;
    for (int32_t bins : {4, 5, 8, 9, 129, 132}) {
        for (int variant = 0; variant < 3; ++variant) {
            SCOPED_TRACE(::testing::Message() << "bins " << bins << " variant " << variant);
            std::vector<float> m = generated(static_cast<std::size_t>(bins), 1e3f, seed++);
            for (float& v : m) v = std::fabs(v);
            if (variant == 1) std::fill(m.begin(), m.end(), 0.0f);  // ties everywhere
            // The NaN must stay in its own bin: std::max returns its first argument when the
            // comparison fails, so both neighbours keep their own value.
            if (variant == 2) m[static_cast<std::size_t>(bins) / 2] = kNan;
            std::vector<float> c = m;
            float m_prev = c[0];
            c[0] = std::max(0.0f, c[0] + 1e-8f);
            for (int32_t k = 1; k < bins; ++k) {
                const float v = c[k];
                c[k] = std::max(v, m_prev) + 1e-8f;
                // Carries the magnitude as it was before this pass. Reading c[k - 1] instead would
                // let one peak run on through all the higher bins.
                m_prev = v;
            }
            for (int32_t k = 0; k + 1 < bins; ++k) c[k] = std::max(c[k], c[k + 1]);
            c[0] *= 2.0f;
            c[1] *= 1.75f;
            c[2] *= 1.5f;
            c[3] *= 1.25f;
            // Two floats more than the bins need; they must still be -1 afterwards, which shows
            // that the kernel stops at its last pair.
            std::vector<float> plain(2 * static_cast<std::size_t>(bins) + 2, -1.0f);
            for (int32_t k = 0; k < bins; ++k) plain[2 * k] = plain[2 * k + 1] = c[k];
            std::vector<float> row(plain.size(), -1.0f);
            neighbour_ceilings(m.data(), row.data(), bins);
            EXPECT_EQ(first_difference(row, plain), -1);
        }
    }
}

// Covers two in-place forms. The plain one scales by d alone and ignores w and g; the other weighs
// each level by (w - 1) x d + 1, so w 2 with d 0.37 gives 1.37, and then by g.
TEST(ClipKernels, FrameBinLevelsGiveThePlainLoopsFloats) {
    uint32_t seed = 1000;
    for (int32_t bins : {1, 4, 7, 129, 513}) {
        for (bool plain_form : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "bins " << bins << " plain " << plain_form);
            const std::size_t m = static_cast<std::size_t>(bins);
            std::vector<float> t = generated(m, 1e3f, seed++);
            const std::vector<float> w = generated(m, 2.0f, seed++), g = generated(m, 1.0f, seed++);
            const float d = 0.37f;
            std::vector<float> plain = t;
            for (std::size_t l = 0; l < m; ++l) {
                const float x = plain[l];
                plain[l] = plain_form ? d * x + 1e-8f : ((w[l] - 1.0f) * d + 1.0f) * x * g[l] + 1e-8f;
            }
            frame_bin_levels(t.data(), w.data(), g.data(), d, plain_form, bins);
            EXPECT_EQ(first_difference(t, plain), -1);
        }
    }
}

// Four frames spread side by side give each frame's floats of the spread of
// that frame alone (and a group of fewer frames the same).
TEST(ClipKernels, SpreadFrameCeilingsSideBySideGiveEachFramesFloats) {
    // Here half is the top bin of a frame and s the bin from which the downward pass starts; with
    // s 0 that pass does nothing. Fewer than four frames leave the remaining rows unused.
    struct Case {
        int32_t half, s;
        float h0;
        int32_t frames;
    };
    const Case cases[] = {{128, 128, 0.5f, 4}, {128, 100, 1.0f, 4}, {512, 512, 0.25f, 4},
                          {128, 0, 0.7f, 4},   {128, 128, 0.0f, 4}, {128, 128, 0.5f, 3},
                          {4, 2, 2.0f, 4},     {512, 300, 0.9f, 1}};
    uint32_t seed = 1100;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "half " << c.half << " s " << c.s << " h0 " << c.h0
                                          << " frames " << c.frames);
        const float inv_b = 1.0f / static_cast<float>(2 * c.half);
        const std::size_t bins = static_cast<std::size_t>(c.half) + 1;
        std::vector<std::vector<float>> t(4), rows(4), plain(4);
        for (int32_t q = 0; q < 4; ++q) {
            t[q] = generated(bins, 1e3f, seed++);
            for (float& v : t[q]) v = std::fabs(v);
            // The four extra floats and the rows beyond the frame count keep -3 in both copies, so
            // stray writes there are found by the comparison.
            rows[q].assign(2 * bins + 4, -3.0f);
            plain[q] = rows[q];
        }
        // Only one frame carries a NaN, so a mix-up between frames worked on together would show
        // in the others.
        t[1][bins / 3] = kNan;
        for (int32_t q = 0; q < c.frames; ++q) {
            const std::vector<float>& T = t[q];
            std::vector<float>& row = plain[q];
            float floor = 0.0f;
            for (int32_t l = 0; l <= c.half; ++l) {
                const float cl = std::max(T[l], floor);
                row[2 * l] = row[2 * l + 1] = cl;
                // A bin hands the next one a floor that depends on its place. With half 128 and h0
                // 0.5, a level of 1000 in bin 64 gives bin 65 at least 0.5 x 64 / 256 x 1000 =
                // 125; if bin 65 is lower than that, bin 66 gets only about 15.9 from it.
                floor = c.h0 * (static_cast<float>(l) * inv_b) * cl;
            }
            // The top bin is zeroed after the upward pass and stays zero, since the downward pass
            // begins at s - 1, below it.
            row[2 * c.half] = row[2 * c.half + 1] = 0.0f;
            floor = c.h0 * (static_cast<float>(c.half + 1) * inv_b) * T[c.s];
            for (int32_t l = c.s - 1; l >= 0; --l) {
                const float m = std::max(T[l], floor);
                // Taking the smaller of the two passes means that a bin below s is raised only as
                // far as both directions allow. Bins from s up to the one below the top keep the
                // upward result.
                row[2 * l] = row[2 * l + 1] = std::min(row[2 * l], m);
                floor = c.h0 * (static_cast<float>(l) * inv_b) * m;
            }
        }
        const float* levels[4] = {t[0].data(), t[1].data(), t[2].data(), t[3].data()};
        float* out[4] = {rows[0].data(), rows[1].data(), rows[2].data(), rows[3].data()};
        spread_frame_ceilings(levels, out, c.frames, c.half, c.s, c.h0, inv_b);
        // Checks all four rows, including the ones not handed over as frames, which must be
        // untouched.
        for (int32_t q = 0; q < 4; ++q) EXPECT_EQ(first_difference(rows[q], plain[q]), -1) << q;
    }
}

TEST(ClipKernels, AllFiniteFindsAnyInfinityOrNan) {
    for (int32_t n : {1, 4, 5, 4096}) {
        for (float bad : {kInf, -kInf, kNan}) {
            for (int32_t at : {0, n / 2, n - 1}) {
                // Values around 1e30, some near 1e33, are finite but their squares overflow a
                // float, so a check built on squares would wrongly reject them.
                std::vector<float> x = generated(static_cast<std::size_t>(n), 1e30f, 600);
                EXPECT_TRUE(all_finite(x.data(), n)) << n;
                x[static_cast<std::size_t>(at)] = bad;
                EXPECT_FALSE(all_finite(x.data(), n)) << n << " at " << at;
            }
        }
    }
    // With a count of 0 the answer is true and the null pointer must not be read.
    EXPECT_TRUE(all_finite(nullptr, 0));
}

// The band filter of the clipper's splits: every bin times the gain of its
// place (0 below f1, rising to f2, 1 to f3, falling to f4, 0 above), then
// back to the block; the same floats as the per-bin form, for bands in order,
// out of order and reaching the top bin.
TEST(ClipKernels, BandToBlockGivesThePerBinFormsFloats) {
    init_fft_specs();
    struct Case {
        int32_t order;
        float f1, f2, f3, f4;
    };
    // Out-of-order edges leave parts of the shape empty. For 300, 100 there is no rise and the
    // gain starts at 1; for 1000, 2000, 1500, 1800 the rise runs to 2000 and the gain then drops
    // straight to 0.
    const Case cases[] = {
        {12, 0.0f, 0.0f, 125.0f, 300.0f},   {12, 5000.0f, 6000.0f, -1.0f, -1.0f},
        {11, 500.0f, 800.0f, 5000.0f, 6000.0f}, {10, 300.0f, 100.0f, 5000.0f, 6000.0f},
        {12, 1000.0f, 2000.0f, 1500.0f, 1800.0f}, {9, 0.0f, 50.0f, 40.0f, 30.0f},
        {12, 3000.0f, 3000.0f, 3000.0f, 3000.0f}, {8, 0.0f, 0.0f, -1.0f, -1.0f},
    };
    uint32_t seed = 700;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "order " << c.order << " " << c.f1 << " " << c.f2
                                          << " " << c.f3 << " " << c.f4);
        ClipChannel ch;
        ch.transforms = test_fft_specs();
        ch.set_block_order(c.order);
        ch.rate = 44100.0f;
        const int32_t n = 1 << c.order;
        const std::vector<float> spectrum = generated(static_cast<std::size_t>(n) + 2, 1e4f, seed++);
        // Both buffers start at zero and have the same length, so the floats behind the block are
        // compared too.
        std::vector<float> out(static_cast<std::size_t>(n) + 8, 0.0f);
        ch.band_to_block(spectrum.data(), out.data(), c.f1, c.f2, c.f3, c.f4);
        const int32_t k1 = bin_of_frequency(c.f1, n, 44100.0f), k2 = bin_of_frequency(c.f2, n, 44100.0f);
        const int32_t k3 = bin_of_frequency(c.f3, n, 44100.0f), k4 = bin_of_frequency(c.f4, n, 44100.0f);
        std::vector<float> plain(out.size(), 0.0f);
        for (int32_t k = 0; k <= n / 2; ++k) {
            float g;
            if (k < k1)
                g = 0.0f;
            else if (k < k2)
                g = static_cast<float>(k - k1) / static_cast<float>(k2 - k1 + 1);
            else if (k < k3)
                g = 1.0f;
            else if (k < k4)
                g = 1.0f - static_cast<float>(k - k3) / static_cast<float>(k4 - k3 + 1);
            else
                g = 0.0f;
            plain[2 * k] = spectrum[2 * k] * g;
            plain[2 * k + 1] = spectrum[2 * k + 1] * g;
        }
        inverse_in_place(test_fft_specs(), plain.data(), c.order);
        EXPECT_EQ(first_difference(out, plain), -1);
    }
}

// The band signals of the bass level curve: bin j of a ramp whose bins run
// k1 .. k2 - 1 weighs j x d with d = 1 / (k2 - k1 + 1), and of the fall
// 1 - j x d', for ramps of 2 to 59 bins (the quotient j / (k2 - k1 + 1) is
// one unit in the last place off for some of them), then back to the block.
TEST(ClipKernels, BandSignalRampsStepByTheReciprocalOfTheirWidth) {
    init_fft_specs();
    constexpr int32_t kOrder = 12, n = 1 << kOrder;
    constexpr float kRate = 44100.0f;
    // Aims at the middle of a bin, so that rounding in the conversion back cannot land on the
    // neighbour: bin 40 becomes 40.5 x 44100 / 4096, about 436 Hz.
    const auto at_bin = [](int32_t k) {
        return (static_cast<float>(k) + 0.5f) * kRate / static_cast<float>(n);
    };
    ClipChannel ch;
    ch.transforms = test_fft_specs();
    ch.set_block_order(kOrder);
    ch.rate = kRate;
    const std::vector<float> spectrum = generated(static_cast<std::size_t>(n) + 2, 1e4f, 900);
    for (int32_t span = 2; span <= 59; ++span) {
        SCOPED_TRACE(span);
        // Even the widest ramps stay apart: k2 is at most 99 and k4 at most 759, under the top bin
        // 2048, so the edges are in order for every span.
        const int32_t k1 = 40, k2 = k1 + span, k3 = 700, k4 = k3 + span;
        // If the frequencies mapped to other bins, the expected gains below would describe a
        // different band, so the test stops here.
        ASSERT_EQ(bin_of_frequency(at_bin(k1), n, kRate), k1);
        ASSERT_EQ(bin_of_frequency(at_bin(k4), n, kRate), k4);
        std::vector<float> out(static_cast<std::size_t>(n) + 8, 0.0f);
        ch.band_signal(spectrum.data(), out.data(), at_bin(k1), at_bin(k2), at_bin(k3), at_bin(k4));
        // A span of 2 gives d = 1/3 and the gains 0, 1/3, 2/3 before the flat part. These ramps
        // multiply by the rounded reciprocal where the expected gains for band_to_block divide, so
        // sharing one ramp between the two would change bits.
        const float d = 1.0f / static_cast<float>(span + 1);
        std::vector<float> plain(out.size(), 0.0f);
        for (int32_t k = 0; k <= n / 2; ++k) {
            float g = 0.0f;
            if (k >= k1 && k < k2)
                g = static_cast<float>(k - k1) * d;
            else if (k >= k2 && k < k3)
                g = 1.0f;
            else if (k >= k3 && k < k4)
                g = 1.0f - static_cast<float>(k - k3) * d;
            plain[2 * k] = spectrum[2 * k] * g;
            plain[2 * k + 1] = spectrum[2 * k + 1] * g;
        }
        inverse_in_place(test_fft_specs(), plain.data(), kOrder);
        EXPECT_EQ(first_difference(out, plain), -1);
    }
}

// The AVX2 form of each kernel that has one against its portable form, bit
// for bit, over lengths around both vector widths and run starts off the
// vector grid, on values with the edges a clip meets. The processor running
// the tests must have AVX2: both forms are what is tested.
TEST(ClipKernels, AvxTwoAndPortableFormsGiveTheSameFloats) {
    // A failure rather than a skip, so that a run which compared nothing cannot pass; it also
    // stops before any AVX2 instruction is reached.
    ASSERT_TRUE(cpu_has_avx2()) << "this processor has no AVX2: the AVX2 forms cannot be compared";
    const int32_t lengths[] = {1, 3, 4, 7, 8, 9, 15, 16, 17, 31, 255, 4096};
    uint32_t seed = 700;
    for (int32_t n : lengths) {
        SCOPED_TRACE(::testing::Message() << "n " << n);
        const std::size_t m = static_cast<std::size_t>(n);
        std::vector<float> x = generated(m, 40000.0f, seed++);
        const std::vector<float> bass = generated(m, 25000.0f, seed++);
        std::vector<float> e = generated(m, 1.0f, seed++);
        for (float& v : e) v = std::min(1.0f, std::fabs(v));
        const float edges[] = {kNan, -kInf, kInf, 0.0f, -0.0f, 400000.0f, -400000.0f};
        // A step of 5 moves the edges through the places of both vector widths. All seven appear
        // from length 31 on, and the two values of 400000 sit exactly on the guard used below.
        for (std::size_t i = 0; i < m; i += 5) x[i] = edges[(i / 5) % std::size(edges)];

        // Both forms work in place, so each gets its own copy of the same input, renewed before
        // the next kernel. The forms are compared only with each other here; the tests above hold
        // the kernels to the plain loops.
        std::vector<float> a = x, b = x;
        clip_paths::hard_clip_to_envelope_portable(a.data(), e.data(), 32768.0f, 1.3f, 0.7f, n);
        clip_paths::hard_clip_to_envelope_avx2(b.data(), e.data(), 32768.0f, 1.3f, 0.7f, n);
        EXPECT_EQ(first_difference(a, b), -1) << "hard clip";

        a = x;
        b = x;
        clip_paths::clip_rest_and_bass_portable(a.data(), bass.data(), e.data(), 30000.0f,
                                                24000.0f, n);
        clip_paths::clip_rest_and_bass_avx2(b.data(), bass.data(), e.data(), 30000.0f, 24000.0f,
                                            n);
        EXPECT_EQ(first_difference(a, b), -1) << "rest and bass";

        a.assign(m, 9.0f);
        b.assign(m, 9.0f);
        clip_paths::copy_within_guard_portable(x.data(), a.data(), n, 400000.0f);
        clip_paths::copy_within_guard_avx2(x.data(), b.data(), n, 400000.0f);
        EXPECT_EQ(first_difference(a, b), -1) << "guard";

        // Bins [from, to) of a spectrum of n bins, the run starting at bin 0
        // and off the grid.
        const std::vector<float> spectrum = generated(2 * m, 3000.0f, seed++);
        for (int32_t from : {0, 1, 3}) {
            // For short spectra the start is held at n, which makes the run empty: with 1 bin, a
            // start of 3 becomes 1 and neither form may write.
            const int32_t start = std::min(from, n);
            a.assign(2 * m, 9.0f);
            b.assign(2 * m, 9.0f);
            clip_paths::scale_bin_run_portable(spectrum.data(), a.data(), start, n, 0.37f);
            clip_paths::scale_bin_run_avx2(spectrum.data(), b.data(), start, n, 0.37f);
            EXPECT_EQ(first_difference(a, b), -1) << "bin run from " << start;
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
