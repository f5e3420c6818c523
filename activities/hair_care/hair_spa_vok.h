/*
 * Gives the hair treatment one-line static calls that build actions, sprites, layers, menu buttons
 * and sounds out of engine objects. The structs hold no data and only group functions, so whatever
 * lasts between calls lives in the engine objects they return. A caller builds an action with one
 * struct and starts it on a sprite through VOKImage::applyAction. A button takes two steps: an
 * item from VOKButtonImage::imageAdd, then a menu around it from VOKButton::btnAdd.
 */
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
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"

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
  // The first action is a parameter of its own, so a call with no action does not compile. The
  // rest are deduced as pointers, so the list takes no closing nullptr: that argument would not
  // match More* and the call would be rejected.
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
  // Takes its list by the same rules as applySequence, but the actions run together instead of one
  // after another.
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
  // The sprite is already in the parent's tree when it is returned, so the caller uses the pointer
  // for further set-up and must not add it again.
  static engine::Sprite* imageAdd(engine::Node* parent, const std::string& file, float x, float y) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    sprite->setPosition(x, y);
    parent->addChild(sprite, 0);
    return sprite;
  }
  // Swaps the picture on the same sprite object, so its position, scale and children stay as they
  // are.
  static void imageChange(engine::Sprite* sprite, const std::string& file) {
    sprite->setTextureKeepingRect(engine::TextureCache::getInstance().addImage(file));
  }
  static void applyPosition(engine::Sprite* node, float x, float y) { node->setPosition(x, y); }
  static void applyPositionX(engine::Sprite* node, float x) { node->setPositionX(x); }
  static void applyPositionY(engine::Sprite* node, float y) { node->setPositionY(y); }
  static void applyRotation(engine::Sprite* node, float degrees) { node->setRotation(degrees); }
  static void applyScale(engine::Sprite* node, float scale) { node->setScale(scale); }
  static void applyScaleX(engine::Sprite* node, float scale) { node->setScaleX(scale); }
  static void applyScaleY(engine::Sprite* node, float scale) { node->setScaleY(scale); }
  static void applyHidden(engine::Sprite* node, bool hidden) { node->setVisible(!hidden); }
  // Out-of-range values are held to 0..255: a byte cannot take them.
  static void applyAlpha(engine::Sprite* node, float alpha) {
    const float held = alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha);
    // The cast drops the fraction: 127.9 is stored as 127, and fetchAlpha then gives back 127, not
    // the value passed in.
    node->setOpacity(static_cast<uint8_t>(held));
  }
  static void applyFlipX(engine::Sprite* sprite, bool flipped) { sprite->setFlippedX(flipped); }
  static void applyAnchorPoint(engine::Sprite* node, float x, float y) {
    node->setAnchorPoint({x, y});
  }
  static void applyAction(engine::Sprite* node, engine::Action* action) { node->runAction(action); }
  static float fetchPositionX(engine::Sprite* node) { return node->getPositionX(); }
  static float fetchPositionY(engine::Sprite* node) { return node->getPositionY(); }
  static bool fetchHidden(engine::Sprite* node) { return !node->isVisible(); }
  // Gives 0 to 255, the scale applyAlpha takes, so a fade can subtract in float and pass the
  // result back; 3 - 5 = -2 is then held to 0.
  static float fetchAlpha(engine::Sprite* node) { return node->getOpacity(); }
};

struct VOKLayer {
  static engine::Layer* layerAdd(engine::Node* parent) {
    engine::Layer* layer = engine::Layer::create();
    parent->addChild(layer, 0);
    return layer;
  }
  static void applyAnchorPoint(engine::Layer* layer, float x, float y) {
    layer->setAnchorPoint({x, y});
  }
  static void applyScaleY(engine::Layer* layer, float scale) { layer->setScaleY(scale); }
  static void applyContentSize(engine::Layer* layer, float width, float height) {
    layer->setContentSize({width, height});
  }
};

struct VOKButtonImage {
  // The target is captured as a plain pointer and not retained, so it must live as long as the
  // item can be pressed. Target is deduced from both the object and the method, so the two must
  // name the same class; a method inherited from a base class does not match.
  template <typename Target>
  static engine::MenuItemImage* imageAdd(const std::string& normal, const std::string& selected,
                                         Target* target, void (Target::*callback)(engine::Ref*)) {
    return engine::MenuItemImage::create(
        normal, selected, [target, callback](engine::Ref* sender) { (target->*callback)(sender); });
  }
  static engine::MenuItemImage* imageAdd(const std::string& normal, const std::string& selected) {
    return engine::MenuItemImage::create(normal, selected);
  }
  static void applyScale(engine::MenuItemSprite* item, float scale) { item->setScale(scale); }
  static void applyScaleY(engine::MenuItemSprite* item, float scale) { item->setScaleY(scale); }
  static void applyTag(engine::MenuItemSprite* item, int tag) { item->setTag(tag); }
  static void applyEnabled(engine::MenuItemSprite* item, bool enabled) {
    item->setEnabled(enabled);
  }
};

// A menu of the one item, placed at (x, y) and added at z 0.
struct VOKButton {
  // The position goes to the menu, not to the item inside it, so a button is moved later through
  // applyPosition on the returned menu.
  static engine::Menu* btnAdd(engine::MenuItem* item, engine::Node* parent, float x, float y) {
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setPosition(x, y);
    parent->addChild(menu, 0);
    return menu;
  }
  static void applyPosition(engine::Menu* menu, float x, float y) { menu->setPosition(x, y); }
  // Needs a menu that has a parent, as one from btnAdd does; z orders it among that parent's
  // children.
  static void applyReorder(engine::Menu* menu, int z) { menu->getParent()->reorderChild(menu, z); }
};

struct VOKSound {
  // The returned id is what stopEffect needs, so a caller that loops a sound has to keep it to end
  // that sound alone.
  static unsigned playEffect(const std::string& file, bool loop = false) {
    return engine::AudioEngine::getInstance()->playEffect(file, loop);
  }
  static void stopEffect(unsigned id) { engine::AudioEngine::getInstance()->stopEffect(id); }
  // Reaches every effect of the shared audio engine, including those started elsewhere.
  static void stopAllEffects() { engine::AudioEngine::getInstance()->stopAllEffects(); }
};

}  // namespace hair_spa::vok
