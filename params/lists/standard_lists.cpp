#include "params/lists/standard_lists.h"

#include "params/lists/list_records.h"
#include "params/lists/list_rows.h"

namespace vantrel {

bool hear_allows(const HearSelection& hear, int block) {
    return !(hear.active && hear.selected < block);
}

bool hear_select(HearSelection& hear) {
    const int32_t previous = hear.selected;
    int set_count = 0;
    int32_t candidate = 99;
    for (int32_t j = 0; j < HearSelection::kBlocks; ++j) {
        if (hear.flags[size_t(j)] == 0) continue;
        ++set_count;
        if (candidate == 99 || j != previous) candidate = j;
    }
    hear.selected = candidate;
    if (candidate >= 99 || set_count < 2) return false;
    for (int32_t j = 0; j < HearSelection::kBlocks; ++j) hear.flags[size_t(j)] = j == candidate ? 1 : 0;
    return true;
}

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
