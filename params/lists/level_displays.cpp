#include "params/lists/level_displays.h"

#include "params/display_items.h"

namespace vantrel {

namespace {

// A run of `count` displays from `first` on with the same arguments.
struct LevelDisplayRow {
    int32_t first;
    int32_t count;
    ParameterKind kind;
    float scale;
    uint8_t flag;
    uint8_t take_max;
    int32_t style;
    const char* caption;
};

constexpr ParameterKind kMeter = ParameterKind::Meter;
constexpr ParameterKind kPlot = ParameterKind::Plot;

constexpr LevelDisplayRow kRows[] = {
    // the input and repair list
    {10262, 1, kPlot, 0.0f, 1, 1, 5, ""},      // declipper
    {11027, 1, kPlot, 0.0f, 0, 1, 6, "MPEG"},  // delossifier
    {10333, 7, kPlot, 18.0f, 0, 0, 6, ""},     // noise gate bands
    {10865, 9, kPlot, 0.0f, 0, 1, 20, ""},     // Zadozer Edovovuz bands
    {10635, 1, kPlot, 0.0f, 0, 0, 9, ""},      // Rozaz Azod
    {10641, 1, kPlot, 0.0f, 0, 0, 9, ""},      // Power Highs
    {10035, 3, kPlot, 36.0f, 0, 0, 9, ""},     // AGC bands
    {10278, 1, kPlot, 36.0f, 0, 0, 9, ""},     // old bass AGC
    {10456, 1, kPlot, 24.0f, 0, 0, 19, ""},    // post-AGC compressor
    {10849, 1, kPlot, 24.0f, 0, 0, 19, ""},
    {10273, 1, kMeter, 0.0f, 1, 1, 7, ""},  // stereo boost
    {10650, 2, kMeter, 0.0f, 1, 1, 7, ""},
    {10274, 1, kMeter, 0.0f, 1, 1, 8, ""},  // stereo image
    {10652, 2, kMeter, 0.0f, 1, 1, 8, ""},
    {10275, 1, kMeter, 0.0f, 1, 1, 8, ""},
    {10654, 2, kMeter, 0.0f, 1, 1, 8, ""},
    {10673, 2, kMeter, 0.0f, 1, 1, 7, ""},  // ACR stereo
    // the multiband list
    {10890, 2, kPlot, 0.0f, 1, 1, 12, ""},  // Dovo Duze bands
    {10464, 9, kPlot, 24.0f, 0, 0, 19, ""},  // Multiband Compressor 3 bands
    {10024, 10, kPlot, 18.0f, 0, 0, 11, ""},  // old multiband compressor bands
    {10806, 9, kPlot, 24.0f, 0, 0, 19, ""},   // Multiband 2 bands
    {10261, 1, kPlot, 0.0f, 1, 1, 12, ""},    // Bass Boost
    {10446, 1, kPlot, 24.0f, 0, 0, 19, ""},   // singleband compressor
    {10763, 1, kPlot, 24.0f, 0, 0, 19, ""},
    {10279, 1, kPlot, 12.0f, 0, 0, 11, ""},   // classic singleband
    {10034, 1, kPlot, 12.0f, 0, 0, 13, ""},   // clipper drive
    {10276, 1, kPlot, 0.0f, 0, 0, 14, ""},    // bass protection
    {10277, 1, kMeter, 0.0f, 0, 1, 15, ""},   // highs de-esser
};

}  // namespace

Parameter* make_level_display(TextArea* area, int32_t id, ParameterKind kind,
                              const LabelBlock& labels) {
    LevelDisplayRow row{id, 1, kind, 0.0f, 0, 1, 0, ""};
    for (const LevelDisplayRow& r : kRows)
        if (r.kind == kind && id >= r.first && id < r.first + r.count) row = r;
    if (kind == ParameterKind::Meter)
        return new MeterParameter(area, id, row.scale, nullptr, row.flag, row.take_max, row.style,
                                  nullptr, -1, 0, labels);
    return new PlotParameter(area, id, row.scale, nullptr, nullptr, row.flag, row.take_max,
                             row.style, row.caption, 4);
}

}  // namespace vantrel
