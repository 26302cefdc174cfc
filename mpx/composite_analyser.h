#pragma once
// Locks the RDS encoder's carriers and data to a received composite: the
// 57 kHz band of the composite is squared to give a 2,375 Hz clock tone, a
// local 2,375 Hz clock is pulled onto its phase (at most 1/8,192 cycle per
// sample), the band is demodulated with 24 times that clock and the data
// normalised to its peak level. For every sample the pilot, the 38 kHz
// subcarrier (and its cosine when the multiplex needs it), the 57 kHz
// carrier at 8, 16 and 24 times the clock and the data go into the RDS
// encoder's locked-carrier queue, which the encoder plays out in place of
// its own oscillators; after every chunk of up to 256 samples a lock status.
//
// With a queue rate other than the analysed rate (block lengths L_a and L_b
// on either side of a rate conversion) the queue gets rate x L_a / L_b
// entries per second, the data interpolated linearly between samples.
//
// Glossary: a = the 57 kHz band, b = the clock tone, d = the demodulated
// data, v = d normalised; phases are in cycles.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/chain_module.h"
#include "engine/config/engine_objects.h"
#include "mpx/rds_encoder.h"

namespace vantrel {

// The engine's block lengths on either side of its rate conversion (equal:
// the queue runs at the analysed rate), as its configuration tick last wrote
// them from the main thread. A request reads them at its start and, when
// they differ, again for every chunk.
struct AnalyserLengths {
    std::atomic<int32_t> block_a{1};
    std::atomic<int32_t> block_b{1};

    void store(int32_t a, int32_t b) {
        block_a.store(a, std::memory_order_relaxed);
        block_b.store(b, std::memory_order_relaxed);
    }
};

class CompositeAnalyser {
public:
    static constexpr int32_t kChunk = 256;
    static constexpr int32_t kInputCapacity = 24576;  // samples of one request
    static constexpr float kSubcarrierLow = 54500.0f, kSubcarrierHigh = 59500.0f;  // Hz
    static constexpr float kClockLow = 2275.0f, kClockHigh = 2475.0f;
    static constexpr float kDataHigh = 4750.0f;

    explicit CompositeAnalyser(const ModuleContextPair& context);

    // Analyses `count` samples of a composite at `rate` (Hz) and queues the
    // locked carriers in `rds`, with the subcarrier's cosine when
    // `quadrature` (the multiplex encoder's need, read once per request).
    void analyse_block(const float* samples, int32_t count, float rate, RdsEncoder& rds,
                       const AnalyserLengths& lengths, bool quadrature);

    // The clock loop and the data level as they stand (for tests).
    float cos_sum() const { return cos_sum_; }
    float sin_sum() const { return sin_sum_; }
    float data_level() const { return data_level_; }

private:
    // One sample through the three blocks and the clock loop; returns the
    // normalised data value and adds the clock's correction to `correction`.
    float step(float x, float inc, float& correction);
    void set_status(RdsEncoder& rds, float correction, int32_t n) const;
    static void push(RdsEncoder& rds, float p, float data, float theta, bool quadrature);

    std::unique_ptr<WindowedFftBlock> subcarrier_block_;
    std::unique_ptr<WindowedFftBlock> clock_block_;
    std::unique_ptr<WindowedFftBlock> data_block_;
    std::array<float, kChunk> sin_products_{};
    std::array<float, kChunk> cos_products_{};
    float sin_sum_ = 0.0f;
    float cos_sum_ = 0.0f;
    float clock_phase_ = 0.0f;
    float out_clock_phase_ = 0.0f;
    int32_t product_index_ = 0;
    int32_t sample_counter_ = 0;
    float data_level_ = 1.0f;
    std::array<float, 512> data_ring_{};
    int32_t data_ring_count_ = 0;
    int64_t out_position_ = 0;
    int64_t out_remainder_ = 0;
};

}  // namespace vantrel
