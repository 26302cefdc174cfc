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
#include "tests/support/scratch_dir.h"

namespace vantrel {

class AssertLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        tmpdir_.emplace();
        dir_ = tmpdir_->path();
        ASSERT_FALSE(dir_.empty());
        error_slot_start();
        error_slot().count = 0;
    }
    void TearDown() override {
        tmpdir_.reset();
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

    std::optional<test_support::ScratchTmpdir> tmpdir_;
    std::string dir_;
};

}  // namespace vantrel
