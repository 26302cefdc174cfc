#pragma once
// A value on a cache line of its own. Per-thread values that sit side by
// side in an array (one per chain) and are written often would otherwise
// share 64-byte lines, and each write would pull the line away from the
// cores of the other threads that write theirs.

#include <cstddef>

namespace vantrel {

inline constexpr std::size_t kCacheLineBytes = 64;

template <typename T>
struct alignas(kCacheLineBytes) OwnLine {
    T value{};
};

}  // namespace vantrel
