#pragma once
// Test helpers of the stereo and phase modules: the test's FFT set-ups, a
// context with block memory and FFT work buffers, a scratch pool, a stream
// format with its windows (order 12: 4096 frames, half overlap, 44100 Hz
// unless a test sets another geometry) and a planar block of 8 channels.
//
// `stream` runs a stage over continuous signals the way the chain does: each
// block of N frames (hop H = N - V) is cut from the signals, multiplied by
// the analysis window, handed to the stage, multiplied by the synthesis
// window and overlap-added into the output. A stage that changes nothing
// gives the input back from sample V on (the first V samples lack the block
// before).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/block_helpers.h"
#include "engine/chain_module.h"
#include "tests/support/fft_tables.h"
#include "engine/scratch_pool.h"
#include "engine/stage_call.h"
#include "engine/stream_format.h"
#include "engine/window_set.h"
#include "platform/fpu.h"
#include "platform/memory.h"
#include "tests/engine/module_context_fixture.h"

namespace vantrel::stereo_test {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;
inline constexpr int kStride = kChannelStride;

using Signal = std::vector<float>;

// A sine (amplitude a, phase p at sample 0).
inline Signal sine(std::size_t length, double hz, double a, double rate = 44100.0, double p = 0.0) {
    Signal x(length);
    for (std::size_t i = 0; i < length; ++i)
        x[i] = static_cast<float>(a * std::sin(kTwoPi * hz * i / rate + p));
    return x;
}
// Amplitude of the component at `hz` over samples [from, from + count): the
// least-squares fit of a cosine and a sine (exact for a steady tone over any
// stretch, whole periods or not).
inline double amplitude_at(const Signal& x, std::size_t from, std::size_t count, double hz,
                           double rate = 44100.0) {
    double cc = 0.0, ss = 0.0, cs = 0.0, xc = 0.0, xs = 0.0;
    for (std::size_t i = from; i < from + count; ++i) {
        const double c = std::cos(kTwoPi * hz * i / rate), s = std::sin(kTwoPi * hz * i / rate);
        cc += c * c, ss += s * s, cs += c * s, xc += x[i] * c, xs += x[i] * s;
    }
    const double det = cc * ss - cs * cs;
    const double a = (xc * ss - xs * cs) / det, b = (xs * cc - xc * cs) / det;
    return std::sqrt(a * a + b * b);
}
inline double rms(const Signal& x, std::size_t from, std::size_t count) {
    double e = 0.0;
    for (std::size_t i = from; i < from + count; ++i) e += double(x[i]) * x[i];
    return std::sqrt(e / static_cast<double>(count));
}
inline double db(double ratio) { return 20.0 * std::log10(ratio); }

class StereoTest : public ::testing::Test {
protected:
    void SetUp() override {
        enable_flush_to_zero();  // as on every processing thread
        init_fft_specs();
        context_ = std::make_unique<OwnedModuleContext>();
        pool_ = std::make_unique<ScratchPool>();
        windows_ = std::make_unique<WindowSet>(1, 1, 0);  // frames up to 4096
        format_.windows = windows_.get();
        format_.pool = pool_.get();
        set_format(12, 4096, 2048, 44100.0f);
    }
    void TearDown() override { release_fft_specs(); }

public:
    void set_format(int order, int size, int overlap, float rate) {
        format_.set(order, size, overlap, 1.0f, rate, 0);
        pool_->reset();
    }

protected:
    // The environment of a call on the test's block (two channels unless
    // given).
    StageBlock env(int channels = 2) {
        StageBlock b;
        b.context = &(*context_)[0];
        b.format = &format_;
        b.channels = channels;
        b.frames = format_.size;
        b.work_area = work_area_.data();
        b.aux_area = aux_area_.data();
        return b;
    }
    float* channel(int k) { return block_.data() + k * kStride; }
    // A module call of type Call on the test's block: its environment, the
    // block and, where the call has one, the toggle byte.
    template <typename Call>
    Call block_call(int channels = 2) {
        Call a;
        a.block = env(channels);
        a.signal = block_.data();
        if constexpr (requires { a.toggle; }) a.toggle = &toggle_;
        return a;
    }

    // Runs `stage()` on the test's block for every block of the signals (one
    // per channel, equal lengths) and returns the overlap-added output.
    template <typename Stage>
    std::vector<Signal> stream(const std::vector<Signal>& in, Stage&& stage) {
        const int N = format_.size;
        const int H = format_.hop;
        const float* u = format_.windows->analysis;
        const float* s = format_.windows->synthesis_ratio;
        const std::size_t length = in.front().size();
        std::vector<Signal> out(in.size(), Signal(length, 0.0f));
        for (std::size_t start = 0; start + static_cast<std::size_t>(N) <= length;
             start += static_cast<std::size_t>(H)) {
            for (std::size_t k = 0; k < in.size(); ++k)
                for (int i = 0; i < N; ++i)
                    channel(static_cast<int>(k))[i] = in[k][start + i] * u[i];
            pool_->reset();
            stage();
            for (std::size_t k = 0; k < in.size(); ++k)
                for (int i = 0; i < N; ++i)
                    out[k][start + i] += channel(static_cast<int>(k))[i] * s[i];
        }
        return out;
    }

    std::unique_ptr<OwnedModuleContext> context_;
    std::unique_ptr<ScratchPool> pool_;
    std::unique_ptr<WindowSet> windows_;
    StreamFormat format_;
    std::vector<float> block_ = std::vector<float>(8 * kStride, 0.0f);
    std::vector<float> work_area_ = std::vector<float>(36864, 0.0f);
    std::vector<float> aux_area_ = std::vector<float>(65536, 0.0f);
    uint8_t toggle_ = 0;
};

}  // namespace vantrel::stereo_test
