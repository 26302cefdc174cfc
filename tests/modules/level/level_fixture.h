#pragma once
// Test helpers of the level stages: the test's FFT set-ups, a context with
// block memory and an FFT work buffer, a scratch pool, and a stream format
// with its windows (order 12: 4096 frames, half overlap, 44100 Hz unless a
// test sets another geometry). Signals are interleaved stereo.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/chain_module.h"
#include "tests/support/fft_tables.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "engine/window_set.h"
#include "platform/fpu.h"
#include "platform/memory.h"

namespace vantrel::level_test {

inline constexpr double kTwoPi = 6.283185307179586476925286766559;

class LevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        enable_flush_to_zero();  // as on every processing thread
        init_fft_specs();
        block_ = make_aligned_array<float>(kBlockMemoryFloats);
        for (int i = 0; i < kBlockMemoryFloats; ++i) block_[i] = 0.0f;
        context_.block_memory = block_.get();
        // SetUp may run again inside a test (a fresh state per case).
        free_fft_work_buffer(context_.fft_work);
        context_.fft_work = allocate_fft_work_buffer(test_fft_specs());
        context_.transforms = test_fft_specs();
        pool_ = std::make_unique<ScratchPool>();
        windows_ = std::make_unique<WindowSet>(1, 1, 0);  // frames up to 4096
        format_.windows = windows_.get();
        format_.pool = pool_.get();
        set_format(12, 4096, 2048, 44100.0f);
    }
    void TearDown() override {
        free_fft_work_buffer(context_.fft_work);
        context_.fft_work = nullptr;
    }

    void set_format(int order, int size, int overlap, float rate) {
        format_.set(order, size, overlap, 1.0f, rate, 0);
        pool_->reset();
    }

    // A buffer of `floats` values (+ 64 spare), 64-byte aligned and zeroed.
    static AlignedArray<float> buffer(int floats) {
        auto b = make_aligned_array<float>(static_cast<std::size_t>(floats) + 64);
        for (int i = 0; i < floats + 64; ++i) b[i] = 0.0f;
        return b;
    }

    // Interleaved stereo sine of `frames` frames starting at frame `start`.
    static void sine(float* x, int frames, double hz, double amp_l, double amp_r, double rate,
                     int64_t start = 0, bool add = false) {
        for (int i = 0; i < frames; ++i) {
            const double ph = kTwoPi * hz * static_cast<double>(start + i) / rate;
            const float l = static_cast<float>(amp_l * std::sin(ph));
            const float r = static_cast<float>(amp_r * std::sin(ph));
            x[2 * i] = add ? x[2 * i] + l : l;
            x[2 * i + 1] = add ? x[2 * i + 1] + r : r;
        }
    }

    // RMS of one channel over `frames` frames.
    static double rms(const float* x, int frames, int ch) {
        double s = 0.0;
        for (int i = 0; i < frames; ++i) s += static_cast<double>(x[2 * i + ch]) * x[2 * i + ch];
        return std::sqrt(s / frames);
    }

    // Amplitude of the component at `hz` in one channel (correlation with a
    // sine and a cosine over whole frames).
    static double amplitude_at(const float* x, int frames, int ch, double hz, double rate,
                               int64_t start = 0) {
        double c = 0.0;
        double s = 0.0;
        for (int i = 0; i < frames; ++i) {
            const double ph = kTwoPi * hz * static_cast<double>(start + i) / rate;
            c += x[2 * i + ch] * std::cos(ph);
            s += x[2 * i + ch] * std::sin(ph);
        }
        return 2.0 * std::sqrt(c * c + s * s) / frames;
    }

    static bool all_finite(const float* x, int count) {
        for (int i = 0; i < count; ++i) {
            if (!std::isfinite(x[i])) return false;
        }
        return true;
    }

    AlignedArray<float> block_;
    ModuleContextPair context_;
    std::unique_ptr<ScratchPool> pool_;
    std::unique_ptr<WindowSet> windows_;
    StreamFormat format_;
};

}  // namespace vantrel::level_test
