#include "platform/files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <set>

#include "platform/env.h"
#include "platform/signals.h"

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

// What a name stands for: an existing regular file (device and inode), or
// the absolute path a new file of that name would get.
struct FileKey {
    enum class Kind { Regular, Missing, Other } kind = Kind::Other;
    dev_t device = 0;
    ino_t inode = 0;
    std::string path;
};

FileKey key_of(const struct stat& st) {
    FileKey key;
    key.kind = S_ISREG(st.st_mode) ? FileKey::Kind::Regular : FileKey::Kind::Other;
    key.device = st.st_dev;
    key.inode = st.st_ino;
    return key;
}

FileKey key_of(const std::string& name) {
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0) return key_of(st);
    FileKey key;
    if (errno != ENOENT || name.empty()) return key;
    const std::size_t slash = name.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : name.substr(0, slash);
    char resolved[PATH_MAX];
    if (::realpath(folder.c_str(), resolved) == nullptr) return key;
    key.kind = FileKey::Kind::Missing;
    key.path = join_path(resolved, slash == std::string::npos ? name : name.substr(slash + 1));
    return key;
}

bool same_key(const FileKey& a, const FileKey& b) {
    if (a.kind != b.kind) return false;
    if (a.kind == FileKey::Kind::Regular) return a.device == b.device && a.inode == b.inode;
    return a.kind == FileKey::Kind::Missing && a.path == b.path;
}

}  // namespace

bool same_regular_file(const std::string& a, const std::string& b) {
    return same_key(key_of(a), key_of(b));
}

bool same_regular_file(int fd, const std::string& name) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    return same_key(key_of(st), key_of(name));
}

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

TempFile::TempFile(TempFile&& other) noexcept
    : stream_(other.stream_), path_(std::move(other.path_)) {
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
    register_stop_path(path_);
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
        unregister_stop_path(path_);
        ::unlink(path_.c_str());
        TempRegistry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        r.paths.erase(path_);
        path_.clear();
    }
}

}  // namespace vantrel
