#pragma once
// The progress line of a pass on the console (standard error): the input
// read so far in KB, two-bar meters of the ten bands of the multiband
// compressor and the input and output peak meters (left in the upper half
// of each cell, right in the lower), rewritten in place with a carriage
// return. The pass prints it `GlobRefr` times per 4096 samples at most.
// Cells are bytes of the console's code page 437: 219 full block, 223
// upper half, 220 lower half, 196 horizontal line.

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/audio_stream.h"

namespace vantrel {

class ProcessingEngine;

// Appends `cells` cells for the upper value a and the lower value b: cell
// c is lit while c < scale x value; each cell is one block glyph in UTF-8
// (a full block, an upper or lower half block, or a horizontal line).
void append_meter_cells(std::string& line, int cells, double scale, double a, double b);
// 4 cells, scale 4.25 (a band meter); 7 cells, scale 7.5 (a level meter).
void append_band_cells(std::string& line, double a, double b);
void append_level_cells(std::string& line, double a, double b);

class ConsoleProgress : public ProgressDisplay {
public:
    ConsoleProgress(ProcessingEngine& engine, std::FILE* console)
        : engine_(engine), console_(console) {}

    float refresh_speed() const override;
    // Builds and writes the line, and zeroes the engine's progress peaks.
    void print_progress(int64_t bytes_read) override;
    // The line print_progress writes, without writing it.
    std::string build_line(int64_t bytes_read);

private:
    ProcessingEngine& engine_;
    std::FILE* console_;
    std::string line_;
};

}  // namespace vantrel
