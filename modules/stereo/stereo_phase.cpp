#include "modules/stereo/stereo_phase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/block_helpers.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "engine/unit_clamp.h"

namespace vantrel {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kTiny = 1e-23f;

struct Bin {
    float re, im;
};

inline Bin operator+(Bin a, Bin b) { return {a.re + b.re, a.im + b.im}; }
inline Bin operator*(float g, Bin a) { return {g * a.re, g * a.im}; }
inline float norm2(Bin a) { return a.re * a.re + a.im * a.im; }
inline float magnitude(Bin a) { return std::sqrt(norm2(a) + kTiny); }
// a turned back by the angle whose cosine and sine are c and s: a (c - j s).
inline Bin turned(Bin a, float c, float s) { return {a.re * c + a.im * s, a.im * c - a.re * s}; }
// a scaled to the magnitude `to`.
inline Bin with_magnitude(Bin a, float to) { return (to / std::sqrt(norm2(a) + kTiny)) * a; }
// a divided by its magnitude: its direction.
inline Bin unit(Bin a) {
    const float n = std::sqrt(norm2(a) + kTiny);
    return {a.re / n, a.im / n};
}

inline Bin load(const float* x, int32_t k) { return {x[2 * k], x[2 * k + 1]}; }
inline void store(float* x, int32_t k, Bin a) {
    x[2 * k] = a.re;
    x[2 * k + 1] = a.im;
}

// The phase of a bin modulo pi.
inline float phase_mod_pi(Bin a) {
    return std::fabs(a.re) < 1e-12f ? kPi / 2.0f : std::atan(a.im / a.re);
}

// trunc(v) folded into the 16-bit range modulo 65536, as a magnitude.
inline int32_t folded_magnitude(float v) {
    const double t = std::trunc(static_cast<double>(v));
    const int64_t i = std::isfinite(t) && std::fabs(t) < 9.0e18 ? static_cast<int64_t>(t) : 0;
    const auto folded =
        static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint64_t>(i) & 0xFFFFu));
    return folded < 0 ? -static_cast<int32_t>(folded) : folded;
}

bool outside(float v, float lo, float hi) { return v <= lo || v >= hi; }

// `v` truncated to 32 bits as the lanes' conversion does it: a value that
// is not a number (a bin of a signal that is none) or lies outside gives
// the lowest integer, whose low 16 bits are 0.
inline int32_t truncate_as_lanes(float v) {
    return v > -2147483648.0f && v < 2147483648.0f ? static_cast<int32_t>(v) : INT32_MIN;
}

}  // namespace

StereoPhaseProcessor::StereoPhaseProcessor() {
    set_order_half_hop(11);
    envelope_guard = make_module<SubBandBlock>();
    if (envelope_guard) envelope_guard->limit_on = 1;
    reset();
}

void StereoPhaseProcessor::reset() {
    image_stats.fill(0.0f);
    search_weight = 3.0f;
}

void StereoPhaseProcessor::prepare(const StereoImageRecord& image_settings) {
    settings_ = image_settings;
    has_settings_ = true;
}

void StereoPhaseProcessor::process(const StereoCall& call) {
    const StereoImageRecord* s = call.image;
    if (s == nullptr && has_settings_) s = &settings_;
    if (call.signal == nullptr || s == nullptr || call.block.format == nullptr ||
        call.block.channels < 2)
        return;
    attach_context(call.block.context);
    const StreamFormat& format = *call.block.format;
    rate = format.rate;
    ScratchPool* pool = format.pool;
    const int32_t order = std::clamp(format.order, 1, 12);
    const int32_t size = int32_t{1} << order;
    float* left = call.signal;
    float* right = call.signal + kChannelStride;

    // The block as it came in, for the comparison.
    const bool compare = call.compare != 0 && pool != nullptr && envelope_guard != nullptr;
    float* before = nullptr;
    if (compare) {
        before = claim_ss_labelled(*pool, "before");
        std::copy_n(left, size, before);
        std::copy_n(right, size, before + kChannelStride);
    }
    if (order != fft_order) set_order_half_hop(order);
    search_weight = 3.0f;

    // Both channels into the frequency domain, the per-bin work, and back;
    // the two floats after each channel that their spectra borrow are given
    // back.
    const float spare[4] = {left[size], left[size + 1], right[size], right[size + 1]};
    fft_forward_in_place(*this, left, order);
    fft_forward_in_place(*this, right, order);
    process_spectrum(call.signal, *s);
    inverse_fft(left, order);
    inverse_fft(right, order);
    left[size] = spare[0];
    left[size + 1] = spare[1];
    right[size] = spare[2];
    right[size + 1] = spare[3];

    if (compare) {
        envelope_guard->rate = rate;
        envelope_guard->loose_limit = call.loose_limit != 0 ? 1 : 0;
        envelope_guard->limit_to_reference(call.block.context, *pool, call.signal, before, order,
                                           format.overlap, format.overlap);
        envelope_guard->loose_limit = 0;
        release_ss(*pool, before);
    }
}

// The slopes the azimuth search tries: a grid from `start` below `end` in
// `step`s, scored over the first `bins` bins.
struct AzimuthGrid {
    float start;
    float end;
    float step;
    int32_t bins;
};

namespace {

// The weighted phase error scale: a half-turn is 32768.
constexpr float kErrorScale = 65536.0f / kPi;

// Whether every product of a slope's score stays within 32 bits.
inline bool fits_32_bits(float slope, int32_t bins) {
    return (kPi / 2.0f + static_cast<float>(bins) * std::fabs(slope)) * kErrorScale < 2.0e9f;
}

}  // namespace

void StereoPhaseProcessor::azimuth(float* left, const float* right, int32_t bins, float fs,
                                   const StereoImageRecord& s) {
    const int32_t N = fft_size;
    const float W = search_weight;
    // The slope is kept for the FFT size it was found at.
    if (N != azimuth_size) {
        azimuth_slope = azimuth_slope * static_cast<float>(azimuth_size) / static_cast<float>(N);
        azimuth_size = N;
    }
    const float n = static_cast<float>(N);
    const float limit = s.StAzLim * fs / (47600.0f * n);
    const float delta = s.StAzSpd * fs * std::sqrt(n / 4096.0f) / (47600.0f * n);
    const float decay = std::pow(1.0f - n * s.StAzSpd / 2097152.0f, n / 4096.0f);

    // The slopes searched: a grid around the limit. Where it would need more
    // candidates than the table holds, the grid is spread over the table.
    AzimuthGrid grid{-(limit + 0.001f * W), limit + 0.0015f * W, (4096.0f / n) * W * 0.0005f,
                     std::min(static_cast<int32_t>(16000.0f * n / fs), bins)};
    if (!(grid.start < grid.end) || !(grid.step > 0.0f)) {
        azimuth_slope = std::clamp(decay * azimuth_slope, -limit, limit);
        return;
    }
    // Only the bins the search scores (up to 16 kHz) are measured.
    measure_phase_differences(left, right, std::max(grid.bins, 0));
    if ((grid.end - grid.start) / grid.step > static_cast<float>(kMaxCandidates - 1))
        grid.step = (grid.end - grid.start) / static_cast<float>(kMaxCandidates - 1);
    const int32_t count = score_candidates(grid, score_candidate_lanes(grid));
    const int32_t best = deepest_valley(count);
    azimuth_slope = std::clamp(tracked_slope(best, decay * azimuth_slope, delta), -limit, limit);

    // Turn the left channel by the tracked slope.
    for (int32_t k = 0; k < bins; ++k) {
        const float angle = static_cast<float>(k) * azimuth_slope;
        store(left, k, turned(load(left, k), std::cos(angle), std::sin(angle)));
    }
}

// The weight (the smaller magnitude) and the phase difference (modulo pi) of
// every bin.
void StereoPhaseProcessor::measure_phase_differences(const float* left, const float* right,
                                                     int32_t bins) {
    for (int32_t k = 0; k < bins; ++k) {
        const Bin L = load(left, k);
        const Bin R = load(right, k);
        const auto i = static_cast<std::size_t>(k);
        min_magnitude[i] = std::sqrt(std::min(norm2(L), norm2(R)));
        float d = phase_mod_pi(R) - phase_mod_pi(L);
        if (d > kPi / 2.0f) d -= kPi;
        if (d < -kPi / 2.0f) d += kPi;
        phase_difference[i] = d;
    }
}

// Four candidates at a time, one per lane, while all four lie in the grid
// and keep their products within 32 bits: each lane sums its bins in order
// with the scalar loop's operations. Returns the candidates scored.
int32_t StereoPhaseProcessor::score_candidate_lanes(const AzimuthGrid& grid) {
    int32_t count = 0;
#if defined(__SSE2__)
    const int32_t nb = grid.bins;
    const __m128 scale4 = _mm_set1_ps(kErrorScale);
    for (; count + 4 <= kMaxCandidates; count += 4) {
        alignas(16) float slopes[4];
        bool fits = true;
        for (int32_t j = 0; j < 4; ++j) {
            slopes[j] = grid.start + static_cast<float>(count + j) * grid.step;
            fits = fits && slopes[j] < grid.end && fits_32_bits(slopes[j], nb);
        }
        if (!fits) break;
        const __m128 slope4 = _mm_load_ps(slopes);
        __m128 sum = _mm_setzero_ps();
        for (int32_t k = 0; k < nb; ++k) {
            const auto i = static_cast<std::size_t>(k);
            const __m128 v =
                _mm_mul_ps(_mm_add_ps(_mm_set1_ps(phase_difference[i]),
                                      _mm_mul_ps(_mm_set1_ps(static_cast<float>(k)), slope4)),
                           scale4);
            const __m128i t = _mm_cvttps_epi32(v);
            const __m128i u = _mm_srai_epi32(_mm_slli_epi32(t, 16), 16);  // the low 16 bits, signed
            const __m128i m = _mm_srai_epi32(u, 31);
            const __m128i a = _mm_sub_epi32(_mm_xor_si128(u, m), m);  // |u|
            sum = _mm_add_ps(sum, _mm_mul_ps(_mm_set1_ps(min_magnitude[i]), _mm_cvtepi32_ps(a)));
        }
        alignas(16) float sums[4];
        _mm_store_ps(sums, sum);
        for (int32_t j = 0; j < 4; ++j) {
            Candidate& c = candidates[static_cast<std::size_t>(count + j)];
            c.score = (kPi / 65536.0f) * sums[j];
            c.slope = slopes[j];
        }
    }
#else
    (void)grid;
#endif
    return count;
}

// The rest of the grid from candidate `first`, one at a time: the weighted
// phase error left when the left channel is turned by the slope. Where every
// product stays within 32 bits (the settings' range) the truncation runs in
// 32-bit integers; the same values. Returns the candidates scored.
int32_t StereoPhaseProcessor::score_candidates(const AzimuthGrid& grid, int32_t first) {
    const int32_t nb = grid.bins;
    int32_t count = first;
    for (; count < kMaxCandidates; ++count) {
        const float slope = grid.start + static_cast<float>(count) * grid.step;
        if (!(slope < grid.end)) break;
        float sum = 0.0f;
        if (fits_32_bits(slope, nb)) {
            for (int32_t k = 0; k < nb; ++k) {
                const auto i = static_cast<std::size_t>(k);
                const int32_t t = truncate_as_lanes(
                    (phase_difference[i] + static_cast<float>(k) * slope) * kErrorScale);
                const int32_t u =
                    static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(t) & 0xFFFFu));
                sum += min_magnitude[i] * static_cast<float>(u < 0 ? -u : u);
            }
        } else {
            for (int32_t k = 0; k < nb; ++k) {
                const auto i = static_cast<std::size_t>(k);
                sum += min_magnitude[i] *
                       static_cast<float>(folded_magnitude(
                           (phase_difference[i] + static_cast<float>(k) * slope) * kErrorScale));
            }
        }
        Candidate& c = candidates[static_cast<std::size_t>(count)];
        c.score = (kPi / 65536.0f) * sum;
        c.slope = slope;
    }
    return count;
}

// The valley: the candidate deepest below the highest scores on both sides
// (the two ends measured against their one side); -1 with fewer than three.
int32_t StereoPhaseProcessor::deepest_valley(int32_t count) {
    int32_t best = -1;
    if (count < 3) return best;
    std::array<float, kMaxCandidates> left_max{};
    std::array<float, kMaxCandidates> right_max{};
    float running = 1e-5f;
    for (int32_t i = 0; i < count; ++i) {
        left_max[static_cast<std::size_t>(i)] = running;
        running = std::max(running, candidates[static_cast<std::size_t>(i)].score);
    }
    running = 1e-5f;
    for (int32_t i = count - 1; i >= 0; --i) {
        right_max[static_cast<std::size_t>(i)] = running;
        running = std::max(running, candidates[static_cast<std::size_t>(i)].score);
    }
    for (int32_t i = 0; i < count; ++i) {
        const auto j = static_cast<std::size_t>(i);
        const float side = i == 0           ? right_max[j]
                           : i == count - 1 ? left_max[j]
                                            : std::min(left_max[j], right_max[j]);
        candidates[j].ratio = candidates[j].score / side;
    }
    float lowest = 100.0f;
    for (int32_t i = 1; i < count - 1; ++i) {
        if (candidates[static_cast<std::size_t>(i)].ratio < lowest) {
            lowest = candidates[static_cast<std::size_t>(i)].ratio;
            best = i;
        }
    }
    return best;
}

// The decayed slope moved by at most `delta` towards a deep enough valley,
// between its neighbours, nearer the one whose ratio rises less.
float StereoPhaseProcessor::tracked_slope(int32_t best, float decayed, float delta) const {
    float a = decayed;
    if (best >= 1 && candidates[static_cast<std::size_t>(best)].ratio < 0.75f) {
        const Candidate& b = candidates[static_cast<std::size_t>(best)];
        const Candidate& lo = candidates[static_cast<std::size_t>(best - 1)];
        const Candidate& hi = candidates[static_cast<std::size_t>(best + 1)];
        // The rises are taken as at least 0: the best is the lowest of the
        // inner candidates, but an edge candidate's ratio (against one side
        // only) may lie below it, and a
        // negative rise would make l + r zero (a division by zero) or put t
        // outside 0 .. 1, an estimate beyond both neighbours. Where both
        // rises are positive, as the search gives inside the range, nothing
        // changes.
        const float l = std::max(0.0f, lo.ratio - b.ratio);
        const float r = std::max(0.0f, hi.ratio - b.ratio);
        float estimate = 0.0f;
        if (l > 0.0f || r > 0.0f) {
            const float t = l / (l + r);
            estimate = (1.0f - t) * lo.slope + t * hi.slope;
        }
        a = a > estimate ? std::max(estimate, a - delta) : std::min(estimate, a + delta);
    }
    return a;
}

// What the image pass does to each bin, from the record.
struct ImagePasses {
    bool extra;    // the right channel's extra phase
    bool shaping;  // the phase amplifier, max angle and separation, bass centring
    bool width;
    bool mono;
};

// The sums of one block's image statistics.
struct ImageSums {
    float side_in = 0.0f, level_in = 0.0f;
    float side_out = 0.0f, level_out = 0.0f;
    float balance_in = 0.0f, balance_out = 0.0f;
    float magnitude = 0.0f;
};

namespace {

// The width amplifier on one bin pair: the balance between the channels
// scaled by w (in place; aL, aR become the new magnitudes).
inline void widen(Bin& L, Bin& R, float& aL, float& aR, float w) {
    const float sum = aL + aR;
    const float d = sum > 0.0f ? std::fabs(aL - aR) / sum : 0.0f;
    float e = std::min(w * d, 1.0f);
    if (w > 1.0f) e = e * ((1.0f - e) + 1.0f - (1.0f - d) / w);
    const float avg = 0.5f * sum;
    if (aR > aL) {
        R = with_magnitude(R, avg * (1.0f + e));
        L = with_magnitude(L, avg * (1.0f - e));
    } else {
        L = with_magnitude(L, avg * (1.0f + e));
        R = with_magnitude(R, avg * (1.0f - e));
    }
    aL = magnitude(L);
    aR = magnitude(R);
}

// The shaping of one bin pair: each channel moves between itself and the
// mid by the amplifier `gain`, the separation gain and the max angle (where
// the channels nearly cancel, the mid turns towards L first); the separation
// after it is summed for the next block.
inline void shape_bin(Bin& L, Bin& R, Bin M, float aL, float aR, float aM, float q, float gain,
                      float max_angle, float separation_gain, float& separation_sum,
                      float& level_sum) {
    const float mA = max_angle;
    if (q > 40000.0f) {
        const float t = std::min(1.0f, (q - 40000.0f) / 20000.0f);
        M = with_magnitude((1.0f - t) * M + t * L, aM);
    }
    const float p = mA > 0.001f ? gain * separation_gain / (1.0f + q * (1.0f - mA) / mA) : 0.0f;
    const Bin toward_l = p * L + ((1.0f - p) * (aL / aM)) * M;
    const Bin toward_r = p * R + ((1.0f - p) * (aR / aM)) * M;
    L = aL * unit(toward_l);
    R = aR * unit(toward_r);
    const Bin M2 = 0.5f * (L + R);
    const float avg2 = 0.5f * (magnitude(L) + magnitude(R));
    const float q2 = avg2 / (magnitude(M2) + kTiny) + kTiny;
    separation_sum += avg2 * (1.0f - 1.0f / q2);
    level_sum += avg2;
}

// Mono or stereo only: m > 0 takes the common part away, m < 0 the rest.
inline void mono_or_stereo(Bin& L, Bin& R, float aL, float aR, float m) {
    const float mn = std::min(aL, aR);
    const float nl = m > 0.0f ? aL - m * mn : (aL - mn) * (1.0f + m) + mn;
    const float nr = m > 0.0f ? aR - m * mn : (aR - mn) * (1.0f + m) + mn;
    L = (nl / (aL + kTiny)) * L;
    R = (nr / (aR + kTiny)) * R;
}

}  // namespace

void StereoPhaseProcessor::process_spectrum(float* block, const StereoImageRecord& s) {
    float* left = block;
    float* right = block + kChannelStride;
    const int32_t N = fft_size;
    const int32_t bins = std::min(N / 2, kMaxBins);
    const float fs = rate > 0.0f ? rate : 44100.0f;
    update_phase_curve(s, bins, fs);

    // What runs on this block.
    const bool azimuth_on = s.flags[0] != 0 && s.StAzimEn != 0 && s.StAzLim > 0.0f;
    const bool image = s.flags[1] != 0;
    const float A = s.StImPhAmp;
    const ImagePasses passes{image && outside(s.StImPhas, -0.01f, 0.01f),
                             image && (outside(A, 0.991f, 1.009f) || s.StImLim < 0.999f ||
                                       s.StImMxPh < 0.999f || s.StImCBas != 0),
                             image && outside(s.StImWidt, 0.991f, 1.009f),
                             image && outside(s.StImStSt, -0.01f, 0.01f)};
    image_stats.fill(0.0f);

    if (azimuth_on) azimuth(left, right, bins, fs, s);
    follow_separation(s);
    const ImageSums sums = image_bins(left, right, bins, fs, s, passes);
    image_stats[0] = sums.level_in > 0.0f ? sums.side_in / sums.level_in : 0.0f;
    image_stats[1] = sums.level_out > 0.0f ? sums.side_out / sums.level_out : 0.0f;
    image_stats[2] = sums.magnitude > 0.0f ? sums.balance_in / sums.magnitude : 0.0f;
    image_stats[3] = sums.magnitude > 0.0f ? sums.balance_out / sums.magnitude : 0.0f;
    publish_meters();
}

// The phase amplifier per bin: 1 below f_lo, A from f_hi up, linear in
// between (A everywhere when both are 0); rebuilt when its key changes.
void StereoPhaseProcessor::update_phase_curve(const StereoImageRecord& s, int32_t bins, float fs) {
    const float A = s.StImPhAmp;
    const float f_lo = s.MpImagF1[0];
    const float f_hi = s.MpImagF1[1];
    if (A == curve_amplifier_ && bins == curve_bins_ && f_lo == curve_low_ && f_hi == curve_high_)
        return;
    curve_amplifier_ = A;
    curve_bins_ = bins;
    curve_low_ = f_lo;
    curve_high_ = f_hi;
    const float n = static_cast<float>(fft_size);
    const float lo_f = std::trunc(f_lo * n / fs);
    const float hi_f = std::trunc(f_hi * n / fs);
    const bool everywhere = !(lo_f > 0.0f) && !(hi_f > 0.0f);
    const int32_t b_lo = static_cast<int32_t>(std::clamp(lo_f, -1e6f, 1e6f));
    const int32_t b_hi = static_cast<int32_t>(std::clamp(hi_f, -1e6f, 1e6f));
    for (int32_t k = 0; k < bins; ++k) {
        const float t = everywhere ? 1.0f
                                   : clamp01_nan_kept(static_cast<float>(k - b_lo) /
                                                    static_cast<float>(std::max(1, b_hi - b_lo)));
        phase_curve[static_cast<std::size_t>(k)] = (1.0f - t) + t * A;
    }
}

// The separation gain follows the last block's measured separation.
void StereoPhaseProcessor::follow_separation(const StereoImageRecord& s) {
    const float mA = s.StImLim;
    const float mS = s.StImMxPh;
    if (level_sum > 0.0f) {
        const float root = mA > 0.0f ? 1.0f / std::sqrt(mA) : 0.0f;
        const float r = (separation_sum / level_sum) * root;
        if (r < 0.975f * mS) separation_gain = std::min(1.0f, separation_gain + 0.01f);
        if (r > 1.025f * mS) separation_gain = std::max(0.0f, separation_gain - 0.01f);
    }
    separation_sum = 0.0f;
    level_sum = 0.0f;
}

namespace {

// A bin's terms of the statistics when no image pass changes it (its
// magnitudes and its mid are the same before and after, so the sums out
// take the same terms as the sums in).
struct StillBinTerms {
    float level;    // the channels' mean magnitude
    float side;     // its part beyond the mid's magnitude
    float balance;  // |aL - aR|
    float sum;      // aL + aR
};

inline StillBinTerms still_bin_terms(Bin L, Bin R) {
    const float aL = magnitude(L);
    const float aR = magnitude(R);
    const float aM = magnitude(0.5f * (L + R));
    const float avg = 0.5f * (aL + aR);
    const float q = (avg + kTiny) / aM;
    return {avg, avg * (1.0f - 1.0f / q), std::fabs(aL - aR), aL + aR};
}

}  // namespace

// The statistics of a block that no image pass changes. The terms of four
// bins at a time take the scalar operations in the same order per bin; the
// sums add them in bin order.
ImageSums StereoPhaseProcessor::still_image_sums(const float* left, const float* right,
                                                 int32_t bins) const {
    constexpr int32_t kGroup = 64;
    alignas(16) float level[kGroup];
    alignas(16) float side[kGroup];
    alignas(16) float balance[kGroup];
    alignas(16) float sum[kGroup];
    ImageSums sums;
    for (int32_t from = 0; from < bins; from += kGroup) {
        const int32_t count = std::min(kGroup, bins - from);
        int32_t j = 0;
#if defined(__SSE2__)
        const __m128 tiny = _mm_set1_ps(kTiny);
        const __m128 half = _mm_set1_ps(0.5f);
        const __m128 one = _mm_set1_ps(1.0f);
        const __m128 sign = _mm_set1_ps(-0.0f);
        for (; j + 4 <= count; j += 4) {
            const float* l = left + 2 * (from + j);
            const float* r = right + 2 * (from + j);
            const __m128 l01 = _mm_loadu_ps(l), l23 = _mm_loadu_ps(l + 4);
            const __m128 r01 = _mm_loadu_ps(r), r23 = _mm_loadu_ps(r + 4);
            const __m128 lre = _mm_shuffle_ps(l01, l23, _MM_SHUFFLE(2, 0, 2, 0));
            const __m128 lim = _mm_shuffle_ps(l01, l23, _MM_SHUFFLE(3, 1, 3, 1));
            const __m128 rre = _mm_shuffle_ps(r01, r23, _MM_SHUFFLE(2, 0, 2, 0));
            const __m128 rim = _mm_shuffle_ps(r01, r23, _MM_SHUFFLE(3, 1, 3, 1));
            auto mag = [tiny](__m128 re, __m128 im) {
                return _mm_sqrt_ps(
                    _mm_add_ps(_mm_add_ps(_mm_mul_ps(re, re), _mm_mul_ps(im, im)), tiny));
            };
            const __m128 aL = mag(lre, lim);
            const __m128 aR = mag(rre, rim);
            const __m128 aM = mag(_mm_mul_ps(half, _mm_add_ps(lre, rre)),
                                  _mm_mul_ps(half, _mm_add_ps(lim, rim)));
            const __m128 avg = _mm_mul_ps(half, _mm_add_ps(aL, aR));
            const __m128 q = _mm_div_ps(_mm_add_ps(avg, tiny), aM);
            _mm_store_ps(level + j, avg);
            _mm_store_ps(side + j, _mm_mul_ps(avg, _mm_sub_ps(one, _mm_div_ps(one, q))));
            _mm_store_ps(balance + j, _mm_andnot_ps(sign, _mm_sub_ps(aL, aR)));
            _mm_store_ps(sum + j, _mm_add_ps(aL, aR));
        }
#endif
        for (; j < count; ++j) {
            const StillBinTerms t = still_bin_terms(load(left, from + j), load(right, from + j));
            level[j] = t.level;
            side[j] = t.side;
            balance[j] = t.balance;
            sum[j] = t.sum;
        }
        for (j = 0; j < count; ++j) {
            sums.level_in += level[j];
            sums.side_in += side[j];
            sums.balance_in += balance[j];
            sums.magnitude += sum[j];
        }
    }
    sums.level_out = sums.level_in;
    sums.side_out = sums.side_in;
    sums.balance_out = sums.balance_in;
    return sums;
}

// The image passes bin by bin (in place), with the sums of the statistics.
ImageSums StereoPhaseProcessor::image_bins(float* left, float* right, int32_t bins, float fs,
                                           const StereoImageRecord& s, const ImagePasses& passes) {
    if (!passes.extra && !passes.shaping && !passes.width && !passes.mono)
        return still_image_sums(left, right, bins);
    const float w = s.StImWidt;
    const float x = s.StImPhas;
    const float m = s.StImStSt;
    // The bass zone: up to b1 the bass is centred (or the amplifier held at
    // 1), ramping to the curve by b2.
    const float n = static_cast<float>(fft_size);
    const int32_t b1 = s.StImCBas != 0 ? std::max(6, static_cast<int32_t>(200.0f * n / fs)) : 6;
    const int32_t b2 = s.StImCBas != 0 ? std::max(12, static_cast<int32_t>(400.0f * n / fs)) : 12;
    const float extra_c = std::cos(kPi * x);
    const float extra_s = std::sin(kPi * x);
    ImageSums sums;
    for (int32_t k = 0; k < bins; ++k) {
        Bin L = load(left, k);
        Bin R = load(right, k);
        float aL = magnitude(L);
        float aR = magnitude(R);
        const Bin M = 0.5f * (L + R);
        const float aM = magnitude(M);
        const float avg = 0.5f * (aL + aR);
        const float q = (avg + kTiny) / aM;
        sums.level_in += avg;
        sums.side_in += avg * (1.0f - 1.0f / q);
        if (passes.shaping)
            shape_bin(L, R, M, aL, aR, aM, q, bin_shaping_gain(s, k, b1, b2), s.StImLim,
                      separation_gain, separation_sum, level_sum);
        aL = magnitude(L);
        aR = magnitude(R);
        sums.balance_in += std::fabs(aL - aR);
        sums.magnitude += aL + aR;
        if (passes.width) widen(L, R, aL, aR, w);
        sums.balance_out += std::fabs(aL - aR);
        if (passes.extra) {
            R = turned(R, extra_c, extra_s);
            aR = magnitude(R);  // the turned channel's own, for the sums and the last step
        }
        {
            const Bin Mo = 0.5f * (L + R);
            const float avgo = 0.5f * (aL + aR);
            const float qo = (avgo + kTiny) / magnitude(Mo);
            sums.level_out += avgo;
            sums.side_out += avgo * (1.0f - 1.0f / qo);
        }
        if (passes.mono) mono_or_stereo(L, R, aL, aR, m);
        store(left, k, L);
        store(right, k, R);
    }
    return sums;
}

// The phase amplifier of bin k in the bass zone: with the bass centred 0 up
// to b1 and ramping to the curve by b2, else held at 1 up to b1 where it
// would widen, ramping by b2.
float StereoPhaseProcessor::bin_shaping_gain(const StereoImageRecord& s, int32_t k, int32_t b1,
                                             int32_t b2) const {
    float g = phase_curve[static_cast<std::size_t>(k)];
    const float ramp = static_cast<float>(k - b1) / (static_cast<float>(b2 - b1) + 0.5f);
    if (s.StImCBas != 0) {
        if (k <= b1)
            g = 0.0f;
        else if (k <= b2)
            g = g * ramp;
    } else if (g > 1.0f && k <= b2) {
        g = k <= b1 ? 1.0f : 1.0f + (g - 1.0f) * ramp;
    }
    return g;
}

void StereoPhaseProcessor::publish_meters() {
    bool changed = azimuth_slope != shown_slope_;
    shown_slope_ = azimuth_slope;
    for (std::size_t i = 0; i < meter_image.size(); ++i) {
        changed = changed || meter_image[i].get() != image_stats[i];
        meter_image[i].set(image_stats[i]);
    }
    if (changed) display_changed.store(1, std::memory_order_relaxed);
}

}  // namespace vantrel
