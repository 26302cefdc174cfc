#pragma once
// The base of every processing module, and the context of work memory that
// modules are lent.
//
// Glossary of the block geometry (counts are 32-bit float "values"; one
// stereo pair is two values):
//   fft_order n, fft_size N = 2^n, half_size N/2, hop = frames per analysis
//   step, push_count = values moved per block, ring_size = length of the
//   value ring the block step writes and stream_value reads.
//
// Modules are always allocated 64-byte aligned: ChainModule supplies the
// class allocation functions, so `new SomeModule(...)` is aligned and
// `delete module` through a ChainModule pointer runs the module's own
// destructor and then the aligned free (the "deleting destructor").

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "engine/error_slot.h"
#include "engine/fft_resample.h"

namespace vantrel {

inline constexpr int kBlockMemoryFloats = 263200;
inline constexpr int kScratchLeftIndex = 132096;
inline constexpr int kScratchRightIndex = 197648;
inline constexpr int kScratchAreaFloats = 65552;
inline constexpr int kModuleContextCount = 7;

// One context lent to a module: the block memory (may be null), an FFT
// work buffer and the FFT set-ups of the run (the table the buffer was sized
// for) that a module transforms with.
struct ModuleContextPair {
    float* block_memory = nullptr;
    // Kept as every context's own FFT work buffer; no transform reads it,
    // since the FFT back end works without one (it is the smallest
    // allocation, see allocate_fft_work_buffer).
    void* fft_work = nullptr;
    const FftSpecs* transforms = nullptr;
};

// The seven contexts of the engine's work memory: context 0 carries the block
// memory and work buffer 1, contexts 1 to 6 no block memory and work buffers
// 2 to 7. The engine fills and frees it.
struct ModuleContext {
    std::array<ModuleContextPair, kModuleContextCount> contexts{};
};

// A new 64-byte-aligned, zeroed FFT work buffer of the largest work size of
// `transforms` (at least 64 bytes; the FFT back end asks for none, so 64),
// or null with the failure noted, as for any part's memory (see
// note_allocation_failure). Free it with free_fft_work_buffer.
void* allocate_fft_work_buffer(const FftSpecs* transforms);
void free_fft_work_buffer(void* buffer);

// Base of every module: the geometry of an overlapping FFT analysis, the
// memory a context lends, the value ring that turns a block process into a
// stream (stream_value delays by one block plus what the block step adds),
// and the FFT helpers spectral modules run on themselves (FftHelpers), with
// the set-ups the chain hands every module it builds, or those of the
// context attached last (an owner hands its parts its own).
class ChainModule : public FftHelpers {
public:
    ChainModule();
    ChainModule(const ChainModule&) = delete;
    ChainModule& operator=(const ChainModule&) = delete;

    // The four virtual operations, in this order.
    virtual ~ChainModule();
    virtual void reset();  // clears the block state, keeps the geometry
    // A hook with nine words that the base ignores; no module replaces it.
    virtual void block_hook(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                            int32_t) {}
    virtual void push_pairs();  // the block step: base appends input to the ring

    static void* operator new(std::size_t bytes);
    static void operator delete(void* p) noexcept;

    void attach_context(const ModuleContextPair& context);
    void attach_context(const ModuleContextPair* context);

    // The set-order family.
    void set_order(int32_t n);
    void set_order_half_hop(int32_t n);
    void set_fft_order(int32_t n);
    void set_fft_order_single(int32_t n);
    // Without a guard (a module of the spectral-filter layout passes its
    // own guard flag through its own set_fft_order_subblocks). Records the
    // eight sub-blocks the filters split a block into (kOrderSubblocks);
    // the geometry itself does not depend on the count.
    void set_fft_order_subblocks(int32_t n);
    static constexpr int32_t kOrderSubblocks = 8;

    void apply_overlap(int32_t shift);
    void apply_overlap_guarded(int32_t shift, uint8_t guard);
    // Raised-cosine fade of `hop` entries into `window` (0 .. 1).
    void build_fade_window();

    // Passes one value through the block step: stores v, returns the value
    // the ring holds at the read position. No effect without input and ring.
    void stream_value(float& v);

    // In-place inverse real FFT of order n (packed N + 2 floats, 1/N scaled).
    void inverse_fft(float* buffer, int32_t n);
    // Splits 2^n interleaved stereo frames into the scratch areas and runs
    // the forward FFT of each channel into `left` and `right` (N + 2 each).
    // Needs a block memory (scratch areas); n >= 2.
    void forward_fft_stereo(const float* frames, float* left, float* right, int32_t n);
    // Forward FFT of both channels of a stereo frame; the spectrum is written
    // per bin as L re, L im, R re, R im ((N/2 + 1) x 4 floats). Needs a block
    // memory (scratch areas).
    void fft_forward_stereo_interleaved(float* spectrum, int32_t n, const float* frame);
    // The inverse: a spectrum of that layout back into 2^n stereo frames
    // (1/N scaled). Needs a block memory (scratch areas).
    void fft_inverse_stereo_interleaved(const float* spectrum, int32_t n, float* frame);

    // Fields, in their order.
    int32_t span = 14272;
    float rate = 0.0f;  // written by the owner
    int32_t overlap_shift = 0;
    int32_t tail_count = 12288;  // values kept after one hop: push_count less two hops
    int32_t push_count = 14336;
    int32_t fill_count = 0;
    uint8_t primed = 0;
    uint8_t short_fade = 0;
    int32_t subblock_count = 0;
    int32_t subblock_margin = 0;
    int32_t fft_order = 13;
    uint8_t spare_flag = 0;  // cleared at construction; nothing reads it
    // Kept from the attached context; no transform reads it (the FFT back
    // end works without a work buffer).
    void* fft_work = nullptr;
    float* scratch_left = nullptr;
    float* scratch_right = nullptr;
    float* block_memory = nullptr;
    int32_t fft_size = 8192;
    int32_t hop = 1024;
    int32_t fft_mask = 8191;
    int32_t half_size = 4096;
    int32_t half_mask = 4095;
    int32_t ring_size = 14338;
    uint8_t block_flag = 0;     // cleared by reset
    int32_t subblock_half = 0;  // half length of one sub-block
    int32_t block_position = 0;
    // The six buffers of a derived class, which allocates them zero-filled
    // and frees them; stream_value clears input, ring and buffer3 when it
    // runs the module's first block.
    float* input = nullptr;
    float* ring = nullptr;
    float* buffer3 = nullptr;
    float* window = nullptr;  // fade window
    float* buffer5 = nullptr;
    float* buffer6 = nullptr;
    int32_t ring_pos = 0;
    int32_t read_pos = 14337;
    int32_t read_step = 0;
    // Two counters that every geometry change clears.
    int32_t counter_a = 0;
    int32_t counter_b = 0;

private:
    void restart_counters();
};

// A module (or a member object of one) owned by its pointer, or an empty
// pointer when its memory cannot be had (the failure is noted in the error
// slot, which stops the run; while the processing objects are being built,
// see BuildingProcessingObjects, std::bad_alloc goes on instead); a
// constructor that throws anything else lets it go on.
template <typename T, typename... Args>
std::unique_ptr<T> make_module(Args&&... args) {
    try {
        return std::make_unique<T>(std::forward<Args>(args)...);
    } catch (const std::bad_alloc&) {
        note_allocation_failure();
        return nullptr;
    }
}

// Low-frequency tilt correction (a leaky integral added to the signal) of a
// transmission path's first-order high-pass roll-off. Time constants in
// seconds; a magnitude of 4.5 s or more switches a section off, negative
// values tilt the other way. Each section runs one stage, or two cascaded
// stages of doubled time constant when `order` is above 0.99. Double
// precision state, one set per channel.
class TiltFilter : public ChainModule {
public:
    static constexpr int kChannels = 8;  // every channel of an output frame

    TiltFilter();
    ~TiltFilter() override;
    void reset() override;

    // One sample of `channel` (0 .. 7; others come back unchanged). A value
    // outside [-4e9, 4e9] or not a number gives 0.0, leaves the state alone
    // and puts "TILT: GOT NAN INPUT." into the error slot.
    float process(float x, int32_t channel);
    // All four coefficients from the fields and `rate` (calls update_slew).
    void update_coefficients();
    // The first section's time constant, so that 1/T1 + 1/T2 = 1/T.
    void update_slew();

    float time_constant = 5.0f;
    float first_time_constant = 5.0f;
    float second_time_constant = 5.0f;
    uint8_t second_follows_target = 1;
    float order = 1.0f;
    // Integrator states: first section stages a and b, second section
    // stages a and b, for each of eight channels, not two: the output's tilt
    // runs on every channel of the output (up to eight), each of which needs
    // its own integrators. Reset clears all 32.
    double state[4][kChannels] = {};
    double first_pole = 1.0;
    double first_gain = 0.0;
    double second_pole = 0.0;
    double second_gain = 0.0;
};

}  // namespace vantrel
