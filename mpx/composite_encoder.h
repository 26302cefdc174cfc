#pragma once
// What a level stage asks of the FM multiplex encoder when it limits the
// composite rather than the channels: the composite built over the 4x
// oversampled stereo pair, and the encoder's own quadrature switch. The
// multiplex encoder implements it once it builds the composite; a stage
// handed none limits each channel on its own oversampled peaks.

#include <cstdint>

namespace vantrel {

class CompositeEncoder {
public:
    // Turns the 4x oversampled pair into the multiplex composite over
    // `left` (mode 3: whole block; `frames` frames, `factor` 4).
    virtual void encode_composite(int32_t mode, float* left, float* right, int32_t frames,
                                  int32_t factor, uint8_t quadrature_insert) = 0;
    // The encoder's own quadrature switch byte.
    virtual uint8_t quadrature_switch() const = 0;

protected:
    ~CompositeEncoder() = default;
};

}  // namespace vantrel
