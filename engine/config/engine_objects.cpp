/*
 * Stops and re-initialises output-stream slots, times processing blocks, builds and feeds the
 * monitoring recorders, and band-limits a sample stream by overlap-added FFT frames. Stopping a
 * slot is a handshake over atomic bytes: a stop request is raised, then the busy bytes are polled
 * for a bounded time. Each timer expects start() and stop() in alternation, since idle time runs
 * from one stop to the next start. The band filter collects samples one by one and does its
 * transform work on the call that completes a half frame.
 */
#include "engine/config/engine_objects.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/fft_specs.h"
#include "platform/clock.h"

namespace vantrel {

// --------------------------------------------------------------- StreamSlots

StreamSlots::StreamSlots() {
    // Runs before reset(), which leaves the counters, records, switch bytes and command texts
    // alone.
    for (int s = 0; s < kSlots; ++s) {
        slot_state[s] = -2;
        for (auto& counters : slot_counters) counters[s] = 0;
        slot_flags[s] = 0;
        records[s] = std::make_unique<SlotRecord>();
        slot_pairs[s] = {1, 1};
    }
    records[kSlots] = std::make_unique<SlotRecord>();
    switch_bytes.fill(0);
    for (auto& text : command_texts) text[0] = '\0';
    // Copying at most 1023 characters leaves the last byte at the zero of its initialiser, so the
    // text stays terminated.
    std::strncpy(command_texts[0].data(), kDefaultStreamCommand, kTextSize - 1);
    std::strncpy(command_texts[4].data(), kDefaultStreamCommand, kTextSize - 1);
    pending_word = 0;
    pending = 0;
    pending_after = 0;
    reset_levels();
    reset();
}

// Signals the event before the records are freed. Nothing here waits for the slots; a caller that
// needs them idle calls reset() first.
StreamSlots::~StreamSlots() {
    done_event.set();
    for (auto& record : records) record.reset();
}

void StreamSlots::reset_levels() {
    levels = {0.7071f, 0.5f, 1.0f, 0.7071f, 0.5f, 1.0f};
    level_limits = {1.0f, 0.08f};
    stream_scale = 1.0f;
    level_block = {2.0f, 2.0f, 2.0f, 2.0f};
    level_last = 2.0f;
    level_flags.fill(0);
    level_word = 1;
    // Clears bytes 3292 to 4095 only; the front of the buffer keeps its content.
    std::memset(stream_buffer.data() + kStreamBufferBytes - kLevelClearBytes, 0, kLevelClearBytes);
}

// A limit that is too low returns to its reset_levels() value rather than to the floor: 0.04 in
// the first becomes 1.0, while exactly 0.05 stays. A NaN compares false and is left as it is.
void StreamSlots::hold_level_limits() {
    if (level_limits[0] < 0.05f) level_limits[0] = 1.0f;
    if (level_limits[1] < 0.03f) level_limits[1] = 0.08f;
}

void StreamSlots::reset() {
    count_word = 32;
    tail_byte_a = 0;
    tail_byte_b = 0;
    // This also sets transmitter() to 1 until the configuration update writes the byte again.
    slot_bytes.fill(1);
    slot_words = {-1, -1, -1, -1, 0, 1, -1, -1, 0, 1};
    slot_markers = {-2, -2, -1, -1, -1};
    marker_float = -1.0f;
    marker_a = -3;
    marker_b = -1;
    for (auto& p : pairs_a) p = {-1, -1};
    for (auto& p : pairs_b) p = {-1, -1};
    rates.fill(44100);
    for (auto& text : second_texts) text[0] = '\0';
    slot_flags.fill(0);
    byte_block.fill(0);
    byte_block[0] = 1;
    // Each slot is stopped in turn; once a wait has run out, the others are
    // only stopped and checked, so a slot that never goes idle costs about
    // one second in all rather than one second per slot.
    bool idle = true;
    for (int s = 0; s < kSlots; ++s) {
        if (idle) {
            idle = wait_idle(s);
        } else {
            // With a slot that stays busy, slot 0 uses 1001 checks and the other four one each,
            // 1005 in all. If a single check finds everything idle, the next slot gets a full wait
            // again.
            slot_state[s] = -2;
            stop_request[s] = 1;
            idle_checks_.fetch_add(1, std::memory_order_relaxed);
            idle = !any_busy();
        }
    }
}

bool StreamSlots::any_busy() const {
    for (int s = 0; s < kSlots; ++s) {
        if (busy[s] != 0 || busy_pairs[s][0] != 0 || busy_pairs[s][1] != 0) return true;
    }
    return false;
}

bool StreamSlots::wait_idle(int slot) {
    // An index outside 0 to 4 stops no slot, but the polling below still runs.
    if (slot >= 0 && slot < kSlots) {
        slot_state[slot] = -2;
        stop_request[slot] = 1;
    }
    for (int check = 0; check < kIdleChecks; ++check) {
        idle_checks_.fetch_add(1, std::memory_order_relaxed);
        if (!any_busy()) return true;
        sleep_ms(1);
    }
    // One last check after the final sleep catches a slot that went idle during that millisecond.
    idle_checks_.fetch_add(1, std::memory_order_relaxed);
    return !any_busy();
}

// The exchange reads and clears in one step, so a request arriving between the two cannot be lost.
// Several requests before a call count as one.
bool StreamSlots::take_pending_flag() { return pending.exchange(0) != 0; }

// ----------------------------------------------------------------- PerfTimer

PerfTimer::PerfTimer() {
    start_value = perf_counter();
    // Gives the first start() a valid stop to measure from; its idle time then counts from
    // construction.
    last_stop = start_value;
    for (auto& v : busy_history) v.store(0.0f, std::memory_order_relaxed);
    for (auto& v : idle_history) v.store(0.0f, std::memory_order_relaxed);
    history_index = 0;
}

void PerfTimer::start() {
    start_value = perf_counter();
    // Subtracts as 64-bit integers before converting, because a float cannot hold large counter
    // values to the tick.
    idle_time = static_cast<float>(start_value - last_stop);
}

void PerfTimer::stop() {
    const int64_t now = perf_counter();
    busy_time = static_cast<float>(now - start_value);
    last_stop = now;
    // A negative time drops the block: both histories and the index stay unchanged, so busy and
    // idle entries at one index belong to the same block.
    if (busy_time >= 0.0f && idle_time >= 0.0f) {
        const int32_t i = history_index >= 0 && history_index < kHistory ? history_index : 0;
        busy_history[i].store(busy_time, std::memory_order_relaxed);
        idle_history[i].store(idle_time, std::memory_order_relaxed);
        history_index = i + 1 >= kHistory ? 0 : i + 1;
    }
}

// -------------------------------------------------------------------- TapSet

namespace {

// The slot decides where a recorder is stored, and row order only when it is built. Each slot from
// 1 to 24 must appear exactly once, since a missing one would leave a null recorder.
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

// The clip recorder's length argument (its ring holds length / 8 values).
constexpr int32_t kClipRecorderLength = 192000;

}  // namespace

TapSet::TapSet(const ModuleContext& context) {
    analysers[0] = std::make_unique<SpectrumAnalyser>(context.contexts[4], context.contexts[4]);
    analysers[1] = std::make_unique<SpectrumAnalyser>(context.contexts[6], context.contexts[6]);
    analysers[2] = std::make_unique<SpectrumAnalyser>(context.contexts[6], context.contexts[6]);
    for (const RecorderRow& row : kRecorderRows) {
        recorders[row.slot - 1] =
            std::make_unique<TapRecorder>(context.contexts[row.context], row.length, row.factor);
    }
    clip_recorder = std::make_unique<TapRecorder>(context.contexts[4], kClipRecorderLength, 1);
}

TapSet::~TapSet() = default;

void TapSet::record_clip_flags(bool on, const uint8_t* flags, int32_t flag_count, int32_t from,
                               int32_t count, int32_t slot) {
    TapRecorder* r = clip_recorder.get();
    if (r == nullptr || count <= 0) return;
    // Held across all runs, so blocks from two chain threads cannot interleave in the recorder.
    const std::lock_guard<std::mutex> turn(clip_writer);
    // The recorder stores half of what it is given.
    constexpr int32_t kRun = 256;
    float values[kRun];
    for (int32_t done = 0; done < count;) {
        // Splits the block to fit the stack buffer: 600 values go out as 256, 256 and 88.
        const int32_t n = std::min(kRun, count - done);
        for (int32_t j = 0; j < n; ++j) {
            const int32_t i = from + done + j;
            // With `from` 98 and `flag_count` 100, positions 98 and 99 read their flags while 100
            // and 101 count as set. Missing flags and negative positions count as set too.
            const bool set = flags == nullptr || i < 0 || i >= flag_count || flags[i] != 0;
            values[j] = on ? (set ? -4.0f : 4.0f) : 0.0f;
        }
        r->push_block(values, n, slot);
        done += n;
    }
}

void TapSet::resize(float delay_a, float delay_b, int32_t chain) {
    for (int slot = 1; slot <= kRecorders; ++slot) {
        TapRecorder* r = recorder(slot);
        if (r == nullptr) continue;
        // The literal 6 stands for the input recorders in slots 1 to 6 and must follow any
        // renumbering of the slot constants.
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
        // The square-rooted window is applied before the transform and again after it, so each
        // sample is weighted by the Hann value itself. Hann values 4096 apart add up to 1, which
        // keeps the overlap-added level constant.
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
    // Read before filter_frame() can run, as that call overwrites the whole output half.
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
    // The halves swap before the early return below, so samples keep being collected while the
    // output is silent.
    current_input = older;
    position = 0;
    const int32_t N = kSize;
    const int32_t half = kHalf;
    // The buffers alternate with the halves: the one filled now is `previous` at the next frame,
    // where its second half is still needed.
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
    // Bin k takes values 2k and 2k + 1, and the top bin itself is kept. An upper edge of 15000 Hz
    // at 48000 Hz gives bin 2560, so clearing starts at value 5122. With top at 4096 or above
    // nothing is cleared.
    if (2 * top + 2 <= N) std::fill(fresh + 2 * top + 2, fresh + N + 2, 0.0f);
    const int32_t bottom = bin(lower_edge, 0.0f);
    // Clears the bins below the bottom one: 30 Hz at 48000 Hz gives bin 5, so values 0 to 9 go.
    // With both edges at 0, only bin 0 survives.
    std::fill(fresh, fresh + std::min(2 * bottom, N + 2), 0.0f);
    fft->inverse(fresh, fresh);
    // Both terms cover the same older input half, the first from this frame and the second from
    // the frame before.
    for (int32_t k = 0; k < half; ++k)
        output[k] = block_window[k] * fresh[k] + block_window[k + half] * previous[k + half];
}

}  // namespace vantrel
