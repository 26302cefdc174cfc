#pragma once
// Growable containers of the RDS text code: `TextBuffer`, a zero-terminated
// character buffer that may start on storage its user supplies (so that
// ordinary texts need no heap), with an append that applies the RDS
// character mapping; and `IntVector`, a growable int array. Both double
// their capacity when they grow.

#include <memory>

namespace vantrel {

class TextBuffer {
public:
    // Capacity in characters (at least 2); `storage`, when given, holds
    // `capacity` characters and stays the user's.
    explicit TextBuffer(int capacity, char* storage = nullptr) { init(capacity, storage); }
    // The text may lie in the buffer itself (the empty text after
    // release()), so a buffer is neither copied nor moved.
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    // Starts an empty text on `storage` (the user's) or on storage of its
    // own; storage the buffer owned until then is freed.
    void init(int capacity, char* storage);
    void append(char c);
    // 0xB4 and 0x60 (acute and grave accent) become an apostrophe, 0x80
    // (the euro sign) "E"; every other byte is appended as it is.
    void append_mapped(char c);
    // The text of `other` (a buffer given itself keeps its text).
    void assign(const TextBuffer& other);
    void clear() {
        chars_[0] = 0;
        size_ = 0;
    }
    int length() const { return size_; }
    int capacity() const { return capacity_; }
    const char* data() const { return chars_; }
    char* data() { return chars_; }
    // Frees the storage unless the user supplied it; the buffer is then empty
    // storage-less until the next init.
    void release();

private:
    std::unique_ptr<char[]> own_;  // the buffer's own storage (null while it has none)
    char* chars_ = nullptr;        // the text: in own_, the user's storage or empty_
    int size_ = 0;
    int capacity_ = 0;
    char empty_[1] = {0};
};

class IntVector {
public:
    IntVector();
    IntVector(const IntVector&) = delete;
    IntVector& operator=(const IntVector&) = delete;

    void push_back(int v);
    int at(int index) const { return items_[index]; }  // callers pass 0..count-1
    void clear() {
        items_[0] = 0;
        count_ = 0;
    }
    int count() const { return count_; }
    int capacity() const { return capacity_; }

private:
    std::unique_ptr<int[]> items_;
    int count_ = 0;
    int capacity_ = 0;
};

}  // namespace vantrel
