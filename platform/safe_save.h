#pragma once
// The safe save of a text file: through a side file written whole and
// synced, a backup and renames, so that an interrupted save never leaves
// the user without a readable file; links written through, names of open
// descriptors and files that are no regular file written as they stand.

#include <sys/types.h>

#include <string>
#include <vector>

namespace vantrel {

// An extended attribute of a replaced file (its access list among them)
// that the new file could not be given, and why (errno). An empty name:
// the old file's attributes could not be read.
struct AttributeNotKept {
    std::string name;
    int reason = 0;
};

// What a save that failed leaves to be told beyond errno, and what one that
// succeeded must tell (an owner or extended attributes it could not keep).
struct SaveReport {
    // The file the failed step was about when it is not the name saved to:
    // a side file in the way or one that could not be made or written, the
    // file a rename could not move, the file of several names that could
    // not be written in place. Empty: the name saved to (or its folder) is
    // what errno is about.
    std::string file;
    // The name that a rename which failed was to give `file`, else empty.
    std::string renamed_to;
    // The kind (S_IFDIR, S_IFIFO, ...) of what has a side file's name when
    // that is neither a regular file nor a link (errno EEXIST), else 0.
    mode_t kind = 0;
    // Whether `file` is a side file in the way that could not be removed
    // (an immutable file, a folder that may not be changed).
    bool not_removed = false;
    // "<target>.NEW" when this save wrote the new text into it whole
    // and it stays there (it could not be put in place), else empty.
    std::string kept;
    // "made" or "written" when `file` is the side file and could not be
    // made or written whole, else null.
    const char* could_not_be = nullptr;
    // Whether the save stopped before it changed anything under the name
    // saved to: the file there (or the lack of one) is as it was.
    bool untouched = false;
    // After a save that replaced a file: whether the new file has another
    // owner or group than the old one (only the superuser may give a file
    // away), and both.
    bool owner_not_kept = false;
    uid_t old_owner = 0;
    gid_t old_group = 0;
    uid_t new_owner = 0;
    gid_t new_group = 0;
    // After a save that replaced a file: the old file's extended
    // attributes that the new one lacks.
    std::vector<AttributeNotKept> attributes_not_kept;
    // For a name written as it stands (a device, a FIFO, an open
    // descriptor's stream, a file only a descriptor's link names): true,
    // with the bytes of the text (`size`) that went into it (`sent`), all
    // of them after a save that succeeded.
    bool in_place = false;
    size_t sent = 0;
    size_t size = 0;
    // For a regular file written as it stands through a descriptor that
    // does not append: the bytes it held past the text and still holds,
    // since it could not be cut where the text ends (the save then
    // failed), else 0.
    size_t left_after = 0;
};

// Writes `text` to `path` through "<path>.NEW": exclusive create of the side
// file (with the mode, where the process may the owner, and the extended
// attributes, its access list among them, of the file it replaces), written
// and synced to the disk, the old file moved to "<path>.bak" while the new
// one is renamed into place, the folder synced, then the ".bak" removed.
// So a power loss at any moment leaves the old text or the new one under
// the name or in the backup, never none. A folder that the process may
// write but not read cannot be opened to be synced: the save goes on
// without that sync, as a copy into it does (it syncs no folder at all).
// A file of more than one name (hard links) is instead written in place
// once the side file holds the new text whole, so that each of its
// names keeps leading to it (as editors' safe saves do); the side file then
// goes. A file that the process may not write (its mode, an immutable
// file) is refused (errno EACCES, EPERM), as a copy refuses it, though its
// folder would let the renames through. A name too long to take ".NEW"
// and ".bak" gets a side file of a cut name (never removing anything that
// has one) and no backup: the side file is renamed over the old file at
// once. False when any step failed; the previous file is then untouched
// under its name (but for such a file whose write in place failed midway),
// and so is an earlier ".bak" when the save failed before the old file was
// renamed over it (that rename replaces it, never a removal before it;
// after it, the old file takes its place, and goes back to its name when
// the new one cannot be renamed there); once the side file was written whole (a rename
// failed: the old file could not be moved aside, or the new one not
// renamed into place; or the file of several names could not be written)
// the new text stays in ".NEW". `report`, when given, receives what the
// failure was about.
// A name that is a link is written through: the file it leads to is
// replaced so, with the ".NEW" and ".bak" beside that file
// (file_save_target), and the link stays. A link that leads nowhere is
// refused (errno ENOENT), as the audio output refuses it. A name of an open
// descriptor (/dev/stdout, /dev/fd/N, /proc/self/fd/N) is that descriptor:
// the program's own, open for writing, gets the text where it stands (at
// its offset, at the end when it appends), with nothing before it touched;
// a regular file it has open without appending then ends where the text
// ends (what it held after that goes; one that cannot be cut fails the
// save, the text written); another's is opened through the name. A name
// that stands for no regular file (a device, a FIFO) is written as it
// stands, with no side file, backup or rename; a folder is refused
// (EISDIR). Such a stream is never waited for past a stop signal: one
// that then takes nothing for kStopDrainMilliseconds is left with what it
// got (errno ETIMEDOUT), and the report says how much that was. Nothing that is not a regular file
// is ever replaced or removed, but for a link left at a side file's name
// (something else there stops the save, EEXIST).
// `on_step`, when given, is called with the name of each step as it
// completes ("write side file", "sync side file", "rename old to backup",
// "rename side file", "sync folder", "remove backup"; "write in place",
// "sync in place", "remove side file" for a file of several names; "write
// in place" alone for a name written as it stands); the program's saves
// pass none.
using SaveStepHook = void (*)(const char* step);
bool safe_save(const std::string& path, const std::string& text, SaveStepHook on_step = nullptr,
               SaveReport* report = nullptr);

// The file that a save of `path` replaces: the one its links lead to, or
// `path` itself. Its ".NEW" and ".bak" are the save's side files.
std::string file_save_target(const std::string& path);

}  // namespace vantrel
