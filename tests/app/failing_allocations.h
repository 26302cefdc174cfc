#pragma once
// Allocations of the app test program can be made to fail on one thread:
// the first `t_allocations_before_failure` succeed, the next fails (operator
// new throws std::bad_alloc, the program's aligned allocations return null)
// and the count becomes -1. At -1 (the default) none fails, so every other
// test allocates as usual. One count runs through both kinds.

#include "platform/memory.h"

using vantrel::t_allocations_before_failure;
