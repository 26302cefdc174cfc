/*
 * Builds the label and key blocks and implements the behaviour that items share unless a subclass
 * overrides it. Setters raise a flag for every consumer, and each consumer later takes its own
 * flag, which clears it. Labels are formatted from the working copies into a text area that items
 * share, so a returned label lasts only until that consumer's slot is written again.
 */
#include "params/parameter.h"

#include "params/text_format.h"

#include <cstring>

namespace vantrel {

LabelBlock build_label_block(const char* t1, const char* t2, const char* t3, const char* t4) {
    LabelBlock b;
    const char* t[4] = {t1, t2, t3, t4};
    for (int k = 0; k < 4; ++k) {
        if (t[k]) {
            copy_cut(b.text[k], t[k], kLabelSize);
            // A gap still counts: with only the first and third texts given, count is 3 and
            // text[1] stays empty.
            b.count = k + 1;
        }
    }
    return b;
}

KeyBlock build_key_block(const char* key, const char* second_key) {
    KeyBlock b;
    copy_cut(b.key, key, kKeySize);
    if (second_key) copy_cut(b.second_key, second_key, kKeySize);
    return b;
}

Parameter::Parameter(TextArea* area, int32_t id, const KeyBlock& keys, const char* section,
                     const char* display_name, const LabelBlock& labels)
    : id_(id), labels_(labels), keys_(keys) {
    keys_.key[kKeySize] = '\0';
    keys_.second_key[kKeySize] = '\0';
    copy_cut(section_, section, kNameSize);
    copy_cut(display_name_, display_name, kNameSize);
    working_labels_.count = labels.count;
    for (int k = 0; k < 4; ++k) copy_cut(working_labels_.text[k], labels.text[k], kNameSize);
    // Slot 2, for example, starts at byte 516. The value slot set below starts at byte 129, inside
    // region 0, so slot 0 and the value text share memory beyond 128 characters.
    for (int k = 0; k < kTextRegionCount; ++k) text_slots_[k] = area->text + k * kTextRegionSize;
    text_slots_[kValueSlot] = area->text + kValueSlotSize;
}

void Parameter::reset_value(int) {}

bool Parameter::take_changed(int consumer, double) {
    if (consumer < 0 || consumer >= kConsumerCount) return false;
    bool v = value_changed_[consumer] != 0;
    value_changed_[consumer] = 0;
    return v;
}

bool Parameter::take_attributes_changed(int consumer) {
    if (consumer < 0 || consumer >= kConsumerCount) return false;
    // Read before clearing: a second call returns false until the flags are marked again, and
    // other consumers' flags stay untouched.
    bool v = attributes_changed_[consumer] != 0;
    attributes_changed_[consumer] = 0;
    return v;
}

bool Parameter::take_extra_changed(int consumer) {
    if (consumer < 0 || consumer >= kConsumerCount) return false;
    bool v = corrected_[consumer] != 0;
    corrected_[consumer] = 0;
    return v;
}

bool Parameter::is_visible() const {
    if (!base_visible()) return false;
    return !hide_unless_relevant_ || enabled_;
}

const char* Parameter::value_name(int) { return display_name_; }
const char* Parameter::value_text(int) { return nullptr; }
void Parameter::set_value_text(int, const char*) {}
float Parameter::normalized_value(int) { return -1.0f; }
void Parameter::set_normalized_value(int, float) {}
const char* Parameter::display_value() { return ""; }

const char* Parameter::variant_text(int variant) const {
    // The count is copied from the caller's block unchecked, so the test against 4 keeps the index
    // inside the array.
    if (variant < 0 || variant >= working_labels_.count || variant >= 4) return nullptr;
    return working_labels_.text[variant];
}

const char* Parameter::format_label(int consumer, int variant) {
    const char* v = variant_text(variant);
    if (!v || consumer < 0 || consumer >= kConsumerCount) return nullptr;
    copy_cut(slot(consumer), v, size_t(slot_size(consumer) - 1));
    return slot(consumer);
}

Parameter& Parameter::set_visible(bool v) {
    // Setting the same state again returns early, so consumers see no false change.
    if (uint8_t(v) == visible_) return *this;
    visible_ = v;
    mark_value_changed();
    mark_attributes_changed();
    return *this;
}

Parameter& Parameter::set_shown(bool v) {
    // Stored even when set_visible finds nothing to change.
    shown_ = v;
    return set_visible(v);
}

Parameter& Parameter::set_enabled(bool v) {
    if (uint8_t(v) == enabled_) return *this;
    mark_attributes_changed();
    enabled_ = v;
    return *this;
}

Parameter& Parameter::set_labels(const LabelBlock& labels) {
    working_labels_.count = labels.count;
    // Going from four labels to two leaves the old texts 2 and 3 in place, but variant_text
    // returns null for them.
    for (int k = 0; k < labels.count && k < 4; ++k) {
        copy_cut(working_labels_.text[k], labels.text[k], kNameSize);
        mark_attributes_changed();
    }
    return *this;
}

}  // namespace vantrel
