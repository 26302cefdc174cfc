#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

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

namespace {

// The folder part of a name ("." for a bare name, "/" at the root).
std::string folder_of(const std::string& name) {
    const std::size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
}

}  // namespace

bool is_descriptor_link(const std::string& link) {
    constexpr long kProcessFileSystem = 0x9fa0;  // the kernel's PROC_SUPER_MAGIC
    struct stat st {};
    if (::lstat(link.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return false;
    const std::string folder = folder_of(link);
    struct statfs fs {};
    if (::statfs(folder.c_str(), &fs) != 0 || static_cast<long>(fs.f_type) != kProcessFileSystem)
        return false;
    char resolved[PATH_MAX];
    if (::realpath(folder.c_str(), resolved) == nullptr) return false;
    const std::string real = resolved;
    return real.size() >= 3 && real.compare(real.size() - 3, 3, "/fd") == 0;
}

namespace {

// Whether the descriptor's link `link` opens the very file that this
// process's descriptor `fd` has open (device and inode).
bool opens_what_descriptor_has(const std::string& link, int fd) {
    struct stat named {};
    struct stat open {};
    return is_descriptor_link(link) && ::stat(link.c_str(), &named) == 0 &&
           ::fstat(fd, &open) == 0 && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// The descriptor number a path into this process's own folder of
// descriptors (or its thread's) names, whether or not the descriptor is
// open: N of ".../N", written as the process file system writes it (no
// leading zero: "03" names nothing); -1 for any other path. The folder
// is known by what it is, not by its path; the process file system
// mounted a second time shows this process's folder as another (of
// another device): there, a link names descriptor N when it opens what N
// has open.
int number_in_own_folder(const std::string& link) {
    const std::size_t slash = link.find_last_of('/');
    if (slash == std::string::npos) return -1;
    const std::string number = link.substr(slash + 1);
    if (number.empty() || number.size() > 9 || (number.size() > 1 && number[0] == '0') ||
        !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    struct stat folder {};
    if (::stat(folder_of(link).c_str(), &folder) != 0) return -1;
    for (const char* mine : {"/proc/self/fd", "/proc/thread-self/fd"}) {
        struct stat st {};
        if (::stat(mine, &st) == 0 && st.st_dev == folder.st_dev && st.st_ino == folder.st_ino)
            return std::atoi(number.c_str());
    }
    const int fd = std::atoi(number.c_str());
    return opens_what_descriptor_has(link, fd) ? fd : -1;
}

}  // namespace

int own_descriptor(const std::string& link) {
    if (!is_descriptor_link(link)) return -1;
    const int fd = number_in_own_folder(link);
    return fd >= 0 && ::fcntl(fd, F_GETFD) != -1 ? fd : -1;
}

std::string link_destination(const std::string& path) {
    constexpr int kMostLinks = 40;  // the system's own bound on a path's links
    std::string at = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        if (is_descriptor_link(at)) return at;
        std::string to(PATH_MAX, '\0');
        const ssize_t n = ::readlink(at.c_str(), to.data(), to.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= to.size()) return at;
        to.resize(static_cast<std::size_t>(n));
        if (to[0] != '/') {
            const std::size_t slash = at.find_last_of('/');
            if (slash != std::string::npos) to = at.substr(0, slash + 1) + to;
        }
        at = to;
    }
    errno = ELOOP;
    return {};
}

int descriptor_named(const std::string& name) {
    return number_in_own_folder(link_destination(name));
}

std::vector<int> open_descriptors() {
    std::vector<int> open;
    if (DIR* d = ::opendir("/proc/self/fd")) {
        const int own = ::dirfd(d);
        while (const dirent* e = ::readdir(d)) {
            char* end = nullptr;
            const long fd = std::strtol(e->d_name, &end, 10);
            if (end != e->d_name && *end == '\0' && fd != own && fd >= 0 && fd <= INT_MAX)
                open.push_back(static_cast<int>(fd));
        }
        ::closedir(d);
    } else {
        // Without the process file system no name stands for a descriptor
        // but the standard ones' (see descriptor_named): those are asked.
        for (int fd = 0; fd <= 2; ++fd) {
            if (::fcntl(fd, F_GETFD) != -1) open.push_back(fd);
        }
    }
    std::sort(open.begin(), open.end());
    return open;
}

bool same_regular_file(int a, int b) {
    struct stat sa {};
    struct stat sb {};
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && S_ISREG(sa.st_mode) &&
           S_ISREG(sb.st_mode) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool same_stream(int fd, const std::string& name) {
    struct stat a {};
    struct stat b {};
    if (::fstat(fd, &a) != 0 || ::stat(name.c_str(), &b) != 0) return false;
    if (a.st_dev != b.st_dev || a.st_ino != b.st_ino) return false;
    return !S_ISCHR(a.st_mode) || ::isatty(fd) == 1;
}

int standard_descriptor_named(const std::string& name) {
    const std::string link = link_destination(name);
    if (link.empty()) return -1;
    const int fd = own_descriptor(link);
    return fd >= 0 && fd <= 2 ? fd : -1;
}

std::string name_beside(const std::string& path, const std::string& tag, bool& cut) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t from = slash == std::string::npos ? 0 : slash + 1;
    const long most = ::pathconf(folder_of(path).c_str(), _PC_NAME_MAX);
    const std::size_t fits = most > 0 ? static_cast<std::size_t>(most) : NAME_MAX;
    const std::size_t length = path.size() - from;
    cut = length + tag.size() > fits;
    if (!cut) return path + tag;
    std::size_t keep = fits > tag.size() ? fits - tag.size() : 0;
    // Never half a character: the first byte left out must not continue one.
    while (keep > 0 && (static_cast<unsigned char>(path[from + keep]) & 0xC0) == 0x80) --keep;
    return path.substr(0, from + keep) + tag;
}

bool lock_for_writing(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return true;
    int r;
    while ((r = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {}
    return r == 0 || errno != EWOULDBLOCK;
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

bool TempFile::adopt(int fd, const std::string& shown) {
    std::FILE* f = fd >= 0 ? ::fdopen(fd, "w+b") : nullptr;
    if (f == nullptr) {
        const int kept = errno;
        if (fd >= 0) ::close(fd);
        errno = kept;
        return false;
    }
    stream_ = f;
    path_ = shown;
    return true;
}

bool TempFile::create(const std::string& prefix) {
    remove();
#ifdef O_TMPFILE
    const std::string folder = temp_folder();
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) return adopt(fd, join_path(folder, prefix) + " (unnamed)");
    // Folders on file systems without unnamed files say so in one of these
    // ways; any other error is the folder's own and is kept.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return false;
#endif
    return create_unlinked(prefix);
}

bool TempFile::create_unlinked(const std::string& prefix) {
    remove();
    const std::string folder = temp_folder();
    std::string pattern = join_path(folder, prefix + "XXXXXX");
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    const int fd = ::mkostemp(buf.data(), O_CLOEXEC);  // O_EXCL, mode 0600
    if (fd < 0) return false;
    // The name goes at once: the file lives on through its descriptor only.
    ::unlink(buf.data());
    return adopt(fd, join_path(folder, prefix) + " (unnamed)");
}

void TempFile::remove() {
    if (stream_ != nullptr) {
        std::fclose(stream_);
        stream_ = nullptr;
    }
    path_.clear();
}

int reopen_closed_standard_descriptors() {
    int closed = 0;
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free descriptor is this one.
        const int got = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (got == fd) {
            closed |= 1 << fd;
        } else if (got >= 0) {
            ::close(got);
        }
    }
    return closed;
}

}  // namespace vantrel
