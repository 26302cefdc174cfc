#pragma once
// The system's parameter lists over a fresh pair of settings records, with a
// temporary folder for settings files: what the list tests load, export and
// inspect.

#include "params/settings_file.h"
#include "params/settings_io.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace vantrel::test {

class ListWorld {
public:
    ListWorld() {
        model = std::make_unique<SettingsModel>(engine, chain);
    }
    ~ListWorld() {
        model.reset();
    }
    ListWorld(const ListWorld&) = delete;
    ListWorld& operator=(const ListWorld&) = delete;

    ParameterSet& set() { return model->parameters(); }
    Parameter& at(int32_t id) {
        Parameter* p = set().get(id);
        if (!p) throw std::runtime_error("entry " + std::to_string(id) + " is not registered");
        return *p;
    }
    FloatParameter& real(int32_t id) { return dynamic_cast<FloatParameter&>(at(id)); }
    BoolParameter& boolean(int32_t id) { return dynamic_cast<BoolParameter&>(at(id)); }
    IntParameter& integer(int32_t id) { return dynamic_cast<IntParameter&>(at(id)); }

    // Main's load step on a settings file of `text` (CR LF added).
    bool load(const std::string& text) {
        const std::string path = dir + "/in.kvs";
        std::ofstream f(path, std::ios::binary);
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) f << line << "\r\n";
        f.close();
        return model->load(path, false);
    }

    // Main's export step; the file text ("" when it was not written).
    std::string export_text() {
        const std::string path = dir + "/out.kvs";
        if (!model->export_to(path, true)) return "";
        std::ifstream f(path, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    SettingsDocument exported() {
        SettingsDocument doc;
        parse_settings_text(export_text(), doc);
        return doc;
    }

    vantrel::test_support::ScratchDir scratch_;
    std::string dir = scratch_.path();
    EngineSettings engine;
    ChainSettings chain;
    std::unique_ptr<SettingsModel> model;
};

// The exported text of `key` in `section`, or "(absent)".
inline std::string exported_value(const SettingsDocument& doc, const std::string& section,
                                  const std::string& key) {
    return settings_lookup(doc, section, key, "(absent)");
}

// Each case writes a settings file with `lines` in `section`, loads it,
// checks the settings records and the exported text of `key`.
struct RoundTrip {
    const char* section;
    const char* lines;      // the file's lines in that section
    const char* key;        // the key to look at in the export
    const char* exported;   // its exported text, "(absent)" when not written
    std::function<bool(const ChainSettings&)> engine;  // the settings after the load
    std::function<bool(const EngineSettings&)> engine_level = nullptr;
};

inline void check_round_trips(const RoundTrip* cases, size_t count) {
    for (size_t k = 0; k < count; ++k) {
        const RoundTrip& c = cases[k];
        SCOPED_TRACE(std::string(c.section) + " / " + c.lines);
        ListWorld w;
        ASSERT_TRUE(w.load(std::string("[") + c.section + "]\n" + c.lines));
        EXPECT_TRUE(c.engine(w.chain));
        if (c.engine_level) {
            EXPECT_TRUE(c.engine_level(w.engine));
        }
        EXPECT_EQ(exported_value(w.exported(), c.section, c.key), c.exported);
        EXPECT_EQ(w.set().check_alignment(), 0);
    }
}

// Each case sets the settings records, reads them back into the
// parameters (with the three runs of the enabling pass) and checks enabled
// flags.
struct Expect {
    int32_t id;
    bool enabled;
};

struct EnableCase {
    const char* name;
    std::function<void(ListWorld&)> setup;   // engine settings; read back afterwards
    std::vector<Expect> expect;
};

inline void check_enabling(const std::vector<EnableCase>& cases) {
    for (const EnableCase& c : cases) {
        SCOPED_TRACE(c.name);
        ListWorld w;
        c.setup(w);
        w.set().read_from_state();
        for (const Expect& e : c.expect) EXPECT_EQ(w.at(e.id).enabled(), e.enabled) << e.id;
    }
}

// Each case sets the settings records, reads them back and checks the first
// label variant of an entry as a display shows it.
struct LabelCase {
    const char* name;
    std::function<void(ChainSettings&)> setup;
    int32_t id;
    const char* label;
};

inline void check_labels(const LabelCase* cases, size_t count) {
    for (size_t k = 0; k < count; ++k) {
        const LabelCase& c = cases[k];
        SCOPED_TRACE(c.name);
        ListWorld w;
        c.setup(w.chain);
        w.set().read_from_state();
        const char* shown = w.at(c.id).format_label(0, 0);
        EXPECT_STREQ(shown ? shown : "(none)", c.label);
    }
}

}  // namespace vantrel::test
