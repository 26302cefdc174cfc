#pragma once
// The settings records of the RDS side of the FM transmitter: the station
// data the RDS encoder sends (programme identification, programme type,
// flags and alternative frequencies; the dynamic PS and RadioText templates
// are the encoder's own) and the settings of the RDS remote control over
// TCP (UECP).
// They are plain data: the configuration list writes them, the encoder
// reads them. Field names are the settings keys. The templates are read and
// set through the encoder's interface below.

#include <array>
#include <cstddef>
#include <cstdint>

namespace vantrel {

// What the encoder sends. The defaults are those of a freshly built
// encoder: no PI (0xFFFF), music, clock time and Windows-1252 input on.
struct RdsStationSettings {
    static constexpr int kAltFrequencies = 25;

    int32_t FmRdsPi = 0xFFFF;
    int32_t FmRdsPty = 0;  // 0 to 31
    uint8_t FmRdsDPt = 0;  // dynamic PTY
    uint8_t FmRdsRad = 0;  // RadioText on
    uint8_t FmRdsLat = 1;  // templates are Windows-1252 text
    uint8_t FmRdsTp = 0;
    uint8_t FmRdsTa = 0;
    uint8_t FmRdsMus = 1;  // music (off: speech)
    uint8_t FmRdsArt = 0;  // artificial head
    uint8_t FmRdsCom = 0;  // compressed
    uint8_t FmRdsClo = 1;  // clock time
    uint8_t FmEncRQm = 0;  // RDS carrier in quadrature
    // Key `FmPreTm` (shared with the pre-emphasis time): 0 none, 1 to 204
    // an FM frequency (87.6 to 107.9 MHz), above 204 a long- or medium-wave
    // frequency plus 204.
    std::array<int32_t, kAltFrequencies> alt_frequency{};
};

// The PS and RadioText templates the encoder sends, as the settings read
// and set them: the encoder keeps its own (the RDS encoder implements this).
class RdsTemplates {
public:
    static constexpr std::size_t kSpecLimit = 8192;  // characters of a template
    // The kept template, cut to `size` - 1 characters and zero-filled.
    virtual void copy_ps_spec(char* out, std::size_t size) const = 0;
    virtual void copy_rt_spec(char* out, std::size_t size) const = 0;
    // Sends `text` from the next boundary of the text's cycle on air
    // (`restart`: start the cycle again there); a transient text is sent
    // but not kept.
    virtual void set_ps_spec(const char* text, int32_t restart, int32_t transient) = 0;
    virtual void set_rt_spec(const char* text, int32_t restart, int32_t transient) = 0;

protected:
    ~RdsTemplates() = default;
    // A template as its keeper holds it: at most kSpecLimit characters and a
    // terminating zero.
    using Template = std::array<char, kSpecLimit + 1>;
    // The copy both keepers hand out: `kept` cut to `size` - 1 characters,
    // the rest of `out` zero-filled (nothing for no `out` or a size of 0).
    static void copy_template(const Template& kept, char* out, std::size_t size);
};

// The texts on air, for the RDS readout: each getter gives the text a
// source shows with its length (none and 0 while the source has no current
// segment; the PS and RadioText show their current segment or a fixed
// default text) and, when `changed` is given, takes and clears the source's
// change flag into it (the RDS encoder implements this).
class RdsAirTexts {
public:
    struct AirText {
        const char* text = nullptr;
        int32_t length = 0;
    };
    virtual AirText ps_text(bool* changed) = 0;
    virtual AirText radiotext(bool* changed) = 0;
    // The third source: the clock-time text (up to 64 characters).
    virtual AirText third_text(bool* changed) = 0;
    // A word of the encoder's state, for the readout to compare.
    virtual int32_t state_word() const = 0;

protected:
    ~RdsAirTexts() = default;
};

// RDS remote control. This edition opens no connection: the settings are
// kept and saved, and `connected` stays 0.
struct UecpSettings {
    uint8_t UECPEnab = 0;
    int32_t UECPMode = 0;  // 0 UECP, 1 ASCII
    int32_t UECPPort = 4001;
    uint8_t UESpecOn = 0;  // listen on a specific encoder address
    int32_t UESpSiAd = 0;  // site address
    int32_t UESpEnAd = 0;  // encoder address
    int32_t UESpDsn = 0;
    int32_t UESpPsn = 0;
    uint8_t UESpecOnClose = 0;  // standard RDS settings when the connection closes (same key)
    uint8_t connected = 0;
};

}  // namespace vantrel
