#pragma once
// How the stage drivers reach the modules of the chain. Every module the
// drivers call implements StageModule: the driver names the operation
// (StageOp) and hands the buffers and values that operation takes
// (StageArgs); a module answers the operations it knows and ignores the
// rest. The stand-in modules answer none, so a stage whose module is a
// stand-in passes its block unchanged. Level values that the drivers
// multiply into the level budget or use as difference gains are asked for
// with stage_value; a module that does not keep the value answers 1.0
// (no level change).
//
// A StageTrace, when attached to the chain, sees every label, section entry,
// scratch claim and release and module call of the drivers in order
// (diagnostics and tests); it is not attached on the processing road.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/chain_module.h"

namespace vantrel {

struct StreamFormat;
class ScratchPool;
class SpectralFilterModule;

// The module operations the drivers call, with the arguments each takes
// (fields of StageArgs, in call order).
enum class StageOp : int32_t {
    // pre-chain
    FilterChannels,       // FFT filter: context, format, signal (source), second (destination), channels, toggle, flag
    NoiseReduce,          // noise reducer: context, format, signal, channels, toggle
    SpectralClip,         // clip against a reference: context, format, work_area, signal, second (reference), flag, gains a, b, c
    Declip,               // declipper / dequantiser wrapper: context, format, work_area, signal, channels, flag (mode byte), value (PN ran)
    Delossify,            // context, format, signal, channels, toggle, flag (second switch)
    FillHoles,            // hole filler: context, format, signal, channels, toggle, flag (Hear), section (8)
    RemoveHiss,           // context, format, work_area, signal (interleaved), flag (10)
    GateNoise,            // context, format, signal, channels, toggle (inverted)
    DifferenceCapture,    // signal, flag
    DifferenceFinish,     // signal, value (gain)
    // main chain
    BiquadProcess,        // format, signal, channels, toggle, value (cutoff)
    ConvolverProcess,     // context, format, signal, channels, toggle
    RotatorProcess,       // context, format, signal, channels, toggle
    SpectralLowpass,      // context, signal, channels, toggle, value (lowpass cutoff), value_b (highpass cutoff), flag (highpass switch)
    StereoProcess,        // context, aux_area, format, work_area, signal, flag (image switch), toggle, mode
    StereoBoostProcess,   // context, aux_area, format, work_area, signal
    StereoDelayProcess,   // context, format, signal
    ChannelDelayProcess,  // format, signal
    BandContainerProcess, // worker buffers, worker slots, format, signal, channels, second (input record), third (output record), flag (difference)
    PhaseEqProcess,       // worker buffers, format, signal, channels, toggle
    AgMeasureInput,       // context, format, work_area, signal (measured), second (processed), third (out)
    AgProcessBands,       // context, aux_area, format, work_area, signal, second, third (dual-band out), mode 0
    Ag2Process,           // context, aux_area, format, work_area, signal
    DynamicsFrame,        // spectral dynamics band: context, format, signal, channels, toggle, mode 0, value (target)
    GainComputerProcess,  // worker buffers, format, signal, channels, toggle, mode 0, value, value_b
    EqualizerProcess,     // worker buffers, format, signal, channels, toggle, mode 0
    Multiband2Process,    // signal, flag (difference)
    TrueBassStage,        // signal, channels, flag (reference on), value (level ratio), second (reference), toggle, value_b (hpf cut)
    AbsoluteHighsStage,   // signal, channels, flag (reference on), second (reference), toggle, value (lowpass cut)
    BassBoostProcess,     // context, aux_area, format, work_area, signal (interleaved), value (clip level)
    Bs412Stage1,          // context, aux_area, format, work_area, signal (interleaved), flag (pre-emphasis)
    Bs412Stage2,          // format, signal (interleaved), value (target)
    Sb1Power,             // context, format, work_area, signal (interleaved), frames
    Sb1Spectrum,          // format, signal (interleaved), frames
    IldpProcess,          // context, aux_area, format, work_area, signal (work), second (out), value (loudness offset)
    EsProcess,            // context, aux_area, format, work_area, signal (out), flag (1 = FM form), value (offset), value_b
    FinalStage,           // format, signal, channels, toggle
    ClipProcess,          // worker buffers, worker slots, format, work_area, signal, second, third, flag, channels, mode
    LevelStep,            // context, format, signal, channels, flag (composite or overdrive), mode (1 = with the encoder), toggle
};

const char* stage_op_name(StageOp op);

// The level values a driver reads from a module.
enum class StageValue : int32_t {
    AgMainGain,       // the larger of the AGC's main gain pair
    AgBassGain,       // the larger of its bass gain pair
    AgHighsGain,      // the larger of its highs gain pair
    EqualizerLevel,   // the equaliser's current level
    BandBudget,       // a band container: the largest density x drive x output level of its bands
    OutputGain,       // the current output gain of a band or of the final stage
    BassProtection,   // the bass protection's level factor
};

struct StageArgs {
    const ModuleContextPair* context = nullptr;
    const StreamFormat* format = nullptr;
    float* signal = nullptr;
    float* second = nullptr;
    float* third = nullptr;
    float* work_area = nullptr;
    float* aux_area = nullptr;
    int32_t channels = 0;
    int32_t frames = 0;
    uint8_t* toggle = nullptr;
    int32_t flag = 0;
    int32_t mode = 0;
    float value = 0.0f;
    float value_b = 0.0f;
    float gains[3] = {1.0f, 1.0f, 1.0f};
    const void* record = nullptr;  // ClipSetting, LevelSetting or SpectralFilterSetting where named
};

// The four fields a driver sets on a pre- or de-emphasis filter; the FM curve
// (0 = 50 us, else 75 us) is the first value of the filter's settings.
struct EmphasisSetting {
    uint8_t am_curve = 0;
    uint8_t custom_on = 0;
    float custom_time_us = 0.0f;
    uint8_t non_linear = 0;
    int32_t fm_curve = 0;
};

// The five boost bands the main chain derives from the ten compressor bands.
struct StereoBoostBands {
    float max_volume[5] = {};
    float attack[5] = {};
    float decay[5] = {};
    float common_limit = 0.0f;
    float strength = 1.0f;
    float max_in[2] = {};
    uint8_t above = 0;
};

// What the main chain hands the final stage before it runs.
struct FinalStageSetting {
    uint8_t bs412_on = 0;
    uint8_t extra_loudness_on = 0;
    uint8_t output_filter_on = 0;
    uint8_t output_filter_on_2 = 0;
    uint8_t dc_removal_on = 0;
    float lowpass_cut = 100000.0f;
    uint8_t final_monitor_on = 0;
};

// The settings a driver gives the chain clipper before each call.
struct ClipSetting {
    uint8_t multicore = 0;
    uint8_t ruriravuvo = 0;
    uint8_t preemph_output = 0;
    uint8_t dc_removal = 0;
    uint8_t fm_preemph_output = 0;
    float carrier_level = 0.0f;
    float audio_gain = 0.0f;
    uint8_t am_split = 0;
    float drive_a = 1.0f;
    float drive_b = 1.0f;
    uint8_t main_output = 0;
    float cutoff = 100000.0f;
    uint8_t cutoff_on = 0;
};

// The settings a driver gives a level module of the output step.
struct LevelSetting {
    uint8_t oversampled = 0;
    float release = 1.0007019f;
    uint8_t limiter = 0;
    float reserve = 0.0f;
    uint8_t am_split = 0;
    float factor_a = 1.0f;
    float factor_b = 1.0f;
    uint8_t mask = 0;
};

// The filter setting a stage hands the spectral low-pass: cutoffs in Hz
// (a highpass cutoff below 0 is off) and the filter's three switches.
struct SpectralFilterSetting {
    float lowpass_hz = 100000.0f;
    float highpass_hz = -1.0f;
    uint8_t highpass_on = 0;
    uint8_t non_linear = 0;
    uint8_t gentle = 0;
};

// The spectral low-pass of a block: band-limits `channels` planar channels
// of `signal` in place with `module` (geometry already set by the driver).
using SpectralLowpassFn = void (*)(SpectralFilterModule& module, const ModuleContextPair& context, float* signal,
                                   int32_t channels, uint8_t* toggle, const SpectralFilterSetting& setting);

// The interface every module the drivers call implements.
class StageModule {
public:
    virtual ~StageModule() = default;
    // Runs operation `op` on the arguments; an operation the module does not
    // have does nothing.
    virtual void stage_call(StageOp op, const StageArgs& args) = 0;
    // A level value the module keeps; 1.0 when it keeps none.
    virtual float stage_value(StageValue) const { return 1.0f; }
};

// A module of the chain: its block geometry and memory (ChainModule) and the
// operations the drivers call (StageModule). Every module slot of the chain
// holds one.
class ChainStage : public ChainModule, public StageModule {
public:
    ~ChainStage() override = default;
};

// One entry of the drivers' trace.
struct StageEvent {
    enum class Kind : int32_t { Label, Section, Claim, Release, Call };
    Kind kind = Kind::Label;
    std::string text;       // the label, the claim label or the operation name
    int32_t section = 0;    // Section: the section entered
    StageOp op = StageOp::FilterChannels;
    StageArgs args;
    const void* module = nullptr;  // the module called (a StageModule or a SpectralFilterModule)
};

class StageTrace {
public:
    std::vector<StageEvent> events;
    // Called for every module call after it is recorded (tests look at the
    // buffers at that point).
    std::function<void(const StageEvent&)> on_call;
    // When set, answers stage_value in place of the module.
    std::function<float(const StageModule*, StageValue)> value;
};

}  // namespace vantrel
