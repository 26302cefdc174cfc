// The RDS text machinery: the text buffers, the template expansion with its
// clock, file and RadioText Plus fields, and the cutting into segments with
// their air times.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "mpx/rds_dynamic_text.h"
#include "mpx/rds_group_scheduler.h"
#include "mpx/rds_text_buffer.h"
#include "mpx/rds_text_segments.h"

namespace vantrel {
namespace {

// ------------------------------------------------------------ a fixed clock

std::time_t g_now = 0;
std::time_t fixed_now() { return g_now; }

// Sets the clock to a UTC date and time, with the time zone UTC.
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

struct Expansion {
    bool ok = false;
    std::string prefix;
    std::string text;
    int scroll = 0;
    int split_mode = 0;
};

Expansion expand(DynamicText& d) {
    std::vector<char> prefix(DynamicText::kPrefixOut, 'x');
    std::vector<char> text(DynamicText::kTextOut, 'x');
    Expansion e;
    e.ok = d.expand(prefix.data(), text.data(), e.scroll, e.split_mode);
    if (e.ok) {
        e.prefix = prefix.data();
        e.text = text.data();
    }
    return e;
}

Expansion expand_once(const std::string& spec, bool radiotext = false) {
    DynamicText d(radiotext, &fixed_now);
    d.set_spec(spec.c_str());
    return expand(d);
}

// A folder of its own below the run's TMPDIR.
std::filesystem::path temp_folder() {
    std::string pattern = std::string(std::getenv("TMPDIR")) + "/rds_text_XXXXXX";
    EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
    return pattern;
}

void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// ------------------------------------------------------------ text buffer

TEST(RdsTextBuffer, GrowsByDoublingAndLeavesSuppliedStorageAlone) {
    char storage[4] = {'q', 'q', 'q', 'q'};
    {
        TextBuffer b(4, storage);
        for (char c : {'a', 'b', 'c'}) b.append(c);
        EXPECT_EQ(b.capacity(), 4);
        EXPECT_EQ(b.data(), storage);
        b.append('d');
        EXPECT_EQ(b.capacity(), 8);
        EXPECT_NE(b.data(), storage);
        EXPECT_STREQ(b.data(), "abcd");
        EXPECT_EQ(b.length(), 4);
    }  // released: the own storage is freed, the supplied one untouched
    EXPECT_EQ(std::string(storage, 4), std::string("abc\0", 4));

    TextBuffer b(256);
    b.append('x');
    b.clear();
    EXPECT_STREQ(b.data(), "");
    b.append('y');
    EXPECT_STREQ(b.data(), "y");
    TextBuffer other(2);
    for (char c : std::string("copied")) other.append(c);
    b.assign(other);
    EXPECT_STREQ(b.data(), "copied");
}

// The text may lie inside the buffer itself (the empty text after a
// release), so a copied or moved buffer would read its source's bytes.
static_assert(!std::is_copy_constructible_v<TextBuffer> &&
              !std::is_move_constructible_v<TextBuffer>);
static_assert(!std::is_copy_assignable_v<TextBuffer> && !std::is_move_assignable_v<TextBuffer>);

TEST(RdsTextBuffer, StorageChangesHandsWithoutLeaksOrStaleText) {
    // Every way the buffer's storage changes hands: re-initialised over its
    // own storage or onto the user's, grown off the user's, released and
    // used again, given its own text. Under the address sanitizer a leaked,
    // doubly freed or stale storage fails the run; everywhere the text, the
    // capacity and where the text lies are checked.
    struct Case {
        const char* name;
        bool start_on_user;  // constructed on the user's storage (16 characters)
        std::function<void(TextBuffer&, char* user)> steps;
        const char* text;
        int capacity;
        bool on_user;  // the text lies in the user's storage
    };
    const auto append = [](TextBuffer& b, const char* text) {
        for (const char* p = text; *p != 0; ++p) b.append(*p);
    };
    const Case cases[] = {
        {"its own storage, re-initialised on storage of its own", false,
         [&](TextBuffer& b, char*) {
             append(b, "first");
             b.init(8, nullptr);
             append(b, "xy");
         },
         "xy", 8, false},
        {"grown on its own storage, re-initialised on the user's", false,
         [&](TextBuffer& b, char* user) {
             append(b, "abcdef");
             b.init(16, user);
             append(b, "z");
         },
         "z", 16, true},
        {"grown off the user's storage, then back on it", true,
         [&](TextBuffer& b, char* user) {
             append(b, "0123456789abcdefgh");
             b.init(16, user);
             append(b, "q");
         },
         "q", 16, true},
        {"released, then appended to", false,
         [&](TextBuffer& b, char*) {
             append(b, "ab");
             b.release();
             append(b, "c");
         },
         "c", 2, false},
        {"released twice and cleared", true,
         [&](TextBuffer& b, char*) {
             b.release();
             b.release();
             b.clear();
         },
         "", 1, false},
        {"released, then re-initialised", false,
         [&](TextBuffer& b, char*) {
             b.release();
             b.init(4, nullptr);
             append(b, "ok");
         },
         "ok", 4, false},
        {"given its own text", false,
         [&](TextBuffer& b, char*) {
             append(b, "self");
             b.assign(b);
         },
         "self", 8, false},
        {"on the user's storage, given a longer text", true,
         [&](TextBuffer& b, char*) {
             TextBuffer other(2);
             append(other, "a text longer than sixteen");
             b.assign(other);
         },
         "a text longer than sixteen", 32, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char user[16];
        std::memset(user, '#', sizeof user);
        {
            TextBuffer b(c.start_on_user ? 16 : 4, c.start_on_user ? user : nullptr);
            c.steps(b, user);
            EXPECT_STREQ(b.data(), c.text);
            EXPECT_EQ(b.length(), static_cast<int>(std::strlen(c.text)));
            EXPECT_EQ(b.capacity(), c.capacity);
            EXPECT_EQ(b.data() == user, c.on_user);
        }  // the buffer's own storage freed, the user's left to the user
        // Nothing was written past the user's 16 characters, and a buffer
        // that left them wrote nothing more into them.
        if (c.on_user) {
            EXPECT_STREQ(user, c.text);
        }
    }
}

// The euro sign stays for the group builder, which has a code for it; the
// soft hyphen is left out.
TEST(RdsTextBuffer, AppendMappedTurnsAccentsIntoApostrophesAndDropsTheSoftHyphen) {
    struct Case {
        unsigned char in;
        const char* out;
    };
    const Case cases[] = {{0x60, "'"},    {0xB4, "'"}, {0x80, "\x80"}, {0x92, "\x92"},
                          {'A', "A"},     {0xAD, ""},  {0x9F, "\x9F"}, {'\t', "\t"}};
    for (const Case& c : cases) {
        TextBuffer b(8);
        b.append_mapped(static_cast<char>(c.in));
        EXPECT_STREQ(b.data(), c.out) << int(c.in);
    }
}

TEST(RdsTextBuffer, IntVectorDoublesAfter256AndKeepsItsValues) {
    IntVector v;
    for (int i = 0; i < 256; ++i) v.push_back(i * 3);
    EXPECT_EQ(v.capacity(), 256);
    v.push_back(-1);
    EXPECT_EQ(v.capacity(), 512);
    ASSERT_EQ(v.count(), 257);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(v.at(i), i * 3);
    EXPECT_EQ(v.at(256), -1);
    v.clear();
    EXPECT_EQ(v.count(), 0);
    EXPECT_EQ(v.capacity(), 512);
    // Refilled past two more doublings: each growth keeps every value.
    for (int i = 0; i < 1500; ++i) v.push_back(1500 - i);
    EXPECT_EQ(v.capacity(), 2048);
    ASSERT_EQ(v.count(), 1500);
    for (int i = 0; i < 1500; ++i) ASSERT_EQ(v.at(i), 1500 - i) << i;
}

// ------------------------------------------------------------ expansion

TEST(RdsDynamicText, PartsPrefixesAndMarkers) {
    set_clock(2026, 12, 17, 9, 5, 7);
    struct Case {
        const char* spec;
        const char* prefix;
        const char* text;
        int scroll;
        int split_mode;
    };
    const Case cases[] = {
        {"5s:HELLO", "5s", "HELLO", 0, 0}, {"HELLO", "", "HELLO", 0, 0},
        {"A:B:C", "A", "BC", 0, 0},        {"<<AB", "", "AB", 2, 0},
        {"<A>B", "", "AB", 0, 0},          {">X", "", "X", -1, 0},
        {"A||B", "", "AB", 0, 2},          {"\\<\\>\\|\\/\\:\\\\", "", "<>|/:\\", 0, 0},
        {"end\\", "", "end", 0, 0},        {"`quote\xb4 \x80uro", "", "'quote' \x80uro", 0, 0},
    };
    for (const Case& c : cases) {
        const Expansion e = expand_once(c.spec);
        ASSERT_TRUE(e.ok) << c.spec;
        EXPECT_EQ(e.prefix, c.prefix) << c.spec;
        EXPECT_EQ(e.text, c.text) << c.spec;
        EXPECT_EQ(e.scroll, c.scroll) << c.spec;
        EXPECT_EQ(e.split_mode, c.split_mode) << c.spec;
    }
}

TEST(RdsDynamicText, CyclesThroughThePartsAndRestarts) {
    DynamicText d(false, &fixed_now);
    d.set_spec("A/B/");
    Expansion e = expand(d);
    EXPECT_EQ(e.text, "A");
    EXPECT_FALSE(d.whole_spec());
    EXPECT_TRUE(d.segment_ended());
    e = expand(d);
    EXPECT_EQ(e.text, "B");
    EXPECT_FALSE(d.whole_spec());
    EXPECT_FALSE(expand(d).ok);
    d.restart();
    EXPECT_FALSE(d.segment_ended());
    EXPECT_EQ(expand(d).text, "A");

    DynamicText whole(false, &fixed_now);
    whole.set_spec("JUST ONE");
    e = expand(whole);
    EXPECT_TRUE(e.ok);
    EXPECT_TRUE(whole.whole_spec());
    EXPECT_FALSE(expand(whole).ok);

    DynamicText empty(false, &fixed_now);
    empty.set_spec("");
    EXPECT_EQ(empty.spec(), " ");
    EXPECT_EQ(expand(empty).text, " ");
}

TEST(RdsDynamicText, ANewSpecWaitsForTheEndOfTheCycle) {
    DynamicText d(false, &fixed_now);
    d.set_spec("OLD1/OLD2");
    EXPECT_EQ(expand(d).text, "OLD1");
    d.set_spec("NEW");
    EXPECT_TRUE(d.text_changed());
    EXPECT_EQ(expand(d).text, "OLD2");
    EXPECT_FALSE(expand(d).ok);
    d.restart();
    EXPECT_FALSE(d.text_changed());
    EXPECT_EQ(expand(d).text, "NEW");
    // Nothing expanded yet in this cycle: the new template takes effect at once.
    d.restart();
    d.set_spec("NOW");
    EXPECT_EQ(expand(d).text, "NOW");
}

TEST(RdsDynamicText, ClockFields) {
    struct Case {
        int hour;
        const char* spec;
        std::string text;
    };
    const Case cases[] = {
        {9, "\\T02h\\:\\T02m", "09:05"},
        {9, "\\T2h", " 9"},
        {9, "\\Th", "9"},
        {9, "\\T1m", "5"},
        {9, "\\T02s", "07"},
        {9, "\\D2y", "26"},
        {9, "\\D02d.\\D02m.\\D4y", "17.12.2026"},
        {9, "\\Dy", "2026"},
        {9, "\\T2u\\TA", " 9A"},
        {13, "\\T1h", "3"},
        {13, "\\Tu\\Ta", "1p"},
        {0, "\\Tu", "12"},
        {9, "\\Tq", "-"},
        {9, "\\Dh", "-"},
        {9, "ends in \\T", "ends in -"},
        {9, "ends in \\T02", "ends in -"},
        {9, "\\T05h", "00009"},
        {9, "\\T99999999999999999999h", std::string(64 - 1, ' ') + "9"},  // the width is capped
    };
    for (const Case& c : cases) {
        set_clock(2026, 12, 17, c.hour, 5, 7);
        const Expansion e = expand_once(c.spec);
        EXPECT_EQ(e.text, c.text) << c.spec;
    }
}

// A clock that moves on by a second at every reading.
std::time_t ticking_now() { return g_now++; }

TEST(RdsDynamicText, AllClockFieldsOfAnExpansionShowOneInstant) {
    set_clock(2026, 12, 17, 9, 5, 59);
    DynamicText d(false, &ticking_now);
    d.set_spec("\\T02m:\\T02s/\\T02m:\\T02s");
    Expansion e = expand(d);
    EXPECT_EQ(e.prefix, "05");
    EXPECT_EQ(e.text, "59");
    e = expand(d);  // the next part reads the clock again
    EXPECT_EQ(e.prefix, "06");
    EXPECT_EQ(e.text, "00");
}

TEST(RdsDynamicText, RadioTextPlusTags) {
    DynamicText d(true, &fixed_now);
    d.set_spec("Now: \\+TIsong\\- by \\+ARsomeone\\-");
    Expansion e = expand(d);
    EXPECT_EQ(e.prefix, "Now");
    EXPECT_EQ(e.text, " song by someone");
    const auto* tags = d.tag_records();
    ASSERT_NE(tags, nullptr);
    EXPECT_EQ((*tags)[1].start, 1);
    EXPECT_EQ((*tags)[1].length, 4);
    EXPECT_EQ(std::string((*tags)[1].text.data(), 4), "song");
    EXPECT_TRUE((*tags)[1].changed);
    EXPECT_TRUE((*tags)[1].active);
    EXPECT_EQ((*tags)[4].start, 9);
    EXPECT_EQ((*tags)[4].length, 7);
    // The same text again: the tags are active but unchanged.
    d.restart();
    expand(d);
    tags = d.tag_records();
    ASSERT_NE(tags, nullptr);
    EXPECT_FALSE((*tags)[1].changed);
    EXPECT_TRUE((*tags)[1].active);

    struct Case {
        const char* spec;
        bool radiotext;
        const char* text;
        bool tagged;
    };
    const Case cases[] = {
        {"\\+99x\\-", true, "x-", false},    // type 99 opens no tag
        {"\\+AR", false, "+AR", false},      // no tags in the PS
        {"\\+12open", true, "open", false},  // a tag never closed is discarded
        {"\\+1", true, "", false},           // the template ends inside the escape
        {"\\+", true, "", false},
        {"a\\-b", true, "a-b", false},  // a close without an open tag
        {"\\+29x\\-", true, "x", true},
    };
    for (const Case& c : cases) {
        DynamicText t(c.radiotext, &fixed_now);
        t.set_spec(c.spec);
        const Expansion x = expand(t);
        EXPECT_EQ(x.text, c.text) << c.spec;
        EXPECT_EQ(t.tag_records() != nullptr, c.tagged) << c.spec;
    }

    DynamicText longer(true, &fixed_now);
    longer.set_spec(("\\+01" + std::string(70, 'z') + "\\-").c_str());
    expand(longer);
    ASSERT_NE(longer.tag_records(), nullptr);
    EXPECT_EQ((*longer.tag_records())[1].length, 64);
}

// A tag open across the part's first ":" tags what the text holds after
// it, all of which came after the tag opened; a ":" before the tag, or a
// later ":", moves nothing. The start is never
// beyond the text, and the tagged characters are the text's own.
TEST(RdsDynamicText, ATagOpenAcrossTheFirstColonTagsTheTextAfterIt) {
    struct Case {
        const char* spec;
        const char* prefix;
        const char* text;
        int start;
        int length;
    };
    const Case cases[] = {
        {"\\+TIab:cd\\-", "ab", "cd", 0, 2},
        {"x\\+TIabc:defgh\\-", "xabc", "defgh", 0, 5},
        {"xyz\\+TIab:cd\\-", "xyzab", "cd", 0, 2},
        {"xyz\\+TIab:\\-", "xyzab", "", 0, 0},
        {"5s:xy\\+TIab\\-", "5s", "xyab", 2, 2},
        {"5s:xy\\+TIa:b\\-c", "5s", "xyabc", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        DynamicText d(true, &fixed_now);
        d.set_spec(c.spec);
        const Expansion e = expand(d);
        EXPECT_EQ(e.prefix, c.prefix);
        EXPECT_EQ(e.text, c.text);
        const auto* tags = d.tag_records();
        ASSERT_NE(tags, nullptr);
        const RtPlusTag& t = (*tags)[1];
        EXPECT_EQ(t.start, c.start);
        EXPECT_EQ(t.length, c.length);
        EXPECT_LE(t.start + t.length, static_cast<int>(e.text.size()));
        EXPECT_EQ(std::string(t.text.data(), static_cast<std::size_t>(t.length)),
                  e.text.substr(static_cast<std::size_t>(t.start),
                                static_cast<std::size_t>(t.length)));
    }
}

TEST(RdsDynamicText, FileFieldsReadRegularFilesOnly) {
    const std::filesystem::path dir = temp_folder();
    write_file(dir / "title.txt", "line one\r\nline two\n\x01tab\tend");
    write_file(dir / "part.txt", "from file/second part");
    write_file(dir / "self.txt", "loop \\f\"" + (dir / "self.txt").string() + "\"");
    write_file(dir / "empty.txt", "");
    write_file(dir / "big.txt", std::string(200000, 'b'));
    const std::string t = (dir / "title.txt").string();
    const std::string p = (dir / "part.txt").string();
    const std::string missing = (dir / "missing.txt").string();
    const std::string folder = dir.string();

    struct Case {
        std::string spec;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"[\\r\"" + t + "\"]", "[line oneline twotabend]"},
        {"[\\R\"" + t + "\"]", "[LINE ONELINE TWOTABEND]"},
        {"[\\RD\"" + t + "\"]", "[LINE ONELINE TWOTABEND]"},
        {"[\\r\"" + missing + "\"]", "[]"},
        {"[\\r\"" + folder + "\"]", "[]"},  // not a regular file
        {"[\\r\"" + (dir / "empty.txt").string() + "\"]", "[]"},
        {"a\\RDxb", "ab"},
        {"a\\Fqb", "ab"},
        {"a\\r\"no closing quote", "a"},
        {"\\w\"x\"", DynamicText::kCurrentTrackText},
    };
    for (const Case& c : cases) {
        DynamicText d(false, &fixed_now);
        d.set_spec(c.spec.c_str());
        const Expansion e = expand(d);
        EXPECT_EQ(e.text, c.text) << c.spec;
        EXPECT_FALSE(d.whole_spec()) << c.spec;
    }

    // An include is template text: its "/" ends the part, and the rest of
    // the old spec follows the file's content.
    DynamicText inc(false, &fixed_now);
    inc.set_spec(("before \\f\"" + p + "\" after/last").c_str());
    EXPECT_EQ(expand(inc).text, "before from file");
    EXPECT_EQ(expand(inc).text, "second part after");
    EXPECT_EQ(expand(inc).text, "last");
    EXPECT_FALSE(expand(inc).ok);

    // A file that includes itself stops after a bounded number of includes.
    DynamicText self(false, &fixed_now);
    self.set_spec(("\\f\"" + (dir / "self.txt").string() + "\"").c_str());
    const Expansion e = expand(self);
    std::string loops;
    for (int i = 0; i < DynamicText::kMaxIncludes; ++i) loops += "loop ";
    EXPECT_EQ(e.text, loops);

    // A large file is read up to its cap.
    DynamicText big(false, &fixed_now);
    big.set_spec(("\\r\"" + (dir / "big.txt").string() + "\"").c_str());
    EXPECT_EQ(expand(big).text.size(), std::size_t(DynamicText::kTextOut - 1));
}

// The work of one expansion, counted in bytes read and file fields that
// open a file, never in time: the other escapes (clock fields, escaped
// characters, tags, the current-track field) count nothing, so a
// template of them is never cut, however many it holds.
TEST(RdsDynamicText, OneExpansionDoesBoundedWork) {
    const std::filesystem::path dir = temp_folder();
    // Two local 64 KiB files: "c" holds only line ends; "i" holds as many
    // \r"c" escapes as fit and then includes itself.
    write_file(dir / "c", std::string(64 * 1024, '\n'));
    std::string i_text;
    while (i_text.size() + 5 + 5 <= 64 * 1024) i_text += "\\r\"c\"";
    i_text += "\\f\"i\"";
    write_file(dir / "i", i_text);
    write_file(dir / "ten", "0123456789");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir);

    struct Case {
        const char* what;
        std::string spec;
        bool bounded;        // the expansion stops at the bound
        int64_t bytes_read;  // -1: not checked
        int64_t files;       // file fields that opened a file; -1: not checked
        std::string text;    // the expanded text (unless bounded)
    };
    auto times = [](const std::string& piece, int n) {
        std::string out;
        for (int k = 0; k < n; ++k) out += piece;
        return out;
    };
    const int bound = static_cast<int>(DynamicText::kExpansionWork / DynamicText::kFileFieldWork);
    const std::string many = times("\\r\"ten\"", bound + 76);
    const Case cases[] = {
        {"the fixture: reads itself and c again and again", "0.1s:\\f\"i\"", true, -1, -1, ""},
        {"the fixture without its prefix", "\\f\"i\"", true, -1, -1, ""},
        {"one file read", "[\\r\"ten\"]", false, 10, 1, "[0123456789]"},
        {"a 64 KiB file and a clock field", "\\r\"c\"\\Th", false, 64 * 1024, 1, "9"},
        {"a missing file is looked for", "[\\r\"none\"]", false, 0, 1, "[]"},
        {"1,100 file reads", many, true, -1, -1, ""},
        {"2,000 clock fields", times("\\Th", 2000), false, 0, 0, std::string(2000, '9')},
        {"1,100 escaped characters", times("\\A", 1100), false, 0, 0, std::string(1100, 'A')},
        {"1,100 escaped colons", times("\\:", 1100), false, 0, 0, std::string(1100, ':')},
        {"1,100 tag escapes, which the PS sends as characters", times("\\+TI\\-", 1100), false,
         0, 0, times("+TI-", 1100)},
        {"1,100 current-track fields", times("\\W\"\"", 1100), false, 0, 0,
         std::string(times(DynamicText::kCurrentTrackText, 1100), 0, DynamicText::kTextOut - 1)},
        {"plain text needs no work", "HELLO/WORLD", false, 0, 0, "HELLO"},
    };
    set_clock(2026, 12, 17, 9, 5, 7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DynamicText d(false, &fixed_now);
        d.set_spec(c.spec.c_str());
        ::testing::internal::CaptureStderr();
        for (int cycle = 0; cycle < 3; ++cycle) {
            d.restart();
            const Expansion e = expand(d);
            ASSERT_TRUE(e.ok);
            EXPECT_EQ(d.hit_work_bound(), c.bounded);
            EXPECT_LE(d.work(), DynamicText::kExpansionWork);
            EXPECT_EQ(d.work(), d.bytes_read() + DynamicText::kFileFieldWork * d.file_fields());
            if (c.bytes_read >= 0) {
                EXPECT_EQ(d.bytes_read(), c.bytes_read);
            }
            if (c.files >= 0) {
                EXPECT_EQ(d.file_fields(), c.files);
            }
            if (c.bounded) {
                // A bounded expansion ends the cycle: the rest is left out.
                EXPECT_FALSE(expand(d).ok);
            } else {
                EXPECT_EQ(e.text, c.text);
            }
        }
        const std::string said = ::testing::internal::GetCapturedStderr();
        const std::size_t first = said.find("RDS PS text: ");
        if (c.bounded) {
            EXPECT_NE(first, std::string::npos) << said;
            EXPECT_EQ(said.find("RDS PS text: ", first + 1), std::string::npos)
                << "told once: " << said;
        } else {
            EXPECT_EQ(said, "");
        }
    }
    // The fixture's text before the bound is kept: its prefix, and nothing
    // from the line ends of "c".
    DynamicText d(false, &fixed_now);
    d.set_spec("0.1s:\\f\"i\"");
    ::testing::internal::CaptureStderr();
    const Expansion e = expand(d);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(e.prefix, "0.1s");
    EXPECT_EQ(e.text, "");
    EXPECT_GT(d.bytes_read(), DynamicText::kExpansionWork / 2) << "it read up to the bound";
    std::filesystem::current_path(before);
}

TEST(RdsDynamicText, FifoIsRefusedWithoutBlocking) {
    const std::filesystem::path dir = temp_folder();
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    DynamicText d(false, &fixed_now);
    d.set_spec(("<\\r\"" + fifo + "\">").c_str());
    EXPECT_EQ(expand(d).text, "");
}

TEST(RdsDynamicText, MalformedTemplatesStayBounded) {
    set_clock(2026, 12, 17, 9, 5, 7);
    std::vector<std::string> specs;
    specs.push_back(std::string(8192, '\\'));
    specs.push_back(std::string(8192, ':'));
    specs.push_back(std::string(8192, '<'));
    specs.push_back(std::string(8192, 'W'));
    std::string controls;
    for (int i = 0; i < 8192; ++i) controls.push_back(static_cast<char>(1 + i % 255));
    specs.push_back(controls);
    std::string markers;
    const char* pieces[] = {"\\T",  "\\D0", "\\+", "\\-", "\\F\"", "\\R",
                            "\\Wq", "/",    ":",   "|",   "\\q",   "\\+TI"};
    for (int i = 0; markers.size() < 8192; ++i) markers += pieces[i % 12];
    specs.push_back(markers);
    specs.push_back(std::string(4000, 'x') + "\\T4000h" + std::string(4000, 'y'));
    for (const std::string& spec : specs) {
        for (bool rt : {false, true}) {
            DynamicText d(rt, &fixed_now);
            d.set_spec(spec.c_str());
            int parts = 0;
            for (Expansion e = expand(d); e.ok; e = expand(d)) {
                EXPECT_LT(e.text.size(), std::size_t(DynamicText::kTextOut));
                EXPECT_LT(e.prefix.size(), std::size_t(DynamicText::kPrefixOut));
                ASSERT_LT(++parts, 10000);
            }
            TextSegments s(rt ? 64 : 8, !rt);
            d.restart();
            const Expansion e = expand(d);
            s.load(e.prefix.c_str(), e.text.c_str(), e.scroll, e.split_mode, 3.0f, d.whole_spec(),
                   !rt);
            EXPECT_GE(s.count(), 1);
        }
    }
}

// ------------------------------------------------------------ segments

std::vector<std::string> segments_of(const TextSegments& s) {
    std::vector<std::string> out;
    for (int i = 0; i < s.count(); ++i)
        out.emplace_back(s.segment(i), static_cast<std::size_t>(s.width()));
    return out;
}

// What a text source shows the RDS readout: nothing while it has no
// segment on air; the segment on air, of the segment width (8, 64 for a
// RadioText); with a fixed-text number above 0 that fixed default text
// instead, and nothing for a number beyond the table.
TEST(RdsDynamicText, ShowsTheSegmentOnAirOrAFixedDefaultText) {
    static const char ps_fixed[] = "FIXED 1 \0FIXED 2 ";  // two entries, each ended by a zero
    const std::string rt_fixed = std::string(64, 'R') + '\0' + std::string(64, 'S');
    const std::string rt_text = "HELLO RADIO" + std::string(53, '\r');
    struct Case {
        bool radiotext;
        int32_t index;
        const char* text;
        int32_t fixed_number;
        const char* shown;  // null: nothing shown
        int32_t length;
    };
    const Case cases[] = {
        {false, -1, "ABCDEFGH", 0, nullptr, 0},
        {false, 0, "ABCDEFGH", 0, "ABCDEFGH", 8},
        {false, 3, "ABCDEFGHIJ", 0, "ABCDEFGH", 8},  // a segment is as wide as the source's
        {false, 0, "ABCDEFGH", 2, "FIXED 2 ", 8},
        {false, 0, "ABCDEFGH", 1, "FIXED 1 ", 8},
        {false, 0, "ABCDEFGH", 3, nullptr, 0},
        {false, -1, "ABCDEFGH", 1, nullptr, 0},
        {true, 1, rt_text.c_str(), 0, rt_text.c_str(), 64},
        {true, 1, rt_text.c_str(), 2, rt_fixed.c_str() + 65, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.radiotext << " " << c.index << " " << c.fixed_number);
        DynamicText d(c.radiotext, &fixed_now);
        const DynamicText::FixedTexts fixed{c.radiotext ? rt_fixed.c_str() : ps_fixed, 2};
        EXPECT_EQ(d.fixed_text(), 0);
        d.set_fixed_text(c.fixed_number);
        d.show_segment(c.index, c.text);
        const DynamicText::Segment shown = d.current_segment(fixed, nullptr);
        EXPECT_EQ(shown.length, c.length);
        if (c.shown == nullptr) {
            EXPECT_EQ(shown.text, nullptr);
        } else {
            ASSERT_NE(shown.text, nullptr);
            EXPECT_EQ(std::string(shown.text, size_t(shown.length)),
                      std::string(c.shown, size_t(c.length)));
        }
    }
}

// The change flag is the source's own: a new segment index (on air or
// not) or a new text raises it, the same segment again does not, and a
// reader takes it once.
TEST(RdsDynamicText, ASegmentChangeIsTakenOnce) {
    DynamicText d(false, &fixed_now);
    const DynamicText::FixedTexts none;
    struct Step {
        int32_t index;
        const char* text;
        bool changed;
    };
    const Step steps[] = {{-1, "", false},        {0, "ABCDEFGH", true}, {0, "ABCDEFGH", false},
                          {1, "ABCDEFGH", false}, {1, "IJKLMNOP", true}, {-1, "", true},
                          {-1, "", false},        {0, "IJKLMNOP", true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        d.show_segment(s.index, s.text);
        bool changed = !s.changed;
        d.current_segment(none, &changed);
        EXPECT_EQ(changed, s.changed);
        d.current_segment(none, &changed);
        EXPECT_FALSE(changed);
    }
}

TEST(RdsTextSegments, PsCutting) {
    struct Case {
        const char* text;
        int scroll;
        int split_mode;
        std::vector<std::string> segments;
        std::vector<int> kinds;
        std::vector<int> cut = {};  // the segments whose text was longer than 8
    };
    const Case cases[] = {
        {"HELLO WORLD TODAY", 0, 0, {" HELLO  ", " WORLD  ", " TODAY  "}, {0, 0, 0}},
        {"AB CD EF GH IJ", 0, 0, {"AB CD EF", " GH IJ  "}, {0, 0}},
        {"ONE  TWO", 0, 0, {"ONE  TWO"}, {0}},
        {"ABCDEFGHIJ", 0, 0, {"ABCDEFGH"}, {0}, {0}},
        {"AB CDEFGHIJK LM NOPQRSTUVW", 0, 0, {"   AB   ", "CDEFGHIJ", "   LM   ", "NOPQRSTU"},
         {0, 0, 0, 0}, {1, 3}},
        {"ABCDEFGHIJ", 0, 1, {"ABCDEFGH"}, {0}, {0}},
        {"AB ABCDEFGHIJ", 0, 2, {"AB      ", "ABCDEFGH"}, {0, 0}, {1}},
        {"AB CD EF GH", 0, 3, {"AB CD EF"}, {0}, {0}},
        {"", 0, 0, {"        "}, {0}},
        {"     ", 0, 0, {"        "}, {0}},
        {"ABCDEFGH   ", 0, 0, {"ABCDEFGH"}, {0}},
        {"ABCDEFGHIJKL",
         1,
         0,
         {"ABCDEFGH", "BCDEFGHI", "CDEFGHIJ", "DEFGHIJK", "EFGHIJKL"},
         {1, 2, 3, 4, 5}},
        {"ABCDEFGHIJKL", 2, 0, {"ABCDEFGH", "CDEFGHIJ", "EFGHIJKL"}, {1, 2, 3}},
        {"ABCDEFGHIJKL",
         -1,
         0,
         {"EFGHIJKL", "DEFGHIJK", "CDEFGHIJ", "BCDEFGHI", "ABCDEFGH"},
         {1, 2, 3, 4, 5}},
        {"ABCDEFGHIJKL", -3, 0, {"GHIJKL  ", "DEFGHIJK", "ABCDEFGH"}, {1, 2, 3}},
        {"ABCDEF", 2, 0, {"ABCDEF  "}, {0}},
        {"ABCDEF", -2, 0, {"ABCDEF  "}, {1}},
        {"ABCDEFGH", 1, 0, {"ABCDEFGH"}, {1}},
        {"ABCD EFGHIJKLMN OP",
         1,
         2,
         {"ABCD    ", "EFGHIJKL", "FGHIJKLM", "GHIJKLMN", "OP      "},
         {0, 1, 2, 3, 0}},
        {"A  B", 0, 2, {"A       ", "        ", "B       "}, {0, 0, 0}},
        {"ABCDEFGH ", 0, 1, {"ABCDEFGH", "        "}, {0, 0}},
        {"AB CD", 0, 1, {"AB CD   "}, {0}},
    };
    for (const Case& c : cases) {
        TextSegments s(8, true);
        s.load("", c.text, c.scroll, c.split_mode, 3.0f, false, true);
        EXPECT_EQ(segments_of(s), c.segments) << c.text << " scroll " << c.scroll;
        std::vector<int> kinds;
        for (int i = 0; i < s.count(); ++i) kinds.push_back(s.kind(i));
        EXPECT_EQ(kinds, c.kinds) << c.text;
        std::vector<int> cut;
        for (int i = 0; i < s.count(); ++i) {
            if (s.cut(i)) cut.push_back(i);
        }
        EXPECT_EQ(cut, c.cut) << c.text << " scroll " << c.scroll;
    }
}

TEST(RdsTextSegments, RadioTextIsOneSegmentPaddedWithCarriageReturns) {
    TextSegments s(64, false);
    s.load("", "Short text", 0, 0, 30.0f, false, false);
    ASSERT_EQ(s.count(), 1);
    EXPECT_EQ(segments_of(s)[0], "Short text" + std::string(54, '\r'));
    EXPECT_FALSE(s.cut(0));
    s.load("", std::string(70, 'r').c_str(), 0, 0, 30.0f, false, false);
    ASSERT_EQ(s.count(), 1);
    EXPECT_EQ(segments_of(s)[0], std::string(64, 'r'));
    EXPECT_TRUE(s.cut(0));
    s.load("", std::string(64, 'r').c_str(), 0, 0, 30.0f, false, false);
    ASSERT_EQ(s.count(), 1);
    EXPECT_FALSE(s.cut(0));
}

// What one cycle of a template gives that is longer than one PS or
// RadioText holds: each such segment as it goes on air, once, over every
// part of the template, after its timing prefix and with its fields
// expanded; scroll steps are windows, never cut. A text read from a file
// counts as written in the template.
TEST(RdsTextSegments, ACycleOfATemplateNamesTheSegmentsItCuts) {
    set_clock(2026, 7, 15, 9, 4, 0);
    const std::filesystem::path dir = temp_folder();
    write_file(dir / "long.txt", std::string(40, 'f') + std::string(40, 'g'));
    const std::string file = (dir / "long.txt").string();
    const std::string r64(64, 'r');
    const std::string r70 = r64 + "STOP!!";
    const std::string s64(64, 's');
    struct Case {
        int source;  // 0 PS, 1 RadioText
        std::string spec;
        std::vector<std::string> cut;
    };
    const Case cases[] = {
        {1, "Morning show", {}},
        {1, r64, {}},
        {1, r70, {r64}},
        {1, "5s:" + r70, {r64}},
        {1, r70 + "/" + s64 + "x/short/" + r70, {r64, s64}},
        {1, "<" + r70, {}},
        {1, "\\T02h:" + r70, {r64}},
        {1, std::string(62, 'c') + "\\T02h\\T02m", {std::string(62, 'c') + "09"}},
        {1, "\\r\"" + file + "\"", {std::string(40, 'f') + std::string(24, 'g')}},
        {1, "\\R\"" + file + "\"", {std::string(40, 'F') + std::string(24, 'G')}},
        {0, "RADIO ONE", {}},
        {0, "INTERNATIONAL RADIO", {"INTERNAT"}},
        {0, "ABCDEFGHIJ/KLMNOPQRSTU/ABCDEFGHIJ", {"ABCDEFGH", "KLMNOPQR"}},
        {0, "<INTERNATIONAL", {}},
        {0, "|||AB CD EF GH", {"AB CD EF"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        EXPECT_EQ(RdsGroupScheduler::cut_segments(c.source, c.spec.c_str(), &fixed_now), c.cut);
    }
    std::filesystem::remove_all(dir);
}

TEST(RdsTextSegments, Timing) {
    struct Case {
        const char* prefix;
        const char* text;
        int scroll;
        bool whole_spec;
        std::vector<float> durations;
        std::vector<int> repeats;
    };
    const Case cases[] = {
        {"", "HELLO WORLD", 0, false, {3.0f, 3.0f}, {-1, -1}},
        {"5s", "HELLO WORLD", 0, false, {5.0f, 5.0f}, {-1, -1}},
        {"2t", "HELLO WORLD", 0, false, {-1.0f, -1.0f}, {2, 2}},
        {"1.5s 3t", "HELLO", 0, false, {1.5f}, {3}},
        {"3=1s", "HELLO WORLD", 0, false, {3.0f, 3.0f}, {-1, -1}},
        {"0=10s", "HELLO", 0, false, {10.0f}, {-1}},
        {"=10s", "HELLO", 0, false, {10.0f}, {-1}},
        {"", "CLOCK", 0, true, {0.0f}, {-1}},
        {"7s", "CLOCK", 0, true, {7.0f}, {-1}},
        {"", "HELLO WORLD", 0, true, {3.0f, 3.0f}, {-1, -1}},
        {"", "ABCDEFGHIJKL", 1, false, {-1, -1, -1, -1, -1}, {2, 2, 2, 2, 2}},
        {"1=2s,2..-2=1t,-1=3s", "ABCDEFGHIJKL", 1, false, {2, -1, -1, -1, 3}, {-1, 1, 1, 1, -1}},
        {"1..=2t", "ABCDEFGHIJKL", 2, false, {-1, -1, -1}, {2, 2, 2}},
        {"0=9s", "ABCDEFGHIJKL", 2, false, {-1, -1, -1}, {2, 2, 2}},
        {"0..2=9s", "ABCDEFGHIJKL", 2, false, {-1, -1, -1}, {2, 2, 2}},
        {"-5..9=4s", "ABCDEFGHIJKL", 2, false, {4, 4, 4}, {-1, -1, -1}},
        {"2..1=4s", "ABCDEFGHIJKL", 2, false, {-1, -1, -1}, {2, 2, 2}},
        {"5s..7t", "HELLO", 0, false, {5.0f}, {-1}},
        {",,=,", "HELLO", 0, false, {3.0f}, {-1}},
    };
    for (const Case& c : cases) {
        TextSegments s(8, true);
        s.load(c.prefix, c.text, c.scroll, 0, 3.0f, c.whole_spec, true);
        ASSERT_EQ(s.count(), static_cast<int>(c.durations.size())) << c.prefix;
        for (int i = 0; i < s.count(); ++i) {
            EXPECT_FLOAT_EQ(s.duration(i), c.durations[static_cast<std::size_t>(i)])
                << c.prefix << " #" << i;
            EXPECT_EQ(s.repeat(i), c.repeats[static_cast<std::size_t>(i)]) << c.prefix << " #" << i;
        }
    }
}

}  // namespace
}  // namespace vantrel
