/*
 * Builds and copies the frame list and timing that Animate plays. New frames go through
 * addSpriteFrame, which keeps nulls out of the list.
 */
#include "engine/actions/animation.h"

#include "engine/base/log.h"

namespace engine {

Animation* Animation::create() {
  return createInitialized<Animation>();
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit, unsigned loops) {
  Animation* animation = create();
  for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
  animation->delayPerUnit_ = delayPerUnit;
  animation->loops_ = loops;
  return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
  if (!frame) {
    log::warning("actions", "animation frame %zu is null, skipped", frames_.size());
    return;
  }
  frames_.emplace_back(frame);
}

void Animation::addSpriteFrameWithFile(const std::string& file) {
  addSpriteFrame(SpriteFrame::create(file));
}

// 3 frames of 0.5 s in 2 loops last 3 s; no frames or no loops give 0.
double Animation::getDuration() const {
  return static_cast<double>(frames_.size()) * delayPerUnit_ * loops_;
}

// The copy has its own list but shares the frame objects, so adding a frame to one leaves the
// other unchanged.
Animation* Animation::clone() const {
  Animation* copy = create();
  copy->frames_ = frames_;
  copy->delayPerUnit_ = delayPerUnit_;
  copy->loops_ = loops_;
  copy->restoreOriginalFrame_ = restoreOriginalFrame_;
  return copy;
}

}  // namespace engine
