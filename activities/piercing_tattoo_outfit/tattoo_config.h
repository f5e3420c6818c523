#pragma once

#include <array>
#include <cstdint>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

class HintAnimation;
class ParticleSetup;
class WellDonePopup;

// The tattoo levels run one procedure (cotton, wax strip, design) on two
// bodies: the back (level 9) and the neck (level 8). Everything in which the
// two differ is a value of this table; everything they share is a constant
// below.

namespace tattoo {

// A hint hand's stroke: after `delay`, from one point to the other.
struct HintStroke {
  float delay = 0;
  engine::Vec2 from;
  engine::Vec2 to;
};

// A place whose height follows the tall-layout offset: y + factor x I5_Width.
struct OffsetSpot {
  float x = 0;
  float y = 0;
  float widthFactor = 0;
};

// Where an offset spot stands with the launch's I5_Width.
engine::Vec2 spotOf(const OffsetSpot& spot);

struct TattooConfig {
  const char* screenName = nullptr;
  int level = 0;
  int viewSlot = 0;  // the element of which_view the scene marks
  float enableInputDelay = 0;

  const char* background = nullptr;
  bool backgroundScaled = false;
  OffsetSpot levelButton;
  OffsetSpot doneButton;
  int hintZ = 0;

  const char* heroine = nullptr;
  const char* tallHeroine = nullptr;
  engine::Vec2 heroinePosition;
  engine::Vec2 tallHeroinePosition;
  const char* stencil = nullptr;
  engine::Vec2 stencilPosition;
  bool stencilBeforeHeroine = false;
  bool stencilFollowsTallLayout = false;  // the back's outline moves and squashes with the body
  engine::Vec2 tallStencilPosition;
  float tallStencilScaleY = 0;

  std::array<engine::Vec2, 2> inHandHomes;  // the cotton's and the strip's
  float stripScaleX = 0;
  float stripRotation = 0;
  engine::Vec2 stripCompanion;
  engine::Vec2 cottonTarget;

  HintStroke firstHint;
  HintStroke cottonHintAgain;
  HintStroke cottonHint;
  engine::Vec2 ringPoint;
  float ringDelay = 0;
  engine::Vec2 stuckStrip;
  HintStroke afterStickHint;
  bool stripTouchHidesHint = false;
  bool peelHidesHint = false;

  engine::Vec2 toolBurst;
  engine::Vec2 designBurst;
  bool stickerClearsPopupFlag = false;  // else the picker clears it before the hand-over
  int designOverlayZ = 0;
  engine::Vec2 colourDoneButton;
  OffsetSpot zoomShown;
  engine::Rect dragArea;

  const char* introVoice = nullptr;
  const char* completionVoice = nullptr;

  // The level's handles in the shared globals.
  HintAnimation** hintGlobal;
  ParticleSetup** particleGlobal;
  WellDonePopup** popupGlobal;
  int32_t* designIdGlobal = nullptr;  // where the picker writes the chosen design
};

const TattooConfig& backConfig();
const TattooConfig& neckConfig();

// --- shared values -----------------------------------------------------------

inline constexpr int kToolCount = 3;
inline constexpr int kCotton = 1;
inline constexpr int kStrip = 2;
inline constexpr int kDesign = 3;

inline constexpr uint8_t kUsable = 255;
inline constexpr uint8_t kLocked = 150;
inline constexpr uint8_t kColourUsed = 254;  // looks like 255: the first-use burst has fired

// The tool icons' places; the colour table of the design's thumbs.
inline constexpr std::array<engine::Vec2, kToolCount> toolHomes{{{80, 771}, {78, 563}, {93, 340}}};
inline constexpr std::array<const char*, kToolCount> kToolVoices{
    "Use the cotton.mp3", "apply the waxing strip.mp3", "Choose your tattoo.mp3"};

inline constexpr int kDirtStep = 35;
inline constexpr int kDirtDone = 230;
inline constexpr float kBusySeconds = 1.2f;
inline constexpr float kColourDoneBusySeconds = 0.5f;
inline constexpr float kGlideHomeSeconds = 0.2f;
inline constexpr float kRubSoundSeconds = 1;
inline constexpr float kBurstDelay = 0.2f;
inline constexpr float kWellDoneDelay = 2;
inline constexpr float kLevelsDelay = 0.5f;
inline constexpr float kCompletionDelay = 1;
inline constexpr float kUnblockDelay = 2.5f;
inline constexpr float kLevelsFadeSeconds = 0.1f;

inline constexpr engine::Vec2 kPeelMarker{404, 432};
inline constexpr float kPeelFrameSeconds = 0.15f;
inline constexpr std::array<const char*, 3> kPeelFrames{
    "Back_tatoo_tool_use_2.png", "Back_tatoo_tool_use_23.png", "Back_tatoo_tool_use_21.png"};

inline constexpr engine::Vec2 kTattooStart{434, 512};
inline constexpr int kFirstTattooTag = 10000;
inline constexpr int kTattooZ = 3;
inline constexpr float kClipAlphaThreshold = 0.2f;
inline constexpr engine::Vec2 kZoomParked{367, 200000};
inline constexpr float kPanelMoveSeconds = 0.3f;
inline constexpr int kPickerTag = 500;
inline constexpr int kPickerZ = 1000;

inline constexpr int kColourCount = 9;
inline constexpr int kColoursPerPage = 3;
inline constexpr int kColourPages = 3;
inline constexpr std::array<engine::Color3B, kColourCount> colourTable{{{0, 0, 0},
                                                                        {78, 0, 255},
                                                                        {0, 216, 255},
                                                                        {0, 255, 90},
                                                                        {255, 247, 16},
                                                                        {255, 66, 0},
                                                                        {255, 0, 174},
                                                                        {230, 63, 247},
                                                                        {103, 168, 0}}};
inline constexpr std::array<engine::Vec2, kColoursPerPage> kColourSpots{
    {{89.48f, 771.49f}, {89.48f, 555.85f}, {89.48f, 334.21f}}};
inline constexpr engine::Vec2 kNextArrow{80, 907};
inline constexpr engine::Vec2 kPreviousArrow{80, 185};

// The zoom panel's buttons, in its own (turned) space, and what holding each does.
enum class ZoomAction { TurnLeft, TurnRight, Flip, Grow, Shrink };
struct ZoomButton {
  int tag;
  const char* file;
  engine::Vec2 position;
  ZoomAction action;
};
inline constexpr std::array<ZoomButton, 5> kZoomButtons{{
    {1, "ZoomInOut_1.png", {66, 500}, ZoomAction::TurnLeft},
    {2, "ZoomInOut_2.png", {68, 445}, ZoomAction::TurnRight},
    {3, "ZoomInOut_3.png", {68, 390}, ZoomAction::Flip},
    {4, "ZoomInOut_4.png", {68, 243}, ZoomAction::Grow},
    {5, "ZoomInOut_5.png", {68, 183}, ZoomAction::Shrink},
}};
inline constexpr int kZoomPreviewTag = 8;
inline constexpr engine::Vec2 kZoomPreview{70, 316};

}  // namespace tattoo
