#include "platform/real_fft.h"

#include <fftw3.h>

#include <cstring>
#include <mutex>

namespace vantrel {

namespace {
std::mutex& planner_mutex() {
    static std::mutex m;
    return m;
}
}  // namespace

// Plans for the four directions and placements, each for buffers on FFTW's
// preferred alignment and for any alignment; execution picks by the buffers.
struct RealFft::Plans {
    fftwf_plan fwd_out[2]{};  // [0] aligned, [1] unaligned
    fftwf_plan fwd_in[2]{};
    fftwf_plan inv_out[2]{};
    fftwf_plan inv_in[2]{};
    bool complete() const {
        for (int i = 0; i < 2; ++i)
            if (!fwd_out[i] || !fwd_in[i] || !inv_out[i] || !inv_in[i]) return false;
        return true;
    }
    void destroy() {
        for (int i = 0; i < 2; ++i) {
            for (fftwf_plan* p : {&fwd_out[i], &fwd_in[i], &inv_out[i], &inv_in[i]}) {
                if (*p) fftwf_destroy_plan(*p);
                *p = nullptr;
            }
        }
    }
};

RealFft::RealFft(int n) : n_(n), scale_(1.0f / static_cast<float>(n)), plans_(new Plans) {}

RealFft::~RealFft() {
    std::lock_guard<std::mutex> lock(planner_mutex());
    plans_->destroy();
}

std::unique_ptr<RealFft> RealFft::create(int length) {
    if (length < 1 || length > (1 << 24)) return nullptr;
    std::unique_ptr<RealFft> fft(new RealFft(length));
    const std::size_t floats = static_cast<std::size_t>(length) + 2;
    std::lock_guard<std::mutex> lock(planner_mutex());
    float* a = fftwf_alloc_real(floats);
    float* b = fftwf_alloc_real(floats);
    if (a == nullptr || b == nullptr) {
        fftwf_free(a);
        fftwf_free(b);
        return nullptr;
    }
    Plans& p = *fft->plans_;
    const unsigned base = FFTW_ESTIMATE;
    for (int u = 0; u < 2; ++u) {
        const unsigned flags = base | (u ? FFTW_UNALIGNED : 0u);
        auto* ca = reinterpret_cast<fftwf_complex*>(a);
        auto* cb = reinterpret_cast<fftwf_complex*>(b);
        p.fwd_out[u] = fftwf_plan_dft_r2c_1d(length, a, cb, flags);
        p.fwd_in[u] = fftwf_plan_dft_r2c_1d(length, a, ca, flags);
        p.inv_out[u] = fftwf_plan_dft_c2r_1d(length, cb, a, flags | FFTW_PRESERVE_INPUT);
        p.inv_in[u] = fftwf_plan_dft_c2r_1d(length, ca, a, flags);
    }
    fftwf_free(a);
    fftwf_free(b);
    if (!p.complete()) {
        p.destroy();
        return nullptr;
    }
    return fft;
}

std::size_t RealFft::work_size() const { return (static_cast<std::size_t>(n_) + 2) * sizeof(float); }

void RealFft::forward(const float* in, float* out) const {
    float* src = const_cast<float*>(in);  // FFTW does not write the input of r2c
    auto* dst = reinterpret_cast<fftwf_complex*>(out);
    const int u = (fftwf_alignment_of(src) != 0 || fftwf_alignment_of(out) != 0) ? 1 : 0;
    fftwf_execute_dft_r2c(in == out ? plans_->fwd_in[u] : plans_->fwd_out[u], src, dst);
    // Pin the packed layout's zero imaginary parts exactly.
    out[1] = 0.0f;
    if ((n_ & 1) == 0) out[n_ + 1] = 0.0f;
}

void RealFft::inverse(const float* in, float* out) const {
    auto* src = reinterpret_cast<fftwf_complex*>(const_cast<float*>(in));
    const int u = (fftwf_alignment_of(const_cast<float*>(in)) != 0 || fftwf_alignment_of(out) != 0) ? 1 : 0;
    fftwf_execute_dft_c2r(in == out ? plans_->inv_in[u] : plans_->inv_out[u], src, out);
    for (int i = 0; i < n_; ++i) out[i] *= scale_;
}

}  // namespace vantrel
