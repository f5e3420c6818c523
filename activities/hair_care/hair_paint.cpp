/*
 * Works out where a brush move rubs, which boxes it touches, and how the rub is drawn into a cover
 * held as a render texture. Points from eraseStampPoints have the form stampInto takes, and
 * flattenCover later merges a half-rubbed cover with what lies beneath it. The functions keep no
 * state between calls.
 */
#include "activities/hair_care/hair_paint.h"

#include <cmath>

#include "engine/render/gl_renderer.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"
#include "toolkit/render_texture_drawing.h"

namespace hair_day {

std::vector<engine::Vec2> eraseStampPoints(engine::Vec2 current, engine::Vec2 previous) {
  std::vector<engine::Vec2> points;
  const float d = current.distance(previous);
  // Written as a negation so that a NaN distance is turned away too, before it could reach the
  // cast to int.
  if (!(d > 1)) return points;
  const int n = static_cast<int>(std::floor(d));
  points.reserve(static_cast<size_t>(n));
  // A move of 3.5 points gives n = 3, at fractions 0, 1/3.5 and 2/3.5 of the way back, so the
  // previous point itself is not stamped.
  for (int k = 0; k < n; ++k) points.push_back(current + (previous - current) * (k / d));
  return points;
}

std::vector<int> dotsUnder(const engine::Rect& probe, const std::vector<engine::Rect>& dots) {
  std::vector<int> hits;
  for (size_t i = 0; i < dots.size(); ++i)
    if (probe.intersectsRect(dots[i])) hits.push_back(static_cast<int>(i));
  return hits;
}

void stampInto(engine::RenderTexture* cover, const engine::Sprite& stamp,
               const std::vector<engine::Vec2>& points) {
  if (!cover || points.empty()) return;
  // One copy moved from point to point draws what a copy per point would.
  engine::Sprite* copy = engine::Sprite::createWithTexture(stamp.getTexture());
  if (!copy) return;
  copy->setBlendFunc(stamp.getBlendFunc());
  copy->setScale(stamp.getScaleX(), stamp.getScaleY());
  copy->setRotation(stamp.getRotation());
  cover->begin();
  for (const engine::Vec2& point : points) {
    copy->setPosition(point);
    cover->drawNode(copy);
  }
  cover->end();
}

void flattenCover(engine::RenderTexture* cover, engine::Node* base) {
  if (!cover) return;
  const engine::Size size = cover->getContentSize();
  engine::RefPtr<engine::RenderTexture> look =
      engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
  if (!look) return;  // logged; the cover keeps what it holds
  look->setPosition(cover->getPosition());
  // The copy has to be taken before the cover is cleared below, or the half-erased look would be
  // lost.
  redrawTexture(look.get(), {cover});
  cover->beginWithClear(0, 0, 0, 0);
  if (base) cover->drawNode(base);
  // The copy stands in for the cover, so it draws where the cover stands.
  const engine::Node* parent = cover->getParent();
  look->visit(engine::GLRenderer::getInstance(),
              parent ? parent->getNodeToWorldTransform() : engine::AffineTransform::identity());
  cover->end();
  look->clear(0, 0, 0, 0);
}

}  // namespace hair_day
