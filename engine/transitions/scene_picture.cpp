/*
 * Draws a scene into a render texture and then draws pieces of that texture as quads or triangles.
 * capture() has to succeed first: it makes the canvas and records the design size that vertex()
 * divides by. quad() builds its corners through vertex(), and both draw() calls do nothing while
 * there is no texture. Blending is premultiplied throughout, which is why tint() scales the colour
 * by the opacity.
 */
#include "engine/transitions/scene_picture.h"

#include <algorithm>
#include <cmath>

#include "engine/director/director.h"
#include "engine/render/gl_context.h"
#include "engine/render/gl_renderer.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/node.h"

namespace engine {

bool ScenePicture::capture(Renderer& renderer, Node* scene) {
  Director* director = Director::getInstance();
  if (!scene || !director->getView() || !dynamic_cast<GLRenderer*>(&renderer) ||
      !GLContext::hasCurrent())
    return false;
  designSize_ = director->getWinSize();
  // As sharp as the screen, and no bigger.
  const Size pixels = director->getView()->getViewportRect().size;
  // A viewport side under half a pixel rounds to 0, so at least 1 is kept.
  const int width = std::max(1, static_cast<int>(std::lround(pixels.width)));
  const int height = std::max(1, static_cast<int>(std::lround(pixels.height)));
  // The canvas is reused from capture to capture and made anew only when the pixel size changes.
  if (!canvas_ || canvas_->getTexture()->getPixelsWide() != width ||
      canvas_->getTexture()->getPixelsHigh() != height) {
    canvas_ = RenderTexture::create(width, height);
    if (!canvas_) return false;
  }
  // The render texture's target goes on top of the frame's; what the scene
  // queues lands in it, and end() brings the frame's target back.
  canvas_->beginWithClear(0, 0, 0, 0);
  // Scales design units to canvas pixels: a 960x640 design on a 1920x1280 canvas gets 2 on both
  // axes.
  const AffineTransform designToPixels{width / designSize_.width,   0, 0,
                                       height / designSize_.height, 0, 0};
  DrawOrder::draw(*scene, renderer, designToPixels);
  canvas_->end();
  return true;
}

Texture2D* ScenePicture::getTexture() const {
  return canvas_ ? canvas_->getTexture() : nullptr;
}

Vertex ScenePicture::vertex(Vec2 source, Vec2 world, Color4B color) const {
  // Render targets keep rows bottom-up, like the design space.
  const float u = designSize_.width > 0 ? source.x / designSize_.width : 0;
  // A size of zero gives coordinate 0 instead of a division by zero; otherwise y 160 of 640 gives
  // 0.25.
  const float v = designSize_.height > 0 ? source.y / designSize_.height : 0;
  return {world, color, u, v};
}

Quad ScenePicture::quad(const Rect& source, const AffineTransform& placement,
                        const AffineTransform& toWorld, Color4B color) const {
  // Only the positions go through this transform; the texture coordinates come from the unmoved
  // corners, so the piece keeps its image wherever it goes.
  const AffineTransform t = toWorld * placement;
  const Vec2 bl{source.minX(), source.minY()}, br{source.maxX(), source.minY()};
  const Vec2 tl{source.minX(), source.maxY()}, tr{source.maxX(), source.maxY()};
  return {vertex(bl, t.apply(bl), color), vertex(br, t.apply(br), color),
          vertex(tl, t.apply(tl), color), vertex(tr, t.apply(tr), color)};
}

void ScenePicture::draw(Renderer& renderer, const Quad* quads, size_t count) const {
  if (Texture2D* texture = getTexture())
    renderer.drawQuads(texture, BlendFunc::premultiplied(), nullptr, quads, count);
}

void ScenePicture::draw(Renderer& renderer, const Vertex* vertices, size_t vertexCount,
                        const uint16_t* indices, size_t indexCount) const {
  if (Texture2D* texture = getTexture())
    renderer.drawTriangles(texture, BlendFunc::premultiplied(), nullptr, vertices, vertexCount,
                           indices, indexCount);
}

// Opacity 0.5 with shade 0.5 gives alpha 128 and rgb 64. Clamping first keeps both products within
// a byte.
Color4B ScenePicture::tint(float opacity, float shade) {
  const float a = std::clamp(opacity, 0.0f, 1.0f);
  const float s = std::clamp(shade, 0.0f, 1.0f);
  const auto alpha = static_cast<uint8_t>(std::lround(a * 255));
  const auto rgb = static_cast<uint8_t>(std::lround(a * s * 255));
  return {rgb, rgb, rgb, alpha};
}

}  // namespace engine
