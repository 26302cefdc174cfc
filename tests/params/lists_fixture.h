#pragma once
// The system's four lists on a full set of settings places (engine and
// chain settings, the interface record, the RDS records), in a temporary
// folder of their own, with helpers to write, import and export settings
// files.

#include "engine/config/engine_objects.h"
#include "settings/rds_settings.h"
#include "params/lists/list_records.h"
#include "params/lists/standard_lists.h"
#include "params/settings_file.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace vantrel::test {

inline std::string read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void write_file(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
}

struct ListsPlaces {
    EngineSettings engine;
    ChainSettings chain;
    TapSet ui{ModuleContext{}};
    RdsStationSettings rds;
    UecpSettings uecp;
    uint8_t multiplex_output = 0;
    RdsTemplateStore rds_templates;  // the PS and RadioText rows' values
    SettingsPlaces places{engine, chain, &rds, &uecp, &multiplex_output, &ui, &rds_templates};
};

class ListsTest : public ::testing::Test {
protected:

    // Builds the parameter set on `p` as it is now.
    std::unique_ptr<ParameterSet> build(ListsPlaces& p) {
        return std::make_unique<ParameterSet>(make_standard_lists(p.places));
    }
    // Imports a settings text the way the front end loads a file.
    bool load(ParameterSet& set, const std::string& text, bool verbose = false) {
        const std::string path = dir + "/in.kvs";
        write_file(path, text);
        set.reset_group(kGroupAudioFm, kResetSecondIfDiffers, true);
        return set.import_settings_file(false, path, kGroupConfiguration, verbose);
    }
    // Exports the settings the way the front end writes -x.
    std::string save(ParameterSet& set, const char* name = "out.kvs") {
        const std::string path = dir + "/" + name;
        set.read_from_state();
        EXPECT_TRUE(save_settings_file(set, path, true));
        return read_file(path);
    }

    vantrel::test_support::ScratchDir scratch_;
    std::string dir = scratch_.path();
};

}  // namespace vantrel::test
