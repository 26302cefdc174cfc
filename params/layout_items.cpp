/*
 * Builds the items of a text area that have no key of their own: every constructor here hands the
 * base an empty key block and then sets the item's kind, and several also clear saved_. Where an
 * item formats its own label, it writes into the consumer's slot and returns a pointer to it, or
 * null for a missing variant or a consumer out of range. A later call for the same consumer
 * overwrites that text.
 */
#include "params/layout_items.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "params/text_format.h"

namespace vantrel {

SectionParameter::SectionParameter(TextArea* area, int32_t id, int32_t level,
                                   const LabelBlock& labels)
    : Parameter(area, id, KeyBlock{}, "", "", labels), level_(level) {
    kind_ = ParameterKind::Section;
}

// force_shown_ overrides only hide_unless_relevant_; an item that base_visible() rejects stays
// hidden.
bool SectionParameter::is_visible() const {
    if (!base_visible()) return false;
    return !hide_unless_relevant_ || force_shown_;
}

MarkerParameter::MarkerParameter(TextArea* area, int32_t id, const char* text)
    : Parameter(area, id, KeyBlock{}, "", "", build_label_block(text)) {
    kind_ = ParameterKind::Marker;
    saved_ = 0;
}

CaptionParameter::CaptionParameter(TextArea* area, int32_t id, const char* text,
                                   uint8_t caption_byte, int32_t caption_a, int32_t caption_b,
                                   int32_t caption_c)
    : Parameter(area, id, KeyBlock{}, "", "", build_label_block(text)),
      caption_byte_(caption_byte),
      caption_a_(caption_a),
      caption_b_(caption_b),
      caption_c_(caption_c) {
    kind_ = ParameterKind::Caption;
    saved_ = 0;
}

const char* CaptionParameter::format_label(int consumer, int variant) {
    const char* v = variant_text(variant);
    if (!v || consumer < 0 || consumer >= kConsumerCount) return nullptr;
    // The text goes in as an argument, so a percent sign in it prints as it stands: "Mix 50%"
    // gives "Mix 50%|".
    std::snprintf(slot(consumer), size_t(slot_size(consumer)), "%s|", v);
    return slot(consumer);
}

bool CaptionParameter::is_visible() const {
    if (!base_visible()) return false;
    return !hide_unless_relevant_ || force_shown_;
}

SpacerParameter::SpacerParameter(TextArea* area, uint8_t spacer_a, uint8_t spacer_b, int32_t span)
    : Parameter(area, -1, KeyBlock{}, "", "", LabelBlock{}),
      spacer_a_(spacer_a),
      spacer_b_(spacer_b),
      span_(span) {
    kind_ = ParameterKind::Spacer;
    saved_ = 0;
}

const char* SpacerParameter::format_label(int consumer, int variant) {
    if (!variant_text(variant) || consumer < 0 || consumer >= kConsumerCount) return nullptr;
    // Empty text, unlike null, tells the caller that the variant exists.
    slot(consumer)[0] = '\0';
    return slot(consumer);
}

// text_ is sized from max_length_, and members are initialised in the order the class declares
// them, so max_length_ must be declared first. A negative length becomes 0 and leaves one byte for
// the closing zero.
TextReadoutParameter::TextReadoutParameter(TextArea* area, int32_t id, int32_t max_length,
                                           const char* text, const LabelBlock& labels)
    : Parameter(area, id, KeyBlock{}, "", "", labels),
      max_length_(std::max(0, max_length)),
      text_(std::make_unique<char[]>(size_t(max_length_) + 1)) {
    kind_ = ParameterKind::TextReadout;
    saved_ = 0;
    // make_unique zeroes the array, so without a text the readout starts as an empty string.
    if (text != nullptr) copy_cut(text_.get(), text, size_t(max_length_));
}

void TextReadoutParameter::reset_value(int) {}

const char* TextReadoutParameter::format_label(int consumer, int variant) {
    const char* v = variant_text(variant);
    if (!v || consumer < 0 || consumer >= kConsumerCount) return nullptr;
    const FormatArg a = FormatArg::of_text(text_.get());
    format_variant(slot(consumer), size_t(slot_size(consumer)), v, &a, 1);
    return slot(consumer);
}

void TextReadoutParameter::set_text(const char* text) {
    if (text == nullptr) text = "";
    // Compares only the part that would be kept: with a limit of 5, "Ready now" over "Ready" is no
    // change, so repeating an overlong text does not mark the value changed each time.
    if (std::strncmp(text_.get(), text, size_t(max_length_)) == 0) return;
    copy_cut(text_.get(), text, size_t(max_length_));
    mark_value_changed();
}

BlankParameter::BlankParameter(TextArea* area)
    : Parameter(area, -1, KeyBlock{}, "", "", build_label_block("")) {
    kind_ = ParameterKind::Blank;
}

// The target is passed to the base as this item's own id, so the item shares its id with the one
// it refers to.
LayoutRefParameter::LayoutRefParameter(TextArea* area, int32_t target, uint8_t a, uint8_t b,
                                       int32_t width, int32_t height, int32_t auto_height)
    : Parameter(area, target, KeyBlock{}, "", "", build_label_block("")) {
    kind_ = ParameterKind::LayoutRef;
    layout_ref_flag_ = a;
    layout_flag_ = b;
    width_ = width;
    height_ = height;
    auto_height_hint_ = auto_height;
    indent_ = 0;
    starts_row_ = 1;
}

ActionParameter::ActionParameter(TextArea* area, int32_t id, const LabelBlock& labels)
    : Parameter(area, id, KeyBlock{}, "", "", labels) {
    kind_ = ParameterKind::Action;
}

// The kind comes from the caller, so one class can stand for several kinds.
DisplayItem::DisplayItem(TextArea* area, int32_t id, ParameterKind kind, const LabelBlock& labels)
    : Parameter(area, id, KeyBlock{}, "", "", labels) {
    kind_ = kind;
    saved_ = 0;
}

}  // namespace vantrel
