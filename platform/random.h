#pragma once
// The 15-bit pseudo-random generator the processing relies on: values 0 to
// 32767, reproducible for a given seed. Nothing draws from a process-wide
// one: each object that draws (the engine's input offset, the run's dither
// and loudness meter) owns its generator or is handed its run's, so results
// never depend on thread timing nor on what ran before in the process.

#include <cstdint>

namespace vantrel {

inline constexpr int kRand15Max = 32767;

class Rand15 {
public:
    constexpr explicit Rand15(uint32_t seed = 1) : state_(seed) {}
    void seed(uint32_t seed) { state_ = seed; }
    // Next value in 0..32767 (linear congruential step, upper bits kept).
    int next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFFu);
    }

private:
    uint32_t state_;
};

}  // namespace vantrel
