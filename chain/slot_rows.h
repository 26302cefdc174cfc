#pragma once
// The chain's module slots and the operations the stage drivers call on
// them, as one table: each row holds a slot, the operation, the sections
// where the row applies, the operation's name in the drivers' trace and the
// stage's readable name in the stage timer's table. The trace and the timer
// read their names from here; a new module is its folder, its slot member
// and its rows.
//
// Slot numbers are the numbers every stage and every report uses; per-chain
// slots are numbered from their first chain's (slot + chain).

#include <cstdint>
#include <iterator>

#include "chain/stage_trace.h"

namespace vantrel {

// The pipeline sections of a block, in the order a block enters them; a
// chain waits at each until the block before has moved past it. A block's
// progress is the number of the section it has entered; a finished block's
// is 99 (kPipelineFinished), above every section. There are more sections,
// with other bounds, than a few broad groups of stages would give: every
// shared module's step that carries state from block to block waits for
// the block before, and the steps that read only their own block (an
// analysis, a band split, a sum on the chain's lane) are "passed" sections
// or sections of their own, so several chains' blocks overlap wherever the
// order of the blocks allows it; the output is the same either way.
namespace pipeline_section {
inline constexpr int32_t kPrechainStart = 1;
// The declipper and the dequantiser walk theirs themselves when they run:
// "passed" sections are recorded without waiting for the block before.
inline constexpr int32_t kDeclipperMeasure = 2;  // passed: the declipper's tilt search
inline constexpr int32_t kDeclipperHistory = 3;  // the declipper's level history and tilt estimate
inline constexpr int32_t kDeclipperWork = 4;     // passed: the declipper rebuilds the block
inline constexpr int32_t kDeclipperHandOver =
    5;  // the declipper's results, then the dequantiser's set-up
inline constexpr int32_t kDequantiser = 6;       // passed: the dequantiser rebuilds the block
inline constexpr int32_t kLateNoiseReducer = 7;  // the dequantiser's results first
inline constexpr int32_t kDelossifier = 8;
inline constexpr int32_t kHoleFiller = 9;
inline constexpr int32_t kHoleFillerWait = 10;  // entered by the hole filler itself when it runs
// Each stage on a module all chains share (its state from block to block,
// the chain context it attaches per block) has a section of its own; stages
// that share a module or a value share one. A block enters a stage as soon
// as the block before has left that stage.
inline constexpr int32_t kFmHiss = 11;
// The noise gate splits the block into its bands on the chain's own lane
// after its split section was passed without waiting; its gains follow in
// block order; it recombines its bands on the lane again in a passed
// section, and the pre-chain's last section follows in block order.
inline constexpr int32_t kNoiseGateSplit = 12;  // passed: the noise gate's band split
inline constexpr int32_t kNoiseGate = 13;       // the noise gate's gains
inline constexpr int32_t kNoiseGateSum = 14;    // passed: the noise gate's recombination
inline constexpr int32_t kPrechainEnd = 15;     // output highpass, pre-gain
// The multiplex step between the pre-chain and the main chain: the shared
// multiplex encoder builds the blocks one at a time, in block order.
inline constexpr int32_t kMultiplex = 16;
inline constexpr int32_t kPhaseRotator = 17;  // the phase rotator early in the chain
inline constexpr int32_t kMainChainStart = kPhaseRotator;
inline constexpr int32_t kLowpassBefore = 18;  // the lowpass before the stereo stages
inline constexpr int32_t kStereoImage = 19;
inline constexpr int32_t kStereoBoost = 20;
inline constexpr int32_t kStereoImageSecond = 21;  // the stereo image after the boost
inline constexpr int32_t kStereoDelay = 22;
inline constexpr int32_t kChannelDelay = 23;
inline constexpr int32_t kZadozer = 24;
inline constexpr int32_t kPhaseEqualiser = 25;
// The AGC with the level budget, which reads the AGC's gains of the block.
inline constexpr int32_t kAgc = 26;
inline constexpr int32_t kBassAgc = 27;
// The post-AGC compressor analyses the block on the chain's own lane after
// its analysis section was passed without waiting; the cross-fade with the
// previous frame and the gains follow in block order.
inline constexpr int32_t kPostAgcAnalysis = 28;  // passed: the post-AGC compressor's analysis
inline constexpr int32_t kPostAgcCompressor = 29;
inline constexpr int32_t kPostAgcGain = 30;
inline constexpr int32_t kEqualiserAndMb2 = 31;  // and the true bass lead-in at its first place
// "Dovo Duze" at its first place analyses the block on the chain's own lane
// after its section was passed without waiting; what it adds follows from
// its envelopes in block order, with the absolute highs at their first place.
inline constexpr int32_t kTrueBassAnalysis = 32;  // passed: the true bass analysis
inline constexpr int32_t kTrueBass = 33;
// The band splits of MB3 and MB5 run on the chain's own lane after their
// section was passed without waiting; the containers' dynamics keep order;
// their bands' output stages and sums run on the lane again in a passed
// section, and their statistics in block order in the section after it.
inline constexpr int32_t kMb3Split = 34;  // passed: MB3's band split
inline constexpr int32_t kMb3 = 35;
inline constexpr int32_t kMb3Finish = 36;  // passed: MB3's output stage and band sum
inline constexpr int32_t kMb5Start = 37;  // MB3's statistics, the true bass lead-in at its second place
// "Dovo Duze" at its second place as at its first.
inline constexpr int32_t kTrueBassAnalysisBeforeMb5 = 38;  // passed: the true bass analysis
inline constexpr int32_t kBeforeMb5 = 39;  // true bass and absolute highs before MB5
inline constexpr int32_t kMb5Split = 40;  // passed: MB5's band split
inline constexpr int32_t kMb5 = 41;
inline constexpr int32_t kMb5Finish = 42;  // passed: MB5's output stage and band sum
inline constexpr int32_t kLowpassAndBassBoost = 43;
// The stages between BS.412's two stages. BS.412's first stage takes the
// long-term state its second stage left two blocks before, which holds only
// while the two stages sit in neighbouring sections: with BS.412 on, a block
// runs its first stage and the stages up to the de-esser in kBs412First and
// the final stage, its clipper and the second stage in kFinalStage, and
// enters none of the sections between; with BS.412 off, each stage has its
// own section and kBs412First is not entered. (The switch is the same for
// every block in the pipeline: the pipeline is emptied before the switch
// record changes.)
inline constexpr int32_t kSb1 = 44;
inline constexpr int32_t kSb2 = 45;
// passed: the clip against the level-matched reference, on the chain's own
// channel object (it reads only the block and the reference)
inline constexpr int32_t kIcn2Clip = 46;
inline constexpr int32_t kIcn2 = 47;      // the second gain step; later R128 passes start here
inline constexpr int32_t kIldp = 48;
inline constexpr int32_t kPostHighpass = 49;  // the second post highpass (LP2 ETC)
inline constexpr int32_t kLateRotator = 50;   // the phase rotator late in the chain
inline constexpr int32_t kPreEmphasis = 51;
inline constexpr int32_t kDeesser = 52;
inline constexpr int32_t kBs412First = 53;
inline constexpr int32_t kFinalStage = 54;
// The final stage's clipper, then the C/L copy; passed without waiting
// unless the C/L copy filters a second output.
inline constexpr int32_t kFinalClipper = 55;
inline constexpr int32_t kOutputs = 56;       // entered without waiting
inline constexpr int32_t kEnd = 57;
inline constexpr int32_t kMainChainDone = 58;
inline constexpr int32_t kCount = 59;  // section numbers 0 .. kCount - 1 (0: none entered yet)
}  // namespace pipeline_section

// How a block enters a pipeline section.
enum class SectionEntry : uint8_t {
    Waits,   // in block order: once the block before has moved past it
    Passes,  // without waiting: the work there reads only the block
    Either,  // the stage decides per block (see the section's note above)
};

// One pipeline section: its number, its name in the stage timer's table and
// how a block enters it. The stage driver enters each section as its row
// says; the stage timer names them from here.
struct PipelineSectionRow {
    int32_t number;
    const char* name;
    SectionEntry entry;
};

namespace pipeline_section {
inline constexpr PipelineSectionRow kRows[] = {
    {0, "before the first section", SectionEntry::Waits},
    {kPrechainStart, "pre-chain start (noise reducer)", SectionEntry::Waits},
    {kDeclipperMeasure, "declipper tilt search", SectionEntry::Passes},
    {kDeclipperHistory, "declipper level history", SectionEntry::Waits},
    {kDeclipperWork, "declipper rebuilding", SectionEntry::Passes},
    {kDeclipperHandOver, "declipper hand-over, dequantiser set-up", SectionEntry::Waits},
    {kDequantiser, "dequantiser rebuilding", SectionEntry::Passes},
    {kLateNoiseReducer, "dequantiser hand-over, late noise reducer", SectionEntry::Waits},
    {kDelossifier, "delossifier", SectionEntry::Waits},
    {kHoleFiller, "hole filler", SectionEntry::Waits},
    {kHoleFillerWait, "hole filler wait", SectionEntry::Waits},
    {kFmHiss, "FM hiss removal", SectionEntry::Waits},
    {kNoiseGateSplit, "noise gate band split", SectionEntry::Passes},
    {kNoiseGate, "noise gate", SectionEntry::Waits},
    {kNoiseGateSum, "noise gate recombination", SectionEntry::Passes},
    {kPrechainEnd, "pre-chain end (output highpass, pre-gain)", SectionEntry::Waits},
    {kMultiplex, "multiplex carriers and RDS", SectionEntry::Waits},
    {kPhaseRotator, "phase rotator", SectionEntry::Waits},
    {kLowpassBefore, "lowpass before the stereo stages", SectionEntry::Waits},
    {kStereoImage, "stereo image", SectionEntry::Waits},
    {kStereoBoost, "stereo boost", SectionEntry::Waits},
    {kStereoImageSecond, "stereo image after the boost", SectionEntry::Waits},
    {kStereoDelay, "stereo delay", SectionEntry::Waits},
    {kChannelDelay, "fake stereo delay", SectionEntry::Waits},
    {kZadozer, "ND", SectionEntry::Waits},
    {kPhaseEqualiser, "phase equaliser", SectionEntry::Waits},
    {kAgc, "AGC and level budget (ICN1)", SectionEntry::Waits},
    {kBassAgc, "bass AGC (AG2)", SectionEntry::Waits},
    {kPostAgcAnalysis, "post-AGC compressor analysis", SectionEntry::Passes},
    {kPostAgcCompressor, "post-AGC compressor", SectionEntry::Waits},
    {kPostAgcGain, "post-AGC compressor (gain computer)", SectionEntry::Waits},
    {kEqualiserAndMb2, "equaliser and MB2", SectionEntry::Waits},
    {kTrueBassAnalysis, "true bass analysis", SectionEntry::Passes},
    {kTrueBass, "true bass and absolute highs", SectionEntry::Waits},
    {kMb3Split, "MB3 band split", SectionEntry::Passes},
    {kMb3, "MB3", SectionEntry::Waits},
    {kMb3Finish, "MB3 output stage and band sum", SectionEntry::Passes},
    {kMb5Start, "MB3 statistics, true bass lead-in before MB5", SectionEntry::Waits},
    {kTrueBassAnalysisBeforeMb5, "true bass analysis before MB5", SectionEntry::Passes},
    {kBeforeMb5, "true bass and absolute highs before MB5", SectionEntry::Waits},
    {kMb5Split, "MB5 band split", SectionEntry::Passes},
    {kMb5, "MB5", SectionEntry::Waits},
    {kMb5Finish, "MB5 output stage and band sum", SectionEntry::Passes},
    {kLowpassAndBassBoost, "lowpass and bass boost", SectionEntry::Waits},
    {kSb1, "SB1", SectionEntry::Waits},
    {kSb2, "SB2", SectionEntry::Waits},
    {kIcn2Clip, "ICN2 clip", SectionEntry::Passes},
    {kIcn2, "ICN2", SectionEntry::Waits},
    {kIldp, "bass protection (ILDP)", SectionEntry::Waits},
    {kPostHighpass, "post highpass (LP2 ETC)", SectionEntry::Waits},
    {kLateRotator, "phase rotator (LP2 ETC)", SectionEntry::Waits},
    {kPreEmphasis, "pre-emphasis", SectionEntry::Waits},
    {kDeesser, "de-esser", SectionEntry::Waits},
    {kBs412First, "BS.412 first stage .. de-esser", SectionEntry::Waits},
    {kFinalStage, "final stage (BS.412: clip, second stage)", SectionEntry::Waits},
    {kFinalClipper, "final stage clipper", SectionEntry::Either},
    {kOutputs, "outputs", SectionEntry::Either},
    {kEnd, "end", SectionEntry::Waits},
    {kMainChainDone, "main chain done", SectionEntry::Waits},
};
}  // namespace pipeline_section

// Every section number has its row, at its own index.
constexpr bool sections_in_order() {
    if (std::size(pipeline_section::kRows) != static_cast<std::size_t>(pipeline_section::kCount))
        return false;
    for (int32_t s = 0; s < pipeline_section::kCount; ++s)
        if (pipeline_section::kRows[s].number != s) return false;
    return true;
}
static_assert(sections_in_order(), "a pipeline section without its row, or out of order");

// The row of section `s` (a number out of range: the row of none entered).
constexpr const PipelineSectionRow& pipeline_section_row(int32_t s) {
    return pipeline_section::kRows[s > 0 && s < pipeline_section::kCount ? s : 0];
}

namespace module_slot {
inline constexpr int32_t kDifferenceMonitor = 0;  // + chain
inline constexpr int32_t kAnalysisDeemphasis = 9;
inline constexpr int32_t kNoiseReducer = 11;
inline constexpr int32_t kDeclipper = 13;
inline constexpr int32_t kDeclipperWrapper = 14;
inline constexpr int32_t kDequantiser = 16;
inline constexpr int32_t kDequantiserWrapper = 17;
inline constexpr int32_t kDelossifier = 19;
inline constexpr int32_t kDelossifierHoleFiller = 21;  // + chain
inline constexpr int32_t kOutputFilter = 31;
inline constexpr int32_t kConvolver = 34;
inline constexpr int32_t kFmHiss = 36;
inline constexpr int32_t kNoiseGate = 38;
inline constexpr int32_t kPhaseRotator = 41;
inline constexpr int32_t kChainFilter = 45;  // + chain: the spectral low- and highpass filters
inline constexpr int32_t kStereo = 62;
inline constexpr int32_t kStereoSecond = 63;
inline constexpr int32_t kStereoBoost = 65;
inline constexpr int32_t kStereoDelay = 67;
inline constexpr int32_t kChannelDelay = 69;
inline constexpr int32_t kNd = 71;
inline constexpr int32_t kAg = 73;
inline constexpr int32_t kPhaseEqualizer = 75;
inline constexpr int32_t kAg2 = 77;
inline constexpr int32_t kAgC = 79;
inline constexpr int32_t kAgC2 = 80;
inline constexpr int32_t kEqualizer = 82;
inline constexpr int32_t kTrueBass = 85;
inline constexpr int32_t kHiyf = 88;
inline constexpr int32_t kMb2 = 91;
inline constexpr int32_t kMb3 = 93;
inline constexpr int32_t kHiyf1 = 95;
inline constexpr int32_t kBassBoost = 97;
inline constexpr int32_t kBs412 = 103;
inline constexpr int32_t kSb1Power = 105;
inline constexpr int32_t kSb1Spectrum = 106;
inline constexpr int32_t kSb2 = 108;
inline constexpr int32_t kIcn2 = 110;
inline constexpr int32_t kIldp = 113;
inline constexpr int32_t kMultipathStereo = 115;  // + chain
// The emphasis filters: three of the pre-emphasis form, five of the
// de-emphasis form, each with its setting.
inline constexpr int32_t kPreEmphasis = 123;        // the main pre-emphasis
inline constexpr int32_t kSpikePreEmphasis = 124;   // the lossy-output spike filter, early
inline constexpr int32_t kBs412PreEmphasis = 125;   // BS.412's measurement
inline constexpr int32_t kOutputDeemphasis = 126;   // the de-emphasised outputs
inline constexpr int32_t kSpikeDeemphasis = 127;    // the lossy-output spike filter, late
inline constexpr int32_t kDeesserDeemphasis = 128;  // the de-esser's
inline constexpr int32_t kClDeemphasis = 129;       // the C/L output's
inline constexpr int32_t kBs412Deemphasis = 130;    // BS.412's measurement
inline constexpr int32_t kFirstEmphasis = kPreEmphasis;
inline constexpr int32_t kFirstDeemphasis = kOutputDeemphasis;
inline constexpr int32_t kLastEmphasis = kBs412Deemphasis;
inline constexpr int32_t kEsHigh = 151;
inline constexpr int32_t kEs = 152;
inline constexpr int32_t kFinalStage = 154;
inline constexpr int32_t kClStereo = 157;  // + chain
inline constexpr int32_t kClip = 173;      // + chain
inline constexpr int32_t kNoiseReducerClip = 180;
inline constexpr int32_t kIcn2Clip = 181;
inline constexpr int32_t kHardLimitPair = 185;  // + 2 x chain, two per chain
inline constexpr int32_t kHardLimit = 199;      // + chain
}  // namespace module_slot

// One operation on one slot. The row applies to calls made while the block
// holds a pipeline section from `first_section` to `last_section`; the first
// row of an operation that applies names the call.
struct SlotRow {
    StageOp op;
    int32_t slot;
    int32_t first_section;
    int32_t last_section;
    const char* op_name;     // the trace's name of the operation
    const char* timer_name;  // the stage timer's readable name of the stage
};

inline constexpr int32_t kAnySection = -1;  // as last_section: every section from first_section

namespace ps = pipeline_section;

// clang-format off
inline constexpr SlotRow kSlotRows[] = {
    // pre-chain
    {StageOp::FilterChannels,      module_slot::kAnalysisDeemphasis,    ps::kPrechainStart, ps::kPrechainStart, "FilterChannels",      "analysis FM de-emphasis"},
    {StageOp::FilterChannels,      module_slot::kPreEmphasis,           0, kAnySection, "FilterChannels", "emphasis filters"},
    {StageOp::NoiseReduce,         module_slot::kNoiseReducer,          0, kAnySection, "NoiseReduce", "noise reducer"},
    {StageOp::SpectralClip,        module_slot::kNoiseReducerClip,      0, ps::kPrechainEnd, "SpectralClip",        "noise reducer clip"},
    {StageOp::SpectralClip,        module_slot::kIcn2Clip,             ps::kPrechainEnd + 1, kAnySection, "SpectralClip", "ICN2 clip"},
    {StageOp::Declip,              module_slot::kDequantiserWrapper,    ps::kDeclipperHandOver, ps::kDeclipperHandOver, "Declip",              "dequantiser"},
    {StageOp::Declip,              module_slot::kDeclipperWrapper,      0, kAnySection, "Declip",     "declipper"},
    {StageOp::Delossify,           module_slot::kDelossifier,           0, kAnySection, "Delossify",  "delossifier"},
    {StageOp::FillHoles,           module_slot::kDelossifierHoleFiller, 0, kAnySection, "FillHoles",  "hole filler"},
    {StageOp::RemoveHiss,          module_slot::kFmHiss,                0, kAnySection, "RemoveHiss", "FM hiss removal"},
    {StageOp::GateNoise,           module_slot::kNoiseGate,             0, kAnySection, "GateNoise",  "noise gate"},
    {StageOp::GateNoiseAhead,      module_slot::kNoiseGate,             0, kAnySection, "GateNoiseAhead", "noise gate band split"},
    {StageOp::GateNoiseSum,        module_slot::kNoiseGate,             0, kAnySection, "GateNoiseSum", "noise gate recombination"},
    {StageOp::DifferenceCapture,   module_slot::kDifferenceMonitor,     0, kAnySection, "DifferenceCapture", "difference monitor"},
    {StageOp::DifferenceFinish,    module_slot::kDifferenceMonitor,     0, kAnySection, "DifferenceFinish",  "difference monitor"},
    // main chain
    {StageOp::BiquadProcess,       module_slot::kOutputFilter,          0, kAnySection, "BiquadProcess",    "output highpass"},
    {StageOp::ConvolverProcess,    module_slot::kConvolver,             0, kAnySection, "ConvolverProcess", "short-latency phase rotator"},
    {StageOp::RotatorProcess,      module_slot::kPhaseRotator,         ps::kPhaseRotator, ps::kPhaseRotator, "RotatorProcess",      "phase rotator"},
    {StageOp::RotatorProcess,      module_slot::kPhaseRotator,          0, kAnySection, "RotatorProcess", "phase rotator (LP2 ETC)"},
    {StageOp::SpectralLowpass,     module_slot::kChainFilter,          ps::kLowpassBefore, ps::kLowpassBefore, "SpectralLowpass", "lowpass before the stereo stages"},
    {StageOp::SpectralLowpass,     module_slot::kChainFilter,           0, kAnySection, "SpectralLowpass", "spectral lowpass and highpass"},
    {StageOp::StereoProcess,       module_slot::kStereo,               ps::kStereoImage, ps::kStereoImage, "StereoProcess",       "stereo image"},
    {StageOp::StereoProcess,       module_slot::kStereoSecond,         ps::kStereoImageSecond, ps::kStereoImageSecond, "StereoProcess", "stereo image after the boost"},
    {StageOp::StereoProcess,       module_slot::kClStereo,              0, kAnySection, "StereoProcess", "C/L and multipath stereo"},
    {StageOp::StereoBoostProcess,  module_slot::kStereoBoost,           0, kAnySection, "StereoBoostProcess",  "stereo boost"},
    {StageOp::StereoDelayProcess,  module_slot::kStereoDelay,           0, kAnySection, "StereoDelayProcess",  "stereo delay"},
    {StageOp::ChannelDelayProcess, module_slot::kChannelDelay,          0, kAnySection, "ChannelDelayProcess", "fake stereo delay"},
    {StageOp::BandContainerProcess, module_slot::kNd,                  ps::kZadozer, ps::kZadozer, "BandContainerProcess", "ND"},
    {StageOp::BandContainerProcess, module_slot::kMb3,                 ps::kMb3, ps::kMb3, "BandContainerProcess", "MB3"},
    {StageOp::BandContainerProcess, module_slot::kHiyf1,               ps::kMb5, ps::kMb5, "BandContainerProcess", "MB5"},
    {StageOp::BandContainerProcess, module_slot::kNd,                   0, kAnySection, "BandContainerProcess", "band container"},
    {StageOp::PhaseEqProcess,      module_slot::kPhaseEqualizer,        0, kAnySection, "PhaseEqProcess", "phase equaliser"},
    {StageOp::AgMeasureInput,      module_slot::kAg,                    0, kAnySection, "AgMeasureInput", "AGC input measurement"},
    {StageOp::AgProcessBands,      module_slot::kAg,                    0, kAnySection, "AgProcessBands", "AGC"},
    {StageOp::Ag2Process,          module_slot::kAg2,                   0, kAnySection, "Ag2Process",     "AG2"},
    {StageOp::DynamicsFrame,       module_slot::kAgC,                  ps::kPostAgcCompressor, ps::kPostAgcCompressor, "DynamicsFrame",       "post-AGC compressor"},
    {StageOp::DynamicsFrame,       module_slot::kSb2,                   0, kAnySection, "DynamicsFrame", "SB2"},
    {StageOp::DynamicsAhead,       module_slot::kAgC,                   0, kAnySection, "DynamicsAhead", "post-AGC compressor analysis"},
    {StageOp::GainComputerProcess, module_slot::kAgC2,                 ps::kPostAgcGain, ps::kPostAgcGain, "GainComputerProcess", "post-AGC compressor (gain computer)"},
    {StageOp::GainComputerProcess, module_slot::kIcn2,                  0, kAnySection, "GainComputerProcess", "ICN2"},
    {StageOp::EqualizerProcess,    module_slot::kEqualizer,             0, kAnySection, "EqualizerProcess",   "equaliser"},
    {StageOp::Multiband2Process,   module_slot::kMb2,                   0, kAnySection, "Multiband2Process",  "MB2"},
    {StageOp::TrueBassStage,       module_slot::kTrueBass,             ps::kTrueBass, ps::kTrueBass, "TrueBassStage", "Dovo Duze (true bass) in block order"},
    {StageOp::TrueBassStage,       module_slot::kTrueBass,             ps::kBeforeMb5, ps::kBeforeMb5, "TrueBassStage", "Dovo Duze (true bass) before MB5 in block order"},
    {StageOp::TrueBassStage,       module_slot::kTrueBass,              0, kAnySection, "TrueBassStage",      "Dovo Duze (true bass)"},
    {StageOp::AbsoluteHighsStage,  module_slot::kHiyf,                  0, kAnySection, "AbsoluteHighsStage", "Deravovu Vorez (absolute highs)"},
    {StageOp::BassBoostProcess,    module_slot::kBassBoost,             0, kAnySection, "BassBoostProcess",   "bass boost"},
    {StageOp::Bs412Stage1,         module_slot::kBs412,                 0, kAnySection, "Bs412Stage1",  "BS.412 first stage"},
    {StageOp::Bs412Stage2,         module_slot::kBs412,                 0, kAnySection, "Bs412Stage2",  "BS.412 second stage"},
    {StageOp::Sb1Power,            module_slot::kSb1Power,              0, kAnySection, "Sb1Power",     "SB1 power"},
    {StageOp::Sb1Spectrum,         module_slot::kSb1Spectrum,           0, kAnySection, "Sb1Spectrum",  "SB1 spectrum"},
    {StageOp::IldpProcess,         module_slot::kIldp,                  0, kAnySection, "IldpProcess",  "bass protection (ILDP)"},
    {StageOp::EsProcess,           module_slot::kEs,                    0, kAnySection, "EsProcess",    "de-esser"},
    {StageOp::FinalStage,          module_slot::kFinalStage,            0, kAnySection, "FinalStage",   "final stage"},
    {StageOp::ClipProcess,         module_slot::kClip,                 ps::kFinalStage, ps::kFinalClipper, "ClipProcess",         "final stage clipper"},
    {StageOp::ClipProcess,         module_slot::kClip,                  0, kAnySection, "ClipProcess", "output clipper"},
    {StageOp::LevelStep,           module_slot::kHardLimit,             0, kAnySection, "LevelStep",   "level steps"},
    {StageOp::BandContainerSplit,  module_slot::kMb3,                  ps::kMb3Split, ps::kMb3Split, "BandContainerSplit",  "MB3 band split"},
    {StageOp::BandContainerSplit,  module_slot::kHiyf1,                ps::kMb5Split, ps::kMb5Split, "BandContainerSplit",  "MB5 band split"},
    {StageOp::BandContainerSplit,  module_slot::kMb3,                   0, kAnySection, "BandContainerSplit", "band split"},
    {StageOp::BandContainerSum,    module_slot::kMb3,                  ps::kMb3Finish, ps::kMb3Finish, "BandContainerSum", "MB3 output stage and band sum"},
    {StageOp::BandContainerSum,    module_slot::kMb3,                  ps::kMb5Start, ps::kMb5Start, "BandContainerSum", "MB3 statistics"},
    {StageOp::BandContainerSum,    module_slot::kHiyf1,                ps::kMb5Finish, ps::kMb5Finish, "BandContainerSum", "MB5 output stage and band sum"},
    {StageOp::BandContainerSum,    module_slot::kHiyf1,                ps::kLowpassAndBassBoost, ps::kLowpassAndBassBoost, "BandContainerSum", "MB5 statistics"},
    {StageOp::BandContainerSum,    module_slot::kMb3,                   0, kAnySection, "BandContainerSum", "band sum"},
    {StageOp::TrueBassAhead,       module_slot::kTrueBass,             ps::kEqualiserAndMb2, ps::kEqualiserAndMb2, "TrueBassAhead", "Dovo Duze lead-in"},
    {StageOp::TrueBassAhead,       module_slot::kTrueBass,             ps::kTrueBassAnalysis, ps::kTrueBassAnalysis, "TrueBassAhead", "Dovo Duze analysis"},
    {StageOp::TrueBassAhead,       module_slot::kTrueBass,             ps::kMb5Start, ps::kMb5Start, "TrueBassAhead", "Dovo Duze lead-in before MB5"},
    {StageOp::TrueBassAhead,       module_slot::kTrueBass,             ps::kTrueBassAnalysisBeforeMb5, ps::kTrueBassAnalysisBeforeMb5, "TrueBassAhead", "Dovo Duze analysis before MB5"},
    {StageOp::TrueBassAhead,       module_slot::kTrueBass,              0, kAnySection, "TrueBassAhead", "Dovo Duze ahead"},
};
// clang-format on

// The first row of `op` that applies in `section`; null when none does.
constexpr const SlotRow* slot_row(StageOp op, int32_t section) {
    for (const SlotRow& row : kSlotRows)
        if (row.op == op && section >= row.first_section &&
            (row.last_section == kAnySection || section <= row.last_section))
            return &row;
    return nullptr;
}

// Every operation has a row for every section. (Counted by index rather
// than by comparing row pointers, which the sanitizer builds do not accept
// in a constant expression.)
constexpr bool every_op_has_rows() {
    for (int32_t op = 0; op <= static_cast<int32_t>(StageOp::GateNoiseSum); ++op)
        for (int32_t section = 0; section < pipeline_section::kCount; ++section) {
            bool found = false;
            for (const SlotRow& row : kSlotRows)
                found =
                    found || (row.op == static_cast<StageOp>(op) && section >= row.first_section &&
                              (row.last_section == kAnySection || section <= row.last_section));
            if (!found) return false;
        }
    return true;
}
static_assert(every_op_has_rows(), "an operation without a row of its own");

}  // namespace vantrel
