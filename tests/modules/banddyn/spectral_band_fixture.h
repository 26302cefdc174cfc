#pragma once
// Test helpers of the spectral dynamics band: the level stages' context,
// pool and stream format (order 12, 4096 samples, overlap 2048, 44100 Hz),
// a band on its own settings record, which refers to its parameter record,
// and a planar block.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "modules/banddyn/spectral_dynamics_band.h"
#include "platform/memory.h"
#include "tests/modules/level/level_fixture.h"

namespace vantrel::banddyn_test {

inline constexpr int kRun = kSdbRun;

class SpectralBandTest : public level_test::LevelTest {
protected:
    // The band's record refers to its parameters, as a section's records do.
    SpectralBandTest() { settings_.band_params.link(&params_); }
    void SetUp() override {
        LevelTest::SetUp();
        planar_ = buffer(8 * kRun);
    }

    std::unique_ptr<SpectralDynamicsBand> make_band() {
        return std::make_unique<SpectralDynamicsBand>(&settings_);
    }

    float* ch(int c) { return planar_.get() + static_cast<std::size_t>(c) * kRun; }

    // A sine burst of `amp` from sample `from` to `to` on a bed of `bed`, on
    // channel c (frame sample k is programme sample start + k).
    void burst(int c, double hz, double bed, double amp, int from, int to, int64_t start = 0) {
        for (int k = 0; k < format_.size; ++k) {
            const int64_t n = start + k;
            const double a = (n >= from && n < to) ? amp : bed;
            ch(c)[k] = static_cast<float>(
                a * std::sin(level_test::kTwoPi * hz * static_cast<double>(n) / 44100.0));
        }
    }

    SpectralDynamicsSettings settings_;
    BandDynamicsParams params_;
    AlignedArray<float> planar_;
};

}  // namespace vantrel::banddyn_test
