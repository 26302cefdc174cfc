#include "platform/shown_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace vantrel {
namespace {

// The bytes a terminal obeys that a shown text may still hold: none. A
// byte below 0x20, DEL, a byte from 0x80 to 0x9F that is no part of a UTF-8
// character from U+00A0 on, and a C1 control written in UTF-8 (C2 80 to
// C2 9F); the first one found, or -1.
long first_control(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t n = utf8_character_length(text, i); n > 0) {
            i += n;
            continue;
        }
        const auto b = static_cast<uint8_t>(text[i]);
        if (b < 0x20 || b == 0x7F || (b >= 0x80 && b < 0xA0)) return static_cast<long>(i);
        if (b == 0xC2 && i + 1 < text.size()) {
            const auto next = static_cast<uint8_t>(text[i + 1]);
            if (next >= 0x80 && next < 0xA0) return static_cast<long>(i);
        }
        ++i;
    }
    return -1;
}

// Every byte on its own, between two letters: a control byte shows as its
// escape, every other byte as it is.
TEST(ShownText, EveryByteAloneShowsAsTextAndNoControlByteIsLeft) {
    int escaped = 0;
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const std::string bytes = std::string("a") + static_cast<char>(b) + "z";
        const std::string shown = shown_text(bytes);
        EXPECT_EQ(first_control(shown), -1) << shown;
        const bool control = b < 0x20 || b == 0x7F || (b >= 0x80 && b < 0xA0);
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(b));
        const std::string expected = b == '\t' ? "a\\tz"
                                     : control ? std::string("a") + escape + "z"
                                               : bytes;
        EXPECT_EQ(shown, expected);
        escaped += shown != bytes ? 1 : 0;
    }
    EXPECT_EQ(escaped, 32 + 1 + 32);  // C0, DEL, C1
}

TEST(ShownText, SequencesShowAsTheirCharactersOrTheirEscapes) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string shown;
    };
    const Case cases[] = {
        {"clear the screen", "\x1b[2J", "\\x1b[2J"},
        {"set the window title", "\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
        {"the tab before a header", "\t[Final Limiter]", "\\t[Final Limiter]"},
        {"a line's own ends", "a\r\nb", "a\\x0d\\x0ab"},
        {"backspaces over a name", "x.wav\b\b\b\b\bo.wav", "x.wav\\x08\\x08\\x08\\x08\\x08o.wav"},
        {"DEL", "a\x7f", "a\\x7f"},
        {"a lone 8-bit CSI",
         "\x9b"
         "2J",
         "\\x9b2J"},
        {"a CSI in UTF-8",
         "\xc2\x9b"
         "2J",
         "\\xc2\\x9b2J"},
        {"the last C1 control in UTF-8", "\xc2\x9f", "\\xc2\\x9f"},
        {"the no-break space in UTF-8", "a\xc2\xa0z", "a\xc2\xa0z"},
        {"the micro sign in UTF-8", "50 \xc2\xb5s", "50 \xc2\xb5s"},
        {"the micro sign as one byte", "50 \xb5s.wav", "50 \xb5s.wav"},
        {"Windows-1252 letters", "caf\xe9 \xfc", "caf\xe9 \xfc"},
        {"Windows-1252 curly quotes", "\x93x\x94", "\\x93x\\x94"},
        {"an en dash in UTF-8, its middle byte 0x80", "a \xe2\x80\x93 b", "a \xe2\x80\x93 b"},
        {"Cyrillic in UTF-8, a byte 0x80", "\xd1\x80", "\xd1\x80"},
        {"a four-byte character", "\xf0\x9f\x8e\xb5", "\xf0\x9f\x8e\xb5"},
        {"a character cut short", "\xe2\x80", "\xe2\\x80"},
        {"an overlong NUL", "\xc0\x80", "\xc0\\x80"},
        {"an overlong ESC", "\xe0\x80\x9b", "\xe0\\x80\\x9b"},
        {"a surrogate", "\xed\xa0\x80", "\xed\xa0\\x80"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "\xf4\\x90\\x80\\x80"},
        {"a backslash stays", "ABCDEFG\\Th \\\\", "ABCDEFG\\Th \\\\"},
        {"a NUL", std::string("a\0b", 3), "a\\x00b"},
        {"nothing", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string shown = shown_text(c.bytes);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(first_control(shown), -1) << shown;
    }
}

}  // namespace
}  // namespace vantrel
