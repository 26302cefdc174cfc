#include "mpx/rds_dynamic_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace vantrel {

// The state of one expansion: the part's buffers and the open tag.
struct DynamicText::Parse {
    TextBuffer& prefix;
    TextBuffer& text;
    int& scroll;
    int& split_mode;
    const std::tm* local;  // none when the time cannot be read as local time
    bool colon_seen = false;
    bool part_done = false;
    int open_type = -1;  // the open tag's content type, -1 none
    int open_start = 0;
};

namespace {

bool is_letter(char c, char upper) { return c == upper || c == static_cast<char>(upper + 32); }

// The bytes of a regular file, at most `limit` of them, or none. It never
// blocks: a FIFO or device is not a regular file and is refused. No more
// than `allowed` bytes are read: false, with nothing read, when the file
// would give more than that.
bool read_regular_file(const std::string& name, int64_t limit, int64_t allowed, std::string& out) {
    out.clear();
    std::string path = name;
    std::replace(path.begin(), path.end(), '\\', '/');  // the templates' path separator
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return true;
    bool within = true;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        within = std::min<int64_t>(st.st_size, limit) <= allowed;
        // A file whose size says nothing (as in /proc) still gives at most `allowed`.
        out.resize(within ? static_cast<std::size_t>(std::min(limit, allowed)) : 0);
        std::size_t got = 0;
        while (got < out.size()) {
            const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        out.resize(got);
    }
    ::close(fd);
    return within;
}

// A clock value as the field asks: its last `width` digits when it has more
// (zero padding then forced), padded to the width with zeros or blanks.
void append_number(TextBuffer& text, int value, bool zero, int width) {
    if (value < 0) {
        text.append_mapped('-');
        return;
    }
    if (width > 0 && width < 10) {
        int limit = 1;
        for (int i = 0; i < width; ++i) limit *= 10;
        if (value >= limit) {
            value %= limit;
            zero = true;
        }
    }
    char out[80];
    std::snprintf(out, sizeof out, zero ? "%0*d" : "%*d", std::min(width, 64), value);
    for (const char* p = out; *p != 0; ++p) text.append_mapped(*p);
}

}  // namespace

DynamicText::DynamicText(bool is_radiotext, RdsTimeSource clock)
    : is_radiotext_(is_radiotext ? 1 : 0),
      clock_(clock != nullptr ? clock : &default_time),
      segment_width_(is_radiotext ? 64 : 8) {
    restart();
    force_restart_ = 1;
}

void DynamicText::show_segment(int32_t index, const char* text) {
    if (index < 0) text = nullptr;
    const auto width = static_cast<std::size_t>(segment_width_);
    bool changed = (index < 0) != (segment_index_ < 0);
    if (text != nullptr && std::strncmp(text, segment_text_.data(), width) != 0) {
        segment_text_.fill(0);
        for (std::size_t i = 0; i < width && text[i] != 0; ++i) segment_text_[i] = text[i];
        changed = true;
    }
    segment_index_ = index;
    if (changed) segment_changed_.store(1, std::memory_order_release);
}

DynamicText::Segment DynamicText::current_segment(const FixedTexts& fixed, bool* changed) {
    if (changed != nullptr) *changed = segment_changed_.exchange(0, std::memory_order_acquire) != 0;
    if (segment_index_ < 0) return {};
    if (fixed_text_ <= 0) return {segment_text_.data(), segment_width_};
    if (fixed.first == nullptr || fixed_text_ > fixed.count) return {};
    const auto stride = static_cast<std::size_t>(segment_width_) + 1;
    return {fixed.first + static_cast<std::size_t>(fixed_text_ - 1) * stride, segment_width_};
}

void DynamicText::set_spec(const char* text) {
    spec_.assign(text != nullptr && text[0] != 0 ? text : " ");
    if (force_restart_ != 0 || position_ == 0) {
        force_restart_ = 0;
        restart();
    }
}

void DynamicText::restart() {
    working_.assign(spec_);
    position_ = 0;
    ended_at_separator_ = 0;
    includes_ = 0;
}

void DynamicText::stop_at_work_bound(Parse& p) {
    position_ = static_cast<int>(working_.size());
    p.part_done = true;
    bound_hit_ = 1;
    if (bound_told_ != 0) return;
    bound_told_ = 1;
    std::fprintf(stderr,
                 "%s: the template asks one expansion for more than %lld bytes of files "
                 "(a file field counting %lld more); the rest of its cycle is left out\n",
                 is_radiotext_ != 0 ? "RDS RadioText text" : "RDS PS text",
                 static_cast<long long>(kExpansionWork), static_cast<long long>(kFileFieldWork));
}

bool DynamicText::expand(char* prefix_out, char* text_out, int& scroll, int& split_mode) {
    scroll = 0;
    split_mode = 0;
    const std::time_t now = clock_();
    std::tm local_tm{};
    const std::tm* local = localtime_r(&now, &local_tm);
    if (position_ >= static_cast<int>(working_.size())) return false;

    whole_spec_ = position_ == 0 ? 1 : 0;
    bytes_read_ = 0;
    file_fields_ = 0;
    bound_hit_ = 0;
    TextBuffer prefix(static_cast<int>(prefix_storage_.size()), prefix_storage_.data());
    TextBuffer text(static_cast<int>(text_storage_.size()), text_storage_.data());
    tag_closed_ = 0;
    if (is_radiotext_ != 0) {
        for (RtPlusTag& tag : tags_) {
            if (tag.active != 0) {
                tag.active = 0;
                tag.changed = 0;
            } else {
                tag.start = -1;
                tag.length = -1;
            }
        }
    }

    Parse p{prefix, text, scroll, split_mode, local};
    while (!p.part_done && position_ < static_cast<int>(working_.size())) {
        const char c = working_[static_cast<std::size_t>(position_)];
        switch (c) {
            case '\\': escape(p); break;
            case '/':
                ended_at_separator_ = 1;
                p.part_done = true;
                ++position_;
                break;
            case ':':
                if (!p.colon_seen) {
                    p.colon_seen = true;
                    prefix.assign(text);
                    text.clear();
                    // A tag open across the first ":" tags what the text
                    // holds from here on: all of it came after the tag
                    // opened. (Its start counted the characters the ":"
                    // made the prefix, so it pointed past the text, where
                    // the tagged characters were copied from outside it;
                    // held to the text's length, it still lost the first
                    // characters after the ":".)
                    p.open_start = 0;
                }
                ++position_;
                break;
            case '<': ++scroll, ++position_; break;
            case '>': --scroll, ++position_; break;
            case '|': ++split_mode, ++position_; break;
            default: text.append_mapped(c), ++position_; break;
        }
    }

    const int prefix_len = std::min(prefix.length(), kPrefixOut - 1);
    std::memcpy(prefix_out, prefix.data(), static_cast<std::size_t>(prefix_len));
    prefix_out[prefix_len] = 0;
    const int text_len = std::min(text.length(), kTextOut - 1);
    std::memcpy(text_out, text.data(), static_cast<std::size_t>(text_len));
    text_out[text_len] = 0;
    if (position_ != static_cast<int>(working_.size())) whole_spec_ = 0;
    return true;
}

void DynamicText::escape(Parse& p) {
    const int size = static_cast<int>(working_.size());
    if (position_ + 1 >= size) {  // a lone backslash at the end ends the part
        position_ = size;
        p.part_done = true;
        return;
    }
    const char c = working_[static_cast<std::size_t>(position_ + 1)];
    if (is_radiotext_ != 0 && p.open_type < 0 && c == '+') {
        open_tag(p);
    } else if (p.open_type >= 0 && c == '-') {
        close_tag(p);
    } else if (is_letter(c, 'T') || is_letter(c, 'D')) {
        position_ += 2;
        clock_field(p, is_letter(c, 'D'));
    } else if (is_letter(c, 'F') || is_letter(c, 'R') || is_letter(c, 'W')) {
        whole_spec_ = 0;
        position_ += 2;
        file_field(p, c);
    } else {
        p.text.append_mapped(c);
        position_ += 2;
    }
}

void DynamicText::open_tag(Parse& p) {
    const int size = static_cast<int>(working_.size());
    auto at = [&](int i) { return i < size ? working_[static_cast<std::size_t>(i)] : '\0'; };
    const char x = at(position_ + 2);
    const char y = at(position_ + 3);
    position_ = std::min(position_ + 4, size);
    int type = 0;
    if (is_letter(x, 'T') && is_letter(y, 'I')) {
        type = 1;
    } else if (is_letter(x, 'A') && is_letter(y, 'R')) {
        type = 4;
    } else if ((is_letter(x, 'U') && is_letter(y, 'R')) ||
               (is_letter(x, 'W') && is_letter(y, 'W'))) {
        type = 29;
    } else {
        type = 10 * (static_cast<unsigned char>(x) - '0') + (static_cast<unsigned char>(y) - '0');
    }
    if (type < 0 || type >= kTagTypes) return;
    p.open_type = type;
    p.open_start = p.text.length();
}

void DynamicText::close_tag(Parse& p) {
    position_ += 2;
    RtPlusTag& tag = tags_[static_cast<std::size_t>(p.open_type)];
    const int start = p.open_start;  // within the text: see the first ":" in `expand`
    const int length = std::clamp(p.text.length() - start, 0, 64);
    const char* tagged = p.text.data() + start;
    const bool same = tag.start == start && tag.length == length &&
                      std::memcmp(tag.text.data(), tagged, static_cast<std::size_t>(length)) == 0;
    if (!same) {
        tag.start = start;
        tag.length = length;
        std::memcpy(tag.text.data(), tagged, static_cast<std::size_t>(length));
        tag.changed = 1;
    }
    tag.active = 1;
    tag_closed_ = 1;
    p.open_type = -1;
}

void DynamicText::clock_field(Parse& p, bool date) {
    const int size = static_cast<int>(working_.size());
    bool zero = false;
    int width = 0;
    if (position_ < size && working_[static_cast<std::size_t>(position_)] == '0') {
        zero = true;
        ++position_;
    }
    while (position_ < size && working_[static_cast<std::size_t>(position_)] >= '0' &&
           working_[static_cast<std::size_t>(position_)] <= '9') {
        width = std::min(width * 10 + (working_[static_cast<std::size_t>(position_)] - '0'), 1000);
        ++position_;
    }
    if (position_ >= size || p.local == nullptr) {
        if (position_ < size) ++position_;
        p.text.append_mapped('-');
        return;
    }
    const char unit = working_[static_cast<std::size_t>(position_)];
    ++position_;
    const std::tm& t = *p.local;
    int value = -1;
    if (!date) {
        if (is_letter(unit, 'H')) value = t.tm_hour;
        if (is_letter(unit, 'M')) value = t.tm_min;
        if (is_letter(unit, 'S')) value = t.tm_sec;
        if (is_letter(unit, 'U')) value = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
        if (unit == 'A' || unit == 'a') {
            const char half = t.tm_hour < 12 ? 'A' : 'P';
            p.text.append_mapped(unit == 'A' ? half : static_cast<char>(half + 32));
            return;
        }
    } else {
        if (is_letter(unit, 'D')) value = t.tm_mday;
        if (is_letter(unit, 'M')) value = t.tm_mon + 1;
        if (is_letter(unit, 'Y')) value = t.tm_year + 1900;
    }
    append_number(p.text, value, zero, width);
}

std::vector<DynamicText::FileText> DynamicText::files_read(const std::string& spec) {
    std::vector<FileText> files;
    const std::size_t size = spec.size();
    for (std::size_t i = 0; i + 1 < size;) {
        if (spec[i] != '\\') {
            ++i;
            continue;
        }
        const char letter = spec[i + 1];
        i += 2;
        if (!is_letter(letter, 'F') && !is_letter(letter, 'R')) continue;
        if (i < size && spec[i] == 'D') ++i;
        if (i >= size || spec[i] != '"') continue;
        const std::size_t close = spec.find('"', i + 1);
        if (close == std::string::npos) break;
        FileText f{spec.substr(i + 1, close - i - 1), {}};
        std::string bytes;
        read_regular_file(f.name, kMaxFileBytes, kMaxFileBytes, bytes);
        for (char b : bytes) {
            if (static_cast<unsigned char>(b) >= 32) f.bytes.push_back(b);
        }
        files.push_back(std::move(f));
        i = close + 1;
    }
    return files;
}

void DynamicText::file_field(Parse& p, char letter) {
    const int size = static_cast<int>(working_.size());
    const bool upper = letter == 'F' || letter == 'R';
    if ((is_letter(letter, 'F') || is_letter(letter, 'R')) && position_ < size &&
        working_[static_cast<std::size_t>(position_)] == 'D') {
        ++position_;
    }
    if (position_ >= size || working_[static_cast<std::size_t>(position_)] != '"') {
        position_ = std::min(position_ + 1, size);  // the character that is not a quote goes too
        return;
    }
    const std::size_t open = static_cast<std::size_t>(position_) + 1;
    const std::size_t close = working_.find('"', open);
    if (close == std::string::npos) {
        position_ = size;
        p.part_done = true;
        return;
    }
    position_ = static_cast<int>(close) + 1;
    if (is_letter(letter, 'W')) {
        for (const char* m = kCurrentTrackText; *m != 0; ++m) p.text.append_mapped(*m);
        return;
    }
    const bool include = is_letter(letter, 'F');
    if (include && includes_ >= kMaxIncludes) return;
    // Only a file field opens a file, so only it counts towards the bound:
    // the other escapes do no more work than the characters they stand in
    // for, and the template (at most 8192 characters, and what 8 includes
    // of 64 KiB add) bounds them. (Counted each as a file, they cut a
    // template of 1,100 plain escapes, which the texts admit, after 1,024.)
    if (work() + kFileFieldWork > kExpansionWork) {
        stop_at_work_bound(p);
        return;
    }
    ++file_fields_;
    if (!read_regular_file(working_.substr(open, close - open), kMaxFileBytes,
                           kExpansionWork - work(), file_bytes_)) {
        stop_at_work_bound(p);
        return;
    }
    bytes_read_ += static_cast<int64_t>(file_bytes_.size());
    std::string filtered;
    for (char b : file_bytes_) {
        if (static_cast<unsigned char>(b) < 32) continue;
        if (upper && b >= 'a' && b <= 'z') b = static_cast<char>(b - 32);
        if (include) {
            filtered.push_back(b);
        } else {
            p.text.append_mapped(b);
        }
    }
    if (include && !filtered.empty()) {
        ++includes_;
        filtered.append(working_, static_cast<std::size_t>(position_));
        working_.swap(filtered);
        position_ = 0;
    }
}

}  // namespace vantrel
