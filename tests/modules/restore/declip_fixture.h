#pragma once
// Test helper: the declip and dequantise stages with the chain's environment
// of one block (a stream format with its windows and scratch pool, the
// chain's restoration buffer), fed a planar stream block by block the way
// the pre-chain cuts it: blocks of N samples, overlapping by O, weighted by
// the stream's output window. The middle N - 2 O samples of a block have
// weight 1, so the tests measure there.

#include <gtest/gtest.h>

#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/block_helpers.h"
#include "tests/support/fft_tables.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "engine/window_set.h"
#include "modules/restore/declipper.h"

namespace vantrel::testing {

// Runs the posted channel jobs on threads of their own, as the chain's
// workers do.
class EngineThreadJobs : public WorkerJobs {
public:
    explicit EngineThreadJobs(DeclipperEngine* engine, int32_t lane = 0)
        : engine_(engine), lane_(lane) {}
    void post(int32_t, int32_t channels) override {
        ++posts;
        for (int32_t c = 1; c < channels; ++c)
            threads_.emplace_back([this, c] { engine_->run_lane_job(lane_, c); });
    }
    void wait(int32_t) override {
        for (auto& t : threads_) t.join();
        threads_.clear();
    }
    int32_t workers_for(int32_t channels) const override { return channels > 1 ? channels - 1 : 0; }
    int posts = 0;

private:
    DeclipperEngine* engine_;
    int32_t lane_;
    std::vector<std::thread> threads_;
};

constexpr double kPi = 3.14159265358979323846;

class DeclipStage {
public:
    // `declip`: the DC stage, else the DQ stage.
    explicit DeclipStage(bool declip, int32_t order = 12, int32_t overlap = 1024,
                         float rate = 44100.0f) {
        init_fft_specs();
        engine = declip ? std::make_unique<DeclipperEngine>(&dc, 10)
                        : std::make_unique<DeclipperEngine>(&dq, 50);
        engine->transforms = test_fft_specs();
        wrapper.transforms = test_fft_specs();
        jobs = std::make_unique<EngineThreadJobs>(engine.get());
        restoration.assign(8 * kChannelStride, 0.0f);
        format.pool = &pool;
        format.windows = &windows;
        format.set(order, 1 << order, overlap, 1.0f, rate, 0);
        pool.reset();
        build_block_windows(windows, format, 0);
    }
    int32_t size() const { return format.size; }
    int32_t hop() const { return format.size - format.overlap; }
    const float* output_window() const { return windows.analysis; }

    // The engine's set-up step for the stage's settings as they stand.
    void set_up() {
        engine->prepare(dc);
        engine->prepare(dq);
    }
    // One call of the stage on a planar block (in place), set up first
    // (unless `set_up_first` is false) as the chain's configuration step
    // would after a change of the settings.
    void run(std::vector<float>& block, int32_t channels, bool workers, int32_t low_floor = 0,
             bool after = false, bool set_up_first = true) {
        if (set_up_first) set_up();
        DeclipCall call;
        call.block.format = &format;
        call.block.work_area = restoration.data();
        call.block.channels = channels;
        call.block.frames = format.size;
        call.block.jobs = jobs.get();
        call.signal = block.data();
        call.low_floor = low_floor;
        call.after_restoration = after;
        call.use_workers = workers ? 1 : 0;
        call.engine = engine.get();
        pool.reset();
        wrapper.process(call);
        for (int32_t i = 0; i < kScratchSlotCount; ++i) EXPECT_FALSE(pool.in_use(i));
    }

    // Cuts `signals` (one per channel, plain) into blocks, runs each and
    // returns the middle parts of every block from `first_measured_block`
    // on, joined (per channel). Block b covers the samples b H .. b H + N - 1.
    std::vector<std::vector<float>> stream(const std::vector<std::vector<float>>& signals,
                                           bool workers, int32_t first_measured_block = 0,
                                           bool set_up_first = true) {
        const int32_t N = size();
        const int32_t H = hop();
        const int32_t O = format.overlap;
        const int32_t channels = static_cast<int32_t>(signals.size());
        const int32_t blocks = (static_cast<int32_t>(signals[0].size()) - N) / H + 1;
        std::vector<std::vector<float>> out(static_cast<std::size_t>(channels));
        std::vector<float> block(8 * kChannelStride, 0.0f);
        for (int32_t b = 0; b < blocks; ++b) {
            for (int32_t c = 0; c < channels; ++c)
                for (int32_t i = 0; i < N; ++i)
                    block[static_cast<std::size_t>(c * kChannelStride + i)] =
                        signals[static_cast<std::size_t>(c)][static_cast<std::size_t>(b * H + i)] *
                        windows.analysis[i];
            run(block, channels, workers, 0, false, set_up_first);
            if (b < first_measured_block) continue;
            for (int32_t c = 0; c < channels; ++c)
                for (int32_t i = O; i < N - O; ++i)
                    out[static_cast<std::size_t>(c)].push_back(
                        block[static_cast<std::size_t>(c * kChannelStride + i)]);
        }
        return out;
    }

    // The same middle parts of a plain signal.
    std::vector<float> middles(const std::vector<float>& s,
                               int32_t first_measured_block = 0) const {
        const int32_t N = size();
        const int32_t H = hop();
        const int32_t O = format.overlap;
        const int32_t blocks = (static_cast<int32_t>(s.size()) - N) / H + 1;
        std::vector<float> out;
        for (int32_t b = first_measured_block; b < blocks; ++b)
            for (int32_t i = O; i < N - O; ++i)
                out.push_back(s[static_cast<std::size_t>(b * H + i)]);
        return out;
    }

    DeclipperSettings dc;
    DequantizerSettings dq;
    ScratchPool pool;
    WindowSet windows{1, 1, 0};
    StreamFormat format;
    std::vector<float> restoration;
    std::unique_ptr<DeclipperEngine> engine;
    DeclipperWrapper wrapper;
    std::unique_ptr<EngineThreadJobs> jobs;
};

// The blocks of a stream as chains run them: block b enters a section once
// block b - 1 has moved past it; passing a section records it without
// waiting, then waits until the next block has passed it too, so the
// work after every pass runs after the next block's steps before it.
class BlockPipeline {
public:
    explicit BlockPipeline(int32_t blocks) : progress_(static_cast<std::size_t>(blocks), 0) {}

    class Sections : public PipelineSections {
    public:
        Sections(BlockPipeline& p, int32_t block) : p_(p), block_(block) {}
        bool enter(int32_t s) override {
            p_.wait_until(block_ - 1, s + 1);
            p_.set(block_, s);
            return true;
        }
        void pass(int32_t s) override {
            p_.set(block_, s);
            p_.wait_until(block_ + 1, s);
        }

    private:
        BlockPipeline& p_;
        int32_t block_;
    };
    static constexpr int32_t kDone = 1000;
    void set(int32_t b, int32_t s) {
        std::lock_guard<std::mutex> lock(m_);
        progress_[static_cast<std::size_t>(b)] = s;
        cv_.notify_all();
    }
    // Until block b has reached section s (nothing to wait for outside the stream).
    void wait_until(int32_t b, int32_t s) {
        if (b < 0 || b >= static_cast<int32_t>(progress_.size())) return;
        std::unique_lock<std::mutex> lock(m_);
        cv_.wait(lock, [&] { return progress_[static_cast<std::size_t>(b)] >= s; });
    }

private:
    std::vector<int32_t> progress_;
    std::mutex m_;
    std::condition_variable cv_;
};

// The sections a stage set up in `setup` walks.
struct StageSections {
    int32_t setup = 0;
    int32_t measure = 0;
    int32_t history = 0;
    int32_t work = 0;
    int32_t hand_over = 0;
};

// The stage of `st` run on `lanes` threads, each a chain with its own lane,
// pool and restoration buffer, block b (planar, weighted) of format
// formats[b] on thread b % lanes, the blocks handed on in the pipeline
// above. Returns every block's output.
inline std::vector<std::vector<float>> pipelined_run(
    DeclipStage& st, std::vector<std::vector<float>> blocks,
    const std::vector<const StreamFormat*>& formats, int32_t channels, int32_t lanes,
    const StageSections& sections_of_stage) {
    const auto count = static_cast<int32_t>(blocks.size());
    BlockPipeline pipeline(count);
    std::vector<std::thread> threads;
    for (int32_t l = 0; l < lanes; ++l)
        threads.emplace_back([&, l] {
            ScratchPool pool;
            std::vector<float> restoration(8 * kChannelStride, 0.0f);
            EngineThreadJobs jobs(st.engine.get(), l);
            for (int32_t b = l; b < count; b += lanes) {
                StreamFormat format = *formats[static_cast<std::size_t>(b)];
                format.pool = &pool;
                BlockPipeline::Sections sections(pipeline, b);
                sections.enter(sections_of_stage.setup);
                DeclipCall call;
                call.block.format = &format;
                call.block.work_area = restoration.data();
                call.block.channels = channels;
                call.block.frames = format.size;
                call.block.jobs = &jobs;
                call.signal = blocks[static_cast<std::size_t>(b)].data();
                call.use_workers = 1;
                call.engine = st.engine.get();
                call.pipeline = &sections;
                call.measure_section = sections_of_stage.measure;
                call.history_section = sections_of_stage.history;
                call.work_section = sections_of_stage.work;
                call.hand_over_section = sections_of_stage.hand_over;
                call.lane = l;
                pool.reset();
                st.wrapper.process(call);
                pipeline.set(b, BlockPipeline::kDone);
            }
        });
    for (auto& t : threads) t.join();
    return blocks;
}

// The blocks of plain `signals` (one per channel) as the stream cuts them.
inline std::vector<std::vector<float>> stream_blocks(
    const DeclipStage& st, const std::vector<std::vector<float>>& signals) {
    const int32_t N = st.size();
    const int32_t H = st.hop();
    const int32_t blocks = (static_cast<int32_t>(signals[0].size()) - N) / H + 1;
    std::vector<std::vector<float>> out;
    for (int32_t b = 0; b < blocks; ++b) {
        std::vector<float> block(8 * kChannelStride, 0.0f);
        for (std::size_t c = 0; c < signals.size(); ++c)
            for (int32_t i = 0; i < N; ++i)
                block[c * kChannelStride + static_cast<std::size_t>(i)] =
                    signals[c][static_cast<std::size_t>(b * H + i)] * st.windows.analysis[i];
        out.push_back(std::move(block));
    }
    return out;
}

inline std::vector<std::vector<float>> pipelined_blocks(
    DeclipStage& st, const std::vector<std::vector<float>>& signals, int32_t lanes,
    const StageSections& sections_of_stage) {
    auto blocks = stream_blocks(st, signals);
    const std::vector<const StreamFormat*> formats(blocks.size(), &st.format);
    return pipelined_run(st, std::move(blocks), formats, static_cast<int32_t>(signals.size()),
                         lanes, sections_of_stage);
}

// A sine of `amplitude` sample units at `frequency` Hz.
inline std::vector<float> sine(int32_t n, double amplitude, double frequency, double rate,
                               double phase = 0.0) {
    std::vector<float> x(static_cast<std::size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        x[static_cast<std::size_t>(i)] =
            static_cast<float>(amplitude * std::sin(2.0 * kPi * frequency * i / rate + phase));
    return x;
}

inline std::vector<float> hard_clip(std::vector<float> x, float level) {
    for (float& v : x) v = std::max(-level, std::min(level, v));
    return x;
}

// RMS difference of two equal-length signals.
inline double rms_error(const std::vector<float>& a, const std::vector<float>& b) {
    double s = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        s += (static_cast<double>(a[i]) - b[i]) * (static_cast<double>(a[i]) - b[i]);
    return std::sqrt(s / static_cast<double>(a.size()));
}

}  // namespace vantrel::testing
