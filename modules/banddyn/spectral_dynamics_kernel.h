#pragma once
// The spectral dynamics kernel, written once over its six compile-time
// switches: one gain per sample of one channel's frame from the frame's level
// envelopes, applied to the samples or left in the band.
//
//   E  feedback         0, 1, 2 (other): levels times 1 - fb + fb x gain
//   D  gass mode        0, 1, 2 (other): 0 table release only, no cap at 1;
//                       1 constant rise only; other both, capped at 1
//   S  look-ahead tail  the store-mode byte, the look-ahead, the tail that
//                       limits, slope-limits, stores or applies the gain
//   C  fast attack      the fast compressor, the burst hold and blend
//   X  dynamic release  the release target moved toward 0 dB and the
//                       increment blended with a constant rate
//   R  level clamp      the main attack level capped at lim / g
//
// Each instance keeps only its own terms; the per-sample loops test none of
// the six settings. Every float max and min names its operands in a fixed
// order (bmax, bmin: the second operand wins on a tie or a NaN): the order
// decides which value a NaN hands on, so it is part of a member's result.
// The family (feedback and gass mode) also fixes how the gain-law tables are
// read beyond their end, where a gain that is not a number counts in the
// histogram, the order of a sample's output product and of the burst
// value's maximum (`FamilyRules`). Included only by the kernel's
// translation unit (and the test that checks the instances against a plain
// form).
//
// The steps are function templates over the switches, not members of the
// band, so that each instance compiles only its own terms. Each family of
// members calls the steps by names of its own, marked here: [0s] the
// members without feedback and with a split release, [1] those with
// feedback 1 and gass mode 0 or 1, [1s] those with feedback 1 and a split
// release, [b0] the blended members (feedback neither 0 nor 1) without a
// split, [b] the blended members with the whole release done by the
// per-sample rise or with a split release, and [all] the names of the
// kernel as a whole, whatever the member. The templates stand for them as
// follows:
//   frame_of, take_over     the entry: the frame's constants and the
//                           channel's carried state through the gain guard
//   build_peak_envelopes    the peak envelopes of the frame [0s], the
//                           two-way peak envelope [b] (downward and upward
//                           passes across the samples)
//   fast_attack_loop        the fast-attack loop [0s, 1, 1s, b0]
//                           (run_fast_attack_loop [0s]), the secondary
//                           loop [b]
//   hold_burst_weight       the burst hold [all, 1s, b0] (hold_weight_curve
//                           [0s]), the post pass [b]
//   main_gain_loop          the per-sample gain loop [1s, b0, b], the main
//                           gain loop (run_main_gain_loop) [0s], the
//                           primary loop [b]; with its split step [1s, b0]
//   combined_gain           the blend of the fast gain into the main gain
//   step                    one sample's gain movement (attack, release or
//                           hold): gain_law_step [0s], move_gain [b]
//   static_gain, curve_at   the static curve: curve_gain [0s, 1s],
//                           static_curve_gain [0s], static_curve_lookup [b]
//   gain_law_lookup         the table lookup: movement_table_lookup [b]
//   count_gain              the histogram entry at the split point
//   limit_step              the limiter step [all, 0s, 1s, b]
//   finish_gain, lookahead_limit, slope_limit, apply_gain_row
//                           the hand-off tail [0s, 1s, b0, b]
//                           (apply_final_gain, limit_gain_slope [0s]), the
//                           spreading step [1, b]
// and the band's spread_and_apply_gain [all, 0s] is the look-ahead spreading
// and application, spread_and_apply_bin_gain [1, 1s] and
// spread_and_apply_sample_gain [b]. The gain-law tables are refreshed by the
// band before its channels run (build_ratio_tables: the ratio tables [all],
// the gain-law tables [1], the movement tables [b]).
//
// Release steps and output products are multiplied in a fixed order per
// family (the flags and `FamilyRules` below): float products round at every
// step, so the order is part of a member's result, and one family's member
// multiplied in another's order would move its output by a last bit. The
// blended members without a split multiply as the members with feedback 1
// and a split release do, since they are those members with the blended
// detection and without the per-sample rise: the release step
// y (s1 w w (1 + inertia z) law + (1 - s1) rate), law being the release
// table's value, and, without the tail, the output as output gain x limiter
// gain x gain x sample, left to right.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "modules/banddyn/ordered_min_max.h"
#include "modules/banddyn/spectral_dynamics_band.h"

namespace vantrel::sdk {

inline constexpr float kSlope = 1.0075f;  // 0.065 dB per sample
inline constexpr float kBurstScale =
    10.0f / 9.0f;  // maps the burst weight above its 0.1 floor back onto 0..1
inline constexpr int32_t kRatioLast = 638;

// Interpolation of a static curve table at position j (0 .. 129).
inline float curve_at(const float* table, float j) {
    int32_t n = 0;
    if (j >= 128.0f)
        n = 128;
    else if (j > 0.0f)
        n = static_cast<int32_t>(j);
    const float t = j - static_cast<float>(n);
    return (1.0f - t) * table[n] + t * table[n + 1];
}

// A quotient of the per-sample loops: a true division in the members that
// divide exactly (`Exact`), else a times the reciprocal estimate of b.
template <bool Exact>
[[gnu::always_inline]] inline float divide(float a, float b) {
    if constexpr (Exact) {
        return a / b;
    } else {
        return a * fast_reciprocal(b);
    }
}

// The members without feedback, with the whole release done by the
// per-sample rise (gass mode 1) and without the look-ahead tail divide
// exactly, so that the limiter gain is exactly 1 where nothing limits and
// the level cap is the cap; the other members divide by the estimate.
template <int E, int D, bool S>
inline constexpr bool kExactDivisions = E == 0 && D == 1 && !S;

// The compressor's target gain for a level x > 0.
template <bool Exact>
[[gnu::always_inline]] inline float static_gain(const SpectralDynamicsState& state, float x,
                                                float kl, float kh, float thr) {
    if (x >= kh) return curve_at(state.ratio_curve.data(), divide<Exact>(128.0f * thr, x));
    if (x <= kl) return state.ratio_curve[128];
    return curve_at(state.knee_curve.data(), divide<Exact>(128.0f * x, kh));
}

// The members without feedback and with a split release (gass mode neither
// 0 nor 1) take their release step, their blend with the fast gain and the
// gains they apply to the samples in an order of their own: the
// release step r q with q = base + k0 ((1 + acc inertia) R w^2 - base) (or
// (1 + acc inertia) R w^2 without the dynamic release), the blend
// g + Z (ratio Y - g), the sample times h, the output gain and the blend,
// and the slope-limited gain as (output gain x gain) x sample. The flag is
// named after the gain law, these members' name for their gain movement
// (gain_law_step, [0s] in the glossary above), the first step it orders.
template <int E, int D>
inline constexpr bool kLawOrder = E == 0 && D == 2;

// The members with feedback 1 and a split release, every blended member
// (without a split, with a split, and with the whole release done by the
// per-sample rise) and the members without feedback whose whole release is
// the per-sample rise, without the look-ahead tail, form the combined gain as
// g + w (ratio f - g); the others as min(g, w ratio f + (1 - w) g).
template <int E, int D, bool S>
inline constexpr bool kCombinedTowardFast = (E == 1 && D == 2) || E == 2 ||
                                            (E == 0 && D == 1 && !S);

// The members with feedback 1 and a split release, and the blended members
// without a split, which take the release steps of the former, form the
// release position from one reciprocal of G (s0 + (1 - s0) / Gb) and the
// increment as y (s1 w w (1 + inertia z) law + (1 - s1) rate), in both loops.
template <int E, int D>
inline constexpr bool kReleaseAsSplitFeedback = (E == 1 && D == 2) || (E == 2 && D == 0);

// Those and the other blended members apply a gain row with the output gain
// as one factor: (output gain x gain) x sample.
template <int E, int D>
inline constexpr bool kRowAsOneFactor = (E == 1 && D == 2) || E == 2;

// What a member's family changes beyond its six switches. The members with
// feedback 1 and gass mode 0 or 1 read a gain-law table no further than its
// last computed entry (639) and count a gain that is not a number in
// histogram class 0; all other members continue the table's last segment in
// a straight line and count such a gain in class 127.
template <int E, int D>
struct FamilyRules {
    static constexpr bool holds_last_entry = E == 1 && D != 2;
    static constexpr bool nan_gain_in_class_zero = E == 1 && D != 2;
    // The blended members with a per-sample rise multiply a sample by the
    // limiter gain times the output gain, then the gain, then the sample; and
    // their burst value is the held value raised to the new measure.
    static constexpr bool limiter_gain_first = E == 2 && D != 0;
    static constexpr bool burst_held_first = E == 2 && D != 0;
};

// A gain-law table at ratio q: position 64 q between neighbouring entries.
// With `Hold` the position stops at entry 639, so every ratio from 9.984375
// up reads that entry (which is above zero in an attack table for every
// gamma and coefficient the settings allow); without it the last segment
// (entries 638 and 639) extends linearly, also for a negative position.
template <bool Hold>
[[gnu::always_inline]] inline float gain_law_lookup(const float* table, float q) {
    if constexpr (Hold) {
        const float y = bmin(64.0f * q, 639.0f);
        const int32_t n = y >= 1.0f ? std::min(static_cast<int32_t>(y), kRatioLast) : 0;
        const float t = y - static_cast<float>(n);
        return table[n] + t * (table[n + 1] - table[n]);
    } else {
        const float j = 64.0f * q;
        int32_t n = kRatioLast;
        if (j >= 0.0f && j < static_cast<float>(kRatioLast)) n = static_cast<int32_t>(j);
        const float t = j - static_cast<float>(n);
        return table[n] + t * (table[n + 1] - table[n]);
    }
}

// An attack step from gain G toward its target Ga < G: G times the attack
// table at the ratio G / Ga. Without `Hold` the table's last segment goes on
// in a straight line beyond its end, which keeps falling as the ratio grows
// and, from a ratio of about 15 to 20 (by the attack coefficient and
// gamma), reaches zero and goes below; a gain of zero or below would mute or
// invert the signal (and the slope limit would grow it without bound), so
// where the factor is not above zero the step goes to the target instead.
// Before that point the continued line may take the gain below the target,
// as the table itself does for an attack gamma below 1.
template <bool Hold, bool Exact = false>
[[gnu::always_inline]] inline float attacked_gain(const float* attack_table, float G, float Ga) {
    const float factor = gain_law_lookup<Hold>(attack_table, divide<Exact>(G, Ga));
    if constexpr (Hold) {
        return G * factor;
    } else {
        return factor > 0.0f ? G * factor : Ga;
    }
}

// What one compressor's step reads, taken before the loop starts (the
// inertia from the settings too, so that no per-sample step reads the
// settings record).
struct StepTables {
    const float* attack;
    const float* release;
    float release_rate;
    float gass_rise;
    float inertia;
};

// One sample of one compressor: gain G with its ramp y and release sum z,
// attack level A, release level B, release weight w (its square gates the
// table share of the release). The members with feedback 1 and a split
// release, and the blended members without a split, take the release
// position from one reciprocal of G (s0 + (1 - s0) / Gb) and form the
// release increment, law being the release table's value, as
// y (s1 w w (1 + inertia z) law + (1 - s1) rate). The members
// without feedback and with a split release form it as
// y (rate + s1 ((1 + z inertia) law w w - rate)); the others as
// y ((1 - s1) rate + s1 w w (1 + inertia z) law). Without the dynamic
// release s1 is 1 and the rate term drops out of each.
template <int E, int D, bool X, bool Hold, bool Exact>
[[gnu::always_inline]] inline void step(const SpectralDynamicsState& state, const KernelArgs& a,
                                        const StepTables& t, float& G, float& y, float& z, float A,
                                        float B, float w) {
    constexpr bool kSplitFeedback = kReleaseAsSplitFeedback<E, D>;
    const float Ga = static_gain<Exact>(state, A, a.knee_low, a.knee_high, a.effective_threshold);
    if (G > Ga) {
        G = attacked_gain<Hold, Exact>(t.attack, G, Ga);
        y = 0.0f;
        z = 0.0f;
    } else if constexpr (D != 1) {
        const float Gb =
            static_gain<Exact>(state, B, a.knee_low, a.knee_high, a.effective_threshold);
        if (Gb > G) {
            float rho;
            if constexpr (X && kSplitFeedback) {
                const float s0 = state.stored_release_to_0db;
                rho = fast_reciprocal(G * ((1.0f - s0) * fast_reciprocal(Gb) + s0));
            } else if constexpr (X) {
                const float s0 = state.stored_release_to_0db;
                rho = fast_reciprocal(G) * fast_reciprocal((1.0f - s0) * fast_reciprocal(Gb) + s0);
            } else {
                rho = Gb * fast_reciprocal(G);
            }
            const float law = gain_law_lookup<Hold>(t.release, rho);
            float delta;
            if constexpr (kSplitFeedback) {
                const float inert = 1.0f + t.inertia * z;
                float release_step = w * w * inert * law;
                if constexpr (X) {
                    const float s1 = state.stored_release_speed;
                    release_step = s1 * w * w * inert * law + (1.0f - s1) * t.release_rate;
                }
                delta = y * release_step;
            } else if constexpr (kLawOrder<E, D>) {
                const float shaped = (1.0f + z * t.inertia) * law * (w * w);
                if constexpr (X) {
                    const float s1 = state.stored_release_speed;
                    delta = y * (t.release_rate + s1 * (shaped - t.release_rate));
                } else {
                    delta = y * shaped;
                }
            } else if constexpr (X) {
                const float s1 = state.stored_release_speed;
                const float q2 = w * w;
                delta = y * ((1.0f - s1) * t.release_rate + s1 * q2 * (1.0f + t.inertia * z) * law);
            } else {
                const float q2 = w * w;
                if constexpr (E == 2 && D != 0) {
                    // the ramp times the whole rate, as in the two-factor form
                    delta = y * (q2 * (1.0f + t.inertia * z) * law);
                } else {
                    delta = y * q2 * (1.0f + t.inertia * z) * law;
                }
            }
            z = z + delta;
            G = bmin(G * (1.0f + delta), Gb);
        }
    }
    if constexpr (D != 0) G = bmin(1.0f, G * (1.0f + t.gass_rise));
}

// The feed factor of a compressor with gain G.
template <int E>
inline float feed(float fb, float G) {
    if constexpr (E == 0) {
        return 1.0f;
    } else if constexpr (E == 1) {
        return G;
    } else {
        return 1.0f - fb + fb * G;
    }
}

template <int E>
inline float fed(float level, float m) {
    if constexpr (E == 0) {
        return level;
    } else {
        return level * m;
    }
}

inline float valid_gain(float g) { return (g >= 1e-11f && g < 1e5f) ? g : 1.0f; }

// The limiter step: h rises by at most J, falls to keep m v under lim, and
// never further than needed to keep m p under lim.
template <bool Exact = false>
inline float limit_step(float h, float J, float lim, float m, float v, float p) {
    h = bmin(1.0f, h * J);
    h = bmin(h, divide<Exact>(lim, bmax(1.0f, m * v)));
    h = bmax(h, divide<Exact>(lim, bmax(lim, m * p)));
    return h;
}

// The gain class of the histogram for gain g and dither bits d: 128 g
// dithered by d / 32768, truncated toward zero (a value between -1 and 0
// gives class 0); a class above 127 or below 0 counts in 127; a gain that
// is not a number in 0 or 127 as the family says.
template <bool NanInClassZero>
inline int32_t gain_class(float g, uint32_t d) {
    const float v = 128.0f * g + static_cast<float>(d) / 32768.0f;
    if constexpr (NanInClassZero) {
        if (v != v) return 0;
    }
    if (!(v > -1.0f) || v >= 127.0f) return 127;
    return static_cast<int32_t>(v);
}

// One count of gain g in channel c's histogram, dithered by the next draw
// of the band's generator.
template <bool NanInClassZero>
inline void count_gain(SpectralDynamicsState& state, int32_t c, float g) {
    const uint32_t s = state.advance_random_state();
    const int32_t cls = gain_class<NanInClassZero>(g, (s >> 16) & 0x7FFFu);
    ++state.gain_histogram[static_cast<std::size_t>(c)][static_cast<std::size_t>(cls)];
    ++state.histogram_total[static_cast<std::size_t>(c)];
}

// One channel's frame as every step of a call sees it: the rows of the
// channel, the frame geometry (N samples, the next frame starts at `hop`)
// and the constants formed once per call.
struct Frame {
    int32_t c = 0;
    int32_t N = 0;
    int32_t L = 0;
    int32_t hop = 0;
    const float* r = nullptr;  // raw peak
    float* p = nullptr;        // smooth peak, raised by the envelopes
    float* v = nullptr;        // look-ahead envelope of the limiter
    float* x = nullptr;        // the band signal
    float* w = nullptr;        // burst weight, or the gain before the look-ahead limiter
    float* q = nullptr;        // fast gain, or the gain left in the band
    float fb = 0.0f;           // feedback
    float lim = 1.0f;          // limiter ceiling on the band's scale
    float J = 1.0f;            // limiter rise per sample
    int32_t la = 0;            // look-ahead in samples (members with the tail)
};

template <bool S>
inline Frame frame_of(SpectralDynamicsState& state, const SpectralDynamicsSettings& settings,
                      const BandDynamicsParams& params, const KernelArgs& a) {
    Frame f;
    f.c = a.channel;
    f.N = a.frame_length;
    f.L = std::clamp(state.frame_overlap, 0, f.N);
    f.hop = f.N - f.L;
    const std::size_t run = static_cast<std::size_t>(f.c) * kSdbRun;
    f.r = state.raw_peak_per_sample + run;
    f.p = state.smooth_peak_per_sample + run;
    f.v = state.smoothed_raw_peak_per_sample_limiter + run;
    f.x = state.out_block + run;
    f.w = state.burst_gain.data() + run;
    f.q = state.gain.data() + run;
    const SpectralDynamicsSettings& st = settings;
    f.fb = params.feedback;
    f.lim = params.limit_level / bmax(0.01f, state.makeup_gain);
    f.J = state.limiter_release_factor;
    if constexpr (S) {
        const float n = 0.001f * st.look_ahead_ms * a.sample_rate + 0.5f;
        f.la = n >= 1.0f ? static_cast<int32_t>(bmin(n, 1.0e6f)) : 0;
    }
    return f;
}

// The channel's state carried from the previous frame, gains outside
// [1e-11, 1e5) restarted at 1.0. The fast gain as taken over becomes the
// previous fast gain of the next call.
struct Carried {
    float g, f, fp, g0;  // main gain, fast gain, previous fast gain, main gain at entry
    float y, z;          // main ramp and release sum
    float yf, zf;        // fast ramp and release sum
    float cb;            // burst value
    float h;             // limiter gain
};

inline Carried take_over(SpectralDynamicsState& state, int32_t c) {
    Carried s;
    s.g = valid_gain(state.slow_gain[c]);
    s.f = valid_gain(state.fast_gain[c]);
    s.fp = valid_gain(state.fast_gain_prev[c]);
    state.fast_gain_prev[c] = s.f;
    s.g0 = s.g;
    s.y = state.slow_ramp[c];
    s.z = state.slow_release_acc[c];
    s.yf = state.fast_ramp[c];
    s.zf = state.fast_release_acc[c];
    s.cb = state.burst_value[c];
    s.h = state.limiter_gain[c];
    return s;
}

// The raw peak of channel c released backward (the limiter's look-ahead
// envelope, which rises ahead of every peak) and then forward from where the
// backward pass ended (raising the smooth peak so that it also holds after
// every peak; a smooth peak that is not a number takes the envelope). The
// envelope closes the fraction k of its distance to a lower level, and jumps
// to a level above it; k comes from the limiter attack distortion at
// 44.1 kHz, carried to the band's rate, once per call. The band is passed as
// the kernel sees it (its state, settings and the frame's fields in the
// call's arguments), with the channel as the step's own argument.
inline void build_peak_envelopes(SpectralDynamicsState& state,
                                 const SpectralDynamicsSettings& settings, const KernelArgs& a,
                                 int32_t c) {
    const int32_t N = a.frame_length;
    const std::size_t run = static_cast<std::size_t>(c) * kSdbRun;
    const float* r = state.raw_peak_per_sample + run;
    float* p = state.smooth_peak_per_sample + run;
    float* v = state.smoothed_raw_peak_per_sample_limiter + run;
    const float k = 1.0f - std::pow(1.0f - settings.limiter_attack_distortion,
                                    44100.0f / bmax(1.0f, a.sample_rate));
    float e = 0.0f;
    for (int32_t i = N - 1; i >= 0; --i) {
        e = bmax(e - k * bmax(0.0f, e - r[i]), r[i]);
        v[i] = e;
    }
    for (int32_t i = 0; i < N; ++i) {
        e = bmax(e - k * bmax(0.0f, e - r[i]), r[i]);
        p[i] = p[i] > e ? p[i] : e;
    }
}

// The fast compressor over the frame: its gain per sample into q, and the
// burst weight (how far the fast gain has dropped below the main gain and
// its own previous frame) into w. Its state is stored at the hop.
template <int E, int D, bool X, bool Hold, bool Exact>
[[gnu::always_inline]] inline void fast_attack_loop(SpectralDynamicsState& state,
                                                    const SpectralDynamicsSettings& settings,
                                                    const KernelArgs& a, const Frame& fr,
                                                    Carried& s) {
    const StepTables t{state.fast_tables.attack.data(), state.fast_tables.release.data(),
                       a.fast_release_rate, state.fast_gass_rise, settings.inertia};
    const float drop = settings.loud_burst_min_drop;
    const float* r = fr.r;
    const float* p = fr.p;
    float* w = fr.w;
    float* q = fr.q;
    auto sample = [&](int32_t k) __attribute__((always_inline)) {
        const float m = feed<E>(fr.fb, s.f);
        const float A = fed<E>(bmax(1.0f, r[k]), m);
        float B = 0.0f;
        float gq = 0.0f;
        if constexpr (D != 1) {
            B = fed<E>(bmax(1.0f, p[k]), m);
            gq = bmin(1.0f, p[k] * a.gate_reciprocal);
        }
        step<E, D, X, Hold, Exact>(state, a, t, s.f, s.yf, s.zf, A, B, gq);
        const float u = 2.0f * bmin(0.5f, bmax(0.0f, divide<Exact>(s.fp, drop * s.f) - 1.0f));
        const float held = FamilyRules<E, D>::burst_held_first ? bmax(s.cb, u) : bmax(u, s.cb);
        s.cb = bmax(0.0f, bmin(held, divide<Exact>(s.g0, s.f) - 1.0f));
        q[k] = s.f;
        w[k] = bmax(0.0f, s.cb - 0.1f) * kBurstScale;
        s.yf = bmin(s.yf + a.soft_release_step, 1.0f);
    };
    const int32_t c = fr.c;
    for (int32_t k = 0; k < fr.hop; ++k) sample(k);
    state.fast_gain[c] = s.f;
    state.fast_ramp[c] = s.yf;
    state.burst_value[c] = s.cb;
    state.fast_release_acc[c] = s.zf;
    for (int32_t k = fr.hop; k < fr.N; ++k) sample(k);
}

// A burst weight reaches back in time, falling by 0.9996 per sample, up to
// one hundredth of the overlap before the frame's end.
inline void hold_burst_weight(const Frame& fr) {
    const int32_t n = fr.N - fr.L / 100;
    for (int32_t k = n - 2; k >= 0; --k) fr.w[k] = bmax(fr.w[k], 0.9996f * fr.w[k + 1]);
}

// The peak level the main compressor's attack looks up, from the raw level
// b (at least 1), the compressor gain g and its feed factor m. With the limit
// before the compressor (R) the level is capped where the gain would bring it
// to the ceiling lim: the members with plain feedback and a split release
// take min(g b, lim) itself, the blended members with release split 0 scale
// their fed level by min(g b, lim) / (g b), multiplied from the reciprocal
// on; the others cap b at lim / g before feeding it (the members that
// divide exactly take min(b, lim / g) itself).
template <int E, int D, bool R, bool Exact = false>
[[gnu::always_inline]] inline float peak_level(float b, float g, float m, float lim) {
    if constexpr (!R) {
        return fed<E>(b, m);
    } else if constexpr (Exact) {
        return fed<E>(bmin(b, lim / g), m);
    } else if constexpr (E == 1 && D == 2) {
        return bmin(g * b, lim);
    } else if constexpr (E == 2 && D == 0) {
        const float gb = g * b;
        return fast_reciprocal(gb) * m * bmin(gb, lim) * b;
    } else {
        const float gb = g * b;
        return fed<E>(b * bmin(gb, lim) * fast_reciprocal(gb), m);
    }
}

// The main gain g moved toward the scaled fast gain r f by the burst weight
// w, never above g: where r f equals g the gain stays g exactly.
[[gnu::always_inline]] inline float combined_gain(float g, float w, float r, float f) {
    return bmin(g, g + w * (r * f - g));
}

// The main compressor over the frame, blended with the fast one where a
// burst weighs, then (without a look-ahead) the limiter: the gain goes into
// the signal, or into q for the tail; with a look-ahead the blended gain
// waits in w for the tail's limiter (the members with feedback 1 and a
// split release, and the blended members without a split, form output gain
// x limiter gain x gain before the sample).
// The state, the readouts and one histogram count are taken at the hop.
template <int E, int D, bool S, bool C, bool X, bool R, bool Hold, bool NanInClassZero, bool Exact>
[[gnu::always_inline]] inline void main_gain_loop(SpectralDynamicsState& state,
                                                  const SpectralDynamicsSettings& settings,
                                                  const KernelArgs& a, const Frame& fr,
                                                  Carried& s) {
    const StepTables t{state.main_tables.attack.data(), state.main_tables.release.data(),
                       a.release_rate, state.gass_rise, settings.inertia};
    const float ratio = settings.fast_attack_ratio;
    const bool in_loop_limiter = !S || fr.la == 0;
    const float* r = fr.r;
    const float* p = fr.p;
    const float* v = fr.v;
    float* x = fr.x;
    float* w = fr.w;
    float* q = fr.q;
    const float lim = fr.lim;
    float last_o = 1.0f;
    const int32_t c = fr.c;
    float mlg = state.min_limiter_gain[c];
    auto sample = [&](int32_t k) __attribute__((always_inline)) {
        const float m = feed<E>(fr.fb, s.g);
        const float A = peak_level<E, D, R, Exact>(bmax(1.0f, r[k]), s.g, m, lim);
        float B = 0.0f;
        float gq = 0.0f;
        if constexpr (D != 1) {
            B = fed<E>(bmax(1.0f, p[k]), m);
            gq = bmin(1.0f, p[k] * a.gate_reciprocal);
        }
        step<E, D, X, Hold, Exact>(state, a, t, s.g, s.y, s.z, A, B, gq);
        float o = s.g;
        if constexpr (C && (kLawOrder<E, D> || kCombinedTowardFast<E, D, S>)) {
            o = combined_gain(s.g, w[k], ratio, q[k]);
        } else if constexpr (C) {
            o = bmin(s.g, w[k] * ratio * q[k] + (1.0f - w[k]) * s.g);
        }
        if (in_loop_limiter) {
            s.h = limit_step<Exact>(s.h, fr.J, lim, o, v[k], p[k]);
            mlg = bmin(mlg, s.h);
            if constexpr (S) {
                q[k] = o * s.h;
            } else if constexpr (kReleaseAsSplitFeedback<E, D>) {
                // as the release, the blended members without a split take
                // the output of the members with feedback 1 and a split
                x[k] = a.output_gain * s.h * o * x[k];
            } else if constexpr (kLawOrder<E, D>) {
                x[k] = x[k] * s.h * a.output_gain * o;
            } else if constexpr (FamilyRules<E, D>::limiter_gain_first) {
                x[k] = s.h * a.output_gain * o * x[k];
            } else if constexpr (E == 1 && (D == 0 || D == 1)) {
                // feedback 1 without a split or with the per-sample rise
                // alone: one factor
                x[k] = x[k] * (a.output_gain * s.h * o);
            } else if constexpr (E == 0 && D == 1) {
                // without feedback, the per-sample rise alone: the output
                // gain, the limiter gain, then the gain
                x[k] = x[k] * a.output_gain * s.h * o;
            } else {
                x[k] = x[k] * a.output_gain * o * s.h;
            }
        } else {
            w[k] = o;
        }
        s.y = bmin(s.y + a.soft_release_step, 1.0f);
        last_o = o;
    };
    for (int32_t k = 0; k < fr.hop; ++k) sample(k);
    state.slow_gain[c] = s.g;
    state.slow_gain_readout[c] = s.g;
    state.out_gain_readout[c] = fr.hop > 0 ? last_o : 1.0f;
    state.slow_ramp[c] = s.y;
    state.limiter_gain[c] = s.h;
    state.slow_release_acc[c] = s.z;
    count_gain<NanInClassZero>(state, c, s.g);
    for (int32_t k = fr.hop; k < fr.N; ++k) sample(k);
    state.min_limiter_gain[c] = mlg;
}

// The look-ahead limiter over the blended gains in w, each the lower of its
// own and the one `la` samples ahead; the limited gain is left in q. Its
// state is stored at the hop.
inline void lookahead_limit(SpectralDynamicsState& state, const Frame& fr) {
    const int32_t c = fr.c;
    const int32_t N = fr.N;
    float hl = state.limiter_gain[c];
    float mlg = state.min_limiter_gain[c];
    auto sample = [&](int32_t k) __attribute__((always_inline)) {
        const int32_t j = std::min(N - 1, k + fr.la);
        const float o = bmin(fr.w[k], fr.w[j]);
        hl = limit_step(hl, fr.J, fr.lim, o, fr.v[k], fr.p[k]);
        fr.q[k] = o * hl;
        mlg = bmin(mlg, hl);
    };
    for (int32_t k = 0; k < fr.hop; ++k) sample(k);
    state.limiter_gain[c] = hl;
    for (int32_t k = fr.hop; k < N; ++k) sample(k);
    state.min_limiter_gain[c] = mlg;
}

// The gain row q slope-limited: no step of more than 1.0075 (0.065 dB) per
// sample, backward then forward. Left in q, or (with `Apply`) multiplied
// into the signal with the output gain on the forward pass (with
// `OneFactor`, each sample by output gain x gain). An empty frame is left as
// it is.
//
// Applied without a look-ahead and with the slope limit, the gain reaches
// the signal as (output gain x gain) x sample in the members that apply a
// gain row as one factor (every blended member, feedback 1 with a split
// release) and in those without feedback with a split release, which take
// the one factor in this tail only (without the tail their loops multiply
// sample x limiter gain x output gain x gain). The others (feedback 0 or 1
// without a split or with the per-sample rise alone) multiply the sample by
// the output gain and then by the gain, as their own loops begin every
// sample's product with the sample; the two orders differ at most in the
// last bit.
template <bool Apply, bool OneFactor = false>
inline void slope_limit(const Frame& fr, float output_gain) {
    if (fr.N <= 0) return;
    float* q = fr.q;
    float s = q[fr.N - 1];
    for (int32_t k = fr.N - 1; k >= 0; --k) {
        s = bmin(s * kSlope, q[k]);
        q[k] = s;
    }
    for (int32_t k = 0; k < fr.N; ++k) {
        s = bmin(s * kSlope, q[k]);
        if constexpr (Apply && OneFactor) {
            fr.x[k] = (output_gain * s) * fr.x[k];
        } else if constexpr (Apply) {
            fr.x[k] = fr.x[k] * output_gain * s;
        } else {
            q[k] = s;
        }
    }
}

// The gain row q applied as it stands: each sample times the output gain and
// its gain, or (with `OneFactor`) times the one factor output gain x gain.
// This is the case without a look-ahead and without the slope limit. The
// members with the one factor (every blended member, feedback 1 with a split
// release) form output gain x gain first; the others take the sample first,
// as their own loops begin every sample's product with the sample.
template <bool OneFactor>
inline void apply_gain_row(const Frame& fr, float output_gain) {
    if constexpr (OneFactor) {
        for (int32_t k = 0; k < fr.N; ++k) fr.x[k] = (output_gain * fr.q[k]) * fr.x[k];
    } else {
        for (int32_t k = 0; k < fr.N; ++k) fr.x[k] = fr.x[k] * output_gain * fr.q[k];
    }
}

// What the members with the tail do with the gain of the main loop: store
// it in the band for the caller (look-ahead limited or slope-limited as the
// settings ask), or apply it to the signal through the look-ahead spreading,
// the slope limit or as it stands.
template <bool LawOrder, bool OneFactor>
inline void finish_gain(SpectralDynamicsState& state, const SpectralDynamicsSettings& settings,
                        const BandDynamicsParams& params, const KernelArgs& a, const Frame& fr) {
    const bool store = a.store_mode != 0;
    const bool spread = settings.spread_gain != 0;
    if (store && fr.la > 0) {
        lookahead_limit(state, fr);
    } else if (store && spread) {
        slope_limit<false>(fr, a.output_gain);
    } else if (store) {
        // the gain stays in the band for the caller
    } else if (fr.la > 0) {
        spread_and_apply_gain(state, settings, params, fr.N, fr.c, a.output_gain, fr.la);
    } else if (spread) {
        slope_limit<true, LawOrder || OneFactor>(fr, a.output_gain);
    } else {
        apply_gain_row<OneFactor>(fr, a.output_gain);
    }
}

template <int E, int D, bool S, bool C, bool X, bool R>
void kernel(SpectralDynamicsState& state, const SpectralDynamicsSettings& settings,
            const BandDynamicsParams& params, const KernelArgs& a) {
    using Rules = FamilyRules<E, D>;
    constexpr bool Exact = kExactDivisions<E, D, S>;
    const Frame fr = frame_of<S>(state, settings, params, a);
    Carried s = take_over(state, fr.c);
    build_peak_envelopes(state, settings, a, fr.c);
    if constexpr (C) {
        fast_attack_loop<E, D, X, Rules::holds_last_entry, Exact>(state, settings, a, fr, s);
        hold_burst_weight(fr);
    }
    main_gain_loop<E, D, S, C, X, R, Rules::holds_last_entry, Rules::nan_gain_in_class_zero, Exact>(
        state, settings, a, fr, s);
    if constexpr (S)
        finish_gain<kLawOrder<E, D>, kRowAsOneFactor<E, D>>(state, settings, params, a, fr);
}

}  // namespace vantrel::sdk
