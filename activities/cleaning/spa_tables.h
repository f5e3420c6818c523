/*
 * Compile-time values that drive the spa's scene, so layout, locks, page contents, timing and
 * sounds can change here without touching the methods. Arrays count from 0 while parts, pages,
 * icons, hairs and pimples count from 1, so entry k - 1 belongs to number k. A tool's number joins
 * the tables: kPages shows its icon, kPickOrder offers it to a touch, kPickCues gives its voice
 * and loop, and kTools the picture that follows the finger. State is carried by exact opacities
 * and tags, so the values used for one kind of sprite must stay distinct.
 */
#pragma once

// The face spa's fixed layout: where every node of the scene stands, which
// picture it shows, the tool pages and the voices. Points are in the scene
// layer's own space (the tall layout's panel drop already taken off).

#include <array>
#include <cstdint>

#include "engine/base/geometry.h"

namespace spa {

using engine::Vec2;

// Far outside the 768 by 1024 scene, so a parked tool or probe is out of sight and away from the
// places where tools work.
inline constexpr Vec2 kParking{100000, 100000};
inline constexpr Vec2 kStampParking{-100000, 100000};
inline constexpr int kLevel = 2;

// --- the heroine -----------------------------------------------------------
inline constexpr int kHeroinePartCount = 10;
inline constexpr const char* kHeroinePartFile = "SV_Char%dPart%d.png";
// The 8 is written out and must agree with kShutEyes.
inline constexpr const char* kEyelidFile = "SV_Char%dPart8.png";
struct Placed {
  Vec2 at;
  int z;
};
// Entry k - 1 is part k, so inserting a row shifts the eyes too: kOpenEyes 6 reads entry 5 at z
// 11, and kShutEyes 8 reads entry 7 at z 20, which lets the lids cover the eyes.
inline constexpr std::array<Placed, kHeroinePartCount> kHeroineParts{{
    {{384, 650}, 1},
    {{311, 652}, 1},
    {{458, 651}, 1},
    {{384, 547}, 2},
    {{385, 656}, 11},
    {{384, 693}, 11},  // the open eyes
    {{383, 704}, 5},
    {{384, 687}, 20},  // the shut eyelids
    {{375, 740}, 10},
    {{383, 531}, 5},
}};
inline constexpr int kOpenEyes = 6;
inline constexpr int kShutEyes = 8;
// A second copy of the eyelids, on the scene layer, over the part itself.
inline constexpr Placed kEyelidCopy = kHeroineParts[kShutEyes - 1];

inline constexpr int kDirtCount = 3;
inline constexpr const char* kDirtFile = "SV_Dirt%d.png";
inline constexpr std::array<Placed, kDirtCount> kDirt{{
    {{388, 658}, 6},
    {{392, 624}, 6},
    {{385, 624}, -1},
}};
inline constexpr Placed kDirtOverlay{{374, 655}, 522};
inline constexpr const char* kDirtOverlayFile = "SV_Dirt4.png";

inline constexpr int kMaskCount = 3;
inline constexpr const char* kMaskFile = "SV_Mask%d.png";
inline constexpr std::array<Vec2, kMaskCount> kMaskPoints{{{385, 664}, {385, 664}, {386, 653}}};
// One above the 6 that pimples and hairs use, so a mask covers them where they share a parent.
inline constexpr int kZMask = 7;
inline constexpr int kZMaskTest = 6;
// Half the width and height below: 768 / 2 = 384 and 1024 / 2 = 512. Change the three together, or
// the texture no longer lines up with the scene.
inline constexpr Vec2 kMaskTextureCentre{384, 512};
inline constexpr int kMaskTextureWidth = 768;
inline constexpr int kMaskTextureHeight = 1024;

// Also bounds the loops over the hint layers in pickBefore and hideRings, so raising it calls for
// as many hints.
inline constexpr int kPimpleCount = 11;
// More than starting places: pickBefore compares each pimple's position with its entry for exact
// equality and rings only those still there.
inline constexpr std::array<Vec2, kPimpleCount> kPimplePoints{{{385, 741},
                                                               {331, 794},
                                                               {379, 780},
                                                               {434, 794},
                                                               {323, 643},
                                                               {254, 636},
                                                               {264, 590},
                                                               {293, 575},
                                                               {528, 674},
                                                               {498, 637},
                                                               {454, 605}}};
inline constexpr const char* kPimpleFile = "SV_Pimple.png";
inline constexpr const char* kPimpleDotFile = "SV_PimpleDot.png";
inline constexpr int kZPimple = 6;

inline constexpr int kHairCount = 8;
// Two brows of four make kHairCount, and pickBefore relies on the first brow's hairs coming first.
inline constexpr int kHairsPerBrow = 4;
inline constexpr const char* kLeftHairFile = "SV_LetftEyebrow%d_%d.png";
inline constexpr const char* kRightHairFile = "SV_RightEyebrow%d_%d.png";
// Entries 0 to 3 lie on one brow (x 258 to 326) and 4 to 7 on the other (x 438 to 505).
inline constexpr std::array<Vec2, kHairCount> kHairPoints{{{326, 745},
                                                           {289, 755},
                                                           {258, 745},
                                                           {280, 750},
                                                           {438, 743},
                                                           {474, 756},
                                                           {505, 748},
                                                           {482, 751}}};
inline constexpr int kZHair = 6;

// --- probes, dots and drops -------------------------------------------------
inline constexpr const char* kDotFile = "White_Dot.png";
inline constexpr const char* kMaskProbeFile = "pimplyeDumy.png";
inline constexpr const char* kPickProbeFile = "pimplyeDumy2.png";
inline constexpr const char* kShowerProbeFile = "showerDumy.png";
inline constexpr float kPickProbeScale = 10;
inline constexpr float kShowerProbeRotation = -50;

inline constexpr int kCoverageDotCount = 40;
// The compiler accepts fewer than forty entries and fills the rest with default points, so keep
// the list and the count in step.
inline constexpr std::array<Vec2, kCoverageDotCount> kCoverageDots{{
    {296, 716}, {333, 715}, {267, 696}, {315, 684}, {355, 668}, {367, 706}, {400, 725}, {442, 721},
    {480, 702}, {398, 686}, {442, 689}, {392, 645}, {366, 624}, {374, 582}, {398, 606}, {406, 557},
    {363, 548}, {323, 545}, {287, 546}, {255, 557}, {274, 515}, {293, 484}, {317, 450}, {344, 423},
    {375, 412}, {421, 426}, {449, 456}, {469, 489}, {318, 514}, {356, 497}, {399, 500}, {440, 500},
    {438, 544}, {468, 551}, {506, 563}, {466, 522}, {495, 530}, {365, 728}, {325, 733}, {341, 688},
}};
// 36 of 40 dots is 90 percent, which leaves room for four missed ones. It must not exceed
// kCoverageDotCount, or no mask could reach it.
inline constexpr int kDotsForAMask = 36;

inline constexpr int kDropCount = 10;
inline constexpr const char* kDropFile = "SV_drop.png";
inline constexpr std::array<Vec2, kDropCount> kDropPoints{{{305, 670},
                                                           {339, 791},
                                                           {401, 689},
                                                           {460, 677},
                                                           {300, 631},
                                                           {296, 575},
                                                           {340, 486},
                                                           {442, 630},
                                                           {497, 616},
                                                           {419, 492}}};
inline constexpr int kZDrop = 20000;

// --- tags ------------------------------------------------------------------
inline constexpr int kDropResting = 0;
// The same numbers mean different things on different sprites: 20 is a showing drop, a painted dot
// or a resting cucumber. Compare a tag only with the constants of its own kind.
inline constexpr int kDropShowing = 20;
inline constexpr int kDropWiped = 10;
// Not zero, so a dot has to be given this tag explicitly, as resetAllInNextPrev does.
inline constexpr int kDotUnpainted = 10;
inline constexpr int kDotPainted = 20;
inline constexpr int kMaskApplied = 10;
inline constexpr int kCucumberFree = 0;
// While either cucumber has this tag, toolEnd does not restart the blink. A washed one (30) no
// longer counts.
inline constexpr int kCucumberResting = 20;
inline constexpr int kCucumberWashed = 30;
inline constexpr int kRemoved = 10;  // hairs, pimples and pimple dots
// resetAllInNextPrev sets this as it clears the mask texture, marking an earlier snapshot as out
// of date.
inline constexpr int kSnapshotStale = 1;
inline constexpr int kSnapshotTaken = 2;

// --- particles ---------------------------------------------------------------
enum class Effect { Shower, Steam, Talc, Eyebrow, Pimple, Glow };
inline constexpr int kParticleCount = 6;
struct ParticleSpec {
  const char* file;
  int z;
};
// Rows follow the order of Effect, so a new effect needs its row at the same place and a larger
// kParticleCount.
inline constexpr std::array<ParticleSpec, kParticleCount> kParticles{{
    {"shower_view1_particle.plist", 30},
    {"steamParticle.plist", 30},
    {"talkemsp.plist", 29},
    {"eyebrow_pra.plist", 29},
    {"New_pimple.plist", 29},
    {"Z_doorGlow.plist", 29},
}};
// The shower effect changes z with its use: 29 once picked, -30 when parkHelpers puts it away.
inline constexpr int kZShowerParticleHeld = 29;
inline constexpr int kZShowerParticleParked = -30;
inline constexpr int kZPimpleBurst = 100;

// --- panel, pages, icons and tools -----------------------------------------------
inline constexpr int kPageCount = 7;
// Next_Previous_Touch shows no icons beyond this page, and the fifth page's locked next arrow
// keeps turns from passing it.
inline constexpr int kLastReachablePage = 5;
// Upper bound for a tool number in toolBegan and toolEnd. It is wider than the set of tools, so
// both still test tool(n) for null after the range.
inline constexpr int kIconCount = 26;
// Tools at z 30 pass over the panel; a cucumber starts level with it at 28 and is raised to 50
// when picked.
inline constexpr int kZPanel = 28;
inline constexpr int kZButtons = 1000;
inline constexpr int kZParticleLayer = 100;
inline constexpr int kZDarkHint = 100;
inline constexpr int kZHints = 27;
inline constexpr int kZCharacter = 21;
inline constexpr int kZPopup = 1000;

inline constexpr Placed kPanel{{384, -16}, kZPanel};
inline constexpr const char* kPanelFile = "DownPenal.png";
// Both arrows stand equally far in from their sides of the 768-wide scene: 768 - 714 = 54.
inline constexpr Vec2 kNextArrowPoint{714, 182};
inline constexpr Vec2 kPreviousArrowPoint{54, 182};
inline constexpr const char* kNextArrowFile = "nextBtn.png";
inline constexpr const char* kPreviousArrowFile = "PrevBtn.png";
inline constexpr const char* kLevelButtonFile = "SettingLevel.png";
inline constexpr const char* kParkedButtonFile = "SettingNext.png";
inline constexpr float kLevelButtonX = 50;

// canPick and turnPage test for exactly this value, so anything faded even slightly cannot be
// used.
inline constexpr uint8_t kUsable = 255;
// One step below full: it looks the same to the eye but fails the test for 255, so the picture
// cannot be picked.
inline constexpr uint8_t kDecoration = 254;
// Dimmed to 150 / 255, about 59 percent, which shows the lock as well as enforcing it.
inline constexpr uint8_t kLocked = 150;

// Tools, by the icon that picks them.
inline constexpr int kFirstBrush = 2;
inline constexpr int kFirstTowel = 3;
inline constexpr int kFirstShower = 4;
inline constexpr int kSecondBrush = 6;
inline constexpr int kSecondTowel = 7;
inline constexpr int kSecondShower = 8;
inline constexpr int kSteamer = 9;
inline constexpr int kThirdTowel = 10;
// Fully opaque, but in neither kPickOrder nor kTools, so a touch does not lift it.
inline constexpr int kPlate = 11;
inline constexpr int kFirstCucumber = 12;
inline constexpr int kSecondCucumber = 13;
inline constexpr int kCucumberShower = 14;
inline constexpr int kFourthTowel = 15;
inline constexpr int kTweezers = 16;
inline constexpr int kPimpleTool = 17;
inline constexpr int kUnpickedTool = 19;  // ends the cucumber wash's hold

struct IconSpec {
  int page;  // the page layer that holds it
  const char* file;
  // In the page layer's space, which is why pickAt converts the touch for each icon.
  Vec2 at;
  int z;
  uint8_t opacity;
};
// Icons 1 to 17; 18 to 26 stand parked on the pages no arrow reaches.
inline constexpr int kShownIconCount = 17;
// Row n - 1 is icon n: icon 3, the first towel, is row 2, on page 1 at (412, 132). The four towels
// start locked; toolEnd opens icons 3, 7 and 15 after their showers.
inline constexpr std::array<IconSpec, kShownIconCount> kIcons{{
    {1, "SV_PTool10.png", {187, 147}, 1, kDecoration},
    {1, "SV_PExtra3.png", {187, 175}, 1, kUsable},
    {1, "SV_Towel.png", {412, 132}, 1, kLocked},
    {1, "SV_Shower.png", {563, 187}, 1, kUsable},
    {2, "SV_PTool4.png", {187, 147}, 1, kDecoration},
    {2, "SV_PExtra2.png", {187, 175}, 1, kUsable},
    {2, "SV_Towel.png", {412, 132}, 1, kLocked},
    {2, "SV_Shower.png", {563, 187}, 1, kUsable},
    {3, "SV_PTool7.png", {243, 167}, 1, kUsable},
    {3, "SV_Towel.png", {517, 135}, 1, kLocked},
    {4, "SV_PTool13.png", {206, 106}, 0, kUsable},
    {4, "SV_PExtra4.png", {159, 159}, 0, kUsable},
    {4, "SV_PExtra4.png", {244, 159}, 0, kUsable},
    {4, "SV_Shower.png", {582, 187}, 1, kUsable},
    {4, "SV_Towel.png", {422, 135}, 0, kLocked},
    {5, "SV_PTool18.png", {365, 152}, 0, kUsable},
    {3, "SV_PTool8.png", {544, 133}, 1, kUsable},  // held by page 3, shown with page 5
}};

struct ToolSpec {
  int tool;
  const char* file;
  int z;
  // The point of the picture that sits on the tool's position, as fractions of its size: {0.5, 0}
  // puts the middle of the first brush's bottom edge there.
  Vec2 anchor;
  float rotation;
};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr int kZCucumber = 28;  // back to it as the wash lets them fall
// Unlike kIcons, each row names its number, since the rows are not in number order. Every number
// in kPickOrder has a row here; without one, toolBegan would return before making the tool
// current.
inline constexpr std::array<ToolSpec, 14> kTools{{
    {kFirstBrush, "SV_MTool10.png", 30, {0.5f, 0}, -25},
    {kFirstTowel, "SV_MTool2.png", 30, kCentre, 0},
    {kSecondTowel, "SV_MTool2.png", 30, kCentre, 0},
    {kThirdTowel, "SV_MTool2.png", 30, kCentre, 0},
    {kFourthTowel, "SV_MTool2.png", 30, kCentre, 0},
    {kFirstShower, "SV_MTool3.png", 30, {0.32f, 0.83f}, 0},
    {kSecondShower, "SV_MTool3.png", 30, {0.32f, 0.83f}, 0},
    {kCucumberShower, "SV_MTool3.png", 30, kCentre, 0},
    {kSecondBrush, "SV_MTool4.png", 30, {1, 0}, 0},
    {kSteamer, "SV_MTool7.png", 30, {0.5f, 0.2f}, 0},
    {kFirstCucumber, "SV_MTool13.png", kZCucumber, kCentre, 0},
    {kSecondCucumber, "SV_MTool13.png", kZCucumber, kCentre, 0},
    {kTweezers, "SV_tweezers_u12.png", 28, kCentre, 0},
    {kPimpleTool, "SV_MTool8.png", 30, kCentre, 0},
}};

// The order the icons are tried in at a touch start.
inline constexpr std::array<int, 14> kPickOrder{2, 3, 4, 6, 7, 8, 9, 10, 15, 12, 13, 14, 16, 17};

// What each page shows: the arrows' opacities (0: left as it is) and its icons.
struct PageSpec {
  uint8_t next;
  uint8_t previous;
  std::array<int, 5> icons;  // 0 ends the list
};
// Entry p - 1 is page p. Going on from page 4 reads entry 4: next drops to 150, previous stays at
// 255, and icons 16 and 17 grow in. The locked ends keep the page between 1 and 5.
inline constexpr std::array<PageSpec, kLastReachablePage> kPages{{
    {0, kLocked, {1, 2, 3, 4, 0}},
    {kUsable, kUsable, {5, 6, 7, 8, 0}},
    {kUsable, kUsable, {9, 10, 0, 0, 0}},
    {kUsable, kUsable, {11, 12, 13, 14, 15}},
    {kLocked, kUsable, {16, 17, 0, 0, 0}},
}};

// --- where the tools work ----------------------------------------------------
inline constexpr Vec2 kShowerHeld{0, 150};  // the showers ride above the finger
inline constexpr Vec2 kShowerParticleOffset{10, 70};
inline constexpr Vec2 kCucumberShowerParticleOffset{-40, 135};
inline constexpr Vec2 kShowerProbeOffset{-20, -200};
inline constexpr Vec2 kMaskProbeOffset{-45, 155};
inline constexpr Vec2 kStrokeStartOffset{-80, 65};
inline constexpr Vec2 kStampPointOffset{-150, 120};
inline constexpr Vec2 kStampDrawOffset{90, 25};
inline constexpr float kStampScale = 2;
inline constexpr Vec2 kSteamParticleOffset{0, 246};
inline constexpr Vec2 kTweezersProbeOffset{-48, 40};
inline constexpr Vec2 kPimpleProbeOffset{30, 97};
inline constexpr Vec2 kWipeOffset{0, 50};
inline constexpr float kWipeSide = 35;
inline constexpr int kSteamContactsNeeded = 80;  // fires on the move after this many
inline constexpr float kDropsShownAboveY = 400;  // a shower released higher shows the drops
inline constexpr float kUpperRightY = 850;
inline constexpr float kUpperRightX = 500;
inline constexpr float kCucumberZoneMinY = 500;
inline constexpr float kCucumberZoneMinX = 350;
inline constexpr float kCucumberZoneMaxX = 400;
inline constexpr float kCucumberGoneY = -101;

// The target is a 10 by 10 box, and the rest point need not lie inside it: on the right eye, x 475
// is left of the box's 486.
struct Eye {
  engine::Rect target;
  Vec2 rest;
};
inline constexpr Eye kLeftEye{{{286, 690}, {10, 10}}, {294, 692}};
inline constexpr Eye kRightEye{{{486, 690}, {10, 10}}, {475, 692}};
inline constexpr Vec2 kEyeMaskRings[2]{{304, 689}, {474, 689}};
inline constexpr Vec2 kEyebrowRings[2]{{296, 754}, {462, 754}};
inline constexpr Vec2 kFaceBurst{385, 736};
inline constexpr Vec2 kScreenCentre{384, 512};

// --- timing --------------------------------------------------------------------
inline constexpr float kFirstUnlockSeconds = 3.5f;
inline constexpr float kOpeningVoiceSeconds = 1;
// Counted from the opening voice: if that starts at 1 s, input returns at 1 + 1.67 = 2.67 s.
inline constexpr float kUnlockAfterVoice = 1.67f;
inline constexpr float kKeyBackSeconds = 1;
inline constexpr float kIconEntryDelay = 1;
inline constexpr float kIconScaleSeconds = 0.2f;
inline constexpr float kBlinkOpenSeconds = 2;
inline constexpr float kBlinkShutSeconds = 0.3f;
inline constexpr float kArrowPulseSeconds = 0.2f;
inline constexpr float kArrowPulseScale = 0.9f;
inline constexpr float kReturnSeconds = 0.5f;
// Longer than the 0.5 s flight home, so the towel opens 0.3 s after the shower lands.
inline constexpr float kFourthTowelUnlockSeconds = 0.8f;
inline constexpr float kBurstDelay = 0.1f;
inline constexpr float kRingDelay = 0.1f;
inline constexpr float kPinkMaskThrottle = 1.1f;
inline constexpr float kTowelRubThrottle = 1;
inline constexpr float kDropFall = 30;
inline constexpr float kDropFallSeconds = 1;
inline constexpr float kDropFadeSeconds = 0.1f;
inline constexpr float kDropShowFadeSeconds = 1;
inline constexpr float kCucumberLaySeconds = 0.2f;
inline constexpr float kCucumberFallSeconds = 0.5f;
inline constexpr float kCucumberDelaySeconds = 0.5f;
inline constexpr float kDelaySeconds = 1;
inline constexpr float kHairJumpSeconds = 0.5f;
inline constexpr float kHairJumpHeight = 10;
inline constexpr float kHairFall = -2000;
inline constexpr float kHairFallSeconds = 1;
inline constexpr float kTweezersFrameSeconds = 0.1f;
inline constexpr float kPopupDelay = 2;
inline constexpr float kPhaseBurstDelay = 0.5f;
inline constexpr float kLeaveDelay = 0.5f;
inline constexpr float kLeaveFadeSeconds = 0.1f;

// --- sounds --------------------------------------------------------------------
inline constexpr const char* kOpeningVoice = "TIME TO TAKE THE SPA TREATMENT.mp3";
// The blank before .mp3 is part of the name; trimming it would ask for a different file.
inline constexpr const char* kFinishVoice = "HEY I AM LOOKING BEAUTIFUL NOW .mp3";
// RandomVocal takes its range from the array's size, so a voice can be added by changing only this
// table and its count.
inline constexpr std::array<const char*, 7> kPraiseVoices{
    "GOOD JOB .mp3",  "PERFECT .mp3",      "THAT'S NICE .mp3",  "VERY NATURAL .mp3",
    "VERY NICE .mp3", "HS_BEAUTIFUL .mp3", "HS_FANTASTIC .mp3",
};
inline constexpr const char* kPickSound = "Tap Button.mp3";
inline constexpr const char* kShowerLoop = "Shower.mp3";
inline constexpr const char* kSteamLoop = "steam machine.mp3";
inline constexpr const char* kPinkMaskSound = "pink mask.mp3";
inline constexpr const char* kTowelRubSound = "towel RUB.mp3";
inline constexpr const char* kCucumberPickSound = "lemon pick out.mp3";
inline constexpr const char* kCucumberPutSound = "lemon put.mp3";
inline constexpr const char* kHairPickSound = "eyebrow hair pick.mp3";
inline constexpr const char* kPimpleSound = "pimple remove.mp3";
inline constexpr const char* kMaskVoice = "APPLY THE FACE MASK .mp3";
inline constexpr const char* kFirstShowerDoneVoice = "VERY NICE .mp3";
inline constexpr const char* kSecondShowerDoneVoice = "THAT'S NICE .mp3";
inline constexpr const char* kSteamDoneVoice = "WOW I LOVE THIS 1.mp3";
inline constexpr const char* kBrowsDoneVoice = "THE EYE BROWS LOOKS PERFECT .mp3";
inline constexpr const char* kPimplesDoneVoice = "NO PIMPLES .mp3";

// What picking each tool says and starts before the tool's own work: its voice
// (the last voice stops) and the loop it keeps in `effectId`; null for none.
struct PickCue {
  int tool;
  const char* voice;
  // effectId has room for one id, so a tool can keep no more than one loop here for toolEnd to
  // stop.
  const char* loop;
};
// The five rows with a null voice speak from pickAfter instead, once the tool is in hand.
inline constexpr std::array<PickCue, 14> kPickCues{{
    {kFirstBrush, nullptr, nullptr},
    {kFirstTowel, "WIPE THE FACE PROPERLY .mp3", nullptr},
    {kFirstShower, nullptr, kShowerLoop},
    {kSecondBrush, kMaskVoice, nullptr},
    {kSecondTowel, "WIPE OFF PLEASE.mp3", nullptr},
    {kSecondShower, "WASH IT WITH SHOWER AGAIN .mp3", kShowerLoop},
    {kSteamer, "I LOVE THE STEAM .mp3", kSteamLoop},
    {kThirdTowel, "WIPE THE FACE PROPERLY .mp3", nullptr},
    {kFourthTowel, "WIPE PROPERLY .mp3", nullptr},
    {kFirstCucumber, nullptr, nullptr},
    {kSecondCucumber, nullptr, nullptr},
    {kCucumberShower, "WASH THE FACE .mp3", kShowerLoop},
    {kTweezers, "REMOVE ALL THE UNWANTED HAIR .mp3", nullptr},
    {kPimpleTool, nullptr, nullptr},
}};
// The last two frames are the same picture, so at 0.1 s a frame it holds for 0.2 s of a 0.3 s
// cycle.
inline constexpr const char* kTweezersFrames[3]{"SV_tweezers_u11.png", "SV_tweezers_u12.png",
                                                "SV_tweezers_u12.png"};

}  // namespace spa
