#include "modules/restore/noise_reducer.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/block_helpers.h"
#include "engine/dsp/small_maths.h"
#include "engine/fft_specs.h"
#include "engine/stream_format.h"
#include "engine/unit_clamp.h"

namespace vantrel {

namespace {

void merge_range(float* values, float* scratch, int32_t lo, int32_t hi) {
    if (lo >= hi) return;
    const int32_t mid = (lo + hi) / 2;
    merge_range(values, scratch, lo, mid);
    merge_range(values, scratch, mid + 1, hi);
    int32_t i = lo, j = mid + 1, k = lo;
    while (i <= mid && j <= hi) scratch[k++] = values[i] <= values[j] ? values[i++] : values[j++];
    while (i <= mid) scratch[k++] = values[i++];
    while (j <= hi) scratch[k++] = values[j++];
    std::copy(scratch + lo, scratch + hi + 1, values + lo);
}

// The channel loop's order: 0 .. n-1 with the toggle clear, else n-1 .. 0.
int32_t channel_at(int32_t k, int32_t channels, uint8_t toggle) {
    return toggle == 0 ? k : channels - 1 - k;
}

}  // namespace

void merge_sort_floats(float* values, float* scratch, int32_t n) {
    if (n < 2) return;
    merge_range(values, scratch, 0, n - 1);
}

PnModule::PnModule(const PnrSettings* pnr_settings)
    : frames_(std::make_unique<AlignedArray<float>[]>(std::size_t(kMaxFrames + 1) * kChannels)),
      sort_(make_aligned_array<float>(kMaxFrames + 1)),
      scratch_(make_aligned_array<float>(kMaxFrames + 1)) {
    if (pnr_settings != nullptr) prepare(*pnr_settings);
    reset();
}

void PnModule::prepare(const PnrSettings& s) {
    record_ = &s;
    Fractions& f = fractions_;
    f.PnDiff = s.PnDiff;
    f.PnCollect = s.PnCollect;
    f.PnAnMMP = s.PnAnMMP;
    f.PnAnILV = s.PnAnILV;
    f.PnAnIHV = s.PnAnIHV;
    f.PnMiMul = s.PnMiMul;
    f.PnAvMul = s.PnAvMul;
    f.PnSiMul = s.PnSiMul;
    f.PnSiStp = s.PnSiStp;
    // The same sizes as the record's: the copy reuses the profile's arrays.
    if (loaded_taken_ == 0) loaded_ = s.profiles[0];
    has_settings_ = true;
}

void PnModule::reset() {
    collected_ = 0;
    analysed_ = -1;
    profile_valid_ = 0;
    restart_ = 0;
}

// A profile that the settings file brought is used as it stands: the counts
// are made equal so that it is not analysed again.
void PnModule::take_loaded_profile() {
    loaded_taken_ = 1;
    const NoiseProfileSet& loaded = loaded_;
    if (loaded.block_size <= 0) return;
    profile_ = loaded;
    remembered_ = {loaded.block_size, loaded.overlap, loaded.channel_count};
    collected_ = 0;
    analysed_ = 0;
    profile_valid_ = 1;
}

void PnModule::collect(const PlanarCall& call, int32_t channels, uint8_t& toggle) {
    const StreamFormat& format = *call.block.format;
    const RealFft* fft = transform(format.order);
    if (collected_ >= kMaxFrames) {
        // Full: the analysis follows in this block. The module clears its
        // own copy of "Collect Data", not the setting: it works from the
        // values its set-up took, and the setting belongs to the settings
        // reader and writer, which run beside the blocks. A change of the
        // setting (cleared, or cleared and set again) still ends or starts
        // a collection; the setting is never saved.
        collecting_ = 0;
        return;
    }
    if (fft == nullptr) return;
    const int32_t half = format.size / 2;
    float* spectrum = call.block.work_area;
    for (int32_t k = 0; k < channels; ++k) {
        const int32_t c = channel_at(k, channels, toggle);
        AlignedArray<float>& slot = frames_[std::size_t(collected_) * kChannels + std::size_t(c)];
        if (slot == nullptr) {
            void* p = aligned_alloc64(sizeof(float) * kMaxBins);
            if (p == nullptr) {
                // No room for more frames: the collection ends with what it has.
                collecting_ = 0;
                return;
            }
            slot.reset(static_cast<float*>(p));
        }
        fft->forward(call.signal + std::ptrdiff_t(c) * kChannelStride, spectrum);
        for (int32_t b = 0; b <= half; ++b) slot[std::size_t(b)] = bin_magnitude(spectrum, b);
    }
    toggle = toggle != 0 ? 0 : 1;
    ++collected_;
}

bool PnModule::analyse(int32_t channels, int32_t half) {
    const int32_t frames = collected_;
    analysed_ = frames;
    const float count = static_cast<float>(frames);
    // The trimmed range, kept within the frames held (the fractions are
    // taken as the settings give them).
    const int32_t lo =
        std::clamp(static_cast<int32_t>(count * fractions_.PnAnILV + 0.5f), 0, frames);
    const int32_t hi =
        std::clamp(static_cast<int32_t>(count * (1.0f - fractions_.PnAnIHV) + 0.5f), 0, frames);
    const float p = clamp01_nan_kept(fractions_.PnAnMMP);
    if (!(hi > lo)) {
        profile_.block_size = 0;
        for (int32_t c = 0; c < channels; ++c) {
            for (int32_t b = 0; b <= half; ++b) {
                const std::size_t i = NoiseProfileSet::at(c, b);
                profile_.min[i] = profile_.avg[i] = profile_.sig[i] = 0.0f;
            }
        }
        return false;
    }
    const auto min_at =
        static_cast<int32_t>(static_cast<float>(std::max(frames - 1, 0)) * p + 0.5f);
    const float span = static_cast<float>(hi - lo);
    for (int32_t c = 0; c < channels; ++c) {
        for (int32_t b = 0; b <= half; ++b) {
            float* v = sort_.get();
            for (int32_t f = 0; f < frames; ++f)
                v[f] = frames_[std::size_t(f) * kChannels + std::size_t(c)][std::size_t(b)];
            merge_sort_floats(v, scratch_.get(), frames);
            float sum = 0.0f;
            for (int32_t i = lo; i < hi; ++i) sum += v[i];
            const float avg = sum / span;
            float spread = 0.0f;
            for (int32_t i = lo; i < hi; ++i) spread += (avg - v[i]) * (avg - v[i]);
            const std::size_t i = NoiseProfileSet::at(c, b);
            profile_.min[i] = v[std::min(min_at, frames - 1)];
            profile_.avg[i] = avg;
            profile_.sig[i] = std::sqrt(spread / span);
        }
    }
    profile_.block_size = remembered_[0];
    profile_.overlap = remembered_[1];
    profile_.channel_count = remembered_[2];
    profile_valid_ = 1;
    return true;
}

// Each bin's magnitude m loses the soft share of the noise: with the knee
// position t between -1 (deep in the noise) and 1 (well above it), the bin
// keeps m - a + knee * s * (1 - t), at least 0, at most m - Min.
void PnModule::reduce_channel(const RealFft& fft, float* samples, float* spectrum, int32_t channel,
                              int32_t half) {
    const Fractions& s = fractions_;
    const float* min = profile_.min.data() + NoiseProfileSet::at(channel, 0);
    const float* avg = profile_.avg.data() + NoiseProfileSet::at(channel, 0);
    const float* sig = profile_.sig.data() + NoiseProfileSet::at(channel, 0);
    for (int32_t b = 0; b <= half; ++b) {
        const float m = bin_magnitude(spectrum, b) + 1e-7f;
        const float a = s.PnAvMul * avg[b];
        const float spread = s.PnSiMul * sig[b];
        const float d = m - a;
        const float t = std::clamp(d / std::max(1.0f, spread), -1.0f, 1.0f);
        const float g = d + s.PnSiStp * spread * (1.0f - t);
        const float y = std::min(std::max(0.0f, g), std::max(0.0f, m - s.PnMiMul * min[b]));
        const float scale = y / m;
        spectrum[2 * b] *= scale;
        spectrum[2 * b + 1] *= scale;
    }
    fft.inverse(spectrum, samples);
}

void PnModule::reduce(const PlanarCall& call) {
    if (!has_settings_ || call.block.format == nullptr || call.signal == nullptr ||
        call.toggle == nullptr)
        return;
    attach_context(call.block.context);
    const StreamFormat& format = *call.block.format;
    const int32_t channels = std::clamp(call.block.channels, 0, kChannels);
    const int32_t half = format.size / 2;
    if (format.size <= 0 || half + 1 > kMaxBins || format.order < kMinFftOrder ||
        format.order > kMaxFftOrder)
        return;
    const std::array<int32_t, 3> now{format.size, format.overlap, channels};

    if (loaded_taken_ == 0) take_loaded_profile();
    if (fractions_.PnCollect != collect_seen_) {
        collect_seen_ = fractions_.PnCollect;
        collecting_ = collect_seen_;
    }
    if (collecting_ != 0) {
        // A collection is for one block format: another format starts it
        // again, and the profile being collected takes the format.
        if (now != remembered_) restart_ = 1;
        remembered_ = now;
        profile_.block_size = now[0];
        profile_.overlap = now[1];
        profile_.channel_count = now[2];
    }
    if (restart_ != 0) {
        restart_ = 0;
        collected_ = 0;
        analysed_ = -1;
    }
    const bool format_match = profile_.block_size == now[0] && profile_.overlap == now[1] &&
                              profile_.channel_count == now[2];
    if (record_ != nullptr)
        record_->profiles[0].format_match.store(format_match ? 1 : 0, std::memory_order_relaxed);
    // The caller's toggle is taken by value: the module's channel loops
    // alternate from it, the caller's stays as it was.
    uint8_t toggle = *call.toggle;
    if (collecting_ != 0) collect(call, channels, toggle);
    if (collecting_ == 0 && collected_ != analysed_ && analyse(channels, half))
        toggle = toggle != 0 ? 0 : 1;

    if (profile_valid_ == 0 || collecting_ != 0 || !format_match) return;
    const RealFft* fft = transform(format.order);
    if (fft == nullptr) return;
    float* spectrum = call.block.work_area;
    for (int32_t k = 0; k < channels; ++k) {
        const int32_t c = channel_at(k, channels, toggle);
        float* samples = call.signal + std::ptrdiff_t(c) * kChannelStride;
        fft->forward(samples, spectrum);
        reduce_channel(*fft, samples, spectrum, c, half);
    }
}

}  // namespace vantrel
