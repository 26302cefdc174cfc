#pragma once
// Test helper: a Clip with the chain's environment of one block (stream
// format with its scratch pool, the chain's work area), fed planar blocks of
// N samples per channel. Without windows the ceiling envelope is 1.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "settings/band_settings.h"
#include "tests/support/fft_tables.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "engine/window_set.h"
#include "modules/clip/clip.h"
#include "platform/real_fft.h"

namespace vantrel::testing {

// Runs the posted channel jobs on threads of their own, as the chain's
// workers do.
class ThreadJobs : public WorkerJobs {
public:
    explicit ThreadJobs(Clip* clip) : clip_(clip) {}
    void post(int32_t, int32_t channels) override {
        for (int32_t c = 1; c < channels; ++c)
            threads_.emplace_back([this, c] { clip_->run_channel_job(c); });
    }
    void wait(int32_t) override {
        for (auto& t : threads_) t.join();
        threads_.clear();
    }
    int32_t workers_for(int32_t channels) const override { return channels > 1 ? channels - 1 : 0; }

private:
    Clip* clip_;
    std::vector<std::thread> threads_;
};

class ClipFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { init_fft_specs(); }

    void SetUp() override {
        clip = std::make_unique<Clip>(40);
        clip->transforms = test_fft_specs();
        work.assign(8 * kClipRunFloats, 0.0f);
        jobs = std::make_unique<ThreadJobs>(clip.get());
    }

    // A block of 2^order samples per channel at `rate`, half overlapped;
    // with `windowed` the format carries the chain's windows, whose analysis
    // window is then the ceiling envelope.
    void geometry(int32_t order, float rate = 44100.0f, bool windowed = false) {
        format.pool = &pool;
        format.windows = windowed ? &windows : nullptr;
        format.set(order, 1 << order, 1 << (order - 1), 1.0f, rate, 0);
    }
    std::vector<float> planar(int channels) const {
        return std::vector<float>(static_cast<std::size_t>(channels) * kClipRunFloats, 0.0f);
    }

    // A call of the clipper in place on the two channels of `block`, `frames`
    // samples each, without workers.
    ClipCall block_call(float* block, int32_t frames, const ClipSetting* setting, int mode = 0) {
        ClipCall call;
        call.block.format = &format;
        call.block.work_area = work.data();
        call.block.channels = 2;
        call.block.frames = frames;
        call.signal = call.source = call.destination = block;
        call.mode = mode;
        call.setting = setting;
        return call;
    }

    // One call of the clipper on `block` (in place).
    void run(std::vector<float>& block, int channels, bool final_stage, bool workers,
             const ClipSetting* setting = nullptr, bool oversample = false) {
        ClipCall call;
        call.block.format = &format;
        call.block.work_area = work.data();
        call.block.channels = channels;
        call.block.frames = format.size;
        call.block.jobs = workers ? jobs.get() : nullptr;
        call.signal = call.source = call.destination = block.data();
        call.mode = final_stage ? 1 : 0;
        call.oversample = call.highs_margin = oversample ? 1 : 0;
        ClipSetting s;
        s.multicore = workers ? 1 : 0;
        s.drive_a = s.drive_b = 1.0f;
        call.setting = setting != nullptr ? setting : &s;
        pool.reset();
        clip->prepare(format, settings);
        clip->process(call);
    }

    ClipperSettings settings;
    ScratchPool pool;
    WindowSet windows{1, 1, 0};
    StreamFormat format;
    std::vector<float> work;
    std::unique_ptr<Clip> clip;
    std::unique_ptr<ThreadJobs> jobs;
};

// The bin magnitudes of an n-point block.
inline std::vector<double> bin_magnitudes(const float* x, int n) {
    auto f = RealFft::create(n);
    std::vector<float> s(static_cast<std::size_t>(n) + 2);
    f->forward(x, s.data());
    std::vector<double> m(static_cast<std::size_t>(n / 2 + 1));
    for (int k = 0; k <= n / 2; ++k)
        m[static_cast<std::size_t>(k)] = std::hypot(s[2 * k], s[2 * k + 1]);
    return m;
}

// Deterministic noise of about `rms` (sum of four uniforms).
inline void fill_noise(float* x, int32_t n, double rms, uint32_t seed) {
    uint32_t st = seed;
    for (int32_t i = 0; i < n; ++i) {
        double s = 0.0;
        for (int k = 0; k < 4; ++k) {
            st = st * 1664525u + 1013904223u;
            s += static_cast<double>(st >> 8) / 8388608.0 - 1.0;
        }
        x[i] = static_cast<float>(s * rms * 0.866);
    }
}

}  // namespace vantrel::testing
