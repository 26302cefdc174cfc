#pragma once
// The records the configuration and interface lists share beyond the
// engine settings: the interface settings record (window, language, lock,
// don't-show flags), the RDS station and remote-control records, and the
// engine's multiplex-output byte. Where the engine does not hand them in,
// the lists keep records of their own, so that both lists always read and
// write the same places.

#include "engine/engine_objects.h"
#include "mpx/rds_settings.h"
#include "params/lists/standard_lists.h"

#include <memory>

namespace vantrel {

class ListRecords {
public:
    explicit ListRecords(SettingsPlaces& places);
    ListRecords(const ListRecords&) = delete;
    ListRecords& operator=(const ListRecords&) = delete;

    TapSet& interface_record() { return *ui_; }
    RdsStationSettings& rds() { return *rds_; }
    UecpSettings& uecp() { return *uecp_; }
    bool multiplex_output() const { return multiplex_output_ && *multiplex_output_ != 0; }

private:
    std::unique_ptr<TapSet> own_ui_;
    RdsStationSettings own_rds_;
    UecpSettings own_uecp_;
    TapSet* ui_;
    RdsStationSettings* rds_;
    UecpSettings* uecp_;
    const uint8_t* multiplex_output_;
};

}  // namespace vantrel
