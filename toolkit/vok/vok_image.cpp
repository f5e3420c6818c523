/*
 * Makes sprites from files or sprite frames and changes their picture, flip and colour. The makers
 * with a parent hand the new sprite to addToParent, which adds it or, without a parent, logs a
 * warning and still returns it; the caller must then see that something retains it. The caller
 * keeps the sprite pointer and passes it back for later changes.
 */
#include "toolkit/vok/vok_image.h"

#include "engine/render/texture_cache.h"

engine::Sprite* VOKImage::imageAdd(engine::Node* parent, const std::string& file, float x,
                                   float y) {
  engine::Sprite* sprite = addToParent(parent, engine::Sprite::create(file), "image");
  // The position is set even when there was no parent to add the sprite to.
  if (sprite) sprite->setPosition(x, y);
  return sprite;
}

engine::Sprite* VOKImage::imageAdd(engine::Node* parent, const std::string& file) {
  return addToParent(parent, engine::Sprite::create(file), "image");
}

// Skips addToParent, so no warning is logged for the missing parent.
engine::Sprite* VOKImage::imageAdd(const std::string& file) {
  return engine::Sprite::create(file);
}

engine::Sprite* VOKImage::imageAddWithSpriteFrame(engine::Node* parent, engine::SpriteFrame* frame,
                                                  float x, float y) {
  // A null frame makes no sprite, and addToParent then returns null without logging.
  engine::Sprite* sprite =
      addToParent(parent, frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr, "image");
  if (sprite) sprite->setPosition(x, y);
  return sprite;
}

engine::Sprite* VOKImage::imageAddWithSpriteFrameName(engine::Node* parent,
                                                      const std::string& frameName, float x,
                                                      float y) {
  engine::Sprite* sprite =
      addToParent(parent, engine::Sprite::createWithSpriteFrameName(frameName), "image");
  if (sprite) sprite->setPosition(x, y);
  return sprite;
}

void VOKImage::imageChange(engine::Sprite* sprite, const std::string& file) {
  if (!sprite) return;
  engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(file);
  // If no texture comes back, the sprite keeps its old picture.
  if (texture) sprite->setTextureKeepingRect(texture);
}

void VOKImage::applyFlipX(engine::Sprite* sprite, bool flipped) {
  if (sprite) sprite->setFlippedX(flipped);
}

void VOKImage::applyFlipY(engine::Sprite* sprite, bool flipped) {
  if (sprite) sprite->setFlippedY(flipped);
}

void VOKImage::applyColor(engine::Sprite* sprite, int red, int green, int blue) {
  if (sprite) sprite->setColor({vokByteFromInt(red), vokByteFromInt(green), vokByteFromInt(blue)});
}
