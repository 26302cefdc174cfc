#pragma once
// Test helpers of the FFT-domain band processors: the test's FFT set-ups, a
// stream format with its windows (order 12: 4096 frames, half overlap,
// 44100 Hz unless a test sets another geometry), a planar block, and a
// stream runner that carries a continuous stereo signal through a module the
// way the chain does: overlapping blocks, each the signal times the analysis
// window, and the processed blocks times the synthesis window overlap-added
// into the output stream. Signals are interleaved stereo on the 16-bit scale.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/block_helpers.h"
#include "tests/support/fft_tables.h"
#include "engine/scratch_pool.h"
#include "engine/stage_call.h"
#include "engine/stream_format.h"
#include "engine/window_set.h"
#include "platform/fpu.h"
#include "tools/signal_gen.h"

namespace vantrel::band_test {

inline constexpr double kTwoPi = 6.283185307179586476925286766559;
using Stereo = std::vector<float>;  // interleaved (left, right)

class BandTest : public ::testing::Test {
protected:
    void SetUp() override {
        enable_flush_to_zero();  // as on every processing thread
        init_fft_specs();
        pool_ = std::make_unique<ScratchPool>();
        windows_ = std::make_unique<WindowSet>(1, 1, 0);  // frames up to 4096
        format_.windows = windows_.get();
        format_.pool = pool_.get();
        set_format(12, 2048, 44100.0f);
        planar_.assign(2 * kChannelStride, 0.0f);
    }

    void set_format(int order, int overlap, float rate) {
        format_.set(order, 1 << order, overlap, 1.0f, rate, 0);
        pool_->reset();
    }
    int frames() const { return format_.size; }
    int hop() const { return format_.size - format_.overlap; }
    float rate() const { return format_.rate; }

    StageBlock block() const {
        StageBlock b;
        b.format = &format_;
        b.frames = format_.size;
        b.channels = 2;
        return b;
    }
    float* planar() { return planar_.data(); }
    float* left() { return planar_.data(); }
    float* right() { return planar_.data() + kChannelStride; }

    // Frames [start, start + N) of `signal` (zeros outside it) times the
    // analysis window into the planar block.
    void load_block(const Stereo& signal, int64_t start) {
        const float* u = format_.windows->analysis;
        const auto count = static_cast<int64_t>(signal.size() / 2);
        for (int i = 0; i < frames(); ++i) {
            const int64_t f = start + i;
            const bool inside = f >= 0 && f < count;
            left()[i] = inside ? signal[2 * f] * u[i] : 0.0f;
            right()[i] = inside ? signal[2 * f + 1] * u[i] : 0.0f;
        }
    }

    // The output stream of `process` run on every block of `signal`, as
    // long as the signal and aligned with it. Every frame is covered by
    // whole blocks (the first block starts one hop before the signal).
    Stereo stream(const Stereo& signal, const std::function<void(float* planar)>& process) {
        const auto count = static_cast<int64_t>(signal.size() / 2);
        Stereo out(signal.size(), 0.0f);
        const float* syn = format_.windows->synthesis_ratio;
        for (int64_t start = -hop(); start < count; start += hop()) {
            load_block(signal, start);
            process(planar());
            for (int i = 0; i < frames(); ++i) {
                const int64_t f = start + i;
                if (f < 0 || f >= count) continue;
                out[2 * f] += left()[i] * syn[i];
                out[2 * f + 1] += right()[i] * syn[i];
            }
        }
        return out;
    }

    // A stereo tone: mid amplitude `mid`, side amplitude `side` (left =
    // mid + side, right = mid - side), `seconds` long.
    Stereo tone(double hz, double mid, double side, double seconds, double phase = 0.0) const {
        const auto n = static_cast<std::size_t>(seconds * rate());
        Stereo s(2 * n);
        for (std::size_t i = 0; i < n; ++i) {
            const double v = std::sin(kTwoPi * hz * static_cast<double>(i) / rate() + phase);
            s[2 * i] = static_cast<float>((mid + side) * v);
            s[2 * i + 1] = static_cast<float>((mid - side) * v);
        }
        return s;
    }
    Stereo pink(double seconds, double rms_dbfs, uint32_t seed) const {
        const auto pcm = siggen::pink_noise(static_cast<int>(rate()), seconds, rms_dbfs, seed);
        return Stereo(pcm.begin(), pcm.end());
    }
    static Stereo mix(Stereo a, const Stereo& b) {
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) a[i] += b[i];
        return a;
    }

    // Amplitude of the component at `hz` of channel `ch` (0 left, 1 right,
    // 2 mid, 3 side) over frames [from, to).
    double amplitude(const Stereo& s, double hz, int ch, int64_t from, int64_t to) const {
        double c = 0.0, q = 0.0;
        for (int64_t f = from; f < to; ++f) {
            const double l = s[2 * f], r = s[2 * f + 1];
            const double v = ch == 0 ? l : ch == 1 ? r : ch == 2 ? 0.5 * (l + r) : 0.5 * (l - r);
            const double ph = kTwoPi * hz * static_cast<double>(f) / rate();
            c += v * std::cos(ph);
            q += v * std::sin(ph);
        }
        return 2.0 * std::sqrt(c * c + q * q) / static_cast<double>(to - from);
    }
    static double db(double ratio) { return 20.0 * std::log10(std::max(ratio, 1e-30)); }
    // Largest |a - b| over frames [from, to), both channels.
    static double worst_difference(const Stereo& a, const Stereo& b, int64_t from, int64_t to) {
        double w = 0.0;
        for (int64_t i = 2 * from; i < 2 * to; ++i) w = std::max(w, std::fabs(double{a[i]} - b[i]));
        return w;
    }
    static double peak(const Stereo& s, int64_t from, int64_t to) {
        double p = 0.0;
        for (int64_t i = 2 * from; i < 2 * to; ++i) p = std::max(p, std::fabs(double{s[i]}));
        return p;
    }

    std::unique_ptr<ScratchPool> pool_;
    std::unique_ptr<WindowSet> windows_;
    StreamFormat format_;
    std::vector<float> planar_;
};

}  // namespace vantrel::band_test
