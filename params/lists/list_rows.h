#pragma once
// What the list files share: the row builders over the engine settings, the
// constructors of the four lists and what their rules read of other rows.

#include <memory>

#include "params/lists/standard_lists.h"
#include "params/param_list.h"

namespace vantrel {

class ListRecords;

// Lists A and D share the records of `records`, which must outlive them.
std::unique_ptr<ParameterList> make_configuration_list(SettingsPlaces& places,
                                                       std::shared_ptr<ListRecords> records);
std::unique_ptr<ParameterList> make_input_dynamics_list(SettingsPlaces& places);
std::unique_ptr<ParameterList> make_multiband_list(SettingsPlaces& places);
std::unique_ptr<ParameterList> make_interface_list(SettingsPlaces& places,
                                                   std::shared_ptr<ListRecords> records);

// The value of the float row `id`, or 0 when no float row has that
// identifier.
template <class S>
float float_value(const ListContext<S>& c, int32_t id) {
    const auto* f = parameter_as<FloatParameter>(c.get(id));
    return f ? f->get_value() : 0.0f;
}

// The value of the whole-number row `id`, or 0 when no such row has that
// identifier.
template <class S>
int64_t int_value(const ListContext<S>& c, int32_t id) {
    const auto* n = parameter_as<IntParameter>(c.get(id));
    return n ? n->value() : 0;
}

}  // namespace vantrel
