#pragma once

#include <GLES2/gl2.h>

#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {
class Node;
class RenderTexture;
class Sprite;
}  // namespace engine

namespace hair_day {

// What the erase stamp does to the cover: each channel, alpha included, is
// multiplied by one minus the stamp's colour there (white clears to nothing).
inline constexpr engine::BlendFunc kEraseBlend{GL_ZERO, GL_ONE_MINUS_SRC_COLOR};

// Where a move from `previous` to `current` puts erase stamps: one point
// apart, from the current point back towards the previous one, as many as
// whole points in the move. A move of 1 point or less stamps nothing.
std::vector<engine::Vec2> eraseStampPoints(engine::Vec2 current, engine::Vec2 previous);

// The dots (0-based) whose boxes overlap the probe; touching edges count.
std::vector<int> dotsUnder(const engine::Rect& probe, const std::vector<engine::Rect>& dots);

// Stamps copies of `stamp` (its texture, blend, scale and rotation) at each
// point into the cover, adding to what it holds. The copies are never added
// to the scene.
void stampInto(engine::RenderTexture* cover, const engine::Sprite& stamp,
               const std::vector<engine::Vec2>& points);
// Bakes what the region shows now (the base under its partly erased cover)
// into the cover, through a temporary texture of the same size.
void flattenCover(engine::RenderTexture* cover, engine::Node* base);

}  // namespace hair_day
