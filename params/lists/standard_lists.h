#pragma once
// The four parameter lists of the system, bound to the engine settings:
// A configuration, B input, repair and dynamics, C multiband, equalisation
// and bass, D interface. Each list registers its group markers, the section
// headers the groups use and the rows built so far; further rows are added
// to the tables in list order.

#include "settings/engine_settings.h"
#include "params/parameter_set.h"

#include <memory>
#include <vector>

namespace vantrel {

struct RdsStationSettings;
struct UecpSettings;
class RdsTemplates;
class TapSet;

// Where the values of the lists live. The RDS records belong to the RDS
// encoder, whose own PS and RadioText templates the text rows read and set,
// and the multiplex-output byte to the engine's configuration update; where
// they are not given, the configuration list keeps records (and templates)
// of its own (and reads the byte as 0).
struct SettingsPlaces {
    EngineSettings& engine;
    ChainSettings& chain;
    RdsStationSettings* rds = nullptr;
    UecpSettings* uecp = nullptr;
    const uint8_t* multiplex_output = nullptr;
    TapSet* interface = nullptr;  // the interface settings record (null: the lists keep their own)
    RdsTemplates* rds_templates = nullptr;  // the encoder's (null: the lists keep their own)
    // Holds "Post amplifier - Limit at 0 dB" for engine settings built
    // without their taps record (whose byte it is otherwise).
    uint8_t post_amplifier_limit_without_taps = 1;
};

// False when a Hear switch is on for a block before `block`: the blocks
// after the one being heard are greyed out.
bool hear_allows(const HearSelection& hear, int block);

// Keeps at most one Hear flag set: the flag set last wins (a set flag other
// than the previous selection; the highest when several are new), and
// `selected` follows (99 when none is set). True only when other flags had
// to be cleared.
bool hear_select(HearSelection& hear);

// Lists A, B, C, D in registration order, bound to `places`, which must
// outlive the ParameterSet that runs them.
std::vector<std::unique_ptr<ParameterList>> make_standard_lists(SettingsPlaces& places);

}  // namespace vantrel
