// Display items: the level window a consumer sees, the change test, the
// meters' and plots' reports, and the waveform interval.

#include "params/display_items.h"
#include "engine/tap_recorder.h"
#include "params/layout_items.h"
#include "params/value_parameters.h"
#include "settings/rds_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <vector>

namespace vantrel {
namespace {

void ramp(LevelHistory& h) {
    for (int i = 0; i < LevelHistory::kEntries; ++i) {
        for (auto& r : h.rings) r[size_t(i)] = 0.01f * float(i);
    }
}

TEST(LevelWindow, FoldsTheEntriesOldEnoughToBeHeard) {
    LevelHistory h;
    ramp(h);
    h.write_index = 10;
    h.read_index[3] = 5;
    h.seconds_per_entry = 0.01f;
    auto w = take_level_window(h, 3, 0.0, true);
    EXPECT_FLOAT_EQ(w[0], 0.08f);  // entries 5 to 8, the largest
    EXPECT_EQ(h.read_index[3], 9);
    w = take_level_window(h, 3, 0.0, true);  // nothing new: entry 9 alone
    EXPECT_FLOAT_EQ(w[0], 0.09f);
    h.read_index[3] = 0;
    w = take_level_window(h, 3, 0.05, false);  // 5 entries short of the newest
    EXPECT_FLOAT_EQ(w[0], 0.0f);
    EXPECT_EQ(h.read_index[3], 4);

    h.seconds_per_entry = -1.0f;  // only the newest entry
    EXPECT_FLOAT_EQ(take_level_window(h, 0, 5.0, true)[1], 0.09f);
}

TEST(LevelChange, CoarseConsumersNeedABiggerStep) {
    struct Case { bool coarse; float old_value, last; bool changed; };
    const Case cases[] = {{false, 0.5f, 0.501f, true}, {true, 0.5f, 0.501f, false}, {true, 0.5f, 0.51f, true},
                          {false, 0.5f, 0.5f, false}};
    for (const Case& c : cases) EXPECT_EQ(level_changed(c.coarse, c.old_value, c.last), c.changed);
}

TEST(Meter, ReportsAChangeOnTheSecondPollAfterItAndPrintsPercent) {
    TextArea area;
    LevelHistory h;
    h.seconds_per_entry = -1.0f;
    h.write_index = 1;
    auto set_level = [&h](float v) {
        for (auto& r : h.rings) r[0] = v;
    };
    MeterParameter plain(&area, 1, 0.0f, &h, 0, 1, 1, nullptr, -1, 0, build_label_block(""));
    EXPECT_TRUE(plain.take_changed(5, 0.0));   // the style is reported first
    EXPECT_FALSE(plain.take_changed(5, 0.0));
    set_level(0.5f);
    EXPECT_FALSE(plain.take_changed(5, 0.0));  // taken from the history ...
    EXPECT_TRUE(plain.take_changed(5, 0.0));   // ... and reported at the next poll
    EXPECT_FALSE(plain.take_changed(5, 0.0));
    EXPECT_STREQ(plain.format_label(0, 0), "");

    MeterParameter percent(&area, 2, 0.0f, &h, 0, 1, 1, nullptr, -1, 1, build_label_block(""));
    percent.take_changed(0, 0.0);
    set_level(0.123f);
    EXPECT_TRUE(percent.take_changed(0, 0.0));  // a step of the printed figure shows at once
    EXPECT_STREQ(percent.format_label(0, 0), "12.3 %");
    EXPECT_EQ(percent.format_label(0, 1), nullptr);
}

TEST(Plot, OvershootKeepsItsIndicatorUp) {
    TextArea area;
    LevelHistory left, right;
    left.seconds_per_entry = right.seconds_per_entry = -1.0f;
    left.write_index = right.write_index = 1;
    left.rings[0][0] = 1.0005f;
    PlotParameter p(&area, 1, -30.0f, &left, &right, 0, 1, 4, "OUT", 4);
    p.set_range(2, 16);
    EXPECT_TRUE(p.take_changed(0, 0.0));
    EXPECT_NEAR(p.left_indicator(), 16.38, 0.01);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(p.take_changed(0, 0.0));
    EXPECT_STREQ(p.caption(), "OUT");
}

TEST(Plot, ANewCaptionNumberIsPrintedAndRedrawnByEveryConsumer) {
    TextArea area;
    LevelHistory left, right;
    PlotParameter p(&area, 1, 18.0f, &left, &right, 0, 0, 6, "", 4);
    for (int c = 0; c < kConsumerCount; ++c) p.take_changed(c, 0.0);
    EXPECT_FALSE(p.take_changed(4, 0.0));
    p.set_caption_number("%d Hz", 120);
    EXPECT_STREQ(p.caption(), "120 Hz");
    for (int c : {0, 4, 18}) EXPECT_TRUE(p.take_changed(c, 0.0)) << c;
    EXPECT_FALSE(p.take_changed(4, 0.0));
    p.set_caption_number("%d Hz", 120);  // the same number: nothing to redraw
    EXPECT_FALSE(p.take_changed(4, 0.0));
    p.set_caption_number("%d Hz", 12000);
    EXPECT_STREQ(p.caption(), "12000 Hz");
}

// The status source comes with the meter's construction or later through
// its setter; either way the meter reports its stream's restarts.
TEST(Meter, ReportsANewRestartTextOfItsStream) {
    struct Case {
        uint8_t overflow, underflow;
        const char* text;
        bool reported;
    };
    const Case cases[] = {
        {0, 1, "Stream restarted after BUFFER UNDERFLOW", true},
        {0, 1, "Stream restarted after BUFFER UNDERFLOW", false},  // the same text again
        {1, 1, "Stream restarted after BUFFER OVERFLOW", true},    // overflow first
        {0, 0, "", false},                                         // emptied, no change
        {1, 0, "Stream restarted after BUFFER OVERFLOW", true},
    };
    for (const bool at_construction : {true, false}) {
        SCOPED_TRACE(at_construction ? "source given at construction" : "source set later");
        TextArea area;
        LevelHistory h;
        h.seconds_per_entry = -1.0f;
        StreamStatusSource stream;
        MeterParameter m(&area, 1, 0.0f, &h, 0, 1, 1, at_construction ? &stream : nullptr, 2, 0,
                         build_label_block(""));
        if (!at_construction) m.set_status_source(&stream);
        EXPECT_EQ(m.status_source(), &stream);
        m.take_changed(0, 0.0);
        EXPECT_FALSE(m.take_changed(0, 0.0));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            stream.overflow[2] = c.overflow;
            stream.underflow[2] = c.underflow;
            EXPECT_EQ(m.take_changed(0, 0.0), c.reported);
            EXPECT_STREQ(m.status_text(), c.text);
        }
    }
    StreamStatusSource stream;
    stream.underflow[2] = 1;
    EXPECT_EQ(stream_restart_status(&stream, 1), nullptr);  // another stream
    EXPECT_EQ(stream_restart_status(&stream, StreamStatusSource::kStreams), nullptr);
    EXPECT_EQ(stream_restart_status(nullptr, 0), nullptr);
}

TEST(LayoutOperations, TargetsLinksAndTheMessageBoxCopy) {
    TextArea area;
    ReferenceLineParameter line(&area, 1, 30.0f, 0.0f, 1);
    EXPECT_EQ(line.line_level(), 30.0f);
    EXPECT_EQ(line.line_flag(), 1);
    EXPECT_EQ(line.target(), nullptr);
    line.take_changed(0, 0.0);
    line.set_target(&line);
    EXPECT_EQ(line.target(), &line);
    EXPECT_TRUE(line.take_changed(0, 0.0));
    line.set_target(&line);  // the same target: no change
    EXPECT_FALSE(line.take_changed(0, 0.0));

    EXPECT_EQ(line.second_level(), 0.0f);
    ReferenceLineParameter fm_line(&area, 4, 16.0f, 4.0f, 1);
    EXPECT_EQ(fm_line.second_level(), 4.0f);

    LinkedWaveformParameter linked(&area, 2, nullptr, 3, 1);
    EXPECT_EQ(linked.link(), 3);
    linked.set_link(5);
    EXPECT_EQ(linked.link(), 5);

    MessageParameter box(&area, 3, 1, 0, 0, 400, 300, "Title", "Text", 1);
    EXPECT_FALSE(box.is_visible());  // built invisible
    EXPECT_EQ(box.box_shown_copy(), 1);
    box.set_box_shown(0);
    EXPECT_EQ(box.box_shown(), 0);
    EXPECT_EQ(box.box_shown_copy(), 1);  // copied only when the visibility is set
    box.set_visible_keep(true);
    EXPECT_TRUE(box.is_visible());
    EXPECT_EQ(box.box_shown_copy(), 0);
}

// Texts on air as a test sets them.
class FakeAirTexts final : public RdsAirTexts {
public:
    AirText ps_text(bool* changed) override { return take(0, changed); }
    AirText radiotext(bool* changed) override { return take(1, changed); }
    AirText third_text(bool* changed) override { return take(2, changed); }
    int32_t state_word() const override { return state; }
    std::array<bool, 3> flags{};
    int32_t state = 0;

private:
    AirText take(int i, bool* changed) {
        if (changed != nullptr) *changed = flags[size_t(i)];
        flags[size_t(i)] = false;
        return {"TEXT", 4};
    }
};

TEST(Readouts, TheRdsReadoutReportsAnyChangedTextOrStateOnceToEachConsumer) {
    TextArea area;
    FakeAirTexts air;
    ReadoutParameter28 r(&area, 1, &air, 2);
    EXPECT_EQ(r.height(), 50);
    EXPECT_TRUE(r.take_changed(0, 0.0));  // the state word is new to it
    EXPECT_TRUE(r.take_changed(9, 0.0));
    EXPECT_FALSE(r.take_changed(0, 0.0));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        if (i < 3)
            air.flags[size_t(i)] = true;
        else
            ++air.state;
        EXPECT_TRUE(r.take_changed(0, 0.0));
        EXPECT_FALSE(r.take_changed(0, 0.0));
        EXPECT_TRUE(r.take_changed(9, 0.0));
        EXPECT_FALSE(air.flags[size_t(std::min(i, 2))]) << "taken at the source";
    }
}

TEST(Waveform, ZoomSkipsFiveSecondsAndStopsAtTheLimits) {
    TextArea area;
    struct Case { float interval, factor, after; };
    const Case cases[] = {{2.5f, 2.0f, 6.4f}, {8.0f, 2.0f, 10.0f}, {0.0025f, 0.5f, 0.00125f}, {0.002f, 0.5f, 0.002f}};
    for (const Case& c : cases) {
        WaveformParameter w(&area, 1, nullptr, nullptr, nullptr, 0, c.interval, 1, 0, KeyBlock{}, "S", "Named");
        w.zoom(c.factor);
        EXPECT_FLOAT_EQ(w.interval(), c.after) << c.interval;
    }
    WaveformParameter master(&area, 1, nullptr, nullptr, nullptr, 0, 0.0125f, 1, 0, KeyBlock{}, "S", "Named");
    WaveformParameter follower(&area, 2, nullptr, nullptr, &master, 0, 0.025f, 1, 0, KeyBlock{}, "S", "");
    EXPECT_FLOAT_EQ(follower.master_interval(), 0.0125f);
    follower.reset_value(0);  // zooms the master
    EXPECT_FLOAT_EQ(master.interval(), 0.00625f);
    EXPECT_EQ(follower.value_text(0), nullptr);  // an unnamed display keeps nothing
    EXPECT_STREQ(master.value_text(0), "0.006250");
}

TEST(Waveform, TheIntervalFromASettingsFileIsReadAsAtofReadsIt) {
    TextArea area;
    struct Case { const char* text; float after; };
    // From an interval of 0.5 s: numbers as atof reads them, held to
    // 0.00125 .. 10 s, those beyond a float's range or a double's too; a
    // text that holds no number reads as 0; "nan", "inf" and an empty text
    // leave the interval.
    const Case cases[] = {{"0.25", 0.25f},     {"0x1p1", 2.0f},     {"2.5e-1s", 0.25f},
                          {"loud", 0.00125f},  {"40", 10.0f},       {"nan", 0.5f},
                          {"inf", 0.5f},       {"-inf", 0.5f},      {"1e300", 10.0f},
                          {"-1e300", 0.00125f}, {"3.5e38", 10.0f},  {"1e999", 10.0f},
                          {"1e-400", 0.00125f}, {"", 0.5f}};
    for (const Case& c : cases) {
        WaveformParameter w(&area, 1, nullptr, nullptr, nullptr, 0, 0.5f, 1, 0, KeyBlock{}, "S", "Named");
        w.set_value_text(0, c.text);
        EXPECT_FLOAT_EQ(w.interval(), c.after) << c.text;
    }
}

// A master and two followers on one recorder of 2400 values at 48 kHz: a
// zoom of the master (or through a follower) reaches every consumer of
// every display once; the master redraws for a consumer once the recorder
// moved on, counted round the ring, by more than one step's samples, and a
// follower redraws with its master.
TEST(Waveform, FollowersReportAZoomOncePerConsumerAndRedrawWithTheirMaster) {
    TextArea area;
    TapRecorder source(ModuleContextPair{}, 19200, 1);
    ASSERT_EQ(source.current_size(), 2400);
    source.sample_rate = 48000.0f;
    WaveformParameter master(&area, 1, &source, nullptr, nullptr, 1, 0.0125f, 1, 0, KeyBlock{},
                             "S", "Named");
    WaveformParameter a(&area, 2, nullptr, nullptr, &master, 0, 0.025f, 1, 0, KeyBlock{}, "Common",
                        "");
    WaveformParameter b(&area, 3, nullptr, nullptr, &master, 0, 0.025f, 1, 0, KeyBlock{}, "Common",
                        "");
    WaveformParameter* displays[] = {&master, &a, &b};
    auto expect_once_for_every_consumer = [&](const char* what) {
        SCOPED_TRACE(what);
        for (int c = 0; c < kConsumerCount; ++c)
            for (WaveformParameter* w : displays) {
                EXPECT_TRUE(w->take_changed(c, 0.0)) << w->id() << " consumer " << c;
                EXPECT_FALSE(w->take_changed(c, 0.0)) << w->id() << " consumer " << c;
            }
    };
    expect_once_for_every_consumer("the first interval");
    master.zoom(2.0f);
    expect_once_for_every_consumer("the master zoomed");
    EXPECT_FLOAT_EQ(a.last_interval(7), 0.025f);
    a.zoom(0.5f);  // zooms the master
    EXPECT_FLOAT_EQ(master.interval(), 0.0125f);
    expect_once_for_every_consumer("zoomed through a follower");
    b.zoom(1.0f);  // no new interval: nothing to report
    for (WaveformParameter* w : displays) EXPECT_FALSE(w->take_changed(4, 0.0)) << w->id();

    // One step is 0.0125 s x 48000 = 600 samples. The recorder starts at
    // 0 and the displays at position -1.
    struct Step {
        int32_t push;  // values written before the poll
        bool redraw;
    };
    const Step steps[] = {{599, false}, {1, true},     {600, false}, {1, true},
                          {2400, false},  // round the ring to the same place
                          {2999, false}, {2, true}};
    std::vector<float> values(3000, 1000.0f);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.push);
        source.push_values(values.data(), s.push, 0.5f);
        EXPECT_EQ(master.take_changed(3, 0.0), s.redraw);
        EXPECT_EQ(a.take_changed(3, 0.0), s.redraw);
        EXPECT_EQ(b.take_changed(3, 0.0), s.redraw);
        EXPECT_EQ(master.redraw(3), s.redraw ? 1 : 0);
    }
    EXPECT_EQ(master.last_position(3), source.write_index.load());
    // Another consumer keeps its own position.
    EXPECT_EQ(master.last_position(5), -1);
    EXPECT_TRUE(master.take_changed(5, 0.0));
    EXPECT_FALSE(a.take_changed(6, 0.0));
}

// The samples a display waits for before it redraws: the interval, kept
// within a thirtieth of a second either way and made positive, at the
// recorder's rate (48 kHz, a ring of 2400 values); the recorder's movement
// is counted round the ring, so a write position that wrapped below the
// last one redrawn at still counts as moved on.
TEST(Waveform, RedrawWaitsForAtMostAThirtiethOfASecondCountedRoundTheRing) {
    struct Step {
        int32_t push;  // values written before the poll
        bool redraw;
    };
    struct Case {
        float interval;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        // 600 samples a step; the third poll finds the recorder wrapped
        // from 2300 to 600, 700 samples on.
        {0.0125f, {{600, true}, {1700, true}, {700, true}, {599, false}, {2, true}}},
        // 1/64 s: 750 samples a step.
        {0.015625f, {{749, false}, {1, true}, {750, false}, {1, true}}},
        // A tenth of a second waits only a thirtieth: 1600 samples (of a
        // ring of 2400, so it would otherwise never redraw).
        {0.1f, {{1500, false}, {100, true}, {1599, false}, {2, true}}},
        // A fixed count of samples per step waits a thirtieth of a second too.
        {-8192.0f, {{1500, false}, {100, true}, {1599, false}, {2, true}}},
        // A negative interval within the bound counts by its size.
        {-0.015625f, {{749, false}, {1, true}}},
    };
    std::vector<float> values(3000, 1000.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        TextArea area;
        TapRecorder source(ModuleContextPair{}, 19200, 1);
        ASSERT_EQ(source.current_size(), 2400);
        source.sample_rate = 48000.0f;
        WaveformParameter w(&area, 1, &source, nullptr, nullptr, 0, c.interval, 1, 0, KeyBlock{},
                            "S", "");
        EXPECT_TRUE(w.take_changed(2, 0.0));  // the first interval
        EXPECT_EQ(w.redraw(2), 0);            // one sample on from -1: no redraw
        int32_t position = -1;
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.push);
            source.push_values(values.data(), s.push, 0.5f);
            EXPECT_EQ(w.take_changed(2, 0.0), s.redraw);
            EXPECT_EQ(w.redraw(2), s.redraw ? 1 : 0);
            if (s.redraw) position = source.write_index.load();
            EXPECT_EQ(w.last_position(2), position);
        }
    }
}

// The quick form: a display steps fast enough with its fast flag, a step
// of at most 0.1 s at its recorder's rate and an interval up to 0.06 s; the
// linked second view is always quick when its fast flag says so, whatever
// its 8192 samples per step last; a follower answers as its master.
TEST(Waveform, TheQuickFormFollowsTheFastFlagAndTheStep) {
    TextArea area;
    TapRecorder source(ModuleContextPair{}, 19200, 1);
    struct Case {
        float rate;
        float interval;
        uint8_t fast;
        bool linked;
        bool quick;
    };
    const Case cases[] = {
        {44100.0f, 0.05f, 1, false, true},    {44100.0f, 0.07f, 1, false, false},
        {44100.0f, 0.05f, 0, false, false},   {44100.0f, -4096.0f, 1, false, true},
        {44100.0f, -8192.0f, 1, false, false}, {44100.0f, -8192.0f, 1, true, true},
        {192000.0f, -8192.0f, 1, false, true}, {44100.0f, -8192.0f, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " " << c.interval << " fast " << int(c.fast)
                                        << (c.linked ? " linked" : ""));
        source.sample_rate = c.rate;
        std::unique_ptr<WaveformParameter> w;
        if (c.linked)
            w = std::make_unique<LinkedWaveformParameter>(&area, 1, &source, 62000, c.fast);
        else
            w = std::make_unique<WaveformParameter>(&area, 1, &source, nullptr, nullptr, 0,
                                                    c.interval, c.fast, 0, KeyBlock{}, "S", "");
        EXPECT_EQ(w->is_short_interval(), c.quick);
        WaveformParameter follower(&area, 2, nullptr, nullptr, w.get(), 0, 0.025f, 0, 0, KeyBlock{},
                                   "S", "");
        EXPECT_EQ(follower.is_short_interval(), c.quick);
    }
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// Every change of a source byte reaches each consumer once, whoever polls
// first, and the byte is cleared at the source; a readout's refresh runs on
// every poll.
TEST(ChangeByteReadouts, FanOutEachSourceChangeToEveryConsumerOnce) {
    TextArea area;
    uint8_t byte = 0;
    int refreshes = 0;
    ReadoutParameter24 rotator(&area, 1, &byte, [&refreshes] { ++refreshes; });
    ReadoutParameter25 stereo(&area, 2, &byte);
    ReadoutParameter31 filler(&area, 3, &byte);
    struct Case {
        const char* what;
        ChangeByteReadout* readout;
        ParameterKind kind;
        int height;
    };
    const Case cases[] = {{"24", &rotator, ParameterKind::Readout24, 200},
                          {"25", &stereo, ParameterKind::Readout25, 250},
                          {"31", &filler, ParameterKind::Readout31, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.readout->kind(), c.kind);
        EXPECT_EQ(c.readout->height(), c.height);
        EXPECT_FALSE(c.readout->take_changed(0, 0.0));
        byte = 1;
        EXPECT_TRUE(c.readout->take_changed(4, 0.0));
        EXPECT_EQ(byte, 0);  // taken at the source
        EXPECT_FALSE(c.readout->take_changed(4, 0.0));
        for (int consumer : {0, 1, 18}) EXPECT_TRUE(c.readout->take_changed(consumer, 0.0));
        EXPECT_FALSE(c.readout->take_changed(18, 0.0));
        EXPECT_FALSE(c.readout->take_changed(19, 0.0));  // no such consumer
    }
    EXPECT_EQ(refreshes, 8);  // one per poll of the rotator
}

TEST(ChangeByteReadouts, TheBandReadoutAlsoReportsAChangedBandState) {
    TextArea area;
    uint8_t byte = 0;
    uint8_t states[9] = {};
    int refreshes = 0;
    ReadoutParameter26 bands(&area, 1, &byte, states, 3, [&refreshes] { ++refreshes; }, 0, 0);
    EXPECT_EQ(bands.height(), 250);
    EXPECT_FALSE(bands.take_changed(2, 0.0));
    states[2] = 1;
    EXPECT_TRUE(bands.take_changed(2, 0.0));
    EXPECT_FALSE(bands.take_changed(2, 0.0));  // the copy follows
    states[5] = 1;                             // beyond the band count
    EXPECT_FALSE(bands.take_changed(2, 0.0));
    byte = 1;
    EXPECT_TRUE(bands.take_changed(2, 0.0));
    EXPECT_EQ(refreshes, 5);
}

TEST(ModulePlot, KeepsTheModulesByteAndALinkedPlotReadsItsMaster) {
    TextArea area;
    std::atomic<uint8_t> module{0};
    ModulePlotParameter master(&area, 1, &module, 0, {}, nullptr, 0, 7, 0);
    ModulePlotParameter linked(&area, 2, nullptr, 0, {}, &master, 0, 0, 0);
    EXPECT_EQ(master.second_byte(), 7);
    module = 1;
    EXPECT_TRUE(master.take_changed(3, 0.0));
    EXPECT_EQ(module.load(), 0);
    EXPECT_TRUE(linked.take_changed(3, 0.0));   // the master's kept byte of consumer 3
    EXPECT_FALSE(linked.take_changed(4, 0.0));  // consumer 4 has not polled the master
    EXPECT_FALSE(master.take_changed(3, 0.0));
    EXPECT_FALSE(linked.take_changed(3, 0.0));
}

TEST(Readouts, TheChangeByteReadoutHasNoCopyAndTheCountReadoutOneCountPerConsumer) {
    TextArea area;
    std::atomic<uint8_t> byte{1};
    ReadoutParameter46 plain(&area, 1, &byte);
    EXPECT_TRUE(plain.take_changed(5, 0.0));
    EXPECT_FALSE(plain.take_changed(6, 0.0));  // the first poll took it
    byte = 1;
    plain.reset_value(0);  // does nothing
    EXPECT_EQ(byte.load(), 1);

    int32_t count = 4;
    ReadoutParameter47 counter(&area, 2, &count, 0);
    EXPECT_TRUE(counter.take_changed(0, 0.0));  // nothing seen yet
    EXPECT_FALSE(counter.take_changed(0, 0.0));
    EXPECT_TRUE(counter.take_changed(1, 0.0));
    ++count;
    EXPECT_TRUE(counter.take_changed(0, 0.0));
    EXPECT_TRUE(counter.take_changed(1, 0.0));
    EXPECT_FALSE(counter.take_changed(1, 0.0));
}

// What a readout's row gives beyond its source stays for a drawing front
// end, and a readout built for a row without a source takes the row's
// numbers too.
TEST(Readouts, KeepTheirConstructorArguments) {
    TextArea area;
    ReadoutParameter26 bands(&area, 1, nullptr, nullptr, 0, {}, 3, 7);
    EXPECT_EQ(bands.number_a(), 3);
    EXPECT_EQ(bands.number_b(), 7);
    struct Statistics { uint8_t byte, selector; int32_t count; float number; };
    for (const Statistics& c : {Statistics{0, 1, 300, 9.0f}, Statistics{1, 0, 12, -2.5f}}) {
        ReadoutParameter27 r(&area, 2, nullptr, c.byte, c.selector, c.count, c.number);
        EXPECT_EQ(r.readout_byte(), c.byte);
        EXPECT_EQ(r.selector(), c.selector);
        EXPECT_EQ(r.count(), c.count);
        EXPECT_EQ(r.number(), c.number);
        EXPECT_EQ(r.height(), 100);
    }
    for (int32_t index : {0, 1}) {
        std::unique_ptr<Parameter> r(
            make_display_item(&area, 3, ParameterKind::Readout47, build_label_block(""), {index, 0, 0}));
        auto* spectrum = dynamic_cast<ReadoutParameter47*>(r.get());
        ASSERT_NE(spectrum, nullptr);
        EXPECT_EQ(spectrum->index(), index);
    }
    std::unique_ptr<Parameter> curves(
        make_display_item(&area, 4, ParameterKind::Readout26, build_label_block(""), {5, 6, 0}));
    auto* band_curves = dynamic_cast<ReadoutParameter26*>(curves.get());
    ASSERT_NE(band_curves, nullptr);
    EXPECT_EQ(band_curves->number_a(), 5);
    EXPECT_EQ(band_curves->number_b(), 6);
}

TEST(Readouts, WithoutASourceNoReadoutReports) {
    TextArea area;
    const ParameterKind kinds[] = {ParameterKind::ModulePlot, ParameterKind::Readout24,
                                   ParameterKind::Readout25,  ParameterKind::Readout26,
                                   ParameterKind::Readout31,  ParameterKind::Readout46,
                                   ParameterKind::Readout47};
    for (ParameterKind k : kinds) {
        std::unique_ptr<Parameter> p(make_display_item(&area, 9, k, build_label_block("")));
        EXPECT_EQ(p->kind(), k);
        EXPECT_FALSE(p->is_saved());
        for (int consumer : {0, 7}) EXPECT_FALSE(p->take_changed(consumer, 0.0));
    }
}

TEST(TextReadout, SetTextCopiesWithinItsLengthAndReportsAChangeOnce) {
    TextArea area;
    TextReadoutParameter r(&area, 11, 8, "Stereo", build_label_block("Mode: %s"));
    EXPECT_EQ(r.kind(), ParameterKind::TextReadout);
    EXPECT_FALSE(r.is_saved());
    EXPECT_EQ(r.value_text(0), nullptr);  // nothing for a settings file
    EXPECT_STREQ(r.format_label(0, 0), "Mode: Stereo");
    EXPECT_EQ(r.format_label(0, 1), nullptr);  // no such variant
    EXPECT_FALSE(r.take_changed(3, 0.0));
    r.set_text("Mono with a long tail");
    EXPECT_STREQ(r.text(), "Mono wit");  // cut to 8 characters
    EXPECT_STREQ(r.format_label(0, 0), "Mode: Mono wit");
    EXPECT_TRUE(r.take_changed(3, 0.0));
    EXPECT_TRUE(r.take_changed(4, 0.0));  // every consumer sees it once
    EXPECT_FALSE(r.take_changed(3, 0.0));
    // The same text within the length is no change.
    r.set_text("Mono without");
    EXPECT_FALSE(r.take_changed(3, 0.0));
    r.reset_value(0);
    EXPECT_STREQ(r.text(), "Mono wit");
    // A "%n" or a stray conversion in the label prints as text.
    TextReadoutParameter odd(&area, 12, 4, "ab", build_label_block("%n %d %s"));
    EXPECT_NE(odd.format_label(0, 0), nullptr);
}

TEST(LayoutItems, CaptionsAndSpacersKeepTheirFieldsAndPrintTheirLabels) {
    TextArea area;
    CaptionParameter caption(&area, 10400, "Bands", 3, 120, 7, -1);
    EXPECT_EQ(caption.caption_byte(), 3);
    EXPECT_EQ(caption.caption_a(), 120);
    EXPECT_EQ(caption.caption_b(), 7);
    EXPECT_EQ(caption.caption_c(), -1);
    caption.set_size_a(40);
    EXPECT_EQ(caption.caption_a(), 40);
    EXPECT_STREQ(caption.format_label(0, 0), "Bands|");
    EXPECT_EQ(caption.format_label(0, 1), nullptr);
    EXPECT_FALSE(caption.is_saved());
    SpacerParameter spacer(&area, 1, 2, 30);
    EXPECT_EQ(spacer.spacer_a(), 1);
    EXPECT_EQ(spacer.spacer_b(), 2);
    EXPECT_EQ(spacer.span(), 30);
    spacer.set_size_b(5);
    EXPECT_EQ(spacer.span(), 5);
    spacer.set_size_a(6);
    EXPECT_EQ(spacer.span(), 6);
    EXPECT_EQ(spacer.format_label(0, 0), nullptr);  // it has no label
    EXPECT_FALSE(spacer.is_saved());
}

TEST(LayoutItems, AttributeSettersReturnTheItemSoTheyChain) {
    TextArea area;
    SpacerParameter spacer(&area, 1, 2, 30);
    Parameter& chained = spacer.set_width(70)
                             .set_height(40)
                             .set_layout_indent(2)
                             .set_layout_style(1)
                             .set_starts_row(true)
                             .set_saved(true)
                             .set_resettable(false)
                             .set_enabled(false)
                             .set_relevance(true, true)
                             .set_hide_unless_relevant(false)
                             .set_labels(build_label_block("S|%s"))
                             .set_shown(false)
                             .set_visible(true);
    EXPECT_EQ(&chained, &spacer);
    EXPECT_EQ(spacer.width(), 70);
    EXPECT_EQ(spacer.height(), 40);
    EXPECT_TRUE(spacer.is_saved());
    EXPECT_FALSE(spacer.enabled());
    EXPECT_FALSE(spacer.hide_unless_relevant());
    EXPECT_FALSE(spacer.shown());
    EXPECT_TRUE(spacer.visible());
    EXPECT_EQ(&spacer.set_size_a(6).set_size_b(5), &spacer);
    EXPECT_EQ(spacer.span(), 5);
    CaptionParameter caption(&area, 10400, "Bands", 3, 120, 7, -1);
    EXPECT_EQ(&caption.set_size_a(40), &caption);
    LevelHistory left, right;
    PlotParameter plot(&area, 1, 18.0f, &left, &right, 0, 0, 6, "", 4);
    EXPECT_EQ(&plot.set_caption_number("%d Hz", 120), &plot);
    EXPECT_EQ(&plot.set_caption_number("%d Hz", 120), &plot);  // unchanged number
    const KeyBlock keys = build_key_block("Key");
    FloatParameter speed(&area, 2, 0.0f, 100.0f, 1.0f, 10.0f, 1, 1.0f, keys, "S", "F",
                         build_label_block("F|%.1f"), 1.0f);
    EXPECT_EQ(&speed.set_display_factor(3.0f).set_display_factor(3.0f).set_visible(false), &speed);
    EXPECT_FALSE(speed.visible());
    EXPECT_FLOAT_EQ(speed.value(), 10.0f);  // the factor shows, the value stays
    EqualizerParameter curve(&area, 3, 0, EqualizerCurve{}, 0, keys, "Equalizer", "PEQ",
                             build_label_block("PEQ|"));
    EXPECT_EQ(&curve.set_level(-2.0f).set_level(-2.0f).set_shown(false), &curve);
    EXPECT_FLOAT_EQ(curve.curve().level, -2.0f);
    EXPECT_FALSE(curve.shown());
}

}  // namespace
}  // namespace vantrel
