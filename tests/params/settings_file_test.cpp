// Settings files: the reader's edge cases, the writer's format and a save
// that fails, export and import over one item of every class, and the
// import's conversions of older files. The safe save's own cases are in
// tests/platform/safe_save_test.cpp.

#include "param_fixture.h"

#include "params/parameter_set.h"
#include "params/settings_file.h"
#include "platform/safe_save.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using test::FixturePlaces;
using test::fixture_lists;

using TempDir = vantrel::test_support::ScratchDir;

using test_support::read_bytes;
using test_support::write_bytes;

TEST(SettingsReader, LineRules) {
    struct Case {
        const char* name;
        const char* text;
        const char* section;
        const char* key;
        const char* value;   // null: the key must be absent
    };
    const Case cases[] = {
        {"equals in value", "[A]\nk=v=w\n", "A", "k", "v=w"},
        {"duplicate: last wins", "[A]\nk=1\nk=2\n", "A", "k", "2"},
        {"bracket without close", "[A]\n[B\nk=1\n", "", "k", "1"},
        {"bracket without close, not in A", "[A]\n[B\nk=1\n", "A", "k", nullptr},
        {"text after close ignored", "[A]junk\nk=1\n", "A", "k", "1"},
        {"before first section", "k=0\n[A]\n", "", "k", "0"},
        {"space before equals is key", "[A]\nk =1\n", "A", "k ", "1"},
        {"space before equals, plain key absent", "[A]\nk =1\n", "A", "k", nullptr},
        {"space after equals is value", "[A]\nk= 1\n", "A", "k", " 1"},
        {"empty value", "[A]\nk=\n", "A", "k", ""},
        {"no equals ignored", "[A]\njunk\n", "A", "junk", nullptr},
        {"CR LF", "[A]\r\nk=1\r\n", "A", "k", "1"},
        {"CR only", "[A]\rk=1\rm=2\r", "A", "m", "2"},
        {"extra CRs", "[A]\r\r\nk=1\r\r\r\n", "A", "k", "1"},
        {"no final line end", "[A]\nk=1", "A", "k", "1"},
        {"byte-order mark skipped", "\xEF\xBB\xBF[A]\nk=1\n", "A", "k", "1"},
        {"part of a mark is text", "\xEF\xBB[A]\nk=1\n", "", "k", "1"},
        {"a mark after the start is text", "[A]\n\xEF\xBB\xBFk=1\n", "A", "\xEF\xBB\xBFk", "1"},
        // A header with blanks before its "[" is the header it is.
        {"a blank before a header", "[A]\n [B]\nk=1\n", "B", "k", "1"},
        {"a blank before a header, not in A", "[A]\n [B]\nk=1\n", "A", "k", nullptr},
        {"a tab before a header", "[A]\n\t[B]\nk=1\n", "B", "k", "1"},
        {"blanks and tabs before a header", "[A]\n \t [B]\nk=1\n", "B", "k", "1"},
        {"the header's line as no entry", "[A]\n [B]=x\n", "A", " [B]", nullptr},
        {"blanks inside the brackets kept", "[A]\n [ B ]\nk=1\n", " B ", "k", "1"},
        {"a blank before a bracket without close", "[A]\n [B\nk=1\n", "", "k", "1"},
        {"a blank before a bracket without close, not in A", "[A]\n [B\nk=1\n", "A", "k",
         nullptr},
        {"a blank before text that holds a bracket", "[A]\n k[B]=1\n", "A", " k[B]", "1"},
    };
    for (const Case& c : cases) {
        SettingsDocument doc;
        parse_settings_text(c.text, doc);
        auto s = doc.find(c.section);
        bool found = s != doc.end() && s->second.count(c.key);
        if (!c.value) {
            EXPECT_FALSE(found) << c.name;
        } else {
            ASSERT_TRUE(found) << c.name;
            EXPECT_EQ(s->second.at(c.key), c.value) << c.name;
        }
    }
}

// What the reader notes beside the document, for the lines the import
// tells: the headers with blanks before their "[" (with their line numbers
// as an editor counts them, whatever the line ends), the entry lines of
// each section and the lines that hold ":" but no "=".
TEST(SettingsReader, NotesTheLinesTheImportTells) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> headers;  // "line|text|section" of each indented header
        std::map<std::string, int32_t> entry_lines;
        std::map<std::string, SettingsSection> colon_lines;
        int32_t text_lines;
    };
    const Case cases[] = {
        {"none", "[A]\r\nk=1\r\n", {}, {{"A", 1}}, {}, 2},
        {"LF ends", "[A]\nk=1\n [B]\nk=2\nk=3\n", {"3| [B]|B"}, {{"A", 1}, {"B", 2}}, {}, 5},
        {"CR LF ends", "[A]\r\nk=1\r\n\t[B]\r\n", {"3|\t[B]|B"}, {{"A", 1}}, {}, 3},
        {"CR ends", "[A]\rk=1\r\r [B]\r", {"4| [B]|B"}, {{"A", 1}}, {}, 3},
        {"extra CRs count as line ends", "[A]\r\r\n [B]\r\n", {"3| [B]|B"}, {}, {}, 2},
        {"blank lines counted", "\n\n  \n [B\n", {"4| [B|"}, {}, {}, 1},
        {"a mark at the start", "\xEF\xBB\xBF [A]\n", {"1| [A]|A"}, {}, {}, 1},
        {"a key written twice counts twice", "[A]\nk=1\nk=1\n[B]\n[A]\nm=2\n", {},
         {{"A", 3}}, {}, 6},
        {"lines before any header", "k=1\n[A]\n", {}, {{"", 1}}, {}, 2},
        {"colon lines", "[A]\nPost amplifier:0.46\nk:a:b\nk=x:y\n: v\n", {}, {{"A", 1}},
         {{"A", {{"Post amplifier", "0.46"}, {"k", "a:b"}, {"", " v"}}}}, 5},
        {"a colon line later replaces", "[A]\nk:1\nk:2\n", {}, {}, {{"A", {{"k", "2"}}}}, 3},
        {"a header with a colon is a header", "[A:B]\n", {}, {}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsDocument doc;
        SettingsTextNotes notes;
        notes.text_lines = 99;  // what a reading before left
        parse_settings_text(c.text, doc, &notes);
        std::vector<std::string> headers;
        for (const auto& h : notes.indented_headers)
            headers.push_back(std::to_string(h.line) + "|" + h.text + "|" + h.section);
        EXPECT_EQ(headers, c.headers);
        EXPECT_EQ(notes.entry_lines, c.entry_lines);
        EXPECT_EQ(notes.colon_lines, c.colon_lines);
        EXPECT_EQ(notes.text_lines, c.text_lines);
    }
    // A line read in pieces keeps its number: a header after a line longer
    // than the reader's pieces is on the line after it.
    SettingsDocument doc;
    SettingsTextNotes notes;
    parse_settings_text("[A]\nk=" + std::string(kSettingsLineMax + 10, 'v') + "\n [B]\n", doc,
                        &notes);
    ASSERT_EQ(notes.indented_headers.size(), 1u);
    EXPECT_EQ(notes.indented_headers[0].line, 3);
}

// The lines a bracket left out or doubled may have made of a header: one
// without "]", one whose name begins with "[", and a line without "=" that
// does not begin with "[" but ends with "]", each with the section it was
// read as (or, for no header, the one the lines after it stay in) and the
// entry lines after it up to the next header. Every other line is none.
TEST(SettingsReader, NotesTheLinesABracketLeftOutOrDoubledMade) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> noted;  // "line|text|section|header or not|entry lines"
    };
    const Case cases[] = {
        {"no ']'", "[A\nk=1\nm=2\n[B]\nx=1\n", {"1|[A||header|2"}},
        {"'[[' and ']]'", "[B]\n[[A]]\nk=1\n", {"2|[[A]]|[A|header|1"}},
        {"'[[' without ']'", " [[A\n", {"1| [[A||header|0"}},
        {"a blank before the second '['", "[ [A]\nk=1\n", {"1|[ [A]| [A|header|1"}},
        {"no '['", "[A]\nB]\nk=1\nk=2\n[C]\nk=3\n", {"2|B]|A|no header|2"}},
        {"no '[', a blank after ']'", "k=0\n  B ] \nk=1\n", {"2|  B ] ||no header|1"}},
        {"a comment ending in ']'", "[A]\n; see [B]\n", {"2|; see [B]|A|no header|0"}},
        {"two, the lines after each", "[A\nk=1\n[B\nk=2\nk=3\n",
         {"1|[A||header|1", "3|[B||header|2"}},
        {"']]' alone is the header it names", "[A]]\nk=1\n", {}},
        {"an entry ending in ']'", "[A]\nk=[v]\n", {}},
        {"an export's lines", "[A]\r\nk=1\r\n[B C]\r\nm=2\r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsDocument doc;
        SettingsTextNotes notes;
        parse_settings_text(c.text, doc, &notes);
        std::vector<std::string> noted;
        for (const auto& b : notes.bracket_lines)
            noted.push_back(std::to_string(b.line) + "|" + b.text + "|" + b.section + "|" +
                            (b.header ? "header" : "no header") + "|" +
                            std::to_string(b.entry_lines));
        EXPECT_EQ(noted, c.noted);
    }
    // A text of thousands of them is no settings file: the first 4096 are
    // noted, and the entries after a line not noted count for none.
    std::string many;
    for (int i = 0; i < 5000; ++i) many += "[\nk=1\n";
    SettingsDocument doc;
    SettingsTextNotes notes;
    parse_settings_text(many, doc, &notes);
    ASSERT_EQ(notes.bracket_lines.size(), 4096u);
    for (const auto& b : notes.bracket_lines) EXPECT_EQ(b.entry_lines, 1);
}

TEST(SettingsReader, LineEndingsGiveTheSameDocument) {
    SettingsDocument lf, crlf, cr;
    parse_settings_text("[A]\nx=1\ny=2\n[B]\nz=3\n", lf);
    parse_settings_text("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n", crlf);
    parse_settings_text("[A]\rx=1\ry=2\r[B]\rz=3\r", cr);
    EXPECT_EQ(lf, crlf);
    EXPECT_EQ(lf, cr);
}

// Embedded texts are read line by line: CR and LF end a line and every one
// of them that follows is skipped, an over-long line comes in pieces, and
// the end of the text gives no line.
TEST(SettingsReader, EmbeddedTextLines) {
    struct Case { std::string text; std::vector<std::string> lines; };
    const std::string long_line(kSettingsLineMax + 3, 'x');
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"[S]\r\nK=1\n\n\rL=2\r", {"[S]", "K=1", "L=2"}},
        {"\n\nfirst", {"", "first"}},
        {long_line, {long_line.substr(0, kSettingsLineMax), "xxx"}},
    };
    std::vector<char> buffer(kSettingsLineMax + 1);
    for (const Case& k : cases) {
        std::vector<std::string> got;
        int32_t position = 0;
        const int32_t length = static_cast<int32_t>(k.text.size());
        while (const char* line = next_embedded_line(buffer.data(), k.text.data(), length, position)) {
            got.emplace_back(line);
            ASSERT_LE(got.size(), k.lines.size() + 1);
        }
        EXPECT_EQ(got, k.lines) << k.text.substr(0, 20);
        EXPECT_EQ(position, length);
    }
}

TEST(SettingsReader, LongLinesAreSplit) {
    std::string value(70000, 'v');
    SettingsDocument doc;
    parse_settings_text("[A]\nk=" + value + "\n", doc);
    // The first 65,535 characters form one line, the rest another (with no "=").
    EXPECT_EQ(doc["A"]["k"].size(), kSettingsLineMax - 2);
}

TEST(SettingsReader, BackupFallbackAndMissingFile) {
    TempDir dir;
    std::string path = dir.file("s.kvs");
    write_bytes(path + ".bak", "[A]\r\nk=from backup\r\n");
    SettingsDocument doc;
    ASSERT_TRUE(read_settings_file(false, path, doc));
    EXPECT_EQ(doc["A"]["k"], "from backup");

    SettingsDocument none;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(read_settings_file(false, dir.file("missing.kvs"), none));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: Could not open KVS file '" + dir.file("missing.kvs") + "'\n\n");
    EXPECT_FALSE(read_settings_file(false, "", none));
}

TEST(SettingsReader, ALinkFallsBackToTheBackupBesideItsTarget) {
    // A save through a link keeps its backup beside the file the link leads
    // to; cut short between its renames, the link leads nowhere and the
    // reader finds the old settings there.
    TempDir dir;
    ASSERT_EQ(mkdir(dir.file("store").c_str(), 0700), 0);
    write_bytes(dir.file("store/real.kvs.bak"), "[A]\r\nk=beside the target\r\n");
    ASSERT_EQ(symlink("store/real.kvs", dir.file("link.kvs").c_str()), 0);
    EXPECT_TRUE(settings_file_or_backup_exists(dir.file("link.kvs")));
    SettingsDocument doc;
    ASSERT_TRUE(read_settings_file(false, dir.file("link.kvs"), doc));
    EXPECT_EQ(doc["A"]["k"], "beside the target");
}

TEST(SettingsReader, OnlyBoundedRegularFilesAreRead) {
    // Devices never end, a FIFO without a writer is never written, a folder
    // is no file: each is told as a file that cannot be read, at once.
    TempDir dir;
    ASSERT_EQ(mkfifo(dir.file("fifo.kvs").c_str(), 0600), 0);
    ASSERT_EQ(mkdir(dir.file("folder.kvs").c_str(), 0700), 0);
    const std::string bound_text = "[A]\r\nk=1\r\n" + std::string(kSettingsFileMaxBytes - 10, '\n');
    write_bytes(dir.file("at_bound.kvs"), bound_text);
    write_bytes(dir.file("over_bound.kvs"), bound_text + "\n");
    // Only the backup is there, and it is over the bound: its reason is told.
    write_bytes(dir.file("only_backup.kvs.bak"), bound_text + "\n");
    const std::string over = " holds " + std::to_string(kSettingsFileMaxBytes + 1) +
                             " bytes, more than the 16 MiB (" +
                             std::to_string(kSettingsFileMaxBytes) +
                             " bytes) a settings file may hold.\n";
    struct Case {
        std::string path;
        bool read;
        std::string reason;  // the line after "Could not open", when there is one
    };
    const Case cases[] = {
        {"/dev/zero", false, "'/dev/zero' is not a regular file.\n"},
        {"/dev/urandom", false, "'/dev/urandom' is not a regular file.\n"},
        {dir.file("fifo.kvs"), false, "'" + dir.file("fifo.kvs") + "' is not a regular file.\n"},
        {dir.file("folder.kvs"), false,
         "'" + dir.file("folder.kvs") + "' is not a regular file.\n"},
        {dir.file("over_bound.kvs"), false, "'" + dir.file("over_bound.kvs") + "'" + over},
        {dir.file("only_backup.kvs"), false, "'" + dir.file("only_backup.kvs.bak") + "'" + over},
        {dir.file("at_bound.kvs"), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        SettingsDocument doc;
        testing::internal::CaptureStderr();
        EXPECT_EQ(read_settings_file(false, c.path, doc), c.read);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err,
                  c.read ? "" : "Error: Could not open KVS file '" + c.path + "'\n" + c.reason + "\n");
        if (c.read) {
            EXPECT_EQ(doc["A"]["k"], "1");
        }
    }
}

TEST(SettingsWriter, TextIsByteOrderedWithCrLf) {
    SettingsDocument doc;
    doc["b"]["y"] = "1";
    doc["B"]["x"] = "2";
    doc["a"]["\xB5s"] = "3";
    doc["a"]["Z"] = "4";
    doc["a"]["ZZ"] = "5";
    EXPECT_EQ(settings_text(doc), "[B]\r\nx=2\r\n[a]\r\nZ=4\r\nZZ=5\r\n\xB5s=3\r\n[b]\r\ny=1\r\n");
}

TEST(SettingsWriter, FailedSaveIsReported) {
    TempDir dir;
    write_bytes(dir.file("not_a_folder"), "x");
    EXPECT_FALSE(safe_save(dir.file("not_a_folder") + "/out.kvs", "[A]\r\n"));
    EXPECT_FALSE(safe_save(dir.file("no/such/folder/out.kvs"), "[A]\r\n"));
    // A folder of the target's name is neither moved aside nor replaced.
    ASSERT_EQ(mkdir(dir.file("folder.kvs").c_str(), 0700), 0);
    EXPECT_FALSE(safe_save(dir.file("folder.kvs"), "[A]\r\n"));
    struct stat st {};
    ASSERT_EQ(stat(dir.file("folder.kvs").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_NE(access(dir.file("folder.kvs.bak").c_str(), F_OK), 0);
    EXPECT_NE(access(dir.file("folder.kvs.NEW").c_str(), F_OK), 0);
    if (geteuid() != 0) {  // permissions do not bind the superuser
        std::string ro = dir.file("read_only");
        fs::create_directory(ro);
        fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(safe_save(ro + "/out.kvs", "[A]\r\n"));
        fs::permissions(ro, fs::perms::owner_all);
    }
    FixturePlaces places;
    ParameterSet set(fixture_lists(places));
    EXPECT_FALSE(save_settings_file(set, dir.file("no/such/out.kvs"), false));
}

// Export and import over a registry with one item of every value class.
class RoundTrip : public ::testing::Test {
protected:
    void SetUp() override { test::g_fixture_flip = false; }
    TempDir dir;
    FixturePlaces source_places;
    ParameterSet source{fixture_lists(source_places)};
};

TEST_F(RoundTrip, EveryClassComesBackWithTheSameText) {
    parameter_as<BoolParameter>(source.get(1))->set_value(1);
    parameter_as<FloatParameter>(source.get(2))->set_value(0.1f);
    parameter_as<FloatParameter>(source.get(3))->set_value(2.0f);
    parameter_as<FloatParameter>(source.get(4))->set_value(12.5f);
    parameter_as<IntParameter>(source.get(5))->set_value(-42);
    parameter_as<IntParameter>(source.get(6))->set_value(0x1234);
    parameter_as<IntParameter>(source.get(7))->set_value(999);
    parameter_as<ListParameter>(source.get(8))->select_value(1);
    parameter_as<StringParameter>(source.get(9))->set_text("a=b [c] \xB5");
    for (int i = 0; i < 256; i += 17) {
        char t[16];
        std::snprintf(t, sizeof t, "%d.25", i / 17 - 7);
        source.get(10)->set_value_text(i, t);
    }
    parameter_as<FloatParameter>(source.get(111))->set_value(7.5f);
    parameter_as<BoolParameter>(source.get(13))->set_value(1);  // not saved
    source.apply_to_state();

    std::string path = dir.file("all.kvs");
    ASSERT_TRUE(save_settings_file(source, path, true));
    std::string text = read_bytes(path);
    EXPECT_NE(text.find("[Fixture]\r\nChoice=Low\r\nCount=-42\r\nDigits=999\r\nGain=2\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("Mask=4660\r\nReal=0.100000001\r\nSwitch=1\r\n"), std::string::npos);
    EXPECT_NE(text.find("Text=a=b [c] \xB5\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Hear"), std::string::npos);
    EXPECT_EQ(text.find("\n\r\n"), std::string::npos);  // no blank lines
    for (size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '\n') {
            ASSERT_TRUE(k > 0 && text[k - 1] == '\r') << k;
        }
    }

    FixturePlaces target_places;
    ParameterSet target(fixture_lists(target_places));
    ASSERT_TRUE(target.import_settings_file(false, path, kGroupConfiguration, false));
    for (int32_t pos = 0; pos < source.count(); ++pos) {
        Parameter* a = source.at(pos);
        Parameter* b = target.at(pos);
        if (!a->is_saved()) continue;
        std::string previous_name;
        std::string written;
        for (int i = 0; i < a->value_count(); ++i) {
            std::string name = a->value_name(i);
            const char* ta = a->value_text(i);
            if (!ta) {
                EXPECT_EQ(b->value_text(i), nullptr);
                continue;
            }
            // A point named like the one before it is not written; it reads
            // back the text written under that name.
            if (i == 0 || name != previous_name) written = ta;
            previous_name = name;
            ASSERT_NE(b->value_text(i), nullptr);
            EXPECT_EQ(written, b->value_text(i)) << name;
        }
    }
    // The import applied the values to the places.
    EXPECT_EQ(target_places.sw, 1);
    EXPECT_EQ(target_places.count, -42);
    EXPECT_EQ(target_places.choice, 1);
    EXPECT_EQ(target_places.band_level[1], 7.5f);
    EXPECT_STREQ(target_places.text, "a=b [c] \xB5");
    EXPECT_EQ(target_places.curve.points[17], -6.25f);
    EXPECT_EQ(parameter_as<BoolParameter>(target.get(13))->value(), 0);
}

TEST_F(RoundTrip, CurvePointsWithTheSameNameAreWrittenOnce) {
    std::string path = dir.file("peq.kvs");
    ASSERT_TRUE(save_settings_file(source, path, false));
    std::string text = read_bytes(path);
    // 10 * 2400^(i/256) rounds to 10 Hz for the first few points.
    size_t first = text.find("PEQ 10 Hz=");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find("PEQ 10 Hz=", first + 1), std::string::npos);
    std::string last = std::string(source.get(10)->value_name(255)) + "=";
    EXPECT_EQ(last, "PEQ 23281 Hz=");
    EXPECT_NE(text.find(last, first), std::string::npos) << "highest point missing";
}

TEST_F(RoundTrip, MissingKeysAndUnusableValuesLeaveParametersAlone) {
    std::string path = dir.file("partial.kvs");
    write_bytes(path,
                "[Fixture]\r\nReal=nan\r\nGain=inf\r\nCount=-inf\r\nSwitch=\r\nChoice=Nope\r\n"
                "Unknown=1\r\n[Bands]\r\nBand 2 level=1e999\r\nBand 3 level=4\r\n");
    auto* real = parameter_as<FloatParameter>(source.get(2));
    real->set_value(3.0f);
    ASSERT_TRUE(source.import_settings_file(false, path, kGroupConfiguration, false));
    EXPECT_EQ(real->value(), 3.0f);
    EXPECT_EQ(parameter_as<FloatParameter>(source.get(3))->value(), 1.0f);
    EXPECT_EQ(parameter_as<IntParameter>(source.get(5))->value(), 7);
    // The list allows its own entry: an unknown text becomes it.
    EXPECT_EQ(parameter_as<ListParameter>(source.get(8))->selected_value(), kCustomEntryValue);
    EXPECT_STREQ(source.get(8)->value_text(0), "Nope");
    EXPECT_EQ(parameter_as<FloatParameter>(source.get(111))->value(), 2.0f);
    EXPECT_EQ(parameter_as<FloatParameter>(source.get(112))->value(), 4.0f);
    EXPECT_EQ(source_places.real, 3.0f);  // applied as it stands
}

// The file's numbers are read as the rows read them, by the C library's
// rules: a hexadecimal number is a number, and a text without one reads
// as 0 (which is told).
TEST_F(RoundTrip, NumbersReadByTheCLibrarysRules) {
    std::string path = dir.file("hex.kvs");
    write_bytes(path,
                "[Fixture]\r\nReal=0x1p2\r\nGain=0x1p1\r\nCount=loud\r\nDigits=0x10\r\n"
                "Switch=loud\r\n[Bands]\r\nBand 2 level=0X1.8p1\r\n");
    parameter_as<BoolParameter>(source.get(1))->set_value(1);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(source.import_settings_file(false, path, kGroupConfiguration, false));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Settings: [Fixture] Switch=loud holds no number; used as 0 (off)\n"
              "Settings: [Fixture] Count=loud holds no number; used as 0\n");
    EXPECT_EQ(parameter_as<FloatParameter>(source.get(2))->value(), 4.0f);
    EXPECT_EQ(parameter_as<FloatParameter>(source.get(3))->value(), 2.0f);
    EXPECT_EQ(parameter_as<IntParameter>(source.get(5))->value(), 0);
    EXPECT_EQ(parameter_as<IntParameter>(source.get(7))->value(), 16);
    EXPECT_EQ(parameter_as<BoolParameter>(source.get(1))->value(), 0);
    EXPECT_EQ(parameter_as<FloatParameter>(source.get(111))->value(), 3.0f);
}

// A number outside its row's range is taken as the row takes it (a float
// as written, an integer clamped, a switch on unless the whole number its
// text begins with is 0), and one line names the section, the key, the
// value, the range and what is used. Lists, texts and curves have no range; a value at an end of the
// range is inside it. A text that holds no number reads as 0 and one that
// holds more than a number as the number: told too, in one line where the
// number is also outside the range.
TEST_F(RoundTrip, ValuesOutsideTheirRowsAreToldAndTakenAsTheRowTakesThem) {
    struct Case {
        std::string entry;  // in section [Fixture], unless it starts with one
        std::string told;   // what the console says
        int32_t id;
        double used;  // the row's value afterwards (a text's length, a curve's first point)
    };
    const Case cases[] = {
        {"Real=-0.5", "Settings: [Fixture] Real=-0.5 is outside its range 0 to 10; used as it is\n",
         2, -0.5},
        {"Real=1e30", "Settings: [Fixture] Real=1e30 is outside its range 0 to 10; used as it is\n",
         2, 1e30},
        {"Real=10", "", 2, 10.0},
        {"Real=0", "", 2, 0.0},
        {"Gain=0.2", "Settings: [Fixture] Gain=0.2 is outside its range 0.25 to 4; used as it is\n",
         3, 0.2},
        {"Inverse=100.5",
         "Settings: [Fixture] Inverse=100.5 is outside its range 0.1 to 100; used as it is\n", 4,
         100.5},
        {"Count=150", "Settings: [Fixture] Count=150 is outside its range -100 to 100; used as 100\n",
         5, 100},
        {"Count=-101",
         "Settings: [Fixture] Count=-101 is outside its range -100 to 100; used as -100\n", 5, -100},
        // Read as the row reads it: truncated toward zero, the fraction
        // told with the whole number read, also where it leaves the range.
        {"Count=-100.9",
         "Settings: [Fixture] Count=-100.9 is read as the whole number -100 (a whole-number "
         "setting drops the fraction); used as -100\n",
         5, -100},
        {"Count=-101.5",
         "Settings: [Fixture] Count=-101.5 is read as the whole number -101 (a whole-number "
         "setting drops the fraction), outside its range -100 to 100; used as -100\n",
         5, -100},
        {"Digits=.5",
         "Settings: [Fixture] Digits=.5 is read as the whole number 0 (a whole-number setting "
         "drops the fraction); used as 0\n",
         7, 0},
        {"Mask=0x1.8",
         "Settings: [Fixture] Mask=0x1.8 is read as the whole number 1 (a whole-number setting "
         "drops the fraction); used as 1\n",
         6, 1},
        {"Mask=0x1.8p1", "", 6, 3},
        {"Count=-5e-1",
         "Settings: [Fixture] Count=-5e-1 is read as the whole number 0 (a whole-number setting "
         "drops the fraction); used as 0\n",
         5, 0},
        // A hexadecimal number, and an exponent that gives a whole number,
        // are the whole number they show.
        {"Count=0X1F", "", 5, 31},
        {"Mask=0xff", "", 6, 255},
        {"Count=1.5e1", "", 5, 15},
        {"Count=-0.0", "", 5, 0},
        // A float row keeps a fraction, an exponent and a hexadecimal
        // number; one too near 0 for a float is 0, and told.
        {"Real=0x1.8p1", "", 2, 3.0},
        {"Real=1e-50",
         "Settings: [Fixture] Real=1e-50 is read as 0 (too near 0 for a setting that takes "
         "fractions); used as 0\n",
         2, 0.0},
        {"Gain=-1e-50",
         "Settings: [Fixture] Gain=-1e-50 is read as -0 (too near 0 for a setting that takes "
         "fractions), outside its range 0.25 to 4; used as -0\n",
         3, 0.0},
        {"Real=0e-50", "", 2, 0.0},
        // Too near 0 even for a double, which holds it as 0: 0 all the same
        // to a float row (-0 for a negative number), a fraction to a
        // whole-number row.
        {"Real=1e-400",
         "Settings: [Fixture] Real=1e-400 is read as 0 (too near 0 for a setting that takes "
         "fractions); used as 0\n",
         2, 0.0},
        {"Real=-1e-400",
         "Settings: [Fixture] Real=-1e-400 is read as -0 (too near 0 for a setting that takes "
         "fractions); used as -0\n",
         2, -0.0},
        {"Count=-1e-400",
         "Settings: [Fixture] Count=-1e-400 is read as the whole number 0 (a whole-number "
         "setting drops the fraction); used as 0\n",
         5, 0},
        {"Real=0x1p-2000",
         "Settings: [Fixture] Real=0x1p-2000 is read as 0 (too near 0 for a setting that takes "
         "fractions); used as 0\n",
         2, 0.0},
        // A denormal float, which the program's processing reads as zero
        // (this test keeps it as the float it is; its value text is 0).
        {"Real=1e-45",
         "Settings: [Fixture] Real=1e-45 is read as 0 (too near 0 for a setting that takes "
         "fractions); used as 0\n",
         2, 1e-45},
        {"Real=-1e-45",
         "Settings: [Fixture] Real=-1e-45 is read as -0 (too near 0 for a setting that takes "
         "fractions); used as -0\n",
         2, -1e-45},
        {"Real=1.17549435e-38", "", 2, 1.17549435e-38},
        {"Digits=1000", "Settings: [Fixture] Digits=1000 is outside its range 0 to 999; used as 999\n",
         7, 999},
        {"Mask=65536",
         "Settings: [Fixture] Mask=65536 is outside its range 0 to 65535; used as 65535\n", 6,
         65535},
        {"Switch=-1", "Settings: [Fixture] Switch=-1 is outside its range 0 to 1; used as 1 (on)\n",
         1, 1},
        // A switch reads the whole number its text begins with: a fraction
        // or an exponent that gives the number another value is told, with
        // the whole number read and what it switches.
        {"Switch=1e308",
         "Settings: [Fixture] Switch=1e308 is read as the whole number 1 (a switch reads no "
         "fraction or exponent); used as 1 (on)\n",
         1, 1},
        {"Switch=0.5",
         "Settings: [Fixture] Switch=0.5 is read as the whole number 0 (a switch reads no fraction "
         "or exponent); used as 0 (off)\n",
         1, 0},
        {"Switch=1e-400",
         "Settings: [Fixture] Switch=1e-400 is read as the whole number 1 (a switch reads no "
         "fraction or exponent); used as 1 (on)\n",
         1, 1},
        {"Switch=-1e-400",
         "Settings: [Fixture] Switch=-1e-400 is read as the whole number -1 (a switch reads no "
         "fraction or exponent), outside its range 0 to 1; used as 1 (on)\n",
         1, 1},
        {"Switch=4e-324",
         "Settings: [Fixture] Switch=4e-324 is read as the whole number 4 (a switch reads no "
         "fraction or exponent), outside its range 0 to 1; used as 1 (on)\n",
         1, 1},
        {"Switch=0.1e1",
         "Settings: [Fixture] Switch=0.1e1 is read as the whole number 0 (a switch reads no "
         "fraction or exponent); used as 0 (off)\n",
         1, 0},
        {"Switch=5e-1",
         "Settings: [Fixture] Switch=5e-1 is read as the whole number 5 (a switch reads no "
         "fraction or exponent), outside its range 0 to 1; used as 1 (on)\n",
         1, 1},
        {"Switch=10e-1",
         "Settings: [Fixture] Switch=10e-1 is read as the whole number 10 (a switch reads no "
         "fraction or exponent), outside its range 0 to 1; used as 1 (on)\n",
         1, 1},
        {"Switch=+.5",
         "Settings: [Fixture] Switch=+.5 is read as the whole number 0 (a switch reads no "
         "fraction or exponent); used as 0 (off)\n",
         1, 0},
        // Where the fraction or the exponent leaves the value the whole
        // number, nothing is told.
        {"Switch=1e0", "", 1, 1},
        {"Switch=1.", "", 1, 1},
        {"Switch=0e5", "", 1, 0},
        {"Switch=-0.0", "", 1, 0},
        {"Switch=1", "", 1, 1},
        {"Choice=Nope", "", 8, kCustomEntryValue},
        // No number: read as 0. An empty text keeps the value, silently.
        {"Real=abc", "Settings: [Fixture] Real=abc holds no number; used as 0\n", 2, 0.0},
        {"Real=", "", 2, 0.5},
        {"Gain=abc",
         "Settings: [Fixture] Gain=abc holds no number, and 0 is outside its range 0.25 to 4; "
         "used as 0\n",
         3, 0.0},
        {"Count=abc", "Settings: [Fixture] Count=abc holds no number; used as 0\n", 5, 0},
        {"Count=", "", 5, 7},
        {"[Bands]\r\nBand 2 on=yes",
         "Settings: [Bands] Band 2 on=yes holds no number; used as 0 (off)\n", 101, 0},
        {"[Bands]\r\nBand 2 on=", "", 101, 1},
        // More than a number: the rest is dropped. Blanks around the number
        // are no more than it.
        {"Real=1.5x", "Settings: [Fixture] Real=1.5x holds more than a number; used as 1.5\n", 2,
         1.5},
        {"Real= 2 \t", "", 2, 2.0},
        {"Real=-1x",
         "Settings: [Fixture] Real=-1x holds more than a number, and -1 is outside its range 0 to "
         "10; used as -1\n",
         2, -1.0},
        {"Count=12.7 dB",
         "Settings: [Fixture] Count=12.7 dB holds more than a number, and 12.7 is read as the whole "
         "number 12 (a whole-number setting drops the fraction); used as 12\n",
         5, 12},
        {"Count=12 dB", "Settings: [Fixture] Count=12 dB holds more than a number; used as 12\n", 5,
         12},
        {"Count=-150x",
         "Settings: [Fixture] Count=-150x holds more than a number, and -150 is outside its range "
         "-100 to 100; used as -100\n",
         5, -100},
        {"Switch=1.5x",
         "Settings: [Fixture] Switch=1.5x holds more than a number, and 1.5 is read as the whole "
         "number 1 (a switch reads no fraction or exponent); used as 1 (on)\n",
         1, 1},
        {"Switch=2x",
         "Settings: [Fixture] Switch=2x holds more than a number, and 2 is outside its range 0 "
         "to 1; used as 1 (on)\n",
         1, 1},
        // A switch reads a whole number: of a hexadecimal one, the "0",
        // told where the number is not 0.
        {"Switch=0x1",
         "Settings: [Fixture] Switch=0x1 is read as the whole number 0 (a switch reads no "
         "hexadecimal number); used as 0 (off)\n",
         1, 0},
        {"Switch=-0X1F",
         "Settings: [Fixture] Switch=-0X1F is read as the whole number 0 (a switch reads no "
         "hexadecimal number); used as 0 (off)\n",
         1, 0},
        {"Switch=0x1 on",
         "Settings: [Fixture] Switch=0x1 on holds more than a number, and 0x1 is read as the whole "
         "number 0 (a switch reads no hexadecimal number); used as 0 (off)\n",
         1, 0},
        {"Switch=0x0", "", 1, 0},
        {"Switch=0x", "Settings: [Fixture] Switch=0x holds more than a number; used as 0 (off)\n",
         1, 0},
        {"Switch=1.0", "", 1, 1},
        // A text within its row's length is not a number the range check
        // reads; a longer one is cut, and told.
        {"[Other]\r\nText=abc", "", 9, 3},
        {"[Other]\r\nText=" + std::string(33, 't'),
         "Settings: [Other] Text=" + std::string(33, 't') +
             " is longer than the 32 characters its row holds; used as its first 32 characters\n",
         9, 32},
        // A curve point reads as a float row does, with no range. The first
        // points share the name "PEQ 10 Hz": one entry, one line.
        {"[Other]\r\nPEQ 10 Hz=abc", "Settings: [Other] PEQ 10 Hz=abc holds no number; used as 0\n",
         10, 0},
        {"[Other]\r\nPEQ 10 Hz=1.5abc",
         "Settings: [Other] PEQ 10 Hz=1.5abc holds more than a number; used as 1.5\n", 10, 1.5},
        {"[Other]\r\nPEQ 10 Hz=1e-50",
         "Settings: [Other] PEQ 10 Hz=1e-50 is read as 0 (too near 0 for a setting that takes "
         "fractions); used as 0\n",
         10, 0},
        {"[Other]\r\nPEQ 10 Hz=0x1p-2", "", 10, 0.25},
        {"[Other]\r\nPEQ 10 Hz=nan",
         "Settings: [Other] PEQ 10 Hz=nan is not a number; used as 0\n", 10, 0},
        // A list text that matches no entry keeps the value: case and blanks
        // count. A list with an own entry takes it as that, up to the 127
        // characters its value text gives.
        {"[Other]\r\nMode=low", "Settings: [Other] Mode=low matches no entry; used as High\n", 14, 2},
        {"[Other]\r\nMode=Low ", "Settings: [Other] Mode=Low  matches no entry; used as High\n", 14,
         2},
        {"[Other]\r\nMode=Low", "", 14, 1},
        {"Choice=" + std::string(127, 'c'), "", 8, kCustomEntryValue},
        {"Choice=" + std::string(128, 'c'),
         "Settings: [Fixture] Choice=" + std::string(128, 'c') +
             " is longer than the 127 characters its row holds; used as its first 127 characters\n",
         8, kCustomEntryValue},
        // A text that names no number ("nan", "inf") leaves a switch as it
        // is, as it leaves every number row, and the line names the value
        // kept.
        {"[Bands]\r\nBand 2 on=nan",
         "Settings: [Bands] Band 2 on=nan is not a number; used as 1 (on)\n", 101, 1},
        {"[Bands]\r\nBand 2 on=-inf",
         "Settings: [Bands] Band 2 on=-inf is infinite; used as 1 (on)\n", 101, 1},
        {"Real=inf", "Settings: [Fixture] Real=inf is infinite; used as 0.5\n", 2, 0.5},
        {"Count=nan", "Settings: [Fixture] Count=nan is not a number; used as 7\n", 5, 7},
        // A number too large even for a double is a number all the same: a
        // switch reads the whole number it begins with, a whole-number row
        // holds it to its range; a row that takes fractions holds no number
        // beyond a float's range and keeps its value.
        {"Switch=1e399",
         "Settings: [Fixture] Switch=1e399 is read as the whole number 1 (a switch reads no "
         "fraction or exponent); used as 1 (on)\n",
         1, 1},
        {"Count=-1e999",
         "Settings: [Fixture] Count=-1e999 is outside its range -100 to 100; used as -100\n", 5,
         -100},
        {"Real=1e39",
         "Settings: [Fixture] Real=1e39 is beyond a float's range (too far from 0 for a setting "
         "that takes fractions); used as 0.5\n",
         2, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        FixturePlaces places;
        ParameterSet set(fixture_lists(places));
        const std::string path = dir.file("range.kvs");
        write_bytes(path, std::string(c.entry[0] == '[' ? "" : "[Fixture]\r\n") + c.entry + "\r\n");
        testing::internal::CaptureStderr();
        ASSERT_TRUE(set.import_settings_file(false, path, kGroupConfiguration, false));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.told);
        Parameter* p = set.get(c.id);
        if (auto* f = parameter_as<FloatParameter>(p)) {
            EXPECT_EQ(f->value(), static_cast<float>(c.used));
        } else if (auto* n = parameter_as<IntParameter>(p)) {
            EXPECT_EQ(n->value(), static_cast<int64_t>(c.used));
        } else if (auto* b = parameter_as<BoolParameter>(p)) {
            EXPECT_EQ(b->value(), static_cast<int>(c.used));
        } else if (auto* l = parameter_as<ListParameter>(p)) {
            EXPECT_EQ(l->selected_value(), static_cast<int32_t>(c.used));
        } else if (auto* t = parameter_as<StringParameter>(p)) {
            EXPECT_EQ(std::strlen(t->text()), static_cast<size_t>(c.used));
        } else if (auto* e = parameter_as<EqualizerParameter>(p)) {
            EXPECT_EQ(e->points()[0], static_cast<float>(c.used));
            EXPECT_EQ(e->points()[1], static_cast<float>(c.used));
        }
    }
}

TEST_F(RoundTrip, FailedImportChangesNothing) {
    auto* real = parameter_as<FloatParameter>(source.get(2));
    real->set_value(3.0f);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(source.import_settings_file(false, dir.file("nothing.kvs"), kGroupConfiguration,
                                             false));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(real->value(), 3.0f);
    EXPECT_EQ(source_places.real, 0.5f);
    EXPECT_FALSE(source.busy());
}

TEST_F(RoundTrip, VerboseListsEachImportedValue) {
    std::string path = dir.file("v.kvs");
    write_bytes(path, "[Fixture]\r\nReal=2\r\n");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(source.import_settings_file(false, path, 20000, true));
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("Fixture:Real = 2\n"), std::string::npos);
    EXPECT_NE(out.find("Fixture:Switch = 0\n"), std::string::npos);
    EXPECT_NE(out.find("Other:PEQ 10 Hz = 0  0  "), std::string::npos);
    EXPECT_EQ(out.find("Hear"), std::string::npos);
}

// Old files: the conversions to newer settings.
struct LegacyPlaces {
    uint8_t eq_after = 0;
    int32_t agc_bands = 3;
    float xp[2] = {0.0f, 0.0f};
};
using LgRows = RowsFor<LegacyPlaces>;
constexpr Row<LegacyPlaces> kLegacyRows[] = {
    LgRows::boolean(92, "MbEnEqBf", "Multiband Compressor", "Equalize after multiband compression",
                    {"Eq after MB|%s"}, 0, VT_FIELD(LegacyPlaces, eq_after)),
    LgRows::integer(254, "AgBands", "Pre Compressor", "Number of AGC bands", {"Bands|%d"}, 1, 3, 3,
                    VT_FIELD(LegacyPlaces, agc_bands)),
    LgRows::real(2414, "XpSmR", "Zadozer Edovovuz 2", "New method Subtract - band 1", {"S|%.2f"},
                 -1.0f, 1.0f, 1.0f, 2, 1.0f, 1.0f, VT_FIELD(LegacyPlaces, xp[0])),
    LgRows::real(2415, "XpSmR", "Zadozer Edovovuz 2", "New method Subtract - band 2", {"S|%.2f"},
                 -1.0f, 1.0f, 1.0f, 2, 1.0f, 1.0f, VT_FIELD(LegacyPlaces, xp[1])),
    LgRows::config_end(),
};

TEST(SettingsImport, OldFilesAreConverted) {
    struct Case {
        const char* name;
        const char* file;
        int eq_after;
        int agc_bands;
    };
    const Case cases[] = {
        {"old eq switch 0", "[Multiband Compressor]\nEqualize before multiband-compression=0\n", 1, 3},
        {"old eq switch 1", "[Multiband Compressor]\nEqualize before multiband-compression=1\n", 0, 3},
        {"old eq switch junk", "[Multiband Compressor]\nEqualize before multiband-compression=x\n", 0, 3},
        {"newer entry wins",
         "[Multiband Compressor]\nEqualize before multiband-compression=0\n"
         "Equalize after multiband compression=0\n", 0, 3},
        {"single band", "[Pre Compressor]\nDual band=0\n", 0, 1},
        {"dual band", "[Pre Compressor]\nDual band=1\n", 0, 2},
        {"three bands", "[Pre Compressor]\nDual band=1\nThird band=1\n", 0, 3},
    };
    TempDir dir;
    for (const Case& c : cases) {
        LegacyPlaces places;
        places.agc_bands = 3;
        std::vector<std::unique_ptr<ParameterList>> lists;
        lists.push_back(make_row_list("legacy", places, kLegacyRows));
        ParameterSet set(std::move(lists));
        std::string path = dir.file("old.kvs");
        write_bytes(path, c.file);
        ASSERT_TRUE(set.import_settings_file(false, path, kGroupConfiguration, false)) << c.name;
        EXPECT_EQ(places.eq_after, c.eq_after) << c.name;
        EXPECT_EQ(places.agc_bands, c.agc_bands) << c.name;
    }
}

TEST(SettingsImport, NegativeSubtractValuesAreFlipped) {
    LegacyPlaces places;
    std::vector<std::unique_ptr<ParameterList>> lists;
    lists.push_back(make_row_list("legacy", places, kLegacyRows));
    ParameterSet set(std::move(lists));
    TempDir dir;
    write_bytes(dir.file("x.kvs"),
                "[Zadozer Edovovuz 2]\nNew method Subtract - band 1=-0.5\n"
                "New method Subtract - band 2=-0.05\n");
    ASSERT_TRUE(set.import_settings_file(false, dir.file("x.kvs"), kGroupConfiguration, false));
    EXPECT_EQ(places.xp[0], 0.5f);
    EXPECT_EQ(places.xp[1], -0.05f);
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// Extra-loudness conversions of older files and the affinity lists.
struct ClipperPlaces {
    float drive = 1.0f;
    uint8_t enabled = 0;
    float strict = 0.6f;
    float fallback = 0.0f;
    float flat_old = 0.25f;
    float flat_new = 0.0f;
    uint8_t slope = 1;
    uint8_t fm = 1;
    uint8_t bass = 1;
    int32_t mask = 3;
    int32_t list = 1022;
    uint8_t smooth = 7;
};
using CpRows = RowsFor<ClipperPlaces>;
constexpr const char* kStrict =
    "Extra loudness - New Bass Protection - Strict clipping - Never dynamically raise bass level above";
constexpr const char* kFallback =
    "Extra loudness - New Bass Protection - Delay clipping - Fallback clipping level";
constexpr ListEntry kAffinityChoices[] = {{1022, "Any", "Any", 0}, {1023, "Mask", "Mask", 0}};
constexpr Row<ClipperPlaces> kClipperRows[] = {
    CpRows::gain(8, "LdVal", "Common", "Extra loudness", {"D|%.2f"}, 0.25f, 4.0f, 4.0f, 2, 1.0f,
                 1.0f, 1.0f, VT_FIELD(ClipperPlaces, drive)),
    CpRows::boolean(539, "LdEnab", "Common", "Extra loudness - Enabled", {"E|%s"}, 1,
                    VT_FIELD(ClipperPlaces, enabled)),
    CpRows::real(311, "LdBsClSt", "Common", kStrict, {"S|%.2f"}, 0.0f, 2.0f, 2.0f, 2, 1.0f, 1.0f,
                 VT_FIELD(ClipperPlaces, strict)),
    CpRows::gain(546, "LdBsDeMx", "Common", kFallback, {"F|%.2f"}, 0.0f, 2.0f, 1.0f, 2, 1.0f, 1.0f,
                 1.0f, VT_FIELD(ClipperPlaces, fallback)),
    CpRows::real(1866, "Mb3Flat", "Multiband Compressor 3", "Flat frequency response", {"F|%.2f"},
                 0.0f, 1.0f, 1.0f, 2, 1.0f, 1.0f, VT_FIELD(ClipperPlaces, flat_old)),
    CpRows::real(2480, "Mb3Flat", "Multiband Compressor 3", "Flat frequency response new",
                 {"F|%.2f"}, 0.0f, 1.0f, 1.0f, 2, 1.0f, 1.0f, VT_FIELD(ClipperPlaces, flat_new)),
    CpRows::boolean(2880, "LdBsSlop", "Common",
                    "Extra loudness - New Bass Protection - Smooth Slope", {"S|%s"}, 0,
                    VT_FIELD(ClipperPlaces, slope)),
    CpRows::boolean(109, "FmEnab", "FM Transmitter", "Enabled", {"E|%s"}, 1,
                    VT_FIELD(ClipperPlaces, fm)),
    CpRows::boolean(420, "LdBsEnab", "Common", "Extra loudness - Advanced Bass Protection",
                    {"B|%s"}, 0, VT_FIELD(ClipperPlaces, bass)),
    CpRows::hex(4066, "GlobAN1", "Vantrel Configuration", "Affinity Processing main", {"M|%llX"},
                8, VT_FIELD(ClipperPlaces, mask)),
    CpRows::list(4058, "GlobEN1", "Vantrel Configuration", "Affinity Processing main - list",
                 {"L|%s"}, kAffinityChoices, 2, 0, 1024, VT_FIELD(ClipperPlaces, list)),
    CpRows::config_end(),
};

class OldClipperFiles : public ::testing::Test {
protected:
    bool import(const std::string& text) {
        std::string tmpl = (fs::temp_directory_path() / "_vantrel_clip_XXXXXX").string();
        int fd = mkstemp(tmpl.data());
        if (fd < 0) return false;
        ssize_t w = ::write(fd, text.data(), text.size());
        ::close(fd);
        std::vector<std::unique_ptr<ParameterList>> lists;
        lists.push_back(make_row_list("clipper", places, kClipperRows));
        ParameterSetHooks hooks;
        hooks.smooth_slope_flag = &places.smooth;
        set = std::make_unique<ParameterSet>(std::move(lists), hooks);
        bool ok = w == ssize_t(text.size()) &&
                  set->import_settings_file(false, tmpl, kGroupConfiguration, false);
        ::unlink(tmpl.c_str());
        return ok;
    }
    ClipperPlaces places;
    std::unique_ptr<ParameterSet> set;
};

TEST_F(OldClipperFiles, ExtraLoudnessSwitchFollowsTheDrive) {
    ASSERT_TRUE(import("[Common]\nExtra loudness=1.5\n"));
    EXPECT_EQ(places.enabled, 1);
    ClipperPlaces fresh;
    places = fresh;
    ASSERT_TRUE(import("[Common]\nExtra loudness=1\n"));
    EXPECT_EQ(places.enabled, 0);
    EXPECT_EQ(places.smooth, 0);  // extra loudness off: no smooth slope
    places = fresh;
    ASSERT_TRUE(import("[Common]\nExtra loudness=1.5\nExtra loudness - Enabled=0\n"));
    EXPECT_EQ(places.enabled, 0);
}

TEST_F(OldClipperFiles, FallbackLevelAndFlatResponseAreDerived) {
    ASSERT_TRUE(import(std::string("[Common]\nExtra loudness=1.5\n") + kStrict +
                       "=0.6\n[Multiband Compressor 3]\nFlat frequency response=0.25\n"));
    EXPECT_FLOAT_EQ(places.fallback, 0.8f);  // max(h, min(h / 2 + 0.5, h + 0.2)), h = 0.6
    EXPECT_FLOAT_EQ(places.flat_new, 0.38f);  // 0.76 sqrt(v), v = 0.25
    // FM, extra loudness (from the drive) and bass protection on: the
    // smooth-slope byte takes the slope switch.
    EXPECT_EQ(places.smooth, 1);
}

TEST_F(OldClipperFiles, NothingHappensWithoutTheOldDriveEntry) {
    ASSERT_TRUE(import("[Multiband Compressor 3]\nFlat frequency response=0.25\n"));
    EXPECT_EQ(places.flat_new, 0.0f);
    EXPECT_EQ(places.smooth, 7);
}

TEST_F(OldClipperFiles, AffinityListFollowsAnExplicitMask) {
    ASSERT_TRUE(import("[Vantrel Configuration]\nAffinity Processing main=5\n"));
    EXPECT_EQ(places.list, 1023);
    ClipperPlaces fresh;
    places = fresh;
    ASSERT_TRUE(import("[Vantrel Configuration]\nAffinity Processing main=4294967295\n"));
    EXPECT_EQ(places.list, 1022);
    places = fresh;
    ASSERT_TRUE(import("[Vantrel Configuration]\nAffinity Processing main=5\n"
                       "Affinity Processing main - list=Any\n"));
    EXPECT_EQ(places.list, 1022);
}

}  // namespace
}  // namespace vantrel
