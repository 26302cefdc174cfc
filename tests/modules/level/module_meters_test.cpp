// The modules' published meters: each module copies its meter fields for
// other threads at the end of its block, and the statistics' request starts
// a new hold period on the module's own thread (the value read before it is
// the whole period's): the dynamics bands at their next publish, the bass
// boost and the AGC with the next block they run.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "modules/banddyn/gain_computer_band.h"
#include "modules/banddyn/spectral_dynamics_band.h"
#include "modules/level/ag2_module.h"
#include "modules/level/bass_stages.h"

namespace vantrel {
namespace {

TEST(ModuleMeters, DynamicsBandsPublishTheirHoldAndRestartItOnRequest) {
    auto gain = std::make_unique<GainComputerBand>(nullptr);
    auto spectral = std::make_unique<SpectralDynamicsBand>(nullptr);
    struct Case {
        const char* band;
        BandMeter* meter;
        std::function<void()> seed;  // a held minimum of 0.3, ten gains in class 63
        std::function<float()> hold;
        std::function<void()> publish;
    };
    const Case cases[] = {
        {"gain computer", &gain->meter, [&] { gain->seed_statistics(0, 0.3f, 63, 10); },
         [&] { return gain->state().held_min_gain[0]; }, [&] { gain->publish_meters(); }},
        {"spectral", &spectral->meter, [&] { spectral->seed_statistics(0, 0.3f, 63, 10); },
         [&] { return spectral->state().min_limiter_gain[0]; },
         [&] { spectral->publish_meters(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        c.seed();
        c.publish();
        EXPECT_FLOAT_EQ(c.meter->hold[0].get(), 0.3f);
        EXPECT_FLOAT_EQ(c.hold(), 0.3f);  // held until asked
        c.meter->restart_hold.ask();
        c.publish();
        EXPECT_FLOAT_EQ(c.meter->hold[0].get(), 0.3f);  // the period's value
        EXPECT_FLOAT_EQ(c.hold(), 1.0f);                // and a new period
        EXPECT_FALSE(c.meter->restart_hold.pending());
        EXPECT_EQ(c.meter->blocks.load(), 2u);
    }
}

TEST(ModuleMeters, LevelOwnersRestartTheirHoldsOnRequest) {
    BassBoostModule boost(nullptr);
    boost.held_out_right = 0.9f;
    boost.restart_held = 0;
    boost.publish_meters();
    EXPECT_FLOAT_EQ(boost.meter_held[3].get(), 0.9f);
    EXPECT_EQ(boost.restart_held, 0);
    // The request waits for the next block's meters, which start the new
    // hold (the bass boost's own tests run the blocks).
    boost.restart_meters.ask();
    boost.publish_meters();
    EXPECT_EQ(boost.restart_held, 0);
    EXPECT_TRUE(boost.restart_meters.pending());
}

}  // namespace
}  // namespace vantrel
