#pragma once
// A small settings record and a list over it with one row of every value
// class, a loop, a conditional row and the group markers, for testing the
// list machinery without the engine.

#include "params/param_list.h"

#include <cstring>

namespace vantrel::test {

struct FixturePlaces {
    uint8_t sw = 0;
    float real = 0.5f;
    float gain = 1.0f;
    float inverse = 2.0f;
    int32_t count = 7;
    int32_t mask = 0xBEEF;
    int32_t digits = 42;
    int32_t choice = 2;
    char text[33] = "hello";
    EqualizerCurve curve;
    uint8_t band_on[3] = {0, 1, 0};
    float band_level[3] = {1.0f, 2.0f, 3.0f};
    float drive_minus_one = 0.0f;   // stored as drive - 1
    float float_switch = 0.0f;      // a switch kept in a float
    int32_t mode = 2;               // a list without an own entry
};

// Changed by tests to make the conditional row depend on something other
// than the loop index (the fault the alignment check must catch).
inline bool g_fixture_flip = false;

inline constexpr ListEntry kFixtureChoices[] = {
    {0, "Off", "off", 0}, {1, "Low", "low", 0}, {2, "High", "high", 0}};

using FxRows = RowsFor<FixturePlaces>;
using Fx = FixturePlaces;

inline constexpr Row<Fx> kFixtureRows[] = {
    FxRows::marker(kMarkerAllSettingsStart, "---ALLSETTINGS START---"),
    FxRows::section_header(20000, 0, {"Main"}),
    FxRows::boolean(1, "FxBool", "Fixture", "Switch", {"Switch|%s"}, 0, VT_FIELD(Fx, sw)),
    FxRows::real(2, "FxReal", "Fixture", "Real", {"Real|%.2f"}, 0.0f, 10.0f, 10.0f, 2, 1.0f, 1.0f,
                 VT_FIELD(Fx, real)),
    FxRows::gain(3, "FxGain", "Fixture", "Gain", {"Gain|%+.2f dB (%.2fx)"}, 0.25f, 4.0f, 4.0f, 2,
                 1.0f, 1.0f, 1.0f, VT_FIELD(Fx, gain)),
    FxRows::inverse(4, "FxInv", "Fixture", "Inverse", {"Inverse|%.1f ms (%.1f Hz)"}, 0.1f, 100.0f,
                    100.0f, 1, 2.0f, 1000.0f, 1.0f, VT_FIELD(Fx, inverse)),
    FxRows::integer(5, "FxInt", "Fixture", "Count", {"Count|%d"}, -100, 100, 200,
                    VT_FIELD(Fx, count)),
    FxRows::hex(6, "FxMask", "Fixture", "Mask", {"Mask|%llX"}, 4, VT_FIELD(Fx, mask)),
    FxRows::digits(7, "FxDig", "Fixture", "Digits", {"Digits|%d"}, 3, VT_FIELD(Fx, digits)),
    FxRows::list(8, "FxList", "Fixture", "Choice", {"Choice|%s"}, kFixtureChoices, 3, 1, 2,
                 VT_FIELD(Fx, choice)),
    FxRows::text(9, "FxText", "Other", "Text", {"Text|%s"}, 32, VT_FIELD(Fx, text[0])),
    FxRows::curve(10, "FxPeq", "Other", "PEQ", {"PEQ|"}, 0, 0, VT_FIELD(Fx, curve)),
    FxRows::real(11, "FxDrive", "Other", "Drive", {"Drive|%.2f"}, 0.25f, 4.0f, 4.0f, 2, 1.0f, 1.0f,
                 VT_FIELD(Fx, drive_minus_one)).biased(1.0f),
    FxRows::boolean(12, "FxFSw", "Other", "Float switch", {"F|%s"}, 0, VT_FIELD(Fx, float_switch)),
    FxRows::boolean(13, "FxHear", "Other", "Hear", {"Hear|%s"}, 0, NoField{}, 0).not_saved(),
    FxRows::list(14, "FxMode", "Other", "Mode", {"Mode|%s"}, kFixtureChoices, 3, 0, 2,
                 VT_FIELD(Fx, mode)),
    FxRows::section_header(20001, 1, {"Bands"}),
    FxRows::loop(3, 2),
    FxRows::boolean(100, "FxOn%d", "Bands", "Band %d on", {"Band %d|%%s"}, 0,
                    VT_FIELD(Fx, band_on[i])).numbered_from(1),
    FxRows::real(110, "FxLv%d", "Bands", "Band %d level", {"Level %d|%%.1f"}, 0.0f, 10.0f, 10.0f, 1,
                 1.0f, 1.0f, VT_FIELD(Fx, band_level[i])).numbered_from(1)
        .enabled_when([](const ListContext<Fx>& c) { return c.state.band_on[c.index] != 0; }),
    FxRows::choose([](int32_t) { return !g_fixture_flip; }),
    FxRows::caption(30, "Caption"),
    FxRows::blank(),
    FxRows::section_header(20002, 1, {"Tail"}),
    FxRows::config_end(),
    FxRows::marker(kMarkerAllSettingsEnd, "---ALLSETTINGS END---"),
};

inline std::vector<std::unique_ptr<ParameterList>> fixture_lists(FixturePlaces& places) {
    std::vector<std::unique_ptr<ParameterList>> lists;
    lists.push_back(make_row_list("fixture", places, kFixtureRows, {.resets_counter = true}));
    return lists;
}

}  // namespace vantrel::test
