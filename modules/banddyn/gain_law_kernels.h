// The gain law's kernels: one channel's run (law_segment), two channels side
// by side (law_pair) and up to four bands side by side in vector lanes
// (law_quad), each a template over the law's variant. The 384 variants of
// each kernel are compiled in eight slices (gain_law_slices/), so that no
// one file holds all of them; the band reaches a variant's loops through
// law_loops(index).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#if defined(__SSE2__)
#include <xmmintrin.h>
#include <emmintrin.h>
#endif

#include "engine/sse_pairs.h"
#include "modules/banddyn/gain_law_records.h"
#include "modules/banddyn/ordered_min_max.h"

namespace vantrel::gain_law {

// The reciprocal the law multiplies by (an exact division: the same result
// on every processor).
inline float rcp(float v) { return 1.0f / v; }

inline float table_at(const float* t, float pos) {
    // Positions stay within 0 .. 256 for sane states; anything else (a NaN
    // setting) is held inside the table.
    if (!(pos >= 0.0f)) pos = 0.0f;
    if (pos > 256.0f) pos = 256.0f;
    const auto i = static_cast<int32_t>(pos);
    const float f = pos - static_cast<float>(i);
    return t[i] + f * (t[i + 1] - t[i]);
}

// Everything one call of the gain law reads and the running state it updates.
struct LawFrame {
    const GainCoefficients* k = nullptr;
    const float* static_table = nullptr;
    const float* carry_table = nullptr;
    const float* x = nullptr;     // the channel's detector input
    const float* w = nullptr;     // release weights
    float* out = nullptr;         // the channel's raw gains
    float scaled_release = 0.0f;  // release_speed x release_gain
    float attack_scaled = 0.0f;   // attack_coef x attack_gain
    GainChannelState s;
};

// One channel's run of the gain law: the coefficients and pointers copied
// in (so the stores of the gains cannot alias them and nothing is read
// again per sample) and the running state in locals.
template <bool T1, bool T2, bool T3, int T4, bool T5, bool T6, bool T7, bool T8>
struct LawRun {
    const GainCoefficients k;
    const float* static_table;
    const float* carry_table;
    const float* x_in;
    const float* w;
    float* out;
    const float attack_scaled;
    float E, V, TR, TA, Gt, G, H;
    const float g;
    // With the release depth off the divisor of the release limit is the
    // same for every sample.
    const float inv_g;
    const float b;
    const float one_minus_b;

    explicit LawRun(const LawFrame& f)
        : k(*f.k),
          static_table(f.static_table),
          carry_table(f.carry_table),
          x_in(f.x),
          w(f.w),
          out(f.out),
          attack_scaled(f.attack_scaled),
          E(f.s.envelope),
          V(f.s.velocity),
          TR(f.s.release_oil_temperature),
          TA(f.s.attack_oil_temperature),
          Gt(f.s.gate_level),
          G(f.s.static_gain),
          H(f.s.held_gain),
          g(f.scaled_release),
          inv_g(rcp(f.scaled_release)),
          b(f.k->feedback),
          one_minus_b(1.0f - f.k->feedback) {}

    void save(LawFrame& f) const { f.s = {E, V, TR, TA, Gt, G, H}; }

    inline __attribute__((always_inline)) void step(int32_t j) {
        float x = x_in[j];
        const float e = rcp(E);
        float r = 1.0f;
        float c = k.release_carry;
        if constexpr (T1) {
            r = E * rcp(k.release_ratio_offset + k.release_ratio_slope * E);
            c = table_at(carry_table, bmin(r, 256.0f));
        }
        if constexpr (T8) {
            const float m = bmax(G * x, 1.0f);
            x = x * (bmin(m, k.level_cap) * rcp(m));
        }
        float y = x;
        if constexpr (T4 == 1) y = (b * G + one_minus_b) * x;
        if constexpr (T4 == 2) y = G * x;
        float q = 1.0f;
        if constexpr (T7) {
            Gt = k.gate_smoothing * Gt + (1.0f - k.gate_smoothing) * y;
            q = bmin(1.0f, bmax(0.0f, Gt - k.gate_threshold) * k.gate_range_inv);
        }
        float d = y - E;
        if constexpr (T6) d = d - k.inertia_shrink * bmin(0.0f, d);
        if constexpr (!T5) {
            if (d > 0.0f) V = bmax(V, 0.0f);
        }
        float carry = k.attack_carry * bmax(0.0f, V) + c * bmin(0.0f, V);
        if constexpr (T6) carry = carry - k.inertia_shrink * bmin(0.0f, carry);
        V = d + carry;
        if constexpr (T6) V = V - k.inertia_expand * bmin(0.0f, V);
        if constexpr (T2 || T3) {
            const float vc = V;
            if constexpr (T2) {
                const float la =
                    k.max_attack_step * k.attack_gain_inv * E * (1.0f + k.attack_oil_effect * TA);
                V = bmin(V, la);
            }
            if constexpr (T3) {
                const float inv_d = T1 ? rcp(r * g) : inv_g;
                const float lr =
                    k.max_release_step * E * (1.0f + k.release_oil_effect * TR) * inv_d;
                V = bmax(-lr, V);
            }
            if constexpr (T2) {
                const float excess = bmax(0.0f, vc - V);
                const float next = TA - k.attack_oil_rise * (TA - excess * e);
                const float m = bmax(TA, next);
                const float cap = bmax(0.0f, vc * 0.01f);
                TA = cap > m ? m : cap;
            }
            if constexpr (T3) {
                const float cut = bmin(0.0f, vc - V);
                const float next = TR - k.release_oil_rise * (TR + cut * e);
                const float m = bmax(TR, next);
                const float cap = bmax(0.0f, vc * -0.01f);
                TR = cap > m ? m : cap;
            }
        }
        float fall = k.release_coef * g * w[j];
        if constexpr (T7) fall = fall * q;
        if constexpr (T1) fall = fall * r * r;
        E = bmax(E + attack_scaled * bmax(0.0f, V) + fall * bmin(0.0f, V), k.envelope_floor);
        G = table_at(static_table, e * k.gain_index_scale);
        const float up = k.hysteresis_up * G;
        const float down = k.hysteresis_down * G;
        const float n = bmin(up, H);
        H = down > n ? down : n;
        out[j] = bmin(1.0f, k.hysteresis_up * H);
    }
};

template <bool T1, bool T2, bool T3, int T4, bool T5, bool T6, bool T7, bool T8>
void law_segment(LawFrame& f, int32_t begin, int32_t end) {
    if (begin >= end) return;
    LawRun<T1, T2, T3, T4, T5, T6, T7, T8> r(f);
    for (int32_t j = begin; j < end; ++j) r.step(j);
    r.save(f);
}

// Two channel runs of one variant side by side: each sample's operations are
// those of law_segment, and the two dependency chains overlap.
template <bool T1, bool T2, bool T3, int T4, bool T5, bool T6, bool T7, bool T8>
void law_pair(LawFrame& f1, LawFrame& f2, int32_t begin, int32_t end) {
    if (begin >= end) return;
    LawRun<T1, T2, T3, T4, T5, T6, T7, T8> r1(f1);
    LawRun<T1, T2, T3, T4, T5, T6, T7, T8> r2(f2);
    for (int32_t j = begin; j < end; ++j) {
        r1.step(j);
        r2.step(j);
    }
    r1.save(f1);
    r2.save(f2);
}

using LawLoop = void (*)(LawFrame&, int32_t, int32_t);
using LawPairLoop = void (*)(LawFrame&, LawFrame&, int32_t, int32_t);

#if defined(__SSE2__)
// Up to four bands of one variant side by side, one band per lane of the
// vector registers: each lane's operations are those of LawRun::step in the
// same order (_mm_max_ps(a, b) is bmax(a, b) and _mm_min_ps(a, b) is
// bmin(a, b), ties and NaNs included), so every band's gains are the ones
// its own law_segment gives. The table look-ups and the loads and stores of
// the bands' runs are made lane by lane; lanes beyond `count` repeat lane 0
// and are never stored.
inline __m128 vmax(__m128 a, __m128 b) { return _mm_max_ps(a, b); }
inline __m128 vmin(__m128 a, __m128 b) { return _mm_min_ps(a, b); }

struct LawQuadFrames {
    std::array<LawFrame*, 4> f{};
    int32_t count = 0;
};

template <bool T1, bool T2, bool T3, int T4, bool T5, bool T6, bool T7, bool T8>
struct LawQuad {
    static constexpr int L = 4;
    std::array<const float*, L> static_table{}, carry_table{}, x_in{}, w{};
    std::array<float*, L> out{};
    int32_t count;
    __m128 release_carry, release_ratio_offset, release_ratio_slope, level_cap, gate_smoothing,
        gate_rest, gate_threshold, gate_range_inv, inertia_shrink, inertia_expand, attack_carry,
        attack_step, attack_oil_effect, max_release_step, release_oil_effect, attack_oil_rise,
        release_oil_rise, release_fall, envelope_floor, gain_index_scale, hysteresis_up,
        hysteresis_down, attack_scaled, g, inv_g, b, one_minus_b;
    __m128 E, V, TR, TA, Gt, G, H;

    template <typename Field>
    static __m128 lanes(const LawQuadFrames& q, Field&& field) {
        alignas(16) float v[L];
        for (int l = 0; l < L; ++l) v[l] = field(*q.f[static_cast<std::size_t>(l < q.count ? l : 0)]);
        return _mm_load_ps(v);
    }

    explicit LawQuad(const LawQuadFrames& q) : count(q.count) {
        for (int l = 0; l < L; ++l) {
            const LawFrame& f = *q.f[static_cast<std::size_t>(l < q.count ? l : 0)];
            const auto i = static_cast<std::size_t>(l);
            static_table[i] = f.static_table;
            carry_table[i] = f.carry_table;
            x_in[i] = f.x;
            w[i] = f.w;
            out[i] = f.out;
        }
        release_carry = lanes(q, [](const LawFrame& f) { return f.k->release_carry; });
        release_ratio_offset = lanes(q, [](const LawFrame& f) { return f.k->release_ratio_offset; });
        release_ratio_slope = lanes(q, [](const LawFrame& f) { return f.k->release_ratio_slope; });
        level_cap = lanes(q, [](const LawFrame& f) { return f.k->level_cap; });
        gate_smoothing = lanes(q, [](const LawFrame& f) { return f.k->gate_smoothing; });
        gate_rest = lanes(q, [](const LawFrame& f) { return 1.0f - f.k->gate_smoothing; });
        gate_threshold = lanes(q, [](const LawFrame& f) { return f.k->gate_threshold; });
        gate_range_inv = lanes(q, [](const LawFrame& f) { return f.k->gate_range_inv; });
        inertia_shrink = lanes(q, [](const LawFrame& f) { return f.k->inertia_shrink; });
        inertia_expand = lanes(q, [](const LawFrame& f) { return f.k->inertia_expand; });
        attack_carry = lanes(q, [](const LawFrame& f) { return f.k->attack_carry; });
        attack_step = lanes(
            q, [](const LawFrame& f) { return f.k->max_attack_step * f.k->attack_gain_inv; });
        attack_oil_effect = lanes(q, [](const LawFrame& f) { return f.k->attack_oil_effect; });
        max_release_step = lanes(q, [](const LawFrame& f) { return f.k->max_release_step; });
        release_oil_effect = lanes(q, [](const LawFrame& f) { return f.k->release_oil_effect; });
        attack_oil_rise = lanes(q, [](const LawFrame& f) { return f.k->attack_oil_rise; });
        release_oil_rise = lanes(q, [](const LawFrame& f) { return f.k->release_oil_rise; });
        release_fall =
            lanes(q, [](const LawFrame& f) { return f.k->release_coef * f.scaled_release; });
        envelope_floor = lanes(q, [](const LawFrame& f) { return f.k->envelope_floor; });
        gain_index_scale = lanes(q, [](const LawFrame& f) { return f.k->gain_index_scale; });
        hysteresis_up = lanes(q, [](const LawFrame& f) { return f.k->hysteresis_up; });
        hysteresis_down = lanes(q, [](const LawFrame& f) { return f.k->hysteresis_down; });
        attack_scaled = lanes(q, [](const LawFrame& f) { return f.attack_scaled; });
        g = lanes(q, [](const LawFrame& f) { return f.scaled_release; });
        inv_g = lanes(q, [](const LawFrame& f) { return rcp(f.scaled_release); });
        b = lanes(q, [](const LawFrame& f) { return f.k->feedback; });
        one_minus_b = lanes(q, [](const LawFrame& f) { return 1.0f - f.k->feedback; });
        E = lanes(q, [](const LawFrame& f) { return f.s.envelope; });
        V = lanes(q, [](const LawFrame& f) { return f.s.velocity; });
        TR = lanes(q, [](const LawFrame& f) { return f.s.release_oil_temperature; });
        TA = lanes(q, [](const LawFrame& f) { return f.s.attack_oil_temperature; });
        Gt = lanes(q, [](const LawFrame& f) { return f.s.gate_level; });
        G = lanes(q, [](const LawFrame& f) { return f.s.static_gain; });
        H = lanes(q, [](const LawFrame& f) { return f.s.held_gain; });
    }

    void save(const LawQuadFrames& q) const {
        alignas(16) float e[L], v[L], tr[L], ta[L], gt[L], gs[L], h[L];
        _mm_store_ps(e, E);
        _mm_store_ps(v, V);
        _mm_store_ps(tr, TR);
        _mm_store_ps(ta, TA);
        _mm_store_ps(gt, Gt);
        _mm_store_ps(gs, G);
        _mm_store_ps(h, H);
        for (int l = 0; l < q.count; ++l)
            q.f[static_cast<std::size_t>(l)]->s = {e[l], v[l], tr[l], ta[l], gt[l], gs[l], h[l]};
    }

    // One table look-up per lane, each in its own band's table: the
    // position held as table_at holds it (a NaN or a negative position to
    // +0, a sign kept on -0), the two entries read lane by lane.
    static __m128 look_up(const std::array<const float*, L>& t, __m128 pos) {
        pos = _mm_and_ps(_mm_cmpge_ps(pos, _mm_setzero_ps()), pos);
        pos = _mm_min_ps(pos, _mm_set1_ps(256.0f));
        const __m128i i = _mm_cvttps_epi32(pos);
        const __m128 f = _mm_sub_ps(pos, _mm_cvtepi32_ps(i));
        alignas(16) int32_t k[L];
        _mm_store_si128(reinterpret_cast<__m128i*>(k), i);
        const __m128 t0 = _mm_setr_ps(t[0][k[0]], t[1][k[1]], t[2][k[2]], t[3][k[3]]);
        const __m128 t1 =
            _mm_setr_ps(t[0][k[0] + 1], t[1][k[1] + 1], t[2][k[2] + 1], t[3][k[3] + 1]);
        return _mm_add_ps(t0, _mm_mul_ps(f, _mm_sub_ps(t1, t0)));
    }

    static __m128 gather(const std::array<const float*, L>& a, int32_t j) {
        return _mm_setr_ps(a[0][j], a[1][j], a[2][j], a[3][j]);
    }

    // One sample of every lane from its detector input and release weight;
    // returns the lanes' gains.
    inline __attribute__((always_inline)) __m128 step(__m128 x, __m128 wj) {
        const __m128 zero = _mm_setzero_ps();
        const __m128 one = _mm_set1_ps(1.0f);
        const __m128 e = _mm_div_ps(one, E);
        __m128 r = one;
        __m128 c = release_carry;
        if constexpr (T1) {
            r = _mm_mul_ps(E, _mm_div_ps(one, _mm_add_ps(release_ratio_offset,
                                                          _mm_mul_ps(release_ratio_slope, E))));
            c = look_up(carry_table, vmin(r, _mm_set1_ps(256.0f)));
        }
        if constexpr (T8) {
            const __m128 m = vmax(_mm_mul_ps(G, x), one);
            x = _mm_mul_ps(x, _mm_mul_ps(vmin(m, level_cap), _mm_div_ps(one, m)));
        }
        __m128 y = x;
        if constexpr (T4 == 1) y = _mm_mul_ps(_mm_add_ps(_mm_mul_ps(b, G), one_minus_b), x);
        if constexpr (T4 == 2) y = _mm_mul_ps(G, x);
        __m128 q = one;
        if constexpr (T7) {
            Gt = _mm_add_ps(_mm_mul_ps(gate_smoothing, Gt), _mm_mul_ps(gate_rest, y));
            q = vmin(one, _mm_mul_ps(vmax(zero, _mm_sub_ps(Gt, gate_threshold)), gate_range_inv));
        }
        __m128 d = _mm_sub_ps(y, E);
        if constexpr (T6) d = _mm_sub_ps(d, _mm_mul_ps(inertia_shrink, vmin(zero, d)));
        if constexpr (!T5) {
            const __m128 rising = _mm_cmpgt_ps(d, zero);
            V = select_lanes(rising, vmax(V, zero), V);
        }
        __m128 carry = _mm_add_ps(_mm_mul_ps(attack_carry, vmax(zero, V)), _mm_mul_ps(c, vmin(zero, V)));
        if constexpr (T6) carry = _mm_sub_ps(carry, _mm_mul_ps(inertia_shrink, vmin(zero, carry)));
        V = _mm_add_ps(d, carry);
        if constexpr (T6) V = _mm_sub_ps(V, _mm_mul_ps(inertia_expand, vmin(zero, V)));
        if constexpr (T2 || T3) {
            const __m128 vc = V;
            if constexpr (T2) {
                const __m128 la = _mm_mul_ps(
                    _mm_mul_ps(attack_step, E),
                    _mm_add_ps(one, _mm_mul_ps(attack_oil_effect, TA)));
                V = vmin(V, la);
            }
            if constexpr (T3) {
                __m128 inv_d = inv_g;
                if constexpr (T1) inv_d = _mm_div_ps(one, _mm_mul_ps(r, g));
                const __m128 lr = _mm_mul_ps(
                    _mm_mul_ps(_mm_mul_ps(max_release_step, E),
                               _mm_add_ps(one, _mm_mul_ps(release_oil_effect, TR))),
                    inv_d);
                V = vmax(_mm_xor_ps(lr, _mm_set1_ps(-0.0f)), V);  // -lr
            }
            if constexpr (T2) {
                const __m128 excess = vmax(zero, _mm_sub_ps(vc, V));
                const __m128 next =
                    _mm_sub_ps(TA, _mm_mul_ps(attack_oil_rise, _mm_sub_ps(TA, _mm_mul_ps(excess, e))));
                const __m128 m = vmax(TA, next);
                const __m128 cap = vmax(zero, _mm_mul_ps(vc, _mm_set1_ps(0.01f)));
                TA = vmin(m, cap);
            }
            if constexpr (T3) {
                const __m128 cut = vmin(zero, _mm_sub_ps(vc, V));
                const __m128 next =
                    _mm_sub_ps(TR, _mm_mul_ps(release_oil_rise, _mm_add_ps(TR, _mm_mul_ps(cut, e))));
                const __m128 m = vmax(TR, next);
                const __m128 cap = vmax(zero, _mm_mul_ps(vc, _mm_set1_ps(-0.01f)));
                TR = vmin(m, cap);
            }
        }
        __m128 fall = _mm_mul_ps(release_fall, wj);
        if constexpr (T7) fall = _mm_mul_ps(fall, q);
        if constexpr (T1) fall = _mm_mul_ps(_mm_mul_ps(fall, r), r);
        E = vmax(_mm_add_ps(_mm_add_ps(E, _mm_mul_ps(attack_scaled, vmax(zero, V))),
                            _mm_mul_ps(fall, vmin(zero, V))),
                 envelope_floor);
        G = look_up(static_table, _mm_mul_ps(e, gain_index_scale));
        const __m128 up = _mm_mul_ps(hysteresis_up, G);
        const __m128 down = _mm_mul_ps(hysteresis_down, G);
        const __m128 n = vmin(up, H);
        H = vmax(down, n);
        return vmin(one, _mm_mul_ps(hysteresis_up, H));
    }

    // One sample, its inputs read and its gains stored lane by lane.
    inline __attribute__((always_inline)) void step_one(int32_t j) {
        alignas(16) float o[L];
        _mm_store_ps(o, step(gather(x_in, j), gather(w, j)));
        for (int l = 0; l < count; ++l) out[static_cast<std::size_t>(l)][j] = o[l];
    }

    // Four samples: the lanes' runs read and written four samples at a time
    // and turned between lanes and samples.
    inline __attribute__((always_inline)) void step_four(int32_t j) {
        __m128 x0 = _mm_loadu_ps(x_in[0] + j), x1 = _mm_loadu_ps(x_in[1] + j),
               x2 = _mm_loadu_ps(x_in[2] + j), x3 = _mm_loadu_ps(x_in[3] + j);
        _MM_TRANSPOSE4_PS(x0, x1, x2, x3);
        __m128 w0 = _mm_loadu_ps(w[0] + j), w1 = _mm_loadu_ps(w[1] + j),
               w2 = _mm_loadu_ps(w[2] + j), w3 = _mm_loadu_ps(w[3] + j);
        _MM_TRANSPOSE4_PS(w0, w1, w2, w3);
        __m128 o0 = step(x0, w0);
        __m128 o1 = step(x1, w1);
        __m128 o2 = step(x2, w2);
        __m128 o3 = step(x3, w3);
        _MM_TRANSPOSE4_PS(o0, o1, o2, o3);
        const __m128 rows[L] = {o0, o1, o2, o3};
        for (int l = 0; l < count; ++l) _mm_storeu_ps(out[static_cast<std::size_t>(l)] + j, rows[l]);
    }
};

template <bool T1, bool T2, bool T3, int T4, bool T5, bool T6, bool T7, bool T8>
void law_quad(const LawQuadFrames& q, int32_t begin, int32_t end) {
    if (begin >= end) return;
    LawQuad<T1, T2, T3, T4, T5, T6, T7, T8> r(q);
    int32_t j = begin;
    for (; j + 4 <= end; j += 4) r.step_four(j);
    for (; j < end; ++j) r.step_one(j);
    r.save(q);
}

using LawQuadLoop = void (*)(const LawQuadFrames&, int32_t, int32_t);
#endif

// The variant with index I: T1 + 2 T2 + 4 T3 + 8 T4 + 24 T5 + 48 T6 + 96 T7
// + 192 T8 (GainLawVariant::index).
template <int I, template <bool, bool, bool, int, bool, bool, bool, bool> class Kernel>
using LawVariant = Kernel<(I & 1) != 0, ((I >> 1) & 1) != 0, ((I >> 2) & 1) != 0, (I / 8) % 3,
                          ((I / 24) & 1) != 0, ((I / 48) & 1) != 0, ((I / 96) & 1) != 0,
                          ((I / 192) & 1) != 0>;

inline constexpr int kSliceVariants = 48;  // T1 .. T5 vary within a slice
inline constexpr int kSlices = 384 / kSliceVariants;

// Every kernel's loops of one slice of variants.
struct LawSlice {
    std::array<LawLoop, kSliceVariants> single;
    std::array<LawPairLoop, kSliceVariants> pair;
#if defined(__SSE2__)
    std::array<LawQuadLoop, kSliceVariants> quad;
#endif
};

template <bool T1, bool T2, bool T3, int T4, bool T5, bool T6, bool T7, bool T8>
struct LawKernels {
    static constexpr LawLoop single = &law_segment<T1, T2, T3, T4, T5, T6, T7, T8>;
    static constexpr LawPairLoop pair = &law_pair<T1, T2, T3, T4, T5, T6, T7, T8>;
#if defined(__SSE2__)
    static constexpr LawQuadLoop quad = &law_quad<T1, T2, T3, T4, T5, T6, T7, T8>;
#endif
};

// Built in the slice's own file only (the one place its variants are
// compiled).
template <int Slice, std::size_t... I>
constexpr LawSlice make_law_slice(std::index_sequence<I...>) {
    return {{LawVariant<Slice * kSliceVariants + static_cast<int>(I), LawKernels>::single...},
            {LawVariant<Slice * kSliceVariants + static_cast<int>(I), LawKernels>::pair...},
#if defined(__SSE2__)
            {LawVariant<Slice * kSliceVariants + static_cast<int>(I), LawKernels>::quad...}
#endif
    };
}

template <int Slice>
constexpr LawSlice make_law_slice() {
    return make_law_slice<Slice>(std::make_index_sequence<kSliceVariants>{});
}

extern const LawSlice kLawSlice0;
extern const LawSlice kLawSlice1;
extern const LawSlice kLawSlice2;
extern const LawSlice kLawSlice3;
extern const LawSlice kLawSlice4;
extern const LawSlice kLawSlice5;
extern const LawSlice kLawSlice6;
extern const LawSlice kLawSlice7;

inline constexpr std::array<const LawSlice*, kSlices> kLawSlices{
    &kLawSlice0, &kLawSlice1, &kLawSlice2, &kLawSlice3,
    &kLawSlice4, &kLawSlice5, &kLawSlice6, &kLawSlice7};

inline const LawSlice& law_slice(int32_t index) {
    return *kLawSlices[static_cast<std::size_t>(index / kSliceVariants)];
}
inline std::size_t slice_entry(int32_t index) {
    return static_cast<std::size_t>(index % kSliceVariants);
}

}  // namespace vantrel::gain_law
