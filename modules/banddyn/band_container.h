#pragma once
// The nine-band container: the multiband compressors of the main chain
// ("Multiband Compressor 3", "Multiband Compressor 5" and "Zadozer
// Edovovuz 2"). It splits the block into bands on the chain's workers,
// runs each band's dynamics and adds the bands back. Not built yet: the
// block passes unchanged.

#include <cstdint>

#include "engine/band_settings.h"
#include "engine/chain_module.h"
#include "engine/stage_call.h"

namespace vantrel {

struct BandContainerCall {
    StageBlock block;
    float* signal = nullptr;
    int32_t difference = 0;        // the stage's "Difference" output
    int32_t multicore = 0;         // bands on the workers
    float* combined_in = nullptr;  // the band areas the container before hands on (null: none)
    float* combined_out = nullptr; // where this container hands its band areas on (null: none)
};

class BandContainer : public ChainModule {
public:
    // `code`: the container's job base (its split job is code + 1, its band
    // job code + 2); `variant`: the flag byte (1 for "Zadozer Edovovuz 2").
    BandContainer(const BandContainerSettings* container_settings, int32_t code, int32_t variant_flag)
        : settings(container_settings), job_code(code), variant(variant_flag) {}

    void process(const BandContainerCall&) {}
    // The worker jobs on channel `channel`.
    void split_channel(int32_t /*channel*/) {}
    void process_channel(int32_t /*channel*/) {}
    // The largest density x drive x output level of its bands, 1.0 for none.
    float band_budget() const { return 1.0f; }

    const BandContainerSettings* settings = nullptr;
    int32_t job_code = 0;
    int32_t variant = 0;
};

}  // namespace vantrel
