#include "params/layout_items.h"

namespace vantrel {

SectionParameter::SectionParameter(TextArea* area, int32_t id, int32_t level,
                                   const LabelBlock& labels)
    : Parameter(area, id, KeyBlock{}, "", "", labels), level_(level) {
    kind_ = ParameterKind::Section;
}

bool SectionParameter::is_visible() const {
    if (!base_visible()) return false;
    return !hide_unless_relevant_ || force_shown_;
}

MarkerParameter::MarkerParameter(TextArea* area, int32_t id, const char* text)
    : Parameter(area, id, KeyBlock{}, "", "", build_label_block(text)) {
    kind_ = ParameterKind::Marker;
    saved_ = 0;
}

CaptionParameter::CaptionParameter(TextArea* area, int32_t id, const char* text, uint8_t a,
                                   int32_t size, int32_t c, int32_t d)
    : Parameter(area, id, KeyBlock{}, "", "", build_label_block(text)), size_(size) {
    kind_ = ParameterKind::Caption;
    saved_ = 0;
}

bool CaptionParameter::is_visible() const {
    if (!base_visible()) return false;
    return !hide_unless_relevant_ || force_shown_;
}

SpacerParameter::SpacerParameter(TextArea* area, uint8_t a, uint8_t b, int32_t size)
    : Parameter(area, -1, KeyBlock{}, "", "", LabelBlock{}), size_(size) {
    kind_ = ParameterKind::Spacer;
    saved_ = 0;
}

BlankParameter::BlankParameter(TextArea* area)
    : Parameter(area, -1, KeyBlock{}, "", "", build_label_block("")) {
    kind_ = ParameterKind::Blank;
}

LayoutRefParameter::LayoutRefParameter(TextArea* area, int32_t target, uint8_t, uint8_t,
                                       int32_t width, int32_t height, int32_t auto_height)
    : Parameter(area, target, KeyBlock{}, "", "", build_label_block("")) {
    kind_ = ParameterKind::LayoutRef;
    layout_ref_flag_ = 1;
    if (width >= 0) width_ = width;
    if (height >= 0) height_ = height;
    if (auto_height >= 0) set_auto_height(auto_height);
}

ActionParameter::ActionParameter(TextArea* area, int32_t id, const LabelBlock& labels)
    : Parameter(area, id, KeyBlock{}, "", "", labels) {
    kind_ = ParameterKind::Action;
}

DisplayItem::DisplayItem(TextArea* area, int32_t id, ParameterKind kind, const LabelBlock& labels)
    : Parameter(area, id, KeyBlock{}, "", "", labels) {
    kind_ = kind;
    saved_ = 0;
}

}  // namespace vantrel
