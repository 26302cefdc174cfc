#include "params/lists/standard_lists.h"

#include "params/lists/list_rows.h"

namespace vantrel {

bool hear_allows(const HearSelection& hear, int block) {
    return !(hear.active && hear.selected < block);
}

std::vector<std::unique_ptr<ParameterList>> make_standard_lists(SettingsPlaces& places) {
    std::vector<std::unique_ptr<ParameterList>> lists;
    lists.push_back(make_configuration_list(places));
    lists.push_back(make_input_dynamics_list(places));
    lists.push_back(make_multiband_list(places));
    lists.push_back(make_interface_list(places));
    return lists;
}

}  // namespace vantrel
