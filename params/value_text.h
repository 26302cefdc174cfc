#pragma once
// A value's text as a settings document gives it: the text given to its
// row, a number the row cannot hold refused, and the line that tells a
// value the row does not take as it is written.

#include <string>

namespace vantrel {

class Parameter;

// A value a settings document gives a row, as it is written, and what the
// row made of it: its value text once the document (and the conversions
// of older entries) are read, and for a list whether the text is one of
// its entries.
struct NamedValue {
    Parameter* parameter;
    int element;
    std::string text;
    std::string read;
    bool listed = false;
    // The text is "nan" or "inf", or a number beyond the range of the float
    // a setting that takes fractions holds: refused, the row keeping its
    // value.
    bool refused = false;
};

// Gives one value of a parameter the text a settings document holds for it,
// unless the text names no number a number row can hold ("nan", "inf", or
// for a setting that takes fractions a number beyond a float's range):
// such a text is refused with a message and the value keeps what it has.
// False when refused.
bool import_value_text(Parameter& parameter, int element, const char* text);

// Gives one value its text; `tell` says whether a refusal is told at once,
// with the value kept (a curve point named like the one before it takes
// the same text, told once). A settings document's load tells its refusals
// as the load ends instead, with the rest of its lines.
bool take_value_text(Parameter& p, int element, const char* text, bool tell);

// A value the row does not take as it is written is taken as the row
// takes it, and the reader says so: one line naming the section, the key,
// the text, what is amiss and what is used, told as the load ends with the
// value. Such a value can silence the output or switch a stage on or off
// unasked while the run ends with exit code 0, so the line is the only
// sign of it. An empty text keeps the row's value (a text row's becomes
// empty) and is not told; a stored password is told without its text.
void tell_if_not_as_written(const NamedValue& n);

// A line of a settings document that sets nothing although it is meant for
// a row: its key is the row's key (or that of an older entry read into the
// row) but for letter case and blanks (a blank is part of a key), or with
// ":" in place of "=", or it is the one-sign spelling of a name that holds
// "%%" where the section also holds the line as written. `why` says which,
// after "sets nothing: ".
struct LineSettingNothing {
    Parameter* parameter;
    int element;
    std::string key;    // the line's key, as written (before its separator)
    std::string value;  // the line's value, as written
    std::string why;
    std::string section;   // the section the line is under
    char separator = '=';  // '=', or ':' for a line without "="
};

// Tells such a line, as the values not taken are told: the section, the
// line, why it sets nothing and the value the row is used with (a stored
// password's text is not shown).
void tell_line_setting_nothing(const LineSettingNothing& l);

}  // namespace vantrel
