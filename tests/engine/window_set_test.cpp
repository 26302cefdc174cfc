#include "engine/window_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "tests/engine/assert_log.h"

namespace vantrel {
namespace {

using Lines = std::vector<std::string>;

struct Geometry {
    int32_t size, overlap, order;
    uint8_t ssb;
};

std::string describe(const Geometry& g) {
    return std::to_string(g.size) + "/" + std::to_string(g.overlap) + " order " +
           std::to_string(g.order) + (g.ssb ? " ssb" : "");
}

// Every table of the set with its name, for checks that apply to all.
std::vector<std::pair<const char*, const float*>> single_tables(const WindowSet& w) {
    return {{"analysis", w.analysis},
            {"synthesis_ratio", w.synthesis_ratio},
            {"inv_window", w.inv_window},
            {"inv_window_order", w.inv_window_order},
            {"inv_window_asym", w.inv_window_asym},
            {"analysis_over_taper", w.analysis_over_taper},
            {"taper_over_analysis", w.taper_over_analysis},
            {"floored_window", w.floored_window},
            {"inv_analysis", w.inv_analysis},
            {"analysis_lifted", w.analysis_lifted},
            {"inv_analysis_lifted", w.inv_analysis_lifted},
            {"taper", w.taper},
            {"analysis_clamped", w.analysis_clamped},
            {"inv_taper_floored", w.inv_taper_floored},
            {"inv_taper", w.inv_taper},
            {"inv_window_inner", w.inv_window_inner},
            {"tail_norm", w.tail_norm},
            {"tail_norm_soft", w.tail_norm_soft},
            {"tail_norm_floored", w.tail_norm_floored}};
}

class WindowSetTest : public AssertLogTest {
protected:
    void SetUp() override {
        AssertLogTest::SetUp();
        pool_ = std::make_unique<ScratchPool>();
        set_ = std::make_unique<WindowSet>(0, 4, 0);  // capacity 24,576
        format_.windows = set_.get();
        format_.pool = pool_.get();
    }
    // Describes a block as the chain does at its start; this builds the set.
    const WindowSet& build(const Geometry& g) {
        format_.set(g.order, g.size, g.overlap, 0.5f, 44100.0f, g.ssb);
        return *set_;
    }
    // analysis x synthesis_ratio overlap-added over frames one hop apart; the
    // largest deviation from 1 where every frame that covers a sample exists.
    double overlap_add_error(const WindowSet& w, int S, int H) {
        const int frames = S / H + 4;
        std::vector<double> out(static_cast<size_t>(frames * H + S), 0.0);
        for (int f = 0; f < frames; ++f) {
            for (int j = 0; j < S; ++j)
                out[f * H + j] += double(w.analysis[j] * w.synthesis_ratio[j]);
        }
        double worst = 0.0;
        for (int x = S; x <= (frames - 1) * H; ++x) worst = std::max(worst, std::abs(out[x] - 1.0));
        return worst;
    }
    std::unique_ptr<ScratchPool> pool_;
    std::unique_ptr<WindowSet> set_;
    StreamFormat format_;
};

TEST(WindowSetConstruction, CapacityAndAlignedTablesInFieldOrder) {
    struct Case {
        uint8_t first;
        int32_t multiplier;
        uint8_t third;
        int32_t capacity;
    };
    // The five sets of a chain, and the small third form.
    const Case cases[] = {
        {1, 1, 0, 4096}, {0, 1, 0, 6144}, {0, 4, 0, 24576}, {1, 4, 0, 16384}, {0, 2, 1, 512}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        auto w = std::make_unique<WindowSet>(c.first, c.multiplier, c.third);
        EXPECT_EQ(w->capacity, c.capacity);
        EXPECT_EQ(w->built_size, -1);
        EXPECT_EQ(w->built_overlap, -1);
        EXPECT_EQ(w->built_tail, -1);
        EXPECT_EQ(w->built_order, -1);
        EXPECT_EQ(w->built_ssb, 0);
        EXPECT_EQ(w->edge_length, -1);
        EXPECT_EQ(w->edge_start, -1);
        EXPECT_EQ(w->window_floor, 0.0f);
        const int64_t pairs = 2 * int64_t(c.capacity) + 320;
        const int64_t single = int64_t(c.capacity) + 320;
        EXPECT_EQ(w->inv_window_pairs, w->block.get());
        EXPECT_EQ(w->floored_window_pairs - w->inv_window_pairs, pairs);
        EXPECT_EQ(w->analysis_pairs - w->floored_window_pairs, pairs);
        EXPECT_EQ(w->analysis - w->analysis_pairs, pairs);
        const auto tables = single_tables(*w);
        for (size_t t = 0; t < tables.size(); ++t) {
            SCOPED_TRACE(tables[t].first);
            EXPECT_EQ(tables[t].second - w->analysis, int64_t(t) * single);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(tables[t].second) % 64, 0u);
        }
        // The last table ends where the block does.
        EXPECT_EQ(w->tail_norm_floored + single - w->block.get(), 3 * pairs + 19 * single);
    }
}

TEST_F(WindowSetTest, AnalysisTimesSynthesisOverlapAddsToOne) {
    struct Case {
        Geometry g;
        double tolerance;
    };
    const Case cases[] = {
        // The stream geometries the configuration produces (overlap a quarter
        // or a half of the block), across the FFT orders of the floor table.
        {{4096, 2048, 12, 0}, 1e-6},
        {{4096, 1024, 12, 0}, 1e-6},
        {{5600, 1400, 12, 0}, 1e-6},
        {{4704, 1176, 12, 0}, 1e-6},
        {{6144, 1536, 12, 0}, 1e-6},
        {{16384, 4096, 14, 0}, 1e-6},
        {{2048, 512, 11, 0}, 1e-6},
        {{1024, 256, 10, 0}, 1e-6},
        {{512, 128, 9, 0}, 1e-6},
        {{256, 64, 8, 0}, 1e-6},
        {{4096, 2048, 12, 1}, 1e-6},
        {{4096, 0, 12, 0}, 1e-6},
        // Large overlap at a quarter hop: squared Hann with gain 2/3.
        {{4096, 3072, 12, 0}, 2e-6},
        {{2048, 1536, 11, 0}, 2e-6},
        // Blend cases. The renormalising sum reaches three hops either way:
        // with at most three frames overlapping (hop 1536) that is all of
        // them and the weighting is 1; at an eighth hop (512) the frames four
        // hops away are left out and the weighting ripples by 1.39% (0.12 dB;
        // the same sum in double precision gives 0.013875).
        {{4096, 2560, 12, 0}, 1e-6},
        {{4096, 3584, 12, 0}, 0.0139},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.g));
        const WindowSet& w = build(c.g);
        ASSERT_EQ(w.built_size, c.g.size);
        const int H = c.g.size - c.g.overlap;
        EXPECT_LT(overlap_add_error(w, c.g.size, H), c.tolerance);
    }
    EXPECT_EQ(asserts(), Lines{});
}

TEST_F(WindowSetTest, HalfOverlapAnalysisIsTheTaperItself) {
    const WindowSet& w = build({4096, 2048, 12, 0});
    std::vector<float> b(4096);
    build_window(b.data(), 4096, 2048);
    for (int j = 0; j < 4096; ++j) ASSERT_EQ(w.analysis[j], b[j]) << j;
    EXPECT_EQ(w.window_floor, 0.025f);
    EXPECT_NEAR(w.analysis_sum, 2048.0f, 0.01f);  // a Hann window's area
}

TEST_F(WindowSetTest, QuarterHopLargeOverlapLiftsTheAnalysisWindow) {
    const int S = 4096;
    const WindowSet& w = build({S, 3072, 12, 0});
    std::vector<float> b(S);
    build_window(b.data(), S, 2048);
    float lowest = 1.0f;
    for (int j = 0; j < S; ++j) {
        ASSERT_EQ(w.analysis[j], 0.999f * b[j] + 0.001f) << j;
        lowest = std::min(lowest, w.analysis[j]);
        // analysis x synthesis = 2/3 of the squared Hann window.
        const double s = std::sin(M_PI * (j + 0.5) / S);
        ASSERT_NEAR(w.analysis[j] * w.synthesis_ratio[j], (2.0 / 3.0) * s * s * s * s, 1e-6) << j;
    }
    EXPECT_GE(lowest, 0.001f);
    EXPECT_LT(lowest, 0.0011f);
}

TEST_F(WindowSetTest, AnalysisFloorFollowsTheBlendWeight) {
    // The analysis window is lifted by t = 0.001 c, c the blend weight: 0 up
    // to half overlap, 1 at a quarter hop and beyond, between in the blend.
    struct Case {
        Geometry g;
        double lowest;
    };
    const Case cases[] = {
        {{4096, 2048, 12, 0}, 0.0},  // no lift: the taper's first sample, ~1e-7
        {{4096, 3072, 12, 0}, 0.001},
        {{4096, 3584, 12, 0}, 0.001},
        {{4096, 2560, 12, 0}, 0.001 * 0.80284146},  // c = 0.5 - 0.5 cos(pi 2.8284 (0.75 - 0.5))
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.g));
        const WindowSet& w = build(c.g);
        const float lowest = *std::min_element(w.analysis, w.analysis + c.g.size);
        EXPECT_NEAR(lowest, c.lowest, std::max(1e-3 * c.lowest, 1e-6));
    }
}

TEST_F(WindowSetTest, TablesAreMirrorSymmetricButTheAsymmetricInverse) {
    const Geometry cases[] = {
        {4096, 2048, 12, 0}, {4096, 3584, 12, 0}, {5600, 1400, 12, 1}, {512, 128, 9, 0}};
    for (const Geometry& g : cases) {
        SCOPED_TRACE(describe(g));
        const WindowSet& w = build(g);
        const int S = g.size;
        for (const auto& [name, t] : single_tables(w)) {
            const std::string n = name;
            if (n == "inv_window_asym" || n.rfind("tail_norm", 0) == 0) continue;
            for (int j = 0; j < S / 2; ++j) ASSERT_EQ(t[j], t[S - 1 - j]) << name << " " << j;
        }
        for (int j = 0; j < S; ++j) {
            ASSERT_EQ(w.inv_window_pairs[2 * j], w.inv_window[j]);
            ASSERT_EQ(w.inv_window_pairs[2 * j + 1], w.inv_window[j]);
            ASSERT_EQ(w.floored_window_pairs[2 * j], w.floored_window[j]);
            ASSERT_EQ(w.floored_window_pairs[2 * j + 1], w.floored_window[j]);
            ASSERT_EQ(w.analysis_pairs[2 * j], w.analysis[j]);
            ASSERT_EQ(w.analysis_pairs[2 * j + 1], w.analysis[j]);
        }
        // Rising half: inv_window. Falling half: a floor 1000 times lower, so
        // it boosts the quiet end far more.
        for (int j = 0; j < S / 2; ++j) ASSERT_EQ(w.inv_window_asym[j], w.inv_window[j]) << j;
        for (int j = S / 2; j < S; ++j) ASSERT_GE(w.inv_window_asym[j], w.inv_window[j]) << j;
        EXPECT_GT(w.inv_window_asym[S - 1], 10.0f * w.inv_window[S - 1]);
    }
}

TEST_F(WindowSetTest, ReciprocalFloorsFollowTheOrder) {
    struct Case {
        Geometry g;
        float window_floor;  // eps = 0.025 w
        double order_floor;  // N
    };
    const Case cases[] = {
        {{256, 64, 8, 0}, 0.2f, 0.5},          {{512, 128, 9, 0}, 0.1f, 0.35f},
        {{1024, 256, 10, 0}, 0.05f, 0.15f},    {{2048, 512, 11, 0}, 0.0375f, 0.05f},
        {{4096, 1024, 12, 0}, 0.025f, 0.033f}, {{16384, 4096, 14, 0}, 0.025f, 0.033f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.g));
        const WindowSet& w = build(c.g);
        EXPECT_FLOAT_EQ(w.window_floor, c.window_floor);
        float top_inv = 0.0f, top_order = 0.0f, top_floored_tail = 0.0f;
        for (int j = 0; j < c.g.size; ++j) {
            top_inv = std::max(top_inv, w.inv_window[j]);
            top_order = std::max(top_order, w.inv_window_order[j]);
            top_floored_tail = std::max(top_floored_tail, w.tail_norm_floored[j]);
            // The floored window is the window lifted toward its floor.
            ASSERT_GE(w.floored_window[j], w.analysis[j] * 0.9999f) << j;
            ASSERT_NEAR(w.floored_window[j] * w.inv_window[j], 1.0f, 2e-7f) << j;
        }
        // The quietest window sample is raised to nearly the floor: the
        // inverse is close to, and never above, 1/eps.
        EXPECT_LE(top_inv, 1.0f / c.window_floor * 1.0001f);
        EXPECT_GT(top_inv, 0.9f / c.window_floor);
        EXPECT_LE(top_order, 1.0 / c.order_floor * 1.0001);
        EXPECT_LE(top_floored_tail, 1.0f / c.window_floor * 1.0001f);
    }
}

TEST_F(WindowSetTest, TailNormalisersCompleteAPartialOverlapAdd) {
    const Geometry cases[] = {
        {4096, 2048, 12, 0}, {4096, 1024, 12, 0}, {5600, 1400, 12, 0}, {4096, 3072, 12, 0}};
    for (const Geometry& g : cases) {
        SCOPED_TRACE(describe(g));
        const WindowSet& w = build(g);
        const int S = g.size, T = g.overlap, H = S - g.overlap;
        for (int j = 0; j < S - T; ++j) {
            ASSERT_EQ(w.tail_norm[j], 1.0f) << j;
            ASSERT_EQ(w.tail_norm_soft[j], 1.0f) << j;
            ASSERT_EQ(w.tail_norm_floored[j], 1.0f) << j;
        }
        // Frames 0..last have been added; the tail of the last has not yet had
        // its later neighbours. The normaliser restores unit weighting there.
        const int last = S / H + 2;
        std::vector<double> out(static_cast<size_t>(last * H + S), 0.0);
        for (int f = 0; f <= last; ++f) {
            for (int j = 0; j < S; ++j)
                out[f * H + j] += double(w.analysis[j] * w.synthesis_ratio[j]);
        }
        for (int j = S - T; j < S; ++j) {
            ASSERT_NEAR(out[last * H + j] * w.tail_norm[j], 1.0, 1e-5) << j;
            // The soft and floored forms stay finite and close to it where the
            // frames contribute well above their floors.
            ASSERT_TRUE(std::isfinite(w.tail_norm_soft[j]));
            ASSERT_LE(w.tail_norm_floored[j], w.tail_norm[j]);
        }
        const int mid = S - T / 2;
        EXPECT_NEAR(w.tail_norm_soft[mid], w.tail_norm[mid], 1e-3 * w.tail_norm[mid]);
    }
}

TEST_F(WindowSetTest, InnerInverseHasSilentEnds) {
    const WindowSet& w = build({4096, 1024, 12, 0});
    for (int j = 0; j < 4096; ++j) {
        const float expected = (j < 32 || j >= 4096 - 32) ? 0.0f : w.inv_window[j];
        ASSERT_EQ(w.inv_window_inner[j], expected) << j;
    }
}

TEST_F(WindowSetTest, EdgeBlendTakesTheMiddleIntoTheEnds) {
    struct Case {
        Geometry g;
        int32_t L, D;
    };
    const Case cases[] = {
        {{4096, 2048, 12, 0}, 32, 8}, {{4096, 2048, 12, 1}, 64, 32}, {{2048, 1024, 11, 0}, 32, 8},
        {{1024, 512, 10, 0}, 24, 6},  {{1024, 512, 10, 1}, 48, 24},  {{512, 256, 9, 1}, 32, 16},
        {{256, 128, 8, 0}, 16, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.g));
        const WindowSet& w = build(c.g);
        const int S = c.g.size, half = S / 2;
        EXPECT_EQ(w.edge_length, c.L);
        EXPECT_EQ(w.edge_start, c.D);
        for (int i = 0; i <= c.D; ++i) {
            ASSERT_EQ(w.analysis_lifted[i], w.analysis[half + i]) << i;
            ASSERT_EQ(w.analysis_lifted[S - 1 - i], w.analysis[half - 1 - i]) << i;
            ASSERT_EQ(w.inv_analysis_lifted[i], w.inv_analysis[half + i]) << i;
        }
        for (int i = c.D + 1; i < c.L; ++i) {
            const float lo = std::min(w.analysis[i], w.analysis[half + i]);
            const float hi = std::max(w.analysis[i], w.analysis[half + i]);
            ASSERT_GE(w.analysis_lifted[i], lo) << i;
            ASSERT_LE(w.analysis_lifted[i], hi) << i;
        }
        for (int i = c.L; i < S - c.L; ++i) {
            ASSERT_EQ(w.analysis_lifted[i], w.analysis[i]) << i;
            ASSERT_EQ(w.inv_analysis_lifted[i], w.inv_analysis[i]) << i;
        }
    }
}

TEST_F(WindowSetTest, UnchangedGeometryWritesNothingAndTakesNoSlot) {
    build({4096, 2048, 12, 0});
    set_->analysis[100] = -7.0f;
    set_->analysis_lifted[3] = -7.0f;
    // A frame claim now would meet a slot in use and say so.
    float* held = claim_ss(*pool_);
    ASSERT_EQ(held, pool_->slot(0));
    pool_->slot(5)[kScratchSlotFloats - 1] = 0.0f;  // where a run's guard would go
    build({4096, 2048, 12, 0});
    EXPECT_EQ(set_->analysis[100], -7.0f);
    EXPECT_EQ(set_->analysis_lifted[3], -7.0f);
    EXPECT_EQ(pool_->slot(5)[kScratchSlotFloats - 1], 0.0f);
    EXPECT_EQ(asserts(), Lines{});
    EXPECT_FALSE(pool_->take_claim_failure());
    release_ss(*pool_, held);
}

TEST_F(WindowSetTest, AnyChangeOfTheKeyRebuilds) {
    struct Case {
        const char* what;
        Geometry g;
        int32_t tail;  // -1: as the overlap
    };
    const Case cases[] = {
        {"size", {2048, 1024, 12, 0}, -1},   {"overlap", {4096, 1024, 12, 0}, -1},
        {"order", {4096, 2048, 13, 0}, -1},  {"ssb_mode", {4096, 2048, 12, 1}, -1},
        {"tail", {4096, 2048, 12, 0}, 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build({4096, 2048, 12, 0});
        set_->analysis[100] = -7.0f;
        set_->tail_norm[c.g.size - 1] = -7.0f;
        format_.set(c.g.order, c.g.size, c.g.overlap, 0.5f, 44100.0f, c.g.ssb);
        if (c.tail >= 0) {
            format_.second_overlap = c.tail;
            format_.update_hop(c.g.ssb);
        }
        EXPECT_NE(set_->analysis[100], -7.0f);
        EXPECT_NE(set_->tail_norm[c.g.size - 1], -7.0f);
        EXPECT_EQ(set_->built_size, c.g.size);
        EXPECT_EQ(set_->built_tail, c.tail >= 0 ? c.tail : c.g.overlap);
        EXPECT_EQ(set_->built_ssb, c.g.ssb);
        // Every frame went back to the pool.
        for (int i = 0; i < kScratchSlotCount; ++i) EXPECT_FALSE(pool_->in_use(i)) << i;
    }
    // ssb_mode alone moves the edge blend from L 32, D 8 to L 64, D 32.
    build({4096, 2048, 12, 0});
    EXPECT_NE(set_->analysis_lifted[20], set_->analysis[2048 + 20]);
    build({4096, 2048, 12, 1});
    EXPECT_EQ(set_->analysis_lifted[20], set_->analysis[2048 + 20]);
    EXPECT_EQ(asserts(), Lines{});
}

TEST_F(WindowSetTest, NoOverlapMakesEveryTableOne) {
    const int S = 1024;
    const WindowSet& w = build({S, 0, 10, 0});
    for (const auto& [name, t] : single_tables(w)) {
        for (int j = 0; j < S; ++j) {
            const bool zeroed = std::string(name) == "inv_window_inner" && (j < 32 || j >= S - 32);
            ASSERT_FLOAT_EQ(t[j], zeroed ? 0.0f : 1.0f) << name << " " << j;
        }
    }
    EXPECT_FLOAT_EQ(w.analysis_sum, float(S));
}

TEST_F(WindowSetTest, GeometriesTheTablesCannotHoldBuildNothing) {
    struct Case {
        const char* what;
        int32_t size, overlap, tail, order;
    };
    const Case cases[] = {
        {"larger than the tables", 32768, 8192, 8192, 15},
        {"odd size", 4095, 1024, 1024, 12},
        {"shorter than the edge blend", 48, 12, 12, 12},
        {"overlap beyond the size", 4096, 5000, 5000, 12},
        {"tail beyond the size", 4096, 1024, 5000, 12},
        {"negative overlap", 4096, -4, -4, 12},
    };
    build({4096, 2048, 12, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_->analysis[100] = -7.0f;
        format_.size = c.size;
        format_.overlap = c.overlap;
        format_.second_overlap = c.tail;
        format_.order = c.order;
        format_.update_hop(0);
        EXPECT_EQ(set_->analysis[100], -7.0f);
        EXPECT_EQ(set_->built_size, -1);
        // The tables hold at most this many samples.
        EXPECT_EQ(set_->max_size(), 24576);
    }
    EXPECT_EQ(asserts(), Lines{});
    // A valid geometry builds again.
    build({4096, 2048, 12, 0});
    EXPECT_EQ(set_->built_size, 4096);
    EXPECT_NE(set_->analysis[100], -7.0f);
}

TEST_F(WindowSetTest, PoolThatCannotLendTheFramesLeavesTheSetUnbuilt) {
    build({4096, 2048, 12, 0});
    set_->analysis[100] = -7.0f;
    // A slot of frame B is still out (a module that kept it).
    for (int i = 0; i < 8; ++i) claim_ss(*pool_);
    build({4096, 1024, 12, 0});
    EXPECT_EQ(asserts(), (Lines{"claimbigf: in use!", "claimbigf: in use!", "claimbigf: in use!",
                                "claimbigf: in use!", "claimbigf: in use!", "claimbigf: in use!",
                                "claimbigf: in use!", "claimbigf: in use!"}));
    EXPECT_TRUE(pool_->take_claim_failure());
    EXPECT_EQ(set_->analysis[100], -7.0f);
    EXPECT_EQ(set_->built_size, -1);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(pool_->in_use(i)) << i;
    for (int i = 8; i < 12; ++i) EXPECT_FALSE(pool_->in_use(i)) << i;
    // After the block's reset the same geometry builds.
    pool_->reset();
    clear_log();
    build({4096, 1024, 12, 0});
    EXPECT_EQ(set_->built_size, 4096);
    EXPECT_LT(overlap_add_error(*set_, 4096, 3072), 1e-6);
    EXPECT_EQ(asserts(), Lines{});
}

}  // namespace
}  // namespace vantrel
