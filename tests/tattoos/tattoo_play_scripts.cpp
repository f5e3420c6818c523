// Levels 8 and 9, the neck and the back tattoo, played from their first frame
// to the well-done popup.
#include "activities/piercing_tattoo_outfit/tattoo_config.h"
#include "activities/piercing_tattoo_outfit/tattoo_scene.h"
#include "engine/scene/sprite.h"
#include "level_scripts.h"
#include "tattoo_spots.h"

namespace play {
namespace {

using namespace tattoo;
using namespace tattoo_test;

Node* tattooLayer(const Harness& h) {
  return h.find<TattooScene>();
}
// The flag is a template argument, so each instance is a plain function whose address a stage can
// hold as its goal. It answers false while no tattoo scene is found.
template <bool TattooState::*Flag>
bool tattooFlag(const Harness& h) {
  auto* scene = h.find<TattooScene>();
  return scene && scene->state().*Flag;
}
// Either sign counts, so the design still reads as placed once it has a colour, even if the
// colour-done button is hidden by then.
bool designPlaced(const Harness& h) {
  auto* scene = h.find<TattooScene>();
  // The colour panel comes with a placed design.
  return scene && (scene->nodes().colourDoneButton->isVisible() || scene->state().colourDone);
}
Node* doneButton(const Harness& h) {
  auto* scene = h.find<TattooScene>();
  return scene ? scene->nodes().doneButton : nullptr;
}
// Tools count from 1 and toolHomes from 0: tool 1 reads entry 0, and tool 0 would wrap to a huge
// index.
Place home(int tool) {
  return {toolHomes[size_t(tool - 1)]};
}

// Each stage unlocks the next, so their order matters. Seven rubs are the fewest that finish the
// cotton: 7 x 35 gives 245, past the 230 it needs, where six stop at 210. The finger aims 50 below
// the target because the cotton hangs above it, and the wait after the release outlasts the busy
// timer that refuses the next tool.
PlayScript tattooScript(const TattooConfig& c, std::string scene, int level) {
  return {
      .scene = std::move(scene),
      .level = level,
      .layer = &tattooLayer,
      .stages = {{"the opening", {wait(c.enableInputDelay + 0.1f)}},
                 {"the cotton",
                  steps({{press(home(kCotton))},
                         rub({c.cottonTarget - Vec2(0, 50)}, 7),
                         {release(), wait(kBusySeconds + 0.1f)}}),
                  &tattooFlag<&TattooState::cottonDone>},
                 {"the strip",
                  {press(home(kStrip)), wait(0.4f), moveTo({c.ringPoint + Vec2(0, -120)}),
                   moveTo({c.ringPoint}), release(), wait(0.2f), press({c.stuckStrip}),
                   moveTo({c.stuckStrip + Vec2(10, 10)}), release(), wait(0.5f)},
                  &tattooFlag<&TattooState::stripDone>},
                 {"a design",
                  {tap(home(kDesign)), wait(0.1f), tap({kFlowerButton}), tap({kThumbnails[5]}),
                   wait(0.6f)},
                  &designPlaced},
                 {"its colour",
                  {wait(0.3f), tap({kColourSpots[1]}), wait(1)},
                  &tattooFlag<&TattooState::colourDone>},
                 // A picker a stray tap opened is closed first (where nothing else is).
                 {"done",
                  {tap({kClose}), wait(0.7f), tap({c.colourDoneButton}),
                   wait(kColourDoneBusySeconds + 0.2f), tap({.node = &doneButton}), wait(2.5f)}}},
      .decoys = {home(kCotton), home(kStrip), home(kDesign), {kColourSpots[2]}},
      .draws = true,  // the back's snapshot is a render texture
  };
}

}  // namespace

PlayScript neckTattooScript() {
  return tattooScript(neckConfig(), "Level8", 8);
}

PlayScript backTattooScript() {
  return tattooScript(backConfig(), "Level9", 9);
}

}  // namespace play
