#pragma once
// A parameter's value as one number, whatever its class.

#include "params/parameter_set.h"

namespace vantrel::test {

// A switch, a number, a whole number, a list's selected value or a curve
// point; -12345 when the identifier names no value parameter.
inline double value_of(ParameterSet& set, int32_t id, int element = 0) {
    Parameter* p = set.find(id);
    if (auto* b = parameter_as<BoolParameter>(p)) return b->value();
    if (auto* f = parameter_as<FloatParameter>(p)) return f->get_value();
    if (auto* i = parameter_as<IntParameter>(p)) return double(i->value());
    if (auto* l = parameter_as<ListParameter>(p)) return l->selected_value();
    if (auto* e = parameter_as<EqualizerParameter>(p)) return e->points()[element];
    return -12345.0;
}

}  // namespace vantrel::test
