// The tilt filter's coefficients and its per-sample step.
#include <algorithm>
#include <cmath>

#include "engine/chain_module.h"
#include "engine/error_slot.h"

namespace vantrel {

namespace {

constexpr const char* kNanText = "TILT: GOT NAN INPUT.";
constexpr float kOffLimit = 4.5f;

// One stage: adds the previous integrator value times the pole, then the
// integrator takes pole x previous + gain x input. The integrator is a
// double and keeps the product t in double; t is rounded to single
// precision only where it is added to the single-precision sample, as the
// sum is single. A state rounded through the sample's precision at every
// step would make the double integrator no finer than a float one.
inline float stage(float y, double& s, double pole, double gain) {
    const double t = s * pole;
    s = static_cast<double>(y) * gain + t;
    return y + static_cast<float>(t);
}

// Pole and gain of a section of time constant `tau` (0 and 0 when off).
void section(double tau, double order, double rate, double& pole, double& gain) {
    if (std::fabs(tau) > kOffLimit) {
        pole = 0.0;
        gain = 0.0;
        return;
    }
    const double g = order > 0.99 ? 2.0 * std::fabs(tau) : std::fabs(tau);
    const double A = 1.0 - g / (1.0 / rate + g);
    pole = 1.0 - order * A;
    gain = tau < 0.0 ? -A : A;
}

}  // namespace

void TiltFilter::update_slew() {
    const float T = time_constant;
    const float T2 = second_follows_target != 0 ? time_constant : second_time_constant;
    const float c = std::fabs(T) < kOffLimit ? 1.0f / T : 0.0f;
    const float d = std::fabs(T2) < kOffLimit ? 1.0f / T2 : 0.0f;
    const float T1 = c > d ? 1.0f / std::max(1e-5f, c - d) : -1.0f / std::max(1e-5f, d - c);
    first_time_constant = std::min(5.0f, T1);
}

void TiltFilter::update_coefficients() {
    update_slew();
    const double T2 = second_follows_target != 0 ? time_constant : second_time_constant;
    const double r = rate;
    section(first_time_constant, order, r, first_pole, first_gain);
    section(T2, order, r, second_pole, second_gain);
}

float TiltFilter::process(float x, int32_t channel) {
    if (!(x >= -4e9f && x <= 4e9f)) {
        error_slot_set_composed(kNanText, true);
        return 0.0f;
    }
    if (channel < 0 || channel >= kChannels) return x;
    float y = x;
    // The same test as the coefficients' (the order widened to double):
    // an order of 0.99f lies just above 0.99, so the coefficients take the
    // doubled time constant and the stages must run two.
    const bool two = static_cast<double>(order) > 0.99;
    y = stage(y, state[0][channel], first_pole, first_gain);
    if (two) y = stage(y, state[1][channel], first_pole, first_gain);
    y = stage(y, state[2][channel], second_pole, second_gain);
    if (two) y = stage(y, state[3][channel], second_pole, second_gain);
    return y;
}

}  // namespace vantrel
