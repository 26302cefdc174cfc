// The monitors of the engine: the tilt filter, the tap recorders and the
// spectrum analyser, checked on their worked numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

#include "engine/chain_module.h"
#include "engine/config/engine_objects.h"
#include "engine/error_slot.h"
#include "engine/dsp/spectrum_analyser.h"
#include "engine/tap_recorder.h"
#include "tests/engine/module_context_fixture.h"

namespace vantrel {
namespace {

// ------------------------------------------------------------ tilt filter

float settle(TiltFilter& t, float x, int samples, int channel = 0) {
    float y = 0.0f;
    for (int i = 0; i < samples; ++i) y = t.process(x, channel);
    return y;
}

TEST(TiltFilter, ResetValuesSwitchBothSectionsOff) {
    TiltFilter t;
    t.rate = 48000.0f;
    t.update_coefficients();
    EXPECT_EQ(t.first_time_constant, -100000.0f);
    EXPECT_EQ(t.first_pole, 0.0);
    EXPECT_EQ(t.first_gain, 0.0);
    EXPECT_EQ(t.second_pole, 0.0);
    EXPECT_EQ(t.second_gain, 0.0);
    for (float x : {1.0f, -12345.5f, 32767.0f, 1e-20f}) EXPECT_EQ(t.process(x, 0), x);
}

TEST(TiltFilter, SettlesAtTheWorkedGains) {
    struct Case {
        const char* name;
        float time_constant;
        float order;
        double gain_at_dc;
    };
    const double A = 1.0 / (1.0 + 4.8);               // g = 2 x 50 us at 48 kHz
    const double A1 = 1.0 / (1.0 + 0.00005 * 48000);  // g = 50 us (one stage)
    const double p1 = 1.0 - 0.5 * A1;
    const Case cases[] = {
        {"+50 us, two stages", 0.00005f, 1.0f, 3.3400713},
        {"-50 us, two stages", -0.00005f, 1.0f, 0.0297265},
        {"+50 us, order 0.5: one stage", 0.00005f, 0.5f, 1.0 + p1 * A1 / (1.0 - p1)},
        // 0.99f lies just above 0.99: the doubled time constant, two stages.
        {"+50 us, order 0.99f: two stages", 0.00005f, 0.99f,
         std::pow(1.0 + (1.0 - double{0.99f} * A) * A / (double{0.99f} * A), 2.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TiltFilter t;
        t.rate = 48000.0f;
        t.time_constant = c.time_constant;
        t.order = c.order;
        t.update_coefficients();
        EXPECT_EQ(t.first_pole, 0.0);  // the second section carries it all
        if (double{c.order} > 0.99) {
            // the time constant is a float
            EXPECT_NEAR(t.second_pole, 1.0 - double{c.order} * A, 1e-7);
            EXPECT_NEAR(std::fabs(t.second_gain), A, 1e-7);
        } else {
            EXPECT_NEAR(t.second_pole, p1, 1e-7);
        }
        EXPECT_NEAR(settle(t, 1.0f, 4000), c.gain_at_dc, 2e-6);
    }
}

TEST(TiltFilter, OneStepKeepsTheIntegratorInDoubleAndRoundsWhatItAdds) {
    // One stage (order 0.5) of the second section on a state of 1.0: the
    // product t = 0.3 is no float. The sample takes t rounded to a float,
    // the integrator gain x input + t with t as it was.
    TiltFilter t;
    t.order = 0.5f;
    t.second_pole = 0.3;
    t.second_gain = 0.25;
    t.state[2][0] = 1.0;
    ASSERT_NE(double{static_cast<float>(0.3)}, 0.3);
    EXPECT_EQ(t.process(1.0f, 0), 1.0f + static_cast<float>(0.3));
    EXPECT_EQ(t.state[2][0], 1.0 * 0.25 + 0.3);
    EXPECT_EQ(t.state[0][0], 0.0);  // the first section is off
}

TEST(TiltFilter, SlewSplitsTheTimeConstant) {
    TiltFilter t;
    t.second_follows_target = 0;
    t.time_constant = 0.0001f;
    t.second_time_constant = 0.0002f;
    t.update_slew();
    EXPECT_NEAR(t.first_time_constant, 0.0002f, 1e-8f);
    // 4.5 s: infinite for the split, but a working second section.
    t.second_follows_target = 1;
    t.time_constant = 4.5f;
    t.rate = 48000.0f;
    t.update_coefficients();
    EXPECT_EQ(t.first_time_constant, -100000.0f);
    EXPECT_GT(t.second_gain, 0.0);
}

TEST(TiltFilter, BadInputGivesZeroAndAMessageAndKeepsTheState) {
    error_slot_start();
    TiltFilter t;
    t.rate = 48000.0f;
    t.time_constant = 0.00005f;
    t.update_coefficients();
    settle(t, 100.0f, 10);
    double before[4][TiltFilter::kChannels];
    std::memcpy(before, t.state, sizeof before);
    for (float bad : {5e9f, -5e9f, std::nanf("")}) {
        EXPECT_EQ(t.process(bad, 0), 0.0f);
        EXPECT_EQ(std::memcmp(before, t.state, sizeof before), 0);
    }
    EXPECT_STREQ(error_slot().message.load(), "TILT: GOT NAN INPUT.");
    EXPECT_EQ(error_slot().error.load(), 1);
    EXPECT_EQ(error_slot().fatal.load(), 0);
    EXPECT_TRUE(std::isfinite(t.process(100.0f, 0)));
    error_slot_start();
}

TEST(TiltFilter, EveryChannelOfAnOutputHasItsOwnState) {
    TiltFilter t;
    t.rate = 48000.0f;
    t.time_constant = 0.00005f;
    t.update_coefficients();
    const float y0 = settle(t, 1.0f, 4000, 0);
    EXPECT_NEAR(settle(t, 1.0f, 4000, 5), y0, 1e-6);  // channel 5 as channel 0, state apart
    EXPECT_EQ(t.process(7.0f, 8), 7.0f);              // no channel 8: unchanged
}

// ------------------------------------------------------------ tap recorders

class TapRecorderTest : public WithFftSpecs {
protected:
    OwnedModuleContext ctx;
};

TEST_F(TapRecorderTest, SingleValuesAreScaledClampedAndTruncated) {
    TapRecorder r(ctx[4], 19200, 1);
    ASSERT_EQ(r.current_size(), 2400);
    const struct {
        float in;
        int16_t stored;
    } cases[] = {
        {70000.0f, 32767}, {-70000.0f, -32768}, {3.9f, 1}, {-3.9f, -1}, {std::nanf(""), 0}};
    int32_t i = 0;
    for (const auto& c : cases) {
        r.push_value(c.in, 0.5f);
        EXPECT_EQ(r.value(i++), c.stored) << c.in;
    }
    EXPECT_EQ(r.write_index.load(), i);
}

TEST_F(TapRecorderTest, FrozenRecordersKeepTheirValues) {
    TapRecorder r(ctx[4], 19200, 1);
    r.frozen = 1;
    r.push_value(1000.0f, 0.5f);
    EXPECT_EQ(r.value(0), 0);
    EXPECT_EQ(r.write_index.load(), 1);  // a single value advances the index
    const std::vector<float> block(100, 1000.0f);
    r.push_block(block.data(), 100, 3);
    EXPECT_EQ(r.write_index.load(), 1);  // a block leaves it
    EXPECT_EQ(r.marks[3].load(), 1);
}

// A run of values is recorded as that many single values would be: the
// same contents, index and wrap count across the ring's end, and while
// frozen the index advances over kept contents.
TEST_F(TapRecorderTest, RunsOfValuesMatchSingleValues) {
    std::vector<float> run(3000);
    for (std::size_t i = 0; i < run.size(); ++i)
        run[i] = static_cast<float>(i % 7) * 20000.0f - 60000.0f + 0.7f;
    run[5] = std::nanf("");
    for (const bool frozen : {false, true}) {
        SCOPED_TRACE(frozen ? "frozen" : "recording");
        TapRecorder single(ctx[4], 19200, 1);  // 2400 values
        TapRecorder batched(ctx[4], 19200, 1);
        single.push_value(5.0f, 1.0f);  // start off the ring's first value
        batched.push_value(5.0f, 1.0f);
        single.frozen = frozen ? 1 : 0;
        batched.frozen = frozen ? 1 : 0;
        for (float v : run) single.push_value(v, 0.5f);
        batched.push_values(run.data(), 1000, 0.5f);
        batched.push_values(run.data() + 1000, 2000, 0.5f);  // crosses the ring's end
        EXPECT_EQ(batched.write_index.load(), single.write_index.load());
        EXPECT_EQ(batched.wrap_count.load(), single.wrap_count.load());
        ASSERT_EQ(single.wrap_count.load(), 1);
        int mismatches = 0;
        for (int32_t i = 0; i < single.current_size(); ++i)
            mismatches += single.value(i) != batched.value(i);
        EXPECT_EQ(mismatches, 0);
        // Index 601 holds value 600 of the run (the first lap's last): 40000.7 x 0.5.
        EXPECT_EQ(batched.value(601), frozen ? 0 : 20000);
    }
}

// Every batched way in (converted words, blocks) stores what single values
// would: odd run lengths exercise the eight-at-a-time conversion and its
// tail, infinities and NaN its clamp.
TEST_F(TapRecorderTest, WordsAndBlocksMatchSingleValues) {
    std::vector<float> run(2997);
    for (std::size_t i = 0; i < run.size(); ++i)
        run[i] = static_cast<float>(i % 11) * 15001.3f - 75000.4f;
    run[3] = std::nanf("");
    run[8] = std::numeric_limits<float>::infinity();
    run[13] = -std::numeric_limits<float>::infinity();
    run[21] = -0.0f;
    run[22] = 1.99f;
    run[23] = -1.99f;
    const struct {
        const char* way;
        void (*write)(TapRecorder& r, const float* x, int32_t n);
    } ways[] = {
        {"words",
         [](TapRecorder& r, const float* x, int32_t n) {
             std::vector<int16_t> words(static_cast<std::size_t>(n));
             tap_words(x, n, 0.5f, words.data());
             r.push_words(words.data(), n);
         }},
        {"block", [](TapRecorder& r, const float* x, int32_t n) { r.push_block(x, n, 0); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        TapRecorder single(ctx[4], 19200, 1);  // 2400 values
        TapRecorder batched(ctx[4], 19200, 1);
        single.push_value(5.0f, 1.0f);
        batched.push_value(5.0f, 1.0f);
        for (float v : run) single.push_value(v, 0.5f);
        way.write(batched, run.data(), 1003);
        way.write(batched, run.data() + 1003, 1994);  // crosses the ring's end
        EXPECT_EQ(batched.write_index.load(), single.write_index.load());
        EXPECT_EQ(batched.wrap_count.load(), single.wrap_count.load());
        int mismatches = 0;
        for (int32_t i = 0; i < single.current_size(); ++i)
            mismatches += single.value(i) != batched.value(i);
        EXPECT_EQ(mismatches, 0);
    }
}

TEST_F(TapRecorderTest, BlocksWrapAndMarkTheirChain) {
    TapRecorder r(ctx[4], 19200, 1);  // 2400 values
    const std::vector<float> block(1000, 200.0f);
    for (int k = 0; k < 3; ++k) r.push_block(block.data(), 1000, k);
    EXPECT_EQ(r.write_index.load(), 600);
    EXPECT_EQ(r.wrap_count.load(), 1);
    EXPECT_EQ(r.marks[0].load(), 1000);
    EXPECT_EQ(r.marks[2].load(), 600);
    EXPECT_EQ(r.value(2399), 100);
    // A negative chain number records no mark.
    r.push_block(block.data(), 1, -1);
    EXPECT_EQ(r.write_index.load(), 601);
    EXPECT_EQ(r.marks[0].load(), 1000);
    EXPECT_EQ(r.marks[2].load(), 600);
    EXPECT_EQ(r.marks[3].load(), 0);
}

TEST_F(TapRecorderTest, FourTimesPathInterpolatesFramesOf224Samples) {
    TapRecorder r(ctx[4], 192000, 4);
    ASSERT_EQ(r.current_size(), 96000);
    const float c = 8000.0f;
    const std::vector<float> block(255, c);
    r.push_block(block.data(), 255, 0);
    EXPECT_EQ(r.write_index.load(), 0);  // the first frame needs 256 samples
    r.push_block(block.data(), 1, 0);
    EXPECT_EQ(r.write_index.load(), 896);
    EXPECT_EQ(r.frame_fill.load(), 32);
    std::vector<float> more(224 * 4, c);
    r.push_block(more.data(), static_cast<int32_t>(more.size()), 1);
    EXPECT_EQ(r.write_index.load(), 896 * 5);
    // Away from the frame edges a constant comes out at an eighth (a quarter
    // from the interpolation, a half from the scale).
    for (int32_t i = 896 * 2; i < 896 * 4; i += 37)
        EXPECT_NEAR(r.value(i), c * 0.125f, 0.01f * c) << i;
    EXPECT_EQ(r.unclipped_run.load(), 256 + 224 * 4);
    const float loud[2] = {40000.0f, 1.0f};
    r.push_block(loud, 2, 1);
    EXPECT_EQ(r.unclipped_run.load(), 2);
}

TEST_F(TapRecorderTest, ReadPositionsWrapFromTheMark) {
    TapRecorder r(ctx[4], 19200, 1);  // 2400 values
    struct Case {
        const char* name;
        int32_t mark;
        float scale, delay;
        int32_t position;
    };
    const Case cases[] = {
        {"scale 0: the mark", 700, 0.0f, 99.0f, 700},
        {"five before 0", 0, 1.0f, 5.0f, 2395},
        {"past the end", 0, 1.0f, -4805.5f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r.marks[2] = c.mark;
        r.display_scale = c.scale;
        r.resize_to(c.delay, 2, true);
        EXPECT_EQ(r.read_position.load(), c.position);
    }
    // A chain number outside the marks reads the latest write position.
    r.display_scale = 0.0f;
    r.push_value(1.0f, 0.5f);
    r.resize_to(0.0f, -1, false);
    EXPECT_EQ(r.read_position.load(), 1);
    r.resize_to(0.0f, 40, false);
    EXPECT_EQ(r.read_position.load(), 1);
}

TEST_F(TapRecorderTest, FourTimesReadPositionCountsTheFrameBeingFilled) {
    TapRecorder r(ctx[4], 192000, 4);
    const std::vector<float> block(300, 1.0f);
    r.push_block(block.data(), 300, 4);  // one frame, 32 carried + 44 new
    r.resize_to(0.0f, 4, false);
    EXPECT_EQ(r.read_position.load(), 896 + 4 * 76);
}

TEST_F(TapRecorderTest, LargerRingsAreSwappedInWithTheirValues) {
    TapRecorder r(ctx[4], 19200, 1);
    r.push_value(2000.0f, 0.5f);
    r.requested_size = 3000;
    r.resize_to(0.0f, 0, false);
    EXPECT_EQ(r.current_size(), 2400);  // until the swap is completed
    EXPECT_EQ(r.swap_pending, 1);
    r.complete_swap();
    EXPECT_EQ(r.current_size(), 3008);
    EXPECT_EQ(r.value(0), 1000);
}

// ------------------------------------------------------------ spectrum analyser

class SpectrumAnalyserTest : public WithFftSpecs {
protected:
    OwnedModuleContext ctx;
    std::unique_ptr<SpectrumAnalyser> make(float rate) {
        auto a = std::make_unique<SpectrumAnalyser>(ctx[4], ctx[4]);
        a->rate = rate;
        return a;
    }
};

TEST_F(SpectrumAnalyserTest, SilenceIsAPureCarrier) {
    auto a = make(192000.0f);
    for (int i = 0; i < 3071; ++i) a->push_sample(0.0f);
    EXPECT_EQ(a->update_count.load(), 0);
    a->push_sample(0.0f);  // the 3072nd sample
    EXPECT_EQ(a->update_count.load(), 1);
    EXPECT_EQ(a->weight_bins, 128);
    EXPECT_NEAR(a->column_peak(SpectrumAnalyser::kCarrierColumn), 1.0f, 0.02f);
    for (int c : {0, 30, 100, 144, 200, 244}) EXPECT_LT(a->column_peak(c), 0.01f) << c;
}

TEST_F(SpectrumAnalyserTest, MaskWeightsStartWhereTheMaskAsksFor15Db) {
    auto a = make(192000.0f);
    a->analyse(2, 9.369141e-07f * 192000.0f);
    EXPECT_GT(a->bin_weights[100], 1e-7f);  // 108 kHz: 15.45 dB
    EXPECT_GT(a->bin_weights[28], 1e-7f);
    EXPECT_LT(a->bin_weights[99], 1e-7f);  // 105 kHz: 13.9 dB counts as none
    EXPECT_LT(a->bin_weights[29], 1e-7f);
    EXPECT_LT(a->bin_weights[64], 1e-7f);  // the carrier
    // Unchanged arguments rebuild nothing.
    a->analysis_window[0] = 123.0f;
    a->analyse(2, 9.369141e-07f * 192000.0f);
    EXPECT_EQ(a->analysis_window[0], 123.0f);
}

// A length factor outside 1 .. 2 builds the tables of the nearest one: the
// same window and sum, column places and mask weights, and nothing written
// past the weights into the column tables.
TEST_F(SpectrumAnalyserTest, ALengthFactorOutsideOneToTwoIsTheNearestOne) {
    struct Case {
        int32_t factor;
        int32_t nearest;
    };
    const Case cases[] = {{3, 2}, {100, 2}, {0, 1}, {-4, 1}};
    const float width = 9.369141e-07f * 192000.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        auto want = make(192000.0f);
        want->analyse(c.nearest, width);
        auto got = make(192000.0f);
        got->analyse(c.factor, width);
        EXPECT_EQ(got->window_length, want->window_length);
        EXPECT_EQ(got->window_sum, want->window_sum);
        EXPECT_TRUE(std::equal(std::begin(got->analysis_window), std::end(got->analysis_window),
                               std::begin(want->analysis_window)));
        EXPECT_TRUE(std::equal(std::begin(got->bin_weights), std::end(got->bin_weights),
                               std::begin(want->bin_weights)));
        EXPECT_TRUE(std::equal(std::begin(got->column_bins), std::end(got->column_bins),
                               std::begin(want->column_bins)));
        EXPECT_TRUE(std::equal(std::begin(got->column_fractions), std::end(got->column_fractions),
                               std::begin(want->column_fractions)));
    }
}

TEST_F(SpectrumAnalyserTest, LowRatesReadZeroBeyondThePowerArray) {
    auto a = make(44100.0f);
    for (int i = 0; i < 3072; ++i) a->push_sample(0.0f);
    ASSERT_EQ(a->update_count.load(), 1);
    EXPECT_GT(a->column_bins[SpectrumAnalyser::kColumns - 1], 256);
    EXPECT_EQ(a->column_peak(SpectrumAnalyser::kColumns - 1), 0.0f);
    EXPECT_NEAR(a->column_peak(SpectrumAnalyser::kCarrierColumn), 1.0f, 0.02f);
}

TEST_F(SpectrumAnalyserTest, EachAnalyserTakesTheWidthOfItsOwnRate) {
    // An analyser fed after one at another rate analyses with its own width:
    // at 192 kHz the unmodulated carrier stays one column high.
    auto low = make(44100.0f);
    for (int i = 0; i < 3072; ++i) low->push_sample(0.0f);
    auto high = make(192000.0f);
    for (int i = 0; i < 3072; ++i) high->push_sample(0.0f);
    EXPECT_EQ(low->analysis_width, 9.369141e-07f * 44100.0f);
    EXPECT_EQ(high->analysis_width, 9.369141e-07f * 192000.0f);
    EXPECT_EQ(high->built_width, high->analysis_width);
    EXPECT_NEAR(high->column_peak(SpectrumAnalyser::kCarrierColumn), 1.0f, 0.02f);
    // The width stays once fixed, whatever rate is written later.
    high->rate = 48000.0f;
    for (int i = 0; i < 3072; ++i) high->push_sample(0.0f);
    EXPECT_EQ(high->analysis_width, 9.369141e-07f * 192000.0f);
}

TEST_F(SpectrumAnalyserTest, NoAnalysisBeforeTheRateIsKnown) {
    auto a = make(-1.0f);
    for (int i = 0; i < 3072 * 2; ++i) a->push_sample(1000.0f);
    EXPECT_EQ(a->update_count.load(), 0);
    EXPECT_EQ(a->column_peak(SpectrumAnalyser::kCarrierColumn), 0.0f);
}

}  // namespace
}  // namespace vantrel
