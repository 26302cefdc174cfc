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
// the six settings. Included only by the kernel's translation unit (and the
// test that checks the instances against a plain form).

#include <algorithm>
#include <cmath>
#include <cstdint>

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

// The compressor's target gain for a level x > 0.
[[gnu::always_inline]] inline float static_gain(const SpectralDynamicsBand& b, float x, float kl,
                                                float kh, float thr) {
    if (x >= kh) return curve_at(b.ratio_curve.data(), 128.0f * thr * fast_reciprocal(x));
    if (x <= kl) return b.ratio_curve[128];
    return curve_at(b.knee_curve.data(), 128.0f * x * fast_reciprocal(kh));
}

// A ratio table at ratio rho: the last segment extends linearly.
inline float ratio_at(const float* table, float rho) {
    const float j = 64.0f * rho;
    int32_t n = kRatioLast;
    if (j >= 0.0f && j < static_cast<float>(kRatioLast)) n = static_cast<int32_t>(j);
    const float t = j - static_cast<float>(n);
    return table[n] + t * (table[n + 1] - table[n]);
}

// What one compressor's step reads.
struct StepTables {
    const float* attack;
    const float* release;
    float release_rate;
    float gass_rise;
};

// One sample of one compressor: gain G with its ramp y and release sum z,
// attack level A, release level B, gate term q2.
template <int D, bool X>
[[gnu::always_inline]] inline void step(const SpectralDynamicsBand& b, const KernelArgs& a,
                                        const StepTables& t, float& G, float& y, float& z, float A,
                                        float B, float q2) {
    const float Ga = static_gain(b, A, a.knee_low, a.knee_high, a.effective_threshold);
    if (G > Ga) {
        const float rho = G * fast_reciprocal(Ga);
        G = G * ratio_at(t.attack, rho);
        // Beyond the table the straight extension of its last segment can
        // fall below the target, to zero and below (a sign-inverted gain that
        // the slope limit then grows without bound): there the step stops at
        // the target, as the attack law itself never passes it.
        if (!(64.0f * rho < 639.0f)) G = std::max(G, Ga);
        y = 0.0f;
        z = 0.0f;
    } else if constexpr (D != 1) {
        const float Gb = static_gain(b, B, a.knee_low, a.knee_high, a.effective_threshold);
        if (Gb > G) {
            float rho;
            if constexpr (X) {
                const float s0 = b.stored_release_to_0db;
                rho = fast_reciprocal(G) * fast_reciprocal((1.0f - s0) * fast_reciprocal(Gb) + s0);
            } else {
                rho = Gb * fast_reciprocal(G);
            }
            float delta;
            if constexpr (X) {
                const float s1 = b.stored_release_speed;
                delta = y * ((1.0f - s1) * t.release_rate +
                             s1 * q2 * (1.0f + b.settings->inertia * z) * ratio_at(t.release, rho));
            } else {
                delta = y * q2 * (1.0f + b.settings->inertia * z) * ratio_at(t.release, rho);
            }
            z = z + delta;
            G = std::min(G * (1.0f + delta), Gb);
        }
    }
    if constexpr (D != 0) G = std::min(1.0f, G * (1.0f + t.gass_rise));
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
inline float limit_step(float h, float J, float lim, float m, float v, float p) {
    h = std::min(1.0f, h * J);
    h = std::min(h, lim * fast_reciprocal(std::max(1.0f, m * v)));
    h = std::max(h, lim * fast_reciprocal(std::max(lim, m * p)));
    return h;
}

// The gain class of the histogram for gain g and dither bits d.
inline int32_t gain_class(float g, uint32_t d) {
    const float v = 128.0f * g + static_cast<float>(d) / 32768.0f;
    if (!(v >= 0.0f) || v >= 127.0f) return 127;
    return static_cast<int32_t>(v);
}

template <int E, int D, bool S, bool C, bool X, bool R>
void kernel(SpectralDynamicsBand& b, const KernelArgs& a) {
    const int32_t c = a.channel;
    const int32_t N = b.fft_size;
    const int32_t L = std::clamp(b.frame_overlap, 0, N);
    const int32_t hop = N - L;
    const std::size_t run = static_cast<std::size_t>(c) * kSdbRun;
    const float* r = b.raw_peak_per_sample + run;
    float* p = b.smooth_peak_per_sample + run;
    float* v = b.smoothed_raw_peak_per_sample_limiter + run;
    float* x = b.out_block + run;
    float* w = b.burst_gain.data() + run;
    float* q = b.gain.data() + run;
    const SpectralDynamicsSettings& st = *b.settings;
    const BandDynamicsParams& pr = *b.params;
    const float fb = pr.feedback;
    const float lim = pr.limit_level / std::max(0.01f, b.makeup_gain);
    const float J = b.limiter_release_factor;
    int32_t la = 0;
    if constexpr (S) {
        const float f = 0.001f * st.look_ahead_ms * b.rate + 0.5f;
        la = f >= 1.0f ? static_cast<int32_t>(std::min(f, 1.0e6f)) : 0;
    }
    const float pc =
        1.0f - std::pow(1.0f - st.limiter_attack_distortion, 44100.0f / std::max(1.0f, b.rate));

    // Entry: gains outside [1e-11, 1e5) restart at 1.0.
    float g = valid_gain(b.slow_gain[c]);
    float f = valid_gain(b.fast_gain[c]);
    const float fp = valid_gain(b.fast_gain_prev[c]);
    b.fast_gain_prev[c] = f;
    const float g0 = g;
    float y = b.slow_ramp[c];
    float z = b.slow_release_acc[c];
    float yf = b.fast_ramp[c];
    float zf = b.fast_release_acc[c];
    float cb = b.burst_value[c];
    float h = b.limiter_gain[c];

    // Pre-pass: the raw peak released backward (limiter envelope) and forward
    // (raising the smoothed level).
    {
        float e = 0.0f;
        for (int32_t k = N - 1; k >= 0; --k) {
            e = std::max(r[k], e - pc * std::max(0.0f, e - r[k]));
            v[k] = e;
            p[k] = std::max(p[k], r[k]);
        }
        for (int32_t k = 0; k < N; ++k) {
            e = std::max(r[k], e - pc * std::max(0.0f, e - r[k]));
            p[k] = std::max(p[k], e);
        }
    }

    // Fast loop.
    if constexpr (C) {
        const StepTables t{b.fast_attack_table.data(), b.fast_release_table.data(),
                           a.fast_release_rate, b.fast_gass_rise};
        const float drop = st.loud_burst_min_drop;
        auto sample = [&](int32_t k) __attribute__((always_inline)) {
            const float m = feed<E>(fb, f);
            const float A = fed<E>(std::max(1.0f, r[k]), m);
            float B = 0.0f;
            float q2 = 0.0f;
            if constexpr (D != 1) {
                B = fed<E>(std::max(1.0f, p[k]), m);
                const float gq = std::min(1.0f, p[k] * a.gate_reciprocal);
                q2 = gq * gq;
            }
            step<D, X>(b, a, t, f, yf, zf, A, B, q2);
            const float u =
                2.0f * std::min(0.5f, std::max(0.0f, fp * fast_reciprocal(drop * f) - 1.0f));
            cb = std::max(0.0f, std::min(g0 * fast_reciprocal(f) - 1.0f, std::max(u, cb)));
            q[k] = f;
            w[k] = std::max(0.0f, cb - 0.1f) * kBurstScale;
            yf = std::min(1.0f, yf + a.soft_release_step);
        };
        for (int32_t k = 0; k < hop; ++k) sample(k);
        b.fast_gain[c] = f;
        b.fast_ramp[c] = yf;
        b.burst_value[c] = cb;
        b.fast_release_acc[c] = zf;
        for (int32_t k = hop; k < N; ++k) sample(k);

        // Burst hold: a burst weight reaches back in time.
        const int32_t n = N - L / 100;
        for (int32_t k = n - 2; k >= 0; --k) w[k] = std::max(w[k], 0.9996f * w[k + 1]);
    }

    // Main loop.
    {
        const StepTables t{b.slow_attack_table.data(), b.slow_release_table.data(), a.release_rate,
                           b.gass_rise};
        const float ratio = st.fast_attack_ratio;
        const bool in_loop_limiter = !S || la == 0;
        float last_o = 1.0f;
        float mlg = b.min_limiter_gain[c];
        auto sample = [&](int32_t k) __attribute__((always_inline)) {
            const float m = feed<E>(fb, g);
            float A = std::max(1.0f, r[k]);
            if constexpr (R) {
                const float ga = g * A;
                A = A * std::min(ga, lim) * fast_reciprocal(ga);
            }
            A = fed<E>(A, m);
            float B = 0.0f;
            float q2 = 0.0f;
            if constexpr (D != 1) {
                B = fed<E>(std::max(1.0f, p[k]), m);
                const float gq = std::min(1.0f, p[k] * a.gate_reciprocal);
                q2 = gq * gq;
            }
            step<D, X>(b, a, t, g, y, z, A, B, q2);
            float o = g;
            if constexpr (C) o = std::min(g, w[k] * ratio * q[k] + (1.0f - w[k]) * g);
            if (in_loop_limiter) {
                h = limit_step(h, J, lim, o, v[k], p[k]);
                mlg = std::min(mlg, h);
                if constexpr (S) {
                    q[k] = o * h;
                } else {
                    x[k] = x[k] * a.output_gain * o * h;
                }
            } else {
                w[k] = o;
            }
            y = std::min(1.0f, y + a.soft_release_step);
            last_o = o;
        };
        for (int32_t k = 0; k < hop; ++k) sample(k);
        b.slow_gain[c] = g;
        b.slow_gain_readout[c] = g;
        b.out_gain_readout[c] = hop > 0 ? last_o : 1.0f;
        b.slow_ramp[c] = y;
        b.limiter_gain[c] = h;
        b.slow_release_acc[c] = z;
        uint32_t& rs = b.rng_state[static_cast<std::size_t>(c)];
        rs = rs * 214013u + 2531011u;
        const int32_t cls = gain_class(g, (rs >> 16) & 0x7FFFu);
        ++b.gain_histogram[static_cast<std::size_t>(c)][static_cast<std::size_t>(cls)];
        ++b.histogram_total[static_cast<std::size_t>(c)];
        for (int32_t k = hop; k < N; ++k) sample(k);
        b.min_limiter_gain[c] = mlg;
    }

    // Tail.
    if constexpr (S) {
        const bool store = a.store_mode != 0;
        const bool spread = st.spread_gain != 0;
        if (store && la > 0) {
            float hl = b.limiter_gain[c];
            float mlg = b.min_limiter_gain[c];
            auto sample = [&](int32_t k) __attribute__((always_inline)) {
                const int32_t j = std::min(N - 1, k + la);
                const float o = std::min(w[k], w[j]);
                hl = limit_step(hl, J, lim, o, v[k], p[k]);
                q[k] = o * hl;
                mlg = std::min(mlg, hl);
            };
            for (int32_t k = 0; k < hop; ++k) sample(k);
            b.limiter_gain[c] = hl;
            for (int32_t k = hop; k < N; ++k) sample(k);
            b.min_limiter_gain[c] = mlg;
        } else if (store && spread) {
            float s = q[N - 1];
            for (int32_t k = N - 1; k >= 0; --k) {
                s = std::min(s * kSlope, q[k]);
                q[k] = s;
            }
            for (int32_t k = 0; k < N; ++k) {
                s = std::min(s * kSlope, q[k]);
                q[k] = s;
            }
        } else if (store) {
            // the gain stays in the band for the caller
        } else if (la > 0) {
            b.spread_and_apply_gain(c, a.output_gain, la);
        } else if (spread) {
            float s = q[N - 1];
            for (int32_t k = N - 1; k >= 0; --k) {
                s = std::min(s * kSlope, q[k]);
                q[k] = s;
            }
            for (int32_t k = 0; k < N; ++k) {
                s = std::min(s * kSlope, q[k]);
                x[k] = x[k] * a.output_gain * s;
            }
        } else {
            for (int32_t k = 0; k < N; ++k) x[k] = x[k] * a.output_gain * q[k];
        }
    }
}

}  // namespace vantrel::sdk
