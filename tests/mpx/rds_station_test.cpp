// The station data of the settings into the RDS encoder: every value the
// encoder sends, held to its range; the templates are the encoder's own.
#include "mpx/rds_station.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace vantrel {
namespace {

// A clock pinned at 0, handed to the encoder so that no result depends on when the test runs.
std::time_t fixed_time() { return 0; }

// Reads the PS template back as a string. The buffer has one character beyond kSpecLimit for the
// closing zero, and it starts zeroed, so the conversion ends at the first zero.
std::string ps_of(const RdsEncoder& e) {
    std::vector<char> b(RdsEncoder::kSpecLimit + 1);
    e.copy_ps_spec(b.data(), b.size());
    return b.data();
}
std::string rt_of(const RdsEncoder& e) {
    std::vector<char> b(RdsEncoder::kSpecLimit + 1);
    e.copy_rt_spec(b.data(), b.size());
    return b.data();
}

TEST(RdsStationSettings, EveryValueReachesTheEncoder) {
    RdsEncoder e(&fixed_time);
    RdsStationSettings s;
    s.FmRdsPi = 0xC0DE;
    s.FmRdsPty = 10;
    s.FmRdsDPt = 1;
    s.FmRdsRad = 1;
    s.FmRdsLat = 0;
    s.FmRdsTp = 1;
    s.FmRdsTa = 1;
    s.FmRdsMus = 0;
    s.FmRdsArt = 1;
    s.FmRdsCom = 1;
    s.FmRdsClo = 0;
    s.FmEncRQm = 1;
    // Two slots far apart get different values, so a copy that stops early or repeats one entry
    // fails.
    s.alt_frequency[0] = 12;
    s.alt_frequency[24] = 210;
    apply_station_settings(e, s);
    EXPECT_EQ(e.get_pi(), 0xC0DE);
    EXPECT_EQ(e.get_pty(), 10);
    EXPECT_EQ(e.get_dynamic_pty(), 1);
    EXPECT_EQ(e.get_radiotext_enabled(), 1);
    EXPECT_EQ(e.get_windows1252(), 0);
    EXPECT_EQ(e.get_tp(), 1);
    EXPECT_EQ(e.get_ta(), 1);
    EXPECT_EQ(e.get_music(), 0);
    EXPECT_EQ(e.get_artificial_head(), 1);
    EXPECT_EQ(e.get_compressed(), 1);
    EXPECT_EQ(e.get_clock_time_enabled(), 0);
    EXPECT_EQ(e.get_quadrature(), 1);
    EXPECT_EQ(e.get_alt_frequency(0), 12);
    EXPECT_EQ(e.get_alt_frequency(24), 210);
}

TEST(RdsStationSettings, OutOfRangeValuesAreHeldAndTheTemplatesStayTheEncoders) {
    struct Case {
        int32_t pi, pty;
        int32_t want_pi, want_pty;
    };
    // Values are clamped, not masked: 0x12345 gives 0xFFFF rather than its low 16 bits 0x2345, and
    // 40 gives 31 rather than 40 & 31 = 8. Negatives give 0; the last row passes unchanged, with
    // 31 the highest type kept.
    const Case cases[] = {{-5, -1, 0, 0}, {0x12345, 40, 0xFFFF, 31}, {0x1234, 31, 0x1234, 31}};
    for (const Case& c : cases) {
        RdsEncoder e(&fixed_time);
        // Set before the settings are applied, so the checks below show that applying them leaves
        // both templates alone.
        e.set_ps_spec("DEFAULT", 0, 0);
        e.set_rt_spec("DEFAULT TEXT", 0, 0);
        RdsStationSettings s;
        s.FmRdsPi = c.pi;
        s.FmRdsPty = c.pty;
        apply_station_settings(e, s);
        EXPECT_EQ(e.get_pi(), c.want_pi) << c.pi;
        EXPECT_EQ(e.get_pty(), c.want_pty) << c.pty;
        EXPECT_EQ(ps_of(e), "DEFAULT");
        EXPECT_EQ(rt_of(e), "DEFAULT TEXT");
    }
}

}  // namespace
}  // namespace vantrel
