/*
 * Maps a BodyId to the constant data of one preset body: a name, spans over the step segments of
 * the body tables, and the flags of the post-steps. The registry is a plain array in enumerator
 * order without `none`, so a lookup is an index and needs no search. Nothing here runs a step or
 * copies one; callers get references and spans into static data that stays valid for the whole
 * program. A new body therefore needs an enumerator in the header and a row here at the same
 * position, with its post-step flags beside it.
 */
#include "presets/preset_bodies.h"

#include "presets/body_tables.h"

namespace vantrel {

namespace {

using namespace body_tables;

// In BodyId order.
constexpr PresetBody kBodies[] = {
    {"preset_body_2017_fm", body_2017, 0},
    {"preset_body_4001_fm", body_4001, 0},
    {"preset_body_4009", body_4009, 0},
    {"preset_body_400a", body_400a, 0},
    {"preset_body_4008", body_4008, 0},
    {"preset_body_5003", body_5003, 0},
    {"preset_body_1007_fm", body_1007_fm, 0},
    {"preset_body_1008", body_1008, 0},
    {"preset_body_1009", body_1009, 0},
    {"preset_body_28001", body_28001, 0},
    {"preset_body_20001_fm", body_20001_fm, 0},
    {"preset_body_8005", body_8005, 0},
    {"preset_body_1e002_fm", body_1e002_fm, 0},
    {"preset_body_1e003_fm", body_1e003_fm, 0},
    {"preset_body_1e004_fm", body_1e004_fm, 0},
    {"preset_body_12001", body_12001, kUpgradeDetectorModes | kTableCrossovers},
    {"preset_body_3001_fm", body_3001_fm, 0},
    {"preset_body_300a_fm", body_300a_fm, 0},
    {"preset_body_3005", body_3005, kTableCrossovers},
    {"preset_body_15002", body_15002, 0},
    {"preset_body_24001", body_24001, 0},
    {"preset_body_1c001", body_1c001, 0},
    {"preset_body_13001", body_13001, kTableCrossovers},
    {"preset_body_b0002_fm", body_b0002_fm, 0},
    {"preset_body_23001_fm75", body_23001_fm75, 0},
    {"preset_body_23001_fm50", body_23001_fm50, 0},
    {"preset_body_2016", body_2016, 0},
    {"preset_body_2015", body_2015, 0},
    {"preset_body_2013_fm", body_2013_fm, 0},
    {"preset_body_2001_fm", body_2001_fm, 0},
    {"preset_body_200d", body_200d, kTableCrossovers},
    {"preset_body_200b_fm", body_200b_fm, 0},
    {"preset_body_2009_fm", body_2009_fm, kTableCrossovers},
    {"preset_body_2008", body_2008, kTableCrossovers},
    {"preset_body_2007_fm", body_2007_fm, kTableCrossovers},
    {"preset_body_2005_fm", body_2005_fm, 0},
    {"preset_body_2004_fm75", body_2004_fm75, 0},
    {"preset_body_2004_fm50", body_2004_fm50, 0},
    {"preset_body_2003_fm", body_2003_fm, 0},
    {"preset_body_2002", body_2002, 0},
    {"preset_body_1a001", body_1a001, 0},
    {"preset_body_c004_web", body_c004_web, 0},
    {"preset_body_2009_web", body_2009_web, kTableCrossovers},
    {"preset_body_2017_web", body_2017_web, 0},
    {"preset_body_1006", body_1006, 0},
    {"preset_body_1007_web", body_1007_web, 0},
    {"preset_body_28002", body_28002, 0},
    {"preset_body_27001", body_27001, 0},
    {"preset_body_27002", body_27002, 0},
    {"preset_body_27003", body_27003, 0},
    {"preset_body_27004", body_27004, 0},
    {"preset_body_27005", body_27005, 0},
    {"preset_body_25001", body_25001, 0},
    {"preset_body_25003", body_25003, 0},
    {"preset_body_25002", body_25002, 0},
    {"preset_body_3006", body_3006, 0},
    {"preset_body_3001_web", body_3001_web, 0},
    {"preset_body_3002", body_3002, 0},
    {"preset_body_3003", body_3003, 0},
    {"preset_body_3004", body_3004, 0},
    {"preset_body_300a_web", body_300a_web, 0},
    {"preset_body_300b", body_300b, 0},
    {"preset_body_4001_web", body_4001_web, 0},
    {"preset_body_4003", body_4003, 0},
    {"preset_body_4004", body_4004, 0},
    {"preset_body_1e002_web", body_1e002_web, 0},
    {"preset_body_1e003_web", body_1e003_web, 0},
    {"preset_body_1e004_web", body_1e004_web, 0},
    {"preset_body_1f001", body_1f001, 0},
    {"preset_body_26001", body_26001, 0},
    {"preset_body_5001", body_5001, 0},
    {"preset_body_19004", body_19004, 0},
    {"preset_body_19002", body_19002, 0},
    {"preset_body_3009", body_3009, 0},
    {"preset_body_1d001", body_1d001, 0},
    {"preset_body_1d003", body_1d003, 0},
    {"preset_body_1d004", body_1d004, 0},
    {"preset_body_7001", body_7001, kTableCrossovers},
    {"preset_body_b0002_web", body_b0002_web, 0},
    {"preset_body_29001", body_29001, 0},
    {"preset_body_20001_web", body_20001_web, 0},
    {"preset_body_20002", body_20002, 0},
    {"preset_body_21001", body_21001, 0},
    {"preset_body_22005", body_22005, 0},
    {"preset_body_22004", body_22004, 0},
    {"preset_body_22002", body_22002, 0},
    {"preset_body_22003", body_22003, 0},
    {"preset_body_22001", body_22001, 0},
    {"preset_body_8004", body_8004, 0},
    {"preset_body_8006", body_8006, 0},
    {"preset_body_9001", body_9001, kTableCrossovers},
    {"preset_body_a006", body_a006, 0},
    {"preset_body_c004_generic", body_c004_generic, 0},
    {"preset_body_c005", body_c005, 0},
    {"preset_body_c006", body_c006, 0},
    {"preset_body_d001", body_d001, kTableCrossovers},
    {"preset_body_23001_web", body_23001_web, 0},
    {"preset_body_f001", body_f001, 0},
    {"preset_body_2013_web", body_2013_web, 0},
    {"preset_body_200b_web", body_200b_web, kUpgradeDetectorModes | kTableCrossovers},
    {"preset_body_2007_web", body_2007_web, kTableCrossovers},
    {"preset_body_2006", body_2006, 0},
    {"preset_body_2005_web", body_2005_web, 0},
    {"preset_body_2004_web", body_2004_web, 0},
    {"preset_body_2003_web", body_2003_web, 0},
    {"preset_body_2001_web", body_2001_web, 0},
    {"preset_body_11001", body_11001, 0},
    {"preset_body_18001_generic", body_18001_generic, 0},
    {"preset_body_18001_web", body_18001_web, 0},
    {"preset_body_18001_fm", body_18001_fm, 0},
    {"inline body 0x2011", inline_2011, kHalfwayFallbackClip},
    {"inline body 0x2010", inline_2010, 0},
    {"inline body 0x1005", inline_1005, kHalfwayFallbackClip},
    {"inline body 0x16001", inline_16001, kHalfwayFallbackClip},
    {"inline body 0x15001", inline_15001, 0},
};

// Stands in for BodyId::none, which has no row in the table. Its segment list is empty and its
// post-step flags are 0, so built() returns false and there is nothing to replay. Being a static
// object, it can be returned by reference like a real row.
constexpr PresetBody kNoBody{};

// Enumerators count up from none = 0, so the value of the last one equals the number of real
// bodies. A row or enumerator added on one side alone stops the build here. The check compares
// counts, not order: two swapped rows would still compile and hand out each other's body. A body
// added after inline_15001 must take its place in this line.
static_assert(std::size(kBodies) == static_cast<std::size_t>(BodyId::inline_15001));

}  // namespace

// Returns a reference into static storage, so the caller may keep it and must not free it. `id`
// has to be an enumerator of BodyId, because the index below is not range checked.
const PresetBody& preset_body(BodyId id) {
    // This test must come before the indexing: none is 0, and 0 - 1 in the unsigned std::size_t
    // wraps to its largest value, far outside the table.
    if (id == BodyId::none) return kNoBody;
    // The minus one makes up for none having no row. preset_body_2017_fm has the value 1 and takes
    // row 0, preset_body_4001_fm has 2 and takes row 1, and inline_15001 takes the last row.
    return kBodies[static_cast<std::size_t>(id) - 1];
}

// The span views the table itself, so element i is the body of the BodyId with value i + 1. The
// empty body that preset_body gives for none is not among the elements.
std::span<const PresetBody> preset_bodies() { return kBodies; }

}  // namespace vantrel
