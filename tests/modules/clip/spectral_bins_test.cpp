#include "modules/clip/spectral_bins.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vantrel {
namespace {

// Up to the next multiple of 8, a multiple staying as it is, up to the
// largest multiple of 8 an int32 holds.
TEST(SpectralBins, RoundUp8Bounds) {
    struct Case {
        int32_t x, expected;
    };
    const Case cases[] = {
        {0, 0},
        {1, 8},
        {7, 8},
        {8, 8},
        {9, 16},
        {64, 64},
        {4095, 4096},
        {2147483633, 2147483640},
        {2147483640, 2147483640},
    };
    for (const Case& c : cases) EXPECT_EQ(round_up8(c.x), c.expected) << c.x;
}

}  // namespace
}  // namespace vantrel
