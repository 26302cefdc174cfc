#pragma once
// Items that only describe the interface: section headers (which also bound
// parameter groups), markers (which bound the fixed groups), captions,
// spacers, blanks, layout references and actions. They hold no value, so the
// settings files never see them. `DisplayItem` stands in for the live
// displays (meters, plots, readouts) until those are built: it keeps the
// class code and position of its entry and does nothing else.

#include "params/parameter.h"

namespace vantrel {

class SectionParameter : public Parameter {
public:
    SectionParameter(TextArea* area, int32_t id, int32_t level, const LabelBlock& labels);
    int32_t level() const { return level_; }
    bool is_visible() const override;

private:
    int32_t level_;
};

class MarkerParameter : public Parameter {
public:
    MarkerParameter(TextArea* area, int32_t id, const char* text);
};

class CaptionParameter : public Parameter {
public:
    CaptionParameter(TextArea* area, int32_t id, const char* text, uint8_t a, int32_t size,
                     int32_t c, int32_t d);
    bool is_visible() const override;
    void set_size_a(int32_t n) { size_ = n; }
    void set_size(int32_t n) { size_ = n; }

private:
    int32_t size_;
};

class SpacerParameter : public Parameter {
public:
    SpacerParameter(TextArea* area, uint8_t a, uint8_t b, int32_t size);
    void set_size_a(int32_t n) { size_ = n; }
    void set_size_b(int32_t n) { size_ = n; }

private:
    int32_t size_;
};

class BlankParameter : public Parameter {
public:
    explicit BlankParameter(TextArea* area);
};

// Stands for another item in a second place of the interface; never entered
// in the identifier map.
class LayoutRefParameter : public Parameter {
public:
    LayoutRefParameter(TextArea* area, int32_t target, uint8_t a, uint8_t b, int32_t width,
                       int32_t height, int32_t auto_height);
};

class ActionParameter : public Parameter {
public:
    ActionParameter(TextArea* area, int32_t id, const LabelBlock& labels);
};

class DisplayItem : public Parameter {
public:
    DisplayItem(TextArea* area, int32_t id, ParameterKind kind, const LabelBlock& labels);
};

}  // namespace vantrel
