// The three clamps to [0, 1]: each keeps its own rule for a value that is
// not a number and for -0.0, and the stages' bytes rest on those rules.
#include "engine/unit_clamp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/same_float.h"

namespace vantrel {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kTiny = std::numeric_limits<float>::denorm_min();

using test::same_float;

TEST(SmallMaths, UnitClampRulesEdgeCases) {
    struct Case {
        float x;
        float nan_to_zero;  // clamp01
        float nan_kept;     // clamp01_nan_kept
        float nan_to_one;   // clamp01_nan_to_one
    };
    const Case cases[] = {
        // not a number: the three rules
        {kNaN, 0.0f, kNaN, 1.0f},
        {-kNaN, 0.0f, kNaN, 1.0f},
        // the infinities and values beyond the bounds
        {kInf, 1.0f, 1.0f, 1.0f},
        {-kInf, 0.0f, 0.0f, 0.0f},
        {1.5f, 1.0f, 1.0f, 1.0f},
        {-0.5f, 0.0f, 0.0f, 0.0f},
        {std::nextafter(1.0f, 2.0f), 1.0f, 1.0f, 1.0f},
        {-kTiny, 0.0f, 0.0f, 0.0f},
        // the bounds themselves, and -0.0, which only std::clamp keeps
        {0.0f, 0.0f, 0.0f, 0.0f},
        {1.0f, 1.0f, 1.0f, 1.0f},
        {-0.0f, 0.0f, -0.0f, 0.0f},
        // inside the range every rule gives x
        {0.25f, 0.25f, 0.25f, 0.25f},
        {kTiny, kTiny, kTiny, kTiny},
        {std::nextafter(1.0f, 0.0f), std::nextafter(1.0f, 0.0f), std::nextafter(1.0f, 0.0f),
         std::nextafter(1.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_TRUE(same_float(clamp01(c.x), c.nan_to_zero)) << clamp01(c.x);
        EXPECT_TRUE(same_float(clamp01_nan_kept(c.x), c.nan_kept)) << clamp01_nan_kept(c.x);
        EXPECT_TRUE(same_float(clamp01_nan_to_one(c.x), c.nan_to_one)) << clamp01_nan_to_one(c.x);
    }
}

}  // namespace
}  // namespace vantrel
