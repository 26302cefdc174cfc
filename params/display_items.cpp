/*
 * Implements display items that show live data: level meters, plots, waveforms, change-driven
 * readouts, messages and panels. Consumers, numbered from 0 to kConsumerCount - 1, poll
 * take_changed, and a true answer says that the shown data moved on. Levels come from LevelHistory
 * rings in which each consumer has its own read index, so one consumer's poll does not use up
 * another's entries. Readouts fed by a single change flag either pass it through ChangeFanOut,
 * which holds it for every consumer, or give it to the poll that finds it first. make_display_item
 * builds many items with null sources, so the polls test for them.
 */
#include "params/display_items.h"

#include "engine/dsp/spectrum_analyser.h"
#include "engine/tap_recorder.h"
#include "settings/rds_settings.h"
#include "params/layout_items.h"
#include "params/lists/level_displays.h"
#include "params/text_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace vantrel {

namespace {

// The second modulo brings negative indices into the ring: -1 % n is -1 in C++, and (-1 + n) % n
// is n - 1, the last entry. Callers can therefore subtract from write_index without a check of
// their own.
int32_t wrap_entry(int64_t i) {
    int64_t n = LevelHistory::kEntries;
    return int32_t(((i % n) + n) % n);
}

bool valid_consumer(int c) { return c >= 0 && c < kConsumerCount; }

}  // namespace

// Folds the entries since this consumer's last call into one maximum or minimum per ring, then
// moves its read index on. `consumer` indexes read_index unchecked, so callers test valid_consumer
// first.
std::array<float, 3> take_level_window(LevelHistory& h, int consumer, double delay, bool take_max) {
    std::array<float, 3> w{};
    // A negative seconds_per_entry means no window: the entry just behind write_index is returned
    // as it is, and the delay, take_max and the read index play no part.
    if (h.seconds_per_entry < 0) {
        int32_t e = wrap_entry(int64_t(h.write_index) - 1);
        for (int k = 0; k < 3; ++k) w[size_t(k)] = h.rings[size_t(k)][size_t(e)];
        return w;
    }
    int32_t r = wrap_entry(h.read_index[size_t(consumer)]);
    // The floor keeps the division below finite when seconds_per_entry is 0.
    double per_entry = std::max(double(h.seconds_per_entry), 1e-10);
    double back = delay / per_entry;
    // The delay in whole entries, cut toward zero: 0.25 s at 0.1 s per entry gives 2. The size is
    // tested before the cast because converting a double outside the range of int64_t is
    // undefined. A delay of a whole ring or more, or one that is not a number, becomes kEntries,
    // which wraps to the same end as no delay.
    int64_t n =
        back >= LevelHistory::kEntries || !(back == back) ? LevelHistory::kEntries : int64_t(back);
    if (n < 0) n = 0;
    int32_t e = wrap_entry(int64_t(h.write_index) - n - 1);
    for (int k = 0; k < 3; ++k) w[size_t(k)] = h.rings[size_t(k)][size_t(r)];
    // The range is half open: with r = 5 and e = 8 it folds 5, 6 and 7, and entry 8 starts the
    // next call. With r equal to e the loop does not run and the result is entry r alone. The step
    // must wrap, since e can lie below r in the ring.
    for (int32_t i = r; i != e; i = wrap_entry(int64_t(i) + 1)) {
        for (int k = 0; k < 3; ++k) {
            float v = h.rings[size_t(k)][size_t(i)];
            w[size_t(k)] = take_max ? std::max(w[size_t(k)], v) : std::min(w[size_t(k)], v);
        }
    }
    h.read_index[size_t(consumer)] = e;
    return w;
}

// Tells whether a level has moved far enough from the last reported one to be worth a redraw.
// `coarse` selects the wider margin of 0.0025; otherwise it is 0.00025. A value that is not a
// number fails every comparison and counts as unchanged.
bool level_changed(bool coarse, float old_value, float last_value) {
    if (old_value == last_value) return false;
    const float d = coarse ? 1.0f : 0.1f;
    // The fixed margin would miss small moves near 0 and 1, so the last two tests are relative to
    // the distance from either end. Coarse, with old 0.001 and last 0.0005, the margin is not
    // reached, but 0.0005 < 0.00075 reports the change; old 0.999 and last 0.9995 do the same at
    // the upper end.
    return last_value > old_value + 0.0025f * d || last_value < old_value - 0.0025f * d ||
           last_value < 0.75f * d * old_value || 1.0f - last_value < 0.75f * d * (1.0f - old_value);
}

// Turns a source flag that can be taken once into one notice per consumer: a change marks all of
// them, and each poll clears just the caller's mark. Several changes between two polls of a
// consumer give it one notice.
bool ChangeFanOut::poll(int consumer, bool source_changed) {
    // Done before the consumer is checked: the caller has already cleared its source flag, so a
    // poll with an invalid number must still hand the change to the others.
    if (source_changed) pending_.fill(1);
    if (!valid_consumer(consumer)) return false;
    bool v = pending_[size_t(consumer)] != 0;
    pending_[size_t(consumer)] = 0;
    return v;
}

// ---------------------------------------------------------------- meter

const char* stream_restart_status(const StreamStatusSource* source, int32_t index) {
    if (source == nullptr || index < 0 || index >= StreamStatusSource::kStreams) return nullptr;
    const auto i = size_t(index);
    // Overflow is tested first and so wins when both counters are set.
    if (source->overflow[i].load(std::memory_order_relaxed) != 0)
        return "Stream restarted after BUFFER OVERFLOW";
    if (source->underflow[i].load(std::memory_order_relaxed) != 0)
        return "Stream restarted after BUFFER UNDERFLOW";
    return nullptr;
}

MeterParameter::MeterParameter(TextArea* area, int32_t id, float scale, LevelHistory* history,
                               uint8_t meter_byte, uint8_t take_max, int32_t style,
                               const StreamStatusSource* status_source, int32_t status_index,
                               uint8_t percent, const LabelBlock& labels)
    : Parameter(area, id, KeyBlock{}, "", "", labels),
      scale_(scale),
      history_(history),
      meter_byte_(meter_byte),
      take_max_(take_max),
      style_(style),
      status_source_(status_source),
      status_index_(status_index),
      percent_(percent) {
    kind_ = ParameterKind::Meter;
    saved_ = 0;
}

// A new restart text of the status source is a change; none empties the
// text without one.
bool MeterParameter::take_status() {
    if (status_source_ == nullptr) return false;
    const char* text = stream_restart_status(status_source_, status_index_);
    if (text == nullptr) {
        status_text_[0] = '\0';
        return false;
    }
    const size_t n = status_text_.size() - 1;
    // The comparison covers no more characters than the buffer can hold, so a text cut to fit does
    // not count as new at every poll.
    if (std::strncmp(text, status_text_.data(), n) == 0) return false;
    copy_cut(status_text_.data(), text, n);
    return true;
}

// Reads the consumer's new window into now_ and compares the values of its previous poll with
// those last reported; what is read now enters the level comparison at the next poll. Every poll
// consumes history entries, whether it reports or not.
bool MeterParameter::take_changed(int c, double delay) {
    if (!valid_consumer(c) || !history_) return false;
    Values& v = now_[size_t(c)];
    const Values before = v;
    v.window = take_level_window(*history_, c, delay, take_max_ != 0);
    v.current = history_->current;
    const Values& last = reported_[size_t(c)];
    bool changed = style_ != last_style_;
    if (!changed) {
        // Consumers 0 and 1 get the coarse margin, the others the one ten times finer.
        const bool coarse = c < 2;
        changed = level_changed(coarse, before.current, last.current);
        for (int k = 0; k < 3 && !changed; ++k)
            changed = level_changed(coarse, before.window[size_t(k)], last.window[size_t(k)]);
    }
    // Compares at the resolution of the "%.1f %%" label, tenths of a percent: 0.5004 and 0.5 both
    // give 500 and leave the text alone, while 0.5006 gives 501 and reports. This test sets the
    // previous poll against the present one, not against the last report.
    if (percent_ &&
        int64_t(before.window[0] * 1000.0f + 0.5f) != int64_t(v.window[0] * 1000.0f + 0.5f))
        changed = true;
    // Called even when a change is already known, because it also updates or empties status_text_.
    if (take_status()) changed = true;
    if (changed) {
        // reported_ moves only with a report, so a slow drift adds up against the last reported
        // value until it passes the margin.
        last_style_ = style_;
        reported_[size_t(c)] = v;
    }
    return changed;
}

const char* MeterParameter::format_label(int consumer, int variant) {
    if (variant > 0 || !valid_consumer(consumer)) return nullptr;
    char* out = slot(consumer);
    if (percent_) {
        FormatArg a = FormatArg::of_real(double(now_[0].window[0]) * 100.0);
        format_variant(out, size_t(slot_size(consumer)), "%.1f %%", &a, 1);
    } else {
        // Without the percent flag the label is an empty text, not null; null is kept for a
        // variant above 0 or an invalid consumer.
        out[0] = '\0';
    }
    return out;
}

// ---------------------------------------------------------------- plot

PlotParameter::PlotParameter(TextArea* area, int32_t id, float scale, LevelHistory* left,
                             LevelHistory* right, uint8_t plot_byte, uint8_t take_max,
                             int32_t number, const char* caption, int32_t number2)
    : Parameter(area, id, KeyBlock{}, "", "", LabelBlock{}),
      scale_(scale),
      log_scale_(scale != 0.0f ? std::log10(std::exp(1.0)) / std::fabs(double(scale)) : 1.0),
      side_{{left, right}},
      plot_byte_(plot_byte),
      take_max_(take_max),
      number_a_(number),
      number_b_(number2) {
    kind_ = ParameterKind::Plot;
    saved_ = 0;
    copy_cut(caption_, caption, 9);
    // Marks every consumer for refresh, so the first poll of each reports even if the levels stand
    // still.
    refresh_.fill(1);
}

// Setting the same mode and size again is no change, so callers may repeat the call freely. The
// indicator values already reached are kept across a change of mode.
void PlotParameter::set_range(int32_t mode, int32_t n) {
    if (mode == indicator_mode_ && n == indicator_size_) return;
    indicator_mode_ = mode;
    indicator_size_ = n;
    mark_value_changed();
}

PlotParameter& PlotParameter::set_caption_number(const char* format, int32_t n) {
    // Only the number is compared: a different format with the same number leaves the caption as
    // it is.
    if (n == caption_number_) return *this;
    caption_number_ = n;
    FormatArg a = FormatArg::of_int(n);
    format_variant(caption_, sizeof caption_, format, &a, 1);
    refresh_.fill(1);
    return *this;
}

// Polls both sides with the same delay, updates the two indicators and reports when a level moved,
// a refresh is due or an indicator is or was lit. Both histories must be present.
bool PlotParameter::take_changed(int c, double delay) {
    if (!valid_consumer(c) || !side_[0] || !side_[1]) return false;
    auto& v = now_[size_t(c)];
    const auto before = v;
    for (size_t s = 0; s < 2; ++s) {
        v[s].window = take_level_window(*side_[s], c, delay, take_max_ != 0);
        v[s].current = side_[s]->current;
    }
    clip_copy_ = side_[0]->clip_flag;
    for (size_t s = 0; s < 2; ++s) {
        const auto& w = v[s].window;
        // Mode 1 lights the indicator fully, at 30, once the first ring's window reaches
        // 0.9999542, which is 32766.5 / 32768. Below that the maximum with 0 leaves it alone,
        // since this function only raises indicators.
        if (indicator_mode_ == 1) {
            indicator_[s] = std::max(indicator_[s], w[0] >= 0.9999542f ? 30.0f : 0.0f);
        } else if (indicator_mode_ == 2) {
            // Mode 2 measures how far the larger of the first two window values exceeds 1, in
            // steps of 1 / 32768 and at most 30: 1.0005 gives about 16. A level below 1 gives a
            // negative number, which the outer maximum discards.
            indicator_[s] =
                std::max(indicator_[s], std::min(30.0f, (std::max(w[0], w[1]) - 1.0f) * 32768.0f));
        }
    }
    const auto& last = reported_[size_t(c)];
    bool changed = refresh_[size_t(c)] != 0;
    for (size_t s = 0; s < 2 && !changed; ++s) {
        changed = level_changed(c < 2, before[s].current, last[s].current);
        for (size_t k = 0; k < 3 && !changed; ++k)
            changed = level_changed(c < 2, before[s].window[k], last[s].window[k]);
    }
    // active_ remembers whether an indicator was lit at the last report. A lit indicator is
    // therefore reported at every poll, and once more after it has gone out, so that its dark
    // state gets drawn too.
    const bool active = active_[0] || indicator_[0] > 0 || active_[1] || indicator_[1] > 0;
    if (changed || active) {
        reported_[size_t(c)] = v;
        refresh_[size_t(c)] = 0;
        active_[0] = indicator_[0] > 0;
        active_[1] = indicator_[1] > 0;
    }
    return changed || active;
}

const char* PlotParameter::format_label(int consumer, int variant) {
    if (variant != 0 || !valid_consumer(consumer)) return nullptr;
    copy_cut(slot(consumer), "Not implemented", size_t(slot_size(consumer) - 1));
    return slot(consumer);
}

// ---------------------------------------------------------------- reference line

ReferenceLineParameter::ReferenceLineParameter(TextArea* area, int32_t id, float level,
                                               float second_level, uint8_t flag)
    : Parameter(area, id, KeyBlock{}, "", "", build_label_block("")),
      line_level_(level),
      second_level_(second_level),
      line_flag_(flag) {
    kind_ = ParameterKind::ReferenceLine;
    saved_ = 0;
    width_ = 0;
    indent_ = 7;
}

const char* ReferenceLineParameter::format_label(int consumer, int variant) {
    if (variant != 0 || !valid_consumer(consumer)) return nullptr;
    copy_cut(slot(consumer), "Not implemented", size_t(slot_size(consumer) - 1));
    return slot(consumer);
}

void ReferenceLineParameter::set_target(Parameter* p) {
    if (p == target_) return;
    target_ = p;
    mark_value_changed();
}

// ---------------------------------------------------------------- waveform

namespace {
constexpr float kMinInterval = WaveformParameter::kShortestInterval;
constexpr float kMaxInterval = WaveformParameter::kLongestInterval;
// With the arguments in this order a value that is not a number comes out as kMinInterval, because
// std::max returns its first argument when the comparison fails.
float clamp_interval(float x) { return std::min(kMaxInterval, std::max(kMinInterval, x)); }
// The size of the interval, at most 0.03333: 0.01 stays 0.01, while 6.4 and -8192 both give
// 0.03333.
float step_limit(float x) { return std::fabs(std::min(0.03333f, std::max(-0.03333f, x))); }
}  // namespace

WaveformParameter::WaveformParameter(TextArea* area, int32_t id, const TapRecorder* waveform_source,
                                     const TapRecorder* data_source, WaveformParameter* master,
                                     int32_t flag, float interval, uint8_t fast, uint8_t byte,
                                     const KeyBlock& keys, const char* section, const char* name)
    : Parameter(area, id, keys, section, name, LabelBlock{}),
      flag_(flag),
      waveform_source_(waveform_source),
      data_source_(data_source),
      fast_(fast),
      interval_(interval),
      master_(master),
      byte_(byte) {
    kind_ = ParameterKind::Waveform;
    // Starting values that differ from an ordinary position and interval, so that a consumer's
    // first poll sees a new interval and reports.
    last_position_.fill(-1);
    last_interval_.fill(-1.0f);
    // Only a display with a name is saved and can be set remotely; a null or empty name means
    // neither.
    const bool named = name && *name;
    saved_ = named;
    remote_settable_ = named;
}

bool WaveformParameter::take_changed(int c, double) {
    if (!valid_consumer(c)) return false;
    const auto i = size_t(c);
    const float shown_interval = master_interval();
    if (master_ != nullptr) {
        // A linked display copies the flag its master set at the master's own latest poll for this
        // consumer. The master has to be polled first for the two to redraw together.
        redraw_[i] = master_->redraw_[i];
    } else {
        uint8_t due = 0;
        if (const TapRecorder* source = waveform_source_) {
            // The samples one step stands for, at most a thirtieth of a
            // second of them.
            const double wait = double(step_limit(shown_interval)) * double(source->sample_rate);
            const int64_t size = source->current_size();
            const int32_t position = source->write_index.load(std::memory_order_relaxed);
            int64_t moved = int64_t(position) - last_position_[i];
            // The distance written since the last redraw, taken around the ring: from 990 to 10 in
            // a ring of 1000 is -980, which becomes 20.
            if (size > 0) moved = ((moved % size) + size) % size;
            // At 48000 samples per second an interval of 0.01 waits for more than 480 samples.
            // last_position_ moves only when a redraw is due, so shorter advances add up over
            // several polls.
            if (double(moved) > wait) {
                due = 1;
                last_position_[i] = position;
            }
        }
        redraw_[i] = due;
    }
    bool changed = redraw_[i] != 0;
    // This catches every way of changing the interval, set_value_text and set_normalized_value
    // included, which do not set redraw_all_ themselves. The value compared is the one at the end
    // of the master chain, so a linked display follows its master.
    if (shown_interval != last_interval_[i]) {
        last_interval_[i] = shown_interval;
        changed = true;
    }
    return changed;
}

float WaveformParameter::master_interval() const {
    const WaveformParameter* w = this;
    // A chain of masters ends at the display without one; a loop (which the
    // lists never build) ends after as many steps as there are consumers.
    for (int k = 0; w->master_ && k < 64; ++k) w = w->master_;
    return w->interval_;
}

// Multiplies the interval by `factor`. A linked display passes the call to its master and keeps
// its own interval_ untouched.
void WaveformParameter::zoom(float factor) {
    if (master_) {
        float before = master_->interval_;
        master_->zoom(factor);
        if (master_->interval_ != before) redraw_all_ = redraw_all_2_ = 1;
        return;
    }
    float x = std::min(10.0f, interval_ * factor);
    // A result near 5 is moved to 6.4, which puts halving from 10 onto the series 6.4, 3.2, 1.6.
    // In the other direction 6.4 x 2 = 12.8 is held to 10 by the line above.
    if (x >= 4.9f && x <= 5.1f) x = 6.4f;
    // A result below the shortest interval is refused rather than clamped, so zooming in at the
    // end of the range changes nothing and marks nothing.
    if (x >= kMinInterval && x < 12.5f && x != interval_) {
        interval_ = x;
        redraw_all_ = redraw_all_2_ = 1;
        step_time_ = step_limit(master_interval()) + 2.0f;
        // The interval is the display's value (its settings key saves it):
        // every consumer is told it changed, as for any value that changes.
        mark_value_changed();
    }
}

// A reset is one zoom step, not a return to a default: repeated resets take 10 to 6.4, then 3.2,
// then 1.6.
void WaveformParameter::reset_value(int) { zoom(0.5f); }

const char* WaveformParameter::value_text(int) {
    if (!saved_) return nullptr;
    // The text is written to one slot shared by all consumers, so the next call overwrites it.
    // "%f" keeps six decimals.
    std::snprintf(slot(kValueSlot), kValueSlotSize, "%f", double(interval_));
    return slot(kValueSlot);
}

void WaveformParameter::set_value_text(int, const char* text) {
    if (!text || !*text) return;
    // Read as the C library's atof reads it (a text without a number is 0,
    // held to the shortest interval) and held to the intervals shown, a
    // number beyond a float's range or a double's (1e300, 1e400) too; "nan"
    // and "inf", which name no number, leave the interval as it is.
    const NumberForm form = number_form(text);
    if (form == NumberForm::NotANumber || form == NumberForm::Infinite) return;
    const double v = std::clamp(read_atof(text), static_cast<double>(kShortestInterval),
                                static_cast<double>(kLongestInterval));
    interval_ = clamp_interval(static_cast<float>(v));
    mark_value_changed();
}

// Maps the interval by a fixed factor of 1024, not by its own limits: 6.4 is 0.00625. The setter
// below multiplies by the same factor and clamps, so large inputs all end at the longest interval.
float WaveformParameter::normalized_value(int) { return interval_ / 1024.0f; }

void WaveformParameter::set_normalized_value(int, float x) {
    // True only for a value that is not a number; without this test clamp_interval would turn it
    // into the shortest interval.
    if (!(x == x)) return;
    interval_ = clamp_interval(1024.0f * x);
    mark_value_changed();
}

// Answers for the end of the master chain. It needs the fast flag, a span of at most 0.1 s and an
// interval no greater than fast_limit_.
bool WaveformParameter::is_short_interval() const {
    if (master_) return master_->is_short_interval();
    if (!fast_) return false;
    const float rate = waveform_source_ != nullptr ? waveform_source_->sample_rate : 0.0f;
    // A negative interval is a count of samples, a positive one is seconds. -8192 spans 0.171 s at
    // 48000 samples per second, which is too long, but 0.085 s at 96000, which passes the 0.1 s
    // test.
    const float samples = interval_ < 0 ? -interval_ : interval_ * rate;
    // The lower bound of 1 avoids a division by zero without a source. A positive interval then
    // gives a step of 0, and fast_limit_ alone decides.
    const float step = samples / std::max(rate, 1.0f);
    if (step > 0.1f) return false;
    return interval_ <= fast_limit_;
}

LinkedWaveformParameter::LinkedWaveformParameter(TextArea* area, int32_t id,
                                                 const TapRecorder* waveform_source, int32_t link,
                                                 uint8_t fast)
    : WaveformParameter(area, id, waveform_source, nullptr, nullptr, 0, -8192.0f, fast, 0,
                        KeyBlock{}, "", ""),
      link_(link) {
    kind_ = ParameterKind::LinkedWaveform;
}

// ---------------------------------------------------------------- readouts

ReadoutParameter27::ReadoutParameter27(TextArea* area, int32_t id, uint8_t* change_bytes,
                                       uint8_t byte, uint8_t selector, int32_t count, float number)
    : Parameter(area, id, KeyBlock{}, "", "", LabelBlock{}),
      change_bytes_(change_bytes),
      byte_(byte),
      selector_(selector),
      count_(count),
      number_(number) {
    kind_ = ParameterKind::Readout27;
    saved_ = 0;
    height_ = 100;
}

// The byte is cleared by whichever consumer polls first; fan_out_ then keeps the change for the
// others.
bool ReadoutParameter27::take_changed(int consumer, double) {
    bool source = false;
    if (change_bytes_) {
        uint8_t& b = change_bytes_[selector_ ? 1 : 0];
        source = b != 0;
        b = 0;
    }
    return fan_out_.poll(consumer, source);
}

// ---------------------------------------------------------------- module plot

ModulePlotParameter::ModulePlotParameter(TextArea* area, int32_t id,
                                         std::atomic<uint8_t>* module_change, int32_t number,
                                         const std::array<const float*, 5>& data,
                                         ModulePlotParameter* master, uint8_t byte_a,
                                         uint8_t byte_b, uint8_t byte_c)
    : Parameter(area, id, KeyBlock{}, "", "", LabelBlock{}),
      module_change_(module_change),
      number_(number),
      data_(data),
      master_(master),
      byte_a_(byte_a),
      byte_b_(byte_b),
      byte_c_(byte_c) {
    kind_ = ParameterKind::ModulePlot;
    saved_ = 0;
}

// The byte this plot took at the consumer's latest poll, read by the plots linked to it.
uint8_t ModulePlotParameter::kept(int consumer) const {
    return valid_consumer(consumer) ? kept_[size_t(consumer)] : 0;
}

bool ModulePlotParameter::take_changed(int consumer, double) {
    if (!valid_consumer(consumer)) return false;
    // A linked plot never touches the module's flag, which its master has already cleared. It must
    // be polled after the master and before the master's next poll, which overwrites kept_.
    if (master_ != nullptr) return master_->kept(consumer) != 0;
    uint8_t b = 0;
    // Reading and clearing in one atomic step means that a change flagged at that moment is either
    // taken now or left for the next poll. The relaxed order makes it a bare flag that does not
    // order any other data.
    if (module_change_ != nullptr) b = module_change_->exchange(0, std::memory_order_relaxed);
    kept_[size_t(consumer)] = b;
    return b != 0;
}

// ---------------------------------------------------------------- readouts

ChangeByteReadout::ChangeByteReadout(TextArea* area, int32_t id, ParameterKind kind, int32_t height,
                                     uint8_t* change_byte, ReadoutRefresh refresh)
    : Parameter(area, id, KeyBlock{}, "", "", LabelBlock{}),
      change_byte_(change_byte),
      refresh_(std::move(refresh)) {
    kind_ = kind;
    saved_ = 0;
    height_ = height;
}

bool ChangeByteReadout::source_changed() {
    // A shared atomic byte, where there is one, takes the place of the plain byte, which is then
    // neither read nor cleared.
    if (shared_byte_ != nullptr) return shared_byte_->exchange(0, std::memory_order_relaxed) != 0;
    if (change_byte_ == nullptr) return false;
    const bool changed = *change_byte_ != 0;
    *change_byte_ = 0;
    return changed;
}

bool ChangeByteReadout::take_changed(int consumer, double) {
    // Runs at every poll and before the flag is read, so a change byte set by the refresh counts
    // in the same poll.
    if (refresh_) refresh_();
    return fan_out_.poll(consumer, source_changed());
}

ReadoutParameter24::ReadoutParameter24(TextArea* area, int32_t id, uint8_t* change_byte,
                                       ReadoutRefresh update_curve)
    : ChangeByteReadout(area, id, ParameterKind::Readout24, 200, change_byte,
                        std::move(update_curve)) {}

ReadoutParameter25::ReadoutParameter25(TextArea* area, int32_t id, uint8_t* change_byte)
    : ChangeByteReadout(area, id, ParameterKind::Readout25, 250, change_byte, {}) {}

ReadoutParameter26::ReadoutParameter26(TextArea* area, int32_t id, uint8_t* change_byte,
                                       const uint8_t* band_states, int32_t band_count,
                                       ReadoutRefresh update_weights, int32_t number_a,
                                       int32_t number_b)
    : ChangeByteReadout(area, id, ParameterKind::Readout26, 250, change_byte,
                        std::move(update_weights)),
      band_states_(band_states),
      band_count_(std::clamp(band_count, 0, kBands)),
      number_a_(number_a),
      number_b_(number_b) {}

// Adds a comparison of the band states to the base's change flag. The base is asked first and
// unconditionally, so its byte is cleared even when a band state has changed as well.
bool ReadoutParameter26::source_changed() {
    bool changed = ChangeByteReadout::source_changed();
    if (band_states_ != nullptr) {
        // The count is read anew at each poll and clamped to the state arrays' size, as the
        // constructor's clamp covers band_count_ alone. band_count_source_ must not be null once
        // band_states_ is set.
        const int32_t count = std::clamp(*band_count_source_, 0, kBands);
        for (int32_t b = 0; b < count; ++b) {
            const auto i = size_t(b);
            // The loop does not stop at the first difference: each changed band has to be copied
            // now, or the next poll would report it again.
            if (band_states_[i] != state_copy_[i]) {
                state_copy_[i] = band_states_[i];
                changed = true;
            }
        }
    }
    return changed;
}

ReadoutParameter31::ReadoutParameter31(TextArea* area, int32_t id, uint8_t* change_byte)
    : ChangeByteReadout(area, id, ParameterKind::Readout31, 100, change_byte, {}) {}

ReadoutParameter46::ReadoutParameter46(TextArea* area, int32_t id,
                                       std::atomic<uint8_t>* change_byte)
    : Parameter(area, id, KeyBlock{}, "", "", LabelBlock{}), change_byte_(change_byte) {
    kind_ = ParameterKind::Readout46;
    saved_ = 0;
}

bool ReadoutParameter46::take_changed(int, double) {
    if (change_byte_ == nullptr) return false;
    // There is no fan-out here: the exchange clears the byte, so a change goes to a single poll,
    // whichever consumer makes it.
    return change_byte_->exchange(0, std::memory_order_relaxed) != 0;
}

void ReadoutParameter46::reset_value(int) {}

ReadoutParameter47::ReadoutParameter47(TextArea* area, int32_t id, const int32_t* count,
                                       int32_t index)
    : Parameter(area, id, KeyBlock{}, "", "", LabelBlock{}), count_(count), index_(index) {
    kind_ = ParameterKind::Readout47;
    saved_ = 0;
    seen_.fill(-1);  // no count seen: the first poll of each consumer reports
}

bool ReadoutParameter47::take_changed(int consumer, double) {
    if (!valid_consumer(consumer) || count_ == nullptr) return false;
    const int64_t now = *count_;
    int64_t& seen = seen_[size_t(consumer)];
    // Any difference counts, a smaller count too. Each consumer compares with its own last count,
    // so nothing has to be cleared at the source.
    const bool changed = now != seen;
    seen = now;
    return changed;
}

// Builds an item from its kind alone. Source pointers are passed as null where a constructor takes
// them, and `numbers` is used as far as the kind needs it: three for ModulePlot, two for
// Readout26, one for Readout47. A kind without a case becomes a plain DisplayItem.
Parameter* make_display_item(TextArea* area, int32_t id, ParameterKind kind,
                             const LabelBlock& labels, const std::array<int32_t, 3>& numbers) {
    switch (kind) {
        case ParameterKind::Meter:
        case ParameterKind::Plot: return make_level_display(area, id, kind, labels);
        case ParameterKind::ModulePlot:
            // The casts keep the low 8 bits, so a number of 256 would arrive as 0.
            return new ModulePlotParameter(area, id, nullptr, 0, {}, nullptr, uint8_t(numbers[0]),
                                           uint8_t(numbers[1]), uint8_t(numbers[2]));
        case ParameterKind::Readout24: return new ReadoutParameter24(area, id, nullptr, {});
        case ParameterKind::Readout25: return new ReadoutParameter25(area, id, nullptr);
        case ParameterKind::Readout26:
            return new ReadoutParameter26(area, id, nullptr, nullptr, 0, {}, numbers[0],
                                          numbers[1]);
        case ParameterKind::Readout31: return new ReadoutParameter31(area, id, nullptr);
        case ParameterKind::Readout46: return new ReadoutParameter46(area, id, nullptr);
        case ParameterKind::Readout47: return new ReadoutParameter47(area, id, nullptr, numbers[0]);
        case ParameterKind::TextReadout: return new TextReadoutParameter(area, id, 0, "", labels);
        case ParameterKind::GuiItem35:
        case ParameterKind::GuiItem36:
        case ParameterKind::GuiItem37:
        case ParameterKind::GuiItem38:
        case ParameterKind::GuiItem43: return new_gui_item(area, id, kind, labels);
        default: return new DisplayItem(area, id, kind, labels);
    }
}

ReadoutParameter28::ReadoutParameter28(TextArea* area, int32_t id, RdsAirTexts* encoder,
                                       int32_t size)
    : Parameter(area, id, KeyBlock{}, "", "", LabelBlock{}), encoder_(encoder) {
    kind_ = ParameterKind::Readout28;
    saved_ = 0;
    height_ = size == 2 ? 50 : 25;
}

bool ReadoutParameter28::take_changed(int consumer, double) {
    bool source = false;
    if (encoder_ != nullptr) {
        bool ps = false, rt = false, third = false;
        // All three texts are asked before the flags are joined; calls inside the `||` would be
        // skipped after the first change.
        encoder_->ps_text(&ps);
        encoder_->radiotext(&rt);
        encoder_->third_text(&third);
        const int32_t state = encoder_->state_word();
        source = ps || rt || third || state != state_seen_;
        // state_seen_ is shared by all consumers, so the first poll after a change absorbs the
        // difference and fan_out_ carries it to the rest.
        state_seen_ = state;
    }
    return fan_out_.poll(consumer, source);
}

ReadoutParameter44::ReadoutParameter44(TextArea* area, int32_t id, SpectrumAnalyser* analyser)
    : Parameter(area, id, KeyBlock{}, "", "", LabelBlock{}), analyser_(analyser) {
    kind_ = ParameterKind::Readout44;
    saved_ = 0;
}

bool ReadoutParameter44::take_changed(int, double) {
    if (analyser_ == nullptr) return false;
    const int64_t count = analyser_->update_count.load(std::memory_order_relaxed);
    // Several updates between two polls give one report. count_seen_ is shared, so the first
    // consumer to poll takes it.
    if (count == count_seen_) return false;
    count_seen_ = count;
    return true;
}

// The readout's reset is the one way to start the analyser's two column
// peak-holds anew (the analyser itself only raises them).
void ReadoutParameter44::reset_value(int) {
    if (analyser_ == nullptr) return;
    // Each element is cleared by a store of its own, so a reader on another thread may briefly see
    // some columns cleared and others not.
    for (auto& v : analyser_->column_peaks) v.store(0.0f, std::memory_order_relaxed);
    for (auto& v : analyser_->column_holds) v.store(0.0f, std::memory_order_relaxed);
    // A count no analyser holds: the next poll reports.
    count_seen_ = int64_t(analyser_->update_count.load(std::memory_order_relaxed)) - 1;
}

// ---------------------------------------------------------------- messages and panels

MessageParameter::MessageParameter(TextArea* area, int32_t id, uint8_t dont_show,
                                   uint8_t has_option, uint8_t on_close, int32_t box_width,
                                   int32_t box_height, const char* title, const char* text,
                                   uint8_t information)
    : Parameter(area, id, KeyBlock{}, "", "", LabelBlock{}),
      information_(information),
      has_option_(has_option),
      dont_show_(dont_show != 0),
      box_width_(box_width),
      box_height_(box_height),
      title_(title ? title : ""),
      text_(text ? text : ""),
      on_close_(on_close) {
    kind_ = ParameterKind::Message;
    saved_ = 0;
    width_ = 0;
    // Starts hidden. The call comes after the initialisers because it also copies dont_show_.
    set_visible_keep(false);
}

void MessageParameter::set_visible_keep(bool b) {
    set_visible(b);
    box_shown_copy_ = dont_show_;
}

// Reads and clears the flag, so one acknowledgement is answered with true once.
bool MessageParameter::take_acknowledged() {
    bool v = acknowledged_ != 0;
    acknowledged_ = 0;
    return v;
}

TextPanelParameter::TextPanelParameter(TextArea* area, int32_t id, const LabelBlock& labels,
                                       uint8_t panel_byte)
    : Parameter(area, id, KeyBlock{}, "", "", labels), panel_byte_(panel_byte) {
    kind_ = ParameterKind::TextPanel;
    saved_ = 0;
    shown_ = 0;
}

GuiItemParameter::GuiItemParameter(TextArea* area, int32_t id, ParameterKind kind,
                                   const LabelBlock& labels)
    : Parameter(area, id, KeyBlock{}, "", "", labels) {
    kind_ = kind;
    saved_ = 0;
    // Only this kind sets a size of its own; the others keep the one Parameter gives them.
    if (kind == ParameterKind::GuiItem43) {
        width_ = 30;
        height_ = 50;
    }
}

GuiItemParameter35::GuiItemParameter35(TextArea* area, int32_t id, const LabelBlock& labels)
    : GuiItemParameter(area, id, ParameterKind::GuiItem35, labels) {}

GuiItemParameter36::GuiItemParameter36(TextArea* area, int32_t id, const LabelBlock& labels)
    : GuiItemParameter(area, id, ParameterKind::GuiItem36, labels) {}

GuiItemParameter37::GuiItemParameter37(TextArea* area, int32_t id, const LabelBlock& labels)
    : GuiItemParameter(area, id, ParameterKind::GuiItem37, labels) {}

GuiItemParameter38::GuiItemParameter38(TextArea* area, int32_t id, const LabelBlock& labels)
    : GuiItemParameter(area, id, ParameterKind::GuiItem38, labels) {}

GuiItemParameter* new_gui_item(TextArea* area, int32_t id, ParameterKind kind,
                               const LabelBlock& labels) {
    switch (kind) {
        case ParameterKind::GuiItem35: return new GuiItemParameter35(area, id, labels);
        case ParameterKind::GuiItem36: return new GuiItemParameter36(area, id, labels);
        case ParameterKind::GuiItem37: return new GuiItemParameter37(area, id, labels);
        case ParameterKind::GuiItem38: return new GuiItemParameter38(area, id, labels);
        // GuiItem43 comes here too, as it has no class of its own and gets its size in the base
        // constructor.
        default: return new GuiItemParameter(area, id, kind, labels);
    }
}

}  // namespace vantrel
