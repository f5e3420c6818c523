#pragma once

// The studio's short verbs over engine objects, as far as the hair treatment
// uses them. Kept here, in the scene's own namespace, until the toolkit's
// shared set is in; the scene spells every call the same either way.

#include <string>

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/layer.h"

namespace hair_spa::vok {

struct VOKMoveTo {
  static engine::MoveTo* applyMove(float duration, float x, float y) {
    return engine::MoveTo::create(duration, {x, y});
  }
};

struct VOKScaleTo {
  static engine::ScaleTo* applyScale(float duration, float scale) {
    return engine::ScaleTo::create(duration, scale);
  }
};

// Despite the name, a turn by `angle` from wherever the target is.
struct VOKRotateTo {
  static engine::RotateBy* applyRotate(float duration, float angle) {
    return engine::RotateBy::create(duration, angle);
  }
};

struct VOKSequence {
  template <typename... More>
  static engine::Sequence* applySequence(engine::FiniteTimeAction* first, More*... more) {
    return engine::Sequence::create(first, more...);
  }
  static engine::Sequence* applyWithTwoActions(engine::FiniteTimeAction* first,
                                               engine::FiniteTimeAction* second) {
    return engine::Sequence::createWithTwoActions(first, second);
  }
};

struct VOKSpawn {
  template <typename... More>
  static engine::Spawn* applySpawn(engine::FiniteTimeAction* first, More*... more) {
    return engine::Spawn::create(first, more...);
  }
};

struct VOKRepeatForever {
  static engine::RepeatForever* applyRepeatForever(engine::ActionInterval* action) {
    return engine::RepeatForever::create(action);
  }
};

struct VOKFadeIn {
  static engine::FadeIn* applyFadeIn(float duration) { return engine::FadeIn::create(duration); }
};

struct VOKFadeOut {
  static engine::FadeOut* applyFadeOut(float duration) { return engine::FadeOut::create(duration); }
};

struct VOKImage {
  static engine::Sprite* imageAdd(engine::Node* parent, const std::string& file, float x, float y) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    sprite->setPosition(x, y);
    parent->addChild(sprite, 0);
    return sprite;
  }
  static void imageChange(engine::Sprite* sprite, const std::string& file) {
    sprite->setTextureKeepingRect(engine::TextureCache::getInstance().addImage(file));
  }
  static void applyPosition(engine::Node* node, float x, float y) { node->setPosition(x, y); }
  static void applyPositionX(engine::Node* node, float x) { node->setPositionX(x); }
  static void applyPositionY(engine::Node* node, float y) { node->setPositionY(y); }
  static void applyRotation(engine::Node* node, float degrees) { node->setRotation(degrees); }
  static void applyScale(engine::Node* node, float scale) { node->setScale(scale); }
  static void applyScaleX(engine::Node* node, float scale) { node->setScaleX(scale); }
  static void applyScaleY(engine::Node* node, float scale) { node->setScaleY(scale); }
  static void applyHidden(engine::Node* node, bool hidden) { node->setVisible(!hidden); }
  // Out-of-range values are held to 0..255: a byte cannot take them.
  static void applyAlpha(engine::Node* node, float alpha) {
    const float held = alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha);
    node->setOpacity(static_cast<uint8_t>(held));
  }
  static void applyFlipX(engine::Sprite* sprite, bool flipped) { sprite->setFlippedX(flipped); }
  static void applyAnchorPoint(engine::Node* node, float x, float y) {
    node->setAnchorPoint({x, y});
  }
  static void applyAction(engine::Node* node, engine::Action* action) { node->runAction(action); }
  static float fetchPositionX(const engine::Node* node) { return node->getPositionX(); }
  static float fetchPositionY(const engine::Node* node) { return node->getPositionY(); }
  static bool fetchHidden(const engine::Node* node) { return !node->isVisible(); }
  static float fetchAlpha(const engine::Node* node) { return node->getOpacity(); }
};

struct VOKLayer {
  static engine::Layer* layerAdd(engine::Node* parent) {
    engine::Layer* layer = engine::Layer::create();
    parent->addChild(layer, 0);
    return layer;
  }
  static void applyAnchorPoint(engine::Node* layer, float x, float y) {
    layer->setAnchorPoint({x, y});
  }
  static void applyContentSize(engine::Node* layer, float width, float height) {
    layer->setContentSize({width, height});
  }
};

struct VOKSound {
  static unsigned playEffect(const std::string& file, bool loop = false) {
    return engine::AudioEngine::getInstance()->playEffect(file, loop);
  }
  static void stopEffect(unsigned id) { engine::AudioEngine::getInstance()->stopEffect(id); }
  static void stopAllEffects() { engine::AudioEngine::getInstance()->stopAllEffects(); }
};

}  // namespace hair_spa::vok
