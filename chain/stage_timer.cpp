// The stage timer's reading: readable stage names, the rows summed over the
// chain threads and the table the benchmark prints.
#include "chain/stage_timer.h"

#include <algorithm>
#include <cstdio>

#include "chain/slot_rows.h"
#include "engine/chain_count.h"

namespace vantrel {

// Chain numbers index the per-chain records directly, so a chain count above kChains would reach
// past the last record.
static_assert(kChainCount <= StageTimer::kChains, "every chain needs a record of its own");
static_assert(pipeline_section::kCount <= StageTimer::kSections,
              "every section needs a cell");

namespace {

// The switch has no default label, so a compiler can warn when a new EngineWork value lacks a
// name; a value outside the enum falls through to "?".
const char* work_name(int32_t w) {
    switch (static_cast<EngineWork>(w)) {
        case EngineWork::PrepareChain: return "chain thread: block set-up (first: chain build)";
        case EngineWork::InputConversion: return "chain thread: input conversion";
        case EngineWork::OutputConversion: return "chain thread: output conversion";
        case EngineWork::OverlapAdd: return "collect thread: overlap-add into the rings";
        case EngineWork::PowerMeasurement: return "collect thread: BS.412 power measurement";
        case EngineWork::Monitors: return "collect thread: monitors";
    }
    return "?";
}

// Turns a nanosecond total into microseconds per block: 3,000,000 ns over 2 blocks gives 1500.
// With no blocks yet it gives 0 rather than dividing by zero.
double per_block(int64_t ns, int64_t blocks) {
    return blocks > 0 ? static_cast<double>(ns) * 1e-3 / static_cast<double>(blocks) : 0.0;
}

}  // namespace

// The suffix marks sections that are passed without waiting, so that a wait near zero isn't read
// as an uncontended ordered section.
std::string StageTimer::section_name(int32_t s) {
    const PipelineSectionRow& row = pipeline_section_row(s);
    std::string name = row.name;
    if (row.entry == SectionEntry::Passes) name += " (passed)";
    return name;
}

// The same operation can have a different name in each section: the slot row for the pair decides,
// and the generic operation name is used where no row exists.
const char* StageTimer::stage_name(int32_t s, StageOp op) {
    const SlotRow* row = slot_row(op, s);
    return row != nullptr ? row->timer_name : stage_op_name(op);
}

// A block counts once its busy time is recorded. This total is the divisor of every per-block
// figure in the table.
int64_t StageTimer::blocks() const {
    int64_t n = 0;
    for (const ChainTimes& t : chains_) n += t.busy.count;
    return n;
}

double StageTimer::busy_us_per_block() const {
    int64_t ns = 0;
    for (const ChainTimes& t : chains_) ns += t.busy.ns;
    return per_block(ns, blocks());
}

// Folds the section by operation cells of all chains into one row per stage name, then adds two
// rows for the busy time that no stage call accounts for.
std::vector<StageTimer::StageRow> StageTimer::stage_rows() const {
    struct Sum {
        const char* name;
        int64_t ns;
        int64_t count;
    };
    std::vector<Sum> sums;
    int64_t busy = 0;
    int64_t staged = 0;
    int64_t waited = 0;
    int64_t entries = 0;
    // Merges by the text of the name, not the pointer, so cells of different sections or chains
    // that share a name end up in one row.
    auto add = [&](const char* name, int64_t ns, int64_t count) {
        auto it = std::find_if(sums.begin(), sums.end(),
                               [&](const Sum& x) { return std::string(x.name) == name; });
        if (it == sums.end())
            sums.push_back({name, ns, count});
        else {
            it->ns += ns;
            it->count += count;
        }
    };
    for (const ChainTimes& t : chains_) {
        busy += t.busy.ns;
        for (int s = 0; s < kSections; ++s) {
            waited += t.wait[static_cast<std::size_t>(s)].ns;
            entries += t.wait[static_cast<std::size_t>(s)].count;
            for (int o = 0; o < kOps; ++o) {
                const Cell& cell = t.op[static_cast<std::size_t>(s)][static_cast<std::size_t>(o)];
                if (cell.count == 0) continue;
                add(stage_name(s, static_cast<StageOp>(o)), cell.ns, cell.count);
                staged += cell.ns;
            }
        }
    }
    if (blocks() > 0) {
        add("(waiting to enter pipeline sections)", waited, entries);
        // What remains of the busy time: 1000 us busy with 700 in stages and 200 waiting leaves
        // 100 here. The clamp keeps the row from going negative if the parts add up to more than
        // the busy total.
        add("(the driver between the stages)", std::max<int64_t>(busy - staged - waited, 0),
            blocks());
    }
    std::vector<StageRow> rows;
    const int64_t n = blocks();
    for (const Sum& x : sums) {
        StageRow r;
        r.name = x.name;
        // Can be a fraction: a stage called in 5 of 10 blocks shows 0.5. The share below is
        // relative to the chains' summed busy time, not to elapsed time.
        r.calls_per_block = n > 0 ? static_cast<double>(x.count) / static_cast<double>(n) : 0.0;
        r.us_per_block = per_block(x.ns, n);
        r.share = busy > 0 ? static_cast<double>(x.ns) / static_cast<double>(busy) : 0.0;
        rows.push_back(std::move(r));
    }
    // Most expensive first; the stable sort leaves rows of equal cost in the order they were first
    // met.
    std::stable_sort(rows.begin(), rows.end(), [](const StageRow& a, const StageRow& b) {
        return a.us_per_block > b.us_per_block;
    });
    return rows;
}

std::vector<StageTimer::SectionRow> StageTimer::section_rows() const {
    std::vector<SectionRow> rows;
    const int64_t n = blocks();
    // Starts at 1 because section number 0 means no section.
    for (int s = 1; s < kSections; ++s) {
        int64_t wait = 0;
        int64_t hold = 0;
        int64_t count = 0;
        for (const ChainTimes& t : chains_) {
            wait += t.wait[static_cast<std::size_t>(s)].ns;
            hold += t.hold[static_cast<std::size_t>(s)].ns;
            count += t.wait[static_cast<std::size_t>(s)].count;
        }
        // The number of recorded waits decides whether a section is listed, so one that was never
        // entered gets no row.
        if (count == 0) continue;
        SectionRow r;
        r.section = s;
        r.name = section_name(s);
        r.wait_us = per_block(wait, n);
        r.hold_us = per_block(hold, n);
        rows.push_back(std::move(r));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const SectionRow& a, const SectionRow& b) {
        return a.wait_us + a.hold_us > b.wait_us + b.hold_us;
    });
    return rows;
}

std::vector<StageTimer::WorkRow> StageTimer::work_rows() const {
    std::vector<WorkRow> rows;
    const int64_t n = blocks();
    for (int w = 0; w < kEngineWorkCount; ++w) {
        // The work's own count only decides whether it is listed. Its time is divided by the
        // chain's block count, which keeps these figures comparable with the stage rows.
        const Cell total = work_total(static_cast<EngineWork>(w));
        if (total.count == 0) continue;
        rows.push_back({work_name(w), per_block(total.ns, n)});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const WorkRow& a, const WorkRow& b) {
        return a.us_per_block > b.us_per_block;
    });
    return rows;
}

std::string StageTimer::table() const {
    std::string out;
    // Each row is formatted here and then appended. snprintf cuts a longer row at 159 characters,
    // which would also lose its newline, so allow for that when widening columns or names.
    char line[160];
    std::snprintf(line, sizeof line,
                  "  stage times over %lld blocks, chain threads busy %.1f us per block:\n",
                  static_cast<long long>(blocks()), busy_us_per_block());
    out += line;
    std::snprintf(line, sizeof line, "    %-44s %9s %12s %7s\n", "stage", "calls/blk", "us/block",
                  "% busy");
    out += line;
    for (const StageRow& r : stage_rows()) {
        std::snprintf(line, sizeof line, "    %-44s %9.2f %12.1f %6.1f%%\n", r.name.c_str(),
                      r.calls_per_block, r.us_per_block, 100.0 * r.share);
        out += line;
    }
    std::snprintf(line, sizeof line, "    %-44s %12s %12s\n", "pipeline section", "wait us/blk",
                  "hold us/blk");
    out += line;
    for (const SectionRow& r : section_rows()) {
        // The number, a space and the 41-wide name fill the same 44 columns as the heading's first
        // field (2 + 1 + 41).
        std::snprintf(line, sizeof line, "    %2d %-41s %12.1f %12.1f\n", r.section, r.name.c_str(),
                      r.wait_us, r.hold_us);
        out += line;
    }
    const std::vector<WorkRow> work = work_rows();
    if (!work.empty()) {
        // The 22-wide field spans the calls and time columns of the stage table (9 + 1 + 12), so
        // these times line up under its us/block.
        std::snprintf(line, sizeof line, "    %-44s %22s\n", "outside the stage driver",
                      "us/block");
        out += line;
        for (const WorkRow& r : work) {
            std::snprintf(line, sizeof line, "    %-44s %22.1f\n", r.name.c_str(), r.us_per_block);
            out += line;
        }
    }
    return out;
}

}  // namespace vantrel
