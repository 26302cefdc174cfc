#pragma once
// A value one thread writes and another reads inside a settings record: an
// atomic that a copy of the record copies by value, so the record stays
// plain data.

#include <atomic>

namespace vantrel {

template <typename T>
class SharedValue {
public:
    SharedValue(T v = T{}) : value_(v) {}
    SharedValue(const SharedValue& other) : value_(other.load()) {}
    SharedValue& operator=(const SharedValue& other) {
        store(other.load());
        return *this;
    }
    SharedValue& operator=(T v) {
        store(v);
        return *this;
    }

    T load(std::memory_order order = std::memory_order_seq_cst) const { return value_.load(order); }
    void store(T v, std::memory_order order = std::memory_order_seq_cst) { value_.store(v, order); }
    T exchange(T v, std::memory_order order = std::memory_order_seq_cst) {
        return value_.exchange(v, order);
    }

private:
    std::atomic<T> value_;
};

}  // namespace vantrel
