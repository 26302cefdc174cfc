#pragma once
// Test helper: a scratch folder of its own in the temporary folder (the
// test program's, see test_main.cpp) or in another folder given, removed
// with everything in it when the ScratchDir goes.
#include <stdlib.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace vantrel::test_support {

// A file's bytes written and read back as they are.
inline void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary);
    f << bytes;
}
inline std::string read_bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class ScratchDir {
public:
    ScratchDir() : ScratchDir(std::filesystem::temp_directory_path()) {}
    // One in the folder `base` instead.
    explicit ScratchDir(const std::filesystem::path& base) {
        std::string templ = (base / "vantrel_scratch_XXXXXX").string();
        path_ = ::mkdtemp(templ.data()) ? templ : std::string();
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    // Empty when the folder could not be made.
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A scratch folder that is the temporary folder (TMPDIR) while it lives,
// for a test of what the program writes there; the folder that was TMPDIR
// before is again afterwards.
class ScratchTmpdir {
public:
    ScratchTmpdir() {
        if (const char* old = std::getenv("TMPDIR")) old_ = old;
        if (!dir_.path().empty()) ::setenv("TMPDIR", dir_.path().c_str(), 1);
    }
    ~ScratchTmpdir() {
        if (old_)
            ::setenv("TMPDIR", old_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    ScratchTmpdir(const ScratchTmpdir&) = delete;
    ScratchTmpdir& operator=(const ScratchTmpdir&) = delete;

    // Empty when the folder could not be made (TMPDIR is then unchanged).
    const std::string& path() const { return dir_.path(); }

private:
    ScratchDir dir_;  // made before TMPDIR points at it, removed after it no longer does
    std::optional<std::string> old_;
};

}  // namespace vantrel::test_support
