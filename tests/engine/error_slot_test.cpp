/*
 * Drives the global error slot and the log file behind it, each test in a scratch directory of its
 * own. A failed log_assert() changes the slot only if the log can be opened; the other setters and
 * notes are checked on the slot alone. The slot outlives a test, so the fixture restarts it before
 * and after each one and clears the count by hand.
 */
#include "engine/error_slot.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/env.h"
#include "tests/support/scratch_dir.h"

namespace vantrel {
namespace {

class ErrorSlotTest : public ::testing::Test {
protected:
    void SetUp() override {
        tmpdir_.emplace();
        dir_ = tmpdir_->path();
        ASSERT_FALSE(dir_.empty());
        error_slot_start();
        error_slot().count = 0;
    }
    void TearDown() override {
        // The directory goes first, so that the slot is restarted without it.
        tmpdir_.reset();
        error_slot_start();
    }
    // A log that does not exist also reads as an empty text.
    std::string log_text() {
        std::ifstream in(join_path(dir_, "vantrel.log"), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::optional<test_support::ScratchTmpdir> tmpdir_;
    std::string dir_;
};

TEST_F(ErrorSlotTest, FailedAssertionAppendsExactlyOneLineAndCounts) {
    log_assert(true, "never written");
    EXPECT_EQ(log_text(), "");
    EXPECT_EQ(error_slot().error.load(), 0);

    log_assert(false, "claim_ss: result != NULL");
    log_assert(false, "releasebigf: Data corrupted (0x4321)");
    EXPECT_EQ(log_text(),
              "Korvane Vantrel: ASSERT failed: claim_ss: result != NULL\n"
              "Korvane Vantrel: ASSERT failed: releasebigf: Data corrupted (0x4321)\n");
    // The newer message replaces the older one; error is a flag that stays 1 while count rises
    // with each failure.
    EXPECT_STREQ(error_slot().message.load(), "releasebigf: Data corrupted (0x4321)");
    EXPECT_EQ(error_slot().error.load(), 1);
    EXPECT_EQ(error_slot().fatal.load(), 0);
    EXPECT_EQ(error_slot().count.load(), 2);
    struct stat st {};
    ASSERT_EQ(stat(join_path(dir_, "vantrel.log").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ErrorSlotTest, UnopenableLogLeavesTheSlotUnchanged) {
    // The log path is a link: it is never followed.
    ASSERT_EQ(symlink("/dev/null", join_path(dir_, "vantrel.log").c_str()), 0);
    log_assert(false, "release_ss: ss_inuse[index]");
    EXPECT_EQ(error_slot().error.load(), 0);
    EXPECT_EQ(error_slot().count.load(), 0);
    EXPECT_STREQ(error_slot().message.load(), "");
}

TEST_F(ErrorSlotTest, ComposedMessagesLiveInTheBufferAndAreCut) {
    error_slot_set_composed("TILT: GOT NAN INPUT.", true);
    EXPECT_EQ(error_slot().message.load(), error_slot().message_buffer);
    EXPECT_STREQ(error_slot().message.load(), "TILT: GOT NAN INPUT.");
    EXPECT_EQ(error_slot().error.load(), 1);
    EXPECT_EQ(error_slot().fatal.load(), 0);

    // The string is a temporary, so its text must be copied; the cut leaves 1023 characters and a
    // terminating zero, 1024 bytes.
    error_slot_set_composed(std::string(5000, 'x'), false);
    EXPECT_EQ(std::string(error_slot().message.load()).size(), 1023u);
}

TEST_F(ErrorSlotTest, SoftAndFatalNotes) {
    note_soft_error();
    EXPECT_EQ(error_slot().error.load(), 1);
    EXPECT_EQ(error_slot().fatal.load(), 0);
    EXPECT_EQ(error_slot().count.load(), 1);
    // A fatal note raises the fatal flag but does not add to the count.
    note_fatal_error();
    EXPECT_EQ(error_slot().fatal.load(), 1);
    EXPECT_EQ(error_slot().count.load(), 1);
    error_slot_set_static("ippsDFTInitAlloc_R_32f failed, unable to proceed.", true);
    EXPECT_STREQ(error_slot().message.load(), "ippsDFTInitAlloc_R_32f failed, unable to proceed.");
}

}  // namespace
}  // namespace vantrel
