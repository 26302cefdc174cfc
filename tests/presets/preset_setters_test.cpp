// The preset setters and the body interpreter on the system's parameter
// lists: the texts the setters hand on, how the parameter classes take them,
// the post-steps, and values of the built bodies right after they ran
// (before the dispatcher's apply), among them values outside a parameter's
// limits, very small numbers and single-point dips of curves.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "presets/preset_bodies.h"
#include "presets/preset_catalogue.h"
#include "tests/params/lists_fixture.h"
#include "tests/presets/parameter_values.h"

namespace vantrel::test {
namespace {

// Being a text parameter, it shows exactly which characters a setter hands over, before any number
// parsing, list matching or limit can change them.
constexpr int32_t kRecentFile = 9054;  // a text parameter: it keeps every text as handed

// GoogleTest builds a new fixture for each TEST_F, so nothing a step writes reaches another test.
// Within one test the cases share this parameter set, so a later case starts from what the earlier
// ones left.
class PresetSetters : public ::testing::Test {
protected:
    // The setters write to whatever set the catalogue points at and skip their work when it points
    // at none, so the pointer has to be in place before the first step. It refers to the fixture's
    // own member, which outlives the use the tests make of it.
    PresetSetters() : set(make_standard_lists(places.places)) { catalogue.current_parameter_set = &set; }

    // Reads from the fixture's set directly, not through the catalogue, so it still works after a
    // test has cleared the catalogue's pointer. The element matters for curves, where it picks the
    // point; single values use element 0.
    double value(int32_t id, int element = 0) { return value_of(set, id, element); }
    const char* recent_file() { return parameter_as<StringParameter>(set.find(kRecentFile))->text(); }

    // Must stay declared ahead of the set: members are initialised in declaration order, and the
    // set's lists are built on these places.
    ListsPlaces places;
    ParameterSet set;
    PresetCatalogue catalogue;
};

// A flag becomes "1" only for the byte 1, so 2 gives "0". A float is widened to double and printed
// with nine decimals: 12.583f becomes 12.583000183, while 4e-10 lies below the rounding point of
// 5e-10 and becomes 0.000000000. Text passes through as it is.
TEST_F(PresetSetters, StepsHandTheirValuesOnAsSettingsText) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the fixture's
        // catalogue is handed in when the case runs.
        void (*step)(PresetCatalogue&);
        const char* text;
    };
    const Case cases[] = {
        {"flag 1", [](PresetCatalogue& c) { c.set_bool_param(kRecentFile, 1); }, "1"},
        {"flag 0", [](PresetCatalogue& c) { c.set_bool_param(kRecentFile, 0); }, "0"},
        {"a flag byte other than 1", [](PresetCatalogue& c) { c.set_bool_param(kRecentFile, 2); }, "0"},
        {"one", [](PresetCatalogue& c) { c.set_float_param(kRecentFile, 1.0f); }, "1.000000000"},
        {"a small number", [](PresetCatalogue& c) { c.set_float_param(kRecentFile, 2.2565e-05f); }, "0.000022565"},
        {"below half the ninth decimal", [](PresetCatalogue& c) { c.set_float_param(kRecentFile, 4e-10f); },
         "0.000000000"},
        {"the float widened", [](PresetCatalogue& c) { c.set_float_param(kRecentFile, 12.583f); }, "12.583000183"},
        {"negative", [](PresetCatalogue& c) { c.set_float_param(kRecentFile, -0.25f); }, "-0.250000000"},
        {"text unchanged", [](PresetCatalogue& c) { c.set_string_param(kRecentFile, "RMS (improved)"); },
         "RMS (improved)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.step(catalogue);
        // Compares the characters, so a change in the number of decimals fails here even where the
        // number would read back the same.
        EXPECT_STREQ(recent_file(), c.text);
    }
}

TEST_F(PresetSetters, ParametersTakeTheTextsAsFromASettingsFile) {
    struct Case {
        const char* what;
        void (*step)(PresetCatalogue&);
        int32_t id;
        double expected;
    };
    // The order counts: the case with the wrong letter case expects the 4 that the case before it
    // selected, so moving either one changes what "unchanged" means.
    const Case cases[] = {
        // 873 "Detection type band 1": "Peak" 0, "RMS (improved)" 4, "RMS" 1.
        {"a list entry by its text", [](PresetCatalogue& c) { c.set_string_param(873, "RMS (improved)"); }, 873, 4},
        {"a list text in another case matches nothing: unchanged",
         [](PresetCatalogue& c) { c.set_string_param(873, "rms (improved)"); }, 873, 4},
        {"\"RMS\" is the compatibility entry", [](PresetCatalogue& c) { c.set_string_param(873, "RMS"); }, 873, 1},
        // 829 "Number of bands" is a whole number from 1 to 9.
        {"a number on a whole-number parameter", [](PresetCatalogue& c) { c.set_float_param(829, 3.0f); }, 829, 3},
        {"cut toward zero", [](PresetCatalogue& c) { c.set_float_param(829, 3.9f); }, 829, 3},
        {"held within its limits", [](PresetCatalogue& c) { c.set_float_param(829, 25.0f); }, 829, 9},
        // 1262 "Relative threshold level" has a lower limit of 0.088: numbers are not clamped.
        {"a number below its limit", [](PresetCatalogue& c) { c.set_float_param(1262, 0.0f); }, 1262, 0.0},
        {"the later of two steps wins",
         [](PresetCatalogue& c) { c.set_float_param(6, 2.0f); c.set_float_param(6, 3.0f); }, 6, 3.0},
        {"a curve point at its element", [](PresetCatalogue& c) { c.set_float_param_at(1004, 17, -3.5f); }, 1004,
         -3.5},
        {"a number given as text", [](PresetCatalogue& c) { c.set_string_param(2344, "0.015699999"); }, 2344,
         double(0.015699999f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.step(catalogue);
        // Only the curve 1004 is read at point 17, the point its step wrote; the other ids hold
        // their value at element 0.
        EXPECT_EQ(value(c.id, c.id == 1004 ? 17 : 0), c.expected);
    }
}

// Two ways for a step to do nothing: an id that names no parameter, and a catalogue without a set.
// Neither may crash or touch another parameter, for which id 6 stands as the sample.
TEST_F(PresetSetters, StepsThatNameNoParameterOrHaveNoSetAreSkipped) {
    const double before = value(6);
    catalogue.set_float_param(999999, 1.0f);
    catalogue.set_bool_param(-1, 1);
    catalogue.set_string_param(999999, "x");
    catalogue.set_float_param_at(999999, 3, 1.0f);
    // From here on the setter, the detector upgrade and a whole body must each return without a
    // set to work on. Both the 7.0 step and the body, which sets id 6 to 10.0 when it has a set,
    // aim at the parameter checked below.
    catalogue.current_parameter_set = nullptr;
    catalogue.set_float_param(6, 7.0f);
    catalogue.upgrade_detector_modes();
    catalogue.run_body(preset_body(BodyId::preset_body_1007_web));
    EXPECT_EQ(value(6), before);
}

// A detector on "RMS" (entry 1) moves to "RMS (improved)" (entry 4), and the number paired with it
// is multiplied by 1.175: 0.5 becomes 0.5875 and 2.0 becomes 2.35. "Peak" and detectors already on
// the improved entry keep both their type and their number.
TEST_F(PresetSetters, UpgradeTurnsRmsDetectionIntoImprovedRmsOnce) {
    catalogue.set_string_param(875, "RMS");      // band 3 of Multiband Compressor 3
    catalogue.set_float_param(895, 0.5f);
    catalogue.set_string_param(873, "Peak");     // band 1
    catalogue.set_float_param(893, 0.5f);
    catalogue.set_string_param(1532, "RMS");     // Post Agc Compressor
    catalogue.set_float_param(1262, 2.0f);
    catalogue.set_string_param(822, "RMS (improved)");  // Singleband Compressor 2
    catalogue.set_float_param(552, 1000.0f);
    // The second pass expects the same values because the first left no detector on entry 1.
    // Scaling again would turn 0.5875 into about 0.69.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "first run" : "second run");
        catalogue.upgrade_detector_modes();
        EXPECT_EQ(value(875), 4);
        EXPECT_EQ(value(895), double(0.5875f));
        EXPECT_EQ(value(873), 0);
        EXPECT_EQ(value(893), 0.5);
        EXPECT_EQ(value(1532), 4);
        EXPECT_EQ(value(1262), double(2.0f * 1.175f));
        EXPECT_EQ(value(822), 4);
        EXPECT_EQ(value(552), 1000.0);
    }
}

// Runs the bodies without the dispatcher, so the values are those before its apply and read-back:
// numbers outside a limit are still there, and settings that later steps override still show what
// the body gave.
TEST_F(PresetSetters, BodiesLeaveTheirValuesInTheParameters) {
    struct Case {
        BodyId body;
        int32_t id;
        int element;
        // Compared exactly. Parameters hold 32-bit floats, so a fraction such as 0.9 is written as
        // double(0.9f); the plain double 0.9 would not match. Whole numbers such as 21000.0 are
        // exact in both types.
        double expected;
        const char* what;
    };
    const Case cases[] = {
        {BodyId::preset_body_1007_web, 2868, 0, 0, "PnEnable, the first row"},
        {BodyId::preset_body_1007_web, 3926, 0, 0, "Biy2On, the last row"},
        {BodyId::preset_body_1007_web, 14, 0, 1, "StEnable, set by this body only"},
        {BodyId::preset_body_1007_web, 6, 0, 10.0, "pre amplifier +20 dB"},
        {BodyId::preset_body_1007_web, 2176, 0, 0, "Zadozer Edovovuz 2 off"},
        {BodyId::preset_body_1007_web, 2178, 0, 7, "its seven bands, a whole number"},
        {BodyId::preset_body_1007_web, 2212, 0, 21000.0, "band 9 set beyond the band count"},
        {BodyId::preset_body_1007_web, 2344, 0, double(0.015699999f), "a punch rise time given as text"},
        {BodyId::preset_body_1007_web, 2244, 0, 0, "\"Peak\" detection"},
        {BodyId::preset_body_1007_web, 2751, 0, 300.0, "a highs frequency below its limit, unclamped"},
        {BodyId::preset_body_1007_web, 32, 0, double(5.4e-08f), "the smallest number of its run"},
        {BodyId::preset_body_1007_web, 1532, 0, 1, "post-AGC detection \"RMS\""},
        {BodyId::preset_body_1007_web, 1548, 211, double(7.4285717f), "AGC side chain before its dip"},
        {BodyId::preset_body_1007_web, 1548, 212, 0.0, "AGC side chain dip"},
        {BodyId::preset_body_1007_web, 1548, 196, double(8.081633f), "AGC side chain maximum"},
        {BodyId::preset_body_1007_web, 1004, 81, double(2.6938777f), "equaliser point 81"},
        {BodyId::preset_body_1007_web, 1004, 129, 0.0, "equaliser point 129"},
        {BodyId::preset_body_1007_web, 565, 227, 0.0, "singleband side chain zero at 227"},
        {BodyId::preset_body_1007_web, 1895, 0, double(12.448979f), "phase delay at 10 Hz"},
        {BodyId::preset_body_1007_web, 1895, 135, 0.0, "no phase delay from 606 Hz"},
        {BodyId::preset_body_1007_web, 3812, 0, 1, "Mb5FlatBF near the end"},
        {BodyId::preset_body_1007_web, 2520, 63, 0.0, "flat controlled distortion"},
        {BodyId::preset_body_28002, 900, 0, 1.0, "band 8 threshold below its limit, unclamped"},
        {BodyId::preset_body_28002, 1262, 0, 0.0, "post-AGC threshold below its limit"},
        {BodyId::preset_body_28002, 3709, 0, 2, "\"New\" compressor type"},
        {BodyId::preset_body_28002, 7, 0, double(0.9f), "post amplifier 0.9"},
        {BodyId::preset_body_28002, 916, 0, double(399.43344f), "band 4 attack"},
        {BodyId::preset_body_28002, 920, 0, double(1.4956e-05f), "band 8 attack, a tiny number"},
        {BodyId::preset_body_27001, 2861, 0, 15600.0, "FM lowpass"},
        {BodyId::preset_body_27001, 424, 0, double(0.52f), "BS412 input amplification of the body"},
        {BodyId::preset_body_27001, 409, 0, 10, "bass clipping strictness"},
        {BodyId::preset_body_27001, 311, 0, double(0.85f), "strict clipping level"},
        {BodyId::preset_body_27001, 410, 0, 6, "highs vs bass strictness"},
        {BodyId::preset_body_27001, 2891, 0, double(0.08558519f), "MB3 coupling band 2 to 1"},
        {BodyId::preset_body_27001, 3477, 0, double(0.32854593f), "MB5 coupling band 2 to 1"},
        {BodyId::preset_body_27001, 2886, 0, double(8e-09f), "a coupling of 8e-09"},
        {BodyId::preset_body_27001, 2520, 11, double(3.6992483f), "controlled distortion maximum"},
        {BodyId::preset_body_27001, 2164, 0, double(1.02f), "StokLoos, the last row"},
        {BodyId::preset_body_27002, 2891, 0, double(0.0855852f), "MB3 coupling band 2 to 1"},
        {BodyId::preset_body_27002, 1532, 0, 0, "post-AGC detection \"Peak\""},
        {BodyId::preset_body_27002, 244, 0, 1, "bass boost on"},
        {BodyId::preset_body_27003, 3181, 0, 1, "\"Old\" compressor type"},
        {BodyId::preset_body_27003, 397, 0, 10, "clipping strictness"},
        {BodyId::preset_body_27003, 6, 0, double(15.854f), "pre amplifier +24 dB"},
        {BodyId::preset_body_27003, 2835, 0, 8, "pre-limiter bands \"128\""},
        // The old flat response of Multiband Compressor 5 as the body leaves
        // it, 0.54 x 0.54 x k x k: the dispatcher's read pass later forms it
        // again as (0.54 x k)^2, one float higher.
        {BodyId::preset_body_1d004, 3194, 0, double(0.50484765f), "old flat response of MB5"},
        {BodyId::preset_body_1d004, 3196, 0, double(0.54f), "new flat response of MB5"},
    };
    // Each body runs once, on parameters of its own.
    struct Run {
        ListsPlaces places;
        ParameterSet set{make_standard_lists(places.places)};
    };
    std::map<BodyId, std::unique_ptr<Run>> runs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Looking up a new body inserts an empty pointer, which is how the first case of each body
        // is recognised. It has to be a reference, so that the new run is stored in the map and
        // found by later cases.
        auto& run = runs[c.body];
        if (!run) {
            run = std::make_unique<Run>();
            // A short-lived catalogue will do: the body's results stay in the parameter set, which
            // the map keeps until the test ends.
            PresetCatalogue cat;
            cat.current_parameter_set = &run->set;
            cat.run_body(preset_body(c.body));
        }
        // No tolerance is allowed, so even a different order of multiplication that shifts a
        // result by one float step, as in the old flat response of MB5, shows up as a failure.
        EXPECT_EQ(value_of(run->set, c.id, c.element), c.expected);
    }
}

TEST_F(PresetSetters, BassDelayFallbackLiesHalfwayToOneAfterTheStrictLevel) {
    struct Case {
        BodyId body;
        float fallback;
    };
    const Case cases[] = {
        {BodyId::inline_2011, 0.91999996f},  // strict level 0.84
        {BodyId::inline_1005, 0.895f},       // strict level 0.79
        {BodyId::inline_16001, 0.97f},       // strict level 0.94
        {BodyId::inline_2010, 0.95f},        // its own value
        {BodyId::inline_15001, 1.0f},        // its own value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(preset_body(c.body).name);
        // Overwrites the result of the previous case with a value that no case expects, so a body
        // that fails to set the fallback cannot pass on a leftover.
        catalogue.set_float_param(546, 0.25f);
        catalogue.run_body(preset_body(c.body));
        EXPECT_EQ(value(546), double(c.fallback));
    }
}

}  // namespace
}  // namespace vantrel::test
