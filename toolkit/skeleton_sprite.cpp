/*
 * Keeps a sprite on a skeleton's bone by recomputing its transform every frame. Creation loads the
 * image and stores the skeleton, entering the scene schedules update, and update calls follow,
 * which does the work. The setters only store switches and offsets, so a change shows at the next
 * follow. Cleanup lets go of the skeleton, after which follow returns at once.
 */
#include "toolkit/skeleton_sprite.h"

#include <algorithm>

#include "engine/base/log.h"

SkeletonSprite* SkeletonSprite::create(const std::string& file, engine::SkeletonAnimation* skeleton,
                                       const std::string& boneName) {
  auto* sprite = new SkeletonSprite();
  if (!sprite->initWithSkeleton(file, skeleton, boneName)) {
    sprite->release();
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

bool SkeletonSprite::initWithSkeleton(const std::string& file, engine::SkeletonAnimation* skeleton,
                                      const std::string& boneName) {
  if (!skeleton) {
    engine::log::warning("Skeleton", "sprite '%s' has no skeleton to follow", file.c_str());
    return false;
  }
  if (!initWithFile(file)) return false;
  skeleton_ = skeleton;
  boneName_ = boneName;
  return true;
}

void SkeletonSprite::setFollowPosition(bool follow, const engine::Vec2& offset) {
  followPosition_ = follow;
  positionOffset_ = offset;
}

void SkeletonSprite::setFollowRotation(bool follow, float offset) {
  followRotation_ = follow;
  rotationOffset_ = offset;
}

void SkeletonSprite::setFollowScale(bool follow, const engine::Vec2& factor) {
  followScale_ = follow;
  scaleFactor_ = factor;
}

void SkeletonSprite::onEnter() {
  Sprite::onEnter();
  scheduleUpdate();
}

void SkeletonSprite::cleanup() {
  Sprite::cleanup();
  // A sprite added to a scene again after this is scheduled as before but stays where it is, until
  // initWithSkeleton gives it a skeleton.
  skeleton_.reset();
}

void SkeletonSprite::update(float /*dt*/) {
  follow();
}

void SkeletonSprite::follow() {
  if (!skeleton_) return;
  // With names listed, this overrides any outside setVisible on each call; with an empty list
  // visibility is left alone. It comes before the bone lookup, so hiding works even if the bone is
  // missing.
  if (!hiddenDuring_.empty()) {
    const engine::TrackEntry* current = skeleton_->getCurrent(0);
    const bool hide = current && std::find(hiddenDuring_.begin(), hiddenDuring_.end(),
                                           current->getAnimationName()) != hiddenDuring_.end();
    setVisible(!hide);
  }
  const engine::Bone* bone = skeleton_->findBone(boneName_);
  if (!bone) return;
  if (followPosition_) {
    // The bone's coordinates are local to the skeleton, while setPosition expects the parent's
    // space, so they go through world space. Without a parent the world position is used as it is.
    const engine::Vec2 world =
        skeleton_->convertToWorldSpace({bone->getWorldX(), bone->getWorldY()});
    const engine::Vec2 local = getParent() ? getParent()->convertToNodeSpace(world) : world;
    setPosition(local + positionOffset_);
  }
  // Bones turn counter-clockwise and nodes clockwise, hence the minus: skeleton 10, bone 30 and
  // offset 5 give -15.
  if (followRotation_)
    setRotation(skeleton_->getRotation() - bone->getWorldRotationX() + rotationOffset_);
  // Bone 1.2, skeleton 0.5 and factor 2 give 1.2. Scales of the skeleton's ancestors are not
  // included.
  if (followScale_)
    setScale(bone->getWorldScaleX() * skeleton_->getScaleX() * scaleFactor_.x,
             bone->getWorldScaleY() * skeleton_->getScaleY() * scaleFactor_.y);
}
