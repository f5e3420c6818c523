/*
 * Puts a loading picture with a turning spinner over a node and takes it off again, finding it by
 * tag.
 */
#include "toolkit/loading_overlay.h"

#include "engine/actions/repeat.h"
#include "engine/actions/rotate.h"
#include "engine/scene/sprite.h"
#include "toolkit/design_space.h"

void AddLoadingScreen(engine::Node* parent) {
  // The tag also guards against a second overlay when one is already up.
  if (!parent || parent->getChildByTag(kLoadingOverlayTag)) return;
  engine::Sprite* overlay = engine::Sprite::create("Loading_Bgipad.png");
  overlay->setPosition(kDesignWidth / 2, kDesignHeight / 2);
  overlay->setScale(designScaleX(), designScaleY());
  parent->addChild(overlay, kLoadingOverlayZOrder, kLoadingOverlayTag);

  engine::Sprite* spinner = engine::Sprite::create("Loading_Loading.png");
  // As a child, the spinner is placed in the overlay's unscaled content space and leaves with it.
  const engine::Size size = overlay->getContentSize();
  spinner->setPosition(size.width / 2, size.height / 2);
  overlay->addChild(spinner);
  spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 360)));
}

void RemoveLoadingScreen(engine::Node* parent) {
  if (parent) parent->removeChildByTag(kLoadingOverlayTag);
}
