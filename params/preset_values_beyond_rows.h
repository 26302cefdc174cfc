#pragma once
// The values the built-in presets give beyond their rows' ranges. A row's
// range is that of its slider, and many of the presets set the rows below
// past it (the default preset among them: a highs frequency of 300
// where the slider starts at 1000). A settings file that gives such a row a
// value up to the preset's own is taken as the presets take it, without a
// word, so that no export of a preset reads back with a warning; any value
// beyond is told (value_text.cpp). A test reads every preset's export
// back and fails on any line, so a body that goes further fails it.

namespace vantrel {

struct PresetValueBeyondRow {
    const char* section;
    const char* key;
    float value;
};

inline constexpr PresetValueBeyondRow kPresetValuesBeyondRows[] = {
    {"BS412", "Multipath clipper - level", 0.7f},
    {"Common", "Extra loudness - De-esser limit", 2000000.0f},
    {"Declipper", "Reduction precision", 0.99f},
    {"Multiband Compressor 3", "Fast Attack Ratio band 9", 0.0f},
    {"Multiband Compressor 3", "Gate level", 2097152.0f},
    {"Multiband Compressor 3", "Inertia band 3", 6.02f},
    {"Multiband Compressor 3", "Max Attack Speed band 1", 100.0f},
    {"Multiband Compressor 3", "Max Attack Speed band 2", 100.0f},
    {"Multiband Compressor 3", "Max Attack Speed band 3", 100.0f},
    {"Multiband Compressor 3", "Max Attack Speed band 4", 100.0f},
    {"Multiband Compressor 3", "Max Attack Speed band 5", 100.0f},
    {"Multiband Compressor 3", "Max Attack Speed band 6", 100.0f},
    {"Multiband Compressor 3", "Max Attack Speed band 7", 100.0f},
    {"Multiband Compressor 3", "Max Attack Speed band 8", 100.0f},
    {"Multiband Compressor 3", "Max Attack Speed band 9", 100.0f},
    {"Multiband Compressor 3", "Max Release Speed band 1", 100.0f},
    {"Multiband Compressor 3", "Max Release Speed band 2", 100.0f},
    {"Multiband Compressor 3", "Max Release Speed band 3", 100.0f},
    {"Multiband Compressor 3", "Max Release Speed band 4", 100.0f},
    {"Multiband Compressor 3", "Max Release Speed band 5", 100.0f},
    {"Multiband Compressor 3", "Max Release Speed band 6", 100.0f},
    {"Multiband Compressor 3", "Max Release Speed band 7", 100.0f},
    {"Multiband Compressor 3", "Max Release Speed band 8", 100.0f},
    {"Multiband Compressor 3", "Max Release Speed band 9", 100.0f},
    {"Multiband Compressor 3", "Threshold level band 8", 1.0f},
    {"Multiband Compressor 3", "Threshold level band 9", 1.0f},
    {"Post Agc Compressor", "Relative threshold level", 0.0f},
    {"Pre Compressor", "Matrix mode L+R to L-R channel mix", -1.0f},
    {"Pre Compressor", "New style highs AGC - highs frequency", 300.0f},
    {"Pre Compressor", "Remove remaining peaks above (relative to maximum volume)", 99.0f},
    {"Pre Compressor", "Remove remaining peaks above (relative to maximum volume) - band 2", 99.0f},
    {"Pre Compressor Bass", "Remove remaining peaks above (relative to maximum volume)", 99.0f},
    {"Singleband Compressor", "AGC RMS style Remove remaining peaks above", 99.0f},
    {"Singleband Compressor 2", "Inertia", 8.0f},
    {"Stereo", "Stereo Boost multiplier", 1.1f},
    {"Zadozer Edovovuz 2", "Smooth time Left (dB/ms) - band 1", 10.0f},
    {"Zadozer Edovovuz 2", "Smooth time Left (dB/ms) - band 2", 10.0f},
    {"Zadozer Edovovuz 2", "Smooth time Left (dB/ms) - band 3", 10.0f},
    {"Zadozer Edovovuz 2", "Smooth time Left (dB/ms) - band 4", 10.0f},
    {"Zadozer Edovovuz 2", "Smooth time Left (dB/ms) - band 5", 10.0f},
    {"Zadozer Edovovuz 2", "Smooth time Left (dB/ms) - band 6", 10.0f},
    {"Zadozer Edovovuz 2", "Smooth time Left (dB/ms) - band 7", 10.0f},
    {"Zadozer Edovovuz 2", "Smooth time Left (dB/ms) - band 8", 10.0f},
    {"Zadozer Edovovuz 2", "Smooth time Left (dB/ms) - band 9", 10.0f},
};

}  // namespace vantrel
