// Level 10, the hairstyles, played from the picker to the well-done popup: a
// design picked (another one from seed to seed and entry to entry), then each
// of its steps as its table has it, a stroke along the guide the step shows or
// the tool it offers dropped where it goes.
#include <array>

#include "activities/hairstyles/hair_design_data.h"
#include "activities/hairstyles/hair_design_scene.h"
#include "activities/hairstyles/hair_selection.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "level_scripts.h"

namespace play {
namespace {

using hairstyles::HairDesignScene;
using hairstyles::StepKind;

// The finger runs this far from the line its stamps draw.
constexpr Vec2 kFingerOffset{5, -15};
// Small moves, so the finger never leaves a guide's strip between two of them.
constexpr float kStride = 3;
// A dragged tool rides this far above the finger.
constexpr float kDragLift = 100;
// The steps of the longest design before its finish (33), and a few more for
// strokes a stray input undid.
constexpr int kMostMoves = 40;
// A stroke's lock after its release, and the page turn of the picker's cards.
constexpr float kStrokeSettles = 0.95f;
constexpr float kPageTurns = 1.1f;
// From a thumbnail's tap to the design taking touches (the burst, the iris,
// the design's own entry lock), with room to spare.
constexpr float kDesignEnters = 5;

const HairDesignScene* design(const Harness& h) {
  return h.find<HairDesignScene>();
}
const HairSelection* picker(const Harness& h) {
  return design(h) ? nullptr : h.find<HairSelection>();
}
Node* hairstyleLayer(const Harness& h) {
  if (auto* scene = h.find<HairDesignScene>()) return scene;
  return h.find<HairSelection>();
}

bool designShown(const Harness& h) {
  return design(h) != nullptr;
}
bool designTakesTouches(const Harness& h) {
  const HairDesignScene* scene = design(h);
  return scene && scene->background()->getNumberOfRunningActions() == 0 && !scene->popup();
}
bool pickerTakesTouches(const Harness& h) {
  const HairSelection* shown = picker(h);
  return shown && shown->background()->getNumberOfRunningActions() == 0;
}
// A guide on show: its start dot is not parked.
bool guideShown(const HairDesignScene& scene) {
  return scene.startDot()->getPosition() != hairstyles::kParked;
}
// The counter at the finish and the last guide gone: a last stroke whose
// release was not its own still shows, and the finish comes once it is traced
// again.
bool finishShown(const Harness& h) {
  const HairDesignScene* scene = design(h);
  return scene && scene->state().stepCounter >= scene->data().finishStep && !guideShown(*scene);
}
// The tool of the step on show lies on the plate.
bool toolOffered(const Harness& h) {
  const HairDesignScene* scene = design(h);
  const hairstyles::HairStep* step =
      scene ? scene->data().step(scene->state().stepCounter) : nullptr;
  if (!step || step->kind != StepKind::Tool) return false;
  const auto tool = static_cast<size_t>(step->tool);
  return scene->tool(step->tool)->getPosition() == scene->data().tools[tool].plateSpot;
}

template <int K>
Node* thumbnail(const Harness& h) {
  const HairSelection* shown = picker(h);
  return shown ? shown->slot(K) : nullptr;
}
Node* nextPage(const Harness& h) {
  const HairSelection* shown = picker(h);
  return shown ? shown->nextButton() : nullptr;
}
Node* previousPage(const Harness& h) {
  const HairSelection* shown = picker(h);
  return shown ? shown->previousButton() : nullptr;
}
constexpr std::array<NodeOf, HairSelection::kSlots> kThumbnails{&thumbnail<1>, &thumbnail<2>,
                                                                &thumbnail<3>, &thumbnail<4>};

// Whatever shows, the picker's buttons and thumbnails or the design's guide
// dots, plate, comb and hair: the `K`th of them, while it is on the screen (the
// guides, the comb and the tools spend most steps parked far off it).
template <int K>
Node* decoy(const Harness& h) {
  if (const HairDesignScene* scene = design(h)) {
    const std::array<Node*, 6> nodes{scene->startDot(), scene->middleDot(), scene->endDot(),
                                     scene->plate(),    scene->comb(),      scene->hair()};
    return onScreen(nodes[K]);
  }
  if (const HairSelection* shown = picker(h)) {
    const std::array<Node*, 6> nodes{shown->nextButton(), shown->previousButton(), shown->slot(1),
                                     shown->slot(2),      shown->slot(3),          shown->slot(4)};
    return onScreen(nodes[K]);
  }
  return nullptr;
}

// Design 1 for a straight run; each seed its own two, the second picked after
// Replay and a new entry (entry 2), so seeds 1 to 5 and the straight run play
// all ten.
int designFor(const Turn& turn) {
  return static_cast<int>((3 * turn.seed + uint32_t(turn.entry)) % hairstyles::kDesignCount) + 1;
}

// The picker turned to the design's page, its thumbnail tapped, the design in.
std::vector<Step> pickDesign(const Harness& h, const Turn& turn) {
  if (!picker(h)) return {};
  const int chosen = designFor(turn);
  const int page = (chosen - 1) / HairSelection::kSlots;
  std::vector<Step> out{waitFor(&pickerTakesTouches, kPageTurns)};
  for (int shown = click_cnt; shown != page; shown += shown < page ? 1 : -1)
    out.insert(out.end(),
               {tap({.node = shown < page ? &nextPage : &previousPage}), wait(kPageTurns)});
  const auto slot = static_cast<size_t>((chosen - 1) % HairSelection::kSlots);
  out.insert(out.end(),
             {tap({.node = kThumbnails[slot]}), waitFor(&designTakesTouches, kDesignEnters)});
  return out;
}

// Down on the start dot of the guide on show, through the middle one to the
// end one, lifted. The dots, not the step counter, say which guide that is: a
// stroke whose release was not its own (a second finger's touch began in
// between) has raised the counter but still shows, and is traced again.
std::vector<Step> strokeAlong(const HairDesignScene& scene) {
  const Vec2 start = scene.startDot()->getPosition() + kFingerOffset;
  const Vec2 middle = scene.middleDot()->getPosition() + kFingerOffset;
  const Vec2 end = scene.endDot()->getPosition() + kFingerOffset;
  return steps({{waitFor(&designTakesTouches, kStrokeSettles), press({start})},
                glide(start, middle, kStride),
                glide(middle, end, kStride),
                {release(), wait(kStrokeSettles)}});
}

// The tool on the plate carried until it meets its target at this step.
std::vector<Step> toolDropped(const hairstyles::HairDesignData& data, int tool, int step) {
  Vec2 target = data.tools[static_cast<size_t>(tool)].plateSpot;
  for (const hairstyles::ToolUse& use : data.uses) {
    if (use.tool != tool || (use.counterIs != 0 && use.counterIs != step)) continue;
    target = use.targetSprite >= 0 ? data.targets[static_cast<size_t>(use.targetSprite)].position
                                   : use.targetPoint;
    break;
  }
  const Vec2 from = data.tools[static_cast<size_t>(tool)].plateSpot;
  return steps(
      {{waitFor(&designTakesTouches, kStrokeSettles), waitFor(&toolOffered, 1), press({from})},
       glide(from, target - Vec2(0, kDragLift), kStride),
       {release(), wait(0.1f)}});
}

// What the player does next, whatever shows: a design picked on the picker (a
// back key leads there), the guide on show traced or the tool on offer
// dropped; nothing once the finish is shown.
std::vector<Step> nextMove(const Harness& h, const Turn& turn) {
  if (picker(h)) return pickDesign(h, turn);
  const HairDesignScene* scene = design(h);
  if (!scene || finishShown(h)) return {};
  if (guideShown(*scene)) return strokeAlong(*scene);
  const int counter = scene->state().stepCounter;
  const hairstyles::HairStep* step = scene->data().step(counter);
  if (step && step->kind == StepKind::Tool) return toolDropped(scene->data(), step->tool, counter);
  return {};
}

}  // namespace

PlayScript hairstyleScript() {
  return {
      .scene = "Level10",
      .level = 10,
      .layer = &hairstyleLayer,
      .stages = {{"a design picked", {made(&pickDesign)}, &designShown},
                 {"the hairstyle", std::vector<Step>(kMostMoves, made(&nextMove)), &finishShown}},
      .decoys = {{.node = &decoy<0>},
                 {.node = &decoy<1>},
                 {.node = &decoy<2>},
                 {.node = &decoy<3>},
                 {.node = &decoy<4>},
                 {.node = &decoy<5>}},
  };
}

}  // namespace play
