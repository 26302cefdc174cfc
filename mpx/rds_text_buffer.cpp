#include "mpx/rds_text_buffer.h"

#include <algorithm>
#include <cstring>

namespace vantrel {

void TextBuffer::init(int capacity, char* storage) {
    capacity_ = std::max(capacity, 2);
    if (storage != nullptr) {
        chars_ = storage;
        external_storage_ = 1;
    } else {
        chars_ = new char[static_cast<std::size_t>(capacity_)];
        external_storage_ = 0;
    }
    chars_[0] = 0;
    size_ = 0;
}

void TextBuffer::append(char c) {
    if (size_ > capacity_ - 2) {
        const int grown = capacity_ * 2;
        char* fresh = new char[static_cast<std::size_t>(grown)];
        std::memcpy(fresh, chars_, static_cast<std::size_t>(size_) + 1);
        if (external_storage_ == 0) delete[] chars_;
        chars_ = fresh;
        capacity_ = grown;
        external_storage_ = 0;
    }
    chars_[size_ + 1] = 0;
    chars_[size_] = c;
    ++size_;
}

void TextBuffer::append_mapped(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u == 0xB4 || u == 0x60) {
        append('\'');
    } else if (u == 0x80) {
        append('E');
    } else {
        append(c);
    }
}

void TextBuffer::assign(const TextBuffer& other) {
    clear();
    for (const char* p = other.data(); *p != 0; ++p) append(*p);
}

void TextBuffer::release() {
    if (external_storage_ == 0) delete[] chars_;
    chars_ = empty_;
    empty_[0] = 0;
    external_storage_ = 1;  // the empty text is nobody's to free
    size_ = 0;
    capacity_ = 1;
}

IntVector::IntVector() : items_(new int[256]), capacity_(256) { items_[0] = 0; }

void IntVector::push_back(int v) {
    if (count_ >= capacity_) {
        const int grown = capacity_ * 2;
        int* fresh = new int[static_cast<std::size_t>(grown)];
        std::copy(items_, items_ + count_, fresh);
        delete[] items_;
        items_ = fresh;
        capacity_ = grown;
    }
    items_[count_] = v;
    ++count_;
}

}  // namespace vantrel
