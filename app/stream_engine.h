#pragma once
// What the audio streams need of the processing engine: the door through
// which every interleaved sample goes in and its processed value comes back
// (one sample at a time or a run of them), the delay the chain adds, the
// progress accumulator that paces the progress line, and the two values the
// loudness passes hand it (the run mode and the loudness gain). The
// processing engine provides this through the engine adapter (tests bring
// stand-ins of their own); the stream code knows nothing else of it.

#include <cstdint>

namespace vantrel {

class StreamEngine {
public:
    virtual ~StreamEngine() = default;

    // Processes one interleaved sample in place (16-bit sample units).
    // `rate` is the input sample rate in Hz; `tick` asks for a
    // configuration update (set on every sample whose index is a multiple
    // of 2048); `channel` is 0 for left, 1 for right, and a frame is
    // complete when channel 1 has been passed.
    virtual void process_sample(float& sample, float rate, uint8_t tick, int32_t channel) = 0;

    // Processes a run of `count` interleaved stereo samples in place,
    // exactly as process_sample on each of them in order: sample i is the
    // stream's sample `first_index + i` (channel: the index's parity) and
    // has the tick when `tick_interval` > 0 and the index is a multiple of
    // it. An engine with a cheaper way through a run overrides this.
    virtual void process_run(float* samples, int32_t count, float rate, int64_t first_index,
                             int32_t tick_interval) {
        for (int32_t i = 0; i < count; ++i) {
            const int64_t index = first_index + i;
            const bool tick = tick_interval > 0 && index % tick_interval == 0;
            process_sample(samples[i], rate, tick ? 1 : 0, static_cast<int32_t>(index & 1));
        }
    }

    // The delay of the chain in interleaved samples, valid once the chain
    // has been primed.
    virtual int32_t chain_delay() const = 0;

    // The delay chain_delay() gives with the most chains the engine can
    // run. A pass ends with chain_delay() samples of silence (the chain's
    // tail); feeding the difference as further silence leaves the engine
    // in one state whatever its number of chains, so that a later pass
    // that goes on from that state gives the same samples for every
    // number of "CPU threads".
    virtual int32_t longest_chain_delay() const { return chain_delay(); }

    // Null while the engine processes; once it has stopped producing for
    // good (a fatal fault), the reason, and the pass ends with an error.
    virtual const char* stopped_reason() const { return nullptr; }

    // True once a stop signal has cut the engine's wait for a block short:
    // the samples of the run then in progress are not all processed, and
    // none of them is to go out.
    virtual bool cut_short() const { return false; }

    // Prints owed to the progress line; the pass adds the refresh speed to
    // it every 4096 samples and every print takes 1 away.
    virtual float& progress_accumulator() = 0;

    // The run mode: 3 for a normal run (the engine's value after
    // construction), 1 in the first loudness pass (the chain runs whole and
    // its output level pairs with the front end's factor of 128), 2 in every
    // later loudness pass (the chain skips its processing stages and only
    // applies the loudness gain and the final limit). Set by the front end
    // at the start of each loudness pass, after the header and before any
    // sample.
    virtual void set_run_mode(int32_t run_mode) = 0;

    // The loudness gain (linear, 1.0 after construction) that the engine
    // applies in run mode 2, in the configuration update, before its final
    // limit. Set by the front end after each loudness measurement.
    virtual void set_r128_gain(float gain) = 0;
};

}  // namespace vantrel
