#include "modules/restore/fm_hiss.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "engine/float_convert.h"
#include "engine/stream_format.h"
#include "engine/unit_clamp.h"
#include "engine/window_set.h"
#include "modules/restore/noise_reducer.h"

namespace vantrel {

namespace {

constexpr int32_t kRingFloats = 2048;
constexpr int32_t kSpectrumFloats = 8200;  // (4096 / 2 + 1) stereo bins of 4 floats
constexpr int32_t kTableFloats = 2080;
constexpr int32_t kSortFloats = 4096;
constexpr int32_t kBlockValues = 2 * 4096;

using Bin = std::complex<float>;

void sorted_copy_floats(const float* source, float* destination, float* scratch, int32_t n) {
    std::copy(source, source + n, destination);
    merge_sort_floats(destination, scratch, n);
}

}  // namespace

FhModule::FhModule(const FmHissSettings* hiss_settings)
    : in_ring_(make_aligned_array<float>(kRingFloats)),
      out_ring_(make_aligned_array<float>(kRingFloats)),
      ramp_(make_aligned_array<float>(512)),
      spectrum_(make_aligned_array<float>(kSpectrumFloats)),
      previous_hop_(make_aligned_array<float>(1024)),
      tail_(make_aligned_array<float>(2048)),
      frame_(make_aligned_array<float>(2048)),
      history_(make_aligned_array<float>(kMaxHistory + 1)),
      history_sorted_(make_aligned_array<float>(kMaxHistory + 1)),
      a_(make_aligned_array<float>(kTableFloats)),
      b_(make_aligned_array<float>(kTableFloats)),
      c_(make_aligned_array<float>(kTableFloats)),
      sorted_b_(make_aligned_array<float>(kSortFloats)),
      sorted_c_(make_aligned_array<float>(kSortFloats)),
      scratch_(make_aligned_array<float>(kSortFloats)),
      result_(make_aligned_array<float>(kBlockValues)) {
    if (hiss_settings != nullptr) prepare(*hiss_settings);
    set_order(kLongOrder);
}

void FhModule::prepare(const FmHissSettings& hiss_settings) {
    settings_ = hiss_settings;
    has_settings_ = true;
}

// The frame geometry of order n; the ring positions, the level history and
// the holds start again, the previous hop and the synthesis tail keep what
// they hold.
void FhModule::set_order(int32_t n) {
    order_ = n;
    size_ = int32_t{1} << n;
    hop_ = size_ / 2;
    values_ = size_;
    ring_length_ = size_ + 2;
    fill_ = 0;
    write_ = 0;
    read_ = size_ + 1;
    read_step_ = 0;
    if (size_ <= 1024) {
        // A ramp that stays 0 for about a twelfth of the hop and rises in a
        // straight line to 1 about a twelfth before its end.
        for (int32_t j = 0; j < hop_; ++j)
            ramp_[std::size_t(j)] =
                clamp01(1.2f * static_cast<float>(j) / static_cast<float>(hop_) - 0.1f);
    }
    std::fill(history_.get(), history_.get() + kMaxHistory + 1, 0.0f);
    std::fill(sorted_c_.get(), sorted_c_.get() + kSortFloats, 0.0f);
    smoothed_ = 0.0f;
    learning_ = 1;
    learning_count_ = 0;
    hold1_ = 0;
    hold2_ = 0;
}

// The ring input: until the first hop has been taken the values go straight
// to the output; after it each full hop is one frame step (the first one
// after clearing both rings once).
void FhModule::push_value(float v) {
    in_ring_[std::size_t(fill_)] = v;
    ++fill_;
    if (primed_ == 0) {
        out_ring_[std::size_t(write_)] = v;
        write_ = write_ + 1 == ring_length_ ? 0 : write_ + 1;
        if (fill_ == values_) {
            fill_ = 0;
            primed_ = 1;
            read_step_ = 1;
        }
        return;
    }
    if (fill_ == values_) {
        if (cleared_once_ == 0) {
            cleared_once_ = 1;
            std::fill(in_ring_.get(), in_ring_.get() + 2 * values_, 0.0f);
            std::fill(out_ring_.get(), out_ring_.get() + 2 * values_, 0.0f);
        }
        frame_step();
        fill_ = 0;
        read_step_ = 1;
    }
}

float FhModule::pop_value() {
    const float v = out_ring_[std::size_t(read_)];
    read_ += read_step_;
    if (read_ >= ring_length_) read_ = 0;
    return v;
}

void FhModule::frame_step() {
    analyse();
    bin_step(spectrum_.get());
    synthesise();
}

// The frame of the previous and the current hop, each channel without its
// mean, the old half rising and the new half falling with the ramp.
void FhModule::analyse() {
    const float* now = in_ring_.get();
    float* previous = previous_hop_.get();
    const float* w = ramp_.get();
    float* frame = frame_.get();
    double left = 0.0, right = 0.0;
    for (int32_t i = 0; i < hop_; ++i) {
        left += double(previous[2 * i]) + double(now[2 * i]);
        right += double(previous[2 * i + 1]) + double(now[2 * i + 1]);
    }
    mean_left_ = static_cast<float>(left / double(size_));
    mean_right_ = static_cast<float>(right / double(size_));
    for (int32_t i = 0; i < hop_; ++i) {
        frame[2 * i] = (previous[2 * i] - mean_left_) * w[i];
        frame[2 * i + 1] = (previous[2 * i + 1] - mean_right_) * w[i];
        frame[2 * (hop_ + i)] = (now[2 * i] - mean_left_) * (1.0f - w[i]);
        frame[2 * (hop_ + i) + 1] = (now[2 * i + 1] - mean_right_) * (1.0f - w[i]);
    }
    std::copy(now, now + values_, previous);
    fft_forward_stereo_interleaved(spectrum_.get(), order_, frame);
}

// Frames of "FM delay" seconds, at most the history's length (0 when the
// setting is not positive).
int32_t FhModule::history_length() const {
    const float frames = settings_.FmHiHist * rate_ / static_cast<float>(size_ - hop_);
    if (!(frames >= 1.0f)) return 0;
    return frames >= static_cast<float>(kMaxHistory) ? kMaxHistory : static_cast<int32_t>(frames);
}

// The frame's hiss level steadied by the history: at most 1.5 times a low
// quantile of the recent levels, smoothed, and faded out when the recent
// levels vary too much to be hiss.
float FhModule::hiss_level(float frame_level) {
    const FmHissSettings& s = settings_;
    const int32_t d = history_length();
    if (d <= 0) {
        meter_[0] = meter_[2] = meter_[3] = frame_level;
        meter_[4] = 0.0f;
        return frame_level;
    }
    float* h = history_.get();
    for (int32_t i = d; i >= 1; --i) h[i] = h[i - 1];
    h[0] = frame_level;
    sorted_copy_floats(h, history_sorted_.get(), scratch_.get(), d);
    // "FM delay median" is a percentage the settings may take far outside 0..100.
    const float quantile = s.FmHiHiMe * 0.00999f * static_cast<float>(d);
    const int32_t e = truncate_to_range(static_cast<double>(quantile), 0, d - 1);
    meter_[0] = 1.5f * history_sorted_[std::size_t(e)];
    const float limited = std::min(frame_level, meter_[0]);
    meter_[2] = meter_[3] = limited;
    meter_[4] = 0.0f;

    const float beta = s.FmHiHist > 0.0f ? std::min(1.0f, 0.025f / s.FmHiHist) : 1.0f;
    smoothed_ = beta * limited + (1.0f - beta) * smoothed_;
    float sum = 0.0f;
    for (int32_t i = 0; i < d; ++i) sum += h[i];
    const float mean = sum / static_cast<float>(d);
    float spread = 0.0f;
    for (int32_t i = 0; i < d; ++i) {
        const float above = std::max(0.0f, h[i] - smoothed_);
        spread += above * above / (mean + 1e-7f);
    }
    const float v = spread * (1.0f / 3.0f) / (sum + 1e-7f);
    const float theta = s.FmHiHiMe * 0.01f;
    meter_[4] = theta > 0.0f ? v / theta : 1.0f;
    float level = limited;
    if (!(v <= theta))
        level = v >= 2.0f * theta ? 0.0f : limited * (2.0f * theta - v) / (theta + 1e-7f);
    meter_[3] = level;
    return level;
}

// The holds: a common level far above the hiss level (programme that is not
// hiss) starts or refreshes them; while the second runs, nothing of the
// steeper measure is taken.
float FhModule::hold_level(float level, float common_level) {
    const int32_t d = history_length();
    float y = common_level;
    if (common_level > 1.5f * level) {
        if (hold1_ > 0) {
            hold1_ = hold2_ = 2 * d;
        } else {
            learning_ = 1;
        }
    }
    if (learning_ != 0) {
        ++learning_count_;
        if (learning_count_ > static_cast<int32_t>(2.5f * static_cast<float>(d))) {
            learning_ = 0;
            learning_count_ = 0;
            hold1_ = 2 * d;
        }
    }
    if (hold2_ > 0) {
        --hold2_;
        y = 0.0f;
    }
    if (hold1_ > 0) --hold1_;
    return y;
}

void FhModule::bin_step(float* spectrum) {
    const FmHissSettings& s = settings_;
    const int32_t bins = size_ / 2;
    const float alpha = 0.99999f - s.FmHiMed * 0.00999f;
    const float r = s.FmHiRed * 0.01f;
    const float rho = std::max(1.0f, r);
    float* A = a_.get();
    float* B = b_.get();
    float* C = c_.get();
    auto bin_of = [&](int32_t b, int32_t channel) {
        return Bin(spectrum[4 * b + 2 * channel], spectrum[4 * b + 2 * channel + 1]);
    };
    for (int32_t b = 0; b < bins; ++b) {
        const Bin L = bin_of(b, 0), R = bin_of(b, 1);
        const float mL = std::abs(L), mR = std::abs(R);
        const float avg = (mL + mR) / 2.0f;
        const float mid = std::abs((L + R) / 2.0f);
        const float mn = std::min(mL, mR);
        const float q = (avg - mid + 1e-7f) / (mn + 1e-7f);
        A[b] = avg;
        B[b] = mn * q;
        C[b] = mn * std::min(1.0f, 2.0f * q * q * q);
    }
    sorted_copy_floats(B, sorted_b_.get(), scratch_.get(), bins);
    sorted_copy_floats(C, sorted_c_.get(), scratch_.get(), bins);
    const int32_t idx = std::clamp(
        static_cast<int32_t>(std::min(std::max(static_cast<float>(bins) * alpha, -1.0f), 1e9f)), 0,
        bins - 1);
    const float frame_level = s.FmHiMMul * sorted_b_[std::size_t(idx)];
    meter_[1] = frame_level;
    const float common_level = s.FmHiMMul * sorted_c_[std::size_t(idx)];
    const float level = hiss_level(frame_level);
    const float y = hold_level(level, common_level);

    meter_[6] = meter_[7] = meter_[8] = 0.0f;
    for (int32_t b = 0; b < bins; ++b) {
        C[b] = std::min(y, C[b]);
        if (std::abs(A[b]) < 1e-12f) continue;
        const float t = std::max(std::min(level, B[b]), C[b]) * r;
        const float eps = std::min(A[b], t);
        const float g = 1.0f - (A[b] - eps + 1e-7f) / (A[b] + 1e-7f);
        const Bin L = bin_of(b, 0), R = bin_of(b, 1);
        Bin dL = g * L, dR = g * R;
        const float aL = std::abs(dL), aR = std::abs(dR);
        if (aL > rho * aR) {
            dL *= rho * aR / aL;
        } else if (aR > rho * aL) {
            dR *= rho * aL / aR;
        }
        const float nL = std::abs(dL), nR = std::abs(dR);
        if (nL > 0.0f && nR > 0.0f) {
            const float k = nL / nR;
            const Bin m = (dL + k * dR) / (1.0f + k);
            dL -= m;
            dR -= m;
        }
        meter_[6] += std::abs(dL) + std::abs(dR);
        meter_[7] += std::abs(L) + std::abs(R);
        meter_[8] += std::abs(L) + std::abs(R) - std::abs(L + R);
        const Bin outL = L - dL, outR = R - dR;
        spectrum[4 * b] = outL.real();
        spectrum[4 * b + 1] = outL.imag();
        spectrum[4 * b + 2] = outR.real();
        spectrum[4 * b + 3] = outR.imag();
    }
    published_[0].set(meter_[6]);
    published_[1].set(meter_[7]);
    new_frame_.store(1, std::memory_order_relaxed);
}

// Back to values: the frame with short fades at its edges and its means put
// back, overlap-added with the tail of the frame before into the output
// ring.
void FhModule::synthesise() {
    float* frame = frame_.get();
    fft_inverse_stereo_interleaved(spectrum_.get(), order_, frame);
    const int32_t fade = static_cast<int32_t>(static_cast<float>(hop_) * 0.085f);
    for (int32_t t = 0; t < fade; ++t) {
        const float g = static_cast<float>(t + 1) / static_cast<float>(fade);
        for (int32_t c = 0; c < 2; ++c) {
            frame[2 * t + c] *= g;
            frame[2 * (size_ - 1 - t) + c] *= g;
        }
    }
    if (mean_left_ != 0.0f || mean_right_ != 0.0f) {
        const float* w = ramp_.get();
        for (int32_t i = 0; i < hop_; ++i) {
            frame[2 * (hop_ + i)] += (1.0f - w[i]) * mean_left_;
            frame[2 * (hop_ + i) + 1] += (1.0f - w[i]) * mean_right_;
            frame[2 * i] += w[i] * mean_left_;
            frame[2 * i + 1] += w[i] * mean_right_;
        }
        mean_left_ = mean_right_ = 0.0f;
    }
    float* tail = tail_.get();
    for (int32_t i = 0; i < 2 * hop_; ++i) {
        out_ring_[std::size_t(write_)] = tail[i] + frame[i];
        write_ = write_ + 1 == ring_length_ ? 0 : write_ + 1;
    }
    std::copy(frame + 2 * hop_, frame + 4 * hop_, tail);
}

// A block shorter than a long frame: one frame, no window, overlap or means.
void FhModule::process_short_block(float* pairs, int32_t frames, bool difference) {
    float* spectrum = spectrum_.get();
    fft_forward_stereo_interleaved(spectrum, order_, pairs);
    bin_step(spectrum);
    if (!difference) {
        fft_inverse_stereo_interleaved(spectrum, order_, pairs);
        return;
    }
    float* removed = result_.get();
    fft_inverse_stereo_interleaved(spectrum, order_, removed);
    for (int32_t i = 0; i < 2 * frames; ++i) pairs[i] -= removed[i];
}

void FhModule::remove_hiss(const HissCall& call) {
    if (!has_settings_ || call.block.format == nullptr || call.pairs == nullptr) return;
    const StreamFormat& format = *call.block.format;
    attach_context(call.block.context);
    rate_ = format.rate;
    const int32_t a = format.order;
    if (a < 1 || a > 12 || format.windows == nullptr) return;
    const int32_t frames = int32_t{1} << a;
    if (a < kLongOrder) {
        ensure_order(a);
        process_short_block(call.pairs, frames, call.difference != 0);
        return;
    }
    ensure_order(kLongOrder);
    // The block is streamed through the frames undone from its window, as
    // one turn of a circle: the values the module holds back at the end are
    // those of the block's start, pushed a second time.
    const int32_t M = 2 * frames;
    const float* P = format.windows->inv_window_pairs;
    const float* Q = format.windows->floored_window_pairs;
    float* block = call.pairs;
    float* R = result_.get();
    const int32_t delay = 2 * values_;
    for (int32_t k = 0; k < M + delay; ++k) {
        const int32_t i = k % M;
        push_value(block[i] * P[i]);
        const int32_t e = k - delay;
        const int32_t j = e < 0 ? (e % M + M) % M : e % M;
        R[j] = pop_value() * Q[j];
    }
    if (call.difference != 0) {
        for (int32_t i = 0; i < M; ++i) block[i] -= R[i];
    } else {
        std::copy(R, R + M, block);
    }
}

}  // namespace vantrel
