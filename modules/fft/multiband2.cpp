#include "modules/fft/multiband2.h"

#include "engine/stream_format.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// The energy of two channels of n frames.
double stereo_energy(const float* left, const float* right, int32_t n) {
    double e = 0.0;
    for (int32_t i = 0; i < n; ++i)
        e += static_cast<double>(left[i]) * left[i] + static_cast<double>(right[i]) * right[i];
    return e;
}

constexpr int32_t kBands = Multiband2::kBands;

// How much of the two neighbour bands counts into a band's level.
constexpr float kNeighbourWeight[kBands] = {0.21857925f, 0.21857925f, 0.21857925f, 0.21857925f,
                                            0.23845008f, 0.25832093f, 0.27819178f, 0.31793344f,
                                            0.35767514f, 0.3974168f};
// The outermost bands see 0.7625 of themselves in place of the missing
// neighbour.
constexpr float kEdgeNeighbour = 0.7625f;
constexpr float kFloor = 1e-30f;  // keeps reciprocals of gains finite

// The default centre frequencies at a 512-frame transform (22050 / 2^k),
// for which the layout and the limits of the lowest bands are retuned.
bool retuned_upper(const std::array<float, 11>& f) {
    return f[3] == 172.26563f && f[4] == 344.53125f && f[5] == 689.0625f && f[6] == 1378.125f;
}
bool retuned_lower(const std::array<float, 11>& f) {
    return f[1] < 60.0f && f[2] == 86.13281f && f[3] == 172.26563f && f[4] == 344.53125f &&
           f[5] == 689.0625f;
}

}  // namespace

Multiband2::Multiband2() {
    split_.set_order(11);
    for (int32_t m = 0; m < kBands; ++m) {
        live_.env[m] = 1.0f;
        for (int ch = 0; ch < 2; ++ch) {
            live_.g[m][ch] = 10000.0f;
            live_.boost_gain[m][ch] = 1.0f;
        }
    }
    Multiband2::reset();
}

void Multiband2::reset() {
    split_.clear_rings();
    for (int32_t m = 0; m < kBands; ++m) {
        for (int ch = 0; ch < 2; ++ch) {
            live_.g[m][ch] = std::min(live_.g[m][ch], 1.0f);
            live_.boost_gain[m][ch] = std::min(live_.boost_gain[m][ch], 1.0f);
            live_.r[m][ch] = 1.0f;
            live_.boost_ramp[m][ch] = 1.0f;
            live_.steep[m][ch] = 1.0f;
            live_.steep_step[m][ch] = 0.0f;
            live_.applied[m][ch] = 1.0f;
            live_.down_hi[m][ch] = 1.0f;
            live_.down_lo[m][ch] = 1.0f;
        }
    }
    live_.steep_counter = -1;
    layout_.forget();
    // The envelopes keep their values; the next block starts them at 0.
    saved_ = live_;
    for (float& e : saved_.env) e = 0.0f;
}

void Multiband2::rebuild_band_layout(float rate) {
    steepness_.fill(0.0f);
    if (!(rate > 0.0f)) {
        for (int32_t m = 0; m < kBands; ++m) split_.set_edges(m, 0, 0, 0, 0);
        return;
    }
    const int32_t n = split_.frames();
    const int32_t top = n / 2 + 1;
    std::array<double, kBands> f;
    for (int32_t m = 0; m < kBands; ++m) f[m] = settings_.MbFrqB[static_cast<std::size_t>(m) + 1];
    if (split_.order() == 9 && retuned_upper(settings_.MbFrqB)) {
        f[3] = 250.0;
        f[4] = 600.0;
    }
    // Crossover m (between bands m and m + 1) falls from c to d; the bins
    // never run backwards, so the falling and rising halves of every
    // crossover cover the same bins whatever the frequencies.
    std::array<int32_t, kBands> c{}, d{};
    int32_t last = 0;
    for (int32_t m = 0; m + 1 < kBands; ++m) {
        const double delta = f[m + 1] - f[m];
        c[m] = last = std::max(last, band_bin(f[m] + 0.1 * delta, n, rate));
        d[m] = last = std::max(last, band_bin(f[m + 1] - 0.2 * delta, n, rate));
    }
    c[kBands - 1] = d[kBands - 1] = top;
    for (int32_t m = 0; m < kBands; ++m) {
        const int32_t a = m == 0 ? 0 : c[m - 1];
        const int32_t b = m == 0 ? 0 : d[m - 1];
        split_.set_edges(m, a, b, c[m], d[m]);
    }
    // How steeply neighbouring gains may differ grows with the width of the
    // crossover between them.
    const double order_factor = std::pow(static_cast<double>(n) * 0.001953125, 0.25);
    for (int32_t m = 0; m + 1 < kBands; ++m) {
        const double width = std::pow(static_cast<double>(d[m] - c[m] + 1), 0.70710677);
        steepness_[m] = static_cast<float>(m == 0 ? width : width * order_factor);
    }
    steepness_[kBands - 1] = 2.0f * steepness_[kBands - 2];
    split_.build_curves(layout_.weight.data(), band_slope(settings_.MbFlat));
}

Multiband2::BlockSettings Multiband2::block_settings(int32_t order, bool stereo_boost) const {
    const MultibandCompressorSettings& s = settings_;
    BlockSettings bs;
    float total = 0.0f;
    for (int32_t m = 0; m < kBands; ++m) {
        const auto e = static_cast<std::size_t>(m) + 1;
        bs.limit[m] = s.MbMaxB[e] * (s.MbEnEq && s.MbEnEqBf ? s.MbEquB[e] : 1.0f);
        bs.up[m] = s.MbUp_B[e];
        bs.down[m] = s.MbDowB[e];
        bs.clip[m] = s.MbClpB[e];
        total += bs.limit[m];
    }
    bs.final_threshold = total * s.MbFiMax;
    // The limits of the lowest bands retuned for the default layout at a
    // 512-frame transform (after the total is taken).
    if (order == 9 && retuned_lower(s.MbFrqB)) {
        bs.limit[2] *= 1.15f;
        bs.limit[1] *= 0.5f;
        bs.limit[0] = bs.limit[1] * 0.21857925f;
        bs.limit[3] *= 1.175f;
    }
    bs.stereo_boost = stereo_boost;
    return bs;
}

void Multiband2::prepare(const StreamFormat& format,
                         const MultibandCompressorSettings& mb_settings) {
    settings_ = mb_settings;
    const MultibandCompressorSettings& s = settings_;
    for (int32_t m = 0; m < kBands; ++m) {
        const auto e = static_cast<std::size_t>(m) + 1;
        frequency_[m] = s.MbFrqB[e];
        eq_[m] = s.MbEnEq ? s.MbEquB[e] : 1.0f;
    }
    // (A geometry the band split cannot run keeps the one in use, as its
    // blocks pass unchanged.)
    if (band_geometry_runs(format)) take_geometry(format.order, format.rate);
    prepared_ = true;
}

void Multiband2::take_geometry(int32_t order, float rate) {
    if (split_.set_order(order)) layout_.forget();
    if (layout_.update(rate, frequency_, eq_, settings_.MbFlat)) rebuild_band_layout(rate);
}

void Multiband2::process(const Multiband2Call& call) {
    if (!prepared_) return;
    const std::optional<BandBlock> blk = band_block(call.block, call.signal);
    split_.use_transforms(block_transforms(call.block, transforms));
    if (!blk) return;
    const BandBlock& b = *blk;
    const MultibandCompressorSettings& s = settings_;
    take_geometry(b.order, b.rate);
    const BlockSettings bs = block_settings(b.order, call.stereo_boost != 0);

    const int32_t n = b.frames;
    const double energy_before = stereo_energy(b.left, b.right, n);
    split_.analyse(b.left, b.right);
    const int32_t cut = s.band_limit_on ? split_.band_limit(b.rate, s.band_limit_hz) : n / 2;
    split_.clear_sums();
    clip_count_.fill(0);
    split_.split(b.overlap, b.synthesis);
    // The state the previous block left at this block's first sample; the
    // steepness factors stay at 1 while the protection is off.
    live_ = saved_;
    if (!s.MbSteeOn)
        for (auto& band : live_.steep)
            for (float& v : band) v = 1.0f;
    band_samples(b, bs);
    recombine(b, cut);

    const float* sum[2] = {split_.sum_left(), split_.sum_right()};
    float* out[2] = {b.left, b.right};
    for (int ch = 0; ch < 2; ++ch)
        for (int32_t i = 0; i < n; ++i)
            out[ch][i] = s.MbDiff ? out[ch][i] - sum[ch][i] : sum[ch][i];
    meter_energy.add(energy_before, stereo_energy(b.left, b.right, n), n);
    // The display meters: each band's gain, left and right.
    for (int32_t m = 0; m < kBands; ++m)
        for (int ch = 0; ch < 2; ++ch)
            meters_[static_cast<std::size_t>(m)][static_cast<std::size_t>(ch)].store(
                saved_.g[m][ch], std::memory_order_relaxed);
}

void Multiband2::update_steepness() {
    const MultibandCompressorSettings& s = settings_;
    for (int ch = 0; ch < 2; ++ch) {
        float G[kBands];
        float k[kBands];
        for (int32_t m = 0; m < kBands; ++m) {
            if (s.MbEnEq) live_.applied[m][ch] *= s.MbEquB[static_cast<std::size_t>(m) + 1];
            G[m] = live_.applied[m][ch];
            k[m] = 1.0f + s.MbSteep * steepness_[m];
        }
        // Bounds from below (band 1 upward) and from above (band 10
        // downward); the downward bound of band m + 1 is the one of the last
        // update, except for band 10, whose bound is its own gain.
        live_.down_hi[kBands - 1][ch] = live_.down_lo[kBands - 1][ch] = G[kBands - 1];
        float up_hi = G[0], up_lo = G[0];
        for (int32_t m = 0; m < kBands; ++m) {
            if (m > 0) {
                up_hi = std::min(G[m], up_hi * k[m]);
                up_lo = std::max(G[m], up_lo / k[m]);
            }
            if (m + 1 < kBands) {
                live_.down_hi[m][ch] = std::min(G[m], live_.down_hi[m + 1][ch] * k[m]);
                live_.down_lo[m][ch] = std::max(G[m], live_.down_lo[m + 1][ch] / k[m]);
            }
            const float hi = std::min(up_hi, live_.down_hi[m][ch]);
            const float lo = std::max(up_lo, live_.down_lo[m][ch]);
            // The harmonic mean of the bounds, as a factor on the gain.
            const float target = (G[m] > 0.0f && hi > 0.0f && lo > 0.0f)
                                     ? 2.0f / (1.0f / hi + 1.0f / lo) / G[m]
                                     : 1.0f;
            live_.steep_step[m][ch] = (target - live_.steep[m][ch]) * 0.0625f;
        }
    }
}

Multiband2::SampleSwitches Multiband2::sample_switches() const {
    const MultibandCompressorSettings& s = settings_;
    SampleSwitches sw;
    sw.steep_on = s.MbSteeOn != 0;
    sw.voice_on = s.MbVoicPr > 1.05f;
    sw.voice_first = std::clamp(s.MbVoicB1, 1, kBands) - 1;
    sw.voice_last = std::clamp(s.MbVoicB2, 1, kBands) - 1;
    sw.lock_on = s.MbLckB12 > 0.0f;
    sw.lock = 0.5f * s.MbLckB12;
    sw.clip_on = s.MbEnClip != 0;
    sw.final_on = s.MbFiMax < 0.991f;
    sw.strength = std::max(s.StBoStr, 0.001f);
    return sw;
}

inline void Multiband2::advance_steepness() {
    State& st = live_;
    if (++st.steep_counter >= 16) {
        st.steep_counter = 0;
        update_steepness();
    }
    for (int32_t m = 0; m < kBands; ++m)
        for (int ch = 0; ch < 2; ++ch) st.steep[m][ch] += st.steep_step[m][ch];
}

inline void Multiband2::voice_gains(BandPairs& voice, const SampleSwitches& sw) const {
    const State& st = live_;
    // Gains outside bands 1..10 count as neutral.
    auto g_at = [&](int32_t m, int ch) { return m >= 0 && m < kBands ? st.g[m][ch] : 1.0f; };
    for (auto& v : voice) v[0] = v[1] = 0.0f;
    for (int32_t j = sw.voice_first; j <= sw.voice_last; ++j)
        for (int ch = 0; ch < 2; ++ch)
            voice[j][ch] =
                std::max(g_at(j, ch), std::min(std::min(g_at(j - 2, ch), g_at(j + 2, ch)),
                                               std::max(g_at(j - 1, ch), g_at(j + 1, ch))));
}

inline void Multiband2::lock_gains(LockedGains& locked, float lock) const {
    const State& st = live_;
    for (int ch = 0; ch < 2; ++ch) {
        const float g1 = std::max(st.g[0][ch], kFloor), g2 = std::max(st.g[1][ch], kFloor);
        locked[0][ch] = 1.0f / ((1.0f - lock) / g1 + lock / g2);
        locked[1][ch] = 1.0f / (lock / g1 + (1.0f - lock) / g2);
    }
}

inline void Multiband2::boost_stereo_band(int32_t band, int32_t frame, const BandBlock& block,
                                          const BlockSettings& bs, float synthesis_weight,
                                          float strength, float (&band_value)[2],
                                          float (&detected)[2]) {
    const int32_t m = band;
    const int32_t i = frame;
    const BandBlock& b = block;
    float(&x)[2] = band_value;
    float(&y)[2] = detected;
    const MultibandCompressorSettings& s = settings_;
    State& st = live_;
    const float L = bs.limit[m];
    const float u = bs.up[m];
    const float D = bs.down[m];
    const float w = synthesis_weight;
    // Mid and side gains gate the band like the main law; their ratio raises
    // a side signal that is weak against its mid.
    const float yl = y[0] * b.mid_side[i], yr = y[1] * b.mid_side[i];
    const float mid = 0.5f * (x[0] + x[1]), side = 0.5f * (x[0] - x[1]);
    const float mid_d = 0.5f * (yl + yr), side_d = 0.5f * (yl - yr);
    const float level = 0.5f * (std::fabs(yl) + std::fabs(yr));
    st.env[m] = std::max((1.0f - u) * st.env[m], std::max(level, 0.0000001f));
    const float q = 32768.0f / st.env[m];
    const float detector[2] = {std::fabs(level * strength * q), std::fabs(side_d * strength * q)};
    for (int j = 0; j < 2; ++j) {
        float& gain = st.boost_gain[m][j];
        gain_step(gain, st.boost_ramp[m][j], (detector[j] + L) * gain, L, D, u);
    }
    float ratio = st.boost_gain[m][1] / std::max(st.boost_gain[m][0], kFloor);
    if (s.StBoMxIn >= 0.0f) ratio = std::min(ratio, s.StBoMxIn);
    float side_b = side * s.StBoMult * ratio;
    float side_db = side_d * s.StBoMult * ratio;
    if (s.StBoAbov && std::fabs(side_b) < std::fabs(side)) {
        side_b = side;
        side_db = side_d;
    }
    x[0] = mid + side_b;
    x[1] = mid - side_b;
    y[0] = w * (mid_d + side_db);
    y[1] = w * (mid_d - side_db);
}

void Multiband2::compress_bands(int32_t frame, const BandSample& sample, const BandBlock& block,
                                const BlockSettings& bs, const SampleSwitches& sw,
                                const BandRings& rings, float (&clipped_sum)[2]) {
    const int32_t i = frame;
    const BandBlock& b = block;
    const MultibandCompressorSettings& s = settings_;
    State& st = live_;
    const float w = sample.synthesis_weight;
    const float* const* detect = sample.detect;
    // The gain a band offers its neighbours (locked for bands 1 and 2).
    auto offered = [&](int32_t band, int ch) {
        return sw.lock_on && band < 2 ? (*sample.locked)[band][ch] : st.g[band][ch];
    };
    for (int32_t m = 0; m < kBands; ++m) {
        const float L = bs.limit[m];
        const float u = bs.up[m];
        const float D = bs.down[m];
        float x[2], y[2], below[2], above[2];
        for (int ch = 0; ch < 2; ++ch) {
            x[ch] = rings.a[m][2 * i + ch];
            y[ch] = detect[m][2 * i + ch];
            below[ch] = m > 0 ? detect[m - 1][2 * i + ch] : kEdgeNeighbour * y[ch];
            above[ch] = m + 1 < kBands ? detect[m + 1][2 * i + ch] : kEdgeNeighbour * y[ch];
        }
        if (bs.stereo_boost && m >= 2) boost_stereo_band(m, i, b, bs, w, sw.strength, x, y);
        const float thr = L * bs.clip[m] * (0.8f * b.analysis[i] + 0.2f);
        const bool clip = sw.clip_on && bs.clip[m] < 20.0f;
        for (int ch = 0; ch < 2; ++ch) {
            // The band's level, with its neighbours weighed in.
            const float lev = std::max(
                std::fabs(kNeighbourWeight[m] * (below[ch] + y[ch] + above[ch])), std::fabs(y[ch]));
            float& g = st.g[m][ch];
            const float wl = w * L;
            gain_step(g, st.r[m][ch], (lev + s.MbComLim * wl) * g, wl, D, u);
            // No band's gain stays far above the mean of its neighbourhood.
            const float own = offered(m, ch);
            const float lower = offered(std::max(m - 1, 0), ch);
            const float upper = offered(std::min(m + 1, kBands - 1), ch);
            float g_eff = std::min(own, (lower + own + upper) * 0.33333334f);
            if (sw.voice_on)
                g_eff = std::max(g_eff, std::min(g_eff * s.MbVoicPr, (*sample.voice)[m][ch]));
            float o = x[ch] * g_eff * st.steep[m][ch];
            st.applied[m][ch] = g_eff;
            if (clip) {
                clipped_sum[ch] += o;
                if (std::fabs(o) > thr) {
                    const float c = std::copysign(thr, o);
                    clipped_sum[ch] += c - o;
                    o = c;
                    ++clip_count_[m];
                }
            }
            rings.c[m][2 * i + ch] = o;
        }
    }
}

inline void Multiband2::limit_band_sum(int32_t frame, float threshold, const BandRings& rings,
                                       const float (&clipped_sum)[2]) {
    const int32_t i = frame;
    for (int ch = 0; ch < 2; ++ch) {
        const float total = clipped_sum[ch];
        if (!(std::fabs(total) > threshold)) continue;
        float same = 0.0f;
        for (int32_t m = 0; m < kBands; ++m) {
            const float o = rings.c[m][2 * i + ch];
            if ((o > 0.0f && total > 0.0f) || (o < 0.0f && total < 0.0f)) same += o;
        }
        // No band shares the total's sign: nothing to scale, and no
        // division by 0.
        if (same == 0.0f) continue;
        const float f = 1.0f - (std::fabs(total) - threshold) / std::fabs(same);
        for (int32_t m = 0; m < kBands; ++m) {
            float& o = rings.c[m][2 * i + ch];
            if ((o > 0.0f && total > 0.0f) || (o < 0.0f && total < 0.0f)) o *= f;
        }
    }
}

void Multiband2::band_samples(const BandBlock& block, const BlockSettings& bs) {
    const BandBlock& b = block;
    const SampleSwitches sw = sample_switches();
    const int32_t n = b.frames;
    const int32_t ov = b.overlap;
    const int32_t snapshot_at = n - ov;  // the sample the next block starts with
    BandRings rings;
    for (int32_t m = 0; m < kBands; ++m) {
        rings.a[m] = split_.ring_a(m);
        rings.b[m] = split_.ring_b(m);
        rings.c[m] = split_.ring_c(m);
    }
    BandPairs voice = {};
    LockedGains locked = {};  // [band 1 or 2][channel]
    BandSample sample;
    sample.voice = &voice;
    sample.locked = &locked;

    for (int32_t i = 0; i < n; ++i) {
        const bool head = i < ov;
        sample.synthesis_weight = head ? 1.0f : b.synthesis[i];
        sample.detect = head ? rings.b : rings.a;
        if (sw.steep_on) advance_steepness();
        if (sw.voice_on) voice_gains(voice, sw);
        if (sw.lock_on) lock_gains(locked, sw.lock);
        float clipped_sum[2] = {0.0f, 0.0f};
        compress_bands(i, sample, b, bs, sw, rings, clipped_sum);
        // The final limiter holds the sum of the clipped bands: the bands
        // that push the sum over it give way in proportion. (Bands without
        // clipping do not count into the sum.)
        if (sw.final_on) limit_band_sum(i, bs.final_threshold, rings, clipped_sum);
        if (i == snapshot_at) saved_ = live_;
    }
    // Without overlap no sample has the index n - ov: the snapshot is
    // taken after the last sample, where the next block starts. Otherwise
    // none would be taken and every block would start again from the same
    // old one: the bands' gains would never carry on.
    if (snapshot_at >= n) saved_ = live_;
}

void Multiband2::recombine(const BandBlock& b, int32_t cut) {
    const MultibandCompressorSettings& s = settings_;
    const int32_t n = b.frames;
    if (!(s.MbEnClip || s.MbPost || s.MbFlat)) {
        for (int32_t m = 0; m < kBands; ++m) split_.add_direct(m);
        return;
    }
    for (int32_t m = 0; m < kBands; ++m) {
        const auto e = static_cast<std::size_t>(m) + 1;
        if (!s.MbPost && !s.MbFlat && clip_count_[m] == 0) {
            split_.add_direct(m);
        } else if (s.MbFlat) {
            split_.add_spectral_curve(m);
        } else {
            const BandEdges& edge = split_.edges(m);
            int32_t hi = std::min(edge.x3, n / 2);
            if (s.band_limit_on) hi = std::min(hi, cut);
            split_.add_spectral_ramps(
                m, edge.x0, hi,
                recombination_ramp(m + 1, n, clip_count_[m], s.MbDowB[e], s.MbUp_B[e]));
        }
    }
    split_.finish_sums();
}

}  // namespace vantrel
