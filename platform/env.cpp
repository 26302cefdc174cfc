#include "platform/env.h"

#include <unistd.h>

#include <cstdlib>

namespace vantrel {

std::optional<std::string> env_get(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::optional<std::string> user_folder() {
    if (auto v = env_get("USERPROFILE")) return v;
    return env_get("HOME");
}

int online_processor_count() {
    long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n < 1 ? 1 : static_cast<int>(n);
}

// Where the variable is not set (it never is on Linux unless the user sets
// it) the machine's own count stands in: taking its absence as one
// processor would switch the multicore processing off, and the screen
// refresh's automatic adjustment on, on every machine.
std::string processor_count_text() {
    if (auto v = env_get("NUMBER_OF_PROCESSORS")) return *v;
    return std::to_string(online_processor_count());
}

std::string temp_folder() {
    auto v = env_get("TMPDIR");
    if (v && !v->empty()) return *v;
    return "/tmp";
}

std::string join_path(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace vantrel
