// The live displays' sources: the curve display follows the engine's curve
// rotator, rebuilt from the current "Phase Rotator" settings at each poll,
// and the hole fillers' spectrum readouts follow their display records.
// After an engine ran blocks through the stages that feed them, every
// readout, module plot, meter and plot, polled through the parameter set as
// a front end polls it, reports the change its source made, reads that
// source, and reports nothing more once it has taken the change.
#include "app/display_sources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "tests/support/fft_tables.h"
#include "params/display_items.h"
#include "params/parameter_set.h"
#include "params/settings_io.h"
#include "chain/processing_chain.h"
#include "processor/processing_engine.h"

namespace vantrel::testing {
namespace {

TEST(DisplaySources, TheCurveDisplayAndTheHoleFillerSpectraWatchTheEnginesObjects) {
    init_fft_specs();
    auto engine = make_processing_engine(test_fft_specs());
    ASSERT_TRUE(engine.get() != nullptr);
    ProcessingEngine& e = *engine;
    const SettingsPlaces places{
        e.settings,     e.chain_settings, &e.rds_station, &e.uecp, &e.config.mpx_output_wanted,
        e.tap_set.get()};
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
    const float sin_before = e.curve_rotator->curve_sin[600];
    e.chain_settings.phase_rotator.PrRot += 1.25f;
    EXPECT_TRUE(curve->take_changed(5, 0.0));
    EXPECT_TRUE(curve->take_changed(0, 0.0));
    EXPECT_FALSE(curve->take_changed(5, 0.0));
    EXPECT_NE(e.curve_rotator->curve_sin[600], sin_before);
    EXPECT_EQ(e.curve_rotator->curve_settings().PrRot, e.chain_settings.phase_rotator.PrRot);

    // The spectrum readouts: each consumer's first poll reports, then only a
    // moved ring index does.
    struct Case {
        int32_t id;
        HoleFillerDisplay* record;
    };
    const Case cases[] = {{10909, e.chain->slots.dl_hole_display.get()},
                          {10984, e.chain->slots.dl_hole_display.get()},
                          {10900, e.chain->slots.hiyf_display.get()}};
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
    ChainSettings& cs = e.chain_settings;
    cs.fm_hiss.FmHiEnab = on;
    cs.stereo_image[0].StImagEn = on;
    cs.stereo_image[0].StAzimEn = on;
    e.settings.StEnable = 1;
    cs.zadozer2.enabled = on;
    cs.multiband3.enabled = on;
    cs.multiband5.enabled = on;
    cs.declipper.DcEnable = on;
    cs.dovo_duze.BiyfOn12 = on;  // its histories are written while its bands run
    e.settings.LdEnab = 1;       // the clipper with its pre-limiter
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
    e.settings.GlobTHRD = 1;
    e.offset_random.seed(1);
    const SettingsPlaces places{
        e.settings,      e.chain_settings,   &e.rds_station, &e.uecp, &e.config.mpx_output_wanted,
        e.tap_set.get(), e.rds_encoder.get()};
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

TEST(DisplaySources, EveryReadoutReportsTheChangeItsModuleMadeOnceToEachConsumer) {
    DisplayRun r;
    run_displays(r);
    ProcessingEngine& e = r.e();
    ModuleSlots& sl = e.chain->slots;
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

    // The RDS texts: the first poll sees the state word; the builders'
    // text-changed flag of a new PS reaches every consumer once.
    RdsEncoder& rds = *e.rds_encoder;
    Parameter* texts = set.get(10260);
    ASSERT_NE(texts, nullptr);
    expect_fan_out(*texts);
    rds.set_ps_spec("DISPLAY", 0, 0);
    RdsGroupBuilder& ps = rds.scheduler().builder(RdsGroupBuilder::kSourcePs);
    for (int i = 0; i < 20000 && ps.text_changed.load() == 0; ++i) rds.scheduler().next_bit();
    ASSERT_EQ(ps.text_changed.load(), 1);
    expect_fan_out(*texts);
    EXPECT_EQ(ps.text_changed.load(), 0);
    const RdsAirTexts::AirText on_air = rds.ps_text(nullptr);
    ASSERT_NE(on_air.text, nullptr);
    EXPECT_EQ(std::strncmp(on_air.text, "DISPLAY", 7), 0);

    // The RF spectrum follows the analyser's update count (the collect
    // thread feeds it only on the FM road; here the test feeds it, with
    // the monitors off); a reset clears the spectrum and reports at the
    // next poll.
    SpectrumAnalyser& analyser = *e.tap_set->analysers[0];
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
    DeclipperWrapper& d = *r.e().chain->slots.declipper_wrapper;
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
    BlockStatistics& stats = r.e().statistics;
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
    const auto& frequencies = r.e().chain_settings.noise_gate.NoisBandFrq;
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
