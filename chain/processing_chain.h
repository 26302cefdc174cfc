#pragma once
// The processing chain: every module of the chain, the per-chain work memory
// of up to seven chain threads, the worker threads that take per-channel jobs
// from the modules, and the pipeline that keeps consecutive blocks in order
// across chains.
//
// Chains are numbered 0..6. Each chain has eight thread places: place 0 is
// the chain thread itself, places 1..7 are its worker threads; worker i runs
// channel i of a posted job. A module that splits its work per channel posts
// a job code (post_job), runs channel 0 itself and waits for the others
// (wait_job). The pipeline has eight slots, one per block in flight.
//
// The chain of the two-chain framework is the same class laid out for two
// chains (ChainLayout): its pipeline ring has three slots, and its blocks
// report themselves finished at the end of the main chain instead of
// waiting there for the block before.
//
// Each module slot holds its module by its own type and keeps the number
// every stage uses ("slot 73", the AGC); the switch record the engine
// derives from the settings (ChainConfig) reaches each chain with every
// block and tells the stage drivers which modules run.
//
// Glossary: "place" = thread place 0..7 of a chain; "pair" = one affinity
// {code, mask} of the affinity table, pair 0 for the chain thread, pair i for
// worker i.

#include <array>
#include <atomic>
#include <cstdint>

#include <functional>
#include <memory>

#include "settings/band_settings.h"
#include "engine/chain_count.h"
#include "engine/chain_module.h"
#include "engine/display_modules.h"
#include "settings/engine_settings.h"
#include "engine/dsp/spectral_filter_module.h"
#include "engine/stage_call.h"
#include "framework/block_chain.h"
#include "modules/level/difference_monitor.h"
#include "framework/framework.h"
#include "modules/banddyn/band_container.h"
#include "modules/banddyn/dynamics_bands.h"
#include "modules/clip/clip.h"
#include "modules/fft/multiband2.h"
#include "modules/shared/noise_gate.h"
#include "modules/level/ag2_module.h"
#include "modules/level/ag_module.h"
#include "modules/level/bass_stages.h"
#include "modules/level/bs412.h"
#include "modules/level/deesser.h"
#include "modules/shared/fft_filter_module.h"
#include "modules/level/final_stage.h"
#include "modules/level/oversampled_level_step.h"
#include "modules/level/singleband.h"
#include "modules/restore/declipper.h"
#include "modules/restore/delossifier.h"
#include "modules/restore/dovo_duze.h"
#include "modules/restore/fm_hiss.h"
#include "modules/restore/hole_filler.h"
#include "modules/restore/noise_reducer.h"
#include "modules/stereo/convolver.h"
#include "modules/stereo/equalizer.h"
#include "modules/shared/output_filter.h"
#include "modules/stereo/phase_rotator.h"
#include "modules/stereo/stereo_boost.h"
#include "modules/stereo/stereo_delay.h"
#include "modules/stereo/stereo_phase.h"
#include "mpx/mpx_encoder.h"
#include "settings/rds_settings.h"
#include "platform/cache_line.h"
#include "platform/event.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "platform/run_budget.h"
#include "platform/thread.h"
#include "platform/zeroed_buffer.h"

namespace vantrel {

class ScratchPool;
struct StreamFormat;
class ProcessingChain;
struct ChainConfig;
class StageTrace;
class StageTimer;
class StageDriver;
struct MeterSources;

inline constexpr int kThreadPlaces = 8;  // place 0 = chain thread, 1..7 = workers
inline constexpr int kPipelineSlots = 8;
inline constexpr int kCrashRingLength = 10;
inline constexpr int32_t kPipelineFinished = 99;
inline constexpr std::size_t kWorkerStackBytes = 64 * 1024;  // the platform raises it to its floor
inline constexpr int32_t kChainBlockMemoryFloats = 1052800 / 4;
inline constexpr int32_t kMultiplexTableFloats = 16384;
inline constexpr int32_t kChainWorkBufferFloats = 36864;
inline constexpr float kChainWorkBufferGuard = 9029.0f;
inline constexpr int32_t kChainBlockBufferFloats = 65536;

// What a chain object is laid out for: the chains it builds (0 ..
// chains - 1, each with its work memory), the slots of its pipeline ring
// (the slot before slot 0 is the last one), and how a block leaves the main
// chain: the live chain's block waits at the main chain's last section until
// the block before has passed it; the two-chain variant's block instead
// frees the slot before its own and reports itself finished at once.
struct ChainLayout {
    int32_t chains;
    int32_t pipeline_slots;
    bool finished_at_main_chain_end;
};
inline constexpr ChainLayout kLiveChainLayout{kChainCount, kPipelineSlots, false};
inline constexpr ChainLayout kTwoChainLayout{2, 3, true};

// Job codes of the worker job table. A band container posts its split job
// at its base + 1, its band job at its base + 2, its split ahead at its
// base + 3, its finish job at its base + 4 and its output stage left on a
// lane at its base + 5; a clipper its second stage at its channel job + 1;
// a module built with kJobNone runs on its caller's thread alone.
inline constexpr int32_t kJobNone = -1;
inline constexpr int32_t kJobDeclip = 10;
inline constexpr int32_t kJobNdBase = 20;
inline constexpr int32_t kJobNdSplit = kJobNdBase + 1;
inline constexpr int32_t kJobNdProcess = kJobNdBase + 2;
inline constexpr int32_t kJobNdFinish = kJobNdBase + 4;
inline constexpr int32_t kJobMb3Base = 30;
inline constexpr int32_t kJobMb3Split = kJobMb3Base + 1;
inline constexpr int32_t kJobMb3Process = kJobMb3Base + 2;
inline constexpr int32_t kJobMb3SplitAhead = kJobMb3Base + 3;
inline constexpr int32_t kJobMb3Finish = kJobMb3Base + 4;
inline constexpr int32_t kJobMb3FinishAhead = kJobMb3Base + 5;
inline constexpr int32_t kJobClipChannel = 40;
inline constexpr int32_t kJobClipSecondStage = kJobClipChannel + 1;
inline constexpr int32_t kJobDequantize = 50;
inline constexpr int32_t kJobHiyf1Base = 60;
inline constexpr int32_t kJobHiyf1Split = kJobHiyf1Base + 1;
inline constexpr int32_t kJobHiyf1Process = kJobHiyf1Base + 2;
inline constexpr int32_t kJobHiyf1SplitAhead = kJobHiyf1Base + 3;
inline constexpr int32_t kJobHiyf1Finish = kJobHiyf1Base + 4;
inline constexpr int32_t kJobHiyf1FinishAhead = kJobHiyf1Base + 5;
inline constexpr int32_t kJobHiyfFill = 70;
inline constexpr int32_t kJobDelossFill = 71;
inline constexpr int32_t kJobTrueBassAnalysis = 80;
inline constexpr int32_t kJobIcn2ClipSecond = 90;  // channel 1 of a chain's ICN2 clip lane

// The engine's affinity table: per chain 8 pairs {code, mask}, pair 0 for
// the chain thread, pair i for worker i (chain c's pair p at c x 8 + p).
using AffinityTable =
    std::array<AffinityPair, EngineSettings::kAffinityChains * EngineSettings::kPairsPerChain>;
inline const AffinityPair& affinity_pair(const AffinityTable& table, int chain, int place) {
    return table[static_cast<std::size_t>(chain * EngineSettings::kPairsPerChain + place)];
}

// The engine's default table: code 1022 and mask -1 for every pair.
AffinityTable default_affinity_table();

// Hand-offs between a chain thread and its workers block after a short
// look (the event's own): a worker sleeps between its jobs, and the chain
// wakes it with the post. The chain thread runs channel 0 of the job
// meanwhile. Then, while other threads wait for a processor place (see
// platform/run_budget.h), it runs each channel whose worker has not begun
// it itself; it looks for the done signal of each worker that has, up to
// kJobDoneLookNs before it sleeps: the channels of a job take about as
// long as each other, so a begun worker's usually comes within its late
// start.
inline constexpr int32_t kJobDoneLookNs = 20000;

// One worker thread of a chain; also the thread's start argument.
struct WorkerSlot {
    ProcessingChain* owner = nullptr;
    int32_t worker = 0;  // 1..7, the channel it runs
    int32_t chain = 0;
    Thread thread;
    AutoResetEvent wake;
    AutoResetEvent done;
    std::atomic<int32_t> job_code{0};
    std::atomic<uint8_t> skip_wait{0};  // set when the worker crashed: posters do not wait
    // Set when a job of the worker faulted on its poster: the worker, whose
    // thread goes on, gets no job for the rest of the block (the chain's
    // next block clears it).
    std::atomic<uint8_t> sits_out{0};
    // Cleared by each post; whoever sets it first runs the job: the worker
    // when it wakes, or its poster once the poster's own channel is done
    // and the worker has not begun (the worker then leaves the job).
    std::atomic<uint8_t> claimed{1};
    // The poster's priority, taken on by the worker before it runs the job.
    std::atomic<int32_t> priority{static_cast<int32_t>(ThreadPriority::Normal)};
    // The processor places the worker shares with its chain thread (the
    // chain's budget; null: no limit), and the key it takes a place with:
    // the number of the block its poster works on.
    std::shared_ptr<RunBudget> budget;
    std::atomic<int64_t> budget_key{0};
};

// The work memory of one chain: its ModuleContext pair. `primary` carries the
// zeroed block memory and work buffer A, `secondary` no block memory (the
// index word 0) and work buffer B.
struct ChainRecord {
    ZeroedArray<float> block_memory;
    ModuleContextPair primary;
    ModuleContextPair secondary;
    ChainRecord() = default;
    ChainRecord(const ChainRecord&) = delete;
    ChainRecord& operator=(const ChainRecord&) = delete;
    ~ChainRecord();
};

// What a worker ran: the job table's operations.
enum class JobKind : int32_t {
    ChannelJob = 1,
    SplitChannel = 2,
    ProcessChannel = 3,
    SecondStage = 4,
    FinishChannel = 5
};

// One job as the job table runs it on a worker.
struct JobRun {
    int32_t chain = 0;
    int32_t worker = 0;
    int32_t channel = 0;  // the channel the job runs (the second stage takes none: 0)
    int32_t code = 0;
    const ChainModule* module = nullptr;  // the module whose operation runs
    JobKind kind = JobKind::ChannelJob;
};

// What a test hands a chain at its construction to watch the jobs of its
// job table (a run hands none): called on the thread that runs each job,
// before the job's operation.
using JobWatch = std::function<void(const JobRun&)>;

// The workers of chain c as the modules see them.
class ChainWorkerJobs final : public WorkerJobs {
public:
    void bind(ProcessingChain* owner, int c) {
        chain_ = owner;
        index_ = c;
    }
    void post(int32_t code, int32_t channels) override;
    void wait(int32_t channels) override;
    int32_t workers_for(int32_t channels) const override;

private:
    ProcessingChain* chain_ = nullptr;
    int index_ = 0;
};

// The modules of the chain, each slot as its own type. Slot numbers (in the
// comments) are the numbers every stage and every report uses. Per-chain
// slots are arrays indexed by the chain; a chain's entries exist once the
// chain is built.
struct ModuleSlots {
    template <typename T>
    using PerChain = std::array<std::unique_ptr<T>, kChainCount>;
    using Filter = std::unique_ptr<SpectralFilterModule>;

    PerChain<DifferenceMonitor> difference_monitor;         // slot 0 + chain
    std::unique_ptr<FftFilterModule> anal_fm_de;            // slot 9
    std::unique_ptr<PnModule> pn;                           // slot 11
    std::unique_ptr<DeclipperEngine> declipper;             // slot 13 (job 10)
    std::unique_ptr<DeclipperWrapper> declipper_wrapper;    // slot 14
    std::unique_ptr<DeclipperEngine> dequantizer;           // slot 16 (job 50)
    std::unique_ptr<DeclipperWrapper> dequantizer_wrapper;  // slot 17
    std::unique_ptr<Delossifier> delossifier;               // slot 19
    ZeroedObject<HoleFillerDisplay> dl_hole_display;        // slot 20
    PerChain<SpectralHoleFiller> dl_hole_filler;            // slot 21 + chain (job 71)
    std::unique_ptr<TabulatedBiquad> output_filter;         // slot 31
    std::unique_ptr<TabulatedBiquad> dovo_duze_filter;      // slot 32
    std::unique_ptr<ImpulseResponseConvolver> convolver;    // slot 34
    std::unique_ptr<FhModule> fm_hiss;                      // slot 36
    std::unique_ptr<NoiseGate> noise_gate;                  // slot 38
    std::unique_ptr<PhaseRotator> phase_rotator;            // slot 41
    Filter pr_filter;                                       // slot 43
    Filter lp_etc_filter;                                   // slot 44
    PerChain<SpectralFilterModule> chain_filter;            // slot 45 + chain
    PerChain<SpectralFilterModule> band_splitter;           // slot 52 + chain
    Filter dovo_duze_spectral;                              // slot 59
    std::unique_ptr<StereoPhaseProcessor> stereo;           // slot 62
    std::unique_ptr<StereoPhaseProcessor> stereo_second;    // slot 63
    std::unique_ptr<StereoBoost> stereo_boost;              // slot 65
    std::unique_ptr<StereoDelay> stereo_delay;              // slot 67
    std::unique_ptr<ChannelDelay> channel_delay;            // slot 69
    std::unique_ptr<BandContainer> nd;                      // slot 71 (jobs 21, 22)
    std::unique_ptr<AgModule> ag;                           // slot 73
    std::unique_ptr<PhaseEqualizer> phase_equalizer;        // slot 75
    std::unique_ptr<Ag2Module> ag2;                         // slot 77
    std::unique_ptr<SpectralDynamicsBand> ag_c;             // slot 79
    std::unique_ptr<GainComputerBand> ag_c2;                // slot 80
    std::unique_ptr<Equalizer> equalizer;                   // slot 82
    std::unique_ptr<TrueBass> true_bass;                    // slot 85 (job 80)
    ZeroedObject<HoleFillerDisplay> hiyf_display;           // slot 87
    std::unique_ptr<SpectralHoleFiller> hiyf;               // slot 88 (job 70)
    std::unique_ptr<NoiseGate> hiyf_noise_gate;             // slot 89
    std::unique_ptr<Multiband2> mb2;                        // slot 91
    std::unique_ptr<BandContainer> mb3;                     // slot 93 (jobs 31, 32)
    std::unique_ptr<BandContainer> hiyf1;                   // slot 95 (jobs 61, 62)
    std::unique_ptr<BassBoostModule> bass_boost;            // slot 97
    Filter lp_etc_spectral;                                 // slot 100
    Filter lp2_etc_spectral;                                // slot 101
    std::unique_ptr<Bs412Module> bs412;                     // slot 103
    std::unique_ptr<Sb1PowerModule> sb1_power;              // slot 105
    std::unique_ptr<Sb1SpectrumModule> sb1_spectrum;        // slot 106
    std::unique_ptr<SpectralDynamicsBand> sb2;              // slot 108
    std::unique_ptr<GainComputerBand> icn2;                 // slot 110
    std::unique_ptr<IldpModule> ildp;                       // slot 113
    PerChain<StereoPhaseProcessor> multipath_stereo;        // slot 115 + chain
    std::array<std::unique_ptr<FftFilterModule>, 3>
        fm_pre_filter;  // slots 123..125 (pre-emphasis form)
    std::array<std::unique_ptr<FftFilterModule>, 5>
        flat_filter;                                       // slots 126..130 (de-emphasis form)
    std::unique_ptr<FlatFilterCurve> flat_curve;           // slot 131
    PerChain<FftFilterModule> cl_filter_v1;                // slot 132 + chain
    PerChain<FftFilterModule> cl_filter_v0;                // slot 139 + chain
    std::unique_ptr<EsHighModule> es_high;                 // slot 151
    std::unique_ptr<EsModule> es;                          // slot 152
    std::unique_ptr<FcModule> fc;                          // slot 154
    std::unique_ptr<StereoImageRecord> fixed_stereo;       // slot 156
    PerChain<StereoPhaseProcessor> cl_stereo;              // slot 157 + chain
    PerChain<Clip> clip;                                   // slot 173 + chain (jobs 40, 41)
    std::unique_ptr<ClipBassHistories> clip_bass_history;  // shared by the chain clippers' channels
    std::unique_ptr<Clip> pn_clip;                         // slot 180
    std::unique_ptr<Clip> icn2_clip;                       // slot 181
    std::array<std::unique_ptr<HardLimiter>, 2 * kChainCount>
        hard_limit_pair;                                       // slots 185 + 2 chain, 186 + 2 chain
    PerChain<HardLimiter> hard_limit;                          // slot 199 + chain
    PerChain<SpectralFilterModule> upsampler;                  // slot 206 + chain
    std::array<ZeroedArray<float>, kChainCount> work_buffer;   // slot 215 + chain (36,864)
    std::array<ZeroedArray<float>, kChainCount> block_buffer;  // slot 222 + chain (65,536)
    // The chain's second block buffer (65,536 floats, zeroed), a member the
    // design names, kept although nothing here reads it.
    std::array<ZeroedArray<float>, kChainCount> second_block_buffer;  // slot 229 + chain
    // The band areas MB3 hands to MB5 when both run combined, one per chain
    // (9 bands x 8 channels x 4,608): the two stages sit in different
    // pipeline sections, so the next block's MB3 may run before this
    // block's MB5.
    std::array<ZeroedArray<float>, kChainCount> band_handover;
};

// The chain's fields, grouped by the threads that write them. The chain
// (ProcessingChain below) is all five records, privately: their fields keep
// their names in it, and only the chain, its stage driver and the tests'
// probe reach them. A field belongs to the record of its writers; the one
// record whose fields many threads write (ChainSharedState) states the rule
// they keep.

// Written by the owner's (feeding) thread only: at construction, by the
// engine's configuration step or a test's set-up, and at teardown
// (stop_requested); the chain threads and workers read them.
struct ChainRunSettings {
    // The master switch of the difference monitors and the hole filler's
    // Hear output.
    uint8_t diagnostic = 1;
    // The single-clipper byte: while it is set, a chain built from then on
    // gets no clipper of its own (slot 173 + chain) and none of its three
    // hard limiters (slots 185 + 2 chain, 186 + 2 chain, 199 + chain); the
    // stages pass over the empty slots. Cleared by the constructor; nothing
    // in the program sets it.
    uint8_t single_clipper = 0;
    // The statistics float (1.0) of the block statistics' FM rows.
    float statistics_value = 1.0f;
    // Bit 0 of the mode word lets the pre-chain restore the input; the trace
    // (null on the processing road) sees every step of the drivers.
    int32_t mode_word = 1;
    StageTrace* trace = nullptr;
    // With a stage timer attached (null on the processing road) the drivers
    // and the framework add where each chain thread's time goes.
    StageTimer* stage_timer = nullptr;
    // What watches the jobs the job table runs (handed in at construction;
    // empty in a run).
    JobWatch job_watch;
    // Asks the workers to leave their loops (the destructor).
    std::atomic<uint8_t> stop_requested{0};
};

// Written by the worker threads, each its own place's entries (its running
// flag, its crash ring and restart request through its guard), and by
// their chain thread, which posts their jobs, starts them again and runs
// the jobs it claims. Place 0 is never used.
struct ChainWorkerState {
    // Worker records.
    std::array<std::array<WorkerSlot, kThreadPlaces>, kChainCount> workers;
    std::array<ChainWorkerJobs, kChainCount> jobs;
    // Crash bookkeeping per chain and place (clock_ms stamps).
    std::array<std::array<std::array<int32_t, kCrashRingLength>, kThreadPlaces>, kChainCount>
        crash_ring{};
    std::array<std::array<int32_t, kThreadPlaces>, kChainCount> ring_position{};
    std::array<std::array<std::atomic<uint8_t>, kThreadPlaces>, kChainCount> restart{};
    std::array<std::array<int32_t, kThreadPlaces>, kChainCount> crash_count{};
    std::array<std::array<std::atomic<uint8_t>, kThreadPlaces>, kChainCount> running{};
};

// Written by chain c's own thread, entry c of each array: prepare_chain sets
// the block up (the chain built on its first block), the stages write the
// block's settings and results. The constructor gives every entry its first
// value before any chain thread starts (and builds chain 0, whose affinity
// it applies to the workers it starts).
struct ChainBlockState {
    std::array<uint8_t, kChainCount> built{};
    // The block's pool, format and switch record (prepare_chain).
    std::array<ScratchPool*, kChainCount> pool{};
    std::array<StreamFormat*, kChainCount> format{};
    std::array<const ChainConfig*, kChainCount> block_config{};
    // The number of each chain's current block in the stream (handed with
    // the block).
    std::array<int64_t, kChainCount> block_sequence{};
    // The chain thread's seat in the processor places, handed with the
    // block (null: none): a job its workers have not begun runs on it while
    // its place is wanted.
    std::array<const RunBudgetSeat*, kChainCount> poster_seat{};
    // Affinity per chain and place, re-applied at each block.
    std::array<std::array<int32_t, kThreadPlaces>, kChainCount> affinity_mask{};
    std::array<std::array<uint8_t, kThreadPlaces>, kChainCount> affinity_applied{};
    // The stage each chain thread is in, rewritten at every stage: a line
    // per chain.
    std::array<OwnLine<std::atomic<const char*>>, kChainCount> stage_label{};
    // Results of a block: the delossifier's hole-filler level, whether the
    // main chain gave two processed outputs and the audio share of its
    // last processed output.
    std::array<float, kChainCount> hole_filler_level{};
    std::array<uint8_t, kChainCount> two_outputs{};
    std::array<float, kChainCount> audio_share_result{};
    // Set when a section entry of the chain's current block returned because
    // the pipeline was released: the rest of the block is given up (cleared
    // by prepare_chain).
    std::array<uint8_t, kChainCount> block_abandoned{};
    // The pipeline slot of the chain's current block when it reported itself
    // finished at the end of its main chain (-1: it did not; so again once
    // prepare_chain starts the next block).
    std::array<int32_t, kChainCount> finished_slot = [] {
        std::array<int32_t, kChainCount> none{};
        none.fill(-1);
        return none;
    }();
    // The records the main chain fills for each chain's clipper and level
    // modules.
    std::array<ClipSetting, kChainCount> clip_setting{};
    std::array<std::array<LevelSetting, 2>, kChainCount> level_setting{};
    std::array<LevelSetting, kChainCount> hard_limit_setting{};
};

// Written by many threads: one value for the whole chain (or, for the
// names, for all threads of a chain) that every chain thread, or every
// worker of a chain, writes. The rule they keep: each field stands alone,
// an atomic that each writer stores whole (the last one wins) or adds to
// (the counter), so a reader takes each value as some recent writer left
// it, never a set of values of one block. The one plain field, the Dovo
// Duze display value, is written only (nothing reads it while chain threads
// run). The constructor sets the latest modules to chain 0's before any
// block runs.
struct ChainSharedState {
    // The threads per chain of the latest block (prepare_chain); the
    // posters of every chain size their jobs by it.
    std::atomic<int32_t> threads_per_chain{1};
    // The modules of the chain that ran the latest block (chain 0's until
    // then).
    std::atomic<Clip*> latest_clip{nullptr};
    std::atomic<HardLimiter*> latest_hard_limit{nullptr};
    std::atomic<SpectralHoleFiller*> latest_hole_filler{nullptr};
    // The output low-pass of the latest block.
    std::atomic<float> output_lowpass_hz{100000.0f};
    // The highpass the latest block's Dovo Duze step used (0: none).
    float true_bass_display = 0.0f;
    // How many worker channels the chains' posters ran themselves (a
    // statistic each poster adds to).
    std::atomic<int64_t> channels_run_by_poster{0};
    // The name each worker of a chain gives its chain's threads as it
    // starts (every worker the same).
    std::array<std::atomic<const char*>, kChainCount> thread_names{};
};

// The pipeline between the chains, written by the chain threads as their
// blocks enter and leave its sections (pipeline_released: once, by the
// teardown of the framework that drives them).
struct ChainPipelineState {
    // The pipeline between the chains: its ring is the first
    // layout.pipeline_slots slots.
    std::array<AutoResetEvent, kPipelineSlots> pipeline_event;
    std::array<std::atomic<int32_t>, kChainCount> chain_slot{};
    std::array<std::atomic<int32_t>, kPipelineSlots> progress{};
    std::atomic<uint8_t> pipeline_released{0};
    // The anti-denormal noise of the pre-gain; drawn inside a pipeline
    // section only, so the blocks draw from it in block order whatever the
    // thread count.
    Rand15 noise_random{1};
};

// The chain the framework's threads run their blocks through (the
// framework's BlockChain): the modules, their workers and the pipeline that
// keeps consecutive blocks of different chains in order.
class ProcessingChain final : public BlockChain,
                              private ChainRunSettings,
                              private ChainWorkerState,
                              private ChainBlockState,
                              private ChainSharedState,
                              private ChainPipelineState {
public:
    // Builds the chain-wide modules and chain 0 (whose seven workers start
    // here). The settings may be null (the modules then keep null records);
    // the configuration step also publishes into them what the settings
    // show of the modules' own derivations (the band containers' coupling
    // rows), on the feeding thread. `layout` must be kLiveChainLayout or
    // kTwoChainLayout. Every module of the chain transforms with
    // `transforms` (the run's table, which outlives the chain). Every
    // worker the chain starts, chain 0's (started here) among them, joins
    // `budget`, the places of the framework whose chain threads post to it
    // (null: no limit). `watch` (a test's; none in a run) sees every job the
    // job table runs.
    ProcessingChain(const FftSpecs* transforms, const AffinityTable* affinity,
                    ChainSettings* settings, const ChainLayout& layout = kLiveChainLayout,
                    std::shared_ptr<RunBudget> budget = nullptr, JobWatch watch = {});
    // Stops and joins every worker before any module is deleted.
    ~ProcessingChain();
    ProcessingChain(const ProcessingChain&) = delete;
    ProcessingChain& operator=(const ProcessingChain&) = delete;

    // Builds the per-chain members of chain c and starts its workers 1..7.
    void build_chain(int c);

    // Per block on chain c's thread: builds the chain on its first block,
    // re-applies the affinity masks, re-creates crashed workers, stores the
    // block's pipeline slot, format, pool, thread count and switch record
    // (null: every stage off) and resets the pool.
    void prepare_chain(int c, int32_t pipeline_slot, StreamFormat* format, int32_t threads,
                       const ChainConfig* switches);

    // The block of chain c reports pipeline progress v (99: finished; the
    // slot before it in the ring is then freed) and signals its slot's
    // event.
    void signal_stage(int c, int32_t v);
    // The two-chain layout's block of chain c reports itself finished at the
    // end of its main chain; its release later (release_block, or
    // release_faulted_block after a fault) then leaves the ring alone, for by
    // then the block after it may have freed this block's slot and a new
    // block taken it.
    void finish_at_main_chain_end(int c);
    // Whether chain c's block in `pipeline_slot` finished so.
    bool finished_in_slot(int c, int32_t pipeline_slot) const;
    // Section entry for section `section` on chain c: waits until the block
    // before this chain's block has moved past the section (its progress
    // above `section`), then records the section as this block's progress
    // and signals the slot's event. Returns at once once the pipeline has
    // been released, and then false (the block before may still be inside
    // the section, so the block stops where it is).
    bool enter_section(int c, int32_t section);
    // The same record and signal without waiting (section 24).
    void enter_section_no_wait(int c, int32_t section);
    // Frees every waiter of the pipeline for good (teardown of the
    // Framework that drives the chain threads).
    void release_pipeline() override;

    // The framework's chain (block_chain.h). configure sets the modules of
    // every built chain up for the setup's formats and switch record and
    // keeps the record for the chains built later (module_setup.cpp);
    // prepare_block stores the block's number and runs prepare_chain; the two runs are prechain and
    // main_chain; a released block reports its progress finished.
    void configure(const ChainSetup& setup) override;
    // The FFT plans the stages' first blocks make, ahead (module_setup.cpp).
    void prepare_transforms(const ChainSetup& setup) override;
    void prepare_block(int c, const ChainBlockStart& start) override;
    void run_prechain(int c, float* block) override;
    void run_main_chain(int c, MainChainBlock& block) override;
    bool take_claim_failure(int c) override;
    void release_block(int c) override;
    void release_faulted_block(int c, int32_t pipeline_slot) override;
    void run_multiplex_step(int c, const MultiplexStep& step) override;
    CompositeEncoder* multiplex_encoder(int c) override;
    uint8_t quadrature_insert(int c) const override;
    const uint8_t* declip_flags(int c, int32_t& count) const override;
    WorkTimer* work_timer() const override;
    // BS.412 measures the multiplex power of the finished output.
    bool measures_output_power() const override;
    void measure_output_power(const OutputPowerBlock& output) override;
    int32_t pipeline_slots() const override { return layout.pipeline_slots; }

    // The stage sequences of a block (the stage driver, stage_driver.cpp
    // and the stages_*.cpp group files). The pre-chain restores the input
    // (noise reduction, declipping, dequantising, delossifying, hiss
    // removal, noise gate) and walks the pipeline sections from
    // kPrechainStart to kPrechainEnd (the declipper and the dequantiser pass
    // some without waiting); the main chain runs the processing stages from
    // "Chain_HQ PC II" to "Chain_HQ PC END" and walks the sections from
    // kMainChainStart to kMainChainDone (the multiband band splits and the
    // outputs without waiting; in the two-chain layout the block reports
    // itself finished in place of kMainChainDone).
    // Both follow the block's switch record and the Hear
    // selection of the settings; without a switch record, or with every
    // stage off, the audio passes unchanged and only the sections are
    // walked. The current stage label is written to stage_label[c]. The main chain tells the chain thread
    // through flag_a / flag_b whether its second and third outputs come
    // from alternate_a / alternate_b.
    void prechain(int c, float* block);
    void main_chain(int c, float* block, float* alternate_a, uint8_t* flag_a, float* alternate_b,
                    uint8_t* flag_b);

    // Posting protocol. post_job writes `code` into workers 1..n-1 of chain
    // c (n = min(channels, threads per chain)), hands each the calling
    // thread's priority and wakes it; wait_job runs the job of each of them
    // that has not claimed it yet on the calling thread while the calling
    // thread's processor place is wanted, and waits for the done event of
    // each that has, unless its skip-wait flag is set. A worker that sits
    // out the block gets no job and is not waited for.
    // Between the two the poster runs channel 0.
    void post_job(int c, int32_t code, int32_t channels);
    void wait_job(int c, int32_t channels);
    // Workers a job with `channels` channels wakes on this chain.
    int32_t workers_for(int32_t channels) const;

    // The worker thread: start routine and job loop.
    static void chain_worker_main(WorkerSlot* slot);
    void chain_worker_loop(int c, int worker);
    // Runs the job table's operation for `code` on worker `worker` of chain
    // c; an unknown code runs nothing.
    void run_worker_job(int c, int worker, int32_t code);
    // Runs worker `worker`'s job on its poster, under a guard of the
    // worker's: a fault loses what a fault on the worker thread loses (that
    // channel of the job, and of the block's later jobs) and is reported and
    // counted on the worker's ring, and the poster goes on with its block.
    void run_claimed_job(int c, int worker, int32_t code);

    // What the displays read of the modules, with the refreshes they run
    // (display_modules.cpp). The modules themselves stay inside the chain:
    // it and its threads alone build, replace and change them.
    DisplayModules display_modules();
    // A preset's operations on the modules: the AGC's start level, and the
    // MB3 bands' running state cleared (nothing where the module is
    // missing).
    void set_agc_start_level(float level);
    void clear_band_states();
    // With a stage timer attached (null: none) the drivers and the framework
    // add where each chain thread's time goes (the owner's thread, between
    // runs).
    void attach_stage_timer(StageTimer* timer) { stage_timer = timer; }

    // The pre- and de-emphasis filter of an emphasis slot
    // (module_slot::kFirstEmphasis .. kLastEmphasis; null for another slot),
    // and the setting the configuration step gave the slot's filter.
    FftFilterModule* emphasis_filter(int32_t slot) const;
    const EmphasisSetting& emphasis_setting(int32_t slot) const;
    // The engine's shared multiplex encoder, which builds every block's
    // carriers, its RDS encoder and the station data the configuration step
    // gives that (each null: no multiplex, no RDS station data); set once by
    // the engine that owns them, before the first block.
    void attach_engine_encoders(MpxEncoder* shared, RdsEncoder* rds_encoder,
                                const RdsStationSettings* station) {
        shared_mpx = shared;
        rds = rds_encoder;
        rds_station = station;
    }

private:
    friend class StageDriver;
    friend struct ChainProbe;
    // The meters the statistics read: the modules and the latest block's.
    friend MeterSources statistics_sources(ProcessingChain& chain);
    // ---- the chain's own parts, set at construction on the owner's thread
    // (the modules of chain c built by its thread on its first block).
    const ChainLayout layout;
    // The processor places every worker of the chain joins.
    const std::shared_ptr<RunBudget> run_budget;
    // Work memory of every chain the layout builds: one record per chain,
    // and per thread place a context of its own FFT work buffer (no block
    // memory). So a chain has eight contexts, one per thread place, which
    // its modules attach as they run on that place; the block memory they
    // share is the record's, since the places work on one block together.
    std::array<ChainRecord, kChainCount> records;
    std::array<std::array<ModuleContextPair, kThreadPlaces>, kChainCount> worker_contexts{};
    // The modules. The destructor stops the workers first; then the members
    // go in reverse order, and after them the records above (the workers'
    // among them).
    ModuleSlots slots;
    // Each chain's own multiplex encoder (built with the chain).
    std::array<std::unique_ptr<MpxEncoder>, kChainCount> mpx;
    // Shared by the multiplex encoders of all chains: each chain's own
    // encoder is pointed at the three (MpxEncoder::chain_tables), though
    // nothing reads them.
    std::array<ZeroedArray<float>, 3> mpx_tables;
    const AffinityTable* affinity = nullptr;
    const FftSpecs* transforms = nullptr;  // the set-ups in every context of the chain
    const ChainSettings* settings = nullptr;

    // The engine's encoders and station data (attach_engine_encoders).
    MpxEncoder* shared_mpx = nullptr;
    RdsEncoder* rds = nullptr;
    const RdsStationSettings* rds_station = nullptr;
    // The construction's parts: the work memory of every chain the layout
    // builds, and the chain-wide modules.
    void allocate_work_memory();
    void build_shared_modules();
    // The configuration step's parts: the modules all chains share, and
    // chain c's own (also run when chain c is built on its first block).
    void configure_shared_modules(const StreamFormat& format);
    void configure_chain_modules(int c, const StreamFormat& format);
    // The band containers' records, weight tables and coupling, and the rows
    // the settings show of it (`format`: the stream's geometry, if known).
    void configure_band_containers(const StreamFormat* format);
    // The standalone dynamics bands (the post-AGC compressor's two forms and
    // the singleband compressor SB2's): their records (the spectral bands
    // keep a reference into the chain's settings and read it at every
    // frame, the gain-computer forms a copy), and the tables they build for
    // the stream's geometry (`format`, if known).
    void configure_dynamics_bands(const StreamFormat* format);
    // The spectral low- and highpass filters the stages band-limit with:
    // the stream's rate and order, the ones all chains share and chain c's.
    void configure_shared_spectral_filters(const StreamFormat& format);
    void configure_chain_spectral_filters(int c, const StreamFormat& format);
    // Chain c's early and late spike filters: the FM spike time constant of
    // the configuration's switch record, and their responses for `format`.
    void configure_spike_filters(int c, const StreamFormat& format);
    // The FM pre-emphasis filters: copies of the pre-emphasis record.
    void configure_emphasis_filters();
    // The emphasis slots' settings for the configuration's switch record, and
    // their filters' responses for the stream's geometry (`format`, if known).
    void configure_emphasis_slots(const StreamFormat* format);
    // The de-essers: copies of their settings.
    void configure_deessers();
    // "Dovo Duze"'s bands' tables for the stream's geometry (after the
    // shared modules' settings).
    void configure_true_bass_tables(const StreamFormat& format);
    // The settings record the configuration step publishes into (the one
    // `settings` reads; null without settings).
    ChainSettings* published_settings_ = nullptr;
    // The switch record of the latest configuration, and whether there has
    // been one.
    ChainConfig configured_switches_{};
    bool configured_ = false;
    // The multiplex settings of the latest configuration (the step adds the
    // block's own switches).
    MultiplexSettings multiplex_settings_{};
    // The emphasis slots' settings of the latest configuration, the
    // pre-emphasis forms first (indexed from module_slot::kFirstEmphasis).
    EmphasisSettings emphasis_settings_{};
    void start_worker(int c, int worker);
    // The worker's job loop under its crash guard: a fault is reported and
    // counted, an exception recorded; either way the worker is restarted at
    // the chain's next block and its poster no longer waits for it.
    static void run_worker_guarded(ProcessingChain& chain, WorkerSlot& slot);
    // Applies pair p of chain c under the applied rule: a mask other than
    // all processors sets the applied byte, and while it is set the mask is
    // applied (place 0 to the calling thread, else to the worker).
    void apply_affinity(int c, int place);
    void stop_workers();
    void release_memory();
};

}  // namespace vantrel
