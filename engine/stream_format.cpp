/*
 * Fills in a stream's geometry and rate, calling update_hop last since it derives the hop and
 * windows from them.
 */
#include "engine/stream_format.h"

namespace vantrel {

void StreamFormat::set(int32_t new_order, int32_t new_size, int32_t new_overlap, float new_ratio,
                       float new_rate, uint8_t ssb_mode) {
    size = new_size;
    overlap = new_overlap;
    second_overlap = new_overlap;
    ratio = new_ratio;
    order = new_order;
    rate = new_rate;
    update_hop(ssb_mode);
}

}  // namespace vantrel
