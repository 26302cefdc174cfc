#include "app/progress_line.h"

#include <cinttypes>

#include "output/block_statistics.h"
#include "processor/engine_door.h"

namespace vantrel {

namespace {

// The block glyphs of the cells (full block, upper and lower half block,
// horizontal line), written in UTF-8 as a Linux console shows them.
constexpr const char* kFull = "\u2588";
constexpr const char* kUpper = "\u2580";
constexpr const char* kLower = "\u2584";
constexpr const char* kNone = "\u2500";
// A meter value of -0.01 .. 1 as 0 .. 1.
constexpr double kBandRange = 0.9900990099009901;

}  // namespace

void append_meter_cells(std::string& line, int cells, double scale, double a, double b) {
    for (int c = 0; c < cells; ++c) {
        const bool upper = c < scale * a;
        const bool lower = c < scale * b;
        line += upper && lower ? kFull : upper ? kUpper : lower ? kLower : kNone;
    }
}

void append_band_cells(std::string& line, double a, double b) {
    append_meter_cells(line, 4, 4.25, a, b);
}
void append_level_cells(std::string& line, double a, double b) {
    append_meter_cells(line, 7, 7.5, a, b);
}

float ConsoleProgress::refresh_speed() const { return EngineDoor(engine_).settings().GlobRefr; }

std::string ConsoleProgress::build_line(int64_t bytes_read) {
    line_.clear();
    char head[32];
    std::snprintf(head, sizeof head, "%10" PRId64 "K", bytes_read / 1024);
    line_ += head;
    // The band meters as the block statistics found them in the chain.
    BlockStatistics& statistics = EngineDoor(engine_).statistics();
    for (int m = 1; m <= MeterSources::kMb2Bands; ++m) {
        const double a = statistics.mb2_meter(m, 0);
        const double b = statistics.mb2_meter(m, 1);
        line_.push_back(' ');
        append_band_cells(line_, (a + 0.01) * kBandRange, (b + 0.01) * kBandRange);
    }
    const auto peaks = statistics.take_progress_peaks();
    line_.push_back(' ');
    append_level_cells(line_, peaks[0] / 32768.0, peaks[1] / 32768.0);
    line_.push_back(' ');
    append_level_cells(line_, peaks[2] / 32768.0, peaks[3] / 32768.0);
    line_.push_back('\r');
    return line_;
}

void ConsoleProgress::print_progress(int64_t bytes_read) {
    build_line(bytes_read);
    if (console_ != nullptr) {
        std::fwrite(line_.data(), 1, line_.size(), console_);
        std::fflush(console_);
    }
}

}  // namespace vantrel
