#pragma once
// What the stereo and phase modules share: the way the time-domain modules
// (output highpass, convolver, phase equaliser, stereo and channel delay)
// carry a filter's state across the chain's overlapping blocks, the
// channel order of the chain's toggle byte, and the filtering of one channel
// in the frequency domain.
//
// A chain block of L frames carries the programme multiplied by the edge
// window w of its stream format and shares its first V frames with the last
// V frames of the block before (hop H = L - V). Such a module
//   - runs the head (frames 0 .. V-1) on the previous block's tail and this
//     block's head crossfaded by the crossfade window c (w c of the two
//     copies add up to 1, so the crossfade is the continuous programme) and
//     windows its output there with w again;
//   - runs the middle plainly;
//   - keeps its state as it stands after frame L-V-1: the next block's head
//     starts from there;
//   - runs the tail on the input divided by w (the unwindowed programme) and
//     windows the output again, so the block is whole for the chain;
//   - restores the kept state, so that the tail leaves no trace.
//
// Glossary: w = `edge` (the analysis window), c = `crossfade` (the synthesis
// window over w), 1/w = `inverse_edge` (w floored at 1e-10), w' =
// `floored_edge` (1 / (1/w)), u = `normalising` (1 / (a + b w)).

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/block_helpers.h"
#include "engine/chain_module.h"
#include "engine/stream_format.h"

namespace vantrel {

struct OverlapWindows {
    const float* edge = nullptr;
    const float* crossfade = nullptr;
    const float* inverse_edge = nullptr;
    const float* floored_edge = nullptr;
    const float* normalising = nullptr;
    int32_t frames = 0;   // L, at most one channel's stride
    int32_t overlap = 0;  // V, at most L / 2
};

// The windows of `format` for a block of `frames` frames. Without a window
// set built for that size the block counts as one without overlap (V = 0,
// no tables): the modules then run it plainly from end to end. An overlap
// above half the block (the chain never makes one) is held at L / 2, so the
// head and the tail never cover the same frames.
OverlapWindows overlap_windows(const StreamFormat* format, int32_t frames);

// Runs a filter with state over one channel `r` of a block in the way
// described above. `input_store` keeps the channel's input tail (frames L-V
// .. L-1) for the next block's head, the only part of it a later block
// reads, so the frames before the tail are not copied; `step(float& q)` filters one sample in
// place; `save()` and `restore()` keep and bring back the filter's state.
// The tail's output is windowed by `tail_window` (w, or w' where a module
// wants the floored form) and every output sample gets `offset` added (a
// module's guard against denormal numbers, else 0).
template <typename Step, typename Save, typename Restore>
void run_overlapped(const OverlapWindows& win, float* r, float* input_store,
                    const float* tail_window, float offset, Step&& step, Save&& save,
                    Restore&& restore) {
    const int32_t L = win.frames;
    const int32_t V = win.overlap;
    const float* w = win.edge;
    const float* c = win.crossfade;
    for (int32_t i = 0; i < V; ++i) {
        float q = r[i] * c[i] + input_store[L - V + i] * c[L - V + i];
        step(q);
        r[i] = q * w[i] + offset;
    }
    for (int32_t i = V; i < L - V; ++i) {
        step(r[i]);
        r[i] += offset;
    }
    save();
    for (int32_t j = L - V; j < L; ++j) {
        input_store[j] = r[j];
        float q = r[j] * win.inverse_edge[j];
        step(q);
        r[j] = q * tail_window[j] + offset;
    }
    restore();
}

// The channels 0 .. count-1 in the order the chain's toggle byte gives
// (clear: rising, and the byte is set; set: falling, and the byte is
// cleared), `count` held to 0 .. 8. `body(channel)` runs each.
template <typename Body>
void for_each_channel(int32_t count, uint8_t& toggle, Body&& body) {
    count = std::clamp(count, 0, 8);
    const bool falling = toggle != 0;
    toggle = falling ? 0 : 1;
    for (int32_t k = 0; k < count; ++k) body(falling ? count - 1 - k : k);
}

// The delay line of one channel of a filter, `Size` inputs (a power of two)
// kept twice over, so that any run of its latest inputs lies in one piece.
template <int32_t Size>
struct FirLine {
    std::array<float, 2 * Size> values{};
    int32_t position = 0;  // where the next input goes

    // Stores q and returns the sum over j < count of taps[j] times the input
    // count - 1 - j + lag samples old (lag 0: q itself is the newest term),
    // in eight running sums. count - 1 + lag must stay below Size.
    float push(float q, const float* taps, int32_t count, int32_t lag) {
        values[static_cast<std::size_t>(position)] = q;
        values[static_cast<std::size_t>(position + Size)] = q;
        float y = 0.0f;
        if (count > 0) {
            const float* x = values.data() + (position + Size - (count - 1) - lag);
            float acc[8] = {};
            int32_t j = 0;
            for (; j + 8 <= count; j += 8)
                for (int32_t a = 0; a < 8; ++a) acc[a] += x[j + a] * taps[j + a];
            for (; j < count; ++j) acc[0] += x[j] * taps[j];
            y = ((acc[0] + acc[1]) + (acc[2] + acc[3])) + ((acc[4] + acc[5]) + (acc[6] + acc[7]));
        }
        position = (position + 1) & (Size - 1);
        return y;
    }
};

// Channel k of a planar block.
inline float* planar_channel(float* block, int32_t k) {
    return block + static_cast<std::ptrdiff_t>(k) * kChannelStride;
}

// Filters the 2^order samples of `x` in the frequency domain: forward FFT
// in place (the module's FFT helpers), `shape(spectrum)` on the packed
// N + 2 values, inverse FFT (scaled by 1/N). The two floats after the
// samples, which the in-place spectrum borrows, are given back: they belong
// to whatever follows the samples in the caller's buffer (the next
// channel's first frames, or a measurement's spare room).
template <typename Shape>
void filter_in_frequency(ChainModule& module, float* x, int32_t order, Shape&& shape) {
    const int32_t n = int32_t{1} << order;
    const float spare0 = x[n];
    const float spare1 = x[n + 1];
    fft_forward_in_place(module, x, order);
    shape(x);
    module.inverse_fft(x, order);
    x[n] = spare0;
    x[n + 1] = spare1;
}

}  // namespace vantrel
