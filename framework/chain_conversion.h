#pragma once
// The conversions at both ends of a chain. On the way in, a block of the
// input stream (deinterleaved, 24,576 floats per channel) is windowed for
// analysis, brought to the processing rate (spectral resampling by a power
// of two, band-limited just below the new Nyquist frequency, then a real DFT
// of the base block length for any remaining ratio) and scaled so that its
// level is unchanged. On the way out, a processed block (4,608 floats per
// channel) is scaled by the output gain, brought to a port's rate (FFT
// oversampling by a power of two, or a forward FFT and an inverse real DFT
// of the port's block length) and multiplied by the port's synthesis window,
// so that overlap-adding the blocks of successive hops gives back the
// processed signal at its original level.
//
// Glossary: I = input format, P = processing format, B = base format, A/C =
// processing and port formats of an output conversion; sizes in samples per
// channel, orders are FFT orders (2^order samples).
//
// With the multiplex flag set and the transmitter port at 4x the base rate,
// the transmitter output is the multiplex composite: the chain's own
// multiplex encoder turns the oversampled pair into it over channel 0,
// which then goes on alone and is copied into every other channel.

#include <cstdint>
#include <memory>

#include "engine/chain_module.h"
#include "engine/stream_format.h"
#include "mpx/composite_encoder.h"
#include "platform/memory.h"
#include "platform/real_fft.h"

namespace vantrel {

class TestSignalGenerator;
class SpectralFilterModule;

// The block layout the conversions and the framework share: channels of a
// block, floats per channel of a chain's input buffer and of the processed
// block.
inline constexpr int kFrameworkChannels = 8;
inline constexpr int32_t kChainBufferFloats = 24576;    // per channel of a chain buffer
inline constexpr int32_t kProcessedBlockFloats = 4608;  // per channel of the processed block

// Converts a chain's blocks between stream formats (rate changes through a
// real DFT, upsampling through a spectral filter). Holds the DFT set-up it
// makes on demand and the upsampler it creates on first attach.
class ChainConverter : public ChainModule {
public:
    ChainConverter();
    ~ChainConverter() override;
    void reset() override {}

    // Attaches the chain's context; the first attach also creates the
    // upsampler (order code -14; arguments 1, 1, 0, 0).
    void attach(const ModuleContextPair* chain_context);

    std::unique_ptr<RealFft> dft;  // DFT set-up of dft_length (made by the conversions)
    int32_t dft_length = 0;
    int32_t work_size = 0;
    AlignedArray<float> work_buffer;  // DFT work buffer of work_size floats
    std::unique_ptr<SpectralFilterModule> upsampler;
    const ModuleContextPair* context = nullptr;
    int32_t channel_count = 2;
    alignas(64) float work_area[kFrameworkChannels * kProcessedBlockFloats] = {};
};

inline constexpr float kInputBandLimit = 0.4875f;  // of the processing rate
inline constexpr int32_t kInputBandMargin = 12;    // bins above the cut frequency

// Makes sure the converter holds a real DFT of `length`. The set-up is made
// again only when the length differs from the one recorded; a set-up that
// fails records "ippsDFTInitAlloc_R_32f failed, unable to proceed." in the
// ErrorSlot (error and fatal) and is not retried until the length changes.
// The work buffer only grows. True when a set-up of `length` is held.
bool ensure_dft(ChainConverter& converter, int32_t length);

// The set-up of the DFT that convert_chain_input and convert_chain_output
// need for blocks of these formats (the same arguments), made by the
// chain's configuration step off the chain thread; the conversions then find
// it made (a DFT they need and do not find, they make themselves).
void prepare_input_conversion(ChainConverter& converter, const StreamFormat& I,
                              const StreamFormat& B, const StreamFormat& P);
void prepare_output_conversion(ChainConverter& converter, const StreamFormat& A,
                               const StreamFormat& B, const StreamFormat& C);

// Input side: `input` (channel k from float 24,576 x k) is only read; each
// channel is converted in the converter's work area and `processed`
// (channel k from float 4,608 x k) receives P.size samples per channel.
// Converts the converter's channel count (2). A missing DFT set-up leaves
// the block at its unconverted rate instead of failing.
void convert_chain_input(ChainConverter& converter, const StreamFormat& input_format,
                         const StreamFormat& base_format, const StreamFormat& processing_format,
                         const float* input, float* processed);

// One output conversion: a chain's processed block into one output port.
// The formats are the processed block's (A), the base format (B) and the
// port's (C); `in` has a stride of 4,608 floats, `out` of 24,576.
struct OutputConversion {
    const StreamFormat& processing;  // A
    const StreamFormat& base;        // B
    const StreamFormat& port;        // C
    const float* in = nullptr;
    float* out = nullptr;
    int32_t channels = 2;
    float gain = 1.0f;  // the output gain (the transmitter's audio share)
    // The transmitter port only: the multiplex composite through the
    // chain's encoder (with the quadrature insert its composite clip left),
    // the test signals, and the spectrum-shaped copy of each channel into
    // `shaped_out`.
    bool multiplex = false;
    CompositeEncoder* encoder = nullptr;
    bool quadrature_insert = false;
    TestSignalGenerator* generator = nullptr;
    bool spectrum_shaping = false;
    float* shaped_out = nullptr;
};

// Output side: C.size samples per channel into `out`. With the multiplex
// at 4x oversampling and an encoder, the test generator (when given) adds
// its test tone, the encoder builds the composite over channel 0 (the
// window factor then halved) and the generator adds its waveform; channel 0
// is copied into the others at the end. With `spectrum_shaping` and a
// generator `shaped_out` receives the spectrum-shaped copy of each channel,
// taken before the synthesis window. A missing DFT set-up passes the block
// on at its unconverted rate.
void convert_chain_output(ChainConverter& converter, const OutputConversion& call);

}  // namespace vantrel
