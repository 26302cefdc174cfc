/*
 * Filters a stereo stream in overlapping FFT frames: a block takes the channel means out, windows
 * and transforms the frame, shapes its spectrum, then transforms back and overlap-adds into the
 * ring. process_block drives this path. Its two ends, analyse and synthesise_block, depend on each
 * other: both use block_memory as the work frame, and the second undoes the mean removal and the
 * decimation gain of the first. Each end keeps its own tail between blocks, and both read the
 * geometry that set_fft_order_subblocks sets.
 */
#include "engine/dsp/spectral_filter_module.h"

#include <algorithm>
#include <cstddef>

#include "platform/memory.h"

namespace vantrel {

namespace {

// A null result becomes an exception, so the constructor's catch block is the one place that
// undoes a partial set-up.
float* alloc_floats(std::size_t count) {
    void* p = aligned_alloc64(count * sizeof(float));
    if (p == nullptr) throw std::bad_alloc();
    return static_cast<float*>(p);
}

// Takes the pointer by reference so that the owner's copy becomes null and the null tests
// elsewhere still tell whether a buffer exists.
void free_floats(float*& p) {
    aligned_free64(p);
    p = nullptr;
}

}  // namespace

void synthesise_block(SpectralFilterModule& m, float* spectrum, float* tail) {
    if (spectrum == nullptr || tail == nullptr || m.block_memory == nullptr || m.ring == nullptr ||
        m.window == nullptr || m.ring_size <= 0)
        return;
    const int32_t n = m.fft_size;
    const int32_t u = m.hop;
    const int32_t s = m.effective_shift(m.decimation_shift);
    float* frame = m.block_memory;
    m.fft_inverse_stereo_interleaved(spectrum, m.fft_order - s, frame);
    // Cancels the gain of 2^s that analyse put on the bins: for s = 2 it multiplied by 4, and this
    // is 0.25.
    const float scale = 1.0f / static_cast<float>(int32_t{1} << s);
    // The value of frame pair i (full rate), the mean back with its weight.
    auto value = [&](int32_t i, int32_t c) {
        float mean_weight;
        if (i < u)
            mean_weight = m.window[i];
        else if (i < n - u)
            mean_weight = 1.0f;
        else
            mean_weight = 1.0f - m.window[i - (n - u)];
        // i >> s repeats a decimated pair 2^s times: for s = 2, i = 4 to 7 all read frame pair 1.
        // The frame holds weight x (input - mean), so adding weight x mean restores weight x
        // input.
        return frame[2 * (i >> s) + c] * scale + mean_weight * m.frame_mean[c];
    };
    for (int32_t i = 0; i < n - u; ++i) {
        for (int32_t c = 0; c < 2; ++c) {
            float v = value(i, c);
            // The saved fade-out has weight 1 - window[i] and this fade-in window[i]; they sum to
            // 1, so an unchanged spectrum gives the input back.
            if (i < u) v += tail[2 * i + c];
            m.ring[m.ring_pos] = v;
            // ring_pos counts floats, not pairs, hence the wrap test after each channel.
            if (++m.ring_pos >= m.ring_size) m.ring_pos = 0;
        }
    }
    // Must follow the loop above, which still needs the old tail.
    for (int32_t j = 0; j < u; ++j) {
        tail[2 * j] = value(n - u + j, 0);
        tail[2 * j + 1] = value(n - u + j, 1);
    }
    // The means belong to one frame; left in place, they would be added again by a synthesis
    // without a new analyse.
    m.frame_mean[0] = 0.0f;
    m.frame_mean[1] = 0.0f;
}

SpectralFilterModule::SpectralFilterModule(int32_t order, int32_t extra_count,
                                           int32_t spectrum_count, uint8_t big_buffer_flag) {
    extra_buffer_count = extra_count;
    spectrum_buffer_count = std::clamp(spectrum_count, 0, 3);
    band_window = std::make_unique<BandWindowSettings>();
    guard = 0;
    overlap_shift = 0;
    const int32_t magnitude = std::min(order < 0 ? -order : order, 16);
    buffer_order = magnitude;
    try {
        if (magnitude > 0) {
            const std::size_t n = std::size_t{1} << magnitude;
            const std::size_t h = n / 2;
            for (int32_t i = 0; i < spectrum_buffer_count; ++i)
                extra_spectra[i] = alloc_floats(4 * n + 8);
            if (extra_buffer_count > 0) side_spectrum = alloc_floats(4 * n + 8);
            if (order > 0) {
                spectrum = alloc_floats(4 * n + 8);
                previous_tail = alloc_floats(2 * h + 8);
                synthesis_tail = alloc_floats(2 * n + 8);
                input = alloc_floats(2 * n + 8);
                ring = alloc_floats(2 * n + 8);
                buffer3 = alloc_floats(4 * n + 8);
                window = alloc_floats(h + 8);
                buffer5 = alloc_floats(2 * n + 8);
                buffer6 = alloc_floats(n + 8);
            }
        }
        if (big_buffer_flag != 0) big_buffer = alloc_floats(16392);
    } catch (...) {
        // A destructor does not run for an object whose constructor threw, so the buffers made so
        // far are released here.
        release_buffers();
        throw;
    }
    set_fft_order_subblocks(11);
    SpectralFilterModule::reset();
    short_fade = 0;
}

SpectralFilterModule::~SpectralFilterModule() { release_buffers(); }

void SpectralFilterModule::release_buffers() {
    free_floats(spectrum);
    for (int32_t i = 0; i < spectrum_buffer_count; ++i) free_floats(extra_spectra[i]);
    if (extra_buffer_count > 0) free_floats(side_spectrum);
    // previous_tail is the first buffer made of this group, so if it is null none of the others
    // was made.
    if (previous_tail != nullptr) {
        free_floats(previous_tail);
        free_floats(synthesis_tail);
        free_floats(input);
        free_floats(ring);
        free_floats(buffer3);
        free_floats(window);
        free_floats(buffer5);
        free_floats(buffer6);
    }
    free_floats(big_buffer);
}

// Clears the shift and the block counters only; the tails, the ring and the frame means keep their
// contents.
void SpectralFilterModule::reset() {
    decimation_shift = 0;
    synthesis_argument = 0;
    subblock_count = 0;
    subblock_margin = 0;
    block_position = 0;
}

void SpectralFilterModule::set_fft_order_subblocks(int32_t n) {
    if (buffer_order > 0) n = std::min(n, buffer_order);
    set_order(n);
    subblock_count = kOrderSubblocks;
    subblock_margin = 8;
    apply_overlap_guarded(overlap_shift, guard);
}

void SpectralFilterModule::prepare(const StreamFormat& format) {
    rate = format.rate;
    if (format.order > 0) set_fft_order_subblocks(format.order);
}

void SpectralFilterModule::apply_overlap_guarded(int32_t shift, uint8_t g) {
    guard = g;
    ChainModule::apply_overlap_guarded(shift, g);
}

int32_t SpectralFilterModule::effective_shift(int32_t shift) const {
    // Leaves the FFT at least order 1: at fft_order 11 a shift of 20 becomes 10. The inner max
    // keeps the upper bound from falling below 0, which std::clamp does not allow.
    return std::clamp(shift, 0, std::max(0, fft_order - 1));
}

void SpectralFilterModule::process_block() {
    if (spectrum == nullptr || previous_tail == nullptr || block_memory == nullptr) return;
    analyse(previous_tail, spectrum, decimation_shift);
    apply_band_window(spectrum);
    synthesise_block(*this, spectrum, synthesis_tail);
}

void SpectralFilterModule::analyse(float* tail, float* s, int32_t shift) {
    if (tail == nullptr || s == nullptr || block_memory == nullptr || window == nullptr ||
        input == nullptr)
        return;
    const int32_t n = fft_size;
    const int32_t u = hop;
    const int32_t a = effective_shift(shift);
    const int32_t body = n - 2 * u;  // pairs between the two tails (0 at half overlap)

    // The mean of the N pairs of the frame, per channel.
    for (int32_t c = 0; c < 2; ++c) {
        float sum = 0.0f;
        for (int32_t j = 0; j < body; ++j) sum += input[2 * j + c];
        // The old tail and the newest hop pairs complete the count: body + 2 x hop = n.
        for (int32_t j = 0; j < u; ++j) sum += input[2 * (body + j) + c] + tail[2 * j + c];
        frame_mean[c] = sum / static_cast<float>(n);
    }

    // The frame, every 2^a-th pair when decimating.
    float* frame = block_memory;
    const int32_t step = int32_t{1} << a;
    // i stays a full-rate index for window, tail and input; only the write index is decimated, so
    // for a = 2 pairs 0, 4, 8 land at 0, 1, 2.
    for (int32_t i = 0; i < n; i += step) {
        for (int32_t c = 0; c < 2; ++c) {
            const float m = frame_mean[c];
            float v;
            if (i < u)
                v = window[i] * (tail[2 * i + c] - m);
            else if (i < n - u)
                v = input[2 * (i - u) + c] - m;
            else
                v = (1.0f - window[i - (n - u)]) * (input[2 * (i - u) + c] - m);
            frame[2 * (i >> a) + c] = v;
        }
    }
    // Saved without a window, since the next frame fades these pairs in itself, and only after the
    // old tail has been used.
    for (int32_t j = 0; j < u; ++j) {
        tail[2 * j] = input[2 * (body + j)];
        tail[2 * j + 1] = input[2 * (body + j) + 1];
    }

    // The spectrum, scaled back to full-rate size under decimation.
    fft_forward_stereo_interleaved(s, fft_order - a, frame);
    const int32_t kept = half_size >> a;
    const float gain = static_cast<float>(step);
    if (a > 0) {
        for (int32_t k = 0; k < kept * 4; ++k) s[k] *= gain;
    }
    // A bin takes four floats, two channels of one complex value. With half_size 1024 and a = 2,
    // bins 0 to 255 are kept and 256 to 1023 become zero; without decimation this loop does
    // nothing.
    for (int32_t k = kept * 4; k < half_size * 4; ++k) s[k] = 0.0f;
}

}  // namespace vantrel
