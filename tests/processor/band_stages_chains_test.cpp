// The band containers and the gain computer through the engine: MB3 with
// its release gate and spectral balance compensation handing its bands to
// MB5, ND and ICN2, with the chain's workers, on 1, 2 and 4 chain threads:
// the output is the same (the thread sanitizer build runs this too, so the
// containers' split and band jobs on the workers are checked for races).
#include "tests/processor/chain_count_check.h"

namespace vantrel {
namespace {

void band_stages(ProcessingEngine& e) {
    ChainSettings& cs = e.chain_settings;
    cs.multiband3.enabled = 1;
    cs.multiband3.release_gate_stop = 300.0f;
    cs.multiband3.balance_on = 1;
    cs.multiband3.pull_2_to_1 = 0.5f;
    cs.multiband5.enabled = 1;
    cs.multiband5.combine_with_previous = 1;
    cs.zadozer2.enabled = 1;
    cs.singleband2_params.enabled = 1;  // ICN2: the gain computer type
    e.settings.GlobMCor = 1;
    e.settings.more_than_one_core = 1;
}

TEST(BandStagesOnChains, OutputDoesNotDependOnTheChainCount) {
    chain_count_check::expect_same_output_on_chains(band_stages);
}

}  // namespace
}  // namespace vantrel
