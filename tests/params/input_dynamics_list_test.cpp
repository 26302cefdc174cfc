// The input, repair and dynamics list on the engine settings: settings
// files reach the engine fields and come back, the derived values and
// corrections of the passes, the enabling rules, the loops' positions, and
// the noise profiles that settings files carry.

#include "params/layout_items.h"
#include "params/noise_profiles.h"
#include "params/settings_file.h"
#include "params/settings_io.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// Shared fixture: a settings model over its own engine and chain settings, plus a scratch
// directory for files. The model is built on first use, so a test may prepare fields of engine or
// chain, or put its own model into model_, before any parameter reads them. Tests mix two views on
// purpose: parameters (through get, value and set_value) and the engine fields behind them
// (through engine and chain). The four passes of the parameter set carry data between the two.
class InputDynamicsList : public ::testing::Test {
protected:

    // Builds the model on the first call and returns that same one afterwards. A field written to
    // engine or chain after that call reaches the parameters only through a later
    // read_from_state() or load().
    SettingsModel& model() {
        if (!model_) model_ = std::make_unique<SettingsModel>(engine, chain);
        return *model_;
    }
    ParameterSet& set() { return model().parameters(); }
    // A missing id is recorded as a failure, but the test goes on and receives a null pointer.
    // Code that dereferences the result directly therefore relies on the id being registered.
    Parameter* get(int32_t id) {
        Parameter* p = set().get(id);
        EXPECT_NE(p, nullptr) << id;
        return p;
    }
    // Loads settings text the way -s does (CR LF lines).
    void load(const std::string& text) {
        const std::string path = dir + "/in.kvs";
        // Binary mode keeps the CR LF pairs as given on every platform. The stream is a temporary,
        // destroyed at the end of the statement, so the text is flushed and the file closed before
        // the model opens it on the next line.
        std::ofstream(path, std::ios::binary) << text;
        // ASSERT leaves only this helper, not the calling test: after a failed load the caller
        // continues with whatever the settings then hold, so look at this failure first when
        // several appear together.
        ASSERT_TRUE(model().load(path, false));
    }
    // The export (-x) as a document.
    SettingsDocument exported() {
        const std::string path = dir + "/out.kvs";
        // Overwrites the previous out.kvs of the same test. The file stays on disk after parsing,
        // which lets a caller inspect the raw text of the latest export.
        EXPECT_TRUE(model().export_to(path, false));
        std::ifstream f(path, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        SettingsDocument doc;
        parse_settings_text(s.str(), doc);
        return doc;
    }
    // Tells a key that is missing from one that is present with an empty text. It uses find()
    // rather than operator[], which would add the section to the document it is asking about.
    static bool has(const SettingsDocument& d, const std::string& section, const std::string& key) {
        auto s = d.find(section);
        return s != d.end() && s->second.count(key) != 0;
    }
    // Gives NAN for a parameter that is not a float. NAN compares unequal to everything, itself
    // included, so an EXPECT_EQ on the result fails instead of passing by accident.
    float value(int32_t id) {
        auto* f = parameter_as<FloatParameter>(get(id));
        return f ? f->get_value() : NAN;
    }
    // Does nothing when the parameter is not a float. What changes is the parameter; the tests run
    // apply_to_state() when they want the new value in the engine's fields, and read_from_state()
    // to discard it again.
    void set_value(int32_t id, float v) {
        if (auto* f = parameter_as<FloatParameter>(get(id))) f->set_value(v);
    }

    // Must stay declared before dir: members are initialised in declaration order, and dir takes
    // its text from scratch_.path().
    vantrel::test_support::ScratchDir scratch_;
    std::string dir = scratch_.path();
    EngineSettings engine;
    ChainSettings chain;

    // Declared last so that it is destroyed first, while the engine and chain settings it was
    // built on still exist. Null until model() or a test fills it.
    std::unique_ptr<SettingsModel> model_;
};

using Check = std::function<bool(const EngineSettings&, const ChainSettings&)>;

// One row of a round trip table. The two texts differ where loading clamps an integer or where the
// export prints a float's nearest binary value, and the output text is "(absent)" for a key that
// must not be written.
struct RoundTrip {
    const char* section;
    const char* key;
    const char* in;     // value in the loaded file
    const char* out;    // value in the export
    // Receives const references, so a check can look at neighbouring fields as well but cannot
    // disturb the rows after it. Several rows use that to show that a second field with the same
    // key kept its default.
    Check field;        // the engine field after loading
};

// Loads all rows as one file, exports once, then checks each row twice: the engine field and the
// exported text. Since the rows share one load, they must not contradict each other, and a section
// and key may appear only once per table. Loading and exporting are passed in as callables because
// those helpers are protected members of the fixture, while this is a free function.
void expect_round_trips(const RoundTrip* cases, size_t count,
                        const std::function<void(const std::string&)>& load,
                        const std::function<SettingsDocument()>& exported, EngineSettings& engine,
                        ChainSettings& chain) {
    // Collects the lines by section, so each header is written once even when its rows are not
    // adjacent. The map also sorts: sections reach the file in alphabetical order, not table
    // order, while lines within a section keep the order of the table.
    std::map<std::string, std::string> sections;
    for (size_t k = 0; k < count; ++k) {
        sections[cases[k].section] += std::string(cases[k].key) + "=" + cases[k].in + "\r\n";
    }
    std::string text;
    for (const auto& [section, lines] : sections) text += "[" + section + "]\r\n" + lines;
    load(text);
    // The export is taken before any field is checked, so the field checks below see the settings
    // as they stand after both the load and the export.
    const SettingsDocument doc = exported();
    for (size_t k = 0; k < count; ++k) {
        const RoundTrip& c = cases[k];
        SCOPED_TRACE(std::string(c.section) + ": " + c.key);
        EXPECT_TRUE(c.field(engine, chain));
        // The fallback text turns a missing key into a readable mismatch, and lets a row demand
        // absence by expecting "(absent)" itself.
        EXPECT_EQ(settings_lookup(doc, c.section, c.key, "(absent)"), c.out);
    }
}

// ------------------------------------------------------------ repair and processing overview

TEST_F(InputDynamicsList, RepairAndZadozerSettingsRoundTripThroughASettingsFile) {
    using E = const EngineSettings&;
    using C = const ChainSettings&;
    // Exported floats fit nine decimals with trailing zeros dropped: 0.1f is about 0.10000000149
    // and gives 0.100000001, while 0.0005f gives plain 0.0005. Integers show their clamping, 250
    // samples becoming 100 and 50 bands becoming 9. Mind the indices: the noise gate arrays are
    // indexed by the band number itself (band 3 is element 3), the Zadozer Edovovuz 2 arrays by
    // band number minus one (band 4 is element 3). Lists are stored as numbers, such as "Big only"
    // as 0 and "RMS" as 1.
    const RoundTrip cases[] = {
        {"Common", "Relative loudness for non-FM", "2", "2", [](E e, C) { return e.LdValNor == 2.0f; }},
        {"Common", "Pre amplifier", "1.5", "1.5", [](E e, C) { return e.MainPreA == 1.5f; }},
        {"PNR", "Differenec", "1", "1", [](E, C c) { return c.pnr.PnDiff == 1; }},
        {"PNR", "After declipper", "1", "1", [](E e, C) { return e.PnAftDc == 1; }},
        {"PNR", "Sigma", "4.25", "4.25", [](E, C c) { return c.pnr.PnSiMul == 4.25f; }},
        {"PNR", "Minimum Median Position", "0.1", "0.100000001", [](E, C c) { return c.pnr.PnAnMMP == 0.1f; }},
        {"Declipper", "Enabled", "1", "1", [](E, C c) { return c.declipper.DcEnable == 1; }},
        {"Declipper", "Declip if (type)", "4", "4", [](E, C c) { return c.declipper.DcIfType == 4; }},
        // Integers are clamped to their range on the way in, floats are not.
        {"Declipper", "MP3 number of samples", "250", "100", [](E, C c) { return c.declipper.DcMp3Smp == 100; }},
        {"Declipper", "Quality", "55", "55", [](E, C c) { return c.declipper.DcQual == 55.0f; }},
        {"Declipper", "Veil margin", "0.75", "0.75", [](E, C c) { return c.declipper.DcVeiMar == 0.75f; }},
        {"Dequantizer", "Block sizes", "Big only", "Big only", [](E, C c) { return c.dequantizer.DqSizes == 0; }},
        {"Dequantizer", "Input bits", "12", "12", [](E, C c) { return c.dequantizer.DqBits == 12.0f; }},
        // One key, two settings with fields of their own.
        {"Delossifier", "Enabled", "1", "1", [](E, C c) { return c.delossifier.DLPrEnab == 1; }},
        {"Delossifier", "Pre-ringing killer enabled", "0", "0",
         [](E, C c) { return c.delossifier.DLPrEnabPreRing == 0; }},
        {"Delossifier", "Spectral hole filler - Reconstruct top part if likely - Slow rise", "1", "1",
         [](E, C c) { return c.delossifier.DLPrHoTS == 1 && c.delossifier.DLPrHoTSStrong == 0; }},
        {"Delossifier", "Spectral hole filler - Minimum frequency", "5000", "5000",
         [](E, C c) { return c.delossifier.DLHF == 5000.0f; }},
        {"Noise Gate", "Noise level", "0.5", "0.5", [](E, C c) { return c.noise_gate.NoisLevl == 0.5f; }},
        {"Noise Gate", "Relative noise gate level - Band 3", "2", "2",
         [](E, C c) { return c.noise_gate.NoisLvl[3] == 2.0f && c.noise_gate.NoisLvl[4] == 1.0f; }},
        {"FM Hiss", "FM reduce", "200", "200", [](E, C c) { return c.fm_hiss.FmHiRed == 200.0f; }},
        {"BS412", "Allowed dynamics (dB)", "-2", "-2", [](E, C c) { return c.bs412.B412Dyn == -2.0f; }},
        {"BS412", "De-basser compatibility mode (no ITU.1770)", "0", "0", [](E, C c) { return c.bs412.B412CoBs == 0; }},
        {"Singleband Compressor", "BS412 Decay speed", "0.0005", "0.0005",
         [](E, C c) { return c.singleband.B412Down == 0.0005f; }},
        {"Zadozer Edovovuz 2", "Enabled", "1", "1", [](E, C c) { return c.zadozer2.enabled == 1; }},
        {"Zadozer Edovovuz 2", "Number of bands", "50", "9", [](E, C c) { return c.zadozer2.band_count == 9; }},
        {"Zadozer Edovovuz 2", "Global multiplier", "1.25", "1.25",
         [](E, C c) { return c.zadozer2.global_multiplier == 1.25f; }},
        {"Zadozer Edovovuz 2", "Multiplier - band 4", "1.5", "1.5",
         [](E, C c) { return c.zadozer2.spectral_bands[3].multiplier == 1.5f; }},
        // The key XpSmR serves four settings of a band; each keeps its own field.
        {"Zadozer Edovovuz 2", "New method Multiply - band 1", "2", "2",
         [](E, C c) { return c.zadozer2.spectral_bands[0].new_method_multiply == 2.0f; }},
        {"Zadozer Edovovuz 2", "Smooth time Right (dB/ms) - band 1", "0.5", "0.5",
         [](E, C c) { return c.zadozer2.spectral_bands[0].smooth_time_right == 0.5f; }},
        {"Zadozer Edovovuz 2", "Punch rise time - band 9", "0.02", "0.02",
         [](E, C c) { return c.zadozer2.spectral_bands[8].punch_rise_time == 0.02f; }},
        {"Zadozer Edovovuz 2", "Steepness left band 2", "12", "12", [](E, C c) { return c.zadozer2.steepness_left[1] == 12.0f; }},
        {"Zadozer Edovovuz 2", "Steepness right band 8", "24", "24",
         [](E, C c) { return c.zadozer2.steepness_right[7] == 24.0f; }},
        {"Zadozer Edovovuz 2", "Center frequency band 5", "700", "700",
         [](E, C c) { return c.zadozer2.centre_frequency[4] == 700.0f; }},
        {"Zadozer Edovovuz 2", "Detection type band 2", "RMS", "RMS",
         [](E, C c) { return c.zadozer2.band_params[1].detection_type == 1; }},
        {"Zadozer Edovovuz 2", "Channel separation band 2", "0.5", "0.5",
         [](E, C c) { return c.zadozer2.band_params[1].channel_separation == 0.5f; }},
        {"Zadozer Edovovuz 2", "Smoothing bass power band 6", "5", "5",
         [](E, C c) { return c.zadozer2.spectral_bands[5].smoothing_bass_power == 5; }},
    };
    // The lambdas reach the protected helpers through the captured this; the call returns before
    // any of the captured objects could go away.
    expect_round_trips(cases, std::size(cases), [this](const std::string& t) { load(t); },
                       [this] { return exported(); }, engine, chain);
    // The other bands keep what the engine built.
    EXPECT_EQ(chain.zadozer2.spectral_bands[0].multiplier, 0.88f);
    // This is the same band whose "New method Multiply" a row above set to 2. Its subtract value
    // must still be the built one, so a value for one setting of a band does not spill into
    // another.
    EXPECT_EQ(chain.zadozer2.spectral_bands[0].new_method_subtract, 0.15f);
}

// Exports a freshly built model without loading anything first, so the expected texts are those of
// the engine's own defaults and not of the second defaults that a load brings in.
TEST_F(InputDynamicsList, ExportWritesListTextsAndLeavesOutWhatIsNotSaved) {
    const SettingsDocument doc = exported();
    struct Written { const char* section; const char* key; const char* text; };
    // List settings appear as their text and not as the stored number. Small values are written in
    // plain decimals: the release speed is 0.00004, not an exponent form, which the same nine
    // decimals give once the trailing zeros are dropped.
    const Written written[] = {
        {"Declipper", "Declip if (type)", "3"},
        {"Dequantizer", "Block sizes", "All"},
        {"Zadozer Edovovuz 2", "Detection type band 1", "Peak"},
        {"PNR", "External PNR data available", "0"},
        {"Noise Gate", "Relative noise gate level - Band 7", "1"},
        {"Zadozer Edovovuz 2", "Center frequency band 9", "14765"},
        {"Stereo", "Image width amplifier", "1"},
        {"Stereo", "Extra phase shift", "0"},
        {"Stereo Delay", "Peak detection method 1 release speed", "0.00004"},
    };
    for (const Written& w : written) {
        EXPECT_EQ(settings_lookup(doc, w.section, w.key, "(absent)"), w.text) << w.section << ": " << w.key;
    }
    struct Absent { const char* section; const char* key; };
    // Checked through has() and not through a lookup, since a key written with an empty text would
    // also be wrong here. The outer slopes of bands 1 and 9 are in the list because those places
    // hold blanks instead of settings.
    const Absent absent[] = {
        {"PNR", "Collect Data"},
        {"PNR", "Hear"},
        {"Declipper", "Hear"},
        {"Delossifier", "Spectral hole filler - Hear"},
        {"Zadozer Edovovuz 2", "Monitor"},
        {"Zadozer Edovovuz 2", "Flat band tops - Protect weird shapes"},
        {"Zadozer Edovovuz 2", ""},  // the hidden band count
        {"Zadozer Edovovuz 2", "Steepness left band 1"},
        {"Zadozer Edovovuz 2", "Steepness right band 9"},
        {"Phase Equalizer", "Slow FIR (testing)"},
        {"Pre Compressor", "Difference"},
        {"Pre Compressor", "Hear"},
        {"Pre Compressor", "New style bass AGC - Ignore side chain"},
        {"Post Agc Compressor", "Attack compatibility mode"},
        {"Stereo", "Hear"},
        {"Stereo Delay", "Hear"},
        {"Equalizer", "Hear"},
    };
    for (const Absent& a : absent) EXPECT_FALSE(has(doc, a.section, a.key)) << a.section << ": " << a.key;
    // Layout headers are never sections.
    for (const char* header : {"Repair", "Processing", "Dehummer", "Noise removal", "Levels2", "AGC"}) {
        // Counts the section name itself, so a header written with no keys below it would be
        // caught as well.
        EXPECT_EQ(doc.count(header), 0u) << header;
    }
}

// The file names a single setting, yet settings in four other sections are checked afterwards.
// This is why a loaded file and a freshly built engine can disagree on a key the file never
// mentions. The second defaults come first and the file's own values after them: the round trip
// table loads the de-basser compatibility mode as 0 and finds 0, not the 1 expected here.
TEST_F(InputDynamicsList, LoadingStartsFromTheSecondDefaults) {
    // Any file that can be read first takes the second defaults of the
    // deprecated settings.
    load("[Common]\r\nPre amplifier=1\r\n");
    const SettingsDocument doc = exported();
    EXPECT_EQ(settings_lookup(doc, "BS412", "De-basser compatibility mode (no ITU.1770)", ""), "1");
    EXPECT_EQ(chain.bs412.B412CoBs, 1);
    EXPECT_EQ(settings_lookup(doc, "Phase Rotator", "As early as possible", ""), "0");
    EXPECT_EQ(engine.PrEarly, 0);
    EXPECT_EQ(settings_lookup(doc, "Pre Compressor", "Improved Release", ""), "0");
    EXPECT_EQ(settings_lookup(doc, "Post Agc Compressor", "Compressor Type", ""), "Old");
    // The field holds 1 for "Old" and 2 for "New". The text and the field are both checked, so an
    // export that merely printed the right word would not be enough.
    EXPECT_EQ(chain.post_agc_params.compressor_type, 1);
    // Settings without a second default keep their value.
    EXPECT_EQ(settings_lookup(doc, "Pre Compressor", "AGC block size", ""), "Follow latency");
}

// Covers values that the passes compute or correct on their own: the gate levels written by
// apply_to_state(), and the post amplifier's limit switch and slider range set by
// update_enabled(). The same correction is then followed through a file.
TEST_F(InputDynamicsList, PassesDeriveGateLevelsAndBoundThePostAmplifier) {
    // The gate level of each noise gate band follows the total and the
    // band's relative level in every pass: 327.68 x total x band x 0.125,
    // at least 0.1.
    struct Gate { float total, band3; float level3; float level4; };
    // Only the total and band 3's relative level vary; band 4 keeps its relative level of 1 and
    // serves as the control. Second row: 327.68 x 2 x 0.5 x 0.125 = 40.96 for band 3, and 327.68 x
    // 2 x 1 x 0.125 = 81.92 for band 4. In the third row band 3 comes to 0 and is raised to 0.1
    // while band 4 is unaffected; a total of 0 in the last row puts both on that floor.
    const Gate gates[] = {
        {1.0f, 1.0f, 40.96f, 40.96f},
        {2.0f, 0.5f, 40.96f, 81.92f},
        {1.0f, 0.0f, 0.100000001f, 40.96f},
        {0.0f, 3.0f, 0.100000001f, 0.100000001f},
    };
    for (const Gate& g : gates) {
        SCOPED_TRACE(g.total);
        // Parameter 13 is the total noise level and 220 the relative level of band 3. Both are set
        // on the parameters, so the derived levels appear in the chain only after the apply pass.
        set_value(13, g.total);
        set_value(220, g.band3);
        set().apply_to_state();
        EXPECT_FLOAT_EQ(chain.noise_gate.NoisGateLvl[3], g.level3);
        EXPECT_FLOAT_EQ(chain.noise_gate.NoisGateLvl[4], g.level4);
    }
    // A post amplifier above unity switches its 0 dB limit off; the limit
    // bounds the amplifier's slider at 1.0, else at 10.
    struct Post { float amp; uint8_t limit_in; uint8_t limit_out; float max; };
    // The first two rows pin the boundary: at exactly 1.0 the limit stays on and the slider ends
    // at 1.0, at 1.01 the limit goes off and the slider reaches 10. The third row shows that a
    // limit already off stays off for an amplifier below unity, and that the range follows the
    // switch, not the amplifier's value.
    const Post posts[] = {{1.0f, 1, 1, 1.0f}, {1.01f, 1, 0, 10.0f}, {0.5f, 0, 0, 10.0f}, {4.0f, 1, 0, 10.0f}};
    for (const Post& p : posts) {
        SCOPED_TRACE(p.amp);
        // The amplifier is written to the engine field and, below, to the parameter, so the two
        // agree when the pass runs.
        engine.MainPosA = p.amp;
        model();
        // The switch is put into its starting state anew in every round, because the pass of the
        // previous round may have turned it off.
        static_cast<BoolParameter*>(get(540))->set_value(p.limit_in);
        set_value(7, p.amp);
        set().update_enabled();
        EXPECT_EQ(static_cast<BoolParameter*>(get(540))->value(), p.limit_out);
        EXPECT_EQ(static_cast<FloatParameter*>(get(7))->max(), p.max);
        EXPECT_EQ(value(7), p.amp);  // never clamped
    }
    // Through a settings file the export shows the limit switched off.
    load("[Common]\r\nPost amplifier=1.5\r\nPost amplifier - Limit at 0 dB=1\r\n");
    // The file asks for an amplifier of 1.5 together with the limit. The load itself has to run
    // the correction, since no pass is called here between load and export.
    const SettingsDocument doc = exported();
    EXPECT_EQ(settings_lookup(doc, "Common", "Post amplifier - Limit at 0 dB", ""), "0");
    EXPECT_EQ(settings_lookup(doc, "Common", "Post amplifier", ""), "1.5");
    // The hidden band count of the Zadozer Edovovuz tables reads back as 0.
    EXPECT_EQ(static_cast<IntParameter*>(get(10569))->value(), 0);
}

// Any of the four passes on its own has to put the heights back; none of them may count on another
// having run before it.
TEST_F(InputDynamicsList, EveryPassRestoresTheSpectrumReadoutsHeights) {
    // The hole filler's spectrum readouts: twice in the repair overview,
    // twice in the delossifier's own section.
    struct Size { int32_t id; int width, height; };
    const Size sizes[] = {{10983, 50, 355}, {10984, 50, 355}, {10909, 100, 355}, {10910, 100, 355}};
    // In the order visibility, enabling, apply, read. The number in the failure message counts
    // from 0, so "pass 3" there is read_from_state(), which the comment on enabled_after() calls
    // pass 4.
    const std::function<void(ParameterSet&)> passes[] = {
        [](ParameterSet& s) { s.update_visibility(true); }, [](ParameterSet& s) { s.update_enabled(); },
        [](ParameterSet& s) { s.apply_to_state(); }, [](ParameterSet& s) { s.read_from_state(); }};
    // Widths are compared only here, on the freshly built set. The loop below disturbs and
    // rechecks the heights alone.
    for (const Size& z : sizes) {
        EXPECT_EQ(get(z.id)->width(), z.width) << z.id;
        EXPECT_EQ(get(z.id)->height(), z.height) << z.id;
    }
    for (size_t k = 0; k < std::size(passes); ++k) {
        // Every height is spoiled before each pass, so the right value afterwards can only come
        // from the pass under test and not from registration or from the pass before it.
        for (const Size& z : sizes) get(z.id)->set_height(1);
        passes[k](set());
        for (const Size& z : sizes) EXPECT_EQ(get(z.id)->height(), z.height) << z.id << " pass " << k;
    }
}

// Follows change notices as well as visibility. A reference that is shown and hidden within one
// pass ends up hidden, as it began, but its change flags stay set; that is the difference between
// the three "Levels" references and the other one examined here.
TEST_F(InputDynamicsList, LevelsReferencesFollowTheirCaptionThenTheLock) {
    // The three "Levels" references are shown by their caption's visibility
    // and hidden again by the lock in every pass, so while the interface is
    // locked each pass tells every consumer they changed; the other overview
    // references stay hidden without a word.
    ParameterSet& s = set();
    // The three references have no ids used here; they are addressed by position, as the three
    // entries directly after caption 10081. The other reference is likewise the entry right after
    // 10988. An entry inserted between would shift these, which the checks on the parameter kind
    // are there to catch.
    const int32_t levels = s.position_of(10081);
    const int32_t zadozer = s.position_of(10988) + 1;
    // position_of() answers -1 for an id that is not registered, so this guards the position
    // arithmetic below.
    ASSERT_GE(levels, 0);
    ASSERT_EQ(s.at(zadozer)->kind(), ParameterKind::LayoutRef);
    // Taking a notice also clears it, so the loops run until nothing is pending for consumer 0.
    // Without this, notices left over from building the set would be mistaken for the effect of
    // the next pass.
    auto drain = [&](int32_t pos) {
        while (s.at(pos)->take_changed(0, 0.0)) {}
        while (s.at(pos)->take_attributes_changed(0)) {}
    };
    for (int32_t k = 1; k <= 3; ++k) drain(levels + k);
    drain(zadozer);
    // The interface is still locked here; nothing has unlocked it since the model was built.
    s.update_visibility(true);
    for (int32_t k = 1; k <= 3; ++k) {
        Parameter* ref = s.at(levels + k);
        ASSERT_EQ(ref->kind(), ParameterKind::LayoutRef);
        // Hidden at the end of the pass, and yet changed: the caption showed the reference and the
        // lock hid it again, and each step left its notice.
        EXPECT_FALSE(ref->is_visible()) << k;
        EXPECT_TRUE(ref->take_changed(0, 0.0)) << k;
        EXPECT_TRUE(ref->take_attributes_changed(0)) << k;
    }
    EXPECT_FALSE(s.at(zadozer)->is_visible());
    // Already hidden and not shown in between, so the pass leaves no notice for this reference.
    EXPECT_FALSE(s.at(zadozer)->take_changed(0, 0.0));
    // Unlocked, the caption and the lock agree: shown, and quiet after the
    // first pass that showed them.
    s.set_interface_unlocked(true);
    // The first unlocked pass takes the references from hidden to shown, which is a genuine
    // change. It is drained below, and the second pass, finding them already shown, has nothing to
    // report.
    s.update_visibility(true);
    for (int32_t k = 1; k <= 3; ++k) drain(levels + k);
    s.update_visibility(true);
    for (int32_t k = 1; k <= 3; ++k) {
        EXPECT_TRUE(s.at(levels + k)->is_visible()) << k;
        EXPECT_FALSE(s.at(levels + k)->take_changed(0, 0.0)) << k;
    }
}

// The rule acts on a centre frequency only when it changed since the pass last ran, and then
// raises it to its lower neighbour if it lies below. The first part checks the unchanged case, the
// second the correction.
TEST_F(InputDynamicsList, VisibilityPassKeepsCentreFrequenciesAscending) {
    // A value below its lower neighbour that nothing changed since the
    // registration is left alone (built without the crossover defaults,
    // which would set every frequency at construction).
    ParameterSetHooks no_crossovers;
    // Both hooks are replaced by functions that do nothing. The frequency planted below then
    // survives construction and is still out of order when the first pass looks at it.
    no_crossovers.set_default_crossovers = [](ParameterSet&, bool, bool, bool, bool) {};
    no_crossovers.set_all_default_crossovers = [](ParameterSet&, bool) {};
    // Must come before the model is built, so that the value counts as the registered one and not
    // as a change. Element 5 is band 6.
    chain.zadozer2.centre_frequency[5] = 10.0f;
    // Stored in model_ itself, so the fixture's helpers use this model for the rest of the test
    // instead of building one with the usual hooks.
    model_ = std::make_unique<SettingsModel>(engine, chain, no_crossovers);
    set().update_visibility(true);
    // Parameter 2209 is band 6, five after band 1's 2204. Its 10 Hz lies below band 5 and is
    // nevertheless kept.
    EXPECT_EQ(value(2209), 10.0f);
    // The pass corrects a value changed since its last run and tells every
    // consumer of the correction. Defaults: band 2 59 Hz, band 3 131 Hz,
    // band 4 296 Hz.
    struct Case { int band; float set; float expected; bool corrected; };
    // The second row separates a correction from a plain comparison: 59 equals the lower
    // neighbour, the result is the same value, and no correction may be announced.
    const Case cases[] = {
        {3, 50.0f, 59.0f, true},     // below band 2: raised to it
        {3, 59.0f, 59.0f, false},    // equal to it: set to the same value
        {3, 400.0f, 400.0f, false},  // above band 4 stays (the upper bound needs the hidden band count)
        {1, 5.0f, 5.0f, false},      // band 1 has no lower neighbour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        // The ids run on by one per band from 2204, so band 3 is 2206.
        const int32_t id = 2204 + c.band - 1;
        Parameter* p = get(id);
        // Clears a notice that may be pending, so the check after the pass sees only what this
        // pass announced.
        p->take_extra_changed(0);
        set_value(id, c.set);
        set().update_visibility(true);
        EXPECT_EQ(value(id), c.expected);
        EXPECT_EQ(p->take_extra_changed(0), c.corrected);
        // Puts the value back from the engine's field, which the visibility pass left alone, and
        // runs the pass once more so that this restoring change is used up. The next row then
        // starts from the defaults with nothing marked as changed.
        set_value(id, chain.zadozer2.centre_frequency[size_t(c.band - 1)]);
        set().update_visibility(true);
    }
}

// Follows one profile out to a file and back into separate settings objects, then loads the same
// file with its switch turned off. The data are written and read only when "External PNR data
// available" is 1.
TEST_F(InputDynamicsList, NoiseProfilesTravelWithTheSettingsFile) {
    NoiseProfileSet& normal = chain.pnr.profiles[0];
    normal.block_size = 8;
    normal.overlap = 4;
    normal.channel_count = 2;
    // Five bins belong to a block size of 8: half the block plus one. Minimum values go into the
    // first channel only, the averages and the third set into the second, so channels that were
    // mixed up in the file would show.
    for (int b = 0; b <= 4; ++b) {
        normal.min[NoiseProfileSet::at(0, b)] = 0.25f * float(b);
        normal.avg[NoiseProfileSet::at(1, b)] = 100.0f + float(b);
        normal.sig[NoiseProfileSet::at(1, b)] = 1.5f;
    }
    // Without profile data nothing but the switch is written.
    SettingsDocument doc = exported();
    EXPECT_EQ(doc.count("PNR Normal"), 0u);
    EXPECT_EQ(settings_lookup(doc, "PNR", "External PNR data available", ""), "0");

    // The profile itself is unchanged since the export above; this flag alone decides whether its
    // sections are written.
    engine.pnr_data_present = 1;
    doc = exported();
    EXPECT_EQ(settings_lookup(doc, "PNR", "External PNR data available", ""), "1");
    // Compares the whole section, so an additional key would fail too. The document's operator[]
    // would add a missing section as an empty one, which is unequal to the expected three keys.
    EXPECT_EQ(doc["PNR Normal"], (SettingsSection{{"Block size", "8"}, {"Channels", "2"}, {"Overlap", "4"}}));
    // This profile was left at its defaults. With a block size of 0 the export stops after that
    // one key: no channel count, no overlap.
    EXPECT_EQ(doc["PNR Low Latency Monitoring"], (SettingsSection{{"Block size", "0"}}));
    EXPECT_EQ(doc["PNR Normal channel 1"].size(), 15u);  // Min, Avg, Sig of bins 0 to 4
    // The bin number is padded to five places after the name, which gives "Min" and four blanks
    // before a 3 but one blank before 4607. Values have six decimals. Sections count channels from
    // 1 while at() counts from 0, so this is channel 0, bin 3: 0.25 x 3 = 0.75.
    EXPECT_EQ(settings_lookup(doc, "PNR Normal channel 1", "Min    3", ""), "0.750000");
    EXPECT_EQ(settings_lookup(doc, "PNR Normal channel 2", "Avg    4", ""), "104.000000");
    EXPECT_EQ(settings_lookup(doc, "PNR Normal channel 2", "Sig    0", ""), "1.500000");
    EXPECT_EQ(doc.count("PNR Normal channel 3"), 0u);

    // Read into fresh settings, the profile and the flags come back.
    const std::string text = settings_text(doc);
    // The document is turned back into text and saved under a new name, so the load below reads
    // what settings_text() produced. As in load(), the temporary stream closes the file at the end
    // of the statement.
    std::ofstream(dir + "/profile.kvs", std::ios::binary) << text;
    EngineSettings engine2;
    ChainSettings chain2;
    SettingsModel model2(engine2, chain2);
    ASSERT_TRUE(model2.load(dir + "/profile.kvs", false));
    EXPECT_EQ(engine2.pnr_data_present, 1);
    // Both flags come back set, although the low latency section carried nothing but a block size
    // of 0.
    EXPECT_EQ(engine2.pnr_data_flags[0], 1);
    EXPECT_EQ(engine2.pnr_data_flags[1], 1);
    const NoiseProfileSet& back = chain2.pnr.profiles[0];
    EXPECT_EQ(back.block_size, 8);
    EXPECT_EQ(back.overlap, 4);
    EXPECT_EQ(back.channel_count, 2);
    // Exact comparison is sound here: 0.75, 104 and 1.5 are exact in binary and need no more than
    // the six decimals of the file.
    EXPECT_EQ(back.min[NoiseProfileSet::at(0, 3)], 0.75f);
    EXPECT_EQ(back.avg[NoiseProfileSet::at(1, 4)], 104.0f);
    EXPECT_EQ(back.sig[NoiseProfileSet::at(1, 0)], 1.5f);

    // A file that does not say it carries profile data is not read for them.
    EngineSettings engine3;
    ChainSettings chain3;
    SettingsModel model3(engine3, chain3);
    std::string without = text;
    // The 29 is the length of the replaced text, final digit included. The profile sections stay
    // in the file, so only the switch differs. Were the text not found, replace() would throw on
    // the position it is given, and the test would fail rather than load an unchanged file.
    without.replace(without.find("External PNR data available=1"), 29, "External PNR data available=0");
    std::ofstream(dir + "/without.kvs", std::ios::binary) << without;
    ASSERT_TRUE(model3.load(dir + "/without.kvs", false));
    EXPECT_EQ(engine3.pnr_data_present, 0);
    // The default of 0 remains although the file still contains the section with a block size of
    // 8.
    EXPECT_EQ(chain3.pnr.profiles[0].block_size, 0);
}

// The counts are kept exactly as the file gives them, however large or negative. Any code that
// loops over a profile must therefore bound itself by the tables and not trust block_size or
// channel_count. The test looks at both sides of that rule, reading and writing.
TEST_F(InputDynamicsList, NoiseProfileCountsFromAFileAreBounded) {
    // Counts and sizes far beyond the tables, entries past their ends and
    // values that are no numbers: the reader keeps to the tables (8
    // channels of 4608 bins), stores the counts as read and ends quickly.
    std::string text =
        "[PNR]\r\nExternal PNR data available=1\r\n"
        "[PNR Normal]\r\nBlock size=2000000000\r\nChannels=12\r\nOverlap=-5\r\n"
        "[PNR Normal channel 1]\r\nMin 4607=1.5\r\nMin 4608=2.5\r\nAvg    1=nan\r\nSig    2=junk\r\n"
        "[PNR Normal channel 8]\r\nSig 4607=7\r\n"
        "[PNR Normal channel 9]\r\nMin    0=9\r\n"
        "[PNR Low Latency Monitoring]\r\nBlock size=-3\r\nChannels=4\r\n"
        "[PNR Low Latency Monitoring channel 1]\r\nMin    0=5\r\n";
    // Planted before the load: the file's "nan" has to overwrite this 3 with 0. Without it, an
    // entry that was skipped would look the same as one read as 0.
    chain.pnr.profiles[0].avg[NoiseProfileSet::at(0, 1)] = 3.0f;
    load(text);
    const NoiseProfileSet& normal = chain.pnr.profiles[0];
    // Two thousand million still fits a 32-bit signed integer, whose largest value is 2147483647,
    // so the number is preserved without overflow.
    EXPECT_EQ(normal.block_size, 2000000000);
    EXPECT_EQ(normal.channel_count, 12);
    EXPECT_EQ(normal.overlap, -5);
    // Bin 4607 is the last one of the table's 4608. The entry for 4608 in the file lies one past
    // the end and must not be taken.
    EXPECT_EQ(normal.min[NoiseProfileSet::at(0, 4607)], 1.5f);
    EXPECT_EQ(normal.avg[NoiseProfileSet::at(0, 1)], 0.0f);  // not a number: 0
    EXPECT_EQ(normal.sig[NoiseProfileSet::at(0, 2)], 0.0f);
    // Channel 8 of the file is index 7, the last one. The claimed twelve channels do not keep it
    // from being read, and channel 9 is ignored.
    EXPECT_EQ(normal.sig[NoiseProfileSet::at(7, 4607)], 7.0f);
    const NoiseProfileSet& low = chain.pnr.profiles[1];
    EXPECT_EQ(low.block_size, -3);  // stored as read; nothing else is read for it
    // The file gives four channels for this profile, but with a block size that is not positive
    // its reading ends before the channel count, so the default stays.
    EXPECT_EQ(low.channel_count, 0);
    EXPECT_EQ(low.min[NoiseProfileSet::at(0, 0)], 0.0f);
    // Written back, the profile keeps to the tables too.
    SettingsDocument doc = exported();
    // The block size would ask for half of it plus one bins, about a thousand million per channel.
    // The header repeats the number as read, while the bins written stop at 4607 and the channels
    // at 8.
    EXPECT_EQ(settings_lookup(doc, "PNR Normal", "Block size", ""), "2000000000");
    EXPECT_EQ(settings_lookup(doc, "PNR Normal channel 1", "Min 4607", ""), "1.500000");
    EXPECT_FALSE(has(doc, "PNR Normal channel 1", "Min 4608"));
    EXPECT_EQ(settings_lookup(doc, "PNR Normal channel 8", "Sig 4607", ""), "7.000000");
    EXPECT_EQ(doc.count("PNR Normal channel 9"), 0u);
    EXPECT_EQ(doc["PNR Low Latency Monitoring"], (SettingsSection{{"Block size", "-3"}}));
}

// Counts and values follow two different rules, so the same spelling can mean different things:
// 4e1 as a block size is 4, whereas 1e1 as a bin's value is 10.
TEST_F(InputDynamicsList, NoiseProfileNumbersAreReadAsTheCLibraryReadsThem) {
    // The counts as atoi reads them (the digits that start the text), the
    // values as atof does (hexadecimal included).
    load("[PNR]\r\nExternal PNR data available=1\r\n"
         "[PNR Normal]\r\nBlock size=4e1\r\nChannels=1.9\r\nOverlap=0x10\r\n"
         "[PNR Normal channel 1]\r\nMin    0=0x1p2\r\nAvg    2=1e1\r\nSig    1= 2.5x\r\n");
    // The counts stop at the first character that is not a digit: "4e1" is 4, "1.9" is 1 and
    // "0x10" is 0. A block size of 4 has bins 0 to 2, so the three entries of channel 1 are within
    // it. Among the values, 0x1p2 is 1 x 2^2 = 4, and " 2.5x" skips the leading blank and drops
    // the trailing letter.
    const NoiseProfileSet& normal = chain.pnr.profiles[0];
    EXPECT_EQ(normal.block_size, 4);
    EXPECT_EQ(normal.channel_count, 1);
    EXPECT_EQ(normal.overlap, 0);
    EXPECT_EQ(normal.min[NoiseProfileSet::at(0, 0)], 4.0f);
    EXPECT_EQ(normal.avg[NoiseProfileSet::at(0, 2)], 10.0f);
    EXPECT_EQ(normal.sig[NoiseProfileSet::at(0, 1)], 2.5f);
}

// The settings the rules read, prepared before the parameters read them back.
using Setup = std::function<void(EngineSettings&, ChainSettings&)>;

// One row of an enabling table: prepare settings, look at one parameter, expect it enabled or not.
// The name only serves the failure message.
struct EnableCase {
    const char* name;
    Setup setup;
    int32_t id;
    bool enabled;
};

// Whether `id` is enabled once a model has read settings prepared by `setup`
// (pass 4, then the three runs of pass 2).
bool enabled_after(const Setup& setup, int32_t id) {
    auto engine = std::make_unique<EngineSettings>();
    auto chain = std::make_unique<ChainSettings>();
    // Runs before the model is constructed, so the parameters register against the prepared
    // settings and then read them again in the pass below.
    setup(*engine, *chain);
    SettingsModel model(*engine, *chain);
    model.parameters().read_from_state();
    Parameter* p = model.parameters().get(id);
    EXPECT_NE(p, nullptr) << id;
    return p != nullptr && p->enabled();
}

// Goes on after a mismatch, so one run lists all rows that disagree, with the row's name and the
// parameter's id.
void expect_enabled(const EnableCase* cases, size_t count) {
    for (size_t k = 0; k < count; ++k) {
        SCOPED_TRACE(cases[k].name);
        EXPECT_EQ(enabled_after(cases[k].setup, cases[k].id), cases[k].enabled) << cases[k].id;
    }
}

// Selects one processing stage for listening, setting the stage's flag and the selected number
// together so that they agree. It does not clear another stage's flag; the cases start from new
// settings, so there is none. As the tables use them, 0 is the dehummer, 1 the declipper, 2 the
// dequantizer, 5 the azimuth, 6 the noise gate, 7 the Zadozer, 8 the phase rotation, 10 the AGC,
// 12 the stereo boost, 14 ACR, 15 the fake stereo and 16 the equaliser.
void hear(ChainSettings& c, int block) {
    c.hear.flags[size_t(block)] = 1;
    c.hear.selected = block;
}

TEST(InputDynamicsEnabling, RepairBlocksFollowTheirSwitchesHearAndLatency) {
    using E = EngineSettings&;
    using C = ChainSettings&;
    // The removal settings need three things at once: the dehummer's switch, the flag that data
    // are present, and a first profile whose format matches. The rows named "no data" set only the
    // first.
    auto dehummer_with_data = [](E e, C c) {
        c.pnr.PnEnable = 1;
        e.pnr_data_present = 1;
        c.pnr.profiles[0].format_match = 1;
    };
    // While a stage is heard, it stays enabled and stages on the other side of it are disabled:
    // with the dequantizer heard, the delossifier goes off, and with the declipper heard, the
    // dequantizer does. The latency is an exponent of two: GlobLate 10, 11 and 12 stand for 1024,
    // 2048 and 4096 samples. Captions and settings of one block can differ, as with the declipper
    // switched off: its quality is disabled, its main caption is not.
    const EnableCase cases[] = {
        // Without loaded analysis data only the analysis step follows the switch.
        {"dehummer on, no data: removal", [](E, C c) { c.pnr.PnEnable = 1; }, 2873, false},
        {"dehummer on, no data: difference", [](E, C c) { c.pnr.PnEnable = 1; }, 2869, false},
        {"dehummer on, no data: analysis", [](E, C c) { c.pnr.PnEnable = 1; }, 2877, true},
        {"dehummer on, no data: collect", [](E, C c) { c.pnr.PnEnable = 1; }, 10702, true},
        {"dehummer on, no data: reset action", [](E, C c) { c.pnr.PnEnable = 1; }, 10703, false},
        {"dehummer with data: removal", dehummer_with_data, 2870, true},
        {"dehummer with data: reset action", dehummer_with_data, 10703, true},
        {"dehummer collecting: removal", [&](E e, C c) { dehummer_with_data(e, c); c.pnr.PnCollect = 1; }, 2879, false},
        {"dehummer off: analysis", [](E, C) {}, 2875, false},
        {"no Hear buttons: dehummer Hear", [](E e, C) { e.GlobGWHH = 0; }, 4043, false},
        // Declipper: settings follow its value, captions its enabled flag.
        {"declipper off: quality", [](E, C) {}, 354, false},
        {"declipper off: caption", [](E, C) {}, 10149, true},
        {"declipper off: veil caption", [](E, C) {}, 10157, false},
        {"declipper on: veil plot", [](E, C c) { c.declipper.DcEnable = 1; }, 10392, true},
        {"declipper on: overview plot", [](E, C c) { c.declipper.DcEnable = 1; }, 10985, true},
        {"dehummer heard: declipper switch", [](E, C c) { c.declipper.DcEnable = 1; hear(c, 0); }, 351, false},
        {"dehummer heard: declipper caption", [](E, C c) { c.declipper.DcEnable = 1; hear(c, 0); }, 10149, false},
        {"compressed input, no dirty samples: margin",
         [](E, C c) { c.declipper.DcEnable = 1; c.declipper.DcMp3Smp = 0; }, 352, false},
        {"compressed input, dirty samples: margin", [](E, C c) { c.declipper.DcEnable = 1; }, 352, true},
        {"declip if either: long term margin", [](E, C c) { c.declipper.DcEnable = 1; }, 372, false},
        {"declip if both: long term margin",
         [](E, C c) { c.declipper.DcEnable = 1; c.declipper.DcIfType = 4; }, 372, true},
        {"tilt detection off: tilt limits", [](E, C c) { c.declipper.DcEnable = 1; c.declipper.DcTiltOn = 0; }, 368, false},
        // Delossifier: the pre-ringing killer needs 4096 samples, the hole filler 2048.
        {"2048 samples: hole filler", [](E e, C c) { e.GlobLate = 11; c.delossifier.DLPrEnab = 1; }, 3961, true},
        {"2048 samples: pre-ringing killer", [](E e, C c) { e.GlobLate = 11; c.delossifier.DLPrEnab = 1; }, 3960, false},
        {"2048 samples: killer's reduction", [](E e, C c) { e.GlobLate = 11; c.delossifier.DLPrEnab = 1; }, 2784, false},
        {"4096 samples: pre-ringing killer", [](E e, C c) { e.GlobLate = 12; c.delossifier.DLPrEnab = 1; }, 3960, true},
        {"4096 samples: killer's test switch", [](E e, C c) { e.GlobLate = 12; c.delossifier.DLPrEnab = 1; }, 2785, true},
        {"1024 samples: hole filler", [](E e, C c) { e.GlobLate = 10; c.delossifier.DLPrEnab = 1; }, 3961, false},
        {"no top part: reconstruct top part",
         [](E, C c) { c.delossifier.DLPrEnab = 1; c.delossifier.DLPrHole = 1; c.delossifier.DLPrHoTN = 1; }, 3973, false},
        {"no top part: slow rise",
         [](E, C c) { c.delossifier.DLPrEnab = 1; c.delossifier.DLPrHole = 1; c.delossifier.DLPrHoTN = 1; }, 3975, true},
        {"stronger flutter protection: avoid flutter",
         [](E, C c) {
             // The delossifier and its hole filler are switched on as well. A disabled result that
             // came from one of these being off would say nothing about the flutter protection.
             c.delossifier.DLPrEnab = c.delossifier.DLPrHole = c.delossifier.DLPrHoTN = 1;
             c.delossifier.DLPrHoTS = c.delossifier.DLPrHoTSStrong = 1;
         },
         3976, false},
        {"hole filler on: its readout", [](E, C c) { c.delossifier.DLPrEnab = c.delossifier.DLPrHole = 1; }, 10983, true},
        // Hear on the dequantizer: it stays, the delossifier after it does not.
        {"dequantizer heard: dequantizer", [](E, C c) { hear(c, 2); }, 3030, true},
        {"dequantizer heard: delossifier", [](E, C c) { hear(c, 2); }, 2782, false},
        {"declipper heard: dequantizer", [](E, C c) { hear(c, 1); }, 3030, false},
        {"declipper heard: dequantizer caption", [](E, C c) { hear(c, 1); }, 10765, false},
        {"declipper heard: reduction caption", [](E, C c) { hear(c, 1); }, 10766, true},
        // Noise gate and FM hiss.
        {"noise gate heard: its switch", [](E, C c) { hear(c, 6); }, 11, true},
        {"azimuth heard: noise gate", [](E, C c) { hear(c, 5); }, 11, false},
        {"azimuth heard: FM hiss", [](E, C c) { hear(c, 5); }, 313, true},
        {"FM hiss off: its caption", [](E, C) {}, 10085, false},
        {"FM hiss off: its settings", [](E, C) {}, 317, false},
        {"noise gate on: band plot", [](E, C c) { c.noise_gate.NoisEnab = 1; }, 10339, true},
        {"noise gate on, no buttons: difference", [](E e, C c) { c.noise_gate.NoisEnab = 1; e.GlobGWHH = 0; }, 12, false},
        // The BS412 settings need the BS412 limiter, which is off.
        {"BS412 limiter off: dynamics", [](E, C) {}, 426, false},
        {"processing overview: levels caption", [](E, C) {}, 10081, true},
    };
    expect_enabled(cases, std::size(cases));
}

TEST(InputDynamicsEnabling, ZadozerBandsFollowTheBandCountAndTheirSwitches) {
    using E = EngineSettings&;
    using C = ChainSettings&;
    // The common starting point. Rows that need more call this first and then change one field, so
    // each of them differs from the plain four-band state by a single condition. They capture it
    // by reference, which is fine because the table is used up before the function returns.
    auto four_bands = [](E, C c) { c.zadozer2.enabled = 1; c.zadozer2.band_count = 4; };
    // Per-band ids run on by one, so a band can be read from the number: plots start at 10865,
    // which makes 10868 band 4 and 10869 band 5, the first one beyond the count. Likewise the
    // punch switch 2318 is 2314 + 4, band 5, and is off for that reason alone. The pairs around
    // band 4 and band 5 pin the boundary of the band count.
    const EnableCase cases[] = {
        {"4 bands: plot of band 4", four_bands, 10868, true},
        {"4 bands: plot of band 5", four_bands, 10869, false},
        {"4 bands: monitor of band 4", four_bands, 2197, true},
        {"4 bands: monitor of band 5", four_bands, 2198, false},
        {"4 bands: strength of band 4", four_bands, 2267, true},
        {"4 bands: strength of band 9", four_bands, 2272, false},
        {"4 bands: smoothing of band 5", four_bands, 2378, false},
        {"no buttons: monitor of band 1", [&](E e, C c) { four_bands(e, c); e.GlobGWHH = 0; }, 2194, false},
        {"punch off: punch multiplier",
         [&](E e, C c) { four_bands(e, c); c.zadozer2.spectral_bands[1].use_punch_detection = 0; }, 2325, false},
        {"punch on: punch multiplier", four_bands, 2325, true},
        {"band off: its punch switch", four_bands, 2318, false},
        {"band off: its punch settings", four_bands, 2448, false},
        {"peak detection: peak smoothing", four_bands, 2631, true},
        {"peak detection: RMS block", four_bands, 2621, false},
        {"RMS detection: RMS block",
         [&](E e, C c) { four_bands(e, c); c.zadozer2.band_params[0].detection_type = 1; }, 2621, true},
        {"improved RMS: peak bass",
         [&](E e, C c) { four_bands(e, c); c.zadozer2.band_params[0].detection_type = 4; }, 2641, false},
        // Centre frequencies, slopes and flat tops need the hidden band count,
        // which is 0.
        {"centre frequency", four_bands, 2204, false},
        {"left slope", four_bands, 2215, false},
        {"coupling 0: band freedom", [&](E e, C c) { four_bands(e, c); c.zadozer2.coupling = 0.0f; }, 2180, false},
        {"coupling: band freedom", four_bands, 2181, true},
        {"flat tops: flat response", [&](E e, C c) { four_bands(e, c); c.zadozer2.flat_band_tops = 1; }, 2182, false},
        {"flat tops: protect", [&](E e, C c) { four_bands(e, c); c.zadozer2.flat_band_tops = 1; }, 2769, true},
        {"hidden band count", four_bands, 10569, false},
        {"Zadozer heard: its switch", [&](E e, C c) { four_bands(e, c); hear(c, 7); }, 2176, true},
        {"noise gate heard: Zadozer", [&](E e, C c) { four_bands(e, c); hear(c, 6); }, 2176, false},
        {"noise gate heard: band strength", [&](E e, C c) { four_bands(e, c); hear(c, 6); }, 2264, false},
        {"Zadozer off: graph follows the switch's flag", [](E, C) {}, 10566, true},
    };
    expect_enabled(cases, std::size(cases));
}

// Passes walk the entries by position, so each of them has to step over exactly the entries that
// registration placed. A loop whose body is one entry longer in a pass than at registration would
// shift everything after it.
TEST_F(InputDynamicsList, AllPassesVisitTheItemsRegistrationPlaced) {
    ParameterSet& s = set();
    EXPECT_EQ(s.check_alignment(), 0);
    s.update_visibility(true);
    s.update_enabled();
    s.apply_to_state();
    s.read_from_state();
    // Read after all four passes have run: faults noted by any of them would show up here. The
    // position checks below then tell where a loop went wrong.
    EXPECT_EQ(s.alignment_faults(), 0);
    // A loop of k entries repeated N times takes N x k positions, repetition
    // after repetition, and the entry after it follows directly.
    struct Loop {
        int32_t first_id;  // the first registered entry of repetition 0
        int32_t offset;    // its place in the repetition
        int32_t count, body;
        int32_t next_id;   // the first registered entry after the loop
        int32_t gap;       // unregistered entries between the loop and it
    };
    // First row as an example: the loop starts at the position p of id 218. Seven repetitions of
    // two entries put band 7's id, 224, at p + 12 and end the loop at p + 14. One unregistered
    // entry follows, so 10085 is expected at p + 15.
    const Loop loops[] = {
        {218, 0, 7, 2, 10085, 1},    // noise gate bands: level and plot
        {10865, 0, 9, 2, 10570, 0},  // overview: plot and monitor
        {2264, 1, 9, 6, 10598, 0},   // strength
        {2434, 1, 9, 8, 10571, 0},   // initial boost
        {2314, 1, 9, 10, 10572, 0},  // punch filter
        {2364, 1, 9, 6, 10563, 0},   // smoothing
        {2204, 0, 9, 6, 10565, 1},   // bands: slopes or blanks
        {2234, 1, 9, 7, 10628, 0},   // detection
        {2621, 1, 9, 8, 10231, 0},   // non-standard tweaks
    };
    for (const Loop& l : loops) {
        SCOPED_TRACE(l.first_id);
        // Steps back from the first registered entry to the true start of the loop, since in many
        // loops a repetition opens with an entry that has no id.
        const int32_t start = s.position_of(l.first_id) - l.offset;
        // Ids grow by one per repetition and positions by the length of the body. Checking the
        // last repetition covers the lengths of all those before it.
        EXPECT_EQ(s.position_of(l.first_id + l.count - 1), start + (l.count - 1) * l.body + l.offset);
        EXPECT_EQ(s.position_of(l.next_id), start + l.count * l.body + l.gap);
    }
    // Keys, names and labels printed per band where the entry says so.
    struct Text { int32_t id; const char* key; const char* name; const char* label; };
    // The band number is not always part of the key: "NoisLvl3" carries it, "Mb3Steep" and
    // "XpMult" do not, and there only the display name tells the bands apart. Labels may also name
    // neighbours in braces: band 3's left slope comes from {2} and its right slope goes to {4}.
    const Text texts[] = {
        {220, "NoisLvl3", "Relative noise gate level - Band 3", "Band {3} noise level|%+.2f dB (%.2f%%)"},
        {2208, "Mb3Frq05", "Center frequency band 5", "Frequency|%.0f Hz"},
        {2216, "Mb3Steep", "Steepness left band 3", "Slope from {2}|%.0f dB/oct"},
        {2226, "Mb3Steep", "Steepness right band 3", "Slope to {4}|%.0f dB/oct"},
        {2267, "XpMult", "Multiplier - band 4", "Effect strength|x%.2f"},
        {2198, "MbMonito", "Monitor", "Monitor|%s"},
    };
    for (const Text& t : texts) {
        Parameter* p = s.get(t.id);
        // Leaves the test when the id is unknown, since the lines below dereference the pointer.
        ASSERT_NE(p, nullptr) << t.id;
        EXPECT_STREQ(p->keys().key, t.key);
        EXPECT_STREQ(p->display_name(), t.name);
        EXPECT_STREQ(p->labels().text[0], t.label);
    }
    // Band 1 and band 9 hold blanks in place of their outer slopes.
    EXPECT_EQ(s.position_of(2215), s.position_of(2205) + 1);
    // In a band's group the frequency comes first, then the left slope, then the right one. Band 1
    // therefore has its blank one place after its frequency, and band 9 two places after.
    EXPECT_EQ(s.at(s.position_of(2204) + 1)->kind(), ParameterKind::Blank);
    EXPECT_EQ(s.at(s.position_of(2212) + 2)->kind(), ParameterKind::Blank);
    // The ids the two outer slopes would have, 2214 for the left slope of band 1 and 2232 for the
    // right slope of band 9, are not registered at all.
    EXPECT_EQ(s.position_of(2214), -1);
    EXPECT_EQ(s.position_of(2232), -1);
}


TEST_F(InputDynamicsList, ZadozerTableHeadsKeepTheirSizesThroughEveryPass) {
    ParameterSet& s = set();
    // Each band table opens with a spacer and a caption of one size; the
    // "Strength" pair takes the size 2 (not its registered 3) in every pass.
    struct Head { int32_t caption; int32_t size; };
    // The caption ids are in no numeric order here; the spacer of each pair has no id of its own
    // and is found as the entry just before its caption.
    const Head heads[] = {{10573, 2}, {10599, 5}, {10574, 7}, {10575, 3}};
    const std::function<void()> passes[] = {
        [] {},
        [&] { s.update_visibility(true); },
        [&] { s.update_enabled(); },
        [&] { s.apply_to_state(); },
        [&] { s.read_from_state(); },
    };
    // Step 0 does nothing, so the sizes are first checked as construction left them. The passes
    // then run one after another on the same set, without any reset in between.
    for (size_t k = 0; k < std::size(passes); ++k) {
        passes[k]();
        for (const Head& h : heads) {
            SCOPED_TRACE(testing::Message() << "pass step " << k << ", caption " << h.caption);
            auto* caption = dynamic_cast<CaptionParameter*>(get(h.caption));
            ASSERT_NE(caption, nullptr);
            // The cast gives null if the entry before the caption is of another kind, so a shifted
            // layout stops here with a clear failure.
            auto* spacer = dynamic_cast<SpacerParameter*>(s.at(s.position_of(h.caption) - 1));
            ASSERT_NE(spacer, nullptr);
            EXPECT_EQ(caption->caption_a(), h.size);
            EXPECT_EQ(spacer->span(), h.size);
        }
    }
}


// ------------------------------------------------------------ phase, AGC, compressor, stereo, equaliser

TEST_F(InputDynamicsList, DynamicsAndStereoSettingsRoundTripThroughASettingsFile) {
    using E = const EngineSettings&;
    using C = const ChainSettings&;
    // Same method as the first table, with a few special rows. Two Hear rows send a 1 that must be
    // ignored: the flag stays 0 and the key is missing from the export. The double percent sign in
    // the attack key is literal text of the file. 0.05f is about 0.05000000075, hence 0.050000001
    // in the export. Several checks also name a second field, such as the stereo boost's other
    // value, which must keep its default while its neighbour changes.
    const RoundTrip cases[] = {
        {"Phase Rotator", "All Phase effects Enabled", "0", "0", [](E e, C) { return e.PhEnable == 0; }},
        {"Phase Rotator", "Enabled", "1", "1", [](E, C c) { return c.phase_rotator.PrEnable == 1; }},
        {"Phase Rotator", "As early as possible", "1", "1", [](E e, C) { return e.PrEarly == 1; }},
        {"Phase Rotator", "Number of rotations", "2.5", "2.5", [](E, C c) { return c.phase_rotator.PrRot == 2.5f; }},
        {"Phase Rotator", "Low latency look ahead samples", "500", "100",
         [](E, C c) { return c.phase_rotator.MbIAhead == 100; }},
        // Their Hear switches are not saved, as every Hear switch but
        // multiband 3's: neither read from the file nor written.
        {"Phase Rotator", "Hear", "1", "(absent)", [](E, C c) { return c.hear.flags[8] == 0; }},
        {"Phase Equalizer", "Hear", "1", "(absent)", [](E, C c) { return c.hear.flags[9] == 0; }},
        // One key, two fields.
        {"Phase Equalizer", "Lookahead", "1.5", "1.5",
         [](E, C c) { return c.phase_equalizer.PhLookA == 1.5f && c.phase_equalizer.PhLookASlope == 0.5f; }},
        {"Phase Equalizer", "Enabled", "1", "1", [](E, C c) { return c.phase_equalizer.PhEqOn == 1; }},
        {"Pre Compressor", "Enabled", "1", "1", [](E, C c) { return c.pre_compressor.AgEnable == 1; }},
        {"Pre Compressor", "Drive", "10", "10", [](E, C c) { return c.pre_compressor.AgDrive == 10.0f; }},
        {"Pre Compressor", "Maximum volume - Band 1", "20000", "20000",
         [](E, C c) { return c.pre_compressor.AgTarget == 20000.0f; }},
        {"Pre Compressor", "Number of AGC bands", "3", "3", [](E, C c) { return c.pre_compressor.AgBands == 3; }},
        // The grid's cells: bands "1+2" in element 1, band 3 in element 3.
        {"Pre Compressor", "Attack speed - Band 1", "0.00001", "0.00001",
         [](E, C c) { return c.pre_compressor.AgUp_B[1] == 0.00001f && c.pre_compressor.AgUp_B[3] == 2.09599989e-06f; }},
        {"Pre Compressor", "Decay speed - Band 3", "0.001", "0.001", [](E, C c) { return c.pre_compressor.AgDn_B[3] == 0.001f; }},
        {"Pre Compressor", "Remove remaining peaks above (relative to maximum volume) - band 2", "2", "2",
         [](E, C c) { return c.pre_compressor.AgRmPA2 == 2.0f && c.pre_compressor.AgRmPA1 == 1.29999995f; }},
        {"Pre Compressor", "AGC block size", "1024", "1024", [](E, C c) { return c.pre_compressor.AgBLat == 1024; }},
        // A switch kept in a float.
        {"Pre Compressor", "Remove remaining peaks in mono", "0", "0", [](E, C c) { return c.pre_compressor.AgRmPMo == 0.0f; }},
        {"Pre Compressor", "Peq On", "1", "1", [](E, C c) { return c.pre_compressor.sidechain_eq.AgPeqOn == 1; }},
        {"Pre Compressor", "New style highs AGC - highs frequency", "6000", "6000",
         [](E, C c) { return c.pre_compressor.AHSepHFr == 6000.0f; }},
        {"Pre Compressor Bass", "Enabled", "1", "1", [](E, C c) { return c.pre_compressor_bass.AbEnab == 1; }},
        {"Pre Compressor Bass", "Decay speed", "0.003", "0.003", [](E, C c) { return c.pre_compressor_bass.AbDn == 0.003f; }},
        {"Post Agc Compressor", "Enabled", "1", "1", [](E, C c) { return c.post_agc_params.enabled == 1; }},
        {"Post Agc Compressor", "Attack (time to drop 86%% in ms)", "12", "12",
         [](E, C c) { return c.post_agc_params.attack_ms == 12.0f; }},
        {"Post Agc Compressor", "Compressor Type", "New", "New", [](E, C c) { return c.post_agc_params.compressor_type == 2; }},
        {"Post Agc Compressor", "Detection type", "RMS (improved)", "RMS (improved)",
         [](E, C c) { return c.post_agc_params.detection_type == 4; }},
        {"Post Agc Compressor", "ITU-BS.1770 Head", "1", "1",
         [](E, C c) { return c.post_agc_params.bs1770_head == 1 && c.post_agc_params.bs1770_bass == 0; }},
        {"Post Agc Compressor", "Dynamic release to 0 dB", "0.5", "0.5",
         [](E, C c) { return c.post_agc.dynamic_release_to_0db == 0.5f && c.post_agc.dynamic_release_speed == 1.0f; }},
        {"Post Agc Compressor", "Release Gate Stop", "1000", "1000", [](E, C c) { return c.post_agc_gain.release_gate_stop == 1000.0f; }},
        {"Post Agc Compressor", "Limit before compress", "0", "0", [](E, C c) { return c.post_agc_params.limit_before_compress == 0; }},
        {"Post Agc Compressor", "Smoothing bass power", "4", "4", [](E, C c) { return c.post_agc.smoothing_bass_power == 4; }},
        {"Stereo", "Enabled", "0", "0", [](E e, C) { return e.StEnable == 0; }},
        {"Stereo", "Stereo Boost multiplier", "0.5", "0.5",
         [](E, C c) { return c.multiband.StBoMult == 0.5f && c.multiband.StBoMxIn == 3.0f; }},
        {"Stereo", "Extra phase shift", "0.25", "0.25",
         [](E, C c) { return c.stereo_image[0].StImPhas == 0.25f && c.stereo_image[0].StImPhAmp == 1.0f; }},
        {"Stereo", "Stereo Boost Excessive Reverb Protection Enabled", "1", "1", [](E, C c) { return c.StBoRevb == 1; }},
        {"Stereo Delay", "Enabled", "1", "1", [](E, C c) { return c.stereo_delay.StDlOn == 1; }},
        {"Stereo Delay", "Secundary measurement speedup", "20", "20", [](E, C c) { return c.stereo_delay.StDl2nd == 20.0f; }},
        {"Channel Delay", "Left Delay", "0.05", "0.050000001", [](E, C c) { return c.channel_delay.StAzChan == 0.05f; }},
        {"Equalizer", "Enabled", "1", "1", [](E, C c) { return c.equalizer.EqOn == 1; }},
        {"Equalizer", "PEQ 10 Hz", "1.5", "1.5", [](E, C c) { return c.equalizer.EqPeq.points[0] == 1.5f; }},
    };
    expect_round_trips(cases, std::size(cases), [this](const std::string& t) { load(t); },
                       [this] { return exported(); }, engine, chain);
    // "Stereo" has one "Enabled" in files: the second entry of that name
    // holds no value and reads back as on.
    EXPECT_EQ(static_cast<BoolParameter*>(get(14))->value(), 1);
    // This is the file the round trip above exported last, read again as raw text. A parsed
    // document could not show a key that was written twice, because a section holds one value per
    // key.
    const std::string path = dir + "/out.kvs";
    std::ifstream f(path, std::ios::binary);
    std::stringstream text;
    text << f.rdbuf();
    const std::string all = text.str();
    const size_t stereo = all.find("[Stereo]\r\n");
    // Sections end where the next line starts with a bracket. For a last section find() gives
    // npos, and substr() then takes everything up to the end of the text.
    const size_t next = all.find("\r\n[", stereo + 1);
    const std::string section = all.substr(stereo, next - stereo);
    // First and last match being the same means one occurrence. The line break in front keeps out
    // longer keys that merely end in "Enabled", such as the reverb protection's. That the key is
    // there at all is already settled by the table's row for it.
    EXPECT_EQ(section.find("\r\nEnabled="), section.rfind("\r\nEnabled="));
}

// What the user reads is computed for the label only. The stored value must survive the read and
// the apply pass unchanged, or each pass would scale it again.
TEST_F(InputDynamicsList, CompressorShowsEffectiveTimesWithoutChangingThem) {
    // Shown release = value x 0.4 / aggressiveness, shown hold = value /
    // aggressiveness (at least 0.01); the fields keep their values.
    struct Case { float aggressiveness; float release; const char* shown_release; float hold; const char* shown_hold; };
    // Second row: 100 x 0.4 / 2 = 20 ms and 10 / 2 = 5 ms. In the third row an aggressiveness of 0
    // is replaced by 0.01 before dividing, giving 1 x 0.4 / 0.01 = 40 ms and 0.5 / 0.01 = 50 ms
    // instead of a division by zero.
    const Case cases[] = {
        {1.0f, 100.0f, "Release|40.00 ms", 10.0f, "Release hold time|10.00 ms"},
        {2.0f, 100.0f, "Release|20.00 ms", 10.0f, "Release hold time|5.00 ms"},
        {0.0f, 1.0f, "Release|40.00 ms", 0.5f, "Release hold time|50.00 ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aggressiveness);
        // The values go straight into the chain, so the read pass must come before the labels are
        // formatted.
        chain.post_agc_params.aggressiveness = c.aggressiveness;
        chain.post_agc_params.release_ms = c.release;
        chain.post_agc.soft_release_start = c.hold;
        set().read_from_state();
        EXPECT_STREQ(get(1264)->format_label(0, 0), c.shown_release);
        EXPECT_STREQ(get(1533)->format_label(0, 0), c.shown_hold);
        set().apply_to_state();
        // Writes the parameter back to the field: the original 100 or 1 has to return, not the
        // shown 40 or 20.
        EXPECT_EQ(chain.post_agc_params.release_ms, c.release);
    }
    // The relative threshold is shown against the AGC's level: 1 shows
    // 9.02 dB (x2.83); the attack a quarter of its value.
    chain.post_agc_params.threshold = 1.0f;
    chain.post_agc_params.attack_ms = 10.0f;
    set().read_from_state();
    EXPECT_STREQ(get(1262)->format_label(0, 0), "Threshold level relative to AGC|9.02 dB (x2.83)");
    EXPECT_STREQ(get(1265)->format_label(0, 0), "Attack|2.50 ms");
    // The attack shape shows the gain computer's automatic factor while the
    // automatic shape is on.
    chain.post_agc_gain.attack_shape = 2.0f;
    // With the automatic shape on, the label shows 2.0 x 1.5 = 3.0; with it off, the plain 2.0.
    // The check after the loop confirms that the product did not find its way into the stored
    // shape.
    chain.post_agc_gain.attack_shape_factor = 1.5f;
    struct Shape { uint8_t automatic; const char* shown; };
    for (const Shape& sh : {Shape{1, "Attack Shape| 3.0"}, Shape{0, "Attack Shape| 2.0"}}) {
        chain.post_agc_gain.auto_fix_attack_shape = sh.automatic;
        set().read_from_state();
        EXPECT_STREQ(get(3711)->format_label(0, 0), sh.shown);
    }
    EXPECT_EQ(chain.post_agc_gain.attack_shape, 2.0f);
    // A jump threshold of 1.75 (unity 0) shows 20 log10(1 + 1.75) dB.
    EXPECT_STREQ(get(432)->format_label(0, 1), "Jump threshold| 8.79 dB");
}

TEST_F(InputDynamicsList, VisibilityPassKeepsTheStereoDelayPairsInOrder) {
    // Each rule corrects the entry that changed against the other one's
    // current value; defaults: limit 0.33, stop 0.66, highpass 40..200 Hz,
    // lowpass 10000..20000 Hz.
    struct Case { int32_t id; float set; int32_t other; float expected; float other_after; };
    // First row: 0.6 is more than two thirds of the stop threshold, so the limit becomes 0.66 x
    // 2/3 = 0.44. Second row: 0.4 is less than one and a half times the limit, so the stop
    // threshold becomes 0.33 x 1.5 = 0.495. The frequency rows are simpler: the changed end is set
    // equal to the other end, 500 Hz against 200 giving 200. In every row the entry that was not
    // touched keeps its value.
    const Case cases[] = {
        {2804, 0.6f, 2805, 0.66f * 0.666666687f, 0.66f},  // limit pulled back to 2/3 of the stop threshold
        {2805, 0.4f, 2804, 0.33f * 1.5f, 0.33f},          // stop threshold pushed up to 1.5 x the limit
        {2813, 500.0f, 2814, 200.0f, 200.0f},
        {2814, 10.0f, 2813, 40.0f, 40.0f},
        {2815, 22000.0f, 2816, 20000.0f, 20000.0f},
        {2816, 5000.0f, 2815, 10000.0f, 10000.0f},
        {2804, 0.2f, 2805, 0.2f, 0.66f},                  // in order: kept
    };
    set().update_visibility(true);
    // Each round first returns to the engine's values and lets a pass use up that change, then
    // clears the pending notice. Only after this does it set the new value, so the final pass sees
    // exactly one changed entry. Without that order, the correction of one row would count as a
    // change in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        set().read_from_state();  // back to the engine's values
        set().update_visibility(true);
        get(c.id)->take_extra_changed(0);
        set_value(c.id, c.set);
        set().update_visibility(true);
        EXPECT_FLOAT_EQ(value(c.id), c.expected);
        EXPECT_FLOAT_EQ(value(c.other), c.other_after);
        // A notice is expected exactly when the pass had to replace the value; the last row is in
        // order and must stay silent.
        EXPECT_EQ(get(c.id)->take_extra_changed(0), c.expected != c.set);
    }
    // Out of order but unchanged since the last pass: left alone.
    chain.stereo_delay.StDlMax = 0.9f;
    // A second model is built with the wrong order already in its settings, so the value is the
    // registered one and not a change. A limit of 0.9 against a stop threshold of 0.66 would be
    // pulled back to 0.44 had it been changed by hand.
    EngineSettings e2;
    ChainSettings c2;
    c2.stereo_delay.StDlMax = 0.9f;
    SettingsModel m2(e2, c2);
    m2.parameters().update_visibility(true);
    EXPECT_FLOAT_EQ(parameter_as<FloatParameter>(m2.parameters().get(2804))->get_value(), 0.9f);
}

TEST_F(InputDynamicsList, NoFieldSwitchesReadBackAsTheirConstants) {
    struct Case { int32_t id; uint8_t set; uint8_t after; };
    // Each switch is first set to the opposite of its constant, so the read pass has to bring the
    // constant back. Switch 14, the second "Enabled" of the stereo section, returns to on, the
    // other three to off.
    const Case cases[] = {{14, 0, 1}, {26, 1, 0}, {2732, 1, 0}, {2878, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto* b = static_cast<BoolParameter*>(get(c.id));
        b->set_value(c.set);
        set().apply_to_state();  // writes nowhere
        set().read_from_state();
        EXPECT_EQ(b->value(), c.after);
    }
    // A float switch reads any nonzero value as on, and writes 1.0.
    chain.pre_compressor.AgRmPMo = 0.5f;
    set().read_from_state();
    // The 0.5 reads as on, and applying it stores 1.0, so the original number is lost after one
    // read and apply. Code that reads this field should only ask whether it is nonzero.
    EXPECT_EQ(static_cast<BoolParameter*>(get(339))->value(), 1);
    set().apply_to_state();
    EXPECT_EQ(chain.pre_compressor.AgRmPMo, 1.0f);
}

// Column 0 takes six places and the other three take five each, 6 + 3 x 5 = 21. They start at
// offsets 0, 6, 11 and 16 from the grid's first entry.
TEST_F(InputDynamicsList, TheAgcGridTakesItsTwentyOnePlaces) {
    ParameterSet& s = set();
    EXPECT_EQ(s.check_alignment(), 0);
    const int32_t start = s.position_of(10140) + 1;  // the grid follows the second "Bands" caption
    // Column 0: three blanks and the two plots of the new-style AGCs, then a
    // spacer; columns 1 to 3: three cells, a band plot, a spacer.
    EXPECT_EQ(s.at(start)->kind(), ParameterKind::Blank);
    EXPECT_EQ(s.at(start + 3)->id(), 10641);
    EXPECT_EQ(s.at(start + 4)->id(), 10635);
    EXPECT_EQ(s.at(start + 5)->kind(), ParameterKind::Spacer);
    // Offset 6 opens column 1, the combined bands 1+2, with its speeds and its peak cell; offset 9
    // holds the plot.
    EXPECT_EQ(s.position_of(29), start + 6);
    EXPECT_EQ(s.position_of(31), start + 7);
    EXPECT_EQ(s.position_of(256), start + 8);
    EXPECT_EQ(s.at(start + 9)->id(), 10035);
    // The first cell of band 2 is empty, because bands 1 and 2 share the speeds in the column
    // before.
    EXPECT_EQ(s.at(start + 11)->kind(), ParameterKind::Blank);
    EXPECT_EQ(s.at(start + 14)->id(), 10036);
    // Column 3 belongs to band 3: its first cell at offset 16, its peak setting at 18 and its plot
    // at 19.
    EXPECT_EQ(s.position_of(30), start + 16);
    EXPECT_EQ(s.position_of(378), start + 18);
    EXPECT_EQ(s.at(start + 19)->id(), 10037);
    // Three blanks follow the grid, then the compatibility caption.
    EXPECT_EQ(s.position_of(10610), start + 21 + 3);
}

TEST(InputDynamicsEnabling, PhaseAgcCompressorAndStereoFollowTheirSwitches) {
    using E = EngineSettings&;
    using C = ChainSettings&;
    // The starting points build on one another: the compressor one also switches the AGC on,
    // because with the AGC off the compressor is disabled whatever its own switch says.
    auto agc = [](E, C c) { c.pre_compressor.AgEnable = 1; };
    auto compressor = [](E, C c) { c.pre_compressor.AgEnable = 1; c.post_agc_params.enabled = 1; };
    auto acr = [](E, C c) { c.stereo_delay.StDlOn = 1; };
    // Many rows come in pairs around a limit: a ratio of 999 disables the dB style and 998.9 does
    // not; a maximum attack of 50 disables the exceed settings and 49 does not. The two rows with
    // equal freeze and gate rely on the default gate level being 512 and differ only in the
    // compressor type. The row for the new type sets no type, as that is the default of a fresh
    // engine; only loading a file changes it to the old one.
    const EnableCase cases[] = {
        // Phase: "All phase effects" gates both stages.
        {"phase effects off: rotation", [](E e, C c) { e.PhEnable = 0; c.phase_rotator.PrEnable = 1; }, 257, false},
        {"phase effects off: rotation setting", [](E e, C c) { e.PhEnable = 0; c.phase_rotator.PrEnable = 1; }, 258, false},
        {"phase effects off: phase delay", [](E e, C c) { e.PhEnable = 0; c.phase_equalizer.PhEqOn = 1; }, 1894, false},
        {"rotation heard: rotation", [](E, C c) { hear(c, 8); }, 257, true},
        {"gate heard: phase effects", [](E, C c) { hear(c, 6); }, 4102, false},
        {"1024 samples: look-ahead samples", [](E e, C c) { e.GlobLate = 10; c.phase_rotator.PrEnable = 1; }, 333, true},
        {"1024 samples: at start", [](E e, C c) { e.GlobLate = 10; c.phase_rotator.PrEnable = 1; }, 2455, false},
        {"2048 samples: look-back samples", [](E e, C c) { e.GlobLate = 11; c.phase_rotator.PrEnable = 1; }, 332, false},
        {"2048 samples: at start", [](E e, C c) { e.GlobLate = 11; c.phase_rotator.PrEnable = 1; }, 2455, true},
        {"rotation on: its general caption", [](E, C c) { c.phase_rotator.PrEnable = 1; }, 10108, true},
        {"phase delay on: its curve", [](E, C c) { c.phase_equalizer.PhEqOn = 1; }, 1895, true},
        // AGC.
        {"AGC off: drive", [](E, C) {}, 4120, false},
        {"AGC off: main caption", [](E, C) {}, 10134, true},
        {"AGC heard: AGC", [&](E e, C c) { agc(e, c); hear(c, 10); }, 25, true},
        {"ratio 999: dB style", [&](E e, C c) { agc(e, c); c.pre_compressor.AgRat = 999.0f; }, 4006, false},
        {"ratio 998.9: dB style", [&](E e, C c) { agc(e, c); c.pre_compressor.AgRat = 998.9f; }, 4006, true},
        {"matrix: BS412 preparation", [&](E e, C c) { agc(e, c); c.pre_compressor.AgMatrix = 1; }, 431, false},
        {"matrix: channel separation", [&](E e, C c) { agc(e, c); c.pre_compressor.AgMatrix = 1; }, 277, false},
        {"matrix: its mix", [&](E e, C c) { agc(e, c); c.pre_compressor.AgMatrix = 1; }, 2610, true},
        {"1 band: band 2 plot", [&](E e, C c) { agc(e, c); c.pre_compressor.AgBands = 1; }, 10036, false},
        {"2 bands: band 2 plot", agc, 10036, true},
        {"2 bands: band 3 plot", agc, 10037, false},
        {"2 bands: band 3 speed", agc, 30, false},
        {"2 bands: highs relation", agc, 255, true},
        {"2 bands: very highs", agc, 271, false},
        {"3 bands: band 3 peaks", [&](E e, C c) { agc(e, c); c.pre_compressor.AgBands = 3; }, 378, true},
        {"AGC on: bands 1+2 speed", agc, 29, true},
        {"Rozaz Azod off: its plot", agc, 10635, false},
        {"Rozaz Azod on: its plot", [&](E e, C c) { agc(e, c); c.pre_compressor.AgSepBOn = 1; }, 10635, true},
        {"Power Highs on, Rozaz Azod off: highs offset",
         [&](E e, C c) { agc(e, c); c.pre_compressor.AHSepHOn = 1; }, 2749, true},
        {"Power Highs on, Rozaz Azod off: shared difference",
         [&](E e, C c) { agc(e, c); c.pre_compressor.AHSepHOn = 1; }, 2745, false},
        {"AGC off: old bass AGC", [](E, C c) { c.pre_compressor_bass.AbEnab = 1; }, 340, false},
        {"side chain on: its curve", [&](E e, C c) { agc(e, c); c.pre_compressor.sidechain_eq.AgPeqOn = 1; }, 1548, true},
        // Post-AGC compressor: the AGC gates it.
        {"AGC off: compressor", [](E, C c) { c.post_agc_params.enabled = 1; }, 1260, false},
        {"AGC off: compressor setting", [](E, C c) { c.post_agc_params.enabled = 1; }, 1267, false},
        {"AGC off: quick adjust caption", [](E, C) {}, 10506, true},
        {"max attack 50: exceed", compressor, 3712, false},
        {"max attack 50: exceed rise", compressor, 3713, false},
        {"max attack 49: exceed rise", [&](E e, C c) { compressor(e, c); c.post_agc_gain.max_attack_speed_db = 49.0f; }, 3713, true},
        {"limit 2000000: limit speed", [&](E e, C c) { compressor(e, c); c.post_agc_params.limit_level = 2000000.0f; }, 3714, false},
        {"no limit (the default): limit before compress", compressor, 3715, false},
        {"limit below: limit before compress",
         [&](E e, C c) { compressor(e, c); c.post_agc_params.limit_level = 30000.0f; }, 3715, true},
        {"RMS detection (the default): RMS block", compressor, 2613, true},
        {"peak detection: RMS block", [&](E e, C c) { compressor(e, c); c.post_agc_params.detection_type = 0; }, 2613, false},
        {"RMS detection: RMS block", [&](E e, C c) { compressor(e, c); c.post_agc_params.detection_type = 1; }, 2613, true},
        {"RMS detection: peak bass", [&](E e, C c) { compressor(e, c); c.post_agc_params.detection_type = 4; }, 2615, false},
        {"freeze and gate below 1: gate speed",
         [&](E e, C c) { compressor(e, c); c.post_agc_params.gate_level = 0.5f; }, 3721, false},
        {"new type, freeze = gate: gate level",
         [&](E e, C c) { compressor(e, c); c.post_agc_gain.release_gate_stop = 512.0f; }, 1266, false},
        {"old type, freeze = gate: gate level",
         [&](E e, C c) { compressor(e, c); c.post_agc_gain.release_gate_stop = 512.0f; c.post_agc_params.compressor_type = 1; },
         1266, true},
        {"burst protection off: its settings", compressor, 1850, false},
        {"burst protection off: non-standard release", compressor, 1272, true},
        // Stereo: "Stereo enhancements" gates all but the azimuth.
        {"enhancements off: boost", [](E e, C) { e.StEnable = 0; }, 227, false},
        {"enhancements off: image", [](E e, C) { e.StEnable = 0; }, 226, false},
        {"enhancements off: ACR", [](E e, C) { e.StEnable = 0; }, 2800, false},
        {"enhancements off: fake stereo", [](E e, C) { e.StEnable = 0; }, 543, false},
        {"enhancements off: azimuth", [](E e, C) { e.StEnable = 0; }, 225, true},
        {"enhancements off: equaliser", [](E e, C) { e.StEnable = 0; }, 1003, true},
        {"azimuth heard: enhancements", [](E, C c) { hear(c, 5); }, 4100, false},
        {"boost heard: enhancements", [](E, C c) { hear(c, 12); }, 4100, true},
        {"boost heard: boost", [](E, C c) { hear(c, 12); }, 227, true},
        {"boost heard: image", [](E, C c) { hear(c, 12); }, 226, false},
        {"no buttons: image difference", [](E e, C c) { e.GlobGWHH = 0; c.stereo_image[0].StImagEn = 1; }, 15, false},
        {"boost on: hidden meter", [](E, C c) { c.stereo_image[0].StBoosEn = 1; }, 10651, true},
        {"ACR heard: ACR", [&](E e, C c) { acr(e, c); hear(c, 14); }, 2800, true},
        {"ACR heard: fake stereo", [&](E e, C c) { acr(e, c); hear(c, 14); }, 543, false},
        {"ACR on: highpass", acr, 2813, true},
        {"ACR on: lookahead", acr, 2820, true},
        {"equaliser heard: curve", [](E, C c) { c.equalizer.EqOn = 1; hear(c, 16); }, 1004, true},
        {"fake stereo heard: equaliser curve", [](E, C c) { c.equalizer.EqOn = 1; hear(c, 15); }, 1004, false},
    };
    expect_enabled(cases, std::size(cases));
}

}  // namespace
}  // namespace vantrel
