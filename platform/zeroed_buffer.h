#pragma once
// Large zero-filled buffers, 64-byte aligned, whose pages come from the
// system already zeroed: nothing is written at allocation, so a ring of
// several megabytes that a short run never fills costs no time to make.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

namespace vantrel {

// Zero-filled, 64-byte aligned memory of at least `bytes` bytes, or null
// (the caller reports the failure: the makers below throw std::bad_alloc).
void* zeroed_alloc64(std::size_t bytes);
// Frees what zeroed_alloc64 returned; nothing for null.
void zeroed_free64(void* p);

struct ZeroedDeleter {
    void operator()(void* p) const { zeroed_free64(p); }
};

template <typename T>
using ZeroedArray = std::unique_ptr<T[], ZeroedDeleter>;

// An owned zero-filled array of a type for which all-zero bytes are a value.
template <typename T>
ZeroedArray<T> make_zeroed_array(std::size_t count) {
    void* p = zeroed_alloc64(count * sizeof(T));
    if (p == nullptr) throw std::bad_alloc();
    return ZeroedArray<T>(static_cast<T*>(p));
}

// An owned zero-filled record of a trivial type.
template <typename T>
using ZeroedObject = std::unique_ptr<T, ZeroedDeleter>;

// A fixed-size zero-filled array held on the heap, with the interface of
// std::array: the large per-channel runs of the processing objects, sized
// for the most channels and the longest blocks, so that the parts a run
// never reaches cost neither start-up time nor memory. It is not copied.
template <typename T, std::size_t N>
class ZeroedStorage {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    ZeroedStorage() : data_(make_zeroed_array<T>(N)) {}

    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    T* data() { return data_.get(); }
    const T* data() const { return data_.get(); }
    static constexpr std::size_t size() { return N; }
    T* begin() { return data_.get(); }
    T* end() { return data_.get() + N; }
    const T* begin() const { return data_.get(); }
    const T* end() const { return data_.get() + N; }
    void fill(const T& value) { std::fill(begin(), end(), value); }

private:
    ZeroedArray<T> data_;
};

}  // namespace vantrel
