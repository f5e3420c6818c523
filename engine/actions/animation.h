#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/sprite_frame.h"

namespace engine {

// The frames of a frame animation and how they play: each frame shows for
// `delayPerUnit` seconds, the whole run `loops` times; with restoreOriginalFrame
// the sprite gets back the picture it had once the animation stops.
class Animation : public Ref {
 public:
  static Animation* create();
  static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                           float delayPerUnit, unsigned loops = 1);
  bool init() { return true; }

  // Null frames are skipped with a log line.
  void addSpriteFrame(SpriteFrame* frame);
  // The whole image of a file as a frame (a missing file shows the placeholder picture).
  void addSpriteFrameWithFile(const std::string& file);
  const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }

  void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
  float getDelayPerUnit() const { return delayPerUnit_; }
  void setLoops(unsigned loops) { loops_ = loops; }
  unsigned getLoops() const { return loops_; }
  void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
  bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
  // Frames x delay x loops.
  double getDuration() const;

  Animation* clone() const;

 private:
  std::vector<RefPtr<SpriteFrame>> frames_;
  float delayPerUnit_ = 0;
  unsigned loops_ = 1;
  bool restoreOriginalFrame_ = false;
};

}  // namespace engine
