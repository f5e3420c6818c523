#pragma once

#include <map>
#include <string>

#include "engine/base/ref.h"
#include "engine/render/sprite_frame.h"

namespace engine {

// Sprite frames shared by name, filled from atlas plists or by hand.
class SpriteFrameCache {
 public:
  static SpriteFrameCache& getInstance();

  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;
  void removeSpriteFrameByName(const std::string& name);
  void removeSpriteFrames();
  // Drops the frames nobody but the cache holds.
  void removeUnusedSpriteFrames();
  size_t getSpriteFrameCount() const { return frames_.size(); }

 private:
  SpriteFrameCache() = default;

  std::map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace engine
