// The four lists assembled in registration order. This file knows every
// list's constructor and the records two of them share; the lists' shared
// headers know only where the values live (standard_lists.h).
#include "params/lists/list_records.h"
#include "params/lists/list_rows.h"
#include "params/lists/standard_lists.h"

namespace vantrel {

std::vector<std::unique_ptr<ParameterList>> make_standard_lists(SettingsPlaces& places) {
    std::vector<std::unique_ptr<ParameterList>> lists;
    auto records = std::make_shared<ListRecords>(places);
    lists.push_back(make_configuration_list(places, records));
    lists.push_back(make_input_dynamics_list(places));
    lists.push_back(make_multiband_list(places));
    lists.push_back(make_interface_list(places, records));
    return lists;
}

}  // namespace vantrel
