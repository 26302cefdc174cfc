#pragma once
// Watches the jobs a chain's job table runs on its workers: how often each
// module's operation ran on each channel and which operation it was. A hook
// set before any job is posted runs on the worker before the job is
// counted (tests hold a worker busy or make it fault there).

#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

#include "framework/processing_chain.h"

namespace vantrel {

class JobRecorder {
public:
    explicit JobRecorder(ProcessingChain& chain) : chain_(chain) {
        chain_.job_observer = [this](const JobRun& run) {
            if (hook) hook(run);
            std::lock_guard<std::mutex> lock(mutex_);
            Entry& e = entries_[{run.module, run.channel}];
            ++e.runs;
            e.kind = run.kind;
        };
    }
    ~JobRecorder() { chain_.job_observer = nullptr; }
    JobRecorder(const JobRecorder&) = delete;
    JobRecorder& operator=(const JobRecorder&) = delete;

    // Jobs of `module` that ran on channel (worker) `channel`.
    int runs(const void* module, int channel) const {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = entries_.find({module, channel});
        return it == entries_.end() ? 0 : it->second.runs;
    }
    // The operation its last job on that channel ran.
    JobKind last_kind(const void* module, int channel) const {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = entries_.find({module, channel});
        return it == entries_.end() ? JobKind{} : it->second.kind;
    }

    std::function<void(const JobRun&)> hook;

private:
    struct Entry {
        int runs = 0;
        JobKind kind{};
    };
    ProcessingChain& chain_;
    mutable std::mutex mutex_;
    std::map<std::pair<const void*, int>, Entry> entries_;
};

}  // namespace vantrel
