// max and min whose operand order is part of the result, for the band
// dynamics, where a NaN or a signed zero must come out the same way on
// every build: the first operand only when the comparison holds, so the
// second wins on ties, on zeros of opposite sign and on a NaN (std::max and
// std::min give the first there).
#pragma once

namespace vantrel {

inline float bmax(float a, float b) { return a > b ? a : b; }
inline float bmin(float a, float b) { return a < b ? a : b; }

}  // namespace vantrel
