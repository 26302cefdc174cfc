// The chain's filters that the stages band-limit and emphasise with are set
// up by the chain's configuration step: after it, and before any block, each
// holds the stream's geometry and the response its blocks run with; a
// switch record rewritten while blocks run changes nothing until the next
// configuration step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "chain/processing_chain.h"
#include "chain/slot_rows.h"
#include "modules/shared/fft_filter_module.h"
#include "engine/dsp/spectral_filter_module.h"
#include "engine/stream_format.h"
#include "tests/chain/chain_slots_fixture.h"
#include "tests/support/engine_probe.h"

namespace vantrel::chain_test {
namespace {

struct NamedFilter {
    std::string name;
    const SpectralFilterModule* filter;
};

// The spectral low- and highpass filters the stages hand their cutoffs to.
std::vector<NamedFilter> spectral_filters(ProcessingChain& chain, int c) {
    const auto& sl = ChainProbe(chain).slots();
    return {{"rotator lowpass", sl.pr_filter.get()},
            {"LP ETC", sl.lp_etc_filter.get()},
            {"LP ETC spectral", sl.lp_etc_spectral.get()},
            {"LP2 ETC spectral", sl.lp2_etc_spectral.get()},
            {"output band limit", sl.chain_filter[static_cast<std::size_t>(c)].get()},
            {"band splitter", sl.band_splitter[static_cast<std::size_t>(c)].get()}};
}

TEST_F(ChainSlots, SpectralFiltersTakeTheStreamGeometryFromTheConfigurationStep) {
    build_chain();
    set_up_chain();
    for (const NamedFilter& f : spectral_filters(*chain_, 0)) {
        SCOPED_TRACE(f.name);
        ASSERT_NE(f.filter, nullptr);
        EXPECT_EQ(f.filter->rate, format_.rate);
        EXPECT_EQ(f.filter->fft_order, format_.order);
        EXPECT_EQ(f.filter->fft_size, kN);
    }
    // A chain built after the configuration step takes the geometry when it
    // is built, before its first block runs.
    chain_->prepare_chain(1, 0, &format_, 1, &config_);
    for (const SpectralFilterModule* f : {ChainProbe(*chain_).slots().chain_filter[1].get(),
                                          ChainProbe(*chain_).slots().band_splitter[1].get()}) {
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->rate, format_.rate);
        EXPECT_EQ(f->fft_order, format_.order);
    }
}

TEST_F(ChainSlots, ANewGeometryReachesTheSpectralFiltersAtTheNextConfigurationStep) {
    build_chain();
    set_up_chain();
    StreamFormat smaller = format_;
    smaller.set(11, kN / 2, kN / 2 - kHop / 2, 1.0f, 48000.0f, 0);
    ChainSetup setup;
    setup.formats[0] = &smaller;
    setup.switches = &config_;
    chain_->configure(setup);
    for (const NamedFilter& f : spectral_filters(*chain_, 0)) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.filter->rate, 48000.0f);
        EXPECT_EQ(f.filter->fft_order, 11);
    }
}

// The squared time constants (in 1 / Hz^2, times (2 pi)^2) of the FM curves.
constexpr float k50us = 9.869604e-8f;
constexpr float k75us = 2.220661e-7f;

// The first-order emphasis magnitude at f Hz for a squared time constant a:
// the pre-emphasis form raises the highs, the de-emphasis form is its inverse.
float emphasis_gain(float a, float f, bool pre) {
    const float g = std::sqrt(1.0f + a * f * f);
    return pre ? g : 1.0f / g;
}

// `filter`'s response table on a few bins from 0 Hz to about 21 kHz against
// the curve of squared time constant a, within float rounding of the design.
void expect_response(const FftFilterModule& filter, float a, float rate) {
    for (int bin : {0, 64, 465, 1000, 2000}) {
        const float f = static_cast<float>(bin) * rate / static_cast<float>(kN);
        const float want = emphasis_gain(a, f, filter.pre_emphasis());
        EXPECT_NEAR(filter.magnitude_table()[bin], want, 1e-5f * want) << "bin " << bin;
    }
}

TEST_F(ChainSlots, EmphasisSlotsDesignTheirResponsesInTheConfigurationStep) {
    namespace ms = module_slot;
    // FM pre-emphasis: every emphasis form but the spike filters takes the
    // switch record's curve (the pre-emphasis filter the record's copy of
    // the "Pre-emphasis time").
    config_.fm_preemph_on = 1;
    config_.preemph_filter_on = 1;
    config_.fm_preemph_curve = 1;
    settings_.pre_emphasis[0].FmPreTm = 1;
    build_chain();
    set_up_chain();
    struct Case {
        const char* name;
        int32_t slot;
    };
    const Case cases[] = {{"pre-emphasis", ms::kPreEmphasis},
                          {"output de-emphasis", ms::kOutputDeemphasis},
                          {"de-esser de-emphasis", ms::kDeesserDeemphasis},
                          {"BS.412 de-emphasis", ms::kBs412Deemphasis}};
    const auto expect_slots = [&](float a, const char* when) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + when);
            const FftFilterModule* f = chain_->emphasis_filter(c.slot);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(chain_->emphasis_setting(c.slot).fm_curve, a == k75us ? 1 : 0);
            expect_response(*f, a, format_.rate);
        }
    };
    expect_slots(k75us, "before any block");
    // The record rewritten while blocks run reaches the filters only with
    // the next configuration step.
    config_.fm_preemph_curve = 0;
    settings_.pre_emphasis[0].FmPreTm = 0;
    run_block(false);
    expect_slots(k75us, "after a block of a rewritten record");
    set_up_chain();
    expect_slots(k50us, "after the next configuration step");
}

TEST_F(ChainSlots, TheLossyOutputOptimisationReachesTheSpikeEmphasisSlotsThroughTheRecord) {
    // Under pre-emphasis the spike slots run the lossy-output time constant
    // when the optimisation is on with a time constant above 0: the switch
    // record carries that, so its configuration step decides.
    namespace ms = module_slot;
    EngineSettings engine;
    engine.LoEnab = 1;
    engine.LoTime = 20.0f;
    EngineConfig engine_config;
    ChainConfig record;
    fill_chain_config(engine_config, engine, settings_, record, format_);
    EXPECT_EQ(record.spike_any_on, 1);
    engine.LoTime = 0.0f;
    ChainConfig without;
    fill_chain_config(engine_config, engine, settings_, without, format_);
    EXPECT_EQ(without.spike_any_on, 0);

    config_.fm_preemph_on = 1;
    config_.spike_time = 20.0f;
    config_.spike_any_on = 1;
    build_chain();
    set_up_chain();
    for (int32_t slot : {ms::kSpikePreEmphasis, ms::kSpikeDeemphasis}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(chain_->emphasis_setting(slot).custom_on, 1);
        EXPECT_EQ(chain_->emphasis_setting(slot).custom_time_us, 20.0f);
        const float t = 20.0f * 6.283185308000554e-6f;
        expect_response(*chain_->emphasis_filter(slot), t * t, format_.rate);
    }
}

TEST_F(ChainSlots, SpikeFiltersTakeTheirTimeConstantFromTheConfigurationStep) {
    config_.spike_fm_time = 15.0f;
    build_chain();
    set_up_chain();
    const auto expect_spike_filters = [&](float time_us, const char* when) {
        const float t = time_us * 6.283185308000554e-6f;
        for (const FftFilterModule* f : {ChainProbe(*chain_).slots().cl_filter_v1[0].get(),
                                         ChainProbe(*chain_).slots().cl_filter_v0[0].get()}) {
            SCOPED_TRACE(std::string(f->pre_emphasis() ? "early" : "late") + ", " + when);
            expect_response(*f, t * t, format_.rate);
        }
    };
    expect_spike_filters(15.0f, "before any block");
    config_.spike_fm_time = 40.0f;
    run_block(false);
    expect_spike_filters(15.0f, "after a block of a rewritten record");
    set_up_chain();
    expect_spike_filters(40.0f, "after the next configuration step");
}

}  // namespace
}  // namespace vantrel::chain_test
