#pragma once
// Items that only describe the interface: section headers (which also bound
// parameter groups), markers (which bound the fixed groups), captions,
// spacers, blanks, layout references and actions. They hold no value, so the
// settings files never see them. `DisplayItem` stands in for the live
// displays (meters, plots, readouts) until those are built: it keeps the
// class code and position of its entry and does nothing else.

#include <memory>

#include "params/parameter.h"

namespace vantrel {

class SectionParameter : public Parameter {
public:
    SectionParameter(TextArea* area, int32_t id, int32_t level, const LabelBlock& labels);
    int32_t level() const { return level_; }
    bool is_visible() const override;
    // Two numbers for a drawing front end (-1 from construction on).
    int32_t first() const { return first_; }
    int32_t last() const { return last_; }

private:
    int32_t level_;
    int32_t first_ = -1;
    int32_t last_ = -1;
};

class MarkerParameter : public Parameter {
public:
    MarkerParameter(TextArea* area, int32_t id, const char* text);
};

// A caption: its text is its only label, shown followed by "|". The byte
// and the three numbers (the first of them its span) are the interface's.
class CaptionParameter : public Parameter {
public:
    CaptionParameter(TextArea* area, int32_t id, const char* text, uint8_t caption_byte,
                     int32_t caption_a, int32_t caption_b, int32_t caption_c);
    bool is_visible() const override;
    const char* format_label(int consumer, int variant) override;
    CaptionParameter& set_size_a(int32_t n) {
        caption_a_ = n;
        return *this;
    }
    void set_size(int32_t n) { caption_a_ = n; }
    uint8_t caption_byte() const { return caption_byte_; }
    int32_t caption_a() const { return caption_a_; }
    int32_t caption_b() const { return caption_b_; }
    int32_t caption_c() const { return caption_c_; }

private:
    uint8_t caption_byte_;
    int32_t caption_a_;
    int32_t caption_b_;
    int32_t caption_c_;
};

// A spacer: two bytes and a span for the interface, no label (an existing
// label variant would print as an empty text).
class SpacerParameter : public Parameter {
public:
    SpacerParameter(TextArea* area, uint8_t spacer_a, uint8_t spacer_b, int32_t span);
    const char* format_label(int consumer, int variant) override;
    SpacerParameter& set_size_a(int32_t n) {
        span_ = n;
        return *this;
    }
    SpacerParameter& set_size_b(int32_t n) {
        span_ = n;
        return *this;
    }
    uint8_t spacer_a() const { return spacer_a_; }
    uint8_t spacer_b() const { return spacer_b_; }
    int32_t span() const { return span_; }

private:
    uint8_t spacer_a_;
    uint8_t spacer_b_;
    int32_t span_;
};

class BlankParameter : public Parameter {
public:
    explicit BlankParameter(TextArea* area);
};

// Stands for another item in a second place of the interface; never entered
// in the identifier map.
// Its two bytes are the base's layout-reference and layout flags, and its
// three numbers the base's width, height and automatic-height hint, all as
// the row gives them.
class LayoutRefParameter : public Parameter {
public:
    LayoutRefParameter(TextArea* area, int32_t target, uint8_t a, uint8_t b, int32_t width,
                       int32_t height, int32_t auto_height);
    uint8_t layout_ref_flag() const { return layout_ref_flag_; }
    uint8_t layout_flag() const { return layout_flag_; }
};

class ActionParameter : public Parameter {
public:
    ActionParameter(TextArea* area, int32_t id, const LabelBlock& labels);
};

// A text readout: a text of at most `max_length` characters that the
// system sets (set_text) and the interface shows after the label variant.
class TextReadoutParameter : public Parameter {
public:
    TextReadoutParameter(TextArea* area, int32_t id, int32_t max_length, const char* text,
                         const LabelBlock& labels);
    void reset_value(int mode) override;
    const char* format_label(int consumer, int variant) override;
    // Copies `text` (cut to the maximum length) when it differs there, and
    // then marks the value changed.
    void set_text(const char* text);
    const char* text() const { return text_.get(); }
    int32_t max_length() const { return max_length_; }

private:
    int32_t max_length_;
    std::unique_ptr<char[]> text_;
};

class DisplayItem : public Parameter {
public:
    DisplayItem(TextArea* area, int32_t id, ParameterKind kind, const LabelBlock& labels);
};

}  // namespace vantrel
