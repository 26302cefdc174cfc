#pragma once
// Items that watch the processing or describe the interface around the
// settings: level meters and plots, reference lines, waveform displays,
// readouts, message boxes, the status-bar fields and text panels. None of
// them holds a setting (the named waveform display excepted, which keeps
// its interval in settings files), and the command-line road draws
// nothing: the items keep their values and layout attributes, and tell
// each of the 19 interface consumers when their source has something new.
//
// Glossary: a consumer is one reader of the change flags (0 and 1 take the
// coarse change test, the others the fine one); a `LevelHistory` is the
// ring of level values the engine fills for a meter or plot.

#include "engine/level_history.h"
#include "params/parameter.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace vantrel {

class RdsAirTexts;
class SpectrumAnalyser;
class TapRecorder;

// The status source a meter may show: an audio stream object's per-stream
// overflow and underflow flags (the lists give no meter one).
struct StreamStatusSource {
    static constexpr int kStreams = 8;
    std::array<std::atomic<uint8_t>, kStreams> overflow{};
    std::array<std::atomic<uint8_t>, kStreams> underflow{};
};

// The restart text of stream `index` of `source`: "Stream restarted after
// BUFFER OVERFLOW" or "... UNDERFLOW" while that flag is set, else none.
const char* stream_restart_status(const StreamStatusSource* source, int32_t index);

// Level values of one measuring point: see engine/level_history.h.

// The window of levels one consumer is due to see `delay` seconds after
// they were measured: the rings folded (maximum or minimum) from the
// consumer's read position up to the entry that is that old; the read
// position moves on to there.
std::array<float, 3> take_level_window(LevelHistory& history, int consumer, double delay,
                                       bool take_max);

// Whether a shown value moved far enough to be drawn again.
bool level_changed(bool coarse, float old_value, float last_value);

// One pending byte per consumer: a source change reaches every consumer
// exactly once, whoever polls first.
class ChangeFanOut {
public:
    bool poll(int consumer, bool source_changed);

private:
    ChangeFlags pending_{};
};

// What a level display shows one consumer: the source's current value and
// the three values of its level window.
struct ShownLevel {
    float current = -1.0f;
    std::array<float, 3> window{{-1.0f, -1.0f, -1.0f}};
};

class MeterParameter : public Parameter {
public:
    // `status_source`: the streams whose restarts the meter reports (none
    // in every list), `status_index` the stream among them.
    MeterParameter(TextArea* area, int32_t id, float scale, LevelHistory* history,
                   uint8_t meter_byte, uint8_t take_max, int32_t style,
                   const StreamStatusSource* status_source, int32_t status_index, uint8_t percent,
                   const LabelBlock& labels);
    bool take_changed(int consumer, double delay_seconds) override;
    const char* format_label(int consumer, int variant) override;
    // Gives a meter built without its history (the lists build them so) the
    // history it shows.
    void bind(LevelHistory* history) { history_ = history; }
    LevelHistory* history() const { return history_; }
    // Gives the meter another status source.
    void set_status_source(const StreamStatusSource* source) { status_source_ = source; }
    const char* status_text() const { return status_text_.data(); }
    // What consumer `c` was last given by its poll.
    const ShownLevel& shown(int c) const { return now_[size_t(c) % kConsumerCount]; }
    // The numbers the meter was built with, kept for a drawing front end.
    float scale() const { return scale_; }
    uint8_t meter_byte() const { return meter_byte_; }
    uint8_t take_max() const { return take_max_; }
    int32_t style() const { return style_; }
    const StreamStatusSource* status_source() const { return status_source_; }
    int32_t status_index() const { return status_index_; }
    uint8_t percent() const { return percent_; }

private:
    using Values = ShownLevel;
    bool take_status();
    float scale_;
    LevelHistory* history_;
    uint8_t meter_byte_;
    uint8_t take_max_;
    int32_t style_, last_style_ = -1;
    std::array<char, 128> status_text_{};
    std::array<Values, kConsumerCount> now_{}, reported_{};
    const StreamStatusSource* status_source_ = nullptr;
    int32_t status_index_;
    uint8_t percent_;
};

class PlotParameter : public Parameter {
public:
    PlotParameter(TextArea* area, int32_t id, float scale, LevelHistory* left, LevelHistory* right,
                  uint8_t plot_byte, uint8_t take_max, int32_t number, const char* caption,
                  int32_t number2);
    bool take_changed(int consumer, double delay_seconds) override;
    const char* format_label(int consumer, int variant) override;
    // Clip indicator mode (1: full-scale samples, 2: overshoot) and its size.
    void set_range(int32_t mode, int32_t n);
    // A caption made of a number: when `n` is new, it is printed with
    // `format` (for example "%d Hz") and every consumer redraws.
    PlotParameter& set_caption_number(const char* format, int32_t n);
    const char* caption() const { return caption_; }
    float left_indicator() const { return indicator_[0]; }
    // Gives a plot built without its histories their two sides.
    void bind(LevelHistory* left, LevelHistory* right) { side_ = {{left, right}}; }
    LevelHistory* side(int s) const { return side_[size_t(s & 1)]; }
    // What consumer `c` was last given of side `s` (0 left, 1 right).
    const ShownLevel& shown(int c, int s) const {
        return now_[size_t(c) % kConsumerCount][size_t(s & 1)];
    }
    // The numbers the plot was built with, kept for a drawing front end.
    float scale() const { return scale_; }
    double log_scale() const { return log_scale_; }
    uint8_t plot_byte() const { return plot_byte_; }
    uint8_t take_max() const { return take_max_; }
    int32_t number_a() const { return number_a_; }
    int32_t number_b() const { return number_b_; }
    int32_t indicator_mode() const { return indicator_mode_; }
    int32_t indicator_size() const { return indicator_size_; }

private:
    using Values = ShownLevel;
    float scale_;
    double log_scale_;
    std::array<LevelHistory*, 2> side_;
    uint8_t plot_byte_;
    uint8_t take_max_;
    int32_t number_a_;
    char caption_[12] = {};
    int32_t caption_number_ = -1;
    int32_t number_b_;
    std::array<std::array<Values, 2>, kConsumerCount> now_{}, reported_{};
    ChangeFlags refresh_{};
    int32_t indicator_mode_ = 0, indicator_size_ = 0;
    std::array<float, 2> indicator_{{0.0f, 0.0f}};
    std::array<uint8_t, 2> active_{};
    uint8_t clip_copy_ = 0;
};

// A fixed level mark beside the plots and meters.
class ReferenceLineParameter : public Parameter {
public:
    ReferenceLineParameter(TextArea* area, int32_t id, float level, float second_level,
                           uint8_t flag);
    const char* format_label(int consumer, int variant) override;
    // The item the line belongs to (none at first); a new one marks the
    // value changed.
    void set_target(Parameter* p);
    Parameter* target() const { return target_; }
    float line_level() const { return line_level_; }
    // The second value the line was built with (4.0 beside the FM meters).
    float second_level() const { return second_level_; }
    uint8_t line_flag() const { return line_flag_; }

private:
    float line_level_;
    float second_level_;
    Parameter* target_ = nullptr;
    uint8_t line_flag_;
};

// A waveform display of a tap recorder. Its interval is the time one drawn
// step stands for (seconds; a negative interval is a fixed number of
// samples per step); a display with a master follows the master's interval
// and redraws when the master does. A display with a display name keeps its
// interval in settings files. Per consumer it keeps the recorder position
// it last redrew at and the interval it last reported: a poll reports a
// redraw once the recorder moved on by more than one step's samples (at
// most a thirtieth of a second of them), and any new interval.
class WaveformParameter : public Parameter {
public:
    // A settings text's interval is held to these (in seconds).
    static constexpr float kShortestInterval = 0.00125f;
    static constexpr float kLongestInterval = 10.0f;

    WaveformParameter(TextArea* area, int32_t id, const TapRecorder* waveform_source,
                      const TapRecorder* data_source, WaveformParameter* master, int32_t flag,
                      float interval, uint8_t fast, uint8_t byte, const KeyBlock& keys,
                      const char* section, const char* name);
    void reset_value(int mode) override;
    bool take_changed(int consumer, double delay_seconds) override;
    const char* value_text(int index) override;
    void set_value_text(int index, const char* text) override;
    float normalized_value(int index) override;
    void set_normalized_value(int index, float x) override;

    // The interval of the display at the end of the master chain.
    float master_interval() const;
    void zoom(float factor);
    // Whether the display steps fast enough to be drawn in its quick form:
    // one step of at most 0.1 s at the waveform source's rate and an
    // interval up to the fast limit, with the fast flag set.
    virtual bool is_short_interval() const;
    float interval() const { return interval_; }
    // Gives a display built without its recorders (the lists build them
    // so) the recorders it shows.
    void bind(const TapRecorder* waveform_source, const TapRecorder* data_source) {
        waveform_source_ = waveform_source;
        data_source_ = data_source;
    }
    const TapRecorder* waveform_source() const { return waveform_source_; }
    const TapRecorder* data_source() const { return data_source_; }
    const WaveformParameter* master() const { return master_; }
    uint8_t redraw(int c) const { return redraw_[size_t(c) % kConsumerCount]; }
    int32_t last_position(int c) const { return last_position_[size_t(c) % kConsumerCount]; }
    float last_interval(int c) const { return last_interval_[size_t(c) % kConsumerCount]; }
    uint8_t redraw_all() const { return redraw_all_; }
    uint8_t redraw_all_2() const { return redraw_all_2_; }
    float step_time() const { return step_time_; }
    int32_t flag() const { return flag_; }
    uint8_t fast() const { return fast_; }
    uint8_t last_byte() const { return byte_; }

protected:
    // The per-consumer drawing buffers of an interface (none here).
    std::array<std::array<std::unique_ptr<float[]>, kConsumerCount>, 3> buffers_;
    int32_t flag_;
    const TapRecorder* waveform_source_;
    const TapRecorder* data_source_;
    uint8_t fast_;
    float interval_;
    std::array<int32_t, kConsumerCount> last_position_;
    WaveformParameter* master_;
    std::array<int32_t, kConsumerCount> consumer_words_{};
    ChangeFlags redraw_{};
    uint8_t byte_;
    float step_time_ = 0.0f;
    std::array<float, kConsumerCount> last_interval_;
    uint8_t redraw_all_ = 1, redraw_all_2_ = 1;
    uint8_t spare_byte_ = 0;
    float fast_limit_ = 0.06f;
    std::array<std::mutex, kConsumerCount> consumer_mutex_;
};

// A second view of a waveform source at a fixed 8192 samples per step; it
// is always drawn in the quick form its fast flag asks for.
class LinkedWaveformParameter : public WaveformParameter {
public:
    LinkedWaveformParameter(TextArea* area, int32_t id, const TapRecorder* waveform_source,
                            int32_t link, uint8_t fast);
    bool is_short_interval() const override { return fast_ != 0; }
    void set_link(int32_t n) { link_ = n; }
    int32_t link() const { return link_; }

private:
    int32_t link_;
};

// Readout of one of two adjacent change bytes of an object (the second
// when the selector is set). The byte, the count and the number are for a
// drawing front end.
class ReadoutParameter27 : public Parameter {
public:
    ReadoutParameter27(TextArea* area, int32_t id, uint8_t* change_bytes, uint8_t byte,
                       uint8_t selector, int32_t count, float number);
    bool take_changed(int consumer, double delay_seconds) override;
    uint8_t readout_byte() const { return byte_; }
    uint8_t selector() const { return selector_; }
    int32_t count() const { return count_; }
    float number() const { return number_; }

private:
    uint8_t* change_bytes_;
    uint8_t byte_;
    uint8_t selector_;
    int32_t count_;
    float number_;
    ChangeFanOut fan_out_;
};

// A plot that a processing module draws from its own rows: it reports the
// module's change byte (taken and cleared at the module), kept per consumer;
// a display linked to a master reports the master's kept byte instead. The
// five data rows are for a drawing front end. Its number is kept; its
// height hint stays the base's 50 (the class has no height of its own).
class ModulePlotParameter : public Parameter {
public:
    ModulePlotParameter(TextArea* area, int32_t id, std::atomic<uint8_t>* module_change,
                        int32_t number, const std::array<const float*, 5>& data,
                        ModulePlotParameter* master, uint8_t byte_a, uint8_t byte_b,
                        uint8_t byte_c);
    bool take_changed(int consumer, double delay_seconds) override;
    uint8_t second_byte() const { return byte_b_; }
    uint8_t first_byte() const { return byte_a_; }
    uint8_t third_byte() const { return byte_c_; }
    int32_t number() const { return number_; }
    uint8_t kept(int consumer) const;
    const std::array<const float*, 5>& data() const { return data_; }
    // Gives a plot built without its module the module's change byte (none
    // for a plot with a master) and its data rows.
    void bind(std::atomic<uint8_t>* module_change, const std::array<const float*, 5>& data) {
        module_change_ = module_change;
        data_ = data;
    }
    void set_master(ModulePlotParameter* master) { master_ = master; }

private:
    std::atomic<uint8_t>* module_change_;
    int32_t number_;
    std::array<const float*, 5> data_;
    ModulePlotParameter* master_;
    uint8_t byte_a_, byte_b_, byte_c_;
    ChangeFlags kept_{};
};

// Work a readout does on its source before it takes the source's change
// byte (a curve or weight table brought up to date); may be empty.
using ReadoutRefresh = std::function<void()>;

// A readout of a processing object's display change byte, which the object
// raises while it processes: every poll runs the refresh, takes the byte
// (clearing it at the source) and fans it out, so each consumer sees each
// change once. Without a source it never reports.
class ChangeByteReadout : public Parameter {
public:
    bool take_changed(int consumer, double delay_seconds) override;
    // Gives a readout built without its source (the lists build them so)
    // the object it watches.
    void bind(uint8_t* change_byte, ReadoutRefresh refresh) {
        change_byte_ = change_byte;
        refresh_ = std::move(refresh);
    }
    // The same for a byte that the processing raises on another thread.
    void bind(std::atomic<uint8_t>* change_byte, ReadoutRefresh refresh) {
        shared_byte_ = change_byte;
        refresh_ = std::move(refresh);
    }

protected:
    ChangeByteReadout(TextArea* area, int32_t id, ParameterKind kind, int32_t height,
                      uint8_t* change_byte, ReadoutRefresh refresh);
    // The source's change indication of this poll (the byte, taken).
    virtual bool source_changed();

private:
    uint8_t* change_byte_;
    std::atomic<uint8_t>* shared_byte_ = nullptr;
    ReadoutRefresh refresh_;
    ChangeFanOut fan_out_;
};

// The phase rotator's curve: the refresh recomputes the curve.
class ReadoutParameter24 : public ChangeByteReadout {
public:
    ReadoutParameter24(TextArea* area, int32_t id, uint8_t* change_byte,
                       ReadoutRefresh update_curve);
};

// The stereo phase processor's display.
class ReadoutParameter25 : public ChangeByteReadout {
public:
    ReadoutParameter25(TextArea* area, int32_t id, uint8_t* change_byte);
};

// A band container's band curves: the refresh brings the band weights up to
// date; a change is also reported when a band's state byte (up to nine)
// differs from the copy the readout keeps.
class ReadoutParameter26 : public ChangeByteReadout {
public:
    static constexpr int kBands = 9;
    ReadoutParameter26(TextArea* area, int32_t id, uint8_t* change_byte, const uint8_t* band_states,
                       int32_t band_count, ReadoutRefresh update_weights, int32_t number_a,
                       int32_t number_b);
    // The container's band count and band state bytes, read at every poll.
    void bind_bands(const uint8_t* band_states, const int32_t* band_count) {
        band_states_ = band_states;
        band_count_source_ = band_count;
    }
    // The two numbers of the row, for a drawing front end.
    int32_t number_a() const { return number_a_; }
    int32_t number_b() const { return number_b_; }

protected:
    bool source_changed() override;

private:
    const uint8_t* band_states_;
    int32_t band_count_;
    const int32_t* band_count_source_ = &band_count_;
    std::array<uint8_t, kBands> state_copy_{};
    int32_t number_a_;
    int32_t number_b_;
};

// The spectral hole filler's display.
class ReadoutParameter31 : public ChangeByteReadout {
public:
    ReadoutParameter31(TextArea* area, int32_t id, uint8_t* change_byte);
};

// A readout that returns its object's change byte and clears it, with no
// per-consumer copy: the first consumer to poll takes the change. A reset
// does nothing. The two data rows are for a drawing front end. Its height
// hint stays the base's 50 (the class has no height of its own).
class ReadoutParameter46 : public Parameter {
public:
    ReadoutParameter46(TextArea* area, int32_t id, std::atomic<uint8_t>* change_byte);
    bool take_changed(int consumer, double delay_seconds) override;
    void reset_value(int mode) override;
    void bind(std::atomic<uint8_t>* change_byte, const float* first_row, const float* second_row) {
        change_byte_ = change_byte;
        rows_ = {{first_row, second_row}};
    }
    const std::array<const float*, 2>& rows() const { return rows_; }

private:
    std::atomic<uint8_t>* change_byte_;
    std::array<const float*, 2> rows_{};
};

// A readout of an object's running count: per consumer, true when the count
// differs from the one that consumer saw last (the first poll reports). Its
// index says which of the object's two views a front end draws (0 the
// input spectrum, 1 the output spectrum of a hole filler).
class ReadoutParameter47 : public Parameter {
public:
    ReadoutParameter47(TextArea* area, int32_t id, const int32_t* count, int32_t index);
    bool take_changed(int consumer, double delay_seconds) override;
    void bind(const int32_t* count) { count_ = count; }
    int32_t index() const { return index_; }

private:
    const int32_t* count_;
    int32_t index_;
    std::array<int64_t, kConsumerCount> seen_;
};

// The display of class `kind` for a list row that names no source: the
// readouts above without their source objects, a generic item otherwise.
// `numbers` are the row's three numbers: a module plot's three bytes, a
// band-curve readout's two numbers, a count readout's index.
Parameter* make_display_item(TextArea* area, int32_t id, ParameterKind kind,
                             const LabelBlock& labels, const std::array<int32_t, 3>& numbers = {});

// Readout of the RDS texts on air: a poll takes the three texts' change
// flags and compares the encoder's state word with the one kept; any change
// reaches every consumer once.
class ReadoutParameter28 : public Parameter {
public:
    ReadoutParameter28(TextArea* area, int32_t id, RdsAirTexts* encoder, int32_t size);
    bool take_changed(int consumer, double delay_seconds) override;
    void bind(RdsAirTexts* encoder) { encoder_ = encoder; }
    RdsAirTexts* encoder() const { return encoder_; }

private:
    RdsAirTexts* encoder_;
    int32_t state_seen_ = -1;
    ChangeFanOut fan_out_;
};

// Readout of a spectrum analyser of the taps: true once when the analyser's
// update count moved (no per-consumer copy). A reset clears the analyser's
// spectrum columns and makes the next poll report.
class ReadoutParameter44 : public Parameter {
public:
    ReadoutParameter44(TextArea* area, int32_t id, SpectrumAnalyser* analyser);
    bool take_changed(int consumer, double delay_seconds) override;
    void reset_value(int mode) override;
    void bind(SpectrumAnalyser* analyser) { analyser_ = analyser; }
    SpectrumAnalyser* analyser() const { return analyser_; }

private:
    SpectrumAnalyser* analyser_;
    int64_t count_seen_ = -1;
};

// An information box or a yes/no question of a graphical front end. The
// don't-show byte is the user's "don't show this again" answer; a front end
// sets it and the acknowledged byte when the box is answered.
class MessageParameter : public Parameter {
public:
    MessageParameter(TextArea* area, int32_t id, uint8_t dont_show, uint8_t has_option,
                     uint8_t on_close, int32_t box_width, int32_t box_height, const char* title,
                     const char* text, uint8_t information);
    uint8_t dont_show() const { return dont_show_; }
    void set_dont_show(uint8_t b) { dont_show_ = b != 0; }
    // The first constructor argument, which the interface list writes to put
    // the box up (the same byte as the don't-show answer above).
    uint8_t box_shown() const { return dont_show_; }
    void set_box_shown(uint8_t b) { dont_show_ = b != 0; }
    // Sets the visibility and keeps a copy of the box byte as it was then.
    void set_visible_keep(bool b);
    uint8_t box_shown_copy() const { return box_shown_copy_; }
    // An answer, as a front end gives it.
    void answer(uint8_t dont_show) {
        dont_show_ = dont_show != 0;
        acknowledged_ = 1;
    }
    bool take_acknowledged();
    const std::string& title() const { return title_; }
    const std::string& text() const { return text_; }
    uint8_t has_option() const { return has_option_; }
    uint8_t on_close() const { return on_close_; }
    uint8_t information() const { return information_; }
    int32_t box_width() const { return box_width_; }
    int32_t box_height() const { return box_height_; }

private:
    uint8_t information_;
    uint8_t has_option_;
    uint8_t dont_show_;
    uint8_t box_shown_copy_ = 0;
    int32_t box_width_, box_height_;
    std::string title_, text_;
    uint8_t acknowledged_ = 0;
    uint8_t on_close_;
};

// A text panel of the status bar: its byte, a second byte and a final byte
// are for a drawing front end.
class TextPanelParameter : public Parameter {
public:
    TextPanelParameter(TextArea* area, int32_t id, const LabelBlock& labels, uint8_t panel_byte);
    uint8_t panel_byte() const { return panel_byte_; }
    uint8_t second_byte() const { return second_byte_; }
    uint8_t final_byte() const { return final_byte_; }

private:
    uint8_t panel_byte_;
    uint8_t second_byte_ = 0;
    uint8_t final_byte_ = 0;
};

// Status-bar fields and bar items without a value (classes 35 to 38 and 43).
class GuiItemParameter : public Parameter {
public:
    GuiItemParameter(TextArea* area, int32_t id, ParameterKind kind, const LabelBlock& labels);
};

// The status-bar fields keep the numbers a drawing front end works with,
// from their initial values on.
class GuiItemParameter35 : public GuiItemParameter {
public:
    GuiItemParameter35(TextArea* area, int32_t id, const LabelBlock& labels);
    std::array<int32_t, 2> words{};
    uint8_t item_byte = 1;
};

class GuiItemParameter36 : public GuiItemParameter {
public:
    GuiItemParameter36(TextArea* area, int32_t id, const LabelBlock& labels);
    uint8_t item_byte = 1;
    int32_t item_word = 50;
    std::array<uint8_t, 3> bytes{};
    float item_value = -1.0f;
    std::array<uint8_t, 2> more_bytes{};
    int32_t item_index = -1;
};

class GuiItemParameter37 : public GuiItemParameter {
public:
    GuiItemParameter37(TextArea* area, int32_t id, const LabelBlock& labels);
    std::array<int32_t, 2> words{};
};

class GuiItemParameter38 : public GuiItemParameter {
public:
    GuiItemParameter38(TextArea* area, int32_t id, const LabelBlock& labels);
    std::array<int32_t, 2> words{};
};

// The status-bar field or bar item of class `kind` (35 to 38, 43).
GuiItemParameter* new_gui_item(TextArea* area, int32_t id, ParameterKind kind,
                               const LabelBlock& labels);

}  // namespace vantrel
