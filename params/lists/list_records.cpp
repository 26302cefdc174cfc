#include "params/lists/list_records.h"

#include <algorithm>
#include <cstring>

namespace vantrel {

void RdsTemplateStore::copy(const Spec& spec, char* out, std::size_t size) {
    if (out == nullptr || size == 0) return;
    const std::size_t n = std::min(std::strlen(spec.data()), size - 1);
    std::memcpy(out, spec.data(), n);
    std::memset(out + n, 0, size - n);
}

void RdsTemplateStore::keep(Spec& spec, const char* text) {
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
