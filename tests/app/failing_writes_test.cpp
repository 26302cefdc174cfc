// The replacement of the C library's pwrite in the app test program (see
// failing_writes.h), and a check that it fails what it is armed for and
// nothing else. Kept in a file of its own, so that no other code sees its
// body.
#include "tests/app/failing_writes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

#include "tests/support/scratch_dir.h"

thread_local FailingWrite t_failing_write;

namespace {

ssize_t write_at(int fd, const void* bytes, std::size_t size, off_t offset) {
    FailingWrite& f = t_failing_write;
    struct stat st {};
    if (f.armed && size == f.size && offset == f.offset && ::fstat(fd, &st) == 0 &&
        S_ISREG(st.st_mode) && f.skip-- == 0) {
        f.armed = false;
        errno = f.error;
        return -1;
    }
    return static_cast<ssize_t>(::syscall(SYS_pwrite64, fd, bytes, size, offset));
}

}  // namespace

extern "C" ssize_t pwrite(int fd, const void* bytes, std::size_t size, off_t offset) {
    return write_at(fd, bytes, size, offset);
}

extern "C" ssize_t pwrite64(int fd, const void* bytes, std::size_t size, off64_t offset) {
    return write_at(fd, bytes, size, offset);
}

namespace {

TEST(FailingWrites, FailTheArmedWriteOnceAndNoOther) {
    vantrel::test_support::ScratchDir dir;
    const int fd = ::open(dir.file("f").c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const char bytes[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
    t_failing_write = FailingWrite{true, 4, 4, 1, ENOSPC};
    EXPECT_EQ(::pwrite(fd, bytes, 8, 0), 8) << "another size";
    EXPECT_EQ(::pwrite(fd, bytes, 4, 0), 4) << "another offset";
    EXPECT_EQ(::pwrite(fd, bytes, 4, 4), 4) << "skipped";
    errno = 0;
    EXPECT_EQ(::pwrite(fd, bytes, 4, 4), -1);
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_FALSE(t_failing_write.armed);
    EXPECT_EQ(::pwrite(fd, bytes, 4, 4), 4) << "once only";
    ::close(fd);
    // A device is never failed.
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(null, 0);
    t_failing_write = FailingWrite{true, 0, 4, 0, ENOSPC};
    EXPECT_EQ(::pwrite(null, bytes, 4, 0), 4);
    t_failing_write = FailingWrite{};
    ::close(null);
}

}  // namespace
