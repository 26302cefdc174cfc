#pragma once
// STAND-IN for the RDS generator: it sends the station name (PS, 8
// characters) and the RadioText (64 characters) as 57 kHz RDS data inside
// the multiplex. Here it only stores what the engine and the configuration
// update hand it: the dynamic PS and RadioText specs (at most 8,192
// characters each), the stereo flag, the option word, the polar-stereo
// switch with its base frequency (Hz) and the output rate (Hz).
//
// Defined in the header so that the libraries that own an encoder link
// without the multiplex library until the full encoder replaces this one.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/configuration.h"

namespace vantrel {

class RdsGroupScheduler;

// STAND-IN (see above).
class RdsEncoder : public RdsEncoderControl {
public:
    static constexpr std::size_t kSpecLimit = 8192;
    static constexpr float kPolarBaseFrequency = 31250.0f;
    static constexpr float kPilotBaseFrequency = 19000.0f;

    RdsEncoder() = default;
    ~RdsEncoder() override = default;
    RdsEncoder(const RdsEncoder&) = delete;
    RdsEncoder& operator=(const RdsEncoder&) = delete;

    // The dynamic PS spec (source 0 of the scheduler).
    void set_ps_spec(const char* text, int32_t /*restart*/, int32_t /*transient*/) {
        ps_spec = capped(text);
    }
    // The dynamic RadioText spec (source 1 of the scheduler).
    void set_rt_spec(const char* text, int32_t /*restart*/, int32_t /*transient*/) {
        rt_spec = capped(text);
    }

    void set_stereo_flag(int32_t on, int32_t keep) override {
        if (keep == 0) stereo_flag = on;
        group_stereo_flag = on;
    }
    void set_option_word(int32_t value) override { option_word = value; }
    void set_polar_stereo(uint8_t on) override {
        polar_stereo = on;
        base_frequency = on != 0 ? kPolarBaseFrequency : kPilotBaseFrequency;
    }
    void set_sample_rate(float rate) override { sample_rate = rate; }
    int32_t state_word() const { return state; }

    RdsGroupScheduler* scheduler = nullptr;  // not built by the stand-in
    std::string ps_spec;
    std::string rt_spec;
    int32_t stereo_flag = 0;
    int32_t group_stereo_flag = 0;  // the three group builders' copy
    int32_t option_word = 0;
    uint8_t polar_stereo = 0;
    float base_frequency = kPilotBaseFrequency;
    float sample_rate = 0.0f;
    int32_t state = 0;

private:
    static std::string capped(const char* text) {
        std::string s = text != nullptr ? text : "";
        if (s.size() > kSpecLimit) s.resize(kSpecLimit);
        return s;
    }
};

}  // namespace vantrel
