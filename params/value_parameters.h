#pragma once
// The items that hold a setting. Each keeps four copies of its value: the
// value itself, the default (reset modes 0 and 1), a second default (modes 3
// and 4) and the reference, the value last taken as the user's own (mode 2).
// Values travel to and from settings files as text: floats "%.09f" trimmed,
// integers "%lld", equaliser points "%.7f" trimmed, list entries by text.
// A settings text is read by the C library's atof in the "C" locale (atoi
// for a switch): a text without a number reads as 0, a number that is not
// finite (NaN, an infinity) leaves the value (and its reference) unchanged.

#include "settings/band_settings.h"
#include "params/parameter.h"

#include <cstdint>
#include <vector>

namespace vantrel {

class ParameterSet;

// Reset modes of a value item.
enum ResetMode : int {
    kResetDefault = 0,
    kResetDefaultOnly = 1,
    kResetReference = 2,
    kResetSecond = 3,
    kResetSecondIfDiffers = 4
};

// Switch: 0 or 1, shown as "YES" or "NO".
class BoolParameter final : public Parameter {
public:
    BoolParameter(TextArea* area, int32_t id, uint8_t value, uint8_t section_switch,
                  const KeyBlock& keys, const char* section, const char* name,
                  const LabelBlock& labels);
    void reset_value(int mode) override;
    bool is_visible() const override;
    const char* value_text(int index) override;
    void set_value_text(int index, const char* text) override;
    float normalized_value(int index) override;
    void set_normalized_value(int index, float x) override;
    const char* display_value() override;
    const char* format_label(int consumer, int variant) override;

    void set_value(uint8_t v);
    void set_second_default(uint8_t v) { second_default_ = v != 0; }
    uint8_t value() const { return value_; }
    uint8_t default_value() const { return default_value_; }
    uint8_t second_default() const { return second_default_; }
    uint8_t reference() const { return reference_; }
    bool is_on_and_enabled() const { return enabled() && value_ != 0; }
    bool is_off_and_enabled() const { return enabled() && value_ == 0; }
    // Given at construction (set on the Enabled switches of processing
    // sections, among others); kept for the interface.
    uint8_t section_switch() const { return section_switch_; }

private:
    uint8_t value_, default_value_, second_default_, reference_;
    uint8_t section_switch_;
};

// Number with limits, a display precision and a position curve.
class FloatParameter : public Parameter {
public:
    FloatParameter(TextArea* area, int32_t id, float min, float max, float norm_scale, float value,
                   int32_t decimals, float curve, const KeyBlock& keys, const char* section,
                   const char* name, const LabelBlock& labels, float factor1);
    void reset_value(int mode) override;
    bool is_visible() const override;
    const char* value_text(int index) override;
    void set_value_text(int index, const char* text) override;
    float normalized_value(int index) override;
    void set_normalized_value(int index, float x) override;
    const char* display_value() override;
    const char* format_label(int consumer, int variant) override;

    void set_value(float v);
    float get_value() const { return value_ + offset_; }
    // Sets the value from its outside form (the value plus the offset).
    void set_external_value(float x) { set_value(x - offset_); }
    // The steps of the shown precision over the range.
    float step_count() const;
    void set_max(float x);
    void set_default(float x) { default_value_ = x; }
    float position() const;
    void set_position(float p);
    virtual const char* format_value(int consumer, int variant);
    virtual void set_display_text(const char* text);
    FloatParameter& set_display_factor(float x);

    float value() const { return value_; }
    float default_value() const { return default_value_; }
    float second_default() const { return second_default_; }
    float reference() const { return reference_; }
    float min() const { return min_; }
    float max() const { return max_; }

protected:
    double shown_value() const { return double(get_value()) * factor1_ * factor2_; }

    float min_, max_;
    float value_, default_value_, second_default_, reference_;
    int32_t decimals_;
    float norm_scale_;
    float curve_;
    uint8_t reverse_;
    float factor1_, factor2_ = 1.0f;
    float offset_ = 0.0f;
};

// Float shown in decibels against a reference level, and as a factor.
class GainParameter : public FloatParameter {
public:
    GainParameter(TextArea* area, int32_t id, float min, float max, float norm_scale, float value,
                  int32_t decimals, float curve, float ref_level, float factor1,
                  const KeyBlock& keys, const char* section, const char* name,
                  const LabelBlock& labels);
    const char* format_label(int consumer, int variant) override;
    const char* format_value(int consumer, int variant) override;
    void set_display_text(const char* text) override;
    double level_db() const;

private:
    float ref_level_;
};

// Float shown together with constant / value (a time shown as a rate, say).
class InverseFloatParameter : public FloatParameter {
public:
    InverseFloatParameter(TextArea* area, int32_t id, float min, float max, float norm_scale,
                          float value, int32_t decimals, float curve, float inverse_constant,
                          float factor1, const KeyBlock& keys, const char* section,
                          const char* name, const LabelBlock& labels);
    const char* format_label(int consumer, int variant) override;

private:
    float inverse_constant_;
};

// 64-bit integer with limits; settings text clamps to them.
class IntParameter : public Parameter {
public:
    IntParameter(TextArea* area, int32_t id, int64_t min, int64_t max, int64_t step, int64_t value,
                 const KeyBlock& keys, const char* section, const char* name,
                 const LabelBlock& labels);
    void reset_value(int mode) override;
    bool is_visible() const override;
    const char* value_text(int index) override;
    void set_value_text(int index, const char* text) override;
    float normalized_value(int index) override;
    void set_normalized_value(int index, float x) override;
    const char* display_value() override;
    const char* format_label(int consumer, int variant) override;

    void set_value(int64_t v);
    float position() const;
    float range() const { return float(max_ - min_); }
    void set_position(float p);
    const char* format_value(int consumer, int variant);
    void set_display_text(const char* text);

    int64_t value() const { return value_; }
    int64_t default_value() const { return default_value_; }
    int64_t reference() const { return reference_; }
    int64_t min() const { return min_; }
    int64_t max() const { return max_; }

protected:
    int64_t clamp_to_limits(int64_t v) const;

    int64_t min_, max_, step_;
    int64_t value_, default_value_, second_default_, reference_;
};

// Bit mask of N hexadecimal digits: stored in decimal, displayed in hex.
class HexMaskParameter : public IntParameter {
public:
    HexMaskParameter(TextArea* area, int32_t id, int32_t digits, int64_t value,
                     const KeyBlock& keys, const char* section, const char* name,
                     const LabelBlock& labels);
    const char* display_value() override;
    int32_t digits() const { return digits_; }

private:
    int32_t digits_;
};

// Number of N decimal digits.
class DigitsParameter : public IntParameter {
public:
    DigitsParameter(TextArea* area, int32_t id, int32_t digits, int64_t value, const KeyBlock& keys,
                    const char* section, const char* name, const LabelBlock& labels);
    int32_t digits() const { return digits_; }

private:
    int32_t digits_;
};

// Text of at most `max_length` characters.
class StringParameter : public Parameter {
public:
    StringParameter(TextArea* area, int32_t id, int32_t max_length, const char* initial,
                    const KeyBlock& keys, const char* section, const char* name,
                    const LabelBlock& labels);
    void reset_value(int mode) override;
    const char* value_text(int index) override;
    void set_value_text(int index, const char* text) override;
    float normalized_value(int index) override {
        (void)index;
        return -1.0f;
    }
    const char* display_value() override;
    const char* format_label(int consumer, int variant) override;

    void set_text(const char* text);
    void set_masked(bool b) { masked_ = b; }
    bool masked() const { return masked_ != 0; }
    const char* text() const { return value_.data(); }
    const char* reference() const { return reference_.data(); }
    int32_t max_length() const { return max_length_; }

private:
    int32_t max_length_;
    std::vector<char> value_, default_value_, second_default_, reference_;
    uint8_t masked_ = 0;
};

// One choice of a list: its value, settings-file text and shown text.
struct ListEntry {
    int32_t value;
    const char* text;
    const char* display;
    int32_t spare;
};

inline constexpr int32_t kCustomEntryValue = -9999;

// Choice from a table, optionally with a free "custom" entry.
class ListParameter : public Parameter {
public:
    ListParameter(TextArea* area, int32_t id, const ListEntry* entries, uint8_t custom_allowed,
                  int32_t entry_count, int32_t divisor, int32_t initial_value, const KeyBlock& keys,
                  const char* section, const char* name, const LabelBlock& labels);
    void reset_value(int mode) override;
    bool is_visible() const override;
    const char* value_text(int index) override;
    void set_value_text(int index, const char* text) override;
    float normalized_value(int index) override;
    void set_normalized_value(int index, float x) override;
    const char* display_value() override;
    const char* format_label(int consumer, int variant) override;

    void select_value(int32_t v);
    void set_second_default(int32_t v) { second_default_ = v; }
    int32_t selected_index() const;
    int32_t selected_value() const;
    int32_t entry_count(bool with_custom) const;
    const char* entry_text(int32_t i) const;
    void set_table(const ListEntry* table, int32_t count);
    // A list whose entry table other settings choose (the alternative
    // frequencies and the programme types follow the pre-emphasis time)
    // keeps the rule that chooses it: the table, of the list's length, that
    // the values of a parameter set choose. The passes take the table by
    // it, and a settings import takes it before it reads the list's text,
    // so that a file's text is read against the table the file's own
    // settings choose.
    using TableRule = const ListEntry* (*)(const ParameterSet&);
    void set_table_rule(TableRule rule) { table_rule_ = rule; }
    void take_table_by_rule(const ParameterSet& set);
    // Whether `text` is the settings text of an entry of the table.
    bool has_entry_text(const char* text) const;
    bool custom_selected() const { return custom_selected_ != 0; }
    int32_t reference() const { return reference_; }
    int32_t default_value() const { return default_value_; }

protected:
    // Display text of the selected entry, "" for an empty table.
    const char* selected_display() const;

    const ListEntry* entries_;
    int32_t entry_count_;
    int32_t divisor_;
    int32_t selected_ = -1;
    int32_t default_value_, second_default_, reference_;
    char custom_text_[kLabelSize + 1] = {};
    uint8_t custom_selected_ = 0;
    uint8_t custom_allowed_;
    TableRule table_rule_ = nullptr;
};

// Interface menu: a list with no keys, section or custom entry. A menu
// given a value store (a text of `store_size` characters, terminator
// included, that its owner keeps) holds the text of its choice there: its
// value text is formatted into the store, and setting the value from a
// text brings the store up to date.
class MenuParameter : public ListParameter {
public:
    MenuParameter(TextArea* area, int32_t id, const ListEntry* entries, int32_t entry_count,
                  const char* name, const LabelBlock& labels, char* value_store = nullptr,
                  size_t store_size = 0);
    const char* value_text(int index) override;
    void set_value_text(int index, const char* text) override;
    const char* value_store() const { return value_store_; }

private:
    char* value_store_;
    size_t store_size_;
};

class PresetMenuParameter : public MenuParameter {
public:
    PresetMenuParameter(TextArea* area, int32_t id, const ListEntry* entries, int32_t entry_count,
                        const char* name, const LabelBlock& labels, char* value_store = nullptr,
                        size_t store_size = 0);
    const char* format_label(int consumer, int variant) override;
};

// Equaliser-style curve of up to 256 points on a logarithmic grid from 10 Hz
// to 24 kHz; each point is one settings-file value "<name> <f> Hz".
class EqualizerParameter : public Parameter {
public:
    EqualizerParameter(TextArea* area, int32_t id, uint8_t style, const EqualizerCurve& source,
                       int32_t extra, const KeyBlock& keys, const char* section, const char* name,
                       const LabelBlock& labels);
    void reset_value(int mode) override;
    int value_count() const override { return point_count_; }
    int item_count() const override { return point_count_; }
    const char* value_name(int index) override;
    const char* value_text(int index) override;
    void set_value_text(int index, const char* text) override;
    float normalized_value(int index) override;
    void set_normalized_value(int index, float x) override;
    const char* display_value() override { return "peq"; }
    const char* format_label(int consumer, int variant) override;

    void set_points(const EqualizerCurve& curve);
    const float* points() const { return value_.points.data(); }
    const EqualizerCurve& curve() const { return value_; }
    // The curve mode word copied from the source curve.
    int32_t band_setting() const { return value_.mode; }
    const EqualizerCurve& reference_curve() const { return reference_; }
    EqualizerParameter& set_level(float x);
    // Kept for the interface: the style byte and the extra number given at
    // construction, and the flag byte of the source curve.
    uint8_t style() const { return style_; }
    uint8_t curve_flag() const { return curve_flag_; }
    int32_t extra() const { return extra_; }

private:
    void set_point(int i, float v);

    int32_t point_count_;
    EqualizerCurve value_, default_value_, second_default_, reference_;
    uint8_t style_;
    uint8_t curve_flag_;
    char point_text_[kNameSize + 32] = {};
    int32_t extra_;
    uint8_t has_second_default_ = 0;
};

}  // namespace vantrel
