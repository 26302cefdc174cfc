#pragma once
// The segment lists of the built preset bodies, which the registry of
// preset_bodies.cpp names.

#include "presets/preset_body.h"

namespace vantrel::body_tables {

// Generic and Web 0x1007 and 0x28002; 0x27001 to 0x27003 in every category.
extern const PresetSegment body_1007_web[92];
extern const PresetSegment body_28002[106];
extern const PresetSegment body_27001[108];
extern const PresetSegment body_27002[111];
extern const PresetSegment body_27003[111];

// FM 0x20001, 0x8005 and 0x1e002 to 0x1e004, each in both FM categories.
extern const PresetSegment body_20001_fm[116];
extern const PresetSegment body_8005[109];
extern const PresetSegment body_1e002_fm[117];
extern const PresetSegment body_1e003_fm[121];
extern const PresetSegment body_1e004_fm[121];

// FM 0x3005 in both FM categories.
extern const PresetSegment body_3005[24];

// FM 0x15002 in both FM categories.
extern const PresetSegment body_15002[56];

// FM 0x3001 in both FM categories, and the BS412 row 0x3007 of FM Europe.
extern const PresetSegment body_3001_fm[37];

// FM 0x1007, 0x1008, 0x1009, 0x28001 and 0x5003.
extern const PresetSegment body_1007_fm[214];
extern const PresetSegment body_1008[202];
extern const PresetSegment body_1009[171];
extern const PresetSegment body_28001[211];
extern const PresetSegment body_5003[78];

// FM 0x2017, 0x4001, 0x4008, 0x4009 and 0x400a.
extern const PresetSegment body_4009[217];
extern const PresetSegment body_4008[202];
extern const PresetSegment body_400a[205];
extern const PresetSegment body_2017[126];
extern const PresetSegment body_4001[63];

// FM 0x12001 in both FM categories.
extern const PresetSegment body_12001[32];

// FM 0x300a in both FM categories.
extern const PresetSegment body_300a_fm[55];

// FM 0x2005, 0x2003 and 0x2002 in both FM categories; FM 0x2004 with its US
// (75 us) and its Europe (50 us) body.
extern const PresetSegment body_2005_fm[46];
extern const PresetSegment body_2004_fm75[63];
extern const PresetSegment body_2004_fm50[63];
extern const PresetSegment body_2003_fm[66];
extern const PresetSegment body_2002[60];

// FM 0x24001, 0x1c001, 0x13001 and 0xb0002, each in both FM categories.
extern const PresetSegment body_24001[48];
extern const PresetSegment body_1c001[53];
extern const PresetSegment body_13001[30];
extern const PresetSegment body_b0002_fm[77];

// FM 0x23001 (one body per FM category), 0x2016, 0x2015 and 0x2013 (also the
// BS412 row 0x2014 of FM Europe).
extern const PresetSegment body_23001_fm75[65];
extern const PresetSegment body_23001_fm50[65];
extern const PresetSegment body_2016[44];
extern const PresetSegment body_2015[45];
extern const PresetSegment body_2013_fm[49];

// Web 0x1A001 and 0xC004 (one order, other values), Web 0x2009, 0x2017 (the
// web row and the generic "(soft)" row) and Generic 0x1006.
extern const PresetSegment body_1a001[110];
extern const PresetSegment body_c004_web[103];
extern const PresetSegment body_2009_web[35];
extern const PresetSegment body_2017_web[60];
extern const PresetSegment body_1006[51];

// 0x27004 and 0x27005 in every category; Generic and Web 0x25001 to 0x25003.
extern const PresetSegment body_27004[129];
extern const PresetSegment body_27005[124];
extern const PresetSegment body_25001[124];
extern const PresetSegment body_25002[124];
extern const PresetSegment body_25003[125];

// Generic and Web 0x300b, 0x1e002, 0x4001 and 0x4004; 0x4003 in all four
// categories.
extern const PresetSegment body_300b[242];
extern const PresetSegment body_1e002_web[210];
extern const PresetSegment body_4001_web[144];
extern const PresetSegment body_4003[170];
extern const PresetSegment body_4004[168];

// Web/DAB/HD and Generic (soft) 0x3001, 0x3002, 0x3003, 0x3004, 0x3006 and
// 0x300a.
extern const PresetSegment body_3001_web[65];
extern const PresetSegment body_3002[51];
extern const PresetSegment body_3003[59];
extern const PresetSegment body_3004[60];
extern const PresetSegment body_3006[64];
extern const PresetSegment body_300a_web[71];

// FM 0x2001 in both FM categories, and the BS412 row 0x2012 of FM Europe;
// FM 0x200d, 0x200b, 0x2009, 0x2008 and 0x2007, each in both FM categories.
extern const PresetSegment body_2001_fm[51];
extern const PresetSegment body_200d[36];
extern const PresetSegment body_200b_fm[78];
extern const PresetSegment body_2009_fm[66];
extern const PresetSegment body_2008[66];
extern const PresetSegment body_2007_fm[66];

// Generic and Web 0x20001.
extern const PresetSegment body_20001_web[59];

// Generic and Web 0x1e003, 0x1e004, 0x1f001 and 0x26001.
extern const PresetSegment body_1e003_web[284];
extern const PresetSegment body_1e004_web[281];
extern const PresetSegment body_1f001[214];
extern const PresetSegment body_26001[189];

// 0x5001 in all four categories; Generic and Web 0x3009.
extern const PresetSegment body_5001[53];
extern const PresetSegment body_3009[50];

// 0x19004 in all four categories.
extern const PresetSegment body_19004[59];

// Web 0x19002.
extern const PresetSegment body_19002[66];

// Generic and Web 0x1d001.
extern const PresetSegment body_1d001[62];

// The BS412 rows of the FM Europe category whose bodies stand inside the
// dispatcher (bodies/inline_bodies.cpp).
extern const PresetSegment inline_2011[24];
extern const PresetSegment inline_2010[26];
extern const PresetSegment inline_1005[24];
extern const PresetSegment inline_16001[25];
extern const PresetSegment inline_15001[32];

// Generic and Web 0x1d003, 0x1d004, 0xb0002 and 0x29001: one shared order of
// every setting (0x1d003 with one more step).
extern const PresetSegment body_1d003[125];
extern const PresetSegment body_1d004[125];
extern const PresetSegment body_b0002_web[124];
extern const PresetSegment body_29001[126];
// 0x7001 in every category: its own order of settings.
extern const PresetSegment body_7001[28];

// Generic and Web 0x8004, 0x8006 and 0xa006, Generic 0xc004: one order of
// settings (0x8006 and 0xa006 without some switches, with steps of their own).
extern const PresetSegment body_8004[79];
extern const PresetSegment body_8006[61];
extern const PresetSegment body_a006[81];
extern const PresetSegment body_c004_generic[91];
// Generic and Web 0x9001: fewer settings in an order of its own.
extern const PresetSegment body_9001[27];

// Generic and Web 0x20002, 0x21001 and 0x22005.
extern const PresetSegment body_20002[44];
extern const PresetSegment body_21001[39];
extern const PresetSegment body_22005[57];

// Generic and Web 0xf001.
extern const PresetSegment body_f001[40];

// Generic and Web 0x2013 (the FM rows run body_2013_fm).
extern const PresetSegment body_2013_web[62];

// Generic and Web 0x200b (the FM rows run body_200b_fm).
extern const PresetSegment body_200b_web[31];

// Generic and Web 0x2007 (the FM rows run body_2007_fm).
extern const PresetSegment body_2007_web[30];

// Generic and Web 0x22004 and 0x22002: one segment per section (0x22002's
// Multiband Compressor 5 in three, its middle stretch the one 0x22003 sends).
extern const PresetSegment body_22004[53];
extern const PresetSegment body_22002[61];

// Generic (soft) and Web 0xc005 and 0xc006.
extern const PresetSegment body_c005[69];
extern const PresetSegment body_c006[59];

// Generic (soft) and Web 0xd001.
extern const PresetSegment body_d001[28];

// Generic (soft) and Web 0x23001.
extern const PresetSegment body_23001_web[63];

// 0x18001: the generic, the web and the FM body (the FM body serves both FM
// categories).
extern const PresetSegment body_18001_generic[93];
extern const PresetSegment body_18001_web[93];
extern const PresetSegment body_18001_fm[97];

// Generic and Web 0x22003 and 0x22001: one segment per section (0x22003's
// Multiband Compressor 5 in three, its middle stretch the one 0x22002 sends;
// the coupling rows of Multiband Compressor 3's bands 7 to 9 the shared one).
extern const PresetSegment body_22003[66];
extern const PresetSegment body_22001[59];

// Generic and Web 0x2006 and 0x2005: one order of settings, values apart.
extern const PresetSegment body_2006[62];
extern const PresetSegment body_2005_web[62];
// Generic and Web 0x2004 and 0x2003: one order of settings, 0x2003 with the
// stereo delay besides.
extern const PresetSegment body_2004_web[72];
extern const PresetSegment body_2003_web[73];
// Generic and Web 0x2001.
extern const PresetSegment body_2001_web[46];
// Generic and Web 0x11001.
extern const PresetSegment body_11001[67];
}  // namespace vantrel::body_tables
