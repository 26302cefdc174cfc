// The stage timer's reading: readable stage names, the rows summed over the
// chain threads and the table the benchmark prints.
#include "chain/stage_timer.h"

#include <algorithm>
#include <cstdio>

#include "chain/stage_driver.h"

namespace vantrel {

static_assert(kChainCount <= StageTimer::kChains, "every chain needs a record of its own");
static_assert(pipeline_section::kCount <= StageTimer::kSections,
              "every section needs a cell");

namespace {

namespace ps = pipeline_section;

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

double per_block(int64_t ns, int64_t blocks) {
    return blocks > 0 ? static_cast<double>(ns) * 1e-3 / static_cast<double>(blocks) : 0.0;
}

}  // namespace

const char* StageTimer::section_name(int32_t s) {
    switch (s) {
        case ps::kPrechainStart: return "pre-chain start (noise reducer)";
        case ps::kDeclipperMeasure: return "declipper tilt search (passed)";
        case ps::kDeclipperHistory: return "declipper level history";
        case ps::kDeclipperWork: return "declipper rebuilding (passed)";
        case ps::kDeclipperHandOver: return "declipper hand-over, dequantiser set-up";
        case ps::kDequantiser: return "dequantiser rebuilding (passed)";
        case ps::kLateNoiseReducer: return "dequantiser hand-over, late noise reducer";
        case ps::kDelossifier: return "delossifier";
        case ps::kHoleFiller: return "hole filler";
        case ps::kHoleFillerWait: return "hole filler wait";
        case ps::kFmHiss: return "FM hiss removal";
        case ps::kNoiseGateSplit: return "noise gate band split (passed)";
        case ps::kNoiseGate: return "noise gate";
        case ps::kNoiseGateSum: return "noise gate recombination (passed)";
        case ps::kPrechainEnd: return "pre-chain end (output highpass, pre-gain)";
        case ps::kMultiplex: return "multiplex carriers and RDS";
        case ps::kPhaseRotator: return "phase rotator";
        case ps::kLowpassBefore: return "lowpass before the stereo stages";
        case ps::kStereoImage: return "stereo image";
        case ps::kStereoBoost: return "stereo boost";
        case ps::kStereoImageSecond: return "stereo image after the boost";
        case ps::kStereoDelay: return "stereo delay";
        case ps::kChannelDelay: return "fake stereo delay";
        case ps::kZadozer: return "ND";
        case ps::kPhaseEqualiser: return "phase equaliser";
        case ps::kAgc: return "AGC and level budget (ICN1)";
        case ps::kBassAgc: return "bass AGC (AG2)";
        case ps::kPostAgcAnalysis: return "post-AGC compressor analysis (passed)";
        case ps::kPostAgcCompressor: return "post-AGC compressor";
        case ps::kPostAgcGain: return "post-AGC compressor (gain computer)";
        case ps::kEqualiserAndMb2: return "equaliser and MB2";
        case ps::kTrueBassAnalysis: return "true bass analysis (passed)";
        case ps::kTrueBass: return "true bass and absolute highs";
        case ps::kMb3Split: return "MB3 band split (passed)";
        case ps::kMb3: return "MB3";
        case ps::kMb3Finish: return "MB3 output stage and band sum (passed)";
        case ps::kMb5Start: return "MB3 statistics, true bass lead-in before MB5";
        case ps::kTrueBassAnalysisBeforeMb5: return "true bass analysis before MB5 (passed)";
        case ps::kBeforeMb5: return "true bass and absolute highs before MB5";
        case ps::kMb5Split: return "MB5 band split (passed)";
        case ps::kMb5: return "MB5";
        case ps::kMb5Finish: return "MB5 output stage and band sum (passed)";
        case ps::kLowpassAndBassBoost: return "lowpass and bass boost";
        case ps::kSb1: return "SB1";
        case ps::kSb2: return "SB2";
        case ps::kIcn2Clip: return "ICN2 clip (passed)";
        case ps::kIcn2: return "ICN2";
        case ps::kIldp: return "bass protection (ILDP)";
        case ps::kPostHighpass: return "post highpass (LP2 ETC)";
        case ps::kLateRotator: return "phase rotator (LP2 ETC)";
        case ps::kPreEmphasis: return "pre-emphasis";
        case ps::kDeesser: return "de-esser";
        case ps::kBs412First: return "BS.412 first stage .. de-esser";
        case ps::kFinalStage: return "final stage (BS.412: clip, second stage)";
        case ps::kFinalClipper: return "final stage clipper";
        case ps::kOutputs: return "outputs";
        case ps::kEnd: return "end";
        case ps::kMainChainDone: return "main chain done";
        default: return "before the first section";
    }
}

const char* StageTimer::stage_name(int32_t s, StageOp op) {
    const SlotRow* row = slot_row(op, s);
    return row != nullptr ? row->timer_name : stage_op_name(op);
}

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
        add("(the driver between the stages)", std::max<int64_t>(busy - staged - waited, 0),
            blocks());
    }
    std::vector<StageRow> rows;
    const int64_t n = blocks();
    for (const Sum& x : sums) {
        StageRow r;
        r.name = x.name;
        r.calls_per_block = n > 0 ? static_cast<double>(x.count) / static_cast<double>(n) : 0.0;
        r.us_per_block = per_block(x.ns, n);
        r.share = busy > 0 ? static_cast<double>(x.ns) / static_cast<double>(busy) : 0.0;
        rows.push_back(std::move(r));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const StageRow& a, const StageRow& b) {
        return a.us_per_block > b.us_per_block;
    });
    return rows;
}

std::vector<StageTimer::SectionRow> StageTimer::section_rows() const {
    std::vector<SectionRow> rows;
    const int64_t n = blocks();
    for (int s = 1; s < kSections; ++s) {
        int64_t wait = 0;
        int64_t hold = 0;
        int64_t count = 0;
        for (const ChainTimes& t : chains_) {
            wait += t.wait[static_cast<std::size_t>(s)].ns;
            hold += t.hold[static_cast<std::size_t>(s)].ns;
            count += t.wait[static_cast<std::size_t>(s)].count;
        }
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
        std::snprintf(line, sizeof line, "    %2d %-41s %12.1f %12.1f\n", r.section, r.name.c_str(),
                      r.wait_us, r.hold_us);
        out += line;
    }
    const std::vector<WorkRow> work = work_rows();
    if (!work.empty()) {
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
