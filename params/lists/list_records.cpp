#include "params/lists/list_records.h"

namespace vantrel {

ListRecords::ListRecords(SettingsPlaces& places)
    : ui_(places.interface), rds_(places.rds ? places.rds : &own_rds_),
      uecp_(places.uecp ? places.uecp : &own_uecp_), multiplex_output_(places.multiplex_output) {
    if (!ui_) {
        own_ui_ = std::make_unique<TapSet>(ModuleContext{});
        ui_ = own_ui_.get();
    }
}

}  // namespace vantrel
