#pragma once

#include <string>

#include "engine/render/sprite_frame.h"
#include "engine/scene/sprite.h"
#include "toolkit/vok/vok_node_verbs.h"

// Sprites. A missing image gives the engine's placeholder picture.
class VOKImage : public VOKNodeVerbs<engine::Sprite> {
 public:
  // A sprite of the file at (x, y), added to the parent at z 0, scale 1.
  static engine::Sprite* imageAdd(engine::Node* parent, const std::string& file, float x, float y);
  static engine::Sprite* imageAdd(engine::Node* parent, const std::string& file);
  // Not added anywhere.
  static engine::Sprite* imageAdd(const std::string& file);
  static engine::Sprite* imageAddWithSpriteFrame(engine::Node* parent, engine::SpriteFrame* frame,
                                                 float x, float y);
  static engine::Sprite* imageAddWithSpriteFrameName(engine::Node* parent,
                                                     const std::string& frameName, float x,
                                                     float y);

  // Shows the file's picture (through the texture cache) in the sprite's old
  // texture rect: a picture of another size shows only that part. Scenes
  // rely on the rect staying.
  static void imageChange(engine::Sprite* sprite, const std::string& file);

  static void applyFlipX(engine::Sprite* sprite, bool flipped);
  static void applyFlipY(engine::Sprite* sprite, bool flipped);
  // Channels outside 0-255 are clamped.
  static void applyColor(engine::Sprite* sprite, int red, int green, int blue);
};
