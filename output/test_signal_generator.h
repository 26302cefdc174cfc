#pragma once
// The test signals of the FM output, for aligning a transmitter and its
// stereo multiplex: a test tone (a sine at one of twenty frequencies from
// 0 Hz to 57 kHz on one channel, on both in phase or in opposite phase,
// with difference-signal frequencies folded so that a chosen multiplex
// frequency lands in the composite), a waveform generator (band-limited
// squares, fixed sines, sawtooth waves for AM asymmetry) and a spectrum
// shaper (gain and phase curves over twenty bands up to 57 kHz, with three
// preset manipulations of the pilot and the two 38 kHz sidebands). All are
// off with the settings' defaults.
//
// One generator serves all chains of a framework; the FM output conversion
// runs for successive blocks strictly in block order, so the phases need no
// lock. Output blocks have a channel stride of 24,576 samples.

#include <cstdint>

#include "engine/chain_module.h"
#include "settings/engine_settings.h"

namespace vantrel {

// Hz of the tone table: 0, 20, 40, ... 10240, 19000, 23000 ... 57000; any
// other index 192000.
float test_tone_frequency(int32_t index);

// The port format a test signal is written for.
struct TestPort {
    int32_t size = 0;
    int32_t overlap = 0;
    float rate = 0.0f;
    const float* window = nullptr;  // the analysis window (null: 1.0)
};

class TestSignalGenerator : public ChainModule {
public:
    static constexpr int32_t kStride = 24576;

    TestSignalGenerator(const TestSignalSettings* settings, const ModuleContextPair& context);
    ~TestSignalGenerator() override;
    // The tone phase and the subcarrier share go back to 0.
    void reset() override;

    // The next tone sample (full scale 32767) at `frequency` Hz for the
    // port rate `rate`; advances the tone phase first.
    float next_tone(float frequency, float rate);
    // Writes the tone into the first `channels` channels of `out` (nothing
    // for tone mode 0).
    void generate_test_tone(const TestPort& port, float* out, int32_t channels, float ratio);
    // Writes the waveform (nothing unless it is enabled).
    void generate_waveform(const TestPort& port, float* out, int32_t channels, int32_t count,
                           int32_t overlap, float level);
    // The shaped copy of `source` (2^order samples at `rate`) into
    // `destination` (2^order + 2 floats).
    void shape_spectrum(int32_t order, float rate, const float* source, float* destination);

    const TestSignalSettings* settings = nullptr;
    float shaped_rate = 0.0f;
    float waveform_phase = 0.0f;  // cycles, 0 .. 1
    float positive_scale = 1.0f;  // AM asymmetry peak scales a and b
    float negative_scale = 1.0f;
    float asymmetry_headroom = 1.0f;
    float subcarrier_share = 0.0f;  // (FmRdsVol + FmPilVol) x 0.01
    uint8_t asymmetry_active = 0;
    double tone_phase = 0.0;  // radians

private:
    float waveform_value(int32_t kind, float inc, int32_t harmonics) const;
};

}  // namespace vantrel
