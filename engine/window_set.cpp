#include "engine/window_set.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/scratch_pool.h"
#include "engine/unit_clamp.h"
#include "engine/window_math.h"

namespace vantrel {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr int32_t kPairsTables = 3;
constexpr int32_t kSingleTables = 19;
constexpr int32_t kInnerZeroed = 32;

// Floors and edge-blend length by FFT order. The floors are the
// single-precision values widened to double.
struct OrderConstants {
    double order_weight;  // w: scales both reciprocal floors
    double order_floor;   // N: floor of inv_window_order
    int32_t edge_length;  // L without the single-sideband shape
};

OrderConstants order_constants(int32_t n) {
    if (n <= 8) return {8.0, 0.5, 16};
    if (n == 9) return {4.0, static_cast<double>(0.35f), 16};
    if (n == 10) return {2.0, static_cast<double>(0.15f), 24};
    if (n == 11) return {1.5, static_cast<double>(0.05f), 32};
    return {1.0, static_cast<double>(0.033f), 32};
}

bool geometry_fits(const WindowSet& set, int64_t S, int64_t O, int64_t T, int64_t L) {
    return S % 2 == 0 && S >= 2 * L && S <= set.max_size() && O >= 0 && O <= S && T >= 0 && T <= S;
}

// Gives back whatever frames were claimed (fallback ones included) and marks
// the set unbuilt.
void abandon_build(WindowSet& set, ScratchPool& pool, bool release_c) {
    releasebigf(pool, 0, kBigClaimSlots);
    releasebigf(pool, 6, kBigClaimSlots);
    if (release_c) releasebigf(pool, 12, kBigClaimSlots);
    set.built_size = -1;
}

}  // namespace

WindowSet::WindowSet(uint8_t first, int32_t multiplier, uint8_t third) {
    capacity = multiplier * (third ? 256 : (first ? 4096 : 6144));
    const int64_t pairs = 2 * static_cast<int64_t>(capacity) + kWindowSpare;
    const int64_t single = static_cast<int64_t>(capacity) + kWindowSpare;
    block = make_aligned_array<float>(
        static_cast<std::size_t>(kPairsTables * pairs + kSingleTables * single));
    float* p = block.get();
    // Carved in field order; every length is a multiple of 16 floats, so each
    // table starts 64-byte aligned.
    float** const pair_tables[] = {&inv_window_pairs, &floored_window_pairs, &analysis_pairs};
    for (float** t : pair_tables) {
        *t = p;
        p += pairs;
    }
    float** const single_tables[] = {
        &analysis,         &synthesis_ratio,     &inv_window,          &inv_window_order,
        &inv_window_asym,  &analysis_over_taper, &taper_over_analysis, &floored_window,
        &inv_analysis,     &analysis_lifted,     &inv_analysis_lifted, &taper,
        &analysis_clamped, &inv_taper_floored,   &inv_taper,           &inv_window_inner,
        &tail_norm,        &tail_norm_soft,      &tail_norm_floored,
    };
    for (float** t : single_tables) {
        *t = p;
        p += single;
    }
}

int32_t WindowSet::max_size() const {
    // Pairs tables hold 2 S <= 2 capacity + 320; base_window holds 24,576.
    return std::min(capacity + kWindowSpare / 2, kBaseWindowLength);
}

void build_window(float* buffer, int32_t n, int32_t m) {
    if (buffer == nullptr || n <= 0) return;
    const int32_t rise_end = std::min(m, n);
    for (int32_t i = 0; i < rise_end; ++i) buffer[i] = hann_power_value(i, 2 * m, 1.0f);
    for (int32_t i = std::max(m, 0); i < n - m; ++i) buffer[i] = 1.0f;
    for (int32_t i = std::max(n - m, 0); i < n; ++i)
        buffer[i] = hann_power_value(n - 1 - i, 2 * m, 1.0f);
}

namespace {

// The geometry of one build, with the floors and edge lengths that follow
// from it.
struct WindowGeometry {
    int32_t size;         // S: frame length
    int32_t overlap;      // O
    int32_t tail;         // T: second overlap
    int32_t order;        // n
    int32_t hop;          // H
    bool large;           // S < 2 O
    bool blend;           // large, and S != 4 H: the synthesis window is blended
    int32_t edge_length;  // L
    int32_t edge_start;   // D
    double order_floor;   // N: floor of inv_window_order
    double window_floor;  // eps
    double slow_floor;    // eps2: floor of the falling half of inv_window_asym
};

// In the blend case the synthesis window moves toward the plain window and
// is renormalised by the sum of its neighbours up to three hops away; the
// taper follows by the square root. Returns the blend weight c (1 for a
// large overlap without blending, else 0), or a negative value when the pool
// cannot lend the normaliser's frame.
float blend_synthesis_window(const WindowGeometry& geometry, const float* base, float* synthesis,
                             float* taper, ScratchPool& pool) {
    const int32_t S = geometry.size;
    const int32_t H = geometry.hop;
    if (!geometry.blend) return geometry.large ? 1.0f : 0.0f;
    const float ratio = static_cast<float>(geometry.overlap) / static_cast<float>(S);
    const float a = 2.0f * ratio - 0.5f;
    const float c = 0.5f - 0.5f * std::cos(kPi * std::min(1.0f, 2.8284f * (a - 0.5f)));
    const float e = std::pow(a, c);
    for (int32_t i = 0; i < S; ++i) {
        synthesis[i] = std::pow(synthesis[i], e);
        synthesis[i] = std::pow(synthesis[i], c) * std::pow(base[i], 1.0f - c);
    }
    float* normaliser = claimbigf(pool, 12, kBigClaimSlots);
    if (pool.is_fallback(normaliser)) return -1.0f;
    for (int32_t i = 0; i < S; ++i) {
        float sum = 0.0f;
        for (int32_t k = -3; k <= 3; ++k) {
            const int64_t x = static_cast<int64_t>(i) + static_cast<int64_t>(k) * H;
            if (x >= 0 && x < S) sum += synthesis[x];
        }
        normaliser[i] = 1.5f / sum;
    }
    for (int32_t i = 0; i < S; ++i) {
        taper[i] = taper[i] * std::sqrt(normaliser[i]);
        synthesis[i] = synthesis[i] * normaliser[i];
    }
    releasebigf(pool, 12, kBigClaimSlots);
    return c;
}

// Every table at index j from the taper value b and the synthesis value
// a_val, with the lift t and the synthesis gain g; only the falling half of
// inv_window_asym takes its own floor.
inline void write_tables_at(WindowSet& set, const WindowGeometry& geometry, int32_t index,
                            float taper_value, float synthesis_value, bool falling, float lift,
                            float gain) {
    const int32_t j = index;
    const float b = taper_value;
    const float a_val = synthesis_value;
    const float t = lift;
    const float g = gain;
    const double eps = geometry.window_floor;
    const double N = geometry.order_floor;
    const double eps2 = geometry.slow_floor;
    const float u = (1.0f - t) * b + t;
    const float v = 0.96f * b + 0.04f;
    const float inv_w = static_cast<float>(1.0 / ((1.0 - eps) * static_cast<double>(u) + eps));
    const float floored = 1.0f / inv_w;
    const float inv_u = 1.0f / std::max(1e-10f, u);
    set.analysis[j] = u;
    set.analysis_lifted[j] = u;
    set.synthesis_ratio[j] = a_val * (1.0f / u) * g;
    set.inv_window[j] = inv_w;
    set.floored_window[j] = floored;
    set.inv_window_order[j] = static_cast<float>(1.0 / ((1.0 - N) * static_cast<double>(u) + N));
    set.inv_window_asym[j] =
        falling ? static_cast<float>(1.0 / ((1.0 - eps2) * static_cast<double>(u) + eps2)) : inv_w;
    set.inv_analysis[j] = inv_u;
    set.inv_analysis_lifted[j] = inv_u;
    set.analysis_clamped[j] = 1.0f / inv_u;
    set.taper[j] = v;
    set.inv_taper_floored[j] =
        static_cast<float>(1.0 / ((1.0 - eps) * static_cast<double>(v) + eps));
    set.inv_taper[j] = 1.0f / std::max(1e-10f, v);
    set.analysis_over_taper[j] = u / v;
    set.taper_over_analysis[j] = (1.0f / u) * v;
    set.inv_window_pairs[2 * j] = inv_w;
    set.inv_window_pairs[2 * j + 1] = inv_w;
    set.floored_window_pairs[2 * j] = floored;
    set.floored_window_pairs[2 * j + 1] = floored;
    set.analysis_pairs[2 * j] = u;
    set.analysis_pairs[2 * j + 1] = u;
}

// Every table from the taper and the synthesis window, written at i and
// mirrored at S - 1 - i.
void write_window_tables(WindowSet& set, const WindowGeometry& geometry, const float* taper,
                         const float* synthesis, float lift, float gain) {
    const float t = lift;
    const float g = gain;
    const int32_t S = geometry.size;
    const int32_t half = S / 2;
    for (int32_t i = 0; i < half; ++i)
        write_tables_at(set, geometry, i, taper[i], synthesis[i], false, t, g);
    for (int32_t i = half - 1; i >= 0; --i)
        write_tables_at(set, geometry, S - 1 - i, taper[i], synthesis[i], true, t, g);
}

// Edge blend: the first and last D samples of the lifted tables take the
// values from the middle of the window, returning to the window itself along
// a raised cosine by L samples from each end.
void blend_lifted_edges(WindowSet& set, const WindowGeometry& geometry) {
    const int32_t S = geometry.size;
    const int32_t L = geometry.edge_length;
    const int32_t D = geometry.edge_start;
    const int32_t half = S / 2;
    if (L != set.edge_length || D != set.edge_start) {
        const float step = 1.0f / static_cast<float>(L - D);
        for (int32_t i = 0; i < L; ++i) {
            const float x = clamp01_nan_kept(static_cast<float>(i - D) * step);
            set.edge_fade[static_cast<std::size_t>(i)] = 0.5f + 0.5f * std::cos(kPi * x);
        }
        set.edge_length = L;
        set.edge_start = D;
    }
    for (int32_t i = 0; i < L; ++i) {
        const float f = set.edge_fade[static_cast<std::size_t>(i)];
        set.analysis_lifted[i] =
            (1.0f - f) * set.analysis_lifted[i] + f * set.analysis_lifted[half + i];
        set.inv_analysis_lifted[i] =
            (1.0f - f) * set.inv_analysis_lifted[i] + f * set.inv_analysis_lifted[half + i];
    }
    for (int32_t i = 0; i < L; ++i) {
        const float f = set.edge_fade[static_cast<std::size_t>(i)];
        const int32_t j = S - 1 - i;
        set.analysis_lifted[j] =
            (1.0f - f) * set.analysis_lifted[j] + f * set.analysis_lifted[half - 1 - i];
        set.inv_analysis_lifted[j] =
            (1.0f - f) * set.inv_analysis_lifted[j] + f * set.inv_analysis_lifted[half - 1 - i];
    }
}

// inv_window with its outer 32 samples at each end zeroed.
void write_inner_window(WindowSet& set, int32_t size) {
    for (int32_t j = 0; j < size; ++j) {
        const bool outer = j < kInnerZeroed || j >= size - kInnerZeroed;
        set.inv_window_inner[j] = outer ? 0.0f : set.inv_window[j];
    }
}

// Tail normalisers: over the last T samples, the reciprocal of what the
// current frame and up to two earlier ones have contributed.
void write_tail_normalisers(WindowSet& set, const WindowGeometry& geometry, float lift) {
    const float t = lift;
    const int32_t S = geometry.size;
    const int32_t T = geometry.tail;
    const double eps = geometry.window_floor;
    float k = static_cast<float>(0.5 * eps * eps);
    if (geometry.large) k = k / (1.0f + t);
    for (int32_t j = 0; j < S - T; ++j) {
        set.tail_norm[j] = 1.0f;
        set.tail_norm_soft[j] = 1.0f;
        set.tail_norm_floored[j] = 1.0f;
    }
    const int64_t hop = static_cast<int64_t>(S) - geometry.overlap;
    auto p = [&](int64_t x) -> float {
        return x < S ? set.analysis[x] * set.synthesis_ratio[x] : 0.0f;
    };
    for (int32_t j = S - T; j < S; ++j) {
        float sigma;
        float sigma_k;
        if (geometry.large) {
            const float p2 = p(j + 2 * hop);
            const float p1 = p(j + hop);
            const float p0 = p(j);
            sigma = p2 + p1 + p0;
            sigma_k = p2 + k + p1 + p0;
        } else {
            sigma = p(j);
            sigma_k = sigma + k;
        }
        set.tail_norm[j] = 1.0f / sigma;
        set.tail_norm_soft[j] = (1.0f + k) / sigma_k;
        set.tail_norm_floored[j] = static_cast<float>(1.0 / (static_cast<double>(sigma) + eps));
    }
}

WindowGeometry window_geometry(const StreamFormat& format, uint8_t ssb_mode) {
    WindowGeometry geometry{};
    geometry.size = format.size;
    geometry.overlap = format.overlap;
    geometry.tail = format.second_overlap;
    geometry.order = format.order;
    geometry.hop = format.hop;
    geometry.large =
        static_cast<int64_t>(geometry.size) < 2 * static_cast<int64_t>(geometry.overlap);
    geometry.blend = geometry.large &&
                     static_cast<int64_t>(geometry.size) != 4 * static_cast<int64_t>(geometry.hop);
    const OrderConstants oc = order_constants(geometry.order);
    geometry.edge_length = ssb_mode ? 2 * oc.edge_length : oc.edge_length;
    geometry.edge_start = ssb_mode ? geometry.edge_length / 2 : geometry.edge_length / 4;
    geometry.order_floor = oc.order_floor;
    geometry.window_floor = 0.025 * oc.order_weight;
    geometry.slow_floor = 2.5e-5 * oc.order_weight;
    return geometry;
}

}  // namespace

void build_block_windows(WindowSet& set, const StreamFormat& format, uint8_t ssb_mode) {
    const WindowGeometry geometry = window_geometry(format, ssb_mode);
    const int32_t S = geometry.size;
    const int32_t O = geometry.overlap;

    // Unchanged geometry: nothing to do.
    if (S == set.built_size && O == set.built_overlap && geometry.tail == set.built_tail &&
        geometry.order == set.built_order && ssb_mode == set.built_ssb) {
        return;
    }
    if (format.pool == nullptr || !geometry_fits(set, S, O, geometry.tail, geometry.edge_length)) {
        set.built_size = -1;
        return;
    }
    ScratchPool& pool = *format.pool;

    // The cache key.
    set.built_tail = geometry.tail;
    set.built_order = geometry.order;
    set.window_floor = static_cast<float>(geometry.window_floor);
    set.slow_floor = geometry.slow_floor;
    set.built_size = S;
    set.built_overlap = O;
    set.built_ssb = ssb_mode;

    // Temporary frames: the synthesis window and the taper.
    float* synthesis = claimbigf(pool, 0, kBigClaimSlots);
    float* taper = claimbigf(pool, 6, kBigClaimSlots);
    if (pool.is_fallback(synthesis) || pool.is_fallback(taper)) {
        abandon_build(set, pool, false);
        return;
    }

    // The three windows.
    const int32_t m = std::min(S / 2, O);
    float* const base = set.base_window.data();
    make_window(base, S, m, 0);
    make_window(synthesis, S, m, geometry.large ? 1 : 0);
    build_window(taper, S, m);
    const float c = blend_synthesis_window(geometry, base, synthesis, taper, pool);
    if (c < 0.0f) {
        abandon_build(set, pool, true);
        return;
    }

    // Lift of the analysis window and synthesis gain.
    const float t = 0.001f * c;
    const float g = geometry.large ? 0.6666667f : 1.0f;
    write_window_tables(set, geometry, taper, synthesis, t, g);

    // Frames back to the pool; the window's area.
    releasebigf(pool, 0, kBigClaimSlots);
    releasebigf(pool, 6, kBigClaimSlots);
    float sum = 0.0f;
    for (int32_t j = 0; j < S; ++j) sum += set.analysis[j];
    set.analysis_sum = sum;

    blend_lifted_edges(set, geometry);
    write_inner_window(set, S);
    write_tail_normalisers(set, geometry, t);
}

// The stream format's hop setter builds its windows, so it lives here.
void StreamFormat::update_hop(uint8_t flag) {
    hop = size - overlap;
    large_overlap = overlap > size / 2 ? 1 : 0;
    if (windows != nullptr) build_block_windows(*windows, *this, flag);
}

}  // namespace vantrel
