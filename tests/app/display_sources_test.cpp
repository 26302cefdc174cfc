// The live displays' sources: the curve display follows the engine's curve
// rotator, rebuilt from the current "Phase Rotator" settings at each poll,
// and the hole fillers' spectrum readouts follow their display records.
// After an engine ran blocks through the stages that feed them, every
// readout, module plot, meter and plot, polled through the parameter set as
// a front end polls it, reports the change its source made, reads that
// source, and reports nothing more once it has taken the change.
#include "app/display_sources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

#include "tests/support/fft_tables.h"
#include "params/display_items.h"
#include "params/parameter_set.h"
#include "params/settings_io.h"
#include "chain/processing_chain.h"
#include "processor/processing_engine.h"
#include "tests/support/engine_probe.h"

namespace vantrel::testing {
namespace {

TEST(DisplaySources, TheCurveDisplayAndTheHoleFillerSpectraWatchTheEnginesObjects) {
    init_fft_specs();
    auto engine = make_processing_engine(test_fft_specs());
    ASSERT_TRUE(engine.get() != nullptr);
    ProcessingEngine& e = *engine;
    const SettingsPlaces places{EngineProbe(e).settings(),
                                EngineProbe(e).chain_settings(),
                                &EngineProbe(e).rds_station(),
                                &EngineProbe(e).uecp(),
                                &EngineProbe(e).config().mpx_output_wanted,
                                EngineProbe(e).tap_set().get()};
    SettingsModel model(places, ParameterSetHooks{});
    ParameterSet& set = model.parameters();
    bind_display_sources(set, e);

    // The curve display: the rotator built its curve at construction (one
    // change), a poll without a settings change reports nothing, a new
    // number of rotations rebuilds the curve at the next poll, for every
    // consumer once.
    Parameter* curve = set.get(10253);
    ASSERT_NE(curve, nullptr);
    ASSERT_EQ(curve->kind(), ParameterKind::Readout24);
    EXPECT_TRUE(curve->take_changed(0, 0.0));
    EXPECT_FALSE(curve->take_changed(0, 0.0));
    const float sin_before = EngineProbe(e).curve_rotator()->curve_sin[600];
    EngineProbe(e).chain_settings().phase_rotator.PrRot += 1.25f;
    EXPECT_TRUE(curve->take_changed(5, 0.0));
    EXPECT_TRUE(curve->take_changed(0, 0.0));
    EXPECT_FALSE(curve->take_changed(5, 0.0));
    EXPECT_NE(EngineProbe(e).curve_rotator()->curve_sin[600], sin_before);
    EXPECT_EQ(EngineProbe(e).curve_rotator()->curve_settings().PrRot,
              EngineProbe(e).chain_settings().phase_rotator.PrRot);

    // The spectrum readouts: each consumer's first poll reports, then only a
    // moved ring index does.
    struct Case {
        int32_t id;
        HoleFillerDisplay* record;
    };
    const Case cases[] = {
        {10909, ChainProbe(*EngineProbe(e).owned_chain()).slots().dl_hole_display.get()},
        {10984, ChainProbe(*EngineProbe(e).owned_chain()).slots().dl_hole_display.get()},
        {10900, ChainProbe(*EngineProbe(e).owned_chain()).slots().hiyf_display.get()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Parameter* r = set.get(c.id);
        ASSERT_NE(r, nullptr);
        ASSERT_EQ(r->kind(), ParameterKind::Readout47);
        EXPECT_TRUE(r->take_changed(2, 0.0));
        EXPECT_FALSE(r->take_changed(2, 0.0));
        c.record->ring_index = (c.record->ring_index + 7) & 511;
        EXPECT_TRUE(r->take_changed(2, 0.0));
        EXPECT_FALSE(r->take_changed(2, 0.0));
    }
}

// ---- which source each display shows

// The engine with its parameter set, the displays bound (no block run).
struct BoundDisplays {
    AlignedObject<ProcessingEngine> engine;
    std::unique_ptr<SettingsModel> model;
    BoundDisplays() {
        init_fft_specs();
        engine = make_processing_engine(test_fft_specs());
        ProcessingEngine& e = *engine;
        const SettingsPlaces places = EngineProbe(e).settings_places();
        model = std::make_unique<SettingsModel>(places, ParameterSetHooks{});
        bind_display_sources(model->parameters(), e);
    }
    ParameterSet& set() { return model->parameters(); }
};

// One side of a meter (side 0) or plot (0 left, 1 right) and the history it
// must show.
struct ShownSide {
    int32_t id;
    int side;
    LevelHistory* history;
};

// The histories the rows of the lists name: the timers, the FM drive, the
// stereo, ACR, de-esser, hiss and FM meters, the input level meter, and
// per plot its left and right history.
std::vector<ShownSide> level_rows(BlockStatistics& s) {
    std::vector<ShownSide> rows;
    auto meter = [&](int32_t id, LevelHistory& h) { rows.push_back({id, 0, &h}); };
    auto plot = [&](int32_t id, LevelHistory& left, LevelHistory& right) {
        rows.push_back({id, 0, &left});
        rows.push_back({id, 1, &right});
    };
    for (int i = 0; i < BlockStatistics::kChainTimers; ++i)
        meter(11046 + i, s.chain_timer_histories[size_t(i)]);
    meter(10665, s.engine_timer_history);
    meter(10667, s.further_timer_history);
    meter(10391, s.hard_limit_history);
    meter(10273, s.stereo_boost_histories[0]);
    meter(10650, s.stereo_boost_histories[1]);
    meter(10651, s.stereo_boost_histories[2]);
    meter(10274, s.stereo_histories[0]);
    meter(10652, s.stereo_histories[1]);
    meter(10653, s.stereo_histories[2]);
    meter(10275, s.stereo_histories[3]);
    meter(10654, s.stereo_histories[4]);
    meter(10655, s.stereo_histories[5]);
    meter(10673, s.stereo_delay_histories[0]);
    meter(10674, s.stereo_delay_histories[1]);
    meter(10277, s.deesser_history);
    meter(10631, s.input_histories[0]);
    meter(10323, s.hiss_history);
    for (int i = 0; i < 3; ++i) meter(10685 + i, s.tilt_histories[size_t(i)]);

    plot(10262, s.declipper_histories[0], s.declipper_histories[1]);
    plot(11027, s.hole_filler_histories[0], s.hole_filler_histories[1]);
    auto bands = [&](int32_t first, int count, auto& a, int step) {
        for (int b = 0; b < count; ++b)
            plot(first + b, a[size_t(step * b)], a[size_t(step * b + 1)]);
    };
    bands(10333, 7, s.noise_gate_histories, 2);
    bands(10865, 9, s.nd_histories, 4);
    plot(10635, s.ag_extra_histories[0], s.ag_extra_histories[1]);
    plot(10641, s.ag_extra_histories[2], s.ag_extra_histories[3]);
    bands(10035, 3, s.ag_level_histories, 2);
    plot(10278, s.ag2_histories[0], s.ag2_histories[1]);
    plot(10456, s.post_agc_histories[0], s.post_agc_histories[1]);
    plot(10849, s.post_agc_histories[2], s.post_agc_histories[3]);
    plot(10890, s.true_bass_histories[0], s.true_bass_histories[1]);
    plot(10891, s.true_bass_histories[2], s.true_bass_histories[3]);
    bands(10464, 9, s.mb3_histories, 2);
    bands(10024, 10, s.mb2_histories, 2);
    bands(10806, 9, s.hiyf1_histories, 2);
    plot(10261, s.bass_boost_histories[0], s.bass_boost_histories[1]);
    plot(10446, s.sb2_histories[0], s.sb2_histories[1]);
    plot(10763, s.sb2_histories[2], s.sb2_histories[3]);
    plot(10279, s.sb1_histories[0], s.sb1_histories[1]);
    plot(10034, s.clip_histories[0], s.clip_histories[1]);
    plot(10276, s.clip_histories[2], s.clip_histories[3]);
    plot(10301, s.input_histories[0], s.input_histories[1]);
    plot(10300, s.input_histories[0], s.input_histories[1]);
    plot(10320, s.output_histories[0], s.output_histories[1]);
    plot(10319, s.output_histories[0], s.output_histories[1]);
    return rows;
}

// Every meter and plot, polled through the parameter set, shows the level
// written into just the history its row names, and no other display shows
// that level.
TEST(DisplaySources, EachMeterAndPlotSideShowsJustTheHistoryItsRowNames) {
    BoundDisplays d;
    ParameterSet& set = d.set();
    const std::vector<ShownSide> rows = level_rows(EngineProbe(*d.engine).statistics());
    std::vector<std::pair<Parameter*, int>> sides;  // every meter and plot side of the set
    for (int32_t i = 0; i < set.count(); ++i) {
        Parameter* p = set.at(i);
        if (p->kind() == ParameterKind::Meter) sides.push_back({p, 0});
        if (p->kind() != ParameterKind::Plot) continue;
        sides.push_back({p, 0});
        sides.push_back({p, 1});
    }
    for (const auto& [p, side] : sides) {
        const bool listed = std::any_of(rows.begin(), rows.end(), [&](const ShownSide& r) {
            return r.id == p->id() && r.side == side;
        });
        EXPECT_TRUE(listed) << p->id() << " side " << side << " has a row";
    }
    constexpr int kConsumer = 5;
    auto shown = [&](Parameter* p, int side) {
        if (auto* m = dynamic_cast<MeterParameter*>(p)) return m->shown(kConsumer).current;
        return dynamic_cast<PlotParameter*>(p)->shown(kConsumer, side).current;
    };
    auto poll_all = [&] {
        for (const auto& [p, side] : sides)
            if (side == 0) p->take_changed(kConsumer, 0.0);
    };
    for (size_t k = 0; k < rows.size(); ++k) {
        LevelHistory& h = *rows[k].history;
        SCOPED_TRACE(::testing::Message() << rows[k].id << " side " << rows[k].side);
        const float before = h.current;
        const float level = 0.25f + 0.001f * float(k);
        h.current = level;
        poll_all();
        for (const auto& [p, side] : sides) {
            const bool named = std::any_of(rows.begin(), rows.end(), [&](const ShownSide& r) {
                return r.id == p->id() && r.side == side && r.history == &h;
            });
            EXPECT_EQ(shown(p, side) == level, named) << "display " << p->id() << " side " << side;
        }
        h.current = before;
    }
    poll_all();
}

// The declipper's module plots: a level written into one capture array is
// shown in just the rows of the plots whose form takes that array.
TEST(DisplaySources, EachDeclipperPlotRowShowsJustTheCaptureArrayItsFormTakes) {
    BoundDisplays d;
    ParameterSet& set = d.set();
    DeclipperWrapper* declipper =
        ChainProbe(*EngineProbe(*d.engine).owned_chain()).slots().declipper_wrapper.get();
    ASSERT_NE(declipper, nullptr);
    using W = DeclipperWrapper;
    enum Form { Three, Five, Copy };
    struct Case {
        int32_t id;
        Form form;
        int channel;
    };
    const Case cases[] = {
        {10985, Three, 0}, {10987, Copy, 0},  {10392, Three, 0}, {10393, Five, 0},
        {10394, Copy, 0},  {10404, Five, 0},  {10398, Three, 1}, {10399, Five, 1},
        {10400, Copy, 1},  {10395, Three, 0}, {10396, Five, 0},  {10397, Copy, 0},
        {10401, Three, 1}, {10402, Five, 1},  {10403, Copy, 1},  {10405, Copy, 0},
    };
    auto rows_of = [](const Case& c) -> std::array<int, 5> {
        const int in = W::kInput0 + c.channel, out = W::kOutput0 + c.channel;
        const int marks = W::kUnreliable0 + c.channel;
        switch (c.form) {
            case Three: return {in, out, marks, -1, -1};
            case Five:
                return {in, W::kDetilted0 + c.channel, marks, W::kVeilPos0 + c.channel,
                        W::kVeilNeg0 + c.channel};
            case Copy: return {in, in, marks, -1, -1};
        }
        return {};
    };
    for (int array = W::kInput0; array <= W::kUnreliable1; ++array) {
        SCOPED_TRACE(array);
        auto* values = const_cast<float*>(declipper->capture(array));
        const float before = values[0];
        const float level = 0.5f + 0.01f * float(array);
        values[0] = level;
        for (const Case& c : cases) {
            auto* p = dynamic_cast<ModulePlotParameter*>(set.get(c.id));
            ASSERT_NE(p, nullptr) << c.id;
            const std::array<int, 5> want = rows_of(c);
            for (size_t r = 0; r < 5; ++r) {
                const float* row = p->data()[r];
                const bool shows = row != nullptr && row[0] == level;
                EXPECT_EQ(shows, want[r] == array) << c.id << " row " << r;
                if (want[r] < 0) {
                    EXPECT_EQ(row, nullptr) << c.id << " row " << r;
                }
            }
        }
        values[0] = before;
    }
}

// The waveform displays, built on the engine's interface record: values
// written into just one recorder make the displays that show it redraw (a
// follower with its master), and no other.
TEST(DisplaySources, EachWaveformDisplayRedrawsForJustTheRecorderItsRowNames) {
    BoundDisplays d;
    ParameterSet& set = d.set();
    TapSet& taps = *EngineProbe(*d.engine).tap_set();
    struct Case {
        int slot;
        std::vector<int32_t> redraw;  // in polling order: a master before its followers
    };
    const Case cases[] = {
        {TapSet::kInputViewTapSlot, {2612, 10327, 10252}},  // the main display and its followers
        {TapSet::kTiltDisplayTapSlot, {10321, 10251}},      // the tilt display and its view
        {TapSet::kSlowTapSlot, {}},                         // the main display's data only
        {TapSet::kInputTapSlot, {}},
        {TapSet::kOutputTapSlot, {}},
    };
    const int32_t ids[] = {2612, 10327, 10252, 10321, 10251};
    std::vector<WaveformParameter*> displays;
    for (int32_t id : ids) {
        auto* w = dynamic_cast<WaveformParameter*>(set.get(id));
        ASSERT_NE(w, nullptr) << id;
        displays.push_back(w);
    }
    // The followers draw their own recorders at their master's pace.
    struct Source {
        int32_t id;
        int waveform_slot, data_slot;  // 0: none
    };
    const Source sources[] = {{2612, TapSet::kInputViewTapSlot, TapSet::kSlowTapSlot},
                              {10327, TapSet::kInputViewTapSlot, 0},
                              {10252, TapSet::kTiltDisplayTapSlot, 0},
                              {10321, TapSet::kTiltDisplayTapSlot, 0},
                              {10251, TapSet::kTiltDisplayTapSlot, 0}};
    for (const Source& s : sources) {
        auto* w = dynamic_cast<WaveformParameter*>(set.get(s.id));
        EXPECT_EQ(w->waveform_source(), taps.recorder(s.waveform_slot)) << s.id;
        EXPECT_EQ(w->data_source(), taps.recorder(s.data_slot)) << s.id;
    }
    constexpr int kConsumer = 2;
    for (WaveformParameter* w : displays) w->take_changed(kConsumer, 0.0);  // the first interval
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        TapRecorder& r = *taps.recorder(c.slot);
        r.sample_rate = 48000.0f;
        // More than a step of the longest interval shown (a thirtieth of a
        // second at 48 kHz), less than the ring.
        std::vector<float> values(size_t(std::min(2000, r.current_size() - 1)), 3000.0f);
        r.push_values(values.data(), int32_t(values.size()), 0.5f);
        for (WaveformParameter* w : displays) {
            const bool want =
                std::find(c.redraw.begin(), c.redraw.end(), w->id()) != c.redraw.end();
            EXPECT_EQ(w->take_changed(kConsumer, 0.0), want) << w->id();
        }
        r.sample_rate = 0.0f;
    }
}

// ---- an engine run through the stages that feed the displays

constexpr float kRate = 44100.0f;

struct DisplayRun {
    AlignedObject<ProcessingEngine> engine;
    std::unique_ptr<SettingsModel> model;
    int64_t index = 0;

    ParameterSet& set() { return model->parameters(); }
    ProcessingEngine& e() { return *engine; }
    // `frames` stereo frames of two detuned tones with a little hiss.
    void feed(int64_t frames, double amplitude) {
        uint32_t noise = 12345;
        for (int64_t i = 0; i < 2 * frames; ++i, ++index) {
            noise = noise * 1664525u + 1013904223u;
            const double t = double(index / 2) / kRate;
            const double f = (index & 1) != 0 ? 440.0 : 293.0;
            float v = float(amplitude * std::sin(2.0 * M_PI * f * t) +
                            0.02 * amplitude * (double(noise >> 8) / 8388608.0 - 1.0));
            engine->process_sample(v, kRate, index % 2048 == 0 ? 1 : 0, int32_t(index & 1));
        }
    }
};

void switch_stages(ProcessingEngine& e, uint8_t on) {
    ChainSettings& cs = EngineProbe(e).chain_settings();
    cs.fm_hiss.FmHiEnab = on;
    cs.stereo_image[0].StImagEn = on;
    cs.stereo_image[0].StAzimEn = on;
    EngineProbe(e).settings().StEnable = 1;
    cs.zadozer2.enabled = on;
    cs.multiband3.enabled = on;
    cs.multiband5.enabled = on;
    cs.declipper.DcEnable = on;
    cs.dovo_duze.BiyfOn12 = on;            // its histories are written while its bands run
    EngineProbe(e).settings().LdEnab = 1;  // the clipper with its pre-limiter
    cs.clipper.LdPreOn = on;
    e.live_framework().set_monitors_on(on != 0);
}

// The engine with the displays bound, after some blocks with the stages on
// and then blocks with them off, so that no block still in flight raises a
// byte while the test polls.
void run_displays(DisplayRun& r) {
    init_fft_specs();
    r.engine = make_processing_engine(test_fft_specs());
    ProcessingEngine& e = *r.engine;
    EngineProbe(e).settings().GlobTHRD = 1;
    EngineProbe(e).offset_random().seed(1);
    const SettingsPlaces places = EngineProbe(e).settings_places();
    r.model = std::make_unique<SettingsModel>(places, ParameterSetHooks{});
    bind_display_sources(r.set(), e);
    switch_stages(e, 1);
    r.feed(32768, 0.0);     // the priming the front end gives
    r.feed(65536, 9000.0);  // 32 blocks of 2048 frames
    switch_stages(e, 0);
    r.feed(16384, 0.0);
}

// A change of the byte-driven readouts and plots reaches consumers 0 and 3
// once each; a second poll by either finds nothing.
void expect_fan_out(Parameter& p) {
    EXPECT_TRUE(p.take_changed(0, 0.0));
    EXPECT_TRUE(p.take_changed(3, 0.0));
    EXPECT_FALSE(p.take_changed(0, 0.0));
    EXPECT_FALSE(p.take_changed(3, 0.0));
}

// Dovo Duze's relative highpass can be set once the stage has run blocks
// with the output highpass it is relative to, and no longer after blocks in
// which neither of its bands ran: the settings passes read what the stage
// last reported.
TEST(DisplaySources, DovoDuzesRelativeHighpassFollowsWhatTheStageLastRan) {
    init_fft_specs();
    DisplayRun r;
    r.engine = make_processing_engine(test_fft_specs());
    ProcessingEngine& e = *r.engine;
    EngineProbe(e).settings().GlobTHRD = 1;
    EngineProbe(e).offset_random().seed(1);
    r.model =
        std::make_unique<SettingsModel>(EngineProbe(e).settings_places(), ParameterSetHooks{});
    ChainSettings& cs = EngineProbe(e).chain_settings();
    cs.dovo_duze.BiyfOn12 = 1;
    EngineProbe(e).settings().BpEnable = 1;  // the output highpass at 20 Hz,
    EngineProbe(e).settings().BpPlMode = 2;  // never phase linear
    const auto relative_highpass_enabled = [&r] {
        r.set().read_from_state();
        return r.set().get(3950)->enabled();
    };
    EXPECT_FALSE(relative_highpass_enabled());
    r.feed(32768, 0.0);
    r.feed(16384, 9000.0);
    EXPECT_TRUE(relative_highpass_enabled());
    cs.dovo_duze.bands[0].enabled = 0;
    cs.dovo_duze.bands[1].enabled = 0;
    r.feed(16384, 9000.0);
    EXPECT_FALSE(relative_highpass_enabled());
}

TEST(DisplaySources, EveryReadoutReportsTheChangeItsModuleMadeOnceToEachConsumer) {
    DisplayRun r;
    run_displays(r);
    ProcessingEngine& e = r.e();
    ModuleSlots& sl = ChainProbe(*EngineProbe(e).owned_chain()).slots();
    ParameterSet& set = r.set();

    struct Case {
        int32_t id;
        ParameterKind kind;
        std::function<bool()> source_clear;  // the source's byte after the polls
    };
    StereoPhaseProcessor& st = *sl.stereo;
    FhModule& fh = *sl.fm_hiss;
    ClipChannel& clip0 = sl.clip[0]->channels[0];
    const Case cases[] = {
        {10254, ParameterKind::Readout25, [&] { return st.display_changed.load() == 0; }},
        {10322, ParameterKind::Readout31, [&] { return !fh.take_new_frame(); }},
        {10566, ParameterKind::Readout26,
         [&] { return sl.nd->weights_rebuilt_flag()->load() == 0; }},
        {10477, ParameterKind::Readout26,
         [&] { return sl.mb3->weights_rebuilt_flag()->load() == 0; }},
        {10800, ParameterKind::Readout26,
         [&] { return sl.hiyf1->weights_rebuilt_flag()->load() == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Parameter* p = set.get(c.id);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->kind(), c.kind);
        expect_fan_out(*p);
        EXPECT_TRUE(c.source_clear());
    }

    // The pre-limiter effect: the first poll of any consumer takes the
    // byte; its rows are the clipper channel's peaks, which the blocks
    // raised.
    auto* effect = dynamic_cast<ReadoutParameter46*>(set.get(10696));
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->take_changed(4, 0.0));
    EXPECT_FALSE(effect->take_changed(0, 0.0));
    EXPECT_EQ(clip0.prelimit_stats_updated.load(), 0);
    EXPECT_EQ(effect->rows()[0], clip0.input_peaks());
    EXPECT_EQ(effect->rows()[1], clip0.reduction_peaks());
    float highest = 0.0f;
    for (std::size_t k = 0; k < ClipChannel::kPeakBins; ++k)
        highest = std::max(highest, clip0.input_peaks()[k]);
    EXPECT_GT(highest, 0.0f);

    // The RDS texts: the first poll sees the state word; the change flag
    // of the PS text, raised when a new PS goes on air, reaches every
    // consumer once.
    RdsEncoder& rds = *EngineProbe(e).rds_encoder();
    // The RDS clock stands still half a minute into a minute, so that no
    // clock-time group comes between the groups the test waits for.
    rds.set_time_source([] { return std::time_t(1797498270); });
    Parameter* texts = set.get(10260);
    ASSERT_NE(texts, nullptr);
    expect_fan_out(*texts);
    rds.set_ps_spec("DISPLAY", 0, 0);
    RdsGroupBuilder& ps = rds.scheduler().builder(RdsGroupBuilder::kSourcePs);
    for (int i = 0; i < 20000 && ps.text_changed.load() == 0; ++i) rds.scheduler().next_bit();
    ASSERT_EQ(ps.text_changed.load(), 1);  // the builder sends the new PS
    expect_fan_out(*texts);
    bool still_raised = true;
    rds.ps_text(&still_raised);
    EXPECT_FALSE(still_raised);  // the readout took it
    const RdsAirTexts::AirText on_air = rds.ps_text(nullptr);
    ASSERT_NE(on_air.text, nullptr);
    EXPECT_EQ(std::strncmp(on_air.text, "DISPLAY", 7), 0);
    // A clock-time group (the clock standing at the start of a minute)
    // raises the clock text's own byte, which reaches every consumer once.
    rds.set_time_source([] { return std::time_t(1797498300); });
    const RdsGroupBuilder& clock = rds.scheduler().builder(RdsGroupBuilder::kSourceClockTime);
    for (int i = 0; i < 20000 && clock.clock_text()[0] == '\0'; ++i) rds.scheduler().next_bit();
    ASSERT_NE(clock.clock_text()[0], '\0');
    expect_fan_out(*texts);

    // The RF spectrum follows the analyser's update count (the collect
    // thread feeds it only on the FM road; here the test feeds it, with
    // the monitors off); a reset clears the spectrum and reports at the
    // next poll.
    SpectrumAnalyser& analyser = *EngineProbe(e).tap_set()->analysers[0];
    Parameter* rf = set.get(10521);
    ASSERT_NE(rf, nullptr);
    rf->take_changed(2, 0.0);  // (the first poll reports whatever count it finds)
    EXPECT_FALSE(rf->take_changed(2, 0.0));
    analyser.rate = 192000.0f;
    for (int i = 0; i < 65536; ++i)
        analyser.push_sample(float(8000.0 * std::sin(2.0 * M_PI * 19000.0 * i / 192000.0)));
    EXPECT_GT(analyser.update_count.load(), 0);
    EXPECT_TRUE(rf->take_changed(2, 0.0));
    EXPECT_FALSE(rf->take_changed(0, 0.0));
    rf->reset_value(0);
    EXPECT_EQ(analyser.column_peaks[10].load(), 0.0f);
    EXPECT_TRUE(rf->take_changed(0, 0.0));
    EXPECT_FALSE(rf->take_changed(0, 0.0));

    // The BS.412 statistics figure has no source: its readouts never report.
    for (int32_t id : {10255, 10256, 10257}) EXPECT_FALSE(set.get(id)->take_changed(0, 0.0)) << id;
}

TEST(DisplaySources, TheDeclipperPlotsShowItsCaptureAndShareTheirMastersChange) {
    DisplayRun r;
    run_displays(r);
    DeclipperWrapper& d = *ChainProbe(*EngineProbe(r.e()).owned_chain()).slots().declipper_wrapper;
    ParameterSet& set = r.set();
    EXPECT_GT(d.capture_count, 2) << "the blocks took a capture";

    struct Case {
        int32_t id;
        int32_t master;  // 0: the plot takes the capture's byte itself
        DeclipperWrapper::Capture first, second;
    };
    using W = DeclipperWrapper;
    const Case cases[] = {
        {10985, 0, W::kInput0, W::kOutput0},       {10987, 10985, W::kInput0, W::kInput0},
        {10392, 0, W::kInput0, W::kOutput0},       {10393, 10392, W::kInput0, W::kDetilted0},
        {10394, 10392, W::kInput0, W::kInput0},    {10404, 10392, W::kInput0, W::kDetilted0},
        {10398, 0, W::kInput1, W::kOutput1},       {10399, 10398, W::kInput1, W::kDetilted1},
        {10400, 10398, W::kInput1, W::kInput1},    {10395, 0, W::kInput0, W::kOutput0},
        {10396, 10395, W::kInput0, W::kDetilted0}, {10397, 10395, W::kInput0, W::kInput0},
        {10401, 10395, W::kInput1, W::kOutput1},   {10402, 10395, W::kInput1, W::kDetilted1},
        {10403, 10395, W::kInput1, W::kInput1},    {10405, 10395, W::kInput0, W::kInput0},
    };
    bool first_master = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto* p = dynamic_cast<ModulePlotParameter*>(set.get(c.id));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->data()[0], d.capture(c.first));
        EXPECT_EQ(p->data()[1], d.capture(c.second));
        if (c.master != 0) {
            // A linked plot reports what its master (polled before it) took
            // for that consumer, and takes nothing itself.
            EXPECT_TRUE(p->take_changed(6, 0.0));
            EXPECT_FALSE(p->take_changed(7, 0.0));
            EXPECT_TRUE(p->take_changed(6, 0.0));
            continue;
        }
        // The blocks raised the byte for the first plot; each further
        // master sees the declipper's next raise (as after its next block).
        if (!first_master) d.capture_ready.store(1);
        first_master = false;
        EXPECT_TRUE(p->take_changed(6, 0.0));
        EXPECT_EQ(d.capture_ready.load(), 0);
        EXPECT_FALSE(p->take_changed(7, 0.0));
    }
}

TEST(DisplaySources, EveryMeterAndPlotReadsAHistoryTheBlocksWrote) {
    DisplayRun r;
    run_displays(r);
    BlockStatistics& stats = EngineProbe(r.e()).statistics();
    ParameterSet& set = r.set();
    auto inside_statistics = [&](const LevelHistory* h) {
        const auto* at = reinterpret_cast<const char*>(h);
        const auto* begin = reinterpret_cast<const char*>(&stats);
        return h != nullptr && at >= begin && at + sizeof(LevelHistory) <= begin + sizeof stats;
    };
    auto newest = [](const LevelHistory& h) {
        return (h.write_index.load() + LevelHistory::kEntries - 1) % LevelHistory::kEntries;
    };
    // A front end's poll protocol on one history: the first poll reports and
    // reads up to the newest entry (no delay); once the window settled
    // nothing is new; a new level is taken by the next poll and reported by
    // the one after; then nothing again.
    auto expect_protocol = [&](Parameter& p, std::vector<LevelHistory*> sides) {
        EXPECT_TRUE(p.take_changed(5, 0.0));
        for (LevelHistory* h : sides) EXPECT_EQ(h->read_index[5], newest(*h));
        // (the second poll's window is the newest entry alone, which the
        // third may report)
        p.take_changed(5, 0.0);
        p.take_changed(5, 0.0);
        EXPECT_FALSE(p.take_changed(5, 0.0));
        for (LevelHistory* h : sides) h->current = 0.5f;
        EXPECT_FALSE(p.take_changed(5, 0.0));
        EXPECT_TRUE(p.take_changed(5, 0.0));
        EXPECT_FALSE(p.take_changed(5, 0.0));
        for (LevelHistory* h : sides) h->current = -1.0f;
    };
    int meters = 0, plots = 0;
    for (int32_t i = 0; i < set.count(); ++i) {
        Parameter* p = set.at(i);
        SCOPED_TRACE(p->id());
        if (p->kind() == ParameterKind::Meter) {
            auto* m = dynamic_cast<MeterParameter*>(p);
            ASSERT_NE(m, nullptr);
            ASSERT_TRUE(inside_statistics(m->history()));
            EXPECT_GT(m->history()->write_index.load(), 0) << "the blocks wrote it";
            expect_protocol(*m, {m->history()});
            ++meters;
        } else if (p->kind() == ParameterKind::Plot) {
            auto* plot = dynamic_cast<PlotParameter*>(p);
            ASSERT_NE(plot, nullptr);
            ASSERT_TRUE(inside_statistics(plot->side(0)));
            ASSERT_TRUE(inside_statistics(plot->side(1)));
            EXPECT_NE(plot->side(0), plot->side(1));
            EXPECT_GT(plot->side(0)->write_index.load(), 0);
            expect_protocol(*plot, {plot->side(0), plot->side(1)});
            ++plots;
        }
    }
    EXPECT_GT(meters, 0);
    EXPECT_GT(plots, 0);

    // The noise gate's band plots carry their band frequency.
    const auto& frequencies = EngineProbe(r.e()).chain_settings().noise_gate.NoisBandFrq;
    for (int b = 0; b < 7; ++b) {
        auto* plot = dynamic_cast<PlotParameter*>(set.get(10333 + b));
        ASSERT_NE(plot, nullptr);
        char want[16];
        std::snprintf(want, sizeof want, "%d Hz", int(frequencies[size_t(b) + 1]));
        EXPECT_STREQ(plot->caption(), want);
    }
}

}  // namespace
}  // namespace vantrel::testing
