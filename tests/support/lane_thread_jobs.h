#pragma once
// Workers for a lane's channel 1 as the chain's job table runs it, on a
// thread of their own that is running before post() returns. The job is the
// stage's lane channel job (e.g. `run_reference_lane_job(lane, 1)`). Held
// (`hold`), the thread starts the job only once the caller has come to
// wait() and `at_wait` has looked at the block, so a test sees the caller's
// channel done first; otherwise both channels overlap (and the thread
// sanitizer build sees whatever they share).

#include <cstdint>
#include <functional>
#include <latch>
#include <memory>
#include <thread>
#include <utility>

#include "engine/stage_call.h"

namespace vantrel {

class LaneThreadJobs final : public WorkerJobs {
public:
    LaneThreadJobs(std::function<void(int32_t lane)> job, bool hold)
        : job_(std::move(job)), hold_(hold) {}
    void post(int32_t code, int32_t channels) override {
        ++posts;
        last_code = code;
        posted_channels = channels;
        std::latch started(2);
        release_ = std::make_unique<std::latch>(hold_ ? 1 : 0);
        worker_ = std::thread([this, &started, lane = lane] {
            worker_id = std::this_thread::get_id();
            started.count_down();
            release_->wait();
            job_(lane);
        });
        started.arrive_and_wait();
    }
    void wait(int32_t) override {
        if (at_wait) at_wait();
        if (hold_) release_->count_down();
        worker_.join();
    }
    int32_t workers_for(int32_t channels) const override { return channels > 1 ? 1 : 0; }
    int32_t lane = 0;
    int posts = 0;
    int32_t last_code = 0;
    int32_t posted_channels = 0;
    std::thread::id worker_id;
    std::function<void()> at_wait;

private:
    std::function<void(int32_t)> job_;
    bool hold_;
    std::unique_ptr<std::latch> release_;
    std::thread worker_;
};

}  // namespace vantrel
