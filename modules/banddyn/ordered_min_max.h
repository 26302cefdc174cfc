// max and min with the operand order written, as the band dynamics' laws
// state them: the first operand only when the comparison holds, so the
// second wins on ties, on zeros of opposite sign and on a NaN (std::max and
// std::min give the first there).
#pragma once

namespace vantrel {

inline float bmax(float a, float b) { return a > b ? a : b; }
inline float bmin(float a, float b) { return a < b ? a : b; }

}  // namespace vantrel
