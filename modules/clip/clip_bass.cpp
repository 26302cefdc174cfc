// The clipper's advanced bass protection: the block split into deep bass,
// upper bass, mids and highs, each clipped at its own level so that loud
// bass does not modulate the mids and highs; the per-sample clip level of
// the deep bass, the limiting of the highs' clipping residual and the
// output with the per-bin reference and tonal peak mask.
#include <algorithm>
#include <cmath>

#include "engine/block_helpers.h"
#include "engine/dsp/small_maths.h"
#include "engine/fft_resample.h"
#include "engine/unit_clamp.h"
#include "modules/clip/clip_channel.h"
#include "modules/clip/spectral_bins.h"

namespace vantrel {

namespace {

float energy(const float* x, int32_t n) {
    float e = 0.0f;
    for (int32_t i = 0; i < n; ++i) e += x[i] * x[i];
    return e;
}

}  // namespace

// ------------------------------------------------------------------ band filters

void ClipChannel::fft_band_filter(float* x, float f1, float f2, float f3, float f4) const {
    forward_in_place(x, fft_order);
    spectral_band_mask(x, fft_size, rate, f1, f2, f3, f4);
    inverse_in_place(x, fft_order);
}

int32_t ClipChannel::lowpass_copy(const float* src, float* dst, float f3, float f4) const {
    forward_into(src, dst, fft_order);
    const int32_t flag = spectral_band_mask(dst, fft_size, rate, 0.0f, 0.0f, f3, f4);
    inverse_in_place(dst, fft_order);
    return flag;
}

void ClipChannel::move_highs(float* a, float* b, float f3, float f4) {
    float* t = w.tmp;
    forward_into(a, t, fft_order);
    if (bin_of_frequency(f4, fft_size, rate) >= 2)
        spectral_band_mask(t, fft_size, rate, f3, f4, -1.0f, -1.0f);
    else
        spectral_band_mask(t, fft_size, rate, 0.0f, 0.0f, -1.0f, -1.0f);
    inverse_in_place(t, fft_order);
    for (int32_t i = 0; i < fft_size; ++i) {
        a[i] -= t[i];
        b[i] += t[i];
    }
}

void ClipChannel::band_signal(const float* S, float* dst, float f1, float f2, float f3,
                              float f4) const {
    band_to_block(S, dst, f1, f2, f3, f4, BandRamp::step);
}

void ClipChannel::weighted_band_signal(const float* S, float* dst, float f1, float f2, float f3,
                                       float f4, float rho) const {
    const int32_t n = fft_size, half = n / 2;
    const int32_t k1 = bin_of_frequency(f1, n, rate), k2 = bin_of_frequency(f2, n, rate);
    const int32_t k3 = bin_of_frequency(f3, n, rate), k4 = bin_of_frequency(f4, n, rate);
    const float d = 1.0f / static_cast<float>(k2 - k1 + 1);
    const float dd = (1.0f - rho) / static_cast<float>(k4 - k3 + 1);
    for (int32_t k = 0; k <= half; ++k) {
        float g;
        if (k < k1)
            g = 0.0f;
        else if (k < k2)
            g = static_cast<float>(k - k1) * d;
        else if (k < k3)
            g = 1.0f;
        else if (k < k4)
            g = 1.0f - static_cast<float>(k - k3) * dd;
        else
            g = rho;
        dst[2 * k] = S[2 * k] * g;
        dst[2 * k + 1] = S[2 * k + 1] * g;
    }
    inverse_in_place(dst, fft_order);
}

// ------------------------------------------------------------------ the deep bass's clip level

void ClipChannel::bass_clip_level(const float* src, float* tmp, float level, float e, float* out) {
    const int32_t n = fft_size;
    const float* env = envelope;
    level = std::max(level, 1e-5f);
    // The bass raised by 1/level below F1, crossing back to 1 up to F2.
    forward_into(src, tmp, fft_order);
    const int32_t k1 = bin_of_frequency(p.LdBsClF1, n, rate),
                  k2 = bin_of_frequency(p.LdBsClF2, n, rate);
    for (int32_t k = 0; k < k1; ++k) {
        tmp[2 * k] /= level;
        tmp[2 * k + 1] /= level;
    }
    const float d = 1.0f / static_cast<float>(std::max(k2 - k1 + 1, 1));
    for (int32_t k = k1, m = 0; k <= k2; ++k, ++m) {
        const float md = static_cast<float>(m) * d;
        const float g = 1.0f / (level * (1.0f - md) + md);
        tmp[2 * k] *= g;
        tmp[2 * k + 1] *= g;
    }
    inverse_in_place(tmp, fft_order);
    for (int32_t i = 0; i < n; ++i)
        out[i] =
            std::fabs(src[i]) * std::min(1.0f, 32768.0f * env[i] / (std::fabs(tmp[i]) + 1e-5f));
    const float et = 1.0f + energy(tmp, n);
    for (int32_t i = 0; i < n; ++i)
        tmp[i] = std::max(-32768.0f * p.negative_factor * env[i],
                          std::min(32768.0f * p.positive_factor * env[i], tmp[i]));
    const float ec = 1.0f + energy(tmp, n);
    // The level whose plain clamp keeps the energy the raised bass keeps
    // after its clamp.
    const float target = e * ec / et;
    float x = (1.0f + level) / 2.0f, s = (1.0f - level) / 2.0f;
    for (int32_t round = 0; round < 7; ++round) {
        s /= 2.0f;
        float ex = 1.0f;
        for (int32_t i = 0; i < n; ++i) {
            const float v = std::min(std::fabs(src[i]), x * 32768.0f * env[i]);
            ex += v * v;
        }
        if (ex > target) x -= s;
        if (ex < target) x += s;
    }
    const float c = 32768.0f * x;
    // Long runs above the level take one level of the same area.
    for (int32_t i = 0; i < n;) {
        if (!(out[i] > c * env[i])) {
            ++i;
            continue;
        }
        const float t0 = c * env[i];
        int32_t j = i;
        float area = 0.0f;
        while (j < n && (out[j] > t0 || std::fabs(src[j]) > t0)) {
            area += std::max(0.0f, src[j] - out[j]);
            ++j;
        }
        if (j - i > 48) {
            float y = c, step = c / 8.0f;
            for (int32_t round = 0; round < 7; ++round) {
                float b = 0.0f;
                for (int32_t q = i; q < j; ++q) b += std::max(0.0f, src[q] - y * env[q]);
                if (b > area) y += step;
                if (b < area) y -= step;
                step /= 2.0f;
            }
            for (int32_t q = i; q < j; ++q) out[q] = y * env[q];
        }
        i = std::max(j, i + 1);
    }
    for (int32_t i = 0; i < n; ++i) out[i] = std::max(out[i], c * env[i]);
}

// The sub-block geometry of the band ratio pass: `count` sub-blocks of
// `frames` each (at most 512).
struct BassSubBlocks {
    int32_t frames;
    int32_t count;
};

namespace {

BassSubBlocks bass_sub_blocks(int32_t block_frames) {
    const int32_t n = std::min(block_frames, 512);
    return BassSubBlocks{n, block_frames / n};
}

}  // namespace

void ClipChannel::band_ratio_pass(const float* S, int32_t low_offset) {
    const BassSubBlocks sub = bass_sub_blocks(fft_size);
    BassPassLevels lv;
    const float loudness = voice_band_loudness(S, lv);
    base_bass_level(loudness, lv);
    band_signal(S, upper_bass_.data(), 0.0f, 0.0f, static_cast<float>(low_offset) + 500.0f, 800.0f);
    if (p.LdAsymBs) asymmetric_bass_levels(S, lv);
    float* highest = w.bass_clip_level_highest;
    float* lowest = w.bass_clip_level_lowest;
    split_strict_bass(lv, highest, lowest);
    bass_clip_image(lv, sub, highest, lowest);
    const float raised = delay_clipping();
    stats[0] = lv.lowest;
    stats[1] = lv.lowest + raised;
    ++history->passes;
}

// The voice band's loudness (returned) and its energies per sub-block: the
// band weighted towards the highs by the sensitivity ratio, or the larger of
// the band and its highs alone.
float ClipChannel::voice_band_loudness(const float* S, BassPassLevels& lv) {
    const int32_t L = fft_size;
    const BassSubBlocks sub = bass_sub_blocks(L);
    const float sm = p.LdSensMi, sh = p.LdSensHi;
    float* band = deep_bass_.data();
    const float rho = sh / std::max(sm, 1e-4f);
    if (sh >= sm) {
        weighted_band_signal(S, band, 400.0f, 600.0f, 5000.0f, 6000.0f, rho);
        const float s = energy(band, L);
        voice_sub_block_energies(sub, false, lv);
        return s;
    }
    band_signal(S, band, 400.0f, 600.0f, 5000.0f, 6000.0f);
    const float s1 = energy(band, L);
    voice_sub_block_energies(sub, false, lv);
    band_signal(S, band, 400.0f, 600.0f, -1.0f, -1.0f);
    const float s2 = energy(band, L);
    voice_sub_block_energies(sub, true, lv);
    return std::max(s1, rho * rho * s2);
}

// The voice-weighted and plain energies of each sub-block of the band in
// `deep_bass_` (or the larger of those and the ones already there).
void ClipChannel::voice_sub_block_energies(const BassSubBlocks& sub, bool take_max,
                                           BassPassLevels& lv) const {
    const float* band = deep_bass_.data();
    const float* Wv = voice_weight;
    const int32_t n = sub.frames;
    for (int32_t j = 0; j < sub.count; ++j) {
        float a = 0.0f, b = 0.0f;
        for (int32_t i = j * n; i < (j + 1) * n; ++i) {
            const float v = Wv[i] * band[i];
            a += v * v;
            b += band[i] * band[i];
        }
        lv.share[j] = take_max ? std::max(lv.share[j], a) : a;
        lv.sub_energy[j] = take_max ? std::max(lv.sub_energy[j], b) : b;
    }
}

// The base level, which falls as the voice band gets louder, and each
// sub-block's share of the way from it to the bass ceiling.
void ClipChannel::base_bass_level(float loudness, BassPassLevels& lv) const {
    const int32_t L = fft_size;
    const BassSubBlocks sub = bass_sub_blocks(L);
    const int32_t K = sub.count;
    const float lo = p.LdBsClDy, hi = p.bass_ceiling;
    // The sub-block factor: the settings word of the highs strictness read
    // as a float is, with denormals flushed, 0.
    constexpr float kSubBlockFactor = 0.0f;
    float* A = lv.share;
    float C = 0.0f;
    for (int32_t i = 0; i < L; ++i) C += envelope[i];
    if (2 * sub.frames < L) {
        A[0] = A[1];
        A[K - 1] = A[K - 2];
    }
    const float R = C > 0.0f ? std::sqrt(loudness / C) : 0.0f;
    const float lambda = R / 32768.0f * std::max(1e-4f, p.LdSensMi);
    const float g = std::max(1e-5f, std::min(hi, std::max(lo, 1.0f - lambda)));
    float M = 1.0f;
    for (int32_t j = 0; j < K; ++j) M = std::max(M, lv.sub_energy[j]);
    const float mu = lambda / std::sqrt(M);
    for (int32_t j = 0; j < K; ++j) {
        const float v = std::min(hi, std::max(lo, 1.0f - std::sqrt(A[j]) * mu * kSubBlockFactor));
        A[j] = hi <= g ? 0.0f : (std::max(v, g) - g) / (hi - g);
    }
    lv.voice_level = R;
    lv.base = g;
    lv.lowest = g;
    lv.highest = hi;
}

// Asymmetric deep bass lowers both clip levels.
void ClipChannel::asymmetric_bass_levels(const float* S, BassPassLevels& lv) {
    const int32_t L = fft_size;
    const float* env = envelope;
    ClipBassHistory& hs = *history;
    const float lo = p.LdBsClDy, hi = p.bass_ceiling;
    float* band = deep_bass_.data();
    band_signal(S, band, 0.0f, 0.0f, 150.0f, 200.0f);
    float P = 1.0f, Nn = 1.0f;
    for (int32_t i = 0; i < L; ++i) {
        const float t = band[i] / (0.9f * env[i] + 0.1f);
        P = std::max(P, t);
        Nn = std::min(Nn, t);
    }
    const float pos = std::max(P, -Nn), neg = std::min(P, -Nn);
    const float qa = std::max(neg, hs.previous_negative) /
                     std::max(1e-6f, std::min(1.05f * std::min(pos, hs.previous_positive),
                                              std::max(pos, hs.previous_positive)));
    hs.previous_positive = pos;
    hs.previous_negative = neg;
    const float tau = std::min(1.0f, lv.voice_level / 4096.0f);
    const float phi =
        std::max(0.5f, std::min(1.0f, 1.025f - tau + tau * std::min(1.0f, qa + 0.025f)));
    lv.lowest = std::max(lv.base * phi, std::min(lo, hi));
    lv.highest = std::max(hi * phi, std::min(lo, hi));
}

// The bass below strict clipping frequency 2 (out of the upper bass, into
// the deep bass block) and its two clip level curves.
void ClipChannel::split_strict_bass(const BassPassLevels& lv, float* highest, float* lowest) {
    const int32_t L = fft_size;
    float* band = deep_bass_.data();
    float* lowmid = upper_bass_.data();
    float* bass = w.bass1ch_filtered;
    const float top = std::min(p.LdBsClF2 + 100.0f, fft_order >= 12 ? 450.0f : 500.0f);
    dc_only = lowpass_copy(lowmid, bass, p.LdBsClF2, top) != 0 ? 1 : 0;
    for (int32_t i = 0; i < L; ++i) lowmid[i] -= bass[i];
    const float e = 1.0f + energy(bass, L);
    bass_clip_level(bass, band, lv.highest, e, highest);
    for (int32_t i = 0; i < L; ++i)
        highest[i] = std::min(highest[i], lv.highest * 32768.0f * envelope[i]);
    bass_clip_level(bass, band, lv.lowest, e, lowest);
    std::copy_n(bass, L, band);
}

// The image: the two curves blended sub-block by sub-block by their shares,
// under the cap.
void ClipChannel::bass_clip_image(const BassPassLevels& lv, const BassSubBlocks& sub,
                                  const float* highest, const float* lowest) {
    const int32_t L = fft_size;
    const int32_t n = sub.frames;
    const float* env = envelope;
    const float* A = lv.share;
    const float level0 = lv.lowest;
    const float hi = p.bass_ceiling;
    const float cap = std::max(hi, 0.5f * (1.0f + hi));
    float* img = w.bass_clip_image;
    const float inv = 1.0f / 32768.0f;
    if (L <= 2 * n) {
        for (int32_t i = 0; i < L; ++i)
            img[i] = std::min(cap * env[i], std::max(level0 * env[i], lowest[i] * inv));
        return;
    }
    for (int32_t j = 0; j < sub.count; ++j) {
        float a = 0.0f, b = 0.0f;
        if (j > 0) {
            a = A[j];
            for (int32_t q = std::max(0, j - 2); q < j; ++q) a = std::min(a, A[q]);
        }
        if (j * n < L - n) {
            b = std::min(A[j], A[j + 1]);
            if (j * n < L - 2 * n) b = std::min(b, A[j + 2]);
        }
        if (j == 0) a = b;
        if (j * n >= L - n) b = a;
        for (int32_t k = 0; k < n; ++k) {
            const int32_t i = j * n + k;
            const float wgt = a + (b - a) * static_cast<float>(k) / static_cast<float>(n);
            img[i] = std::min(cap * env[i],
                              std::max(std::max(level0 * env[i], lowest[i] * inv),
                                       (lowest[i] + wgt * (highest[i] - lowest[i])) * inv));
        }
    }
}

// Delay clipping: at a bass onset the image rises where the bass exceeds a
// delayed, decaying peak follower, so the start of a note passes. Returns
// the largest rise (voice-weighted).
float ClipChannel::delay_clipping() {
    const int32_t D =
        std::min(ClipBassHistory::kRingLength - 1, trunc_limited(rate * p.LdBsDely, 1 << 20));
    if (D <= 1) return 0.0f;
    float excess[kClipMaxSize / 8];
    bass_excess_points(excess);
    const int32_t ring_end = follow_bass_peaks(excess);
    if (!bass_onset()) return 0.0f;
    return raise_image_at_onset(ring_end, D);
}

// The deep bass above the image every 8 frames (the head joined to the last
// block's saved tail).
void ClipChannel::bass_excess_points(float* excess) const {
    const int32_t L = fft_size;
    const float* band = deep_bass_.data();
    const float* img = w.bass_clip_image;
    const float* env = envelope;
    const float* Wv = voice_weight;
    const float* Wo = overlap_weight;
    const ClipBassHistory& hs = *history;
    const int32_t points = L / 8;
    const int32_t pk = std::clamp(block_hop, 0, L) / 8;  // followers saved here
    const int32_t tail =
        (L - std::clamp(block_hop, 0, L)) / 8;  // where the last block's tail meets this one
    for (int32_t u = 0; u < points; ++u) {
        const int32_t i = 8 * u + 4;
        const float x = std::max(0.0f, std::fabs(band[i]) - img[i] * 32768.0f);
        if (u < pk && tail + u < points) {
            const int32_t t = 8 * (tail + u) + 4;
            excess[u] = x * Wo[i] + Wo[t] * hs.excess[static_cast<std::size_t>(tail + u)] * env[t];
        } else {
            excess[u] = x * Wv[i];
        }
    }
}

// The four decaying peak followers over the excess points into the ring
// (8 entries per point); returns the ring position after this block.
int32_t ClipChannel::follow_bass_peaks(const float* excess) {
    const int32_t L = fft_size;
    ClipBassHistory& hs = *history;
    const int32_t points = L / 8;
    const int32_t pk = std::clamp(block_hop, 0, L) / 8;
    const float delta = std::pow(std::pow(0.5f, 2.0f * p.LdBsDeRs), 1.0f / rate);
    const float d2 = delta * delta, d4 = d2 * d2, d8 = d4 * d4, d16 = d8 * d8;
    std::array<float, 4> f = hs.followers;
    // The ring takes eight values at a time, so the pass starts on a
    // multiple of 8: every write then lies inside the ring (19,200 is one
    // too). The rewind is the block overlap, always a multiple of 16, so the
    // rounding changes nothing the chain hands in.
    const int32_t rewind = std::clamp(block_rewind, 0, L) & ~7;
    int32_t pos = floor_mod(hs.ring_position - rewind, ClipBassHistory::kRingLength) & ~7;
    for (int32_t u = 0; u < points; ++u) {
        f[0] = std::max(f[0] * d16, excess[u]);
        f[1] = std::max(f[1] * d8, excess[u]);
        f[2] = std::max(f[2] * d4, excess[u]);
        f[3] = std::max(f[3] * d2, excess[u]);
        const float v = std::min(std::min(4.0f * f[0], 2.0f * f[1]),
                                 std::min(1.41421354f * f[2], 1.18920708f * f[3]));
        for (int32_t k = 0; k < 8; ++k) hs.ring[static_cast<std::size_t>(pos + k)] = v;
        pos += 8;
        if (pos >= ClipBassHistory::kRingLength) pos = 0;
        if (u + 1 == pk) hs.followers = f;
    }
    hs.ring_position = pos;
    std::copy_n(excess, points, hs.excess.data());
    return pos;
}

// Onset: the newest bass levels against the ones before them.
bool ClipChannel::bass_onset() {
    const int32_t L = fft_size;
    ClipBassHistory& hs = *history;
    hs.bass_levels[static_cast<std::size_t>(hs.bass_level_index)] =
        std::sqrt(energy(deep_bass_.data(), L));
    const int32_t k = std::max(1, std::min(15, 4096 / L));
    float s_new = 1.0f, s_old = 1.0f;
    for (int32_t q = 0; q < k; ++q) {
        s_new += hs.bass_levels[static_cast<std::size_t>((hs.bass_level_index - q + 64) % 32)];
        s_old += hs.bass_levels[static_cast<std::size_t>((hs.bass_level_index - k - q + 64) % 32)];
    }
    hs.bass_level_index = (hs.bass_level_index + 1) % 32;
    return s_new > 1.125f * s_old;
}

// The image raised where the bass exceeds the follower `delay` frames back.
float ClipChannel::raise_image_at_onset(int32_t ring_end, int32_t delay) {
    const int32_t L = fft_size;
    const float* band = deep_bass_.data();
    const float* env = envelope;
    const float* Wv = voice_weight;
    const ClipBassHistory& hs = *history;
    const float hi = p.bass_ceiling;
    float* img = w.bass_clip_image;
    float raised = 0.0f;
    int32_t read =
        floor_mod(static_cast<int64_t>(ring_end) - L - delay, ClipBassHistory::kRingLength);
    for (int32_t i = 0; i < L; ++i) {
        const float x = std::max(0.0f, std::fabs(band[i]) - img[i] * 32768.0f);
        const float lim = hs.ring[static_cast<std::size_t>(read)] * env[i];
        if (x > lim) {
            float c = std::min((x - lim) / 32768.0f, std::max(0.0f, p.LdBsDeMx * env[i] - img[i]));
            c = std::min(c, c - (hi * env[i] - img[i]) * p.LdBsDeSt);
            img[i] += c;
            raised = std::max(raised, c * std::min(4.0f, Wv[i]));
        }
        if (++read >= ClipBassHistory::kRingLength) read = 0;
    }
    return raised;
}

// ------------------------------------------------------------------ the highs' residual

// Where the slopes are continued towards the edges, an edge valley so near
// the end of the segments that the two segments past it do not exist (eL past
// M - 4, eR below 2) has no slope to continue: it is left alone rather than
// read outside the segments.
void ClipChannel::limit_highs_residual(const float* Q, float* R) {
    const int32_t N = fft_size;
    const int32_t M = N / 25;
    if (M <= 2) return;
    const float* K = inverse_envelope;
    float* segQ = seg_q_.data();
    float* segR = seg_r_.data();
    float* G = seg_g_.data();
    float* A = seg_a_.data();
    float* level = segment_levels_.data();
    float maxQ = 0.0f;  // segment measures relative to the ceiling envelope
    for (int32_t j = 0; j <= M - 2; ++j) {
        float q = 0.001f, rr = 0.001f, plain = 0.001f;
        for (int32_t i = 25 * j; i < 25 * j + 50; ++i) {
            const float a = Q[i] / envelope[i], b = R[i] / envelope[i];
            q += a * a;
            rr += b * b;
            plain += Q[i] * Q[i];
        }
        segQ[j] = std::sqrt(q);
        segR[j] = std::sqrt(rr);
        maxQ = std::max(maxQ, std::sqrt(plain));
    }
    // The ratio curve and its low percentile.
    for (int32_t j = 0; j < M; ++j) G[j] = 1.0f;
    float minG = 2.0f, minR = 1e14f;
    if (M - 1 > 4) {
        auto ratio = [&](int32_t k) { return segR[k] / segQ[k]; };
        for (int32_t j = 2; j <= M - 4; ++j) {
            G[j] = std::max(std::max(ratio(j - 1), ratio(j)), ratio(j + 1));
            if (segQ[j] > 0.5f * maxQ) {
                minG = std::min(minG, G[j]);
                minR = std::min(minR, std::max(std::max(segR[j - 1], segR[j]), segR[j + 1]));
            }
        }
    }
    {
        int32_t hist[1025] = {};
        for (int32_t j = 0; j <= M - 2; ++j)
            ++hist[std::min(1024, trunc_limited(1024.0f * G[j] + 0.5f, 1024))];
        int32_t idx = -1, count = 0;
        for (int32_t b = 0; b < 1024; ++b) {
            count += hist[b];
            if (count <= (M - 1) / 5) idx = b;
        }
        const float q = 3.0f * static_cast<float>(idx + 1) / 1024.0f - 2.0f;
        for (int32_t j = 0; j <= M - 2; ++j) {
            float acc = 0.0f;
            for (int32_t k = std::max(1, j - 16); k <= std::min(M - 2, j + 16); ++k)
                acc += (1.0f - 0.05f * static_cast<float>(std::abs(k - j))) *
                       std::fabs(segQ[k] - segQ[j]);
            const float v = 1.0125f + 0.0125f * acc / segQ[j];
            G[j] = std::min(1.0f, std::max(std::max(G[j], q), minG * std::max(1.05f, v)));
        }
    }
    // The allowed ratio: straight lines across the valleys around every
    // local maximum of the ratio curve.
    for (int32_t j = 0; j <= M - 2; ++j) A[j] = 1.0f;
    int32_t eL = -1, eR = -1;
    if (M - 1 > 4) {
        for (int32_t i = 0; i <= M - 6; ++i) {
            const int32_t c = i + 2;
            const bool left_ok = i == 0 || G[c] >= G[c - 1];
            const bool right_ok = i == M - 6 || (i == 0 ? G[c] >= G[c + 1] : G[c] > G[c + 1]);
            if (!left_ok || !right_ok) continue;
            auto valley = [&](int32_t step, int32_t limit, float& m) {
                m = G[c];
                int32_t at = -1;
                for (int32_t k = c + 2 * step; step > 0 ? k <= limit : k >= limit; k += step) {
                    if (G[k] < m) {
                        m = G[k];
                        at = k;
                    }
                    if (G[k] > m + 0.2f * (G[c] - m)) break;
                }
                return at;
            };
            float mR = 0.0f, mL = 0.0f;
            const int32_t iR = valley(1, M - 2, mR);
            const int32_t iL = valley(-1, 1, mL);
            if (iR < 0 || iL < 0) continue;
            if (iR - iL > 1)
                for (int32_t k = iL + 1; k < iR; ++k)
                    A[k] = std::min(A[k], mL + (mR - mL) * static_cast<float>(k - iL) /
                                                   static_cast<float>(iR - iL));
            if (iR - iL < 20) {
                if (i == 0) eL = iR;
                if (i == M - 6) eR = iL;
            }
        }
    }
    if (eL >= 0 && eL + 2 <= M - 2 && A[eL + 1] < 1.0f && A[eL + 2] < 1.0f) {
        const float d = std::fabs(A[eL + 1] - A[eL + 2]);
        for (int32_t k = eL - 1; k >= 0; --k)
            A[k] = std::min(A[k], std::min(1.0f, A[eL + 1] + static_cast<float>(eL - k) * d));
    }
    if (eR >= 2 && A[eR - 1] < 1.0f && A[eR - 2] < 1.0f) {
        const float d = std::fabs(A[eR - 1] - A[eR - 2]);
        for (int32_t k = eR + 1; k <= M - 2; ++k)
            A[k] = std::min(A[k], std::min(1.0f, A[eR - 1] + static_cast<float>(k - eR) * d));
    }
    const float loosen = 1.0f + clamp01(p.LdHiDiAl);
    for (int32_t j = 0; j <= M - 2; ++j) A[j] = std::min(1.0f, A[j] * loosen);
    // Per-segment levels: the highest level whose clamp keeps the energy
    // the segment is allowed.
    for (int32_t j = 0; j <= M - 2; ++j) {
        const float t = std::max(segQ[j] * A[j], minR);
        if (t > 0.95f * segQ[j]) {
            level[j] = 65536.0f;
            continue;
        }
        int32_t hist[513] = {};
        for (int32_t i = 25 * j; i < 25 * j + 50; ++i)
            ++hist[std::min(512, trunc_limited(std::fabs(R[i] * K[i]) / 128.0f + 0.75f, 512))];
        float sum = 0.0f, best = 0.0f;
        int32_t count = 0;
        for (int32_t b = 0; b <= 512; ++b) {
            const float x = 128.0f * static_cast<float>(b);
            count += hist[b];
            sum += x * x * static_cast<float>(hist[b]);
            const float e = sum + x * x * static_cast<float>(50 - count);
            if (e <= t * t) best = x;
        }
        level[j] = best;
    }
    clamp_to_segment_levels(R);
}

// ------------------------------------------------------------------ the output

void ClipChannel::finish_bass_protection(float* S, float* out) {
    const int32_t n = fft_size;
    float* W = deep_bass_.data();
    float* X = upper_bass_.data();
    float* Y = mids_.data();
    float* Z = sum_z_.data();
    float* R = w.high1ch_bass;
    const float* P = w.high1ch_bass_lows;
    for (int32_t i = 0; i < n; ++i) {
        const float b = W[i] + X[i] + Y[i];
        R[i] += clamp_lower_first(P[i], std::fabs(b) * p.LdHiPrio);
        const float full = b + R[i];
        out[i] = full + Z[i];
        Z[i] = full;
    }
    const float a = p.loud_highs_only ? loud_highs_ratio(S) : 1.0f;
    forward_into(Z, S, fft_order);
    const float d = std::max(0.0f, 1.0f - 0.01f * p.LdSmooSt * rate / static_cast<float>(n));
    float* reference = bass_reference_.data();
    const float* first = block_distortion_.data();
    const float* second = block_weights_.data();
    const int32_t half = n / 2;
    for (int32_t k = 0; k <= half; ++k)
        reference[k] = bin_magnitude(S, k) * first[k] * (1.0f + a * (second[k] - 1.0f)) + 1e-8f;
    // A bin is a tonal peak when it reaches the peak-hold envelope, decaying
    // by d per bin, from both sides.
    float e = 0.0f;
    for (int32_t k = 0; k <= half; ++k) {
        if (reference[k] >= e) {
            peak_mask_[static_cast<std::size_t>(k)] = 1;
            e = reference[k];
        } else {
            peak_mask_[static_cast<std::size_t>(k)] = 0;
        }
        e *= d;
    }
    for (int32_t k = half; k >= 0; --k) {
        if (reference[k] >= e)
            e = reference[k];
        else
            peak_mask_[static_cast<std::size_t>(k)] = 0;
        e *= d;
    }
}

// ------------------------------------------------------------------ the step

namespace {

void add_into(float* to, const float* from, int32_t n) {
    for (int32_t i = 0; i < n; ++i) to[i] += from[i];
}

}  // namespace

float ClipChannel::bass_offset(int32_t order) {
    return static_cast<float>(std::min(150, std::max(0, (13 - order) * 30)));
}

void ClipChannel::advanced_bass_protection(float* spectrum, float* block, bool oversample) {
    const int32_t n = fft_size;
    const float offset = bass_offset(fft_order);
    if (p.LdProDIF) std::copy_n(block, n, w.diff);
    forward_into(block, spectrum, fft_order);
    band_ratio_pass(spectrum, static_cast<int32_t>(offset));
    clip_deep_bass();
    clip_upper_bass();
    clip_mids(spectrum, offset);
    // Channels 0 and 1 of a composite call stop here: the second stage
    // finishes their protection together from these bands.
    if (is_on(p.composite_clip) && p.joint_bass_protection) return;
    clip_highs(spectrum, offset, oversample);
    resplit_bass_and_highs_share();
    close_bass_protection(spectrum, block, oversample);
    if (p.LdProDIF)
        for (int32_t i = 0; i < n; ++i) block[i] -= w.diff[i];
}

void ClipChannel::close_bass_protection(float* spectrum, float* block, bool oversample) {
    highs_residual(oversample);
    scale_low_residual(block);
    if (p.highs_bass_strictness > 0) limit_highs_residual(work_q_.data(), w.high1ch_bass);
    finish_bass_protection(spectrum, block);
}

// Limits the bins of block `x` to the block ceilings (in place).
void ClipChannel::limit_to_ceilings(float* x) {
    forward_in_place(x, fft_order);
    limit_bin_magnitudes(x, bin_ceilings_.data(), nullptr, fft_size, 1.0f, !p.extra_switch);
    inverse_in_place(x, fft_order);
}

// The deep bass: soft clips and bin limits against its own clip level, the
// smooth slope, and what lies above strict clipping frequency 1 moved on to
// the upper bass.
void ClipChannel::clip_deep_bass() {
    const int32_t n = fft_size;
    float* W = deep_bass_.data();
    if (p.smooth_slope) std::copy_n(W, n, w.basscopy);
    const float* image = w.bass_clip_image;
    const int32_t I1 = std::max(0, p.bass_strictness);
    for (int32_t i = 0; i < I1; ++i) {
        soft_clip(W, image, 32768.0f, 32768.0f, i + 1, true,
                  static_cast<float>(i) / static_cast<float>(std::max(1, I1 - 1)), dc_only != 0);
        limit_to_ceilings(W);
    }
    hard_clip(W, image, 32768.0f, dc_only != 0);
    finish_deep_bass();
}

void ClipChannel::finish_deep_bass() {
    const int32_t n = fft_size;
    const float F1 = p.LdBsClF1, F2 = p.LdBsClF2;
    float* W = deep_bass_.data();
    if (p.smooth_slope) {
        float* U = w.basscombine;
        lowpass_copy(W, U, F1, F2);
        move_highs(w.basscopy, U, F1, F2);
        forward_in_place(W, fft_order);
        forward_in_place(U, fft_order);
        for (int32_t k = 0; k <= n / 2; ++k) {
            const float pu = U[2 * k] * U[2 * k] + U[2 * k + 1] * U[2 * k + 1];
            const float pw = W[2 * k] * W[2 * k] + W[2 * k + 1] * W[2 * k + 1];
            if (pu > pw) {
                W[2 * k] = U[2 * k];
                W[2 * k + 1] = U[2 * k + 1];
            }
        }
        inverse_in_place(W, fft_order);
    }
    move_highs(W, upper_bass_.data(), std::max(0.0f, F1 - 50.0f), F1);
}

// The upper bass clipped at the bass scale; the deep bass takes its part
// below strict clipping frequency 1.
void ClipChannel::clip_upper_bass() {
    float* X = upper_bass_.data();
    const float* E = envelope;
    const float bass_level = 32768.0f * p.bass_scale;
    const int32_t I2 = std::min(std::max(0, p.bass_strictness), 2);
    for (int32_t i = 0; i < I2; ++i) {
        soft_clip(X, E, bass_level, bass_level, i + 1, true,
                  static_cast<float>(i) / static_cast<float>(std::max(1, I2 - 1)), false);
        limit_to_ceilings(X);
    }
    hard_clip(X, E, bass_level, false);
    split_upper_bass();
}

void ClipChannel::split_upper_bass() {
    const int32_t n = fft_size;
    float* W = deep_bass_.data();
    float* X = upper_bass_.data();
    add_into(W, X, n);
    fft_band_filter(X, p.LdBsClF1, p.LdBsClF2, -1.0f, -1.0f);
    for (int32_t i = 0; i < n; ++i) W[i] -= X[i];
}

// The mids, clipped at their level (adapted to voice vibrations).
void ClipChannel::clip_mids(const float* spectrum, float offset) {
    take_mids(spectrum, offset);
    float Lm = p.LdMdClip;
    if (p.LdVoice || p.base_ceiling_gain > 1.0f) Lm = voice_mids_level();
    clip_mids_at(Lm, offset);
}

void ClipChannel::take_mids(const float* spectrum, float offset) {
    band_to_block(spectrum, mids_.data(), offset + 500.0f, 800.0f, 5000.0f, 6000.0f);
}

void ClipChannel::clip_mids_at(float level, float offset) {
    float* Y = mids_.data();
    const float* E = envelope;
    move_highs(upper_bass_.data(), Y, 400.0f - offset, offset + 500.0f);
    hard_clip(Y, E, 32768.0f * level, false);
    for (int32_t pass = 0; pass < 2; ++pass) {
        limit_to_ceilings(Y);
        hard_clip(Y, E, 32768.0f * level, false);
    }
}

ClipChannel::VoiceBandLevels ClipChannel::voice_band_levels() {
    const int32_t n = fft_size;
    const float* W = deep_bass_.data();
    const float* Y = mids_.data();
    float* Z = sum_z_.data();
    const float* E = envelope;
    VoiceBandLevels lv;
    for (int32_t i = 0; i < n; ++i) {
        Z[i] = W[i] + Y[i];
        lv.deep_bass_sum += std::fabs(W[i]);
        lv.deep_bass_peak = std::max(lv.deep_bass_peak, std::fabs(W[i]));
        lv.envelope_sum += E[i];
    }
    return lv;
}

ClipChannel::VoiceBandSums ClipChannel::voice_band_sums(float level) {
    const int32_t n = fft_size;
    float* Y = mids_.data();
    float* H = highs_band_.data();
    float* Z = sum_z_.data();
    float* Q = work_q_.data();
    float* R = w.high1ch_bass;
    float* V = w.gap_original;
    const float* E = envelope;
    hard_clip_into(Y, V, E, level);
    hard_clip(Z, E, level, false);
    forward_into(Y, H, fft_order);
    forward_into(V, R, fft_order);
    forward_into(Z, Q, fft_order);
    const int32_t half = n / 2;
    const float nr = static_cast<float>(n) / rate;
    const int32_t lo = round_up8(trunc_limited(1000.0f * nr + 0.5f, half));
    const int32_t hi = round_up8(trunc_limited(3000.0f * nr + 0.5f, half));
    VoiceBandSums v;
    for (int32_t k = lo; k < hi && k <= half; ++k) {
        const float mY = bin_magnitude(H, k), mV = bin_magnitude(R, k), mZ = bin_magnitude(Q, k);
        v.mids += mY;
        v.clipped += mV;
        v.sum += mZ;
        v.clipped_rise += std::max(0.0f, mV - mY);
        v.sum_rise += std::max(0.0f, mZ - mY);
    }
    return v;
}

// How much clipping the mids with and without the deep bass adds between 1
// and 3 kHz (a voice vibrating against the bass) lowers the mids' band gain
// and, with `LdVoice`, their clip level (returned).
float ClipChannel::voice_mids_level() {
    const VoiceBandLevels lv = voice_band_levels();
    const float sA = lv.deep_bass_sum, mA = lv.deep_bass_peak, sE = lv.envelope_sum;
    // An envelope that sums to 0 or less (none laid out yet) leaves the
    // full clip level rather than a division by 0 or a level above it.
    const float L9 = 32768.0f - (sE > 0.0f ? sA / sE : 0.0f);
    const VoiceBandSums v = voice_band_sums(L9);
    const float sY = v.mids, sV = v.clipped, sZ = v.sum, dV = v.clipped_rise, dZ = v.sum_rise;
    const float a = std::max(0.0f, 1.0f - sZ / sY);
    const float b = a > 0.0f ? std::max(0.0f, 1.0f - sV / sY) / a : 0.0f;
    const float c = (dZ / dV) * b;
    band_gain_mid = 1.0f + (band_gain_mid - 1.0f) * clamp01(1.0f - 0.4f * (c - 1.5f));
    const float g1 = std::min(1.0f, std::max(0.5f, 1.0f - (c - 6.0f) / 6.0f));
    const float g2 = std::min(1.0f, std::max(0.5f, 1.0f - 0.4f * (c - 2.5f)));
    const float g = std::max(g1, history->mids_gain_memory);
    history->mids_gain_memory = g2;
    if (!p.LdVoice) return p.LdMdClip;
    return std::min(p.LdMdClip, std::max(g * p.LdMdClip, clamp01(1.0f - mA / 32768.0f)));
}

// The highs, clipped twice around one spectral pass.
void ClipChannel::clip_highs(const float* spectrum, float offset, bool oversample) {
    float* H = highs_band_.data();
    band_to_block(spectrum, H, 5000.0f, 6000.0f, -1.0f, -1.0f);
    move_highs(mids_.data(), H, 3600.0f, 5000.0f);
    clip_highs_once(oversample, true);
    limit_bin_magnitudes(H, bin_ceilings_.data(), nullptr, fft_size, 1.0f, true);
    spectral_band_mask(H, fft_size, rate, offset + 500.0f, 1000.0f, -1.0f, -1.0f);
    inverse_in_place(H, fft_order);
    clip_highs_once(oversample, false);
}

// One hard clip of the highs at their level (4x oversampled where asked);
// `into_spectrum` leaves them as a spectrum.
void ClipChannel::clip_highs_once(bool oversample, bool into_spectrum) {
    float* H = highs_band_.data();
    const float* E = envelope;
    const float Lh = p.LdHiClip;
    if (oversample && !p.oversampling_shortcuts) {
        fft_interpolate(H, fft_order, 4);
        hard_clip_4x(H, E, 8192.0f * Lh);
        fft_decimate(H, fft_order, 4, into_spectrum);
    } else {
        const float k = (oversample && p.oversampling_shortcuts) ? 0.95f : 1.0f;
        hard_clip(H, E, k * 32768.0f * Lh, false);
        if (into_spectrum) forward_in_place(H, fft_order);
    }
}

// The bass split again at strict clipping frequencies 1 and 2, and the
// highs' share of the energy, which sets the highs' band gain.
void ClipChannel::resplit_bass_and_highs_share() {
    const HighsShare e = resplit_bass();
    band_gain_high = highs_share_gain(band_gain_high, e.highs, e.bass);
}

ClipChannel::HighsShare ClipChannel::resplit_bass() {
    const int32_t n = fft_size;
    float* W = deep_bass_.data();
    float* X = upper_bass_.data();
    const float* Y = mids_.data();
    const float* H = highs_band_.data();
    add_into(X, W, n);
    lowpass_copy(X, W, p.LdBsClF1, p.LdBsClF2);
    for (int32_t i = 0; i < n; ++i) X[i] -= W[i];
    HighsShare e;
    for (int32_t i = 0; i < n; ++i) {
        const float b = W[i] + X[i] + Y[i];
        e.highs += H[i] * H[i];
        e.bass += b * b;
    }
    return e;
}

float ClipChannel::highs_share_gain(float gain, float highs, float bass) {
    const float share = bass > 0.0f ? highs / bass : 0.0f;  // a silent block has no highs share
    return 1.0f + (gain - 1.0f) * clamp01(4.0f * (share - 0.1f));
}

// The highs' clipping residual with (R) and without (Q) the deep bass, its
// low part (P) and the part to scale (Z).
void ClipChannel::highs_residual(bool oversample) {
    const int32_t n = fft_size;
    const float* W = deep_bass_.data();
    const float* X = upper_bass_.data();
    const float* Y = mids_.data();
    const float* H = highs_band_.data();
    float* Z = sum_z_.data();
    float* Q = work_q_.data();
    float* R = w.high1ch_bass;
    const float* E = envelope;
    auto lim = [E](int32_t i) { return 32768.0f * E[i]; };
    if (oversample) {
        for (int32_t i = 0; i < n; ++i) {
            Q[i] = X[i] + Y[i] + H[i];
            Z[i] = Q[i] + W[i];
        }
        for (float* x : {Z, Q}) {
            if (p.LdBsHClp) {
                fft_interpolate(x, fft_order, 4);
                hard_clip_4x(x, E, 8192.0f);
                fft_decimate(x, fft_order, 4, false);
            } else {
                hard_clip(x, E, 32768.0f, false);
            }
        }
        for (int32_t i = 0; i < n; ++i) {
            R[i] = Z[i] - clamp_lower_first(W[i] + X[i] + Y[i], lim(i));
            Q[i] = Q[i] - clamp_lower_first(X[i] + Y[i], lim(i));
        }
    } else {
        for (int32_t i = 0; i < n; ++i) {
            R[i] = clamp_lower_first(W[i] + X[i] + Y[i] + H[i], lim(i)) -
                   clamp_lower_first(W[i] + X[i] + Y[i], lim(i));
            Q[i] = clamp_lower_first(X[i] + Y[i] + H[i], lim(i)) -
                   clamp_lower_first(X[i] + Y[i], lim(i));
        }
    }
    lowpass_copy(R, w.high1ch_bass_lows, 125.0f, 275.0f);
    lowpass_copy(R, Z, 200.0f, 250.0f);
    fft_band_filter(R, 1200.0f, 3600.0f, -1.0f, -1.0f);
    fft_band_filter(Q, 1200.0f, 3600.0f, -1.0f, -1.0f);
}

// The low residual (Z) scaled to the bass it belongs to; `block` is work
// space.
void ClipChannel::scale_low_residual(float* block) {
    const int32_t n = fft_size;
    const float* W = deep_bass_.data();
    const float* X = upper_bass_.data();
    const float* Y = mids_.data();
    const float* E = envelope;
    for (int32_t i = 0; i < n; ++i)
        block[i] = clamp_lower_first(W[i] + X[i] + Y[i], 32768.0f * E[i]);
    mix_low_residual(block);
}

void ClipChannel::mix_low_residual(float* block) {
    const int32_t n = fft_size;
    float* Z = sum_z_.data();
    fft_band_filter(block, 0.0f, 0.0f, 200.0f, 250.0f);
    const float sB = 1.0f + energy(block, n), sZ = 1.0f + energy(Z, n);
    lowpass_copy(Z, block, 0.0f, 200.0f);
    const float sT = 1.0f + energy(block, n);
    const float rho = std::sqrt(sZ / sB);
    const float m = std::min(1.0f, std::sqrt(sT) / std::max(1.0f, std::sqrt(sZ) - std::sqrt(sT)));
    const MixGains g = bass_mix_gains(m, rho);
    for (int32_t i = 0; i < n; ++i) Z[i] = g.above * (Z[i] - block[i]) + g.below * block[i];
}

ClipChannel::MixGains ClipChannel::bass_mix_gains(float m, float rho) {
    const float p1 = 0.05f * (1.0f + m), p2 = 0.1f * (1.0f + m);
    return {p1 / std::max(p1, rho), p2 / std::max(p2, rho)};
}

}  // namespace vantrel
