#pragma once
// Files: finding them by pattern, telling whether two names stand for the
// same file, and temporary files that never outlive the program.

#include <cstdio>
#include <string>
#include <vector>

namespace vantrel {

// Regular files in `folder` whose names end in `suffix` (ASCII case ignored),
// sorted by name. The folder itself is never the root when empty: an empty
// folder means the current directory.
std::vector<std::string> find_files(const std::string& folder, const std::string& suffix);

// Whether two names, or a name and an open descriptor, stand for the same
// regular file: an existing one (any name or link that leads to it), or a
// file not made yet whose folder and name are the same. Devices, pipes and
// other special files never count as the same (two runs may well share
// /dev/null).
bool same_regular_file(const std::string& a, const std::string& b);
bool same_regular_file(int fd, const std::string& name);

// A temporary file created safely (exclusive create, mode 0600) in the
// temporary folder with a given name prefix. It is removed when the object is
// destroyed, when a second stop signal ends the program at once
// (platform/signals.h) and, as a last resort, when the program exits through
// exit().
class TempFile {
public:
    TempFile() = default;
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    TempFile(TempFile&& other) noexcept;
    TempFile& operator=(TempFile&& other) noexcept;

    // Creates the file; false (with errno kept) when it cannot be created.
    bool create(const std::string& prefix);
    // The open stream for reading and writing, or null.
    std::FILE* stream() const { return stream_; }
    const std::string& path() const { return path_; }
    // Closes and removes the file now.
    void remove();

private:
    std::FILE* stream_ = nullptr;
    std::string path_;
};

}  // namespace vantrel
