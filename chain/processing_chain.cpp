#include "chain/processing_chain.h"

#include <algorithm>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/error_slot.h"
#include "engine/scratch_pool.h"
#include "engine/dsp/spectral_filter_module.h"
#include "engine/stream_format.h"
#include "chain/stage_timer.h"
#include "platform/clock.h"

namespace vantrel {

AffinityTable default_affinity_table() {
    AffinityTable table;
    table.fill(AffinityPair{kAffinityAllCores, kAffinityMaskAll});
    return table;
}

ChainRecord::~ChainRecord() {
    free_fft_work_buffer(primary.fft_work);
    free_fft_work_buffer(secondary.fft_work);
}

namespace {

// Zeroed memory for the chain's buffers, or null with the failure noted (a
// chain built on its own thread goes on without the buffer; the noted
// failure stops the run). While the chain's constructor runs: std::bad_alloc.
void* zeroed_or_noted(std::size_t bytes) {
    void* p = zeroed_alloc64(bytes);
    if (p == nullptr) note_allocation_failure();
    return p;
}

// A zeroed run of floats, or an empty array when it cannot be had.
ZeroedArray<float> make_floats(std::size_t count) {
    return ZeroedArray<float>(static_cast<float*>(zeroed_or_noted(count * sizeof(float))));
}

template <typename T>
ZeroedObject<T> make_record() {
    static_assert(std::is_trivial_v<T>);
    return ZeroedObject<T>(static_cast<T*>(zeroed_or_noted(sizeof(T))));
}

// The fixed stereo image of the C/L stage: every part off, no extra phase
// or width, the limits at their neutral values.
void set_fixed_stereo(StereoImageRecord& r) {
    r.StAzimEn = r.StImagEn = r.StBoosEn = r.StImDiff = 0;
    r.StImPhAmp = 0.0f;  // image phase amplifier
    r.StImWidt = 0.0f;   // image width amplifier
    r.StImPhas = 0.0f;   // extra phase shift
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

// The flat curve of the per-chain FFT filters: every point at 0 dB.
void set_flat_curve(EqualizerCurve& curve) {
    curve.reset();
    curve.mode = 12;
    curve.end_marker = -1;
    std::fill(curve.points.begin(), curve.points.begin() + curve.point_count, 0.0f);
    curve.change_counter = 1;
}

// A module of the chain on the chain's FFT set-ups: its set-up step may
// transform before a block lends it a context.
template <typename T, typename... Args>
std::unique_ptr<T> chain_module(const FftSpecs* transforms, Args&&... args) {
    std::unique_ptr<T> module = make_module<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<FftHelpers, T>)
        if (module != nullptr) module->transforms = transforms;
    return module;
}

}  // namespace

// ----------------------------------------------------------- ProcessingChain

ProcessingChain::ProcessingChain(const FftSpecs* fft_specs, const AffinityTable* affinity_table,
                                 ChainSettings* chain_settings, const ChainLayout& chain_layout,
                                 std::shared_ptr<RunBudget> budget, JobWatch watch)
    : layout(chain_layout), run_budget(std::move(budget)), transforms(fft_specs) {
    job_watch = std::move(watch);
    affinity = affinity_table;
    settings = chain_settings;
    published_settings_ = chain_settings;
    for (int c = 0; c < kChainCount; ++c) {
        jobs[c].bind(this, c);
    }
    // A module or buffer that cannot get its memory fails the chain at once:
    // nothing below meets it missing. A chain built later, on its own
    // thread, goes on without it (the noted failure stops the run).
    const BuildingProcessingObjects building;
    try {
        allocate_work_memory();

        // The pipeline: the first block (slot 0) finds its predecessor (the
        // ring's last slot) finished.
        for (auto& p : progress) p.store(-1);
        for (auto& s : chain_slot) s.store(0);
        progress[layout.pipeline_slots - 1].store(kPipelineFinished);
        pipeline_event[layout.pipeline_slots - 1].set();

        slots.dl_hole_display = make_record<HoleFillerDisplay>();

        // Affinity masks and crash bookkeeping.
        const AffinityTable defaults = default_affinity_table();
        const AffinityTable& table = affinity != nullptr ? *affinity : defaults;
        const auto now = static_cast<int32_t>(clock_ms());
        for (int c = 0; c < kChainCount; ++c) {
            built[c] = 0;
            for (int p = 0; p < kThreadPlaces; ++p) {
                const AffinityPair& pair = affinity_pair(table, c, p);
                affinity_mask[c][p] = affinity_mask_for(pair.list_code, pair.mask);
                affinity_applied[c][p] = 0;
                running[c][p].store(0);
                restart[c][p].store(0);
            }
            for (int w = 1; w < kThreadPlaces; ++w) {
                ring_position[c][w] = 0;
                crash_count[c][w] = 0;
                crash_ring[c][w].fill(now);
            }
        }

        slots.flat_curve = chain_module<FlatFilterCurve>(transforms);
        if (slots.flat_curve) set_flat_curve(slots.flat_curve->curve);
        slots.fixed_stereo = chain_module<StereoImageRecord>(transforms);
        if (slots.fixed_stereo) set_fixed_stereo(*slots.fixed_stereo);

        // The multiplex tables before chain 0, whose encoder (as every
        // chain's) is pointed at them; made zeroed, so they are zero from
        // the start rather than cleared later.
        for (auto& t : mpx_tables) t = make_zeroed_array<float>(kMultiplexTableFloats);

        // Shared by the clippers of every chain, chain 0's included.
        slots.clip_bass_history = chain_module<ClipBassHistories>(transforms);
        build_chain(0);
        built[0] = 1;

        build_shared_modules();

        latest_clip.store(slots.clip[0].get());
        latest_hard_limit.store(slots.hard_limit_pair[0].get());
        latest_hole_filler.store(slots.dl_hole_filler[0].get());
    } catch (...) {
        stop_workers();
        release_memory();
        throw;
    }
}

// Work memory of every chain the layout builds and its thread places; a
// chain the layout leaves out never runs a block, so it gets none.
void ProcessingChain::allocate_work_memory() {
    for (int c = 0; c < layout.chains; ++c) {
        ChainRecord& record = records[c];
        record.block_memory = make_zeroed_array<float>(kChainBlockMemoryFloats);
        record.primary = ModuleContextPair{record.block_memory.get(),
                                           allocate_fft_work_buffer(transforms), transforms};
        record.secondary =
            ModuleContextPair{nullptr, allocate_fft_work_buffer(transforms), transforms};
        for (auto& context : worker_contexts[c])
            context = ModuleContextPair{nullptr, allocate_fft_work_buffer(transforms), transforms};
    }
}

// The chain-wide modules, in this order. Each takes its settings record
// once the settings exist (null until then).
void ProcessingChain::build_shared_modules() {
    const ChainSettings* cs = settings;
    auto rec = [cs](auto member) { return cs != nullptr ? &(cs->*member) : nullptr; };
    auto& sl = slots;
    // A module built without its settings record here (the convolver, the
    // stereo processors, the delays, the noise gates, the clippers, ...)
    // takes its section from the configuration step (module_setup.cpp) and
    // works from the copy that step hands it: it needs no settings at
    // construction, and a section rewritten while blocks run reaches it
    // only at the next set-up, never half-way through a block.
    sl.anal_fm_de = chain_module<FftFilterModule>(transforms, uint8_t{0},
                                                  static_cast<const FftFilterSettings*>(nullptr));
    sl.pn = chain_module<PnModule>(transforms, rec(&ChainSettings::pnr));
    sl.declipper =
        chain_module<DeclipperEngine>(transforms, rec(&ChainSettings::declipper), kJobDeclip);
    sl.declipper_wrapper = chain_module<DeclipperWrapper>(transforms);
    sl.dequantizer =
        chain_module<DeclipperEngine>(transforms, rec(&ChainSettings::dequantizer), kJobDequantize);
    sl.dequantizer_wrapper = chain_module<DeclipperWrapper>(transforms);
    sl.delossifier = chain_module<Delossifier>(transforms);
    sl.output_filter =
        chain_module<TabulatedBiquad>(transforms, rec(&ChainSettings::output_filter));
    sl.dovo_duze_filter =
        chain_module<TabulatedBiquad>(transforms, rec(&ChainSettings::output_filter));
    sl.convolver = chain_module<ImpulseResponseConvolver>(transforms);
    sl.fm_hiss = chain_module<FhModule>(transforms, rec(&ChainSettings::fm_hiss));
    sl.noise_gate = chain_module<NoiseGate>(transforms, kChainCount);
    sl.phase_rotator = chain_module<PhaseRotator>(transforms, rec(&ChainSettings::phase_rotator));
    sl.pr_filter = chain_module<SpectralFilterModule>(transforms, 0, 0, 0, uint8_t{0});
    sl.lp_etc_filter = chain_module<SpectralFilterModule>(transforms, 0, 0, 0, uint8_t{0});
    sl.dovo_duze_spectral = chain_module<SpectralFilterModule>(transforms, 0, 0, 0, uint8_t{0});
    sl.stereo = chain_module<StereoPhaseProcessor>(transforms);
    sl.stereo_second = chain_module<StereoPhaseProcessor>(transforms);
    sl.stereo_boost = chain_module<StereoBoost>(transforms, rec(&ChainSettings::StBoRevb));
    sl.stereo_delay = chain_module<StereoDelay>(transforms);
    sl.channel_delay = chain_module<ChannelDelay>(transforms);
    sl.nd = chain_module<BandContainer>(transforms, uint8_t{1}, rec(&ChainSettings::zadozer2), kJobNdBase);
    sl.ag = chain_module<AgModule>(transforms);
    sl.ag2 = chain_module<Ag2Module>(transforms);
    sl.phase_equalizer =
        chain_module<PhaseEqualizer>(transforms, rec(&ChainSettings::phase_equalizer));
    sl.ag_c = chain_module<SpectralDynamicsBand>(transforms, rec(&ChainSettings::post_agc));
    sl.ag_c->use_lanes(kChainCount);
    sl.ag_c2 = chain_module<GainComputerBand>(transforms, rec(&ChainSettings::post_agc_gain));
    sl.equalizer = chain_module<Equalizer>(transforms, rec(&ChainSettings::equalizer));
    sl.true_bass =
        chain_module<TrueBass>(transforms, rec(&ChainSettings::dovo_duze), kJobTrueBassAnalysis);
    sl.hiyf_display = make_record<HoleFillerDisplay>();
    sl.hiyf = chain_module<SpectralHoleFiller>(transforms, rec(&ChainSettings::deravovu_vorez),
                                               kJobHiyfFill, sl.hiyf_display.get());
    sl.hiyf_noise_gate = chain_module<NoiseGate>(transforms);
    sl.mb2 = chain_module<Multiband2>(transforms);
    sl.mb3 =
        chain_module<BandContainer>(transforms, uint8_t{0}, rec(&ChainSettings::multiband3), kJobMb3Base);
    sl.hiyf1 =
        chain_module<BandContainer>(transforms, uint8_t{0}, rec(&ChainSettings::multiband5), kJobHiyf1Base);
    sl.bass_boost = chain_module<BassBoostModule>(transforms, rec(&ChainSettings::bass_boost));
    sl.lp_etc_spectral = chain_module<SpectralFilterModule>(transforms, 0, 0, 0, uint8_t{0});
    sl.lp2_etc_spectral = chain_module<SpectralFilterModule>(transforms, 0, 0, 0, uint8_t{0});
    sl.bs412 = chain_module<Bs412Module>(transforms, rec(&ChainSettings::bs412),
                                         rec(&ChainSettings::singleband));
    sl.sb1_power = chain_module<Sb1PowerModule>(transforms, rec(&ChainSettings::singleband));
    sl.sb1_spectrum = chain_module<Sb1SpectrumModule>(transforms, rec(&ChainSettings::singleband));
    sl.sb2 = chain_module<SpectralDynamicsBand>(transforms, rec(&ChainSettings::singleband2));
    sl.icn2 = chain_module<GainComputerBand>(transforms, rec(&ChainSettings::singleband2_gain));
    sl.ildp = chain_module<IldpModule>(transforms, rec(&ChainSettings::common));
    const PreEmphasisRecord* emphasis_record = cs != nullptr ? &cs->pre_emphasis[0] : nullptr;
    for (auto& f : sl.fm_pre_filter)
        f = chain_module<FftFilterModule>(transforms, uint8_t{1}, emphasis_record);
    for (auto& f : sl.flat_filter)
        f = chain_module<FftFilterModule>(transforms, uint8_t{0},
                                          static_cast<const FftFilterSettings*>(nullptr));
    sl.es_high = chain_module<EsHighModule>(transforms);
    sl.es = chain_module<EsModule>(transforms, rec(&ChainSettings::common));
    sl.fc = chain_module<FcModule>(transforms);
    sl.pn_clip = chain_module<Clip>(transforms, kJobNone);
    sl.icn2_clip = chain_module<Clip>(transforms, kJobNone, kChainCount, kJobIcn2ClipSecond);
}

ProcessingChain::~ProcessingChain() {
    stop_workers();
    release_memory();
}

void ProcessingChain::build_chain(int c) {
    if (c < 0 || c >= layout.chains) return;
    ChainRecord& record = records[c];
    const ChainSettings* cs = settings;
    auto& sl = slots;
    sl.work_buffer[c] = make_floats(kChainWorkBufferFloats);
    if (sl.work_buffer[c]) sl.work_buffer[c][kChainWorkBufferFloats - 1] = kChainWorkBufferGuard;
    sl.block_buffer[c] = make_floats(kChainBlockBufferFloats);
    sl.second_block_buffer[c] = make_floats(kChainBlockBufferFloats);
    sl.band_handover[c] = make_floats(static_cast<std::size_t>(9) * 8 * 4608);
    sl.difference_monitor[c] = chain_module<DifferenceMonitor>(transforms);
    sl.dl_hole_filler[c] =
        chain_module<SpectralHoleFiller>(transforms, cs != nullptr ? &cs->delossifier : nullptr,
                                         kJobDelossFill, sl.dl_hole_display.get());
    sl.chain_filter[c] = chain_module<SpectralFilterModule>(transforms, 0, 0, 0, uint8_t{0});
    sl.band_splitter[c] = chain_module<SpectralFilterModule>(transforms, 0, 0, 0, uint8_t{0});
    sl.multipath_stereo[c] = chain_module<StereoPhaseProcessor>(transforms);
    sl.cl_filter_v1[c] = chain_module<FftFilterModule>(transforms, uint8_t{1}, sl.flat_curve.get());
    sl.cl_filter_v0[c] = chain_module<FftFilterModule>(transforms, uint8_t{0}, sl.flat_curve.get());
    // The chain's clipper and its three hard limiters, unless the
    // single-clipper byte is set: then the slots stay empty (null), and the
    // stages pass over them.
    if (single_clipper == 0) {
        sl.clip[c] = chain_module<Clip>(transforms, kJobClipChannel);
        if (sl.clip[c] != nullptr) sl.clip[c]->share_bass_history(sl.clip_bass_history.get());
        sl.hard_limit_pair[2 * c] = chain_module<HardLimiter>(transforms);
        sl.hard_limit_pair[2 * c + 1] = chain_module<HardLimiter>(transforms);
        sl.hard_limit[c] = chain_module<HardLimiter>(transforms);
    }
    sl.upsampler[c] = chain_module<SpectralFilterModule>(transforms, -14, 0, 2, uint8_t{0});
    mpx[c] = chain_module<MpxEncoder>(transforms, record.primary, record.secondary);
    // The chain's encoder is pointed at the three multiplex tables (nothing
    // reads them).
    if (mpx[c] != nullptr)
        mpx[c]->point_at_tables({mpx_tables[0].get(), mpx_tables[1].get(), mpx_tables[2].get()});
    sl.cl_stereo[c] = chain_module<StereoPhaseProcessor>(transforms);

    // All seven workers, whatever the channel count: a block posts its jobs
    // to as many of them as it has channels beyond the first, and a later
    // block with more channels finds its workers already there. The run
    // budget changes nothing here: every worker starts, and the budget only
    // decides which threads of the chains run at once.
    for (int w = 1; w < kThreadPlaces; ++w) start_worker(c, w);
    apply_affinity(c, 0);
}

void ProcessingChain::start_worker(int c, int w) {
    WorkerSlot& slot = workers[c][w];
    slot.thread.join();  // a thread that crashed has ended; collect it first
    slot.skip_wait.store(0);
    slot.owner = this;
    slot.chain = c;
    slot.worker = w;
    slot.wake.reset();
    slot.done.reset();      // a crashed worker's last done signal is not for the new thread
    slot.claimed.store(1);  // no job is waiting for the new thread
    slot.budget = run_budget;
    slot.budget_key.store(block_sequence[static_cast<std::size_t>(c)], std::memory_order_relaxed);
    restart[c][w].store(0);
    running[c][w].store(1);
    // (No memory for the thread's start record throws: the construction
    // fails, or the chain thread's guard stops the run.)
    if (!slot.thread.start(kChainThreadName, kWorkerStackBytes,
                           [&slot] { chain_worker_main(&slot); })) {
        // The chain runs without this worker: with no thread, its poster
        // runs the worker's channels itself (wait_job), as the worker would
        // have, and the chain's next block tries to start it again.
        running[c][w].store(0);
        restart[c][w].store(1);
        return;
    }
    apply_affinity(c, w);
}

void ProcessingChain::apply_affinity(int c, int place) {
    if (affinity_mask[c][place] != kAffinityMaskAll) affinity_applied[c][place] = 1;
    if (!affinity_applied[c][place]) return;
    const AffinityPair pair =
        affinity != nullptr ? affinity_pair(*affinity, c, place) : AffinityPair{};
    const auto mask = static_cast<uint32_t>(pair.mask);
    if (place == 0)
        set_current_thread_affinity(pair.list_code, mask);
    else
        workers[c][place].thread.set_affinity(pair.list_code, mask);
}

void ProcessingChain::prepare_chain(int c, int32_t pipeline_slot, StreamFormat* block_format,
                                    int32_t threads, const ChainConfig* switches) {
    if (c < 0 || c >= layout.chains) return;
    if (!built[c]) {
        // A chain's first block builds it; its own modules take the
        // configuration the others already have.
        build_chain(c);
        built[c] = 1;
        if (configured_ && block_format != nullptr) configure_chain_modules(c, *block_format);
    }
    if (affinity != nullptr)
        for (int p = 0; p < kThreadPlaces; ++p)
            affinity_mask[c][p] = affinity_mask_for(affinity_pair(*affinity, c, p).list_code,
                                                    affinity_pair(*affinity, c, p).mask);
    for (int p = 0; p < kThreadPlaces; ++p) apply_affinity(c, p);
    chain_slot[c].store(pipeline_slot);
    block_abandoned[c] = 0;
    finished_slot[c] = -1;
    const int32_t n = std::clamp(threads, 1, kThreadPlaces);
    for (int w = 1; w < n; ++w)
        if (restart[c][w].load()) start_worker(c, w);
    // A worker whose channel faulted on its poster did not end: it only sat
    // out the rest of that block.
    for (int w = 1; w < kThreadPlaces; ++w) workers[c][w].sits_out.store(0);
    format[c] = block_format;
    block_config[c] = switches;
    threads_per_chain.store(n);
    pool[c] = block_format != nullptr ? block_format->pool : nullptr;
    if (pool[c] != nullptr) pool[c]->reset();
}

void ProcessingChain::signal_stage(int c, int32_t v) {
    const int32_t slots = layout.pipeline_slots;
    const int32_t s = chain_slot[c].load();
    if (s < 0 || s >= slots) return;
    if (v == kPipelineFinished) progress[(s + slots - 1) % slots].store(0);
    progress[s].store(v);
    pipeline_event[s].set();
}

bool ProcessingChain::enter_section(int c, int32_t section) {
    if (c < 0 || c >= layout.chains) return true;
    const int32_t slots = layout.pipeline_slots;
    const int32_t s = chain_slot[c].load();
    if (s < 0 || s >= slots) return true;
    const int32_t p = (s + slots - 1) % slots;
    bool passed = true;
    while ((passed = progress[p].load() > section) == false && !pipeline_released.load())
        pipeline_event[p].wait();
    // Once released, no block enters another section: a block freed from its
    // wait records progress it never made, and the block after it would pass
    // on that record while the one before is still inside.
    if (pipeline_released.load()) passed = false;
    progress[s].store(section);
    pipeline_event[s].set();
    return passed;
}

void ProcessingChain::enter_section_no_wait(int c, int32_t section) {
    if (c < 0 || c >= layout.chains) return;
    const int32_t s = chain_slot[c].load();
    if (s < 0 || s >= layout.pipeline_slots) return;
    progress[s].store(section);
    pipeline_event[s].set();
}

void ProcessingChain::release_pipeline() {
    pipeline_released.store(1);
    for (auto& e : pipeline_event) e.set();
}

// ------------------------------------------------------- the framework's chain

void ProcessingChain::prepare_block(int c, const ChainBlockStart& start) {
    block_sequence[static_cast<std::size_t>(c)] = start.sequence;
    poster_seat[static_cast<std::size_t>(c)] = start.seat;
    prepare_chain(c, start.pipeline_slot, start.format, start.channels, start.switches);
    // A block the composite clip does not reach leaves no quadrature insert.
    if (Clip* clip = slots.clip[c].get()) clip->quadrature_insert = 0;
}

void ProcessingChain::run_prechain(int c, float* block) {
    // The chain thread's own stage, until the pre-chain names its first.
    if (c >= 0 && c < kChainCount) stage_label[static_cast<std::size_t>(c)].value.store("Framework");
    prechain(c, block);
}

void ProcessingChain::run_main_chain(int c, MainChainBlock& block) {
    main_chain(c, block.block, block.alternate_a, &block.used_a, block.alternate_b, &block.used_b);
}

bool ProcessingChain::take_claim_failure(int c) {
    ScratchPool* const block_pool = pool[static_cast<std::size_t>(c)];
    return block_pool != nullptr && block_pool->take_claim_failure();
}

void ProcessingChain::finish_at_main_chain_end(int c) {
    if (c < 0 || c >= kChainCount) return;
    finished_slot[static_cast<std::size_t>(c)] = chain_slot[static_cast<std::size_t>(c)].load();
    signal_stage(c, kPipelineFinished);
}

// A block that finished at the end of its main chain has released its slot:
// signalling again, from its release or from its crash guard after a fault
// in its output conversion, would set a slot that is no longer its own (or
// free the block after it) out of turn. The chain's next block is in another
// slot of the ring, so a fault of that block before its preparation is
// still released.
bool ProcessingChain::finished_in_slot(int c, int32_t pipeline_slot) const {
    return c >= 0 && c < kChainCount && pipeline_slot >= 0 &&
           finished_slot[static_cast<std::size_t>(c)] == pipeline_slot;
}

void ProcessingChain::release_block(int c) {
    if (c >= 0 && c < kChainCount &&
        finished_in_slot(c, chain_slot[static_cast<std::size_t>(c)].load()))
        return;
    signal_stage(c, kPipelineFinished);
}

void ProcessingChain::release_faulted_block(int c, int32_t pipeline_slot) {
    if (finished_in_slot(c, pipeline_slot)) return;
    chain_slot[static_cast<std::size_t>(c)].store(pipeline_slot);
    signal_stage(c, kPipelineFinished);
}

WorkTimer* ProcessingChain::work_timer() const { return stage_timer; }

bool ProcessingChain::measures_output_power() const { return slots.bs412 != nullptr; }

void ProcessingChain::measure_output_power(const OutputPowerBlock& output) {
    Bs412Module& bs412 = *slots.bs412;
    bs412.begin_power_block(output.sequence, output.rate);
    int32_t frame = output.first_frame;
    for (int32_t j = 0; j < output.frames; ++j) {
        const float* f = output.ring + static_cast<std::size_t>(frame) *
                                           static_cast<std::size_t>(output.frame_floats);
        if (output.stereo != 0)
            bs412.push_stereo_power(f[0], f[output.second_channel]);
        else
            bs412.push_power_sample(f[0]);
        if (++frame >= output.ring_frames) frame = 0;
    }
    bs412.end_power_block(output.sequence);
}

// ------------------------------------------------------------------ teardown

void ProcessingChain::stop_workers() {
    pipeline_released.store(1);
    for (int s = 0; s < kPipelineSlots; ++s) {
        progress[s].store(kPipelineFinished);
        pipeline_event[s].set();
    }
    stop_requested.store(1);
    for (auto& chain : workers)
        for (int w = 1; w < kThreadPlaces; ++w) chain[w].wake.set();
    for (int c = 0; c < kChainCount; ++c)
        for (int w = 1; w < kThreadPlaces; ++w) {
            WorkerSlot& slot = workers[c][w];
            if (slot.thread.running() && !slot.skip_wait.load()) slot.done.wait();
        }
    for (auto& chain : workers)
        for (int w = 1; w < kThreadPlaces; ++w) chain[w].thread.join();
}

void ProcessingChain::release_memory() {
    // The modules and buffers go with the members; the work buffers of the
    // thread places are plain allocations.
    for (auto& chain : worker_contexts)
        for (auto& context : chain) {
            free_fft_work_buffer(context.fft_work);
            context.fft_work = nullptr;
        }
}

}  // namespace vantrel
