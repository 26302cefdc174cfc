// The bass stages, BS.412 with the collect thread's multiplex power
// measurement, SB1 and the de-esser all on, through the engine on 1, 2 and
// 4 chain threads: the output is the same (the thread sanitizer build runs
// this too, so the stages' shared state is also checked for races).
#include "tests/processor/chain_count_check.h"
#include "tests/support/engine_probe.h"

namespace vantrel {
namespace {

void all_level_stages(ProcessingEngine& e) {
    ChainSettings& cs = EngineProbe(e).chain_settings();
    cs.bass_boost.BbEnable = 1;
    EngineProbe(e).settings().LdEnab = 1;  // the extra loudness: bass protection and de-esser
    cs.common.LdBsPrEn = 1;
    cs.common.LdBsFilt = 50.0f;
    cs.common.LdHiDees = 8000.0f;
    cs.fm_encoder.FmEnab = 1;  // BS.412 limits the FM output (pre-emphasis on)
    cs.bs412.B412On = 1;
    cs.singleband.SiEnab = 1;
}

TEST(LevelStagesOnChains, OutputDoesNotDependOnTheChainCount) {
    chain_count_check::expect_same_output_on_chains(all_level_stages);
}

}  // namespace
}  // namespace vantrel
