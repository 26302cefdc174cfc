// The band processors that keep their per-sample band state in a snapshot
// (the noise gate in both its laws, the stereo boost bands, the old
// multiband compressor) on blocks without overlap: the next block starts
// after the last sample, so the state a block leaves carries into the next
// one. The same block run twice from a fresh module comes out different the
// second time, the gains having moved during the first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "modules/fft/multiband2.h"
#include "modules/shared/noise_gate.h"
#include "modules/stereo/stereo_boost_bands.h"
#include "tests/modules/shared/band_stream.h"
#include "tests/support/fft_tables.h"

namespace vantrel {
namespace {

using band_test::BandTest;
using band_test::Stereo;

class BandSnapshot : public BandTest {
public:
    using BandTest::block;
    using BandTest::format_;
    using BandTest::tone;
    // The largest difference between the first and the second run of the
    // same block of `signal` through `process`.
    double second_block_change(const Stereo& signal, const std::function<void(float*)>& process) {
        load_block(signal, 0);
        process(planar());
        const std::vector<float> first(planar(), planar() + 2 * kChannelStride);
        load_block(signal, 0);
        process(planar());
        double worst = 0.0;
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < frames(); ++i) {
                const std::size_t at = static_cast<std::size_t>(ch) * kChannelStride + i;
                worst = std::max(worst, std::fabs(double(planar()[at]) - double(first[at])));
            }
        return worst;
    }
};

TEST_F(BandSnapshot, WithoutOverlapTheBandStateCarriesIntoTheNextBlock) {
    struct Case {
        const char* name;
        // Runs the block through a module built for the case (its settings
        // and set-up held by the case's own objects).
        std::function<double(BandSnapshot&)> run;
    };
    const auto gate = [](bool straightforward) {
        return [straightforward](BandSnapshot& t) {
            NoiseGateSettings settings;
            settings.NoisGateLvl.fill(2000.0f);
            NoiseGate g;
            g.transforms = test_fft_specs();
            g.use_straightforward_law(straightforward);
            g.prepare(t.format_, settings, settings.NoisGateLvl);
            // A tone under the gate level: the gate closes over the block.
            return t.second_block_change(t.tone(1378.125, 400.0, 0.0, 0.2), [&](float* planar) {
                NoiseGateCall call;
                call.block = t.block();
                call.signal = planar;
                g.process(call);
            });
        };
    };
    const Case cases[] = {
        {"noise gate, vector law", gate(false)},
        {"noise gate, straightforward law", gate(true)},
        {"stereo boost bands",
         [](BandSnapshot& t) {
             StereoBoostBandSettings record;
             for (std::size_t b = 1; b <= 5; ++b) {
                 record.band_maximum[b] = 20000.0f;
                 record.band_attack[b] = 0.00005f;
                 record.band_decay[b] = 0.0004f;
             }
             record.strength = 1.0f;
             record.maximum_amplification = 3.0f;
             record.multiplier = 1.0f;
             record.band_boost_on = 1;
             StereoBoostBandProcessor p;
             p.transforms = test_fft_specs();
             // A tone with a small side: the side's gain rises over the block.
             return t.second_block_change(t.tone(1000.0, 8000.0, 800.0, 0.2), [&](float* planar) {
                 const StageBlock b = t.block();
                 StereoBoostBandRun run;
                 run.format = b.format;
                 run.context = b.context;
                 run.block = planar;
                 run.settings = &record;
                 p.run_bands(run);
             });
         }},
        {"old multiband compressor",
         [](BandSnapshot& t) {
             MultibandCompressorSettings settings;
             Multiband2 mb;
             mb.transforms = test_fft_specs();
             mb.prepare(t.format_, settings);
             // A loud tone: the band's gain comes down over the block.
             return t.second_block_change(t.tone(1000.0, 30000.0, 0.0, 0.2), [&](float* planar) {
                 Multiband2Call call;
                 call.block = t.block();
                 call.signal = planar;
                 mb.process(call);
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_format(12, 0, 44100.0f);
        // Without the carried state the second run starts where the first
        // did and gives its very floats; the gains' moves give more than a
        // 16-bit step.
        EXPECT_GT(c.run(*this), 1.0);
    }
}

}  // namespace
}  // namespace vantrel
