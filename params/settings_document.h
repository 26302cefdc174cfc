#pragma once
// The settings document a settings file reads into and writes from
// (settings_file.h).

#include <map>
#include <string>

namespace vantrel {

// Section name -> key -> value, both levels in byte order; texts exactly as
// written (no trimming, no case folding).
using SettingsSection = std::map<std::string, std::string>;
using SettingsDocument = std::map<std::string, SettingsSection>;

// The value of `key` in `section`, or `fallback`.
inline std::string settings_lookup(const SettingsDocument& document, const std::string& section,
                                   const std::string& key, const std::string& fallback) {
    auto s = document.find(section);
    if (s == document.end()) return fallback;
    auto k = s->second.find(key);
    return k == s->second.end() ? fallback : k->second;
}

}  // namespace vantrel
