/*
 * Turns an equaliser curve into one value per FFT bin and remembers the last few results for the
 * whole process. log_curve_to_bins first asks the memo; on a miss it samples the curve around each
 * bin through curve_at, averages the samples, applies the floor or the step limit, and stores the
 * finished bins. The memo is shared between threads under a mutex, but lookups and stores give up
 * when it is taken, so contention costs a recalculation and not a wait.
 */
#include "engine/dsp/log_curve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <mutex>

#include <xmmintrin.h>

namespace vantrel {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kLn10 = 2.3025851f;
// 1 / ln(24000 / 10), which maps the curve's frequency range onto 0 to 1.
constexpr float kInvLn2400 = 0.12848146f;
// Just under a tenth, so that the last step of a neighbourhood still lands inside its upper edge:
// an inner bin gets 21 samples.
constexpr float kStepFraction = 0.09998999536f;

// The curve at frequency x (clamped to 10 .. 24000 Hz), linearly
// interpolated between its points.
float curve_at(const EqualizerCurve& curve, int32_t points, float x) {
    x = std::max(10.0f, std::min(24000.0f, x));
    const float p = static_cast<float>(points);
    // With 256 points, 10 Hz gives position 0 and about 490 Hz gives 128. The cap of p - 1.01
    // keeps i at the last but one point or lower, so i + 1 is still a point of the curve.
    const float pos = std::max(0.0f, std::min(p - 1.01f, (std::log(x) - kLn10) * p * kInvLn2400));
    const int32_t i = static_cast<int32_t>(pos);
    const float t = pos - static_cast<float>(i);
    const float a = curve.points[static_cast<std::size_t>(i)];
    const float b = curve.points[static_cast<std::size_t>(std::min(i + 1, points - 1))];
    return a + (b - a) * t;
}

// The curves worked out last, by everything that decides their floats: the
// set-up asks for the same curve more than once (two stages reading one
// equaliser curve, each chain's clipper its own copy), and a curve of 8192
// bins costs milliseconds. Never waited for: a caller that finds it busy
// works its curve out alone.
class RecentCurves {
public:
    static constexpr int32_t kMaxBins = 8193;  // a 16384-point transform

    struct Key {
        std::array<float, EqualizerCurve::kMaxPoints> points{};
        int32_t point_count = 0;
        int32_t end_marker = 0;
        float level = 0.0f;
        float rate = 0.0f;
        int32_t size = 0;
        uint8_t floor_mode = 0;
        uint32_t fp_mode = 0;  // flush-to-zero and denormals-are-zero

        bool operator==(const Key& o) const {
            // Floats are compared by their bits, so 0 and -0 count as different, and a value that
            // is not a number still matches itself. Only the points in use are compared.
            return point_count == o.point_count && end_marker == o.end_marker &&
                   std::memcmp(&level, &o.level, sizeof level) == 0 &&
                   std::memcmp(&rate, &o.rate, sizeof rate) == 0 && size == o.size &&
                   floor_mode == o.floor_mode && fp_mode == o.fp_mode &&
                   std::memcmp(points.data(), o.points.data(),
                               sizeof(float) * static_cast<std::size_t>(point_count)) == 0;
        }
    };

    // `points` must already be clamped to the array's size, as log_curve_to_bins does.
    static Key key_of(const EqualizerCurve& curve, int32_t points, float rate, int32_t size,
                      uint8_t floor_mode) {
        Key k;
        std::copy_n(curve.points.begin(), points, k.points.begin());
        k.point_count = points;
        k.end_marker = curve.end_marker;
        // The level matters only in floor mode; zeroing it otherwise lets curves that differ in
        // nothing else share an entry.
        k.level = floor_mode != 0 ? curve.level : 0.0f;
        k.rate = rate;
        k.size = size;
        k.floor_mode = floor_mode;
        k.fp_mode = _mm_getcsr() & 0x8040u;
        return k;
    }

    // Copies the bins of a curve worked out before into `out`.
    bool find(const Key& key, int32_t bins, float* out) {
        std::unique_lock<std::mutex> lock(mutex_, std::try_to_lock);
        if (!lock.owns_lock()) return false;
        for (const Entry& e : entries_) {
            // An empty entry has 0 bins and a request has at least 2, so unused slots cannot
            // match.
            if (e.bins == bins && e.key == key) {
                std::copy_n(e.values.begin(), bins, out);
                return true;
            }
        }
        return false;
    }

    void keep(const Key& key, int32_t bins, const float* values) {
        if (bins > kMaxBins) return;
        std::unique_lock<std::mutex> lock(mutex_, std::try_to_lock);
        if (!lock.owns_lock()) return;
        // The four slots are filled in turn, so a new curve replaces the oldest one.
        Entry& e = entries_[next_];
        next_ = (next_ + 1) % kEntries;
        e.key = key;
        e.bins = bins;
        std::copy_n(values, bins, e.values.begin());
        if (held_ < kEntries) ++held_;
    }

    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        // Zero bins are enough to disable an entry; its key and values can stay.
        for (Entry& e : entries_) e.bins = 0;
        next_ = 0;
        held_ = 0;
    }

    int32_t held() {
        std::lock_guard<std::mutex> lock(mutex_);
        return held_;
    }

private:
    static constexpr int kEntries = 4;
    struct Entry {
        Key key;
        int32_t bins = 0;
        std::array<float, kMaxBins> values{};
    };
    std::mutex mutex_;
    std::array<Entry, kEntries> entries_{};
    int next_ = 0;
    int32_t held_ = 0;
};

RecentCurves& recent_curves() {
    static RecentCurves curves;
    return curves;
}

}  // namespace

void reset_log_curve_memo() { recent_curves().clear(); }

int32_t log_curve_memo_entries() { return recent_curves().held(); }

void log_curve_to_bins(const EqualizerCurve& curve, float rate, int32_t size, float* out,
                       uint8_t floor_mode) {
    const int32_t count = std::max(1, size / 2);
    // Two points are the least that curve_at can interpolate between.
    const int32_t points = std::clamp(curve.point_count, 2, EqualizerCurve::kMaxPoints);
    const int32_t bins = count + 1;
    // Larger transforms bypass the memo, whose entries have a fixed size.
    const bool cached = bins <= RecentCurves::kMaxBins;
    RecentCurves::Key key;
    if (cached) {
        key = RecentCurves::key_of(curve, points, rate, size, floor_mode);
        if (recent_curves().find(key, bins, out)) return;
    }
    const float first = curve.points[0];
    // Width of a bin in Hz: 48000 Hz and size 4096 give 24000 / 2048 = 11.72.
    const float b = 0.5f * rate / static_cast<float>(count);
    for (int32_t i = 0; i < count; ++i) {
        const float c = b * static_cast<float>(i);
        const float u = b * static_cast<float>(i + 1);
        // Bin 0 has no lower neighbour, so its average covers only the upper side.
        const float l = b * static_cast<float>(std::max(i - 1, 0));
        const float hw = std::max(c - l, u - c);
        const float s = hw * kStepFraction;
        float h = first;
        float g = 0.0f;
        if (u > l && s > 0.0f) {
            float sum = 0.0f;
            float weights = 0.0f;
            for (int32_t k = 0;; ++k) {
                const float m = l + s * static_cast<float>(k);
                // The first sample is always taken; written this way, the test also ends the loop
                // when m is not a number.
                if (k > 0 && !(m < u)) break;
                const float x = std::max(10.0f, std::min(24000.0f, m));
                const float y = curve_at(curve, points, x);
                // Weighs 1 at the bin's centre and falls to 0 at the neighbouring bins.
                const float v = 0.5f + 0.5f * std::cos(kPi * (x - c) / hw);
                sum += y * v;
                weights += v;
                // Ends up as the last sample at or just below the centre, which is the centre
                // value used by the minimum and maximum modes.
                if (m <= c) g = y;
            }
            h = weights != 0.0f ? sum / weights : first;
        }
        out[i] = curve.end_marker == -1  ? std::min(g, h)
                 : curve.end_marker == 1 ? std::max(g, h)
                                         : h;
    }
    if (floor_mode) {
        for (int32_t i = 0; i < count; ++i) out[i] = std::max(curve.level, out[i]);
    } else {
        // Shorter transforms have wider bins and may step further: size 4096 allows 2, size 1024
        // allows 2.75.
        const float d = 2.0f + (4096.0f / static_cast<float>(std::max(size, 1)) - 1.0f) / 4.0f;
        // Starts from the top bin, which stays as it is and pulls the lower ones along: with d =
        // 2, a 0 below a 10 becomes 8.
        for (int32_t i = count - 2; i >= 0; --i)
            out[i] = std::max(out[i + 1] - d, std::min(out[i], out[i + 1] + d));
        for (int32_t i = 1; i < count; ++i)
            out[i] = std::max(out[i - 1] - d, std::min(out[i], out[i - 1] + d));
    }
    // Copied after the floor or the step limit, and before the memo stores the result, so that a
    // later hit returns the finished curve.
    out[count] = out[count - 1];
    if (cached) recent_curves().keep(key, bins, out);
}

}  // namespace vantrel
