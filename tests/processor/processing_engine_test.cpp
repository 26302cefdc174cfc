#include "processor/processing_engine.h"
#include "processor/engine_door.h"
#include "tests/support/framework_probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/fft_tables.h"
#include "engine/error_slot.h"
#include "framework/crash_guards.h"
#include "chain/processing_chain.h"
#include "mpx/rds_encoder.h"
#include "platform/env.h"
#include "tools/signal_gen.h"
#include "tests/support/engine_probe.h"

namespace vantrel {
namespace {

// The sanitizers shadow every allocated byte, which makes the engine slow to
// make there: fewer rounds under them. A leak or a stray access shows in any
// one round; the hundred rounds that look for a hang at start or stop run in
// the Release build.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr int kConstructionRounds = 10;
#else
constexpr int kConstructionRounds = 100;
#endif

// Sets (or unsets) an environment variable for the scope and restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name), old_(env_get(name)) {
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_.has_value()) {
            setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { init_fft_specs(); }
    void TearDown() override {
        engine.reset();
        release_fft_specs();
    }
    ProcessingEngine& make(const ThreadFaults& faults = {}) {
        engine = make_processing_engine(test_fft_specs(), faults);
        return *engine;
    }
    // One stereo pair through the entry; returns the pair it gave back.
    std::pair<float, float> pair(float left, float right, uint8_t tick = 0, float rate = 44100.0f) {
        engine->process_sample(left, rate, tick, 0);
        engine->process_sample(right, rate, 0, 1);
        return {left, right};
    }
    void pairs(int count) {
        for (int i = 0; i < count; ++i) pair(0.0f, 0.0f);
    }

    AlignedObject<ProcessingEngine> engine;
};

// ------------------------------------------------------------ construction and teardown

TEST_F(EngineTest, ConstructsAndDestroysRepeatedlyWithoutHangOrLeak) {
    for (int round = 0; round < kConstructionRounds; ++round) {
        ProcessingEngine& e = make();
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(&e) % 64, 0u);
        engine.reset();
    }
}

// Construction makes the owned objects and the work memory and hands the
// shared ones to both frameworks.
// Hands the composite-analysis thread `samples` of silence at `rate` by its
// protocol and waits until it is served; the caller reads the result, then
// sets the done event again, as the thread leaves it for the next requester.
void request_silence_analysis(EngineProbe e, int samples, float rate) {
    e.composite().done_event.wait();
    std::fill_n(e.composite().analysis_input.get(), samples, 0.0f);
    e.composite().analysis_count = samples;
    e.composite().analysis_rate = rate;
    e.composite().request_event.set();
    e.composite().done_event.wait();
}

// A request to the composite-analysis thread by its protocol: the
// analyser queues one locked-carrier entry per sample in the RDS encoder
// and writes the lock status (2: silence carries no clock tone).
TEST_F(EngineTest, TheCompositeThreadServesARequest) {
    ProcessingEngine& e = make();
    request_silence_analysis(EngineProbe(e), 1000, 192000.0f);
    EXPECT_EQ(EngineProbe(e).rds_encoder()->queued_locked_carriers(), 1000);
    EXPECT_EQ(EngineProbe(e).rds_encoder()->lock_status(), 2);
    EngineProbe(e).composite().done_event.set();  // as the thread leaves it for the next requester
}

// The composite-analysis thread's stop: the flag is cleared when the
// thread is started, before it runs, and a stopped thread leaves it set,
// so a stop stays asked for until the next start. A thread started again
// serves requests.
TEST_F(EngineTest, TheCompositeThreadsStopStaysAskedForUntilTheNextStart) {
    ProcessingEngine& e = make();
    EngineProbe probe(e);
    ASSERT_TRUE(probe.composite().thread.running());
    EXPECT_EQ(probe.composite().stop_flag.load(), 0);
    probe.stop_composite_thread();
    EXPECT_FALSE(probe.composite().thread.running());
    EXPECT_EQ(probe.composite().stop_flag.load(), 1);
    probe.start_composite_thread();
    EXPECT_EQ(probe.composite().stop_flag.load(), 0);
    request_silence_analysis(probe, 500, 192000.0f);
    EXPECT_EQ(probe.rds_encoder()->queued_locked_carriers(), 500);
    probe.composite().done_event.set();  // as the thread leaves it for the next requester
    probe.stop_composite_thread();
    EXPECT_EQ(probe.composite().stop_flag.load(), 1);
}

// The analyser queues the 38 kHz subcarrier's cosine only when the shared
// multiplex encoder needs it: single sideband, composite clipping and
// sideband type 4 all set. Silence leaves the clock free, so the expected
// carrier follows 2,375 Hz / rate per sample across the requests.
TEST_F(EngineTest, TheCompositeThreadQueuesTheQuadratureCarrierWhenTheEncoderNeedsIt) {
    struct Case {
        uint8_t ssb_on, composite_clip_on;
        int32_t ssb_type;
        bool cosine;
    };
    const Case cases[] = {
        {1, 1, 4, true}, {0, 1, 4, false}, {1, 0, 4, false},
        {1, 1, 3, false}, {1, 1, 1, false}, {1, 1, 4, true},
    };
    EngineProbe e(make());
    const float rate = 192000.0f;
    constexpr int kSamples = 300;
    float phase = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ssb " << int(c.ssb_on) << ", clip "
                                          << int(c.composite_clip_on) << ", type " << c.ssb_type);
        MultiplexSettings settings;
        settings.ssb_on = c.ssb_on;
        settings.composite_clip_on = composite_clip_if(c.composite_clip_on != 0);
        settings.ssb_type = c.ssb_type;
        e.mpx_encoder()->set_settings(settings);
        EXPECT_EQ(e.mpx_encoder()->needs_quadrature_carrier(), c.cosine);
        request_silence_analysis(e, kSamples, rate);
        ASSERT_EQ(e.rds_encoder()->queued_locked_carriers(), kSamples);
        for (int k = 0; k < kSamples; ++k) {
            phase += 2375.0f / rate;
            if (phase >= 1.0f) phase -= 1.0f;
            const RdsOscillators o = e.rds_encoder()->generate_bits();
            ASSERT_NEAR(o.subcarrier_sin, std::sin(100.53097f * phase), 1e-4f) << k;
            if (c.cosine)
                ASSERT_NEAR(o.subcarrier_cos, std::cos(100.53097f * phase), 1e-4f) << k;
            else
                ASSERT_EQ(o.subcarrier_cos, 0.0f) << k;
        }
        e.composite().done_event.set();  // as the thread leaves it for the next requester
    }
}

// A request may come while a chain thread sets the shared encoder's settings
// for its next block. The analyser reads the encoder's answer once a
// request, whole: a request queues the cosine for every sample or for none.
// (Under the thread sanitizer a read of the settings themselves shows as a
// race with the writer.)
TEST_F(EngineTest, ARequestWhileTheSharedEncoderTakesNewSettingsQueuesOneWholeAnswer) {
    EngineProbe e(make());
    constexpr int kSamples = 64;
    constexpr int kRequests = 200;
    std::atomic<bool> writing{true};
    std::thread writer([&] {
        MultiplexSettings s;
        s.ssb_on = 1;
        s.ssb_type = 4;
        for (uint32_t i = 0; writing.load(); ++i) {
            s.composite_clip_on = composite_clip_if((i & 1) != 0);
            e.mpx_encoder()->set_settings(s);
        }
    });
    for (int r = 0; r < kRequests; ++r) {
        request_silence_analysis(e, kSamples, 192000.0f);
        ASSERT_EQ(e.rds_encoder()->queued_locked_carriers(), kSamples);
        int cosines = 0;
        for (int k = 0; k < kSamples; ++k)
            cosines += e.rds_encoder()->generate_bits().subcarrier_cos != 0.0f ? 1 : 0;
        // A cosine sample may itself be 0 at a zero crossing: most of them
        // or none.
        EXPECT_TRUE(cosines == 0 || cosines >= kSamples - 2) << "request " << r << ": " << cosines;
        e.composite().done_event.set();
    }
    writing.store(false);
    writer.join();
}

TEST_F(EngineTest, ConstructionBuildsItsObjectsAndHandsThemToTheFrameworks) {
    ProcessingEngine& e = make();
    ASSERT_NE(EngineProbe(e).owned_chain(), nullptr);
    ASSERT_NE(EngineProbe(e).tap_set(), nullptr);
    ASSERT_NE(EngineProbe(e).rds_encoder(), nullptr);
    ASSERT_NE(EngineProbe(e).mpx_encoder(), nullptr);
    ASSERT_NE(EngineProbe(e).output_rms_meter(), nullptr);
    // The curve display's rotator: built at order 12 with its curve for
    // 44,100 Hz (no rate yet), its tables there from the start.
    ASSERT_NE(EngineProbe(e).curve_rotator(), nullptr);
    EXPECT_EQ(EngineProbe(e).curve_rotator()->fft_order, 12);
    EXPECT_EQ(EngineProbe(e).curve_rotator()->bins_below_10k(), 928);
    EXPECT_EQ(EngineProbe(e).curve_rotator()->curve_changed, 1);
    // It starts a cache line of its own, as the TapSet's objects beside it
    // do (by its type, not by the allocator's luck).
    EXPECT_GE(alignof(PhaseRotator), 64u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(EngineProbe(e).curve_rotator().get()) % 64, 0u);
    for (const auto& t : EngineProbe(e).tilt_filters()) EXPECT_NE(t, nullptr);
    for (const auto& f : EngineProbe(e).stream_formats()) ASSERT_NE(f, nullptr);
    ASSERT_NE(EngineProbe(e).composite().analyser, nullptr);
    ASSERT_NE(EngineProbe(e).composite().analysis_input, nullptr);
    // The composite-analysis thread's done event starts signalled.
    EXPECT_TRUE(EngineProbe(e).composite().done_event.is_set());

    // Work memory: block memory only in context 0, seven work buffers.
    ASSERT_NE(EngineProbe(e).context().contexts[0].block_memory, nullptr);
    EXPECT_EQ(
        reinterpret_cast<std::uintptr_t>(EngineProbe(e).context().contexts[0].block_memory) % 64,
        0u);
    for (int i = 0; i < kModuleContextCount; ++i) {
        EXPECT_NE(EngineProbe(e).context().contexts[i].fft_work, nullptr);
        if (i > 0) {
            EXPECT_EQ(EngineProbe(e).context().contexts[i].block_memory, nullptr);
        }
    }
    EXPECT_EQ(EngineProbe(e).context().contexts[0].block_memory[kBlockMemoryFloats - 1], 0.0f);

    // Shared objects handed to the frameworks.
    FrameworkProbe live(e.live_framework());
    EXPECT_EQ(live.stream_slots, &EngineProbe(e).stream_slots());
    EXPECT_EQ(live.chain, EngineProbe(e).owned_chain().get());
    EXPECT_EQ(live.switches, &EngineProbe(e).chain_config());
    EXPECT_EQ(live.settings, &EngineProbe(e).chain_settings());
    EXPECT_EQ(live.context_made[0], 1);
    FrameworkProbe second(e.second_framework());
    EXPECT_EQ(second.stream_slots, &EngineProbe(e).stream_slots());
    EXPECT_EQ(second.settings, &EngineProbe(e).chain_settings());
    EXPECT_EQ(second.chain, nullptr);  // it runs only its collect thread
}

// Counts the "/"-separated parts of a dynamic text and the longest text of
// a part after its timing prefix.
struct SpecShape {
    int parts = 0;
    std::size_t longest_text = 0;
};
SpecShape shape_of(const std::string& spec) {
    SpecShape shape;
    std::size_t begin = 0;
    while (begin <= spec.size()) {
        std::size_t end = spec.find('/', begin);
        if (end == std::string::npos) end = spec.size();
        const std::string part = spec.substr(begin, end - begin);
        const std::size_t colon = part.find(':');
        const std::string text = colon == std::string::npos ? part : part.substr(colon + 1);
        shape.longest_text = std::max(shape.longest_text, text.size());
        ++shape.parts;
        begin = end + 1;
    }
    return shape;
}

TEST_F(EngineTest, DefaultRdsTextsHaveTheirShape) {
    ProcessingEngine& e = make();
    std::vector<char> buffer(RdsEncoder::kSpecLimit + 1);
    EngineProbe(e).rds_encoder()->copy_ps_spec(buffer.data(), buffer.size());
    const std::string ps_spec(buffer.data());
    EngineProbe(e).rds_encoder()->copy_rt_spec(buffer.data(), buffer.size());
    const std::string rt_spec(buffer.data());
    EXPECT_EQ(ps_spec, kDefaultPsSpec);
    EXPECT_EQ(rt_spec, kDefaultRtSpec);
    const SpecShape ps = shape_of(ps_spec);
    EXPECT_EQ(ps.parts, 6);
    const SpecShape rt = shape_of(rt_spec);
    EXPECT_EQ(rt.parts, 2);
    EXPECT_LE(rt.longest_text, 64u);  // one RadioText line each
    EXPECT_EQ(rt_spec.rfind("60s:", 0), 0u);
    EXPECT_NE(rt_spec.find("/30s:"), std::string::npos);
}

// The configuration update drives the RDS encoder: its switch, its base
// frequency and its oscillator tables at the rate it is given.
TEST_F(EngineTest, ConfigurationUpdateSetsUpTheRdsEncoder) {
    struct Case {
        uint8_t rds, stereo, polar;
        uint8_t rds_switch;
        float base;
    };
    const Case cases[] = {
        {1, 1, 0, 1, 19000.0f},
        {1, 1, 1, 0, 31250.0f},  // no RDS with polar stereo
        {0, 1, 0, 0, 19000.0f},
    };
    for (const Case& c : cases) {
        ProcessingEngine& e = make();
        FmEncoderSettings& fm = EngineProbe(e).chain_settings().fm_encoder;
        fm.FmEnab = 1;
        fm.FmEncRds = c.rds;
        fm.FmEncSte = c.stereo;
        fm.FmEncStP = c.polar;
        pair(0.0f, 0.0f, 1, 192000.0f);
        RdsEncoder& rds = *EngineProbe(e).rds_encoder();
        EXPECT_EQ(rds.rds_switch(), c.rds_switch) << int(c.polar);
        EXPECT_EQ(rds.get_polar_stereo(), c.polar);
        EXPECT_FLOAT_EQ(rds.base_frequency(), c.base);
        EXPECT_EQ(rds.get_stereo_flag(), c.stereo);
        EXPECT_GT(rds.table_length(), 0);
        engine.reset();
    }
}

TEST_F(EngineTest, ProcessorCountDecidesTheCoreFlagsAndRefresh) {
    struct Case {
        const char* text;   // null: unset
        int more_than_one;  // -1: from the online count
        int more_than_two;
    };
    const Case cases[] = {
        {"1", 0, 0}, {"2", 1, 0}, {"8", 1, 1}, {"0", 1, 1}, {"01", 1, 1}, {nullptr, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text != nullptr ? c.text : "(unset)");
        ScopedEnv env("NUMBER_OF_PROCESSORS", c.text);
        int one = c.more_than_one;
        int two = c.more_than_two;
        if (c.text == nullptr) {
            const int n = online_processor_count();
            one = n != 1 ? 1 : 0;
            two = n > 2 ? 1 : 0;
        }
        ProcessingEngine& e = make();
        EXPECT_EQ(EngineProbe(e).settings().more_than_one_core, one);
        EXPECT_EQ(EngineProbe(e).more_than_two_cores(), two);
        EXPECT_EQ(EngineProbe(e).settings().GlobRefA, two != 0 ? 0 : 1);
        engine.reset();
    }
}

TEST_F(EngineTest, OneProcessorKeepsMulticoreOffEvenWhenAsked) {
    ScopedEnv env("NUMBER_OF_PROCESSORS", "1");
    ProcessingEngine& e = make();
    EngineProbe(e).settings().GlobMCor = 1;
    pair(0.0f, 0.0f);
    EXPECT_EQ(EngineProbe(e).config().multicore_active, 0);
}

TEST_F(EngineTest, UserFolderGivesTheSettingsPaths) {
    const std::string long_folder = "/" + std::string(599, 'p');
    struct Case {
        const char* name;
        const char* userprofile;
        const char* home;
        std::string path;
        std::string profile;
    };
    const Case cases[] = {
        {"profile", "/users/ann", "/home/bob", "/users/ann/dsp_vantrel.ini", "/users/ann"},
        {"profile with slash", "/users/ann/", nullptr, "/users/ann/dsp_vantrel.ini", "/users/ann/"},
        {"home only", nullptr, "/home/bob", "/home/bob/dsp_vantrel.ini", "/home/bob"},
        {"neither", nullptr, nullptr, "dsp_vantrel.ini", ""},
        {"empty profile: no root folder", "", "/home/bob", "dsp_vantrel.ini", ""},
        {"600 characters", long_folder.c_str(), nullptr, long_folder.substr(0, 511),
         long_folder.substr(0, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv profile("USERPROFILE", c.userprofile);
        ScopedEnv home("HOME", c.home);
        ProcessingEngine& e = make();
        EXPECT_EQ(std::string(EngineProbe(e).settings_path_1().data()), c.path);
        EXPECT_EQ(std::string(EngineProbe(e).settings_path_2().data()), c.path);
        EXPECT_EQ(std::string(EngineProbe(e).settings().profile_folder.data()), c.profile);
        EXPECT_EQ(EngineProbe(e).settings_path_1().back(), '\0');
        engine.reset();
    }
}

TEST_F(EngineTest, ResetToDefaultsFullAndPartial) {
    ProcessingEngine& e = make();
    auto spoil = [&] {
        EngineProbe(e).settings().MainPosA = 2.0f;
        EngineProbe(e).settings().FmSca1En = 1;
        EngineProbe(e).settings().FmSca1Vo = 50.0f;
        EngineProbe(e).composite().flag = 1;
        EngineProbe(e).chain_settings().fm_encoder.FmEnab = 1;
        EngineProbe(e).chain_settings().stereo_delay.StDlOn = 1;  // kept by every reset
        EngineProbe(e).stream_slots().level_limits = {0.01f, 0.01f};
        EngineProbe(e).stream_slots().levels[0] = 0.25f;
        EngineProbe(e).stream_slots().stream_buffer.back() = 7;
    };
    spoil();
    e.reset_to_defaults(false);
    EXPECT_FLOAT_EQ(EngineProbe(e).settings().MainPosA, 1.0f);
    EXPECT_EQ(EngineProbe(e).chain_settings().fm_encoder.FmEnab, 0);
    EXPECT_EQ(EngineProbe(e).settings().FmSca1En, 1);
    EXPECT_FLOAT_EQ(EngineProbe(e).settings().FmSca1Vo, 50.0f);
    EXPECT_EQ(EngineProbe(e).composite().flag, 1);
    EXPECT_EQ(EngineProbe(e).chain_settings().stereo_delay.StDlOn, 1);
    // the stream slots' levels are kept
    EXPECT_FLOAT_EQ(EngineProbe(e).stream_slots().level_limits[0], 0.01f);
    EXPECT_FLOAT_EQ(EngineProbe(e).stream_slots().levels[0], 0.25f);

    spoil();
    e.reset_to_defaults(true);
    EXPECT_FLOAT_EQ(EngineProbe(e).settings().MainPosA, 1.0f);
    EXPECT_EQ(EngineProbe(e).settings().FmSca1En, 0);
    EXPECT_FLOAT_EQ(EngineProbe(e).settings().FmSca1Vo, 10.0f);
    EXPECT_EQ(EngineProbe(e).composite().flag, 0);
    EXPECT_EQ(EngineProbe(e).chain_settings().stereo_delay.StDlOn, 1);
    // the stream slots' levels and limits back at reset_levels' values
    // (limits of 1.0 and 0.08, which the floors that follow leave as they
    // are), the end of the stream buffer cleared
    EXPECT_FLOAT_EQ(EngineProbe(e).stream_slots().levels[0], 0.7071f);
    EXPECT_FLOAT_EQ(EngineProbe(e).stream_slots().level_limits[0], 1.0f);
    EXPECT_FLOAT_EQ(EngineProbe(e).stream_slots().level_limits[1], 0.08f);
    EXPECT_EQ(EngineProbe(e).stream_slots().stream_buffer.back(), 0);
}

TEST_F(EngineTest, R128SettersWriteRunModeAndGain) {
    ProcessingEngine& e = make();
    e.set_r128(1, 0.5f);
    EXPECT_EQ(EngineProbe(e).settings().run_mode, 1);
    EXPECT_FLOAT_EQ(EngineProbe(e).settings().r128_gain, 0.5f);
    e.progress_accumulator() += 0.25f;
    EXPECT_FLOAT_EQ(EngineProbe(e).settings().progress_accumulator, 0.25f);
}

TEST_F(EngineTest, DestroysAfterProcessingOnSeveralChains) {
    ProcessingEngine& e = make();
    EngineProbe(e).settings().GlobTHRD = 4;
    pair(0.0f, 0.0f, 1);
    FrameworkProbe live(e.live_framework());
    const int32_t hop = live.live.block_length - live.live.overlap;
    pairs(hop * 6);
    EXPECT_EQ(EngineProbe(e).blocks_fed(), 6);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(live.context_made[c], 1) << c;
    engine.reset();  // joins four chain threads, their workers and the collect threads
}

// ------------------------------------------------------------ the per-sample entry

// The configuration tick writes the two block lengths the composite
// analysis reads, on both sides of the rate conversion; a request then
// queues the entries those lengths give, whatever a requester might think.
TEST_F(EngineTest, TheConfigurationTickWritesTheCompositeAnalysisBlockLengths) {
    ProcessingEngine& e = make();
    EngineProbe probe(e);
    probe.composite().lengths.store(7, 3);  // stale values from before the tick
    float left = 0.0f;
    e.process_sample(left, 44100.0f, 0, 0);
    const EngineConfig& k = probe.config();
    ASSERT_GT(k.analysis_block_proc, 0);
    EXPECT_EQ(probe.composite().lengths.block_a.load(), k.analysis_block_proc);
    EXPECT_EQ(probe.composite().lengths.block_b.load(), k.analysis_block_base);
    const int64_t expected = int64_t{256} * k.analysis_block_proc / k.analysis_block_base;
    const int before = probe.rds_encoder()->queued_locked_carriers();
    request_silence_analysis(probe, 256, 192000.0f);
    EXPECT_EQ(probe.rds_encoder()->queued_locked_carriers() - before, expected);
    probe.composite().done_event.set();  // as the thread leaves it for the next requester
}

TEST_F(EngineTest, FirstSampleConfiguresAndPublishesTheGeometry) {
    ProcessingEngine& e = make();
    FrameworkProbe live(e.live_framework());
    float left = 0.0f;
    e.process_sample(left, 44100.0f, 0, 0);  // no tick: the pending flag configures
    EXPECT_EQ(EngineProbe(e).config().config_pending, 0);
    const EngineConfig& k = EngineProbe(e).config();
    EXPECT_EQ(k.decimation_factor, 1);
    EXPECT_EQ(live.pending.block_length, k.block_base * k.decimation_factor);
    EXPECT_EQ(live.pending.overlap, k.overlap_base * k.decimation_factor);
    EXPECT_FLOAT_EQ(live.pending.input_rate, 44100.0f);
    EXPECT_FLOAT_EQ(live.pending.base_rate, 44100.0f);
    // Nothing was filled yet, so the geometry is live at once.
    EXPECT_EQ(live.live.block_length, live.pending.block_length);
    EXPECT_EQ(live.live.overlap, live.pending.overlap);
    // One CPU thread: a chain thread and its worker run at once, with two
    // blocks in flight.
    EXPECT_EQ(live.chain_count, 2);
    EXPECT_EQ(live.run_budget.places(), 2);
    EXPECT_EQ(live.output_state, 2);
    EXPECT_EQ(live.taps, EngineProbe(e).tap_set().get());
    EXPECT_EQ(EngineProbe(e).side_steps(), 4);
    EXPECT_GT(e.chain_delay(), 2);  // the update reports the chain's delay
    EXPECT_FLOAT_EQ(EngineProbe(e).statistics().sample_rate, 44100.0f);
}

TEST_F(EngineTest, InputGainsBalanceAndRunModeShapeTheFrames) {
    struct Case {
        const char* name;
        float gain;     // ScInGain
        float balance;  // ScInGaiB
        int32_t run_mode;
        int32_t override_mode;  // output selection override
        float left, right;      // expected returned pair for input (100, 200)
    };
    const Case cases[] = {
        {"unity", 1.0f, 1.0f, 3, 2, 100.0f, 200.0f},
        {"gain and balance right", 2.0f, 1.5f, 3, 2, 200.0f, 600.0f},
        {"balance left", 1.0f, 0.5f, 3, 2, 200.0f, 200.0f},
        {"balance held at 2", 1.0f, 4.0f, 3, 2, 100.0f, 400.0f},
        // and gives its output at 1/128 of the level
        {"first R128 pass keeps gains", 2.0f, 1.5f, 1, 2, 200.0f / 128, 600.0f / 128},
        {"later R128 pass skips gains", 2.0f, 1.5f, 2, 2, 100.0f, 200.0f},
        {"silence", 2.0f, 1.0f, 3, 0, 0.0f, 0.0f},
        {"silence for modes from 7", 2.0f, 1.0f, 3, 7, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProcessingEngine& e = make();
        EngineProbe(e).settings().ScInGain = c.gain;
        EngineProbe(e).settings().ScInGaiB = c.balance;
        e.set_r128(c.run_mode, 1.0f);
        EngineProbe(e).config().output_override_on = 1;
        EngineProbe(e).config().output_override_mode = c.override_mode;
        const auto first = pair(100.0f, 200.0f);
        EXPECT_EQ(first.first, 0.0f);  // one frame behind: nothing came before
        EXPECT_EQ(first.second, 0.0f);
        const auto second = pair(0.0f, 0.0f);
        // The input offset stays below 5e-10 before the gain.
        EXPECT_NEAR(second.first, c.left, 1e-6f);
        EXPECT_NEAR(second.second, c.right, 1e-6f);
        // The input ring holds the conditioned frame whatever is returned.
        const float* frame = FrameworkProbe(e.live_framework()).input_ring.get();
        const float gain_l = c.run_mode == 2 ? 1.0f : EngineProbe(e).config().input_gains[0];
        const float gain_r = c.run_mode == 2 ? 1.0f : EngineProbe(e).config().input_gains[1];
        EXPECT_NEAR(frame[0], 100.0f * gain_l, 1e-6f);
        EXPECT_NEAR(frame[1], 200.0f * gain_r, 1e-6f);
        engine.reset();
    }
}

TEST_F(EngineTest, InputOffsetIsTinyAndSharedByThePair) {
    ProcessingEngine& e = make();
    EngineProbe(e).config().output_override_on = 1;
    EngineProbe(e).config().output_override_mode = 2;  // pass-through
    bool some_offset = false;
    for (int i = 0; i < 64; ++i) {
        pair(0.0f, 0.0f);
        EXPECT_GE(EngineProbe(e).input_offset(), 0.0f);
        EXPECT_LT(EngineProbe(e).input_offset(), 5e-10f);
        EXPECT_EQ(EngineProbe(e).out_frame()[0],
                  EngineProbe(e).out_frame()[1]);  // the same offset on both channels
        some_offset = some_offset || EngineProbe(e).input_offset() > 0.0f;
    }
    EXPECT_TRUE(some_offset);
}

TEST_F(EngineTest, BlockIsHandedOnAfterOneHopOfFrames) {
    ProcessingEngine& e = make();
    FrameworkProbe live(e.live_framework());
    // The start-up phase ends with the first frame, before any block.
    EXPECT_EQ(EngineProbe(e).startup_phase(), 1);
    EXPECT_TRUE(EngineDoor(e).startup_phase());
    pair(0.0f, 0.0f, 1);
    EXPECT_EQ(EngineProbe(e).startup_phase(), 0);
    EXPECT_FALSE(EngineDoor(e).startup_phase());
    const int32_t block = live.live.block_length;
    const int32_t hop = block - live.live.overlap;
    // The default geometry at 44100 Hz: blocks of 4096 frames.
    EXPECT_EQ(block, 4096);
    ASSERT_GT(hop, 0);
    EXPECT_EQ(live.fill_count, 1);
    pairs(hop - 2);
    EXPECT_EQ(live.fill_count, hop - 1);
    EXPECT_EQ(EngineProbe(e).blocks_fed(), 0);
    pair(0.0f, 0.0f);
    EXPECT_EQ(EngineProbe(e).blocks_fed(), 1);
    EXPECT_EQ(live.fill_count, 0);
    EXPECT_EQ(live.write_index, hop);
    // The block ends at the newest frame.
    EXPECT_EQ(live.chain_block_start[0], (hop - block + live.ring_length) % live.ring_length);
    pairs(hop);
    EXPECT_EQ(EngineProbe(e).blocks_fed(), 2);
    EXPECT_EQ(live.chain_block_start[1], (2 * hop - block + live.ring_length) % live.ring_length);
}

TEST_F(EngineTest, RightChannelAloneStillCompletesFrames) {
    ProcessingEngine& e = make();
    FrameworkProbe live(e.live_framework());
    EngineProbe(e).config().output_override_on = 1;
    EngineProbe(e).config().output_override_mode =
        2;                // pass-through: the frame is not replaced by output
    pair(7.0f, 9.0f, 1);  // configures
    for (int i = 0; i < 5; ++i) {
        float right = 3.0f;
        e.process_sample(right, 44100.0f, 0, 1);
    }
    EXPECT_EQ(live.write_index, 6);
    const float* frame = live.ring_frame(live.input_ring.get(), 5);
    EXPECT_NEAR(frame[0], 7.0f, 1e-6f);  // whatever the left of the frame still holds
    EXPECT_NEAR(frame[1], 3.0f, 1e-6f);
}

TEST_F(EngineTest, BlocksGoRoundRobinOverTheConfiguredChains) {
    ProcessingEngine& e = make();
    EngineProbe(e).settings().GlobTHRD = 2;  // four blocks in flight, on four chains
    FrameworkProbe live(e.live_framework());
    pair(0.0f, 0.0f, 1);
    EXPECT_EQ(live.chain_count, 4);
    EXPECT_EQ(live.run_budget.places(), 4);
    const int32_t hop = live.live.block_length - live.live.overlap;
    pairs(hop - 1);
    EXPECT_EQ(live.current_chain, 1);
    pairs(hop);
    EXPECT_EQ(live.current_chain, 2);
    pairs(hop);
    EXPECT_EQ(live.current_chain, 3);
    pairs(hop);
    EXPECT_EQ(live.current_chain, 0);
    EXPECT_EQ(EngineProbe(e).blocks_fed(), 4);
}

TEST_F(EngineTest, GeometryChangeWaitsForTheNextHandOff) {
    ProcessingEngine& e = make();
    FrameworkProbe live(e.live_framework());
    pair(0.0f, 0.0f, 1);
    const int32_t old_block = live.live.block_length;
    const int32_t hop = old_block - live.live.overlap;
    pairs(10);
    EngineProbe(e).settings().GlobLate = 10;  // a shorter block
    pair(0.0f, 0.0f, 1);
    ASSERT_NE(live.pending.block_length, old_block);
    EXPECT_EQ(live.live.block_length, old_block);  // the block being filled keeps its geometry
    pairs(hop - 12);
    EXPECT_EQ(EngineProbe(e).blocks_fed(), 1);
    EXPECT_EQ(live.live.block_length, live.pending.block_length);
}

TEST_F(EngineTest, StatisticsRunOncePerHopOfFrames) {
    ProcessingEngine& e = make();
    FrameworkProbe live(e.live_framework());
    pair(0.0f, 0.0f, 1);
    live.chain_count = 1;  // one block in flight from the first hand-off on
    const int32_t hop = live.live.block_length - live.live.overlap;
    const int32_t stats_hop =
        EngineProbe(e).config().hop_base * EngineProbe(e).config().decimation_factor;
    ASSERT_EQ(stats_hop, hop);
    pairs(hop - 1);
    // With one block in flight the hand-off waits until that block is done.
    EXPECT_EQ(EngineProbe(e).statistics().updated_pairs, hop);
    EXPECT_EQ(EngineProbe(e).frames_since_stats(), 0);
    EXPECT_FLOAT_EQ(EngineProbe(e).statistics().decimation_factor, 1.0f);
    EXPECT_EQ(EngineProbe(e).statistics().slots, &EngineProbe(e).stream_slots());
    pairs(hop);
    EXPECT_EQ(EngineProbe(e).statistics().updated_pairs, 2 * hop);
}

TEST_F(EngineTest, TapsRecordTheRawAndConditionedInput) {
    ProcessingEngine& e = make();
    EngineProbe(e).settings().ScInGain = 2.0f;
    TapSet& taps = *EngineProbe(e).tap_set();
    taps.recorder(2)->frozen = 1;
    pair(1000.0f, 3000.0f);
    // The engine writes the input recorders in batches; this reader asks
    // for what it holds so far.
    e.flush_input_taps();
    EXPECT_EQ(taps.recorder(1)->value(0), 500);   // raw left x 0.5
    EXPECT_EQ(taps.recorder(3)->value(0), 1000);  // conditioned left x 0.5
    EXPECT_EQ(taps.recorder(4)->value(0), 3000);  // conditioned right x 0.5
    EXPECT_EQ(taps.recorder(6)->value(0), 3000);
    EXPECT_EQ(taps.recorder(2)->value(0), 0);     // frozen keeps its contents
    EXPECT_EQ(taps.recorder(2)->write_index, 1);  // but its index advances
    pair(1e9f, -1e9f);
    e.flush_input_taps();
    EXPECT_EQ(taps.recorder(3)->value(1), 32767);
    EXPECT_EQ(taps.recorder(4)->value(1), -32768);
}

// End to end: with every stage off the chain passes the input through, so
// after the front end's priming run an impulse comes back unchanged on both
// channels after the delay the engine reports, and a sine keeps its level.
class EngineEndToEnd : public EngineTest {
protected:
    // The front end's road: the tick on every 2048th interleaved sample.
    std::pair<float, float> next(float left, float right) {
        const uint8_t tick = (2 * index_) % 2048 == 0 ? 1 : 0;
        ++index_;
        return pair(left, right, tick);
    }
    void prime() {
        for (int i = 0; i < 32768; ++i) next(0.0f, 0.0f);
    }
    int64_t index_ = 0;
};

TEST_F(EngineEndToEnd, ImpulseComesBackAfterTheReportedDelay) {
    // With several chains the output also waits for the blocks in flight;
    // the reported delay must cover them, or the front end cuts the output
    // out of place and loses its end.
    const int32_t chain_counts[] = {1, 2, 3, 7};
    for (const int32_t chains : chain_counts) {
        SCOPED_TRACE(chains);
        make();
        index_ = 0;
        EngineProbe(*engine).settings().GlobTHRD = chains;
        prime();
        const int32_t delay_frames = engine->chain_delay() / 2;
        ASSERT_GT(delay_frames, 0);
        int found = -1;
        std::pair<float, float> at{};
        float stray = 0.0f;
        for (int i = 0; i < delay_frames + 2048; ++i) {
            const auto out = i == 0 ? next(10000.0f, -5000.0f) : next(0.0f, 0.0f);
            if (std::fabs(out.first) > 1.0f && found < 0) {
                found = i;
                at = out;
            } else {
                stray = std::max(stray, std::fabs(out.first));
            }
        }
        // The front end skips the reported delay; the entry's own frame may add one.
        EXPECT_GE(found, delay_frames);
        EXPECT_LE(found, delay_frames + 1);
        EXPECT_NEAR(at.first, 10000.0f, 10.0f);
        EXPECT_NEAR(at.second, -5000.0f, 5.0f);
        EXPECT_LT(stray, 10.0f);  // nothing else comes out of a passing chain
        engine.reset();
    }
}

// The post amplifier scales the programme once, after the chain: with its
// gain at 1/2 and 1/4 every sample that comes back is exactly that share of
// the unscaled one (a power of two scales without rounding), with one chain
// and with several.
TEST_F(EngineEndToEnd, ThePostAmplifierScalesTheProgrammeOnce) {
    const float gains[] = {1.0f, 0.5f, 0.25f};
    for (const int32_t chains : {1, 3}) {
        SCOPED_TRACE(chains);
        std::array<std::vector<float>, 3> outputs;
        for (std::size_t g = 0; g < outputs.size(); ++g) {
            make();
            index_ = 0;
            EngineProbe(*engine).settings().GlobTHRD = chains;
            EngineProbe(*engine).settings().MainPosA = gains[g];
            prime();
            for (int i = 0; i < 20000; ++i) {
                const float x =
                    static_cast<float>(12000.0 * std::sin(0.031 * static_cast<double>(i)));
                const auto out = next(x, 0.5f * x);
                outputs[g].push_back(out.first);
                outputs[g].push_back(out.second);
            }
            engine.reset();
        }
        float loudest = 0.0f;
        for (float v : outputs[0]) loudest = std::max(loudest, std::fabs(v));
        EXPECT_GT(loudest, 6000.0f) << "the signal came through";
        for (std::size_t g = 1; g < outputs.size(); ++g)
            for (std::size_t i = 0; i < outputs[0].size(); ++i)
                ASSERT_EQ(outputs[g][i], gains[g] * outputs[0][i])
                    << "gain " << gains[g] << " sample " << i;
    }
}

TEST_F(EngineEndToEnd, SwitchesChangedWhileSeveralChainsRunReachEachBlockWhole) {
    // An R128 pass boundary changes the run mode, and with it the switch
    // record, while blocks of the pass before are still in flight on the
    // other chains. Every block runs on the copy of the record it was handed
    // (the thread sanitizer build checks that no chain reads what the
    // feeding thread rewrites), and the output stays finite throughout.
    make();
    EngineProbe(*engine).settings().GlobTHRD = 3;
    EngineProbe(*engine).chain_settings().final_limiter.FiLiEnab = 1;
    EngineProbe(*engine).chain_settings().final_limiter.FiLiPrOn = 1;
    EngineProbe(*engine).chain_settings().common.HaEnab = 1;
    prime();
    const int32_t hop = engine->live_framework().hop_frames();
    float loudest = 0.0f;
    for (int round = 0; round < 8; ++round) {
        engine->set_r128(round % 2 == 0 ? 1 : 2, round % 2 == 0 ? 1.0f : 0.5f);
        for (int i = 0; i < 2 * hop + 17; ++i) {
            const float x =
                static_cast<float>(20000.0 * std::sin(0.0623 * static_cast<double>(index_)));
            const auto out = next(x, -x);
            ASSERT_TRUE(std::isfinite(out.first) && std::isfinite(out.second)) << round << " " << i;
            loudest = std::max(loudest, std::fabs(out.first));
        }
    }
    EXPECT_GT(loudest, 1000.0f);
    engine.reset();
}

TEST_F(EngineTest, RunsGiveTheSameOutputAsSampleBySample) {
    // A run of samples must be exactly those samples one by one: the same
    // ticks, channels and order, so the same bytes out, however the stream
    // is cut into runs (a run may start on a right channel, hold a tick
    // anywhere or none, and a loudness pass may begin between two runs).
    // Stages with state across blocks are on, and two chains, so that a
    // misplaced tick, channel or hand-off changes the output.
    const std::vector<int16_t> signal = siggen::programme(44100, 1.5, 3);
    constexpr int32_t kTick = 2048;
    auto setup = [](ProcessingEngine& e, int32_t chains) {
        EngineProbe(e).offset_random().seed(1);
        EngineProbe(e).settings().GlobTHRD = chains;
        EngineProbe(e).chain_settings().pre_compressor.AgEnable = 1;
        EngineProbe(e).chain_settings().final_limiter.FiLiEnab = 1;
        EngineProbe(e).chain_settings().final_limiter.FiLiPrOn = 1;
        EngineProbe(e).chain_settings().common.HaEnab = 1;
    };
    // The whole stream (priming silence, the signal). Before sample
    // `gain_at` the input gain changes, which the next tick takes up;
    // before `mode_at` the run mode becomes the first loudness pass, which
    // the next sample takes up.
    std::vector<float> stream(65536, 0.0f);
    for (int16_t v : signal) stream.push_back(static_cast<float>(v));
    const std::size_t gain_at = 65536 + 6 * kTick + 100;
    const std::size_t mode_at = 65536 + 40000;
    auto change = [&](std::size_t at) {
        if (at == gain_at) EngineProbe(*engine).settings().ScInGain = 0.5f;
        if (at == mode_at) engine->set_r128(1, 1.0f);
    };
    struct Case {
        int32_t chains;
        std::vector<int32_t> lengths;  // run lengths, repeated to the end
    };
    const Case cases[] = {
        {1, {kTick}},  // every run starts with a tick
        {1, {4096}},  {1, {1, 2, 2047, 4095, 3}}, {2, {777, 1}}, {2, {kTick, kTick + 1, 5}},
    };
    // Sample by sample first.
    std::array<std::vector<float>, 3> reference;
    for (int32_t chains : {1, 2}) {
        make();
        setup(*engine, chains);
        std::vector<float>& out = reference[static_cast<std::size_t>(chains)];
        out = stream;
        for (std::size_t i = 0; i < out.size(); ++i) {
            change(i);
            engine->process_sample(out[i], 44100.0f, i % kTick == 0 ? 1 : 0,
                                   static_cast<int32_t>(i % 2));
        }
        engine.reset();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.chains << " chains, run " << c.lengths[0]);
        make();
        setup(*engine, c.chains);
        std::vector<float> out = stream;
        // The runs end where the lengths say and where a change comes.
        std::vector<std::size_t> ends = {gain_at, mode_at, out.size()};
        for (std::size_t r = 0, at = 0; at < out.size(); ++r) {
            at += static_cast<std::size_t>(c.lengths[r % c.lengths.size()]);
            ends.push_back(std::min(at, out.size()));
        }
        std::sort(ends.begin(), ends.end());
        std::size_t at = 0;
        for (std::size_t end : ends) {
            if (end <= at) continue;
            change(at);
            engine->process_run(out.data() + at, static_cast<int32_t>(end - at), 44100.0f,
                                static_cast<int64_t>(at), kTick);
            at = end;
        }
        engine.reset();
        const std::vector<float>& ref = reference[static_cast<std::size_t>(c.chains)];
        ASSERT_EQ(out.size(), ref.size());
        std::size_t first_difference = out.size();
        for (std::size_t i = 0; i < out.size() && first_difference == out.size(); ++i)
            if (std::bit_cast<uint32_t>(out[i]) != std::bit_cast<uint32_t>(ref[i]))
                first_difference = i;
        EXPECT_EQ(first_difference, out.size()) << "first differing sample";
    }
    // The signal came through (a run entry that did nothing would match a
    // reference that did nothing too).
    double loudest = 0.0;
    for (std::size_t i = 65536 + 20000; i < reference[1].size(); ++i)
        loudest = std::max(loudest, std::fabs(double{reference[1][i]}));
    EXPECT_GT(loudest, 1000.0);
}

TEST_F(EngineEndToEnd, SineKeepsItsLevel) {
    make();
    prime();
    const double w = 2.0 * 3.14159265358979 * 1000.0 / 44100.0;
    double peak = 0.0;
    const int frames = 22050;
    for (int i = 0; i < frames; ++i) {
        const float s = static_cast<float>(10000.0 * std::sin(w * i));
        const auto out = next(s, 0.5f * s);
        if (i > frames / 2) peak = std::max(peak, static_cast<double>(std::fabs(out.first)));
    }
    EXPECT_NEAR(peak, 10000.0, 10000.0 * 0.01);  // within 0.1 dB
}

// The equaliser works out its response only while it runs: switched on
// during the run it takes the level of one on from the start (a 1 kHz sine
// through a curve 6 dB down everywhere), apart from one left off.
TEST_F(EngineEndToEnd, EqualiserSwitchedOnDuringTheRunActsAsIfOnFromTheStart) {
    const double w = 2.0 * 3.14159265358979 * 1000.0 / 44100.0;
    // The peak of the last quarter second: on from the start, switched on
    // after a second, never.
    double peaks[3] = {};
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        make();
        index_ = 0;
        EngineProbe(*engine).chain_settings().equalizer.EqPeq.points.fill(-6.0f);
        ++EngineProbe(*engine).chain_settings().equalizer.EqPeq.change_counter;
        EngineProbe(*engine).chain_settings().equalizer.EqOn = run == 0 ? 1 : 0;
        prime();
        const int frames = 3 * 44100;
        for (int i = 0; i < frames; ++i) {
            if (run == 1 && i == 44100) {
                EngineProbe(*engine).chain_settings().equalizer.EqOn = 1;
                EngineProbe(*engine).config().config_pending = 1;
            }
            const float s = static_cast<float>(10000.0 * std::sin(w * i));
            const auto out = next(s, s);
            if (i > frames - 11025)
                peaks[run] = std::max(peaks[run], static_cast<double>(std::fabs(out.first)));
        }
        engine.reset();
    }
    EXPECT_LT(peaks[0], 0.9 * peaks[2]);               // the curve acts
    EXPECT_NEAR(peaks[1], peaks[0], 0.01 * peaks[0]);  // within 0.1 dB of on from the start
}

}  // namespace
// A fault in the collect thread is fatal and nothing starts that thread
// again: the engine stops producing, says so, and never waits for ever.
std::atomic<int> g_collections{0};
__attribute__((noinline, no_sanitize("undefined"))) void fault_on_third_collection(int) {
    static int* volatile null_pointer = nullptr;
    if (g_collections.fetch_add(1) == 2) g_collections.store(null_pointer[0]);
}

TEST_F(EngineTest, AFaultInTheCollectThreadStopsTheEngineWithoutHanging) {
    for (int32_t chains : {1, 3}) {
        SCOPED_TRACE(chains);
        error_slot_start();
        g_collections = 0;
        ProcessingEngine& e = make(ThreadFaults{.before_collect = &fault_on_third_collection});
        EngineProbe(e).settings().GlobTHRD = chains;
        pair(0.0f, 0.0f, 1);
        const int32_t hop = e.live_framework().hop_frames();
        EXPECT_FALSE(e.processing_stopped());
        pairs(hop * 12);  // returns: the feed side does not wait on the stopped framework
        EXPECT_TRUE(e.processing_stopped());
        EXPECT_EQ(error_slot().fatal.load(), 1);
        const std::string text = error_slot().message.load();
        EXPECT_EQ(
            text.rfind("Framework<LQLL>::Collect thread (Exception 0xc0000005 at address 0x", 0),
            0u)
            << text;
        engine.reset();  // teardown joins what is left
    }
    error_slot_start();
}

}  // namespace vantrel
