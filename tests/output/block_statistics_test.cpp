// The block statistics: display ticks, block-timer loads, the gain law,
// the recorders' window peaks and the modules' rows from their published
// meters.
#include "output/block_statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/chain_module.h"
#include "engine/config/engine_objects.h"
#include "tests/support/fft_tables.h"
#include "engine/tap_recorder.h"

namespace vantrel {
namespace {

TEST(BlockStatistics, TicksEvery1024BaseRateFrames) {
    auto s = std::make_unique<BlockStatistics>();
    s->decimation_factor = 2.0f;  // frames at the input rate, ticks at the base rate
    s->update(2046, nullptr);     // 1023 base-rate frames: nothing written
    EXPECT_EQ(s->ticks, 0);
    EXPECT_EQ(s->tick_count, 1023);
    EXPECT_EQ(s->output_rms_history.write_index.load(), 0);
    s->update(2, nullptr);  // reaches 1024
    EXPECT_EQ(s->ticks, 1);
    EXPECT_EQ(s->tick_count, 0);
    EXPECT_EQ(s->display_new.load(), 1);
    EXPECT_EQ(s->output_rms_history.write_index.load(), 1);
    EXPECT_EQ(s->output_rms_history.seconds_per_entry.load(), -1.0f);  // no rate yet
    s->sample_rate = 48000.0f;
    s->update(2048, nullptr);
    EXPECT_FLOAT_EQ(s->output_rms_history.seconds_per_entry.load(), 1024.0f / 48000.0f);
    for (int i = 0; i < LevelHistory::kEntries - 2; ++i) s->update(2048, nullptr);
    EXPECT_EQ(s->output_rms_history.write_index.load(), 0);  // 2400 ticks: back at 0
}

TEST(BlockStatistics, TimerLoads) {
    auto s = std::make_unique<BlockStatistics>();
    PerfTimer idle;
    float mean = -1.0f, median = -1.0f;
    s->median_ratios(idle, mean, median);
    EXPECT_FLOAT_EQ(mean, 0.5f);  // 1 / max(1, 2)
    EXPECT_FLOAT_EQ(median, 0.0f);
    PerfTimer busy;
    for (int i = 0; i < PerfTimer::kHistory; ++i) {
        busy.busy_history[static_cast<std::size_t>(i)] = 300.0f;
        busy.idle_history[static_cast<std::size_t>(i)] = 100.0f;
    }
    s->median_ratios(busy, mean, median);
    EXPECT_NEAR(mean, 0.75f, 0.001f);
    EXPECT_NEAR(median, 0.75f, 0.02f);
}

TEST(BlockStatistics, GainLaw) {
    EXPECT_FLOAT_EQ(display_gain_law(0, 0.5f, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(display_gain_law(0, 0.5f, 1.7f), 1.0f);
    EXPECT_FLOAT_EQ(display_gain_law(1, 0.5f, 0.2f), 0.6f);
    EXPECT_FLOAT_EQ(display_gain_law(2, 0.5f, 0.5f), 1.0f / (0.5f + 0.5f / 0.5f));
    EXPECT_FLOAT_EQ(display_gain_law(2, 0.5f, -1.0f), 0.0f);
}

TEST(BlockStatistics, WindowPeaksOfTheRecordersRaiseTheProgressPeaks) {
    init_fft_specs();
    void* work = allocate_fft_work_buffer(test_fft_specs());
    {
        const ModuleContextPair ctx{nullptr, work, test_fft_specs()};
        TapRecorder input(ctx, 192000, 1);
        TapRecorder output(ctx, 192000, 4);
        // The input: a peak of 12000 inside the window (the 256 entries
        // before the read position and 768 after it).
        for (int i = 0; i < 2000; ++i) input.push_value(i == 700 ? 12000.0f : 100.0f, 0.5f);
        input.marks[0] = 500;
        input.resize_to(0.0f, 0, false);
        EXPECT_NEAR(recorder_window_peak(input, 1024, 48000.0f, false), 12000.0f, 2.0f);
        // The output at 4x: a constant reads back at its level.
        std::vector<float> block(2000, -9000.0f);
        output.push_block(block.data(), 2000, 0);
        output.resize_to(0.0f, 0, false);
        output.read_position = 2000;
        EXPECT_NEAR(recorder_window_peak(output, 1024, 48000.0f, false), 9000.0f, 90.0f);

        auto s = std::make_unique<BlockStatistics>();
        s->recorders[0] = &input;
        s->recorders[6] = &output;
        s->update(1024, nullptr);
        const auto p = s->take_progress_peaks();
        EXPECT_NEAR(p[0], 12000.0f, 2.0f);
        EXPECT_NEAR(p[2], 9000.0f, 90.0f);
        EXPECT_EQ(p[1], 0.0f);  // no recorder
        EXPECT_EQ(s->take_progress_peaks()[0], 0.0f);
    }
    free_fft_work_buffer(work);
    release_fft_specs();
}

// A window that crosses the ring's end reads every factor-th value from its
// start on both sides of the end, and nothing else: the largest |2 v| read,
// times the factor.
TEST(BlockStatistics, WindowPeaksReadAcrossTheRingsEnd) {
    init_fft_specs();
    void* work = allocate_fft_work_buffer(test_fft_specs());
    {
        const ModuleContextPair ctx{nullptr, work, test_fft_specs()};
        struct Case {
            const char* name;
            int32_t factor;
            int32_t read_position;
            std::vector<std::pair<int32_t, int16_t>> values;  // index, value; 50 elsewhere
            float peak;
        };
        const Case cases[] = {
            // n = 2400, window 2044 .. 2399 and 0 .. 667.
            {"factor 1, full-scale negative after the end", 1, 2300,
             {{2390, 5000}, {10, -32768}, {1000, 32767}}, 65536.0f},
            {"factor 1, before the end", 1, 2300, {{2390, 5000}, {10, -100}, {1000, 32767}},
             10000.0f},
            // n = 9600, window 8476, 8480, .. 9596, then 0, 4, .. 2968.
            {"factor 4, after the end", 4, 9500, {{2, 20000}, {8, 3000}, {9000, 2000}}, 24000.0f},
            {"factor 4, before the end", 4, 9500, {{2, 20000}, {8, -300}, {9000, 2000}},
             16000.0f},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            TapRecorder r(ctx, 19200, c.factor);
            const int32_t n = r.current_size();
            std::vector<int16_t> ring(static_cast<std::size_t>(n), 50);
            for (const auto& [i, v] : c.values) ring[static_cast<std::size_t>(i)] = v;
            for (int16_t v : ring) r.push_value(2.0f * v, 0.5f);
            ASSERT_EQ(r.value(10), ring[10]);
            r.read_position = c.read_position;
            EXPECT_EQ(recorder_window_peak(r, 1024, 48000.0f, false), c.peak);
        }
    }
    free_fft_work_buffer(work);
    release_fft_specs();
}

float newest(const LevelHistory& h, int r) {
    const int i = (h.write_index.load() + LevelHistory::kEntries - 1) % LevelHistory::kEntries;
    return h.rings[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)].load();
}

TEST(BlockStatistics, HistogramMedianIsTheBinCountReachingHalfTheTotal) {
    std::vector<uint64_t> bins(128, 0);
    EXPECT_EQ(histogram_median_of(bins.data(), 1), 0.0f);  // half of 1 is 0
    bins[10] = 3;
    bins[40] = 3;
    EXPECT_FLOAT_EQ(histogram_median_of(bins.data(), 6), 11.0f / 128.0f);  // bins 0..10 hold 3 of 6
    bins[10] = 2;
    EXPECT_FLOAT_EQ(histogram_median_of(bins.data(), 5),
                    11.0f / 128.0f);  // half of 5 is 2: reached at bin 10
    EXPECT_FLOAT_EQ(histogram_median_of(bins.data(), 7), 41.0f / 128.0f);  // 2 < 3: on to bin 40
    bins[127] = 1000;
    EXPECT_FLOAT_EQ(histogram_median_of(bins.data(), 1005), 1.0f);  // every bin
}

// The median row asks the meter's band for the median of each channel; a
// meter without a band reads 0.
TEST(BlockStatistics, HistogramMedianAsksTheMetersBand) {
    struct Band : GainMedianSource {
        float median_gain(int32_t channel) override {
            calls.push_back(channel);
            return 0.25f * static_cast<float>(channel + 1);
        }
        std::vector<int32_t> calls;
    } source;
    BandMeter band;
    EXPECT_EQ(histogram_median(band, 1), 0.0f);
    band.median_source = &source;
    EXPECT_EQ(histogram_median(band, 0), 0.25f);
    EXPECT_EQ(histogram_median(band, 1), 0.5f);
    EXPECT_EQ(source.calls, (std::vector<int32_t>{0, 1}));
}

TEST(BlockStatistics, ModuleRowsComeFromThePublishedMetersAndRestartTheirHolds) {
    auto s = std::make_unique<BlockStatistics>();
    // A pre-compressor whose first processor holds its gains at 1/100:
    // gain 0.004 (0.4) and output gain 0.006 (0.6) with a hold ratio of 1,
    // the linear law with b = 0.5, gate factor 0.75.
    LevelMeter levels[3];
    levels[0].gain[0].set(0.004f);
    levels[0].output_gain[0].set(0.006f);
    levels[0].gate_factor.set(0.75f);
    MeterLaw law;
    law.set(1, 0.5f);
    MeterRequest ag_restart;
    MeterValue extra[4];
    extra[1].set(1.5f);
    for (int i = 0; i < 3; ++i) s->sources.ag_levels[static_cast<std::size_t>(i)] = &levels[i];
    for (int i = 0; i < 4; ++i) s->sources.ag_extra[static_cast<std::size_t>(i)] = &extra[i];
    s->sources.ag_law = &law;
    s->sources.ag_restart = &ag_restart;
    // A bass AGC and a band with holds.
    LevelMeter ag2;
    ag2.output_gain[1].set(0.3f);
    ag2.min_headroom[1].set(0.8f);
    MeterRequest ag2_restart;
    s->sources.ag2 = &ag2;
    s->sources.ag2_restart = &ag2_restart;
    BandMeter sb2;
    sb2.first[0].set(0.7f);
    sb2.second[0].set(0.6f);
    sb2.hold[0].set(0.4f);
    s->sources.sb2 = &sb2;
    s->update(1024, nullptr);
    ASSERT_EQ(s->ticks, 1);
    EXPECT_FLOAT_EQ(newest(s->ag_extra_histories[1], 0), 0.5f);  // value - 1
    EXPECT_FLOAT_EQ(newest(s->ag_extra_histories[0], 0), -1.0f);
    EXPECT_FLOAT_EQ(newest(s->ag_level_histories[0], 0), 0.5f + 0.5f * 0.4f);
    EXPECT_FLOAT_EQ(newest(s->ag_level_histories[0], 1), 0.5f + 0.5f * 0.6f);
    EXPECT_FLOAT_EQ(newest(s->ag_level_histories[5], 2),
                    0.25f);  // the first processor's gate, on every row
    EXPECT_TRUE(ag_restart.pending());
    EXPECT_FLOAT_EQ(newest(s->ag2_histories[1], 0), 0.3f);
    EXPECT_FLOAT_EQ(newest(s->ag2_histories[1], 1), -1.0f);
    EXPECT_FLOAT_EQ(newest(s->ag2_histories[1], 2), 1.0f - 0.8f);
    EXPECT_TRUE(ag2_restart.pending());
    EXPECT_FLOAT_EQ(newest(s->sb2_histories[0], 0), 0.7f);
    EXPECT_FLOAT_EQ(newest(s->sb2_histories[0], 1), 0.6f);
    EXPECT_FLOAT_EQ(newest(s->sb2_histories[0], 2), 1.0f - 0.4f);
    EXPECT_TRUE(sb2.restart_hold.pending());
    // Modules that are not there read neutral: a unity gain, no hold.
    EXPECT_FLOAT_EQ(newest(s->sb2_histories[2], 0), 1.0f);
    EXPECT_FLOAT_EQ(newest(s->sb2_histories[2], 2), 0.0f);
    EXPECT_FLOAT_EQ(newest(s->mb3_histories[1], 0), -1.0f);
    // Without the module reading nothing is asked.
    MeterRequest fresh;
    s->sources = MeterSources{};
    s->sources.ag2_restart = &fresh;
    s->read_modules = 0;
    s->update(1024, nullptr);
    EXPECT_FALSE(fresh.pending());
    EXPECT_EQ(s->ag2_histories[0].write_index.load(), 1);
}

TEST(BlockStatistics, ClipAndHardLimitRowsReadTheLatestBlocksModulesAndRestartThem) {
    auto s = std::make_unique<BlockStatistics>();
    std::array<MeterValue, 6> clip{};
    const float values[6] = {0.9f, 0.8f, 0.5f, 0.4f, 1.2f, 1.3f};
    for (std::size_t i = 0; i < 6; ++i) clip[i].set(values[i]);
    MeterRequest clip_restart;
    MeterValue level{49151.0f};  // half again above full scale
    MeterValue hold{0.25f};
    MeterRequest limit_restart;
    s->sources.clip = &clip;
    s->sources.clip_restart = &clip_restart;
    s->sources.hard_limit_level = &level;
    s->sources.hard_limit_hold = &hold;
    s->sources.hard_limit_restart = &limit_restart;
    s->update(1024, nullptr);
    // The energy ratio of each channel alone, then per channel its minimum
    // with its maximum.
    EXPECT_FLOAT_EQ(newest(s->clip_histories[0], 0), 0.9f);
    EXPECT_FLOAT_EQ(newest(s->clip_histories[1], 0), 0.8f);
    EXPECT_FLOAT_EQ(newest(s->clip_histories[1], 1), -1.0f);
    EXPECT_FLOAT_EQ(newest(s->clip_histories[2], 0), 0.5f);
    EXPECT_FLOAT_EQ(newest(s->clip_histories[2], 1), 1.2f);
    EXPECT_FLOAT_EQ(newest(s->clip_histories[3], 0), 0.4f);
    EXPECT_FLOAT_EQ(newest(s->clip_histories[3], 1), 1.3f);
    EXPECT_TRUE(clip_restart.pending());
    EXPECT_NEAR(newest(s->hard_limit_history, 0), 49151.0f * 3.051851e-05f, 1e-6f);
    EXPECT_FLOAT_EQ(newest(s->hard_limit_history, 1), -1.0f);
    EXPECT_FLOAT_EQ(newest(s->hard_limit_history, 2), 0.75f);
    EXPECT_TRUE(limit_restart.pending());
}

TEST(BlockStatistics, StereoBoostRatiosAreTakenOnceTheTwoMetersHaveSummedMoreThan10000Frames) {
    auto s = std::make_unique<BlockStatistics>();
    EnergyMeter boost;
    EnergyMeter multiband;
    s->sources.stereo_boost = &boost;
    s->sources.mb2_energy = &multiband;
    // 6000 + 4000 frames: not more than 10000, the cached ratios (0) stay.
    boost.add(1.0, 4.0, 6000);
    multiband.add(8.0, 2.0, 4000);
    s->update(1024, nullptr);
    EXPECT_FLOAT_EQ(newest(s->stereo_boost_histories[0], 0), 0.0f);
    EXPECT_FALSE(boost.restart.pending());
    // One frame more: side out over in, the compressor's out over in.
    boost.add(0.0, 0.0, 1);
    s->update(1024, nullptr);
    EXPECT_NEAR(newest(s->stereo_boost_histories[0], 0), 4.0f, 1e-5f);
    EXPECT_NEAR(newest(s->stereo_boost_histories[0], 1), 0.25f, 1e-6f);
    EXPECT_NEAR(newest(s->stereo_boost_histories[1], 0), 4.0f, 1e-5f);
    EXPECT_NEAR(newest(s->stereo_boost_histories[2], 0), 0.25f, 1e-6f);
    EXPECT_TRUE(boost.restart.pending());
    EXPECT_TRUE(multiband.restart.pending());
    // The modules' next blocks start the sums again; until they pass 10000
    // frames the ratios repeat.
    boost.add(3.0, 3.0, 100);
    multiband.add(0.0, 0.0, 100);
    s->update(1024, nullptr);
    EXPECT_NEAR(newest(s->stereo_boost_histories[0], 0), 4.0f, 1e-5f);
    EXPECT_FLOAT_EQ(boost.frames.get(), 100.0f);
    // Past 10000 again: an unchanged side gives 1, and the compressor's
    // silence too (each sum + 1e-6).
    boost.add(0.0, 0.0, 20000);
    s->update(1024, nullptr);
    EXPECT_NEAR(newest(s->stereo_boost_histories[0], 0), 1.0f, 1e-6f);
    EXPECT_NEAR(newest(s->stereo_boost_histories[0], 1), 1.0f, 1e-6f);
}

TEST(BlockStatistics, TrueBassRowsAreWrittenOnlyWhereBothSumsArePositive) {
    auto s = std::make_unique<BlockStatistics>();
    std::array<MeterValue, 8> sums{};
    MeterRequest restart;
    // Band 1 left: the band added 1 to 3; band 1 right: nothing added;
    // band 2 right: 1 to 1.
    sums[0].set(3.0f);
    sums[1].set(1.0f);
    sums[2].set(3.0f);
    sums[6].set(1.0f);
    sums[7].set(1.0f);
    s->sources.true_bass = &sums;
    s->sources.true_bass_restart = &restart;
    s->update(1024, nullptr);
    EXPECT_EQ(s->true_bass_histories[0].write_index.load(), 1);
    EXPECT_FLOAT_EQ(newest(s->true_bass_histories[0], 0), 0.25f);
    EXPECT_EQ(s->true_bass_histories[1].write_index.load(), 0);
    EXPECT_EQ(s->true_bass_histories[2].write_index.load(), 0);
    EXPECT_FLOAT_EQ(newest(s->true_bass_histories[3], 0), 0.5f);
    EXPECT_TRUE(restart.pending());
}

// With the FM output the display scale of the monitor and output rows
// follows the tilt display tap's peak times the output RMS reading (at or
// above 32768: scale 1 and ceiling 16; below: the output peaks brought to
// full scale, ceiling 1), and the tilt display and third output rows carry
// the chain's statistics float.
TEST(BlockStatistics, FmRowsScaleByTheTiltDisplayTapAndTheChainsStatisticsFloat) {
    init_fft_specs();
    void* work = allocate_fft_work_buffer(test_fft_specs());
    {
        const ModuleContextPair ctx{nullptr, work, test_fft_specs()};
        // A recorder whose display window peaks at `peak` (16-bit units).
        auto recorder = [&](float peak) {
            auto r = std::make_unique<TapRecorder>(ctx, 19200, 1);
            for (int i = 0; i < r->current_size(); ++i) r->push_value(i == 100 ? peak : 0.0f, 0.5f);
            return r;
        };
        struct Case {
            const char* name;
            float output_peak, tilt_peak, monitor_peak;
            float output_row, monitor_row;  // ring 1 of the output and monitor rows
        };
        const float u = 3.0517578e-05f;
        const float s = 32767.0f / 50000.0f;
        const Case cases[] = {
            {"tilt peak below the limit", 50000.0f, 20000.0f, 10000.0f,
             std::min(1.0f, 50000.0f * s * u), 10000.0f * s * u},
            {"tilt peak at or above it", 20000.0f, 40000.0f, 50000.0f, 20000.0f * u,
             50000.0f * u},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            auto output = recorder(c.output_peak);
            auto tilt = recorder(c.tilt_peak);
            auto monitor = recorder(c.monitor_peak);
            auto third = recorder(6000.0f);
            auto st = std::make_unique<BlockStatistics>();
            st->fm_on = 1;
            st->output_rms = 1.0f;
            const float statistics_value = 2.0f;
            st->sources.statistics_value = &statistics_value;
            st->recorders[6] = output.get();    // slot 11
            st->recorders[8] = monitor.get();   // slot 13
            st->recorders[11] = third.get();    // slot 16
            st->recorders[12] = tilt.get();     // slot 17
            st->update(1024, nullptr);
            EXPECT_NEAR(newest(st->output_histories[4], 0), c.output_row, 1e-5f);
            EXPECT_NEAR(newest(st->output_histories[2], 0), c.monitor_row, 1e-5f);
            EXPECT_NEAR(newest(st->tilt_histories[1], 0), c.tilt_peak * 2.0f * 1.953125e-05f,
                        1e-5f);
            EXPECT_NEAR(newest(st->tilt_histories[2], 0), 6000.0f * 2.0f * 1.953125e-05f, 1e-5f);
        }
    }
    free_fft_work_buffer(work);
    release_fft_specs();
}

}  // namespace
}  // namespace vantrel
