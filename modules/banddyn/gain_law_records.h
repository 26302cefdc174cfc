#pragma once
// The gain law's own records, which its kernels (gain_law_kernels.h) and the
// gain computer band share: one channel's running state, the coefficients
// a block derives and the settings tests that pick the law's variant.

#include <cstdint>

namespace vantrel {

// The seven state values of one channel of the gain law.
struct GainChannelState {
    float envelope = 4096.0f;
    float velocity = 0.0f;
    float release_oil_temperature = 0.0f;
    float attack_oil_temperature = 0.0f;
    float gate_level = 0.0f;
    float static_gain = 1.0f;
    float held_gain = 1.0f;
};

// What the gain law reads, computed once per block.
struct GainCoefficients {
    float attack_oil_effect = 0.0f;
    float release_oil_effect = 0.0f;
    float attack_oil_rise = 0.0f;
    float release_oil_rise = 0.0f;
    float max_attack_step = 0.0f;   // 10^(max attack speed / 20) - 1
    float max_release_step = 0.0f;  // 10^(max release speed / 20) - 1
    float attack_coef = 0.0f;       // at most 0.999
    float release_coef = 0.0f;      // at most 0.999
    float envelope_floor = 1.0f;    // K / R
    float gate_smoothing = 0.0f;
    float gate_threshold = 0.0f;
    float gate_range_inv = 1.0f;
    float attack_gain = 1.0f;
    float attack_gain_inv = 1.0f;
    float attack_carry = 0.0f;
    float release_ratio_offset = 0.0f;  // release depth x K
    float release_ratio_slope = 1.0f;   // 1 - release depth
    float inertia_shrink = 0.0f;        // 1 - 1 / max(0.1, peak mode)
    float inertia_expand = 0.0f;        // 1 - peak mode
    float gain_index_scale = 64.0f;     // 64 x K
    float release_gain = 1.0f;
    float level_cap = 1.0f;
    float release_carry = 0.0f;
    float hysteresis_up = 1.0f;
    float hysteresis_down = 1.0f;
    float feedback = 0.0f;  // the detector's blend b
};

// The outcomes of the eight settings tests that pick a loop of the gain law.
struct GainLawVariant {
    bool release_depth = false;  // the release depends on the envelope level
    bool attack_limit = false;   // "Max Attack Speed" at 49 dB or less
    bool release_limit = false;  // "Max Release Speed" at 49 dB or less
    int32_t feed = 0;            // 0 feed-forward, 1 mixed, 2 feedback
    bool keep_velocity = false;  // detection type not 0
    bool peak_mode = false;      // "Peak mode" above 1.01
    bool gate = false;           // release gate
    bool level_cap = false;      // "Limit before compress" with a limit
    int32_t index() const;       // the loop's place in the table, 0 .. 383
};

}  // namespace vantrel
