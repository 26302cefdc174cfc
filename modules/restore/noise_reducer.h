#pragma once
// The noise reducer ("PNR"): learns the steady noise of the input (hum,
// hiss, broadband noise) from the input itself and takes it off every block
// in the pre-chain, before the declipper (or after the dequantiser).
//
// While "Collect Data" is set it stores the magnitude spectrum of every
// channel of every block, up to 2047 blocks, and passes the blocks
// unchanged. When collecting ends it reduces the stored spectra, per channel
// and bin, to a noise profile: Min (a low quantile), Avg (a trimmed mean)
// and Sig (the spread around Avg over the same trimmed range). A profile can
// also come with the settings file ("PNR Normal"). From then on each bin of
// each block loses a soft share of the noise: well above the noise it loses
// Avg, well below it Avg less twice the knee, in between a linear blend, and
// always at least Min, never changing sign. Magnitudes are those of an
// unscaled forward real FFT of the block's N samples.
//
// Glossary: K = frames collected; lo, hi = the trimmed range of the sorted
// magnitudes; "restart" = a collection that begins again because the block
// format changed.

#include <array>
#include <cstdint>

#include "engine/chain_module.h"
#include "settings/engine_settings.h"
#include "engine/stage_call.h"
#include "platform/memory.h"
#include "platform/real_fft.h"

namespace vantrel {

// Stable ascending merge sort of `n` floats (ties keep their order), with a
// scratch array of n floats.
void merge_sort_floats(float* values, float* scratch, int32_t n);

class PnModule : public ChainModule {
public:
    static constexpr int32_t kMaxFrames = 2047;  // frames a collection holds
    static constexpr int32_t kMaxBins = 2336;    // floats per stored magnitude array
    static constexpr int kChannels = NoiseProfileSet::kChannels;

    // `pnr_settings` is the "PNR" record: the switches and fractions, and
    // the profile a settings file brought (taken over at the first block:
    // the program reads its settings once, before any block, so the first
    // block is the one after the load); null: the blocks pass until the
    // first set-up step.
    explicit PnModule(const PnrSettings* pnr_settings);
    void reset() override;  // nothing collected or analysed, the profile invalid
    // The set-up step: the record's switches and fractions, and (until the
    // first block has taken one) the profile it brought, kept until the
    // next set-up.
    void prepare(const PnrSettings& pnr_settings);
    // "Difference" as the latest set-up took it.
    bool difference() const { return fractions_.PnDiff != 0; }

    // In place on the planar channels of the block (a pass-through while
    // collecting, without a valid profile or when the block's format is not
    // the profile's).
    void reduce(const PlanarCall& call);

    // What the module has learnt, for the block statistics and the tests.
    bool profile_valid() const { return profile_valid_ != 0; }
    bool collecting() const { return collecting_ != 0; }
    int32_t collected_frames() const { return collected_; }
    const NoiseProfileSet& profile() const { return profile_; }

private:
    void take_loaded_profile();
    void collect(const PlanarCall& call, int32_t channels, uint8_t& toggle);
    // The profile from the frames held; false when the trimmed range is
    // empty (the profile is cleared, its channel loop does not run).
    bool analyse(int32_t channels, int32_t half);
    void reduce_channel(const RealFft& fft, float* samples, float* spectrum, int32_t channel,
                        int32_t half);

    // The record's switches and fractions, by their names there.
    struct Fractions {
        uint8_t PnDiff = 0;
        uint8_t PnCollect = 0;
        float PnAnMMP = 0.1f;
        float PnAnILV = 0.1f;
        float PnAnIHV = 0.1f;
        float PnMiMul = 1.0f;
        float PnAvMul = 1.0f;
        float PnSiMul = 3.0f;
        float PnSiStp = 0.5f;
    };
    Fractions fractions_;                  // as the latest set-up took them
    const PnrSettings* record_ = nullptr;  // where each block reports whether its profile fits
    bool has_settings_ = false;
    NoiseProfileSet loaded_;     // the profile the record brought, until the first block takes it
    uint8_t loaded_taken_ = 0;   // the settings' profile was looked at
    uint8_t collecting_ = 0;     // "Collect Data", cleared by the module at 2047 frames
    uint8_t collect_seen_ = 0;   // the settings' "Collect Data" at the last block
    uint8_t restart_ = 0;        // a collection begins again at the next block
    uint8_t profile_valid_ = 0;  // an analysis or a loaded profile holds
    int32_t collected_ = 0;      // frames stored, 0 .. kMaxFrames
    int32_t analysed_ = -1;      // frames at the last analysis; -1 = never
    std::array<int32_t, 3> remembered_{};  // frame count, overlap, channels
    NoiseProfileSet profile_;              // the profile in use ("Normal")
    // frames_[f * kChannels + c]: the magnitudes of channel c in frame f,
    // made the first time they are filled.
    std::unique_ptr<AlignedArray<float>[]> frames_;
    AlignedArray<float> sort_;     // one bin over all frames
    AlignedArray<float> scratch_;  // the merge sort's second array
};

}  // namespace vantrel
