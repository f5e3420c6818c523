/*
 * Wraps two skeleton calls as actions, so that a sequence can switch or queue an animation at a
 * chosen point. createTrackAction builds both types and has them store the skeleton, name and loop
 * flag; the skeleton is touched only later, in update. Cloning goes back through create, so a copy
 * carries the same three values and drives the same skeleton.
 */
#include "toolkit/skeleton_actions.h"

namespace {

template <typename T>
T* createTrackAction(engine::SkeletonAnimation* skeleton, const std::string& animation, bool loop) {
  auto* action = new T();
  // T must offer this method under exactly this spelling, since the template calls it by name.
  if (!action->initWithAniamtion(skeleton, animation, loop)) {
    action->release();
    return nullptr;
  }
  // The reference from new is handed to the autorelease pool, so a caller that wants to keep the
  // action must run or retain it.
  action->autorelease();
  return action;
}

}  // namespace

bool SkeletonTrackAction::initWithSkeleton(engine::SkeletonAnimation* skeleton,
                                           const std::string& animation, bool loop) {
  skeleton_ = skeleton;
  animation_ = animation;
  loop_ = loop;
  return true;
}

SetAnimation* SetAnimation::create(engine::SkeletonAnimation* skeleton,
                                   const std::string& animation, bool loop) {
  return createTrackAction<SetAnimation>(skeleton, animation, loop);
}

bool SetAnimation::initWithAniamtion(engine::SkeletonAnimation* skeleton,
                                     const std::string& animation, bool loop) {
  return initWithSkeleton(skeleton, animation, loop);
}

void SetAnimation::update(float /*t*/) {
  if (!skeleton_) return;
  // The reset comes before the new animation; otherwise pose changes that the new animation does
  // not touch would carry over from the old one.
  skeleton_->setToSetupPose();
  skeleton_->setAnimation(0, animation_, loop_);
}

SetAnimation* SetAnimation::clone() const {
  return create(skeleton_.get(), animation_, loop_);
}

AddAnimation* AddAnimation::create(engine::SkeletonAnimation* skeleton,
                                   const std::string& animation, bool loop) {
  return createTrackAction<AddAnimation>(skeleton, animation, loop);
}

bool AddAnimation::initWithAniamtion(engine::SkeletonAnimation* skeleton,
                                     const std::string& animation, bool loop) {
  return initWithSkeleton(skeleton, animation, loop);
}

void AddAnimation::update(float /*t*/) {
  // Unlike SetAnimation there is no pose reset, because the current animation is still playing
  // when this one is queued.
  if (skeleton_) skeleton_->addAnimation(0, animation_, loop_, 0);
}

AddAnimation* AddAnimation::clone() const {
  return create(skeleton_.get(), animation_, loop_);
}
