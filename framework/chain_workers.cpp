// The chain's worker threads: their start routine, the job loop, the job
// table and the posting protocol the modules follow.
#include <algorithm>

#include "framework/crash_guards.h"
#include "framework/processing_chain.h"

namespace vantrel {

void ProcessingChain::chain_worker_main(WorkerSlot* slot) {
    ProcessingChain* chain = slot->owner;
    const int c = slot->chain;
    const int w = slot->worker;
    chain->thread_names[c].store(kChainThreadName);
    run_worker_guarded(*chain, *slot);  // chain_worker_loop(c, w) under the worker's crash guard
    // Cleared only after the guarded loop has returned, so zero means this worker takes no more
    // jobs.
    chain->running[c][w].store(0);
}

// One pass serves one post: post_job fills the slot and sets wake, the job runs, and done releases
// wait_job.
void ProcessingChain::chain_worker_loop(int c, int w) {
    WorkerSlot& slot = workers[c][w];
    while (!stop_requested.load()) {
        slot.wake.wait();
        // A wake can also come from a stop request; the slot's job code may then be an old one and
        // must not run.
        if (stop_requested.load()) break;
        // The worker takes over the priority of the thread that posted the job.
        const auto wanted = static_cast<ThreadPriority>(slot.priority.load());
        if (wanted != current_thread_priority()) set_current_thread_priority(wanted);
        run_worker_job(c, w, slot.job_code.load());
        if (stop_requested.load()) break;
        slot.done.set();
    }
    // The breaks above skip the done inside the loop; without this one, a thread in wait_job could
    // stay blocked during a stop.
    slot.done.set();
}

// The worker number doubles as the channel number. A null module makes the job a no-op, and done
// still follows. Only the clippers and delossifier hole fillers are picked by chain.
void ProcessingChain::run_worker_job(int c, int w, int32_t code) {
    auto& s = slots;
    switch (code) {
        case kJobDeclip:
            if (s.declipper != nullptr) s.declipper->run_channel_job(w);
            break;
        // BAND SPLIT (jobs 21, 31, 61): BandContainer::split_channel(w) fills
        // a BandSplitJob from the container and calls split_channel(job, w)
        // of framework/band_split.h; the stand-in containers only count it.
        case kJobNdSplit:
            if (s.nd != nullptr) s.nd->split_channel(w);
            break;
        case kJobNdProcess:
            if (s.nd != nullptr) s.nd->process_channel(w);
            break;
        case kJobMb3Split:
            if (s.mb3 != nullptr) s.mb3->split_channel(w);
            break;
        case kJobMb3Process:
            if (s.mb3 != nullptr) s.mb3->process_channel(w);
            break;
        case kJobClipChannel:
            if (s.clip[c] != nullptr) s.clip[c]->run_channel_job(w);
            break;
        case kJobClipSecondStage:
            if (s.clip[c] != nullptr) s.clip[c]->run_second_stage_job();
            break;
        case kJobDequantize:
            if (s.dequantizer != nullptr) s.dequantizer->run_channel_job(w);
            break;
        case kJobHiyf1Split:
            if (s.hiyf1 != nullptr) s.hiyf1->split_channel(w);
            break;
        case kJobHiyf1Process:
            if (s.hiyf1 != nullptr) s.hiyf1->process_channel(w);
            break;
        case kJobHiyfFill:
            if (s.hiyf != nullptr) s.hiyf->process_channel(w);
            break;
        case kJobDelossFill:
            if (s.dl_hole_filler[c] != nullptr) s.dl_hole_filler[c]->process_channel(w);
            break;
        default:
            break;  // no operation: the loop signals done at once
    }
}

// Counts the workers besides the calling thread. With 8 channels, 4 threads and no lower
// kThreadPlaces, the result is 3: workers 1 to 3 get channels 1 to 3, and channels 0 and 4 to 7
// get no job.
int32_t ProcessingChain::workers_for(int32_t channels) const {
    const int32_t n = std::min({channels, threads_per_chain.load(), static_cast<int32_t>(kThreadPlaces)});
    return n > 1 ? n - 1 : 0;
}

void ProcessingChain::post_job(int c, int32_t code, int32_t channels) {
    if (c < 0 || c >= kChainCount || !built[c]) return;
    const int32_t n = workers_for(channels);
    const auto priority = static_cast<int32_t>(current_thread_priority());
    for (int w = 1; w <= n; ++w) {
        WorkerSlot& slot = workers[c][w];
        // Code and priority must be in place before wake is set, as the worker reads them as soon
        // as it wakes. The slot holds a single job, so wait for it before posting another.
        slot.job_code.store(code);
        slot.priority.store(priority);
        slot.wake.set();
    }
}

// Pass the same channel count as to post_job, with the thread count unchanged in between; a larger
// result would wait on a worker that got no job.
void ProcessingChain::wait_job(int c, int32_t channels) {
    if (c < 0 || c >= kChainCount || !built[c]) return;
    const int32_t n = workers_for(channels);
    for (int w = 1; w <= n; ++w) {
        WorkerSlot& slot = workers[c][w];
        if (!slot.skip_wait.load()) slot.done.wait();
    }
}

}  // namespace vantrel
