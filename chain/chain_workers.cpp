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
        if (run_guarded([&] { chain.chain_worker_loop(c, w); }, info)) return;
        report_crash(name, info);
        decide_crash(chain.crash_ring[c][w].data(), chain.ring_position[c][w],
                     chain.crash_count[c][w]);
    } catch (...) {
        // The run cannot go on whole; the poster is freed as after a fault.
        note_processing_failure(exception_text(name));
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
        const auto wanted = static_cast<ThreadPriority>(slot.priority.load());
        if (wanted != current_thread_priority()) set_current_thread_priority(wanted);
        run_worker_job(c, w, slot.job_code.load());
        if (stop_requested.load()) break;
        slot.done.set();
    }
    slot.done.set();
}

template <typename Module>
void ProcessingChain::run_job(int c, int w, int32_t code, Module* module, JobKind kind,
                              void (Module::*op)(int32_t)) {
    if (job_observer) job_observer(JobRun{c, w, w, code, module, kind});
    if (module != nullptr) (module->*op)(w);
}

static_assert(kChainCount <= kContainerLanes,
              "every chain needs a split lane of its own in the band containers");

void ProcessingChain::run_worker_job(int c, int w, int32_t code) {
    auto& s = slots;
    switch (code) {
        case kJobDeclip:
        case kJobDequantize: {
            // The engines are shared: the chain's own lane holds its block.
            DeclipperEngine* engine = code == kJobDeclip ? s.declipper.get() : s.dequantizer.get();
            if (job_observer) job_observer(JobRun{c, w, w, code, engine, JobKind::ChannelJob});
            if (engine != nullptr) engine->run_lane_job(c, w);
            return;
        }
        // The band split of a container fills a BandSplitJob and splits its
        // channel w (modules/banddyn/band_split.h); then each band runs.
        case kJobNdSplit:
            return run_job(c, w, code, s.nd.get(), JobKind::SplitChannel,
                           &BandContainer::split_channel);
        case kJobNdProcess:
            return run_job(c, w, code, s.nd.get(), JobKind::ProcessChannel,
                           &BandContainer::process_channel);
        case kJobNdFinish:
            return run_job(c, w, code, s.nd.get(), JobKind::FinishChannel,
                           &BandContainer::finish_channel);
        case kJobMb3Split:
            return run_job(c, w, code, s.mb3.get(), JobKind::SplitChannel,
                           &BandContainer::split_channel);
        case kJobMb3Process:
            return run_job(c, w, code, s.mb3.get(), JobKind::ProcessChannel,
                           &BandContainer::process_channel);
        case kJobMb3Finish:
            return run_job(c, w, code, s.mb3.get(), JobKind::FinishChannel,
                           &BandContainer::finish_channel);
        // A split ahead runs on the chain's own lane of the container.
        case kJobMb3SplitAhead:
        case kJobHiyf1SplitAhead: {
            BandContainer* container = code == kJobMb3SplitAhead ? s.mb3.get() : s.hiyf1.get();
            if (job_observer) job_observer(JobRun{c, w, w, code, container, JobKind::SplitChannel});
            if (container != nullptr) container->split_lane_channel(c, w);
            return;
        }
        // So does an output stage left on the lane.
        case kJobMb3FinishAhead:
        case kJobHiyf1FinishAhead: {
            BandContainer* container = code == kJobMb3FinishAhead ? s.mb3.get() : s.hiyf1.get();
            if (job_observer)
                job_observer(JobRun{c, w, w, code, container, JobKind::FinishChannel});
            if (container != nullptr) container->finish_lane_channel(c, w);
            return;
        }
        case kJobHiyf1Split:
            return run_job(c, w, code, s.hiyf1.get(), JobKind::SplitChannel,
                           &BandContainer::split_channel);
        case kJobHiyf1Process:
            return run_job(c, w, code, s.hiyf1.get(), JobKind::ProcessChannel,
                           &BandContainer::process_channel);
        case kJobHiyf1Finish:
            return run_job(c, w, code, s.hiyf1.get(), JobKind::FinishChannel,
                           &BandContainer::finish_channel);
        case kJobClipChannel:
            return run_job(c, w, code, s.clip[c].get(), JobKind::ChannelJob,
                           &Clip::run_channel_job);
        case kJobClipSecondStage: {
            // The second stage takes no channel.
            Clip* clip = s.clip[c].get();
            if (job_observer) job_observer(JobRun{c, w, 0, code, clip, JobKind::SecondStage});
            if (clip != nullptr) clip->run_second_stage_job();
            return;
        }
        case kJobHiyfFill:
            return run_job(c, w, code, s.hiyf.get(), JobKind::ProcessChannel,
                           &SpectralHoleFiller::process_channel);
        case kJobDelossFill:
            return run_job(c, w, code, s.dl_hole_filler[c].get(), JobKind::ProcessChannel,
                           &SpectralHoleFiller::process_channel);
        // The Dovo Duze analysis of channel w on the chain's own lane.
        case kJobTrueBassAnalysis: {
            TrueBass* stage = s.true_bass.get();
            if (job_observer) job_observer(JobRun{c, w, w, code, stage, JobKind::ChannelJob});
            if (stage != nullptr) stage->analyse_lane_channel(c, w);
            return;
        }
        // Channel 1 of the ICN2 clip against the reference on the chain's lane.
        case kJobIcn2ClipSecond: {
            Clip* clip = s.icn2_clip.get();
            if (job_observer) job_observer(JobRun{c, w, w, code, clip, JobKind::ChannelJob});
            if (clip != nullptr) clip->run_reference_lane_job(c, w);
            return;
        }
        default: return;  // no operation: the loop signals done at once
    }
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
    // the block (its thread did not end, so nothing starts it again).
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
        // While threads wait for the place the poster holds (the worker may
        // be one of them; the seat comes with the block), a job the worker has not begun runs here, as the worker
        // would run it (its buffers are the channel's, not the thread's):
        // that costs no hand-off of the place. A worker marked to be
        // skipped keeps its job.
        if (contended && !slot.skip_wait.load() &&
            slot.claimed.exchange(1, std::memory_order_acq_rel) == 0) {
            run_claimed_job(c, w, slot.job_code.load());
            channels_run_by_poster.fetch_add(1, std::memory_order_relaxed);
            continue;
        }
        if (!slot.skip_wait.load()) slot.done.wait_looking(kJobDoneLookNs);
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
