// Settings through the program: -x/-X write a settings file, -s and the
// user's default settings file are read into the parameters and the engine
// settings, -V lists what was read, and failures are told with their exit
// codes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <pwd.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/app/run_vantrel.h"
#include "tests/support/immutable_file.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

class SettingsRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        ASSERT_TRUE(siggen::write_file(
            dir.file("in.wav"), siggen::wav_bytes(siggen::sine(44100, 0.05, 1000, 0.25), 44100)));
    }
    // The export of a run without settings file: the default preset.
    std::string defaults() {
        const RunResult r = run_vantrel(dir, {"-q", "-s", "", "-x", "defaults.kvs"});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        return slurp(dir.file("defaults.kvs"));
    }
    ScratchDir dir;
};

// Every line ends in CR LF.
bool crlf_only(const std::string& text) {
    if (text.empty() || text.back() != '\n') return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
    }
    return true;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t p = text.find(from);
    EXPECT_NE(p, std::string::npos) << from;
    if (p != std::string::npos) text.replace(p, from.size(), to);
    return text;
}

TEST_F(SettingsRun, ExportWritesTheSettingsFile) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
        bool processed;
    };
    const Case cases[] = {
        {{"-x", "out.kvs"}, "Saving current settings to out.kvs\n", false},
        {{"--export", "out.kvs", "in.wav", "out.wav"},
         "Saving current settings to out.kvs\n",
         true},
        {{"-X", "out.kvs"}, "Saving current settings+configuration to out.kvs\n", false},
        {{"in.wav", "--EXPORT", "out.kvs", "out.wav"},
         "Saving current settings+configuration to out.kvs\n",
         true},
    };
    std::string first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        std::filesystem::remove(dir.file("out.kvs"));
        std::filesystem::remove(dir.file("out.wav"));
        const RunResult r = run_vantrel(dir, c.args);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Skipping processing;\n") == std::string::npos, c.processed);
        EXPECT_EQ(std::filesystem::exists(dir.file("out.wav")), c.processed);
        const std::string text = slurp(dir.file("out.kvs"));
        EXPECT_EQ(text.rfind("[", 0), 0u) << text.substr(0, 80);
        EXPECT_TRUE(crlf_only(text));
        // The configuration range is part of both forms.
        EXPECT_NE(text.find("\r\n[Presets]\r\nPreset active=-1\r\n"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(dir.file("out.kvs.bak")));
        EXPECT_FALSE(std::filesystem::exists(dir.file("out.kvs.NEW")));
        if (first.empty()) first = text;
        EXPECT_EQ(text, first) << "-x and -X write the same settings";
    }
}

TEST_F(SettingsRun, ReadSettingsReachTheExport) {
    const std::string exported = defaults();
    ASSERT_FALSE(exported.empty());
    spill(dir.file("same.kvs"), exported);
    // Every value comes back as it was written ("Preset active" keeps -1,
    // no preset).
    const std::string& base = exported;
    const std::string changed =
        replaced(base, "\r\nExtra loudness - Enabled=0\r\n", "\r\nExtra loudness - Enabled=1\r\n");
    spill(dir.file("changed.kvs"), changed);
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const std::string* expected;
        const char* shown;
    };
    const Case cases[] = {
        // Read back, the export gives the same file.
        {"round trip",
         {"-s", "same.kvs", "-x", "again.kvs"},
         &base,
         "using settings from same.kvs"},
        {"a changed value",
         {"--kvs", "changed.kvs", "-x", "again.kvs"},
         &changed,
         "using settings from changed.kvs"},
        // A missing file is told and the run goes on with the default preset.
        {"missing file",
         {"-s", "missing.kvs", "-x", "again.kvs"},
         &base,
         "Error: Could not open KVS file 'missing.kvs'\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult r = run_vantrel(dir, c.args);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_NE(r.err.find(c.shown), std::string::npos) << r.err;
        EXPECT_TRUE(slurp(dir.file("again.kvs")) == *c.expected);
    }
    // The user's default settings file is read when no -s is given.
    spill(dir.file("dsp_vantrel.ini"), changed);
    const RunResult r = run_vantrel(dir, {"-x", "again.kvs"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err.find("Could not open"), std::string::npos) << r.err;
    EXPECT_TRUE(slurp(dir.file("again.kvs")) == changed);
    // And the audio still runs after a missing -s file.
    const RunResult audio = run_vantrel(dir, {"-s", "missing.kvs", "in.wav", "out.wav"});
    EXPECT_EQ(audio.exit_code, 0);
    EXPECT_NE(audio.err.find("Done.\n"), std::string::npos);
}

// The console names the file a run's settings come from: the settings
// file, or the backup that the reader takes in its place (the name
// missing, or no regular file), beside the name or beside the file its
// links lead to, for a file named with -s and for the user's default file
// alike. The export shows which file was read.
TEST_F(SettingsRun, TheConsoleNamesTheSettingsFileRead) {
    const std::string base = defaults();
    ASSERT_FALSE(base.empty());
    const std::string changed =
        replaced(base, "\r\nExtra loudness - Enabled=0\r\n", "\r\nExtra loudness - Enabled=1\r\n");
    const std::string home_file = dir.file("dsp_vantrel.ini");
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;  // made before the run
        const char* folder;         // a folder made before the run, or null
        const char* link;           // a link to "store/real.kvs" (never made), or null
        std::string settings;       // -s, or "" for the default settings file
        std::string read;           // the file the console names
        bool sets_nothing = false;  // the file read names no setting
    };
    const Case cases[] = {
        {"the file, with a backup beside it",
         {{"s.kvs", changed}, {"s.kvs.bak", base}},
         nullptr,
         nullptr,
         "s.kvs",
         "s.kvs"},
        {"a missing file's backup",
         {{"only2.kvs.bak", changed}},
         nullptr,
         nullptr,
         "only2.kvs",
         "only2.kvs.bak"},
        {"the backup of a name that is a folder",
         {{"folder.kvs.bak", changed}},
         "folder.kvs",
         nullptr,
         "folder.kvs",
         "folder.kvs.bak"},
        {"the backup beside the file a link leads to",
         {{"store/real.kvs.bak", changed}},
         "store",
         "link.kvs",
         "link.kvs",
         "store/real.kvs.bak"},
        {"the backup beside a link that leads nowhere",
         {{"link.kvs.bak", changed}},
         nullptr,
         "link.kvs",
         "link.kvs",
         "link.kvs.bak"},
        {"the default file",
         {{"dsp_vantrel.ini", changed}, {"dsp_vantrel.ini.bak", base}},
         nullptr,
         nullptr,
         "",
         home_file},
        {"the default file's backup",
         {{"dsp_vantrel.ini.bak", changed}},
         nullptr,
         nullptr,
         "",
         home_file + ".bak"},
        {"a backup that names no setting",
         {{"n.kvs.bak", "junk\r\n"}},
         nullptr,
         nullptr,
         "n.kvs",
         "n.kvs.bak",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir place;
        ASSERT_FALSE(place.path().empty());
        if (c.folder != nullptr) {
            ASSERT_EQ(::mkdir(place.file(c.folder).c_str(), 0700), 0);
        }
        if (c.link != nullptr) {
            ASSERT_EQ(::symlink("store/real.kvs", place.file(c.link).c_str()), 0);
        }
        for (const auto& [name, text] : c.files) spill(place.file(name), text);
        const std::string read = c.read == home_file            ? place.file("dsp_vantrel.ini")
                                 : c.read == home_file + ".bak" ? place.file("dsp_vantrel.ini.bak")
                                                                : c.read;
        const std::string nothing = "Settings: '" + read +
                                    "' sets nothing: no line of it names a setting (a settings "
                                    "file is 8-bit text of \"[section]\" and \"name=value\" "
                                    "lines, as -x writes it); every stage stays switched off, as "
                                    "with an empty settings file.\n";
        for (const bool quiet : {false, true}) {
            SCOPED_TRACE(quiet ? "quiet" : "not quiet");
            std::vector<std::string> args = {"-x", "e.kvs"};
            if (!c.settings.empty()) args.insert(args.begin(), {"-s", c.settings});
            if (quiet) args.insert(args.begin(), "-q");
            const RunResult r = run_vantrel(place, args);
            EXPECT_EQ(r.exit_code, 0) << r.err;
            if (quiet) {
                EXPECT_EQ(after_start(r.err), c.sets_nothing ? nothing : "");
            } else {
                EXPECT_NE(r.err.find("Skipping processing;\n\nusing settings from " + read +
                                     "\n\n" + (c.sets_nothing ? nothing + "\n" : "") +
                                     "Saving current settings to e.kvs\n"),
                          std::string::npos)
                    << r.err;
            }
            if (!c.sets_nothing) {
                EXPECT_TRUE(slurp(place.file("e.kvs")) == changed) << "the settings of " << read;
            }
        }
    }
}

// A settings file that gives the run nothing is told, after the settings
// line and in a quiet run too, with what the run uses instead; the exit
// code stays 0. A file that cannot be read (the reader gives the system's
// reason) is replaced by the default preset. A file that is read but holds
// text of which no line names a setting (a recording given to -s, random
// bytes, an export saved as UTF-16) leaves every stage off, as the load
// starts from: the output is the input. An empty file, or one that names a
// setting only by an older entry, is read without a word.
TEST_F(SettingsRun, SettingsThatGiveTheRunNothingAreTold) {
    const std::string exported = defaults();
    ASSERT_FALSE(exported.empty());
    // The default preset's output, and the input's bytes.
    ASSERT_EQ(run_vantrel(dir, {"-q", "-p", "GEN/0x1007", "in.wav", "preset.wav"}).exit_code, 0);
    const std::string preset_out = slurp(dir.file("preset.wav"));
    const std::string input = slurp(dir.file("in.wav"));
    ASSERT_FALSE(preset_out.empty());
    ASSERT_NE(preset_out, input);

    enum class Output : uint8_t { Input, DefaultPreset };
    struct Case {
        const char* name;
        std::string path;
        std::function<void(const std::string&)> prepare;  // makes the file at the path
        std::string told;  // the lines after the settings line ("" for none)
        Output output;
        // A file that is not there is not named as the settings used: its
        // lines follow the run's first line.
        bool there = true;
        const char* read = nullptr;  // the file read, when it is not the path
    };
    const std::string using_default =
        "Settings: the default preset GENERIC PRESETS/Generic preset 0x1007 (soft) is used "
        "instead.\n";
    auto sets_nothing = [](const std::string& path) {
        return "Settings: '" + path +
               "' sets nothing: no line of it names a setting (a settings file is 8-bit text of "
               "\"[section]\" and \"name=value\" lines, as -x writes it); every stage stays "
               "switched off, as with an empty settings file.\n";
    };
    auto cannot_open = [&using_default](const std::string& path, const std::string& reason) {
        return "Error: Could not open KVS file '" + path + "'\n" + reason + "\n" + using_default;
    };
    const std::string over_limit_path = dir.file("huge.kvs");
    const Case cases[] = {
        {"a recording given to -s", "in.wav", nullptr, sets_nothing("in.wav"), Output::Input},
        {"random bytes", "random.kvs",
         [](const std::string& p) {
             std::string bytes;
             uint32_t x = 2463534242u;
             for (int i = 0; i < 4096; ++i) {
                 x ^= x << 13;
                 x ^= x >> 17;
                 x ^= x << 5;
                 bytes.push_back(static_cast<char>(x & 0xFF));
             }
             spill(p, bytes);
         },
         sets_nothing("random.kvs"), Output::Input},
        {"an export saved as UTF-16", "utf16.kvs",
         [&exported](const std::string& p) {
             std::string wide = "\xFF\xFE";
             for (char c : exported) {
                 wide.push_back(c);
                 wide.push_back('\0');
             }
             spill(p, wide);
         },
         sets_nothing("utf16.kvs"), Output::Input},
        {"sections and keys of no setting", "unknown.kvs",
         [](const std::string& p) {
             spill(p, kvs({"; my settings", "[Nothing]", "Such=1"}));
         },
         sets_nothing("unknown.kvs"), Output::Input},
        {"an empty file", "empty.kvs", [](const std::string& p) { spill(p, "\r\n \r\n"); }, "",
         Output::Input},
        {"an older entry only", "old.kvs",
         [](const std::string& p) {
             spill(p, kvs({"[Pre Compressor]", "Dual band=1"}));
         },
         "", Output::Input},
        {"a folder", "folder.kvs",
         [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0700), 0); },
         cannot_open("folder.kvs", "'folder.kvs' is not a regular file.\n"), Output::DefaultPreset},
        {"a FIFO", "fifo.kvs",
         [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         cannot_open("fifo.kvs", "'fifo.kvs' is not a regular file.\n"), Output::DefaultPreset},
        {"a read error (EIO)", "/proc/self/mem", nullptr,
         cannot_open("/proc/self/mem", "'/proc/self/mem': Input/output error.\n"),
         Output::DefaultPreset},
        {"over the size limit", over_limit_path,
         [](const std::string& p) { spill(p, std::string((16 << 20) + 1, '\n')); },
         cannot_open(over_limit_path, "'" + over_limit_path +
                                          "' holds 16777217 bytes, more than the 16 MiB "
                                          "(16777216 bytes) a settings file may hold.\n"),
         Output::DefaultPreset},
        {"a missing file", "missing.kvs", nullptr, cannot_open("missing.kvs", ""),
         Output::DefaultPreset, false},
        {"a missing file in a missing folder", "nowhere/missing.kvs", nullptr,
         cannot_open("nowhere/missing.kvs", ""), Output::DefaultPreset, false},
        {"a missing file with its backup there", "kept.kvs",
         [](const std::string& p) { spill(p + ".bak", "\r\n \r\n"); }, "", Output::Input, true,
         "kept.kvs.bak"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.prepare) c.prepare(c.path[0] == '/' ? c.path : dir.file(c.path));
        for (const bool quiet : {false, true}) {
            SCOPED_TRACE(quiet ? "quiet" : "not quiet");
            std::vector<std::string> args = {"-s", c.path, "in.wav", "out.wav"};
            if (quiet) args.insert(args.begin(), "-q");
            const RunResult r = run_vantrel(dir, args);
            EXPECT_EQ(r.exit_code, 0) << r.err;
            if (quiet) {
                EXPECT_EQ(after_start(r.err), c.told);
            } else {
                // Right after the settings line, an empty line after it.
                const std::string block =
                    (c.there ? "\nusing settings from " + std::string(c.read ? c.read : c.path)
                             : "Converting in.wav to out.wav") +
                    "\n\n" + c.told + (c.told.empty() ? "" : "\n") + "Encountered RIFF/WAVE";
                EXPECT_NE(r.err.find(block), std::string::npos) << r.err;
            }
            const std::string out = slurp(dir.file("out.wav"));
            EXPECT_TRUE(out == (c.output == Output::Input ? input : preset_out));
        }
    }
}

TEST_F(SettingsRun, FailedExportEndsWithCodeTwo) {
    ASSERT_TRUE(std::filesystem::create_directory(dir.file("locked")));
    std::filesystem::permissions(dir.file("locked"), std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_exec);
    const bool root = ::geteuid() == 0;  // root writes anywhere
    for (const char* path : {"no/such/folder/out.kvs", "locked/out.kvs"}) {
        if (root && std::string(path).rfind("locked", 0) == 0) continue;
        SCOPED_TRACE(path);
        const RunResult r = run_vantrel(dir, {"-x", path, "in.wav", "out.wav"});
        EXPECT_EQ(r.exit_code, 2) << r.err;
        EXPECT_NE(r.err.find(std::string("Error writing file ") + path + "\n"), std::string::npos)
            << r.err;
        EXPECT_FALSE(std::filesystem::exists(dir.file("out.wav")))
            << "no audio after a failed export";
    }
}

TEST_F(SettingsRun, ExportThatCannotMoveTheOldFileAsideKeepsTheNewSettings) {
    // A non-empty folder takes the backup's name: the old file cannot be
    // moved aside, so it stays as it was and the new settings stay in
    // ".NEW", which the console names.
    const std::string exported = defaults();
    ASSERT_FALSE(exported.empty());
    spill(dir.file("s.kvs"), "[Old]\r\nk=1\r\n");
    ASSERT_TRUE(std::filesystem::create_directory(dir.file("s.kvs.bak")));
    spill(dir.file("s.kvs.bak/inside"), "x");
    const RunResult r = run_vantrel(dir, {"-s", "", "-x", "s.kvs"});
    EXPECT_EQ(r.exit_code, 2) << r.err;
    EXPECT_NE(r.err.find("Error writing file s.kvs\n's.kvs.bak' is in the way: it is a folder, "
                         "which the export never replaces.\nThe new settings are kept in "
                         "s.kvs.NEW.\ns.kvs is left as it was.\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(slurp(dir.file("s.kvs")), "[Old]\r\nk=1\r\n");
    EXPECT_TRUE(slurp(dir.file("s.kvs.NEW")) == exported) << "the new settings, whole";
    EXPECT_EQ(slurp(dir.file("s.kvs.bak/inside")), "x");
    // A failure before the new settings were written whole leaves no ".NEW"
    // and names none.
    const RunResult none = run_vantrel(dir, {"-s", "", "-x", "no/such/folder/s.kvs"});
    EXPECT_EQ(none.exit_code, 2) << none.err;
    EXPECT_EQ(none.err.find("kept in"), std::string::npos) << none.err;
}

// What a name in the scratch folder is: "-> " and the target for a link,
// "fifo", "char" for a device, "dir", or the text of a regular file; "" when
// nothing is there.
std::string what_is(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return "";
    if (S_ISLNK(st.st_mode)) return "-> " + std::filesystem::read_symlink(path).string();
    if (S_ISFIFO(st.st_mode)) return "fifo";
    if (S_ISCHR(st.st_mode)) return "char";
    if (S_ISDIR(st.st_mode)) return "dir";
    return slurp(path);
}

// Reads `fd` to its end on a thread of its own: a non-blocking FIFO's
// reader waits for a writer to come and go, a pipe's for its last writer.
class Drain {
public:
    explicit Drain(int fd)
        : fd_(fd), thread_([this] {
              char buf[65536];
              for (;;) {
                  pollfd p{fd_, POLLIN, 0};
                  if (::poll(&p, 1, -1) < 0 && errno != EINTR) return;
                  const ssize_t n = ::read(fd_, buf, sizeof buf);
                  if (n > 0) got_.append(buf, static_cast<std::size_t>(n));
                  if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return;
              }
          }) {}
    ~Drain() {
        if (thread_.joinable()) thread_.join();
        ::close(fd_);
    }
    const std::string& finish() {
        thread_.join();
        return got_;
    }

private:
    int fd_;
    std::string got_;
    std::thread thread_;
};

TEST_F(SettingsRun, ExportThroughLinksAndIntoNamesThatAreNoRegularFile) {
    // A link keeps leading to its file, which holds the export; a link that
    // leads nowhere is refused as an audio output through it is; a FIFO, a
    // device and /dev/stdout on a pipe get the export as they stand. Nothing
    // else is made, replaced or removed. The device is a null device node
    // of the scratch folder where the test may make one, and /dev/stdout's
    // link to the descriptor's link is one of the scratch folder too, so
    // that an export that went wrong could never replace the system's.
    const std::string exported = defaults();
    ASSERT_FALSE(exported.empty());
    ASSERT_TRUE(std::filesystem::create_directory(dir.file("store")));
    enum class Reader { None, Fifo, StandardOutput };
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* path;  // given to -x
        Reader reader;
        int exit_code;
        const char* message;  // on standard error, or null
        // What each name holds after the run.
        std::vector<std::pair<const char*, std::string>> after;
    };
    const std::string old_text = "[Old]\r\nk=1\r\n";
    auto null_device = [this] {
        if (::mknod(dir.file("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
            ASSERT_NE(::geteuid(), 0u) << "the superuser must test a node of its own";
            ASSERT_EQ(::symlink("/dev/null", dir.file("null").c_str()), 0);
        }
    };
    const Case cases[] = {
        {"a link to a file",
         [&] {
             spill(dir.file("store/real.kvs"), old_text);
             ASSERT_EQ(::symlink("store/real.kvs", dir.file("link.kvs").c_str()), 0);
         },
         "link.kvs",
         Reader::None,
         0,
         nullptr,
         {{"link.kvs", "-> store/real.kvs"},
          {"store/real.kvs", exported},
          {"store/real.kvs.NEW", ""},
          {"store/real.kvs.bak", ""},
          {"link.kvs.NEW", ""},
          {"link.kvs.bak", ""}}},
        {"a link to a file whose backup cannot be made",
         [&] {
             spill(dir.file("store/kept.kvs"), old_text);
             ASSERT_TRUE(std::filesystem::create_directory(dir.file("store/kept.kvs.bak")));
             spill(dir.file("store/kept.kvs.bak/inside"), "x");
             ASSERT_EQ(::symlink("store/kept.kvs", dir.file("kept.kvs").c_str()), 0);
         },
         "kept.kvs",
         Reader::None,
         2,
         "Error writing file kept.kvs\n'store/kept.kvs.bak' is in the way: it is a folder, which "
         "the export never replaces.\nThe new settings are kept in store/kept.kvs.NEW.\n",
         {{"kept.kvs", "-> store/kept.kvs"},
          {"store/kept.kvs", old_text},
          {"store/kept.kvs.NEW", exported},
          {"kept.kvs.NEW", ""}}},
        {"a link that leads nowhere",
         [&] { ASSERT_EQ(::symlink("store/missing.kvs", dir.file("dangling.kvs").c_str()), 0); },
         "dangling.kvs",
         Reader::None,
         2,
         "Error writing file dangling.kvs\n'dangling.kvs': No such file or directory.\n"
         "'dangling.kvs' is a link to 'store/missing.kvs', which does not exist.\nNothing is "
         "written to dangling.kvs.\n",
         {{"dangling.kvs", "-> store/missing.kvs"},
          {"store/missing.kvs", ""},
          {"store/missing.kvs.NEW", ""},
          {"dangling.kvs.NEW", ""}}},
        {"a FIFO with a reader",
         [&] { ASSERT_EQ(::mkfifo(dir.file("pipe.kvs").c_str(), 0600), 0); },
         "pipe.kvs",
         Reader::Fifo,
         0,
         nullptr,
         {{"pipe.kvs", "fifo"}, {"pipe.kvs.NEW", ""}, {"pipe.kvs.bak", ""}}},
        {"the null device",
         null_device,
         "null",
         Reader::None,
         0,
         nullptr,
         {{"null.NEW", ""}, {"null.bak", ""}}},
        {"/dev/stdout on a pipe",
         [&] { ASSERT_EQ(::symlink("/proc/self/fd/1", dir.file("stdout.kvs").c_str()), 0); },
         "stdout.kvs",
         Reader::StandardOutput,
         0,
         nullptr,
         {{"stdout.kvs", "-> /proc/self/fd/1"}, {"stdout.kvs.NEW", ""}, {"stdout.kvs.bak", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        RunStreams streams;
        std::unique_ptr<Drain> drain;
        int pipe_in = -1;
        if (c.reader == Reader::Fifo) {
            // Opened before the run, so that the export never waits for it.
            const int fd = ::open(dir.file(c.path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            drain = std::make_unique<Drain>(fd);
        } else if (c.reader == Reader::StandardOutput) {
            int fds[2];
            ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
            drain = std::make_unique<Drain>(fds[0]);
            streams.stdout_fd = pipe_in = fds[1];
        }
        const Started run = start_vantrel(dir, {"-q", "-s", "", "-x", c.path}, streams);
        if (pipe_in >= 0) ::close(pipe_in);
        const RunResult r = finish_vantrel(run);
        if (c.reader == Reader::Fifo) {
            // Whatever the run did, a writer that comes and goes ends the
            // reader's wait.
            const int unblock = ::open(dir.file(c.path).c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (unblock >= 0) ::close(unblock);
        }
        EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
        if (c.message != nullptr) {
            EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        } else {
            EXPECT_EQ(r.err, "") << "a quiet export that works says nothing";
        }
        if (drain) {
            const std::string& got = drain->finish();
            EXPECT_TRUE(got == exported) << got.size() << " bytes of " << exported.size();
        }
        for (const auto& [name, holds] : c.after) {
            EXPECT_TRUE(what_is(dir.file(name)) == holds)
                << name << ": " << what_is(dir.file(name)).substr(0, 40);
        }
    }
    struct stat st {};
    ASSERT_EQ(::lstat(dir.file("null").c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode) || S_ISLNK(st.st_mode)) << "the device stays";
}

TEST_F(SettingsRun, AnExportToAStandardStreamGoesWhereTheStreamStands) {
    // A name of an open descriptor (/dev/stdout, /dev/stderr, /dev/fd/N,
    // /proc/self/fd/N, /proc/thread-self/fd/N, a link to one of them) is
    // that descriptor: the export goes into the file behind it where the
    // descriptor stands, as the shell's own writes do. What the file held
    // before stays, what is written after the run follows the export, and
    // the file stays the one the descriptor has open (no rename over it).
    // A file opened without appending (`>`, `1<>`, `3<>`) ends where the
    // export ends, whatever it held after that point (a file longer than
    // the export, the settings file the run read); one opened with `>>`
    // keeps all it held. A descriptor open for reading only (`3<`) is no
    // stream to write: the file is opened through its name and replaced by
    // the export, as a copy into it is. A file that may not shrink (a
    // sealed memory file) fails the export, which says what it holds.
    const std::string exported = defaults();
    ASSERT_FALSE(exported.empty());
    // What the file holds before the shell opens it: nothing (no file),
    // `held_text`, a text shorter than the export, as long or longer, or
    // notes and then the export.
    enum class Held { None, Text, Shorter, Equal, Longer, Notes };
    const char* const held_names[] = {"no file",        "a text",
                                      "a shorter file", "as long as the export",
                                      "a longer file",  "notes and the export"};
    // Where the settings come from: the default preset (-s ""), the file
    // itself (-s), or the file as the default settings file.
    enum class From { Preset, ThisFile, DefaultFile };
    struct Case {
        const char* redirect;  // how the shell opens the file: ">", ">>", "1<>", "3<", ...
        Held held;
        std::vector<const char*> exports;  // the names given to the option, one run each
        const char* option = "-x";
        const char* written_before = "";  // through the descriptor, before the runs
        From from = From::Preset;
        const char* held_text = "";
        bool sealed = false;  // a memory file that may not shrink, given as descriptor 3
    };
    const Case cases[] = {
        {">", Held::None, {"/dev/stdout"}},
        {">>", Held::Text, {"/dev/stdout"}, "-x", "before\n", From::Preset, "header\n"},
        {">", Held::Text, {"/dev/stdout", "/dev/stdout"}, "-x", "", From::Preset, "old\n"},
        {">>",
         Held::Text,
         {"/dev/fd/1", "/proc/self/fd/1"},
         "-x",
         "before\n",
         From::Preset,
         "header\n"},
        {">", Held::Longer, {"/dev/stdout"}, "-X"},
        {">>", Held::Longer, {"/dev/stdout"}, "-X"},
        {"1<>", Held::Longer, {"/dev/stdout"}},
        {"1<>", Held::Longer, {"/dev/fd/1"}, "-X"},
        {"1<>", Held::Longer, {"/proc/self/fd/1"}},
        {"1<>", Held::Longer, {"/proc/thread-self/fd/1"}},
        {"1<>", Held::Longer, {"stdout.link"}, "-X"},
        {"1<>", Held::Equal, {"/dev/stdout"}},
        {"1<>", Held::Shorter, {"/dev/stdout"}, "-X"},
        {"1<>", Held::Longer, {"/dev/stdout"}, "-x", "before\n"},
        {"1<>", Held::Longer, {"/dev/stdout", "/dev/fd/1"}},
        {"1<>", Held::Notes, {"/dev/stdout"}, "-x", "", From::ThisFile},
        {"1<>", Held::Notes, {"/proc/self/fd/1"}, "-X", "", From::ThisFile},
        {"2<>", Held::Longer, {"/dev/stderr"}},
        {"2<>", Held::Shorter, {"/dev/fd/2"}, "-X"},
        {"2<>", Held::Equal, {"/proc/self/fd/2"}},
        {"3<>", Held::Longer, {"/dev/fd/3"}},
        {"3<>", Held::Longer, {"/proc/self/fd/3"}, "-X"},
        {"3<>", Held::Longer, {"fd3.link"}},
        {"3<>", Held::Equal, {"/dev/fd/3"}, "-X"},
        {"3<>", Held::Shorter, {"/proc/self/fd/3"}},
        {"3<>", Held::Notes, {"/dev/fd/3"}, "-X", "", From::ThisFile},
        {"3<>", Held::Notes, {"/proc/self/fd/3"}, "-x", "", From::DefaultFile},
        {"3>", Held::Longer, {"/dev/fd/3"}},
        {"3>>", Held::Longer, {"/proc/self/fd/3"}, "-X"},
        {"3<", Held::Longer, {"/dev/fd/3"}},
        {"3<", Held::Shorter, {"/proc/self/fd/3"}, "-X"},
        {"3<>", Held::Longer, {"/dev/fd/3"}, "-x", "", From::Preset, "", true},
    };
    // A text of `size` bytes in lines, as a settings file of other notes.
    auto filler = [](std::size_t size) {
        std::string text;
        while (text.size() < size) text += "; an older line of this file\r\n";
        text.resize(size);
        return text;
    };
    const std::string notes = "; my notes\n; more notes\n";
    int n = 0;
    for (const Case& c : cases) {
        std::string name = std::string(c.redirect) + " " + held_names[int(c.held)] + ",";
        for (const char* e : c.exports) name += std::string(" ") + c.option + " " + e;
        if (*c.written_before != '\0') name += ", after text written through it";
        if (c.from == From::ThisFile) name += ", the settings file read (-s)";
        if (c.from == From::DefaultFile) name += ", the default settings file read";
        if (c.sealed) name += ", a sealed memory file that may not shrink";
        SCOPED_TRACE(name);
        // The descriptor and how the shell opens it.
        const std::string redirect = c.redirect;
        const bool numbered = redirect[0] >= '0' && redirect[0] <= '9';
        const int which = numbered ? redirect[0] - '0' : 1;
        const std::string how = numbered ? redirect.substr(1) : redirect;
        const int open_flags = how == ">"    ? O_WRONLY | O_CREAT | O_TRUNC
                               : how == ">>" ? O_WRONLY | O_CREAT | O_APPEND
                               : how == "<>" ? O_RDWR | O_CREAT
                                             : O_RDONLY;
        std::string before;
        switch (c.held) {
            case Held::None: break;
            case Held::Text: before = c.held_text; break;
            case Held::Shorter: before = filler(exported.size() / 2); break;
            case Held::Equal: before = filler(exported.size()); break;
            case Held::Longer: before = filler(exported.size() + 100000); break;
            case Held::Notes: before = notes + exported; break;
        }
        const std::string path = c.from == From::DefaultFile
                                     ? dir.file("dsp_vantrel.ini")
                                     : dir.file("stream" + std::to_string(n++) + ".kvs");
        std::filesystem::remove(path);
        int fd = -1;
        if (c.sealed) {
            fd = ::memfd_create("settings", MFD_CLOEXEC | MFD_ALLOW_SEALING);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::write(fd, before.data(), before.size()),
                      static_cast<ssize_t>(before.size()));
            ASSERT_EQ(::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK), 0);
            ASSERT_EQ(::lseek(fd, 0, SEEK_SET), 0);
        } else {
            if (c.held != Held::None) spill(path, before);
            fd = ::open(path.c_str(), open_flags | O_CLOEXEC, 0644);
        }
        ASSERT_GE(fd, 0);
        struct stat opened {};
        ASSERT_EQ(::fstat(fd, &opened), 0);
        const bool writable = (open_flags & O_ACCMODE) != O_RDONLY;
        const std::string written_before = c.written_before;
        ASSERT_TRUE(written_before.empty() || writable);
        if (writable) {
            ASSERT_EQ(::write(fd, written_before.data(), written_before.size()),
                      static_cast<ssize_t>(written_before.size()));
        }
        // What the file holds after the runs: what it kept, and then each
        // export in turn (a read-only descriptor's file is replaced by each).
        std::string expected = (open_flags & O_APPEND) != 0 ? before : "";
        expected += written_before;
        std::filesystem::remove(dir.file("stdout.link"));
        std::filesystem::remove(dir.file("fd3.link"));
        ASSERT_EQ(::symlink("/dev/stdout", dir.file("stdout.link").c_str()), 0);
        ASSERT_EQ(::symlink("/dev/fd/3", dir.file("fd3.link").c_str()), 0);
        for (const char* export_name : c.exports) {
            RunStreams streams;
            if (which == 1) streams.stdout_fd = fd;
            if (which == 2) streams.stderr_fd = fd;
            if (which == 3) streams.fd3 = fd;
            std::vector<std::string> args = {"-q"};
            if (c.from == From::Preset) args.insert(args.end(), {"-s", ""});
            if (c.from == From::ThisFile) args.insert(args.end(), {"-s", path});
            args.insert(args.end(), {c.option, export_name});
            const RunResult r = run_vantrel(dir, args, streams);
            if (c.sealed) {
                const std::string left = std::to_string(before.size() - exported.size());
                EXPECT_EQ(r.exit_code, 2);
                EXPECT_EQ(r.err,
                          "Error writing file /dev/fd/3\n'/dev/fd/3': Operation not "
                          "permitted.\n/dev/fd/3 got all " +
                              std::to_string(exported.size()) +
                              " bytes of the settings, and still holds the " + left +
                              " bytes that followed them: it could not be cut where they "
                              "end.\n");
                expected = exported + before.substr(exported.size());
                continue;
            }
            EXPECT_EQ(r.exit_code, 0) << r.err;
            if (which != 2) {
                EXPECT_EQ(r.err, "") << export_name;
            }
            expected = writable ? expected + exported : exported;
        }
        if (writable) {
            const std::string after = "after\n";
            ASSERT_EQ(::write(fd, after.data(), after.size()), static_cast<ssize_t>(after.size()));
            if (c.sealed) {
                expected.replace(exported.size(), after.size(), after);
            } else {
                expected += after;
            }
        }
        // A memory file has no name to read it by.
        std::string got;
        if (c.sealed) {
            got.resize(static_cast<std::size_t>(std::max<off_t>(0, ::lseek(fd, 0, SEEK_END))));
            ASSERT_EQ(::pread(fd, got.data(), got.size(), 0), static_cast<ssize_t>(got.size()));
        }
        ::close(fd);
        if (!c.sealed) got = slurp(path);
        EXPECT_TRUE(got == expected)
            << got.size() << " bytes, expected " << expected.size() << ": " << got.substr(0, 40);
        if (c.sealed) continue;
        struct stat now {};
        ASSERT_EQ(::stat(path.c_str(), &now), 0);
        EXPECT_TRUE(now.st_dev == opened.st_dev && now.st_ino == opened.st_ino)
            << "the file behind the descriptor stays under its name";
        EXPECT_FALSE(std::filesystem::exists(path + ".NEW"));
        EXPECT_FALSE(std::filesystem::exists(path + ".bak"));
    }
}

using test_support::set_immutable;

// Files made immutable for a test, made changeable again when it ends (so
// that its scratch folder can go), whatever the test found.
class Immutable {
public:
    Immutable() = default;
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    ~Immutable() {
        for (const std::string& p : paths_) set_immutable(p, false);
    }
    bool add(const std::string& path) {
        if (!set_immutable(path, true)) return false;
        paths_.push_back(path);
        return true;
    }

private:
    std::vector<std::string> paths_;
};

TEST_F(SettingsRun, AnExportTellsWhatIsInItsWay) {
    // A side file's name taken by a file of another kind, or by one that
    // cannot be removed, a side file that cannot be made or written, and an
    // old file that cannot be moved aside or may not be written, are named
    // with the reason; "kept in" names the side file only when this run
    // wrote the new settings into it, and the last line says what the
    // target holds. Each case runs in a folder of its own.
    // The immutable flag needs the superuser's rights; a user without them
    // makes the folder that may not be changed by its mode instead.
    const std::string exported = defaults();
    ASSERT_FALSE(exported.empty());
    const bool root = ::geteuid() == 0;
    const std::string old_text = "[Old]\r\nk=1\r\n";
    const std::string kept = "The new settings are kept in s.kvs.NEW.\n";
    const std::string as_it_was = "s.kvs is left as it was.\n";
    enum class Make { Folder, Fifo, Stale, Locked, Immutable, HardLink, SizeLimit, ReadOnly };
    struct Case {
        const char* name;
        bool needs_root;              // the case needs the immutable flag
        const char* target;           // given to -x: s.kvs, or d/s.kvs in a folder d
        bool old_file;                // the target holds old_text before the run
        const char* side;             // the name made in the way
        Make make;                    // what is made there
        std::string told;             // after "Error writing file <target>\n"
        const std::string* new_side;  // what <target>.NEW then holds (null: what was in the
                                      // way; &none: no such file)
    };
    const std::string stale = "stale";
    const std::string none;
    const std::string locked_reason = std::strerror(root ? EPERM : EACCES);
    const Case cases[] = {
        {"a folder at .NEW, no old file", false, "s.kvs", false, "s.kvs.NEW", Make::Folder,
         "'s.kvs.NEW' is in the way: it is a folder, which the export never replaces.\n"
         "Nothing is written to s.kvs.\n",
         nullptr},
        {"a FIFO at .NEW", false, "s.kvs", true, "s.kvs.NEW", Make::Fifo,
         "'s.kvs.NEW' is in the way: it is a FIFO, which the export never replaces.\n" + as_it_was,
         nullptr},
        {"a FIFO at .bak", false, "s.kvs", true, "s.kvs.bak", Make::Fifo,
         "'s.kvs.bak' is in the way: it is a FIFO, which the export never replaces.\n" + kept +
             as_it_was,
         &exported},
        {"a stale .NEW in a folder that may not be changed", false, "d/s.kvs", true, "d/s.kvs.NEW",
         Make::Stale,
         "'d/s.kvs.NEW' is in the way and cannot be removed: " + locked_reason +
             ".\nd/s.kvs is left as it was.\n",
         &stale},
        {"a folder that may not be changed", false, "d/s.kvs", true, "d", Make::Locked,
         "'d/s.kvs.NEW' could not be made: " + locked_reason + ".\nd/s.kvs is left as it was.\n",
         &none},
        {"a folder that may not be changed, no old file", false, "d/s.kvs", false, "d",
         Make::Locked,
         "'d/s.kvs.NEW' could not be made: " + locked_reason +
             ".\nNothing is written to d/s.kvs.\n",
         &none},
        {"a full disk", false, "s.kvs", true, "s.kvs.NEW", Make::SizeLimit,
         "'s.kvs.NEW' could not be written: File too large.\n" + as_it_was, &none},
        {"a read-only file system", true, "d/s.kvs", true, "d", Make::ReadOnly,
         "'d/s.kvs': Read-only file system.\nd/s.kvs is left as it was.\n", &none},
        {"a read-only file system, no old file", true, "d/s.kvs", false, "d", Make::ReadOnly,
         "'d/s.kvs.NEW' could not be made: Read-only file system.\nNothing is written to "
         "d/s.kvs.\n",
         &none},
        {"an immutable .bak", true, "s.kvs", true, "s.kvs.bak", Make::Immutable,
         "'s.kvs.bak' is in the way and cannot be removed: Operation not permitted.\n" + kept +
             as_it_was,
         &exported},
        {"an immutable old file", true, "s.kvs", true, "s.kvs", Make::Immutable,
         "'s.kvs': Operation not permitted.\n" + as_it_was, &none},
        {"an immutable old file of two names", true, "s.kvs", true, "s.kvs", Make::HardLink,
         "'s.kvs': Operation not permitted.\n" + as_it_was, &none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needs_root && !root) continue;  // as the superuser, every case runs
        ScratchDir place;
        ASSERT_FALSE(place.path().empty());
        Immutable immutable;  // made changeable again before the folder goes
        const std::string target = place.file(c.target);
        const std::string folder = target.substr(0, target.find_last_of('/'));
        if (folder != place.path()) {
            ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        }
        if (c.old_file) spill(target, old_text);
        const std::string side = place.file(c.side);
        RunStreams streams;
        switch (c.make) {
            case Make::Folder: ASSERT_EQ(::mkdir(side.c_str(), 0700), 0); break;
            case Make::Fifo: ASSERT_EQ(::mkfifo(side.c_str(), 0600), 0); break;
            case Make::Stale: spill(side, stale); [[fallthrough]];
            case Make::Locked:
                if (root) {
                    ASSERT_TRUE(immutable.add(folder))
                        << "the superuser may make a folder immutable";
                } else {
                    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
                }
                break;
            case Make::HardLink:
                ASSERT_EQ(::link(side.c_str(), place.file("other.kvs").c_str()), 0);
                [[fallthrough]];
            case Make::Immutable:
                if (!std::filesystem::exists(side)) spill(side, "b");
                ASSERT_TRUE(immutable.add(side)) << "the superuser may make a file immutable";
                break;
            case Make::SizeLimit: streams.file_size_limit = 4096; break;
            case Make::ReadOnly:
                // The folder mounted read-only on itself, for the run only.
                streams.program = "/usr/bin/unshare";
                break;
        }
        std::vector<std::string> args = {"-q", "-s", "", "-x", c.target};
        if (c.make == Make::ReadOnly) {
            args.insert(args.begin(), {"-m", "sh", "-c",
                                       "mount --bind d d && mount -o remount,bind,ro d && "
                                       "exec \"$0\" \"$@\"",
                                       VANTREL_BINARY});
        }
        const RunResult r = run_vantrel(place, args, streams);
        EXPECT_EQ(r.exit_code, 2) << r.err;
        EXPECT_EQ(r.err, std::string("Error writing file ") + c.target + "\n" + c.told);
        if (c.old_file) {
            EXPECT_EQ(slurp(target), old_text) << "the old file stays as it was";
        } else {
            EXPECT_FALSE(std::filesystem::exists(target));
        }
        if (c.new_side == &none) {
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(target + ".NEW")));
        } else if (c.new_side != nullptr) {
            EXPECT_TRUE(slurp(target + ".NEW") == *c.new_side);
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(target + ".NEW") ||
                        std::filesystem::is_fifo(target + ".NEW"))
                << "what was in the way stays";
        }
        if (!root) ::chmod(folder.c_str(), 0700);
    }
}

TEST_F(SettingsRun, AnExportToANameOfAnyValidLengthIsMade) {
    // 255 bytes, the longest name a folder takes, leave no room for ".NEW":
    // the export is made and made again over itself, and leaves only it.
    const std::string name = std::string(251, 'n') + ".kvs";
    for (const char* round : {"made", "made over the old file"}) {
        SCOPED_TRACE(round);
        const RunResult r = run_vantrel(dir, {"-q", "-s", "", "-x", name});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(slurp(dir.file(name)).rfind("[AM Transmitter]\r\n", 0), 0u);
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            names.insert(e.path().filename().string());
        EXPECT_EQ(names.count(name), 1u);
        for (const std::string& n : names) {
            EXPECT_TRUE(n == name || n[0] == '.' || n == "in.wav") << n;
        }
    }
}

// The extended attributes of a file (its access list among them), by name.
std::map<std::string, std::string> attributes_of(const std::string& path) {
    std::map<std::string, std::string> out;
    std::string names(65536, '\0');
    const ssize_t size = ::llistxattr(path.c_str(), names.data(), names.size());
    if (size <= 0) return out;
    names.resize(static_cast<std::size_t>(size));
    for (std::size_t at = 0; at < names.size(); at += std::strlen(names.c_str() + at) + 1) {
        std::string value(65536, '\0');
        const ssize_t n = ::lgetxattr(path.c_str(), names.c_str() + at, value.data(), value.size());
        value.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        out[names.c_str() + at] = value;
    }
    return out;
}

// An access list as the system stores it: the owner rw, another user
// (12345) rw, the group r, the mask rw, the others r, which a file's mode
// shows as 0664.
std::string access_list_664() {
    std::string bytes;
    auto put = [&bytes](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    put(2, 4);  // the format's version
    const uint32_t none = 0xffffffffu;
    const uint32_t entries[][3] = {
        {0x01, 6, none}, {0x02, 6, 12345}, {0x04, 4, none}, {0x10, 6, none}, {0x20, 4, none}};
    for (const auto& e : entries) {
        put(e[0], 2);
        put(e[1], 2);
        put(e[2], 4);
    }
    return bytes;
}

// What an export over a file with extended attributes finds there.
enum class Attributes {
    None,
    // An access list and a user attribute, which the user may give its own
    // file.
    AccessListAndNote,
    // Those and an attribute of the security namespace, which only the
    // superuser may set: the user's new file cannot get it.
    OneTheUserMayNotSet,
};

// Gives the file the attributes of `kind`; false where its file system
// takes neither an access list nor a user attribute.
bool give_attributes(const std::string& path, Attributes kind) {
    if (kind == Attributes::None) return true;
    const std::string list = access_list_664();
    const bool listed =
        ::setxattr(path.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) == 0;
    EXPECT_TRUE(listed || errno == ENOTSUP || errno == EOPNOTSUPP) << std::strerror(errno);
    const bool noted = ::setxattr(path.c_str(), "user.note", "x", 1, 0) == 0;
    EXPECT_TRUE(noted || errno == ENOTSUP || errno == EOPNOTSUPP) << std::strerror(errno);
    if (kind == Attributes::OneTheUserMayNotSet) {
        EXPECT_EQ(::setxattr(path.c_str(), "security.vantrel_test", "y", 1, 0), 0)
            << "the superuser sets a security attribute: " << std::strerror(errno);
    }
    return listed || noted;
}

TEST_F(SettingsRun, AnExportReplacesNoFileItsUserMayNotWrite) {
    // As cp does, an export refuses a file that its user may not write,
    // though the folder is the user's and would let the renames through;
    // a file of another user that the user may write is replaced, and the
    // console says that its owner could not be kept. A file that its user
    // may write but not read is the old file all the same: the new one
    // keeps its mode, and another user's gets the line on its owner; one it
    // may neither read nor write is refused. The
    // new file keeps the old one's extended attributes, its access list
    // among them, and the
    // console names one that could not be kept. A folder that its user may
    // write but not read takes the export as it takes a copy. The superuser
    // may write anything: it runs the program as the user "nobody" (65534),
    // in a folder of that user's; another user tests as itself, where files
    // of another owner cannot be made. In a sticky folder of the
    // superuser's (as /tmp is), another user's file may not be renamed, nor
    // the user's own over another user's backup, which the console then
    // names as in the way: the save fails: the old file and the earlier
    // backup stay as they were, and the new settings stay in ".NEW", which
    // the console names.
    const bool root = ::geteuid() == 0;
    constexpr int64_t kNobody = 65534;
    const std::string exported = defaults();
    ASSERT_FALSE(exported.empty());
    struct Case {
        const char* name;
        mode_t mode;
        bool other_owner;  // the file is the superuser's, not the running user's
        int exit_code;
        const char* told;           // the console, "%s" for the running user's name
        mode_t folder_mode = 0700;  // of the folder that holds r.kvs
        bool old_file = true;       // r.kvs is there before the run
        Attributes attributes = Attributes::None;
        bool earlier_backup = false;      // the running user's own r.kvs.bak is there
        bool root_folder = false;         // the folder is the superuser's, not the running user's
        bool backup_other_owner = false;  // the earlier r.kvs.bak is the superuser's
    };
    const char* const not_renamed =
        "Error writing file r.kvs\n'r.kvs' could not be renamed to 'r.kvs.bak': Operation not "
        "permitted.\nThe new settings are kept in r.kvs.NEW.\nr.kvs is left as it was.\n";
    const Case cases[] = {
        {"the user's own read-only file", 0444, false, 2,
         "Error writing file r.kvs\n'r.kvs': Permission denied.\nr.kvs is left as it was.\n"},
        {"the user's own file", 0644, false, 0, ""},
        {"another user's file", 0644, true, 2,
         "Error writing file r.kvs\n'r.kvs': Permission denied.\nr.kvs is left as it was.\n"},
        {"another user's file that anyone may write", 0666, true, 0,
         "'r.kvs' now belongs to user %s: its owner (user root, group root) could not be "
         "kept.\n"},
        {"the user's own file that it may write but not read", 0200, false, 0, ""},
        {"the user's own file that it may neither read nor write", 0000, false, 2,
         "Error writing file r.kvs\n'r.kvs': Permission denied.\nr.kvs is left as it was.\n"},
        {"another user's file that anyone may write but not read", 0622, true, 0,
         "'r.kvs' now belongs to user %s: its owner (user root, group root) could not be "
         "kept.\n"},
        {"a file in a folder its user may write but not read", 0644, false, 0, "", 0300},
        {"a new file in a folder its user may write but not read", 0644, false, 0, "", 0300, false},
        {"a file with an access list and a user attribute", 0664, false, 0, "", 0700, true,
         Attributes::AccessListAndNote},
        {"a file with an attribute its user may not set", 0664, false, 0,
         "'r.kvs' lacks the extended attribute security.vantrel_test of the file it replaced: "
         "it could not be kept (Operation not permitted).\n",
         0700, true, Attributes::OneTheUserMayNotSet},
        {"another user's file that anyone may write, in a sticky folder, beside the user's own "
         "backup",
         0666, true, 2, not_renamed, 01777, true, Attributes::None, true, true},
        {"another user's file that anyone may write, in a sticky folder", 0666, true, 2,
         not_renamed, 01777, true, Attributes::None, false, true},
        // There the user's own file may be moved, but not over another
        // user's backup: that backup is what is in the way.
        {"the user's own file in a sticky folder, beside another user's backup", 0644, false, 2,
         "Error writing file r.kvs\n'r.kvs.bak' is in the way and cannot be removed: Operation "
         "not permitted.\nThe new settings are kept in r.kvs.NEW.\nr.kvs is left as it was.\n",
         01777, true, Attributes::None, true, true, true},
        {"another user's file that anyone may write, in a sticky folder, beside another user's "
         "backup",
         0666, true, 2, not_renamed, 01777, true, Attributes::None, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the superuser makes another's file.
        if ((c.other_owner || c.backup_other_owner) && !root) continue;
        if (c.attributes == Attributes::OneTheUserMayNotSet && !root) {
            ADD_FAILURE() << "only the superuser sets an attribute its user may not";
            continue;
        }
        ScratchDir place;
        ASSERT_FALSE(place.path().empty());
        RunStreams streams;
        const std::string target = place.file("r.kvs");
        if (c.old_file) spill(target, "old\n");
        if (root) {
            streams.as_user = kNobody;
            streams.as_group = kNobody;
            if (!c.root_folder) {
                ASSERT_EQ(::chown(place.path().c_str(), kNobody, kNobody), 0);
            }
            if (!c.other_owner && c.old_file) {
                ASSERT_EQ(::chown(target.c_str(), kNobody, kNobody), 0);
            }
        }
        if (c.old_file) {
            ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
            if (!give_attributes(target, c.attributes)) continue;  // a file system without any
        }
        if (c.earlier_backup) {
            spill(target + ".bak", "backup\n");
            if (root && !c.backup_other_owner) {
                ASSERT_EQ(::chown((target + ".bak").c_str(), kNobody, kNobody), 0);
            }
        }
        const std::map<std::string, std::string> attributes = attributes_of(target);
        struct stat before {};
        ASSERT_EQ(::stat(target.c_str(), &before) == 0, c.old_file);
        ASSERT_EQ(::chmod(place.path().c_str(), c.folder_mode), 0);
        const RunResult r = run_vantrel(place, {"-q", "-s", "", "-x", "r.kvs"}, streams);
        ASSERT_EQ(::chmod(place.path().c_str(), 0700), 0);
        EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
        std::string told = c.told;
        if (const std::size_t at = told.find("%s"); at != std::string::npos) {
            const passwd* p = ::getpwuid(static_cast<uid_t>(kNobody));
            const group* g = ::getgrgid(static_cast<gid_t>(kNobody));
            ASSERT_TRUE(p != nullptr && g != nullptr);
            told.replace(at, 2, std::string(p->pw_name) + ", group " + g->gr_name);
        }
        EXPECT_EQ(r.err, told);
        struct stat after {};
        ASSERT_EQ(::stat(target.c_str(), &after), 0);
        if (c.old_file) {
            EXPECT_EQ(after.st_mode & 07777, c.mode) << "the mode is kept";
        }
        std::map<std::string, std::string> kept = attributes;
        if (c.attributes == Attributes::OneTheUserMayNotSet) kept.erase("security.vantrel_test");
        EXPECT_TRUE(attributes_of(target) == kept) << "the attributes are kept";
        const uid_t user = root ? static_cast<uid_t>(kNobody) : ::geteuid();
        // A user other than the superuser reads a file it may not read once
        // it lets itself.
        if (!root && (after.st_mode & 0400) == 0) ::chmod(target.c_str(), after.st_mode | 0400);
        if (c.exit_code == 0) {
            EXPECT_TRUE(slurp(target) == exported);
            EXPECT_EQ(after.st_uid, c.other_owner || !c.old_file ? user : before.st_uid);
        } else {
            EXPECT_EQ(slurp(target), "old\n") << "the file is left as it was";
            EXPECT_EQ(after.st_uid, before.st_uid);
            EXPECT_EQ(after.st_ino, before.st_ino) << "the very file, not a copy";
        }
        if (c.root_folder) {
            EXPECT_TRUE(slurp(target + ".NEW") == exported) << "the new settings, whole";
        } else {
            EXPECT_FALSE(std::filesystem::exists(target + ".NEW"));
        }
        if (c.earlier_backup) {
            EXPECT_EQ(slurp(target + ".bak"), "backup\n") << "the earlier backup is kept";
        } else {
            EXPECT_FALSE(std::filesystem::exists(target + ".bak"));
        }
    }
}

TEST_F(SettingsRun, AStopWhileTheExportWaitsForItsReaderLeavesTheOutputAlone) {
    // An export into a FIFO waits for the FIFO's reader; a stop signal then
    // ends the run by the signal, with no error for the export, and the
    // console says what the audio output holds: what it held before.
    ASSERT_EQ(::mkfifo(dir.file("pipe.kvs").c_str(), 0600), 0);
    spill(dir.file("out.wav"), "the user's own file");
    const Started run = start_vantrel(dir, {"-x", "pipe.kvs", "in.wav", "out.wav"});
    EXPECT_TRUE(wait_while_running(run, [&] {
        return slurp(run.err_path).find("Saving current settings to pipe.kvs\n") !=
               std::string::npos;
    }));
    ::kill(run.pid, SIGINT);
    // A signal that came before the export's open, which then waits on,
    // finds its reader here; the export then goes into the FIFO whole.
    const int reader = ::open(dir.file("pipe.kvs").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    Drain drain(reader);
    const RunResult r = finish_vantrel(run);
    const int unblock = ::open(dir.file("pipe.kvs").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (unblock >= 0) ::close(unblock);
    const std::string got = drain.finish();
    EXPECT_EQ(r.signal, SIGINT) << r.err;
    EXPECT_NE(r.err.find("out.wav is left as it was.\n"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Error writing file"), std::string::npos) << r.err;
    EXPECT_EQ(slurp(dir.file("out.wav")), "the user's own file");
    EXPECT_EQ(what_is(dir.file("pipe.kvs")), "fifo");
    EXPECT_TRUE(got.empty() || got.rfind("[", 0) == 0) << got.substr(0, 40);
}

TEST_F(SettingsRun, AnExportIntoAStreamSaysWhatTheStreamGot) {
    // An export into a stream that takes no more (its reader stopped
    // reading once the pipe was full) hears a stop signal as the audio
    // output does: within its bound the run ends by the signal, and a line
    // says how much of the settings the stream got. An export into a
    // stream that fails (the reader left, a full device) says it after the
    // error. The runs go at once, so that their bounds after the stop
    // overlap; without one each would wait for its reader for ever.
    ::signal(SIGPIPE, SIG_IGN);
    constexpr int kPipeBytes = 65536;
    enum class Out { Fifo, Pipe, PipeWithoutReader, Console };
    enum class Then { Stop, ReaderLeaves, Nothing };
    struct Case {
        const char* name;
        const char* program;
        std::vector<std::string> args;
        Out out;
        Then then;
        int exit_code;     // -1: ended by SIGTERM
        std::string told;  // "%N": the size of the settings exported
    };
    const std::string got = "got the first 65536 of the settings' %N bytes, written before ";
    const std::vector<std::string> settings = {"-q", "-s", ""};
    auto with = [&settings](std::vector<std::string> args) {
        args.insert(args.begin(), settings.begin(), settings.end());
        return args;
    };
    const Case cases[] = {
        {"a FIFO whose reader reads nothing", VANTREL_BINARY, with({"-x", "pipe.kvs"}), Out::Fifo,
         Then::Stop, -1, "pipe.kvs " + got + "the stop signal.\n"},
        {"standard output on such a pipe", VANTREL_BINARY, with({"-x", "/dev/stdout"}), Out::Pipe,
         Then::Stop, -1, "/dev/stdout " + got + "the stop signal.\n"},
        {"standard output through its descriptor, before the audio", VANTREL_BINARY,
         with({"in.wav", "/dev/null", "-X", "/proc/self/fd/1"}), Out::Pipe, Then::Stop, -1,
         "/proc/self/fd/1 " + got + "the stop signal.\n/dev/null is left as it was.\n"},
        {"the tap's export to standard output", VANTREL_FMTAP_BINARY, with({"-x", "/dev/stdout"}),
         Out::Pipe, Then::Stop, -1, "/dev/stdout " + got + "the stop signal.\n"},
        {"a reader that leaves once the pipe is full", VANTREL_BINARY, with({"-x", "/dev/stdout"}),
         Out::Pipe, Then::ReaderLeaves, 2,
         "Error writing file /dev/stdout\n'/dev/stdout': Broken pipe.\n/dev/stdout " + got +
             "the error.\n"},
        {"a pipe without reader", VANTREL_BINARY, with({"-x", "/dev/stdout"}),
         Out::PipeWithoutReader, Then::Nothing, 2,
         "Error writing file /dev/stdout\n'/dev/stdout': Broken pipe.\nNothing was sent to "
         "/dev/stdout.\n"},
        {"a full device", VANTREL_BINARY, with({"-x", "/dev/full"}), Out::Console, Then::Nothing, 2,
         "Error writing file /dev/full\n'/dev/full': No space left on device.\nNothing was sent "
         "to /dev/full.\n"},
    };
    struct Live {
        std::unique_ptr<ScratchDir> place = std::make_unique<ScratchDir>();
        int reader = -1;
        Started run;
        std::string told;
    };
    std::vector<Live> live(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        Live& l = live[i];
        ASSERT_FALSE(l.place->path().empty());
        std::filesystem::copy_file(dir.file("in.wav"), l.place->file("in.wav"));
        // The size of the same export into a file.
        RunStreams streams;
        streams.program = c.program;
        std::vector<std::string> to_file = c.args;
        to_file.back() = "size.kvs";
        ASSERT_EQ(run_vantrel(*l.place, to_file, streams).exit_code, 0);
        l.told = c.told;
        if (const std::size_t at = l.told.find("%N"); at != std::string::npos)
            l.told.replace(at, 2, std::to_string(slurp(l.place->file("size.kvs")).size()));
        ASSERT_GT(slurp(l.place->file("size.kvs")).size(), std::size_t(kPipeBytes));
        int write_end = -1;
        if (c.out == Out::Fifo) {
            ASSERT_EQ(::mkfifo(l.place->file("pipe.kvs").c_str(), 0600), 0);
            l.reader = ::open(l.place->file("pipe.kvs").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        } else if (c.out != Out::Console) {
            int fds[2];
            ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
            l.reader = fds[0];
            write_end = fds[1];
            streams.stdout_fd = write_end;
            if (c.out == Out::PipeWithoutReader) {
                ::close(l.reader);
                l.reader = -1;
            }
        }
        if (l.reader >= 0) {
            ASSERT_EQ(::fcntl(l.reader, F_SETPIPE_SZ, kPipeBytes), kPipeBytes);
        }
        l.run = start_vantrel(*l.place, c.args, streams);
        if (write_end >= 0) ::close(write_end);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        Live& l = live[i];
        if (c.then == Then::Nothing) continue;
        EXPECT_TRUE(wait_while_running(l.run, [&l] {
            int held = 0;
            return ::ioctl(l.reader, FIONREAD, &held) == 0 && held >= kPipeBytes;
        })) << slurp(l.run.err_path);
        if (c.then == Then::Stop) {
            ::kill(l.run.pid, SIGTERM);
        } else {
            ::close(l.reader);
            l.reader = -1;
        }
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        Live& l = live[i];
        bool hung = false;
        const RunResult r = finish_vantrel_within(l.run, 60, hung);
        if (l.reader >= 0) ::close(l.reader);
        EXPECT_FALSE(hung) << "the run did not end";
        EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
        EXPECT_EQ(r.signal, c.exit_code < 0 ? SIGTERM : 0) << r.err;
        EXPECT_EQ(r.err, l.told);
    }
}

TEST_F(SettingsRun, FullVerboseListsEveryReadValue) {
    const std::string changed = replaced(defaults(), "\r\nExtra loudness - Enabled=0\r\n",
                                         "\r\nExtra loudness - Enabled=1\r\n");
    spill(dir.file("changed.kvs"), changed);
    const RunResult r = run_vantrel(dir, {"-V", "-s", "changed.kvs", "in.wav", "out.wav"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const std::string rule(76, '=');
    const std::string open = "VERBOSE INFO:\n" + rule + "\n";
    const std::size_t from = r.err.find(open);
    ASSERT_NE(from, std::string::npos) << r.err;
    const std::size_t to = r.err.find(rule + "\n\n", from + open.size());
    ASSERT_NE(to, std::string::npos) << r.err;
    const auto listed = lines_of(r.err.substr(from + open.size(), to - from - open.size()));
    ASSERT_FALSE(listed.empty());
    for (const std::string& line : listed) {
        const std::size_t colon = line.find(':');
        const std::size_t equals = line.find(" = ");
        EXPECT_TRUE(colon != std::string::npos && equals != std::string::npos && colon < equals)
            << line;
    }
    EXPECT_NE(std::find(listed.begin(), listed.end(), "Common:Extra loudness - Enabled = 1"),
              listed.end());
}

// The two attack times named "Attack (time to drop 86%% in ms)", of the
// single-band and of the post-AGC compressor, keep both percent signs
// wherever a name is written: the -V list of what a file set, the export of
// that file and the export of a preset whose body sets them. A file's line
// reads in either spelling (builds before wrote the single-band one with one
// sign, as the per-band attack names print); a section that holds both takes
// the one as written, in whichever order they come and however often the
// section is named, and the console names the one-sign line, which sets
// nothing (it said nothing, though a later line of a key wins elsewhere).
TEST_F(SettingsRun, DoubledPercentNamesKeepBothSignsAndReadEitherSpelling) {
    const std::string two = "Attack (time to drop 86%% in ms)";
    const std::string one = "Attack (time to drop 86% in ms)";
    const std::string sb2 = "Singleband Compressor 2";
    const std::string pac = "Post Agc Compressor";
    struct Case {
        std::string what;
        std::string section;
        std::string file;   // the settings file; empty: the preset instead
        std::string value;  // what the export (and -V) gives
        std::string told;   // the line on the one-sign line after its section ("" for none)
    };
    const std::string passed_over = " sets nothing: the section also holds " + two +
                                    "=7, the spelling an export writes, which is read instead; "
                                    "used as 7";
    const Case cases[] = {
        {"single-band, two signs", sb2, kvs({"[" + sb2 + "]", two + "=123"}), "123", ""},
        {"single-band, one sign", sb2, kvs({"[" + sb2 + "]", one + "=123"}), "123", ""},
        {"single-band, both", sb2, kvs({"[" + sb2 + "]", one + "=5", two + "=7"}), "7",
         one + "=5" + passed_over},
        {"single-band, the section named again for the one sign", sb2,
         kvs({"[" + sb2 + "]", two + "=7", "[Common]", "Post amplifier=1", "[" + sb2 + "]",
              one + "=5"}),
         "7", one + "=5" + passed_over},
        {"single-band, the section named again for the two signs", sb2,
         kvs({"[" + sb2 + "]", one + "=5", "[" + sb2 + "]", two + "=7"}), "7",
         one + "=5" + passed_over},
        {"single-band one sign, post-AGC two signs: each its own", sb2,
         kvs({"[" + sb2 + "]", one + "=123", "[" + pac + "]", two + "=7"}), "123", ""},
        {"post-AGC, two signs", pac, kvs({"[" + pac + "]", two + "=77"}), "77", ""},
        {"post-AGC, one sign", pac, kvs({"[" + pac + "]", one + "=77"}), "77", ""},
        {"post-AGC, both", pac, kvs({"[" + pac + "]", two + "=7", one + "=5"}), "7",
         one + "=5" + passed_over},
        {"post-AGC, the section named again for the one sign", pac,
         kvs({"[" + pac + "]", two + "=7", "[" + pac + "]", one + "=5"}), "7",
         one + "=5" + passed_over},
        {"single-band, preset body", sb2, "", "56.254867554", ""},
        {"post-AGC, preset body", pac, "", "63.622817993", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = {"-p", "WEB/0x2013", "-x", "out.kvs"};
        if (!c.file.empty()) {
            spill(dir.file("in.kvs"), c.file);
            args = {"-V", "-s", "in.kvs", "-x", "out.kvs"};
        }
        const RunResult r = run_vantrel(dir, args);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        const auto exported = settings_of(slurp(dir.file("out.kvs")));
        const auto kept = exported.find({c.section, two});
        EXPECT_EQ(kept != exported.end() ? kept->second : "(absent)", c.value);
        EXPECT_EQ(exported.count({c.section, one}), 0U);
        if (c.file.empty()) continue;
        const auto listed = lines_of(r.err);
        EXPECT_NE(std::find(listed.begin(), listed.end(), c.section + ":" + two + " = " + c.value),
                  listed.end())
            << r.err;
        EXPECT_EQ(r.err.find(c.section + ":" + one), std::string::npos) << r.err;
        std::size_t lines_setting_nothing = 0;
        for (const std::string& line : listed)
            lines_setting_nothing += line.find(" sets nothing") != std::string::npos ? 1 : 0;
        EXPECT_EQ(lines_setting_nothing, c.told.empty() ? 0U : 1U) << r.err;
        if (!c.told.empty()) {
            EXPECT_NE(
                std::find(listed.begin(), listed.end(), "Settings: [" + c.section + "] " + c.told),
                listed.end())
                << r.err;
        }
    }
}

// A line whose key is a setting's key but for blanks (spaces or tabs) at
// its ends, before the key or before the "=", names no setting: a blank is
// part of the key. It sets nothing, as before, and the console names it,
// in a quiet run too, with the key it nearly is and the value the row is
// used with (it said nothing, and the run used the reset value), in the
// file given with -s as in the default settings file. Blanks
// after the "=" are the value's own: a number reads through them, a text
// keeps them, and such a line sets its row without a word. A stored
// password's text is not shown; a key that two settings share is told
// once; a key that is no setting's key but for blanks (a misspelt one) is
// still passed over without a word.
TEST_F(SettingsRun, ALineWhoseKeyIsASettingsButForBlanksIsToldWithThatKey) {
    const std::string valid = "Post amplifier - Limit at 0 dB=1";  // a line that names a setting
    const std::string pa = "the setting's key is \"Post amplifier\", without the ";
    const std::string ps =
        "2s:VAN/2s:TREL/1=1.5s,2..-2=2t,-1=1.5s:<WWW.VANTREL.INVALID/1s:\\Th\\:"
        "\\T02m\\:\\T02s/1s:\\Th.\\T02m\\:\\T02s/1s:\\Th\\:\\T02m\\:\\T02s";
    const std::string two = "Attack (time to drop 86%% in ms)";
    const std::string one = "Attack (time to drop 86% in ms)";
    const std::string shared =
        "Don't ask if Zadozer Edovovuz bands must be reset when changing number of bands";
    struct Case {
        std::string what;
        std::string section;
        std::vector<std::string> lines;  // under the section, after a line that names a setting
        std::string told;                // after "Settings: [section] " ("" for no line)
        std::string key;                 // the setting whose export is checked
        std::string exported;
        bool alone = false;  // the file holds only the section and its lines
    };
    const Case cases[] = {
        {"a blank before '='",
         "Common",
         {"Post amplifier =0.46"},
         "Post amplifier =0.46 sets nothing: " + pa + "blank before '='; used as 1",
         "Post amplifier",
         "1"},
        {"blanks on both sides of '='",
         "Common",
         {"Post amplifier = 0.46"},
         "Post amplifier = 0.46 sets nothing: " + pa + "blank before '='; used as 1",
         "Post amplifier",
         "1"},
        {"two blanks before '='",
         "Common",
         {"Post amplifier  =0.46"},
         "Post amplifier  =0.46 sets nothing: " + pa + "blanks before '='; used as 1",
         "Post amplifier",
         "1"},
        {"a tab before '='",
         "Common",
         {"Post amplifier\t=0.46"},
         "Post amplifier\\t=0.46 sets nothing: " + pa + "blank before '='; used as 1",
         "Post amplifier",
         "1"},
        {"a blank before the key",
         "Common",
         {" Post amplifier=0.46"},
         " Post amplifier=0.46 sets nothing: " + pa + "blank before it; used as 1",
         "Post amplifier",
         "1"},
        {"a tab before the key",
         "Common",
         {"\tPost amplifier=0.46"},
         "\\tPost amplifier=0.46 sets nothing: " + pa + "blank before it; used as 1",
         "Post amplifier",
         "1"},
        {"blanks before the key and before '='",
         "Common",
         {"  Post amplifier\t= 0.46"},
         "  Post amplifier\\t= 0.46 sets nothing: " + pa +
             "blanks before it and before '='; used as 1",
         "Post amplifier",
         "1"},
        {"the line alone in its file",
         "Common",
         {"Post amplifier = 0.46"},
         "Post amplifier = 0.46 sets nothing: " + pa + "blank before '='; used as 1",
         "Post amplifier",
         "1",
         true},
        {"beside the line as written",
         "Common",
         {"Post amplifier=0.5", "Post amplifier =0.46"},
         "Post amplifier =0.46 sets nothing: " + pa + "blank before '='; used as 0.5",
         "Post amplifier",
         "0.5"},
        {"a blank after '='",
         "Common",
         {"Post amplifier= 0.46"},
         "",
         "Post amplifier",
         "0.460000008"},
        {"a tab after '='",
         "Common",
         {"Post amplifier=\t0.46"},
         "",
         "Post amplifier",
         "0.460000008"},
        {"a blank after the value",
         "Common",
         {"Post amplifier=0.46 "},
         "",
         "Post amplifier",
         "0.460000008"},
        {"a misspelt key", "Common", {"Post amplfier =0.46"}, "", "Post amplifier", "1"},
        {"a switch",
         "Final Limiter",
         {"Enabled =1"},
         "Enabled =1 sets nothing: the setting's key is \"Enabled\", without the blank before "
         "'='; used as 0 (off)",
         "Enabled",
         "0"},
        {"a list",
         "Common",
         {"Latency (samples) =2048"},
         "Latency (samples) =2048 sets nothing: the setting's key is \"Latency (samples)\", "
         "without the blank before '='; used as 4096",
         "Latency (samples)",
         "4096"},
        {"a text",
         "FM Transmitter",
         {"RDS PS text =RADIO"},
         "RDS PS text =RADIO sets nothing: the setting's key is \"RDS PS text\", without the "
         "blank before '='; used as " +
             ps,
         "RDS PS text",
         ps},
        {"a text after a blank after '='",
         "FM Transmitter",
         {"RDS PS text= RADIO"},
         "",
         "RDS PS text",
         " RADIO"},
        {"the stored password",
         "Vantrel Configuration",
         {"Password =secret"},
         "Password =(a text not shown) sets nothing: the setting's key is \"Password\", without "
         "the blank before '='; used as (a text not shown)",
         "Password",
         ""},
        {"a curve's later point",
         "Equalizer",
         {"PEQ 1016 Hz =3"},
         "PEQ 1016 Hz =3 sets nothing: the setting's key is \"PEQ 1016 Hz\", without the blank "
         "before '='; used as 0",
         "PEQ 1016 Hz",
         "0"},
        {"a name with two percent signs",
         "Singleband Compressor 2",
         {two + " =5"},
         two + " =5 sets nothing: the setting's key is \"" + two +
             "\", without the blank before '='; used as 4",
         two,
         "4"},
        {"a key two settings share: told once",
         "Vantrel Configuration",
         {" " + shared + "=1"},
         " " + shared + "=1 sets nothing: the setting's key is \"" + shared +
             "\", without the blank before it; used as 0 (off)",
         shared,
         "0"},
        {"its one-sign spelling",
         "Singleband Compressor 2",
         {" " + one + "=5"},
         " " + one + "=5 sets nothing: the setting's key is \"" + one +
             "\", without the blank before it; used as 4",
         two,
         "4"},
    };
    // The file given with -s, and the default settings file in the home
    // folder (the program's HOME is the test's folder).
    for (const bool given : {true, false}) {
        const std::string file = given ? "s.kvs" : dir.file("dsp_vantrel.ini");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what + (given ? ", -s" : ", ~/dsp_vantrel.ini"));
            std::string text = c.alone ? "" : kvs({"[Common]", valid});
            text += "[" + c.section + "]\r\n";
            for (const std::string& line : c.lines) text += line + "\r\n";
            spill(given ? dir.file(file) : file, text);
            std::filesystem::remove(dir.file("e.kvs"));
            std::vector<std::string> args = {"-q", "-x", "e.kvs"};
            if (given) args.insert(args.begin() + 1, {"-s", file});
            const RunResult r = run_vantrel(dir, args);
            EXPECT_EQ(r.exit_code, 0) << r.err;
            std::string expected =
                c.told.empty() ? "" : "Settings: [" + c.section + "] " + c.told + "\n";
            if (c.alone) {
                expected += "Settings: '" + file +
                            "' sets nothing: no line of it names a setting (a settings file is "
                            "8-bit text of \"[section]\" and \"name=value\" lines, as -x writes "
                            "it); every stage stays switched off, as with an empty settings "
                            "file.\n";
            }
            EXPECT_EQ(after_start(r.err), expected);
            EXPECT_EQ(r.err.find("secret"), std::string::npos);
            const auto exported = settings_of(slurp(dir.file("e.kvs")));
            const auto kept = exported.find({c.section, c.key});
            EXPECT_EQ(kept != exported.end() ? kept->second : "(absent)", c.exported);
        }
        if (!given) std::filesystem::remove(file);
    }
}

// Exports edited by hand, one edit a row. A section header with blanks or
// a tab before its "[" is the header it is: the entries under it land in
// that section, not in the one before it (an indented [Final Limiter]'s
// "Enabled=0" once switched the FM transmitter off). A section or a key
// that is a known one but for letter case and blanks, or a key with ":"
// for "=", sets nothing, as before. Each is told in one line, in a quiet
// run too, naming the header, section or key it nearly is; lines that are
// near no name (a misspelt key, an older file's section, a comment) stay
// silent. The export read back is that of the file as the user meant it:
// the same export with the edited values, and without the lines that set
// nothing.
TEST_F(SettingsRun, EditedExportsReadEachLineUnderItsOwnHeaderAndTellTheNearMisses) {
    // The first line of the export that is `line`, replaced by `with` (one
    // or more lines; empty for none).
    struct Edit {
        std::string line;
        std::string with;
    };
    struct Value {
        std::string section;
        std::string key;
        const char* value;  // null: as in the export edited
    };
    enum class Base : uint8_t { Europe, Default };
    struct Case {
        std::string what;
        Base base;
        std::vector<Edit> edits;
        std::vector<Edit> as_meant;     // the file the edited one reads as, from the export
        std::vector<std::string> drop;  // sections left out of that file whole
        std::string told;               // "%L": the number of the first edited line
        std::vector<Value> values;      // in the export read back
    };
    const std::string post = "Post amplifier=0.920000017";  // the default preset's
    const std::string two = "Attack (time to drop 86%% in ms)";
    const std::string key_is = "sets nothing: the setting's key is \"Post amplifier\", ";
    const Case cases[] = {
        {"a blank before [Final Limiter]",
         Base::Europe,
         {{"[Final Limiter]", " [Final Limiter]"}},
         {},
         {},
         "Settings: line %L \" [Final Limiter]\" has a blank before its '[': read as the section "
         "[Final Limiter].\n",
         {{"Final Limiter", "Enabled", "0"}, {"FM Transmitter", "Enabled", "1"}}},
        {"a tab before [Pre Compressor]",
         Base::Europe,
         {{"[Pre Compressor]", "\t[Pre Compressor]"}},
         {},
         {},
         "Settings: line %L \"\\t[Pre Compressor]\" has a tab before its '[': read as the section "
         "[Pre Compressor].\n",
         {{"Pre Compressor", "Channel separation", nullptr},
          {"Post Agc Compressor", "Channel separation", nullptr}}},
        {"a blank before [Multiband Compressor 5]",
         Base::Europe,
         {{"[Multiband Compressor 5]", " [Multiband Compressor 5]"}},
         {},
         {},
         "Settings: line %L \" [Multiband Compressor 5]\" has a blank before its '[': read as the "
         "section [Multiband Compressor 5].\n",
         {{"Multiband Compressor 5", "Attack (time to drop 86% in ms) band 1", nullptr},
          {"Multiband Compressor 3", "Attack (time to drop 86% in ms) band 1", nullptr}}},
        {"a blank before [Common], a post amplifier edited",
         Base::Europe,
         {{"[Common]", " [Common]"}, {"Post amplifier=1", "Post amplifier=0.5"}},
         {{"Post amplifier=1", "Post amplifier=0.5"}},
         {},
         "Settings: line %L \" [Common]\" has a blank before its '[': read as the section "
         "[Common].\n",
         {{"Common", "Post amplifier", "0.5"}}},
        {"blanks and a tab before a header",
         Base::Default,
         {{"[Final Limiter]", "  \t[Final Limiter]"}},
         {},
         {},
         "Settings: line %L \"  \\t[Final Limiter]\" has 2 blanks and a tab before its '[': read "
         "as the section [Final Limiter].\n",
         {{"Final Limiter", "Enabled", "1"}, {"FM Transmitter", "Enabled", "0"}}},
        {"a blank before a header without ']'",
         Base::Europe,
         {{"[Final Limiter]", " [Final Limiter"}},
         {},
         {"Final Limiter"},
         "Settings: line %L \" [Final Limiter\" has a blank before its '[': read as the section "
         "with the empty name, as the line has no ']'.\nSettings: line %L \" [Final Limiter\" is "
         "read as the section with the empty name, as it has no ']', and its 6 name=value lines "
         "set nothing: the section is [Final Limiter]\n",
         {{"FM Transmitter", "Enabled", "1"}}},
        {"a blank before an older file's section",
         Base::Default,
         {{"[Common]", " [Preset info]\r\nName=Mine\r\n[Common]"}},
         {},
         {},
         "Settings: line %L \" [Preset info]\" has a blank before its '[': read as the section "
         "[Preset info].\n",
         {}},
        {"[stereo]",
         Base::Default,
         {{"[Stereo]", "[stereo]"}},
         {},
         {"Stereo"},
         "Settings: [stereo] is no section, and its 19 name=value lines set nothing: the section "
         "is [Stereo], in other letter case\n",
         {}},
        {"[stereo] with a key given twice: its lines counted",
         Base::Default,
         {{"[Stereo]", "[stereo]\r\nEnabled=0"}},
         {},
         {"Stereo"},
         "Settings: [stereo] is no section, and its 20 name=value lines set nothing: the section "
         "is [Stereo], in other letter case\n",
         {}},
        {"[ Stereo]",
         Base::Europe,
         {{"[Stereo]", "[ Stereo]"}},
         {},
         {"Stereo"},
         "Settings: [ Stereo] is no section, and its 19 name=value lines set nothing: the section "
         "is [Stereo], without the blank after '['\n",
         {}},
        {"[Stereo ]",
         Base::Default,
         {{"[Stereo]", "[Stereo ]"}},
         {},
         {"Stereo"},
         "Settings: [Stereo ] is no section, and its 19 name=value lines set nothing: the section "
         "is [Stereo], without the blank before ']'\n",
         {}},
        {"[Multiband  Compressor 3]",
         Base::Europe,
         {{"[Multiband Compressor 3]", "[Multiband  Compressor 3]"}},
         {},
         {"Multiband Compressor 3"},
         "Settings: [Multiband  Compressor 3] is no section, and its 631 name=value lines set "
         "nothing: the section is [Multiband Compressor 3], with one blank between \"Multiband\" "
         "and \"Compressor\" where the line has 2 blanks\n",
         {}},
        {"a blank before [ Stereo]",
         Base::Default,
         {{"[Stereo]", " [ Stereo]"}},
         {},
         {"Stereo"},
         "Settings: line %L \" [ Stereo]\" has a blank before its '[': read as the section [ "
         "Stereo].\nSettings: [ Stereo] is no section, and its 19 name=value lines set nothing: "
         "the section is [Stereo], without the blank after '['\n",
         {}},
        // A bracket left out or doubled: the line is read by the rule,
        // and named.
        {"[Final Limiter without ']'",
         Base::Europe,
         {{"[Final Limiter]", "[Final Limiter"}},
         {},
         {"Final Limiter"},
         "Settings: line %L \"[Final Limiter\" is read as the section with the empty name, as it "
         "has no ']', and its 6 name=value lines set nothing: the section is [Final Limiter]\n",
         {{"FM Transmitter", "Enabled", "1"}}},
        {"[Stereo without ']'",
         Base::Default,
         {{"[Stereo]", "[Stereo"}},
         {},
         {"Stereo"},
         "Settings: line %L \"[Stereo\" is read as the section with the empty name, as it has no "
         "']', and its 19 name=value lines set nothing: the section is [Stereo]\n",
         {}},
        {"[[Final Limiter]]",
         Base::Europe,
         {{"[Final Limiter]", "[[Final Limiter]]"}},
         {},
         {"Final Limiter"},
         "Settings: line %L \"[[Final Limiter]]\" is read as the section [[Final Limiter], and "
         "its 6 name=value lines set nothing: the section is [Final Limiter], with one '[' where "
         "the line has 2\n",
         {{"FM Transmitter", "Enabled", "1"}}},
        {"[[stereo] in other case",
         Base::Default,
         {{"[Stereo]", "[[stereo]"}},
         {},
         {"Stereo"},
         "Settings: line %L \"[[stereo]\" is read as the section [[stereo], and its 19 name=value "
         "lines set nothing: the section is [Stereo], in other letter case, with one '[' where "
         "the line has 2\n",
         {}},
        {"[FinalLimiter]",
         Base::Europe,
         {{"[Final Limiter]", "[FinalLimiter]"}},
         {},
         {"Final Limiter"},
         "Settings: [FinalLimiter] is no section, and its 6 name=value lines set nothing: the "
         "section is [Final Limiter], with one blank between \"Final\" and \"Limiter\" where the "
         "line has none\n",
         {{"FM Transmitter", "Enabled", "1"}}},
        {"Final Limiter] without '[': its lines read in the section before it",
         Base::Europe,
         {{"[Final Limiter]", "Final Limiter]"}},
         {{"[Final Limiter]", ""}},
         {},
         "Settings: line %L \"Final Limiter]\" is no header, as it does not begin with '[': the "
         "section is [Final Limiter], and the 6 name=value lines after it are read in [FM "
         "Transmitter], the section before it\n",
         {{"FM Transmitter", "Enabled", "0"}}},
        {"a noise profile's section in other case",
         Base::Default,
         {{"[PNR]", "[pnr normal]\r\nBlock size=0\r\n[PNR]"}},
         {},
         {},
         "Settings: [pnr normal] is no section, and its name=value line sets nothing: the "
         "section is [PNR Normal], in other letter case\n",
         {}},
        {"post amplifier=0.46",
         Base::Default,
         {{post, "post amplifier=0.46"}},
         {{post, ""}},
         {},
         "Settings: [Common] post amplifier=0.46 " + key_is + "in other letter case; used as 1\n",
         {{"Common", "Post amplifier", "1"}}},
        {"Post  amplifier=0.46",
         Base::Default,
         {{post, "Post  amplifier=0.46"}},
         {{post, ""}},
         {},
         "Settings: [Common] Post  amplifier=0.46 " + key_is +
             "with one blank between \"Post\" and \"amplifier\" where the line has 2 blanks; used "
             "as 1\n",
         {{"Common", "Post amplifier", "1"}}},
        {"a tab inside the key",
         Base::Default,
         {{post, "Post\tamplifier=0.46"}},
         {{post, ""}},
         {},
         "Settings: [Common] Post\\tamplifier=0.46 " + key_is +
             "with one blank between \"Post\" and \"amplifier\" where the line has a tab; used as "
             "1\n",
         {{"Common", "Post amplifier", "1"}}},
        {"Post amplifier:0.46",
         Base::Default,
         {{post, "Post amplifier:0.46"}},
         {{post, ""}},
         {},
         "Settings: [Common] Post amplifier:0.46 " + key_is +
             "with '=' after it where the line has ':'; used as 1\n",
         {{"Common", "Post amplifier", "1"}}},
        {"case, blanks inside and at its end, and ':' at once",
         Base::Default,
         {{post, "post  Amplifier :0.46"}},
         {{post, ""}},
         {},
         "Settings: [Common] post  Amplifier :0.46 " + key_is +
             "in other letter case, with one blank between \"Post\" and \"amplifier\" where the "
             "line has 2 blanks, without the blank before ':', with '=' after it where the line "
             "has ':'; used as 1\n",
         {{"Common", "Post amplifier", "1"}}},
        {"the one-sign attack with a blank, beside the two-sign line",
         Base::Default,
         {{"[Singleband Compressor 2]",
           "[Singleband Compressor 2]\r\nAttack (time to drop 86% in ms) =5"}},
         {},
         {},
         "Settings: [Singleband Compressor 2] Attack (time to drop 86% in ms) =5 sets nothing: "
         "the setting's key is \"Attack (time to drop 86% in ms)\", without the blank before "
         "'=', and written so it would still set nothing: the section also holds " +
             two + "=4, the spelling an export writes, which is read instead; used as 4\n",
         {{"Singleband Compressor 2", two, "4"}}},
        // Every kind of row: a switch, a list, a hex number, a text, a curve
        // point, a whole number, a hidden text.
        {"a switch's key in other case",
         Base::Default,
         {{"Enabled=1", "ENABLED=0"}},
         {{"Enabled=1", ""}},
         {},
         "Settings: [Declipper] ENABLED=0 sets nothing: the setting's key is \"Enabled\", in "
         "other letter case; used as 0 (off)\n",
         {{"Declipper", "Enabled", "0"}}},
        {"a list's key with two blanks inside",
         Base::Default,
         {{"Latency (samples)=4096", "Latency  (samples)=2048"}},
         {{"Latency (samples)=4096", ""}},
         {},
         "Settings: [Common] Latency  (samples)=2048 sets nothing: the setting's key is "
         "\"Latency (samples)\", with one blank between \"Latency\" and \"(samples)\" where the "
         "line has 2 blanks; used as 4096\n",
         {{"Common", "Latency (samples)", "4096"}}},
        {"a hex number's key in other case",
         Base::Default,
         {{"RDS PI=65535", "rds pi=1234"}},
         {{"RDS PI=65535", ""}},
         {},
         "Settings: [FM Transmitter] rds pi=1234 sets nothing: the setting's key is \"RDS PI\", "
         "in other letter case; used as 65535\n",
         {{"FM Transmitter", "RDS PI", "65535"}}},
        {"a text's key with two blanks inside",
         Base::Default,
         {{"Extra info in title bar=", "Extra info in title  bar=Studio A"}},
         {{"Extra info in title bar=", ""}},
         {},
         "Settings: [Vantrel Configuration] Extra info in title  bar=Studio A sets nothing: the "
         "setting's key is \"Extra info in title bar\", with one blank between \"title\" and "
         "\"bar\" where the line has 2 blanks; used as \n",
         {{"Vantrel Configuration", "Extra info in title bar", ""}}},
        {"a curve point with ':'",
         Base::Default,
         {{"PEQ 1016 Hz=0.5247812", "PEQ 1016 Hz:3"}},
         {{"PEQ 1016 Hz=0.5247812", ""}},
         {},
         "Settings: [Equalizer] PEQ 1016 Hz:3 sets nothing: the setting's key is \"PEQ 1016 "
         "Hz\", with '=' after it where the line has ':'; used as 0\n",
         {{"Equalizer", "PEQ 1016 Hz", "0"}}},
        {"a whole number's key in other case",
         Base::Default,
         {{"CPU threads=1", "cpu threads=4"}},
         {{"CPU threads=1", ""}},
         {},
         "Settings: [Vantrel Configuration] cpu threads=4 sets nothing: the setting's key is "
         "\"CPU threads\", in other letter case; used as 1\n",
         {{"Vantrel Configuration", "CPU threads", "1"}}},
        {"the password's key in other case: its text not shown",
         Base::Default,
         {{"Password=", "password=secret"}},
         {{"Password=", ""}},
         {},
         "Settings: [Vantrel Configuration] password=(a text not shown) sets nothing: the "
         "setting's key is \"Password\", in other letter case; used as (a text not shown)\n",
         {}},
        {"an older file's key in other case",
         Base::Default,
         {{"[Pre Compressor]", "[Pre Compressor]\r\ndual band=1"}},
         {},
         {},
         "Settings: [Pre Compressor] dual band=1 sets nothing: the key of older files read into "
         "\"Number of AGC bands\" is \"Dual band\", in other letter case; used as 1\n",
         {{"Pre Compressor", "Number of AGC bands", "1"}}},
        // Silent.
        {"the export as it is", Base::Europe, {}, {}, {}, "", {}},
        {"the default preset's export as it is", Base::Default, {}, {}, {}, "", {}},
        {"a misspelt key",
         Base::Default,
         {{post, "Post amplfier =0.46"}},
         {{post, ""}},
         {},
         "",
         {{"Common", "Post amplifier", "1"}}},
        {"older files' sections",
         Base::Europe,
         {{"[Zadozer Edovovuz 2]",
           "[AGC]\r\nAttack=5\r\n[Preset info]\r\nName=Mine\r\n[Zadozer Edovovuz 2]"}},
         {},
         {},
         "",
         {}},
        {"a comment, a note and a blank line",
         Base::Default,
         {{"[Common]", "[Common]\r\n; louder\r\nNote: louder\r\n \t "}},
         {},
         {},
         "",
         {}},
    };
    auto edited = [](std::string text, const std::vector<Edit>& edits, int32_t* first_line) {
        for (const Edit& e : edits) {
            const std::size_t at = text.find("\r\n" + e.line + "\r\n");
            EXPECT_NE(at, std::string::npos) << e.line;
            if (at == std::string::npos) continue;
            if (first_line != nullptr && &e == &edits.front())
                *first_line =
                    static_cast<int32_t>(std::count(text.begin(), text.begin() + at, '\n')) + 2;
            text.replace(at + 2, e.line.size(), e.with);
        }
        return text;
    };
    auto without = [](std::string text, const std::string& section) {
        const std::size_t from = text.find("\r\n[" + section + "]\r\n");
        EXPECT_NE(from, std::string::npos) << section;
        if (from == std::string::npos) return text;
        const std::size_t to = text.find("\r\n[", from + 2);
        text.erase(from, to == std::string::npos ? std::string::npos : to - from);
        return text;
    };
    // The two exports edited, made at once.
    struct Live {
        std::unique_ptr<ScratchDir> place = std::make_unique<ScratchDir>();
        Started run;
    };
    Live bases[2];
    const std::vector<std::string> base_args[2] = {{"-q", "-p", "EUROPE/0x2017", "-x", "e.kvs"},
                                                   {"-q", "-s", "", "-x", "e.kvs"}};
    for (int b = 0; b < 2; ++b) bases[b].run = start_vantrel(*bases[b].place, base_args[b]);
    std::string base_text[2];
    for (int b = 0; b < 2; ++b) {
        const RunResult r = finish_vantrel(bases[b].run);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        base_text[b] = slurp(bases[b].place->file("e.kvs"));
        ASSERT_FALSE(base_text[b].empty());
    }
    // Each row's edited file and the file as meant, read back side by side,
    // two rows at a time (under the address sanitizer a run holds some
    // 700 MB).
    std::vector<Live> runs(std::size(cases) * 2);
    std::vector<int32_t> first_lines(std::size(cases), 0);
    auto start = [&](std::size_t i) {
        const Case& c = cases[i];
        const std::string& base = base_text[c.base == Base::Europe ? 0 : 1];
        std::string meant = edited(base, c.as_meant, nullptr);
        for (const std::string& section : c.drop) meant = without(meant, section);
        const std::string texts[2] = {edited(base, c.edits, &first_lines[i]), meant};
        for (int k = 0; k < 2; ++k) {
            Live& l = runs[i * 2 + k];
            ASSERT_FALSE(l.place->path().empty());
            spill(l.place->file("s.kvs"), texts[k]);
            l.run = start_vantrel(*l.place, {"-q", "-s", "s.kvs", "-x", "back.kvs"});
        }
    };
    auto check = [&](std::size_t i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const RunResult r = finish_vantrel(runs[i * 2].run);
        const RunResult as_meant = finish_vantrel(runs[i * 2 + 1].run);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(as_meant.exit_code, 0) << as_meant.err;
        std::string told = c.told;
        for (std::size_t at; (at = told.find("%L")) != std::string::npos;)
            told.replace(at, 2, std::to_string(first_lines[i]));
        EXPECT_EQ(after_start(r.err), told);
        EXPECT_EQ(after_start(as_meant.err), "") << "the file as meant tells something";
        const std::string back = slurp(runs[i * 2].place->file("back.kvs"));
        EXPECT_TRUE(back == slurp(runs[i * 2 + 1].place->file("back.kvs")))
            << "the edited file does not read as meant";
        const auto values = settings_of(back);
        const auto before = settings_of(base_text[c.base == Base::Europe ? 0 : 1]);
        for (const Value& v : c.values) {
            SCOPED_TRACE("[" + v.section + "] " + v.key);
            const auto at = values.find({v.section, v.key});
            ASSERT_NE(at, values.end());
            const auto was = before.find({v.section, v.key});
            ASSERT_NE(was, before.end());
            EXPECT_EQ(at->second, v.value != nullptr ? std::string(v.value) : was->second);
        }
    };
    constexpr std::size_t kRowsAtOnce = 2;
    for (std::size_t first = 0; first < std::size(cases); first += kRowsAtOnce) {
        const std::size_t end = std::min(std::size(cases), first + kRowsAtOnce);
        for (std::size_t i = first; i < end; ++i) start(i);
        for (std::size_t i = first; i < end; ++i) check(i);
    }
}

// A switch reads the whole number its text begins with (no fraction, no
// exponent): a text whose number has another value than that whole number
// is told in one line, in a quiet run too, with the whole number read and
// what the switch uses, and the export shows the same. The program runs
// with denormals read as zero, so 4e-324 must not pass for 0, nor
// 0.5e-323 for the whole number 0 it begins with.
TEST_F(SettingsRun, ASwitchReadsTheWholeNumberItsTextBeginsWithAndSaysSo) {
    struct Case {
        std::string section;
        std::string text;  // of "Enabled"
        std::string told;  // the line after "[section] Enabled=<text> " ("" for none)
        char exported;     // the switch the export writes
    };
    const std::string whole = "is read as the whole number ";
    const std::string why = " (a switch reads no fraction or exponent)";
    const std::string outside = ", outside its range 0 to 1";
    const Case cases[] = {
        {"FM Hiss", "1e-400", whole + "1" + why + "; used as 1 (on)", '1'},
        {"FM Hiss", "-1e-400", whole + "-1" + why + outside + "; used as 1 (on)", '1'},
        {"FM Hiss", "4e-324", whole + "4" + why + outside + "; used as 1 (on)", '1'},
        {"FM Hiss", "0.1e1", whole + "0" + why + "; used as 0 (off)", '0'},
        {"FM Hiss", "0.5e-323", whole + "0" + why + "; used as 0 (off)", '0'},
        {"FM Hiss", "5e-1", whole + "5" + why + outside + "; used as 1 (on)", '1'},
        {"FM Hiss", "1e3", whole + "1" + why + "; used as 1 (on)", '1'},
        {"Final Limiter", "0.5", whole + "0" + why + "; used as 0 (off)", '0'},
        {"Final Limiter", "0.9", whole + "0" + why + "; used as 0 (off)", '0'},
        {"Final Limiter", "2", "is outside its range 0 to 1; used as 1 (on)", '1'},
        {"Final Limiter", "1.0", "", '1'},
        {"Final Limiter", "0e9", "", '0'},
        {"FM Hiss", "1", "", '1'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section + " " + c.text);
        spill(dir.file("s.kvs"), kvs({"[" + c.section + "]", "Enabled=" + c.text}));
        std::filesystem::remove(dir.file("e.kvs"));
        const RunResult r = run_vantrel(dir, {"-q", "-s", "s.kvs", "-x", "e.kvs"});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(after_start(r.err),
                  c.told.empty()
                      ? std::string()
                      : "Settings: [" + c.section + "] Enabled=" + c.text + " " + c.told + "\n");
        const std::string exported = slurp(dir.file("e.kvs"));
        const std::size_t at = exported.find("\r\n[" + c.section + "]\r\n");
        ASSERT_NE(at, std::string::npos);
        const std::size_t key = exported.find("\r\nEnabled=", at + 1);
        ASSERT_NE(key, std::string::npos);
        ASSERT_LT(key, exported.find("\r\n[", at + 1));
        EXPECT_EQ(exported[key + 10], c.exported);
    }
}

// Every kind of row that reads a number, over the spellings of a number:
// a row reads the text as its kind reads it (a switch the whole number it
// begins with; a whole-number row the number, hexadecimal and exponent
// included, with the fraction dropped; a row that takes fractions, a curve
// point and a waveform interval the number to a float's precision; a list
// no number at all, only its entries' texts), and a text whose reading is
// not the number it shows is told in one line with the value used, which
// the export shows. The program runs with denormals flushed, so a number
// too near 0 for a float (or a double) is 0 to a float row. At the far end
// a number beyond a float's range is outside a whole-number row's range
// and the interval's, and held to the end; a row that takes fractions
// holds none and keeps its value, as it keeps it for "nan" and "inf",
// which every number row refuses. Each line names what the number is.
TEST_F(SettingsRun, EveryNumberRowTellsATextItReadsAsAnotherNumber) {
    enum Kind { Switch, Whole, Mask, Digits, Real, Gain, Inverse, Curve, Interval, List, kKinds };
    struct Row {
        std::string section;
        std::string key;
    };
    const Row rows[kKinds] = {
        {"FM Hiss", "Enabled"},
        {"BS412", "Composite clipping - Allow L-R asymmetry - Extra steps"},  // 0 to 6
        {"FM Transmitter", "RDS PI"},                                         // 0 to 65535
        {"FM Transmitter", "UECP Port"},                                      // 0 to 99999
        {"Output Filter", "Lowpass filter"},                 // 0 to 24000, reset 20000
        {"Post Agc Compressor", "Gate level"},               // 0 to 524288, reset 512
        {"Zadozer Edovovuz 2", "Punch rise time - band 1"},  // 0.0001 to 0.03
        {"Equalizer", "PEQ 10 Hz"},                          // no range, reset 0
        {"Vantrel Configuration", "Main waveform displays interval time"},  // 0.00125 to 10
        {"Common", "Latency (samples)"},  // entries "512" to "4096"
    };
    struct Case {
        Kind kind;
        std::string text;
        std::string told;      // after "Settings: [section] key=<text> " ("" for no line)
        std::string exported;  // the value the export writes
    };
    // The whole number a whole-number row reads, within its range.
    auto whole = [](const std::string& n) {
        return "is read as the whole number " + n +
               " (a whole-number setting drops the fraction); used as " + n;
    };
    // The whole number a switch reads, and what it switches.
    auto sw = [](const std::string& n, const char* why = "fraction or exponent") {
        const bool inside = n == "0" || n == "1";
        return "is read as the whole number " + n + " (a switch reads no " + why + ")" +
               (inside ? "" : ", outside its range 0 to 1") + "; used as " +
               (n == "0" ? "0 (off)" : "1 (on)");
    };
    const char* hex = "hexadecimal number";
    auto outside = [](const std::string& range, const std::string& used) {
        return "is outside its range " + range + "; used as " + used;
    };
    const std::string rise = outside("0.0001 to 0.03", "it is");
    const std::string wave_low = outside("0.00125 to 10", "0.001250");
    const std::string wave_high = outside("0.00125 to 10", "10.000000");
    const std::string zero = "is read as 0 (too near 0 for a setting that takes fractions)";
    const std::string no_entry = "matches no entry; used as 4096";
    const std::string more = "holds more than a number";
    const std::string minus_zero = "is read as -0 (too near 0 for a setting that takes fractions)";
    const std::string beyond =
        "is beyond a float's range (too far from 0 for a setting that takes fractions); used as ";
    // A float's largest number, as the export's nine decimals write it.
    const std::string largest = "340282346638528859811704183484516925440";
    const Case cases[] = {
        // A fraction.
        {Switch, "0.9", sw("0"), "0"},
        {Whole, "0.9", whole("0"), "0"},
        {Mask, "0.9", whole("0"), "0"},
        {Digits, "0.9", whole("0"), "0"},
        {Real, "0.9", "", "0.899999976"},
        {Gain, "0.9", "", "0.899999976"},
        {Inverse, "0.9", rise, "0.899999976"},
        {Curve, "0.9", "", "0.9"},
        {Interval, "0.9", "", "0.900000"},
        {List, "0.9", no_entry, "4096"},
        // A fraction with nothing before its point.
        {Switch, ".5", sw("0"), "0"},
        {Whole, ".5", whole("0"), "0"},
        {Mask, ".5", whole("0"), "0"},
        {Digits, ".5", whole("0"), "0"},
        {Real, ".5", "", "0.5"},
        {Gain, ".5", "", "0.5"},
        {Inverse, ".5", rise, "0.5"},
        {Curve, ".5", "", "0.5"},
        {Interval, ".5", "", "0.500000"},
        {List, ".5", no_entry, "4096"},
        // A fraction at the top of a whole-number row, and beyond it.
        {Switch, "6.5", sw("6"), "1"},
        {Whole, "6.5", whole("6"), "6"},
        {Mask, "6.5", whole("6"), "6"},
        {Digits, "6.5", whole("6"), "6"},
        {Real, "6.5", "", "6.5"},
        {Gain, "6.5", "", "6.5"},
        {Inverse, "6.5", rise, "6.5"},
        {Curve, "6.5", "", "6.5"},
        {Interval, "6.5", "", "6.500000"},
        {List, "6.5", no_entry, "4096"},
        {Switch, "7.5", sw("7"), "1"},
        {Whole, "7.5",
         "is read as the whole number 7 (a whole-number setting drops the fraction), outside "
         "its range 0 to 6; used as 6",
         "6"},
        {Mask, "7.5", whole("7"), "7"},
        {Digits, "7.5", whole("7"), "7"},
        {Real, "7.5", "", "7.5"},
        {Gain, "7.5", "", "7.5"},
        {Inverse, "7.5", rise, "7.5"},
        {Curve, "7.5", "", "7.5"},
        {Interval, "7.5", "", "7.500000"},
        {List, "7.5", no_entry, "4096"},
        // An exponent that leaves a fraction.
        {Switch, "5e-1", sw("5"), "1"},
        {Whole, "5e-1", whole("0"), "0"},
        {Mask, "5e-1", whole("0"), "0"},
        {Digits, "5e-1", whole("0"), "0"},
        {Real, "5e-1", "", "0.5"},
        {Gain, "5e-1", "", "0.5"},
        {Inverse, "5e-1", rise, "0.5"},
        {Curve, "5e-1", "", "0.5"},
        {Interval, "5e-1", "", "0.500000"},
        {List, "5e-1", no_entry, "4096"},
        {Switch, "1.5e0", sw("1"), "1"},
        {Whole, "1.5e0", whole("1"), "1"},
        {Mask, "1.5e0", whole("1"), "1"},
        {Digits, "1.5e0", whole("1"), "1"},
        {Real, "1.5e0", "", "1.5"},
        {Gain, "1.5e0", "", "1.5"},
        {Inverse, "1.5e0", rise, "1.5"},
        {Curve, "1.5e0", "", "1.5"},
        {Interval, "1.5e0", "", "1.500000"},
        {List, "1.5e0", no_entry, "4096"},
        // An exponent that gives a whole number: the number it shows, to
        // every row but the switch.
        {Switch, "1.5e1", sw("1"), "1"},
        {Whole, "1.5e1", outside("0 to 6", "6"), "6"},
        {Mask, "1.5e1", "", "15"},
        {Digits, "1.5e1", "", "15"},
        {Real, "1.5e1", "", "15"},
        {Gain, "1.5e1", "", "15"},
        {Inverse, "1.5e1", rise, "15"},
        {Curve, "1.5e1", "", "15"},
        {Interval, "1.5e1", wave_high, "10.000000"},
        {List, "1.5e1", no_entry, "4096"},
        // A hexadecimal number: the number it shows, to every row but the
        // switch, which reads the "0" before the "x".
        {Switch, "0x1", sw("0", hex), "0"},
        {Whole, "0x1", "", "1"},
        {Mask, "0x1", "", "1"},
        {Digits, "0x1", "", "1"},
        {Real, "0x1", "", "1"},
        {Gain, "0x1", "", "1"},
        {Inverse, "0x1", rise, "1"},
        {Curve, "0x1", "", "1"},
        {Interval, "0x1", "", "1.000000"},
        {List, "0x1", no_entry, "4096"},
        {Switch, "0X1F", sw("0", hex), "0"},
        {Whole, "0X1F", outside("0 to 6", "6"), "6"},
        {Mask, "0X1F", "", "31"},
        {Digits, "0X1F", "", "31"},
        {Real, "0X1F", "", "31"},
        {Gain, "0X1F", "", "31"},
        {Inverse, "0X1F", rise, "31"},
        {Curve, "0X1F", "", "31"},
        {Interval, "0X1F", wave_high, "10.000000"},
        {List, "0X1F", no_entry, "4096"},
        // A hexadecimal fraction.
        {Switch, "0x1p-1", sw("0", hex), "0"},
        {Whole, "0x1p-1", whole("0"), "0"},
        {Mask, "0x1p-1", whole("0"), "0"},
        {Digits, "0x1p-1", whole("0"), "0"},
        {Real, "0x1p-1", "", "0.5"},
        {Gain, "0x1p-1", "", "0.5"},
        {Inverse, "0x1p-1", rise, "0.5"},
        {Curve, "0x1p-1", "", "0.5"},
        {Interval, "0x1p-1", "", "0.500000"},
        {List, "0x1p-1", no_entry, "4096"},
        // A sign before the number.
        {Switch, "+1", "", "1"},
        {Whole, "+1", "", "1"},
        {Mask, "+1", "", "1"},
        {Digits, "+1", "", "1"},
        {Real, "+1", "", "1"},
        {Gain, "+1", "", "1"},
        {Inverse, "+1", rise, "1"},
        {Curve, "+1", "", "1"},
        {Interval, "+1", "", "1.000000"},
        {List, "+1", no_entry, "4096"},
        {Switch, "-0.5", sw("0"), "0"},
        {Whole, "-0.5", whole("0"), "0"},
        {Mask, "-0.5", whole("0"), "0"},
        {Digits, "-0.5", whole("0"), "0"},
        {Real, "-0.5", outside("0 to 24000", "it is"), "-0.5"},
        {Gain, "-0.5", outside("0 to 524288", "it is"), "-0.5"},
        {Inverse, "-0.5", rise, "-0.5"},
        {Curve, "-0.5", "", "-0.5"},
        {Interval, "-0.5", wave_low, "0.001250"},
        {List, "-0.5", no_entry, "4096"},
        // Blanks around the number are no part of it.
        {Switch, " 0.5\t", sw("0"), "0"},
        {Whole, " 0.5\t", whole("0"), "0"},
        {Mask, " 0.5\t", whole("0"), "0"},
        {Digits, " 0.5\t", whole("0"), "0"},
        {Real, " 0.5\t", "", "0.5"},
        {Gain, " 0.5\t", "", "0.5"},
        {Inverse, " 0.5\t", rise, "0.5"},
        {Curve, " 0.5\t", "", "0.5"},
        {Interval, " 0.5\t", "", "0.500000"},
        {List, " 0.5\t", no_entry, "4096"},
        {Switch, " 1 ", "", "1"},
        {Whole, " 1 ", "", "1"},
        {Real, " 1 ", "", "1"},
        // Something after the number: dropped, and told with what the row
        // makes of the number.
        {Switch, "1.5x", more + ", and 1.5 " + sw("1"), "1"},
        {Whole, "1.5x", more + ", and 1.5 " + whole("1"), "1"},
        {Mask, "1.5x", more + ", and 1.5 " + whole("1"), "1"},
        {Digits, "1.5x", more + ", and 1.5 " + whole("1"), "1"},
        {Real, "1.5x", more + "; used as 1.5", "1.5"},
        {Gain, "1.5x", more + "; used as 1.5", "1.5"},
        {Inverse, "1.5x", more + ", and 1.5 is outside its range 0.0001 to 0.03; used as 1.5",
         "1.5"},
        {Curve, "1.5x", more + "; used as 1.5", "1.5"},
        {Interval, "1.5x", more + "; used as 1.500000", "1.500000"},
        {List, "1.5x", no_entry, "4096"},
        // Numbers too near 0 for a double, and for a float.
        {Switch, "4e-324", sw("4"), "1"},
        {Whole, "4e-324", whole("0"), "0"},
        {Mask, "4e-324", whole("0"), "0"},
        {Digits, "4e-324", whole("0"), "0"},
        {Real, "4e-324", zero + "; used as 0", "0"},
        {Gain, "4e-324", zero + "; used as 0", "0"},
        {Inverse, "4e-324", zero + ", outside its range 0.0001 to 0.03; used as 0", "0"},
        {Curve, "4e-324", zero + "; used as 0", "0"},
        {Interval, "4e-324", wave_low, "0.001250"},
        {List, "4e-324", no_entry, "4096"},
        {Switch, "1e-40", sw("1"), "1"},
        {Whole, "1e-40", whole("0"), "0"},
        {Mask, "1e-40", whole("0"), "0"},
        {Digits, "1e-40", whole("0"), "0"},
        {Real, "1e-40", zero + "; used as 0", "0"},
        {Gain, "1e-40", zero + "; used as 0", "0"},
        {Inverse, "1e-40", zero + ", outside its range 0.0001 to 0.03; used as 0", "0"},
        {Curve, "1e-40", zero + "; used as 0", "0"},
        {Interval, "1e-40", wave_low, "0.001250"},
        {List, "1e-40", no_entry, "4096"},
        // Numbers too near 0 even for a double: 0 to every row that reads
        // fractions, as a number too near 0 for a float is, and a fraction
        // to a whole-number row. A negative one is -0 where the row holds
        // -0 (a curve point at 0 stays at 0).
        {Switch, "1e-400", sw("1"), "1"},
        {Whole, "1e-400", whole("0"), "0"},
        {Mask, "1e-400", whole("0"), "0"},
        {Digits, "1e-400", whole("0"), "0"},
        {Real, "1e-400", zero + "; used as 0", "0"},
        {Gain, "1e-400", zero + "; used as 0", "0"},
        {Inverse, "1e-400", zero + ", outside its range 0.0001 to 0.03; used as 0", "0"},
        {Curve, "1e-400", zero + "; used as 0", "0"},
        {Interval, "1e-400", wave_low, "0.001250"},
        {List, "1e-400", no_entry, "4096"},
        {Switch, "-1e-400", sw("-1"), "1"},
        {Whole, "-1e-400", whole("0"), "0"},
        {Mask, "-1e-400", whole("0"), "0"},
        {Digits, "-1e-400", whole("0"), "0"},
        {Real, "-1e-400", minus_zero + "; used as -0", "-0"},
        {Gain, "-1e-400", minus_zero + "; used as -0", "-0"},
        {Inverse, "-1e-400", minus_zero + ", outside its range 0.0001 to 0.03; used as -0", "-0"},
        {Curve, "-1e-400", zero + "; used as 0", "0"},
        {Interval, "-1e-400", wave_low, "0.001250"},
        {List, "-1e-400", no_entry, "4096"},
        {Switch, "1e-50", sw("1"), "1"},
        {Whole, "1e-50", whole("0"), "0"},
        {Mask, "1e-50", whole("0"), "0"},
        {Digits, "1e-50", whole("0"), "0"},
        {Real, "1e-50", zero + "; used as 0", "0"},
        {Gain, "1e-50", zero + "; used as 0", "0"},
        {Inverse, "1e-50", zero + ", outside its range 0.0001 to 0.03; used as 0", "0"},
        {Curve, "1e-50", zero + "; used as 0", "0"},
        {Interval, "1e-50", wave_low, "0.001250"},
        {List, "1e-50", no_entry, "4096"},
        // A float's smallest normal number is held as it is (the export's
        // nine decimals write it as 0); a denormal is 0 to the program,
        // which reads denormals as zero.
        {Switch, "1.17549435e-38", sw("1"), "1"},
        {Whole, "1.17549435e-38", whole("0"), "0"},
        {Mask, "1.17549435e-38", whole("0"), "0"},
        {Digits, "1.17549435e-38", whole("0"), "0"},
        {Real, "1.17549435e-38", "", "0"},
        {Gain, "1.17549435e-38", "", "0"},
        {Inverse, "1.17549435e-38", rise, "0"},
        {Curve, "1.17549435e-38", "", "0"},
        {Interval, "1.17549435e-38", wave_low, "0.001250"},
        {List, "1.17549435e-38", no_entry, "4096"},
        {Switch, "1e-45", sw("1"), "1"},
        {Whole, "1e-45", whole("0"), "0"},
        {Mask, "1e-45", whole("0"), "0"},
        {Digits, "1e-45", whole("0"), "0"},
        {Real, "1e-45", zero + "; used as 0", "0"},
        {Gain, "1e-45", zero + "; used as 0", "0"},
        {Inverse, "1e-45", zero + ", outside its range 0.0001 to 0.03; used as 0", "0"},
        {Curve, "1e-45", zero + "; used as 0", "0"},
        {Interval, "1e-45", wave_low, "0.001250"},
        {List, "1e-45", no_entry, "4096"},
        // A float's largest number is held as it is.
        {Switch, "3.4028235e38", sw("3"), "1"},
        {Whole, "3.4028235e38", outside("0 to 6", "6"), "6"},
        {Mask, "3.4028235e38", outside("0 to 65535", "65535"), "65535"},
        {Digits, "3.4028235e38", outside("0 to 99999", "99999"), "99999"},
        {Real, "3.4028235e38", outside("0 to 24000", "it is"), largest},
        {Gain, "3.4028235e38", outside("0 to 524288", "it is"), largest},
        {Inverse, "3.4028235e38", rise, largest},
        {Curve, "3.4028235e38", "", largest},
        {Interval, "3.4028235e38", wave_high, "10.000000"},
        {List, "3.4028235e38", no_entry, "4096"},
        // Numbers beyond a float's range, and beyond a double's: outside
        // the range of a whole-number row and of the interval, held to its
        // end; a switch reads the whole number they begin with; a row that
        // takes fractions and a curve point hold no such number and keep
        // their value.
        {Switch, "1e300", sw("1"), "1"},
        {Whole, "1e300", outside("0 to 6", "6"), "6"},
        {Mask, "1e300", outside("0 to 65535", "65535"), "65535"},
        {Digits, "1e300", outside("0 to 99999", "99999"), "99999"},
        {Real, "1e300", beyond + "20000", "20000"},
        {Gain, "1e300", beyond + "512", "512"},
        {Inverse, "1e300", beyond + "0.015699999", "0.015699999"},
        {Curve, "1e300", beyond + "0", "0"},
        {Interval, "1e300", wave_high, "10.000000"},
        {List, "1e300", no_entry, "4096"},
        {Switch, "1e39", sw("1"), "1"},
        {Whole, "1e39", outside("0 to 6", "6"), "6"},
        {Mask, "1e39", outside("0 to 65535", "65535"), "65535"},
        {Digits, "1e39", outside("0 to 99999", "99999"), "99999"},
        {Real, "1e39", beyond + "20000", "20000"},
        {Gain, "1e39", beyond + "512", "512"},
        {Inverse, "1e39", beyond + "0.015699999", "0.015699999"},
        {Curve, "1e39", beyond + "0", "0"},
        {Interval, "1e39", wave_high, "10.000000"},
        {List, "1e39", no_entry, "4096"},
        {Switch, "3.5e38", sw("3"), "1"},
        {Whole, "3.5e38", outside("0 to 6", "6"), "6"},
        {Mask, "3.5e38", outside("0 to 65535", "65535"), "65535"},
        {Digits, "3.5e38", outside("0 to 99999", "99999"), "99999"},
        {Real, "3.5e38", beyond + "20000", "20000"},
        {Gain, "3.5e38", beyond + "512", "512"},
        {Inverse, "3.5e38", beyond + "0.015699999", "0.015699999"},
        {Curve, "3.5e38", beyond + "0", "0"},
        {Interval, "3.5e38", wave_high, "10.000000"},
        {List, "3.5e38", no_entry, "4096"},
        {Switch, "-1e300", sw("-1"), "1"},
        {Whole, "-1e300", outside("0 to 6", "0"), "0"},
        {Mask, "-1e300", outside("0 to 65535", "0"), "0"},
        {Digits, "-1e300", outside("0 to 99999", "0"), "0"},
        {Real, "-1e300", beyond + "20000", "20000"},
        {Gain, "-1e300", beyond + "512", "512"},
        {Inverse, "-1e300", beyond + "0.015699999", "0.015699999"},
        {Curve, "-1e300", beyond + "0", "0"},
        {Interval, "-1e300", wave_low, "0.001250"},
        {List, "-1e300", no_entry, "4096"},
        {Switch, "1e399", sw("1"), "1"},
        {Whole, "1e399", outside("0 to 6", "6"), "6"},
        {Mask, "1e399", outside("0 to 65535", "65535"), "65535"},
        {Digits, "1e399", outside("0 to 99999", "99999"), "99999"},
        {Real, "1e399", beyond + "20000", "20000"},
        {Gain, "1e399", beyond + "512", "512"},
        {Inverse, "1e399", beyond + "0.015699999", "0.015699999"},
        {Curve, "1e399", beyond + "0", "0"},
        {Interval, "1e399", wave_high, "10.000000"},
        {List, "1e399", no_entry, "4096"},
        // The words that name no number: refused by every number row,
        // which keeps its reset value.
        {Switch, "inf", "is infinite; used as 0 (off)", "0"},
        {Whole, "inf", "is infinite; used as 0", "0"},
        {Mask, "inf", "is infinite; used as 65535", "65535"},
        {Digits, "inf", "is infinite; used as 4001", "4001"},
        {Real, "inf", "is infinite; used as 20000", "20000"},
        {Gain, "inf", "is infinite; used as 512", "512"},
        {Inverse, "inf", "is infinite; used as 0.015699999", "0.015699999"},
        {Curve, "inf", "is infinite; used as 0", "0"},
        {Interval, "inf", "is infinite; used as 0.012500", "0.012500"},
        {List, "inf", no_entry, "4096"},
        {Switch, "nan", "is not a number; used as 0 (off)", "0"},
        {Whole, "nan", "is not a number; used as 0", "0"},
        {Mask, "nan", "is not a number; used as 65535", "65535"},
        {Digits, "nan", "is not a number; used as 4001", "4001"},
        {Real, "nan", "is not a number; used as 20000", "20000"},
        {Gain, "nan", "is not a number; used as 512", "512"},
        {Inverse, "nan", "is not a number; used as 0.015699999", "0.015699999"},
        {Curve, "nan", "is not a number; used as 0", "0"},
        {Interval, "nan", "is not a number; used as 0.012500", "0.012500"},
        {List, "nan", no_entry, "4096"},
        // The plain forms, and a list's own entry.
        {Switch, "1", "", "1"},
        {Whole, "1", "", "1"},
        {Mask, "1", "", "1"},
        {Digits, "1", "", "1"},
        {Real, "1", "", "1"},
        {Gain, "1", "", "1"},
        {Inverse, "0.01", "", "0.01"},
        {Curve, "1", "", "1"},
        {Interval, "1", "", "1.000000"},
        {List, "2048", "", "2048"},
    };
    // One run a spelling, with every row of it in one settings file.
    std::vector<std::string> spellings;
    for (const Case& c : cases) {
        if (std::find(spellings.begin(), spellings.end(), c.text) == spellings.end())
            spellings.push_back(c.text);
    }
    for (const std::string& text : spellings) {
        SCOPED_TRACE("text \"" + text + "\"");
        std::string file;
        std::vector<const Case*> these;
        for (const Case& c : cases) {
            if (c.text != text) continue;
            file += "[" + rows[c.kind].section + "]\r\n" + rows[c.kind].key + "=" + text + "\r\n";
            these.push_back(&c);
        }
        spill(dir.file("s.kvs"), file);
        std::filesystem::remove(dir.file("e.kvs"));
        const RunResult r = run_vantrel(dir, {"-q", "-s", "s.kvs", "-x", "e.kvs"});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        const auto told = lines_of(after_start(r.err));
        const auto exported = settings_of(slurp(dir.file("e.kvs")));
        std::size_t lines = 0;
        for (const Case* c : these) {
            const Row& row = rows[c->kind];
            SCOPED_TRACE("[" + row.section + "] " + row.key);
            // The line shows a tab of the text as "\t".
            std::string shown = text;
            for (std::size_t at; (at = shown.find('\t')) != std::string::npos;)
                shown.replace(at, 1, "\\t");
            const std::string head = "Settings: [" + row.section + "] " + row.key + "=" + shown;
            std::vector<std::string> mine;
            for (const std::string& line : told) {
                if (line.rfind(head + " ", 0) == 0) mine.push_back(line.substr(head.size() + 1));
            }
            lines += mine.size();
            EXPECT_EQ(mine, c->told.empty() ? std::vector<std::string>{}
                                            : std::vector<std::string>{c->told});
            const auto value = exported.find({row.section, row.key});
            ASSERT_NE(value, exported.end());
            EXPECT_EQ(value->second, c->exported);
        }
        EXPECT_EQ(lines, told.size()) << r.err;
    }
}

// The same numbers tell the same lines, and leave the same values, however
// the settings reach the program: a settings file given by its name, by its
// full path, through a symbolic link or a hard link, as a descriptor open
// on it (/dev/fd/3, /proc/self/fd/3), the user's default settings file (no
// -s), and the FM tool's settings, both ways. (A settings file is read only
// from a regular file: a pipe, a terminal or /dev/null is refused before
// any value is read.)
TEST_F(SettingsRun, EveryWayTheSettingsAreReadTellsANumberAlike) {
    struct Value {
        std::string section;
        std::string key;
        std::string text;
        std::string told;  // after "Settings: [section] key=text "
        std::string exported;
    };
    const Value values[] = {
        {"Zadozer Edovovuz 2", "Punch rise time - band 1", "1e-400",
         "is read as 0 (too near 0 for a setting that takes fractions), outside its range 0.0001 "
         "to 0.03; used as 0",
         "0"},
        {"Output Filter", "Lowpass filter", "1e300",
         "is beyond a float's range (too far from 0 for a setting that takes fractions); used as "
         "20000",
         "20000"},
        {"Vantrel Configuration", "Main waveform displays interval time", "1e300",
         "is outside its range 0.00125 to 10; used as 10.000000", "10.000000"},
        {"FM Transmitter", "UECP Port", "1e400", "is outside its range 0 to 99999; used as 99999",
         "99999"},
        {"BS412", "Composite clipping - Allow L-R asymmetry - Extra steps", "-1e-400",
         "is read as the whole number 0 (a whole-number setting drops the fraction); used as 0",
         "0"},
        {"FM Hiss", "Enabled", "nan", "is not a number; used as 0 (off)", "0"},
    };
    std::string file;
    std::vector<std::string> told;
    for (const Value& v : values) {
        file += "[" + v.section + "]\r\n" + v.key + "=" + v.text + "\r\n";
        told.push_back("Settings: [" + v.section + "] " + v.key + "=" + v.text + " " + v.told);
    }
    std::sort(told.begin(), told.end());
    struct Way {
        const char* name;
        bool fm_tool;
        std::vector<std::string> settings;  // the arguments that name the settings
        bool on_fd3 = false;                // the program gets s.kvs open as descriptor 3
    };
    const Way ways[] = {
        {"a settings file by its name", false, {"-s", "s.kvs"}},
        {"a settings file by its full path", false, {"-s", dir.file("s.kvs")}},
        {"a settings file through a symbolic link", false, {"-s", "link.kvs"}},
        {"a settings file through a hard link", false, {"-s", "hard.kvs"}},
        {"a settings file open as /dev/fd/3", false, {"-s", "/dev/fd/3"}, true},
        {"a settings file open as /proc/self/fd/3", false, {"-s", "/proc/self/fd/3"}, true},
        {"the default settings file", false, {}},
        {"the FM tool's settings file", true, {"-s", "s.kvs"}},
        {"the FM tool's default settings file", true, {}},
    };
    spill(dir.file("s.kvs"), file);
    spill(dir.file("dsp_vantrel.ini"), file);
    ASSERT_EQ(::symlink("s.kvs", dir.file("link.kvs").c_str()), 0);
    ASSERT_EQ(::link(dir.file("s.kvs").c_str(), dir.file("hard.kvs").c_str()), 0);
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        std::filesystem::remove(dir.file("e.kvs"));
        std::vector<std::string> args = {"-q"};
        args.insert(args.end(), w.settings.begin(), w.settings.end());
        args.insert(args.end(), {"-x", "e.kvs"});
        RunStreams streams;
        if (w.fm_tool) streams.program = VANTREL_FMTAP_BINARY;
        const int fd = w.on_fd3 ? ::open(dir.file("s.kvs").c_str(), O_RDONLY | O_CLOEXEC) : -1;
        ASSERT_EQ(fd >= 0, w.on_fd3);
        streams.fd3 = fd;
        const RunResult r = run_vantrel(dir, args, streams);
        if (fd >= 0) ::close(fd);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        std::vector<std::string> lines = lines_of(after_start(r.err));
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(lines, told) << r.err;
        const auto exported = settings_of(slurp(dir.file("e.kvs")));
        for (const Value& v : values) {
            const auto value = exported.find({v.section, v.key});
            ASSERT_NE(value, exported.end()) << v.key;
            EXPECT_EQ(value->second, v.exported) << v.key;
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
