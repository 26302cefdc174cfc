#include "modules/stereo/stereo_delay.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/block_helpers.h"
#include "engine/float_convert.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "engine/unit_clamp.h"

namespace vantrel {

namespace {

// A delay of d samples (a product in single precision), truncated and held
// to the ring.
int32_t delay_samples(float d) {
    return truncate_to_range(d, 0, DelayRing::kMaxDelay);
}

// A detector value that has run away (4e14 or more in magnitude, or not a
// number) starts again at 1.
float settled(float v) { return v > -4e14f && v < 4e14f ? v : 1.0f; }

}  // namespace

// ------------------------------------------------------------ channel delay

void ChannelDelay::prepare(const StreamFormat& format,
                           const ChannelDelaySettings& delay_settings) {
    rate = format.rate;
    delay_ = delay_samples(rate * std::fabs(delay_settings.StAzChan));
    channel_ = delay_settings.StAzChan > 0.0f ? 1 : 0;
}

void ChannelDelay::process(const BufferCall& call) {
    if (call.signal == nullptr || call.block.format == nullptr || delay_ == 0) return;
    const StreamFormat& format = *call.block.format;
    float* x = planar_channel(call.signal, channel_);
    const int32_t frames = call.block.frames > 0 ? call.block.frames : format.size;
    line_.run(overlap_windows(&format, frames), x, delay_, [&](int32_t i, float y) { x[i] = y; });
}

// ------------------------------------------------------------- stereo delay

StereoDelay::StereoDelay() { reset(); }

void StereoDelay::reset() {
    detector_ = StereoDelayDetector{};
    monitor_ = {1.0f, 1.0f, 1.0f};
}

void StereoDelay::prepare(const StreamFormat& format, const StereoDelaySettings& delay_settings) {
    settings_ = delay_settings;
    set_order(format.order);
    // A format without a rate (before the stream has one) counts as
    // 44,100 Hz, so the band limit's bins never divide by 0.
    rate = format.rate > 0.0f ? format.rate : 44100.0f;
    build_tables();
    prepared_ = true;
}

void StereoDelay::build_tables() {
    const StereoDelaySettings& s = settings_;
    const float keys[3] = {1.0f + s.StDlAtRS, s.StDlAtAS, s.StDlSOIT};
    // A key that is not a number never equals its copy: the tables are
    // built again.
    if (keys[0] == table_keys_[0] && keys[1] == table_keys_[1] && keys[2] == table_keys_[2])
        return;
    std::copy(std::begin(keys), std::end(keys), table_keys_.begin());
    for (int32_t i = 0; i <= 200; ++i) {
        const float x = static_cast<float>(i) * 0.1f;
        const auto k = static_cast<std::size_t>(i);
        release_table_[k] = std::pow(keys[0], x);
        attack_table_[k] = 1.0f - std::pow(1.0f - keys[1], x);
        switch_off_table_[k] = 1.0f - std::pow(1.0f - keys[2], x);
    }
}

void StereoDelay::band_limit(float* x) {
    const StereoDelaySettings& s = settings_;
    const int32_t size = fft_size;
    const int32_t half = size / 2;
    auto bin = [&](float f) {
        const float k = std::trunc(0.5f + f * static_cast<float>(size) / rate);
        return !(k >= 0.0f) ? 0 : k >= static_cast<float>(half) ? half : static_cast<int32_t>(k);
    };
    int32_t k1 = bin(s.StDlHipS), k2 = bin(s.StDlHipE);
    const int32_t k3 = bin(s.StDlLopS), k4 = bin(s.StDlLopE);
    if (size < 512) k1 = k2 = 0;
    const float end = s.StDlLopL;
    fft_forward_in_place(*this, x, fft_order);
    auto scale = [&](int32_t k, float g) {
        x[2 * k] *= g;
        x[2 * k + 1] *= g;
    };
    for (int32_t k = 0; k < k1; ++k) scale(k, 0.0f);
    for (int32_t k = k1; k < k2; ++k)
        scale(k, static_cast<float>(k - k1 + 1) / static_cast<float>(k2 - k1 + 1));
    for (int32_t k = k3; k < k4; ++k)
        scale(k, 1.0f - static_cast<float>(k - k3 + 1) * (1.0f - end) /
                            static_cast<float>(k4 - k3 + 1));
    for (int32_t k = k4; k <= half; ++k) scale(k, end);
    inverse_fft(x, fft_order);
}

StereoDelayStep StereoDelay::detector_step() const {
    const StereoDelaySettings& s = settings_;
    const float n = std::clamp(s.StDl2nd, 1.0f, 1024.0f);
    StereoDelayStep k;
    k.rf = 1.0f - s.StDlPFRS;
    k.af = s.StDlPFAS;
    k.rn = std::pow(k.rf, n);
    k.an = 1.0f - std::pow(1.0f - k.af, n);
    k.ad = s.StDlPDAS;
    k.rd = 1.0f - s.StDlPDRS;
    k.rv = 1.0f - s.StDlPDR2 * s.StDlPDRS;
    k.kg = 1.0f - s.StDlMETH;
    k.dr = 1.0f - s.StDlPDFS;
    k.span = 1.0f / std::max(0.1f, s.StDlMaxZ - s.StDlMax);
    k.w0 = 1.0f / std::max(0.01f, s.StDlMinZ);
    k.w1 = 1.0f / std::max(0.001f, s.StDlMinZ);
    k.B = s.StDlLvl;
    k.LB = s.StDlMax;
    k.contrast_mid = s.StDlPDCM;
    k.contrast_side = s.StDlPDCS;
    k.speedup = s.StDlPDSM;
    k.volume_share = s.StDlPVES;
    k.release_table = release_table_.data();
    k.attack_table = attack_table_.data();
    k.switch_off_table = switch_off_table_.data();
    return k;
}

// The smoothing, switch-off, width and volume from the two width quotients.
float StereoDelayStep::finish(StereoDelayDetector& d, float W, float V2) const {
    // The smoothing speeds up after rises (index 10 .. 200 of the tables).
    // A negative speed-up multiplier from a settings file would point below
    // the tables: such a speed takes index 0.
    const float speed = 10.0f * std::min(20.0f, 1.0f + speedup * d.speedup_sum);
    const int32_t k = speed >= 0.0f ? std::min(200, static_cast<int32_t>(0.5f + speed)) : 0;
    const auto ki = static_cast<std::size_t>(k);
    const float t = std::min(1.0f, d.attenuation * release_table[ki]);
    d.attenuation = t - std::max(0.0f, t - LB / std::max(LB, V2)) * attack_table[ki];
    const float so = switch_off_table[ki];
    d.switch_off_gain = clamp01(d.switch_off_gain * (1.0f - so) + (1.0f - (W - LB) * span) * so);
    d.width_state = std::min(3.0f, d.width_state * (1.0f - so) + std::min(24.0f, w1 * W) * so);
    d.volume_factor = (1.0f - volume_share) + volume_share * std::min(1.0f, d.contrast_gain);
    return d.volume_factor * clamp01_nan_to_one(d.width_state - 1.0f) *
           d.switch_off_gain * (B / 2.0f) * d.attenuation;
}

float StereoDelayStep::run_plain(StereoDelayDetector& d, float m, float sd) const {
    const float P = m * m;
    const float S = sd * sd;
    d.mid_follow = rf * d.mid_follow + af * std::max(0.0f, P - rf * d.mid_follow);
    d.side_follow = rf * d.side_follow + af * std::max(0.0f, S - rf * d.side_follow);
    d.mid_fast = rn * d.mid_fast + an * std::max(0.0f, P - rn * d.mid_fast);
    d.side_fast = rn * d.side_fast + an * std::max(0.0f, S - rn * d.side_fast);
    const float peak = rd * d.mid_peak + ad * std::max(0.0f, P - rd * d.mid_peak);
    const float rise = (peak + 1.0f) / (d.mid_peak + 1.0f) - 1.0f;
    d.mid_peak = peak;
    d.side_volume = rv * d.side_volume + ad * std::max(0.0f, S - rv * d.side_volume);
    d.mid_volume = rv * d.mid_volume + ad * std::max(0.0f, P - rv * d.mid_volume);
    d.speedup_sum = d.speedup_sum * dr + std::max(0.0f, rise);
    d.mid_rise = std::max(1e-9f, std::max(0.0f, d.mid_volume - d.mid_volume_prev) +
                                     std::max(rd * d.mid_rise, 0.5f * d.mid_volume));
    d.mid_volume_prev = d.mid_volume;
    d.side_rise = std::max(1e-9f, std::max(0.0f, d.side_volume - d.side_volume_prev) +
                                      std::max(rd * d.side_rise, 0.5f * d.side_volume));
    d.side_volume_prev = d.side_volume;
    const float a = std::min(1.0f, d.mid_rise / std::max(0.1f, d.mid_volume));
    const float b = std::min(1.0f, d.side_rise / std::max(0.1f, d.side_volume));
    const float c = std::min({1.0f, (2.0f * a - 1.0f) * contrast_mid, (2.0f * b - 1.0f) * contrast_side});
    d.contrast_gain = std::max(kg * d.contrast_gain, c);
    const float sf = std::sqrt(d.side_fast), mf = std::sqrt(d.mid_fast);
    const float sl = std::sqrt(d.side_follow), ml = std::sqrt(d.mid_follow);
    const float W = std::min((sf + 1.0f) / (w0 + mf), (sl + 1.0f) / (w0 + ml));
    const float V2 = std::min((B * sl + 1.0f) / (w0 + ml), (B * sf + 1.0f) / (w0 + mf));
    return finish(d, W, V2);
}

#if defined(__SSE2__)
float StereoDelayStep::run(StereoDelayDetector& d, float m, float sd) const {
    const float P = m * m;
    const float S = sd * sd;
    const __m128 zero = _mm_setzero_ps();
    const __m128 one = _mm_set1_ps(1.0f);
    // The four followers (mid, side, fast mid, fast side) at once:
    // r x + a max(0, power - r x) each. _mm_max_ps(v, 0) is max(0, v) for
    // every v, NaN and signed zero included.
    const __m128 x = _mm_setr_ps(d.mid_follow, d.side_follow, d.mid_fast, d.side_fast);
    const __m128 r = _mm_setr_ps(rf, rf, rn, rn);
    const __m128 a4 = _mm_setr_ps(af, af, an, an);
    const __m128 power = _mm_setr_ps(P, S, P, S);
    const __m128 rx = _mm_mul_ps(r, x);
    const __m128 f = _mm_add_ps(rx, _mm_mul_ps(a4, _mm_max_ps(_mm_sub_ps(power, rx), zero)));
    alignas(16) float fv[4];
    _mm_store_ps(fv, f);
    d.mid_follow = fv[0];
    d.side_follow = fv[1];
    d.mid_fast = fv[2];
    d.side_fast = fv[3];
    const float peak = rd * d.mid_peak + ad * std::max(0.0f, P - rd * d.mid_peak);
    const float peak_before = d.mid_peak;
    d.mid_peak = peak;
    d.side_volume = rv * d.side_volume + ad * std::max(0.0f, S - rv * d.side_volume);
    d.mid_volume = rv * d.mid_volume + ad * std::max(0.0f, P - rv * d.mid_volume);
    d.mid_rise = std::max(1e-9f, std::max(0.0f, d.mid_volume - d.mid_volume_prev) +
                                     std::max(rd * d.mid_rise, 0.5f * d.mid_volume));
    d.mid_volume_prev = d.mid_volume;
    d.side_rise = std::max(1e-9f, std::max(0.0f, d.side_volume - d.side_volume_prev) +
                                      std::max(rd * d.side_rise, 0.5f * d.side_volume));
    d.side_volume_prev = d.side_volume;
    // The peak's rise and both rise ratios in one division.
    alignas(16) float qv[4];
    _mm_store_ps(qv, _mm_div_ps(_mm_setr_ps(peak + 1.0f, d.mid_rise, d.side_rise, 1.0f),
                                _mm_setr_ps(peak_before + 1.0f, std::max(0.1f, d.mid_volume),
                                            std::max(0.1f, d.side_volume), 1.0f)));
    const float rise = qv[0] - 1.0f;
    d.speedup_sum = d.speedup_sum * dr + std::max(0.0f, rise);
    const float a = std::min(1.0f, qv[1]);
    const float b = std::min(1.0f, qv[2]);
    const float c = std::min({1.0f, (2.0f * a - 1.0f) * contrast_mid, (2.0f * b - 1.0f) * contrast_side});
    d.contrast_gain = std::max(kg * d.contrast_gain, c);
    // The roots (ml, sl, mf, sf), then the four width quotients
    // (sf + 1) / (w0 + mf), (sl + 1) / (w0 + ml), (B sl + 1) / (w0 + ml),
    // (B sf + 1) / (w0 + mf) in one division.
    const __m128 root = _mm_sqrt_ps(f);
    const __m128 upper = _mm_shuffle_ps(root, root, _MM_SHUFFLE(3, 1, 1, 3));
    const __m128 lower = _mm_shuffle_ps(root, root, _MM_SHUFFLE(2, 0, 0, 2));
    const __m128 scaled = _mm_mul_ps(upper, _mm_setr_ps(1.0f, 1.0f, B, B));  // 1 x is exact
    _mm_store_ps(qv, _mm_div_ps(_mm_add_ps(scaled, one), _mm_add_ps(_mm_set1_ps(w0), lower)));
    const float W = std::min(qv[0], qv[1]);
    const float V2 = std::min(qv[2], qv[3]);
    return finish(d, W, V2);
}
#else
float StereoDelayStep::run(StereoDelayDetector& d, float m, float sd) const {
    return run_plain(d, m, sd);
}
#endif

void StereoDelay::detect(const float* mid, const float* side, float* g, const OverlapWindows& win) {
    const int32_t N = win.frames;
    const int32_t V = win.overlap;
    const int32_t H = N - V;
    const StereoDelayStep detector = detector_step();
    StereoDelayDetector d = detector_;
    auto step = [&](float m, float sd, int32_t i) { g[i] = detector.run(d, m, sd); };
    // The previous block's tail crossfaded in, the middle, and the tail
    // unwindowed (saved crossfaded for the next block). The state stands
    // for the next block once the hop's H frames are through; the frames
    // after it run on and are run again by the next block.
    const float* c = win.crossfade;
    const float* u = win.normalising;
    if (H == 0) detector_ = d;
    for (int32_t i = 0; i < V; ++i)
        step(mid[i] * c[i] + carry_mid_[static_cast<std::size_t>(i)],
             side[i] * c[i] + carry_side_[static_cast<std::size_t>(i)], i);
    if (H == V) detector_ = d;
    for (int32_t i = V; i < H; ++i) step(mid[i], side[i], i);
    if (H > V) detector_ = d;
    for (int32_t i = H; i < N; ++i) {
        carry_mid_[static_cast<std::size_t>(i - H)] = mid[i] * c[i];
        carry_side_[static_cast<std::size_t>(i - H)] = side[i] * c[i];
        step(mid[i] * u[i], side[i] * u[i], i);
    }
}

void StereoDelay::process(const BufferCall& call) {
    if (!prepared_ || call.signal == nullptr || call.block.format == nullptr) return;
    const StreamFormat& format = *call.block.format;
    if (format.pool == nullptr) return;
    ScratchPool& pool = *format.pool;
    const StereoDelaySettings& s = settings_;
    attach_context(call.block.context);
    const int32_t N = std::min(fft_size, 4096);
    OverlapWindows win = overlap_windows(&format, N);
    if (win.edge == nullptr) return;  // the detector needs the block's windows
    const int32_t Q = delay_samples(rate * 0.001f * std::fabs(s.StDlChan));
    float* left = planar_channel(call.signal, 0);
    float* right = planar_channel(call.signal, 1);

    // Mid (L + R) and side (L - R), band-limited.
    float* ms = claim_ss_labelled(pool, "mono_stereo_r");
    float* mid = ms;
    float* side = ms + kChannelStride;
    for (int32_t i = 0; i < N; ++i) {
        mid[i] = left[i] + right[i];
        side[i] = left[i] - right[i];
    }
    band_limit(mid);
    band_limit(side);

    // Detector state that has run away starts again.
    StereoDelayDetector& d = detector_;
    for (float* v : {&d.mid_follow, &d.side_follow, &d.mid_fast, &d.side_fast, &d.attenuation,
                     &d.switch_off_gain, &d.width_state, &d.contrast_gain, &d.mid_peak,
                     &d.side_volume, &d.mid_volume, &d.mid_volume_prev, &d.side_volume_prev})
        *v = settled(*v);

    float* g = claim_ss_labelled(pool, "multiply_values");
    detect(mid, side, g, win);

    // The gain looks ahead by La samples (a multiple of 8, at most the block).
    const float ahead = std::trunc(rate * 0.001f * s.StDlLook + 0.5f);
    const int32_t La = !(ahead >= 0.0f) ? 0
                       : ahead >= static_cast<float>(N)
                           ? N
                           : std::min(N, (static_cast<int32_t>(ahead) + 7) / 8 * 8);
    for (int32_t i = 0; i < N - La; ++i) side[i] *= std::min(g[i], g[i + La]);
    for (int32_t i = N - La; i < N; ++i) side[i] *= std::min(g[i], g[N - 1]);

    monitor_[0] =
        clamp01_nan_to_one(d.width_state - 1.0f) * d.attenuation * d.switch_off_gain;
    monitor_[1] = (std::sqrt(d.side_follow) + 1.0f) / (std::sqrt(d.mid_follow) + 1.0f);
    monitor_[2] = monitor_[1] * s.StDlLvl * monitor_[0] * d.volume_factor;

    // The delayed side into both channels, in opposite senses.
    line_.run(win, side, Q, [&](int32_t i, float y) {
        left[i] += y;
        right[i] -= y;
    });
    release_ss(pool, g);
    release_ss(pool, ms);
    publish_meters();
}

void StereoDelay::publish_meters() {
    for (std::size_t i = 0; i < meter.size(); ++i) meter[i].set(monitor_[i]);
}

}  // namespace vantrel
