// max and min for the band dynamics, each the comparison the band's steps
// are written with: the first operand only when the comparison holds,
// otherwise the second. So the second wins on a tie, on zeros of opposite
// sign and when either operand is a NaN, where std::max and std::min give
// the first. Every call names its operands in the order its step gives
// them, and which one wins is part of the result wherever a NaN or a
// signed zero comes in:
// - a running value comes first and the value read afresh second (the
//   slope passes' min(running gain x 1.0075, the row's gain), the peak
//   envelopes' max(decayed envelope, level), the limiter's
//   min(limiter gain, ceiling)): a running value that is not a number gives
//   way to the fresh one at the next sample, and a fresh one that is not a
//   number stays at its own sample. With the first operand winning, the NaN
//   would run on through the rest of the frame, or vanish and let the
//   running value pass over that sample; the kernel tests' slope-limit and
//   held-burst cases fail that way.
// - The gain law runs up to four bands side by side on _mm_max_ps and
//   _mm_min_ps, which give their second operand in exactly these cases; its
//   one-band and two-band forms use these, so a band's gains do not depend
//   on whether it ran in a vector lane.
#pragma once

namespace vantrel {

inline float bmax(float a, float b) { return a > b ? a : b; }
inline float bmin(float a, float b) { return a < b ? a : b; }

}  // namespace vantrel
