/*
 * Applies two user-drawn frequency curves to the stream, one of gains in dB and one of delays in
 * milliseconds. The gain curve becomes a table of bin factors that multiplies a block's spectrum.
 * The delay curve becomes an all-pass impulse response, which is cut to a short run of taps and
 * handed to a filter that convolves the overlapping blocks directly or by FFT. Both equalisers do
 * their curve work in prepare, which must run before process, since process returns at once until
 * prepared_ is set. The placement of the cut is a separate function, so that the latency can be
 * worked out without building the response.
 */
#include "modules/stereo/equalizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/block_helpers.h"
#include "engine/float_convert.h"
#include "engine/dsp/log_curve.h"
#include "engine/dsp/small_maths.h"
#include "engine/stream_format.h"
#include "modules/shared/fft_filter_module.h"

namespace vantrel {

namespace {

constexpr float kPi = 3.14159265358979323846f;

}  // namespace

// ------------------------------------------------------------- the equaliser

Equalizer::Equalizer(const EqualizerSettings* eq_settings) {
    if (eq_settings != nullptr) {
        settings_ = *eq_settings;
        has_settings_ = true;
    }
    rate = 0.0f;
    set_order(12);
}

// The curve is compared by its change_counter, not by its points, so an edit must come with a new
// counter value to reach the gains.
void Equalizer::update_gains(const EqualizerCurve& curve) {
    if (rate == cached_rate_ && curve.change_counter == cached_count_ && fft_size == cached_size_)
        return;
    cached_rate_ = rate;
    cached_count_ = curve.change_counter;
    cached_size_ = fft_size;
    const int32_t half = half_size;
    log_curve_to_bins(curve, rate, fft_size, bin_levels.data(), 0);
    // The last bin, at half the rate, takes the level of its neighbour, whatever the curve
    // conversion left there.
    bin_levels[static_cast<std::size_t>(half)] = bin_levels[static_cast<std::size_t>(half - 1)];
    max_gain = 0.0f;
    for (int32_t k = 0; k <= half; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Decibels to a linear factor, 10^(dB / 20): 6 dB gives 10^0.3, about 2.0, and 0 dB gives
        // exactly 1.
        bin_gains[i] = std::pow(10.0f, bin_levels[i] * 0.05f);
        max_gain = std::max(max_gain, bin_gains[i]);
    }
}

void Equalizer::prepare(const StreamFormat& format, const EqualizerSettings& eq_settings) {
    settings_ = eq_settings;
    has_settings_ = true;
    rate = format.rate;
    const int32_t order = std::clamp(format.order, 1, 12);  // N / 2 + 1 bins fit the tables
    // The order comes before the gains, because update_gains reads fft_size and half_size.
    if (order != fft_order) set_order(order);
    update_gains(settings_.EqPeq);
    level_ = level_for(format);
    prepared_ = true;
}

// Finds the largest gain of the stored curve at the given format. It works in a local table, so
// bin_levels and bin_gains keep their contents. It reads settings_, which prepare therefore stores
// first.
float Equalizer::level_for(const StreamFormat& format) {
    const int32_t n = int32_t{1} << std::clamp(format.order, 1, 12);
    const EqualizerCurve& curve = settings_.EqPeq;
    // The same inputs, bit for bit, give the same level.
    LevelKey& key = level_key_;
    // Unlike update_gains, this test compares the points themselves and leaves change_counter out.
    // The point comparison covers the whole array, including entries past point_count.
    if (key.size == n && std::memcmp(&key.rate, &format.rate, sizeof(float)) == 0 &&
        key.point_count == curve.point_count && key.end_marker == curve.end_marker &&
        std::memcmp(key.points.data(), curve.points.data(), sizeof(float) * curve.points.size()) ==
            0)
        return level_;
    std::array<float, kBins> levels;
    log_curve_to_bins(curve, format.rate, n, levels.data(), 0);
    levels[static_cast<std::size_t>(n / 2)] = levels[static_cast<std::size_t>(n / 2 - 1)];
    // The range ends after bin n / 2: the table is sized for the largest FFT and is not
    // initialised, so the entries beyond hold no levels.
    const float top = *std::max_element(levels.begin(), levels.begin() + n / 2 + 1);
    level_ = std::pow(10.0f, top * 0.05f);  // the largest gain: the gain of the largest level
    key.points = curve.points;
    key.point_count = curve.point_count;
    key.end_marker = curve.end_marker;
    key.rate = format.rate;
    key.size = n;
    return level_;
}

void Equalizer::process(const EqualizerCall& call) {
    if (!prepared_ || call.signal == nullptr || call.block.format == nullptr) return;
    attach_context(call.block.context);
    uint8_t own_toggle = 0;
    uint8_t& toggle = call.toggle != nullptr ? *call.toggle : own_toggle;
    const int32_t half = half_size;
    for_each_channel(call.block.channels, toggle, [&](int32_t ch) {
        filter_in_frequency(*this, planar_channel(call.signal, ch), fft_order, [&](float* x) {
            // Real and imaginary parts get the same real factor, so the filter alters the level of
            // a bin but not its phase. The loop includes bin half.
            for (int32_t k = 0; k <= half; ++k) {
                x[2 * k] *= bin_gains[static_cast<std::size_t>(k)];
                x[2 * k + 1] *= bin_gains[static_cast<std::size_t>(k)];
            }
        });
    });
}

// --------------------------------------------------------- the phase equaliser

PhaseEqualizer::PhaseEqualizer(const PhaseEqualizerSettings* eq_settings) {
    if (eq_settings != nullptr) {
        settings_ = *eq_settings;
        has_settings_ = true;
    }
    fir = make_module<PhaseEqualizerFir>();
    rate = 0.0f;
    set_order(12);
}

// Turns the delay curve into the filter's taps: delays per bin, phase turns, inverse FFT, fades,
// then the cut. It uses the fixed response size, not the block's FFT order, so a change of order
// alone does not rebuild the taps.
void PhaseEqualizer::update_response(const EqualizerCurve& curve) {
    if (fir == nullptr || !has_settings_) return;
    const float lookahead = settings_.PhLookA;
    const float slope = settings_.PhLookASlope;
    if (rate == cached_rate_ && curve.change_counter == cached_count_ &&
        cached_size_ == kResponseSize && lookahead == cached_lookahead_ && slope == cached_slope_ &&
        extra_delay_ == cached_extra_delay_) {
        return;
    }
    cached_extra_delay_ = extra_delay_;
    cached_rate_ = rate;
    cached_count_ = curve.change_counter;
    cached_size_ = kResponseSize;
    cached_lookahead_ = lookahead;
    cached_slope_ = slope;
    const float r = rate;
    constexpr int32_t kHalf = kResponseSize / 2;

    // The delays on the bins of the 16384-point FFT.
    log_curve_to_bins(curve, r, kResponseSize, delay_bins.data(), 0);
    delay_bins[kHalf] = delay_bins[kHalf - 1];

    // The all-pass: an impulse at the middle, each bin turned by the running
    // sum of the delays (e half-turns per bin per millisecond), counted from
    // the first bin of the smallest delay.
    response.fill(0.0f);
    // The impulse sits at sample 8192 of 16384, which leaves equal room for bins moved earlier and
    // later before the circular response wraps round.
    response[kHalf] = 1.0f;
    fft_forward_in_place(*this, response.data(), kResponseOrder);
    // At 48,000 Hz a bin is 2.93 Hz wide, and 1 ms across 2.93 Hz is 0.00293 turns, so e is about
    // 0.00586 half-turns.
    const float e = 237.34177f / (1944809984.0f / r);
    int32_t first_smallest = 0;
    for (int32_t k = 1; k <= kHalf; ++k)
        if (delay_bins[static_cast<std::size_t>(k)] <
            delay_bins[static_cast<std::size_t>(first_smallest)])
            first_smallest = k;
    // The offset cancels the running sum at the first smallest bin, so p is zero there. If that is
    // bin 0, the offset stays 0.
    float reference = 0.0f;
    if (first_smallest > 0) {
        float sum = 0.0f;
        for (int32_t k = 0; k <= first_smallest; ++k)
            sum += delay_bins[static_cast<std::size_t>(k)];
        reference = -e * sum;
    }
    float sum = 0.0f;
    // These starting values also act as limits: smallest never exceeds 10 and largest never falls
    // below -10. phase_equalizer_latency starts from the same pair and has to, or its cut would
    // differ from this one.
    float smallest = 10.0f;
    float largest = -10.0f;
    for (int32_t k = 0; k <= kHalf; ++k) {
        const float d = delay_bins[static_cast<std::size_t>(k)];
        sum += d;
        smallest = std::min(smallest, d);
        largest = std::max(largest, d);
        const float p = reference + e * sum;
        const float c = std::cos(p * kPi);
        const float s = std::sin(p * kPi);
        float& re = response[static_cast<std::size_t>(2 * k)];
        float& im = response[static_cast<std::size_t>(2 * k + 1)];
        const float a = re;
        const float b = im;
        // Multiplies the bin by cos(pi p) - i sin(pi p). The magnitude is unchanged; a growing p
        // along the bins moves the sound later.
        re = a * c + b * s;
        im = b * c - a * s;
    }
    inverse_fft(response.data(), kResponseOrder);

    // The cut: from a margin before the largest delay to the look-ahead
    // after the smallest one.
    auto R = [&](int32_t n) -> float& {
        // Reads the response backwards in time, so rising n gives the oldest-first order of the
        // taps. Valid n run from 1 (the last sample) to 16384 (the first).
        return response[static_cast<std::size_t>(kResponseSize - n)];
    };
    const PhaseEqualizerCut cut = phase_equalizer_cut(smallest, largest, r, lookahead, slope);
    const int32_t base = cut.base;
    const int32_t fade_in = cut.fade_in;
    const int32_t u = cut.end;
    const int32_t fade_out = cut.fade_out;
    // Ramps up from 1 / fade_in at base + 1 to 1 at base + fade_in. With a negative base the ramp
    // would begin outside the response, so it is skipped.
    if (base >= 0 && fade_in >= 1)
        for (int32_t n = base + 1; n <= base + fade_in && n <= kResponseSize; ++n)
            R(n) *= static_cast<float>(n - base) / static_cast<float>(fade_in);
    const float step = fast_reciprocal(static_cast<float>(fade_out));  // the fade-out's 1 / E
    // The mirror of the fade-in: the factor is 1 at n = u + 2 - fade_out and falls to 1 / fade_out
    // at n = u + 1. The test on u keeps u + 1 within the response.
    if (u < kResponseSize && fade_out >= 1)
        for (int32_t n = std::max(1, u + 2 - fade_out); n <= u + 1; ++n)
            R(n) *= static_cast<float>(u + 2 - n) * step;
    const int32_t s = cut.first;
    int32_t T = cut.taps;
    if (T >= 1) {
        for (int32_t i = 0; i < T; ++i) fir->taps[static_cast<std::size_t>(i)] = R(s + 1 + i);
        // The extra delay: the newest taps (the response's first samples)
        // are zero.
        if (T + extra_delay_ <= PhaseEqualizerFir::kMaxTaps) {
            // Taps run from oldest to newest input, so zeros appended at the end push the whole
            // response later. If they do not fit in kMaxTaps, none are added.
            std::fill_n(fir->taps.begin() + T, extra_delay_, 0.0f);
            T += extra_delay_;
        }
    } else {
        // The curve puts the whole cut outside the response (only at very
        // high rates with large negative delays): the step passes the
        // programme on, one sample late, instead of going silent.
        T = 1;
        fir->taps[0] = 1.0f;
    }
    fir->tap_count = T;
    // Tells the FFT path that its kernel spectrum is out of date; the next fast block rebuilds it.
    fir->taps_changed = 1;
}

PhaseEqualizerCut phase_equalizer_cut(float smallest, float largest, float rate, float lookahead,
                                      float slope) {
    // Positions count backwards like R, so a larger delay gives a smaller position. With zero
    // delays, lookahead 1 and slope 1: margin 16, end 8208, base 8176, fade_in 8, fade_out 16 and
    // 32 taps.
    constexpr int32_t kHalf = PhaseEqualizer::kResponseSize / 2;
    // The delays, the lookahead and its slope come from settings that may be
    // far outside their ranges: every position is held within a span that
    // no sum below can overflow, far wider than the response.
    constexpr int32_t kSpan = 1 << 24;
    auto position = [](float v) {
        return truncate_to_range(static_cast<double>(v), -kSpan, kSpan);
    };
    PhaseEqualizerCut cut;
    // The factor is a quarter more than the samples in a millisecond: at 48,000 Hz a delay of 1 ms
    // moves the position by 60 samples, while the sound moves by 48.
    const int32_t h = position(static_cast<float>(kHalf) - 0.0012500001f * smallest * rate);
    const int32_t m = position(static_cast<float>(kHalf) - 0.0012500001f * largest * rate);
    // A quarter of the spread plus 16: delays from 0 to 1 ms at 48,000 Hz give h = 8192, m = 8132
    // and a margin of 60 / 4 + 16 = 31.
    cut.margin = (h - m) / 4 + 16;
    const int32_t t = position(static_cast<float>(cut.margin) * lookahead + 0.5f);
    cut.fade_out = position(static_cast<float>(t) * slope + 0.5f);
    cut.end = h + t;
    cut.fade_in = cut.margin / 2;
    cut.base = m - cut.margin;
    cut.first = std::max(1, cut.base);
    // The count can be zero or negative when the cut misses the response; update_response and
    // latency both test for that.
    cut.taps = std::min(std::min(cut.end, PhaseEqualizer::kResponseSize - 1) - cut.first,
                        PhaseEqualizerFir::kMaxTaps);
    return cut;
}

int32_t PhaseEqualizerCut::latency() const {
    // Matches the single pass-through tap that update_response sets in this case.
    if (taps < 1) return 1;
    // Tap i is R[s + 1 + i]; the centre, response[8192], is R[8192].
    const int32_t centre_tap = PhaseEqualizer::kResponseSize / 2 - 1 - first;
    // Tap i reaches the output taps - i samples after its input. With first 8176 and 32 taps, the
    // centre is tap 15 and the latency 17. The extra delay of prepare is not counted.
    return std::max(0, taps - centre_tap);
}

// Repeats the delay steps of update_response, including the copied last bin, and skips the FFTs.
// The two must stay in step, or the reported latency will not match the filter.
int32_t phase_equalizer_latency(const PhaseEqualizerSettings& settings, float rate) {
    constexpr int32_t kHalf = PhaseEqualizer::kResponseSize / 2;
    std::vector<float> delays(static_cast<std::size_t>(kHalf) + 1);
    log_curve_to_bins(settings.PhEqPeq, rate, PhaseEqualizer::kResponseSize, delays.data(), 0);
    delays[kHalf] = delays[kHalf - 1];
    float smallest = 10.0f;
    float largest = -10.0f;
    for (const float d : delays) {
        smallest = std::min(smallest, d);
        largest = std::max(largest, d);
    }
    return phase_equalizer_cut(smallest, largest, rate, settings.PhLookA, settings.PhLookASlope)
        .latency();
}

void PhaseEqualizer::prepare(const StreamFormat& format, const PhaseEqualizerSettings& eq_settings,
                             int32_t extra_delay) {
    settings_ = eq_settings;
    extra_delay_ = std::max(extra_delay, 0);
    has_settings_ = true;
    if (fir == nullptr) return;
    rate = format.rate;
    if (format.order != fft_order) set_order(format.order);
    // Settings, extra delay and rate have to be stored by now, as update_response reads them from
    // the members.
    update_response(settings_.PhEqPeq);
    slow_ = settings_.PhSlow != 0;
    lookahead_ = settings_.PhLookA;
    prepared_ = true;
}

void PhaseEqualizer::process(const PlanarCall& call) {
    if (!prepared_ || call.signal == nullptr || call.block.format == nullptr) return;
    attach_context(call.block.context);
    uint8_t own_toggle = 0;
    uint8_t& toggle = call.toggle != nullptr ? *call.toggle : own_toggle;
    fir->process(call.block, call.signal, toggle, slow_, lookahead_);
}

// ------------------------------------------------------ the phase equaliser's filter

PhaseEqualizerFir::PhaseEqualizerFir() {
    reset();
    taps.fill(0.0f);
    for (auto& l : delay_line) l = FirLine<2 * kMaxTaps>{};
}

void PhaseEqualizerFir::reset() {
    for (auto& s : input_store) s.fill(0.0f);
    kernel_spectrum.fill(0.0f);
    work.fill(0.0f);
    for (auto& p : provisional_tail) p.fill(0.0f);
    for (auto& a : carry) a.fill(0.0f);
    tap_count = 112;
}

// Reverses the taps into an impulse response that starts at sample 1: three taps give 0, taps[2],
// taps[1], taps[0]. The empty sample 0 makes the newest input come out one sample later.
void PhaseEqualizerFir::update_kernel() {
    const int32_t J = kernel_size;
    const int32_t T = std::clamp(tap_count, 0, kMaxTaps);
    // A real transform of J points yields J / 2 + 1 complex bins, hence J + 2 floats.
    std::fill_n(kernel_spectrum.begin(), J + 2, 0.0f);
    for (int32_t j = 1; j <= T && j < J; ++j)
        kernel_spectrum[static_cast<std::size_t>(j)] = taps[static_cast<std::size_t>(T - j)];
    fft_forward_in_place(*this, kernel_spectrum.data(), kernel_order);
}

void PhaseEqualizerFir::run_slow(const OverlapWindows& win, float* r, int32_t ch) {
    const auto c = static_cast<std::size_t>(ch);
    const int32_t T = tap_count;
    // The last two callbacks copy the channel's delay line aside and back, so samples can be
    // pushed through it and then undone.
    run_overlapped(
        win, r, input_store[c].data(), win.edge, 0.0f,
        [&](float& q) { q = delay_line[c].push(q, taps.data(), T, 1); },
        [&] { saved_line[c] = delay_line[c]; }, [&] { delay_line[c] = saved_line[c]; });
}

// Multiplies x by k in place as complex numbers: (1 + 2i)(3 + 4i) gives -5 + 10i.
void multiply_spectra(float* x, const float* k, int32_t bins) {
    int32_t b = 0;
#if defined(__SSE2__)
    // Four bins at a time: real and imaginary parts apart, the products and
    // sums of the scalar form per bin, then interleaved again.
    for (; b + 4 <= bins; b += 4) {
        const __m128 x01 = _mm_loadu_ps(x + 2 * b), x23 = _mm_loadu_ps(x + 2 * b + 4);
        const __m128 k01 = _mm_loadu_ps(k + 2 * b), k23 = _mm_loadu_ps(k + 2 * b + 4);
        const __m128 xr = _mm_shuffle_ps(x01, x23, _MM_SHUFFLE(2, 0, 2, 0));
        const __m128 xi = _mm_shuffle_ps(x01, x23, _MM_SHUFFLE(3, 1, 3, 1));
        const __m128 kr = _mm_shuffle_ps(k01, k23, _MM_SHUFFLE(2, 0, 2, 0));
        const __m128 ki = _mm_shuffle_ps(k01, k23, _MM_SHUFFLE(3, 1, 3, 1));
        const __m128 re = _mm_sub_ps(_mm_mul_ps(xr, kr), _mm_mul_ps(xi, ki));
        const __m128 im = _mm_add_ps(_mm_mul_ps(xr, ki), _mm_mul_ps(xi, kr));
        _mm_storeu_ps(x + 2 * b, _mm_unpacklo_ps(re, im));
        _mm_storeu_ps(x + 2 * b + 4, _mm_unpackhi_ps(re, im));
    }
#endif
    // Takes the bins left after the groups of four, or the whole spectrum without SSE2. A
    // transform of 4096 points has 2049 bins, so one is left here.
    for (; b < bins; ++b) {
        const float xr = x[2 * b], xi = x[2 * b + 1];
        const float kr = k[2 * b], ki = k[2 * b + 1];
        x[2 * b] = xr * kr - xi * ki;
        x[2 * b + 1] = xr * ki + xi * kr;
    }
}

void PhaseEqualizerFir::run_fast(const OverlapWindows& win, float* r, int32_t ch,
                                 int32_t carry_length) {
    const auto c = static_cast<std::size_t>(ch);
    const int32_t L = win.frames;
    const int32_t V = win.overlap;
    const int32_t J = kernel_size;
    float* I = input_store[c].data();
    float* P = provisional_tail[c].data();
    float* A = carry[c].data();
    float* X = work.data();
    // The crossfaded head less what the last block already convolved for
    // it, the middle, and the tail unwindowed (convolved provisionally).
    for (int32_t i = 0; i < V; ++i)
        X[i] = r[i] * win.crossfade[i] + I[L - V + i] * win.crossfade[L - V + i] - P[L - V + i];
    for (int32_t i = V; i < L - V; ++i) X[i] = r[i];
    for (int32_t j = L - V; j < L; ++j) {
        I[j] = r[j];
        X[j] = P[j] = r[j] * win.inverse_edge[j];
    }
    std::fill(X + L, X + J + 2, 0.0f);
    fft_forward_in_place(*this, X, kernel_order);
    multiply_spectra(X, kernel_spectrum.data(), J / 2 + 1);
    inverse_fft(X, kernel_order);
    // The old carry is added before the new one is taken, so a response longer than one block step
    // stays in the chain. The new carry starts at L - V, where the next block begins.
    for (int32_t i = 0; i < carry_length; ++i) X[i] += A[i];
    for (int32_t i = 0; i < carry_length; ++i) A[i] = X[L - V + i];
    // The tail had its window divided out before the convolution, so the edge window is put back
    // on the output here.
    if (win.edge != nullptr)
        for (int32_t i = 0; i < L; ++i) r[i] = win.edge[i] * X[i];
    else
        std::copy_n(X, L, r);
}

void PhaseEqualizerFir::process(const StageBlock& env, float* block, uint8_t& toggle, bool slow,
                                float lookahead) {
    attach_context(env.context);
    const int32_t frames =
        env.frames > 0 ? env.frames : (env.format != nullptr ? env.format->size : 0);
    OverlapWindows win = overlap_windows(env.format, std::min(frames, kMaxFrames));
    const int32_t L = win.frames;
    const int32_t V = win.overlap;
    const int32_t T = std::clamp(tap_count, 1, kMaxTaps);
    tap_count = T;
    // The direct path needs no kernel and leaves taps_changed as it is, so a later fast block
    // still sees new taps.
    if (slow) {
        for_each_channel(env.channels, toggle,
                         [&](int32_t ch) { run_slow(win, planar_channel(block, ch), ch); });
        return;
    }
    if (L < 1 || (V > 0 && win.crossfade == nullptr)) return;
    // The kernel follows the taps and the size J >= L + T.
    const int32_t order = std::min(
        14,
        static_cast<int32_t>(std::log(static_cast<double>(2 * (L + T) - 1)) * 1.4426950408889634));
    // The logarithm is base 2, cut to a whole number, which gives the smallest fitting power of
    // two, up to 16384. L = 2048 and T = 112 give log2(4319) = 12.08, so J = 4096; a sum of
    // exactly 2048 gives 2048.
    const int32_t J = int32_t{1} << order;
    if (J != cached_kernel_size_ || lookahead != cached_lookahead_ || taps_changed != 0) {
        cached_kernel_size_ = J;
        cached_lookahead_ = lookahead;
        taps_changed = 0;
        // Order and size are set before update_kernel, which reads both.
        kernel_order = order;
        kernel_size = J;
        update_kernel();
    }
    // The carry: the output from the next block's start to the end of the
    // convolution, rounded up to whole groups of eight but never past the
    // transform (whose samples beyond L + T are zero).
    const int32_t carry_length = std::min((std::min(T + V, J - L + V) + 7) / 8 * 8, J - L + V);
    // When the length changes, the stored tails and carries no longer fit, so the history of all
    // kChannels channels is cleared, including channels this block does not use. The next head
    // then has nothing to crossfade with or subtract.
    if (carry_length != cached_carry_) {
        cached_carry_ = carry_length;
        for (std::size_t c = 0; c < kChannels; ++c) {
            std::fill_n(input_store[c].begin(), L, 0.0f);
            std::fill_n(provisional_tail[c].begin(), L, 0.0f);
            std::fill_n(carry[c].begin(), carry_length, 0.0f);
        }
    }
    for_each_channel(env.channels, toggle, [&](int32_t ch) {
        run_fast(win, planar_channel(block, ch), ch, carry_length);
    });
}

}  // namespace vantrel
