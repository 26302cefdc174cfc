#include "platform/shown_text.h"

#include <cstdint>

namespace vantrel {

namespace {

void append_escape(std::string& out, uint8_t byte) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
}

bool is_control(uint8_t byte) {
    return byte < 0x20 || byte == 0x7F || (byte >= 0x80 && byte < 0xA0);
}

}  // namespace

std::size_t utf8_character_length(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    const auto lead = static_cast<uint8_t>(text[at]);
    const std::size_t n = lead >= 0xC2 && lead <= 0xDF   ? 2
                          : lead >= 0xE0 && lead <= 0xEF ? 3
                          : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                         : 0;
    if (n == 0 || at + n > text.size()) return 0;
    uint32_t u = lead & (n == 2 ? 0x1Fu : n == 3 ? 0x0Fu : 0x07u);
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<uint8_t>(text[at + k]);
        if ((b & 0xC0) != 0x80) return 0;
        u = (u << 6) | (b & 0x3Fu);
    }
    static constexpr uint32_t kLeast[5] = {0, 0, 0xA0, 0x800, 0x10000};
    if (u < kLeast[n] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return 0;
    return n;
}

std::string shown_text(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        if (const std::size_t n = utf8_character_length(bytes, i); n > 0) {
            out.append(bytes.substr(i, n));
            i += n;
            continue;
        }
        const auto byte = static_cast<uint8_t>(bytes[i]);
        const auto next = i + 1 < bytes.size() ? static_cast<uint8_t>(bytes[i + 1]) : 0u;
        if (byte == 0xC2 && next >= 0x80 && next < 0xA0) {
            // A C1 control in UTF-8: both of its bytes.
            append_escape(out, byte);
            append_escape(out, static_cast<uint8_t>(next));
            i += 2;
            continue;
        }
        if (byte == '\t') {
            out += "\\t";
        } else if (is_control(byte)) {
            append_escape(out, byte);
        } else {
            out += bytes[i];
        }
        ++i;
    }
    return out;
}

}  // namespace vantrel
