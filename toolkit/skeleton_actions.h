#pragma once

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/base/ref.h"
#include "engine/skeleton/skeleton_animation.h"

// Instant actions that drive a skeleton from inside a sequence. The skeleton
// is given at creation (it need not be the node the action runs on) and kept
// alive by the action until it has run.
class SkeletonTrackAction : public engine::ActionInstant {
 protected:
  bool initWithSkeleton(engine::SkeletonAnimation* skeleton, const std::string& animation,
                        bool loop);

  engine::RefPtr<engine::SkeletonAnimation> skeleton_;
  std::string animation_;
  bool loop_ = false;
};

// Puts the skeleton back in its set-up pose and plays the animation on track 0.
class SetAnimation : public SkeletonTrackAction {
 public:
  static SetAnimation* create(engine::SkeletonAnimation* skeleton, const std::string& animation,
                              bool loop);
  bool initWithAniamtion(engine::SkeletonAnimation* skeleton, const std::string& animation,
                         bool loop);
  void update(float t) override;
  SetAnimation* clone() const override;
};

// Queues the animation on track 0, with no delay after what plays there.
class AddAnimation : public SkeletonTrackAction {
 public:
  static AddAnimation* create(engine::SkeletonAnimation* skeleton, const std::string& animation,
                              bool loop);
  bool initWithAniamtion(engine::SkeletonAnimation* skeleton, const std::string& animation,
                         bool loop);
  void update(float t) override;
  AddAnimation* clone() const override;
};
