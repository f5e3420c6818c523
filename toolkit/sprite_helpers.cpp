/*
 * Creates sprites, places them in design coordinates and hands them to a parent. The overloads
 * that take a file share one path, which refuses a null parent before loading and then positions,
 * scales and adds the sprite. The texture overload makes its own checks and joins at the placing
 * step. createBackground stays apart, because its scaling does not depend on the parent's type.
 */
#include "toolkit/sprite_helpers.h"

#include "engine/base/log.h"
#include "engine/scene/layer.h"
#include "toolkit/design_space.h"

namespace {

constexpr const char* kTag = "Toolkit";

engine::Sprite* place(engine::Node* parent, engine::Sprite* sprite, const engine::Vec2& position,
                      int zOrder) {
  sprite->setPosition(position);
  // A child inherits its parent's scale, so a sprite under an already scaled sprite must not be
  // scaled again: 0.8 inside 0.8 would show at 0.64.
  if (isLayerNode(parent)) sprite->setScale(designScaleX(), designScaleY());
  parent->addChild(sprite, zOrder);
  return sprite;
}

engine::Sprite* placeFromFile(engine::Node* parent, const std::string& file,
                              const engine::Vec2& position, int zOrder) {
  if (!parent) {
    engine::log::error(kTag, "sprite '%s' has no parent; not created", file.c_str());
    return nullptr;
  }
  return place(parent, engine::Sprite::create(file), position, zOrder);
}

}  // namespace

bool isLayerNode(const engine::Node* node) {
  // The cast gives null for a null node as well as for a node of another type, so both answer
  // false, while classes derived from Layer answer true.
  return dynamic_cast<const engine::Layer*>(node) != nullptr;
}

engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y) {
  return placeFromFile(parent, file, {x, y}, 0);
}

engine::Sprite* createSprite(engine::Node* parent, const std::string& file,
                             const engine::Vec2& position) {
  return placeFromFile(parent, file, position, 0);
}

engine::Sprite* createSprite(engine::Node* parent, const std::string& file,
                             const engine::Vec2& position, int zOrder) {
  return placeFromFile(parent, file, position, zOrder);
}

engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y,
                             int zOrder) {
  return placeFromFile(parent, file, {x, y}, zOrder);
}

engine::Sprite* createSprite(engine::Node* parent, engine::Texture2D* texture, float x, float y,
                             int zOrder) {
  // A null texture is refused here, unlike a missing image file, which still yields a sprite.
  if (!parent || !texture) {
    engine::log::error(kTag, "sprite from a texture needs a parent and a texture; not created");
    return nullptr;
  }
  engine::Sprite* sprite = place(parent, engine::Sprite::createWithTexture(texture), {x, y}, 0);
  sprite->setLocalZOrder(zOrder);
  return sprite;
}

engine::Sprite* createBackground(engine::Node* parent, const std::string& file,
                                 const std::string& /*unused*/) {
  if (!parent) {
    engine::log::error(kTag, "background '%s' has no parent; not created", file.c_str());
    return nullptr;
  }
  engine::Sprite* sprite = engine::Sprite::create(file);
  // The centre is taken from the design size, not from the parent's size or position.
  sprite->setPosition(kDesignWidth / 2, kDesignHeight / 2);
  // There is no layer test here, so under a parent with a scale of its own the two scales
  // multiply.
  sprite->setScale(designScaleX(), designScaleY());
  parent->addChild(sprite, 0);
  return sprite;
}
