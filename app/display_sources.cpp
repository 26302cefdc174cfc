#include "app/display_sources.h"

#include "chain/processing_chain.h"
#include "params/display_items.h"
#include "params/parameter_set.h"
#include "processor/processing_engine.h"

namespace vantrel {

namespace {

// The curve display and the hole fillers' spectrum readouts (input and
// output spectrum of the delossifier's filler, twice, and of the highs').
constexpr int32_t kCurveDisplay = 10253;
constexpr int32_t kDelossifierSpectra[] = {10983, 10984, 10909, 10910};
constexpr int32_t kHighsSpectra[] = {10900, 10901};

template <typename Readout>
Readout* readout(ParameterSet& set, int32_t id, ParameterKind kind) {
    Parameter* p = set.get(id);
    return p != nullptr && p->kind() == kind ? static_cast<Readout*>(p) : nullptr;
}

}  // namespace

void bind_display_sources(ParameterSet& parameters, ProcessingEngine& engine) {
    if (PhaseRotator* rotator = engine.curve_rotator.get()) {
        if (auto* r =
                readout<ReadoutParameter24>(parameters, kCurveDisplay, ParameterKind::Readout24)) {
            const PhaseRotatorSettings* settings = &engine.chain_settings.phase_rotator;
            r->bind(&rotator->curve_changed, [rotator, settings] {
                rotator->take_settings(*settings);
                rotator->update_curve();
            });
        }
    }
    if (!engine.chain) return;
    ModuleSlots& slots = engine.chain->slots;
    auto bind_spectra = [&](const auto& ids, HoleFillerDisplay* record) {
        if (record == nullptr) return;
        for (int32_t id : ids)
            if (auto* r = readout<ReadoutParameter47>(parameters, id, ParameterKind::Readout47))
                r->bind(&record->ring_index);
    };
    bind_spectra(kDelossifierSpectra, slots.dl_hole_display.get());
    bind_spectra(kHighsSpectra, slots.hiyf_display.get());
}

}  // namespace vantrel
