/*
 * Derives a scale from frame size, design size and policy, centres the scaled design space in the
 * frame, and maps frame points back through both, recomputing on each call.
 */
#include "engine/render/view.h"

#include <algorithm>

namespace engine {

View* View::create(const std::string& name, Size frameSize) {
  auto* view = new View();
  view->name_ = name;
  view->frameSize_ = frameSize;
  view->autorelease();
  return view;
}

void View::setDesignResolutionSize(Size designSize, ResolutionPolicy policy) {
  // A zero design size would make getScale divide by zero, so the old size and policy both stay.
  if (designSize.width <= 0 || designSize.height <= 0) return;
  designSize_ = designSize;
  policy_ = policy;
}

Vec2 View::getScale() const {
  const float sx = frameSize_.width / designSize_.width;
  const float sy = frameSize_.height / designSize_.height;
  if (policy_ == ResolutionPolicy::ExactFit) return {sx, sy};
  const float s = std::min(sx, sy);
  return {s, s};
}

Rect View::getViewportRect() const {
  const Vec2 scale = getScale();
  const Size covered{designSize_.width * scale.x, designSize_.height * scale.y};
  return {(frameSize_.width - covered.width) / 2, (frameSize_.height - covered.height) / 2,
          covered.width, covered.height};
}

// With an 800x600 frame, a 400x400 design and ShowAll, the scale is 1.5 and the viewport starts at
// x = 100, so (400, 0) maps to (200, 400).
Vec2 View::frameToDesign(Vec2 framePoint) const {
  const Rect viewport = getViewportRect();
  const Vec2 scale = getScale();
  const float x = (framePoint.x - viewport.minX()) / scale.x;
  const float yFromTop = (framePoint.y - viewport.minY()) / scale.y;
  return {x, designSize_.height - yFromTop};
}

void View::renderFrame(const FrameDrawing&) {}

}  // namespace engine
