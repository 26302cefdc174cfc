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
// kept in its own temporary file, with the product of the gains found so
// far, and writes into a second one. The level steps of the chain's last
// stages (the final stage's pre-amp, the post amplifier) acted on that
// result in the first pass; the engine leaves them out of the later passes,
// which apply the loudness gain and the chain's limits only, so the gain
// search converges for any post amplifier. A processing pass that another
// follows ends with silence up to the delay of the most chains, so that the
// engine starts the next pass in the same state, and gives the same bytes,
// for every number of "CPU threads".
//
// A pass that measures no block above the absolute gate (silence) ends the
// sequence: its result is written as it is. A later pass that gains less
// than half of the rise it was asked for, still short of the target, shows
// that the chain's limit under the true-peak ceiling holds the programme
// down: its result, the loudest the ceiling allows, is written and the
// console says so. Otherwise the sequence ends after at most `kMaxPasses`
// passes, the last processed result (the closest one) written. Both
// endings short of the target scale the result down where its true peak
// would pass the ceiling.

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
    int passes = 0;               // passes run, the final one included
    double last_gain = 1.0;       // the last result of the gain search
    bool target_reached = false;  // false when the pass limit ended the run
};

inline constexpr int kMaxPasses = 20;

// Creates the two temporary files (`temp` and one of its own, both without
// a name, so that they go when they are closed), then runs the passes; a stop signal ends them with
// kPassStopped. Messages go to `console`.
R128Outcome run_r128_passes(AudioStreams& streams, StreamEngine& engine, LoudnessMeter& meter,
                            TempFile& temp, const R128Options& options, ProgressDisplay& progress,
                            std::FILE* console);

}  // namespace vantrel
