#include "modules/level/ag_module.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

#include "engine/dsp/band_splitter.h"
#include "engine/error_slot.h"
#include "engine/float_convert.h"
#include "engine/scratch_pool.h"

namespace vantrel {
namespace {

float* claim(ScratchPool* pool, const char* label) {
    return pool != nullptr ? claim_ss_labelled(*pool, label) : nullptr;
}
void give_back(ScratchPool* pool, float* p) {
    if (pool != nullptr && p != nullptr) release_ss(*pool, p);
}

// The signal unchanged into the output (n stereo frames); may alias.
void pass_through(const float* signal, float* output, int32_t n) {
    if (signal != output && n > 0)
        std::memmove(output, signal, sizeof(float) * 2 * static_cast<std::size_t>(n));
}

}  // namespace

AgModule::AgModule() {
    for (auto& sp : splitters_) sp = make_module<SpectralFilterModule>(0, 0, 0, uint8_t{0});
    // The weighting reads its equaliser curve, its switch and its emphasis
    // word from the set-up's copy, never from the shared record.
    weighting_ = make_module<FftFilterModule>(uint8_t{1}, &settings_.sidechain_eq);
    for (auto& p : processors) p = make_module<PowerLevelProcessor>();
    const float ramps[4][2] = {
        {150.0f, 250.0f}, {250.0f, 400.0f}, {1000.0f, 5300.0f}, {1000.0f, 5300.0f}};
    for (int i = 0; i < 4; ++i) {
        if (splitters_[i] == nullptr) continue;
        splitters_[i]->band_window->upper_ramp_start = ramps[i][0];
        splitters_[i]->band_window->upper_edge = ramps[i][1];
    }
    for (auto& m : extra_bass_max_) m = 1.0f;
    for (auto& m : extra_highs_max_) m = 1.0f;
    std::fill(std::begin(highs_half), std::end(highs_half), 1.0f);
    std::fill(std::begin(highs_full), std::end(highs_full), 1.0f);
    highs_bin = -1;
    highs_factor = -1.0f;
    highs_root = -1.0f;
    AgModule::reset();
}

AgModule::~AgModule() = default;

void AgModule::reset() {
    band_gain_meter_[0] = band_gain_meter_[1] = 0.0f;
    // The loudness weighting measures flat until the set-up gives it its parts.
    if (weighting_ != nullptr) weighting_->prepare_weighting(LoudnessWeighting{});
    gate_gain_factor_ = 1.0f;
    for (auto& g : extra_gain_) g = 1.0f;
    // A reset keeps the set-up: the members run on as it configured them.
    if (prepared_) configure_members();
}

void AgModule::set_level(float level) {
    for (auto& p : processors) {
        if (p != nullptr) p->start_from_gain(level);
    }
    for (auto& g : extra_gain_) g = 1.0f;
}

void AgModule::set_fft_order(int32_t n) {
    set_order(n);
    for (auto& sp : splitters_) {
        if (sp != nullptr) sp->set_fft_order_subblocks(n);
    }
    if (weighting_ != nullptr) weighting_->set_order(std::min(n, FftFilterModule::kMaxOrder));
}

void AgModule::prepare(const StreamFormat& format, const PreCompressorSettings& settings) {
    settings_ = settings;
    prepared_ = true;
    rate = format.rate;
    if (format.order != fft_order) set_fft_order(format.order);
    for (auto& sp : splitters_) {
        if (sp != nullptr) sp->rate = rate;
    }
    if (weighting_ != nullptr) weighting_->rate = rate;
    for (auto& p : processors) {
        if (p != nullptr) p->rate = rate;
    }
    extra_filters_ = extra_filters();
    configure_members();
    // The loudness weighting's response for the set-up's geometry and
    // switches, designed here rather than by the first block.
    if (weighting_ != nullptr) weighting_->prepare(format);
}

float AgModule::gate_level() const {
    float g = settings_.AgGate;
    if (settings_.AgGateBf != 0) g *= gate_gain_factor_;
    return g;
}

void AgModule::configure_common(PowerLevelSettings& p) const {
    const PreCompressorSettings& s = settings_;
    p.improved_release = s.AgImpRel;
    p.kernel_block = s.AgBLat;
    p.matrix_mode = s.AgMatrix;
    p.matrix_mix = std::max(0.0f, s.AgMatStM);
    p.matrix_max = s.AgMatSMx;
    p.coupling = s.AgMatrix != 0 ? 1.0f : s.AgChSep;
    p.scaled_gains = 1;
    p.top_push = s.AgUpPush;
    p.mono_peaks = (s.AgRmPMo != 0.0f && s.AgMatrix == 0) ? 1 : 0;
    p.jump_threshold = s.AgJmpTr;
    p.jump_width = s.AgJmpSt;
    p.jump_protection = 1;
}

// What the members take from the settings alone, once per set-up: every
// processor's targets, speeds, peak ratios and switches, the band links'
// switches and the loudness weighting's switches. A block then only adds
// what it brings itself (the BS.412 flag, the gate gain factor) and the
// links' gain tables. Each processor's settings start from those it runs
// with and go to it in one set-up call.
void AgModule::configure_members() {
    const PreCompressorSettings& s = settings_;
    LevelSettings level{};
    for (int i = 0; i < 7; ++i) {
        if (processors[i] == nullptr) continue;
        level[i] = processors[i]->settings();
        configure_common(level[i]);
    }
    configure_band_processors(level);
    configure_band_links(level);
    for (int i = 4; i < 7; ++i) {
        PowerLevelSettings& p = level[i];
        p.target_level[0] = p.target_level[1] = target_of(s.AgTarget);
        p.attack_speed = s.AgUp_B[1];
        p.decay_speed = s.AgDn_B[1];
        p.peak_ratio[0] = p.peak_ratio[1] = s.AgRmPA1;
        p.speed_scale = 1.0f;
        if (i > 4) {
            p.link_scale = 1.0f;
            p.use_link_ratio = 0;
            p.use_link_ceiling = 0;
        }
    }
    for (int i = 0; i < 7; ++i) {
        if (processors[i] != nullptr) processors[i]->configure(level[i]);
    }
    if (weighting_ != nullptr) {
        LoudnessWeighting weighting;
        weighting.high_shelf = s.Ag1770Hd;
        weighting.low_cut = s.Ag1770Bs;
        weighting.tonal_strength = s.AgLoudVo;
        weighting_->prepare_weighting(weighting);
    }
}

// Processors 1 and 2 (the first band's gain and, with the lock, its
// measurement alone) and the processors of bands 2 and 3.
void AgModule::configure_band_processors(LevelSettings& level) const {
    const PreCompressorSettings& s = settings_;
    for (int i = 0; i < 2; ++i) {
        PowerLevelSettings& p = level[i];
        p.target_level[0] = p.target_level[1] = target_of(1.2f * s.AgTarget);
        p.attack_speed = s.AgUp_B[1];
        p.decay_speed = s.AgDn_B[1];
        p.peak_ratio[0] = p.peak_ratio[1] = s.AgRmPA1;
        p.speed_scale = 1.0f;
        p.window_db = s.AgWin;
    }
    configure_upper_band(level[2], s.AgRelHi, 1);
    configure_upper_band(level[3], s.AgReVHi, 3);
}

// Which links each band processor follows: one band runs on its own; band 2
// stays between band 1's gains and their raised maxima; with the lock band 1
// follows band 2, boosted by `AgBasLcS`; band 3 takes band 2's sub-block
// ratios under its ceilings. Band 1 unlocked follows nothing (a ceiling left
// from a locked set-up would hold it under that set-up's last gains).
void AgModule::configure_band_links(LevelSettings& level) const {
    const PreCompressorSettings& s = settings_;
    PowerLevelSettings& p1 = level[0];
    PowerLevelSettings& p2 = level[1];
    PowerLevelSettings& p3 = level[2];
    PowerLevelSettings& p4 = level[3];
    const bool locked = s.AgBands != 1 && s.AgBasLcS > 0.0f;
    p1.use_link_boost = locked ? 1 : 0;
    p1.use_link_ceiling = locked ? 1 : 0;
    if (locked) {
        p1.boost_range = s.AgRelMHi;
        p1.boost_factor = 1.0f + s.AgBasLcS;
    }
    p2.use_link_ceiling = p2.use_link_boost = 0;
    p3.use_link_floor = p3.use_link_ceiling = 1;
    p4.use_link_ratio = 1;
    p4.use_link_ceiling = 1;
    p4.use_link_floor = 0;
}

// What a block brings to processors `first` to `last` (0-based): the
// multiplex power measurement with the BS.412 stage and, for the gated ones,
// the gate level, which follows the chain's pre-gain with `AgGateBf`.
void AgModule::take_block_values(int first, int last, bool gated) {
    const PreCompressorSettings& s = settings_;
    const uint8_t mpx = (s.AgBS412 != 0 && bs412_flag_ != 0) ? 1 : 0;
    const float g = gate_level();
    for (int i = first; i <= last; ++i) {
        PowerLevelProcessor* p = processors[i].get();
        if (p == nullptr) continue;
        p->set_multiplex_power(mpx != 0);
        if (gated) p->set_gate_level(g * s.AgDrive);
    }
}

void AgModule::measure_input(const ModuleContextPair* context, const StreamFormat& format,
                             float* spectrum, const float* measured, const float* processed,
                             float* output) {
    if (measured == nullptr || processed == nullptr || output == nullptr) return;
    if (!prepared_ || spectrum == nullptr) {
        pass_through(processed, output, format.size);
        return;
    }
    attach_context(context);
    const PreCompressorSettings& s = settings_;
    ScratchPool* pool = format.pool;
    const ExtraFilters& filters = extra_filters_;
    // The spectrum of the measured block; the extra bands measured on it.
    fft_forward_stereo_interleaved(spectrum, fft_order, measured);
    ExtraBlocks blocks;
    if (s.AHSepHOn != 0)
        blocks.highs_measure =
            weighted_band(spectrum, highs_half, filters, pool, "input_measure_hpf");
    if (s.AgSepBOn != 0)
        blocks.bass_measure = sloped_band(spectrum, std::sqrt(filters.bass_slope), filters, pool,
                                          "input_measure_lpf");
    blocks.detector = claim(pool, "input_agcd");
    run_detectors(context, format, measured, blocks);
    // The same bands of the processed block.
    if (blocks.highs_measure != nullptr || blocks.bass_measure != nullptr)
        fft_forward_stereo_interleaved(spectrum, fft_order, processed);
    if (blocks.highs_measure != nullptr)
        blocks.highs = weighted_band(spectrum, highs_full, filters, pool, "incoming_agc_hpf");
    if (blocks.bass_measure != nullptr)
        blocks.bass = sloped_band(spectrum, filters.bass_slope, filters, pool, "incoming_agc_lpf");
    add_extra_bands(format, blocks, processed, output);
    give_back(pool, blocks.bass);
    give_back(pool, blocks.highs);
    give_back(pool, blocks.detector);
    give_back(pool, blocks.bass_measure);
    give_back(pool, blocks.highs_measure);
    if (s.AgSepBDf != 0) {
        const int32_t values = 2 * format.size;
        for (int32_t i = 0; i < values; ++i) output[i] -= processed[i];
    }
}

AgModule::ExtraFilters AgModule::extra_filters() {
    const PreCompressorSettings& s = settings_;
    const int32_t N = fft_size;
    const int32_t half = N / 2;
    const float fs = std::max(1.0f, rate);
    ExtraFilters f;
    // Bass: a slope from the bass frequency up.
    const float b = s.AgSepBFr * static_cast<float>(N) / fs;
    const float sb = std::pow(10.0f, 0.05f * s.AgSepBFS);
    f.bass_slope = std::pow(1.0f / std::max(1.0f, sb), 1.0f / std::max(0.1f, b));
    f.bass_bin = truncate_to_range(b, 0, half);
    f.bass_fraction = b - static_cast<float>(f.bass_bin);
    // Highs: the tables up to the highs bin.
    const float h_pos = s.AHSepHFr * static_cast<float>(N) / fs + 0.5f;
    const int32_t h = truncate_to_range(h_pos, 0, std::min(half, kTableBins - 1));
    const float sh = std::pow(10.0f, 0.05f * s.AHSepHFS);
    const float v =
        std::pow(1.0f / std::max(1.0f, sh), h > 0 ? 1.0f / static_cast<float>(h) : 1.0f);
    const float w = std::sqrt(v);
    if (h != highs_bin || v != highs_factor) {
        highs_bin = h;
        highs_factor = v;
        highs_root = w;
        float m = 1.0f;
        float q = 1.0f;
        for (int32_t k = 0; k <= h; ++k) {
            const float t = static_cast<float>(h) / static_cast<float>(h - k + 1);
            m *= std::pow(v, t);
            q *= std::pow(w, t);
            highs_full[h - k] = m;
            highs_half[h - k] = q;
        }
        for (int32_t k = h + 1; k <= half && k < kTableBins; ++k)
            highs_full[k] = highs_half[k] = 1.0f;
    }
    f.highs_bins = std::min(((h + 7) / 8) * 8, half);
    return f;
}

namespace {

// `spectrum` weighted bin by bin by `table` below `table_bins` into `output`,
// back into the time domain (in place in `output`).
void weigh_bins(ChainModule& module, const float* spectrum, const float* table, int32_t table_bins,
                float* output) {
    const int32_t half = module.fft_size / 2;
    for (int32_t k = 0; k <= half; ++k) {
        const float hw = k < table_bins ? table[k] : 1.0f;
        for (int i = 0; i < 4; ++i) output[4 * k + i] = spectrum[4 * k + i] * hw;
    }
    module.fft_inverse_stereo_interleaved(output, module.fft_order, output);
}

// `spectrum` falls by `slope` per bin above bin `first` (from `start`), in place.
void slope_bins(float* spectrum, int32_t first, int32_t half, float slope, float start) {
    float fac = start;
    for (int32_t k = first + 1; k <= half; ++k) {
        for (int i = 0; i < 4; ++i) spectrum[4 * k + i] *= fac;
        fac *= slope;
        if (fac < 1e-30f) fac = 0.0f;  // the slope has run out; no subnormal steps
    }
}

}  // namespace

// A claimed block (`label`) of `spectrum` weighted by `table` over the
// highs bins, back in the time domain; null when none could be claimed.
float* AgModule::weighted_band(const float* spectrum, const float* table,
                               const ExtraFilters& filters, ScratchPool* pool, const char* label) {
    float* block = claim(pool, label);
    if (block != nullptr) weigh_bins(*this, spectrum, table, filters.highs_bins, block);
    return block;
}

// `spectrum` falling by `slope` per bin above the bass bin (in place) into a
// claimed block (`label`) in the time domain; null when none could be claimed.
float* AgModule::sloped_band(float* spectrum, float slope, const ExtraFilters& filters,
                             ScratchPool* pool, const char* label) {
    slope_bins(spectrum, filters.bass_bin, fft_size / 2, slope,
               std::pow(slope, filters.bass_fraction));
    float* block = claim(pool, label);
    if (block != nullptr) fft_inverse_stereo_interleaved(spectrum, fft_order, block);
    return block;
}

// Processors 5 to 7 detect the level of the whole block and of its extra bass
// and highs (each band's measure block becomes its detected level).
void AgModule::run_detectors(const ModuleContextPair* context, const StreamFormat& format,
                             const float* measured, const ExtraBlocks& blocks) {
    const int32_t n = format.size;
    take_block_values(4, 6, true);
    if (blocks.detector != nullptr && processors[4] != nullptr)
        processors[4]->run(context, format, measured, measured, blocks.detector, n, 0.0f, 0);
    if (blocks.bass_measure != nullptr && processors[5] != nullptr)
        processors[5]->run(context, format, blocks.bass_measure, measured, blocks.bass_measure, n,
                           0.0f, 0);
    if (blocks.highs_measure != nullptr && processors[6] != nullptr)
        processors[6]->run(context, format, blocks.highs_measure, measured, blocks.highs_measure, n,
                           0.0f, 0);
}

// `output` := processed + the extra bands, each raised frame by frame where
// it is weak against the whole (at most `AgSepBXL` / `AHSepHXL` times), and
// the meters of the largest extra gains. A detector that could not be built
// leaves its band out.
void AgModule::add_extra_bands(const StreamFormat& format, const ExtraBlocks& blocks,
                               const float* processed, float* output) {
    const bool have_detector = blocks.detector != nullptr && processors[4] != nullptr;
    const bool with_bass = blocks.bass_measure != nullptr && blocks.bass != nullptr &&
                           have_detector && processors[5] != nullptr;
    const bool with_highs = blocks.highs_measure != nullptr && blocks.highs != nullptr &&
                            have_detector && processors[6] != nullptr;
    float bass_max[2] = {0.0f, 0.0f};
    float highs_max[2] = {0.0f, 0.0f};
    if (!with_bass && !with_highs) {
        if (output != processed)
            std::memmove(output, processed,
                         sizeof(float) * 2 * static_cast<std::size_t>(format.size));
    } else {
        raise_extra_bands(format, blocks, with_bass, with_highs, processed, output, bass_max,
                          highs_max);
    }
    for (int ch = 0; ch < 2; ++ch) {
        extra_bass_max_[ch] = extra_bass_max_[ch + 2] = bass_max[ch];
        extra_highs_max_[ch] = extra_highs_max_[ch + 2] = highs_max[ch];
    }
}

void AgModule::raise_extra_bands(const StreamFormat& format, const ExtraBlocks& blocks,
                                 bool with_bass, bool with_highs, const float* processed,
                                 float* output, float* bass_max, float* highs_max) {
    const PreCompressorSettings& s = settings_;
    const int32_t n = format.size;
    const int32_t o = format.overlap;
    const float r = 44100.0f / std::max(1.0f, rate) * s.AgUp_B[1];
    const float ub = 1.0f + s.AgSepBIR * r;
    const float uh = 1.0f + s.AgSepHIR * r;
    const float* agcd = blocks.detector;
    float gb[2] = {extra_gain_[0], extra_gain_[1]};
    float gh[2] = {extra_gain_[2], extra_gain_[3]};
    auto store = [&] {
        extra_gain_[0] = gb[0];
        extra_gain_[1] = gb[1];
        extra_gain_[2] = gh[0];
        extra_gain_[3] = gh[1];
    };
    bool stored = false;
    for (int32_t j = 0; j < n; ++j) {
        if (j == n - o) {
            store();
            stored = true;
        }
        for (int ch = 0; ch < 2; ++ch) {
            const int32_t idx = 2 * j + ch;
            const float amp = std::fabs(agcd[idx]);
            if (amp > 1.0f) {
                if (with_bass) {
                    float t =
                        std::min(s.AgSepBXL,
                                 (gb[ch] + std::fabs(blocks.bass_measure[idx])) / amp - s.AgSepOff);
                    t = std::max(1.0f, t);
                    gb[ch] = std::min(ub * gb[ch], t);
                }
                if (with_highs) {
                    float t =
                        std::min(s.AHSepHXL, (gh[ch] + std::fabs(blocks.highs_measure[idx])) / amp -
                                                 s.AHSepOff);
                    t = std::max(1.0f, t);
                    gh[ch] = std::min(uh * gh[ch], t);
                }
            }
            float y = processed[idx];
            if (with_bass) {
                y += (gb[ch] - 1.0f) * blocks.bass[idx];
                bass_max[ch] = std::max(bass_max[ch], gb[ch]);
            }
            if (with_highs) {
                y += (gh[ch] - 1.0f) * blocks.highs[idx];
                highs_max[ch] = std::max(highs_max[ch], gh[ch]);
            }
            output[idx] = y;
        }
    }
    // Without overlap the next block starts where this one ended.
    if (!stored) store();
}

void AgModule::process_bands(const ModuleContextPair* context, float* band_buffer,
                             const StreamFormat& format, float* spectrum, const float* measurement,
                             const float* signal, float* output) {
    if (measurement == nullptr || signal == nullptr || output == nullptr) return;
    bool complete = prepared_ && spectrum != nullptr;
    for (auto& p : processors) {
        if (p == nullptr) complete = false;
    }
    if (!complete) {
        pass_through(signal, output, format.size);
        return;
    }
    attach_context(context);
    const PreCompressorSettings& s = settings_;
    const int32_t n = format.size;
    ScratchPool* pool = format.pool;
    band_gain_meter_[0] = band_gain_meter_[1] = 0.0f;
    take_block_values(0, 1, true);
    BandRun run{context, &format, spectrum, signal, 1.0f / std::max(1.0f, s.AgRat), s.AgRatDb};

    // The weighted measurement input: the head.
    BandBlocks blocks;
    blocks.head = claim(pool, "incoming_rms_head");
    if (blocks.head == nullptr) {
        pass_through(signal, output, n);
        return;
    }
    weigh_measurement(run, measurement, blocks.head);
    if (s.AgBands == 1) {
        run_single_band(run, blocks.head, output);
        give_back(pool, blocks.head);
        return;
    }
    const bool three = s.AgBands >= 3;
    if (!claim_band_blocks(pool, three, band_buffer, blocks)) {
        release_band_blocks(pool, blocks);
        pass_through(signal, output, n);
        return;
    }
    split_bands(*splitters_[0], context, band_buffer, spectrum, blocks.head, blocks.highs_head,
                nullptr, n, 0, 3, 1);
    if (three)
        split_bands(*splitters_[2], context, band_buffer, spectrum, blocks.head,
                    blocks.veryhighs_head, nullptr, n, 0, 3, 1);
    run_linked_bands(run, blocks, three, output);
    cross_over_bands(run, band_buffer, blocks, three, output);
    release_band_blocks(pool, blocks);
}

// The measurement weighted for loudness (a copy without the weighting filter).
void AgModule::weigh_measurement(const BandRun& run, const float* measurement, float* head) {
    if (weighting_ != nullptr) {
        weighting_->filter_stereo(run.context, *run.format, run.spectrum, measurement, head);
    } else {
        std::memcpy(head, measurement,
                    sizeof(float) * 2 * static_cast<std::size_t>(run.format->size));
    }
}

void AgModule::run_single_band(const BandRun& run, const float* head, float* output) {
    PowerLevelProcessor& p1 = *processors[0];
    run_processor(run, p1, head, run.signal, output);
    band_gain_meter_[0] = p1.statistics().peak_gain[0];
    band_gain_meter_[1] = p1.statistics().peak_gain[1];
}

void AgModule::run_processor(const BandRun& run, PowerLevelProcessor& processor,
                             const float* measure, const float* signal, float* output) {
    processor.run(run.context, *run.format, measure, signal, output, run.format->size, run.blend,
                  run.reciprocal);
}

bool AgModule::claim_band_blocks(ScratchPool* pool, bool three, const float* band_buffer,
                                 BandBlocks& blocks) {
    blocks.highs_head = claim(pool, "dualband_highs_result");
    blocks.veryhighs_head = three ? claim(pool, "veryhighs_result") : nullptr;
    blocks.band2 = claim(pool, "dualband_band2");
    blocks.band3 = three ? claim(pool, "dualband_band3") : nullptr;
    return blocks.highs_head != nullptr && blocks.band2 != nullptr &&
           (!three || (blocks.veryhighs_head != nullptr && blocks.band3 != nullptr)) &&
           band_buffer != nullptr && splitters_[0] != nullptr && splitters_[1] != nullptr &&
           (!three || (splitters_[2] != nullptr && splitters_[3] != nullptr));
}

void AgModule::release_band_blocks(ScratchPool* pool, const BandBlocks& blocks) {
    give_back(pool, blocks.band3);
    give_back(pool, blocks.band2);
    give_back(pool, blocks.veryhighs_head);
    give_back(pool, blocks.highs_head);
    give_back(pool, blocks.head);
}

// Band 1 (or, with the lock, its measurement alone), band 2 following it,
// with the lock band 1 following band 2, and band 3 following band 2.
void AgModule::run_linked_bands(const BandRun& run, const BandBlocks& blocks, bool three,
                                float* output) {
    const PreCompressorSettings& s = settings_;
    const bool locked = s.AgBasLcS > 0.0f;
    PowerLevelProcessor& p1 = *processors[0];
    PowerLevelProcessor& p2 = *processors[1];
    PowerLevelProcessor& p3 = *processors[2];
    take_block_values(2, three ? 3 : 2, false);
    p3.set_speed_scale(locked ? p2.statistics().gate_factor : p1.statistics().gate_factor);

    PowerLevelProcessor* source = &p1;
    if (!locked) {
        run_processor(run, p1, blocks.head, run.signal, output);
    } else {
        run_processor(run, p2, blocks.head, nullptr, nullptr);
        source = &p2;
    }
    band_gain_meter_[0] = source->statistics().peak_gain[0];
    band_gain_meter_[1] = source->statistics().peak_gain[1];

    link_second_band(*source);
    run_processor(run, p3, blocks.highs_head, run.signal, blocks.band2);
    meter_max(p3);
    if (locked) {
        link_first_band();
        run_processor(run, p1, blocks.head, run.signal, output);
    }
    if (three) {
        link_third_band();
        run_processor(run, *processors[3], blocks.veryhighs_head, run.signal, blocks.band3);
        meter_max(*processors[3]);
    }
}

// Bands 2 and 3: the target and peak ratio relative to band 1's by
// `relative_level`, the speeds of entry `speeds` of the speed tables.
void AgModule::configure_upper_band(PowerLevelSettings& processor, float relative_level,
                                    int32_t speeds) const {
    const PreCompressorSettings& s = settings_;
    const auto at = static_cast<std::size_t>(speeds);
    configure_common(processor);
    processor.target_level[0] = processor.target_level[1] =
        target_of(1.2f * s.AgTarget * relative_level);
    processor.attack_speed = s.AgUp_B[at];
    processor.decay_speed = s.AgDn_B[at];
    processor.peak_ratio[0] = processor.peak_ratio[1] = s.AgRmPA2 / relative_level;
    processor.window_db = s.AgWin;
}

void AgModule::meter_max(const PowerLevelProcessor& processor) {
    const PowerLevelStatistics& stats = processor.statistics();
    band_gain_meter_[0] = std::max(band_gain_meter_[0], stats.peak_gain[0]);
    band_gain_meter_[1] = std::max(band_gain_meter_[1], stats.peak_gain[1]);
}

// Band 2 (processor 3) kept between the source's gains and their maxima
// raised by `AgRelMHi`.
void AgModule::link_second_band(const PowerLevelProcessor& source) {
    const float raise = settings_.AgRelMHi;
    PowerLevelProcessor& p3 = *processors[2];
    const PowerLevelChunks& from = source.chunks();
    PowerLevelLinks links = p3.links();
    for (int c = 0; c < PowerLevelProcessor::kChunks; ++c) {
        for (int ch = 0; ch < 2; ++ch) {
            links.link_floor[c][ch] = from.chunk_gain[c][ch];
            links.link_jump_floor[c][ch] = from.chunk_jump_gain[c][ch];
            links.link_level[c][ch] = from.chunk_output_gain[c][ch];
            links.link_ceiling[c][ch] = from.chunk_gain_max[c][ch] * raise;
            links.link_jump_ceiling[c][ch] = from.chunk_jump_gain_max[c][ch] * raise;
        }
    }
    p3.set_links(links);
}

// With the lock, band 1 (processor 1) follows band 2 and is boosted by
// `AgBasLcS`.
void AgModule::link_first_band() {
    PowerLevelProcessor& p1 = *processors[0];
    const PowerLevelChunks& from = processors[2]->chunks();
    PowerLevelLinks links = p1.links();
    for (int c = 0; c < PowerLevelProcessor::kChunks; ++c) {
        for (int ch = 0; ch < 2; ++ch) {
            links.link_floor[c][ch] = from.chunk_gain[c][ch];
            links.link_jump_floor[c][ch] = from.chunk_jump_gain[c][ch];
            links.link_level[c][ch] = from.chunk_output_gain[c][ch];
            links.link_ceiling[c][ch] = from.chunk_gain_max[c][ch];
            links.link_jump_ceiling[c][ch] = from.chunk_jump_gain_max[c][ch];
        }
    }
    p1.set_links(links);
}

// Band 3 (processor 4) takes band 2's sub-block ratios and is kept under its
// ceilings.
void AgModule::link_third_band() {
    PowerLevelProcessor& p4 = *processors[3];
    const PowerLevelChunks& from = processors[2]->chunks();
    PowerLevelLinks links = p4.links();
    for (int c = 0; c < PowerLevelProcessor::kChunks; ++c) {
        links.link_ratio_table[c] = from.subblock_ratio[c];
        for (int ch = 0; ch < 2; ++ch) {
            links.link_ceiling_gain[c][ch] = from.chunk_ceiling[c][ch];
            links.link_ceiling[c][ch] = from.chunk_gain_max[c][ch];
            links.link_jump_ceiling[c][ch] = from.chunk_jump_gain_max[c][ch];
        }
    }
    p4.set_links(links);
}

// The output crossovers: each band keeps its own range, and the bands add
// up into `output`.
void AgModule::cross_over_bands(const BandRun& run, float* band_buffer, const BandBlocks& blocks,
                                bool three, float* output) {
    const int32_t n = run.format->size;
    const int32_t values = 2 * n;
    float* spectrum = run.spectrum;
    split_bands(*splitters_[1], run.context, band_buffer, spectrum, blocks.band2, nullptr, nullptr,
                n, 3, 1, 1);
    split_bands(*splitters_[1], run.context, band_buffer, spectrum, output, nullptr, nullptr, n, 2,
                1, 1);
    if (three) {
        split_bands(*splitters_[3], run.context, band_buffer, spectrum, blocks.band3, nullptr,
                    nullptr, n, 3, 1, 1);
        split_bands(*splitters_[3], run.context, band_buffer, spectrum, blocks.band2, nullptr,
                    nullptr, n, 2, 1, 1);
    }
    for (int32_t i = 0; i < values; ++i) output[i] += blocks.band2[i];
    if (three) {
        for (int32_t i = 0; i < values; ++i) output[i] += blocks.band3[i];
    }
}

// A request the statistics made before the block's level processors run
// restarts their headroom holds at once: the block's own runs start the
// new period, so every block counts in one of them.
void AgModule::take_meter_request() {
    if (!restart_meters.take()) return;
    for (int i = 0; i < 3; ++i)
        if (processors[i] != nullptr) processors[i]->restart_headroom_hold();
}

void AgModule::measure(const AgMeasureCall& call) {
    if (call.block.format == nullptr) return;
    take_meter_request();
    bs412_flag_ = call.bs412 ? 1 : 0;
    gate_gain_factor_ = call.gate_factor;
    measure_input(call.block.context, *call.block.format, call.block.work_area, call.measured,
                  call.processed, call.output);
    publish_meters();
}

void AgModule::process(const AgBandsCall& call) {
    if (call.block.format == nullptr) return;
    take_meter_request();
    bs412_flag_ = call.bs412 ? 1 : 0;
    gate_gain_factor_ = call.gate_factor;
    process_bands(call.block.context, call.block.aux_area, *call.block.format, call.block.work_area,
                  call.measurement, call.signal, call.output);
    publish_meters();
}

float AgModule::main_gain() const {
    return prepared_ ? std::max(band_gain_meter_[0], band_gain_meter_[1]) : 1.0f;
}

float AgModule::bass_gain() const {
    return prepared_ ? std::max(extra_bass_max_[0], extra_bass_max_[1]) : 1.0f;
}

float AgModule::highs_gain() const {
    return prepared_ ? std::max(extra_highs_max_[0], extra_highs_max_[1]) : 1.0f;
}

void AgModule::publish_meters() {
    for (int i = 0; i < 2; ++i) {
        extra_meter[static_cast<std::size_t>(i)].set(extra_bass_max_[i + 2]);
        extra_meter[static_cast<std::size_t>(i + 2)].set(extra_highs_max_[i + 2]);
    }
    for (int i = 0; i < 3; ++i) {
        if (processors[i] == nullptr) continue;
        level_meter[static_cast<std::size_t>(i)].publish(*processors[i]);
    }
    if (prepared_) {
        const float b = 1.0f / std::max(1.0f, settings_.AgRat);
        meter_law.set(b < 0.0010015023f ? 0 : settings_.AgRatDb != 0 ? 2 : 1, b);
    }
}

}  // namespace vantrel
