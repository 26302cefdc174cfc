#pragma once
// Files: finding them by pattern, telling whether two names stand for the
// same file, the lock that marks a file as being written, and temporary
// files that never outlive the program.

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

// The name that the symbolic links of `path` lead to, followed one link at
// a time (a relative link from its own folder): `path` itself when it is no
// link, and the name the last link gives even when nothing is there (a link
// that leads nowhere). Empty, with errno ELOOP, after 40 links in a row; a
// link that cannot be read ends the walk at that link. A descriptor's link
// (is_descriptor_link) ends it too: the walk gives that link, never the
// name of the file the descriptor has open (/dev/stdout gives
// /proc/self/fd/1).
std::string link_destination(const std::string& path);

// Whether `link` is a link of the process file system that stands for an
// open descriptor: a link in a process's folder of descriptors, as
// /proc/self/fd/1, /proc/<pid>/fd/N, /dev/fd/N (and so the link /dev/stdout
// leads to). It is no plain link: what it stands for is the open file as
// it stands (even one whose name is gone, or a pipe), not a name.
bool is_descriptor_link(const std::string& link);

// The descriptor of this process that the descriptor's link `link` stands
// for (/proc/self/fd/N, /dev/fd/N: N, when N is open), or -1 for any other
// name (another process's descriptor among them).
int own_descriptor(const std::string& link);

// The descriptor of this process that `name` stands for, whether it is open
// now or not: N for "/dev/fd/N" and "/proc/self/fd/N" (a number as the
// process file system writes it), 0 to 2 for "/dev/stdin", "/dev/stdout" and
// "/dev/stderr", the same for any link that leads to one of them; -1 for
// any other name (another process's descriptor among them). The process
// file system mounted a second time names the same descriptors in a
// folder of its own: there a link names N when it opens what this
// process's open descriptor N has open.
int descriptor_named(const std::string& name);

// The descriptors open in this process now, in increasing order (not the
// one they are read through). Taken when the program starts, before it
// opens any of its own, they are the streams its caller gave it.
std::vector<int> open_descriptors();

// Whether the two open descriptors stand for one regular file (device and
// inode).
bool same_regular_file(int a, int b);

// Whether an open descriptor and a name stand for one open file of any
// kind (device and inode): a pipe, a terminal, a socket or a regular
// file, where what is written through either goes to the same place. A
// device that is no terminal never counts (/dev/null, which swallows
// whatever it gets, may well take two streams).
bool same_stream(int fd, const std::string& name);

// The standard descriptor (0, 1 or 2) of this process that `name` stands
// for: "/dev/stdin", "/dev/stdout", "/dev/stderr", "/dev/fd/N",
// "/proc/self/fd/N" and any link that leads to one of them; -1 for any
// other name.
int standard_descriptor_named(const std::string& name);

// A name for a new file beside `path`: the name `path` ends in followed by
// `tag` (".NEW", say), in the same folder. When that is too long for a name
// of the folder's file system, the name is cut, at a whole UTF-8 character,
// so that it fits with the tag. `cut` tells which of the two was given.
std::string name_beside(const std::string& path, const std::string& tag, bool& cut);

// Takes the advisory lock that marks the regular file open on `fd` as being
// written (exclusive, on the open file, so it lasts until the file is
// closed), without waiting. False, with errno EWOULDBLOCK, only when another
// open file holds the lock: another run writes the file. Devices, pipes and
// the like are never locked (two runs may well share /dev/null), nor is a
// file on a file system that has no such locks.
bool lock_for_writing(int fd);

// A temporary file that never outlives the program, not even a kill: it has
// no name in the temporary folder (an unnamed file where the file system
// offers them, else one whose name is removed right after its exclusive
// creation, mode 0600) and lives on its open stream only. It is closed, and
// so gone, when the object is destroyed or the program ends.
class TempFile {
public:
    TempFile() = default;
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    TempFile(TempFile&& other) noexcept;
    TempFile& operator=(TempFile&& other) noexcept;

    // Creates the file in the temporary folder; false (with errno kept)
    // when it cannot be created.
    bool create(const std::string& prefix);
    // The same with a name removed at once, whatever the file system offers
    // (what `create` falls back to).
    bool create_unlinked(const std::string& prefix);
    // The open stream for reading and writing, or null.
    std::FILE* stream() const { return stream_; }
    // What messages call the file: its folder and prefix, marked unnamed.
    const std::string& path() const { return path_; }
    // Closes the file now.
    void remove();

private:
    bool adopt(int fd, const std::string& shown);

    std::FILE* stream_ = nullptr;
    std::string path_;
};

// Opens /dev/null on each of the standard descriptors 0, 1 and 2 that is
// closed, so that no file the program opens later takes its place. Returns
// the closed ones as bits (1 << fd).
int reopen_closed_standard_descriptors();

}  // namespace vantrel
