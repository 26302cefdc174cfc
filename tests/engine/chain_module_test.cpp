/*
 * Checks ChainModule and two module classes built on it, from plain geometry fields up to
 * streaming and FFTs. The geometry tests set an order and read back the hop, push and ring sizes
 * that follow from it. The streaming tests feed stream_value one float at a time: it gathers
 * push_count values, runs the virtual push_pairs and hands back delayed values from the ring. Work
 * memory is borrowed from a context through attach_context, so a context has to outlive the
 * modules attached to it. The shared FFT specs are held by init_fft_specs and release_fft_specs or
 * by the WithFftSpecs fixture.
 */
#include "engine/chain_module.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/dsp/spectral_filter_module.h"
#include "module_context_fixture.h"
#include "platform/memory.h"

namespace vantrel {
namespace {

// Kept in double so that the phase kTwoPi * kl * i / n stays accurate; the tones are narrowed to
// float after the cosine or sine.
constexpr double kTwoPi = 6.283185307179586476925286766559;

// ------------------------------------------------------------------ geometry

struct GeometryCase {
    const char* name;
    int op;  // 0 none, 1 set_fft_order, 2 set_fft_order_subblocks on a filter module
    int order;
    int shift;
    // With 1 the span is 64 shorter (4032 against 4096) and the ring loses its two spare floats,
    // so reading starts at 0 instead of at ring_size - 1.
    int guard;
    // For an FFT of n points the op 1 rows follow hop = n >> (shift + 1), push_count = 2 * (n -
    // hop), ring_size = push_count + 2 and tail_count = 2 * (n - 2 * hop). Order 12 with shift 3
    // gives 256, 7680, 7682 and 7168.
    int32_t hop, span, push_count, ring_size, read_pos, fft_size, tail_count;
};

// The first two rows share order 13 but differ in span: a fresh module holds 14272 until an order
// is set, after which it is twice the FFT size, 16384.
const GeometryCase kGeometryCases[] = {
    {"fresh module keeps order 13", 0, 0, 0, 0, 1024, 14272, 14336, 14338, 14337, 8192, 12288},
    {"order 13 quarter hop", 1, 13, 2, 0, 1024, 16384, 14336, 14338, 14337, 8192, 12288},
    {"order 11 half hop", 1, 11, 0, 0, 1024, 4096, 2048, 2050, 2049, 2048, 0},
    {"order 12 eighth hop", 1, 12, 3, 0, 256, 8192, 7680, 7682, 7681, 4096, 7168},
    {"filter order 11 guarded", 2, 11, 0, 1, 1024, 4032, 2048, 2048, 0, 2048, 0},
    {"filter order 11 unguarded", 2, 11, 0, 0, 1024, 4096, 2048, 2050, 2049, 2048, 0},
};

TEST(ChainModuleGeometry, SetOrderFamilyGivesTheBlockGeometry) {
    init_fft_specs();
    for (const GeometryCase& c : kGeometryCases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ChainModule> m;
        if (c.op == 2) {
            // Held by a raw pointer until m.reset takes it over; a fatal assertion in between
            // would return early and leak the filter, so the checks there are EXPECTs.
            auto* f = new SpectralFilterModule(11, 0, 0, 0);
            // Shift and guard have to be stored before the order is set, because the order call
            // derives the hop, span and ring from them.
            f->overlap_shift = c.shift;
            f->guard = static_cast<uint8_t>(c.guard);
            f->set_fft_order_subblocks(c.order);
            EXPECT_EQ(f->subblock_count, 8);
            EXPECT_EQ(f->subblock_margin, 8);
            m.reset(f);
        } else {
            m = std::make_unique<ChainModule>();
            m->overlap_shift = c.shift;
            if (c.op == 1) m->set_fft_order(c.order);
        }
        EXPECT_EQ(m->hop, c.hop);
        EXPECT_EQ(m->span, c.span);
        EXPECT_EQ(m->push_count, c.push_count);
        EXPECT_EQ(m->tail_count, c.tail_count);
        EXPECT_EQ(m->ring_size, c.ring_size);
        EXPECT_EQ(m->read_pos, c.read_pos);
        EXPECT_EQ(m->fft_size, c.fft_size);
        // The FFT size is a power of two, so size minus one is a bit mask that wraps an index.
        EXPECT_EQ(m->fft_mask, c.fft_size - 1);
        EXPECT_EQ(m->half_size, c.fft_size / 2);
        EXPECT_EQ(m->half_mask, c.fft_size / 2 - 1);
    }
    // The base's sub-block form records the filters' eight sub-blocks too.
    ChainModule base;
    base.set_fft_order_subblocks(11);
    EXPECT_EQ(base.subblock_count, 8);
    EXPECT_EQ(base.subblock_margin, 8);
    release_fft_specs();
}

// The setters differ in reach. set_order(10) leaves the hop at 1024, set_order_half_hop(10) makes
// it 1024 / 2 = 512 but spares the ring position, and set_fft_order_single(10) restarts the ring
// and its counters.
TEST(ChainModuleGeometry, OnlyTheFullSetOrderOperationsTouchHopAndRing) {
    ChainModule m;
    // Non-zero marks, so that a setter which restarts the ring is seen by the zeros it leaves.
    m.ring_pos = 5;
    m.fill_count = 7;
    m.read_step = 1;
    m.counter_a = 3;
    m.counter_b = 4;
    m.set_order(10);
    EXPECT_EQ(m.fft_size, 1024);
    EXPECT_EQ(m.hop, 1024);  // unchanged
    EXPECT_EQ(m.ring_pos, 5);
    EXPECT_EQ(m.counter_a, 3);
    m.set_order_half_hop(10);
    EXPECT_EQ(m.hop, 512);
    EXPECT_EQ(m.ring_pos, 5);
    EXPECT_EQ(m.counter_b, 4);
    m.set_fft_order_single(10);  // a geometry change restarts the ring
    EXPECT_EQ(m.subblock_margin, 8);
    EXPECT_EQ(m.ring_pos, 0);
    EXPECT_EQ(m.fill_count, 0);
    EXPECT_EQ(m.read_step, 0);
    // After a restart the reader stands on the last slot of the ring, one step behind the writer
    // at 0.
    EXPECT_EQ(m.read_pos, m.ring_size - 1);
    EXPECT_EQ(m.counter_a, 0);
    EXPECT_EQ(m.counter_b, 0);
}

TEST(ChainModuleGeometry, ResetClearsBlockStateButKeepsGeometry) {
    ChainModule m;
    m.set_fft_order(11);
    m.block_flag = 1;
    m.subblock_count = 3;
    m.subblock_margin = 8;
    m.block_position = 99;
    m.reset();
    EXPECT_EQ(m.block_flag, 0);
    EXPECT_EQ(m.subblock_count, 0);
    EXPECT_EQ(m.subblock_margin, 0);
    EXPECT_EQ(m.block_position, 0);
    EXPECT_EQ(m.fft_size, 2048);
    EXPECT_EQ(m.push_count, 2048);
}

// -------------------------------------------------------------- fade window

TEST(ChainModuleFadeWindow, RisesAsARaisedCosineInsideTheHop) {
    struct Case {
        uint8_t short_fade;
        int last_zero, middle, first_one;
    };
    // Both ramps are centred on the middle of the hop. The long fade keeps a tenth of the hop flat
    // at each end (102.4, so 102 is the last zero and 922 the first one), the short fade a quarter
    // (256 and 768).
    const Case cases[] = {{0, 102, 512, 922}, {1, 256, 512, 768}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.short_fade));
        // The fill value lies outside the window's range of 0 to 1, so an entry left unwritten
        // shows up too.
        std::vector<float> w(1024 + 8, -7.0f);
        ChainModule m;
        m.hop = 1024;
        m.window = w.data();
        m.short_fade = c.short_fade;
        m.build_fade_window();
        for (int i = 0; i <= c.last_zero; ++i) ASSERT_EQ(w[i], 0.0f) << i;
        EXPECT_NEAR(w[c.middle], 0.5f, 1e-6f);
        for (int i = c.first_one; i < 1024; ++i) ASSERT_EQ(w[i], 1.0f) << i;
        for (int i = 1; i < 1024; ++i) ASSERT_GE(w[i], w[i - 1]) << i;
        EXPECT_EQ(w[1024], -7.0f);  // nothing written past the hop
        m.window = nullptr;
    }
}

// -------------------------------------------------------------- push_pairs

TEST(ChainModuleRing, PushPairsWrapsAroundTheRing) {
    float ring[6] = {-1, -1, -1, -1, -1, -1};
    float input[4] = {10, 11, 12, 13};
    ChainModule m;
    m.ring = ring;
    m.input = input;
    m.ring_size = 6;
    m.push_count = 4;
    // Two of the four values fit in slots 4 and 5, the other two wrap to 0 and 1, and the position
    // ends at 2.
    m.ring_pos = 4;
    m.push_pairs();
    EXPECT_EQ(ring[4], 10);
    EXPECT_EQ(ring[5], 11);
    EXPECT_EQ(ring[0], 12);
    EXPECT_EQ(ring[1], 13);
    EXPECT_EQ(ring[2], -1);
    EXPECT_EQ(ring[3], -1);
    EXPECT_EQ(m.ring_pos, 2);
    m.push_count = 0;  // nothing happens
    m.push_pairs();
    EXPECT_EQ(m.ring_pos, 2);
    // The arrays are on the stack, so the module lets go of them before its destructor runs.
    m.ring = nullptr;
    m.input = nullptr;
}

// ------------------------------------------------------------- stream_value

// A module with its own buffers at order 11 whose block step is the base's
// (input copied into the ring) or, with `pattern`, writes 1000, 1001, ...
class StreamModule : public ChainModule {
public:
    // Order 11 pushes 2048 values into a ring of 2050, so 2 * 2048 + 8 floats leave room to spare.
    // The module's pointers borrow the memory that in_ and ring_buf_ own.
    explicit StreamModule(bool pattern) : pattern_(pattern) {
        set_fft_order(11);
        in_ = make_aligned_array<float>(2 * 2048 + 8);
        ring_buf_ = make_aligned_array<float>(2 * 2048 + 8);
        input = in_.get();
        ring = ring_buf_.get();
    }
    // The members free their memory before the base destructor runs, so the borrowed pointers are
    // cleared first.
    ~StreamModule() override { input = ring = nullptr; }
    void push_pairs() override {
        ++blocks;
        if (!pattern_) return ChainModule::push_pairs();
        for (int i = 0; i < push_count; ++i) {
            // The count runs on across blocks, so a lost or repeated value breaks the sequence
            // that the reader expects.
            ring[ring_pos] = 1000.0f + static_cast<float>(written++);
            if (++ring_pos >= ring_size) ring_pos = 0;
        }
    }
    int blocks = 0;
    int written = 0;

private:
    bool pattern_;
    AlignedArray<float> in_, ring_buf_;
};

TEST(ChainModuleStream, FirstBlockOfValuesReadsZeroThenTheRing) {
    StreamModule m(true);
    const int p = m.push_count;
    // The last of these p calls completes the block: it primes the module and pushes 1000 onwards.
    // The 3 * p calls after it read the pattern in order and run three more blocks.
    for (int c = 0; c < p; ++c) {
        float v = 5.0f;
        m.stream_value(v);
        ASSERT_EQ(v, 0.0f) << c;
    }
    EXPECT_EQ(m.blocks, 1);
    EXPECT_EQ(m.primed, 1);
    for (int j = 0; j < 3 * p; ++j) {
        float v = 5.0f;
        m.stream_value(v);
        ASSERT_EQ(v, 1000.0f + static_cast<float>(j)) << j;
    }
    EXPECT_EQ(m.blocks, 4);
}

TEST(ChainModuleStream, BaseBlockStepDelaysByOneBlock) {
    StreamModule m(false);
    const int p = m.push_count;
    std::vector<float> out;
    for (int c = 0; c < 5 * p; ++c) {
        // Values count from 1, so a zero output cannot be a value that was fed. With p = 2048,
        // out[4096] is 2049, which went in at call 2048.
        float v = static_cast<float>(c + 1);
        m.stream_value(v);
        out.push_back(v);
    }
    // The first block's values are cleared when the module primes.
    for (int c = 0; c < 2 * p; ++c) ASSERT_EQ(out[c], 0.0f) << c;
    for (int c = 2 * p; c < 5 * p; ++c) ASSERT_EQ(out[c], static_cast<float>(c - p + 1)) << c;
}

// The first block clears the third buffer of the module's own buffers over
// 4 x fft_size values along with the input and the ring.
TEST(ChainModuleStream, FirstBlockClearsTheThirdBuffer) {
    SpectralFilterModule m(11, 0, 0, 0);
    ASSERT_NE(m.buffer3, nullptr);
    ASSERT_NE(m.buffer5, nullptr);
    ASSERT_NE(m.buffer6, nullptr);
    const int n = m.fft_size;
    for (int i = 0; i < 4 * n; ++i) m.buffer3[i] = 1.0f;
    for (int c = 0; c < m.push_count; ++c) {
        float v = 2.0f;
        m.stream_value(v);
    }
    ASSERT_EQ(m.primed, 1);
    for (int i = 0; i < 4 * n; ++i) ASSERT_EQ(m.buffer3[i], 0.0f) << i;
}

TEST(ChainModuleStream, ModuleWithoutBuffersLeavesTheValue) {
    ChainModule m;
    float v = 3.5f;
    // Without an input buffer there is nowhere to gather a block, so the call must return without
    // touching v.
    m.stream_value(v);
    EXPECT_EQ(v, 3.5f);
}

// ---------------------------------------------------------------- contexts

TEST(ChainModuleContext, AttachKeepsBlockScratchAndWorkPointers) {
    OwnedModuleContext ctx;
    ChainModule m;
    m.attach_context(ctx[0]);
    EXPECT_EQ(m.block_memory, ctx.block.get());
    // Both offsets count floats. They lie 65552 apart, which covers the 65538 floats of a
    // 65536-point spectrum.
    EXPECT_EQ(m.scratch_left, ctx.block.get() + 132096);
    EXPECT_EQ(m.scratch_right, ctx.block.get() + 197648);
    EXPECT_EQ(m.fft_work, ctx[0].fft_work);
    // Each scratch area holds one channel of the largest FFT.
    EXPECT_GE(m.scratch_right - m.scratch_left, (1 << 16) + 2);
    EXPECT_GE(ctx.block.get() + kBlockMemoryFloats - m.scratch_right, (1 << 16) + 2);

    // Attaching again replaces the old pointers even where the new context has none to offer, so
    // nothing of the first context's block memory stays behind.
    m.attach_context(&ctx.context.contexts[3]);
    EXPECT_EQ(m.block_memory, nullptr);
    EXPECT_EQ(m.scratch_left, nullptr);
    EXPECT_EQ(m.scratch_right, nullptr);
    EXPECT_EQ(m.fft_work, ctx[3].fft_work);
}

TEST(ChainModuleContext, WorkBuffersAndModulesAre64ByteAligned) {
    init_fft_specs();
    for (int i = 0; i < 50; ++i) {
        void* w = allocate_fft_work_buffer(test_fft_specs());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(w) % 64, 0u);
        free_fft_work_buffer(w);
        ChainModule* modules[3] = {new TiltFilter(), new ChainModule(),
                                   new SpectralFilterModule(12, 1, 3, 1)};
        for (ChainModule* m : modules) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(m) % 64, 0u);
            delete m;  // through the base: each class's destructor, then the aligned free
        }
    }
    release_fft_specs();
}

// ------------------------------------------------------------- FFT helpers

class ChainModuleFft : public WithFftSpecs {
protected:
    void SetUp() override {
        // The base fixture goes first, so its set-up is complete before the module is attached.
        WithFftSpecs::SetUp();
        module.attach_context(ctx[0]);
    }
    // Interleaved stereo: left cos at bin kl, right sin at bin kr.
    std::vector<float> stereo_tones(int n, int kl, float al, int kr, float ar) {
        std::vector<float> x(2 * n);
        for (int i = 0; i < n; ++i) {
            x[2 * i] = al * static_cast<float>(std::cos(kTwoPi * kl * i / n));
            x[2 * i + 1] = ar * static_cast<float>(std::sin(kTwoPi * kr * i / n));
        }
        return x;
    }
    // Declared before the module so that it is destroyed after it; the module holds pointers into
    // this memory.
    OwnedModuleContext ctx;
    ChainModule module;
};

TEST_F(ChainModuleFft, ForwardStereoPutsEachChannelsToneInItsBin) {
    const int order = 8, n = 256;
    auto x = stereo_tones(n, 5, 0.5f, 12, 0.25f);
    std::vector<float> left(n + 2), right(n + 2);
    module.forward_fft_stereo(x.data(), left.data(), right.data(), order);
    for (int k = 0; k <= n / 2; ++k) {
        const float ml = std::hypot(left[2 * k], left[2 * k + 1]);
        const float mr = std::hypot(right[2 * k], right[2 * k + 1]);
        // The forward transform is unscaled: a tone of amplitude a gives a * n / 2 in its bin,
        // here 64 on the left and 32 on the right. Near-zero values elsewhere also show that the
        // channels do not mix.
        EXPECT_NEAR(ml, k == 5 ? 0.5f * n / 2 : 0.0f, 1e-3f) << k;
        EXPECT_NEAR(mr, k == 12 ? 0.25f * n / 2 : 0.0f, 1e-3f) << k;
    }
    EXPECT_NEAR(left[10], 64.0f, 1e-3f);    // cosine: real part
    EXPECT_NEAR(right[25], -32.0f, 1e-3f);  // sine: negative imaginary part
}

TEST_F(ChainModuleFft, InterleavedSpectrumRoundTripsAndLaysBinsOutPerChannel) {
    const int order = 9, n = 512;
    auto x = stereo_tones(n, 7, 0.75f, 30, 0.5f);
    for (int i = 0; i < n; ++i) x[2 * i] += 0.125f;  // a DC part on the left
    // Four floats for each bin from 0 to n / 2: left real, left imaginary, right real, right
    // imaginary.
    std::vector<float> spectrum(4 * (n / 2 + 1));
    module.fft_forward_stereo_interleaved(spectrum.data(), order, x.data());
    EXPECT_NEAR(spectrum[0], 0.125f * n, 1e-3f);              // L re of bin 0
    EXPECT_NEAR(spectrum[4 * 7], 0.75f * n / 2, 1e-3f);       // L re of bin 7
    EXPECT_NEAR(spectrum[4 * 30 + 3], -0.5f * n / 2, 1e-3f);  // R im of bin 30
    EXPECT_NEAR(spectrum[4 * 30 + 2], 0.0f, 1e-3f);
    std::vector<float> back(2 * n);
    module.fft_inverse_stereo_interleaved(spectrum.data(), order, back.data());
    // The original level comes back, so the inverse carries the 1 / n scaling.
    for (int i = 0; i < 2 * n; ++i) ASSERT_NEAR(back[i], x[i], 1e-5f) << i;
}

TEST_F(ChainModuleFft, InverseFftUndoesTheForwardTransform) {
    const int order = 10, n = 1024;
    std::vector<float> x(n + 2), buf(n + 2);
    // The phase step grows with i, which spreads the energy over many bins instead of testing a
    // single one.
    for (int i = 0; i < n; ++i) x[i] = static_cast<float>(std::sin(0.01 * i * i));
    test_fft_specs()->spec(order)->forward(x.data(), buf.data());
    // Works in place: buf holds the spectrum of n + 2 floats before the call and the n samples
    // after it.
    module.inverse_fft(buf.data(), order);
    for (int i = 0; i < n; ++i) ASSERT_NEAR(buf[i], x[i], 1e-5f) << i;
}

// ------------------------------------------------------------ small modules

TEST(SmallModules, TiltFilterResetValues) {
    TiltFilter t;
    EXPECT_EQ(t.time_constant, 5.0f);
    EXPECT_EQ(t.first_time_constant, 5.0f);
    EXPECT_EQ(t.second_time_constant, 5.0f);
    EXPECT_EQ(t.second_follows_target, 1);
    EXPECT_EQ(t.order, 1.0f);
    EXPECT_EQ(t.first_pole, 1.0);
    EXPECT_EQ(t.first_gain, 0.0);
    t.state[2][1] = 3.0;
    t.time_constant = -2.0f;
    t.reset();
    EXPECT_EQ(t.state[2][1], 0.0);
    EXPECT_EQ(t.time_constant, 5.0f);
    EXPECT_EQ(t.fft_order, 13);  // base geometry untouched
}

}  // namespace
}  // namespace vantrel
