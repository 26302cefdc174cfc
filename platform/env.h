#pragma once
// Environment look-ups and the folders derived from them.

#include <optional>
#include <string>
#include <vector>

namespace vantrel {

// The variable's value, or nothing when it is not set.
std::optional<std::string> env_get(const char* name);

// The folder that holds the user's settings: USERPROFILE, else HOME, else
// nothing.
std::optional<std::string> user_folder();

// NUMBER_OF_PROCESSORS as text when it is set, else the number of online
// processors written as decimal text.
std::string processor_count_text();

// Number of processors online (at least 1).
int online_processor_count();

// The folder for temporary files: TMPDIR when set and not empty, else /tmp.
std::string temp_folder();

// Joins a folder and a name with "/" (no doubled separator).
std::string join_path(const std::string& folder, const std::string& name);

}  // namespace vantrel
