// The RDS groups: checkwords, the fields of groups 0A, 2A, 3A, 12A and 4A,
// the character conversion, and the scheduler's choice of source and its
// segment timing. Checkwords are checked against a long division by the
// RDS generator polynomial written here, apart from the builder's table.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "mpx/rds_group_builder.h"
#include "mpx/rds_group_scheduler.h"
#include "mpx/rds_text_segments.h"
#include "processor/processing_engine.h"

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

// Each Windows-1252 byte goes out as the lowest RDS code that stands for
// it in the RDS standard's character table; a byte the table cannot show
// goes out as a look-alike or a blank, never as its own byte (which stands
// for an unrelated letter there: 0x92 is e circumflex).
TEST(RdsCharacters, Windows1252Conversion) {
    struct Case {
        uint8_t byte;
        uint8_t code;
        bool missing;
    };
    const Case cases[] = {
        {0xE9, 0x82, false},
        {0x24, 0xAB, false},
        {0xBA, 0xB0, false},
        {'A', 'A', false},
        {0xA4, 0x24, false},
        {0xDF, 0x8D, false},
        {0xB2, 0xB2, false},
        {0x7C, 0x7C, false},
        {0xAF, 0x7E, false},
        {0xF1, 0x9A, false},
        // The table's entries as the standard places them.
        {0xB0, 0xBB, false},
        {0xA1, 0x8E, false},
        {0xAA, 0xA0, false},
        {0x89, 0xA3, false},
        {0x80, 0xA9, false},
        {0xDD, 0xE5, false},
        {0xFD, 0xF5, false},
        {0xF0, 0xEF, false},
        // Look-alikes and blanks.
        {0x92, '\'', true},
        {0x91, '\'', true},
        {0x82, '\'', true},
        {0x60, '\'', true},
        {0x93, '"', true},
        {0x94, '"', true},
        {0x84, '"', true},
        {0xAB, '"', true},
        {0xBB, '"', true},
        {0x96, '-', true},
        {0x97, '-', true},
        {0x7E, '-', true},
        {0x85, '.', true},
        {0xD7, 'x', true},
        {0xA0, ' ', true},
        {0x99, ' ', true},
        {0x83, 'f', true},
        {0x9F, 'Y', true},
        {0xFF, 'y', true},
        {'\t', ' ', true},  // not the control code 0x09
        {0x7F, ' ', true},  // DEL: no glyph
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rds_character(c.byte), c.code) << int(c.byte);
        EXPECT_EQ(rds_character_missing(c.byte), c.missing) << int(c.byte);
    }
    // No byte goes out as a code that stands for another character, but
    // through a look-alike.
    for (int b = 0x80; b < 0x100; ++b) {
        const auto byte = static_cast<uint8_t>(b);
        if (rds_character_missing(byte)) {
            EXPECT_LT(rds_character(byte), 0x80) << b;
        }
    }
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
    // Loads the template's next part, as the scheduler does: after the
    // last part the cycle begins again.
    void next_part(DynamicText& d) {
        std::vector<char> prefix(DynamicText::kPrefixOut), text(DynamicText::kTextOut);
        int scroll = 0, split = 0;
        if (!d.expand(prefix.data(), text.data(), scroll, split)) {
            d.restart();
            ASSERT_TRUE(d.expand(prefix.data(), text.data(), scroll, split));
        }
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
    EXPECT_EQ(groups[1][2], 'O' * 256u + 0x0D);  // the end code, then blanks
    EXPECT_EQ(groups[1][3], ' ' * 256u + ' ');
    // The same text again keeps the flag; a new one flips it.
    f.load(d, "HELLO");
    EXPECT_EQ((f.pass()[0][1] >> 4) & 1u, 0u);
    f.load(d, "WORLD");
    EXPECT_EQ((f.pass()[0][1] >> 4) & 1u, 1u);

    // Ten characters: three groups, the third with the end code in its
    // third place and a blank behind it; no later address goes out.
    f.load(d, "0123456789");
    groups = f.pass();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[2][1] & 15u, 2u);
    EXPECT_EQ(groups[2][2], '8' * 256u + '9');
    EXPECT_EQ(groups[2][3], 0x0Du * 256u + ' ');

    // 64 characters: 16 groups, addresses 0 to 15, and no end code.
    f.load(d, std::string(64, 'x').c_str());
    groups = f.pass();
    ASSERT_EQ(groups.size(), 16u);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i][1] & 15u, i);
        EXPECT_EQ(groups[i][2], 'x' * 257u);
        EXPECT_EQ(groups[i][3], 'x' * 257u);
    }
}

// The item toggle of the 12A group: a receiver takes a change of its state
// as a new item, so it flips when the tagged item changes (another tag, or
// the same tag over another text) and holds while the same item goes out
// again: on a second pass over the segment, when the same part is
// expanded again, when only the tags' places move, and when one song's
// title and artist go out in two RadioTexts of one template.
TEST(RdsGroupBuilder, TheItemToggleFlipsForANewItemOnly) {
    RtFixture f;
    DynamicText d(true, &fixed_now);
    auto toggle_of_pass = [&f] {
        f.b.position = -2;
        const std::vector<Info> groups = f.pass();
        EXPECT_GE(groups.size(), 2u);
        EXPECT_EQ(groups[1][1] >> 12, 12u);
        return (groups[1][1] >> 4) & 1u;
    };
    struct Step {
        const char* spec;
        bool new_item;
    };
    // A step without a text expands the template's next part.
    const Step steps[] = {
        {"\\+TIFirst song\\- now", true},
        {"\\+TIFirst song\\- now", false},
        {"\\+ARSome artist\\- now", true},
        {"\\+ARSome artist\\- now", false},
        {"\\+ARSome artist\\- now", false},
        {"\\+TISecond song\\- now", true},
        {"\\+TISecond song\\- later", false},
        // Title and artist in two parts: one item, the cycle over again too.
        {"12s:Now \\+TISong One\\-/12s:by \\+ARArtist One\\-", true},
        {nullptr, false},
        {nullptr, false},
        {nullptr, false},
        // Only the places move.
        {"12s:Playing now: \\+TISong One\\-/12s:a song by \\+ARArtist One\\-", false},
        {nullptr, false},
        // Another artist.
        {"12s:Now \\+TISong One\\-/12s:by \\+ARArtist Two\\-", false},
        {nullptr, true},
        {nullptr, false},
        {nullptr, false},
    };
    uint32_t before = 0;  // nothing sent yet
    for (const Step& step : steps) {
        SCOPED_TRACE(step.spec != nullptr ? step.spec : "(the next part)");
        if (step.spec != nullptr) {
            f.load(d, step.spec);
        } else {
            f.next_part(d);
        }
        const uint32_t first = toggle_of_pass();
        EXPECT_EQ(first, step.new_item ? 1u - before : before);
        // A second pass over the same segment holds it.
        EXPECT_EQ(toggle_of_pass(), first);
        before = first;
    }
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
        // The zones by name, winter and summer on both sides of Greenwich.
        {"Europe/Berlin", 2026, 1, 15, 12, 30, 61055, 2, "2026/01/15  12:30 + 01:00"},
        {"Europe/Berlin", 2026, 7, 15, 12, 30, 61236, 4, "2026/07/15  12:30 + 02:00"},
        {"Asia/Kolkata", 2026, 7, 15, 9, 4, 61236, 11, "2026/07/15   9:04 + 05:30"},
        {"America/New_York", 2026, 1, 15, 9, 4, 61055, -10, "2026/01/15   9:04 - 05:00"},
        {"America/New_York", 2026, 7, 15, 9, 4, 61236, -8, "2026/07/15   9:04 - 04:00"},
        {"America/St_Johns", 2026, 7, 15, 9, 4, 61236, -5, "2026/07/15   9:04 - 02:30"},
        {"EST5EDT,M3.2.0,M11.1.0", 2024, 7, 15, 3, 0, 60506, -8, "2024/07/15   3:00 - 04:00"},
        // Zones a quarter of an hour past a half hour go out a quarter of
        // an hour short (the run tells it); 22.5 minutes past, a half hour up.
        {"Asia/Kathmandu", 2026, 7, 15, 9, 4, 61236, 11, "2026/07/15   9:04 + 05:30"},
        {"Pacific/Chatham", 2026, 7, 15, 9, 4, 61236, 25, "2026/07/15   9:04 + 12:30"},
        {"Pacific/Chatham", 2026, 1, 15, 9, 4, 61055, 27, "2026/01/15   9:04 + 13:30"},
        {"XXX+3:15", 2026, 1, 15, 9, 4, 61055, -6, "2026/01/15   9:04 - 03:00"},
        {"XXX-5:52:30", 2026, 1, 15, 9, 4, 61055, 12, "2026/01/15   9:04 + 06:00"},
        {"XXX-5:52:29", 2026, 1, 15, 9, 4, 61055, 11, "2026/01/15   9:04 + 05:30"},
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
        // The C library's own offset at that instant, where it is a whole
        // number of half hours; else within the 22.5 minutes the rounding
        // leaves at most.
        std::tm local{};
        ASSERT_NE(localtime_r(&g_now, &local), nullptr);
        if (local.tm_gmtoff % 1800 == 0) {
            EXPECT_EQ(offset * 1800, static_cast<int>(local.tm_gmtoff)) << c.tz;
        } else {
            EXPECT_LE(std::abs(offset * 1800 - static_cast<int>(local.tm_gmtoff)), 1350) << c.tz;
        }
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

// The clock-time group goes out at the UTC minute's second 0 and carries
// that minute, in every zone: one a whole number of minutes from UTC (its
// local second 0 is the same second), and one whose offset has seconds,
// where the local second 0 falls 40 s (or 15 s) into the UTC minute.
TEST(RdsGroupScheduler, ClockTimeGoesOutAtTheUtcMinute) {
    struct Case {
        const char* tz;
        int utc_second;
        bool sent;
    };
    const Case cases[] = {
        {"UTC", 0, true},
        {"UTC", 40, false},
        {"Asia/Kathmandu", 0, true},
        {"America/St_Johns", 0, true},
        {"<+0130>-1:30:20", 0, true},
        {"<+0130>-1:30:20", 40, false},  // the local second 0
        {"<+0130>-1:30:20", 20, false},
        {"<-0030>0:30:15", 0, true},
        {"<-0030>0:30:15", 15, false},  // the local second 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.tz << " at UTC second " << c.utc_second);
        set_clock(c.tz, 2026, 12, 17, 9, 5, c.utc_second);
        Stream st;
        st.s.set_text(0, "ABCDEFGH", false);
        int sent = 0;
        for (int i = 0; i < 30; ++i) {
            const Info g = st.next_group();
            if ((g[1] >> 12) != 4) continue;
            ++sent;
            EXPECT_EQ((g[3] >> 12) & 0xFu, 9u) << "the UTC hour";
            EXPECT_EQ((g[3] >> 6) & 0x3Fu, 5u) << "the UTC minute";
        }
        EXPECT_EQ(sent, c.sent ? 1 : 0);
    }
    set_clock("UTC", 2026, 12, 17, 9, 5, 0);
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

// The engine's default station name as it goes on air: the two words, then
// the web address one character a step, its first and last step for 1.5 s
// (five passes of four groups), every step between them twice.
TEST(RdsGroupScheduler, TheDefaultPsScrollsTheWebAddressOneCharacterAStep) {
    set_clock("UTC", 2026, 12, 17, 9, 5, 7);
    Stream st;
    st.s.clock_time_enabled = 0;
    st.s.set_text(0, kDefaultPsSpec, false);
    const auto runs = ps_runs(st, 4 * 80);
    const std::string address = "WWW.VANTREL.INVALID";
    const std::size_t steps = address.size() - 8 + 1;
    ASSERT_GE(runs.size(), 2 + steps + 1);
    EXPECT_EQ(runs[0].first, "  VAN   ");
    EXPECT_EQ(runs[1].first, "  TREL  ");
    const double pass = 4 * GroupCounter::kSecondsPerGroup;
    for (std::size_t i = 0; i < steps; ++i) {
        SCOPED_TRACE(i);
        const auto& run = runs[2 + i];
        EXPECT_EQ(run.first, address.substr(i, 8));
        if (i == 0 || i + 1 == steps) {
            EXPECT_GE(run.second * pass, 1.5);
            EXPECT_LT(run.second * pass, 1.5 + pass);
        } else {
            EXPECT_EQ(run.second, 2);
        }
    }
    // Then the clock, which is no step of the address.
    EXPECT_EQ(runs[2 + steps].first.find("INVALID"), std::string::npos);
}

// The groups no output carries (those sent while the chain is primed with
// silence, from one at the highest rates to thirteen at the lowest) leave
// nothing behind: from the first group on air the stream is the one the
// first group of all begins, group for group, over every text's whole
// cycle: each text from its template's first part and first segment, the
// segments' times on air counted from there, the PS groups' share, the A/B
// flag, RadioText Plus and the alternative-frequency list from their start.
TEST(RdsGroupScheduler, TheFirstGroupOnAirBeginsTheStreamTheFirstGroupOfAllBegins) {
    set_clock("UTC", 2026, 12, 17, 9, 5, 7);
    struct Texts {
        const char* name;
        const char* ps;
        const char* rt;
    };
    const Texts texts[] = {
        {"the engine's defaults", kDefaultPsSpec, kDefaultRtSpec},
        {"a RadioText of 64 characters", "RADIO 1",
         "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!?"},
        {"short texts", "AB", "Hi"},
        {"clock fields, a scroll and RadioText Plus", "1s:\\T02h\\T02m/<WWW.VANTREL.INVALID",
         "Now \\T02h\\:\\T02m \\+TIsong\\- by \\+ARartist\\-"},
    };
    const int alt_frequencies[] = {1, 300, 50};
    auto stream = [&](const Texts& t, Stream& st) {
        st.s.clock_time_enabled = 0;
        st.s.radiotext_enabled = 1;
        for (int i = 0; i < 3; ++i) {
            for (int source = 0; source < RdsGroupScheduler::kSources; ++source)
                st.s.builder(source).station.alt_frequency[static_cast<std::size_t>(i)] =
                    alt_frequencies[i];
        }
        st.s.set_text(0, t.ps, false);
        st.s.set_text(1, t.rt, false);
    };
    constexpr int kGroups = 600;  // 52 s: every text's first cycle and more
    for (const Texts& t : texts) {
        Stream first;
        stream(t, first);
        std::vector<Info> expected;
        for (int i = 0; i < kGroups; ++i) expected.push_back(first.next_group());
        for (const int off_air : {1, 2, 3, 8, 9, 12, 13}) {
            SCOPED_TRACE(::testing::Message() << t.name << ", " << off_air << " groups off air");
            Stream st;
            stream(t, st);
            const GroupCounter& sent = st.s.counter();
            st.s.set_on_air([&sent, off_air] { return sent.count >= off_air; });
            for (int i = 0; i < off_air; ++i) st.next_group();
            for (int i = 0; i < kGroups; ++i) {
                const Info g = st.next_group();
                const Info& want = expected[static_cast<std::size_t>(i)];
                EXPECT_EQ(g, want) << "group " << i << " on air";
                if (g != want) break;
            }
        }
    }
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
