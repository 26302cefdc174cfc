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
// Module slots keep the numbering every stage uses: a slot is either a module
// (a typed pointer) or the switch slot in front of it, whose bytes the engine
// writes before every block ("slot 72 byte 0 switches the module of slot
// 73"). Slots the engine fills with values are kept as ValueSlot words.
// Per-chain slots are arrays indexed by the chain.
//
// Glossary: "place" = thread place 0..7 of a chain; "pair" = one affinity
// {code, mask} of the affinity table, pair 0 for the chain thread, pair i for
// worker i.

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/band_settings.h"
#include "engine/chain_module.h"
#include "engine/engine_settings.h"
#include "framework/chain_standins.h"
#include "framework/stage_modules.h"
#include "platform/event.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "platform/thread.h"
#include "framework/zeroed_buffer.h"

namespace vantrel {

class SpectralFilterModule;
class ScratchPool;
struct StreamFormat;
class ProcessingChain;
struct ChainConfig;
class StageTrace;
class StageDriver;
class DifferenceMonitor;
void spectral_filter_stage(SpectralFilterModule& module, const ModuleContextPair& context, float* block,
                           int32_t channel_count, uint8_t* toggle, const SpectralFilterSetting& setting);

inline constexpr int kChainCount = 7;
inline constexpr int kThreadPlaces = 8;  // place 0 = chain thread, 1..7 = workers
inline constexpr int kPipelineSlots = 8;
inline constexpr int kCrashRingLength = 10;
inline constexpr int kModuleSlotCount = 237;
inline constexpr int32_t kPipelineFinished = 99;
inline constexpr int32_t kAffinityMaskAll = -1;
inline constexpr std::size_t kWorkerStackBytes = 64 * 1024;  // the platform raises it to its floor
inline constexpr int32_t kChainBlockMemoryFloats = 1052800 / 4;
inline constexpr int32_t kMultiplexTableFloats = 16384;
inline constexpr int32_t kChainWorkBufferFloats = 36864;
inline constexpr float kChainWorkBufferGuard = 9029.0f;
inline constexpr int32_t kChainBlockBufferFloats = 65536;
inline constexpr int32_t kHardLimitTableFloats = 65568;
inline constexpr const char* kChainThreadName = "ProcessingChain Thread";

// Job codes of the worker job table.
inline constexpr int32_t kJobDeclip = 10;
inline constexpr int32_t kJobNdSplit = 21;
inline constexpr int32_t kJobNdProcess = 22;
inline constexpr int32_t kJobMb3Split = 31;
inline constexpr int32_t kJobMb3Process = 32;
inline constexpr int32_t kJobClipChannel = 40;
inline constexpr int32_t kJobClipSecondStage = 41;
inline constexpr int32_t kJobDequantize = 50;
inline constexpr int32_t kJobHiyf1Split = 61;
inline constexpr int32_t kJobHiyf1Process = 62;
inline constexpr int32_t kJobHiyfFill = 70;
inline constexpr int32_t kJobDelossFill = 71;

// The engine's affinity table: per chain 8 pairs {code, mask}, pair 0 for
// the chain thread, pair i for worker i (chain c's pair p at c x 8 + p).
using AffinityTable = std::array<AffinityPair, EngineSettings::kAffinityChains * EngineSettings::kPairsPerChain>;
inline const AffinityPair& affinity_pair(const AffinityTable& table, int chain, int place) {
    return table[static_cast<std::size_t>(chain * EngineSettings::kPairsPerChain + place)];
}

// The engine's default table: code 1022 and mask -1 for every pair.
AffinityTable default_affinity_table();

// The thread mask an affinity code stands for: 1022 all processors (-1),
// 1023 the pair's own mask, any other n the single processor n & 31.
int32_t affinity_mask_for(int32_t code, int32_t mask);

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
    // The poster's priority, taken on by the worker before it runs the job.
    std::atomic<int32_t> priority{static_cast<int32_t>(ThreadPriority::Normal)};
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

// A switch slot: the bytes the engine writes for the module after it.
struct SwitchSlot {
    std::array<uint8_t, 4> on{};
};

// A slot the engine fills with a per-block value.
struct ValueSlot {
    int32_t word = 0;
    float value = 0.0f;
    std::array<uint8_t, 4> bytes{};
};

// The flat filter curve of the per-chain FFT filters.
struct FlatFilterCurve {
    int32_t word = 0;
    uint8_t flag = 0;
    EqualizerCurve curve;
};

// A hard limiter's table module of the output passes: a 65,568-value table
// (-1.0 at construction) and the limiter state its reset sets. Its
// processing belongs to the output passes of the main chain.
class HardLimitModule : public ChainStage {
public:
    explicit HardLimitModule(const CommonSettings* hard_limit_settings);
    ~HardLimitModule() override;
    void reset() override;
    // The table module alone has no level step: the step leaves the signal
    // unchanged. The module layer's hard limiter derives from it and runs it.
    void stage_call(StageOp, const StageArgs&) override {}

    const CommonSettings* settings = nullptr;  // the "Common" hard-limit record (HaEnab)
    float* table = nullptr;          // kHardLimitTableFloats values
    int32_t counters[2] = {};
    uint8_t flag = 0;
    float gains[3] = {1.0f, 1.0f, 1.0f};
};

// The numbered module slots, in slot order. Slot numbers in the comments.
struct ModuleSlots {
    template <typename T>
    using PerChain = std::array<T, kChainCount>;

    PerChain<DifferenceMonitor*> difference_monitor{};                 // 0 + chain
    ValueSlot slot7;
    int32_t anal_fm_de_on = 0;                                          // 8 (nonzero = on)
    ChainStage* anal_fm_de = nullptr;               // 9
    SwitchSlot pn_switch;                                               // 10 (PN, PN2)
    chain_standin::PnModule* pn = nullptr;                              // 11
    SwitchSlot dc_switch;                                               // 12
    chain_standin::DeclipperEngine* declipper = nullptr;                // 13 (job 10)
    chain_standin::DeclipperWrapper* declipper_wrapper = nullptr;       // 14
    SwitchSlot dq_switch;                                               // 15
    chain_standin::DeclipperEngine* dequantizer = nullptr;              // 16 (job 50)
    chain_standin::DeclipperWrapper* dequantizer_wrapper = nullptr;     // 17
    SwitchSlot dl_switch;                                               // 18
    chain_standin::Delossifier* delossifier = nullptr;                  // 19
    chain_standin::HoleFillerDisplay* dl_hole_display = nullptr;        // 20
    PerChain<chain_standin::SpectralHoleFiller*> dl_hole_filler{};      // 21 + chain (job 71)
    ValueSlot slot28;
    float dl_top_frequency = -1.0f;                                     // 29
    SwitchSlot ii_switch;                                               // 30
    chain_standin::TabulatedBiquad* output_filter = nullptr;            // 31
    chain_standin::TabulatedBiquad* dovo_duze_filter = nullptr;         // 32
    SwitchSlot convolver_switch;                                        // 33
    chain_standin::ImpulseResponseConvolver* convolver = nullptr;       // 34
    SwitchSlot fh_switch;                                               // 35
    chain_standin::FhModule* fm_hiss = nullptr;                         // 36
    SwitchSlot ng_switch;                                               // 37
    chain_standin::NoiseGate* noise_gate = nullptr;                     // 38
    ValueSlot slot39;
    SwitchSlot pr_switch;                                               // 40
    ChainStage* phase_rotator = nullptr;               // 41
    SwitchSlot pr_filter_switch;                                        // 42
    SpectralFilterModule* pr_filter = nullptr;                          // 43
    SpectralFilterModule* lp_etc_filter = nullptr;                      // 44
    PerChain<SpectralFilterModule*> chain_filter{};                     // 45 + chain
    PerChain<SpectralFilterModule*> band_splitter{};                    // 52 + chain
    SpectralFilterModule* dovo_duze_spectral = nullptr;                 // 59
    const OutputFilterSettings* output_lowpass = nullptr;               // 60
    SwitchSlot st_switch;                                               // 61
    chain_standin::StereoPhaseProcessor* stereo = nullptr;              // 62
    chain_standin::StereoPhaseProcessor* stereo_second = nullptr;       // 63
    SwitchSlot st_boost_switch;                                         // 64
    chain_standin::StereoBoost* stereo_boost = nullptr;                 // 65
    SwitchSlot sd_switch;                                               // 66
    chain_standin::StereoDelay* stereo_delay = nullptr;                 // 67
    SwitchSlot channel_delay_switch;                                    // 68
    chain_standin::ChannelDelay* channel_delay = nullptr;               // 69
    SwitchSlot nd_switch;                                               // 70
    chain_standin::BandContainer* nd = nullptr;                         // 71 (jobs 21, 22)
    SwitchSlot ag_switch;                                               // 72
    ChainStage* ag = nullptr;                              // 73
    SwitchSlot pe_switch;                                               // 74
    chain_standin::PhaseEqualizer* phase_equalizer = nullptr;           // 75
    SwitchSlot ag2_switch;                                              // 76
    ChainStage* ag2 = nullptr;                            // 77
    SwitchSlot agc_switch;                                              // 78 (AG-C, AG-C2)
    chain_standin::SpectralDynamicsBand* ag_c = nullptr;                // 79
    chain_standin::GainComputerBand* ag_c2 = nullptr;                   // 80
    SwitchSlot eq_switch;                                               // 81
    chain_standin::Equalizer* equalizer = nullptr;                      // 82
    ValueSlot slot83;
    SwitchSlot biyf_position;                                           // 84
    chain_standin::TrueBass* true_bass = nullptr;                       // 85
    SwitchSlot hiyf_position;                                           // 86
    chain_standin::HoleFillerDisplay* hiyf_display = nullptr;           // 87
    chain_standin::SpectralHoleFiller* hiyf = nullptr;                  // 88 (job 70)
    chain_standin::NoiseGate* hiyf_noise_gate = nullptr;                // 89
    SwitchSlot mb2_switch;                                              // 90
    chain_standin::Multiband2* mb2 = nullptr;                           // 91
    SwitchSlot mb3_switch;                                              // 92
    chain_standin::BandContainer* mb3 = nullptr;                        // 93 (jobs 31, 32)
    SwitchSlot hiyf1_switch;                                            // 94
    chain_standin::BandContainer* hiyf1 = nullptr;                      // 95 (jobs 61, 62)
    SwitchSlot lp_etc_switch;                                           // 96 (byte 1)
    chain_standin::BassBoostModule* bass_boost = nullptr;               // 97
    SwitchSlot lp_etc_filter_switch;                                    // 98
    SwitchSlot ildp_switch;                                             // 99
    SpectralFilterModule* lp_etc_spectral = nullptr;                    // 100
    SpectralFilterModule* lp2_etc_spectral = nullptr;                   // 101
    SwitchSlot bs412_switch;                                            // 102 (412-1, 412-2)
    chain_standin::Bs412Module* bs412 = nullptr;                        // 103
    SwitchSlot sb1_switch;                                              // 104
    chain_standin::Sb1PowerModule* sb1_power = nullptr;                 // 105
    chain_standin::Sb1SpectrumModule* sb1_spectrum = nullptr;           // 106
    SwitchSlot sb2_switch;                                              // 107
    chain_standin::SpectralDynamicsBand* sb2 = nullptr;                 // 108
    SwitchSlot icn2_switch;                                             // 109
    chain_standin::GainComputerBand* icn2 = nullptr;                    // 110
    ValueSlot slot111;
    ValueSlot slot112;
    chain_standin::IldpModule* ildp = nullptr;                          // 113
    ValueSlot slot114;
    PerChain<chain_standin::StereoPhaseProcessor*> multipath_stereo{};  // 115 + chain
    ValueSlot slot122;
    std::array<ChainStage*, 3> fm_pre_filter{};     // 123..125 (variant 1)
    std::array<ChainStage*, 5> flat_filter{};       // 126..130 (variant 0)
    FlatFilterCurve* flat_curve = nullptr;                              // 131
    PerChain<ChainStage*> cl_filter_v1{};           // 132 + chain
    PerChain<ChainStage*> cl_filter_v0{};           // 139 + chain
    std::array<ValueSlot, 4> slots146_149{};
    SwitchSlot es_switch;                                               // 150
    chain_standin::EsHighModule* es_high = nullptr;                     // 151
    chain_standin::EsModule* es = nullptr;                              // 152
    SwitchSlot fc_switch;                                               // 153
    ChainStage* fc = nullptr;                              // 154
    ValueSlot slot155;
    StereoImageRecord* fixed_stereo = nullptr;                          // 156
    PerChain<chain_standin::StereoPhaseProcessor*> cl_stereo{};         // 157 + chain
    std::array<ValueSlot, 9> slots164_172{};
    PerChain<chain_standin::Clip*> clip{};                              // 173 + chain (job 40, 41)
    chain_standin::Clip* pn_clip = nullptr;                             // 180 (job -1)
    chain_standin::Clip* icn2_clip = nullptr;                           // 181 (job -1)
    std::array<ValueSlot, 3> slots182_184{};
    std::array<HardLimitModule*, 2 * kChainCount> hard_limit_pair{};    // 185 + 2 chain, 186 + 2 chain
    PerChain<HardLimitModule*> hard_limit{};                            // 199 + chain
    PerChain<SpectralFilterModule*> upsampler{};                        // 206 + chain
    std::array<ValueSlot, 2> slots213_214{};
    PerChain<float*> work_buffer{};                                     // 215 + chain (36,864)
    PerChain<float*> block_buffer{};                                    // 222 + chain (65,536)
    PerChain<float*> second_block_buffer{};                             // 229 + chain (65,536)
};

class ProcessingChain {
public:
    // Builds the chain-wide modules and chain 0 (whose seven workers start
    // here). The two middle words are not read. The settings may be null
    // (the modules then keep null records).
    ProcessingChain(const AffinityTable* affinity, int32_t unused_a, int32_t unused_b,
                    const ChainSettings* settings);
    // Stops and joins every worker before any module is deleted.
    ~ProcessingChain();
    ProcessingChain(const ProcessingChain&) = delete;
    ProcessingChain& operator=(const ProcessingChain&) = delete;

    // Builds the per-chain members of chain c and starts its workers 1..7.
    void build_chain(int c);

    // Per block on chain c's thread: builds the chain on its first block,
    // re-applies the affinity masks, re-creates crashed workers, stores the
    // block's pipeline slot, format, pool and thread count and resets the
    // pool.
    void prepare_chain(int c, int32_t pipeline_slot, StreamFormat* format, int32_t threads);

    // The block of chain c reports pipeline progress v (99: finished; the
    // slot before it is then freed) and signals its slot's event.
    void signal_stage(int c, int32_t v);
    // Section entry for section `section` on chain c: waits until the block
    // before this chain's block has moved past the section (its progress
    // above `section`), then records the section as this block's progress
    // and signals the slot's event. Returns at once once the pipeline has
    // been released: false when it returned for that reason (the block
    // before may still be inside the section).
    bool enter_section(int c, int32_t section);
    // The same record and signal without waiting (section 24).
    void enter_section_no_wait(int c, int32_t section);
    // Frees every waiter of the pipeline for good (teardown of the
    // Framework that drives the chain threads).
    void release_pipeline();

    // The stage sequences of a block (stage_drivers.cpp). The pre-chain
    // restores the input (noise reduction, declipping, dequantising,
    // delossifying, hiss removal, noise gate) and walks sections 1 and 4 to
    // 10; the main chain runs the processing stages from "Chain_HQ PC II" to
    // "Chain_HQ PC END" and walks sections 15 to 26 (24 without waiting).
    // Both follow `config` (the chain's switch record) and the Hear
    // selection of the settings; without a switch record, or with every
    // stage off, the audio passes unchanged and only the sections are
    // walked. The current stage label is written to stage_label[c] (the
    // `label` argument is not used). The main chain tells the chain thread
    // through flag_a / flag_b whether its second and third outputs come
    // from alternate_a / alternate_b.
    void prechain(int c, float* block, const char* label);
    void main_chain(int c, float* block, float* alternate_a, uint8_t* flag_a, float* alternate_b, uint8_t* flag_b,
                    const char* label);

    // Posting protocol. post_job writes `code` into workers 1..n-1 of chain
    // c (n = min(channels, threads per chain)), hands each the calling
    // thread's priority and wakes it; wait_job waits for the done event of
    // each of them whose skip-wait flag is clear. Between the two the
    // poster runs channel 0.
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

    // 1. Per-block configuration values that the engine writes before each
    // block live in the switch and value slots of `slots`.
    // 2.
    uint8_t diagnostic = 1;
    // 3. One work-memory record per chain.
    std::array<ChainRecord, kChainCount> records;
    // 4. Worker contexts: {no block memory, own FFT work buffer} per place.
    std::array<std::array<ModuleContextPair, kThreadPlaces>, kChainCount> worker_contexts{};
    // 5. Module slots 0..236.
    ModuleSlots slots;
    // 6. Worker records; place 0 is never used.
    std::array<std::array<WorkerSlot, kThreadPlaces>, kChainCount> workers;
    // 7.
    std::atomic<uint8_t> stop_requested{0};
    // 8. Read by the block statistics.
    float statistics_value = 1.0f;
    // 9. Each chain's own multiplex encoder (built with the chain).
    std::array<chain_standin::MpxEncoder*, kChainCount> mpx{};
    // 10.
    std::atomic<float> output_lowpass_hz{100000.0f};  // written by every chain thread, read by displays
    float true_bass_display = 0.0f;
    // 11. The modules of the chain that ran the latest block.
    std::atomic<chain_standin::Clip*> latest_clip{nullptr};
    std::atomic<HardLimitModule*> latest_hard_limit{nullptr};
    std::atomic<chain_standin::SpectralHoleFiller*> latest_hole_filler{nullptr};
    // 12. Written by each worker when it starts.
    std::array<std::atomic<const char*>, kChainCount> thread_names{};
    // 13. Crash bookkeeping per chain and place (clock_ms stamps).
    std::array<std::array<std::array<int32_t, kCrashRingLength>, kThreadPlaces>, kChainCount> crash_ring{};
    std::array<std::array<int32_t, kThreadPlaces>, kChainCount> ring_position{};
    std::array<std::array<std::atomic<uint8_t>, kThreadPlaces>, kChainCount> restart{};
    std::array<std::array<int32_t, kThreadPlaces>, kChainCount> crash_count{};
    // 14.
    std::array<std::array<int32_t, kThreadPlaces>, kChainCount> affinity_mask{};
    std::array<std::array<std::atomic<uint8_t>, kThreadPlaces>, kChainCount> running{};
    std::array<std::array<uint8_t, kThreadPlaces>, kChainCount> affinity_applied{};
    // 15. Written per block by prepare_chain.
    std::array<ScratchPool*, kChainCount> pool{};
    std::array<StreamFormat*, kChainCount> format{};
    std::atomic<int32_t> threads_per_chain{1};
    // 16. Pipeline.
    std::array<AutoResetEvent, kPipelineSlots> pipeline_event;
    std::array<std::atomic<int32_t>, kChainCount> chain_slot{};
    std::array<std::atomic<int32_t>, kPipelineSlots> progress{};
    std::atomic<uint8_t> pipeline_released{0};
    // 17.
    const AffinityTable* affinity = nullptr;
    std::array<uint8_t, kChainCount> built{};
    const ChainSettings* settings = nullptr;
    // 18. Shared by the multiplex encoders of all chains.
    std::array<ZeroedArray<float>, 3> mpx_tables;
    // 19. Stage drivers. The switch record the engine fills for every
    // sample (null: every stage off); bit 0 of the mode word lets the
    // pre-chain restore the input; the trace (null on the processing road).
    const ChainConfig* config = nullptr;
    int32_t mode_word = 1;
    StageTrace* trace = nullptr;
    std::array<std::atomic<const char*>, kChainCount> stage_label{};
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
    // The anti-denormal noise of the pre-gain; drawn in section 10 only, so
    // the blocks draw from it in block order whatever the thread count.
    Rand15 noise_random{1};
    // The band areas MB3 hands to MB5 when both run combined (set by the
    // band modules; null: none).
    float* combine_record = nullptr;
    // The spectral low-pass the filter stages run (null: the filter stages
    // pass the block unchanged).
    SpectralLowpassFn spectral_lowpass = &spectral_filter_stage;
    // The fields the main chain sets on the emphasis filters of slots 123 to
    // 130 and on each chain's early and late spike filters.
    std::array<EmphasisSetting, 8> emphasis{};
    std::array<std::array<EmphasisSetting, 2>, kChainCount> spike_emphasis{};
    // The records the main chain fills for the stereo boost, the final
    // stage, each chain's clipper and level modules.
    StereoBoostBands stereo_boost_bands;
    FinalStageSetting final_stage_setting;
    std::array<ClipSetting, kChainCount> clip_setting{};
    std::array<std::array<LevelSetting, 2>, kChainCount> level_setting{};
    std::array<LevelSetting, kChainCount> hard_limit_setting{};
    // The lossy-output optimisation with a time constant above 0 (`LoEnab`,
    // `LoTime`), written by the engine: the spike filters of the emphasis set.
    std::atomic<uint8_t> spike_any_on{0};

private:
    friend class StageDriver;
    void start_worker(int c, int worker);
    // Applies pair p of chain c under the applied rule: a mask other than
    // all processors sets the applied byte, and while it is set the mask is
    // applied (place 0 to the calling thread, else to the worker).
    void apply_affinity(int c, int place);
    void stop_workers();
    void delete_modules();
};

}  // namespace vantrel
