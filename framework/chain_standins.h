#pragma once
// STAND-INS. Minimal forms of the modules that the processing chain builds
// but that other parts of the system own (input restoration, level control,
// band dynamics, FFT-domain processors, clipper, stereo and phase, FM
// multiplex). Each keeps only what the chain hands it at construction (its
// settings record and job code or variant) and, for the modules that run
// worker jobs, a count of the jobs each channel ran, so that the worker
// dispatch can be seen to work. None of them changes audio: a stage whose
// module is a stand-in passes the block unchanged.
//
// They live in their own namespace so that the full classes, when they
// arrive in their layers, do not clash with them; the chain's slot members
// then change their type from chain_standin::X to X.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>

#include "engine/chain_module.h"
#include "framework/stage_modules.h"

namespace vantrel::chain_standin {

// What a worker ran on a stand-in, per channel.
enum class JobKind : int32_t { None = 0, ChannelJob = 1, SplitChannel = 2, ProcessChannel = 3, SecondStage = 4 };

// STAND-IN base: the construction arguments and the per-channel job record.
class StandinModule : public ChainStage {
public:
    static constexpr int kChannels = 8;

    explicit StandinModule(const void* settings_record = nullptr, int32_t code = 0, int32_t variant_flag = 0)
        : settings(settings_record), job_code(code), variant(variant_flag) {}
    ~StandinModule() override = default;

    // A stand-in runs no stage operation: the block passes unchanged.
    void stage_call(StageOp, const StageArgs&) override {}

    // The worker operations the job table calls (each for one channel).
    void run_channel_job(int32_t channel) { note(channel, JobKind::ChannelJob); }
    void split_channel(int32_t channel) { note(channel, JobKind::SplitChannel); }
    void process_channel(int32_t channel) { note(channel, JobKind::ProcessChannel); }

    int32_t runs(int32_t channel) const { return channel_runs[static_cast<std::size_t>(channel)].load(); }
    JobKind last_kind(int32_t channel) const {
        return static_cast<JobKind>(last_job[static_cast<std::size_t>(channel)].load());
    }

    const void* settings = nullptr;
    int32_t job_code = 0;
    int32_t variant = 0;
    // Called with the channel before a job is counted (tests hold a worker
    // busy with it). Set it before any job is posted.
    std::function<void(int32_t)> on_job;

protected:
    void note(int32_t channel, JobKind kind);

private:
    std::array<std::atomic<int32_t>, kChannels> channel_runs{};
    std::array<std::atomic<int32_t>, kChannels> last_job{};
};

#define VANTREL_CHAIN_STANDIN(Name)                   \
    class Name final : public StandinModule {         \
    public:                                           \
        using StandinModule::StandinModule;           \
    }

VANTREL_CHAIN_STANDIN(FftFilterModule);
VANTREL_CHAIN_STANDIN(PnModule);
VANTREL_CHAIN_STANDIN(DeclipperEngine);
VANTREL_CHAIN_STANDIN(DeclipperWrapper);
VANTREL_CHAIN_STANDIN(Delossifier);
VANTREL_CHAIN_STANDIN(TabulatedBiquad);
VANTREL_CHAIN_STANDIN(ImpulseResponseConvolver);
VANTREL_CHAIN_STANDIN(FhModule);
VANTREL_CHAIN_STANDIN(NoiseGate);
VANTREL_CHAIN_STANDIN(PhaseRotator);
VANTREL_CHAIN_STANDIN(StereoPhaseProcessor);
VANTREL_CHAIN_STANDIN(StereoBoost);
VANTREL_CHAIN_STANDIN(StereoDelay);
VANTREL_CHAIN_STANDIN(ChannelDelay);
VANTREL_CHAIN_STANDIN(BandContainer);
VANTREL_CHAIN_STANDIN(AgModule);
VANTREL_CHAIN_STANDIN(PhaseEqualizer);
VANTREL_CHAIN_STANDIN(Ag2Module);
VANTREL_CHAIN_STANDIN(SpectralDynamicsBand);
VANTREL_CHAIN_STANDIN(GainComputerBand);
VANTREL_CHAIN_STANDIN(Equalizer);
VANTREL_CHAIN_STANDIN(TrueBass);
VANTREL_CHAIN_STANDIN(Multiband2);
VANTREL_CHAIN_STANDIN(BassBoostModule);
VANTREL_CHAIN_STANDIN(Bs412Module);
VANTREL_CHAIN_STANDIN(Sb1PowerModule);
VANTREL_CHAIN_STANDIN(Sb1SpectrumModule);
VANTREL_CHAIN_STANDIN(IldpModule);
VANTREL_CHAIN_STANDIN(EsHighModule);
VANTREL_CHAIN_STANDIN(EsModule);
VANTREL_CHAIN_STANDIN(FcModule);
VANTREL_CHAIN_STANDIN(MpxEncoder);

#undef VANTREL_CHAIN_STANDIN

// STAND-IN: the clipper, with its second stage (whose job takes no channel).
class Clip final : public StandinModule {
public:
    using StandinModule::StandinModule;
    void run_second_stage_job() { note(0, JobKind::SecondStage); }
};

struct HoleFillerDisplay;

// STAND-IN: a spectral hole filler, with the display record it fills.
class SpectralHoleFiller final : public StandinModule {
public:
    SpectralHoleFiller(const void* settings_record, int32_t code, HoleFillerDisplay* display_record)
        : StandinModule(settings_record, code), display(display_record) {}
    HoleFillerDisplay* display = nullptr;
};

// STAND-IN: the display record a spectral hole filler fills (zeroed), in its
// full size: two histories of 2 x 512 rows of 528 values, a 2 x 512 ring,
// two counters and 2 x 8 values.
struct HoleFillerDisplay {
    static constexpr int kRows = 2 * 512;
    static constexpr int kRowLength = 528;
    float history_a[kRows][kRowLength];
    float history_b[kRows][kRowLength];
    float ring[2 * 512];
    int32_t ring_index;
    int32_t ring_count;
    float values[2][8];
};

}  // namespace vantrel::chain_standin
