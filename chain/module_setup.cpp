// The chain's configuration step: every module that derives state from the
// block geometry, its settings or the switch record does so here, on the
// feeding thread, before the first block and whenever that configuration
// changes; the stages then only process.

#include <algorithm>
#include <cstddef>
#include <utility>

#include "chain/processing_chain.h"
#include "chain/slot_rows.h"
#include "engine/fft_specs.h"
#include "engine/dsp/spectral_filter_module.h"
#include "mpx/rds_station.h"
#include "platform/real_fft.h"

namespace vantrel {

namespace {

// The final stage's switches from the blocks' switch record.
FinalStageSetting final_stage_switches(const ChainConfig& k) {
    FinalStageSetting fs;
    fs.bs412_on = k.bs412_on;
    fs.extra_loudness_on = k.extra_loudness_on;
    fs.output_filter_on = k.output_filter_on;
    fs.output_filter_on_2 = k.output_filter_on;
    fs.dc_removal_on = k.dc_removal_on;
    fs.final_monitor_on = k.final_monitor_on;
    return fs;
}

// The multiplex settings that do not change per block.
MultiplexSettings multiplex_settings_from(const ChainSettings& cs) {
    MultiplexSettings m;
    m.pilot_volume = cs.fm_encoder.FmPilVol;
    m.rds_volume = cs.fm_encoder.FmRdsVol;
    m.ssb_on = static_cast<uint8_t>(cs.bs412.COMPOSSB != 0 && cs.bs412.COMPSSBT != 0);
    m.ssb_type = cs.bs412.COMPSSBT;
    m.multipath_clip_on = cs.bs412.COMPMpOn;
    m.multipath_clip_level = cs.bs412.COMPMp;
    m.ruriravuvo_on = static_cast<uint8_t>(cs.fm_encoder.FmEnab != 0 && cs.common.LdDivezo != 0);
    return m;
}

// What the configuration's switch record asks of the emphasis filters (the
// blocks of the configuration carry the same record).
EmphasisSwitches emphasis_switches_of(const ChainConfig& k) {
    EmphasisSwitches e;
    e.fm_preemphasis = k.fm_preemph_on;
    e.am_preemphasis = k.am_preemph_on;
    e.spike_on = k.spike_on;
    e.spike_time_us = k.spike_time;
    e.spike_any_on = k.spike_any_on;
    e.fm_curve = k.fm_preemph_curve;
    e.deemphasis_nonlinear = k.deemph_nonlinear;
    return e;
}

// The geometry of the first chain that has one (every chain's blocks share
// it), or null.
const StreamFormat* first_format(const ChainSetup& setup) {
    for (const StreamFormat* f : setup.formats)
        if (f != nullptr) return f;
    return nullptr;
}

}  // namespace

static_assert(ChainSetup::kChains == kChainCount);

void ProcessingChain::configure(const ChainSetup& setup) {
    configured_switches_ = setup.switches != nullptr ? *setup.switches : ChainConfig{};
    configured_ = true;
    // The chain-wide modules take the geometry of the first chain that has
    // one (every chain's blocks share it).
    const StreamFormat* shared = first_format(setup);
    if (shared != nullptr) configure_shared_modules(*shared);
    if (shared != nullptr) configure_deessers();
    if (shared != nullptr) configure_true_bass_tables(*shared);
    if (shared != nullptr) configure_shared_spectral_filters(*shared);
    configure_band_containers(shared);
    configure_dynamics_bands(shared);
    configure_emphasis_filters();
    configure_emphasis_slots(shared);
    if (settings != nullptr) multiplex_settings_ = multiplex_settings_from(*settings);
    if (rds != nullptr && rds_station != nullptr) {
        apply_station_settings(*rds, *rds_station);
        // A changed carrier phase (the quadrature switch) is built into the
        // tables here, where no block is in flight, so the block that starts
        // with it is the next one fed, whatever the number of chains; left to
        // the next configuration tick, it would start wherever the shared
        // encoder happened to be building then.
        rds->refresh_rate_tables();
    }
    for (int c = 0; c < kChainCount; ++c) {
        const StreamFormat* f = setup.formats[static_cast<std::size_t>(c)];
        if (built[c] && f != nullptr) configure_chain_modules(c, *f);
    }
}

void ProcessingChain::prepare_transforms(const ChainSetup& setup) {
    // Only the set-up is read: configure builds and sets up the modules
    // meanwhile, so neither they nor the chain's own records are looked at.
    const StreamFormat* format = first_format(setup);
    if (format == nullptr || setup.switches == nullptr) return;
    const ChainConfig& on = *setup.switches;
    const int32_t order = format->order;
    const auto spec = [this](int32_t n) {
        return transforms != nullptr ? transforms->spec(n) : nullptr;
    };
    // In the order they are first needed, the set-up's own first, so the
    // set-up never waits for a plan that only a block needs. (Every set-up
    // makes its plans when it is created: these are found made.)
    // The phase equaliser's response (set-up): in place.
    if (on.phase_eq_on != 0)
        if (const RealFft* fft = spec(PhaseEqualizer::kResponseOrder))
            fft->prepare_in_place_plans();
    if (on.dc_on != 0) {
        // The declipper's transforms of the block size (set-up), then the
        // 256-point frames it clamps to the reference with (first block).
        if (const RealFft* fft = spec(order)) fft->prepare_plans();
        if (const RealFft* fft = spec(8)) fft->prepare_in_place_plans();
    }
    // The phase equaliser's FIR kernel, twice the block at the usual taps,
    // in place (first block).
    if (on.phase_eq_on != 0)
        if (const RealFft* fft = spec(order + 1)) fft->prepare_in_place_plans();
    // The Dovo Duze stage's wide transform, twice the block (first block).
    if (on.true_bass_on != 0)
        if (const RealFft* fft = spec(order + 1)) fft->prepare_plans();
    // The de-esser's high band form splits over one transform of twice the
    // block (its interleaved pairs); BS.412's weightings transform at the
    // block's order. A stage that is off makes no plan.
    if (on.extra_loudness_on != 0 && on.fm_preemph_on == 0)
        if (const RealFft* fft = spec(order + 1)) fft->prepare_plans();
    if (on.bs412_on != 0)
        if (const RealFft* fft = spec(order)) fft->prepare_plans();
}

void ProcessingChain::configure_shared_modules(const StreamFormat& format) {
    if (settings == nullptr) return;
    const ChainSettings& cs = *settings;
    auto& sl = slots;
    if (sl.noise_gate) sl.noise_gate->prepare(format, cs.noise_gate, cs.noise_gate.NoisGateLvl);
    // The gate on the highs that "Deravovu Vorez" adds reads a record of its
    // own, whose gate levels follow "Threshold (gate)" (`HiyfNL`), not the
    // "Noise Gate" section's: the highs' threshold is the one setting that
    // switches that gate on, and with "Noise level" it would gate the added
    // highs at the input gate's levels and never at its own.
    if (sl.hiyf_noise_gate)
        sl.hiyf_noise_gate->prepare(format, cs.highs_gate, cs.deravovu_vorez.HiyfGateLvl);
    if (sl.delossifier) sl.delossifier->prepare(cs.delossifier);
    if (sl.hiyf) sl.hiyf->prepare(cs.deravovu_vorez);
    // The equalisers' responses (the phase equaliser's a 16384-point
    // transform pair, the equaliser's curve on its bins and its level) are
    // worked out only while they run; the record that switches one on sets
    // the chain up again.
    if (sl.phase_equalizer && configured_switches_.phase_eq_on != 0)
        sl.phase_equalizer->prepare(format, cs.phase_equalizer, configured_switches_.peq_pad);
    if (sl.equalizer && configured_switches_.eq_on != 0)
        sl.equalizer->prepare(format, cs.equalizer);
    if (sl.mb2) sl.mb2->prepare(format, cs.multiband);
    if (sl.ag) sl.ag->prepare(format, cs.pre_compressor);
    if (sl.fc) {
        // A later loudness pass processes a result that the final stage's
        // pre-amp has already scaled: there the stage limits (at the same
        // ceiling) without scaling it a second time.
        FinalLimiterSettings limiter = cs.final_limiter;
        if ((configured_switches_.run_mode & 1) == 0) limiter.FiLiAmp = 1.0f;
        sl.fc->prepare(format, limiter, final_stage_switches(configured_switches_));
    }

    // The output highpass and the Dovo Duze stage's highpass: rate and order.
    if (sl.output_filter) sl.output_filter->prepare(format, cs.output_filter);
    if (sl.dovo_duze_filter) sl.dovo_duze_filter->prepare(format, cs.output_filter);

    // The stereo delay: block order, rate, settings and its gain tables.
    if (sl.stereo_delay) sl.stereo_delay->prepare(format, cs.stereo_delay);

    // Fake stereo: the delay in samples and the channel it delays.
    if (sl.channel_delay) sl.channel_delay->prepare(format, cs.channel_delay);

    // The phase rotator: rate, order, settings and its curve.
    if (sl.phase_rotator) sl.phase_rotator->prepare(format, cs.phase_rotator);

    // The short-latency rotator: its cut and the taps and corrections it
    // measures from the rotator's curve (after the rotator's own set-up).
    if (sl.convolver && sl.phase_rotator)
        sl.convolver->prepare(format, cs.phase_rotator, *sl.phase_rotator);

    // The declipper's and the dequantiser's engines: their channel records'
    // settings (the tilt search's among them) and iteration counts.
    if (sl.declipper) sl.declipper->prepare(cs.declipper);
    if (sl.dequantizer) sl.dequantizer->prepare(cs.dequantizer);

    // Dovo Duze: the stage's and its bands' settings, and the geometry of
    // the spectral highpass of its bands' sum.
    if (sl.true_bass) sl.true_bass->prepare(cs.dovo_duze);
    if (sl.true_bass) sl.true_bass->prepare_sum_filter(format, sl.dovo_duze_spectral.get());

    // The singleband compressor, both forms: the section's speeds, target
    // and gain rider settings.
    if (sl.sb1_power) sl.sb1_power->prepare(cs.singleband);
    if (sl.sb1_spectrum) sl.sb1_spectrum->prepare(cs.singleband);

    // BS.412: its section, the singleband section's speeds and stage 1's
    // geometry; its 24-hour logs are made once a record switches it on.
    if (sl.bs412) sl.bs412->prepare(format, cs.bs412, cs.singleband);
    if (sl.bs412 && configured_switches_.bs412_on != 0) sl.bs412->prepare_logs();

    // The bass boost's section and the bass protection's "Common" settings
    // (with the level factor of its boost).
    if (sl.bass_boost) sl.bass_boost->prepare(cs.bass_boost);
    if (sl.ildp) sl.ildp->prepare(cs.common);

    // The bass AGC: the "Pre Compressor Bass" section, its splitter's rate
    // and order.
    if (sl.ag2) sl.ag2->prepare(format, cs.pre_compressor_bass);

    // The stereo boost: its reverb switch, and its five bands from the
    // multiband compressor's ten.
    if (sl.stereo_boost) sl.stereo_boost->prepare(cs.StBoRevb, cs.multiband);

    // The noise reducer: its switches and fractions, and the profile the
    // settings brought until its first block has taken it.
    if (sl.pn) sl.pn->prepare(cs.pnr);

    // The FM hiss remover: its section.
    if (sl.fm_hiss) sl.fm_hiss->prepare(cs.fm_hiss);

    // The stereo stage's passes before and after the stereo boost: the
    // records blocks without a working set of their own run with.
    if (sl.stereo) sl.stereo->prepare(cs.stereo_image[0]);
    if (sl.stereo_second) sl.stereo_second->prepare(cs.stereo_image[1]);
}

// The band containers take copies of their records here and derive from
// them their bands' records, their weight tables for the stream's geometry
// (`format`, null before the chains have one) and their coupling; the
// coupling rows the settings show (read by the settings passes) are written
// here, on the feeding thread with no block in the chain, never by a chain
// thread while the passes may be reading them.
void ProcessingChain::configure_true_bass_tables(const StreamFormat& format) {
    // After the stage's settings: its bands' constants and drop envelope
    // weights for the stream's rate and block size.
    if (slots.true_bass) slots.true_bass->prepare_tables(format);
}

void ProcessingChain::configure_band_containers(const StreamFormat* format) {
    if (published_settings_ == nullptr) return;
    ChainSettings& cs = *published_settings_;
    const std::pair<BandContainer*, BandContainerSettings*> containers[] = {
        {slots.nd.get(), &cs.zadozer2},
        {slots.mb3.get(), &cs.multiband3},
        {slots.hiyf1.get(), &cs.multiband5},
    };
    for (const auto& [container, record] : containers) {
        if (container == nullptr) continue;
        container->prepare(*record, format);
        container->publish_coupling(*record);
    }
}

void ProcessingChain::configure_dynamics_bands(const StreamFormat* format) {
    if (settings == nullptr) return;
    const ChainSettings& cs = *settings;
    auto& sl = slots;
    // A band that is off builds its tables when a set-up switches it on (or
    // at its first block), not at the start-up.
    const StreamFormat* post_agc = cs.post_agc_params.enabled != 0 ? format : nullptr;
    const StreamFormat* singleband2 = cs.singleband2_params.enabled != 0 ? format : nullptr;
    // Each band's record refers to its section's compressor parameters, so
    // the two bands of a section share them.
    if (sl.ag_c) sl.ag_c->prepare(cs.post_agc, post_agc);
    if (sl.ag_c2) sl.ag_c2->prepare(cs.post_agc_gain, post_agc);
    if (sl.sb2) sl.sb2->prepare(cs.singleband2, singleband2);
    if (sl.icn2) sl.icn2->prepare(cs.singleband2_gain, singleband2);
}

// The de-essers, both forms: the "Common" record's limit and slope (the
// high band form's crossover takes each block's geometry).
void ProcessingChain::configure_deessers() {
    if (settings == nullptr) return;
    if (slots.es) slots.es->prepare(settings->common);
    if (slots.es_high) slots.es_high->prepare(settings->common);
}

// The FM pre-emphasis filters read only the copy of the pre-emphasis
// record taken here; a record rewritten while blocks run reaches them at the
// next configuration step.
void ProcessingChain::configure_emphasis_filters() {
    if (settings == nullptr) return;
    for (auto& f : slots.fm_pre_filter)
        if (f) f->prepare(settings->pre_emphasis[0]);
}

FftFilterModule* ProcessingChain::emphasis_filter(int32_t slot) const {
    namespace ms = module_slot;
    if (slot >= ms::kFirstEmphasis && slot < ms::kFirstDeemphasis)
        return slots.fm_pre_filter[static_cast<std::size_t>(slot - ms::kFirstEmphasis)].get();
    if (slot >= ms::kFirstDeemphasis && slot <= ms::kLastEmphasis)
        return slots.flat_filter[static_cast<std::size_t>(slot - ms::kFirstDeemphasis)].get();
    return nullptr;
}

const EmphasisSetting& ProcessingChain::emphasis_setting(int32_t slot) const {
    const int32_t last = static_cast<int32_t>(emphasis_settings_.size()) - 1;
    return emphasis_settings_[static_cast<std::size_t>(
        std::clamp(slot - module_slot::kFirstEmphasis, 0, last))];
}

// The emphasis slots' settings follow the configuration's switch record; each
// slot's filter takes its setting with the stream's geometry and designs its
// response here (after the pre-emphasis filters took their record's copy),
// so that the blocks of this configuration only filter.
void ProcessingChain::configure_emphasis_slots(const StreamFormat* format) {
    emphasis_settings_ = emphasis_settings_for(emphasis_switches_of(configured_switches_));
    if (format == nullptr) return;
    for (int32_t slot = module_slot::kFirstEmphasis; slot <= module_slot::kLastEmphasis; ++slot)
        if (FftFilterModule* f = emphasis_filter(slot)) f->prepare(*format, emphasis_setting(slot));
}

void ProcessingChain::configure_chain_modules(int c, const StreamFormat& format) {
    configure_chain_spectral_filters(c, format);
    configure_spike_filters(c, format);
    if (settings == nullptr) return;
    auto& sl = slots;
    if (sl.clip[c]) sl.clip[c]->prepare(format, settings->clipper);
    if (sl.dl_hole_filler[c]) sl.dl_hole_filler[c]->prepare(settings->delossifier);
    // The multipath stage's image record and the C/L stage's fixed fold.
    if (sl.multipath_stereo[c]) sl.multipath_stereo[c]->prepare(settings->stereo_image[2]);
    if (sl.cl_stereo[c] && sl.fixed_stereo) sl.cl_stereo[c]->prepare(*sl.fixed_stereo);
}

// The spectral filters take the stream's rate and order here; a block hands
// them only the cutoffs it works out from its own values.
void ProcessingChain::configure_shared_spectral_filters(const StreamFormat& format) {
    for (SpectralFilterModule* f : {slots.pr_filter.get(), slots.lp_etc_filter.get(),
                                    slots.lp_etc_spectral.get(), slots.lp2_etc_spectral.get()})
        if (f != nullptr) f->prepare(format);
}

void ProcessingChain::configure_chain_spectral_filters(int c, const StreamFormat& format) {
    for (SpectralFilterModule* f : {slots.chain_filter[c].get(), slots.band_splitter[c].get()})
        if (f != nullptr) f->prepare(format);
}

// The spike filters run the custom time constant of the lossy-output
// optimisation for FM (`LoTimeFM`) as the configuration's switch record gives
// it; their blocks bring no setting of their own.
void ProcessingChain::configure_spike_filters(int c, const StreamFormat& format) {
    EmphasisSetting spike;
    spike.custom_on = 1;
    spike.custom_time_us = configured_switches_.spike_fm_time;
    for (FftFilterModule* f : {slots.cl_filter_v1[c].get(), slots.cl_filter_v0[c].get()})
        if (f != nullptr) f->prepare(format, spike);
}

}  // namespace vantrel
