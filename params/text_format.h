#pragma once
// Text helpers of the settings model: bounded copies, locale-free number
// reading and writing, and a label formatter that never trusts its format.
//
// Settings texts are single-byte text and always use the "C" number form
// (a point as the decimal separator), whatever the process locale says.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace vantrel {

// Copies at most `max_chars` characters of `src` (null reads as empty) into
// `dst` and terminates it; `dst` must hold max_chars + 1 characters.
void copy_cut(char* dst, const char* src, size_t max_chars);

// Reads a decimal number (leading white space, an optional sign, digits, a
// fraction and an exponent; anything after the number is ignored; not the
// hexadecimal form). Returns nothing when no number starts the text, or
// when it is not finite (NaN, infinity, or out of the double range).
std::optional<double> parse_number(const char* text);

// What the C library's atof gives for `text` in the "C" locale, whatever
// the process locale: decimal and hexadecimal numbers ("0x1p4" is 16),
// "inf", "infinity" and "nan" in any case, anything after the number
// ignored, 0.0 when no number starts the text (null reads as empty), an
// infinity beyond the double range. The settings texts of the value items
// are read so. `end`, when given, is set to where the number ends (to
// `text` when no number starts it).
double read_atof(const char* text, const char** end = nullptr);

// What the number a settings text begins with is as it is written, before
// a double holds it: no number; a number whose digits are all 0 ("0",
// "-0.0", "0e9", "0x0"); any other number, however far its exponent takes
// it ("1e-400" is no 0 though a double holds it as 0, "1e400" no infinity
// though a double holds none so large); or the words "nan" and "inf" or
// "infinity" (any case, a sign before them allowed), which atof reads as a
// NaN and an infinity and which are no number.
enum class NumberForm : uint8_t { None, Zero, Number, NotANumber, Infinite };
NumberForm number_form(const char* text);

// Whether a float holds `v` as a finite number once `v` is rounded to the
// nearest float: false for a NaN, an infinity and a number whose magnitude
// reaches the float's largest, 3.40282347e38, by half its last step or
// more (such a number rounds to an infinity).
bool float_holds(double v);

// What the C library's atoi gives for `text` in the "C" locale: a decimal
// integer (anything after it ignored; 0 when none), held at the 32-bit
// range. `end`, when given, is set as read_atof sets it.
int32_t read_atoi(const char* text, const char** end = nullptr);

// `value` printed with "%.<decimals>f" in the "C" form, then trailing zeros
// and a trailing point removed; an empty result becomes "0". 2.0 gives "2",
// 0.5 "0.5", -0.0 "-0". Writes at most `size` - 1 characters.
void format_trimmed(char* out, size_t size, double value, int decimals);

// One argument of a label variant.
struct FormatArg {
    enum Kind : uint8_t { Int, Real, Text } kind;
    int64_t i = 0;
    double d = 0.0;
    const char* s = "";
    static FormatArg of_int(int64_t v) { return {Int, v, 0.0, ""}; }
    static FormatArg of_real(double v) { return {Real, 0, v, ""}; }
    static FormatArg of_text(const char* v) { return {Text, 0, 0.0, v ? v : ""}; }
};

// Prints a label variant ("label|format") with the given arguments into
// `out` (at most `size` - 1 characters, always terminated). Each conversion
// takes the next argument and is printed with the argument's own type, so a
// "%d" given a 64-bit value, a "%s" given a number or a conversion with no
// argument left cannot misread memory; "%n" and "*" widths are copied as
// text. "%%" prints one percent sign.
void format_variant(char* out, size_t size, const char* format, const FormatArg* args,
                    int arg_count);

// The first conversion of `variant` from its first "%" up to and including
// the first `last` character after it (at most 31 characters; to the end of
// the text when `last` does not follow). Empty when there is no "%".
void first_conversion(char* out32, const char* variant, char last);

}  // namespace vantrel
