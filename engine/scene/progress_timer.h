#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace engine {

// Shows part of a sprite by percentage (0-100). A bar grows from its
// midpoint along the axes its change rate names: midpoint (0, y) and rate
// (1, 0) fill left to right. A radial timer sweeps clockwise from twelve
// o'clock about its midpoint (counter-clockwise when reversed).
class ProgressTimer : public Node {
 public:
  enum class Type { Radial, Bar };

  ProgressTimer() = default;
  static ProgressTimer* create(Sprite* sprite);
  virtual bool initWithSprite(Sprite* sprite);

  void setSprite(Sprite* sprite);
  Sprite* getSprite() const { return sprite_.get(); }
  void setType(Type type) { type_ = type; }
  Type getType() const { return type_; }
  // Clamped to 0-100.
  void setPercentage(float percentage);
  float getPercentage() const { return percentage_; }
  void setMidpoint(const Vec2& midpoint);
  const Vec2& getMidpoint() const { return midpoint_; }
  void setBarChangeRate(const Vec2& rate);
  const Vec2& getBarChangeRate() const { return barChangeRate_; }
  void setReverseDirection(bool reverse) { reverse_ = reverse; }
  bool isReverseDirection() const { return reverse_; }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 private:
  // A point of the sprite's quad at fractions (s, t) from its bottom-left.
  Vertex vertexAt(float s, float t) const;
  void drawBar(Renderer& renderer, const AffineTransform& nodeToWorld);
  void drawRadial(Renderer& renderer, const AffineTransform& nodeToWorld);
  void emit(Renderer& renderer, const AffineTransform& nodeToWorld, std::vector<Vertex> vertices,
            const std::vector<uint16_t>& indices);

  RefPtr<Sprite> sprite_;
  Type type_ = Type::Radial;
  float percentage_ = 0;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 barChangeRate_{1, 1};
  bool reverse_ = false;
};

}  // namespace engine
