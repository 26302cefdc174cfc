// The configuration list on the engine settings: registration order and
// count, every value class through a settings file and back, the enabling
// rules of its rows, and the alignment of the five passes.

#include "tests/params/lists_fixture.h"

#include "params/layout_items.h"

#include <cstring>

namespace vantrel::test {
namespace {

// Builds the configuration list over fresh settings and checks it from two sides: the rows,
// fetched by numeric id, and the settings structs those rows are bound to. In the file tests, text
// goes through load into the structs and comes back through save, and a second set of settings
// often reads that export again. In the rule tests, a struct is changed directly and
// read_from_state carries the change into the rows, so that pass has to run before a row is
// questioned. Two tables, one of file texts and one of enabling cases, hold most of the expected
// behaviour, and the tests that use them loop over every entry.
class ConfigurationList : public ListsTest {};

// The buffer is one byte longer than the limit, which leaves room for the terminator of a template
// of full length. Returning through c_str() ends the result at the first zero byte, so its size is
// the length of the text and not of the buffer, and it can be compared with a literal or measured
// directly.
std::string ps_of(const RdsTemplates& e) {
    std::string b(RdsTemplates::kSpecLimit + 1, '\0');
    e.copy_ps_spec(b.data(), b.size());
    return b.c_str();
}
// Cuts the result at the first zero byte in the same way as ps_of, so a short text compares equal
// to its literal.
std::string rt_of(const RdsTemplates& e) {
    std::string b(RdsTemplates::kSpecLimit + 1, '\0');
    e.copy_rt_spec(b.data(), b.size());
    return b.c_str();
}

TEST_F(ConfigurationList, RegistersItsRowsInOrderAndStaysAligned) {
    ListsPlaces p;
    auto set = build(p);
    EXPECT_EQ(set->check_alignment(), 0);
    EXPECT_EQ(set->at(0)->id(), 265);
    // With the host and edition bytes clear the list registers 365 items,
    // and the next list starts right after them.
    EXPECT_EQ(set->position_of(3936), 365);
    // An id that was not registered gives a null pointer. These two rows depend on the host and
    // edition bytes, which are clear here, so their absence is the expected result; the next test
    // sets the bytes and finds them.
    EXPECT_EQ(set->get(232), nullptr);
    EXPECT_EQ(set->get(10185), nullptr);
    EXPECT_NE(set->get(542), nullptr);
    EXPECT_NE(set->get(3939), nullptr);
    // Loops: numbered keys, names and labels.
    EXPECT_STREQ(set->get(9056)->display_name(), "Recent file 3");
    // The visible name counts plainly while the key pads its number to three digits. Both count
    // from 1 and the array behind them from 0, so "Recent file 3" has the key PresF003 and is
    // stored in PresF[2].
    EXPECT_STREQ(set->get(9056)->keys().key, "PresF003");
    // The first row of this loop carries no number in its name; the numbering becomes visible with
    // the second, so 4058 ends in "list" and 4059 in "list 2".
    EXPECT_STREQ(set->get(4058)->display_name(), "Affinity Processing main - list");
    EXPECT_STREQ(set->get(4059)->display_name(), "Affinity Processing main - list 2");
    EXPECT_STREQ(set->get(4088)->display_name(), "Affinity Processing secondary 7");
    EXPECT_STREQ(set->get(4064)->labels().text[0], "Processing main core thread 7|%s");
    // The alternative frequency rows have a fixed distance from the first one: id 127 is frequency
    // 1, so frequency 25 is 127 + 24 = 151.
    EXPECT_STREQ(set->get(151)->display_name(), "RDS Alternative frequency 25");
    EXPECT_STREQ(set->get(127)->working_labels().text[2], "AF 1|%s");
    EXPECT_STREQ(set->get(234)->display_name(),
                 "Display synchronization - External delay before audio is played ()");
}

TEST_F(ConfigurationList, HostAndEditionRowsKeepThePassesAligned) {
    // Host bytes, edition bytes; the label the host pair starts with (none:
    // not registered) and whether the sound-card rows are there.
    struct Case { uint8_t host0, host1, edition0, edition1; const char* host_label; bool sound_cards; };
    // The first host byte wins over the second: {1, 1} gives the same label as {1, 0}, and the
    // second label needs {0, 1}. Either edition byte brings in the sound-card rows, but only the
    // second one takes row 542 away.
    const Case cases[] = {{1, 0, 0, 0, "Winamp", false}, {1, 1, 0, 0, "Winamp", false},
                          {0, 1, 0, 0, "VST", false},    {0, 0, 1, 0, nullptr, true},
                          {0, 0, 0, 1, nullptr, true}};
    for (const Case& c : cases) {
        ListsPlaces p;
        // The bytes are set before build because they decide which rows exist. Changing them
        // afterwards would test a list that was registered for other bytes.
        p.engine.plugin_host_bytes = {c.host0, c.host1};
        p.engine.sound_card_flags = {c.edition0, c.edition1};
        auto set = build(p);
        // The passes run one after another on the same set before the alignment is checked, so a
        // conditional row that one pass handles and another skips has a chance to show up in the
        // result.
        set->update_visibility(true);
        set->apply_to_state();
        set->read_from_state();
        EXPECT_EQ(set->check_alignment(), 0);
        Parameter* host = set->get(232);
        EXPECT_EQ(host != nullptr, c.host_label != nullptr);
        // EXPECT_EQ reports a mismatch and carries on, so this guard keeps a failed registration
        // check from turning into a null dereference.
        if (host && c.host_label) {
            // Only the length of the expected label is compared, so whatever follows the host name
            // in the row's own text does not matter.
            EXPECT_EQ(std::strncmp(host->labels().text[0], c.host_label, std::strlen(c.host_label)), 0);
        }
        EXPECT_EQ(set->get(10185) != nullptr, c.sound_cards);
        EXPECT_EQ(set->get(542) != nullptr, c.edition1 == 0);
        // This row is expected in every case, whichever host or edition bytes are set.
        EXPECT_EQ(set->get(10428) != nullptr, true);
    }
}

// The RDS volume and quadrature rows are narrowed only in the layouts from
// level 3 on, which this program never uses: whatever the edition bytes,
// they keep the full width through every pass.
TEST_F(ConfigurationList, RdsVolumeAndQuadratureKeepTheFullWidth) {
    const std::array<std::array<uint8_t, 2>, 3> editions = {{{0, 0}, {0, 1}, {1, 0}}};
    for (const auto& e : editions) {
        ListsPlaces p;
        p.engine.sound_card_flags = e;
        auto set = build(p);
        set->update_visibility(true);
        set->update_enabled();
        set->apply_to_state();
        set->read_from_state();
        for (int32_t id : {116, 3912}) {
            // The edition bytes are cast to int for the message because a uint8_t would be
            // streamed as a character, and 0 or 1 would be unreadable in the output.
            EXPECT_EQ(set->get(id)->width(), 100) << id << " editions " << int(e[0]) << int(e[1]);
        }
    }
}

// Each case: the text in the file, the engine place it must reach, the
// text written back.
struct RoundTrip {
    const char* section;
    const char* name;
    const char* in;
    // A plain function pointer is enough because the lambdas capture nothing; all they need is the
    // settings passed in.
    bool (*reached)(const ListsPlaces&);
    // Differs from the input wherever the row limits or cuts the value, so the export shows what
    // was stored and not what the file said.
    const char* out;
};

// All entries are loaded as one file, so they must not contradict each other. Out-of-range numbers
// end at the limit: 9 threads become 7, port 123456 becomes 99999. A long title text is cut to 16
// characters. List rows store a code: 98.5 is stored as 110, since the FM entries count tenths
// above 87.5. Some checks also demand that a similarly named field is still 0, which catches a row
// bound to the wrong one. The const_cast is there because the affinity accessors cannot be called
// on const settings; the lambdas only compare.
const RoundTrip kRoundTrips[] = {
    {"Vantrel Configuration", "Main Window position X", "-40000",
     [](const ListsPlaces& p) { return p.ui.GlobWPX == -32768; }, "-32768"},
    {"Vantrel Configuration", "CPU threads", "9", [](const ListsPlaces& p) { return p.engine.GlobTHRD == 7; }, "7"},
    {"Common", "CPU usage - Quality (new style)", "1.5",
     [](const ListsPlaces& p) { return p.engine.GlobQual == 1.5f; }, "1.5"},
    {"Vantrel Configuration", "Gain", "2.5", [](const ListsPlaces& p) { return p.engine.ScInGain == 2.5f; }, "2.5"},
    {"Common", "Latency (samples)", "1024", [](const ListsPlaces& p) { return p.engine.GlobLate == 10; }, "1024"},
    {"Vantrel Configuration", "Affinity Input - list", "Use mask",
     [](const ListsPlaces& p) { return const_cast<EngineSettings&>(p.engine).GlobAInp().list_code == 1023; },
     "Use mask"},
    {"Vantrel Configuration", "Affinity Input", "4294967295",
     [](const ListsPlaces& p) { return const_cast<EngineSettings&>(p.engine).GlobAInp().mask == -1; }, "4294967295"},
    {"Vantrel Configuration", "Affinity Processing secondary - list 3", "5",
     [](const ListsPlaces& p) { return const_cast<EngineSettings&>(p.engine).affinity_pair(2, 1).list_code == 5; },
     "5"},
    {"Vantrel Configuration", "Ignore high frequencies above", "19000",
     [](const ListsPlaces& p) { return p.engine.Glob38KF == 19000.0f; }, "19000"},
    {"Presets", "Recent file 3", "/music/take 3.wav",
     [](const ListsPlaces& p) { return std::strcmp(p.engine.PresF[2].data(), "/music/take 3.wav") == 0; },
     "/music/take 3.wav"},
    {"Presets", "Preset active", "4103", [](const ListsPlaces& p) { return p.engine.PresAct == 4103; }, "4103"},
    {"Vantrel Configuration", "Language", "Dutch (Nederlands)",
     [](const ListsPlaces& p) { return p.ui.LANGUAGE == 1; }, "Dutch (Nederlands)"},
    {"Vantrel Configuration", "Extra info in title bar", "Studio 2 - morning show",
     [](const ListsPlaces& p) { return std::strcmp(p.ui.XtraInfo.data(), "Studio 2 - morni") == 0; },
     "Studio 2 - morni"},
    {"Vantrel Configuration", "Don't show warning on close", "1",
     [](const ListsPlaces& p) { return p.ui.GlobWClo == 1; }, "1"},
    {"Vantrel Dynamic Settings", "Poll KVS File name", "next.kvs",
     [](const ListsPlaces& p) { return std::strcmp(p.engine.GlobPolF.data(), "next.kvs") == 0; }, "next.kvs"},
    {"Lossy compression output optimization", "Spike Protation pre-emphasis time FM", "12.25",
     [](const ListsPlaces& p) { return p.engine.LoTimeFM == 12.25f; }, "12.25"},
    {"FM Transmitter", "Pre-emphasis time", "75",
     [](const ListsPlaces& p) { return p.chain.pre_emphasis[0].FmPreTm == 1; }, "75"},
    {"FM Transmitter", "RDS PI", "49152", [](const ListsPlaces& p) { return p.rds.FmRdsPi == 0xC000; }, "49152"},
    {"FM Transmitter", "RDS PS text", "NEWS/RADIO",
     [](const ListsPlaces& p) { return ps_of(p.rds_templates) == "NEWS/RADIO"; }, "NEWS/RADIO"},
    {"FM Transmitter", "RDS PTY", "10", [](const ListsPlaces& p) { return p.rds.FmRdsPty == 10; }, "10"},
    {"FM Transmitter", "RDS Alternative frequency 5", "98.5",
     [](const ListsPlaces& p) { return p.rds.alt_frequency[4] == 110; }, "98.5"},
    {"FM Transmitter", "RDS Music", "0", [](const ListsPlaces& p) { return p.rds.FmRdsMus == 0; }, "0"},
    {"FM Transmitter", "UECP Port", "123456", [](const ListsPlaces& p) { return p.uecp.UECPPort == 99999; }, "99999"},
    {"FM Transmitter", "UECP use standard RDS settings when connection closed", "1",
     [](const ListsPlaces& p) { return p.uecp.UESpecOnClose == 1 && p.uecp.UESpecOn == 0; }, "1"},
    {"Side Channels", "Channel 1 Volume", "12.5", [](const ListsPlaces& p) { return p.engine.FmSca1Vo == 12.5f; },
     "12.5"},
    {"BS412", "No phase difference above", "8000",
     [](const ListsPlaces& p) { return p.chain.stereo_image[2].MpImagF1[1] == 8000.0f; }, "8000"},
    {"BS412", "Composite clipping - Extra loudness - Tarvo's clipping strictness", "30",
     [](const ListsPlaces& p) { return p.chain.bs412.LdQualCoTarvo == 10 && p.chain.clipper.LdQualCo == 0; }, "10"},
    {"BS412", "Composite clipper - Single sideband type", "Hilbert",
     [](const ListsPlaces& p) { return p.chain.bs412.COMPSSBT == 4; }, "Hilbert"},
    {"AM Transmitter", "Asymmetry Direction", "Bottom",
     [](const ListsPlaces& p) { return p.chain.am_transmitter.AmAsymDr == 1; }, "Bottom"},
    {"AM Transmitter", "AM Stereo C-QUAM", "1",
     [](const ListsPlaces& p) { return p.chain.am_transmitter.AmStereoCquam == 1 && p.chain.am_transmitter.AmStereo == 0; },
     "1"},
};

TEST_F(ConfigurationList, SettingsFileReachesTheEngineAndComesBackAlike) {
    std::string file;
    std::string section;
    // Every entry gets its own section header, so sections come up repeatedly in the text and the
    // order of the table does not matter. The parser has to accept a section that is opened again
    // later.
    for (const RoundTrip& c : kRoundTrips) file += "[" + std::string(c.section) + "]\r\n" + c.name + "=" + c.in + "\r\n";
    // Rows that are not saved, or not registered in this edition, take
    // nothing from a file.
    file += "[FM Transmitter]\r\nMPX Oversampling mode=Never\r\n";
    file += "[Vantrel Configuration]\r\nWinamp bugfix - Clean buffer at start of new track=1\r\n";

    ListsPlaces p;
    auto set = build(p);
    // Loading is asserted and not just expected, because every later check would be meaningless
    // after a failed load.
    ASSERT_TRUE(load(*set, file));
    SettingsDocument written;
    const std::string first = save(*set);
    // The export is parsed again so that values can be looked up by section and name, without
    // tying the checks to the position of a line.
    parse_settings_text(first, written);
    for (const RoundTrip& c : kRoundTrips) {
        EXPECT_TRUE(c.reached(p)) << c.section << " / " << c.name;
        // The fallback text tells a key that was not written from one written with an empty value;
        // both would look alike if the fallback were empty.
        EXPECT_EQ(settings_lookup(written, c.section, c.name, "(missing)"), c.out) << c.section << " / " << c.name;
    }
    EXPECT_EQ(p.engine.GlobWinE, 0);
    EXPECT_EQ(settings_lookup(written, "FM Transmitter", "MPX Oversampling mode", "(missing)"), "(missing)");
    EXPECT_EQ(static_cast<ListParameter*>(set->get(161))->selected_value(), 2);
    EXPECT_EQ(settings_lookup(written, "Vantrel Configuration", "", "(missing)"), "(missing)");  // the log-in entry

    // Export, import into fresh settings, export again: the same bytes.
    ListsPlaces q;
    auto second_set = build(q);
    ASSERT_TRUE(load(*second_set, first));
    // Comparing the complete text also covers rows that have no entry in the table, as well as the
    // order of sections and keys.
    EXPECT_EQ(save(*second_set, "again.kvs"), first);
}

TEST_F(ConfigurationList, PresetActiveKeepsNoPresetThroughAFile) {
    ListsPlaces p;
    auto set = build(p);
    const std::string text = save(*set);
    // The searched text runs from the section header into the key, so it also pins Preset active
    // as the first key under Presets and the CRLF line ends.
    EXPECT_NE(text.find("[Presets]\r\nPreset active=-1\r\n"), std::string::npos);
    ListsPlaces q;
    // The target starts with another preset, so the -1 checked at the end can only come from the
    // file and not from a default value.
    q.engine.PresAct = 12;
    auto second = build(q);
    ASSERT_TRUE(load(*second, text));
    EXPECT_EQ(q.engine.PresAct, -1);
}

// The text rows are the encoder's templates: they start from the ones on
// air, a file's text (an empty one too) goes to the encoder and the export
// gives back what the encoder holds.
TEST_F(ConfigurationList, RdsTemplatesAreTheEncodersOwn) {
    ListsPlaces p;
    // The templates are set directly on the encoder object before the list exists, and no load
    // follows before the first export, so the texts found there must have been taken from the
    // encoder.
    p.rds_templates.set_ps_spec("ON AIR", 0, 0);
    p.rds_templates.set_rt_spec("Default text", 0, 0);
    auto set = build(p);
    SettingsDocument written;
    parse_settings_text(save(*set), written);
    EXPECT_EQ(settings_lookup(written, "FM Transmitter", "RDS PS text", "(missing)"), "ON AIR");
    EXPECT_EQ(settings_lookup(written, "FM Transmitter", "RDS RadioText text", "(missing)"), "Default text");
    // A file without the texts keeps them; one with a text sets that one.
    ASSERT_TRUE(load(*set, "[FM Transmitter]\r\nRDS PI=4660\r\n"));
    EXPECT_EQ(ps_of(p.rds_templates), "ON AIR");
    ASSERT_TRUE(load(*set, "[FM Transmitter]\r\nRDS RadioText text=Morning show\r\n"));
    EXPECT_EQ(rt_of(p.rds_templates), "Morning show");
    EXPECT_EQ(ps_of(p.rds_templates), "ON AIR");
    // 4660 is 0x1234. It was set by the first load and the second file does not mention it, so
    // this also shows that a load leaves rows without a key alone.
    EXPECT_EQ(p.rds.FmRdsPi, 0x1234);
    // An empty text is a text of its own, and the export says so.
    ASSERT_TRUE(load(*set, "[FM Transmitter]\r\nRDS PS text=\r\n"));
    EXPECT_EQ(ps_of(p.rds_templates), "");
    SettingsDocument again;
    parse_settings_text(save(*set, "again.kvs"), again);
    // With "(missing)" as the fallback, an empty result proves that the key was written with an
    // empty value and not left out.
    EXPECT_EQ(settings_lookup(again, "FM Transmitter", "RDS PS text", "(missing)"), "");
    EXPECT_EQ(settings_lookup(again, "FM Transmitter", "RDS RadioText text", "(missing)"), "Morning show");
    // A template of more than 8192 characters is cut to 8192.
    std::string longest(RdsTemplates::kSpecLimit + 10, 'x');
    ASSERT_TRUE(load(*set, "[FM Transmitter]\r\nRDS PS text=" + longest + "\r\n"));
    // The input is 8202 characters long. ps_of measures up to the terminator, so this checks the
    // length of the stored text itself.
    EXPECT_EQ(ps_of(p.rds_templates).size(), RdsTemplates::kSpecLimit);
}

TEST_F(ConfigurationList, TablesFollowThePreEmphasisTime) {
    ListsPlaces p;
    auto set = build(p);
    auto* pty = static_cast<ListParameter*>(set->get(117));
    auto* af = static_cast<ListParameter*>(set->get(127));
    // Both codes are chosen because their text depends on the pre-emphasis time: 5 names a
    // different programme type in each table, and 220 is the first medium-wave entry, 531 in one
    // raster and 530 in the other.
    p.rds.FmRdsPty = 5;
    p.rds.alt_frequency[0] = 220;
    set->read_from_state();
    // entry_text takes a position in the row's current table and not the stored code, hence the
    // detour through selected_index.
    EXPECT_STREQ(pty->entry_text(pty->selected_index()), "Education (Educate)");
    EXPECT_STREQ(af->entry_text(af->selected_index()), "531");
    p.chain.pre_emphasis[0].FmPreTm = 1;
    // The new time reaches the rows through this pass, which has to swap the tables and select the
    // same codes in them again.
    set->read_from_state();
    EXPECT_STREQ(pty->entry_text(pty->selected_index()), "Rock");
    EXPECT_STREQ(af->entry_text(af->selected_index()), "530");
    // Only the texts follow the time; the codes kept in the settings mean the same position in
    // either table and must come through unchanged.
    EXPECT_EQ(pty->selected_value(), 5);
    EXPECT_EQ(af->selected_value(), 220);
}

// The alternative frequencies of a file are read against the tables of the
// file's own pre-emphasis time, whatever time the settings held before:
// FM, long wave and both medium-wave rasters, written, exported and read
// again, give the same entries and the same texts.
TEST_F(ConfigurationList, AlternativeFrequenciesSurviveTheirOwnExport) {
    struct Raster {
        const char* time;
        const char* medium_wave[3];  // the first, a middle and the last entry
    };
    const Raster rasters[] = {{"50", {"531", "1251", "1602"}}, {"75", {"530", "1330", "1720"}}};
    const char* const fm_and_long_wave[] = {"87.6", "107.9", "153", "279"};
    // Codes run on through the bands. FM goes in steps of 0.1 from 87.6 at 1 to 107.9 at 204, long
    // wave in steps of 9 from 153 at 205 to 279 at 219, and medium wave starts at 220. Code 300 is
    // 80 steps further: 531 + 80 * 9 = 1251 in one raster, 530 + 80 * 10 = 1330 in the other. The
    // same codes therefore serve both rasters.
    const int32_t values[] = {1, 204, 205, 219, 220, 300, 339};
    for (const Raster& r : rasters) {
        // Each raster is loaded over both earlier times, so in one of the two runs the rows still
        // hold the tables of the wrong raster when the file arrives.
        for (const uint8_t before : {uint8_t(0), uint8_t(1)}) {
            SCOPED_TRACE(std::string(r.time) + " us over " + (before ? "75" : "50") + " us");
            std::vector<std::string> texts(fm_and_long_wave, fm_and_long_wave + 4);
            texts.insert(texts.end(), r.medium_wave, r.medium_wave + 3);
            std::string file = "[FM Transmitter]\r\nPre-emphasis time=" + std::string(r.time) + "\r\n";
            // The keys count from 1 and the array from 0, so text k goes to frequency k + 1 and is
            // later looked for in alt_frequency[k].
            for (size_t k = 0; k < texts.size(); ++k)
                file += "RDS Alternative frequency " + std::to_string(k + 1) + "=" + texts[k] + "\r\n";
            ListsPlaces p;
            p.chain.pre_emphasis[0].FmPreTm = before;
            auto set = build(p);
            // Brings the rows to the tables of the earlier time first. Without this pass the load
            // would not be tested against rows already set up for that time.
            set->read_from_state();
            testing::internal::CaptureStderr();
            ASSERT_TRUE(load(*set, file));
            // The load has to be silent: anything it prints to stderr, for instance about one of
            // these texts, fails the test even if the values come out right.
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
            for (size_t k = 0; k < texts.size(); ++k) EXPECT_EQ(p.rds.alt_frequency[k], values[k]) << texts[k];
            const std::string first = save(*set);
            SettingsDocument written;
            parse_settings_text(first, written);
            for (size_t k = 0; k < texts.size(); ++k) {
                const std::string key = "RDS Alternative frequency " + std::to_string(k + 1);
                EXPECT_EQ(settings_lookup(written, "FM Transmitter", key, "(missing)"), texts[k]);
            }
            // Read again by settings of the other time: the same entries.
            ListsPlaces q;
            // The second settings start from the opposite of the first ones' earlier time. Over
            // both values of before, each export is thus read once over its own time and once over
            // the other.
            q.chain.pre_emphasis[0].FmPreTm = before ? 0 : 1;
            auto second = build(q);
            second->read_from_state();
            ASSERT_TRUE(load(*second, first));
            for (size_t k = 0; k < texts.size(); ++k) EXPECT_EQ(q.rds.alt_frequency[k], values[k]) << texts[k];
            EXPECT_EQ(save(*second, "again.kvs"), first);
        }
    }
}

TEST_F(ConfigurationList, GlobalIgnoreFrequencyIsReadBackTruncated) {
    ListsPlaces p;
    auto set = build(p);
    // Just below a whole number on purpose: rounding would give 19000, while dropping the fraction
    // gives 18999.
    p.engine.Glob38KF = 18999.9f;
    set->read_from_state();
    EXPECT_EQ(static_cast<IntParameter*>(set->get(3827))->value(), 18999);
}

// Enabling rules: a change of the settings, the row, and whether the row
// is then enabled.
struct Enabling {
    const char* what;
    // Runs after the list has been built, so it stands for a change made to the settings while the
    // rows already exist.
    void (*set_up)(ListsPlaces&);
    int32_t id;
    bool enabled;
};

// Switches on everything the composite clipping cases have in common. Some cases use it directly
// as their set-up, others call it and add the one switch whose effect they check, so a result can
// be put down to that switch.
void composite_clipping(ListsPlaces& p) {
    p.chain.fm_encoder.FmEnab = 1;
    p.chain.fm_encoder.FmEncSte = 1;
    p.engine.LdEnab = 1;
    p.engine.FmAlways = 1;
    p.chain.bs412.COMPOS = 1;
}

// Many cases come in pairs that differ in one setting or one row, to mark both sides of a rule.
// With two threads, 4059 for thread 2 is enabled and 4060 for thread 3 is not. The multicore case
// sets only the thread count, so it relies on GlobMCor being on by default. Several cases switch
// on the row's own feature as well, such as AmOn while FM is on, to show that the other condition
// still keeps the row disabled.
const Enabling kEnabling[] = {
    {"two threads: thread 2 placed", [](ListsPlaces& p) { p.engine.GlobTHRD = 2; }, 4059, true},
    {"two threads: thread 3 not", [](ListsPlaces& p) { p.engine.GlobTHRD = 2; }, 4060, false},
    {"two threads: meter 2", [](ListsPlaces& p) { p.engine.GlobTHRD = 2; }, 11047, true},
    {"two threads: meter 3", [](ListsPlaces& p) { p.engine.GlobTHRD = 2; }, 11048, false},
    {"no multicore: second thread",
     [](ListsPlaces& p) { p.engine.GlobTHRD = 7; p.engine.GlobMCor = 0; }, 4074, false},
    {"multicore: second thread", [](ListsPlaces& p) { p.engine.GlobTHRD = 7; }, 4074, true},
    {"GUI on a mask", [](ListsPlaces& p) { p.engine.GlobAGui().list_code = 1023; }, 2854, true},
    {"GUI on any core", [](ListsPlaces& p) { p.engine.GlobAGui().list_code = 1022; }, 2854, false},
    {"no password: protection switch", [](ListsPlaces&) {}, 3004, false},
    {"a password: protection switch", [](ListsPlaces& p) { p.ui.PASSWORD[0] = '$'; }, 3004, true},
    {"a translation: tooltips", [](ListsPlaces& p) { p.ui.LANGUAGE = 2; }, 3963, false},
    {"RDS off: PI", [](ListsPlaces& p) { p.chain.fm_encoder.FmEnab = 1; }, 119, false},
    {"RDS off: UECP", [](ListsPlaces& p) { p.chain.fm_encoder.FmEnab = 1; }, 3838, false},
    {"RDS off: UECP mode", [](ListsPlaces& p) { p.chain.fm_encoder.FmEnab = 1; p.uecp.UECPEnab = 1; }, 4007, false},
    {"RDS on: PI",
     [](ListsPlaces& p) { p.chain.fm_encoder.FmEnab = 1; p.chain.fm_encoder.FmEncRds = 1; }, 119, true},
    {"polar stereo: RDS switch",
     [](ListsPlaces& p) { p.chain.fm_encoder.FmEnab = 1; p.chain.fm_encoder.FmEncStP = 1; }, 114, false},
    {"composite and SSB: asymmetry",
     [](ListsPlaces& p) { composite_clipping(p); p.chain.bs412.COMPOSSB = 1; }, 4014, false},
    {"composite and SSB: its caption",
     [](ListsPlaces& p) { composite_clipping(p); p.chain.bs412.COMPOSSB = 1; }, 11033, false},
    {"composite and SSB: type", [](ListsPlaces& p) { composite_clipping(p); p.chain.bs412.COMPOSSB = 1; }, 2156, true},
    {"composite without SSB: asymmetry", composite_clipping, 4014, true},
    {"Ruriravuvo: multipath clipper",
     [](ListsPlaces& p) { composite_clipping(p); p.chain.common.LdDivezo = 1; }, 2154, false},
    {"no Ruriravuvo: multipath clipper", composite_clipping, 2154, true},
    {"Ruriravuvo forced while composite clipping",
     [](ListsPlaces& p) { composite_clipping(p); p.chain.common.LdDivezo = 1; }, 3847, false},
    {"FM on: AM switch", [](ListsPlaces& p) { p.chain.fm_encoder.FmEnab = 1; p.chain.am_transmitter.AmOn = 1; }, 2787,
     false},
    {"FM on: AM lowpass", [](ListsPlaces& p) { p.chain.fm_encoder.FmEnab = 1; p.chain.am_transmitter.AmOn = 1; }, 2862,
     false},
    {"FM, asymmetry also for FM",
     [](ListsPlaces& p) { p.chain.fm_encoder.FmEnab = 1; p.engine.AmAsymFM = 1; }, 2171, true},
    {"FM, asymmetry for FM, composite clipping",
     [](ListsPlaces& p) { composite_clipping(p); p.engine.AmAsymFM = 1; }, 2171, false},
    {"FM off: BS412 target", [](ListsPlaces& p) { p.chain.bs412.B412On = 1; }, 425, false},
    {"FM on: BS412 target", [](ListsPlaces& p) { p.chain.fm_encoder.FmEnab = 1; p.chain.bs412.B412On = 1; }, 425, true},
    {"web off: port", [](ListsPlaces&) {}, 525, false},
    {"full screen: iconify", [](ListsPlaces& p) { p.ui.GlobFull = 1; }, 238, false},
    {"ignore highs, automatic: frequency",
     [](ListsPlaces& p) { p.engine.Glob38K = 1; p.engine.Glob38KA = 1; }, 3827, false},
    {"ignore highs: frequency", [](ListsPlaces& p) { p.engine.Glob38K = 1; p.engine.Glob38KA = 0; }, 3827, true},
};

TEST_F(ConfigurationList, RowsAreEnabledByTheirRules) {
    for (const Enabling& c : kEnabling) {
        ListsPlaces p;
        auto set = build(p);
        c.set_up(p);
        // The only pass run after the change, so the enabled answers must be up to date once it
        // returns; update_enabled is not called separately here.
        set->read_from_state();
        EXPECT_EQ(set->get(c.id)->enabled(), c.enabled) << c.what;
    }
}

TEST_F(ConfigurationList, DeprecatedRowsHideUnlessRelevantUnlessAllAreShown) {
    ListsPlaces p;
    auto set = build(p);
    // Pins the starting state. Without it, the last check could pass on a row that was not hidden
    // in the first place.
    EXPECT_TRUE(set->get(3847)->hide_unless_relevant());
    p.engine.GlobDepr = 1;
    set->read_from_state();
    // The switch has to reach the rows before the flag is asked for, so the settings are read
    // first and the visibility is worked out after that.
    set->update_visibility(true);
    EXPECT_FALSE(set->get(3847)->hide_unless_relevant());
}

}  // namespace
}  // namespace vantrel::test
