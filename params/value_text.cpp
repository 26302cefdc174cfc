#include "params/value_text.h"

#include "params/display_items.h"
#include "params/parameter_set.h"
#include "params/preset_values_beyond_rows.h"
#include "params/text_format.h"
#include "params/value_parameters.h"
#include "platform/shown_text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace vantrel {

namespace {

// Why a number row refuses a settings text, keeping the value it has:
// "nan" is not a number and "inf" is infinite, on every number row (a
// switch's own reading, atoi, would take both as 0 and switch a stage off);
// and a setting that takes fractions, or a curve point, holds no number
// beyond a float's range, which narrowed to a float would be an infinity.
// Any other number is taken as the row takes numbers: a whole-number row
// and a waveform interval hold one beyond their range (1e300, 1e400) to
// its end, a switch reads the whole number it begins with.
enum class Refusal : uint8_t { None, NotANumber, Infinite, BeyondFloat };

Refusal refusal_of(const Parameter& p, const char* text) {
    const ParameterKind kind = p.kind();
    const bool fraction_row = kind == ParameterKind::Float || kind == ParameterKind::Gain ||
                              kind == ParameterKind::InverseFloat ||
                              kind == ParameterKind::Equalizer;
    const bool number_row = fraction_row || kind == ParameterKind::Waveform ||
                            kind == ParameterKind::Int || kind == ParameterKind::HexMask ||
                            kind == ParameterKind::Digits || kind == ParameterKind::Bool;
    if (!number_row || text == nullptr) return Refusal::None;
    switch (number_form(text)) {
        case NumberForm::NotANumber: return Refusal::NotANumber;
        case NumberForm::Infinite: return Refusal::Infinite;
        case NumberForm::Number:
            return fraction_row && !float_holds(read_atof(text)) ? Refusal::BeyondFloat
                                                                 : Refusal::None;
        default: return Refusal::None;
    }
}

// What a refused text is, as its line says it.
const char* refusal_words(Refusal r) {
    switch (r) {
        case Refusal::NotANumber: return "is not a number";
        case Refusal::Infinite: return "is infinite";
        case Refusal::BeyondFloat:
            return "is beyond a float's range (too far from 0 for a setting that takes fractions)";
        default: return "";
    }
}

bool is_c_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The number a number row reads from its settings text. A float, curve,
// waveform or integer row reads it by atof, a hexadecimal number among
// them; a switch by atoi, which reads only the whole number its text begins
// with: no fraction, no exponent ("0.5" is 0, "5e-1" is 5, "1e-400" is 1,
// "0.1e1" is 0), and of a hexadecimal number only the "0" before the "x"
// ("0x1" is 0). Blanks before and after the number are no part of the
// text's meaning; anything else after it is dropped.
struct WrittenNumber {
    bool found = false;  // a number starts the text
    bool more = false;   // something other than blanks follows it
    double value = 0.0;  // the number (0 when none)
    int32_t whole = 0;   // a switch's reading of it: the whole number it begins with
    // A switch's text whose fraction, exponent or hexadecimal digits give
    // the number another value than the whole number the switch reads.
    bool whole_differs = false;
    bool hexadecimal = false;  // the number is written in hexadecimal ("0x1F")
    std::string written;       // the number as written, blanks before it left out
    // The number is not 0 as written, though `value` may be 0: a double
    // holds one too near 0 ("1e-400") as 0.
    bool nonzero = false;
};

// Whether two numbers are the same, compared by their bits (a zero of
// either sign being 0): the program runs with denormals read as zero, so
// an arithmetic comparison would take 4e-324 for 0.
bool same_number(double a, double b) {
    constexpr uint64_t kMagnitude = ~(uint64_t{1} << 63);
    const auto x = std::bit_cast<uint64_t>(a);
    const auto y = std::bit_cast<uint64_t>(b);
    return x == y || ((x & kMagnitude) == 0 && (y & kMagnitude) == 0);
}

WrittenNumber read_written_number(Parameter& p, const char* text) {
    WrittenNumber w;
    const char* end = text;
    w.value = read_atof(text, &end);
    if (parameter_as<BoolParameter>(&p) != nullptr) {
        const char* whole_end = text;
        w.whole = read_atoi(text, &whole_end);
        // Only a fraction, an exponent or the digits of a hexadecimal
        // number after the whole number can make the two readings differ;
        // a whole number too large for the switch is outside its range
        // either way.
        w.whole_differs = end != whole_end && !same_number(w.value, w.whole);
        w.hexadecimal = end != whole_end && (*whole_end == 'x' || *whole_end == 'X');
    }
    w.found = end != text;
    w.nonzero = number_form(text) == NumberForm::Number;
    const char* from = text;
    while (w.found && from < end && is_c_blank(*from)) ++from;
    w.written.assign(from, end);
    const char* rest = end;
    while (is_c_blank(*rest)) ++rest;
    w.more = w.found && *rest != '\0';
    return w;
}

// What a row makes of a number: whether it lies outside the row's range,
// the range ("<min> to <max>"), how the row reads the number where that is
// not as it is written (empty otherwise), and the value used.
struct RowReading {
    bool outside = false;
    std::string range;
    std::string reading;
    std::string used;
};

// Whether the program reads a float as zero: 0 itself, or a denormal,
// which its processing (run with denormals read as zero) takes for 0 of
// its sign.
bool is_read_as_zero(float x) { return std::fabs(x) < std::numeric_limits<float>::min(); }

// A number a row that takes fractions holds as 0 though it is not 0: one
// too near 0 for a float, or even for a double ("1e-400"), which the
// program (run with denormals flushed and read as zero) holds and uses as
// 0, or as -0 for a negative number, as its value text writes it. `held`
// is what the row holds.
void read_as_zero_if_lost(const WrittenNumber& w, float held, RowReading& r) {
    if (!w.nonzero || !is_read_as_zero(held)) return;
    const char* zero = std::signbit(held) ? "-0" : "0";
    r.reading =
        std::string("is read as ") + zero + " (too near 0 for a setting that takes fractions)";
    r.used = zero;
}

// A float row keeps the number as it is written (to a float's precision),
// never clamped. Its range counts as reaching the value a built-in preset
// gives it beyond its slider, so that a preset's export reads back without
// a word.
RowReading read_float_row(FloatParameter& f, const char* section, const char* key,
                          const WrittenNumber& w) {
    RowReading r;
    char range[96];
    std::snprintf(range, sizeof range, "%g to %g", static_cast<double>(f.min()),
                  static_cast<double>(f.max()));
    r.range = range;
    r.used = !w.found ? "0" : w.more ? w.written : "it is";
    read_as_zero_if_lost(w, f.value(), r);
    if (!(f.min() < f.max())) return r;
    // The value as the program reads it: a denormal is 0 to it.
    const float v = is_read_as_zero(f.value()) ? 0.0f : f.value();
    float lo = f.min();
    float hi = f.max();
    for (const PresetValueBeyondRow& b : kPresetValuesBeyondRows) {
        if (std::strcmp(b.section, section) != 0 || std::strcmp(b.key, key) != 0) continue;
        lo = std::fmin(lo, b.value);
        hi = std::fmax(hi, b.value);
    }
    r.outside = !(v >= lo && v <= hi);
    return r;
}

// An integer row truncates the number toward zero and clamps it to the
// range. Its range holds that whole number; a fraction the truncation
// drops is told with the whole number read.
RowReading read_int_row(const IntParameter& n, const WrittenNumber& w) {
    RowReading r;
    char range[64];
    std::snprintf(range, sizeof range, "%lld to %lld", static_cast<long long>(n.min()),
                  static_cast<long long>(n.max()));
    r.range = range;
    const double v = std::trunc(w.value);
    // A number too near 0 for a double is a fraction all the same.
    const bool lost = w.nonzero && same_number(w.value, 0.0);
    if (lost || !same_number(v, w.value)) {
        // A number with a fraction lies within the range of a long long.
        r.reading = "is read as the whole number " + std::to_string(static_cast<long long>(v)) +
                    " (a whole-number setting drops the fraction)";
    }
    const auto lo = static_cast<double>(n.min());
    const auto hi = static_cast<double>(n.max());
    r.outside = n.min() < n.max() && !(v >= lo && v <= hi);
    const long long used = v < lo   ? static_cast<long long>(n.min())
                           : v > hi ? static_cast<long long>(n.max())
                                    : static_cast<long long>(v);
    r.used = std::to_string(used);
    return r;
}

// A switch is 0 or 1; it reads the whole number its text begins with, on
// unless 0. Its range holds that whole number, not the value a fraction or
// an exponent would give.
RowReading read_switch_row(const WrittenNumber& w) {
    RowReading r;
    r.range = "0 to 1";
    r.outside = !(w.whole == 0 || w.whole == 1);
    if (w.whole_differs) {
        r.reading = "is read as the whole number " + std::to_string(w.whole) +
                    (w.hexadecimal ? " (a switch reads no hexadecimal number)"
                                   : " (a switch reads no fraction or exponent)");
    }
    r.used = w.whole != 0 ? "1 (on)" : "0 (off)";
    return r;
}

// A waveform display holds its interval to the shortest and the longest
// it shows.
RowReading read_waveform_row(WaveformParameter& d, const WrittenNumber& w) {
    RowReading r;
    char range[64];
    std::snprintf(range, sizeof range, "%g to %g",
                  static_cast<double>(WaveformParameter::kShortestInterval),
                  static_cast<double>(WaveformParameter::kLongestInterval));
    r.range = range;
    // Compared as the double it is read as: a number beyond a float's range
    // lies outside the intervals too.
    const double v = w.value;
    r.outside = !(v >= static_cast<double>(WaveformParameter::kShortestInterval) &&
                  v <= static_cast<double>(WaveformParameter::kLongestInterval));
    const char* now = d.value_text(0);
    r.used = now != nullptr ? now : "";
    return r;
}

// A curve point keeps the number as it is written (to a float's
// precision); it has no range.
RowReading read_curve_point(const EqualizerParameter& e, int element, const WrittenNumber& w) {
    RowReading r;
    r.used = !w.found ? "0" : w.written;
    if (element >= 0 && element < e.value_count()) {
        read_as_zero_if_lost(w, e.points()[static_cast<size_t>(element)], r);
    }
    return r;
}

// What is amiss with a value, and what the row uses instead: nothing to
// tell when `amiss` stays empty.
struct Told {
    std::string amiss;
    std::string used;
};

// A text that holds no number (read as 0), more than a number (the rest is
// dropped), a number outside its row's range, or a number its row reads as
// another number (a switch as the whole number its text begins with, an
// integer row without its fraction, a float too near 0 as 0), is taken as
// the row takes it (a float or a curve point as it is written, never
// clamped; an integer and a waveform interval held to the range; a switch
// on unless the whole number its text begins with is 0).
Told number_told(Parameter& p, int element, const char* text) {
    const char* section = p.section_name();
    const char* key = p.value_name(element);
    const WrittenNumber w = read_written_number(p, text);
    RowReading r;
    if (auto* f = parameter_as<FloatParameter>(&p)) {
        r = read_float_row(*f, section, key, w);
    } else if (auto* n = parameter_as<IntParameter>(&p)) {
        r = read_int_row(*n, w);
    } else if (parameter_as<BoolParameter>(&p) != nullptr) {
        r = read_switch_row(w);
    } else if (auto* d = parameter_as<WaveformParameter>(&p)) {
        r = read_waveform_row(*d, w);
    } else if (auto* e = parameter_as<EqualizerParameter>(&p)) {
        r = read_curve_point(*e, element, w);
    } else {
        return {};
    }
    // What the row makes of the number itself: how it reads it, and that
    // it lies outside the range.
    std::string of_number = r.reading;
    if (r.outside) {
        of_number +=
            (of_number.empty() ? "is outside its range " : ", outside its range ") + r.range;
    }
    Told t;
    if (!w.found || w.more) {
        t.amiss = w.found ? "holds more than a number" : "holds no number";
        if (!of_number.empty()) t.amiss += ", and " + (w.found ? w.written : "0") + " " + of_number;
    } else if (!of_number.empty()) {
        t.amiss = of_number;
    } else {
        return {};
    }
    t.used = r.used;
    return t;
}

// A text longer than its row holds is cut: a text row's to its length, a
// list's own entry to the 127 characters its value text gives.
Told cut_told(size_t written, size_t held) {
    if (written <= held) return {};
    return Told{"is longer than the " + std::to_string(held) + " characters its row holds",
                "its first " + std::to_string(held) + " characters"};
}

// A value the load's rules changed after it was read (a gate level raised
// to its band's freeze level, say): told with the value the load ends
// with, and its range when that lies outside it.
Told changed_told(Parameter& p, int element, const std::string& now) {
    Told t{"is changed by the load's rules", now};
    RowReading r;
    const WrittenNumber w = read_written_number(p, now.c_str());
    if (auto* f = parameter_as<FloatParameter>(&p)) {
        r = read_float_row(*f, p.section_name(), p.value_name(element), w);
    } else if (auto* n = parameter_as<IntParameter>(&p)) {
        r = read_int_row(*n, w);
    }
    if (r.outside) t.amiss += ", to a value outside its range " + r.range;
    return t;
}

// Whether the load's rules moved a number row's value from what its text
// gave. A float that comes back within its rounding (a value the settings
// places keep in another form, as an old flat response is kept on its
// newer scale) is the same value. Switches are not asked: some read back
// as a constant (the profile switch, which the import has already used).
bool changed_by_rules(Parameter& p, const std::string& read, const std::string& now) {
    if (read == now) return false;
    if (parameter_as<IntParameter>(&p) != nullptr) return true;
    if (parameter_as<FloatParameter>(&p) == nullptr) return false;
    const auto a = static_cast<float>(read_atof(read.c_str()));
    const auto b = static_cast<float>(read_atof(now.c_str()));
    const float rounding =
        4.0f * std::numeric_limits<float>::epsilon() * std::fmax(std::fabs(a), std::fabs(b));
    return !(std::fabs(a - b) <= rounding);
}

// The value a row keeps, as a told line names it: a switch's with what
// it means.
std::string kept_value(Parameter& p, int element) {
    const char* text = p.value_text(element);
    const std::string now = text != nullptr ? text : "";
    if (auto* b = parameter_as<BoolParameter>(&p)) return b->value() != 0 ? "1 (on)" : "0 (off)";
    return now;
}

Told told_of(const NamedValue& n) {
    Parameter& p = *n.parameter;
    // A refused number leaves the value the row had (for a settings file,
    // read over reset values, the reset value), which the line names.
    if (n.refused) {
        return Told{refusal_words(refusal_of(p, n.text.c_str())), kept_value(p, n.element)};
    }
    const char* now_text = p.value_text(n.element);
    const std::string now = now_text != nullptr ? now_text : "";
    if (auto* l = parameter_as<ListParameter>(&p)) {
        // A text that matches no entry keeps the value (a list with an own
        // entry takes the text as that entry).
        if (!n.listed && !l->custom_selected()) return Told{"matches no entry", now};
        if (!n.listed) return cut_told(n.text.size(), static_cast<size_t>(kNameSize));
    }
    if (auto* s = parameter_as<StringParameter>(&p))
        return cut_told(n.text.size(), static_cast<size_t>(s->max_length()));
    if (changed_by_rules(p, n.read, now)) return changed_told(p, n.element, now);
    return number_told(p, n.element, n.text.c_str());
}

}  // namespace

void tell_if_not_as_written(const NamedValue& n) {
    if (n.text.empty()) return;
    const Told t = told_of(n);
    if (t.amiss.empty()) return;
    Parameter& p = *n.parameter;
    auto* s = parameter_as<StringParameter>(&p);
    const bool hidden = s != nullptr && s->masked();
    std::fprintf(stderr, "Settings: [%s] %s=%s %s; used as %s\n", p.section_name(),
                 p.value_name(n.element),
                 hidden ? "(a text not shown)" : shown_text(n.text).c_str(), t.amiss.c_str(),
                 shown_text(t.used).c_str());
}

void tell_line_setting_nothing(const LineSettingNothing& l) {
    Parameter& p = *l.parameter;
    auto* s = parameter_as<StringParameter>(&p);
    const bool hidden = s != nullptr && s->masked();
    const std::string used = hidden ? "(a text not shown)" : kept_value(p, l.element);
    std::fprintf(stderr, "Settings: [%s] %s%c%s sets nothing: %s; used as %s\n", l.section.c_str(),
                 shown_text(l.key).c_str(), l.separator,
                 hidden ? "(a text not shown)" : shown_text(l.value).c_str(), l.why.c_str(),
                 shown_text(used).c_str());
}

bool take_value_text(Parameter& p, int element, const char* text, bool tell) {
    const Refusal refusal = refusal_of(p, text);
    if (refusal != Refusal::None) {
        // Refused: a NaN or an infinity would reach every stage that reads
        // the row, so the row keeps the value it has, and the line says
        // which.
        if (tell) {
            std::fprintf(stderr, "Settings: [%s] %s=%s %s; used as %s\n", p.section_name(),
                         p.value_name(element), shown_text(text).c_str(), refusal_words(refusal),
                         shown_text(kept_value(p, element)).c_str());
        }
        return false;
    }
    p.set_value_text(element, text);
    return true;
}

bool import_value_text(Parameter& p, int element, const char* text) {
    return take_value_text(p, element, text, true);
}

}  // namespace vantrel
