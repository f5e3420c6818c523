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

  // Adds every frame of an atlas plist (formats 0-3, rotated and trimmed
  // frames, aliases). The texture is the metadata's file name next to the
  // plist, else the plist's name with ".png". False (logged) when the plist
  // cannot be read; frames already added stay.
  bool addSpriteFramesWithFile(const std::string& plist);
  bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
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
