#pragma once
// Where the chain threads' time goes (diagnostics and the benchmark; not
// attached on the processing road). With a timer attached to the chain, the
// stage drivers add, per chain thread, the steady-clock time of every module
// operation (by the pipeline section the block holds when it runs), the time
// each block waits to enter each pipeline section, the time it holds each
// section (from entering it to entering the next one, or to the end of the
// main chain), and the whole of the pre-chain and main chain of each block
// (the busy time). The framework adds the chain thread's and the collect
// thread's per-block work outside the drivers.
//
// Each chain thread writes only its own record, and the collect thread only
// its own: read the times once the threads that write them have stopped
// (the engine torn down). Nothing here allocates while it counts.

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "chain/stage_trace.h"
#include "framework/work_timer.h"

namespace vantrel {

class StageTimer : public WorkTimer {
public:
    static constexpr int kSections = 64;  // pipeline section numbers 0..63 (0: none entered yet)
    static constexpr int kOps = 48;       // module operations 0..47 (StageOp)

    // One chain thread's times.
    struct alignas(64) ChainTimes {
        std::array<std::array<Cell, kOps>, kSections> op{};
        std::array<Cell, kSections> wait{};
        std::array<Cell, kSections> hold{};
        Cell busy;  // the pre-chain and main chain of each block; count: blocks
        // Where the chain's current block is.
        int32_t held = 0;         // the section the block holds
        int64_t held_since = 0;   // when it entered it
        int64_t block_start = 0;  // when its pre-chain began
        int64_t waited = 0;       // every wait so far (a call that waits inside counts without it)
    };

    // One operation's start: the clock, the chain's waits so far and the
    // section the block held (an operation that walks sections of its own
    // is counted under the one it began in).
    struct Start {
        int64_t at = 0;
        int64_t waited = 0;
        int32_t held = 0;
    };

    // ------------------------------------------------ the counting (hot path)
    void begin_block(int c) {
        ChainTimes& t = chain(c);
        t.block_start = now();
    }
    // The end of the main chain: the held section's hold ends here.
    void end_block(int c) {
        abandon_block(c);
        ++chain(c).busy.count;
    }
    // A block given up part way when the pipeline was released: its stages
    // and waits are in the cells already, so its time is busy time too (the
    // shares still add up to the busy time), but it is not counted as a block.
    // (A finished block ends the same way and is counted.)
    void abandon_block(int c) {
        ChainTimes& t = chain(c);
        const int64_t at = now();
        end_hold(t, at);
        t.held = 0;
        t.busy.ns += at - t.block_start;
    }
    Start start(int c) {
        const ChainTimes& t = chain(c);
        return {now(), t.waited, t.held};
    }
    // A module operation that began at `s`, without the section waits inside it.
    void add_op(int c, StageOp op, const Start& s) {
        ChainTimes& t = chain(c);
        const int64_t at = now();
        Cell& cell = t.op[static_cast<std::size_t>(s.held)][op_index(op)];
        cell.ns += at - s.at - (t.waited - s.waited);
        ++cell.count;
    }
    // Section `section` entered: the wait began at `s`.
    void entered(int c, int32_t section, const Start& s) {
        ChainTimes& t = chain(c);
        const int64_t at = now();
        const std::size_t k = section_index(section);
        t.wait[k].ns += at - s.at;
        ++t.wait[k].count;
        t.waited += at - s.at;
        end_hold(t, at);
        t.held = static_cast<int32_t>(k);
        t.held_since = at;
    }

    // ------------------------------------------------------- the reading
    struct StageRow {
        std::string name;
        double calls_per_block = 0;
        double us_per_block = 0;
        double share = 0;  // of the chain threads' busy time, 0..1
    };
    struct SectionRow {
        int32_t section = 0;
        std::string name;
        double wait_us = 0;  // per block
        double hold_us = 0;  // per block
    };
    struct WorkRow {
        std::string name;
        double us_per_block = 0;
    };

    // The blocks every chain thread ran together, and their busy time.
    int64_t blocks() const;
    double busy_us_per_block() const;
    // The stages by readable name (the operations of one stage summed), the
    // driver's own work between them and its waits at the sections, sorted
    // by time, longest first.
    std::vector<StageRow> stage_rows() const;
    // The sections a block entered, by time (wait plus hold), longest first.
    std::vector<SectionRow> section_rows() const;
    // The engine's work outside the drivers, by time, longest first.
    std::vector<WorkRow> work_rows() const;
    // The three as a table of text.
    std::string table() const;

    // A stage's readable name: the operation, told apart by the section
    // where one operation serves several stages.
    static const char* stage_name(int32_t section, StageOp op);
    // A section's name, marked where blocks pass it without waiting.
    static std::string section_name(int32_t section);

private:
    ChainTimes& chain(int c) { return chains_[static_cast<std::size_t>(c) % kChains]; }
    const ChainTimes& chain(int c) const { return chains_[static_cast<std::size_t>(c) % kChains]; }
    static std::size_t op_index(StageOp op) {
        const auto i = static_cast<std::size_t>(op);
        return i < kOps ? i : kOps - 1;
    }
    static std::size_t section_index(int32_t s) {
        return s > 0 && s < kSections ? static_cast<std::size_t>(s) : 0;
    }
    static void end_hold(ChainTimes& t, int64_t at) {
        if (t.held == 0) return;
        Cell& h = t.hold[static_cast<std::size_t>(t.held)];
        h.ns += at - t.held_since;
        ++h.count;
    }

    std::array<ChainTimes, kChains> chains_{};
};

}  // namespace vantrel
