/*
 * Keeps one Hear flag set and lets the blocks up to the heard one through.
 */
#include "params/lists/standard_lists.h"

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
        // The previous selection never displaces a candidate: flags 2 and 5 give 5 after 2, but 2
        // after 5.
        if (candidate == 99 || j != previous) candidate = j;
    }
    hear.selected = candidate;
    if (candidate >= 99 || set_count < 2) return false;
    for (int32_t j = 0; j < HearSelection::kBlocks; ++j) hear.flags[size_t(j)] = j == candidate ? 1 : 0;
    return true;
}

}  // namespace vantrel
