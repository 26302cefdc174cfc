// Every preset body against what the dispatcher relies on: its setter calls
// by kind, its first and last call and its post-steps; the built bodies also
// name only registered parameters of the class their step kind needs, set
// each (parameter, element) once, set curves whole (with points that come
// back from a settings file's text) and pass numbers that come back unchanged
// from their "%.9f" text. A body of the registry that is not
// built yet is empty.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "presets/preset_bodies.h"
#include "tests/params/lists_fixture.h"

namespace vantrel::test {
namespace {

// One setter call of a body.
enum class Call : uint8_t { Bool, Float, FloatAt, String };
// The common form of a setter call, used both for the calls that calls_of() derives from a body
// and for the first and last calls written in the contracts. Which of value and text counts
// depends on the kind: texts use text and leave value at 0, and the other kinds use value and
// leave text null.
struct CallSpec {
    Call kind;
    int32_t id;
    // The point's position in its curve, from 0, for FloatAt; the other kinds leave it at 0.
    int32_t element;
    // A switch is held as 1 for on and 0 for off, so that flags, numbers and curve points share
    // one field.
    float value;
    // Points to text held elsewhere and is not a copy, so that text must outlive the CallSpec.
    const char* text;
};

// What one body must amount to. The counts are in calls, not steps, so a curve adds one to
// elements for each of its points, and total is the sum of the four kinds: for
// preset_body_2017_fm, 283 + 1534 + 1344 + 49 = 3210. A step added to a body therefore changes two
// of these numbers.
struct Contract {
    const char* body;
    int total, bools, floats, elements, strings;
    CallSpec first, last;
    // A set of bits, joined with | where a body needs more than one, and 0 where it needs none. It
    // is compared whole, so an extra bit fails as much as a missing one.
    uint8_t post_steps;
};

// Entry b is checked against entry b of the registry, so a new body takes the same position in
// both. First and last pin the ends of the call sequence, and a change of order between them is
// not noticed by those two checks. Where the last call is FloatAt on 2520 with element 63, the
// body ends on the 64th point of that curve.
const Contract kContracts[] = {
    {"preset_body_2017_fm", 3210, 283, 1534, 1344, 49,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Float, 2164, 0, 1.0f, nullptr}, 0},
    {"preset_body_4001_fm", 2328, 139, 809, 1344, 36,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_4009", 3250, 305, 1550, 1344, 51,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::String, 263, 0, 0.0f, "1024"}, 0},
    {"preset_body_400a", 3332, 344, 1593, 1344, 51,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::String, 263, 0, 0.0f, "1024"}, 0},
    {"preset_body_4008", 3211, 283, 1534, 1344, 50,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::String, 263, 0, 0.0f, "1024"}, 0},
    {"preset_body_5003", 2328, 139, 809, 1344, 36,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_1007_fm", 3128, 275, 1459, 1344, 50,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Bool, 3926, 0, 0.0f, nullptr}, 0},
    {"preset_body_1008", 3130, 275, 1461, 1344, 50,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Bool, 3926, 0, 0.0f, nullptr}, 0},
    {"preset_body_1009", 3208, 282, 1533, 1344, 49,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Float, 2164, 0, 1.0f, nullptr}, 0},
    {"preset_body_28001", 3249, 304, 1551, 1344, 50,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Float, 2164, 0, 1.0f, nullptr}, 0},
    {"preset_body_20001_fm", 3206, 278, 1537, 1344, 47,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Float, 3813, 0, 0.75f, nullptr}, 0},
    {"preset_body_8005", 3128, 272, 1463, 1344, 49,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Float, 3813, 0, 0.75f, nullptr}, 0},
    {"preset_body_1e002_fm", 3206, 280, 1534, 1344, 48,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Bool, 434, 0, 0.0f, nullptr}, 0},
    {"preset_body_1e003_fm", 3206, 280, 1534, 1344, 48,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Bool, 434, 0, 0.0f, nullptr}, 0},
    {"preset_body_1e004_fm", 3206, 280, 1534, 1344, 48,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Bool, 434, 0, 0.0f, nullptr}, 0},
    {"preset_body_12001", 2051, 128, 561, 1344, 18,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, kUpgradeDetectorModes | kTableCrossovers},
    {"preset_body_3001_fm", 2288, 133, 776, 1344, 35,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_300a_fm", 3116, 270, 1453, 1344, 49,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Float, 2590, 0, 0.0f, nullptr}, 0},
    {"preset_body_3005", 1554, 97, 419, 1024, 14,
     {Call::Float, 6, 0, 12.588f, nullptr},
     {Call::Bool, 548, 0, 1.0f, nullptr}, kTableCrossovers},
    {"preset_body_15002", 2523, 192, 920, 1344, 67,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Float, 2590, 0, 2.0f, nullptr}, 0},
    {"preset_body_24001", 3207, 280, 1535, 1344, 48,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Float, 2164, 0, 1.77f, nullptr}, 0},
    {"preset_body_1c001", 2453, 166, 907, 1344, 36,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_13001", 2289, 133, 777, 1344, 35,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, kTableCrossovers},
    {"preset_body_b0002_fm", 3249, 305, 1550, 1344, 50,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Float, 2164, 0, 1.0f, nullptr}, 0},
    {"preset_body_23001_fm75", 3208, 282, 1533, 1344, 49,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Float, 2164, 0, 1.07f, nullptr}, 0},
    {"preset_body_23001_fm50", 3208, 282, 1533, 1344, 49,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Float, 2164, 0, 1.07f, nullptr}, 0},
    {"preset_body_2016", 3209, 281, 1535, 1344, 49,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Float, 3813, 0, 0.75f, nullptr}, 0},
    {"preset_body_2015", 3209, 281, 1535, 1344, 49,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Float, 3813, 0, 0.75f, nullptr}, 0},
    {"preset_body_2013_fm", 3117, 272, 1452, 1344, 49,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Float, 2590, 0, 2.0f, nullptr}, 0},
    {"preset_body_2001_fm", 2458, 169, 910, 1344, 35,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Float, 2590, 0, 2.0f, nullptr}, 0},
    {"preset_body_200d", 1577, 101, 438, 1024, 14,
     {Call::Bool, 110, 0, 1.0f, nullptr},
     {Call::Bool, 548, 0, 1.0f, nullptr}, kTableCrossovers},
    {"preset_body_200b_fm", 3208, 282, 1533, 1344, 49,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Float, 2164, 0, 1.0f, nullptr}, 0},
    {"preset_body_2009_fm", 2078, 121, 643, 1280, 34,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Bool, 2518, 0, 0.0f, nullptr}, kTableCrossovers},
    {"preset_body_2008", 2078, 121, 643, 1280, 34,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Bool, 2518, 0, 1.0f, nullptr}, kTableCrossovers},
    {"preset_body_2007_fm", 2078, 121, 643, 1280, 34,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Bool, 2518, 0, 1.0f, nullptr}, kTableCrossovers},
    {"preset_body_2005_fm", 2261, 128, 753, 1344, 36,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_2004_fm75", 2288, 133, 776, 1344, 35,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_2004_fm50", 2288, 133, 776, 1344, 35,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_2003_fm", 2323, 138, 806, 1344, 35,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Float, 2590, 0, 2.0f, nullptr}, 0},
    {"preset_body_2002", 2458, 169, 910, 1344, 35,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Float, 2590, 0, 2.0f, nullptr}, 0},
    {"preset_body_1a001", 3080, 257, 1432, 1344, 47,
     {Call::Bool, 2868, 0, 1.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_c004_web", 3080, 257, 1432, 1344, 47,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 3.0225563f, nullptr}, 0},
    {"preset_body_2009_web", 2071, 118, 640, 1280, 33,
     {Call::Bool, 422, 0, 0.0f, nullptr},
     {Call::Bool, 548, 0, 1.0f, nullptr}, kTableCrossovers},
    {"preset_body_2017_web", 3194, 278, 1523, 1344, 49,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_1006", 2429, 159, 892, 1344, 34,
     {Call::Bool, 2868, 0, 1.0f, nullptr},
     {Call::Float, 2590, 0, 2.0f, nullptr}, 0},
    {"preset_body_1007_web", 3092, 261, 1439, 1344, 48,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::Bool, 3926, 0, 0.0f, nullptr}, 0},
    {"preset_body_28002", 3206, 287, 1526, 1344, 49,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_27001", 3249, 304, 1551, 1344, 50,
     {Call::Bool, 2860, 0, 1.0f, nullptr},
     {Call::Float, 2164, 0, 1.02f, nullptr}, 0},
    {"preset_body_27002", 3248, 304, 1550, 1344, 50,
     {Call::Bool, 2860, 0, 1.0f, nullptr},
     {Call::Float, 2164, 0, 1.02f, nullptr}, 0},
    {"preset_body_27003", 3248, 304, 1550, 1344, 50,
     {Call::Bool, 2860, 0, 1.0f, nullptr},
     {Call::Float, 2164, 0, 1.02f, nullptr}, 0},
    {"preset_body_27004", 3248, 304, 1550, 1344, 50,
     {Call::Bool, 2860, 0, 1.0f, nullptr},
     {Call::Float, 2164, 0, 1.02f, nullptr}, 0},
    {"preset_body_27005", 3248, 304, 1550, 1344, 50,
     {Call::Bool, 2860, 0, 1.0f, nullptr},
     {Call::Float, 2164, 0, 1.0f, nullptr}, 0},
    {"preset_body_25001", 3206, 287, 1526, 1344, 49,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 4.1089497f, nullptr}, 0},
    {"preset_body_25003", 3206, 287, 1526, 1344, 49,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 4.1089497f, nullptr}, 0},
    {"preset_body_25002", 3206, 287, 1526, 1344, 49,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 4.1089497f, nullptr}, 0},
    {"preset_body_3006", 2303, 131, 794, 1344, 34,
     {Call::Float, 6, 0, 10.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_3001_web", 2261, 124, 760, 1344, 33,
     {Call::Float, 6, 0, 12.91f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_3002", 2263, 126, 760, 1344, 33,
     {Call::Float, 6, 0, 26.494f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_3003", 2230, 119, 734, 1344, 33,
     {Call::Float, 6, 0, 25.689f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_3004", 2230, 119, 734, 1344, 33,
     {Call::Float, 6, 0, 26.494f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_300a_web", 3080, 257, 1432, 1344, 47,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_300b", 3080, 257, 1432, 1344, 47,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_4001_web", 2300, 130, 792, 1344, 34,
     {Call::Float, 6, 0, 3.979f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_4003", 2287, 133, 776, 1344, 34,
     {Call::Bool, 422, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_4004", 2263, 126, 760, 1344, 33,
     {Call::Float, 6, 0, 6.486f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_1e002_web", 3186, 273, 1522, 1344, 47,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::Float, 3813, 0, 0.75f, nullptr}, 0},
    {"preset_body_1e003_web", 3171, 268, 1512, 1344, 47,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_1e004_web", 3171, 268, 1512, 1344, 47,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_1f001", 3080, 257, 1432, 1344, 47,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_26001", 3176, 270, 1514, 1344, 48,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_5001", 2287, 133, 776, 1344, 34,
     {Call::Bool, 422, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_19004", 3294, 325, 1574, 1344, 51,
     {Call::Bool, 3941, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_19002", 3107, 265, 1451, 1344, 47,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::Float, 3813, 0, 0.75f, nullptr}, 0},
    {"preset_body_3009", 2429, 159, 892, 1344, 34,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::Float, 2590, 0, 2.0f, nullptr}, 0},
    {"preset_body_1d001", 3206, 287, 1526, 1344, 49,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_1d003", 3207, 288, 1526, 1344, 49,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::Bool, 3812, 0, 1.0f, nullptr}, 0},
    {"preset_body_1d004", 3206, 287, 1526, 1344, 49,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 12.0f, nullptr}, 0},
    {"preset_body_7001", 1573, 100, 434, 1024, 15,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::Bool, 548, 0, 1.0f, nullptr}, kTableCrossovers},
    {"preset_body_b0002_web", 3206, 287, 1526, 1344, 49,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_29001", 3206, 287, 1526, 1344, 49,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 11.68421f, nullptr}, 0},
    {"preset_body_20001_web", 3206, 287, 1526, 1344, 49,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_20002", 3092, 260, 1441, 1344, 47,
     {Call::Bool, 351, 0, 1.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_21001", 3092, 260, 1441, 1344, 47,
     {Call::Bool, 351, 0, 1.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_22005", 3206, 287, 1526, 1344, 49,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 3.0225563f, nullptr}, 0},
    {"preset_body_22004", 3176, 270, 1514, 1344, 48,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_22002", 3171, 268, 1512, 1344, 47,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_22003", 3171, 268, 1512, 1344, 47,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_22001", 3092, 260, 1441, 1344, 47,
     {Call::Bool, 351, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 3.0225563f, nullptr}, 0},
    {"preset_body_8004", 3080, 257, 1432, 1344, 47,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_8006", 3092, 260, 1441, 1344, 47,
     {Call::Bool, 351, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_9001", 1817, 100, 423, 1280, 14,
     {Call::Float, 6, 0, 25.828f, nullptr},
     {Call::Bool, 548, 0, 1.0f, nullptr}, kTableCrossovers},
    {"preset_body_a006", 3176, 270, 1514, 1344, 48,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_c004_generic", 3080, 257, 1432, 1344, 47,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 3.0225563f, nullptr}, 0},
    {"preset_body_c005", 3081, 258, 1432, 1344, 47,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::Bool, 3812, 0, 1.0f, nullptr}, 0},
    {"preset_body_c006", 3097, 264, 1442, 1344, 47,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::Bool, 3812, 0, 1.0f, nullptr}, 0},
    {"preset_body_d001", 2047, 111, 624, 1280, 32,
     {Call::Float, 6, 0, 10.0f, nullptr},
     {Call::Bool, 548, 0, 1.0f, nullptr}, kTableCrossovers},
    {"preset_body_23001_web", 3174, 269, 1513, 1344, 48,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_f001", 2263, 126, 760, 1344, 33,
     {Call::Float, 6, 0, 22.4f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_2013_web", 3082, 259, 1432, 1344, 47,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_200b_web", 2019, 119, 541, 1344, 15,
     {Call::Float, 6, 0, 23.037f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, kUpgradeDetectorModes | kTableCrossovers},
    {"preset_body_2007_web", 2048, 112, 624, 1280, 32,
     {Call::Float, 6, 0, 21.361f, nullptr},
     {Call::Bool, 2518, 0, 1.0f, nullptr}, kTableCrossovers},
    {"preset_body_2006", 2230, 119, 734, 1344, 33,
     {Call::Float, 6, 0, 26.65f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_2005_web", 2230, 119, 734, 1344, 33,
     {Call::Float, 6, 0, 26.65f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_2004_web", 2261, 124, 760, 1344, 33,
     {Call::Float, 6, 0, 14.13f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_2003_web", 2289, 126, 786, 1344, 33,
     {Call::Float, 6, 0, 12.919f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_2001_web", 2423, 156, 889, 1344, 34,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_11001", 3080, 257, 1432, 1344, 47,
     {Call::Bool, 2868, 0, 0.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_18001_generic", 2303, 131, 794, 1344, 34,
     {Call::Float, 6, 0, 7.946f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_18001_web", 2303, 131, 794, 1344, 34,
     {Call::Float, 6, 0, 7.946f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
    {"preset_body_18001_fm", 2334, 141, 813, 1344, 36,
     {Call::Bool, 109, 0, 1.0f, nullptr},
     {Call::FloatAt, 2520, 63, 0.0f, nullptr}, 0},
};

// The steps of a body whose identifier no parameter list registers, in body
// order; the setters skip them. Only FM 0x400a has such steps: a switch (off)
// and a number (1) beside the ratio of the post AGC compressor, of every band
// of Multiband Compressors 3 and 5 and of Singleband Compressor 2.
std::vector<int32_t> unregistered_steps(const std::string& body) {
    // An empty list means that every step of the body must resolve to a registered parameter.
    if (body != "preset_body_400a") return {};
    // The result is compared with the steps found in the body as a whole vector, so the order here
    // is part of the expectation. It comes to 40 identifiers: 2 here, 9 and 9 from the next two
    // loops, 18 from the paired loop and 2 at the end.
    std::vector<int32_t> ids{4147, 4125};
    // The loops count bands from 1, so this one gives 4126 to 4134, and the next one gives 4148 to
    // 4156.
    for (int32_t b = 1; b <= 9; ++b) ids.push_back(4125 + b);
    for (int32_t b = 1; b <= 9; ++b) ids.push_back(4147 + b);
    // Here the two identifiers of a band stand side by side, 4158 and 4136 for band 1 up to 4166
    // and 4144 for band 9, unlike the two loops above, which finish one group before starting the
    // next. Merging or splitting the loops would change the order and fail the comparison.
    for (int32_t b = 1; b <= 9; ++b) {
        ids.push_back(4157 + b);
        ids.push_back(4135 + b);
    }
    ids.push_back(4168);
    ids.push_back(4146);
    return ids;
}

// Steps that set a parameter a second time, on purpose: 0x1d003 ends by
// switching the Multiband Compressor 5 compatibility mode on once more, to
// the value its own earlier step gave it.
std::vector<int32_t> repeated_steps(const std::string& body) {
    // One entry stands for one setting beyond the first, so a parameter set three times would have
    // to be listed twice. The contract of this body names the same identifier, 3812, as its last
    // call.
    if (body == "preset_body_1d003") return {3812};
    return {};
}

// Flattens a body into the calls it stands for, segment by segment and step by step, so that the
// first and last entries are the body's first and last setter calls. Nothing is filtered: steps
// for unregistered parameters are in the result too. A body without steps gives an empty vector.
std::vector<CallSpec> calls_of(const PresetBody& body) {
    std::vector<CallSpec> calls;
    for (const PresetSegment& segment : body.segments) {
        for (const PresetStep& s : segment) {
            switch (s.kind) {
            case StepKind::Flag: calls.push_back({Call::Bool, s.id, 0, float(s.flag), nullptr}); break;
            case StepKind::Number: calls.push_back({Call::Float, s.id, 0, s.value, nullptr}); break;
            case StepKind::Text: calls.push_back({Call::String, s.id, 0, 0.0f, s.text}); break;
            // One curve step turns into a call for each point, with elements counted from 0: a
            // step of 64 points gives elements 0 to 63. A count of 0 would add no call at all.
            case StepKind::Curve:
                for (int32_t i = 0; i < s.count; ++i) calls.push_back({Call::FloatAt, s.id, i, s.points[i], nullptr});
                break;
            }
        }
    }
    return calls;
}

// Compares one end of the call sequence field by field, so a mismatch names the field that is off.
// The label is put on the trace because both ends are checked by the same lines.
void expect_call(const CallSpec& got, const CallSpec& want, const char* which) {
    SCOPED_TRACE(which);
    EXPECT_EQ(got.kind, want.kind);
    EXPECT_EQ(got.id, want.id);
    EXPECT_EQ(got.element, want.element);
    // Texts are compared by content, since the two pointers come from different places. STREQ also
    // copes with a null on either side.
    if (want.kind == Call::String) {
        EXPECT_STREQ(got.text, want.text);
    } else {
        // The comparison is exact, so a contract has to spell a value with enough digits to name
        // the same float, as 3.0225563f does.
        EXPECT_EQ(got.value, want.value);
    }
}

// Whether the parameter can take the step: flags go to switches, numbers to
// the number classes, curve points to curves inside their point count, texts
// to lists, texts and numbers given as text.
bool takes(Parameter* p, const CallSpec& c) {
    // parameter_as() tells the classes apart by giving null for a parameter of another class. The
    // pointer p itself has to be non-null where value_count() is called, and the test sees to that
    // by passing over identifiers it cannot find.
    switch (c.kind) {
    case Call::Bool: return parameter_as<BoolParameter>(p) != nullptr;
    case Call::Float: return parameter_as<FloatParameter>(p) != nullptr || parameter_as<IntParameter>(p) != nullptr;
    // Only the upper end needs a test, because calls_of() counts elements from 0. A curve step
    // with more points than its parameter has is caught here, at the first point too many.
    case Call::FloatAt: return parameter_as<EqualizerParameter>(p) != nullptr && c.element < p->value_count();
    // More classes accept a text than a number, so this check does not look at what the text says.
    // Whether a text meant for a number parameter can be read as one is checked separately in the
    // test.
    case Call::String:
        return parameter_as<ListParameter>(p) != nullptr || parameter_as<StringParameter>(p) != nullptr ||
               parameter_as<FloatParameter>(p) != nullptr || parameter_as<IntParameter>(p) != nullptr;
    }
    return false;
}

// Runs every contract against the registry entry at the same position. Each built body is expanded
// to calls, which are counted, looked up in one shared parameter set and compared with the
// contract; a second pass then checks that curves are whole and survive the settings text. Most
// checks are EXPECTs so that one body can report several faults, but a failed ASSERT ends the
// whole test, including the bodies that follow.
TEST(PresetBodies, EveryBodyKeepsItsContract) {
    // Declared ahead of the set that is built from it, so it is destroyed after that set.
    ListsPlaces places;
    ParameterSet set(make_standard_lists(places.places));
    const auto bodies = preset_bodies();
    // Guards the indexing of bodies below, which runs over the contracts. The registry may be
    // longer, and its further entries are then not looked at.
    ASSERT_GE(bodies.size(), std::size(kContracts));
    int built = 0;
    for (std::size_t b = 0; b < std::size(kContracts); ++b) {
        const Contract& c = kContracts[b];
        // The trace and the name check that follow tie each message to a body, since the same
        // lines run for all of them.
        const PresetBody& body = bodies[b];
        SCOPED_TRACE(c.body);
        // This stops the test at once, because after one entry out of place the later bodies would
        // be held against the wrong contracts and report nothing but noise.
        ASSERT_STREQ(body.name, c.body) << "the registry follows the order of the contracts";
        // Checked ahead of the built() test, so an empty body also has to carry the post-steps its
        // contract names.
        EXPECT_EQ(body.post_steps, c.post_steps);
        if (!body.built()) continue;  // not built yet: an empty body
        ++built;
        const std::vector<CallSpec> calls = calls_of(body);
        // Indexed by the numeric value of Call, from Bool at 0 to String at 3. A new kind needs a
        // larger array here.
        int by_kind[4] = {};
        // Keyed by identifier and element, so the points of one curve count as different settings,
        // and the same point set twice counts as a repeat.
        std::set<std::pair<int32_t, int32_t>> seen;
        std::vector<int32_t> unresolved;
        std::vector<int32_t> repeated;
        for (const CallSpec& call : calls) {
            // Counted before the parameter is looked up, so steps that name no parameter are in
            // the totals as well. The 3332 calls of preset_body_400a include its 40 unregistered
            // ones.
            ++by_kind[static_cast<int>(call.kind)];
            // insert() reports false for a pair that is already there, so the first setting passes
            // and each later one adds its identifier to the list.
            if (!seen.insert({call.id, call.element}).second) repeated.push_back(call.id);
            Parameter* p = set.find(call.id);
            // The checks after this need a parameter to ask, so an unknown identifier is noted and
            // passed over. It is judged after the loop, against the list that the body is allowed
            // to have.
            if (p == nullptr) {
                unresolved.push_back(call.id);
                continue;
            }
            EXPECT_TRUE(takes(p, call)) << "identifier " << call.id << " of another class";
            // Nine decimals are enough for a value when the text lies closer to it than to any
            // other float. 12.588f is held as about 12.5880002975, is written as 12.588000298 and
            // reads back as the same float. A tiny value such as 1e-10 would be written as
            // 0.000000000 and fail.
            if (call.kind == Call::Float || call.kind == Call::FloatAt) {
                char text[64];
                // to_chars() writes no terminator, so it is offered 63 of the 64 bytes and the
                // last stays free for the one that the failure message needs. The largest float
                // takes 39 digits before the point, so sign, point and nine decimals still fit.
                // Unlike printf, to_chars() and from_chars() do not depend on the locale.
                auto r = std::to_chars(text, text + 63, double(call.value), std::chars_format::fixed, 9);
                *r.ptr = '\0';
                float back = 0.0f;
                std::from_chars(text, r.ptr, back);
                EXPECT_EQ(back, call.value) << "identifier " << call.id << " through " << text;
            }
            // A number given as text reaches a number parameter, which reads
            // it as a decimal: the whole text must be one.
            if (call.kind == Call::String && parameter_as<ListParameter>(p) == nullptr &&
                parameter_as<StringParameter>(p) == nullptr) {
                // An ASSERT, as strlen() on the next line must not be given a null pointer.
                ASSERT_NE(call.text, nullptr);
                const char* end = call.text + std::strlen(call.text);
                double number = 0.0;
                auto r = std::from_chars(call.text, end, number);
                // from_chars() stops at the first character it cannot use and still reports
                // success, so the end has to be compared too: "12 dB" would give 12 and stop at
                // the space. Leading spaces and a plus sign are refused as well.
                EXPECT_TRUE(r.ec == std::errc() && r.ptr == end && r.ptr != call.text)
                    << "identifier " << call.id << " gets the text \"" << call.text << "\", not a number";
            }
        }
        // Such steps are skipped when the body runs.
        EXPECT_EQ(unresolved, unregistered_steps(c.body)) << "steps that name no parameter";
        // Both this check and the one above compare with an exact list, so an expected exception
        // that has vanished from a body fails just like a new one that has crept in.
        EXPECT_EQ(repeated, repeated_steps(c.body)) << "parameters set twice";
        // The total is checked along with the four kinds because a contract whose own numbers do
        // not add up would otherwise go unnoticed.
        EXPECT_EQ(int(calls.size()), c.total);
        EXPECT_EQ(by_kind[int(Call::Bool)], c.bools);
        EXPECT_EQ(by_kind[int(Call::Float)], c.floats);
        EXPECT_EQ(by_kind[int(Call::FloatAt)], c.elements);
        EXPECT_EQ(by_kind[int(Call::String)], c.strings);
        // front() and back() are undefined on an empty vector, hence an ASSERT ahead of them.
        ASSERT_FALSE(calls.empty());
        expect_call(calls.front(), c.first, "first call");
        expect_call(calls.back(), c.last, "last call");
        // A curve is set whole, element 0 upwards, in one unbroken run, and
        // points that share a name in settings files hold one value, so that
        // the export of the preset gives the curve back.
        for (std::size_t i = 0; i < calls.size(); ++i) {
            // Element 0 marks the start of a curve, so each curve is examined once, from there.
            // Its other points are reached through the inner loop and passed over when the outer
            // loop comes to them.
            if (calls[i].kind != Call::FloatAt || calls[i].element != 0) continue;
            Parameter* p = set.find(calls[i].id);
            // An identifier without a parameter gives a length of 0, so its points are left alone
            // here; the list of unresolved steps has already dealt with it. The length comes from
            // the parameter and not from the step, which is what makes a curve that is too short
            // show up.
            const int n = p != nullptr ? p->value_count() : 0;
            // Keeps calls[i + e] inside the vector when a curve near the end of a body has fewer
            // points than its parameter.
            ASSERT_LE(i + n, calls.size());
            std::string previous_name;
            for (int e = 0; e < n; ++e) {
                const CallSpec& point = calls[i + e];
                // If a step gave 63 points to a curve of 64, position 63 would hold the next
                // step's call, and its kind, identifier or element would not match. The same test
                // catches a curve that is interrupted by another step.
                EXPECT_TRUE(point.kind == Call::FloatAt && point.id == calls[i].id && point.element == e)
                    << "curve " << calls[i].id << " point " << e;
                // The point also comes back from the text that a settings
                // file holds for it, so that the export reproduces the body.
                char text[64];
                std::snprintf(text, sizeof text, "%.9f", double(point.value));
                // This writes into the set shared by all the bodies, so points of earlier bodies
                // remain in it. That does no harm to the check, because each point is read back
                // straight after it is written.
                p->set_value_text(e, text);
                const char* exported = p->value_text(e);
                ASSERT_NE(exported, nullptr);
                // Equality is exact, so a curve point has to be a value that the parameter's own
                // text form can carry in full. One with more digits than that text keeps would
                // come back as a neighbouring float and fail, even though it passed the
                // nine-decimal check above.
                EXPECT_EQ(std::strtof(exported, nullptr), point.value)
                    << "curve " << calls[i].id << " point " << e << " exported as " << exported;
                const std::string name = p->value_name(e);
                // Each point is compared with the one before it, which covers names shared by
                // adjacent points; three in a row are covered by two comparisons. The test on e
                // keeps the index from reaching back into the step ahead of the curve.
                if (e > 0 && name == previous_name) {
                    EXPECT_EQ(point.value, calls[i + e - 1].value) << name << " of curve " << calls[i].id;
                }
                previous_name = name;
            }
        }
    }
    // Printed for information and not checked: an unbuilt body is skipped and does not fail the
    // test, so this line shows how many were really examined.
    std::printf("[ preset bodies ] %d of %zu bodies built\n", built, std::size(kContracts));
}

}  // namespace
}  // namespace vantrel::test
