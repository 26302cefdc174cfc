#include "app/display_sources.h"

#include <utility>

#include "output/block_statistics.h"
#include "params/display_items.h"
#include "params/parameter_set.h"
#include "processor/engine_door.h"

namespace vantrel {

namespace {

// The curve display and the hole fillers' spectrum readouts (input and
// output spectrum of the delossifier's filler, twice, and of the highs').
constexpr int32_t kCurveDisplay = 10253;
constexpr int32_t kDelossifierSpectra[] = {10983, 10984, 10909, 10910};
constexpr int32_t kHighsSpectra[] = {10900, 10901};

// The change-byte readouts of the modules.
constexpr int32_t kStereoImageDisplay = 10254;
constexpr int32_t kHissDisplay = 10322;
constexpr int32_t kPrelimiterEffect = 10696;
constexpr int32_t kRdsTexts = 10260;
constexpr int32_t kZadozerCurves = 10566;
constexpr int32_t kMb3Curves = 10477;
constexpr int32_t kMb5Curves = 10800;

template <typename Readout>
Readout* readout(ParameterSet& set, int32_t id, ParameterKind kind) {
    Parameter* p = set.get(id);
    return p != nullptr && p->kind() == kind ? dynamic_cast<Readout*>(p) : nullptr;
}

// ---- meters and plots: which histories of the block statistics each shows

using HistoryOf = LevelHistory* (*)(BlockStatistics&, int);

// A run of `count` displays from `first` on; display i shows history
// `at(s, step * i + offset)` (a plot also `at(s, step * i + offset + 1)`).
struct HistoryRow {
    int32_t first;
    int32_t count;
    HistoryOf at;
    int step;
    int offset;
};

template <auto Member>
LevelHistory* in_array(BlockStatistics& s, int i) {
    auto& a = s.*Member;
    return i >= 0 && size_t(i) < a.size() ? &a[size_t(i)] : nullptr;
}
template <auto Member>
LevelHistory* single(BlockStatistics& s, int i) {
    return i == 0 ? &(s.*Member) : nullptr;
}

using S = BlockStatistics;
constexpr HistoryRow kMeterRows[] = {
    {11046, S::kChainTimers, in_array<&S::chain_timer_histories>, 1, 0},  // per chain thread
    {10665, 1, single<&S::engine_timer_history>, 1, 0},                   // the whole processing
    {10667, 1, single<&S::further_timer_history>, 1, 0},                  // the display time
    {10391, 1, single<&S::hard_limit_history>, 1, 0},                     // the FM drive
    // The stereo boost, stereo image and balance meters: the pair, then
    // (hidden) each value alone.
    {10273, 1, in_array<&S::stereo_boost_histories>, 1, 0},
    {10650, 2, in_array<&S::stereo_boost_histories>, 1, 1},
    {10274, 1, in_array<&S::stereo_histories>, 1, 0},
    {10652, 2, in_array<&S::stereo_histories>, 1, 1},
    {10275, 1, in_array<&S::stereo_histories>, 1, 3},
    {10654, 2, in_array<&S::stereo_histories>, 1, 4},
    {10673, 2, in_array<&S::stereo_delay_histories>, 1, 0},  // ACR stereo
    {10277, 1, single<&S::deesser_history>, 1, 0},
    // The input level meter of the bottom bar, shown in place of the input
    // and output plots: a meter shows one history and the input's levels
    // are kept per channel, so it shows the left channel's (the input as
    // received and after the input gains).
    {10631, 1, in_array<&S::input_histories>, 1, 0},
    {10323, 1, single<&S::hiss_history>, 1, 0},
    {10685, 3, in_array<&S::tilt_histories>, 1, 0},  // the FM meters
};

constexpr HistoryRow kPlotRows[] = {
    {10262, 1, in_array<&S::declipper_histories>, 2, 0},
    {11027, 1, in_array<&S::hole_filler_histories>, 2, 0},
    {10333, 7, in_array<&S::noise_gate_histories>, 2, 0},  // per band, left and right
    {10865, 9, in_array<&S::nd_histories>, 4, 0},          // per band, left and right
    {10635, 1, in_array<&S::ag_extra_histories>, 2, 0},    // extra bass
    {10641, 1, in_array<&S::ag_extra_histories>, 2, 2},    // extra highs
    {10035, 3, in_array<&S::ag_level_histories>, 2, 0},    // the AGC's three processors
    {10278, 1, in_array<&S::ag2_histories>, 2, 0},
    {10456, 1, in_array<&S::post_agc_histories>, 2, 0},  // AG-C
    {10849, 1, in_array<&S::post_agc_histories>, 2, 2},  // AG-C2
    {10890, 1, in_array<&S::true_bass_histories>, 2, 0},
    {10891, 1, in_array<&S::true_bass_histories>, 2, 2},
    {10464, 9, in_array<&S::mb3_histories>, 2, 0},  // per band: values, medians
    {10024, 10, in_array<&S::mb2_histories>, 2, 0},
    {10806, 9, in_array<&S::hiyf1_histories>, 2, 0},
    {10261, 1, in_array<&S::bass_boost_histories>, 2, 0},
    {10446, 1, in_array<&S::sb2_histories>, 2, 0},
    {10763, 1, in_array<&S::sb2_histories>, 2, 2},
    {10279, 1, in_array<&S::sb1_histories>, 2, 0},
    {10034, 1, in_array<&S::clip_histories>, 2, 0},  // the energy ratios of channels 0, 1
    {10276, 1, in_array<&S::clip_histories>, 2, 2},  // the minima and maxima of channels 0, 1
    // The input and output plots of the two bottom bars.
    {10301, 1, in_array<&S::input_histories>, 2, 0},
    {10300, 1, in_array<&S::input_histories>, 2, 0},
    {10320, 1, in_array<&S::output_histories>, 2, 0},
    {10319, 1, in_array<&S::output_histories>, 2, 0},
};

void bind_levels(ParameterSet& set, BlockStatistics& s) {
    for (const HistoryRow& row : kMeterRows)
        for (int32_t i = 0; i < row.count; ++i)
            if (auto* m = readout<MeterParameter>(set, row.first + i, ParameterKind::Meter))
                m->bind(row.at(s, row.step * i + row.offset));
    for (const HistoryRow& row : kPlotRows)
        for (int32_t i = 0; i < row.count; ++i)
            if (auto* p = readout<PlotParameter>(set, row.first + i, ParameterKind::Plot)) {
                const int k = row.step * i + row.offset;
                p->bind(row.at(s, k), row.at(s, k + 1));
            }
}

// ---- the declipper's module plots

// The forms a plot draws the capture in: the channel's arrays 1, 2, 3
// (input, output, unreliable marks), 1, 4, 3, 5, 6 (with the detilted
// input and the two veils) or 1, 1, 3.
enum class CaptureForm { Three, Five, Copy };

struct CapturePlot {
    int32_t id;
    CaptureForm form;
    int channel;
    int32_t master;  // 0: the plot takes the capture's byte itself
};

constexpr CapturePlot kCapturePlots[] = {
    {10985, CaptureForm::Three, 0, 0},     {10987, CaptureForm::Copy, 0, 10985},
    {10392, CaptureForm::Three, 0, 0},     {10393, CaptureForm::Five, 0, 10392},
    {10394, CaptureForm::Copy, 0, 10392},  {10404, CaptureForm::Five, 0, 10392},
    {10398, CaptureForm::Three, 1, 0},     {10399, CaptureForm::Five, 1, 10398},
    {10400, CaptureForm::Copy, 1, 10398},  {10395, CaptureForm::Three, 0, 0},
    {10396, CaptureForm::Five, 0, 10395},  {10397, CaptureForm::Copy, 0, 10395},
    {10401, CaptureForm::Three, 1, 10395}, {10402, CaptureForm::Five, 1, 10395},
    {10403, CaptureForm::Copy, 1, 10395},  {10405, CaptureForm::Copy, 0, 10395},
};

std::array<const float*, 5> capture_rows(const DeclipCaptureDisplay& d, CaptureForm form, int c) {
    using D = DeclipCaptureDisplay;
    const auto& a = d.rows[static_cast<std::size_t>(c)];
    switch (form) {
        case CaptureForm::Three:
            return {a[D::kInput], a[D::kOutput], a[D::kUnreliable], nullptr, nullptr};
        case CaptureForm::Five:
            return {a[D::kInput], a[D::kDetilted], a[D::kUnreliable], a[D::kVeilPos],
                    a[D::kVeilNeg]};
        case CaptureForm::Copy:
            return {a[D::kInput], a[D::kInput], a[D::kUnreliable], nullptr, nullptr};
    }
    return {};
}

void bind_capture(ParameterSet& set, const DeclipCaptureDisplay& d) {
    for (const CapturePlot& row : kCapturePlots) {
        auto* p = readout<ModulePlotParameter>(set, row.id, ParameterKind::ModulePlot);
        if (p == nullptr) continue;
        ModulePlotParameter* master =
            row.master != 0
                ? readout<ModulePlotParameter>(set, row.master, ParameterKind::ModulePlot)
                : nullptr;
        p->set_master(master);
        p->bind(master == nullptr ? d.ready : nullptr, capture_rows(d, row.form, row.channel));
    }
}

// ---- the change-byte readouts of the chain's modules

void bind_band_curves(ParameterSet& set, int32_t id, const BandCurvesDisplay& curves) {
    auto* r = readout<ReadoutParameter26>(set, id, ParameterKind::Readout26);
    if (r == nullptr || curves.weights_rebuilt == nullptr) return;
    // The weights are brought up to date at each poll; the readout takes
    // the rebuilt byte and compares the bands' monitor bytes.
    r->bind(curves.weights_rebuilt, curves.refresh);
    r->bind_bands(curves.band_states, curves.band_count);
}

void bind_modules(ParameterSet& set, const DisplayModules& modules, RdsAirTexts* rds) {
    if (modules.stereo_image_changed != nullptr)
        if (auto* r =
                readout<ReadoutParameter25>(set, kStereoImageDisplay, ParameterKind::Readout25))
            r->bind(modules.stereo_image_changed, {});
    if (modules.hiss_frame != nullptr)
        if (auto* r = readout<ReadoutParameter31>(set, kHissDisplay, ParameterKind::Readout31))
            r->bind(modules.hiss_frame, {});
    // The pre-limiter effect watches channel 0 of the chain's current
    // clipper, which is the first chain's at registration.
    if (const PrelimiterDisplay& pre = modules.prelimiter; pre.updated != nullptr)
        if (auto* r = readout<ReadoutParameter46>(set, kPrelimiterEffect, ParameterKind::Readout46))
            r->bind(pre.updated, pre.input_peaks, pre.reduction_peaks);
    if (rds != nullptr)
        if (auto* r = readout<ReadoutParameter28>(set, kRdsTexts, ParameterKind::Readout28))
            r->bind(rds);
    bind_band_curves(set, kZadozerCurves, modules.nd);
    bind_band_curves(set, kMb3Curves, modules.mb3);
    bind_band_curves(set, kMb5Curves, modules.hiyf1);
    if (modules.declip_capture.ready != nullptr) bind_capture(set, modules.declip_capture);
}

}  // namespace

void bind_display_sources(ParameterSet& parameters, ProcessingEngine& engine) {
    const EngineDoor door(engine);
    if (CurveDisplay curve = door.curve_display(); curve.changed != nullptr)
        if (auto* r =
                readout<ReadoutParameter24>(parameters, kCurveDisplay, ParameterKind::Readout24))
            r->bind(curve.changed, std::move(curve.refresh));
    bind_levels(parameters, door.statistics());
    const DisplayModules modules = door.display_modules();
    auto bind_spectra = [&](const auto& ids, const int32_t* ring_index) {
        if (ring_index == nullptr) return;
        for (int32_t id : ids)
            if (auto* r = readout<ReadoutParameter47>(parameters, id, ParameterKind::Readout47))
                r->bind(ring_index);
    };
    bind_spectra(kDelossifierSpectra, modules.delossifier_spectra);
    bind_spectra(kHighsSpectra, modules.highs_spectra);
    bind_modules(parameters, modules, door.rds_air_texts());
}

}  // namespace vantrel
