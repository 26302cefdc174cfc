#pragma once
// What one RDS text source sends now: the expanded text cut into fixed-width
// segments (8 characters for the PS, 64 for the RadioText), each with a
// minimum time on air (seconds) and a minimum number of complete
// transmissions. The part's markers choose the cutting (centred PS words,
// word groups of at most 8 characters, single words, scroll steps through a
// longer text); its timing prefix sets the air times, in the timing
// language: entries separated by ",", each a value ("5s", "2t", "1.5s2t")
// or a selector, "=" and a value, where the selector is an index or a range
// of the segments of a scroll run ("1", "-1", "2..-2", "1..").

#include <array>
#include <cstdint>
#include <vector>

#include "mpx/rds_dynamic_text.h"
#include "mpx/rds_text_buffer.h"

namespace vantrel {

class TextSegments {
public:
    // `width` 8 (PS) or 64 (RadioText); `pad_with_blank` 1 pads a short
    // segment with blanks, 0 with carriage returns.
    TextSegments(int width, bool pad_with_blank);

    // Replaces the content by one expansion.
    void load(const char* prefix, const char* text, int scroll, int split_mode,
              float default_seconds, bool whole_spec, bool is_ps);
    void clear();
    void split(const char* text, int scroll, int split_mode, bool is_ps);
    void add_scroll_steps(const char* text, int length, int stride);
    void add_segment(const char* text, int length, int kind);
    void apply_default_timing(const char* prefix, float default_seconds);
    void apply_timing(const char* prefix, int first, int last);
    void set_timing_range(int first, int last, float seconds, int times);

    int width() const { return width_; }
    int count() const { return count_; }
    // The characters of segment `index` (width characters, no terminator),
    // or the empty text (all zero) while no segment is current.
    const char* segment(int index) const {
        return index >= 0 && index < count_ ? text_.data() + index * width_ : empty_text_.data();
    }
    int kind(int index) const { return kinds_.at(index); }
    // Whether segment `index` is a static one whose text was longer than
    // the width: its first `width` characters are sent, the rest never.
    bool cut(int index) const { return cut_[static_cast<std::size_t>(index)] != 0; }
    float duration(int index) const { return durations_[static_cast<std::size_t>(index)]; }
    int repeat(int index) const { return repeats_[static_cast<std::size_t>(index)]; }

    // The source's RadioText Plus tags after its last expansion, or none;
    // written by the scheduler, read by the RadioText builder.
    const std::array<RtPlusTag, DynamicText::kTagTypes>* rt_plus_tags = nullptr;
    // Whether the last expansion began its template (the start of a cycle
    // over the template's parts).
    bool starts_cycle = false;

private:
    TextBuffer text_;
    IntVector kinds_;
    std::vector<float> durations_;
    std::vector<int> repeats_;
    std::vector<uint8_t> cut_;
    int width_;
    int count_ = 0;
    uint8_t pad_with_blank_;
    // The empty text, as wide as the widest segment so that a reader of a
    // whole segment stays inside it.
    std::array<char, 129> empty_text_{};
};

// Centres a short PS word in place: (8 - length) / 2 blanks in front of a
// word of at most 6 characters.
void center_ps_word(TextBuffer& word);

}  // namespace vantrel
