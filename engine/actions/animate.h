#pragma once

#include "engine/actions/action_interval.h"
#include "engine/actions/animation.h"

namespace engine {

class Sprite;

// Plays an animation on a sprite: frame i shows from i x delay on, the first
// one on the first step, the last one at the end (it stays unless the
// animation restores the original picture on stop). A target that is not a
// sprite is left alone, with a log line.
class Animate : public ActionInterval {
 public:
  static Animate* create(Animation* animation);
  bool init(Animation* animation);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Animate* clone() const override;
  // The frames in reverse order.
  Animate* reverse() const override;

  Animation* getAnimation() const { return animation_.get(); }
  // The frame index last shown, -1 before the first step.
  int getCurrentFrameIndex() const { return shownIndex_; }

 private:
  RefPtr<Animation> animation_;
  Sprite* sprite_ = nullptr;
  RefPtr<SpriteFrame> originalFrame_;
  int shownIndex_ = -1;
};

}  // namespace engine
