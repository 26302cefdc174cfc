// The RDS groups: checkwords, the fields of groups 0A, 2A, 3A, 12A and 4A,
// the character conversion, and the scheduler's choice of source and its
// segment timing. Checkwords are checked against a long division by the
// RDS generator polynomial written here, apart from the builder's table.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "mpx/rds_group_builder.h"
#include "mpx/rds_group_scheduler.h"
#include "mpx/rds_text_segments.h"

namespace vantrel {
namespace {

// g(x) = x^10 + x^8 + x^7 + x^5 + x^4 + x^3 + 1 and the offset words of the
// RDS standard, written out for the tests.
constexpr uint32_t kPoly =
    (1u << 10) | (1u << 8) | (1u << 7) | (1u << 5) | (1u << 4) | (1u << 3) | 1u;
constexpr uint32_t kOffsetA = 0x0FC, kOffsetB = 0x198, kOffsetC = 0x168, kOffsetD = 0x1B4;

// The remainder of a polynomial of up to 26 bits divided by g(x).
uint32_t remainder_of(uint32_t bits) {
    for (int b = 25; b >= 10; --b) {
        if ((bits >> b) & 1u) bits ^= kPoly << (b - 10);
    }
    return bits & 0x3FF;
}

uint32_t reference_block(uint32_t info, uint32_t offset) {
    info &= 0xFFFF;
    return (info << 10) | (remainder_of(info << 10) ^ offset);
}

std::time_t g_now = 0;
std::time_t fixed_now() { return g_now; }

void set_clock(const char* tz, int year, int month, int day, int hour, int minute, int second) {
    ::setenv("TZ", tz, 1);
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

using Info = std::array<uint32_t, 4>;

// The information words of a built group, each block's checkword verified.
Info infos(const RdsGroup& g) {
    const uint32_t offsets[4] = {kOffsetA, kOffsetB, kOffsetC, kOffsetD};
    Info out{};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(remainder_of(g[static_cast<std::size_t>(i)]), offsets[i]) << "block " << i + 1;
        out[static_cast<std::size_t>(i)] = g[static_cast<std::size_t>(i)] >> 10;
    }
    return out;
}

void set_station(RdsGroupStation& s) {
    s.pi = 0x1234;
    s.pty = 10;
    s.tp = 1;
    s.ta = 0;
    s.music = 1;
    s.stereo = 1;
}

// ------------------------------------------------------------ checkwords

TEST(RdsCheckword, MatchesTheGeneratorPolynomial) {
    EXPECT_EQ(rds_checkword(0, kRdsOffsetA), 252u);
    EXPECT_EQ(rds_checkword(0x0001, 0), 0x5B9u);
    EXPECT_EQ(kRdsOffsetA, kOffsetA);
    EXPECT_EQ(kRdsOffsetB, kOffsetB);
    EXPECT_EQ(kRdsOffsetC, kOffsetC);
    EXPECT_EQ(kRdsOffsetD, kOffsetD);
    const uint32_t offsets[] = {0, kOffsetA, kOffsetB, kOffsetC, kOffsetD};
    for (uint32_t info = 0; info < 0x10000; info += 7) {
        for (uint32_t off : offsets)
            ASSERT_EQ(rds_checkword(info, off), reference_block(info, off)) << info;
    }
    EXPECT_EQ(rds_checkword(0x12345, kOffsetB),
              reference_block(0x2345, kOffsetB));  // higher bits ignored
}

TEST(RdsCharacters, Windows1252Conversion) {
    struct Case {
        uint8_t byte;
        uint8_t code;
    };
    const Case cases[] = {{0xE9, 0x82}, {0x24, 0xAB}, {0xBA, 0xB0}, {'A', 'A'},
                          {0xA4, 0x24}, {0xDF, 0x8D}, {0xB2, 0xB2}, {0x92, 0x92},
                          {0x7C, 0x7C}, {0x60, 0x60}, {0xAF, 0x7E}, {0xF1, 0x9A}};
    for (const Case& c : cases) EXPECT_EQ(rds_character(c.byte), c.code) << int(c.byte);
}

// ------------------------------------------------------------ builders

struct PsFixture {
    TextSegments model{8, true};
    GroupCounter counter;
    RdsGroupBuilder b;
    PsFixture(const char* text) {
        b.init(RdsGroupBuilder::kSourcePs, &model, &counter, &fixed_now);
        set_station(b.station);
        model.load("", text, 0, 0, 3.0f, true, true);
        b.next_segment();
        b.segment_index = 0;
        b.position = 0;
    }
    Info build() {
        RdsGroup g{};
        EXPECT_TRUE(b.build_group(g));
        return infos(g);
    }
};

TEST(RdsGroupBuilder, PsGroupsCarryTheFlagsAndCharacters) {
    PsFixture f("ABCDEFGH");
    const std::array<uint32_t, 4> segment_di = {0, 0, 0, 4};  // only the stereo flag is set
    for (uint32_t seg = 0; seg < 4; ++seg) {
        const Info g = f.build();
        EXPECT_EQ(g[0], 0x1234u);
        EXPECT_EQ(g[1], 1024u + 320u + 8u + segment_di[seg] + seg);
        EXPECT_EQ(g[2], 224u * 256u + 205u);  // no alternative frequencies
        EXPECT_EQ(g[3], ('A' + 2 * seg) * 256u + 'B' + 2 * seg);
    }
    EXPECT_EQ(f.b.station.stereo.load(), 1);
    RdsGroup g{};
    EXPECT_FALSE(f.b.build_group(g));  // the segment is used up
    EXPECT_EQ(f.counter.count, 4);

    // The fourth group of the worked example.
    PsFixture again("ABCDEFGH");
    Info fourth{};
    for (int i = 0; i < 4; ++i) fourth = again.build();
    EXPECT_EQ(fourth[1], 1359u);
    EXPECT_EQ(fourth[3], 0x4748u);
}

TEST(RdsGroupBuilder, DecoderIdentificationBitBySegment) {
    PsFixture f("ABCDEFGH");
    f.b.station.stereo = 0;
    f.b.station.dynamic_pty = 1;
    f.b.station.compressed = 0;
    f.b.station.artificial_head = 1;
    std::vector<uint32_t> di;
    for (int i = 0; i < 4; ++i) di.push_back((f.build()[1] >> 2) & 1u);
    EXPECT_EQ(di, (std::vector<uint32_t>{1, 0, 1, 0}));
}

TEST(RdsGroupBuilder, AlternativeFrequencyList) {
    struct Case {
        std::vector<int> entries;
        std::vector<uint32_t> block3;  // of consecutive groups
    };
    const Case cases[] = {
        {{1, 300}, {226 * 256 + 1, 250 * 256 + 96, 226 * 256 + 1, 250 * 256 + 96}},
        {{0, 5, 0}, {225 * 256 + 5, 225 * 256 + 5}},
        {{7, 8}, {226 * 256 + 7, 8 * 256 + 205, 226 * 256 + 7}},
        {{}, {224 * 256 + 205, 224 * 256 + 205}},
    };
    for (const Case& c : cases) {
        PsFixture f("ABCDEFGH");
        for (std::size_t i = 0; i < c.entries.size(); ++i)
            f.b.station.alt_frequency[i] = c.entries[i];
        for (std::size_t i = 0; i < c.block3.size(); ++i) {
            if (f.b.position >= 8) {
                f.b.next_segment();
                f.b.segment_index = 0;
                f.b.position = 0;
            }
            EXPECT_EQ(f.build()[2], c.block3[i]) << "group " << i;
        }
    }
}

struct RtFixture {
    TextSegments model{64, false};
    GroupCounter counter;
    RdsGroupBuilder b;
    RtFixture() {
        b.init(RdsGroupBuilder::kSourceRadioText, &model, &counter, &fixed_now);
        set_station(b.station);
    }
    // Loads a text and starts a pass over its first segment.
    void load(DynamicText& d, const char* spec) {
        d.set_spec(spec);
        d.restart();
        std::vector<char> prefix(DynamicText::kPrefixOut), text(DynamicText::kTextOut);
        int scroll = 0, split = 0;
        ASSERT_TRUE(d.expand(prefix.data(), text.data(), scroll, split));
        model.load(prefix.data(), text.data(), scroll, split, 30.0f, d.whole_spec(), false);
        model.rt_plus_tags = d.tag_records();
        b.segment_index = 0;
        b.position = -2;
    }
    std::vector<Info> pass() {
        std::vector<Info> out;
        RdsGroup g{};
        while (b.build_group(g)) out.push_back(infos(g));
        return out;
    }
};

TEST(RdsGroupBuilder, RadioTextEndsAtTheCarriageReturnAndFlipsAB) {
    RtFixture f;
    DynamicText d(true, &fixed_now);
    f.load(d, "HELLO");
    std::vector<Info> groups = f.pass();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0][1], 0x2000u + 1024 + 320 + 0 * 16 + 0);  // A/B 0 on the first text
    EXPECT_EQ(groups[0][2], 'H' * 256u + 'E');
    EXPECT_EQ(groups[0][3], 'L' * 256u + 'L');
    EXPECT_EQ(groups[1][1], 0x2000u + 1024 + 320 + 0 * 16 + 1);
    EXPECT_EQ(groups[1][2], 'O' * 256u + ' ');
    EXPECT_EQ(groups[1][3], ' ' * 256u + ' ');
    // The same text again keeps the flag; a new one flips it.
    f.load(d, "HELLO");
    EXPECT_EQ((f.pass()[0][1] >> 4) & 1u, 0u);
    f.load(d, "WORLD");
    EXPECT_EQ((f.pass()[0][1] >> 4) & 1u, 1u);

    // 64 characters: 16 groups, addresses 0 to 15.
    f.load(d, std::string(64, 'x').c_str());
    groups = f.pass();
    ASSERT_EQ(groups.size(), 16u);
    EXPECT_EQ(groups[15][1] & 15u, 15u);
}

TEST(RdsGroupBuilder, RadioTextPlusAnnouncementAndTags) {
    RtFixture f;
    DynamicText d(true, &fixed_now);
    f.load(d, "\\+TIABCDEFGHIJ\\- is on");
    std::vector<Info> groups = f.pass();
    ASSERT_GE(groups.size(), 3u);
    EXPECT_EQ(groups[0][1], 0x3000u + 1024 + 320 + 0x18);
    EXPECT_EQ(groups[0][2], 0u);
    EXPECT_EQ(groups[0][3], 0x4BD7u);
    const Info& tags = groups[1];
    EXPECT_EQ(tags[1] >> 11, 0xC000u >> 11);  // group 12A
    const uint32_t toggle = (tags[1] >> 4) & 1u, running = (tags[1] >> 3) & 1u;
    const uint32_t type1 = ((tags[1] & 7u) << 3) | (tags[2] >> 13);
    const uint32_t start1 = (tags[2] >> 7) & 63u, length1 = (tags[2] >> 1) & 63u;
    EXPECT_EQ(type1, 1u);
    EXPECT_EQ(start1, 0u);
    EXPECT_EQ(length1, 9u);
    EXPECT_EQ(running, 1u);
    EXPECT_EQ(toggle, 1u);
    EXPECT_EQ(groups[2][1] >> 12, 2u);  // then the text
    EXPECT_EQ(groups[2][2], 'A' * 256u + 'B');

    // Once announced, a text without tags still opens with 3A and an empty 12A.
    f.load(d, "plain");
    groups = f.pass();
    ASSERT_GE(groups.size(), 2u);
    EXPECT_EQ(groups[0][1] >> 12, 3u);
    EXPECT_EQ(groups[1][1] >> 12, 12u);
    EXPECT_EQ((groups[1][1] >> 3) & 1u, 0u);

    // Never announced and no tags: text groups only.
    RtFixture plain;
    DynamicText p(true, &fixed_now);
    plain.load(p, "plain");
    EXPECT_EQ(plain.pass()[0][1] >> 12, 2u);

    // A tag that starts beyond the 6-bit start field is not sent.
    RtFixture far;
    DynamicText t(true, &fixed_now);
    std::string late(64, ' ');
    late.append("\\+ARlate\\-");
    far.load(t, late.c_str());
    groups = far.pass();
    EXPECT_EQ((groups[1][1] >> 3) & 1u, 0u);
}

TEST(RdsGroupBuilder, ClockTimeGroup) {
    struct Case {
        const char* tz;
        int year, month, day, hour, minute;
        uint32_t mjd;
        int offset_half_hours;
        const char* text;
    };
    const Case cases[] = {
        {"UTC", 2024, 3, 1, 0, 0, 60370, 0, "2024/03/01   0:00 + 00:00"},
        {"UTC", 2026, 12, 17, 9, 5, 61391, 0, "2026/12/17   9:05 + 00:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 2024, 1, 15, 12, 30, 60324, 2, "2024/01/15  12:30 + 01:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 2024, 7, 15, 12, 30, 60506, 4, "2024/07/15  12:30 + 02:00"},
        {"EST5EDT,M3.2.0,M11.1.0", 2024, 1, 15, 3, 0, 60324, -10, "2024/01/15   3:00 - 05:00"},
        {"IST-5:30", 2024, 1, 15, 3, 0, 60324, 11, "2024/01/15   3:00 + 05:30"},
    };
    for (const Case& c : cases) {
        set_clock(c.tz, c.year, c.month, c.day, c.hour, c.minute, 0);
        GroupCounter counter;
        RdsGroupBuilder b;
        b.init(RdsGroupBuilder::kSourceClockTime, nullptr, &counter, &fixed_now);
        set_station(b.station);
        RdsGroup g{};
        ASSERT_TRUE(b.build_group(g));
        const Info i = infos(g);
        EXPECT_EQ(i[1] >> 11, 0x4000u >> 11) << c.tz;
        const uint32_t mjd = ((i[1] & 3u) << 15) | (i[2] >> 1);
        EXPECT_EQ(mjd, c.mjd) << c.tz;
        const uint32_t hour = ((i[2] & 1u) << 4) | (i[3] >> 12);
        EXPECT_EQ(hour, static_cast<uint32_t>(c.hour));
        EXPECT_EQ((i[3] >> 6) & 63u, static_cast<uint32_t>(c.minute));
        const int offset = static_cast<int>(i[3] & 31u) * (((i[3] >> 5) & 1u) != 0 ? -1 : 1);
        EXPECT_EQ(offset, c.offset_half_hours) << c.tz;
        EXPECT_STREQ(b.clock_text(), c.text);
        EXPECT_EQ(counter.count, 1);
    }
}

TEST(RdsGroupCounter, SecondsSinceCountsOneGroupAhead) {
    GroupCounter c;
    c.count = 10;
    EXPECT_NEAR(c.seconds_since(20), 0.0876, 1e-4);
    EXPECT_NEAR(c.seconds_since(10), 0.087578945, 1e-9);
    EXPECT_NEAR(c.seconds_since(0), 11 * 0.087578945, 1e-9);
}

// ------------------------------------------------------------ scheduler

// Groups taken bit by bit from the scheduler, most significant bit first.
struct Stream {
    RdsGroupScheduler s{&fixed_now};
    Stream() {
        for (int i = 0; i < RdsGroupScheduler::kSources; ++i) set_station(s.builder(i).station);
    }
    Info next_group() {
        RdsGroup g{};
        for (auto& block : g) {
            for (int bit = 0; bit < 26; ++bit)
                block = (block << 1) | static_cast<uint32_t>(s.next_bit());
        }
        return infos(g);
    }
    // Group type codes (0 PS, 2 RadioText, 3, 12, 4) of n groups.
    std::vector<int> types(int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(static_cast<int>(next_group()[1] >> 12));
        return out;
    }
};

TEST(RdsGroupScheduler, PsToRadioTextRatioFollowsThePsPasses) {
    set_clock("UTC", 2026, 12, 17, 9, 5, 7);
    Stream st;
    st.s.clock_time_enabled = 0;
    st.s.radiotext_enabled = 1;
    st.s.set_text(0, "ABCDEFGH", false);
    st.s.set_text(1, "RT", false);
    std::vector<int> gaps;  // PS groups between RadioText groups
    int ps = 0;
    for (int type : st.types(400)) {
        if (type == 0) {
            ++ps;
        } else if (type == 2) {
            gaps.push_back(ps);
            ps = 0;
        }
    }
    ASSERT_GE(gaps.size(), 10u);
    // Three PS passes (12 groups) go out at 7:1, up to six at 3:1, then 1:1.
    EXPECT_EQ(gaps[0], 7);
    EXPECT_LE(gaps[1], 7);
    EXPECT_EQ(gaps[2], 3);
    EXPECT_EQ(gaps.back(), 1);
    // The ratio only falls: once a gap is shorter, no longer gap follows.
    for (std::size_t i = 1; i < gaps.size(); ++i) EXPECT_LE(gaps[i], gaps[i - 1]) << i;

    Stream off;
    off.s.clock_time_enabled = 0;
    off.s.set_text(0, "ABCDEFGH", false);
    for (int type : off.types(64)) EXPECT_EQ(type, 0);
}

TEST(RdsGroupScheduler, ClockTimeOnceInSecondZeroOfEachMinute) {
    set_clock("UTC", 2026, 12, 17, 9, 5, 0);
    Stream st;
    st.s.set_text(0, "ABCDEFGH", false);
    auto count_ct = [&](int n) {
        int ct = 0;
        for (int type : st.types(n)) ct += type == 4 ? 1 : 0;
        return ct;
    };
    EXPECT_EQ(count_ct(30), 1);
    set_clock("UTC", 2026, 12, 17, 9, 5, 30);
    EXPECT_EQ(count_ct(30), 0);
    set_clock("UTC", 2026, 12, 17, 9, 6, 0);
    EXPECT_EQ(count_ct(30), 1);
    st.s.clock_time_enabled = 0;
    set_clock("UTC", 2026, 12, 17, 9, 7, 0);
    EXPECT_EQ(count_ct(30), 0);
}

// The groups each PS segment text stays on air.
std::vector<std::pair<std::string, int>> ps_runs(Stream& st, int groups) {
    std::vector<std::pair<std::string, int>> runs;
    std::string segment;
    for (int i = 0; i < groups; ++i) {
        const Info g = st.next_group();
        const int address = static_cast<int>(g[1] & 3u);
        segment.resize(8, ' ');
        segment[static_cast<std::size_t>(address * 2)] = static_cast<char>(g[3] >> 8);
        segment[static_cast<std::size_t>(address * 2 + 1)] = static_cast<char>(g[3] & 0xFF);
        if (address == 3) {
            if (runs.empty() || runs.back().first != segment) runs.emplace_back(segment, 0);
            ++runs.back().second;
        }
    }
    return runs;
}

TEST(RdsGroupScheduler, SegmentsStayForTheirDurationAndRepeats) {
    set_clock("UTC", 2026, 12, 17, 9, 5, 7);
    Stream repeats;
    repeats.s.clock_time_enabled = 0;
    repeats.s.set_text(0, "0s3t:FIRST SECOND", false);
    auto runs = ps_runs(repeats, 4 * 12);
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0], std::make_pair(std::string(" FIRST  "), 3));
    EXPECT_EQ(runs[1], std::make_pair(std::string(" SECOND "), 3));

    Stream timed;
    timed.s.clock_time_enabled = 0;
    timed.s.set_text(0, "10s1t:FIRST SECOND", false);
    runs = ps_runs(timed, 4 * 80);
    ASSERT_GE(runs.size(), 2u);
    const double seconds = runs[0].second * 4 * GroupCounter::kSecondsPerGroup;
    EXPECT_GE(seconds, 10.0);
    EXPECT_LT(seconds, 10.0 + 5 * GroupCounter::kSecondsPerGroup);
}

// A text that becomes empty goes on air as one blank segment; every group
// stays a whole group of the station (no stray bit that would shift every
// later group for a receiver).
TEST(RdsGroupScheduler, AnEmptiedTextKeepsTheGroupAlignment) {
    set_clock("UTC", 2026, 12, 17, 9, 5, 7);
    struct Case {
        const char* name;
        int source;  // the text that becomes empty
    };
    const Case cases[] = {{"PS", 0}, {"RadioText", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stream st;
        st.s.clock_time_enabled = 0;
        st.s.radiotext_enabled = 1;
        st.s.set_text(0, "ABCDEFGH", false);
        st.s.set_text(1, "RADIO TEXT", false);
        for (int i = 0; i < 40; ++i) ASSERT_EQ(st.next_group()[0], 0x1234u) << i;
        st.s.set_text(c.source, "", false);
        std::string ps(8, '?');
        int ps_groups = 0;
        int rt_groups = 0;
        for (int i = 0; i < 200; ++i) {
            const Info g = st.next_group();
            ASSERT_EQ(g[0], 0x1234u) << "group " << i << " is out of alignment";
            const auto type = static_cast<int>(g[1] >> 12);
            if (type == 0) {
                const auto address = static_cast<std::size_t>(g[1] & 3u);
                ps[address * 2] = static_cast<char>(g[3] >> 8);
                ps[address * 2 + 1] = static_cast<char>(g[3] & 0xFF);
                ++ps_groups;
            }
            rt_groups += type == 2 ? 1 : 0;
        }
        EXPECT_EQ(ps, c.source == 0 ? "        " : "ABCDEFGH");
        EXPECT_GT(ps_groups, 0);
        EXPECT_GT(rt_groups, 0);
    }
}

TEST(RdsGroupScheduler, ChangedSingleSegmentRadioTextGoesOnAirAtTheNextBoundary) {
    set_clock("UTC", 2026, 12, 17, 9, 5, 7);
    Stream st;
    st.s.clock_time_enabled = 0;
    st.s.radiotext_enabled = 1;
    st.s.set_text(0, "ABCDEFGH", false);
    st.s.set_text(1, "OLD TEXT", false);
    auto first_rt = [&]() {
        for (int i = 0; i < 400; ++i) {
            const Info g = st.next_group();
            if ((g[1] >> 12) == 2 && (g[1] & 15u) == 0) {
                std::string two(2, ' ');
                two[0] = static_cast<char>(g[2] >> 8);
                two[1] = static_cast<char>(g[2] & 0xFF);
                return two;
            }
        }
        return std::string("none");
    };
    EXPECT_EQ(first_rt(), "OL");
    st.s.set_text(1, "NEW TEXT", false);
    st.next_group();  // the hand-over happens at the next bit
    EXPECT_TRUE(st.s.pending(1));
    std::string seen;
    for (int i = 0; i < 3 && seen != "NE"; ++i) seen = first_rt();
    EXPECT_EQ(seen, "NE");
    EXPECT_FALSE(st.s.pending(1));
    // Two calls before one bit: a text changed and changed back is still a
    // change, as the two calls one by one would have made it.
    st.s.set_text(1, "AWAY", false);
    st.s.set_text(1, "NEW TEXT", false);
    st.next_group();
    EXPECT_TRUE(st.s.pending(1));
}

}  // namespace
}  // namespace vantrel
