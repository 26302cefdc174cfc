// The curve rows of the preset bodies: runs and indexed stretches expand to
// the points at their indices, every float as written (a negative zero
// included), and rows that leave a point out, set one twice, run out of
// order or past the last point do not make a curve at all.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "presets/curve_rows.h"

namespace vantrel::testing {
namespace {

using namespace curve_rows;

// Whether `Make` (a lambda without captures) is a constant expression, i.e.
// whether its rows make a curve at compile time.
template <typename Make>
constexpr bool builds(Make /*unused*/) {
    return requires { typename std::integral_constant<int, (Make{}(), 0)>; };
}

static_assert(builds([] { return curve_points<4>({run(0, 1, 1.0f, kChosen), at(2, {2.0f, 3.0f}, kChosen)}); }));
static_assert(!builds([] { return curve_points<4>({run(0, 1, 1.0f, kChosen), at(3, {2.0f}, kChosen)}); }),
              "a point left out");
static_assert(!builds([] { return curve_points<4>({run(0, 2, 1.0f, kChosen), at(2, {2.0f, 3.0f}, kChosen)}); }),
              "a point set twice");
static_assert(!builds([] { return curve_points<4>({at(2, {2.0f, 3.0f}, kChosen), run(0, 1, 1.0f, kChosen)}); }),
              "rows out of order");
static_assert(!builds([] { return curve_points<4>({run(0, 2, 1.0f, kChosen)}); }), "the last point left out");
static_assert(!builds([] { return curve_points<4>({run(0, 4, 1.0f, kChosen)}); }), "a point past the last");
static_assert(!builds([] { return curve_points<4>({run(0, 1, 1.0f, kChosen), run(3, 2, 1.0f, kChosen)}); }),
              "a run that ends before it starts");

TEST(CurveRows, RunsAndStretchesPutEveryValueAtItsIndex) {
    constexpr auto curve = curve_points<10>({run(0, 2, 0.5f, kChosen), at(3, {1.25f, -2.0f}, kChosen),
                                             run(5, 5, 7.0f, kChosen), at(6, {0.1f, 0.2f, 0.3f, 0.4f}, kChosen)});
    const std::array<float, 10> expected = {0.5f, 0.5f, 0.5f, 1.25f, -2.0f,
                                            7.0f, 0.1f, 0.2f, 0.3f, 0.4f};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(std::bit_cast<uint32_t>(curve.points[i]), std::bit_cast<uint32_t>(expected[i]))
            << "point " << i;
    }
}

TEST(CurveRows, ANegativeZeroKeepsItsSign) {
    constexpr auto curve = curve_points<3>({run(0, 1, -0.0f, kChosen), at(2, {-0.0f}, kChosen)});
    for (float point : curve.points) EXPECT_TRUE(std::signbit(point));
}

}  // namespace
}  // namespace vantrel::testing
