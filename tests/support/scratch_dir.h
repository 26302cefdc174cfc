#pragma once
// Test helper: a scratch folder of its own in the temporary folder (the
// test program's, see test_main.cpp), removed with everything in it when the
// ScratchDir goes.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace vantrel::test_support {

class ScratchDir {
public:
    ScratchDir() {
        std::string templ =
            (std::filesystem::temp_directory_path() / "vantrel_scratch_XXXXXX").string();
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

}  // namespace vantrel::test_support
