// Levels 6 and 7, the ear and the nose piercing, played from their first
// frame to the well-done popup.
#include "activities/piercing_tattoo_outfit/piercing_config.h"
#include "activities/piercing_tattoo_outfit/piercing_layout.h"
#include "activities/piercing_tattoo_outfit/piercing_scene.h"
#include "engine/scene/sprite.h"
#include "level_scripts.h"
#include "piercing_spots.h"

namespace play {
namespace {

using namespace piercing;

Node* piercingLayer(const Harness& h) {
  return h.find<PiercingScene>();
}
// Input is refused while the background plays its actions.
bool takesInput(const Harness& h) {
  auto* scene = h.find<PiercingScene>();
  return scene && scene->background()->getNumberOfRunningActions() == 0;
}
template <int Tool>
bool stepDone(const Harness& h) {
  auto* scene = h.find<PiercingScene>();
  return scene && scene->state().stepDone[Tool] == 1;
}
bool jewelleryChosen(const Harness& h) {
  auto* scene = h.find<PiercingScene>();
  return scene && scene->doneButton()->isVisible();
}
Node* doneButton(const Harness& h) {
  auto* scene = h.find<PiercingScene>();
  return scene ? scene->doneButton() : nullptr;
}
Place icon(int tool) {
  return {kIcons[size_t(tool)]};
}
Place item(int n) {
  return {{kFirstItemX + kItemStep * float(n - 1), kItemY}};
}
Step ready() {
  return waitFor(&takesInput, 10);
}

PlayScript piercingScript(const piercing_test::Script& spots, const PiercingConfig& config,
                          std::string scene, int level) {
  return {
      .scene = std::move(scene),
      .level = level,
      .layer = &piercingLayer,
      .stages =
          {{"the opening", {wait(3)}},
           {"the marker",
            {ready(), press(icon(kMarker)), moveTo({spots.markerFinger}), release(), wait(2.5f)},
            &stepDone<kMarker>},
           {"the cotton",
            steps({{ready(), press(icon(kCotton)), wait(0.2f), moveTo({piercing_test::kDipFinger}),
                    release(), ready(), press({kCottonResting})},
                   rub({spots.rubFinger}, kCottonRubs),
                   {release(), wait(1)}}),
            &stepDone<kCotton>},
           {"the gun",
            {ready(), press(icon(kGun)), moveTo({spots.gunFinger}), release(), ready(),
             press({config.gunOrigin}), moveTo({spots.fireEnd}), release(), wait(3.6f)},
            &stepDone<kGun>},
           {"the wipe",
            steps({{ready(), press(icon(kWipe))},
                   rub({spots.wipeFinger}, kWipeRubs),
                   {release(), wait(0.6f)}}),
            &stepDone<kWipe>},
           {"the jewellery",
            {ready(), tap(icon(kJewellery)), wait(0.6f), ready(), tap(item(1)), ready(),
             tap({kStudTabAt}), ready(), tap(item(3)), wait(1.3f)},
            &jewelleryChosen},
           {"done",
            {wait(config.completionLock), ready(), tap({.node = &doneButton}), wait(2.5f)}}},
      .decoys = {icon(kMarker),
                 icon(kCotton),
                 icon(kGun),
                 icon(kWipe),
                 icon(kJewellery),
                 {kRingTabAt},
                 {kStudTabAt},
                 item(2),
                 item(4)},
  };
}

}  // namespace

PlayScript earPiercingScript() {
  return piercingScript(piercing_test::kEar, kEarPiercing, "Level6", 6);
}

PlayScript nosePiercingScript() {
  return piercingScript(piercing_test::kNose, kNosePiercing, "Level7", 7);
}

}  // namespace play
