#pragma once
// Loudness normalisation in passes (-1/--r128): the input is processed once
// into a temporary file of floats while the loudness meter measures the
// result; the gain that brings the integrated loudness to the target
// (LUFS) is searched; then the stored audio is either processed again with
// that gain applied inside the engine (when it must get louder, so the
// chain's limiter keeps the peaks down) or, once the loudness lies within
// the precision (dB) or the output only has to get softer, scaled by the
// gain and written as the output. The processing passes store the chain's
// output scaled by the true-peak allowance, 10^((ceiling - 1 dB) / 20), so a
// chain output at full scale lands a dB under the true-peak ceiling (dB),
// room for the peaks between samples.
//
// Every later processing pass starts again from the first pass's result,
// kept in its own temporary file, with the whole drive found so far, and
// writes into one of two more files: the other keeps the loudest result so
// far. The first raise multiplies the drive by the gain found; a later one
// asks for the missing loudness over the loudness the last raise gave per
// dB of drive, since the chain's limits give less than a dB of loudness per
// dB once they work. The level steps of the chain's last stages (the final
// stage's pre-amp, the post amplifier) acted on that result in the first
// pass; the engine leaves them out of the later passes, which apply the
// loudness gain and the chain's limits only, so the gain search converges
// for any post amplifier. A first pass too loud by less than the true-peak
// margin also gets another processing pass, and so does one whose result,
// scaled down to the target, would still peak over the ceiling: at the
// lower drive the chain's limits keep the peaks down, so the target is
// reached where scaling would fall short of it. A processing pass that another
// follows ends with silence up to the delay of the most chains, so that the
// engine starts the next pass in the same state, and gives the same bytes,
// for every number of "CPU threads".
//
// A pass that measures no block above the absolute gate gets another pass
// whose drive brings its peaks up to the chain's full scale (by 18 dB at
// most), unless the input was digital silence or its true peak stays under
// one 16-bit step (the chain's own noise: its result is written as it is)
// or within 4 dB of the ceiling (the ceiling holds it under the gate). A
// pass asked to make the result louder is followed by another while it adds
// more than the precision to the loudest result before it (kept under the
// ceiling), within `kMaxPasses` passes; once it does not, the console names
// what holds the result there: the true-peak ceiling, or the chain's own
// limits when its true peak stays more than a dB under the ceiling, or the
// pass bound when the last processing pass it allows still added more.
// The result that reaches the most once scaled into the room under the
// ceiling, kept a dB under the ceiling by the passes, is then written
// scaled up by the loudness still missing, or as far as the ceiling allows
// when that is less, and the console says which it reached. A run that
// meets the bound with a found gain of exactly 1 (a precision of 0 or
// below) writes that result as it is. Whatever the ending, the written
// result is scaled down where its true peak would pass
// the ceiling, and the console tells the loudness and true peak that costs.
// The peak-to-loudness ratio of a result can therefore never exceed the
// ceiling minus the target: a target close to the ceiling takes heavy
// limiting.

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/audio_stream.h"
#include "app/loudness_meter.h"
#include "app/stream_engine.h"
#include "platform/files.h"

namespace vantrel {

struct R128Options {
    std::string input_name;        // "-" for standard input
    std::string output_name;       // "-" for standard output
    FileFound output_at_start;     // the file the output reached at the run's start
    float sample_rate = 44100.0f;  // Hz (a RIFF/WAVE input's own rate unless given)
    bool sample_rate_given = false;
    float target = -23.0f;    // LUFS
    float true_peak = -1.0f;  // dB
    float precision = 0.1f;   // dB
    bool quiet = false;
};

// What the passes did, for the caller and for tests.
struct R128Outcome {
    int exit_code = 0;
    int passes = 0;          // passes run, the final one included
    double last_gain = 1.0;  // the last result of the gain search
    // False when the result falls short of the target: the passes stopped
    // short of it and scaling up could not close the gap under the
    // ceiling, or the ceiling took the result under it.
    bool target_reached = false;
};

inline constexpr int kMaxPasses = 20;

// Creates the three temporary files (`temp` and two of its own, all
// without a name, so that they go when they are closed), then runs the
// passes; a stop signal ends them with kPassStopped. Messages go to
// `console`.
R128Outcome run_r128_passes(AudioStreams& streams, StreamEngine& engine, LoudnessMeter& meter,
                            TempFile& temp, const R128Options& options, ProgressDisplay& progress,
                            std::FILE* console);

}  // namespace vantrel
