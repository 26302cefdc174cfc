#pragma once
// A float compared bit for bit, for the tests of helpers whose callers rely
// on their exact results (a sign of zero included).

#include <cmath>
#include <cstring>

namespace vantrel::test {

// The same float, bit for bit (NaN equals NaN, -0.0 differs from +0.0); a
// NaN's sign is not compared, since no caller reads it.
inline bool same_float(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace vantrel::test
