// Levels 12 and 13, the dress-up and the photo shoot, played from their first
// frame to their end: the well-done popup, and a photo taken and put away.
#include "activities/piercing_tattoo_outfit/dressup_view.h"
#include "activities/piercing_tattoo_outfit/photo_shoot.h"
#include "engine/scene/sprite.h"
#include "level_scripts.h"

namespace play {
namespace {

// --- level 12 ------------------------------------------------------------------

Node* dressLayer(const Harness& h) {
  return h.find<Dressup_view_latest>();
}
// K is a template argument so that each instantiation is a function of the harness alone, the form
// a script step takes. The view is looked up afresh on each call, so no pointer is kept across a
// scene change; without a dress-up the result is null.
template <int K>
Node* categoryButton(const Harness& h) {
  auto* dress = h.find<Dressup_view_latest>();
  return dress ? dress->categoryButton(K) : nullptr;
}
template <int J>
Node* thumb(const Harness& h) {
  auto* dress = h.find<Dressup_view_latest>();
  return dress ? dress->thumb(J) : nullptr;
}
Node* dressDone(const Harness& h) {
  auto* dress = h.find<Dressup_view_latest>();
  return dress ? dress->doneButton() : nullptr;
}
Node* rightArrow(const Harness& h) {
  auto* dress = h.find<Dressup_view_latest>();
  return dress ? dress->rightArrow() : nullptr;
}

// --- level 13 ------------------------------------------------------------------

Node* shootLayer(const Harness& h) {
  return h.find<Photo_shoot>();
}
// The getter itself is the template argument, so one lookup serves several buttons; it must be
// const, take nothing and return a Sprite pointer.
template <engine::Sprite* (Photo_shoot::*Button)() const>
Node* shootButton(const Harness& h) {
  auto* shoot = h.find<Photo_shoot>();
  return shoot ? (shoot->*Button)() : nullptr;
}
template <int K>
Node* chooserIcon(const Harness& h) {
  auto* shoot = h.find<Photo_shoot>();
  // The chooser panel is null until the background button has been tapped, so an icon is asked for
  // only once the panel exists.
  return shoot && shoot->chooserPanel() ? shoot->chooserIcon(K) : nullptr;
}
template <int K>
Node* effectButton(const Harness& h) {
  auto* shoot = h.find<Photo_shoot>();
  return shoot ? shoot->effectButton(K) : nullptr;
}
bool photoUp(const Harness& h) {
  auto* shoot = h.find<Photo_shoot>();
  return shoot && shoot->photoShown();
}
bool photoPutAway(const Harness& h) {
  auto* shoot = h.find<Photo_shoot>();
  // Both halves count: before the first photo none is shown either, so photoSaved() tells a photo
  // put away from one never taken.
  return shoot && shoot->photoSaved() && !shoot->photoShown();
}

}  // namespace

PlayScript dressUpScript() {
  // Category 2 and thumb 2 are both on their first pages of four, so no arrow is tapped on the
  // way. The popup comes about 2 s after Done, which the last wait of 2.5 s outlasts.
  return {
      .scene = "Level12",
      .level = 12,
      .layer = &dressLayer,
      .stages = {{"the opening", {wait(0.6f)}},
                 {"a top",
                  {tap({.node = &categoryButton<2>}), wait(0.5f), tap({.node = &thumb<2>}),
                   wait(0.5f)}},
                 {"done", {tap({.node = &dressDone}), wait(2.5f)}}},
      .decoys = {{.node = &categoryButton<1>},
                 {.node = &categoryButton<3>},
                 {.node = &thumb<1>},
                 {.node = &thumb<3>},
                 {.node = &rightArrow}},
  };
}

PlayScript photoShootScript() {
  using Button = Node* (*)(const Harness&);
  const Button backdrops = &shootButton<&Photo_shoot::backgroundButton>;
  const Button effects = &shootButton<&Photo_shoot::effectsButton>;
  const Button camera = &shootButton<&Photo_shoot::photoButton>;
  const Button close = &shootButton<&Photo_shoot::closeButton>;
  // The second backdrop tap parks the chooser that the first one opened. The effects button drops
  // touches for 2 s, so the 2.2 s wait after it keeps the camera tap from being lost.
  return {
      .scene = "Level13",
      .level = 13,
      .layer = &shootLayer,
      .stages = {{"the opening", {wait(1.5f)}},
                 {"a backdrop",
                  {tap({.node = backdrops}), wait(0.5f), tap({.node = &chooserIcon<2>}), wait(0.5f),
                   tap({.node = backdrops}), wait(0.5f)}},
                 {"the effects", {tap({.node = effects}), wait(2.2f)}},
                 {"a photo", {tap({.node = camera}), wait(2)}, &photoUp},
                 {"the photo put away", {tap({.node = close}), wait(1)}, &photoPutAway}},
      .decoys = {{.node = backdrops},
                 {.node = effects},
                 {.node = &effectButton<1>},
                 {.node = &effectButton<3>}},
      .finished = &photoPutAway,
      .exit = &shootButton<&Photo_shoot::levelButton>,
      .draws = true,
  };
}

}  // namespace play
