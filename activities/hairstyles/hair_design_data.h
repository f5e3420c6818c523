#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"

class HintAnimation;
class ParticleSetup;
class WellDonePopup;

// The ten traced hairstyles of level 10 are one step engine (HairDesignScene)
// played over ten tables of this shape. Everything a design is lives here as
// plain values, so each table can be checked on its own and the accessory
// scene can test its pin points against the ghosts below.
namespace hairstyles {

using engine::Vec2;

constexpr int kDesignCount = 10;
constexpr int kLevel = 10;
constexpr Vec2 kParked{100000, 100000};
constexpr Vec2 kPlateSpot{171.35f, 416.16f};  // where an offered tool rests on the plate

// Position, rotation (degrees, clockwise) and scale of one node.
struct Placement {
  Vec2 position{};
  float rotation = 0;
  Vec2 scale{1, 1};
};

// Everything one stroke step puts on the hair, as it stands at that step.
struct StrokeGuide {
  int arrow = 1;  // 1 to the design's arrow count
  Placement arrowAt{};
  Vec2 start{}, middle{}, end{};
  Placement strip{};
};

enum class StepKind { Stroke, Tool, Finish };

struct HairStep {
  StepKind kind = StepKind::Stroke;
  // The hair pictures the step sets, in order ("Hair_DesignN_%d.png"); empty
  // keeps the picture the last step left.
  std::vector<int> images;
  bool praise = true;  // draws the random praise as the step begins
  StrokeGuide guide;   // stroke steps
  int tool = -1;       // tool steps: the index in `tools` of the tool offered
};

// A tool sprite ("HS_Rubber.png", "HS_Pin1.png"), made parked at z 2.
struct ToolSprite {
  const char* file;
  Vec2 plateSpot = kPlateSpot;
  Vec2 returnSpot = kPlateSpot;  // where it glides back when dropped short
};

// One way of placing a tool. A sprite offered at several steps has one use
// per step, told apart by the step counter at the pick.
struct ToolUse {
  int id = 0;               // the held-tool number while it is dragged
  int tool = 0;             // index in `tools`
  int counterIs = 0;        // the step counter the pick needs; 0 for any
  int targetSprite = -1;    // index in `targets`: box meets box; -1 for the point
  Vec2 targetPoint{};       // the dragged tool's box must contain it
  Vec2 hintPoint{};         // where the ring shows while the tool is held
  int ghost = -1;           // index in `ghosts` made opaque on placement
  int nextStep = 0;         // the step the placement leads to
  bool onlyOpaque = false;  // the pick also needs the tool fully opaque
};

// An invisible sprite a band is dropped onto.
struct TargetSprite {
  const char* file;
  Vec2 position;
};

// A placed pin's picture ("HS_Pin5.png"), transparent until its pin is placed.
struct Ghost {
  Vec2 position;
  float rotation = 0;
};

// The scene-layer nodes a design makes after its character layer, in draw
// order (nodes of equal z draw in the order they are made).
enum class ItemKind { Tool, Target, Ghost, Brush, Trail, Plate };
struct SceneItem {
  ItemKind kind;
  int index = 0;  // for tools, targets and ghosts
};

enum class ReleaseRule {
  Reset,  // every release from the start dot disarms the stroke
  Keep,   // an unfinished stroke stays armed over a release
};
enum class IdleRule {
  StartMoveEnd,  // starts and ends restart the reminder, moves stop it
  StartOnly,     // only a touch start restarts it; moves and ends leave it
};
enum class PickerTarget {
  Picker,   // the picker button opens the picker
  Loading,  // it goes through the loading screen and the level's story
};

struct HairDesignData {
  int number = 0;
  const char* screenName = "";  // the analytics screen view, "Brindlemoor : HairDesign1"
  const char* hairFormat = "";  // "Hair_Design1_%d.png"
  ParticleSetup** particleGlobal = nullptr;
  HintAnimation** hintGlobal = nullptr;
  WellDonePopup** popupGlobal = nullptr;

  Vec2 bodyPosition;
  float bodyScaleX = 1;
  Vec2 hairPosition;
  int arrows = 3;  // "HD_Arrow%d.png", 1 to arrows
  int dots = 3;    // "HD_Dot.png": start, middle, end and a fourth never placed
  Placement comb;  // where step 1 puts the comb
  Vec2 combGlide;  // where it glides after the first stroke
  Vec2 brushStart{293.15f, 698.66f};

  int traceBound = 19;  // odd trace phases 1 to this take part in tracing
  int finishStep = 0;
  ReleaseRule release = ReleaseRule::Keep;
  IdleRule idle = IdleRule::StartMoveEnd;
  PickerTarget pickerTarget = PickerTarget::Picker;

  std::vector<HairStep> steps;  // steps[0] is step 1
  std::vector<ToolSprite> tools;
  std::vector<ToolUse> uses;  // in the order the picks are tried
  std::vector<TargetSprite> targets;
  std::vector<Ghost> ghosts;
  std::vector<SceneItem> sceneOrder;

  // The hair picture `n`: the format with its "%d" filled.
  std::string hairPicture(int n) const;

  // Null beyond the table.
  const HairStep* step(int n) const {
    return n >= 1 && n <= static_cast<int>(steps.size()) ? &steps[static_cast<size_t>(n - 1)]
                                                         : nullptr;
  }
};

// The table of design 1 to 10; a number out of range (or a design without a
// table) is logged and gives design 1.
const HairDesignData& hairDesignData(int design);
bool hasHairDesign(int design);

// The tables themselves, one a design.
const HairDesignData& hairDesign1Data();
const HairDesignData& hairDesign2Data();
const HairDesignData& hairDesign3Data();
const HairDesignData& hairDesign4Data();
const HairDesignData& hairDesign5Data();
const HairDesignData& hairDesign6Data();
const HairDesignData& hairDesign7Data();
const HairDesignData& hairDesign8Data();
const HairDesignData& hairDesign9Data();
const HairDesignData& hairDesign10Data();

}  // namespace hairstyles
