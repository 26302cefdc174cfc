/*
 * Shapes a stereo spectrum with a low-pass ramp and an optional high-pass skirt, and splits a
 * block into that band and the rest. window_shape turns the settings in Hz into bin positions and
 * factors, and visit_band_window feeds them to whichever multiplier suits the spectrum's layout.
 * split_bands first tries a fast path, one real FFT over the interleaved samples, and otherwise
 * takes the general path with its separate spectrum and band buffers. Both paths also scale the
 * module's frame_mean when the ramp reaches bin 0.
 */
#include "engine/dsp/band_splitter.h"

#include <algorithm>
#include <cstring>

#include "engine/fft_specs.h"
#include "engine/float_convert.h"

namespace vantrel {
namespace {

// Truncation toward zero of a bin position, held within +-2^30 first so that
// the conversion is defined for any setting (not a number gives 0).
int32_t trunc_bin_within_2p30(float v) {
    // The bound also leaves room in int32_t for the later g - 1, g + 1 and -y.
    return truncate_to_range_or_zero(v, -1073741824, 1073741824);
}

// The window law of one call, in bins of the module's N-point transform.
struct BandWindowShape {
    int32_t half = 0;  // N/2
    bool skirt = false;
    int32_t skirt_bin = -1;     // c: first (highest) bin of the skirt
    float skirt_factor = 1.0f;  // l: factor of bin c
    float skirt_step = 0.5f;    // r: factor per bin below c
    int32_t ramp_start = 0;     // y (0 or more)
    int32_t ramp_end = 0;       // e: first zero bin (0 .. N/2)
    float ramp_value = 1.0f;    // t at bin y
    float ramp_step = 0.0f;     // H
    bool scale_dc = false;
    float dc_factor = 1.0f;
};

// Divides by the rate and reads band_window unchecked, so callers must first make sure that the
// settings exist and the rate is above 0.
BandWindowShape window_shape(const SpectralFilterModule& m) {
    BandWindowShape s;
    const BandWindowSettings& b = *m.band_window;
    const int32_t n = m.fft_size;
    const float fs = m.rate;
    s.half = n / 2;
    auto bin = [&](float f) { return f * static_cast<float>(n) / fs; };

    if (b.lower_edge_on != 0) {
        const float g_frac = bin(b.lower_edge);
        const int32_t g = trunc_bin_within_2p30(g_frac);
        // l is what the edge's fraction leaves of its bin: an edge at 85.33 bins gives g = 85 and
        // l = 0.67.
        float l = 1.0f - g_frac + static_cast<float>(g);
        // A longer hop makes the skirt steeper: hop 512 gives 0.2 per bin, while hops up to 204
        // stay at 0.5.
        const float r = std::min(0.5f, 102.4f / static_cast<float>(std::max(1, m.hop)));
        int32_t c = g;
        if (b.lower_fractional_edge != 0) {
            c = b.lower_edge_adjust != 0 ? g - 1 : g;
        } else {
            // Without the fractional edge, l never exceeds 0.7, and a very small l moves the edge
            // up one bin instead. An edge at 85.9 has l = 0.1, so the skirt starts at bin 86 with
            // max(0.75, 0.4) = 0.75.
            l = std::min(l, 0.7f);
            if (l < 0.25f) {
                c = g + 1;
                l = std::min(std::max(0.75f, 4.0f * l), 1.0f);
            }
        }
        s.skirt = true;
        // Keeps the downward walk inside the spectrum. An edge above N/2 starts at N/2, still with
        // the factor l worked out for its own bin; -1 means no bin is touched.
        s.skirt_bin = std::min(c, s.half);
        if (s.skirt_bin < -1) s.skirt_bin = -1;
        s.skirt_factor = l;
        s.skirt_step = r;
    }

    const int32_t u = trunc_bin_within_2p30(bin(b.upper_edge));
    int32_t y = 0;
    if (b.upper_hard_edge != 0) {
        y = u;
    } else if (b.upper_ramp_start >= 0.0f) {
        y = trunc_bin_within_2p30(bin(b.upper_ramp_start));
    } else {
        // The automatic ramp is about 215 Hz wide at any rate, as long as the minimum of 2 bins
        // does not apply: N = 4096 gives w = 20, which at 48000 Hz becomes 18.4 bins of 11.7 Hz.
        const int32_t w = std::max(2, 10 * n / 2048);
        y = trunc_bin_within_2p30(static_cast<float>(u) - static_cast<float>(w) * 44100.0f / fs);
    }
    // The small addend keeps the division finite when y equals u. With y = 90 and u = 100 the step
    // is 0.1: bin 90 keeps 1, bin 99 gets 0.1 and bin 100 is the first zero bin.
    s.ramp_step =
        static_cast<float>(1.0 / (static_cast<double>(u) - static_cast<double>(y) + 0.00001));
    s.ramp_value = 1.0f;
    // A ramp starting below bin 0 is entered part of the way down, and the DC pair held outside
    // the spectrum gets the same value. With y = -5 and u = 15 the step is 0.05, so both start at
    // 0.75.
    if (y <= 0) {
        s.scale_dc = true;
        s.dc_factor = 1.0f - static_cast<float>(-y) * s.ramp_step;
        if (y < 0) {
            s.ramp_value = 1.0f + static_cast<float>(y) * s.ramp_step;
            y = 0;
        }
    }
    s.ramp_start = y;
    // Only the end is clamped, not the slope, so a ramp cut off at N/2 stops before it has reached
    // zero.
    s.ramp_end = std::clamp(u, 0, s.half);
    return s;
}

// Visits the factors of the band window: skirt bins, ramp bins, zero bins
// (e .. N/2 - 1). `scale(k, f)` multiplies bin k by f.
template <class Scale>
void visit_band_window(const BandWindowShape& s, Scale&& scale) {
    // The skirt falls geometrically down to bin 0: l, l * r, l * r * r and so on. Where it
    // overlaps the ramp or the zero bins, a bin is visited twice and gets the product, so `scale`
    // must multiply and not assign.
    if (s.skirt && s.skirt_bin >= 0) {
        float f = s.skirt_factor;
        for (int32_t k = s.skirt_bin; k >= 0; --k) {
            scale(k, f);
            f *= s.skirt_step;
        }
    }
    float t = s.ramp_value;
    for (int32_t k = s.ramp_start; k < s.ramp_end; ++k) {
        scale(k, t);
        t -= s.ramp_step;
    }
    for (int32_t k = s.ramp_end; k < s.half; ++k) scale(k, 0.0f);
}

// Multiplies what frame_mean already holds, so it must run just once per windowed block.
void scale_dc_pair(SpectralFilterModule& m, const BandWindowShape& s) {
    if (!s.scale_dc) return;
    m.frame_mean[0] *= s.dc_factor;
    m.frame_mean[1] *= s.dc_factor;
}

// Fast paths: the interleaved block as one real signal of 2N samples; bin k
// and bin N - k of its spectrum lie at the frequency of bin k of the block's
// N-point transform.
void fast_band(SpectralFilterModule& m, float* x, int32_t order) {
    const BandWindowShape s = window_shape(m);
    const int32_t n = m.fft_size;
    // Left and right of one frequency are mixed in bins k and N - k, so both need the same factor
    // for the channels to be filtered alike. Bin N/2 is its own partner and must not be scaled
    // twice. Bin 0 pairs with bin N, so x must hold 2N + 2 floats.
    auto scale = [&](int32_t k, float f) {
        x[2 * k] *= f;
        x[2 * k + 1] *= f;
        if (k != n - k) {
            x[2 * (n - k)] *= f;
            x[2 * (n - k) + 1] *= f;
        }
    };
    visit_band_window(s, scale);
    // The visit stops at N/2 - 1, so this bin is cleared here.
    scale(s.half, 0.0f);
    scale_dc_pair(m, s);
    (void)order;
}

// Applies one minus the ramp and leaves the bins from ramp_end to N/2 - 1 as they are. The skirt
// is not taken into account, which is why split_bands comes here only with the skirt off.
void fast_complement(SpectralFilterModule& m, float* x) {
    const BandWindowShape s = window_shape(m);
    const int32_t n = m.fft_size;
    auto scale = [&](int32_t k, float f) {
        x[2 * k] *= f;
        x[2 * k + 1] *= f;
        if (k != n - k) {
            x[2 * (n - k)] *= f;
            x[2 * (n - k) + 1] *= f;
        }
    };
    // ramp_start has no upper limit; taking the smaller of the two keeps the clearing below N/2.
    const int32_t low_end = std::min(s.ramp_start, s.ramp_end);
    for (int32_t k = 0; k < low_end; ++k) scale(k, 0.0f);
    float t = s.ramp_value;
    for (int32_t k = s.ramp_start; k < s.ramp_end; ++k) {
        scale(k, 1.0f - t);
        t -= s.ramp_step;
    }
    scale(s.half, 0.0f);
    scale_dc_pair(m, s);
}

// One fast path: forward FFT of order + 1 from `source` into `dest` (the same
// buffer for in place), the window or its complement, inverse in place.
bool run_fast(SpectralFilterModule& m, const float* source, float* dest, bool complement) {
    const int32_t order = m.fft_order + 1;
    const RealFft* fft = m.transform(order);
    if (fft == nullptr || source == nullptr || dest == nullptr) return false;
    fft->forward(source, dest);
    if (complement) {
        fast_complement(m, dest);
    } else {
        fast_band(m, dest, order);
    }
    fft->inverse(dest, dest);
    return true;
}

}  // namespace

void apply_band_window(SpectralFilterModule& m, float* spectrum) {
    // One real factor for all four floats of a bin changes the level of both channels but not
    // their phase.
    if (spectrum == nullptr || m.band_window == nullptr || m.rate <= 0.0f) return;
    const BandWindowShape s = window_shape(m);
    visit_band_window(s, [&](int32_t k, float f) {
        float* p = spectrum + 4 * k;
        p[0] *= f;
        p[1] *= f;
        p[2] *= f;
        p[3] *= f;
    });
    scale_dc_pair(m, s);
}

// The module's own band window is this one.
void SpectralFilterModule::apply_band_window(float* s) { vantrel::apply_band_window(*this, s); }

void split_bands(SpectralFilterModule& m, const ModuleContextPair* context, float* band_buffer,
                 float* spectrum_buffer, float* block, float* out1, float* out2, int32_t frames,
                 int32_t block_mode, int32_t out1_mode, int32_t out2_mode) {
    // Returns with the block and both outputs untouched.
    if (m.band_window == nullptr || m.rate <= 0.0f) return;
    const bool skirt_off = m.band_window->lower_edge_on == 0;
    const int32_t n = m.fft_size;

    if (out2_mode == 1) {
        m.attach_context(context);
        if (block_mode == 2 && out1_mode == 1) {
            if (run_fast(m, block, block, false)) return;
        } else if (block_mode == 3 && out1_mode == 1 && skirt_off) {
            if (run_fast(m, block, block, true)) return;
        } else if (block_mode == 3 && out1_mode == 2) {
            // The rest is made by subtracting in the time domain, so this path works with the
            // skirt on as well.
            if (out1 != nullptr && run_fast(m, block, out1, false)) {
                for (int32_t i = 0; i < 2 * n; ++i) block[i] -= out1[i];
                return;
            }
        } else if (block_mode == 0 && out1_mode == 3 && skirt_off) {
            if (run_fast(m, block, out1, true)) return;
        } else if (block_mode == 0 && out1_mode == 2) {
            if (run_fast(m, block, out1, false)) return;
        }
    }

    // General path.
    m.band_buffer = band_buffer;
    m.attach_context(context);
    if (spectrum_buffer == nullptr || block == nullptr) return;
    const int32_t order = m.fft_order;
    const int32_t half = n / 2;
    // The complement is worked out from the block's samples, so a raw spectrum meant for the block
    // waits in big_buffer until the outputs have been routed.
    const bool wants_complement = out1_mode == 3 || out2_mode == 3;
    float* store = m.big_buffer;
    if (block_mode == 4 || block_mode == 5) {
        // The incoming spectrum holds bins 0 to N/2 - 1 only, so bin N/2 is set to zero before any
        // inverse reads it.
        std::memcpy(spectrum_buffer, block, sizeof(float) * 4 * static_cast<std::size_t>(half));
        std::fill(spectrum_buffer + 4 * half, spectrum_buffer + 4 * half + 4, 0.0f);
        if (block_mode == 5) m.fft_inverse_stereo_interleaved(spectrum_buffer, order, block);
    } else {
        m.fft_forward_stereo_interleaved(spectrum_buffer, order, block);
        const std::size_t bytes = sizeof(float) * 4 * static_cast<std::size_t>(half);
        if (block_mode == 7) {
            if (wants_complement) {
                if (store != nullptr) std::memcpy(store, spectrum_buffer, bytes);
            } else {
                std::memcpy(block, spectrum_buffer, bytes);
            }
        }
        // Has to be copied before the window, which works in place on spectrum_buffer.
        if (out1_mode == 7 && out1 != nullptr) std::memcpy(out1, spectrum_buffer, bytes);
    }
    // When the raw spectrum in out1 is all that is asked for, the window and the inverse FFT are
    // skipped.
    const bool band_made = !(block_mode == 0 && out1_mode == 7 && out2_mode == 1);
    if (band_made) {
        if (band_buffer == nullptr) return;
        apply_band_window(m, spectrum_buffer);
        m.fft_inverse_stereo_interleaved(spectrum_buffer, order, band_buffer);
    }
    const int32_t values = 2 * frames;
    // Modes other than 2 and 3 write nothing here. Mode 3 reads the block, so both outputs must be
    // routed before the block itself is replaced below.
    auto route = [&](float* out, int32_t mode) {
        if (out == nullptr || !band_made) return;
        if (mode == 2) {
            std::memcpy(out, band_buffer, sizeof(float) * static_cast<std::size_t>(values));
        } else if (mode == 3) {
            for (int32_t i = 0; i < values; ++i) out[i] = block[i] - band_buffer[i];
        }
    };
    route(out1, out1_mode);
    route(out2, out2_mode);
    if (block_mode == 2 && band_made) {
        std::memcpy(block, band_buffer, sizeof(float) * static_cast<std::size_t>(values));
    } else if (block_mode == 3 && band_made) {
        for (int32_t i = 0; i < values; ++i) block[i] -= band_buffer[i];
    } else if (block_mode == 7 && wants_complement && store != nullptr) {
        std::memcpy(block, store, sizeof(float) * static_cast<std::size_t>(values));
    }
}

}  // namespace vantrel
