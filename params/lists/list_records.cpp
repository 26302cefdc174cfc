/*
 * Picks for each record the engine's place or a fallback owned here, so the accessors dereference
 * without a check; only the multiplex-output byte may stay null.
 */
#include "params/lists/list_records.h"

#include <algorithm>
#include <cstring>

namespace vantrel {

void RdsTemplateStore::keep(Template& spec, const char* text) {
    // Clearing first removes the tail of a longer earlier text; null text leaves the template all
    // zeros.
    spec.fill('\0');
    if (text != nullptr) std::memcpy(spec.data(), text, strnlen(text, kSpecLimit));
}

ListRecords::ListRecords(SettingsPlaces& places)
    : ui_(places.interface), rds_(places.rds ? places.rds : &own_rds_),
      uecp_(places.uecp ? places.uecp : &own_uecp_),
      rds_templates_(places.rds_templates ? places.rds_templates : &own_rds_templates_),
      multiplex_output_(places.multiplex_output) {
    if (!ui_) {
        own_ui_ = std::make_unique<TapSet>(ModuleContext{});
        ui_ = own_ui_.get();
    }
}

}  // namespace vantrel
