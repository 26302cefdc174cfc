#pragma once
// Bytes that come from outside the program (a file's lines, a file name, an
// argument, the environment) as a console line quotes them: as text that
// shows every byte, never as bytes a terminal obeys. A settings file, a
// recording or a file name can come from anyone, and an escape sequence in
// one (ESC [2J clears the screen, ESC ]0;... BEL sets the window title)
// would otherwise reach the terminal inside the line that quotes it.

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel {

// `bytes` as a console line shows them. A control byte becomes "\x" and
// its value in two lower-case hexadecimal digits ("\x1b" for ESC), a tab
// "\t": the bytes below 0x20, DEL (0x7F), the bytes 0x80 to 0x9F (the C1
// controls, which a terminal that reads 8-bit text obeys) and the two
// bytes C2 80 to C2 9F that write a C1 control in UTF-8 (which a terminal
// that reads UTF-8 obeys). Every other byte stays as it is:
//   - a character written in UTF-8 from U+00A0 on, so that a file name in
//     UTF-8 shows as its letters (the en dash E2 80 93, the Cyrillic er D1 80),
//     though its continuation bytes may lie from 0x80 to 0x9F (a terminal
//     that reads 8-bit text, and would take one of them for a control,
//     shows such a name as other letters anyway);
//   - a single byte from 0xA0 on, which no terminal obeys: the
//     Windows-1252 and Latin-1 letters of a settings file, the micro sign
//     0xB5 of a file name;
//   - the backslash: a settings file's own syntax uses it (the RDS
//     templates' `\T`, `\:` and `\\`), and a line that quotes a template
//     shows it as the file writes it. So "\x1b" in a line is an ESC of the
//     file, or those four characters written as text, which read alike.
std::string shown_text(std::string_view bytes);

// The length of the UTF-8 character that begins at text[at] (2 to 4
// bytes) when it reads as one character from U+00A0 on, else 0: shorter
// forms, surrogates, the C1 controls and what lies past U+10FFFF do not
// count.
std::size_t utf8_character_length(std::string_view text, std::size_t at);

}  // namespace vantrel
