#include "processor/processing_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/block_helpers.h"
#include "engine/error_slot.h"
#include "engine/fft_specs.h"
#include "modules/restore/delossifier.h"
#include "modules/stereo/equalizer.h"
#include "chain/processing_chain.h"
#include "chain/statistics_sources.h"
#include "platform/clock.h"
#include "output/test_signal_generator.h"
#include "platform/env.h"

namespace vantrel {

namespace {

constexpr float kInputOffsetScale = 1.5258789e-14f;  // (r & 0xFFFF) x this < 5e-10
// A fixed seed, not the clock: the same input and settings give the same
// output on every run (the stages that normalise to a band's own level hear
// the offset, so another seed moves samples by up to a dozen steps). The
// generator is the engine's own, so nothing else that draws numbers moves it.
constexpr uint32_t kInputOffsetSeed = 1;
// The output level of the loudness passes' first pass (run mode 1), which
// the front end multiplies by 128 again: the two cancel, so the stored
// programme is the chain's output at its own level, which the loudness
// measurement and the later passes take it to be; the front end's factor
// alone would store it 42 dB too loud.
constexpr float kFirstPassLevel = 1.0f / 128.0f;
constexpr std::size_t kCompositeThreadStack = 64 * 1024;

// Copies `text` into a fixed text field, cut to the field less its
// terminator.
template <std::size_t N>
void copy_capped(std::array<char, N>& field, const std::string& text) {
    const std::size_t n = std::min(text.size(), N - 1);
    std::memcpy(field.data(), text.data(), n);
    field[n] = '\0';
}

// The chain and collect threads read what the configuration publishes
// while they run; a value that did not change is not written again, so an
// unchanged configuration never touches what they read.
template <typename T>
void publish(T& field, const T& value) {
    if (!(field == value)) field = value;
}

}  // namespace

AlignedObject<ProcessingEngine> make_processing_engine(const FftSpecs* transforms,
                                                       const ThreadFaults& faults) {
    return make_aligned_object<ProcessingEngine>(transforms, faults);
}

// ------------------------------------------------------------ construction

ProcessingEngine::ProcessingEngine(const FftSpecs* fft_specs, const ThreadFaults& faults)
    : transforms(fft_specs) {
    // A part that cannot get its memory fails the whole engine at once,
    // rather than leaving that module's slot empty: a chain with a stage
    // silently missing would put other audio on air than its settings ask
    // for, while this way the run stops with a clear message and exit code 1.
    const BuildingProcessingObjects building;
    try {
        // Each framework starts its collect thread; the live one also its
        // first chain's thread.
        framework1.emplace(kLiveFramework, transforms, faults);
        framework2.emplace(kTwoChainFramework, transforms, faults);
        settings.FmAlways = 0;
        allocate_work_buffers();
        for (auto& name : recent_files) name[0] = '\0';
        reset_to_defaults(true);
        // The values construction leaves in the settings block.
        settings.affinity = default_affinity_table();
        settings.run_mode = 3;
        settings.r128_gain = 1.0f;
        settings.progress_accumulator = 0.0f;
        composite.analyser = std::make_unique<CompositeAnalyser>(context.contexts[0]);
        composite.analysis_input = std::make_unique<float[]>(CompositeAnalyser::kInputCapacity);
        composite.flag = 0;
        // The analysis thread starts once its analyser and input exist. No
        // test pins this order. A test could see it (the tests' EngineProbe
        // reads `composite` the moment the constructor returns, and a
        // replaced operator new could log the analyser's allocation against
        // the thread's start), but such a test would only restate the
        // lines above. Nothing the program does tells the two orders apart:
        // the thread's first act is to wait for a request, the command-line
        // road never makes one, and the only wake-up is the stop at
        // teardown, long after the constructor has returned. So no output
        // differs, and a race detector finds no shared access to flag.
        start_composite_thread();
        // Refined by the processor count in apply_startup_defaults.
        settings.GlobRefA = more_than_two_cores != 0 ? 0 : 1;
        settings.GlobTHRD = 1;
        framework1->set_test_signals(std::make_unique<TestSignalGenerator>(
            &chain_settings.test_signals, context.contexts[2]));
        framework2->set_test_signals(
            std::make_unique<TestSignalGenerator>(nullptr, context.contexts[3]));
        settings.StEnable = 1;
        settings.PhEnable = 1;
        settings.BHEnable = 1;
        copy_capped(settings.WebWhite, "127.0.0.1/32");
        settings.GlobGWHH = 1;
        for (int i = 0; i < 2; ++i) {
            stream_formats[i] = std::make_unique<StreamFormat>();
            init_buffer_set(*stream_formats[i], nullptr, nullptr);
        }
        for (int i = 0; i < 2; ++i) {
            side_fft_blocks[i] = std::make_unique<WindowedFftBlock>(context.contexts[0]);
            side_band_filters[i] = std::make_unique<SpectralFilterModule>(14, 0, 0, uint8_t{0});
            side_band_filters[i]->attach_context(context.contexts[0]);
        }
        rds_encoder = std::make_unique<RdsEncoder>();
        output_rms_meter = std::make_unique<OutputRmsMeter>();
        mpx_encoder = std::make_unique<MpxEncoder>(context.contexts[0], context.contexts[1]);
        for (auto& tilt : tilt_filters) tilt = std::make_unique<TiltFilter>();
        tap_set = std::make_unique<TapSet>(context);
        curve_rotator = std::make_unique<PhaseRotator>(&chain_settings.phase_rotator);
        settings.AmAsymFM = 0;
        // Its constructor builds the first chain and starts its workers,
        // which share the live framework's processor places with its chain
        // threads: as many as the CPU threads set so far allow, until the
        // first configuration update sets those of the settings.
        framework1->run_budget()->set_places(2 * settings.GlobTHRD);
        chain =
            make_aligned_object<ProcessingChain>(transforms, &settings.affinity, &chain_settings,
                                                 kLiveChainLayout, framework1->run_budget());
        stream_formats[2] = std::make_unique<StreamFormat>();
        init_buffer_set(*stream_formats[2], nullptr, nullptr);
        offset_random.seed(kInputOffsetSeed);
        // The chain works on the live framework's blocks; the two-chain
        // one runs only its collect thread.
        framework1->attach({chain.get(), &chain_config, &chain_settings, &stream_slots});
        framework2->attach({nullptr, &chain_config, &chain_settings, &stream_slots});
        chain->attach_engine_encoders(mpx_encoder.get(), rds_encoder.get(), &rds_station);
        apply_startup_defaults();
    } catch (...) {
        // Whatever was built is taken down the same way as at the end.
        teardown();
        throw;
    }
}

void ProcessingEngine::allocate_work_buffers() {
    auto* block =
        static_cast<float*>(aligned_alloc64(sizeof(float) * kBlockMemoryFloats));  // zeroed
    if (block == nullptr) throw std::bad_alloc();
    // The block memory first, so that the teardown frees it when a work
    // buffer cannot be had.
    for (auto& pair : context.contexts) pair = ModuleContextPair{nullptr, nullptr, transforms};
    context.contexts[0].block_memory = block;
    for (auto& pair : context.contexts) pair.fft_work = allocate_fft_work_buffer(transforms);
}

void ProcessingEngine::reset_to_defaults(bool full) {
    settings.reset_to_defaults(chain_settings, full);
    input_tilt_on = 0;
    output_tilt_on = 0;
    if (full) {
        composite.flag = 0;
        stream_slots.reset_levels();
        // The stream's two level limits are held above their floors (after
        // reset_levels they already are: the floors keep them as they are).
        stream_slots.hold_level_limits();
    }
}

void ProcessingEngine::apply_startup_defaults() {
    // On the text: "0" and "01" count as more than two.
    settings.more_than_one_core = 0;
    more_than_two_cores = 0;
    const std::string processors = processor_count_text();
    if (processors != "1") {
        settings.more_than_one_core = 1;
        if (processors != "2") more_than_two_cores = 1;
    }
    settings.GlobRefA = more_than_two_cores != 0 ? 0 : 1;
    const std::optional<std::string> folder = user_folder();
    std::string path_1;
    std::string path_2;
    if (folder.has_value()) {
        copy_capped(settings.profile_folder, *folder);
        path_1 = join_path(*folder, kDefaultSettingsFileName);
        path_2 = path_1;
    } else {
        settings.profile_folder[0] = '\0';
        path_1 = kDefaultSettingsFileName;
        path_2 = kDefaultSettingsFileName;
    }
    copy_capped(settings_path_1, path_1);
    copy_capped(settings_path_2, path_2);
    if (rds_encoder != nullptr) {
        rds_encoder->set_ps_spec(kDefaultPsSpec, 0, 0);
        rds_encoder->set_rt_spec(kDefaultRtSpec, 0, 0);
    }
}

// ------------------------------------------------------------ the composite-analysis thread

void ProcessingEngine::start_composite_thread() {
    // Cleared before the thread runs: a stop asked for at once is not lost.
    composite.stop_flag.store(0);
    composite.done_event.set();  // a first requester does not wait
    composite.request_event.reset();
    composite.thread.start(kCompositeThreadName, kCompositeThreadStack,
                           [this] { composite_analyser_loop(); });
}

void ProcessingEngine::composite_analyser_loop() {
    for (;;) {
        composite.request_event.wait();
        if (composite.stop_flag.load() == 0 && composite.analyser != nullptr &&
            rds_encoder != nullptr) {
            const int32_t n =
                std::clamp(composite.analysis_count, 0, CompositeAnalyser::kInputCapacity);
            // Whether to queue the subcarrier's cosine is the shared
            // encoder's, as its settings stand at the request; the block
            // lengths are the engine's, as its configuration tick wrote them.
            const bool quadrature =
                mpx_encoder != nullptr && mpx_encoder->needs_quadrature_carrier();
            composite.analyser->analyse_block(composite.analysis_input.get(), n,
                                              composite.analysis_rate, *rds_encoder,
                                              composite.lengths, quadrature);
        }
        composite.done_event.set();
        if (composite.stop_flag.load() != 0) break;
    }
}

void ProcessingEngine::stop_composite_thread() {
    if (!composite.thread.running()) return;
    composite.stop_flag.store(1);
    composite.request_event.set();
    composite.thread.join();
}

// ------------------------------------------------------------ teardown

ProcessingEngine::~ProcessingEngine() { teardown(); }

void ProcessingEngine::teardown() {
    // The stream slots stop first: about a second at most when a slot
    // stays busy.
    stream_slots.reset();
    // Every thread stops before anything it uses goes: the composite
    // analysis, then both frameworks' chain and collect threads (they run
    // the chain's modules and write the taps, the tilt filter and the
    // statistics), then the chain's workers with the chain.
    stop_composite_thread();
    framework2.reset();
    framework1.reset();
    chain.reset();
    for (auto& pair : context.contexts) {
        free_fft_work_buffer(pair.fft_work);
        pair.fft_work = nullptr;
    }
    aligned_free64(context.contexts[0].block_memory);
    context.contexts[0].block_memory = nullptr;

    // The sub-objects, the settings, the stream slots and the statistics go
    // with the members.
}

// ------------------------------------------------------------ the front end's interface

bool ProcessingEngine::processing_stopped() const {
    return (framework1 && framework1->has_failed()) || (framework2 && framework2->has_failed()) ||
           error_slot().stopped.load() != 0;
}

int32_t ProcessingEngine::chain_delay() const {
    if (!framework1.has_value()) return config.chain_delay;
    const Framework& fw = *framework1;
    const int32_t further_chains = fw.chains_in_use() - 1;
    return config.chain_delay + further_chains * fw.hop_frames() * std::max(1, fw.channel_count());
}

int32_t ProcessingEngine::longest_chain_delay() const {
    if (!framework1.has_value()) return config.chain_delay;
    const Framework& fw = *framework1;
    return config.chain_delay +
           (kMaxFrameworkChains - 1) * fw.hop_frames() * std::max(1, fw.channel_count());
}

// The composite leaves the chain with the programme, block for block, but
// its RDS does not take the programme's way: the encoder's signal is made
// for a block's samples before the stages run on them, waits the RDS band
// limiter's frame (WindowedFftBlock::kSize samples of the tap rate), and
// the encoder starts a group's first bit one bit after it counts the group.
// The programme, against which the output is aligned, is held back by the
// stages that hold it: the chain's own delay (a block and what the stages
// hold, both channels, at the input rate) less the block. (The further
// chains in use delay both alike.)
double ProcessingEngine::rds_air_delay() const {
    if (config.base_rate <= 0.0f || config.tap_rate <= 0.0f || config.block_base <= 0) return 0.0;
    const double base = config.base_rate;
    const double held = static_cast<double>(config.chain_delay) /
                            (2.0 * static_cast<double>(std::max(1, config.decimation_factor))) -
                        static_cast<double>(config.block_base);
    const double limiter = static_cast<double>(WindowedFftBlock::kSize) / config.tap_rate;
    const double bit = GroupCounter::kSecondsPerGroup / 104.0;
    return limiter - held / base + bit;
}

void ProcessingEngine::set_r128(int32_t run_mode, float gain) {
    settings.run_mode = run_mode;
    settings.r128_gain = gain;
    config.config_pending = 1;  // the switches that follow the run mode are derived again
}

ConfigTargets ProcessingEngine::config_targets() {
    ConfigTargets t;
    t.input_tilt[0] = tilt_filters[0].get();
    t.input_tilt[1] = tilt_filters[1].get();
    for (int i = 0; i < 2; ++i) {
        t.side_fft_blocks[i] = side_fft_blocks[i].get();
        t.side_band_filters[i] = side_band_filters[i].get();
    }
    t.tap_set = tap_set.get();
    t.processing_format = stream_formats[0].get();
    t.base_format = stream_formats[1].get();
    t.mpx_encoder = mpx_encoder.get();
    // The meter's rate goes to the collect thread with the monitor switches.
    t.output_rms_meter = nullptr;
    t.stream_slots = &stream_slots;
    t.rds = rds_encoder.get();
    t.statistics_base_rate = &statistics.sample_rate;
    t.delossifier_extra_length = Delossifier::kDelay;
    t.delossifier_longest = Delossifier::kMaxDelay;
    t.phase_equalizer_latency = &phase_equalizer_latency;
    return t;
}

void ProcessingEngine::process_sample(float& sample, float rate, uint8_t tick, int32_t channel) {
    if (channel < 0 || channel >= kFrameChannels) return;
    take_sample(*framework1, sample, rate, tick != 0, channel);
}

void ProcessingEngine::process_run(float* samples, int32_t count, float rate, int64_t first_index,
                                   int32_t tick_interval) {
    if (samples == nullptr || count <= 0) return;
    Framework& fw = *framework1;
    // The index of the next sample with the tick (none: past the run).
    const int64_t end = first_index + count;
    int64_t next_tick = end;
    if (tick_interval > 0) {
        const int64_t r = floor_mod(first_index, tick_interval);
        next_tick = r == 0 ? first_index : first_index + (tick_interval - r);
    }
    int64_t index = first_index;
    for (int32_t i = 0; i < count; ++i, ++index) {
        const bool tick = index == next_tick;
        if (tick) next_tick += tick_interval;
        take_sample(fw, samples[i], rate, tick, static_cast<int>(index & 1));
    }
}

[[gnu::always_inline]] inline void ProcessingEngine::take_sample(Framework& fw, float& sample,
                                                                 float rate, bool tick, int c) {
    // A tiny offset per stereo pair keeps silence out of the denormal range.
    if (c == 0) {
        input_offset = static_cast<float>(offset_random.next() & 0xFFFF) * kInputOffsetScale;
        if (tick || config.config_pending != 0 || config.update_every_sample != 0) {
            flush_input_taps();  // the update may set the recorders' rates
            const bool requested = config.config_pending != 0;
            update_configuration(config, settings, chain_settings, config_targets(), rate);
            publish_configuration(fw, rate, requested);
        }
    }
    internal_sample_count += config.internal_per_input;
    const float x_raw = sample + input_offset;
    float x = x_raw;
    const bool gains_on = (settings.run_mode & 1) != 0;
    if (c < 2) {
        if (gains_on) {
            x = x * config.input_gains[c];
            // The input tilt filter (the first one serves both channels);
            // channel 0 is recorded before and after it.
            if (input_tilt_on != 0 && config.input_tilt_lock == 0 && tilt_filters[0] != nullptr) {
                if (c == 0) {
                    write_tap(TapSet::kInputBeforeTiltSlot, x);
                    x = tilt_filters[0]->process(x, 0);
                    write_tap(TapSet::kInputAfterTiltSlot, x);
                } else {
                    x = tilt_filters[0]->process(x, 1);
                }
            }
        }
        stage_input_taps(c, x_raw, x);
    } else if (gains_on) {
        x = x * config.input_gains[c];
    }
    // The chain's switch record is rebuilt with every configuration
    // update (publish_configuration): everything it is made of changes only
    // there, so rebuilding it for every sample would only repeat the same
    // values.
    in_frame[c] = x;
    side_frame[c] = 0.0f;
    // The loudness passes' first pass takes the output at 1/128 of its level
    // and stores 128 times it: the stored programme is the chain's output.
    sample = settings.run_mode == 1 ? out_frame[c] * kFirstPassLevel : out_frame[c];
    if (c == 1) {
        if (transmitter_tap_on != 0) transmitter_returned = transmitter_pending;
        pair_hand_off(fw);
    }
}

inline void ProcessingEngine::stage_input_taps(int c, float raw, float conditioned) {
    int32_t& n = tap_staged[static_cast<std::size_t>(c)];
    tap_stage_raw[static_cast<std::size_t>(c)][static_cast<std::size_t>(n)] = raw;
    tap_stage_conditioned[static_cast<std::size_t>(c)][static_cast<std::size_t>(n)] = conditioned;
    if (++n >= kTapStageFrames) flush_input_taps();
}

void ProcessingEngine::flush_input_taps() {
    for (int c = 0; c < 2; ++c) {
        int32_t& n = tap_staged[static_cast<std::size_t>(c)];
        if (n == 0) continue;
        if (tap_set != nullptr) {
            // The raw input, the conditioned input and its view, x 0.5.
            const float* raw = tap_stage_raw[static_cast<std::size_t>(c)].data();
            const float* conditioned = tap_stage_conditioned[static_cast<std::size_t>(c)].data();
            if (TapRecorder* r = tap_set->recorder(TapSet::kInputTapSlot + c))
                r->push_values(raw, n, 0.5f);
            // The gained input and the input view record the same values:
            // converted once.
            TapRecorder* gained = tap_set->recorder(TapSet::kGainedInputTapSlot + c);
            TapRecorder* view = tap_set->recorder(TapSet::kInputViewTapSlot + c);
            if (gained != nullptr || view != nullptr) {
                tap_words(conditioned, n, 0.5f, tap_stage_words.data());
                if (gained != nullptr) gained->push_words(tap_stage_words.data(), n);
                if (view != nullptr) view->push_words(tap_stage_words.data(), n);
            }
        }
        n = 0;
    }
}

void ProcessingEngine::publish_configuration(Framework& fw, float rate, bool requested) {
    const EngineConfig& k = config;
    side_steps = k.decimation_factor == 4 ? 1 : k.decimation_factor == 2 ? 2 : 4;
    composite.lengths.store(k.analysis_block_proc, k.analysis_block_base);

    // The chain's switches first: the update takes the composite clipping
    // switch up from its pending twin here, and the multiplex flags below
    // publish the switch the record now carries, so that every block gets
    // the same switch in its record and in its multiplex step. The chains
    // get the switch record as a copy with each block, and the chain sets
    // its modules up again when its number changes (a changed record or a
    // requested update).
    if (stream_formats[0] != nullptr)
        fill_chain_config(config, settings, chain_settings, chain_config, *stream_formats[0],
                          requested);

    FrameworkSettings f;
    // A chain thread and its worker for each of the "CPU threads".
    const int32_t cpu_threads = std::clamp(settings.GlobTHRD, 1, kMaxFrameworkChains);
    f.chain_count = chains_for_cpu_threads(settings.GlobTHRD);
    f.processor_places = 2 * cpu_threads;
    f.geometry = block_config_from(k, rate);
    f.mpx_on = chain_settings.fm_encoder.FmEnab;
    f.fm_chain = k.fm_chain;
    f.side_channels_on =
        static_cast<uint8_t>(config.side_channel_on[0] != 0 || config.side_channel_on[1] != 0);
    f.mpx_flags.composite_clip_on = chain_config.composite_clip_on;
    f.mpx_flags.stereo_encoder = k.stereo_encoder;
    f.mpx_flags.rds_generation = k.rds_generation;
    f.mpx_flags.overdrive_on = k.overdrive_on;
    f.composite_4x_flag = k.composite_loudness;
    // A later loudness pass processes a result that already had the post
    // amplifier: it is not applied a second time.
    f.post_gain = (settings.run_mode & 1) != 0 ? settings.MainPosA : 1.0f;
    f.output1_flag = first_output_flag;
    f.mpx_audio_share = is_on(chain_config.composite_clip_on) ? 1.0f : k.audio_share;
    const AffinityPair& collect = settings.GlobACol();
    const AffinityPair& feed = settings.GlobAInp();
    f.collect_affinity = AffinitySetting{collect.list_code, collect.mask};
    f.feed_affinity = AffinitySetting{feed.list_code, feed.mask};
    f.tilt_on = output_tilt_on;
    // The monitors of the collect thread: the meter reads the third output
    // when the pre-emphasis runs but the first output is not pre-emphasised;
    // the spectrum display follows the RF view.
    const bool preemphasis =
        chain_settings.fm_encoder.FmPreOn != 0 && chain_settings.pre_emphasis[0].FmPreTm >= 0.0f;
    f.monitor.meter_on = output_meter_on;
    f.monitor.meter_from_third = preemphasis && k.preemph_output == 0 ? 1 : 0;
    f.monitor.analyser_on = k.view_rf;
    f.monitor.meter = output_rms_meter.get();
    f.monitor.meter_rate = k.meter_rate;
    f.taps = tap_set.get();
    f.tilt = tilt_filters[2].get();
    if (k.output_override_on == 0) {
        f.output_state = 2;
    } else {
        const int32_t m = k.output_override_mode;
        f.output_state = m == 2 ? 0 : (m >= 3 && m <= 6) ? 2 : 1;
    }
    fw.configure(f);
    if (TestSignalGenerator* generator = fw.test_signal_generator()) {
        // The AM asymmetry's peak scales and headroom while the AM output
        // is active, and the share of the deviation RDS and pilot take.
        TestSignalGenerator& t = *generator;
        const bool am = k.am_path != 0;
        publish(t.positive_scale, am ? chain_config.asym_gain_1 : 1.0f);
        publish(t.negative_scale, am ? chain_config.asym_gain_2 : 1.0f);
        publish(t.asymmetry_headroom, am ? chain_config.asym_gain_3 : 1.0f);
        publish(t.asymmetry_active, k.am_path);
        publish(t.subcarrier_share,
                (chain_settings.fm_encoder.FmRdsVol + chain_settings.fm_encoder.FmPilVol) * 0.01f);
    }
}

void ProcessingEngine::side_channel_step(Framework& fw) {
    if (config.side_channel_on[0] == 0 && config.side_channel_on[1] == 0) {
        fw.append_silent_side_values(side_steps);
        return;
    }
    constexpr float kTwoPi = 6.28318548f;
    const float inv_tap_rate = config.inv_tap_rate;
    const float low = settings.FmScaLow;
    const float frequency[2] = {settings.FmSca1Fr, settings.FmSca2Fr};
    const float volume[2] = {settings.FmSca1Vo, settings.FmSca2Vo};
    for (int step = 0; step < side_steps; ++step) {
        float total = 0.0f;
        for (int n = 0; n < 2; ++n) {
            if (config.side_channel_on[static_cast<std::size_t>(n)] == 0) continue;
            WindowedFftBlock* audio = side_fft_blocks[static_cast<std::size_t>(n)].get();
            SpectralFilterModule* band = side_band_filters[static_cast<std::size_t>(n)].get();
            if (audio == nullptr || band == nullptr) continue;
            const float y = audio->process_sample(side_frame[static_cast<std::size_t>(n)]);
            float& phase = side_phase[static_cast<std::size_t>(n)];
            float out = std::sin(phase) * 327.68f * volume[n];
            phase += (y * low * 3.0517578e-05f + frequency[n]) * kTwoPi * inv_tap_rate;
            if (phase > kTwoPi) phase -= kTwoPi;
            band->stream_value(out);
            float constant = 1.0f;
            band->stream_value(constant);  // the band filter takes value pairs
            total += out;
        }
        // Nothing is written past the buffer when more values fall between
        // two of the chains' resets than it holds.
        fw.append_side_value(total);
    }
}

void ProcessingEngine::pair_hand_off(Framework& fw) {
    if (config.side_channel_on[0] == 0 && config.side_channel_on[1] == 0)
        fw.append_silent_side_values(side_steps);
    else
        side_channel_step(fw);
    startup_phase = 0;
    const FrameStep step = fw.exchange_frame(in_frame.data(), out_frame.data());
    if (step.handed_on) {
        // The input recorders mark where this block's input ended, so that
        // their display window follows the block through the chain.
        if (tap_set != nullptr) {
            flush_input_taps();
            for (int r = TapSet::kInputTapSlot; r <= TapSet::kInputBeforeTiltSlot + 1; ++r)
                if (TapRecorder* t = tap_set->recorder(r)) t->set_mark(step.block_slot);
        }
        blocks_fed += 1;
    }
    if (transmitter_tap_on != 0) {
        // The frames of the FM output that belong to this frame.
        transmitter_frames =
            std::clamp(config.internal_factor / std::max(config.decimation_factor, 1), 1,
                       kMaxTransmitterFrames);
        fw.read_transmitter(transmitter_pending.data(), transmitter_frames, step.delivering);
    }
    frames_since_stats += 1;
    run_statistics(fw);
}

void ProcessingEngine::run_statistics(Framework& fw) {
    if (!fw.take_block_done()) return;
    const int32_t hop_input = std::max(1, config.hop_base * config.decimation_factor);
    while (frames_since_stats >= hop_input) {
        const int32_t n = std::max(1, std::min(frames_since_stats, hop_input));
        statistics.decimation_factor = static_cast<float>(config.decimation_factor);
        statistics.internal_factor = static_cast<float>(config.internal_factor);
        statistics.stereo_boost_image_path = config.stereo_boost_image_path;
        statistics.fm_on = chain_settings.fm_encoder.FmEnab;
        statistics.valid_preemphasis =
            chain_settings.fm_encoder.FmPreOn != 0 && chain_settings.pre_emphasis[0].FmPreTm >= 0.0f
                ? 1
                : 0;
        statistics.am_path = config.am_path;
        statistics.am_preemphasis = chain_settings.am_transmitter.AmPreemp;
        statistics.rms_style_agc = settings.SiAgc;
        if (output_rms_meter != nullptr) {
            statistics.output_rms = output_rms_meter->read_rms(statistics.output_rms_fill);
        }
        flush_input_taps();  // the statistics read the input recorders
        statistics.slots = &stream_slots;
        statistics.timer = &first_timer;
        // The input, gained input and input view recorders, then the output,
        // monitor, third output and tilt display recorders.
        for (int i = 0; i < BlockStatistics::kRecorderRefs; ++i) {
            const int slot = i < 6 ? i + 1 : i + 5;
            statistics.recorders[i] = tap_set != nullptr ? tap_set->recorder(slot) : nullptr;
        }
        // The modules' meters (the band containers' bands follow their
        // settings' mode).
        if (chain != nullptr) statistics.sources = statistics_sources(*chain);
        statistics.update(n, chain.get(), &second_timer, fw.block_timers().data(),
                          framework2.has_value() ? framework2->block_timers().data() : nullptr);
        frames_since_stats -= n;
    }
}

void ProcessingEngine::write_tap(int slot, float value) {
    TapRecorder* r = tap_set != nullptr ? tap_set->recorder(slot) : nullptr;
    if (r != nullptr) r->push_value(value, 0.5f);
}

}  // namespace vantrel
