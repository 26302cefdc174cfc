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
// far, and writes into a second one: the level steps of the chain's last
// stages (the final stage's pre-amp, the post amplifier) then act once on
// every result, so the gain search converges instead of losing their
// attenuation anew in every pass.
//
// A pass that measures no block above the absolute gate (silence) ends the
// sequence: its result is written as it is. Otherwise the sequence ends
// after at most `kMaxPasses` passes: when the target cannot be reached (a
// chain that limits harder than the gain asks for), the last processed
// result, the closest one, is written unchanged and the console says so.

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
