#pragma once
// What the live displays read of the chain's modules, as the chain hands it
// out: per display the byte its module raises when it has something new to
// show (the display takes it, clearing it at the source: that byte is the
// hand-shake between the two), and the values it shows, read-only. A
// display whose data a poll must bring up to date first gets that refresh
// as an operation of the chain. Every pointer is null, and every refresh
// empty, where the module is missing (the chain could not be built, or the
// module not).

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>

namespace vantrel {

// The pre-limiter effect: channel 0 of the clipper, its change byte and its
// rows of input and reduction peaks.
struct PrelimiterDisplay {
    std::atomic<uint8_t>* updated = nullptr;
    const float* input_peaks = nullptr;
    const float* reduction_peaks = nullptr;
};

// A band container's curves: the byte each rebuild of its weight tables
// raises, the refresh that brings the tables up to date, and its bands'
// monitor bytes with their count (of the settings its set-up took).
struct BandCurvesDisplay {
    std::atomic<uint8_t>* weights_rebuilt = nullptr;
    std::function<void()> refresh;
    const uint8_t* band_states = nullptr;
    const int32_t* band_count = nullptr;
};

// The declipper's capture: the byte raised after every block, and per
// channel its arrays in this order.
struct DeclipCaptureDisplay {
    enum Row : int32_t { kInput, kOutput, kUnreliable, kDetilted, kVeilPos, kVeilNeg, kRows };
    std::atomic<uint8_t>* ready = nullptr;
    std::array<std::array<const float*, kRows>, 2> rows{};
};

struct DisplayModules {
    // The stereo image (slot 62) and the FM hiss meter's new frame.
    std::atomic<uint8_t>* stereo_image_changed = nullptr;
    std::atomic<uint8_t>* hiss_frame = nullptr;
    // The first chain's clipper: the chain's current one at registration.
    PrelimiterDisplay prelimiter;
    BandCurvesDisplay nd;
    BandCurvesDisplay mb3;
    BandCurvesDisplay hiyf1;
    DeclipCaptureDisplay declip_capture;
    // The ring index of the delossifier's and of the highs' hole-filler
    // display records: a new block of measured frames moves it.
    const int32_t* delossifier_spectra = nullptr;
    const int32_t* highs_spectra = nullptr;
};

}  // namespace vantrel
