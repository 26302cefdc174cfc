#pragma once
// The spectral hole filler: fills the bins a lossy coder emptied (the
// delossifier's filler, one per chain) and synthesises the missing absolute
// highs (the "Deravovu Vorez" stage), channel by channel on the chain's
// workers. Not built yet: the block passes unchanged.

#include <cstdint>
#include <type_traits>

#include "engine/chain_module.h"
#include "engine/engine_settings.h"
#include "engine/stage_call.h"

namespace vantrel {

// The display record a hole filler fills: two histories of 2 x 512 rows of
// 528 values, a 2 x 512 ring, two counters and 2 x 8 values (zeroed).
struct HoleFillerDisplay {
    static constexpr int kRows = 2 * 512;
    static constexpr int kRowLength = 528;
    float history_a[kRows][kRowLength];
    float history_b[kRows][kRowLength];
    float ring[2 * 512];
    int32_t ring_index;
    int32_t ring_count;
    float values[2][8];
};
static_assert(std::is_trivial_v<HoleFillerDisplay>);

// The delossifier's fill of one block.
struct FillHolesCall {
    StageBlock block;
    float* signal = nullptr;
    float* destination = nullptr;
    uint8_t* toggle = nullptr;
    bool hear = false;                       // the filler's own Hear output
    int32_t section = 0;                     // the pipeline section the filler enters itself
    PipelineSections* pipeline = nullptr;
};

// The absolute highs of one block.
struct AbsoluteHighsCall {
    StageBlock block;
    float* signal = nullptr;
    uint8_t* toggle = nullptr;
    bool reference_on = false;               // the level-matched reference exists
    const float* reference = nullptr;
    float lowpass_cut = 100000.0f;           // Hz
};

class SpectralHoleFiller : public ChainModule {
public:
    // The delossifier's filler (job 71).
    SpectralHoleFiller(const DelossifierSettings* delossifier_settings, int32_t code, HoleFillerDisplay* display_record)
        : delossifier(delossifier_settings), job_code(code), display(display_record) {}
    // The absolute highs (job 70).
    SpectralHoleFiller(const DeravovuVorezSettings* highs_settings, int32_t code, HoleFillerDisplay* display_record)
        : highs(highs_settings), job_code(code), display(display_record) {}

    // The filler enters `section` itself where it must wait for the block
    // before; until it is built it fills nothing and has nothing to wait
    // for (the driver's next section keeps the blocks in order).
    void fill(const FillHolesCall&) {}
    void absolute_highs(const AbsoluteHighsCall&) {}
    // The worker job: channel `channel` of the posted block.
    void process_channel(int32_t /*channel*/) {}
    // The level the filler added, 1.0 for none.
    float output_gain() const { return 1.0f; }

    const DelossifierSettings* delossifier = nullptr;
    const DeravovuVorezSettings* highs = nullptr;
    int32_t job_code = 0;
    HoleFillerDisplay* display = nullptr;  // not owned
};

}  // namespace vantrel
