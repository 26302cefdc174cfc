// The noise reducer on single blocks: the merge sort it ranks magnitudes
// with, the profile a collection reduces to (quantile, trimmed mean and
// spread of each bin over the frames), the reduction law at levels above, in
// and below the noise, and the blocks it leaves alone (while collecting,
// without a profile, with a profile for another block format).
#include "modules/restore/noise_reducer.h"
#include "tests/support/fft_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/fft_specs.h"
#include "platform/random.h"
#include "tests/modules/stereo/stereo_fixture.h"

namespace vantrel {
namespace {

TEST(MergeSortFloats, SortsAscendingAndKeepsTiesInTheirOrder) {
    struct Case {
        std::vector<float> in;
    };
    const Case cases[] = {
        {{}},
        {{5.0f}},
        {{2.0f, 1.0f}},
        {{3.0f, 1.0f, 2.0f, 1.0f, 3.0f}},
        {{-0.0f, 0.0f, -1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        std::vector<float> v = c.in, scratch(v.size() + 1, 0.0f);
        merge_sort_floats(v.data(), scratch.data(), static_cast<int32_t>(v.size()));
        std::vector<float> expected = c.in;
        std::stable_sort(expected.begin(), expected.end());
        ASSERT_EQ(v.size(), expected.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(v[i], expected[i]) << i;
            EXPECT_EQ(std::signbit(v[i]), std::signbit(expected[i])) << "tie order at " << i;
        }
    }
    Rand15 r(3);
    std::vector<float> v(2047), scratch(2047);
    for (float& x : v) x = static_cast<float>(r.next() % 97);
    std::vector<float> expected = v;
    std::stable_sort(expected.begin(), expected.end());
    merge_sort_floats(v.data(), scratch.data(), 2047);
    EXPECT_EQ(v, expected);
}

constexpr int kBin = 64;  // the test tone's bin of a 4096-point block

class NoiseReducerTest : public stereo_test::StereoTest {
protected:
    // A block holding, in both channels, a cosine of `magnitude` (its bin's
    // magnitude in the unscaled transform) at the test bin.
    void tone_block(float magnitude) {
        const int N = format_.size;
        for (int c = 0; c < 2; ++c) {
            for (int i = 0; i < N; ++i) {
                channel(c)[i] = 2.0f * magnitude / static_cast<float>(N) *
                                static_cast<float>(std::cos(6.283185307179586 * kBin * i / N));
            }
        }
    }
    float bin_magnitude(int c, int bin) {
        const int N = format_.size;
        std::vector<float> x(static_cast<std::size_t>(N) + 2);
        std::copy_n(channel(c), N, x.begin());
        test_fft_specs()->spec(format_.order)->forward(x.data(), x.data());
        return std::hypot(x[2 * bin], x[2 * bin + 1]);
    }
    // One block, the module set up first (unless `set_up` is false) for the
    // record as it stands.
    void run(bool set_up = true) {
        if (set_up) module_->prepare(settings_);
        module_->reduce(block_call<PlanarCall>(2));
    }
    // A profile for the test's block format with one value for every bin.
    void load_profile(float min, float avg, float sig) {
        NoiseProfileSet& s = settings_.profiles[0];
        s.block_size = format_.size;
        s.overlap = format_.overlap;
        s.channel_count = 2;
        std::fill(s.min.begin(), s.min.end(), min);
        std::fill(s.avg.begin(), s.avg.end(), avg);
        std::fill(s.sig.begin(), s.sig.end(), sig);
    }
    PnrSettings settings_;
    std::unique_ptr<PnModule> module_ = std::make_unique<PnModule>(&settings_);
};

// The reduction law y = min(max(0, d + k s (1 - t)), max(0, m - Min)) with
// d = m - Avg and t = clamp(d / max(1, s), -1, 1), for Avg 1000, Sig 100
// (s = 300 with the default sigma 3) and Min 200 at the default knee 0.5.
TEST_F(NoiseReducerTest, EachBinLosesItsShareOfTheNoise) {
    struct Case {
        float m, expected;
    };
    const Case cases[] = {
        {5000.0f, 4000.0f},  // well above: loses Avg
        {1300.0f, 300.0f},   // at the top of the knee (t = 1)
        {1000.0f, 150.0f},   // at the noise: d = 0, t = 0, keeps k s
        {800.0f, 50.0f},     // t = -2/3: -200 + 150 * 5/3
        {600.0f, 0.0f},      // deep in the noise: nothing left
        {150.0f, 0.0f},      // below Min
    };
    for (const Case& c : cases) {
        load_profile(200.0f, 1000.0f, 100.0f);
        module_ = std::make_unique<PnModule>(&settings_);
        tone_block(c.m);
        run();
        const float d = c.m - 1000.0f;
        const float t = std::clamp(d / 300.0f, -1.0f, 1.0f);
        const float law =
            std::min(std::max(0.0f, d + 0.5f * 300.0f * (1.0f - t)), std::max(0.0f, c.m - 200.0f));
        EXPECT_NEAR(bin_magnitude(0, kBin), law, 0.5f) << "m " << c.m;
        EXPECT_NEAR(bin_magnitude(1, kBin), law, 0.5f) << "m " << c.m;
        EXPECT_NEAR(law, c.expected, 1e-3f) << "m " << c.m;
    }
}

TEST_F(NoiseReducerTest, RunsWithTheSettingsItsSetUpStepTook) {
    // The average taken twice and "Difference" switched on in the record
    // after the set-up: a bin of 5000 over an average of 1000 keeps losing
    // 1000 until the next set-up step, then 2000.
    load_profile(200.0f, 1000.0f, 100.0f);
    module_ = std::make_unique<PnModule>(&settings_);
    settings_.PnAvMul = 2.0f;
    settings_.PnDiff = 1;
    struct Case {
        bool set_up;
        float expected;
    };
    const Case cases[] = {{false, 4000.0f}, {true, 3000.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set_up);
        tone_block(5000.0f);
        run(c.set_up);
        EXPECT_NEAR(bin_magnitude(0, kBin), c.expected, 0.5f);
        EXPECT_NEAR(bin_magnitude(1, kBin), c.expected, 0.5f);
        EXPECT_EQ(module_->difference(), c.set_up);
    }
}

TEST_F(NoiseReducerTest, BlocksPassUnchangedWithoutAProfileForTheirFormat) {
    tone_block(3000.0f);
    const std::vector<float> before = block_;
    run();  // no profile at all
    EXPECT_EQ(block_, before);

    load_profile(0.0f, 1000.0f, 0.0f);
    settings_.profiles[0].block_size = 2048;  // made for another block size
    module_ = std::make_unique<PnModule>(&settings_);
    run();
    EXPECT_EQ(block_, before);
    EXPECT_FALSE(module_->profile().block_size == format_.size);
}

TEST_F(NoiseReducerTest, EachBlockReportsWhetherItsProfileFitsTheFormat) {
    // The report the settings passes read to offer the removal settings:
    // 1 only while the profile was made with the block's size, overlap and
    // channel count, whatever the report said before.
    struct Case {
        const char* what;
        int32_t block_size, overlap, channels;  // of the profile; block size 0: none
        uint8_t before, expected;
    };
    const Case cases[] = {
        {"fits", format_.size, format_.overlap, 2, 0, 1},
        {"no profile", 0, 0, 0, 1, 0},
        {"another block size", 2048, format_.overlap, 2, 1, 0},
        {"another overlap", format_.size, format_.overlap + 1, 2, 1, 0},
        {"another channel count", format_.size, format_.overlap, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings_ = PnrSettings{};
        if (c.block_size > 0) {
            load_profile(0.0f, 1000.0f, 0.0f);
            settings_.profiles[0].block_size = c.block_size;
            settings_.profiles[0].overlap = c.overlap;
            settings_.profiles[0].channel_count = c.channels;
        }
        settings_.profiles[0].format_match = c.before;
        module_ = std::make_unique<PnModule>(&settings_);
        tone_block(3000.0f);
        run();
        EXPECT_EQ(settings_.profiles[0].format_match.load(), c.expected);
    }
}

TEST_F(NoiseReducerTest, AnEmptyProfileLeavesTheBlockAsItWas) {
    load_profile(0.0f, 0.0f, 0.0f);
    module_ = std::make_unique<PnModule>(&settings_);
    tone_block(3000.0f);
    const std::vector<float> before = block_;
    run();
    for (int c = 0; c < 2; ++c) {
        for (int i = 0; i < format_.size; ++i)
            ASSERT_NEAR(channel(c)[i], before[std::size_t(c) * stereo_test::kStride + std::size_t(i)], 1e-3f);
    }
}

// A collection of frames whose test bin holds 1, 2, ..., K (shuffled): the
// profile is the quantile, the trimmed mean and the spread over the sorted
// magnitudes, with the trimmed range lo = trunc(K 0.1 + 0.5), hi = trunc(K 0.9
// + 0.5) and Min at trunc((K - 1) 0.1 + 0.5).
TEST_F(NoiseReducerTest, ACollectionReducesToQuantileTrimmedMeanAndSpread) {
    struct Case {
        int frames;
        float min, avg, sig;
    };
    const Case cases[] = {
        {1, 1.0f, 1.0f, 0.0f},          // lo 0, hi 1
        {10, 2.0f, 5.5f, 2.2912878f},   // lo 1, hi 9: 2 .. 9
        {25, 3.0f, 13.5f, 5.7662813f},  // lo 3, hi 23: 4 .. 23 (Min at 2)
    };
    for (const Case& c : cases) {
        settings_ = PnrSettings{};
        module_ = std::make_unique<PnModule>(&settings_);
        settings_.PnCollect = 1;
        std::vector<int> order(static_cast<std::size_t>(c.frames));
        std::iota(order.begin(), order.end(), 1);
        std::reverse(order.begin(), order.end());
        for (int value : order) {
            tone_block(1000.0f * static_cast<float>(value));
            const std::vector<float> before = block_;
            run();
            ASSERT_EQ(block_, before) << "a block passes unchanged while collecting";
        }
        EXPECT_EQ(module_->collected_frames(), c.frames);
        EXPECT_FALSE(module_->profile_valid());
        settings_.PnCollect = 0;
        tone_block(0.0f);
        run();
        ASSERT_TRUE(module_->profile_valid());
        const NoiseProfileSet& p = module_->profile();
        EXPECT_EQ(p.block_size, format_.size);
        EXPECT_EQ(p.channel_count, 2);
        for (int ch = 0; ch < 2; ++ch) {
            const std::size_t i = NoiseProfileSet::at(ch, kBin);
            EXPECT_NEAR(p.min[i], 1000.0f * c.min, 1.0f) << c.frames;
            EXPECT_NEAR(p.avg[i], 1000.0f * c.avg, 1.0f) << c.frames;
            EXPECT_NEAR(p.sig[i], 1000.0f * c.sig, 1.0f) << c.frames;
        }
    }
}

TEST_F(NoiseReducerTest, AFullCollectionEndsItselfAndReducesTheNextBlock) {
    settings_.PnCollect = 1;
    tone_block(1000.0f);
    for (int f = 0; f < PnModule::kMaxFrames; ++f) run();
    EXPECT_TRUE(module_->collecting());
    tone_block(5000.0f);
    run();  // full: analysed and reduced in the same call
    EXPECT_FALSE(module_->collecting());
    EXPECT_TRUE(module_->profile_valid());
    EXPECT_NEAR(bin_magnitude(0, kBin), 4000.0f, 1.0f);
}

TEST_F(NoiseReducerTest, ANewBlockFormatStartsTheCollectionAgain) {
    settings_.PnCollect = 1;
    tone_block(1000.0f);
    for (int f = 0; f < 5; ++f) run();
    EXPECT_EQ(module_->collected_frames(), 5);
    set_format(11, 2048, 1024, 44100.0f);
    tone_block(1000.0f);
    run();
    EXPECT_EQ(module_->collected_frames(), 1);
}

// The module takes the caller's channel-order toggle by value: collecting,
// analysing and reducing leave the caller's toggle as it was.
TEST_F(NoiseReducerTest, TheCallersChannelOrderToggleStaysAsItWas) {
    for (const uint8_t start : {uint8_t{0}, uint8_t{1}}) {
        settings_ = PnrSettings{};
        module_ = std::make_unique<PnModule>(&settings_);
        settings_.PnCollect = 1;
        tone_block(1000.0f);
        for (int f = 0; f < 3; ++f) {
            toggle_ = start;
            run();
            EXPECT_EQ(toggle_, start) << "collecting, block " << f;
        }
        settings_.PnCollect = 0;
        for (int f = 0; f < 2; ++f) {
            tone_block(3000.0f);
            toggle_ = start;
            run();
            EXPECT_EQ(toggle_, start) << (f == 0 ? "analysing" : "reducing");
        }
        ASSERT_TRUE(module_->profile_valid());
        EXPECT_NEAR(bin_magnitude(0, kBin), 2000.0f, 1.0f);
    }
}

// Trimming everything away leaves an empty profile: nothing is reduced.
TEST_F(NoiseReducerTest, ATrimmedRangeWithNothingInItReducesNothing) {
    settings_.PnAnILV = 0.6f;
    settings_.PnAnIHV = 0.6f;
    settings_.PnCollect = 1;
    tone_block(1000.0f);
    for (int f = 0; f < 4; ++f) run();
    settings_.PnCollect = 0;
    tone_block(3000.0f);
    const std::vector<float> before = block_;
    run();
    EXPECT_EQ(module_->profile().block_size, 0);
    EXPECT_EQ(block_, before);
}

}  // namespace
}  // namespace vantrel
