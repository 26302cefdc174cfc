#include "platform/safe_save.h"

#include "platform/files.h"
#include "platform/signals.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace vantrel {

namespace {

void save_step(SaveStepHook on_step, const char* step) {
    if (on_step != nullptr) on_step(step);
}

// Writes all of `text` to `fd`; false on a failed write (errno). `sent`
// (when given) receives the bytes written. A regular file takes what it is
// given. Any other stream (a pipe, a FIFO, a device, one that does not
// wait) is waited for while it is full, and given no more than it has room
// for, so that no write blocks and a stop signal is heard: after one, the
// stream still gets the rest while it takes it, but one that takes nothing
// for kStopDrainMilliseconds (a reader that stopped reading) is left with
// what it got (ETIMEDOUT), as the audio output is left.
bool write_all(int fd, const std::string& text, size_t* sent = nullptr) {
    struct stat st {};
    const bool stream = ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode);
    size_t done = 0;
    auto finish = [&done, sent](bool ok) {
        if (sent != nullptr) *sent = done;
        return ok;
    };
    while (done < text.size()) {
        size_t most = text.size() - done;
        if (stream) {
            if (wait_for_room(fd) == StreamRoom::none) {
                errno = ETIMEDOUT;
                return finish(false);
            }
            most = std::min<size_t>(most, PIPE_BUF);
        }
        const ssize_t w = ::write(fd, text.data() + done, most);
        if (w < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
            return finish(false);
        }
        done += size_t(w);
    }
    return finish(true);
}

// Makes the folder's entries (a rename) durable. A folder that cannot be
// opened for that (one the process may write but not read, mode 0300: no
// other kind of opening lets a folder be synced) is left unsynced, as a
// copy into it leaves it: that is no failure of the save (true). False
// when the sync itself failed.
// The folder that holds `path`.
std::string folder_of(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

bool sync_folder_of(const std::string& path, SaveStepHook on_step) {
    const std::string folder = folder_of(path);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    save_step(on_step, "sync folder");
    return ok;
}

// Notes in `report` (when given) the file that a failed step was about, and
// sets errno to the step's reason; false.
bool failed_at(SaveReport* report, const std::string& file, int reason,
               const std::string& renamed_to = {}, mode_t kind = 0) {
    if (report != nullptr) {
        report->file = file;
        report->renamed_to = renamed_to;
        report->kind = kind;
        report->not_removed = false;
    }
    errno = reason;
    return false;
}

// The same after the side file was written whole: the new text stays
// in it, which the report notes too.
bool failed_keeping(SaveReport* report, const std::string& side, const std::string& file,
                    int reason, const std::string& renamed_to = {}) {
    if (report != nullptr) report->kept = side;
    return failed_at(report, file, reason, renamed_to);
}

// Clears the name of a side file: a left-over regular file or a link there
// is removed (a link's removal leaves what it leads to alone). False when
// something stays in the way: a file of another kind (a folder, a device, a
// FIFO), which is never removed or replaced (errno EEXIST, its kind in the
// report), or one that cannot be removed (an immutable file, a folder that
// may not be changed), which the report names with the reason. A name that
// cannot even be looked up (a folder that may not be searched) is a failure
// at that name, but nothing is in the way.
bool clear_side_name(const std::string& name, SaveReport* report) {
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        return failed_at(report, name, errno);
    }
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
        return failed_at(report, name, EEXIST, {}, st.st_mode & S_IFMT);
    if (::unlink(name.c_str()) == 0 || errno == ENOENT) return true;
    failed_at(report, name, errno);
    if (report != nullptr) report->not_removed = true;
    return false;
}

// Notes that the save stopped before the name saved to changed; false, with
// errno kept.
bool failed_untouched(SaveReport* report) {
    if (report != nullptr) report->untouched = true;
    return false;
}

// The side file could not be made or written whole (`step`), which the
// report notes with the side file's name; false, with errno kept. A folder
// that is missing, or a file in the path where a folder should be, is the
// name saved to's own fault, which the report leaves to errno, as a copy
// tells it.
bool side_failed(SaveReport* report, const std::string& side, const char* step) {
    if (errno == ENOENT || errno == ENOTDIR) return false;
    failed_at(report, side, errno);
    if (report != nullptr) report->could_not_be = step;
    return false;
}

// Notes in the report that the text goes into a name as it stands, and how
// long it is; nothing is sent yet.
void note_in_place(SaveReport* report, const std::string& text) {
    if (report == nullptr) return;
    report->in_place = true;
    report->sent = 0;
    report->size = text.size();
}

// Writes the text into what `path` opens as it stands (a device, a FIFO,
// a pipe's descriptor link; `regular`: a regular file that only a
// descriptor's link names, which is emptied first, as a copy into it
// does): no side file, no backup, nothing renamed or removed.
bool write_in_place(const std::string& path, const std::string& text, bool regular,
                    SaveStepHook on_step, SaveReport* report) {
    note_in_place(report, text);
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (regular ? O_TRUNC : 0));
    if (fd < 0) return false;
    bool ok = write_all(fd, text, report != nullptr ? &report->sent : nullptr);
    int reason = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    save_step(on_step, "write in place");
    errno = reason;
    return ok;
}

// Ends the regular file open on `fd`, which is not opened for appending,
// where the descriptor stands: what the file held past that point goes.
// False (errno) when it could not be cut; `report` (when given) then
// receives the bytes it still holds there.
bool cut_where_descriptor_stands(int fd, SaveReport* report) {
    struct stat st {};
    const off_t end = ::lseek(fd, 0, SEEK_CUR);
    if (end < 0 || ::fstat(fd, &st) != 0 || st.st_size <= end) return true;
    if (::ftruncate(fd, end) == 0) return true;
    if (report != nullptr) report->left_after = static_cast<size_t>(st.st_size - end);
    return false;
}

// Writes the text into the open file that the descriptor's link `link`
// stands for. This process's own descriptor, open for writing, is written
// where it stands: at its offset (at the end when it appends), with what
// the file held before it left as it is, and it stays open, so that
// /dev/stdout on `>> file` adds the text to the file. A regular file that
// it has open without appending (`1<> file`, `3<> file`) then ends where
// the text ends, as a copy into it, or the audio output, leaves it: what
// the file held after that point goes. Another process's descriptor, or
// one not open for writing, is opened through the link (write_in_place).
bool write_descriptor(const std::string& link, const std::string& text, bool regular,
                      SaveStepHook on_step, SaveReport* report) {
    const int fd = own_descriptor(link);
    const int flags = fd >= 0 ? ::fcntl(fd, F_GETFL) : -1;
    if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY)
        return write_in_place(link, text, regular, on_step, report);
    note_in_place(report, text);
    // What the program's own streams hold goes first.
    if (fd == STDOUT_FILENO) std::fflush(stdout);
    if (fd == STDERR_FILENO) std::fflush(stderr);
    bool ok = write_all(fd, text, report != nullptr ? &report->sent : nullptr);
    if (ok && regular && (flags & O_APPEND) == 0) ok = cut_where_descriptor_stands(fd, report);
    const int reason = ok ? 0 : errno;
    save_step(on_step, "write in place");
    errno = reason;
    return ok;
}

// The side file of a save over an existing file gets that file's owner
// (where the process may give it) and mode before it holds anything, as an
// editor's safe save keeps them. The set-user and set-group bits stay only
// with the owner kept.
void keep_owner_and_mode(int fd, const struct stat& old) {
    struct stat now {};
    bool same_owner =
        ::fstat(fd, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid;
    if (!same_owner) same_owner = ::fchown(fd, old.st_uid, old.st_gid) == 0;
    // Where the owner may not be given, the group may still be; a file
    // system without modes keeps its own.
    if (!same_owner && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) errno = 0;
    if (::fchmod(fd, old.st_mode & (same_owner ? 07777 : 0777)) != 0) errno = 0;
}

// Reads a list or value whose size the system tells first (`read` with no
// buffer) into `out`, asking again while it grows between the two calls
// (ERANGE); false when it cannot be read (errno).
template <typename Read>
bool read_sized(std::string& out, Read read) {
    for (;;) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0) return false;
        out.resize(size_t(size));
        const ssize_t got = size == 0 ? 0 : read(out.data(), out.size());
        if (got >= 0) {
            out.resize(size_t(got));
            return true;
        }
        if (errno != ERANGE) return false;
    }
}

// The names of the extended attributes of the file `path` (each ended by
// a zero byte); false when they cannot be listed (errno), true and none
// where its file system has no such attributes.
bool attribute_names(const std::string& path, std::string& names) {
    const bool listed = read_sized(
        names, [&path](char* to, size_t size) { return ::llistxattr(path.c_str(), to, size); });
    if (!listed) names.clear();
    return listed || errno == ENOTSUP;
}

// The value of the extended attribute `name` of `path`; false when it
// cannot be read (errno; ENODATA: it went meanwhile).
bool attribute_value(const std::string& path, const char* name, std::string& value) {
    return read_sized(value, [&path, name](char* to, size_t size) {
        return ::lgetxattr(path.c_str(), name, to, size);
    });
}

constexpr const char* kAccessList = "system.posix_acl_access";

// The side file `fd` of a save over the file `old_path` gets that file's
// extended attributes, its access list among them, after its owner and
// mode, so that the mode's group bits and the list's mask agree as they
// did in the old file, and after its text, whose writing would clear some
// (a file's capabilities). An access list the side file got from its
// folder's default list, where the old file has none, goes, so that the
// new file lets in whom the old one did. The report notes each attribute
// that could not be given (the process may not set it, no room for it).
void keep_attributes(int fd, const std::string& old_path, SaveReport* report) {
    auto not_kept = [report](const char* name, int reason) {
        if (report != nullptr) report->attributes_not_kept.push_back({name, reason});
    };
    std::string names;
    if (!attribute_names(old_path, names)) {
        not_kept("", errno);
        return;
    }
    bool access_list = false;
    std::string value;
    for (size_t at = 0; at < names.size(); at += std::strlen(names.c_str() + at) + 1) {
        const char* name = names.c_str() + at;
        if (std::strcmp(name, kAccessList) == 0) access_list = true;
        if (!attribute_value(old_path, name, value)) {
            if (errno != ENODATA) not_kept(name, errno);
            continue;
        }
        if (::fsetxattr(fd, name, value.data(), value.size(), 0) != 0) not_kept(name, errno);
    }
    // The side file's own, which its owner may always remove.
    if (!access_list) ::fremovexattr(fd, kAccessList);
    errno = 0;
}

constexpr int kMostCutSideNames = 100;

// Makes the side file and opens it for writing: "<target>.NEW" (after a
// left-over one), created exclusively, so that the save never writes
// through somebody else's file (a link planted after the name was cleared).
// Where that name is too long for the folder (a target's name of 252 to 255
// bytes), the target's name is cut to make room, and "~2.NEW", "~3.NEW" ...
// follow it when the name is taken: such a name may be any file's, so
// nothing that has it is ever removed. `side` receives the name; -1 when
// none could be made (the report says why).
int make_side_file(const std::string& target, const struct stat* old, std::string& side,
                   SaveReport* report) {
    const mode_t mode = old != nullptr ? 0600 : 0666;
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    bool cut = false;
    side = name_beside(target, ".NEW", cut);
    if (!cut) {
        if (!clear_side_name(side, report)) return -1;
        const int fd = ::open(side.c_str(), kFlags, mode);
        if (fd < 0) side_failed(report, side, "made");
        return fd;
    }
    const std::string first = side;
    for (int n = 1; n <= kMostCutSideNames; ++n) {
        if (n > 1) side = name_beside(target, "~" + std::to_string(n) + ".NEW", cut);
        if (side == target) continue;
        const int fd = ::open(side.c_str(), kFlags, mode);
        if (fd >= 0) return fd;
        if (errno != EEXIST) {
            side_failed(report, side, "made");
            return -1;
        }
    }
    failed_at(report, first, EEXIST);
    return -1;
}

// Makes the side file (make_side_file, which names it in `side`) and
// writes the text into it, on the disk before any name points at it: a
// power loss after the renames must not leave a name for an empty file.
// `old`: the target's status when it exists, else null.
bool write_side_file(const std::string& target, std::string& side, const std::string& text,
                     const struct stat* old, SaveReport* report, SaveStepHook on_step) {
    const int fd = make_side_file(target, old, side, report);
    if (fd < 0) return false;
    if (old != nullptr) keep_owner_and_mode(fd, *old);
    bool ok = write_all(fd, text);
    if (ok && old != nullptr) keep_attributes(fd, target, report);
    save_step(on_step, "write side file");
    ok = ok && ::fsync(fd) == 0;
    save_step(on_step, "sync side file");
    int reason = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    if (!ok) {
        ::unlink(side.c_str());
        errno = reason;
        side_failed(report, side, "written");
    }
    return ok;
}

// A file of more than one name (hard links) is written in place once the
// new text is whole in the side file, as editors' safe saves do, so
// that every name still leads to it; the side file then goes. Room for the
// new text is taken first, so that a full disk stops the save before any
// byte of the file changes. When the file cannot be written (it may not be,
// or a write fails), the new text stays in the side file.
bool rewrite_linked_file(const std::string& target, const std::string& side,
                         const std::string& text, SaveReport* report, SaveStepHook on_step) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        failed_keeping(report, side, target, errno);
        return failed_untouched(report);
    }
    const auto size = static_cast<off_t>(text.size());
    int reason = 0;
    if (size > 0 && ::fallocate(fd, 0, 0, size) != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
        reason = errno;
    if (reason != 0) {
        // Not a byte of the file has changed.
        ::close(fd);
        failed_keeping(report, side, target, reason);
        return failed_untouched(report);
    }
    if (!write_all(fd, text) || ::ftruncate(fd, size) != 0) reason = errno;
    save_step(on_step, "write in place");
    if (reason == 0 && ::fsync(fd) != 0) reason = errno;
    if (::close(fd) != 0 && reason == 0) reason = errno;
    if (reason != 0) return failed_keeping(report, side, target, reason);
    save_step(on_step, "sync in place");
    ::unlink(side.c_str());
    save_step(on_step, "remove side file");
    return true;
}

// Whether the file `name` may not be removed or replaced by anyone but
// the superuser, who must first clear its flag: an immutable or
// append-only file.
bool fixed_file(const std::string& name) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    const bool fixed = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                       (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
    ::close(fd);
    return fixed;
}

// Whether the sticky bit of the folder that holds `name` (status `st`)
// keeps the process from removing or replacing it: the folder has the bit
// (as /tmp has), and neither the file nor the folder is the process's. (The
// superuser is never kept so: where it is, a rename that failed has
// another cause.)
bool kept_by_sticky_folder(const std::string& name, const struct stat& st) {
    struct stat folder {};
    const uid_t user = ::geteuid();
    return ::stat(folder_of(name).c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) != 0 &&
           st.st_uid != user && folder.st_uid != user;
}

// Moves the old file `target` to its backup's name `bak`: the save's step
// that makes the backup, by one rename that replaces an earlier backup
// there. The step's usual form deletes the earlier backup first and then
// renames the old file to its name, as a rename that refuses to replace a
// file needs; the deletion is left out, a plain fault's mend: deleted
// first, an earlier backup (the user's own, say) would be lost to a save
// whose rename then fails (the folder is sticky and the old file another
// user's), a save that changes nothing else. The rename itself replaces
// that backup, so that a rename that fails leaves it as it was. What is
// neither a regular file nor a link is never replaced (errno EEXIST, its
// kind in the report). False when the old file was not moved; the report
// names why: the earlier backup when it is what may not be replaced (an
// immutable file; another user's, in a sticky folder, where the old file
// is the user's own and may be moved), else the old file that could not
// be renamed.
bool move_to_backup(const std::string& target, const std::string& bak, SaveReport* report) {
    struct stat st {};
    const bool had_bak = ::lstat(bak.c_str(), &st) == 0;
    if (!had_bak) {
        if (errno != ENOENT) return failed_at(report, bak, errno);
    } else if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        return failed_at(report, bak, EEXIST, {}, st.st_mode & S_IFMT);
    }
    if (::rename(target.c_str(), bak.c_str()) == 0) return true;
    const int reason = errno;
    struct stat old {};
    const bool bak_in_the_way =
        (reason == EPERM || reason == EACCES) && had_bak &&
        ((S_ISREG(st.st_mode) && fixed_file(bak)) ||
         (kept_by_sticky_folder(bak, st) && ::lstat(target.c_str(), &old) == 0 &&
          !kept_by_sticky_folder(target, old)));
    if (bak_in_the_way) {
        failed_at(report, bak, reason);
        if (report != nullptr) report->not_removed = true;
        return false;
    }
    return failed_at(report, target, reason, bak);
}

// Notes in the report an owner or group of the replaced file that the new
// one did not get.
void note_owner(SaveReport* report, const std::string& target, const struct stat& old) {
    struct stat now {};
    if (report == nullptr || ::lstat(target.c_str(), &now) != 0) return;
    if (now.st_uid == old.st_uid && now.st_gid == old.st_gid) return;
    report->owner_not_kept = true;
    report->old_owner = old.st_uid;
    report->old_group = old.st_gid;
    report->new_owner = now.st_uid;
    report->new_group = now.st_gid;
}

// Replaces the regular file `target` (or makes it) through "<target>.NEW"
// and "<target>.bak", as safe_save describes.
bool replace_file(const std::string& target, const std::string& text, SaveReport* report,
                  SaveStepHook on_step) {
    // The old file is known by its being there, not by its opening for
    // reading: one its user may write but not read (the user's own of mode
    // 0200, another user's of mode 0622) is still the file that the renames
    // replace. Taken for no file, it would be replaced without a backup
    // while the new one is put in place, the new file would get a new
    // file's mode instead of its own, and the console would not say that
    // another user's file changed owner; one its user may neither read nor
    // write (mode 0000) would be replaced, where the save refuses it below.
    struct stat st {};
    const bool had_target = ::lstat(target.c_str(), &st) == 0;
    if (had_target && !S_ISREG(st.st_mode)) {
        errno = ENOTSUP;
        return failed_untouched(report);
    }
    // As a copy would, the save refuses a file that its user may not write
    // (its mode, an immutable file), though the folder would let the
    // renames replace it.
    if (had_target && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return failed_untouched(report);
    std::string side;
    if (!write_side_file(target, side, text, had_target ? &st : nullptr, report, on_step))
        return failed_untouched(report);
    // From here on the new text is whole in the side file: a step that
    // fails leaves it there, beside the old file.
    if (had_target && st.st_nlink > 1)
        return rewrite_linked_file(target, side, text, report, on_step);
    // A name without room for ".bak" has no backup: the side file is
    // renamed over the old file at once, which the name never lacks.
    bool no_room = false;
    const std::string bak = name_beside(target, ".bak", no_room);
    const bool backup = had_target && !no_room;
    if (backup) {
        if (!move_to_backup(target, bak, report)) {
            // The new settings stay whole in the side file, which the
            // console names.
            if (report != nullptr) report->kept = side;
            return failed_untouched(report);
        }
        save_step(on_step, "rename old to backup");
    }
    if (::rename(side.c_str(), target.c_str()) != 0) {
        const int reason = errno;
        // The new file cannot be renamed into place: the old one is
        // renamed back to its name. The last step's usual form stops at
        // the failed rename, which would leave the name with no file at
        // all: only this program's reader falls back to the backup (an
        // editor, a copy, another program find nothing there), and the
        // console says the file is left as it was. A plain fault's mend:
        // after a failed save the name holds the old file, and the new text
        // stays in the side file, which the console names.
        const bool back = !backup || ::rename(bak.c_str(), target.c_str()) == 0;
        failed_keeping(report, side, side, reason, target);
        if (back) failed_untouched(report);
        return false;
    }
    save_step(on_step, "rename side file");
    if (had_target) note_owner(report, target, st);
    // The new name is durable before the backup goes: until then the old
    // text is in the backup.
    if (!sync_folder_of(target, on_step)) return false;
    if (!no_room) {
        ::unlink(bak.c_str());
        save_step(on_step, "remove backup");
    }
    return true;
}

}  // namespace

std::string file_save_target(const std::string& path) {
    const std::string target = link_destination(path);
    return target.empty() ? path : target;
}

bool safe_save(const std::string& path, const std::string& text, SaveStepHook on_step,
               SaveReport* report) {
    if (report != nullptr) *report = SaveReport{};
    // A refusal before anything is opened leaves the name as it was.
    struct stat named {};
    const bool named_exists = ::stat(path.c_str(), &named) == 0;
    if (!named_exists && errno != ENOENT)  // a loop of links, a file as folder
        return failed_untouched(report);
    if (named_exists && S_ISDIR(named.st_mode)) {
        errno = EISDIR;
        return failed_untouched(report);
    }
    const std::string target = link_destination(path);
    if (target.empty()) return failed_untouched(report);
    // A name of an open descriptor (/dev/stdout, /dev/fd/N, /proc/self/fd/N)
    // is that descriptor, never the name of the file it has open.
    if (named_exists && is_descriptor_link(target))
        return write_descriptor(target, text, S_ISREG(named.st_mode), on_step, report);
    if (named_exists && !S_ISREG(named.st_mode))
        return write_in_place(path, text, false, on_step, report);
    if (!named_exists) {
        // A link that leads nowhere is refused, as the audio output refuses
        // it: the name it gives is not made.
        if (target != path) {
            errno = ENOENT;
            return failed_untouched(report);
        }
        return replace_file(path, text, report, on_step);
    }
    // Through links, the file they lead to is replaced, beside it. A link
    // whose name leads to another file than the one it opens (one of the
    // process file system's own) is written in place.
    struct stat there {};
    if (target != path && (::stat(target.c_str(), &there) != 0 || there.st_dev != named.st_dev ||
                           there.st_ino != named.st_ino))
        return write_in_place(path, text, true, on_step, report);
    return replace_file(target, text, report, on_step);
}

}  // namespace vantrel
