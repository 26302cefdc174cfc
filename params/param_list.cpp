/*
 * Translates the row kinds of the parameter tables into parameter kinds, and prepares a set's
 * labels for display without translation by taking the braces out of their texts.
 */
#include "params/param_list.h"

namespace vantrel {

ParameterKind row_parameter_kind(RowKind k, ParameterKind display_kind) {
    switch (k) {
        case RowKind::Bool: return ParameterKind::Bool;
        case RowKind::Float: return ParameterKind::Float;
        case RowKind::Gain: return ParameterKind::Gain;
        case RowKind::InverseFloat: return ParameterKind::InverseFloat;
        case RowKind::Int: return ParameterKind::Int;
        case RowKind::HexMask: return ParameterKind::HexMask;
        case RowKind::Digits: return ParameterKind::Digits;
        case RowKind::List: return ParameterKind::List;
        case RowKind::String: return ParameterKind::String;
        case RowKind::Equalizer: return ParameterKind::Equalizer;
        case RowKind::Section: return ParameterKind::Section;
        case RowKind::Marker: return ParameterKind::Marker;
        case RowKind::Caption: return ParameterKind::Caption;
        case RowKind::Spacer: return ParameterKind::Spacer;
        case RowKind::LayoutRef: return ParameterKind::LayoutRef;
        case RowKind::Action: return ParameterKind::Action;
        // A Display row has no kind of its own and takes the one the caller passes; the argument
        // is ignored for the other rows.
        case RowKind::Display: return display_kind;
        default: return ParameterKind::Blank;
    }
}

void load_untranslated_labels(ParameterSet& set) {
    for (int32_t p = 0; p < set.count(); ++p) {
        Parameter* item = set.at(p);
        LabelBlock plain = item->labels();
        // At most four texts are handled, even if `count` is larger.
        for (int k = 0; k < plain.count && k < 4; ++k) {
            char* t = plain.text[k];
            // Compacts the text in place: `w` never overtakes `r`, so the result always fits, and
            // "{Gain} dB" becomes "Gain dB". The terminator must follow the loop, since `w` may
            // stop short of the old end.
            char* w = t;
            for (char* r = t; *r; ++r) {
                if (*r != '{' && *r != '}') *w++ = *r;
            }
            *w = '\0';
        }
        item->set_labels(plain);
    }
    set.label_cache()[2] = -1;
    set.label_cache()[3] = -1;
}

}  // namespace vantrel
