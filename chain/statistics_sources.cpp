/*
 * Gathers the addresses of the meters that a chain's modules publish into one MeterSources record,
 * copying no meter value. A module whose slot is empty leaves its entries as MeterSources sets
 * them up, so whoever reads the record has to expect modules that are not there. Most modules are
 * found through the chain's slots, while the clip, the hard limiter and the hole filler come from
 * the chain's latest pointers. The band containers need a further step, because the mode in the
 * shared settings decides which kind of band is metered.
 */
#include "chain/statistics_sources.h"

#include "chain/processing_chain.h"

namespace vantrel {

namespace {

// A null band gives a null meter; taking the member's address through a null pointer would be
// undefined. Both overloads return the same type, which lets container_bands choose between the
// two kinds of band in one expression.
BandMeter* meter_of(SpectralDynamicsBand* b) { return b != nullptr ? &b->meter : nullptr; }
BandMeter* meter_of(GainComputerBand* b) { return b != nullptr ? &b->meter : nullptr; }

// The bands a container runs: its gain bands in gain mode, else its
// spectral bands. `record` is the container's section of the shared
// settings (the statistics read its "Compressor Type" and "Hide median" off
// the chain threads).
void container_bands(BandContainer* box, const BandContainerSettings* record,
                     std::array<BandMeter*, MeterSources::kBands>& out,
                     const uint8_t** hide_median) {
    // Cleared before the test for the container, so a missing container leaves every band null. In
    // that case the hide-median pointer is not written at all.
    out.fill(nullptr);
    if (box == nullptr) return;
    // Without a settings record the spectral bands are taken, just as for any mode other than 2.
    const bool gain_mode = record != nullptr && record->mode == 2;
    for (int b = 0; b < MeterSources::kBands; ++b)
        out[static_cast<std::size_t>(b)] =
            gain_mode ? meter_of(box->gain_band(b)) : meter_of(box->spectral_band(b));
    // The address within the settings is handed out, not the byte's present value, so a later
    // change of the setting is seen through the same pointer. The settings must therefore outlive
    // the collected sources.
    if (hide_median != nullptr && record != nullptr) *hide_median = &record->hide_median;
}

}  // namespace

MeterSources statistics_sources(ProcessingChain& chain) {
    const ModuleSlots& sl = chain.slots;
    MeterSources m;
    m.statistics_value = &chain.statistics_value;
    if (AgModule* ag = sl.ag.get()) {
        // The loop bounds here and on the next line are fixed numbers, so they have to change
        // together with the meter arrays on both sides.
        for (std::size_t i = 0; i < 4; ++i) m.ag_extra[i] = &ag->extra_meter[i];
        for (std::size_t i = 0; i < 3; ++i) m.ag_levels[i] = &ag->level_meter[i];
        m.ag_law = &ag->meter_law;
        m.ag_restart = &ag->restart_meters;
    }
    m.ag_c = meter_of(sl.ag_c.get());
    m.ag_c2 = meter_of(sl.ag_c2.get());
    // Multiband2 is asked for bands counted from 1: entry 0 of the table holds band 1. The
    // containers further down are asked with the index as it is, from 0.
    if (Multiband2* mb2 = sl.mb2.get())
        for (int b = 0; b < MeterSources::kMb2Bands; ++b)
            for (int c = 0; c < 2; ++c)
                m.mb2[static_cast<std::size_t>(b)][static_cast<std::size_t>(c)] =
                    mb2->meter_cell(b + 1, c);
    if (NoiseGate* g = sl.noise_gate.get()) m.noise_gate = &g->meter_gain;
    if (StereoPhaseProcessor* st = sl.stereo.get()) m.stereo = &st->meter_image;
    if (StereoPhaseProcessor* st = sl.stereo_second.get()) m.stereo_second = &st->meter_image;
    if (StereoDelay* d = sl.stereo_delay.get()) m.stereo_delay = &d->meter;
    if (EsModule* es = sl.es.get()) {
        m.es_inverse_ratio = &es->meter_inverse_ratio;
        m.es_min_mix = &es->meter_min_mix;
        m.es_restart = &es->restart_meters;
    }
    if (EsHighModule* es = sl.es_high.get()) {
        m.es_high = &es->level_meter;
        m.es_high_restart = &es->restart_meters;
    }
    if (Ag2Module* ag2 = sl.ag2.get()) {
        m.ag2 = &ag2->level_meter;
        m.ag2_restart = &ag2->restart_meters;
    }
    if (BassBoostModule* bb = sl.bass_boost.get()) {
        m.bass_boost = &bb->meter_held;
        m.bass_boost_restart = &bb->restart_meters;
    }
    if (Sb1PowerModule* sb1 = sl.sb1_power.get()) {
        m.sb1_power = &sb1->level_meter;
        m.sb1_power_restart = &sb1->restart_meters;
    }
    if (Sb1SpectrumModule* sb1 = sl.sb1_spectrum.get()) m.sb1_spectrum = &sb1->meter_level;
    if (DeclipperWrapper* d = sl.declipper_wrapper.get()) {
        m.declipper = &d->meter_levels;
        m.declipper_restart = &d->restart_meters;
    }
    // Loaded once into a local, so the null test and both addresses refer to the same clip even if
    // another one is stored meanwhile. The hard limiter below is taken in the same way.
    if (Clip* clip = chain.latest_clip.load()) {
        m.clip = &clip->meter_stats;
        m.clip_restart = &clip->restart_meters;
    }
    if (StereoBoost* sb = sl.stereo_boost.get()) m.stereo_boost = &sb->meter_side;
    if (Multiband2* mb2 = sl.mb2.get()) m.mb2_energy = &mb2->meter_energy;
    if (TrueBass* tb = sl.true_bass.get()) {
        m.true_bass = &tb->meter_sums;
        m.true_bass_restart = &tb->restart_meters;
    }
    if (HardLimiter* hl = chain.latest_hard_limit.load()) {
        m.hard_limit_level = &hl->meter_level;
        m.hard_limit_hold = &hl->meter_hold;
        m.hard_limit_restart = &hl->restart_meters;
    }
    // The chain that ran the latest block stored its filler (built on that
    // chain's thread before it was stored).
    if (SpectralHoleFiller* f = chain.latest_hole_filler.load()) m.hole_filler = &f->meter_top;
    if (FhModule* fh = sl.fm_hiss.get()) m.hiss = &fh->published_sums();
    m.sb2 = meter_of(sl.sb2.get());
    m.icn2 = meter_of(sl.icn2.get());
    const ChainSettings* cs = chain.settings;
    // The ND container passes no place for a hide-median pointer; the two containers after it do.
    // Null settings are passed on as a null record, which container_bands accepts.
    container_bands(sl.nd.get(), cs != nullptr ? &cs->zadozer2 : nullptr, m.nd, nullptr);
    container_bands(sl.mb3.get(), cs != nullptr ? &cs->multiband3 : nullptr, m.mb3,
                    &m.mb3_hide_median);
    container_bands(sl.hiyf1.get(), cs != nullptr ? &cs->multiband5 : nullptr, m.hiyf1,
                    &m.hiyf1_hide_median);
    return m;
}

}  // namespace vantrel
