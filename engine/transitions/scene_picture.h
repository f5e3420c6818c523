#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/render_texture.h"

namespace engine {

class Node;

// A picture of a whole scene, drawn off screen at the point of the frame where
// it is captured, for the effects that cut a scene into tiles, fade it as one
// or bend it. It covers the design space at the view's pixel size, in a
// render texture (which keeps a stencil, so clipping inside the scene still
// works). Without GL or a view there is no picture and capture() says so.
class ScenePicture {
 public:
  ScenePicture() = default;
  ScenePicture(const ScenePicture&) = delete;
  ScenePicture& operator=(const ScenePicture&) = delete;

  // Draws `scene` as it stands into the picture now; false when there is
  // nothing to draw with (the caller then draws the scene itself).
  bool capture(Renderer& renderer, Node* scene);
  Texture2D* getTexture() const;

  // A vertex showing the picture's design-space point `source` at `world`.
  Vertex vertex(Vec2 source, Vec2 world, Color4B color) const;
  // The part `source` of the picture, its corners moved by `placement` (in
  // design space) and then by `toWorld`.
  Quad quad(const Rect& source, const AffineTransform& placement, const AffineTransform& toWorld,
            Color4B color) const;
  void draw(Renderer& renderer, const Quad* quads, size_t count) const;
  void draw(Renderer& renderer, const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
            size_t indexCount) const;

  // The premultiplied vertex colour for `opacity` (0-1), darkened by `shade` (0-1).
  static Color4B tint(float opacity, float shade = 1.0f);

 private:
  RefPtr<RenderTexture> canvas_;
  Size designSize_;
};

}  // namespace engine
