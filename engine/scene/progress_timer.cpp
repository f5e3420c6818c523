/*
 * Draws the part of a sprite's quad that a percentage selects, as triangles that reuse the
 * sprite's texture, blend function and program state. The setters only store clamped values, and
 * the geometry is rebuilt from them on each draw. A bar becomes one smaller quad and a radial
 * sweep becomes a fan around the midpoint. Both work in fractions of the unit square, which
 * vertexAt turns into positions, colours and texture coordinates before emit tints and transforms
 * them.
 */
#include "engine/scene/progress_timer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

Vec2 clamp01(Vec2 v) {
  return {clamp01(v.x), clamp01(v.y)};
}

float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

// Rounds to nearest, since a plain cast would drop the fraction and darken blended colours
// slightly.
uint8_t lerp(uint8_t a, uint8_t b, float t) {
  return static_cast<uint8_t>(std::lround(lerp(float(a), float(b), t)));
}

Vertex lerp(const Vertex& a, const Vertex& b, float t) {
  return {{lerp(a.position.x, b.position.x, t), lerp(a.position.y, b.position.y, t)},
          {lerp(a.color.r, b.color.r, t), lerp(a.color.g, b.color.g, t),
           lerp(a.color.b, b.color.b, t), lerp(a.color.a, b.color.a, t)},
          lerp(a.u, b.u, t),
          lerp(a.v, b.v, t)};
}

// Where the ray from `from` at `angle` (radians clockwise from up, mirrored
// when reversed) leaves the unit square.
Vec2 exitPoint(Vec2 from, float angle, bool reverse) {
  const float dx = (reverse ? -1.0f : 1.0f) * std::sin(angle);
  const float dy = std::cos(angle);
  // The nearest edge crossed gives the smallest t. Near-zero components are skipped to avoid
  // dividing by almost nothing: from (0.5, 0.5) at angle 0 only the top edge counts, so t is 0.5
  // and the exit is (0.5, 1).
  float t = std::numeric_limits<float>::max();
  if (dx > 1e-6f) t = std::min(t, (1 - from.x) / dx);
  if (dx < -1e-6f) t = std::min(t, -from.x / dx);
  if (dy > 1e-6f) t = std::min(t, (1 - from.y) / dy);
  if (dy < -1e-6f) t = std::min(t, -from.y / dy);
  return {clamp01(from.x + dx * t), clamp01(from.y + dy * t)};
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  auto* timer = new ProgressTimer();
  if (!timer->initWithSprite(sprite)) {
    timer->release();
    return nullptr;
  }
  timer->autorelease();
  return timer;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
  if (!Node::init()) return false;
  setAnchorPoint({0.5f, 0.5f});
  setSprite(sprite);
  return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  sprite_ = sprite;
  // The size is copied here, so a later change to the sprite's size needs another setSprite call.
  // A null sprite gives the default size and draws nothing.
  setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
  percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
  midpoint_ = clamp01(midpoint);
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
  // A rate above 1 would turn the shown fraction negative: 2 at 25% gives 1 - 2 * 0.75 = -0.5.
  barChangeRate_ = clamp01(rate);
}

// Needs a non-null sprite, which draw checks first. Blends along the bottom and top edges by s,
// then between them by t.
Vertex ProgressTimer::vertexAt(float s, float t) const {
  const Quad& q = sprite_->getQuad();
  return lerp(lerp(q.bl, q.br, s), lerp(q.tl, q.tr, s), t);
}

void ProgressTimer::emit(Renderer& renderer, const AffineTransform& nodeToWorld,
                         std::vector<Vertex> vertices, const std::vector<uint16_t>& indices) {
  // The timer's own colour and opacity tint the sprite's.
  const Color3B& c = getDisplayedColor();
  const unsigned a = getDisplayedOpacity();
  for (Vertex& v : vertices) {
    v.position = nodeToWorld.apply(v.position);
    // Opacity scales the colour channels as well as alpha, keeping premultiplied colours
    // consistent.
    v.color = {static_cast<uint8_t>(v.color.r * c.r * a / (255 * 255)),
               static_cast<uint8_t>(v.color.g * c.g * a / (255 * 255)),
               static_cast<uint8_t>(v.color.b * c.b * a / (255 * 255)),
               static_cast<uint8_t>(v.color.a * a / 255)};
  }
  renderer.drawTriangles(sprite_->getTexture(), sprite_->getBlendFunc(), sprite_->getProgramState(),
                         vertices.data(), vertices.size(), indices.data(), indices.size());
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  if (!sprite_ || !sprite_->getTexture() || percentage_ <= 0) return;
  if (type_ == Type::Bar) {
    drawBar(renderer, nodeToWorld);
  } else {
    drawRadial(renderer, nodeToWorld);
  }
}

void ProgressTimer::drawBar(Renderer& renderer, const AffineTransform& nodeToWorld) {
  const float alpha = percentage_ / 100;
  // The shown fraction per axis: all of it where the rate is 0.
  const float fx = 1 - barChangeRate_.x * (1 - alpha);
  const float fy = 1 - barChangeRate_.y * (1 - alpha);
  // Splits the hidden part around the midpoint: at 25% with rate x 1 and midpoint x 0.5, fx is
  // 0.25 and the bar spans 0.375 to 0.625.
  const float x0 = midpoint_.x * (1 - fx);
  const float y0 = midpoint_.y * (1 - fy);
  if (fx <= 0 || fy <= 0) return;
  emit(renderer, nodeToWorld,
       {vertexAt(x0, y0), vertexAt(x0 + fx, y0), vertexAt(x0, y0 + fy), vertexAt(x0 + fx, y0 + fy)},
       {0, 1, 2, 2, 1, 3});
}

void ProgressTimer::drawRadial(Renderer& renderer, const AffineTransform& nodeToWorld) {
  constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
  const float sweep = percentage_ / 100 * kTwoPi;
  const Vec2 m = midpoint_;
  // Angles where the sweep's edge turns a corner of the square.
  std::vector<float> angles{0};
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
    const float dx = (reverse_ ? -1.0f : 1.0f) * (corner.x - m.x);
    float angle = std::atan2(dx, corner.y - m.y);
    if (angle < 0) angle += kTwoPi;
    // Strict bounds leave out 0 and the sweep itself, which are added separately. The sweep can
    // then go last without another sort.
    if (angle > 0 && angle < sweep) angles.push_back(angle);
  }
  std::sort(angles.begin(), angles.end());
  angles.push_back(sweep);

  std::vector<Vertex> vertices{vertexAt(m.x, m.y)};
  std::vector<uint16_t> indices;
  for (float angle : angles) {
    const Vec2 p = exitPoint(m, angle, reverse_);
    vertices.push_back(vertexAt(p.x, p.y));
    // Each rim point after the first closes a triangle with the centre and the previous one. A
    // centred 25% sweep has rim points (0.5, 1), (1, 1) and (1, 0.5), giving triangles 0-1-2 and
    // 0-2-3.
    if (vertices.size() >= 3) {
      const auto last = static_cast<uint16_t>(vertices.size() - 1);
      indices.insert(indices.end(), {0, static_cast<uint16_t>(last - 1), last});
    }
  }
  emit(renderer, nodeToWorld, std::move(vertices), indices);
}

}  // namespace engine
