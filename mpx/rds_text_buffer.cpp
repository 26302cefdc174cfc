#include "mpx/rds_text_buffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace vantrel {

void TextBuffer::init(int capacity, char* storage) {
    capacity_ = std::max(capacity, 2);
    if (storage != nullptr) {
        own_.reset();
        chars_ = storage;
    } else {
        own_ = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(capacity_));
        chars_ = own_.get();
    }
    chars_[0] = 0;
    size_ = 0;
}

void TextBuffer::append(char c) {
    if (size_ > capacity_ - 2) {
        const int grown = capacity_ * 2;
        auto fresh = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(grown));
        std::memcpy(fresh.get(), chars_, static_cast<std::size_t>(size_) + 1);
        own_ = std::move(fresh);  // the user's storage, if the text was there, stays as it is
        chars_ = own_.get();
        capacity_ = grown;
    }
    chars_[size_ + 1] = 0;
    chars_[size_] = c;
    ++size_;
}

// The euro sign is kept: the RDS character set has it, and the group
// builder sends it as its code (made an "E" here, it never reached it).
// The soft hyphen, which a display shows only where it breaks a word, is
// left out (kept, it went out as a visible hyphen).
void TextBuffer::append_mapped(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u == 0xB4 || u == 0x60) {
        append('\'');
    } else if (u != 0xAD) {
        append(c);
    }
}

void TextBuffer::assign(const TextBuffer& other) {
    if (&other == this) return;
    clear();
    for (const char* p = other.data(); *p != 0; ++p) append(*p);
}

void TextBuffer::release() {
    own_.reset();
    chars_ = empty_;
    empty_[0] = 0;
    size_ = 0;
    capacity_ = 1;
}

IntVector::IntVector() : items_(std::make_unique_for_overwrite<int[]>(256)), capacity_(256) {
    items_[0] = 0;
}

void IntVector::push_back(int v) {
    if (count_ >= capacity_) {
        const int grown = capacity_ * 2;
        auto fresh = std::make_unique_for_overwrite<int[]>(static_cast<std::size_t>(grown));
        std::copy(items_.get(), items_.get() + count_, fresh.get());
        items_ = std::move(fresh);
        capacity_ = grown;
    }
    items_[count_] = v;
    ++count_;
}

}  // namespace vantrel
