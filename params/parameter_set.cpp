#include "params/parameter_set.h"

#include "engine/error_slot.h"
#include "params/layout_items.h"
#include "params/text_format.h"

namespace vantrel {

ParameterSet::ParameterSet(std::vector<std::unique_ptr<ParameterList>> lists,
                           ParameterSetHooks hooks)
    : text_area_(std::make_unique<TextArea>()), lists_(std::move(lists)), hooks_(std::move(hooks)) {
    layout_changed_.fill(1);
    list_flags_.fill(1);
    if (hooks_.edition_bytes != nullptr)
        edition_flag_ = (hooks_.edition_bytes[0] != 0 || hooks_.edition_bytes[1] != 0) ? 1 : 0;
    // The language table: row 0 is the built-in language; further rows are
    // added with the translations.
    languages_.push_back({0, "Standard (English)", "Standard (English)", 0});
    languages_.push_back({0, nullptr, nullptr, 0});

    run_pass(Pass::Register);
    if (hooks_.set_all_default_crossovers) hooks_.set_all_default_crossovers(*this, true);
    update_enabled();
}

ParameterSet::~ParameterSet() = default;

void ParameterSet::add(int32_t id, Parameter* parameter, int32_t position) {
    std::unique_ptr<Parameter> owned(parameter);  // freed should the registry fail to grow
    parameters_.push_back(std::move(owned));
    if (id == -1 || parameter->kind() == ParameterKind::LayoutRef) return;
    if (id >= 0 && id < kDirectIds) {
        if (static_cast<std::size_t>(id) >= id_positions_.size())
            id_positions_.resize(static_cast<std::size_t>(id) + 1, -1);
        id_positions_[static_cast<std::size_t>(id)] = position;
    } else {
        id_map_[id] = position;
    }
}

int32_t ParameterSet::position_beyond_table(int32_t id) const {
    auto it = id_map_.find(id);
    return it == id_map_.end() ? -1 : it->second;
}

char* ParameterSet::next_text_buffer() {
    char* b = rotating_text_[rotating_index_];
    rotating_index_ = (rotating_index_ + 1) & 7;
    return b;
}

const char* ParameterSet::format_to_text_buffer(const char* format, int value) {
    char* b = next_text_buffer();
    FormatArg a = FormatArg::of_int(value);
    format_variant(b, kRotatingSize, format, &a, 1);
    return b;
}

// The lists read the layout level from the set itself (layout_level()),
// so a pass hands them no copy of it: the level is -1 from construction
// and nothing changes it, so every copy would hold the same.
void ParameterSet::run_pass(Pass pass) {
    int32_t counter = 0;
    for (auto& list : lists_) list->run(*this, pass, counter);
}

void ParameterSet::update_visibility(bool force) {
    visibility_running_ = 1;
    if (!busy_ || force) run_pass(Pass::Visibility);
    visibility_running_ = 0;
}

void ParameterSet::update_enabled() {
    for (int k = 0; k < 3; ++k) run_pass(Pass::Enabled);
}

void ParameterSet::apply_to_state() {
    run_pass(Pass::Apply);
    if (agc_start_pending_) {
        agc_start_pending_ = 0;
        if (hooks_.update_agc_start_level) hooks_.update_agc_start_level();
    }
}

void ParameterSet::read_from_state() {
    run_pass(Pass::Read);
    update_enabled();
}

int ParameterSet::check_alignment() {
    int before = alignment_faults_;
    int32_t counter = 0;
    for (auto& list : lists_) list->run(*this, Pass::Check, counter);
    if (counter != count()) note_alignment_fault("(all lists)", counter);
    return alignment_faults_ - before;
}

void ParameterSet::note_alignment_fault(const char*, int32_t) {
    ++alignment_faults_;
    log_assert(false, "parameter list out of step with the registry");
}

GroupRange ParameterSet::group_range(int32_t group) const {
    auto between = [this](int32_t start_id, int32_t end_id) {
        int32_t from = position_of(start_id);
        int32_t to = position_of(end_id);
        // A missing marker makes the group empty rather than reaching
        // outside the registry.
        if (from < 0 || to < 0) return GroupRange{0, 0};
        if (to > count()) to = count();
        if (from > to) from = to;
        return GroupRange{from, to};
    };
    switch (group) {
        case kGroupAudio: return between(kMarkerAudioStart, kMarkerAudioEnd);
        case kGroupAudioFm: return between(kMarkerAudioFmStart, kMarkerAudioFmEnd);
        case kGroupAllSettings: return between(kMarkerAllSettingsStart, kMarkerAllSettingsEnd);
        case kGroupConfiguration: {
            int32_t to = config_end_ < 0 ? 0 : config_end_ > count() ? count() : config_end_;
            return GroupRange{0, to};
        }
        case kGroupRepair: return between(kMarkerRepairStart, kMarkerRepairEnd);
        case kGroupProcessing: return between(kMarkerProcessingStart, kMarkerProcessingEnd);
        case kGroupDeclipperToRepairEnd: return between(kSectionDeclipper, kMarkerRepairEnd);
        default: break;
    }
    int32_t pos = position_of(group);
    if (pos < 0 || pos >= count()) return GroupRange{0, 0};
    auto* header = dynamic_cast<SectionParameter*>(at(pos));
    if (!header) return GroupRange{0, 0};
    int32_t end = count();
    for (int32_t p = pos + 1; p < count(); ++p) {
        auto* next = dynamic_cast<SectionParameter*>(at(p));
        if (next && next->level() <= header->level()) {
            end = p;
            break;
        }
    }
    return GroupRange{pos + 1, end};
}

void ParameterSet::reset_group(int32_t group, int mode, bool apply) {
    const bool full = group == kGroupAudio || group == kGroupAudioFm ||
                      group == kGroupAllSettings || group == kGroupConfiguration ||
                      group == kSectionProcessing || group == kGroupProcessing;
    read_from_state();
    GroupRange r = group_range(group);
    for (int32_t p = r.from; p < r.to; ++p) at(p)->reset_value(mode);
    // The AGC start level and the default crossovers follow the reset of
    // the full groups and also that of one section each: the AGC, the Old
    // Multiband Compressor (Multiband Compressors 3 and 5) and Zadozer
    // Edovovuz, as the set's own account of the reset gives them. The
    // account of what the preset bodies meet names the full groups alone,
    // for it tells the one reset the presets make, of the audio group;
    // nothing in the program resets a single section.
    if (full || group == kSectionAgc) agc_start_pending_ = 1;
    if (hooks_.set_default_crossovers) {
        if (full || group == kSectionOldMultiband) {
            hooks_.set_default_crossovers(*this, true, false, false, false);
            hooks_.set_default_crossovers(*this, true, false, false, true);
        }
        if (full || group == kSectionZadozer) {
            hooks_.set_default_crossovers(*this, true, true, false, false);
        }
    }
    if (apply) {
        update_enabled();
        apply_to_state();
    }
}

}  // namespace vantrel
