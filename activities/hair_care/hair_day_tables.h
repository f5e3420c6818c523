/*
 * Fixed numbers that place, order and time the hair-colouring scene. Regions, colours, glitters
 * and panels count from 1 while the arrays start at 0, so readers subtract one; dots and character
 * parts count from 0. A region entry ties together a base part, a shade part, a cover depth and a
 * panel button, and the panel table leads back from the button to the region. Depths, lock times
 * and move times depend on one another, so changing one means checking its neighbours.
 */
#pragma once

#include <array>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

// The hair-colouring level's fixed data, in the scene layer's (unsquashed)
// 768 x 1024 coordinates.

namespace hair_day {

// More than a count: doneFlag and the list of colour callbacks know exactly three regions, so a
// fourth needs code as well as table rows.
inline constexpr int kRegionCount = 3;
// A region completes only when all 64 are brushed. A shorter list would still compile and leave
// default points at its end that also have to be reached.
inline constexpr int kDotCount = 64;
inline constexpr int kColourCount = 5;
inline constexpr int kGlitterCount = 5;
inline constexpr int kCharacterParts = 15;

// A hair region: a tinted base part over its untinted shade, under a cover the
// brush erases.
struct HairRegion {
  int basePart;
  // The same z as the part has in kCharacterPartTable: 10, 12 and 14.
  int baseZ;
  // The part right after the base in the table. At z 2 it lies beneath all three bases.
  int shadePart;
  int shadeZ;
  // One above its base and one below the next region's base: region 1's cover at 11 lies between
  // 10 and 12.
  int coverZ;
  // The front region uses button 4, since button 3 opens the glitters. kPanelRegion holds the
  // reverse mapping and has to agree.
  int panel;  // the panel button that selects it
  engine::Vec2 hintPoint;
  engine::Vec2 burstPoint;
};

// Regions 1 (right), 2 (left) and 3 (front), in that order.
inline constexpr std::array<HairRegion, kRegionCount> kHairRegions = {{
    {9, 10, 10, 2, 11, 1, {556.72f, 524.98f}, {579, 562}},
    {11, 12, 12, 2, 13, 2, {213.28f, 555.93f}, {166, 583}},
    {13, 14, 14, 2, 15, 4, {387.99f, 892.38f}, {380, 905}},
}};

// Where each region's completion dots stand; the brush must pass over all of them.
inline constexpr std::array<std::array<engine::Vec2, kDotCount>, kRegionCount> kCompletionDots = {{
    // right
    {{{417.94f, 999.2f},  {410.96f, 969.25f}, {402.97f, 936.3f},  {453.88f, 1001.2f},
      {444.9f, 973.24f},  {436.91f, 939.3f},  {481.84f, 982.23f}, {471.86f, 955.27f},
      {465.87f, 921.33f}, {508.79f, 956.27f}, {498.81f, 930.31f}, {488.83f, 897.37f},
      {515.78f, 876.4f},  {523.77f, 906.35f}, {534.75f, 933.31f}, {551.72f, 887.38f},
      {539.74f, 861.43f}, {565.7f, 853.44f},  {516.78f, 841.46f}, {537.75f, 811.51f},
      {569.69f, 817.5f},  {548.73f, 783.55f}, {571.69f, 754.6f},  {538.75f, 579.89f},
      {577.68f, 588.87f}, {612.62f, 576.89f}, {644.57f, 558.92f}, {662.54f, 531.97f},
      {483.84f, 511.0f},  {504.8f, 534.96f},  {519.78f, 558.92f}, {477.85f, 473.06f},
      {487.83f, 441.12f}, {490.82f, 407.17f}, {505.8f, 489.04f},  {525.77f, 515.99f},
      {544.74f, 541.95f}, {567.7f, 561.92f},  {596.65f, 547.94f}, {629.6f, 531.97f},
      {516.78f, 460.09f}, {543.74f, 483.05f}, {564.7f, 512.0f},   {600.64f, 511.0f},
      {529.76f, 424.14f}, {561.71f, 443.11f}, {581.67f, 469.07f}, {617.62f, 478.06f},
      {653.56f, 492.03f}, {674.52f, 467.07f}, {647.57f, 453.1f},  {615.62f, 441.12f},
      {588.66f, 421.15f}, {554.72f, 403.18f}, {525.77f, 386.21f}, {588.66f, 390.2f},
      {618.61f, 403.18f}, {647.57f, 416.16f}, {677.52f, 433.13f}, {697.48f, 409.17f},
      {670.53f, 395.19f}, {644.57f, 388.2f},  {556.72f, 608.84f}, {422.94f, 915.34f}}},
    // left
    {{{374.02f, 998.2f},   {374.02f, 968.25f}, {369.02f, 940.3f},  {368.03f, 910.35f},
      {342.07f, 1002.19f}, {341.07f, 969.25f}, {339.07f, 934.31f}, {308.12f, 995.21f},
      {274.18f, 981.23f},  {305.13f, 957.27f}, {301.14f, 921.33f}, {273.18f, 945.29f},
      {250.22f, 960.26f},  {228.26f, 936.3f},  {252.22f, 915.34f}, {277.18f, 898.37f},
      {247.22f, 878.4f},   {222.27f, 900.36f}, {200.3f, 873.41f},  {223.26f, 857.43f},
      {189.32f, 841.46f},  {212.28f, 821.49f}, {185.33f, 807.51f}, {202.3f, 784.55f},
      {173.35f, 771.57f},  {198.3f, 754.6f},   {169.35f, 738.63f}, {188.32f, 718.66f},
      {153.38f, 700.69f},  {177.34f, 681.72f}, {135.41f, 674.73f}, {161.37f, 650.77f},
      {120.43f, 652.77f},  {136.41f, 623.82f}, {103.46f, 619.82f}, {77.5f, 592.87f},
      {55.54f, 542.95f},   {89.48f, 541.95f},  {126.42f, 544.95f}, {169.35f, 548.94f},
      {200.3f, 560.92f},   {228.26f, 578.89f}, {64.52f, 499.02f},  {106.46f, 503.01f},
      {240.24f, 536.96f},  {190.32f, 502.02f}, {245.23f, 480.05f}, {251.22f, 435.13f},
      {192.31f, 402.18f},  {195.31f, 454.1f},  {34.57f, 457.09f},  {71.51f, 440.12f},
      {27.58f, 406.17f},   {67.52f, 397.19f},  {127.42f, 397.19f}, {235.24f, 395.19f},
      {216.28f, 431.13f},  {83.49f, 466.08f},  {117.44f, 439.12f}, {206.29f, 526.98f},
      {269.19f, 405.18f},  {261.2f, 517.99f},  {155.38f, 418.15f}, {108.45f, 423.15f}}},
    // front
    {{{71.51f, 567.91f},  {91.48f, 582.88f},  {113.44f, 562.92f}, {130.42f, 606.84f},
      {157.37f, 562.92f}, {162.36f, 619.82f}, {184.33f, 589.87f}, {183.33f, 646.78f},
      {201.3f, 619.82f},  {197.31f, 679.72f}, {211.28f, 656.76f}, {225.26f, 633.8f},
      {211.28f, 713.67f}, {227.26f, 682.72f}, {220.27f, 748.61f}, {239.24f, 720.66f},
      {230.25f, 785.55f}, {245.23f, 755.6f},  {258.21f, 788.55f}, {243.23f, 815.5f},
      {259.2f, 846.45f},  {272.18f, 821.49f}, {270.19f, 877.4f},  {287.16f, 848.45f},
      {294.15f, 894.37f}, {309.12f, 871.41f}, {322.1f, 905.35f},  {334.08f, 875.4f},
      {351.05f, 901.36f}, {369.02f, 877.4f},  {386.0f, 901.36f},  {390.99f, 853.44f},
      {415.95f, 912.34f}, {412.95f, 884.39f}, {423.93f, 859.43f}, {447.89f, 911.34f},
      {446.9f, 881.39f},  {456.88f, 849.45f}, {479.84f, 899.36f}, {476.85f, 872.41f},
      {504.8f, 864.42f},  {486.83f, 840.46f}, {486.83f, 804.52f}, {513.79f, 827.48f},
      {527.76f, 794.54f}, {501.81f, 775.57f}, {509.79f, 740.62f}, {532.76f, 762.59f},
      {554.72f, 744.62f}, {537.75f, 724.65f}, {519.78f, 700.69f}, {533.75f, 670.74f},
      {555.72f, 697.7f},  {577.68f, 712.67f}, {592.66f, 683.72f}, {572.69f, 662.75f},
      {548.73f, 644.78f}, {569.69f, 625.81f}, {591.66f, 642.79f}, {615.62f, 653.77f},
      {597.65f, 606.84f}, {624.6f, 623.82f},  {632.59f, 595.86f}, {658.55f, 581.89f}}},
}};

// The colours a region can take, as tints of its base (colour n is entry n - 1).
inline constexpr std::array<engine::Color3B, kColourCount> kHairColours = {{
    {255, 255, 0},
    {255, 0, 0},
    {97, 46, 255},
    {0, 255, 0},
    {175, 57, 132},
}};

// Hidden and Clear differ in how they come back: Hidden switches the node off whatever its
// opacity, while Clear leaves it on at opacity 0, so the blink can bring it in by opacity alone.
enum class PartState { Shown, Hidden, Clear };

struct CharacterPart {
  engine::Vec2 position;
  int z;
  PartState state;
};

// "HD_Character_%d.png" parts 0 to 14: face, eyes, blink lids and the hair.
inline constexpr std::array<CharacterPart, kCharacterParts> kCharacterPartTable = {{
    {{384, 555}, 2, PartState::Shown},
    {{381, 701}, 1, PartState::Shown},  // the eye-following reference point
    {{304, 699}, 1, PartState::Shown},  // left eyeball
    {{459, 699}, 1, PartState::Shown},  // right eyeball
    {{384, 754}, 2, PartState::Shown},
    {{386.99f, 735.63f}, 4, PartState::Hidden},
    {{384, 567}, 2, PartState::Shown},
    {{381, 701}, 4, PartState::Shown},  // open eyes, gone during a blink
    {{380, 699}, 4, PartState::Clear},  // closed eyes, shown during a blink
    {{332, 435}, 10, PartState::Shown},
    {{332, 435}, 2, PartState::Shown},
    {{332, 435}, 12, PartState::Shown},
    {{332, 435}, 2, PartState::Shown},
    {{332, 435}, 14, PartState::Shown},
    {{332, 435}, 2, PartState::Shown},
}};

// setEyeRotation converts this part's position through the space of part 0 and measures the
// finger's offset from the result.
inline constexpr int kEyeReferencePart = 1;
inline constexpr int kEyeFrame = 0;  // the part whose space the reference point is taken in
inline constexpr std::array<int, 2> kEyeballParts = {2, 3};
inline constexpr int kOpenEyesPart = 7;
inline constexpr int kFadedLidPart = 5;
// Works opposite to the open eyes: at opacity 255 for the 0.3 s in which they are at 0.
inline constexpr int kClosedEyesPart = 8;
inline constexpr float kEyeFollow = 0.0125f;

// Panel buttons by tag 101 to 104: right, left, glitter, front.
inline constexpr int kGlitterPanel = 3;
// In tag order, not left to right. The menu position is added twice, so the layer x values are
// 168, 318, 618 and 468, and the glitter button stands furthest right.
inline constexpr std::array<float, 4> kPanelButtonDx = {-600, -450, -150, -300};
// The region each panel button selects (0: the glitter panel).
inline constexpr std::array<int, 4> kPanelRegion = {1, 2, 0, 3};

// Praise voices, drawn at random.
inline constexpr std::array<const char*, 12> kPraiseVoices = {
    "GOOD 1.mp3",          "AMAZING .mp3",        "WOW .mp3",
    "GOOD JOB .mp3",       "VERY NICE .mp3",      "BEAUTIFUL .mp3",
    "SO DIFFERENT .mp3",   "BEAUTIFUL HAIR .mp3", "NICE COLOR .mp3",
    "LOVE THE SHADE .mp3", "THAT'S AWESOME .mp3", "FANTASTIC .mp3",
};

// --- layout and timing --------------------------------------------------------

inline constexpr engine::Vec2 kScreenCentre{384, 512};
// Far outside the 768 x 1024 scene, so the stamp and the probe touch nothing between strokes.
inline constexpr engine::Vec2 kParked{100000, 100000};

inline constexpr int kCharacterZ = 2;
inline constexpr int kDotZ = 30;
inline constexpr int kGlitterZ = 40;
// The panel lies over hair and glitter, menus one step above the panel, brushes above the menus
// and hints above the brushes; new values have to keep that order.
inline constexpr int kPanelZ = 50;
inline constexpr int kMenuZ = 51;
inline constexpr int kBrushZ = 60;
inline constexpr int kHintZ = 100;
inline constexpr int kBurstZ = 1000;
inline constexpr int kPopupZ = 1000;
inline constexpr int kRegionBurstTag = 11111;

inline constexpr engine::Vec2 kGlitterOverlayAt{348, 556};
inline constexpr engine::Vec2 kGlitterBurstOffset{0, 350};
inline constexpr engine::Vec2 kFirstBrushAt{105.75f, 427.06f};
inline constexpr engine::Vec2 kWaitingBrushAt{-312.75f, 427.06f};  // regions 2 and 3
inline constexpr float kBrushRestX = 105.58f;
inline constexpr float kBrushRestY = 427.06f;  // less two tall-layout heights
inline constexpr float kBrushOffScreen = 300;  // to the left of the brush's rest
inline constexpr engine::Vec2 kHandAboveBrush{0, 100};
// Shared by the lifted brush and the eraser stamp, so both lean alike; a returning brush turns
// back to 0.
inline constexpr float kBrushAngle = -40;
inline constexpr engine::Vec2 kProbeOffset{10, 45};
inline constexpr float kProbeScaleX = 4.5f;
inline constexpr float kProbeScaleY = 2;

inline constexpr float kPanelX = 377;
inline constexpr engine::Vec2 kPanelMenuAt{384, -10};
// The x of 0 makes the colour buttons' offsets layer positions: 144, 264, 384, 504 and 624,
// centred on 384.
inline constexpr engine::Vec2 kColourMenuAt{0, 220};
inline constexpr engine::Vec2 kGlitterMenuAt{384, 50};
inline constexpr float kColourButtonX0 = 144;
inline constexpr float kColourButtonDx = 120;
// With the x of kGlitterMenuAt added twice, the five buttons stand at 98 to 698 in the layer, 150
// apart.
inline constexpr float kGlitterButtonDx0 = -670;
inline constexpr float kGlitterButtonDx = 150;
inline constexpr float kGlitterButtonY = 110;
inline constexpr float kChosenScale = 1.1f;
inline constexpr float kHomeX = 60;

// Has to outlast a brush's arrival, 0.68 s after the switch, since it also times the release of
// the touch lock.
inline constexpr float kPanelLock = 1;
inline constexpr float kColourLock = 0.6f;
inline constexpr float kGlitterLock = 0.5f;
// Twice the 0.3 s the brush needs to get home, so it cannot be grabbed on the way.
inline constexpr float kReturnLock = 0.6f;
inline constexpr float kSpreadSoundGap = 0.5f;
// Runs as a delay on the scene layer itself, so other actions placed there hold praise back in the
// same way.
inline constexpr float kPraiseCooldown = 4;
// Counted from the start of a blink, so the eyes are open for 3.7 s of every 4. It has to stay
// longer than kBlinkShut.
inline constexpr float kBlinkEvery = 4;
inline constexpr float kBlinkShut = 0.3f;

// --- sounds -------------------------------------------------------------------

inline constexpr const char* kOpeningVoice = "TIME TO COLOR THE HAIR .mp3";
inline constexpr const char* kPickUpSound = "Tap Button.mp3";
inline constexpr const char* kSpreadSound = "hair color spread.mp3";
inline constexpr const char* kGlitterSound = "hair particle.mp3";
// The wait runs as an action on the burst layer, ahead of the sound action.
inline constexpr float kGlitterSoundAfter = 0.1f;
inline constexpr float kGlitterSoundSeconds = 1;
inline constexpr const char* kFinishVoice = "I LOOK VERY BEAUTIFUL NOW .mp3";
inline constexpr float kFinishVoiceAfter = 1;
inline constexpr float kFinishVoiceSeconds = 3;
inline constexpr float kWellDoneAfter = 2;

}  // namespace hair_day
