#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"

// A sprite that follows one bone of a skeleton every frame: its position,
// rotation and scale, each switched on or off and with an offset of its own.
// It can hide itself while any of a list of animations plays on track 0.
// It holds the skeleton until the sprite is cleaned up (removed, or its scene ends).
class SkeletonSprite : public engine::Sprite {
 public:
  static SkeletonSprite* create(const std::string& file, engine::SkeletonAnimation* skeleton,
                                const std::string& boneName);

  bool initWithSkeleton(const std::string& file, engine::SkeletonAnimation* skeleton,
                        const std::string& boneName);

  // The bone's world position in the sprite's parent's space, plus `offset`.
  void setFollowPosition(bool follow, const engine::Vec2& offset = {});
  // The bone's turn (clockwise degrees, as nodes turn), plus `offset`.
  void setFollowRotation(bool follow, float offset = 0);
  // The bone's world scale times the skeleton's, times `factor`.
  void setFollowScale(bool follow, const engine::Vec2& factor = {1, 1});
  void setHiddenDuring(std::vector<std::string> animations) {
    hiddenDuring_ = std::move(animations);
  }

  // Moves the sprite onto the bone now (also run every frame).
  void follow();
  void update(float dt) override;
  void onEnter() override;
  void cleanup() override;

 private:
  engine::RefPtr<engine::SkeletonAnimation> skeleton_;
  std::string boneName_;
  bool followPosition_ = true;
  bool followRotation_ = false;
  bool followScale_ = false;
  engine::Vec2 positionOffset_;
  float rotationOffset_ = 0;
  engine::Vec2 scaleFactor_{1, 1};
  std::vector<std::string> hiddenDuring_;
};
