// STAND-INS; see standins.h.
#include "engine/standins.h"

#include <new>

#include "platform/memory.h"

namespace vantrel {

TapRecorder::TapRecorder(const ModuleContextPair& context, int32_t rate_hz, int32_t channel_count) {
    attach_context(context);
    channels = channel_count;
    const int64_t count = static_cast<int64_t>(rate_hz > 0 ? rate_hz : 0) * (channel_count > 0 ? channel_count : 0) / 8;
    size = static_cast<int32_t>(count);
    ring_length = size;
    if (size > 0) {
        buffer = static_cast<int16_t*>(aligned_alloc64(sizeof(int16_t) * static_cast<std::size_t>(size)));
        if (buffer == nullptr) throw std::bad_alloc();
    }
}

TapRecorder::~TapRecorder() {
    aligned_free64(buffer);
    buffer = nullptr;
}

SpectrumAnalyser::SpectrumAnalyser(const ModuleContextPair& first, const ModuleContextPair& second) {
    attach_context(first);
    second_fft_work = second.fft_work;
    set_fft_order(12);
}

SpectrumAnalyser::~SpectrumAnalyser() = default;

void SpectrumAnalyser::set_fft_order(int32_t n) {
    set_order(n);
    hop = fft_size * 3 / 4;
    history_size = 4 * fft_size;
}

PhaseRotator::PhaseRotator(const PhaseRotatorSettings* s) : settings(s) { set_order(12); }

PhaseRotator::~PhaseRotator() = default;

}  // namespace vantrel
