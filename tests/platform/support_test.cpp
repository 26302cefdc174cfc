// Random numbers, files, environment and aligned memory.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/env.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "platform/zeroed_buffer.h"
#include "tests/support/scratch_dir.h"

namespace vantrel {
namespace {

TEST(Rand15, StaysInFifteenBitsAndRepeatsForASeed) {
    Rand15 a(12345), b(12345), c(54321);
    int lo = 1 << 20, hi = -1;
    bool differs = false;
    for (int i = 0; i < 100000; ++i) {
        const int x = a.next();
        ASSERT_EQ(x, b.next());
        if (x != c.next()) differs = true;
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, kRand15Max);
    EXPECT_TRUE(differs);
    // The well-known sequence of this generator for seed 1.
    Rand15 one(1);
    EXPECT_EQ(one.next(), 41);
    EXPECT_EQ(one.next(), 18467);
    EXPECT_EQ(one.next(), 6334);
}

class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        tmpdir_.emplace();
        dir_ = tmpdir_->path();
        ASSERT_FALSE(dir_.empty());
    }
    void TearDown() override { tmpdir_.reset(); }
    std::optional<test_support::ScratchTmpdir> tmpdir_;
    std::string dir_;
};

TEST_F(TempDir, TempFileHasNoNameAndIsPrivate) {
    // However the file is made, the temporary folder never holds a name of
    // it, so not even a killed program leaves it behind.
    struct Case {
        const char* how;
        bool (TempFile::*create)(const std::string&);
    };
    const Case cases[] = {
        {"unnamed where the file system can", &TempFile::create},
        {"named, the name removed at once", &TempFile::create_unlinked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TempFile f;
        ASSERT_TRUE((f.*c.create)("_vantrel_"));
        EXPECT_EQ(f.path().rfind(dir_ + "/_vantrel_", 0), 0u) << f.path();
        EXPECT_TRUE(find_files(dir_, "").empty()) << "a name is left in the folder";
        struct stat st {};
        ASSERT_EQ(fstat(fileno(f.stream()), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_EQ(fcntl(fileno(f.stream()), F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
        ASSERT_EQ(std::fputs("abc", f.stream()), 1);
        std::rewind(f.stream());
        char buf[4] = {};
        ASSERT_EQ(std::fread(buf, 1, 3, f.stream()), 3u);
        EXPECT_STREQ(buf, "abc");
    }
}

TEST_F(TempDir, FindFilesMatchesSuffixIgnoringCaseAndOnlyRegularFiles) {
    for (const char* name : {"b.kvl", "A.KVL", "c.txt", "dkvl"}) {
        std::FILE* f = std::fopen(join_path(dir_, name).c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    ASSERT_EQ(mkdir(join_path(dir_, "d.kvl").c_str(), 0700), 0);
    EXPECT_EQ(find_files(dir_, ".kvl"), (std::vector<std::string>{"A.KVL", "b.kvl"}));
    EXPECT_TRUE(find_files(dir_ + "/missing", ".kvl").empty());
}

TEST_F(TempDir, SameRegularFileSeesThroughNamesAndLinks) {
    // Outputs and exports are refused when they name the input: any name or
    // link of an existing file counts, and a file not made yet by its
    // folder and name; devices are never the same.
    const std::string a = join_path(dir_, "a.wav");
    std::FILE* f = std::fopen(a.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    ASSERT_EQ(link(a.c_str(), join_path(dir_, "hard.wav").c_str()), 0);
    ASSERT_EQ(symlink(a.c_str(), join_path(dir_, "soft.wav").c_str()), 0);
    ASSERT_EQ(mkdir(join_path(dir_, "sub").c_str(), 0700), 0);
    struct Case {
        std::string first;
        std::string second;
        bool same;
    };
    const Case cases[] = {
        {a, a, true},
        {a, join_path(dir_, "sub/../a.wav"), true},
        {a, join_path(dir_, "hard.wav"), true},
        {a, join_path(dir_, "soft.wav"), true},
        {a, join_path(dir_, "b.wav"), false},
        {join_path(dir_, "new.wav"), join_path(dir_, "sub/../new.wav"), true},
        {join_path(dir_, "new.wav"), join_path(dir_, "sub/new.wav"), false},
        {join_path(dir_, "sub"), join_path(dir_, "sub"), false},
        {"/dev/null", "/dev/null", false},
        {join_path(dir_, "no/such/folder/x"), join_path(dir_, "no/such/folder/x"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first + " / " + c.second);
        EXPECT_EQ(same_regular_file(c.first, c.second), c.same);
    }
    const int fd = open(a.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(same_regular_file(fd, join_path(dir_, "soft.wav")));
    EXPECT_FALSE(same_regular_file(fd, join_path(dir_, "new.wav")));
    close(fd);
}

TEST_F(TempDir, LinksEndAtTheLinkOfAnOpenDescriptor) {
    // /dev/stdout, /dev/fd/N and /proc/self/fd/N stand for an open
    // descriptor, not for the name of the file it has open: the walk along
    // the links ends there, and the descriptor is told.
    const std::string file = join_path(dir_, "a.kvs");
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const std::string n = std::to_string(fd);
    const std::string own = "/proc/self/fd/" + n;
    ASSERT_EQ(symlink(own.c_str(), join_path(dir_, "to_fd").c_str()), 0);
    ASSERT_EQ(symlink("a.kvs", join_path(dir_, "to_file").c_str()), 0);
    ASSERT_EQ(symlink("/dev/stdout", join_path(dir_, "to_stdout").c_str()), 0);
    struct Case {
        std::string path;
        std::string destination;
        bool descriptor_link;  // of `destination`
        int descriptor;        // own_descriptor of `destination`
        int standard;          // standard_descriptor_named of `path`
    };
    const Case cases[] = {
        {own, own, true, fd, -1},
        {"/dev/fd/" + n, "/dev/fd/" + n, true, fd, -1},
        {join_path(dir_, "to_fd"), own, true, fd, -1},
        {"/dev/stdout", "/proc/self/fd/1", true, 1, 1},
        {join_path(dir_, "to_stdout"), "/proc/self/fd/1", true, 1, 1},
        {"/dev/stdin", "/proc/self/fd/0", true, 0, 0},
        {"/dev/stderr", "/proc/self/fd/2", true, 2, 2},
        {"/dev/fd/2", "/dev/fd/2", true, 2, 2},
        {"/proc/self/fd/0", "/proc/self/fd/0", true, 0, 0},
        {join_path(dir_, "to_file"), join_path(dir_, "a.kvs"), false, -1, -1},
        {file, file, false, -1, -1},
        {"/dev/null", "/dev/null", false, -1, -1},
        {"/proc/self/fd", "/proc/self/fd", false, -1, -1},  // the folder itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(link_destination(c.path), c.destination);
        EXPECT_EQ(is_descriptor_link(c.destination), c.descriptor_link);
        EXPECT_EQ(own_descriptor(c.destination), c.descriptor);
        EXPECT_EQ(standard_descriptor_named(c.path), c.standard);
    }
    close(fd);
    // A descriptor closed has no link any more.
    EXPECT_FALSE(is_descriptor_link(own));
    EXPECT_EQ(own_descriptor(own), -1);
    // Yet its names still name it, to be refused as no stream of the
    // caller's when it was not open at the start (a later file of the
    // program's own may take its number).
    const std::pair<std::string, int> named[] = {
        {own, fd},
        {"/dev/fd/" + n, fd},
        {join_path(dir_, "to_fd"), fd},
        {"/dev/stdout", 1},
        {"/proc/self/fd/0" + n, -1},  // no such name: the number has no leading zero
        {join_path(dir_, "to_file"), -1},
        {"/dev/null", -1},
        {"/proc/self/fd", -1},
    };
    for (const auto& [path, descriptor] : named) {
        SCOPED_TRACE(path);
        EXPECT_EQ(descriptor_named(path), descriptor);
    }
}

TEST_F(TempDir, NamesBesideAFileFitTheFolder) {
    // "<name><tag>" where it fits in a name of the folder's file system
    // (255 bytes here); else the name is cut to make room for the tag, never
    // in the middle of a UTF-8 character.
    const std::string a251(251, 'a');
    std::string e127;  // 127 two-byte characters and one byte: 255 bytes
    for (int i = 0; i < 127; ++i) e127 += "\xC3\xA9";
    e127 += "x";
    struct Case {
        std::string name;
        std::string tag;
        std::string beside;
        bool cut;
    };
    const Case cases[] = {
        {"s.kvs", ".NEW", "s.kvs.NEW", false},
        {a251, ".NEW", a251 + ".NEW", false},  // 255 bytes: fits
        {a251 + ".kvs", ".NEW", a251 + ".NEW", true},
        {a251 + ".kvs", ".bak", a251 + ".bak", true},
        {a251 + ".kvs", "~12.NEW", a251.substr(0, 248) + "~12.NEW", true},
        {e127, ".NEW", e127.substr(0, 250) + ".NEW", true},  // not 251: half an é
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.size());
        bool cut = !c.cut;
        EXPECT_EQ(name_beside(join_path(dir_, c.name), c.tag, cut), join_path(dir_, c.beside));
        EXPECT_EQ(cut, c.cut);
    }
    bool cut = true;
    EXPECT_EQ(name_beside("s.kvs", ".NEW", cut), "s.kvs.NEW") << "a bare name stays bare";
    EXPECT_FALSE(cut);
}

TEST_F(TempDir, AFileBeingWrittenIsLockedUntilItIsClosed) {
    // The lock is held by the open file, whatever other opens of the same
    // file the process makes; a device is never locked.
    const std::string a = join_path(dir_, "a.wav");
    const int first = open(a.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const int second = open(a.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_TRUE(lock_for_writing(first));
    errno = 0;
    EXPECT_FALSE(lock_for_writing(second));
    EXPECT_EQ(errno, EWOULDBLOCK);
    const int third = open(a.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(third, 0);
    close(third);  // another open's closing leaves the lock
    EXPECT_FALSE(lock_for_writing(second));
    close(first);
    EXPECT_TRUE(lock_for_writing(second));
    close(second);

    const int null_a = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const int null_b = open("/dev/null", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(null_a, 0);
    ASSERT_GE(null_b, 0);
    EXPECT_TRUE(lock_for_writing(null_a));
    EXPECT_TRUE(lock_for_writing(null_b));
    close(null_a);
    close(null_b);
}

TEST(Env, UserFolderAndProcessorsFallBackToLinuxSources) {
    const auto old_profile = env_get("USERPROFILE");
    const auto old_home = env_get("HOME");
    const auto old_n = env_get("NUMBER_OF_PROCESSORS");
    setenv("USERPROFILE", "/profile", 1);
    setenv("HOME", "/home/x", 1);
    EXPECT_EQ(user_folder(), "/profile");
    unsetenv("USERPROFILE");
    EXPECT_EQ(user_folder(), "/home/x");
    unsetenv("HOME");
    EXPECT_FALSE(user_folder().has_value());
    setenv("NUMBER_OF_PROCESSORS", "01", 1);
    EXPECT_EQ(processor_count_text(), "01");
    unsetenv("NUMBER_OF_PROCESSORS");
    EXPECT_EQ(processor_count_text(), std::to_string(online_processor_count()));
    EXPECT_EQ(join_path("/a/", "b"), "/a/b");
    EXPECT_EQ(join_path("/a", "b"), "/a/b");
    EXPECT_EQ(join_path("", "b"), "b");
    if (old_profile) setenv("USERPROFILE", old_profile->c_str(), 1);
    if (old_home) setenv("HOME", old_home->c_str(), 1);
    if (old_n) setenv("NUMBER_OF_PROCESSORS", old_n->c_str(), 1);
}

TEST(AlignedMemory, IsAlignedAndZeroed) {
    for (std::size_t n : {1u, 63u, 64u, 37184u}) {
        auto a = make_aligned_array<float>(n);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(a.get()) % 64, 0u);
        for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(a[i], 0.0f);
    }
}

// Small blocks come from the heap, large ones straight from the system; both
// kinds are aligned, zeroed, writable to their last byte, and zeroed again
// when a block of the same size is made after one was written and freed.
TEST(AlignedMemory, EverySizeIsZeroedAgainAfterReuse) {
    const std::size_t sizes[] = {0, 1, 4095, 16384, 65535, 65536, 65537, 131072, (1u << 21) + 3};
    for (std::size_t bytes : sizes) {
        for (int round = 0; round < 2; ++round) {
            for (bool zeroed_kind : {false, true}) {
                void* p = zeroed_kind ? zeroed_alloc64(bytes) : aligned_alloc64(bytes);
                ASSERT_NE(p, nullptr) << bytes;
                EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 64, 0u) << bytes;
                auto* b = static_cast<unsigned char*>(p);
                for (std::size_t i = 0; i < bytes; ++i)
                    ASSERT_EQ(b[i], 0) << bytes << " byte " << i << " round " << round;
                std::memset(b, 0xA5, bytes);
                if (zeroed_kind)
                    zeroed_free64(p);
                else
                    aligned_free64(p);
            }
        }
    }
    aligned_free64(nullptr);
    zeroed_free64(nullptr);
}

// A buffer sized for the longest block costs no memory until it is
// written: making it touches at most the page that holds its start. The
// address sanitizer's builds keep large blocks on the heap, where it
// watches them for overruns, so there the pages are its own.
#if !defined(__SANITIZE_ADDRESS__)
TEST(AlignedMemory, LargeBlockTakesNoPagesUntilWritten) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t pages = 24;  // below the C library's own mapping size
    auto a = make_zeroed_array<unsigned char>(pages * page);
    const auto start = reinterpret_cast<uintptr_t>(a.get());
    const uintptr_t first = start / page * page + page;  // the first whole page inside
    const std::size_t whole = pages - 1;
    std::vector<unsigned char> resident(whole);
    ASSERT_EQ(mincore(reinterpret_cast<void*>(first), whole * page, resident.data()), 0);
    std::size_t in_memory = 0;
    for (unsigned char r : resident) in_memory += r & 1u;
    EXPECT_EQ(in_memory, 0u);
    // Written pages become resident (the probe itself works).
    a[first - start] = 1;
    a[first - start + 10 * page] = 1;
    ASSERT_EQ(mincore(reinterpret_cast<void*>(first), whole * page, resident.data()), 0);
    in_memory = 0;
    for (unsigned char r : resident) in_memory += r & 1u;
    EXPECT_EQ(in_memory, 2u);
}
#else
// Under the address sanitizer a write just past a large block is caught.
TEST(AlignedMemoryDeathTest, SanitizerWatchesLargeBlocks) {
    const std::size_t bytes = 256 * 1024;
    EXPECT_DEATH(
        {
            auto* p = static_cast<volatile unsigned char*>(aligned_alloc64(bytes));
            p[bytes] = 1;
            aligned_free64(const_cast<unsigned char*>(p));
        },
        "heap-buffer-overflow");
}
#endif

}  // namespace
}  // namespace vantrel
