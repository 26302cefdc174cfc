// The bodies of five BS412 presets of the FM Europe category (0x2011,
// 0x2010, 0x1005, 0x16001, 0x15001), which stand inside the dispatcher. All
// five are built on one list of 292 settings, from the FM transmitter, BS412
// and levels through the input repair, the compressors, stereo, the
// ten-band multiband compressor, the output filter, bass boost and phase
// rotator to the final limiter and the extra loudness settings:
//   0x2011, 0x1005  the list as it is;
//   0x2010          the bass delay clipping after the deep bass clip level,
//                   and the distortion protection switch at the end;
//   0x16001         no MPX oversampling mode (it keeps the mode it had),
//                   and at the end the Ruriravuvo switch (off) and its
//                   output level (0.91). A settings file shows none of the
//                   three: the mode and the level are not saved, and the
//                   switch is off as 0x1005 leaves it. So its export
//                   differs from that of 0x1005 only in the strict bass
//                   clip level (0.94 against 0.79) and in the fallback
//                   level computed from it;
//   0x15001         the RDS encoder switch in place of the pilot volume, the
//                   MP3 declipping switch, the pre compressor's side-chain
//                   curve, the post AGC compressor, the equaliser and the
//                   nine-band Multiband Compressor 3, the Singleband
//                   Compressor 2, the bass delay clipping and the distortion
//                   protection switch.
// The settings the preset tables give for these bodies are marked kGiven.
// They leave the other values open: those are marked kChosen and are the
// values of preset 0x7001, whose body sets these sections in this very order
// (0x15001 has its whole layout but for the RDS encoder switch and the
// MPX oversampling mode), all but those two: the oversampling mode takes the
// "Always" of 0x2011, the RDS encoder switch of 0x15001 is off as the reset
// leaves it. Bodies 0x2011, 0x1005 and
// 0x16001 end with the computed bass delay fallback level (the post-step
// kHalfwayFallbackClip).

#include "presets/body_tables.h"
#include "presets/shared_curves.h"

namespace vantrel::body_tables {

namespace {

using namespace preset_steps;
using namespace curve_rows;

constexpr PresetStep kFmTransmitter_2011[] = {
    flag(109, 1, kGiven),  // FmEnab
    flag(110, 1, kGiven),  // FmPreOn
    text(111, "50", kGiven),  // FmPreTm
    number(115, 9.0f, kGiven),  // FmPilVol
    number(116, 4.549999f, kGiven),  // FmRdsVol
    number(159, 1.06f, kGiven),  // FmOverdr
    text(161, "Always", kGiven),  // FmMpxOv
};

constexpr PresetStep kBs412Level_2011[] = {
    flag(422, 0, kGiven),  // B412On
    number(424, 1.0f, kGiven),  // B412Amp
    number(425, 0.0f, kChosen),  // B412Tar
    number(454, 75.0f, kChosen),  // B412Dev
    number(426, 2.75f, kChosen),  // B412Dyn
};

constexpr PresetStep kBs412Speeds[] = {
    number(450, 0.000022565f, kChosen),  // 412Up
    number(451, 0.000252777f, kChosen),  // 412Down
    number(452, 1.5f, kChosen),  // 412RPA
};

constexpr PresetStep kBs412Shape[] = {
    number(430, 3.0f, kChosen),  // B412Dow
    number(427, 1.0f, kChosen),  // B412DeE
    number(428, 1.0f, kChosen),  // B412DeB
    number(429, 0.0f, kChosen),  // B412DeBP
    number(453, 0.15f, kChosen),  // B412Head
};

constexpr PresetStep kCommonLevels[] = {
    number(6, 10.0f, kChosen),  // MainPreA
    number(7, 1.0f, kChosen),  // MainPosA
    flag(540, 1, kChosen),  // MainPosL
};

constexpr PresetStep kDeclipperSwitches[] = {
    flag(351, 1, kChosen),  // DcEnable
    flag(356, 1, kChosen),  // DcAnalog
};

constexpr PresetStep kDeclipper[] = {
    number(353, 1.0f, kChosen),  // DcMp3Smp
    number(352, 0.925f, kChosen),  // DcMp3Mar
    flag(367, 1, kChosen),  // DcTiltOn
    flag(363, 1, kChosen),  // DcChkTil
    number(366, 0.0f, kChosen),  // DcTilDef
    number(368, -0.25f, kChosen),  // DcTilMin
    number(369, 0.25f, kChosen),  // DcTilMax
    number(375, 0.027777778f, kChosen),  // DcTilMov
    number(354, 25.0f, kChosen),  // DcQual
    number(355, 0.87f, kChosen),  // DcStepRd
    number(358, 0.11f, kChosen),  // DcMaxDis
    flag(365, 0, kChosen),  // DcForHi
    number(357, 4.0f, kChosen),  // DcMaxPk
    number(386, 1.0f, kChosen),  // DcIncStr
    number(387, 1.25f, kChosen),  // DcIncTxt
    number(359, 0.97f, kChosen),  // DcMarDef
    number(360, 0.8f, kChosen),  // DcMarLik
    flag(376, 1, kChosen),  // DcDynLik
    number(361, 0.67f, kChosen),  // DcMarMay
    flag(377, 1, kChosen),  // DcDynMay
    number(362, 4090.0f, kChosen),  // DcNotBel
    number(364, 0.2f, kChosen),  // DcStrMar
    flag(381, 1, kChosen),  // DcShoMOn
    number(380, 0.2f, kChosen),  // DcShoMar
    number(373, 0.1f, kChosen),  // DcLMIgnL
    number(374, 0.4f, kChosen),  // DcLMIgnS
    text(371, "3", kChosen),  // DcIfType
    number(372, 0.92f, kChosen),  // DcIfMar
    flag(370, 0, kChosen),  // DcChkSym
    number(382, 0.5f, kChosen),  // DcVeiNDw
    number(383, 1.0f, kChosen),  // DcVeiSDw
    number(384, 1.5f, kChosen),  // DcVeiS2N
    number(385, 0.9f, kChosen),  // DcVeiMar
};

constexpr PresetStep kNoiseGate[] = {
    flag(11, 1, kChosen),  // NoisEnab
    flag(12, 0, kChosen),  // NoisDiff
    number(13, 0.93084276f, kChosen),  // NoisLevl
    number(218, 1.0f, kChosen),  // NoisLvl1
    number(219, 1.0f, kChosen),  // NoisLvl2
    number(220, 1.0f, kChosen),  // NoisLvl3
    number(221, 1.0f, kChosen),  // NoisLvl4
    number(222, 1.0f, kChosen),  // NoisLvl5
    number(223, 1.0f, kChosen),  // NoisLvl6
    number(224, 1.1078262f, kChosen),  // NoisLvl7
};

constexpr PresetStep kFmHiss[] = {
    flag(313, 0, kChosen),  // FmHiEnab
    flag(314, 0, kChosen),  // FmHiDiff
    number(315, 25.0f, kChosen),  // FmHiMed
    number(316, 2.0f, kChosen),  // FmHiMMul
    number(317, 150.0f, kChosen),  // FmHiRed
    number(318, 2.5f, kChosen),  // FmHiHist
    number(319, 7.5f, kChosen),  // FmHiHiMe
};

constexpr PresetStep kPreCompressor[] = {
    flag(25, 1, kChosen),  // AgEnable
    flag(26, 0, kChosen),  // AgDiff
    number(27, 33305.008f, kChosen),  // AgTarget
    flag(330, 1, kChosen),  // AgGateBf
    number(274, 512.0f, kChosen),  // AgGate
    number(432, 1.75f, kChosen),  // AgJmpTr
    number(433, 0.75f, kChosen),  // AgJmpSt
    number(444, 0.15f, kChosen),  // AgLoudVo
    flag(276, 0, kChosen),  // Ag1770Hd
    flag(337, 0, kChosen),  // Ag1770Bs
    flag(431, 1, kChosen),  // AgBS412
    number(350, 0.0f, kChosen),  // AgStart
    number(338, 0.0f, kChosen),  // AgUpPush
    number(254, 3.0f, kChosen),  // AgBands
    number(29, 0.000002096f, kChosen),  // AgUp_B01
    number(31, 0.000277957f, kChosen),  // AgDn_B01
    number(256, 1.3f, kChosen),  // AgRmPA1
    number(30, 0.000002061f, kChosen),  // AgUp_B03
    number(32, 0.000276211f, kChosen),  // AgDn_B03
    number(378, 1.3f, kChosen),  // AgRmPA2
    number(277, 0.3f, kChosen),  // AgChSep
    flag(339, 1, kChosen),  // AgRmPMo
    number(255, 0.65f, kChosen),  // AgRelHi
    number(270, 3.0f, kChosen),  // AgRelMHi
    number(291, 0.5f, kChosen),  // AgBasLcS
    number(271, 0.33f, kChosen),  // AgReVHi
};

constexpr PresetStep kPreCompressorBass[] = {
    flag(340, 1, kChosen),  // AbEnab
    number(341, 1.01f, kChosen),  // AbRelMax
    number(342, 0.000050304f, kChosen),  // AbUp
    number(343, 0.00214576f, kChosen),  // AbDn
    number(344, 1.0f, kChosen),  // AbRmPA
};

constexpr PresetStep kStereo[] = {
    flag(14, 1, kChosen),  // StEnable
    flag(225, 0, kChosen),  // StAzimEn
    number(17, 60.0f, kChosen),  // StAzLim
    number(18, 0.2f, kChosen),  // StAzSpd
    flag(227, 1, kChosen),  // StBoosEn
    flag(242, 1, kChosen),  // StBoRevb
    flag(231, 1, kChosen),  // StBoAbov
    number(228, 3.98f, kChosen),  // StBoStr
    number(229, 2.49f, kChosen),  // StBoMxIn
    number(230, 1.0f, kChosen),  // StBoMxIn
    flag(226, 0, kChosen),  // StImagEn
    flag(15, 0, kChosen),  // StImDiff
    flag(16, 0, kChosen),  // StImCBas
    number(23, 0.0f, kChosen),  // StImPhas
    number(19, 1.0f, kChosen),  // StImPhas
    number(22, 1.0f, kChosen),  // StImWidt
    number(21, 1.0f, kChosen),  // StImMxPh
    number(20, 1.0f, kChosen),  // StImLim
    number(24, 0.0f, kChosen),  // StImStSt
};

constexpr PresetStep kChannelDelay[] = {
    flag(543, 0, kChosen),  // StAzFake
    number(97, 0.0f, kChosen),  // StAzChan
};

constexpr PresetStep kMultibandCompressor[] = {
    flag(33, 1, kChosen),  // MbEnable
    flag(34, 0, kChosen),  // MbDiff
    flag(91, 0, kChosen),  // MbEnEq
    flag(92, 1, kChosen),  // MbEnEqBf
    flag(90, 1, kChosen),  // MbEnClip
    number(85, 1.0f, kChosen),  // MbComLim
    flag(290, 0, kChosen),  // MbFlat
    number(405, 1.0f, kChosen),  // MbVoicPr
    number(455, 4.0f, kChosen),  // MbVoicB1
    number(456, 7.0f, kChosen),  // MbVoicB2
    number(406, 0.0f, kChosen),  // MbLckB12
    flag(334, 1, kChosen),  // MbSteeOn
    number(331, 0.3f, kChosen),  // MbSteep
    flag(87, 0, kChosen),  // MbPost
    flag(88, 0, kChosen),  // MbLinkAt
    flag(89, 0, kChosen),  // MbLinkDc
    number(93, 1.0f, kChosen),  // MbFiMax
    number(94, 0.0007f, kChosen),  // MbFiDow
    number(95, 2.5f, kChosen),  // MbFiClp
    number(320, 43.066406f, kChosen),   // MbFrqB01
    number(75, 1.0f, kChosen),          // MbEquB01
    number(35, 6270.0f, kChosen),       // MbMaxB01
    number(45, 0.00005f, kChosen),      // MbUp_B01
    number(55, 0.0001f, kChosen),       // MbDowB01
    number(65, 2.75f, kChosen),         // MbClpB01
    number(321, 86.13281f, kChosen),    // MbFrqB02
    number(76, 1.0f, kChosen),          // MbEquB02
    number(36, 7290.0f, kChosen),       // MbMaxB02
    number(46, 0.00005f, kChosen),      // MbUp_B02
    number(56, 0.0002f, kChosen),       // MbDowB02
    number(66, 3.0f, kChosen),          // MbClpB02
    number(322, 172.26562f, kChosen),   // MbFrqB03
    number(77, 1.0f, kChosen),          // MbEquB03
    number(37, 7290.0f, kChosen),       // MbMaxB03
    number(47, 0.00005f, kChosen),      // MbUp_B03
    number(57, 0.0003f, kChosen),       // MbDowB03
    number(67, 2.75f, kChosen),         // MbClpB03
    number(323, 344.53125f, kChosen),   // MbFrqB04
    number(78, 1.0f, kChosen),          // MbEquB04
    number(38, 7120.0f, kChosen),       // MbMaxB04
    number(48, 0.00005f, kChosen),      // MbUp_B04
    number(58, 0.0004f, kChosen),       // MbDowB04
    number(68, 2.5f, kChosen),          // MbClpB04
    number(324, 689.0625f, kChosen),    // MbFrqB05
    number(79, 1.0f, kChosen),          // MbEquB05
    number(39, 7120.0f, kChosen),       // MbMaxB05
    number(49, 0.00005f, kChosen),      // MbUp_B05
    number(59, 0.0004f, kChosen),       // MbDowB05
    number(69, 2.25f, kChosen),         // MbClpB05
    number(325, 1378.125f, kChosen),    // MbFrqB06
    number(80, 1.0f, kChosen),          // MbEquB06
    number(40, 6780.0f, kChosen),       // MbMaxB06
    number(50, 0.00005f, kChosen),      // MbUp_B06
    number(60, 0.0004f, kChosen),       // MbDowB06
    number(70, 2.0f, kChosen),          // MbClpB06
    number(326, 2756.25f, kChosen),     // MbFrqB07
    number(81, 1.0f, kChosen),          // MbEquB07
    number(41, 5420.0f, kChosen),       // MbMaxB07
    number(51, 0.00005f, kChosen),      // MbUp_B07
    number(61, 0.0004f, kChosen),       // MbDowB07
    number(71, 1.8f, kChosen),          // MbClpB07
    number(327, 5512.5f, kChosen),      // MbFrqB08
    number(82, 1.22f, kChosen),         // MbEquB08
    number(42, 7012.0f, kChosen),       // MbMaxB08
    number(52, 0.00005f, kChosen),      // MbUp_B08
    number(62, 0.0004f, kChosen),       // MbDowB08
    number(72, 1.6f, kChosen),          // MbClpB08
    number(328, 10000.0f, kChosen),     // MbFrqB09
    number(83, 1.32f, kChosen),         // MbEquB09
    number(43, 8391.0f, kChosen),       // MbMaxB09
    number(53, 0.00005f, kChosen),      // MbUp_B09
    number(63, 0.0004f, kChosen),       // MbDowB09
    number(73, 1.5f, kChosen),          // MbClpB09
    number(329, 15000.0f, kChosen),  // MbFrqB10
    number(84, 1.29f, kChosen),  // MbEquB10
    number(44, 10000.0f, kChosen),  // MbMaxB10
    number(54, 0.00005f, kChosen),  // MbUp_B10
    number(64, 0.0004f, kChosen),  // MbDowB10
    number(74, 1.4f, kChosen),  // MbClpB10
};

constexpr PresetStep kOutputFilter[] = {
    flag(98, 1, kChosen),  // BpEnable
    number(100, 30.0f, kChosen),  // BpHigFrq
    text(243, "Auto", kChosen),  // BpPlMode
    text(379, "6", kChosen),  // BpPlOrd
    flag(407, 1, kChosen),  // BpPost
    flag(408, 1, kChosen),  // BpPost
    number(99, 17219.0f, kChosen),  // BpLowFrq
};

constexpr PresetStep kBassBoost[] = {
    flag(244, 1, kChosen),  // BbEnable
    flag(245, 0, kChosen),  // BbDiff
    number(529, 1.52f, kChosen),  // BbStren
    number(247, 70.0f, kChosen),  // BbFrq1
    number(248, 120.0f, kChosen),  // BbFrq2
    number(249, 120.0f, kChosen),  // BbHFrq1
    number(250, 250.0f, kChosen),  // BbHFrq2
    flag(252, 1, kChosen),  // BbClpRel
    number(251, 1.5f, kChosen),  // BbClp
    flag(253, 1, kChosen),  // BbPreLou
};

constexpr PresetStep kPhaseRotator[] = {
    flag(257, 1, kChosen),  // PrEnable
    number(258, 700.0f, kChosen),  // PrFrq
    number(259, 1400.0f, kChosen),  // PrSpd
    number(260, 4.0f, kChosen),  // PrRot
    number(261, 0.98f, kChosen),  // PrSmoot
    number(332, 112.0f, kChosen),  // MbIBack
    number(333, 20.0f, kChosen),  // MbIAhead
};

constexpr PresetStep kSinglebandCompressor[] = {
    flag(281, 0, kChosen),  // SiEnab
    flag(282, 0, kChosen),  // SiDiff
    flag(287, 1, kChosen),  // SiAgc
    number(283, 1.5f, kChosen),  // SiMaxVol
    number(284, 0.004095f, kChosen),  // SiUpSp
    number(285, 0.000539601f, kChosen),  // SiDownSp
    number(286, 0.0f, kChosen),  // SiCoLi
    number(288, 25000.0f, kChosen),  // SiAgMaxV
    number(447, 0.000007f, kChosen),  // SiAgUpSp
    number(448, 0.000241506f, kChosen),  // SiAgDnSp
    number(289, 1.5f, kChosen),  // SiRmPA1
};

constexpr PresetStep kHardLimit[] = {
    flag(10, 1, kChosen),  // HaEnab
};

constexpr PresetStep kLossyOptimization[] = {
    flag(278, 0, kChosen),  // LoEnab
    number(279, 15.0f, kChosen),  // LoTime
};

constexpr PresetStep kFinalLimiter[] = {
    flag(105, 1, kChosen),  // FiLiEnab
    flag(106, 0, kChosen),  // FiLiDiff
    number(107, 0.74f, kChosen),  // FiLiAmp
    flag(206, 0, kChosen),  // FiLiLoCp
    flag(204, 0, kChosen),  // FiLiPrOn
    number(205, 1.75f, kChosen),  // FiLiPrAm
};

constexpr PresetStep kExtraLoudness[] = {
    flag(539, 1, kChosen),  // LdEnab
    number(8, 3.81f, kChosen),  // LdVal
    flag(349, 0, kChosen),  // OvEnab
    number(441, 0.4f, kChosen),  // LdBsShSt
    number(442, 160.0f, kChosen),  // LdBsShFr
    flag(262, 0, kChosen),  // LdBsDc
    flag(212, 0, kChosen),  // LdBsPrEn
    flag(213, 0, kChosen),  // LdBsPr2S
    number(214, 140.0f, kChosen),  // LdBsFilt
    number(215, 0.0f, kChosen),  // LdBsShap
    number(419, 131072.0f, kChosen),  // LdHiDees
    number(468, 0.25f, kChosen),  // LdHiDeSl
    flag(436, 0, kChosen),  // LdGapAlw
    flag(437, 0, kChosen),  // LdGapAHq
    flag(438, 1, kChosen),  // LdGapPre
    flag(439, 1, kChosen),  // LdGapPHq
    number(397, 8.0f, kChosen),  // LdQual
    flag(389, 0, kChosen),  // LdOverLq
    flag(404, 1, kChosen),  // LdOverLq
    number(280, 0.12f, kChosen),  // LdRefl
    flag(420, 1, kChosen),  // LdBsEnab
    number(409, 4.0f, kChosen),  // LdBsClSt
    number(395, 80.0f, kChosen),  // LdBsClF1
    number(396, 220.0f, kChosen),  // LdBsClF2
};

constexpr PresetStep kBassClipping_2011[] = {
    number(311, 0.84f, kGiven),  // LdBsClSt
    number(294, 0.71f, kChosen),  // LdBsClDy
};

constexpr PresetStep kExtraLoudnessTail[] = {
    number(394, 1.5f, kChosen),  // LdSensMi
    number(449, 1.0f, kChosen),  // LdSensHi
    number(398, 4.0f, kChosen),  // LdSmooW
    number(399, 0.3f, kChosen),  // LdSmooSt
    number(400, 0.01f, kChosen),  // LdHiDiAl
    number(410, 3.0f, kChosen),  // LdBsClSt
    number(443, 0.075f, kChosen),  // LdHiPrio
    flag(440, 1, kChosen),  // LdAsymBs
    number(465, 2.0f, kChosen),  // LdAirSho
    number(466, 0.0f, kChosen),  // LdAirLon
    number(467, 0.5f, kChosen),  // LdAirSen
    number(445, 0.2f, kChosen),  // LdTimeSh
    number(446, 0.2f, kChosen),  // LdTimeMi
    number(312, 0.0f, kChosen),  // LdDisBs
    number(292, 0.0f, kChosen),  // LdDisMi
    number(411, 0.0f, kChosen),  // LdDisHi
};

constexpr PresetStep kFmTransmitter_2010_1005[] = {
    flag(109, 1, kChosen),  // FmEnab
    flag(110, 1, kChosen),  // FmPreOn
    text(111, "75", kChosen),  // FmPreTm
    number(115, 8.08f, kChosen),  // FmPilVol
    number(116, 4.5f, kChosen),  // FmRdsVol
    number(159, 1.0f, kChosen),  // FmOverdr
    text(161, "Always", kChosen),  // FmMpxOv
};

constexpr PresetStep kBs412Level_2010_1005_16001_15001[] = {
    flag(422, 0, kChosen),  // B412On
    number(424, 1.0f, kChosen),  // B412Amp
    number(425, 0.0f, kChosen),  // B412Tar
    number(454, 75.0f, kChosen),  // B412Dev
    number(426, 2.75f, kChosen),  // B412Dyn
};

constexpr PresetStep kBassClipping_2010_15001[] = {
    number(311, 0.91f, kChosen),  // LdBsClSt
    number(294, 0.71f, kChosen),  // LdBsClDy
};

constexpr PresetStep kBassDelay_2010[] = {
    number(545, 0.033f, kGiven),  // LdBsDely
    number(546, 0.95f, kGiven),  // LdBsDeMx
    number(547, 20.0f, kGiven),  // LdBsDeRs
};

constexpr PresetStep kDistortionProtection[] = {
    flag(548, 1, kGiven),  // LdDisPr
};

constexpr PresetStep kBassClipping_1005[] = {
    number(311, 0.79f, kGiven),  // LdBsClSt
    number(294, 0.71f, kChosen),  // LdBsClDy
};

constexpr PresetStep kFmTransmitter_16001[] = {
    flag(109, 1, kChosen),  // FmEnab
    flag(110, 1, kChosen),  // FmPreOn
    text(111, "75", kChosen),  // FmPreTm
    number(115, 8.08f, kChosen),  // FmPilVol
    number(116, 4.5f, kChosen),  // FmRdsVol
    number(159, 1.0f, kChosen),  // FmOverdr
};

constexpr PresetStep kBassClipping_16001[] = {
    number(311, 0.94f, kGiven),  // LdBsClSt
    number(294, 0.71f, kChosen),  // LdBsClDy
};

constexpr PresetStep kRuriravuvo[] = {
    flag(434, 0, kGiven),  // LdDivezo
    number(435, 0.91f, kGiven),  // LdStokLv
};

constexpr PresetStep kFmTransmitter_15001[] = {
    flag(109, 1, kChosen),  // FmEnab
    flag(110, 1, kChosen),  // FmPreOn
    text(111, "75", kChosen),  // FmPreTm
    flag(114, 0, kChosen),  // FmEncRds
    number(116, 4.5f, kChosen),  // FmRdsVol
    number(159, 1.0f, kChosen),  // FmOverdr
    text(161, "Always", kChosen),  // FmMpxOv
};

constexpr PresetStep kDeclipperMp3[] = {
    flag(1546, 1, kChosen),  // DcMp3
};

constexpr PresetStep kPreCompressorCurve[] = {
    flag(1547, 0, kChosen),  // AgPeqOn
    curve(1548, kFlat256, kGiven),  // AgPEQ
};

constexpr PresetStep kPostAgcCompressor[] = {
    flag(1260, 1, kChosen),  // PACEnab
    flag(1261, 0, kChosen),  // PACDiff
    number(1269, 0.0f, kChosen),  // PACChSe
    text(1532, "RMS", kGiven),  // PACDete
    number(1531, 0.0f, kChosen),  // PACFB
    number(1262, 1.5f, kChosen),  // PACThre
    number(1263, 3.0f, kChosen),  // PACRat
    number(1265, 4.0f, kChosen),  // PACDwn
    number(1264, 50.0f, kChosen),  // PACUps
    number(1533, 25.0f, kChosen),  // PACBrak
    number(1267, 1.0f, kChosen),  // PACKnee
    number(1877, 0.0f, kChosen),  // PACLook
    flag(1808, 0, kChosen),  // PACFAOn
    number(1809, 2.0f, kChosen),  // PACFARat
    number(1854, 4.0f, kChosen),  // PACFMin
    number(1850, 1.5f, kChosen),  // PACFAttF
    number(1851, 1.0f, kChosen),  // PACFRelF
    number(1266, 512.0f, kChosen),  // PACGat
    number(1272, 1.0f, kChosen),  // PACDyRi
    number(1273, 0.0f, kChosen),  // PACDyRi
    number(1268, 2097152.0f, kChosen),  // PACLim
    flag(1270, 1, kChosen),  // PACB1770
    flag(1271, 0, kChosen),  // PACB1770
    flag(1274, 0, kChosen),  // PACPeqOn
    curve(1275, kFlat256, kGiven),  // PACPEQ
};

constexpr PresetStep kEqualizer[] = {
    flag(1003, 0, kChosen),  // EqOn
    curve(1004, kFlat256, kGiven),  // EqPeq
};

constexpr PresetStep kMultibandCompressor3[] = {
    flag(828, 1, kChosen),  // Mb3Enab
    number(830, 52.4f, kChosen),  // Mb3Drive
    number(831, 0.07f, kChosen),  // Mb3Amp
    number(1891, 1.0f, kChosen),  // Mb3Aggr
    number(1804, 10.0f, kChosen),  // Mb3AttM
    number(1805, 4.3958616f, kChosen),  // Mb3RelM
    number(1882, 1.0f, kChosen),  // Mb3ReHM
    number(829, 6.0f, kChosen),  // Mb3Bands
    number(1879, 0.4f, kChosen),  // Mb3Coup
    number(1880, 0.71f, kChosen),  // Mb3LoLo
    number(1881, 0.71f, kChosen),  // Mb3LoHi
    number(1866, 0.28f, kChosen),  // Mb3Flat
    number(2480, 0.4f, kChosen),  // Mb3Flat
    number(833, 60.0f, kChosen),        // Mb3Frq01
    number(903, 5.111112f, kChosen),  // Si2Rat band 1
    number(913, 3.9992485f, kChosen),  // Si2Dwn band 1
    number(923, 990.52826f, kChosen),  // Si2Ups band 1
    number(933, 25.321743f, kChosen),  // Si2Brak band 1
    number(943, 9.7f, kChosen),  // Si2Knee band 1
    number(834, 150.0f, kChosen),       // Mb3Frq02
    number(904, 5.111112f, kChosen),  // Si2Rat band 2
    number(914, 4.0f, kChosen),  // Si2Dwn band 2
    number(924, 990.52826f, kChosen),  // Si2Ups band 2
    number(934, 25.0f, kChosen),  // Si2Brak band 2
    number(944, 10.0f, kChosen),  // Si2Knee band 2
    number(835, 500.0f, kChosen),       // Mb3Frq03
    number(905, 5.111112f, kChosen),  // Si2Rat band 3
    number(915, 4.0f, kChosen),  // Si2Dwn band 3
    number(925, 990.52826f, kChosen),  // Si2Ups band 3
    number(935, 25.0f, kChosen),  // Si2Brak band 3
    number(945, 10.0f, kChosen),  // Si2Knee band 3
    number(836, 2000.0f, kChosen),      // Mb3Frq04
    number(906, 5.111112f, kChosen),  // Si2Rat band 4
    number(916, 4.0f, kChosen),  // Si2Dwn band 4
    number(926, 990.52826f, kChosen),  // Si2Ups band 4
    number(936, 25.0f, kChosen),  // Si2Brak band 4
    number(946, 10.0f, kChosen),  // Si2Knee band 4
    number(837, 5915.3555f, kChosen),   // Mb3Frq05
    number(907, 5.111112f, kChosen),  // Si2Rat band 5
    number(917, 4.0f, kChosen),  // Si2Dwn band 5
    number(927, 990.52826f, kChosen),  // Si2Ups band 5
    number(937, 25.0f, kChosen),  // Si2Brak band 5
    number(947, 10.0f, kChosen),  // Si2Knee band 5
    number(838, 16855.967f, kChosen),   // Mb3Frq06
    number(908, 5.111112f, kChosen),  // Si2Rat band 6
    number(918, 4.0f, kChosen),  // Si2Dwn band 6
    number(928, 990.52826f, kChosen),  // Si2Ups band 6
    number(938, 23.323618f, kChosen),  // Si2Brak band 6
    number(948, 10.0f, kChosen),  // Si2Knee band 6
    number(839, 16855.967f, kChosen),   // Mb3Frq07
    number(909, 3.0f, kChosen),  // Si2Rat band 7
    number(919, 4.0f, kChosen),  // Si2Dwn band 7
    number(929, 250.0f, kChosen),  // Si2Ups band 7
    number(939, 25.0f, kChosen),  // Si2Brak band 7
    number(949, 10.0f, kChosen),  // Si2Knee band 7
    number(840, 20000.0f, kChosen),     // Mb3Frq08
    number(910, 3.0f, kChosen),  // Si2Rat band 8
    number(920, 4.0f, kChosen),  // Si2Dwn band 8
    number(930, 250.0f, kChosen),  // Si2Ups band 8
    number(940, 25.0f, kChosen),  // Si2Brak band 8
    number(950, 10.0f, kChosen),  // Si2Knee band 8
    number(841, 22000.0f, kChosen),     // Mb3Frq09
    number(911, 3.0f, kChosen),  // Si2Rat band 9
    number(921, 4.0f, kChosen),  // Si2Dwn band 9
    number(931, 250.0f, kChosen),  // Si2Ups band 9
    number(941, 25.0f, kChosen),  // Si2Brak band 9
    number(951, 10.0f, kChosen),  // Si2Knee band 9
    number(893, 3486.8047f, kChosen),  // Mb3Thre band 1
    number(953, 512.0f, kChosen),  // Mb3Gat band 1
    number(963, 2097152.0f, kChosen),  // Mb3Lim band 1
    number(863, 1.13f, kChosen),  // Mb3AmpO band 1
    number(894, 8192.0f, kChosen),  // Mb3Thre band 2
    number(954, 512.0f, kChosen),  // Mb3Gat band 2
    number(964, 2097152.0f, kChosen),  // Mb3Lim band 2
    number(864, 0.95f, kChosen),  // Mb3AmpO band 2
    number(895, 8192.0f, kChosen),  // Mb3Thre band 3
    number(955, 512.0f, kChosen),  // Mb3Gat band 3
    number(965, 2097152.0f, kChosen),  // Mb3Lim band 3
    number(865, 0.88f, kChosen),  // Mb3AmpO band 3
    number(896, 8192.0f, kChosen),  // Mb3Thre band 4
    number(956, 512.0f, kChosen),  // Mb3Gat band 4
    number(966, 2097152.0f, kChosen),  // Mb3Lim band 4
    number(866, 0.68f, kChosen),  // Mb3AmpO band 4
    number(897, 4096.9688f, kChosen),  // Mb3Thre band 5
    number(957, 512.0f, kChosen),  // Mb3Gat band 5
    number(967, 2097152.0f, kChosen),  // Mb3Lim band 5
    number(867, 1.67f, kChosen),  // Mb3AmpO band 5
    number(898, 2078.1475f, kChosen),  // Mb3Thre band 6
    number(958, 512.0f, kChosen),  // Mb3Gat band 6
    number(968, 2097152.0f, kChosen),  // Mb3Lim band 6
    number(868, 0.92f, kChosen),  // Mb3AmpO band 6
    number(899, 8192.0f, kChosen),  // Mb3Thre band 7
    number(959, 512.0f, kChosen),  // Mb3Gat band 7
    number(969, 2097152.0f, kChosen),  // Mb3Lim band 7
    number(869, 1.0f, kChosen),  // Mb3AmpO band 7
    number(900, 8192.0f, kChosen),  // Mb3Thre band 8
    number(960, 512.0f, kChosen),  // Mb3Gat band 8
    number(970, 2097152.0f, kChosen),  // Mb3Lim band 8
    number(870, 1.0f, kChosen),  // Mb3AmpO band 8
    number(901, 8192.0f, kChosen),  // Mb3Thre band 9
    number(961, 512.0f, kChosen),  // Mb3Gat band 9
    number(971, 2097152.0f, kChosen),  // Mb3Lim band 9
    number(871, 1.0f, kChosen),  // Mb3AmpO band 9
    flag(1810, 0, kChosen),  // Mb3FAOn band 1
    number(1820, 2.0f, kChosen),  // Mb3FARat band 1
    number(1830, 1.5f, kChosen),  // Mb3FAttF band 1
    number(1840, 1.0f, kChosen),  // Mb3FRelF band 1
    number(1856, 4.0f, kChosen),  // Mb3FMin band 1
    flag(1811, 0, kChosen),  // Mb3FAOn band 2
    number(1821, 2.0f, kChosen),  // Mb3FARat band 2
    number(1831, 1.5f, kChosen),  // Mb3FAttF band 2
    number(1841, 1.0f, kChosen),  // Mb3FRelF band 2
    number(1857, 4.0f, kChosen),  // Mb3FMin band 2
    flag(1812, 0, kChosen),  // Mb3FAOn band 3
    number(1822, 2.0f, kChosen),  // Mb3FARat band 3
    number(1832, 1.5f, kChosen),  // Mb3FAttF band 3
    number(1842, 1.0f, kChosen),  // Mb3FRelF band 3
    number(1858, 4.0f, kChosen),  // Mb3FMin band 3
    flag(1813, 0, kChosen),  // Mb3FAOn band 4
    number(1823, 2.0f, kChosen),  // Mb3FARat band 4
    number(1833, 1.5f, kChosen),  // Mb3FAttF band 4
    number(1843, 1.0f, kChosen),  // Mb3FRelF band 4
    number(1859, 4.0f, kChosen),  // Mb3FMin band 4
    flag(1814, 0, kChosen),  // Mb3FAOn band 5
    number(1824, 2.0f, kChosen),  // Mb3FARat band 5
    number(1834, 1.5f, kChosen),  // Mb3FAttF band 5
    number(1844, 1.0f, kChosen),  // Mb3FRelF band 5
    number(1860, 4.0f, kChosen),  // Mb3FMin band 5
    flag(1815, 0, kChosen),  // Mb3FAOn band 6
    number(1825, 2.0f, kChosen),  // Mb3FARat band 6
    number(1835, 1.5f, kChosen),  // Mb3FAttF band 6
    number(1845, 1.0f, kChosen),  // Mb3FRelF band 6
    number(1861, 4.0f, kChosen),  // Mb3FMin band 6
    flag(1816, 0, kChosen),  // Mb3FAOn band 7
    number(1826, 2.0f, kChosen),  // Mb3FARat band 7
    number(1836, 1.5f, kChosen),  // Mb3FAttF band 7
    number(1846, 1.0f, kChosen),  // Mb3FRelF band 7
    number(1862, 4.0f, kChosen),  // Mb3FMin band 7
    flag(1817, 0, kChosen),  // Mb3FAOn band 8
    number(1827, 2.0f, kChosen),  // Mb3FARat band 8
    number(1837, 1.5f, kChosen),  // Mb3FAttF band 8
    number(1847, 1.0f, kChosen),  // Mb3FRelF band 8
    number(1863, 4.0f, kChosen),  // Mb3FMin band 8
    flag(1818, 0, kChosen),  // Mb3FAOn band 9
    number(1828, 2.0f, kChosen),  // Mb3FARat band 9
    number(1838, 1.5f, kChosen),  // Mb3FAttF band 9
    number(1848, 1.0f, kChosen),  // Mb3FRelF band 9
    number(1864, 4.0f, kChosen),  // Mb3FMin band 9
    number(993, 32.0f, kChosen),  // Mb3Steep band 1
    number(984, 32.0f, kChosen),  // Mb3Steep band 1
    number(994, 32.0f, kChosen),  // Mb3Steep band 2
    number(985, 32.0f, kChosen),  // Mb3Steep band 2
    number(995, 32.0f, kChosen),  // Mb3Steep band 3
    number(986, 32.0f, kChosen),  // Mb3Steep band 3
    number(996, 32.0f, kChosen),  // Mb3Steep band 4
    number(987, 32.0f, kChosen),  // Mb3Steep band 4
    number(997, 32.0f, kChosen),  // Mb3Steep band 5
    number(988, 32.0f, kChosen),  // Mb3Steep band 5
    number(998, 32.0f, kChosen),  // Mb3Steep band 6
    number(989, 32.0f, kChosen),  // Mb3Steep band 6
    number(999, 32.0f, kChosen),  // Mb3Steep band 7
    number(990, 32.0f, kChosen),  // Mb3Steep band 7
    number(1000, 32.0f, kChosen),  // Mb3Steep band 8
    number(991, 32.0f, kChosen),  // Mb3Steep band 8
    number(853, 0.0f, kChosen),  // Mb3ChSe band 1
    text(873, "Peak", kGiven),  // Mb3Dete band 1
    number(883, 1.0f, kChosen),  // Mb3FB band 1
    number(1867, 0.0f, kChosen),  // Mb3Look band 1
    number(854, 0.0f, kChosen),  // Mb3ChSe band 2
    text(874, "Peak", kGiven),  // Mb3Dete band 2
    number(884, 1.0f, kChosen),  // Mb3FB band 2
    number(1868, 0.0f, kChosen),  // Mb3Look band 2
    number(855, 0.0f, kChosen),  // Mb3ChSe band 3
    text(875, "Peak", kGiven),  // Mb3Dete band 3
    number(885, 1.0f, kChosen),  // Mb3FB band 3
    number(1869, 0.0f, kChosen),  // Mb3Look band 3
    number(856, 0.0f, kChosen),  // Mb3ChSe band 4
    text(876, "Peak", kGiven),  // Mb3Dete band 4
    number(886, 1.0f, kChosen),  // Mb3FB band 4
    number(1870, 0.0f, kChosen),  // Mb3Look band 4
    number(857, 0.0f, kChosen),  // Mb3ChSe band 5
    text(877, "Peak", kGiven),  // Mb3Dete band 5
    number(887, 1.0f, kChosen),  // Mb3FB band 5
    number(1871, 0.0f, kChosen),  // Mb3Look band 5
    number(858, 0.0f, kChosen),  // Mb3ChSe band 6
    text(878, "Peak", kGiven),  // Mb3Dete band 6
    number(888, 1.0f, kChosen),  // Mb3FB band 6
    number(1872, 0.0f, kChosen),  // Mb3Look band 6
    number(859, 0.0f, kChosen),  // Mb3ChSe band 7
    text(879, "Peak", kGiven),  // Mb3Dete band 7
    number(889, 1.0f, kChosen),  // Mb3FB band 7
    number(1873, 0.0f, kChosen),  // Mb3Look band 7
    number(860, 0.0f, kChosen),  // Mb3ChSe band 8
    text(880, "Peak", kGiven),  // Mb3Dete band 8
    number(890, 1.0f, kChosen),  // Mb3FB band 8
    number(1874, 0.0f, kChosen),  // Mb3Look band 8
    number(861, 0.0f, kChosen),  // Mb3ChSe band 9
    text(881, "Peak", kGiven),  // Mb3Dete band 9
    number(891, 1.0f, kChosen),  // Mb3FB band 9
    number(1875, 0.0f, kChosen),  // Mb3Look band 9
};

constexpr PresetStep kSinglebandCompressor2[] = {
    flag(549, 0, kChosen),  // Si2Enab
    flag(550, 0, kChosen),  // Si2Diff
    number(551, 10.0f, kChosen),  // Si2Amp
    number(559, 0.5f, kChosen),  // Si2ChSe
    number(823, 0.08f, kChosen),  // Si2AmpO
    text(822, "Peak", kGiven),  // Si2Dete
    number(821, 1.0f, kChosen),  // Si2FB
    number(552, 16384.0f, kChosen),  // Si2Thre
    number(553, 1000.0f, kChosen),  // Si2Rat
    number(555, 0.7702547f, kChosen),  // Si2Dwn
    number(554, 0.001f, kChosen),  // Si2Ups
    number(824, 0.0f, kChosen),  // Si2Brak
    number(557, 10.1f, kChosen),  // Si2Knee
    number(1878, 0.0f, kChosen),  // Si2Look
    flag(1806, 0, kChosen),  // Si2FAOn
    number(1807, 2.0f, kChosen),  // Si2FARat
    number(1855, 4.0f, kChosen),  // Si2FMin
    number(1852, 1.5f, kChosen),  // Si2FAttF
    number(1853, 1.0f, kChosen),  // Si2FRelF
    number(556, 512.0f, kChosen),  // Si2Gat
    number(562, 1.0f, kChosen),  // Si2DyRi
    number(563, 0.0f, kChosen),  // Si2DyRi
    number(558, 2097152.0f, kChosen),  // Si2Lim
    flag(560, 1, kChosen),  // Si2B1770
    flag(561, 0, kChosen),  // Si2B1770
    flag(564, 0, kChosen),  // Si2PeqOn
    curve(565, kFlat256, kGiven),  // Si2PEQ
};

constexpr PresetStep kBassDelay_15001[] = {
    number(545, 0.033f, kGiven),  // LdBsDely
    number(546, 1.0f, kGiven),  // LdBsDeMx
    number(826, 0.5f, kGiven),  // LdBsDeSt
    number(547, 20.0f, kGiven),  // LdBsDeRs
};
}  // namespace

const PresetSegment inline_2011[24] = {
    kFmTransmitter_2011,
    kBs412Level_2011,
    kBs412Speeds,
    kBs412Shape,
    kCommonLevels,
    kDeclipperSwitches,
    kDeclipper,
    kNoiseGate,
    kFmHiss,
    kPreCompressor,
    kPreCompressorBass,
    kStereo,
    kChannelDelay,
    kMultibandCompressor,
    kOutputFilter,
    kBassBoost,
    kPhaseRotator,
    kSinglebandCompressor,
    kHardLimit,
    kLossyOptimization,
    kFinalLimiter,
    kExtraLoudness,
    kBassClipping_2011,
    kExtraLoudnessTail,
};
const PresetSegment inline_2010[26] = {
    kFmTransmitter_2010_1005,
    kBs412Level_2010_1005_16001_15001,
    kBs412Speeds,
    kBs412Shape,
    kCommonLevels,
    kDeclipperSwitches,
    kDeclipper,
    kNoiseGate,
    kFmHiss,
    kPreCompressor,
    kPreCompressorBass,
    kStereo,
    kChannelDelay,
    kMultibandCompressor,
    kOutputFilter,
    kBassBoost,
    kPhaseRotator,
    kSinglebandCompressor,
    kHardLimit,
    kLossyOptimization,
    kFinalLimiter,
    kExtraLoudness,
    kBassClipping_2010_15001,
    kBassDelay_2010,
    kExtraLoudnessTail,
    kDistortionProtection,
};
const PresetSegment inline_1005[24] = {
    kFmTransmitter_2010_1005,
    kBs412Level_2010_1005_16001_15001,
    kBs412Speeds,
    kBs412Shape,
    kCommonLevels,
    kDeclipperSwitches,
    kDeclipper,
    kNoiseGate,
    kFmHiss,
    kPreCompressor,
    kPreCompressorBass,
    kStereo,
    kChannelDelay,
    kMultibandCompressor,
    kOutputFilter,
    kBassBoost,
    kPhaseRotator,
    kSinglebandCompressor,
    kHardLimit,
    kLossyOptimization,
    kFinalLimiter,
    kExtraLoudness,
    kBassClipping_1005,
    kExtraLoudnessTail,
};
const PresetSegment inline_16001[25] = {
    kFmTransmitter_16001,
    kBs412Level_2010_1005_16001_15001,
    kBs412Speeds,
    kBs412Shape,
    kCommonLevels,
    kDeclipperSwitches,
    kDeclipper,
    kNoiseGate,
    kFmHiss,
    kPreCompressor,
    kPreCompressorBass,
    kStereo,
    kChannelDelay,
    kMultibandCompressor,
    kOutputFilter,
    kBassBoost,
    kPhaseRotator,
    kSinglebandCompressor,
    kHardLimit,
    kLossyOptimization,
    kFinalLimiter,
    kExtraLoudness,
    kBassClipping_16001,
    kExtraLoudnessTail,
    kRuriravuvo,
};
const PresetSegment inline_15001[32] = {
    kFmTransmitter_15001,
    kBs412Level_2010_1005_16001_15001,
    kBs412Speeds,
    kBs412Shape,
    kCommonLevels,
    kDeclipperSwitches,
    kDeclipperMp3,
    kDeclipper,
    kNoiseGate,
    kFmHiss,
    kPreCompressor,
    kPreCompressorCurve,
    kPreCompressorBass,
    kPostAgcCompressor,
    kStereo,
    kChannelDelay,
    kEqualizer,
    kMultibandCompressor3,
    kMultibandCompressor,
    kOutputFilter,
    kBassBoost,
    kPhaseRotator,
    kSinglebandCompressor2,
    kSinglebandCompressor,
    kHardLimit,
    kLossyOptimization,
    kFinalLimiter,
    kExtraLoudness,
    kBassClipping_2010_15001,
    kBassDelay_15001,
    kExtraLoudnessTail,
    kDistortionProtection,
};

}  // namespace vantrel::body_tables
