#pragma once
// The curves that bodies in more than one file send, each kept once (in
// shared_curves.cpp) and named by what it is: its role (the stage whose curve
// it is) and its level.

#include "presets/curve_rows.h"

namespace vantrel::curve_rows {

extern const CurvePoints<256> kAgcSideChainDown5_8;
extern const CurvePoints<64> kClipperCurveRise6_1;
extern const CurvePoints<256> kEqualizerLift1_5;
extern const CurvePoints<256> kPhaseEqualizer11_2;
extern const CurvePoints<256> kPhaseEqualizer7_6;
extern const CurvePoints<256> kAgcSideChainDown11_9;
extern const CurvePoints<256> kSideChainDown11_7;
extern const CurvePoints<256> kAgcSideChainWave4;
extern const CurvePoints<256> kPostAgcSideChainWave1_3;
extern const CurvePoints<256> kSinglebandSideChainWave1_4;
extern const CurvePoints<256> kAgcSideChainBassCut12;
extern const CurvePoints<64> kClipperCurveBass11_4;
extern const CurvePoints<64> kClipperCurveBass3_7;
extern const CurvePoints<64> kClipperCurveBass3_7Smooth;
extern const CurvePoints<64> kClipperCurveBass4_2;
extern const CurvePoints<64> kClipperCurveLevel3_1;
extern const CurvePoints<256> kFlat256;
extern const CurvePoints<64> kFlat64;
extern const CurvePoints<256> kPhaseEqualizerBass12_4;
extern const CurvePoints<256> kPhaseEqualizerBass8_2;
extern const CurvePoints<256> kPostAgcSideChainDown12;
extern const CurvePoints<256> kSideChainDown12;

}  // namespace vantrel::curve_rows
