#pragma once
// Test fixture: points TMPDIR at a fresh folder so the assertion log of the
// test starts empty, and reads its lines back.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/error_slot.h"
#include "platform/env.h"

namespace vantrel {

class AssertLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = join_path(temp_folder(), "vantrel_assert_XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        old_tmpdir_ = env_get("TMPDIR");
        setenv("TMPDIR", dir_.c_str(), 1);
        error_slot_start();
        error_slot().count = 0;
    }
    void TearDown() override {
        if (old_tmpdir_)
            setenv("TMPDIR", old_tmpdir_->c_str(), 1);
        else
            unsetenv("TMPDIR");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        error_slot_start();
    }
    // The assertion texts logged so far, without the line prefix, in order.
    std::vector<std::string> asserts() const {
        std::vector<std::string> out;
        std::ifstream in(join_path(dir_, "vantrel.log"));
        const std::string prefix = "Korvane Vantrel: ASSERT failed: ";
        for (std::string line; std::getline(in, line);) {
            out.push_back(line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : "?" + line);
        }
        return out;
    }
    // Empties the log, so a later check sees only what follows.
    void clear_log() const { std::filesystem::remove(join_path(dir_, "vantrel.log")); }

    std::string dir_;
    std::optional<std::string> old_tmpdir_;
};

}  // namespace vantrel
