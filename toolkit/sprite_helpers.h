#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

// Sprite creation in the design space. The position is never scaled; the
// sprite is scaled (sx, sy) when its parent is a layer (the engine's layer or
// any class derived from it: scene layers, hint and particle layers, popups,
// menus) and keeps scale 1 under any other node. The parent owns the sprite,
// so the caller may keep the returned pointer without a reference of its own.
// A missing image gives the engine's placeholder picture. A null parent gives
// null (logged): there is nothing to own the sprite.

engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y);
engine::Sprite* createSprite(engine::Node* parent, const std::string& file,
                             const engine::Vec2& position);
engine::Sprite* createSprite(engine::Node* parent, const std::string& file,
                             const engine::Vec2& position, int zOrder);
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y,
                             int zOrder);
// From a texture already loaded; added at z 0, then its local z order set to z.
engine::Sprite* createSprite(engine::Node* parent, engine::Texture2D* texture, float x, float y,
                             int zOrder);

// A full-screen background at (384, 512), scaled (sx, sy) whatever the parent
// is, added at z 0. The third argument is not used.
engine::Sprite* createBackground(engine::Node* parent, const std::string& file,
                                 const std::string& unused);

// Whether `node` counts as a layer for the scaling rule above.
bool isLayerNode(const engine::Node* node);
