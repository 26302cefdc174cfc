// What a settings load leaves behind, parameter by parameter: every value
// with its reference (floats to the bit), the enabled and visible flags, the
// console lines and the export of the engine settings after each of a run of
// varied documents loaded into one model, as the program and the fuzz
// harness load them. The figures are those a load leaves now; a load made
// faster must leave exactly the same state, so a change of a figure means a
// change of what a load does, to be checked by hand before the figure is
// renewed.

#include "params/settings_io.h"
#include "params/settings_file.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

std::string read_bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

uint64_t fnv1a(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string hex_float(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%a", v);
    return b;
}

// One line per registered item: position, identifier, class, flags and the
// values it holds (the exact bits where text would round).
std::string dump(ParameterSet& set) {
    std::string out;
    for (int32_t pos = 0; pos < set.count(); ++pos) {
        Parameter* p = set.at(pos);
        out += std::to_string(pos) + " " + std::to_string(p->id()) + " " +
               std::to_string(int(p->kind())) + (p->enabled() ? " e" : " -") +
               (p->visible() ? "v" : "-") + (p->shown() ? "s" : "-") + (p->is_visible() ? "V" : "-");
        if (auto* f = parameter_as<FloatParameter>(p)) {
            out += " " + hex_float(f->get_value()) + " " + hex_float(f->reference()) + " " +
                   hex_float(f->default_value());
        } else if (auto* i = parameter_as<IntParameter>(p)) {
            out += " " + std::to_string(i->value()) + " " + std::to_string(i->reference());
        } else if (auto* b = parameter_as<BoolParameter>(p)) {
            out += " " + std::to_string(b->value()) + " " + std::to_string(b->reference());
        } else if (auto* l = parameter_as<ListParameter>(p)) {
            out += " " + std::to_string(l->selected_value()) + " " + std::to_string(l->reference()) +
                   (l->custom_selected() ? " custom" : "");
        } else if (auto* s = parameter_as<StringParameter>(p)) {
            out += std::string(" '") + s->text() + "' '" + s->reference() + "'";
        } else if (auto* e = parameter_as<EqualizerParameter>(p)) {
            for (int k = 0; k < p->value_count(); ++k) {
                out += " " + hex_float(e->points()[k]) + "/" +
                       hex_float(e->reference_curve().points[size_t(k)]);
            }
        }
        out += "\n";
    }
    return out;
}

class LoadResult : public ::testing::Test {
protected:
    vantrel::test_support::ScratchDir scratch_;
    std::string dir = scratch_.path();
};

TEST_F(LoadResult, VariedDocumentsLeaveTheStateTheyAlwaysLeft) {
    // A full export of a model whose engine settings differ from the
    // defaults in many places: the document that names every parameter.
    std::string full;
    {
        EngineSettings engine;
        ChainSettings chain;
        chain.equalizer.EqOn = 1;
        for (int i = 0; i < 256; ++i)
            chain.equalizer.EqPeq.points[size_t(i)] = float(i % 11) * 0.37f - 1.9f;
        engine.LdValNor = 0.7f;
        engine.LdEnab = 1;
        SettingsModel model(engine, chain);
        const std::string path = dir + "/full.kvs";
        ASSERT_TRUE(model.export_to(path, true));
        full = read_bytes(path);
    }
    const std::string documents[] = {
        "",
        // Old keys the import translates.
        "[Multiband Compressor]\r\nEqualize before multiband-compression=1\r\n"
        "[Pre Compressor]\r\nDual band=1\r\nThird band=1\r\n"
        "[Common]\r\nExtra loudness=1.5\r\n"
        "Extra loudness - New Bass Protection - Strict clipping - Never dynamically raise bass "
        "level above=0.3\r\n"
        "[Multiband Compressor 3]\r\nFlat frequency response=0.4\r\n",
        // Refused numbers, a custom list text, out-of-range integers, curve
        // points, switches and the band counts the crossover defaults follow.
        "[Vantrel Configuration]\r\nCPU threads=nan\r\nCPU threads=99\r\n"
        "[Common]\r\nRelative loudness for non-FM=1e999\r\nExtra loudness - Enabled=1\r\n"
        "[Presets]\r\nPreset active=-99999999999999999999\r\n"
        "[Equalizer]\r\nEnabled=1\r\nPEQ 490 Hz=2.25\r\nPEQ 10 Hz=0.000000001234\r\n"
        "PEQ 644 Hz=inf\r\n"
        "[Multiband Compressor 3]\r\nBands=7\r\n[Multiband Compressor 5]\r\nBands=2\r\n"
        "[FM Transmitter]\r\nEnabled=1\r\nPS=ABCDEFGHIJK\r\n",
        full,
        "[Declipper]\r\nQuality=1e30\r\nEnabled=1\r\n[Dehummer]\r\nEnabled=1\r\n",
        "",
    };
    const uint64_t expected[] = {
        // Every state holds Multiband Compressor 3's flat-tops protect switch
        // as shown to translations, though invisible.
        // Document 1's old flat frequency response takes the newer scale
        // as 0.76 sqrt(v); document 2 keeps what document 1 left there.
        // The load ends by reading the settings places back, so right after
        // document 1 the old entry's row already shows what it reads back
        // from the newer scale (0.399999976 for 0.4), as every export shows
        // it.
        // Document 2's console also holds the lines of its two integers
        // outside their rows' ranges, and document 4's the line of its
        // quality outside the row's range; their states are what they
        // always were. Document 2's numbers that are not finite are told as
        // the load ends, with the values their rows keep (they were told at
        // once, as ignored); the state is what it always was. Its lines say
        // what each such number is (1e999 beyond a float's range, inf
        // infinite); when they said "is not a finite number" for both, the
        // state gave the hash 0x93e8656f5ea7dfda. The BS.412
        // headroom starts at 0.15 in every state;
        // with it at 0, as it once started, the states give the hashes they
        // gave before. Every export names the single-band compressor's
        // attack with both percent signs; with the one sign it once had, the
        // states give the hashes 0x3e4e70e339fb5dc5, 0xa98f0ade91ca495e,
        // 0x3fa87820e9cb869b, 0xd7c8969e031d8ab3, 0x885b2fca69e8b668 and
        // 0xac068fd9ac7409c7 they gave before.
        0x91897c6e8c4067e8, 0x40077f80caa356d7, 0x4dd29642bec69c95,
        0x94c4a6eff76d8fc6, 0xe06de9a196d0a67b, 0x546a74d783e95f4e,
    };
    EngineSettings engine;
    ChainSettings chain;
    SettingsModel model(engine, chain);
    int k = 0;
    for (const std::string& text : documents) {
        SettingsDocument document;
        parse_settings_text(text, document);
        testing::internal::CaptureStderr();
        model.load_document(document, false);
        const std::string console = testing::internal::GetCapturedStderr();
        std::string state = console + dump(model.parameters());
        const std::string path = dir + "/after" + std::to_string(k) + ".kvs";
        ASSERT_TRUE(model.export_to(path, true));
        state += read_bytes(path);
        state += dump(model.parameters());
        EXPECT_EQ(fnv1a(state), expected[k])
            << "document " << k << ": 0x" << std::hex << fnv1a(state);
        ++k;
    }
}

}  // namespace
}  // namespace vantrel
