// The RDS encoder: its oscillator tables, the bit clock and biphase symbols,
// the station accessors, and a receiver written here from the RDS standard
// (biphase decision per bit, differential decoding, block sync by syndrome)
// that reads PI, PS, RadioText and clock time back from the baseband data.
#include "mpx/rds_encoder.h"

#include "tests/mpx/rds_receiver.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace vantrel {
namespace {

using rds_receiver::receive;
using rds_receiver::Received;

constexpr double kTwoPi = 6.283185307179586476925286766559;

std::time_t g_now = 0;
std::time_t fixed_now() { return g_now; }

void set_clock(int year, int month, int day, int hour, int minute, int second) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    g_now = ::timegm(&t);
}

// ------------------------------------------------------------ tables

TEST(RdsEncoderTables, LengthsAndBitSamplesByRate) {
    struct Case {
        float rate;
        bool polar;
        int length;  // 0: running-phase oscillator
        int bit_samples;
    };
    const Case cases[] = {
        {44100.0f, false, 441, 37},      {48000.0f, false, 48, 40},    {96000.0f, false, 96, 81},
        {176400.0f, false, 882, 149},    {192000.0f, false, 192, 162}, {228000.0f, false, 12, 192},
        {192000.0f, true, 768, 98},      {250000.0f, true, 8, 128},    {44100.5f, false, 0, 37},
        {191999.0f, false, 191999, 162}, {192001.0f, false, 0, 162},
    };
    for (const Case& c : cases) {
        RdsEncoder e(&fixed_now);
        e.set_polar_stereo(c.polar ? 1 : 0);
        e.set_sample_rate(c.rate);
        EXPECT_EQ(e.table_length(), c.length) << c.rate << (c.polar ? " polar" : "");
        EXPECT_EQ(e.symbol_length(), c.bit_samples) << c.rate;
        EXPECT_FLOAT_EQ(e.base_frequency(), c.polar ? 31250.0f : 19000.0f);
    }
    EXPECT_EQ(RdsEncoder::gcd(19000, 44100), 100);
    EXPECT_EQ(RdsEncoder::gcd(31250, 192000), 250);
}

// The oscillators against the formulas: sample n is table entry n + 1. The
// phase of entry i is i x (1/R) x f in double precision with 1/R the rate's
// reciprocal in single precision (a double reciprocal puts the late entries
// of a 44,100 Hz table about 3e-5 away).
TEST(RdsEncoderTables, OscillatorsFollowTheBasePhase) {
    struct Case {
        float rate;
        bool polar;
        bool quadrature;
    };
    const Case cases[] = {{228000.0f, false, false},
                          {192000.0f, false, true},
                          {192000.0f, true, false},
                          {44100.0f, false, false}};
    for (const Case& c : cases) {
        RdsEncoder e(&fixed_now);
        e.set_option_word(1);
        e.set_polar_stereo(c.polar ? 1 : 0);
        e.set_quadrature(c.quadrature ? 1 : 0);
        e.set_sample_rate(c.rate);
        const double f = c.polar ? 31250.0 : 19000.0;
        const double k = c.polar ? 1.0 : 2.0;
        const double phi = c.quadrature ? kTwoPi / 4 : 0.0;
        const auto inverse = static_cast<double>(1.0f / c.rate);
        const int length = e.table_length();
        for (int n = 0; n < 3 * length; ++n) {
            const RdsOscillators o = e.generate_bits();
            const double w = kTwoPi * (static_cast<double>((n + 1) % length) * inverse * f);
            ASSERT_NEAR(o.pilot, std::sin(w), 2e-6) << c.rate << " n " << n;
            ASSERT_NEAR(o.subcarrier_sin, std::sin(k * w), 2e-6);
            ASSERT_NEAR(o.subcarrier_cos, std::cos(k * w), 2e-6);
            ASSERT_NEAR(o.rds_carrier, std::sin(3 * w + phi), 2e-6);
        }
    }
}

TEST(RdsEncoderTables, QuadratureTakesEffectAtTheNextRateCall) {
    RdsEncoder e(&fixed_now);
    e.set_option_word(1);
    e.set_sample_rate(228000.0f);
    e.set_quadrature(1);
    EXPECT_FLOAT_EQ(e.get_carrier_phase(), 0.0f);
    EXPECT_NEAR(e.generate_bits().rds_carrier, std::sin(3 * kTwoPi / 12), 1e-6);
    e.set_sample_rate(228000.0f);
    EXPECT_NEAR(e.get_carrier_phase(), kTwoPi / 4, 1e-6);
    // The rebuilt tables start again at the first entry.
    EXPECT_NEAR(e.generate_bits().rds_carrier, std::sin(3 * kTwoPi / 12 + kTwoPi / 4), 1e-6);
}

TEST(RdsEncoderTables, PilotHasExactlyTheBaseFrequency) {
    for (float rate : {192000.0f, 44100.0f, 44100.5f}) {
        RdsEncoder e(&fixed_now);
        e.set_sample_rate(rate);
        const int n = static_cast<int>(rate) * 2;
        int crossings = 0;
        float last = e.generate_bits().pilot;
        for (int i = 1; i < n; ++i) {
            const float p = e.generate_bits().pilot;
            if (last < 0.0f && p >= 0.0f) ++crossings;
            last = p;
        }
        EXPECT_NEAR(crossings, 38000, 1) << rate;
    }
}

// Locked carriers play out in place of the oscillators, each value in its
// place and in the order queued; the tables go on where they stopped.
TEST(RdsEncoderTables, LockedCarriersPlayOutInPlaceOfTheOscillators) {
    RdsEncoder e(&fixed_now);
    e.set_option_word(1);
    e.set_sample_rate(228000.0f);
    const RdsOscillators own = e.generate_bits();
    for (int n = 0; n < 3; ++n) {
        const float b = 0.1f * static_cast<float>(n + 1);
        e.push_locked_carriers({b, b + 0.01f, b + 0.02f, b + 0.03f, b + 0.04f});
    }
    EXPECT_EQ(e.queued_locked_carriers(), 3);
    for (int n = 0; n < 3; ++n) {
        const float b = 0.1f * static_cast<float>(n + 1);
        const RdsOscillators o = e.generate_bits();
        EXPECT_EQ(o.pilot, b) << n;
        EXPECT_EQ(o.subcarrier_sin, b + 0.01f) << n;
        EXPECT_EQ(o.rds_carrier, b + 0.02f) << n;
        EXPECT_EQ(o.rds_data, b + 0.03f) << n;
        EXPECT_EQ(o.subcarrier_cos, b + 0.04f) << n;
    }
    EXPECT_EQ(e.queued_locked_carriers(), 0);
    // Table entry 2 follows entry 1, as if the queued samples were not there.
    EXPECT_NEAR(e.generate_bits().pilot, std::sin(kTwoPi * 2 / 12), 1e-6);
    EXPECT_NEAR(own.pilot, std::sin(kTwoPi / 12), 1e-6);
}

// ------------------------------------------------------------ bit clock

// Bit starts are the samples where the data is exactly 0 (the sine of a
// symbol begins there).
std::vector<int> bit_starts(RdsEncoder& e, int samples) {
    std::vector<int> starts;
    for (int i = 0; i < samples; ++i) {
        if (e.generate_bits().rds_data == 0.0f) starts.push_back(i);
    }
    return starts;
}

TEST(RdsEncoderBits, ANewBitEvery16BasePeriods) {
    RdsEncoder e(&fixed_now);
    e.set_option_word(1);
    e.set_sample_rate(192000.0f);
    const std::vector<int> starts = bit_starts(e, 192000 * 2);
    ASSERT_GT(starts.size(), 2000u);
    std::map<int, int> gaps;
    // Skip the silence before the first bit.
    std::size_t first = 0;
    while (first + 1 < starts.size() && starts[first + 1] - starts[first] < 100) ++first;
    for (std::size_t i = first + 1; i < starts.size(); ++i) ++gaps[starts[i] - starts[i - 1]];
    EXPECT_EQ(gaps.size(), 2u);
    EXPECT_GT(gaps[161], 0);
    EXPECT_GT(gaps[162], 0);
    const double mean = double(starts.back() - starts[first]) / double(starts.size() - 1 - first);
    EXPECT_NEAR(mean, 192000.0 / 1187.5, 0.01);
}

TEST(RdsEncoderBits, TheBitClockRunsWhileRdsIsOff) {
    RdsEncoder e(&fixed_now);
    e.set_sample_rate(192000.0f);
    e.set_ps_spec("ABCDEFGH", 0, 0);
    for (int i = 0; i < 192000; ++i) {
        const RdsOscillators o = e.generate_bits();
        ASSERT_EQ(o.rds_carrier, 0.0f);
        ASSERT_EQ(o.rds_data, 0.0f);
    }
    // About 1,187 bits: 11 groups.
    EXPECT_GE(e.scheduler().counter().count, 11);
}

// ------------------------------------------------------------ accessors

TEST(RdsEncoderSettings, TransientValuesAreSentButNotKept) {
    RdsEncoder e(&fixed_now);
    EXPECT_EQ(e.get_pi(), 0xFFFF);
    EXPECT_EQ(e.get_music(), 1);
    EXPECT_EQ(e.get_clock_time_enabled(), 1);
    EXPECT_EQ(e.get_windows1252(), 1);
    e.set_pi(0x1234, 0);
    e.set_pi(0x4321, 1);
    EXPECT_EQ(e.get_pi(), 0x1234);
    for (int s = 0; s < RdsGroupScheduler::kSources; ++s)
        EXPECT_EQ(e.scheduler().builder(s).station.pi.load(), 0x4321);
    e.set_tp(1, 1);
    EXPECT_EQ(e.get_tp(), 0);
    EXPECT_EQ(e.scheduler().builder(2).station.tp.load(), 1);
    e.set_stereo_flag(0, 0);
    EXPECT_EQ(e.get_stereo_flag(), 0);
    EXPECT_EQ(e.scheduler().builder(0).station.stereo.load(), 0);
    e.set_alt_frequency(24, 300, 0);
    EXPECT_EQ(e.get_alt_frequency(24), 300);
    e.set_alt_frequency(25, 7, 0);
    e.set_alt_frequency(-1, 7, 0);
    EXPECT_EQ(e.get_alt_frequency(25), 0);
    EXPECT_EQ(e.get_alt_frequency(-1), 0);
    e.set_windows1252(0);
    EXPECT_EQ(e.get_windows1252(), 0);
    EXPECT_EQ(e.scheduler().builder(1).station.windows1252.load(), 0);
    e.set_radiotext_enabled(1, 1);
    EXPECT_EQ(e.get_radiotext_enabled(), 0);
    EXPECT_EQ(e.scheduler().radiotext_enabled.load(), 1);
}

// The clock-time text for display: every clock-time group (one in the
// first group of second 0 of a minute) writes the text and raises its change
// byte, which the third text's getter takes and clears; the PS and
// RadioText changes, which come and go meanwhile, are not the third text's.
TEST(RdsEncoderTexts, EveryClockTimeGroupRaisesTheThirdTextsChangeByteOnce) {
    set_clock(2026, 12, 17, 9, 5, 0);  // as VANTREL_RDS_TIME=1797498300 gives it
    RdsEncoder e(&fixed_now);
    e.set_option_word(1);
    e.set_radiotext_enabled(1, 0);
    e.set_clock_time_enabled(1);
    e.set_ps_spec("ABCDEFGH", 0, 0);
    e.set_rt_spec("HELLO RADIO", 0, 0);
    bool changed = true;
    EXPECT_EQ(e.third_text(&changed).length, 0);
    EXPECT_FALSE(changed);
    struct Minute {
        int advance;  // seconds added to the clock before the groups
        const char* text;
    };
    const Minute minutes[] = {{0, "2026/12/17   9:05 + 00:00"}, {60, "2026/12/17   9:06 + 00:00"}};
    for (const Minute& m : minutes) {
        SCOPED_TRACE(m.text);
        g_now += m.advance;
        int raised = 0, other_changes = 0;
        for (int bit = 0; bit < 104 * 40; ++bit) {  // 40 groups in the same minute
            e.scheduler().next_bit();
            bool ps = false, rt = false;
            e.ps_text(&ps);
            e.radiotext(&rt);
            other_changes += (ps ? 1 : 0) + (rt ? 1 : 0);
            e.third_text(&changed);
            raised += changed ? 1 : 0;
        }
        EXPECT_EQ(raised, 1);
        const RdsAirTexts::AirText third = e.third_text(&changed);
        EXPECT_FALSE(changed);
        ASSERT_NE(third.text, nullptr);
        EXPECT_STREQ(third.text, m.text);
        EXPECT_EQ(third.length, static_cast<int32_t>(std::strlen(m.text)));
        if (m.advance == 0) {
            EXPECT_GT(other_changes, 0) << "the PS and RadioText moved on meanwhile";
        }
    }
}

// The PS and RadioText displays show what the texts' DynamicTexts hold:
// the segment each builder sends, of the segment width, with the
// DynamicText's own change flag (the builder keeps its own).
TEST(RdsEncoderTexts, PsAndRadioTextShowTheSegmentOnAirThroughTheirDynamicTexts) {
    set_clock(2026, 12, 17, 9, 5, 30);
    RdsEncoder e(&fixed_now);
    e.set_option_word(1);
    e.set_radiotext_enabled(1, 0);
    e.set_clock_time_enabled(0);
    e.set_ps_spec("ABCDEFGH", 0, 0);
    e.set_rt_spec("HELLO RADIO", 0, 0);
    bool changed = true;
    EXPECT_EQ(e.ps_text(&changed).text, nullptr);  // nothing sent yet
    EXPECT_FALSE(changed);
    RdsGroupScheduler& s = e.scheduler();
    struct Source {
        int number;
        RdsAirTexts::AirText (RdsEncoder::*getter)(bool*);
        std::string shown;
    };
    const Source sources[] = {{0, &RdsEncoder::ps_text, "ABCDEFGH"},
                              {1, &RdsEncoder::radiotext, "HELLO RADIO" + std::string(53, '\r')}};
    for (const Source& src : sources) {
        SCOPED_TRACE(src.number);
        for (int bit = 0; bit < 104 * 40 && s.text(src.number).segment_index() < 0; ++bit)
            s.next_bit();
        ASSERT_GE(s.text(src.number).segment_index(), 0);
        const RdsGroupBuilder& b = s.builder(src.number);
        EXPECT_EQ(s.text(src.number).segment_index(), b.segment_index);
        const RdsAirTexts::AirText shown = (e.*src.getter)(&changed);
        EXPECT_TRUE(changed);
        ASSERT_NE(shown.text, nullptr);
        EXPECT_EQ(shown.length, s.text(src.number).segment_width());
        EXPECT_EQ(std::string(shown.text, size_t(shown.length)), src.shown);
        EXPECT_EQ(b.text_changed.load(), 1);  // the builder's flag is not the display's
        (e.*src.getter)(&changed);
        EXPECT_FALSE(changed);
    }
    // A new PS text reaches the display once its segment goes on air.
    e.set_ps_spec("DISPLAY", 1, 0);
    const RdsAirTexts::AirText before = e.ps_text(&changed);
    ASSERT_NE(before.text, nullptr);
    for (int bit = 0; bit < 104 * 400 && !changed; ++bit) {
        s.next_bit();
        e.ps_text(&changed);
    }
    ASSERT_TRUE(changed);
    const RdsAirTexts::AirText now = e.ps_text(&changed);
    EXPECT_FALSE(changed);
    ASSERT_NE(now.text, nullptr);
    EXPECT_EQ(std::string(now.text, size_t(now.length)),
              std::string(s.model(0).segment(s.builder(0).segment_index), 8));
    EXPECT_EQ(std::string(now.text, 7), "DISPLAY");
}

// The texts' time fields read the texts' clock and the clock-time groups
// the encoder's own, which the texts read too when no clock of their own is
// given: one second apart, the PS shows the texts' minute while the
// clock-time group waits for the encoder's second 0.
TEST(RdsEncoderTexts, TheTextsReadTheirOwnClockWhenOneIsGiven) {
    set_clock(2026, 12, 17, 9, 5, 0);
    const std::time_t edge = g_now;
    struct Case {
        const char* what;
        std::time_t groups;  // the encoder's clock
        bool own;            // the texts have their own clock, at the minute's edge
        const char* ps;      // on air
        bool clock_time;     // a clock-time group goes out
    };
    const Case cases[] = {
        {"the texts' own clock a second ahead", edge - 1, true, "  0500  ", false},
        {"one clock before the edge", edge - 1, false, "  0459  ", false},
        {"one clock at the edge", edge, false, "  0500  ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RdsEncoder e(&fixed_now);
        const std::time_t groups = c.groups;
        e.set_time_source([groups] { return groups; },
                          c.own ? RdsTimeSource([edge] { return edge; }) : nullptr);
        e.set_option_word(1);
        e.set_clock_time_enabled(1);
        e.set_ps_spec("\\T02m\\T02s", 0, 0);
        RdsGroupScheduler& s = e.scheduler();
        for (int bit = 0; bit < 104 * 20; ++bit) s.next_bit();
        EXPECT_EQ(std::string(s.builder(0).segment_text(), 8), c.ps);
        bool changed = false;
        e.third_text(&changed);
        EXPECT_EQ(changed, c.clock_time);
    }
}

TEST(RdsEncoderSettings, TemplatesAreKeptToTheirLimit) {
    RdsEncoder e(&fixed_now);
    const std::string longest(RdsEncoder::kSpecLimit + 100, 'p');
    e.set_ps_spec(longest.c_str(), 0, 0);
    std::vector<char> out(RdsEncoder::kSpecLimit + 1, 'x');
    e.copy_ps_spec(out.data(), out.size());
    EXPECT_EQ(std::strlen(out.data()), RdsEncoder::kSpecLimit);
    char small[8];
    e.copy_ps_spec(small, sizeof small);
    EXPECT_STREQ(small, "ppppppp");
    e.set_rt_spec("kept", 0, 0);
    e.set_rt_spec("transient", 0, 1);
    e.copy_rt_spec(out.data(), out.size());
    EXPECT_STREQ(out.data(), "kept");
    e.set_rt_spec(nullptr, 0, 0);
    e.copy_rt_spec(out.data(), out.size());
    EXPECT_STREQ(out.data(), "");
}

// Only the encoder's own copy of a template is cut to 8,192 characters: the
// text goes on air whole, so a part beyond the limit comes round too.
TEST(RdsEncoderSettings, ATemplateBeyondTheLimitGoesOnAirWhole) {
    set_clock(2026, 12, 17, 9, 5, 7);
    RdsEncoder e(&fixed_now);
    e.set_clock_time_enabled(0);
    const std::string spec = "1s:" + std::string(RdsEncoder::kSpecLimit, 'A') + "/1s:ONAIR";
    e.set_ps_spec(spec.c_str(), 0, 0);
    std::vector<char> kept(RdsEncoder::kSpecLimit + 1);
    e.copy_ps_spec(kept.data(), kept.size());
    EXPECT_EQ(std::string(kept.data()), spec.substr(0, RdsEncoder::kSpecLimit));
    RdsGroupScheduler& s = e.scheduler();
    bool first = false, second = false;
    for (int bit = 0; bit < 104 * 60 && !second; ++bit) {  // 1 s is 12 groups
        s.next_bit();
        const std::string on_air = s.builder(0).segment_text();
        first = first || on_air == "AAAAAAAA";
        second = on_air == " ONAIR  ";
    }
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
}

// ------------------------------------------------------------ a receiver

std::vector<float> baseband(RdsEncoder& e, int samples) {
    std::vector<float> data(static_cast<std::size_t>(samples));
    for (float& d : data) d = e.generate_bits().rds_data;
    return data;
}

TEST(RdsEncoderReceiver, DecodesPiPsRadioTextAndClockTime) {
    struct Case {
        float rate;
        bool polar;
        bool clock_time;
    };
    const Case cases[] = {
        {192000.0f, false, true}, {192000.0f, false, false}, {228000.0f, false, true},
        {192000.0f, true, true},  {44100.5f, false, true},   {176400.0f, false, false},
    };
    for (const Case& c : cases) {
        set_clock(2026, 12, 17, 9, 5, 0);
        RdsEncoder e(&fixed_now);
        e.set_option_word(1);
        e.set_polar_stereo(c.polar ? 1 : 0);
        e.set_sample_rate(c.rate);
        e.set_pi(0x1234, 0);
        e.set_pty(10, 0);
        e.set_tp(1, 0);
        e.set_radiotext_enabled(1, 0);
        e.set_clock_time_enabled(c.clock_time ? 1 : 0);
        e.set_ps_spec("ABCDEFGH", 0, 0);
        e.set_rt_spec("HELLO RADIO", 0, 0);
        const double base = c.polar ? 31250.0 : 19000.0;
        const double bit_samples = 16.0 * c.rate / base;
        const int samples = static_cast<int>(bit_samples * 104 * 30);  // 30 groups
        const Received r = receive(baseband(e, samples), bit_samples);
        SCOPED_TRACE(testing::Message()
                     << c.rate << (c.polar ? " polar" : "") << (c.clock_time ? " CT" : ""));
        EXPECT_GE(r.groups, 27);
        EXPECT_EQ(r.bad_groups, 0);
        EXPECT_EQ(r.pi, 0x1234u);
        EXPECT_EQ(r.ps, "ABCDEFGH");
        EXPECT_EQ(r.radiotext.substr(0, 12), "HELLO RADIO\r");
        EXPECT_GE(r.types.at(2), 3);
        if (!c.clock_time) {
            EXPECT_TRUE(r.clock_groups.empty());
            continue;
        }
        // One clock-time group in the minute: MJD 61,391, 9:05 UTC, offset 0.
        ASSERT_EQ(r.clock_groups.size(), 1u);
        const auto& ct = r.clock_groups[0];
        EXPECT_EQ(((ct[1] & 3u) << 15) | (ct[2] >> 1), 61391u);
        EXPECT_EQ(((ct[2] & 1u) << 4) | (ct[3] >> 12), 9u);
        EXPECT_EQ((ct[3] >> 6) & 63u, 5u);
        EXPECT_EQ(ct[3] & 63u, 0u);
    }
}

// The settings' templates replace the ones the encoder holds (the engine's
// defaults) as they reach it, without a restart: groups 0A and 2A carry
// theirs from the first group on, an empty template as blanks.
TEST(RdsEncoderReceiver, SettingsTemplatesReplaceTheDefaultsOnAir) {
    struct Case {
        const char* ps;
        const char* rt;
        const char* want_ps;
        const char* want_rt;  // the start of the RadioText
    };
    const Case cases[] = {
        {"RADIO 1", "Morning show", "RADIO 1 ", "Morning show\r"},
        {"STATION", "", "STATION ", " "},
        {"", "Traffic", "        ", "Traffic\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.ps << "\" \"" << c.rt << '"');
        set_clock(2026, 12, 17, 9, 5, 7);
        RdsEncoder e(&fixed_now);
        e.set_option_word(1);
        e.set_sample_rate(192000.0f);
        e.set_radiotext_enabled(1, 0);
        e.set_ps_spec("2s:VAN/2s:TREL", 0, 0);
        e.set_rt_spec("60s:Default text", 0, 0);
        e.set_ps_spec(c.ps, 0, 0);
        e.set_rt_spec(c.rt, 0, 0);
        const double bit_samples = 16.0 * 192000.0 / 19000.0;
        const Received r =
            receive(baseband(e, static_cast<int>(bit_samples * 104 * 40)), bit_samples);
        EXPECT_GE(r.groups, 37);
        EXPECT_EQ(r.bad_groups, 0);
        EXPECT_EQ(r.ps, c.want_ps);
        EXPECT_EQ(r.radiotext.substr(0, std::strlen(c.want_rt)), c.want_rt);
        EXPECT_EQ(r.radiotext.find("Default"), std::string::npos);
    }
}

TEST(RdsEncoderReceiver, MalformedTemplatesNeverBreakTheStream) {
    set_clock(2026, 12, 17, 9, 5, 7);
    std::string controls;
    for (int i = 0; i < 8192; ++i) controls.push_back(static_cast<char>(1 + i % 31));
    std::string markers;
    const char* pieces[] = {"\\T", "/", "\\+TI", "<", "|", "\\-", "\\F\"", ":", "\\D0", "\\q"};
    for (int i = 0; markers.size() < 9000; ++i) markers += pieces[i % 10];
    const std::string specs[] = {std::string(8192, '/'), std::string(8192, '\\'), controls, markers,
                                 std::string(8192, ' ')};
    for (const std::string& spec : specs) {
        RdsEncoder e(&fixed_now);
        e.set_option_word(1);
        e.set_radiotext_enabled(1, 0);
        e.set_pi(0x2222, 0);
        e.set_ps_spec(spec.c_str(), 0, 0);
        e.set_rt_spec(spec.c_str(), 0, 0);
        const double bit_samples = 16.0 * 192000.0 / 19000.0;
        const Received r =
            receive(baseband(e, static_cast<int>(bit_samples * 104 * 12)), bit_samples);
        EXPECT_GE(r.groups, 10);
        EXPECT_EQ(r.bad_groups, 0);
        EXPECT_EQ(r.pi, 0x2222u);
    }
}

// The configuration tick may change the rate while the multiplex thread
// generates: the generator only ever reads a complete table set (the
// thread sanitizer build checks the hand-over).
TEST(RdsEncoderThreads, RateChangesWhileGenerating) {
    RdsEncoder e(&fixed_now);
    e.set_option_word(1);
    std::atomic<bool> done{false};
    std::thread generator([&] {
        for (int i = 0; i < 400000; ++i) {
            const RdsOscillators o = e.generate_bits();
            if (!(std::fabs(o.pilot) <= 1.0f && std::fabs(o.rds_data) <= 1.0f)) {
                ADD_FAILURE() << "sample " << i;
                break;
            }
        }
        done = true;
    });
    const float rates[] = {192000.0f, 44100.0f, 228000.0f, 44100.5f};
    for (int i = 0; !done; ++i) {
        e.set_quadrature(static_cast<uint8_t>(i & 1));
        e.set_polar_stereo(static_cast<uint8_t>((i >> 1) & 1));
        e.set_sample_rate(rates[i % 4]);
        e.set_ps_spec(i % 2 == 0 ? "ONE/TWO" : "THREE", 1, 0);
    }
    generator.join();
}

}  // namespace
}  // namespace vantrel
