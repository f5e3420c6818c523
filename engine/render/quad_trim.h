#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "engine/base/geometry.h"
#include "engine/render/renderer.h"

namespace engine {

// A rectangle of texture coordinates: u across, v along the stored rows.
struct TexCoordRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  bool empty() const { return u0 >= u1 || v0 >= v1; }
  bool whole() const { return u0 <= 0 && v0 <= 0 && u1 >= 1 && v1 >= 1; }
};

// The part [s0, s1] x [t0, t1] of a quad, s running from its bottom-left
// corner to the bottom-right and t to the top-left; position, texture
// coordinates and colour follow.
Quad cutQuad(const Quad& quad, float s0, float s1, float t0, float t1);

// The part of `quad` whose texture coordinates fall inside `texels`, for a
// quad whose texture runs along its sides (a sprite's, flipped or turned a
// quarter as may be). False when no part does. Any other quad comes back
// whole, and so does one that lies inside `texels` already, unchanged.
bool trimQuadToTexels(const Quad& quad, const TexCoordRect& texels, Quad& trimmed);

// `quad` less the part whose texture coordinates fall inside `hole`, for a
// quad as trimQuadToTexels takes: up to four quads written to `parts` (the
// bands on either side of the hole along t, then the pieces on either side
// of it along s), and their count. A hole that misses the quad, or any other
// quad, leaves it whole.
size_t cutHoleOutOfQuad(const Quad& quad, const TexCoordRect& hole, std::array<Quad, 4>& parts);

// The texture coordinates an upright quad (sides along x and y) shows inside
// `area`: empty when it lies wholly outside, none for any other quad.
std::optional<TexCoordRect> texCoordsInside(const Quad& quad, const Rect& area);

}  // namespace engine
