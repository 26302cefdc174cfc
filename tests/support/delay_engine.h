#pragma once
// A test double of the processing engine for in-process stream tests: it
// returns every sample unchanged, a fixed number of interleaved samples
// later, and reports that delay as the chain delay. So the front end's delay
// compensation has real work to do and a run must give back its input
// exactly. Silence comes out until the delay has passed. The run mode and
// the loudness gain are kept but change nothing: a loudness run through the
// stand-in measures its input as it is (times the front end's factors).

#include <cstdint>
#include <vector>

#include "app/stream_engine.h"

namespace vantrel {

class StandInEngine : public StreamEngine {
public:
    // 2049 stereo frames: odd in frames, so no block size lines up with it.
    static constexpr int32_t kDefaultDelay = 4098;

    // `delay` in interleaved samples; even, so the channels stay paired.
    explicit StandInEngine(int32_t delay = kDefaultDelay);

    void process_sample(float& sample, float rate, uint8_t tick, int32_t channel) override;
    int32_t chain_delay() const override { return delay_; }
    float& progress_accumulator() override { return progress_accumulator_; }
    void set_run_mode(int32_t run_mode) override { run_mode_ = run_mode; }
    void set_r128_gain(float gain) override { r128_gain_ = gain; }
    int32_t run_mode() const { return run_mode_; }
    float r128_gain() const { return r128_gain_; }

private:
    int32_t delay_;
    std::vector<float> ring_;  // the last `delay_` samples, oldest at `index_`
    std::size_t index_ = 0;
    float progress_accumulator_ = 0.0f;
    int32_t run_mode_ = 3;
    float r128_gain_ = 1.0f;
};

}  // namespace vantrel
