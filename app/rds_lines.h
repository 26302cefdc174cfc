#pragma once
// The console lines on what the RDS encoder sends unlike what the settings
// wrote: characters the RDS character set cannot show, text written in
// UTF-8 (the settings are Windows-1252), texts longer than one PS or
// RadioText holds, and a local time zone that the clock-time groups cannot
// carry as it is.

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

namespace vantrel {

class ProcessingEngine;

// A Windows-1252 character as UTF-8, for the console; a tab, DEL, the soft
// hyphen, another control character and a byte Windows-1252 leaves
// undefined by name ("<tab>", "<DEL>", "<soft hyphen>", "<0x1B>", "<0x9D>").
std::string console_character(uint8_t byte);

// The lines on the PS and RadioText texts as the load leaves them (with
// the RDS encoder on): characters without a glyph, soft hyphens, UTF-8
// sequences, texts that are cut (on the RDS clock at `start`). Told also
// in a quiet run.
void tell_rds_texts(ProcessingEngine& engine, std::time_t start, std::FILE* con);

// One line when the local time zone at `start` is not a whole number of
// half hours from UTC and the clock-time groups go on air: the zone's
// offset and the one sent.
void tell_rds_clock_offset(ProcessingEngine& engine, std::time_t start, std::FILE* con);

}  // namespace vantrel
