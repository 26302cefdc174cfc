// STAND-INS; see chain_standins.h.
#include "framework/chain_standins.h"

namespace vantrel::chain_standin {

void StandinModule::note(int32_t channel, JobKind kind) {
    if (channel < 0 || channel >= kChannels) return;
    if (on_job) on_job(channel);
    const auto c = static_cast<std::size_t>(channel);
    // The kind is stored before the count rises, so a reader that sees the new count never finds
    // an older kind.
    last_job[c].store(static_cast<int32_t>(kind));
    channel_runs[c].fetch_add(1);
}

}  // namespace vantrel::chain_standin
