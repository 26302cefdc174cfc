// The tap recorders: single values, blocks (directly or through the 4x
// interpolation), marks, the ring swap and the read position.
#include "engine/tap_recorder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <new>
#include <thread>

#include <emmintrin.h>

#include "engine/block_helpers.h"
#include "engine/fft_specs.h"
#include "platform/memory.h"

namespace vantrel {

namespace {

// Scales incoming floats to 16-bit words and lays them into a circular array, either as they come
// or after overlapping frames have been raised to four times their rate. The bulk paths meet in
// one wrapping write loop, which needs a ring of non-zero size, so the public entries test the
// size first. Growing takes two steps: a larger ring is copied and published while the old size
// still bounds the index, and a later completion call frees the old ring and raises the size.
// Marks taken from the write index are turned into read positions by subtracting a display delay.
constexpr int32_t kInputFrameFloats = 288;
constexpr int32_t kUpsampledFloats = 1056;
constexpr double kPi = 3.14159265358979323846;
constexpr int32_t kConvertChunk = 256;  // values converted at a time by push_values

// A ring of n zero values (at least one), or null when its memory cannot be
// had.
std::unique_ptr<RingHolder> make_ring(int32_t n) {
    // The nothrow forms turn a failed allocation into null, so each caller picks its own answer:
    // the constructor throws, while grow keeps the ring it has. The trailing () on the array
    // value-initializes it to zeros.
    std::unique_ptr<RingHolder> holder(new (std::nothrow) RingHolder);
    if (holder == nullptr) return nullptr;
    holder->values.reset(new (std::nothrow)
                             std::atomic<int16_t>[static_cast<std::size_t>(std::max(1, n))]());
    if (holder->values == nullptr) return nullptr;
    return holder;
}

// x clamped to the 16-bit range and truncated toward zero (0 for NaN).
inline int16_t to_sample(float v) {
    // The NaN test has to come first: std::clamp passes a NaN through, and converting one to an
    // integer is undefined.
    if (!(v == v)) return 0;
    return static_cast<int16_t>(std::clamp(v, -32768.0f, 32767.0f));
}

}  // namespace

TapRecorder::TapRecorder(const ModuleContextPair& ctx, int32_t length_arg, int32_t factor_arg) {
    context = ctx;
    attach_context(ctx);
    const int32_t f = factor_arg > 1 ? 4 : 1;
    // The product is taken in 64 bits because length times 4 can exceed 32 bits. A length of 48000
    // gives 6000 values at factor 1 and 24000 at factor 4; any factor argument above 1 counts as
    // 4. A length too short for one value leaves the size at 0, and the writers then store
    // nothing.
    const int64_t n = static_cast<int64_t>(std::max(0, length_arg)) * f / 8;
    const int32_t n32 = static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX / 2));
    if (f > 1) {
        // The four frame buffers in one block, each 64-byte aligned.
        const std::size_t floats = 2 * (kInputFrameFloats + kUpsampledFloats);
        // Both buffer lengths are multiples of 16 floats (288 = 18 x 16, 1056 = 66 x 16), so each
        // pointer carved from the block keeps the 64-byte alignment. The zero fill matters too:
        // the first frame crossfades with a previous frame that was never computed.
        frame_block_ = make_aligned_array<float>(floats);
        std::fill(frame_block_.get(), frame_block_.get() + floats, 0.0f);
        input_frames[0] = frame_block_.get();
        input_frames[1] = frame_block_.get() + kInputFrameFloats;
        upsampled_frames[0] = frame_block_.get() + 2 * kInputFrameFloats;
        upsampled_frames[1] = upsampled_frames[0] + kUpsampledFloats;
    }
    // The first ring goes in through the grow path and its swap is completed
    // at once.
    ring_ = make_ring(n32);
    if (ring_ == nullptr) throw std::bad_alloc();
    ring_holder.store(ring_.get());
    pending_size = n32;
    swap_pending = 1;
    complete_swap();
    // Stored again directly, so the size is set even when complete_swap gave up on the mutex.
    size.store(n32);
    factor = f;
    for (int i = 0; i < 32; ++i) {
        // Equals sin((i + 0.5) pi / 64), and the mirrored table is the matching cosine, so the
        // squares of the two add up to 1 at each i. At i = 0 they are about 0.0245 and 0.9997.
        // Squares count because each overlap is weighted twice, once before the transform and once
        // after it.
        fade_in_32[i] = static_cast<float>(std::sqrt(0.5 - 0.5 * std::cos((i + 0.5) * kPi / 32.0)));
    }
    for (int i = 0; i < 32; ++i) fade_out_32[i] = fade_in_32[31 - i];
    // The same pair of curves at four times the resolution: the 32 overlapping input samples
    // become 128 interpolated values.
    for (int i = 0; i < 128; ++i) {
        const double l = 0.5 - 0.5 * std::cos((i + 0.5) * kPi / 128.0);
        fade_in_128[i] = static_cast<float>(std::sqrt(l));
        fade_out_128[i] = static_cast<float>(std::sqrt(1.0 - l));
    }
}

TapRecorder::~TapRecorder() = default;

inline void TapRecorder::store(int32_t index, float v) {
    RingHolder* h = ring_holder.load(std::memory_order_relaxed);
    h->values[index].store(to_sample(v), std::memory_order_relaxed);
}

inline void TapRecorder::advance() {
    int32_t w = write_index.load(std::memory_order_relaxed) + 1;
    if (w >= size.load(std::memory_order_relaxed)) {
        w = 0;
        // A separate load and store is enough in place of an atomic increment, as a recorder has a
        // single writer.
        wrap_count.store(wrap_count.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    }
    write_index.store(w, std::memory_order_relaxed);
}

void TapRecorder::push_value(float x, float scale) {
    if (size.load(std::memory_order_relaxed) <= 0) return;
    // busy brackets the access to the ring; complete_swap polls it before it frees a retired ring.
    busy.store(1, std::memory_order_relaxed);
    if (frozen.load(std::memory_order_acquire) == 0)
        store(write_index.load(std::memory_order_relaxed), x * scale);
    busy.store(0, std::memory_order_release);
    advance();
}

void tap_words(const float* x, int32_t count, float scale, int16_t* words) {
    // Eight values at a time: the same multiply, clamp and truncation per
    // value, NaN masked to 0 by the ordered test.
    const __m128 s4 = _mm_set1_ps(scale);
    // The clamp must precede the integer conversion. A value such as 3e9 does not fit 32 bits and
    // would convert to the most negative integer, which packs to -32768 instead of 32767.
    const __m128 low = _mm_set1_ps(-32768.0f);
    const __m128 high = _mm_set1_ps(32767.0f);
    int32_t k = 0;
    for (; k + 8 <= count; k += 8) {
        const __m128 a = _mm_mul_ps(_mm_loadu_ps(x + k), s4);
        const __m128 b = _mm_mul_ps(_mm_loadu_ps(x + k + 4), s4);
        // For a NaN, _mm_max_ps returns its second operand, here the low limit, so without the
        // mask a NaN would be stored as -32768.
        const __m128 ca = _mm_and_ps(_mm_min_ps(_mm_max_ps(a, low), high), _mm_cmpord_ps(a, a));
        const __m128 cb = _mm_and_ps(_mm_min_ps(_mm_max_ps(b, low), high), _mm_cmpord_ps(b, b));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(words + k),
                         _mm_packs_epi32(_mm_cvttps_epi32(ca), _mm_cvttps_epi32(cb)));
    }
    // The last count % 8 values go through the scalar form, which gives the same words, so a
    // result does not depend on where a block was split.
    for (; k < count; ++k) words[k] = to_sample(x[k] * scale);
}

namespace {

// Runs `count` values from the recorder's write index on, wrapping at the
// ring's end: `convert(words, first, m)` gives values first .. first + m - 1
// as words, which are stored when `write`; the index advances past them.
template <typename Convert>
void write_run(TapRecorder& r, int32_t count, bool write, Convert convert) {
    // n must be above 0: with n = 0 each run would be empty and the loop would never end. The
    // callers return early on an empty ring.
    const int32_t n = r.size.load(std::memory_order_relaxed);
    int32_t w = r.write_index.load(std::memory_order_relaxed);
    int32_t wraps = 0;
    // An index outside the ring restarts at 0 and counts as one wrap.
    if (w < 0 || w >= n) {
        w = 0;
        wraps = 1;
    }
    RingHolder* h = r.ring_holder.load(std::memory_order_relaxed);
    for (int32_t i = 0; i < count;) {
        // The values up to the ring's end, then on from its start.
        const int32_t run = std::min(count - i, n - w);
        if (write) {
            std::atomic<int16_t>* to = h->values.get() + w;
            // Converts through a small stack buffer because the ring holds atomics, which the
            // vector store cannot write directly. A run of 600 goes as 256, 256 and 88; i + k0 is
            // the offset in the source, k0 alone the offset in this run.
            for (int32_t k0 = 0; k0 < run; k0 += kConvertChunk) {
                const int32_t m = std::min(kConvertChunk, run - k0);
                int16_t words[kConvertChunk];
                convert(words, i + k0, m);
                for (int32_t k = 0; k < m; ++k)
                    to[k0 + k].store(words[k], std::memory_order_relaxed);
            }
        }
        i += run;
        w += run;
        if (w >= n) {
            w = 0;
            ++wraps;
        }
    }
    if (wraps != 0)
        r.wrap_count.store(r.wrap_count.load(std::memory_order_relaxed) + wraps,
                           std::memory_order_relaxed);
    r.write_index.store(w, std::memory_order_relaxed);
}

}  // namespace

void TapRecorder::store_run(const float* x, int32_t count, float scale) {
    write_run(*this, count, true, [x, scale](int16_t* words, int32_t first, int32_t m) {
        tap_words(x + first, m, scale, words);
    });
}

void TapRecorder::push_values(const float* x, int32_t count, float scale) {
    if (size.load(std::memory_order_relaxed) <= 0 || count <= 0 || x == nullptr) return;
    busy.store(1, std::memory_order_relaxed);
    // Read once for the whole block, so a block is either stored entirely or skipped entirely,
    // while the index moves the same way in both cases.
    const bool write = frozen.load(std::memory_order_acquire) == 0;
    write_run(*this, count, write, [x, scale](int16_t* words, int32_t first, int32_t m) {
        tap_words(x + first, m, scale, words);
    });
    busy.store(0, std::memory_order_release);
}

void TapRecorder::push_words(const int16_t* words, int32_t count) {
    if (size.load(std::memory_order_relaxed) <= 0 || count <= 0 || words == nullptr) return;
    busy.store(1, std::memory_order_relaxed);
    const bool write = frozen.load(std::memory_order_acquire) == 0;
    write_run(*this, count, write, [words](int16_t* out, int32_t first, int32_t m) {
        std::copy(words + first, words + first + m, out);
    });
    busy.store(0, std::memory_order_release);
}

// A chain number outside 0 .. 16, a negative one included, records no
// mark: no writer passes one for all chains (the collect thread passes the
// block's own slot), and a number that names no chain moves none.
void TapRecorder::set_mark(int32_t chain) {
    const int32_t w = write_index.load(std::memory_order_relaxed);
    if (chain >= 0 && chain < kMarks)
        marks[static_cast<std::size_t>(chain)].store(w, std::memory_order_relaxed);
}

void TapRecorder::push_block(const float* samples, int32_t count, int32_t chain) {
    // An empty block still moves the mark, so the chain's mark follows the current write index
    // even when it delivered nothing.
    if (samples == nullptr || count <= 0 || size.load(std::memory_order_relaxed) <= 0) {
        set_mark(chain);
        return;
    }
    if (factor <= 1) {
        busy.store(1, std::memory_order_relaxed);
        if (frozen.load(std::memory_order_acquire) == 0) store_run(samples, count, 0.5f);
        busy.store(0, std::memory_order_release);
        set_mark(chain);
        return;
    }
    int32_t i = 0;
    // The fill level outlives the call, so frames form independently of block sizes. The first
    // frame takes 256 new samples; later ones start with 32 carried samples and take 224, which
    // yields 4 x 224 = 896 values. A first block of 480 samples thus completes exactly two frames
    // and leaves the fill at 32.
    int32_t fill = frame_fill.load(std::memory_order_relaxed);
    int32_t run = unclipped_run.load(std::memory_order_relaxed);
    while (i < count) {
        // Fetched anew on each pass, because run_frame switches to the other buffer.
        float* frame = input_frames[frame_index];
        const int32_t n = std::min(count - i, kFrame - fill);
        for (int32_t k = 0; k < n; ++k) {
            const float v = samples[i + k];
            // The limits are the first whole values outside the 16-bit range. A sample beyond them
            // restarts the count and is then counted itself, so the run reads 1 straight after it.
            if (v <= -32769.0f || v >= 32768.0f) run = 0;
            run += 1;
            frame[fill + k] = v;
        }
        fill += n;
        i += n;
        if (fill >= kFrame) {
            unclipped_run.store(run, std::memory_order_relaxed);
            run_frame();
            fill = kCarry;
        }
    }
    unclipped_run.store(run, std::memory_order_relaxed);
    frame_fill.store(fill, std::memory_order_relaxed);
    set_mark(chain);
}

void TapRecorder::run_frame() {
    float* frame = input_frames[frame_index];
    float* other = input_frames[1 - frame_index];
    float* up = upsampled_frames[frame_index];
    const float* previous = upsampled_frames[1 - frame_index];
    for (int k = 0; k < kCarry; ++k) frame[k] *= fade_in_32[k];
    // The tail is copied to the next frame's head before the fade-out below scales it; the next
    // frame applies its own fade-in to the unweighted samples. Swapping these two loops would
    // weight the overlap once too often.
    for (int k = 0; k < kCarry; ++k) other[k] = frame[kFrame - kCarry + k];
    for (int k = 0; k < kCarry; ++k) frame[kFrame - kCarry + k] *= fade_out_32[k];
    const RealFft* forward = transform(8);
    const RealFft* inverse = transform(10);
    if (forward == nullptr || inverse == nullptr) {
        // Without a transform the frame becomes silence but still passes through the ring, so the
        // write index keeps pace with the input.
        std::fill(up, up + kUpsampledFloats, 0.0f);
    } else {
        forward->forward(frame, up);
        // Bins 127 and up removed, the spectrum padded to 1024 points.
        std::fill(up + 254, up + kUpFrame + 2, 0.0f);
        inverse->inverse(up, up);
    }
    // busy is raised only now, after the transforms, so a ring swap does not have to wait for
    // them.
    busy.store(1, std::memory_order_relaxed);
    if (frozen.load(std::memory_order_acquire) == 0) {
        // The crossfade from the previous frame's tail, then the rest of
        // this frame, x 0.5.
        float faded[kCrossfade];
        for (int k = 0; k < kCrossfade; ++k)
            faded[k] = up[k] * fade_in_128[k] + previous[kUpEmit + k] * fade_out_128[k];
        store_run(faded, kCrossfade, 0.5f);
        store_run(up + kCrossfade, kUpEmit - kCrossfade, 0.5f);
    }
    busy.store(0, std::memory_order_release);
    // Flips even when nothing was stored, since the carried samples already lie in the other
    // buffer and this output becomes the next frame's previous one.
    frame_index = 1 - frame_index;
}

void TapRecorder::grow() {
    const int32_t wanted = requested_size.load(std::memory_order_relaxed);
    const int32_t current = size.load(std::memory_order_relaxed);
    // Only one swap can be under way; a request made meanwhile is taken up by a later call once
    // complete_swap has cleared the pending one.
    if (wanted <= current || retired_ring_ != nullptr || swap_pending != 0) return;
    // Rounds up to a multiple of 16 strictly above the request: 100 gives 112, and 96 gives 112 as
    // well.
    const int32_t n = (wanted + 16) & ~15;
    std::unique_ptr<RingHolder> fresh = make_ring(n);
    if (fresh == nullptr) return;  // stays at its size
    // Values keep their indices, so the write index and the marks stay meaningful in the larger
    // ring; the added part reads as zeros.
    for (int32_t k = 0; k < current; ++k)
        fresh->values[k].store(ring_->values[k].load(std::memory_order_relaxed));
    retired_ring_ = std::move(ring_);
    ring_ = std::move(fresh);
    pending_size = n;
    // The size stays at the old value here. The new array is larger, so an index bounded by the
    // old size fits it.
    ring_holder.store(ring_.get());
    swap_pending = 1;
}

void TapRecorder::complete_swap() {
    // At most 1000 ms for the mutex (1 ms steps of a try-lock).
    bool locked = mutex.try_lock();
    for (int k = 0; k < 1000 && !locked; ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        locked = mutex.try_lock();
    }
    // Giving up leaves swap_pending set, so a later call can finish the swap; until then grow
    // refuses to start another.
    if (!locked) return;
    frozen.store(1);
    if (swap_pending != 0) {
        if (retired_ring_ != nullptr) {
            for (int k = 0; k < 1000 && busy.load() != 0; ++k)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            retired_ring_.reset();
        }
        // Raised only after the larger ring has been published, as a larger size over the old
        // array would let indices run past its end.
        size.store(pending_size);
        swap_pending = 0;
    }
    frozen.store(0);
    mutex.unlock();
}

void TapRecorder::resize_to(float delay_value, int32_t chain, bool set_delay) {
    if (set_delay) delay.store(delay_value, std::memory_order_relaxed);
    grow();
    // After a grow this is still the old size, since the new one takes effect in complete_swap.
    const int32_t n = size.load(std::memory_order_relaxed);
    if (n <= 0) return;
    // A chain number outside the marks reads the latest write position.
    const int64_t mark =
        chain >= 0 && chain < kMarks
            ? marks[static_cast<std::size_t>(chain)].load(std::memory_order_relaxed)
            : write_index.load(std::memory_order_relaxed);
    const double shift =
        std::trunc(static_cast<double>(display_scale.load(std::memory_order_relaxed)) *
                       static_cast<double>(delay.load(std::memory_order_relaxed)) +
                   0.5);
    // The clamp keeps the shift within what a 64-bit integer can hold. With a mark of 100, a shift
    // of 250 and n = 1000, p is -150 and the read position becomes 850.
    int64_t p = mark - static_cast<int64_t>(std::clamp(shift, -1e15, 1e15));
    // Samples waiting in the input frame are not in the ring yet; each stands for four values, so
    // a fill of 32 moves the position on by 128.
    if (factor > 1) p += 4 * static_cast<int64_t>(frame_fill.load(std::memory_order_relaxed));
    read_position.store(static_cast<int32_t>(floor_mod(p, n)), std::memory_order_relaxed);
}

int16_t TapRecorder::value(int32_t index) const {
    const int32_t n = size.load(std::memory_order_relaxed);
    RingHolder* h = ring_holder.load(std::memory_order_relaxed);
    if (n <= 0 || h == nullptr) return 0;
    // Wrapping the index lets a reader step back past 0: -1 gives the last value of the ring.
    return h->values[floor_mod(static_cast<int64_t>(index), n)].load(std::memory_order_relaxed);
}

}  // namespace vantrel
