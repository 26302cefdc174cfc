#pragma once
// The processing engine as the audio streams see it.

#include "app/stream_engine.h"
#include "processor/engine_door.h"

namespace vantrel {

class EngineAdapter : public StreamEngine {
public:
    // Builds the engine on the run's FFT set-ups. A part that could not get
    // its memory, or a thread the system could not start, fails the whole
    // engine (an exception): it is never run without it. The framework
    // threads meet `faults` (a test's; null, none, in a run).
    explicit EngineAdapter(const FftSpecs* transforms, const ThreadFaults* faults = nullptr)
        : engine_(transforms, faults) {}

    void process_sample(float& sample, float rate, uint8_t tick, int32_t channel) override {
        engine_.process_sample(sample, rate, tick, channel);
    }
    void process_run(float* samples, int32_t count, float rate, int64_t first_index,
                     int32_t tick_interval) override {
        engine_.process_run(samples, count, rate, first_index, tick_interval);
    }
    int32_t chain_delay() const override { return engine_.chain_delay(); }
    int32_t longest_chain_delay() const override { return engine_.longest_chain_delay(); }
    const char* stopped_reason() const override { return engine_.stopped_reason(); }
    bool cut_short() const override { return engine_.cut_short(); }
    float& progress_accumulator() override { return engine_.progress_accumulator(); }
    void set_run_mode(int32_t run_mode) override {
        run_mode_ = run_mode;
        engine_.set_r128(run_mode_, gain_);
    }
    void set_r128_gain(float gain) override {
        gain_ = gain;
        engine_.set_r128(run_mode_, gain_);
    }

    ProcessingEngine& engine() { return engine_.engine(); }

private:
    RunEngine engine_;
    int32_t run_mode_ = 3;
    float gain_ = 1.0f;
};

}  // namespace vantrel
