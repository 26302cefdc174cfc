// The system's own lists on the engine settings: markers and groups in the
// right order, the first real rows, and -x / -s end to end through the
// front end's seam.

#include "params/settings_io.h"
#include "params/settings_file.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// Each test lays a SettingsModel over plain engine and chain structs and looks at the ParameterSet
// it provides. Values run from the structs into the items through read_from_state, and a load
// carries them from file text back into the structs. A test that changes a struct after building
// the model must call read_from_state or update_enabled before it looks at an item, while
// export_to picks up such changes itself. The tests cover item order, group ranges, enabled states
// and the exact bytes of an export, and the last one checks hear_allows without a model.
std::string read_bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// GoogleTest builds a new fixture for each test, so every test starts from default settings.
// Models are locals of the test bodies and so are destroyed before the structs they work on.
class StandardLists : public ::testing::Test {
protected:
    vantrel::test_support::ScratchDir scratch_;
    // Must stay below scratch_: members are initialised in declaration order, and this one calls
    // scratch_.path().
    std::string dir = scratch_.path();
    EngineSettings engine;
    ChainSettings chain;
};

TEST_F(StandardLists, MarkersAndHeadersComeInListOrder) {
    SettingsModel model(engine, chain);
    ParameterSet& set = model.parameters();
    EXPECT_EQ(set.check_alignment(), 0);
    // Only the relative order counts, so other items may lie between two neighbours. The markers
    // nest: the ends of processing, audio, audio with FM and all settings come in the reverse
    // order of their starts.
    const int32_t order[] = {
        532, kMarkerAllSettingsStart, kSectionConfiguration, kMarkerAudioFmStart, 109,
        3936, kSectionRepair, kMarkerAudioStart, kMarkerRepairStart, kSectionDehummer,
        kSectionDeclipper, kMarkerRepairEnd, kMarkerProcessingStart, kSectionProcessing,
        kSectionZadozer, kSectionAgc, 1003, 4097, 1004, kSectionOldMultiband, kSectionLimitClip,
        kSectionClipper, 539, kMarkerProcessingEnd, kMarkerAudioEnd, kMarkerAudioFmEnd,
        kMarkerAllSettingsEnd,
    };
    int32_t last = -1;
    for (int32_t id : order) {
        int32_t pos = set.position_of(id);
        // Has to stop the test, not just record a failure: a negative position kept in last would
        // let the next id pass wherever it stood.
        ASSERT_GE(pos, 0) << id;
        EXPECT_GT(pos, last) << id;
        last = pos;
    }
    EXPECT_EQ(set.config_end(), set.position_of(kMarkerProcessingEnd));
    // The interface list follows the last marker.
    EXPECT_EQ(set.position_of(10361), set.position_of(kMarkerAllSettingsEnd) + 1);
}

TEST_F(StandardLists, RepairOverviewOpensTheInputList) {
    SettingsModel model(engine, chain);
    ParameterSet& set = model.parameters();
    int32_t first = set.position_of(3936);
    // The + 1 counts both ends, item 3936 and the marker itself: positions 10 and 38 would make 29
    // entries.
    EXPECT_EQ(set.position_of(kMarkerRepairStart) - first + 1, 29);  // the overview's entries
    int refs = 0;
    for (int32_t p = first; p <= set.position_of(kMarkerRepairStart); ++p) {
        Parameter* item = set.at(p);
        if (item->kind() == ParameterKind::LayoutRef) {
            ++refs;
            EXPECT_FALSE(item->visible()) << item->id();  // the interface is not unlocked
        }
    }
    // The exact count also keeps the visibility check in the loop from passing merely because no
    // reference was met.
    EXPECT_EQ(refs, 11);
    // A layout reference stands for its switch but never takes its place.
    EXPECT_EQ(set.get(351)->kind(), ParameterKind::Bool);
    // With a std::string on one side the texts are compared; two char pointers would be compared
    // by address.
    EXPECT_EQ(set.get(351)->section_name(), std::string("Declipper"));
    // With the declipper and the hole filler off, their displays are disabled.
    EXPECT_FALSE(set.get(10985)->enabled());
    EXPECT_FALSE(set.get(10983)->enabled());
    EXPECT_TRUE(set.get(10979)->enabled());
}

TEST_F(StandardLists, GroupsCoverTheirItems) {
    SettingsModel model(engine, chain);
    ParameterSet& set = model.parameters();
    // Ranges are half open, from <= p < to. That is why a group's start marker is inside it and
    // its end marker is not, as the two kGroupAudioFm marker checks show.
    auto in = [&set](int32_t group, int32_t id) {
        GroupRange r = set.group_range(group);
        int32_t p = set.position_of(id);
        return p >= r.from && p < r.to;
    };
    EXPECT_TRUE(in(kGroupConfiguration, 532));
    EXPECT_TRUE(in(kGroupConfiguration, 539));
    // 532 stands before the start marker of all settings, so the configuration group holds it and
    // this one does not.
    EXPECT_FALSE(in(kGroupAllSettings, 532));
    EXPECT_TRUE(in(kGroupAllSettings, 109));
    EXPECT_TRUE(in(kGroupAudioFm, 109));
    EXPECT_TRUE(in(kGroupAudioFm, kMarkerAudioFmStart));
    EXPECT_FALSE(in(kGroupAudioFm, kMarkerAudioFmEnd));
    EXPECT_TRUE(in(kGroupAudio, 1003));
    EXPECT_FALSE(in(kGroupAudio, 3936));
    EXPECT_TRUE(in(kGroupProcessing, 1004));
    EXPECT_FALSE(in(kGroupRepair, 1003));
    EXPECT_TRUE(in(kGroupDeclipperToRepairEnd, kSectionDeclipper));
    EXPECT_TRUE(in(10480, 1004));  // the "Equalizer" header's own range
    EXPECT_FALSE(in(10480, 539));
}

TEST_F(StandardLists, EqualizerFollowsTheHearSelection) {
    SettingsModel model(engine, chain);
    ParameterSet& set = model.parameters();
    chain.equalizer.EqOn = 1;
    set.read_from_state();
    EXPECT_TRUE(set.get(1003)->enabled());
    EXPECT_TRUE(set.get(1004)->enabled());
    struct Case { int32_t selected; bool enabled; };
    // 99 means that no flag is set. The equalizer's own flag is 16, so hearing block 16 or a later
    // one such as 20 leaves it enabled, while hearing 15 or 0, which come before it, disables it.
    const Case cases[] = {{99, true}, {16, true}, {20, true}, {15, false}, {0, false}};
    for (const Case& c : cases) {
        // A set Hear flag selects its block at the end of every pass.
        chain.hear.flags.fill(0);
        if (c.selected < 99) chain.hear.flags[size_t(c.selected)] = 1;
        set.update_enabled();
        EXPECT_EQ(set.get(1003)->enabled(), c.enabled) << c.selected;
        EXPECT_EQ(set.get(1004)->enabled(), c.enabled) << c.selected;
    }
    engine.GlobGWHH = 0;
    set.update_enabled();
    EXPECT_FALSE(set.get(4097)->enabled());
}

TEST_F(StandardLists, RelativeNonFmLoudnessNeedsExtraLoudnessWithoutFm) {
    SettingsModel model(engine, chain);
    ParameterSet& set = model.parameters();
    struct Case { uint8_t extra; uint8_t fm; bool enabled; };
    // All four combinations are tried; only extra loudness on with FM off enables the item.
    const Case cases[] = {{1, 0, true}, {1, 1, false}, {0, 0, false}, {0, 1, false}};
    for (const Case& c : cases) {
        engine.LdEnab = c.extra;
        chain.fm_encoder.FmEnab = c.fm;
        // No update_enabled follows, so read_from_state has to refresh the enabled states as well
        // as the values.
        set.read_from_state();
        // The casts print digits; a uint8_t would be streamed as a character.
        EXPECT_EQ(set.get(3936)->enabled(), c.enabled) << int(c.extra) << int(c.fm);
    }
}

TEST_F(StandardLists, ExportWritesTheEngineValues) {
    chain.equalizer.EqOn = 1;
    chain.equalizer.EqPeq.points[0] = 1.5f;
    chain.equalizer.EqPeq.points[255] = -3.0f;
    // This is the equalizer's Hear flag. It is set so that the checks below can show that it stays
    // out of the file.
    chain.hear.flags[16] = 1;
    engine.LdValNor = 0.5f;
    SettingsModel model(engine, chain);
    chain.equalizer.EqPeq.points[128] = 0.1f;  // changed after construction: read at export
    std::string path = dir + "/out.kvs";
    ASSERT_TRUE(model.export_to(path, false));
    std::string text = read_bytes(path);
    SettingsDocument doc;
    parse_settings_text(text, doc);
    // The last argument is a text that no expected value equals, so a lookup that hands it back
    // fails the check.
    EXPECT_EQ(settings_lookup(doc, "Common", "Extra loudness - Enabled", "-"), "0");
    EXPECT_EQ(settings_lookup(doc, "Common", "Relative loudness for non-FM", "-"), "0.5");
    EXPECT_EQ(settings_lookup(doc, "Common", "Post amplifier", "-"), "1");
    EXPECT_EQ(settings_lookup(doc, "Common", "Post amplifier - Limit at 0 dB", "-"), "1");
    EXPECT_EQ(settings_lookup(doc, "Common", "Pre amplifier", "-"), "1");
    // Searching the raw text pins what a parsed document would not show: the CRLF line ends and
    // that these lines follow one another directly.
    EXPECT_NE(text.find("[Equalizer]\r\nEnabled=1\r\nPEQ 10 Hz=1.5\r\n"), std::string::npos);
    EXPECT_NE(text.find("PEQ 490 Hz=0.1\r\n"), std::string::npos);  // "%.7f" trimmed
    EXPECT_NE(text.find("PEQ 23281 Hz=-3\r\n"), std::string::npos);
    SettingsDocument written;
    parse_settings_text(text, written);
    EXPECT_EQ(settings_lookup(written, "FM Transmitter", "Enabled", "?"), "0");
    EXPECT_NE(text.find("[Presets]\r\nPreset active=-1\r\n"), std::string::npos);
    // Of the Hear switches only the multiband compressor's is written.
    EXPECT_EQ(text.find("Hear="), text.rfind("Hear="));
    EXPECT_NE(text.find("[Multiband Compressor 3]"), std::string::npos);
    EXPECT_LT(text.find("[Multiband Compressor 3]"), text.find("Hear="));
    // Also proves that a "Hear=" line exists: without one, find gives npos, the largest size_t,
    // and no position is greater.
    EXPECT_GT(text.find("[Multiband Compressor 5]"), text.find("Hear="));
    EXPECT_EQ(settings_lookup(doc, "Common", "Post amplifier", "-"), "1");
    EXPECT_EQ(settings_lookup(doc, "Common", "Post amplifier - Limit at 0 dB", "-"), "1");
    EXPECT_EQ(settings_lookup(doc, "Common", "Pre amplifier", "-"), "1");
    EXPECT_EQ(text.find("---"), std::string::npos);
    EXPECT_FALSE(fs::exists(path + ".NEW"));
    EXPECT_FALSE(fs::exists(path + ".bak"));
}

TEST_F(StandardLists, LoadAppliesAFileToTheEngine) {
    std::string path = dir + "/in.kvs";
    {
        // The inner block closes the stream, so the whole text is on disk before load opens the
        // file.
        std::ofstream f(path, std::ios::binary);
        f << "[Equalizer]\r\nEnabled=1\r\nPEQ 490 Hz=2.25\r\nHear=1\r\n"
             "[Common]\r\nRelative loudness for non-FM=2\r\nExtra loudness - Enabled=1\r\n";
    }
    SettingsModel model(engine, chain);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(model.load(path, true));
    // The captured text must be fetched before the next CaptureStderr, as GoogleTest allows one
    // stderr capture at a time.
    std::string verbose = testing::internal::GetCapturedStderr();
    EXPECT_EQ(chain.equalizer.EqOn, 1);
    EXPECT_EQ(chain.equalizer.EqPeq.points[128], 2.25f);
    EXPECT_EQ(chain.hear.flags[16], 0);  // "Hear" is never taken from a file
    EXPECT_EQ(engine.LdValNor, 2.0f);
    EXPECT_EQ(engine.LdEnab, 1);
    EXPECT_NE(verbose.find("Equalizer:Enabled = 1\n"), std::string::npos);
    EXPECT_NE(verbose.find("Common:Relative loudness for non-FM = 2\n"), std::string::npos);
    // Extra loudness is now on and FM is still off. Nothing here calls read_from_state, so load
    // itself must bring the enabled states up to date.
    EXPECT_TRUE(model.parameters().get(3936)->enabled());

    testing::internal::CaptureStderr();
    EXPECT_FALSE(model.load(dir + "/missing.kvs", false));
    // The message appears even with the verbose argument false.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: Could not open KVS file '" + dir + "/missing.kvs'\n\n");
}

TEST_F(StandardLists, ExportThenLoadRestoresTheSettings) {
    chain.equalizer.EqOn = 1;
    // Gives -3 to 3 in steps of 0.5, which a float holds exactly. Neighbours always differ (point
    // 13 is -3, point 14 is -2.5), so a point that took its neighbour's value would not match its
    // own.
    for (int i = 0; i < 256; ++i) chain.equalizer.EqPeq.points[size_t(i)] = float(i % 13) * 0.5f - 3.0f;
    engine.LdValNor = 0.7f;
    SettingsModel model(engine, chain);
    std::string path = dir + "/rt.kvs";
    ASSERT_TRUE(model.export_to(path, true));

    // A second pair of structs at their defaults, so the values checked below can only have come
    // from the file.
    EngineSettings engine2;
    ChainSettings chain2;
    SettingsModel model2(engine2, chain2);
    ASSERT_TRUE(model2.load(path, false));
    EXPECT_EQ(chain2.equalizer.EqOn, 1);
    EXPECT_EQ(engine2.LdValNor, 0.7f);
    // Points named like their neighbour take the written neighbour's value;
    // every point with a name of its own comes back exactly.
    ParameterSet& set = model.parameters();
    Parameter* peq = set.get(1004);
    std::string previous;
    for (int i = 0; i < 256; ++i) {
        std::string name = peq->value_name(i);
        // Only the first point of a run with one name is compared. If points 4 and 5 shared a
        // name, 4 would be checked and 5 skipped.
        if (name != previous) {
            EXPECT_EQ(chain2.equalizer.EqPeq.points[size_t(i)], chain.equalizer.EqPeq.points[size_t(i)])
                << name;
        }
        previous = name;
    }
}

TEST_F(StandardLists, FailedExportIsReported) {
    SettingsModel model(engine, chain);
    // The parent folders do not exist; export_to must return false and not create them.
    EXPECT_FALSE(model.export_to(dir + "/no/such/folder/out.kvs", false));
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

TEST(HearAllows, BlocksAfterTheHeardOneAreGreyedOut) {
    HearSelection hear;
    for (int b = 0; b < 25; ++b) EXPECT_TRUE(hear_allows(hear, b)) << b;
    hear.selected = 3;
    for (int b = 0; b < 25; ++b) EXPECT_EQ(hear_allows(hear, b), b <= 3) << b;
    // selected is still 3, which would refuse block 24; clearing active lifts the limit whatever
    // is selected.
    hear.active = 0;
    EXPECT_TRUE(hear_allows(hear, 24));
}

}  // namespace
}  // namespace vantrel
