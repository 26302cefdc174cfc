#pragma once
// The clipper: holds the peaks of the programme per channel while shaping
// the spectrum of what it removes, with its oversampled second stage; and
// the spectral clipping of a block against a reference that the restoration
// stages and ICN2 use. Not built yet: the block passes unchanged.

#include <array>
#include <cstdint>

#include "engine/band_settings.h"
#include "engine/chain_module.h"
#include "engine/stage_call.h"

namespace vantrel {

// The settings a driver gives the chain's clipper before each call.
struct ClipSetting {
    uint8_t multicore = 0;
    uint8_t ruriravuvo = 0;
    uint8_t preemph_output = 0;
    uint8_t dc_removal = 0;
    uint8_t fm_preemph_output = 0;
    float carrier_level = 0.0f;
    float audio_gain = 0.0f;
    uint8_t am_split = 0;
    float drive_a = 1.0f;
    float drive_b = 1.0f;
    uint8_t main_output = 0;
    float cutoff = 100000.0f;
    uint8_t cutoff_on = 0;
};

// The clip of one output.
struct ClipCall {
    StageBlock block;
    float* signal = nullptr;       // clipped in place
    float* source = nullptr;       // the output the clip belongs to
    float* destination = nullptr;
    int32_t oversampled = 0;       // the oversampled second stage runs
    int32_t mode = 0;              // 1: the final-stage path, 0: the outputs step
    float composite = 0.0f;        // 1.0: the multiplex encoder's copy asks for the composite clip
    const ClipSetting* setting = nullptr;
};

// Spectral clipping of `signal` against `reference`, bin by bin, with three
// ceilings relative to the reference.
struct SpectralClipCall {
    StageBlock block;
    float* signal = nullptr;
    const float* reference = nullptr;
    int32_t flag = 0;
    std::array<float, 3> gains{{1.0f, 1.0f, 1.0f}};
};

class Clip : public ChainModule {
public:
    // `code`: the worker job of its channels (-1: it runs on its caller's
    // thread alone); the second stage's job is `code` + 1.
    Clip(const ClipperSettings* clipper_settings, int32_t code) : settings(clipper_settings), job_code(code) {}

    void process(const ClipCall&) {}
    void clip_to_reference(const SpectralClipCall&) {}
    // The worker jobs.
    void run_channel_job(int32_t /*channel*/) {}
    void run_second_stage_job() {}

    const ClipperSettings* settings = nullptr;
    int32_t job_code = 0;
};

}  // namespace vantrel
