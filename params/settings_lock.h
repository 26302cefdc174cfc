#pragma once
// The settings lock: a password that hides the configuration while nobody
// is logged in. The password is kept only as a salted hash from the
// system's password-hashing library (crypt); a password found as plain text
// in a settings file is hashed as it is read, and no text of it is ever
// shown, listed or written. Log-in entries are compared with the hash in
// constant time.

#include "params/parameter_set.h"
#include "params/value_parameters.h"

#include <string>

namespace vantrel {

class TapSet;

// A typed password is at most this long; longer texts are cut before hashing.
inline constexpr int kPasswordLength = 20;

// True when `text` is a hash this library can check against (a crypt
// setting of a known method, salt and hash).
bool is_password_hash(const char* text);
// A new salted hash of `plain` (cut to kPasswordLength), or "" when the
// hashing library fails.
std::string hash_password(const char* plain);
// Whether `typed` is the password of `stored_hash`; false for an empty or
// unusable hash. The hashes are compared in constant time.
bool password_matches(const char* stored_hash, const char* typed);

// A text setting that is never shown: its label and display show a mask.
class MaskedTextParameter : public StringParameter {
public:
    using StringParameter::StringParameter;
    const char* display_value() override;
    const char* format_label(int consumer, int variant) override;
};

// The stored password: a text from a settings file that is not already a
// hash is replaced by its hash as it is read.
class PasswordParameter : public MaskedTextParameter {
public:
    using MaskedTextParameter::MaskedTextParameter;
    void set_value_text(int index, const char* text) override;
};

// The lock state from the interface record: unlocked when logged in, when
// no password is stored or when the protection is off.
bool lock_unlocked(const TapSet& ui);

// Shows or hides the lockable items and the log-in items for the lock
// state; when locking, the interface opens at the "Configuration" page.
// Does nothing and returns false when the state is the one last applied
// and `force` is clear.
bool apply_password_lock(ParameterSet& set, TapSet& ui, bool force);

// Logs in when `typed` is the stored password (and out when it is not).
bool log_in(TapSet& ui, const char* typed);

}  // namespace vantrel
