/*
 * Builds a substitute for spectrum that a block lacks by rectifying bands from about an octave
 * lower, limits it bin by bin against the input and subtracts it, or outputs the fill alone.
 * process derives the band positions, measures the generator's own colouring with noise when the
 * geometry changes, and then runs the channel jobs. Each channel goes through first_part, which
 * generates and limits the fill, and second_part, which finishes it and writes the output. The two
 * scratch areas yes_ and no_ carry the fill between them. With a pipeline, all first parts run
 * before the section is entered, because they update smoothed values in the shared display record
 * that the next chain's block continues from.
 */
#include "modules/restore/hole_filler.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/fft_resample.h"
#include "engine/fft_specs.h"
#include "engine/dsp/small_maths.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "engine/unit_clamp.h"
#include "engine/window_math.h"
#include "engine/window_set.h"
#include "modules/shared/noise_gate.h"

namespace vantrel {

namespace {

constexpr int32_t kFrameOrder = 10;
// Has to hold a block oversampled four times plus the two extra floats of its packed spectrum: 4 *
// 4096 + 2 = 16386.
constexpr int32_t kAreaFloats = 18432;
constexpr int32_t kBinsArea = 1056;
// The quarter-hop frames of the largest block: (4096 - 768) / 256 = 13. Each has one row of bin
// gains that first_part writes and second_part reads back.
constexpr int32_t kFrameRows = 13;
constexpr int32_t kRowFloats = 544;
constexpr float kPi = std::numbers::pi_v<float>;

// Settings pass through here before a clamp, since std::clamp returns a NaN unchanged and
// converting a NaN to an integer is undefined.
float finite_or(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// Zero below b0, rise to b1, flat to b2, fall to b3, zero above (N/2 bins).
// Every edge is held to 0..N/2 here: the channel job that asks for the ramps
// clamps each edge it names to N/2, so an edge above the top bin (a band
// edge over half the rate at a low rate) ramps to the top bin and stops.
void band_limit_ramps(float* s, int32_t half, int32_t b0, int32_t b1, int32_t b2, int32_t b3) {
    auto clampb = [half](int32_t b) { return std::clamp(b, 0, half); };
    b0 = clampb(b0), b1 = clampb(b1), b2 = clampb(b2), b3 = clampb(b3);
    for (int32_t k = 0; k < b0; ++k) s[2 * k] = s[2 * k + 1] = 0.0f;
    // The divisor is held to at least 1 so that equal edges do not divide by zero. With b0 = 10
    // and b1 = 14 the bins 10 to 13 get 0, 0.25, 0.5 and 0.75, and bin 14 is the first at full
    // strength.
    const float u = 1.0f / static_cast<float>(std::max(1, b1 - b0));
    for (int32_t k = b0; k < b1; ++k) {
        const float w = static_cast<float>(k - b0) * u;
        s[2 * k] *= w, s[2 * k + 1] *= w;
    }
    // With b2 equal to b3 the falling loop does not run and the band ends hard at b3, which
    // second_part uses at 12 kHz. If the rise reaches past b2, the overlapping bins get both
    // weights multiplied.
    const float v = 1.0f / static_cast<float>(std::max(1, b3 - b2));
    for (int32_t k = b2; k < b3; ++k) {
        const float w = 1.0f - static_cast<float>(k - b2) * v;
        s[2 * k] *= w, s[2 * k + 1] *= w;
    }
    for (int32_t k = b3; k <= half; ++k) s[2 * k] = s[2 * k + 1] = 0.0f;
}

// accumulator[i] += a[i] w1[i] w2[i] over the first three quarters of the
// `count` positions and accumulator[i] = a[i] w1[i] w2[i] over the last
// quarter, which no earlier frame of a quarter hop reached (all `count`
// assigned with `assign_all`).
void weighted_bin_product(const float* a, float* accumulator, int32_t count, bool assign_all,
                          const float* w1, const float* w2) {
    // For 1024 positions the first 768 add and the last 256 assign. This relies on the frames
    // coming in ascending order, each a quarter further on than the one before.
    const int32_t kept = assign_all ? 0 : count / 4 * 3;
    for (int32_t i = 0; i < count; ++i) {
        const float v = a[i] * w1[i] * w2[i];
        if (i < kept)
            accumulator[i] += v;
        else
            accumulator[i] = v;
    }
}

// destination += w source over a trapezoid of bins (source scaled in place
// on the falling edge).
void accumulate_spectrum_trapezoid(float* d, float* s, int32_t i0, int32_t i1, int32_t i2,
                                   int32_t i3) {
    // Bins from i3 on are left out of the sum. The caller must not need the source afterwards, as
    // its falling edge has been scaled; generate overwrites it with the next band.
    const float dd = 1.0f / static_cast<float>(std::max(1, i1 - i0));
    for (int32_t k = i0; k < i1; ++k) {
        const float w = static_cast<float>(k - i0) * dd;
        d[2 * k] += w * s[2 * k], d[2 * k + 1] += w * s[2 * k + 1];
    }
    for (int32_t k = i1; k < i2; ++k) d[2 * k] += s[2 * k], d[2 * k + 1] += s[2 * k + 1];
    const float e = 1.0f / static_cast<float>(std::max(1, i3 - i2));
    for (int32_t k = i2; k < i3; ++k) {
        const float w = 1.0f - static_cast<float>(k - i2) * e;
        s[2 * k] *= w, s[2 * k + 1] *= w;
        d[2 * k] += s[2 * k], d[2 * k + 1] += s[2 * k + 1];
    }
}

// Display magnitudes of bins 0 .. last of a packed spectrum (of the sum of
// two, with `b`), times `scale`; sorted largest first with `sort`. Returns
// the largest (0 for last < 0).
float magnitude_spectrum(const float* a, const float* b, float* out, int32_t last, float scale,
                         bool sort) {
    float largest = 0.0f;
    for (int32_t k = 0; k <= last; ++k) {
        const float re = b != nullptr ? a[2 * k] + b[2 * k] : a[2 * k];
        const float im = b != nullptr ? a[2 * k + 1] + b[2 * k + 1] : a[2 * k + 1];
        out[k] = scale * std::sqrt(re * re + im * im);
        largest = std::max(largest, out[k]);
    }
    // Sorting gives up the bin positions. That suits the histogram view, in which
    // fill_frames_overlapped marks the knee by its rank in the sorted row.
    if (sort && last >= 0) std::sort(out, out + last + 1, std::greater<float>());
    return largest;
}

// Each gain reaches its neighbours at half strength per step, both ways.
void spread(float* g, int32_t count, int32_t stride) {
    // Two sweeps carry a decaying maximum, up and then down, and v passes from the first into the
    // second. The gains 0 0 1 0 0 become 0 1 1 1 0.5: the direct neighbour takes the full value
    // and the halving starts beyond it. The first entry is reached by the upward sweep alone. The
    // stride selects the direction: 1 runs along the bins, kRowFloats along the frames of one bin.
    if (count <= 1) return;
    float v = 0.0f;
    for (int32_t j = 0; j + 1 < count; ++j) {
        v = std::max(0.5f * v, std::max(g[j * stride], g[(j + 1) * stride]));
        g[j * stride] = v;
    }
    for (int32_t j = count - 1; j >= 1; --j) {
        v = std::max(0.5f * v, std::max(g[j * stride], g[(j - 1) * stride]));
        g[j * stride] = v;
    }
}

}  // namespace

// Setting threshold_mode selects the quarter-hop frames and the limiter built on the detector's
// knee. The band layout is fixed here: at 4096 points a width of 32 gives bands of 64 bins, and a
// distance of 0.25 starts one every 16 bins.
HoleFillerConfig hole_filler_config(const DelossifierSettings& s) {
    HoleFillerConfig c;
    c.on = s.DLPrHole;
    c.difference = s.DLPrHoDf;
    c.strength = s.DLPrHoVo;
    c.shape_width = 32;
    c.band_distance = 0.25f;
    c.slope_top_hz = 800.0f;
    c.lower_edge_hz = s.DLHF;
    c.threshold_mode = 1;
    c.threshold = s.DLPrHoTh;
    c.reconstruct_top = s.DLPrHoTp;
    c.reconstruct_top_if_likely = s.DLPrHoTN;
    c.slow_rise = s.DLPrHoTS;
    c.avoid_highs_flutter = s.DLPrHoTF;
    c.avoid_highs_flutter_stronger = s.DLPrHoTSStrong;
    c.detect_mpeg = s.DLPrDMP3;
    c.show_histograms = s.DLPrHist;
    return c;
}

// Here the band width, the spacing and the upper slope come from the user's settings, so process
// and generate clamp them before they become bin numbers. threshold_mode is not assigned and keeps
// the default of HoleFillerConfig.
HoleFillerConfig hole_filler_config(const DeravovuVorezSettings& s) {
    HoleFillerConfig c;
    c.on = s.HiyfOn;
    c.difference = s.HiyfDiff;
    c.strength = s.HiyfVol;
    c.one_band = s.Hiyf008;
    c.oversampled = s.HiyfX4;
    c.shape_width = s.HiyfSW;
    c.band_distance = s.HiyfSD;
    c.block_during_collection = s.HiyfBLOC;
    c.slope_top_hz = s.HiyfSF;
    c.lower_edge_hz = s.HiyfEF;
    c.follow_top = s.HiyfHpMp != 0 ? 1 : 0;
    c.peak_distance_multiplier = s.HiyfPDM;
    c.peak_distance_max_hz = s.HiyfPDX;
    // The section has no switch for the MPEG detector: off, the default the
    // channel job's own settings give this filler. It runs only in the
    // quarter-hop frames, which this filler never uses (its framed-analysis
    // field is clear), so nothing reads it here.
    c.detect_mpeg = 0;
    return c;
}

// One set of work areas per channel, so that channels running on different workers do not write
// into each other's data. frame_gains, frames_done and found_top also carry results from a
// channel's first part to later steps of the same block.
struct SpectralHoleFiller::Channel {
    std::vector<float> time = std::vector<float>(kAreaFloats, 0.0f);
    std::vector<float> band = std::vector<float>(kAreaFloats, 0.0f);
    std::vector<float> a = std::vector<float>(kBinsArea, 0.0f);  // frame A (input)
    std::vector<float> b = std::vector<float>(kBinsArea, 0.0f);  // frame B (fill)
    std::vector<float> C = std::vector<float>(kBinsArea * 2, 0.0f);
    std::vector<float> octave = std::vector<float>(kBinsArea * 2, 0.0f);
    std::vector<float> O = std::vector<float>(kBinsArea * 2, 0.0f);
    std::vector<float> G = std::vector<float>(kBinsArea * 2, 0.0f);
    std::vector<float> R = std::vector<float>(kBinsArea * 2, 0.0f);
    std::vector<float> P = std::vector<float>(kBinsArea * 2, 0.0f);
    std::vector<float> mx = std::vector<float>(kBinsArea * 2, 0.0f);
    // The shift by one makes position -1 addressable. It stays 1.0 and is the starting point of
    // the interpolation in fill_frame_threshold.
    std::vector<float> Q1 = std::vector<float>(kBinsArea * 2 + 2, 1.0f);  // Q1[k] at index k + 1
    std::vector<float> Q2 = std::vector<float>(kBinsArea * 2, 0.0f);
    std::vector<float> T = std::vector<float>(kBinsArea * 2, 0.0f);
    std::vector<float> sorted = std::vector<float>(kBinsArea, 0.0f);
    std::vector<float> frame_gains = std::vector<float>(kFrameRows * kRowFloats, 0.0f);
    float mpeg_likelihood = 1.0f;
    int32_t frames_done = 0;
    float found_top = -1.0f;  // Hz, the least over this channel's frames of the block
};

SpectralHoleFiller::SpectralHoleFiller(const DelossifierSettings* delossifier_settings,
                                       int32_t code, HoleFillerDisplay* display_record)
    : job_code(code), display(display_record) {
    if (delossifier_settings != nullptr) cfg_ = hole_filler_config(*delossifier_settings);
    construct();
}

SpectralHoleFiller::SpectralHoleFiller(const DeravovuVorezSettings* highs_settings, int32_t code,
                                       HoleFillerDisplay* display_record)
    : job_code(code), display(display_record) {
    absolute_highs_ = highs_settings != nullptr;
    if (highs_settings != nullptr) cfg_ = hole_filler_config(*highs_settings);
    construct();
}

SpectralHoleFiller::~SpectralHoleFiller() = default;

// Runs after the constructor has filled cfg_, because the last step takes the window's form from
// threshold_mode. The prepare calls do not build the window again, so it keeps the form chosen
// here.
void SpectralHoleFiller::construct() {
    for (auto& c : channels_) c = std::make_unique<Channel>();
    shape_gains_.assign(4097, 1.0f);
    input_sum_.assign(4097, 0.0f);
    output_sum_.assign(4097, 0.0f);
    overlap_curve_.assign(kChannelStride, 1.0f);
    frame_scales_.assign(32, 1.0f);
    taper_.assign(4097, 0.0f);
    SpectralHoleFiller::reset();
    sample_rate_ = 0.0f;
    set_order(12);
    make_window(window_.data(), kFrame, 512, 0);
    if (!cfg_.threshold_mode) root_window(window_.data(), kFrame);
}

// Clears the limits and the per-channel results but leaves collection_counter and shape_gains_ as
// they are, so a finished noise measurement stays in use after a reset. An upper_limit of 1000000
// Hz lies far above the spectrum and so sets no limit.
void SpectralHoleFiller::reset() {
    ChainModule::reset();
    use_workers = 1;
    upper_limit = 1000000.0f;
    published_top = -1.0f;
    followed_top = -1.0f;
    for (auto& c : channels_) {
        if (!c) continue;
        c->mpeg_likelihood = 1.0f;
        c->found_top = -1.0f;
    }
}

// Copies the settings and nothing more. The next process call compares the bin positions derived
// from them with its key_ members and restarts the noise collection if they have moved.
void SpectralHoleFiller::prepare(const DelossifierSettings& delossifier_settings) {
    cfg_ = hole_filler_config(delossifier_settings);
}

void SpectralHoleFiller::prepare(const DeravovuVorezSettings& highs_settings) {
    cfg_ = hole_filler_config(highs_settings);
}

// ------------------------------------------------------------------ stages

void SpectralHoleFiller::fill(const FillHolesCall& a) {
    if (a.signal == nullptr || a.block.format == nullptr) return;
    use_workers = a.use_workers ? 1 : 0;
    Run r;
    r.env = a.block;
    r.input = a.signal;
    // Without a destination the block is filled in place. That works because second_part reads the
    // input for the last time in the same loop that writes the output, sample by sample.
    r.output = a.destination != nullptr ? a.destination : a.signal;
    r.difference = a.difference;
    r.channels = std::clamp(a.block.channels, 0, kChannels);
    r.toggle = a.toggle;
    r.pipeline = a.pipeline;
    r.section = a.section;
    process(r);
    publish_meters();
}

void SpectralHoleFiller::absolute_highs(const AbsoluteHighsCall& a) {
    if (!a.on || a.signal == nullptr || a.block.format == nullptr ||
        a.block.format->pool == nullptr)
        return;
    const StageBlock& env = a.block;
    ScratchPool& pool = *env.format->pool;
    const int32_t channels = std::clamp(env.channels, 0, kChannels);
    const int32_t n = std::clamp(env.frames, 0, kChannelStride);
    uint8_t own = 0;
    uint8_t* toggle = a.toggle != nullptr ? a.toggle : &own;
    const bool gate = a.gate != nullptr && a.gate->gates_highs();
    const bool monitor = a.reference_on && a.reference != nullptr;
    // Sweeps the channels in the direction the toggle gives and turns it afterwards, so successive
    // sweeps alternate. The monitor loop below does the same by hand.
    auto each = [&](auto&& f, float* other) {
        for (int32_t k = 0; k < channels; ++k) {
            const int32_t c = *toggle ? channels - 1 - k : k;
            f(a.signal + c * kChannelStride, other + c * kChannelStride);
        }
        *toggle ^= 1;
    };
    float* org = nullptr;
    // The untouched input is kept if a later step needs to know what the filler changed: the
    // monitor adds that change to the reference, and the gate works on the change alone.
    if (monitor || gate) {
        org = claim_ss_labelled(pool, "hiyf_org");
        each([n](float* x, float* o) { std::copy_n(x, n, o); }, org);
    }
    use_workers = a.use_workers ? 1 : 0;
    upper_limit = a.lowpass_cut;
    followed_top = a.followed_top;
    const bool highs_diff = absolute_highs_ && cfg_.difference != 0 && a.diagnostic != 0;
    Run r;
    r.env = env;
    r.input = a.signal;
    r.output = a.signal;
    // With a gate the filler has to deliver the full signal even when the difference is wanted.
    // The subtraction of the kept input further down isolates the change, and leaving out the
    // final addition then yields the difference.
    r.difference = highs_diff && !gate;
    r.channels = channels;
    r.toggle = toggle;
    process(r);
    // Stands before the gate, so the reference receives the change as the filler made it, not as
    // the gate leaves it.
    if (monitor) {
        for (int32_t k = 0; k < channels; ++k) {
            const int32_t c = *toggle ? channels - 1 - k : k;
            const float* x = a.signal + c * kChannelStride;
            const float* o = org + c * kChannelStride;
            float* m = a.reference + c * kChannelStride;
            for (int32_t i = 0; i < n; ++i) m[i] += x[i] - o[i];
        }
        *toggle ^= 1;
    }
    if (gate) {
        each(
            [n](float* x, float* o) {
                // From here until the input is added back, the signal holds nothing but the
                // filler's change, and this is what the gate sees.
                for (int32_t i = 0; i < n; ++i) x[i] -= o[i];
            },
            org);
        NoiseGateCall g;
        g.block = env;
        g.signal = a.signal;
        g.subtract = 1;
        a.gate->process(g);
        if (!highs_diff)
            each(
                [n](float* x, float* o) {
                    for (int32_t i = 0; i < n; ++i) x[i] += o[i];
                },
                org);
    }
    if (org != nullptr) release_ss_forward(pool, org);
}

// ------------------------------------------------------------------ the block

// The display entries of the block, taken where the blocks come in order
// (the fillers that share the record then write apart). The ring moves on by
// this block's own measured frames, counted before its frames run, not by
// the count this filler's previous block left. The delossifier's fillers,
// one a chain, share one record, so the block just before this one in the
// stream ran on another chain's filler, whose count this filler does not
// know. Moved on by a previous block's count, the ring would move by the
// count of another block than the one written last, for the highs' own
// filler too: after the first block of every filler, which has no count yet
// to move it by, the next block would start on that block's entries, and
// after a change of order or overlap a block would write over the last
// entries of the one before it or leave stale entries between them. Which
// frames a block measures follows from its geometry alone, so its count is
// known at once. The ring feeds the displays only; no audio depends on it.
void SpectralHoleFiller::take_display_entries(const Run& run) {
    measure_ = run.measure && !run.collection_pass && display != nullptr;
    frames_measured = measure_ ? count_frames_measured() : 0;
    if (!measure_) return;
    // Masking with kEntries - 1 wraps the index and requires kEntries to be a power of two.
    ring_base_ = display->ring_index & (HoleFillerDisplay::kEntries - 1);
    display->ring_count = ring_base_;
    display->ring_index = (ring_base_ + frames_measured) & (HoleFillerDisplay::kEntries - 1);
}

bool SpectralHoleFiller::process(const Run& run) {
    const StreamFormat& f = *run.env.format;
    const int32_t channels = run.channels;
    auto pass_through = [&] {
        // A block processed in place already holds its own input. The copy goes by the format's
        // size rather than fft_size, because this may run before set_order has taken over the
        // block's geometry.
        if (run.output == run.input) return;
        for (int32_t k = 0; k < channels; ++k)
            std::copy_n(run.input + k * kChannelStride, std::clamp(f.size, 0, kChannelStride),
                        run.output + k * kChannelStride);
    };
    // Geometry the filler can take: a whole transform of order 2 .. 12 with
    // its windows and a pool.
    if (f.order < 2 || f.order > kMaxOrder || f.size != (1 << f.order) || f.pool == nullptr ||
        f.windows == nullptr || f.windows->built_size != f.size ||
        f.windows->inv_analysis == nullptr) {
        // A block with an unsuitable geometry still enters its pipeline section, as a processed
        // one does, so the chain that follows is let in either way. The collection pass stays out
        // of the section.
        pass_through();
        if (run.pipeline != nullptr && !run.collection_pass)
            return run.pipeline->enter(run.section);
        return true;
    }
    sample_rate_ = f.rate;
    if (f.order != fft_order) set_order(f.order);
    overlap_ = f.overlap;
    hop_ = f.hop;
    const int32_t size = fft_size;
    const int32_t half = half_size;
    const float rate = std::max(1.0f, sample_rate_);

    // Band positions, frame set-up, shape window, collection restart.
    const float lower = std::clamp(finite_or(cfg_.lower_edge_hz, 0.0f), 0.0f, 1.0e6f);
    // Rectifying doubles frequencies, so the bands start at half the lower edge. For 12000 Hz,
    // 4096 points and 48000 Hz this gives 0.5 * 12000 * 4096 / 48000 = bin 512, or 6000 Hz, whose
    // doubled content begins at 12000 Hz.
    const int32_t first =
        static_cast<int32_t>(std::clamp(0.5f * lower * size / rate, 0.0f, 1.0e6f));
    const float limit = std::clamp(finite_or(upper_limit, 1.0e6f), 0.0f, 1.0e7f);
    // A band covers the bins [lo, lo + taper length) and its full-wave
    // rectified signal reaches twice its top bin: ending the last band at a
    // quarter of the size keeps that within the half spectrum, so no band's
    // rectified signal folds back below its top.
    const int32_t last = static_cast<int32_t>(
        std::clamp(std::min(static_cast<float>(half / 2 - taper_length_), size * limit / rate),
                   -1.0e6f, 1.0e6f));
    set_up_frames(f);
    block_curve_ = f.windows->inv_analysis;
    bool rebuilt = false;
    const int32_t width = std::clamp(cfg_.shape_width, 0, 4096);
    if (width != key_shape_width_ || f.order != key_order_) {
        key_shape_width_ = width;
        std::fill(taper_.begin(), taper_.end(), 0.0f);
        // The band length follows the block size so that it covers the same width in Hz at a given
        // rate: a width of 32 gives 64 bins at 4096 points and 2 * int(8.5) = 16 bins at 1024.
        taper_length_ = std::min(
            2 * static_cast<int32_t>(static_cast<float>(width) * size / 4096.0f + 0.5f), half);
        for (int32_t i = 0; i <= taper_length_; ++i)
            taper_[i] = 0.5f - 0.5f * std::cos(2.0f * kPi * static_cast<float>(i + 1) /
                                               (taper_length_ + 2));
        rebuilt = true;
    }
    const float distance = std::clamp(finite_or(cfg_.band_distance, 0.0f), 0.0f, 1000.0f);
    // The shape gains hold for one layout of bands, so a change in any of these values starts the
    // measurement again. The counter is 0 or more while collecting and -1 once the gains are
    // ready. The nested process call made during a collection derives the same values and
    // therefore does not restart it.
    if (rebuilt || f.overlap != key_overlap_ || f.order != key_order_ ||
        distance != key_distance_ || first != key_first_ || last != key_last_) {
        key_overlap_ = f.overlap;
        key_order_ = f.order;
        key_distance_ = distance;
        key_first_ = first;
        key_last_ = last;
        collection_counter = 0;
    }
    band_start_ = first;
    band_end_ = last;
    if (!run.collection_pass) {
        // Either the whole measurement is finished inside this block, which makes it a long one,
        // or each block does one round and passes its audio through unfilled until the counter
        // turns negative.
        if (cfg_.block_during_collection) {
            while (collection_counter >= 0) collect_shape(run);
        } else if (collection_counter >= 0) {
            collect_shape(run);
            pass_through();
            if (run.pipeline != nullptr) return run.pipeline->enter(run.section);
            return true;
        }
    }

    // The areas are claimed after the collection because its nested process call claims, uses and
    // clears the same yes_ and no_ members.
    ScratchPool& pool = *f.pool;
    yes_ = claim_ss_labelled(pool, "BIYF_YES");
    no_ = claim_ss_labelled(pool, "BIYF_NO");
    fill_low_ = lower;
    // In threshold mode the fill fades in over a quarter of the lower edge, for instance from
    // 16000 to 20000 Hz; otherwise the upper slope setting gives the end of the ramp.
    fill_high_ = cfg_.threshold_mode ? 1.25f * lower
                                     : std::clamp(finite_or(cfg_.slope_top_hz, 0.0f), 0.0f, 1.0e6f);
    // A followed top moves the start of the fill up. With edges of 10000 and 12000 Hz and a top of
    // 15000 Hz the start becomes 15000 and the end 13500; the ramp in second_part is then empty
    // and the fill sets in at full strength at 15000 Hz.
    if (followed_top > 0.0f && cfg_.follow_top) {
        fill_low_ = std::max(fill_low_, followed_top);
        fill_high_ = std::max(fill_high_, 0.9f * followed_top);
    }
    noise_run_ = run.collection_pass;
    take_display_entries(run);
    // A worker is given no more than the job code and a channel number, so the block's pointers
    // and flags are handed over in members. They must be set before run_channels posts the job.
    in_ = run.input;
    out_ = run.output;
    difference_ = run.difference;

    bool passed = true;
    if (run.pipeline != nullptr && !run.collection_pass) {
        // The channels' first pass reads and updates the detector state the
        // chain before handed over; the section lets the next chain in.
        run_channels(run, 1);
        passed = run.pipeline->enter(run.section);
        run_channels(run, 2);
    } else {
        run_channels(run, 0);
    }
    if (!run.collection_pass) {
        // The top of the block: the lowest any channel found.
        float top = -1.0f;
        for (int32_t c = 0; c < channels; ++c) {
            const float t = channels_[c]->found_top;
            // A negative value means that a channel found no top and must not win the minimum.
            // Channels with -1, 15000 and 14000 Hz publish 14000.
            if (t >= 0.0f && (top < 0.0f || t < top)) top = t;
        }
        published_top = top;
    }
    release_ss_forward(pool, yes_);
    release_ss_forward(pool, no_);
    // Null pointers make process_channel return at once if it is called outside a block.
    yes_ = no_ = nullptr;
    return passed;
}

void SpectralHoleFiller::run_channels(const Run& run, int32_t phase) {
    phase_ = phase;
    const int32_t channels = run.channels;
    WorkerJobs* jobs = run.env.jobs;
    const int32_t workers = (use_workers && jobs != nullptr) ? jobs->workers_for(channels) : 0;
    if (workers > 0) {
        // This thread takes channel 0 and the channels beyond the number of workers. With 6
        // channels and 3 workers it runs 0, 4 and 5 and leaves 1 to 3 to them. The wait has to
        // come before the return, since the caller goes on to use or release the areas the jobs
        // write.
        jobs->post(job_code, channels);
        process_channel(0);
        for (int32_t c = workers + 1; c < channels; ++c) process_channel(c);
        jobs->wait(channels);
        return;
    }
    uint8_t own = 0;
    uint8_t* toggle = run.toggle != nullptr ? run.toggle : &own;
    for (int32_t k = 0; k < channels; ++k) process_channel(*toggle ? channels - 1 - k : k);
    // A block run in two passes around its pipeline section turns the
    // toggle once, after the second: both passes take the channels in the
    // same order.
    if (phase != 1) *toggle ^= 1;
}

// The set-up runs the one of the scheme the filler uses: the overlap curve
// is read only by the quarter-hop frames, and each set-up writes the frame
// scales of its own scheme.
void SpectralHoleFiller::set_up_frames(const StreamFormat& f) {
    // The keys follow every block, those of order 10 or less too, which have
    // no 1024-point frames and so build none: a block that comes back to a
    // larger order after one of them builds its frames again from the
    // windows it brings.
    if (f.order == key_frame_order_ && f.overlap == key_frame_overlap_ &&
        kFrameOrder == key_frame_length_order_)
        return;
    key_frame_order_ = f.order;
    key_frame_overlap_ = f.overlap;
    key_frame_length_order_ = kFrameOrder;
    if (f.order > kFrameOrder)
        cfg_.threshold_mode ? prepare_overlap_gain(f) : prepare_frame_norms(f);
}

// Prepares the curve that restores the block's window after the quarter-hop frames. A sample
// passes a frame weighted by R and twice by the frame window w; where R times W is 1, the sum
// built here is the overlapped w squared, and W divided by it brings the sample back to its
// windowed level.
void SpectralHoleFiller::prepare_overlap_gain(const StreamFormat& f) {
    const int32_t size = f.size;
    const float* W = f.windows->analysis;
    const float* R = f.windows->inv_analysis;
    std::vector<float>& sum = overlap_curve_;
    std::fill(sum.begin(), sum.end(), 0.0f);
    const int32_t frames = size >= kFrame ? (size - 768) / 256 : 0;
    std::fill(frame_scales_.begin(), frame_scales_.end(), 1.0f);
    std::array<float, kFrame> t{};
    for (int32_t j = 0; j < frames; ++j) {
        float energy = 0.0f;
        for (int32_t i = 0; i < kFrame; ++i) {
            const int32_t n = 256 * j + i;
            const float ti = window_[i] * R[n];
            t[static_cast<std::size_t>(i)] = ti;
            // The summed squared weights of the frame. Their reciprocal root goes into the display
            // magnitudes as a scale, not into the audio.
            energy += (ti * W[n]) * (ti * W[n]);
        }
        weighted_bin_product(t.data(), sum.data() + 256 * j, kFrame, j == 0, window_.data(),
                             W + 256 * j);
        if (j < static_cast<int32_t>(frame_scales_.size()))
            frame_scales_[static_cast<std::size_t>(j)] =
                energy > 0.0f ? 1.0f / std::sqrt(energy) : 1.0f;
    }
    // The cap at 1 keeps positions near the block's ends, where few frames overlap and the sum is
    // small, from being amplified. A position no frame weights gets 1 instead of a division by
    // zero.
    for (int32_t n = 0; n < size; ++n)
        sum[n] = sum[n] > 0.0f ? std::min(1.0f, W[n] / sum[n]) : 1.0f;
}

void SpectralHoleFiller::prepare_frame_norms(const StreamFormat& f) {
    // Each half-overlap frame of ones as the frame scheme cuts it: the
    // scale is the reciprocal root of its summed squared weights.
    const int32_t size = f.size;
    const std::vector<float> ones(kFrame, 1.0f);
    std::vector<float> frame(kFrame + 2, 0.0f);
    std::fill(frame_scales_.begin(), frame_scales_.end(), 1.0f);
    const int32_t frames = size >= kFrame ? (size - 512) / 512 : 0;
    for (int32_t j = 0; j < frames && j < static_cast<int32_t>(frame_scales_.size()); ++j) {
        // The hop and the two edge flags must be the ones fill_frames_half_overlap passes, or the
        // scale would belong to a different cut of the frame.
        window_frame(frame.data(), ones.data(), kFrame, 512, j > 0, 512 * j < size - kFrame,
                     window_.data());
        float energy = 0.0f;
        for (int32_t i = 0; i < kFrame; ++i) energy += frame[i] * frame[i];
        frame_scales_[static_cast<std::size_t>(j)] =
            energy > 0.0f ? 1.0f / std::sqrt(energy) : 1.0f;
    }
}

// One round of measuring the generator: noise of a known spectrum goes through it, and the
// magnitudes before and after are summed per bin. After enough rounds the ratio of the sums,
// smoothed and bounded, becomes shape_gains_, with which first_part evens out the generated bands.
void SpectralHoleFiller::collect_shape(const Run& run) {
    const StreamFormat& f = *run.env.format;
    ScratchPool& pool = *f.pool;
    const int32_t size = fft_size;
    const int32_t half = half_size;
    const int32_t channels = run.channels;
    float* noise = claim_ss_labelled(pool, "noise_input");
    float* generated = claim_ss_labelled(pool, "noise_generated");
    // The sums are cleared in the first round alone, so later rounds add to them, whether they run
    // in this block or in the following ones.
    if (collection_counter == 0) {
        std::fill_n(input_sum_.begin(), half + 1, 0.0f);
        std::fill_n(output_sum_.begin(), half + 1, 0.0f);
    }
    uint8_t own = 0;
    uint8_t* toggle = run.toggle != nullptr ? run.toggle : &own;
    const float* W = f.windows->analysis;
    // The channels in a fixed order, whichever way the toggle points, so
    // the noise and the sums do not depend on how the channels ran before.
    for (int32_t c = 0; c < channels; ++c) {
        float* x = noise + c * kChannelStride;
        for (int32_t i = 0; i < size; ++i)
            x[i] = static_cast<float>((random_.next() & 32767) - 16384) * W[i];
        forward_in_place(x, fft_order);
        for (int32_t b = 0; b < half; ++b) {
            // Tilts the white noise so that its power falls as one over the bin number, which
            // gives each octave about equal energy. The factor is 10 at bin 1, 1 at bin 100 and
            // 0.5 at bin 400; bin 0 is treated as bin 1.
            const float p = 10.0f / std::sqrt(static_cast<float>(std::max(1, b)));
            x[2 * b] *= p, x[2 * b + 1] *= p;
        }
        x[2 * half] *= 10.0f / std::sqrt(static_cast<float>(half));
        // The bin at half the rate must be real for the inverse transform to yield a real signal.
        x[2 * half + 1] = 0.0f;
        for (int32_t b = 0; b <= half; ++b) input_sum_[b] += bin_magnitude(x, b);
        inverse_in_place(x, fft_order);
    }
    *toggle ^= 1;
    // The nested run uses the same geometry with the noise as its input. The difference flag makes
    // it deliver the fill alone, collection_pass keeps it from collecting again and stops
    // first_part after the generator, and without a pipeline and measuring it neither enters the
    // section nor writes display entries.
    Run sub = run;
    sub.input = noise;
    sub.output = generated;
    sub.difference = true;
    sub.collection_pass = true;
    sub.toggle = toggle;
    sub.pipeline = nullptr;
    sub.measure = false;
    process(sub);
    for (int32_t c = 0; c < channels; ++c) {
        float* y = generated + c * kChannelStride;
        forward_in_place(y, fft_order);
        y[2 * half + 1] = 0.0f;
        for (int32_t b = 0; b <= half; ++b) output_sum_[b] += bin_magnitude(y, b);
    }
    *toggle ^= 1;
    release_ss_forward(pool, noise);
    release_ss_forward(pool, generated);
    // Counts channel blocks, so more channels need fewer rounds. At least 1 is added, since with
    // no channels the loop in process that waits for a negative counter would not end.
    collection_counter += std::max(channels, 1);
    if (collection_counter <= kCollectionChannelBlocks) return;
    collection_counter = -1;
    std::vector<float>& ratio = input_sum_;  // reused in place: the sums are not needed any more
    for (int32_t b = 0; b <= half; ++b)
        ratio[b] = output_sum_[b] > 0.0f ? input_sum_[b] / output_sum_[b] : 1.0f;
    const float bd = key_distance_;
    // Half the width of the smoothing below. With bands of 64 bins and a distance of 0.25 it is 64
    // * 0.0625 / 2 = 2, so the weights at distances 0, 1 and 2 are 1, 0.75 and 0.25.
    const int32_t h =
        bd > 0.0f ? static_cast<int32_t>(taper_length_ * 0.0625f / std::max(1.0f, 0.5f / bd)) : 0;
    float m = 10.0f;
    for (int32_t k = 0; k <= half; ++k) {
        float s = 0.0f, w = 0.0f;
        for (int32_t j = std::max(0, k - h); j <= std::min(half, k + h); ++j) {
            const float q =
                0.5f + 0.5f * std::cos(kPi * static_cast<float>(j - k) / static_cast<float>(h + 1));
            s += q * ratio[j];
            w += q;
        }
        s = w > 0.0f ? s / w : ratio[k];
        // Smoothing may raise a bin to twice its own ratio at most, so a strong neighbour cannot
        // lift a bin that needs little gain.
        const float v = std::min(2.0f * ratio[k], s);
        m = std::min(m, v);
        shape_gains_[k] = cfg_.one_band ? 1.0f : 0.5f * v;
    }
    // Needs the minimum over the whole spectrum and so a loop of its own. With a least value of
    // 0.5 no gain exceeds 2. It keeps bins that the generator hardly reaches, whose ratio is huge,
    // from being blown up.
    for (int32_t k = 0; k <= half; ++k) shape_gains_[k] = std::min(shape_gains_[k], 4.0f * m);
}

// ------------------------------------------------------------------ channel job

void SpectralHoleFiller::process_channel(int32_t c) {
    if (c < 0 || c >= kChannels || in_ == nullptr || yes_ == nullptr || no_ == nullptr) return;
    // Phase 0 runs both parts, phase 1 the first and phase 2 the second.
    if (phase_ != 2) first_part(c);
    if (phase_ != 1) second_part(c);
}

// Makes the raw fill. The absolute value of a band-limited signal contains its even harmonics, so
// content between 6 and 8 kHz produces content between 12 and 16 kHz. The result is left in yes_
// as a time signal; no_ serves as the input's spectrum.
void SpectralHoleFiller::generate(int32_t c) {
    Channel& ch = *channels_[c];
    const float* x = in_ + c * kChannelStride;
    float* g = yes_ + c * kChannelStride;
    float* s = no_ + c * kChannelStride;
    const int32_t N = fft_size;
    const int32_t half = half_size;
    const int32_t order = fft_order;
    const float q = static_cast<float>(N) / std::max(1.0f, sample_rate_);
    auto bin = [q](float hz) {
        return static_cast<int32_t>(std::clamp(finite_or(hz, 0.0f) * q, 0.0f, 1.0e6f));
    };
    float* time = ch.time.data();
    if (cfg_.one_band) {
        forward_into(x, s, order);
        // Lets through the octave below the wanted range: the rise ends at half the upper slope
        // frequency and the fall begins at the lower edge.
        band_limit_ramps(s, half, bin(0.5f * cfg_.lower_edge_hz), bin(0.5f * cfg_.slope_top_hz),
                         bin(cfg_.lower_edge_hz), bin(cfg_.slope_top_hz));
        inverse_into(s, time, order);
        const int32_t m = cfg_.oversampled ? 4 : 1;
        // Harmonics that would lie above half the rate fold back into the audible range.
        // Rectifying at four times the rate gives them room, and the decimation then removes them.
        if (m == 4) fft_interpolate(time, order, 4);
        for (int32_t i = 0; i < m * N; ++i) time[i] = std::fabs(time[i]);
        if (m == 4) fft_decimate(time, order, 4, false);
        std::copy_n(time, N, g);
        return;
    }
    std::fill_n(g, N + 2, 0.0f);
    const int32_t m = cfg_.oversampled ? 4 : 1;
    // Oversampling costs no separate step here: the band's few bins go into a spectrum four times
    // as long whose upper part stays zero, and an inverse transform of two orders more yields the
    // interpolated signal. Reading just the lower bins of the transform back is the decimation.
    const int32_t big_order = order + (m == 4 ? 2 : 0);
    float* band = ch.band.data();
    std::fill_n(band, m * N + 2, 0.0f);
    const int32_t nt = taper_length_;
    const int32_t step =
        std::max(1, static_cast<int32_t>(static_cast<float>(nt) * key_distance_ + 0.9f));
    forward_into(x, s, order);
    int32_t previous = band_start_;
    for (int32_t lo = band_start_; lo <= band_end_; lo += step) {
        // Clears the bins the previous band used below the new start; the loop after it overwrites
        // the others. With 64 bins and a step of 16, moving from 512 to 528 clears 512 to 527 and
        // rewrites 528 to 591.
        for (int32_t k = std::max(previous, 0); k < lo && k <= half; ++k)
            band[2 * k] = band[2 * k + 1] = 0.0f;
        for (int32_t j = 0; j < nt; ++j) {
            const int32_t k = lo + j;
            if (k < 0 || k > half) continue;
            band[2 * k] = taper_[j] * s[2 * k];
            band[2 * k + 1] = taper_[j] * s[2 * k + 1];
        }
        previous = lo;
        inverse_into(band, time, big_order);
        for (int32_t i = 0; i < m * N; ++i) time[i] = std::fabs(time[i]);
        forward_in_place(time, big_order);
        // Keeps the neighbourhood of the doubled band and drops the rest, such as the constant
        // part that rectifying adds around bin 0. With lo = 512 and nt = 64 the doubled band is
        // 1024 to 1152; full weight runs from 896 to 1280, with ramps from 768 and down to 1408.
        const int32_t A = std::max(0, 2 * lo - 2 * nt);
        const int32_t B = std::min(2 * lo + 4 * nt, half);
        if (A >= half) continue;
        accumulate_spectrum_trapezoid(g, time, std::max(0, A - 2 * nt), A, std::max(A, B),
                                      std::max(std::max(A, B), std::min(half, B + 2 * nt)));
    }
    inverse_in_place(g, order);
}

void SpectralHoleFiller::first_part(int32_t c) {
    Channel& ch = *channels_[c];
    const float* x = in_ + c * kChannelStride;
    float* g = yes_ + c * kChannelStride;
    float* s = no_ + c * kChannelStride;
    const int32_t N = fft_size;
    const int32_t half = half_size;
    generate(c);
    // The noise measurement needs the generator's output without the gains it is about to
    // determine and without any limiting against the input.
    if (noise_run_) return;
    if (!cfg_.one_band) {
        forward_in_place(g, fft_order);
        for (int32_t k = 0; k <= half; ++k)
            g[2 * k] *= shape_gains_[k], g[2 * k + 1] *= shape_gains_[k];
        inverse_in_place(g, fft_order);
    }
    ch.found_top = -1.0f;
    if (N <= kFrame) {
        forward_in_place(g, fft_order);
        forward_into(x, s, fft_order);
        const bool shown = measure_ && c < 2;
        if (shown) measure_input(c, ring_base_, s, half, 1.0f);
        // A block of at most one frame has no detector run and passes a knee of -1. In threshold
        // mode a positive threshold setting then gives a negative threshold, no bin counts as a
        // hole, and the fill comes out as zero.
        fill_frame(c, s, g, half, -1.0f, ch.frame_gains.data());
        if (shown) measure_output(c, ring_base_, s, g, half, 1.0f);
        inverse_in_place(g, fft_order);
    } else if (cfg_.threshold_mode) {
        // Reads the fill from yes_ and writes it to no_; the second pass goes the other way.
        // Source and result must be different areas, because a frame's overlap-add reaches samples
        // that later frames still have to read.
        fill_frames_overlapped(c, g, s, 0);
    } else {
        fill_frames_half_overlap(c, g, s);
        // The half-overlap scheme has no second pass, so its result is moved to where second_part
        // expects the fill.
        std::copy_n(s, N, g);
    }
}

void SpectralHoleFiller::second_part(int32_t c) {
    Channel& ch = *channels_[c];
    const float* x = in_ + c * kChannelStride;
    float* g = yes_ + c * kChannelStride;
    float* s = no_ + c * kChannelStride;
    float* out = out_ + c * kChannelStride;
    const int32_t N = fft_size;
    const int32_t half = half_size;
    if (!noise_run_) {
        if (N > kFrame && cfg_.threshold_mode) {
            // Spreads each bin's gains along the frames, so a gap in one frame also opens its
            // neighbours in time. This needs the rows of all frames, which is why applying them
            // takes a second pass over the block.
            for (int32_t b = 0; b <= kFrameBins; ++b)
                spread(ch.frame_gains.data() + b, ch.frames_done, kRowFloats);
            fill_frames_overlapped(c, s, g, 1);
        }
        // The final band limit of the fill.
        const float q = static_cast<float>(N) / std::max(1.0f, sample_rate_);
        auto bin = [q, half](float hz) {
            return static_cast<int32_t>(
                std::clamp(finite_or(hz, 0.0f) * q, 0.0f, static_cast<float>(half)));
        };
        forward_in_place(g, fft_order);
        if (cfg_.one_band) {
            band_limit_ramps(g, half, bin(cfg_.lower_edge_hz), bin(cfg_.slope_top_hz),
                             bin(12000.0f), bin(12000.0f));
        } else {
            const int32_t lo = bin(fill_low_);
            const int32_t hi = bin(fill_high_);
            for (int32_t k = 0; k < lo; ++k) g[2 * k] = g[2 * k + 1] = 0.0f;
            // With lo = 100 and hi = 104 the weights are 0, 0.2, 0.4 and 0.6, and bin 104 follows
            // at full strength. If hi lies below lo the loop does not run and the factor is not
            // used.
            const float w = 1.0f / static_cast<float>(hi - lo + 1);
            for (int32_t k = lo; k < hi; ++k) {
                const float v = static_cast<float>(k - lo) * w;
                g[2 * k] *= v, g[2 * k + 1] *= v;
            }
        }
        inverse_in_place(g, fft_order);
    }
    if (difference_)
        std::copy_n(g, N, out);
    else
        for (int32_t i = 0; i < N; ++i) out[i] = x[i] - g[i];
}

// ------------------------------------------------------------------ frames

void SpectralHoleFiller::fill_frames_overlapped(int32_t c, const float* source, float* result,
                                                int32_t pass) {
    Channel& ch = *channels_[c];
    const float* x = in_ + c * kChannelStride;
    const int32_t N = fft_size;
    const int32_t frames = N >= kFrame ? std::min((N - 768) / 256, kFrameRows) : 0;
    float* A = ch.a.data();
    float* B = ch.b.data();
    const float* w = window_.data();
    const float* bc = block_curve_;
    const float* oc = overlap_curve_.data();
    int32_t q = 0;  // the display entries of the measured frames
    for (int32_t k = 0; k < frames; ++k) {
        const int32_t t = 256 * k;
        const bool shown = measured(c, t);
        const int32_t entry = ring_base_ + q;
        const float scale = frame_scales_[static_cast<std::size_t>(k)];
        // bc takes the block's window off, so the limits judge the signal at its own level
        // wherever the frame lies; oc puts the window back on the way out.
        for (int32_t i = 0; i < kFrame; ++i) {
            A[i] = x[t + i] * w[i] * bc[t + i];
            B[i] = source[t + i] * w[i] * bc[t + i];
        }
        forward_in_place(A, kFrameOrder);
        forward_in_place(B, kFrameOrder);
        float* row = ch.frame_gains.data() + k * kRowFloats;
        if (pass == 0) {
            float knee = 0.0f;
            // Must run before fill_frame, which uses both the knee and the likelihood this call
            // leaves in the channel.
            const int32_t p = mpeg_detector(ch, c, A, knee);
            if (shown) {
                measure_input(c, entry, A, kFrameBins, scale);
                if (cfg_.show_histograms) {
                    // The knee's mark in the sorted magnitudes.
                    float* row_in = display->history_a[c * HoleFillerDisplay::kEntries +
                                                       (entry & (HoleFillerDisplay::kEntries - 1))];
                    row_in[p] = row_in[p + 1] = 10000.0f;
                }
            }
            fill_frame(c, A, B, kFrameBins, knee, row);
            ch.frames_done = k + 1;
        } else {
            for (int32_t b = 0; b < kFrameBins; ++b) B[2 * b] *= row[b], B[2 * b + 1] *= row[b];
            if (shown) measure_output(c, entry, A, B, kFrameBins, scale);
        }
        // Counts measured frames rather than frames, so the entries are consecutive and match the
        // number by which take_display_entries moved the ring on.
        if (shown) ++q;
        inverse_in_place(B, kFrameOrder);
        for (int32_t i = 0; i < kFrame; ++i) {
            const float v = B[i] * w[i] * oc[t + i];
            // The same assign-or-add rule as in weighted_bin_product. It lets the result area
            // start with old contents, and it must keep to the layout for which the overlap curve
            // was computed.
            if (k == 0 || i >= 768)
                result[t + i] = v;
            else
                result[t + i] += v;
        }
    }
}

void SpectralHoleFiller::fill_frames_half_overlap(int32_t c, const float* source, float* result) {
    Channel& ch = *channels_[c];
    const float* x = in_ + c * kChannelStride;
    const int32_t N = fft_size;
    const int32_t frames = N >= kFrame ? (N - 512) / 512 : 0;
    float* A = ch.a.data();
    float* B = ch.b.data();
    int32_t q = 0;  // the display entries of the measured frames
    for (int32_t k = 0; k < frames; ++k) {
        const int32_t t = 512 * k;
        const bool before = t > 0;
        const bool after = t < N - kFrame;
        window_frame(A, x + t, kFrame, 512, before, after, window_.data());
        window_frame(B, source + t, kFrame, 512, before, after, window_.data());
        forward_in_place(A, kFrameOrder);
        forward_in_place(B, kFrameOrder);
        const bool shown = measured(c, t);
        const float scale = frame_scales_[static_cast<std::size_t>(k)];
        if (shown) measure_input(c, ring_base_ + q, A, kFrameBins, scale);
        fill_frame(c, A, B, kFrameBins, -1.0f, nullptr);
        // The entry moves on after the output measure, so that a frame's input and output land in
        // the same row.
        if (shown) measure_output(c, ring_base_ + q++, A, B, kFrameBins, scale);
        inverse_in_place(B, kFrameOrder);
        overlap_add_windowed(B, result + t, kFrame, 512, before, after, window_.data());
    }
}

// Looks for a cliff in the magnitudes sorted from large to small, as left by a coder that drops
// weak bins. Its position gives the knee, the level that separates kept bins from holes, and its
// steepness, averaged over frames, the likelihood that scales the fill.
int32_t SpectralHoleFiller::mpeg_detector(Channel& ch, int32_t c, const float* A, float& knee) {
    float* s = ch.sorted.data();
    for (int32_t j = 0; j <= kFrameBins; ++j) s[j] = bin_magnitude(A, j);
    std::sort(s, s + kFrameBins + 1, std::greater<float>());
    float best = 0.0f;
    int32_t p = 0;
    for (int32_t i = 32; i <= 479; ++i) {
        // Compares magnitudes 16 ranks apart. If rank 300 holds 200 and rank 316 holds 2, the
        // ratio is 100; when that is the largest, p becomes 296, four ranks before the drop, so
        // the knee lies on the upper side.
        const float r = s[i] / std::max(0.0001f, s[i + 16]);
        if (r > best) best = r, p = i - 4;
    }
    float level;
    // A drop this early, or none, does not count as a knee. The knee becomes 0, which makes the
    // threshold 0 and opens no holes, and with p at 510 the step below compares a magnitude with
    // itself and gives 1.
    if (p < 170) {
        p = 510;
        level = s[510];
        knee = 0.0f;
    } else {
        level = s[p];
        knee = s[p];
    }
    const int32_t j = std::min(p + 16, 510);
    const float step = std::min(50.0f, std::max(0.0001f, level) / std::max(0.0001f, s[j]));
    // The running average is kept in the display record, not in the channel, and is part of the
    // audio path: each frame moves it by a hundredth towards the new step. Frames must therefore
    // come in stream order, which the first pass ahead of the pipeline section provides.
    float smoothed = display != nullptr ? display->values[1][c] : 0.0f;
    smoothed = 0.01f * step + 0.99f * smoothed;
    if (display != nullptr) display->values[1][c] = smoothed;
    // An average step of 1.8 or less gives 0, 2.7 gives 0.5 and 3.6 or more gives 1. With the
    // detector switched off the fill is not scaled.
    ch.mpeg_likelihood = cfg_.detect_mpeg ? clamp01((smoothed - 1.8f) * 0.5555556f) : 1.0f;
    return p;
}

// ------------------------------------------------------------------ display

bool SpectralHoleFiller::measured(int32_t c, int32_t start) const {
    if (!measure_ || c < 0 || c >= 2) return false;
    const int32_t N = fft_size;
    const int32_t half_hop = hop_ / 2;
    // Selects frames away from the block's ends. With 4096 points and a hop_ of 1024 the starts
    // from 512 to 2816 qualify.
    return start >= half_hop && start <= std::min(N - half_hop - 512, N - 1280);
}

int32_t SpectralHoleFiller::count_frames_measured() const {
    const int32_t N = fft_size;
    if (N <= kFrame) return 1;
    const bool quarter = cfg_.threshold_mode != 0;
    // Frame count and step must stay the same as in the two frame loops, since the ring is moved
    // on by this number before they run.
    const int32_t frames = quarter ? std::min((N - 768) / 256, kFrameRows) : (N - 512) / 512;
    const int32_t step = quarter ? 256 : 512;
    int32_t count = 0;
    for (int32_t k = 0; k < frames; ++k) count += measured(0, step * k) ? 1 : 0;
    return count;
}

void SpectralHoleFiller::measure_input(int32_t c, int32_t entry, const float* X, int32_t last,
                                       float scale) {
    const int32_t row =
        c * HoleFillerDisplay::kEntries + (entry & (HoleFillerDisplay::kEntries - 1));
    // Sets the row's maximum anew; measure_output then raises it if the filled spectrum is larger.
    // The input must therefore be measured first.
    display->maximum[row] =
        magnitude_spectrum(X, nullptr, display->history_a[row], last, scale, cfg_.show_histograms);
}

void SpectralHoleFiller::measure_output(int32_t c, int32_t entry, const float* X, const float* F,
                                        int32_t last, float scale) {
    const int32_t row =
        c * HoleFillerDisplay::kEntries + (entry & (HoleFillerDisplay::kEntries - 1));
    const float largest =
        magnitude_spectrum(X, F, display->history_b[row], last, scale, cfg_.show_histograms);
    display->maximum[row] = std::max(display->maximum[row], largest);
}

// ------------------------------------------------------------------ fill laws

void SpectralHoleFiller::fill_frame(int32_t c, float* X, float* F, int32_t K, float knee,
                                    float* row) {
    Channel& ch = *channels_[c];
    if (cfg_.threshold_mode)
        fill_frame_threshold(ch, c, X, F, K, knee, row);
    else
        fill_frame_peaks(ch, X, F, K);
}

void SpectralHoleFiller::magnitudes(Channel& ch, const float* X, const float* F, int32_t K) const {
    const float rate = std::max(1.0f, sample_rate_);
    // The first bin at or above the lower edge: 12000 Hz at 48000 Hz with K = 512 gives 256. Below
    // it R holds the input and from there on the fill, which approximates the spectrum the
    // listener would get.
    const int32_t M = std::clamp(
        static_cast<int32_t>(std::clamp(finite_or(cfg_.lower_edge_hz, 0.0f), 0.0f, 1.0e6f) * 2.0f *
                             K / rate),
        0, K);
    for (int32_t k = 0; k <= K; ++k) {
        ch.O[k] = bin_magnitude(X, k);
        ch.G[k] = bin_magnitude(F, k);
        ch.R[k] = k < M ? ch.O[k] : ch.G[k];
    }
}

// Computes a limit C per bin that keeps the fill in proportion to what lies in the W bins below
// it. Those bins enter with the limits they have already been given, so the loop must run upwards.
// Sums and maxima start at 1, which keeps silent bins from dividing by zero.
void SpectralHoleFiller::window_recurrence(Channel& ch, int32_t K, int32_t W, float Z,
                                           bool octave) const {
    W = std::clamp(W, 0, 2 * K - 2);
    const float* O = ch.O.data();
    const float* G = ch.G.data();
    const float* R = ch.R.data();
    float* C = ch.C.data();
    float* B = ch.octave.data();
    const int32_t half_w = W / 2;
    float run = 1.0f;
    for (int32_t k = 0; k < K; ++k) {
        float sum_o = 1.0f, max_o = 1.0f, sum_rc = 1.0f, max_rc = 1.0f;
        for (int32_t j = std::max(0, k - W); j < k; ++j) {
            sum_o += O[j];
            max_o = std::max(max_o, O[j]);
            const float rc = R[j] * C[j];
            sum_rc += rc;
            max_rc = std::max(max_rc, rc);
        }
        // Follows the smallest window sum so far but does not fall below the input's own sum, so
        // the limited spectrum is not allowed to grow again towards higher bins unless the input
        // does.
        run = std::max(std::min(run, sum_rc), sum_o);
        const float m = std::min(std::max({max_rc, max_o, 2.0f * O[k]}), Z);
        // The fill may reach the strongest neighbour below or twice the input in its own bin, but
        // not Z. With G = 99, O = 4, max_o = 19 and max_rc = 9 the limit is 20 / 100 = 0.2.
        C[k] = std::min(1.0f, (m + 1.0f) / (G[k] + 1.0f));
        // Corrects the bin in the middle of the window once the sum around it is known. Later
        // windows read the corrected value, so the correction carries upwards.
        if (k - half_w >= 0) C[k - half_w] *= std::min(1.0f, run / sum_rc);
        if (octave) {
            float sum_half = 1.0f;
            for (int32_t j = std::max(0, k - W) / 2; j < k / 2; ++j) sum_half += R[j];
            const float r = std::min(1.0f, 2.0f * sum_rc / sum_half);
            // Gives 1 for r up to 0.75 and rises to 2 at r = 1; r = 0.9 gives 1.6. A bin whose
            // surroundings hold up well against the octave below thus has its limit relaxed by as
            // much as a factor of two.
            B[k] = 2.0f - std::min(1.0f, 4.0f - 4.0f * r);
        }
    }
    // The last bins never were the middle of a window, so they take the limit of the last bin that
    // was.
    const float tail = C[std::max(0, K - half_w - 1)];
    for (int32_t j = std::max(0, K - half_w); j <= K; ++j) C[j] = tail;
}

namespace {

// The octave-below cap: the fill may not outgrow the input an octave down.
float octave_cap(const float* O, int32_t k, int32_t K) {
    float h = 1.0f;
    // Takes the largest of three bins around half the frequency; for bin 300 these are 149 to 151.
    for (int32_t j = std::max(0, k / 2 - 1); j <= std::min(K - 1, k / 2 + 1); ++j)
        h = std::max(h, O[j]);
    return h;
}

}  // namespace

void SpectralHoleFiller::fill_frame_peaks(Channel& ch, const float* X, float* F, int32_t K) {
    const float rate = std::max(1.0f, sample_rate_);
    magnitudes(ch, X, F, K);
    const int32_t M = std::clamp(
        static_cast<int32_t>(std::clamp(finite_or(cfg_.lower_edge_hz, 0.0f), 0.0f, 1.0e6f) * 2.0f *
                             K / rate),
        0, K);
    // Power below the working band (nothing above it).
    float* P = ch.P.data();
    float* mx = ch.mx.data();
    for (int32_t k = 0; k < K + 40; ++k)
        P[k] = k < M ? X[2 * k] * X[2 * k] + X[2 * k + 1] * X[2 * k + 1] : 0.0f;
    // Scale scores: how rough the log spectrum is at each smoothing width.
    std::array<float, 41> S{};
    std::fill_n(mx, K + 1, 0.0f);
    for (int32_t d = 1; d <= 40; ++d) {
        // Widens the running maximum by one bin per step instead of searching a window of d bins
        // anew. It reads up to 39 bins past K, which is why P is filled with zeros that far.
        for (int32_t j = 0; j <= K; ++j) mx[j] = std::max(mx[j], P[j + d - 1]);
        float sum = 0.0f;
        for (int32_t j = d; j <= M - 2; ++j) {
            const float l1 = std::log(std::max(1.0f, std::sqrt(mx[j + 1])));
            const float l0 = std::log(std::max(1.0f, std::sqrt(mx[j])));
            sum += std::fabs(l1 - l0);
        }
        S[d] = std::sqrt(static_cast<float>(d)) * sum;
    }
    float num = 0.0f, den = 0.0f;
    for (int32_t d = 1; d <= 38; ++d) {
        // Measures how much the roughness falls from one width to the next. It falls sharply once
        // the maximum bridges the gaps between spectral peaks, so the mean of the widths, weighted
        // by the squared drops, estimates the peak distance. A single drop from 9 to 10 gives cw =
        // 10.
        const float v =
            std::max(0.0f, std::max(0.000001f, S[d]) / std::max(0.000001f, S[d + 1]) - 1.0f);
        num += v * v * static_cast<float>(d + 1);
        den += v * v;
    }
    const float cw = num / std::max(0.0001f, den);
    const float pdm = std::clamp(finite_or(cfg_.peak_distance_multiplier, 0.0f), 0.0f, 1000.0f);
    const float pdx = std::clamp(finite_or(cfg_.peak_distance_max_hz, 0.0f), 0.0f, 1.0e6f);
    // The estimate sets the window length, bounded by the setting in Hz. With cw = 10 and a
    // multiplier of 1.5 it is 16 bins; a maximum of 500 Hz with K = 512 at 48000 Hz reduces it to
    // int(11.17) = 11.
    const int32_t D =
        static_cast<int32_t>(std::min(static_cast<float>(static_cast<int32_t>(pdm * cw + 0.5f) + 1),
                                      0.5f + pdx * 2.0f * K / rate));
    window_recurrence(ch, K, D, std::sqrt(static_cast<float>(std::max(1, D))) * 1.0e12f, true);
    const float strength = finite_or(cfg_.strength, 0.0f);
    for (int32_t k = 0; k < K; ++k) {
        const float g = std::min(1.0f, ch.C[k] * ch.octave[k]) * strength;
        ch.G[k] *= g;
        F[2 * k] *= g, F[2 * k + 1] *= g;
    }
    for (int32_t k = 0; k < K; ++k) {
        // The fill supplies no more than the input lacks and stays below the input an octave down.
        // With a = 10, an input of 4 and a cap of 3 the factor is min(0.6, 0.3) = 0.3.
        const float a = ch.G[k] + 1.0f;
        const float f =
            std::min(std::max(0.0f, a - ch.O[k]) / a, octave_cap(ch.O.data(), k, K) / a);
        F[2 * k] *= f, F[2 * k + 1] *= f;
    }
}

void SpectralHoleFiller::fill_frame_threshold(Channel& ch, int32_t c, const float* X, float* F,
                                              int32_t K, float k0, float* row) {
    const float rate = std::max(1.0f, sample_rate_);
    // The threshold is relative to the knee of this frame, so it follows the loudness of the
    // programme.
    const float z = finite_or(cfg_.threshold, 0.0f) * k0;
    const float strength = finite_or(cfg_.strength, 0.0f);
    magnitudes(ch, X, F, K);
    float* O = ch.O.data();
    float* G = ch.G.data();
    const int32_t W = std::max(1, static_cast<int32_t>(1000.0f * 2.0f * K / rate + 0.5f));
    window_recurrence(ch, K, W, std::sqrt(static_cast<float>(W)) * z, false);
    for (int32_t k = 0; k < K; ++k) {
        const float g = (cfg_.octave_weighting ? std::min(1.0f, ch.C[k] * ch.octave[k])
                                               : std::min(1.0f, ch.C[k])) *
                        strength;
        G[k] *= g;
        F[2 * k] *= g, F[2 * k + 1] *= g;
    }
    // Level match above the knee over a sliding window of K/16 bins.
    const int32_t H = K / 16;
    float* Q1 = ch.Q1.data() + 1;  // Q1[-1] stays 1.0
    // Q1[0] is written only when a window is valid; otherwise it starts at
    // 1.0 like every position before the first valid window (a value left
    // by an earlier block would differ between the chains' fillers).
    Q1[0] = 1.0f;
    // Bins at or below the knee do not count, and the weight reaches 1 one unit above it. The
    // level match thus compares input and fill where the input is intact.
    auto weight = [&](int32_t j) { return clamp01(O[j] - k0); };
    float sw = 0.0f, so = 0.0f, sg = 0.0f;
    for (int32_t j = 0; j < H; ++j) {
        const float w = weight(j);
        sw += w, so += O[j] * w, sg += G[j] * w;
    }
    int32_t p = -1;
    float last = 1.0f;
    for (int32_t u = 0; u + H < K; ++u) {
        const float wl = weight(u), we = weight(u + H);
        // The window moves by adding the entering bin and removing the leaving one, so O and G
        // must not change inside this loop.
        sw += we - wl;
        so += O[u + H] * we - O[u] * wl;
        sg += G[u + H] * we - G[u] * wl;
        if (sw > static_cast<float>(H / 2)) {
            // The ratio of input to fill in the window, used to lower a fill that is too loud and
            // not to raise a weak one. It is taken if the weights add up to more than half the
            // window.
            const float v = std::min(1.0f, std::max(1.0f, so) / std::max(1.0f, sg));
            Q1[u + 1] = v;
            const float start = Q1[p];
            // Replaces the values held since the last valid window by a straight line. With 0.4 at
            // position 4 and 0.8 at position 8, positions 5 to 7 become 0.5, 0.6 and 0.7.
            for (int32_t i = 1; p + i <= u; ++i)
                Q1[p + i] =
                    start + static_cast<float>(i) * (v - start) / static_cast<float>(u - p + 1);
            p = u + 1;
            last = v;
        } else {
            Q1[u + 1] = last;
        }
    }
    for (int32_t k = std::max(0, K - H); k <= K + 0; ++k) Q1[k] = last;
    Q1[K + 1] = last;
    float* Q2 = ch.Q2.data();
    for (int32_t k = 0; k <= K; ++k)
        Q2[k] = std::max({0.0f, 0.9411765f * Q1[k - 1], Q1[k], 0.9411765f * Q1[k + 1]});
    for (int32_t k = 0; k <= K; ++k) {
        // Q2 is indexed by the start of a window, so half its length is taken off to centre it:
        // with K = 512, bin 100 uses the window from 84 to 115.
        const float q = Q2[std::clamp(k - H / 2, 0, std::max(0, K - H))] * ch.mpeg_likelihood;
        F[2 * k] *= q, F[2 * k + 1] *= q;
        G[k] *= q;
    }
    // Holes: full where the input lies at or below half the threshold.
    float* T = ch.T.data();
    for (int32_t k = 0; k < K; ++k) {
        // With z = 8 an input of 4 or less is fully open, 6 gives a third and 8 or more is closed.
        // A silent bin is decided by the sign of z, as it cannot be divided by.
        const float open = O[k] > 0.0f ? clamp01(z / O[k] - 1.0f) : (z > 0.0f ? 1.0f : 0.0f);
        T[k] = open * std::max(0.0f, G[k] + 1.0f - O[k]) / (G[k] + 1.0f);
    }
    // Softens the borders of a hole, and the octave cap is applied after it, so spreading cannot
    // lift the fill above that cap.
    spread(T, K, 1);
    for (int32_t k = 0; k < K; ++k) {
        const float a = G[k] + 1.0f;
        const float f = std::min(T[k], octave_cap(O, k, K) / a);
        G[k] *= f;
        F[2 * k] *= f, F[2 * k + 1] *= f;
    }
    // Keeps the frame's gains for the second pass. An input of zero gives 1, three quarters of the
    // knee gives 0.5, and the knee or more gives 0.
    if (row != nullptr)
        for (int32_t k = 0; k < K; ++k)
            row[k] =
                cfg_.unit_frame_gains ? 1.0f : std::sqrt(clamp01(1.0f - O[k] / std::max(1.0f, k0)));
    // The top of the spectrum.
    if (!cfg_.reconstruct_top_if_likely) {
        if (!cfg_.reconstruct_top) {
            float v = 0.0f;
            for (int32_t k = K - 1; k >= 0; --k) {
                // v is the strongest input at this bin or above. Going down from the top, the fill
                // stays at the input's residual level until the input's own upper edge is reached,
                // so no new top is created.
                v = std::max(v, O[k]);
                const float f = std::min(1.0f, v / std::max(1.0f, G[k]));
                F[2 * k] *= f, F[2 * k + 1] *= f;
            }
        }
        return;
    }
    int32_t top = 0;
    if (k0 > 0.0f)
        for (int32_t k = K - 1; k >= 0; --k)
            if (O[k] > k0) {
                top = k;
                break;
            }
    float s = display != nullptr && c < 8 ? display->values[0][c] : 0.0f;
    const float t = static_cast<float>(top);
    // Without a bin above the knee the remembered top stays where it was, so a quiet frame does
    // not pull it down.
    if (top > 0) {
        // The remembered top is in bins and moves once per frame. From 290 towards 300 the slow
        // form goes to 291 and the other jumps to 300; towards 280 they go to 289.5 and 289.6.
        if (cfg_.slow_rise) {
            if (t > s)
                s += 1.0f;
            else if (t < s)
                s -= 0.5f;
        } else {
            s = std::max(t, s - 0.4f);
        }
        if (display != nullptr) display->values[0][c] = s;
    }
    // Turns the bin of a 1024-point frame into Hz: 320 at 48000 Hz is 15000. The channel keeps the
    // lowest value of the block's frames.
    const float f_top = sample_rate_ * s / 1024.0f;
    if (ch.found_top < 0.0f || ch.found_top > f_top) ch.found_top = f_top;
    // Chooses between the remembered top s and this frame's top t. The strongest setting takes the
    // lower one, the weaker one the steady s, and without either the higher one lets most of the
    // fill through.
    const float cut = cfg_.avoid_highs_flutter_stronger ? std::min(s, t)
                      : cfg_.avoid_highs_flutter        ? s
                                                        : std::max(s, t);
    for (int32_t k = std::clamp(static_cast<int32_t>(cut), 0, K); k < K; ++k)
        F[2 * k] = F[2 * k + 1] = 0.0f;
}

void SpectralHoleFiller::publish_meters() {
    // Runs after process, once the channels' tops have been merged. A value of -1 stands for no
    // top.
    meter_top[0].set(published_top);
    meter_top[1].set(followed_top);
}

}  // namespace vantrel
