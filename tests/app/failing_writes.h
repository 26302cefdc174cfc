#pragma once
// Writes at an offset (pwrite) of the app test program can be made to fail
// on one thread, as a full disk fails them: while `t_failing_write.armed`,
// the calls that write `size` bytes at `offset` of a regular file are
// counted, the first `skip` of them succeed, the next fails with `error`,
// and the switch goes off again. Off (the default), every write is made as
// usual.

#include <sys/types.h>

#include <cerrno>
#include <cstddef>

struct FailingWrite {
    bool armed = false;
    off_t offset = 0;
    std::size_t size = 0;
    int skip = 0;
    int error = ENOSPC;
};

extern thread_local FailingWrite t_failing_write;
