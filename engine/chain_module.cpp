/*
 * Holds what the chain's modules share: their aligned allocation, the borrowed work memory and
 * transforms, the sizes derived from an FFT order, and the ring that streams samples block by
 * block. A context has to be attached before the stereo transforms do anything, because they work
 * in the arrays it lends. Setting an order fixes the transform sizes, and applying an overlap then
 * derives the hop and ring sizes and restarts the counters. Streaming depends on those sizes: it
 * collects input, pushes it to the ring in runs and reads it back later. TiltFilter at the end
 * only sets its starting values here.
 */
#include "engine/chain_module.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "engine/error_slot.h"
#include "engine/fft_specs.h"
#include "engine/unit_clamp.h"
#include "platform/memory.h"

namespace vantrel {

namespace {

constexpr float kPi = 3.14159265358979323846f;

int32_t clamp_order(int32_t n) { return std::clamp(n, kMinFftOrder, kMaxFftOrder); }

}  // namespace

void* allocate_fft_work_buffer(const FftSpecs* transforms) {
    const int largest = transforms != nullptr ? transforms->largest_work_size() : 0;
    // At least 64 bytes are requested, even without set-ups or when they need no work space. A
    // failure is noted and null is returned, so the caller must still check the pointer.
    const std::size_t bytes = static_cast<std::size_t>(std::max(largest, 64));
    void* buffer = aligned_alloc64(bytes);
    if (buffer == nullptr) note_allocation_failure();
    return buffer;
}

void free_fft_work_buffer(void* buffer) { aligned_free64(buffer); }

ChainModule::ChainModule() {
    // reset() covers only the block fields, so the ring positions, counters and primed flag are
    // set separately below.
    ChainModule::reset();
    ring_pos = 0;
    read_pos = ring_size - 1;
    read_step = 0;
    counter_a = 0;
    counter_b = 0;
    fill_count = 0;
    primed = 0;
}

ChainModule::~ChainModule() = default;

void* ChainModule::operator new(std::size_t bytes) {
    void* p = aligned_alloc64(bytes);
    // A class operator new that may throw must not return null, hence the exception. Memory from
    // here has to go back through the matching operator delete, which uses the aligned free.
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

void ChainModule::operator delete(void* p) noexcept { aligned_free64(p); }

void ChainModule::reset() {
    block_flag = 0;
    subblock_count = 0;
    subblock_margin = 0;
    block_position = 0;
}

// Appends push_count floats to the ring, starting where the last push ended. The position wraps
// after each float, not after each pair, so a pair may straddle the end of a ring of odd size.
void ChainModule::push_pairs() {
    if (input == nullptr || ring == nullptr || ring_size <= 0) return;
    for (int32_t i = 0; i + 1 < push_count; i += 2) {
        ring[ring_pos] = input[i];
        if (++ring_pos >= ring_size) ring_pos = 0;
        ring[ring_pos] = input[i + 1];
        if (++ring_pos >= ring_size) ring_pos = 0;
    }
}

void ChainModule::attach_context(const ModuleContextPair& context) {
    if (context.block_memory != nullptr) {
        block_memory = context.block_memory;
        scratch_left = context.block_memory + kScratchLeftIndex;
        scratch_right = context.block_memory + kScratchRightIndex;
    } else {
        // Cleared rather than kept, so that a module never goes on using memory lent by an earlier
        // context; the stereo transforms then return early.
        block_memory = nullptr;
        scratch_left = nullptr;
        scratch_right = nullptr;
    }
    fft_work = context.fft_work;
    // A context without set-ups leaves the module's own. The chain hands
    // its modules its set-ups when it builds them, so while blocks run this
    // writes nothing that a block of another chain, working ahead on the
    // same module, reads.
    if (context.transforms != nullptr && context.transforms != transforms)
        transforms = context.transforms;
}

void ChainModule::attach_context(const ModuleContextPair* context) {
    attach_context(context != nullptr ? *context : ModuleContextPair{});
}

// An order out of range is clamped, so fft_order may differ from the request. Order 10 gives size
// 1024, mask 1023, half 512 and half mask 511. The hop and ring sizes are left as they were and
// are the caller's to update.
void ChainModule::set_order(int32_t n) {
    n = clamp_order(n);
    fft_order = n;
    fft_size = int32_t{1} << n;
    fft_mask = fft_size - 1;
    half_size = fft_size / 2;
    half_mask = half_size - 1;
}

void ChainModule::set_order_half_hop(int32_t n) {
    set_order(n);
    hop = half_size;
}

void ChainModule::set_fft_order(int32_t n) {
    set_order(n);
    apply_overlap(overlap_shift);
}

void ChainModule::set_fft_order_single(int32_t n) {
    set_order(n);
    subblock_count = 0;
    subblock_margin = 8;
    apply_overlap(overlap_shift);
}

void ChainModule::set_fft_order_subblocks(int32_t n) {
    set_order(n);
    subblock_count = kOrderSubblocks;
    subblock_margin = 8;
    // With guard 0 the sizes equal those of apply_overlap; the difference is that an existing fade
    // window is rebuilt for the new hop.
    apply_overlap_guarded(overlap_shift, 0);
}

// Leaves read_pos, primed and the buffer contents alone. Both overlap functions set read_pos
// themselves before calling this.
void ChainModule::restart_counters() {
    fill_count = 0;
    ring_pos = 0;
    read_step = 0;
    counter_a = 0;
    counter_b = 0;
}

// For size 1024 and shift 1 the hop is 256, push_count 1536, ring_size 1538 and tail_count 1024.
// The shift is clamped because shifting by a negative or too large count is undefined. The buffers
// are not resized here, so they must already be large enough.
void ChainModule::apply_overlap(int32_t shift) {
    const int32_t n = fft_size;
    hop = (n / 2) >> std::clamp(shift, 0, 30);
    span = 2 * n;
    push_count = 2 * (n - hop);
    ring_size = 2 * (n - hop) + 2;
    tail_count = push_count - 2 * hop;
    read_pos = ring_size - 1;
    restart_counters();
}

void ChainModule::apply_overlap_guarded(int32_t shift, uint8_t guard) {
    const int32_t n = fft_size;
    hop = (n / 2) >> std::clamp(shift, 0, 30);
    // The guard shortens the span by 64 floats, drops the ring's two extra floats and starts
    // reading at 0. With size 1024 and shift 1 the span is 1984 and the ring holds 1536 floats,
    // exactly one push.
    span = guard != 0 ? 2 * n - 64 : 2 * n;
    push_count = 2 * (n - hop);
    ring_size = 2 * (n - hop) + (guard != 0 ? 0 : 2);
    tail_count = push_count - 2 * hop;
    read_pos = guard != 0 ? 0 : ring_size - 1;
    restart_counters();
    if (window != nullptr) build_fade_window();
}

// Builds a raised-cosine rise from 0 to 1 across one hop. With a hop of 100 the long fade stays at
// 0 up to sample 10, passes 0.5 at sample 50 and reaches 1 at sample 90; the short fade rises
// between samples 25 and 75.
void ChainModule::build_fade_window() {
    if (window == nullptr) return;
    const float h = static_cast<float>(hop);
    const float start = short_fade != 0 ? 0.25f * h : 0.1f * h;
    const float width = short_fade != 0 ? 0.5f * h : 0.8f * h;
    for (int32_t i = 0; i < hop; ++i) {
        float t = width > 0.0f ? (static_cast<float>(i) - start) / width : 1.0f;
        t = clamp01_nan_kept(t);
        window[i] = 0.5f - 0.5f * std::cos(kPi * t);
    }
}

// Swaps one float for an older one. With the sizes from apply_overlap, a float comes back
// push_count calls later; the ring's two extra floats keep the last one from being overwritten by
// the next push before it is read.
void ChainModule::stream_value(float& v) {
    if (input == nullptr || ring == nullptr || ring_size <= 0) return;
    input[fill_count] = v;
    ++fill_count;
    if (fill_count >= push_count) {
        // The first full run is wiped together with the ring, so it comes out as silence instead
        // of old buffer contents. Input and ring must each hold twice fft_size floats, and buffer3
        // four times.
        if (primed == 0) {
            const std::size_t n = static_cast<std::size_t>(fft_size);
            std::memset(input, 0, 2 * n * sizeof(float));
            std::memset(ring, 0, 2 * n * sizeof(float));
            if (buffer3 != nullptr) std::memset(buffer3, 0, 4 * n * sizeof(float));
            primed = 1;
        }
        push_pairs();
        fill_count = 0;
        // Until the first push the read position stands still. From then on it moves by one float
        // per call, until restart_counters stops it again.
        read_step = 1;
    }
    v = ring[read_pos];
    read_pos += read_step;
    if (read_pos >= ring_size) read_pos = 0;
}

void ChainModule::inverse_fft(float* buffer, int32_t n) {
    const RealFft* fft = transform(n);
    if (fft == nullptr || buffer == nullptr) return;
    fft->inverse(buffer, buffer);
}

void ChainModule::forward_fft_stereo(const float* frames, float* left, float* right, int32_t n) {
    const RealFft* fft = transform(n);
    if (fft == nullptr || scratch_left == nullptr || n < 2) return;
    const int32_t count = int32_t{1} << n;
    for (int32_t i = 0; i < count; ++i) {
        scratch_left[i] = frames[2 * i];
        scratch_right[i] = frames[2 * i + 1];
    }
    fft->forward(scratch_left, left);
    fft->forward(scratch_right, right);
}

// The whole frame is read before the spectrum is written, so both may share a buffer that is large
// enough. Order 10 reads 2048 floats and writes 513 bins of four, 2052 floats.
void ChainModule::fft_forward_stereo_interleaved(float* spectrum, int32_t n, const float* frame) {
    const RealFft* fft = transform(n);
    if (fft == nullptr || scratch_left == nullptr) return;
    const int32_t count = int32_t{1} << n;
    for (int32_t i = 0; i < count; ++i) {
        scratch_left[i] = frame[2 * i];
        scratch_right[i] = frame[2 * i + 1];
    }
    // Transformed in place, so each work array needs room for two floats more than the sample
    // count.
    fft->forward(scratch_left, scratch_left);
    fft->forward(scratch_right, scratch_right);
    const int32_t bins = count / 2 + 1;
    for (int32_t k = 0; k < bins; ++k) {
        spectrum[4 * k] = scratch_left[2 * k];
        spectrum[4 * k + 1] = scratch_left[2 * k + 1];
        spectrum[4 * k + 2] = scratch_right[2 * k];
        spectrum[4 * k + 3] = scratch_right[2 * k + 1];
    }
}

void ChainModule::fft_inverse_stereo_interleaved(const float* spectrum, int32_t n, float* frame) {
    const RealFft* fft = transform(n);
    if (fft == nullptr || scratch_left == nullptr) return;
    const int32_t count = int32_t{1} << n;
    const int32_t bins = count / 2 + 1;
    // Splitting into the work arrays first leaves the caller's spectrum intact, as the inverse
    // transforms run in place on the copies.
    for (int32_t k = 0; k < bins; ++k) {
        scratch_left[2 * k] = spectrum[4 * k];
        scratch_left[2 * k + 1] = spectrum[4 * k + 1];
        scratch_right[2 * k] = spectrum[4 * k + 2];
        scratch_right[2 * k + 1] = spectrum[4 * k + 3];
    }
    fft->inverse(scratch_left, scratch_left);
    fft->inverse(scratch_right, scratch_right);
    for (int32_t i = 0; i < count; ++i) {
        frame[2 * i] = scratch_left[i];
        frame[2 * i + 1] = scratch_right[i];
    }
}

TiltFilter::TiltFilter() { TiltFilter::reset(); }

TiltFilter::~TiltFilter() = default;

// Restores the settings as well as the filter state, so time constants and order chosen earlier
// have to be set again after a reset.
void TiltFilter::reset() {
    time_constant = 5.0f;
    first_time_constant = 5.0f;
    second_time_constant = 5.0f;
    second_follows_target = 1;
    order = 1.0f;
    first_pole = 1.0;
    first_gain = 0.0;
    for (auto& stage : state)
        for (double& v : stage) v = 0.0;
}

}  // namespace vantrel
