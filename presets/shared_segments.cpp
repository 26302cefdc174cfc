// The step segments that bodies in more than one file send alike
// (shared_segments.h).

#include "presets/shared_segments.h"

#include "presets/shared_curves.h"

namespace vantrel::body_tables {

using namespace preset_steps;
using namespace curve_rows;

constexpr PresetStep kBassBoostBbDrive0_5[9] = {
    number(2857, 0.5f),                 // BbDrive Drive
    number(529, 0.2f),                  // BbStren Strength
    number(247, 63.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 200.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 230.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 280.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum level
    number(251, 0.8f),                  // BbClp Clip level
    flag(253, 0),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kBassBoostBbEnableOffBbDrive1[11] = {
    flag(244, 0),                       // BbEnable
    flag(245, 0),                       // BbDiff
    number(2857, 1.0f),                 // BbDrive
    number(529, 0.25f),                 // BbStren
    number(247, 46.0f),                 // BbFrq1
    number(248, 250.0f),                // BbFrq2
    number(249, 250.0f),                // BbHFrq1
    number(250, 300.0f),                // BbHFrq2
    flag(252, 1),                       // BbClpRel
    number(251, 1.75f),                 // BbClp
    flag(253, 0),                       // BbPreLou
};

constexpr PresetStep kBassBoostBbEnableOffBbDrive1_28[11] = {
    flag(244, 0),                       // BbEnable
    flag(245, 0),                       // BbDiff
    number(2857, 1.28f),                // BbDrive
    number(529, 0.46f),                 // BbStren
    number(247, 63.0f),                 // BbFrq1
    number(248, 200.0f),                // BbFrq2
    number(249, 230.0f),                // BbHFrq1
    number(250, 280.0f),                // BbHFrq2
    flag(252, 1),                       // BbClpRel
    number(251, 1.06f),                 // BbClp
    flag(253, 0),                       // BbPreLou
};

constexpr PresetStep kBassBoostBbEnableOffBbHFrq2250[11] = {
    flag(244, 0),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(2857, 0.5f),                 // BbDrive Drive
    number(529, 1.0f),                  // BbStren Strength
    number(247, 0.0f),                  // BbFrq1 Start lowpass frequency of input filter
    number(248, 120.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 120.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 250.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum leve
    number(251, 1.5f),                  // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kBassBoostBbEnableOffBbHFrq2250_00002[11] = {
    flag(244, 0),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(2857, 0.5f),                 // BbDrive Drive
    number(529, 1.0f),                  // BbStren Strength
    number(247, 0.0f),                  // BbFrq1 Start lowpass frequency of input filter
    number(248, 120.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 120.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 250.00002f),            // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum leve
    number(251, 2.5f),                  // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kBassBoostBbEnableOffBbStren0_2[11] = {
    flag(244, 0),                       // BbEnable
    flag(245, 0),                       // BbDiff
    number(2857, 0.5f),                 // BbDrive
    number(529, 0.2f),                  // BbStren
    number(247, 63.0f),                 // BbFrq1
    number(248, 200.0f),                // BbFrq2
    number(249, 230.0f),                // BbHFrq1
    number(250, 280.0f),                // BbHFrq2
    flag(252, 1),                       // BbClpRel
    number(251, 0.8f),                  // BbClp
    flag(253, 0),                       // BbPreLou
};

constexpr PresetStep kBassBoostBbEnableOffBbStren0_54[10] = {
    flag(244, 0),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(529, 0.54f),                 // BbStren Strength
    number(247, 62.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 165.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 165.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 250.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum leve
    number(251, 0.86f),                 // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kBassBoostBbEnableOffBbStren1[10] = {
    flag(244, 0),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(529, 1.0f),                  // BbStren Strength
    number(247, 0.0f),                  // BbFrq1 Start lowpass frequency of input filter
    number(248, 120.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 120.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 250.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum level
    number(251, 1.5f),                  // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kBassBoostBbEnableOffBbStren3[10] = {
    flag(244, 0),                       // BbEnable
    flag(245, 0),                       // BbDiff
    number(529, 3.0f),                  // BbStren
    number(247, 62.0f),                 // BbFrq1
    number(248, 202.0f),                // BbFrq2
    number(249, 293.0f),                // BbHFrq1
    number(250, 343.0f),                // BbHFrq2
    flag(252, 1),                       // BbClpRel
    number(251, 0.18f),                 // BbClp
    flag(253, 1),                       // BbPreLou
};

constexpr PresetStep kBassBoostBbEnableOffV2[2] = {
    flag(244, 0),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
};

constexpr PresetStep kBassBoostBbEnableOnBbDrive0_02[11] = {
    flag(244, 1),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(2857, 0.02f),                // BbDrive Drive
    number(529, 0.4f),                  // BbStren Strength
    number(247, 110.0f),                // BbFrq1 Start lowpass frequency of input filter
    number(248, 201.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 320.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 440.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum level
    number(251, 0.18f),                 // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kBassBoostBbEnableOnBbDrive0_5[11] = {
    flag(244, 1),                       // BbEnable Enabled
    flag(245, 0),                       // BbDiff Difference
    number(2857, 0.5f),                 // BbDrive Drive
    number(529, 0.9f),                  // BbStren Strength
    number(247, 46.0f),                 // BbFrq1 Start lowpass frequency of input filter
    number(248, 300.0f),                // BbFrq2 End lowpass frequency of input filter
    number(249, 300.0f),                // BbHFrq1 Start lowpass frequency of output filter
    number(250, 350.0f),                // BbHFrq2 End lowpass frequency of output filter
    flag(252, 1),                       // BbClpRel Clip level is relative to estimated maximum leve
    number(251, 1.2f),                  // BbClp Clip level
    flag(253, 1),                       // BbPreLou Preserve louder peaks
};

constexpr PresetStep kBassBoostBbEnableOnBbStren0_9[10] = {
    flag(244, 1),                       // BbEnable
    flag(245, 0),                       // BbDiff
    number(529, 0.9f),                  // BbStren
    number(247, 80.0f),                 // BbFrq1
    number(248, 175.0f),                // BbFrq2
    number(249, 520.0f),                // BbHFrq1
    number(250, 704.0f),                // BbHFrq2
    flag(252, 1),                       // BbClpRel
    number(251, 1.0f),                  // BbClp
    flag(253, 0),                       // BbPreLou
};

constexpr PresetStep kBs4122B412Dow3[5] = {
    number(430, 3.0f),                  // B412Dow Volume dropping shape (power)
    number(427, 1.0f),                  // B412DeE De-esser threshold (dB)
    number(428, 1.0f),                  // B412DeB De-basser threshold (dB)
    number(429, 0.0f),                  // B412DeBP De-basser pumping vs. bass reduction
    number(453, 0.15f),                 // B412Head Headroom
};

constexpr PresetStep kBs412B412Dow3[4] = {
    number(430, 3.0f),                  // B412Dow
    number(427, 1.0f),                  // B412DeE
    number(428, 1.0f),                  // B412DeB
    number(429, 0.0f),                  // B412DeBP
};

constexpr PresetStep kBs412B412Head0_15[2] = {
    number(453, 0.15f),                 // B412Head
    flag(2151, 1),                      // COMPOS
};

constexpr PresetStep kBs412B412OnOffB412Amp0_31[2] = {
    flag(422, 0),                       // B412On
    number(424, 0.31f),                 // B412Amp
};

constexpr PresetStep kBs412B412OnOffB412Amp0_49[5] = {
    flag(422, 0),                       // B412On Enabled
    number(424, 0.49f),                 // B412Amp Input amplification
    number(425, 0.0f),                  // B412Tar Target maximum level (dB)
    number(454, 75.0f),                 // B412Dev Max MPX deviation
    number(426, 2.75f),                 // B412Dyn Allowed dynamics (dB)
};

constexpr PresetStep kBs412B412OnOffB412Amp1[2] = {
    flag(422, 0),                       // B412On Enabled
    number(424, 1.0f),                  // B412Amp Input amplification
};

constexpr PresetStep kBs412B412OnOffB412Amp1B412Tar0[5] = {
    flag(422, 0),                       // B412On Enabled
    number(424, 1.0f),                  // B412Amp Input amplification
    number(425, 0.0f),                  // B412Tar Target maximum level (dB)
    number(454, 75.0f),                 // B412Dev Max MPX deviation
    number(426, 2.75f),                 // B412Dyn Allowed dynamics (dB)
};

constexpr PresetStep kBs412B412OnOffB412Tar0[4] = {
    flag(422, 0),                       // B412On Enabled
    number(425, 0.0f),                  // B412Tar Target maximum level (dB)
    number(454, 75.0f),                 // B412Dev Max MPX deviation
    number(453, 0.15f),                 // B412Head Headroom
};

constexpr PresetStep kBs412COMPLimPOff[8] = {
    flag(2169, 0),                      // COMPLimP
    number(2170, 1.2f),                 // COMPLimV
    flag(2152, 0),                      // COMPOST
    flag(2158, 0),                      // COMPMpPO
    flag(2153, 0),                      // COMPOSSB
    text(2156, "Steep Optimal"),        // COMPSSBT
    flag(2154, 0),                      // COMPMpOn
    number(2155, 2.0f),                 // COMPMp
};

constexpr PresetStep kBs412COMPQOff[7] = {
    flag(4014, 0),                      // COMPQ
    number(4015, 3.0f),                 // COMPQSt
    number(4017, 0.1f),                 // COMPQLvl
    flag(4001, 0),                      // MPImagEn
    flag(4002, 0),                      // MPImDiff
    number(4003, 3500.0f),              // MpImagF1
    number(4004, 6000.0f),              // MpImagF1
};

constexpr PresetStep kChannelDelayStAzFakeOffStAzChan0[2] = {
    flag(543, 0),                       // StAzFake Fake Stereo Enabled
    number(97, 0.0f),                   // StAzChan Left Delay
};

constexpr PresetStep kChannelDelayStAzFakeOffStAzChan0_039[2] = {
    flag(543, 0),                       // StAzFake
    number(97, 0.039f),                 // StAzChan
};

constexpr PresetStep kChannelDelayStAzFakeOffStAzChanMinus0_028[2] = {
    flag(543, 0),                       // StAzFake
    number(97, -0.028f),                // StAzChan
};

constexpr PresetStep kChannelDelayStAzFakeOn[2] = {
    flag(543, 1),                       // StAzFake
    number(97, 0.0f),                   // StAzChan
};

constexpr PresetStep kCommonHaEnabOff[1] = {
    flag(10, 0),                        // HaEnab Hard limit output
};

constexpr PresetStep kCommonHaEnabOn[1] = {
    flag(10, 1),                        // HaEnab
};

constexpr PresetStep kCommonLdBsDcOff[1] = {
    flag(262, 0),                       // LdBsDc
};

constexpr PresetStep kCommonLdBsPrEnOff[4] = {
    flag(212, 0),                       // LdBsPrEn
    flag(213, 0),                       // LdBsPr2S
    number(214, 200.0f),                // LdBsFilt
    number(215, 100.0f),                // LdBsShap
};

constexpr PresetStep kCommonLdDivezoOff[5] = {
    flag(434, 0),                       // LdDivezo Extra loudness - Ruriravuvo enabled
    flag(3847, 0),                      // LdStokFo Extra loudness - Ruriravuvo enabled even if not using composite clipping
    number(2164, 1.0f),                 // StokLoos Extra loudness - Ruriravuvo - Allow some overshoots
    number(2590, 2.0f),                 // LdStokAQ Extra loudness - Ruriravuvo - CPU - audio quality
    number(3813, 0.75f),                // LdStokUA Extra loudness - Ruriravuvo - CPU - use area
};

constexpr PresetStep kCommonLdEnabOn[1] = {
    flag(539, 1),                       // LdEnab
};

constexpr PresetStep kCommonLdSmallFOn[37] = {
    flag(3036, 1),                      // LdSmallF Extra loudness - Small Filter 1024
    flag(436, 1),                       // LdGapAlw Extra loudness - Highs gap protection: Always
    flag(437, 1),                       // LdGapAHq Extra loudness - Highs gap protection: Always HQ
    flag(438, 1),                       // LdGapPre Extra loudness - Highs gap protection: Preemphas
    flag(439, 1),                       // LdGapPHq Extra loudness - Highs gap protection: Preemphas
    number(397, 4.0f),                  // LdQual Extra loudness - Clipping strictness
    flag(389, 0),                       // LdOverLq Extra loudness - Take some shortcuts (CPU)
    flag(404, 1),                       // LdOverLq Extra loudness - Take oversampling shortcuts
    number(280, 0.25f),                 // LdRefl Extra loudness - Reflection strength
    flag(420, 0),                       // LdBsEnab Extra loudness - Advanced Bass Protection
    flag(2858, 0),                      // LdProDIF Extra loudness - Bass protection Difference
    number(3001, 1.0f),                 // LdBsSlop Extra loudness - New Bass Protection - Sloppy fo
    flag(3002, 1),                      // LdVoice Extra loudness - Detect and reduce voice vibratio
    number(545, 0.033f),                // LdBsDely Extra loudness - New Bass Protection - Delay cli
    number(546, 0.88f),                 // LdBsDeMx Extra loudness - New Bass Protection - Delay cli
    number(826, 0.25f),                 // LdBsDeSt Extra loudness - New Bass Protection - Delay cli
    number(547, 2.0e1f),                // LdBsDeRs Extra loudness - New Bass Protection - Delay cli
    flag(440, 1),                       // LdAsymBs Extra loudness - Reduce asymmetric bass
    flag(2880, 1),                      // LdBsSlop Extra loudness - New Bass Protection - Smooth Sl
    number(409, 9.0f),                  // LdBsClSt Extra loudness - Bass protection - Bass clipping
    number(395, 8.0e1f),                // LdBsClF1 Extra loudness - New Bass Protection - Strict cl
    number(396, 2.8e2f),                // LdBsClF2 Extra loudness - New Bass Protection - Strict cl
    number(311, 0.87f),                 // LdBsClSt Extra loudness - New Bass Protection - Strict cl
    number(294, 0.55f),                 // LdBsClDy Extra loudness - New Bass Protection - Clip very
    number(394, 1.5f),                  // LdSensMi Extra loudness - Non constant sound vibrations -
    number(398, 6.0f),                  // LdSmooW Bass protection - Smoothe mid frequencies
    number(399, 0.3f),                  // LdSmooSt Bass protection - Smoothe peak detection steepne
    number(2844, 1.42f),                // LdHiClip Extra loudness - Highs clipping level
    number(449, 1.0f),                  // LdSensHi Extra loudness - Non constant sound vibrations -
    number(400, 0.01f),                 // LdHiDiAl Bass protection - Allowed highs distortion
    number(410, 5.0f),                  // LdBsClSt Extra loudness - Highs vs bass protection - stri
    number(443, 0.04f),                 // LdHiPrio Extra loudness - Highs priority
    number(465, 1.6f),                  // LdAirSho Extra loudness - Airy highs multiplier - short
    number(466, 0.0f),                  // LdAirLon Extra loudness - Airy highs multiplier - long
    number(467, 0.5f),                  // LdAirSen Extra loudness - Airy highs detection - tone sen
    number(445, 0.08f),                 // LdTimeSh Extra loudness - Time spread - Short
    number(446, 0.14790575f),           // LdTimeMi Extra loudness - Time spread - Medium
};

constexpr PresetStep kCommonLdValNor1[1] = {
    number(3936, 1.0f),                 // LdValNor Relative loudness for non-FM
};

constexpr PresetStep kCommonLevelsMainPreA10MainPosA0_988[3] = {
    number(6, 10.0f),                   // MainPreA Pre amplifier
    number(7, 0.988f),                  // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kCommonLevelsMainPreA10MainPosA1[3] = {
    number(6, 10.0f),                   // MainPreA Pre amplifier
    number(7, 1.0f),                    // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kCommonLevelsMainPreA12_91[3] = {
    number(6, 12.91f),                  // MainPreA
    number(7, 1.0f),                    // MainPosA
    flag(540, 1),                       // MainPosL
};

constexpr PresetStep kCommonLevelsMainPreA15_854[3] = {
    number(6, 15.854f),                 // MainPreA Pre amplifier
    number(7, 1.0f),                    // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kCommonLevelsMainPreA23_037[3] = {
    number(6, 23.037f),                 // MainPreA Pre amplifier
    number(7, 1.0f),                    // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kCommonLevelsMainPreA25_689[3] = {
    number(6, 25.689f),                 // MainPreA Pre amplifier
    number(7, 1.0f),                    // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kCommonLevelsMainPreA26_65[3] = {
    number(6, 26.65f),                  // MainPreA Pre amplifier
    number(7, 1.0f),                    // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kCommonMainPreA0_53[3] = {
    number(6, 0.53f),                   // MainPreA Pre amplifier
    number(7, 1.0f),                    // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kCommonMainPreA1[3] = {
    number(6, 1.0f),                    // MainPreA Pre amplifier
    number(7, 0.95f),                   // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kCommonMainPreA12_588[3] = {
    number(6, 12.588f),                 // MainPreA Pre amplifier
    number(7, 1.0f),                    // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kCommonMainPreA3_983[3] = {
    number(6, 3.983f),                  // MainPreA Pre amplifier
    number(7, 0.95f),                   // MainPosA Post amplifier
    flag(540, 1),                       // MainPosL Post amplifier - Limit at 0 dB
};

constexpr PresetStep kCommonZ35LdDisSprOn[5] = {
    flag(3832, 1),                      // LdDisSpr
    number(3833, 1.0f),                 // LdDisSpM
    number(3831, 0.0f),                 // LdDisSmS
    number(3829, 0.25f),                // LdDisPur
    number(3830, 50.0f),                // LdDisBig
};

constexpr PresetStep kCommonZ40LdMdClip1_19[1] = {
    number(3828, 1.19f),                // LdMdClip
};

constexpr PresetStep kDeclipperDcEnableOff[1] = {
    flag(351, 0),                       // DcEnable Enabled
};

constexpr PresetStep kDeclipperDcEnableOffDcMp3Smp0[36] = {
    flag(351, 0),                       // DcEnable
    flag(356, 0),                       // DcAnalog
    flag(1546, 1),                      // DcMp3
    number(353, 0.0f),                  // DcMp3Smp
    number(352, 1.0f),                  // DcMp3Mar
    flag(367, 1),                       // DcTiltOn
    flag(363, 0),                       // DcChkTil
    number(366, 0.0f),                  // DcTilDef
    number(368, -0.25f),                // DcTilMin
    number(369, 0.25f),                 // DcTilMax
    number(375, 0.027777778f),          // DcTilMov
    number(354, 25.0f),                 // DcQual
    number(355, 0.87f),                 // DcStepRd
    number(358, 0.11f),                 // DcMaxDis
    flag(365, 0),                       // DcForHi
    number(357, 4.0f),                  // DcMaxPk
    number(386, 1.0f),                  // DcIncStr
    number(387, 0.67f),                 // DcIncTxt
    number(359, 0.97f),                 // DcMarDef
    number(360, 0.8f),                  // DcMarLik
    flag(376, 1),                       // DcDynLik
    number(361, 0.67f),                 // DcMarMay
    flag(377, 1),                       // DcDynMay
    number(362, 4095.0f),               // DcNotBel
    number(364, 0.45f),                 // DcStrMar
    flag(381, 1),                       // DcShoMOn
    number(380, 0.27f),                 // DcShoMar
    number(373, 0.31f),                 // DcLMIgnL
    number(374, 0.62f),                 // DcLMIgnS
    text(371, "3"),                     // DcIfType
    number(372, 0.91999996f),           // DcIfMar
    flag(370, 0),                       // DcChkSym
    number(382, 0.44f),                 // DcVeiNDw
    number(383, 1.16f),                 // DcVeiSDw
    number(384, 1.62f),                 // DcVeiS2N
    number(385, 0.9f),                  // DcVeiMar
};

constexpr PresetStep kDeclipperDcEnableOffDcMp3Smp1[5] = {
    flag(351, 0),                       // DcEnable
    flag(356, 0),                       // DcAnalog
    flag(1546, 1),                      // DcMp3
    number(353, 1.0f),                  // DcMp3Smp
    number(352, 0.925f),                // DcMp3Mar
};

constexpr PresetStep kDeclipperDcEnableOn[1] = {
    flag(351, 1),                       // DcEnable Enabled
};

constexpr PresetStep kDeclipperDcEnableOnDcQual25[5] = {
    flag(351, 1),                       // DcEnable Enabled
    flag(356, 0),                       // DcAnalog Analog input
    flag(1546, 1),                      // DcMp3 MP3 input
    number(353, 1.0f),                  // DcMp3Smp MP3 number of samples
    number(352, 0.925f),                // DcMp3Mar MP3 margin
};

constexpr PresetStep kDeclipperDcEnableOnDcQual30[36] = {
    flag(351, 1),                       // DcEnable
    flag(356, 0),                       // DcAnalog
    flag(1546, 1),                      // DcMp3
    number(353, 1.0f),                  // DcMp3Smp
    number(352, 0.925f),                // DcMp3Mar
    flag(367, 1),                       // DcTiltOn
    flag(363, 1),                       // DcChkTil
    number(366, 0.0f),                  // DcTilDef
    number(368, -0.25f),                // DcTilMin
    number(369, 0.25f),                 // DcTilMax
    number(375, 0.027777778f),          // DcTilMov
    number(354, 30.0f),                 // DcQual
    number(355, 0.9f),                  // DcStepRd
    number(358, 0.165f),                // DcMaxDis
    flag(365, 0),                       // DcForHi
    number(357, 2.0f),                  // DcMaxPk
    number(386, 0.91f),                 // DcIncStr
    number(387, 0.91f),                 // DcIncTxt
    number(359, 0.97f),                 // DcMarDef
    number(360, 0.8f),                  // DcMarLik
    flag(376, 1),                       // DcDynLik
    number(361, 0.67f),                 // DcMarMay
    flag(377, 1),                       // DcDynMay
    number(362, 2040.0f),               // DcNotBel
    number(364, 0.45f),                 // DcStrMar
    flag(381, 1),                       // DcShoMOn
    number(380, 0.27f),                 // DcShoMar
    number(373, 0.31f),                 // DcLMIgnL
    number(374, 0.62f),                 // DcLMIgnS
    text(371, "3"),                     // DcIfType
    number(372, 0.92f),                 // DcIfMar
    flag(370, 0),                       // DcChkSym
    number(382, 0.44f),                 // DcVeiNDw
    number(383, 1.16f),                 // DcVeiSDw
    number(384, 1.62f),                 // DcVeiS2N
    number(385, 0.9f),                  // DcVeiMar
};

constexpr PresetStep kDeclipperDcIncStr0_9[20] = {
    number(386, 0.9f),                  // DcIncStr
    number(387, 0.9f),                  // DcIncTxt
    number(359, 0.95f),                 // DcMarDef
    number(360, 0.79f),                 // DcMarLik
    flag(376, 1),                       // DcDynLik
    number(361, 0.66f),                 // DcMarMay
    flag(377, 1),                       // DcDynMay
    number(362, 4090.0f),               // DcNotBel
    number(364, 0.45f),                 // DcStrMar
    flag(381, 1),                       // DcShoMOn
    number(380, 0.27f),                 // DcShoMar
    number(373, 0.31f),                 // DcLMIgnL
    number(374, 0.62f),                 // DcLMIgnS
    text(371, "3"),                     // DcIfType
    number(372, 0.92f),                 // DcIfMar
    flag(370, 0),                       // DcChkSym
    number(382, 0.44f),                 // DcVeiNDw
    number(383, 1.16f),                 // DcVeiSDw
    number(384, 1.62f),                 // DcVeiS2N
    number(385, 0.9f),                  // DcVeiMar
};

constexpr PresetStep kDeclipperDcIncStrDcIncStr1[20] = {
    number(386, 1.0f),                  // DcIncStr Do not reconstruct if reconstructed signal resem
    number(387, 1.0f),                  // DcIncTxt Do not reconstruct if reconstructed signal resem
    number(359, 0.97f),                 // DcMarDef Definitely clipped if below (relative)
    number(360, 0.8f),                  // DcMarLik Probably clipped if below (relative)
    flag(376, 1),                       // DcDynLik Dynamically increase probably clipped level
    number(361, 0.67f),                 // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),                       // DcDynMay Dynamically increase maybe clipped level
    number(362, 4090.0f),               // DcNotBel Not clipped if below (absolute)
    number(364, 0.45f),                 // DcStrMar Clipping straight line margin
    flag(381, 1),                       // DcShoMOn Clipped if below short term margin Enabled
    number(380, 0.27f),                 // DcShoMar Clipped if below short term margin
    number(373, 0.31f),                 // DcLMIgnL Amount of peak samples to remove - long term
    number(374, 0.62f),                 // DcLMIgnS Amount of peak samples to remove - short term
    text(371, "3"),                     // DcIfType Declip if (type)
    number(372, 0.92f),                 // DcIfMar Declip if type 4 long term margin
    flag(370, 0),                       // DcChkSym Only declip if clipping histogram spike is symme
    number(382, 0.44f),                 // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 1.16f),                 // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.62f),                 // DcVeiS2N Veil speed drop time reduction time after spike
    number(385, 0.9f),                  // DcVeiMar Veil margin
};

constexpr PresetStep kDeclipperDcStrMar0_45DcIfMar0_91999996[12] = {
    number(364, 0.45f),  // DcStrMar Clipping straight line margin
    flag(381, 1),  // DcShoMOn Clipped if below short term margin Enabled
    number(380, 0.27f),  // DcShoMar Clipped if below short term margin
    number(373, 0.31f),  // DcLMIgnL Amount of peak samples to remove - long term
    number(374, 0.62f),  // DcLMIgnS Amount of peak samples to remove - short term
    text(371, "3"),  // DcIfType Declip if (type)
    number(372, 0.91999996f),  // DcIfMar Declip if type 4 long term margin
    flag(370, 0),  // DcChkSym Only declip if clipping histogram spike is symme
    number(382, 0.44f),  // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 1.16f),  // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.62f),  // DcVeiS2N Veil speed drop time reduction time after spike
    number(385, 0.9f),  // DcVeiMar Veil margin
};

constexpr PresetStep kDeclipperDcStrMar0_45DcIfMar0_92[12] = {
    number(364, 0.45f),                 // DcStrMar Clipping straight line margin
    flag(381, 1),                       // DcShoMOn Clipped if below short term margin Enabled
    number(380, 0.27f),                 // DcShoMar Clipped if below short term margin
    number(373, 0.31f),                 // DcLMIgnL Amount of peak samples to remove - long term
    number(374, 0.62f),                 // DcLMIgnS Amount of peak samples to remove - short term
    text(371, "3"),                     // DcIfType Declip if (type)
    number(372, 0.92f),                 // DcIfMar Declip if type 4 long term margin
    flag(370, 0),                       // DcChkSym Only declip if clipping histogram spike is symmetri
    number(382, 0.44f),                 // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 1.16f),                 // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.62f),                 // DcVeiS2N Veil speed drop time reduction time after spike (ms
    number(385, 0.9f),                  // DcVeiMar Veil margin
};

constexpr PresetStep kDeclipperDcTiltOnOn[31] = {
    flag(367, 1),                       // DcTiltOn Tilt level detection enabled
    flag(363, 1),                       // DcChkTil Only declip if tilt can be determined
    number(366, 0.0f),                  // DcTilDef Tilt default level
    number(368, -0.25f),                // DcTilMin Tilt minimum level
    number(369, 0.25f),                 // DcTilMax Tilt maximum level
    number(375, 0.027777778f),          // DcTilMov Tilt maximum adjustment per measurement
    number(354, 25.0f),                 // DcQual Quality
    number(355, 0.87f),                 // DcStepRd Reduction precision
    number(358, 0.11f),                 // DcMaxDis Maximum expected distortion level
    flag(365, 0),                       // DcForHi Do not allow restored peaks to be lower than clip
    number(357, 4.0f),                  // DcMaxPk Maximum restored peak
    number(386, 1.0f),                  // DcIncStr Do not reconstruct if reconstructed signal resem
    number(387, 1.0f),                  // DcIncTxt Do not reconstruct if reconstructed signal resem
    number(359, 0.97f),                 // DcMarDef Definitely clipped if below (relative)
    number(360, 0.8f),                  // DcMarLik Probably clipped if below (relative)
    flag(376, 1),                       // DcDynLik Dynamically increase probably clipped level
    number(361, 0.67f),                 // DcMarMay Maybe clipped if below (relative)
    flag(377, 1),                       // DcDynMay Dynamically increase maybe clipped level
    number(362, 2.04e+03f),             // DcNotBel Not clipped if below (absolute)
    number(364, 0.45f),                 // DcStrMar Clipping straight line margin
    flag(381, 1),                       // DcShoMOn Clipped if below short term margin Enabled
    number(380, 0.27f),                 // DcShoMar Clipped if below short term margin
    number(373, 0.31f),                 // DcLMIgnL Amount of peak samples to remove - long term
    number(374, 0.62f),                 // DcLMIgnS Amount of peak samples to remove - short term
    text(371, "3"),                     // DcIfType Declip if (type)
    number(372, 0.92f),                 // DcIfMar Declip if type 4 long term margin
    flag(370, 0),                       // DcChkSym Only declip if clipping histogram spike is symme
    number(382, 0.44f),                 // DcVeiNDw Veil normal down speed (dB/ms)
    number(383, 1.16f),                 // DcVeiSDw Veil after spike down speed (dB/ms)
    number(384, 1.62f),                 // DcVeiS2N Veil speed drop time reduction time after spike
    number(385, 0.9f),                  // DcVeiMar Veil margin
};

constexpr PresetStep kDelossifierDLPrDiffOff[3] = {
    flag(2783, 0),                      // DLPrDiff
    number(2784, 2.0f),                 // DLPrEff
    flag(2785, 0),                      // DLPrTEST
};

constexpr PresetStep kDelossifierDLPrEnabOff[1] = {
    flag(2782, 0),                      // DLPrEnab
};

constexpr PresetStep kDelossifierDLPrEnabOffDLPrEff1_5[4] = {
    flag(2782, 0),                      // DLPrEnab
    flag(2783, 0),                      // DLPrDiff
    number(2784, 1.5f),                 // DLPrEff
    flag(2785, 0),                      // DLPrTEST
};

constexpr PresetStep kDelossifierDLPrEnabOffDLPrEff2[4] = {
    flag(2782, 0),                      // DLPrEnab Enabled
    flag(2783, 0),                      // DLPrDiff Difference
    number(2784, 2.0f),                 // DLPrEff Maximum relative volume reduction
    flag(2785, 0),                      // DLPrTEST Left channel only (testing)
};

constexpr PresetStep kDelossifierDLPrEnabOffDLPrEnabOn[17] = {
    flag(2782, 0),                      // DLPrEnab Enabled
    flag(3960, 1),                      // DLPrEnab Pre-ringing killer enabled
    flag(2783, 0),                      // DLPrDiff Difference
    number(2784, 1.5f),                 // DLPrEff Maximum relative volume reduction
    flag(2785, 0),                      // DLPrTEST Left channel only (testing)
    flag(3961, 1),                      // DLPrHole Spectral hole filler - Enabled
    flag(3962, 0),                      // DLPrHoDf Spectral hole filler - Difference
    number(3971, 1.41f),                // DLPrHoVo Spectral hole filler - strength
    number(3972, 5.0f),                 // DLPrHoTh Spectral hole filler - threshold
    flag(4000, 1),                      // DLPrDMP3 Spectral hole filler - Detect MPEG
    number(3980, 6e+02f),               // DLHF Spectral hole filler - Minimum frequency
    flag(3974, 1),                      // DLPrHoTN Spectral hole filler - Reconstruct top part if l
    flag(3975, 1),                      // DLPrHoTS Spectral hole filler - Reconstruct top part if l
    flag(3976, 1),                      // DLPrHoTF Spectral hole filler - Reconstruct top part if l
    flag(3977, 0),                      // DLPrHoTS Spectral hole filler - Reconstruct top part if l
    flag(3973, 0),                      // DLPrHoTp Spectral hole filler - Reconstruct top part
    flag(3970, 0),                      // DLPrHist Spectral hole filler - Show histograms
};

constexpr PresetStep kDelossifierDLPrEnabOnDLPrEff1_5[4] = {
    flag(2782, 1),                      // DLPrEnab Enabled
    flag(2783, 0),                      // DLPrDiff Difference
    number(2784, 1.5f),                 // DLPrEff Maximum relative volume reduction
    flag(2785, 0),                      // DLPrTEST Left channel only (testing)
};

constexpr PresetStep kDelossifierDLPrEnabOnDLPrEff2[4] = {
    flag(2782, 1),                      // DLPrEnab
    flag(2783, 0),                      // DLPrDiff
    number(2784, 2.0f),                 // DLPrEff
    flag(2785, 0),                      // DLPrTEST
};

constexpr PresetStep kDelossifierDLPrEnabOnDLPrEnabOn[17] = {
    flag(2782, 1),                      // DLPrEnab Enabled
    flag(3960, 1),                      // DLPrEnab Pre-ringing killer enabled
    flag(2783, 0),                      // DLPrDiff Difference
    number(2784, 1.5f),                 // DLPrEff Maximum relative volume reduction
    flag(2785, 0),                      // DLPrTEST Left channel only (testing)
    flag(3961, 1),                      // DLPrHole Spectral hole filler - Enabled
    flag(3962, 0),                      // DLPrHoDf Spectral hole filler - Difference
    number(3971, 1.41f),                // DLPrHoVo Spectral hole filler - strength
    number(3972, 5.0f),                 // DLPrHoTh Spectral hole filler - threshold
    flag(4000, 1),                      // DLPrDMP3 Spectral hole filler - Detect MPEG
    number(3980, 6e+02f),               // DLHF Spectral hole filler - Minimum frequency
    flag(3974, 1),                      // DLPrHoTN Spectral hole filler - Reconstruct top part if l
    flag(3975, 1),                      // DLPrHoTS Spectral hole filler - Reconstruct top part if l
    flag(3976, 1),                      // DLPrHoTF Spectral hole filler - Reconstruct top part if l
    flag(3977, 0),                      // DLPrHoTS Spectral hole filler - Reconstruct top part if l
    flag(3973, 0),                      // DLPrHoTp Spectral hole filler - Reconstruct top part
    flag(3970, 0),                      // DLPrHist Spectral hole filler - Show histograms
};

constexpr PresetStep kDequantizerDqBits16[6] = {
    number(3031, 16.0f),                // DqBits Input bits
    number(3034, 2.0f),                 // DqMxRed Maximum reduction
    number(3035, 1.0f),                 // DqRdStar Reduction start
    number(3033, 0.71f),                // DqStepRd Reduction precision
    number(3032, 0.8f),                 // DqQual Quality
    text(3802, "All"),                  // DqSizes Block sizes
};

constexpr PresetStep kDequantizerDqEnableOff[1] = {
    flag(3030, 0),                      // DqEnable Enabled
};

constexpr PresetStep kDequantizerDqEnableOffDqBits16[7] = {
    flag(3030, 0),                      // DqEnable Enabled
    number(3031, 16.0f),                // DqBits Input bits
    number(3034, 2.0f),                 // DqMxRed Maximum reduction
    number(3035, 1.0f),                 // DqRdStar Reduction start
    number(3033, 0.71f),                // DqStepRd Reduction precision
    number(3032, 0.8f),                 // DqQual Quality
    text(3802, "All"),                  // DqSizes Block sizes
};

constexpr PresetStep kDequantizerDqEnableOn[1] = {
    flag(3030, 1),                      // DqEnable Enabled
};

constexpr PresetStep kDequantizerDqEnableOnDqBits16[7] = {
    flag(3030, 1),                      // DqEnable Enabled
    number(3031, 16.0f),                // DqBits Input bits
    number(3034, 2.0f),                 // DqMxRed Maximum reduction
    number(3035, 1.0f),                 // DqRdStar Reduction start
    number(3033, 0.71f),                // DqStepRd Reduction precision
    number(3032, 0.8f),                 // DqQual Quality
    text(3802, "All"),                  // DqSizes Block sizes
};

constexpr PresetStep kDeravovuVorezHiyfOnOffHiyfBLOCOff[16] = {
    flag(3953, 0),                      // HiyfOn Highs On
    flag(3967, 0),                      // HiyfDiff Difference
    flag(3995, 1),                      // HiyfHpMp Highpass filter follows Delossifier
    text(3969, "After Multibands"),     // HiyfBefM Before Multibands
    flag(3994, 0),                      // HiyfHpAu Auto detect highpass filter
    number(3966, 1.0f),                 // HiyfVol Effect strength
    number(3956, 32.0f),                // HiyfSW Highs - Shape width
    number(3957, 0.5f),                 // HiyfSD Highs - Band distance
    number(3965, 9200.0f),              // HiyfEF Maximum working above
    number(3964, 11025.0f),             // HiyfSF Slope up to
    number(3968, 2.5f),                 // HiyfPDM Peak Distance Multiplier
    number(4019, 1000.0f),              // HiyfPDX Peak Distance Maximum
    flag(3958, 0),                      // HiyfBLOC Highs - Block during collection of shape
    flag(3959, 0),                      // HiyfX4 Highs - Oversampled
    flag(3954, 0),                      // Hiyf008 Highs - 1 Band (7.85 BETA008)
    number(4018, 0.0f),                 // HiyfNL Threshold (gate)
};

constexpr PresetStep kDeravovuVorezHiyfOnOffHiyfBLOCOn[16] = {
    flag(3953, 0),                      // HiyfOn Highs On
    flag(3967, 0),                      // HiyfDiff Difference
    flag(3995, 1),                      // HiyfHpMp Highpass filter follows Delossifier
    text(3969, "After Multibands"),     // HiyfBefM Before Multibands
    flag(3994, 0),                      // HiyfHpAu Auto detect highpass filter
    number(3966, 1.0f),                 // HiyfVol Effect strength
    number(3956, 32.0f),                // HiyfSW Highs - Shape width
    number(3957, 0.5f),                 // HiyfSD Highs - Band distance
    number(3965, 9200.0f),              // HiyfEF Maximum working above
    number(3964, 11025.0f),             // HiyfSF Slope up to
    number(3968, 2.5f),                 // HiyfPDM Peak Distance Multiplier
    number(4019, 1000.0f),              // HiyfPDX Peak Distance Maximum
    flag(3958, 1),                      // HiyfBLOC Highs - Block during collection of shape
    flag(3959, 0),                      // HiyfX4 Highs - Oversampled
    flag(3954, 0),                      // Hiyf008 Highs - 1 Band (7.85 BETA008)
    number(4018, 0.0f),                 // HiyfNL Threshold (gate)
};

constexpr PresetStep kDovoDuzeBiy2LPPF4[6] = {
    number(3932, 4.0f),                 // Biy2LPPF Look at frequencies upto 2
    number(3931, 96.0f),                // Biy2LPDP Upper slope per octave 2
    number(3929, 1.5f),                 // Biy2DStp Downward drop steepness 2
    number(3933, 0.3f),                 // Biy2PCL Pre-ringing filter level 2
    number(3934, 160.0f),               // BiyfVSF Voice start freq 2
    number(3935, 1.0f),                 // BiyfLVM Allow voice rumble 2
};

constexpr PresetStep kDovoDuzeBiyfOn12Off[19] = {
    flag(3915, 0),                      // BiyfOn12 Enabled
    flag(3916, 1),                      // BiyfOn Enabled 1
    number(3918, 1.5f),                 // BiyfVol Volume 1
    number(3920, 50.0f),                // BiyfLPF Peak frequency 1
    number(3922, 6.0f),                 // BiyfLPPF Look at frequencies upto 1
    number(3921, 48.0f),                // BiyfLPDP Upper slope per octave 1
    number(3919, 1.5f),                 // BiyfDStp Downward drop steepness 1
    number(3923, 0.3f),                 // BiyfPCL Pre-ringing filter level 1
    number(3924, 160.0f),               // BiyfVSF Voice start freq 1
    number(3925, 2.5f),                 // BiyfLVM Allow voice rumble 1
    flag(3926, 1),                      // Biy2On Enabled 2
    number(3928, 1.0f),                 // Biy2Vol Volume 2
    number(3930, 85.0f),                // Biy2LPF Peak frequency 2
    number(3932, 4.0f),                 // Biy2LPPF Look at frequencies upto 2
    number(3931, 96.0f),                // Biy2LPDP Upper slope per octave 2
    number(3929, 1.5f),                 // Biy2DStp Downward drop steepness 2
    number(3933, 0.3f),                 // Biy2PCL Pre-ringing filter level 2
    number(3934, 160.0f),               // BiyfVSF Voice start freq 2
    number(3935, 2.5f),                 // BiyfLVM Allow voice rumble 2
};

constexpr PresetStep kDovoDuzeBiyfOn12On[21] = {
    flag(3915, 1),                      // BiyfOn12 Enabled
    text(3940, "Between Multibands"),   // BiyfBefM Before Multibands
    number(3950, 0.67f),                // BiyfHPF Non-phase linear relative highpass filter frequency
    flag(3916, 1),                      // BiyfOn Enabled 1
    number(3918, 0.36f),                // BiyfVol Volume 1
    number(3920, 52.0f),                // BiyfLPF Peak frequency 1
    number(3922, 9.756667f),            // BiyfLPPF Look at frequencies upto 1
    number(3921, 12.0f),                // BiyfLPDP Upper slope per octave 1
    number(3919, 1.5f),                 // BiyfDStp Downward drop steepness 1
    number(3923, 0.3f),                 // BiyfPCL Pre-ringing filter level 1
    number(3924, 160.0f),               // BiyfVSF Voice start freq 1
    number(3925, 1.0f),                 // BiyfLVM Allow voice rumble 1
    flag(3926, 1),                      // Biy2On Enabled 2
    number(3928, 0.39f),                // Biy2Vol Volume 2
    number(3930, 120.0f),               // Biy2LPF Peak frequency 2
    number(3932, 20.0f),                // Biy2LPPF Look at frequencies upto 2
    number(3931, 24.0f),                // Biy2LPDP Upper slope per octave 2
    number(3929, 1.5f),                 // Biy2DStp Downward drop steepness 2
    number(3933, 0.3f),                 // Biy2PCL Pre-ringing filter level 2
    number(3934, 160.0f),               // BiyfVSF Voice start freq 2
    number(3935, 1.0f),                 // BiyfLVM Allow voice rumble 2
};

constexpr PresetStep kEqualizerAndDovoDuzeBiyfOn12On[20] = {
    flag(3915, 1),                      // BiyfOn12 Enabled
    text(3940, "Before Multibands"),    // BiyfBefM Before Multibands
    flag(3916, 1),                      // BiyfOn Enabled 1
    number(3918, 1.05f),                // BiyfVol Volume 1
    number(3920, 50.0f),                // BiyfLPF Peak frequency 1
    number(3922, 6.0f),                 // BiyfLPPF Look at frequencies upto 1
    number(3921, 48.0f),                // BiyfLPDP Upper slope per octave 1
    number(3919, 1.5f),                 // BiyfDStp Downward drop steepness 1
    number(3923, 0.3f),                 // BiyfPCL Pre-ringing filter level 1
    number(3924, 160.0f),               // BiyfVSF Voice start freq 1
    number(3925, 1.0f),                 // BiyfLVM Allow voice rumble 1
    flag(3926, 1),                      // Biy2On Enabled 2
    number(3928, 1.04f),                // Biy2Vol Volume 2
    number(3930, 85.0f),                // Biy2LPF Peak frequency 2
    number(3932, 4.0f),                 // Biy2LPPF Look at frequencies upto 2
    number(3931, 96.0f),                // Biy2LPDP Upper slope per octave 2
    number(3929, 1.5f),                 // Biy2DStp Downward drop steepness 2
    number(3933, 0.3f),                 // Biy2PCL Pre-ringing filter level 2
    number(3934, 160.0f),               // BiyfVSF Voice start freq 2
    number(3935, 1.0f),                 // BiyfLVM Allow voice rumble 2
};

constexpr PresetStep kEqualizerEqOnOff[2] = {
    flag(1003, 0),                      // EqOn
    curve(1004, kFlat256),       // EqPeq
};

constexpr PresetStep kEqualizerEqOnOn[1] = {
    flag(1003, 1),                      // EqOn
};

constexpr PresetStep kEqualizerEqOnOnEqPeqKEqualizerLift15[2] = {
    flag(1003, 1),                      // EqOn Enabled
    curve(1004, kEqualizerLift1_5),       // EqPeq PEQ
};

constexpr PresetStep kFinalLimiterFiLiEnabOffFiLiAmp0_6[6] = {
    flag(105, 0),                       // FiLiEnab Enabled
    flag(106, 0),                       // FiLiDiff Difference
    number(107, 0.6f),                  // FiLiAmp Pre-amp
    flag(206, 0),                       // FiLiLoCp Reduced CPU processing
    flag(204, 1),                       // FiLiPrOn Pre-limiter enabled
    number(205, 1.75f),                 // FiLiPrAm Pre-limiter relative volume
};

constexpr PresetStep kFinalLimiterFiLiEnabOffFiLiAmp0_9971428[6] = {
    flag(105, 0),                       // FiLiEnab Enabled
    flag(106, 0),                       // FiLiDiff Difference
    number(107, 0.9971428f),            // FiLiAmp Pre-amp
    flag(206, 0),                       // FiLiLoCp Reduced CPU processing
    flag(204, 0),                       // FiLiPrOn Pre-limiter enabled
    number(205, 1.75f),                 // FiLiPrAm Pre-limiter relative volume
};

constexpr PresetStep kFinalLimiterFiLiEnabOffFiLiAmp1FiLiPrAm1_75[6] = {
    flag(105, 0),                       // FiLiEnab Enabled
    flag(106, 0),                       // FiLiDiff Difference
    number(107, 1.0f),                  // FiLiAmp Pre-amp
    flag(206, 0),                       // FiLiLoCp Reduced CPU processing
    flag(204, 0),                       // FiLiPrOn Pre-limiter enabled
    number(205, 1.75f),                 // FiLiPrAm Pre-limiter relative volume
};

constexpr PresetStep kFinalLimiterFiLiEnabOffFiLiAmp1_5[6] = {
    flag(105, 0),                       // FiLiEnab Enabled
    flag(106, 0),                       // FiLiDiff Difference
    number(107, 1.5f),                  // FiLiAmp Pre-amp
    flag(206, 0),                       // FiLiLoCp Reduced CPU processing
    flag(204, 1),                       // FiLiPrOn Pre-limiter enabled
    number(205, 1.75f),                 // FiLiPrAm Pre-limiter relative volume
};

constexpr PresetStep kFinalLimiterFiLiEnabOffFiLiPrAm1_5[6] = {
    flag(105, 0),                       // FiLiEnab Enabled
    flag(106, 0),                       // FiLiDiff Difference
    number(107, 1.0f),                  // FiLiAmp Pre-amp
    flag(206, 0),                       // FiLiLoCp Reduced CPU processing
    flag(204, 0),                       // FiLiPrOn Pre-limiter enabled
    number(205, 1.5f),                  // FiLiPrAm Pre-limiter relative volume
};

constexpr PresetStep kFinalLimiterFiLiEnabOnFiLiPrAm1[6] = {
    flag(105, 1),                       // FiLiEnab Enabled
    flag(106, 0),                       // FiLiDiff Difference
    number(107, 1.0f),                  // FiLiAmp Pre-amp
    flag(206, 0),                       // FiLiLoCp Reduced CPU processing
    flag(204, 0),                       // FiLiPrOn Pre-limiter enabled
    number(205, 1.0f),                  // FiLiPrAm Pre-limiter relative volume
};

constexpr PresetStep kFinalLimiterFiLiEnabOnFiLiPrAm1_75[6] = {
    flag(105, 1),                       // FiLiEnab Enabled
    flag(106, 0),                       // FiLiDiff Difference
    number(107, 1.0f),                  // FiLiAmp Pre-amp
    flag(206, 0),                       // FiLiLoCp Reduced CPU processing
    flag(204, 0),                       // FiLiPrOn Pre-limiter enabled
    number(205, 1.75f),                 // FiLiPrAm Pre-limiter relative volume
};

constexpr PresetStep kFmHissFmHiEnabOffFmHiHiMe7_5[7] = {
    flag(313, 0),                       // FmHiEnab Enabled
    flag(314, 0),                       // FmHiDiff Difference
    number(315, 25.0f),                 // FmHiMed FM median pos
    number(316, 2.0f),                  // FmHiMMul FM measure max multiplier
    number(317, 150.0f),                // FmHiRed FM reduce
    number(318, 2.5f),                  // FmHiHist FM delay
    number(319, 7.5f),                  // FmHiHiMe FM delay median
};

constexpr PresetStep kFmHissFmHiEnabOffFmHiHiMe7_5021214[7] = {
    flag(313, 0),                       // FmHiEnab Enabled
    flag(314, 0),                       // FmHiDiff Difference
    number(315, 25.0f),                 // FmHiMed FM median pos
    number(316, 2.0f),                  // FmHiMMul FM measure max multiplier
    number(317, 150.0f),                // FmHiRed FM reduce
    number(318, 2.5f),                  // FmHiHist FM delay
    number(319, 7.5021214f),            // FmHiHiMe FM delay median
};

constexpr PresetStep kFmHissFmHiEnabOffV2[6] = {
    flag(313, 0),                       // FmHiEnab
    flag(314, 0),                       // FmHiDiff
    number(315, 25.0f),                 // FmHiMed
    number(316, 2.0f),                  // FmHiMMul
    number(317, 150.0f),                // FmHiRed
    number(318, 2.5f),                  // FmHiHist
};

constexpr PresetStep kFmHissFmHiHiMe7_5[1] = {
    number(319, 7.5f),                  // FmHiHiMe
};

constexpr PresetStep kFmHissFmHiHiMe7_5000005[1] = {
    number(319, 7.5000005f),            // FmHiHiMe FM delay median
};

constexpr PresetStep kFmHissFmHiHiMe7_5021214[1] = {
    number(319, 7.5021214f),            // FmHiHiMe
};

constexpr PresetStep kFmTransmitterFmEnabOnFmLowP15500V2[4] = {
    flag(109, 1),                       // FmEnab Enabled
    flag(2860, 1),                      // FmLowPEn FM lowpass enabled
    number(2861, 15500.0f),             // FmLowP FM lowpass frequency
    flag(110, 1),                       // FmPreOn Pre-emphasize
};

constexpr PresetStep kFmTransmitterFmEnabOnFmLowP15600[5] = {
    flag(109, 1),                       // FmEnab Enabled
    flag(2860, 1),                      // FmLowPEn FM lowpass enabled
    number(2861, 15600.0f),             // FmLowP FM lowpass frequency
    flag(110, 1),                       // FmPreOn Pre-emphasize
    number(159, 1.08f),                 // FmOverdr FM overdrive volume
};

constexpr PresetStep kFmTransmitterFmEnabOnFmPilVol9[7] = {
    flag(109, 1),                       // FmEnab Enabled
    flag(2860, 1),                      // FmLowPEn FM lowpass enabled
    number(2861, 15500.0f),             // FmLowP FM lowpass frequency
    flag(110, 1),                       // FmPreOn Pre-emphasize
    number(115, 9.0f),                  // FmPilVol Pilot signal volume
    number(116, 4.5f),                  // FmRdsVol RDS signal volume
    number(159, 1.0f),                  // FmOverdr FM overdrive volume
};

constexpr PresetStep kFmTransmitterFmEnabOnFmPreOnOn[3] = {
    flag(109, 1),                       // FmEnab Enabled
    flag(110, 1),                       // FmPreOn Pre-emphasize
    text(111, "50"),                    // FmPreTm Pre-emphasis time
};

constexpr PresetStep kLossyCompressionOutputOptimizationLoEnabFMOff[2] = {
    flag(3941, 0),                      // LoEnabFM Enabled FM
    number(3942, 0.0f),                 // LoTimeFM Spike Protation pre-emphasis time FM
};

constexpr PresetStep kLossyCompressionOutputOptimizationLoEnabOffLoEnabFMOff[4] = {
    flag(278, 0),                       // LoEnab Enabled
    number(279, 15.0f),                 // LoTime Spike Protation pre-emphasis time
    flag(3941, 0),                      // LoEnabFM Enabled FM
    number(3942, 0.0f),                 // LoTimeFM Spike Protation pre-emphasis time FM
};

constexpr PresetStep kLossyCompressionOutputOptimizationLoEnabOffLoTime10[2] = {
    flag(278, 0),                       // LoEnab Enabled
    number(279, 10.0f),                 // LoTime Spike Protation pre-emphasis time
};

constexpr PresetStep kLossyCompressionOutputOptimizationLoEnabOffLoTime15[2] = {
    flag(278, 0),                       // LoEnab Enabled
    number(279, 15.0f),                 // LoTime Spike Protation pre-emphasis time
};

constexpr PresetStep kLossyCompressionOutputOptimizationLoEnabOffLoTime15_000001[2] = {
    flag(278, 0),                       // LoEnab Enabled
    number(279, 15.000001f),            // LoTime Spike Protation pre-emphasis time
};

constexpr PresetStep kLossyCompressionOutputOptimizationLoEnabOffLoTime20[2] = {
    flag(278, 0),                       // LoEnab Enabled
    number(279, 20.0f),                 // LoTime Spike Protation pre-emphasis time
};

constexpr PresetStep kLossyCompressionOutputOptimizationLoEnabOn[1] = {
    flag(278, 1),                       // LoEnab
};

constexpr PresetStep kLossyCompressionOutputOptimizationLoEnabOnLoTime10[2] = {
    flag(278, 1),                       // LoEnab
    number(279, 10.0f),                 // LoTime
};

constexpr PresetStep kLossyCompressionOutputOptimizationLoEnabOnLoTime10LoEnabFMOff[4] = {
    flag(278, 1),                       // LoEnab Enabled
    number(279, 10.0f),                 // LoTime Spike Protation pre-emphasis time
    flag(3941, 0),                      // LoEnabFM Enabled FM
    number(3942, 0.0f),                 // LoTimeFM Spike Protation pre-emphasis time FM
};

constexpr PresetStep kLossyCompressionOutputOptimizationLoEnabOnLoTime15[2] = {
    flag(278, 1),                       // LoEnab
    number(279, 15.0f),                 // LoTime
};

constexpr PresetStep kLossyCompressionOutputOptimizationLoEnabOnLoTime15LoEnabFMOff[4] = {
    flag(278, 1),                       // LoEnab Enabled
    number(279, 15.0f),                 // LoTime Spike Protation pre-emphasis time
    flag(3941, 0),                      // LoEnabFM Enabled FM
    number(3942, 0.0f),                 // LoTimeFM Spike Protation pre-emphasis time FM
};

constexpr PresetStep kLossyCompressionOutputOptimizationLoEnabOnLoTime17[2] = {
    flag(278, 1),                       // LoEnab Enabled
    number(279, 17.0f),                 // LoTime Spike Protation pre-emphasis time
};

constexpr PresetStep kLossyCompressionOutputOptimizationLoEnabOnLoTime19_759119[2] = {
    flag(278, 1),                       // LoEnab
    number(279, 19.759119f),            // LoTime
};

constexpr PresetStep kLossyCompressionOutputOptimizationLoEnabOnLoTime9_84[2] = {
    flag(278, 1),                       // LoEnab
    number(279, 9.84f),                 // LoTime
};

constexpr PresetStep kLossyCompressionOutputOptimizationLoTime15[1] = {
    number(279, 15.0f),                 // LoTime
};

constexpr PresetStep kMb3BandsM4Ahead0[26] = {
    number(3173, 0.0f),  // M4Ahead Lookahead (ms) band 3
    number(3163, 200.0f),  // M4LPFS Lowpass Filter frequency band 3
    number(3154, 1.0f),  // M4Peak Peak mode band 4
    flag(3134, 0),  // M4B1770 ITU-BS.1770 band 4
    number(3174, 0.0f),  // M4Ahead Lookahead (ms) band 4
    number(3164, 200.0f),  // M4LPFS Lowpass Filter frequency band 4
    number(3155, 1.0f),  // M4Peak Peak mode band 5
    flag(3135, 0),  // M4B1770 ITU-BS.1770 band 5
    number(3175, 0.0f),  // M4Ahead Lookahead (ms) band 5
    number(3165, 200.0f),  // M4LPFS Lowpass Filter frequency band 5
    number(3156, 1.0f),  // M4Peak Peak mode band 6
    flag(3136, 0),  // M4B1770 ITU-BS.1770 band 6
    number(3176, 0.0f),  // M4Ahead Lookahead (ms) band 6
    number(3166, 200.0f),  // M4LPFS Lowpass Filter frequency band 6
    number(3157, 1.0f),  // M4Peak Peak mode band 7
    flag(3137, 0),  // M4B1770 ITU-BS.1770 band 7
    number(3177, 0.0f),  // M4Ahead Lookahead (ms) band 7
    number(3167, 200.0f),  // M4LPFS Lowpass Filter frequency band 7
    number(3158, 1.0f),  // M4Peak Peak mode band 8
    flag(3138, 0),  // M4B1770 ITU-BS.1770 band 8
    number(3178, 0.0f),  // M4Ahead Lookahead (ms) band 8
    number(3168, 200.0f),  // M4LPFS Lowpass Filter frequency band 8
    number(3159, 1.0f),  // M4Peak Peak mode band 9
    flag(3139, 0),  // M4B1770 ITU-BS.1770 band 9
    number(3179, 0.0f),  // M4Ahead Lookahead (ms) band 9
    number(3169, 200.0f),  // M4LPFS Lowpass Filter frequency band 9
};

constexpr PresetStep kMb3CouplingMb3Coup0[11] = {
    number(2931, 0.0f),  // Mb3Coup Band 6 coupling to band 1
    number(2932, 0.0f),  // Mb3Coup Band 6 coupling to band 2
    number(2933, 0.0f),  // Mb3Coup Band 6 coupling to band 3
    number(2934, 0.0f),  // Mb3Coup Band 6 coupling to band 4
    number(2935, 0.0f),  // Mb3Coup Band 6 coupling to band 5
    number(2936, 1.0f),  // Mb3Coup Band 6 coupling to band 6
    number(2937, 0.0f),  // Mb3Coup Band 6 coupling to band 7
    number(2938, 0.0f),  // Mb3Coup Band 6 coupling to band 8
    number(2939, 0.0f),  // Mb3Coup Band 6 coupling to band 9
    flag(2986, 1),  // Mb3CoupA Band 6 coupling automatic
    flag(2996, 1),  // Mb3CoupN Band 6 coupling normalize
};

constexpr PresetStep kMb3CouplingMb3Coup1[27] = {
    number(2947, 1.0f),                 // Mb3Coup Band 7 coupling to band 7
    number(2948, 0.0f),                 // Mb3Coup Band 7 coupling to band 8
    number(2949, 0.0f),                 // Mb3Coup Band 7 coupling to band 9
    flag(2987, 1),                      // Mb3CoupA Band 7 coupling automatic
    flag(2997, 1),                      // Mb3CoupN Band 7 coupling normalize
    number(2951, 0.0f),                 // Mb3Coup Band 8 coupling to band 1
    number(2952, 0.0f),                 // Mb3Coup Band 8 coupling to band 2
    number(2953, 0.0f),                 // Mb3Coup Band 8 coupling to band 3
    number(2954, 0.0f),                 // Mb3Coup Band 8 coupling to band 4
    number(2955, 0.0f),                 // Mb3Coup Band 8 coupling to band 5
    number(2956, 0.0f),                 // Mb3Coup Band 8 coupling to band 6
    number(2957, 0.0f),                 // Mb3Coup Band 8 coupling to band 7
    number(2958, 1.0f),                 // Mb3Coup Band 8 coupling to band 8
    number(2959, 0.0f),                 // Mb3Coup Band 8 coupling to band 9
    flag(2988, 1),                      // Mb3CoupA Band 8 coupling automatic
    flag(2998, 1),                      // Mb3CoupN Band 8 coupling normalize
    number(2961, 0.0f),                 // Mb3Coup Band 9 coupling to band 1
    number(2962, 0.0f),                 // Mb3Coup Band 9 coupling to band 2
    number(2963, 0.0f),                 // Mb3Coup Band 9 coupling to band 3
    number(2964, 0.0f),                 // Mb3Coup Band 9 coupling to band 4
    number(2965, 0.0f),                 // Mb3Coup Band 9 coupling to band 5
    number(2966, 0.0f),                 // Mb3Coup Band 9 coupling to band 6
    number(2967, 0.0f),                 // Mb3Coup Band 9 coupling to band 7
    number(2968, 0.0f),                 // Mb3Coup Band 9 coupling to band 8
    number(2969, 1.0f),                 // Mb3Coup Band 9 coupling to band 9
    flag(2989, 1),                      // Mb3CoupA Band 9 coupling automatic
    flag(2999, 1),                      // Mb3CoupN Band 9 coupling normalize
};

constexpr PresetStep kMb3SoundM4LPFS200[9] = {
    number(3167, 200.0f),               // M4LPFS Lowpass Filter frequency band 7
    number(3158, 1.0f),                 // M4Peak Peak mode band 8
    flag(3138, 0),                      // M4B1770 ITU-BS.1770 band 8
    number(3178, 0.0f),                 // M4Ahead Lookahead (ms) band 8
    number(3168, 200.0f),               // M4LPFS Lowpass Filter frequency band 8
    number(3159, 1.0f),                 // M4Peak Peak mode band 9
    flag(3139, 0),                      // M4B1770 ITU-BS.1770 band 9
    number(3179, 0.0f),                 // M4Ahead Lookahead (ms) band 9
    number(3169, 200.0f),               // M4LPFS Lowpass Filter frequency band 9
};

constexpr PresetStep kMb3TweaksMB3RmsBS40[36] = {
    number(2661, 40.0f),                // MB3RmsBS RMS block size band 1
    number(2671, 1.5677999f),           // MB3PkBV Peak smoothing band 1
    number(2681, 160.0f),               // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
    number(2662, 22.140127f),           // MB3RmsBS RMS block size band 2
    number(2672, 1.5677999f),           // MB3PkBV Peak smoothing band 2
    number(2682, 160.0f),               // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 3.1547008f),           // MB3RmsBS RMS block size band 3
    number(2673, 1.5677999f),           // MB3PkBV Peak smoothing band 3
    number(2683, 160.0f),               // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),                 // MB3PkBP Smoothing bass power band 3
    number(2664, 3.06354f),             // MB3RmsBS RMS block size band 4
    number(2674, 1.5677999f),           // MB3PkBV Peak smoothing band 4
    number(2684, 160.0f),               // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),                 // MB3PkBP Smoothing bass power band 4
    number(2665, 2.9857202f),           // MB3RmsBS RMS block size band 5
    number(2675, 1.5677999f),           // MB3PkBV Peak smoothing band 5
    number(2685, 160.0f),               // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),                 // MB3PkBP Smoothing bass power band 5
    number(2666, 2.9185119f),           // MB3RmsBS RMS block size band 6
    number(2676, 1.5677999f),           // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),               // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),                 // MB3PkBP Smoothing bass power band 6
    number(2667, 2.8598833f),           // MB3RmsBS RMS block size band 7
    number(2677, 1.5677999f),           // MB3PkBV Peak smoothing band 7
    number(2687, 160.0f),               // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),                 // MB3PkBP Smoothing bass power band 7
    number(2668, 2.8082905f),           // MB3RmsBS RMS block size band 8
    number(2678, 1.5677999f),           // MB3PkBV Peak smoothing band 8
    number(2688, 160.0f),               // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),                 // MB3PkBP Smoothing bass power band 8
    number(2669, 2.762538f),            // MB3RmsBS RMS block size band 9
    number(2679, 1.5677999f),           // MB3PkBV Peak smoothing band 9
    number(2689, 160.0f),               // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),                 // MB3PkBP Smoothing bass power band 9
};

constexpr PresetStep kMb5FlatCompatMb5FlatBOn[1] = {
    flag(3812, 1),                      // Mb5FlatB Flat Frequency Response compatibility mode (bad)
};

constexpr PresetStep kMb5SpectralBalanceMb5SBCOnOff[29] = {
    flag(3880, 0),                      // Mb5SBCOn Spectral Balance Compensation on
    number(3882, 2.5f),                 // Mb5SBCTh Band 1 SBC threshold
    number(3892, 3.0f),                 // Mb5SBCSl Band 1 SBC slope
    number(3902, 2.0f),                 // Mb5SBCPw Band 1 SBC power
    flag(3881, 1),                      // Mb5SBCSm Spectral Balance Compensation  - Start from 100%
    number(3883, 2.5f),                 // Mb5SBCTh Band 2 SBC threshold
    number(3893, 3.0f),                 // Mb5SBCSl Band 2 SBC slope
    number(3903, 2.0f),                 // Mb5SBCPw Band 2 SBC power
    number(3884, 2.5f),                 // Mb5SBCTh Band 3 SBC threshold
    number(3894, 3.0f),                 // Mb5SBCSl Band 3 SBC slope
    number(3904, 2.0f),                 // Mb5SBCPw Band 3 SBC power
    number(3885, 2.5f),                 // Mb5SBCTh Band 4 SBC threshold
    number(3895, 3.0f),                 // Mb5SBCSl Band 4 SBC slope
    number(3905, 2.0f),                 // Mb5SBCPw Band 4 SBC power
    number(3886, 2.5f),                 // Mb5SBCTh Band 5 SBC threshold
    number(3896, 3.0f),                 // Mb5SBCSl Band 5 SBC slope
    number(3906, 2.0f),                 // Mb5SBCPw Band 5 SBC power
    number(3887, 2.5f),                 // Mb5SBCTh Band 6 SBC threshold
    number(3897, 3.0f),                 // Mb5SBCSl Band 6 SBC slope
    number(3907, 2.0f),                 // Mb5SBCPw Band 6 SBC power
    number(3888, 2.5f),                 // Mb5SBCTh Band 7 SBC threshold
    number(3898, 3.0f),                 // Mb5SBCSl Band 7 SBC slope
    number(3908, 2.0f),                 // Mb5SBCPw Band 7 SBC power
    number(3889, 2.5f),                 // Mb5SBCTh Band 8 SBC threshold
    number(3899, 3.0f),                 // Mb5SBCSl Band 8 SBC slope
    number(3909, 2.0f),                 // Mb5SBCPw Band 8 SBC power
    number(3890, 2.5f),                 // Mb5SBCTh Band 9 SBC threshold
    number(3900, 3.0f),                 // Mb5SBCSl Band 9 SBC slope
    number(3910, 2.0f),                 // Mb5SBCPw Band 9 SBC power
};

constexpr PresetStep kMultibandCompressor3M4AThres1[29] = {
    number(3129, 0.0f),                 // M4RNonL Exponential Release band 9
    number(3627, 4.0f),                 // M4GSpd Release Gate Speed band 1
    number(3637, 0.0f),                 // M4GStp Release Gate Stop band 1
    number(3628, 4.0f),                 // M4GSpd Release Gate Speed band 2
    number(3638, 0.0f),                 // M4GStp Release Gate Stop band 2
    number(3629, 4.0f),                 // M4GSpd Release Gate Speed band 3
    number(3639, 0.0f),                 // M4GStp Release Gate Stop band 3
    number(3630, 4.0f),                 // M4GSpd Release Gate Speed band 4
    number(3640, 0.0f),                 // M4GStp Release Gate Stop band 4
    number(3631, 4.0f),                 // M4GSpd Release Gate Speed band 5
    number(3641, 0.0f),                 // M4GStp Release Gate Stop band 5
    number(3632, 4.0f),                 // M4GSpd Release Gate Speed band 6
    number(3642, 0.0f),                 // M4GStp Release Gate Stop band 6
    number(3633, 4.0f),                 // M4GSpd Release Gate Speed band 7
    number(3643, 0.0f),                 // M4GStp Release Gate Stop band 7
    number(3634, 4.0f),                 // M4GSpd Release Gate Speed band 8
    number(3644, 0.0f),                 // M4GStp Release Gate Stop band 8
    number(3635, 4.0f),                 // M4GSpd Release Gate Speed band 9
    number(3645, 0.0f),                 // M4GStp Release Gate Stop band 9
    number(3726, 1.0f),                 // Mb4Dens Density drive band 1
    number(3727, 1.0f),                 // Mb4Dens Density drive band 2
    number(3728, 1.0f),                 // Mb4Dens Density drive band 3
    number(3729, 1.0f),                 // Mb4Dens Density drive band 4
    number(3730, 1.0f),                 // Mb4Dens Density drive band 5
    number(3731, 1.0f),                 // Mb4Dens Density drive band 6
    number(3732, 1.0f),                 // Mb4Dens Density drive band 7
    number(3733, 1.0f),                 // Mb4Dens Density drive band 8
    number(3734, 1.0f),                 // Mb4Dens Density drive band 9
    number(3597, 4.0f),                 // M4LTIME Limit speed band 1
};

constexpr PresetStep kMultibandCompressor3M4AThres15_011651[47] = {
    number(3041, 15.011651f),           // M4AThres Max Attack Speed band 1
    flag(3746, 1),                      // M4NSlAuA Auto Fix Attack Shape band 1
    number(3051, 1.0439048f),           // M4NSlowA Attack Shape band 1
    number(3061, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 1
    number(3071, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3042, 15.001754f),           // M4AThres Max Attack Speed band 2
    flag(3747, 1),                      // M4NSlAuA Auto Fix Attack Shape band 2
    number(3052, 1.0f),                 // M4NSlowA Attack Shape band 2
    number(3062, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 2
    number(3072, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3043, 15.001754f),           // M4AThres Max Attack Speed band 3
    flag(3748, 1),                      // M4NSlAuA Auto Fix Attack Shape band 3
    number(3053, 1.0f),                 // M4NSlowA Attack Shape band 3
    number(3063, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 3
    number(3073, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3044, 15.000705f),           // M4AThres Max Attack Speed band 4
    flag(3749, 1),                      // M4NSlAuA Auto Fix Attack Shape band 4
    number(3054, 1.0f),                 // M4NSlowA Attack Shape band 4
    number(3064, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 4
    number(3074, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 4
    number(3045, 15.029327f),           // M4AThres Max Attack Speed band 5
    flag(3750, 1),                      // M4NSlAuA Auto Fix Attack Shape band 5
    number(3055, 1.0f),                 // M4NSlowA Attack Shape band 5
    number(3065, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 5
    number(3075, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3046, 15.010585f),           // M4AThres Max Attack Speed band 6
    flag(3751, 1),                      // M4NSlAuA Auto Fix Attack Shape band 6
    number(3056, 1.0f),                 // M4NSlowA Attack Shape band 6
    number(3066, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 6
    number(3076, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3047, 15.010585f),           // M4AThres Max Attack Speed band 7
    flag(3752, 1),                      // M4NSlAuA Auto Fix Attack Shape band 7
    number(3057, 1.0f),                 // M4NSlowA Attack Shape band 7
    number(3067, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 7
    number(3077, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 7
    number(3048, 15.010585f),           // M4AThres Max Attack Speed band 8
    flag(3753, 1),                      // M4NSlAuA Auto Fix Attack Shape band 8
    number(3058, 1.0f),                 // M4NSlowA Attack Shape band 8
    number(3068, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3078, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3049, 15.010585f),           // M4AThres Max Attack Speed band 9
    flag(3754, 1),                      // M4NSlAuA Auto Fix Attack Shape band 9
    number(3059, 1.0f),                 // M4NSlowA Attack Shape band 9
    number(3069, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 9
    number(3079, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 9
    number(3081, 50.0f),                // M4RThres Max Release Speed band 1
    flag(3756, 1),                      // M4NSlAuR Auto Fix Release Shape band 1
};

constexpr PresetStep kMultibandCompressor3M4AThres1V2[98] = {
    number(3041, 1.0f),                 // M4AThres Max Attack Speed band 1
    flag(3746, 1),                      // M4NSlAuA Auto Fix Attack Shape band 1
    number(3051, 1.0f),                 // M4NSlowA Attack Shape band 1
    number(3061, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 1
    number(3071, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3042, 1.0f),                 // M4AThres Max Attack Speed band 2
    flag(3747, 1),                      // M4NSlAuA Auto Fix Attack Shape band 2
    number(3052, 1.0f),                 // M4NSlowA Attack Shape band 2
    number(3062, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 2
    number(3072, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3043, 1.0f),                 // M4AThres Max Attack Speed band 3
    flag(3748, 1),                      // M4NSlAuA Auto Fix Attack Shape band 3
    number(3053, 1.0f),                 // M4NSlowA Attack Shape band 3
    number(3063, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 3
    number(3073, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3044, 1.0f),                 // M4AThres Max Attack Speed band 4
    flag(3749, 1),                      // M4NSlAuA Auto Fix Attack Shape band 4
    number(3054, 1.0f),                 // M4NSlowA Attack Shape band 4
    number(3064, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 4
    number(3074, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 4
    number(3045, 1.0f),                 // M4AThres Max Attack Speed band 5
    flag(3750, 1),                      // M4NSlAuA Auto Fix Attack Shape band 5
    number(3055, 1.0f),                 // M4NSlowA Attack Shape band 5
    number(3065, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 5
    number(3075, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3046, 1.0f),                 // M4AThres Max Attack Speed band 6
    flag(3751, 1),                      // M4NSlAuA Auto Fix Attack Shape band 6
    number(3056, 1.0f),                 // M4NSlowA Attack Shape band 6
    number(3066, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 6
    number(3076, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3047, 1.0f),                 // M4AThres Max Attack Speed band 7
    flag(3752, 1),                      // M4NSlAuA Auto Fix Attack Shape band 7
    number(3057, 1.0f),                 // M4NSlowA Attack Shape band 7
    number(3067, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 7
    number(3077, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 7
    number(3048, 1.0f),                 // M4AThres Max Attack Speed band 8
    flag(3753, 1),                      // M4NSlAuA Auto Fix Attack Shape band 8
    number(3058, 1.0f),                 // M4NSlowA Attack Shape band 8
    number(3068, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3078, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3049, 1.0f),                 // M4AThres Max Attack Speed band 9
    flag(3754, 1),                      // M4NSlAuA Auto Fix Attack Shape band 9
    number(3059, 1.0f),                 // M4NSlowA Attack Shape band 9
    number(3069, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 9
    number(3079, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 9
    number(3081, 1.0f),                 // M4RThres Max Release Speed band 1
    flag(3756, 1),                      // M4NSlAuR Auto Fix Release Shape band 1
    number(3091, 1.0f),                 // M4NSlowR Release Shape band 1
    number(3101, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 1
    number(3111, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 1
    number(3121, 0.0f),                 // M4RNonL Exponential Release band 1
    number(3082, 1.0f),                 // M4RThres Max Release Speed band 2
    flag(3757, 1),                      // M4NSlAuR Auto Fix Release Shape band 2
    number(3092, 1.0f),                 // M4NSlowR Release Shape band 2
    number(3102, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 2
    number(3112, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 2
    number(3122, 0.0f),                 // M4RNonL Exponential Release band 2
    number(3083, 1.0f),                 // M4RThres Max Release Speed band 3
    flag(3758, 1),                      // M4NSlAuR Auto Fix Release Shape band 3
    number(3093, 1.0f),                 // M4NSlowR Release Shape band 3
    number(3103, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 3
    number(3113, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 3
    number(3123, 0.0f),                 // M4RNonL Exponential Release band 3
    number(3084, 1.0f),                 // M4RThres Max Release Speed band 4
    flag(3759, 1),                      // M4NSlAuR Auto Fix Release Shape band 4
    number(3094, 1.0f),                 // M4NSlowR Release Shape band 4
    number(3104, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 4
    number(3114, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 4
    number(3124, 0.0f),                 // M4RNonL Exponential Release band 4
    number(3085, 1.0f),                 // M4RThres Max Release Speed band 5
    flag(3760, 1),                      // M4NSlAuR Auto Fix Release Shape band 5
    number(3095, 1.0f),                 // M4NSlowR Release Shape band 5
    number(3105, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 5
    number(3115, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 5
    number(3125, 0.0f),                 // M4RNonL Exponential Release band 5
    number(3086, 1.0f),                 // M4RThres Max Release Speed band 6
    flag(3761, 1),                      // M4NSlAuR Auto Fix Release Shape band 6
    number(3096, 1.0f),                 // M4NSlowR Release Shape band 6
    number(3106, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 6
    number(3116, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 6
    number(3126, 0.0f),                 // M4RNonL Exponential Release band 6
    number(3087, 1.0f),                 // M4RThres Max Release Speed band 7
    flag(3762, 1),                      // M4NSlAuR Auto Fix Release Shape band 7
    number(3097, 1.0f),                 // M4NSlowR Release Shape band 7
    number(3107, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 7
    number(3117, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 7
    number(3127, 0.0f),                 // M4RNonL Exponential Release band 7
    number(3088, 1.0f),                 // M4RThres Max Release Speed band 8
    flag(3763, 1),                      // M4NSlAuR Auto Fix Release Shape band 8
    number(3098, 1.0f),                 // M4NSlowR Release Shape band 8
    number(3108, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 8
    number(3118, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 8
    number(3128, 0.0f),                 // M4RNonL Exponential Release band 8
    number(3089, 1.0f),                 // M4RThres Max Release Speed band 9
    flag(3764, 1),                      // M4NSlAuR Auto Fix Release Shape band 9
    number(3099, 1.0f),                 // M4NSlowR Release Shape band 9
    number(3109, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 9
    number(3119, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 9
};

constexpr PresetStep kMultibandCompressor3M4AThres1_0e2[88] = {
    number(3041, 1.0e2f),               // M4AThres Max Attack Speed band 1
    flag(3746, 1),                      // M4NSlAuA Auto Fix Attack Shape band 1
    number(3051, 1.0f),                 // M4NSlowA Attack Shape band 1
    number(3061, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 1
    number(3071, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3042, 1.0e2f),               // M4AThres Max Attack Speed band 2
    flag(3747, 1),                      // M4NSlAuA Auto Fix Attack Shape band 2
    number(3052, 1.0f),                 // M4NSlowA Attack Shape band 2
    number(3062, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 2
    number(3072, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3043, 1.0e2f),               // M4AThres Max Attack Speed band 3
    flag(3748, 1),                      // M4NSlAuA Auto Fix Attack Shape band 3
    number(3053, 1.0f),                 // M4NSlowA Attack Shape band 3
    number(3063, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 3
    number(3073, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3044, 1.0e2f),               // M4AThres Max Attack Speed band 4
    flag(3749, 1),                      // M4NSlAuA Auto Fix Attack Shape band 4
    number(3054, 1.0f),                 // M4NSlowA Attack Shape band 4
    number(3064, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 4
    number(3074, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 4
    number(3045, 1.0e2f),               // M4AThres Max Attack Speed band 5
    flag(3750, 1),                      // M4NSlAuA Auto Fix Attack Shape band 5
    number(3055, 1.0f),                 // M4NSlowA Attack Shape band 5
    number(3065, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 5
    number(3075, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3046, 1.0e2f),               // M4AThres Max Attack Speed band 6
    flag(3751, 1),                      // M4NSlAuA Auto Fix Attack Shape band 6
    number(3056, 1.0f),                 // M4NSlowA Attack Shape band 6
    number(3066, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 6
    number(3076, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3047, 1.0e2f),               // M4AThres Max Attack Speed band 7
    flag(3752, 1),                      // M4NSlAuA Auto Fix Attack Shape band 7
    number(3057, 1.0f),                 // M4NSlowA Attack Shape band 7
    number(3067, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 7
    number(3077, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 7
    number(3048, 1.0e2f),               // M4AThres Max Attack Speed band 8
    flag(3753, 1),                      // M4NSlAuA Auto Fix Attack Shape band 8
    number(3058, 1.0f),                 // M4NSlowA Attack Shape band 8
    number(3068, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3078, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3049, 1.0e2f),               // M4AThres Max Attack Speed band 9
    flag(3754, 1),                      // M4NSlAuA Auto Fix Attack Shape band 9
    number(3059, 1.0f),                 // M4NSlowA Attack Shape band 9
    number(3069, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 9
    number(3079, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 9
    number(3081, 1.0e2f),               // M4RThres Max Release Speed band 1
    flag(3756, 1),                      // M4NSlAuR Auto Fix Release Shape band 1
    number(3091, 1.0f),                 // M4NSlowR Release Shape band 1
    number(3101, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 1
    number(3111, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 1
    number(3121, 0.0f),                 // M4RNonL Exponential Release band 1
    number(3082, 1.0e2f),               // M4RThres Max Release Speed band 2
    flag(3757, 1),                      // M4NSlAuR Auto Fix Release Shape band 2
    number(3092, 1.0f),                 // M4NSlowR Release Shape band 2
    number(3102, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 2
    number(3112, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 2
    number(3122, 0.0f),                 // M4RNonL Exponential Release band 2
    number(3083, 1.0e2f),               // M4RThres Max Release Speed band 3
    flag(3758, 1),                      // M4NSlAuR Auto Fix Release Shape band 3
    number(3093, 1.0f),                 // M4NSlowR Release Shape band 3
    number(3103, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 3
    number(3113, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 3
    number(3123, 0.0f),                 // M4RNonL Exponential Release band 3
    number(3084, 1.0e2f),               // M4RThres Max Release Speed band 4
    flag(3759, 1),                      // M4NSlAuR Auto Fix Release Shape band 4
    number(3094, 1.0f),                 // M4NSlowR Release Shape band 4
    number(3104, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 4
    number(3114, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 4
    number(3124, 0.0f),                 // M4RNonL Exponential Release band 4
    number(3085, 1.0e2f),               // M4RThres Max Release Speed band 5
    flag(3760, 1),                      // M4NSlAuR Auto Fix Release Shape band 5
    number(3095, 1.0f),                 // M4NSlowR Release Shape band 5
    number(3105, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 5
    number(3115, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 5
    number(3125, 0.0f),                 // M4RNonL Exponential Release band 5
    number(3086, 1.0e2f),               // M4RThres Max Release Speed band 6
    flag(3761, 1),                      // M4NSlAuR Auto Fix Release Shape band 6
    number(3096, 1.0f),                 // M4NSlowR Release Shape band 6
    number(3106, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 6
    number(3116, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 6
    number(3126, 0.0f),                 // M4RNonL Exponential Release band 6
    number(3087, 1.0e2f),               // M4RThres Max Release Speed band 7
    flag(3762, 1),                      // M4NSlAuR Auto Fix Release Shape band 7
    number(3097, 1.0f),                 // M4NSlowR Release Shape band 7
    number(3107, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 7
    number(3117, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 7
    number(3127, 0.0f),                 // M4RNonL Exponential Release band 7
    number(3088, 1.0e2f),               // M4RThres Max Release Speed band 8
};

constexpr PresetStep kMultibandCompressor3M4NSlAuAOn[39] = {
    flag(3747, 1),                      // M4NSlAuA Auto Fix Attack Shape band 2
    number(3052, 1.0f),                 // M4NSlowA Attack Shape band 2
    number(3062, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 2
    number(3072, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3043, 50.0f),                // M4AThres Max Attack Speed band 3
    flag(3748, 1),                      // M4NSlAuA Auto Fix Attack Shape band 3
    number(3053, 1.0f),                 // M4NSlowA Attack Shape band 3
    number(3063, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 3
    number(3073, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3044, 50.0f),                // M4AThres Max Attack Speed band 4
    flag(3749, 1),                      // M4NSlAuA Auto Fix Attack Shape band 4
    number(3054, 1.0f),                 // M4NSlowA Attack Shape band 4
    number(3064, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 4
    number(3074, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 4
    number(3045, 50.0f),                // M4AThres Max Attack Speed band 5
    flag(3750, 1),                      // M4NSlAuA Auto Fix Attack Shape band 5
    number(3055, 1.0f),                 // M4NSlowA Attack Shape band 5
    number(3065, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 5
    number(3075, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3046, 50.0f),                // M4AThres Max Attack Speed band 6
    flag(3751, 1),                      // M4NSlAuA Auto Fix Attack Shape band 6
    number(3056, 1.0f),                 // M4NSlowA Attack Shape band 6
    number(3066, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 6
    number(3076, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3047, 50.0f),                // M4AThres Max Attack Speed band 7
    flag(3752, 1),                      // M4NSlAuA Auto Fix Attack Shape band 7
    number(3057, 1.0f),                 // M4NSlowA Attack Shape band 7
    number(3067, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 7
    number(3077, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 7
    number(3048, 50.0f),                // M4AThres Max Attack Speed band 8
    flag(3753, 1),                      // M4NSlAuA Auto Fix Attack Shape band 8
    number(3058, 1.0f),                 // M4NSlowA Attack Shape band 8
    number(3068, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3078, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3049, 50.0f),                // M4AThres Max Attack Speed band 9
    flag(3754, 1),                      // M4NSlAuA Auto Fix Attack Shape band 9
    number(3059, 1.0f),                 // M4NSlowA Attack Shape band 9
    number(3069, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 9
    number(3079, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 9
};

constexpr PresetStep kMultibandCompressor3M4Peak1[36] = {
    number(3151, 1.0f),                 // M4Peak Peak mode band 1
    flag(3131, 0),                      // M4B1770 ITU-BS.1770 band 1
    number(3171, 0.0f),                 // M4Ahead Lookahead (ms) band 1
    number(3161, 200.0f),               // M4LPFS Lowpass Filter frequency band 1
    number(3152, 1.0f),                 // M4Peak Peak mode band 2
    flag(3132, 0),                      // M4B1770 ITU-BS.1770 band 2
    number(3172, 0.0f),                 // M4Ahead Lookahead (ms) band 2
    number(3162, 200.0f),               // M4LPFS Lowpass Filter frequency band 2
    number(3153, 1.0f),                 // M4Peak Peak mode band 3
    flag(3133, 0),                      // M4B1770 ITU-BS.1770 band 3
    number(3173, 0.0f),                 // M4Ahead Lookahead (ms) band 3
    number(3163, 200.0f),               // M4LPFS Lowpass Filter frequency band 3
    number(3154, 1.0f),                 // M4Peak Peak mode band 4
    flag(3134, 0),                      // M4B1770 ITU-BS.1770 band 4
    number(3174, 0.0f),                 // M4Ahead Lookahead (ms) band 4
    number(3164, 200.0f),               // M4LPFS Lowpass Filter frequency band 4
    number(3155, 1.0f),                 // M4Peak Peak mode band 5
    flag(3135, 0),                      // M4B1770 ITU-BS.1770 band 5
    number(3175, 0.0f),                 // M4Ahead Lookahead (ms) band 5
    number(3165, 200.0f),               // M4LPFS Lowpass Filter frequency band 5
    number(3156, 1.0f),                 // M4Peak Peak mode band 6
    flag(3136, 0),                      // M4B1770 ITU-BS.1770 band 6
    number(3176, 0.0f),                 // M4Ahead Lookahead (ms) band 6
    number(3166, 200.0f),               // M4LPFS Lowpass Filter frequency band 6
    number(3157, 1.0f),                 // M4Peak Peak mode band 7
    flag(3137, 0),                      // M4B1770 ITU-BS.1770 band 7
    number(3177, 0.0f),                 // M4Ahead Lookahead (ms) band 7
    number(3167, 200.0f),               // M4LPFS Lowpass Filter frequency band 7
    number(3158, 1.0f),                 // M4Peak Peak mode band 8
    flag(3138, 0),                      // M4B1770 ITU-BS.1770 band 8
    number(3178, 0.0f),                 // M4Ahead Lookahead (ms) band 8
    number(3168, 200.0f),               // M4LPFS Lowpass Filter frequency band 8
    number(3159, 1.0f),                 // M4Peak Peak mode band 9
    flag(3139, 0),                      // M4B1770 ITU-BS.1770 band 9
    number(3179, 0.0f),                 // M4Ahead Lookahead (ms) band 9
    number(3169, 200.0f),               // M4LPFS Lowpass Filter frequency band 9
};

constexpr PresetStep kMultibandCompressor3M4RTSpd0_025[30] = {
    number(3119, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 9
    number(3129, 0.0f),                 // M4RNonL Exponential Release band 9
    number(3627, 4.0f),                 // M4GSpd Release Gate Speed band 1
    number(3637, 0.0f),                 // M4GStp Release Gate Stop band 1
    number(3628, 4.0f),                 // M4GSpd Release Gate Speed band 2
    number(3638, 0.0f),                 // M4GStp Release Gate Stop band 2
    number(3629, 4.0f),                 // M4GSpd Release Gate Speed band 3
    number(3639, 0.0f),                 // M4GStp Release Gate Stop band 3
    number(3630, 4.0f),                 // M4GSpd Release Gate Speed band 4
    number(3640, 0.0f),                 // M4GStp Release Gate Stop band 4
    number(3631, 4.0f),                 // M4GSpd Release Gate Speed band 5
    number(3641, 0.0f),                 // M4GStp Release Gate Stop band 5
    number(3632, 4.0f),                 // M4GSpd Release Gate Speed band 6
    number(3642, 0.0f),                 // M4GStp Release Gate Stop band 6
    number(3633, 4.0f),                 // M4GSpd Release Gate Speed band 7
    number(3643, 0.0f),                 // M4GStp Release Gate Stop band 7
    number(3634, 4.0f),                 // M4GSpd Release Gate Speed band 8
    number(3644, 0.0f),                 // M4GStp Release Gate Stop band 8
    number(3635, 4.0f),                 // M4GSpd Release Gate Speed band 9
    number(3645, 0.0f),                 // M4GStp Release Gate Stop band 9
    number(3726, 1.0f),                 // Mb4Dens Density drive band 1
    number(3727, 1.0f),                 // Mb4Dens Density drive band 2
    number(3728, 1.0f),                 // Mb4Dens Density drive band 3
    number(3729, 1.0f),                 // Mb4Dens Density drive band 4
    number(3730, 1.0f),                 // Mb4Dens Density drive band 5
    number(3731, 1.0f),                 // Mb4Dens Density drive band 6
    number(3732, 1.0f),                 // Mb4Dens Density drive band 7
    number(3733, 1.0f),                 // Mb4Dens Density drive band 8
    number(3734, 1.0f),                 // Mb4Dens Density drive band 9
    number(3597, 4.0f),                 // M4LTIME Limit speed band 1
};

constexpr PresetStep kMultibandCompressor3M4RThres50V2[34] = {
    number(3084, 50.0f),                // M4RThres Max Release Speed band 4
    flag(3759, 1),                      // M4NSlAuR Auto Fix Release Shape band 4
    number(3094, 1.0f),                 // M4NSlowR Release Shape band 4
    number(3104, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 4
    number(3114, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 4
    number(3124, 0.0f),                 // M4RNonL Exponential Release band 4
    number(3085, 50.0f),                // M4RThres Max Release Speed band 5
    flag(3760, 1),                      // M4NSlAuR Auto Fix Release Shape band 5
    number(3095, 1.0f),                 // M4NSlowR Release Shape band 5
    number(3105, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 5
    number(3115, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 5
    number(3125, 0.0f),                 // M4RNonL Exponential Release band 5
    number(3086, 50.0f),                // M4RThres Max Release Speed band 6
    flag(3761, 1),                      // M4NSlAuR Auto Fix Release Shape band 6
    number(3096, 1.0f),                 // M4NSlowR Release Shape band 6
    number(3106, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 6
    number(3116, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 6
    number(3126, 0.0f),                 // M4RNonL Exponential Release band 6
    number(3087, 50.0f),                // M4RThres Max Release Speed band 7
    flag(3762, 1),                      // M4NSlAuR Auto Fix Release Shape band 7
    number(3097, 1.0f),                 // M4NSlowR Release Shape band 7
    number(3107, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 7
    number(3117, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 7
    number(3127, 0.0f),                 // M4RNonL Exponential Release band 7
    number(3088, 50.0f),                // M4RThres Max Release Speed band 8
    flag(3763, 1),                      // M4NSlAuR Auto Fix Release Shape band 8
    number(3098, 1.0f),                 // M4NSlowR Release Shape band 8
    number(3108, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 8
    number(3118, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 8
    number(3128, 0.0f),                 // M4RNonL Exponential Release band 8
    number(3089, 50.0f),                // M4RThres Max Release Speed band 9
    flag(3764, 1),                      // M4NSlAuR Auto Fix Release Shape band 9
    number(3099, 1.0f),                 // M4NSlowR Release Shape band 9
    number(3109, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 9
};

constexpr PresetStep kMultibandCompressor3M4RThres5_0e1[32] = {
    number(3081, 5.0e1f),               // M4RThres Max Release Speed band 1
    flag(3756, 1),                      // M4NSlAuR Auto Fix Release Shape band 1
    number(3091, 1.0f),                 // M4NSlowR Release Shape band 1
    number(3101, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 1
    number(3111, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 1
    number(3121, 0.0f),                 // M4RNonL Exponential Release band 1
    number(3082, 5.0e1f),               // M4RThres Max Release Speed band 2
    flag(3757, 1),                      // M4NSlAuR Auto Fix Release Shape band 2
    number(3092, 1.0f),                 // M4NSlowR Release Shape band 2
    number(3102, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 2
    number(3112, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 2
    number(3122, 0.0f),                 // M4RNonL Exponential Release band 2
    number(3083, 5.0e1f),               // M4RThres Max Release Speed band 3
    flag(3758, 1),                      // M4NSlAuR Auto Fix Release Shape band 3
    number(3093, 1.0f),                 // M4NSlowR Release Shape band 3
    number(3103, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 3
    number(3113, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 3
    number(3123, 0.0f),                 // M4RNonL Exponential Release band 3
    number(3084, 5.0e1f),               // M4RThres Max Release Speed band 4
    flag(3759, 1),                      // M4NSlAuR Auto Fix Release Shape band 4
    number(3094, 1.0f),                 // M4NSlowR Release Shape band 4
    number(3104, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 4
    number(3114, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 4
    number(3124, 0.0f),                 // M4RNonL Exponential Release band 4
    number(3085, 5.0e1f),               // M4RThres Max Release Speed band 5
    flag(3760, 1),                      // M4NSlAuR Auto Fix Release Shape band 5
    number(3095, 1.0f),                 // M4NSlowR Release Shape band 5
    number(3105, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 5
    number(3115, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 5
    number(3125, 0.0f),                 // M4RNonL Exponential Release band 5
    number(3086, 5.0e1f),               // M4RThres Max Release Speed band 6
    flag(3761, 1),                      // M4NSlAuR Auto Fix Release Shape band 6
};

constexpr PresetStep kMultibandCompressor3MB3PkBP3[33] = {
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
    number(2662, 21.818054f),           // MB3RmsBS RMS block size band 2
    number(2672, 1.5678f),              // MB3PkBV Peak smoothing band 2
    number(2682, 160.0f),               // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 6.8392925f),           // MB3RmsBS RMS block size band 3
    number(2673, 1.5678f),              // MB3PkBV Peak smoothing band 3
    number(2683, 160.0f),               // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),                 // MB3PkBP Smoothing bass power band 3
    number(2664, 3.156053f),            // MB3RmsBS RMS block size band 4
    number(2674, 1.5678f),              // MB3PkBV Peak smoothing band 4
    number(2684, 160.0f),               // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),                 // MB3PkBP Smoothing bass power band 4
    number(2665, 2.2774527f),           // MB3RmsBS RMS block size band 5
    number(2675, 1.5678f),              // MB3PkBV Peak smoothing band 5
    number(2685, 160.0f),               // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),                 // MB3PkBP Smoothing bass power band 5
    number(2666, 2.2477257f),           // MB3RmsBS RMS block size band 6
    number(2676, 1.5678f),              // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),               // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),                 // MB3PkBP Smoothing bass power band 6
    number(2667, 2.2237523f),           // MB3RmsBS RMS block size band 7
    number(2677, 1.5678f),              // MB3PkBV Peak smoothing band 7
    number(2687, 160.0f),               // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),                 // MB3PkBP Smoothing bass power band 7
    number(2668, 2.2040093f),           // MB3RmsBS RMS block size band 8
    number(2678, 1.5678f),              // MB3PkBV Peak smoothing band 8
    number(2688, 160.0f),               // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),                 // MB3PkBP Smoothing bass power band 8
    number(2669, 2.187468f),            // MB3RmsBS RMS block size band 9
    number(2679, 1.5678f),              // MB3PkBV Peak smoothing band 9
    number(2689, 160.0f),               // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),                 // MB3PkBP Smoothing bass power band 9
};

constexpr PresetStep kMultibandCompressor3MB3PkBS160[30] = {
    number(2682, 160.0f),               // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 10.0f),                // MB3RmsBS RMS block size band 3
    number(2673, 1.5678f),              // MB3PkBV Peak smoothing band 3
    number(2683, 160.0f),               // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),                 // MB3PkBP Smoothing bass power band 3
    number(2664, 10.0f),                // MB3RmsBS RMS block size band 4
    number(2674, 1.5678f),              // MB3PkBV Peak smoothing band 4
    number(2684, 160.0f),               // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),                 // MB3PkBP Smoothing bass power band 4
    number(2665, 10.0f),                // MB3RmsBS RMS block size band 5
    number(2675, 1.5678f),              // MB3PkBV Peak smoothing band 5
    number(2685, 160.0f),               // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),                 // MB3PkBP Smoothing bass power band 5
    number(2666, 10.0f),                // MB3RmsBS RMS block size band 6
    number(2676, 1.5678f),              // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),               // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),                 // MB3PkBP Smoothing bass power band 6
    number(2667, 10.0f),                // MB3RmsBS RMS block size band 7
    number(2677, 1.5678f),              // MB3PkBV Peak smoothing band 7
    number(2687, 160.0f),               // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),                 // MB3PkBP Smoothing bass power band 7
    number(2668, 10.0f),                // MB3RmsBS RMS block size band 8
    number(2678, 1.5678f),              // MB3PkBV Peak smoothing band 8
    number(2688, 160.0f),               // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),                 // MB3PkBP Smoothing bass power band 8
    number(2669, 10.0f),                // MB3RmsBS RMS block size band 9
    number(2679, 1.5678f),              // MB3PkBV Peak smoothing band 9
    number(2689, 160.0f),               // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),                 // MB3PkBP Smoothing bass power band 9
};

constexpr PresetStep kMultibandCompressor3MB3PkBV1_5678V2[35] = {
    number(2671, 1.5678f),              // MB3PkBV Peak smoothing band 1
    number(2681, 160.0f),               // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
    number(2662, 21.902617f),           // MB3RmsBS RMS block size band 2
    number(2672, 1.5678f),              // MB3PkBV Peak smoothing band 2
    number(2682, 160.0f),               // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 9.8404255f),           // MB3RmsBS RMS block size band 3
    number(2673, 1.5678f),              // MB3PkBV Peak smoothing band 3
    number(2683, 160.0f),               // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),                 // MB3PkBP Smoothing bass power band 3
    number(2664, 5.0085354f),           // MB3RmsBS RMS block size band 4
    number(2674, 1.5678f),              // MB3PkBV Peak smoothing band 4
    number(2684, 160.0f),               // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),                 // MB3PkBP Smoothing bass power band 4
    number(2665, 3.1550627f),           // MB3RmsBS RMS block size band 5
    number(2675, 1.5678f),              // MB3PkBV Peak smoothing band 5
    number(2685, 160.0f),               // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),                 // MB3PkBP Smoothing bass power band 5
    number(2666, 2.446093f),            // MB3RmsBS RMS block size band 6
    number(2676, 1.5678f),              // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),               // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),                 // MB3PkBP Smoothing bass power band 6
    number(2667, 2.1724894f),           // MB3RmsBS RMS block size band 7
    number(2677, 1.5678f),              // MB3PkBV Peak smoothing band 7
    number(2687, 160.0f),               // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),                 // MB3PkBP Smoothing bass power band 7
    number(2668, 2.1437411f),           // MB3RmsBS RMS block size band 8
    number(2678, 1.5678f),              // MB3PkBV Peak smoothing band 8
    number(2688, 160.0f),               // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),                 // MB3PkBP Smoothing bass power band 8
    number(2669, 2.1232066f),           // MB3RmsBS RMS block size band 9
    number(2679, 1.5678f),              // MB3PkBV Peak smoothing band 9
    number(2689, 160.0f),               // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),                 // MB3PkBP Smoothing bass power band 9
};

constexpr PresetStep kMultibandCompressor3MB3RmsBS22_285849[32] = {
    number(2662, 22.285849f),           // MB3RmsBS RMS block size band 2
    number(2672, 1.5678f),              // MB3PkBV Peak smoothing band 2
    number(2682, 160.0f),               // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 4.98854f),             // MB3RmsBS RMS block size band 3
    number(2673, 1.5678f),              // MB3PkBV Peak smoothing band 3
    number(2683, 160.0f),               // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),                 // MB3PkBP Smoothing bass power band 3
    number(2664, 2.4462886f),           // MB3RmsBS RMS block size band 4
    number(2674, 1.5678f),              // MB3PkBV Peak smoothing band 4
    number(2684, 160.0f),               // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),                 // MB3PkBP Smoothing bass power band 4
    number(2665, 2.405717f),            // MB3RmsBS RMS block size band 5
    number(2675, 1.5678f),              // MB3PkBV Peak smoothing band 5
    number(2685, 160.0f),               // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),                 // MB3PkBP Smoothing bass power band 5
    number(2666, 2.3719072f),           // MB3RmsBS RMS block size band 6
    number(2676, 1.5678f),              // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),               // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),                 // MB3PkBP Smoothing bass power band 6
    number(2667, 2.343299f),            // MB3RmsBS RMS block size band 7
    number(2677, 1.5678f),              // MB3PkBV Peak smoothing band 7
    number(2687, 160.0f),               // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),                 // MB3PkBP Smoothing bass power band 7
    number(2668, 2.3187776f),           // MB3RmsBS RMS block size band 8
    number(2678, 1.5678f),              // MB3PkBV Peak smoothing band 8
    number(2688, 160.0f),               // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),                 // MB3PkBP Smoothing bass power band 8
    number(2669, 2.297526f),            // MB3RmsBS RMS block size band 9
    number(2679, 1.5678f),              // MB3PkBV Peak smoothing band 9
    number(2689, 160.0f),               // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),                 // MB3PkBP Smoothing bass power band 9
};

constexpr PresetStep kMultibandCompressor3MB3RmsBS40[36] = {
    number(2661, 40.0f),                // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),              // MB3PkBV Peak smoothing band 1
    number(2681, 200.0f),               // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
    number(2662, 21.818054f),           // MB3RmsBS RMS block size band 2
    number(2672, 1.5678f),              // MB3PkBV Peak smoothing band 2
    number(2682, 200.0f),               // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 6.8392925f),           // MB3RmsBS RMS block size band 3
    number(2673, 1.5678f),              // MB3PkBV Peak smoothing band 3
    number(2683, 200.0f),               // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),                 // MB3PkBP Smoothing bass power band 3
    number(2664, 3.156053f),            // MB3RmsBS RMS block size band 4
    number(2674, 1.5678f),              // MB3PkBV Peak smoothing band 4
    number(2684, 200.0f),               // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),                 // MB3PkBP Smoothing bass power band 4
    number(2665, 2.2774527f),           // MB3RmsBS RMS block size band 5
    number(2675, 1.5678f),              // MB3PkBV Peak smoothing band 5
    number(2685, 200.0f),               // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),                 // MB3PkBP Smoothing bass power band 5
    number(2666, 2.2477257f),           // MB3RmsBS RMS block size band 6
    number(2676, 1.5678f),              // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),               // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),                 // MB3PkBP Smoothing bass power band 6
    number(2667, 2.2237523f),           // MB3RmsBS RMS block size band 7
    number(2677, 1.5678f),              // MB3PkBV Peak smoothing band 7
    number(2687, 160.0f),               // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),                 // MB3PkBP Smoothing bass power band 7
    number(2668, 2.2040093f),           // MB3RmsBS RMS block size band 8
    number(2678, 1.5678f),              // MB3PkBV Peak smoothing band 8
    number(2688, 160.0f),               // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),                 // MB3PkBP Smoothing bass power band 8
    number(2669, 2.187468f),            // MB3RmsBS RMS block size band 9
    number(2679, 1.5678f),              // MB3PkBV Peak smoothing band 9
    number(2689, 160.0f),               // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),                 // MB3PkBP Smoothing bass power band 9
};

constexpr PresetStep kMultibandCompressor3MB3RmsBS40V2[36] = {
    number(2661, 40.0f),                // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),              // MB3PkBV Peak smoothing band 1
    number(2681, 160.0f),               // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
    number(2662, 35.0f),                // MB3RmsBS RMS block size band 2
    number(2672, 1.5678f),              // MB3PkBV Peak smoothing band 2
    number(2682, 160.0f),               // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 30.0f),                // MB3RmsBS RMS block size band 3
    number(2673, 1.5678f),              // MB3PkBV Peak smoothing band 3
    number(2683, 160.0f),               // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),                 // MB3PkBP Smoothing bass power band 3
    number(2664, 25.0f),                // MB3RmsBS RMS block size band 4
    number(2674, 1.5678f),              // MB3PkBV Peak smoothing band 4
    number(2684, 160.0f),               // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),                 // MB3PkBP Smoothing bass power band 4
    number(2665, 20.0f),                // MB3RmsBS RMS block size band 5
    number(2675, 1.5678f),              // MB3PkBV Peak smoothing band 5
    number(2685, 160.0f),               // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),                 // MB3PkBP Smoothing bass power band 5
    number(2666, 15.0f),                // MB3RmsBS RMS block size band 6
    number(2676, 1.5678f),              // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),               // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),                 // MB3PkBP Smoothing bass power band 6
    number(2667, 15.0f),                // MB3RmsBS RMS block size band 7
    number(2677, 1.5678f),              // MB3PkBV Peak smoothing band 7
    number(2687, 160.0f),               // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),                 // MB3PkBP Smoothing bass power band 7
    number(2668, 15.0f),                // MB3RmsBS RMS block size band 8
    number(2678, 1.5678f),              // MB3PkBV Peak smoothing band 8
    number(2688, 160.0f),               // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),                 // MB3PkBP Smoothing bass power band 8
    number(2669, 10.0f),                // MB3RmsBS RMS block size band 9
    number(2679, 1.5678f),              // MB3PkBV Peak smoothing band 9
    number(2689, 160.0f),               // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),                 // MB3PkBP Smoothing bass power band 9
};

constexpr PresetStep kMultibandCompressor3Mb3AmpO0_85[1] = {
    number(863, 0.85f),                 // Mb3AmpO Output Level band 1
};

constexpr PresetStep kMultibandCompressor3Mb3Coup1V10[31] = {
    number(2947, 1.0f),                 // Mb3Coup Band 7 coupling to band 7
    number(2948, 0.0f),                 // Mb3Coup Band 7 coupling to band 8
    number(2949, 0.0f),                 // Mb3Coup Band 7 coupling to band 9
    flag(2987, 1),                      // Mb3CoupA Band 7 coupling automatic
    flag(2997, 1),                      // Mb3CoupN Band 7 coupling normalize
    number(2951, 0.0f),                 // Mb3Coup Band 8 coupling to band 1
    number(2952, 0.0f),                 // Mb3Coup Band 8 coupling to band 2
    number(2953, 0.0f),                 // Mb3Coup Band 8 coupling to band 3
    number(2954, 0.0f),                 // Mb3Coup Band 8 coupling to band 4
    number(2955, 0.0f),                 // Mb3Coup Band 8 coupling to band 5
    number(2956, 0.0f),                 // Mb3Coup Band 8 coupling to band 6
    number(2957, 0.0f),                 // Mb3Coup Band 8 coupling to band 7
    number(2958, 1.0f),                 // Mb3Coup Band 8 coupling to band 8
    number(2959, 0.0f),                 // Mb3Coup Band 8 coupling to band 9
    flag(2988, 1),                      // Mb3CoupA Band 8 coupling automatic
    flag(2998, 1),                      // Mb3CoupN Band 8 coupling normalize
    number(2961, 0.0f),                 // Mb3Coup Band 9 coupling to band 1
    number(2962, 0.0f),                 // Mb3Coup Band 9 coupling to band 2
    number(2963, 0.0f),                 // Mb3Coup Band 9 coupling to band 3
    number(2964, 0.0f),                 // Mb3Coup Band 9 coupling to band 4
    number(2965, 0.0f),                 // Mb3Coup Band 9 coupling to band 5
    number(2966, 0.0f),                 // Mb3Coup Band 9 coupling to band 6
    number(2967, 0.0f),                 // Mb3Coup Band 9 coupling to band 7
    number(2968, 0.0f),                 // Mb3Coup Band 9 coupling to band 8
    number(2969, 1.0f),                 // Mb3Coup Band 9 coupling to band 9
    flag(2989, 1),                      // Mb3CoupA Band 9 coupling automatic
    flag(2999, 1),                      // Mb3CoupN Band 9 coupling normalize
    number(853, 0.3f),                  // Mb3ChSe Channel separation band 1
    text(873, "Peak"),                  // Mb3Dete Detection type band 1
    number(883, 0.43f),                 // Mb3FB Feedback band 1
    number(1867, 4.0f),                 // Mb3Look Look-ahead time band 1
};

constexpr PresetStep kMultibandCompressor3Mb3Coup1V7[39] = {
    number(2936, 1.0f),                 // Mb3Coup Band 6 coupling to band 6
    number(2937, 0.0f),                 // Mb3Coup Band 6 coupling to band 7
    number(2938, 0.0f),                 // Mb3Coup Band 6 coupling to band 8
    number(2939, 0.0f),                 // Mb3Coup Band 6 coupling to band 9
    flag(2986, 1),                      // Mb3CoupA Band 6 coupling automatic
    flag(2996, 1),                      // Mb3CoupN Band 6 coupling normalize
    number(2941, 0.0f),                 // Mb3Coup Band 7 coupling to band 1
    number(2942, 0.0f),                 // Mb3Coup Band 7 coupling to band 2
    number(2943, 0.0f),                 // Mb3Coup Band 7 coupling to band 3
    number(2944, 0.0f),                 // Mb3Coup Band 7 coupling to band 4
    number(2945, 0.0f),                 // Mb3Coup Band 7 coupling to band 5
    number(2946, 0.0f),                 // Mb3Coup Band 7 coupling to band 6
    number(2947, 1.0f),                 // Mb3Coup Band 7 coupling to band 7
    number(2948, 0.0f),                 // Mb3Coup Band 7 coupling to band 8
    number(2949, 0.0f),                 // Mb3Coup Band 7 coupling to band 9
    flag(2987, 1),                      // Mb3CoupA Band 7 coupling automatic
    flag(2997, 1),                      // Mb3CoupN Band 7 coupling normalize
    number(2951, 0.0f),                 // Mb3Coup Band 8 coupling to band 1
    number(2952, 0.0f),                 // Mb3Coup Band 8 coupling to band 2
    number(2953, 0.0f),                 // Mb3Coup Band 8 coupling to band 3
    number(2954, 0.0f),                 // Mb3Coup Band 8 coupling to band 4
    number(2955, 0.0f),                 // Mb3Coup Band 8 coupling to band 5
    number(2956, 0.0f),                 // Mb3Coup Band 8 coupling to band 6
    number(2957, 0.0f),                 // Mb3Coup Band 8 coupling to band 7
    number(2958, 1.0f),                 // Mb3Coup Band 8 coupling to band 8
    number(2959, 0.0f),                 // Mb3Coup Band 8 coupling to band 9
    flag(2988, 1),                      // Mb3CoupA Band 8 coupling automatic
    flag(2998, 1),                      // Mb3CoupN Band 8 coupling normalize
    number(2961, 0.0f),                 // Mb3Coup Band 9 coupling to band 1
    number(2962, 0.0f),                 // Mb3Coup Band 9 coupling to band 2
    number(2963, 0.0f),                 // Mb3Coup Band 9 coupling to band 3
    number(2964, 0.0f),                 // Mb3Coup Band 9 coupling to band 4
    number(2965, 0.0f),                 // Mb3Coup Band 9 coupling to band 5
    number(2966, 0.0f),                 // Mb3Coup Band 9 coupling to band 6
    number(2967, 0.0f),                 // Mb3Coup Band 9 coupling to band 7
    number(2968, 0.0f),                 // Mb3Coup Band 9 coupling to band 8
    number(2969, 1.0f),                 // Mb3Coup Band 9 coupling to band 9
    flag(2989, 1),                      // Mb3CoupA Band 9 coupling automatic
    flag(2999, 1),                      // Mb3CoupN Band 9 coupling normalize
};

constexpr PresetStep kMultibandCompressor3Mb3Coup1V8[30] = {
    number(2947, 1.0f),                 // Mb3Coup Band 7 coupling to band 7
    number(2948, 0.0f),                 // Mb3Coup Band 7 coupling to band 8
    number(2949, 0.0f),                 // Mb3Coup Band 7 coupling to band 9
    flag(2987, 1),                      // Mb3CoupA Band 7 coupling automatic
    flag(2997, 1),                      // Mb3CoupN Band 7 coupling normalize
    number(2951, 0.0f),                 // Mb3Coup Band 8 coupling to band 1
    number(2952, 0.0f),                 // Mb3Coup Band 8 coupling to band 2
    number(2953, 0.0f),                 // Mb3Coup Band 8 coupling to band 3
    number(2954, 0.0f),                 // Mb3Coup Band 8 coupling to band 4
    number(2955, 0.0f),                 // Mb3Coup Band 8 coupling to band 5
    number(2956, 0.0f),                 // Mb3Coup Band 8 coupling to band 6
    number(2957, 0.0f),                 // Mb3Coup Band 8 coupling to band 7
    number(2958, 1.0f),                 // Mb3Coup Band 8 coupling to band 8
    number(2959, 0.0f),                 // Mb3Coup Band 8 coupling to band 9
    flag(2988, 1),                      // Mb3CoupA Band 8 coupling automatic
    flag(2998, 1),                      // Mb3CoupN Band 8 coupling normalize
    number(2961, 0.0f),                 // Mb3Coup Band 9 coupling to band 1
    number(2962, 0.0f),                 // Mb3Coup Band 9 coupling to band 2
    number(2963, 0.0f),                 // Mb3Coup Band 9 coupling to band 3
    number(2964, 0.0f),                 // Mb3Coup Band 9 coupling to band 4
    number(2965, 0.0f),                 // Mb3Coup Band 9 coupling to band 5
    number(2966, 0.0f),                 // Mb3Coup Band 9 coupling to band 6
    number(2967, 0.0f),                 // Mb3Coup Band 9 coupling to band 7
    number(2968, 0.0f),                 // Mb3Coup Band 9 coupling to band 8
    number(2969, 1.0f),                 // Mb3Coup Band 9 coupling to band 9
    flag(2989, 1),                      // Mb3CoupA Band 9 coupling automatic
    flag(2999, 1),                      // Mb3CoupN Band 9 coupling normalize
    number(853, 0.0f),                  // Mb3ChSe Channel separation band 1
    text(873, "Peak"),                  // Mb3Dete Detection type band 1
    number(883, 1.0f),                  // Mb3FB Feedback band 1
};

constexpr PresetStep kMultibandCompressor3Mb3Coup1V9[32] = {
    number(2892, 1.0f),                 // Mb3Coup Band 2 coupling to band 2
    number(2893, 0.0f),                 // Mb3Coup Band 2 coupling to band 3
    number(2894, 0.0f),                 // Mb3Coup Band 2 coupling to band 4
    number(2895, 0.0f),                 // Mb3Coup Band 2 coupling to band 5
    number(2896, 0.0f),                 // Mb3Coup Band 2 coupling to band 6
    number(2897, 0.0f),                 // Mb3Coup Band 2 coupling to band 7
    number(2898, 0.0f),                 // Mb3Coup Band 2 coupling to band 8
    number(2899, 0.0f),                 // Mb3Coup Band 2 coupling to band 9
    flag(2982, 1),                      // Mb3CoupA Band 2 coupling automatic
    flag(2992, 1),                      // Mb3CoupN Band 2 coupling normalize
    number(2901, 0.0f),                 // Mb3Coup Band 3 coupling to band 1
    number(2902, 0.0f),                 // Mb3Coup Band 3 coupling to band 2
    number(2903, 1.0f),                 // Mb3Coup Band 3 coupling to band 3
    number(2904, 0.0f),                 // Mb3Coup Band 3 coupling to band 4
    number(2905, 0.0f),                 // Mb3Coup Band 3 coupling to band 5
    number(2906, 0.0f),                 // Mb3Coup Band 3 coupling to band 6
    number(2907, 0.0f),                 // Mb3Coup Band 3 coupling to band 7
    number(2908, 0.0f),                 // Mb3Coup Band 3 coupling to band 8
    number(2909, 0.0f),                 // Mb3Coup Band 3 coupling to band 9
    flag(2983, 1),                      // Mb3CoupA Band 3 coupling automatic
    flag(2993, 1),                      // Mb3CoupN Band 3 coupling normalize
    number(2911, 0.0f),                 // Mb3Coup Band 4 coupling to band 1
    number(2912, 0.0f),                 // Mb3Coup Band 4 coupling to band 2
    number(2913, 0.0f),                 // Mb3Coup Band 4 coupling to band 3
    number(2914, 1.0f),                 // Mb3Coup Band 4 coupling to band 4
    number(2915, 0.0f),                 // Mb3Coup Band 4 coupling to band 5
    number(2916, 0.0f),                 // Mb3Coup Band 4 coupling to band 6
    number(2917, 0.0f),                 // Mb3Coup Band 4 coupling to band 7
    number(2918, 0.0f),                 // Mb3Coup Band 4 coupling to band 8
    number(2919, 0.0f),                 // Mb3Coup Band 4 coupling to band 9
    flag(2984, 1),                      // Mb3CoupA Band 4 coupling automatic
    flag(2994, 1),                      // Mb3CoupN Band 4 coupling normalize
};

constexpr PresetStep kMultibandCompressor3Mb3FAOnOffV5[33] = {
    flag(1810, 0),                      // Mb3FAOn Fast Attack enabled band 1
    number(1820, 2.0f),                 // Mb3FARat Fast Attack Ratio band 1
    number(1830, 1.5f),                 // Mb3FAttF Fast Attack band 1
    number(1840, 1.0f),                 // Mb3FRelF Fast Release speedup band 1
    number(1856, 4.0f),                 // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 0),                      // Mb3FAOn Fast Attack enabled band 2
    number(1821, 2.0f),                 // Mb3FARat Fast Attack Ratio band 2
    number(1831, 1.5f),                 // Mb3FAttF Fast Attack band 2
    number(1841, 1.0f),                 // Mb3FRelF Fast Release speedup band 2
    number(1857, 4.0f),                 // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 0),                      // Mb3FAOn Fast Attack enabled band 3
    number(1822, 2.0f),                 // Mb3FARat Fast Attack Ratio band 3
    number(1832, 1.5f),                 // Mb3FAttF Fast Attack band 3
    number(1842, 1.0f),                 // Mb3FRelF Fast Release speedup band 3
    number(1858, 4.0f),                 // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 0),                      // Mb3FAOn Fast Attack enabled band 4
    number(1823, 2.0f),                 // Mb3FARat Fast Attack Ratio band 4
    number(1833, 1.5f),                 // Mb3FAttF Fast Attack band 4
    number(1843, 1.0f),                 // Mb3FRelF Fast Release speedup band 4
    number(1859, 4.0f),                 // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 0),                      // Mb3FAOn Fast Attack enabled band 5
    number(1824, 2.0f),                 // Mb3FARat Fast Attack Ratio band 5
    number(1834, 1.5f),                 // Mb3FAttF Fast Attack band 5
    number(1844, 1.0f),                 // Mb3FRelF Fast Release speedup band 5
    number(1860, 4.0f),                 // Mb3FMin Loud burst minimum drop band 5
    flag(1815, 0),                      // Mb3FAOn Fast Attack enabled band 6
    number(1825, 2.0f),                 // Mb3FARat Fast Attack Ratio band 6
    number(1835, 1.5f),                 // Mb3FAttF Fast Attack band 6
    number(1845, 1.0f),                 // Mb3FRelF Fast Release speedup band 6
    number(1861, 4.0f),                 // Mb3FMin Loud burst minimum drop band 6
    flag(1816, 0),                      // Mb3FAOn Fast Attack enabled band 7
    number(1826, 2.0f),                 // Mb3FARat Fast Attack Ratio band 7
    number(1836, 1.5f),                 // Mb3FAttF Fast Attack band 7
};

constexpr PresetStep kMultibandCompressor3Mb3FARat1_25V2[14] = {
    number(1826, 1.25f),                // Mb3FARat Fast Attack Ratio band 7
    number(1836, 0.0f),                 // Mb3FAttF Fast Attack band 7
    number(1846, 1.0f),                 // Mb3FRelF Fast Release speedup band 7
    number(1862, 4.0f),                 // Mb3FMin Loud burst minimum drop band 7
    flag(1817, 0),                      // Mb3FAOn Fast Attack enabled band 8
    number(1827, 2.0f),                 // Mb3FARat Fast Attack Ratio band 8
    number(1837, 1.5f),                 // Mb3FAttF Fast Attack band 8
    number(1847, 1.0f),                 // Mb3FRelF Fast Release speedup band 8
    number(1863, 4.0f),                 // Mb3FMin Loud burst minimum drop band 8
    flag(1818, 0),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 2.0f),                 // Mb3FARat Fast Attack Ratio band 9
    number(1838, 1.5f),                 // Mb3FAttF Fast Attack band 9
    number(1848, 1.0f),                 // Mb3FRelF Fast Release speedup band 9
    number(1864, 4.0f),                 // Mb3FMin Loud burst minimum drop band 9
};

constexpr PresetStep kMultibandCompressor3Mb3FlatV0_75V2[30] = {
    number(2779, 0.75f),                // Mb3FlatV Flat band tops value band 9
    flag(3848, 0),                      // Mb5SBCOn Spectral Balance Compensation on
    number(3850, 2.5f),                 // Mb5SBCTh Band 1 SBC threshold
    number(3860, 3.0f),                 // Mb5SBCSl Band 1 SBC slope
    number(3870, 2.0f),                 // Mb5SBCPw Band 1 SBC power
    flag(3849, 1),                      // Mb5SBCSm Spectral Balance Compensation  - Start from 100%
    number(3851, 2.5f),                 // Mb5SBCTh Band 2 SBC threshold
    number(3861, 3.0f),                 // Mb5SBCSl Band 2 SBC slope
    number(3871, 2.0f),                 // Mb5SBCPw Band 2 SBC power
    number(3852, 2.5f),                 // Mb5SBCTh Band 3 SBC threshold
    number(3862, 3.0f),                 // Mb5SBCSl Band 3 SBC slope
    number(3872, 2.0f),                 // Mb5SBCPw Band 3 SBC power
    number(3853, 2.5f),                 // Mb5SBCTh Band 4 SBC threshold
    number(3863, 3.0f),                 // Mb5SBCSl Band 4 SBC slope
    number(3873, 2.0f),                 // Mb5SBCPw Band 4 SBC power
    number(3854, 2.5f),                 // Mb5SBCTh Band 5 SBC threshold
    number(3864, 3.0f),                 // Mb5SBCSl Band 5 SBC slope
    number(3874, 2.0f),                 // Mb5SBCPw Band 5 SBC power
    number(3855, 2.5f),                 // Mb5SBCTh Band 6 SBC threshold
    number(3865, 3.0f),                 // Mb5SBCSl Band 6 SBC slope
    number(3875, 2.0f),                 // Mb5SBCPw Band 6 SBC power
    number(3856, 2.5f),                 // Mb5SBCTh Band 7 SBC threshold
    number(3866, 3.0f),                 // Mb5SBCSl Band 7 SBC slope
    number(3876, 2.0f),                 // Mb5SBCPw Band 7 SBC power
    number(3857, 2.5f),                 // Mb5SBCTh Band 8 SBC threshold
    number(3867, 3.0f),                 // Mb5SBCSl Band 8 SBC slope
    number(3877, 2.0f),                 // Mb5SBCPw Band 8 SBC power
    number(3858, 2.5f),                 // Mb5SBCTh Band 9 SBC threshold
    number(3868, 3.0f),                 // Mb5SBCSl Band 9 SBC slope
    number(3878, 2.0f),                 // Mb5SBCPw Band 9 SBC power
};

constexpr PresetStep kMultibandCompressor3Mb3Frq0140[56] = {
    number(833, 40.0f),                 // Mb3Frq01 Center frequency band 1
    number(903, 1000.0f),               // Si2Rat Ratio band 1
    number(913, 4000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 25004.4f),              // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 474.9533f),             // Si2Brak Soft release start band 1
    number(834, 860.0f),                // Mb3Frq02 Center frequency band 2
    number(904, 1000.0f),               // Si2Rat Ratio band 2
    number(914, 4000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 25000.87f),             // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 254.72621f),            // Si2Brak Soft release start band 2
    number(835, 15000.0f),              // Mb3Frq03 Center frequency band 3
    number(905, 1000.0f),               // Si2Rat Ratio band 3
    number(915, 4000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 25005.816f),            // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 147.17726f),            // Si2Brak Soft release start band 3
    number(836, 16285.714f),            // Mb3Frq04 Center frequency band 4
    number(906, 1000.0f),               // Si2Rat Ratio band 4
    number(916, 4000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 25003.266f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 83.9359f),              // Si2Brak Soft release start band 4
    number(837, 17571.428f),            // Mb3Frq05 Center frequency band 5
    number(907, 1000.0f),               // Si2Rat Ratio band 5
    number(917, 4000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 25000.885f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 52.157f),               // Si2Brak Soft release start band 5
    number(838, 18857.143f),            // Mb3Frq06 Center frequency band 6
    number(908, 1000.0f),               // Si2Rat Ratio band 6
    number(918, 4000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 25004.627f),            // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 32.395042f),            // Si2Brak Soft release start band 6
    number(839, 20142.857f),            // Mb3Frq07 Center frequency band 7
    number(909, 1000.0f),               // Si2Rat Ratio band 7
    number(919, 4000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 25000.87f),             // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 23.328888f),            // Si2Brak Soft release start band 7
    number(840, 21428.572f),            // Mb3Frq08 Center frequency band 8
    number(910, 1000.0f),               // Si2Rat Ratio band 8
    number(920, 4000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 25004.355f),            // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 15.889711f),            // Si2Brak Soft release start band 8
    number(841, 22714.287f),            // Mb3Frq09 Center frequency band 9
    number(911, 1000.0f),               // Si2Rat Ratio band 9
    number(921, 4000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 25004.586f),            // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 12.564886f),            // Si2Brak Soft release start band 9
    number(893, 10011.236f),            // Mb3Thre Threshold level band 1
    number(943, 0.0f),                  // Si2Knee Knee band 1
    number(953, 582.9982f),             // Mb3Gat Gate level band 1
    number(963, 2097152.0f),            // Mb3Lim Limit level band 1
    flag(3647, 0),                      // M4LBC Limit before compress band 1
    number(2703, 8.023204f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(863, 1.0f),                  // Mb3AmpO Output Level band 1
    number(894, 10005.103f),            // Mb3Thre Threshold level band 2
    number(944, 0.0f),                  // Si2Knee Knee band 2
    number(954, 582.8269f),             // Mb3Gat Gate level band 2
    number(964, 2097152.0f),            // Mb3Lim Limit level band 2
};

constexpr PresetStep kMultibandCompressor3Mb3Frq0150_42963[56] = {
    number(833, 50.42963f),             // Mb3Frq01 Center frequency band 1
    number(903, 1.2844971f),            // Si2Rat Ratio band 1
    number(913, 160.93117f),            // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 6250.005f),             // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 0.4551662f),            // Si2Brak Soft release start band 1
    number(834, 164.616f),              // Mb3Frq02 Center frequency band 2
    number(904, 1.283769f),             // Si2Rat Ratio band 2
    number(914, 160.93117f),            // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 6250.005f),             // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 0.4551662f),            // Si2Brak Soft release start band 2
    number(835, 680.10626f),            // Mb3Frq03 Center frequency band 3
    number(905, 1.2757471f),            // Si2Rat Ratio band 3
    number(915, 160.93117f),            // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 6119.4536f),            // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 0.4551662f),            // Si2Brak Soft release start band 3
    number(836, 3600.0f),               // Mb3Frq04 Center frequency band 4
    number(906, 1.2758224f),            // Si2Rat Ratio band 4
    number(916, 160.93117f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 6250.005f),             // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 0.4551662f),            // Si2Brak Soft release start band 4
    number(837, 15000.0f),              // Mb3Frq05 Center frequency band 5
    number(907, 1.2823174f),            // Si2Rat Ratio band 5
    number(917, 160.93117f),            // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 6250.005f),             // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 0.4551662f),            // Si2Brak Soft release start band 5
    number(838, 16800.0f),              // Mb3Frq06 Center frequency band 6
    number(908, 3.0f),                  // Si2Rat Ratio band 6
    number(918, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 25.0f),                 // Si2Brak Soft release start band 6
    number(839, 18600.0f),              // Mb3Frq07 Center frequency band 7
    number(909, 3.0f),                  // Si2Rat Ratio band 7
    number(919, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 25.0f),                 // Si2Brak Soft release start band 7
    number(840, 20400.0f),              // Mb3Frq08 Center frequency band 8
    number(910, 3.0f),                  // Si2Rat Ratio band 8
    number(920, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 25.0f),                 // Si2Brak Soft release start band 8
    number(841, 22200.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 3.0f),                  // Si2Rat Ratio band 9
    number(921, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 25.0f),                 // Si2Brak Soft release start band 9
    number(893, 579.60474f),            // Mb3Thre Threshold level band 1
    number(943, 10.0f),                 // Si2Knee Knee band 1
    number(953, 0.0f),                  // Mb3Gat Gate level band 1
    number(963, 2097152.0f),            // Mb3Lim Limit level band 1
    flag(3647, 1),                      // M4LBC Limit before compress band 1
    number(2703, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(863, 1.0f),                  // Mb3AmpO Output Level band 1
    number(894, 579.52673f),            // Mb3Thre Threshold level band 2
    number(944, 10.0f),                 // Si2Knee Knee band 2
    number(954, 0.0f),                  // Mb3Gat Gate level band 2
    number(964, 2097152.0f),            // Mb3Lim Limit level band 2
};

constexpr PresetStep kMultibandCompressor3Mb3Frq0164_69634[38] = {
    number(833, 64.69634f),             // Mb3Frq01 Center frequency band 1
    number(903, 18.876318f),            // Si2Rat Ratio band 1
    number(913, 355.21185f),            // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 546.79926f),            // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 0.0f),                  // Si2Brak Soft release start band 1
    number(834, 82.505356f),            // Mb3Frq02 Center frequency band 2
    number(904, 8.499523f),             // Si2Rat Ratio band 2
    number(914, 174.68271f),            // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 327.44537f),            // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 0.0f),                  // Si2Brak Soft release start band 2
    number(835, 218.6714f),             // Mb3Frq03 Center frequency band 3
    number(905, 7.4941964f),            // Si2Rat Ratio band 3
    number(915, 196.35274f),            // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 378.98056f),            // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 0.0f),                  // Si2Brak Soft release start band 3
    number(836, 634.7252f),             // Mb3Frq04 Center frequency band 4
    number(906, 8.053438f),             // Si2Rat Ratio band 4
    number(916, 89.43755f),             // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 346.74255f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 0.0f),                  // Si2Brak Soft release start band 4
    number(837, 1885.8168f),            // Mb3Frq05 Center frequency band 5
    number(907, 8.045982f),             // Si2Rat Ratio band 5
    number(917, 69.81478f),             // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 428.50806f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 0.0f),                  // Si2Brak Soft release start band 5
    number(838, 4875.0957f),            // Mb3Frq06 Center frequency band 6
    number(908, 8.045982f),             // Si2Rat Ratio band 6
    number(918, 77.199905f),            // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 387.3017f),             // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 0.0f),                  // Si2Brak Soft release start band 6
    number(839, 15145.609f),            // Mb3Frq07 Center frequency band 7
    number(909, 7.998614f),             // Si2Rat Ratio band 7
    number(919, 90.80405f),             // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 383.29922f),            // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 0.0f),                  // Si2Brak Soft release start band 7
    number(840, 18000.0f),              // Mb3Frq08 Center frequency band 8
    number(910, 1000.0f),               // Si2Rat Ratio band 8
    number(920, 1.4956e-05f),           // Si2Dwn Attack (time to drop 86% in ms) band 8
};

constexpr PresetStep kMultibandCompressor3Mb3Frq0814345_224[52] = {
    number(840, 14345.224f),            // Mb3Frq08 Center frequency band 8
    number(910, 4.1372824f),            // Si2Rat Ratio band 8
    number(920, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 3554.6902f),            // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 18.224234f),            // Si2Brak Soft release start band 8
    number(841, 14345.224f),            // Mb3Frq09 Center frequency band 9
    number(911, 4.1372824f),            // Si2Rat Ratio band 9
    number(921, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 5927.486f),             // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 9.330807f),             // Si2Brak Soft release start band 9
    number(893, 2455.3506f),            // Mb3Thre Threshold level band 1
    number(943, 0.0f),                  // Si2Knee Knee band 1
    number(953, 5.4589853f),            // Mb3Gat Gate level band 1
    number(963, 79533.68f),             // Mb3Lim Limit level band 1
    number(2703, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(863, 1.09f),                 // Mb3AmpO Output Level band 1
    number(894, 4380.461f),             // Mb3Thre Threshold level band 2
    number(944, 0.0f),                  // Si2Knee Knee band 2
    number(954, 5.4589853f),            // Mb3Gat Gate level band 2
    number(964, 77997.46f),             // Mb3Lim Limit level band 2
    number(2704, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(864, 1.09f),                 // Mb3AmpO Output Level band 2
    number(895, 4380.461f),             // Mb3Thre Threshold level band 3
    number(945, 0.0f),                  // Si2Knee Knee band 3
    number(955, 8.379904f),             // Mb3Gat Gate level band 3
    number(965, 81131.13f),             // Mb3Lim Limit level band 3
    number(2705, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(865, 0.89f),                 // Mb3AmpO Output Level band 3
    number(896, 3595.5222f),            // Mb3Thre Threshold level band 4
    number(946, 0.0f),                  // Si2Knee Knee band 4
    number(956, 8.379904f),             // Mb3Gat Gate level band 4
    number(966, 80480.17f),             // Mb3Lim Limit level band 4
    number(2706, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(866, 0.76f),                 // Mb3AmpO Output Level band 4
    number(897, 2943.7947f),            // Mb3Thre Threshold level band 5
    number(947, 0.0f),                  // Si2Knee Knee band 5
    number(957, 47.345856f),            // Mb3Gat Gate level band 5
    number(967, 79483.27f),             // Mb3Lim Limit level band 5
    number(2707, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(867, 0.77f),                 // Mb3AmpO Output Level band 5
    number(898, 2662.2815f),            // Mb3Thre Threshold level band 6
    number(948, 0.0f),                  // Si2Knee Knee band 6
    number(958, 106.58027f),            // Mb3Gat Gate level band 6
    number(968, 80836.555f),            // Mb3Lim Limit level band 6
    number(2708, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(868, 0.76f),                 // Mb3AmpO Output Level band 6
    number(899, 2177.6567f),            // Mb3Thre Threshold level band 7
    number(949, 0.0f),                  // Si2Knee Knee band 7
    number(959, 106.58027f),            // Mb3Gat Gate level band 7
    number(969, 72716.08f),             // Mb3Lim Limit level band 7
    number(2709, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(869, 0.97f),                 // Mb3AmpO Output Level band 7
};

constexpr PresetStep kMultibandCompressor3Mb3Lim2097152[32] = {
    number(967, 2097152.0f),            // Mb3Lim Limit level band 5
    flag(3651, 1),                      // M4LBC Limit before compress band 5
    number(2707, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(867, 1.0f),                  // Mb3AmpO Output Level band 5
    number(898, 8192.0f),               // Mb3Thre Threshold level band 6
    number(948, 1.0f),                  // Si2Knee Knee band 6
    number(958, 512.0f),                // Mb3Gat Gate level band 6
    number(968, 2097152.0f),            // Mb3Lim Limit level band 6
    flag(3652, 1),                      // M4LBC Limit before compress band 6
    number(2708, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(868, 1.0f),                  // Mb3AmpO Output Level band 6
    number(899, 8192.0f),               // Mb3Thre Threshold level band 7
    number(949, 1.0f),                  // Si2Knee Knee band 7
    number(959, 512.0f),                // Mb3Gat Gate level band 7
    number(969, 2097152.0f),            // Mb3Lim Limit level band 7
    flag(3653, 1),                      // M4LBC Limit before compress band 7
    number(2709, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(869, 1.0f),                  // Mb3AmpO Output Level band 7
    number(900, 8192.0f),               // Mb3Thre Threshold level band 8
    number(950, 1.0f),                  // Si2Knee Knee band 8
    number(960, 512.0f),                // Mb3Gat Gate level band 8
    number(970, 2097152.0f),            // Mb3Lim Limit level band 8
    flag(3654, 1),                      // M4LBC Limit before compress band 8
    number(2710, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(870, 1.0f),                  // Mb3AmpO Output Level band 8
    number(901, 8192.0f),               // Mb3Thre Threshold level band 9
    number(951, 1.0f),                  // Si2Knee Knee band 9
    number(961, 512.0f),                // Mb3Gat Gate level band 9
    number(971, 2097152.0f),            // Mb3Lim Limit level band 9
    flag(3655, 1),                      // M4LBC Limit before compress band 9
    number(2711, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(871, 1.0f),                  // Mb3AmpO Output Level band 9
};

constexpr PresetStep kMultibandCompressor3Mb3ReHM0_987698[70] = {
    number(1882, 0.987698f),            // Mb3ReHM Release Hold multiplier
    flag(1893, 1),                      // Mb3HiMed Hide median
    number(829, 6.0f),                  // Mb3Bands Number of bands
    number(1866, 0.01731302f),          // Mb3Flat Flat frequency response
    flag(2770, 1),                      // Mb3FlatT Flat band tops
    number(2480, 0.1f),                 // Mb3Flat Flat frequency response new
    flag(3811, 0),                      // Mb4FlatB Flat Frequency Response compatibility mode (bad)
    number(3790, 4.0f),                 // M4GSpdW Release Gate Speed
    number(3791, 0.0f),                 // M4GStpW Release Gate Stop
    number(3792, 7087.343f),            // Mb4GatW Gate level
    number(1879, 0.15f),                // Mb3Coup Band coupling
    flag(3015, 0),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 0.3f),                 // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.3f),                 // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 0),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.15f),                // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.05f),                // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.09f),                // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.14f),                // Mb3LN1N Band coupling - N-1 -> N
    number(833, 49.69325f),             // Mb3Frq01 Center frequency band 1
    number(903, 2.6673927f),            // Si2Rat Ratio band 1
    number(913, 171.04945f),            // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 688.7313f),             // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 3.3975527f),            // Si2Brak Soft release start band 1
    number(834, 113.584f),              // Mb3Frq02 Center frequency band 2
    number(904, 5.06948f),              // Si2Rat Ratio band 2
    number(914, 89.17975f),             // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 561.3627f),             // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 25.0f),                 // Si2Brak Soft release start band 2
    number(835, 500.93607f),            // Mb3Frq03 Center frequency band 3
    number(905, 4.7524557f),            // Si2Rat Ratio band 3
    number(915, 55.14589f),             // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 1228.2823f),            // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 25.0f),                 // Si2Brak Soft release start band 3
    number(836, 1806.9818f),            // Mb3Frq04 Center frequency band 4
    number(906, 5.1990175f),            // Si2Rat Ratio band 4
    number(916, 35.191525f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 1366.6399f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 25.0f),                 // Si2Brak Soft release start band 4
    number(837, 4478.135f),             // Mb3Frq05 Center frequency band 5
    number(907, 6.866001f),             // Si2Rat Ratio band 5
    number(917, 28.499662f),            // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 406.7892f),             // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 24.872099f),            // Si2Brak Soft release start band 5
    number(838, 13729.26f),             // Mb3Frq06 Center frequency band 6
    number(908, 8.858259f),             // Si2Rat Ratio band 6
    number(918, 14.816371f),            // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 193.3228f),             // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 23.323618f),            // Si2Brak Soft release start band 6
    number(839, 16930.48f),             // Mb3Frq07 Center frequency band 7
    number(909, 3.0f),                  // Si2Rat Ratio band 7
    number(919, 4.055817f),             // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 247.46674f),            // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 25.0f),                 // Si2Brak Soft release start band 7
    number(840, 20000.0f),              // Mb3Frq08 Center frequency band 8
    number(910, 3.0f),                  // Si2Rat Ratio band 8
    number(920, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 25.0f),                 // Si2Brak Soft release start band 8
    number(841, 22000.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 3.0f),                  // Si2Rat Ratio band 9
    number(921, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 25.0f),                 // Si2Brak Soft release start band 9
    number(893, 4335.728f),             // Mb3Thre Threshold level band 1
    number(943, 9.0f),                  // Si2Knee Knee band 1
    number(953, 512.0f),                // Mb3Gat Gate level band 1
    number(963, 79093.18f),             // Mb3Lim Limit level band 1
    flag(3647, 0),                      // M4LBC Limit before compress band 1
    number(2703, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
};

constexpr PresetStep kMultibandCompressor3Mb3Steep10[85] = {
    number(993, 10.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.74f),                // Mb3FlatV Flat band tops value band 1
    number(984, 6.0f),                  // Mb3Steep Steepness left band 2
    number(994, 24.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.65f),                // Mb3FlatV Flat band tops value band 2
    number(985, 24.0f),                 // Mb3Steep Steepness left band 3
    number(995, 24.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.63f),                // Mb3FlatV Flat band tops value band 3
    number(986, 20.0f),                 // Mb3Steep Steepness left band 4
    number(996, 36.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.64f),                // Mb3FlatV Flat band tops value band 4
    number(987, 29.0f),                 // Mb3Steep Steepness left band 5
    number(997, 35.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 0.76f),                // Mb3FlatV Flat band tops value band 5
    number(988, 24.0f),                 // Mb3Steep Steepness left band 6
    number(998, 32.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.92f),                // Mb3FlatV Flat band tops value band 6
    number(989, 32.0f),                 // Mb3Steep Steepness left band 7
    number(999, 32.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 0.75f),                // Mb3FlatV Flat band tops value band 7
    number(990, 32.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 32.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.75f),                // Mb3FlatV Flat band tops value band 8
    number(991, 32.0f),                 // Mb3Steep Steepness left band 9
    number(2779, 0.75f),                // Mb3FlatV Flat band tops value band 9
    number(2881, 1.0f),                 // Mb3Coup Band 1 coupling to band 1
    number(2882, 0.39264137f),          // Mb3Coup Band 1 coupling to band 2
    number(2883, 0.045991354f),         // Mb3Coup Band 1 coupling to band 3
    number(2884, 0.007634401f),         // Mb3Coup Band 1 coupling to band 4
    number(2885, 0.00083025f),          // Mb3Coup Band 1 coupling to band 5
    number(2886, 0.000107673f),         // Mb3Coup Band 1 coupling to band 6
    number(2887, 0.0f),                 // Mb3Coup Band 1 coupling to band 7
    number(2888, 0.0f),                 // Mb3Coup Band 1 coupling to band 8
    number(2889, 0.0f),                 // Mb3Coup Band 1 coupling to band 9
    flag(2981, 1),                      // Mb3CoupA Band 1 coupling automatic
    flag(2991, 1),                      // Mb3CoupN Band 1 coupling normalize
    number(2891, 0.39264137f),          // Mb3Coup Band 2 coupling to band 1
    number(2892, 1.0f),                 // Mb3Coup Band 2 coupling to band 2
    number(2893, 0.11713322f),          // Mb3Coup Band 2 coupling to band 3
    number(2894, 0.019443706f),         // Mb3Coup Band 2 coupling to band 4
    number(2895, 0.002114525f),         // Mb3Coup Band 2 coupling to band 5
    number(2896, 0.00027422f),          // Mb3Coup Band 2 coupling to band 6
    number(2897, 0.0f),                 // Mb3Coup Band 2 coupling to band 7
    number(2898, 0.0f),                 // Mb3Coup Band 2 coupling to band 8
    number(2899, 0.0f),                 // Mb3Coup Band 2 coupling to band 9
    flag(2982, 1),                      // Mb3CoupA Band 2 coupling automatic
    flag(2992, 1),                      // Mb3CoupN Band 2 coupling normalize
    number(2901, 0.045991354f),         // Mb3Coup Band 3 coupling to band 1
    number(2902, 0.11713326f),          // Mb3Coup Band 3 coupling to band 2
    number(2903, 1.0f),                 // Mb3Coup Band 3 coupling to band 3
    number(2904, 0.16599652f),          // Mb3Coup Band 3 coupling to band 4
    number(2905, 0.018052312f),         // Mb3Coup Band 3 coupling to band 5
    number(2906, 0.00234019f),          // Mb3Coup Band 3 coupling to band 6
    number(2907, 0.0f),                 // Mb3Coup Band 3 coupling to band 7
    number(2908, 0.0f),                 // Mb3Coup Band 3 coupling to band 8
    number(2909, 0.0f),                 // Mb3Coup Band 3 coupling to band 9
    flag(2983, 1),                      // Mb3CoupA Band 3 coupling automatic
    flag(2993, 1),                      // Mb3CoupN Band 3 coupling normalize
    number(2911, 0.007634406f),         // Mb3Coup Band 4 coupling to band 1
    number(2912, 0.019443706f),         // Mb3Coup Band 4 coupling to band 2
    number(2913, 0.1659965f),           // Mb3Coup Band 4 coupling to band 3
    number(2914, 1.0f),                 // Mb3Coup Band 4 coupling to band 4
    number(2915, 0.10875117f),          // Mb3Coup Band 4 coupling to band 5
    number(2916, 0.014066882f),         // Mb3Coup Band 4 coupling to band 6
    number(2917, 0.0f),                 // Mb3Coup Band 4 coupling to band 7
    number(2918, 0.0f),                 // Mb3Coup Band 4 coupling to band 8
    number(2919, 0.0f),                 // Mb3Coup Band 4 coupling to band 9
    flag(2984, 1),                      // Mb3CoupA Band 4 coupling automatic
    flag(2994, 1),                      // Mb3CoupN Band 4 coupling normalize
    number(2921, 0.00083025f),          // Mb3Coup Band 5 coupling to band 1
    number(2922, 0.002114525f),         // Mb3Coup Band 5 coupling to band 2
    number(2923, 0.018052312f),         // Mb3Coup Band 5 coupling to band 3
    number(2924, 0.10875117f),          // Mb3Coup Band 5 coupling to band 4
    number(2925, 1.0f),                 // Mb3Coup Band 5 coupling to band 5
    number(2926, 0.12655267f),          // Mb3Coup Band 5 coupling to band 6
    number(2927, 0.0f),                 // Mb3Coup Band 5 coupling to band 7
    number(2928, 0.0f),                 // Mb3Coup Band 5 coupling to band 8
    number(2929, 0.0f),                 // Mb3Coup Band 5 coupling to band 9
    flag(2985, 1),                      // Mb3CoupA Band 5 coupling automatic
    flag(2995, 1),                      // Mb3CoupN Band 5 coupling normalize
    number(2931, 5.4243e-05f),          // Mb3Coup Band 6 coupling to band 1
    number(2932, 0.000138148f),         // Mb3Coup Band 6 coupling to band 2
    number(2933, 0.001179408f),         // Mb3Coup Band 6 coupling to band 3
    number(2934, 0.007105018f),         // Mb3Coup Band 6 coupling to band 4
    number(2935, 0.06533279f),          // Mb3Coup Band 6 coupling to band 5
};

constexpr PresetStep kMultibandCompressor3Mb3ChSe0_4V2[35] = {
    number(853, 0.4f),                  // Mb3ChSe Channel separation band 1
    text(873, "Peak"),                  // Mb3Dete Detection type band 1
    number(883, 0.3f),                  // Mb3FB Feedback band 1
    number(1867, 2.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.0025f),              // Mb3LimD Limiter attack distortion band 1
    number(854, 0.4f),                  // Mb3ChSe Channel separation band 2
    text(874, "Peak"),                  // Mb3Dete Detection type band 2
    number(884, 0.3f),                  // Mb3FB Feedback band 2
    number(1868, 2.0f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.01f),                // Mb3LimD Limiter attack distortion band 2
    number(855, 0.35f),                 // Mb3ChSe Channel separation band 3
    text(875, "Peak"),                  // Mb3Dete Detection type band 3
    number(885, 0.3f),                  // Mb3FB Feedback band 3
    number(1869, 2.0f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.007f),               // Mb3LimD Limiter attack distortion band 3
    number(856, 0.3f),                  // Mb3ChSe Channel separation band 4
    text(876, "Peak"),                  // Mb3Dete Detection type band 4
    number(886, 0.3f),                  // Mb3FB Feedback band 4
    number(1870, 1.4f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.03f),                // Mb3LimD Limiter attack distortion band 4
    number(857, 0.3f),                  // Mb3ChSe Channel separation band 5
    text(877, "Peak"),                  // Mb3Dete Detection type band 5
    number(887, 0.3f),                  // Mb3FB Feedback band 5
    number(1871, 0.7f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.06f),                // Mb3LimD Limiter attack distortion band 5
    number(858, 0.3f),                  // Mb3ChSe Channel separation band 6
    text(878, "Peak"),                  // Mb3Dete Detection type band 6
    number(888, 0.3f),                  // Mb3FB Feedback band 6
    number(1872, 0.1f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.08f),                // Mb3LimD Limiter attack distortion band 6
    number(859, 0.0f),                  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 1.0f),                  // Mb3FB Feedback band 7
    number(1873, 0.0f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.04f),                // Mb3LimD Limiter attack distortion band 7
};

constexpr PresetStep kMultibandCompressor3M4AThres50[9] = {
    flag(3763, 1),                      // M4NSlAuR Auto Fix Release Shape band 8
    number(3098, 1.0f),                 // M4NSlowR Release Shape band 8
    number(3108, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 8
    number(3118, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 8
    number(3128, 0.0f),                 // M4RNonL Exponential Release band 8
    number(3089, 50.0f),                // M4RThres Max Release Speed band 9
    flag(3764, 1),                      // M4NSlAuR Auto Fix Release Shape band 9
    number(3099, 1.0f),                 // M4NSlowR Release Shape band 9
    number(3109, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 9
};

constexpr PresetStep kMultibandCompressor3M4AThres50V2[20] = {
    number(3096, 1.0371797f),           // M4NSlowR Release Shape band 6
    number(3106, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 6
    number(3116, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 6
    number(3126, 0.0f),                 // M4RNonL Exponential Release band 6
    number(3087, 50.0f),                // M4RThres Max Release Speed band 7
    flag(3762, 1),                      // M4NSlAuR Auto Fix Release Shape band 7
    number(3097, 1.0f),                 // M4NSlowR Release Shape band 7
    number(3107, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 7
    number(3117, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 7
    number(3127, 0.0f),                 // M4RNonL Exponential Release band 7
    number(3088, 50.0f),                // M4RThres Max Release Speed band 8
    flag(3763, 1),                      // M4NSlAuR Auto Fix Release Shape band 8
    number(3098, 1.0f),                 // M4NSlowR Release Shape band 8
    number(3108, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 8
    number(3118, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 8
    number(3128, 0.0f),                 // M4RNonL Exponential Release band 8
    number(3089, 50.0f),                // M4RThres Max Release Speed band 9
    flag(3764, 1),                      // M4NSlAuR Auto Fix Release Shape band 9
    number(3099, 1.0f),                 // M4NSlowR Release Shape band 9
    number(3109, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 9
};

constexpr PresetStep kMultibandCompressor3M4LTIME4V2[8] = {
    number(3598, 4.0f),                 // M4LTIME Limit speed band 2
    number(3599, 4.0f),                 // M4LTIME Limit speed band 3
    number(3600, 4.0f),                 // M4LTIME Limit speed band 4
    number(3601, 3.7254524f),           // M4LTIME Limit speed band 5
    number(3602, 3.1881979f),           // M4LTIME Limit speed band 6
    number(3603, 4.0f),                 // M4LTIME Limit speed band 7
    number(3604, 4.0f),                 // M4LTIME Limit speed band 8
    number(3605, 4.0f),                 // M4LTIME Limit speed band 9
};

constexpr PresetStep kMultibandCompressor3Mb3Steep27[33] = {
    number(990, 27.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 21.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.75f),                // Mb3FlatV Flat band tops value band 8
    number(991, 23.0f),                 // Mb3Steep Steepness left band 9
    number(2779, 0.75f),                // Mb3FlatV Flat band tops value band 9
    number(2881, 1.0f),                 // Mb3Coup Band 1 coupling to band 1
    number(2882, 0.025545241f),         // Mb3Coup Band 1 coupling to band 2
    number(2883, 0.000737705f),         // Mb3Coup Band 1 coupling to band 3
    number(2884, 1.4992e-5f),           // Mb3Coup Band 1 coupling to band 4
    number(2885, 9.98e-7f),             // Mb3Coup Band 1 coupling to band 5
    number(2886, 5.2e-8f),              // Mb3Coup Band 1 coupling to band 6
    number(2887, 4.0e-9f),              // Mb3Coup Band 1 coupling to band 7
    number(2888, 0.0f),                 // Mb3Coup Band 1 coupling to band 8
    number(2889, 0.0f),                 // Mb3Coup Band 1 coupling to band 9
    flag(2981, 1),                      // Mb3CoupA Band 1 coupling automatic
    flag(2991, 1),                      // Mb3CoupN Band 1 coupling normalize
    number(2891, 0.1451197f),           // Mb3Coup Band 2 coupling to band 1
    number(2892, 1.0f),                 // Mb3Coup Band 2 coupling to band 2
    number(2893, 0.028878381f),         // Mb3Coup Band 2 coupling to band 3
    number(2894, 0.000586892f),         // Mb3Coup Band 2 coupling to band 4
    number(2895, 3.9061e-5f),           // Mb3Coup Band 2 coupling to band 5
    number(2896, 2.042e-6f),            // Mb3Coup Band 2 coupling to band 6
    number(2897, 1.59e-7f),             // Mb3Coup Band 2 coupling to band 7
    number(2898, 0.0f),                 // Mb3Coup Band 2 coupling to band 8
    number(2899, 0.0f),                 // Mb3Coup Band 2 coupling to band 9
    flag(2982, 1),                      // Mb3CoupA Band 2 coupling automatic
    flag(2992, 1),                      // Mb3CoupN Band 2 coupling normalize
    number(2901, 0.004345318f),         // Mb3Coup Band 3 coupling to band 1
    number(2902, 0.028878381f),         // Mb3Coup Band 3 coupling to band 2
    number(2903, 1.0f),                 // Mb3Coup Band 3 coupling to band 3
    number(2904, 0.020322895f),         // Mb3Coup Band 3 coupling to band 4
    number(2905, 0.001352591f),         // Mb3Coup Band 3 coupling to band 5
    number(2906, 7.0698e-5f),           // Mb3Coup Band 3 coupling to band 6
};

constexpr PresetStep kMultibandCompressor3Mb3Steep39[24] = {
    number(993, 39.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.75f),                // Mb3FlatV Flat band tops value band 1
    number(984, 33.0f),                 // Mb3Steep Steepness left band 2
    number(994, 58.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.75f),                // Mb3FlatV Flat band tops value band 2
    number(985, 52.0f),                 // Mb3Steep Steepness left band 3
    number(995, 46.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.75f),                // Mb3FlatV Flat band tops value band 3
    number(986, 53.0f),                 // Mb3Steep Steepness left band 4
    number(996, 38.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.75f),                // Mb3FlatV Flat band tops value band 4
    number(987, 33.0f),                 // Mb3Steep Steepness left band 5
    number(997, 49.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 0.75f),                // Mb3FlatV Flat band tops value band 5
    number(988, 33.0f),                 // Mb3Steep Steepness left band 6
    number(998, 32.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.75f),                // Mb3FlatV Flat band tops value band 6
    number(989, 32.0f),                 // Mb3Steep Steepness left band 7
    number(999, 32.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 0.75f),                // Mb3FlatV Flat band tops value band 7
    number(990, 32.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 32.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.75f),                // Mb3FlatV Flat band tops value band 8
    number(991, 32.0f),                 // Mb3Steep Steepness left band 9
};

constexpr PresetStep kMultibandCompressor3Mb3Coup1V6[60] = {
    number(2881, 1.0f),                 // Mb3Coup Band 1 coupling to band 1
    number(2882, 0.07285734f),          // Mb3Coup Band 1 coupling to band 2
    number(2883, 0.001254858f),         // Mb3Coup Band 1 coupling to band 3
    number(2884, 3.7466e-05f),          // Mb3Coup Band 1 coupling to band 4
    number(2885, 3.125e-06f),           // Mb3Coup Band 1 coupling to band 5
    number(2886, 1.89e-07f),            // Mb3Coup Band 1 coupling to band 6
    number(2887, 0.0f),                 // Mb3Coup Band 1 coupling to band 7
    number(2888, 0.0f),                 // Mb3Coup Band 1 coupling to band 8
    number(2889, 0.0f),                 // Mb3Coup Band 1 coupling to band 9
    flag(2981, 1),                      // Mb3CoupA Band 1 coupling automatic
    flag(2991, 1),                      // Mb3CoupN Band 1 coupling normalize
    number(2891, 0.13205656f),          // Mb3Coup Band 2 coupling to band 1
    number(2892, 1.0f),                 // Mb3Coup Band 2 coupling to band 2
    number(2893, 0.017223492f),         // Mb3Coup Band 2 coupling to band 3
    number(2894, 0.000514236f),         // Mb3Coup Band 2 coupling to band 4
    number(2895, 4.2895e-05f),          // Mb3Coup Band 2 coupling to band 5
    number(2896, 2.598e-06f),           // Mb3Coup Band 2 coupling to band 6
    number(2897, 0.0f),                 // Mb3Coup Band 2 coupling to band 7
    number(2898, 0.0f),                 // Mb3Coup Band 2 coupling to band 8
    number(2899, 0.0f),                 // Mb3Coup Band 2 coupling to band 9
    flag(2982, 1),                      // Mb3CoupA Band 2 coupling automatic
    flag(2992, 1),                      // Mb3CoupN Band 2 coupling normalize
    number(2901, 0.002329486f),         // Mb3Coup Band 3 coupling to band 1
    number(2902, 0.017223492f),         // Mb3Coup Band 3 coupling to band 2
    number(2903, 1.0f),                 // Mb3Coup Band 3 coupling to band 3
    number(2904, 0.029856635f),         // Mb3Coup Band 3 coupling to band 4
    number(2905, 0.002490486f),         // Mb3Coup Band 3 coupling to band 5
    number(2906, 0.00015085f),          // Mb3Coup Band 3 coupling to band 6
    number(2907, 0.0f),                 // Mb3Coup Band 3 coupling to band 7
    number(2908, 0.0f),                 // Mb3Coup Band 3 coupling to band 8
    number(2909, 0.0f),                 // Mb3Coup Band 3 coupling to band 9
    flag(2983, 1),                      // Mb3CoupA Band 3 coupling automatic
    flag(2993, 1),                      // Mb3CoupN Band 3 coupling normalize
    number(2911, 6.9579e-05f),          // Mb3Coup Band 4 coupling to band 1
    number(2912, 0.000514236f),         // Mb3Coup Band 4 coupling to band 2
    number(2913, 0.029856635f),         // Mb3Coup Band 4 coupling to band 3
    number(2914, 1.0f),                 // Mb3Coup Band 4 coupling to band 4
    number(2915, 0.08341483f),          // Mb3Coup Band 4 coupling to band 5
    number(2916, 0.005048083f),         // Mb3Coup Band 4 coupling to band 6
    number(2917, 0.0f),                 // Mb3Coup Band 4 coupling to band 7
    number(2918, 0.0f),                 // Mb3Coup Band 4 coupling to band 8
    number(2919, 0.0f),                 // Mb3Coup Band 4 coupling to band 9
    flag(2984, 1),                      // Mb3CoupA Band 4 coupling automatic
    flag(2994, 1),                      // Mb3CoupN Band 4 coupling normalize
    number(2921, 5.804e-06f),           // Mb3Coup Band 5 coupling to band 1
    number(2922, 4.2895e-05f),          // Mb3Coup Band 5 coupling to band 2
    number(2923, 0.002490486f),         // Mb3Coup Band 5 coupling to band 3
    number(2924, 0.08341483f),          // Mb3Coup Band 5 coupling to band 4
    number(2925, 1.0f),                 // Mb3Coup Band 5 coupling to band 5
    number(2926, 0.059920833f),         // Mb3Coup Band 5 coupling to band 6
    number(2927, 0.0f),                 // Mb3Coup Band 5 coupling to band 7
    number(2928, 0.0f),                 // Mb3Coup Band 5 coupling to band 8
    number(2929, 0.0f),                 // Mb3Coup Band 5 coupling to band 9
    flag(2985, 1),                      // Mb3CoupA Band 5 coupling automatic
    flag(2995, 1),                      // Mb3CoupN Band 5 coupling normalize
    number(2931, 1.89e-07f),            // Mb3Coup Band 6 coupling to band 1
    number(2932, 1.399e-06f),           // Mb3Coup Band 6 coupling to band 2
    number(2933, 8.1229e-05f),          // Mb3Coup Band 6 coupling to band 3
    number(2934, 0.002720638f),         // Mb3Coup Band 6 coupling to band 4
    number(2935, 0.032615762f),         // Mb3Coup Band 6 coupling to band 5
};

constexpr PresetStep kMultibandCompressor3M4AThres5ePlus01[6] = {
    number(3041, 5e+01f),               // M4AThres Max Attack Speed band 1
    flag(3746, 1),                      // M4NSlAuA Auto Fix Attack Shape band 1
    number(3051, 1.0f),                 // M4NSlowA Attack Shape band 1
    number(3061, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 1
    number(3071, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3042, 5e+01f),               // M4AThres Max Attack Speed band 2
};

constexpr PresetStep kMultibandCompressor3M4RThres5ePlus01[18] = {
    number(3081, 5e+01f),               // M4RThres Max Release Speed band 1
    flag(3756, 1),                      // M4NSlAuR Auto Fix Release Shape band 1
    number(3091, 1.0f),                 // M4NSlowR Release Shape band 1
    number(3101, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 1
    number(3111, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 1
    number(3121, 0.0f),                 // M4RNonL Exponential Release band 1
    number(3082, 5e+01f),               // M4RThres Max Release Speed band 2
    flag(3757, 1),                      // M4NSlAuR Auto Fix Release Shape band 2
    number(3092, 1.0f),                 // M4NSlowR Release Shape band 2
    number(3102, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 2
    number(3112, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 2
    number(3122, 0.0f),                 // M4RNonL Exponential Release band 2
    number(3083, 5e+01f),               // M4RThres Max Release Speed band 3
    flag(3758, 1),                      // M4NSlAuR Auto Fix Release Shape band 3
    number(3093, 1.0f),                 // M4NSlowR Release Shape band 3
    number(3103, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 3
    number(3113, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 3
    number(3123, 0.0f),                 // M4RNonL Exponential Release band 3
};

constexpr PresetStep kMultibandCompressor3M4RTSpd0_00025[1] = {
    number(3119, 0.00025f),             // M4RTSpd Release Oil Temperature Rise Speed band 9
};

constexpr PresetStep kMultibandCompressor3Mb3Coup1V3[2] = {
    number(853, 0.0f),                  // Mb3ChSe Channel separation band 1
    text(873, "Peak"),                  // Mb3Dete Detection type band 1
};

constexpr PresetStep kMultibandCompressor3Mb3Coup1V5[62] = {
    number(2507, 0.005f),               // Mb3LimD Limiter attack distortion band 1
    number(854, 0.3f),                  // Mb3ChSe Channel separation band 2
    text(874, "Peak"),                  // Mb3Dete Detection type band 2
    number(884, 0.43f),                 // Mb3FB Feedback band 2
    number(1868, 4.0f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.01f),                // Mb3LimD Limiter attack distortion band 2
    number(855, 0.3f),                  // Mb3ChSe Channel separation band 3
    text(875, "Peak"),                  // Mb3Dete Detection type band 3
    number(885, 0.65f),                 // Mb3FB Feedback band 3
    number(1869, 0.9f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.026f),               // Mb3LimD Limiter attack distortion band 3
    number(856, 0.3f),                  // Mb3ChSe Channel separation band 4
    text(876, "Peak"),                  // Mb3Dete Detection type band 4
    number(886, 0.65f),                 // Mb3FB Feedback band 4
    number(1870, 2.5f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.036f),               // Mb3LimD Limiter attack distortion band 4
    number(857, 0.3f),                  // Mb3ChSe Channel separation band 5
    text(877, "Peak"),                  // Mb3Dete Detection type band 5
    number(887, 0.64f),                 // Mb3FB Feedback band 5
    number(1871, 1.5f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.04f),                // Mb3LimD Limiter attack distortion band 5
    number(858, 0.3f),                  // Mb3ChSe Channel separation band 6
    text(878, "Peak"),                  // Mb3Dete Detection type band 6
    number(888, 0.63f),                 // Mb3FB Feedback band 6
    number(1872, 0.4f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.05f),                // Mb3LimD Limiter attack distortion band 6
    number(859, 0.3f),                  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 0.62f),                 // Mb3FB Feedback band 7
    number(1873, 0.1f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.06f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),                  // Mb3Dete Detection type band 8
    number(890, 0.8f),                  // Mb3FB Feedback band 8
    number(1874, 0.0f),                 // Mb3Look Look-ahead time band 8
    number(2514, 0.03f),                // Mb3LimD Limiter attack distortion band 8
    number(861, 0.0f),                  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),                  // Mb3Dete Detection type band 9
    number(891, 1.0f),                  // Mb3FB Feedback band 9
    number(1875, 0.0f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.03f),                // Mb3LimD Limiter attack distortion band 9
    number(2661, 40.0f),                // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),              // MB3PkBV Peak smoothing band 1
    number(2681, 160.0f),               // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
    number(2662, 21.902617f),           // MB3RmsBS RMS block size band 2
    number(2672, 1.5678f),              // MB3PkBV Peak smoothing band 2
    number(2682, 160.0f),               // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 9.8404255f),           // MB3RmsBS RMS block size band 3
    number(2673, 1.5678f),              // MB3PkBV Peak smoothing band 3
    number(2683, 160.0f),               // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),                 // MB3PkBP Smoothing bass power band 3
    number(2664, 5.0085354f),           // MB3RmsBS RMS block size band 4
    number(2674, 1.5678f),              // MB3PkBV Peak smoothing band 4
    number(2684, 160.0f),               // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),                 // MB3PkBP Smoothing bass power band 4
    number(2665, 3.1550627f),           // MB3RmsBS RMS block size band 5
    number(2675, 1.5678f),              // MB3PkBV Peak smoothing band 5
    number(2685, 160.0f),               // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),                 // MB3PkBP Smoothing bass power band 5
    number(2666, 2.446093f),            // MB3RmsBS RMS block size band 6
};

constexpr PresetStep kMultibandCompressor3Mb3EnabOn[102] = {
    flag(828, 1),                       // Mb3Enab Enabled
    number(1890, 1.2472475f),           // Mb3Dens Density
    number(1891, 1.0f),                 // Mb3Aggr Aggressiveness
    number(830, 20.547932f),            // Mb3Drive Drive
    number(831, 0.13f),                 // Mb3Amp Output level
    number(1804, 1.2987648f),           // Mb3AttM Attack multiplier
    number(1805, 2.598417f),            // Mb3RelM Release multiplier
    number(1882, 2.1657064f),           // Mb3ReHM Release Hold multiplier
    flag(1893, 1),                      // Mb3HiMed Hide median
    number(829, 7.0f),                  // Mb3Bands Number of bands
    number(1866, 0.0f),                 // Mb3Flat Flat frequency response
    flag(2770, 1),                      // Mb3FlatT Flat band tops
    number(2480, 0.0f),                 // Mb3Flat Flat frequency response new
    number(1879, 0.0f),                 // Mb3Coup Band coupling
    flag(3015, 0),                      // Mb3CoDo Band coupling - only pull down
    number(1880, 0.71f),                // Mb3LoLo Band coupling - First band freedom
    number(1881, 0.71f),                // Mb3LoHi Band coupling - Last band freedom
    flag(3019, 0),                      // Mb3NonLi Band coupling - Non-linear
    number(3011, 0.0f),                 // Mb3L1_0 Band coupling - 2 -> 1
    number(3012, 0.0f),                 // Mb3L2_1 Band coupling - 3 -> 2
    number(3013, 0.0f),                 // Mb3LN2N1 Band coupling - N-2 -> N-1
    number(3014, 0.0f),                 // Mb3LN1N Band coupling - N-1 -> N
    number(833, 64.69634f),             // Mb3Frq01 Center frequency band 1
    number(903, 18.035458f),            // Si2Rat Ratio band 1
    number(913, 335.87912f),            // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 490.50894f),            // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 0.0f),                  // Si2Brak Soft release start band 1
    number(834, 82.505356f),            // Mb3Frq02 Center frequency band 2
    number(904, 8.499523f),             // Si2Rat Ratio band 2
    number(914, 95.01531f),             // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 304.99405f),            // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 0.0f),                  // Si2Brak Soft release start band 2
    number(835, 218.6714f),             // Mb3Frq03 Center frequency band 3
    number(905, 8.487795f),             // Si2Rat Ratio band 3
    number(915, 111.458244f),           // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 333.79514f),            // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 0.0f),                  // Si2Brak Soft release start band 3
    number(836, 634.7252f),             // Mb3Frq04 Center frequency band 4
    number(906, 8.495279f),             // Si2Rat Ratio band 4
    number(916, 76.76563f),             // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 369.75934f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 0.0f),                  // Si2Brak Soft release start band 4
    number(837, 1885.8168f),            // Mb3Frq05 Center frequency band 5
    number(907, 8.053961f),             // Si2Rat Ratio band 5
    number(917, 51.043705f),            // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 314.17474f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 0.0f),                  // Si2Brak Soft release start band 5
    number(838, 4875.0957f),            // Mb3Frq06 Center frequency band 6
    number(908, 8.045982f),             // Si2Rat Ratio band 6
    number(918, 99.29673f),             // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 569.8862f),             // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 0.0f),                  // Si2Brak Soft release start band 6
    number(839, 15145.609f),            // Mb3Frq07 Center frequency band 7
    number(909, 7.998614f),             // Si2Rat Ratio band 7
    number(919, 95.17543f),             // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 587.7994f),             // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 0.0f),                  // Si2Brak Soft release start band 7
    number(840, 18000.0f),              // Mb3Frq08 Center frequency band 8
    number(910, 1000.0f),               // Si2Rat Ratio band 8
    number(920, 4.1558e-05f),           // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 0.001f),                // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 0.0f),                  // Si2Brak Soft release start band 8
    number(841, 21000.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 1000.0f),               // Si2Rat Ratio band 9
    number(921, 8.1278e-05f),           // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 0.001f),                // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 0.0f),                  // Si2Brak Soft release start band 9
    number(893, 20375.99f),             // Mb3Thre Threshold level band 1
    number(943, 0.0f),                  // Si2Knee Knee band 1
    number(953, 512.0f),                // Mb3Gat Gate level band 1
    number(963, 60201.1f),              // Mb3Lim Limit level band 1
    number(2703, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(863, 0.5f),                  // Mb3AmpO Output Level band 1
    number(894, 31153.836f),            // Mb3Thre Threshold level band 2
    number(944, 0.0f),                  // Si2Knee Knee band 2
    number(954, 512.0f),                // Mb3Gat Gate level band 2
    number(964, 125440.09f),            // Mb3Lim Limit level band 2
    number(2704, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(864, 1.28f),                 // Mb3AmpO Output Level band 2
    number(895, 19160.07f),             // Mb3Thre Threshold level band 3
    number(945, 0.0f),                  // Si2Knee Knee band 3
    number(955, 190.61671f),            // Mb3Gat Gate level band 3
    number(965, 93428.89f),             // Mb3Lim Limit level band 3
    number(2705, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(865, 1.2f),                  // Mb3AmpO Output Level band 3
    number(896, 17746.924f),            // Mb3Thre Threshold level band 4
    number(946, 0.0f),                  // Si2Knee Knee band 4
    number(956, 512.0f),                // Mb3Gat Gate level band 4
    number(966, 135214.84f),            // Mb3Lim Limit level band 4
    number(2706, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(866, 1.22f),                 // Mb3AmpO Output Level band 4
    number(897, 16096.726f),            // Mb3Thre Threshold level band 5
    number(947, 0.0f),                  // Si2Knee Knee band 5
    number(957, 512.0f),                // Mb3Gat Gate level band 5
    number(967, 157931.06f),            // Mb3Lim Limit level band 5
    number(2707, 34.129654f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(867, 1.26f),                 // Mb3AmpO Output Level band 5
    number(898, 16533.16f),             // Mb3Thre Threshold level band 6
    number(948, 0.0f),                  // Si2Knee Knee band 6
    number(958, 6.3113527f),            // Mb3Gat Gate level band 6
    number(968, 128191.336f),           // Mb3Lim Limit level band 6
    number(2708, 0.7229985f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
};

constexpr PresetStep kMultibandCompressor3Mb3FAOnOffV4[45] = {
    flag(1810, 0),                      // Mb3FAOn Fast Attack enabled band 1
    number(1820, 2.0f),                 // Mb3FARat Fast Attack Ratio band 1
    number(1830, 1.5f),                 // Mb3FAttF Fast Attack band 1
    number(1840, 1.0f),                 // Mb3FRelF Fast Release speedup band 1
    number(1856, 4.0f),                 // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 0),                      // Mb3FAOn Fast Attack enabled band 2
    number(1821, 2.0f),                 // Mb3FARat Fast Attack Ratio band 2
    number(1831, 1.5f),                 // Mb3FAttF Fast Attack band 2
    number(1841, 1.0f),                 // Mb3FRelF Fast Release speedup band 2
    number(1857, 4.0f),                 // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 0),                      // Mb3FAOn Fast Attack enabled band 3
    number(1822, 8.0f),                 // Mb3FARat Fast Attack Ratio band 3
    number(1832, 0.0f),                 // Mb3FAttF Fast Attack band 3
    number(1842, 1.0f),                 // Mb3FRelF Fast Release speedup band 3
    number(1858, 16.0f),                // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 0),                      // Mb3FAOn Fast Attack enabled band 4
    number(1823, 2.0f),                 // Mb3FARat Fast Attack Ratio band 4
    number(1833, 1.5f),                 // Mb3FAttF Fast Attack band 4
    number(1843, 1.0f),                 // Mb3FRelF Fast Release speedup band 4
    number(1859, 4.0f),                 // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 0),                      // Mb3FAOn Fast Attack enabled band 5
    number(1824, 2.0f),                 // Mb3FARat Fast Attack Ratio band 5
    number(1834, 1.5f),                 // Mb3FAttF Fast Attack band 5
    number(1844, 1.0f),                 // Mb3FRelF Fast Release speedup band 5
    number(1860, 4.0f),                 // Mb3FMin Loud burst minimum drop band 5
    flag(1815, 0),                      // Mb3FAOn Fast Attack enabled band 6
    number(1825, 2.0f),                 // Mb3FARat Fast Attack Ratio band 6
    number(1835, 1.5f),                 // Mb3FAttF Fast Attack band 6
    number(1845, 1.0f),                 // Mb3FRelF Fast Release speedup band 6
    number(1861, 4.0f),                 // Mb3FMin Loud burst minimum drop band 6
    flag(1816, 0),                      // Mb3FAOn Fast Attack enabled band 7
    number(1826, 1.25f),                // Mb3FARat Fast Attack Ratio band 7
    number(1836, 0.0f),                 // Mb3FAttF Fast Attack band 7
    number(1846, 1.0f),                 // Mb3FRelF Fast Release speedup band 7
    number(1862, 4.0f),                 // Mb3FMin Loud burst minimum drop band 7
    flag(1817, 0),                      // Mb3FAOn Fast Attack enabled band 8
    number(1827, 2.0f),                 // Mb3FARat Fast Attack Ratio band 8
    number(1837, 1.5f),                 // Mb3FAttF Fast Attack band 8
    number(1847, 1.0f),                 // Mb3FRelF Fast Release speedup band 8
    number(1863, 4.0f),                 // Mb3FMin Loud burst minimum drop band 8
    flag(1818, 0),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 2.0f),                 // Mb3FARat Fast Attack Ratio band 9
    number(1838, 1.5f),                 // Mb3FAttF Fast Attack band 9
    number(1848, 1.0f),                 // Mb3FRelF Fast Release speedup band 9
    number(1864, 4.0f),                 // Mb3FMin Loud burst minimum drop band 9
};

constexpr PresetStep kMultibandCompressor3Mb3FB1[79] = {
    number(883, 1.0f),                  // Mb3FB Feedback band 1
    number(1867, 2.5f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.0025f),              // Mb3LimD Limiter attack distortion band 1
    number(854, 0.0f),                  // Mb3ChSe Channel separation band 2
    text(874, "Peak"),                  // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 1.0f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.010000001f),         // Mb3LimD Limiter attack distortion band 2
    number(855, 0.0f),                  // Mb3ChSe Channel separation band 3
    text(875, "Peak"),                  // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 0.0f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.030625f),            // Mb3LimD Limiter attack distortion band 3
    number(856, 0.0f),                  // Mb3ChSe Channel separation band 4
    text(876, "Peak"),                  // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
    number(1870, 0.0f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.04f),                // Mb3LimD Limiter attack distortion band 4
    number(857, 0.0f),                  // Mb3ChSe Channel separation band 5
    text(877, "Peak"),                  // Mb3Dete Detection type band 5
    number(887, 1.0f),                  // Mb3FB Feedback band 5
    number(1871, 2.6f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.04f),                // Mb3LimD Limiter attack distortion band 5
    number(858, 0.0f),                  // Mb3ChSe Channel separation band 6
    text(878, "Peak"),                  // Mb3Dete Detection type band 6
    number(888, 1.0f),                  // Mb3FB Feedback band 6
    number(1872, 0.0f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.04f),                // Mb3LimD Limiter attack distortion band 6
    number(859, 0.0f),                  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 1.0f),                  // Mb3FB Feedback band 7
    number(1873, 0.0f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.04f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),                  // Mb3Dete Detection type band 8
    number(890, 1.0f),                  // Mb3FB Feedback band 8
    number(1874, 0.0f),                 // Mb3Look Look-ahead time band 8
    number(2514, 0.04f),                // Mb3LimD Limiter attack distortion band 8
    number(861, 0.0f),                  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),                  // Mb3Dete Detection type band 9
    number(891, 1.0f),                  // Mb3FB Feedback band 9
    number(1875, 0.0f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.04f),                // Mb3LimD Limiter attack distortion band 9
    number(2661, 40.0f),                // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),              // MB3PkBV Peak smoothing band 1
    number(2681, 160.0f),               // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
    number(2662, 21.557093f),           // MB3RmsBS RMS block size band 2
    number(2672, 1.5678f),              // MB3PkBV Peak smoothing band 2
    number(2682, 160.0f),               // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 8.385989f),            // MB3RmsBS RMS block size band 3
    number(2673, 1.5678f),              // MB3PkBV Peak smoothing band 3
    number(2683, 160.0f),               // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),                 // MB3PkBP Smoothing bass power band 3
    number(2664, 4.045186f),            // MB3RmsBS RMS block size band 4
    number(2674, 1.5678f),              // MB3PkBV Peak smoothing band 4
    number(2684, 160.0f),               // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),                 // MB3PkBP Smoothing bass power band 4
    number(2665, 2.6519032f),           // MB3RmsBS RMS block size band 5
    number(2675, 1.5678f),              // MB3PkBV Peak smoothing band 5
    number(2685, 160.0f),               // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),                 // MB3PkBP Smoothing bass power band 5
    number(2666, 2.208609f),            // MB3RmsBS RMS block size band 6
    number(2676, 1.5678f),              // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),               // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),                 // MB3PkBP Smoothing bass power band 6
    number(2667, 2.181399f),            // MB3RmsBS RMS block size band 7
    number(2677, 1.5678f),              // MB3PkBV Peak smoothing band 7
    number(2687, 160.0f),               // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),                 // MB3PkBP Smoothing bass power band 7
    number(2668, 2.1604683f),           // MB3RmsBS RMS block size band 8
    number(2678, 1.5678f),              // MB3PkBV Peak smoothing band 8
    number(2688, 160.0f),               // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),                 // MB3PkBP Smoothing bass power band 8
    number(2669, 2.1438682f),           // MB3RmsBS RMS block size band 9
    number(2679, 1.5678f),              // MB3PkBV Peak smoothing band 9
    number(2689, 160.0f),               // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),                 // MB3PkBP Smoothing bass power band 9
};

constexpr PresetStep kMultibandCompressor3M4NSlAuROn[10] = {
    flag(3763, 1),                      // M4NSlAuR Auto Fix Release Shape band 8
    number(3098, 1.0f),                 // M4NSlowR Release Shape band 8
    number(3108, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 8
    number(3118, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 8
    number(3128, 0.0f),                 // M4RNonL Exponential Release band 8
    number(3089, 5.0e+01f),             // M4RThres Max Release Speed band 9
    flag(3764, 1),                      // M4NSlAuR Auto Fix Release Shape band 9
    number(3099, 1.0f),                 // M4NSlowR Release Shape band 9
    number(3109, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 9
    number(3119, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 9
};

constexpr PresetStep kMultibandCompressor3M4GSpdW4[3] = {
    number(3790, 4.0f),                 // M4GSpdW Release Gate Speed
    number(3791, 0.0f),                 // M4GStpW Release Gate Stop
    number(3792, 512.0f),               // Mb4GatW Gate level
};

constexpr PresetStep kMultibandCompressor3M4LBCOff[17] = {
    flag(3647, 0),                      // M4LBC Limit before compress band 1
    number(3598, 4.0f),                 // M4LTIME Limit speed band 2
    flag(3648, 0),                      // M4LBC Limit before compress band 2
    number(3599, 4.0f),                 // M4LTIME Limit speed band 3
    flag(3649, 0),                      // M4LBC Limit before compress band 3
    number(3600, 4.0f),                 // M4LTIME Limit speed band 4
    flag(3650, 0),                      // M4LBC Limit before compress band 4
    number(3601, 4.0f),                 // M4LTIME Limit speed band 5
    flag(3651, 0),                      // M4LBC Limit before compress band 5
    number(3602, 4.0f),                 // M4LTIME Limit speed band 6
    flag(3652, 0),                      // M4LBC Limit before compress band 6
    number(3603, 4.0f),                 // M4LTIME Limit speed band 7
    flag(3653, 0),                      // M4LBC Limit before compress band 7
    number(3604, 4.0f),                 // M4LTIME Limit speed band 8
    flag(3654, 0),                      // M4LBC Limit before compress band 8
    number(3605, 4.0f),                 // M4LTIME Limit speed band 9
    flag(3655, 0),                      // M4LBC Limit before compress band 9
};

constexpr PresetStep kMultibandCompressor3M4LTIME4[8] = {
    number(3598, 4.0f),                 // M4LTIME Limit speed band 2
    number(3599, 4.0f),                 // M4LTIME Limit speed band 3
    number(3600, 4.0f),                 // M4LTIME Limit speed band 4
    number(3601, 4.0f),                 // M4LTIME Limit speed band 5
    number(3602, 4.0f),                 // M4LTIME Limit speed band 6
    number(3603, 4.0f),                 // M4LTIME Limit speed band 7
    number(3604, 4.0f),                 // M4LTIME Limit speed band 8
    number(3605, 4.0f),                 // M4LTIME Limit speed band 9
};

constexpr PresetStep kMultibandCompressor3M4RNonL0[37] = {
    number(3129, 0.0f),                 // M4RNonL Exponential Release band 9
    number(3627, 4.0f),                 // M4GSpd Release Gate Speed band 1
    number(3637, 0.0f),                 // M4GStp Release Gate Stop band 1
    number(3628, 4.0f),                 // M4GSpd Release Gate Speed band 2
    number(3638, 0.0f),                 // M4GStp Release Gate Stop band 2
    number(3629, 4.0f),                 // M4GSpd Release Gate Speed band 3
    number(3639, 0.0f),                 // M4GStp Release Gate Stop band 3
    number(3630, 4.0f),                 // M4GSpd Release Gate Speed band 4
    number(3640, 0.0f),                 // M4GStp Release Gate Stop band 4
    number(3631, 4.0f),                 // M4GSpd Release Gate Speed band 5
    number(3641, 0.0f),                 // M4GStp Release Gate Stop band 5
    number(3632, 4.0f),                 // M4GSpd Release Gate Speed band 6
    number(3642, 0.0f),                 // M4GStp Release Gate Stop band 6
    number(3633, 4.0f),                 // M4GSpd Release Gate Speed band 7
    number(3643, 0.0f),                 // M4GStp Release Gate Stop band 7
    number(3634, 4.0f),                 // M4GSpd Release Gate Speed band 8
    number(3644, 0.0f),                 // M4GStp Release Gate Stop band 8
    number(3635, 4.0f),                 // M4GSpd Release Gate Speed band 9
    number(3645, 0.0f),                 // M4GStp Release Gate Stop band 9
    number(3726, 1.0f),                 // Mb4Dens Density drive band 1
    number(3727, 1.0f),                 // Mb4Dens Density drive band 2
    number(3728, 1.0f),                 // Mb4Dens Density drive band 3
    number(3729, 1.0f),                 // Mb4Dens Density drive band 4
    number(3730, 1.0f),                 // Mb4Dens Density drive band 5
    number(3731, 1.0f),                 // Mb4Dens Density drive band 6
    number(3732, 1.0f),                 // Mb4Dens Density drive band 7
    number(3733, 1.0f),                 // Mb4Dens Density drive band 8
    number(3734, 1.0f),                 // Mb4Dens Density drive band 9
    number(3597, 4.0f),                 // M4LTIME Limit speed band 1
    number(3598, 4.0f),                 // M4LTIME Limit speed band 2
    number(3599, 4.0f),                 // M4LTIME Limit speed band 3
    number(3600, 4.0f),                 // M4LTIME Limit speed band 4
    number(3601, 4.0f),                 // M4LTIME Limit speed band 5
    number(3602, 4.0f),                 // M4LTIME Limit speed band 6
    number(3603, 4.0f),                 // M4LTIME Limit speed band 7
    number(3604, 4.0f),                 // M4LTIME Limit speed band 8
    number(3605, 4.0f),                 // M4LTIME Limit speed band 9
};

constexpr PresetStep kMultibandCompressor3M4RThres50[11] = {
    number(3096, 1.0f),                 // M4NSlowR Release Shape band 6
    number(3106, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 6
    number(3116, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 6
    number(3126, 0.0f),                 // M4RNonL Exponential Release band 6
    number(3087, 50.0f),                // M4RThres Max Release Speed band 7
    flag(3762, 1),                      // M4NSlAuR Auto Fix Release Shape band 7
    number(3097, 1.0f),                 // M4NSlowR Release Shape band 7
    number(3107, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 7
    number(3117, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 7
    number(3127, 0.0f),                 // M4RNonL Exponential Release band 7
    number(3088, 50.0f),                // M4RThres Max Release Speed band 8
};

constexpr PresetStep kMultibandCompressor3MB3PkBV1_5678[15] = {
    number(2676, 1.5678f),              // MB3PkBV
    number(2686, 160.0f),               // MB3PkBS
    number(2696, 3.0f),                 // MB3PkBP
    number(2667, 2.181399f),            // MB3RmsBS
    number(2677, 1.5678f),              // MB3PkBV
    number(2687, 160.0f),               // MB3PkBS
    number(2697, 3.0f),                 // MB3PkBP
    number(2668, 2.1604686f),           // MB3RmsBS
    number(2678, 1.5678f),              // MB3PkBV
    number(2688, 160.0f),               // MB3PkBS
    number(2698, 3.0f),                 // MB3PkBP
    number(2669, 2.1438682f),           // MB3RmsBS
    number(2679, 1.5678f),              // MB3PkBV
    number(2689, 160.0f),               // MB3PkBS
    number(2699, 3.0f),                 // MB3PkBP
};

constexpr PresetStep kMultibandCompressor3MB3Spri0[9] = {
    number(2724, 0.0f),                 // MB3Spri Gass mode band 7
    number(2467, 1.0f),                 // MbAtGa Attack Gamma band 8
    number(2477, 1.0f),                 // MbRlGa Release Gamma band 8
    number(2502, 0.0f),                 // Si2UpTr Inertia band 8
    number(2725, 0.0f),                 // MB3Spri Gass mode band 8
    number(2468, 1.0f),                 // MbAtGa Attack Gamma band 9
    number(2478, 1.0f),                 // MbRlGa Release Gamma band 9
    number(2503, 0.0f),                 // Si2UpTr Inertia band 9
    number(2726, 0.0f),                 // MB3Spri Gass mode band 9
};

constexpr PresetStep kMultibandCompressor3Mb3ChSe0[46] = {
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),                  // Mb3Dete Detection type band 8
    number(890, 1.0f),                  // Mb3FB Feedback band 8
    number(1874, 0.0f),                 // Mb3Look Look-ahead time band 8
    number(2514, 0.03f),                // Mb3LimD Limiter attack distortion band 8
    number(861, 0.0f),                  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),                  // Mb3Dete Detection type band 9
    number(891, 1.0f),                  // Mb3FB Feedback band 9
    number(1875, 0.0f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.03f),                // Mb3LimD Limiter attack distortion band 9
    number(2661, 40.0f),                // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),              // MB3PkBV Peak smoothing band 1
    number(2681, 160.0f),               // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
    number(2662, 21.55709f),            // MB3RmsBS RMS block size band 2
    number(2672, 1.5678f),              // MB3PkBV Peak smoothing band 2
    number(2682, 160.0f),               // MB3PkBS Peak bass detection band 2
    number(2692, 3.0f),                 // MB3PkBP Smoothing bass power band 2
    number(2663, 8.38599f),             // MB3RmsBS RMS block size band 3
    number(2673, 1.5678f),              // MB3PkBV Peak smoothing band 3
    number(2683, 160.0f),               // MB3PkBS Peak bass detection band 3
    number(2693, 3.0f),                 // MB3PkBP Smoothing bass power band 3
    number(2664, 4.045186f),            // MB3RmsBS RMS block size band 4
    number(2674, 1.5678f),              // MB3PkBV Peak smoothing band 4
    number(2684, 160.0f),               // MB3PkBS Peak bass detection band 4
    number(2694, 3.0f),                 // MB3PkBP Smoothing bass power band 4
    number(2665, 2.6519032f),           // MB3RmsBS RMS block size band 5
    number(2675, 1.5678f),              // MB3PkBV Peak smoothing band 5
    number(2685, 160.0f),               // MB3PkBS Peak bass detection band 5
    number(2695, 3.0f),                 // MB3PkBP Smoothing bass power band 5
    number(2666, 2.208609f),            // MB3RmsBS RMS block size band 6
    number(2676, 1.5678f),              // MB3PkBV Peak smoothing band 6
    number(2686, 160.0f),               // MB3PkBS Peak bass detection band 6
    number(2696, 3.0f),                 // MB3PkBP Smoothing bass power band 6
    number(2667, 2.181399f),            // MB3RmsBS RMS block size band 7
    number(2677, 1.5678f),              // MB3PkBV Peak smoothing band 7
    number(2687, 160.0f),               // MB3PkBS Peak bass detection band 7
    number(2697, 3.0f),                 // MB3PkBP Smoothing bass power band 7
    number(2668, 2.1604686f),           // MB3RmsBS RMS block size band 8
    number(2678, 1.5678f),              // MB3PkBV Peak smoothing band 8
    number(2688, 160.0f),               // MB3PkBS Peak bass detection band 8
    number(2698, 3.0f),                 // MB3PkBP Smoothing bass power band 8
    number(2669, 2.1438682f),           // MB3RmsBS RMS block size band 9
    number(2679, 1.5678f),              // MB3PkBV Peak smoothing band 9
    number(2689, 160.0f),               // MB3PkBS Peak bass detection band 9
    number(2699, 3.0f),                 // MB3PkBP Smoothing bass power band 9
};

constexpr PresetStep kMultibandCompressor3Mb3Coup0Mb3Coup0V2[4] = {
    number(2921, 0.0f),                 // Mb3Coup
    number(2922, 0.0f),                 // Mb3Coup
    number(2923, 0.0f),                 // Mb3Coup
    number(2924, 0.0f),                 // Mb3Coup
};

constexpr PresetStep kMultibandCompressor3Mb3Coup0Mb3Coup1[5] = {
    number(2891, 0.0f),                 // Mb3Coup
    number(2892, 1.0f),                 // Mb3Coup
    number(2893, 0.0f),                 // Mb3Coup
    number(2894, 0.0f),                 // Mb3Coup
    number(2895, 0.0f),                 // Mb3Coup
};

constexpr PresetStep kMultibandCompressor3Mb3Coup0Mb3CoupAOn[6] = {
    number(2896, 0.0f),                 // Mb3Coup
    number(2897, 0.0f),                 // Mb3Coup
    number(2898, 0.0f),                 // Mb3Coup
    number(2899, 0.0f),                 // Mb3Coup
    flag(2982, 1),                      // Mb3CoupA
    flag(2992, 1),                      // Mb3CoupN
};

constexpr PresetStep kMultibandCompressor3Mb3Coup0Mb3CoupAOnV2[10] = {
    number(2895, 0.0f),                 // Mb3Coup Band 2 coupling to band 5
    number(2896, 0.0f),                 // Mb3Coup Band 2 coupling to band 6
    number(2897, 0.0f),                 // Mb3Coup Band 2 coupling to band 7
    number(2898, 0.0f),                 // Mb3Coup Band 2 coupling to band 8
    number(2899, 0.0f),                 // Mb3Coup Band 2 coupling to band 9
    flag(2982, 1),                      // Mb3CoupA Band 2 coupling automatic
    flag(2992, 1),                      // Mb3CoupN Band 2 coupling normalize
    number(2901, 0.0f),                 // Mb3Coup Band 3 coupling to band 1
    number(2902, 0.0f),                 // Mb3Coup Band 3 coupling to band 2
    number(2903, 1.0f),                 // Mb3Coup Band 3 coupling to band 3
};

constexpr PresetStep kMultibandCompressor3Mb3Coup1[28] = {
    number(2921, 0.0f),                 // Mb3Coup Band 5 coupling to band 1
    number(2922, 0.0f),                 // Mb3Coup Band 5 coupling to band 2
    number(2923, 0.0f),                 // Mb3Coup Band 5 coupling to band 3
    number(2924, 0.0f),                 // Mb3Coup Band 5 coupling to band 4
    number(2925, 1.0f),                 // Mb3Coup Band 5 coupling to band 5
    number(2926, 0.0f),                 // Mb3Coup Band 5 coupling to band 6
    number(2927, 0.0f),                 // Mb3Coup Band 5 coupling to band 7
    number(2928, 0.0f),                 // Mb3Coup Band 5 coupling to band 8
    number(2929, 0.0f),                 // Mb3Coup Band 5 coupling to band 9
    flag(2985, 1),                      // Mb3CoupA Band 5 coupling automatic
    flag(2995, 1),                      // Mb3CoupN Band 5 coupling normalize
    number(2931, 0.0f),                 // Mb3Coup Band 6 coupling to band 1
    number(2932, 0.0f),                 // Mb3Coup Band 6 coupling to band 2
    number(2933, 0.0f),                 // Mb3Coup Band 6 coupling to band 3
    number(2934, 0.0f),                 // Mb3Coup Band 6 coupling to band 4
    number(2935, 0.0f),                 // Mb3Coup Band 6 coupling to band 5
    number(2936, 1.0f),                 // Mb3Coup Band 6 coupling to band 6
    number(2937, 0.0f),                 // Mb3Coup Band 6 coupling to band 7
    number(2938, 0.0f),                 // Mb3Coup Band 6 coupling to band 8
    number(2939, 0.0f),                 // Mb3Coup Band 6 coupling to band 9
    flag(2986, 1),                      // Mb3CoupA Band 6 coupling automatic
    flag(2996, 1),                      // Mb3CoupN Band 6 coupling normalize
    number(2941, 0.0f),                 // Mb3Coup Band 7 coupling to band 1
    number(2942, 0.0f),                 // Mb3Coup Band 7 coupling to band 2
    number(2943, 0.0f),                 // Mb3Coup Band 7 coupling to band 3
    number(2944, 0.0f),                 // Mb3Coup Band 7 coupling to band 4
    number(2945, 0.0f),                 // Mb3Coup Band 7 coupling to band 5
    number(2946, 0.0f),                 // Mb3Coup Band 7 coupling to band 6
};

constexpr PresetStep kMultibandCompressor3Mb3Coup1V2[12] = {
    number(2936, 1.0f),                 // Mb3Coup Band 6 coupling to band 6
    number(2937, 0.07618631f),          // Mb3Coup Band 6 coupling to band 7
    number(2938, 0.0f),                 // Mb3Coup Band 6 coupling to band 8
    number(2939, 0.0f),                 // Mb3Coup Band 6 coupling to band 9
    flag(2986, 1),                      // Mb3CoupA Band 6 coupling automatic
    flag(2996, 1),                      // Mb3CoupN Band 6 coupling normalize
    number(2941, 4.0e-9f),              // Mb3Coup Band 7 coupling to band 1
    number(2942, 2.7e-8f),              // Mb3Coup Band 7 coupling to band 2
    number(2943, 9.31e-7f),             // Mb3Coup Band 7 coupling to band 3
    number(2944, 4.5811e-5f),           // Mb3Coup Band 7 coupling to band 4
    number(2945, 0.000688317f),         // Mb3Coup Band 7 coupling to band 5
    number(2946, 0.013168776f),         // Mb3Coup Band 7 coupling to band 6
};

constexpr PresetStep kMultibandCompressor3Mb3Look2[35] = {
    number(1867, 2.0f),                 // Mb3Look Look-ahead time band 1
    number(2507, 0.03f),                // Mb3LimD Limiter attack distortion band 1
    number(854, 0.0f),                  // Mb3ChSe Channel separation band 2
    text(874, "Peak"),                  // Mb3Dete Detection type band 2
    number(884, 1.0f),                  // Mb3FB Feedback band 2
    number(1868, 1.0f),                 // Mb3Look Look-ahead time band 2
    number(2508, 0.03f),                // Mb3LimD Limiter attack distortion band 2
    number(855, 0.0f),                  // Mb3ChSe Channel separation band 3
    text(875, "Peak"),                  // Mb3Dete Detection type band 3
    number(885, 1.0f),                  // Mb3FB Feedback band 3
    number(1869, 2.0f),                 // Mb3Look Look-ahead time band 3
    number(2509, 0.03f),                // Mb3LimD Limiter attack distortion band 3
    number(856, 0.0f),                  // Mb3ChSe Channel separation band 4
    text(876, "Peak"),                  // Mb3Dete Detection type band 4
    number(886, 1.0f),                  // Mb3FB Feedback band 4
    number(1870, 3.0f),                 // Mb3Look Look-ahead time band 4
    number(2510, 0.03f),                // Mb3LimD Limiter attack distortion band 4
    number(857, 0.0f),                  // Mb3ChSe Channel separation band 5
    text(877, "Peak"),                  // Mb3Dete Detection type band 5
    number(887, 1.0f),                  // Mb3FB Feedback band 5
    number(1871, 3.0f),                 // Mb3Look Look-ahead time band 5
    number(2511, 0.03f),                // Mb3LimD Limiter attack distortion band 5
    number(858, 0.0f),                  // Mb3ChSe Channel separation band 6
    text(878, "Peak"),                  // Mb3Dete Detection type band 6
    number(888, 1.0f),                  // Mb3FB Feedback band 6
    number(1872, 2.9f),                 // Mb3Look Look-ahead time band 6
    number(2512, 0.03f),                // Mb3LimD Limiter attack distortion band 6
    number(859, 0.0f),                  // Mb3ChSe Channel separation band 7
    text(879, "Peak"),                  // Mb3Dete Detection type band 7
    number(889, 1.0f),                  // Mb3FB Feedback band 7
    number(1873, 3.5f),                 // Mb3Look Look-ahead time band 7
    number(2513, 0.03f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),                  // Mb3Dete Detection type band 8
    number(890, 1.0f),                  // Mb3FB Feedback band 8
};

constexpr PresetStep kMultibandCompressor3Mb3FAOnOff[12] = {
    number(1846, 1.0f),                 // Mb3FRelF Fast Release speedup band 7
    number(1862, 4.0f),                 // Mb3FMin Loud burst minimum drop band 7
    flag(1817, 0),                      // Mb3FAOn Fast Attack enabled band 8
    number(1827, 2.0f),                 // Mb3FARat Fast Attack Ratio band 8
    number(1837, 1.5f),                 // Mb3FAttF Fast Attack band 8
    number(1847, 1.0f),                 // Mb3FRelF Fast Release speedup band 8
    number(1863, 4.0f),                 // Mb3FMin Loud burst minimum drop band 8
    flag(1818, 0),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 2.0f),                 // Mb3FARat Fast Attack Ratio band 9
    number(1838, 1.5f),                 // Mb3FAttF Fast Attack band 9
    number(1848, 1.0f),                 // Mb3FRelF Fast Release speedup band 9
    number(1864, 4.0f),                 // Mb3FMin Loud burst minimum drop band 9
};

constexpr PresetStep kMultibandCompressor3Mb3FAOnOffV2[45] = {
    flag(1810, 0),                      // Mb3FAOn Fast Attack enabled band 1
    number(1820, 1.1f),                 // Mb3FARat Fast Attack Ratio band 1
    number(1830, 0.0f),                 // Mb3FAttF Fast Attack band 1
    number(1840, 1.0f),                 // Mb3FRelF Fast Release speedup band 1
    number(1856, 1.0f),                 // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 0),                      // Mb3FAOn Fast Attack enabled band 2
    number(1821, 1.3826799f),           // Mb3FARat Fast Attack Ratio band 2
    number(1831, 33.00448f),            // Mb3FAttF Fast Attack band 2
    number(1841, 1.8613198f),           // Mb3FRelF Fast Release speedup band 2
    number(1857, 1.0f),                 // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 0),                      // Mb3FAOn Fast Attack enabled band 3
    number(1822, 2.559905f),            // Mb3FARat Fast Attack Ratio band 3
    number(1832, 0.0f),                 // Mb3FAttF Fast Attack band 3
    number(1842, 1.1961854f),           // Mb3FRelF Fast Release speedup band 3
    number(1858, 1.0f),                 // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 0),                      // Mb3FAOn Fast Attack enabled band 4
    number(1823, 1.89224f),             // Mb3FARat Fast Attack Ratio band 4
    number(1833, 5.32185f),             // Mb3FAttF Fast Attack band 4
    number(1843, 1.5306005f),           // Mb3FRelF Fast Release speedup band 4
    number(1859, 1.0f),                 // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 0),                      // Mb3FAOn Fast Attack enabled band 5
    number(1824, 1.5572912f),           // Mb3FARat Fast Attack Ratio band 5
    number(1834, 4.377673f),            // Mb3FAttF Fast Attack band 5
    number(1844, 1.4062408f),           // Mb3FRelF Fast Release speedup band 5
    number(1860, 1.0001725f),           // Mb3FMin Loud burst minimum drop band 5
    flag(1815, 0),                      // Mb3FAOn Fast Attack enabled band 6
    number(1825, 1.5392022f),           // Mb3FARat Fast Attack Ratio band 6
    number(1835, 3.6886852f),           // Mb3FAttF Fast Attack band 6
    number(1845, 1.2285104f),           // Mb3FRelF Fast Release speedup band 6
    number(1861, 1.0f),                 // Mb3FMin Loud burst minimum drop band 6
    flag(1816, 0),                      // Mb3FAOn Fast Attack enabled band 7
    number(1826, 1.5512347f),           // Mb3FARat Fast Attack Ratio band 7
    number(1836, 3.5874736f),           // Mb3FAttF Fast Attack band 7
    number(1846, 1.0998614f),           // Mb3FRelF Fast Release speedup band 7
    number(1862, 1.0f),                 // Mb3FMin Loud burst minimum drop band 7
    flag(1817, 0),                      // Mb3FAOn Fast Attack enabled band 8
    number(1827, 1.2953676f),           // Mb3FARat Fast Attack Ratio band 8
    number(1837, 2.7e-08f),             // Mb3FAttF Fast Attack band 8
    number(1847, 1.0f),                 // Mb3FRelF Fast Release speedup band 8
    number(1863, 1.0f),                 // Mb3FMin Loud burst minimum drop band 8
    flag(1818, 0),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 1.25f),                // Mb3FARat Fast Attack Ratio band 9
    number(1838, 0.0f),                 // Mb3FAttF Fast Attack band 9
    number(1848, 1.0f),                 // Mb3FRelF Fast Release speedup band 9
    number(1864, 1.0f),                 // Mb3FMin Loud burst minimum drop band 9
};

constexpr PresetStep kMultibandCompressor3Mb3FAOnOffV3[45] = {
    flag(1810, 0),                      // Mb3FAOn Fast Attack enabled band 1
    number(1820, 1.1f),                 // Mb3FARat Fast Attack Ratio band 1
    number(1830, 0.0f),                 // Mb3FAttF Fast Attack band 1
    number(1840, 1.0f),                 // Mb3FRelF Fast Release speedup band 1
    number(1856, 1.0f),                 // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 0),                      // Mb3FAOn Fast Attack enabled band 2
    number(1821, 1.3826799f),           // Mb3FARat Fast Attack Ratio band 2
    number(1831, 20.848955f),           // Mb3FAttF Fast Attack band 2
    number(1841, 1.0f),                 // Mb3FRelF Fast Release speedup band 2
    number(1857, 1.0f),                 // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 0),                      // Mb3FAOn Fast Attack enabled band 3
    number(1822, 2.559905f),            // Mb3FARat Fast Attack Ratio band 3
    number(1832, 0.0f),                 // Mb3FAttF Fast Attack band 3
    number(1842, 1.1961854f),           // Mb3FRelF Fast Release speedup band 3
    number(1858, 1.0f),                 // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 0),                      // Mb3FAOn Fast Attack enabled band 4
    number(1823, 1.89224f),             // Mb3FARat Fast Attack Ratio band 4
    number(1833, 5.32185f),             // Mb3FAttF Fast Attack band 4
    number(1843, 1.5306005f),           // Mb3FRelF Fast Release speedup band 4
    number(1859, 1.0f),                 // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 0),                      // Mb3FAOn Fast Attack enabled band 5
    number(1824, 1.5572912f),           // Mb3FARat Fast Attack Ratio band 5
    number(1834, 4.377673f),            // Mb3FAttF Fast Attack band 5
    number(1844, 1.4062408f),           // Mb3FRelF Fast Release speedup band 5
    number(1860, 1.0001725f),           // Mb3FMin Loud burst minimum drop band 5
    flag(1815, 0),                      // Mb3FAOn Fast Attack enabled band 6
    number(1825, 1.5392022f),           // Mb3FARat Fast Attack Ratio band 6
    number(1835, 3.6886852f),           // Mb3FAttF Fast Attack band 6
    number(1845, 1.2285104f),           // Mb3FRelF Fast Release speedup band 6
    number(1861, 1.0f),                 // Mb3FMin Loud burst minimum drop band 6
    flag(1816, 0),                      // Mb3FAOn Fast Attack enabled band 7
    number(1826, 1.5512347f),           // Mb3FARat Fast Attack Ratio band 7
    number(1836, 3.5874736f),           // Mb3FAttF Fast Attack band 7
    number(1846, 1.0998614f),           // Mb3FRelF Fast Release speedup band 7
    number(1862, 1.0f),                 // Mb3FMin Loud burst minimum drop band 7
    flag(1817, 0),                      // Mb3FAOn Fast Attack enabled band 8
    number(1827, 1.2953676f),           // Mb3FARat Fast Attack Ratio band 8
    number(1837, 2.7e-08f),             // Mb3FAttF Fast Attack band 8
    number(1847, 1.0f),                 // Mb3FRelF Fast Release speedup band 8
    number(1863, 1.0f),                 // Mb3FMin Loud burst minimum drop band 8
    flag(1818, 0),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 1.25f),                // Mb3FARat Fast Attack Ratio band 9
    number(1838, 0.0f),                 // Mb3FAttF Fast Attack band 9
    number(1848, 1.0f),                 // Mb3FRelF Fast Release speedup band 9
    number(1864, 1.0f),                 // Mb3FMin Loud burst minimum drop band 9
};

constexpr PresetStep kMultibandCompressor3Mb3FlatV0_75[12] = {
    number(2881, 1.0f),                 // Mb3Coup Band 1 coupling to band 1
    number(2882, 0.0f),                 // Mb3Coup Band 1 coupling to band 2
    number(2883, 0.0f),                 // Mb3Coup Band 1 coupling to band 3
    number(2884, 0.0f),                 // Mb3Coup Band 1 coupling to band 4
    number(2885, 0.0f),                 // Mb3Coup Band 1 coupling to band 5
    number(2886, 0.0f),                 // Mb3Coup Band 1 coupling to band 6
    number(2887, 0.0f),                 // Mb3Coup Band 1 coupling to band 7
    number(2888, 0.0f),                 // Mb3Coup Band 1 coupling to band 8
    number(2889, 0.0f),                 // Mb3Coup Band 1 coupling to band 9
    flag(2981, 1),                      // Mb3CoupA Band 1 coupling automatic
    flag(2991, 1),                      // Mb3CoupN Band 1 coupling normalize
    number(2891, 0.0f),                 // Mb3Coup Band 2 coupling to band 1
};

constexpr PresetStep kMultibandCompressor3Mb3Frq0140_46779V2[45] = {
    number(833, 40.46779f),             // Mb3Frq01 Center frequency band 1
    number(903, 7.0025234f),            // Si2Rat Ratio band 1
    number(913, 1000.0f),               // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 422.17618f),            // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 12.941892f),            // Si2Brak Soft release start band 1
    number(834, 91.512535f),            // Mb3Frq02 Center frequency band 2
    number(904, 1000.0f),               // Si2Rat Ratio band 2
    number(914, 784.8331f),             // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 93.45751f),             // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 14.433795f),            // Si2Brak Soft release start band 2
    number(835, 215.1179f),             // Mb3Frq03 Center frequency band 3
    number(905, 1000.0f),               // Si2Rat Ratio band 3
    number(915, 321.47452f),            // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 76.630844f),            // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 28.191004f),            // Si2Brak Soft release start band 3
    number(836, 676.506f),              // Mb3Frq04 Center frequency band 4
    number(906, 1000.0f),               // Si2Rat Ratio band 4
    number(916, 281.23334f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 189.69495f),            // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 30.677076f),            // Si2Brak Soft release start band 4
    number(837, 1873.6185f),            // Mb3Frq05 Center frequency band 5
    number(907, 1000.0f),               // Si2Rat Ratio band 5
    number(917, 304.02536f),            // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 197.97832f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 28.285503f),            // Si2Brak Soft release start band 5
    number(838, 4885.99f),              // Mb3Frq06 Center frequency band 6
    number(908, 1000.0f),               // Si2Rat Ratio band 6
    number(918, 393.4439f),             // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 366.7782f),             // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 20.444393f),            // Si2Brak Soft release start band 6
    number(839, 12393.43f),             // Mb3Frq07 Center frequency band 7
    number(909, 1000.0f),               // Si2Rat Ratio band 7
    number(919, 482.7811f),             // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 366.7782f),             // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 3.8346345f),            // Si2Brak Soft release start band 7
    number(840, 14345.224f),            // Mb3Frq08 Center frequency band 8
    number(910, 4.1372824f),            // Si2Rat Ratio band 8
    number(920, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 3554.6902f),            // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 18.224234f),            // Si2Brak Soft release start band 8
    number(841, 14345.224f),            // Mb3Frq09 Center frequency band 9
    number(911, 4.1372824f),            // Si2Rat Ratio band 9
    number(921, 4.0f),                  // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 5927.486f),             // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 9.330807f),             // Si2Brak Soft release start band 9
};

constexpr PresetStep kMultibandCompressor3Mb3Frq0152_659283[136] = {
    number(833, 52.659283f),            // Mb3Frq01 Center frequency band 1
    number(903, 15.733832f),            // Si2Rat Ratio band 1
    number(913, 32.377914f),            // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(923, 38.760773f),            // Si2Ups Release (time to rise 10 dB in ms) band 1
    number(933, 2.0721865f),            // Si2Brak Soft release start band 1
    number(834, 116.85714f),            // Mb3Frq02 Center frequency band 2
    number(904, 4.949912f),             // Si2Rat Ratio band 2
    number(914, 41.606125f),            // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(924, 58.50449f),             // Si2Ups Release (time to rise 10 dB in ms) band 2
    number(934, 4.3584337f),            // Si2Brak Soft release start band 2
    number(835, 185.56477f),            // Mb3Frq03 Center frequency band 3
    number(905, 4.0855484f),            // Si2Rat Ratio band 3
    number(915, 50.866016f),            // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(925, 85.55728f),             // Si2Ups Release (time to rise 10 dB in ms) band 3
    number(935, 6.5655704f),            // Si2Brak Soft release start band 3
    number(836, 298.29297f),            // Mb3Frq04 Center frequency band 4
    number(906, 3.379596f),             // Si2Rat Ratio band 4
    number(916, 49.242756f),            // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(926, 110.142044f),           // Si2Ups Release (time to rise 10 dB in ms) band 4
    number(936, 17.366766f),            // Si2Brak Soft release start band 4
    number(837, 644.3458f),             // Mb3Frq05 Center frequency band 5
    number(907, 3.078793f),             // Si2Rat Ratio band 5
    number(917, 59.519203f),            // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(927, 144.59106f),            // Si2Ups Release (time to rise 10 dB in ms) band 5
    number(937, 32.377914f),            // Si2Brak Soft release start band 5
    number(838, 888.55566f),            // Mb3Frq06 Center frequency band 6
    number(908, 2.9402578f),            // Si2Rat Ratio band 6
    number(918, 88.84499f),             // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(928, 217.67938f),            // Si2Ups Release (time to rise 10 dB in ms) band 6
    number(938, 55.94903f),             // Si2Brak Soft release start band 6
    number(839, 3261.4863f),            // Mb3Frq07 Center frequency band 7
    number(909, 2.8092089f),            // Si2Rat Ratio band 7
    number(919, 101.282974f),           // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(929, 348.67953f),            // Si2Ups Release (time to rise 10 dB in ms) band 7
    number(939, 77.4694f),              // Si2Brak Soft release start band 7
    number(840, 7293.4385f),            // Mb3Frq08 Center frequency band 8
    number(910, 2.568348f),             // Si2Rat Ratio band 8
    number(920, 106.56627f),            // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(930, 422.82617f),            // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 98.70811f),             // Si2Brak Soft release start band 8
    number(841, 15000.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 2.2557888f),            // Si2Rat Ratio band 9
    number(921, 126.49999f),            // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 555.4581f),             // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 129.53584f),            // Si2Brak Soft release start band 9
    number(893, 25755.395f),            // Mb3Thre Threshold level band 1
    number(943, 19.0f),                 // Si2Knee Knee band 1
    number(953, 1304.2255f),            // Mb3Gat Gate level band 1
    number(963, 200635.2f),             // Mb3Lim Limit level band 1
    number(2703, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(863, 1.57f),                 // Mb3AmpO Output Level band 1
    number(894, 22408.957f),            // Mb3Thre Threshold level band 2
    number(944, 14.3f),                 // Si2Knee Knee band 2
    number(954, 1304.2642f),            // Mb3Gat Gate level band 2
    number(964, 329590.44f),            // Mb3Lim Limit level band 2
    number(2704, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(864, 1.57f),                 // Mb3AmpO Output Level band 2
    number(895, 19971.207f),            // Mb3Thre Threshold level band 3
    number(945, 11.2f),                 // Si2Knee Knee band 3
    number(955, 1304.7001f),            // Mb3Gat Gate level band 3
    number(965, 362175.47f),            // Mb3Lim Limit level band 3
    number(2705, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(865, 1.07f),                 // Mb3AmpO Output Level band 3
    number(896, 17712.037f),            // Mb3Thre Threshold level band 4
    number(946, 6.7f),                  // Si2Knee Knee band 4
    number(956, 1305.2426f),            // Mb3Gat Gate level band 4
    number(966, 334096.34f),            // Mb3Lim Limit level band 4
    number(2706, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(866, 1.0f),                  // Mb3AmpO Output Level band 4
    number(897, 15600.977f),            // Mb3Thre Threshold level band 5
    number(947, 6.3f),                  // Si2Knee Knee band 5
    number(957, 1304.3944f),            // Mb3Gat Gate level band 5
    number(967, 328473.47f),            // Mb3Lim Limit level band 5
    number(2707, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(867, 1.0f),                  // Mb3AmpO Output Level band 5
    number(898, 14945.388f),            // Mb3Thre Threshold level band 6
    number(948, 4.7f),                  // Si2Knee Knee band 6
    number(958, 1303.9818f),            // Mb3Gat Gate level band 6
    number(968, 307827.94f),            // Mb3Lim Limit level band 6
    number(2708, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(868, 1.13f),                 // Mb3AmpO Output Level band 6
    number(899, 14945.388f),            // Mb3Thre Threshold level band 7
    number(949, 5.9f),                  // Si2Knee Knee band 7
    number(959, 1303.8516f),            // Mb3Gat Gate level band 7
    number(969, 320741.4f),             // Mb3Lim Limit level band 7
    number(2709, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(869, 1.01f),                 // Mb3AmpO Output Level band 7
    number(900, 14945.722f),            // Mb3Thre Threshold level band 8
    number(950, 6.7f),                  // Si2Knee Knee band 8
    number(960, 1304.6769f),            // Mb3Gat Gate level band 8
    number(970, 320741.4f),             // Mb3Lim Limit level band 8
    number(2710, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(870, 1.0f),                  // Mb3AmpO Output Level band 8
    number(901, 14945.775f),            // Mb3Thre Threshold level band 9
    number(951, 10.3f),                 // Si2Knee Knee band 9
    number(961, 1305.22f),              // Mb3Gat Gate level band 9
    number(971, 320741.4f),             // Mb3Lim Limit level band 9
    number(2711, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(871, 1.0f),                  // Mb3AmpO Output Level band 9
    number(2460, 1.0f),                 // MbAtGa Attack Gamma band 1
    number(2470, 0.92f),                // MbRlGa Release Gamma band 1
    number(2495, 2.0f),                 // Si2UpTr Inertia band 1
    number(2718, 0.23f),                // MB3Spri Gass mode band 1
    number(2461, 1.0f),                 // MbAtGa Attack Gamma band 2
    number(2471, 1.0f),                 // MbRlGa Release Gamma band 2
    number(2496, 1.42f),                // Si2UpTr Inertia band 2
    number(2719, 0.3f),                 // MB3Spri Gass mode band 2
    number(2462, 1.0f),                 // MbAtGa Attack Gamma band 3
    number(2472, 1.0f),                 // MbRlGa Release Gamma band 3
    number(2497, 1.22f),                // Si2UpTr Inertia band 3
    number(2720, 0.41f),                // MB3Spri Gass mode band 3
    number(2463, 1.0f),                 // MbAtGa Attack Gamma band 4
    number(2473, 1.0f),                 // MbRlGa Release Gamma band 4
    number(2498, 1.04f),                // Si2UpTr Inertia band 4
    number(2721, 0.48f),                // MB3Spri Gass mode band 4
    number(2464, 1.01f),                // MbAtGa Attack Gamma band 5
    number(2474, 1.0f),                 // MbRlGa Release Gamma band 5
    number(2499, 0.83f),                // Si2UpTr Inertia band 5
    number(2722, 0.57f),                // MB3Spri Gass mode band 5
    number(2465, 1.0f),                 // MbAtGa Attack Gamma band 6
    number(2475, 1.0f),                 // MbRlGa Release Gamma band 6
    number(2500, 0.49f),                // Si2UpTr Inertia band 6
    number(2723, 0.63f),                // MB3Spri Gass mode band 6
    number(2466, 1.0f),                 // MbAtGa Attack Gamma band 7
    number(2476, 1.0f),                 // MbRlGa Release Gamma band 7
    number(2501, 0.41f),                // Si2UpTr Inertia band 7
    number(2724, 0.69f),                // MB3Spri Gass mode band 7
    number(2467, 1.0f),                 // MbAtGa Attack Gamma band 8
    number(2477, 1.0f),                 // MbRlGa Release Gamma band 8
    number(2502, 0.36f),                // Si2UpTr Inertia band 8
    number(2725, 0.75f),                // MB3Spri Gass mode band 8
    number(2468, 1.0f),                 // MbAtGa Attack Gamma band 9
    number(2478, 1.0f),                 // MbRlGa Release Gamma band 9
    number(2503, 0.32f),                // Si2UpTr Inertia band 9
    number(2726, 0.79f),                // MB3Spri Gass mode band 9
    flag(1810, 1),                      // Mb3FAOn Fast Attack enabled band 1
};

constexpr PresetStep kMultibandCompressor3Mb3LimD0_03[12] = {
    number(2513, 0.03f),                // Mb3LimD Limiter attack distortion band 7
    number(860, 0.0f),                  // Mb3ChSe Channel separation band 8
    text(880, "Peak"),                  // Mb3Dete Detection type band 8
    number(890, 1.0f),                  // Mb3FB Feedback band 8
    number(1874, 0.0f),                 // Mb3Look Look-ahead time band 8
    number(2514, 0.03f),                // Mb3LimD Limiter attack distortion band 8
    number(861, 0.0f),                  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),                  // Mb3Dete Detection type band 9
    number(891, 1.0f),                  // Mb3FB Feedback band 9
    number(1875, 0.0f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.03f),                // Mb3LimD Limiter attack distortion band 9
    number(2661, 40.0f),                // MB3RmsBS RMS block size band 1
};

constexpr PresetStep kMultibandCompressor3Mb3Look0[13] = {
    number(1874, 0.0f),                 // Mb3Look Look-ahead time band 8
    number(2514, 0.03f),                // Mb3LimD Limiter attack distortion band 8
    number(861, 0.0f),                  // Mb3ChSe Channel separation band 9
    text(881, "Peak"),                  // Mb3Dete Detection type band 9
    number(891, 1.0f),                  // Mb3FB Feedback band 9
    number(1875, 0.0f),                 // Mb3Look Look-ahead time band 9
    number(2515, 0.03f),                // Mb3LimD Limiter attack distortion band 9
    number(2661, 10.0f),                // MB3RmsBS RMS block size band 1
    number(2671, 1.5678f),              // MB3PkBV Peak smoothing band 1
    number(2681, 160.0f),               // MB3PkBS Peak bass detection band 1
    number(2691, 3.0f),                 // MB3PkBP Smoothing bass power band 1
    number(2662, 10.0f),                // MB3RmsBS RMS block size band 2
    number(2672, 1.5678f),              // MB3PkBV Peak smoothing band 2
};

constexpr PresetStep kMultibandCompressor3Mb3Steep26[24] = {
    number(993, 26.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 1.0f),                 // Mb3FlatV Flat band tops value band 1
    number(984, 28.0f),                 // Mb3Steep Steepness left band 2
    number(994, 32.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 1.0f),                 // Mb3FlatV Flat band tops value band 2
    number(985, 32.0f),                 // Mb3Steep Steepness left band 3
    number(995, 32.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 1.0f),                 // Mb3FlatV Flat band tops value band 3
    number(986, 32.0f),                 // Mb3Steep Steepness left band 4
    number(996, 32.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 1.0f),                 // Mb3FlatV Flat band tops value band 4
    number(987, 32.0f),                 // Mb3Steep Steepness left band 5
    number(997, 32.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 1.0f),                 // Mb3FlatV Flat band tops value band 5
    number(988, 32.0f),                 // Mb3Steep Steepness left band 6
    number(998, 32.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.75f),                // Mb3FlatV Flat band tops value band 6
    number(989, 32.0f),                 // Mb3Steep Steepness left band 7
    number(999, 32.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 0.75f),                // Mb3FlatV Flat band tops value band 7
    number(990, 32.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 32.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.75f),                // Mb3FlatV Flat band tops value band 8
    number(991, 32.0f),                 // Mb3Steep Steepness left band 9
};

constexpr PresetStep kMultibandCompressor3Mb3Steep5[37] = {
    number(993, 5.0f),                  // Mb3Steep Steepness right band 1
    number(2771, 0.55f),                // Mb3FlatV Flat band tops value band 1
    number(984, 3.0f),                  // Mb3Steep Steepness left band 2
    number(994, 18.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.85f),                // Mb3FlatV Flat band tops value band 2
    number(985, 16.0f),                 // Mb3Steep Steepness left band 3
    number(995, 23.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.8f),                 // Mb3FlatV Flat band tops value band 3
    number(986, 17.0f),                 // Mb3Steep Steepness left band 4
    number(996, 24.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.83f),                // Mb3FlatV Flat band tops value band 4
    number(987, 19.0f),                 // Mb3Steep Steepness left band 5
    number(997, 24.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 0.82f),                // Mb3FlatV Flat band tops value band 5
    number(988, 18.0f),                 // Mb3Steep Steepness left band 6
    number(998, 43.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.75f),                // Mb3FlatV Flat band tops value band 6
    number(989, 19.0f),                 // Mb3Steep Steepness left band 7
    number(999, 23.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 1.0f),                 // Mb3FlatV Flat band tops value band 7
    number(990, 27.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 21.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.75f),                // Mb3FlatV Flat band tops value band 8
    number(991, 23.0f),                 // Mb3Steep Steepness left band 9
    number(2779, 0.75f),                // Mb3FlatV Flat band tops value band 9
    number(2881, 1.0f),                 // Mb3Coup Band 1 coupling to band 1
    number(2882, 0.0f),                 // Mb3Coup Band 1 coupling to band 2
    number(2883, 0.0f),                 // Mb3Coup Band 1 coupling to band 3
    number(2884, 0.0f),                 // Mb3Coup Band 1 coupling to band 4
    number(2885, 0.0f),                 // Mb3Coup Band 1 coupling to band 5
    number(2886, 0.0f),                 // Mb3Coup Band 1 coupling to band 6
    number(2887, 0.0f),                 // Mb3Coup Band 1 coupling to band 7
    number(2888, 0.0f),                 // Mb3Coup Band 1 coupling to band 8
    number(2889, 0.0f),                 // Mb3Coup Band 1 coupling to band 9
    flag(2981, 1),                      // Mb3CoupA Band 1 coupling automatic
    flag(2991, 1),                      // Mb3CoupN Band 1 coupling normalize
    number(2891, 0.0f),                 // Mb3Coup Band 2 coupling to band 1
};

constexpr PresetStep kMultibandCompressor3Mb3Steep6_0ePlus01[24] = {
    number(993, 6.0e+01f),              // Mb3Steep Steepness right band 1
    number(2771, 1.0f),                 // Mb3FlatV Flat band tops value band 1
    number(984, 54.0f),                 // Mb3Steep Steepness left band 2
    number(994, 46.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 1.0f),                 // Mb3FlatV Flat band tops value band 2
    number(985, 51.0f),                 // Mb3Steep Steepness left band 3
    number(995, 48.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 1.0f),                 // Mb3FlatV Flat band tops value band 3
    number(986, 64.0f),                 // Mb3Steep Steepness left band 4
    number(996, 4.0e+01f),              // Mb3Steep Steepness right band 4
    number(2774, 1.0f),                 // Mb3FlatV Flat band tops value band 4
    number(987, 64.0f),                 // Mb3Steep Steepness left band 5
    number(997, 39.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 1.0f),                 // Mb3FlatV Flat band tops value band 5
    number(988, 64.0f),                 // Mb3Steep Steepness left band 6
    number(998, 41.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.75f),                // Mb3FlatV Flat band tops value band 6
    number(989, 62.0f),                 // Mb3Steep Steepness left band 7
    number(999, 41.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 0.75f),                // Mb3FlatV Flat band tops value band 7
    number(990, 64.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 41.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.75f),                // Mb3FlatV Flat band tops value band 8
    number(991, 64.0f),                 // Mb3Steep Steepness left band 9
};

constexpr PresetStep kMultibandCompressor3Mb3Thre520[18] = {
    number(899, 520.0f),                // Mb3Thre
    number(949, 0.0f),                  // Si2Knee
    number(959, 0.1f),                  // Mb3Gat
    number(969, 8192.0f),               // Mb3Lim
    number(2709, 0.001f),               // Mb3LimRl
    number(869, 0.0f),                  // Mb3AmpO
    number(900, 520.0f),                // Mb3Thre
    number(950, 0.0f),                  // Si2Knee
    number(960, 0.1f),                  // Mb3Gat
    number(970, 8192.0f),               // Mb3Lim
    number(2710, 0.001f),               // Mb3LimRl
    number(870, 0.0f),                  // Mb3AmpO
    number(901, 1.0f),                  // Mb3Thre
    number(951, 0.0f),                  // Si2Knee
    number(961, 0.1f),                  // Mb3Gat
    number(971, 8192.0f),               // Mb3Lim
    number(2711, 0.001f),               // Mb3LimRl
    number(871, 0.0f),                  // Mb3AmpO
};

constexpr PresetStep kMultibandCompressor3Mb3Thre8192[50] = {
    number(900, 8192.0f),               // Mb3Thre Threshold level band 8
    number(950, 10.0f),                 // Si2Knee Knee band 8
    number(960, 512.0f),                // Mb3Gat Gate level band 8
    number(970, 2097152.0f),            // Mb3Lim Limit level band 8
    flag(3654, 0),                      // M4LBC Limit before compress band 8
    number(2710, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(870, 1.0f),                  // Mb3AmpO Output Level band 8
    number(901, 8197.182f),             // Mb3Thre Threshold level band 9
    number(951, 10.0f),                 // Si2Knee Knee band 9
    number(961, 512.0f),                // Mb3Gat Gate level band 9
    number(971, 2097152.0f),            // Mb3Lim Limit level band 9
    flag(3655, 0),                      // M4LBC Limit before compress band 9
    number(2711, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(871, 1.0f),                  // Mb3AmpO Output Level band 9
    number(2460, 3.5f),                 // MbAtGa Attack Gamma band 1
    number(2470, 7.09f),                // MbRlGa Release Gamma band 1
    number(2495, 1.8f),                 // Si2UpTr Inertia band 1
    number(2718, 0.6f),                 // MB3Spri Gass mode band 1
    number(2461, 3.2f),                 // MbAtGa Attack Gamma band 2
    number(2471, 7.81f),                // MbRlGa Release Gamma band 2
    number(2496, 0.3f),                 // Si2UpTr Inertia band 2
    number(2719, 0.61f),                // MB3Spri Gass mode band 2
    number(2462, 4.0f),                 // MbAtGa Attack Gamma band 3
    number(2472, 10.0f),                // MbRlGa Release Gamma band 3
    number(2497, 0.2f),                 // Si2UpTr Inertia band 3
    number(2720, 0.2f),                 // MB3Spri Gass mode band 3
    number(2463, 3.9f),                 // MbAtGa Attack Gamma band 4
    number(2473, 10.0f),                // MbRlGa Release Gamma band 4
    number(2498, 0.2f),                 // Si2UpTr Inertia band 4
    number(2721, 0.2f),                 // MB3Spri Gass mode band 4
    number(2464, 4.2f),                 // MbAtGa Attack Gamma band 5
    number(2474, 10.0f),                // MbRlGa Release Gamma band 5
    number(2499, 0.2f),                 // Si2UpTr Inertia band 5
    number(2722, 0.1f),                 // MB3Spri Gass mode band 5
    number(2465, 4.25f),                // MbAtGa Attack Gamma band 6
    number(2475, 10.0f),                // MbRlGa Release Gamma band 6
    number(2500, 2.0f),                 // Si2UpTr Inertia band 6
    number(2723, 0.1f),                 // MB3Spri Gass mode band 6
    number(2466, 1.0f),                 // MbAtGa Attack Gamma band 7
    number(2476, 1.0f),                 // MbRlGa Release Gamma band 7
    number(2501, 0.0f),                 // Si2UpTr Inertia band 7
    number(2724, 0.0f),                 // MB3Spri Gass mode band 7
    number(2467, 1.0f),                 // MbAtGa Attack Gamma band 8
    number(2477, 1.0f),                 // MbRlGa Release Gamma band 8
    number(2502, 0.0f),                 // Si2UpTr Inertia band 8
    number(2725, 0.0f),                 // MB3Spri Gass mode band 8
    number(2468, 1.0f),                 // MbAtGa Attack Gamma band 9
    number(2478, 1.0f),                 // MbRlGa Release Gamma band 9
    number(2503, 0.0f),                 // Si2UpTr Inertia band 9
    number(2726, 0.0f),                 // MB3Spri Gass mode band 9
};

constexpr PresetStep kMultibandCompressor3Mb3Thre8207_551[56] = {
    number(894, 8207.551f),             // Mb3Thre Threshold level band 2
    number(944, 10.0f),                 // Si2Knee Knee band 2
    number(954, 512.0f),                // Mb3Gat Gate level band 2
    number(964, 83324.12f),             // Mb3Lim Limit level band 2
    flag(3648, 0),                      // M4LBC Limit before compress band 2
    number(2704, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(864, 1.18f),                 // Mb3AmpO Output Level band 2
    number(895, 9244.991f),             // Mb3Thre Threshold level band 3
    number(945, 10.0f),                 // Si2Knee Knee band 3
    number(955, 512.0f),                // Mb3Gat Gate level band 3
    number(965, 118922.375f),           // Mb3Lim Limit level band 3
    flag(3649, 0),                      // M4LBC Limit before compress band 3
    number(2705, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(865, 0.93f),                 // Mb3AmpO Output Level band 3
    number(896, 7737.0913f),            // Mb3Thre Threshold level band 4
    number(946, 10.0f),                 // Si2Knee Knee band 4
    number(956, 512.0f),                // Mb3Gat Gate level band 4
    number(966, 114861.34f),            // Mb3Lim Limit level band 4
    flag(3650, 0),                      // M4LBC Limit before compress band 4
    number(2706, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(866, 1.15f),                 // Mb3AmpO Output Level band 4
    number(897, 4096.9688f),            // Mb3Thre Threshold level band 5
    number(947, 7.2f),                  // Si2Knee Knee band 5
    number(957, 512.0f),                // Mb3Gat Gate level band 5
    number(967, 79220.766f),            // Mb3Lim Limit level band 5
    flag(3651, 0),                      // M4LBC Limit before compress band 5
    number(2707, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(867, 1.2f),                  // Mb3AmpO Output Level band 5
    number(898, 4336.037f),             // Mb3Thre Threshold level band 6
    number(948, 4.6f),                  // Si2Knee Knee band 6
    number(958, 512.0f),                // Mb3Gat Gate level band 6
    number(968, 81822.43f),             // Mb3Lim Limit level band 6
    flag(3652, 0),                      // M4LBC Limit before compress band 6
    number(2708, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(868, 1.23f),                 // Mb3AmpO Output Level band 6
    number(899, 8192.0f),               // Mb3Thre Threshold level band 7
    number(949, 10.0f),                 // Si2Knee Knee band 7
    number(959, 512.0f),                // Mb3Gat Gate level band 7
    number(969, 2097152.0f),            // Mb3Lim Limit level band 7
    flag(3653, 0),                      // M4LBC Limit before compress band 7
    number(2709, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(869, 1.0f),                  // Mb3AmpO Output Level band 7
    number(900, 8192.0f),               // Mb3Thre Threshold level band 8
    number(950, 10.0f),                 // Si2Knee Knee band 8
    number(960, 512.0f),                // Mb3Gat Gate level band 8
    number(970, 2097152.0f),            // Mb3Lim Limit level band 8
    flag(3654, 0),                      // M4LBC Limit before compress band 8
    number(2710, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(870, 1.0f),                  // Mb3AmpO Output Level band 8
    number(901, 8192.0f),               // Mb3Thre Threshold level band 9
    number(951, 10.0f),                 // Si2Knee Knee band 9
    number(961, 512.0f),                // Mb3Gat Gate level band 9
    number(971, 2097152.0f),            // Mb3Lim Limit level band 9
    flag(3655, 0),                      // M4LBC Limit before compress band 9
    number(2711, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(871, 1.0f),                  // Mb3AmpO Output Level band 9
};

constexpr PresetStep kMultibandCompressor3Mb3Thre9113_839[90] = {
    number(893, 9113.839f),             // Mb3Thre Threshold level band 1
    number(943, 0.0f),                  // Si2Knee Knee band 1
    number(953, 14251.628f),            // Mb3Gat Gate level band 1
    number(963, 54641.3f),              // Mb3Lim Limit level band 1
    flag(3647, 0),                      // M4LBC Limit before compress band 1
    number(2703, 500.0f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(863, 0.79f),                 // Mb3AmpO Output Level band 1
    number(894, 11496.291f),            // Mb3Thre Threshold level band 2
    number(944, 0.0f),                  // Si2Knee Knee band 2
    number(954, 14375.268f),            // Mb3Gat Gate level band 2
    number(964, 76240.39f),             // Mb3Lim Limit level band 2
    flag(3648, 0),                      // M4LBC Limit before compress band 2
    number(2704, 500.0f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(864, 1.09f),                 // Mb3AmpO Output Level band 2
    number(895, 9176.406f),             // Mb3Thre Threshold level band 3
    number(945, 0.0f),                  // Si2Knee Knee band 3
    number(955, 14181.269f),            // Mb3Gat Gate level band 3
    number(965, 61683.676f),            // Mb3Lim Limit level band 3
    flag(3649, 0),                      // M4LBC Limit before compress band 3
    number(2705, 500.0f),               // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(865, 1.14f),                 // Mb3AmpO Output Level band 3
    number(896, 10240.572f),            // Mb3Thre Threshold level band 4
    number(946, 0.0f),                  // Si2Knee Knee band 4
    number(956, 13310.26f),             // Mb3Gat Gate level band 4
    number(966, 64065.734f),            // Mb3Lim Limit level band 4
    flag(3650, 0),                      // M4LBC Limit before compress band 4
    number(2706, 18.464346f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(866, 1.14f),                 // Mb3AmpO Output Level band 4
    number(897, 10589.72f),             // Mb3Thre Threshold level band 5
    number(947, 0.0f),                  // Si2Knee Knee band 5
    number(957, 1.6268517f),            // Mb3Gat Gate level band 5
    number(967, 57566.285f),            // Mb3Lim Limit level band 5
    flag(3651, 0),                      // M4LBC Limit before compress band 5
    number(2707, 5.319415f),            // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(867, 1.34f),                 // Mb3AmpO Output Level band 5
    number(898, 11496.274f),            // Mb3Thre Threshold level band 6
    number(948, 0.0f),                  // Si2Knee Knee band 6
    number(958, 10454.182f),            // Mb3Gat Gate level band 6
    number(968, 47207.227f),            // Mb3Lim Limit level band 6
    flag(3652, 0),                      // M4LBC Limit before compress band 6
    number(2708, 2.1789956f),           // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(868, 1.25f),                 // Mb3AmpO Output Level band 6
    number(899, 8192.0f),               // Mb3Thre Threshold level band 7
    number(949, 10.0f),                 // Si2Knee Knee band 7
    number(959, 512.19507f),            // Mb3Gat Gate level band 7
    number(969, 2097152.0f),            // Mb3Lim Limit level band 7
    flag(3653, 0),                      // M4LBC Limit before compress band 7
    number(2709, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(869, 1.0f),                  // Mb3AmpO Output Level band 7
    number(900, 8192.0f),               // Mb3Thre Threshold level band 8
    number(950, 10.0f),                 // Si2Knee Knee band 8
    number(960, 512.0f),                // Mb3Gat Gate level band 8
    number(970, 2097152.0f),            // Mb3Lim Limit level band 8
    flag(3654, 0),                      // M4LBC Limit before compress band 8
    number(2710, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(870, 1.0f),                  // Mb3AmpO Output Level band 8
    number(901, 8197.182f),             // Mb3Thre Threshold level band 9
    number(951, 10.0f),                 // Si2Knee Knee band 9
    number(961, 512.0f),                // Mb3Gat Gate level band 9
    number(971, 2097152.0f),            // Mb3Lim Limit level band 9
    flag(3655, 0),                      // M4LBC Limit before compress band 9
    number(2711, 70.0f),                // Mb3LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(871, 1.0f),                  // Mb3AmpO Output Level band 9
    number(2460, 3.5f),                 // MbAtGa Attack Gamma band 1
    number(2470, 7.04f),                // MbRlGa Release Gamma band 1
    number(2495, 1.6f),                 // Si2UpTr Inertia band 1
    number(2718, 0.65f),                // MB3Spri Gass mode band 1
    number(2461, 3.2f),                 // MbAtGa Attack Gamma band 2
    number(2471, 7.1f),                 // MbRlGa Release Gamma band 2
    number(2496, 0.3f),                 // Si2UpTr Inertia band 2
    number(2719, 0.61f),                // MB3Spri Gass mode band 2
    number(2462, 3.65f),                // MbAtGa Attack Gamma band 3
    number(2472, 10.0f),                // MbRlGa Release Gamma band 3
    number(2497, 0.2f),                 // Si2UpTr Inertia band 3
    number(2720, 0.2f),                 // MB3Spri Gass mode band 3
    number(2463, 3.9f),                 // MbAtGa Attack Gamma band 4
    number(2473, 10.0f),                // MbRlGa Release Gamma band 4
    number(2498, 0.2f),                 // Si2UpTr Inertia band 4
    number(2721, 0.2f),                 // MB3Spri Gass mode band 4
    number(2464, 4.6f),                 // MbAtGa Attack Gamma band 5
    number(2474, 10.0f),                // MbRlGa Release Gamma band 5
    number(2499, 0.2f),                 // Si2UpTr Inertia band 5
    number(2722, 0.05f),                // MB3Spri Gass mode band 5
    number(2465, 4.8f),                 // MbAtGa Attack Gamma band 6
    number(2475, 10.0f),                // MbRlGa Release Gamma band 6
    number(2500, 2.0f),                 // Si2UpTr Inertia band 6
    number(2723, 0.1f),                 // MB3Spri Gass mode band 6
    number(2466, 1.0f),                 // MbAtGa Attack Gamma band 7
    number(2476, 1.0f),                 // MbRlGa Release Gamma band 7
    number(2501, 0.0f),                 // Si2UpTr Inertia band 7
};

constexpr PresetStep kMultibandCompressor3MbAtGa1[81] = {
    number(2460, 1.0f),                 // MbAtGa Attack Gamma band 1
    number(2470, 1.0f),                 // MbRlGa Release Gamma band 1
    number(2495, 0.36f),                // Si2UpTr Inertia band 1
    number(2718, 0.1f),                 // MB3Spri Gass mode band 1
    number(2461, 1.0f),                 // MbAtGa Attack Gamma band 2
    number(2471, 1.0f),                 // MbRlGa Release Gamma band 2
    number(2496, 0.36f),                // Si2UpTr Inertia band 2
    number(2719, 0.1f),                 // MB3Spri Gass mode band 2
    number(2462, 1.0f),                 // MbAtGa Attack Gamma band 3
    number(2472, 1.0f),                 // MbRlGa Release Gamma band 3
    number(2497, 0.36f),                // Si2UpTr Inertia band 3
    number(2720, 0.1f),                 // MB3Spri Gass mode band 3
    number(2463, 1.0f),                 // MbAtGa Attack Gamma band 4
    number(2473, 1.0f),                 // MbRlGa Release Gamma band 4
    number(2498, 0.36f),                // Si2UpTr Inertia band 4
    number(2721, 0.1f),                 // MB3Spri Gass mode band 4
    number(2464, 1.0f),                 // MbAtGa Attack Gamma band 5
    number(2474, 1.0f),                 // MbRlGa Release Gamma band 5
    number(2499, 0.36f),                // Si2UpTr Inertia band 5
    number(2722, 0.1f),                 // MB3Spri Gass mode band 5
    number(2465, 1.0f),                 // MbAtGa Attack Gamma band 6
    number(2475, 1.0f),                 // MbRlGa Release Gamma band 6
    number(2500, 0.0f),                 // Si2UpTr Inertia band 6
    number(2723, 0.0f),                 // MB3Spri Gass mode band 6
    number(2466, 1.0f),                 // MbAtGa Attack Gamma band 7
    number(2476, 1.0f),                 // MbRlGa Release Gamma band 7
    number(2501, 0.0f),                 // Si2UpTr Inertia band 7
    number(2724, 0.0f),                 // MB3Spri Gass mode band 7
    number(2467, 1.0f),                 // MbAtGa Attack Gamma band 8
    number(2477, 1.0f),                 // MbRlGa Release Gamma band 8
    number(2502, 0.0f),                 // Si2UpTr Inertia band 8
    number(2725, 0.0f),                 // MB3Spri Gass mode band 8
    number(2468, 1.0f),                 // MbAtGa Attack Gamma band 9
    number(2478, 1.0f),                 // MbRlGa Release Gamma band 9
    number(2503, 0.0f),                 // Si2UpTr Inertia band 9
    number(2726, 0.0f),                 // MB3Spri Gass mode band 9
    flag(1810, 0),                      // Mb3FAOn Fast Attack enabled band 1
    number(1820, 1.2978363f),           // Mb3FARat Fast Attack Ratio band 1
    number(1830, 1.5f),                 // Mb3FAttF Fast Attack band 1
    number(1840, 1.0f),                 // Mb3FRelF Fast Release speedup band 1
    number(1856, 4.0f),                 // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 0),                      // Mb3FAOn Fast Attack enabled band 2
    number(1821, 1.3024449f),           // Mb3FARat Fast Attack Ratio band 2
    number(1831, 1.5f),                 // Mb3FAttF Fast Attack band 2
    number(1841, 1.0f),                 // Mb3FRelF Fast Release speedup band 2
    number(1857, 4.0f),                 // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 0),                      // Mb3FAOn Fast Attack enabled band 3
    number(1822, 1.3024449f),           // Mb3FARat Fast Attack Ratio band 3
    number(1832, 1.5f),                 // Mb3FAttF Fast Attack band 3
    number(1842, 1.0f),                 // Mb3FRelF Fast Release speedup band 3
    number(1858, 4.0f),                 // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 0),                      // Mb3FAOn Fast Attack enabled band 4
    number(1823, 1.3028039f),           // Mb3FARat Fast Attack Ratio band 4
    number(1833, 1.5f),                 // Mb3FAttF Fast Attack band 4
    number(1843, 1.0f),                 // Mb3FRelF Fast Release speedup band 4
    number(1859, 4.0f),                 // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 0),                      // Mb3FAOn Fast Attack enabled band 5
    number(1824, 1.2990246f),           // Mb3FARat Fast Attack Ratio band 5
    number(1834, 1.5f),                 // Mb3FAttF Fast Attack band 5
    number(1844, 1.0f),                 // Mb3FRelF Fast Release speedup band 5
    number(1860, 4.0f),                 // Mb3FMin Loud burst minimum drop band 5
    flag(1815, 0),                      // Mb3FAOn Fast Attack enabled band 6
    number(1825, 2.0f),                 // Mb3FARat Fast Attack Ratio band 6
    number(1835, 1.5f),                 // Mb3FAttF Fast Attack band 6
    number(1845, 1.0f),                 // Mb3FRelF Fast Release speedup band 6
    number(1861, 4.0f),                 // Mb3FMin Loud burst minimum drop band 6
    flag(1816, 0),                      // Mb3FAOn Fast Attack enabled band 7
    number(1826, 2.0f),                 // Mb3FARat Fast Attack Ratio band 7
    number(1836, 1.5f),                 // Mb3FAttF Fast Attack band 7
    number(1846, 1.0f),                 // Mb3FRelF Fast Release speedup band 7
    number(1862, 4.0f),                 // Mb3FMin Loud burst minimum drop band 7
    flag(1817, 0),                      // Mb3FAOn Fast Attack enabled band 8
    number(1827, 2.0f),                 // Mb3FARat Fast Attack Ratio band 8
    number(1837, 1.5f),                 // Mb3FAttF Fast Attack band 8
    number(1847, 1.0f),                 // Mb3FRelF Fast Release speedup band 8
    number(1863, 4.0f),                 // Mb3FMin Loud burst minimum drop band 8
    flag(1818, 0),                      // Mb3FAOn Fast Attack enabled band 9
    number(1828, 2.0f),                 // Mb3FARat Fast Attack Ratio band 9
    number(1838, 1.5f),                 // Mb3FAttF Fast Attack band 9
    number(1848, 1.0f),                 // Mb3FRelF Fast Release speedup band 9
    number(1864, 4.0f),                 // Mb3FMin Loud burst minimum drop band 9
};

constexpr PresetStep kMultibandCompressor3MbAtGa1V2[36] = {
    number(2460, 1.0f),                 // MbAtGa Attack Gamma band 1
    number(2470, 1.0f),                 // MbRlGa Release Gamma band 1
    number(2495, 0.0f),                 // Si2UpTr Inertia band 1
    number(2718, 0.0f),                 // MB3Spri Gass mode band 1
    number(2461, 1.0f),                 // MbAtGa Attack Gamma band 2
    number(2471, 1.0f),                 // MbRlGa Release Gamma band 2
    number(2496, 0.0f),                 // Si2UpTr Inertia band 2
    number(2719, 0.0f),                 // MB3Spri Gass mode band 2
    number(2462, 1.0f),                 // MbAtGa Attack Gamma band 3
    number(2472, 1.0f),                 // MbRlGa Release Gamma band 3
    number(2497, 0.0f),                 // Si2UpTr Inertia band 3
    number(2720, 0.0f),                 // MB3Spri Gass mode band 3
    number(2463, 1.0f),                 // MbAtGa Attack Gamma band 4
    number(2473, 1.0f),                 // MbRlGa Release Gamma band 4
    number(2498, 0.0f),                 // Si2UpTr Inertia band 4
    number(2721, 0.0f),                 // MB3Spri Gass mode band 4
    number(2464, 1.0f),                 // MbAtGa Attack Gamma band 5
    number(2474, 1.0f),                 // MbRlGa Release Gamma band 5
    number(2499, 0.0f),                 // Si2UpTr Inertia band 5
    number(2722, 0.0f),                 // MB3Spri Gass mode band 5
    number(2465, 1.0f),                 // MbAtGa Attack Gamma band 6
    number(2475, 1.0f),                 // MbRlGa Release Gamma band 6
    number(2500, 0.0f),                 // Si2UpTr Inertia band 6
    number(2723, 0.0f),                 // MB3Spri Gass mode band 6
    number(2466, 1.0f),                 // MbAtGa Attack Gamma band 7
    number(2476, 1.0f),                 // MbRlGa Release Gamma band 7
    number(2501, 0.0f),                 // Si2UpTr Inertia band 7
    number(2724, 0.0f),                 // MB3Spri Gass mode band 7
    number(2467, 1.0f),                 // MbAtGa Attack Gamma band 8
    number(2477, 1.0f),                 // MbRlGa Release Gamma band 8
    number(2502, 0.0f),                 // Si2UpTr Inertia band 8
    number(2725, 0.0f),                 // MB3Spri Gass mode band 8
    number(2468, 1.0f),                 // MbAtGa Attack Gamma band 9
    number(2478, 1.0f),                 // MbRlGa Release Gamma band 9
    number(2503, 0.0f),                 // Si2UpTr Inertia band 9
    number(2726, 0.0f),                 // MB3Spri Gass mode band 9
};

constexpr PresetStep kMultibandCompressor3MbAtGa1V3[39] = {
    number(2467, 1.0f),                 // MbAtGa Attack Gamma band 8
    number(2477, 1.0f),                 // MbRlGa Release Gamma band 8
    number(2502, 0.0f),                 // Si2UpTr Inertia band 8
    number(2725, 0.0f),                 // MB3Spri Gass mode band 8
    number(2468, 1.0f),                 // MbAtGa Attack Gamma band 9
    number(2478, 1.0f),                 // MbRlGa Release Gamma band 9
    number(2503, 0.0f),                 // Si2UpTr Inertia band 9
    number(2726, 0.0f),                 // MB3Spri Gass mode band 9
    flag(1810, 1),                      // Mb3FAOn Fast Attack enabled band 1
    number(1820, 2.0f),                 // Mb3FARat Fast Attack Ratio band 1
    number(1830, 1.5f),                 // Mb3FAttF Fast Attack band 1
    number(1840, 1.0f),                 // Mb3FRelF Fast Release speedup band 1
    number(1856, 4.0f),                 // Mb3FMin Loud burst minimum drop band 1
    flag(1811, 1),                      // Mb3FAOn Fast Attack enabled band 2
    number(1821, 2.0f),                 // Mb3FARat Fast Attack Ratio band 2
    number(1831, 1.5f),                 // Mb3FAttF Fast Attack band 2
    number(1841, 1.0f),                 // Mb3FRelF Fast Release speedup band 2
    number(1857, 4.0f),                 // Mb3FMin Loud burst minimum drop band 2
    flag(1812, 1),                      // Mb3FAOn Fast Attack enabled band 3
    number(1822, 8.0f),                 // Mb3FARat Fast Attack Ratio band 3
    number(1832, 0.0f),                 // Mb3FAttF Fast Attack band 3
    number(1842, 1.0f),                 // Mb3FRelF Fast Release speedup band 3
    number(1858, 16.0f),                // Mb3FMin Loud burst minimum drop band 3
    flag(1813, 1),                      // Mb3FAOn Fast Attack enabled band 4
    number(1823, 2.0f),                 // Mb3FARat Fast Attack Ratio band 4
    number(1833, 1.5f),                 // Mb3FAttF Fast Attack band 4
    number(1843, 1.0f),                 // Mb3FRelF Fast Release speedup band 4
    number(1859, 4.0f),                 // Mb3FMin Loud burst minimum drop band 4
    flag(1814, 1),                      // Mb3FAOn Fast Attack enabled band 5
    number(1824, 2.0f),                 // Mb3FARat Fast Attack Ratio band 5
    number(1834, 1.5f),                 // Mb3FAttF Fast Attack band 5
    number(1844, 1.0f),                 // Mb3FRelF Fast Release speedup band 5
    number(1860, 4.0f),                 // Mb3FMin Loud burst minimum drop band 5
    flag(1815, 1),                      // Mb3FAOn Fast Attack enabled band 6
    number(1825, 2.0f),                 // Mb3FARat Fast Attack Ratio band 6
    number(1835, 1.5f),                 // Mb3FAttF Fast Attack band 6
    number(1845, 1.0f),                 // Mb3FRelF Fast Release speedup band 6
    number(1861, 4.0f),                 // Mb3FMin Loud burst minimum drop band 6
    flag(1816, 1),                      // Mb3FAOn Fast Attack enabled band 7
};

constexpr PresetStep kMultibandCompressor3MbAtGa1V4[13] = {
    number(2460, 1.0f),                 // MbAtGa Attack Gamma band 1
    number(2470, 1.0f),                 // MbRlGa Release Gamma band 1
    number(2495, 0.0f),                 // Si2UpTr Inertia band 1
    number(2718, 0.0f),                 // MB3Spri Gass mode band 1
    number(2461, 1.0f),                 // MbAtGa Attack Gamma band 2
    number(2471, 1.0f),                 // MbRlGa Release Gamma band 2
    number(2496, 0.0f),                 // Si2UpTr Inertia band 2
    number(2719, 0.0f),                 // MB3Spri Gass mode band 2
    number(2462, 1.0f),                 // MbAtGa Attack Gamma band 3
    number(2472, 1.0f),                 // MbRlGa Release Gamma band 3
    number(2497, 0.0f),                 // Si2UpTr Inertia band 3
    number(2720, 0.0f),                 // MB3Spri Gass mode band 3
    number(2463, 1.0f),                 // MbAtGa Attack Gamma band 4
};

constexpr PresetStep kMultibandCompressor3MbAtGa1_2[24] = {
    number(2460, 1.2f),                 // MbAtGa
    number(2470, 1.4f),                 // MbRlGa
    number(2495, 0.0f),                 // Si2UpTr
    number(2718, 0.41f),                // MB3Spri
    number(2461, 1.05f),                // MbAtGa
    number(2471, 1.0f),                 // MbRlGa
    number(2496, 0.5f),                 // Si2UpTr
    number(2719, 0.4f),                 // MB3Spri
    number(2462, 1.2f),                 // MbAtGa
    number(2472, 1.0f),                 // MbRlGa
    number(2497, 0.4f),                 // Si2UpTr
    number(2720, 0.47f),                // MB3Spri
    number(2463, 1.31f),                // MbAtGa
    number(2473, 1.0f),                 // MbRlGa
    number(2498, 0.5f),                 // Si2UpTr
    number(2721, 0.44f),                // MB3Spri
    number(2464, 1.25f),                // MbAtGa
    number(2474, 1.0f),                 // MbRlGa
    number(2499, 1.2f),                 // Si2UpTr
    number(2722, 0.31f),                // MB3Spri
    number(2465, 1.5f),                 // MbAtGa
    number(2475, 1.2f),                 // MbRlGa
    number(2500, 1.8f),                 // Si2UpTr
    number(2723, 0.27f),                // MB3Spri
};

constexpr PresetStep kMultibandCompressor3MbAtGa3_05[12] = {
    number(2466, 3.05f),                // MbAtGa
    number(2476, 0.5f),                 // MbRlGa
    number(2501, 0.0f),                 // Si2UpTr
    number(2724, 0.0f),                 // MB3Spri
    number(2467, 0.5f),                 // MbAtGa
    number(2477, 0.5f),                 // MbRlGa
    number(2502, 0.0f),                 // Si2UpTr
    number(2725, 0.0f),                 // MB3Spri
    number(2468, 0.5f),                 // MbAtGa
    number(2478, 0.5f),                 // MbRlGa
    number(2503, 0.0f),                 // Si2UpTr
    number(2726, 0.0f),                 // MB3Spri
};

constexpr PresetStep kMultibandCompressor3MbAtGa3_5[36] = {
    number(2460, 3.5f),                 // MbAtGa Attack Gamma band 1
    number(2470, 0.85f),                // MbRlGa Release Gamma band 1
    number(2495, 2.0f),                 // Si2UpTr Inertia band 1
    number(2718, 1.0f),                 // MB3Spri Gass mode band 1
    number(2461, 4.04f),                // MbAtGa Attack Gamma band 2
    number(2471, 0.55f),                // MbRlGa Release Gamma band 2
    number(2496, 1.35f),                // Si2UpTr Inertia band 2
    number(2719, 0.85f),                // MB3Spri Gass mode band 2
    number(2462, 5.0f),                 // MbAtGa Attack Gamma band 3
    number(2472, 0.55f),                // MbRlGa Release Gamma band 3
    number(2497, 1.35f),                // Si2UpTr Inertia band 3
    number(2720, 0.6f),                 // MB3Spri Gass mode band 3
    number(2463, 2.36f),                // MbAtGa Attack Gamma band 4
    number(2473, 0.7f),                 // MbRlGa Release Gamma band 4
    number(2498, 1.1f),                 // Si2UpTr Inertia band 4
    number(2721, 0.48f),                // MB3Spri Gass mode band 4
    number(2464, 1.8f),                 // MbAtGa Attack Gamma band 5
    number(2474, 0.6f),                 // MbRlGa Release Gamma band 5
    number(2499, 1.2f),                 // Si2UpTr Inertia band 5
    number(2722, 0.39f),                // MB3Spri Gass mode band 5
    number(2465, 1.3f),                 // MbAtGa Attack Gamma band 6
    number(2475, 0.55f),                // MbRlGa Release Gamma band 6
    number(2500, 1.36f),                // Si2UpTr Inertia band 6
    number(2723, 0.28f),                // MB3Spri Gass mode band 6
    number(2466, 1.2f),                 // MbAtGa Attack Gamma band 7
    number(2476, 0.6f),                 // MbRlGa Release Gamma band 7
    number(2501, 1.45f),                // Si2UpTr Inertia band 7
    number(2724, 0.24f),                // MB3Spri Gass mode band 7
    number(2467, 4.0f),                 // MbAtGa Attack Gamma band 8
    number(2477, 1.0f),                 // MbRlGa Release Gamma band 8
    number(2502, 0.0f),                 // Si2UpTr Inertia band 8
    number(2725, 0.0f),                 // MB3Spri Gass mode band 8
    number(2468, 4.0f),                 // MbAtGa Attack Gamma band 9
    number(2478, 4.0f),                 // MbRlGa Release Gamma band 9
    number(2503, 0.0f),                 // Si2UpTr Inertia band 9
    number(2726, 0.0f),                 // MB3Spri Gass mode band 9
};

constexpr PresetStep kMultibandCompressor3MbAtGa4[8] = {
    number(2467, 4.0f),                 // MbAtGa Attack Gamma band 8
    number(2477, 1.0f),                 // MbRlGa Release Gamma band 8
    number(2502, 0.0f),                 // Si2UpTr Inertia band 8
    number(2725, 0.0f),                 // MB3Spri Gass mode band 8
    number(2468, 4.0f),                 // MbAtGa Attack Gamma band 9
    number(2478, 4.0f),                 // MbRlGa Release Gamma band 9
    number(2503, 0.0f),                 // Si2UpTr Inertia band 9
    number(2726, 0.0f),                 // MB3Spri Gass mode band 9
};

constexpr PresetStep kMultibandCompressor3M4NSlAuROnV2[6] = {
    flag(3763, 1),                      // M4NSlAuR Auto Fix Release Shape band 8
    number(3098, 1.0f),                 // M4NSlowR Release Shape band 8
    number(3108, 0.0f),                 // M4RSlow Release Oil Temperature Effect band 8
    number(3118, 0.025f),               // M4RTSpd Release Oil Temperature Rise Speed band 8
    number(3128, 0.0f),                 // M4RNonL Exponential Release band 8
    number(3089, 50.0f),                // M4RThres Max Release Speed band 9
};

constexpr PresetStep kMultibandCompressor3MbAtGa4_15[24] = {
    number(2460, 4.15f),                // MbAtGa
    number(2470, 1.0f),                 // MbRlGa
    number(2495, 0.2f),                 // Si2UpTr
    number(2718, 0.5f),                 // MB3Spri
    number(2461, 2.9f),                 // MbAtGa
    number(2471, 1.0f),                 // MbRlGa
    number(2496, 0.5f),                 // Si2UpTr
    number(2719, 0.66f),                // MB3Spri
    number(2462, 1.6f),                 // MbAtGa
    number(2472, 1.0f),                 // MbRlGa
    number(2497, 0.2f),                 // Si2UpTr
    number(2720, 0.55f),                // MB3Spri
    number(2463, 1.7f),                 // MbAtGa
    number(2473, 1.0f),                 // MbRlGa
    number(2498, 0.2f),                 // Si2UpTr
    number(2721, 0.45f),                // MB3Spri
    number(2464, 2.0f),                 // MbAtGa
    number(2474, 1.0f),                 // MbRlGa
    number(2499, 0.3f),                 // Si2UpTr
    number(2722, 0.67f),                // MB3Spri
    number(2465, 1.9f),                 // MbAtGa
    number(2475, 1.0f),                 // MbRlGa
    number(2500, 0.6f),                 // Si2UpTr
    number(2723, 0.73f),                // MB3Spri
};

constexpr PresetStep kMultibandCompressor3MbRlGa1[23] = {
    number(2473, 1.0f),                 // MbRlGa Release Gamma band 4
    number(2498, 0.0f),                 // Si2UpTr Inertia band 4
    number(2721, 0.0f),                 // MB3Spri Gass mode band 4
    number(2464, 1.0f),                 // MbAtGa Attack Gamma band 5
    number(2474, 1.0f),                 // MbRlGa Release Gamma band 5
    number(2499, 0.0f),                 // Si2UpTr Inertia band 5
    number(2722, 0.0f),                 // MB3Spri Gass mode band 5
    number(2465, 1.0f),                 // MbAtGa Attack Gamma band 6
    number(2475, 1.0f),                 // MbRlGa Release Gamma band 6
    number(2500, 0.0f),                 // Si2UpTr Inertia band 6
    number(2723, 0.0f),                 // MB3Spri Gass mode band 6
    number(2466, 1.0f),                 // MbAtGa Attack Gamma band 7
    number(2476, 1.0f),                 // MbRlGa Release Gamma band 7
    number(2501, 0.0f),                 // Si2UpTr Inertia band 7
    number(2724, 0.0f),                 // MB3Spri Gass mode band 7
    number(2467, 1.0f),                 // MbAtGa Attack Gamma band 8
    number(2477, 1.0f),                 // MbRlGa Release Gamma band 8
    number(2502, 0.0f),                 // Si2UpTr Inertia band 8
    number(2725, 0.0f),                 // MB3Spri Gass mode band 8
    number(2468, 1.0f),                 // MbAtGa Attack Gamma band 9
    number(2478, 1.0f),                 // MbRlGa Release Gamma band 9
    number(2503, 0.0f),                 // Si2UpTr Inertia band 9
    number(2726, 0.0f),                 // MB3Spri Gass mode band 9
};

constexpr PresetStep kMultibandCompressor3Si2Ups0_001[14] = {
    number(929, 0.001f),                // Si2Ups
    number(939, 0.0f),                  // Si2Brak
    number(840, 19500.0f),              // Mb3Frq08
    number(910, 1000.0f),               // Si2Rat
    number(920, 0.0f),                  // Si2Dwn
    number(930, 0.001f),                // Si2Ups
    number(940, 0.0f),                  // Si2Brak
    number(841, 21750.0f),              // Mb3Frq09
    number(911, 1000.0f),               // Si2Rat
    number(921, 0.0f),                  // Si2Dwn
    number(931, 0.001001409f),          // Si2Ups
    number(941, 0.0f),                  // Si2Brak
    number(893, 19909.926f),            // Mb3Thre
    number(943, 0.0f),                  // Si2Knee
};

constexpr PresetStep kMultibandCompressor3Si2Ups0_001V2[7] = {
    number(930, 0.001f),                // Si2Ups Release (time to rise 10 dB in ms) band 8
    number(940, 0.0f),                  // Si2Brak Soft release start band 8
    number(841, 21000.0f),              // Mb3Frq09 Center frequency band 9
    number(911, 1000.0f),               // Si2Rat Ratio band 9
    number(921, 8.1278e-05f),           // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(931, 0.001f),                // Si2Ups Release (time to rise 10 dB in ms) band 9
    number(941, 0.0f),                  // Si2Brak Soft release start band 9
};

constexpr PresetStep kMultibandCompressor3Z12MbAtGa0_5[3] = {
    number(2466, 0.5f),                 // MbAtGa Attack Gamma band 7
    number(2476, 1.5f),                 // MbRlGa Release Gamma band 7
    number(2501, 2.0f),                 // Si2UpTr Inertia band 7
};

constexpr PresetStep kMultibandCompressor3Z13MB3Spri0[1] = {
    number(2724, 0.0f),                 // MB3Spri Gass mode band 7
};

constexpr PresetStep kMultibandCompressor3Z14MbAtGa0_5[3] = {
    number(2467, 0.5f),                 // MbAtGa Attack Gamma band 8
    number(2477, 1.5f),                 // MbRlGa Release Gamma band 8
    number(2502, 2.0f),                 // Si2UpTr Inertia band 8
};

constexpr PresetStep kMultibandCompressor3Z15MB3Spri0[1] = {
    number(2725, 0.0f),                 // MB3Spri Gass mode band 8
};

constexpr PresetStep kMultibandCompressor3Z16MbAtGa0_5[3] = {
    number(2468, 0.5f),                 // MbAtGa Attack Gamma band 9
    number(2478, 1.5f),                 // MbRlGa Release Gamma band 9
    number(2503, 2.0f),                 // Si2UpTr Inertia band 9
};

constexpr PresetStep kMultibandCompressor3Z24Mb3Steep32[25] = {
    number(993, 32.0f),                 // Mb3Steep Steepness right band 1
    number(2771, 0.83f),                // Mb3FlatV Flat band tops value band 1
    number(984, 32.0f),                 // Mb3Steep Steepness left band 2
    number(994, 32.0f),                 // Mb3Steep Steepness right band 2
    number(2772, 0.79f),                // Mb3FlatV Flat band tops value band 2
    number(985, 32.0f),                 // Mb3Steep Steepness left band 3
    number(995, 32.0f),                 // Mb3Steep Steepness right band 3
    number(2773, 0.79f),                // Mb3FlatV Flat band tops value band 3
    number(986, 32.0f),                 // Mb3Steep Steepness left band 4
    number(996, 32.0f),                 // Mb3Steep Steepness right band 4
    number(2774, 0.79f),                // Mb3FlatV Flat band tops value band 4
    number(987, 32.0f),                 // Mb3Steep Steepness left band 5
    number(997, 32.0f),                 // Mb3Steep Steepness right band 5
    number(2775, 0.79f),                // Mb3FlatV Flat band tops value band 5
    number(988, 32.0f),                 // Mb3Steep Steepness left band 6
    number(998, 32.0f),                 // Mb3Steep Steepness right band 6
    number(2776, 0.79f),                // Mb3FlatV Flat band tops value band 6
    number(989, 32.0f),                 // Mb3Steep Steepness left band 7
    number(999, 32.0f),                 // Mb3Steep Steepness right band 7
    number(2777, 0.79f),                // Mb3FlatV Flat band tops value band 7
    number(990, 32.0f),                 // Mb3Steep Steepness left band 8
    number(1000, 32.0f),                // Mb3Steep Steepness right band 8
    number(2778, 0.79f),                // Mb3FlatV Flat band tops value band 8
    number(991, 32.0f),                 // Mb3Steep Steepness left band 9
    number(2779, 0.83f),                // Mb3FlatV Flat band tops value band 9
};

constexpr PresetStep kMultibandCompressor3Z26Mb3Coup0[3] = {
    number(2882, 0.0f),                 // Mb3Coup Band 1 coupling to band 2
    number(2883, 0.0f),                 // Mb3Coup Band 1 coupling to band 3
    number(2884, 0.0f),                 // Mb3Coup Band 1 coupling to band 4
};

constexpr PresetStep kMultibandCompressor3Z27Mb3Coup0[7] = {
    number(2885, 0.0f),                 // Mb3Coup Band 1 coupling to band 5
    number(2886, 0.0f),                 // Mb3Coup Band 1 coupling to band 6
    number(2887, 0.0f),                 // Mb3Coup Band 1 coupling to band 7
    number(2888, 0.0f),                 // Mb3Coup Band 1 coupling to band 8
    number(2889, 0.0f),                 // Mb3Coup Band 1 coupling to band 9
    flag(2981, 1),                      // Mb3CoupA Band 1 coupling automatic
    flag(2991, 1),                      // Mb3CoupN Band 1 coupling normalize
};

constexpr PresetStep kMultibandCompressor3Z32Mb3Look0[11] = {
    number(1874, 0.0f),                 // Mb3Look
    number(2514, 0.03f),                // Mb3LimD
    number(861, 0.0f),                  // Mb3ChSe
    text(881, "Peak"),                  // Mb3Dete
    number(891, 1.0f),                  // Mb3FB
    number(1875, 0.0f),                 // Mb3Look
    number(2515, 0.03f),                // Mb3LimD
    number(2661, 40.0f),                // MB3RmsBS
    number(2671, 1.5678f),              // MB3PkBV
    number(2681, 160.0f),               // MB3PkBS
    number(2691, 3.0f),                 // MB3PkBP
};

constexpr PresetStep kMultibandCompressor3Z33MB3RmsBS21_902617[29] = {
    number(2662, 21.902617f),           // MB3RmsBS
    number(2672, 1.5678f),              // MB3PkBV
    number(2682, 160.0f),               // MB3PkBS
    number(2692, 3.0f),                 // MB3PkBP
    number(2663, 9.8404255f),           // MB3RmsBS
    number(2673, 1.5678f),              // MB3PkBV
    number(2683, 160.0f),               // MB3PkBS
    number(2693, 3.0f),                 // MB3PkBP
    number(2664, 5.0085354f),           // MB3RmsBS
    number(2674, 1.5678f),              // MB3PkBV
    number(2684, 160.0f),               // MB3PkBS
    number(2694, 3.0f),                 // MB3PkBP
    number(2665, 3.1550627f),           // MB3RmsBS
    number(2675, 1.5678f),              // MB3PkBV
    number(2685, 160.0f),               // MB3PkBS
    number(2695, 3.0f),                 // MB3PkBP
    number(2666, 2.446093f),            // MB3RmsBS
    number(2676, 0.1f),                 // MB3PkBV
    number(2686, 160.0f),               // MB3PkBS
    number(2696, 5.0f),                 // MB3PkBP
    number(2667, 21.0f),                // MB3RmsBS
    number(2677, 1.5678f),              // MB3PkBV
    number(2687, 160.0f),               // MB3PkBS
    number(2697, 3.0f),                 // MB3PkBP
    number(2668, 2.1437411f),           // MB3RmsBS
    number(2678, 1.5678f),              // MB3PkBV
    number(2688, 160.0f),               // MB3PkBS
    number(2698, 3.0f),                 // MB3PkBP
    number(2669, 2.1232066f),           // MB3RmsBS
};

constexpr PresetStep kMultibandCompressor3Z34MB3PkBV1_5678[3] = {
    number(2679, 1.5678f),              // MB3PkBV
    number(2689, 160.0f),               // MB3PkBS
    number(2699, 3.0f),                 // MB3PkBP
};

constexpr PresetStep kMultibandCompressor3Z45Mb3Coup0[6] = {
    number(2941, 0.0f),                 // Mb3Coup Band 7 coupling to band 1
    number(2942, 0.0f),                 // Mb3Coup Band 7 coupling to band 2
    number(2943, 0.0f),                 // Mb3Coup Band 7 coupling to band 3
    number(2944, 0.0f),                 // Mb3Coup Band 7 coupling to band 4
    number(2945, 0.0f),                 // Mb3Coup Band 7 coupling to band 5
    number(2946, 0.0f),                 // Mb3Coup Band 7 coupling to band 6
};

constexpr PresetStep kMultibandCompressor3Z47Mb3Coup0[4] = {
    number(2953, 0.0f),                 // Mb3Coup Band 8 coupling to band 3
    number(2954, 0.0f),                 // Mb3Coup Band 8 coupling to band 4
    number(2955, 0.0f),                 // Mb3Coup Band 8 coupling to band 5
    number(2956, 0.0f),                 // Mb3Coup Band 8 coupling to band 6
};

constexpr PresetStep kMultibandCompressor3Z50Mb3Coup0[3] = {
    number(2965, 0.0f),                 // Mb3Coup Band 9 coupling to band 5
    number(2966, 0.0f),                 // Mb3Coup Band 9 coupling to band 6
    number(2967, 0.0f),                 // Mb3Coup Band 9 coupling to band 7
};

constexpr PresetStep kMultibandCompressor3Z79Mb3Coup0_25[9] = {
    number(2957, 0.25f),                // Mb3Coup Band 8 coupling to band 7
    number(2958, 1.0f),                 // Mb3Coup Band 8 coupling to band 8
    number(2959, 0.5f),                 // Mb3Coup Band 8 coupling to band 9
    flag(2988, 0),                      // Mb3CoupA Band 8 coupling automatic
    flag(2998, 1),                      // Mb3CoupN Band 8 coupling normalize
    number(2961, 2.306e-6f),            // Mb3Coup Band 9 coupling to band 1
    number(2962, 1.002e-5f),            // Mb3Coup Band 9 coupling to band 2
    number(2963, 4.7615e-5f),           // Mb3Coup Band 9 coupling to band 3
    number(2964, 0.0002744f),           // Mb3Coup Band 9 coupling to band 4
};

constexpr PresetStep kMultibandCompressor5M4AThres50[34] = {
    number(3234, 50.0f),                // M4AThres Max Attack Speed band 8
    flag(3773, 1),                      // M5NSlAuA Auto Fix Attack Shape band 8
    number(3244, 1.0f),                 // M4NSlowA Attack Shape band 8
    number(3254, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3264, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3215, 21000.0f),             // Mb5Frq09 Center frequency band 9
    number(3225, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(3235, 50.0f),                // M4AThres Max Attack Speed band 9
    flag(3774, 1),                      // M5NSlAuA Auto Fix Attack Shape band 9
    number(3245, 1.0f),                 // M4NSlowA Attack Shape band 9
    number(3255, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 9
    number(3265, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 9
    number(3267, 5.625f),               // M5Ups Release (time to rise 10 dB in ms) band 1
    number(3277, 50.0f),                // M5RThres Max Release Speed band 1
    flag(3776, 1),                      // M5NSlAuR Auto Fix Release Shape band 1
    number(3287, 1.0f),                 // M5NSlowR Release Shape band 1
    number(3297, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 1
    number(3307, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 1
    number(3317, 0.0f),                 // M5RNonL Exponential Release band 1
    number(3268, 3.75f),                // M5Ups Release (time to rise 10 dB in ms) band 2
    number(3278, 50.0f),                // M5RThres Max Release Speed band 2
    flag(3777, 1),                      // M5NSlAuR Auto Fix Release Shape band 2
    number(3288, 1.0f),                 // M5NSlowR Release Shape band 2
    number(3298, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 2
    number(3308, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 2
    number(3318, 0.0f),                 // M5RNonL Exponential Release band 2
    number(3269, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 3
    number(3279, 50.0f),                // M5RThres Max Release Speed band 3
    flag(3778, 1),                      // M5NSlAuR Auto Fix Release Shape band 3
    number(3289, 1.0f),                 // M5NSlowR Release Shape band 3
    number(3299, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 3
    number(3309, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 3
    number(3319, 0.0f),                 // M5RNonL Exponential Release band 3
    number(3270, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 4
};

constexpr PresetStep kMultibandCompressor5M4AThres50V2[6] = {
    number(3234, 50.0f),                // M4AThres Max Attack Speed band 8
    flag(3773, 1),                      // M5NSlAuA Auto Fix Attack Shape band 8
    number(3244, 133.24593f),           // M4NSlowA Attack Shape band 8
    number(3254, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3264, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3215, 14763.748f),           // Mb5Frq09 Center frequency band 9
};

constexpr PresetStep kMultibandCompressor5M4GSpd4[6] = {
    number(3657, 4.0f),                 // M4GSpd Release Gate Speed band 1
    number(3667, 0.0f),                 // M4GStp Release Gate Stop band 1
    number(3677, 512.0f),               // M4GSlw Release Gate Slowdown band 1
    number(3658, 4.0f),                 // M4GSpd Release Gate Speed band 2
    number(3668, 0.0f),                 // M4GStp Release Gate Stop band 2
    number(3678, 512.0f),               // M4GSlw Release Gate Slowdown band 2
};

constexpr PresetStep kMultibandCompressor5M4GSpd4V2[44] = {
    number(3659, 4.0f),                 // M4GSpd Release Gate Speed band 3
    number(3669, 0.0f),                 // M4GStp Release Gate Stop band 3
    number(3679, 512.0f),               // M4GSlw Release Gate Slowdown band 3
    number(3660, 4.0f),                 // M4GSpd Release Gate Speed band 4
    number(3670, 0.0f),                 // M4GStp Release Gate Stop band 4
    number(3680, 512.0f),               // M4GSlw Release Gate Slowdown band 4
    number(3661, 4.0f),                 // M4GSpd Release Gate Speed band 5
    number(3671, 0.0f),                 // M4GStp Release Gate Stop band 5
    number(3681, 512.0f),               // M4GSlw Release Gate Slowdown band 5
    number(3662, 4.0f),                 // M4GSpd Release Gate Speed band 6
    number(3672, 0.0f),                 // M4GStp Release Gate Stop band 6
    number(3682, 512.0f),               // M4GSlw Release Gate Slowdown band 6
    number(3663, 4.0f),                 // M4GSpd Release Gate Speed band 7
    number(3673, 0.0f),                 // M4GStp Release Gate Stop band 7
    number(3683, 512.0f),               // M4GSlw Release Gate Slowdown band 7
    number(3664, 4.0f),                 // M4GSpd Release Gate Speed band 8
    number(3674, 0.0f),                 // M4GStp Release Gate Stop band 8
    number(3684, 512.0f),               // M4GSlw Release Gate Slowdown band 8
    number(3665, 4.0f),                 // M4GSpd Release Gate Speed band 9
    number(3675, 0.0f),                 // M4GStp Release Gate Stop band 9
    number(3685, 512.0f),               // M4GSlw Release Gate Slowdown band 9
    number(3736, 1.0f),                 // Mb5Dens Density drive band 1
    number(3327, 8192.0f),              // Mb5Thre Threshold level band 1
    number(3337, 1.0f),                 // Si2Knee Knee band 1
    number(3387, 1.0f),                 // Mb5AmpO Output Level band 1
    number(3737, 1.0f),                 // Mb5Dens Density drive band 2
    number(3328, 8192.0f),              // Mb5Thre Threshold level band 2
    number(3338, 1.0f),                 // Si2Knee Knee band 2
    number(3388, 1.0f),                 // Mb5AmpO Output Level band 2
    number(3738, 1.0f),                 // Mb5Dens Density drive band 3
    number(3329, 8192.0f),              // Mb5Thre Threshold level band 3
    number(3339, 1.0f),                 // Si2Knee Knee band 3
    number(3389, 1.0f),                 // Mb5AmpO Output Level band 3
    number(3739, 1.0f),                 // Mb5Dens Density drive band 4
    number(3330, 8192.0f),              // Mb5Thre Threshold level band 4
    number(3340, 1.0f),                 // Si2Knee Knee band 4
    number(3390, 1.0f),                 // Mb5AmpO Output Level band 4
    number(3740, 1.0f),                 // Mb5Dens Density drive band 5
    number(3331, 8192.0f),              // Mb5Thre Threshold level band 5
    number(3341, 1.0f),                 // Si2Knee Knee band 5
    number(3391, 1.0f),                 // Mb5AmpO Output Level band 5
    number(3741, 1.0f),                 // Mb5Dens Density drive band 6
    number(3332, 8192.0f),              // Mb5Thre Threshold level band 6
    number(3342, 1.0f),                 // Si2Knee Knee band 6
};

constexpr PresetStep kMultibandCompressor5M5RSlow0_1V2[31] = {
    number(3305, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 9
    number(3315, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 9
    number(3325, 0.0f),                 // M5RNonL Exponential Release band 9
    number(3657, 6.0f),                 // M4GSpd Release Gate Speed band 1
    number(3667, 28.11206f),            // M4GStp Release Gate Stop band 1
    number(3677, 2067.6072f),           // M4GSlw Release Gate Slowdown band 1
    number(3658, 6.0f),                 // M4GSpd Release Gate Speed band 2
    number(3668, 28.11206f),            // M4GStp Release Gate Stop band 2
    number(3678, 2059.808f),            // M4GSlw Release Gate Slowdown band 2
    number(3659, 6.0f),                 // M4GSpd Release Gate Speed band 3
    number(3669, 28.11206f),            // M4GStp Release Gate Stop band 3
    number(3679, 1304.929f),            // M4GSlw Release Gate Slowdown band 3
    number(3660, 6.0f),                 // M4GSpd Release Gate Speed band 4
    number(3670, 28.11206f),            // M4GStp Release Gate Stop band 4
    number(3680, 1031.6251f),           // M4GSlw Release Gate Slowdown band 4
    number(3661, 6.0f),                 // M4GSpd Release Gate Speed band 5
    number(3671, 28.11206f),            // M4GStp Release Gate Stop band 5
    number(3681, 752.04913f),           // M4GSlw Release Gate Slowdown band 5
    number(3662, 6.0f),                 // M4GSpd Release Gate Speed band 6
    number(3672, 28.11206f),            // M4GStp Release Gate Stop band 6
    number(3682, 652.6092f),            // M4GSlw Release Gate Slowdown band 6
    number(3663, 6.0f),                 // M4GSpd Release Gate Speed band 7
    number(3673, 28.11206f),            // M4GStp Release Gate Stop band 7
    number(3683, 519.66034f),           // M4GSlw Release Gate Slowdown band 7
    number(3664, 6.0f),                 // M4GSpd Release Gate Speed band 8
    number(3674, 28.11206f),            // M4GStp Release Gate Stop band 8
    number(3684, 410.5643f),            // M4GSlw Release Gate Slowdown band 8
    number(3665, 6.0f),                 // M4GSpd Release Gate Speed band 9
    number(3675, 28.11206f),            // M4GStp Release Gate Stop band 9
    number(3685, 326.45123f),           // M4GSlw Release Gate Slowdown band 9
    number(3736, 1.0f),                 // Mb5Dens Density drive band 1
};

constexpr PresetStep kMultibandCompressor5M5RTSpd0_025[6] = {
    number(3314, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 8
    number(3324, 0.0f),                 // M5RNonL Exponential Release band 8
    number(3275, 1554.9271f),           // M5Ups Release (time to rise 10 dB in ms) band 9
    number(3285, 50.0f),                // M5RThres Max Release Speed band 9
    flag(3784, 1),                      // M5NSlAuR Auto Fix Release Shape band 9
    number(3295, 133.32744f),           // M5NSlowR Release Shape band 9
};

constexpr PresetStep kMultibandCompressor5M5Ups0_001V2[84] = {
    number(3268, 0.001f),               // M5Ups Release (time to rise 10 dB in ms) band 2
    number(3278, 50.0f),                // M5RThres Max Release Speed band 2
    flag(3777, 0),                      // M5NSlAuR Auto Fix Release Shape band 2
    number(3288, 1.0f),                 // M5NSlowR Release Shape band 2
    number(3298, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 2
    number(3308, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 2
    number(3318, 0.0f),                 // M5RNonL Exponential Release band 2
    number(3269, 0.001f),               // M5Ups Release (time to rise 10 dB in ms) band 3
    number(3279, 50.0f),                // M5RThres Max Release Speed band 3
    flag(3778, 0),                      // M5NSlAuR Auto Fix Release Shape band 3
    number(3289, 1.0f),                 // M5NSlowR Release Shape band 3
    number(3299, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 3
    number(3309, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 3
    number(3319, 0.0f),                 // M5RNonL Exponential Release band 3
    number(3270, 0.001f),               // M5Ups Release (time to rise 10 dB in ms) band 4
    number(3280, 50.0f),                // M5RThres Max Release Speed band 4
    flag(3779, 1),                      // M5NSlAuR Auto Fix Release Shape band 4
    number(3290, 1.0f),                 // M5NSlowR Release Shape band 4
    number(3300, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 4
    number(3310, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 4
    number(3320, 0.0f),                 // M5RNonL Exponential Release band 4
    number(3271, 250.0f),               // M5Ups Release (time to rise 10 dB in ms) band 5
    number(3281, 50.0f),                // M5RThres Max Release Speed band 5
    flag(3780, 1),                      // M5NSlAuR Auto Fix Release Shape band 5
    number(3291, 1.0f),                 // M5NSlowR Release Shape band 5
    number(3301, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 5
    number(3311, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 5
    number(3321, 0.0f),                 // M5RNonL Exponential Release band 5
    number(3272, 250.0f),               // M5Ups Release (time to rise 10 dB in ms) band 6
    number(3282, 50.0f),                // M5RThres Max Release Speed band 6
    flag(3781, 1),                      // M5NSlAuR Auto Fix Release Shape band 6
    number(3292, 1.0f),                 // M5NSlowR Release Shape band 6
    number(3302, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 6
    number(3312, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 6
    number(3322, 0.0f),                 // M5RNonL Exponential Release band 6
    number(3273, 250.0f),               // M5Ups Release (time to rise 10 dB in ms) band 7
    number(3283, 50.0f),                // M5RThres Max Release Speed band 7
    flag(3782, 1),                      // M5NSlAuR Auto Fix Release Shape band 7
    number(3293, 1.0f),                 // M5NSlowR Release Shape band 7
    number(3303, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 7
    number(3313, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 7
    number(3323, 0.0f),                 // M5RNonL Exponential Release band 7
    number(3274, 250.0f),               // M5Ups Release (time to rise 10 dB in ms) band 8
    number(3284, 50.0f),                // M5RThres Max Release Speed band 8
    flag(3783, 1),                      // M5NSlAuR Auto Fix Release Shape band 8
    number(3294, 1.0f),                 // M5NSlowR Release Shape band 8
    number(3304, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 8
    number(3314, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 8
    number(3324, 0.0f),                 // M5RNonL Exponential Release band 8
    number(3275, 250.0f),               // M5Ups Release (time to rise 10 dB in ms) band 9
    number(3285, 50.0f),                // M5RThres Max Release Speed band 9
    flag(3784, 1),                      // M5NSlAuR Auto Fix Release Shape band 9
    number(3295, 1.0f),                 // M5NSlowR Release Shape band 9
    number(3305, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 9
    number(3315, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 9
    number(3325, 0.0f),                 // M5RNonL Exponential Release band 9
    number(3657, 20.0f),                // M4GSpd Release Gate Speed band 1
    number(3667, 0.6738719f),           // M4GStp Release Gate Stop band 1
    number(3677, 0.0f),                 // M4GSlw Release Gate Slowdown band 1
    number(3658, 20.0f),                // M4GSpd Release Gate Speed band 2
    number(3668, 0.6738719f),           // M4GStp Release Gate Stop band 2
    number(3678, 0.0f),                 // M4GSlw Release Gate Slowdown band 2
    number(3659, 20.0f),                // M4GSpd Release Gate Speed band 3
    number(3669, 0.6738719f),           // M4GStp Release Gate Stop band 3
    number(3679, 0.0f),                 // M4GSlw Release Gate Slowdown band 3
    number(3660, 4.0f),                 // M4GSpd Release Gate Speed band 4
    number(3670, 0.0f),                 // M4GStp Release Gate Stop band 4
    number(3680, 512.0f),               // M4GSlw Release Gate Slowdown band 4
    number(3661, 4.0f),                 // M4GSpd Release Gate Speed band 5
    number(3671, 0.0f),                 // M4GStp Release Gate Stop band 5
    number(3681, 512.0f),               // M4GSlw Release Gate Slowdown band 5
    number(3662, 4.0f),                 // M4GSpd Release Gate Speed band 6
    number(3672, 0.0f),                 // M4GStp Release Gate Stop band 6
    number(3682, 512.0f),               // M4GSlw Release Gate Slowdown band 6
    number(3663, 4.0f),                 // M4GSpd Release Gate Speed band 7
    number(3673, 0.0f),                 // M4GStp Release Gate Stop band 7
    number(3683, 512.0f),               // M4GSlw Release Gate Slowdown band 7
    number(3664, 4.0f),                 // M4GSpd Release Gate Speed band 8
    number(3674, 0.0f),                 // M4GStp Release Gate Stop band 8
    number(3684, 512.0f),               // M4GSlw Release Gate Slowdown band 8
    number(3665, 4.0f),                 // M4GSpd Release Gate Speed band 9
    number(3675, 0.0f),                 // M4GStp Release Gate Stop band 9
    number(3685, 512.0f),               // M4GSlw Release Gate Slowdown band 9
    number(3736, 1.0f),                 // Mb5Dens Density drive band 1
};

constexpr PresetStep kMultibandCompressor5Mb5AmpO1[40] = {
    number(3392, 1.0f),                 // Mb5AmpO Output Level band 6
    number(3742, 1.0f),                 // Mb5Dens Density drive band 7
    number(3333, 8192.0f),              // Mb5Thre Threshold level band 7
    number(3343, 1.0f),                 // Si2Knee Knee band 7
    number(3393, 1.0f),                 // Mb5AmpO Output Level band 7
    number(3743, 1.0f),                 // Mb5Dens Density drive band 8
    number(3334, 8192.0f),              // Mb5Thre Threshold level band 8
    number(3344, 1.0f),                 // Si2Knee Knee band 8
    number(3394, 1.0f),                 // Mb5AmpO Output Level band 8
    number(3744, 1.0f),                 // Mb5Dens Density drive band 9
    number(3335, 8192.0f),              // Mb5Thre Threshold level band 9
    number(3345, 1.0f),                 // Si2Knee Knee band 9
    number(3395, 1.0f),                 // Mb5AmpO Output Level band 9
    number(3617, 2097152.0f),           // Mb5Lim Limit level band 1
    number(3607, 4.0f),                 // M5LTIME Limit speed band 1
    flag(3687, 0),                      // M5LBC Limit before compress band 1
    number(3618, 2097152.0f),           // Mb5Lim Limit level band 2
    number(3608, 4.0f),                 // M5LTIME Limit speed band 2
    flag(3688, 0),                      // M5LBC Limit before compress band 2
    number(3619, 2097152.0f),           // Mb5Lim Limit level band 3
    number(3609, 4.0f),                 // M5LTIME Limit speed band 3
    flag(3689, 0),                      // M5LBC Limit before compress band 3
    number(3620, 2097152.0f),           // Mb5Lim Limit level band 4
    number(3610, 4.0f),                 // M5LTIME Limit speed band 4
    flag(3690, 0),                      // M5LBC Limit before compress band 4
    number(3621, 2097152.0f),           // Mb5Lim Limit level band 5
    number(3611, 4.0f),                 // M5LTIME Limit speed band 5
    flag(3691, 0),                      // M5LBC Limit before compress band 5
    number(3622, 2097152.0f),           // Mb5Lim Limit level band 6
    number(3612, 4.0f),                 // M5LTIME Limit speed band 6
    flag(3692, 0),                      // M5LBC Limit before compress band 6
    number(3623, 2097152.0f),           // Mb5Lim Limit level band 7
    number(3613, 4.0f),                 // M5LTIME Limit speed band 7
    flag(3693, 0),                      // M5LBC Limit before compress band 7
    number(3624, 2097152.0f),           // Mb5Lim Limit level band 8
    number(3614, 4.0f),                 // M5LTIME Limit speed band 8
    flag(3694, 0),                      // M5LBC Limit before compress band 8
    number(3625, 2097152.0f),           // Mb5Lim Limit level band 9
    number(3615, 4.0f),                 // M5LTIME Limit speed band 9
    flag(3695, 0),                      // M5LBC Limit before compress band 9
};

constexpr PresetStep kMultibandCompressor5M4NSlowA1[45] = {
    number(3239, 1.0f),                 // M4NSlowA Attack Shape band 3
    number(3249, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 3
    number(3259, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3210, 17250.0f),             // Mb5Frq04 Center frequency band 4
    number(3220, 4.0f),                 // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(3230, 50.0f),                // M4AThres Max Attack Speed band 4
    flag(3769, 1),                      // M5NSlAuA Auto Fix Attack Shape band 4
    number(3240, 1.0f),                 // M4NSlowA Attack Shape band 4
    number(3250, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 4
    number(3260, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 4
    number(3211, 18375.0f),             // Mb5Frq05 Center frequency band 5
    number(3221, 4.0f),                 // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(3231, 50.0f),                // M4AThres Max Attack Speed band 5
    flag(3770, 1),                      // M5NSlAuA Auto Fix Attack Shape band 5
    number(3241, 1.0f),                 // M4NSlowA Attack Shape band 5
    number(3251, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 5
    number(3261, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3212, 19500.0f),             // Mb5Frq06 Center frequency band 6
    number(3222, 4.0f),                 // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(3232, 50.0f),                // M4AThres Max Attack Speed band 6
    flag(3771, 1),                      // M5NSlAuA Auto Fix Attack Shape band 6
    number(3242, 1.0f),                 // M4NSlowA Attack Shape band 6
    number(3252, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 6
    number(3262, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3213, 20625.0f),             // Mb5Frq07 Center frequency band 7
    number(3223, 4.0f),                 // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(3233, 50.0f),                // M4AThres Max Attack Speed band 7
    flag(3772, 1),                      // M5NSlAuA Auto Fix Attack Shape band 7
    number(3243, 1.0f),                 // M4NSlowA Attack Shape band 7
    number(3253, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 7
    number(3263, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 7
    number(3214, 21750.0f),             // Mb5Frq08 Center frequency band 8
    number(3224, 4.0f),                 // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(3234, 50.0f),                // M4AThres Max Attack Speed band 8
    flag(3773, 1),                      // M5NSlAuA Auto Fix Attack Shape band 8
    number(3244, 1.0f),                 // M4NSlowA Attack Shape band 8
    number(3254, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3264, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3215, 22875.0f),             // Mb5Frq09 Center frequency band 9
    number(3225, 4.0f),                 // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(3235, 50.0f),                // M4AThres Max Attack Speed band 9
    flag(3774, 1),                      // M5NSlAuA Auto Fix Attack Shape band 9
    number(3245, 1.0f),                 // M4NSlowA Attack Shape band 9
    number(3255, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 9
    number(3265, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 9
};

constexpr PresetStep kMultibandCompressor5M4Peak1[14] = {
    number(3370, 1.0f),                 // M4Peak Peak mode band 4
    flag(3380, 0),                      // M4B1770 ITU-BS.1770 band 4
    number(3430, 0.0f),                 // M4Ahead Lookahead (ms) band 4
    number(3420, 200.0f),               // M4LPFS Lowpass Filter frequency band 4
    number(3401, 1.0f),                 // Mb5FB Feedback band 5
    number(3411, 1000.0f),              // Mb5Rat Ratio band 5
    number(3351, 1.0f),                 // Mb5ChSe Channel separation band 5
    text(3361, "Peak"),                 // Mb5Dete Detection type band 5
    number(3371, 1.0f),                 // M4Peak Peak mode band 5
    flag(3381, 0),                      // M4B1770 ITU-BS.1770 band 5
    number(3431, 0.0f),                 // M4Ahead Lookahead (ms) band 5
    number(3421, 200.0f),               // M4LPFS Lowpass Filter frequency band 5
    number(3402, 1.0f),                 // Mb5FB Feedback band 6
    number(3412, 1000.0f),              // Mb5Rat Ratio band 6
};

constexpr PresetStep kMultibandCompressor5M5LTIME4[11] = {
    number(3613, 4.0f),                 // M5LTIME Limit speed band 7
    flag(3693, 0),                      // M5LBC Limit before compress band 7
    number(3624, 2097152.0f),           // Mb5Lim Limit level band 8
    number(3614, 4.0f),                 // M5LTIME Limit speed band 8
    flag(3694, 0),                      // M5LBC Limit before compress band 8
    number(3625, 2097152.0f),           // Mb5Lim Limit level band 9
    number(3615, 4.0f),                 // M5LTIME Limit speed band 9
    flag(3695, 0),                      // M5LBC Limit before compress band 9
    number(3397, 1.0f),                 // Mb5FB Feedback band 1
    number(3407, 3.0f),                 // Mb5Rat Ratio band 1
    number(3347, 0.0f),                 // Mb5ChSe Channel separation band 1
};

constexpr PresetStep kMultibandCompressor5M5NSlAuROn[46] = {
    flag(3782, 1),                      // M5NSlAuR Auto Fix Release Shape band 7
    number(3293, 1.0f),                 // M5NSlowR Release Shape band 7
    number(3303, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 7
    number(3313, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 7
    number(3323, 0.0f),                 // M5RNonL Exponential Release band 7
    number(3274, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 8
    number(3284, 50.0f),                // M5RThres Max Release Speed band 8
    flag(3783, 1),                      // M5NSlAuR Auto Fix Release Shape band 8
    number(3294, 1.0f),                 // M5NSlowR Release Shape band 8
    number(3304, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 8
    number(3314, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 8
    number(3324, 0.0f),                 // M5RNonL Exponential Release band 8
    number(3275, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 9
    number(3285, 50.0f),                // M5RThres Max Release Speed band 9
    flag(3784, 1),                      // M5NSlAuR Auto Fix Release Shape band 9
    number(3295, 1.0f),                 // M5NSlowR Release Shape band 9
    number(3305, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 9
    number(3315, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 9
    number(3325, 0.0f),                 // M5RNonL Exponential Release band 9
    number(3657, 4.0f),                 // M4GSpd Release Gate Speed band 1
    number(3667, 0.0f),                 // M4GStp Release Gate Stop band 1
    number(3677, 512.0f),               // M4GSlw Release Gate Slowdown band 1
    number(3658, 4.0f),                 // M4GSpd Release Gate Speed band 2
    number(3668, 0.0f),                 // M4GStp Release Gate Stop band 2
    number(3678, 512.0f),               // M4GSlw Release Gate Slowdown band 2
    number(3659, 4.0f),                 // M4GSpd Release Gate Speed band 3
    number(3669, 0.0f),                 // M4GStp Release Gate Stop band 3
    number(3679, 512.0f),               // M4GSlw Release Gate Slowdown band 3
    number(3660, 4.0f),                 // M4GSpd Release Gate Speed band 4
    number(3670, 0.0f),                 // M4GStp Release Gate Stop band 4
    number(3680, 512.0f),               // M4GSlw Release Gate Slowdown band 4
    number(3661, 4.0f),                 // M4GSpd Release Gate Speed band 5
    number(3671, 0.0f),                 // M4GStp Release Gate Stop band 5
    number(3681, 512.0f),               // M4GSlw Release Gate Slowdown band 5
    number(3662, 4.0f),                 // M4GSpd Release Gate Speed band 6
    number(3672, 0.0f),                 // M4GStp Release Gate Stop band 6
    number(3682, 512.0f),               // M4GSlw Release Gate Slowdown band 6
    number(3663, 4.0f),                 // M4GSpd Release Gate Speed band 7
    number(3673, 0.0f),                 // M4GStp Release Gate Stop band 7
    number(3683, 512.0f),               // M4GSlw Release Gate Slowdown band 7
    number(3664, 4.0f),                 // M4GSpd Release Gate Speed band 8
    number(3674, 0.0f),                 // M4GStp Release Gate Stop band 8
    number(3684, 512.0f),               // M4GSlw Release Gate Slowdown band 8
    number(3665, 4.0f),                 // M4GSpd Release Gate Speed band 9
    number(3675, 0.0f),                 // M4GStp Release Gate Stop band 9
    number(3685, 512.0f),               // M4GSlw Release Gate Slowdown band 9
};

constexpr PresetStep kMultibandCompressor5M5NSlowR1[50] = {
    number(3288, 1.0f),                 // M5NSlowR Release Shape band 2
    number(3298, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 2
    number(3308, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 2
    number(3318, 0.0f),                 // M5RNonL Exponential Release band 2
    number(3269, 250.0f),               // M5Ups Release (time to rise 10 dB in ms) band 3
    number(3279, 50.0f),                // M5RThres Max Release Speed band 3
    flag(3778, 1),                      // M5NSlAuR Auto Fix Release Shape band 3
    number(3289, 1.0f),                 // M5NSlowR Release Shape band 3
    number(3299, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 3
    number(3309, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 3
    number(3319, 0.0f),                 // M5RNonL Exponential Release band 3
    number(3270, 250.0f),               // M5Ups Release (time to rise 10 dB in ms) band 4
    number(3280, 50.0f),                // M5RThres Max Release Speed band 4
    flag(3779, 1),                      // M5NSlAuR Auto Fix Release Shape band 4
    number(3290, 1.0f),                 // M5NSlowR Release Shape band 4
    number(3300, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 4
    number(3310, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 4
    number(3320, 0.0f),                 // M5RNonL Exponential Release band 4
    number(3271, 250.0f),               // M5Ups Release (time to rise 10 dB in ms) band 5
    number(3281, 50.0f),                // M5RThres Max Release Speed band 5
    flag(3780, 1),                      // M5NSlAuR Auto Fix Release Shape band 5
    number(3291, 1.0f),                 // M5NSlowR Release Shape band 5
    number(3301, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 5
    number(3311, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 5
    number(3321, 0.0f),                 // M5RNonL Exponential Release band 5
    number(3272, 250.0f),               // M5Ups Release (time to rise 10 dB in ms) band 6
    number(3282, 50.0f),                // M5RThres Max Release Speed band 6
    flag(3781, 1),                      // M5NSlAuR Auto Fix Release Shape band 6
    number(3292, 1.0f),                 // M5NSlowR Release Shape band 6
    number(3302, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 6
    number(3312, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 6
    number(3322, 0.0f),                 // M5RNonL Exponential Release band 6
    number(3273, 250.0f),               // M5Ups Release (time to rise 10 dB in ms) band 7
    number(3283, 50.0f),                // M5RThres Max Release Speed band 7
    flag(3782, 1),                      // M5NSlAuR Auto Fix Release Shape band 7
    number(3293, 1.0f),                 // M5NSlowR Release Shape band 7
    number(3303, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 7
    number(3313, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 7
    number(3323, 0.0f),                 // M5RNonL Exponential Release band 7
    number(3274, 250.0f),               // M5Ups Release (time to rise 10 dB in ms) band 8
    number(3284, 50.0f),                // M5RThres Max Release Speed band 8
    flag(3783, 1),                      // M5NSlAuR Auto Fix Release Shape band 8
    number(3294, 1.0f),                 // M5NSlowR Release Shape band 8
    number(3304, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 8
    number(3314, 0.00025f),             // M5RTSpd Release Oil Temperature Rise Speed band 8
    number(3324, 0.0f),                 // M5RNonL Exponential Release band 8
    number(3275, 250.0f),               // M5Ups Release (time to rise 10 dB in ms) band 9
    number(3285, 50.0f),                // M5RThres Max Release Speed band 9
    flag(3784, 1),                      // M5NSlAuR Auto Fix Release Shape band 9
    number(3295, 1.0f),                 // M5NSlowR Release Shape band 9
};

constexpr PresetStep kMultibandCompressor5M5RSlow0V2[12] = {
    number(3301, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 5
    number(3311, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 5
    number(3321, 0.0f),                 // M5RNonL Exponential Release band 5
    number(3272, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 6
    number(3282, 50.0f),                // M5RThres Max Release Speed band 6
    flag(3781, 1),                      // M5NSlAuR Auto Fix Release Shape band 6
    number(3292, 1.0f),                 // M5NSlowR Release Shape band 6
    number(3302, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 6
    number(3312, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 6
    number(3322, 0.0f),                 // M5RNonL Exponential Release band 6
    number(3273, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 7
    number(3283, 50.0f),                // M5RThres Max Release Speed band 7
};

constexpr PresetStep kMultibandCompressor5Mb5ChSe1[30] = {
    number(3352, 1.0f),                 // Mb5ChSe Channel separation band 6
    text(3362, "Peak"),                 // Mb5Dete Detection type band 6
    number(3372, 1.0f),                 // M4Peak Peak mode band 6
    flag(3382, 0),                      // M4B1770 ITU-BS.1770 band 6
    number(3432, 0.0f),                 // M4Ahead Lookahead (ms) band 6
    number(3422, 200.0f),               // M4LPFS Lowpass Filter frequency band 6
    number(3403, 1.0f),                 // Mb5FB Feedback band 7
    number(3413, 1000.0f),              // Mb5Rat Ratio band 7
    number(3353, 1.0f),                 // Mb5ChSe Channel separation band 7
    text(3363, "Peak"),                 // Mb5Dete Detection type band 7
    number(3373, 1.0f),                 // M4Peak Peak mode band 7
    flag(3383, 0),                      // M4B1770 ITU-BS.1770 band 7
    number(3433, 0.0f),                 // M4Ahead Lookahead (ms) band 7
    number(3423, 200.0f),               // M4LPFS Lowpass Filter frequency band 7
    number(3404, 1.0f),                 // Mb5FB Feedback band 8
    number(3414, 1000.0f),              // Mb5Rat Ratio band 8
    number(3354, 1.0f),                 // Mb5ChSe Channel separation band 8
    text(3364, "Peak"),                 // Mb5Dete Detection type band 8
    number(3374, 1.0f),                 // M4Peak Peak mode band 8
    flag(3384, 0),                      // M4B1770 ITU-BS.1770 band 8
    number(3434, 0.0f),                 // M4Ahead Lookahead (ms) band 8
    number(3424, 200.0f),               // M4LPFS Lowpass Filter frequency band 8
    number(3405, 1.0f),                 // Mb5FB Feedback band 9
    number(3415, 1000.0f),              // Mb5Rat Ratio band 9
    number(3355, 1.0f),                 // Mb5ChSe Channel separation band 9
    text(3365, "Peak"),                 // Mb5Dete Detection type band 9
    number(3375, 1.0f),                 // M4Peak Peak mode band 9
    flag(3385, 0),                      // M4B1770 ITU-BS.1770 band 9
    number(3435, 0.0f),                 // M4Ahead Lookahead (ms) band 9
    number(3425, 200.0f),               // M4LPFS Lowpass Filter frequency band 9
};

constexpr PresetStep kMultibandCompressor5Mb5Coup0[37] = {
    number(3524, 0.0f),                 // Mb5Coup Band 6 coupling to band 8
    number(3525, 0.0f),                 // Mb5Coup Band 6 coupling to band 9
    flag(3572, 1),                      // Mb5CoupA Band 6 coupling automatic
    flag(3582, 1),                      // Mb5CoupN Band 6 coupling normalize
    number(3527, 0.0f),                 // Mb5Coup Band 7 coupling to band 1
    number(3528, 0.0f),                 // Mb5Coup Band 7 coupling to band 2
    number(3529, 0.0f),                 // Mb5Coup Band 7 coupling to band 3
    number(3530, 0.0f),                 // Mb5Coup Band 7 coupling to band 4
    number(3531, 0.0f),                 // Mb5Coup Band 7 coupling to band 5
    number(3532, 0.0f),                 // Mb5Coup Band 7 coupling to band 6
    number(3533, 1.0f),                 // Mb5Coup Band 7 coupling to band 7
    number(3534, 0.0f),                 // Mb5Coup Band 7 coupling to band 8
    number(3535, 0.0f),                 // Mb5Coup Band 7 coupling to band 9
    flag(3573, 1),                      // Mb5CoupA Band 7 coupling automatic
    flag(3583, 1),                      // Mb5CoupN Band 7 coupling normalize
    number(3537, 0.0f),                 // Mb5Coup Band 8 coupling to band 1
    number(3538, 0.0f),                 // Mb5Coup Band 8 coupling to band 2
    number(3539, 0.0f),                 // Mb5Coup Band 8 coupling to band 3
    number(3540, 0.0f),                 // Mb5Coup Band 8 coupling to band 4
    number(3541, 0.0f),                 // Mb5Coup Band 8 coupling to band 5
    number(3542, 0.0f),                 // Mb5Coup Band 8 coupling to band 6
    number(3543, 0.0f),                 // Mb5Coup Band 8 coupling to band 7
    number(3544, 1.0f),                 // Mb5Coup Band 8 coupling to band 8
    number(3545, 0.0f),                 // Mb5Coup Band 8 coupling to band 9
    flag(3574, 1),                      // Mb5CoupA Band 8 coupling automatic
    flag(3584, 1),                      // Mb5CoupN Band 8 coupling normalize
    number(3547, 0.0f),                 // Mb5Coup Band 9 coupling to band 1
    number(3548, 0.0f),                 // Mb5Coup Band 9 coupling to band 2
    number(3549, 0.0f),                 // Mb5Coup Band 9 coupling to band 3
    number(3550, 0.0f),                 // Mb5Coup Band 9 coupling to band 4
    number(3551, 0.0f),                 // Mb5Coup Band 9 coupling to band 5
    number(3552, 0.0f),                 // Mb5Coup Band 9 coupling to band 6
    number(3553, 0.0f),                 // Mb5Coup Band 9 coupling to band 7
    number(3554, 0.0f),                 // Mb5Coup Band 9 coupling to band 8
    number(3555, 1.0f),                 // Mb5Coup Band 9 coupling to band 9
    flag(3575, 1),                      // Mb5CoupA Band 9 coupling automatic
    flag(3585, 1),                      // Mb5CoupN Band 9 coupling normalize
};

constexpr PresetStep kMultibandCompressor5Mb5Coup0_006623714V2[30] = {
    number(3530, 0.006623714f),         // Mb5Coup Band 7 coupling to band 4
    number(3531, 0.023479704f),         // Mb5Coup Band 7 coupling to band 5
    number(3532, 0.08258228f),          // Mb5Coup Band 7 coupling to band 6
    number(3533, 1.0f),                 // Mb5Coup Band 7 coupling to band 7
    number(3534, 0.0f),                 // Mb5Coup Band 7 coupling to band 8
    number(3535, 0.0f),                 // Mb5Coup Band 7 coupling to band 9
    flag(3573, 1),                      // Mb5CoupA Band 7 coupling automatic
    flag(3583, 1),                      // Mb5CoupN Band 7 coupling normalize
    number(3537, 0.0f),                 // Mb5Coup Band 8 coupling to band 1
    number(3538, 0.0f),                 // Mb5Coup Band 8 coupling to band 2
    number(3539, 0.0f),                 // Mb5Coup Band 8 coupling to band 3
    number(3540, 0.0f),                 // Mb5Coup Band 8 coupling to band 4
    number(3541, 0.0f),                 // Mb5Coup Band 8 coupling to band 5
    number(3542, 0.0f),                 // Mb5Coup Band 8 coupling to band 6
    number(3543, 0.0f),                 // Mb5Coup Band 8 coupling to band 7
    number(3544, 1.0f),                 // Mb5Coup Band 8 coupling to band 8
    number(3545, 0.0f),                 // Mb5Coup Band 8 coupling to band 9
    flag(3574, 1),                      // Mb5CoupA Band 8 coupling automatic
    flag(3584, 1),                      // Mb5CoupN Band 8 coupling normalize
    number(3547, 0.0f),                 // Mb5Coup Band 9 coupling to band 1
    number(3548, 0.0f),                 // Mb5Coup Band 9 coupling to band 2
    number(3549, 0.0f),                 // Mb5Coup Band 9 coupling to band 3
    number(3550, 0.0f),                 // Mb5Coup Band 9 coupling to band 4
    number(3551, 0.0f),                 // Mb5Coup Band 9 coupling to band 5
    number(3552, 0.0f),                 // Mb5Coup Band 9 coupling to band 6
    number(3553, 0.0f),                 // Mb5Coup Band 9 coupling to band 7
    number(3554, 0.0f),                 // Mb5Coup Band 9 coupling to band 8
    number(3555, 1.0f),                 // Mb5Coup Band 9 coupling to band 9
    flag(3575, 1),                      // Mb5CoupA Band 9 coupling automatic
    flag(3585, 1),                      // Mb5CoupN Band 9 coupling normalize
};

constexpr PresetStep kMultibandCompressor5Mb5Dens1[1] = {
    number(3736, 1.0f),                 // Mb5Dens Density drive band 1
};

constexpr PresetStep kMultibandCompressor5M5Ups5_625[63] = {
    number(3267, 5.625f),               // M5Ups Release (time to rise 10 dB in ms) band 1
    number(3277, 50.0f),                // M5RThres Max Release Speed band 1
    flag(3776, 1),                      // M5NSlAuR Auto Fix Release Shape band 1
    number(3287, 1.0f),                 // M5NSlowR Release Shape band 1
    number(3297, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 1
    number(3307, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 1
    number(3317, 0.0f),                 // M5RNonL Exponential Release band 1
    number(3268, 3.75f),                // M5Ups Release (time to rise 10 dB in ms) band 2
    number(3278, 50.0f),                // M5RThres Max Release Speed band 2
    flag(3777, 1),                      // M5NSlAuR Auto Fix Release Shape band 2
    number(3288, 1.0f),                 // M5NSlowR Release Shape band 2
    number(3298, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 2
    number(3308, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 2
    number(3318, 0.0f),                 // M5RNonL Exponential Release band 2
    number(3269, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 3
    number(3279, 50.0f),                // M5RThres Max Release Speed band 3
    flag(3778, 1),                      // M5NSlAuR Auto Fix Release Shape band 3
    number(3289, 1.0f),                 // M5NSlowR Release Shape band 3
    number(3299, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 3
    number(3309, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 3
    number(3319, 0.0f),                 // M5RNonL Exponential Release band 3
    number(3270, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 4
    number(3280, 50.0f),                // M5RThres Max Release Speed band 4
    flag(3779, 1),                      // M5NSlAuR Auto Fix Release Shape band 4
    number(3290, 1.0f),                 // M5NSlowR Release Shape band 4
    number(3300, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 4
    number(3310, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 4
    number(3320, 0.0f),                 // M5RNonL Exponential Release band 4
    number(3271, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 5
    number(3281, 50.0f),                // M5RThres Max Release Speed band 5
    flag(3780, 1),                      // M5NSlAuR Auto Fix Release Shape band 5
    number(3291, 1.0f),                 // M5NSlowR Release Shape band 5
    number(3301, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 5
    number(3311, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 5
    number(3321, 0.0f),                 // M5RNonL Exponential Release band 5
    number(3272, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 6
    number(3282, 50.0f),                // M5RThres Max Release Speed band 6
    flag(3781, 1),                      // M5NSlAuR Auto Fix Release Shape band 6
    number(3292, 1.0f),                 // M5NSlowR Release Shape band 6
    number(3302, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 6
    number(3312, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 6
    number(3322, 0.0f),                 // M5RNonL Exponential Release band 6
    number(3273, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 7
    number(3283, 50.0f),                // M5RThres Max Release Speed band 7
    flag(3782, 1),                      // M5NSlAuR Auto Fix Release Shape band 7
    number(3293, 1.0f),                 // M5NSlowR Release Shape band 7
    number(3303, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 7
    number(3313, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 7
    number(3323, 0.0f),                 // M5RNonL Exponential Release band 7
    number(3274, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 8
    number(3284, 50.0f),                // M5RThres Max Release Speed band 8
    flag(3783, 1),                      // M5NSlAuR Auto Fix Release Shape band 8
    number(3294, 1.0f),                 // M5NSlowR Release Shape band 8
    number(3304, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 8
    number(3314, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 8
    number(3324, 0.0f),                 // M5RNonL Exponential Release band 8
    number(3275, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 9
    number(3285, 50.0f),                // M5RThres Max Release Speed band 9
    flag(3784, 1),                      // M5NSlAuR Auto Fix Release Shape band 9
    number(3295, 1.0f),                 // M5NSlowR Release Shape band 9
    number(3305, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 9
    number(3315, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 9
    number(3325, 0.0f),                 // M5RNonL Exponential Release band 9
};

constexpr PresetStep kMultibandCompressor5Mb5ChSe0[54] = {
    number(3349, 0.0f),                 // Mb5ChSe Channel separation band 3
    text(3359, "Peak"),                 // Mb5Dete Detection type band 3
    number(3369, 1.0f),                 // M4Peak Peak mode band 3
    flag(3379, 0),                      // M4B1770 ITU-BS.1770 band 3
    number(3429, 0.0f),                 // M4Ahead Lookahead (ms) band 3
    number(3419, 200.0f),               // M4LPFS Lowpass Filter frequency band 3
    number(3400, 1.0f),                 // Mb5FB Feedback band 4
    number(3410, 3.0f),                 // Mb5Rat Ratio band 4
    number(3350, 0.0f),                 // Mb5ChSe Channel separation band 4
    text(3360, "Peak"),                 // Mb5Dete Detection type band 4
    number(3370, 1.0f),                 // M4Peak Peak mode band 4
    flag(3380, 0),                      // M4B1770 ITU-BS.1770 band 4
    number(3430, 0.0f),                 // M4Ahead Lookahead (ms) band 4
    number(3420, 200.0f),               // M4LPFS Lowpass Filter frequency band 4
    number(3401, 1.0f),                 // Mb5FB Feedback band 5
    number(3411, 3.0f),                 // Mb5Rat Ratio band 5
    number(3351, 0.0f),                 // Mb5ChSe Channel separation band 5
    text(3361, "Peak"),                 // Mb5Dete Detection type band 5
    number(3371, 1.0f),                 // M4Peak Peak mode band 5
    flag(3381, 0),                      // M4B1770 ITU-BS.1770 band 5
    number(3431, 0.0f),                 // M4Ahead Lookahead (ms) band 5
    number(3421, 200.0f),               // M4LPFS Lowpass Filter frequency band 5
    number(3402, 1.0f),                 // Mb5FB Feedback band 6
    number(3412, 3.0f),                 // Mb5Rat Ratio band 6
    number(3352, 0.0f),                 // Mb5ChSe Channel separation band 6
    text(3362, "Peak"),                 // Mb5Dete Detection type band 6
    number(3372, 1.0f),                 // M4Peak Peak mode band 6
    flag(3382, 0),                      // M4B1770 ITU-BS.1770 band 6
    number(3432, 0.0f),                 // M4Ahead Lookahead (ms) band 6
    number(3422, 200.0f),               // M4LPFS Lowpass Filter frequency band 6
    number(3403, 1.0f),                 // Mb5FB Feedback band 7
    number(3413, 3.0f),                 // Mb5Rat Ratio band 7
    number(3353, 0.0f),                 // Mb5ChSe Channel separation band 7
    text(3363, "Peak"),                 // Mb5Dete Detection type band 7
    number(3373, 1.0f),                 // M4Peak Peak mode band 7
    flag(3383, 0),                      // M4B1770 ITU-BS.1770 band 7
    number(3433, 0.0f),                 // M4Ahead Lookahead (ms) band 7
    number(3423, 200.0f),               // M4LPFS Lowpass Filter frequency band 7
    number(3404, 1.0f),                 // Mb5FB Feedback band 8
    number(3414, 3.0f),                 // Mb5Rat Ratio band 8
    number(3354, 0.0f),                 // Mb5ChSe Channel separation band 8
    text(3364, "Peak"),                 // Mb5Dete Detection type band 8
    number(3374, 1.0f),                 // M4Peak Peak mode band 8
    flag(3384, 0),                      // M4B1770 ITU-BS.1770 band 8
    number(3434, 0.0f),                 // M4Ahead Lookahead (ms) band 8
    number(3424, 200.0f),               // M4LPFS Lowpass Filter frequency band 8
    number(3405, 1.0f),                 // Mb5FB Feedback band 9
    number(3415, 3.0f),                 // Mb5Rat Ratio band 9
    number(3355, 0.0f),                 // Mb5ChSe Channel separation band 9
    text(3365, "Peak"),                 // Mb5Dete Detection type band 9
    number(3375, 1.0f),                 // M4Peak Peak mode band 9
    flag(3385, 0),                      // M4B1770 ITU-BS.1770 band 9
    number(3435, 0.0f),                 // M4Ahead Lookahead (ms) band 9
    number(3425, 200.0f),               // M4LPFS Lowpass Filter frequency band 9
};

constexpr PresetStep kMultibandCompressor5Mb5CoDoOff[8] = {
    flag(3199, 0),                      // Mb5CoDo
    number(3200, 0.71f),                // Mb5LoLo
    number(3201, 0.71f),                // Mb5LoHi
    flag(3202, 0),                      // Mb5NonLi
    number(3203, 0.0f),                 // Mb5L1_0
    number(3204, 0.0f),                 // Mb5L2_1
    number(3205, 0.0f),                 // Mb5LN2N1
    number(3206, 0.0f),                 // Mb5LN1N
};

constexpr PresetStep kMultibandCompressor5Mb5Coup0Mb5Coup0[11] = {
    number(3547, 0.0f),                 // Mb5Coup Band 9 coupling to band 1
    number(3548, 0.0f),                 // Mb5Coup Band 9 coupling to band 2
    number(3549, 0.0f),                 // Mb5Coup Band 9 coupling to band 3
    number(3550, 0.0f),                 // Mb5Coup Band 9 coupling to band 4
    number(3551, 0.0f),                 // Mb5Coup Band 9 coupling to band 5
    number(3552, 0.0f),                 // Mb5Coup Band 9 coupling to band 6
    number(3553, 0.0f),                 // Mb5Coup Band 9 coupling to band 7
    number(3554, 0.0f),                 // Mb5Coup Band 9 coupling to band 8
    number(3555, 1.0f),                 // Mb5Coup Band 9 coupling to band 9
    flag(3575, 1),                      // Mb5CoupA Band 9 coupling automatic
    flag(3585, 1),                      // Mb5CoupN Band 9 coupling normalize
};

constexpr PresetStep kMultibandCompressor5Mb5Coup0Mb5Coup1[11] = {
    number(3497, 0.0f),                 // Mb5Coup Band 4 coupling to band 1
    number(3498, 0.0f),                 // Mb5Coup Band 4 coupling to band 2
    number(3499, 0.0f),                 // Mb5Coup Band 4 coupling to band 3
    number(3500, 1.0f),                 // Mb5Coup Band 4 coupling to band 4
    number(3501, 0.0f),                 // Mb5Coup Band 4 coupling to band 5
    number(3502, 0.0f),                 // Mb5Coup Band 4 coupling to band 6
    number(3503, 0.0f),                 // Mb5Coup Band 4 coupling to band 7
    number(3504, 0.0f),                 // Mb5Coup Band 4 coupling to band 8
    number(3505, 0.0f),                 // Mb5Coup Band 4 coupling to band 9
    flag(3570, 1),                      // Mb5CoupA Band 4 coupling automatic
    flag(3580, 1),                      // Mb5CoupN Band 4 coupling normalize
};

constexpr PresetStep kMultibandCompressor5Mb5Coup1[27] = {
    number(3533, 1.0f),                 // Mb5Coup
    number(3534, 0.0f),                 // Mb5Coup
    number(3535, 0.0f),                 // Mb5Coup
    flag(3573, 1),                      // Mb5CoupA
    flag(3583, 1),                      // Mb5CoupN
    number(3537, 0.0f),                 // Mb5Coup
    number(3538, 0.0f),                 // Mb5Coup
    number(3539, 0.0f),                 // Mb5Coup
    number(3540, 0.0f),                 // Mb5Coup
    number(3541, 0.0f),                 // Mb5Coup
    number(3542, 0.0f),                 // Mb5Coup
    number(3543, 0.0f),                 // Mb5Coup
    number(3544, 1.0f),                 // Mb5Coup
    number(3545, 0.0f),                 // Mb5Coup
    flag(3574, 1),                      // Mb5CoupA
    flag(3584, 1),                      // Mb5CoupN
    number(3547, 0.0f),                 // Mb5Coup
    number(3548, 0.0f),                 // Mb5Coup
    number(3549, 0.0f),                 // Mb5Coup
    number(3550, 0.0f),                 // Mb5Coup
    number(3551, 0.0f),                 // Mb5Coup
    number(3552, 0.0f),                 // Mb5Coup
    number(3553, 0.0f),                 // Mb5Coup
    number(3554, 0.0f),                 // Mb5Coup
    number(3555, 1.0f),                 // Mb5Coup
    flag(3575, 1),                      // Mb5CoupA
    flag(3585, 1),                      // Mb5CoupN
};

constexpr PresetStep kMultibandCompressor5Mb5Coup1V2[38] = {
    number(3489, 1.0f),                 // Mb5Coup Band 3 coupling to band 3
    number(3490, 0.0f),                 // Mb5Coup Band 3 coupling to band 4
    number(3491, 0.0f),                 // Mb5Coup Band 3 coupling to band 5
    number(3492, 0.0f),                 // Mb5Coup Band 3 coupling to band 6
    number(3493, 0.0f),                 // Mb5Coup Band 3 coupling to band 7
    number(3494, 0.0f),                 // Mb5Coup Band 3 coupling to band 8
    number(3495, 0.0f),                 // Mb5Coup Band 3 coupling to band 9
    flag(3569, 1),                      // Mb5CoupA Band 3 coupling automatic
    flag(3579, 1),                      // Mb5CoupN Band 3 coupling normalize
    number(3497, 0.0f),                 // Mb5Coup Band 4 coupling to band 1
    number(3498, 0.0f),                 // Mb5Coup Band 4 coupling to band 2
    number(3499, 0.0f),                 // Mb5Coup Band 4 coupling to band 3
    number(3500, 1.0f),                 // Mb5Coup Band 4 coupling to band 4
    number(3501, 0.0f),                 // Mb5Coup Band 4 coupling to band 5
    number(3502, 0.0f),                 // Mb5Coup Band 4 coupling to band 6
    number(3503, 0.0f),                 // Mb5Coup Band 4 coupling to band 7
    number(3504, 0.0f),                 // Mb5Coup Band 4 coupling to band 8
    number(3505, 0.0f),                 // Mb5Coup Band 4 coupling to band 9
    flag(3570, 1),                      // Mb5CoupA Band 4 coupling automatic
    flag(3580, 1),                      // Mb5CoupN Band 4 coupling normalize
    number(3507, 0.0f),                 // Mb5Coup Band 5 coupling to band 1
    number(3508, 0.0f),                 // Mb5Coup Band 5 coupling to band 2
    number(3509, 0.0f),                 // Mb5Coup Band 5 coupling to band 3
    number(3510, 0.0f),                 // Mb5Coup Band 5 coupling to band 4
    number(3511, 1.0f),                 // Mb5Coup Band 5 coupling to band 5
    number(3512, 0.0f),                 // Mb5Coup Band 5 coupling to band 6
    number(3513, 0.0f),                 // Mb5Coup Band 5 coupling to band 7
    number(3514, 0.0f),                 // Mb5Coup Band 5 coupling to band 8
    number(3515, 0.0f),                 // Mb5Coup Band 5 coupling to band 9
    flag(3571, 1),                      // Mb5CoupA Band 5 coupling automatic
    flag(3581, 1),                      // Mb5CoupN Band 5 coupling normalize
    number(3517, 0.0f),                 // Mb5Coup Band 6 coupling to band 1
    number(3518, 0.0f),                 // Mb5Coup Band 6 coupling to band 2
    number(3519, 0.0f),                 // Mb5Coup Band 6 coupling to band 3
    number(3520, 0.0f),                 // Mb5Coup Band 6 coupling to band 4
    number(3521, 0.0f),                 // Mb5Coup Band 6 coupling to band 5
    number(3522, 1.0f),                 // Mb5Coup Band 6 coupling to band 6
    number(3523, 0.0f),                 // Mb5Coup Band 6 coupling to band 7
};

constexpr PresetStep kMultibandCompressor5Mb5Coup1V3[1] = {
    number(3467, 1.0f),                 // Mb5Coup Band 1 coupling to band 1
};

constexpr PresetStep kMultibandCompressor5Mb5DetePeak[8] = {
    text(3360, "Peak"),                 // Mb5Dete Detection type band 4
    number(3370, 1.0f),                 // M4Peak Peak mode band 4
    flag(3380, 0),                      // M4B1770 ITU-BS.1770 band 4
    number(3430, 0.0f),                 // M4Ahead Lookahead (ms) band 4
    number(3420, 200.0f),               // M4LPFS Lowpass Filter frequency band 4
    number(3401, 1.0f),                 // Mb5FB Feedback band 5
    number(3411, 3.0f),                 // Mb5Rat Ratio band 5
    number(3351, 0.0f),                 // Mb5ChSe Channel separation band 5
};

constexpr PresetStep kMultibandCompressor5Mb5EnabOn[1] = {
    flag(3182, 1),                      // Mb5Enab
};

constexpr PresetStep kMultibandCompressor5Mb5EnabOnMb5Aggr0_7960029[241] = {
    flag(3182, 1),                      // Mb5Enab Enabled
    number(3183, 1.0f),                 // Mb5Dens Density
    number(3184, 0.7960029f),           // Mb5Aggr Aggressiveness
    number(3185, 1.0f),                 // Mb5Drive Drive
    number(3186, 1.0f),                 // Mb5Amp Output level
    number(3187, 1.2967137f),           // Mb5AttM Attack multiplier
    number(3188, 1.9870442f),           // Mb5RelM Release multiplier
    flag(3191, 0),                      // Mb5HiMed Hide median
    number(3193, 5.0f),                 // Mb5Bands Number of bands
    number(3194, 0.01731302f),          // Mb5Flat Flat frequency response
    flag(3195, 1),                      // Mb5FlatT Flat band tops
    number(3196, 0.1f),                 // Mb5Flat Flat frequency response new
    flag(3812, 0),                      // Mb5FlatB Flat Frequency Response compatibility mode (bad
    number(3793, 4.0f),                 // M5GSpdW Release Gate Speed
    number(3794, 1027.888f),            // M5GStpW Release Gate Stop
    number(3795, 512.0f),               // Mb5GatW Gate level
    number(3198, 0.2f),                 // Mb5Coup Band coupling
    flag(3199, 0),                      // Mb5CoDo Band coupling - only pull down
    number(3200, 0.71f),                // Mb5LoLo Band coupling - First band freedom
    number(3201, 0.71f),                // Mb5LoHi Band coupling - Last band freedom
    flag(3202, 0),                      // Mb5NonLi Band coupling - Non-linear
    number(3203, 0.0f),                 // Mb5L1_0 Band coupling - 2 -> 1
    number(3204, 0.0f),                 // Mb5L2_1 Band coupling - 3 -> 2
    number(3205, 0.0f),                 // Mb5LN2N1 Band coupling - N-2 -> N-1
    number(3206, 0.0f),                 // Mb5LN1N Band coupling - N-1 -> N
    number(3207, 61.092144f),           // Mb5Frq01 Center frequency band 1
    number(3217, 1.8000001f),           // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(3227, 50.0f),                // M4AThres Max Attack Speed band 1
    flag(3766, 1),                      // M5NSlAuA Auto Fix Attack Shape band 1
    number(3237, 1.0f),                 // M4NSlowA Attack Shape band 1
    number(3247, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 1
    number(3257, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3208, 238.26604f),           // Mb5Frq02 Center frequency band 2
    number(3218, 1.2f),                 // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(3228, 50.0f),                // M4AThres Max Attack Speed band 2
    flag(3767, 1),                      // M5NSlAuA Auto Fix Attack Shape band 2
    number(3238, 1.0f),                 // M4NSlowA Attack Shape band 2
    number(3248, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 2
    number(3258, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3209, 1019.8807f),           // Mb5Frq03 Center frequency band 3
    number(3219, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(3229, 50.0f),                // M4AThres Max Attack Speed band 3
    flag(3768, 1),                      // M5NSlAuA Auto Fix Attack Shape band 3
    number(3239, 1.0f),                 // M4NSlowA Attack Shape band 3
    number(3249, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 3
    number(3259, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3210, 3632.2769f),           // Mb5Frq04 Center frequency band 4
    number(3220, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(3230, 50.0f),                // M4AThres Max Attack Speed band 4
    flag(3769, 1),                      // M5NSlAuA Auto Fix Attack Shape band 4
    number(3240, 1.0f),                 // M4NSlowA Attack Shape band 4
    number(3250, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 4
    number(3260, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 4
    number(3211, 13330.487f),           // Mb5Frq05 Center frequency band 5
    number(3221, 0.62650627f),          // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(3231, 50.0f),                // M4AThres Max Attack Speed band 5
    flag(3770, 1),                      // M5NSlAuA Auto Fix Attack Shape band 5
    number(3241, 1.0f),                 // M4NSlowA Attack Shape band 5
    number(3251, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 5
    number(3261, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3212, 16800.0f),             // Mb5Frq06 Center frequency band 6
    number(3222, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(3232, 50.0f),                // M4AThres Max Attack Speed band 6
    flag(3771, 1),                      // M5NSlAuA Auto Fix Attack Shape band 6
    number(3242, 1.0f),                 // M4NSlowA Attack Shape band 6
    number(3252, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 6
    number(3262, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3213, 18600.0f),             // Mb5Frq07 Center frequency band 7
    number(3223, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(3233, 50.0f),                // M4AThres Max Attack Speed band 7
    flag(3772, 1),                      // M5NSlAuA Auto Fix Attack Shape band 7
    number(3243, 1.0f),                 // M4NSlowA Attack Shape band 7
    number(3253, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 7
    number(3263, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 7
    number(3214, 20400.0f),             // Mb5Frq08 Center frequency band 8
    number(3224, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(3234, 50.0f),                // M4AThres Max Attack Speed band 8
    flag(3773, 1),                      // M5NSlAuA Auto Fix Attack Shape band 8
    number(3244, 1.0f),                 // M4NSlowA Attack Shape band 8
    number(3254, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3264, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3215, 22200.0f),             // Mb5Frq09 Center frequency band 9
    number(3225, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(3235, 50.0f),                // M4AThres Max Attack Speed band 9
    flag(3774, 1),                      // M5NSlAuA Auto Fix Attack Shape band 9
    number(3245, 1.0f),                 // M4NSlowA Attack Shape band 9
    number(3255, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 9
    number(3265, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 9
    number(3267, 54.759926f),           // M5Ups Release (time to rise 10 dB in ms) band 1
    number(3277, 50.0f),                // M5RThres Max Release Speed band 1
    flag(3776, 1),                      // M5NSlAuR Auto Fix Release Shape band 1
    number(3287, 1.0f),                 // M5NSlowR Release Shape band 1
    number(3297, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 1
    number(3307, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 1
    number(3317, 0.0f),                 // M5RNonL Exponential Release band 1
    number(3268, 27.098955f),           // M5Ups Release (time to rise 10 dB in ms) band 2
    number(3278, 50.0f),                // M5RThres Max Release Speed band 2
    flag(3777, 1),                      // M5NSlAuR Auto Fix Release Shape band 2
    number(3288, 1.0f),                 // M5NSlowR Release Shape band 2
    number(3298, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 2
    number(3308, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 2
    number(3318, 0.0f),                 // M5RNonL Exponential Release band 2
    number(3269, 20.651949f),           // M5Ups Release (time to rise 10 dB in ms) band 3
    number(3279, 50.0f),                // M5RThres Max Release Speed band 3
    flag(3778, 1),                      // M5NSlAuR Auto Fix Release Shape band 3
    number(3289, 1.0f),                 // M5NSlowR Release Shape band 3
    number(3299, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 3
    number(3309, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 3
    number(3319, 0.0f),                 // M5RNonL Exponential Release band 3
    number(3270, 17.807175f),           // M5Ups Release (time to rise 10 dB in ms) band 4
    number(3280, 50.0f),                // M5RThres Max Release Speed band 4
    flag(3779, 1),                      // M5NSlAuR Auto Fix Release Shape band 4
    number(3290, 1.0f),                 // M5NSlowR Release Shape band 4
    number(3300, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 4
    number(3310, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 4
    number(3320, 0.0f),                 // M5RNonL Exponential Release band 4
    number(3271, 3.3334239f),           // M5Ups Release (time to rise 10 dB in ms) band 5
    number(3281, 50.0f),                // M5RThres Max Release Speed band 5
    flag(3780, 1),                      // M5NSlAuR Auto Fix Release Shape band 5
    number(3291, 1.0f),                 // M5NSlowR Release Shape band 5
    number(3301, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 5
    number(3311, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 5
    number(3321, 0.0f),                 // M5RNonL Exponential Release band 5
    number(3272, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 6
    number(3282, 50.0f),                // M5RThres Max Release Speed band 6
    flag(3781, 1),                      // M5NSlAuR Auto Fix Release Shape band 6
    number(3292, 1.0f),                 // M5NSlowR Release Shape band 6
    number(3302, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 6
    number(3312, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 6
    number(3322, 0.0f),                 // M5RNonL Exponential Release band 6
    number(3273, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 7
    number(3283, 50.0f),                // M5RThres Max Release Speed band 7
    flag(3782, 1),                      // M5NSlAuR Auto Fix Release Shape band 7
    number(3293, 1.0f),                 // M5NSlowR Release Shape band 7
    number(3303, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 7
    number(3313, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 7
    number(3323, 0.0f),                 // M5RNonL Exponential Release band 7
    number(3274, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 8
    number(3284, 50.0f),                // M5RThres Max Release Speed band 8
    flag(3783, 1),                      // M5NSlAuR Auto Fix Release Shape band 8
    number(3294, 1.0f),                 // M5NSlowR Release Shape band 8
    number(3304, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 8
    number(3314, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 8
    number(3324, 0.0f),                 // M5RNonL Exponential Release band 8
    number(3275, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 9
    number(3285, 50.0f),                // M5RThres Max Release Speed band 9
    flag(3784, 1),                      // M5NSlAuR Auto Fix Release Shape band 9
    number(3295, 1.0f),                 // M5NSlowR Release Shape band 9
    number(3305, 0.0f),                 // M5RSlow Release Oil Temperature Effect band 9
    number(3315, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 9
    number(3325, 0.0f),                 // M5RNonL Exponential Release band 9
    number(3657, 4.0f),                 // M4GSpd Release Gate Speed band 1
    number(3667, 0.0f),                 // M4GStp Release Gate Stop band 1
    number(3677, 711.8064f),            // M4GSlw Release Gate Slowdown band 1
    number(3658, 4.0f),                 // M4GSpd Release Gate Speed band 2
    number(3668, 0.0f),                 // M4GStp Release Gate Stop band 2
    number(3678, 808.37976f),           // M4GSlw Release Gate Slowdown band 2
    number(3659, 4.0f),                 // M4GSpd Release Gate Speed band 3
    number(3669, 0.0f),                 // M4GStp Release Gate Stop band 3
    number(3679, 385.09952f),           // M4GSlw Release Gate Slowdown band 3
    number(3660, 4.0f),                 // M4GSpd Release Gate Speed band 4
    number(3670, 0.0f),                 // M4GStp Release Gate Stop band 4
    number(3680, 439.21152f),           // M4GSlw Release Gate Slowdown band 4
    number(3661, 4.0f),                 // M4GSpd Release Gate Speed band 5
    number(3671, 0.0f),                 // M4GStp Release Gate Stop band 5
    number(3681, 256.47775f),           // M4GSlw Release Gate Slowdown band 5
    number(3662, 4.0f),                 // M4GSpd Release Gate Speed band 6
    number(3672, 0.0f),                 // M4GStp Release Gate Stop band 6
    number(3682, 512.0f),               // M4GSlw Release Gate Slowdown band 6
    number(3663, 4.0f),                 // M4GSpd Release Gate Speed band 7
    number(3673, 0.0f),                 // M4GStp Release Gate Stop band 7
    number(3683, 512.0f),               // M4GSlw Release Gate Slowdown band 7
    number(3664, 4.0f),                 // M4GSpd Release Gate Speed band 8
    number(3674, 0.0f),                 // M4GStp Release Gate Stop band 8
    number(3684, 512.0f),               // M4GSlw Release Gate Slowdown band 8
    number(3665, 4.0f),                 // M4GSpd Release Gate Speed band 9
    number(3675, 0.0f),                 // M4GStp Release Gate Stop band 9
    number(3685, 512.0f),               // M4GSlw Release Gate Slowdown band 9
    number(3736, 1.0085888f),           // Mb5Dens Density drive band 1
    number(3327, 8192.0f),              // Mb5Thre Threshold level band 1
    number(3337, 1.0f),                 // Si2Knee Knee band 1
    number(3387, 0.98f),                // Mb5AmpO Output Level band 1
    number(3737, 1.021637f),            // Mb5Dens Density drive band 2
    number(3328, 8192.0f),              // Mb5Thre Threshold level band 2
    number(3338, 1.0f),                 // Si2Knee Knee band 2
    number(3388, 1.04f),                // Mb5AmpO Output Level band 2
    number(3738, 1.0129161f),           // Mb5Dens Density drive band 3
    number(3329, 8192.0f),              // Mb5Thre Threshold level band 3
    number(3339, 1.0f),                 // Si2Knee Knee band 3
    number(3389, 0.98f),                // Mb5AmpO Output Level band 3
    number(3739, 1.0260307f),           // Mb5Dens Density drive band 4
    number(3330, 8192.0f),              // Mb5Thre Threshold level band 4
    number(3340, 1.0f),                 // Si2Knee Knee band 4
    number(3390, 1.03f),                // Mb5AmpO Output Level band 4
    number(3740, 1.0f),                 // Mb5Dens Density drive band 5
    number(3331, 8192.0f),              // Mb5Thre Threshold level band 5
    number(3341, 1.0f),                 // Si2Knee Knee band 5
    number(3391, 1.04f),                // Mb5AmpO Output Level band 5
    number(3741, 1.0f),                 // Mb5Dens Density drive band 6
    number(3332, 8192.0f),              // Mb5Thre Threshold level band 6
    number(3342, 1.0f),                 // Si2Knee Knee band 6
    number(3392, 1.01f),                // Mb5AmpO Output Level band 6
    number(3742, 1.0f),                 // Mb5Dens Density drive band 7
    number(3333, 8192.0f),              // Mb5Thre Threshold level band 7
    number(3343, 1.0f),                 // Si2Knee Knee band 7
    number(3393, 1.0f),                 // Mb5AmpO Output Level band 7
    number(3743, 1.0f),                 // Mb5Dens Density drive band 8
    number(3334, 8192.0f),              // Mb5Thre Threshold level band 8
    number(3344, 1.0f),                 // Si2Knee Knee band 8
    number(3394, 1.0f),                 // Mb5AmpO Output Level band 8
    number(3744, 1.0f),                 // Mb5Dens Density drive band 9
    number(3335, 8192.0f),              // Mb5Thre Threshold level band 9
    number(3345, 1.0f),                 // Si2Knee Knee band 9
    number(3395, 1.0f),                 // Mb5AmpO Output Level band 9
    number(3617, 13572.915f),           // Mb5Lim Limit level band 1
    number(3607, 4.0f),                 // M5LTIME Limit speed band 1
    flag(3687, 0),                      // M5LBC Limit before compress band 1
    number(3618, 14236.457f),           // Mb5Lim Limit level band 2
    number(3608, 4.0f),                 // M5LTIME Limit speed band 2
    flag(3688, 0),                      // M5LBC Limit before compress band 2
    number(3619, 15022.917f),           // Mb5Lim Limit level band 3
    number(3609, 4.0f),                 // M5LTIME Limit speed band 3
    flag(3689, 0),                      // M5LBC Limit before compress band 3
    number(3620, 16658.531f),           // Mb5Lim Limit level band 4
    number(3610, 4.0f),                 // M5LTIME Limit speed band 4
    flag(3690, 0),                      // M5LBC Limit before compress band 4
    number(3621, 16119.763f),           // Mb5Lim Limit level band 5
    number(3611, 4.0f),                 // M5LTIME Limit speed band 5
    flag(3691, 0),                      // M5LBC Limit before compress band 5
    number(3622, 35911.582f),           // Mb5Lim Limit level band 6
    number(3612, 4.0f),                 // M5LTIME Limit speed band 6
    flag(3692, 0),                      // M5LBC Limit before compress band 6
    number(3623, 10894.822f),           // Mb5Lim Limit level band 7
    number(3613, 4.0f),                 // M5LTIME Limit speed band 7
    flag(3693, 0),                      // M5LBC Limit before compress band 7
    number(3624, 2097152.0f),           // Mb5Lim Limit level band 8
    number(3614, 4.0f),                 // M5LTIME Limit speed band 8
    flag(3694, 0),                      // M5LBC Limit before compress band 8
    number(3625, 2097152.0f),           // Mb5Lim Limit level band 9
    number(3615, 4.0f),                 // M5LTIME Limit speed band 9
    flag(3695, 0),                      // M5LBC Limit before compress band 9
};

constexpr PresetStep kMultibandCompressor5Mb5Frq0140V2[30] = {
    number(3207, 40.0f),                // Mb5Frq01 Center frequency band 1
    number(3217, 1.8000001f),           // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(3227, 50.0f),                // M4AThres Max Attack Speed band 1
    flag(3766, 1),                      // M5NSlAuA Auto Fix Attack Shape band 1
    number(3237, 1.0f),                 // M4NSlowA Attack Shape band 1
    number(3247, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 1
    number(3257, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3208, 130.0f),               // Mb5Frq02 Center frequency band 2
    number(3218, 1.2f),                 // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(3228, 50.0f),                // M4AThres Max Attack Speed band 2
    flag(3767, 1),                      // M5NSlAuA Auto Fix Attack Shape band 2
    number(3238, 1.0f),                 // M4NSlowA Attack Shape band 2
    number(3248, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 2
    number(3258, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3209, 330.0f),               // Mb5Frq03 Center frequency band 3
    number(3219, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(3229, 50.0f),                // M4AThres Max Attack Speed band 3
    flag(3768, 1),                      // M5NSlAuA Auto Fix Attack Shape band 3
    number(3239, 1.0f),                 // M4NSlowA Attack Shape band 3
    number(3249, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 3
    number(3259, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3210, 860.0f),               // Mb5Frq04 Center frequency band 4
    number(3220, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(3230, 50.0f),                // M4AThres Max Attack Speed band 4
    flag(3769, 1),                      // M5NSlAuA Auto Fix Attack Shape band 4
    number(3240, 1.0f),                 // M4NSlowA Attack Shape band 4
    number(3250, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 4
    number(3260, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 4
    number(3211, 2240.0f),              // Mb5Frq05 Center frequency band 5
    number(3221, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 5
};

constexpr PresetStep kMultibandCompressor5Mb5Frq0140V3[51] = {
    number(3207, 40.0f),                // Mb5Frq01 Center frequency band 1
    number(3217, 4.0f),                 // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(3227, 50.0f),                // M4AThres Max Attack Speed band 1
    flag(3766, 1),                      // M5NSlAuA Auto Fix Attack Shape band 1
    number(3237, 1.0f),                 // M4NSlowA Attack Shape band 1
    number(3247, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 1
    number(3257, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3208, 130.0f),               // Mb5Frq02 Center frequency band 2
    number(3218, 4.0f),                 // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(3228, 50.0f),                // M4AThres Max Attack Speed band 2
    flag(3767, 1),                      // M5NSlAuA Auto Fix Attack Shape band 2
    number(3238, 1.0f),                 // M4NSlowA Attack Shape band 2
    number(3248, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 2
    number(3258, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3209, 330.0f),               // Mb5Frq03 Center frequency band 3
    number(3219, 4.0f),                 // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(3229, 50.0f),                // M4AThres Max Attack Speed band 3
    flag(3768, 1),                      // M5NSlAuA Auto Fix Attack Shape band 3
    number(3239, 1.0f),                 // M4NSlowA Attack Shape band 3
    number(3249, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 3
    number(3259, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3210, 860.0f),               // Mb5Frq04 Center frequency band 4
    number(3220, 4.0f),                 // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(3230, 50.0f),                // M4AThres Max Attack Speed band 4
    flag(3769, 1),                      // M5NSlAuA Auto Fix Attack Shape band 4
    number(3240, 1.0f),                 // M4NSlowA Attack Shape band 4
    number(3250, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 4
    number(3260, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 4
    number(3211, 2240.0f),              // Mb5Frq05 Center frequency band 5
    number(3221, 4.0f),                 // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(3231, 50.0f),                // M4AThres Max Attack Speed band 5
    flag(3770, 1),                      // M5NSlAuA Auto Fix Attack Shape band 5
    number(3241, 1.0f),                 // M4NSlowA Attack Shape band 5
    number(3251, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 5
    number(3261, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3212, 5800.0f),              // Mb5Frq06 Center frequency band 6
    number(3222, 4.0f),                 // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(3232, 50.0f),                // M4AThres Max Attack Speed band 6
    flag(3771, 1),                      // M5NSlAuA Auto Fix Attack Shape band 6
    number(3242, 1.0f),                 // M4NSlowA Attack Shape band 6
    number(3252, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 6
    number(3262, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3213, 15000.0f),             // Mb5Frq07 Center frequency band 7
    number(3223, 4.0f),                 // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(3233, 50.0f),                // M4AThres Max Attack Speed band 7
    flag(3772, 1),                      // M5NSlAuA Auto Fix Attack Shape band 7
    number(3243, 1.0f),                 // M4NSlowA Attack Shape band 7
    number(3253, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 7
    number(3263, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 7
    number(3214, 18000.0f),             // Mb5Frq08 Center frequency band 8
    number(3224, 4.0f),                 // Si2Dwn Attack (time to drop 86% in ms) band 8
};

constexpr PresetStep kMultibandCompressor5Mb5Steep37[153] = {
    number(3447, 37.0f),                // Mb5Steep Steepness right band 1
    number(3457, 0.75f),                // Mb5FlatV Flat band tops value band 1
    number(3438, 30.0f),                // Mb5Steep Steepness left band 2
    number(3448, 35.0f),                // Mb5Steep Steepness right band 2
    number(3458, 0.75f),                // Mb5FlatV Flat band tops value band 2
    number(3439, 32.0f),                // Mb5Steep Steepness left band 3
    number(3449, 33.0f),                // Mb5Steep Steepness right band 3
    number(3459, 0.75f),                // Mb5FlatV Flat band tops value band 3
    number(3440, 32.0f),                // Mb5Steep Steepness left band 4
    number(3450, 50.0f),                // Mb5Steep Steepness right band 4
    number(3460, 0.75f),                // Mb5FlatV Flat band tops value band 4
    number(3441, 32.0f),                // Mb5Steep Steepness left band 5
    number(3451, 32.0f),                // Mb5Steep Steepness right band 5
    number(3461, 0.75f),                // Mb5FlatV Flat band tops value band 5
    number(3442, 32.0f),                // Mb5Steep Steepness left band 6
    number(3452, 32.0f),                // Mb5Steep Steepness right band 6
    number(3462, 0.75f),                // Mb5FlatV Flat band tops value band 6
    number(3443, 32.0f),                // Mb5Steep Steepness left band 7
    number(3453, 32.0f),                // Mb5Steep Steepness right band 7
    number(3463, 0.75f),                // Mb5FlatV Flat band tops value band 7
    number(3444, 32.0f),                // Mb5Steep Steepness left band 8
    number(3454, 32.0f),                // Mb5Steep Steepness right band 8
    number(3464, 0.75f),                // Mb5FlatV Flat band tops value band 8
    number(3445, 32.0f),                // Mb5Steep Steepness left band 9
    number(3465, 0.75f),                // Mb5FlatV Flat band tops value band 9
    flag(3880, 0),                      // Mb5SBCOn Spectral Balance Compensation on
    number(3882, 2.5f),                 // Mb5SBCTh Band 1 SBC threshold
    number(3892, 3.0f),                 // Mb5SBCSl Band 1 SBC slope
    number(3902, 2.0f),                 // Mb5SBCPw Band 1 SBC power
    flag(3881, 1),                      // Mb5SBCSm Spectral Balance Compensation  - Start from 100%
    number(3883, 2.5f),                 // Mb5SBCTh Band 2 SBC threshold
    number(3893, 3.0f),                 // Mb5SBCSl Band 2 SBC slope
    number(3903, 2.0f),                 // Mb5SBCPw Band 2 SBC power
    number(3884, 2.5f),                 // Mb5SBCTh Band 3 SBC threshold
    number(3894, 3.0f),                 // Mb5SBCSl Band 3 SBC slope
    number(3904, 2.0f),                 // Mb5SBCPw Band 3 SBC power
    number(3885, 2.5f),                 // Mb5SBCTh Band 4 SBC threshold
    number(3895, 3.0f),                 // Mb5SBCSl Band 4 SBC slope
    number(3905, 2.0f),                 // Mb5SBCPw Band 4 SBC power
    number(3886, 2.5f),                 // Mb5SBCTh Band 5 SBC threshold
    number(3896, 3.0f),                 // Mb5SBCSl Band 5 SBC slope
    number(3906, 2.0f),                 // Mb5SBCPw Band 5 SBC power
    number(3887, 2.5f),                 // Mb5SBCTh Band 6 SBC threshold
    number(3897, 3.0f),                 // Mb5SBCSl Band 6 SBC slope
    number(3907, 2.0f),                 // Mb5SBCPw Band 6 SBC power
    number(3888, 2.5f),                 // Mb5SBCTh Band 7 SBC threshold
    number(3898, 3.0f),                 // Mb5SBCSl Band 7 SBC slope
    number(3908, 2.0f),                 // Mb5SBCPw Band 7 SBC power
    number(3889, 2.5f),                 // Mb5SBCTh Band 8 SBC threshold
    number(3899, 3.0f),                 // Mb5SBCSl Band 8 SBC slope
    number(3909, 2.0f),                 // Mb5SBCPw Band 8 SBC power
    number(3890, 2.5f),                 // Mb5SBCTh Band 9 SBC threshold
    number(3900, 3.0f),                 // Mb5SBCSl Band 9 SBC slope
    number(3910, 2.0f),                 // Mb5SBCPw Band 9 SBC power
    number(3467, 1.0f),                 // Mb5Coup Band 1 coupling to band 1
    number(3468, 0.012301562f),         // Mb5Coup Band 1 coupling to band 2
    number(3469, 0.000420429f),         // Mb5Coup Band 1 coupling to band 3
    number(3470, 2.2022e-05f),          // Mb5Coup Band 1 coupling to band 4
    number(3471, 1.84e-06f),            // Mb5Coup Band 1 coupling to band 5
    number(3472, 0.0f),                 // Mb5Coup Band 1 coupling to band 6
    number(3473, 0.0f),                 // Mb5Coup Band 1 coupling to band 7
    number(3474, 0.0f),                 // Mb5Coup Band 1 coupling to band 8
    number(3475, 0.0f),                 // Mb5Coup Band 1 coupling to band 9
    flag(3567, 1),                      // Mb5CoupA Band 1 coupling automatic
    flag(3577, 1),                      // Mb5CoupN Band 1 coupling normalize
    number(3477, 0.07125923f),          // Mb5Coup Band 2 coupling to band 1
    number(3478, 1.0f),                 // Mb5Coup Band 2 coupling to band 2
    number(3479, 0.034176853f),         // Mb5Coup Band 2 coupling to band 3
    number(3480, 0.001790144f),         // Mb5Coup Band 2 coupling to band 4
    number(3481, 0.000149538f),         // Mb5Coup Band 2 coupling to band 5
    number(3482, 0.0f),                 // Mb5Coup Band 2 coupling to band 6
    number(3483, 0.0f),                 // Mb5Coup Band 2 coupling to band 7
    number(3484, 0.0f),                 // Mb5Coup Band 2 coupling to band 8
    number(3485, 0.0f),                 // Mb5Coup Band 2 coupling to band 9
    flag(3568, 1),                      // Mb5CoupA Band 2 coupling automatic
    flag(3578, 1),                      // Mb5CoupN Band 2 coupling normalize
    number(3487, 0.002477589f),         // Mb5Coup Band 3 coupling to band 1
    number(3488, 0.034176853f),         // Mb5Coup Band 3 coupling to band 2
    number(3489, 1.0f),                 // Mb5Coup Band 3 coupling to band 3
    number(3490, 0.052378833f),         // Mb5Coup Band 3 coupling to band 4
    number(3491, 0.004370931f),         // Mb5Coup Band 3 coupling to band 5
    number(3492, 0.0f),                 // Mb5Coup Band 3 coupling to band 6
    number(3493, 0.0f),                 // Mb5Coup Band 3 coupling to band 7
    number(3494, 0.0f),                 // Mb5Coup Band 3 coupling to band 8
    number(3495, 0.0f),                 // Mb5Coup Band 3 coupling to band 9
    flag(3569, 1),                      // Mb5CoupA Band 3 coupling automatic
    flag(3579, 1),                      // Mb5CoupN Band 3 coupling normalize
    number(3497, 0.000129847f),         // Mb5Coup Band 4 coupling to band 1
    number(3498, 0.001790144f),         // Mb5Coup Band 4 coupling to band 2
    number(3499, 0.052378833f),         // Mb5Coup Band 4 coupling to band 3
    number(3500, 1.0f),                 // Mb5Coup Band 4 coupling to band 4
    number(3501, 0.08184275f),          // Mb5Coup Band 4 coupling to band 5
    number(3502, 0.0f),                 // Mb5Coup Band 4 coupling to band 6
    number(3503, 0.0f),                 // Mb5Coup Band 4 coupling to band 7
    number(3504, 0.0f),                 // Mb5Coup Band 4 coupling to band 8
    number(3505, 0.0f),                 // Mb5Coup Band 4 coupling to band 9
    flag(3570, 1),                      // Mb5CoupA Band 4 coupling automatic
    flag(3580, 1),                      // Mb5CoupN Band 4 coupling normalize
    number(3507, 1.84e-06f),            // Mb5Coup Band 5 coupling to band 1
    number(3508, 2.5361e-05f),          // Mb5Coup Band 5 coupling to band 2
    number(3509, 0.000742057f),         // Mb5Coup Band 5 coupling to band 3
    number(3510, 0.014167123f),         // Mb5Coup Band 5 coupling to band 4
    number(3511, 1.0f),                 // Mb5Coup Band 5 coupling to band 5
    number(3512, 0.0f),                 // Mb5Coup Band 5 coupling to band 6
    number(3513, 0.0f),                 // Mb5Coup Band 5 coupling to band 7
    number(3514, 0.0f),                 // Mb5Coup Band 5 coupling to band 8
    number(3515, 0.0f),                 // Mb5Coup Band 5 coupling to band 9
    flag(3571, 1),                      // Mb5CoupA Band 5 coupling automatic
    flag(3581, 1),                      // Mb5CoupN Band 5 coupling normalize
    number(3517, 8.4612e-05f),          // Mb5Coup Band 6 coupling to band 1
    number(3518, 0.000383325f),         // Mb5Coup Band 6 coupling to band 2
    number(3519, 0.001933268f),         // Mb5Coup Band 6 coupling to band 3
    number(3520, 0.013277031f),         // Mb5Coup Band 6 coupling to band 4
    number(3521, 0.056505233f),         // Mb5Coup Band 6 coupling to band 5
    number(3522, 1.0f),                 // Mb5Coup Band 6 coupling to band 6
    number(3523, 0.0f),                 // Mb5Coup Band 6 coupling to band 7
    number(3524, 0.0f),                 // Mb5Coup Band 6 coupling to band 8
    number(3525, 0.0f),                 // Mb5Coup Band 6 coupling to band 9
    flag(3572, 1),                      // Mb5CoupA Band 6 coupling automatic
    flag(3582, 1),                      // Mb5CoupN Band 6 coupling normalize
    number(3527, 1.6764e-05f),          // Mb5Coup Band 7 coupling to band 1
    number(3528, 7.5948e-05f),          // Mb5Coup Band 7 coupling to band 2
    number(3529, 0.000383039f),         // Mb5Coup Band 7 coupling to band 3
    number(3530, 0.00202206f),          // Mb5Coup Band 7 coupling to band 4
    number(3531, 0.010664407f),         // Mb5Coup Band 7 coupling to band 5
    number(3532, 0.055669352f),         // Mb5Coup Band 7 coupling to band 6
    number(3533, 1.0f),                 // Mb5Coup Band 7 coupling to band 7
    number(3534, 0.0f),                 // Mb5Coup Band 7 coupling to band 8
    number(3535, 0.0f),                 // Mb5Coup Band 7 coupling to band 9
    flag(3573, 1),                      // Mb5CoupA Band 7 coupling automatic
    flag(3583, 1),                      // Mb5CoupN Band 7 coupling normalize
    number(3537, 0.0f),                 // Mb5Coup Band 8 coupling to band 1
    number(3538, 0.0f),                 // Mb5Coup Band 8 coupling to band 2
    number(3539, 0.0f),                 // Mb5Coup Band 8 coupling to band 3
    number(3540, 0.0f),                 // Mb5Coup Band 8 coupling to band 4
    number(3541, 0.0f),                 // Mb5Coup Band 8 coupling to band 5
    number(3542, 0.0f),                 // Mb5Coup Band 8 coupling to band 6
    number(3543, 0.0f),                 // Mb5Coup Band 8 coupling to band 7
    number(3544, 1.0f),                 // Mb5Coup Band 8 coupling to band 8
    number(3545, 0.0f),                 // Mb5Coup Band 8 coupling to band 9
    flag(3574, 1),                      // Mb5CoupA Band 8 coupling automatic
    flag(3584, 1),                      // Mb5CoupN Band 8 coupling normalize
    number(3547, 0.0f),                 // Mb5Coup Band 9 coupling to band 1
    number(3548, 0.0f),                 // Mb5Coup Band 9 coupling to band 2
    number(3549, 0.0f),                 // Mb5Coup Band 9 coupling to band 3
    number(3550, 0.0f),                 // Mb5Coup Band 9 coupling to band 4
    number(3551, 0.0f),                 // Mb5Coup Band 9 coupling to band 5
    number(3552, 0.0f),                 // Mb5Coup Band 9 coupling to band 6
    number(3553, 0.0f),                 // Mb5Coup Band 9 coupling to band 7
    number(3554, 0.0f),                 // Mb5Coup Band 9 coupling to band 8
    number(3555, 1.0f),                 // Mb5Coup Band 9 coupling to band 9
    flag(3575, 1),                      // Mb5CoupA Band 9 coupling automatic
    flag(3585, 1),                      // Mb5CoupN Band 9 coupling normalize
};

constexpr PresetStep kMultibandCompressor5Mb5EnabOnMb5Aggr1[43] = {
    flag(3182, 1),                      // Mb5Enab
    number(3183, 1.0f),                 // Mb5Dens
    number(3184, 1.0f),                 // Mb5Aggr
    number(3185, 1.0f),                 // Mb5Drive
    number(3186, 0.84f),                // Mb5Amp
    number(3187, 1.0f),                 // Mb5AttM
    number(3188, 1.0f),                 // Mb5RelM
    flag(3191, 1),                      // Mb5HiMed
    number(3193, 2.0f),                 // Mb5Bands
    number(3194, 0.01f),                // Mb5Flat
    flag(3195, 0),                      // Mb5FlatT
    number(3196, 0.01f),                // Mb5Flat
    flag(3812, 0),                      // Mb5FlatB
    number(3793, 4.0f),                 // M5GSpdW
    number(3794, 13.787438f),           // M5GStpW
    number(3795, 16.940926f),           // Mb5GatW
    number(3198, 0.0f),                 // Mb5Coup
    flag(3199, 0),                      // Mb5CoDo
    number(3200, 0.71f),                // Mb5LoLo
    number(3201, 0.71f),                // Mb5LoHi
    flag(3202, 0),                      // Mb5NonLi
    number(3203, 0.0f),                 // Mb5L1_0
    number(3204, 0.0f),                 // Mb5L2_1
    number(3205, 0.0f),                 // Mb5LN2N1
    number(3206, 0.0f),                 // Mb5LN1N
    number(3207, 60.211273f),           // Mb5Frq01
    number(3217, 4000.0f),              // Si2Dwn
    number(3227, 1.0004251f),           // M4AThres
    flag(3766, 1),                      // M5NSlAuA
    number(3237, 1.0f),                 // M4NSlowA
    number(3247, 0.1f),                 // M4ASlow
    number(3257, 0.05f),                // M4ATSpd
    number(3208, 568.4082f),            // Mb5Frq02
    number(3218, 4000.0f),              // Si2Dwn
    number(3228, 0.9995948f),           // M4AThres
    flag(3767, 1),                      // M5NSlAuA
    number(3238, 351.54556f),           // M4NSlowA
    number(3248, 0.1f),                 // M4ASlow
    number(3258, 0.05f),                // M4ATSpd
    number(3209, 16125.0f),             // Mb5Frq03
    number(3219, 4.0f),                 // Si2Dwn
    number(3229, 50.0f),                // M4AThres
    flag(3768, 1),                      // M5NSlAuA
};

constexpr PresetStep kMultibandCompressor5M5Ups0_001[10] = {
    number(3267, 0.001f),               // M5Ups
    number(3277, 50.0f),                // M5RThres
    flag(3776, 1),                      // M5NSlAuR
    number(3287, 1.0f),                 // M5NSlowR
    number(3297, 0.0f),                 // M5RSlow
    number(3307, 0.00025f),             // M5RTSpd
    number(3317, 0.0f),                 // M5RNonL
    number(3268, 0.001f),               // M5Ups
    number(3278, 50.0f),                // M5RThres
    flag(3777, 1),                      // M5NSlAuR
};

constexpr PresetStep kMultibandCompressor5M5RSlow0[111] = {
    number(3305, 0.0f),                 // M5RSlow
    number(3315, 0.00025f),             // M5RTSpd
    number(3325, 0.0f),                 // M5RNonL
    number(3657, 1.0f),                 // M4GSpd
    number(3667, 0.0f),                 // M4GStp
    number(3677, 0.1f),                 // M4GSlw
    number(3658, 1.0f),                 // M4GSpd
    number(3668, 0.0f),                 // M4GStp
    number(3678, 0.1f),                 // M4GSlw
    number(3659, 4.0f),                 // M4GSpd
    number(3669, 0.0f),                 // M4GStp
    number(3679, 512.0f),               // M4GSlw
    number(3660, 4.0f),                 // M4GSpd
    number(3670, 0.0f),                 // M4GStp
    number(3680, 512.0f),               // M4GSlw
    number(3661, 4.0f),                 // M4GSpd
    number(3671, 0.0f),                 // M4GStp
    number(3681, 512.0f),               // M4GSlw
    number(3662, 4.0f),                 // M4GSpd
    number(3672, 0.0f),                 // M4GStp
    number(3682, 512.0f),               // M4GSlw
    number(3663, 4.0f),                 // M4GSpd
    number(3673, 0.0f),                 // M4GStp
    number(3683, 512.0f),               // M4GSlw
    number(3664, 4.0f),                 // M4GSpd
    number(3674, 0.0f),                 // M4GStp
    number(3684, 512.0f),               // M4GSlw
    number(3665, 4.0f),                 // M4GSpd
    number(3675, 0.0f),                 // M4GStp
    number(3685, 512.0f),               // M4GSlw
    number(3736, 1.0f),                 // Mb5Dens
    number(3327, 131072.0f),            // Mb5Thre
    number(3337, 0.0f),                 // Si2Knee
    number(3387, 1.23f),                // Mb5AmpO
    number(3737, 1.0f),                 // Mb5Dens
    number(3328, 131072.0f),            // Mb5Thre
    number(3338, 0.0f),                 // Si2Knee
    number(3388, 1.0f),                 // Mb5AmpO
    number(3738, 1.0f),                 // Mb5Dens
    number(3329, 8192.0f),              // Mb5Thre
    number(3339, 10.0f),                // Si2Knee
    number(3389, 1.0f),                 // Mb5AmpO
    number(3739, 1.0f),                 // Mb5Dens
    number(3330, 8192.0f),              // Mb5Thre
    number(3340, 10.0f),                // Si2Knee
    number(3390, 1.0f),                 // Mb5AmpO
    number(3740, 1.0f),                 // Mb5Dens
    number(3331, 8192.0f),              // Mb5Thre
    number(3341, 10.0f),                // Si2Knee
    number(3391, 1.0f),                 // Mb5AmpO
    number(3741, 1.0f),                 // Mb5Dens
    number(3332, 8192.0f),              // Mb5Thre
    number(3342, 10.0f),                // Si2Knee
    number(3392, 1.0f),                 // Mb5AmpO
    number(3742, 1.0f),                 // Mb5Dens
    number(3333, 8192.0f),              // Mb5Thre
    number(3343, 10.0f),                // Si2Knee
    number(3393, 1.0f),                 // Mb5AmpO
    number(3743, 1.0f),                 // Mb5Dens
    number(3334, 8192.0f),              // Mb5Thre
    number(3344, 10.0f),                // Si2Knee
    number(3394, 1.0f),                 // Mb5AmpO
    number(3744, 1.0f),                 // Mb5Dens
    number(3335, 8192.0f),              // Mb5Thre
    number(3345, 10.0f),                // Si2Knee
    number(3395, 1.0f),                 // Mb5AmpO
    number(3617, 20425.85f),            // Mb5Lim
    number(3607, 7.8036942f),           // M5LTIME
    flag(3687, 0),                      // M5LBC
    number(3618, 50113.535f),           // Mb5Lim
    number(3608, 23.350588f),           // M5LTIME
    flag(3688, 0),                      // M5LBC
    number(3619, 2097152.0f),           // Mb5Lim
    number(3609, 4.0f),                 // M5LTIME
    flag(3689, 0),                      // M5LBC
    number(3620, 2097152.0f),           // Mb5Lim
    number(3610, 4.0f),                 // M5LTIME
    flag(3690, 0),                      // M5LBC
    number(3621, 2097152.0f),           // Mb5Lim
    number(3611, 4.0f),                 // M5LTIME
    flag(3691, 0),                      // M5LBC
    number(3622, 2097152.0f),           // Mb5Lim
    number(3612, 4.0f),                 // M5LTIME
    flag(3692, 0),                      // M5LBC
    number(3623, 2097152.0f),           // Mb5Lim
    number(3613, 4.0f),                 // M5LTIME
    flag(3693, 0),                      // M5LBC
    number(3624, 2097152.0f),           // Mb5Lim
    number(3614, 4.0f),                 // M5LTIME
    flag(3694, 0),                      // M5LBC
    number(3625, 2097152.0f),           // Mb5Lim
    number(3615, 4.0f),                 // M5LTIME
    flag(3695, 0),                      // M5LBC
    number(3397, 0.0f),                 // Mb5FB
    number(3407, 1.0f),                 // Mb5Rat
    number(3347, 0.0f),                 // Mb5ChSe
    text(3357, "Peak"),                 // Mb5Dete
    number(3367, 1.0f),                 // M4Peak
    flag(3377, 0),                      // M4B1770
    number(3427, 1.0f),                 // M4Ahead
    number(3417, 200.0f),               // M4LPFS
    number(3398, 0.0f),                 // Mb5FB
    number(3408, 1.0f),                 // Mb5Rat
    number(3348, 0.0f),                 // Mb5ChSe
    text(3358, "Peak"),                 // Mb5Dete
    number(3368, 1.0f),                 // M4Peak
    flag(3378, 0),                      // M4B1770
    number(3428, 0.97f),                // M4Ahead
    number(3418, 200.0f),               // M4LPFS
    number(3399, 1.0f),                 // Mb5FB
    number(3409, 3.0f),                 // Mb5Rat
};

constexpr PresetStep kMultibandCompressor5Mb5FB1V2[97] = {
    number(3397, 1.0f),                 // Mb5FB Feedback band 1
    number(3407, 1.0e+03f),             // Mb5Rat Ratio band 1
    number(3347, 0.5f),                 // Mb5ChSe Channel separation band 1
    text(3357, "Peak"),                 // Mb5Dete Detection type band 1
    number(3367, 1.0f),                 // M4Peak Peak mode band 1
    flag(3377, 0),                      // M4B1770 ITU-BS.1770 band 1
    number(3427, 5.0f),                 // M4Ahead Lookahead (ms) band 1
    number(3417, 2.0e+02f),             // M4LPFS Lowpass Filter frequency band 1
    number(3398, 1.0f),                 // Mb5FB Feedback band 2
    number(3408, 1.0e+03f),             // Mb5Rat Ratio band 2
    number(3348, 0.5f),                 // Mb5ChSe Channel separation band 2
    text(3358, "Peak"),                 // Mb5Dete Detection type band 2
    number(3368, 1.0f),                 // M4Peak Peak mode band 2
    flag(3378, 0),                      // M4B1770 ITU-BS.1770 band 2
    number(3428, 5.0f),                 // M4Ahead Lookahead (ms) band 2
    number(3418, 2.0e+02f),             // M4LPFS Lowpass Filter frequency band 2
    number(3399, 1.0f),                 // Mb5FB Feedback band 3
    number(3409, 1.0e+03f),             // Mb5Rat Ratio band 3
    number(3349, 0.5f),                 // Mb5ChSe Channel separation band 3
    text(3359, "Peak"),                 // Mb5Dete Detection type band 3
    number(3369, 1.0f),                 // M4Peak Peak mode band 3
    flag(3379, 0),                      // M4B1770 ITU-BS.1770 band 3
    number(3429, 4.04f),                // M4Ahead Lookahead (ms) band 3
    number(3419, 2.0e+02f),             // M4LPFS Lowpass Filter frequency band 3
    number(3400, 1.0f),                 // Mb5FB Feedback band 4
    number(3410, 1.0e+03f),             // Mb5Rat Ratio band 4
    number(3350, 0.5f),                 // Mb5ChSe Channel separation band 4
    text(3360, "Peak"),                 // Mb5Dete Detection type band 4
    number(3370, 1.0f),                 // M4Peak Peak mode band 4
    flag(3380, 0),                      // M4B1770 ITU-BS.1770 band 4
    number(3430, 3.51f),                // M4Ahead Lookahead (ms) band 4
    number(3420, 2.0e+02f),             // M4LPFS Lowpass Filter frequency band 4
    number(3401, 1.0f),                 // Mb5FB Feedback band 5
    number(3411, 1.0e+03f),             // Mb5Rat Ratio band 5
    number(3351, 1.0f),                 // Mb5ChSe Channel separation band 5
    text(3361, "Peak"),                 // Mb5Dete Detection type band 5
    number(3371, 1.0f),                 // M4Peak Peak mode band 5
    flag(3381, 0),                      // M4B1770 ITU-BS.1770 band 5
    number(3431, 3.05f),                // M4Ahead Lookahead (ms) band 5
    number(3421, 2.0e+02f),             // M4LPFS Lowpass Filter frequency band 5
    number(3402, 1.0f),                 // Mb5FB Feedback band 6
    number(3412, 1.0e+03f),             // Mb5Rat Ratio band 6
    number(3352, 1.0f),                 // Mb5ChSe Channel separation band 6
    text(3362, "Peak"),                 // Mb5Dete Detection type band 6
    number(3372, 1.0f),                 // M4Peak Peak mode band 6
    flag(3382, 0),                      // M4B1770 ITU-BS.1770 band 6
    number(3432, 2.52f),                // M4Ahead Lookahead (ms) band 6
    number(3422, 2.0e+02f),             // M4LPFS Lowpass Filter frequency band 6
    number(3403, 1.0f),                 // Mb5FB Feedback band 7
    number(3413, 1.0e+03f),             // Mb5Rat Ratio band 7
    number(3353, 1.0f),                 // Mb5ChSe Channel separation band 7
    text(3363, "Peak"),                 // Mb5Dete Detection type band 7
    number(3373, 1.0f),                 // M4Peak Peak mode band 7
    flag(3383, 0),                      // M4B1770 ITU-BS.1770 band 7
    number(3433, 1.49f),                // M4Ahead Lookahead (ms) band 7
    number(3423, 2.0e+02f),             // M4LPFS Lowpass Filter frequency band 7
    number(3404, 1.0f),                 // Mb5FB Feedback band 8
    number(3414, 1.0e+03f),             // Mb5Rat Ratio band 8
    number(3354, 1.0f),                 // Mb5ChSe Channel separation band 8
    text(3364, "Peak"),                 // Mb5Dete Detection type band 8
    number(3374, 1.0f),                 // M4Peak Peak mode band 8
    flag(3384, 0),                      // M4B1770 ITU-BS.1770 band 8
    number(3434, 1.49f),                // M4Ahead Lookahead (ms) band 8
    number(3424, 2.0e+02f),             // M4LPFS Lowpass Filter frequency band 8
    number(3405, 1.0f),                 // Mb5FB Feedback band 9
    number(3415, 1.0e+03f),             // Mb5Rat Ratio band 9
    number(3355, 1.0f),                 // Mb5ChSe Channel separation band 9
    text(3365, "Peak"),                 // Mb5Dete Detection type band 9
    number(3375, 1.0f),                 // M4Peak Peak mode band 9
    flag(3385, 0),                      // M4B1770 ITU-BS.1770 band 9
    number(3435, 1.52f),                // M4Ahead Lookahead (ms) band 9
    number(3425, 2.0e+02f),             // M4LPFS Lowpass Filter frequency band 9
    number(3447, 42.0f),                // Mb5Steep Steepness right band 1
    number(3457, 1.0f),                 // Mb5FlatV Flat band tops value band 1
    number(3438, 42.0f),                // Mb5Steep Steepness left band 2
    number(3448, 49.0f),                // Mb5Steep Steepness right band 2
    number(3458, 1.0f),                 // Mb5FlatV Flat band tops value band 2
    number(3439, 48.0f),                // Mb5Steep Steepness left band 3
    number(3449, 42.0f),                // Mb5Steep Steepness right band 3
    number(3459, 1.0f),                 // Mb5FlatV Flat band tops value band 3
    number(3440, 41.0f),                // Mb5Steep Steepness left band 4
    number(3450, 44.0f),                // Mb5Steep Steepness right band 4
    number(3460, 1.0f),                 // Mb5FlatV Flat band tops value band 4
    number(3441, 49.0f),                // Mb5Steep Steepness left band 5
    number(3451, 4.0e+01f),             // Mb5Steep Steepness right band 5
    number(3461, 1.0f),                 // Mb5FlatV Flat band tops value band 5
    number(3442, 47.0f),                // Mb5Steep Steepness left band 6
    number(3452, 4.0e+01f),             // Mb5Steep Steepness right band 6
    number(3462, 1.0f),                 // Mb5FlatV Flat band tops value band 6
    number(3443, 48.0f),                // Mb5Steep Steepness left band 7
    number(3453, 32.0f),                // Mb5Steep Steepness right band 7
    number(3463, 1.0f),                 // Mb5FlatV Flat band tops value band 7
    number(3444, 32.0f),                // Mb5Steep Steepness left band 8
    number(3454, 32.0f),                // Mb5Steep Steepness right band 8
    number(3464, 1.0f),                 // Mb5FlatV Flat band tops value band 8
    number(3445, 32.0f),                // Mb5Steep Steepness left band 9
    number(3465, 1.0f),                 // Mb5FlatV Flat band tops value band 9
};

constexpr PresetStep kMultibandCompressor5Mb5Frq05850[95] = {
    number(3211, 850.0f),               // Mb5Frq05 Center frequency band 5
    number(3221, 205.2264f),            // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(3231, 11.508705f),           // M4AThres Max Attack Speed band 5
    flag(3770, 1),                      // M5NSlAuA Auto Fix Attack Shape band 5
    number(3241, 1.0f),                 // M4NSlowA Attack Shape band 5
    number(3251, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 5
    number(3261, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3212, 1750.0f),              // Mb5Frq06 Center frequency band 6
    number(3222, 205.21542f),           // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(3232, 11.508705f),           // M4AThres Max Attack Speed band 6
    flag(3771, 1),                      // M5NSlAuA Auto Fix Attack Shape band 6
    number(3242, 1.0f),                 // M4NSlowA Attack Shape band 6
    number(3252, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 6
    number(3262, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3213, 3600.0f),              // Mb5Frq07 Center frequency band 7
    number(3223, 179.77783f),           // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(3233, 12.355145f),           // M4AThres Max Attack Speed band 7
    flag(3772, 1),                      // M5NSlAuA Auto Fix Attack Shape band 7
    number(3243, 1.0f),                 // M4NSlowA Attack Shape band 7
    number(3253, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 7
    number(3263, 0.050101906f),         // M4ATSpd Attack Oil Temperature Rise Speed band 7
    number(3214, 7350.0f),              // Mb5Frq08 Center frequency band 8
    number(3224, 179.76025f),           // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(3234, 12.797454f),           // M4AThres Max Attack Speed band 8
    flag(3773, 1),                      // M5NSlAuA Auto Fix Attack Shape band 8
    number(3244, 1.0f),                 // M4NSlowA Attack Shape band 8
    number(3254, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3264, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3215, 15000.0f),             // Mb5Frq09 Center frequency band 9
    number(3225, 179.76025f),           // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(3235, 12.797454f),           // M4AThres Max Attack Speed band 9
    flag(3774, 1),                      // M5NSlAuA Auto Fix Attack Shape band 9
    number(3245, 1.0f),                 // M4NSlowA Attack Shape band 9
    number(3255, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 9
    number(3265, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 9
    number(3267, 3016.0974f),           // M5Ups Release (time to rise 10 dB in ms) band 1
    number(3277, 0.65221924f),          // M5RThres Max Release Speed band 1
    flag(3776, 1),                      // M5NSlAuR Auto Fix Release Shape band 1
    number(3287, 1.0f),                 // M5NSlowR Release Shape band 1
    number(3297, 0.27f),                // M5RSlow Release Oil Temperature Effect band 1
    number(3307, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 1
    number(3317, 0.0f),                 // M5RNonL Exponential Release band 1
    number(3268, 3012.2678f),           // M5Ups Release (time to rise 10 dB in ms) band 2
    number(3278, 0.65221924f),          // M5RThres Max Release Speed band 2
    flag(3777, 1),                      // M5NSlAuR Auto Fix Release Shape band 2
    number(3288, 1.0f),                 // M5NSlowR Release Shape band 2
    number(3298, 0.27f),                // M5RSlow Release Oil Temperature Effect band 2
    number(3308, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 2
    number(3318, 0.0f),                 // M5RNonL Exponential Release band 2
    number(3269, 2027.7611f),           // M5Ups Release (time to rise 10 dB in ms) band 3
    number(3279, 0.65221924f),          // M5RThres Max Release Speed band 3
    flag(3778, 1),                      // M5NSlAuR Auto Fix Release Shape band 3
    number(3289, 1.0f),                 // M5NSlowR Release Shape band 3
    number(3299, 0.27f),                // M5RSlow Release Oil Temperature Effect band 3
    number(3309, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 3
    number(3319, 0.0f),                 // M5RNonL Exponential Release band 3
    number(3270, 2027.7611f),           // M5Ups Release (time to rise 10 dB in ms) band 4
    number(3280, 0.65221924f),          // M5RThres Max Release Speed band 4
    flag(3779, 1),                      // M5NSlAuR Auto Fix Release Shape band 4
    number(3290, 1.0f),                 // M5NSlowR Release Shape band 4
    number(3300, 0.27f),                // M5RSlow Release Oil Temperature Effect band 4
    number(3310, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 4
    number(3320, 0.0f),                 // M5RNonL Exponential Release band 4
    number(3271, 2076.5933f),           // M5Ups Release (time to rise 10 dB in ms) band 5
    number(3281, 0.65221924f),          // M5RThres Max Release Speed band 5
    flag(3780, 1),                      // M5NSlAuR Auto Fix Release Shape band 5
    number(3291, 1.0f),                 // M5NSlowR Release Shape band 5
    number(3301, 0.27f),                // M5RSlow Release Oil Temperature Effect band 5
    number(3311, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 5
    number(3321, 0.0f),                 // M5RNonL Exponential Release band 5
    number(3272, 2948.5894f),           // M5Ups Release (time to rise 10 dB in ms) band 6
    number(3282, 0.65221924f),          // M5RThres Max Release Speed band 6
    flag(3781, 1),                      // M5NSlAuR Auto Fix Release Shape band 6
    number(3292, 1.0f),                 // M5NSlowR Release Shape band 6
    number(3302, 0.27f),                // M5RSlow Release Oil Temperature Effect band 6
    number(3312, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 6
    number(3322, 0.0f),                 // M5RNonL Exponential Release band 6
    number(3273, 2897.7952f),           // M5Ups Release (time to rise 10 dB in ms) band 7
    number(3283, 0.65221924f),          // M5RThres Max Release Speed band 7
    flag(3782, 1),                      // M5NSlAuR Auto Fix Release Shape band 7
    number(3293, 1.0f),                 // M5NSlowR Release Shape band 7
    number(3303, 0.27f),                // M5RSlow Release Oil Temperature Effect band 7
    number(3313, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 7
    number(3323, 0.0f),                 // M5RNonL Exponential Release band 7
    number(3274, 3865.1672f),           // M5Ups Release (time to rise 10 dB in ms) band 8
    number(3284, 0.65221924f),          // M5RThres Max Release Speed band 8
    flag(3783, 1),                      // M5NSlAuR Auto Fix Release Shape band 8
    number(3294, 1.0f),                 // M5NSlowR Release Shape band 8
    number(3304, 0.27f),                // M5RSlow Release Oil Temperature Effect band 8
    number(3314, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 8
    number(3324, 0.0f),                 // M5RNonL Exponential Release band 8
    number(3275, 3865.1672f),           // M5Ups Release (time to rise 10 dB in ms) band 9
    number(3285, 0.65221924f),          // M5RThres Max Release Speed band 9
    flag(3784, 1),                      // M5NSlAuR Auto Fix Release Shape band 9
    number(3295, 1.0f),                 // M5NSlowR Release Shape band 9
};

constexpr PresetStep kMultibandCompressor5Mb5LN2N10[45] = {
    number(3205, 0.0f),                 // Mb5LN2N1 Band coupling - N-2 -> N-1
    number(3206, 0.0f),                 // Mb5LN1N Band coupling - N-1 -> N
    number(3207, 4.0e+01f),             // Mb5Frq01 Center frequency band 1
    number(3217, 1.8000001f),           // Si2Dwn Attack (time to drop 86% in ms) band 1
    number(3227, 9.602503f),            // M4AThres Max Attack Speed band 1
    flag(3766, 1),                      // M5NSlAuA Auto Fix Attack Shape band 1
    number(3237, 1.0f),                 // M4NSlowA Attack Shape band 1
    number(3247, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 1
    number(3257, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 1
    number(3208, 1.3e+02f),             // Mb5Frq02 Center frequency band 2
    number(3218, 1.2f),                 // Si2Dwn Attack (time to drop 86% in ms) band 2
    number(3228, 8.825037f),            // M4AThres Max Attack Speed band 2
    flag(3767, 1),                      // M5NSlAuA Auto Fix Attack Shape band 2
    number(3238, 1.0f),                 // M4NSlowA Attack Shape band 2
    number(3248, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 2
    number(3258, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 2
    number(3209, 3.3e+02f),             // Mb5Frq03 Center frequency band 3
    number(3219, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 3
    number(3229, 9.869333f),            // M4AThres Max Attack Speed band 3
    flag(3768, 1),                      // M5NSlAuA Auto Fix Attack Shape band 3
    number(3239, 1.0f),                 // M4NSlowA Attack Shape band 3
    number(3249, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 3
    number(3259, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 3
    number(3210, 8.6e+02f),             // Mb5Frq04 Center frequency band 4
    number(3220, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 4
    number(3230, 10.330346f),           // M4AThres Max Attack Speed band 4
    flag(3769, 1),                      // M5NSlAuA Auto Fix Attack Shape band 4
    number(3240, 1.0f),                 // M4NSlowA Attack Shape band 4
    number(3250, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 4
    number(3260, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 4
    number(3211, 2.24e+03f),            // Mb5Frq05 Center frequency band 5
    number(3221, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 5
    number(3231, 11.508705f),           // M4AThres Max Attack Speed band 5
    flag(3770, 1),                      // M5NSlAuA Auto Fix Attack Shape band 5
    number(3241, 1.0f),                 // M4NSlowA Attack Shape band 5
    number(3251, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 5
    number(3261, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3212, 5.8e+03f),             // Mb5Frq06 Center frequency band 6
    number(3222, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(3232, 11.508705f),           // M4AThres Max Attack Speed band 6
    flag(3771, 1),                      // M5NSlAuA Auto Fix Attack Shape band 6
    number(3242, 1.0f),                 // M4NSlowA Attack Shape band 6
    number(3252, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 6
    number(3262, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3213, 1.5e+04f),             // Mb5Frq07 Center frequency band 7
};

constexpr PresetStep kMultibandCompressor5Mb5Steep38[49] = {
    number(3447, 38.0f),                // Mb5Steep
    number(3457, 0.99f),                // Mb5FlatV
    number(3438, 35.0f),                // Mb5Steep
    number(3448, 43.0f),                // Mb5Steep
    number(3458, 0.83f),                // Mb5FlatV
    number(3439, 32.0f),                // Mb5Steep
    number(3449, 42.0f),                // Mb5Steep
    number(3459, 0.75f),                // Mb5FlatV
    number(3440, 32.0f),                // Mb5Steep
    number(3450, 32.0f),                // Mb5Steep
    number(3460, 0.85f),                // Mb5FlatV
    number(3441, 32.0f),                // Mb5Steep
    number(3451, 32.0f),                // Mb5Steep
    number(3461, 0.75f),                // Mb5FlatV
    number(3442, 32.0f),                // Mb5Steep
    number(3452, 32.0f),                // Mb5Steep
    number(3462, 0.75f),                // Mb5FlatV
    number(3443, 32.0f),                // Mb5Steep
    number(3453, 32.0f),                // Mb5Steep
    number(3463, 0.75f),                // Mb5FlatV
    number(3444, 32.0f),                // Mb5Steep
    number(3454, 32.0f),                // Mb5Steep
    number(3464, 0.75f),                // Mb5FlatV
    number(3445, 32.0f),                // Mb5Steep
    number(3465, 0.75f),                // Mb5FlatV
    number(3467, 1.0f),                 // Mb5Coup
    number(3468, 0.0f),                 // Mb5Coup
    number(3469, 0.0f),                 // Mb5Coup
    number(3470, 0.0f),                 // Mb5Coup
    number(3471, 0.0f),                 // Mb5Coup
    number(3472, 0.0f),                 // Mb5Coup
    number(3473, 0.0f),                 // Mb5Coup
    number(3474, 0.0f),                 // Mb5Coup
    number(3475, 0.0f),                 // Mb5Coup
    flag(3567, 1),                      // Mb5CoupA
    flag(3577, 1),                      // Mb5CoupN
    number(3477, 0.0f),                 // Mb5Coup
    number(3478, 1.0f),                 // Mb5Coup
    number(3479, 0.0f),                 // Mb5Coup
    number(3480, 0.0f),                 // Mb5Coup
    number(3481, 0.0f),                 // Mb5Coup
    number(3482, 0.0f),                 // Mb5Coup
    number(3483, 0.0f),                 // Mb5Coup
    number(3484, 0.0f),                 // Mb5Coup
    number(3485, 0.0f),                 // Mb5Coup
    flag(3568, 1),                      // Mb5CoupA
    flag(3578, 1),                      // Mb5CoupN
    number(3487, 0.0f),                 // Mb5Coup
    number(3488, 0.0f),                 // Mb5Coup
};

constexpr PresetStep kMultibandCompressor5Mb5FB1[28] = {
    number(3397, 1.0f),                 // Mb5FB Feedback band 1
    number(3407, 1000.0f),              // Mb5Rat Ratio band 1
    number(3347, 1.0f),                 // Mb5ChSe Channel separation band 1
    text(3357, "Peak"),                 // Mb5Dete Detection type band 1
    number(3367, 1.0f),                 // M4Peak Peak mode band 1
    flag(3377, 0),                      // M4B1770 ITU-BS.1770 band 1
    number(3427, 0.0f),                 // M4Ahead Lookahead (ms) band 1
    number(3417, 200.0f),               // M4LPFS Lowpass Filter frequency band 1
    number(3398, 1.0f),                 // Mb5FB Feedback band 2
    number(3408, 1000.0f),              // Mb5Rat Ratio band 2
    number(3348, 1.0f),                 // Mb5ChSe Channel separation band 2
    text(3358, "Peak"),                 // Mb5Dete Detection type band 2
    number(3368, 1.0f),                 // M4Peak Peak mode band 2
    flag(3378, 0),                      // M4B1770 ITU-BS.1770 band 2
    number(3428, 0.0f),                 // M4Ahead Lookahead (ms) band 2
    number(3418, 200.0f),               // M4LPFS Lowpass Filter frequency band 2
    number(3399, 1.0f),                 // Mb5FB Feedback band 3
    number(3409, 1000.0f),              // Mb5Rat Ratio band 3
    number(3349, 1.0f),                 // Mb5ChSe Channel separation band 3
    text(3359, "Peak"),                 // Mb5Dete Detection type band 3
    number(3369, 1.0f),                 // M4Peak Peak mode band 3
    flag(3379, 0),                      // M4B1770 ITU-BS.1770 band 3
    number(3429, 0.0f),                 // M4Ahead Lookahead (ms) band 3
    number(3419, 200.0f),               // M4LPFS Lowpass Filter frequency band 3
    number(3400, 1.0f),                 // Mb5FB Feedback band 4
    number(3410, 1000.0f),              // Mb5Rat Ratio band 4
    number(3350, 1.0f),                 // Mb5ChSe Channel separation band 4
    text(3360, "Peak"),                 // Mb5Dete Detection type band 4
};

constexpr PresetStep kMultibandCompressor5Mb5Frq0140[19] = {
    number(3231, 50.0f),                // M4AThres Max Attack Speed band 5
    flag(3770, 1),                      // M5NSlAuA Auto Fix Attack Shape band 5
    number(3241, 1.0f),                 // M4NSlowA Attack Shape band 5
    number(3251, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 5
    number(3261, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 5
    number(3212, 5800.0f),              // Mb5Frq06 Center frequency band 6
    number(3222, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 6
    number(3232, 50.0f),                // M4AThres Max Attack Speed band 6
    flag(3771, 1),                      // M5NSlAuA Auto Fix Attack Shape band 6
    number(3242, 1.0f),                 // M4NSlowA Attack Shape band 6
    number(3252, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 6
    number(3262, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 6
    number(3213, 15000.0f),             // Mb5Frq07 Center frequency band 7
    number(3223, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(3233, 50.0f),                // M4AThres Max Attack Speed band 7
    flag(3772, 1),                      // M5NSlAuA Auto Fix Attack Shape band 7
    number(3243, 1.0f),                 // M4NSlowA Attack Shape band 7
    number(3253, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 7
    number(3263, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 7
};

constexpr PresetStep kMultibandCompressor5Mb5Frq0818000[14] = {
    number(3214, 18000.0f),             // Mb5Frq08 Center frequency band 8
    number(3224, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(3234, 50.0f),                // M4AThres Max Attack Speed band 8
    flag(3773, 1),                      // M5NSlAuA Auto Fix Attack Shape band 8
    number(3244, 1.0f),                 // M4NSlowA Attack Shape band 8
    number(3254, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3264, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3215, 21000.0f),             // Mb5Frq09 Center frequency band 9
    number(3225, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(3235, 50.0f),                // M4AThres Max Attack Speed band 9
    flag(3774, 1),                      // M5NSlAuA Auto Fix Attack Shape band 9
    number(3245, 1.0f),                 // M4NSlowA Attack Shape band 9
    number(3255, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 9
    number(3265, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 9
};

constexpr PresetStep kMultibandCompressor5Mb5Frq0818000V2[2] = {
    number(3214, 18000.0f),             // Mb5Frq08 Center frequency band 8
    number(3224, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 8
};

constexpr PresetStep kMultibandCompressor5Mb5Frq0820000[14] = {
    number(3214, 20000.0f),             // Mb5Frq08 Center frequency band 8
    number(3224, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(3234, 50.0f),                // M4AThres Max Attack Speed band 8
    flag(3773, 1),                      // M5NSlAuA Auto Fix Attack Shape band 8
    number(3244, 1.0f),                 // M4NSlowA Attack Shape band 8
    number(3254, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3264, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3215, 22000.0f),             // Mb5Frq09 Center frequency band 9
    number(3225, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(3235, 50.0f),                // M4AThres Max Attack Speed band 9
    flag(3774, 1),                      // M5NSlAuA Auto Fix Attack Shape band 9
    number(3245, 1.0f),                 // M4NSlowA Attack Shape band 9
    number(3255, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 9
    number(3265, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 9
};

constexpr PresetStep kMultibandCompressor5Mb5Lim2097152[6] = {
    number(3624, 2097152.0f),           // Mb5Lim
    number(3614, 4.0f),                 // M5LTIME
    flag(3694, 1),                      // M5LBC
    number(3625, 2097152.0f),           // Mb5Lim
    number(3615, 4.0f),                 // M5LTIME
    flag(3695, 1),                      // M5LBC
};

constexpr PresetStep kMultibandCompressor5Mb5SBCOnOff[30] = {
    flag(3880, 0),                      // Mb5SBCOn
    number(3882, 2.5f),                 // Mb5SBCTh
    number(3892, 3.0f),                 // Mb5SBCSl
    number(3902, 3.2f),                 // Mb5SBCPw
    flag(3881, 1),                      // Mb5SBCSm
    number(3883, 2.5f),                 // Mb5SBCTh
    number(3893, 3.0f),                 // Mb5SBCSl
    number(3903, 2.9f),                 // Mb5SBCPw
    number(3884, 2.5f),                 // Mb5SBCTh
    number(3894, 3.0f),                 // Mb5SBCSl
    number(3904, 2.5f),                 // Mb5SBCPw
    number(3885, 2.5f),                 // Mb5SBCTh
    number(3895, 3.0f),                 // Mb5SBCSl
    number(3905, 2.0f),                 // Mb5SBCPw
    number(3886, 2.5f),                 // Mb5SBCTh
    number(3896, 3.0f),                 // Mb5SBCSl
    number(3906, 2.0f),                 // Mb5SBCPw
    number(3887, 2.5f),                 // Mb5SBCTh
    number(3897, 3.0f),                 // Mb5SBCSl
    number(3907, 2.0f),                 // Mb5SBCPw
    number(3888, 2.5f),                 // Mb5SBCTh
    number(3898, 3.0f),                 // Mb5SBCSl
    number(3908, 2.7f),                 // Mb5SBCPw
    number(3889, 2.5f),                 // Mb5SBCTh
    number(3899, 3.0f),                 // Mb5SBCSl
    number(3909, 3.3f),                 // Mb5SBCPw
    number(3890, 2.5f),                 // Mb5SBCTh
    number(3900, 3.0f),                 // Mb5SBCSl
    number(3910, 3.8f),                 // Mb5SBCPw
    number(3467, 1.0f),                 // Mb5Coup
};

constexpr PresetStep kMultibandCompressor5Mb5Steep32[63] = {
    number(3452, 32.0f),                // Mb5Steep Steepness right band 6
    number(3462, 0.75f),                // Mb5FlatV Flat band tops value band 6
    number(3443, 32.0f),                // Mb5Steep Steepness left band 7
    number(3453, 32.0f),                // Mb5Steep Steepness right band 7
    number(3463, 0.75f),                // Mb5FlatV Flat band tops value band 7
    number(3444, 32.0f),                // Mb5Steep Steepness left band 8
    number(3454, 32.0f),                // Mb5Steep Steepness right band 8
    number(3464, 0.75f),                // Mb5FlatV Flat band tops value band 8
    number(3445, 32.0f),                // Mb5Steep Steepness left band 9
    number(3465, 0.75f),                // Mb5FlatV Flat band tops value band 9
    flag(3880, 0),                      // Mb5SBCOn Spectral Balance Compensation on
    number(3882, 2.5f),                 // Mb5SBCTh Band 1 SBC threshold
    number(3892, 3.0f),                 // Mb5SBCSl Band 1 SBC slope
    number(3902, 2.0f),                 // Mb5SBCPw Band 1 SBC power
    flag(3881, 1),                      // Mb5SBCSm Spectral Balance Compensation  - Start from 100%
    number(3883, 2.5f),                 // Mb5SBCTh Band 2 SBC threshold
    number(3893, 3.0f),                 // Mb5SBCSl Band 2 SBC slope
    number(3903, 2.0f),                 // Mb5SBCPw Band 2 SBC power
    number(3884, 2.5f),                 // Mb5SBCTh Band 3 SBC threshold
    number(3894, 3.0f),                 // Mb5SBCSl Band 3 SBC slope
    number(3904, 2.0f),                 // Mb5SBCPw Band 3 SBC power
    number(3885, 2.5f),                 // Mb5SBCTh Band 4 SBC threshold
    number(3895, 3.0f),                 // Mb5SBCSl Band 4 SBC slope
    number(3905, 2.0f),                 // Mb5SBCPw Band 4 SBC power
    number(3886, 2.5f),                 // Mb5SBCTh Band 5 SBC threshold
    number(3896, 3.0f),                 // Mb5SBCSl Band 5 SBC slope
    number(3906, 2.0f),                 // Mb5SBCPw Band 5 SBC power
    number(3887, 2.5f),                 // Mb5SBCTh Band 6 SBC threshold
    number(3897, 3.0f),                 // Mb5SBCSl Band 6 SBC slope
    number(3907, 2.0f),                 // Mb5SBCPw Band 6 SBC power
    number(3888, 2.5f),                 // Mb5SBCTh Band 7 SBC threshold
    number(3898, 3.0f),                 // Mb5SBCSl Band 7 SBC slope
    number(3908, 2.0f),                 // Mb5SBCPw Band 7 SBC power
    number(3889, 2.5f),                 // Mb5SBCTh Band 8 SBC threshold
    number(3899, 3.0f),                 // Mb5SBCSl Band 8 SBC slope
    number(3909, 2.0f),                 // Mb5SBCPw Band 8 SBC power
    number(3890, 2.5f),                 // Mb5SBCTh Band 9 SBC threshold
    number(3900, 3.0f),                 // Mb5SBCSl Band 9 SBC slope
    number(3910, 2.0f),                 // Mb5SBCPw Band 9 SBC power
    number(3467, 1.0f),                 // Mb5Coup Band 1 coupling to band 1
    number(3468, 0.0f),                 // Mb5Coup Band 1 coupling to band 2
    number(3469, 0.0f),                 // Mb5Coup Band 1 coupling to band 3
    number(3470, 0.0f),                 // Mb5Coup Band 1 coupling to band 4
    number(3471, 0.0f),                 // Mb5Coup Band 1 coupling to band 5
    number(3472, 0.0f),                 // Mb5Coup Band 1 coupling to band 6
    number(3473, 0.0f),                 // Mb5Coup Band 1 coupling to band 7
    number(3474, 0.0f),                 // Mb5Coup Band 1 coupling to band 8
    number(3475, 0.0f),                 // Mb5Coup Band 1 coupling to band 9
    flag(3567, 1),                      // Mb5CoupA Band 1 coupling automatic
    flag(3577, 1),                      // Mb5CoupN Band 1 coupling normalize
    number(3477, 0.0f),                 // Mb5Coup Band 2 coupling to band 1
    number(3478, 1.0f),                 // Mb5Coup Band 2 coupling to band 2
    number(3479, 0.0f),                 // Mb5Coup Band 2 coupling to band 3
    number(3480, 0.0f),                 // Mb5Coup Band 2 coupling to band 4
    number(3481, 0.0f),                 // Mb5Coup Band 2 coupling to band 5
    number(3482, 0.0f),                 // Mb5Coup Band 2 coupling to band 6
    number(3483, 0.0f),                 // Mb5Coup Band 2 coupling to band 7
    number(3484, 0.0f),                 // Mb5Coup Band 2 coupling to band 8
    number(3485, 0.0f),                 // Mb5Coup Band 2 coupling to band 9
    flag(3568, 1),                      // Mb5CoupA Band 2 coupling automatic
    flag(3578, 1),                      // Mb5CoupN Band 2 coupling normalize
    number(3487, 0.0f),                 // Mb5Coup Band 3 coupling to band 1
    number(3488, 0.0f),                 // Mb5Coup Band 3 coupling to band 2
};

constexpr PresetStep kMultibandCompressor5Mb5Steep32V2[49] = {
    number(3447, 32.0f),                // Mb5Steep Steepness right band 1
    number(3457, 0.75f),                // Mb5FlatV Flat band tops value band 1
    number(3438, 32.0f),                // Mb5Steep Steepness left band 2
    number(3448, 32.0f),                // Mb5Steep Steepness right band 2
    number(3458, 0.75f),                // Mb5FlatV Flat band tops value band 2
    number(3439, 32.0f),                // Mb5Steep Steepness left band 3
    number(3449, 32.0f),                // Mb5Steep Steepness right band 3
    number(3459, 0.75f),                // Mb5FlatV Flat band tops value band 3
    number(3440, 32.0f),                // Mb5Steep Steepness left band 4
    number(3450, 32.0f),                // Mb5Steep Steepness right band 4
    number(3460, 0.75f),                // Mb5FlatV Flat band tops value band 4
    number(3441, 32.0f),                // Mb5Steep Steepness left band 5
    number(3451, 32.0f),                // Mb5Steep Steepness right band 5
    number(3461, 0.75f),                // Mb5FlatV Flat band tops value band 5
    number(3442, 32.0f),                // Mb5Steep Steepness left band 6
    number(3452, 32.0f),                // Mb5Steep Steepness right band 6
    number(3462, 0.75f),                // Mb5FlatV Flat band tops value band 6
    number(3443, 32.0f),                // Mb5Steep Steepness left band 7
    number(3453, 32.0f),                // Mb5Steep Steepness right band 7
    number(3463, 0.75f),                // Mb5FlatV Flat band tops value band 7
    number(3444, 32.0f),                // Mb5Steep Steepness left band 8
    number(3454, 32.0f),                // Mb5Steep Steepness right band 8
    number(3464, 0.75f),                // Mb5FlatV Flat band tops value band 8
    number(3445, 32.0f),                // Mb5Steep Steepness left band 9
    number(3465, 0.75f),                // Mb5FlatV Flat band tops value band 9
    number(3467, 1.0f),                 // Mb5Coup Band 1 coupling to band 1
    number(3468, 0.0f),                 // Mb5Coup Band 1 coupling to band 2
    number(3469, 0.0f),                 // Mb5Coup Band 1 coupling to band 3
    number(3470, 0.0f),                 // Mb5Coup Band 1 coupling to band 4
    number(3471, 0.0f),                 // Mb5Coup Band 1 coupling to band 5
    number(3472, 0.0f),                 // Mb5Coup Band 1 coupling to band 6
    number(3473, 0.0f),                 // Mb5Coup Band 1 coupling to band 7
    number(3474, 0.0f),                 // Mb5Coup Band 1 coupling to band 8
    number(3475, 0.0f),                 // Mb5Coup Band 1 coupling to band 9
    flag(3567, 1),                      // Mb5CoupA Band 1 coupling automatic
    flag(3577, 1),                      // Mb5CoupN Band 1 coupling normalize
    number(3477, 0.0f),                 // Mb5Coup Band 2 coupling to band 1
    number(3478, 1.0f),                 // Mb5Coup Band 2 coupling to band 2
    number(3479, 0.0f),                 // Mb5Coup Band 2 coupling to band 3
    number(3480, 0.0f),                 // Mb5Coup Band 2 coupling to band 4
    number(3481, 0.0f),                 // Mb5Coup Band 2 coupling to band 5
    number(3482, 0.0f),                 // Mb5Coup Band 2 coupling to band 6
    number(3483, 0.0f),                 // Mb5Coup Band 2 coupling to band 7
    number(3484, 0.0f),                 // Mb5Coup Band 2 coupling to band 8
    number(3485, 0.0f),                 // Mb5Coup Band 2 coupling to band 9
    flag(3568, 1),                      // Mb5CoupA Band 2 coupling automatic
    flag(3578, 1),                      // Mb5CoupN Band 2 coupling normalize
    number(3487, 0.0f),                 // Mb5Coup Band 3 coupling to band 1
    number(3488, 0.0f),                 // Mb5Coup Band 3 coupling to band 2
};

constexpr PresetStep kMultibandCompressor5Mb5Steep32V3[15] = {
    number(3447, 32.0f),                // Mb5Steep Steepness right band 1
    number(3457, 0.75f),                // Mb5FlatV Flat band tops value band 1
    number(3438, 32.0f),                // Mb5Steep Steepness left band 2
    number(3448, 32.0f),                // Mb5Steep Steepness right band 2
    number(3458, 0.75f),                // Mb5FlatV Flat band tops value band 2
    number(3439, 32.0f),                // Mb5Steep Steepness left band 3
    number(3449, 32.0f),                // Mb5Steep Steepness right band 3
    number(3459, 0.75f),                // Mb5FlatV Flat band tops value band 3
    number(3440, 32.0f),                // Mb5Steep Steepness left band 4
    number(3450, 32.0f),                // Mb5Steep Steepness right band 4
    number(3460, 0.75f),                // Mb5FlatV Flat band tops value band 4
    number(3441, 32.0f),                // Mb5Steep Steepness left band 5
    number(3451, 32.0f),                // Mb5Steep Steepness right band 5
    number(3461, 0.75f),                // Mb5FlatV Flat band tops value band 5
    number(3442, 32.0f),                // Mb5Steep Steepness left band 6
};

constexpr PresetStep kMultibandCompressor5Si2Dwn0_6[14] = {
    number(3223, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 7
    number(3233, 12.355145f),           // M4AThres Max Attack Speed band 7
    flag(3772, 1),                      // M5NSlAuA Auto Fix Attack Shape band 7
    number(3243, 1.0f),                 // M4NSlowA Attack Shape band 7
    number(3253, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 7
    number(3263, 0.050101906f),         // M4ATSpd Attack Oil Temperature Rise Speed band 7
    number(3214, 1.8e+04f),             // Mb5Frq08 Center frequency band 8
    number(3224, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 8
    number(3234, 12.797454f),           // M4AThres Max Attack Speed band 8
    flag(3773, 1),                      // M5NSlAuA Auto Fix Attack Shape band 8
    number(3244, 1.0f),                 // M4NSlowA Attack Shape band 8
    number(3254, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 8
    number(3264, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 8
    number(3215, 2.1e+04f),             // Mb5Frq09 Center frequency band 9
};

constexpr PresetStep kMultibandCompressor5Si2Dwn0_6V2[97] = {
    number(3225, 0.6f),                 // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(3235, 12.797454f),           // M4AThres Max Attack Speed band 9
    flag(3774, 1),                      // M5NSlAuA Auto Fix Attack Shape band 9
    number(3245, 1.0f),                 // M4NSlowA Attack Shape band 9
    number(3255, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 9
    number(3265, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 9
    number(3267, 5.625f),               // M5Ups Release (time to rise 10 dB in ms) band 1
    number(3277, 0.65221924f),          // M5RThres Max Release Speed band 1
    flag(3776, 1),                      // M5NSlAuR Auto Fix Release Shape band 1
    number(3287, 1.0f),                 // M5NSlowR Release Shape band 1
    number(3297, 0.27f),                // M5RSlow Release Oil Temperature Effect band 1
    number(3307, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 1
    number(3317, 0.0f),                 // M5RNonL Exponential Release band 1
    number(3268, 3.75f),                // M5Ups Release (time to rise 10 dB in ms) band 2
    number(3278, 0.65221924f),          // M5RThres Max Release Speed band 2
    flag(3777, 1),                      // M5NSlAuR Auto Fix Release Shape band 2
    number(3288, 1.0f),                 // M5NSlowR Release Shape band 2
    number(3298, 0.27f),                // M5RSlow Release Oil Temperature Effect band 2
    number(3308, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 2
    number(3318, 0.0f),                 // M5RNonL Exponential Release band 2
    number(3269, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 3
    number(3279, 0.65221924f),          // M5RThres Max Release Speed band 3
    flag(3778, 1),                      // M5NSlAuR Auto Fix Release Shape band 3
    number(3289, 1.0f),                 // M5NSlowR Release Shape band 3
    number(3299, 0.27f),                // M5RSlow Release Oil Temperature Effect band 3
    number(3309, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 3
    number(3319, 0.0f),                 // M5RNonL Exponential Release band 3
    number(3270, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 4
    number(3280, 0.65221924f),          // M5RThres Max Release Speed band 4
    flag(3779, 1),                      // M5NSlAuR Auto Fix Release Shape band 4
    number(3290, 1.0f),                 // M5NSlowR Release Shape band 4
    number(3300, 0.27f),                // M5RSlow Release Oil Temperature Effect band 4
    number(3310, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 4
    number(3320, 0.0f),                 // M5RNonL Exponential Release band 4
    number(3271, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 5
    number(3281, 0.65221924f),          // M5RThres Max Release Speed band 5
    flag(3780, 1),                      // M5NSlAuR Auto Fix Release Shape band 5
    number(3291, 1.0f),                 // M5NSlowR Release Shape band 5
    number(3301, 0.27f),                // M5RSlow Release Oil Temperature Effect band 5
    number(3311, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 5
    number(3321, 0.0f),                 // M5RNonL Exponential Release band 5
    number(3272, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 6
    number(3282, 0.65221924f),          // M5RThres Max Release Speed band 6
    flag(3781, 1),                      // M5NSlAuR Auto Fix Release Shape band 6
    number(3292, 1.0f),                 // M5NSlowR Release Shape band 6
    number(3302, 0.27f),                // M5RSlow Release Oil Temperature Effect band 6
    number(3312, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 6
    number(3322, 0.0f),                 // M5RNonL Exponential Release band 6
    number(3273, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 7
    number(3283, 0.65221924f),          // M5RThres Max Release Speed band 7
    flag(3782, 1),                      // M5NSlAuR Auto Fix Release Shape band 7
    number(3293, 1.0f),                 // M5NSlowR Release Shape band 7
    number(3303, 0.27f),                // M5RSlow Release Oil Temperature Effect band 7
    number(3313, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 7
    number(3323, 0.0f),                 // M5RNonL Exponential Release band 7
    number(3274, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 8
    number(3284, 0.65221924f),          // M5RThres Max Release Speed band 8
    flag(3783, 1),                      // M5NSlAuR Auto Fix Release Shape band 8
    number(3294, 1.0f),                 // M5NSlowR Release Shape band 8
    number(3304, 0.27f),                // M5RSlow Release Oil Temperature Effect band 8
    number(3314, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 8
    number(3324, 0.0f),                 // M5RNonL Exponential Release band 8
    number(3275, 1.875f),               // M5Ups Release (time to rise 10 dB in ms) band 9
    number(3285, 0.65221924f),          // M5RThres Max Release Speed band 9
    flag(3784, 1),                      // M5NSlAuR Auto Fix Release Shape band 9
    number(3295, 1.0f),                 // M5NSlowR Release Shape band 9
    number(3305, 0.27f),                // M5RSlow Release Oil Temperature Effect band 9
    number(3315, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 9
    number(3325, 0.0f),                 // M5RNonL Exponential Release band 9
    number(3657, 4.0f),                 // M4GSpd Release Gate Speed band 1
    number(3667, 0.0f),                 // M4GStp Release Gate Stop band 1
    number(3677, 292.85208f),           // M4GSlw Release Gate Slowdown band 1
    number(3658, 4.0f),                 // M4GSpd Release Gate Speed band 2
    number(3668, 0.0f),                 // M4GStp Release Gate Stop band 2
    number(3678, 292.85208f),           // M4GSlw Release Gate Slowdown band 2
    number(3659, 4.0f),                 // M4GSpd Release Gate Speed band 3
    number(3669, 0.0f),                 // M4GStp Release Gate Stop band 3
    number(3679, 292.85208f),           // M4GSlw Release Gate Slowdown band 3
    number(3660, 4.0f),                 // M4GSpd Release Gate Speed band 4
    number(3670, 0.0f),                 // M4GStp Release Gate Stop band 4
    number(3680, 292.8584f),            // M4GSlw Release Gate Slowdown band 4
    number(3661, 4.0f),                 // M4GSpd Release Gate Speed band 5
    number(3671, 0.0f),                 // M4GStp Release Gate Stop band 5
    number(3681, 292.85208f),           // M4GSlw Release Gate Slowdown band 5
    number(3662, 4.0f),                 // M4GSpd Release Gate Speed band 6
    number(3672, 0.0f),                 // M4GStp Release Gate Stop band 6
    number(3682, 292.85852f),           // M4GSlw Release Gate Slowdown band 6
    number(3663, 4.0f),                 // M4GSpd Release Gate Speed band 7
    number(3673, 0.0f),                 // M4GStp Release Gate Stop band 7
    number(3683, 292.85208f),           // M4GSlw Release Gate Slowdown band 7
    number(3664, 4.0f),                 // M4GSpd Release Gate Speed band 8
    number(3674, 0.0f),                 // M4GStp Release Gate Stop band 8
    number(3684, 292.85208f),           // M4GSlw Release Gate Slowdown band 8
    number(3665, 4.0f),                 // M4GSpd Release Gate Speed band 9
    number(3675, 0.0f),                 // M4GStp Release Gate Stop band 9
    number(3685, 319.60037f),           // M4GSlw Release Gate Slowdown band 9
    number(3736, 1.0f),                 // Mb5Dens Density drive band 1
};

constexpr PresetStep kMultibandCompressor5Si2Dwn485_14557[66] = {
    number(3225, 485.14557f),           // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(3235, 50.0f),                // M4AThres Max Attack Speed band 9
    flag(3774, 1),                      // M5NSlAuA Auto Fix Attack Shape band 9
    number(3245, 133.24593f),           // M4NSlowA Attack Shape band 9
    number(3255, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 9
    number(3265, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 9
    number(3267, 1554.9408f),           // M5Ups Release (time to rise 10 dB in ms) band 1
    number(3277, 50.0f),                // M5RThres Max Release Speed band 1
    flag(3776, 1),                      // M5NSlAuR Auto Fix Release Shape band 1
    number(3287, 500.0f),               // M5NSlowR Release Shape band 1
    number(3297, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 1
    number(3307, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 1
    number(3317, 0.0f),                 // M5RNonL Exponential Release band 1
    number(3268, 1555.0332f),           // M5Ups Release (time to rise 10 dB in ms) band 2
    number(3278, 50.0f),                // M5RThres Max Release Speed band 2
    flag(3777, 1),                      // M5NSlAuR Auto Fix Release Shape band 2
    number(3288, 500.0f),               // M5NSlowR Release Shape band 2
    number(3298, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 2
    number(3308, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 2
    number(3318, 0.0f),                 // M5RNonL Exponential Release band 2
    number(3269, 1555.0032f),           // M5Ups Release (time to rise 10 dB in ms) band 3
    number(3279, 50.0f),                // M5RThres Max Release Speed band 3
    flag(3778, 1),                      // M5NSlAuR Auto Fix Release Shape band 3
    number(3289, 500.0f),               // M5NSlowR Release Shape band 3
    number(3299, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 3
    number(3309, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 3
    number(3319, 0.0f),                 // M5RNonL Exponential Release band 3
    number(3270, 1554.9882f),           // M5Ups Release (time to rise 10 dB in ms) band 4
    number(3280, 50.0f),                // M5RThres Max Release Speed band 4
    flag(3779, 1),                      // M5NSlAuR Auto Fix Release Shape band 4
    number(3290, 500.0f),               // M5NSlowR Release Shape band 4
    number(3300, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 4
    number(3310, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 4
    number(3320, 0.0f),                 // M5RNonL Exponential Release band 4
    number(3271, 1555.0543f),           // M5Ups Release (time to rise 10 dB in ms) band 5
    number(3281, 50.0f),                // M5RThres Max Release Speed band 5
    flag(3780, 1),                      // M5NSlAuR Auto Fix Release Shape band 5
    number(3291, 500.0f),               // M5NSlowR Release Shape band 5
    number(3301, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 5
    number(3311, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 5
    number(3321, 0.0f),                 // M5RNonL Exponential Release band 5
    number(3272, 1555.0631f),           // M5Ups Release (time to rise 10 dB in ms) band 6
    number(3282, 50.0f),                // M5RThres Max Release Speed band 6
    flag(3781, 1),                      // M5NSlAuR Auto Fix Release Shape band 6
    number(3292, 500.0f),               // M5NSlowR Release Shape band 6
    number(3302, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 6
    number(3312, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 6
    number(3322, 0.0f),                 // M5RNonL Exponential Release band 6
    number(3273, 1555.0332f),           // M5Ups Release (time to rise 10 dB in ms) band 7
    number(3283, 50.0f),                // M5RThres Max Release Speed band 7
    flag(3782, 1),                      // M5NSlAuR Auto Fix Release Shape band 7
    number(3293, 500.0f),               // M5NSlowR Release Shape band 7
    number(3303, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 7
    number(3313, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 7
    number(3323, 0.0f),                 // M5RNonL Exponential Release band 7
    number(3274, 1554.9794f),           // M5Ups Release (time to rise 10 dB in ms) band 8
    number(3284, 50.0f),                // M5RThres Max Release Speed band 8
    flag(3783, 1),                      // M5NSlAuR Auto Fix Release Shape band 8
    number(3294, 500.0f),               // M5NSlowR Release Shape band 8
    number(3304, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 8
    number(3314, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 8
    number(3324, 0.0f),                 // M5RNonL Exponential Release band 8
    number(3275, 1554.9271f),           // M5Ups Release (time to rise 10 dB in ms) band 9
    number(3285, 50.0f),                // M5RThres Max Release Speed band 9
    flag(3784, 1),                      // M5NSlAuR Auto Fix Release Shape band 9
    number(3295, 500.0f),               // M5NSlowR Release Shape band 9
};

constexpr PresetStep kMultibandCompressor5Si2Dwn485_14557V2[60] = {
    number(3225, 485.14557f),           // Si2Dwn Attack (time to drop 86% in ms) band 9
    number(3235, 50.0f),                // M4AThres Max Attack Speed band 9
    flag(3774, 1),                      // M5NSlAuA Auto Fix Attack Shape band 9
    number(3245, 133.24593f),           // M4NSlowA Attack Shape band 9
    number(3255, 0.1f),                 // M4ASlow Attack Oil Temperature Effect band 9
    number(3265, 0.05f),                // M4ATSpd Attack Oil Temperature Rise Speed band 9
    number(3267, 1554.9408f),           // M5Ups Release (time to rise 10 dB in ms) band 1
    number(3277, 50.0f),                // M5RThres Max Release Speed band 1
    flag(3776, 1),                      // M5NSlAuR Auto Fix Release Shape band 1
    number(3287, 133.25923f),           // M5NSlowR Release Shape band 1
    number(3297, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 1
    number(3307, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 1
    number(3317, 0.0f),                 // M5RNonL Exponential Release band 1
    number(3268, 1555.0332f),           // M5Ups Release (time to rise 10 dB in ms) band 2
    number(3278, 50.0f),                // M5RThres Max Release Speed band 2
    flag(3777, 1),                      // M5NSlAuR Auto Fix Release Shape band 2
    number(3288, 133.34262f),           // M5NSlowR Release Shape band 2
    number(3298, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 2
    number(3308, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 2
    number(3318, 0.0f),                 // M5RNonL Exponential Release band 2
    number(3269, 1555.0032f),           // M5Ups Release (time to rise 10 dB in ms) band 3
    number(3279, 50.0f),                // M5RThres Max Release Speed band 3
    flag(3778, 1),                      // M5NSlAuR Auto Fix Release Shape band 3
    number(3289, 133.34166f),           // M5NSlowR Release Shape band 3
    number(3299, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 3
    number(3309, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 3
    number(3319, 0.0f),                 // M5RNonL Exponential Release band 3
    number(3270, 1554.9882f),           // M5Ups Release (time to rise 10 dB in ms) band 4
    number(3280, 50.0f),                // M5RThres Max Release Speed band 4
    flag(3779, 1),                      // M5NSlAuR Auto Fix Release Shape band 4
    number(3290, 133.32286f),           // M5NSlowR Release Shape band 4
    number(3300, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 4
    number(3310, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 4
    number(3320, 0.0f),                 // M5RNonL Exponential Release band 4
    number(3271, 1555.0543f),           // M5Ups Release (time to rise 10 dB in ms) band 5
    number(3281, 50.0f),                // M5RThres Max Release Speed band 5
    flag(3780, 1),                      // M5NSlAuR Auto Fix Release Shape band 5
    number(3291, 133.34277f),           // M5NSlowR Release Shape band 5
    number(3301, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 5
    number(3311, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 5
    number(3321, 0.0f),                 // M5RNonL Exponential Release band 5
    number(3272, 1555.0631f),           // M5Ups Release (time to rise 10 dB in ms) band 6
    number(3282, 50.0f),                // M5RThres Max Release Speed band 6
    flag(3781, 1),                      // M5NSlAuR Auto Fix Release Shape band 6
    number(3292, 133.3421f),            // M5NSlowR Release Shape band 6
    number(3302, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 6
    number(3312, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 6
    number(3322, 0.0f),                 // M5RNonL Exponential Release band 6
    number(3273, 1555.0332f),           // M5Ups Release (time to rise 10 dB in ms) band 7
    number(3283, 50.0f),                // M5RThres Max Release Speed band 7
    flag(3782, 1),                      // M5NSlAuR Auto Fix Release Shape band 7
    number(3293, 133.3439f),            // M5NSlowR Release Shape band 7
    number(3303, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 7
    number(3313, 0.025f),               // M5RTSpd Release Oil Temperature Rise Speed band 7
    number(3323, 0.0f),                 // M5RNonL Exponential Release band 7
    number(3274, 1554.9794f),           // M5Ups Release (time to rise 10 dB in ms) band 8
    number(3284, 50.0f),                // M5RThres Max Release Speed band 8
    flag(3783, 1),                      // M5NSlAuR Auto Fix Release Shape band 8
    number(3294, 133.25227f),           // M5NSlowR Release Shape band 8
    number(3304, 0.1f),                 // M5RSlow Release Oil Temperature Effect band 8
};

constexpr PresetStep kMultibandCompressor5Z32Mb5FB1[1] = {
    number(3397, 1.0f),                 // Mb5FB
};

constexpr PresetStep kMultibandCompressor5Z38Mb5Coup0_061055545[71] = {
    number(3468, 0.061055545f),         // Mb5Coup
    number(3469, 0.017820166f),         // Mb5Coup
    number(3470, 0.005023544f),         // Mb5Coup
    number(3471, 0.001417162f),         // Mb5Coup
    number(3472, 0.000402926f),         // Mb5Coup
    number(3473, 0.000196173f),         // Mb5Coup
    number(3474, 0.0f),                 // Mb5Coup
    number(3475, 0.0f),                 // Mb5Coup
    flag(3567, 1),                      // Mb5CoupA
    flag(3577, 1),                      // Mb5CoupN
    number(3477, 0.32854596f),          // Mb5Coup
    number(3478, 1.0f),                 // Mb5Coup
    number(3479, 0.2918682f),           // Mb5Coup
    number(3480, 0.082278274f),         // Mb5Coup
    number(3481, 0.02321101f),          // Mb5Coup
    number(3482, 0.006599332f),         // Mb5Coup
    number(3483, 0.003211041f),         // Mb5Coup
    number(3484, 0.0f),                 // Mb5Coup
    number(3485, 0.0f),                 // Mb5Coup
    flag(3568, 1),                      // Mb5CoupA
    flag(3578, 1),                      // Mb5CoupN
    number(3487, 0.10239659f),          // Mb5Coup
    number(3488, 0.2918682f),           // Mb5Coup
    number(3489, 1.0f),                 // Mb5Coup
    number(3490, 0.2819022f),           // Mb5Coup
    number(3491, 0.07952569f),          // Mb5Coup
    number(3492, 0.022610651f),         // Mb5Coup
    number(3493, 0.010980842f),         // Mb5Coup
    number(3494, 0.0f),                 // Mb5Coup
    number(3495, 0.0f),                 // Mb5Coup
    flag(3569, 1),                      // Mb5CoupA
    flag(3579, 1),                      // Mb5CoupN
    number(3497, 0.029408535f),         // Mb5Coup
    number(3498, 0.082278274f),         // Mb5Coup
    number(3499, 0.2819022f),           // Mb5Coup
    number(3500, 1.0f),                 // Mb5Coup
    number(3501, 0.28210384f),          // Mb5Coup
    number(3502, 0.08020747f),          // Mb5Coup
    number(3503, 0.038686674f),         // Mb5Coup
    number(3504, 0.0f),                 // Mb5Coup
    number(3505, 0.0f),                 // Mb5Coup
    flag(3570, 1),                      // Mb5CoupA
    flag(3580, 1),                      // Mb5CoupN
    number(3507, 0.008339412f),         // Mb5Coup
    number(3508, 0.02321101f),          // Mb5Coup
    number(3509, 0.07952569f),          // Mb5Coup
    number(3510, 0.28210384f),          // Mb5Coup
    number(3511, 1.0f),                 // Mb5Coup
    number(3512, 0.28431892f),          // Mb5Coup
    number(3513, 0.13379505f),          // Mb5Coup
    number(3514, 0.0f),                 // Mb5Coup
    number(3515, 0.0f),                 // Mb5Coup
    flag(3571, 1),                      // Mb5CoupA
    flag(3581, 1),                      // Mb5CoupN
    number(3517, 0.002374502f),         // Mb5Coup
    number(3518, 0.006599332f),         // Mb5Coup
    number(3519, 0.022610651f),         // Mb5Coup
    number(3520, 0.08020747f),          // Mb5Coup
    number(3521, 0.28431892f),          // Mb5Coup
    number(3522, 1.0f),                 // Mb5Coup
    number(3523, 0.42937538f),          // Mb5Coup
    number(3524, 0.0f),                 // Mb5Coup
    number(3525, 0.0f),                 // Mb5Coup
    flag(3572, 1),                      // Mb5CoupA
    flag(3582, 1),                      // Mb5CoupN
    number(3527, 0.000196196f),         // Mb5Coup
    number(3528, 0.000544988f),         // Mb5Coup
    number(3529, 0.00186724f),          // Mb5Coup
    number(3530, 0.006623714f),         // Mb5Coup
    number(3531, 0.023479704f),         // Mb5Coup
    number(3532, 0.08258228f),          // Mb5Coup
};

constexpr PresetStep kMultibandCompressor5Z42Mb5Coup0[71] = {
    number(3468, 0.0f),                 // Mb5Coup
    number(3469, 0.0f),                 // Mb5Coup
    number(3470, 0.0f),                 // Mb5Coup
    number(3471, 0.0f),                 // Mb5Coup
    number(3472, 0.0f),                 // Mb5Coup
    number(3473, 0.0f),                 // Mb5Coup
    number(3474, 0.0f),                 // Mb5Coup
    number(3475, 0.0f),                 // Mb5Coup
    flag(3567, 1),                      // Mb5CoupA
    flag(3577, 1),                      // Mb5CoupN
    number(3477, 0.0f),                 // Mb5Coup
    number(3478, 1.0f),                 // Mb5Coup
    number(3479, 0.0f),                 // Mb5Coup
    number(3480, 0.0f),                 // Mb5Coup
    number(3481, 0.0f),                 // Mb5Coup
    number(3482, 0.0f),                 // Mb5Coup
    number(3483, 0.0f),                 // Mb5Coup
    number(3484, 0.0f),                 // Mb5Coup
    number(3485, 0.0f),                 // Mb5Coup
    flag(3568, 1),                      // Mb5CoupA
    flag(3578, 1),                      // Mb5CoupN
    number(3487, 0.0f),                 // Mb5Coup
    number(3488, 0.0f),                 // Mb5Coup
    number(3489, 1.0f),                 // Mb5Coup
    number(3490, 0.0f),                 // Mb5Coup
    number(3491, 0.0f),                 // Mb5Coup
    number(3492, 0.0f),                 // Mb5Coup
    number(3493, 0.0f),                 // Mb5Coup
    number(3494, 0.0f),                 // Mb5Coup
    number(3495, 0.0f),                 // Mb5Coup
    flag(3569, 1),                      // Mb5CoupA
    flag(3579, 1),                      // Mb5CoupN
    number(3497, 0.0f),                 // Mb5Coup
    number(3498, 0.0f),                 // Mb5Coup
    number(3499, 0.0f),                 // Mb5Coup
    number(3500, 1.0f),                 // Mb5Coup
    number(3501, 0.0f),                 // Mb5Coup
    number(3502, 0.0f),                 // Mb5Coup
    number(3503, 0.0f),                 // Mb5Coup
    number(3504, 0.0f),                 // Mb5Coup
    number(3505, 0.0f),                 // Mb5Coup
    flag(3570, 1),                      // Mb5CoupA
    flag(3580, 1),                      // Mb5CoupN
    number(3507, 0.0f),                 // Mb5Coup
    number(3508, 0.0f),                 // Mb5Coup
    number(3509, 0.0f),                 // Mb5Coup
    number(3510, 0.0f),                 // Mb5Coup
    number(3511, 1.0f),                 // Mb5Coup
    number(3512, 0.0f),                 // Mb5Coup
    number(3513, 0.0f),                 // Mb5Coup
    number(3514, 0.0f),                 // Mb5Coup
    number(3515, 0.0f),                 // Mb5Coup
    flag(3571, 1),                      // Mb5CoupA
    flag(3581, 1),                      // Mb5CoupN
    number(3517, 0.0f),                 // Mb5Coup
    number(3518, 0.0f),                 // Mb5Coup
    number(3519, 0.0f),                 // Mb5Coup
    number(3520, 0.0f),                 // Mb5Coup
    number(3521, 0.0f),                 // Mb5Coup
    number(3522, 1.0f),                 // Mb5Coup
    number(3523, 0.0f),                 // Mb5Coup
    number(3524, 0.0f),                 // Mb5Coup
    number(3525, 0.0f),                 // Mb5Coup
    flag(3572, 1),                      // Mb5CoupA
    flag(3582, 1),                      // Mb5CoupN
    number(3527, 0.0f),                 // Mb5Coup
    number(3528, 0.0f),                 // Mb5Coup
    number(3529, 0.0f),                 // Mb5Coup
    number(3530, 0.0f),                 // Mb5Coup
    number(3531, 0.0f),                 // Mb5Coup
    number(3532, 0.0f),                 // Mb5Coup
};

constexpr PresetStep kMultibandCompressor5Z45Si2Dwn1_8000001[1] = {
    number(3217, 1.8000001f),           // Si2Dwn
};

constexpr PresetStep kMultibandCompressorMbClpB012_0671854[15] = {
    number(326, 2756.25f),              // MbFrqB07 Center frequency - Band 5
    number(81, 1.2989281f),             // MbEquB07 Equalizer position - Band 5
    number(41, 6812.0f),                // MbMaxB07 Maximum volume - Band 5
    number(51, 5.2542e-5f),             // MbUp_B07 Attack speed - Band 5
    number(61, 0.000804106f),           // MbDowB07 Decay speed - Band 5
    number(71, 1.8823478f),             // MbClpB07 Relative clip position - Band 5
    number(327, 5570.0815f),            // MbFrqB08 Center frequency - Band 6
    number(82, 1.3553225f),             // MbEquB08 Equalizer position - Band 6
    number(42, 6174.0f),                // MbMaxB08 Maximum volume - Band 6
    number(52, 4.7483e-5f),             // MbUp_B08 Attack speed - Band 6
    number(62, 0.000917948f),           // MbDowB08 Decay speed - Band 6
    number(72, 1.8789744f),             // MbClpB08 Relative clip position - Band 6
    number(328, 8122.889f),             // MbFrqB09 Center frequency - Band 7
    number(83, 1.4585323f),             // MbEquB09 Equalizer position - Band 7
    number(43, 5881.0f),                // MbMaxB09 Maximum volume - Band 7
};

constexpr PresetStep kMultibandCompressorMbClpB012_0671854V2[31] = {
    number(65, 2.0671854f),             // MbClpB01 Relative clip position - Band -1
    number(321, 110.15463f),            // MbFrqB02 Center frequency - Band 0
    number(76, 1.3338927f),             // MbEquB02 Equalizer position - Band 0
    number(36, 5534.0f),                // MbMaxB02 Maximum volume - Band 0
    number(46, 2.3436e-5f),             // MbUp_B02 Attack speed - Band 0
    number(56, 0.000192302f),           // MbDowB02 Decay speed - Band 0
    number(66, 2.0671854f),             // MbClpB02 Relative clip position - Band 0
    number(322, 191.34758f),            // MbFrqB03 Center frequency - Band 1
    number(77, 1.374663f),              // MbEquB03 Equalizer position - Band 1
    number(37, 6314.0f),                // MbMaxB03 Maximum volume - Band 1
    number(47, 7.4691e-5f),             // MbUp_B03 Attack speed - Band 1
    number(57, 0.000358778f),           // MbDowB03 Decay speed - Band 1
    number(67, 2.0671854f),             // MbClpB03 Relative clip position - Band 1
    number(323, 400.04718f),            // MbFrqB04 Center frequency - Band 2
    number(78, 1.237536f),              // MbEquB04 Equalizer position - Band 2
    number(38, 6062.0f),                // MbMaxB04 Maximum volume - Band 2
    number(48, 7.0258e-5f),             // MbUp_B04 Attack speed - Band 2
    number(58, 0.000853011f),           // MbDowB04 Decay speed - Band 2
    number(68, 2.0671854f),             // MbClpB04 Relative clip position - Band 2
    number(324, 800.11536f),            // MbFrqB05 Center frequency - Band 3
    number(79, 1.5000432f),             // MbEquB05 Equalizer position - Band 3
    number(39, 6396.0f),                // MbMaxB05 Maximum volume - Band 3
    number(49, 6.3046e-5f),             // MbUp_B05 Attack speed - Band 3
    number(59, 0.000854655f),           // MbDowB05 Decay speed - Band 3
    number(69, 2.0671854f),             // MbClpB05 Relative clip position - Band 3
    number(325, 1398.768f),             // MbFrqB06 Center frequency - Band 4
    number(80, 1.2556977f),             // MbEquB06 Equalizer position - Band 4
    number(40, 6590.0f),                // MbMaxB06 Maximum volume - Band 4
    number(50, 5.9459e-5f),             // MbUp_B06 Attack speed - Band 4
    number(60, 0.000806134f),           // MbDowB06 Decay speed - Band 4
    number(70, 1.9757946f),             // MbClpB06 Relative clip position - Band 4
};

constexpr PresetStep kMultibandCompressorMbEnClipOn[10] = {
    flag(90, 1),                        // MbEnClip Clipping enabled
    number(85, 1.0f),                   // MbComLim Above Top Limiter
    flag(290, 1),                       // MbFlat Flat frequency response enabled
    number(405, 1.0f),                  // MbVoicPr Voice protection strength
    number(455, 4.0f),                  // MbVoicB1 Voice protection first band
    number(456, 7.0f),                  // MbVoicB2 Voice protection last band
    number(406, 0.0f),                  // MbLckB12 Band 1+2 locking strength
    flag(334, 1),                       // MbSteeOn Channel separation steepness protection enabled
    number(331, 0.3f),                  // MbSteep Channel separation steepness (maximum artifact st
    flag(87, 0),                        // MbPost Postprocessing enabled
};

constexpr PresetStep kMultibandCompressorMbEnableOff[14] = {
    flag(33, 0),                        // MbEnable Enabled
    flag(34, 0),                        // MbDiff Difference
    flag(91, 0),                        // MbEnEq Equalizer enabled
    flag(92, 0),                        // MbEnEqBf Equalize after multiband compression
    flag(90, 1),                        // MbEnClip Clipping enabled
    number(85, 1.0f),                   // MbComLim Above Top Limiter
    flag(290, 1),                       // MbFlat Flat frequency response enabled
    number(405, 1.0f),                  // MbVoicPr Voice protection strength
    number(455, 4.0f),                  // MbVoicB1 Voice protection first band
    number(456, 7.0f),                  // MbVoicB2 Voice protection last band
    number(406, 0.0f),                  // MbLckB12 Band 1+2 locking strength
    flag(334, 1),                       // MbSteeOn Channel separation steepness protection enabled
    number(331, 0.3f),                  // MbSteep Channel separation steepness (maximum artifact st
    flag(87, 0),                        // MbPost Postprocessing enabled
};

constexpr PresetStep kMultibandCompressorMbFiDow0_0007[38] = {
    number(94, 0.0007f),                // MbFiDow Final limiter decay speed
    number(95, 2.5f),                   // MbFiClp Final limiter clipping
    number(320, 43.066406f),            // MbFrqB01 Center frequency - Band -1
    number(75, 1.0f),                   // MbEquB01 Equalizer position - Band -1
    number(35, 6270.0f),                // MbMaxB01 Maximum volume - Band -1
    number(45, 5e-5f),                  // MbUp_B01 Attack speed - Band -1
    number(55, 0.0004f),                // MbDowB01 Decay speed - Band -1
    number(65, 3.0f),                   // MbClpB01 Relative clip position - Band -1
    number(321, 86.13281f),             // MbFrqB02 Center frequency - Band 0
    number(76, 1.0f),                   // MbEquB02 Equalizer position - Band 0
    number(36, 7290.0f),                // MbMaxB02 Maximum volume - Band 0
    number(46, 5e-5f),                  // MbUp_B02 Attack speed - Band 0
    number(56, 0.0004f),                // MbDowB02 Decay speed - Band 0
    number(66, 3.0f),                   // MbClpB02 Relative clip position - Band 0
    number(322, 172.26562f),            // MbFrqB03 Center frequency - Band 1
    number(77, 1.0f),                   // MbEquB03 Equalizer position - Band 1
    number(37, 7290.0f),                // MbMaxB03 Maximum volume - Band 1
    number(47, 5e-5f),                  // MbUp_B03 Attack speed - Band 1
    number(57, 0.0004f),                // MbDowB03 Decay speed - Band 1
    number(67, 2.5f),                   // MbClpB03 Relative clip position - Band 1
    number(323, 344.53125f),            // MbFrqB04 Center frequency - Band 2
    number(78, 1.0f),                   // MbEquB04 Equalizer position - Band 2
    number(38, 7120.0f),                // MbMaxB04 Maximum volume - Band 2
    number(48, 5e-5f),                  // MbUp_B04 Attack speed - Band 2
    number(58, 0.0004f),                // MbDowB04 Decay speed - Band 2
    number(68, 2.0f),                   // MbClpB04 Relative clip position - Band 2
    number(324, 689.0625f),             // MbFrqB05 Center frequency - Band 3
    number(79, 1.0f),                   // MbEquB05 Equalizer position - Band 3
    number(39, 7120.0f),                // MbMaxB05 Maximum volume - Band 3
    number(49, 5e-5f),                  // MbUp_B05 Attack speed - Band 3
    number(59, 0.0004f),                // MbDowB05 Decay speed - Band 3
    number(69, 2.0f),                   // MbClpB05 Relative clip position - Band 3
    number(325, 1378.125f),             // MbFrqB06 Center frequency - Band 4
    number(80, 1.0f),                   // MbEquB06 Equalizer position - Band 4
    number(40, 6780.0f),                // MbMaxB06 Maximum volume - Band 4
    number(50, 5e-5f),                  // MbUp_B06 Attack speed - Band 4
    number(60, 0.0004f),                // MbDowB06 Decay speed - Band 4
    number(70, 2.0f),                   // MbClpB06 Relative clip position - Band 4
};

constexpr PresetStep kMultibandCompressorMbLinkAtOff[3] = {
    flag(88, 0),                        // MbLinkAt Attack speeds linked
    flag(89, 0),                        // MbLinkDc Decay speeds linked
    number(93, 1.0f),                   // MbFiMax Final limiter value
};

constexpr PresetStep kMultibandCompressorMbFrqB072756_25[15] = {
    number(326, 2756.25f),              // MbFrqB07 Center frequency - Band 5
    number(81, 1.0f),                   // MbEquB07 Equalizer position - Band 5
    number(41, 5420.0f),                // MbMaxB07 Maximum volume - Band 5
    number(51, 5e-05f),                 // MbUp_B07 Attack speed - Band 5
    number(61, 0.0004f),                // MbDowB07 Decay speed - Band 5
    number(71, 2.0f),                   // MbClpB07 Relative clip position - Band 5
    number(327, 5512.5f),               // MbFrqB08 Center frequency - Band 6
    number(82, 1.0f),                   // MbEquB08 Equalizer position - Band 6
    number(42, 3560.0f),                // MbMaxB08 Maximum volume - Band 6
    number(52, 5e-05f),                 // MbUp_B08 Attack speed - Band 6
    number(62, 0.0004f),                // MbDowB08 Decay speed - Band 6
    number(72, 2.0f),                   // MbClpB08 Relative clip position - Band 6
    number(328, 10000.0f),              // MbFrqB09 Center frequency - Band 7
    number(83, 1.0f),                   // MbEquB09 Equalizer position - Band 7
    number(43, 2200.0f),                // MbMaxB09 Maximum volume - Band 7
};

constexpr PresetStep kMultibandCompressorMbUp_B095eMinus5[9] = {
    number(53, 5e-5f),                  // MbUp_B09 Attack speed - Band 7
    number(63, 0.0004f),                // MbDowB09 Decay speed - Band 7
    number(73, 2.0f),                   // MbClpB09 Relative clip position - Band 7
    number(329, 15000.0f),              // MbFrqB10 Center frequency - Band 8
    number(84, 1.0f),                   // MbEquB10 Equalizer position - Band 8
    number(44, 1190.0f),                // MbMaxB10 Maximum volume - Band 8
    number(54, 5e-5f),                  // MbUp_B10 Attack speed - Band 8
    number(64, 0.0004f),                // MbDowB10 Decay speed - Band 8
    number(74, 2.0f),                   // MbClpB10 Relative clip position - Band 8
};

constexpr PresetStep kMultibandCompressorMbEnableOffMbComLim0_4[24] = {
    flag(33, 0),                        // MbEnable Enabled
    flag(34, 0),                        // MbDiff Difference
    flag(91, 1),                        // MbEnEq Equalizer enabled
    flag(92, 0),                        // MbEnEqBf Equalize after multiband compression
    flag(90, 1),                        // MbEnClip Clipping enabled
    number(85, 0.4f),                   // MbComLim Above Top Limiter
    flag(290, 1),                       // MbFlat Flat frequency response enabled
    number(405, 1.2f),                  // MbVoicPr Voice protection strength
    number(455, 1.0f),                  // MbVoicB1 Voice protection first band
    number(456, 7.0f),                  // MbVoicB2 Voice protection last band
    number(406, 0.23f),                 // MbLckB12 Band 1+2 locking strength
    flag(334, 1),                       // MbSteeOn Channel separation steepness protection enabled
    number(331, 0.59f),                 // MbSteep Channel separation steepness (maximum artifact stren
    flag(87, 1),                        // MbPost Postprocessing enabled
    flag(88, 0),                        // MbLinkAt Attack speeds linked
    flag(89, 0),                        // MbLinkDc Decay speeds linked
    number(93, 1.0f),                   // MbFiMax Final limiter value
    number(94, 0.23633708f),            // MbFiDow Final limiter decay speed
    number(95, 20.0f),                  // MbFiClp Final limiter clipping
    number(320, 54.701233f),            // MbFrqB01 Center frequency - Band -1
    number(75, 1.3562274f),             // MbEquB01 Equalizer position - Band -1
    number(35, 5149.0f),                // MbMaxB01 Maximum volume - Band -1
    number(45, 9.777e-06f),             // MbUp_B01 Attack speed - Band -1
    number(55, 6.6267e-05f),            // MbDowB01 Decay speed - Band -1
};

constexpr PresetStep kMultibandCompressorMbUp_B093_688eMinus05[9] = {
    number(53, 3.688e-05f),             // MbUp_B09 Attack speed - Band 7
    number(63, 0.00112235f),            // MbDowB09 Decay speed - Band 7
    number(73, 1.7385494f),             // MbClpB09 Relative clip position - Band 7
    number(329, 12921.783f),            // MbFrqB10 Center frequency - Band 8
    number(84, 1.5673363f),             // MbEquB10 Equalizer position - Band 8
    number(44, 4902.0f),                // MbMaxB10 Maximum volume - Band 8
    number(54, 3.7066e-05f),            // MbUp_B10 Attack speed - Band 8
    number(64, 0.004810817f),           // MbDowB10 Decay speed - Band 8
    number(74, 1.7173886f),             // MbClpB10 Relative clip position - Band 8
};

constexpr PresetStep kMultibandCompressorMbEnableOffMbEnEqBfOn[79] = {
    flag(33, 0),                        // MbEnable Enabled
    flag(34, 0),                        // MbDiff Difference
    flag(91, 0),                        // MbEnEq Equalizer enabled
    flag(92, 1),                        // MbEnEqBf Equalize after multiband compression
    flag(90, 1),                        // MbEnClip Clipping enabled
    number(85, 1.0f),                   // MbComLim Above Top Limiter
    flag(290, 0),                       // MbFlat Flat frequency response enabled
    number(405, 1.0f),                  // MbVoicPr Voice protection strength
    number(455, 4.0f),                  // MbVoicB1 Voice protection first band
    number(456, 7.0f),                  // MbVoicB2 Voice protection last band
    number(406, 0.0f),                  // MbLckB12 Band 1+2 locking strength
    flag(334, 1),                       // MbSteeOn Channel separation steepness protection enabled
    number(331, 0.3f),                  // MbSteep Channel separation steepness (maximum artifact st
    flag(87, 0),                        // MbPost Postprocessing enabled
    flag(88, 0),                        // MbLinkAt Attack speeds linked
    flag(89, 0),                        // MbLinkDc Decay speeds linked
    number(93, 1.0f),                   // MbFiMax Final limiter value
    number(94, 0.0007f),                // MbFiDow Final limiter decay speed
    number(95, 2.5f),                   // MbFiClp Final limiter clipping
    number(320, 43.066406f),            // MbFrqB01 Center frequency - Band -1
    number(75, 1.0f),                   // MbEquB01 Equalizer position - Band -1
    number(35, 6270.0f),                // MbMaxB01 Maximum volume - Band -1
    number(45, 5e-05f),                 // MbUp_B01 Attack speed - Band -1
    number(55, 0.0001f),                // MbDowB01 Decay speed - Band -1
    number(65, 2.75f),                  // MbClpB01 Relative clip position - Band -1
    number(321, 86.13281f),             // MbFrqB02 Center frequency - Band 0
    number(76, 1.0f),                   // MbEquB02 Equalizer position - Band 0
    number(36, 7290.0f),                // MbMaxB02 Maximum volume - Band 0
    number(46, 5e-05f),                 // MbUp_B02 Attack speed - Band 0
    number(56, 0.0002f),                // MbDowB02 Decay speed - Band 0
    number(66, 3.0f),                   // MbClpB02 Relative clip position - Band 0
    number(322, 172.26562f),            // MbFrqB03 Center frequency - Band 1
    number(77, 1.0f),                   // MbEquB03 Equalizer position - Band 1
    number(37, 7290.0f),                // MbMaxB03 Maximum volume - Band 1
    number(47, 5e-05f),                 // MbUp_B03 Attack speed - Band 1
    number(57, 0.0003f),                // MbDowB03 Decay speed - Band 1
    number(67, 2.75f),                  // MbClpB03 Relative clip position - Band 1
    number(323, 344.53125f),            // MbFrqB04 Center frequency - Band 2
    number(78, 1.0f),                   // MbEquB04 Equalizer position - Band 2
    number(38, 7120.0f),                // MbMaxB04 Maximum volume - Band 2
    number(48, 5e-05f),                 // MbUp_B04 Attack speed - Band 2
    number(58, 0.0004f),                // MbDowB04 Decay speed - Band 2
    number(68, 2.5f),                   // MbClpB04 Relative clip position - Band 2
    number(324, 689.0625f),             // MbFrqB05 Center frequency - Band 3
    number(79, 1.0f),                   // MbEquB05 Equalizer position - Band 3
    number(39, 7120.0f),                // MbMaxB05 Maximum volume - Band 3
    number(49, 5e-05f),                 // MbUp_B05 Attack speed - Band 3
    number(59, 0.0004f),                // MbDowB05 Decay speed - Band 3
    number(69, 2.25f),                  // MbClpB05 Relative clip position - Band 3
    number(325, 1378.125f),             // MbFrqB06 Center frequency - Band 4
    number(80, 1.0f),                   // MbEquB06 Equalizer position - Band 4
    number(40, 6780.0f),                // MbMaxB06 Maximum volume - Band 4
    number(50, 0.0f),                   // MbUp_B06 Attack speed - Band 4
    number(60, 0.0004f),                // MbDowB06 Decay speed - Band 4
    number(70, 2.0f),                   // MbClpB06 Relative clip position - Band 4
    number(326, 2756.25f),              // MbFrqB07 Center frequency - Band 5
    number(81, 1.0f),                   // MbEquB07 Equalizer position - Band 5
    number(41, 5420.0f),                // MbMaxB07 Maximum volume - Band 5
    number(51, 5e-05f),                 // MbUp_B07 Attack speed - Band 5
    number(61, 0.0004f),                // MbDowB07 Decay speed - Band 5
    number(71, 1.8f),                   // MbClpB07 Relative clip position - Band 5
    number(327, 5512.5f),               // MbFrqB08 Center frequency - Band 6
    number(82, 1.22f),                  // MbEquB08 Equalizer position - Band 6
    number(42, 7012.0f),                // MbMaxB08 Maximum volume - Band 6
    number(52, 5e-05f),                 // MbUp_B08 Attack speed - Band 6
    number(62, 0.0004f),                // MbDowB08 Decay speed - Band 6
    number(72, 1.6f),                   // MbClpB08 Relative clip position - Band 6
    number(328, 10000.0f),              // MbFrqB09 Center frequency - Band 7
    number(83, 1.32f),                  // MbEquB09 Equalizer position - Band 7
    number(43, 8391.0f),                // MbMaxB09 Maximum volume - Band 7
    number(53, 5e-05f),                 // MbUp_B09 Attack speed - Band 7
    number(63, 0.0004f),                // MbDowB09 Decay speed - Band 7
    number(73, 1.5f),                   // MbClpB09 Relative clip position - Band 7
    number(329, 15000.0f),              // MbFrqB10 Center frequency - Band 8
    number(84, 1.29f),                  // MbEquB10 Equalizer position - Band 8
    number(44, 10000.0f),               // MbMaxB10 Maximum volume - Band 8
    number(54, 5e-05f),                 // MbUp_B10 Attack speed - Band 8
    number(64, 0.0004f),                // MbDowB10 Decay speed - Band 8
    number(74, 1.4f),                   // MbClpB10 Relative clip position - Band 8
};

constexpr PresetStep kMultibandCompressorMbEnableOffMbEnEqOffMbEnEqBfOff[4] = {
    flag(33, 0),                        // MbEnable Enabled
    flag(34, 0),                        // MbDiff Difference
    flag(91, 0),                        // MbEnEq Equalizer enabled
    flag(92, 0),                        // MbEnEqBf Equalize after multiband compression
};

constexpr PresetStep kMultibandCompressorMbEnableOffMbEnEqOnMbComLim1[14] = {
    flag(33, 0),                        // MbEnable
    flag(34, 0),                        // MbDiff
    flag(91, 1),                        // MbEnEq
    flag(92, 0),                        // MbEnEqBf
    flag(90, 1),                        // MbEnClip
    number(85, 1.0f),                   // MbComLim
    flag(290, 1),                       // MbFlat
    number(405, 1.0f),                  // MbVoicPr
    number(455, 4.0f),                  // MbVoicB1
    number(456, 7.0f),                  // MbVoicB2
    number(406, 0.0f),                  // MbLckB12
    flag(334, 1),                       // MbSteeOn
    number(331, 0.3f),                  // MbSteep
    flag(87, 1),                        // MbPost
};

constexpr PresetStep kMultibandCompressorMbEquB071[23] = {
    number(81, 1.0f),                   // MbEquB07 Equalizer position - Band 5
    number(41, 5.42e3f),                // MbMaxB07 Maximum volume - Band 5
    number(51, 5.0e-5f),                // MbUp_B07 Attack speed - Band 5
    number(61, 0.0004f),                // MbDowB07 Decay speed - Band 5
    number(71, 2.0f),                   // MbClpB07 Relative clip position - Band 5
    number(327, 5512.5f),               // MbFrqB08 Center frequency - Band 6
    number(82, 1.0f),                   // MbEquB08 Equalizer position - Band 6
    number(42, 3.56e3f),                // MbMaxB08 Maximum volume - Band 6
    number(52, 5.0e-5f),                // MbUp_B08 Attack speed - Band 6
    number(62, 0.0004f),                // MbDowB08 Decay speed - Band 6
    number(72, 2.0f),                   // MbClpB08 Relative clip position - Band 6
    number(328, 1.0e4f),                // MbFrqB09 Center frequency - Band 7
    number(83, 1.0f),                   // MbEquB09 Equalizer position - Band 7
    number(43, 2.2e3f),                 // MbMaxB09 Maximum volume - Band 7
    number(53, 5.0e-5f),                // MbUp_B09 Attack speed - Band 7
    number(63, 0.0004f),                // MbDowB09 Decay speed - Band 7
    number(73, 2.0f),                   // MbClpB09 Relative clip position - Band 7
    number(329, 1.5e4f),                // MbFrqB10 Center frequency - Band 8
    number(84, 1.0f),                   // MbEquB10 Equalizer position - Band 8
    number(44, 1.19e3f),                // MbMaxB10 Maximum volume - Band 8
    number(54, 5.0e-5f),                // MbUp_B10 Attack speed - Band 8
    number(64, 0.0004f),                // MbDowB10 Decay speed - Band 8
    number(74, 2.0f),                   // MbClpB10 Relative clip position - Band 8
};

constexpr PresetStep kMultibandCompressorMbEquB071_2989281[23] = {
    number(81, 1.2989281f),             // MbEquB07 Equalizer position - Band 5
    number(41, 6812.0f),                // MbMaxB07 Maximum volume - Band 5
    number(51, 5.2542e-5f),             // MbUp_B07 Attack speed - Band 5
    number(61, 0.000804106f),           // MbDowB07 Decay speed - Band 5
    number(71, 1.8823478f),             // MbClpB07 Relative clip position - Band 5
    number(327, 5570.0815f),            // MbFrqB08 Center frequency - Band 6
    number(82, 1.3553225f),             // MbEquB08 Equalizer position - Band 6
    number(42, 6174.0f),                // MbMaxB08 Maximum volume - Band 6
    number(52, 4.7483e-5f),             // MbUp_B08 Attack speed - Band 6
    number(62, 0.000917948f),           // MbDowB08 Decay speed - Band 6
    number(72, 1.8789744f),             // MbClpB08 Relative clip position - Band 6
    number(328, 8122.889f),             // MbFrqB09 Center frequency - Band 7
    number(83, 1.4585323f),             // MbEquB09 Equalizer position - Band 7
    number(43, 5881.0f),                // MbMaxB09 Maximum volume - Band 7
    number(53, 3.688e-5f),              // MbUp_B09 Attack speed - Band 7
    number(63, 0.00112235f),            // MbDowB09 Decay speed - Band 7
    number(73, 1.7385494f),             // MbClpB09 Relative clip position - Band 7
    number(329, 12921.783f),            // MbFrqB10 Center frequency - Band 8
    number(84, 1.5673363f),             // MbEquB10 Equalizer position - Band 8
    number(44, 4902.0f),                // MbMaxB10 Maximum volume - Band 8
    number(54, 3.7066e-5f),             // MbUp_B10 Attack speed - Band 8
    number(64, 0.004810817f),           // MbDowB10 Decay speed - Band 8
    number(74, 1.7173886f),             // MbClpB10 Relative clip position - Band 8
};

constexpr PresetStep kMultibandCompressorMbMaxB092200[10] = {
    number(43, 2.2e+03f),               // MbMaxB09 Maximum volume - Band 7
    number(53, 5e-05f),                 // MbUp_B09 Attack speed - Band 7
    number(63, 0.0004f),                // MbDowB09 Decay speed - Band 7
    number(73, 2.0f),                   // MbClpB09 Relative clip position - Band 7
    number(329, 1.5e+04f),              // MbFrqB10 Center frequency - Band 8
    number(84, 1.0f),                   // MbEquB10 Equalizer position - Band 8
    number(44, 1.19e+03f),              // MbMaxB10 Maximum volume - Band 8
    number(54, 5e-05f),                 // MbUp_B10 Attack speed - Band 8
    number(64, 0.0004f),                // MbDowB10 Decay speed - Band 8
    number(74, 2.0f),                   // MbClpB10 Relative clip position - Band 8
};

constexpr PresetStep kMultibandCompressorMbMaxB095881[10] = {
    number(43, 5881.0f),                // MbMaxB09 Maximum volume - Band 7
    number(53, 3.688e-05f),             // MbUp_B09 Attack speed - Band 7
    number(63, 0.00112235f),            // MbDowB09 Decay speed - Band 7
    number(73, 1.7385494f),             // MbClpB09 Relative clip position - Band 7
    number(329, 12921.783f),            // MbFrqB10 Center frequency - Band 8
    number(84, 1.5673363f),             // MbEquB10 Equalizer position - Band 8
    number(44, 4902.0f),                // MbMaxB10 Maximum volume - Band 8
    number(54, 3.7066e-05f),            // MbUp_B10 Attack speed - Band 8
    number(64, 0.004810817f),           // MbDowB10 Decay speed - Band 8
    number(74, 1.7173886f),             // MbClpB10 Relative clip position - Band 8
};

constexpr PresetStep kNoiseGateNoisEnabOff[10] = {
    flag(11, 0),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 1.0f),                   // NoisLevl Noise level
    number(218, 1.0f),                  // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.0f),                  // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.0f),                  // NoisLvl3 Relative noise gate level - Band 3
    number(221, 1.0f),                  // NoisLvl4 Relative noise gate level - Band 4
    number(222, 1.0f),                  // NoisLvl5 Relative noise gate level - Band 5
    number(223, 1.0f),                  // NoisLvl6 Relative noise gate level - Band 6
    number(224, 1.0f),                  // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kNoiseGateNoisEnabOnNoisLevl0_018053332[10] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.018053332f),           // NoisLevl Noise level
    number(218, 1.0870092f),            // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.3624573f),            // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.6113403f),            // NoisLvl3 Relative noise gate level - Band 3
    number(221, 2.2980883f),            // NoisLvl4 Relative noise gate level - Band 4
    number(222, 3.6047795f),            // NoisLvl5 Relative noise gate level - Band 5
    number(223, 8.635927f),             // NoisLvl6 Relative noise gate level - Band 6
    number(224, 8.600145f),             // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kNoiseGateNoisEnabOnNoisLevl0_032544166[10] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.032544166f),           // NoisLevl Noise level
    number(218, 1.0870092f),            // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.3624573f),            // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.6628101f),            // NoisLvl3 Relative noise gate level - Band 3
    number(221, 2.5038078f),            // NoisLvl4 Relative noise gate level - Band 4
    number(222, 3.7743351f),            // NoisLvl5 Relative noise gate level - Band 5
    number(223, 5.6278496f),            // NoisLvl6 Relative noise gate level - Band 6
    number(224, 5.05351f),              // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kNoiseGateNoisEnabOnNoisLevl0_036781214[10] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.036781214f),           // NoisLevl Noise level
    number(218, 0.840657f),             // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.0730511f),            // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.2225138f),            // NoisLvl3 Relative noise gate level - Band 3
    number(221, 1.9304147f),            // NoisLvl4 Relative noise gate level - Band 4
    number(222, 2.8518126f),            // NoisLvl5 Relative noise gate level - Band 5
    number(223, 4.589461f),             // NoisLvl6 Relative noise gate level - Band 6
    number(224, 4.096f),                // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kNoiseGateNoisEnabOnNoisLevl0_04632577[10] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.04632577f),            // NoisLevl Noise level
    number(218, 1.0870092f),            // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.3624573f),            // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.5810378f),            // NoisLvl3 Relative noise gate level - Band 3
    number(221, 2.5898433f),            // NoisLvl4 Relative noise gate level - Band 4
    number(222, 3.8912413f),            // NoisLvl5 Relative noise gate level - Band 5
    number(223, 5.6278496f),            // NoisLvl6 Relative noise gate level - Band 6
    number(224, 4.9968596f),            // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kNoiseGateNoisEnabOnNoisLevl0_049626302[10] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.049626302f),           // NoisLevl Noise level
    number(218, 1.2533362f),            // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.5924654f),            // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.8028461f),            // NoisLvl3 Relative noise gate level - Band 3
    number(221, 2.7261224f),            // NoisLvl4 Relative noise gate level - Band 4
    number(222, 3.9455106f),            // NoisLvl5 Relative noise gate level - Band 5
    number(223, 5.754509f),             // NoisLvl6 Relative noise gate level - Band 6
    number(224, 10.0f),                 // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kNoiseGateNoisEnabOnNoisLevl0_08245867[10] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.08245867f),            // NoisLevl Noise level
    number(218, 1.0870092f),            // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.3624573f),            // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.5810378f),            // NoisLvl3 Relative noise gate level - Band 3
    number(221, 2.5898433f),            // NoisLvl4 Relative noise gate level - Band 4
    number(222, 3.8912413f),            // NoisLvl5 Relative noise gate level - Band 5
    number(223, 5.6278496f),            // NoisLvl6 Relative noise gate level - Band 6
    number(224, 4.9968596f),            // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kNoiseGateNoisEnabOnNoisLevl0_099964075[10] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.099964075f),           // NoisLevl Noise level
    number(218, 1.0f),                  // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.0f),                  // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.0f),                  // NoisLvl3 Relative noise gate level - Band 3
    number(221, 1.0f),                  // NoisLvl4 Relative noise gate level - Band 4
    number(222, 1.0f),                  // NoisLvl5 Relative noise gate level - Band 5
    number(223, 1.0f),                  // NoisLvl6 Relative noise gate level - Band 6
    number(224, 1.0f),                  // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kNoiseGateNoisEnabOnNoisLevl0_10107365[10] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.10107365f),            // NoisLevl Noise level
    number(218, 1.0f),                  // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.0f),                  // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.0f),                  // NoisLvl3 Relative noise gate level - Band 3
    number(221, 1.0f),                  // NoisLvl4 Relative noise gate level - Band 4
    number(222, 1.0f),                  // NoisLvl5 Relative noise gate level - Band 5
    number(223, 1.0f),                  // NoisLvl6 Relative noise gate level - Band 6
    number(224, 1.0f),                  // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kNoiseGateNoisEnabOnNoisLevl0_10364759[10] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.10364759f),            // NoisLevl Noise level
    number(218, 1.2533362f),            // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.5924654f),            // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.8028461f),            // NoisLvl3 Relative noise gate level - Band 3
    number(221, 2.7261224f),            // NoisLvl4 Relative noise gate level - Band 4
    number(222, 3.9455106f),            // NoisLvl5 Relative noise gate level - Band 5
    number(223, 5.754509f),             // NoisLvl6 Relative noise gate level - Band 6
    number(224, 10.0f),                 // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kNoiseGateNoisEnabOnNoisLevl0_11458556[10] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.11458556f),            // NoisLevl Noise level
    number(218, 1.0f),                  // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.0f),                  // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.0f),                  // NoisLvl3 Relative noise gate level - Band 3
    number(221, 1.0f),                  // NoisLvl4 Relative noise gate level - Band 4
    number(222, 1.0f),                  // NoisLvl5 Relative noise gate level - Band 5
    number(223, 1.0f),                  // NoisLvl6 Relative noise gate level - Band 6
    number(224, 1.0f),                  // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kNoiseGateNoisEnabOnNoisLevl0_13252243[10] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.13252243f),            // NoisLevl Noise level
    number(218, 10.0f),                 // NoisLvl1 Relative noise gate level - Band 1
    number(219, 3.5012782f),            // NoisLvl2 Relative noise gate level - Band 2
    number(220, 3.1640625f),            // NoisLvl3 Relative noise gate level - Band 3
    number(221, 3.2736301f),            // NoisLvl4 Relative noise gate level - Band 4
    number(222, 2.9532003f),            // NoisLvl5 Relative noise gate level - Band 5
    number(223, 3.392014f),             // NoisLvl6 Relative noise gate level - Band 6
    number(224, 3.4630651f),            // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kNoiseGateNoisEnabOnNoisLevl0_15427707[10] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.15427707f),            // NoisLevl Noise level
    number(218, 1.2533362f),            // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.5924654f),            // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.8028461f),            // NoisLvl3 Relative noise gate level - Band 3
    number(221, 2.7261224f),            // NoisLvl4 Relative noise gate level - Band 4
    number(222, 3.9455106f),            // NoisLvl5 Relative noise gate level - Band 5
    number(223, 5.754509f),             // NoisLvl6 Relative noise gate level - Band 6
    number(224, 10.0f),                 // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kNoiseGateNoisEnabOnNoisLevl0_29747468[10] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.29747468f),            // NoisLevl Noise level
    number(218, 1.2553443f),            // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.1113474f),            // NoisLvl2 Relative noise gate level - Band 2
    number(220, 0.625f),                // NoisLvl3 Relative noise gate level - Band 3
    number(221, 0.51418906f),           // NoisLvl4 Relative noise gate level - Band 4
    number(222, 0.5233557f),            // NoisLvl5 Relative noise gate level - Band 5
    number(223, 0.5729026f),            // NoisLvl6 Relative noise gate level - Band 6
    number(224, 0.5957653f),            // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kNoiseGateNoisEnabOnNoisLevl0_93084276[10] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 0.93084276f),            // NoisLevl Noise level
    number(218, 1.0f),                  // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.0f),                  // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.0f),                  // NoisLvl3 Relative noise gate level - Band 3
    number(221, 1.0f),                  // NoisLvl4 Relative noise gate level - Band 4
    number(222, 1.0f),                  // NoisLvl5 Relative noise gate level - Band 5
    number(223, 1.0f),                  // NoisLvl6 Relative noise gate level - Band 6
    number(224, 1.1078262f),            // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kNoiseGateNoisEnabOnNoisLevl1NoisLvl11[10] = {
    flag(11, 1),                        // NoisEnab
    flag(12, 0),                        // NoisDiff
    number(13, 1.0f),                   // NoisLevl
    number(218, 1.0f),                  // NoisLvl1
    number(219, 1.0f),                  // NoisLvl2
    number(220, 1.0f),                  // NoisLvl3
    number(221, 1.0f),                  // NoisLvl4
    number(222, 1.0f),                  // NoisLvl5
    number(223, 1.0f),                  // NoisLvl6
    number(224, 1.0f),                  // NoisLvl7
};

constexpr PresetStep kNoiseGateNoisEnabOnNoisLvl12_8764298[10] = {
    flag(11, 1),                        // NoisEnab Enabled
    flag(12, 0),                        // NoisDiff Difference
    number(13, 1.0f),                   // NoisLevl Noise level
    number(218, 2.8764298f),            // NoisLvl1 Relative noise gate level - Band 1
    number(219, 1.0f),                  // NoisLvl2 Relative noise gate level - Band 2
    number(220, 1.0f),                  // NoisLvl3 Relative noise gate level - Band 3
    number(221, 1.0f),                  // NoisLvl4 Relative noise gate level - Band 4
    number(222, 1.0f),                  // NoisLvl5 Relative noise gate level - Band 5
    number(223, 0.5367979f),            // NoisLvl6 Relative noise gate level - Band 6
    number(224, 0.3101309f),            // NoisLvl7 Relative noise gate level - Band 7
};

constexpr PresetStep kNoiseGateNoisEnabOnV2[2] = {
    flag(11, 1),                        // NoisEnab
    flag(12, 0),                        // NoisDiff
};

constexpr PresetStep kOldMultibandMbEnableOffMbEnEqOff[17] = {
    flag(33, 0),                        // MbEnable Enabled
    flag(34, 0),                        // MbDiff Difference
    flag(91, 0),                        // MbEnEq Equalizer enabled
    flag(92, 0),                        // MbEnEqBf Equalize after multiband compression
    flag(90, 1),                        // MbEnClip Clipping enabled
    number(85, 1.0f),                   // MbComLim Above Top Limiter
    flag(290, 1),                       // MbFlat Flat frequency response enabled
    number(405, 1.0f),                  // MbVoicPr Voice protection strength
    number(455, 4.0f),                  // MbVoicB1 Voice protection first band
    number(456, 7.0f),                  // MbVoicB2 Voice protection last band
    number(406, 0.0f),                  // MbLckB12 Band 1+2 locking strength
    flag(334, 1),                       // MbSteeOn Channel separation steepness protection enabled
    number(331, 0.3f),                  // MbSteep Channel separation steepness (maximum artifact st
    flag(87, 0),                        // MbPost Postprocessing enabled
    flag(88, 0),                        // MbLinkAt Attack speeds linked
    flag(89, 0),                        // MbLinkDc Decay speeds linked
    number(93, 1.0f),                   // MbFiMax Final limiter value
};

constexpr PresetStep kOldMultibandMbEnableOffMbEnEqOn[17] = {
    flag(33, 0),                        // MbEnable Enabled
    flag(34, 0),                        // MbDiff Difference
    flag(91, 1),                        // MbEnEq Equalizer enabled
    flag(92, 0),                        // MbEnEqBf Equalize after multiband compression
    flag(90, 1),                        // MbEnClip Clipping enabled
    number(85, 0.4f),                   // MbComLim Above Top Limiter
    flag(290, 1),                       // MbFlat Flat frequency response enabled
    number(405, 1.2f),                  // MbVoicPr Voice protection strength
    number(455, 1.0f),                  // MbVoicB1 Voice protection first band
    number(456, 7.0f),                  // MbVoicB2 Voice protection last band
    number(406, 0.23f),                 // MbLckB12 Band 1+2 locking strength
    flag(334, 1),                       // MbSteeOn Channel separation steepness protection enabled
    number(331, 0.59f),                 // MbSteep Channel separation steepness (maximum artifact st
    flag(87, 1),                        // MbPost Postprocessing enabled
    flag(88, 0),                        // MbLinkAt Attack speeds linked
    flag(89, 0),                        // MbLinkDc Decay speeds linked
    number(93, 1.0f),                   // MbFiMax Final limiter value
};

constexpr PresetStep kOldMultibandMbEnableOn[79] = {
    flag(33, 1),                        // MbEnable Enabled
    flag(34, 0),                        // MbDiff Difference
    flag(91, 0),                        // MbEnEq Equalizer enabled
    flag(92, 1),                        // MbEnEqBf Equalize after multiband compression
    flag(90, 1),                        // MbEnClip Clipping enabled
    number(85, 1.0f),                   // MbComLim Above Top Limiter
    flag(290, 0),                       // MbFlat Flat frequency response enabled
    number(405, 1.0f),                  // MbVoicPr Voice protection strength
    number(455, 4.0f),                  // MbVoicB1 Voice protection first band
    number(456, 7.0f),                  // MbVoicB2 Voice protection last band
    number(406, 0.0f),                  // MbLckB12 Band 1+2 locking strength
    flag(334, 1),                       // MbSteeOn Channel separation steepness protection enabled
    number(331, 0.3f),                  // MbSteep Channel separation steepness (maximum artifact st
    flag(87, 0),                        // MbPost Postprocessing enabled
    flag(88, 0),                        // MbLinkAt Attack speeds linked
    flag(89, 0),                        // MbLinkDc Decay speeds linked
    number(93, 1.0f),                   // MbFiMax Final limiter value
    number(94, 0.0007f),                // MbFiDow Final limiter decay speed
    number(95, 2.5f),                   // MbFiClp Final limiter clipping
    number(320, 43.066406f),            // MbFrqB01 Center frequency - Band -1
    number(75, 1.0f),                   // MbEquB01 Equalizer position - Band -1
    number(35, 6270.0f),                // MbMaxB01 Maximum volume - Band -1
    number(45, 5e-05f),                 // MbUp_B01 Attack speed - Band -1
    number(55, 0.0001f),                // MbDowB01 Decay speed - Band -1
    number(65, 2.75f),                  // MbClpB01 Relative clip position - Band -1
    number(321, 86.13281f),             // MbFrqB02 Center frequency - Band 0
    number(76, 1.0f),                   // MbEquB02 Equalizer position - Band 0
    number(36, 7290.0f),                // MbMaxB02 Maximum volume - Band 0
    number(46, 5e-05f),                 // MbUp_B02 Attack speed - Band 0
    number(56, 0.0002f),                // MbDowB02 Decay speed - Band 0
    number(66, 3.0f),                   // MbClpB02 Relative clip position - Band 0
    number(322, 172.26562f),            // MbFrqB03 Center frequency - Band 1
    number(77, 1.0f),                   // MbEquB03 Equalizer position - Band 1
    number(37, 7290.0f),                // MbMaxB03 Maximum volume - Band 1
    number(47, 5e-05f),                 // MbUp_B03 Attack speed - Band 1
    number(57, 0.0003f),                // MbDowB03 Decay speed - Band 1
    number(67, 2.75f),                  // MbClpB03 Relative clip position - Band 1
    number(323, 344.53125f),            // MbFrqB04 Center frequency - Band 2
    number(78, 1.0f),                   // MbEquB04 Equalizer position - Band 2
    number(38, 7120.0f),                // MbMaxB04 Maximum volume - Band 2
    number(48, 5e-05f),                 // MbUp_B04 Attack speed - Band 2
    number(58, 0.0004f),                // MbDowB04 Decay speed - Band 2
    number(68, 2.5f),                   // MbClpB04 Relative clip position - Band 2
    number(324, 689.0625f),             // MbFrqB05 Center frequency - Band 3
    number(79, 1.0f),                   // MbEquB05 Equalizer position - Band 3
    number(39, 7120.0f),                // MbMaxB05 Maximum volume - Band 3
    number(49, 5e-05f),                 // MbUp_B05 Attack speed - Band 3
    number(59, 0.0004f),                // MbDowB05 Decay speed - Band 3
    number(69, 2.25f),                  // MbClpB05 Relative clip position - Band 3
    number(325, 1378.125f),             // MbFrqB06 Center frequency - Band 4
    number(80, 1.0f),                   // MbEquB06 Equalizer position - Band 4
    number(40, 6780.0f),                // MbMaxB06 Maximum volume - Band 4
    number(50, 5e-05f),                 // MbUp_B06 Attack speed - Band 4
    number(60, 0.0004f),                // MbDowB06 Decay speed - Band 4
    number(70, 2.0f),                   // MbClpB06 Relative clip position - Band 4
    number(326, 2756.25f),              // MbFrqB07 Center frequency - Band 5
    number(81, 1.0f),                   // MbEquB07 Equalizer position - Band 5
    number(41, 5420.0f),                // MbMaxB07 Maximum volume - Band 5
    number(51, 5e-05f),                 // MbUp_B07 Attack speed - Band 5
    number(61, 0.0004f),                // MbDowB07 Decay speed - Band 5
    number(71, 1.8f),                   // MbClpB07 Relative clip position - Band 5
    number(327, 5512.5f),               // MbFrqB08 Center frequency - Band 6
    number(82, 1.22f),                  // MbEquB08 Equalizer position - Band 6
    number(42, 7012.0f),                // MbMaxB08 Maximum volume - Band 6
    number(52, 5e-05f),                 // MbUp_B08 Attack speed - Band 6
    number(62, 0.0004f),                // MbDowB08 Decay speed - Band 6
    number(72, 1.6f),                   // MbClpB08 Relative clip position - Band 6
    number(328, 10000.0f),              // MbFrqB09 Center frequency - Band 7
    number(83, 1.32f),                  // MbEquB09 Equalizer position - Band 7
    number(43, 8391.0f),                // MbMaxB09 Maximum volume - Band 7
    number(53, 5e-05f),                 // MbUp_B09 Attack speed - Band 7
    number(63, 0.0004f),                // MbDowB09 Decay speed - Band 7
    number(73, 1.5f),                   // MbClpB09 Relative clip position - Band 7
    number(329, 15000.0f),              // MbFrqB10 Center frequency - Band 8
    number(84, 1.29f),                  // MbEquB10 Equalizer position - Band 8
    number(44, 10000.0f),               // MbMaxB10 Maximum volume - Band 8
    number(54, 5e-05f),                 // MbUp_B10 Attack speed - Band 8
    number(64, 0.0004f),                // MbDowB10 Decay speed - Band 8
    number(74, 1.4f),                   // MbClpB10 Relative clip position - Band 8
};

constexpr PresetStep kOldMultibandMbFiDow0_0007[1] = {
    number(326, 2756.25f),              // MbFrqB07 Center frequency - Band 5
};

constexpr PresetStep kOldMultibandMbFiDow0_23633708[7] = {
    number(94, 0.23633708f),            // MbFiDow Final limiter decay speed
    number(95, 2.0e1f),                 // MbFiClp Final limiter clipping
    number(320, 54.701233f),            // MbFrqB01 Center frequency - Band -1
    number(75, 1.3562274f),             // MbEquB01 Equalizer position - Band -1
    number(35, 5149.0f),                // MbMaxB01 Maximum volume - Band -1
    number(45, 9.777e-6f),              // MbUp_B01 Attack speed - Band -1
    number(55, 6.6267e-5f),             // MbDowB01 Decay speed - Band -1
};

constexpr PresetStep kOutputFilterBpEnableOn[1] = {
    flag(98, 1),                        // BpEnable
};

constexpr PresetStep kOutputFilterBpEnableOnBpHigFrq15[8] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 15.0f),                 // BpHigFrq Highpass filter
    text(243, "Yes"),                   // BpPlMode Highpass filter linearity
    text(379, "6"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 21500.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kOutputFilterBpEnableOnBpHigFrq20[8] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 20.0f),                 // BpHigFrq Highpass filter
    text(243, "Yes"),                   // BpPlMode Highpass filter linearity
    text(379, "6"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 0),                       // BpPost Highpass post filter
    flag(408, 0),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 20000.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kOutputFilterBpEnableOnBpHigFrq25[8] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 25.0f),                 // BpHigFrq Highpass filter
    text(243, "Yes"),                   // BpPlMode Highpass filter linearity
    text(379, "6"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 0),                       // BpPost Highpass post filter
    flag(408, 0),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 17000.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kOutputFilterBpEnableOnBpHigFrq30BpPlModeNoBpLowFrq16000[8] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 30.0f),                 // BpHigFrq Highpass filter
    text(243, "No"),                    // BpPlMode Highpass filter linearity
    text(379, "6"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 16000.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kOutputFilterBpEnableOnBpHigFrq30BpPlModeYes[8] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 30.0f),                 // BpHigFrq Highpass filter
    text(243, "Yes"),                   // BpPlMode Highpass filter linearity
    text(379, "6"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 16000.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kOutputFilterBpEnableOnBpHigFrq40[8] = {
    flag(98, 1),                        // BpEnable
    number(100, 40.0f),                 // BpHigFrq
    text(243, "No"),                    // BpPlMode
    text(379, "8"),                     // BpPlOrd
    flag(407, 1),                       // BpPost
    flag(408, 1),                       // BpPost
    number(99, 16000.0f),               // BpLowFrq
    flag(1884, 1),                      // BbLowPre
};

constexpr PresetStep kOutputFilterBpEnableOnBpHigFrq50[8] = {
    flag(98, 1),                        // BpEnable
    number(100, 5.0e+01f),              // BpHigFrq
    text(243, "No"),                    // BpPlMode
    text(379, "2"),                     // BpPlOrd
    flag(407, 1),                       // BpPost
    flag(408, 0),                       // BpPost
    number(99, 1.8e+04f),               // BpLowFrq
    flag(1884, 1),                      // BbLowPre
};

constexpr PresetStep kOutputFilterBpEnableOnBpLowFrq15600[8] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 30.0f),                 // BpHigFrq Highpass filter
    text(243, "No"),                    // BpPlMode Highpass filter linearity
    text(379, "6"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 15600.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kOutputFilterBpEnableOnBpLowFrq15635[8] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 28.0f),                 // BpHigFrq Highpass filter
    text(243, "Yes"),                   // BpPlMode Highpass filter linearity
    text(379, "4"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 15635.0f),               // BpLowFrq Lowpass filter
    flag(1884, 0),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kOutputFilterBpEnableOnBpLowFrq18500[8] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 28.0f),                 // BpHigFrq Highpass filter
    text(243, "Yes"),                   // BpPlMode Highpass filter linearity
    text(379, "4"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 18500.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kOutputFilterBpEnableOnBpLowFrq19010[8] = {
    flag(98, 1),                        // BpEnable Enabled
    number(100, 28.0f),                 // BpHigFrq Highpass filter
    text(243, "No"),                    // BpPlMode Highpass filter linearity
    text(379, "6"),                     // BpPlOrd Non-phase-linear highpass filter order
    flag(407, 1),                       // BpPost Highpass post filter
    flag(408, 1),                       // BpPost Highpass post filter - avoid artifacts
    number(99, 19010.0f),               // BpLowFrq Lowpass filter
    flag(1884, 1),                      // BbLowPre Lowpass filter before processing
};

constexpr PresetStep kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256[4] = {
    flag(1894, 0),                      // PhEqOn
    number(3016, 1.0f),                 // PhLookA
    number(3018, 0.5f),                 // PhLookA
    curve(1895, kFlat256), // PhEqPeq
};

constexpr PresetStep kPhaseEqualizerPhEqOnOffPhEqPeqKFlat256V2[2] = {
    flag(1894, 0),                      // PhEqOn
    curve(1895, kFlat256), // PhEqPeq
};

constexpr PresetStep kPhaseEqualizerPhEqOnOffPhEqPeqKPhaseEqualizer76[2] = {
    flag(1894, 0),                      // PhEqOn Enabled
    curve(1895, kPhaseEqualizer7_6),      // PhEqPeq PEQ
};

constexpr PresetStep kPhaseEqualizerPhEqOnOffPhEqPeqKPhaseEqualizerBass124[4] = {
    flag(1894, 0),                      // PhEqOn Enabled
    number(3016, 1.0f),                 // PhLookA Lookahead
    number(3018, 0.5f),                 // PhLookA Lookahead Slope
    curve(1895, kPhaseEqualizerBass12_4),       // PhEqPeq PEQ
};

constexpr PresetStep kPhaseEqualizerPhEqOnOnPhLookA1[4] = {
    flag(1894, 1),                      // PhEqOn Enabled
    number(3016, 1.0f),                 // PhLookA Lookahead
    number(3018, 0.5f),                 // PhLookA Lookahead Slope
    curve(1895, kPhaseEqualizerBass12_4),       // PhEqPeq PEQ
};

constexpr PresetStep kPhaseEqualizerPhEqOnOnPhLookA2[4] = {
    flag(1894, 1),                      // PhEqOn Enabled
    number(3016, 2.0f),                 // PhLookA Lookahead
    number(3018, 0.5f),                 // PhLookA Lookahead Slope
    curve(1895, kPhaseEqualizer11_2),     // PhEqPeq PEQ
};

constexpr PresetStep kPhaseRotatorPrEarlyOff[7] = {
    flag(2455, 0),                      // PrEarly
    number(258, 700.0f),                // PrFrq
    number(259, 1400.0f),               // PrSpd
    number(260, 4.0f),                  // PrRot
    number(261, 0.98f),                 // PrSmoot
    number(332, 128.0f),                // MbIBack
    number(333, 32.0f),                 // MbIAhead
};

constexpr PresetStep kPhaseRotatorPrEnableOffMbIBack128[8] = {
    flag(257, 0),                       // PrEnable Enabled
    flag(2455, 0),                      // PrEarly As early as possible
    number(258, 700.0f),                // PrFrq Start frequency
    number(259, 1400.0f),               // PrSpd Start speed
    number(260, 4.0f),                  // PrRot Number of rotations
    number(261, 0.98f),                 // PrSmoot Smoothness
    number(332, 128.0f),                // MbIBack Low latency look back samples
    number(333, 32.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPhaseRotatorPrEnableOffPrFrq700_00006[8] = {
    flag(257, 0),                       // PrEnable Enabled
    flag(2455, 0),                      // PrEarly As early as possible
    number(258, 700.00006f),            // PrFrq Start frequency
    number(259, 1400.0001f),            // PrSpd Start speed
    number(260, 4.0f),                  // PrRot Number of rotations
    number(261, 0.98f),                 // PrSmoot Smoothness
    number(332, 112.0f),                // MbIBack Low latency look back samples
    number(333, 20.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPhaseRotatorPrEnableOffPrRot1_6[8] = {
    flag(257, 0),                       // PrEnable Enabled
    flag(2455, 0),                      // PrEarly As early as possible
    number(258, 700.0f),                // PrFrq Start frequency
    number(259, 1400.0f),               // PrSpd Start speed
    number(260, 1.6f),                  // PrRot Number of rotations
    number(261, 0.98f),                 // PrSmoot Smoothness
    number(332, 112.0f),                // MbIBack Low latency look back samples
    number(333, 20.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPhaseRotatorPrEnableOn[1] = {
    flag(257, 1),                       // PrEnable
};

constexpr PresetStep kPhaseRotatorPrEnableOnPrEarlyOffPrRot1_62[8] = {
    flag(257, 1),                       // PrEnable Enabled
    flag(2455, 0),                      // PrEarly As early as possible
    number(258, 700.0f),                // PrFrq Start frequency
    number(259, 1400.0f),               // PrSpd Start speed
    number(260, 1.62f),                 // PrRot Number of rotations
    number(261, 0.98f),                 // PrSmoot Smoothness
    number(332, 128.0f),                // MbIBack Low latency look back samples
    number(333, 32.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPhaseRotatorPrEnableOnPrFrq150[8] = {
    flag(257, 1),                       // PrEnable Enabled
    flag(2455, 1),                      // PrEarly As early as possible
    number(258, 150.0f),                // PrFrq Start frequency
    number(259, 850.0f),                // PrSpd Start speed
    number(260, 4.0f),                  // PrRot Number of rotations
    number(261, 0.9f),                  // PrSmoot Smoothness
    number(332, 0.0f),                  // MbIBack Low latency look back samples
    number(333, 0.0f),                  // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPhaseRotatorPrEnableOnPrFrq170[8] = {
    flag(257, 1),                       // PrEnable Enabled
    flag(2455, 1),                      // PrEarly As early as possible
    number(258, 170.0f),                // PrFrq Start frequency
    number(259, 400.0f),                // PrSpd Start speed
    number(260, 1.6f),                  // PrRot Number of rotations
    number(261, 0.991f),                // PrSmoot Smoothness
    number(332, 128.0f),                // MbIBack Low latency look back samples
    number(333, 32.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPhaseRotatorPrEnableOnPrFrq250[8] = {
    flag(257, 1),                       // PrEnable
    flag(2455, 1),                      // PrEarly
    number(258, 2.5e+02f),              // PrFrq
    number(259, 1.5e+03f),              // PrSpd
    number(260, 3.0f),                  // PrRot
    number(261, 0.957f),                // PrSmoot
    number(332, 128.0f),                // MbIBack
    number(333, 32.0f),                 // MbIAhead
};

constexpr PresetStep kPhaseRotatorPrEnableOnPrFrq350[8] = {
    flag(257, 1),                       // PrEnable
    flag(2455, 0),                      // PrEarly
    number(258, 350.0f),                // PrFrq
    number(259, 350.0f),                // PrSpd
    number(260, 0.0f),                  // PrRot
    number(261, 0.984f),                // PrSmoot
    number(332, 112.0f),                // MbIBack
    number(333, 32.0f),                 // MbIAhead
};

constexpr PresetStep kPhaseRotatorPrEnableOnPrFrq37[8] = {
    flag(257, 1),                       // PrEnable Enabled
    flag(2455, 0),                      // PrEarly As early as possible
    number(258, 37.0f),                 // PrFrq Start frequency
    number(259, 150.0f),                // PrSpd Start speed
    number(260, 1.55f),                 // PrRot Number of rotations
    number(261, 0.9f),                  // PrSmoot Smoothness
    number(332, 112.0f),                // MbIBack Low latency look back samples
    number(333, 32.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPhaseRotatorPrEnableOnPrFrq400[8] = {
    flag(257, 1),                       // PrEnable Enabled
    flag(2455, 1),                      // PrEarly As early as possible
    number(258, 400.0f),                // PrFrq Start frequency
    number(259, 800.0f),                // PrSpd Start speed
    number(260, 1.62f),                 // PrRot Number of rotations
    number(261, 0.98f),                 // PrSmoot Smoothness
    number(332, 128.0f),                // MbIBack Low latency look back samples
    number(333, 32.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPhaseRotatorPrEnableOnPrFrq42[8] = {
    flag(257, 1),                       // PrEnable Enabled
    flag(2455, 0),                      // PrEarly As early as possible
    number(258, 42.0f),                 // PrFrq Start frequency
    number(259, 46.0f),                 // PrSpd Start speed
    number(260, 0.53f),                 // PrRot Number of rotations
    number(261, 0.974f),                // PrSmoot Smoothness
    number(332, 112.0f),                // MbIBack Low latency look back samples
    number(333, 20.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPhaseRotatorPrEnableOnPrFrq510[8] = {
    flag(257, 1),                       // PrEnable Enabled
    flag(2455, 0),                      // PrEarly As early as possible
    number(258, 5.1e+02f),              // PrFrq Start frequency
    number(259, 2.05e+03f),             // PrSpd Start speed
    number(260, 4.0f),                  // PrRot Number of rotations
    number(261, 1.0f),                  // PrSmoot Smoothness
    number(332, 128.0f),                // MbIBack Low latency look back samples
    number(333, 32.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPhaseRotatorPrEnableOnPrFrq700PrRot4[8] = {
    flag(257, 1),                       // PrEnable Enabled
    flag(2455, 1),                      // PrEarly As early as possible
    number(258, 7e+02f),                // PrFrq Start frequency
    number(259, 1.4e+03f),              // PrSpd Start speed
    number(260, 4.0f),                  // PrRot Number of rotations
    number(261, 0.98f),                 // PrSmoot Smoothness
    number(332, 112.0f),                // MbIBack Low latency look back samples
    number(333, 2e+01f),                // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPhaseRotatorPrEnableOnPrRot0_71[8] = {
    flag(257, 1),                       // PrEnable Enabled
    flag(2455, 0),                      // PrEarly As early as possible
    number(258, 700.0f),                // PrFrq Start frequency
    number(259, 1400.0f),               // PrSpd Start speed
    number(260, 0.71f),                 // PrRot Number of rotations
    number(261, 0.98f),                 // PrSmoot Smoothness
    number(332, 112.0f),                // MbIBack Low latency look back samples
    number(333, 32.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPhaseRotatorPrEnableOnPrRot2_38[8] = {
    flag(257, 1),                       // PrEnable Enabled
    flag(2455, 0),                      // PrEarly As early as possible
    number(258, 700.0f),                // PrFrq Start frequency
    number(259, 1400.0f),               // PrSpd Start speed
    number(260, 2.38f),                 // PrRot Number of rotations
    number(261, 0.98f),                 // PrSmoot Smoothness
    number(332, 128.0f),                // MbIBack Low latency look back samples
    number(333, 32.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPhaseRotatorPrEnableOnPrRot3_2[8] = {
    flag(257, 1),                       // PrEnable Enabled
    flag(2455, 0),                      // PrEarly As early as possible
    number(258, 700.0f),                // PrFrq Start frequency
    number(259, 1400.0f),               // PrSpd Start speed
    number(260, 3.2f),                  // PrRot Number of rotations
    number(261, 0.98f),                 // PrSmoot Smoothness
    number(332, 112.0f),                // MbIBack Low latency look back samples
    number(333, 20.0f),                 // MbIAhead Low latency look ahead samples
};

constexpr PresetStep kPnrAPnEnableOff[11] = {
    flag(2868, 0),                      // PnEnable Enabled
    flag(2869, 0),                      // PnDiff Differenec
    flag(2879, 0),                      // PnAftDc After declipper
    number(2870, 1.0f),                 // PnMiMul Minimum Multiplier
    number(2871, 1.0f),                 // PnAvMul AVG Multiplier
    number(2873, 3.0f),                 // PnSiMul Sigma
    number(2874, 0.5f),                 // PnSiStp Sigma Steepness
    number(2877, 0.1f),                 // PnAnMMP Minimum Median Position
    number(2875, 0.1f),                 // PnAnILV Ignore lowest values
    number(2876, 0.1f),                 // PnAnIHV Ignore highest values
    flag(2878, 1),                      // PnExtern External PNR data available
};

constexpr PresetStep kPnrPnEnableOff[1] = {
    flag(2868, 0),                      // PnEnable Enabled
};

constexpr PresetStep kPnrPnEnableOffPnDiffOff[10] = {
    flag(2868, 0),                      // PnEnable Enabled
    flag(2869, 0),                      // PnDiff Differenec
    flag(2879, 0),                      // PnAftDc After declipper
    number(2870, 1.0f),                 // PnMiMul Minimum Multiplier
    number(2871, 1.0f),                 // PnAvMul AVG Multiplier
    number(2873, 3.0f),                 // PnSiMul Sigma
    number(2874, 0.5f),                 // PnSiStp Sigma Steepness
    number(2877, 0.1f),                 // PnAnMMP Minimum Median Position
    number(2875, 0.1f),                 // PnAnILV Ignore lowest values
    number(2876, 0.1f),                 // PnAnIHV Ignore highest values
};

constexpr PresetStep kPostAgcCompressorPACEnabOffPA12Old[7] = {
    flag(1260, 0),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    text(3709, "Old"),                  // PA12 Compressor Type
    number(1885, 1.0f),                 // Si1Aggr Aggressiveness
    number(1262, 1.5f),                 // PACThre Relative threshold level
    number(1267, 1.0f),                 // PACKnee Knee
    number(1265, 4.0f),                 // PACDwn Attack (time to drop 86%% in ms)
};

constexpr PresetStep kPostAgcCompressorPACEnabOffSi1Aggr1[36] = {
    flag(1260, 0),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    number(1885, 1.0f),                 // Si1Aggr Aggressiveness
    number(1263, 3.0f),                 // PACRat Ratio
    number(1265, 4.0f),                 // PACDwn Attack (time to drop 86% in ms)
    number(1264, 50.0f),                // PACUps Release (time to rise 10 dB in ms)
    number(1533, 25.0f),                // PACBrak Soft release start
    number(2456, 1.0f),                 // PACAtGa Attack Gamma
    number(2457, 1.0f),                 // PACRlGa Release Gamma
    number(2493, 0.0f),                 // PACUpTr Inertia
    number(2716, 0.0f),                 // PACSpri Gass mode
    number(1262, 1.5f),                 // PACThre Relative threshold level
    number(1267, 1.0f),                 // PACKnee Knee
    number(1266, 512.0f),               // PACGat Gate level
    number(1268, 2097152.0f),           // PACLim Limit level
    number(2701, 70.0f),                // PACLimRl Limiter Maximum Release (time to rise 10 dB in m
    number(1269, 0.0f),                 // PACChSe Channel separation
    text(1532, "RMS"),                  // PACDete Detection type
    number(1531, 0.0f),                 // PACFB Feedback
    number(1877, 0.0f),                 // PACLook Look-ahead time
    number(2505, 0.03f),                // Si1LimD Limiter attack distortion
    flag(1808, 0),                      // PACFAOn Fast Attack enabled
    number(1809, 2.0f),                 // PACFARat Fast Attack Ratio
    number(1854, 4.0f),                 // PACFMin Loud burst minimum drop band 10
    number(1850, 1.5f),                 // PACFAttF Fast Attack
    number(1851, 1.0f),                 // PACFRelF Fast Release speedup
    number(1272, 1.0f),                 // PACDyRi Dynamic release speed
    number(1273, 0.0f),                 // PACDyRi Dynamic release to 0 dB
    number(2613, 10.0f),                // PACRmsBS RMS block size
    number(2614, 1.5678f),              // PACPkBV Peak smoothing
    number(2615, 160.0f),               // PACPkBS Peak bass detection
    number(2616, 3.0f),                 // PACPkBP Smoothing bass power
    flag(1270, 0),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    flag(1274, 0),                      // PACPeqOn Peq On
    curve(1275, kFlat256),              // PACPEQ PEQ
};

constexpr PresetStep kPostAgcCompressorPACEnabOn[55] = {
    flag(1260, 1),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    text(3709, "New"),                  // PA12 Compressor Type
    number(1885, 1.0f),                 // Si1Aggr Aggressiveness
    number(1262, 1.1186664f),           // PACThre Relative threshold level
    number(1267, 1.3f),                 // PACKnee Knee
    number(1265, 21.983566f),           // PACDwn Attack (time to drop 86% in ms)
    number(3710, 50.0f),                // S3AThres Max Attack Speed
    flag(3786, 1),                      // PACSlAuA Auto Fix Attack Shape
    number(3711, 1.0f),                 // S3NSlowA Attack Shape
    number(3712, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3713, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2456, 1.0f),                 // PACAtGa Attack Gamma
    number(1268, 103002.68f),           // PACLim Limit level
    number(3714, 4.0f),                 // S3LTIME Limit speed
    number(2505, 0.02f),                // Si1LimD Limiter attack distortion
    number(2701, 70.0f),                // PACLimRl Limiter Maximum Release (time to rise 10 dB in m
    flag(3715, 0),                      // S3LBC Limit before compress
    number(1264, 126.10269f),           // PACUps Release (time to rise 10 dB in ms)
    number(3716, 50.0f),                // S3RThres Max Release Speed
    flag(3787, 1),                      // PACSlAuR Auto Fix Release Shape
    number(3717, 1.0f),                 // S3NSlowR Release Shape
    number(3718, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3719, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3720, 0.0f),                 // S3RNonL Exponential Release
    number(1533, 32.15975f),            // PACBrak Soft release start
    number(2457, 1.0f),                 // PACRlGa Release Gamma
    number(2493, 0.74f),                // PACUpTr Inertia
    number(2716, 0.0f),                 // PACSpri Gass mode
    number(3721, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3722, 0.0f),                 // Si2GStp Release Gate Stop
    number(1266, 512.0f),               // PACGat Gate level
    text(1532, "Peak"),                 // PACDete Detection type
    number(3723, 1.0f),                 // S3Peak Peak mode
    flag(1270, 0),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    number(1531, 0.0f),                 // PACFB Feedback
    number(1263, 2.500529f),            // PACRat Ratio
    number(1269, 0.0f),                 // PACChSe Channel separation
    number(3724, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3725, 0.0f),                 // S3Ahead Lookahead (ms)
    number(1877, 0.0f),                 // PACLook Look-ahead time
    flag(1808, 0),                      // PACFAOn Fast Attack enabled
    number(1809, 2.0f),                 // PACFARat Fast Attack Ratio
    number(1854, 4.0f),                 // PACFMin Loud burst minimum drop band 10
    number(1850, 1.5f),                 // PACFAttF Fast Attack
    number(1851, 1.0f),                 // PACFRelF Fast Release speedup
    number(1272, 1.0f),                 // PACDyRi Dynamic release speed
    number(1273, 0.0f),                 // PACDyRi Dynamic release to 0 dB
    number(2613, 10.0f),                // PACRmsBS RMS block size
    number(2614, 1.5678f),              // PACPkBV Peak smoothing
    number(2615, 160.0f),               // PACPkBS Peak bass detection
    number(2616, 3.0f),                 // PACPkBP Smoothing bass power
    flag(1274, 0),                      // PACPeqOn Peq On
    curve(1275, kFlat256),              // PACPEQ PEQ
};

constexpr PresetStep kPostAgcCompressorPACEnabOnV2[19] = {
    flag(1260, 1),                      // PACEnab Enabled
    flag(1261, 0),                      // PACDiff Difference
    text(3709, "New"),                  // PA12 Compressor Type
    number(1885, 1.0f),                 // Si1Aggr Aggressiveness
    number(1262, 0.62770826f),          // PACThre Relative threshold level
    number(1267, 0.0f),                 // PACKnee Knee
    number(1265, 63.622818f),           // PACDwn Attack (time to drop 86%% in ms)
    number(3710, 50.0f),                // S3AThres Max Attack Speed
    flag(3786, 1),                      // PACSlAuA Auto Fix Attack Shape
    number(3711, 130.4423f),            // S3NSlowA Attack Shape
    number(3712, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3713, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2456, 4.3f),                 // PACAtGa Attack Gamma
    number(1268, 47739.957f),           // PACLim Limit level
    number(3714, 15.631656f),           // S3LTIME Limit speed
    number(2505, 0.01f),                // Si1LimD Limiter attack distortion
    number(2701, 500.0f),               // PACLimRl Limiter Maximum Release (time to rise 10 dB in m
    flag(3715, 0),                      // S3LBC Limit before compress
    number(1264, 362.3034f),            // PACUps Release (time to rise 10 dB in ms)
};

constexpr PresetStep kPostAgcCompressorPACFRelF1[4] = {
    number(1851, 1.0f),                 // PACFRelF Fast Release speedup
    number(1272, 1.0f),                 // PACDyRi Dynamic release speed
    number(1273, 0.0f),                 // PACDyRi Dynamic release to 0 dB
    number(2613, 10.0f),                // PACRmsBS RMS block size
};

constexpr PresetStep kPostAgcCompressorPACPEQKFlat256[1] = {
    curve(1275, kFlat256),              // PACPEQ PEQ
};

constexpr PresetStep kPostAgcCompressorPACPkBV1_5677999[4] = {
    number(2614, 1.5677999f),           // PACPkBV Peak smoothing
    number(2615, 160.0f),               // PACPkBS Peak bass detection
    number(2616, 3.0f),                 // PACPkBP Smoothing bass power
    flag(1274, 1),                      // PACPeqOn Peq On
};

constexpr PresetStep kPostAgcCompressorS3RThres50[35] = {
    number(3716, 50.0f),                // S3RThres Max Release Speed
    flag(3787, 1),                      // PACSlAuR Auto Fix Release Shape
    number(3717, 425.41888f),           // S3NSlowR Release Shape
    number(3718, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3719, 0.025f),               // S3RTSpd Release Oil Temperature Rise Speed
    number(3720, 0.0f),                 // S3RNonL Exponential Release
    number(1533, 0.0f),                 // PACBrak Soft release start
    number(2457, 0.9f),                 // PACRlGa Release Gamma
    number(2493, 0.0f),                 // PACUpTr Inertia
    number(2716, 1.0f),                 // PACSpri Gass mode
    number(3721, 4.0f),                 // Si2GSpd Release Gate Speed
    number(3722, 1.1214302f),           // Si2GStp Release Gate Stop
    number(1266, 0.0f),                 // PACGat Gate level
    text(1532, "Peak"),                 // PACDete Detection type
    number(3723, 1.0f),                 // S3Peak Peak mode
    flag(1270, 0),                      // PACB1770 ITU-BS.1770 Bass
    flag(1271, 0),                      // PACB1770 ITU-BS.1770 Head
    number(1531, 0.0f),                 // PACFB Feedback
    number(1263, 1000.0f),              // PACRat Ratio
    number(1269, 0.3f),                 // PACChSe Channel separation
    number(3724, 200.0f),               // S3LPFS Lowpass Filter frequency
    number(3725, 0.89f),                // S3Ahead Lookahead (ms)
    number(1877, 2.0f),                 // PACLook Look-ahead time
    flag(1808, 0),                      // PACFAOn Fast Attack enabled
    number(1809, 2.0f),                 // PACFARat Fast Attack Ratio
    number(1854, 4.0f),                 // PACFMin Loud burst minimum drop band 10
    number(1850, 70.36522f),            // PACFAttF Fast Attack
    number(1851, 1.0f),                 // PACFRelF Fast Release speedup
    number(1272, 1.0f),                 // PACDyRi Dynamic release speed
    number(1273, 0.0f),                 // PACDyRi Dynamic release to 0 dB
    number(2613, 10.0f),                // PACRmsBS RMS block size
    number(2614, 1.5678f),              // PACPkBV Peak smoothing
    number(2615, 160.0f),               // PACPkBS Peak bass detection
    number(2616, 3.0f),                 // PACPkBP Smoothing bass power
    flag(1274, 1),                      // PACPeqOn Peq On
};

constexpr PresetStep kPreCompressorBassAbEnabOffAbRelMax0_4[5] = {
    flag(340, 0),                       // AbEnab Enabled
    number(341, 0.4f),                  // AbRelMax Maximum relative volume
    number(342, 2.1303e-05f),           // AbUp Attack speed
    number(343, 0.0001943f),            // AbDn Decay speed
    number(344, 2.0f),                  // AbRmPA Remove remaining peaks above (relative to maximum
};

constexpr PresetStep kPreCompressorBassAbEnabOffAbRelMax1_01[5] = {
    flag(340, 0),                       // AbEnab Enabled
    number(341, 1.01f),                 // AbRelMax Maximum relative volume
    number(342, 1.2491e-05f),           // AbUp Attack speed
    number(343, 0.000183568f),          // AbDn Decay speed
    number(344, 5.0f),                  // AbRmPA Remove remaining peaks above (relative to maximum vol
};

constexpr PresetStep kPreCompressorBassAbEnabOffAbRelMax2[5] = {
    flag(340, 0),                       // AbEnab Enabled
    number(341, 2.0f),                  // AbRelMax Maximum relative volume
    number(342, 2.1303e-05f),           // AbUp Attack speed
    number(343, 0.0001943f),            // AbDn Decay speed
    number(344, 2.0f),                  // AbRmPA Remove remaining peaks above (relative to maximum vol
};

constexpr PresetStep kPreCompressorBassAbEnabOffAbRmPA1[5] = {
    flag(340, 0),                       // AbEnab
    number(341, 1.2f),                  // AbRelMax
    number(342, 5.0304e-5f),            // AbUp
    number(343, 0.00214576f),           // AbDn
    number(344, 1.0f),                  // AbRmPA
};

constexpr PresetStep kPreCompressorBassAbEnabOffAbRmPA99[5] = {
    flag(340, 0),                       // AbEnab Enabled
    number(341, 1.2f),                  // AbRelMax Maximum relative volume
    number(342, 5.0304e-05f),           // AbUp Attack speed
    number(343, 0.00214576f),           // AbDn Decay speed
    number(344, 99.0f),                 // AbRmPA Remove remaining peaks above (relative to maximum
};

constexpr PresetStep kPreCompressorBassAbEnabOnAbRelMax0_7[5] = {
    flag(340, 1),                       // AbEnab Enabled
    number(341, 0.7f),                  // AbRelMax Maximum relative volume
    number(342, 1.2937e-05f),           // AbUp Attack speed
    number(343, 0.0003221f),            // AbDn Decay speed
    number(344, 1.4f),                  // AbRmPA Remove remaining peaks above (relative to maximum
};

constexpr PresetStep kPreCompressorBassAbEnabOnAbRelMax0_79[5] = {
    flag(340, 1),                       // AbEnab Enabled
    number(341, 0.79f),                 // AbRelMax Maximum relative volume
    number(342, 0.001399646f),          // AbUp Attack speed
    number(343, 0.033989638f),          // AbDn Decay speed
    number(344, 1.4f),                  // AbRmPA Remove remaining peaks above (relative to maximum
};

constexpr PresetStep kPreCompressorBassAbEnabOnAbRelMax1_01[5] = {
    flag(340, 1),                       // AbEnab Enabled
    number(341, 1.01f),                 // AbRelMax Maximum relative volume
    number(342, 1.2491e-05f),           // AbUp Attack speed
    number(343, 0.000183568f),          // AbDn Decay speed
    number(344, 5.0f),                  // AbRmPA Remove remaining peaks above (relative to maximum
};

constexpr PresetStep kRuriravuvoLdDivezoOn[3] = {
    flag(434, 1),                       // LdDivezo Extra loudness - Ruriravuvo enabled
    flag(3847, 0),                      // LdStokFo Extra loudness - Ruriravuvo enabled even if not usi
    number(2164, 1.02f),                // StokLoos Extra loudness - Ruriravuvo - Allow some overshoots
};

constexpr PresetStep kSingleband2Si2EnabOffSi2Amp10[27] = {
    flag(549, 0),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    number(551, 10.0f),                 // Si2Amp Singleband Drive
    number(559, 0.5f),                  // Si2ChSe Channel separation
    number(823, 0.08f),                 // Si2AmpO Output Level
    text(822, "RMS"),                   // Si2Dete Detection type
    number(821, 1.0f),                  // Si2FB Feedback
    number(552, 16384.0f),              // Si2Thre Threshold level
    number(553, 1000.0f),               // Si2Rat Ratio
    number(555, 0.7702547f),            // Si2Dwn Attack (time to drop 86%% in ms)
    number(554, 0.001f),                // Si2Ups Release (time to rise 10 dB in ms)
    number(824, 0.0f),                  // Si2Brak Soft release start
    number(557, 10.1f),                 // Si2Knee Knee
    number(1878, 0.0f),                 // Si2Look Look-ahead time
    flag(1806, 0),                      // Si2FAOn Fast Attack enabled
    number(1807, 2.0f),                 // Si2FARat Fast Attack Ratio
    number(1855, 4.0f),                 // Si2FMin Loud burst minimum drop band 10
    number(1852, 1.5f),                 // Si2FAttF Fast Attack
    number(1853, 1.0f),                 // Si2FRelF Fast Release speedup
    number(556, 512.0f),                // Si2Gat Gate level
    number(562, 1.0f),                  // Si2DyRi Dynamic release speed
    number(563, 0.0f),                  // Si2DyRi Dynamic release to 0 dB
    number(558, 2097152.0f),            // Si2Lim Limit level
    flag(560, 1),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),                       // Si2B1770 ITU-BS.1770 Head
    flag(564, 0),                       // Si2PeqOn Peq On
    curve(565, kFlat256),               // Si2PEQ PEQ
};

constexpr PresetStep kSingleband2Si2EnabOffSi2Dens1[39] = {
    flag(549, 0),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    number(1887, 1.0f),                 // Si2Dens Density
    number(1888, 1.0f),                 // Si2Aggr Aggressiveness
    number(553, 6.0f),                  // Si2Rat Ratio
    number(555, 4.0f),                  // Si2Dwn Attack (time to drop 86%% in ms)
    number(554, 250.0f),                // Si2Ups Release (time to rise 10 dB in ms)
    number(824, 25.0f),                 // Si2Brak Soft release start
    number(2458, 1.0f),                 // Si2AtGa Attack Gamma
    number(2459, 1.0f),                 // Si2RlGa Release Gamma
    number(2494, 0.0f),                 // Si2UpTr Inertia
    number(2717, 0.0f),                 // Si2Spri Gass mode
    number(551, 1.0f),                  // Si2Amp Singleband Drive
    number(823, 1.0f),                  // Si2AmpO Output Level
    number(552, 16384.0f),              // Si2Thre Threshold level
    number(557, 10.0f),                 // Si2Knee Knee
    number(556, 512.0f),                // Si2Gat Gate level
    number(558, 2097152.0f),            // Si2Lim Limit level
    number(2702, 70.0f),                // Si2LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(559, 0.0f),                  // Si2ChSe Channel separation
    text(822, "Peak"),                  // Si2Dete Detection type
    number(821, 1.0f),                  // Si2FB Feedback
    number(1878, 0.0f),                 // Si2Look Look-ahead time
    number(2506, 0.03f),                // Si2LimD Limiter attack distortion
    flag(1806, 0),                      // Si2FAOn Fast Attack enabled
    number(1807, 2.0f),                 // Si2FARat Fast Attack Ratio
    number(1855, 4.0f),                 // Si2FMin Loud burst minimum drop band 10
    number(1852, 1.5f),                 // Si2FAttF Fast Attack
    number(1853, 1.0f),                 // Si2FRelF Fast Release speedup
    number(562, 1.0f),                  // Si2DyRi Dynamic release speed
    number(563, 0.0f),                  // Si2DyRi Dynamic release to 0 dB
    number(2617, 10.0f),                // Si2RmsBS RMS block size
    number(2618, 1.5678f),              // Si2PkBV Peak smoothing
    number(2619, 160.0f),               // Si2PkBS Peak bass detection
    number(2620, 3.0f),                 // Si2PkBP Smoothing bass power
    flag(560, 0),                       // Si2B1770 ITU-BS.1770 Bass
    flag(561, 0),                       // Si2B1770 ITU-BS.1770 Head
    flag(564, 0),                       // Si2PeqOn Peq On
    curve(565, kFlat256),               // Si2PEQ PEQ
};

constexpr PresetStep kSingleband2Si2LimRl70[3] = {
    number(2702, 70.0f),                // Si2LimRl Limiter Maximum Release (time to rise 10 dB in m
    number(559, 0.0f),                  // Si2ChSe Channel separation
    text(822, "Peak"),                  // Si2Dete Detection type
};

constexpr PresetStep kSingleband2Si2Rat1000[1] = {
    number(553, 1000.0f),               // Si2Rat Ratio
};

constexpr PresetStep kSinglebandCompressor2S3RThres50[6] = {
    number(3025, 50.0f),                // S3RThres
    flag(3789, 1),                      // S3NSlAuR
    number(3023, 1.0f),                 // S3NSlowR
    number(3024, 0.0f),                 // S3RSlow
    number(3038, 0.025f),               // S3RTSpd
    number(3026, 0.0f),                 // S3RNonL
};

constexpr PresetStep kSinglebandCompressor2Si2EnabOff[10] = {
    flag(549, 0),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    text(3699, "Old"),                  // Sb12 Compressor Type
    number(1887, 1.0f),                 // Si2Dens Density
    number(1888, 1.0f),                 // Si2Aggr Aggressiveness
    number(551, 1.0f),                  // Si2Amp Singleband Drive
    number(823, 1.0f),                  // Si2AmpO Output Level
    number(552, 16384.0f),              // Si2Thre Threshold level
    number(557, 1.0f),                  // Si2Knee Knee
    number(555, 4.0f),                  // Si2Dwn Attack (time to drop 86%% in ms)
};

constexpr PresetStep kSinglebandCompressor2Si2EnabOn[33] = {
    flag(549, 1),                       // Si2Enab Enabled
    flag(550, 0),                       // Si2Diff Difference
    text(3699, "New"),                  // Sb12 Compressor Type
    number(1887, 1.0f),                 // Si2Dens Density
    number(1888, 1.0f),                 // Si2Aggr Aggressiveness
    number(551, 0.9010842f),            // Si2Amp Singleband Drive
    number(823, 1.3f),                  // Si2AmpO Output Level
    number(552, 10049.441f),            // Si2Thre Threshold level
    number(557, 0.0f),                  // Si2Knee Knee
    number(555, 56.254868f),            // Si2Dwn Attack (time to drop 86%% in ms)
    number(3022, 50.0f),                // S3AThres Max Attack Speed
    flag(3788, 1),                      // S3NSlAuA Auto Fix Attack Shape
    number(3020, 1.0f),                 // S3NSlowA Attack Shape
    number(3021, 0.1f),                 // S3ASlow Attack Oil Temperature Effect
    number(3037, 0.05f),                // S3ATSpd Attack Oil Temperature Rise Speed
    number(2458, 4.1f),                 // Si2AtGa Attack Gamma
    number(558, 26076.65f),             // Si2Lim Limit level
    number(3698, 7.7541423f),           // S3LTIME Limit speed
    number(2506, 0.007f),               // Si2LimD Limiter attack distortion
    number(2702, 222.80432f),           // Si2LimRl Limiter Maximum Release (time to rise 10 dB in m
    flag(3706, 0),                      // S3LBC Limit before compress
    number(554, 44.853706f),            // Si2Ups Release (time to rise 10 dB in ms)
    number(3025, 50.0f),                // S3RThres Max Release Speed
    flag(3789, 1),                      // S3NSlAuR Auto Fix Release Shape
    number(3023, 1.0f),                 // S3NSlowR Release Shape
    number(3024, 0.0f),                 // S3RSlow Release Oil Temperature Effect
    number(3038, 0.00025f),             // S3RTSpd Release Oil Temperature Rise Speed
    number(3026, 0.1f),                 // S3RNonL Exponential Release
    number(824, 0.0f),                  // Si2Brak Soft release start
    number(2459, 10.0f),                // Si2RlGa Release Gamma
    number(2494, 0.0f),                 // Si2UpTr Inertia
    number(2717, 0.1f),                 // Si2Spri Gass mode
    number(3703, 5.0f),                 // Si2GSpd Release Gate Speed
};

constexpr PresetStep kSinglebandCompressor2Si2FAOnOff[8] = {
    flag(1806, 0),                      // Si2FAOn
    number(1807, 2.0f),                 // Si2FARat
    number(1855, 4.0f),                 // Si2FMin
    number(1852, 1.5f),                 // Si2FAttF
    number(1853, 1.0f),                 // Si2FRelF
    number(562, 0.0f),                  // Si2DyRi
    number(563, 0.0f),                  // Si2DyRi
    number(2617, 10.0f),                // Si2RmsBS
};

constexpr PresetStep kSinglebandCompressor412Up2_2565eMinus05[3] = {
    number(450, 2.2565e-5f),            // 412Up
    number(451, 0.000252777f),          // 412Down
    number(452, 1.5f),                  // 412RPA
};

constexpr PresetStep kSinglebandCompressorSiEnabOffSiAgMaxV35000[11] = {
    flag(281, 0),                       // SiEnab Enabled
    flag(282, 0),                       // SiDiff Difference
    flag(287, 0),                       // SiAgc AGC RMS style Enabled
    number(283, 1.5f),                  // SiMaxVol Maximum volume
    number(284, 0.004095f),             // SiUpSp Attack speed
    number(285, 0.000539601f),          // SiDownSp Decay speed
    number(286, 0.0f),                  // SiCoLi Above Top Limiter
    number(288, 3.5e+04f),              // SiAgMaxV AGC RMS style Target RMS level
    number(447, 7e-06f),                // SiAgUpSp AGC RMS style Attack speed
    number(448, 0.000241506f),          // SiAgDnSp AGC RMS style Decay speed
    number(289, 1.5f),                  // SiRmPA1 AGC RMS style Remove remaining peaks above
};

constexpr PresetStep kSinglebandCompressorSiEnabOffSiAgcOffSiAgMaxV25000SiRmPA11_5[11] = {
    flag(281, 0),                       // SiEnab Enabled
    flag(282, 0),                       // SiDiff Difference
    flag(287, 0),                       // SiAgc AGC RMS style Enabled
    number(283, 1.5f),                  // SiMaxVol Maximum volume
    number(284, 0.004095f),             // SiUpSp Attack speed
    number(285, 0.000539601f),          // SiDownSp Decay speed
    number(286, 0.0f),                  // SiCoLi Above Top Limiter
    number(288, 25000.0f),              // SiAgMaxV AGC RMS style Target RMS level
    number(447, 7e-06f),                // SiAgUpSp AGC RMS style Attack speed
    number(448, 0.000241506f),          // SiAgDnSp AGC RMS style Decay speed
    number(289, 1.5f),                  // SiRmPA1 AGC RMS style Remove remaining peaks above
};

constexpr PresetStep kSinglebandCompressorSiEnabOffSiAgcOn[11] = {
    flag(281, 0),                       // SiEnab
    flag(282, 0),                       // SiDiff
    flag(287, 1),                       // SiAgc
    number(283, 1.5f),                  // SiMaxVol
    number(284, 0.004095f),             // SiUpSp
    number(285, 0.000539601f),          // SiDownSp
    number(286, 0.0f),                  // SiCoLi
    number(288, 25000.0f),              // SiAgMaxV
    number(447, 7e-06f),                // SiAgUpSp
    number(448, 0.000241506f),          // SiAgDnSp
    number(289, 1.5f),                  // SiRmPA1
};

constexpr PresetStep kSinglebandCompressorSiEnabOffSiMaxVol0_8[11] = {
    flag(281, 0),                       // SiEnab Enabled
    flag(282, 0),                       // SiDiff Difference
    flag(287, 0),                       // SiAgc AGC RMS style Enabled
    number(283, 0.8f),                  // SiMaxVol Maximum volume
    number(284, 2.0045e-05f),           // SiUpSp Attack speed
    number(285, 0.000481108f),          // SiDownSp Decay speed
    number(286, 0.05f),                 // SiCoLi Above Top Limiter
    number(288, 10000.0f),              // SiAgMaxV AGC RMS style Target RMS level
    number(447, 2.363e-05f),            // SiAgUpSp AGC RMS style Attack speed
    number(448, 0.021627415f),          // SiAgDnSp AGC RMS style Decay speed
    number(289, 1.5f),                  // SiRmPA1 AGC RMS style Remove remaining peaks above
};

constexpr PresetStep kSinglebandCompressorSiEnabOffSiRmPA199[11] = {
    flag(281, 0),                       // SiEnab Enabled
    flag(282, 0),                       // SiDiff Difference
    flag(287, 0),                       // SiAgc AGC RMS style Enabled
    number(283, 1.5f),                  // SiMaxVol Maximum volume
    number(284, 0.004095f),             // SiUpSp Attack speed
    number(285, 0.000539601f),          // SiDownSp Decay speed
    number(286, 0.0f),                  // SiCoLi Above Top Limiter
    number(288, 25000.0f),              // SiAgMaxV AGC RMS style Target RMS level
    number(447, 7e-6f),                 // SiAgUpSp AGC RMS style Attack speed
    number(448, 0.000241506f),          // SiAgDnSp AGC RMS style Decay speed
    number(289, 99.0f),                 // SiRmPA1 AGC RMS style Remove remaining peaks above
};

constexpr PresetStep kStereoDelayStDlMETH4eMinus05[15] = {
    number(2828, 4e-05f),               // StDlMETH Peak detection method 1 release speed
    number(2831, 1.3f),                 // StDlPDCM Peak detection contrast L+R
    number(2832, 2.5f),                 // StDlPDCS Peak detection contrast L-R
    number(2822, 0.02f),                // StDlPDAS Peak detection attack speed
    number(2823, 0.0008f),              // StDlPDRS Peak detection release speed
    number(2824, 0.5f),                 // StDlPDR2 Peak detection relative release speed for volume
    number(2821, 0.001f),               // StDlPDFS Peak detection drop speed
    number(2825, 1.0f),                 // StDlPDSM Peak detection response speedup multiplier
    number(2808, 0.1f),                 // StDlPFAS Peak follow attack speed
    number(2809, 5e-05f),               // StDlPFRS Peak follow release speed
    number(2812, 16.0f),                // StDl2nd Secundary measurement speedup
    number(2810, 0.01f),                // StDlAtAS Attenuation attack speed
    number(2811, 0.001f),               // StDlAtRS Attenuation release speed
    number(2807, 1.4e-05f),             // StDlSOIT Switch off if too much stereo speed
    number(2820, 2.0f),                 // StDlLook Lookahead time
};

constexpr PresetStep kStereoDelayStDlOnOff[28] = {
    flag(2800, 0),                      // StDlOn
    flag(2801, 0),                      // StDlDiff
    number(2803, 1.0f),                 // StDlLvl
    number(2802, 10.0f),                // StDlChan
    number(2804, 0.33f),                // StDlMax
    number(2805, 0.66f),                // StDlMaxZ
    number(2806, 0.02f),                // StDlMinZ
    number(2813, 40.0f),                // StDlHipS
    number(2814, 200.0f),               // StDlHipE
    number(2815, 10000.0f),             // StDlLopS
    number(2816, 20000.0f),             // StDlLopE
    number(2817, 0.5f),                 // StDlLopL
    number(2826, 0.75f),                // StDlPVES
    number(2828, 4e-05f),               // StDlMETH
    number(2831, 1.3f),                 // StDlPDCM
    number(2832, 2.5f),                 // StDlPDCS
    number(2822, 0.02f),                // StDlPDAS
    number(2823, 0.0008f),              // StDlPDRS
    number(2824, 0.5f),                 // StDlPDR2
    number(2821, 0.001f),               // StDlPDFS
    number(2825, 1.0f),                 // StDlPDSM
    number(2808, 0.1f),                 // StDlPFAS
    number(2809, 5e-05f),               // StDlPFRS
    number(2812, 16.0f),                // StDl2nd
    number(2810, 0.01f),                // StDlAtAS
    number(2811, 0.001f),               // StDlAtRS
    number(2807, 1.4e-05f),             // StDlSOIT
    number(2820, 2.0f),                 // StDlLook
};

constexpr PresetStep kStereoDelayStDlOnOnStDlHipS40[28] = {
    flag(2800, 1),                      // StDlOn Enabled
    flag(2801, 0),                      // StDlDiff Difference
    number(2803, 1.0f),                 // StDlLvl Boost
    number(2802, 10.0f),                // StDlChan Delay
    number(2804, 0.33f),                // StDlMax Limit below
    number(2805, 0.66f),                // StDlMaxZ Do nothing if wider than
    number(2806, 0.02f),                // StDlMinZ Do nothing if smaller than
    number(2813, 40.0f),                // StDlHipS Highpass start frequency
    number(2814, 200.0f),               // StDlHipE Highpass stop frequency
    number(2815, 10000.0f),             // StDlLopS Lowpass start frequency
    number(2816, 20000.0f),             // StDlLopE Lowpass stop frequency
    number(2817, 0.5f),                 // StDlLopL Lowpass end level
    number(2826, 0.75f),                // StDlPVES Peak detection volume effect strength
    number(2828, 4e-05f),               // StDlMETH Peak detection method 1 release speed
    number(2831, 1.3f),                 // StDlPDCM Peak detection contrast L+R
    number(2832, 2.5f),                 // StDlPDCS Peak detection contrast L-R
    number(2822, 0.02f),                // StDlPDAS Peak detection attack speed
    number(2823, 0.0008f),              // StDlPDRS Peak detection release speed
    number(2824, 0.5f),                 // StDlPDR2 Peak detection relative release speed for volume
    number(2821, 0.001f),               // StDlPDFS Peak detection drop speed
    number(2825, 1.0f),                 // StDlPDSM Peak detection response speedup multiplier
    number(2808, 0.1f),                 // StDlPFAS Peak follow attack speed
    number(2809, 5e-05f),               // StDlPFRS Peak follow release speed
    number(2812, 16.0f),                // StDl2nd Secundary measurement speedup
    number(2810, 0.01f),                // StDlAtAS Attenuation attack speed
    number(2811, 0.001f),               // StDlAtRS Attenuation release speed
    number(2807, 1.4e-05f),             // StDlSOIT Switch off if too much stereo speed
    number(2820, 2.0f),                 // StDlLook Lookahead time
};

constexpr PresetStep kStereoDelayStDlOnOnStDlPVES0_66[28] = {
    flag(2800, 1),                      // StDlOn
    flag(2801, 0),                      // StDlDiff
    number(2803, 1.0f),                 // StDlLvl
    number(2802, 10.0f),                // StDlChan
    number(2804, 0.33f),                // StDlMax
    number(2805, 0.66f),                // StDlMaxZ
    number(2806, 0.02f),                // StDlMinZ
    number(2813, 36.0f),                // StDlHipS
    number(2814, 250.0f),               // StDlHipE
    number(2815, 2500.0f),              // StDlLopS
    number(2816, 15000.0f),             // StDlLopE
    number(2817, 0.43f),                // StDlLopL
    number(2826, 0.66f),                // StDlPVES
    number(2828, 4e-05f),               // StDlMETH
    number(2831, 1.3f),                 // StDlPDCM
    number(2832, 2.5f),                 // StDlPDCS
    number(2822, 0.02f),                // StDlPDAS
    number(2823, 0.0008f),              // StDlPDRS
    number(2824, 0.5f),                 // StDlPDR2
    number(2821, 0.001f),               // StDlPDFS
    number(2825, 1.0f),                 // StDlPDSM
    number(2808, 0.1f),                 // StDlPFAS
    number(2809, 5e-05f),               // StDlPFRS
    number(2812, 16.0f),                // StDl2nd
    number(2810, 0.01f),                // StDlAtAS
    number(2811, 0.001f),               // StDlAtRS
    number(2807, 1.4e-05f),             // StDlSOIT
    number(2820, 2.0f),                 // StDlLook
};

constexpr PresetStep kStereoDelayStDlOnOnStDlPVES0_6StDlMETH4eMinus05[28] = {
    flag(2800, 1),                      // StDlOn
    flag(2801, 0),                      // StDlDiff
    number(2803, 1.0f),                 // StDlLvl
    number(2802, 10.0f),                // StDlChan
    number(2804, 0.33f),                // StDlMax
    number(2805, 0.66f),                // StDlMaxZ
    number(2806, 0.02f),                // StDlMinZ
    number(2813, 36.0f),                // StDlHipS
    number(2814, 250.0f),               // StDlHipE
    number(2815, 2500.0f),              // StDlLopS
    number(2816, 15000.0f),             // StDlLopE
    number(2817, 0.43f),                // StDlLopL
    number(2826, 0.6f),                 // StDlPVES
    number(2828, 4e-05f),               // StDlMETH
    number(2831, 1.3f),                 // StDlPDCM
    number(2832, 2.5f),                 // StDlPDCS
    number(2822, 0.02f),                // StDlPDAS
    number(2823, 0.0008f),              // StDlPDRS
    number(2824, 0.5f),                 // StDlPDR2
    number(2821, 0.001f),               // StDlPDFS
    number(2825, 1.0f),                 // StDlPDSM
    number(2808, 0.1f),                 // StDlPFAS
    number(2809, 5e-05f),               // StDlPFRS
    number(2812, 16.0f),                // StDl2nd
    number(2810, 0.01f),                // StDlAtAS
    number(2811, 0.001f),               // StDlAtRS
    number(2807, 1.4e-05f),             // StDlSOIT
    number(2820, 2.0f),                 // StDlLook
};

constexpr PresetStep kStereoDelayStDlOnOnStDlPVES0_6V2[13] = {
    flag(2800, 1),                      // StDlOn Enabled
    flag(2801, 0),                      // StDlDiff Difference
    number(2803, 1.0f),                 // StDlLvl Boost
    number(2802, 10.0f),                // StDlChan Delay
    number(2804, 0.33f),                // StDlMax Limit below
    number(2805, 0.66f),                // StDlMaxZ Do nothing if wider than
    number(2806, 0.02f),                // StDlMinZ Do nothing if smaller than
    number(2813, 36.0f),                // StDlHipS Highpass start frequency
    number(2814, 250.0f),               // StDlHipE Highpass stop frequency
    number(2815, 2500.0f),              // StDlLopS Lowpass start frequency
    number(2816, 15000.0f),             // StDlLopE Lowpass stop frequency
    number(2817, 0.43f),                // StDlLopL Lowpass end level
    number(2826, 0.6f),                 // StDlPVES Peak detection volume effect strength
};

constexpr PresetStep kStereoDelayStDlOnOnV2[2] = {
    flag(2800, 1),                      // StDlOn
    flag(2801, 0),                      // StDlDiff
};

constexpr PresetStep kStereoDelayStDlPDFS0_001[9] = {
    number(2821, 0.001f),  // StDlPDFS Peak detection drop speed
    number(2825, 1.0f),  // StDlPDSM Peak detection response speedup multiplier
    number(2808, 0.1f),  // StDlPFAS Peak follow attack speed
    number(2809, 5e-05f),  // StDlPFRS Peak follow release speed
    number(2812, 16.0f),  // StDl2nd Secundary measurement speedup
    number(2810, 0.01f),  // StDlAtAS Attenuation attack speed
    number(2811, 0.001f),  // StDlAtRS Attenuation release speed
    number(2807, 1.4e-05f),  // StDlSOIT Switch off if too much stereo speed
    number(2820, 2.0f),  // StDlLook Lookahead time
};

constexpr PresetStep kStereoStAzimEnOffStAzLim20[8] = {
    flag(225, 0),  // StAzimEn Stereo AZIMUTH Enabled
    number(17, 20.0f),  // StAzLim AZIMUTH limit
    number(18, 0.099999994f),  // StAzSpd AZIMUTH change speed
    flag(227, 0),  // StBoosEn Stereo Boost Enabled
    flag(242, 1),  // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 0),  // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 1.0f),  // StBoStr Stereo Boost strength
    number(229, 3.0f),  // StBoMxIn Stereo Boost maximum amplification
};

constexpr PresetStep kStereoStAzimEnOffStAzLim80[8] = {
    flag(225, 0),  // StAzimEn Stereo AZIMUTH Enabled
    number(17, 80.0f),  // StAzLim AZIMUTH limit
    number(18, 0.5f),  // StAzSpd AZIMUTH change speed
    flag(227, 0),  // StBoosEn Stereo Boost Enabled
    flag(242, 1),  // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 1),  // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 1.5f),  // StBoStr Stereo Boost strength
    number(229, 1.5f),  // StBoMxIn Stereo Boost maximum amplification
};

constexpr PresetStep kStereoStBoMxIn1StImPhas0_99[10] = {
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 0),                       // StImagEn Stereo Image Enabled
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 0.99f),                  // StImPhas Image phase amplifier
    number(22, 1.0f),                   // StImWidt Image width amplifier
    number(21, 0.25f),                  // StImMxPh Image phase amplifier maximum separation strengt
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kStereoStBoMxIn1StImPhas1[10] = {
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 0),                       // StImagEn Stereo Image Enabled
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 1.0f),                   // StImPhas Image phase amplifier
    number(22, 1.0f),                   // StImWidt Image width amplifier
    number(21, 1.0f),                   // StImMxPh Image phase amplifier maximum separation strengt
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kStereoStEnableOn[1] = {
    flag(14, 1),                        // StEnable
};

constexpr PresetStep kStereoStEnableOnStAzLim66[19] = {
    flag(14, 1),                        // StEnable
    flag(225, 1),                       // StAzimEn
    number(17, 66.0f),                  // StAzLim
    number(18, 0.6f),                   // StAzSpd
    flag(227, 1),                       // StBoosEn
    flag(242, 0),                       // StBoRevb
    flag(231, 0),                       // StBoAbov
    number(228, 1.0f),                  // StBoStr
    number(229, 1.23f),                 // StBoMxIn
    number(230, 1.0f),                  // StBoMxIn
    flag(226, 0),                       // StImagEn
    flag(15, 0),                        // StImDiff
    flag(16, 0),                        // StImCBas
    number(23, 0.0f),                   // StImPhas
    number(19, 1.0f),                   // StImPhas
    number(22, 1.0f),                   // StImWidt
    number(21, 1.0f),                   // StImMxPh
    number(20, 1.0f),                   // StImLim
    number(24, 0.0f),                   // StImStSt
};

constexpr PresetStep kStereoStEnableOnStAzSpd1_6[19] = {
    flag(14, 1),                        // StEnable Enabled
    flag(225, 1),                       // StAzimEn Stereo AZIMUTH Enabled
    number(17, 6.0e1f),                 // StAzLim AZIMUTH limit
    number(18, 1.6f),                   // StAzSpd AZIMUTH change speed
    flag(227, 1),                       // StBoosEn Stereo Boost Enabled
    flag(242, 0),                       // StBoRevb Stereo Boost Excessive Reverb Protection Enabled
    flag(231, 0),                       // StBoAbov Stereo Boost - Never reduce below original level
    number(228, 0.99f),                 // StBoStr Stereo Boost strength
    number(229, 1.28f),                 // StBoMxIn Stereo Boost maximum amplification
    number(230, 1.0f),                  // StBoMxIn Stereo Boost multiplier
    flag(226, 0),                       // StImagEn Stereo Image Enabled
    flag(15, 0),                        // StImDiff Stereo Image Difference
    flag(16, 0),                        // StImCBas Center bass
    number(23, 0.0f),                   // StImPhas Extra phase shift
    number(19, 1.0f),                   // StImPhas Image phase amplifier
    number(22, 1.0f),                   // StImWidt Image width amplifier
    number(21, 0.25f),                  // StImMxPh Image phase amplifier maximum separation strengt
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kStereoStEnableOnStAzimEnOff[9] = {
    flag(14, 1),                        // StEnable
    flag(225, 0),                       // StAzimEn
    number(17, 33.0f),                  // StAzLim
    number(18, 0.34f),                  // StAzSpd
    flag(227, 0),                       // StBoosEn
    flag(242, 1),                       // StBoRevb
    flag(231, 1),                       // StBoAbov
    number(228, 1.2f),                  // StBoStr
    number(229, 10.0f),                 // StBoMxIn
};

constexpr PresetStep kStereoStEnableOnStBoMxIn1_3[9] = {
    flag(14, 1),                        // StEnable
    flag(225, 1),                       // StAzimEn
    number(17, 60.0f),                  // StAzLim
    number(18, 0.4f),                   // StAzSpd
    flag(227, 0),                       // StBoosEn
    flag(242, 0),                       // StBoRevb
    flag(231, 0),                       // StBoAbov
    number(228, 1.0f),                  // StBoStr
    number(229, 1.3f),                  // StBoMxIn
};

constexpr PresetStep kStereoStEnableOnStBoMxIn1_35[9] = {
    flag(14, 1),                        // StEnable
    flag(225, 1),                       // StAzimEn
    number(17, 60.0f),                  // StAzLim
    number(18, 0.4f),                   // StAzSpd
    flag(227, 1),                       // StBoosEn
    flag(242, 0),                       // StBoRevb
    flag(231, 0),                       // StBoAbov
    number(228, 1.0f),                  // StBoStr
    number(229, 1.35f),                 // StBoMxIn
};

constexpr PresetStep kStereoStImMxPh1[3] = {
    number(21, 1.0f),                   // StImMxPh Image phase amplifier maximum separation strength (
    number(20, 1.0f),                   // StImLim Image phase amplifier maximum angle (new)
    number(24, 0.0f),                   // StImStSt Mono or stereo only
};

constexpr PresetStep kZadozerEdovovuz2Mb3EnabOff[1] = {
    flag(2176, 0),                      // Mb3Enab Enabled
};

constexpr PresetStep kZadozerEdovovuz2Mb3EnabOn[1] = {
    flag(2176, 1),                      // Mb3Enab Enabled
};

constexpr PresetStep kZadozerEdovovuz2Mb3EnabOnV2[26] = {
    flag(2176, 1),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 0.4013322f),           // XpMultTt Global multiplier
    number(2178, 9.0f),                 // Mb3Bands Number of bands
    number(2179, 0.0f),                 // Mb3Coup Band coupling
    number(2180, 1.0f),                 // Mb3LoLo Band coupling - First band freedom
    number(2181, 1.0f),                 // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 1),                      // NDFlatTp Flat band tops
    number(2182, 0.01f),                // Mb3Flat Flat frequency response
    number(2264, 0.88203573f),          // XpMult Multiplier - band 1
    number(2274, 0.0f),                 // XpDetct Dynamics Detection - band 1
    number(2265, 0.94737357f),          // XpMult Multiplier - band 2
    number(2275, 0.0f),                 // XpDetct Dynamics Detection - band 2
    number(2266, 0.9822106f),           // XpMult Multiplier - band 3
    number(2276, 0.0f),                 // XpDetct Dynamics Detection - band 3
    number(2267, 0.9822106f),           // XpMult Multiplier - band 4
    number(2277, 0.0f),                 // XpDetct Dynamics Detection - band 4
    number(2268, 0.9808292f),           // XpMult Multiplier - band 5
    number(2278, 0.0f),                 // XpDetct Dynamics Detection - band 5
    number(2269, 0.96332407f),          // XpMult Multiplier - band 6
    number(2279, 0.0f),                 // XpDetct Dynamics Detection - band 6
    number(2270, 0.9373497f),           // XpMult Multiplier - band 7
    number(2280, 0.0f),                 // XpDetct Dynamics Detection - band 7
    number(2271, 0.87055635f),          // XpMult Multiplier - band 8
    number(2281, 0.0f),                 // XpDetct Dynamics Detection - band 8
    number(2272, 0.8705997f),           // XpMult Multiplier - band 9
};

constexpr PresetStep kZadozerEdovovuz2Mb3EnabOnXpMultTt0_5956042[26] = {
    flag(2176, 1),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 0.5956042f),           // XpMultTt Global multiplier
    number(2178, 7.0f),                 // Mb3Bands Number of bands
    number(2179, 0.2f),                 // Mb3Coup Band coupling
    number(2180, 0.61f),                // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.61f),                // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 0),                      // NDFlatTp Flat band tops
    number(2182, 0.44f),                // Mb3Flat Flat frequency response
    number(2264, 0.30213f),             // XpMult Multiplier - band 1
    number(2274, 0.2f),                 // XpDetct Dynamics Detection - band 1
    number(2265, 0.30213f),             // XpMult Multiplier - band 2
    number(2275, 0.2f),                 // XpDetct Dynamics Detection - band 2
    number(2266, 0.25f),                // XpMult Multiplier - band 3
    number(2276, 0.2f),                 // XpDetct Dynamics Detection - band 3
    number(2267, 0.25f),                // XpMult Multiplier - band 4
    number(2277, 0.2f),                 // XpDetct Dynamics Detection - band 4
    number(2268, 0.40488115f),          // XpMult Multiplier - band 5
    number(2278, 0.2f),                 // XpDetct Dynamics Detection - band 5
    number(2269, 0.40366584f),          // XpMult Multiplier - band 6
    number(2279, 0.2f),                 // XpDetct Dynamics Detection - band 6
    number(2270, 0.40366584f),          // XpMult Multiplier - band 7
    number(2280, 0.2f),                 // XpDetct Dynamics Detection - band 7
    number(2271, 0.3016932f),           // XpMult Multiplier - band 8
    number(2281, 0.2f),                 // XpDetct Dynamics Detection - band 8
    number(2272, 0.25f),                // XpMult Multiplier - band 9
};

constexpr PresetStep kZadozerEdovovuz2Mb3EnabOnXpMultTt1[26] = {
    flag(2176, 1),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 1.0f),                 // XpMultTt Global multiplier
    number(2178, 9.0f),                 // Mb3Bands Number of bands
    number(2179, 0.2f),                 // Mb3Coup Band coupling
    number(2180, 0.61f),                // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.61f),                // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 0),                      // NDFlatTp Flat band tops
    number(2182, 0.44f),                // Mb3Flat Flat frequency response
    number(2264, 0.88f),                // XpMult Multiplier - band 1
    number(2274, 0.2f),                 // XpDetct Dynamics Detection - band 1
    number(2265, 0.88f),                // XpMult Multiplier - band 2
    number(2275, 0.2f),                 // XpDetct Dynamics Detection - band 2
    number(2266, 0.88f),                // XpMult Multiplier - band 3
    number(2276, 0.2f),                 // XpDetct Dynamics Detection - band 3
    number(2267, 0.88f),                // XpMult Multiplier - band 4
    number(2277, 0.2f),                 // XpDetct Dynamics Detection - band 4
    number(2268, 0.88f),                // XpMult Multiplier - band 5
    number(2278, 0.2f),                 // XpDetct Dynamics Detection - band 5
    number(2269, 0.86f),                // XpMult Multiplier - band 6
    number(2279, 0.2f),                 // XpDetct Dynamics Detection - band 6
    number(2270, 0.84f),                // XpMult Multiplier - band 7
    number(2280, 0.2f),                 // XpDetct Dynamics Detection - band 7
    number(2271, 0.82f),                // XpMult Multiplier - band 8
    number(2281, 0.2f),                 // XpDetct Dynamics Detection - band 8
    number(2272, 0.8f),                 // XpMult Multiplier - band 9
};

constexpr PresetStep kZadozerEdovovuz2Mb3Frq0126[17] = {
    number(2222, 32.0f),                // Mb3Steep Steepness left band 9
    number(2767, 0.75f),                // NDFlatV Flat band tops value band 9
    number(2234, 0.0f),                 // NDChSe Channel separation band 1
    text(2244, "Peak"),                 // NDDete Detection type band 1
    number(2254, 4.0f),                 // NDLook Look-ahead time band 1
    number(2235, 0.0f),                 // NDChSe Channel separation band 2
    text(2245, "Peak"),                 // NDDete Detection type band 2
    number(2255, 3.0f),                 // NDLook Look-ahead time band 2
    number(2236, 0.0f),                 // NDChSe Channel separation band 3
    text(2246, "Peak"),                 // NDDete Detection type band 3
    number(2256, 2.5f),                 // NDLook Look-ahead time band 3
    number(2237, 0.0f),                 // NDChSe Channel separation band 4
    text(2247, "Peak"),                 // NDDete Detection type band 4
    number(2257, 2.0f),                 // NDLook Look-ahead time band 4
    number(2238, 0.0f),                 // NDChSe Channel separation band 5
    text(2248, "Peak"),                 // NDDete Detection type band 5
    number(2258, 1.5f),                 // NDLook Look-ahead time band 5
};

constexpr PresetStep kZadozerEdovovuz2Mb3Frq0126V2[32] = {
    number(2204, 26.0f),                // Mb3Frq01 Center frequency band 1
    number(2224, 32.0f),                // Mb3Steep Steepness right band 1
    number(2759, 0.75f),                // NDFlatV Flat band tops value band 1
    number(2205, 59.0f),                // Mb3Frq02 Center frequency band 2
    number(2215, 32.0f),                // Mb3Steep Steepness left band 2
    number(2225, 32.0f),                // Mb3Steep Steepness right band 2
    number(2760, 0.75f),                // NDFlatV Flat band tops value band 2
    number(2206, 131.0f),               // Mb3Frq03 Center frequency band 3
    number(2216, 32.0f),                // Mb3Steep Steepness left band 3
    number(2226, 32.0f),                // Mb3Steep Steepness right band 3
    number(2761, 0.75f),                // NDFlatV Flat band tops value band 3
    number(2207, 296.0f),               // Mb3Frq04 Center frequency band 4
    number(2217, 32.0f),                // Mb3Steep Steepness left band 4
    number(2227, 32.0f),                // Mb3Steep Steepness right band 4
    number(2762, 0.75f),                // NDFlatV Flat band tops value band 4
    number(2208, 677.0f),               // Mb3Frq05 Center frequency band 5
    number(2218, 32.0f),                // Mb3Steep Steepness left band 5
    number(2228, 32.0f),                // Mb3Steep Steepness right band 5
    number(2763, 0.75f),                // NDFlatV Flat band tops value band 5
    number(2209, 1575.0f),              // Mb3Frq06 Center frequency band 6
    number(2219, 32.0f),                // Mb3Steep Steepness left band 6
    number(2229, 32.0f),                // Mb3Steep Steepness right band 6
    number(2764, 0.75f),                // NDFlatV Flat band tops value band 6
    number(2210, 3471.0f),              // Mb3Frq07 Center frequency band 7
    number(2220, 32.0f),                // Mb3Steep Steepness left band 7
    number(2230, 32.0f),                // Mb3Steep Steepness right band 7
    number(2765, 0.75f),                // NDFlatV Flat band tops value band 7
    number(2211, 7388.0f),              // Mb3Frq08 Center frequency band 8
    number(2221, 32.0f),                // Mb3Steep Steepness left band 8
    number(2231, 32.0f),                // Mb3Steep Steepness right band 8
    number(2766, 0.75f),                // NDFlatV Flat band tops value band 8
    number(2212, 14765.0f),             // Mb3Frq09 Center frequency band 9
};

constexpr PresetStep kZadozerEdovovuz2Mb3Frq0140[3] = {
    number(2239, 0.0f),                 // NDChSe Channel separation band 6
    text(2249, "Peak"),                 // NDDete Detection type band 6
    number(2259, 1.2f),                 // NDLook Look-ahead time band 6
};

constexpr PresetStep kZadozerEdovovuz2Mb3Frq014_0ePlus01[49] = {
    number(2204, 4.0e+01f),             // Mb3Frq01 Center frequency band 1
    number(2224, 32.0f),                // Mb3Steep Steepness right band 1
    number(2759, 0.75f),                // NDFlatV Flat band tops value band 1
    number(2205, 1.3e+02f),             // Mb3Frq02 Center frequency band 2
    number(2215, 32.0f),                // Mb3Steep Steepness left band 2
    number(2225, 32.0f),                // Mb3Steep Steepness right band 2
    number(2760, 0.75f),                // NDFlatV Flat band tops value band 2
    number(2206, 3.3e+02f),             // Mb3Frq03 Center frequency band 3
    number(2216, 32.0f),                // Mb3Steep Steepness left band 3
    number(2226, 32.0f),                // Mb3Steep Steepness right band 3
    number(2761, 0.75f),                // NDFlatV Flat band tops value band 3
    number(2207, 8.6e+02f),             // Mb3Frq04 Center frequency band 4
    number(2217, 32.0f),                // Mb3Steep Steepness left band 4
    number(2227, 32.0f),                // Mb3Steep Steepness right band 4
    number(2762, 0.75f),                // NDFlatV Flat band tops value band 4
    number(2208, 2.24e+03f),            // Mb3Frq05 Center frequency band 5
    number(2218, 32.0f),                // Mb3Steep Steepness left band 5
    number(2228, 32.0f),                // Mb3Steep Steepness right band 5
    number(2763, 0.75f),                // NDFlatV Flat band tops value band 5
    number(2209, 5.8e+03f),             // Mb3Frq06 Center frequency band 6
    number(2219, 32.0f),                // Mb3Steep Steepness left band 6
    number(2229, 32.0f),                // Mb3Steep Steepness right band 6
    number(2764, 0.75f),                // NDFlatV Flat band tops value band 6
    number(2210, 1.5e+04f),             // Mb3Frq07 Center frequency band 7
    number(2220, 32.0f),                // Mb3Steep Steepness left band 7
    number(2230, 32.0f),                // Mb3Steep Steepness right band 7
    number(2765, 0.75f),                // NDFlatV Flat band tops value band 7
    number(2211, 1.8e+04f),             // Mb3Frq08 Center frequency band 8
    number(2221, 32.0f),                // Mb3Steep Steepness left band 8
    number(2231, 32.0f),                // Mb3Steep Steepness right band 8
    number(2766, 0.75f),                // NDFlatV Flat band tops value band 8
    number(2212, 2.1e+04f),             // Mb3Frq09 Center frequency band 9
    number(2222, 32.0f),                // Mb3Steep Steepness left band 9
    number(2767, 0.75f),                // NDFlatV Flat band tops value band 9
    number(2234, 0.0f),                 // NDChSe Channel separation band 1
    text(2244, "Peak"),                 // NDDete Detection type band 1
    number(2254, 4.0f),                 // NDLook Look-ahead time band 1
    number(2235, 0.0f),                 // NDChSe Channel separation band 2
    text(2245, "Peak"),                 // NDDete Detection type band 2
    number(2255, 3.0f),                 // NDLook Look-ahead time band 2
    number(2236, 0.0f),                 // NDChSe Channel separation band 3
    text(2246, "Peak"),                 // NDDete Detection type band 3
    number(2256, 2.5f),                 // NDLook Look-ahead time band 3
    number(2237, 0.0f),                 // NDChSe Channel separation band 4
    text(2247, "Peak"),                 // NDDete Detection type band 4
    number(2257, 2.0f),                 // NDLook Look-ahead time band 4
    number(2238, 0.0f),                 // NDChSe Channel separation band 5
    text(2248, "Peak"),                 // NDDete Detection type band 5
    number(2258, 1.5f),                 // NDLook Look-ahead time band 5
};

constexpr PresetStep kZadozerEdovovuz2NDChSe0[10] = {
    number(2240, 0.0f),                 // NDChSe Channel separation band 7
    text(2250, "Peak"),                 // NDDete Detection type band 7
    number(2260, 0.9f),                 // NDLook Look-ahead time band 7
    number(2241, 0.0f),                 // NDChSe Channel separation band 8
    text(2251, "Peak"),                 // NDDete Detection type band 8
    number(2261, 0.7f),                 // NDLook Look-ahead time band 8
    number(2242, 0.0f),                 // NDChSe Channel separation band 9
    text(2252, "Peak"),                 // NDDete Detection type band 9
    number(2262, 0.5f),                 // NDLook Look-ahead time band 9
    number(2621, 40.0f),                // NDRmsBS RMS block size band 1
};

constexpr PresetStep kZadozerEdovovuz2NDChSe0NDLook0_7[3] = {
    number(2240, 0.0f),                 // NDChSe Channel separation band 7
    text(2250, "Peak"),                 // NDDete Detection type band 7
    number(2260, 0.9f),                 // NDLook Look-ahead time band 7
};

constexpr PresetStep kZadozerEdovovuz2NDChSe0NDLook0_9[9] = {
    number(2240, 0.0f),                 // NDChSe Channel separation band 7
    text(2250, "Peak"),                 // NDDete Detection type band 7
    number(2260, 0.9f),                 // NDLook Look-ahead time band 7
    number(2241, 0.0f),                 // NDChSe Channel separation band 8
    text(2251, "Peak"),                 // NDDete Detection type band 8
    number(2261, 0.9f),                 // NDLook Look-ahead time band 8
    number(2242, 0.0f),                 // NDChSe Channel separation band 9
    text(2252, "Peak"),                 // NDDete Detection type band 9
    number(2262, 0.9f),                 // NDLook Look-ahead time band 9
};

constexpr PresetStep kZadozerEdovovuz2NDChSe0V2[42] = {
    number(2241, 0.0f),                 // NDChSe Channel separation band 8
    text(2251, "Peak"),                 // NDDete Detection type band 8
    number(2261, 0.7f),                 // NDLook Look-ahead time band 8
    number(2242, 0.0f),                 // NDChSe Channel separation band 9
    text(2252, "Peak"),                 // NDDete Detection type band 9
    number(2262, 0.5f),                 // NDLook Look-ahead time band 9
    number(2621, 40.0f),                // NDRmsBS RMS block size band 1
    number(2631, 1.5678f),              // NDPkBV Peak smoothing ms band 1
    number(2641, 160.0f),               // NDPkBS Peak bass detection band 1
    number(2651, 3.0f),                 // NDPkBP Smoothing bass power band 1
    number(2622, 36.577065f),           // NDRmsBS RMS block size band 2
    number(2632, 1.5678f),              // NDPkBV Peak smoothing ms band 2
    number(2642, 160.0f),               // NDPkBS Peak bass detection band 2
    number(2652, 3.0f),                 // NDPkBP Smoothing bass power band 2
    number(2623, 17.572876f),           // NDRmsBS RMS block size band 3
    number(2633, 1.5678f),              // NDPkBV Peak smoothing ms band 3
    number(2643, 160.0f),               // NDPkBS Peak bass detection band 3
    number(2653, 3.0f),                 // NDPkBP Smoothing bass power band 3
    number(2624, 8.89205f),             // NDRmsBS RMS block size band 4
    number(2634, 1.5678f),              // NDPkBV Peak smoothing ms band 4
    number(2644, 160.0f),               // NDPkBS Peak bass detection band 4
    number(2654, 3.0f),                 // NDPkBP Smoothing bass power band 4
    number(2625, 5.013363f),            // NDRmsBS RMS block size band 5
    number(2635, 1.5678f),              // NDPkBV Peak smoothing ms band 5
    number(2645, 160.0f),               // NDPkBS Peak bass detection band 5
    number(2655, 3.0f),                 // NDPkBP Smoothing bass power band 5
    number(2626, 3.2952678f),           // NDRmsBS RMS block size band 6
    number(2636, 1.5678f),              // NDPkBV Peak smoothing ms band 6
    number(2646, 160.0f),               // NDPkBS Peak bass detection band 6
    number(2656, 3.0f),                 // NDPkBP Smoothing bass power band 6
    number(2627, 2.5877404f),           // NDRmsBS RMS block size band 7
    number(2637, 1.5678f),              // NDPkBV Peak smoothing ms band 7
    number(2647, 160.0f),               // NDPkBS Peak bass detection band 7
    number(2657, 3.0f),                 // NDPkBP Smoothing bass power band 7
    number(2628, 2.2761297f),           // NDRmsBS RMS block size band 8
    number(2638, 1.5678f),              // NDPkBV Peak smoothing ms band 8
    number(2648, 160.0f),               // NDPkBS Peak bass detection band 8
    number(2658, 3.0f),                 // NDPkBP Smoothing bass power band 8
    number(2629, 2.1381679f),           // NDRmsBS RMS block size band 9
    number(2639, 1.5678f),              // NDPkBV Peak smoothing ms band 9
    number(2649, 160.0f),               // NDPkBS Peak bass detection band 9
    number(2659, 3.0f),                 // NDPkBP Smoothing bass power band 9
};

constexpr PresetStep kZadozerEdovovuz2NDDetePeak[50] = {
    text(2248, "Peak"),                 // NDDete Detection type band 5
    number(2258, 1.5f),                 // NDLook Look-ahead time band 5
    number(2239, 1.0f),                 // NDChSe Channel separation band 6
    text(2249, "Peak"),                 // NDDete Detection type band 6
    number(2259, 1.1f),                 // NDLook Look-ahead time band 6
    number(2240, 1.0f),                 // NDChSe Channel separation band 7
    text(2250, "Peak"),                 // NDDete Detection type band 7
    number(2260, 0.9f),                 // NDLook Look-ahead time band 7
    number(2241, 1.0f),                 // NDChSe Channel separation band 8
    text(2251, "Peak"),                 // NDDete Detection type band 8
    number(2261, 0.7f),                 // NDLook Look-ahead time band 8
    number(2242, 1.0f),                 // NDChSe Channel separation band 9
    text(2252, "Peak"),                 // NDDete Detection type band 9
    number(2262, 0.5f),                 // NDLook Look-ahead time band 9
    number(2621, 40.0f),                // NDRmsBS RMS block size band 1
    number(2631, 4.0f),                 // NDPkBV Peak smoothing ms band 1
    number(2641, 40.0f),                // NDPkBS Peak bass detection band 1
    number(2651, 1.0f),                 // NDPkBP Smoothing bass power band 1
    number(2622, 36.577065f),           // NDRmsBS RMS block size band 2
    number(2632, 3.1f),                 // NDPkBV Peak smoothing ms band 2
    number(2642, 52.0f),                // NDPkBS Peak bass detection band 2
    number(2652, 1.0f),                 // NDPkBP Smoothing bass power band 2
    number(2623, 17.572876f),           // NDRmsBS RMS block size band 3
    number(2633, 2.6f),                 // NDPkBV Peak smoothing ms band 3
    number(2643, 68.0f),                // NDPkBS Peak bass detection band 3
    number(2653, 0.0f),                 // NDPkBP Smoothing bass power band 3
    number(2624, 8.89205f),             // NDRmsBS RMS block size band 4
    number(2634, 2.1f),                 // NDPkBV Peak smoothing ms band 4
    number(2644, 152.0f),               // NDPkBS Peak bass detection band 4
    number(2654, 0.0f),                 // NDPkBP Smoothing bass power band 4
    number(2625, 5.013363f),            // NDRmsBS RMS block size band 5
    number(2635, 1.5f),                 // NDPkBV Peak smoothing ms band 5
    number(2645, 245.0f),               // NDPkBS Peak bass detection band 5
    number(2655, 0.0f),                 // NDPkBP Smoothing bass power band 5
    number(2626, 3.2952678f),           // NDRmsBS RMS block size band 6
    number(2636, 1.1f),                 // NDPkBV Peak smoothing ms band 6
    number(2646, 400.0f),               // NDPkBS Peak bass detection band 6
    number(2656, 0.0f),                 // NDPkBP Smoothing bass power band 6
    number(2627, 2.5877404f),           // NDRmsBS RMS block size band 7
    number(2637, 0.9f),                 // NDPkBV Peak smoothing ms band 7
    number(2647, 400.0f),               // NDPkBS Peak bass detection band 7
    number(2657, 0.0f),                 // NDPkBP Smoothing bass power band 7
    number(2628, 2.2761297f),           // NDRmsBS RMS block size band 8
    number(2638, 0.7f),                 // NDPkBV Peak smoothing ms band 8
    number(2648, 400.0f),               // NDPkBS Peak bass detection band 8
    number(2658, 0.0f),                 // NDPkBP Smoothing bass power band 8
    number(2629, 2.1381679f),           // NDRmsBS RMS block size band 9
    number(2639, 0.5f),                 // NDPkBV Peak smoothing ms band 9
    number(2649, 400.0f),               // NDPkBS Peak bass detection band 9
    number(2659, 0.0f),                 // NDPkBP Smoothing bass power band 9
};

constexpr PresetStep kZadozerEdovovuz2NDDiffOff[26] = {
    flag(2177, 0),                      // NDDiff Difference
    number(2517, 0.49990827f),          // XpMultTt Global multiplier
    number(2178, 7.0f),                 // Mb3Bands Number of bands
    number(2179, 0.0f),                 // Mb3Coup Band coupling
    number(2180, 0.6f),                 // Mb3LoLo Band coupling - First band freedom
    number(2181, 0.61f),                // Mb3LoHi Band coupling - Last band freedom
    flag(2758, 0),                      // NDFlatTp Flat band tops
    number(2182, 0.0f),                 // Mb3Flat Flat frequency response
    number(2264, 0.7877072f),           // XpMult Multiplier - band 1
    number(2274, 0.2f),                 // XpDetct Dynamics Detection - band 1
    number(2265, 0.82307404f),          // XpMult Multiplier - band 2
    number(2275, 0.2f),                 // XpDetct Dynamics Detection - band 2
    number(2266, 0.8931437f),           // XpMult Multiplier - band 3
    number(2276, 0.2f),                 // XpDetct Dynamics Detection - band 3
    number(2267, 0.862831f),            // XpMult Multiplier - band 4
    number(2277, 0.2f),                 // XpDetct Dynamics Detection - band 4
    number(2268, 0.8204521f),           // XpMult Multiplier - band 5
    number(2278, 0.2f),                 // XpDetct Dynamics Detection - band 5
    number(2269, 0.6592875f),           // XpMult Multiplier - band 6
    number(2279, 0.2f),                 // XpDetct Dynamics Detection - band 6
    number(2270, 0.6851658f),           // XpMult Multiplier - band 7
    number(2280, 0.2f),                 // XpDetct Dynamics Detection - band 7
    number(2271, 0.75198334f),          // XpMult Multiplier - band 8
    number(2281, 0.2f),                 // XpDetct Dynamics Detection - band 8
    number(2272, 0.82233995f),          // XpMult Multiplier - band 9
    number(2282, 0.2f),                 // XpDetct Dynamics Detection - band 9
};

constexpr PresetStep kZadozerEdovovuz2XpFoll1eMinus05V3[31] = {
    number(2434, 1e-05f),               // XpFoll Follow speed - band 1
    number(2404, 0.4f),                 // XpSmR New method Multiply - band 1
    number(2414, 0.15f),                // XpSmR New method Subtract - band 1
    number(2424, 1.0f),                 // XpSmR New method Max - band 1
    number(2435, 1e-05f),               // XpFoll Follow speed - band 2
    number(2405, 0.4f),                 // XpSmR New method Multiply - band 2
    number(2415, 0.15f),                // XpSmR New method Subtract - band 2
    number(2425, 1.0f),                 // XpSmR New method Max - band 2
    number(2436, 1e-05f),               // XpFoll Follow speed - band 3
    number(2406, 0.4f),                 // XpSmR New method Multiply - band 3
    number(2416, 0.13f),                // XpSmR New method Subtract - band 3
    number(2426, 1.0f),                 // XpSmR New method Max - band 3
    number(2437, 1e-05f),               // XpFoll Follow speed - band 4
    number(2407, 0.4f),                 // XpSmR New method Multiply - band 4
    number(2417, 0.1f),                 // XpSmR New method Subtract - band 4
    number(2427, 1.0f),                 // XpSmR New method Max - band 4
    number(2438, 1e-05f),               // XpFoll Follow speed - band 5
    number(2408, 0.4f),                 // XpSmR New method Multiply - band 5
    number(2418, 0.1f),                 // XpSmR New method Subtract - band 5
    number(2428, 1.0f),                 // XpSmR New method Max - band 5
    number(2439, 1.062e-05f),           // XpFoll Follow speed - band 6
    number(2409, 0.4f),                 // XpSmR New method Multiply - band 6
    number(2419, 0.1f),                 // XpSmR New method Subtract - band 6
    number(2429, 1.0f),                 // XpSmR New method Max - band 6
    number(2440, 1e-05f),               // XpFoll Follow speed - band 7
    number(2410, 0.4f),                 // XpSmR New method Multiply - band 7
    number(2420, 0.13f),                // XpSmR New method Subtract - band 7
    number(2430, 1.0f),                 // XpSmR New method Max - band 7
    number(2441, 1e-05f),               // XpFoll Follow speed - band 8
    number(2411, 0.4f),                 // XpSmR New method Multiply - band 8
    number(2421, 0.33f),                // XpSmR New method Subtract - band 8
};

constexpr PresetStep kZadozerEdovovuz2XpSmR0_98V2[59] = {
    number(2431, 0.98f),                // XpSmR New method Max - band 8
    number(2442, 1e-05f),               // XpFoll Follow speed - band 9
    number(2412, 0.4f),                 // XpSmR New method Multiply - band 9
    number(2422, 0.5f),                 // XpSmR New method Subtract - band 9
    number(2432, 1.0f),                 // XpSmR New method Max - band 9
    flag(2314, 1),                      // Si2Diff Use Punch detection - band 1
    number(2324, 1.0f),                 // XpRsLMul Punch Multiplier - band 1
    number(2334, 0.0f),                 // XpRsLMul Punch Subtract - band 1
    text(2344, "0.015699999"),          // XpRsLMul Punch rise time - band 1
    number(2354, 2.5f),                 // XpRsLMul Punch spread time multiplier - band 1
    number(2444, 3.5f),                 // XpRsLMul Punch big spike removal - band 1
    flag(2315, 1),                      // Si2Diff Use Punch detection - band 2
    number(2325, 1.0f),                 // XpRsLMul Punch Multiplier - band 2
    number(2335, 0.0f),                 // XpRsLMul Punch Subtract - band 2
    text(2345, "0.0078"),               // XpRsLMul Punch rise time - band 2
    number(2355, 2.6f),                 // XpRsLMul Punch spread time multiplier - band 2
    number(2445, 3.5f),                 // XpRsLMul Punch big spike removal - band 2
    flag(2316, 1),                      // Si2Diff Use Punch detection - band 3
    number(2326, 1.05f),                // XpRsLMul Punch Multiplier - band 3
    number(2336, 0.0f),                 // XpRsLMul Punch Subtract - band 3
    text(2346, "0.0077"),               // XpRsLMul Punch rise time - band 3
    number(2356, 2.7f),                 // XpRsLMul Punch spread time multiplier - band 3
    number(2446, 3.5f),                 // XpRsLMul Punch big spike removal - band 3
    flag(2317, 1),                      // Si2Diff Use Punch detection - band 4
    number(2327, 1.05f),                // XpRsLMul Punch Multiplier - band 4
    number(2337, 0.0f),                 // XpRsLMul Punch Subtract - band 4
    text(2347, "0.0044"),               // XpRsLMul Punch rise time - band 4
    number(2357, 2.5f),                 // XpRsLMul Punch spread time multiplier - band 4
    number(2447, 3.5f),                 // XpRsLMul Punch big spike removal - band 4
    flag(2318, 1),                      // Si2Diff Use Punch detection - band 5
    number(2328, 1.0f),                 // XpRsLMul Punch Multiplier - band 5
    number(2338, 0.0f),                 // XpRsLMul Punch Subtract - band 5
    text(2348, "0.0041"),               // XpRsLMul Punch rise time - band 5
    number(2358, 2.5f),                 // XpRsLMul Punch spread time multiplier - band 5
    number(2448, 3.5f),                 // XpRsLMul Punch big spike removal - band 5
    flag(2319, 1),                      // Si2Diff Use Punch detection - band 6
    number(2329, 1.0f),                 // XpRsLMul Punch Multiplier - band 6
    number(2339, 0.0f),                 // XpRsLMul Punch Subtract - band 6
    text(2349, "0.0017"),               // XpRsLMul Punch rise time - band 6
    number(2359, 2.1f),                 // XpRsLMul Punch spread time multiplier - band 6
    number(2449, 3.5f),                 // XpRsLMul Punch big spike removal - band 6
    flag(2320, 1),                      // Si2Diff Use Punch detection - band 7
    number(2330, 1.0f),                 // XpRsLMul Punch Multiplier - band 7
    number(2340, 0.0f),                 // XpRsLMul Punch Subtract - band 7
    text(2350, "0.0005"),               // XpRsLMul Punch rise time - band 7
    number(2360, 1.6f),                 // XpRsLMul Punch spread time multiplier - band 7
    number(2450, 3.5f),                 // XpRsLMul Punch big spike removal - band 7
    flag(2321, 1),                      // Si2Diff Use Punch detection - band 8
    number(2331, 1.0f),                 // XpRsLMul Punch Multiplier - band 8
    number(2341, 0.0f),                 // XpRsLMul Punch Subtract - band 8
    text(2351, "0.0024"),               // XpRsLMul Punch rise time - band 8
    number(2361, 1.9f),                 // XpRsLMul Punch spread time multiplier - band 8
    number(2451, 3.3f),                 // XpRsLMul Punch big spike removal - band 8
    flag(2322, 1),                      // Si2Diff Use Punch detection - band 9
    number(2332, 1.0f),                 // XpRsLMul Punch Multiplier - band 9
    number(2342, 0.0f),                 // XpRsLMul Punch Subtract - band 9
    text(2352, "0.0018"),               // XpRsLMul Punch rise time - band 9
    number(2362, 1.7f),                 // XpRsLMul Punch spread time multiplier - band 9
    number(2452, 2.9f),                 // XpRsLMul Punch big spike removal - band 9
};

constexpr PresetStep kZadozerEdovovuz2NDFlatV0_75[19] = {
    number(2767, 0.75f),                // NDFlatV Flat band tops value band 9
    number(2234, 0.0f),                 // NDChSe Channel separation band 1
    text(2244, "Peak"),                 // NDDete Detection type band 1
    number(2254, 0.9f),                 // NDLook Look-ahead time band 1
    number(2235, 0.0f),                 // NDChSe Channel separation band 2
    text(2245, "Peak"),                 // NDDete Detection type band 2
    number(2255, 0.9f),                 // NDLook Look-ahead time band 2
    number(2236, 0.0f),                 // NDChSe Channel separation band 3
    text(2246, "Peak"),                 // NDDete Detection type band 3
    number(2256, 0.9f),                 // NDLook Look-ahead time band 3
    number(2237, 0.0f),                 // NDChSe Channel separation band 4
    text(2247, "Peak"),                 // NDDete Detection type band 4
    number(2257, 0.9f),                 // NDLook Look-ahead time band 4
    number(2238, 0.0f),                 // NDChSe Channel separation band 5
    text(2248, "Peak"),                 // NDDete Detection type band 5
    number(2258, 0.9f),                 // NDLook Look-ahead time band 5
    number(2239, 0.0f),                 // NDChSe Channel separation band 6
    text(2249, "Peak"),                 // NDDete Detection type band 6
    number(2259, 0.9f),                 // NDLook Look-ahead time band 6
};

constexpr PresetStep kZadozerEdovovuz2NDPkBV1_5678[35] = {
    number(2631, 1.5678f),              // NDPkBV Peak smoothing ms band 1
    number(2641, 160.0f),               // NDPkBS Peak bass detection band 1
    number(2651, 3.0f),                 // NDPkBP Smoothing bass power band 1
    number(2622, 21.902617f),           // NDRmsBS RMS block size band 2
    number(2632, 1.5678f),              // NDPkBV Peak smoothing ms band 2
    number(2642, 160.0f),               // NDPkBS Peak bass detection band 2
    number(2652, 3.0f),                 // NDPkBP Smoothing bass power band 2
    number(2623, 9.8404255f),           // NDRmsBS RMS block size band 3
    number(2633, 1.5678f),              // NDPkBV Peak smoothing ms band 3
    number(2643, 160.0f),               // NDPkBS Peak bass detection band 3
    number(2653, 3.0f),                 // NDPkBP Smoothing bass power band 3
    number(2624, 5.0085354f),           // NDRmsBS RMS block size band 4
    number(2634, 1.5678f),              // NDPkBV Peak smoothing ms band 4
    number(2644, 160.0f),               // NDPkBS Peak bass detection band 4
    number(2654, 3.0f),                 // NDPkBP Smoothing bass power band 4
    number(2625, 3.1550627f),           // NDRmsBS RMS block size band 5
    number(2635, 1.5678f),              // NDPkBV Peak smoothing ms band 5
    number(2645, 160.0f),               // NDPkBS Peak bass detection band 5
    number(2655, 3.0f),                 // NDPkBP Smoothing bass power band 5
    number(2626, 2.446093f),            // NDRmsBS RMS block size band 6
    number(2636, 1.5678f),              // NDPkBV Peak smoothing ms band 6
    number(2646, 160.0f),               // NDPkBS Peak bass detection band 6
    number(2656, 3.0f),                 // NDPkBP Smoothing bass power band 6
    number(2627, 2.1724894f),           // NDRmsBS RMS block size band 7
    number(2637, 1.5678f),              // NDPkBV Peak smoothing ms band 7
    number(2647, 160.0f),               // NDPkBS Peak bass detection band 7
    number(2657, 3.0f),                 // NDPkBP Smoothing bass power band 7
    number(2628, 2.1437411f),           // NDRmsBS RMS block size band 8
    number(2638, 1.5678f),              // NDPkBV Peak smoothing ms band 8
    number(2648, 160.0f),               // NDPkBS Peak bass detection band 8
    number(2658, 3.0f),                 // NDPkBP Smoothing bass power band 8
    number(2629, 2.1232066f),           // NDRmsBS RMS block size band 9
    number(2639, 1.5678f),              // NDPkBV Peak smoothing ms band 9
    number(2649, 160.0f),               // NDPkBS Peak bass detection band 9
    number(2659, 3.0f),                 // NDPkBP Smoothing bass power band 9
};

constexpr PresetStep kZadozerEdovovuz2Si2DiffOn[1] = {
    flag(2315, 1),                      // Si2Diff Use Punch detection - band 2
};

constexpr PresetStep kZadozerEdovovuz2Si2DiffOnV2[1] = {
    flag(2318, 1),                      // Si2Diff Use Punch detection - band 5
};

constexpr PresetStep kZadozerEdovovuz2Si2DiffOnV3[1] = {
    flag(2320, 1),                      // Si2Diff Use Punch detection - band 7
};

constexpr PresetStep kZadozerEdovovuz2Si2DiffOnV4[1] = {
    flag(2321, 1),                      // Si2Diff Use Punch detection - band 8
};

constexpr PresetStep kZadozerEdovovuz2Si2DiffOnV5[1] = {
    flag(2322, 1),                      // Si2Diff Use Punch detection - band 9
};

constexpr PresetStep kZadozerEdovovuz2XpDetct0[39] = {
    number(2282, 0.0f),                 // XpDetct Dynamics Detection - band 9
    number(2434, 6.0473e-5f),           // XpFoll Follow speed - band 1
    number(2404, 0.8070768f),           // XpSmR New method Multiply - band 1
    number(2414, 0.26981166f),          // XpSmR New method Subtract - band 1
    number(2424, 2.5f),                 // XpSmR New method Max - band 1
    number(2435, 9.87e-6f),             // XpFoll Follow speed - band 2
    number(2405, 0.8070768f),           // XpSmR New method Multiply - band 2
    number(2415, 0.26981166f),          // XpSmR New method Subtract - band 2
    number(2425, 3.0f),                 // XpSmR New method Max - band 2
    number(2436, 5e-6f),                // XpFoll Follow speed - band 3
    number(2406, 0.8070768f),           // XpSmR New method Multiply - band 3
    number(2416, 0.26580834f),          // XpSmR New method Subtract - band 3
    number(2426, 3.5f),                 // XpSmR New method Max - band 3
    number(2437, 2.636e-6f),            // XpFoll Follow speed - band 4
    number(2407, 0.8082962f),           // XpSmR New method Multiply - band 4
    number(2417, 0.26580834f),          // XpSmR New method Subtract - band 4
    number(2427, 4.0f),                 // XpSmR New method Max - band 4
    number(2438, 1.485e-6f),            // XpFoll Follow speed - band 5
    number(2408, 0.8070768f),           // XpSmR New method Multiply - band 5
    number(2418, 0.26981166f),          // XpSmR New method Subtract - band 5
    number(2428, 4.0f),                 // XpSmR New method Max - band 5
    number(2439, 1.144e-6f),            // XpFoll Follow speed - band 6
    number(2409, 0.8058568f),           // XpSmR New method Multiply - band 6
    number(2419, 0.26580834f),          // XpSmR New method Subtract - band 6
    number(2429, 3.5f),                 // XpSmR New method Max - band 6
    number(2440, 1.043e-6f),            // XpFoll Follow speed - band 7
    number(2410, 0.8070768f),           // XpSmR New method Multiply - band 7
    number(2420, 0.26981166f),          // XpSmR New method Subtract - band 7
    number(2430, 3.0f),                 // XpSmR New method Max - band 7
    number(2441, 1.013e-6f),            // XpFoll Follow speed - band 8
    number(2411, 0.8107376f),           // XpSmR New method Multiply - band 8
    number(2421, 0.26580834f),          // XpSmR New method Subtract - band 8
    number(2431, 2.66f),                // XpSmR New method Max - band 8
    number(2442, 1.001e-6f),            // XpFoll Follow speed - band 9
    number(2412, 0.811959f),            // XpSmR New method Multiply - band 9
    number(2422, 0.2669769f),           // XpSmR New method Subtract - band 9
    number(2432, 2.33f),                // XpSmR New method Max - band 9
    flag(2314, 1),                      // Si2Diff Use Punch detection - band 1
    number(2324, 0.81f),                // XpRsLMul Punch Multiplier - band 1
};

constexpr PresetStep kZadozerEdovovuz2XpRsLMul1V2[8] = {
    number(2325, 1.0f),                 // XpRsLMul Punch Multiplier - band 2
    number(2335, 0.0f),                 // XpRsLMul Punch Subtract - band 2
    text(2345, "0.0078"),               // XpRsLMul Punch rise time - band 2
    number(2355, 2.6f),                 // XpRsLMul Punch spread time multiplier - band 2
    number(2445, 3.5f),                 // XpRsLMul Punch big spike removal - band 2
    flag(2316, 1),                      // Si2Diff Use Punch detection - band 3
    number(2326, 1.0f),                 // XpRsLMul Punch Multiplier - band 3
    number(2336, 0.0f),                 // XpRsLMul Punch Subtract - band 3
};

constexpr PresetStep kZadozerEdovovuz2XpDetct0_2V2[7] = {
    number(2282, 0.2f),                 // XpDetct Dynamics Detection - band 9
    number(2434, 1e-05f),               // XpFoll Follow speed - band 1
    number(2404, 0.4f),                 // XpSmR New method Multiply - band 1
    number(2414, 0.15f),                // XpSmR New method Subtract - band 1
    number(2424, 1.0f),                 // XpSmR New method Max - band 1
    number(2435, 1e-05f),               // XpFoll Follow speed - band 2
    number(2405, 0.4f),                 // XpSmR New method Multiply - band 2
};

constexpr PresetStep kZadozerEdovovuz2Si2DiffOnV6[7] = {
    flag(2314, 1),                      // Si2Diff Use Punch detection - band 1
    number(2324, 1.0f),                 // XpRsLMul Punch Multiplier - band 1
    number(2334, 0.0f),                 // XpRsLMul Punch Subtract - band 1
    text(2344, "0.015699999"),          // XpRsLMul Punch rise time - band 1
    number(2354, 2.5f),                 // XpRsLMul Punch spread time multiplier - band 1
    number(2444, 3.5f),                 // XpRsLMul Punch big spike removal - band 1
    flag(2315, 1),                      // Si2Diff Use Punch detection - band 2
};

constexpr PresetStep kZadozerEdovovuz2XpFoll1_062eMinus05[1] = {
    number(2439, 1.062e-5f),            // XpFoll
};

constexpr PresetStep kZadozerEdovovuz2XpFoll1_144eMinus06[69] = {
    number(2439, 1.144e-06f),           // XpFoll Follow speed - band 6
    number(2409, 0.8058568f),           // XpSmR New method Multiply - band 6
    number(2419, 0.26580834f),          // XpSmR New method Subtract - band 6
    number(2429, 3.11f),                // XpSmR New method Max - band 6
    number(2440, 1.043e-06f),           // XpFoll Follow speed - band 7
    number(2410, 0.8070768f),           // XpSmR New method Multiply - band 7
    number(2420, 0.26981166f),          // XpSmR New method Subtract - band 7
    number(2430, 3.0f),                 // XpSmR New method Max - band 7
    number(2441, 1.013e-06f),           // XpFoll Follow speed - band 8
    number(2411, 0.8107376f),           // XpSmR New method Multiply - band 8
    number(2421, 0.26580834f),          // XpSmR New method Subtract - band 8
    number(2431, 2.66f),                // XpSmR New method Max - band 8
    number(2442, 1.001e-06f),           // XpFoll Follow speed - band 9
    number(2412, 0.811959f),            // XpSmR New method Multiply - band 9
    number(2422, 0.2669769f),           // XpSmR New method Subtract - band 9
    number(2432, 2.33f),                // XpSmR New method Max - band 9
    flag(2314, 1),                      // Si2Diff Use Punch detection - band 1
    number(2324, 0.81f),                // XpRsLMul Punch Multiplier - band 1
    number(2334, 0.26644975f),          // XpRsLMul Punch Subtract - band 1
    text(2344, "0.029999999"),          // XpRsLMul Punch rise time - band 1
    number(2354, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 1
    number(2444, 5.0f),                 // XpRsLMul Punch big spike removal - band 1
    flag(2315, 1),                      // Si2Diff Use Punch detection - band 2
    number(2325, 0.81f),                // XpRsLMul Punch Multiplier - band 2
    number(2335, 0.26644972f),          // XpRsLMul Punch Subtract - band 2
    text(2345, "0.017200001"),          // XpRsLMul Punch rise time - band 2
    number(2355, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 2
    number(2445, 5.0f),                 // XpRsLMul Punch big spike removal - band 2
    flag(2316, 1),                      // Si2Diff Use Punch detection - band 3
    number(2326, 0.81f),                // XpRsLMul Punch Multiplier - band 3
    number(2336, 0.26644966f),          // XpRsLMul Punch Subtract - band 3
    text(2346, "0.0096"),               // XpRsLMul Punch rise time - band 3
    number(2356, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 3
    number(2446, 5.0f),                 // XpRsLMul Punch big spike removal - band 3
    flag(2317, 1),                      // Si2Diff Use Punch detection - band 4
    number(2327, 0.81f),                // XpRsLMul Punch Multiplier - band 4
    number(2337, 0.26644966f),          // XpRsLMul Punch Subtract - band 4
    text(2347, "0.0056"),               // XpRsLMul Punch rise time - band 4
    number(2357, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 4
    number(2447, 5.0f),                 // XpRsLMul Punch big spike removal - band 4
    flag(2318, 1),                      // Si2Diff Use Punch detection - band 5
    number(2328, 0.81f),                // XpRsLMul Punch Multiplier - band 5
    number(2338, 0.26644975f),          // XpRsLMul Punch Subtract - band 5
    text(2348, "0.0032"),               // XpRsLMul Punch rise time - band 5
    number(2358, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 5
    number(2448, 5.0f),                 // XpRsLMul Punch big spike removal - band 5
    flag(2319, 1),                      // Si2Diff Use Punch detection - band 6
    number(2329, 0.81f),                // XpRsLMul Punch Multiplier - band 6
    number(2339, 0.26644975f),          // XpRsLMul Punch Subtract - band 6
    text(2349, "0.0028"),               // XpRsLMul Punch rise time - band 6
    number(2359, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 6
    number(2449, 5.0f),                 // XpRsLMul Punch big spike removal - band 6
    flag(2320, 1),                      // Si2Diff Use Punch detection - band 7
    number(2330, 0.81f),                // XpRsLMul Punch Multiplier - band 7
    number(2340, 0.26644972f),          // XpRsLMul Punch Subtract - band 7
    text(2350, "0.0012"),               // XpRsLMul Punch rise time - band 7
    number(2360, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 7
    number(2450, 5.0f),                 // XpRsLMul Punch big spike removal - band 7
    flag(2321, 1),                      // Si2Diff Use Punch detection - band 8
    number(2331, 0.81f),                // XpRsLMul Punch Multiplier - band 8
    number(2341, 0.26644972f),          // XpRsLMul Punch Subtract - band 8
    text(2351, "0.0004"),               // XpRsLMul Punch rise time - band 8
    number(2361, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 8
    number(2451, 4.0f),                 // XpRsLMul Punch big spike removal - band 8
    flag(2322, 1),                      // Si2Diff Use Punch detection - band 9
    number(2332, 0.81f),                // XpRsLMul Punch Multiplier - band 9
    number(2342, 0.26644975f),          // XpRsLMul Punch Subtract - band 9
    text(2352, "0.0001"),               // XpRsLMul Punch rise time - band 9
    number(2362, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 9
};

constexpr PresetStep kZadozerEdovovuz2XpFoll1eMinus05[1] = {
    number(2439, 1e-5f),                // XpFoll
};

constexpr PresetStep kZadozerEdovovuz2XpFoll1eMinus05V2[36] = {
    number(2434, 1e-05f),               // XpFoll Follow speed - band 1
    number(2404, 0.4f),                 // XpSmR New method Multiply - band 1
    number(2414, 0.15f),                // XpSmR New method Subtract - band 1
    number(2424, 1.05f),                // XpSmR New method Max - band 1
    number(2435, 1e-05f),               // XpFoll Follow speed - band 2
    number(2405, 0.39346266f),          // XpSmR New method Multiply - band 2
    number(2415, 0.15f),                // XpSmR New method Subtract - band 2
    number(2425, 1.05f),                // XpSmR New method Max - band 2
    number(2436, 1e-05f),               // XpFoll Follow speed - band 3
    number(2406, 0.4f),                 // XpSmR New method Multiply - band 3
    number(2416, 0.13f),                // XpSmR New method Subtract - band 3
    number(2426, 1.05f),                // XpSmR New method Max - band 3
    number(2437, 1e-05f),               // XpFoll Follow speed - band 4
    number(2407, 0.4f),                 // XpSmR New method Multiply - band 4
    number(2417, 0.1f),                 // XpSmR New method Subtract - band 4
    number(2427, 1.05f),                // XpSmR New method Max - band 4
    number(2438, 1e-05f),               // XpFoll Follow speed - band 5
    number(2408, 0.4f),                 // XpSmR New method Multiply - band 5
    number(2418, 0.1f),                 // XpSmR New method Subtract - band 5
    number(2428, 1.05f),                // XpSmR New method Max - band 5
    number(2439, 1e-05f),               // XpFoll Follow speed - band 6
    number(2409, 0.4f),                 // XpSmR New method Multiply - band 6
    number(2419, 0.1f),                 // XpSmR New method Subtract - band 6
    number(2429, 1.05f),                // XpSmR New method Max - band 6
    number(2440, 1e-05f),               // XpFoll Follow speed - band 7
    number(2410, 0.4f),                 // XpSmR New method Multiply - band 7
    number(2420, 0.13f),                // XpSmR New method Subtract - band 7
    number(2430, 1.05f),                // XpSmR New method Max - band 7
    number(2441, 1e-05f),               // XpFoll Follow speed - band 8
    number(2411, 0.4f),                 // XpSmR New method Multiply - band 8
    number(2421, 0.33f),                // XpSmR New method Subtract - band 8
    number(2431, 1.05f),                // XpSmR New method Max - band 8
    number(2442, 1e-05f),               // XpFoll Follow speed - band 9
    number(2412, 0.4f),                 // XpSmR New method Multiply - band 9
    number(2422, 0.5f),                 // XpSmR New method Subtract - band 9
    number(2432, 1.05f),                // XpSmR New method Max - band 9
};

constexpr PresetStep kZadozerEdovovuz2XpFoll1eMinus05XpSmR0_13[12] = {
    number(2436, 1e-5f),                // XpFoll
    number(2406, 0.4f),                 // XpSmR
    number(2416, 0.13f),                // XpSmR
    number(2426, 1.0f),                 // XpSmR
    number(2437, 1e-5f),                // XpFoll
    number(2407, 0.4f),                 // XpSmR
    number(2417, 0.1f),                 // XpSmR
    number(2427, 1.0f),                 // XpSmR
    number(2438, 1e-5f),                // XpFoll
    number(2408, 0.4f),                 // XpSmR
    number(2418, 0.1f),                 // XpSmR
    number(2428, 1.0f),                 // XpSmR
};

constexpr PresetStep kZadozerEdovovuz2XpFoll1eMinus05XpSmR0_5[17] = {
    number(2442, 1e-5f),                // XpFoll
    number(2412, 0.4f),                 // XpSmR
    number(2422, 0.5f),                 // XpSmR
    number(2432, 1.0f),                 // XpSmR
    flag(2314, 1),                      // Si2Diff
    number(2324, 1.0f),                 // XpRsLMul
    number(2334, 0.0f),                 // XpRsLMul
    text(2344, "0.015699999"),          // XpRsLMul
    number(2354, 2.5f),                 // XpRsLMul
    number(2444, 3.5f),                 // XpRsLMul
    flag(2315, 1),                      // Si2Diff
    number(2325, 1.0f),                 // XpRsLMul
    number(2335, 0.0f),                 // XpRsLMul
    text(2345, "0.0078"),               // XpRsLMul
    number(2355, 2.6f),                 // XpRsLMul
    number(2445, 3.5f),                 // XpRsLMul
    flag(2316, 1),                      // Si2Diff
};

constexpr PresetStep kZadozerEdovovuz2XpFoll2_636eMinus06[66] = {
    number(2437, 2.636e-06f),           // XpFoll Follow speed - band 4
    number(2407, 0.8082962f),           // XpSmR New method Multiply - band 4
    number(2417, 0.26580834f),          // XpSmR New method Subtract - band 4
    number(2427, 3.0f),                 // XpSmR New method Max - band 4
    number(2438, 1.485e-06f),           // XpFoll Follow speed - band 5
    number(2408, 0.8070768f),           // XpSmR New method Multiply - band 5
    number(2418, 0.26981166f),          // XpSmR New method Subtract - band 5
    number(2428, 3.0f),                 // XpSmR New method Max - band 5
    number(2439, 1.144e-06f),           // XpFoll Follow speed - band 6
    number(2409, 0.8058568f),           // XpSmR New method Multiply - band 6
    number(2419, 0.26580834f),          // XpSmR New method Subtract - band 6
    number(2429, 3.0f),                 // XpSmR New method Max - band 6
    number(2440, 1.043e-06f),           // XpFoll Follow speed - band 7
    number(2410, 0.8070768f),           // XpSmR New method Multiply - band 7
    number(2420, 0.26981166f),          // XpSmR New method Subtract - band 7
    number(2430, 2.66f),                // XpSmR New method Max - band 7
    number(2441, 1.013e-06f),           // XpFoll Follow speed - band 8
    number(2411, 0.8107376f),           // XpSmR New method Multiply - band 8
    number(2421, 0.26580834f),          // XpSmR New method Subtract - band 8
    number(2431, 2.66f),                // XpSmR New method Max - band 8
    number(2442, 1.001e-06f),           // XpFoll Follow speed - band 9
    number(2412, 0.811959f),            // XpSmR New method Multiply - band 9
    number(2422, 0.2669769f),           // XpSmR New method Subtract - band 9
    number(2432, 2.7f),                 // XpSmR New method Max - band 9
    flag(2314, 1),                      // Si2Diff Use Punch detection - band 1
    number(2324, 0.81f),                // XpRsLMul Punch Multiplier - band 1
    number(2334, 0.26644975f),          // XpRsLMul Punch Subtract - band 1
    text(2344, "0.029999999"),          // XpRsLMul Punch rise time - band 1
    number(2354, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 1
    number(2444, 5.0f),                 // XpRsLMul Punch big spike removal - band 1
    flag(2315, 1),                      // Si2Diff Use Punch detection - band 2
    number(2325, 0.81f),                // XpRsLMul Punch Multiplier - band 2
    number(2335, 0.26644972f),          // XpRsLMul Punch Subtract - band 2
    text(2345, "0.017200001"),          // XpRsLMul Punch rise time - band 2
    number(2355, 1.9f),                 // XpRsLMul Punch spread time multiplier - band 2
    number(2445, 5.0f),                 // XpRsLMul Punch big spike removal - band 2
    flag(2316, 1),                      // Si2Diff Use Punch detection - band 3
    number(2326, 0.81f),                // XpRsLMul Punch Multiplier - band 3
    number(2336, 0.26644966f),          // XpRsLMul Punch Subtract - band 3
    text(2346, "0.0096"),               // XpRsLMul Punch rise time - band 3
    number(2356, 1.3f),                 // XpRsLMul Punch spread time multiplier - band 3
    number(2446, 5.0f),                 // XpRsLMul Punch big spike removal - band 3
    flag(2317, 1),                      // Si2Diff Use Punch detection - band 4
    number(2327, 0.81f),                // XpRsLMul Punch Multiplier - band 4
    number(2337, 0.26644966f),          // XpRsLMul Punch Subtract - band 4
    text(2347, "0.0056"),               // XpRsLMul Punch rise time - band 4
    number(2357, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 4
    number(2447, 5.0f),                 // XpRsLMul Punch big spike removal - band 4
    flag(2318, 1),                      // Si2Diff Use Punch detection - band 5
    number(2328, 0.81f),                // XpRsLMul Punch Multiplier - band 5
    number(2338, 0.26644975f),          // XpRsLMul Punch Subtract - band 5
    text(2348, "0.0032"),               // XpRsLMul Punch rise time - band 5
    number(2358, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 5
    number(2448, 5.0f),                 // XpRsLMul Punch big spike removal - band 5
    flag(2319, 1),                      // Si2Diff Use Punch detection - band 6
    number(2329, 0.81f),                // XpRsLMul Punch Multiplier - band 6
    number(2339, 0.26644975f),          // XpRsLMul Punch Subtract - band 6
    text(2349, "0.0028"),               // XpRsLMul Punch rise time - band 6
    number(2359, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 6
    number(2449, 5.0f),                 // XpRsLMul Punch big spike removal - band 6
    flag(2320, 1),                      // Si2Diff Use Punch detection - band 7
    number(2330, 0.81f),                // XpRsLMul Punch Multiplier - band 7
    number(2340, 0.26644972f),          // XpRsLMul Punch Subtract - band 7
    text(2350, "0.0012"),               // XpRsLMul Punch rise time - band 7
    number(2360, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 7
    number(2450, 5.0f),                 // XpRsLMul Punch big spike removal - band 7
};

constexpr PresetStep kZadozerEdovovuz2XpFoll2_636eMinus06V2[66] = {
    number(2437, 2.636e-06f),           // XpFoll Follow speed - band 4
    number(2407, 0.8082962f),           // XpSmR New method Multiply - band 4
    number(2417, 0.26580834f),          // XpSmR New method Subtract - band 4
    number(2427, 3.0f),                 // XpSmR New method Max - band 4
    number(2438, 1.485e-06f),           // XpFoll Follow speed - band 5
    number(2408, 0.8070768f),           // XpSmR New method Multiply - band 5
    number(2418, 0.26981166f),          // XpSmR New method Subtract - band 5
    number(2428, 3.0f),                 // XpSmR New method Max - band 5
    number(2439, 1.144e-06f),           // XpFoll Follow speed - band 6
    number(2409, 0.8058568f),           // XpSmR New method Multiply - band 6
    number(2419, 0.26580834f),          // XpSmR New method Subtract - band 6
    number(2429, 2.83f),                // XpSmR New method Max - band 6
    number(2440, 1.043e-06f),           // XpFoll Follow speed - band 7
    number(2410, 0.8070768f),           // XpSmR New method Multiply - band 7
    number(2420, 0.26981166f),          // XpSmR New method Subtract - band 7
    number(2430, 2.65f),                // XpSmR New method Max - band 7
    number(2441, 1.013e-06f),           // XpFoll Follow speed - band 8
    number(2411, 0.8107376f),           // XpSmR New method Multiply - band 8
    number(2421, 0.26580834f),          // XpSmR New method Subtract - band 8
    number(2431, 2.48f),                // XpSmR New method Max - band 8
    number(2442, 1.001e-06f),           // XpFoll Follow speed - band 9
    number(2412, 0.811959f),            // XpSmR New method Multiply - band 9
    number(2422, 0.2669769f),           // XpSmR New method Subtract - band 9
    number(2432, 2.33f),                // XpSmR New method Max - band 9
    flag(2314, 1),                      // Si2Diff Use Punch detection - band 1
    number(2324, 0.81f),                // XpRsLMul Punch Multiplier - band 1
    number(2334, 0.26644975f),          // XpRsLMul Punch Subtract - band 1
    text(2344, "0.029999999"),          // XpRsLMul Punch rise time - band 1
    number(2354, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 1
    number(2444, 4.0f),                 // XpRsLMul Punch big spike removal - band 1
    flag(2315, 1),                      // Si2Diff Use Punch detection - band 2
    number(2325, 0.81f),                // XpRsLMul Punch Multiplier - band 2
    number(2335, 0.26644972f),          // XpRsLMul Punch Subtract - band 2
    text(2345, "0.017200001"),          // XpRsLMul Punch rise time - band 2
    number(2355, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 2
    number(2445, 4.0f),                 // XpRsLMul Punch big spike removal - band 2
    flag(2316, 1),                      // Si2Diff Use Punch detection - band 3
    number(2326, 0.81f),                // XpRsLMul Punch Multiplier - band 3
    number(2336, 0.26644966f),          // XpRsLMul Punch Subtract - band 3
    text(2346, "0.0096"),               // XpRsLMul Punch rise time - band 3
    number(2356, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 3
    number(2446, 4.0f),                 // XpRsLMul Punch big spike removal - band 3
    flag(2317, 1),                      // Si2Diff Use Punch detection - band 4
    number(2327, 0.81f),                // XpRsLMul Punch Multiplier - band 4
    number(2337, 0.26644966f),          // XpRsLMul Punch Subtract - band 4
    text(2347, "0.0056"),               // XpRsLMul Punch rise time - band 4
    number(2357, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 4
    number(2447, 4.0f),                 // XpRsLMul Punch big spike removal - band 4
    flag(2318, 1),                      // Si2Diff Use Punch detection - band 5
    number(2328, 0.81f),                // XpRsLMul Punch Multiplier - band 5
    number(2338, 0.26644975f),          // XpRsLMul Punch Subtract - band 5
    text(2348, "0.0032"),               // XpRsLMul Punch rise time - band 5
    number(2358, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 5
    number(2448, 4.0f),                 // XpRsLMul Punch big spike removal - band 5
    flag(2319, 1),                      // Si2Diff Use Punch detection - band 6
    number(2329, 0.81f),                // XpRsLMul Punch Multiplier - band 6
    number(2339, 0.26644975f),          // XpRsLMul Punch Subtract - band 6
    text(2349, "0.0028"),               // XpRsLMul Punch rise time - band 6
    number(2359, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 6
    number(2449, 4.0f),                 // XpRsLMul Punch big spike removal - band 6
    flag(2320, 1),                      // Si2Diff Use Punch detection - band 7
    number(2330, 0.81f),                // XpRsLMul Punch Multiplier - band 7
    number(2340, 0.26644972f),          // XpRsLMul Punch Subtract - band 7
    text(2350, "0.0012"),               // XpRsLMul Punch rise time - band 7
    number(2360, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 7
    number(2450, 4.0f),                 // XpRsLMul Punch big spike removal - band 7
};

constexpr PresetStep kZadozerEdovovuz2XpMult0_88[17] = {
    number(2264, 0.88f),                // XpMult Multiplier - band 1
    number(2274, 0.2f),                 // XpDetct Dynamics Detection - band 1
    number(2265, 0.88f),                // XpMult Multiplier - band 2
    number(2275, 0.2f),                 // XpDetct Dynamics Detection - band 2
    number(2266, 0.88f),                // XpMult Multiplier - band 3
    number(2276, 0.2f),                 // XpDetct Dynamics Detection - band 3
    number(2267, 0.88f),                // XpMult Multiplier - band 4
    number(2277, 0.2f),                 // XpDetct Dynamics Detection - band 4
    number(2268, 0.88f),                // XpMult Multiplier - band 5
    number(2278, 0.2f),                 // XpDetct Dynamics Detection - band 5
    number(2269, 0.86f),                // XpMult Multiplier - band 6
    number(2279, 0.2f),                 // XpDetct Dynamics Detection - band 6
    number(2270, 0.84f),                // XpMult Multiplier - band 7
    number(2280, 0.2f),                 // XpDetct Dynamics Detection - band 7
    number(2271, 0.82f),                // XpMult Multiplier - band 8
    number(2281, 0.2f),                 // XpDetct Dynamics Detection - band 8
    number(2272, 0.8f),                 // XpMult Multiplier - band 9
};

constexpr PresetStep kZadozerEdovovuz2NDChSe0V3[6] = {
    number(2239, 0.0f),                 // NDChSe Channel separation band 6
    text(2249, "Peak"),                 // NDDete Detection type band 6
    number(2259, 1.2f),                 // NDLook Look-ahead time band 6
    number(2240, 0.0f),                 // NDChSe Channel separation band 7
    text(2250, "Peak"),                 // NDDete Detection type band 7
    number(2260, 0.9f),                 // NDLook Look-ahead time band 7
};

constexpr PresetStep kZadozerEdovovuz2XpRsLMul0[7] = {
    number(2337, 0.0f),                 // XpRsLMul
    text(2347, "0.0044"),               // XpRsLMul
    number(2357, 2.5f),                 // XpRsLMul
    number(2447, 3.5f),                 // XpRsLMul
    flag(2318, 1),                      // Si2Diff
    number(2328, 1.0f),                 // XpRsLMul
    number(2338, 0.0f),                 // XpRsLMul
};

constexpr PresetStep kZadozerEdovovuz2XpRsLMul0004[14] = {
    text(2348, "0.004"),                // XpRsLMul
    number(2358, 2.4f),                 // XpRsLMul
    number(2448, 3.5f),                 // XpRsLMul
    flag(2319, 1),                      // Si2Diff
    number(2329, 1.0f),                 // XpRsLMul
    number(2339, 0.0f),                 // XpRsLMul
    text(2349, "0.0032"),               // XpRsLMul
    number(2359, 2.3f),                 // XpRsLMul
    number(2449, 3.5f),                 // XpRsLMul
    flag(2320, 1),                      // Si2Diff
    number(2330, 1.0f),                 // XpRsLMul
    number(2340, 0.0f),                 // XpRsLMul
    text(2350, "0.0028"),               // XpRsLMul
    number(2360, 2.1f),                 // XpRsLMul
};

constexpr PresetStep kZadozerEdovovuz2XpRsLMul00041[14] = {
    text(2348, "0.0041"),               // XpRsLMul
    number(2358, 2.5f),                 // XpRsLMul
    number(2448, 3.5f),                 // XpRsLMul
    flag(2319, 1),                      // Si2Diff
    number(2329, 1.0f),                 // XpRsLMul
    number(2339, 0.0f),                 // XpRsLMul
    text(2349, "0.0017"),               // XpRsLMul
    number(2359, 2.1f),                 // XpRsLMul
    number(2449, 3.5f),                 // XpRsLMul
    flag(2320, 1),                      // Si2Diff
    number(2330, 1.0f),                 // XpRsLMul
    number(2340, 0.0f),                 // XpRsLMul
    text(2350, "0.0005"),               // XpRsLMul
    number(2360, 1.6f),                 // XpRsLMul
};

constexpr PresetStep kZadozerEdovovuz2XpRsLMul00062[12] = {
    number(2239, 0.0f),                 // NDChSe Channel separation band 6
    text(2249, "Peak"),                 // NDDete Detection type band 6
    number(2259, 1.2f),                 // NDLook Look-ahead time band 6
    number(2240, 0.0f),                 // NDChSe Channel separation band 7
    text(2250, "Peak"),                 // NDDete Detection type band 7
    number(2260, 0.9f),                 // NDLook Look-ahead time band 7
    number(2241, 0.0f),                 // NDChSe Channel separation band 8
    text(2251, "Peak"),                 // NDDete Detection type band 8
    number(2261, 0.7f),                 // NDLook Look-ahead time band 8
    number(2242, 0.0f),                 // NDChSe Channel separation band 9
    text(2252, "Peak"),                 // NDDete Detection type band 9
    number(2262, 0.5f),                 // NDLook Look-ahead time band 9
};

constexpr PresetStep kZadozerEdovovuz2XpRsLMul00062V2[18] = {
    number(2364, 0.15f),                // XpSmL Smooth time Left (dB/ms) - band 1
    number(2374, 0.01f),                // XpSmR Smooth time Right (dB/ms) - band 1
    number(2365, 0.3f),                 // XpSmL Smooth time Left (dB/ms) - band 2
    number(2375, 0.02f),                // XpSmR Smooth time Right (dB/ms) - band 2
    number(2366, 0.4f),                 // XpSmL Smooth time Left (dB/ms) - band 3
    number(2376, 0.03f),                // XpSmR Smooth time Right (dB/ms) - band 3
    number(2367, 0.5f),                 // XpSmL Smooth time Left (dB/ms) - band 4
    number(2377, 0.04f),                // XpSmR Smooth time Right (dB/ms) - band 4
    number(2368, 0.6f),                 // XpSmL Smooth time Left (dB/ms) - band 5
    number(2378, 0.05f),                // XpSmR Smooth time Right (dB/ms) - band 5
    number(2369, 0.7f),                 // XpSmL Smooth time Left (dB/ms) - band 6
    number(2379, 0.06f),                // XpSmR Smooth time Right (dB/ms) - band 6
    number(2370, 0.8f),                 // XpSmL Smooth time Left (dB/ms) - band 7
    number(2380, 0.07f),                // XpSmR Smooth time Right (dB/ms) - band 7
    number(2371, 0.85f),                // XpSmL Smooth time Left (dB/ms) - band 8
    number(2381, 0.08f),                // XpSmR Smooth time Right (dB/ms) - band 8
    number(2372, 0.9f),                 // XpSmL Smooth time Left (dB/ms) - band 9
    number(2382, 0.09f),                // XpSmR Smooth time Right (dB/ms) - band 9
};

constexpr PresetStep kZadozerEdovovuz2XpRsLMul00062V3[39] = {
    text(2346, "0.0062"),               // XpRsLMul Punch rise time - band 3
    number(2356, 2.7f),                 // XpRsLMul Punch spread time multiplier - band 3
    number(2446, 3.5f),                 // XpRsLMul Punch big spike removal - band 3
    flag(2317, 1),                      // Si2Diff Use Punch detection - band 4
    number(2327, 1.0f),                 // XpRsLMul Punch Multiplier - band 4
    number(2337, 0.0f),                 // XpRsLMul Punch Subtract - band 4
    text(2347, "0.0044"),               // XpRsLMul Punch rise time - band 4
    number(2357, 2.5f),                 // XpRsLMul Punch spread time multiplier - band 4
    number(2447, 3.5f),                 // XpRsLMul Punch big spike removal - band 4
    flag(2318, 1),                      // Si2Diff Use Punch detection - band 5
    number(2328, 1.0f),                 // XpRsLMul Punch Multiplier - band 5
    number(2338, 0.0f),                 // XpRsLMul Punch Subtract - band 5
    text(2348, "0.004"),                // XpRsLMul Punch rise time - band 5
    number(2358, 2.4f),                 // XpRsLMul Punch spread time multiplier - band 5
    number(2448, 3.5f),                 // XpRsLMul Punch big spike removal - band 5
    flag(2319, 1),                      // Si2Diff Use Punch detection - band 6
    number(2329, 1.0f),                 // XpRsLMul Punch Multiplier - band 6
    number(2339, 0.0f),                 // XpRsLMul Punch Subtract - band 6
    text(2349, "0.0032"),               // XpRsLMul Punch rise time - band 6
    number(2359, 2.3f),                 // XpRsLMul Punch spread time multiplier - band 6
    number(2449, 3.5f),                 // XpRsLMul Punch big spike removal - band 6
    flag(2320, 1),                      // Si2Diff Use Punch detection - band 7
    number(2330, 1.0f),                 // XpRsLMul Punch Multiplier - band 7
    number(2340, 0.0f),                 // XpRsLMul Punch Subtract - band 7
    text(2350, "0.0028"),               // XpRsLMul Punch rise time - band 7
    number(2360, 2.1f),                 // XpRsLMul Punch spread time multiplier - band 7
    number(2450, 3.5f),                 // XpRsLMul Punch big spike removal - band 7
    flag(2321, 1),                      // Si2Diff Use Punch detection - band 8
    number(2331, 1.0f),                 // XpRsLMul Punch Multiplier - band 8
    number(2341, 0.0f),                 // XpRsLMul Punch Subtract - band 8
    text(2351, "0.0024"),               // XpRsLMul Punch rise time - band 8
    number(2361, 1.9f),                 // XpRsLMul Punch spread time multiplier - band 8
    number(2451, 3.3f),                 // XpRsLMul Punch big spike removal - band 8
    flag(2322, 1),                      // Si2Diff Use Punch detection - band 9
    number(2332, 1.0f),                 // XpRsLMul Punch Multiplier - band 9
    number(2342, 0.0f),                 // XpRsLMul Punch Subtract - band 9
    text(2352, "0.0018"),               // XpRsLMul Punch rise time - band 9
    number(2362, 1.7f),                 // XpRsLMul Punch spread time multiplier - band 9
    number(2452, 2.9f),                 // XpRsLMul Punch big spike removal - band 9
};

constexpr PresetStep kZadozerEdovovuz2XpRsLMul00077[33] = {
    number(2204, 46.30255f),            // Mb3Frq01 Center frequency band 1
    number(2224, 12.0f),                // Mb3Steep Steepness right band 1
    number(2759, 0.75f),                // NDFlatV Flat band tops value band 1
    number(2205, 91.47525f),            // Mb3Frq02 Center frequency band 2
    number(2215, 6.0f),                 // Mb3Steep Steepness left band 2
    number(2225, 16.0f),                // Mb3Steep Steepness right band 2
    number(2760, 0.75f),                // NDFlatV Flat band tops value band 2
    number(2206, 196.64749f),           // Mb3Frq03 Center frequency band 3
    number(2216, 14.0f),                // Mb3Steep Steepness left band 3
    number(2226, 25.0f),                // Mb3Steep Steepness right band 3
    number(2761, 0.75f),                // NDFlatV Flat band tops value band 3
    number(2207, 725.80695f),           // Mb3Frq04 Center frequency band 4
    number(2217, 26.0f),                // Mb3Steep Steepness left band 4
    number(2227, 17.0f),                // Mb3Steep Steepness right band 4
    number(2762, 0.75f),                // NDFlatV Flat band tops value band 4
    number(2208, 1866.4514f),           // Mb3Frq05 Center frequency band 5
    number(2218, 16.0f),                // Mb3Steep Steepness left band 5
    number(2228, 32.0f),                // Mb3Steep Steepness right band 5
    number(2763, 0.75f),                // NDFlatV Flat band tops value band 5
    number(2209, 6077.707f),            // Mb3Frq06 Center frequency band 6
    number(2219, 23.0f),                // Mb3Steep Steepness left band 6
    number(2229, 29.0f),                // Mb3Steep Steepness right band 6
    number(2764, 0.75f),                // NDFlatV Flat band tops value band 6
    number(2210, 13907.952f),           // Mb3Frq07 Center frequency band 7
    number(2220, 17.0f),                // Mb3Steep Steepness left band 7
    number(2230, 23.0f),                // Mb3Steep Steepness right band 7
    number(2765, 0.75f),                // NDFlatV Flat band tops value band 7
    number(2211, 18000.0f),             // Mb3Frq08 Center frequency band 8
    number(2221, 27.0f),                // Mb3Steep Steepness left band 8
    number(2231, 21.0f),                // Mb3Steep Steepness right band 8
    number(2766, 0.75f),                // NDFlatV Flat band tops value band 8
    number(2212, 21000.0f),             // Mb3Frq09 Center frequency band 9
    number(2222, 23.0f),                // Mb3Steep Steepness left band 9
};

constexpr PresetStep kZadozerEdovovuz2XpRsLMul00077V2[43] = {
    number(2204, 46.30255f),            // Mb3Frq01 Center frequency band 1
    number(2224, 12.0f),                // Mb3Steep Steepness right band 1
    number(2205, 91.47525f),            // Mb3Frq02 Center frequency band 2
    number(2215, 6.0f),                 // Mb3Steep Steepness left band 2
    number(2225, 16.0f),                // Mb3Steep Steepness right band 2
    number(2206, 196.64749f),           // Mb3Frq03 Center frequency band 3
    number(2216, 14.0f),                // Mb3Steep Steepness left band 3
    number(2226, 25.0f),                // Mb3Steep Steepness right band 3
    number(2207, 725.80695f),           // Mb3Frq04 Center frequency band 4
    number(2217, 26.0f),                // Mb3Steep Steepness left band 4
    number(2227, 17.0f),                // Mb3Steep Steepness right band 4
    number(2208, 1866.4514f),           // Mb3Frq05 Center frequency band 5
    number(2218, 16.0f),                // Mb3Steep Steepness left band 5
    number(2228, 32.0f),                // Mb3Steep Steepness right band 5
    number(2209, 6077.707f),            // Mb3Frq06 Center frequency band 6
    number(2219, 23.0f),                // Mb3Steep Steepness left band 6
    number(2229, 29.0f),                // Mb3Steep Steepness right band 6
    number(2210, 13907.952f),           // Mb3Frq07 Center frequency band 7
    number(2220, 17.0f),                // Mb3Steep Steepness left band 7
    number(2230, 23.0f),                // Mb3Steep Steepness right band 7
    number(2211, 18000.0f),             // Mb3Frq08 Center frequency band 8
    number(2221, 27.0f),                // Mb3Steep Steepness left band 8
    number(2231, 21.0f),                // Mb3Steep Steepness right band 8
    number(2212, 21000.0f),             // Mb3Frq09 Center frequency band 9
    number(2222, 23.0f),                // Mb3Steep Steepness left band 9
    number(2234, 0.0f),                 // NDChSe Channel separation band 1
    text(2244, "Peak"),                 // NDDete Detection type band 1
    number(2254, 0.9f),                 // NDLook Look-ahead time band 1
    number(2235, 0.0f),                 // NDChSe Channel separation band 2
    text(2245, "Peak"),                 // NDDete Detection type band 2
    number(2255, 0.9f),                 // NDLook Look-ahead time band 2
    number(2236, 0.0f),                 // NDChSe Channel separation band 3
    text(2246, "Peak"),                 // NDDete Detection type band 3
    number(2256, 0.9f),                 // NDLook Look-ahead time band 3
    number(2237, 0.0f),                 // NDChSe Channel separation band 4
    text(2247, "Peak"),                 // NDDete Detection type band 4
    number(2257, 0.9f),                 // NDLook Look-ahead time band 4
    number(2238, 0.0f),                 // NDChSe Channel separation band 5
    text(2248, "Peak"),                 // NDDete Detection type band 5
    number(2258, 0.9f),                 // NDLook Look-ahead time band 5
    number(2239, 0.0f),                 // NDChSe Channel separation band 6
    text(2249, "Peak"),                 // NDDete Detection type band 6
    number(2259, 0.9f),                 // NDLook Look-ahead time band 6
};

constexpr PresetStep kZadozerEdovovuz2XpRsLMul00077V3[25] = {
    text(2346, "0.0077"),               // XpRsLMul Punch rise time - band 3
    number(2356, 2.7f),                 // XpRsLMul Punch spread time multiplier - band 3
    number(2446, 3.5f),                 // XpRsLMul Punch big spike removal - band 3
    flag(2317, 1),                      // Si2Diff Use Punch detection - band 4
    number(2327, 1.0f),                 // XpRsLMul Punch Multiplier - band 4
    number(2337, 0.0f),                 // XpRsLMul Punch Subtract - band 4
    text(2347, "0.0044"),               // XpRsLMul Punch rise time - band 4
    number(2357, 2.4f),                 // XpRsLMul Punch spread time multiplier - band 4
    number(2447, 3.5f),                 // XpRsLMul Punch big spike removal - band 4
    flag(2318, 1),                      // Si2Diff Use Punch detection - band 5
    number(2328, 1.0f),                 // XpRsLMul Punch Multiplier - band 5
    number(2338, 0.0f),                 // XpRsLMul Punch Subtract - band 5
    text(2348, "0.004"),                // XpRsLMul Punch rise time - band 5
    number(2358, 2.3f),                 // XpRsLMul Punch spread time multiplier - band 5
    number(2448, 3.5f),                 // XpRsLMul Punch big spike removal - band 5
    flag(2319, 1),                      // Si2Diff Use Punch detection - band 6
    number(2329, 1.0f),                 // XpRsLMul Punch Multiplier - band 6
    number(2339, 0.0f),                 // XpRsLMul Punch Subtract - band 6
    text(2349, "0.0032"),               // XpRsLMul Punch rise time - band 6
    number(2359, 2.3f),                 // XpRsLMul Punch spread time multiplier - band 6
    number(2449, 3.5f),                 // XpRsLMul Punch big spike removal - band 6
    flag(2320, 1),                      // Si2Diff Use Punch detection - band 7
    number(2330, 1.0f),                 // XpRsLMul Punch Multiplier - band 7
    number(2340, 0.0f),                 // XpRsLMul Punch Subtract - band 7
    text(2350, "0.0028"),               // XpRsLMul Punch rise time - band 7
};

constexpr PresetStep kZadozerEdovovuz2XpRsLMul00077V4[57] = {
    text(2346, "0.0077"),               // XpRsLMul Punch rise time - band 3
    number(2356, 2.7f),                 // XpRsLMul Punch spread time multiplier - band 3
    number(2446, 3.5f),                 // XpRsLMul Punch big spike removal - band 3
    flag(2317, 1),                      // Si2Diff Use Punch detection - band 4
    number(2327, 1.0f),                 // XpRsLMul Punch Multiplier - band 4
    number(2337, 0.0f),                 // XpRsLMul Punch Subtract - band 4
    text(2347, "0.0044"),               // XpRsLMul Punch rise time - band 4
    number(2357, 2.5f),                 // XpRsLMul Punch spread time multiplier - band 4
    number(2447, 3.5f),                 // XpRsLMul Punch big spike removal - band 4
    flag(2318, 1),                      // Si2Diff Use Punch detection - band 5
    number(2328, 1.0f),                 // XpRsLMul Punch Multiplier - band 5
    number(2338, 0.0f),                 // XpRsLMul Punch Subtract - band 5
    text(2348, "0.004"),                // XpRsLMul Punch rise time - band 5
    number(2358, 2.4f),                 // XpRsLMul Punch spread time multiplier - band 5
    number(2448, 3.5f),                 // XpRsLMul Punch big spike removal - band 5
    flag(2319, 1),                      // Si2Diff Use Punch detection - band 6
    number(2329, 1.0f),                 // XpRsLMul Punch Multiplier - band 6
    number(2339, 0.0f),                 // XpRsLMul Punch Subtract - band 6
    text(2349, "0.0032"),               // XpRsLMul Punch rise time - band 6
    number(2359, 2.3f),                 // XpRsLMul Punch spread time multiplier - band 6
    number(2449, 3.5f),                 // XpRsLMul Punch big spike removal - band 6
    flag(2320, 1),                      // Si2Diff Use Punch detection - band 7
    number(2330, 1.0f),                 // XpRsLMul Punch Multiplier - band 7
    number(2340, 0.0f),                 // XpRsLMul Punch Subtract - band 7
    text(2350, "0.0028"),               // XpRsLMul Punch rise time - band 7
    number(2360, 2.1f),                 // XpRsLMul Punch spread time multiplier - band 7
    number(2450, 3.5f),                 // XpRsLMul Punch big spike removal - band 7
    flag(2321, 1),                      // Si2Diff Use Punch detection - band 8
    number(2331, 1.0f),                 // XpRsLMul Punch Multiplier - band 8
    number(2341, 0.0f),                 // XpRsLMul Punch Subtract - band 8
    text(2351, "0.0024"),               // XpRsLMul Punch rise time - band 8
    number(2361, 1.9f),                 // XpRsLMul Punch spread time multiplier - band 8
    number(2451, 3.3f),                 // XpRsLMul Punch big spike removal - band 8
    flag(2322, 1),                      // Si2Diff Use Punch detection - band 9
    number(2332, 1.0f),                 // XpRsLMul Punch Multiplier - band 9
    number(2342, 0.0f),                 // XpRsLMul Punch Subtract - band 9
    text(2352, "0.0018"),               // XpRsLMul Punch rise time - band 9
    number(2362, 1.7f),                 // XpRsLMul Punch spread time multiplier - band 9
    number(2452, 2.9f),                 // XpRsLMul Punch big spike removal - band 9
    number(2364, 0.20208298f),          // XpSmL Smooth time Left (dB/ms) - band 1
    number(2374, 0.01f),                // XpSmR Smooth time Right (dB/ms) - band 1
    number(2365, 0.40866533f),          // XpSmL Smooth time Left (dB/ms) - band 2
    number(2375, 0.02f),                // XpSmR Smooth time Right (dB/ms) - band 2
    number(2366, 0.43228582f),          // XpSmL Smooth time Left (dB/ms) - band 3
    number(2376, 0.019808626f),         // XpSmR Smooth time Right (dB/ms) - band 3
    number(2367, 0.49999997f),          // XpSmL Smooth time Left (dB/ms) - band 4
    number(2377, 0.044898674f),         // XpSmR Smooth time Right (dB/ms) - band 4
    number(2368, 0.7435049f),           // XpSmL Smooth time Left (dB/ms) - band 5
    number(2378, 0.0430715f),           // XpSmR Smooth time Right (dB/ms) - band 5
    number(2369, 0.77322143f),          // XpSmL Smooth time Left (dB/ms) - band 6
    number(2379, 0.047736272f),         // XpSmR Smooth time Right (dB/ms) - band 6
    number(2370, 0.8f),                 // XpSmL Smooth time Left (dB/ms) - band 7
    number(2380, 0.06849035f),          // XpSmR Smooth time Right (dB/ms) - band 7
    number(2371, 0.85f),                // XpSmL Smooth time Left (dB/ms) - band 8
    number(2381, 0.08f),                // XpSmR Smooth time Right (dB/ms) - band 8
    number(2372, 0.9f),                 // XpSmL Smooth time Left (dB/ms) - band 9
    number(2382, 0.09f),                // XpSmR Smooth time Right (dB/ms) - band 9
};

constexpr PresetStep kZadozerEdovovuz2XpRsLMul1[7] = {
    number(2326, 1.0f),                 // XpRsLMul
    number(2336, 0.0f),                 // XpRsLMul
    text(2346, "0.0062"),               // XpRsLMul
    number(2356, 2.7f),                 // XpRsLMul
    number(2446, 3.5f),                 // XpRsLMul
    flag(2317, 1),                      // Si2Diff
    number(2327, 1.0f),                 // XpRsLMul
};

constexpr PresetStep kZadozerEdovovuz2XpRsLMul1_05[7] = {
    number(2326, 1.05f),                // XpRsLMul
    number(2336, 0.0f),                 // XpRsLMul
    text(2346, "0.0077"),               // XpRsLMul
    number(2356, 2.7f),                 // XpRsLMul
    number(2446, 3.5f),                 // XpRsLMul
    flag(2317, 1),                      // Si2Diff
    number(2327, 1.05f),                // XpRsLMul
};

constexpr PresetStep kZadozerEdovovuz2XpRsLMul2_1[32] = {
    number(2360, 2.1f),                 // XpRsLMul Punch spread time multiplier - band 7
    number(2450, 3.5f),                 // XpRsLMul Punch big spike removal - band 7
    flag(2321, 1),                      // Si2Diff Use Punch detection - band 8
    number(2331, 1.0f),                 // XpRsLMul Punch Multiplier - band 8
    number(2341, 0.0f),                 // XpRsLMul Punch Subtract - band 8
    text(2351, "0.0024"),               // XpRsLMul Punch rise time - band 8
    number(2361, 1.9f),                 // XpRsLMul Punch spread time multiplier - band 8
    number(2451, 3.3f),                 // XpRsLMul Punch big spike removal - band 8
    flag(2322, 1),                      // Si2Diff Use Punch detection - band 9
    number(2332, 1.0f),                 // XpRsLMul Punch Multiplier - band 9
    number(2342, 0.0f),                 // XpRsLMul Punch Subtract - band 9
    text(2352, "0.0018"),               // XpRsLMul Punch rise time - band 9
    number(2362, 1.7f),                 // XpRsLMul Punch spread time multiplier - band 9
    number(2452, 2.9f),                 // XpRsLMul Punch big spike removal - band 9
    number(2364, 0.20208298f),          // XpSmL Smooth time Left (dB/ms) - band 1
    number(2374, 0.01f),                // XpSmR Smooth time Right (dB/ms) - band 1
    number(2365, 0.40866533f),          // XpSmL Smooth time Left (dB/ms) - band 2
    number(2375, 0.02f),                // XpSmR Smooth time Right (dB/ms) - band 2
    number(2366, 0.43228582f),          // XpSmL Smooth time Left (dB/ms) - band 3
    number(2376, 0.031517293f),         // XpSmR Smooth time Right (dB/ms) - band 3
    number(2367, 0.49999997f),          // XpSmL Smooth time Left (dB/ms) - band 4
    number(2377, 0.044898674f),         // XpSmR Smooth time Right (dB/ms) - band 4
    number(2368, 0.7435049f),           // XpSmL Smooth time Left (dB/ms) - band 5
    number(2378, 0.0430715f),           // XpSmR Smooth time Right (dB/ms) - band 5
    number(2369, 0.77322143f),          // XpSmL Smooth time Left (dB/ms) - band 6
    number(2379, 0.047736272f),         // XpSmR Smooth time Right (dB/ms) - band 6
    number(2370, 0.8f),                 // XpSmL Smooth time Left (dB/ms) - band 7
    number(2380, 0.06849035f),          // XpSmR Smooth time Right (dB/ms) - band 7
    number(2371, 0.85f),                // XpSmL Smooth time Left (dB/ms) - band 8
    number(2381, 0.08f),                // XpSmR Smooth time Right (dB/ms) - band 8
    number(2372, 0.9f),                 // XpSmL Smooth time Left (dB/ms) - band 9
    number(2382, 0.09f),                // XpSmR Smooth time Right (dB/ms) - band 9
};

constexpr PresetStep kZadozerEdovovuz2XpRsLMul2_4[44] = {
    number(2358, 2.4f),                 // XpRsLMul Punch spread time multiplier - band 5
    number(2448, 3.5f),                 // XpRsLMul Punch big spike removal - band 5
    flag(2319, 1),                      // Si2Diff Use Punch detection - band 6
    number(2329, 1.0f),                 // XpRsLMul Punch Multiplier - band 6
    number(2339, 0.0f),                 // XpRsLMul Punch Subtract - band 6
    text(2349, "0.0032"),               // XpRsLMul Punch rise time - band 6
    number(2359, 2.3f),                 // XpRsLMul Punch spread time multiplier - band 6
    number(2449, 3.5f),                 // XpRsLMul Punch big spike removal - band 6
    flag(2320, 1),                      // Si2Diff Use Punch detection - band 7
    number(2330, 1.0f),                 // XpRsLMul Punch Multiplier - band 7
    number(2340, 0.0f),                 // XpRsLMul Punch Subtract - band 7
    text(2350, "0.0028"),               // XpRsLMul Punch rise time - band 7
    number(2360, 2.1f),                 // XpRsLMul Punch spread time multiplier - band 7
    number(2450, 3.5f),                 // XpRsLMul Punch big spike removal - band 7
    flag(2321, 1),                      // Si2Diff Use Punch detection - band 8
    number(2331, 1.0f),                 // XpRsLMul Punch Multiplier - band 8
    number(2341, 0.0f),                 // XpRsLMul Punch Subtract - band 8
    text(2351, "0.0023"),               // XpRsLMul Punch rise time - band 8
    number(2361, 1.9f),                 // XpRsLMul Punch spread time multiplier - band 8
    number(2451, 3.3f),                 // XpRsLMul Punch big spike removal - band 8
    flag(2322, 1),                      // Si2Diff Use Punch detection - band 9
    number(2332, 1.0f),                 // XpRsLMul Punch Multiplier - band 9
    number(2342, 0.0f),                 // XpRsLMul Punch Subtract - band 9
    text(2352, "0.0018"),               // XpRsLMul Punch rise time - band 9
    number(2362, 1.7f),                 // XpRsLMul Punch spread time multiplier - band 9
    number(2452, 2.9f),                 // XpRsLMul Punch big spike removal - band 9
    number(2364, 0.15f),                // XpSmL Smooth time Left (dB/ms) - band 1
    number(2374, 0.01f),                // XpSmR Smooth time Right (dB/ms) - band 1
    number(2365, 0.3f),                 // XpSmL Smooth time Left (dB/ms) - band 2
    number(2375, 0.02f),                // XpSmR Smooth time Right (dB/ms) - band 2
    number(2366, 0.5042442f),           // XpSmL Smooth time Left (dB/ms) - band 3
    number(2376, 0.03f),                // XpSmR Smooth time Right (dB/ms) - band 3
    number(2367, 0.6f),                 // XpSmL Smooth time Left (dB/ms) - band 4
    number(2377, 0.04f),                // XpSmR Smooth time Right (dB/ms) - band 4
    number(2368, 0.69892496f),          // XpSmL Smooth time Left (dB/ms) - band 5
    number(2378, 0.05f),                // XpSmR Smooth time Right (dB/ms) - band 5
    number(2369, 0.75136536f),          // XpSmL Smooth time Left (dB/ms) - band 6
    number(2379, 0.06f),                // XpSmR Smooth time Right (dB/ms) - band 6
    number(2370, 0.80137473f),          // XpSmL Smooth time Left (dB/ms) - band 7
    number(2380, 0.07f),                // XpSmR Smooth time Right (dB/ms) - band 7
    number(2371, 0.84637517f),          // XpSmL Smooth time Left (dB/ms) - band 8
    number(2381, 0.078881174f),         // XpSmR Smooth time Right (dB/ms) - band 8
    number(2372, 0.8995246f),           // XpSmL Smooth time Left (dB/ms) - band 9
    number(2382, 0.08762123f),          // XpSmR Smooth time Right (dB/ms) - band 9
};

constexpr PresetStep kZadozerEdovovuz2XpRsLMul3_2[2] = {
    number(2452, 3.2f),                 // XpRsLMul Punch big spike removal - band 9
    number(2364, 10.0f),                // XpSmL Smooth time Left (dB/ms) - band 1
};

constexpr PresetStep kZadozerEdovovuz2Mb3Frq087388_104[20] = {
    number(2211, 7388.104f),            // Mb3Frq08 Center frequency band 8
    number(2221, 32.0f),                // Mb3Steep Steepness left band 8
    number(2231, 32.0f),                // Mb3Steep Steepness right band 8
    number(2766, 0.79f),                // NDFlatV Flat band tops value band 8
    number(2212, 14765.096f),           // Mb3Frq09 Center frequency band 9
    number(2222, 32.0f),                // Mb3Steep Steepness left band 9
    number(2767, 0.83f),                // NDFlatV Flat band tops value band 9
    number(2234, 1.0f),                 // NDChSe Channel separation band 1
    text(2244, "Peak"),                 // NDDete Detection type band 1
    number(2254, 4.0f),                 // NDLook Look-ahead time band 1
    number(2235, 1.0f),                 // NDChSe Channel separation band 2
    text(2245, "Peak"),                 // NDDete Detection type band 2
    number(2255, 3.1f),                 // NDLook Look-ahead time band 2
    number(2236, 1.0f),                 // NDChSe Channel separation band 3
    text(2246, "Peak"),                 // NDDete Detection type band 3
    number(2256, 2.6f),                 // NDLook Look-ahead time band 3
    number(2237, 1.0f),                 // NDChSe Channel separation band 4
    text(2247, "Peak"),                 // NDDete Detection type band 4
    number(2257, 2.1f),                 // NDLook Look-ahead time band 4
    number(2238, 1.0f),                 // NDChSe Channel separation band 5
};

constexpr PresetStep kZadozerEdovovuz2XpRsLMul3_5[13] = {
    number(2450, 3.5f),                 // XpRsLMul
    flag(2321, 1),                      // Si2Diff
    number(2331, 1.0f),                 // XpRsLMul
    number(2341, 0.0f),                 // XpRsLMul
    text(2351, "0.0024"),               // XpRsLMul
    number(2361, 1.9f),                 // XpRsLMul
    number(2451, 3.3f),                 // XpRsLMul
    flag(2322, 1),                      // Si2Diff
    number(2332, 1.0f),                 // XpRsLMul
    number(2342, 0.0f),                 // XpRsLMul
    text(2352, "0.0018"),               // XpRsLMul
    number(2362, 1.7f),                 // XpRsLMul
    number(2452, 2.9f),                 // XpRsLMul
};

constexpr PresetStep kZadozerEdovovuz2XpSmL0_15[1] = {
    number(2364, 0.15f),                // XpSmL Smooth time Left (dB/ms) - band 1
};

constexpr PresetStep kZadozerEdovovuz2XpSmL0_19956037[1] = {
    number(2364, 0.19956037f),          // XpSmL Smooth time Left (dB/ms) - band 1
};

constexpr PresetStep kZadozerEdovovuz2XpSmL0_19956037V2[18] = {
    number(2364, 0.19956037f),          // XpSmL Smooth time Left (dB/ms) - band 1
    number(2374, 0.01f),                // XpSmR Smooth time Right (dB/ms) - band 1
    number(2365, 0.3f),                 // XpSmL Smooth time Left (dB/ms) - band 2
    number(2375, 0.02f),                // XpSmR Smooth time Right (dB/ms) - band 2
    number(2366, 0.4f),                 // XpSmL Smooth time Left (dB/ms) - band 3
    number(2376, 0.03f),                // XpSmR Smooth time Right (dB/ms) - band 3
    number(2367, 0.5f),                 // XpSmL Smooth time Left (dB/ms) - band 4
    number(2377, 0.04f),                // XpSmR Smooth time Right (dB/ms) - band 4
    number(2368, 0.6f),                 // XpSmL Smooth time Left (dB/ms) - band 5
    number(2378, 0.05f),                // XpSmR Smooth time Right (dB/ms) - band 5
    number(2369, 0.7f),                 // XpSmL Smooth time Left (dB/ms) - band 6
    number(2379, 0.06f),                // XpSmR Smooth time Right (dB/ms) - band 6
    number(2370, 0.8f),                 // XpSmL Smooth time Left (dB/ms) - band 7
    number(2380, 0.07f),                // XpSmR Smooth time Right (dB/ms) - band 7
    number(2371, 0.85f),                // XpSmL Smooth time Left (dB/ms) - band 8
    number(2381, 0.08f),                // XpSmR Smooth time Right (dB/ms) - band 8
    number(2372, 0.9f),                 // XpSmL Smooth time Left (dB/ms) - band 9
    number(2382, 0.09f),                // XpSmR Smooth time Right (dB/ms) - band 9
};

constexpr PresetStep kZadozerEdovovuz2XpSmL0_20208298[51] = {
    number(2364, 0.20208298f),          // XpSmL Smooth time Left (dB/ms) - band 1
    number(2374, 0.01f),                // XpSmR Smooth time Right (dB/ms) - band 1
    number(2365, 0.40866533f),          // XpSmL Smooth time Left (dB/ms) - band 2
    number(2375, 0.02f),                // XpSmR Smooth time Right (dB/ms) - band 2
    number(2366, 0.43228582f),          // XpSmL Smooth time Left (dB/ms) - band 3
    number(2376, 0.03f),                // XpSmR Smooth time Right (dB/ms) - band 3
    number(2367, 0.49999997f),          // XpSmL Smooth time Left (dB/ms) - band 4
    number(2377, 0.04f),                // XpSmR Smooth time Right (dB/ms) - band 4
    number(2368, 0.7435049f),           // XpSmL Smooth time Left (dB/ms) - band 5
    number(2378, 0.042298414f),         // XpSmR Smooth time Right (dB/ms) - band 5
    number(2369, 0.8633023f),           // XpSmL Smooth time Left (dB/ms) - band 6
    number(2379, 0.06522271f),          // XpSmR Smooth time Right (dB/ms) - band 6
    number(2370, 0.8959061f),           // XpSmL Smooth time Left (dB/ms) - band 7
    number(2380, 0.088517405f),         // XpSmR Smooth time Right (dB/ms) - band 7
    number(2371, 0.85f),                // XpSmL Smooth time Left (dB/ms) - band 8
    number(2381, 0.08f),                // XpSmR Smooth time Right (dB/ms) - band 8
    number(2372, 0.9f),                 // XpSmL Smooth time Left (dB/ms) - band 9
    number(2382, 0.09f),                // XpSmR Smooth time Right (dB/ms) - band 9
    number(2204, 46.30255f),            // Mb3Frq01 Center frequency band 1
    number(2224, 12.0f),                // Mb3Steep Steepness right band 1
    number(2759, 0.75f),                // NDFlatV Flat band tops value band 1
    number(2205, 91.47525f),            // Mb3Frq02 Center frequency band 2
    number(2215, 6.0f),                 // Mb3Steep Steepness left band 2
    number(2225, 16.0f),                // Mb3Steep Steepness right band 2
    number(2760, 0.75f),                // NDFlatV Flat band tops value band 2
    number(2206, 196.64749f),           // Mb3Frq03 Center frequency band 3
    number(2216, 14.0f),                // Mb3Steep Steepness left band 3
    number(2226, 25.0f),                // Mb3Steep Steepness right band 3
    number(2761, 0.75f),                // NDFlatV Flat band tops value band 3
    number(2207, 763.4188f),            // Mb3Frq04 Center frequency band 4
    number(2217, 26.0f),                // Mb3Steep Steepness left band 4
    number(2227, 17.0f),                // Mb3Steep Steepness right band 4
    number(2762, 0.75f),                // NDFlatV Flat band tops value band 4
    number(2208, 1866.4514f),           // Mb3Frq05 Center frequency band 5
    number(2218, 16.0f),                // Mb3Steep Steepness left band 5
    number(2228, 32.0f),                // Mb3Steep Steepness right band 5
    number(2763, 0.75f),                // NDFlatV Flat band tops value band 5
    number(2209, 6077.707f),            // Mb3Frq06 Center frequency band 6
    number(2219, 23.0f),                // Mb3Steep Steepness left band 6
    number(2229, 29.0f),                // Mb3Steep Steepness right band 6
    number(2764, 0.75f),                // NDFlatV Flat band tops value band 6
    number(2210, 13907.952f),           // Mb3Frq07 Center frequency band 7
    number(2220, 17.0f),                // Mb3Steep Steepness left band 7
    number(2230, 23.0f),                // Mb3Steep Steepness right band 7
    number(2765, 0.75f),                // NDFlatV Flat band tops value band 7
    number(2211, 18000.0f),             // Mb3Frq08 Center frequency band 8
    number(2221, 27.0f),                // Mb3Steep Steepness left band 8
    number(2231, 21.0f),                // Mb3Steep Steepness right band 8
    number(2766, 0.75f),                // NDFlatV Flat band tops value band 8
    number(2212, 21000.0f),             // Mb3Frq09 Center frequency band 9
    number(2222, 23.0f),                // Mb3Steep Steepness left band 9
};

constexpr PresetStep kZadozerEdovovuz2XpSmL0_43228582[10] = {
    number(2366, 0.43228582f),          // XpSmL Smooth time Left (dB/ms) - band 3
    number(2376, 0.031517293f),         // XpSmR Smooth time Right (dB/ms) - band 3
    number(2367, 0.49999997f),          // XpSmL Smooth time Left (dB/ms) - band 4
    number(2377, 0.044898674f),         // XpSmR Smooth time Right (dB/ms) - band 4
    number(2368, 0.7435049f),           // XpSmL Smooth time Left (dB/ms) - band 5
    number(2378, 0.0430715f),           // XpSmR Smooth time Right (dB/ms) - band 5
    number(2369, 0.77322143f),          // XpSmL Smooth time Left (dB/ms) - band 6
    number(2379, 0.047736272f),         // XpSmR Smooth time Right (dB/ms) - band 6
    number(2370, 0.8f),                 // XpSmL Smooth time Left (dB/ms) - band 7
    number(2380, 0.06849035f),          // XpSmR Smooth time Right (dB/ms) - band 7
};

constexpr PresetStep kZadozerEdovovuz2XpSmL0_85Mb3Frq0126[15] = {
    number(2371, 0.85f),                // XpSmL Smooth time Left (dB/ms) - band 8
    number(2381, 0.08f),                // XpSmR Smooth time Right (dB/ms) - band 8
    number(2372, 0.9f),                 // XpSmL Smooth time Left (dB/ms) - band 9
    number(2382, 0.09f),                // XpSmR Smooth time Right (dB/ms) - band 9
    number(2204, 26.0f),                // Mb3Frq01 Center frequency band 1
    number(2224, 32.0f),                // Mb3Steep Steepness right band 1
    number(2759, 0.75f),                // NDFlatV Flat band tops value band 1
    number(2205, 59.0f),                // Mb3Frq02 Center frequency band 2
    number(2215, 32.0f),                // Mb3Steep Steepness left band 2
    number(2225, 32.0f),                // Mb3Steep Steepness right band 2
    number(2760, 0.75f),                // NDFlatV Flat band tops value band 2
    number(2206, 131.0f),               // Mb3Frq03 Center frequency band 3
    number(2216, 32.0f),                // Mb3Steep Steepness left band 3
    number(2226, 32.0f),                // Mb3Steep Steepness right band 3
    number(2761, 0.75f),                // NDFlatV Flat band tops value band 3
};

constexpr PresetStep kZadozerEdovovuz2XpSmL0_85Mb3Frq0146_30255[15] = {
    number(2371, 0.85f),                // XpSmL Smooth time Left (dB/ms) - band 8
    number(2381, 0.08f),                // XpSmR Smooth time Right (dB/ms) - band 8
    number(2372, 0.9f),                 // XpSmL Smooth time Left (dB/ms) - band 9
    number(2382, 0.09f),                // XpSmR Smooth time Right (dB/ms) - band 9
    number(2204, 46.30255f),            // Mb3Frq01 Center frequency band 1
    number(2224, 12.0f),                // Mb3Steep Steepness right band 1
    number(2759, 0.75f),                // NDFlatV Flat band tops value band 1
    number(2205, 91.47525f),            // Mb3Frq02 Center frequency band 2
    number(2215, 6.0f),                 // Mb3Steep Steepness left band 2
    number(2225, 16.0f),                // Mb3Steep Steepness right band 2
    number(2760, 0.75f),                // NDFlatV Flat band tops value band 2
    number(2206, 196.64749f),           // Mb3Frq03 Center frequency band 3
    number(2216, 14.0f),                // Mb3Steep Steepness left band 3
    number(2226, 25.0f),                // Mb3Steep Steepness right band 3
    number(2761, 0.75f),                // NDFlatV Flat band tops value band 3
};

constexpr PresetStep kZadozerEdovovuz2XpSmR0_01[17] = {
    number(2374, 0.01f),                // XpSmR Smooth time Right (dB/ms) - band 1
    number(2365, 0.3f),                 // XpSmL Smooth time Left (dB/ms) - band 2
    number(2375, 0.02f),                // XpSmR Smooth time Right (dB/ms) - band 2
    number(2366, 0.4f),                 // XpSmL Smooth time Left (dB/ms) - band 3
    number(2376, 0.03f),                // XpSmR Smooth time Right (dB/ms) - band 3
    number(2367, 0.5f),                 // XpSmL Smooth time Left (dB/ms) - band 4
    number(2377, 0.04f),                // XpSmR Smooth time Right (dB/ms) - band 4
    number(2368, 0.6f),                 // XpSmL Smooth time Left (dB/ms) - band 5
    number(2378, 0.05f),                // XpSmR Smooth time Right (dB/ms) - band 5
    number(2369, 0.7f),                 // XpSmL Smooth time Left (dB/ms) - band 6
    number(2379, 0.06f),                // XpSmR Smooth time Right (dB/ms) - band 6
    number(2370, 0.8f),                 // XpSmL Smooth time Left (dB/ms) - band 7
    number(2380, 0.07f),                // XpSmR Smooth time Right (dB/ms) - band 7
    number(2371, 0.85f),                // XpSmL Smooth time Left (dB/ms) - band 8
    number(2381, 0.08f),                // XpSmR Smooth time Right (dB/ms) - band 8
    number(2372, 0.9f),                 // XpSmL Smooth time Left (dB/ms) - band 9
    number(2382, 0.09f),                // XpSmR Smooth time Right (dB/ms) - band 9
};

constexpr PresetStep kZadozerEdovovuz2XpSmR0_15[30] = {
    number(2415, 0.15f),                // XpSmR New method Subtract - band 2
    number(2425, 1.0f),                 // XpSmR New method Max - band 2
    number(2436, 1e-5f),                // XpFoll Follow speed - band 3
    number(2406, 0.4f),                 // XpSmR New method Multiply - band 3
    number(2416, 0.13f),                // XpSmR New method Subtract - band 3
    number(2426, 1.0f),                 // XpSmR New method Max - band 3
    number(2437, 1e-5f),                // XpFoll Follow speed - band 4
    number(2407, 0.4f),                 // XpSmR New method Multiply - band 4
    number(2417, 0.1f),                 // XpSmR New method Subtract - band 4
    number(2427, 1.0f),                 // XpSmR New method Max - band 4
    number(2438, 1e-5f),                // XpFoll Follow speed - band 5
    number(2408, 0.4f),                 // XpSmR New method Multiply - band 5
    number(2418, 0.1f),                 // XpSmR New method Subtract - band 5
    number(2428, 1.0f),                 // XpSmR New method Max - band 5
    number(2439, 1e-5f),                // XpFoll Follow speed - band 6
    number(2409, 0.4f),                 // XpSmR New method Multiply - band 6
    number(2419, 0.1f),                 // XpSmR New method Subtract - band 6
    number(2429, 1.0f),                 // XpSmR New method Max - band 6
    number(2440, 1e-5f),                // XpFoll Follow speed - band 7
    number(2410, 0.4f),                 // XpSmR New method Multiply - band 7
    number(2420, 0.13f),                // XpSmR New method Subtract - band 7
    number(2430, 1.0f),                 // XpSmR New method Max - band 7
    number(2441, 1e-5f),                // XpFoll Follow speed - band 8
    number(2411, 0.4f),                 // XpSmR New method Multiply - band 8
    number(2421, 0.33f),                // XpSmR New method Subtract - band 8
    number(2431, 1.0f),                 // XpSmR New method Max - band 8
    number(2442, 1e-5f),                // XpFoll Follow speed - band 9
    number(2412, 0.4f),                 // XpSmR New method Multiply - band 9
    number(2422, 0.5f),                 // XpSmR New method Subtract - band 9
    number(2432, 1.0f),                 // XpSmR New method Max - band 9
};

constexpr PresetStep kZadozerEdovovuz2XpSmR0_17396016[44] = {
    number(2374, 0.17396016f),          // XpSmR Smooth time Right (dB/ms) - band 1
    number(2365, 10.0f),                // XpSmL Smooth time Left (dB/ms) - band 2
    number(2375, 0.16197406f),          // XpSmR Smooth time Right (dB/ms) - band 2
    number(2366, 10.0f),                // XpSmL Smooth time Left (dB/ms) - band 3
    number(2376, 0.14987938f),          // XpSmR Smooth time Right (dB/ms) - band 3
    number(2367, 10.0f),                // XpSmL Smooth time Left (dB/ms) - band 4
    number(2377, 0.12539153f),          // XpSmR Smooth time Right (dB/ms) - band 4
    number(2368, 10.0f),                // XpSmL Smooth time Left (dB/ms) - band 5
    number(2378, 0.096437395f),         // XpSmR Smooth time Right (dB/ms) - band 5
    number(2369, 10.0f),                // XpSmL Smooth time Left (dB/ms) - band 6
    number(2379, 0.11563313f),          // XpSmR Smooth time Right (dB/ms) - band 6
    number(2370, 10.0f),                // XpSmL Smooth time Left (dB/ms) - band 7
    number(2380, 0.12903315f),          // XpSmR Smooth time Right (dB/ms) - band 7
    number(2371, 10.0f),                // XpSmL Smooth time Left (dB/ms) - band 8
    number(2381, 0.14904909f),          // XpSmR Smooth time Right (dB/ms) - band 8
    number(2372, 10.0f),                // XpSmL Smooth time Left (dB/ms) - band 9
    number(2382, 0.16197401f),          // XpSmR Smooth time Right (dB/ms) - band 9
    number(2204, 25.64921f),            // Mb3Frq01 Center frequency band 1
    number(2224, 32.0f),                // Mb3Steep Steepness right band 1
    number(2759, 0.83f),                // NDFlatV Flat band tops value band 1
    number(2205, 59.287186f),           // Mb3Frq02 Center frequency band 2
    number(2215, 32.0f),                // Mb3Steep Steepness left band 2
    number(2225, 32.0f),                // Mb3Steep Steepness right band 2
    number(2760, 0.79f),                // NDFlatV Flat band tops value band 2
    number(2206, 131.17726f),           // Mb3Frq03 Center frequency band 3
    number(2216, 32.0f),                // Mb3Steep Steepness left band 3
    number(2226, 32.0f),                // Mb3Steep Steepness right band 3
    number(2761, 0.79f),                // NDFlatV Flat band tops value band 3
    number(2207, 295.83823f),           // Mb3Frq04 Center frequency band 4
    number(2217, 32.0f),                // Mb3Steep Steepness left band 4
    number(2227, 32.0f),                // Mb3Steep Steepness right band 4
    number(2762, 0.79f),                // NDFlatV Flat band tops value band 4
    number(2208, 676.567f),             // Mb3Frq05 Center frequency band 5
    number(2218, 32.0f),                // Mb3Steep Steepness left band 5
    number(2228, 32.0f),                // Mb3Steep Steepness right band 5
    number(2763, 0.79f),                // NDFlatV Flat band tops value band 5
    number(2209, 1575.2921f),           // Mb3Frq06 Center frequency band 6
    number(2219, 32.0f),                // Mb3Steep Steepness left band 6
    number(2229, 32.0f),                // Mb3Steep Steepness right band 6
    number(2764, 0.79f),                // NDFlatV Flat band tops value band 6
    number(2210, 3471.4065f),           // Mb3Frq07 Center frequency band 7
    number(2220, 32.0f),                // Mb3Steep Steepness left band 7
    number(2230, 32.0f),                // Mb3Steep Steepness right band 7
    number(2765, 0.79f),                // NDFlatV Flat band tops value band 7
};

constexpr PresetStep kZadozerEdovovuz2XpSmR0_4[10] = {
    number(2409, 0.4f),                 // XpSmR
    number(2419, 0.1f),                 // XpSmR
    number(2429, 1.0f),                 // XpSmR
    number(2440, 1e-5f),                // XpFoll
    number(2410, 0.4f),                 // XpSmR
    number(2420, 0.13f),                // XpSmR
    number(2430, 1.0f),                 // XpSmR
    number(2441, 1e-5f),                // XpFoll
    number(2411, 0.4f),                 // XpSmR
    number(2421, 0.33f),                // XpSmR
};

constexpr PresetStep kZadozerEdovovuz2XpSmR0_98[1] = {
    number(2431, 0.98f),                // XpSmR
};

constexpr PresetStep kZadozerEdovovuz2XpSmR1[1] = {
    number(2431, 1.0f),                 // XpSmR
};

constexpr PresetStep kZadozerEdovovuz2Z10NDRmsBS2_1381679[1] = {
    number(2629, 2.1381679f),           // NDRmsBS RMS block size band 9
};

constexpr PresetStep kZadozerEdovovuz2Z14XpRsLMul1[5] = {
    number(2324, 1.0f),                 // XpRsLMul Punch Multiplier - band 1
    number(2334, 0.0f),                 // XpRsLMul Punch Subtract - band 1
    text(2344, "0.015699999"),          // XpRsLMul Punch rise time - band 1
    number(2354, 2.5f),                 // XpRsLMul Punch spread time multiplier - band 1
    number(2444, 3.5f),                 // XpRsLMul Punch big spike removal - band 1
};

constexpr PresetStep kZadozerEdovovuz2Z15XpRsLMul1[3] = {
    number(2325, 1.0f),                 // XpRsLMul Punch Multiplier - band 2
    number(2335, 0.0f),                 // XpRsLMul Punch Subtract - band 2
    text(2345, "0.0078"),               // XpRsLMul Punch rise time - band 2
};

constexpr PresetStep kZadozerEdovovuz2Z16XpRsLMul2_5[3] = {
    number(2355, 2.5f),                 // XpRsLMul Punch spread time multiplier - band 2
    number(2445, 3.5f),                 // XpRsLMul Punch big spike removal - band 2
    flag(2316, 1),                      // Si2Diff Use Punch detection - band 3
};

constexpr PresetStep kZadozerEdovovuz2Z17XpRsLMul1[3] = {
    number(2326, 1.0f),                 // XpRsLMul Punch Multiplier - band 3
    number(2336, 0.0f),                 // XpRsLMul Punch Subtract - band 3
    text(2346, "0.0062"),               // XpRsLMul Punch rise time - band 3
};

constexpr PresetStep kZadozerEdovovuz2Z18XpRsLMul2_5[3] = {
    number(2356, 2.5f),                 // XpRsLMul Punch spread time multiplier - band 3
    number(2446, 3.5f),                 // XpRsLMul Punch big spike removal - band 3
    flag(2317, 1),                      // Si2Diff Use Punch detection - band 4
};

constexpr PresetStep kZadozerEdovovuz2Z19XpRsLMul1[5] = {
    number(2327, 1.0f),                 // XpRsLMul Punch Multiplier - band 4
    number(2337, 0.0f),                 // XpRsLMul Punch Subtract - band 4
    text(2347, "0.0044"),               // XpRsLMul Punch rise time - band 4
    number(2357, 2.5f),                 // XpRsLMul Punch spread time multiplier - band 4
    number(2447, 3.5f),                 // XpRsLMul Punch big spike removal - band 4
};

constexpr PresetStep kZadozerEdovovuz2Z20XpRsLMul1[3] = {
    number(2328, 1.0f),                 // XpRsLMul Punch Multiplier - band 5
    number(2338, 0.0f),                 // XpRsLMul Punch Subtract - band 5
    text(2348, "0.004"),                // XpRsLMul Punch rise time - band 5
};

constexpr PresetStep kZadozerEdovovuz2Z21XpRsLMul2_5[3] = {
    number(2358, 2.5f),                 // XpRsLMul Punch spread time multiplier - band 5
    number(2448, 3.5f),                 // XpRsLMul Punch big spike removal - band 5
    flag(2319, 1),                      // Si2Diff Use Punch detection - band 6
};

constexpr PresetStep kZadozerEdovovuz2Z22XpRsLMul1[5] = {
    number(2329, 1.0f),                 // XpRsLMul Punch Multiplier - band 6
    number(2339, 0.0f),                 // XpRsLMul Punch Subtract - band 6
    text(2349, "0.0032"),               // XpRsLMul Punch rise time - band 6
    number(2359, 2.3f),                 // XpRsLMul Punch spread time multiplier - band 6
    number(2449, 3.5f),                 // XpRsLMul Punch big spike removal - band 6
};

constexpr PresetStep kZadozerEdovovuz2Z23XpRsLMul1[5] = {
    number(2330, 1.0f),                 // XpRsLMul Punch Multiplier - band 7
    number(2340, 0.0f),                 // XpRsLMul Punch Subtract - band 7
    text(2350, "0.0028"),               // XpRsLMul Punch rise time - band 7
    number(2360, 2.1f),                 // XpRsLMul Punch spread time multiplier - band 7
    number(2450, 3.5f),                 // XpRsLMul Punch big spike removal - band 7
};

constexpr PresetStep kZadozerEdovovuz2Z24XpRsLMul1[5] = {
    number(2331, 1.0f),                 // XpRsLMul Punch Multiplier - band 8
    number(2341, 0.0f),                 // XpRsLMul Punch Subtract - band 8
    text(2351, "0.0024"),               // XpRsLMul Punch rise time - band 8
    number(2361, 1.9f),                 // XpRsLMul Punch spread time multiplier - band 8
    number(2451, 3.3f),                 // XpRsLMul Punch big spike removal - band 8
};

constexpr PresetStep kZadozerEdovovuz2Z25XpRsLMul1[23] = {
    number(2332, 1.0f),                 // XpRsLMul Punch Multiplier - band 9
    number(2342, 0.0f),                 // XpRsLMul Punch Subtract - band 9
    text(2352, "0.0018"),               // XpRsLMul Punch rise time - band 9
    number(2362, 1.7f),                 // XpRsLMul Punch spread time multiplier - band 9
    number(2452, 2.9f),                 // XpRsLMul Punch big spike removal - band 9
    number(2364, 0.15f),                // XpSmL Smooth time Left (dB/ms) - band 1
    number(2374, 0.01f),                // XpSmR Smooth time Right (dB/ms) - band 1
    number(2365, 0.3f),                 // XpSmL Smooth time Left (dB/ms) - band 2
    number(2375, 0.02f),                // XpSmR Smooth time Right (dB/ms) - band 2
    number(2366, 0.4f),                 // XpSmL Smooth time Left (dB/ms) - band 3
    number(2376, 0.03f),                // XpSmR Smooth time Right (dB/ms) - band 3
    number(2367, 0.5f),                 // XpSmL Smooth time Left (dB/ms) - band 4
    number(2377, 0.04f),                // XpSmR Smooth time Right (dB/ms) - band 4
    number(2368, 0.6f),                 // XpSmL Smooth time Left (dB/ms) - band 5
    number(2378, 0.05f),                // XpSmR Smooth time Right (dB/ms) - band 5
    number(2369, 0.7f),                 // XpSmL Smooth time Left (dB/ms) - band 6
    number(2379, 0.06f),                // XpSmR Smooth time Right (dB/ms) - band 6
    number(2370, 0.8f),                 // XpSmL Smooth time Left (dB/ms) - band 7
    number(2380, 0.07f),                // XpSmR Smooth time Right (dB/ms) - band 7
    number(2371, 0.85f),                // XpSmL Smooth time Left (dB/ms) - band 8
    number(2381, 0.08f),                // XpSmR Smooth time Right (dB/ms) - band 8
    number(2372, 0.9f),                 // XpSmL Smooth time Left (dB/ms) - band 9
    number(2382, 0.09f),                // XpSmR Smooth time Right (dB/ms) - band 9
};

constexpr PresetStep kZadozerEdovovuz2Z27NDPkBV1_5678[3] = {
    number(2636, 1.5678f),              // NDPkBV Peak smoothing ms band 6
    number(2646, 160.0f),               // NDPkBS Peak bass detection band 6
    number(2656, 3.0f),                 // NDPkBP Smoothing bass power band 6
};

constexpr PresetStep kZadozerEdovovuz2Z28NDRmsBS2_2237523[1] = {
    number(2627, 2.2237523f),           // NDRmsBS RMS block size band 7
};

constexpr PresetStep kZadozerEdovovuz2Z29NDPkBV1_5678[3] = {
    number(2637, 1.5678f),              // NDPkBV Peak smoothing ms band 7
    number(2647, 160.0f),               // NDPkBS Peak bass detection band 7
    number(2657, 3.0f),                 // NDPkBP Smoothing bass power band 7
};

constexpr PresetStep kZadozerEdovovuz2Z30NDRmsBS2_2040093[1] = {
    number(2628, 2.2040093f),           // NDRmsBS RMS block size band 8
};

constexpr PresetStep kZadozerEdovovuz2Z31NDPkBV1_5678[3] = {
    number(2638, 1.5678f),              // NDPkBV Peak smoothing ms band 8
    number(2648, 160.0f),               // NDPkBS Peak bass detection band 8
    number(2658, 3.0f),                 // NDPkBP Smoothing bass power band 8
};

constexpr PresetStep kZadozerEdovovuz2Z32NDRmsBS2_187468[1] = {
    number(2629, 2.187468f),            // NDRmsBS RMS block size band 9
};

constexpr PresetStep kZadozerEdovovuz2Z33NDPkBV1_5678[3] = {
    number(2639, 1.5678f),              // NDPkBV Peak smoothing ms band 9
    number(2649, 160.0f),               // NDPkBS Peak bass detection band 9
    number(2659, 3.0f),                 // NDPkBP Smoothing bass power band 9
};

constexpr PresetStep kZadozerEdovovuz2Z35XpRsLMul2_6[3] = {
    number(2355, 2.6f),                 // XpRsLMul Punch spread time multiplier - band 2
    number(2445, 3.5f),                 // XpRsLMul Punch big spike removal - band 2
    flag(2316, 1),                      // Si2Diff Use Punch detection - band 3
};

constexpr PresetStep kZadozerEdovovuz2Z36XpRsLMul2_7[3] = {
    number(2356, 2.7f),                 // XpRsLMul Punch spread time multiplier - band 3
    number(2446, 3.5f),                 // XpRsLMul Punch big spike removal - band 3
    flag(2317, 1),                      // Si2Diff Use Punch detection - band 4
};

constexpr PresetStep kZadozerEdovovuz2Z37XpRsLMul2_4[3] = {
    number(2358, 2.4f),                 // XpRsLMul Punch spread time multiplier - band 5
    number(2448, 3.5f),                 // XpRsLMul Punch big spike removal - band 5
    flag(2319, 1),                      // Si2Diff Use Punch detection - band 6
};

constexpr PresetStep kZadozerEdovovuz2Z6NDRmsBS2_5877404[1] = {
    number(2627, 2.5877404f),           // NDRmsBS RMS block size band 7
};

constexpr PresetStep kZadozerEdovovuz2Z8NDRmsBS2_2761297[1] = {
    number(2628, 2.2761297f),           // NDRmsBS RMS block size band 8
};

constexpr PresetStep kZadozerMainMb3EnabOn[2] = {
    flag(2176, 1),                      // Mb3Enab Enabled
    flag(2177, 0),                      // NDDiff Difference
};

constexpr PresetStep kZadozerMb3Steep26[21] = {
    number(2217, 26.0f),                // Mb3Steep
    number(2227, 17.0f),                // Mb3Steep
    number(2762, 0.75f),                // NDFlatV
    number(2208, 1866.4514f),           // Mb3Frq05
    number(2218, 16.0f),                // Mb3Steep
    number(2228, 32.0f),                // Mb3Steep
    number(2763, 0.75f),                // NDFlatV
    number(2209, 6077.707f),            // Mb3Frq06
    number(2219, 23.0f),                // Mb3Steep
    number(2229, 29.0f),                // Mb3Steep
    number(2764, 0.75f),                // NDFlatV
    number(2210, 13907.952f),           // Mb3Frq07
    number(2220, 17.0f),                // Mb3Steep
    number(2230, 23.0f),                // Mb3Steep
    number(2765, 0.75f),                // NDFlatV
    number(2211, 18000.0f),             // Mb3Frq08
    number(2221, 27.0f),                // Mb3Steep
    number(2231, 21.0f),                // Mb3Steep
    number(2766, 0.75f),                // NDFlatV
    number(2212, 21000.0f),             // Mb3Frq09
    number(2222, 23.0f),                // Mb3Steep
};

constexpr PresetStep kZadozerNDChSe0[9] = {
    number(2240, 0.0f),  // NDChSe Channel separation band 7
    text(2250, "Peak"),  // NDDete Detection type band 7
    number(2260, 0.9f),  // NDLook Look-ahead time band 7
    number(2241, 0.0f),  // NDChSe Channel separation band 8
    text(2251, "Peak"),  // NDDete Detection type band 8
    number(2261, 0.7f),  // NDLook Look-ahead time band 8
    number(2242, 0.0f),  // NDChSe Channel separation band 9
    text(2252, "Peak"),  // NDDete Detection type band 9
    number(2262, 0.5f),  // NDLook Look-ahead time band 9
};

constexpr PresetStep kZadozerNDRmsBS10[36] = {
    number(2621, 10.0f),                // NDRmsBS RMS block size band 1
    number(2631, 1.5678f),              // NDPkBV Peak smoothing ms band 1
    number(2641, 160.0f),               // NDPkBS Peak bass detection band 1
    number(2651, 3.0f),                 // NDPkBP Smoothing bass power band 1
    number(2622, 10.0f),                // NDRmsBS RMS block size band 2
    number(2632, 1.5678f),              // NDPkBV Peak smoothing ms band 2
    number(2642, 160.0f),               // NDPkBS Peak bass detection band 2
    number(2652, 3.0f),                 // NDPkBP Smoothing bass power band 2
    number(2623, 10.0f),                // NDRmsBS RMS block size band 3
    number(2633, 1.5678f),              // NDPkBV Peak smoothing ms band 3
    number(2643, 160.0f),               // NDPkBS Peak bass detection band 3
    number(2653, 3.0f),                 // NDPkBP Smoothing bass power band 3
    number(2624, 10.0f),                // NDRmsBS RMS block size band 4
    number(2634, 1.5678f),              // NDPkBV Peak smoothing ms band 4
    number(2644, 160.0f),               // NDPkBS Peak bass detection band 4
    number(2654, 3.0f),                 // NDPkBP Smoothing bass power band 4
    number(2625, 10.0f),                // NDRmsBS RMS block size band 5
    number(2635, 1.5678f),              // NDPkBV Peak smoothing ms band 5
    number(2645, 160.0f),               // NDPkBS Peak bass detection band 5
    number(2655, 3.0f),                 // NDPkBP Smoothing bass power band 5
    number(2626, 10.0f),                // NDRmsBS RMS block size band 6
    number(2636, 1.5678f),              // NDPkBV Peak smoothing ms band 6
    number(2646, 160.0f),               // NDPkBS Peak bass detection band 6
    number(2656, 3.0f),                 // NDPkBP Smoothing bass power band 6
    number(2627, 10.0f),                // NDRmsBS RMS block size band 7
    number(2637, 1.5678f),              // NDPkBV Peak smoothing ms band 7
    number(2647, 160.0f),               // NDPkBS Peak bass detection band 7
    number(2657, 3.0f),                 // NDPkBP Smoothing bass power band 7
    number(2628, 10.0f),                // NDRmsBS RMS block size band 8
    number(2638, 1.5678f),              // NDPkBV Peak smoothing ms band 8
    number(2648, 160.0f),               // NDPkBS Peak bass detection band 8
    number(2658, 3.0f),                 // NDPkBP Smoothing bass power band 8
    number(2629, 10.0f),                // NDRmsBS RMS block size band 9
    number(2639, 1.5678f),              // NDPkBV Peak smoothing ms band 9
    number(2649, 160.0f),               // NDPkBS Peak bass detection band 9
    number(2659, 3.0f),                 // NDPkBP Smoothing bass power band 9
};

constexpr PresetStep kZadozerXpDetct0XpFoll6_0473eMinus05[51] = {
    number(2334, 0.26644975f),          // XpRsLMul Punch Subtract - band 1
    text(2344, "0.029999999"),          // XpRsLMul Punch rise time - band 1
    number(2354, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 1
    number(2444, 5.0f),                 // XpRsLMul Punch big spike removal - band 1
    flag(2315, 1),                      // Si2Diff Use Punch detection - band 2
    number(2325, 0.81f),                // XpRsLMul Punch Multiplier - band 2
    number(2335, 0.26644972f),          // XpRsLMul Punch Subtract - band 2
    text(2345, "0.017200001"),          // XpRsLMul Punch rise time - band 2
    number(2355, 1.9f),                 // XpRsLMul Punch spread time multiplier - band 2
    number(2445, 5.0f),                 // XpRsLMul Punch big spike removal - band 2
    flag(2316, 1),                      // Si2Diff Use Punch detection - band 3
    number(2326, 0.81f),                // XpRsLMul Punch Multiplier - band 3
    number(2336, 0.26644966f),          // XpRsLMul Punch Subtract - band 3
    text(2346, "0.0096"),               // XpRsLMul Punch rise time - band 3
    number(2356, 1.3f),                 // XpRsLMul Punch spread time multiplier - band 3
    number(2446, 5.0f),                 // XpRsLMul Punch big spike removal - band 3
    flag(2317, 1),                      // Si2Diff Use Punch detection - band 4
    number(2327, 0.81f),                // XpRsLMul Punch Multiplier - band 4
    number(2337, 0.26644966f),          // XpRsLMul Punch Subtract - band 4
    text(2347, "0.0056"),               // XpRsLMul Punch rise time - band 4
    number(2357, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 4
    number(2447, 5.0f),                 // XpRsLMul Punch big spike removal - band 4
    flag(2318, 1),                      // Si2Diff Use Punch detection - band 5
    number(2328, 0.81f),                // XpRsLMul Punch Multiplier - band 5
    number(2338, 0.26644975f),          // XpRsLMul Punch Subtract - band 5
    text(2348, "0.0032"),               // XpRsLMul Punch rise time - band 5
    number(2358, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 5
    number(2448, 5.0f),                 // XpRsLMul Punch big spike removal - band 5
    flag(2319, 1),                      // Si2Diff Use Punch detection - band 6
    number(2329, 0.81f),                // XpRsLMul Punch Multiplier - band 6
    number(2339, 0.26644975f),          // XpRsLMul Punch Subtract - band 6
    text(2349, "0.0028"),               // XpRsLMul Punch rise time - band 6
    number(2359, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 6
    number(2449, 5.0f),                 // XpRsLMul Punch big spike removal - band 6
    flag(2320, 1),                      // Si2Diff Use Punch detection - band 7
    number(2330, 0.81f),                // XpRsLMul Punch Multiplier - band 7
    number(2340, 0.26644972f),          // XpRsLMul Punch Subtract - band 7
    text(2350, "0.0012"),               // XpRsLMul Punch rise time - band 7
    number(2360, 1.0f),                 // XpRsLMul Punch spread time multiplier - band 7
    number(2450, 5.0f),                 // XpRsLMul Punch big spike removal - band 7
    flag(2321, 1),                      // Si2Diff Use Punch detection - band 8
    number(2331, 0.81f),                // XpRsLMul Punch Multiplier - band 8
    number(2341, 0.26644972f),          // XpRsLMul Punch Subtract - band 8
    text(2351, "0.0004"),               // XpRsLMul Punch rise time - band 8
    number(2361, 1.5f),                 // XpRsLMul Punch spread time multiplier - band 8
    number(2451, 4.0f),                 // XpRsLMul Punch big spike removal - band 8
    flag(2322, 1),                      // Si2Diff Use Punch detection - band 9
    number(2332, 0.81f),                // XpRsLMul Punch Multiplier - band 9
    number(2342, 0.26644975f),          // XpRsLMul Punch Subtract - band 9
    text(2352, "0.0001"),               // XpRsLMul Punch rise time - band 9
    number(2362, 2.0f),                 // XpRsLMul Punch spread time multiplier - band 9
};

constexpr PresetStep kZadozerXpFoll1eMinus05XpRsLMul1[18] = {
    number(2442, 1e-05f),  // XpFoll Follow speed - band 9
    number(2412, 0.4f),  // XpSmR New method Multiply - band 9
    number(2422, 0.5f),  // XpSmR New method Subtract - band 9
    number(2432, 1.0f),  // XpSmR New method Max - band 9
    flag(2314, 1),  // Si2Diff Use Punch detection - band 1
    number(2324, 1.0f),  // XpRsLMul Punch Multiplier - band 1
    number(2334, 0.0f),  // XpRsLMul Punch Subtract - band 1
    text(2344, "0.015699999"),  // XpRsLMul Punch rise time - band 1
    number(2354, 2.5f),  // XpRsLMul Punch spread time multiplier - band 1
    number(2444, 3.5f),  // XpRsLMul Punch big spike removal - band 1
    flag(2315, 1),  // Si2Diff Use Punch detection - band 2
    number(2325, 1.0f),  // XpRsLMul Punch Multiplier - band 2
    number(2335, 0.0f),  // XpRsLMul Punch Subtract - band 2
    text(2345, "0.0078"),  // XpRsLMul Punch rise time - band 2
    number(2355, 2.6f),  // XpRsLMul Punch spread time multiplier - band 2
    number(2445, 3.5f),  // XpRsLMul Punch big spike removal - band 2
    flag(2316, 1),  // Si2Diff Use Punch detection - band 3
    number(2326, 1.0f),  // XpRsLMul Punch Multiplier - band 3
};

constexpr PresetStep kZadozerXpFoll1eMinus05XpRsLMul1_05[18] = {
    number(2442, 1e-05f),  // XpFoll Follow speed - band 9
    number(2412, 0.4f),  // XpSmR New method Multiply - band 9
    number(2422, 0.5f),  // XpSmR New method Subtract - band 9
    number(2432, 1.0f),  // XpSmR New method Max - band 9
    flag(2314, 1),  // Si2Diff Use Punch detection - band 1
    number(2324, 1.0f),  // XpRsLMul Punch Multiplier - band 1
    number(2334, 0.0f),  // XpRsLMul Punch Subtract - band 1
    text(2344, "0.015699999"),  // XpRsLMul Punch rise time - band 1
    number(2354, 2.5f),  // XpRsLMul Punch spread time multiplier - band 1
    number(2444, 3.5f),  // XpRsLMul Punch big spike removal - band 1
    flag(2315, 1),  // Si2Diff Use Punch detection - band 2
    number(2325, 1.05f),  // XpRsLMul Punch Multiplier - band 2
    number(2335, 0.0f),  // XpRsLMul Punch Subtract - band 2
    text(2345, "0.0078"),  // XpRsLMul Punch rise time - band 2
    number(2355, 2.6f),  // XpRsLMul Punch spread time multiplier - band 2
    number(2445, 3.5f),  // XpRsLMul Punch big spike removal - band 2
    flag(2316, 1),  // Si2Diff Use Punch detection - band 3
    number(2326, 1.05f),  // XpRsLMul Punch Multiplier - band 3
};

constexpr PresetStep kZadozerXpRsLMul0[13] = {
    number(2336, 0.0f),  // XpRsLMul Punch Subtract - band 3
    text(2346, "0.0077"),  // XpRsLMul Punch rise time - band 3
    number(2356, 2.7f),  // XpRsLMul Punch spread time multiplier - band 3
    number(2446, 3.5f),  // XpRsLMul Punch big spike removal - band 3
    flag(2317, 1),  // Si2Diff Use Punch detection - band 4
    number(2327, 1.0f),  // XpRsLMul Punch Multiplier - band 4
    number(2337, 0.0f),  // XpRsLMul Punch Subtract - band 4
    text(2347, "0.0044"),  // XpRsLMul Punch rise time - band 4
    number(2357, 2.5f),  // XpRsLMul Punch spread time multiplier - band 4
    number(2447, 3.5f),  // XpRsLMul Punch big spike removal - band 4
    flag(2318, 1),  // Si2Diff Use Punch detection - band 5
    number(2328, 1.03f),  // XpRsLMul Punch Multiplier - band 5
    number(2338, 0.0f),  // XpRsLMul Punch Subtract - band 5
};

constexpr PresetStep kZadozerXpSmL0_85Mb3Frq04725_80695[16] = {
    number(2371, 0.85f),  // XpSmL Smooth time Left (dB/ms) - band 8
    number(2381, 0.08f),  // XpSmR Smooth time Right (dB/ms) - band 8
    number(2372, 0.9f),  // XpSmL Smooth time Left (dB/ms) - band 9
    number(2382, 0.09f),  // XpSmR Smooth time Right (dB/ms) - band 9
    number(2204, 46.30255f),  // Mb3Frq01 Center frequency band 1
    number(2224, 12.0f),  // Mb3Steep Steepness right band 1
    number(2759, 0.75f),  // NDFlatV Flat band tops value band 1
    number(2205, 91.47525f),  // Mb3Frq02 Center frequency band 2
    number(2215, 6.0f),  // Mb3Steep Steepness left band 2
    number(2225, 16.0f),  // Mb3Steep Steepness right band 2
    number(2760, 0.75f),  // NDFlatV Flat band tops value band 2
    number(2206, 196.64749f),  // Mb3Frq03 Center frequency band 3
    number(2216, 14.0f),  // Mb3Steep Steepness left band 3
    number(2226, 25.0f),  // Mb3Steep Steepness right band 3
    number(2761, 0.75f),  // NDFlatV Flat band tops value band 3
    number(2207, 725.80695f),  // Mb3Frq04 Center frequency band 4
};

constexpr PresetStep kZadozerXpSmL0_85Mb3Frq04763_4188[16] = {
    number(2371, 0.85f),  // XpSmL Smooth time Left (dB/ms) - band 8
    number(2381, 0.08f),  // XpSmR Smooth time Right (dB/ms) - band 8
    number(2372, 0.9f),  // XpSmL Smooth time Left (dB/ms) - band 9
    number(2382, 0.09f),  // XpSmR Smooth time Right (dB/ms) - band 9
    number(2204, 46.30255f),  // Mb3Frq01 Center frequency band 1
    number(2224, 12.0f),  // Mb3Steep Steepness right band 1
    number(2759, 0.75f),  // NDFlatV Flat band tops value band 1
    number(2205, 91.47525f),  // Mb3Frq02 Center frequency band 2
    number(2215, 6.0f),  // Mb3Steep Steepness left band 2
    number(2225, 16.0f),  // Mb3Steep Steepness right band 2
    number(2760, 0.75f),  // NDFlatV Flat band tops value band 2
    number(2206, 196.64749f),  // Mb3Frq03 Center frequency band 3
    number(2216, 14.0f),  // Mb3Steep Steepness left band 3
    number(2226, 25.0f),  // Mb3Steep Steepness right band 3
    number(2761, 0.75f),  // NDFlatV Flat band tops value band 3
    number(2207, 763.4188f),  // Mb3Frq04 Center frequency band 4
};

constexpr PresetStep kZadozerXpSmR0_4XpSmR0_98[11] = {
    number(2409, 0.4f),  // XpSmR New method Multiply - band 6
    number(2419, 0.1f),  // XpSmR New method Subtract - band 6
    number(2429, 1.0f),  // XpSmR New method Max - band 6
    number(2440, 1e-05f),  // XpFoll Follow speed - band 7
    number(2410, 0.4f),  // XpSmR New method Multiply - band 7
    number(2420, 0.13f),  // XpSmR New method Subtract - band 7
    number(2430, 1.0f),  // XpSmR New method Max - band 7
    number(2441, 1e-05f),  // XpFoll Follow speed - band 8
    number(2411, 0.4f),  // XpSmR New method Multiply - band 8
    number(2421, 0.33f),  // XpSmR New method Subtract - band 8
    number(2431, 0.98f),  // XpSmR New method Max - band 8
};

constexpr PresetStep kZadozerXpSmR0_4XpSmR1[11] = {
    number(2409, 0.4f),  // XpSmR New method Multiply - band 6
    number(2419, 0.1f),  // XpSmR New method Subtract - band 6
    number(2429, 1.0f),  // XpSmR New method Max - band 6
    number(2440, 1e-05f),  // XpFoll Follow speed - band 7
    number(2410, 0.4f),  // XpSmR New method Multiply - band 7
    number(2420, 0.13f),  // XpSmR New method Subtract - band 7
    number(2430, 1.0f),  // XpSmR New method Max - band 7
    number(2441, 1e-05f),  // XpFoll Follow speed - band 8
    number(2411, 0.4f),  // XpSmR New method Multiply - band 8
    number(2421, 0.33f),  // XpSmR New method Subtract - band 8
    number(2431, 1.0f),  // XpSmR New method Max - band 8
};

}  // namespace vantrel::body_tables
