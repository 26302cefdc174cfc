// "Dovo Duze": harmonics of the low end added under the block, measured on
// continuous signals streamed through the stage block by block.
#include "modules/restore/dovo_duze.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/band_settings.h"
#include "engine/spectral_filter_module.h"
#include "tests/modules/stereo/stereo_fixture.h"

namespace vantrel {
namespace {

using stereo_test::amplitude_at;
using stereo_test::db;
using stereo_test::Signal;
using stereo_test::sine;

class DovoDuzeTest : public stereo_test::StereoTest {
protected:
    void SetUp() override {
        StereoTest::SetUp();
        settings_.BiyfOn12 = 1;
        module_ = std::make_unique<TrueBass>(&settings_);
    }
    // The stage over the signals with the given band switches, set up first
    // (unless `set_up` is false) for the settings as they stand.
    std::vector<Signal> run(const std::vector<Signal>& in, std::array<uint8_t, 2> bands,
                            float highpass = 0.0f, bool set_up = true) {
        if (set_up) module_->prepare(settings_);
        return stream(in, [&] {
            TrueBassCall a = block_call<TrueBassCall>(static_cast<int>(in.size()));
            a.band_on = bands;
            a.highpass_cut = highpass;
            a.highpass_record = &record_;
            module_->process(a);
        });
    }
    DovoDuzeSettings settings_;
    std::unique_ptr<TrueBass> module_;
    float record_ = -1.0f;
};

TEST_F(DovoDuzeTest, ASineOf55HzGainsOddHarmonicsAtAControlledLevel) {
    // x |x| and x / sqrt(1 + |x|) are odd functions: a sine gains its odd
    // harmonics only. The band's low end reaches up to its peak frequency,
    // so with the peak at 400 Hz the 3rd and 5th harmonics of 55 Hz pass;
    // the deviation limit (pre-ringing filter level) sets how far the added
    // signal may go, and the bin limiter holds the harmonics above the
    // input's own content under the input's falling spectrum.
    // For a loud tone the signed square and its re-compression nearly
    // cancel away from the zero crossings, so the harmonics stay some 55 dB
    // down; a limit below that deviation lowers them, no limit removes them.
    struct Case {
        float drop, level;
        double h3_min, h3_max;  // the added 3rd harmonic, dB re the input
    };
    const Case cases[] = {
        {0.0f, 0.3f, -70.0, -45.0},       // harmonics free
        {0.0f, 0.00002f, -200.0, -66.0},  // the limit lowers them
        {0.0f, 0.0f, -200.0, -150.0},     // no deviation allowed: nothing added
        {1.5f, 0.3f, -200.0, -66.0},      // the bin limiter on
    };
    const std::size_t n = 20 * 2048 + 4096;
    const double A = 8000.0;
    const Signal x = sine(n, 55.0, A);
    const std::size_t from = 8 * 2048, count = 10 * 2048;
    settings_.bands[0].peak_frequency = 400.0f;
    settings_.bands[0].look_at_up_to = 2.0f;
    for (const Case& c : cases) {
        settings_.bands[0].drop_steepness = c.drop;
        settings_.bands[0].pre_ringing_level = c.level;
        module_->reset();
        const std::vector<Signal> y = run({x, x}, {1, 0});
        Signal d(n);
        for (std::size_t i = 0; i < n; ++i) d[i] = y[0][i] - x[i];
        const double h2 = db(amplitude_at(d, from, count, 110.0) / A);
        const double h3 = db(amplitude_at(d, from, count, 165.0) / A);
        const double h4 = db(amplitude_at(d, from, count, 220.0) / A);
        const double h5 = db(amplitude_at(d, from, count, 275.0) / A);
        std::printf(
            "[ dovo duze ] drop %.1f, level %g: added 2nd %.1f, 3rd %.1f, 4th %.1f, 5th %.1f dB\n",
            c.drop, c.level, h2, h3, h4, h5);
        EXPECT_GT(h3, c.h3_min);
        EXPECT_LT(h3, c.h3_max);
        if (&c == &cases[0]) {
            EXPECT_GT(h5, -70.0);
            EXPECT_LT(h2, h3 - 20.0);
            EXPECT_LT(h4, h3 - 20.0);
        }
        // The second channel carries the same.
        EXPECT_NEAR(amplitude_at(y[1], from, count, 165.0), amplitude_at(y[0], from, count, 165.0),
                    1e-3 * A);
    }
    EXPECT_FLOAT_EQ(record_, 0.0f);
}

TEST_F(DovoDuzeTest, SilenceStaysSilentAndSwitchedOffBandsLeaveTheBlock) {
    const std::size_t n = 8 * 2048 + 4096;
    const Signal zero(n, 0.0f);
    for (auto bands : {std::array<uint8_t, 2>{1, 1}, std::array<uint8_t, 2>{0, 1},
                       std::array<uint8_t, 2>{1, 0}}) {
        const std::vector<Signal> y = run({zero, zero}, bands, 100.0f);
        for (float v : y[0]) ASSERT_EQ(v, 0.0f);
    }
    // Both switches off: the block is bit for bit the input and the record
    // reads 0.
    const Signal x = sine(n, 55.0, 8000.0);
    pool_->reset();
    for (int i = 0; i < 4096; ++i) channel(0)[i] = x[i], channel(1)[i] = -x[i];
    const std::vector<float> before = block_;
    TrueBassCall a = block_call<TrueBassCall>();
    a.highpass_record = &record_;
    a.highpass_cut = 50.0f;
    module_->process(a);
    EXPECT_EQ(std::memcmp(before.data(), block_.data(), before.size() * sizeof(float)), 0);
    EXPECT_EQ(record_, 0.0f);
    EXPECT_EQ(pool_->stack_top(), -1);  // nothing claimed
}

TEST_F(DovoDuzeTest, DifferenceOfOneBandSelectsItsOutputAndTheHighpassRecordFollowsTheCut) {
    const std::size_t n = 16 * 2048 + 4096;
    const Signal x = sine(n, 55.0, 8000.0);
    const std::size_t from = 8 * 2048, count = 6 * 2048;
    // Band 2 alone against both bands with only band 2's "Difference" (and
    // the diagnostic switch): the same added signal.
    const std::vector<Signal> alone = run({x}, {0, 1});
    settings_.bands[1].difference = 1;
    module_->prepare(settings_);
    const std::vector<Signal> selected = stream({x}, [&] {
        TrueBassCall a = block_call<TrueBassCall>(1);
        a.band_on = {1, 1};
        a.diagnostic = 1;
        module_->process(a);
    });
    const double h_alone = amplitude_at(alone[0], from, count, 165.0);
    EXPECT_GT(h_alone, 1.0);
    EXPECT_NEAR(amplitude_at(selected[0], from, count, 165.0), h_alone, 0.05 * h_alone);
    settings_.bands[1].difference = 0;
    // With a highpass the record reads the cut.
    run({x}, {1, 1}, 40.0f);
    EXPECT_FLOAT_EQ(record_, 40.0f);
}

TEST_F(DovoDuzeTest, ExtremeFrequencySettingsStayInsideTheSpectrum) {
    // Peak frequency, look-up factor and voice start beyond the spectrum,
    // zero, negative or not a number: the band stays finite and inside its
    // arrays.
    const float cases[][4] = {{24000.0f, 128.0f, 24000.0f, 10.0f},
                              {0.0f, 0.0f, 0.0f, 0.0f},
                              {-50.0f, -3.0f, -160.0f, 1.5f},
                              {NAN, INFINITY, NAN, INFINITY}};
    const std::size_t n = 4 * 2048 + 4096;
    const Signal x = sine(n, 55.0, 8000.0);
    for (const auto& c : cases) {
        for (auto& b : settings_.bands) {
            b.peak_frequency = c[0];
            b.look_at_up_to = c[1];
            b.voice_start_frequency = c[2];
            b.drop_steepness = c[3];
        }
        const std::vector<Signal> y = run({x, x}, {1, 1});
        for (float v : y[0]) ASSERT_TRUE(std::isfinite(v)) << c[0];
    }
}

TEST_F(DovoDuzeTest, RunsWithTheSettingsItsSetUpStepTook) {
    // The 55 Hz tone of the harmonics test with its harmonics free: a
    // record that then allows no deviation changes nothing before the next
    // set-up step (the same bytes), and after it nothing is added.
    const std::size_t n = 12 * 2048 + 4096;
    const double A = 8000.0;
    const Signal x = sine(n, 55.0, A);
    settings_.bands[0].peak_frequency = 400.0f;
    settings_.bands[0].look_at_up_to = 2.0f;
    settings_.bands[0].pre_ringing_level = 0.3f;
    const std::vector<Signal> free = run({x, x}, {1, 0});
    module_ = std::make_unique<TrueBass>(&settings_);
    settings_.bands[0].pre_ringing_level = 0.0f;
    const std::vector<Signal> stale = run({x, x}, {1, 0}, 0.0f, false);
    ASSERT_EQ(stale[0].size(), free[0].size());
    EXPECT_EQ(std::memcmp(stale[0].data(), free[0].data(), free[0].size() * sizeof(float)), 0);
    const std::vector<Signal> held = run({x, x}, {1, 0});
    Signal d(n);
    for (std::size_t i = 0; i < n; ++i) d[i] = held[0][i] - x[i];
    EXPECT_LT(db(amplitude_at(d, 8 * 2048, 2 * 2048, 165.0) / A), -150.0);
}

// What the stage hands the spectral highpass step of its bands' sum: the
// filter with the rate and order it has at the call, and the setting.
struct SumFilterRun {
    const SpectralFilterModule* filter;
    float rate;
    int32_t order;
    float highpass_hz;
    uint8_t highpass_on;
};
std::vector<SumFilterRun> sum_filter_runs;

void record_sum_filter_run(SpectralFilterModule& filter, const ModuleContextPair&, float*, int32_t,
                           uint8_t*, const SpectralFilterSetting& setting) {
    sum_filter_runs.push_back(
        {&filter, filter.rate, filter.fft_order, setting.highpass_hz, setting.highpass_on});
}

TEST_F(DovoDuzeTest, TheSumsSpectralHighpassRunsAtTheGeometryOfTheStagesSetUp) {
    // The stage's spectral highpass runs on the filter and geometry its
    // set-up took: a stream format rewritten afterwards changes neither the
    // filter's rate nor its order until the next set-up, which takes them;
    // a geometry below order 11 has no spectral highpass.
    SpectralFilterModule filter(0, 0, 0, uint8_t{0});
    settings_.BiyfHPF = 0.5f;
    module_->prepare(settings_);
    const auto run_block = [&] {
        sum_filter_runs.clear();
        pool_->reset();
        for (int i = 0; i < format_.size; ++i) channel(0)[i] = channel(1)[i] = 1000.0f;
        TrueBassCall a = block_call<TrueBassCall>();
        a.band_on = {1, 0};
        a.highpass_cut = 100.0f;
        a.spectral_lowpass = &record_sum_filter_run;
        module_->process(a);
    };
    struct Geometry {
        int order, size, overlap;
        float rate;
    };
    const Geometry first{12, 4096, 2048, 44100.0f};
    const Geometry second{11, 2048, 1024, 32000.0f};
    const auto expect_one_run_at = [&](const Geometry& g) {
        ASSERT_EQ(sum_filter_runs.size(), 1u);
        const SumFilterRun& r = sum_filter_runs[0];
        EXPECT_EQ(r.filter, &filter);
        EXPECT_EQ(r.rate, g.rate);
        EXPECT_EQ(r.order, g.order);
        EXPECT_EQ(r.highpass_hz, 0.5f * 100.0f);  // the cut relative to the output highpass
        EXPECT_EQ(r.highpass_on, 1);
    };
    set_format(first.order, first.size, first.overlap, first.rate);
    module_->prepare_sum_filter(format_, &filter);
    set_format(second.order, second.size, second.overlap, second.rate);
    run_block();
    {
        SCOPED_TRACE("the format rewritten after the set-up");
        expect_one_run_at(first);
    }
    module_->prepare_sum_filter(format_, &filter);
    run_block();
    {
        SCOPED_TRACE("the next set-up");
        expect_one_run_at(second);
    }
    set_format(10, 1024, 512, 44100.0f);
    module_->prepare_sum_filter(format_, &filter);
    run_block();
    EXPECT_TRUE(sum_filter_runs.empty()) << "order 10";
}

}  // namespace
}  // namespace vantrel
