/*
 * Splits a stereo block into frequency bands and adds the bands back together. A block is
 * transformed, optionally limited at the top, multiplied by each band's curve, transformed back
 * and overlap-added into one interleaved left/right ring per band. The way back starts at ring c:
 * a band joins the time sums directly, or its spectrum is weighted and accumulated, and one final
 * pair of inverses serves the accumulated bands together. The order and the layout must be set
 * before a block is split. The first half can also run ahead into a lane, leaving the overlap
 * history untouched until the lane is taken.
 */
#include "modules/shared/fft_band_split.h"

#include <algorithm>
#include <cmath>

#include "engine/block_helpers.h"
#include "engine/fft_specs.h"
#include "engine/float_convert.h"
#include "engine/sse_pairs.h"
#include "engine/stream_format.h"
#include "engine/window_set.h"

namespace vantrel {

namespace {

constexpr double kPi = 3.14159265358979323846;

// (1 - cos(pi t))/2 raised to `power` (t = 0 .. 1).
float slope_value(float t, double power) {
    // A raised cosine: t = 0 gives 0, t = 0.5 gives 0.5, t = 1 gives 1. The values at t and 1 - t
    // add up to 1, so two bands sharing a slope region complement each other at power 1.
    const double v = 0.5 - 0.5 * std::cos(kPi * static_cast<double>(t));
    if (power == 1.0) return static_cast<float>(v);
    // pow of a negative base with a fractional exponent is NaN, hence the floor at 0.
    return static_cast<float>(std::pow(std::max(v, 0.0), power));
}

AlignedArray<float> floats(int32_t count) {
    return make_aligned_array<float>(static_cast<std::size_t>(count));
}

}  // namespace

// True when the block length, the rate and the window set agree. The order is tested before it is
// used as a shift count, and the windows must have been built for exactly 2^order samples, since
// their arrays are read by sample index.
bool band_geometry_runs(const StreamFormat& format) {
    const StreamFormat* f = &format;
    if (f->windows == nullptr) return false;
    if (f->order < kBandMinOrder || f->order > kBandMaxOrder) return false;
    const int32_t n = int32_t{1} << f->order;
    // The comparison with 0 already rejects a NaN rate; isfinite rejects infinity as well.
    return f->size == n && f->windows->built_size == n && f->rate > 0.0f && std::isfinite(f->rate);
}

// Gathers what a band stage needs from one block, or nothing when the geometry does not fit. The
// result only points into the window set and the signal, so both must outlive it.
std::optional<BandBlock> band_block(const StageBlock& block, float* signal) {
    const StreamFormat* f = block.format;
    if (f == nullptr || signal == nullptr || !band_geometry_runs(*f)) return std::nullopt;
    const int32_t n = int32_t{1} << f->order;
    BandBlock b;
    b.order = f->order;
    b.frames = n;
    // At most n - 1, so that the hop n - overlap is at least one sample.
    b.overlap = std::clamp(f->overlap, 0, n - 1);
    b.rate = f->rate;
    b.analysis = f->windows->analysis;
    b.synthesis = f->windows->synthesis_ratio;
    b.mid_side = f->windows->inv_window;
    b.left = signal;
    b.right = signal + kChannelStride;
    return b;
}

// The bin of a frequency, rounded down: 1000 Hz with n = 2048 at 44100 Hz is 46.4, so bin 46. The
// upper limit n / 2 + 1 is one past the last bin, which lets the result serve as an exclusive end.
int32_t band_bin(double hz, int32_t n, double rate) {
    if (!(rate > 0.0)) return 0;
    return truncate_to_range(hz * static_cast<double>(n) / rate, 0, n / 2 + 1);
}

// The width in bins of the ramps beside a band. It starts from a size-dependent most and shrinks
// as clip_count and attack * recovery grow, but not below n * number / 2048. With n = 2048, number
// = 5 and no attack or recovery, 4 clips give max(5, 16 - 4) = 12 and 14 clips give max(5, 2) = 5.
// For small n that lower bound divides down to 0 (256 * 5 / 2048), so a width of 0 is possible.
int32_t recombination_ramp(int32_t number, int32_t n, int32_t clip_count, float attack,
                           float recovery) {
    if (number <= 2) return 3;
    constexpr int32_t kFar = 1 << 30;
    // 16 bins at n = 2048, 4 at n = 512, and 3 for the sizes where the scaled value would fall
    // below that.
    const int32_t most = std::max(3, std::min(16, 16 * n / 2048));
    const double spent =
        static_cast<double>(clip_count) + 20000000.0 * static_cast<double>(attack * recovery);
    // The limit of 2^30 keeps the subtraction inside int32_t however large the spent amount is.
    const int32_t left = most - truncate_to_range(spent, -kFar, kFar);
    return std::max(n * number / 2048, std::max(0, left));
}

// The buffers are allocated once here, so a later change of order or layout allocates nothing.
// Curves and rings are single arrays with a fixed stride per band, whatever the current order.
FftBandSplit::FftBandSplit(int32_t band_count)
    : bands_(band_count),
      edges_(std::make_unique<BandEdges[]>(static_cast<std::size_t>(band_count))),
      curves_(floats(band_count * kCurveFloats)),
      recombine_(floats(band_count * kCurveFloats)),
      ring_a_(floats(band_count * kRingFloats)),
      ring_b_(floats(band_count * kRingFloats)),
      ring_c_(floats(band_count * kRingFloats)),
      in_l_(floats(kSpectrumFloats)),
      in_r_(floats(kSpectrumFloats)),
      band_l_(floats(kSpectrumFloats)),
      band_r_(floats(kSpectrumFloats)),
      acc_l_(floats(kSpectrumFloats)),
      acc_r_(floats(kSpectrumFloats)),
      time_l_(floats(kBandMaxFrames)),
      time_r_(floats(kBandMaxFrames)),
      sum_l_(floats(kBandMaxFrames)),
      sum_r_(floats(kBandMaxFrames)) {
    // ring_a_in_ names the ring the current block's band signals are in: the split's own, or a
    // lane's after take_ahead.
    ring_a_in_ = ring_a_.get();
}

// A lane has its own input spectra, band buffers and ring a, but no ring b: the overlap history
// exists once, in the split, and has to advance in block order.
BandSplitLane::BandSplitLane(int32_t band_count)
    : ring_a_(floats(band_count * kRingFloats)),
      in_l_(floats(kSpectrumFloats)),
      in_r_(floats(kSpectrumFloats)),
      band_l_(floats(kSpectrumFloats)),
      band_r_(floats(kSpectrumFloats)),
      time_l_(floats(kBandMaxFrames)),
      time_r_(floats(kBandMaxFrames)) {}

BandRecombination::BandRecombination(int32_t band_count)
    : ring_c_(floats(band_count * kRingFloats)),
      band_l_(floats(kSpectrumFloats)),
      band_r_(floats(kSpectrumFloats)),
      acc_l_(floats(kSpectrumFloats)),
      acc_r_(floats(kSpectrumFloats)),
      time_l_(floats(kBandMaxFrames)),
      time_r_(floats(kBandMaxFrames)),
      sum_l_(floats(kBandMaxFrames)),
      sum_r_(floats(kBandMaxFrames)) {}

// Returns true when the size changed. The history is cleared because its samples belong to the old
// block length. Edges and curves still hold bins of the old size afterwards, so the layout has to
// be set again before the next split.
bool FftBandSplit::set_order(int32_t order) {
    order = std::clamp(order, kBandMinOrder, kBandMaxOrder);
    if (order == order_) return false;
    order_ = order;
    ++generation_;
    n_ = int32_t{1} << order;
    fft_ = transforms_ != nullptr ? transforms_->spec(order) : nullptr;
    clear_rings();
    return true;
}

// The table is kept as a pointer, not owned. A null table, or one without this order, leaves fft_
// null, and the transforming methods then return without work.
void FftBandSplit::use_transforms(const FftSpecs* transforms) {
    if (transforms == transforms_) return;
    transforms_ = transforms;
    fft_ = transforms != nullptr ? transforms->spec(order_) : nullptr;
}

// Also lets go of a lane's ring, so that ring_a_in_ points at cleared samples of the split itself.
void FftBandSplit::clear_rings() {
    ring_a_in_ = ring_a_.get();
    std::fill_n(ring_a_.get(), static_cast<std::size_t>(bands_) * kRingFloats, 0.0f);
    std::fill_n(ring_b_.get(), static_cast<std::size_t>(bands_) * kRingFloats, 0.0f);
}

// Stores the four corners of a band: rise over x0 .. x1, flat over x1 .. x2, fall over x2 .. x3,
// with x3 exclusive. Each corner is clamped to at least the one before it, so the order holds for
// crossed input too. Corners 10, 14, 20, 24 give rise = 0.25 and fall = -0.25. An empty slope gets
// a placeholder factor that build_curves does not reach.
void FftBandSplit::set_edges(int32_t b, int32_t x0, int32_t x1, int32_t x2, int32_t x3) {
    const int32_t top = n_ / 2 + 1;
    // split_ahead copies this count into its lane, so a lane made with other edges or curves can
    // be told from a current one.
    ++generation_;
    BandEdges& e = edges_[b];
    e.x0 = std::clamp(x0, 0, top);
    e.x1 = std::clamp(x1, e.x0, top);
    e.x2 = std::clamp(x2, e.x1, top);
    e.x3 = std::clamp(x3, e.x2, top);
    e.rise = e.x1 > e.x0 ? 1.0f / static_cast<float>(e.x1 - e.x0) : 1.0f;
    e.fall = e.x3 > e.x2 ? -1.0f / static_cast<float>(e.x3 - e.x2) : -1.0f;
}

// Needs the order set first, as the corners are converted with n_. Edges go before curves because
// build_curves reads them. Without a positive rate all corners become 0 and the curves stay as
// they were; the bands are then silent, since band_signals clears the bins outside x0 .. x3.
void FftBandSplit::set_layout_hz(const float (*hz)[4], float rate, const float* weight,
                                 BandSlope slope) {
    const int32_t top = n_ / 2 + 1;
    for (int32_t b = 0; b < bands_; ++b) {
        int32_t x[4] = {};
        if (rate > 0.0f)
            for (int j = 0; j < 4; ++j)
                x[j] = hz[b][j] == kTopBin ? top : band_bin(hz[b][j], n_, rate);
        set_edges(b, x[0], x[1], x[2], x[3]);
    }
    if (rate > 0.0f) build_curves(weight, slope);
}

// Fills two curves per band: c for splitting, which carries the band's weight, and r for
// recombining, which does not, so the weight is applied once. With FourthRoot the slope exponents
// 0.25 and 0.75 add up to 1: at mid-slope 0.841 * 0.595 = 0.5, and passing through both curves
// leaves the plain raised cosine.
void FftBandSplit::build_curves(const float* weight, BandSlope slope) {
    ++generation_;
    const double split_power = slope == BandSlope::FourthRoot ? 0.25 : 1.0;
    const int32_t end = n_ / 2 + 8;
    for (int32_t b = 0; b < bands_; ++b) {
        const BandEdges& e = edges_[b];
        float* c = curves_.get() + static_cast<std::ptrdiff_t>(b) * kCurveFloats;
        float* r = recombine_.get() + static_cast<std::ptrdiff_t>(b) * kCurveFloats;
        const float w = weight[b];
        for (int32_t k = 0; k < end; ++k) {
            if (k < e.x0 || k >= e.x3) {
                c[k] = r[k] = 0.0f;
            } else if (k < e.x1 || k >= e.x2) {
                // t runs from 0 upwards on the rise and from 1 downwards on the fall. With x2 = 20
                // and x3 = 24, bins 20 to 23 get t = 1, 0.75, 0.5, 0.25.
                const float t = k < e.x1 ? static_cast<float>(k - e.x0) * e.rise
                                         : 1.0f + static_cast<float>(k - e.x2) * e.fall;
                c[k] = w * slope_value(t, split_power);
                r[k] = slope_value(t, 0.75);
            } else {
                c[k] = w;
                r[k] = 1.0f;
            }
        }
    }
}

// The spectra stay in in_l_ and in_r_ for band_limit, if wanted, and then split.
void FftBandSplit::analyse(const float* left, const float* right) {
    if (fft_ == nullptr) return;
    fft_->forward(left, in_l_.get());
    fft_->forward(right, in_r_.get());
}

int32_t FftBandSplit::band_limit(float rate, float hz) {
    return limit_spectra(in_l_.get(), in_r_.get(), n_, rate, hz);
}

// Fades both spectra out below hz and returns the cut bin. With n = 2048, 44100 Hz and a limit of
// 16000 Hz the cut is bin 743 and the fade starts at 733: bin 733 keeps weight 1, bin 742 about
// 0.1. An unusable rate changes nothing and returns n / 2.
int32_t FftBandSplit::limit_spectra(float* left, float* right, int32_t n, float rate, float hz) {
    const int32_t half = n / 2;
    if (!(rate > 0.0f)) return half;
    constexpr int32_t kFar = 1 << 24;
    const double r = static_cast<double>(rate);
    const int32_t cut_unclamped =
        truncate_to_range(static_cast<double>(n) * static_cast<double>(hz) / r, -kFar, kFar);
    const int32_t cut = std::clamp(cut_unclamped, 0, half);
    const int32_t width = std::max(2, 10 * n / 2048);
    // The factor 44100 / rate keeps the fade equally wide in Hz at other rates. It is measured
    // from the unclamped cut, so a limit slightly above the top bin still fades the last bins by
    // their share of the slope.
    const int32_t start =
        truncate_to_range(static_cast<double>(cut_unclamped) - width * 44100.0 / r, -kFar, kFar);
    // The small addend avoids a division by zero when start and cut truncate to the same bin.
    const float step = 1.0f / (static_cast<float>(cut_unclamped - start) + 0.00001f);
    float* s[2] = {left, right};
    for (int32_t k = std::max(start, 0); k < cut; ++k) {
        const float v = 1.0f - static_cast<float>(k - start) * step;
        for (float* x : s) {
            x[2 * k] *= v;
            x[2 * k + 1] *= v;
        }
    }
    for (float* x : s) std::fill(x + 2 * cut, x + 2 * half, 0.0f);
    return cut;
}

// Expects the block's spectra from analyse. ring_a_in_ is set back here because an earlier block
// may have come from a lane.
void FftBandSplit::split(int32_t overlap, const float* synthesis) {
    if (fft_ == nullptr) return;
    band_signals(in_l_.get(), in_r_.get(), band_l_.get(), band_r_.get(), time_l_.get(),
                 time_r_.get(), ring_a_.get());
    ring_a_in_ = ring_a_.get();
    overlap_rings(ring_a_.get(), overlap, synthesis);
}

// Does the work of analyse, band_limit and split up to ring a, writing only to the lane. The
// split's rings are not touched, so this can run before the preceding block has been overlapped.
void FftBandSplit::split_ahead(BandSplitLane& lane, const float* left, const float* right,
                               bool limit, float rate, float limit_hz) const {
    static_assert(BandSplitLane::kRingFloats == kRingFloats &&
                  BandSplitLane::kSpectrumFloats == kSpectrumFloats);
    // Order 0 marks the lane as empty; the real order is written last, once the band signals are
    // complete.
    lane.order_ = 0;
    if (fft_ == nullptr) return;
    fft_->forward(left, lane.in_l_.get());
    fft_->forward(right, lane.in_r_.get());
    lane.cut_ = limit ? limit_spectra(lane.in_l_.get(), lane.in_r_.get(), n_, rate, limit_hz)
                      : n_ / 2;
    band_signals(lane.in_l_.get(), lane.in_r_.get(), lane.band_l_.get(), lane.band_r_.get(),
                 lane.time_l_.get(), lane.time_r_.get(), lane.ring_a_.get());
    lane.generation_ = generation_;
    lane.order_ = order_;
}

// Finishes a block prepared by split_ahead. The lane's ring is used in place, not copied, so it
// must stay unchanged while ring_a_in_ is read. The lane must match the current order and
// generation, and lanes have to be taken in block order, because ring b carries the tail of the
// block before.
void FftBandSplit::take_ahead(const BandSplitLane& lane, int32_t overlap, const float* synthesis) {
    if (fft_ == nullptr) return;
    ring_a_in_ = lane.ring_a_.get();
    overlap_rings(lane.ring_a_.get(), overlap, synthesis);
}

namespace {

// The smallest transform whose inverse into another buffer, using up the
// spectrum, gives the floats of the inverse that keeps it (on the aligned
// arrays).
constexpr int32_t kDestroyingInverseFrom = 512;

}  // namespace

// The input spectra are only read, since every band starts from them again. The band and time
// buffers are scratch, overwritten by each band; the result is the interleaved left/right frames
// in `rings`.
void FftBandSplit::band_signals(const float* in_l, const float* in_r, float* band_l,
                                float* band_r, float* time_l, float* time_r,
                                float* rings) const {
    const int32_t n = n_;
    for (int32_t b = 0; b < bands_; ++b) {
        const BandEdges& e = edges_[b];
        const int32_t end = std::min(e.x3, n / 2 + 1);
        const float* c = curve(b);
        float* sl = band_l;
        float* sr = band_r;
        // The spectrum times the band's curve, zero outside it (only the
        // bins outside are cleared).
        const int32_t from = std::clamp(e.x0, 0, n / 2 + 1);
        const int32_t to = std::max(end, from);
        std::fill(sl, sl + 2 * from, 0.0f);
        std::fill(sr, sr + 2 * from, 0.0f);
        std::fill(sl + 2 * to, sl + n + 2, 0.0f);
        std::fill(sr + 2 * to, sr + n + 2, 0.0f);
        int32_t k = from;
#if defined(__SSE2__)
        for (; k + 2 <= to; k += 2) {
            // bins k and k + 1: each curve value on both parts of its bin
            const __m128 cv = load_two(c + k);
            const __m128 c2 = _mm_unpacklo_ps(cv, cv);
            _mm_storeu_ps(sl + 2 * k, _mm_mul_ps(_mm_loadu_ps(in_l + 2 * k), c2));
            _mm_storeu_ps(sr + 2 * k, _mm_mul_ps(_mm_loadu_ps(in_r + 2 * k), c2));
        }
#endif
        for (; k < to; ++k) {
            sl[2 * k] = in_l[2 * k] * c[k];
            sl[2 * k + 1] = in_l[2 * k + 1] * c[k];
            sr[2 * k] = in_r[2 * k] * c[k];
            sr[2 * k + 1] = in_r[2 * k + 1] * c[k];
        }
        // From 512 points on the band's spectra are used up by their
        // inverses (FFTW then copies nothing; the same floats), the division
        // by N made as inverse() makes it, by the single multiply below.
        float scale = 1.0f;
        if (n >= kDestroyingInverseFrom) {
            fft_->inverse_unscaled_destroying(sl, time_l);
            fft_->inverse_unscaled_destroying(sr, time_r);
            // Below the threshold inverse() has already divided by N, so scale stays 1 there.
            scale = fft_->scale();
        } else {
            fft_->inverse(sl, time_l);
            fft_->inverse(sr, time_r);
        }
        float* a = rings + static_cast<std::ptrdiff_t>(b) * kRingFloats;
        int32_t i = 0;
#if defined(__SSE2__)
        const __m128 s4 = _mm_set1_ps(scale);
        for (; i + 4 <= n; i += 4) {
            const __m128 l = _mm_mul_ps(_mm_loadu_ps(time_l + i), s4);
            const __m128 r = _mm_mul_ps(_mm_loadu_ps(time_r + i), s4);
            _mm_storeu_ps(a + 2 * i, _mm_unpacklo_ps(l, r));
            _mm_storeu_ps(a + 2 * i + 4, _mm_unpackhi_ps(l, r));
        }
#endif
        for (; i < n; ++i) {
            a[2 * i] = time_l[i] * scale;
            a[2 * i + 1] = time_r[i] * scale;
        }
    }
}

// Windowed overlap-add in place: the old ring moves down by the hop n - ov and the new block is
// added. With n = 8 and ov = 6, frame 0 becomes a[0] * synthesis[0] plus the old frame 2.
// Afterwards the first n - ov frames are final, as the next call reads only the frames behind
// them.
void FftBandSplit::overlap_rings(const float* rings, int32_t overlap, const float* synthesis) {
    const int32_t n = n_;
    const int32_t ov = std::clamp(overlap, 0, n - 1);
    for (int32_t b = 0; b < bands_; ++b) {
        const float* a = rings + static_cast<std::ptrdiff_t>(b) * kRingFloats;
        float* rb = ring(ring_b_, b);
        // In increasing i each old tail value is read before it is written
        // (two samples at a time where the hop is at least two).
        int32_t i = 0;
#if defined(__SSE2__)
        if (n - ov >= 2) {
            for (; i + 2 <= ov; i += 2) {
                const int32_t j = 2 * (i + n - ov);
                const __m128 sv = load_two(synthesis + i);
                const __m128 s2 = _mm_unpacklo_ps(sv, sv);
                _mm_storeu_ps(rb + 2 * i, _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(a + 2 * i), s2),
                                                     _mm_loadu_ps(rb + j)));
            }
        }
#endif
        for (; i < ov; ++i) {
            const int32_t j = 2 * (i + n - ov);
            rb[2 * i] = a[2 * i] * synthesis[i] + rb[j];
            rb[2 * i + 1] = a[2 * i + 1] * synthesis[i] + rb[j + 1];
        }
#if defined(__SSE2__)
        for (; i + 2 <= n; i += 2) {
            const __m128 sv = load_two(synthesis + i);
            _mm_storeu_ps(rb + 2 * i, _mm_mul_ps(_mm_loadu_ps(a + 2 * i), _mm_unpacklo_ps(sv, sv)));
        }
#endif
        // From ov on there is no older tail to add, so these frames overwrite the ring.
        for (; i < n; ++i) {
            rb[2 * i] = a[2 * i] * synthesis[i];
            rb[2 * i + 1] = a[2 * i + 1] * synthesis[i];
        }
    }
}

// These forms work on the split's own buffers. The overloads taking Sums write only through the
// buffers passed in and take just size, edges, curves and transform from the split. The order is
// clear_sums, then the adds for the bands, then finish_sums.
void FftBandSplit::clear_sums() { clear_sums(view()); }
void FftBandSplit::add_direct(int32_t b) { add_direct(view(), b); }
void FftBandSplit::add_spectral_curve(int32_t b) { add_spectral_curve(view(), b); }
void FftBandSplit::add_spectral_ramps(int32_t b, int32_t lo, int32_t hi, int32_t width) {
    add_spectral_ramps(view(), b, lo, hi, width);
}
void FftBandSplit::finish_sums() { finish_sums(view()); }

void FftBandSplit::clear_sums(const Sums& s) const {
    std::fill_n(s.sum_l, n_, 0.0f);
    std::fill_n(s.sum_r, n_, 0.0f);
    *s.spectral = false;
}

// Adds a band unchanged, without a transform. ring_c is only read.
void FftBandSplit::add_direct(const Sums& s, int32_t b) const {
    const float* c = s.ring_c + static_cast<std::ptrdiff_t>(b) * kRingFloats;
    int32_t i = 0;
#if defined(__SSE2__)
    // Four frames at a time: the interleaved pairs parted into left and
    // right, each added to its sum as below.
    for (; i + 4 <= n_; i += 4) {
        const __m128 p01 = _mm_loadu_ps(c + 2 * i);
        const __m128 p23 = _mm_loadu_ps(c + 2 * i + 4);
        const __m128 l = _mm_shuffle_ps(p01, p23, _MM_SHUFFLE(2, 0, 2, 0));
        const __m128 r = _mm_shuffle_ps(p01, p23, _MM_SHUFFLE(3, 1, 3, 1));
        _mm_storeu_ps(s.sum_l + i, _mm_add_ps(_mm_loadu_ps(s.sum_l + i), l));
        _mm_storeu_ps(s.sum_r + i, _mm_add_ps(_mm_loadu_ps(s.sum_r + i), r));
    }
#endif
    for (; i < n_; ++i) {
        s.sum_l[i] += c[2 * i];
        s.sum_r[i] += c[2 * i + 1];
    }
}

// Uses the time buffers as scratch for parting the channels; finish_sums can reuse them because
// the bands are by then held in the accumulated spectra. Callers check fft_ first.
void FftBandSplit::band_spectrum(const Sums& s, int32_t b) const {
    const float* c = s.ring_c + static_cast<std::ptrdiff_t>(b) * kRingFloats;
    for (int32_t i = 0; i < n_; ++i) {
        s.time_l[i] = c[2 * i];
        s.time_r[i] = c[2 * i + 1];
    }
    fft_->forward(s.time_l, s.band_l);
    fft_->forward(s.time_r, s.band_r);
}

// A packed spectrum of N points holds N + 2 floats: those are cleared, all
// the inverse reads (the accumulated spectra are buffers of that size).
void FftBandSplit::begin_spectral(const Sums& s) const {
    if (*s.spectral) return;
    std::fill_n(s.acc_l, n_ + 2, 0.0f);
    std::fill_n(s.acc_r, n_ + 2, 0.0f);
    *s.spectral = true;
}

void FftBandSplit::accumulate(const Sums& s, int32_t k, float w) {
    s.acc_l[2 * k] += s.band_l[2 * k] * w;
    s.acc_l[2 * k + 1] += s.band_l[2 * k + 1] * w;
    s.acc_r[2 * k] += s.band_r[2 * k] * w;
    s.acc_r[2 * k + 1] += s.band_r[2 * k + 1] * w;
}

// Weights the band by its recombining curve, the counterpart of the split curve, so build_curves
// must have run for the current edges.
void FftBandSplit::add_spectral_curve(const Sums& s, int32_t b) const {
    if (fft_ == nullptr) return;
    begin_spectral(s);
    band_spectrum(s, b);
    const BandEdges& e = edges_[b];
    const float* r = recombine_.get() + static_cast<std::ptrdiff_t>(b) * kCurveFloats;
    const int32_t end = std::min(e.x3, n_ / 2 + 1);
    for (int32_t k = e.x0; k < end; ++k) accumulate(s, k, r[k]);
}

// Weights the band with 1 on bins lo .. hi - 1 and a linear ramp on either side. With lo = 10, hi
// = 20 and width = 4, bins 20 to 23 and, downwards, 9 to 6 get 1, 0.75, 0.5, 0.25. A width of 0
// leaves both loops empty, so weight() does not divide by it.
void FftBandSplit::add_spectral_ramps(const Sums& s, int32_t b, int32_t lo, int32_t hi,
                                      int32_t width) const {
    if (fft_ == nullptr) return;
    begin_spectral(s);
    band_spectrum(s, b);
    const int32_t half = n_ / 2;
    lo = std::clamp(lo, 0, half + 1);
    // An upper end below the lower one (a band limit under the band's lower
    // edge, which no band layout reaches) empties the flat run and starts
    // the upper ramp at the lower edge, so the two ramps never overlap into
    // weights above 1.
    hi = std::clamp(hi, lo, half + 1);
    for (int32_t k = lo; k < hi; ++k) accumulate(s, k, 1.0f);
    // The ramps stop at the last bin the spectrum has; bin j of a ramp
    // (counted away from the flat run) weighs 1 - j / width.
    const auto weight = [width](int32_t j) {
        return 1.0f - static_cast<float>(j) / static_cast<float>(width);
    };
    for (int32_t j = 0; j < std::min(n_ - hi, width) && hi + j <= half; ++j)
        accumulate(s, hi + j, weight(j));
    // Limited to lo steps, so the lowest bin reached is 0.
    for (int32_t j = 0; j < std::min(lo, width); ++j) accumulate(s, lo - 1 - j, weight(j));
}

// The inverses go into the split's own time buffers, which are then added
// to the time sums: the sums, not the buffers, are what the caller reads, so
// the output buffers the caller lends are not needed for them.
void FftBandSplit::finish_sums(const Sums& s) const {
    if (!*s.spectral || fft_ == nullptr) return;
    fft_->inverse(s.acc_l, s.time_l);
    fft_->inverse(s.acc_r, s.time_r);
    for (int32_t i = 0; i < n_; ++i) {
        s.sum_l[i] += s.time_l[i];
        s.sum_r[i] += s.time_r[i];
    }
}

}  // namespace vantrel
