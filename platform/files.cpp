#include "platform/files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <set>

#include "platform/env.h"

namespace vantrel {

namespace {

bool ends_with_ignoring_case(const std::string& name, const std::string& suffix) {
    if (name.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        unsigned char a = static_cast<unsigned char>(name[name.size() - suffix.size() + i]);
        unsigned char b = static_cast<unsigned char>(suffix[i]);
        if (a >= 'A' && a <= 'Z') a = static_cast<unsigned char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z') b = static_cast<unsigned char>(b - 'A' + 'a');
        if (a != b) return false;
    }
    return true;
}

// Paths of live temporary files, removed at exit() should their owners not
// get the chance.
struct TempRegistry {
    std::mutex mutex;
    std::set<std::string> paths;
};

TempRegistry& registry() {
    static TempRegistry* r = [] {
        auto* reg = new TempRegistry;
        std::atexit([] {
            TempRegistry& rr = registry();
            std::lock_guard<std::mutex> lock(rr.mutex);
            for (const auto& p : rr.paths) ::unlink(p.c_str());
            rr.paths.clear();
        });
        return reg;
    }();
    return *r;
}

}  // namespace

std::vector<std::string> find_files(const std::string& folder, const std::string& suffix) {
    std::vector<std::string> out;
    const std::string dir = folder.empty() ? "." : folder;
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) return out;
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (!ends_with_ignoring_case(name, suffix)) continue;
        struct stat st {};
        if (::stat(join_path(dir, name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        out.push_back(name);
    }
    ::closedir(d);
    std::sort(out.begin(), out.end());
    return out;
}

TempFile::~TempFile() { remove(); }

TempFile::TempFile(TempFile&& other) noexcept : stream_(other.stream_), path_(std::move(other.path_)) {
    other.stream_ = nullptr;
    other.path_.clear();
}

TempFile& TempFile::operator=(TempFile&& other) noexcept {
    if (this != &other) {
        remove();
        stream_ = other.stream_;
        path_ = std::move(other.path_);
        other.stream_ = nullptr;
        other.path_.clear();
    }
    return *this;
}

bool TempFile::create(const std::string& prefix) {
    remove();
    std::string pattern = join_path(temp_folder(), prefix + "XXXXXX");
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    int fd = ::mkstemp(buf.data());  // O_EXCL, mode 0600
    if (fd < 0) return false;
    std::FILE* f = ::fdopen(fd, "w+b");
    if (f == nullptr) {
        ::close(fd);
        ::unlink(buf.data());
        return false;
    }
    stream_ = f;
    path_ = buf.data();
    TempRegistry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.paths.insert(path_);
    return true;
}

void TempFile::remove() {
    if (stream_ != nullptr) {
        std::fclose(stream_);
        stream_ = nullptr;
    }
    if (!path_.empty()) {
        ::unlink(path_.c_str());
        TempRegistry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        r.paths.erase(path_);
        path_.clear();
    }
}

}  // namespace vantrel
