// The half-block seams of the clipper's second stage: wrap and join.
#include "modules/clip/clip_second_stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/modules/clip/clip_fixture.h"

namespace vantrel::testing {
namespace {

TEST(ClipSeams, SeamLengthsFollowTheOrderAndTheSidebandMode) {
    struct Case {
        int32_t order;
        bool ssb;
        SeamLengths want;
    };
    const Case cases[] = {{8, false, {16, 4}},  {9, false, {16, 4}},  {10, false, {24, 6}},
                          {11, false, {32, 8}}, {13, false, {32, 8}}, {8, true, {32, 16}},
                          {9, true, {32, 16}},  {10, true, {48, 24}}, {11, true, {64, 32}},
                          {12, true, {64, 32}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "order " << c.order << " ssb " << c.ssb);
        EXPECT_EQ(ClipSecondStage::seam_lengths(c.order, c.ssb), c.want);
    }
}

// The block of one test: two channels, the multiplex tables at 4x (a 38 kHz
// subcarrier and a small pilot-like extra) and an asymmetry signal.
struct SeamBlock {
    int32_t n;
    std::vector<float> left, right, sub, extra, asym;
    explicit SeamBlock(int32_t order, double rms)
        : n(1 << order), left(n), right(n), sub(4 * n), extra(4 * n), asym(4 * n) {
        fill_noise(left.data(), n, rms, 11);
        fill_noise(right.data(), n, rms, 12);
        fill_noise(asym.data(), 4 * n, rms / 4, 13);
        for (int32_t i = 0; i < 4 * n; ++i) {
            sub[i] = static_cast<float>(std::sin(2 * M_PI * 38000.0 * i / 176400.0));
            extra[i] = static_cast<float>(200.0 * std::sin(2 * M_PI * 19000.0 * i / 176400.0));
        }
    }
    std::array<float*, 2> channels() { return {left.data(), right.data()}; }
    CompositeSeamTables tables(bool ssb) {
        return {sub.data(), extra.data(), asym.data(), static_cast<uint8_t>(ssb ? 1 : 0)};
    }
};

void expect_same(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        ASSERT_NEAR(got[i], want[i], 4e-7f * std::fabs(want[i]) + 1e-6f) << i;
}

// After the wrap the first d + 1 samples repeat the start of the second half
// and the last d + 1 repeat the samples just before the middle; beyond c
// from the edges nothing moves. A join with nothing done in between (every
// multiplex sample inside the limit) gives the block back exactly, the
// asymmetry signal too.
TEST(ClipSeams, WrapRepeatsTheOtherHalfAndJoinUndoesIt) {
    struct Case {
        int32_t order;
        bool ssb;
    };
    const Case cases[] = {{8, false}, {8, true}, {10, false}, {10, true}, {12, false}, {12, true}};
    for (const Case& cs : cases) {
        SCOPED_TRACE(::testing::Message() << "order " << cs.order << " ssb " << cs.ssb);
        SeamBlock b(cs.order, 3000.0);
        const SeamBlock original = b;
        ClipSecondStage st;
        st.transforms = test_fft_specs();
        st.set_block_order(cs.order);
        st.bind_multiplex(b.tables(cs.ssb));
        const SeamLengths sl = ClipSecondStage::seam_lengths(cs.order, cs.ssb);
        const int32_t n = b.n, h = n / 2;
        st.wrap_half_blocks(b.channels(), true);
        for (int32_t i = 0; i <= sl.d; ++i) {
            EXPECT_EQ(b.left[i], b.left[h + i]) << i;
            EXPECT_EQ(b.right[n - 1 - i], b.right[h - 1 - i]) << i;
            EXPECT_EQ(b.asym[i], b.asym[2 * n + i]) << i;
            EXPECT_EQ(b.asym[4 * n - 1 - i], b.asym[2 * n - 1 - i]) << i;
        }
        EXPECT_NE(b.left[sl.c - 1], original.left[sl.c - 1]);  // still partly faded
        for (int32_t i = sl.c; i < n - sl.c; ++i) {
            ASSERT_EQ(b.left[i], original.left[i]) << i;
            ASSERT_EQ(b.right[i], original.right[i]) << i;
        }
        const std::vector<float> curve(n, 1.0f);
        st.join_half_blocks(b.channels(), curve.data(), 1.0e6f, true);
        // The seam mixes two equal values with weights V and 1 - V: exact
        // up to the rounding of that sum, a few parts in 10^7.
        expect_same(b.left, original.left);
        expect_same(b.right, original.right);
        expect_same(b.asym, original.asym);
    }
}

// Two halves clipped to different constants A and B: the join runs from A
// to B over 2d samples around the middle along the join table (worked
// numbers for d = 4: V[k] = 0.5 + 0.5 cos(pi k / 8)).
TEST(ClipSeams, JoinCrossfadesTheHalvesAlongTheJoinTable) {
    const float V[8] = {1.0f, 0.96193977f, 0.85355339f, 0.69134172f,
                        0.5f, 0.30865828f, 0.14644661f, 0.03806023f};
    SeamBlock b(8, 100.0);
    ClipSecondStage st;
    st.transforms = test_fft_specs();
    st.set_block_order(8);
    st.bind_multiplex(b.tables(false));
    st.wrap_half_blocks(b.channels(), false);
    const int32_t n = b.n, h = n / 2, d = 4;
    for (int32_t i = 0; i < n; ++i) b.left[i] = b.right[i] = i < h ? 1000.0f : 3000.0f;
    const std::vector<float> curve(n, 1.0f);
    st.join_half_blocks(b.channels(), curve.data(), 1.0e6f, false);
    for (int32_t k = 0; k < 2 * d; ++k) {
        EXPECT_NEAR(st.join_table()[k], V[k], 1e-6f) << k;
        EXPECT_NEAR(b.left[h - d + k], V[k] * 1000.0f + (1.0f - V[k]) * 3000.0f, 0.01f) << k;
    }
    EXPECT_EQ(b.left[h - d - 1], 1000.0f);
    EXPECT_EQ(b.left[h + d], 3000.0f);
}

// The restored edges: the multiplex of every restored pair sums to no more
// than its samples clipped to the curve's limit do (clamped multiplex samples
// scale the pair down), each channel stays within the limit,
// the pair keeps its left-to-right ratio when it is only scaled, a limit of
// 0 gives silent edges, and an anti-phase pair with no subcarrier (its four
// multiplex samples sum to zero) comes back unscaled.
TEST(ClipSeams, RestoredEdgesKeepTheirMultiplexWithinTheLimit) {
    const int32_t order = 10, n = 1 << order;
    const SeamLengths sl = ClipSecondStage::seam_lengths(order, false);
    struct Case {
        const char* name;
        float limit_scale;
        bool anti_phase_no_subcarrier;
    };
    const Case cases[] = {
        {"loud edges", 8000.0f, false}, {"limit zero", 0.0f, false}, {"anti-phase", 2500.0f, true}};
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        SeamBlock b(order, 6000.0);
        // Without the builder's extra the scale acts on the whole multiplex,
        // so the restored pair's multiplex sum is the clipped sum at most.
        std::fill(b.extra.begin(), b.extra.end(), 0.0f);
        if (cs.anti_phase_no_subcarrier) {
            for (int32_t i = 0; i < n; ++i) b.right[i] = -b.left[i] * 0.1f;
            for (int32_t i = 0; i < n; ++i) b.left[i] *= 0.1f;
            std::fill(b.sub.begin(), b.sub.end(), 0.0f);
        }
        const SeamBlock original = b;
        ClipSecondStage st;
        st.transforms = test_fft_specs();
        st.set_block_order(order);
        st.bind_multiplex(b.tables(false));
        st.wrap_half_blocks(b.channels(), false);
        std::vector<float> curve(n);
        for (int32_t i = 0; i < n; ++i) curve[i] = 1.0f - 0.25f * static_cast<float>(i) / n;
        st.join_half_blocks(b.channels(), curve.data(), cs.limit_scale, false);
        int32_t scaled = 0;
        for (int32_t j = 0; j < sl.c; ++j)
            for (int32_t at : {j, n - 1 - j}) {
                const float lim = curve[j] * cs.limit_scale;
                const float l = b.left[at], r = b.right[at];
                const float l0 = original.left[at], r0 = original.right[at];
                if (cs.limit_scale == 0.0f) {
                    EXPECT_EQ(l, 0.0f);
                    EXPECT_EQ(r, 0.0f);
                    continue;
                }
                if (cs.anti_phase_no_subcarrier) {
                    EXPECT_EQ(l, std::clamp(l0, -lim, lim)) << at;
                    EXPECT_EQ(r, std::clamp(r0, -lim, lim)) << at;
                    continue;
                }
                EXPECT_LE(std::fabs(l), lim * (1 + 1e-6f)) << at;
                EXPECT_LE(std::fabs(r), lim * (1 + 1e-6f)) << at;
                double sum = 0.0;  // the restored pair's multiplex, over its four 4x samples
                for (int32_t k = 0; k < 4; ++k)
                    sum += (l + r) + (l - r) * b.sub[4 * at + k] + 4 * b.extra[4 * at + k];
                double sum_clipped = 0.0;
                for (int32_t k = 0; k < 4; ++k)
                    sum_clipped += std::clamp(
                        (l0 + r0) + (l0 - r0) * b.sub[4 * at + k] + 4 * b.extra[4 * at + k], -lim,
                        lim);
                EXPECT_LE(std::fabs(sum), std::fabs(sum_clipped) * 1.0001 + 0.01) << at;
                if (std::fabs(l) < lim && std::fabs(r) < lim && l != l0) {
                    ++scaled;
                    EXPECT_NEAR(l * r0, r * l0, 1e-3 * std::fabs(l0 * r0) + 1e-3) << at;
                }
            }
        if (cs.limit_scale > 0.0f && !cs.anti_phase_no_subcarrier) {
            EXPECT_GT(scaled, 0);  // the case does scale pairs down
        }
    }
}

// Switching single sideband between blocks changes the lengths, and the
// next call rebuilds both tables (the wrap reaches c = 48 instead of 24).
// The bass level curve's edge-blended copy: over the first w samples it
// fades from its own value towards the value h samples on, along
// T[k] = 0.5 + 0.5 cos(pi min(max((k - c) / (w - c), 0), 1)) (1 up to c,
// near 0 at w - 1), and the last w samples likewise towards the samples
// before the middle; the rest is the curve. A curve of 0 before the middle
// and 1 after it shows T itself at the start and 1 - T at the end, to the
// last bit of the division the fall is computed with.
TEST(ClipSeams, EdgeBlendedCurveFallsAlongTheRaisedCosine) {
    struct Case {
        int32_t order;
        bool ssb;
    };
    const Case cases[] = {{9, false},  {10, false}, {11, false},
                          {12, false}, {10, true},  {12, true}};
    for (const Case& cs : cases) {
        SCOPED_TRACE(::testing::Message() << "order " << cs.order << " ssb " << cs.ssb);
        const int32_t n = 1 << cs.order, h = n / 2;
        ClipSecondStage st;
        st.set_block_order(cs.order);
        SeamBlock b(cs.order, 1.0);
        st.bind_multiplex(b.tables(cs.ssb));
        std::vector<float> curve(n, 0.0f), out(n, -1.0f);
        for (int32_t i = h; i < n; ++i) curve[i] = 1.0f;
        st.edge_blend(curve.data(), out.data());
        const SeamLengths sl = ClipSecondStage::seam_lengths(cs.order, cs.ssb);
        const int32_t w = sl.c, c = sl.d;
        for (int32_t k = 0; k < w; ++k) {
            const float t = std::min(
                std::max(static_cast<float>(k - c) / static_cast<float>(w - c), 0.0f), 1.0f);
            const float fall = 0.5f + 0.5f * std::cos(3.1415927f * t);
            ASSERT_EQ(out[k], fall) << k;
            ASSERT_EQ(out[n - 1 - k], 1.0f - fall) << k;
        }
        EXPECT_EQ(out[c], 1.0f);
        EXPECT_LT(out[w - 1], 0.02f);
        for (int32_t i = w; i < n - w; ++i) ASSERT_EQ(out[i], curve[i]) << i;
    }
}

TEST(ClipSeams, SidebandSwitchRebuildsTheTables) {
    const int32_t order = 10, n = 1 << order;
    ClipSecondStage st;
    st.transforms = test_fft_specs();
    st.set_block_order(order);
    for (bool ssb : {false, true, false}) {
        SCOPED_TRACE(ssb);
        SeamBlock b(order, 3000.0);
        const SeamBlock original = b;
        st.bind_multiplex(b.tables(ssb));
        st.wrap_half_blocks(b.channels(), false);
        const SeamLengths sl = ClipSecondStage::seam_lengths(order, ssb);
        EXPECT_NE(b.left[sl.c - 1], original.left[sl.c - 1]);
        EXPECT_EQ(b.left[sl.c], original.left[sl.c]);
        const std::vector<float> curve(n, 1.0f);
        st.join_half_blocks(b.channels(), curve.data(), 1.0e6f, false);
        EXPECT_NEAR(st.join_table()[sl.d], 0.5f, 1e-6f);
        expect_same(b.left, original.left);
    }
}

}  // namespace
}  // namespace vantrel::testing
