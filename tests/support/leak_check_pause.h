#pragma once
// Test helper: while one lives, the leak checker ignores what is allocated
// (address sanitizer builds; nothing otherwise), for a failure that leaves
// what was taken before it, as a construction cut short by a failed
// allocation does in a process that ends right after it.

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace vantrel::test_support {

struct LeakCheckPause {
#if defined(__SANITIZE_ADDRESS__)
    LeakCheckPause() { __lsan_disable(); }
    ~LeakCheckPause() { __lsan_enable(); }
#endif
};

}  // namespace vantrel::test_support
