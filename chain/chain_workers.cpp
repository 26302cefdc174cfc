// The chain's worker threads: their start routine, the job loop, the job
// table and the posting protocol the modules follow.
#include <algorithm>

#include "chain/processing_chain.h"
#include "engine/error_slot.h"
#include "framework/crash_guards.h"
#include "platform/crash_guard.h"

namespace vantrel {

static_assert(kChainCount <= kDeclipLanes,
              "every chain needs a lane of its own in the declipper engines");
static_assert(kCrashRingSize == kCrashRingLength);

void ProcessingChain::run_worker_guarded(ProcessingChain& chain, WorkerSlot& slot) {
    const int c = slot.chain;
    const int w = slot.worker;
    CrashInfo info;
    const char* const started = chain.thread_names[c].load();
    const char* name = started != nullptr ? started : kChainThreadName;
    try {
        // Two references captured: the guarded call allocates nothing.
        if (run_guarded([&chain, &slot] { chain.chain_worker_loop(slot.chain, slot.worker); },
                        info))
            return;
        report_crash(name, info);
        decide_crash(chain.crash_ring[c][w].data(), chain.ring_position[c][w],
                     chain.crash_count[c][w]);
    } catch (...) {
        // The run cannot go on whole; the poster is freed as after a fault
        // (noting the failure allocates nothing, so this holds when memory
        // has run out).
        note_exception_failure(name);
    }
    // Restart first: a poster that no longer waits for this worker prepares
    // the chain's next block with the restart in view.
    chain.restart[c][w].store(1);
    slot.skip_wait.store(1);
    slot.done.set();
}

void ProcessingChain::chain_worker_main(WorkerSlot* slot) {
    ProcessingChain* chain = slot->owner;
    const int c = slot->chain;
    const int w = slot->worker;
    chain->thread_names[c].store(kChainThreadName);
    // Outside the crash guard: a fault inside it leaves the seat whole.
    RunBudgetSeat seat(slot->budget, &slot->budget_key);
    run_worker_guarded(*chain, *slot);  // chain_worker_loop(c, w) under the worker's crash guard
    chain->running[c][w].store(0);
}

void ProcessingChain::chain_worker_loop(int c, int w) {
    WorkerSlot& slot = workers[c][w];
    while (!stop_requested.load()) {
        slot.wake.wait();
        if (stop_requested.load()) break;
        // The poster ran the job itself: nothing to do, and no done signal.
        if (slot.claimed.exchange(1, std::memory_order_acq_rel) != 0) continue;
        // The worker takes the poster's priority itself: a thread can set
        // only its own priority here, so the poster leaves it in the slot;
        // the job still runs at the priority of the thread that waits for it.
        const auto wanted = static_cast<ThreadPriority>(slot.priority.load());
        if (wanted != current_thread_priority()) set_current_thread_priority(wanted);
        run_worker_job(c, w, slot.job_code.load());
        if (stop_requested.load()) break;
        slot.done.set();
    }
    slot.done.set();
}

static_assert(kChainCount <= kContainerLanes,
              "every chain needs a split lane of its own in the band containers");

namespace {

// One job of the table: its code, the operation it runs (and whether it
// runs one channel: the clipper's second stage takes none), the module of
// chain c it runs it on (null where it is not built) and the run itself,
// for channel w of chain c.
struct JobRow {
    int32_t code;
    JobKind kind;
    bool per_channel;
    ChainModule* (*module)(const ModuleSlots& s, int c);
    void (*run)(ChainModule* module, int c, int w);
};

template <typename Module>
Module* as(ChainModule* module) {
    return static_cast<Module*>(module);
}

// The module of a chain-wide slot, and chain c's of a per-chain slot.
template <auto Slot>
ChainModule* shared_slot(const ModuleSlots& s, int) {
    return (s.*Slot).get();
}
template <auto Slot>
ChainModule* chain_slot_of(const ModuleSlots& s, int c) {
    return (s.*Slot)[static_cast<std::size_t>(c)].get();
}

// A band container's split, band and finish jobs (its base + 1, 2, 4): the
// band split fills a BandSplitJob and splits channel w
// (modules/banddyn/band_split.h); then each band runs.
template <const std::unique_ptr<BandContainer> ModuleSlots::*Slot>
constexpr std::array<JobRow, 3> container_jobs(int32_t base) {
    constexpr auto module = &shared_slot<Slot>;
    return {{
        {base + 1, JobKind::SplitChannel, true, module,
         [](ChainModule* m, int, int w) { as<BandContainer>(m)->split_channel(w); }},
        {base + 2, JobKind::ProcessChannel, true, module,
         [](ChainModule* m, int, int w) { as<BandContainer>(m)->process_channel(w); }},
        {base + 4, JobKind::FinishChannel, true, module,
         [](ChainModule* m, int, int w) { as<BandContainer>(m)->finish_channel(w); }},
    }};
}

// A split ahead and an output stage left on the lane (base + 3, 5) run on
// the chain's own lane of the container.
template <const std::unique_ptr<BandContainer> ModuleSlots::*Slot>
constexpr std::array<JobRow, 2> lane_jobs(int32_t base) {
    constexpr auto module = &shared_slot<Slot>;
    return {{
        {base + 3, JobKind::SplitChannel, true, module,
         [](ChainModule* m, int c, int w) { as<BandContainer>(m)->split_lane_channel(c, w); }},
        {base + 5, JobKind::FinishChannel, true, module,
         [](ChainModule* m, int c, int w) { as<BandContainer>(m)->finish_lane_channel(c, w); }},
    }};
}

// The declipper engines' lane job, and a hole filler's channel.
void run_declip_lane(ChainModule* m, int c, int w) { as<DeclipperEngine>(m)->run_lane_job(c, w); }
void run_hole_fill(ChainModule* m, int, int w) { as<SpectralHoleFiller>(m)->process_channel(w); }

constexpr std::array<JobRow, 8> kOtherJobs = {{
    // The declipper engines are shared: the chain's own lane holds its block
    // (the engine runs a block in steps, some in block order, so that
    // several chains' blocks can be in it at once).
    {kJobDeclip, JobKind::ChannelJob, true, &shared_slot<&ModuleSlots::declipper>,
     &run_declip_lane},
    {kJobDequantize, JobKind::ChannelJob, true, &shared_slot<&ModuleSlots::dequantizer>,
     &run_declip_lane},
    {kJobClipChannel, JobKind::ChannelJob, true, &chain_slot_of<&ModuleSlots::clip>,
     [](ChainModule* m, int, int w) { as<Clip>(m)->run_channel_job(w); }},
    {kJobClipSecondStage, JobKind::SecondStage, false, &chain_slot_of<&ModuleSlots::clip>,
     [](ChainModule* m, int, int) { as<Clip>(m)->run_second_stage_job(); }},
    {kJobHiyfFill, JobKind::ProcessChannel, true, &shared_slot<&ModuleSlots::hiyf>, &run_hole_fill},
    {kJobDelossFill, JobKind::ProcessChannel, true, &chain_slot_of<&ModuleSlots::dl_hole_filler>,
     &run_hole_fill},
    // The Dovo Duze analysis of channel w on the chain's own lane.
    {kJobTrueBassAnalysis, JobKind::ChannelJob, true, &shared_slot<&ModuleSlots::true_bass>,
     [](ChainModule* m, int c, int w) { as<TrueBass>(m)->analyse_lane_channel(c, w); }},
    // Channel 1 of the ICN2 clip against the reference on the chain's lane.
    {kJobIcn2ClipSecond, JobKind::ChannelJob, true, &shared_slot<&ModuleSlots::icn2_clip>,
     [](ChainModule* m, int c, int w) { as<Clip>(m)->run_reference_lane_job(c, w); }},
}};

template <std::size_t... N>
constexpr auto joined(const std::array<JobRow, N>&... parts) {
    std::array<JobRow, (N + ...)> all{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(at)),
      at += N),
     ...);
    return all;
}

// The job table: every code a module of the chain posts.
constexpr auto kJobTable = joined(
    container_jobs<&ModuleSlots::nd>(kJobNdBase), container_jobs<&ModuleSlots::mb3>(kJobMb3Base),
    lane_jobs<&ModuleSlots::mb3>(kJobMb3Base), container_jobs<&ModuleSlots::hiyf1>(kJobHiyf1Base),
    lane_jobs<&ModuleSlots::hiyf1>(kJobHiyf1Base), kOtherJobs);

constexpr bool one_row_per_code() {
    for (std::size_t i = 0; i < kJobTable.size(); ++i)
        for (std::size_t j = i + 1; j < kJobTable.size(); ++j)
            if (kJobTable[i].code == kJobTable[j].code) return false;
    return true;
}
static_assert(one_row_per_code(), "each job code has one row of the table");

// The row of `code`, or null (an unknown code runs nothing).
const JobRow* job_row(int32_t code) {
    for (const JobRow& row : kJobTable)
        if (row.code == code) return &row;
    return nullptr;
}

}  // namespace

void ProcessingChain::run_worker_job(int c, int w, int32_t code) {
    const JobRow* row = job_row(code);
    if (row == nullptr) return;  // no operation: the loop signals done at once
    ChainModule* module = row->module(slots, c);
    if (job_watch) job_watch(JobRun{c, w, row->per_channel ? w : 0, code, module, row->kind});
    if (module != nullptr) row->run(module, c, w);
}

void ProcessingChain::run_claimed_job(int c, int w, int32_t code) {
    // One reference captured: the guarded call allocates nothing.
    struct Job {
        ProcessingChain* chain;
        int c;
        int w;
        int32_t code;
    } const job{this, c, w, code};
    CrashInfo info;
    if (run_guarded([&job] { job.chain->run_worker_job(job.c, job.w, job.code); }, info)) return;
    const char* const started = thread_names[c].load();
    report_crash(started != nullptr ? started : kChainThreadName, info);
    decide_crash(crash_ring[c][w].data(), ring_position[c][w], crash_count[c][w]);
    // As after a fault on the worker thread: the worker sits out the rest of
    // the block (its thread did not end, so nothing starts it again), and
    // the poster runs its channels; a job that faulted once in a block is
    // not trusted to the same worker again before the next block.
    workers[c][w].sits_out.store(1);
}

int32_t ProcessingChain::workers_for(int32_t channels) const {
    const int32_t n =
        std::min({channels, threads_per_chain.load(), static_cast<int32_t>(kThreadPlaces)});
    return n > 1 ? n - 1 : 0;
}

void ProcessingChain::post_job(int c, int32_t code, int32_t channels) {
    if (c < 0 || c >= kChainCount || !built[c]) return;
    const int32_t n = workers_for(channels);
    if (n == 0) return;
    const auto priority = static_cast<int32_t>(current_thread_priority());
    // The workers take their places with the key of the block they work on:
    // the chain's current block's number, the key its chain thread holds.
    const int64_t key = block_sequence[static_cast<std::size_t>(c)];
    for (int w = 1; w <= n; ++w) {
        WorkerSlot& slot = workers[c][w];
        // A worker whose job faulted on this poster runs no more of the
        // block's jobs.
        if (slot.sits_out.load() != 0) continue;
        slot.job_code.store(code);
        slot.priority.store(priority);
        slot.budget_key.store(key, std::memory_order_relaxed);
        slot.claimed.store(0, std::memory_order_release);
        slot.wake.set();
    }
}

void ProcessingChain::wait_job(int c, int32_t channels) {
    if (c < 0 || c >= kChainCount || !built[c]) return;
    const int32_t n = workers_for(channels);
    for (int w = 1; w <= n; ++w) {
        WorkerSlot& slot = workers[c][w];
        if (slot.sits_out.load() != 0) continue;  // its channel is lost for the block
        const RunBudgetSeat* seat = poster_seat[static_cast<std::size_t>(c)];
        const bool contended = seat != nullptr && seat->contended();
        // A worker whose thread could not be started has nobody to run its
        // job, and nobody would signal its done event: its job runs here.
        const bool no_thread = !slot.thread.running();
        // While threads wait for the place the poster holds (the worker may
        // be one of them; the seat comes with the block), a job the worker has not begun runs here, as the worker
        // would run it (its buffers are the channel's, not the thread's):
        // that costs no hand-off of the place. A worker marked to be
        // skipped keeps its job.
        if ((contended || no_thread) && !slot.skip_wait.load() &&
            slot.claimed.exchange(1, std::memory_order_acq_rel) == 0) {
            run_claimed_job(c, w, slot.job_code.load());
            channels_run_by_poster.fetch_add(1, std::memory_order_relaxed);
            continue;
        }
        if (!slot.skip_wait.load() && !no_thread) slot.done.wait_looking(kJobDoneLookNs);
    }
}

void ChainWorkerJobs::post(int32_t code, int32_t channels) {
    if (chain_ != nullptr) chain_->post_job(index_, code, channels);
}

void ChainWorkerJobs::wait(int32_t channels) {
    if (chain_ != nullptr) chain_->wait_job(index_, channels);
}

int32_t ChainWorkerJobs::workers_for(int32_t channels) const {
    return chain_ != nullptr ? chain_->workers_for(channels) : 0;
}

}  // namespace vantrel
