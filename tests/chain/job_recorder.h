#pragma once
// Watches the jobs a chain's job table runs on its workers: how often each
// module's operation ran on each channel and which operation it was. The
// recorder comes first; the chain gets its watch() at construction. A hook
// set before any job is posted runs on the worker before the job is
// counted (tests hold a worker busy or make it fault there). The counts
// live as long as the chain's watch needs them, so the recorder may go
// before or after the chain.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "chain/processing_chain.h"

namespace vantrel {

class JobRecorder {
public:
    JobRecorder() : state_(std::make_shared<State>()), hook(state_->hook) {}
    // What the chain is built with to be watched.
    JobWatch watch() const {
        return [state = state_](const JobRun& run) {
            if (state->hook) state->hook(run);
            std::lock_guard<std::mutex> lock(state->mutex);
            Entry& e = state->entries[{run.module, run.channel}];
            ++e.runs;
            e.kind = run.kind;
        };
    }
    JobRecorder(const JobRecorder&) = delete;
    JobRecorder& operator=(const JobRecorder&) = delete;

    // Jobs of `module` that ran on channel `channel`.
    int runs(const void* module, int channel) const {
        std::lock_guard<std::mutex> lock(state_->mutex);
        const auto it = state_->entries.find({module, channel});
        return it == state_->entries.end() ? 0 : it->second.runs;
    }
    // The operation its last job on that channel ran.
    JobKind last_kind(const void* module, int channel) const {
        std::lock_guard<std::mutex> lock(state_->mutex);
        const auto it = state_->entries.find({module, channel});
        return it == state_->entries.end() ? JobKind{} : it->second.kind;
    }

private:
    struct Entry {
        int runs = 0;
        JobKind kind{};
    };
    struct State {
        std::function<void(const JobRun&)> hook;
        std::mutex mutex;
        std::map<std::pair<const void*, int>, Entry> entries;
    };
    std::shared_ptr<State> state_;

public:
    std::function<void(const JobRun&)>& hook;
};

}  // namespace vantrel
