/*
 * Recovers the 2,375 Hz clock and the data of a received composite and feeds them, with carriers
 * derived from that clock, to the RDS encoder. analyse_block cuts a request into chunks and runs
 * step on the samples in order, since the filters, running sums, clock phase and data level carry
 * over from sample to sample and between requests. At equal block lengths each result is pushed at
 * once; otherwise a chunk is stored first and read back at the queue's rate by a second clock that
 * receives the same total correction.
 */
#include "mpx/composite_analyser.h"

#include <algorithm>
#include <cmath>

#include "engine/unit_clamp.h"

namespace vantrel {

namespace {

constexpr float kTwoPi = 6.28318548f;
constexpr float kSixteenPi = 50.265484f;     // 2 pi x 8: the pilot
constexpr float kThirtyTwoPi = 100.53097f;   // 2 pi x 16: the stereo subcarrier
constexpr float kFortyEightPi = 150.79645f;  // 2 pi x 24: the RDS carrier
constexpr float kClock = 2375.0f;            // Hz
constexpr float kPresent = 25600.0f;         // |cos_sum| above: a clock tone is there
constexpr float kStrong = 256000.0f;         // |cos_sum| above: a strong one
constexpr float kCorrecting = 0.00001f;      // mean correction above: still pulling

// The rate is left to analyse_block, which must set it before step uses the block.
std::unique_ptr<WindowedFftBlock> band(const ModuleContextPair& context, float lower, float upper) {
    auto b = std::make_unique<WindowedFftBlock>(context);
    b->lower_edge = lower;
    b->upper_edge = upper;
    return b;
}

}  // namespace

CompositeAnalyser::CompositeAnalyser(const ModuleContextPair& context)
    : subcarrier_block_(band(context, kSubcarrierLow, kSubcarrierHigh)),
      clock_block_(band(context, kClockLow, kClockHigh)),
      data_block_(band(context, 0.0f, kDataHigh)) {
    // The first request adds these up to 256 x 1,024 = 262,144, so the clock starts as if in phase
    // and is pulled only once the cosine sum outgrows the sine sum.
    sin_products_.fill(1024.0f);
}

float CompositeAnalyser::step(float x, float inc, float& correction) {
    const float a = subcarrier_block_->process_sample(x);
    const float b = clock_block_->process_sample(a * a);
    clock_phase_ += inc;
    if (clock_phase_ >= 1.0f) clock_phase_ -= 1.0f;
    const float s = std::sin(kTwoPi * clock_phase_);
    const float c = std::cos(kTwoPi * clock_phase_);
    const auto at = static_cast<std::size_t>(product_index_);
    // The slot still holds the product from 256 samples ago, so it must leave the sum before it is
    // overwritten.
    sin_sum_ += b * s - sin_products_[at];
    cos_sum_ += b * c - cos_products_[at];
    sin_products_[at] = b * s;
    cos_products_[at] = b * c;
    product_index_ = (product_index_ + 1) % kChunk;
    // Pull the clock onto the tone's phase while it is more than 45
    // degrees away.
    const float magnitude = std::fabs(cos_sum_);
    if (magnitude > sin_sum_ && magnitude > kPresent) {
        // The pull grows from 0 at 45 degrees to full where the cosine sum is twice the sine sum;
        // a negative sine sum gives full pull too. With sums of 150,000 and 100,000, k is 0.5, g
        // about 0.59 and delta about 0.000015 cycle.
        const float k = clamp01(magnitude / std::max(sin_sum_, 1.0f) - 1.0f);
        const float g = std::min(1.0f, magnitude / kStrong);
        const float delta =
            cos_sum_ / (8192.0f * std::sqrt(sin_sum_ * sin_sum_ + cos_sum_ * cos_sum_)) * g * k * k;
        clock_phase_ += delta;
        correction += delta;
    }
    const float d = data_block_->process_sample(a * std::sin(kFortyEightPi * clock_phase_));
    // Rises at once to 0.4 of a peak but decays slowly, so the result stays within about 1.77; the
    // divisor's floor of 1 keeps near silence from being blown up.
    data_level_ = std::max(0.9999f * data_level_ + 0.0001f * std::fabs(d), 0.4f * std::fabs(d));
    return d / std::max(1.41421356f * data_level_, 1.0f);
}

void CompositeAnalyser::set_status(RdsEncoder& rds, float correction, int32_t n) const {
    const float magnitude = std::fabs(cos_sum_);
    rds.set_lock_status(magnitude > kPresent, magnitude > kStrong,
                        std::fabs(correction / static_cast<float>(n)) > kCorrecting);
}

// The multiples of p are whole numbers, so wrapping p by one cycle leaves no jump in the carriers.
void CompositeAnalyser::push(RdsEncoder& rds, float p, float data, float theta, bool quadrature) {
    RdsOscillators v;
    v.pilot = std::sin(kSixteenPi * p);
    v.subcarrier_sin = std::sin(kThirtyTwoPi * p);
    v.rds_carrier = std::sin(kFortyEightPi * p + theta);
    v.rds_data = data;
    v.subcarrier_cos = quadrature ? std::cos(kThirtyTwoPi * p) : 0.0f;
    rds.push_locked_carriers(v);
}

void CompositeAnalyser::analyse_block(const float* samples, int32_t count, float rate,
                                      RdsEncoder& rds, const AnalyserLengths& lengths,
                                      bool quadrature) {
    for (WindowedFftBlock* b : {subcarrier_block_.get(), clock_block_.get(), data_block_.get()})
        b->sample_rate = rate;
    // The sums are recomputed from the stored products at the first request
    // and every 2^24 samples, so that rounding never builds up.
    const int64_t t = static_cast<int64_t>(sample_counter_) + std::max(count, 0);
    if (sample_counter_ == 0 || t >= (int64_t{1} << 24)) {
        // Restarts at 1 because 0 marks the first request.
        sample_counter_ = 1;
        sin_sum_ = 0.0f;
        cos_sum_ = 0.0f;
        for (float v : sin_products_) sin_sum_ += v;
        for (float v : cos_products_) cos_sum_ += v;
    } else {
        sample_counter_ = static_cast<int32_t>(t);
    }
    int64_t La = 1;
    int64_t Lb = 1;
    const auto read_lengths = [&] {
        La = std::max(lengths.block_a.load(std::memory_order_relaxed), 1);
        Lb = std::max(lengths.block_b.load(std::memory_order_relaxed), 1);
    };
    read_lengths();
    // Decided once per request: lengths that become equal midway still go through the ring, which
    // then works one to one.
    const bool same_rate = La == Lb;
    if (samples == nullptr || count <= 0 || !(rate > 0.0f)) return;
    const int32_t total = std::min(count, kInputCapacity);
    const float inc = kClock / rate;
    const float theta = rds.get_carrier_phase();
    for (int32_t start = 0; start < total; start += kChunk) {
        const int32_t n = std::min(kChunk, total - start);
        float correction = 0.0f;
        if (same_rate) {
            for (int32_t j = 0; j < n; ++j) {
                const float v = step(samples[start + j], inc, correction);
                push(rds, clock_phase_, v, theta, quadrature);
            }
            set_status(rds, correction, n);
            continue;
        }
        // The chunk's data first, then the queue at its own rate, with the
        // lengths as they stand now (the main thread may have changed them).
        if (start > 0) read_lengths();
        // Slot 0 takes the previous chunk's last value, so interpolation runs on across the seam:
        // after 256 samples the count is 257 and slot 256 is copied.
        data_ring_[0] =
            data_ring_[static_cast<std::size_t>(((data_ring_count_ - 1) % 512 + 512) % 512)];
        out_position_ %= Lb;
        for (int32_t j = 0; j < n; ++j)
            data_ring_[static_cast<std::size_t>(j + 1)] = step(samples[start + j], inc, correction);
        set_status(rds, correction, n);
        data_ring_count_ = n + 1;
        data_ring_[static_cast<std::size_t>(n + 1)] = 0.0f;
        const float queue_rate = rate * static_cast<float>(La) / static_cast<float>(Lb);
        const float inc2 = kClock / queue_rate;
        // Positions count in 1/La of a sample and advance by Lb. With La = 2 and Lb = 3, chunks of
        // 256 give 170, 171 and 171 entries, the remainder carrying over, which is exactly 512 for
        // 768 samples.
        const int64_t num = static_cast<int64_t>(n) * La - out_position_ + out_remainder_;
        const int64_t m = num / Lb;
        out_remainder_ = num - m * Lb;
        if (m <= 0) continue;
        const float delta2 = correction / static_cast<float>(m);
        for (int64_t k = 0; k < m; ++k) {
            // With La = 3 and Lb = 2, positions 0, 2 and 4 read slots 0, 0 and 1 at fractions 0,
            // 2/3 and 1/3. The limit n keeps i + 1 on the zeroed slot at most.
            const int64_t i = std::min<int64_t>(out_position_ / La, n);
            const float f = static_cast<float>(out_position_ - i * La) / static_cast<float>(La);
            const float u = (1.0f - f) * data_ring_[static_cast<std::size_t>(i)] +
                            f * data_ring_[static_cast<std::size_t>(i + 1)];
            out_clock_phase_ += inc2 + delta2;
            if (out_clock_phase_ >= 1.0f) out_clock_phase_ -= 1.0f;
            push(rds, out_clock_phase_, u, theta, quadrature);
            out_position_ += Lb;
        }
    }
}

}  // namespace vantrel
