/*
 * Wraps engine calls for scaling, pictures, sound and input, and keeps no state of its own. Face
 * changes go through showPicture, while sounds go through the one AudioEngine instance and are
 * known only by id. A loop from playLoop therefore has to be cut by whoever kept its id.
 */
#include "activities/cleaning/cleanup_common.h"

#include "engine/actions/animate.h"
#include "engine/audio/audio_engine.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/world.h"
#include "toolkit/design_space.h"

namespace cleanup {

void setAlpha(engine::Node* node, int opacity) {
  node->setOpacity(static_cast<uint8_t>(opacity));
}

void setScreenScale(engine::Node* node) {
  node->setScale(designScaleX(), designScaleY());
}

// Replaces the node's scale rather than multiplying it, so a scale set earlier is lost.
void setScreenScale(engine::Node* node, float factor) {
  node->setScale(factor * designScaleX(), factor * designScaleY());
}

void showPicture(engine::Sprite* sprite, const std::string& file) {
  sprite->setTexture(file);
}

void showExpression(engine::Sprite* face, engine::Sprite* eyebrow, const Expression& expression) {
  showPicture(face, expression.face);
  showPicture(eyebrow, expression.eyebrow);
}

// The frame order matters: shut comes first and open last, so the lid ends open after two frames
// of 0.1 s.
engine::Animation* blinkEyelid(engine::Sprite* eyelid) {
  engine::Animation* blink = engine::Animation::create();
  blink->addSpriteFrameWithFile(kEyeClosed);
  blink->addSpriteFrameWithFile(kEyeOpen);
  blink->setDelayPerUnit(0.1f);
  eyelid->runAction(engine::Animate::create(blink));
  return blink;
}

unsigned playOnce(const std::string& file) {
  return engine::AudioEngine::getInstance()->playEffect(file);
}

unsigned playLoop(const std::string& file) {
  return engine::AudioEngine::getInstance()->playEffect(file, true);
}

void stopSound(unsigned id) {
  engine::AudioEngine::getInstance()->stopEffect(id);
}

void pauseSound(unsigned id) {
  engine::AudioEngine::getInstance()->pauseEffect(id);
}

void resumeSound(unsigned id) {
  engine::AudioEngine::getInstance()->resumeEffect(id);
}

void setInputOn(const engine::Node& layer, bool on) {
  layer.getWorld().eventDispatcher().setEnabled(on);
}

}  // namespace cleanup
