#include "engine/config/engine_objects.h"

#include <algorithm>
#include <cmath>

#include "engine/fft_specs.h"
#include "platform/clock.h"

namespace vantrel {

// ----------------------------------------------------------------- PerfTimer

PerfTimer::PerfTimer() {
    start_value = perf_counter();
    last_stop = start_value;
    for (auto& v : busy_history) v.store(0.0f, std::memory_order_relaxed);
    for (auto& v : idle_history) v.store(0.0f, std::memory_order_relaxed);
    history_index = 0;
}

void PerfTimer::start() {
    start_value = perf_counter();
    idle_time = static_cast<float>(start_value - last_stop);
}

void PerfTimer::stop() {
    const int64_t now = perf_counter();
    busy_time = static_cast<float>(now - start_value);
    last_stop = now;
    if (busy_time >= 0.0f && idle_time >= 0.0f) {
        const int32_t i = history_index >= 0 && history_index < kHistory ? history_index : 0;
        busy_history[i].store(busy_time, std::memory_order_relaxed);
        idle_history[i].store(idle_time, std::memory_order_relaxed);
        history_index = i + 1 >= kHistory ? 0 : i + 1;
    }
}

// -------------------------------------------------------------------- TapSet

namespace {

struct RecorderRow {
    int slot;     // 1..24
    int context;  // of the engine's ModuleContext
    int32_t length;
    int32_t factor;  // 4: the recorder interpolates to four times the rate
};

// In construction order.
constexpr RecorderRow kRecorderRows[TapSet::kRecorders] = {
    {17, 4, 192000, 4}, {1, 4, 192000, 1},  {2, 4, 192000, 1},  {3, 4, 192000, 1},
    {4, 4, 192000, 1},  {5, 4, 192000, 1},  {6, 4, 192000, 1},  {7, 4, 19200, 1},
    {8, 4, 19200, 1},   {9, 4, 19200, 1},   {10, 4, 19200, 1},  {11, 4, 192000, 4},
    {12, 4, 192000, 1}, {13, 4, 192000, 1}, {14, 4, 192000, 1}, {15, 4, 192000, 1},
    {16, 4, 192000, 1}, {18, 4, 19200, 1},  {19, 4, 19200, 1},  {20, 4, 48000, 1},
    {21, 5, 192000, 4}, {22, 5, 192000, 1}, {23, 5, 192000, 4}, {24, 5, 192000, 1},
};

}  // namespace

TapSet::TapSet(const ModuleContext& context) {
    analysers[0] = std::make_unique<SpectrumAnalyser>(context.contexts[4], context.contexts[4]);
    analysers[1] = std::make_unique<SpectrumAnalyser>(context.contexts[6], context.contexts[6]);
    analysers[2] = std::make_unique<SpectrumAnalyser>(context.contexts[6], context.contexts[6]);
    for (const RecorderRow& row : kRecorderRows) {
        recorders[row.slot - 1] =
            std::make_unique<TapRecorder>(context.contexts[row.context], row.length, row.factor);
    }
}

TapSet::~TapSet() = default;

void TapSet::resize(float delay_a, float delay_b, int32_t chain) {
    for (int slot = 1; slot <= kRecorders; ++slot) {
        TapRecorder* r = recorder(slot);
        if (r == nullptr) continue;
        if (slot <= 6) {
            r->resize_to(delay_a, chain, true);
        } else if (slot == kSlowTapSlot) {
            r->resize_to(delay_b, chain, true);
        } else {
            r->resize_to(0.0f, chain, false);
        }
    }
}

// ---------------------------------------------------------- WindowedFftBlock

WindowedFftBlock::WindowedFftBlock(const ModuleContextPair& context) {
    attach_context(context);
    order = kOrder;
    size = kSize;
    half_length = kHalf;
    const double two_pi = 6.283185307179586476925286766559;
    for (int32_t j = 0; j < kSize; ++j) {
        const double hann = 0.5 - 0.5 * std::cos(two_pi * (j + 0.5) / kSize);
        block_window[j] = static_cast<float>(std::sqrt(hann));
    }
    upper_edge = 0.0f;
    lower_edge = 0.0f;
    sample_rate = -1.0f;
    position = 0;
    current_input = 0;
}

WindowedFftBlock::~WindowedFftBlock() = default;

float WindowedFftBlock::process_sample(float x) {
    const int32_t at = std::clamp(position, 0, kHalf - 1);
    const float y = output[at];
    input_halves[std::clamp(current_input, 0, 1)][at] = x;
    position = at + 1;
    if (position >= kHalf) filter_frame();
    return y;
}

// A half is complete: the frame of the older and the newer half, windowed,
// cut to the pass band and overlap-added with the previous frame.
void WindowedFftBlock::filter_frame() {
    const int newer = std::clamp(current_input, 0, 1);
    const int older = 1 - newer;
    current_input = older;
    position = 0;
    const int32_t N = kSize;
    const int32_t half = kHalf;
    float* fresh = frame_buffers[older];
    const float* previous = frame_buffers[newer];
    for (int32_t k = 0; k < half; ++k) {
        fresh[k] = input_halves[older][k] * block_window[k];
        fresh[k + half] = input_halves[newer][k] * block_window[k + half];
    }
    const RealFft* fft = transform(kOrder);
    if (fft == nullptr || !(sample_rate > 0.0f)) {
        std::fill(output, output + half, 0.0f);
        return;
    }
    fft->forward(fresh, fresh);
    // The bin nearest a frequency, held to the spectrum (an edge that is
    // not a number clears nothing at the top and everything at the bottom
    // is kept).
    auto bin = [&](float f, float fallback) {
        const float b = std::trunc(static_cast<float>(N) * f / sample_rate + 0.5f);
        if (!(b == b)) return static_cast<int32_t>(fallback);
        return static_cast<int32_t>(std::clamp(b, 0.0f, static_cast<float>(N / 2 + 1)));
    };
    const int32_t top = bin(upper_edge, static_cast<float>(N / 2 + 1));
    if (2 * top + 2 <= N) std::fill(fresh + 2 * top + 2, fresh + N + 2, 0.0f);
    const int32_t bottom = bin(lower_edge, 0.0f);
    std::fill(fresh, fresh + std::min(2 * bottom, N + 2), 0.0f);
    fft->inverse(fresh, fresh);
    for (int32_t k = 0; k < half; ++k)
        output[k] = block_window[k] * fresh[k] + block_window[k + half] * previous[k + half];
}

}  // namespace vantrel
