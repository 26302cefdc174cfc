#pragma once
// The system's parameter lists over a fresh pair of settings records, with a
// temporary folder for settings files: what the list tests load, export and
// inspect.

#include "params/settings_file.h"
#include "params/settings_io.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace vantrel::test {

class ListWorld {
public:
    ListWorld() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "_vantrel_list_world_XXXXXX").string();
        const char* made = mkdtemp(tmpl.data());
        dir = made ? made : "";
        model = std::make_unique<SettingsModel>(engine, chain);
    }
    ~ListWorld() {
        model.reset();
        if (!dir.empty()) std::filesystem::remove_all(dir);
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

    std::string dir;
    EngineSettings engine;
    ChainSettings chain;
    std::unique_ptr<SettingsModel> model;
};

// The exported text of `key` in `section`, or "(absent)".
inline std::string exported_value(const SettingsDocument& doc, const std::string& section,
                                  const std::string& key) {
    return settings_lookup(doc, section, key, "(absent)");
}

}  // namespace vantrel::test
