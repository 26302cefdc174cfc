/*
 * Fills a caller's buffer with a bounded copy of a template.
 */
#include "settings/rds_settings.h"

#include <algorithm>
#include <cstring>

namespace vantrel {

void RdsTemplates::copy_template(const Template& kept, char* out, std::size_t size) {
    if (out == nullptr || size == 0) return;
    const std::size_t n = std::min(std::strlen(kept.data()), size - 1);
    std::memcpy(out, kept.data(), n);
    // Writes at least one zero, since n never exceeds size - 1.
    std::memset(out + n, 0, size - n);
}

}  // namespace vantrel
