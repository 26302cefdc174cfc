#pragma once
// The display meters of a module. A module's own meter fields are written
// by whichever chain thread runs its block; the block statistics read them
// on the feeding thread. So that the two never share a plain field, each
// module copies its meter values into relaxed atomics once per block, at the
// end of its block (MeterValue), and the statistics ask for a new hold
// period through a request flag that the module takes on its own thread at
// its next publish (MeterRequest). Values are read whole; values of one
// module may come from two neighbouring blocks, which a display accepts.

#include <array>
#include <atomic>
#include <cstdint>

namespace vantrel {

struct MeterValue {
    MeterValue() = default;
    explicit MeterValue(float v) : value(v) {}
    MeterValue(const MeterValue&) = delete;
    MeterValue& operator=(const MeterValue&) = delete;

    void set(float v) { value.store(v, std::memory_order_relaxed); }
    float get() const { return value.load(std::memory_order_relaxed); }

    std::atomic<float> value{0.0f};
};

struct MeterRequest {
    // The reader asks.
    void ask() { flag.store(1, std::memory_order_relaxed); }
    // The module takes the request (true once per request).
    bool take() {
        return flag.load(std::memory_order_relaxed) != 0 &&
               flag.exchange(0, std::memory_order_relaxed) != 0;
    }
    bool pending() const { return flag.load(std::memory_order_relaxed) != 0; }

    std::atomic<uint8_t> flag{0};
};

// The gain law a level processor's owner applies, published with the gains
// so that the reader needs no settings record: mode 0 plain, 1 linear
// blend, 2 reciprocal blend, with the blend ratio b.
struct MeterLaw {
    MeterValue ratio{0.0f};
    std::atomic<int32_t> mode{0};
    void set(int32_t m, float b) {
        mode.store(m, std::memory_order_relaxed);
        ratio.set(b);
    }
};

// The meters of one power level processor (any type with its gain state and
// statistics records), per channel, published by the processor's owner at the
// end of its block.
struct LevelMeter {
    static constexpr int kChannels = 2;
    std::array<MeterValue, kChannels> gain{};
    std::array<MeterValue, kChannels> output_gain{};
    std::array<MeterValue, kChannels> hold_ratio{};
    std::array<MeterValue, kChannels> min_headroom{};
    std::array<MeterValue, kChannels> lowest_gain{};
    std::array<MeterValue, kChannels> highest_inverse_ratio{};
    MeterValue gate_factor{1.0f};
    LevelMeter() {
        for (int c = 0; c < kChannels; ++c) {
            gain[c].set(1.0f);
            output_gain[c].set(1.0f);
            hold_ratio[c].set(1.0f);
            min_headroom[c].set(1.0f);
            lowest_gain[c].set(1.0f);
        }
    }
    template <typename Processor>
    void publish(const Processor& p) {
        const auto& state = p.gain_state();
        const auto& stats = p.statistics();
        for (int c = 0; c < kChannels; ++c) {
            gain[c].set(state.gain[c]);
            output_gain[c].set(state.output_gain[c]);
            hold_ratio[c].set(stats.hold_ratio[c]);
            min_headroom[c].set(stats.min_headroom[c]);
            lowest_gain[c].set(stats.lowest_gain[c]);
            highest_inverse_ratio[c].set(stats.highest_inverse_ratio[c]);
        }
        gate_factor.set(stats.gate_factor);
    }
};

// A band whose gain histograms the block statistics read: the median of a
// channel's histogram, which the band recomputes on every ninth call and
// returns from its cache on the eight calls between (the call count and
// the cache are the band's, cleared with its histograms).
class GainMedianSource {
public:
    virtual float median_gain(int32_t channel) = 0;

protected:
    ~GainMedianSource() = default;
};

// A count that one thread at a time adds to while another reads it (a
// band's gain histogram, read by the block statistics): each value is read
// whole. A copy copies the value.
class SharedCount {
public:
    SharedCount(uint64_t v = 0) : value_(v) {}  // NOLINT(google-explicit-constructor)
    SharedCount(const SharedCount& other) : value_(other.get()) {}
    SharedCount& operator=(const SharedCount& other) {
        set(other.get());
        return *this;
    }
    SharedCount& operator=(uint64_t v) {
        set(v);
        return *this;
    }
    SharedCount& operator++() {
        set(get() + 1);
        return *this;
    }
    SharedCount& operator+=(uint64_t n) {
        set(get() + n);
        return *this;
    }
    uint64_t get() const { return value_.load(std::memory_order_relaxed); }
    operator uint64_t() const { return get(); }  // NOLINT(google-explicit-constructor)

private:
    void set(uint64_t v) { value_.store(v, std::memory_order_relaxed); }
    std::atomic<uint64_t> value_;
};

// The meter of one dynamics band (a spectral dynamics band or a gain
// computer band, alone or in a band container): per channel two level
// values and the hold (the smallest gain since the statistics last took
// it), and the band itself for the medians of its gain histograms.
struct BandMeter {
    static constexpr int kChannels = 2;
    std::array<MeterValue, kChannels> first{};
    std::array<MeterValue, kChannels> second{};
    std::array<MeterValue, kChannels> hold{};
    MeterRequest restart_hold;                  // the hold starts again from 1.0
    std::atomic<uint32_t> blocks{0};            // blocks published
    GainMedianSource* median_source = nullptr;  // the band (set by it)
    BandMeter() {
        for (auto& v : first) v.set(1.0f);
        for (auto& v : second) v.set(1.0f);
        for (auto& v : hold) v.set(1.0f);
    }
    void published() {
        blocks.store(blocks.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    }
};

// Two energies a module sums over its blocks (what went in and what came
// out) with the frames summed, for a display's ratio. The module adds each
// block and publishes the sums; the reader's request clears them at the
// module's next block.
struct EnergyMeter {
    MeterValue in{0.0f};
    MeterValue out{0.0f};
    MeterValue frames{0.0f};
    MeterRequest restart;
    void add(double in_energy, double out_energy, int32_t n) {
        if (restart.take()) in_sum_ = out_sum_ = frames_ = 0.0;
        in_sum_ += in_energy;
        out_sum_ += out_energy;
        frames_ += n;
        in.set(static_cast<float>(in_sum_));
        out.set(static_cast<float>(out_sum_));
        frames.set(static_cast<float>(frames_));
    }

private:
    double in_sum_ = 0.0;
    double out_sum_ = 0.0;
    double frames_ = 0.0;
};

// The median of a 128-bin histogram of 64-bit counts with total `total`:
// the number of bins from bin 0 whose counts reach half the total, / 128
// (0 when half the total is 0).
template <typename Count>
float histogram_median_of(const Count* bins, uint64_t total) {
    const uint64_t half = total / 2;
    if (half == 0) return 0.0f;
    uint64_t run = 0;
    int32_t count = 0;
    while (count < 128) {
        run += static_cast<uint64_t>(bins[count]);
        ++count;
        if (run >= half) break;
    }
    return static_cast<float>(count) * 0.0078125f;
}

}  // namespace vantrel
