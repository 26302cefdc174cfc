// The built-in defaults of the settings: the export after an empty settings
// file (every setting at its default, no preset) against the defaults of the
// parameter registrations, one row per registered value (section, name,
// default), so that a default that lost its exponent or its digits shows.
// List settings export their text: those whose text is their number (the
// programme type, the alternative frequencies) are numbers here, the others
// stand in a table of texts. The configuration rows are those of the BS412
// levels, the station data of a new RDS encoder and the UECP record; the PS
// and RadioText templates have no fixed text to hold them to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "tests/app/run_vantrel.h"

namespace vantrel::testing {
namespace {

struct Default {
    const char* section;
    const char* name;
    double value;
};

// clang-format off
const Default kDefaults[] = {
    {"Common", "Relative loudness for non-FM", 1},  // LdValNor
    {"PNR", "Enabled", 0},  // PnEnable
    {"PNR", "Differenec", 0},  // PnDiff
    {"PNR", "After declipper", 0},  // PnAftDc
    {"PNR", "Minimum Multiplier", 1},  // PnMiMul
    {"PNR", "AVG Multiplier", 1},  // PnAvMul
    {"PNR", "Sigma", 3},  // PnSiMul
    {"PNR", "Sigma Steepness", 0.5},  // PnSiStp
    {"PNR", "Minimum Median Position", 0.100000001},  // PnAnMMP
    {"PNR", "Ignore lowest values", 0.100000001},  // PnAnILV
    {"PNR", "Ignore highest values", 0.100000001},  // PnAnIHV
    {"Declipper", "Enabled", 0},  // DcEnable
    {"Declipper", "Analog input", 0},  // DcAnalog
    {"Declipper", "MP3 input", 1},  // DcMp3
    {"Declipper", "Tilt level detection enabled", 1},  // DcTiltOn
    {"Declipper", "Only declip if tilt can be determined", 1},  // DcChkTil
    {"Declipper", "Tilt default level", 0},  // DcTilDef
    {"Declipper", "Tilt minimum level", -0.25},  // DcTilMin
    {"Declipper", "Tilt maximum level", 0.25},  // DcTilMax
    {"Declipper", "Tilt maximum adjustment per measurement", 0.027777778},  // DcTilMov
    {"Declipper", "Quality", 25},  // DcQual
    {"Declipper", "Reduction precision", 0.870000005},  // DcStepRd
    {"Declipper", "Maximum expected distortion level", 0.109999999},  // DcMaxDis
    {"Declipper", "Do not allow restored peaks to be lower than clipped signal", 0},  // DcForHi
    {"Declipper", "Maximum restored peak", 4},  // DcMaxPk
    {"Declipper", "Do not reconstruct if reconstructed signal resembles original - threshold", 1},  // DcIncStr
    {"Declipper", "Do not reconstruct if reconstructed signal resembles original - texture threshold", 1},  // DcIncTxt
    {"Declipper", "Not clipped if below (absolute)", 2040},  // DcNotBel
    {"Declipper", "Clipping straight line margin", 0.449999988},  // DcStrMar
    {"Declipper", "Clipped if below short term margin Enabled", 1},  // DcShoMOn
    {"Declipper", "Clipped if below short term margin", 0.270000011},  // DcShoMar
    {"Declipper", "Amount of peak samples to remove - long term", 0.310000002},  // DcLMIgnL
    {"Declipper", "Amount of peak samples to remove - short term", 0.620000005},  // DcLMIgnS
    {"Declipper", "Declip if (type)", 3},  // DcIfType
    {"Declipper", "Declip if type 4 long term margin", 0.920000017},  // DcIfMar
    {"Declipper", "Only declip if clipping histogram spike is symmetrical", 0},  // DcChkSym
    {"Declipper", "Veil normal down speed (dB/ms)", 0.439999998},  // DcVeiNDw
    {"Declipper", "Veil after spike down speed (dB/ms)", 1.15999997},  // DcVeiSDw
    {"Declipper", "Veil speed drop time reduction time after spike (ms)", 1.62},  // DcVeiS2N
    {"Declipper", "Veil margin", 0.899999976},  // DcVeiMar
    {"Dequantizer", "Enabled", 0},  // DqEnable
    {"Dequantizer", "Input bits", 16},  // DqBits
    {"Dequantizer", "Maximum reduction", 2},  // DqMxRed
    {"Dequantizer", "Reduction start", 1},  // DqRdStar
    {"Dequantizer", "Reduction precision", 0.709999979},  // DqStepRd
    {"Dequantizer", "Quality", 0.800000012},  // DqQual
    {"Delossifier", "Enabled", 0},  // DLPrEnab
    {"Delossifier", "Pre-ringing killer enabled", 1},  // DLPrEnab
    {"Delossifier", "Maximum relative volume reduction", 1.5},  // DLPrEff
    {"Delossifier", "Left channel only (testing)", 0},  // DLPrTEST
    {"Noise Gate", "Enabled", 0},  // NoisEnab
    {"Noise Gate", "Difference", 0},  // NoisDiff
    {"Noise Gate", "Noise level", 1},  // NoisLevl
    {"FM Hiss", "Enabled", 0},  // FmHiEnab
    {"FM Hiss", "Difference", 0},  // FmHiDiff
    {"FM Hiss", "FM median pos", 25},  // FmHiMed
    {"FM Hiss", "FM measure max multiplier", 2},  // FmHiMMul
    {"FM Hiss", "FM reduce", 150},  // FmHiRed
    {"FM Hiss", "FM delay", 2.5},  // FmHiHist
    {"FM Hiss", "FM delay median", 7.5},  // FmHiHiMe
    {"BS412", "Input amplification", 1},  // B412Amp
    {"BS412", "Allowed dynamics (dB)", 2.75},  // B412Dyn
    {"Singleband Compressor", "BS412 Attack speed", 0.0000225650001},  // 412Up
    {"Singleband Compressor", "BS412 Decay speed", 0.000252777012},  // 412Down
    {"Singleband Compressor", "BS412 Remove remaining peaks above", 1.5},  // 412RPA
    {"BS412", "Volume dropping shape (power)", 3},  // B412Dow
    {"BS412", "De-esser threshold (dB)", 1},  // B412DeE
    {"BS412", "De-basser threshold (dB)", 1},  // B412DeB
    {"BS412", "De-basser pumping vs. bass reduction", 0},  // B412DeBP
    {"Common", "Pre amplifier", 1},  // MainPreA
    {"Common", "Post amplifier", 1},  // MainPosA
    {"Phase Rotator", "All Phase effects Enabled", 1},  // PhEnable
    {"Phase Rotator", "Enabled", 0},  // PrEnable
    {"Phase Rotator", "Start frequency", 700},  // PrFrq
    {"Phase Rotator", "Start speed", 1400},  // PrSpd
    {"Phase Rotator", "Number of rotations", 4},  // PrRot
    {"Phase Rotator", "Smoothness", 0.980000019},  // PrSmoot
    {"Phase Rotator", "Low latency look back samples", 128},  // MbIBack
    {"Phase Rotator", "Low latency look ahead samples", 32},  // MbIAhead
    {"Phase Equalizer", "Enabled", 0},  // PhEqOn
    {"Phase Equalizer", "Lookahead", 1},  // PhLookA
    {"Pre Compressor", "Enabled", 0},  // AgEnable
    {"Pre Compressor", "Drive", 1},  // AgDrive
    {"Pre Compressor", "Maximum volume - Band 1", 35000},  // AgTarget
    {"Pre Compressor", "Ratio", 1000},  // AgRat
    {"Pre Compressor", "Ratio DB style", 0},  // AgRatDb
    {"Pre Compressor", "Window", 0},  // AgWin
    {"Pre Compressor", "Matrix mode", 0},  // AgMatrix
    {"Pre Compressor", "Gating based on volume before Pre Amp", 1},  // AgGateBf
    {"Pre Compressor", "Gating level", 512},  // AgGate
    {"Pre Compressor", "Level jump protection threshold", 1.75},  // AgJmpTr
    {"Pre Compressor", "Level jump protection threshold width", 0.75},  // AgJmpSt
    {"Pre Compressor", "Allow louder female voices", 0.150000006},  // AgLoudVo
    {"Pre Compressor", "Use ITU-BS.1770 Head", 0},  // Ag1770Hd
    {"Pre Compressor", "Use ITU-BS.1770 Bass", 0},  // Ag1770Bs
    {"Pre Compressor", "Prepare for BS412", 1},  // AgBS412
    {"Pre Compressor", "Startup input level", 0},  // AgStart
    {"Pre Compressor", "Minimum attack speed near top", 0},  // AgUpPush
    {"Pre Compressor", "Number of AGC bands", 2},  // AgBands
    {"Pre Compressor", "Channel separation", 0.300000012},  // AgChSep
    {"Pre Compressor", "Remove remaining peaks in mono", 1.0},  // AgRmPMo
    {"Pre Compressor", "Relative expected volume of highs", 0.649999976},  // AgRelHi
    {"Pre Compressor", "Relative maximum volume of highs", 3},  // AgRelMHi
    {"Pre Compressor", "Relative maximum volume of very highs", 0.330000013},  // AgReVHi
    {"Pre Compressor", "New style bass AGC", 0},  // AgSepBOn
    {"Pre Compressor", "New style bass AGC - Difference", 0},  // AgSepBDf
    {"Pre Compressor", "New style bass AGC - extra bass offset", 0.319999993},  // AgSepOff
    {"Pre Compressor", "New style bass AGC - maximum extra bass", 2},  // AgSepBXL
    {"Pre Compressor", "New style bass AGC - bass frequency", 50},  // AgSepBFr
    {"Pre Compressor", "New style bass AGC - bass slope", 12},  // AgSepBFS
    {"Pre Compressor", "New style bass AGC - increase release speed", 10},  // AgSepBIR
    {"Pre Compressor", "New style highs AGC", 0},  // AHSepHOn
    {"Pre Compressor", "New style highs AGC - extra highs offset", 1.5},  // AHSepOff
    {"Pre Compressor", "New style highs AGC - maximum extra highs", 4},  // AHSepHXL
    {"Pre Compressor", "New style highs AGC - highs frequency", 4000},  // AHSepHFr
    {"Pre Compressor", "New style highs AGC - highs slope", 6},  // AHSepHFS
    {"Pre Compressor", "New style highs AGC - increase release speed", 10},  // AgSepHIR
    {"Pre Compressor Bass", "Enabled", 0},  // AbEnab
    {"Pre Compressor Bass", "Maximum relative volume", 1.20000005},  // AbRelMax
    {"Pre Compressor Bass", "Attack speed", 5.03039992e-05},  // AbUp
    {"Pre Compressor Bass", "Decay speed", 0.00214575999},  // AbDn
    {"Pre Compressor Bass", "Remove remaining peaks above (relative to maximum volume)", 1},  // AbRmPA
    {"Post Agc Compressor", "Max Attack Speed", 50},  // S3AThres
    {"Post Agc Compressor", "Attack Oil Temperature Effect", 0.100000001},  // S3ASlow
    {"Post Agc Compressor", "Attack Oil Temperature Rise Speed", 0.0500000007},  // S3ATSpd
    {"Post Agc Compressor", "Attack Gamma", 1},  // PACAtGa
    {"Post Agc Compressor", "Limit speed", 4},  // S3LTIME
    {"Post Agc Compressor", "Max Release Speed", 50},  // S3RThres
    {"Post Agc Compressor", "Release Oil Temperature Effect", 0},  // S3RSlow
    {"Post Agc Compressor", "Release Oil Temperature Rise Speed", 0.0250000004},  // S3RTSpd
    {"Post Agc Compressor", "Exponential Release", 0},  // S3RNonL
    {"Post Agc Compressor", "Release Gamma", 1},  // PACRlGa
    {"Post Agc Compressor", "Inertia", 0},  // PACUpTr
    {"Post Agc Compressor", "Gass mode", 0},  // PACSpri
    {"Post Agc Compressor", "Release Gate Speed", 4},  // Si2GSpd
    {"Post Agc Compressor", "Release Gate Stop", 0},  // Si2GStp
    {"Post Agc Compressor", "Peak mode", 1},  // S3Peak
    {"Post Agc Compressor", "Window", 0},  // PACWin
    {"Post Agc Compressor", "Lowpass Filter frequency", 200},  // S3LPFS
    {"Post Agc Compressor", "Lookahead (ms)", 0},  // S3Ahead
    {"Post Agc Compressor", "Fast Attack enabled", 0},  // PACFAOn
    {"Post Agc Compressor", "RMS block size", 10},  // PACRmsBS
    {"Post Agc Compressor", "Peak smoothing", 1.56780005},  // PACPkBV
    {"Stereo", "Enabled", 1},  // StEnable
    {"Stereo", "Stereo AZIMUTH Enabled", 0},  // StAzimEn
    {"Stereo", "AZIMUTH limit", 60},  // StAzLim
    {"Stereo", "AZIMUTH change speed", 0.200000003},  // StAzSpd
    {"Stereo", "Stereo Boost Enabled", 0},  // StBoosEn
    {"Stereo", "Stereo Boost Excessive Reverb Protection Enabled", 0},  // StBoRevb
    {"Stereo", "Stereo Boost - Never reduce below original level", 1},  // StBoAbov
    {"Stereo", "Stereo Boost strength", 1},  // StBoStr
    {"Stereo", "Stereo Boost maximum amplification", 3},  // StBoMxIn
    {"Stereo", "Stereo Boost multiplier", 1},  // StBoMxIn
    {"Stereo", "Stereo Image Enabled", 0},  // StImagEn
    {"Stereo", "Stereo Image Difference", 0},  // StImDiff
    {"Stereo", "Center bass", 0},  // StImCBas
    {"Stereo", "Extra phase shift", 0},  // StImPhas
    {"Stereo", "Image phase amplifier", 1},  // StImPhas
    {"Stereo", "Image width amplifier", 1},  // StImWidt
    {"Stereo", "Image phase amplifier maximum separation strength (new)", 1},  // StImMxPh
    {"Stereo", "Image phase amplifier maximum angle (new)", 1},  // StImLim
    {"Stereo", "Mono or stereo only", 0},  // StImStSt
    {"Stereo Delay", "Enabled", 0},  // StDlOn
    {"Stereo Delay", "Difference", 0},  // StDlDiff
    {"Stereo Delay", "Boost", 1},  // StDlLvl
    {"Stereo Delay", "Delay", 10},  // StDlChan
    {"Stereo Delay", "Limit below", 0.330000013},  // StDlMax
    {"Stereo Delay", "Peak detection volume effect strength", 0.75},  // StDlPVES
    {"Stereo Delay", "Peak detection method 1 release speed", 3.99999999e-05},  // StDlMETH
    {"Stereo Delay", "Peak detection relative release speed for volume", 0.5},  // StDlPDR2
    {"Stereo Delay", "Peak follow attack speed", 0.100000001},  // StDlPFAS
    {"Stereo Delay", "Peak follow release speed", 4.99999987e-05},  // StDlPFRS
    {"Stereo Delay", "Secundary measurement speedup", 16},  // StDl2nd
    {"Stereo Delay", "Attenuation attack speed", 0.00999999978},  // StDlAtAS
    {"Stereo Delay", "Attenuation release speed", 0.00100000005},  // StDlAtRS
    {"Stereo Delay", "Switch off if too much stereo speed", 1.40000002e-05},  // StDlSOIT
    {"Stereo Delay", "Lookahead time", 2},  // StDlLook
    {"Channel Delay", "Fake Stereo Enabled", 0},  // StAzFake
    {"Channel Delay", "Left Delay", 0},  // StAzChan
    {"Equalizer", "Enabled", 0},  // EqOn
    {"Dovo Duze", "All bass/highs effects Enabled", 1},  // BHEnable
    {"Dovo Duze", "Enabled", 0},  // BiyfOn12
    {"Dovo Duze", "Non-phase linear relative highpass filter frequency", 0.670000017},  // BiyfHPF
    {"Dovo Duze", "Enabled 1", 1},  // BiyfOn
    {"Dovo Duze", "Volume 1", 1.25},  // BiyfVol
    {"Dovo Duze", "Peak frequency 1", 50},  // BiyfLPF
    {"Dovo Duze", "Look at frequencies upto 1", 6},  // BiyfLPPF
    {"Dovo Duze", "Upper slope per octave 1", 48},  // BiyfLPDP
    {"Dovo Duze", "Enabled 2", 1},  // Biy2On
    {"Dovo Duze", "Volume 2", 1},  // Biy2Vol
    {"Dovo Duze", "Peak frequency 2", 85},  // Biy2LPF
    {"Dovo Duze", "Look at frequencies upto 2", 4},  // Biy2LPPF
    {"Dovo Duze", "Upper slope per octave 2", 96},  // Biy2LPDP
    {"Multiband Compressor 3", "Enabled", 0},  // Mb3Enab
    {"Multiband Compressor 3", "Density", 1},  // Mb3Dens
    {"Multiband Compressor 3", "Aggressiveness", 1},  // Mb3Aggr
    {"Multiband Compressor 3", "Drive", 1},  // Mb3Drive
    {"Multiband Compressor 3", "Output level", 1},  // Mb3Amp
    {"Multiband Compressor 3", "Attack multiplier", 1},  // Mb3AttM
    {"Multiband Compressor 3", "Release multiplier", 1},  // Mb3RelM
    {"Multiband Compressor 3", "Release Hold multiplier", 1},  // Mb3ReHM
    {"Multiband Compressor 3", "Flat frequency response new", 0.540000021},  // Mb3Flat
    {"Multiband Compressor 3", "Release Gate Speed", 4},  // M4GSpdW
    {"Multiband Compressor 3", "Release Gate Stop", 0},  // M4GStpW
    {"Multiband Compressor 3", "Gate level", 512},  // Mb4GatW
    {"Multiband Compressor 3", "Band coupling", 0.400000006},  // Mb3Coup
    {"Multiband Compressor 3", "Band coupling - only pull down", 0},  // Mb3CoDo
    {"Multiband Compressor 3", "Band coupling - Non-linear", 0},  // Mb3NonLi
    {"Multiband Compressor 3", "Band coupling - 2 -> 1", 0},  // Mb3L1_0
    {"Multiband Compressor 3", "Band coupling - 3 -> 2", 0},  // Mb3L2_1
    {"Multiband Compressor 3", "Band coupling - N-2 -> N-1", 0},  // Mb3LN2N1
    {"Multiband Compressor 3", "Band coupling - N-1 -> N", 0},  // Mb3LN1N
    {"Multiband Compressor", "Enabled", 0},  // MbEnable
    {"Multiband Compressor", "Difference", 0},  // MbDiff
    {"Multiband Compressor", "Equalizer enabled", 0},  // MbEnEq
    {"Multiband Compressor", "Equalize after multiband compression", 0},  // MbEnEqBf
    {"Multiband Compressor", "Clipping enabled", 1},  // MbEnClip
    {"Multiband Compressor", "Above Top Limiter", 0},  // MbComLim
    {"Multiband Compressor", "Flat frequency response enabled", 1},  // MbFlat
    {"Multiband Compressor", "Voice protection strength", 1},  // MbVoicPr
    {"Multiband Compressor", "Voice protection first band", 4},  // MbVoicB1
    {"Multiband Compressor", "Voice protection last band", 7},  // MbVoicB2
    {"Multiband Compressor", "Band 1+2 locking strength", 0},  // MbLckB12
    {"Multiband Compressor", "Channel separation steepness protection enabled", 1},  // MbSteeOn
    {"Multiband Compressor", "Channel separation steepness (maximum artifact strength)", 0.300000012},  // MbSteep
    {"Multiband Compressor", "Postprocessing enabled", 0},  // MbPost
    {"Multiband Compressor", "Final limiter value", 1},  // MbFiMax
    {"Multiband Compressor", "Final limiter decay speed", 0.000699999975},  // MbFiDow
    {"Multiband Compressor", "Final limiter clipping", 2.5},  // MbFiClp
    {"Singleband Compressor", "Enabled", 0},  // SiEnab
    {"Singleband Compressor", "Difference", 0},  // SiDiff
    {"Singleband Compressor", "AGC RMS style Enabled", 0},  // SiAgc
    {"Singleband Compressor", "Maximum volume", 1.5},  // SiMaxVol
    {"Singleband Compressor", "Attack speed", 0.00409500021},  // SiUpSp
    {"Singleband Compressor", "Decay speed", 0.000539601024},  // SiDownSp
    {"Singleband Compressor", "Above Top Limiter", 0},  // SiCoLi
    {"Singleband Compressor", "AGC RMS style Target RMS level", 25000},  // SiAgMaxV
    {"Singleband Compressor", "AGC RMS style Attack speed", 7.0000001e-06},  // SiAgUpSp
    {"Singleband Compressor", "AGC RMS style Decay speed", 0.000241506001},  // SiAgDnSp
    {"Singleband Compressor", "AGC RMS style Remove remaining peaks above", 1.5},  // SiRmPA1
    {"Common", "Hard limit output", 0},  // HaEnab
    {"Lossy compression output optimization", "Enabled", 0},  // LoEnab
    {"Lossy compression output optimization", "Spike Protation pre-emphasis time", 15},  // LoTime
    {"Final Limiter", "Enabled", 0},  // FiLiEnab
    {"Final Limiter", "Difference", 0},  // FiLiDiff
    {"Final Limiter", "Pre-amp", 1},  // FiLiAmp
    {"Final Limiter", "Reduced CPU processing", 0},  // FiLiLoCp
    {"Final Limiter", "Pre-limiter enabled", 0},  // FiLiPrOn
    {"Final Limiter", "Pre-limiter relative volume", 1.75},  // FiLiPrAm
    {"Common", "Extra loudness - Enabled", 0},  // LdEnab
    {"Common", "Oversample limiters", 0},  // OvEnab
    {"Common", "Extra loudness - Pre-limiter enabled", 0},  // LdPreOn
    {"Common", "Extra loudness - Pre-limiter level clipping", 1},  // LdPreLvC
    {"Common", "Extra loudness - Pre-limiter level clipping threshold", 0.949999988},  // LdPreLvT
    {"Common", "Extra loudness - Pre-limiter smothering", 1},  // LdPreSmo
    {"Common", "Extra loudness - Pre-limiter after ABDP", 0},  // LdPreAB
    {"Common", "Extra loudness - Bass shape - Strength", 0},  // LdBsShSt
    {"Common", "Extra loudness - Bass shape - Maximum harmonics frequency", 160},  // LdBsShFr
    {"Common", "Extra loudness - Bass shape - Badness", 1},  // LdBsShBa
    {"Common", "Extra loudness - Forcibly remove DC component caused by Loudness", 0},  // LdBsDc
    {"Common", "Extra loudness - De-esser limit", 200000},  // LdHiDees
    {"Common", "Extra loudness - De-esser slope", 0.25},  // LdHiDeSl
    {"Common", "Extra loudness - Small Filter 1024", 0},  // LdSmallF
    {"Common", "Extra loudness - New highs gap protection", 3},  // LdGapNw
    {"Common", "Extra loudness - New highs gap protection - Bass priority", 1},  // LdGapBP
    {"Common", "Extra loudness - Highs gap protection: Preemphasized", 1},  // LdGapPre
    {"Common", "Extra loudness - Highs gap protection: Preemphasized HQ", 1},  // LdGapPHq
    {"Common", "Extra loudness - Smoothe highs early", 0},  // LdGapSE
    {"Common", "Extra loudness - Clipping strictness", 6},  // LdQual
    {"Common", "Extra loudness - Take some shortcuts (CPU)", 0},  // LdOverLq
    {"Common", "Extra loudness - Reflection strength", 0.100000001},  // LdRefl
    {"Common", "Extra loudness - Medium filtering steps", 2},  // LdMQual
    {"Common", "Extra loudness - Advanced Bass Protection", 0},  // LdBsEnab
    {"Common", "Extra loudness - Bass protection Difference", 0},  // LdProDIF
    {"Common", "Extra loudness - New Bass Protection - Sloppy follow-up", 1},  // LdBsSlop
    {"Common", "Extra loudness - Detect and reduce voice vibrations", 0},  // LdVoice
    {"Common", "Extra loudness - New Bass Protection - Delay clipping", 0.0329999998},  // LdBsDely
    {"Common", "Extra loudness - New Bass Protection - Delay clipping - Fallback clipping level", 1},  // LdBsDeMx
    {"Common", "Extra loudness - New Bass Protection - Delay clipping - Relative sensitivity", 0.5},  // LdBsDeSt
    {"Common", "Extra loudness - New Bass Protection - Delay clipping - Response speed", 20},  // LdBsDeRs
    {"Common", "Extra loudness - Reduce asymmetric bass", 0},  // LdAsymBs
    {"Common", "Extra loudness - Bass protection - Bass clipping strictness", 0},  // LdBsClSt
    {"Common", "Extra loudness - New Bass Protection - Strict clipping frequency 1", 80},  // LdBsClF1
    {"Common", "Extra loudness - New Bass Protection - Strict clipping frequency 2", 220},  // LdBsClF2
    {"Common", "Extra loudness - New Bass Protection - Clip very deep bass at", 0.709999979},  // LdBsClDy
    {"Common", "Extra loudness - Mids clipping level", 1.19000006},  // LdMdClip
    {"Common", "Extra loudness - Non constant sound vibrations - Sensitivity (new)", 1.5},  // LdSensMi
    {"Common", "Bass protection - Smoothe mid frequencies", 4},  // LdSmooW
    {"Common", "Bass protection - Smoothe peak detection steepness", 0.278639466},  // LdSmooSt
    {"Common", "Extra loudness - Highs clipping level", 1.41999996},  // LdHiClip
    {"Common", "Extra loudness - Non constant sound vibrations - Relative highs sensitivity (new)", 1},  // LdSensHi
    {"Common", "Bass protection - Allowed highs distortion", 0.00999999978},  // LdHiDiAl
    {"Common", "Extra loudness - Highs priority", 0.0500000007},  // LdHiPrio
    {"Common", "Extra loudness - Airy highs multiplier - short", 2},  // LdAirSho
    {"Common", "Extra loudness - Airy highs multiplier - long", 0},  // LdAirLon
    {"Common", "Extra loudness - Airy highs detection - tone sensitivity", 0.5},  // LdAirSen
    {"Common", "Extra loudness - Time spread - Short", 0.200000003},  // LdTimeSh
    {"Common", "Extra loudness - Time spread - Medium", 0.200000003},  // LdTimeMi
    {"Common", "Extra loudness - Dirty Bass", 0},  // LdDisBs
    {"Common", "Extra loudness - Allow more distortion", 0},  // LdDisMi
    {"Common", "Extra loudness - Allow more distortion - highs", 0},  // LdDisHi
    {"Common", "Extra loudness - Allow more distortion - tone protection", 0},  // LdDisPr
    {"Common", "Extra loudness - Allow more distortion - Sparkling Highs", 0},  // LdDisSpr
    {"Common", "Extra loudness - Allow more distortion - Sparkling Highs Multiplier", 1},  // LdDisSpM
    {"Common", "Extra loudness - Allow more distortion - Sparkling Highs Soft Focus", 0},  // LdDisSmS
    {"Common", "Extra loudness - Allow more distortion - Sparkling Highs tone punch vs purity", 0.25},  // LdDisPur
    {"Common", "Extra loudness - Allow more distortion - Sparkling Highs Highs Brilliance", 50},  // LdDisBig
    {"Common", "Extra loudness - Controlled Distortion Enabled", 0},  // LdDisCo
    {"Common", "Extra loudness - Controlled Distortion - Base", 0.100000001},  // LdDisCB
    {"Common", "Extra loudness - Controlled Distortion - IMD sensitivity", 15},  // LdDisCS
    {"Common", "Extra loudness - Controlled Distortion - IMD threshold", 3.5},  // LdDisCT
    {"BS412", "Headroom", 0.15},  // B412Head
    {"BS412", "Max MPX deviation", 75},  // B412Dev
    {"BS412", "Target maximum level (dB)", 0},  // B412Tar
    // Its default is 0, but reading any settings file first resets it to
    // its second default, 1.
    {"BS412", "De-basser compatibility mode (no ITU.1770)", 1},  // B412CoBs
    {"FM Transmitter", "RDS PI", 0xFFFF},  // FmRdsPi
    {"FM Transmitter", "RDS PTY", 0},  // FmRdsPty
    {"FM Transmitter", "RDS Dynamic PTY", 0},  // FmRdsDPt
    {"FM Transmitter", "RDS RadioText Enabled", 0},  // FmRdsRad
    {"FM Transmitter", "RDS decode Windows-1252", 1},  // FmRdsLat
    {"FM Transmitter", "RDS TP", 0},  // FmRdsTp
    {"FM Transmitter", "RDS TA", 0},  // FmRdsTa
    {"FM Transmitter", "RDS Music", 1},  // FmRdsMus
    {"FM Transmitter", "RDS Artificial Head", 0},  // FmRdsArt
    {"FM Transmitter", "RDS Compressed", 0},  // FmRdsCom
    {"FM Transmitter", "RDS ClockTime Enabled", 1},  // FmRdsClo
    {"FM Transmitter", "RDS encoder quadrature mode", 0},  // FmEncRQm
    {"FM Transmitter", "Enable UECP", 0},  // UECPEnab
    {"FM Transmitter", "UECP Port", 4001},  // UECPPort
    {"FM Transmitter", "UECP listen on specific encoder address", 0},  // UESpecOn
    {"FM Transmitter", "UECP Site Address", 0},  // UESpSiAd
    {"FM Transmitter", "UECP Encoder Address", 0},  // UESpEnAd
    {"FM Transmitter", "UECP DSN", 0},  // UESpDsn
    {"FM Transmitter", "UECP PSN", 0},  // UESpPsn
    {"FM Transmitter", "UECP use standard RDS settings when connection closed", 0},  // UESpecOn
};
// clang-format on

struct TextDefault {
    const char* section;
    const char* name;
    const char* text;
};

const TextDefault kTextDefaults[] = {
    {"FM Transmitter", "Mode", "UECP"},  // UECPMode
};

// Each of the 25 "RDS Alternative frequency %d" rows (key FmPreTm) starts
// at 0, no frequency.
constexpr int kAltFrequencies = 25;

using Settings = std::map<std::pair<std::string, std::string>, std::string>;

void expect_number(const Settings& values, const std::string& section, const std::string& name,
                   double value) {
    const auto it = values.find({section, name});
    if (it == values.end()) {
        ADD_FAILURE() << "[" << section << "] " << name << " is not exported";
        return;
    }
    // The export writes nine decimals: a default of 5e-05 reads back
    // within 5e-10, and larger values within their float rounding.
    char* end = nullptr;
    const double got = std::strtod(it->second.c_str(), &end);
    if (end == it->second.c_str()) {
        ADD_FAILURE() << "[" << section << "] " << name << " exports \"" << it->second << "\"";
        return;
    }
    const double tolerance = std::max(1e-9, 1e-6 * std::fabs(value));
    EXPECT_NEAR(got, value, tolerance) << "[" << section << "] " << name;
}

TEST(SettingsDefaults, AnEmptySettingsFileExportsEveryRegisteredDefault) {
    ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    spill(dir.file("empty.kvs"), "");
    const RunResult r = run_vantrel(dir, {"-q", "-s", "empty.kvs", "-x", "defaults.kvs"}, {});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const Settings values = settings_of(slurp(dir.file("defaults.kvs")));
    for (const Default& d : kDefaults) expect_number(values, d.section, d.name, d.value);
    for (int i = 1; i <= kAltFrequencies; ++i) {
        const std::string name = "RDS Alternative frequency " + std::to_string(i);
        expect_number(values, "FM Transmitter", name, 0);
    }
    for (const TextDefault& d : kTextDefaults) {
        const auto it = values.find({d.section, d.name});
        if (it == values.end()) {
            ADD_FAILURE() << "[" << d.section << "] " << d.name << " is not exported";
            continue;
        }
        EXPECT_EQ(it->second, d.text) << "[" << d.section << "] " << d.name;
    }
}

}  // namespace
}  // namespace vantrel::testing
