#include "params/default_crossovers.h"

#include "params/parameter_set.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

constexpr int kSlots = 9;

// Centre frequencies in Hz by band count (row n - 1 for n bands; the row of
// nine differs for Zadozer Edovovuz).
constexpr float kFrequencies[10][10] = {
    {40},
    {40, 15000},
    {40, 860, 15000},
    {40, 330, 2240, 15000},
    {40, 210, 860, 3600, 15000},
    {40, 160, 490, 1530, 4800, 15000},
    {40, 130, 330, 860, 2240, 5800, 15000},
    {40, 110, 250, 570, 1300, 2940, 6640, 15000},
    {40, 100, 210, 420, 850, 1750, 3600, 7350, 15000},
    {40, 90, 190, 375, 750, 1500, 3000, 6000, 11000, 15000},
};
constexpr float kZadozerNine[10] = {26, 59, 131, 296, 677, 1575, 3471, 7388, 14765};

struct GroupIds {
    int32_t bands, frequency, block_size, limiter;  // -1: the group has none
};

FloatParameter* float_at(ParameterSet& set, int32_t base, int i) {
    return base < 0 ? nullptr : parameter_as<FloatParameter>(set.get(base + i));
}

}  // namespace

void set_default_crossovers(ParameterSet& set, bool use_table, bool zadozer_edovovuz,
                            bool keep_frequencies, bool second_set) {
    GroupIds ids = zadozer_edovovuz ? GroupIds{2178, 2204, 2621, -1}
                   : second_set     ? GroupIds{3193, 3207, -1, -1}
                                    : GroupIds{829, 833, 2661, 2507};
    // No block size follows the frequencies while the second-set flag is
    // given, whichever group the first flags pick: Zadozer Edovovuz called
    // with it sets its centre frequencies alone, as Multiband Compressor 5
    // (which has no block sizes) always does.
    if (second_set) ids.block_size = -1;
    auto* count = parameter_as<IntParameter>(set.get(ids.bands));
    if (!count) return;
    // The band-count entries allow 1 to 9; a count set past them is taken
    // at the nearest end, so no step divides by zero.
    const int n = int(std::clamp<int64_t>(count->value(), 1, kSlots));

    float f[10] = {};
    float start, top;
    if (use_table) {
        const float* row = (n == 9 && zadozer_edovovuz) ? kZadozerNine : kFrequencies[n - 1];
        std::copy(row, row + 10, f);
        start = 50.0f;
        top = 15000.0f;
    } else {
        for (int k = 0; k < n; ++k) {
            const FloatParameter* p = float_at(set, ids.frequency, k);
            f[k] = p ? p->get_value() : 0.0f;
        }
        start = f[0];
        top = f[n - 1];
    }
    const float ratio = std::pow(top / start, 1.0f / float(std::max(1, n - 1)));
    const float step = (24000.0f - top) / float(10 - n);

    float q = start;
    for (int i = 0; i < kSlots; ++i) {
        if (i < n) q = f[i];
        FloatParameter* frequency = float_at(set, ids.frequency, i);
        FloatParameter* block_size = float_at(set, ids.block_size, i);
        FloatParameter* limiter = float_at(set, ids.limiter, i);
        if (frequency) frequency->set_default(q);
        // The block size is 1000 / (q / ratio) + 2 in single precision, the
        // frequency divided by the ratio first, as the crossover table's own
        // account of this step forms it. The account of what the preset
        // bodies meet writes 1000 x ratio / q + 2: the same number, but the
        // two round apart in the last bit in 13 of the slots the table gives
        // for the band counts 1 to 9 (bands 2 and 9 with 3 bands, 3 with 4,
        // 2, 3 and 6 with 6, 7 and 8 with 8, 2 to 4 with 9, and 4 and 5 in
        // Zadozer Edovovuz's row of nine), and an export shows it (6 bands:
        // band 2 is 21.557090759 here, 21.557092667 in the other order). The
        // table's account governs: it is the one that gives the step itself,
        // its precision and its worked cases, where the other tells the
        // bodies what the step leaves them. The bodies' own block sizes do
        // not settle it: where the two orders part they hold the float of
        // either order in places (bands 2 and 6 of 6 bands, both ways). The
        // other order would change the exports of 30 of the 244 catalogue
        // rows, in the block sizes alone.
        if (block_size) block_size->set_default(std::min(40.0f, 1000.0f / (q / ratio) + 2.0f));
        // A slot above the last band keeps its limiter default; with the
        // table its value still goes back to that default below.
        if (limiter && i < n) limiter->set_default(std::clamp(f[i] / 16000.0f, 0.002f, 0.04f));
        q = i < n - 1 ? q * ratio : q + step;
        if (use_table) {
            if (frequency && !keep_frequencies) frequency->reset_value(kResetDefault);
            if (block_size) block_size->reset_value(kResetDefault);
            if (limiter) limiter->reset_value(kResetDefault);
        }
    }
}

void set_all_default_crossovers(ParameterSet& set, bool use_table) {
    set_default_crossovers(set, use_table, false, false, false);
    set_default_crossovers(set, use_table, false, false, true);
    set_default_crossovers(set, use_table, true, false, false);
}

}  // namespace vantrel
