#pragma once
// The 15-bit pseudo-random generator the processing relies on: values 0 to
// 32767, reproducible for a given seed. Objects that draw from several threads
// keep a generator of their own, so results never depend on thread timing.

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

// The process-wide generator of the main thread (dither, start-up seeding).
// Not for use from processing threads: those own a Rand15.
inline Rand15& main_generator() {
    static Rand15 generator;
    return generator;
}
inline void srand15(uint32_t seed) { main_generator().seed(seed); }
inline int rand15() { return main_generator().next(); }

}  // namespace vantrel
