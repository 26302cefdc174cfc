// The block statistics: display ticks, block-timer loads, the gain law and
// the recorders' window peaks.
#include "output/block_statistics.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/chain_module.h"
#include "engine/engine_objects.h"
#include "engine/fft_specs.h"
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
    void* work = allocate_fft_work_buffer();
    {
        const ModuleContextPair ctx{nullptr, work};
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

}  // namespace
}  // namespace vantrel
