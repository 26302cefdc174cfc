/*
 * Builds the set of processing modules for a number of chains, keeps their worker threads running,
 * and holds consecutive blocks in order while several chains work at once. Chain 0 and the modules
 * shared between chains are made at construction; another chain is built the first time
 * prepare_chain is called for it. That call also ties the chain to a pipeline slot, which the
 * section functions then look up, so it has to come before them for each block. Order comes from a
 * ring of slots: a block posts its progress in its own slot and waits on the slot before. Teardown
 * ends the pipeline waits and joins the workers before it deletes the modules they use.
 */
#include "framework/processing_chain.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <type_traits>

#include "engine/error_slot.h"
#include "engine/scratch_pool.h"
#include "engine/spectral_filter_module.h"
#include "engine/stream_format.h"
#include "framework/difference_monitor.h"
#include "framework/chain_module_builders.h"
#include "platform/clock.h"

namespace vantrel {

namespace {

using namespace chain_standin;

// A module in 64-byte-aligned storage, or null when the storage cannot be
// had; a constructor that throws anything else has its storage released by
// the new-expression and the exception goes on.
template <typename T, typename... Args>
T* make_module(Args&&... args) {
    try {
        // Only a lack of memory becomes null here, so a slot filled through this helper can be
        // null and has to be tested before use.
        return new T(std::forward<Args>(args)...);
    } catch (const std::bad_alloc&) {
        note_allocation_failure();
        return nullptr;
    }
}

// The module of a slot that the module layer can fill: what the installed
// builder makes of `request` (null when it cannot build one), else the
// stand-in built from `standin_args`.
template <typename Standin, typename Builder, typename Request, typename... Args>
auto built_or_standin(Builder build, const Request& request, Args&&... standin_args) -> decltype(build(request)) {
    if (build == nullptr) return make_module<Standin>(std::forward<Args>(standin_args)...);
    try {
        return build(request);  // null only when its storage cannot be had (the builder has said so)
    } catch (const std::bad_alloc&) {
        note_allocation_failure();
        return nullptr;
    }
}

template <typename Standin, typename... Args>
ChainStage* make_stage(ChainModuleKind kind, const ChainModuleRequest& request, Args&&... standin_args) {
    return built_or_standin<Standin>(chain_module_builders().build[static_cast<int>(kind)], request,
                                     std::forward<Args>(standin_args)...);
}

// The hard limiter has a builder entry of its own, whose request is the settings pointer itself
// rather than a ChainModuleRequest.
HardLimitModule* make_hard_limit(const CommonSettings* hard_limit_settings) {
    return built_or_standin<HardLimitModule>(chain_module_builders().hard_limit, hard_limit_settings,
                                             hard_limit_settings);
}

// A zeroed 64-byte-aligned run of floats, or null.
float* make_floats(std::size_t count) { return static_cast<float*>(zeroed_alloc64(count * sizeof(float))); }

// A zeroed display record, or null.
HoleFillerDisplay* make_display() {
    // No constructor or destructor runs for this record: zeroed bytes are used as the object
    // directly and later just freed, which holds only while the type stays trivial.
    static_assert(std::is_trivial_v<HoleFillerDisplay>);
    return static_cast<HoleFillerDisplay*>(zeroed_alloc64(sizeof(HoleFillerDisplay)));
}

void free_display(HoleFillerDisplay*& d) {
    zeroed_free64(d);
    d = nullptr;
}

// Takes the slot's pointer by reference so that it is null afterwards. Deleting null does nothing,
// so modules that could not be made need no test.
template <typename T>
void delete_module(T*& module) {
    delete module;  // deleting destructor: the module's own, then the aligned free
    module = nullptr;
}

template <typename T>
void delete_record(T*& record) {
    delete record;
    record = nullptr;
}

void free_floats(float*& p) {
    zeroed_free64(p);
    p = nullptr;
}

}  // namespace

AffinityTable default_affinity_table() {
    AffinityTable table;
    table.fill(AffinityPair{kAffinityAllCores, kAffinityMaskAll});
    return table;
}

// Turns a code and mask pair into one processor mask. A code other than the two named constants is
// a processor number: 3 gives 1 << 3 = 8. The number is taken modulo 32, so 35 also gives 8, which
// keeps the shift within the width of the type; the shift is unsigned so that bit 31 is well
// defined too.
int32_t affinity_mask_for(int32_t code, int32_t mask) {
    if (code == kAffinityAllCores) return kAffinityMaskAll;
    if (code == kAffinityExplicitMask) return mask;
    return static_cast<int32_t>(uint32_t{1} << (static_cast<uint32_t>(code) & 31u));
}

// Only the FFT buffers are released by hand. The first pointer of the primary pair merely borrows
// block_memory, which frees itself.
ChainRecord::~ChainRecord() {
    free_fft_work_buffer(primary.fft_work);
    free_fft_work_buffer(secondary.fft_work);
}

// ----------------------------------------------------------- HardLimitModule

HardLimitModule::HardLimitModule(const CommonSettings* hard_limit_settings) : settings(hard_limit_settings) {
    table = make_floats(kHardLimitTableFloats);
    // Thrown so that make_module gives null instead of a limiter without its table. The destructor
    // does not run after this throw, and nothing has been acquired yet that it would have to free.
    if (table == nullptr) throw std::bad_alloc();
    std::fill(table, table + kHardLimitTableFloats, -1.0f);
    HardLimitModule::reset();
}

HardLimitModule::~HardLimitModule() { free_floats(table); }

// Sets the counters, the flag and the gains back, the gains to 1. The table keeps its contents;
// only the constructor fills it with -1.
void HardLimitModule::reset() {
    counters[0] = 0;
    counters[1] = 0;
    flag = 0;
    gains[0] = gains[1] = gains[2] = 1.0f;
}

// ----------------------------------------------------------- ProcessingChain

ProcessingChain::ProcessingChain(const AffinityTable* affinity_table, int32_t, int32_t,
                                 const ChainSettings* chain_settings) {
    // 1.
    affinity = affinity_table;
    settings = chain_settings;
    output_lowpass_hz.store(100000.0f);
    true_bass_display = 0.0f;
    diagnostic = 1;
    statistics_value = 1.0f;
    try {
        // 2. Work memory of every chain and thread place.
        for (auto& record : records) {
            record.block_memory = make_zeroed_array<float>(kChainBlockMemoryFloats);
            // The primary pair works in the record's own block memory, while the secondary pair
            // gets an FFT buffer and no block memory.
            record.primary = ModuleContextPair{record.block_memory.get(), allocate_fft_work_buffer()};
            record.secondary = ModuleContextPair{nullptr, allocate_fft_work_buffer()};
        }
        // These buffers have no owning record: delete_modules frees them, whereas those of the
        // chain records go with ~ChainRecord.
        for (auto& chain : worker_contexts)
            for (auto& context : chain) context = ModuleContextPair{nullptr, allocate_fft_work_buffer()};

        // 3. The pipeline: the first block (slot 0) finds its predecessor
        // (slot 7) finished.
        for (auto& p : progress) p.store(-1);
        // Each chain points at slot 0 until prepare_chain gives it the slot of its block. A
        // progress of -1 lies below every section from 0 up, so a slot that has not begun holds
        // back its successor.
        for (auto& s : chain_slot) s.store(0);
        progress[kPipelineSlots - 1].store(kPipelineFinished);
        pipeline_event[kPipelineSlots - 1].set();

        // 4.
        slots.dl_hole_display = make_display();

        // 5. Affinity masks and crash bookkeeping.
        const AffinityTable defaults = default_affinity_table();
        // The default table lives only during construction. The affinity member stays null in that
        // case, so later code has to test it again.
        const AffinityTable& table = affinity != nullptr ? *affinity : defaults;
        const auto now = static_cast<int32_t>(clock_ms());
        for (int c = 0; c < kChainCount; ++c) {
            // Marks the chain as not built. Chain 0 follows below, the others in prepare_chain.
            built[c] = 0;
            for (int p = 0; p < kThreadPlaces; ++p) {
                const AffinityPair& pair = affinity_pair(table, c, p);
                affinity_mask[c][p] = affinity_mask_for(pair.list_code, pair.mask);
                affinity_applied[c][p] = 0;
                running[c][p].store(0);
                restart[c][p].store(0);
            }
            // Counting starts at 1 because place 0 is the chain's own thread, not a worker started
            // here.
            for (int w = 1; w < kThreadPlaces; ++w) {
                ring_position[c][w] = 0;
                crash_count[c][w] = 0;
                crash_ring[c][w].fill(now);
            }
        }
        // The stop flag, the masks and the running and restart flags must all be set before chain
        // 0 is built, since building it starts worker threads and applies their affinity.
        stop_requested.store(0);

        // 6.
        slots.flat_curve = new (std::nothrow) FlatFilterCurve();
        // A failed allocation is noted and construction goes on with a null curve. The curve has
        // to exist before chain 0 is built, because each chain's two cl_filter modules are given
        // its address.
        if (slots.flat_curve == nullptr) note_allocation_failure();
        if (slots.flat_curve != nullptr) {
            EqualizerCurve& curve = slots.flat_curve->curve;
            curve.reset();
            curve.mode = 12;
            curve.end_marker = -1;
            std::fill(curve.points.begin(), curve.points.begin() + curve.point_count, 0.0f);
            curve.change_counter = 1;
        }
        // One record serves the cl_stereo module of each chain, so it too comes before chain 0,
        // and it is deleted only after those modules.
        slots.fixed_stereo = new (std::nothrow) StereoImageRecord();
        if (slots.fixed_stereo == nullptr) note_allocation_failure();
        if (slots.fixed_stereo != nullptr) {
            StereoImageRecord& r = *slots.fixed_stereo;
            r.StAzimEn = r.StImagEn = r.StBoosEn = r.StImDiff = 0;
            r.StImPhas = 0.0f;   // extra phase shift
            r.StImPhAmp = 0.0f;  // image width
            r.StImWidt = 0.0f;   // second phase value
            r.StImLim = 1.0f;
            r.StImMxPh = 1.0f;
            r.StImStSt = 0.0f;
            r.StImCBas = 0;
            r.StAzLim = 60.0f;
            r.StAzSpd = 0.2f;
            r.flags = {1, 1};
            r.MpImagF1 = {0.0f, 0.0f};
            r.mode = 1;
        }

        // 11 (before chain 0, whose encoder is pointed at them).
        for (auto& t : mpx_tables) t = make_zeroed_array<float>(kMultiplexTableFloats);

        // 7.
        build_chain(0);
        built[0] = 1;

        // 8. The chain-wide modules, in this order. Settings records are
        // handed on once the settings exist (null until then).
        const ChainSettings* cs = settings;
        const void* none = nullptr;  // a record with no parameters
        // Gives the address of one member inside the settings, for instance &cs->declipper, or
        // null while there are no settings. The result points into the settings object; nothing is
        // copied here.
        auto rec = [cs](auto member) -> const void* { return cs != nullptr ? &(cs->*member) : nullptr; };
        slots.anal_fm_de = make_stage<FftFilterModule>(ChainModuleKind::FftFilter, {cs, none, 0, 0}, none, 0, 0);
        slots.pn = make_module<PnModule>(rec(&ChainSettings::pnr));
        // The declipper and the dequantizer are the same class, told apart by their settings
        // record and job code.
        slots.declipper = make_module<DeclipperEngine>(rec(&ChainSettings::declipper), kJobDeclip);
        slots.declipper_wrapper = make_module<DeclipperWrapper>();
        slots.dequantizer = make_module<DeclipperEngine>(rec(&ChainSettings::dequantizer), kJobDequantize);
        slots.dequantizer_wrapper = make_module<DeclipperWrapper>();
        slots.delossifier = make_module<Delossifier>(rec(&ChainSettings::delossifier));
        slots.output_filter = make_module<TabulatedBiquad>(rec(&ChainSettings::output_filter));
        // Shares its settings record with output_filter, so a change to that record concerns both
        // filters.
        slots.dovo_duze_filter = make_module<TabulatedBiquad>(rec(&ChainSettings::output_filter));
        slots.convolver = make_module<ImpulseResponseConvolver>(rec(&ChainSettings::phase_rotator));
        slots.fm_hiss = make_module<FhModule>(rec(&ChainSettings::fm_hiss));
        slots.noise_gate = make_module<NoiseGate>(rec(&ChainSettings::noise_gate));
        slots.phase_rotator = make_stage<PhaseRotator>(ChainModuleKind::PhaseRotator, {cs, rec(&ChainSettings::phase_rotator), 0, 0},
                                                       rec(&ChainSettings::phase_rotator));
        slots.pr_filter = make_module<SpectralFilterModule>(0, 0, 0, 0, 0);
        slots.lp_etc_filter = make_module<SpectralFilterModule>(0, 0, 0, 0, 0);
        slots.dovo_duze_spectral = make_module<SpectralFilterModule>(0, 0, 0, 0, 0);
        // A borrowed pointer into the settings, not a module, which is why delete_modules leaves
        // it out.
        slots.output_lowpass = cs != nullptr ? &cs->output_filter : nullptr;
        // The stereo image records are divided up by index: 0 and 1 go to these two shared
        // processors, 2 to the multipath_stereo module of each chain.
        slots.stereo = make_module<StereoPhaseProcessor>(cs != nullptr ? &cs->stereo_image[0] : nullptr);
        slots.stereo_second = make_module<StereoPhaseProcessor>(cs != nullptr ? &cs->stereo_image[1] : nullptr);
        slots.stereo_boost = make_module<StereoBoost>(rec(&ChainSettings::StBoRevb));
        slots.stereo_delay = make_module<StereoDelay>(rec(&ChainSettings::stereo_delay));
        slots.channel_delay = make_module<ChannelDelay>(rec(&ChainSettings::channel_delay));
        slots.nd = make_module<BandContainer>(rec(&ChainSettings::zadozer2), 20, 1);
        slots.ag = make_stage<AgModule>(ChainModuleKind::Ag, {cs, rec(&ChainSettings::pre_compressor), 0, 0},
                                         rec(&ChainSettings::pre_compressor));
        slots.ag2 = make_stage<Ag2Module>(ChainModuleKind::Ag2, {cs, rec(&ChainSettings::pre_compressor_bass), 0, 0},
                                           rec(&ChainSettings::pre_compressor_bass));
        slots.phase_equalizer = make_module<PhaseEqualizer>(rec(&ChainSettings::phase_equalizer));
        slots.ag_c = make_module<SpectralDynamicsBand>(rec(&ChainSettings::post_agc));
        slots.ag_c2 = make_module<GainComputerBand>(rec(&ChainSettings::post_agc_gain));
        slots.equalizer = make_module<Equalizer>(rec(&ChainSettings::equalizer));
        slots.true_bass = make_module<TrueBass>(rec(&ChainSettings::dovo_duze));
        // The display is made first because the hole filler on the next line is given its address,
        // which is null if the allocation failed.
        slots.hiyf_display = make_display();
        slots.hiyf = make_module<SpectralHoleFiller>(rec(&ChainSettings::deravovu_vorez), kJobHiyfFill, slots.hiyf_display);
        slots.hiyf_noise_gate = make_module<NoiseGate>(rec(&ChainSettings::noise_gate));
        // 9.
        slots.mb2 = make_module<Multiband2>(rec(&ChainSettings::multiband));
        slots.mb3 = make_module<BandContainer>(rec(&ChainSettings::multiband3), 30, 0);
        slots.hiyf1 = make_module<BandContainer>(rec(&ChainSettings::multiband5), 60, 0);
        slots.bass_boost = make_module<BassBoostModule>(rec(&ChainSettings::bass_boost));
        slots.lp_etc_spectral = make_module<SpectralFilterModule>(0, 0, 0, 0, 0);
        slots.lp2_etc_spectral = make_module<SpectralFilterModule>(0, 0, 0, 0, 0);
        slots.bs412 = make_module<Bs412Module>(rec(&ChainSettings::bs412));
        slots.sb1_power = make_module<Sb1PowerModule>(rec(&ChainSettings::singleband));
        slots.sb1_spectrum = make_module<Sb1SpectrumModule>(rec(&ChainSettings::singleband));
        slots.sb2 = make_module<SpectralDynamicsBand>(rec(&ChainSettings::singleband2));
        slots.icn2 = make_module<GainComputerBand>(rec(&ChainSettings::singleband2_gain));
        slots.ildp = make_module<IldpModule>(rec(&ChainSettings::common));
        const void* emphasis_record = cs != nullptr ? &cs->pre_emphasis[0] : nullptr;
        for (auto& f : slots.fm_pre_filter)
            f = make_stage<FftFilterModule>(ChainModuleKind::FftFilter, {cs, emphasis_record, 0, 1}, emphasis_record, 0, 1);
        for (auto& f : slots.flat_filter)
            f = make_stage<FftFilterModule>(ChainModuleKind::FftFilter, {cs, none, 0, 0}, none, 0, 0);
        slots.es_high = make_module<EsHighModule>(rec(&ChainSettings::common));
        slots.es = make_module<EsModule>(rec(&ChainSettings::common));
        slots.fc = make_stage<FcModule>(ChainModuleKind::FinalStage, {cs, rec(&ChainSettings::final_limiter), 0, 0},
                                         rec(&ChainSettings::final_limiter));
        // These two clips belong to no single chain and carry -1 where the clips made in
        // build_chain carry kJobClipChannel.
        slots.pn_clip = make_module<Clip>(rec(&ChainSettings::clipper), -1);
        slots.icn2_clip = make_module<Clip>(rec(&ChainSettings::clipper), -1);

        // 10.
        latest_clip.store(slots.clip[0]);
        latest_hard_limit.store(slots.hard_limit_pair[0]);
        latest_hole_filler.store(slots.dl_hole_filler[0]);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the same teardown
        // is done here. Workers of chain 0 may already be running, hence they are stopped before
        // the modules go.
        stop_workers();
        delete_modules();
        throw;
    }
}

ProcessingChain::~ProcessingChain() {
    stop_workers();
    delete_modules();
}

// Fills the slots of one chain and then starts its workers. It does not look at built, so the
// caller has to make sure it runs once per chain; a second run would overwrite the pointers of the
// first. The shared flat curve, fixed stereo record, display and FFT buffers must exist by then.
void ProcessingChain::build_chain(int c) {
    if (c < 0 || c >= kChainCount) return;
    ChainRecord& record = records[c];
    const ChainSettings* cs = settings;
    slots.work_buffer[c] = make_floats(kChainWorkBufferFloats);
    // The last float is taken by the guard value; the kChainWorkBufferFloats - 1 floats before it
    // start at zero.
    if (slots.work_buffer[c] != nullptr) slots.work_buffer[c][kChainWorkBufferFloats - 1] = kChainWorkBufferGuard;
    slots.block_buffer[c] = make_floats(kChainBlockBufferFloats);
    slots.second_block_buffer[c] = make_floats(kChainBlockBufferFloats);
    slots.difference_monitor[c] = make_module<DifferenceMonitor>();
    // Every chain has its own hole filler, but they are all handed the same display record.
    slots.dl_hole_filler[c] = make_module<SpectralHoleFiller>(cs != nullptr ? &cs->delossifier : nullptr, kJobDelossFill,
                                                             slots.dl_hole_display);
    slots.chain_filter[c] = make_module<SpectralFilterModule>(0, 0, 0, 0, 0);
    slots.band_splitter[c] = make_module<SpectralFilterModule>(0, 0, 0, 0, 0);
    slots.multipath_stereo[c] = make_module<StereoPhaseProcessor>(cs != nullptr ? &cs->stereo_image[2] : nullptr);
    slots.cl_filter_v1[c] =
        make_stage<FftFilterModule>(ChainModuleKind::FftFilter, {cs, slots.flat_curve, 0, 1}, slots.flat_curve, 0, 1);
    slots.cl_filter_v0[c] =
        make_stage<FftFilterModule>(ChainModuleKind::FftFilter, {cs, slots.flat_curve, 0, 0}, slots.flat_curve, 0, 0);
    slots.clip[c] = make_module<Clip>(cs != nullptr ? &cs->clipper : nullptr, kJobClipChannel);
    const CommonSettings* hard_limit_settings = cs != nullptr ? &cs->common : nullptr;
    // Chain c owns entries 2c and 2c + 1 of the pair array, so chain 3 has 6 and 7. The separate
    // hard_limit entry is a third limiter on the same settings.
    slots.hard_limit_pair[2 * c] = make_hard_limit(hard_limit_settings);
    slots.hard_limit_pair[2 * c + 1] = make_hard_limit(hard_limit_settings);
    slots.hard_limit[c] = make_hard_limit(hard_limit_settings);
    slots.upsampler[c] = make_module<SpectralFilterModule>(-14, 0, 2, 0, 0);
    mpx[c] = make_module<chain_standin::MpxEncoder>(&record);
    if (mpx[c] != nullptr) mpx[c]->attach_context(record.primary);
    slots.cl_stereo[c] = make_module<StereoPhaseProcessor>(slots.fixed_stereo);

    // The workers come last so that none of them starts while the chain's slots are still being
    // filled.
    for (int w = 1; w < kThreadPlaces; ++w) start_worker(c, w);
    apply_affinity(c, 0);
}

// Serves both the first start of a worker and the replacement of a crashed one. The slot's state
// is put back before the new thread exists, so nothing left by the old thread can reach the new
// one.
void ProcessingChain::start_worker(int c, int w) {
    WorkerSlot& slot = workers[c][w];
    slot.thread.join();  // a thread that crashed has ended; collect it first
    slot.skip_wait.store(0);
    slot.owner = this;
    slot.chain = c;
    slot.worker = w;
    slot.wake.reset();
    slot.done.reset();  // a crashed worker's last done signal is not for the new thread
    restart[c][w].store(0);
    // Set before the thread starts and taken back if the start fails. Set afterwards, it could
    // overwrite something the new thread had already stored there.
    running[c][w].store(1);
    // The captured slot is an element of the workers array, not a local object, so the reference
    // stays valid after this function returns; stop_workers joins the thread before the array goes
    // away.
    if (!slot.thread.start(kChainThreadName, kWorkerStackBytes, [&slot] { chain_worker_main(&slot); })) {
        running[c][w].store(0);
        return;
    }
    apply_affinity(c, w);
}

void ProcessingChain::apply_affinity(int c, int place) {
    // The flag stays set once a restricted mask was wanted. If the mask goes from one processor
    // back to all, the call below is still made and lifts the restriction; a thread that was never
    // restricted is left untouched.
    if (affinity_mask[c][place] != kAffinityMaskAll) affinity_applied[c][place] = 1;
    if (!affinity_applied[c][place]) return;
    const AffinityPair pair = affinity != nullptr ? affinity_pair(*affinity, c, place) : AffinityPair{};
    const auto mask = static_cast<uint32_t>(pair.mask);
    // Place 0 has no thread object here, so it means whichever thread is calling.
    if (place == 0)
        set_current_thread_affinity(pair.list_code, mask);
    else
        workers[c][place].thread.set_affinity(pair.list_code, mask);
}

// Sets a chain up for its next block. It should run on the chain's own thread, because the
// affinity of place 0 is applied to the caller. The pipeline slot is stored before any section is
// entered, and the affinity table is read again on each call, so an edited table takes effect from
// the next block.
void ProcessingChain::prepare_chain(int c, int32_t pipeline_slot, StreamFormat* block_format, int32_t threads) {
    if (c < 0 || c >= kChainCount) return;
    if (!built[c]) {
        build_chain(c);
        built[c] = 1;
    }
    if (affinity != nullptr)
        for (int p = 0; p < kThreadPlaces; ++p)
            affinity_mask[c][p] =
                affinity_mask_for(affinity_pair(*affinity, c, p).list_code, affinity_pair(*affinity, c, p).mask);
    for (int p = 0; p < kThreadPlaces; ++p) apply_affinity(c, p);
    chain_slot[c].store(pipeline_slot);
    block_abandoned[c] = 0;
    // The count includes the chain's own thread: 3 means workers 1 and 2, and 0 is raised to 1,
    // which means no workers. A crashed worker beyond the count stays down until a block asks for
    // that many threads.
    const int32_t n = std::clamp(threads, 1, kThreadPlaces);
    for (int w = 1; w < n; ++w)
        if (restart[c][w].load()) start_worker(c, w);
    format[c] = block_format;
    threads_per_chain.store(n);
    // The scratch pool comes with the block's format and is reset here, before the block's work
    // begins. Without a format the chain has no pool.
    pool[c] = block_format != nullptr ? block_format->pool : nullptr;
    if (pool[c] != nullptr) pool[c]->reset();
}

// Posts a block's progress and wakes whoever waits on its slot. A value for a chain without a
// valid slot is dropped.
void ProcessingChain::signal_stage(int c, int32_t v) {
    const int32_t s = chain_slot[c].load();
    if (s < 0 || s >= kPipelineSlots) return;
    // A finished block no longer waits on its predecessor, so that slot's old finished mark is
    // cleared for the next time round the ring; left in place, it would let a later block pass too
    // early. With 8 slots, slot 0 clears (0 + 7) % 8 = 7. This comes before the block's own mark,
    // since afterwards it could wipe progress a later block had posted.
    if (v == kPipelineFinished) progress[(s + kPipelineSlots - 1) % kPipelineSlots].store(0);
    progress[s].store(v);
    pipeline_event[s].set();
}

// Waits until the block before has left this section, then posts the section as this block's own
// progress. The test is strictly greater: to enter section 3, a predecessor at 3 still blocks and
// one at 4 lets the block in. Returns false only when the pipeline was released while the
// predecessor had not got that far; an invalid chain or slot returns true at once, without waiting
// or posting.
bool ProcessingChain::enter_section(int c, int32_t section) {
    if (c < 0 || c >= kChainCount) return true;
    const int32_t s = chain_slot[c].load();
    if (s < 0 || s >= kPipelineSlots) return true;
    const int32_t p = (s + kPipelineSlots - 1) % kPipelineSlots;
    // The event is set for each step of the predecessor, not just the awaited one, so progress is
    // tested again after every wake.
    bool passed = true;
    while ((passed = progress[p].load() > section) == false && !pipeline_released.load()) pipeline_event[p].wait();
    progress[s].store(section);
    pipeline_event[s].set();
    return passed;
}

// Posts the section without looking at the block before, so it gives no order between the two. The
// block after may then enter the sections below this one.
void ProcessingChain::enter_section_no_wait(int c, int32_t section) {
    if (c < 0 || c >= kChainCount) return;
    const int32_t s = chain_slot[c].load();
    if (s < 0 || s >= kPipelineSlots) return;
    progress[s].store(section);
    pipeline_event[s].set();
}

// Ends the waiting in enter_section for good. The flag is stored before the events are set,
// because a woken waiter tests it again and would otherwise go back to waiting.
void ProcessingChain::release_pipeline() {
    pipeline_released.store(1);
    for (auto& e : pipeline_event) e.set();
}

// ------------------------------------------------------------------ teardown

void ProcessingChain::stop_workers() {
    // Every wait a worker might be held in is ended first: the release flag, then each slot marked
    // finished and its event set. Otherwise the waits for done further down might not end.
    pipeline_released.store(1);
    for (int s = 0; s < kPipelineSlots; ++s) {
        progress[s].store(kPipelineFinished);
        pipeline_event[s].set();
    }
    // The stop request has to be visible before the wake, so that a woken worker finds it rather
    // than looking for work.
    stop_requested.store(1);
    for (auto& chain : workers)
        for (int w = 1; w < kThreadPlaces; ++w) chain[w].wake.set();
    // All workers have been woken before the first is waited for, so one that depends on another
    // is not held up. A worker whose thread is not running, or whose skip_wait is set, is not
    // waited for, as no done signal can be counted on.
    for (int c = 0; c < kChainCount; ++c)
        for (int w = 1; w < kThreadPlaces; ++w) {
            WorkerSlot& slot = workers[c][w];
            if (slot.thread.running() && !slot.skip_wait.load()) slot.done.wait();
        }
    for (auto& chain : workers)
        for (int w = 1; w < kThreadPlaces; ++w) chain[w].thread.join();
}

// Requires that the workers have been joined. It goes through all chains, including those never
// built, and through slots whose module could not be made; those hold null. A module added to the
// constructor or to build_chain needs its line here.
void ProcessingChain::delete_modules() {
    auto& s = slots;
    for (int c = 0; c < kChainCount; ++c) {
        delete_module(s.difference_monitor[c]);
        delete_module(s.dl_hole_filler[c]);
        delete_module(s.chain_filter[c]);
        delete_module(s.band_splitter[c]);
        delete_module(s.multipath_stereo[c]);
        delete_module(s.cl_filter_v1[c]);
        delete_module(s.cl_filter_v0[c]);
        delete_module(s.cl_stereo[c]);
        delete_module(s.clip[c]);
        delete_module(s.hard_limit_pair[2 * c]);
        delete_module(s.hard_limit_pair[2 * c + 1]);
        delete_module(s.hard_limit[c]);
        delete_module(s.upsampler[c]);
        delete_module(mpx[c]);
        free_floats(s.work_buffer[c]);
        free_floats(s.block_buffer[c]);
        free_floats(s.second_block_buffer[c]);
    }
    delete_module(s.anal_fm_de);
    delete_module(s.pn);
    delete_module(s.declipper);
    delete_module(s.declipper_wrapper);
    delete_module(s.dequantizer);
    delete_module(s.dequantizer_wrapper);
    delete_module(s.delossifier);
    delete_module(s.output_filter);
    delete_module(s.dovo_duze_filter);
    delete_module(s.convolver);
    delete_module(s.fm_hiss);
    delete_module(s.noise_gate);
    delete_module(s.phase_rotator);
    delete_module(s.pr_filter);
    delete_module(s.lp_etc_filter);
    delete_module(s.dovo_duze_spectral);
    delete_module(s.stereo);
    delete_module(s.stereo_second);
    delete_module(s.stereo_boost);
    delete_module(s.stereo_delay);
    delete_module(s.channel_delay);
    delete_module(s.nd);
    delete_module(s.ag);
    delete_module(s.phase_equalizer);
    delete_module(s.ag2);
    delete_module(s.ag_c);
    delete_module(s.ag_c2);
    delete_module(s.equalizer);
    delete_module(s.true_bass);
    delete_module(s.hiyf);
    delete_module(s.hiyf_noise_gate);
    delete_module(s.mb2);
    delete_module(s.mb3);
    delete_module(s.hiyf1);
    delete_module(s.bass_boost);
    delete_module(s.lp_etc_spectral);
    delete_module(s.lp2_etc_spectral);
    delete_module(s.bs412);
    delete_module(s.sb1_power);
    delete_module(s.sb1_spectrum);
    delete_module(s.sb2);
    delete_module(s.icn2);
    delete_module(s.ildp);
    for (auto& f : s.fm_pre_filter) delete_module(f);
    for (auto& f : s.flat_filter) delete_module(f);
    delete_module(s.es_high);
    delete_module(s.es);
    delete_module(s.fc);
    delete_module(s.pn_clip);
    delete_module(s.icn2_clip);
    // The displays, the flat curve and the fixed stereo record go last, because modules deleted
    // above were given their addresses.
    free_display(s.dl_hole_display);
    free_display(s.hiyf_display);
    delete_record(s.flat_curve);
    delete_record(s.fixed_stereo);
    for (auto& chain : worker_contexts)
        for (auto& context : chain) {
            // The pointer is cleared by hand because it is passed by value here, unlike in the
            // helpers that null a slot themselves.
            free_fft_work_buffer(context.fft_work);
            context.fft_work = nullptr;
        }
}

}  // namespace vantrel
