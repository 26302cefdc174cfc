#pragma once
// Where the framework's threads spend their per-block work outside the
// processing chain (diagnostics and the benchmark; not attached on the
// processing road): the chain threads' input and output conversion and
// block set-up, the collect threads' overlap-add, power measurement and
// monitors. Each chain thread writes only its own cells, and each collect
// thread only its own: read them once the threads that write them have
// stopped. Nothing here allocates while it counts.

#include <array>
#include <chrono>
#include <cstdint>

namespace vantrel {

// The engine's per-block work outside the stage drivers.
enum class EngineWork : int32_t {
    PrepareChain,      // chain thread: the block's pool, format and switch record
    InputConversion,   // chain thread: the input into the processing format
    OutputConversion,  // chain thread: the processed block into the output ports
    OverlapAdd,        // collect thread: the chains' ports into the output rings
    PowerMeasurement,  // collect thread: the BS.412 multiplex power of the output
    Monitors,          // collect thread: taps, meters and analyser
};
inline constexpr int32_t kEngineWorkCount = 6;

class WorkTimer {
public:
    static constexpr int kChains = 8;

    struct Cell {
        int64_t ns = 0;
        int64_t count = 0;
    };

    static int64_t now() {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    // Chain thread `chain`'s work `work`, begun at `since`.
    void add_work(int chain, EngineWork work, int64_t since) {
        add_cell(chain_work_[static_cast<std::size_t>(chain) % kChains].cells[work_index(work)],
                 since);
    }
    // The collect thread of framework `place` (0: the live one, 1: the two-chain one).
    void add_collect_work(int place, EngineWork work, int64_t since) {
        add_cell(collect_work_[place == 0 ? 0 : 1][work_index(work)], since);
    }

    // Work `work` summed over every chain thread and both collect threads.
    Cell work_total(EngineWork work) const {
        const std::size_t w = work_index(work);
        Cell sum = collect_work_[0][w];
        sum.ns += collect_work_[1][w].ns;
        sum.count += collect_work_[1][w].count;
        for (const ChainWork& chain : chain_work_) {
            sum.ns += chain.cells[w].ns;
            sum.count += chain.cells[w].count;
        }
        return sum;
    }

protected:
    static void add_cell(Cell& cell, int64_t since) {
        cell.ns += now() - since;
        ++cell.count;
    }

private:
    static std::size_t work_index(EngineWork work) {
        const auto i = static_cast<std::size_t>(work);
        return i < kEngineWorkCount ? i : kEngineWorkCount - 1;
    }

    // One cache line apart per thread: the threads count side by side.
    struct alignas(64) ChainWork {
        std::array<Cell, kEngineWorkCount> cells{};
    };
    std::array<ChainWork, kChains> chain_work_{};
    alignas(64) std::array<std::array<Cell, kEngineWorkCount>, 2> collect_work_{};
};

}  // namespace vantrel
