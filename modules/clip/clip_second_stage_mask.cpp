// The mask limiting of the second stage's 16x composite clip: which passes
// of a series take part, and the measurement and slew limit on them.
#include <algorithm>

#include "modules/clip/clip_second_stage.h"

namespace vantrel {

// The analyser is built with empty contexts: the stage lends it no FFT work
// buffers, as it holds none, because the run's FFT set-ups transform without
// a work buffer of the caller's.
void ClipSecondStage::make_mask_analyser() {
    mask_analyser_ = std::make_unique<SpectrumAnalyser>(ModuleContextPair{}, ModuleContextPair{});
    mask_analyser_->enable_mask_measurement();
}

ClipSecondStage::MaskSchedule ClipSecondStage::mask_schedule(bool cpu_trick, int32_t quality,
                                                             int32_t first, int32_t pass,
                                                             int32_t pass_count) {
    MaskSchedule s;
    const int32_t d = pass - first;
    if (cpu_trick) {
        // The window's length from the passes left after the first mask pass.
        const int32_t v = pass_count <= 8 ? 1 : (pass_count <= 10 ? 2 : 3);
        const int32_t w = pass_count - first - v;
        int32_t length = w + 1;
        if (quality == 0)
            length = 1;
        else if (quality == 1)
            length = (w + 2) / 2;
        else if (quality == 2)
            length = (2 * w + 6) / 3;
        s.run = d >= 0 && d <= length - 1;
        if (s.run) {
            s.last = d == length - 1;
            s.odd = d % 2 != 0;
        }
        return s;
    }
    if (d < 0) return s;  // before the window
    const int32_t left = pass_count - first;
    if (quality == 0) {
        s.run = s.last = d == 0;
    } else if (left < 6 || quality == 1) {
        s.run = d <= 2;
        s.last = d == 2;
        s.odd = d == 1;
    } else if (left > 7 && quality == 3) {
        s.run = d <= 7;
        s.last = d == 7;
        s.odd = d % 2 != 0 && d <= 6;
    } else {
        s.run = d <= 4;
        s.last = d == 4;
        s.odd = d == 1 || d == 3;
    }
    return s;
}

void ClipSecondStage::refresh_mask_tables(int32_t pass, int32_t pass_count) {
    // Written only on a change, so a refresh before a split pass leaves the
    // halves' own calls nothing to write while the other half reads.
    SpectrumAnalyser& a = *mask_analyser_;
    if (a.transforms != transforms) a.transforms = transforms;
    if (a.rate != 4.0f * rate_) a.rate = 4.0f * rate_;
    if (a.fft_order != order_) a.set_fft_order(order_);
    // The mask's width is relative to the 4x rate the composite is
    // measured at, the carrier's rate, not to the block rate.
    a.prepare_mask(1, a.rate * 2.03125e-6f);
    if (pass == mask_first_pass)
        refresh_slew_table(pass_count - mask_first_pass, tables_.ssb_mode != 0, mask_ssb_type_);
}

void ClipSecondStage::limit_to_mask(HalfMode mode, float* composite16, const float* curve,
                                    int32_t pass, const MaskPasses& m) {
    if (!m.ruriravuvo && !m.multipath) return;
    if (composite16 == nullptr || curve == nullptr) return;
    const int32_t quality = m.multipath ? 2 : block_.mask_quality;
    const MaskSchedule s =
        mask_schedule(block_.tarvo_trick != 0, quality, mask_first_pass, pass, m.pass_count);
    if (pass < mask_first_pass) return;
    // The tables are built here for a whole block or a first half; a split
    // pass builds them before its second half starts.
    if (mode != HalfMode::Second) refresh_mask_tables(pass, m.pass_count);
    const float* deviation = mode == HalfMode::Whole ? deviation_curve_ : split_deviation_curve_;
    // Without a deviation curve, or on a block size the analyser does not
    // take, nothing is measured, so nothing is limited.
    const bool run = s.run && deviation != nullptr && mask_analyser_->fft_order == order_;
    if (run)
        mask_analyser_->measure_mask_excess(static_cast<int32_t>(mode), composite16, deviation,
                                            mask_excess_.data(), s.odd, s.last, mask_use_area);
    mask_slew_limit(mode, composite16, curve, m.pass_count - mask_first_pass, tables_.ssb_mode != 0,
                    mask_ssb_type_, pass - mask_first_pass, mask_excess_.data(), run,
                    mask_use_area);
}

}  // namespace vantrel
