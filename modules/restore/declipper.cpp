#include "modules/restore/declipper.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/float_convert.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "engine/window_set.h"

namespace vantrel {

namespace {

constexpr int32_t kPlanarFloats = kDeclipChannels * kChannelStride;
constexpr int32_t kMaxDequantizeIterations = 40;
constexpr int32_t kMinDeclipIterations = 8;

float float_bits(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

}  // namespace

// ------------------------------------------------------------------ engine

// The constructor's type gives the engine's kind, with or without a record.
DeclipperEngine::DeclipperEngine(const DeclipperSettings* declipper_settings, int32_t code) {
    init(kDeclip, code);
    if (declipper_settings != nullptr) prepare(*declipper_settings);
}

DeclipperEngine::DeclipperEngine(const DequantizerSettings* dequantizer_settings, int32_t code) {
    init(kDequantize, code);
    if (dequantizer_settings != nullptr) prepare(*dequantizer_settings);
}

void DeclipperEngine::prepare(const DeclipperSettings& s) {
    if (mode != kDeclip) return;
    iterations_ = declip_iterations(s);
    for (auto& lane : lanes_)
        for (auto& ch : lane->channels) ch->prepare(s);
}

void DeclipperEngine::prepare(const DequantizerSettings& s) {
    if (mode != kDequantize) return;
    float S = 1.0f;
    iterations_ = dequantize_iterations(s, &S);
    // A sum of no weight (or NaN) would divide the correction by zero; it
    // counts as 1, the sum of a single full step.
    if (!(S > 0.0f)) S = 1.0f;
    for (auto& lane : lanes_)
        for (auto& ch : lane->channels) ch->prepare(s, S);
}

DeclipperEngine::~DeclipperEngine() = default;

void DeclipperEngine::init(Mode kind, int32_t code) {
    job_code = code;
    mode = kind;
    const bool declip = mode == kDeclip;
    for (auto& h : history_) h = std::make_unique<DeclipperHistory>(declip);
    for (auto& lane : lanes_) {
        lane = std::make_unique<Lane>();
        for (int32_t k = 0; k < kDeclipChannels; ++k)
            lane->channels[static_cast<std::size_t>(k)] = std::make_unique<DeclipperChannel>(
                declip, history_[static_cast<std::size_t>(k)].get());
        lane->weighted = make_aligned_array<float>(kPlanarFloats);
        lane->output = make_aligned_array<float>(kPlanarFloats);
        lane->input_copy = make_aligned_array<float>(kPlanarFloats);
    }
    reliable_ = make_aligned_array<uint8_t>(kPlanarFloats);
    std::fill_n(reliable_.get(), kPlanarFloats, uint8_t{1});
    reset();
}

void DeclipperEngine::reset() {
    ChainModule::reset();
    use_workers = 1;
    for (auto& h : history_) h->clear();
    set_fft_order(fft_order);
}

void DeclipperEngine::set_fft_order(int32_t n) {
    // The order as the records clamp it (1..16); the lanes take it with
    // their next block, the histories start again with the first block of
    // the new order, in the step that moves them.
    set_order(std::clamp(n, 1, 16));
}

int32_t DeclipperEngine::declip_iterations(const DeclipperSettings& s) {
    int32_t q = truncate_to_range(std::min(s.DcQual, kMaxDeclipQuality), -1000000, 1000000);
    q -= q % 2;  // even, toward zero
    float d = std::max(0.01f, s.DcMaxDis);
    const float step = std::min(0.99f, s.DcStepRd);
    // Two steps of quality for every factor 0.825^2 of expected distortion
    // above or below 10 %.
    const float down = float_bits(0x3F2E3D70u);  // 0.825 squared, as the nearest float
    const float up = float_bits(0x3FBC0FFDu);    // the inverse of that step, as the nearest float
    if (d > 0.1f) {
        for (int32_t guard = 0; d > 0.1f && guard < 1000; ++guard) {
            d *= down;
            q += 2;
        }
    } else {
        for (int32_t guard = 0; d < 0.1f && guard < 1000; ++guard) {
            d *= up;
            q -= 2;
        }
    }
    const float t = static_cast<float>(-5.198264602161067 * std::log(static_cast<double>(step)));
    const float v = static_cast<float>(q) / t + 0.5f;
    return std::max(kMinDeclipIterations, truncate_to_range(v, INT32_MIN, 100000));
}

int32_t DeclipperEngine::dequantize_iterations(const DequantizerSettings& s, float* sum) {
    const float r = s.DqStepRd;
    const float e = 1.0f - s.DqQual;
    int32_t k = 0;
    float v = r;
    float S = 1.0f + r;
    while (v > e) {
        v *= r;
        ++k;
        S += v;
        if (k == kMaxDequantizeIterations) break;
    }
    if (sum != nullptr) *sum = S;
    return k;
}

void DeclipperEngine::begin(int32_t lane_index, const StageWeightSet& w, uint8_t workers,
                            float* restoration, WorkerJobs* jobs, const float* block, float* out,
                            const float* incoming_copy, float* incoming_copy_2, float* temp,
                            int32_t overlap_a, int32_t overlap_b, int32_t n) {
    Lane& lane = lane_at(lane_index);
    n = std::clamp(n, 0, kDeclipChannels);
    const int32_t N = fft_size;
    weights = w;
    use_workers = workers;
    lane.size = 0;
    lane.channels_in_use = 0;
    if (N > kDeclipMaxSize || w.output_window == nullptr) return;
    if (lane.order != fft_order) {
        for (auto& ch : lane.channels) ch->set_geometry(fft_order);
        lane.order = fft_order;
    }
    lane.size = N;
    lane.channels_in_use = n;
    lane.use_workers = workers;
    lane.jobs = jobs;
    lane.restoration = restoration;
    lane.block = block;
    lane.out = out;
    lane.incoming_copy = incoming_copy;
    lane.incoming_copy_2 = incoming_copy_2;
    lane.temp = temp;
    lane.overlap_a = overlap_a;
    lane.overlap_b = overlap_b;
    const float* R = w.reciprocal_output_window;
    for (int32_t k = 0; k < n; ++k) {
        auto& channel = *lane.channels[static_cast<std::size_t>(k)];
        if (channel.transforms != transforms) channel.transforms = transforms;
    }

    if (mode == kDeclip) {
        for (int32_t k = 0; k < n; ++k) {
            DeclipperChannel& ch = *lane.channels[static_cast<std::size_t>(k)];
            ch.weights = w;
            ch.rate = rate;
            const float* x = block + static_cast<std::ptrdiff_t>(k) * kChannelStride;
            float* copy = part(lane.input_copy.get(), k);
            float* wk = part(lane.weighted.get(), k);
            float peak = 0.0f;
            for (int32_t i = 0; i < N; ++i) {
                copy[i] = x[i];
                wk[i] = x[i] * R[i];
                peak = std::max(peak, std::fabs(wk[i]));
            }
            lane.peaks[static_cast<std::size_t>(k)] = peak;
            lane.statistics[static_cast<std::size_t>(k)] = 0.0f;
        }
        lane.iteration_count = iterations_;
    } else {
        lane.iteration_count = iterations_;
        for (int32_t k = 0; k < n; ++k) {
            DeclipperChannel& ch = *lane.channels[static_cast<std::size_t>(k)];
            ch.rate = rate;
            ch.weights = w;
            std::copy_n(block + static_cast<std::ptrdiff_t>(k) * kChannelStride, N,
                        part(lane.input_copy.get(), k));
        }
    }
}

void DeclipperEngine::measure(int32_t lane_index) {
    Lane& lane = lane_at(lane_index);
    if (lane.size == 0 || mode != kDeclip) return;
    lane.step = kMeasure;
    run_step(lane);
}

void DeclipperEngine::settle(int32_t lane_index) {
    Lane& lane = lane_at(lane_index);
    if (lane.size == 0 || mode != kDeclip) return;
    // Short work in block order: no worker round trip. Each channel's
    // detection is split around its history: the tilt search (before) and
    // the marking with the reconstruction (after) run on the channel's
    // worker, while the step of the tilt estimate (with the detilt it
    // gives) and of the long-term level history, which every block of the
    // stream moves on, runs here on the chain thread inside the pipeline's
    // ordered section, so the history sees the blocks in stream order
    // whatever the number of chains.
    for (int32_t k = 0; k < lane.channels_in_use; ++k)
        lane.channels[static_cast<std::size_t>(k)]->settle_block();
}

void DeclipperEngine::reconstruct(int32_t lane_index) {
    Lane& lane = lane_at(lane_index);
    const int32_t N = lane.size;
    const int32_t n = lane.channels_in_use;
    if (N == 0) return;
    lane.step = kReconstruct;
    run_step(lane);
    // The restored channels, or the input where a pass found nothing worth
    // restoring.
    for (int32_t k = 0; k < n; ++k) {
        float* o = lane.out + static_cast<std::ptrdiff_t>(k) * kChannelStride;
        const bool restored = mode != kDeclip || lane.declipped[static_cast<std::size_t>(k)] != 0;
        std::copy_n(restored ? part(lane.output.get(), k) : part(lane.input_copy.get(), k), N, o);
    }
}

void DeclipperEngine::finish(int32_t lane_index) {
    Lane& lane = lane_at(lane_index);
    const int32_t N = lane.size;
    if (N == 0) return;
    shown_lane_ = std::clamp(lane_index, 0, kDeclipLanes - 1);
    iteration_count = lane.iteration_count;
    for (int32_t k = 0; k < lane.channels_in_use; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (mode == kDeclip) {
            declipped[i] = lane.declipped[i];
            statistics[i] = lane.statistics[i];
            peaks[i] = lane.peaks[i];
            std::copy_n(lane.channels[i]->reliable.get(), N,
                        reliable_.get() + static_cast<std::ptrdiff_t>(k) * kChannelStride);
        }
    }
    if (mode == kDeclip) lane.flag_count = N;
}

const uint8_t* DeclipperEngine::lane_flags(int32_t lane_index, int32_t k, int32_t& count) const {
    count = 0;
    if (lane_index < 0 || lane_index >= kDeclipLanes || k < 0 || k >= kDeclipChannels)
        return nullptr;
    const Lane& lane = *lanes_[static_cast<std::size_t>(lane_index)];
    const DeclipperChannel* record = lane.channels[static_cast<std::size_t>(k)].get();
    if (record == nullptr || record->reliable.get() == nullptr) return nullptr;
    count = std::min(lane.flag_count, kDeclipMaxSize);
    return record->reliable.get();
}

void DeclipperEngine::run_step(Lane& lane) {
    const int32_t n = lane.channels_in_use;
    WorkerJobs* jobs = lane.jobs;
    const int32_t workers =
        (lane.use_workers && jobs != nullptr && n > 1) ? std::min(jobs->workers_for(n), n - 1) : 0;
    lane.active_channels = n;
    if (workers > 0) {
        jobs->post(job_code, n);
        run_channel(lane, 0, 0);
        for (int32_t k = workers + 1; k < n; ++k) run_channel(lane, k, k);
        jobs->wait(n);
    } else {
        for (int32_t k = 0; k < n; ++k) run_channel(lane, k, 0);
    }
    lane.active_channels = 0;
}

void DeclipperEngine::run_lane_job(int32_t lane_index, int32_t channel) {
    if (lane_index < 0 || lane_index >= kDeclipLanes) return;
    Lane& lane = *lanes_[static_cast<std::size_t>(lane_index)];
    // Only the lane's channels beyond the first: a channel number outside
    // them (a job posted for more channels than the block has) does
    // nothing rather than run on records the block never filled.
    if (channel < 1 || channel >= lane.active_channels) return;
    run_channel(lane, channel, channel);
}

void DeclipperEngine::run_channel(Lane& lane, int32_t k, int32_t portion) {
    DeclipperChannel& ch = *lane.channels[static_cast<std::size_t>(k)];
    const auto i = static_cast<std::size_t>(k);
    float* restoration = lane.restoration != nullptr ? part(lane.restoration, portion) : nullptr;
    if (mode == kDeclip) {
        const float* weighted = part(lane.weighted.get(), k);
        if (lane.step == kMeasure) {
            ch.measure_block(weighted, truncate_to_range(lane.peaks[i], 0, INT32_MAX));
            return;
        }
        ch.mark_block();
        ch.flag_unreliable(weighted);
        lane.declipped[i] = ch.declip_finish(
            lane.block + static_cast<std::ptrdiff_t>(k) * kChannelStride,
            part(lane.input_copy.get(), k), part(lane.output.get(), k), lane.iteration_count,
            &lane.statistics[i],
            lane.incoming_copy + static_cast<std::ptrdiff_t>(k) * kChannelStride,
            part(lane.incoming_copy_2, k), part(lane.temp, k), lane.overlap_a, lane.overlap_b);
    } else if (lane.step == kReconstruct) {
        ch.dequantize(restoration, part(lane.input_copy.get(), k), part(lane.output.get(), k),
                      lane.iteration_count, part(lane.temp, k));
    }
}

// ------------------------------------------------------------------ wrapper

DeclipperWrapper::DeclipperWrapper() {
    follow_on_ =
        make_aligned_array<float>(static_cast<std::size_t>(3 * kChannelStride) * kDeclipLanes);
    capture_ = make_aligned_array<float>(static_cast<std::size_t>(kCaptureArrays) * kCaptureFloats);
    reset();
}

DeclipperWrapper::~DeclipperWrapper() = default;

void DeclipperWrapper::reset() {
    ChainModule::reset();
    use_workers = 1;
    low_floor_mode = 0;
    follow_on_mode = 0;
    level_statistics.fill(0.0f);
    statistics_reset = 1;
    capture_count = 2;
    if (capture_)
        std::fill_n(capture_.get(), static_cast<std::size_t>(kCaptureArrays) * kCaptureFloats,
                    0.0f);
    capture_ready.store(0, std::memory_order_relaxed);
    capture_hold = 0;
}

namespace {

// Walks the sections of a stage that keeps block order itself, in order
// and each once, whatever way it leaves the call.
class SectionWalk {
public:
    enum Step : int32_t { kMeasure, kHistory, kWork, kHandOver, kSteps };
    explicit SectionWalk(const DeclipCall& call)
        : call_(call),
          sections_{call.measure_section, call.history_section, call.work_section,
                    call.hand_over_section} {}
    ~SectionWalk() { to(kHandOver); }
    // Walks up to and with `step`; false when the pipeline was released
    // instead (teardown): the block is then given up.
    bool to(int32_t step) {
        for (; next_ <= step; ++next_) {
            const int32_t s = sections_[static_cast<std::size_t>(next_)];
            if (call_.pipeline == nullptr || s == 0 || !ok_) continue;
            if (next_ == kMeasure || next_ == kWork)
                call_.pipeline->pass(s);
            else
                ok_ = call_.pipeline->enter(s);
        }
        return ok_;
    }

private:
    const DeclipCall& call_;
    std::array<int32_t, kSteps> sections_;
    int32_t next_ = 0;
    bool ok_ = true;
};

}  // namespace

// A block of no channels has nothing to capture or count: it returns before
// the display capture and the statistics, which would otherwise take a block
// that never passed the module. Blocks of several chains may be in the module
// at once, each on its own lane (the chain's lane number), with channel
// states of its own.
void DeclipperWrapper::process(const DeclipCall& call) {
    SectionWalk walk(call);
    const StageBlock& b = call.block;
    DeclipperEngine* engine = call.engine;
    if (engine == nullptr || call.signal == nullptr || b.work_area == nullptr ||
        b.format == nullptr || b.format->pool == nullptr || b.format->windows == nullptr)
        return;
    const StreamFormat& format = *b.format;
    const WindowSet& ws = *format.windows;
    const int32_t order = format.order;
    // Only whole blocks of 2^order samples that the window set was built for.
    if (order < kDeclipMinOrder || order > kDeclipMaxOrder ||
        format.size != (int32_t{1} << order) || ws.built_size != format.size ||
        !(format.rate > 0.0f))
        return;
    const int32_t n = std::clamp(b.channels, 0, kDeclipChannels);
    if (n == 0) return;
    const int32_t lane = std::clamp(call.lane, 0, kDeclipLanes - 1);
    ScratchPool& pool = *format.pool;
    float* x = call.signal;
    auto ch = [](float* p, int32_t c) {
        return p + static_cast<std::ptrdiff_t>(c) * kChannelStride;
    };

    // The set-up, in block order (the caller's section).
    if (b.context != nullptr) attach_context(b.context);
    if (fft_order != order) set_order(order);
    if (engine->fft_order != fft_order) engine->set_fft_order(fft_order);
    rate = format.rate;
    engine->rate = format.rate;
    if (engine->transforms != transforms) engine->transforms = transforms;
    use_workers = call.use_workers;
    follow_on_mode = call.after_restoration ? 1 : 0;
    low_floor_mode = (call.low_floor != 0 && !follow_on_mode) ? 1 : 0;
    const bool low_floor = low_floor_mode != 0;
    const int32_t N = fft_size;

    // The weights: the stream's, its low-floor ones, or rebuilt from the
    // block after an earlier restoration stage (in the lane's own buffers).
    const float* O = low_floor ? ws.taper : ws.analysis;
    const float* tail = low_floor ? ws.inv_taper_floored : ws.inv_window;
    const float* R = low_floor ? ws.inv_taper : ws.inv_analysis;
    if (follow_on_mode) follow_on_weights(x, n, lane, ws, O, tail, R);

    float* incoming_copy = claim_ss_labelled(pool, "DeclipperWrapper::incoming_copy");
    for (int32_t c = 0; c < n; ++c) std::copy_n(ch(x, c), N, ch(incoming_copy, c));
    if (low_floor)
        for (int32_t c = 0; c < n; ++c)
            for (int32_t i = 0; i < N; ++i) ch(x, c)[i] *= ws.taper_over_analysis[i];

    float* declipped = claim_ss_labelled(pool, "incoming_declipped");
    float* incoming_copy_2 = claim_ss_labelled(pool, "DeclipperWrapper::incoming_copy_2");
    float* temp = claim_ss_labelled(pool, "DeclipperWrapper::temp");
    engine->begin(lane, StageWeightSet{O, R, ws.inv_window_inner, tail, ws.analysis_sum},
                  use_workers, b.work_area, b.jobs, x, declipped, incoming_copy, incoming_copy_2,
                  temp, format.overlap, format.second_overlap, n);

    auto give_up = [&](bool all) {
        if (all) {
            release_ss_forward(pool, temp);
            release_ss_forward(pool, incoming_copy_2);
        }
        release_ss_forward(pool, incoming_copy);
        release_ss_forward(pool, declipped);
    };
    // The tilt search and the reconstruction touch only the lane and the
    // chain's buffers: later blocks may set up theirs meanwhile. Between
    // them the history moves in block order.
    walk.to(SectionWalk::kMeasure);
    engine->measure(lane);
    if (!walk.to(SectionWalk::kHistory)) return give_up(true);
    engine->settle(lane);
    walk.to(SectionWalk::kWork);
    engine->reconstruct(lane);
    release_ss_forward(pool, temp);
    release_ss_forward(pool, incoming_copy_2);

    // The hand-over, in block order again.
    if (!walk.to(SectionWalk::kHandOver)) return give_up(false);
    engine->finish(lane);

    // The display capture: the middle of the block, once per reader request.
    if (engine->mode == DeclipperEngine::kDeclip &&
        capture_ready.load(std::memory_order_relaxed) == 0 && !capture_hold)
        capture_display(*engine, lane, x, declipped, R);
    if (low_floor)
        for (int32_t c = 0; c < n; ++c)
            for (int32_t i = 0; i < N; ++i) ch(declipped, c)[i] *= ws.analysis_over_taper[i];
    release_ss_forward(pool, incoming_copy);

    const DeclipperChannel& c0 = engine->channel(lane, 0);
    const DeclipperChannel& c1 = engine->channel(lane, 1);
    const std::array<float, 4> now = {c0.display_levels[0], c1.display_levels[0],
                                      c0.display_levels[1], c1.display_levels[1]};
    for (std::size_t i = 0; i < 4; ++i)
        level_statistics[i] = statistics_reset ? now[i] : std::max(level_statistics[i], now[i]);
    statistics_reset = 0;
    capture_ready.store(1, std::memory_order_relaxed);
    publish_meters();

    for (int32_t c = 0; c < n; ++c) std::copy_n(ch(declipped, c), N, ch(x, c));
    release_ss_forward(pool, declipped);
}

void DeclipperWrapper::follow_on_weights(const float* x, int32_t n, int32_t lane,
                                         const WindowSet& ws, const float*& O, const float*& tail,
                                         const float*& R) {
    const int32_t N = fft_size;
    auto ch = [](const float* p, int32_t c) {
        return p + static_cast<std::ptrdiff_t>(c) * kChannelStride;
    };
    float edge = 0.0f;
    float peak = 1.0f;
    for (int32_t c = 0; c < n; ++c) {
        const float* xc = ch(x, c);
        edge = std::max({edge, std::fabs(xc[0]), std::fabs(xc[N - 1])});
        for (int32_t i = 0; i < N; ++i) peak = std::max(peak, xc[i]);
    }
    const float f = std::min(0.5f, edge * 4.0f / peak);
    const float a = ws.window_floor;
    float* o2 = follow_on_.get() + static_cast<std::ptrdiff_t>(lane) * 3 * kChannelStride;
    float* t2 = o2 + kChannelStride;
    float* r2 = t2 + kChannelStride;
    for (int32_t i = 0; i < N; ++i) {
        o2[i] = f + (1.0f - f) * O[i];
        t2[i] = 1.0f / (a + (1.0f - a) * o2[i]);
        r2[i] = 1.0f / std::max(o2[i], 1e-10f);
    }
    O = o2;
    tail = t2;
    R = r2;
}

void DeclipperWrapper::capture_display(DeclipperEngine& engine, int32_t lane, const float* x,
                                       const float* declipped, const float* R) {
    const int32_t N = fft_size;
    auto ch = [](const float* p, int32_t c) {
        return p + static_cast<std::ptrdiff_t>(c) * kChannelStride;
    };
    const int32_t L = std::min(N, kCaptureFloats) / 8 * 8;
    const int32_t m = (N - L) / 2;
    float* cap = capture_.get();
    auto arr = [&](int32_t which) {
        return cap + static_cast<std::ptrdiff_t>(which) * kCaptureFloats;
    };
    for (int32_t c = 0; c < 2; ++c) {
        const DeclipperChannel& rec = engine.channel(lane, c);
        const float* xc = ch(x, c);
        const float* dc = ch(declipped, c);
        const uint8_t* rel = engine.reliable_flags(c);
        for (int32_t j = 0; j < L; ++j) {
            const int32_t i = m + j;
            arr(kInput0 + c)[j] = xc[i] * R[i];
            arr(kDetilted0 + c)[j] = rec.detilted[i];
            arr(kVeilPos0 + c)[j] = rec.veil_pos[i];
            arr(kVeilNeg0 + c)[j] = rec.veil_neg[i];
            arr(kOutput0 + c)[j] = R[i] * dc[i];
            arr(kUnreliable0 + c)[j] = rel[i] == 0 ? 1.0f : 0.0f;
        }
    }
    capture_count = L;
}

void DeclipperWrapper::publish_meters() {
    for (std::size_t i = 0; i < meter_levels.size(); ++i) meter_levels[i].set(level_statistics[i]);
    if (restart_meters.take()) statistics_reset = 1;
}

}  // namespace vantrel
