// What the lists' rules read of other rows: the value of a float or a
// whole-number row, and 0 for an identifier that names no row of that kind.

#include "param_fixture.h"

#include "params/lists/list_rows.h"
#include "params/parameter_set.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using test::FixturePlaces;
using test::fixture_lists;

TEST(ListRows, RulesReadTheValueOfARowOrZero) {
    FixturePlaces places;
    places.real = 7.25f;
    places.count = -42;
    ParameterSet set{fixture_lists(places)};
    const ListContext<FixturePlaces> c{set, places, Pass::Enabled, 0, false};
    struct Case {
        int32_t id;
        float real;
        int64_t whole;
    };
    const Case cases[] = {
        {2, 7.25f, 0},   // a float row
        {3, 1.0f, 0},    // a gain row (a float row too)
        {5, 0.0f, -42},  // a whole-number row
        {6, 0.0f, 0xBEEF},
        {1, 0.0f, 0},    // a switch
        {8, 0.0f, 0},    // a list
        {999, 0.0f, 0},  // no row
    };
    for (const Case& k : cases) {
        EXPECT_EQ(float_value(c, k.id), k.real) << k.id;
        EXPECT_EQ(int_value(c, k.id), k.whole) << k.id;
    }
    // A float row is read as its parameter gives it, the offset included.
    const auto* drive = parameter_as<FloatParameter>(set.get(11));
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(float_value(c, 11), drive->get_value());
}

}  // namespace
}  // namespace vantrel
