// The four preset setters and the body interpreter: each step becomes the
// settings-file text of its value and goes to the parameter of the current
// parameter set through its text setter, as a value read from a settings
// file would. A step whose identifier names no parameter is skipped.

#include <charconv>

#include "params/default_crossovers.h"
#include "params/parameter_set.h"
#include "presets/preset_body.h"
#include "presets/preset_catalogue.h"

namespace vantrel {

namespace {

constexpr int32_t kAsImprovedRms = 4;
constexpr int32_t kAsRms = 1;
constexpr float kImprovedRmsThresholdRaise = 1.175f;

// The value as "%.9f" prints it, whatever the process locale.
void format_number(char (&out)[64], float value) {
    auto r = std::to_chars(out, out + sizeof out - 1, double(value), std::chars_format::fixed, 9);
    *r.ptr = '\0';
}

}  // namespace

// The lookup is tested, and a step whose identifier names no parameter is
// skipped: some bodies carry such steps (0x400a sets a switch and a number
// beside the ratio of the post AGC compressor, of every band of Multiband
// Compressors 3 and 5 and of Singleband Compressor 2, which no list
// registers), and handing their text on untested would write through a
// null parameter.
void PresetCatalogue::set_text_at(int32_t id, int32_t element, const char* text) {
    if (current_parameter_set == nullptr) return;
    if (Parameter* p = current_parameter_set->find(id)) p->set_value_text(element, text);
}

void PresetCatalogue::set_bool_param(int32_t id, uint8_t flag) {
    set_text_at(id, 0, flag == 1 ? "1" : "0");
}

void PresetCatalogue::set_float_param(int32_t id, float value) { set_float_param_at(id, 0, value); }

void PresetCatalogue::set_float_param_at(int32_t id, int32_t element, float value) {
    char text[64];
    format_number(text, value);
    set_text_at(id, element, text);
}

void PresetCatalogue::set_string_param(int32_t id, const char* text) { set_text_at(id, 0, text); }

void PresetCatalogue::run_body(const PresetBody& body) {
    for (const PresetSegment& segment : body.segments) {
        for (const PresetStep& s : segment) {
            switch (s.kind) {
            case StepKind::Flag: set_bool_param(s.id, s.flag); break;
            case StepKind::Number: set_float_param(s.id, s.value); break;
            case StepKind::Text: set_string_param(s.id, s.text); break;
            case StepKind::Curve:
                for (int32_t i = 0; i < s.count; ++i) set_float_param_at(s.id, i, s.points[i]);
                break;
            }
        }
    }
    if (current_parameter_set == nullptr) return;
    if (body.post_steps & kUpgradeDetectorModes) upgrade_detector_modes();
    if (body.post_steps & kTableCrossovers) {
        set_default_crossovers(*current_parameter_set, true, false, true, false);
    }
    if (body.post_steps & kHalfwayFallbackClip) set_halfway_fallback_clip();
}

void PresetCatalogue::upgrade_detector_modes() {
    if (current_parameter_set == nullptr) return;
    ParameterSet& ps = *current_parameter_set;
    auto upgrade = [&ps](int32_t list_id, int32_t threshold_id) {
        auto* list = parameter_as<ListParameter>(ps.get(list_id));
        auto* threshold = parameter_as<FloatParameter>(ps.get(threshold_id));
        if (list == nullptr || threshold == nullptr || list->selected_value() != kAsRms) return;
        list->select_value(kAsImprovedRms);
        threshold->set_value(threshold->get_value() * kImprovedRmsThresholdRaise);
    };
    // "Multiband Compressor 3" bands 1 to 9, "Post Agc Compressor", "Singleband Compressor 2".
    for (int32_t band = 0; band < 9; ++band) upgrade(873 + band, 893 + band);
    upgrade(1532, 1262);
    upgrade(822, 552);
}

// "Delay clipping - Fallback clipping level" (546) halfway between the strict
// clipping level that the body set (311) and 1.0.
void PresetCatalogue::set_halfway_fallback_clip() {
    if (current_parameter_set == nullptr) return;
    auto* fallback = parameter_as<FloatParameter>(current_parameter_set->get(546));
    auto* strict = parameter_as<FloatParameter>(current_parameter_set->get(311));
    if (fallback == nullptr || strict == nullptr) return;
    fallback->set_value((strict->get_value() + 1.0f) * 0.5f);
}

}  // namespace vantrel
