#pragma once
// STAND-INS. Minimal forms of objects that other parts of the system own
// (output monitoring: TapRecorder, SpectrumAnalyser; stereo and phase:
// PhaseRotator). They hold only what the engine's sub-objects build, read
// and delete: their constructors, destructors and the fields named for them.
// Each is replaced by the full class of its own layer.

#include <cstdint>
#include <mutex>

#include "engine/chain_module.h"

namespace vantrel {

// The "Phase Rotator" section of the chain settings (defined with them).
struct PhaseRotatorSettings;

inline constexpr int kInterfaceConsumers = 19;

// STAND-IN: records one monitoring signal as 16-bit values in a ring.
class TapRecorder : public ChainModule {
public:
    // A ring of rate x channels / 8 values.
    TapRecorder(const ModuleContextPair& context, int32_t rate_hz, int32_t channel_count);
    ~TapRecorder() override;

    std::mutex mutex;
    float sample_rate = 0.0f;         // samples per second
    int32_t ring_length = 0;          // in samples
    int32_t write_positions[kInterfaceConsumers] = {};
    uint8_t busy = 0;
    uint8_t frozen = 0;
    int16_t* buffer = nullptr;
    int32_t write_index = 0;
    int32_t size = 0;
    int64_t wrap_count = 0;
    float length = 0.0f;              // configured count x rate
    int32_t configured_count = 0;
    int32_t mode = 0;                 // 4 for the four-channel recorders
    int32_t channels = 1;
};

// STAND-IN: the spectrum display's analyser; only its geometry and the data a
// readout clears.
class SpectrumAnalyser : public ChainModule {
public:
    SpectrumAnalyser(const ModuleContextPair& first, const ModuleContextPair& second);
    ~SpectrumAnalyser() override;

    // Order n, size 2^n, half size, masks, hop 3/4 of the size, history 4 x size.
    void set_fft_order(int32_t n);

    void* second_fft_work = nullptr;
    float spectrum_a[256] = {};
    float spectrum_b[256] = {};
    int32_t update_count = 0;
    int32_t history_size = 0;
};

// STAND-IN: the phase rotator filter (order 12) with its settings kept.
class PhaseRotator : public ChainModule {
public:
    explicit PhaseRotator(const PhaseRotatorSettings* settings);
    ~PhaseRotator() override;

    const PhaseRotatorSettings* settings = nullptr;
    uint8_t curve_changed = 0;
};

}  // namespace vantrel
