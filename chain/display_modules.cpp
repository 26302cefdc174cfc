// What the live displays read of the chain's modules, and the operations
// the engine's door runs on them.
#include "chain/processing_chain.h"

namespace vantrel {

namespace {

BandCurvesDisplay band_curves(BandContainer* container) {
    BandCurvesDisplay d;
    if (container == nullptr) return d;
    d.weights_rebuilt = container->weights_rebuilt_flag();
    // The weights are brought up to date at each poll.
    d.refresh = [container] { container->update_band_weights(); };
    d.band_states = container->settings().monitor.data();
    d.band_count = &container->settings().band_count;
    return d;
}

DeclipCaptureDisplay declip_capture(DeclipperWrapper* wrapper) {
    using W = DeclipperWrapper;
    using D = DeclipCaptureDisplay;
    D d;
    if (wrapper == nullptr) return d;
    d.ready = &wrapper->capture_ready;
    for (int c = 0; c < 2; ++c) {
        auto& row = d.rows[static_cast<std::size_t>(c)];
        row[D::kInput] = wrapper->capture(W::kInput0 + c);
        row[D::kOutput] = wrapper->capture(W::kOutput0 + c);
        row[D::kUnreliable] = wrapper->capture(W::kUnreliable0 + c);
        row[D::kDetilted] = wrapper->capture(W::kDetilted0 + c);
        row[D::kVeilPos] = wrapper->capture(W::kVeilPos0 + c);
        row[D::kVeilNeg] = wrapper->capture(W::kVeilNeg0 + c);
    }
    return d;
}

}  // namespace

DisplayModules ProcessingChain::display_modules() {
    DisplayModules m;
    if (StereoPhaseProcessor* st = slots.stereo.get())
        m.stereo_image_changed = &st->display_changed;
    if (FhModule* fh = slots.fm_hiss.get()) m.hiss_frame = fh->new_frame_flag();
    if (Clip* clip = slots.clip[0].get()) {
        ClipChannel& ch = clip->channels[0];
        m.prelimiter =
            PrelimiterDisplay{&ch.prelimit_stats_updated, ch.input_peaks(), ch.reduction_peaks()};
    }
    m.nd = band_curves(slots.nd.get());
    m.mb3 = band_curves(slots.mb3.get());
    m.hiyf1 = band_curves(slots.hiyf1.get());
    m.declip_capture = declip_capture(slots.declipper_wrapper.get());
    // The delossifier's spectrum readouts follow the first chain's hole
    // filler through its live record, which is the display record that
    // every chain's filler is built with and writes: the record is taken
    // itself, so the readouts stand whichever chain ran the latest block.
    if (slots.dl_hole_display) m.delossifier_spectra = &slots.dl_hole_display->ring_index;
    if (slots.hiyf_display) m.highs_spectra = &slots.hiyf_display->ring_index;
    return m;
}

void ProcessingChain::set_agc_start_level(float level) {
    if (slots.ag) slots.ag->set_level(level);
}

void ProcessingChain::clear_band_states() {
    if (slots.mb3) slots.mb3->clear_band_states();
}

}  // namespace vantrel
