#pragma once

#include <array>
#include <string>

#include "engine/base/geometry.h"

// Where everything of the hair salon stands, in the 768 x 1024 design space,
// and the files it is drawn and voiced with. The scene reads these tables; no
// position is written twice.
namespace salon {

using engine::Vec2;

// A picture of a numbered set: prefix, number, suffix.
struct NumberedFile {
  const char* prefix;
  const char* suffix;
  std::string operator()(int n) const { return prefix + std::to_string(n) + suffix; }
};

constexpr int kToolCount = 6;
constexpr int kConditioner = 1;
constexpr int kShampoo = 2;
constexpr int kShower = 3;
constexpr int kHairSpray = 4;
constexpr int kScissors = 5;
constexpr int kBlower = 6;

// Nodes that must vanish are parked here rather than removed.
constexpr Vec2 kParking{100000, 100000};

// --- scene layer -----------------------------------------------------------
constexpr const char* kBackgroundFile = "Hair_Zazova_Background_i-pad.png";
constexpr const char* kHomeButtonFile = "SettingLevel.png";
constexpr float kHomeButtonX = 60;
constexpr float kHomeButtonY = 945;  // + I5_Height
constexpr const char* kParkedArrowFile = "SettingNext.png";
constexpr const char* kPanelFile = "HS_Panel.png";
constexpr Vec2 kPanelPosition{380, 70};       // y - 2.3 x I5_Height
constexpr Vec2 kArrowMenuPosition{384, 220};  // y - 2.3 x I5_Height
constexpr float kArrowSpacing = 580;          // between the arrows' centres, x sx
constexpr float kToolLayerRise = 160;         // - 2.3 x I5_Height
constexpr float kTallLayoutPanelDrop = 2.3f;  // x I5_Height
constexpr const char* kHandFile = "HS_Hand.png";
constexpr Vec2 kHandHome{506, 783};
constexpr const char* kSprayParticleFile = "shower_view1_particle 3.plist";
constexpr Vec2 kSprayHome{650, 285};
constexpr const char* kShowerHitFile = "Shower.png";
constexpr float kShowerHitScale = 2;  // x mean

// z orders on the scene layer.
constexpr int kZPanel = 2;
constexpr int kZToolLayer = 3;
constexpr int kZSpray = 50;
constexpr int kZHand = 90;
constexpr int kZHomeButton = 100;
constexpr int kZInUse = 100;
constexpr int kZHelperLayers = 101;
constexpr int kZShowerHit = -2;
constexpr int kZDrops = 2;
constexpr int kZPopup = 1000;

// --- the heroine, children of the character layer ---------------------------
enum class PartScale { Window, Mean };
struct HeroinePart {
  const char* file;
  Vec2 position;
  int z;
  PartScale scale;
  bool shown;
};

enum HeroinePartIndex {
  kBody,
  kLips,
  kEyebrows,
  kHair,
  kFirstCutPiece,
  kSecondCutPiece,
  kFrontUpHair,
  kBackHair,
  kEyeWhite,
  kPupils,
  kClosedEyes,
  kLashes,
  kHeroinePartCount
};

constexpr std::array<HeroinePart, kHeroinePartCount> kHeroineParts = {{
    {"HS_Character.png", {386, 550}, 3, PartScale::Window, true},
    {"HS_Default_Lips.png", {385, 562}, 3, PartScale::Mean, true},
    {"HS_Eye_Brow.png", {385, 749}, 3, PartScale::Mean, true},
    {"HS_hairanimation1.png", {331, 433}, 7, PartScale::Window, true},
    {"HS_Cut_Hair1.png", {332, 430}, 8, PartScale::Window, false},
    {"HS_Cut_Hair2.png", {332, 430}, 8, PartScale::Window, false},
    {"HS_Front_Up_Hair.png", {332, 430}, 7, PartScale::Window, false},
    {"HS_Back_Hair_1.png", {332, 430}, 7, PartScale::Window, false},
    {"HS_Eye_White.png", {381, 696}, 1, PartScale::Window, true},
    {"HS_Eye_lance.png", {382, 695}, 1, PartScale::Window, true},
    {"HS_Eye_close.png", {381, 694}, 6, PartScale::Window, false},
    {"HS_Eye_Lash.png", {382, 697}, 5, PartScale::Window, true},
}};

constexpr float kPupilFollow = 0.004f;

// Hair pictures the tools swap in.
constexpr const char* kHairRestFile = "HS_hairanimation1.png";
constexpr NumberedFile kHairFrame{"HS_hairanimation", ".png"};   // "HS_hairanimation%d.png"
constexpr NumberedFile kBackHairFrame{"HS_Back_Hair_", ".png"};  // "HS_Back_Hair_%d.png"
constexpr const char* kCutHairFile = "HS_Cut_Hair.png";
constexpr const char* kWetHairFile = "HS_Wet_Hair.png";

// --- the tool panel ----------------------------------------------------------
constexpr NumberedFile kIconFile{"HS_Tool", ".png"};  // "HS_Tool%d.png"
constexpr int kIconTagBase = 1000;
constexpr std::array<Vec2, kToolCount> kIconPositions = {{
    {169.441956f, 92.596451f},
    {384.968353f, 122.596451f},
    {581.625183f, 122.596451f},
    {150.441956f, 122.596451f},
    {324.968353f, 122.596451f},
    {566.625183f, 102.596451f},
}};
constexpr int kFirstPageTools = 3;  // tools 1-3 on page 1, 4-6 on page 2
constexpr const char* kBrushFile = "HS_Brush.png";
constexpr Vec2 kBrushOnIcon{100, 100};

constexpr const char* kPreviousArrowFile = "HS_Prv_Button.png";
constexpr const char* kNextArrowFile = "HS_Next_Button.png";
constexpr int kPreviousArrowTag = 5001;
constexpr int kNextArrowTag = 5002;
constexpr uint8_t kArrowShown = 255;
constexpr uint8_t kArrowCurrentPage = 150;
constexpr uint8_t kArrowUsableAbove = 160;  // taps on dimmer arrows are ignored
constexpr float kArrowLockSeconds = 1;

constexpr uint8_t kIconUsable = 255;
constexpr uint8_t kIconDone = 150;

// In-use sprites: what the finger holds.
constexpr NumberedFile kInUseFile{"HS_Use_Tool_", ".png"};  // "HS_Use_Tool_%d.png"
constexpr float kInUseHeightScale = 0.85f;                  // x mean
constexpr std::array<Vec2, kToolCount> kInUseAnchors = {{
    {0.5f, 0},
    {0.5f, 0},
    {0.1f, 0.84f},
    {0.5f, 0},
    {1, 0},
    {0.57f, 0.85f},
}};
constexpr const char* kBottleDripFile = "HS_Use_Tool_2_2.png";
constexpr Vec2 kBottleDripPosition{25, 161};
constexpr Vec2 kBottleDripAnchor{0.9f, 0.6f};
constexpr std::array<const char*, 3> kMistFrames = {"HS_Use_Tool_4_1.png", "HS_Use_Tool_4_2.png",
                                                    "HS_Use_Tool_4_3.png"};
constexpr Vec2 kMistAnchor{1, 0.55f};
constexpr Vec2 kMistPosition{51, 190};
constexpr std::array<const char*, 2> kAirFrames = {"HS_Use_Tool_6_1.png", "HS_Use_Tool_6_2.png"};
constexpr Vec2 kAirAnchor{0.1f, 0.6f};
constexpr float kAirX = 251;
constexpr float kAirFlippedX = -195;
constexpr float kAirBelowTop = 45;  // below the blower's height
constexpr float kToolFrameSeconds = 0.3f;
constexpr std::array<const char*, 2> kScissorsFrames = {"HS_Use_Tool_5.png", "HS_Use_Tool_5_1.png"};

// --- voices and sounds -------------------------------------------------------
constexpr const char* kOpeningVoice = "HS_TIME TO TAKE UP THE HAIR TREATMENT.mp3";
constexpr const char* kToolEntrySound = "tool entry.mp3";
constexpr const char* kTapToolSound = "Tap Button.mp3";
constexpr const char* kToolBackSound = "tool back.mp3";
constexpr const char* kFinishVoice = "HS_I LOOK VERY BEAUTIFUL NOW .mp3";
constexpr const char* kShowerSound = "HS_Shower.mp3";  // looping
constexpr const char* kCreamSound = "HS_pink cream.mp3";
constexpr const char* kDripSound = "HS_shampoo  drop.mp3";
constexpr const char* kRubSound = "HS_soap rub.mp3";
constexpr const char* kSpraySound = "HS_spray.mp3";  // looping
constexpr const char* kCutSound = "HS_scissor cut.mp3";
constexpr const char* kBlowerSound = "HS_blower.mp3";

struct ToolPrompt {
  const char* file;
  float gateSeconds;  // no other prompt for this long
};
constexpr std::array<ToolPrompt, kToolCount> kToolPrompts = {{
    {"APPLY SOME CONDITIONAR ON THE HAIR .mp3", 2.17f},
    {"APPLY THE SHAMPOO .mp3", 1.49f},
    {"WASH IT WITH SHOWER .mp3", 1.51f},
    {"LET'S PUT SOME HAIR SPRAY .mp3", 1.88f},
    {"TIME TO CUT THE HAIR .mp3", 1.75f},
    {"LET'S DRY THE HAIR .mp3", 1.38f},
}};

// Praise by index; null plays nothing.
constexpr std::array<const char*, 21> kPraiseVoices = {
    nullptr,
    "HS_COOL SHOWER.mp3",
    "HS_NICE SHAMPOO .mp3",
    "HS_NICE .mp3",
    nullptr,
    nullptr,
    nullptr,
    "HS_BEAUTIFUL .mp3",
    "HS_NICE HAIR CUT .mp3",
    "HS_SO DIFFERENT .mp3",
    "HS_STYLISH .mp3",
    "HS_SUPERB .mp3",
    "HS_AMAZING .mp3",
    "HS_GREAT .mp3",
    "HS_TOO GOOD.mp3",
    "HS_WOW .mp3",
    "HS_FANTASTIC .mp3",
    "HS_GOOD 1.mp3",
    "HS_GOOD JOB .mp3",
    "HS_THAT'S AWESOME .mp3",
    "HS_VERY NICE .mp3",
};

// --- hints -------------------------------------------------------------------
constexpr Vec2 kCreamHintFrom{242, 743};
constexpr Vec2 kCreamHintTo{508, 801};
constexpr Vec2 kPourRing{511, 855};
constexpr Vec2 kSprayRing{571, 495};
constexpr Vec2 kCutRing{195, 434};
constexpr Vec2 kRubBlink{548, 766};

// --- bursts --------------------------------------------------------------------
constexpr Vec2 kToolBurst{396, 855};
constexpr Vec2 kFoamBurst{396, 895};
constexpr Vec2 kPhaseBurst{384, 850};
constexpr Vec2 kFirstCutBurst{195, 384};
constexpr Vec2 kSecondCutBurst{500, 408};

// --- timings (seconds) -----------------------------------------------------------
constexpr float kEntryTouchLock = 3.19f;
constexpr float kOpeningVoiceDelay = 1;
constexpr float kToolEntryDelay = 2;
constexpr float kKeyListenerDelay = 1;
constexpr float kKeypadDelay = 1.5f;
constexpr float kCheckDelay = 0.5f;
constexpr float kPopupDelay = 2;
constexpr float kPhaseBurstDelay = 0.1f;
constexpr float kShortTouchPause = 0.3f;
constexpr float kGlideHomeSeconds = 0.2f;
constexpr float kToolBackLength = 0.16f;
constexpr float kToolEntryLength = 1;
// How long each tool sound holds off its next start.
constexpr float kShowerSoundHold = 2.55f;
constexpr float kCreamSoundHold = 1.02f;
constexpr float kRubSoundHold = 1.28f;
constexpr float kSpraySoundHold = 2.22f;
constexpr float kBlowerSoundHold = 7.01f;
// The pour: the bottle tips and moves along the hair while drips appear.
constexpr Vec2 kPourPosition{541, 855};
constexpr float kPourTilt = -40;
constexpr float kPourTouchPause = 3;
constexpr float kPourReturn = 3;
constexpr float kPourStepPause = 0.5f;
constexpr float kPourStepSeconds = 1;
constexpr float kPourFirstShift = 50;    // x sx to the left
constexpr float kPourSecondShift = 150;  // x sx to the left
constexpr float kDripDelay = 0.1f;
constexpr float kDripFadeSeconds = 0.2f;
constexpr float kIconDimAfterPour = 3.05f;
constexpr float kHandAfterPour = 3.2f;
constexpr int kRubBlinks = 3;
// The spray: the can runs a path over the hair while the stars come up.
constexpr Vec2 kSprayCanStart{600, 385};
constexpr float kSprayTouchPause = 7;
constexpr float kSprayCheck = 7;
constexpr float kSprayLength = 6.7f;  // the path, the stars, the burst and the return
struct PathLeg {
  float seconds;
  Vec2 offset;  // from the start
};
constexpr std::array<PathLeg, 4> kSprayPath = {{
    {1, {20, 50}},
    {1.9f, {10, 400}},
    {1.9f, {-350, 400}},
    {1.9f, {-350, -50}},
}};
// The cut: the scissors close in, slide along the hair, and the pieces fall.
constexpr Vec2 kScissorsStart{332, 296};
constexpr Vec2 kScissorsEnd{682, 296};
constexpr float kScissorsWait = 1;
constexpr float kScissorsSlide = 1;
constexpr float kCutTouchPause = 2.8f;
constexpr float kCutCheck = 2.8f;
constexpr float kCutReturn = 2.5f;
constexpr float kCutBurstDelay = 0.5f;
constexpr float kScissorsFrameSeconds = 0.5f;
constexpr float kCutPieceFall = 190;  // x sy
constexpr float kCutPieceSeconds = 0.5f;
// The blower.
constexpr float kHairFrameSeconds = 0.5f;
constexpr std::array<int, 3> kLeftBlowFrames = {5, 6, 7};
constexpr std::array<int, 3> kRightBlowFrames = {2, 3, 4};
constexpr float kDryReturn = 0.1f;
constexpr float kDryBurstDelay = 0.1f;

}  // namespace salon
