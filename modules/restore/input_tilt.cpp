#include "modules/restore/input_tilt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <emmintrin.h>
#include <immintrin.h>

#include "engine/fft_specs.h"
#include "engine/float_convert.h"
#include "platform/fpu.h"

namespace vantrel {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr int32_t kMaxHalvings = 28;
constexpr float kNoRange = 131072.0f;  // start of the running minimum
constexpr float kCheckOffset = 0.25f;  // 45 degrees either side of the best angle
constexpr float kShapeTolerance = 0.03f;
// From this size on an inverse from another buffer gives the in-place floats.
constexpr int32_t kDestroyingInverseSize = 512;

// Whether a curve over the sorted table rises (or falls) somewhere and never
// turns back after its first such step; `turn` receives the angle of the later
// entry of the last step the other way (0 when there is none).
template <typename Value>
bool one_way(const InputTiltEstimator::Entry* t, int32_t n, Value value, bool rising, float& turn) {
    bool started = false;
    bool turned_back = false;
    turn = 0.0f;
    for (int32_t i = 0; i + 1 < n; ++i) {
        const float a = value(t[i]);
        const float b = value(t[i + 1]);
        const bool with = rising ? b > a : b < a;
        const bool against = rising ? b < a : b > a;
        if (with) started = true;
        if (against) {
            turn = t[i + 1].angle;
            if (started) turned_back = true;
        }
    }
    return started && !turned_back;
}

#if defined(__x86_64__) || defined(__i386__)
// The rotation of the bins from `k` on, four at a time (the same IEEE
// operations as the two-bin form); returns the first bin left to do.
__attribute__((target("avx"))) int32_t rotate_bins_avx(const float* spectrum, float* out, int32_t n,
                                                       float co, float si, int32_t k) {
    const __m256 cv = _mm256_set1_ps(co), sv = _mm256_set_ps(-si, si, -si, si, -si, si, -si, si);
    for (; k + 3 < n / 2; k += 4) {
        const __m256 v = _mm256_loadu_ps(spectrum + 2 * k);
        const __m256 swapped = _mm256_permute_ps(v, _MM_SHUFFLE(2, 3, 0, 1));
        _mm256_storeu_ps(out + 2 * k,
                         _mm256_add_ps(_mm256_mul_ps(v, cv), _mm256_mul_ps(swapped, sv)));
    }
    _mm256_zeroupper();
    return k;
}

// The running extremes of the samples from `i` up to `end` (exclusive),
// eight at a time, folded into hi and lo; returns the first sample left.
__attribute__((target("avx"))) int32_t extremes_avx(const float* x, int32_t i, int32_t end,
                                                    __m128& hi, __m128& lo) {
    __m256 h = _mm256_setzero_ps(), l = _mm256_setzero_ps();
    for (; i + 8 <= end; i += 8) {
        const __m256 v = _mm256_loadu_ps(x + i);
        h = _mm256_max_ps(v, h);
        l = _mm256_min_ps(v, l);
    }
    hi = _mm_max_ps(_mm256_castps256_ps128(h), _mm_max_ps(_mm256_extractf128_ps(h, 1), hi));
    lo = _mm_min_ps(_mm256_castps256_ps128(l), _mm_min_ps(_mm256_extractf128_ps(l, 1), lo));
    _mm256_zeroupper();
    return i;
}
#endif

}  // namespace

RotatedExtremes rotated_extremes(const FftSpecs* transforms, const float* spectrum, int32_t order,
                                 float* out, float angle, float* work) {
    const int32_t n = int32_t{1} << order;
    RotatedExtremes e;
    if (n < 68) return e;
    const RealFft* fft = transforms != nullptr ? transforms->spec(order) : nullptr;
    if (fft == nullptr) return e;
    // The rotated spectrum goes to `work` where its inverse into `out` gives
    // the in-place floats (512 samples on).
    float* const result = out;
    if (work != nullptr && n >= kDestroyingInverseSize) out = work;
    const float a = angle * kPi;
    const float co = std::cos(a);
    const float si = std::sin(a);
    out[0] = spectrum[0];
    out[1] = spectrum[1];
    // Several bins at a time: (re, im) x cos + (im, -re) x sin, the same IEEE
    // operations as the single-bin form.
    int32_t k = 1;
#if defined(__x86_64__) || defined(__i386__)
    const bool avx = cpu_has_avx();
    if (avx) k = rotate_bins_avx(spectrum, out, n, co, si, k);
#endif
    const __m128 cv = _mm_set1_ps(co), sv = _mm_set_ps(-si, si, -si, si);
    for (; k + 1 < n / 2; k += 2) {
        const __m128 v = _mm_loadu_ps(spectrum + 2 * k);
        const __m128 swapped = _mm_shuffle_ps(v, v, _MM_SHUFFLE(2, 3, 0, 1));
        _mm_storeu_ps(out + 2 * k, _mm_add_ps(_mm_mul_ps(v, cv), _mm_mul_ps(swapped, sv)));
    }
    for (; k < n / 2; ++k) {
        const float re = spectrum[2 * k];
        const float im = spectrum[2 * k + 1];
        out[2 * k] = re * co + im * si;
        out[2 * k + 1] = im * co - re * si;
    }
    out[n] = spectrum[n];
    out[n + 1] = spectrum[n + 1];
    // The extremes of the unscaled inverse, scaled once: the scale 1/N is
    // positive and rounding keeps order, so these are the extremes of the
    // scaled samples.
    if (out != result) {
        fft->inverse_unscaled_destroying(out, result);
        out = result;
    } else {
        fft->inverse_unscaled(out, out);
    }
    // The extremes do not depend on the order they are taken in.
    __m128 hi = _mm_setzero_ps(), lo = _mm_setzero_ps();
    int32_t i = 32;
#if defined(__x86_64__) || defined(__i386__)
    if (avx) i = extremes_avx(out, i, n - 32, hi, lo);
#endif
    for (; i + 4 <= n - 32; i += 4) {
        const __m128 v = _mm_loadu_ps(out + i);
        hi = _mm_max_ps(v, hi);
        lo = _mm_min_ps(v, lo);
    }
    alignas(16) float h[4], l[4];
    _mm_store_ps(h, hi);
    _mm_store_ps(l, lo);
    for (int32_t j = 0; j < 4; ++j) {
        e.largest = std::max(e.largest, h[j]);
        e.smallest = std::min(e.smallest, l[j]);
    }
    for (; i <= n - 33; ++i) {
        e.largest = std::max(e.largest, out[i]);
        e.smallest = std::min(e.smallest, out[i]);
    }
    const float scale = fft->scale();
    e.largest *= scale;
    e.smallest *= scale;
    // A negative extreme too small to survive the scaling counts as none,
    // as a scaled sample of -0 would.
    if (e.smallest == 0.0f) e.smallest = 0.0f;
    return e;
}

void InputTiltEstimator::reset() {
    estimate_ = 0.0f;
    first_ = true;
    count_ = 0;
}

InputTiltEstimator::Entry InputTiltEstimator::eval(const FftSpecs* transforms,
                                                   const float* spectrum, int32_t order,
                                                   float* scratch, float angle, float* work) {
    const RotatedExtremes x = rotated_extremes(transforms, spectrum, order, scratch, angle, work);
    Entry e{angle, x.largest - x.smallest, x.largest, x.smallest};
    if (count_ < kMaxEntries) table_[static_cast<std::size_t>(count_++)] = e;
    return e;
}

InputTiltResult InputTiltEstimator::update(const FftSpecs* transforms, const float* spectrum,
                                           int32_t order, float* scratch,
                                           const InputTiltSettings& s, int32_t hop) {
    return advance(measure(transforms, spectrum, order, scratch, s), order, s, hop);
}

InputTiltEstimator::Measurement InputTiltEstimator::measure(const FftSpecs* transforms,
                                                            const float* spectrum, int32_t order,
                                                            float* scratch,
                                                            const InputTiltSettings& s,
                                                            float* work) {
    Measurement result;
    count_ = 0;
    if (!s.measure) return result;
    result.measured = true;

    // The halving search around the middle of the range.
    const float half_range = (s.maximum - s.minimum) / 2.0f;
    const float centre = (s.maximum + s.minimum) / 2.0f;
    const int32_t halvings =
        truncate_to_range(std::log2(std::max(1.0f, 720.0f * half_range)), 0, kMaxHalvings);
    eval(transforms, spectrum, order, scratch, centre, work);
    bool valid = true;
    float best = centre;
    float best_range = 0.0f;
    float step = half_range;
    for (int32_t k = 0; k < halvings; ++k) {
        eval(transforms, spectrum, order, scratch, best - step, work);
        eval(transforms, spectrum, order, scratch, best + step, work);
        step /= 2.0f;
        float running = kNoRange;
        for (int32_t i = 0; i < count_; ++i) {
            const Entry& e = table_[static_cast<std::size_t>(i)];
            if (e.range < running) {
                running = e.range;
                best = e.angle;
                best_range = e.range;
                if (!(e.largest >= s.not_below || e.smallest <= -s.not_below)) valid = false;
            }
        }
    }

    // Sharpness: how much worse the block looks 45 degrees to either side.
    const Entry left = eval(transforms, spectrum, order, scratch, best - kCheckOffset, work);
    const Entry right = eval(transforms, spectrum, order, scratch, best + kCheckOffset, work);
    float contributions = 0.0f;
    for (const Entry* side : {&left, &right}) {
        if (side->range <= 1.1f * best_range)
            valid = false;
        else
            contributions += (1.0f + side->range) / (1.0f + best_range) - 1.0f;
    }
    const float sharpness = std::min(1.0f, contributions / 2.0f);
    result.marking_allowed = (left.range > best_range && right.range > best_range) || !s.required;

    // Shape check over the table sorted by angle (selection sort, smallest first).
    for (int32_t i = 0; i + 1 < count_; ++i) {
        int32_t m = i;
        for (int32_t j = i + 1; j < count_; ++j)
            if (table_[static_cast<std::size_t>(j)].angle <
                table_[static_cast<std::size_t>(m)].angle)
                m = j;
        std::swap(table_[static_cast<std::size_t>(i)], table_[static_cast<std::size_t>(m)]);
    }
    float turn = 0.0f;
    // The smallest sample falls and never rises again: valid only next to the last rise.
    if (one_way(
            table_.data(), count_, [](const Entry& e) { return e.smallest; }, false, turn) &&
        !(std::fabs(best - turn) <= kShapeTolerance))
        valid = false;
    // The largest sample rises and never falls again: valid only next to the last fall.
    if (one_way(
            table_.data(), count_, [](const Entry& e) { return e.largest; }, true, turn) &&
        !(std::fabs(best - turn) <= kShapeTolerance))
        valid = false;
    if (best >= s.maximum || best <= s.minimum) valid = false;
    if (!valid) best = 0.0f;
    result.valid = valid;
    result.best = best;
    result.sharpness = sharpness;
    return result;
}

InputTiltResult InputTiltEstimator::advance(const Measurement& m, int32_t order,
                                            const InputTiltSettings& s, int32_t hop) {
    InputTiltResult result;
    if (!m.measured) {
        estimate_ = s.default_angle;
        result.angle = estimate_;
        return result;
    }
    result.marking_allowed = m.marking_allowed;
    const bool valid = m.valid;
    const float best = m.best;
    const float sharpness = m.sharpness;

    // The estimate drifts towards the default and follows valid measurements
    // by at most `DcTilMov` per block, weighted by the sharpness.
    const int32_t n = int32_t{1} << order;
    const float w = s.max_move * static_cast<float>(n - hop) * (1.0f / 409600.0f);
    const float drifted = (1.0f - w) * estimate_ + w * s.default_angle;
    float next = drifted;
    if (valid && first_) {
        next = best;
        first_ = false;
    } else if (valid) {
        const float target = std::max(drifted - s.max_move, std::min(drifted + s.max_move, best));
        next = (1.0f - sharpness) * drifted + sharpness * target;
    }
    // Blocks below 1024 samples drift away from the default; the angle is
    // held within the settings' range so long runs stay finite.
    if (!(next >= -0.5f)) next = -0.5f;
    if (next > 0.5f) next = 0.5f;
    estimate_ = next;
    result.angle = estimate_;
    return result;
}

}  // namespace vantrel
