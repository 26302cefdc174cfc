// The monitors through the engine: the statistics' progress peaks and the
// output RMS meter follow a steady sine, the collect thread's taps leave the
// audio as it was, and the input tilt branch records before and after its
// filter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "tests/support/fft_tables.h"
#include "processor/processing_engine.h"
#include "tests/support/framework_probe.h"
#include "tests/support/engine_probe.h"

namespace vantrel {
namespace {

constexpr float kRate = 44100.0f;

class EngineMonitors : public ::testing::Test {
protected:
    void SetUp() override { init_fft_specs(); }
    void TearDown() override {
        engine.reset();
        release_fft_specs();
    }
    ProcessingEngine& make(int chains) {
        engine = make_processing_engine(test_fft_specs());
        EngineProbe(*engine).settings().GlobTHRD = chains;
        EngineProbe(*engine).offset_random().seed(1);
        return *engine;
    }
    // Feeds `frames` stereo frames of left and right sines (1 kHz and
    // 1.5 kHz) and returns the interleaved output.
    std::vector<float> feed(int64_t frames, float left, float right) {
        std::vector<float> out;
        out.reserve(static_cast<std::size_t>(2 * frames));
        for (int64_t i = 0; i < frames; ++i) {
            float l = left * static_cast<float>(
                                 std::sin(2.0 * M_PI * 1000.0 * static_cast<double>(i) / kRate));
            float r = right * static_cast<float>(
                                  std::sin(2.0 * M_PI * 1500.0 * static_cast<double>(i) / kRate));
            engine->process_sample(l, kRate, index_ % 2048 == 0 ? 1 : 0, 0);
            engine->process_sample(r, kRate, 0, 1);
            index_ += 2;
            out.push_back(l);
            out.push_back(r);
        }
        return out;
    }
    AlignedObject<ProcessingEngine> engine;
    int64_t index_ = 0;
};

TEST_F(EngineMonitors, ProgressPeaksAndTheMeterFollowASteadySine) {
    for (int chains : {1, 3}) {
        SCOPED_TRACE(chains);
        index_ = 0;
        ProcessingEngine& e = make(chains);
        EngineProbe(e).output_meter_on() = 0;  // held empty while priming
        feed(65536, 0.0f, 0.0f);
        EngineProbe(e).output_meter_on() = 1;  // published at the next configuration tick
        feed(3 * 44100, 16000.0f, 8000.0f);
        EngineProbe(e).statistics().take_progress_peaks();
        feed(44100, 16000.0f, 8000.0f);
        const auto p = EngineProbe(e).statistics().take_progress_peaks();
        EXPECT_NEAR(p[0], 16000.0f, 4.0f);  // input
        EXPECT_NEAR(p[1], 8000.0f, 4.0f);
        EXPECT_NEAR(p[2], 16000.0f, 16000.0f * 0.01f);  // output: every stage off; left at 4x
        EXPECT_NEAR(p[3], 8000.0f, 4.0f);
        EXPECT_EQ(EngineProbe(e).statistics().take_progress_peaks()[0], 0.0f);  // taken
        float fill = 0.0f;
        const float rms = EngineProbe(e).output_rms_meter()->read_rms(fill);
        // The left sine's RMS, less the chain's delay of priming silence that
        // the meter saw first (a few percent at most).
        const float sine = 16000.0f / std::sqrt(2.0f) * 1.70362e-4f;
        EXPECT_LT(rms, sine * 1.001f);
        EXPECT_GT(rms, sine * 0.96f);
        EXPECT_NEAR(fill, 4 * 44100 / 1024 / 2813.0f, 0.01f);
        EXPECT_GT(EngineProbe(e).statistics().ticks, 100);
        engine.reset();
    }
}

TEST_F(EngineMonitors, TheMonitorsLeaveTheAudioAsItWas) {
    std::vector<float> with, without;
    for (int on : {1, 0}) {
        index_ = 0;
        ProcessingEngine& e = make(2);
        e.live_framework().set_monitors_on(on != 0);
        feed(65536, 0.0f, 0.0f);
        (on ? with : without) = feed(44100, 12000.0f, -9000.0f);
        TapRecorder* monitor = EngineProbe(e).tap_set()->recorder(TapSet::kMonitorTapSlot);
        if (on) {
            EXPECT_GT(monitor->write_index.load() + monitor->wrap_count.load(), 0);
        } else {
            EXPECT_EQ(monitor->write_index.load(), 0);
        }
        engine.reset();
    }
    ASSERT_EQ(with.size(), without.size());
    EXPECT_EQ(std::memcmp(with.data(), without.data(), with.size() * sizeof(float)), 0);
}

TEST_F(EngineMonitors, InputTiltRecordsChannel0BeforeAndAfterItsFilter) {
    ProcessingEngine& e = make(1);
    EngineProbe(e).input_tilt_on() = 1;
    EngineProbe(e).tilt_filters()[0]->time_constant =
        0.00005f;  // the configuration update sets the coefficients
    TapRecorder& before = *EngineProbe(e).tap_set()->recorder(TapSet::kInputBeforeTiltSlot);
    TapRecorder& after = *EngineProbe(e).tap_set()->recorder(TapSet::kInputAfterTiltSlot);
    for (int i = 0; i < 4000; ++i) {
        float l = 1000.0f;
        float r = 1000.0f;
        e.process_sample(l, kRate, i == 0 ? 1 : 0, 0);
        e.process_sample(r, kRate, 0, 1);
    }
    e.flush_input_taps();  // the gained input recorders are written in batches
    const int32_t last = after.write_index.load() - 1;
    EXPECT_EQ(before.value(last), 500);  // x 0.5
    const double A = 1.0 / (1.0 + 2.0 * 0.00005 * kRate);
    EXPECT_NEAR(after.value(last), 500.0 * (2.0 - A) * (2.0 - A), 2.0);
    // The gained input recorders take the filtered values of both channels.
    EXPECT_NEAR(EngineProbe(e).tap_set()->recorder(TapSet::kGainedInputTapSlot)->value(last),
                after.value(last), 1);
    EXPECT_NEAR(EngineProbe(e).tap_set()->recorder(TapSet::kGainedInputTapSlot + 1)->value(last),
                after.value(last), 2);
    // The engine defaults switch it off again.
    e.reset_to_defaults(false);
    EXPECT_EQ(EngineProbe(e).input_tilt_on(), 0);
}

TEST_F(EngineMonitors, SideChannelsAppendTheirSubcarriersPerSubStep) {
    struct Case {
        const char* name;
        bool on;
    };
    for (const Case c :
         {Case{"both off: zeros", false}, Case{"channel 1 on: its subcarrier", true}}) {
        SCOPED_TRACE(c.name);
        index_ = 0;
        ProcessingEngine& e = make(1);
        EngineProbe(e).settings().FmAlways = 1;  // the side channels run only on the high-rate path
        EngineProbe(e).settings().FmSca1En = c.on ? 1 : 0;
        FrameworkProbe fw(e.live_framework());
        feed(1, 0.0f, 0.0f);
        ASSERT_EQ(EngineProbe(e).config().decimation_factor, 1);
        ASSERT_EQ(fw.side_count.load(), 4);  // four sub-steps per frame
        // Less than a hop: no block has started, so nothing resets the count.
        const int32_t hop = fw.live.block_length - fw.live.overlap;
        ASSERT_GT(hop, 1500);
        feed(1499, 0.0f, 0.0f);
        ASSERT_EQ(fw.side_count.load(), 4 * 1500);
        float peak = 0.0f;
        for (int i = 0; i < 4 * 1500; ++i) peak = std::max(peak, std::fabs(fw.side_a.get()[i]));
        if (c.on) {
            EXPECT_GT(peak, 0.0f);
            EXPECT_LT(peak, 2.0f * 327.68f * EngineProbe(e).settings().FmSca1Vo);
        } else {
            EXPECT_EQ(peak, 0.0f);
        }
        // A count near the end of the buffer: nothing is written past it.
        fw.side_count.store(fw.shape.side_floats - 2);
        float l = 0.0f, r = 0.0f;
        e.process_sample(l, kRate, 0, 0);
        e.process_sample(r, kRate, 0, 1);
        EXPECT_EQ(fw.side_count.load(), fw.shape.side_floats);
        engine.reset();
    }
}

TEST_F(EngineMonitors, TheTestToneReachesTheFmOutputAndNotTheProgramme) {
    // The FM transmitter with its stereo multiplex and the shaper's second
    // output on, 3 chains (the generator's phases advance in block order;
    // the thread sanitizer build checks that the chains never share it at
    // once). The FM output is the multiplex composite, the same on both
    // channels: the tone (1,280 Hz on both channels) replaces the programme
    // at full scale less the pilot's and RDS's share of the deviation, and
    // the pilot (RDS is off) is added to it; the programme output keeps the
    // programme.
    std::vector<float> programme[2];
    for (int tone : {0, 1}) {
        SCOPED_TRACE(tone);
        index_ = 0;
        ProcessingEngine& e = make(3);
        EngineProbe(e).chain_settings().fm_encoder.FmEnab = 1;
        EngineProbe(e).settings().FmAlways = 1;  // the high-rate FM path
        EngineProbe(e).chain_settings().test_signals.tone_mode = tone;
        EngineProbe(e).chain_settings().test_signals.tone_index = 7;
        EngineProbe(e).first_output_flag() = 1;
        feed(65536, 0.0f, 0.0f);
        feed(44100, 6000.0f, 3000.0f);
        EngineProbe(e).statistics().take_progress_peaks();
        programme[tone] = feed(44100, 6000.0f, 3000.0f);
        const auto p = EngineProbe(e).statistics().take_progress_peaks();
        const float share = (EngineProbe(e).chain_settings().fm_encoder.FmRdsVol +
                             EngineProbe(e).chain_settings().fm_encoder.FmPilVol) *
                            0.01f;
        const float pilot = 327.67f * EngineProbe(e).chain_settings().fm_encoder.FmPilVol;
        EXPECT_NEAR(p[2], p[3], 0.001f * p[2]);  // channel 0 copied to channel 1
        if (tone != 0) {
            // A mono tone: no difference signal; its peaks meet the pilot's.
            EXPECT_NEAR(p[2], 32767.0f * (1.0f - share) + pilot, 32767.0f * 0.02f);
        } else {
            // Mono 4,500 and difference 1,500 at the audio share, with the
            // pilot: the peaks of sin(2t) and sin(t) never meet, so the sum
            // stays under the sum of the three amplitudes.
            const float audio = (1.0f - share) * 6000.0f;
            EXPECT_LT(p[2], audio + pilot);
            EXPECT_GT(p[2], (1.0f - share) * 4500.0f + 0.7f * pilot);
        }
        engine.reset();
    }
    ASSERT_EQ(programme[0].size(), programme[1].size());
    EXPECT_EQ(
        std::memcmp(programme[0].data(), programme[1].data(), programme[0].size() * sizeof(float)),
        0);
}

}  // namespace
}  // namespace vantrel
