#pragma once
// The segment lists of the built preset bodies, which the registry of
// preset_bodies.cpp names.

#include "presets/preset_body.h"

namespace vantrel::body_tables {

// Generic and Web 0x1007 and 0x28002; 0x27001 to 0x27003 in every category.
extern const PresetSegment body_1007_web[84];
extern const PresetSegment body_28002[99];
extern const PresetSegment body_27001[102];
extern const PresetSegment body_27002[105];
extern const PresetSegment body_27003[105];

// FM 0x20001, 0x8005 and 0x1e002 to 0x1e004, each in both FM categories.
extern const PresetSegment body_20001_fm[113];
extern const PresetSegment body_8005[106];
extern const PresetSegment body_1e002_fm[114];
extern const PresetSegment body_1e003_fm[115];
extern const PresetSegment body_1e004_fm[115];

// FM 0x3005 in both FM categories.
extern const PresetSegment body_3005[23];

// FM 0x15002 in both FM categories.
extern const PresetSegment body_15002[45];

// FM 0x3001 in both FM categories, and the BS412 row 0x3007 of FM Europe.
extern const PresetSegment body_3001_fm[31];

// FM 0x1007, 0x1008, 0x1009, 0x28001 and 0x5003.
extern const PresetSegment body_1007_fm[210];
extern const PresetSegment body_1008[199];
extern const PresetSegment body_1009[166];
extern const PresetSegment body_28001[207];
extern const PresetSegment body_5003[76];

// FM 0x2017, 0x4001, 0x4008, 0x4009 and 0x400a.
extern const PresetSegment body_4009[214];
extern const PresetSegment body_4008[199];
extern const PresetSegment body_400a[202];
extern const PresetSegment body_2017[120];
extern const PresetSegment body_4001[62];

// FM 0x12001 in both FM categories.
extern const PresetSegment body_12001[30];

// FM 0x300a in both FM categories.
extern const PresetSegment body_300a_fm[43];

// FM 0x2005, 0x2003 and 0x2002 in both FM categories; FM 0x2004 with its US
// (75 us) and its Europe (50 us) body.
extern const PresetSegment body_2005_fm[42];
extern const PresetSegment body_2004_fm75[61];
extern const PresetSegment body_2004_fm50[61];
extern const PresetSegment body_2003_fm[64];
extern const PresetSegment body_2002[56];

// FM 0x24001, 0x1c001, 0x13001 and 0xb0002, each in both FM categories.
extern const PresetSegment body_24001[42];
extern const PresetSegment body_1c001[44];
extern const PresetSegment body_13001[28];
extern const PresetSegment body_b0002_fm[56];

// FM 0x23001 (one body per FM category), 0x2016, 0x2015 and 0x2013 (also the
// BS412 row 0x2014 of FM Europe).
extern const PresetSegment body_23001_fm75[48];
extern const PresetSegment body_23001_fm50[48];
extern const PresetSegment body_2016[33];
extern const PresetSegment body_2015[31];
extern const PresetSegment body_2013_fm[36];

// Web 0x1A001 and 0xC004 (one order, other values), Web 0x2009, 0x2017 (the
// web row and the generic "(soft)" row) and Generic 0x1006.
extern const PresetSegment body_1a001[97];
extern const PresetSegment body_c004_web[93];
extern const PresetSegment body_2009_web[31];
extern const PresetSegment body_2017_web[52];
extern const PresetSegment body_1006[42];

// 0x27004 and 0x27005 in every category; Generic and Web 0x25001 to 0x25003.
extern const PresetSegment body_27004[122];
extern const PresetSegment body_27005[122];
extern const PresetSegment body_25001[118];
extern const PresetSegment body_25002[118];
extern const PresetSegment body_25003[118];

// Generic and Web 0x300b, 0x1e002, 0x4001 and 0x4004; 0x4003 in all four
// categories.
extern const PresetSegment body_300b[239];
extern const PresetSegment body_1e002_web[203];
extern const PresetSegment body_4001_web[143];
extern const PresetSegment body_4003[169];
extern const PresetSegment body_4004[166];

// Web/DAB/HD and Generic (soft) 0x3001, 0x3002, 0x3003, 0x3004, 0x3006 and
// 0x300a.
extern const PresetSegment body_3001_web[62];
extern const PresetSegment body_3002[46];
extern const PresetSegment body_3003[55];
extern const PresetSegment body_3004[54];
extern const PresetSegment body_3006[61];
extern const PresetSegment body_300a_web[58];

// FM 0x2001 in both FM categories, and the BS412 row 0x2012 of FM Europe;
// FM 0x200d, 0x200b, 0x2009, 0x2008 and 0x2007, each in both FM categories.
extern const PresetSegment body_2001_fm[48];
extern const PresetSegment body_200d[35];
extern const PresetSegment body_200b_fm[67];
extern const PresetSegment body_2009_fm[64];
extern const PresetSegment body_2008[64];
extern const PresetSegment body_2007_fm[64];

// Generic and Web 0x20001.
extern const PresetSegment body_20001_web[45];

// Generic and Web 0x1e003, 0x1e004, 0x1f001 and 0x26001.
extern const PresetSegment body_1e003_web[280];
extern const PresetSegment body_1e004_web[277];
extern const PresetSegment body_1f001[207];
extern const PresetSegment body_26001[183];

// 0x5001 in all four categories; Generic and Web 0x3009.
extern const PresetSegment body_5001[47];
extern const PresetSegment body_3009[43];

// 0x19004 in all four categories.
extern const PresetSegment body_19004[52];

// Web 0x19002.
extern const PresetSegment body_19002[54];

// Generic and Web 0x1d001.
extern const PresetSegment body_1d001[48];

// The BS412 rows of the FM Europe category whose bodies stand inside the
// dispatcher (inline_bodies.cpp).
extern const PresetSegment inline_2011[24];
extern const PresetSegment inline_2010[26];
extern const PresetSegment inline_1005[24];
extern const PresetSegment inline_16001[25];
extern const PresetSegment inline_15001[32];

// Generic and Web 0x1d003, 0x1d004, 0xb0002 and 0x29001: one shared order of
// every setting (0x1d003 with one more step).
extern const PresetSegment body_1d003[117];
extern const PresetSegment body_1d004[119];
extern const PresetSegment body_b0002_web[119];
extern const PresetSegment body_29001[119];
// 0x7001 in every category: its own order of settings.
extern const PresetSegment body_7001[27];

// Generic and Web 0x8004, 0x8006 and 0xa006, Generic 0xc004: one order of
// settings (0x8006 and 0xa006 without some switches, with steps of their own).
extern const PresetSegment body_8004[72];
extern const PresetSegment body_8006[52];
extern const PresetSegment body_a006[65];
extern const PresetSegment body_c004_generic[74];
// Generic and Web 0x9001: fewer settings in an order of its own.
extern const PresetSegment body_9001[26];

// Generic and Web 0x20002, 0x21001 and 0x22005.
extern const PresetSegment body_20002[36];
extern const PresetSegment body_21001[34];
extern const PresetSegment body_22005[39];

// Generic and Web 0xf001.
extern const PresetSegment body_f001[34];

// Generic and Web 0x2013 (the FM rows run body_2013_fm).
extern const PresetSegment body_2013_web[51];

// Generic and Web 0x200b (the FM rows run body_200b_fm).
extern const PresetSegment body_200b_web[28];

// Generic and Web 0x2007 (the FM rows run body_2007_fm).
extern const PresetSegment body_2007_web[25];

// Generic and Web 0x22004 and 0x22002: one segment per section (0x22002's
// Multiband Compressor 5 in three, its middle stretch the one 0x22003 sends).
extern const PresetSegment body_22004[45];
extern const PresetSegment body_22002[49];

// Generic (soft) and Web 0xc005 and 0xc006.
extern const PresetSegment body_c005[51];
extern const PresetSegment body_c006[42];

// Generic (soft) and Web 0xd001.
extern const PresetSegment body_d001[26];

// Generic (soft) and Web 0x23001.
extern const PresetSegment body_23001_web[43];

// 0x18001: the generic, the web and the FM body (the FM body serves both FM
// categories).
extern const PresetSegment body_18001_generic[84];
extern const PresetSegment body_18001_web[84];
extern const PresetSegment body_18001_fm[88];

// Generic and Web 0x22003 and 0x22001: one segment per section (0x22003's
// Multiband Compressor 5 in three, its middle stretch the one 0x22002 sends).
extern const PresetSegment body_22003[52];
extern const PresetSegment body_22001[45];

// Generic and Web 0x2006 and 0x2005: one order of settings, values apart.
extern const PresetSegment body_2006[58];
extern const PresetSegment body_2005_web[58];
// Generic and Web 0x2004 and 0x2003: one order of settings, 0x2003 with the
// stereo delay besides.
extern const PresetSegment body_2004_web[67];
extern const PresetSegment body_2003_web[68];
// Generic and Web 0x2001.
extern const PresetSegment body_2001_web[37];
// Generic and Web 0x11001.
extern const PresetSegment body_11001[53];
}  // namespace vantrel::body_tables
