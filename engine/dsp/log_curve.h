#pragma once
// An equaliser-style curve (points on a logarithmic grid from 10 Hz to
// 24 kHz, in the curve's own unit, dB for the equaliser curves) as one value
// per bin of a real FFT. The clipper reads its PER curve through it; the
// level, dynamics and equalisation stages read theirs.

#include <cstdint>

#include "settings/band_settings.h"

namespace vantrel {

// Fills out[0 .. count] with count = size/2 (1 when that is below 1): each
// bin's neighbourhood (from the bin below to the bin above) averaged with a
// raised-cosine weight, or, by the curve's combine mode (`end_marker`: -1
// minimum, 1 maximum), the smaller or larger of that average and the value
// at the bin's centre. Then with `floor_mode` every value is raised to the
// curve's floor (`level`); otherwise neighbouring bins are held within
// d = 2 + (4096/size - 1)/4 of each other, first downwards, then upwards.
// The top bin repeats the one below it. A point count outside 2..256 is
// taken at the nearest of those limits.
void log_curve_to_bins(const EqualizerCurve& curve, float rate, int32_t size, float* out,
                       uint8_t floor_mode);

// The curves worked out last are kept for the set-up's next asks (every
// chain's modules ask for the same ones), in one memo for the process. It
// decides no result: a curve found there has the bins it would be worked
// out to, its key holding every input that decides them (the processor's
// flush-to-zero mode included). `reset_log_curve_memo` empties it (tests
// call it); `log_curve_memo_entries` tells how many curves it holds.
void reset_log_curve_memo();
int32_t log_curve_memo_entries();

}  // namespace vantrel
