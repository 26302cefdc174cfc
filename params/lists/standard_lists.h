#pragma once
// The four parameter lists of the system, bound to the engine settings:
// A configuration, B input, repair and dynamics, C multiband, equalisation
// and bass, D interface. Each list registers its group markers, the section
// headers the groups use and the rows built so far; further rows are added
// to the tables in list order.

#include "engine/engine_settings.h"
#include "params/parameter_set.h"

#include <memory>
#include <vector>

namespace vantrel {

// Where the values of the lists live.
struct SettingsPlaces {
    EngineSettings& engine;
    ChainSettings& chain;
};

// False when a Hear switch is on for a block before `block`: the blocks
// after the one being heard are greyed out.
bool hear_allows(const HearSelection& hear, int block);

// Lists A, B, C, D in registration order, bound to `places`, which must
// outlive the ParameterSet that runs them.
std::vector<std::unique_ptr<ParameterList>> make_standard_lists(SettingsPlaces& places);

}  // namespace vantrel
