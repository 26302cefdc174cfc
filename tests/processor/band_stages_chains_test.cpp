// The band containers and the gain computer through the engine, with the
// chain's workers, on 1, 2 and 4 chain threads: the output is the same (the
// thread sanitizer build runs this too, so the containers' jobs on the
// workers and the bands they keep per chain are checked for races). MB3 with its release gate and spectral balance compensation hands
// its bands to MB5, with ND and ICN2; and MB3 with flat band tops and
// coupling before an MB5 that splits its own bands.
#include "tests/processor/chain_count_check.h"
#include "tests/support/engine_probe.h"

namespace vantrel {
namespace {

void band_stages(ProcessingEngine& e) {
    ChainSettings& cs = EngineProbe(e).chain_settings();
    cs.multiband3.enabled = 1;
    cs.multiband3.release_gate_stop = 300.0f;
    cs.multiband3.balance_on = 1;
    cs.multiband3.pull_2_to_1 = 0.5f;
    cs.multiband5.enabled = 1;
    cs.multiband5.combine_with_previous = 1;
    cs.zadozer2.enabled = 1;
    cs.singleband2_params.enabled = 1;  // ICN2: the gain computer type
    EngineProbe(e).settings().GlobMCor = 1;
    EngineProbe(e).settings().more_than_one_core = 1;
}

void flat_tops_before_mb5(ProcessingEngine& e) {
    ChainSettings& cs = EngineProbe(e).chain_settings();
    cs.multiband3.enabled = 1;
    cs.multiband3.flat_band_tops = 1;
    cs.multiband3.coupling = 0.4f;
    cs.multiband5.enabled = 1;
    cs.multiband5.combine_with_previous = 0;
    EngineProbe(e).settings().GlobMCor = 1;
    EngineProbe(e).settings().more_than_one_core = 1;
}

TEST(BandStagesOnChains, OutputDoesNotDependOnTheChainCount) {
    for (void (*switch_on)(ProcessingEngine&) : {band_stages, flat_tops_before_mb5}) {
        SCOPED_TRACE(switch_on == band_stages ? "MB3 handing its bands to MB5, ND, ICN2"
                                              : "MB3 with flat band tops, MB5 on its own");
        chain_count_check::expect_same_output_on_chains(switch_on);
    }
}

}  // namespace
}  // namespace vantrel
