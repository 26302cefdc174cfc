// Where preset 0x22001 is preset 0x22005: the declipper, dequantizer,
// delossifier, noise gate, FM hiss, phase rotator and channel delay settings
// that both bodies send, and the curves of the AGC, the post-AGC compressor,
// Singleband Compressor 2 and the extra loudness ("PER"), point for point,
// on the system's parameter lists after each body; and the side-chain curves
// the two send keep every point that either preset states.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "presets/preset_bodies.h"
#include "presets/preset_catalogue.h"
#include "tests/params/lists_fixture.h"
#include "tests/presets/parameter_values.h"
#include "tests/support/body_steps.h"

namespace vantrel::test {
namespace {

// The parameter set after one body, on lists of its own.
struct AfterBody {
    explicit AfterBody(BodyId body) : set(make_standard_lists(places.places)) {
        catalogue.current_parameter_set = &set;
        catalogue.run_body(preset_body(body));
    }
    // A value as the parameter holds it: the number (a switch, a list's
    // selected value or a curve point) and, but for a curve point, its text.
    std::string shown(int32_t id, int element) {
        char number[64];
        std::snprintf(number, sizeof number, "%.9g", value_of(set, id, element));
        Parameter* p = set.find(id);
        if (p == nullptr) return "unregistered";
        if (parameter_as<EqualizerParameter>(p) != nullptr) return number;
        const char* text = p->value_text(0);
        return std::string(number) + " \"" + (text != nullptr ? text : "") + "\"";
    }

    ListsPlaces places;
    ParameterSet set;
    PresetCatalogue catalogue;
};

// The (identifier, element) pairs a body sends.
std::set<std::pair<int32_t, int32_t>> sent_by(BodyId body) {
    std::set<std::pair<int32_t, int32_t>> out;
    for (const auto& s : test_support::body_steps(preset_body(body))) out.insert({s.id, s.element});
    return out;
}

std::vector<float> curve_of(BodyId body, int32_t id) {
    std::vector<float> out;
    for (const auto& s : test_support::body_steps(preset_body(body))) {
        if (s.kind == StepKind::Curve && s.id == id) out.push_back(s.value);
    }
    return out;
}

TEST(PresetBodies22001And22005, TheStagesAndCurvesSaidToBeOneHoldTheSameValues) {
    struct Stage {
        const char* name;
        std::vector<int32_t> ids;
        int points;  // a curve: its point count (the one identifier); else 0
    };
    const Stage stages[] = {
        {"Declipper",
         {351, 356, 1546, 353, 352, 367, 363, 366, 368, 369, 375, 354, 355, 358, 365, 357, 386, 387,
          359, 360, 376, 361, 377, 362, 364, 381, 380, 373, 374, 371, 372, 370, 382, 383, 384, 385},
         0},
        {"Dequantizer", {3030, 3031, 3034, 3035, 3033, 3032, 3802}, 0},
        // the four settings that 0x22001 sends of the seventeen of 0x22005
        {"Delossifier", {2782, 2783, 2784, 2785}, 0},
        {"Noise Gate", {11, 12, 13, 218, 219, 220, 221, 222, 223, 224}, 0},
        {"FM Hiss", {313, 314, 315, 316, 317, 318, 319}, 0},
        {"Phase Rotator", {257, 2455, 258, 259, 260, 261, 332, 333}, 0},
        {"Channel Delay", {543, 97}, 0},
        {"Pre Compressor side chain AgPEQ", {1548}, 256},
        {"Post Agc Compressor side chain PACPEQ", {1275}, 256},
        {"Singleband Compressor 2 curve Si2PEQ", {565}, 256},
        {"Extra loudness curve PER", {2520}, 64},
    };
    AfterBody first(BodyId::preset_body_22001);
    AfterBody nearest(BodyId::preset_body_22005);
    const auto sent_first = sent_by(BodyId::preset_body_22001);
    const auto sent_nearest = sent_by(BodyId::preset_body_22005);
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        int differ = 0;
        std::string detail;
        for (int32_t id : stage.ids) {
            for (int element = 0; element < (stage.points > 0 ? stage.points : 1); ++element) {
                ASSERT_TRUE(sent_first.count({id, element}) == 1 && sent_nearest.count({id, element}) == 1)
                    << id << "[" << element << "] is not sent by both bodies";
                const std::string a = first.shown(id, element), b = nearest.shown(id, element);
                if (a == b) continue;
                if (++differ <= 3) detail += " " + std::to_string(id) + "[" + std::to_string(element) + "] " + a + " against " + b + ";";
            }
        }
        EXPECT_EQ(differ, 0) << "values of 0x22001 unlike 0x22005's:" << detail;
    }
}

TEST(PresetBodies22001And22005, TheSharedSideChainCurvesKeepThePointsEitherPresetStates) {
    struct Points {
        int32_t id;
        int first, last;
        float value;
    };
    const Points stated[] = {
        // the AGC side chain: 0x22001's runs and crossings, 0x22005's samples
        {1548, 0, 1, -8.244898f},    {1548, 16, 16, -10.775511f}, {1548, 30, 34, -12.0f},
        {1548, 35, 47, -11.918367f}, {1548, 48, 48, -11.836735f}, {1548, 51, 51, -11.918367f},
        {1548, 52, 52, -2.530612f},  {1548, 53, 53, -8.734694f},  {1548, 64, 64, -7.020408f},
        {1548, 91, 91, -0.408164f},  {1548, 92, 92, 0.163265f},   {1548, 96, 96, 1.102041f},
        {1548, 116, 119, 3.612245f}, {1548, 120, 120, 3.67347f},  {1548, 128, 128, 3.367347f},
        {1548, 148, 148, 0.0f},      {1548, 160, 160, -2.326531f}, {1548, 175, 178, -3.979591f},
        {1548, 179, 182, -3.918367f}, {1548, 192, 192, -3.122448f}, {1548, 207, 207, -0.163266f},
        {1548, 208, 208, 0.081633f}, {1548, 224, 224, 3.265306f}, {1548, 232, 244, 4.0f},
        {1548, 255, 255, 3.020408f},
        // the post-AGC compressor side chain
        {1275, 0, 51, -12.0f},       {1275, 60, 60, -11.836735f}, {1275, 61, 61, -9.469388f},
        {1275, 64, 64, -8.816326f},  {1275, 96, 96, -0.244898f},  {1275, 98, 98, 0.0f},
        {1275, 99, 99, 0.081633f},   {1275, 100, 102, 0.163265f}, {1275, 103, 103, 0.0f},
        {1275, 104, 110, 0.081633f}, {1275, 111, 111, 0.0f},      {1275, 128, 128, -1.877551f},
        {1275, 143, 146, -5.387755f}, {1275, 147, 150, -5.306122f}, {1275, 151, 160, -5.387755f},
        {1275, 179, 186, -4.816326f}, {1275, 192, 192, -4.32653f}, {1275, 196, 197, -4.0f},
        {1275, 222, 222, 0.0f},      {1275, 224, 224, 0.163265f}, {1275, 241, 251, 1.22449f},
        {1275, 252, 255, 1.306123f},
        // Singleband Compressor 2's curve
        {565, 0, 1, -11.755102f},    {565, 2, 4, -11.918367f},    {565, 5, 7, -11.755102f},
        {565, 8, 8, -7.346938f},     {565, 16, 16, -7.265306f},   {565, 32, 32, -6.77551f},
        {565, 48, 48, -6.122449f},   {565, 64, 64, -4.734694f},   {565, 95, 95, -0.163266f},
        {565, 96, 96, 0.081633f},    {565, 106, 106, 0.897959f},  {565, 108, 117, 1.22449f},
        {565, 128, 128, 0.081633f},  {565, 129, 129, -0.163266f}, {565, 158, 170, -3.102041f},
        {565, 171, 183, -3.020408f}, {565, 184, 189, -2.938776f}, {565, 192, 192, -2.857143f},
        {565, 213, 213, -0.081632f}, {565, 214, 214, 0.081633f},  {565, 224, 226, 1.22449f},
        {565, 227, 230, 1.306123f},  {565, 231, 233, 1.387755f},  {565, 234, 237, 1.306123f},
        {565, 238, 239, 1.22449f},   {565, 240, 252, 1.306123f},  {565, 253, 255, 1.387755f},
    };
    for (BodyId body : {BodyId::preset_body_22001, BodyId::preset_body_22005}) {
        for (const Points& p : stated) {
            const std::vector<float> curve = curve_of(body, p.id);
            ASSERT_EQ(curve.size(), 256u) << preset_body(body).name << " curve " << p.id;
            for (int i = p.first; i <= p.last; ++i) {
                EXPECT_EQ(curve[std::size_t(i)], p.value) << preset_body(body).name << " curve " << p.id << " point " << i;
            }
        }
    }
}

}  // namespace
}  // namespace vantrel::test
