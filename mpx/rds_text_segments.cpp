/*
 * Cuts one expanded text into padded segments of equal width and gives each an air time and a
 * repeat count. A load empties the old content, splits the text into words, word groups or scroll
 * steps, and only then applies timing, because the timing prefix addresses segments by their place
 * in a finished run. Text, kinds, cut flags, durations and repeats are parallel lists under one
 * index, so a segment must be added to all of them. Kind 0 marks a static segment; 1, 2, 3 and so
 * on number the steps of a scroll run.
 */
#include "mpx/rds_text_segments.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

namespace vantrel {

namespace {

constexpr int kWordLimit = 8;  // the longest word group, also for the RadioText

// One entry of the timing language, blanks removed.
struct TimingEntry {
    bool has_selector = false;
    int from = 0;
    int to = 0;
    bool has_value = false;
    // In both fields -1 means that the entry did not give this part.
    float seconds = -1.0f;
    int times = -1;
};

// Reads an optional sign and the leading digits and ignores what follows; no digits give 0.
// Holding the value at 1000000 keeps a long digit string from overflowing.
int parse_index(std::string_view s) {
    int sign = 1;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) sign = s[i++] == '-' ? -1 : 1;
    int v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        v = std::min(v * 10 + (s[i] - '0'), 1000000);
    return sign * v;
}

void parse_value(std::string_view value, TimingEntry& e) {
    // At most 32 characters are read, so `number` cannot overrun.
    value = value.substr(0, 32);
    e.has_value = !value.empty();
    char number[33];
    int n = 0;
    // A unit letter closes the digits collected before it: "1.5s2t" gives 1.5 seconds and 2 times.
    // Digits without a unit letter set neither field.
    for (char c : value) {
        if ((c >= '0' && c <= '9') || c == '.') {
            number[n++] = c;
        } else if (c == 's' || c == 'S') {
            float f = 0.0f;
            std::from_chars(number, number + n, f);
            e.seconds = f;
            n = 0;
        } else if (c == 't' || c == 'T') {
            int t = 0;
            std::from_chars(number, number + n, t);
            e.times = t;
            n = 0;
        }
    }
}

TimingEntry parse_entry(std::string_view entry) {
    TimingEntry e;
    const std::size_t eq = entry.find('=');
    if (eq == std::string_view::npos) {
        parse_value(entry.substr(0, entry.find("..")), e);
        return e;
    }
    e.has_selector = true;
    const std::string_view selector = entry.substr(0, eq);
    const std::size_t dots = selector.find("..");
    if (dots == std::string_view::npos) {
        e.from = e.to = selector.empty() ? 0 : parse_index(selector);
    } else {
        const std::string_view a = selector.substr(0, dots);
        const std::string_view b = selector.substr(dots + 2);
        // An open end means the run's own end: "..3" becomes 1..3 and "2.." becomes 2..-1.
        e.from = a.empty() ? 1 : parse_index(a);
        e.to = b.empty() ? -1 : parse_index(b);
    }
    parse_value(entry.substr(eq + 1), e);
    return e;
}

}  // namespace

void center_ps_word(TextBuffer& word) {
    const int length = word.length();
    if (length > 6) return;
    const int blanks = (8 - length) / 2;
    // The characters are set aside first, since clearing and appending blanks overwrites them in
    // the same storage. A word of 3 gets 2 blanks in front, one of 6 gets 1.
    char copy[8];
    std::memcpy(copy, word.data(), static_cast<std::size_t>(length));
    word.clear();
    for (int i = 0; i < blanks; ++i) word.append(' ');
    for (int i = 0; i < length; ++i) word.append(copy[i]);
}

TextSegments::TextSegments(int width, bool pad_with_blank)
    : text_(256), width_(width), pad_with_blank_(pad_with_blank ? 1 : 0) {}

void TextSegments::clear() {
    text_.clear();
    kinds_.clear();
    durations_.clear();
    repeats_.clear();
    cut_.clear();
    count_ = 0;
}

void TextSegments::load(const char* prefix, const char* text, int scroll, int split_mode,
                        float default_seconds, bool whole_spec, bool is_ps) {
    clear();
    starts_cycle = whole_spec;
    split(text, scroll, split_mode, is_ps);
    // A template that gives just one segment gets a default of 0 seconds; explicit timing in the
    // prefix still overrides it.
    const float d = whole_spec && count_ == 1 ? 0.0f : default_seconds;
    apply_default_timing(prefix, d);
}

void TextSegments::split(const char* text, int scroll, int split_mode, bool is_ps) {
    const bool centring = split_mode == 0 && scroll == 0 && is_ps;
    int length = static_cast<int>(std::strlen(text));
    // Trailing blanks would otherwise form empty words and so extra blank segments; the first 8
    // characters are kept as they are.
    if (centring) {
        while (length > 8 && text[length - 1] == ' ') --length;
    }
    if (!centring && split_mode != 1 && split_mode != 2) {
        add_scroll_steps(text, length, scroll);
    } else {
        // Ordinary words stay on the stack; the buffer moves to the heap only if a word outgrows
        // this array.
        char storage[256];
        TextBuffer w(256, storage);
        for (int i = 0; i < length; ++i) {
            const char c = text[i];
            if (split_mode == 2) {
                if (c == ' ') {
                    add_scroll_steps(w.data(), w.length(), scroll);
                    w.clear();
                } else {
                    w.append(c);
                }
                continue;
            }
            if (c != ' ') {
                w.append(c);
                continue;
            }
            int next = 0;
            while (i + 1 + next < length && text[i + 1 + next] != ' ') ++next;
            // The blank is kept only if the whole next word still fits: "NOW ON AIR" joins "NOW
            // ON" (6), but adding "AIR" would make 10, so it starts a new group.
            if (w.length() + 1 + next <= kWordLimit) {
                w.append(' ');
            } else {
                if (centring) center_ps_word(w);
                add_scroll_steps(w.data(), w.length(), scroll);
                w.clear();
            }
        }
        if (centring) center_ps_word(w);
        // The last word has no blank after it and is sent here; an empty text thus still yields
        // one segment of padding.
        add_scroll_steps(w.data(), w.length(), scroll);
    }
    durations_.assign(static_cast<std::size_t>(count_), 0.0f);
    repeats_.assign(static_cast<std::size_t>(count_), 0);
}

void TextSegments::add_scroll_steps(const char* text, int length, int stride) {
    if (stride == 0) {
        add_segment(text, length, 0);
        return;
    }
    if (stride > 0) {
        // Steps go on until a window reaches the text's end: length 12, width 8, stride 3 gives n
        // = 7 and offsets 0, 3, 6, the last padded by 2.
        const int n = length - width_ + stride;
        if (n <= 0) {
            add_segment(text, length, 0);
            return;
        }
        int kind = 1;
        for (int offset = 0; offset < n; offset += stride)
            add_segment(text + offset, length - offset, kind++);
        return;
    }
    const int a = -stride;
    const int q = length - width_ + a - 1;
    // The largest multiple of the stride needed to show the end, so that the backward run finishes
    // exactly at offset 0: length 12, width 8, stride -3 gives 6, 3, 0.
    const int f = q - q % a;
    if (f < 0) {
        add_segment(text, length, 0);
        return;
    }
    int kind = 1;
    for (int offset = f; offset >= 0; offset -= a)
        add_segment(text + offset, length - offset, kind++);
}

void TextSegments::add_segment(const char* text, int length, int kind) {
    kinds_.push_back(kind);
    // Only static segments count as cut; in a scroll run the other steps show the rest.
    cut_.push_back(kind == 0 && length > width_ ? 1 : 0);
    const char pad = pad_with_blank_ != 0 ? ' ' : '\r';
    // Exactly `width_` characters are written, because `segment()` finds a segment at index *
    // width.
    for (int i = 0; i < width_; ++i) text_.append(i < length ? text[i] : pad);
    ++count_;
}

void TextSegments::apply_default_timing(const char* prefix, float default_seconds) {
    for (int i = 0; i < count_; ++i) {
        if (kinds_.at(i) == 0) {
            durations_[static_cast<std::size_t>(i)] = default_seconds;
            repeats_[static_cast<std::size_t>(i)] = -1;
        } else {
            durations_[static_cast<std::size_t>(i)] = -1.0f;
            repeats_[static_cast<std::size_t>(i)] = 2;
        }
    }
    int first = 0;
    // Each static segment is a range of its own, and a scroll run extends from kind 1 up to the
    // next kind 0 or 1. The prefix is applied anew to each range.
    while (first < count_) {
        int last = first;
        if (kinds_.at(first) >= 1) {
            while (last + 1 < count_ && kinds_.at(last + 1) > 1) ++last;
        }
        apply_timing(prefix, first, last);
        first = last + 1;
    }
}

// Entries are applied in order, so a later one overrides an earlier one where they overlap.
void TextSegments::apply_timing(const char* prefix, int first, int last) {
    std::string_view all(prefix);
    while (!all.empty()) {
        const std::size_t comma = all.find(',');
        const std::string_view raw = all.substr(0, comma);
        all = comma == std::string_view::npos ? std::string_view{} : all.substr(comma + 1);
        char packed[256];
        std::size_t n = 0;
        for (char c : raw) {
            if (c != ' ' && n < sizeof packed) packed[n++] = c;
        }
        const TimingEntry e = parse_entry(std::string_view(packed, n));
        if (!e.has_value) continue;
        if (!e.has_selector) {
            set_timing_range(first, last, e.seconds, e.times);
        } else if (e.from == 0 && e.to == 0) {
            // Selector 0, or an empty one, addresses a range of a single segment; nonzero indexes
            // address only runs of several.
            if (first == last) set_timing_range(first, last, e.seconds, e.times);
        } else if (e.from != 0 && e.to != 0 && last > first) {
            // Positive indexes count from the run's start, negative ones from its end: in a run at
            // 3..7, "2..-2" means 4..6. Clamping keeps the entry out of neighbouring runs.
            auto place = [&](int k) { return k >= 1 ? first + k - 1 : last + k + 1; };
            set_timing_range(std::max(place(e.from), first), std::min(place(e.to), last), e.seconds,
                             e.times);
        }
    }
}

// Both values are replaced together, so "5s" on a scroll run also turns its default 2 repeats into
// -1. A reversed range, as from a selector beyond the run's end, changes nothing.
void TextSegments::set_timing_range(int first, int last, float seconds, int times) {
    if (first < 0 || first >= count_ || last < 0 || last >= count_ || first > last) return;
    for (int i = first; i <= last; ++i) {
        durations_[static_cast<std::size_t>(i)] = seconds;
        repeats_[static_cast<std::size_t>(i)] = times;
    }
}

}  // namespace vantrel
