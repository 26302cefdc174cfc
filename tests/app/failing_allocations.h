#pragma once
// Allocations of the app test program (operator new) can be made to fail
// on one thread: the first `t_allocations_before_failure` succeed, the next
// throws std::bad_alloc and the count becomes -1. At -1 (the default) none
// fails, so every other test allocates as usual.

extern thread_local long t_allocations_before_failure;
