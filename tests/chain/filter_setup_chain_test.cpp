// The chain's filters that the stages band-limit and emphasise with are set
// up by the chain's configuration step: after it, and before any block, each
// holds the stream's geometry and the response its blocks run with; a
// switch record rewritten while blocks run changes nothing until the next
// configuration step.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "chain/processing_chain.h"
#include "engine/spectral_filter_module.h"
#include "engine/stream_format.h"
#include "tests/chain/chain_slots_fixture.h"

namespace vantrel::chain_test {
namespace {

struct NamedFilter {
    std::string name;
    const SpectralFilterModule* filter;
};

// The spectral low- and highpass filters the stages hand their cutoffs to.
std::vector<NamedFilter> spectral_filters(const ProcessingChain& chain, int c) {
    const auto& sl = chain.slots;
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
    for (const SpectralFilterModule* f :
         {chain_->slots.chain_filter[1].get(), chain_->slots.band_splitter[1].get()}) {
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

}  // namespace
}  // namespace vantrel::chain_test
