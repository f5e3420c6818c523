#pragma once

#include <array>

#include "activities/cleaning/phase1_tables.h"
#include "engine/base/geometry.h"

// The points of the clean-up's second phase. Scene points are in the scene
// layer's space; head points in the heroine's parts layer, which sits at the
// scene layer's origin.
namespace phase2 {

using engine::Vec2;

inline constexpr int kToolCount = 6;
inline constexpr int kGermCount = 5;
inline constexpr int kLouseCount = 3;
inline constexpr int kTangleCount = 6;
inline constexpr int kOilSpotCount = 3;
inline constexpr int kCombHintCount = 5;
inline constexpr int kRubDotCount = 52;
inline constexpr int kDropCount = phase1::kDropCount;

// Tools and icons by number (1 based, as on the panel).
inline constexpr int kMagnifier = 1;
inline constexpr int kOilBottle = 2;
inline constexpr int kShower = 3;
inline constexpr int kTowel = 4;
inline constexpr int kComb = 5;
inline constexpr int kCap = 6;

inline constexpr std::array<Vec2, kToolCount> kIcons{
    {{80, 905}, {75, 797}, {84, 664}, {81, 547}, {79, 326}, {76, 449}}};

inline constexpr std::array<Vec2, kGermCount> kGerms{
    {{369, 808}, {443, 836}, {262, 718}, {477, 745}, {290, 812}}};
inline constexpr std::array<Vec2, kLouseCount> kLice{{{366, 928}, {408, 924}, {345, 890}}};
inline constexpr std::array<Vec2, kTangleCount> kTangles{
    {{334, 906}, {414, 925}, {321, 847}, {420, 901}, {295, 792}, {450, 811}}};
inline constexpr std::array<Vec2, kOilSpotCount> kOilMarks{{{382, 925}, {331, 832}, {424, 812}}};
inline constexpr std::array<Vec2, kOilSpotCount> kOilPuddles{{{380, 928}, {328, 835}, {424, 817}}};
inline constexpr std::array<Vec2, kCombHintCount> kCombHints{
    {{334, 906}, {426, 915}, {320, 851}, {295, 798}, {452, 817}}};

// One pour: the bottle is held over the mark's point, stands at `at` and tilts.
struct Pour {
  Vec2 at;
  float tilt;
};
inline constexpr std::array<Pour, kOilSpotCount> kPours{
    {{{338, 935}, 90}, {{281, 830}, 70}, {{461, 800}, -40}}};
// Where the rub fades each oil puddle.
inline constexpr std::array<Vec2, kOilSpotCount> kPuddleRubs{{{384, 888}, {333, 798}, {430, 774}}};

// One comb stroke, in the order the moves test them: the hint (0 based), the
// tangle whose opacity is tested, the tangles it clears, and the comb's swing.
struct CombStroke {
  int hint;
  int tested;
  std::array<int, 2> cleared;  // -1: none
  Vec2 swingFrom;
  Vec2 swingTo;
};
inline constexpr std::array<CombStroke, kCombHintCount> kCombStrokes{{
    {0, 0, {0, -1}, {370, 935}, {370, 896}},
    {2, 2, {2, -1}, {357, 874}, {357, 835}},
    {1, 1, {1, 3}, {469, 942}, {469, 898}},
    {4, 5, {5, -1}, {479, 845}, {479, 788}},
    {3, 4, {4, -1}, {333, 823}, {333, 783}},
}};

inline constexpr std::array<Vec2, kRubDotCount> kRubPoints{
    {{410, 879}, {392, 889}, {373, 894}, {356, 884}, {343, 862}, {362, 865}, {376, 877}, {399, 871},
     {415, 859}, {419, 839}, {428, 823}, {438, 806}, {441, 784}, {414, 815}, {407, 797}, {422, 797},
     {405, 779}, {421, 775}, {442, 766}, {407, 757}, {422, 755}, {439, 750}, {414, 735}, {429, 735},
     {444, 734}, {422, 712}, {441, 710}, {428, 689}, {445, 690}, {337, 839}, {349, 825}, {332, 820},
     {320, 804}, {338, 805}, {357, 805}, {356, 784}, {337, 786}, {319, 786}, {303, 775}, {321, 766},
     {339, 763}, {358, 764}, {344, 746}, {326, 745}, {308, 749}, {293, 758}, {295, 736}, {311, 726},
     {336, 727}, {326, 712}, {308, 707}, {320, 693}}};
inline constexpr Vec2 kRubDotLift{0, 40};

// The drops sit where they sat in the first phase.
inline constexpr const auto& kDrops = phase1::kDrops;

// Offsets from the finger.
inline constexpr Vec2 kToolGrip{0, 70};
inline constexpr Vec2 kShowerGrip{-700, -300};
inline constexpr Vec2 kShowerProbe{210, 100};
inline constexpr Vec2 kSprayOffset{840, 385};
inline constexpr Vec2 kCombProbe{-40, 0};

inline constexpr Vec2 kMagnifierRing{385, 920};
inline constexpr Vec2 kMagnifierDropped{375, 920};
inline constexpr Vec2 kCapPoint{384, 882};
inline constexpr Vec2 kClockShown{681, 691};
inline constexpr Vec2 kClockAway{9150, 691};
inline constexpr Vec2 kCapAway{9150, 443};
inline constexpr Vec2 kSprayParked{100000, 10000};
inline constexpr Vec2 kProbeStart{200, 200};  // the rub, shower and comb probes, before a move

inline constexpr int kRubDotsToFinish = 52;
inline constexpr int kDropsToFinish = 36;
inline constexpr int kStrokesToFinish = 5;
inline constexpr float kClockTurn = 360;
inline constexpr float kClockSeconds = 10;

}  // namespace phase2
