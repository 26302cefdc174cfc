#pragma once
// What a StageTrace sees of the stage drivers: every label, section entry,
// scratch claim and release and module call, in order, with the call's own
// typed arguments (diagnostics and tests; not attached on the processing
// road). A new module's call struct needs nothing here.

#include <any>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/dsp/spectral_filter_module.h"

namespace vantrel {

// The module operations the drivers call, as the trace names them.
enum class StageOp : int32_t {
    // pre-chain
    FilterChannels,
    NoiseReduce,
    SpectralClip,
    Declip,
    Delossify,
    FillHoles,
    RemoveHiss,
    GateNoise,
    DifferenceCapture,
    DifferenceFinish,
    // main chain
    BiquadProcess,
    ConvolverProcess,
    RotatorProcess,
    SpectralLowpass,
    StereoProcess,
    StereoBoostProcess,
    StereoDelayProcess,
    ChannelDelayProcess,
    BandContainerProcess,
    PhaseEqProcess,
    AgMeasureInput,
    AgProcessBands,
    Ag2Process,
    DynamicsFrame,
    GainComputerProcess,
    EqualizerProcess,
    Multiband2Process,
    TrueBassStage,
    AbsoluteHighsStage,
    BassBoostProcess,
    Bs412Stage1,
    Bs412Stage2,
    Sb1Power,
    Sb1Spectrum,
    IldpProcess,
    EsProcess,
    FinalStage,
    ClipProcess,
    LevelStep,
    BandContainerSplit,  // a container's band split ahead (timed, not traced)
    BandContainerSum,    // a container's band sum after its section (timed, not traced)
    TrueBassAhead,       // the true bass lead-in and analysis on the chain's lane (timed, not traced)
    GateNoiseAhead,      // the noise gate's band split on the chain's lane
    DynamicsAhead,       // the post-AGC compressor's analysis on the chain's lane
    GateNoiseSum,        // the noise gate's recombination on the chain's lane
};

const char* stage_op_name(StageOp op);

// The level values a driver reads from a module.
enum class StageValue : int32_t {
    AgMainGain,      // the larger of the AGC's main gain pair
    AgBassGain,      // the larger of its bass gain pair
    AgHighsGain,     // the larger of its highs gain pair
    EqualizerLevel,  // the equaliser's current level
    BandBudget,      // a band container: the largest density x drive x output level of its bands
    OutputGain,      // the current output gain of a band or of the final stage
    BassProtection,  // the bass protection's level factor
};

// The difference monitor's two brackets around a stage.
struct DifferenceCall {
    float* signal = nullptr;
    int32_t hear = 0;   // capture: the stage's Hear switch
    float gain = 1.0f;  // finish: the stage's make-up gain
};

// The spectral low-pass of a filter stage.
struct LowpassCall {
    float* signal = nullptr;
    uint8_t* toggle = nullptr;
    SpectralFilterSetting setting;
};

// The arguments of one module call: the call's own struct (the module
// family's call type, PlanarCall, BufferCall, DifferenceCall, LowpassCall),
// read back by that type.
using StageCall = std::any;

// One entry of the drivers' trace.
struct StageEvent {
    enum class Kind : int32_t { Label, Section, Claim, Release, Call };
    Kind kind = Kind::Label;
    std::string text;     // the label, the claim label or the operation name
    int32_t section = 0;  // Section: the section entered
    StageOp op = StageOp::FilterChannels;
    StageCall call;
    const void* module = nullptr;  // identity of the module called (null: its slot is empty)

    // The call's arguments as type T (the operation decides which; another
    // type throws std::bad_any_cast).
    template <typename T>
    const T& as() const {
        return std::any_cast<const T&>(call);
    }
};

class StageTrace {
public:
    std::vector<StageEvent> events;
    // Called for every module call after it is recorded and before the
    // module runs (tests look at and fill the buffers at that point), on
    // the thread of the chain that calls.
    std::function<void(const StageEvent&)> on_call;
    // Held while an entry is recorded: the chain threads of an engine
    // record into one trace one at a time.
    std::mutex lock;
    // When set, answers the level values in place of the modules.
    std::function<float(const void* module, StageValue)> value;
};

}  // namespace vantrel
