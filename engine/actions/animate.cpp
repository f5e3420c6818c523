/*
 * Maps the progress of an interval action to a frame of an Animation and shows it on a sprite.
 * startWithTarget has to run first: it finds the sprite and keeps the picture to restore. update
 * then swaps frames as the index changes, and stop puts the kept picture back and lets go of the
 * sprite.
 */
#include "engine/actions/animate.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
  return createInitialized<Animate>(animation);
}

bool Animate::init(Animation* animation) {
  if (!animation) {
    log::warning("actions", "animate without an animation");
    return false;
  }
  animation_ = animation;
  return initWithDuration(animation->getDuration());
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  sprite_ = dynamic_cast<Sprite*>(target);
  if (target && !sprite_) log::warning("actions", "animate runs on a node that is not a sprite");
  originalFrame_ =
      sprite_ && animation_->getRestoreOriginalFrame() ? sprite_->getSpriteFrame() : nullptr;
  shownIndex_ = -1;
}

void Animate::stop() {
  if (sprite_ && originalFrame_) sprite_->setSpriteFrame(originalFrame_.get());
  sprite_ = nullptr;
  originalFrame_.reset();
  ActionInterval::stop();
}

void Animate::update(float t) {
  const auto& frames = animation_->getFrames();
  if (!sprite_ || frames.empty()) return;
  const double loops = std::max(animation_->getLoops(), 1u);
  // t spans all loops: with 2 loops of 4 frames, t = 0.625 gives fmod(1.25, 1) = 0.25, so index 1.
  // At t = 1 fmod would give 0 and show the first frame again.
  const double within = t >= 1 ? 1 : std::fmod(t * loops, 1.0);
  const int count = static_cast<int>(frames.size());
  // within = 1 would give an index one past the last frame.
  const int index = std::min(static_cast<int>(within * count), count - 1);
  if (index == shownIndex_) return;
  shownIndex_ = index;
  sprite_->setSpriteFrame(frames[index].get());
}

Animate* Animate::clone() const {
  return create(animation_->clone());
}

Animate* Animate::reverse() const {
  std::vector<SpriteFrame*> frames;
  for (auto it = animation_->getFrames().rbegin(); it != animation_->getFrames().rend(); ++it)
    frames.push_back(it->get());
  Animation* reversed = Animation::createWithSpriteFrames(frames, animation_->getDelayPerUnit(),
                                                          animation_->getLoops());
  reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
  return create(reversed);
}

}  // namespace engine
