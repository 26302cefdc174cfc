#pragma once
// A chain thread's block timer summed up for the benchmark: mean busy and
// idle time per block and the median idle time, in timer ticks, over the
// blocks the timer's history holds.
//
// The first block a chain thread runs is left out while the history still
// holds it (fewer blocks than the history keeps): its idle time counts from
// the moment the framework was made, so it carries the engine's start-up
// rather than a wait between two blocks, and its busy time carries the
// first pass through every module. One such block among 64 doubled the mean
// idle figure of a 20 s run at 7 chains.
namespace vantrel {

struct PerfTimer;

struct BlockTimerSummary {
    int blocks = 0;          // blocks summed up (0: none)
    double busy_mean = 0.0;  // ticks per block
    double idle_mean = 0.0;
    double idle_median = 0.0;
};

BlockTimerSummary summarise_block_timer(const PerfTimer& t);

}  // namespace vantrel
