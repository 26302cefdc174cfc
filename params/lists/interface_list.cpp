// List D: the interface list (never saved).
#include "params/lists/list_rows.h"

namespace vantrel {

std::unique_ptr<ParameterList> make_interface_list(SettingsPlaces& places) {
    // The interface list registers nothing yet.
    return std::make_unique<RowList<SettingsPlaces>>("interface", places, nullptr, 0,
                                                     RowList<SettingsPlaces>::Options{});
}

}  // namespace vantrel
