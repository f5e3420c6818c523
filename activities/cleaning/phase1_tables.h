#pragma once

#include <array>

#include "engine/base/geometry.h"

// The points of the clean-up's first phase, in the scene layer's space.
namespace phase1 {

using engine::Vec2;

inline constexpr int kMudCount = 9;
inline constexpr int kSplinterCount = 6;
inline constexpr int kDropCount = 38;
inline constexpr int kFoamCount = 54;
inline constexpr int kTeethFoamCount = 10;
inline constexpr int kTickCount = 6;

// The steps (`step`): what the player has to do now. The numbers are the
// game's own, gaps and all (the gargle after the glass is 22, the end 10).
enum class Step {
  Intro = -2,
  Dress = -1,
  Brush = 0,
  Glass = 1,
  Gargle = 22,
  Tweezers = 2,
  Soap = 3,
  Shower = 4,
  Towel = 5,
  Done = 10,
};
inline constexpr Step kIntro = Step::Intro;
inline constexpr Step kDress = Step::Dress;
inline constexpr Step kBrush = Step::Brush;
inline constexpr Step kGlass = Step::Glass;
inline constexpr Step kGargle = Step::Gargle;
inline constexpr Step kTweezers = Step::Tweezers;
inline constexpr Step kSoap = Step::Soap;
inline constexpr Step kShower = Step::Shower;
inline constexpr Step kTowel = Step::Towel;
inline constexpr Step kDone = Step::Done;

// What the finger holds (`currentTool`), numbered apart from the steps: the
// brush is tool 1 but step 0. A type of its own, so neither passes for the
// other.
enum class Tool {
  None = 0,
  Dress = -1,
  Brush = 1,
  Glass = 2,
  Tweezers = 3,
  Soap = 4,
  Shower = 5,
  Towel = 6,
};
inline constexpr Tool kNoTool = Tool::None;
inline constexpr Tool kDressTool = Tool::Dress;
inline constexpr Tool kBrushTool = Tool::Brush;
inline constexpr Tool kGlassTool = Tool::Glass;
inline constexpr Tool kTweezersTool = Tool::Tweezers;
inline constexpr Tool kSoapTool = Tool::Soap;
inline constexpr Tool kShowerTool = Tool::Shower;
inline constexpr Tool kTowelTool = Tool::Towel;

// The status ticks, one per step but the brush.
inline constexpr int kDressTick = 0;
inline constexpr int kGargleTick = 1;
inline constexpr int kSplinterTick = 2;
inline constexpr int kSoapTick = 3;
inline constexpr int kShowerTick = 4;
inline constexpr int kTowelTick = 5;

inline constexpr std::array<Vec2, kSplinterCount> kSpotPoints{
    {{310, 808}, {452, 742}, {439, 851}, {293, 736}, {445, 784}, {376, 907}}};

inline constexpr std::array<Vec2, kMudCount> kMud{{{380, 900},
                                                   {408, 549},
                                                   {389, 644},
                                                   {392, 722},
                                                   {388, 866},
                                                   {441, 365},
                                                   {351, 382},
                                                   {348, 345},
                                                   {336, 602}}};

inline constexpr std::array<Vec2, kSplinterCount> kSplinters{
    {{312, 851}, {453, 783}, {433, 890}, {296, 763}, {443, 829}, {373, 932}}};

inline constexpr std::array<Vec2, kDropCount> kDrops{
    {{365, 915}, {409, 903}, {358, 849}, {412, 833}, {357, 797}, {395, 787}, {333, 765}, {353, 725},
     {380, 748}, {413, 708}, {346, 672}, {380, 688}, {418, 652}, {331, 627}, {371, 634}, {328, 577},
     {366, 587}, {410, 599}, {431, 554}, {392, 553}, {350, 535}, {326, 503}, {387, 506}, {422, 505},
     {349, 464}, {338, 415}, {423, 460}, {436, 396}, {445, 352}, {450, 293}, {350, 364}, {345, 318},
     {455, 730}, {470, 672}, {483, 611}, {325, 710}, {287, 661}, {338, 269}}};

inline constexpr std::array<Vec2, kFoamCount> kFoam{
    {{368, 906}, {401, 907}, {352, 861}, {391, 852}, {422, 859}, {439, 807}, {397, 809}, {367, 805},
     {330, 816}, {314, 773}, {357, 757}, {388, 758}, {426, 760}, {451, 742}, {460, 698}, {471, 661},
     {484, 622}, {491, 579}, {513, 550}, {322, 731}, {321, 689}, {299, 667}, {267, 656}, {229, 649},
     {184, 647}, {354, 713}, {379, 712}, {404, 706}, {349, 660}, {376, 661}, {411, 661}, {332, 616},
     {371, 610}, {416, 610}, {431, 563}, {392, 562}, {355, 571}, {327, 565}, {334, 514}, {375, 514},
     {421, 508}, {345, 464}, {349, 422}, {354, 383}, {351, 346}, {348, 299}, {339, 259}, {416, 473},
     {420, 432}, {429, 398}, {438, 357}, {444, 318}, {448, 280}, {458, 238}}};

// The glass as she drinks, 0.3 s a picture.
inline constexpr std::array<const char*, 5> kGlassSips{"Phase1glass_1.png", "Phase1glass_2.png",
                                                       "Phase1glass_3.png", "Phase1glass_4.png",
                                                       "Phase1glass_5.png"};

// The status panel's items and ticks, in the panel's own space.
inline constexpr std::array<Vec2, kTickCount> kStatusItems{
    {{243, 541}, {252, 400}, {248, 248}, {634, 536}, {625, 394}, {630, 250}}};
inline constexpr std::array<Vec2, kTickCount> kStatusTicks{
    {{423, 536}, {425, 388}, {414, 248}, {808, 541}, {798, 384}, {802, 249}}};

// Where things go.
inline constexpr Vec2 kDressMarker{378, 649};
inline constexpr Vec2 kBinMarker{589, 457};
inline constexpr Vec2 kMouthMarker{383, 810};
inline constexpr Vec2 kBinsAway{1500, 235};
inline constexpr Vec2 kBinsNear{609, 235};
inline constexpr Vec2 kDressInBin{593, 367};
inline constexpr Vec2 kDressSinking{592, 261};
inline constexpr Vec2 kDressGone{1500, 163};
inline constexpr Vec2 kDressHome{381, 614};
inline constexpr Vec2 kGlassHome{624, 562};
inline constexpr Vec2 kGlassAtMouth{384, 827};
inline constexpr Vec2 kGlassAway{870, 442};
inline constexpr Vec2 kStreamEnd{388, 594};
// The plate's and the tray's layers wait out to the right and slide in to the
// origin; the hand holding each stands at one point of its layer.
inline constexpr Vec2 kPlateAway{512, 0};
inline constexpr Vec2 kTrayAway{300, 0};
inline constexpr Vec2 kPlateHand{692, 533};
inline constexpr Vec2 kStatusButton{840, 700};
inline constexpr Vec2 kBodyBurst{376, 648};
inline constexpr Vec2 kTeethBurst{383, 848};
inline constexpr Vec2 kGargleBurst{383, 846};
inline constexpr Vec2 kWashBurst{377, 641};
inline constexpr Vec2 kDroppedSplinterBurst{696, 661};
inline constexpr Vec2 kTrayOffset{-50, -20};
inline constexpr Vec2 kHeldSplinter{170, 41};
inline constexpr Vec2 kTweezersTip{96, 28};

// Homes the tools glide to: when let go, and when their step ends.
inline constexpr Vec2 kBrushHome{81, 791};
inline constexpr Vec2 kBrushDone{113, 577};
inline constexpr Vec2 kTweezersHome{84, 665};
inline constexpr Vec2 kTweezersDone{90, 463};
inline constexpr Vec2 kSoapHome{83, 561};
inline constexpr Vec2 kSoapDone{94, 370};
inline constexpr Vec2 kShowerHome{-650, 0};
inline constexpr Vec2 kSprayHome{82, 438};
inline constexpr Vec2 kTowelHome{82, 316};
inline constexpr Vec2 kTowelDone{92, 145};

// Offsets of the tools and probes from the finger.
inline constexpr Vec2 kBrushPick{0, 30};
inline constexpr Vec2 kBrushGrip{20, 70};
inline constexpr Vec2 kBrushProbe{50, 20};
inline constexpr Vec2 kGlassPick{0, 30};
inline constexpr Vec2 kGlassGrip{0, 80};
inline constexpr Vec2 kTweezersPick{10, 20};
inline constexpr Vec2 kTweezersGrip{30, 70};
inline constexpr Vec2 kTweezersProbe{70, 10};
inline constexpr Vec2 kTweezersProbeStart{60, 0};
inline constexpr Vec2 kSoapGrip{0, 70};
inline constexpr Vec2 kShowerPick{-750, -300};
inline constexpr Vec2 kShowerGrip{-700, -350};
inline constexpr Vec2 kSprayOffset{830, 385};
inline constexpr Vec2 kShowerBar{910, 150};
inline constexpr Vec2 kTowelGrip{0, 50};

inline constexpr int kBrushMovesToFinish = 50;
inline constexpr int kSoapBlobsToFinish = 53;
inline constexpr float kWaterRectHeight = 250;
inline constexpr float kBubblesGate = 3.08f;

}  // namespace phase1
