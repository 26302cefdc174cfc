// Processing speed as a multiple of real time (seconds of audio per second
// of wall time), the cost of one block and peak memory, on a generated
// programme-like stereo signal at 44100 Hz (60 s unless given), through the
// processing engine's entry for runs of samples as the front end drives it: priming
// with silence, the signal, then the flush of the chain's delay. Runs once
// per chain count, with exactly the processing stages named after --stages
// switched on (none: the default settings, every stage off), on top of the
// preset named after --preset, applied as the program applies it: "default"
// is the program's own choice without a settings file (Generic preset
// 0x1007), any other name is a -p catalogue name ("category/name").
//
// After each run it prints the chain threads' block timers: the mean busy
// time (the pre-chain and main chain of a block), the mean and median idle
// time (waiting for the next block) per chain thread over the last blocks
// the timers keep, each chain's first block (the start-up) left out.
// The processor time of the run (all threads) shows the work apart from the
// machine's load. With --stage-times a stage timer rides along on each run
// and a table follows the run's lines: per stage (summed over the chain
// threads, priming and flush included) the calls and microseconds per block
// and the share of the chain threads' busy time, per pipeline section the
// wait to enter it and the time a block holds it, and the engine's work
// outside the stage driver. Timing changes no output: the hash stays.
//
// Each run prints a hash of the processed output (the bytes of every output
// value from the first processed sample on), so a change that alters the
// sound shows as a changed hash; the hash does not depend on the chain count.
//
//   vantrel_bench [seconds] [chain counts...] [--preset=default|category/name] [--stages=name,...]
//                 [--stage-times]
//   (stage names: kStageSwitches)
//   e.g. vantrel_bench 60 1 2 4 7 --stages=agc
//        vantrel_bench 60 1 2 4 7 --preset=default
//        vantrel_bench 30 1 4 --preset=default --stage-times
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/settings_seam.h"
#include "platform/clock.h"
#include "presets/preset_catalogue.h"
#include "processor/engine_door.h"
#include "platform/fpu.h"
#include "platform/memory.h"
#include "platform/shown_text.h"
#include "tools/signal_gen.h"

namespace {

constexpr float kRate = 44100.0f;
constexpr int kPrimingSamples = 65536;

// FNV-1a over bytes, 64 bits.
struct OutputHash {
    uint64_t value = 14695981039346656037ull;
    void add(float v) {
        unsigned char bytes[sizeof v];
        std::memcpy(bytes, &v, sizeof v);
        for (unsigned char b : bytes) value = (value ^ b) * 1099511628211ull;
    }
};

// Feeds `count` interleaved samples (null: silence) in runs as the front end
// does; the outputs from the `skip`-th fed sample on go into `hash`.
void feed(const vantrel::RunEngine& engine, const int16_t* pcm, std::size_t count, int64_t& index,
          int64_t skip, OutputHash& hash) {
    constexpr std::size_t kRun = 4096;
    std::array<float, kRun> run{};
    for (std::size_t done = 0; done < count;) {
        const std::size_t n = std::min(kRun, count - done);
        for (std::size_t i = 0; i < n; ++i)
            run[i] = pcm != nullptr ? static_cast<float>(pcm[done + i]) : 0.0f;
        engine.process_run(run.data(), static_cast<int32_t>(n), kRate, index, 2048);
        for (std::size_t i = 0; i < n; ++i, ++index)
            if (index >= skip) hash.add(run[i]);
        done += n;
    }
}

// The stages --stages can switch on, by name: each entry writes the
// settings that switch its stage on.
struct StageSwitch {
    const char* name;
    void (*on)(const vantrel::EngineDoor& engine);
};

const StageSwitch kStageSwitches[] = {
    {"agc", [](const vantrel::EngineDoor& e) { e.chain_settings().pre_compressor.AgEnable = 1; }},
    {"declip",
     [](const vantrel::EngineDoor& e) {
         e.chain_settings().declipper.DcEnable = 1;
     }},  // DC of the pre-chain
    {"dequant",
     [](const vantrel::EngineDoor& e) {
         e.chain_settings().dequantizer.DqEnable = 1;
     }},  // DQ of the pre-chain
    // The post-AGC compressor on its spectral path (it runs behind the AGC),
    // its threshold 20 dB under the AGC's maximum volume so that it works.
    {"agcc",
     [](const vantrel::EngineDoor& e) {
         e.chain_settings().pre_compressor.AgEnable = 1;
         e.chain_settings().post_agc_params.enabled = 1;
         e.chain_settings().post_agc_params.compressor_type = 1;
         e.chain_settings().post_agc_params.threshold = 0.1f;
     }},
    // The singleband compressor SB2 on its spectral path, threshold -24 dBFS.
    {"sb2",
     [](const vantrel::EngineDoor& e) {
         e.chain_settings().singleband2_params.enabled = 1;
         e.chain_settings().singleband2_params.compressor_type = 1;
         e.chain_settings().singleband2_params.threshold = 2048.0f;
     }},
    {"final",
     [](const vantrel::EngineDoor& e) {
         e.chain_settings().final_limiter.FiLiEnab = 1;
         e.chain_settings().final_limiter.FiLiPrOn = 1;  // with its look-ahead limiter
     }},
    {"rotator",
     [](const vantrel::EngineDoor& e) {
         e.settings().PhEnable = 1;
         e.chain_settings().phase_rotator.PrEnable = 1;
     }},
    {"limit", [](const vantrel::EngineDoor& e) { e.chain_settings().common.HaEnab = 1; }},
    {"gate",
     [](const vantrel::EngineDoor& e) { e.chain_settings().noise_gate.NoisEnab = 1; }},  // NG ETC
    {"mb2", [](const vantrel::EngineDoor& e) { e.chain_settings().multiband.MbEnable = 1; }},
    // The band containers: MB3 and MB5 run their gain bands.
    {"mb3", [](const vantrel::EngineDoor& e) { e.chain_settings().multiband3.enabled = 1; }},
    {"mb5", [](const vantrel::EngineDoor& e) { e.chain_settings().multiband5.enabled = 1; }},
    {"nd", [](const vantrel::EngineDoor& e) { e.chain_settings().zadozer2.enabled = 1; }},
    // ICN2: "Singleband Compressor 2" of the new type (the gain computer)
    {"icn2",
     [](const vantrel::EngineDoor& e) { e.chain_settings().singleband2_params.enabled = 1; }},
    {"stboost",
     [](const vantrel::EngineDoor& e) {
         // ST: the stereo boost stage runs while MB2 is off
         e.settings().StEnable = 1;
         e.chain_settings().stereo_image[0].StBoosEn = 1;
     }},
    // The bass boost runs with "All bass/highs effects" (on by default).
    {"bass", [](const vantrel::EngineDoor& e) { e.chain_settings().bass_boost.BbEnable = 1; }},
    {"ildp",
     [](const vantrel::EngineDoor& e) {
         e.settings().LdEnab = 1;  // the bass protection runs with the extra loudness
         e.chain_settings().common.LdBsPrEn = 1;
     }},
    {"bs412",
     [](const vantrel::EngineDoor& e) {
         e.chain_settings().fm_encoder.FmEnab = 1;  // BS.412 limits the FM output
         e.chain_settings().bs412.B412On = 1;
     }},
    {"fm", [](const vantrel::EngineDoor& e) { e.chain_settings().fm_encoder.FmEnab = 1; }},
    {"sb1", [](const vantrel::EngineDoor& e) { e.chain_settings().singleband.SiEnab = 1; }},
    {"deesser",
     [](const vantrel::EngineDoor& e) {
         e.settings().LdEnab = 1;
         e.chain_settings().common.LdHiDees = 20000.0f;  // below 199999: on
     }},
    // The extra loudness: the clipper at "Multipath Stereo".
    {"extra", [](const vantrel::EngineDoor& e) { e.settings().LdEnab = 1; }},
    {"clipbass",
     [](const vantrel::EngineDoor& e) {
         e.chain_settings().clipper.LdBsEnab = 1;
     }},  // the clipper's bass protection
    {"hpf",
     [](const vantrel::EngineDoor& e) {
         e.settings().BpEnable = 1;  // the output highpass, 20 Hz
         e.settings().BpPlMode = 2;  // never phase linear: the recursive filter
     }},
    {"convolver",
     [](const vantrel::EngineDoor& e) {
         e.settings().PhEnable = 1;  // the rotator at 1024 samples: its short-latency form
         e.chain_settings().phase_rotator.PrEnable = 1;
         e.settings().GlobLate = 10;
     }},
    {"image",
     [](const vantrel::EngineDoor& e) {
         e.chain_settings().stereo_image[0].StAzimEn = 1;  // azimuth correction and a wider image
         e.chain_settings().stereo_image[0].StImagEn = 1;
         e.chain_settings().stereo_image[0].StImWidt = 1.5f;
     }},
    {"acr", [](const vantrel::EngineDoor& e) { e.chain_settings().stereo_delay.StDlOn = 1; }},
    {"fake",
     [](const vantrel::EngineDoor& e) {
         e.chain_settings().channel_delay.StAzFake = 1;
         e.chain_settings().channel_delay.StAzChan = 0.001f;  // 1 ms
     }},
    {"peq", [](const vantrel::EngineDoor& e) { e.chain_settings().phase_equalizer.PhEqOn = 1; }},
    {"eq", [](const vantrel::EngineDoor& e) { e.chain_settings().equalizer.EqOn = 1; }},
    // The delossifier: the pre-ringing killer and its hole filler.
    {"deloss", [](const vantrel::EngineDoor& e) { e.chain_settings().delossifier.DLPrEnab = 1; }},
    {"highs",
     [](const vantrel::EngineDoor& e) {
         e.chain_settings().deravovu_vorez.HiyfOn = 1;
     }},  // Deravovu Vorez
    {"dovo",
     [](const vantrel::EngineDoor& e) { e.chain_settings().dovo_duze.BiyfOn12 = 1; }},  // Dovo Duze
    // The collect thread's monitors (taps, meter, analyser), which the
    // program always runs.
    {"monitors", [](const vantrel::EngineDoor& e) { e.set_monitors_on(true); }},
};

// Switches on the stages named in the comma-separated list; false for a
// name it does not know.
bool switch_on(const vantrel::EngineDoor& door, const std::string& list) {
    std::size_t at = 0;
    while (at < list.size()) {
        const std::size_t end = std::min(list.find(',', at), list.size());
        const std::string name = list.substr(at, end - at);
        at = end + 1;
        if (name.empty()) continue;
        const auto it = std::find_if(std::begin(kStageSwitches), std::end(kStageSwitches),
                                     [&](const StageSwitch& s) { return name == s.name; });
        if (it == std::end(kStageSwitches)) return false;
        it->on(door);
    }
    return true;
}

std::string stage_names() {
    std::string names;
    for (const StageSwitch& s : kStageSwitches)
        names += (names.empty() ? "" : ", ") + std::string(s.name);
    return names;
}

// Processor time of every thread of the process so far (user and system).
double cpu_seconds() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
           static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) * 1e-6;
}

// Where the preset comes from: none, the default preset, or a catalogue row.
struct PresetChoice {
    bool any = false;
    bool is_default = false;
    vantrel::CommandLineOptions row;  // the -p selection
};

void apply_preset(vantrel::ProcessingEngine& engine, vantrel::PresetCatalogue& catalogue,
                  const PresetChoice& p) {
    if (!p.any) return;
    vantrel::SettingsSeam seam(engine);
    if (p.is_default)
        seam.apply_default_preset(catalogue);
    else
        seam.apply_preset_by_index(catalogue, p.row.preset_category, p.row.preset_row);
    seam.read_from_state();
}

// The chain threads' block timers: mean busy and idle time and the median
// idle time per block, in microseconds, over the blocks each timer's history
// holds (the chain's first block left out; see summarise_block_timer), as
// lines of text.
std::string block_timer_lines(const vantrel::EngineDoor& door, int chains) {
    std::string lines;
    const double us_per_tick = 1e6 / static_cast<double>(vantrel::perf_frequency());
    for (int c = 0; c < chains; ++c) {
        const vantrel::BlockTimerSummary s = door.block_timer(c);
        if (s.blocks == 0) continue;
        char line[160];
        std::snprintf(line, sizeof line,
                      "  chain thread %d: busy %.1f us, idle %.1f us (median %.1f us) per block "
                      "(last %d blocks)\n",
                      c, s.busy_mean * us_per_tick, s.idle_mean * us_per_tick,
                      s.idle_median * us_per_tick, s.blocks);
        lines += line;
    }
    return lines;
}

// The refusal of a --preset that names no preset, or more than one.
int refuse_preset(const char* preset) {
    std::fprintf(stderr, "vantrel_bench: no unique preset for --preset=%s\n",
                 vantrel::shown_text(preset).c_str());
    return 1;
}

}  // namespace

// The heap's arenas bounded as the program bounds them, before any thread
// starts (platform/memory.h).
[[maybe_unused]] const bool kHeapArenasBounded = (vantrel::bound_heap_arenas(), true);

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    if (!(seconds > 0 && seconds <= 3600)) {
        std::fprintf(stderr, "vantrel_bench: seconds must be in (0, 3600]\n");
        return 1;
    }
    std::vector<int> chain_counts;
    std::string stages;
    const char* preset = nullptr;
    bool stage_times = false;
    for (int i = 2; i < argc; ++i) {
        if (std::strncmp(argv[i], "--stages=", 9) == 0)
            stages = argv[i] + 9;
        else if (std::strcmp(argv[i], "--stage-times") == 0)
            stage_times = true;
        else if (std::strncmp(argv[i], "--preset=", 9) == 0)
            preset = argv[i] + 9;
        else {
            char* end = nullptr;
            const long chains = std::strtol(argv[i], &end, 10);
            if (end == argv[i] || *end != '\0' || chains < 1 || chains > 7) {
                std::fprintf(stderr,
                             "vantrel_bench: a chain count must be a whole number from 1 to 7, "
                             "not \"%s\"\n",
                             vantrel::shown_text(argv[i]).c_str());
                return 1;
            }
            chain_counts.push_back(static_cast<int>(chains));
        }
    }
    if (chain_counts.empty()) chain_counts = {1, 2, 4, 7};

    vantrel::enable_flush_to_zero();
    const vantrel::RunTransforms transforms;  // the run's FFT set-ups, released when it returns
    vantrel::PresetCatalogue catalogue;
    PresetChoice choice;
    if (preset != nullptr) {
        choice.any = true;
        choice.is_default = std::strcmp(preset, "default") == 0;
        if (!choice.is_default) {
            const vantrel::ParseOutcome o =
                vantrel::select_preset("--preset", preset, catalogue, choice.row, stderr);
            if (!o.proceed || !choice.row.preset_selected()) return refuse_preset(preset);
        }
    }
    const auto pcm = vantrel::siggen::programme(static_cast<int>(kRate), seconds);
    std::string preset_name = "none";
    if (choice.is_default)
        preset_name = "default (Generic 0x1007)";
    else if (choice.any)
        preset_name = vantrel::console_text(
            std::string(catalogue.category(choice.row.preset_category).name) + "/" +
            catalogue.row(choice.row.preset_category, choice.row.preset_row).name);
    std::printf("signal: %.0f s programme, 44100 Hz stereo; preset: %s; stages switched on: %s\n",
                seconds, preset_name.c_str(),
                stages.empty() ? "none" : vantrel::shown_text(stages).c_str());
    for (int chains : chain_counts) {
        OutputHash hash;
        double wall = 0;
        double cpu = 0;
        int64_t blocks = 0;
        int32_t hop = 0;
        std::string timer_lines;
        // Outlives the engine: it is read once the chain threads have stopped.
        std::unique_ptr<vantrel::StageTimes> stage_timer;
        if (stage_times) stage_timer = std::make_unique<vantrel::StageTimes>();
        {
            const vantrel::RunEngine engine(transforms.specs());
            const vantrel::EngineDoor door = engine.door();
            door.attach_stage_times(stage_timer.get());
            apply_preset(engine.engine(), catalogue, choice);
            door.settings().GlobTHRD = chains;
            door.seed_input_offset(1);
            door.set_monitors_on(false);  // unless --stages names them
            if (!switch_on(door, stages)) {
                std::fprintf(stderr, "vantrel_bench: unknown stage in --stages=%s (%s)\n",
                             vantrel::shown_text(stages).c_str(), stage_names().c_str());
                return 1;
            }
            const double cpu0 = cpu_seconds();
            const auto t0 = std::chrono::steady_clock::now();
            int64_t index = 0;
            feed(engine, nullptr, kPrimingSamples, index, INT64_MAX, hash);
            // The processed signal starts a chain delay after it went in.
            const int64_t first = index + engine.chain_delay();
            feed(engine, pcm.data(), pcm.size(), index, first, hash);
            feed(engine, nullptr, static_cast<std::size_t>(engine.chain_delay()), index, first,
                 hash);
            wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            cpu = cpu_seconds() - cpu0;
            blocks = door.blocks_fed();
            hop = door.hop_frames();
            timer_lines = block_timer_lines(door, chains);
        }
        // The cost of one block (every thread's work on it), for comparing
        // stages and chain counts.
        std::printf(
            "chains %d: wall %.3f s, speed %.1fx real time, %.1f us per block of %d frames, cpu "
            "%.3f s (output hash %016llx)\n",
            chains, wall, seconds / wall,
            blocks > 0 ? wall * 1e6 / static_cast<double>(blocks) : 0.0, hop, cpu,
            static_cast<unsigned long long>(hash.value));
        std::fputs(timer_lines.c_str(), stdout);
        if (stage_timer != nullptr) std::fputs(stage_timer->table().c_str(), stdout);
    }
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("peak memory: %.1f MiB\n", ru.ru_maxrss / 1024.0);
    return 0;
}
