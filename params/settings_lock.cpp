#include "params/settings_lock.h"

#include "engine/config/engine_objects.h"
#include "params/text_format.h"

#include <crypt.h>

#include <cstring>
#include <memory>

namespace vantrel {

namespace {

constexpr const char* kMask = "********";

// The hash `key` gives with the method and salt of `setting`, or "" when
// the library cannot use the setting.
std::string crypt_with(const char* key, const char* setting) {
    auto data = std::make_unique<crypt_data>();
    std::memset(data.get(), 0, sizeof(crypt_data));
    const char* out = crypt_r(key, setting, data.get());
    if (!out || out[0] == '*' || out[0] == '\0') return std::string();
    return out;
}

std::string cut_password(const char* plain) {
    std::string p = plain ? plain : "";
    if (p.size() > size_t(kPasswordLength)) p.resize(size_t(kPasswordLength));
    return p;
}

// Equal texts, looking at every character of the longer one whatever the
// first difference.
bool equal_in_constant_time(const std::string& a, const std::string& b) {
    const size_t n = a.size() > b.size() ? a.size() : b.size();
    unsigned diff = unsigned(a.size() ^ b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        diff |= unsigned(x ^ y);
    }
    return diff == 0;
}

}  // namespace

bool is_password_hash(const char* text) {
    if (!text || text[0] != '$') return false;
    // A complete hash reproduces its own form: same length, same method and
    // salt up to the last "$".
    std::string again = crypt_with("", text);
    const char* last = std::strrchr(text, '$');
    const size_t head = size_t(last - text);
    return !again.empty() && again.size() == std::strlen(text) &&
           again.compare(0, head, text, head) == 0;
}

std::string hash_password(const char* plain) {
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    // The library's preferred method, salted from the system's random source.
    if (!crypt_gensalt_rn(nullptr, 0, nullptr, 0, setting, int(sizeof setting)))
        return std::string();
    return crypt_with(cut_password(plain).c_str(), setting);
}

bool password_matches(const char* stored_hash, const char* typed) {
    if (!is_password_hash(stored_hash)) return false;
    std::string again = crypt_with(cut_password(typed).c_str(), stored_hash);
    return !again.empty() && equal_in_constant_time(again, stored_hash);
}

const char* MaskedTextParameter::display_value() { return text()[0] ? kMask : ""; }

const char* MaskedTextParameter::format_label(int consumer, int variant) {
    const char* v = variant_text(variant);
    if (!v || consumer < 0 || consumer >= kConsumerCount) return nullptr;
    FormatArg a = FormatArg::of_text(display_value());
    format_variant(slot(consumer), size_t(slot_size(consumer)), v, &a, 1);
    return slot(consumer);
}

void PasswordParameter::set_value_text(int index, const char* text) {
    if (!text || !*text || is_password_hash(text)) {
        StringParameter::set_value_text(index, text);
        return;
    }
    // A plain password never stays in memory as the setting: only its hash.
    // When the library cannot hash, the password is dropped rather than kept
    // in clear.
    std::string hashed = hash_password(text);
    StringParameter::set_value_text(index, hashed.c_str());
}

bool lock_unlocked(const TapSet& ui) {
    return ui.logged_in != 0 || ui.PASSWORD[0] == '\0' || ui.PASS_on == 0;
}

namespace {

// Items shown only while unlocked: configuration, affinity and level
// settings, their captions and section headers, actions, menus and
// displays. Items another list has not registered are skipped.
constexpr int32_t kLockableItems[] = {
    237,   2607,  3963,  3952,  1545,  3817,  3810,  2592,  3707,  416,   263,   4057,  1,
    3914,  3826,  3827,  3949,  4042,  4092,  4091,  4094,  4093,  3009,  2854,  3010,  2855,
    6,     7,     540,   8,     1890,  1891,  228,   10076, 10611, 10649, 10077, 11037, 11038,
    10695, 10664, 10081, 10978, 10979, 10980, 10981, 10982, 10988, 10989, 10990, 10991, 10992,
    10994, 10996, 10997, 10998, 10995, 10999, 11000, 11001, 11002, 10182, 10183, 10184, 10245,
    10525, 10699, 10194, 10764, 10642, 10206, 10555, 10212, 10218, 10480, 10223, 10461, 10781,
    10880, 10898, 10228, 10229, 10231, 10507, 10442, 10234, 10236, 10612, 10660, 10371, 10372,
    10373, 10374, 10667, 11051, 11052, 10985, 10987, 10983, 10984,
};
// The four rows of each processing thread's placement.
constexpr int32_t kThreadAffinityFirst[] = {4058, 4066, 4074, 4082};
constexpr int32_t kSoundCardItems[] = {10299, 526, 10186, 10188, 10189, 10190, 10191, 10192, 10248};

void show(ParameterSet& set, int32_t id, bool visible) {
    if (Parameter* p = set.get(id)) p->set_visible(visible);
}

}  // namespace

bool apply_password_lock(ParameterSet& set, TapSet& ui, bool force) {
    const bool unlocked = lock_unlocked(ui);
    if (uint8_t(unlocked) == ui.last_lock_state && !force) return false;
    if (!unlocked) {
        // Locked: the interface opens at the "Configuration" page.
        if (auto* top = parameter_as<IntParameter>(set.get(527)))
            top->set_value(kSectionConfiguration);
        set.set_window_top(kSectionConfiguration);
    }
    ui.last_lock_state = unlocked ? 1 : 0;
    set.set_interface_unlocked(unlocked);

    const bool protection = ui.PASS_on != 0;
    for (int32_t id : {10715, 3003, 3004}) show(set, id, unlocked);
    show(set, 10716, protection);
    show(set, 10717, protection && !unlocked);
    show(set, 10718, protection && !unlocked);
    show(set, 10719, protection && unlocked);
    show(set, 10181, true);
    for (int32_t id : kLockableItems) show(set, id, unlocked);
    for (int32_t first : kThreadAffinityFirst) {
        for (int32_t i = 0; i < 7; ++i) show(set, first + i, unlocked);
    }
    if (set.get(10185)) {
        show(set, 10185, true);
        for (int32_t id : kSoundCardItems) show(set, id, unlocked);
    }
    set.mark_layout_changed();
    return true;
}

bool log_in(TapSet& ui, const char* typed) {
    ui.logged_in = password_matches(ui.PASSWORD.data(), typed) ? 1 : 0;
    return ui.logged_in != 0;
}

}  // namespace vantrel
