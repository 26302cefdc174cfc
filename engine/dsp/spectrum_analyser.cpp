// The spectrum analyser: frame, 4x interpolation, frequency modulation,
// peak spectra and the columns; the window and mask tables.
#include "engine/dsp/spectrum_analyser.h"

#include <algorithm>
#include <cmath>

#include "engine/fft_specs.h"

namespace vantrel {

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;

// Mask attenuation in dB at `d` kHz from the carrier (below 15 dB: -100).
float mask_db(float d) {
    float m;
    if (d <= 74.0f) {
        m = 0.0f;
    } else if (d <= 107.5f) {
        m = (d - 74.0f) * 0.44776118f;
    } else if (d <= 124.0f) {
        m = (d - 107.5f) * 0.90909094f + 15.0f;
    } else if (d <= 152.5f) {
        m = (d - 124.0f) * 0.3508772f + 30.0f;
    } else {
        m = -100.0f;
    }
    return m < 15.0f ? -100.0f : m;
}

}  // namespace

SpectrumAnalyser::SpectrumAnalyser(const ModuleContextPair& first,
                                   const ModuleContextPair& second) {
    attach_context(first);
    second_fft_work = second.fft_work;
    set_fft_order(12);
    for (int k = 0; k < 4096; ++k)
        sine_table[k] = static_cast<float>(std::sin(kTwoPi * k / 4096.0));
    SpectrumAnalyser::reset();
}

SpectrumAnalyser::~SpectrumAnalyser() = default;

void SpectrumAnalyser::reset() { reset_flag.store(1, std::memory_order_relaxed); }

// Beyond the geometry: the order is held to 8..12, the sizes its tables and
// its ring of 4 x 4096 values hold, and the ring position and hop count
// start again, so that the first analysis after a change reads a whole frame
// of the new size rather than a position left from the old one.
void SpectrumAnalyser::set_fft_order(int32_t n) {
    // Held within 8 .. 12: the ring and the frame are sized for order 12,
    // and the analysis cuts frames into 256-point blocks.
    set_order(std::clamp(n, 8, 12));
    hop = fft_size * 3 / 4;
    history_size = 4 * fft_size;
    // The ring and the hop count start afresh: a position kept from a
    // larger order would lie beyond the new ring, a count beyond the new hop.
    ring_position = 0;
    hop_counter = 0;
}

void SpectrumAnalyser::push_sample(float x) {
    const int32_t N = fft_size;
    sample_ring[ring_position] = x;
    ring_position = (ring_position + 1) & (N - 1);
    if (++hop_counter < hop) return;
    hop_counter = 0;
    if (!(rate > 0.0f)) return;  // no analysis at an unknown rate
    if (analysis_width == 0.0f) analysis_width = 9.369141e-07f * rate;
    const float width = analysis_width;
    const RealFft* forward_n = transform(fft_order);
    const RealFft* inverse_4n = transform(fft_order + 2);
    const RealFft* block_fft = transform(8);
    if (forward_n == nullptr || inverse_4n == nullptr || block_fft == nullptr) return;

    // The frame, oldest sample first, with linear tapers over N/8 at each end.
    const int32_t q = N / 4;
    for (int32_t i = 0; i < N; ++i) {
        const float s = sample_ring[(ring_position + i) & (N - 1)];
        float g = 1.0f;
        if (i < q) {
            g = std::min(1.0f, 2.0f * static_cast<float>(i) / static_cast<float>(q));
        } else if (i >= N - q) {
            g = std::min(1.0f, 2.0f * static_cast<float>(N - i) / static_cast<float>(q));
        }
        frame[i] = s * g;
    }
    // Four times the rate by zero padding the spectrum.
    forward_n->forward(frame, frame);
    std::fill(frame + N + 2, frame + 4 * N + 2, 0.0f);
    inverse_4n->inverse(frame, frame);

    // Frequency modulation in double precision.
    const double k = 75000.0 / (4.0 * static_cast<double>(rate)) / 8192.0;
    double phase = 0.0;
    for (int32_t n = 0; n < 4 * N; ++n) {
        const double p = 4096.0 * phase;
        const int64_t idx = static_cast<int64_t>(std::trunc(std::clamp(p, -9.0e15, 9.0e15)));
        modulated[n] = sine_table[idx & 4095];
        phase += 0.25 - static_cast<double>(frame[n]) * k;
    }
    analyse(2, width);
    std::fill(peak_power, peak_power + 256, 0.0f);
    const int32_t count = (4 * N - 2 * N + 159) / 32;
    for (int32_t j = 0; j < count; ++j) {
        const int32_t start = N - 64 + 32 * j;
        for (int32_t i = 0; i < 256; ++i) {
            const int32_t at = start + i;
            fft_block[i] = (at >= 0 && at < 4 * N ? modulated[at] : 0.0f) * analysis_window[i];
        }
        block_fft->forward(fft_block, fft_block);
        for (int32_t b = 0; b < 128; ++b) {
            const float re = fft_block[2 * b];
            const float im = fft_block[2 * b + 1];
            peak_power[b] = std::max(peak_power[b], re * re + im * im);
        }
    }
    update_columns();
}

void SpectrumAnalyser::analyse(int32_t length_factor, float width) {
    // The factor is held to 1 .. 2, the window lengths that the tables hold:
    // 128 x 2 points fill `analysis_window` (256) and 64 x 2 weights
    // `bin_weights` (128). A larger factor would write weights past that
    // array, into the column tables after it, and build a window cut short
    // at its 256th point; one of 0 or less asks for a window of no points,
    // whose sum of 0 reads every column as 0 while the weights of the last
    // build stay. The analysis asks for 2, the clipper's mask for 1.
    const int32_t lf = std::clamp(length_factor, 1, 2);
    const float L = 128.0f * static_cast<float>(lf);
    if (L == window_length && rate == built_rate && width == built_width && fft_size == built_size)
        return;
    window_length = L;
    built_rate = rate;
    built_width = width;
    built_size = fft_size;
    const int32_t n = static_cast<int32_t>(std::trunc(L + 0.5f));
    const float h = 0.5f * (L - 1.0f);
    float sum = 0.0f;
    for (int32_t i = 0; i < 256; ++i) {
        if (i < n) {
            const float z = (static_cast<float>(i) - h) / (width * h);
            analysis_window[i] = std::exp(-0.5f * z * z);
            sum += analysis_window[i];
        } else {
            analysis_window[i] = 0.0f;
        }
    }
    window_sum = n < 1 ? 0.0f : sum;
    const float r = rate;
    for (int c = 0; c < kColumns; ++c) {
        float f = static_cast<float>(c - kCarrierColumn) * 5000.00048828125f;
        if (c <= 1) f = c == 0 ? -610000.0625f : -605000.0625f;
        if (c >= kColumns - 2) f = c == kColumns - 1 ? 610000.0625f : 605000.0625f;
        const float p = (L / 4.0f) * (1.0f + f / (4.0f * r));
        const float t = std::trunc(std::clamp(p, -1.0e6f, 1.0e6f));
        column_bins[c] = static_cast<int32_t>(t);
        column_fractions[c] = p - t;
    }
    const int32_t bins = 64 * lf;
    for (int32_t i = 0; i < bins; ++i) {
        const float d = std::fabs(static_cast<float>(i) * (4.0f / L) * r - r) * 0.001f;
        const float m = mask_db(d);
        const float a = std::pow(10.0f, (-1.0f - m) * 0.05f);
        const float denom = 0.25f * a * a * window_sum * window_sum;
        bin_weights[i] = denom > 0.0f ? 1.0f / denom : 0.0f;
    }
    int32_t first = -1;
    for (int32_t i = 0; i < bins; ++i) {
        if (bin_weights[i] > 1e-7f) {
            first = i;
            break;
        }
    }
    if (first >= 0) {
        weight_start = first & ~7;
        for (int32_t i = first + 1; i < bins; ++i) {
            if (bin_weights[i] < 1e-7f) {
                weight_end = (i + 7) & ~7;
                break;
            }
        }
    }
    if (weight_bins == 0) weight_bins = bins;
}

void SpectrumAnalyser::update_columns() {
    const float g = window_sum != 0.0f ? 2.0f / window_sum : 0.0f;
    // Bins outside the power array (far columns at low rates) read 0.
    auto power_at = [this](int32_t b) {
        return b >= 0 && b < 256 ? std::sqrt(peak_power[b]) : 0.0f;
    };
    for (int c = 0; c < kColumns; ++c) {
        const int32_t b = column_bins[c];
        const float t = column_fractions[c];
        const float v = ((1.0f - t) * power_at(b) + t * power_at(b + 1)) * g;
        auto& peak = column_peaks[static_cast<std::size_t>(c)];
        auto& hold = column_holds[static_cast<std::size_t>(c)];
        peak.store(std::max(peak.load(std::memory_order_relaxed), v), std::memory_order_relaxed);
        hold.store(std::max(hold.load(std::memory_order_relaxed), v), std::memory_order_relaxed);
    }
    update_count.store(update_count.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

}  // namespace vantrel
