#pragma once
// One item of the settings model: a setting the user can change (switch,
// number, choice, text, equaliser curve) or an item that only describes the
// interface (section header, caption, spacer, marker, display). The base
// class carries what every item shares: identifier, class code, state flags,
// label variants, the settings-file section and name, the short keys, the
// shared text slots and the change flags that consumers poll.
//
// Glossary: "value_name" is the settings-file key of a value (the display
// name for single-value items); "section" the settings-file section.

#include <array>
#include <cstdint>

namespace vantrel {

// Class codes of the items (6, 13, 15, 29 and 32 are unused).
enum class ParameterKind : int32_t {
    Base = 0,
    Blank = 1,
    Bool = 2,
    Float = 3,
    Gain = 4,
    InverseFloat = 5,
    Int = 7,
    HexMask = 8,
    Digits = 9,
    List = 10,
    Menu = 11,
    PresetMenu = 12,
    Section = 14,
    String = 16,
    Equalizer = 17,
    Meter = 18,
    Plot = 19,
    ReferenceLine = 20,
    Waveform = 21,
    ModulePlot = 22,
    LinkedWaveform = 23,
    Readout24 = 24,
    Readout25 = 25,
    Readout26 = 26,
    Readout27 = 27,
    Readout28 = 28,
    Action = 30,
    Readout31 = 31,
    Message = 33,
    TextPanel = 34,
    GuiItem35 = 35,
    GuiItem36 = 36,
    GuiItem37 = 37,
    GuiItem38 = 38,
    Caption = 39,
    Spacer = 40,
    Marker = 41,
    LayoutRef = 42,
    GuiItem43 = 43,
    Readout44 = 44,
    TextReadout = 45,
    Readout46 = 46,
    Readout47 = 47,
};

inline constexpr int kConsumerCount = 19;  // consumer 18: the lists' own pass 1
inline constexpr int kListConsumer = 18;
inline constexpr int kTextRegionCount = 19;
inline constexpr int kTextRegionSize = 258;
inline constexpr int kValueSlot = 19;       // settings-file text of the value
inline constexpr int kValueSlotSize = 129;  // second half of region 0
inline constexpr int kNameSize = 127;       // section, display name, working labels
inline constexpr int kLabelSize = 128;      // registered labels
inline constexpr int kKeySize = 8;

// The shared text area that the ParameterSet owns and every item formats into.
struct TextArea {
    char text[kTextRegionCount * kTextRegionSize] = {};
};

// Up to four label variants, longest wording first, each "label|format".
struct LabelBlock {
    int32_t count = 0;
    char text[4][kLabelSize + 1] = {};
};

// Short key and optional second key, up to 8 characters each.
struct KeyBlock {
    char key[kKeySize + 1] = {};
    char second_key[kKeySize + 1] = {};
};

// One byte per consumer; a producer sets all, a consumer reads and clears its own.
using ChangeFlags = std::array<uint8_t, kConsumerCount>;

// Null arguments are absent variants; `count` is the position of the last given.
LabelBlock build_label_block(const char* t1 = nullptr, const char* t2 = nullptr,
                             const char* t3 = nullptr, const char* t4 = nullptr);
KeyBlock build_key_block(const char* key, const char* second_key = nullptr);

class Parameter {
public:
    Parameter(TextArea* area, int32_t id, const KeyBlock& keys, const char* section,
              const char* display_name, const LabelBlock& labels);
    virtual ~Parameter() = default;  // `destroy`
    Parameter(const Parameter&) = delete;
    Parameter& operator=(const Parameter&) = delete;

    // Virtual operations, in table order.
    virtual void reset_value(int mode);
    virtual bool is_remote_settable() const { return remote_settable_ != 0; }
    virtual int value_count() const { return 1; }
    virtual int item_count() const { return 1; }
    virtual bool take_changed(int consumer, double delay_seconds);
    virtual bool is_visible() const;
    virtual const char* value_name(int index);
    virtual const char* value_text(int index);  // null: nothing to store
    virtual void set_value_text(int index, const char* text);
    virtual float normalized_value(int index);
    virtual void set_normalized_value(int index, float x);
    virtual const char* display_value();
    virtual const char* format_label(int consumer, int variant);

    // Non-virtual operations.
    int32_t id() const { return id_; }
    ParameterKind kind() const { return kind_; }
    bool visible() const { return visible_ != 0; }
    // The attribute setters return the item, so that they chain.
    Parameter& set_visible(bool v);
    Parameter& set_shown(bool v);
    bool shown() const { return shown_ != 0; }
    bool enabled() const { return enabled_ != 0; }
    Parameter& set_enabled(bool v);
    bool is_saved() const { return saved_ != 0; }
    Parameter& set_saved(bool v) {
        saved_ = v;
        return *this;
    }
    Parameter& set_resettable(bool v) {
        resettable_ = v;
        return *this;
    }
    void set_config_item(bool v) { config_item_ = v; }
    void set_remote_settable(bool v) { remote_settable_ = v; }
    const char* section_name() const { return section_; }
    const char* display_name() const { return display_name_; }
    const KeyBlock& keys() const { return keys_; }
    const LabelBlock& labels() const { return labels_; }
    const LabelBlock& working_labels() const { return working_labels_; }
    Parameter& set_labels(const LabelBlock& labels);

    Parameter& set_width(int n) {
        width_ = n;
        return *this;
    }
    Parameter& set_height(int n) {
        height_ = n;
        return *this;
    }
    Parameter& set_layout_indent(int n) {
        indent_ = n;
        return *this;
    }
    Parameter& set_layout_style(int n) {
        layout_style_ = n;
        return *this;
    }
    Parameter& set_starts_row(bool b) {
        starts_row_ = b;
        return *this;
    }
    void set_layout_flag(bool b) { layout_flag_ = b; }
    void set_auto_height(int n) {
        height_ = 0;
        auto_height_hint_ = n;
    }
    Parameter& set_hide_unless_relevant(bool b) {
        hide_unless_relevant_ = b;
        force_shown_ = 0;
        return *this;
    }
    Parameter& set_relevance(bool b, bool f) {
        hide_unless_relevant_ = b;
        force_shown_ = f;
        return *this;
    }
    // Shows the item only at a user level of at least `required`.
    bool set_shown_for_level(int32_t required, int32_t current) {
        level_shown_ = current >= required ? 1 : 0;
        return true;
    }
    int width() const { return width_; }
    int height() const { return height_; }
    int auto_height_hint() const { return auto_height_hint_; }
    bool hide_unless_relevant() const { return hide_unless_relevant_ != 0; }

    void mark_value_changed() { value_changed_.fill(1); }
    void mark_attributes_changed() { attributes_changed_.fill(1); }
    void mark_extra_changed() { corrected_.fill(1); }
    bool take_attributes_changed(int consumer);
    bool take_extra_changed(int consumer);

protected:
    // Text slot k (0 to 19) and its capacity including the terminator.
    char* slot(int k) const { return text_slots_[k]; }
    static int slot_size(int k) { return k == kValueSlot ? kValueSlotSize : kTextRegionSize; }
    // The working label `variant`, or null when it does not exist.
    const char* variant_text(int variant) const;
    // Base rule of `is_visible` before the relevance test.
    bool base_visible() const { return visible_ && level_shown_; }

    int32_t id_;
    ParameterKind kind_ = ParameterKind::Base;
    uint8_t visible_ = 1;
    uint8_t shown_ = 1;
    uint8_t level_shown_ = 1;
    uint8_t saved_ = 1;
    uint8_t resettable_ = 1;
    uint8_t config_item_ = 0;
    uint8_t enabled_ = 1;
    LabelBlock labels_;
    LabelBlock working_labels_;
    char section_[kNameSize + 1] = {};
    char display_name_[kNameSize + 1] = {};
    KeyBlock keys_;
    std::array<char*, 20> text_slots_{};
    char display_text_[32] = {};
    uint8_t remote_settable_ = 0;
    ChangeFlags value_changed_{};
    ChangeFlags attributes_changed_{};
    ChangeFlags corrected_{};
    int32_t width_ = 100;
    int32_t height_ = 50;
    int32_t indent_ = 0;
    int32_t auto_height_hint_ = 0;
    uint8_t layout_ref_flag_ = 0;
    uint8_t layout_flag_ = 0;
    int32_t layout_style_ = 0;
    uint8_t starts_row_ = 1;
    uint8_t hide_unless_relevant_ = 0;
    uint8_t force_shown_ = 0;
};

}  // namespace vantrel
