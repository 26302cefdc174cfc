#pragma once
// Blocks in the chain's form: the chain's input conversion multiplies every
// block by the analysis window of its stream format, and its overlapping
// blocks carry that windowed stream through the stages. These helpers make
// such a block from a continuous test signal and read a stage's output back
// at stream level.

#include <cmath>

#include "engine/stream_format.h"
#include "engine/window_set.h"

namespace vantrel::level_test {

// Every frame of an interleaved stereo block (the format's size) times the
// format's analysis window.
inline void window_block(const StreamFormat& format, float* x) {
    const float* u = format.windows->analysis;
    for (int i = 0; i < format.size; ++i) {
        x[2 * i] *= u[i];
        x[2 * i + 1] *= u[i];
    }
}

// RMS of one channel of a windowed block over `frames` frames from `from`,
// with the analysis window divided out (use a stretch where the window is
// well above zero, e.g. the middle half of a half-overlapping block).
inline double unwindowed_rms(const StreamFormat& format, const float* y, int from, int frames,
                             int ch) {
    const float* u = format.windows->analysis;
    double s = 0.0;
    for (int i = from; i < from + frames; ++i) {
        const double v = y[2 * i + ch] / u[i];
        s += v * v;
    }
    return std::sqrt(s / frames);
}

}  // namespace vantrel::level_test
