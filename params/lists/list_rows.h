#pragma once
// What the list files share: the row builders over the engine settings and
// the constructors of the four lists.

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

}  // namespace vantrel
