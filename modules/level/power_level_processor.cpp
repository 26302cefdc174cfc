#include "modules/level/power_level_processor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/sse_pairs.h"
#include "engine/unit_clamp.h"
#include "engine/window_set.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantrel {
namespace {

constexpr float kLevelScale = 3.2998314f;
constexpr float kPi = 3.14159265358979f;

template <class T, std::size_t A, std::size_t B>
void fill2(T (&a)[A][B], T v) {
    for (auto& row : a)
        for (auto& x : row) x = v;
}

// Target correction for blocks longer than the kernel block.
float long_block_factor(int32_t n, int32_t kernel) {
    if (n >= 4096) {
        if (kernel == 512) return 1.295f;
        if (kernel == 1024) return 1.135f;
        if (kernel == 2048) return 1.13f;
    } else if (n == 2048) {
        if (kernel == 512) return 1.29f;
        if (kernel == 1024) return 1.19f;
    } else if (n == 1024) {
        if (kernel == 512) return 1.29f;
    }
    return 1.0f;
}

// The three blends of a gain g with the ratio's share b of unity gain.
struct NoBlend {
    float operator()(float g) const { return g; }
};
struct LinearBlend {
    float b;
    float operator()(float g) const { return g * (1.0f - b) + b; }
};
struct ReciprocalBlend {
    float b;
    float operator()(float g) const { return g > 0.0f ? 1.0f / ((1.0f - b) / g + b) : 0.0f; }
};

// One rise of a gain towards its target as the rise loop carries it; `step`
// is the progress added per step (boost x speed). The rise's result is
// min(scale, min(t, max(s x scale, g))); `level` is min(scale, t).
struct RiseLane {
    float g;
    float s;
    float progress;
    float step;
    float target;
    float scale;
    float level;
};

// Whether the rest of a lane's steps can no longer change its result. Once
// the progress has reached 1 (where it stays), every step maps s to
// f(s) = s x (1 - v) + target x v, rounded as the loop rounds it, and f is
// non-decreasing (0 <= v <= 1). If f(s) >= s now, every later s stays at or
// above today's s; if s x scale already reaches `level`, the result is
// min(scale, t) whatever later steps make of s and g, and the progress ends
// at 1.
bool rise_settled(const RiseLane& l, float v) {
    if (!(l.progress == 1.0f && l.step >= 0.0f && l.step <= 1e30f)) return false;
    if (!(l.scale > 0.0f && l.scale <= 1e30f && l.level > 0.0f && l.level <= 1e30f)) return false;
    if (!(l.target >= -1e30f && l.target <= 1e30f)) return false;  // so that no step overflows
    const float e = v * 1.0f;
    const float a = 1.0f - e;
    const float x = l.s;
    if (!(e >= 0.0f && e <= 1.0f && x >= 1e-30f && x <= 1e30f)) return false;
    return x * a + l.target * e >= x && x * l.scale >= l.level;
}

// `steps` steps of rise for each of `count` (0 to 2) lanes. Each lane does
// exactly the operations of a rise on its own; two lanes only share the loop
// so that their serial chains overlap. A lane stops early when its result
// is settled.
void run_rises(RiseLane* lanes, int count, int32_t steps, float v, float top_push) {
    constexpr int32_t kRun = 64;  // steps between two checks
    bool stopped[2] = {count < 1, count < 2};
    int32_t done = 0;
    while (done < steps) {
        for (int k = 0; k < count; ++k) {
            if (!stopped[k] && rise_settled(lanes[k], v)) stopped[k] = true;
        }
        const int32_t run = std::min(kRun, steps - done);
        if (!stopped[0] && !stopped[1]) {
            float g0 = lanes[0].g, s0 = lanes[0].s, p0 = lanes[0].progress;
            float g1 = lanes[1].g, s1 = lanes[1].s, p1 = lanes[1].progress;
            const float d0 = lanes[0].step, t0 = lanes[0].target;
            const float d1 = lanes[1].step, t1 = lanes[1].target;
            for (int32_t i = 0; i < run; ++i) {
                p0 = std::min(1.0f, p0 + d0);
                p1 = std::min(1.0f, p1 + d1);
                const float e0 = v * p0;
                const float e1 = v * p1;
                s0 = s0 * (1.0f - e0) + t0 * e0;
                s1 = s1 * (1.0f - e1) + t1 * e1;
                g0 = g0 * (1.0f + e0 * top_push);
                g1 = g1 * (1.0f + e1 * top_push);
            }
            lanes[0].g = g0;
            lanes[0].s = s0;
            lanes[0].progress = p0;
            lanes[1].g = g1;
            lanes[1].s = s1;
            lanes[1].progress = p1;
        } else if (!stopped[0] || !stopped[1]) {
            RiseLane& l = lanes[stopped[0] ? 1 : 0];
            float g = l.g, s = l.s, p = l.progress;
            const float d = l.step, t = l.target;
            for (int32_t i = 0; i < run; ++i) {
                p = std::min(1.0f, p + d);
                const float e = v * p;
                s = s * (1.0f - e) + t * e;
                g = g * (1.0f + e * top_push);
            }
            l.g = g;
            l.s = s;
            l.progress = p;
        } else {
            break;
        }
        done += run;
    }
}

// The running values of the application loop, and the per-frame steps of
// the current sub-block.
struct ApplyState {
    float lim, su, hold;
    float gl, gr, B0, B1, hl, hr;
    float step_l, step_r, inc_l, inc_r;
    float sum_gl = 0.001f, sum_hl = 0.001f, sum_gr = 0.001f, sum_hr = 0.001f;
    float peak_l = 0.0f, peak_r = 0.0f;
};

// The gains of one frame: the trajectory and the ceiling step on, and the
// frame's gain pair follows (optionally held to the other channel's gain).
template <bool kMono>
inline void frame_gains(float& gl, float& gr, float& B0, float& B1, float step_l, float step_r,
                        float inc_l, float inc_r, float lim, float su, float& gam_l, float& gam_r) {
    gl += step_l;
    gr += step_r;
    B0 += inc_l;
    B1 += inc_r;
    float lam_l = 1.0f;
    float lam_r = 1.0f;
    if constexpr (kMono) {
        const float ratio = B1 != 0.0f ? B0 / B1 : 1.0f;
        const float inv = B0 != 0.0f ? B1 / B0 : 1.0f;
        lam_l = std::min(gl, 1.125f * gr * ratio);
        lam_r = std::min(gr, 1.125f * gl * inv);
    }
    gam_l = std::min(lim, std::min({gl, lam_l, B0}) * su);
    gam_r = std::min(lim, std::min({gr, lam_r, B1}) * su);
}

// Frames i0 .. i1 - 1 of the fade: the new gain fades in over what the
// output holds.
template <class BlendFn, bool kMono>
void apply_fade_scalar(ApplyState& st, BlendFn blend, const float* signal, float* output,
                       const float* fade, int32_t i0, int32_t i1) {
    float gl = st.gl, gr = st.gr, B0 = st.B0, B1 = st.B1, pk_l = st.peak_l, pk_r = st.peak_r;
    const float step_l = st.step_l, step_r = st.step_r, inc_l = st.inc_l, inc_r = st.inc_r;
    const float lim = st.lim, su = st.su;
    for (int32_t i = i0; i < i1; ++i) {
        float gam_l, gam_r;
        frame_gains<kMono>(gl, gr, B0, B1, step_l, step_r, inc_l, inc_r, lim, su, gam_l, gam_r);
        const float sl = signal[2 * i];
        const float sr = signal[2 * i + 1];
        const float w = fade[i];
        const float bl = blend(gam_l);
        const float br = blend(gam_r);
        output[2 * i] = output[2 * i] * (1.0f - w) + sl * bl * w;
        output[2 * i + 1] = output[2 * i + 1] * (1.0f - w) + sr * br * w;
        pk_l = std::max(pk_l, bl);
        pk_r = std::max(pk_r, br);
    }
    st.gl = gl;
    st.gr = gr;
    st.B0 = B0;
    st.B1 = B1;
    st.peak_l = pk_l;
    st.peak_r = pk_r;
}

// Frames i0 .. i1 - 1 after the fade, with the hold of the gain. With a hold
// factor of 1 the held gain is the frame's gain itself: max(g, min(1 * g, h))
// is g for every h.
template <class BlendFn, bool kMono, bool kUnitHold>
void apply_body_scalar(ApplyState& st, BlendFn blend, const float* signal, float* output,
                       int32_t i0, int32_t i1) {
    float gl = st.gl, gr = st.gr, B0 = st.B0, B1 = st.B1, pk_l = st.peak_l, pk_r = st.peak_r;
    float hl = st.hl, hr = st.hr;
    float sum_gl = st.sum_gl, sum_hl = st.sum_hl, sum_gr = st.sum_gr, sum_hr = st.sum_hr;
    const float step_l = st.step_l, step_r = st.step_r, inc_l = st.inc_l, inc_r = st.inc_r;
    const float lim = st.lim, su = st.su, hold = st.hold;
    for (int32_t i = i0; i < i1; ++i) {
        float gam_l, gam_r;
        frame_gains<kMono>(gl, gr, B0, B1, step_l, step_r, inc_l, inc_r, lim, su, gam_l, gam_r);
        const float sl = signal[2 * i];
        const float sr = signal[2 * i + 1];
        sum_gl += gam_l;
        if constexpr (kUnitHold) {
            hl = gam_l;
        } else {
            hl = std::max(gam_l, std::min(hold * gam_l, hl));
        }
        sum_hl += hl;
        const float bl = blend(hl);
        output[2 * i] = sl * bl;
        pk_l = std::max(pk_l, bl);

        const float br = blend(gam_r);
        sum_gr += br;
        if constexpr (kUnitHold) {
            hr = br;
        } else {
            hr = std::max(br, std::min(hold * br, hr));
        }
        sum_hr += hr;
        output[2 * i + 1] = sr * hr;
        pk_r = std::max(pk_r, hr);
    }
    st.gl = gl;
    st.gr = gr;
    st.B0 = B0;
    st.B1 = B1;
    st.peak_l = pk_l;
    st.peak_r = pk_r;
    st.hl = hl;
    st.hr = hr;
    st.sum_gl = sum_gl;
    st.sum_hl = sum_hl;
    st.sum_gr = sum_gr;
    st.sum_hr = sum_hr;
}

#if defined(__SSE2__)
// The same two loops with the left and right values of a frame in the lanes
// of one register (lane 0 left, lane 1 right; the running gains and ceilings
// as gl, gr, B0, B1). Each lane does the scalar loop's operations in its
// order, so the result is the same to the bit. std::min(a, b) is
// _mm_min_ps(b, a) and std::max(a, b) is _mm_max_ps(b, a), NaNs included.
inline __m128 blend_lanes(NoBlend, __m128 g) { return g; }
inline __m128 blend_lanes(LinearBlend f, __m128 g) {
    return _mm_add_ps(_mm_mul_ps(g, _mm_set1_ps(1.0f - f.b)), _mm_set1_ps(f.b));
}
inline __m128 blend_lanes(ReciprocalBlend f, __m128 g) {
    const __m128 r = _mm_div_ps(
        _mm_set1_ps(1.0f), _mm_add_ps(_mm_div_ps(_mm_set1_ps(1.0f - f.b), g), _mm_set1_ps(f.b)));
    return _mm_and_ps(_mm_cmpgt_ps(g, _mm_setzero_ps()), r);
}

template <bool kMono>
inline __m128 frame_gains_lanes(__m128& state, __m128 inc, __m128 lim, __m128 su) {
    state = _mm_add_ps(state, inc);
    const __m128 g = state;
    const __m128 b = _mm_movehl_ps(state, state);  // B0, B1, B0, B1
    __m128 lam = _mm_set1_ps(1.0f);
    if constexpr (kMono) {
        const __m128 b_swapped = _mm_shuffle_ps(b, b, _MM_SHUFFLE(2, 3, 0, 1));
        const __m128 nonzero = _mm_cmpneq_ps(b_swapped, _mm_setzero_ps());
        const __m128 ratio = select_lanes(nonzero, _mm_div_ps(b, b_swapped), _mm_set1_ps(1.0f));
        const __m128 g_swapped = _mm_shuffle_ps(g, g, _MM_SHUFFLE(2, 3, 0, 1));
        lam = _mm_min_ps(_mm_mul_ps(_mm_mul_ps(_mm_set1_ps(1.125f), g_swapped), ratio), g);
    }
    const __m128 m = _mm_min_ps(b, _mm_min_ps(lam, g));
    return _mm_min_ps(_mm_mul_ps(m, su), lim);
}

inline __m128 load_pair(const float* p) {
    return _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(p));
}
inline void store_pair(float* p, __m128 v) { _mm_storel_pi(reinterpret_cast<__m64*>(p), v); }
// The four lanes of v, in order.
inline void unpack_lanes(__m128 v, float& a, float& b, float& c, float& d) {
    alignas(16) float t[4];
    _mm_store_ps(t, v);
    a = t[0];
    b = t[1];
    c = t[2];
    d = t[3];
}

template <class BlendFn, bool kMono>
void apply_fade_lanes(ApplyState& st, BlendFn blend, const float* signal, float* output,
                      const float* fade, int32_t i0, int32_t i1) {
    __m128 state = _mm_setr_ps(st.gl, st.gr, st.B0, st.B1);
    __m128 peak = _mm_setr_ps(st.peak_l, st.peak_r, 0.0f, 0.0f);
    const __m128 inc = _mm_setr_ps(st.step_l, st.step_r, st.inc_l, st.inc_r);
    const __m128 lim = _mm_set1_ps(st.lim);
    const __m128 su = _mm_set1_ps(st.su);
    const __m128 one = _mm_set1_ps(1.0f);
    for (int32_t i = i0; i < i1; ++i) {
        const __m128 bl = blend_lanes(blend, frame_gains_lanes<kMono>(state, inc, lim, su));
        const __m128 w = _mm_set1_ps(fade[i]);
        const __m128 s = load_pair(signal + 2 * i);
        const __m128 o = load_pair(output + 2 * i);
        store_pair(output + 2 * i,
                   _mm_add_ps(_mm_mul_ps(o, _mm_sub_ps(one, w)), _mm_mul_ps(_mm_mul_ps(s, bl), w)));
        peak = _mm_max_ps(bl, peak);
    }
    float unused = 0.0f;
    unpack_lanes(state, st.gl, st.gr, st.B0, st.B1);
    unpack_lanes(peak, st.peak_l, st.peak_r, unused, unused);
}

// Left: the gain is held, then blended; right: blended, then held (as the
// scalar loop does it).
template <class BlendFn, bool kMono, bool kUnitHold>
void apply_body_lanes(ApplyState& st, BlendFn blend, const float* signal, float* output, int32_t i0,
                      int32_t i1) {
    __m128 state = _mm_setr_ps(st.gl, st.gr, st.B0, st.B1);
    __m128 peak = _mm_setr_ps(st.peak_l, st.peak_r, 0.0f, 0.0f);
    __m128 held = _mm_setr_ps(st.hl, st.hr, 0.0f, 0.0f);
    __m128 sums = _mm_setr_ps(st.sum_gl, st.sum_hl, st.sum_gr, st.sum_hr);
    const __m128 inc = _mm_setr_ps(st.step_l, st.step_r, st.inc_l, st.inc_r);
    const __m128 lim = _mm_set1_ps(st.lim);
    const __m128 su = _mm_set1_ps(st.su);
    const __m128 hold = _mm_set1_ps(st.hold);
    for (int32_t i = i0; i < i1; ++i) {
        const __m128 gam = frame_gains_lanes<kMono>(state, inc, lim, su);
        const __m128 x = _mm_move_ss(blend_lanes(blend, gam), gam);  // gam_l, br
        __m128 h = x;
        if constexpr (!kUnitHold) h = _mm_max_ps(_mm_min_ps(held, _mm_mul_ps(hold, x)), x);
        held = h;
        const __m128 y = _mm_move_ss(h, blend_lanes(blend, h));  // bl, hr
        sums = _mm_add_ps(sums, _mm_unpacklo_ps(x, h));          // gam_l, hl, br, hr
        const __m128 s = load_pair(signal + 2 * i);
        store_pair(output + 2 * i, _mm_mul_ps(s, y));
        peak = _mm_max_ps(y, peak);
    }
    float unused = 0.0f;
    unpack_lanes(state, st.gl, st.gr, st.B0, st.B1);
    unpack_lanes(peak, st.peak_l, st.peak_r, unused, unused);
    unpack_lanes(held, st.hl, st.hr, unused, unused);
    unpack_lanes(sums, st.sum_gl, st.sum_hl, st.sum_gr, st.sum_hr);
}
#endif

template <class BlendFn, bool kMono>
void apply_fade(ApplyState& st, BlendFn blend, const float* signal, float* output,
                const float* fade, int32_t i0, int32_t i1) {
#if defined(__SSE2__)
    apply_fade_lanes<BlendFn, kMono>(st, blend, signal, output, fade, i0, i1);
#else
    apply_fade_scalar<BlendFn, kMono>(st, blend, signal, output, fade, i0, i1);
#endif
}

template <class BlendFn, bool kMono, bool kUnitHold>
void apply_body(ApplyState& st, BlendFn blend, const float* signal, float* output, int32_t i0,
                int32_t i1) {
#if defined(__SSE2__)
    apply_body_lanes<BlendFn, kMono, kUnitHold>(st, blend, signal, output, i0, i1);
#else
    apply_body_scalar<BlendFn, kMono, kUnitHold>(st, blend, signal, output, i0, i1);
#endif
}

}  // namespace

PowerLevelProcessor::PowerLevelProcessor() {
    fill2(level_ring, 0.0f);
    level_ring_pos = 0;
    norm_frames_ = -1;
    norm_overlap_ = -1;
    std::fill(std::begin(norm_factor_), std::end(norm_factor_), 1.0f);
    overlap = 0;
    frame_hop = 0;
    edge_table = head_window = body_window = nullptr;
    PowerLevelProcessor::reset();
    fade_window_length = -1;
    held_gain_[0] = held_gain_[1] = 1.0f;
}

PowerLevelProcessor::~PowerLevelProcessor() = default;

void PowerLevelProcessor::reset() {
    // The level history of the measurement, the peak gain, the hold ratio
    // and the highest inverse ratio outlast a reset.
    const PowerLevelGainState kept = state_;
    state_ = PowerLevelGainState{};
    std::memcpy(state_.level_history, kept.level_history, sizeof state_.level_history);
    for (int ch = 0; ch < 2; ++ch) {
        jump_mix[ch] = 1.0f;
        stats_.min_headroom[ch] = 1.0f;
        stats_.lowest_gain[ch] = 0.0f;
        restart_lowest[ch] = 1;
        block_target[ch] = 0.0f;
    }
    settings_ = PowerLevelSettings{};
    links_ = PowerLevelLinks{};
    chunks_ = PowerLevelChunks{};

    stats_.gate_factor = 1.0f;
    restart_min_headroom = 1;
    restart_highest = 1;

    fill2(power, 1.0f);
    fill2(chunk_power, 1.0f);
    fill2(rise_weight, 0.0f);
    fill2(gain_step, 0.0f);
    fill2(history, 0.0f);
    baseline_carry_frame = 0;

    scale_up = scale_down = 1.0f;
    block_attack = block_decay = 0.0f;
    hold_factor = 1.0f;
}

void PowerLevelProcessor::start_from_gain(float level) {
    for (int ch = 0; ch < 2; ++ch) state_.gain[ch] = state_.jump_gain[ch] = level;
}

void PowerLevelProcessor::run(const ModuleContextPair* context, const StreamFormat& format,
                              const float* measure, const float* signal, float* output, int32_t n,
                              float ratio_blend, uint8_t reciprocal_blend) {
    attach_context(context);
    overlap = format.overlap;
    frame_hop = format.hop;
    rate = format.rate;
    if (format.windows != nullptr) {
        edge_table = format.windows->analysis;
        head_window = format.windows->synthesis_ratio;
        body_window = format.windows->inv_window_order;
    } else {
        edge_table = head_window = body_window = nullptr;
    }
    process(measure, signal, output, n, ratio_blend, reciprocal_blend);
}

namespace {

// Sub-blocks the power measurement sums side by side.
constexpr int32_t kPowerGroup = 4;
#if defined(__SSE2__)
constexpr bool kSumLanes = true;  // full groups are squared while summed
#else
constexpr bool kSumLanes = false;
#endif

#if defined(__SSE2__)
// w[k], w[k], w[k + 1], w[k + 1] (all 1 without a window).
inline __m128 window_pair(const float* window, int32_t k) {
    if (window == nullptr) return _mm_set1_ps(1.0f);
    const __m128 v = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(window + k));
    return _mm_unpacklo_ps(v, v);
}
#endif

// The frames of a block the measurement reads, and the window tables.
struct MeasuredFrames {
    const float* frames;  // interleaved stereo
    int32_t length;       // frames of the block
    int32_t overlap;      // frames the head shares with the previous block's tail
    const float* head_window;
    const float* body_window;
};

// The weighted frames first to end of a group into `terms` (from frame
// `first`): the head joins the previous block's tail (read from the history
// before this block overwrites it), the body is kept as the next block's
// history.
inline void weigh_frames(const MeasuredFrames& in, int32_t first, int32_t end, float (*history)[2],
                         float (*terms)[2]) {
    const float* x = in.frames;
    const float* hw = in.head_window;
    const float* bw = in.body_window;
    const int32_t n = in.length;
    const int32_t o = in.overlap;
    const int32_t head_end = std::clamp(o, first, end);
    int32_t i = first;
#if defined(__SSE2__)
    // Two frames per step; the tails below take what is left.
    for (; i + 1 < head_end; i += 2) {
        const int32_t t = n - o + i;
        const __m128 y = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(x + 2 * i), window_pair(hw, i)),
                                    _mm_mul_ps(_mm_loadu_ps(&history[t][0]), window_pair(hw, t)));
        _mm_storeu_ps(&terms[i - first][0], y);
    }
#endif
    for (; i < head_end; ++i) {
        const int32_t t = n - o + i;
        const float wi = hw != nullptr ? hw[i] : 1.0f;
        const float wt = hw != nullptr ? hw[t] : 1.0f;
        terms[i - first][0] = x[2 * i] * wi + history[t][0] * wt;
        terms[i - first][1] = x[2 * i + 1] * wi + history[t][1] * wt;
    }
#if defined(__SSE2__)
    for (; i + 1 < end; i += 2) {
        const __m128 v = _mm_loadu_ps(x + 2 * i);
        _mm_storeu_ps(&terms[i - first][0], _mm_mul_ps(v, window_pair(bw, i)));
        _mm_storeu_ps(&history[i][0], v);
    }
#endif
    for (; i < end; ++i) {
        const float wi = bw != nullptr ? bw[i] : 1.0f;
        terms[i - first][0] = x[2 * i] * wi;
        terms[i - first][1] = x[2 * i + 1] * wi;
        history[i][0] = x[2 * i];
        history[i][1] = x[2 * i + 1];
    }
}

// Weighted frames into power terms, in place: the multiplex power (sum and
// difference, into the left term) or, unless the summing squares them, the
// square of each channel.
inline void power_terms(float (*terms)[2], int32_t count, bool mpx, bool squared_when_summed) {
    if (mpx) {
        for (int32_t i = 0; i < count; ++i) {
            const float yl = terms[i][0];
            const float yr = terms[i][1];
            const float a = 0.5f * std::fabs(yl + yr);
            const float d = 0.35355338f * std::fabs(yl - yr);
            terms[i][0] = a * a + d * d;
            terms[i][1] = 0.0f;
        }
    } else if (!squared_when_summed) {
        for (int32_t i = 0; i < count; ++i) {
            terms[i][0] *= terms[i][0];
            terms[i][1] *= terms[i][1];
        }
    }
}

// The sums of four full sub-blocks of 256 terms each, from `start`, each in
// frame order; the terms are squared here unless they already are powers.
inline void sum_full_group(const float (*terms)[2], float start, bool powers, float (*sums)[2]) {
#if defined(__SSE2__)
    // Sub-blocks 0 and 1 in one register, 2 and 3 in another (left, right,
    // left, right).
    __m128 acc01 = _mm_set1_ps(start);
    __m128 acc23 = _mm_set1_ps(start);
    const __m64* t = reinterpret_cast<const __m64*>(&terms[0][0]);
    for (int32_t i = 0; i < 256; ++i) {
        __m128 v01 = _mm_loadh_pi(_mm_loadl_pi(_mm_setzero_ps(), t + i), t + 256 + i);
        __m128 v23 = _mm_loadh_pi(_mm_loadl_pi(_mm_setzero_ps(), t + 512 + i), t + 768 + i);
        if (!powers) {
            v01 = _mm_mul_ps(v01, v01);
            v23 = _mm_mul_ps(v23, v23);
        }
        acc01 = _mm_add_ps(acc01, v01);
        acc23 = _mm_add_ps(acc23, v23);
    }
    _mm_storeu_ps(&sums[0][0], acc01);
    _mm_storeu_ps(&sums[2][0], acc23);
#else
    (void)powers;  // the terms are powers already
    float l0 = start, l1 = start, l2 = start, l3 = start;
    float r0 = start, r1 = start, r2 = start, r3 = start;
    for (int32_t i = 0; i < 256; ++i) {
        l0 += terms[i][0];
        r0 += terms[i][1];
        l1 += terms[256 + i][0];
        r1 += terms[256 + i][1];
        l2 += terms[512 + i][0];
        r2 += terms[512 + i][1];
        l3 += terms[768 + i][0];
        r3 += terms[768 + i][1];
    }
    sums[0][0] = l0;
    sums[0][1] = r0;
    sums[1][0] = l1;
    sums[1][1] = r1;
    sums[2][0] = l2;
    sums[2][1] = r2;
    sums[3][0] = l3;
    sums[3][1] = r3;
#endif
}

// The sums of `count` sub-blocks of the group starting at sub-block
// `first_subblock`, each over its own frames of the block (the terms start
// at the group's first frame).
inline void sum_subblocks(const float (*terms)[2], float start, int32_t first_subblock,
                          int32_t count, int32_t subblock_frames, int32_t block_frames,
                          float (*sums)[2]) {
    const int32_t group_start = first_subblock * subblock_frames;
    for (int32_t k = 0; k < count; ++k) {
        const int32_t s = (first_subblock + k) * subblock_frames;
        const int32_t e = std::min(s + subblock_frames, block_frames);
        float l = start;
        float r = start;
        for (int32_t i = s; i < e; ++i) {
            l += terms[i - group_start][0];
            r += terms[i - group_start][1];
        }
        sums[k][0] = l;
        sums[k][1] = r;
    }
}

}  // namespace

void PowerLevelProcessor::measure_power(const float* measured, int32_t frames) {
    const int32_t sb = std::min(frames, 256);
    const bool mpx =
        (settings_.mpx_limited != 0 || settings_.mpx_power != 0) && settings_.matrix_mode == 0;
    const MeasuredFrames in{measured, frames, std::clamp(overlap, 0, frames), head_window,
                            body_window};
    const int32_t count = std::min((frames + sb - 1) / sb, kSubblocks);
    // Four sub-blocks at a time: first every frame's power term (in frame
    // order, as the history is read and written), then each sub-block's sum
    // over its terms in frame order, the four sums side by side.
    alignas(16) float terms[kPowerGroup * 256][2];
    alignas(16) float sums[kPowerGroup][2];
    const float start = mpx ? 0.0f : 1.0f;
    for (int32_t j0 = 0; j0 < count; j0 += kPowerGroup) {
        const int32_t jn = std::min(kPowerGroup, count - j0);
        const int32_t gs = j0 * sb;
        const int32_t ge = std::min(gs + jn * sb, frames);
        weigh_frames(in, gs, ge, history, terms);
        const bool full = jn == kPowerGroup && sb == 256 && ge - gs == kPowerGroup * 256;
        power_terms(terms, ge - gs, mpx, full && kSumLanes);
        if (full)
            sum_full_group(terms, start, mpx, sums);
        else
            sum_subblocks(terms, start, j0, jn, sb, frames, sums);
        store_subblock_powers(j0, jn, sb, sums, mpx);
    }
}

// The group's sums into the sub-blocks' power pairs: the multiplex power in
// both, each channel's own, or the channel matrix.
void PowerLevelProcessor::store_subblock_powers(int32_t first_subblock, int32_t count,
                                                int32_t subblock_frames, const float (*sums)[2],
                                                bool mpx) {
    for (int32_t k = 0; k < count; ++k) {
        const float pl = sums[k][0];
        const float pr = sums[k][1];
        float(&slot)[2] = power[(first_subblock + k) * subblock_frames / 256];
        if (mpx) {
            slot[0] = slot[1] = pl;
        } else if (settings_.matrix_mode == 0) {
            slot[0] = pl;
            slot[1] = pr;
        } else {
            slot[0] = std::max(pl, pr);
            slot[1] = settings_.matrix_max != 0 ? std::max(pr, settings_.matrix_mix * pl)
                                                : pr + settings_.matrix_mix * pl;
        }
    }
}

void PowerLevelProcessor::process(const float* x, const float* signal, float* output, int32_t n,
                                  float b, uint8_t reciprocal_blend) {
    n = std::min(n, kMaxFrames);
    scale_up = settings_.scaled_gains != 0 ? 100.0f : 1.0f;
    scale_down = settings_.scaled_gains != 0 ? 0.01f : 1.0f;
    const float u = scale_down;

    float v = std::pow(10.0f, 0.025f * settings_.window_db);
    if (!(v >= 1.001f)) v = 1.0f;
    hold_factor = v * v;
    for (int ch = 0; ch < 2; ++ch)
        block_target[ch] = static_cast<float>(settings_.target_level[ch]) * u / v;

    const float k =
        n > 0 ? 2.0f - 2.0f * static_cast<float>(overlap) / static_cast<float>(n) : 2.0f;
    // Per frame at the stream's rate: speed x k x 44100 / rate, rounded in
    // that order.
    block_attack = settings_.attack_speed * k;
    block_decay = settings_.decay_speed * k;
    if (rate > 0.0f) {
        block_attack = block_attack * 44100.0f / rate;
        block_decay = block_decay * 44100.0f / rate;
    }

    // The kernel block is held at 512 or more, so that a chunk holds two
    // sub-blocks and no chunk index passes 15.
    const int32_t kernel = std::max(512, settings_.kernel_block);
    if (n > kernel) {
        const float f = long_block_factor(n, kernel);
        block_target[0] *= f;
        block_target[1] *= f;
    }

    fill2(power, 1.0f);
    if (n <= 0) return;
    if (x != nullptr) measure_power(x, n);

    if (n <= kernel) {
        // The next block starts at this block's hop point.
        baseline_carry_frame = overlap > 0 && overlap < n ? n - overlap : n;
        run_kernel(0, signal, output, n, power, b, reciprocal_blend);
        return;
    }

    const int32_t len = kernel;
    const int32_t h = len / 2;
    if (n != norm_frames_ || overlap != norm_overlap_) {
        norm_frames_ = n;
        norm_overlap_ = overlap;
        const int32_t count = std::min((n + 255) / 256, kSubblocks);
        for (int32_t j = 0; j < count; ++j) {
            float e = 0.0f;
            for (int32_t i = 256 * j; i < 256 * j + 256; ++i) {
                float w = 1.0f;
                if (i > n - overlap && i < n) {
                    w = (edge_table != nullptr ? edge_table[i] : 1.0f) *
                        (body_window != nullptr ? body_window[i] : 1.0f);
                }
                e += w * w;
            }
            // A sub-block whose window weights are all 0 (an edge table of
            // zeros) keeps its power as it is rather than dividing by 0.
            norm_factor_[j] = e > 0.0f ? 256.0f / e : 1.0f;
        }
    }
    for (int32_t j = 0; j < n / 256 && j < kSubblocks; ++j) {
        power[j][0] *= norm_factor_[j];
        power[j][1] *= norm_factor_[j];
    }

    PowerLevelGainState snap;
    bool snapped = false;
    baseline_carry_frame = h;  // the next chunk starts half a chunk on
    const int32_t kk = len / 256;
    for (int32_t c = 0; c < kChunks && c * h <= n - len; ++c) {
        const int32_t sc = c * h;
        for (int32_t j = 0; j < kk; ++j) {
            chunk_power[j][0] = power[sc / 256 + j][0];
            chunk_power[j][1] = power[sc / 256 + j][1];
        }
        for (int ch = 0; ch < 2; ++ch) {
            float s1 = 1.0f;
            for (int32_t j = 0; j < kk; ++j) s1 += chunk_power[j][ch];
            const float p = chunk_power[kk - 1][ch];
            chunk_power[kk - 1][ch] = std::min(p, std::max(0.707f * p, chunk_power[kk - 2][ch]));
            float s2 = 1.0f;
            for (int32_t j = 0; j < kk; ++j) s2 += chunk_power[j][ch];
            const float r = s1 / s2;
            for (int32_t j = 0; j < kk; ++j) chunk_power[j][ch] *= r;
        }
        if (sc > n - overlap - 128 && !snapped) {
            snap = state_;
            snapped = true;
        }
        const float* sig = signal != nullptr ? signal + 2 * sc : nullptr;
        float* out = output != nullptr ? output + 2 * sc : nullptr;
        run_kernel(c, sig, out, len, chunk_power, b, reciprocal_blend);
    }
    if (snapped) state_ = snap;
}

// The values one run of the gain kernel derives for its block and hands from
// step to step ([2] = per channel).
struct GainKernelBlock {
    int32_t chunk = 0;            // chunk index of the run
    int32_t frames = 0;           // frames of the block
    int32_t subblock_frames = 0;  // frames per sub-block (256 at most)
    int32_t subblocks = 0;        // sub-blocks of the block (1 to kSubblocks)
    float scale_up = 0.0f;
    float scale_down = 0.0f;
    float attack = 0.0f;  // the block attack on entry (before the gate)
    float decay = 0.0f;
    float ratio[PowerLevelProcessor::kSubblocks][2];  // sub-block peak ratios, link-limited
    float level[2];                                   // block level
    float ceiling[2];                                 // peak ceiling
    float start[2];                                   // start value of the gain trajectory
    float target[2];                                  // target gain (after the link boost)
    float raw_gain[2];                                // raw target gain, before the knee
    float boost[2];                                   // link boost of the target
    float history[5][2];                              // level history, newest first
    float speed = 0.0f;                               // rise speed after the gate
    float transient_scale = 0.0f;                     // how much a passed transient boosts the rise
    float release_floor = 0.0f;                       // above this drop the rise weights take over
    float jump_decay = 0.0f;                          // the jump weight's decay per block
};

// The sums of one channel's sub-block powers and amplitudes (each from 1).
struct SubblockSums {
    float power = 1.0f;
    float amplitude = 1.0f;
};

namespace {

// The rises of one stage: lane k rises the gain of channel `channel[k]`.
struct RiseStage {
    RiseLane lanes[2];
    int channel[2];
    int count = 0;

    void add(const GainKernelBlock& kb, int ch, float gain, float progress, float boost,
             float target) {
        lanes[count] = RiseLane{gain,
                                std::min(1.0f, kb.scale_up * gain),
                                progress,
                                boost * kb.speed,
                                target,
                                kb.scale_down,
                                std::min(kb.scale_down, kb.target[ch])};
        channel[count++] = ch;
    }
    // Lane k's gain once its rise has run.
    float risen(const GainKernelBlock& kb, int k) const {
        const RiseLane& l = lanes[k];
        return std::min(kb.scale_down,
                        std::min(kb.target[channel[k]], std::max(l.s * kb.scale_down, l.g)));
    }
};

}  // namespace

template <class BlendFn>
void PowerLevelProcessor::gain_kernel(int32_t chunk, const float* signal, float* output,
                                      int32_t frames, float (*power)[2], BlendFn blend) {
    GainKernelBlock kb;
    kb.chunk = std::clamp(chunk, 0, kChunks - 1);
    kb.frames = frames;
    kb.subblock_frames = std::min(frames, 256);
    kb.subblocks = std::clamp(frames / 256, 1, kSubblocks);
    kb.scale_up = scale_up;
    kb.scale_down = scale_down;
    kb.attack = block_attack;
    kb.decay = block_decay;

    measure_block(kb, power);
    raw_target_gains(kb);
    rise_speed(kb);
    transients_and_link_boost(kb);
    release_main_gain(kb, power);
    if (settings_.jump_protection != 0) release_jump_gain(kb, power);
    bound_output_gains(kb);
    plan_trajectory(kb);
    if (output == nullptr || signal == nullptr) {
        state_.carried_baseline[0] = state_.carried_baseline[1] = -1.0f;
        return;
    }
    apply_gains(kb, signal, output, power, blend);
}

void PowerLevelProcessor::measure_block(GainKernelBlock& kb, float (*power)[2]) {
    const int32_t ring_length = kb.frames < 4096 ? std::min(8, 4096 / kb.frames) : 0;
    for (int ch = 0; ch < 2; ++ch) {
        const SubblockSums sums = subblock_amplitudes(kb, ch, power);
        subblock_ratios(kb, ch, power);
        distribution_weights(kb, ch, power, sums.amplitude);
        const float smooth = block_level(kb, ch, sums.power, ring_length);
        peak_ceiling(kb, ch, smooth);
    }
    if (ring_length > 0) level_ring_pos = (std::clamp(level_ring_pos, 0, 7) + 1) % ring_length;
    restart_highest = 0;
}

// Powers into amplitudes, in place.
SubblockSums PowerLevelProcessor::subblock_amplitudes(const GainKernelBlock& kb, int ch,
                                                      float (*power)[2]) {
    SubblockSums sums;
    for (int32_t j = 0; j < kb.subblocks; ++j) sums.power += power[j][ch];
    for (int32_t j = 0; j < kb.subblocks; ++j) {
        power[j][ch] = std::sqrt(std::max(0.0f, power[j][ch]));
        sums.amplitude += power[j][ch];
    }
    return sums;
}

// The ratio of the target peak to each sub-block's amplitude.
void PowerLevelProcessor::subblock_ratios(GainKernelBlock& kb, int ch,
                                          const float (*amplitude)[2]) {
    const float target = block_target[ch];
    const float q = kLevelScale / std::sqrt(static_cast<float>(kb.subblock_frames));
    const int32_t chunk = kb.chunk;
    for (int32_t j = 0; j < kb.subblocks; ++j) {
        const float a = amplitude[j][ch] * q;
        const float r = a > 0.0f ? target * settings_.peak_ratio[ch] / a : 1e30f;
        kb.ratio[j][ch] = r;
        chunks_.subblock_ratio[chunk][j][ch] = r;
        const float inv = 1.0f / (r + 1e-07f);
        stats_.highest_inverse_ratio[ch] = (restart_highest != 0 && j == 0)
                                               ? inv
                                               : std::max(stats_.highest_inverse_ratio[ch], inv);
        if (settings_.use_link_ratio != 0 && links_.link_ratio_table[chunk] != nullptr) {
            kb.ratio[j][ch] = std::min(
                kb.ratio[j][ch], links_.link_ratio_table[chunk][j][ch] * settings_.link_scale);
        }
    }
}

// Amplitudes into the weights that spread a gain change over the block
// (in place), and the weights of the rises into `rise_weight`.
void PowerLevelProcessor::distribution_weights(const GainKernelBlock& kb, int ch, float (*power)[2],
                                               float amplitude_sum) {
    const float frames = static_cast<float>(kb.subblock_frames);
    float amax = 1.0f;
    for (int32_t j = 0; j < kb.subblocks; ++j) amax = std::max(amax, power[j][ch]);
    float run_max = 0.0f;
    for (int32_t j = 0; j < kb.subblocks; ++j) {
        const float a = power[j][ch];
        const float d = std::max(0.0f, a - run_max);
        run_max += d;
        power[j][ch] = a / amplitude_sum / frames;
        rise_weight[j][ch] = d / amax / frames;
    }
}

// The block level (into the level ring while blocks are short); returns the
// ring's smoothed level.
float PowerLevelProcessor::block_level(GainKernelBlock& kb, int ch, float power_sum,
                                       int32_t ring_length) {
    float l = kLevelScale * std::sqrt(power_sum / static_cast<float>(kb.frames));
    float smooth = l;
    if (ring_length > 0) {
        l *= std::pow(static_cast<float>(ring_length), 1.0f / 16.0f);
        level_ring[std::clamp(level_ring_pos, 0, 7)][ch] = l;
        float sum = 0.0f;
        for (int32_t i = 0; i < ring_length; ++i) sum += level_ring[i][ch] * level_ring[i][ch];
        smooth = std::sqrt(sum / static_cast<float>(ring_length));
    }
    kb.level[ch] = l;
    return smooth;
}

// The peak ceiling of the block and the start value of its trajectory.
void PowerLevelProcessor::peak_ceiling(GainKernelBlock& kb, int ch, float smooth_level) {
    const int32_t chunk = kb.chunk;
    float ceiling = std::min(1.0f, settings_.peak_ratio[ch] / smooth_level * block_target[ch]);
    if (settings_.use_link_ratio != 0)
        ceiling = std::min(ceiling, links_.link_ceiling_gain[chunk][ch] * settings_.link_scale);
    if (settings_.use_link_boost != 0) {
        const float f = settings_.boost_factor - 1.0f;
        const float w = settings_.boost_range > 1.0001f
                            ? (std::max(1.0f, settings_.peak_ratio[ch] *
                                                  links_.link_level[chunk][ch] / ceiling) -
                               1.0f) /
                                  (settings_.boost_range - 1.0f)
                            : 1.0f;
        ceiling *= 1.0f + f * w;
    }
    kb.ceiling[ch] = ceiling;
    chunks_.chunk_ceiling[chunk][ch] = ceiling;
    if (settings_.min_mode != 0) {
        kb.start[ch] = std::min(ceiling, kb.ratio[0][ch]);
    } else if (kb.frames > 512) {
        kb.start[ch] = std::max(ceiling, kb.ratio[0][ch]);
    } else {
        kb.start[ch] = ceiling;
    }
}

// The gain that would bring the block to its target, and the target gain
// after the knee.
void PowerLevelProcessor::raw_target_gains(GainKernelBlock& kb) const {
    const float* lev = kb.level;
    const float common =
        std::sqrt((lev[0] * lev[0] + lev[1] * lev[1]) / 2.0f) * (1.0f - settings_.coupling);
    for (int ch = 0; ch < 2; ++ch) {
        const float xl = std::max(lev[ch] / ((settings_.peak_ratio[ch] + 1.0f) / 2.0f),
                                  lev[ch] * settings_.coupling + common);
        kb.raw_gain[ch] = block_target[ch] / xl;
        if (settings_.soft_knee != 0) {
            const float kappa = std::min(1.0f, kb.raw_gain[ch] / 2.0f);
            kb.target[ch] = kappa * (2.0f - kappa);
        } else {
            kb.target[ch] = std::min(1.0f, kb.raw_gain[ch]);
        }
    }
}

// The rise speed after the gate, and the constants of the rises.
void PowerLevelProcessor::rise_speed(GainKernelBlock& kb) {
    float v = kb.attack;
    if (settings_.gate_level == 0.0f) {
        stats_.gate_factor = 1.0f;
    } else {
        stats_.gate_factor =
            std::min(1.0f, std::max(kb.level[0], kb.level[1]) / settings_.gate_level);
        v = stats_.gate_factor * kb.attack;
    }
    v *= settings_.speed_scale;
    block_attack = v;
    kb.speed = v;

    const float dn = kb.decay;
    kb.transient_scale = settings_.attack_speed > 0.0f
                             ? std::min(2.0f, std::max(0.5f, 5.001e-06f / settings_.attack_speed))
                             : 2.0f;
    kb.release_floor = std::max(
        1.0f, std::min(1.5f, 1.0f + 0.03f * static_cast<float>(kb.frames) * dn) - 10.0f * dn);
    kb.jump_decay = std::pow(
        0.95f, static_cast<float>(frame_hop) * 21.533203125f / (rate > 0.0f ? rate : 44100.0f));
}

// The level history, the rise boost a passed transient leaves, and the link
// boost of the target.
void PowerLevelProcessor::transients_and_link_boost(GainKernelBlock& kb) {
    const float phi = kb.transient_scale;
    for (int ch = 0; ch < 2; ++ch) {
        for (int i = 4; i > 0; --i) state_.level_history[i][ch] = state_.level_history[i - 1][ch];
        state_.level_history[0][ch] = kb.level[ch];
        for (int i = 0; i < 5; ++i) kb.history[i][ch] = state_.level_history[i][ch];
        const float h0 = kb.history[0][ch], h1 = kb.history[1][ch], h2 = kb.history[2][ch];
        const float h3 = kb.history[3][ch], h4 = kb.history[4][ch];
        if (state_.transient_check[ch] > 0) {
            --state_.transient_check[ch];
            const float r = std::max(0.0f, std::max({h0, h1, h2}) / std::max({h0, h3, h4}) - 1.5f);
            const float z = std::min(16.0f * phi, 16.0f * r * phi + 2.0f);
            state_.rise_boost[ch] = std::max(state_.rise_boost[ch], z);
            state_.jump_rise_boost[ch] = std::max(state_.jump_rise_boost[ch], z);
        }
        kb.boost[ch] = 1.0f;
        if (settings_.use_link_boost != 0) {
            const float w =
                settings_.boost_range > 1.0001f
                    ? (std::max(1.0f, links_.link_level[kb.chunk][ch] / kb.target[ch]) - 1.0f) /
                          (settings_.boost_range - 1.0f)
                    : 1.0f;
            kb.boost[ch] = (settings_.boost_factor - 1.0f) * w + 1.0f;
            kb.target[ch] *= kb.boost[ch];
        }
    }
}

// Moves channel ch's spread weights towards the rise weights by `mu`.
void PowerLevelProcessor::blend_rise_weights(const GainKernelBlock& kb, int ch, float mu,
                                             float (*weights)[2]) const {
    for (int32_t j = 0; j < kb.subblocks; ++j)
        weights[j][ch] = weights[j][ch] * (1.0f - mu) + rise_weight[j][ch] * mu;
}

// The fast gain: an attack towards a lower target, else a rise.
void PowerLevelProcessor::release_main_gain(const GainKernelBlock& kb, float (*weights)[2]) {
    const float frames = static_cast<float>(kb.frames);
    RiseStage rises;
    for (int ch = 0; ch < 2; ++ch) {
        const float t_ch = kb.target[ch];
        const float g = state_.gain[ch];
        if (g <= t_ch) {
            const float target =
                settings_.improved_release != 0 ? 100.0f * std::min(t_ch, 2.0f * g) : 1.0f;
            rises.add(kb, ch, g, state_.rise_progress[ch], state_.rise_boost[ch], target);
        } else {
            const float a = std::min(0.975f, 0.048828125f * frames * kb.decay * g / t_ch);
            state_.transient_check[ch] = 1;
            state_.rise_progress[ch] = 0.0f;
            const float g1 = (1.0f - a) * g + a * t_ch;
            state_.gain[ch] = g1;
            const float mu = std::min(1.0f, 15.0f * std::max(0.0f, g / g1 - kb.release_floor));
            state_.rise_boost[ch] = 2.0f;
            blend_rise_weights(kb, ch, mu, weights);
        }
    }
    run_rises(rises.lanes, rises.count, kb.frames / 2, kb.speed, settings_.top_push);
    for (int k = 0; k < rises.count; ++k) {
        const int ch = rises.channel[k];
        state_.rise_progress[ch] = rises.lanes[k].progress;
        state_.gain[ch] = rises.risen(kb, k);
    }
}

// The slow "jump protection" gain: an attack (which may jump to the target
// and moves the jump mix) towards a lower target, else a rise.
void PowerLevelProcessor::release_jump_gain(const GainKernelBlock& kb, float (*weights)[2]) {
    RiseStage rises;
    float decayed_weight[2];
    for (int ch = 0; ch < 2; ++ch) {
        const float t_ch = kb.target[ch];
        const float g2 = state_.jump_gain[ch];
        decayed_weight[ch] = state_.jump_weight[ch] * kb.jump_decay;
        if (g2 <= t_ch) {
            const float target = settings_.improved_release != 0
                                     ? 100.0f * std::min(t_ch, 2.0f * state_.gain[ch])
                                     : 1.0f;
            rises.add(kb, ch, g2, state_.jump_rise_progress[ch], state_.jump_rise_boost[ch],
                      target);
        } else {
            attack_jump_gain(kb, ch, decayed_weight[ch], weights);
        }
    }
    run_rises(rises.lanes, rises.count, kb.frames / 2, kb.speed, settings_.top_push);
    for (int k = 0; k < rises.count; ++k) {
        const int ch = rises.channel[k];
        state_.jump_rise_progress[ch] = rises.lanes[k].progress;
        state_.jump_gain[ch] = rises.risen(kb, k);
        state_.jump_weight[ch] = decayed_weight[ch];
    }
}

void PowerLevelProcessor::attack_jump_gain(const GainKernelBlock& kb, int ch, float decayed_weight,
                                           float (*weights)[2]) {
    const float t_ch = kb.target[ch];
    const float g2 = state_.jump_gain[ch];
    const float ratio = g2 / t_ch;
    float uu;
    if (settings_.jump_width == 0.0f) {
        uu = ratio > settings_.jump_threshold ? 1.0f : 0.0f;
    } else {
        uu = clamp01((ratio - settings_.jump_threshold) / settings_.jump_width);
    }
    if (uu > 0.0f) {
        const float h1 = kb.history[1][ch], h2 = kb.history[2][ch];
        const float h3 = kb.history[3][ch], h4 = kb.history[4][ch];
        const float y = clamp01(2.0f / (kb.level[ch] + 1.0f) * settings_.jump_threshold *
                                    (std::min({h1, h2, h3, h4}) + 1.0f) -
                                0.5f);
        jump_mix[ch] = jump_mix[ch] * decayed_weight + (1.0f - decayed_weight) * y;
        state_.jump_weight[ch] = 1.0f;
    } else {
        state_.jump_weight[ch] = decayed_weight;
    }
    const float a2 =
        std::min(0.975f, 0.048828125f * static_cast<float>(kb.frames) * ratio * kb.decay);
    state_.transient_check[ch] = 1;
    state_.jump_rise_boost[ch] = 2.0f;
    state_.jump_rise_progress[ch] = 0.0f;
    const float g2n = t_ch * uu + (1.0f - uu) * ((1.0f - a2) * g2 + a2 * t_ch);
    state_.jump_gain[ch] = g2n;
    const float mu = std::min(1.0f, 15.0f * std::max(0.0f, g2 / g2n - kb.release_floor));
    blend_rise_weights(kb, ch, mu, weights);
}

// The link bounds, the output gain (with the jump mix and the rise limit)
// and the chunk's outputs.
void PowerLevelProcessor::bound_output_gains(const GainKernelBlock& kb) {
    const int32_t chunk = kb.chunk;
    for (int ch = 0; ch < 2; ++ch) {
        const float t_ch = kb.target[ch];
        if (settings_.use_link_floor != 0) {
            state_.gain[ch] = std::max(state_.gain[ch], links_.link_floor[chunk][ch]);
            state_.jump_gain[ch] =
                std::max(state_.jump_gain[ch], links_.link_jump_floor[chunk][ch]);
        }
        if (settings_.use_link_ceiling != 0) {
            state_.gain[ch] = std::min(state_.gain[ch], links_.link_ceiling[chunk][ch]);
            state_.jump_gain[ch] =
                std::min(state_.jump_gain[ch], links_.link_jump_ceiling[chunk][ch]);
        }
        if (settings_.jump_protection != 0) {
            state_.output_gain[ch] =
                state_.gain[ch] * jump_mix[ch] +
                (1.0f - jump_mix[ch]) *
                    std::max(state_.jump_gain[ch], std::min(state_.gain[ch], t_ch));
        } else {
            state_.output_gain[ch] = state_.gain[ch];
        }
        if (settings_.rise_limit != 0) {
            const float rho = std::pow(1.00035f, static_cast<float>(frame_hop) / 2048.0f);
            const float r = std::min(state_.output_gain[ch], state_.rise_ceiling[ch] * rho);
            state_.output_gain[ch] = std::min(state_.output_gain[ch], 1.05f * r);
            state_.rise_ceiling[ch] = std::max(0.0025f, r);
        }
        chunks_.chunk_gain[chunk][ch] = state_.gain[ch];
        chunks_.chunk_jump_gain[chunk][ch] = state_.jump_gain[ch];
        chunks_.chunk_output_gain[chunk][ch] = state_.output_gain[ch];
        chunks_.chunk_gain_max[chunk][ch] = std::max(state_.gain[ch], kb.raw_gain[ch]);
        chunks_.chunk_jump_gain_max[chunk][ch] = std::max(state_.jump_gain[ch], kb.raw_gain[ch]);
    }
}

// The per-frame gain steps of each sub-block (`gain_step`), from the start
// value towards each sub-block's ceiling, and the lowest gain reached.
void PowerLevelProcessor::plan_trajectory(GainKernelBlock& kb) {
    const int32_t ns = kb.subblocks;
    const int32_t sbn = kb.subblock_frames;
    const float omega = (kb.frames <= 512 && settings_.min_mode == 0) ? 0.0f : 1.0f;
    float hi[2] = {std::max(kb.raw_gain[0], state_.gain[0]),
                   std::max(kb.raw_gain[1], state_.gain[1])};
    if (settings_.mono_peaks != 0) hi[0] = hi[1] = std::max(hi[0], hi[1]);
    const float grow = 1.0f + 0.0005f * static_cast<float>(sbn);
    for (int ch = 0; ch < 2; ++ch) {
        const float pc = kb.ceiling[ch];
        const float(*R)[2] = kb.ratio;
        kb.start[ch] = std::min(kb.start[ch], hi[ch]);
        float cur = kb.start[ch];
        for (int32_t j = 0; j < ns; ++j) {
            const int32_t j1 = std::min(j + 1, ns - 1);
            const float alpha = omega != 0.0f ? std::min(R[j][ch], R[j1][ch]) * omega : 0.0f;
            float e = settings_.min_mode != 0 ? std::min(hi[ch], std::min(pc, alpha))
                                              : std::min(hi[ch], std::max(pc, alpha));
            float m = 1.0f;
            for (int32_t i = j + 2; i < ns; ++i) m = std::min(m, R[i][ch]);
            e = std::min(e, std::max(m, grow * cur));
            if (kb.frames == 1024) e = (e + std::min(pc, hi[ch])) / 2.0f;
            e = std::min(e, hi[ch]);
            gain_step[j][ch] = (e - std::min(cur, hi[ch])) / static_cast<float>(sbn);
            cur += gain_step[j][ch] * static_cast<float>(sbn);
            if (restart_lowest[ch] != 0) {
                stats_.lowest_gain[ch] = cur;
                restart_lowest[ch] = 0;
            } else {
                stats_.lowest_gain[ch] = std::min(stats_.lowest_gain[ch], cur);
            }
        }
        kb.start[ch] *= kb.boost[ch];
        for (int32_t j = 0; j < ns; ++j) gain_step[j][ch] *= kb.boost[ch];
    }
}

// The ceiling the application starts from and the drop each weight spreads
// (per channel); the weights move on by one sub-block when the block has
// more than two. Below the raw target a run on its own starts its baseline
// there and lets it fall to the output gain over the run, by the weights.
// Overlapping runs that each did so would saw the gain at the run rate while
// it rises, so a run joins the previous one instead: its baseline starts
// where the previous run's stood at this run's first frame (never above the
// larger of the output gain and the raw target) and ramps by the weights so
// that its mean over the run is the mean the run's own baseline would have
// had: the level it gives is kept. Above the raw target the baseline stays
// at the output gain, as on its own.
void PowerLevelProcessor::application_ceilings(const GainKernelBlock& kb, float (*weights)[2],
                                               float* ceiling, float* drop) const {
    const int32_t ns = kb.subblocks;
    const bool shifted = kb.frames / 256 > 2;
    for (int ch = 0; ch < 2; ++ch) {
        const float top = std::max(state_.output_gain[ch], kb.raw_gain[ch]);
        const float own_drop = std::min(0.0f, state_.output_gain[ch] - kb.raw_gain[ch]);
        const float first = weights[0][ch];
        float own = top;
        if (shifted) {
            own += first * static_cast<float>(kb.subblock_frames) * own_drop;
            for (int32_t j = 0; j + 1 < ns; ++j) weights[j][ch] = weights[j + 1][ch];
            weights[ns - 1][ch] = 0.0f;
        }
        const float carried = state_.carried_baseline[ch];
        if (!(carried >= 0.0f)) {
            ceiling[ch] = own;
            drop[ch] = own_drop;
            continue;
        }
        // The mean of the run's own baseline over its frames.
        double sum = 0.0;
        double b = own;
        for (int32_t j = 0; j < ns; ++j) {
            const int32_t i0 = 256 * j;
            const int32_t i1 = j + 1 < ns ? 256 * (j + 1) : kb.frames;
            const double count = std::max(0, i1 - i0);
            const double inc = static_cast<double>(weights[j][ch]) * own_drop;
            sum += count * b + inc * count * (count + 1.0) / 2.0;
            b += inc * count;
        }
        const float mean = static_cast<float>(sum / std::max(1, kb.frames));
        // A joined start moves into the first share over the first sub-block
        // instead of stepping there at the first frame.
        if (shifted) weights[0][ch] += first;
        // The ramp is scaled so that the joined run's mean is that mean; its
        // end stays between the output gain and the ceiling.
        const float start = std::min(carried, top);
        double total = 0.0, reached = 0.0;
        for (int32_t j = 0; j < ns; ++j) {
            const int32_t i1 = j + 1 < ns ? 256 * (j + 1) : kb.frames;
            const double count = std::max(0, i1 - 256 * j);
            reached += count * total + weights[j][ch] * count * (count + 1.0) / 2.0;
            total += weights[j][ch] * count;
        }
        const double mean_share = reached / std::max(1, kb.frames);
        const double ramp = (mean - start) / std::max(0.05, mean_share);
        const double end = std::clamp(static_cast<double>(start) + ramp * total,
                                      static_cast<double>(std::min(state_.output_gain[ch], start)),
                                      static_cast<double>(top));
        ceiling[ch] = start;
        drop[ch] = total > 0.0 ? static_cast<float>((end - start) / total) : 0.0f;
    }
}

// The baseline after the frames before `baseline_carry_frame`, where the next
// run starts.
void PowerLevelProcessor::carry_baseline(const GainKernelBlock& kb, const float (*weights)[2],
                                         const float* ceiling, const float* drop) {
    const int32_t ns = kb.subblocks;
    const int32_t at = std::clamp(baseline_carry_frame, 0, kb.frames);
    for (int ch = 0; ch < 2; ++ch) {
        float b = ceiling[ch];
        for (int32_t j = 0; j < ns; ++j) {
            const int32_t i0 = 256 * j;
            const int32_t i1 = j + 1 < ns ? 256 * (j + 1) : kb.frames;
            const int32_t count = std::max(0, std::min(i1, at) - i0);
            b += static_cast<float>(count) * weights[j][ch] * drop[ch];
        }
        state_.carried_baseline[ch] = b;
    }
}

// The fade-in of the first half block, rebuilt when the block length changes.
void PowerLevelProcessor::update_fade_window(int32_t frames) {
    if (frames == fade_window_length) return;
    fade_window_length = frames;
    const int32_t h = std::min(frames / 2, 2080);
    for (int32_t i = 0; i < h; ++i) {
        fade_window[i] =
            0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(frames / 2));
    }
}

// Multiplies the signal by the gain trajectory into `output`, frame by frame
// as one pass over the block, taken a sub-block at a time (each with its
// steps in registers) and split at the end of the fade.
template <class BlendFn>
void PowerLevelProcessor::apply_gains(const GainKernelBlock& kb, const float* signal, float* output,
                                      float (*weights)[2], BlendFn blend) {
    const int32_t frames = kb.frames;
    const int32_t ns = kb.subblocks;
    float ceiling[2], drop[2];
    application_ceilings(kb, weights, ceiling, drop);
    carry_baseline(kb, weights, ceiling, drop);
    stats_.peak_gain[0] = stats_.peak_gain[1] = 0.0f;
    update_fade_window(frames);
    ApplyState st;
    st.lim = settings_.mpx_limited != 0 ? 0.5f : 1.0f;
    st.su = kb.scale_up;
    st.hold = hold_factor;
    st.gl = kb.start[0];
    st.gr = kb.start[1];
    st.B0 = ceiling[0];
    st.B1 = ceiling[1];
    st.hl = held_gain_[0];
    st.hr = held_gain_[1];
    const bool mono = settings_.mono_peaks != 0;
    const bool unit_hold = hold_factor == 1.0f;
    const int32_t fade_end = kb.chunk == 0 ? 0 : frames / 2;
    for (int32_t j = 0; j < ns; ++j) {
        const int32_t i0 = 256 * j;
        const int32_t i1 = j + 1 < ns ? 256 * (j + 1) : frames;
        if (i1 <= i0) continue;
        st.step_l = gain_step[j][0];
        st.step_r = gain_step[j][1];
        st.inc_l = weights[j][0] * drop[0];
        st.inc_r = weights[j][1] * drop[1];
        const int32_t f = std::clamp(fade_end, i0, i1);
        if (f > i0) {
            if (mono)
                apply_fade<BlendFn, true>(st, blend, signal, output, fade_window, i0, f);
            else
                apply_fade<BlendFn, false>(st, blend, signal, output, fade_window, i0, f);
        }
        if (i1 > f) {
            if (mono && unit_hold)
                apply_body<BlendFn, true, true>(st, blend, signal, output, f, i1);
            else if (mono)
                apply_body<BlendFn, true, false>(st, blend, signal, output, f, i1);
            else if (unit_hold)
                apply_body<BlendFn, false, true>(st, blend, signal, output, f, i1);
            else
                apply_body<BlendFn, false, false>(st, blend, signal, output, f, i1);
        }
    }
    stats_.peak_gain[0] = st.peak_l;
    stats_.peak_gain[1] = st.peak_r;
    held_gain_[0] = st.hl;
    held_gain_[1] = st.hr;
    stats_.hold_ratio[0] = st.sum_hl / st.sum_gl;
    stats_.hold_ratio[1] = st.sum_hr / st.sum_gr;
    const float end_ceiling[2] = {st.B0, st.B1};
    for (int ch = 0; ch < 2; ++ch) {
        const float eta = end_ceiling[ch] != 0.0f ? kb.ceiling[ch] / end_ceiling[ch] : 1.0f;
        stats_.min_headroom[ch] =
            restart_min_headroom != 0 ? eta : std::min(stats_.min_headroom[ch], eta);
    }
    restart_min_headroom = 0;
}

void PowerLevelProcessor::run_kernel(int32_t c, const float* signal, float* output, int32_t n,
                                     float (*p)[2], float b, uint8_t reciprocal_blend) {
    if (b < 0.0010015023f) {
        gain_kernel_fast(c, signal, output, n, p);
    } else if (reciprocal_blend != 0) {
        gain_kernel_flagged(c, signal, output, n, p, b);
    } else {
        gain_kernel_default(c, signal, output, n, p, b);
    }
}

void PowerLevelProcessor::gain_kernel_fast(int32_t c, const float* signal, float* output, int32_t n,
                                           float (*p)[2]) {
    gain_kernel(c, signal, output, n, p, NoBlend{});
}

void PowerLevelProcessor::gain_kernel_default(int32_t c, const float* signal, float* output,
                                              int32_t n, float (*p)[2], float b) {
    gain_kernel(c, signal, output, n, p, LinearBlend{b});
}

void PowerLevelProcessor::gain_kernel_flagged(int32_t c, const float* signal, float* output,
                                              int32_t n, float (*p)[2], float b) {
    gain_kernel(c, signal, output, n, p, ReciprocalBlend{b});
}

}  // namespace vantrel
