/*
 * Seeding and drawing share one process-wide Rand15, created with seed 1 on first use.
 */
#include "platform/random.h"

namespace vantrel {

namespace {
Rand15& main_generator() {
    static Rand15 generator;
    return generator;
}
}  // namespace

void srand15(uint32_t seed) { main_generator().seed(seed); }

int rand15() { return main_generator().next(); }

}  // namespace vantrel
