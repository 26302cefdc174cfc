// The settings lock: passwords only as salted hashes, plain text in a file
// hashed on import and never written or listed, a wrong password never
// unlocks, and the items the lock shows and hides.

#include "tests/params/lists_fixture.h"

#include "params/settings_lock.h"

#include <cstring>

namespace vantrel::test {
namespace {

TEST(PasswordHash, IsSaltedAndOnlyTheRightPasswordMatches) {
    const std::string a = hash_password("on air 42");
    const std::string b = hash_password("on air 42");
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a, b);  // a fresh salt every time
    EXPECT_TRUE(is_password_hash(a.c_str()));
    EXPECT_FALSE(is_password_hash("on air 42"));
    EXPECT_FALSE(is_password_hash("$"));
    EXPECT_FALSE(is_password_hash(a.substr(0, a.size() - 3).c_str()));
    struct Case { const char* stored; const char* typed; bool matches; };
    const std::string long_hash = hash_password("twenty characters ok and more");
    const Case cases[] = {
        {a.c_str(), "on air 42", true},
        {b.c_str(), "on air 42", true},
        {a.c_str(), "on air 43", false},
        {a.c_str(), "", false},
        {a.c_str(), "On air 42", false},
        {"", "", false},
        {"on air 42", "on air 42", false},  // plain text never counts as a stored password
        {long_hash.c_str(), "twenty characters ok", true},  // passwords are 20 characters
    };
    for (const Case& c : cases) EXPECT_EQ(password_matches(c.stored, c.typed), c.matches) << c.typed;
}

class SettingsLock : public ListsTest {};

TEST_F(SettingsLock, PlainPasswordInAFileIsStoredAndWrittenOnlyAsAHash) {
    ListsPlaces p;
    auto set = build(p);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(load(*set,
                     "[Vantrel Configuration]\r\nPassword=studio secret\r\nPassword protection enabled=1\r\n",
                     true));
    const std::string listing = testing::internal::GetCapturedStderr();
    EXPECT_EQ(listing.find("studio secret"), std::string::npos);
    EXPECT_TRUE(is_password_hash(p.ui.PASSWORD.data()));
    EXPECT_EQ(std::strstr(p.ui.PASSWORD.data(), "studio"), nullptr);
    EXPECT_EQ(std::strstr(set->get(3003)->display_value(), "studio"), nullptr);
    EXPECT_EQ(std::strstr(set->get(3003)->format_label(0, 0), "studio"), nullptr);

    const std::string text = save(*set);
    EXPECT_EQ(text.find("studio secret"), std::string::npos);
    SettingsDocument d;
    parse_settings_text(text, d);
    const std::string stored = settings_lookup(d, "Vantrel Configuration", "Password", "");
    EXPECT_EQ(stored, p.ui.PASSWORD.data());
    EXPECT_TRUE(password_matches(stored.c_str(), "studio secret"));

    // The hash comes back from the file as it is.
    ListsPlaces q;
    auto second = build(q);
    ASSERT_TRUE(load(*second, text));
    EXPECT_STREQ(q.ui.PASSWORD.data(), stored.c_str());
}

TEST_F(SettingsLock, AWrongPasswordNeverUnlocks) {
    ListsPlaces p;
    auto set = build(p);
    ASSERT_TRUE(load(*set, "[Vantrel Configuration]\r\nPassword=letmein\r\nPassword protection enabled=1\r\n"));
    EXPECT_EQ(set->interface_unlocked(), 0);
    for (const char* wrong : {"", "letmein ", "LETMEIN", "letmei", "$y$"}) {
        EXPECT_FALSE(log_in(p.ui, wrong)) << wrong;
        apply_password_lock(*set, p.ui, false);
        EXPECT_EQ(set->interface_unlocked(), 0) << wrong;
        EXPECT_FALSE(set->get(237)->visible());
    }
    EXPECT_TRUE(log_in(p.ui, "letmein"));
    EXPECT_TRUE(apply_password_lock(*set, p.ui, false));
    EXPECT_EQ(set->interface_unlocked(), 1);
    EXPECT_TRUE(set->get(237)->visible());
}

TEST_F(SettingsLock, ProtectionWithoutAPasswordLeavesTheStartingUnlockedStateAlone) {
    // The lock starts unlocked: protection turned on with no password keeps
    // it unlocked, so nothing is applied and the unlocked flag stays 0 (the
    // items that follow it stay hidden until a lock and an unlock).
    ListsPlaces p;
    EXPECT_EQ(p.ui.last_lock_state, 1);
    auto set = build(p);
    const bool caption_before = set->get(10716)->visible();
    ASSERT_TRUE(load(*set, "[Vantrel Configuration]\r\nPassword protection enabled=1\r\n"));
    EXPECT_EQ(p.ui.PASS_on, 1);
    EXPECT_EQ(set->interface_unlocked(), 0);
    EXPECT_EQ(set->get(10716)->visible(), caption_before);
    EXPECT_FALSE(apply_password_lock(*set, p.ui, false));
}

TEST_F(SettingsLock, ShowsAndHidesTheLockedItems) {
    // Protection, a stored password, logged in -> unlocked, and the
    // visibility of the log-in items and of a lockable item.
    struct Case { uint8_t protection; bool password; uint8_t logged_in; bool unlocked;
                  bool login_caption, login_entry, log_out; };
    const Case cases[] = {
        {1, true, 0, false, true, true, false},
        {1, false, 0, true, true, false, true},
        {0, true, 0, true, false, false, false},
        {1, true, 1, true, true, false, true},
    };
    for (const Case& c : cases) {
        ListsPlaces p;
        auto set = build(p);
        p.ui.PASS_on = c.protection;
        if (c.password) std::strcpy(p.ui.PASSWORD.data(), hash_password("pw").c_str());
        p.ui.logged_in = c.logged_in;
        apply_password_lock(*set, p.ui, true);
        EXPECT_EQ(set->interface_unlocked() != 0, c.unlocked);
        EXPECT_EQ(set->get(10716)->visible(), c.login_caption);
        EXPECT_EQ(set->get(10717)->visible(), c.login_entry);
        EXPECT_EQ(set->get(10718)->visible(), c.login_entry);
        EXPECT_EQ(set->get(10719)->visible(), c.log_out);
        EXPECT_EQ(set->get(4042)->visible(), c.unlocked);
        EXPECT_EQ(set->get(4064)->visible(), c.unlocked);
        EXPECT_TRUE(set->get(10181)->visible());
        if (!c.unlocked) {
            EXPECT_EQ(set->window_top(), kSectionConfiguration);
            EXPECT_EQ(static_cast<IntParameter*>(set->get(527))->value(), kSectionConfiguration);
        }
        // The same state again changes nothing.
        EXPECT_FALSE(apply_password_lock(*set, p.ui, false));
    }
}

}  // namespace
}  // namespace vantrel::test
