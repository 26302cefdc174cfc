// Settings files: the reader's edge cases, the writer's format and safe
// save, export and import over one item of every class, and the import's
// conversions of older files.

#include "param_fixture.h"

#include "params/parameter_set.h"
#include "params/settings_file.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include <unistd.h>

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using test::FixturePlaces;
using test::fixture_lists;

// A scratch folder that also lists its files' names.
class TempDir : public vantrel::test_support::ScratchDir {
public:
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (auto& e : fs::directory_iterator(path())) out.insert(e.path().filename().string());
        return out;
    }
};

void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary);
    f << bytes;
}

std::string read_bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(SettingsReader, LineRules) {
    struct Case {
        const char* name;
        const char* text;
        const char* section;
        const char* key;
        const char* value;   // null: the key must be absent
    };
    const Case cases[] = {
        {"equals in value", "[A]\nk=v=w\n", "A", "k", "v=w"},
        {"duplicate: last wins", "[A]\nk=1\nk=2\n", "A", "k", "2"},
        {"bracket without close", "[A]\n[B\nk=1\n", "", "k", "1"},
        {"bracket without close, not in A", "[A]\n[B\nk=1\n", "A", "k", nullptr},
        {"text after close ignored", "[A]junk\nk=1\n", "A", "k", "1"},
        {"before first section", "k=0\n[A]\n", "", "k", "0"},
        {"space before equals is key", "[A]\nk =1\n", "A", "k ", "1"},
        {"space before equals, plain key absent", "[A]\nk =1\n", "A", "k", nullptr},
        {"space after equals is value", "[A]\nk= 1\n", "A", "k", " 1"},
        {"empty value", "[A]\nk=\n", "A", "k", ""},
        {"no equals ignored", "[A]\njunk\n", "A", "junk", nullptr},
        {"CR LF", "[A]\r\nk=1\r\n", "A", "k", "1"},
        {"CR only", "[A]\rk=1\rm=2\r", "A", "m", "2"},
        {"extra CRs", "[A]\r\r\nk=1\r\r\r\n", "A", "k", "1"},
        {"no final line end", "[A]\nk=1", "A", "k", "1"},
        {"byte-order mark skipped", "\xEF\xBB\xBF[A]\nk=1\n", "A", "k", "1"},
        {"part of a mark is text", "\xEF\xBB[A]\nk=1\n", "", "k", "1"},
        {"a mark after the start is text", "[A]\n\xEF\xBB\xBFk=1\n", "A", "\xEF\xBB\xBFk", "1"},
    };
    for (const Case& c : cases) {
        SettingsDocument doc;
        parse_settings_text(c.text, doc);
        auto s = doc.find(c.section);
        bool found = s != doc.end() && s->second.count(c.key);
        if (!c.value) {
            EXPECT_FALSE(found) << c.name;
        } else {
            ASSERT_TRUE(found) << c.name;
            EXPECT_EQ(s->second.at(c.key), c.value) << c.name;
        }
    }
}

TEST(SettingsReader, LineEndingsGiveTheSameDocument) {
    SettingsDocument lf, crlf, cr;
    parse_settings_text("[A]\nx=1\ny=2\n[B]\nz=3\n", lf);
    parse_settings_text("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n", crlf);
    parse_settings_text("[A]\rx=1\ry=2\r[B]\rz=3\r", cr);
    EXPECT_EQ(lf, crlf);
    EXPECT_EQ(lf, cr);
}

// Embedded texts are read line by line: CR and LF end a line and every one
// of them that follows is skipped, an over-long line comes in pieces, and
// the end of the text gives no line.
TEST(SettingsReader, EmbeddedTextLines) {
    struct Case { std::string text; std::vector<std::string> lines; };
    const std::string long_line(kSettingsLineMax + 3, 'x');
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"[S]\r\nK=1\n\n\rL=2\r", {"[S]", "K=1", "L=2"}},
        {"\n\nfirst", {"", "first"}},
        {long_line, {long_line.substr(0, kSettingsLineMax), "xxx"}},
    };
    std::vector<char> buffer(kSettingsLineMax + 1);
    for (const Case& k : cases) {
        std::vector<std::string> got;
        int32_t position = 0;
        const int32_t length = static_cast<int32_t>(k.text.size());
        while (const char* line = next_embedded_line(buffer.data(), k.text.data(), length, position)) {
            got.emplace_back(line);
            ASSERT_LE(got.size(), k.lines.size() + 1);
        }
        EXPECT_EQ(got, k.lines) << k.text.substr(0, 20);
        EXPECT_EQ(position, length);
    }
}

TEST(SettingsReader, LongLinesAreSplit) {
    std::string value(70000, 'v');
    SettingsDocument doc;
    parse_settings_text("[A]\nk=" + value + "\n", doc);
    // The first 65,535 characters form one line, the rest another (with no "=").
    EXPECT_EQ(doc["A"]["k"].size(), kSettingsLineMax - 2);
}

TEST(SettingsReader, BackupFallbackAndMissingFile) {
    TempDir dir;
    std::string path = dir.file("s.kvs");
    write_bytes(path + ".bak", "[A]\r\nk=from backup\r\n");
    SettingsDocument doc;
    ASSERT_TRUE(read_settings_file(false, path, doc));
    EXPECT_EQ(doc["A"]["k"], "from backup");

    SettingsDocument none;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(read_settings_file(false, dir.file("missing.kvs"), none));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: Could not open KVS file '" + dir.file("missing.kvs") + "'\n\n");
    EXPECT_FALSE(read_settings_file(false, "", none));
}

TEST(SettingsReader, ALinkFallsBackToTheBackupBesideItsTarget) {
    // A save through a link keeps its backup beside the file the link leads
    // to; cut short between its renames, the link leads nowhere and the
    // reader finds the old settings there.
    TempDir dir;
    ASSERT_EQ(mkdir(dir.file("store").c_str(), 0700), 0);
    write_bytes(dir.file("store/real.kvs.bak"), "[A]\r\nk=beside the target\r\n");
    ASSERT_EQ(symlink("store/real.kvs", dir.file("link.kvs").c_str()), 0);
    EXPECT_TRUE(settings_file_or_backup_exists(dir.file("link.kvs")));
    SettingsDocument doc;
    ASSERT_TRUE(read_settings_file(false, dir.file("link.kvs"), doc));
    EXPECT_EQ(doc["A"]["k"], "beside the target");
}

TEST(SettingsReader, OnlyBoundedRegularFilesAreRead) {
    // Devices never end, a FIFO without a writer is never written, a folder
    // is no file: each is told as a file that cannot be read, at once.
    TempDir dir;
    ASSERT_EQ(mkfifo(dir.file("fifo.kvs").c_str(), 0600), 0);
    ASSERT_EQ(mkdir(dir.file("folder.kvs").c_str(), 0700), 0);
    const std::string bound_text = "[A]\r\nk=1\r\n" + std::string(kSettingsFileMaxBytes - 10, '\n');
    write_bytes(dir.file("at_bound.kvs"), bound_text);
    write_bytes(dir.file("over_bound.kvs"), bound_text + "\n");
    // Only the backup is there, and it is over the bound: its reason is told.
    write_bytes(dir.file("only_backup.kvs.bak"), bound_text + "\n");
    const std::string over = " holds " + std::to_string(kSettingsFileMaxBytes + 1) +
                             " bytes, more than the 16 MiB (" +
                             std::to_string(kSettingsFileMaxBytes) +
                             " bytes) a settings file may hold.\n";
    struct Case {
        std::string path;
        bool read;
        std::string reason;  // the line after "Could not open", when there is one
    };
    const Case cases[] = {
        {"/dev/zero", false, "'/dev/zero' is not a regular file.\n"},
        {"/dev/urandom", false, "'/dev/urandom' is not a regular file.\n"},
        {dir.file("fifo.kvs"), false, "'" + dir.file("fifo.kvs") + "' is not a regular file.\n"},
        {dir.file("folder.kvs"), false,
         "'" + dir.file("folder.kvs") + "' is not a regular file.\n"},
        {dir.file("over_bound.kvs"), false, "'" + dir.file("over_bound.kvs") + "'" + over},
        {dir.file("only_backup.kvs"), false, "'" + dir.file("only_backup.kvs.bak") + "'" + over},
        {dir.file("at_bound.kvs"), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        SettingsDocument doc;
        testing::internal::CaptureStderr();
        EXPECT_EQ(read_settings_file(false, c.path, doc), c.read);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err,
                  c.read ? "" : "Error: Could not open KVS file '" + c.path + "'\n" + c.reason + "\n");
        if (c.read) {
            EXPECT_EQ(doc["A"]["k"], "1");
        }
    }
}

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
        {"a first save", {"write side file", "sync side file", "rename side file", "sync folder", "remove backup"}},
        {"over an existing file",
         {"write side file", "sync side file", "rename old to backup", "rename side file", "sync folder",
          "remove backup"}},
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

TEST(SettingsWriter, TextIsByteOrderedWithCrLf) {
    SettingsDocument doc;
    doc["b"]["y"] = "1";
    doc["B"]["x"] = "2";
    doc["a"]["\xB5s"] = "3";
    doc["a"]["Z"] = "4";
    doc["a"]["ZZ"] = "5";
    EXPECT_EQ(settings_text(doc), "[B]\r\nx=2\r\n[a]\r\nZ=4\r\nZZ=5\r\n\xB5s=3\r\n[b]\r\ny=1\r\n");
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
    // As the audio output refuses it: nothing is made where it leads, and
    // the link stays.
    TempDir dir;
    ASSERT_EQ(mkdir(dir.file("store").c_str(), 0700), 0);
    ASSERT_EQ(symlink("store/missing.kvs", dir.file("link.kvs").c_str()), 0);
    ASSERT_EQ(symlink("nofolder/missing.kvs", dir.file("far.kvs").c_str()), 0);
    for (const char* name : {"link.kvs", "far.kvs"}) {
        SCOPED_TRACE(name);
        errno = 0;
        EXPECT_FALSE(safe_save(dir.file(name), "[A]\r\nk=1\r\n"));
        EXPECT_EQ(errno, ENOENT);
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
        EXPECT_EQ(tree_of(dir.path()),
                  (std::map<std::string, std::string>{{"pipe.kvs", "fifo"},
                                                      {"stdout", "-> " + descriptor}}));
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
    EXPECT_EQ(std::string(buf, static_cast<size_t>(std::max<ssize_t>(n, 0))),
              "[A]\r\nk=new\r\n");
    EXPECT_TRUE(dir.names().empty()) << "no file is made under the old name";
}

TEST(SettingsWriter, DescriptorOfThisProcessIsWrittenWhereItStands) {
    // /proc/self/fd/N, /dev/fd/N and a link to them: the descriptor's file
    // gets the text at the descriptor's offset (at the end when it
    // appends), what it held stays, nothing is renamed over it, and the
    // descriptor stays open.
    TempDir dir;
    const SaveStepHook record = [](const char* step) { g_in_place_steps.push_back(step); };
    struct Case {
        const char* name;
        int flags;
        std::string name_of_fd;  // "N" stands for the descriptor's number
    };
    const Case cases[] = {
        {"appending, /proc/self/fd/N", O_WRONLY | O_APPEND, "/proc/self/fd/N"},
        {"at its offset, /dev/fd/N", O_WRONLY, "/dev/fd/N"},
        {"read and write, a link to /proc/self/fd/N", O_RDWR, "link"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("f" + std::to_string(n++) + ".kvs");
        write_bytes(path, "held before\n");
        const int fd = ::open(path.c_str(), c.flags | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::lseek(fd, 5, SEEK_SET), 5);  // where a writer stands
        struct stat opened {};
        ASSERT_EQ(::fstat(fd, &opened), 0);
        std::string name = c.name_of_fd;
        const std::string number = std::to_string(fd);
        if (name == "link") {
            name = dir.file("link" + number);
            ASSERT_EQ(symlink(("/proc/self/fd/" + number).c_str(), name.c_str()), 0);
        } else {
            name.replace(name.size() - 1, 1, number);
        }
        g_in_place_steps.clear();
        EXPECT_TRUE(safe_save(name, "[A]\r\nk=new\r\n", record));
        EXPECT_EQ(g_in_place_steps, std::vector<std::string>{"write in place"});
        EXPECT_EQ(::write(fd, "+", 1), 1) << "the descriptor stays open";
        ::close(fd);
        const bool appends = (c.flags & O_APPEND) != 0;
        EXPECT_EQ(read_bytes(path), appends ? "held before\n[A]\r\nk=new\r\n+"
                                            : "held [A]\r\nk=new\r\n+");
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
        bool old_file;                              // with mode 0640
        std::map<std::string, std::string> taken;   // names made first: text, or "dir"
        std::string side;                           // the side file's name
        std::vector<std::string> steps;
    };
    const std::vector<std::string> made = {"write side file", "sync side file",
                                           "rename side file", "sync folder"};
    const Case cases[] = {
        {"a new file", false, {}, stem + ".NEW", made},
        {"over an old file", true, {}, stem + ".NEW", made},
        {"beside a file of the cut name", true, {{stem + ".NEW", "mine"}}, stem.substr(0, 249) + "~2.NEW",
         made},
        {"beside a folder and a file of cut names", false,
         {{stem + ".NEW", "dir"}, {stem.substr(0, 249) + "~2.NEW", "mine"}},
         stem.substr(0, 249) + "~3.NEW", made},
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
    const std::vector<std::string> renamed = {"write side file", "sync side file",
                                              "rename old to backup", "rename side file",
                                              "sync folder", "remove backup"};
    const std::vector<std::string> in_place = {"write side file", "sync side file",
                                               "write in place", "sync in place",
                                               "remove side file"};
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

TEST(SettingsWriter, FailedSaveIsReported) {
    TempDir dir;
    write_bytes(dir.file("not_a_folder"), "x");
    EXPECT_FALSE(safe_save(dir.file("not_a_folder") + "/out.kvs", "[A]\r\n"));
    EXPECT_FALSE(safe_save(dir.file("no/such/folder/out.kvs"), "[A]\r\n"));
    // A folder of the target's name is neither moved aside nor replaced.
    ASSERT_EQ(mkdir(dir.file("folder.kvs").c_str(), 0700), 0);
    EXPECT_FALSE(safe_save(dir.file("folder.kvs"), "[A]\r\n"));
    struct stat st {};
    ASSERT_EQ(stat(dir.file("folder.kvs").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_NE(access(dir.file("folder.kvs.bak").c_str(), F_OK), 0);
    EXPECT_NE(access(dir.file("folder.kvs.NEW").c_str(), F_OK), 0);
    if (geteuid() != 0) {  // permissions do not bind the superuser
        std::string ro = dir.file("read_only");
        fs::create_directory(ro);
        fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(safe_save(ro + "/out.kvs", "[A]\r\n"));
        fs::permissions(ro, fs::perms::owner_all);
    }
    FixturePlaces places;
    ParameterSet set(fixture_lists(places));
    EXPECT_FALSE(save_settings_file(set, dir.file("no/such/out.kvs"), false));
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

// Export and import over a registry with one item of every value class.
class RoundTrip : public ::testing::Test {
protected:
    void SetUp() override { test::g_fixture_flip = false; }
    TempDir dir;
    FixturePlaces source_places;
    ParameterSet source{fixture_lists(source_places)};
};

TEST_F(RoundTrip, EveryClassComesBackWithTheSameText) {
    parameter_as<BoolParameter>(source.get(1))->set_value(1);
    parameter_as<FloatParameter>(source.get(2))->set_value(0.1f);
    parameter_as<FloatParameter>(source.get(3))->set_value(2.0f);
    parameter_as<FloatParameter>(source.get(4))->set_value(12.5f);
    parameter_as<IntParameter>(source.get(5))->set_value(-42);
    parameter_as<IntParameter>(source.get(6))->set_value(0x1234);
    parameter_as<IntParameter>(source.get(7))->set_value(999);
    parameter_as<ListParameter>(source.get(8))->select_value(1);
    parameter_as<StringParameter>(source.get(9))->set_text("a=b [c] \xB5");
    for (int i = 0; i < 256; i += 17) {
        char t[16];
        std::snprintf(t, sizeof t, "%d.25", i / 17 - 7);
        source.get(10)->set_value_text(i, t);
    }
    parameter_as<FloatParameter>(source.get(111))->set_value(7.5f);
    parameter_as<BoolParameter>(source.get(13))->set_value(1);  // not saved
    source.apply_to_state();

    std::string path = dir.file("all.kvs");
    ASSERT_TRUE(save_settings_file(source, path, true));
    std::string text = read_bytes(path);
    EXPECT_NE(text.find("[Fixture]\r\nChoice=Low\r\nCount=-42\r\nDigits=999\r\nGain=2\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("Mask=4660\r\nReal=0.100000001\r\nSwitch=1\r\n"), std::string::npos);
    EXPECT_NE(text.find("Text=a=b [c] \xB5\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Hear"), std::string::npos);
    EXPECT_EQ(text.find("\n\r\n"), std::string::npos);  // no blank lines
    for (size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '\n') {
            ASSERT_TRUE(k > 0 && text[k - 1] == '\r') << k;
        }
    }

    FixturePlaces target_places;
    ParameterSet target(fixture_lists(target_places));
    ASSERT_TRUE(target.import_settings_file(false, path, kGroupConfiguration, false));
    for (int32_t pos = 0; pos < source.count(); ++pos) {
        Parameter* a = source.at(pos);
        Parameter* b = target.at(pos);
        if (!a->is_saved()) continue;
        std::string previous_name;
        std::string written;
        for (int i = 0; i < a->value_count(); ++i) {
            std::string name = a->value_name(i);
            const char* ta = a->value_text(i);
            if (!ta) {
                EXPECT_EQ(b->value_text(i), nullptr);
                continue;
            }
            // A point named like the one before it is not written; it reads
            // back the text written under that name.
            if (i == 0 || name != previous_name) written = ta;
            previous_name = name;
            ASSERT_NE(b->value_text(i), nullptr);
            EXPECT_EQ(written, b->value_text(i)) << name;
        }
    }
    // The import applied the values to the places.
    EXPECT_EQ(target_places.sw, 1);
    EXPECT_EQ(target_places.count, -42);
    EXPECT_EQ(target_places.choice, 1);
    EXPECT_EQ(target_places.band_level[1], 7.5f);
    EXPECT_STREQ(target_places.text, "a=b [c] \xB5");
    EXPECT_EQ(target_places.curve.points[17], -6.25f);
    EXPECT_EQ(parameter_as<BoolParameter>(target.get(13))->value(), 0);
}

TEST_F(RoundTrip, CurvePointsWithTheSameNameAreWrittenOnce) {
    std::string path = dir.file("peq.kvs");
    ASSERT_TRUE(save_settings_file(source, path, false));
    std::string text = read_bytes(path);
    // 10 * 2400^(i/256) rounds to 10 Hz for the first few points.
    size_t first = text.find("PEQ 10 Hz=");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find("PEQ 10 Hz=", first + 1), std::string::npos);
    std::string last = std::string(source.get(10)->value_name(255)) + "=";
    EXPECT_EQ(last, "PEQ 23281 Hz=");
    EXPECT_NE(text.find(last, first), std::string::npos) << "highest point missing";
}

TEST_F(RoundTrip, MissingKeysAndUnusableValuesLeaveParametersAlone) {
    std::string path = dir.file("partial.kvs");
    write_bytes(path,
                "[Fixture]\r\nReal=nan\r\nGain=inf\r\nCount=-1e999\r\nSwitch=\r\nChoice=Nope\r\n"
                "Unknown=1\r\n[Bands]\r\nBand 2 level=1e999\r\nBand 3 level=4\r\n");
    auto* real = parameter_as<FloatParameter>(source.get(2));
    real->set_value(3.0f);
    ASSERT_TRUE(source.import_settings_file(false, path, kGroupConfiguration, false));
    EXPECT_EQ(real->value(), 3.0f);
    EXPECT_EQ(parameter_as<FloatParameter>(source.get(3))->value(), 1.0f);
    EXPECT_EQ(parameter_as<IntParameter>(source.get(5))->value(), 7);
    // The list allows its own entry: an unknown text becomes it.
    EXPECT_EQ(parameter_as<ListParameter>(source.get(8))->selected_value(), kCustomEntryValue);
    EXPECT_STREQ(source.get(8)->value_text(0), "Nope");
    EXPECT_EQ(parameter_as<FloatParameter>(source.get(111))->value(), 2.0f);
    EXPECT_EQ(parameter_as<FloatParameter>(source.get(112))->value(), 4.0f);
    EXPECT_EQ(source_places.real, 3.0f);  // applied as it stands
}

// The file's numbers are read as the rows read them, by the C library's
// rules: a hexadecimal number is a number, and a text without one reads
// as 0 (which is told).
TEST_F(RoundTrip, NumbersReadByTheCLibrarysRules) {
    std::string path = dir.file("hex.kvs");
    write_bytes(path,
                "[Fixture]\r\nReal=0x1p2\r\nGain=0x1p1\r\nCount=loud\r\nDigits=0x10\r\n"
                "Switch=loud\r\n[Bands]\r\nBand 2 level=0X1.8p1\r\n");
    parameter_as<BoolParameter>(source.get(1))->set_value(1);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(source.import_settings_file(false, path, kGroupConfiguration, false));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Settings: [Fixture] Switch=loud holds no number; used as 0 (off)\n"
              "Settings: [Fixture] Count=loud holds no number; used as 0\n");
    EXPECT_EQ(parameter_as<FloatParameter>(source.get(2))->value(), 4.0f);
    EXPECT_EQ(parameter_as<FloatParameter>(source.get(3))->value(), 2.0f);
    EXPECT_EQ(parameter_as<IntParameter>(source.get(5))->value(), 0);
    EXPECT_EQ(parameter_as<IntParameter>(source.get(7))->value(), 16);
    EXPECT_EQ(parameter_as<BoolParameter>(source.get(1))->value(), 0);
    EXPECT_EQ(parameter_as<FloatParameter>(source.get(111))->value(), 3.0f);
}

// A number outside its row's range is taken as the row takes it (a float
// as written, an integer clamped, a switch on for any number but 0), and
// one line names the section, the key, the value, the range and what is
// used. Lists, texts and curves have no range; a value at an end of the
// range is inside it. A text that holds no number reads as 0 and one that
// holds more than a number as the number: told too, in one line where the
// number is also outside the range.
TEST_F(RoundTrip, ValuesOutsideTheirRowsAreToldAndTakenAsTheRowTakesThem) {
    struct Case {
        std::string entry;  // in section [Fixture], unless it starts with one
        std::string told;   // what the console says
        int32_t id;
        double used;  // the row's value afterwards (a text's length, a curve's first point)
    };
    const Case cases[] = {
        {"Real=-0.5", "Settings: [Fixture] Real=-0.5 is outside its range 0 to 10; used as it is\n",
         2, -0.5},
        {"Real=1e30", "Settings: [Fixture] Real=1e30 is outside its range 0 to 10; used as it is\n",
         2, 1e30},
        {"Real=10", "", 2, 10.0},
        {"Real=0", "", 2, 0.0},
        {"Gain=0.2", "Settings: [Fixture] Gain=0.2 is outside its range 0.25 to 4; used as it is\n",
         3, 0.2},
        {"Inverse=100.5",
         "Settings: [Fixture] Inverse=100.5 is outside its range 0.1 to 100; used as it is\n", 4,
         100.5},
        {"Count=150", "Settings: [Fixture] Count=150 is outside its range -100 to 100; used as 100\n",
         5, 100},
        {"Count=-101",
         "Settings: [Fixture] Count=-101 is outside its range -100 to 100; used as -100\n", 5, -100},
        // Read as the row reads it: truncated toward zero.
        {"Count=-100.9", "", 5, -100},
        {"Digits=1000", "Settings: [Fixture] Digits=1000 is outside its range 0 to 999; used as 999\n",
         7, 999},
        {"Mask=65536",
         "Settings: [Fixture] Mask=65536 is outside its range 0 to 65535; used as 65535\n", 6,
         65535},
        {"Switch=-1", "Settings: [Fixture] Switch=-1 is outside its range 0 to 1; used as 1 (on)\n",
         1, 1},
        {"Switch=1e308",
         "Settings: [Fixture] Switch=1e308 is outside its range 0 to 1; used as 1 (on)\n", 1, 1},
        {"Switch=0.5", "Settings: [Fixture] Switch=0.5 is outside its range 0 to 1; used as 0 (off)\n",
         1, 0},
        {"Switch=1", "", 1, 1},
        {"Choice=Nope", "", 8, kCustomEntryValue},
        // No number: read as 0. An empty text keeps the value, silently.
        {"Real=abc", "Settings: [Fixture] Real=abc holds no number; used as 0\n", 2, 0.0},
        {"Real=", "", 2, 0.5},
        {"Gain=abc",
         "Settings: [Fixture] Gain=abc holds no number, and 0 is outside its range 0.25 to 4; "
         "used as 0\n",
         3, 0.0},
        {"Count=abc", "Settings: [Fixture] Count=abc holds no number; used as 0\n", 5, 0},
        {"Count=", "", 5, 7},
        {"[Bands]\r\nBand 2 on=yes",
         "Settings: [Bands] Band 2 on=yes holds no number; used as 0 (off)\n", 101, 0},
        {"[Bands]\r\nBand 2 on=", "", 101, 1},
        // More than a number: the rest is dropped. Blanks around the number
        // are no more than it.
        {"Real=1.5x", "Settings: [Fixture] Real=1.5x holds more than a number; used as 1.5\n", 2,
         1.5},
        {"Real= 2 \t", "", 2, 2.0},
        {"Real=-1x",
         "Settings: [Fixture] Real=-1x holds more than a number, and -1 is outside its range 0 to "
         "10; used as -1\n",
         2, -1.0},
        {"Count=12.7 dB", "Settings: [Fixture] Count=12.7 dB holds more than a number; used as 12\n",
         5, 12},
        {"Count=-150x",
         "Settings: [Fixture] Count=-150x holds more than a number, and -150 is outside its range "
         "-100 to 100; used as -100\n",
         5, -100},
        {"Switch=1.5x",
         "Settings: [Fixture] Switch=1.5x holds more than a number, and 1.5 is outside its range 0 "
         "to 1; used as 1 (on)\n",
         1, 1},
        // A switch reads a whole number: of a hexadecimal one, the "0".
        {"Switch=0x1", "Settings: [Fixture] Switch=0x1 holds more than a number; used as 0 (off)\n",
         1, 0},
        {"Switch=1.0", "", 1, 1},
        // A text within its row's length is not a number the range check
        // reads; a longer one is cut, and told.
        {"[Other]\r\nText=abc", "", 9, 3},
        {"[Other]\r\nText=" + std::string(33, 't'),
         "Settings: [Other] Text=" + std::string(33, 't') +
             " is longer than the 32 characters its row holds; used as its first 32 characters\n",
         9, 32},
        // A curve point reads as a float row does, with no range. The first
        // points share the name "PEQ 10 Hz": one entry, one line.
        {"[Other]\r\nPEQ 10 Hz=abc", "Settings: [Other] PEQ 10 Hz=abc holds no number; used as 0\n",
         10, 0},
        {"[Other]\r\nPEQ 10 Hz=1.5abc",
         "Settings: [Other] PEQ 10 Hz=1.5abc holds more than a number; used as 1.5\n", 10, 1.5},
        {"[Other]\r\nPEQ 10 Hz=nan", "Settings: [Other] PEQ 10 Hz=nan is not a finite number; ignored\n",
         10, 0},
        // A list text that matches no entry keeps the value: case and blanks
        // count. A list with an own entry takes it as that, up to the 127
        // characters its value text gives.
        {"[Other]\r\nMode=low", "Settings: [Other] Mode=low matches no entry; used as High\n", 14, 2},
        {"[Other]\r\nMode=Low ", "Settings: [Other] Mode=Low  matches no entry; used as High\n", 14,
         2},
        {"[Other]\r\nMode=Low", "", 14, 1},
        {"Choice=" + std::string(127, 'c'), "", 8, kCustomEntryValue},
        {"Choice=" + std::string(128, 'c'),
         "Settings: [Fixture] Choice=" + std::string(128, 'c') +
             " is longer than the 127 characters its row holds; used as its first 127 characters\n",
         8, kCustomEntryValue},
        // A number that is not finite leaves a switch as it is, as it leaves
        // every number row.
        {"[Bands]\r\nBand 2 on=nan", "Settings: [Bands] Band 2 on=nan is not a finite number; ignored\n",
         101, 1},
        {"[Bands]\r\nBand 2 on=-inf",
         "Settings: [Bands] Band 2 on=-inf is not a finite number; ignored\n", 101, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        FixturePlaces places;
        ParameterSet set(fixture_lists(places));
        const std::string path = dir.file("range.kvs");
        write_bytes(path, std::string(c.entry[0] == '[' ? "" : "[Fixture]\r\n") + c.entry + "\r\n");
        testing::internal::CaptureStderr();
        ASSERT_TRUE(set.import_settings_file(false, path, kGroupConfiguration, false));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.told);
        Parameter* p = set.get(c.id);
        if (auto* f = parameter_as<FloatParameter>(p)) {
            EXPECT_EQ(f->value(), static_cast<float>(c.used));
        } else if (auto* n = parameter_as<IntParameter>(p)) {
            EXPECT_EQ(n->value(), static_cast<int64_t>(c.used));
        } else if (auto* b = parameter_as<BoolParameter>(p)) {
            EXPECT_EQ(b->value(), static_cast<int>(c.used));
        } else if (auto* l = parameter_as<ListParameter>(p)) {
            EXPECT_EQ(l->selected_value(), static_cast<int32_t>(c.used));
        } else if (auto* t = parameter_as<StringParameter>(p)) {
            EXPECT_EQ(std::strlen(t->text()), static_cast<size_t>(c.used));
        } else if (auto* e = parameter_as<EqualizerParameter>(p)) {
            EXPECT_EQ(e->points()[0], static_cast<float>(c.used));
            EXPECT_EQ(e->points()[1], static_cast<float>(c.used));
        }
    }
}

TEST_F(RoundTrip, FailedImportChangesNothing) {
    auto* real = parameter_as<FloatParameter>(source.get(2));
    real->set_value(3.0f);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(source.import_settings_file(false, dir.file("nothing.kvs"), kGroupConfiguration,
                                             false));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(real->value(), 3.0f);
    EXPECT_EQ(source_places.real, 0.5f);
    EXPECT_FALSE(source.busy());
}

TEST_F(RoundTrip, VerboseListsEachImportedValue) {
    std::string path = dir.file("v.kvs");
    write_bytes(path, "[Fixture]\r\nReal=2\r\n");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(source.import_settings_file(false, path, 20000, true));
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("Fixture:Real = 2\n"), std::string::npos);
    EXPECT_NE(out.find("Fixture:Switch = 0\n"), std::string::npos);
    EXPECT_NE(out.find("Other:PEQ 10 Hz = 0  0  "), std::string::npos);
    EXPECT_EQ(out.find("Hear"), std::string::npos);
}

// Old files: the conversions to newer settings.
struct LegacyPlaces {
    uint8_t eq_after = 0;
    int32_t agc_bands = 3;
    float xp[2] = {0.0f, 0.0f};
};
using LgRows = RowsFor<LegacyPlaces>;
constexpr Row<LegacyPlaces> kLegacyRows[] = {
    LgRows::boolean(92, "MbEnEqBf", "Multiband Compressor", "Equalize after multiband compression",
                    {"Eq after MB|%s"}, 0, VT_FIELD(LegacyPlaces, eq_after)),
    LgRows::integer(254, "AgBands", "Pre Compressor", "Number of AGC bands", {"Bands|%d"}, 1, 3, 3,
                    VT_FIELD(LegacyPlaces, agc_bands)),
    LgRows::real(2414, "XpSmR", "Zadozer Edovovuz 2", "New method Subtract - band 1", {"S|%.2f"},
                 -1.0f, 1.0f, 1.0f, 2, 1.0f, 1.0f, VT_FIELD(LegacyPlaces, xp[0])),
    LgRows::real(2415, "XpSmR", "Zadozer Edovovuz 2", "New method Subtract - band 2", {"S|%.2f"},
                 -1.0f, 1.0f, 1.0f, 2, 1.0f, 1.0f, VT_FIELD(LegacyPlaces, xp[1])),
    LgRows::config_end(),
};

TEST(SettingsImport, OldFilesAreConverted) {
    struct Case {
        const char* name;
        const char* file;
        int eq_after;
        int agc_bands;
    };
    const Case cases[] = {
        {"old eq switch 0", "[Multiband Compressor]\nEqualize before multiband-compression=0\n", 1, 3},
        {"old eq switch 1", "[Multiband Compressor]\nEqualize before multiband-compression=1\n", 0, 3},
        {"old eq switch junk", "[Multiband Compressor]\nEqualize before multiband-compression=x\n", 0, 3},
        {"newer entry wins",
         "[Multiband Compressor]\nEqualize before multiband-compression=0\n"
         "Equalize after multiband compression=0\n", 0, 3},
        {"single band", "[Pre Compressor]\nDual band=0\n", 0, 1},
        {"dual band", "[Pre Compressor]\nDual band=1\n", 0, 2},
        {"three bands", "[Pre Compressor]\nDual band=1\nThird band=1\n", 0, 3},
    };
    TempDir dir;
    for (const Case& c : cases) {
        LegacyPlaces places;
        places.agc_bands = 3;
        std::vector<std::unique_ptr<ParameterList>> lists;
        lists.push_back(make_row_list("legacy", places, kLegacyRows));
        ParameterSet set(std::move(lists));
        std::string path = dir.file("old.kvs");
        write_bytes(path, c.file);
        ASSERT_TRUE(set.import_settings_file(false, path, kGroupConfiguration, false)) << c.name;
        EXPECT_EQ(places.eq_after, c.eq_after) << c.name;
        EXPECT_EQ(places.agc_bands, c.agc_bands) << c.name;
    }
}

TEST(SettingsImport, NegativeSubtractValuesAreFlipped) {
    LegacyPlaces places;
    std::vector<std::unique_ptr<ParameterList>> lists;
    lists.push_back(make_row_list("legacy", places, kLegacyRows));
    ParameterSet set(std::move(lists));
    TempDir dir;
    write_bytes(dir.file("x.kvs"),
                "[Zadozer Edovovuz 2]\nNew method Subtract - band 1=-0.5\n"
                "New method Subtract - band 2=-0.05\n");
    ASSERT_TRUE(set.import_settings_file(false, dir.file("x.kvs"), kGroupConfiguration, false));
    EXPECT_EQ(places.xp[0], 0.5f);
    EXPECT_EQ(places.xp[1], -0.05f);
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// Extra-loudness conversions of older files and the affinity lists.
struct ClipperPlaces {
    float drive = 1.0f;
    uint8_t enabled = 0;
    float strict = 0.6f;
    float fallback = 0.0f;
    float flat_old = 0.25f;
    float flat_new = 0.0f;
    uint8_t slope = 1;
    uint8_t fm = 1;
    uint8_t bass = 1;
    int32_t mask = 3;
    int32_t list = 1022;
    uint8_t smooth = 7;
};
using CpRows = RowsFor<ClipperPlaces>;
constexpr const char* kStrict =
    "Extra loudness - New Bass Protection - Strict clipping - Never dynamically raise bass level above";
constexpr const char* kFallback =
    "Extra loudness - New Bass Protection - Delay clipping - Fallback clipping level";
constexpr ListEntry kAffinityChoices[] = {{1022, "Any", "Any", 0}, {1023, "Mask", "Mask", 0}};
constexpr Row<ClipperPlaces> kClipperRows[] = {
    CpRows::gain(8, "LdVal", "Common", "Extra loudness", {"D|%.2f"}, 0.25f, 4.0f, 4.0f, 2, 1.0f,
                 1.0f, 1.0f, VT_FIELD(ClipperPlaces, drive)),
    CpRows::boolean(539, "LdEnab", "Common", "Extra loudness - Enabled", {"E|%s"}, 1,
                    VT_FIELD(ClipperPlaces, enabled)),
    CpRows::real(311, "LdBsClSt", "Common", kStrict, {"S|%.2f"}, 0.0f, 2.0f, 2.0f, 2, 1.0f, 1.0f,
                 VT_FIELD(ClipperPlaces, strict)),
    CpRows::gain(546, "LdBsDeMx", "Common", kFallback, {"F|%.2f"}, 0.0f, 2.0f, 1.0f, 2, 1.0f, 1.0f,
                 1.0f, VT_FIELD(ClipperPlaces, fallback)),
    CpRows::real(1866, "Mb3Flat", "Multiband Compressor 3", "Flat frequency response", {"F|%.2f"},
                 0.0f, 1.0f, 1.0f, 2, 1.0f, 1.0f, VT_FIELD(ClipperPlaces, flat_old)),
    CpRows::real(2480, "Mb3Flat", "Multiband Compressor 3", "Flat frequency response new",
                 {"F|%.2f"}, 0.0f, 1.0f, 1.0f, 2, 1.0f, 1.0f, VT_FIELD(ClipperPlaces, flat_new)),
    CpRows::boolean(2880, "LdBsSlop", "Common",
                    "Extra loudness - New Bass Protection - Smooth Slope", {"S|%s"}, 0,
                    VT_FIELD(ClipperPlaces, slope)),
    CpRows::boolean(109, "FmEnab", "FM Transmitter", "Enabled", {"E|%s"}, 1,
                    VT_FIELD(ClipperPlaces, fm)),
    CpRows::boolean(420, "LdBsEnab", "Common", "Extra loudness - Advanced Bass Protection",
                    {"B|%s"}, 0, VT_FIELD(ClipperPlaces, bass)),
    CpRows::hex(4066, "GlobAN1", "Vantrel Configuration", "Affinity Processing main", {"M|%llX"},
                8, VT_FIELD(ClipperPlaces, mask)),
    CpRows::list(4058, "GlobEN1", "Vantrel Configuration", "Affinity Processing main - list",
                 {"L|%s"}, kAffinityChoices, 2, 0, 1024, VT_FIELD(ClipperPlaces, list)),
    CpRows::config_end(),
};

class OldClipperFiles : public ::testing::Test {
protected:
    bool import(const std::string& text) {
        std::string tmpl = (fs::temp_directory_path() / "_vantrel_clip_XXXXXX").string();
        int fd = mkstemp(tmpl.data());
        if (fd < 0) return false;
        ssize_t w = ::write(fd, text.data(), text.size());
        ::close(fd);
        std::vector<std::unique_ptr<ParameterList>> lists;
        lists.push_back(make_row_list("clipper", places, kClipperRows));
        ParameterSetHooks hooks;
        hooks.smooth_slope_flag = &places.smooth;
        set = std::make_unique<ParameterSet>(std::move(lists), hooks);
        bool ok = w == ssize_t(text.size()) &&
                  set->import_settings_file(false, tmpl, kGroupConfiguration, false);
        ::unlink(tmpl.c_str());
        return ok;
    }
    ClipperPlaces places;
    std::unique_ptr<ParameterSet> set;
};

TEST_F(OldClipperFiles, ExtraLoudnessSwitchFollowsTheDrive) {
    ASSERT_TRUE(import("[Common]\nExtra loudness=1.5\n"));
    EXPECT_EQ(places.enabled, 1);
    ClipperPlaces fresh;
    places = fresh;
    ASSERT_TRUE(import("[Common]\nExtra loudness=1\n"));
    EXPECT_EQ(places.enabled, 0);
    EXPECT_EQ(places.smooth, 0);  // extra loudness off: no smooth slope
    places = fresh;
    ASSERT_TRUE(import("[Common]\nExtra loudness=1.5\nExtra loudness - Enabled=0\n"));
    EXPECT_EQ(places.enabled, 0);
}

TEST_F(OldClipperFiles, FallbackLevelAndFlatResponseAreDerived) {
    ASSERT_TRUE(import(std::string("[Common]\nExtra loudness=1.5\n") + kStrict +
                       "=0.6\n[Multiband Compressor 3]\nFlat frequency response=0.25\n"));
    EXPECT_FLOAT_EQ(places.fallback, 0.8f);  // max(h, min(h / 2 + 0.5, h + 0.2)), h = 0.6
    EXPECT_FLOAT_EQ(places.flat_new, 0.38f);  // 0.76 sqrt(v), v = 0.25
    // FM, extra loudness (from the drive) and bass protection on: the
    // smooth-slope byte takes the slope switch.
    EXPECT_EQ(places.smooth, 1);
}

TEST_F(OldClipperFiles, NothingHappensWithoutTheOldDriveEntry) {
    ASSERT_TRUE(import("[Multiband Compressor 3]\nFlat frequency response=0.25\n"));
    EXPECT_EQ(places.flat_new, 0.0f);
    EXPECT_EQ(places.smooth, 7);
}

TEST_F(OldClipperFiles, AffinityListFollowsAnExplicitMask) {
    ASSERT_TRUE(import("[Vantrel Configuration]\nAffinity Processing main=5\n"));
    EXPECT_EQ(places.list, 1023);
    ClipperPlaces fresh;
    places = fresh;
    ASSERT_TRUE(import("[Vantrel Configuration]\nAffinity Processing main=4294967295\n"));
    EXPECT_EQ(places.list, 1022);
    places = fresh;
    ASSERT_TRUE(import("[Vantrel Configuration]\nAffinity Processing main=5\n"
                       "Affinity Processing main - list=Any\n"));
    EXPECT_EQ(places.list, 1022);
}

}  // namespace
}  // namespace vantrel
