// The safe save: the order of its writes, syncs and renames, the side
// files and the backup, links written through, names of descriptors and of
// files that are no regular file written as they stand, modes, owners and
// names kept, names of any valid length, and the failures that leave the
// old file under its name.

#include "platform/safe_save.h"
#include "tests/support/immutable_file.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// A scratch folder that also lists its files' names.
class TempDir : public vantrel::test_support::ScratchDir {
public:
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (auto& e : fs::directory_iterator(path())) out.insert(e.path().filename().string());
        return out;
    }
};

using test_support::read_bytes;
using test_support::write_bytes;

std::vector<std::string> g_save_steps;

TEST(SettingsWriter, SaveSyncsTheNewFileBeforeItsNameAndTheFolderAfter) {
    // A power loss at any step leaves the old settings or the new ones under
    // the name or in the backup: the new file is on the disk before a name
    // points at it, and its name is before the backup goes.
    TempDir dir;
    const std::string path = dir.file("out.kvs");
    struct Case {
        const char* name;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"a first save",
         {"write side file", "sync side file", "rename side file", "sync folder", "remove backup"}},
        {"over an existing file",
         {"write side file", "sync side file", "rename old to backup", "rename side file",
          "sync folder", "remove backup"}},
    };
    const SaveStepHook record = [](const char* step) { g_save_steps.push_back(step); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_save_steps.clear();
        ASSERT_TRUE(safe_save(path, std::string("[A]\r\nk=") + c.name + "\r\n", record));
        EXPECT_EQ(g_save_steps, c.steps);
        EXPECT_EQ(read_bytes(path), std::string("[A]\r\nk=") + c.name + "\r\n");
    }
    EXPECT_EQ(dir.names(), std::set<std::string>{"out.kvs"});
}

TEST(SettingsWriter, SafeSaveLeavesOnlyTheTarget) {
    TempDir dir;
    std::string path = dir.file("out.kvs");
    ASSERT_TRUE(safe_save(path, "[A]\r\nk=1\r\n"));
    EXPECT_EQ(dir.names(), std::set<std::string>{"out.kvs"});
    ASSERT_TRUE(safe_save(path, "[A]\r\nk=2\r\n"));  // over an existing file
    EXPECT_EQ(dir.names(), std::set<std::string>{"out.kvs"});
    EXPECT_EQ(read_bytes(path), "[A]\r\nk=2\r\n");
}

TEST(SettingsWriter, SideFileLinkIsNotFollowed) {
    TempDir dir;
    std::string victim = dir.file("victim");
    write_bytes(victim, "keep me");
    std::string path = dir.file("out.kvs");
    ASSERT_EQ(symlink(victim.c_str(), (path + ".NEW").c_str()), 0);
    ASSERT_TRUE(safe_save(path, "[A]\r\nk=1\r\n"));
    EXPECT_EQ(read_bytes(victim), "keep me");
    EXPECT_EQ(read_bytes(path), "[A]\r\nk=1\r\n");
    EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".NEW")));
}

// The files of a folder and of its subfolders, by their paths below it,
// with what each is: "->" and its target for a link, "fifo", "dir", or the
// text of a regular file.
std::map<std::string, std::string> tree_of(const std::string& folder) {
    std::map<std::string, std::string> out;
    for (auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string name = e.path().lexically_relative(folder).string();
        const fs::file_status st = e.symlink_status();
        if (fs::is_symlink(st)) {
            out[name] = "-> " + fs::read_symlink(e.path()).string();
        } else if (fs::is_fifo(st)) {
            out[name] = "fifo";
        } else if (fs::is_directory(st)) {
            out[name] = "dir";
        } else {
            out[name] = read_bytes(e.path().string());
        }
    }
    return out;
}

// The names in the save's folders when its side file was written.
std::map<std::string, std::string> g_tree_at_side_file;
std::string g_tree_root;

TEST(SettingsWriter, SaveThroughALinkReplacesItsTargetBesideIt) {
    // The link stays a link; the file it leads to gets the new settings,
    // with the side file and the backup beside it, never beside the link.
    TempDir dir;
    ASSERT_EQ(mkdir(dir.file("store").c_str(), 0700), 0);
    write_bytes(dir.file("store/real.kvs"), "[A]\r\nk=old\r\n");
    ASSERT_EQ(symlink("store/real.kvs", dir.file("link.kvs").c_str()), 0);
    ASSERT_EQ(symlink(dir.file("link.kvs").c_str(), dir.file("link2.kvs").c_str()), 0);
    g_tree_root = dir.path();
    const SaveStepHook look = [](const char* step) {
        if (std::string(step) == "rename old to backup") g_tree_at_side_file = tree_of(g_tree_root);
    };
    struct Case {
        const char* name;
        const char* path;
    };
    const Case cases[] = {{"a link", "link.kvs"}, {"a link to a link", "link2.kvs"}};
    std::string previous = "[A]\r\nk=old\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_tree_at_side_file.clear();
        const std::string text = std::string("[A]\r\nk=") + c.name + "\r\n";
        ASSERT_TRUE(safe_save(dir.file(c.path), text, look));
        const std::map<std::string, std::string> links = {
            {"link.kvs", "-> store/real.kvs"},
            {"link2.kvs", "-> " + dir.file("link.kvs")},
            {"store", "dir"},
        };
        auto with = [&links](std::map<std::string, std::string> files) {
            files.insert(links.begin(), links.end());
            return files;
        };
        EXPECT_EQ(g_tree_at_side_file,
                  with({{"store/real.kvs.NEW", text}, {"store/real.kvs.bak", previous}}))
            << "the side files lie beside the target";
        EXPECT_EQ(tree_of(dir.path()), with({{"store/real.kvs", text}}));
        previous = text;
    }
}

TEST(SettingsWriter, LinkThatLeadsNowhereIsRefused) {
    // As the audio output refuses it: nothing is made where it leads, the
    // link stays, and the report says so.
    TempDir dir;
    ASSERT_EQ(mkdir(dir.file("store").c_str(), 0700), 0);
    ASSERT_EQ(symlink("store/missing.kvs", dir.file("link.kvs").c_str()), 0);
    ASSERT_EQ(symlink("nofolder/missing.kvs", dir.file("far.kvs").c_str()), 0);
    for (const char* name : {"link.kvs", "far.kvs"}) {
        SCOPED_TRACE(name);
        errno = 0;
        SaveReport report;
        EXPECT_FALSE(safe_save(dir.file(name), "[A]\r\nk=1\r\n", nullptr, &report));
        EXPECT_EQ(errno, ENOENT);
        EXPECT_TRUE(report.untouched) << "the report says that nothing was written";
    }
    EXPECT_EQ(tree_of(dir.path()), (std::map<std::string, std::string>{
                                       {"link.kvs", "-> store/missing.kvs"},
                                       {"far.kvs", "-> nofolder/missing.kvs"},
                                       {"store", "dir"},
                                   }));
}

std::vector<std::string> g_in_place_steps;

TEST(SettingsWriter, NamesThatAreNoRegularFileAreWrittenAsTheyStand) {
    // A FIFO with its reader, a device and a pipe's /dev/stdout get the text
    // through the name itself: nothing is renamed, made or removed beside
    // them, and they stay what they were.
    TempDir dir;
    const SaveStepHook record = [](const char* step) { g_in_place_steps.push_back(step); };
    const std::vector<std::string> in_place = {"write in place"};
    // More than a pipe holds: the reader must drain it while it is written.
    std::string text = "[A]\r\n";
    for (int i = 0; text.size() < 200000; ++i) text += "key " + std::to_string(i) + "=1\r\n";

    {
        SCOPED_TRACE("a FIFO with a reader");
        const std::string fifo = dir.file("pipe.kvs");
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        // Opened before the save, so that the save's open never waits; the
        // reader drains until the writer has closed.
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        std::string got;
        std::thread drain([reader, &got] {
            char buf[4096];
            for (;;) {
                pollfd p{reader, POLLIN, 0};
                if (::poll(&p, 1, -1) < 0 && errno != EINTR) return;
                const ssize_t n = ::read(reader, buf, sizeof buf);
                if (n > 0) got.append(buf, static_cast<size_t>(n));
                if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return;
            }
        });
        g_in_place_steps.clear();
        const bool saved = safe_save(fifo, text, record);
        // Whatever the save did, a writer that comes and goes ends the
        // reader's wait.
        const int unblock = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (unblock >= 0) ::close(unblock);
        drain.join();
        ::close(reader);
        EXPECT_TRUE(saved);
        EXPECT_EQ(g_in_place_steps, in_place);
        EXPECT_TRUE(got == text) << got.size() << " bytes read of " << text.size();
        EXPECT_EQ(tree_of(dir.path()), (std::map<std::string, std::string>{{"pipe.kvs", "fifo"}}));
    }
    {
        // /dev/stdout is a link to the descriptor's link /proc/self/fd/1;
        // the same chain is made in the scratch folder, so that a save
        // that went wrong could replace only that folder's link, never the
        // system's.
        SCOPED_TRACE("a link to /proc/self/fd/N of a pipe, as /dev/stdout on a pipe");
        int fds[2];
        ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        std::string got;
        std::thread drain([fd = fds[0], &got] {
            char buf[4096];
            ssize_t n;
            while ((n = ::read(fd, buf, sizeof buf)) > 0) got.append(buf, static_cast<size_t>(n));
        });
        const std::string descriptor = "/proc/self/fd/" + std::to_string(fds[1]);
        ASSERT_EQ(symlink(descriptor.c_str(), dir.file("stdout").c_str()), 0);
        g_in_place_steps.clear();
        const bool saved = safe_save(dir.file("stdout"), text, record);
        ::close(fds[1]);  // the pipe's last writer goes
        drain.join();
        ::close(fds[0]);
        EXPECT_TRUE(saved);
        EXPECT_EQ(g_in_place_steps, in_place);
        EXPECT_TRUE(got == text) << got.size() << " bytes read of " << text.size();
        EXPECT_EQ(tree_of(dir.path()), (std::map<std::string, std::string>{
                                           {"pipe.kvs", "fifo"}, {"stdout", "-> " + descriptor}}));
    }
    // The null and the full device, as nodes of their own in the scratch
    // folder where the system lets the test make them (a save that went
    // wrong must not replace the system's /dev/null); a user who cannot
    // make them cannot replace the system's either.
    struct Device {
        const char* name;
        unsigned minor;  // of the memory devices, major 1
        bool saved;
        int error;
    };
    const Device devices[] = {{"null", 3, true, 0}, {"full", 7, false, ENOSPC}};
    for (const Device& d : devices) {
        SCOPED_TRACE(d.name);
        std::string path = dir.file(d.name);
        if (mknod(path.c_str(), S_IFCHR | 0666, makedev(1, d.minor)) != 0) {
            ASSERT_NE(geteuid(), 0u) << "the superuser must test a node of its own";
            path = std::string("/dev/") + d.name;
        }
        struct stat before {};
        ASSERT_EQ(stat(path.c_str(), &before), 0);
        g_in_place_steps.clear();
        errno = 0;
        EXPECT_EQ(safe_save(path, "[A]\r\nk=1\r\n", record), d.saved);
        if (!d.saved) {
            EXPECT_EQ(errno, d.error);
        }
        EXPECT_EQ(g_in_place_steps, in_place);
        struct stat after {};
        ASSERT_EQ(lstat(path.c_str(), &after), 0);
        EXPECT_TRUE(S_ISCHR(after.st_mode));
        EXPECT_EQ(after.st_rdev, before.st_rdev);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_NE(access((path + ".NEW").c_str(), F_OK), 0);
        EXPECT_NE(access((path + ".bak").c_str(), F_OK), 0);
    }
}

TEST(SettingsWriter, DescriptorLinkToAFileWithoutItsNameIsWrittenInPlace) {
    // /proc/self/fd/N of a file whose name is gone: its link names no file
    // that a rename could replace, so the open file itself gets the text.
    TempDir dir;
    const std::string path = dir.file("gone.kvs");
    write_bytes(path, "[A]\r\nk=old and longer\r\n");
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(unlink(path.c_str()), 0);
    g_in_place_steps.clear();
    const SaveStepHook record = [](const char* step) { g_in_place_steps.push_back(step); };
    EXPECT_TRUE(safe_save("/proc/self/fd/" + std::to_string(fd), "[A]\r\nk=new\r\n", record));
    EXPECT_EQ(g_in_place_steps, std::vector<std::string>{"write in place"});
    char buf[64] = {};
    const ssize_t n = ::pread(fd, buf, sizeof buf, 0);
    ::close(fd);
    EXPECT_EQ(std::string(buf, static_cast<size_t>(std::max<ssize_t>(n, 0))), "[A]\r\nk=new\r\n");
    EXPECT_TRUE(dir.names().empty()) << "no file is made under the old name";
}

TEST(SettingsWriter, DescriptorOfThisProcessIsWrittenWhereItStands) {
    // /proc/self/fd/N, /dev/fd/N and a link to them: the descriptor's file
    // gets the text at the descriptor's offset (at the end when it
    // appends), what it held before that stays, nothing is renamed over
    // it, and the descriptor stays open. A regular file that it has open
    // without appending then ends where the text ends, whatever it held
    // after that; one that may not shrink (a sealed memory file) fails the
    // save with the text written, and the report says what it still holds.
    TempDir dir;
    const SaveStepHook record = [](const char* step) { g_in_place_steps.push_back(step); };
    const std::string text = "[A]\r\nk=new\r\n";
    const std::string longer = "held before, and much more after it\n";
    struct Case {
        const char* name;
        int flags;
        std::string name_of_fd;  // "N" stands for the descriptor's number
        std::string held;        // what the file holds, the descriptor at its 5th byte
        bool sealed = false;     // a memory file that may not shrink
    };
    const Case cases[] = {
        {"appending, /proc/self/fd/N", O_WRONLY | O_APPEND, "/proc/self/fd/N", "held before\n"},
        {"appending to a longer file, /dev/fd/N", O_WRONLY | O_APPEND, "/dev/fd/N", longer},
        {"at its offset, /dev/fd/N", O_WRONLY, "/dev/fd/N", "held before\n"},
        {"at its offset, a file that ends where the text will", O_WRONLY, "/dev/fd/N",
         "held " + std::string(text.size(), '-')},
        {"at its offset, a longer file, /proc/self/fd/N", O_WRONLY, "/proc/self/fd/N", longer},
        {"read and write, a link to /proc/self/fd/N", O_RDWR, "link", "held before\n"},
        {"read and write, a longer file, a link to /proc/self/fd/N", O_RDWR, "link", longer},
        {"a longer memory file that may not shrink", O_RDWR, "/proc/self/fd/N", longer, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string row = std::to_string(n++);
        const std::string path = dir.file("f" + row + ".kvs");
        int fd = -1;
        if (c.sealed) {
            fd = ::memfd_create("settings", MFD_CLOEXEC | MFD_ALLOW_SEALING);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::write(fd, c.held.data(), c.held.size()),
                      static_cast<ssize_t>(c.held.size()));
            ASSERT_EQ(::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK), 0);
        } else {
            write_bytes(path, c.held);
            fd = ::open(path.c_str(), c.flags | O_CLOEXEC);
        }
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::lseek(fd, 5, SEEK_SET), 5);  // where a writer stands
        struct stat opened {};
        ASSERT_EQ(::fstat(fd, &opened), 0);
        std::string name = c.name_of_fd;
        const std::string number = std::to_string(fd);
        if (name == "link") {
            name = dir.file("link" + row);
            ASSERT_EQ(symlink(("/proc/self/fd/" + number).c_str(), name.c_str()), 0);
        } else {
            name.replace(name.size() - 1, 1, number);
        }
        g_in_place_steps.clear();
        SaveReport report;
        errno = 0;
        const bool saved = safe_save(name, text, record, &report);
        const int reason = errno;
        EXPECT_EQ(g_in_place_steps, std::vector<std::string>{"write in place"});
        EXPECT_TRUE(report.in_place);
        EXPECT_EQ(report.sent, text.size());
        EXPECT_EQ(::write(fd, "+", 1), 1) << "the descriptor stays open";
        const bool appends = (c.flags & O_APPEND) != 0;
        const std::string written = c.held.substr(0, 5) + text;
        if (c.sealed) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(reason, EPERM);
            EXPECT_EQ(report.left_after, c.held.size() - written.size());
            std::string got(c.held.size(), '\0');
            ASSERT_EQ(::pread(fd, got.data(), got.size(), 0), static_cast<ssize_t>(got.size()));
            EXPECT_EQ(got, written + "+" + c.held.substr(written.size() + 1));
            ::close(fd);
            continue;
        }
        ::close(fd);
        EXPECT_TRUE(saved) << std::strerror(reason);
        EXPECT_EQ(report.left_after, 0u);
        EXPECT_EQ(read_bytes(path), appends ? c.held + text + "+" : written + "+");
        struct stat now {};
        ASSERT_EQ(stat(path.c_str(), &now), 0);
        EXPECT_EQ(now.st_ino, opened.st_ino) << "the file stays under its name";
        EXPECT_FALSE(fs::exists(path + ".NEW"));
        EXPECT_FALSE(fs::exists(path + ".bak"));
    }
}

TEST(SettingsWriter, SideFileNamesTakenByOtherKindsStopTheSave) {
    // A FIFO (or any file that is not a regular one) under the name of the
    // side file or the backup is neither removed nor replaced. The report
    // names it with its kind, and the side file once it holds the new
    // settings whole.
    TempDir dir;
    const std::string path = dir.file("s.kvs");
    struct Case {
        const char* taken;
        std::map<std::string, std::string> after;
        const char* kept;  // the side file the report names as holding them, or ""
    };
    const Case cases[] = {
        {"s.kvs.NEW", {{"s.kvs", "[A]\r\nk=old\r\n"}, {"s.kvs.NEW", "fifo"}}, ""},
        {"s.kvs.bak",
         {{"s.kvs", "[A]\r\nk=old\r\n"}, {"s.kvs.NEW", "[A]\r\nk=new\r\n"}, {"s.kvs.bak", "fifo"}},
         "s.kvs.NEW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taken);
        for (const std::string& name : dir.names()) ::unlink(dir.file(name).c_str());
        write_bytes(path, "[A]\r\nk=old\r\n");
        ASSERT_EQ(mkfifo(dir.file(c.taken).c_str(), 0600), 0);
        errno = 0;
        SaveReport report;
        EXPECT_FALSE(safe_save(path, "[A]\r\nk=new\r\n", nullptr, &report));
        EXPECT_EQ(errno, EEXIST);
        EXPECT_EQ(tree_of(dir.path()), c.after);
        EXPECT_EQ(report.file, dir.file(c.taken));
        EXPECT_EQ(report.kind, static_cast<mode_t>(S_IFIFO));
        EXPECT_EQ(report.kept, *c.kept != '\0' ? dir.file(c.kept) : "");
    }
}

mode_t current_umask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

std::vector<std::string> g_long_name_steps;
std::string g_long_name_folder;
std::set<std::string> g_names_while_written;

TEST(SettingsWriter, ANameOfAnyValidLengthIsSaved) {
    // A name of 252 to 255 bytes has no room for ".NEW" or ".bak": the side
    // file gets a cut name in the same folder, and the old file, with its
    // mode, is replaced by one rename, without a backup. A cut name may be
    // any file's: what has it is never removed, and the next one is taken.
    TempDir dir;
    g_long_name_folder = dir.path();
    const std::string stem(251, 's');
    const std::string name = stem + ".kvs";  // 255 bytes
    const std::string path = dir.file(name);
    const SaveStepHook record = [](const char* step) {
        g_long_name_steps.push_back(step);
        if (std::string(step) == "sync side file") {
            g_names_while_written.clear();
            for (auto& e : fs::directory_iterator(g_long_name_folder))
                g_names_while_written.insert(e.path().filename().string());
        }
    };
    struct Case {
        const char* name;
        bool old_file;                             // with mode 0640
        std::map<std::string, std::string> taken;  // names made first: text, or "dir"
        std::string side;                          // the side file's name
        std::vector<std::string> steps;
    };
    const std::vector<std::string> made = {"write side file", "sync side file", "rename side file",
                                           "sync folder"};
    const Case cases[] = {
        {"a new file", false, {}, stem + ".NEW", made},
        {"over an old file", true, {}, stem + ".NEW", made},
        {"beside a file of the cut name",
         true,
         {{stem + ".NEW", "mine"}},
         stem.substr(0, 249) + "~2.NEW",
         made},
        {"beside a folder and a file of cut names",
         false,
         {{stem + ".NEW", "dir"}, {stem.substr(0, 249) + "~2.NEW", "mine"}},
         stem.substr(0, 249) + "~3.NEW",
         made},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.path());
        fs::create_directory(dir.path());
        if (c.old_file) {
            write_bytes(path, "[A]\r\nk=old\r\n");
            ASSERT_EQ(chmod(path.c_str(), 0640), 0);
        }
        for (const auto& [taken, text] : c.taken) {
            if (text == "dir") {
                ASSERT_EQ(mkdir(dir.file(taken).c_str(), 0700), 0);
            } else {
                write_bytes(dir.file(taken), text);
            }
        }
        g_long_name_steps.clear();
        SaveReport report;
        ASSERT_TRUE(safe_save(path, "[A]\r\nk=new\r\n", record, &report)) << strerror(errno);
        EXPECT_EQ(g_long_name_steps, c.steps);
        EXPECT_EQ(read_bytes(path), "[A]\r\nk=new\r\n");
        EXPECT_EQ(g_names_while_written.count(c.side), 1u) << "the side file's name";
        std::set<std::string> expected = {name};
        for (const auto& [taken, text] : c.taken) {
            expected.insert(taken);
            if (text != "dir") {
                EXPECT_EQ(read_bytes(dir.file(taken)), text) << "never removed";
            }
        }
        EXPECT_EQ(dir.names(), expected);
        struct stat st {};
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.old_file ? 0640u : 0666u & ~current_umask());
    }
}

std::vector<std::string> g_kept_file_steps;

TEST(SettingsWriter, SaveOverAFileKeepsItsModeOwnerAndNames) {
    // As an editor's safe save: the new file gets the old one's mode (and
    // owner, where the process may give it); a file of more than one name
    // is written in place once the side file holds the new settings, so
    // that every name still leads to the one file.
    TempDir dir;
    const bool root = geteuid() == 0;
    const SaveStepHook record = [](const char* step) { g_kept_file_steps.push_back(step); };
    const std::vector<std::string> renamed = {"write side file",      "sync side file",
                                              "rename old to backup", "rename side file",
                                              "sync folder",          "remove backup"};
    const std::vector<std::string> in_place = {
        "write side file", "sync side file", "write in place", "sync in place", "remove side file"};
    struct Case {
        const char* name;
        mode_t mode;
        bool other_owner;  // owned by another user and group (the superuser only)
        bool hard_link;    // the file has a second name
        const std::vector<std::string>* steps;
    };
    const Case cases[] = {
        {"read-only", 0444, false, false, &renamed},
        {"private to the group", 0640, false, false, &renamed},
        {"another user's", 0604, true, false, &renamed},
        {"of two names", 0600, false, true, &in_place},
        {"of two names, another user's", 0660, true, true, &in_place},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.other_owner && !root) continue;  // only the superuser gives a file away
        const std::string path = dir.file("f" + std::to_string(n) + ".kvs");
        const std::string other = dir.file("g" + std::to_string(n++) + ".kvs");
        write_bytes(path, "[A]\r\nk=old and longer than the new\r\n");
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
        if (c.other_owner) {
            ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
        }
        if (c.hard_link) {
            ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
        }
        struct stat before {};
        ASSERT_EQ(stat(path.c_str(), &before), 0);
        g_kept_file_steps.clear();
        if (!root && (c.mode & 0200) == 0) {
            // Only the superuser may write a read-only file: a user's save is
            // refused, as a copy's is, and changes nothing.
            SaveReport report;
            EXPECT_FALSE(safe_save(path, "[A]\r\nk=new\r\n", record, &report));
            EXPECT_EQ(errno, EACCES);
            EXPECT_TRUE(report.untouched);
            EXPECT_TRUE(g_kept_file_steps.empty());
            EXPECT_EQ(read_bytes(path), "[A]\r\nk=old and longer than the new\r\n");
            continue;
        }
        ASSERT_TRUE(safe_save(path, "[A]\r\nk=new\r\n", record));
        EXPECT_EQ(g_kept_file_steps, *c.steps);
        EXPECT_EQ(read_bytes(path), "[A]\r\nk=new\r\n");
        struct stat after {};
        ASSERT_EQ(stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        if (c.hard_link) {
            EXPECT_EQ(after.st_ino, before.st_ino) << "still the one file";
            EXPECT_EQ(after.st_nlink, 2u);
            EXPECT_EQ(read_bytes(other), "[A]\r\nk=new\r\n") << "every name sees the new settings";
        }
        EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".NEW")));
        EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".bak")));
    }
}

TEST(SettingsWriter, RenameThatFailsKeepsTheNewSettingsInTheSideFile) {
    // The old file cannot be moved aside (a non-empty folder has the
    // backup's name): it stays under its name, the new text stays whole in
    // ".NEW".
    TempDir dir;
    const std::string path = dir.file("s.kvs");
    write_bytes(path, "[A]\r\nk=old\r\n");
    ASSERT_EQ(mkdir(dir.file("s.kvs.bak").c_str(), 0700), 0);
    write_bytes(dir.file("s.kvs.bak/inside"), "x");
    EXPECT_FALSE(safe_save(path, "[A]\r\nk=new\r\n"));
    EXPECT_EQ(read_bytes(path), "[A]\r\nk=old\r\n");
    EXPECT_EQ(read_bytes(path + ".NEW"), "[A]\r\nk=new\r\n");
    EXPECT_EQ(read_bytes(dir.file("s.kvs.bak/inside")), "x");
    // Once the way is clear the next save puts them in place.
    ASSERT_EQ(unlink(dir.file("s.kvs.bak/inside").c_str()), 0);
    ASSERT_EQ(rmdir(dir.file("s.kvs.bak").c_str()), 0);
    ASSERT_TRUE(safe_save(path, "[A]\r\nk=new\r\n"));
    EXPECT_EQ(read_bytes(path), "[A]\r\nk=new\r\n");
    EXPECT_EQ(dir.names(), std::set<std::string>{"s.kvs"});
}

using test_support::set_immutable;

// The file that the save's step hook makes immutable, and the step after
// which it does: the side file once the old file is the backup, so that the
// new one cannot be renamed into place; the old file once the side file is
// written, so that it cannot be moved to the backup's name.
std::string g_to_fix;
std::string g_fix_after;
bool g_fixed = false;

TEST(SettingsWriter, WhatASaveDoesToAnEarlierBackup) {
    // A save that succeeds leaves no backup: the old file is renamed over an
    // earlier one, which goes once the new file is in place; a save with no
    // old file removes an earlier one too. A file of several names is
    // written in place and leaves it alone, as does a save through a link
    // for a backup beside the link. A save that fails before the old file
    // is renamed leaves an earlier backup as it was, and so does one whose
    // rename of the old file fails: that rename replaces the earlier backup
    // itself, never a removal before it. One that fails after (the new file
    // cannot be renamed into place, and the old one goes back) has lost it.
    enum class Make { Nothing, OldFile, HardLink, Link, SideFolder, OldFixed, SideFixed };
    struct Case {
        const char* name;
        Make make;
        bool saved;
        const char* bak;       // the earlier backup, made before the save
        bool backup_stays;     // it is there after the save, as it was
        const char* old_text;  // what s.kvs holds after the save, or null for the new text
    };
    const Case cases[] = {
        {"over an old file", Make::OldFile, true, "s.kvs.bak", false, nullptr},
        {"with no old file", Make::Nothing, true, "s.kvs.bak", false, nullptr},
        {"over a file of several names", Make::HardLink, true, "s.kvs.bak", true, nullptr},
        {"through a link, beside the file it leads to", Make::Link, true, "real.kvs.bak", false,
         nullptr},
        {"through a link, beside the link", Make::Link, true, "s.kvs.bak", true, nullptr},
        {"failed before the old file was moved", Make::SideFolder, false, "s.kvs.bak", true, "old"},
        {"failed as the old file was moved", Make::OldFixed, false, "s.kvs.bak", true, "old"},
        {"failed after the old file was moved", Make::SideFixed, false, "s.kvs.bak", false, "old"},
    };
    const std::string text = "[A]\r\nk=new\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("s.kvs");
        if (c.make == Make::Link) {
            write_bytes(dir.file("real.kvs"), "old");
            ASSERT_EQ(::symlink("real.kvs", path.c_str()), 0);
        } else if (c.make != Make::Nothing) {
            write_bytes(path, "old");
        }
        if (c.make == Make::HardLink) {
            ASSERT_EQ(::link(path.c_str(), dir.file("other").c_str()), 0);
        }
        if (c.make == Make::SideFolder) {
            ASSERT_EQ(::mkdir((path + ".NEW").c_str(), 0700), 0);
        }
        write_bytes(dir.file(c.bak), "earlier");
        const bool fixes = c.make == Make::SideFixed || c.make == Make::OldFixed;
        g_to_fix = !fixes ? "" : c.make == Make::SideFixed ? path + ".NEW" : path;
        g_fix_after = c.make == Make::SideFixed ? "rename old to backup" : "sync side file";
        g_fixed = false;
        const SaveStepHook fix = [](const char* step) {
            if (!g_to_fix.empty() && step == g_fix_after) g_fixed = set_immutable(g_to_fix, true);
        };
        EXPECT_EQ(safe_save(path, text, fix), c.saved);
        if (fixes) {
            EXPECT_TRUE(g_fixed) << "the superuser makes a file immutable";
            set_immutable(g_to_fix, false);
        }
        if (c.make == Make::OldFixed) {
            EXPECT_EQ(read_bytes(path + ".NEW"), text) << "the new settings stay in the side file";
        }
        EXPECT_EQ(read_bytes(path), c.old_text != nullptr ? c.old_text : text);
        if (c.backup_stays) {
            EXPECT_EQ(read_bytes(dir.file(c.bak)), "earlier");
        } else {
            EXPECT_FALSE(fs::exists(dir.file(c.bak)));
        }
    }
}

}  // namespace
}  // namespace vantrel
