/*
 * Runs a whole scene change from one action sequence on a mask node: close, swap the scenes, open,
 * finish. onEnter builds the mask and starts the sequence, scenesShowIn looks the mask up by its
 * tag to report what can be seen, and onExit takes it away. The tag is the only link between the
 * three, as no pointer to the mask is kept.
 */
#include "toolkit/transition_round_fade.h"

#include "engine/actions/call_func.h"
#include "engine/actions/scale.h"
#include "engine/actions/sequence.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/sprite.h"

TransitionRoundFade* TransitionRoundFade::create(float duration, engine::Scene* scene) {
  return create(duration, scene, engine::Color3B::black());
}

TransitionRoundFade* TransitionRoundFade::create(float duration, engine::Scene* scene,
                                                 const engine::Color3B& color) {
  auto* transition = new TransitionRoundFade();
  if (!transition->initWithDuration(duration, scene, color)) {
    transition->release();
    return nullptr;
  }
  transition->autorelease();
  return transition;
}

bool TransitionRoundFade::initWithDuration(float duration, engine::Scene* scene,
                                           const engine::Color3B& color) {
  if (!TransitionScene::initWithDuration(duration, scene)) return false;
  color_ = {color.r, color.g, color.b, 0};
  return true;
}

bool TransitionRoundFade::initWithDuration(float duration, engine::Scene* scene) {
  return initWithDuration(duration, scene, engine::Color3B::black());
}

void TransitionRoundFade::onEnter() {
  TransitionScene::onEnter();
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  // The swap and the finish ride on the mask's actions, so the mask must
  // exist whatever happens to its picture: a missing image is the engine's
  // placeholder, and should even that fail a bare node carries the timing.
  engine::Node* mask = engine::Sprite::create(kMaskImage);
  if (!mask) {
    engine::log::error("TransitionRoundFade", "no mask from '%s'; changing scenes without it",
                       kMaskImage);
    mask = engine::Node::create();
  }
  mask->setPosition(win.width * 0.5f, win.height * 0.5f);
  mask->setScale(kOpenScale);
  // Hidden until hideOutShowIn runs at the halfway point; otherwise the new scene could show while
  // the iris is still closing.
  inScene_->setVisible(false);
  addChild(mask, kMaskZOrder, kMaskTag);
  // A duration of 1.2 gives 0.6 s from scale 17 to 1, the swap, then 0.6 s back to 17 and
  // finish().
  const double half = duration_ * 0.5;
  mask->runAction(engine::Sequence::create(
      engine::ScaleTo::create(half, 1.0f), engine::CallFunc::create([this] { hideOutShowIn(); }),
      engine::ScaleTo::create(half, kOpenScale), engine::CallFunc::create([this] { finish(); })));
}

engine::Rect TransitionRoundFade::scenesShowIn(const engine::Rect& view) const {
  // The cast also fails for the bare node that onEnter may use instead of a sprite. It has no
  // picture to cover anything, so the whole view is returned, as it is when no mask is present.
  const auto* mask = dynamic_cast<const engine::Sprite*>(getChildByTag(kMaskTag));
  if (!mask || !mask->isVisible() || !engine::DrawOrder::passIsAtMost(mask->getGlobalZOrder()))
    return view;
  return mask->seeThroughIn(view);
}

void TransitionRoundFade::onExit() {
  TransitionScene::onExit();
  removeChildByTag(kMaskTag, false);
}
