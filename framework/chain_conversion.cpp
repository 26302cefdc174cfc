#include "framework/chain_conversion.h"

#include "engine/dsp/fft_upsample.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/block_helpers.h"
#include "engine/error_slot.h"
#include "engine/fft_specs.h"
#include "engine/float_convert.h"
#include "engine/dsp/spectral_filter_module.h"
#include "engine/window_set.h"
#include "output/test_signal_generator.h"

namespace vantrel {

// ------------------------------------------------------------ ChainConverter

ChainConverter::ChainConverter() { channel_count = 2; }

ChainConverter::~ChainConverter() = default;

void ChainConverter::attach(const ModuleContextPair* chain_context) {
    attach_context(chain_context);
    context = chain_context;
    // Without its memory the conversions run without it.
    if (upsampler == nullptr) upsampler = make_module<SpectralFilterModule>(-14, 1, 1, uint8_t{0});
}

namespace {

constexpr const char* kDftInitFailed = "ippsDFTInitAlloc_R_32f failed, unable to proceed.";
constexpr const char* kDftBufSizeFailed = "ippsDFTGetBufSize_R_32f failed, will use NULL.";
constexpr int32_t kWorkAreaFloats = kFrameworkChannels * kProcessedBlockFloats;

float* in_channel(float* block, int k) {
    return block + static_cast<std::size_t>(k) * kChainBufferFloats;
}
float* proc_channel(float* block, int k) {
    return block + static_cast<std::size_t>(k) * kProcessedBlockFloats;
}
const float* proc_channel(const float* block, int k) {
    return block + static_cast<std::size_t>(k) * kProcessedBlockFloats;
}

bool order_ok(int32_t order) { return order >= kMinFftOrder && order <= kMaxFftOrder; }

// The format's per-sample table when it is built for the format's size.
const float* built_table(const StreamFormat& f, float* WindowSet::*table) {
    if (f.windows == nullptr || f.windows->built_size != f.size) return nullptr;
    return f.windows->*table;
}

void clear_bins(float* spectrum, int32_t first, int32_t last) {
    if (last < first) return;
    std::fill(spectrum + 2 * first, spectrum + 2 * last + 2, 0.0f);
}

// Whether a block of these formats can be converted at all, and whether its
// conversion changes the rate through the converter's DFT.
bool input_geometry_ok(const StreamFormat& I, const StreamFormat& P) {
    return I.size >= 1 && I.size <= kChainBufferFloats && P.size >= 1 &&
           P.size <= kProcessedBlockFloats && order_ok(P.order);
}
bool input_changes_rate(const StreamFormat& B, const StreamFormat& P) {
    return P.size != B.size && B.size >= 1 && B.size + 2 <= kWorkAreaFloats &&
           (int32_t{1} << P.order) + 2 <= kWorkAreaFloats;
}
// C.size + 2 floats must fit one output channel (the in-place DFT).
bool output_geometry_ok(const StreamFormat& A, const StreamFormat& C) {
    return A.size >= 1 && A.size <= kProcessedBlockFloats && C.size >= 1 &&
           C.size + 2 <= kChainBufferFloats && order_ok(A.order);
}

}  // namespace

bool ensure_dft(ChainConverter& conv, int32_t length) {
    if (length == conv.dft_length) return conv.dft != nullptr;
    conv.dft_length = length;  // recorded first: a failed set-up is not retried for this length
    conv.dft.reset();
    conv.dft = length >= 1 ? create_dft_spec(length) : nullptr;
    if (conv.dft == nullptr) {
        error_slot_set_static(kDftInitFailed, true);
        return false;
    }
    const std::size_t bytes = conv.dft->work_size();
    if (bytes > static_cast<std::size_t>(INT32_MAX)) {
        error_slot_set_static(kDftBufSizeFailed, true);
        conv.work_buffer.reset();
        conv.work_size = 0;
        return true;
    }
    const auto size = static_cast<int32_t>(bytes);
    if (size > conv.work_size) {
        conv.work_buffer.reset();
        conv.work_size = 0;
        conv.work_buffer = make_aligned_array<float>(static_cast<std::size_t>(size + 3) / 4);
        if (conv.work_buffer) conv.work_size = size;
    }
    return true;
}

void prepare_input_conversion(ChainConverter& conv, const StreamFormat& I, const StreamFormat& B,
                              const StreamFormat& P) {
    if (input_geometry_ok(I, P) && input_changes_rate(B, P)) ensure_dft(conv, B.size);
}

void prepare_output_conversion(ChainConverter& conv, const StreamFormat& A, const StreamFormat& B,
                               const StreamFormat& C) {
    if (output_geometry_ok(A, C) && A.size != B.size) ensure_dft(conv, C.size);
}

void convert_chain_input(ChainConverter& conv, const StreamFormat& I, const StreamFormat& B,
                         const StreamFormat& P, const float* input, float* processed) {
    const int32_t n = std::clamp(conv.channel_count, 0, kFrameworkChannels);
    if (input == nullptr || processed == nullptr) return;
    if (!input_geometry_ok(I, P)) {
        for (int k = 0; k < n; ++k)
            std::fill_n(proc_channel(processed, k), kProcessedBlockFloats, 0.0f);
        return;
    }
    // Each channel is converted in the converter's work area, so the chain
    // input itself is only read.
    float* x = conv.work_area;
    const float* u = built_table(I, &WindowSet::analysis);
    const bool resample = I.order != P.order && order_ok(I.order);
    const bool rate_change = input_changes_rate(B, P) && ensure_dft(conv, B.size);
    const float scale = static_cast<float>(P.size) / static_cast<float>(I.size);
    for (int k = 0; k < n; ++k) {
        const float* source = input + static_cast<std::size_t>(k) * kChainBufferFloats;
        // Analysis window.
        if (u != nullptr)
            for (int32_t j = 0; j < I.size; ++j) x[j] = source[j] * u[j];
        else
            std::copy_n(source, I.size, x);
        // Spectral resampling by a power of two, band-limited on every
        // block. A block that is not a whole transform is zero-padded to
        // twice the transform length.
        if (resample) {
            int32_t a = I.order;
            int32_t b = P.order;
            if (I.size != (int32_t{1} << a)) {
                ++a;
                ++b;
            }
            if (a <= kMaxFftOrder && b <= kMaxFftOrder && b >= kMinFftOrder) {
                const int32_t na = int32_t{1} << a;
                const int32_t nb = int32_t{1} << b;
                const RealFft* forward = conv.transform(a);
                const RealFft* inverse = conv.transform(b);
                if (forward != nullptr && inverse != nullptr &&
                    std::max(na, nb) + 2 <= kWorkAreaFloats && I.size <= na) {
                    std::fill(x + I.size, x + std::max(na, nb) + 2, 0.0f);
                    forward->forward(x, x);
                    const double cut_position = static_cast<double>(na) * kInputBandLimit *
                                                static_cast<double>(P.rate) /
                                                std::max(1.0f, I.rate);
                    int32_t cut = truncate_to_range(cut_position, 0, 10000000) + kInputBandMargin;
                    cut = std::min(cut, nb / 2 - 1);
                    cut =
                        std::min(cut, na / 2 + 1);  // nothing above the source's own bins survives
                    clear_bins(x, std::max(cut, 0), nb / 2);
                    inverse->inverse(x, x);
                }
            }
        }
        // Remaining ratio: forward DFT of the base length, inverse FFT
        // of the processing order.
        if (rate_change) {
            const RealFft* inverse = conv.transform(P.order);
            const int32_t np = int32_t{1} << P.order;
            if (inverse != nullptr) {
                conv.dft->forward(x, x);
                clear_bins(x, B.size / 2 + 1, np / 2);  // bins the DFT did not write
                inverse->inverse(x, x);
            }
        }
        // Level back to unity, into the processed block.
        float* y = proc_channel(processed, k);
        for (int32_t j = 0; j < P.size; ++j) y[j] = x[j] * scale;
    }
}

// A rate change by transform converts the converter's own channels; the
// channels beyond them are carried at their source, since the block is in
// the output from then on and a channel left out would be read from an
// output channel nothing wrote (with two channels, as every chain has,
// there is none).
void convert_chain_output(ChainConverter& conv, const OutputConversion& call) {
    const StreamFormat& A = call.processing;
    const StreamFormat& B = call.base;
    const StreamFormat& C = call.port;
    const float* const in = call.in;
    float* const out = call.out;
    const bool multiplex = call.multiplex;
    TestSignalGenerator* const generator = call.generator;
    if (in == nullptr || out == nullptr) return;
    const int32_t K = std::clamp(call.channels, 0, kFrameworkChannels);
    const int32_t transform_channels = std::clamp(conv.channel_count, 0, K);
    if (!output_geometry_ok(A, C)) {
        for (int k = 0; k < K; ++k) std::fill_n(in_channel(out, k), kChainBufferFloats, 0.0f);
        return;
    }
    bool in_out = false;
    auto source = [&](int k) -> const float* {
        return in_out ? in_channel(out, k) : proc_channel(in, k);
    };

    // Gain (a gain that compares unordered counts as not 1).
    const float gain = call.gain;
    if (!(gain == 1.0f)) {
        for (int k = 0; k < K; ++k) {
            const float* x = proc_channel(in, k);
            float* y = in_channel(out, k);
            for (int32_t i = 0; i < A.size; ++i) y[i] = gain * x[i];
        }
        in_out = true;
    }
    // Oversampling by a power of two.
    if (((A.size != C.size && A.size == B.size) || (multiplex && A.size != B.size)) &&
        conv.upsampler != nullptr) {
        bool all = true;
        for (int k = 0; k < K && all; ++k)
            all = fft_upsample(*conv.upsampler, conv.context, source(k), A.order,
                               in_channel(out, k), C.order, 0);
        if (all) in_out = true;
        // A channel that could not be oversampled leaves the block unconverted.
    }
    // The multiplex at 4x oversampling: the test tone goes in where the
    // composite is built, the composite replaces channel 0 and the
    // waveform comes after it.
    bool composite = false;
    if (multiplex && C.order == B.order + 2 && in_out) {
        const TestPort port{C.size, C.overlap, C.rate, built_table(C, &WindowSet::analysis)};
        const int32_t transform = conv.channel_count;
        if (generator != nullptr)
            generator->generate_test_tone(port, out, transform, A.rate / C.rate);
        if (call.encoder != nullptr && K >= 2) {
            call.encoder->encode_composite(3, in_channel(out, 0), in_channel(out, 1), A.size, 4,
                                           call.quadrature_insert ? 1 : 0);
            composite = true;
        }
        if (generator != nullptr && generator->settings != nullptr &&
            generator->settings->waveform_enabled != 0)
            generator->generate_waveform(port, out, transform, C.size, C.overlap, 0.5f);
    }
    // Rate change: forward FFT of order n, inverse real DFT of C.size.
    if (A.size != B.size) {
        const int32_t n = multiplex && in_out ? C.order : A.order;
        const RealFft* forward = order_ok(n) ? conv.transform(n) : nullptr;
        const int32_t N = order_ok(n) ? int32_t{1} << n : 0;
        if (forward != nullptr && N + 2 <= kChainBufferFloats && ensure_dft(conv, C.size)) {
            const int32_t converted =
                composite ? std::min(1, transform_channels) : transform_channels;
            for (int k = 0; k < converted; ++k) {
                float* y = in_channel(out, k);
                forward->forward(source(k), y);
                if (C.size >= N) std::fill(y + N, y + C.size + 1, 0.0f);
                conv.dft->inverse(y, y);
            }
            // Channels beyond the transform's own are carried at their source.
            for (int k = transform_channels; k < K; ++k)
                if (!in_out)
                    std::copy_n(proc_channel(in, k), std::min(A.size, C.size), in_channel(out, k));
            in_out = true;
        }
    }
    // Synthesis window and the level factor (halved for the composite,
    // whose carriers' tables assume it).
    float factor = static_cast<float>(C.size) / static_cast<float>(A.size);
    if (composite) factor *= 0.5f;
    const float* window = built_table(C, &WindowSet::synthesis_ratio);
    const int32_t frames = in_out ? C.size : std::min(C.size, A.size);
    // The shaper transforms 2^order samples of the channel: they must lie
    // inside the channel they are read from.
    const int32_t shaped = order_ok(C.order) ? int32_t{1} << C.order : 0;
    float* const second_out = call.shaped_out;
    const bool shaping = call.spectrum_shaping && generator != nullptr && second_out != nullptr &&
                         shaped > 0 && shaped + 2 <= kChainBufferFloats &&
                         (in_out || shaped <= kProcessedBlockFloats);
    for (int k = 0; k < K; ++k) {
        const float* x = source(k);
        float* y = in_channel(out, k);
        // The shaped copy of the channel as it stands, before the window.
        if (shaping) generator->shape_spectrum(C.order, C.rate, x, in_channel(second_out, k));
        if (window != nullptr)
            for (int32_t i = 0; i < frames; ++i) y[i] = factor * window[i] * x[i];
        else
            for (int32_t i = 0; i < frames; ++i) y[i] = factor * x[i];
        if (frames < C.size) std::fill(y + frames, y + C.size, 0.0f);
    }
    // The composite on every channel.
    if (composite)
        for (int k = 1; k < K; ++k) std::copy_n(in_channel(out, 0), C.size, in_channel(out, k));
}

}  // namespace vantrel
