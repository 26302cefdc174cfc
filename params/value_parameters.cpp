#include "params/value_parameters.h"

#include "engine/float_convert.h"
#include "params/text_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace vantrel {

namespace {

// The reset modes the value classes share: back to the default (and the
// reference with it), to the default only, to the reference, or to the
// second default (and the reference with it). `set` stores a value the way
// the class stores values.
template <typename Default, typename Second, typename Reference, typename Set>
void apply_reset_mode(int mode, const Default& default_value, const Second& second_default,
                      Reference& reference, Set set) {
    switch (mode) {
        case kResetDefault:
            set(default_value);
            reference = default_value;
            break;
        case kResetDefaultOnly: set(default_value); break;
        case kResetReference: set(reference); break;
        case kResetSecond:
        case kResetSecondIfDiffers:
            set(second_default);
            reference = second_default;
            break;
        default: break;
    }
}

bool floats_differ(float a, float b) { return !(a == b); }

// Truncation toward zero into int64, with the out-of-range cases written out.
int64_t trunc_to_i64(double x) {
    if (!(x == x)) return 0;
    if (x >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
    if (x <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
    return int64_t(x);
}

// Reads a settings number as a float, by the C library's atof (a text
// without a number reads as 0); false when no finite float holds it (NaN,
// an infinity, or a number beyond the float range, which narrowed would be
// an infinity), which leaves a value unchanged.
bool read_float(const char* text, float& out) {
    const double v = read_atof(text);
    if (!float_holds(v)) return false;
    out = static_cast<float>(v);
    return true;
}

}  // namespace

// ---------------------------------------------------------------- Bool

BoolParameter::BoolParameter(TextArea* area, int32_t id, uint8_t value, uint8_t section_switch,
                             const KeyBlock& keys, const char* section, const char* name,
                             const LabelBlock& labels)
    : Parameter(area, id, keys, section, name, labels),
      value_(value != 0),
      default_value_(value != 0),
      second_default_(value != 0),
      reference_(value != 0),
      section_switch_(section_switch) {
    kind_ = ParameterKind::Bool;
    remote_settable_ = 1;
}

void BoolParameter::set_value(uint8_t v) {
    uint8_t b = v != 0;
    if (b == value_) return;
    value_ = b;
    mark_value_changed();
}

void BoolParameter::reset_value(int mode) {
    if (id_ == 3951) resettable_ = 1;
    if (!resettable_) return;
    if (mode == kResetSecondIfDiffers && second_default_ == default_value_) return;
    apply_reset_mode(mode, default_value_, second_default_, reference_,
                     [this](auto v) { set_value(v); });
}

bool BoolParameter::is_visible() const {
    if (!base_visible()) return false;
    if (!hide_unless_relevant_) return true;
    return enabled_ && (value_ != default_value_ || reference_ != default_value_);
}

const char* BoolParameter::value_text(int) {
    std::snprintf(slot(kValueSlot), kValueSlotSize, "%d", int(value_));
    return slot(kValueSlot);
}

void BoolParameter::set_value_text(int, const char* text) {
    // The C library's atoi: a text without a number reads as 0.
    if (text && *text) set_value(read_atoi(text) != 0);
    reference_ = value_;
}

float BoolParameter::normalized_value(int) { return value_ ? 1.0f : 0.0f; }
void BoolParameter::set_normalized_value(int, float x) { set_value(x >= 0.5f); }
const char* BoolParameter::display_value() { return value_ ? "YES" : "NO"; }

const char* BoolParameter::format_label(int consumer, int variant) {
    const char* v = variant_text(variant);
    if (!v || consumer < 0 || consumer >= kConsumerCount) return nullptr;
    FormatArg a = FormatArg::of_text(value_ ? "YES" : "NO");
    format_variant(slot(consumer), size_t(slot_size(consumer)), v, &a, 1);
    return slot(consumer);
}

// ---------------------------------------------------------------- Float

FloatParameter::FloatParameter(TextArea* area, int32_t id, float min, float max, float norm_scale,
                               float value, int32_t decimals, float curve, const KeyBlock& keys,
                               const char* section, const char* name, const LabelBlock& labels,
                               float factor1)
    : Parameter(area, id, keys, section, name, labels),
      min_(min),
      max_(max),
      value_(value),
      default_value_(value),
      second_default_(value),
      reference_(value),
      decimals_(decimals),
      norm_scale_(norm_scale),
      curve_(std::fabs(curve)),
      reverse_(curve < 0),
      factor1_(factor1) {
    kind_ = ParameterKind::Float;
    remote_settable_ = 1;
}

void FloatParameter::set_value(float v) {
    if (!floats_differ(v, value_)) return;
    value_ = v;
    mark_value_changed();
}

void FloatParameter::reset_value(int mode) {
    if (!resettable_) return;
    if (mode == kResetSecondIfDiffers && !floats_differ(second_default_, default_value_)) return;
    apply_reset_mode(mode, default_value_, second_default_, reference_,
                     [this](auto v) { set_value(v); });
}

bool FloatParameter::is_visible() const {
    if (!base_visible()) return false;
    if (!hide_unless_relevant_) return true;
    return enabled_ &&
           (floats_differ(value_, default_value_) || floats_differ(reference_, default_value_));
}

const char* FloatParameter::value_text(int) {
    format_trimmed(slot(kValueSlot), kValueSlotSize, double(value_), 9);
    return slot(kValueSlot);
}

// An empty text sets nothing, the reference included: of the value items
// only the switch takes its value as the reference after an empty text
// (and the text item takes the empty text). The account of what one group
// of preset bodies meets has the reference follow the value after an empty
// text for numbers too; the value items' own account ignores an empty text
// whole for every class but those two, and governs. No preset hands a
// number an empty text, and the reference shows only in a reset to it and
// in whether an item hidden unless relevant shows, neither of which any
// output of the program reaches. The whole-number items keep the same rule.
void FloatParameter::set_value_text(int, const char* text) {
    if (!text || !*text) return;
    float f;
    if (!read_float(text, f)) return;
    set_value(f);
    reference_ = value_;
}

float FloatParameter::normalized_value(int) {
    float n = value_ / norm_scale_;
    return min_ < 0 ? n + 0.5f : n;
}

void FloatParameter::set_normalized_value(int, float x) {
    if (min_ < 0) x -= 0.5f;
    set_value(x * norm_scale_);
}

const char* FloatParameter::display_value() {
    int d = decimals_ < 0 ? 0 : decimals_ > 9 ? 9 : decimals_;
    std::snprintf(display_text_, sizeof display_text_, "%.*f", d, shown_value());
    return display_text_;
}

const char* FloatParameter::format_label(int consumer, int variant) {
    const char* v = variant_text(variant);
    if (!v || consumer < 0 || consumer >= kConsumerCount) return nullptr;
    FormatArg a = FormatArg::of_real(shown_value());
    format_variant(slot(consumer), size_t(slot_size(consumer)), v, &a, 1);
    return slot(consumer);
}

void FloatParameter::set_max(float x) {
    if (!floats_differ(x, max_)) return;
    max_ = x;
    mark_value_changed();
}

float FloatParameter::step_count() const {
    const double steps = std::pow(10.0, double(decimals_)) * (double(max_) - double(min_)) *
                         double(factor1_) * double(factor2_);
    return float(static_cast<int64_t>(steps + 0.5));
}

float FloatParameter::position() const {
    double t = std::pow((double(value_) - min_) / (double(max_) - min_), 1.0 / double(curve_));
    float p = float(t);
    // Below a knee k the position bends to k x (p / k)^2: the square is
    // taken first, then scaled by the knee.
    const auto bend = [](float x, float k) {
        const float q = x / k;
        return k * (q * q);
    };
    if (curve_ > 5) {
        if (p < 0.75f) p = bend(p, 0.75f);
        if (curve_ > 15 && p < 0.5f) p = bend(p, 0.5f);
        if (p < 0.25f) p = bend(p, 0.25f);
        if (curve_ > 15 && p < 0.125f) p = bend(p, 0.125f);
    }
    return p;
}

void FloatParameter::set_position(float p) {
    if (curve_ > 5) {
        if (curve_ > 15 && p < 0.125f) p = 0.125f * std::sqrt(8.0f * p);
        if (p < 0.25f) p = 0.25f * std::sqrt(4.0f * p);
        if (curve_ > 15 && p < 0.5f) p = 0.5f * std::sqrt(2.0f * p);
        if (p < 0.75f) p = 0.75f * std::sqrt(p * 1.3333334f);
    }
    float v = min_ + (max_ - min_) * float(std::pow(double(p), double(curve_)));
    if (curve_ == 1.0f) {
        int d = decimals_ < 0 ? 0 : decimals_ > 9 ? 9 : decimals_;
        double f = std::pow(10.0, d) * factor1_ * factor2_;
        if (f != 0.0) v = float(trunc_to_i32(double(v) * f + 0.5) / f);
    }
    set_value(v);
}

const char* FloatParameter::format_value(int consumer, int variant) {
    const char* v = variant_text(variant);
    if (!v || consumer < 0 || consumer >= kConsumerCount) return nullptr;
    char conv[32];
    first_conversion(conv, v, 'f');
    FormatArg a = FormatArg::of_real(shown_value());
    format_variant(slot(consumer), size_t(slot_size(consumer)), conv, &a, 1);
    return slot(consumer);
}

void FloatParameter::set_display_text(const char* text) {
    if (!text || !*text) return;
    float x = float(read_atof(text) / factor1_ / factor2_);
    if (min_ <= x && x <= max_) set_value(x);
}

FloatParameter& FloatParameter::set_display_factor(float x) {
    if (!floats_differ(x, factor2_)) return *this;
    factor2_ = x;
    mark_value_changed();
    return *this;
}

// ---------------------------------------------------------------- Gain

GainParameter::GainParameter(TextArea* area, int32_t id, float min, float max, float norm_scale,
                             float value, int32_t decimals, float curve, float ref_level,
                             float factor1, const KeyBlock& keys, const char* section,
                             const char* name, const LabelBlock& labels)
    : FloatParameter(area, id, min, max, norm_scale, value, decimals, curve, keys, section, name,
                     labels, factor1),
      ref_level_(ref_level) {
    kind_ = ParameterKind::Gain;
}

// The level includes the display factor: 20 log10(r x factor2), so that
// a row whose display the lists scale shows its level scaled too (the
// post-AGC compressor's relative threshold, 1262 `PACThre`, at 1 shows
// 9.02 dB and x2.83; a value of 0.59 shows +4.44 dB). The account of what
// the preset bodies meet gives 20 log10(value / reference), the factor
// only in the second figure (-4.58 dB there); the gain item's own account
// and the row's own entry put the factor in the level, and govern: they
// say what the label shows, the other only how the bodies' linear values
// read. No export or console line shows a label: an export and -V write
// the value itself.
double GainParameter::level_db() const {
    double r = ref_level_ > 0 ? double(get_value()) / ref_level_ : double(get_value()) + 1.0;
    if (!(r > 0)) return -99.0;
    double l = 20.0 * std::log10(r * factor2_);
    return l < -99.0 || !(l == l) ? -99.0 : l;
}

const char* GainParameter::format_label(int consumer, int variant) {
    const char* v = variant_text(variant);
    if (!v || consumer < 0 || consumer >= kConsumerCount) return nullptr;
    FormatArg a[2] = {FormatArg::of_real(level_db()), FormatArg::of_real(shown_value())};
    format_variant(slot(consumer), size_t(slot_size(consumer)), v, a, 2);
    return slot(consumer);
}

const char* GainParameter::format_value(int consumer, int variant) {
    const char* v = variant_text(variant);
    if (!v || consumer < 0 || consumer >= kConsumerCount) return nullptr;
    char conv[32];
    first_conversion(conv, v, 'f');
    FormatArg a = FormatArg::of_real(level_db());
    format_variant(slot(consumer), size_t(slot_size(consumer)), conv, &a, 1);
    return slot(consumer);
}

void GainParameter::set_display_text(const char* text) {
    if (!text || !*text) return;
    float x = float(std::pow(10.0, read_atof(text) / factor2_ * 0.05));
    if (min_ <= x && x <= max_) set_value(x);
}

// ---------------------------------------------------------------- InverseFloat

InverseFloatParameter::InverseFloatParameter(TextArea* area, int32_t id, float min, float max,
                                             float norm_scale, float value, int32_t decimals,
                                             float curve, float inverse_constant, float factor1,
                                             const KeyBlock& keys, const char* section,
                                             const char* name, const LabelBlock& labels)
    : FloatParameter(area, id, min, max, norm_scale, value, decimals, curve, keys, section, name,
                     labels, factor1),
      inverse_constant_(inverse_constant) {
    kind_ = ParameterKind::InverseFloat;
}

const char* InverseFloatParameter::format_label(int consumer, int variant) {
    const char* v = variant_text(variant);
    if (!v || consumer < 0 || consumer >= kConsumerCount) return nullptr;
    float g = get_value();
    if (g < 0.000001f) g = 0.000001f;
    FormatArg a[2] = {FormatArg::of_real(double(get_value()) * factor1_),
                      FormatArg::of_real(double(inverse_constant_) / g)};
    format_variant(slot(consumer), size_t(slot_size(consumer)), v, a, 2);
    return slot(consumer);
}

// ---------------------------------------------------------------- Int

IntParameter::IntParameter(TextArea* area, int32_t id, int64_t min, int64_t max, int64_t step,
                           int64_t value, const KeyBlock& keys, const char* section,
                           const char* name, const LabelBlock& labels)
    : Parameter(area, id, keys, section, name, labels),
      min_(min),
      max_(max),
      step_(step),
      value_(value),
      default_value_(value),
      second_default_(value),
      reference_(value) {
    kind_ = ParameterKind::Int;
    remote_settable_ = 1;
}

int64_t IntParameter::clamp_to_limits(int64_t v) const {
    if (v < min_) v = min_;
    if (v > max_) v = max_;
    return v;
}

void IntParameter::set_value(int64_t v) {
    if (v == value_) return;
    value_ = v;
    mark_value_changed();
}

void IntParameter::reset_value(int mode) {
    if (!resettable_) return;
    if (mode == kResetSecondIfDiffers && second_default_ == default_value_) return;
    apply_reset_mode(mode, default_value_, second_default_, reference_,
                     [this](auto v) { set_value(v); });
}

bool IntParameter::is_visible() const {
    if (!base_visible()) return false;
    if (!hide_unless_relevant_) return true;
    return enabled_ && (value_ != default_value_ || reference_ != default_value_);
}

const char* IntParameter::value_text(int) {
    std::snprintf(slot(kValueSlot), kValueSlotSize, "%lld", (long long)value_);
    return slot(kValueSlot);
}

// An empty text sets nothing, the reference included, as for the float
// items (FloatParameter::set_value_text says why).
void IntParameter::set_value_text(int, const char* text) {
    if (!text || !*text) return;
    // "nan" and "inf" name no number and leave the value unchanged. A
    // number too large for a double (1e400), which atof reads as an
    // infinity, is still a number beyond the range: held to its end, as
    // 1e300 is.
    const NumberForm form = number_form(text);
    if (form == NumberForm::NotANumber || form == NumberForm::Infinite) return;
    const double v = read_atof(text);
    set_value(clamp_to_limits(trunc_to_i64(v)));
    reference_ = value_;
}

float IntParameter::normalized_value(int) { return float(value_) / float(step_); }

void IntParameter::set_normalized_value(int, float x) {
    set_value(clamp_to_limits(trunc_to_i64(double(float(step_) * x + 0.125f))));
}

const char* IntParameter::display_value() {
    std::snprintf(display_text_, sizeof display_text_, "%lld", (long long)value_);
    return display_text_;
}

const char* IntParameter::format_label(int consumer, int variant) {
    const char* v = variant_text(variant);
    if (!v || consumer < 0 || consumer >= kConsumerCount) return nullptr;
    FormatArg a = FormatArg::of_int(value_);
    format_variant(slot(consumer), size_t(slot_size(consumer)), v, &a, 1);
    return slot(consumer);
}

float IntParameter::position() const { return float(value_ - min_) / float(max_ - min_); }

void IntParameter::set_position(float p) {
    set_value(trunc_to_i64(double(float(min_) + range() * p + 0.5f)));
}

const char* IntParameter::format_value(int consumer, int variant) {
    const char* v = variant_text(variant);
    if (!v || consumer < 0 || consumer >= kConsumerCount) return nullptr;
    char conv[32];
    first_conversion(conv, v, 'i');
    FormatArg a = FormatArg::of_int(value_);
    format_variant(slot(consumer), size_t(slot_size(consumer)), conv, &a, 1);
    return slot(consumer);
}

void IntParameter::set_display_text(const char* text) {
    if (!text || !*text) return;
    const int64_t n = read_atoi(text);
    if (min_ <= n && n <= max_) set_value(n);
}

static int64_t hex_max(int32_t digits) {
    if (digits <= 0) return 0;
    if (4 * digits >= 64) return -1;  // all 64 bits set
    return (int64_t(1) << (4 * digits)) - 1;
}

static int64_t decimal_max(int32_t digits) {
    int64_t m = 1;
    for (int k = 0; k < digits && k < 18; ++k) m *= 10;
    return m - 1;
}

HexMaskParameter::HexMaskParameter(TextArea* area, int32_t id, int32_t digits, int64_t value,
                                   const KeyBlock& keys, const char* section, const char* name,
                                   const LabelBlock& labels)
    : IntParameter(area, id, 0, hex_max(digits), hex_max(digits), value, keys, section, name,
                   labels),
      digits_(digits) {
    kind_ = ParameterKind::HexMask;
}

const char* HexMaskParameter::display_value() {
    std::snprintf(display_text_, sizeof display_text_, "%llx", (unsigned long long)value_);
    return display_text_;
}

DigitsParameter::DigitsParameter(TextArea* area, int32_t id, int32_t digits, int64_t value,
                                 const KeyBlock& keys, const char* section, const char* name,
                                 const LabelBlock& labels)
    : IntParameter(area, id, 0, decimal_max(digits), decimal_max(digits), value, keys, section,
                   name, labels),
      digits_(digits) {
    kind_ = ParameterKind::Digits;
}

// ---------------------------------------------------------------- String

StringParameter::StringParameter(TextArea* area, int32_t id, int32_t max_length,
                                 const char* initial, const KeyBlock& keys, const char* section,
                                 const char* name, const LabelBlock& labels)
    : Parameter(area, id, keys, section, name, labels),
      max_length_(max_length < 0 ? 0 : max_length) {
    kind_ = ParameterKind::String;
    remote_settable_ = 0;
    for (auto* b : {&value_, &default_value_, &second_default_, &reference_}) {
        b->assign(size_t(max_length_) + 1, '\0');
        copy_cut(b->data(), initial, size_t(max_length_));
    }
}

void StringParameter::set_text(const char* text) {
    if (std::strncmp(value_.data(), text ? text : "", size_t(max_length_)) == 0) return;
    copy_cut(value_.data(), text, size_t(max_length_));
    mark_value_changed();
}

void StringParameter::reset_value(int mode) {
    if (!resettable_) return;
    if (mode == kResetSecondIfDiffers &&
        std::strncmp(second_default_.data(), default_value_.data(), size_t(max_length_)) == 0) {
        return;
    }
    switch (mode) {
        case kResetDefault:
            set_text(default_value_.data());
            copy_cut(reference_.data(), default_value_.data(), size_t(max_length_));
            break;
        case kResetDefaultOnly: set_text(default_value_.data()); break;
        case kResetReference: set_text(reference_.data()); break;
        case kResetSecond:
        case kResetSecondIfDiffers:
            set_text(second_default_.data());
            copy_cut(reference_.data(), second_default_.data(), size_t(max_length_));
            break;
        default: break;
    }
}

const char* StringParameter::value_text(int) { return value_.data(); }

void StringParameter::set_value_text(int, const char* text) {
    set_text(text ? text : "");
    copy_cut(reference_.data(), value_.data(), size_t(max_length_));
}

const char* StringParameter::display_value() { return value_.data(); }

const char* StringParameter::format_label(int consumer, int variant) {
    const char* v = variant_text(variant);
    if (!v || consumer < 0 || consumer >= kConsumerCount) return nullptr;
    FormatArg a = FormatArg::of_text(value_.data());
    format_variant(slot(consumer), size_t(slot_size(consumer)), v, &a, 1);
    return slot(consumer);
}

// ---------------------------------------------------------------- List

ListParameter::ListParameter(TextArea* area, int32_t id, const ListEntry* entries,
                             uint8_t custom_allowed, int32_t entry_count, int32_t divisor,
                             int32_t initial_value, const KeyBlock& keys, const char* section,
                             const char* name, const LabelBlock& labels)
    : Parameter(area, id, keys, section, name, labels),
      entries_(entries),
      entry_count_(entries ? (entry_count < 0 ? 0 : entry_count) : 0),
      divisor_(divisor),
      default_value_(initial_value),
      second_default_(initial_value),
      reference_(initial_value),
      custom_allowed_(custom_allowed) {
    kind_ = ParameterKind::List;
    remote_settable_ = 1;
    select_value(initial_value);
}

int32_t ListParameter::selected_index() const {
    int32_t n = entry_count_ + (custom_selected_ ? 1 : 0);
    int32_t s = selected_;
    if (s > n - 1) s = n - 1;
    if (s < 0) s = 0;
    return s;
}

int32_t ListParameter::selected_value() const {
    int32_t i = selected_index();
    if (custom_selected_ && i == entry_count_) return kCustomEntryValue;
    if (entry_count_ == 0) return default_value_;
    return entries_[i].value;
}

void ListParameter::select_value(int32_t v) {
    selected_ = -1;
    if (custom_selected_ && v == kCustomEntryValue) {
        mark_value_changed();
        selected_ = entry_count_;
        return;
    }
    custom_selected_ = 0;
    for (int32_t i = 0; i < entry_count_; ++i) {
        if (entries_[i].value == v) {
            selected_ = i;
            mark_value_changed();
        }
    }
}

void ListParameter::reset_value(int mode) {
    if (!resettable_) return;
    if (mode == kResetSecondIfDiffers && second_default_ == default_value_) return;
    apply_reset_mode(mode, default_value_, second_default_, reference_,
                     [this](auto v) { select_value(v); });
}

bool ListParameter::is_visible() const {
    if (!base_visible()) return false;
    if (!hide_unless_relevant_) return true;
    return enabled_ && (selected_value() != default_value_ || reference_ != default_value_);
}

const char* ListParameter::selected_display() const {
    if (entry_count_ == 0) return "";
    const char* d = entries_[selected_index()].display;
    return d ? d : "";
}

const char* ListParameter::value_text(int) {
    const char* t;
    if (custom_selected_ && selected_index() == entry_count_) {
        t = custom_text_;
    } else if (entry_count_ == 0) {
        t = "";
    } else {
        t = entries_[selected_index()].text;
    }
    copy_cut(slot(kValueSlot), t, kNameSize);
    return slot(kValueSlot);
}

// An empty text selects nothing: a key given without a value keeps a list's
// selection as it keeps the value of every value class but the string, and
// taken as a text it would match no entry and, where a custom entry is
// allowed, make an empty one. A text that changes the selection makes the
// entry's value the reference (the value last taken from a settings text,
// which a reset to the reference goes back to); the entry already selected
// changes nothing, not even the reference. Both are the rules that all the
// value classes keep for a settings text.
void ListParameter::set_value_text(int, const char* text) {
    if (!text || !*text) return;
    bool matched = false;
    for (int32_t i = 0; i < entry_count_; ++i) {
        if (entries_[i].text && std::strcmp(entries_[i].text, text) == 0) {
            matched = true;
            if (i != selected_) {
                mark_value_changed();
                selected_ = i;
                reference_ = entries_[i].value;
            }
        }
    }
    if (matched) {
        custom_selected_ = 0;
    } else if (custom_allowed_) {
        copy_cut(custom_text_, text, kLabelSize);
        custom_selected_ = 1;
        selected_ = entry_count_;
        mark_value_changed();
    } else {
        custom_selected_ = 0;
    }
}

float ListParameter::normalized_value(int) { return float(selected_value()) / float(divisor_); }

void ListParameter::set_normalized_value(int, float x) {
    select_value(trunc_to_i32(double(float(divisor_) * x + 0.125f)));
}

const char* ListParameter::display_value() {
    if (custom_selected_ && selected_index() == entry_count_) return "---";
    return selected_display();
}

const char* ListParameter::format_label(int consumer, int variant) {
    const char* v = variant_text(variant);
    if (!v || consumer < 0 || consumer >= kConsumerCount) return nullptr;
    const char* t =
        (custom_selected_ && selected_index() == entry_count_) ? custom_text_ : selected_display();
    FormatArg a = FormatArg::of_text(t);
    format_variant(slot(consumer), size_t(slot_size(consumer)), v, &a, 1);
    return slot(consumer);
}

int32_t ListParameter::entry_count(bool with_custom) const {
    return entry_count_ + ((with_custom && custom_selected_) ? 1 : 0);
}

const char* ListParameter::entry_text(int32_t i) const {
    if (i == entry_count_) return custom_text_;
    if (i < 0 || i > entry_count_) return "";
    return entries_[i].display ? entries_[i].display : "";
}

void ListParameter::set_table(const ListEntry* table, int32_t count) {
    entries_ = table;
    entry_count_ = table ? (count < 0 ? 0 : count) : 0;
}

void ListParameter::take_table_by_rule(const ParameterSet& set) {
    if (table_rule_ != nullptr) set_table(table_rule_(set), entry_count_);
}

bool ListParameter::has_entry_text(const char* text) const {
    if (text == nullptr) return false;
    for (int32_t i = 0; i < entry_count_; ++i) {
        if (entries_[i].text && std::strcmp(entries_[i].text, text) == 0) return true;
    }
    return false;
}

MenuParameter::MenuParameter(TextArea* area, int32_t id, const ListEntry* entries,
                             int32_t entry_count, const char* name, const LabelBlock& labels,
                             char* value_store, size_t store_size)
    : ListParameter(area, id, entries, 0, entry_count, 0, 0, KeyBlock{}, "", name, labels),
      value_store_(store_size > 0 ? value_store : nullptr),
      store_size_(value_store_ != nullptr ? store_size : 0) {
    kind_ = ParameterKind::Menu;
}

const char* MenuParameter::value_text(int index) {
    const char* t = ListParameter::value_text(index);
    if (value_store_ == nullptr) return t;
    copy_cut(value_store_, t, store_size_ - 1);
    return value_store_;
}

void MenuParameter::set_value_text(int index, const char* text) {
    ListParameter::set_value_text(index, text);
    if (value_store_ != nullptr) value_text(index);
}

PresetMenuParameter::PresetMenuParameter(TextArea* area, int32_t id, const ListEntry* entries,
                                         int32_t entry_count, const char* name,
                                         const LabelBlock& labels, char* value_store,
                                         size_t store_size)
    : MenuParameter(area, id, entries, entry_count, name, labels, value_store, store_size) {
    kind_ = ParameterKind::PresetMenu;
}

const char* PresetMenuParameter::format_label(int consumer, int variant) {
    const char* v = variant_text(variant);
    if (!v || consumer < 0 || consumer >= kConsumerCount) return nullptr;
    FormatArg a = FormatArg::of_text(selected_display());
    format_variant(slot(consumer), size_t(slot_size(consumer)), v, &a, 1);
    return slot(consumer);
}

// ---------------------------------------------------------------- Equalizer

EqualizerParameter::EqualizerParameter(TextArea* area, int32_t id, uint8_t style,
                                       const EqualizerCurve& source, int32_t extra,
                                       const KeyBlock& keys, const char* section, const char* name,
                                       const LabelBlock& labels)
    : Parameter(area, id, keys, section, name, labels),
      point_count_(source.point_count < 0                            ? 0
                   : source.point_count > EqualizerCurve::kMaxPoints ? EqualizerCurve::kMaxPoints
                                                                     : source.point_count),
      value_(source),
      default_value_(source),
      second_default_(source),
      reference_(source),
      style_(style),
      curve_flag_(static_cast<uint8_t>(source.version)),
      extra_(extra) {
    kind_ = ParameterKind::Equalizer;
    remote_settable_ = 1;
    for (auto* c : {&value_, &default_value_, &second_default_, &reference_}) {
        c->change_counter = 0;
        c->point_count = point_count_;
    }
}

void EqualizerParameter::set_point(int i, float v) {
    if (!floats_differ(v, value_.points[size_t(i)])) return;
    value_.points[size_t(i)] = v;
    ++value_.change_counter;
    mark_value_changed();
}

void EqualizerParameter::set_points(const EqualizerCurve& curve) {
    for (int i = 0; i < point_count_; ++i) set_point(i, curve.points[size_t(i)]);
}

void EqualizerParameter::reset_value(int mode) {
    if (!resettable_) return;
    if (mode == kResetSecondIfDiffers && !has_second_default_) return;
    switch (mode) {
        case kResetDefault: {
            EqualizerCurve d = default_value_;
            set_points(d);
            reference_ = default_value_;
            break;
        }
        case kResetDefaultOnly: set_points(default_value_); break;
        case kResetReference: set_points(reference_); break;
        case kResetSecond:
        case kResetSecondIfDiffers:
            set_points(second_default_);
            reference_ = second_default_;
            break;
        default: break;
    }
}

const char* EqualizerParameter::value_name(int index) {
    double f = point_count_ > 0 ? 10.0 * std::pow(2400.0, double(index) / point_count_) : 10.0;
    std::snprintf(point_text_, sizeof point_text_, "%s %d Hz", display_name_,
                  trunc_to_i32(std::floor(f + 0.5)));
    return point_text_;
}

const char* EqualizerParameter::value_text(int index) {
    if (index < 0 || index >= point_count_) return nullptr;
    // Seven decimals, trailing zeros removed; a point that seven decimals
    // would not give back exactly when the text is read again takes the
    // fewest further decimals that do, so an exported curve (a preset's
    // among them) imports as the same curve.
    const float point = value_.points[size_t(index)];
    for (int decimals = 7; decimals <= 12; ++decimals) {
        format_trimmed(slot(kValueSlot), kValueSlotSize, double(point), decimals);
        float back = 0.0f;
        if (read_float(slot(kValueSlot), back) && back == point) break;
    }
    return slot(kValueSlot);
}

// A point outside the curve is passed over: a guard against a plain fault,
// where the account of what the preset bodies meet makes no test and
// leaves the range to the callers. They keep to it (the settings reader
// asks only for the points the curve names, and every built-in preset's
// curves hold exactly their curve's points), but the points sit in a store
// of 256: an element past the curve would set points the curve does not
// have, and one below 0 or past the store would write outside it.
void EqualizerParameter::set_value_text(int index, const char* text) {
    if (index < 0 || index >= point_count_ || !text || !*text) return;
    float f;
    if (!read_float(text, f)) return;
    set_point(index, f);
    reference_.points[size_t(index)] = f;
}

float EqualizerParameter::normalized_value(int index) {
    if (index < 0 || index >= point_count_) return -1.0f;
    return value_.points[size_t(index)] / 32.0f;
}

void EqualizerParameter::set_normalized_value(int index, float x) {
    if (index < 0 || index >= point_count_) return;
    set_point(index, 32.0f * x);
}

const char* EqualizerParameter::format_label(int consumer, int variant) {
    return Parameter::format_label(consumer, variant);
}

EqualizerParameter& EqualizerParameter::set_level(float x) {
    if (!floats_differ(x, value_.level)) return *this;
    value_.level = x;
    ++value_.change_counter;
    mark_value_changed();
    return *this;
}

}  // namespace vantrel
