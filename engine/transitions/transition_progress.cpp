/*
 * Uncovers the incoming scene by drawing a picture of one scene, cropped to a shape, over the
 * other scene live. Box and bar shapes reduce to one rectangle and one quad. The radial shapes
 * instead build a triangle fan around the window centre, for which sweepAngle turns points into
 * angles and edgePoint turns angles back into points on the window's edge. Progress is used
 * without easing.
 */
#include "engine/transitions/transition_progress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// The angle of `offset` from straight up, 0 to 2 pi, turning the given way.
float sweepAngle(Vec2 offset, bool clockwise) {
  // Passing x before y measures from straight up instead of from the right, and negating x mirrors
  // the direction. A point directly to the right is at a quarter turn clockwise and three quarters
  // anticlockwise.
  float a = std::atan2(clockwise ? offset.x : -offset.x, offset.y);
  if (a < 0) a += kTwoPi;
  return a;
}

// Where the ray from the centre at sweep angle `a` leaves the screen.
Vec2 edgePoint(float a, bool clockwise, Vec2 center) {
  const Vec2 dir{(clockwise ? 1.0f : -1.0f) * std::sin(a), std::cos(a)};
  // The centre is half the window, so center.x is also the distance to either side edge. A ray
  // almost parallel to those edges gets a huge reach instead of a division by nearly zero.
  const float reachX = std::abs(dir.x) > 1e-6f ? center.x / std::abs(dir.x) : 1e30f;
  const float reachY = std::abs(dir.y) > 1e-6f ? center.y / std::abs(dir.y) : 1e30f;
  // The nearer edge stops the ray. In an 800 by 600 window a quarter turn clockwise ends at (800,
  // 300).
  return center + dir * std::min(reachX, reachY);
}

}  // namespace

TransitionProgress* TransitionProgress::create(float duration, Scene* incoming,
                                               ProgressShape shape) {
  return makeTransition<TransitionProgress>(duration, incoming, shape);
}

void TransitionProgress::drawEffect(Renderer& renderer, const AffineTransform& parentToWorld) {
  // Outside-in shrinks a picture of the outgoing scene over the live incoming one;
  // every other shape grows a picture of the incoming scene over the outgoing one.
  const bool shrinking = shape_ == ProgressShape::OutsideIn;
  Scene* pictured = shrinking ? outScene_.get() : inScene_.get();
  Scene* live = shrinking ? inScene_.get() : outScene_.get();
  if (!drawLiveUnderPicture(picture_, pictured, live, renderer, parentToWorld)) return;
  const float t = getProgress();
  const Size size = winSize();
  const Vec2 center = winCenter();
  Rect shown;
  switch (shape_) {
    case ProgressShape::Corner:
      shown = {0, 0, size.width * t, size.height * t};
      break;
    case ProgressShape::Horizontal:
      shown = {0, 0, size.width * t, size.height};
      break;
    case ProgressShape::Vertical:
      shown = {0, 0, size.width, size.height * t};
      break;
    case ProgressShape::InsideOut:
    case ProgressShape::OutsideIn: {
      const float share = shrinking ? 1 - t : t;
      // Both shapes stay centred: for an 800 by 600 window a share of 0.25 gives a 200 by 150 box
      // at (300, 225).
      shown = {center.x * (1 - share), center.y * (1 - share), size.width * share,
               size.height * share};
      break;
    }
    case ProgressShape::RadialAnticlockwise:
    case ProgressShape::RadialClockwise:
      drawSweep(renderer, parentToWorld, shape_ == ProgressShape::RadialClockwise);
      // The sweep has drawn its own geometry, and shown was never set for it.
      return;
  }
  if (shown.isEmpty()) return;
  const Quad quad =
      picture_.quad(shown, AffineTransform::identity(), parentToWorld, ScenePicture::tint(1));
  picture_.draw(renderer, &quad, 1);
}

void TransitionProgress::drawSweep(Renderer& renderer, const AffineTransform& parentToWorld,
                                   bool clockwise) {
  const float swept = getProgress() * kTwoPi;
  if (swept <= 0) return;
  const Vec2 center = winCenter();
  const Size size = winSize();
  // The fan's rim runs along the screen's edge, so the corners it passes are rim points.
  std::array<float, 4> corners{};
  // Listed clockwise from the top right, so their angles rise for a clockwise sweep and fall for
  // the other; the sort puts both in sweep order.
  const std::array<Vec2, 4> cornerPoints{Vec2{size.width, size.height}, Vec2{size.width, 0},
                                         Vec2{0, 0}, Vec2{0, size.height}};
  for (size_t i = 0; i < corners.size(); ++i)
    corners[i] = sweepAngle(cornerPoints[i] - center, clockwise);
  std::sort(corners.begin(), corners.end());
  const Color4B color = ScenePicture::tint(1);
  // The same point serves as picture position and screen position, which keeps the picture still
  // while the fan opens over it.
  auto add = [&](Vec2 p) { fan_.push_back(picture_.vertex(p, parentToWorld.apply(p), color)); };
  fan_.clear();
  indices_.clear();
  add(center);
  // The rim starts at twelve o'clock, where the sweep angle is zero.
  add(edgePoint(0, clockwise, center));
  for (float corner : corners)
    if (corner > 0 && corner < swept) add(edgePoint(corner, clockwise, center));
  // Ends the rim at the current angle. Without the corners added before it, the fan would cut
  // straight across them: a quarter sweep of a square window has centre, top, corner and right
  // middle.
  add(edgePoint(std::min(swept, kTwoPi), clockwise, center));
  // Each triangle joins the centre, vertex 0, to two neighbouring rim points; a full sweep has
  // seven vertices and five triangles.
  for (size_t i = 1; i + 1 < fan_.size(); ++i)
    indices_.insert(indices_.end(), {0, static_cast<uint16_t>(i), static_cast<uint16_t>(i + 1)});
  picture_.draw(renderer, fan_.data(), fan_.size(), indices_.data(), indices_.size());
}

}  // namespace engine
