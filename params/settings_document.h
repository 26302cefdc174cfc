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

}  // namespace vantrel
