// Older settings files name settings that newer ones name otherwise (or
// hold with another meaning): the import converts them. Each case loads
// one old document into the whole settings model, as the program loads a
// settings file, exports it, and reads the newer entry the export holds.

#include "params/settings_file.h"
#include "params/settings_io.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

namespace vantrel {
namespace {

constexpr const char* kStrict =
    "Extra loudness - New Bass Protection - Strict clipping - Never dynamically raise bass "
    "level above";
constexpr const char* kFallback =
    "Extra loudness - New Bass Protection - Delay clipping - Fallback clipping level";

constexpr const char* kMb = "Multiband Compressor";
constexpr const char* kPre = "Pre Compressor";
constexpr const char* kCommon = "Common";
constexpr const char* kMb3 = "Multiband Compressor 3";
constexpr const char* kZadozer = "Zadozer Edovovuz 2";

struct LegacyCase {
    const char* what;
    std::string document;  // the old file (LF line ends; the reader takes both)
    const char* section;   // where the newer entry is
    const char* key;
    const char* value;  // what the export writes for it (null: what it writes after a
                        // document without the old entry, the setting unconverted)
};

// The export of `document` loaded into a fresh model.
SettingsDocument exported_after_loading(const std::string& document, const std::string& dir) {
    EngineSettings engine;
    ChainSettings chain;
    SettingsModel model(engine, chain);
    SettingsDocument old;
    parse_settings_text(document, old);
    model.load_document(old, false);
    const std::string path = dir + "/export.kvs";
    SettingsDocument out;
    if (!model.export_to(path, true)) return out;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    parse_settings_text(text.str(), out);
    return out;
}

// A document from its lines.
std::string lines(std::initializer_list<std::string> each) {
    std::string text;
    for (const std::string& line : each) text += line + "\n";
    return text;
}

TEST(LegacyKeys, EachOldEntryBecomesItsNewerOne) {
    const std::string mb = "[Multiband Compressor]";
    const std::string eq_before = "Equalize before multiband-compression=";
    const char* eq_after = "Equalize after multiband compression";
    const std::string pre = "[Pre Compressor]";
    const char* bands = "Number of AGC bands";
    const std::string common = "[Common]";
    const std::string strict = std::string(kStrict) + "=";
    const std::string mb3 = "[Multiband Compressor 3]";
    const char* flat_new = "Flat frequency response new";
    const std::string zadozer = "[Zadozer Edovovuz 2]";
    const LegacyCase cases[] = {
        // The equaliser's place: "before" became "after", the switch inverted.
        {"equalise before, off", lines({mb, eq_before + "0"}), kMb, eq_after, "1"},
        {"equalise before, on", lines({mb, eq_before + "1"}), kMb, eq_after, "0"},
        {"equalise before, not a switch", lines({mb, eq_before + "x"}), kMb, eq_after, "0"},
        {"the newer entry wins", lines({mb, eq_before + "0", std::string(eq_after) + "=0"}), kMb,
         eq_after, "0"},
        // The AGC's two band switches became a number of bands.
        {"one band", lines({pre, "Dual band=0"}), kPre, bands, "1"},
        {"two bands", lines({pre, "Dual band=1"}), kPre, bands, "2"},
        {"two bands, third off", lines({pre, "Dual band=1", "Third band=0"}), kPre, bands, "2"},
        {"three bands", lines({pre, "Dual band=1", "Third band=1"}), kPre, bands, "3"},
        {"third band alone", lines({pre, "Third band=1"}), kPre, bands, nullptr},
        {"the newer band count wins", lines({pre, "Dual band=0", "Number of AGC bands=2"}), kPre,
         bands, "2"},
        // Extra loudness had no switch: a drive above 1 switched it on.
        {"drive above 1", lines({common, "Extra loudness=1.5"}), kCommon,
         "Extra loudness - Enabled", "1"},
        {"drive of 1", lines({common, "Extra loudness=1"}), kCommon, "Extra loudness - Enabled",
         "0"},
        {"drive with its switch",
         lines({common, "Extra loudness=1.5", "Extra loudness - Enabled=0"}), kCommon,
         "Extra loudness - Enabled", "0"},
        // The fallback clipping level follows the strict clipping level:
        // max(h, min(h / 2 + 0.5, h + 0.2)).
        {"fallback from strict 0.6", lines({common, "Extra loudness=1.5", strict + "0.6"}),
         kCommon, kFallback, "0.800000012"},
        {"fallback from strict 0.9", lines({common, "Extra loudness=1.5", strict + "0.9"}),
         kCommon, kFallback, "0.949999988"},
        {"fallback given",
         lines({common, "Extra loudness=1.5", strict + "0.6", std::string(kFallback) + "=0.3"}),
         kCommon, kFallback, "0.300000012"},
        {"strict without the drive", lines({common, strict + "0.6"}), kCommon, kFallback, nullptr},
        // The flat response's newer scale: 0.76 sqrt(v), so that the old
        // entry the list derives back from it, (new / 0.76)^2, is the
        // file's own.
        {"flat response", lines({common, "Extra loudness=1.5", mb3, "Flat frequency response=0.25"}),
         kMb3, flat_new, "0.379999995"},
        {"flat response, the old entry kept",
         lines({common, "Extra loudness=1.5", mb3, "Flat frequency response=0.25"}), kMb3,
         "Flat frequency response", "0.25"},
        {"flat response given",
         lines({common, "Extra loudness=1.5", mb3, "Flat frequency response=0.25",
                std::string(flat_new) + "=0.7"}),
         kMb3, flat_new, "0.699999988"},
        {"flat response without the drive", lines({mb3, "Flat frequency response=0.25"}), kMb3,
         flat_new, nullptr},
        // The subtraction's sign: below -0.09 it is turned round.
        {"subtract -0.5", lines({zadozer, "New method Subtract - band 1=-0.5"}), kZadozer,
         "New method Subtract - band 1", "0.5"},
        {"subtract -0.05", lines({zadozer, "New method Subtract - band 9=-0.05"}), kZadozer,
         "New method Subtract - band 9", "-0.050000001"},
        {"subtract -0.3, last band", lines({zadozer, "New method Subtract - band 9=-0.3"}),
         kZadozer, "New method Subtract - band 9", "0.300000012"},
    };
    test_support::ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    testing::internal::CaptureStderr();
    const SettingsDocument unconverted = exported_after_loading("", dir.path());
    testing::internal::GetCapturedStderr();
    for (const LegacyCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        const SettingsDocument out = exported_after_loading(c.document, dir.path());
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(out.count(c.section)) << "no section " << c.section << " in the export";
        const std::string expected =
            c.value ? c.value : settings_lookup(unconverted, c.section, c.key, "<missing>");
        EXPECT_EQ(settings_lookup(out, c.section, c.key, "<missing>"), expected);
    }
}

}  // namespace
}  // namespace vantrel
